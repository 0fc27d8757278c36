// A procedure declaration in a replay (replay.h): what the host was told of
// it, recorded, and the declaration the host keeps, made again from that.
#pragma once
#include <cstdint>
#include <string>

#include "kz_procedure.h"

namespace bench {

// What the host was told of a procedure declaration: its routine and the
// sizes of its storage.
struct Declaration {
  std::string name, library;
  int32_t inputVariables, inputElements, outputElements, solverInputs;
  int outputWord, bufferWords;
  bool derivatives;
  explicit Declaration(const KZ_ProcedureType& d)
      : name(d.ProcedureName()),
        library(d.DLLName()),
        inputVariables(d.m_inputVarCount),
        inputElements(d.m_inputElementCount),
        outputElements(d.m_outputElementCount),
        solverInputs(d.m_solverInputCount),
        outputWord(d.OutputWord()),
        bufferWords(d.BufferWords()),
        derivatives(d.m_derivativeCount > 0) {}
};

// A procedure declaration as the host keeps it, with the storage that the
// library's declaration had the host make.
class Procedure : public KZ_ProcedureType_F {
 public:
  explicit Procedure(const Declaration& d) : declaration_(d) {
    m_inputVarCount = d.inputVariables;
    m_inputElementCount = d.inputElements;
    m_outputElementCount = d.outputElements;
    m_solverInputCount = d.solverInputs;
    if (d.derivatives) HandleDerivatives(false);
    FinalizeConstruction(d.outputWord, d.bufferWords);
  }
  const char* ProcedureName() const override { return declaration_.name.c_str(); }
  const char* DLLName() const override { return declaration_.library.c_str(); }

 private:
  const Declaration& declaration_;
};

}  // namespace bench
