// The procedure-call template: turns a procedure declaration into equations
// and calls its external routine.
//
// A declaration KZProc_X derives from KZ_ProcedureTemplate<KZProc_X, NIN, NOUT,
// NDIMS, BASE, VER> (see declarations.def). The template reaches the
// declaration's table accessors (IsVariableInput, Dimensions, Type) and its
// options (ReturnsDerivatives, AlwaysCall, PresetOutputs, PostsetInputs,
// CreateDerivatives, NegateDerivatives) by name through D: the declaration's
// own where it declares one, else the host base's. It holds the storage that
// its sizes fix; every operation is the work of one KZ_ProcedureEngine
// (procedure_engine.h), compiled once for all declarations. The members are
// defined outside the class, so that a file that calls a declaration whose
// instance the library makes (declarations.h) compiles none of them.
//
// Arguments are numbered from 0, inputs first. A call's arguments are laid out
// in one buffer of 8-byte words, each argument from a word boundary: an integer
// takes 4 bytes per element, a real 8, a text a 40-character field; in the C
// convention a text array starts with one pointer slot per element.
//
// A procedure-call statement, in the counting pass:
//   KZProc_X call(true, mode);                     // or (true, mode, list)
//   call.Argument(...); ...                         // once
//   m_nonZeroCount += call.NZAndEqnContribution(this, base + k, n);
// and in the expression pass:
//   KZProc_X* call = CreateForHost<KZProc_X>(false, mode);
//   if (call) {
//     call->Argument(...); ...; call->LastArgument();  // measuring walk
//     call->Argument(...); ...; call->LastArgument();  // recording walk
//     call->CreateEquationsAndSetGroup(base + k, callId, rows, cols, counter, this, name, flag);
//     call->Release();
//   }
#pragma once
#include <type_traits>

#include "procedures/procedure_engine.h"

template <class D, int NIN, int NOUT, int NDIMS, class BASE, int VER>
class TAVRELO_API KZ_ProcedureTemplate : public BASE {
  static_assert(NIN >= 0 && NOUT >= 1 && NDIMS >= 0, "a procedure has inputs, at least one output, and dimensions");
  static_assert(VER == 1 || VER == 2 || VER == 4, "interface versions are 1, 2 and 4");
  static_assert(std::is_same_v<BASE, KZ_ProcedureType_F> || std::is_same_v<BASE, KZ_ProcedureType_C>,
                "a procedure follows the F or the C convention");

 public:
  using CallType = KZ_ProcedureType::CallType;

  KZ_ProcedureTemplate();
  // A copy takes the layout, values and variables; its finite-difference and
  // index work arrays are obtained again when it needs them.
  KZ_ProcedureTemplate(const KZ_ProcedureTemplate& other);
  KZ_ProcedureTemplate& operator=(const KZ_ProcedureTemplate& other);
  ~KZ_ProcedureTemplate() override;

  static int InputArgs();
  static int OutputArgs();
  static int TotalArgs();

  // ---- argument registration, in declaration order, inputs first

  // Opens the next argument, given by reference (variables) or as a constant.
  void SetArg(bool byReference);
  void Argument(const char* text);
  void Argument(KZ_StringSetIter& index);
  void Argument(int value);
  void Argument(KZ_IntegerSetIter& index);
  void Argument(double value);
  void Argument(KZ_VarParam& variable);
  // Opens an array argument: its sizes (SetDimensionSize) and its elements
  // (Element, first index fastest) follow.
  void Argument();
  void SetDimensionSize(int size);
  void Element(KZ_VarParam& variable);

  // Ends a walk over the argument list. After the measuring walk the host
  // sizes the buffer and the variables; the recording walk then stores the
  // element variables and takes each input's solver-variable status.
  void LastArgument();

  void SetOffset(int words);
  const int32_t* GetOffsets(int argument) const;
  int GetOffset(int argument) const;

  int GetIntegerArg(int argument) const;
  double GetRealArg(int argument) const;
  const char* GetStringArg(int argument) const;
  bool ByReference(int argument) const;

  // C convention: points each pointer slot of every text array input at its field.
  void InitializeCStrings();

  // ---- packing (procedure_engine.h)

  KZ_PROCEDURE_PACKING

  // ---- equations

  // Counting pass: selects the block, adds the call's equations to `count`
  // and returns its Jacobian non-zeros.
  int NZAndEqnContribution(KZ_ModelTypeEx* model, int block, int& count);
  int NZAndEqnContribution(KZ_StructureTypeEx* model, int block, int& count);

  // Expression pass: one equation per output element, named from `name` and
  // the suffix "[output]" or "[output_element]".
  void CreateEquationsAndSetGroup(int block, int callId, int*& rows, int*& cols, int& counter, KZ_ModelTypeEx* model,
                                  const char* name, int flag);
  void CreateEquationsAndSetGroup(int block, int callId, int*& rows, int*& cols, int& counter,
                                  KZ_StructureTypeEx* model, const char* name, int flag);
  // Whether the last of the two above failed, as it reported: the pass that
  // made the request fails.
  bool Failed() const;

  // ---- solution

  int Residuals(double* values, int& index) override;
  int Jacobian(double* values, int& index) override;
  // Makes at most one routine call and leaves its results in the buffer: 0
  // when no call was needed, else the host's check of the call.
  int CallFn(CallType type, bool flag);

  // Read-only views for the host's driver and tests.
  int InputDimCount() const;
  int DimCount() const;
  const int32_t* DimSizes() const;
  int BufferWordsLaidOut() const;
  bool SizingPass() const;
  bool JacobianStale() const;
  const int32_t* RowIndex() const;
  const int32_t* ColIndex() const;

 private:
  // The object as its declaration, through which the options are asked.
  D* P();
  const D* P() const;
  static bool PresetOutputsOf(KZ_ProcedureType& call);
  static void DerivativesOf(KZ_ProcedureType& call, bool negate);
  static KZ_ProcedureShape Shape();

  // The storage the declaration's sizes fix.
  struct Storage {
    KZ_ProcedureState state;
    int32_t dimSizes[NDIMS + 1] = {};
    int32_t offsets[NIN + NOUT] = {};
    bool byReference[NIN + NOUT] = {};
    ConstProcValue constants[NIN + 1];
    KZ_InputShape inputShapes[NIN + 1];
  } m_storage;
  // Works on this object's storage, a copy's on the copy's.
  KZ_ProcedureEngine m_engine{*this,
                              Shape(),
                              {m_storage.state, m_storage.dimSizes, m_storage.offsets, m_storage.byReference,
                               m_storage.constants, m_storage.inputShapes}};
};

#define KZ_PROCEDURE_MEMBER template <class D, int NIN, int NOUT, int NDIMS, class BASE, int VER>
#define KZ_PROCEDURE KZ_ProcedureTemplate<D, NIN, NOUT, NDIMS, BASE, VER>

KZ_PROCEDURE_MEMBER KZ_PROCEDURE::KZ_ProcedureTemplate() = default;
KZ_PROCEDURE_MEMBER KZ_PROCEDURE::KZ_ProcedureTemplate(const KZ_ProcedureTemplate& other) : BASE(other) {
  m_engine.CopyFrom(other.m_engine);
}
KZ_PROCEDURE_MEMBER KZ_PROCEDURE& KZ_PROCEDURE::operator=(const KZ_ProcedureTemplate& other) {
  if (this != &other) {
    BASE::operator=(other);
    m_engine.CopyFrom(other.m_engine);
  }
  return *this;
}
KZ_PROCEDURE_MEMBER KZ_PROCEDURE::~KZ_ProcedureTemplate() { m_engine.ReleaseWorkArrays(); }

KZ_PROCEDURE_MEMBER int KZ_PROCEDURE::InputArgs() { return NIN; }
KZ_PROCEDURE_MEMBER int KZ_PROCEDURE::OutputArgs() { return NOUT; }
KZ_PROCEDURE_MEMBER int KZ_PROCEDURE::TotalArgs() { return NIN + NOUT; }

KZ_PROCEDURE_MEMBER void KZ_PROCEDURE::SetArg(bool byReference) { m_engine.SetArg(byReference); }
KZ_PROCEDURE_MEMBER void KZ_PROCEDURE::Argument(const char* text) {
  SetArg(false);
  m_engine.Constant().Set(text);
}
KZ_PROCEDURE_MEMBER void KZ_PROCEDURE::Argument(KZ_StringSetIter& index) { Argument(index.v()); }
KZ_PROCEDURE_MEMBER void KZ_PROCEDURE::Argument(int value) {
  SetArg(false);
  m_engine.Constant().Set(value);
}
KZ_PROCEDURE_MEMBER void KZ_PROCEDURE::Argument(KZ_IntegerSetIter& index) { Argument(index.v()); }
KZ_PROCEDURE_MEMBER void KZ_PROCEDURE::Argument(double value) {
  SetArg(false);
  m_engine.Constant().Set(value);
}
KZ_PROCEDURE_MEMBER void KZ_PROCEDURE::Argument(KZ_VarParam& variable) {
  SetArg(true);
  m_engine.Element(variable);
}
KZ_PROCEDURE_MEMBER void KZ_PROCEDURE::Argument() { SetArg(true); }
KZ_PROCEDURE_MEMBER void KZ_PROCEDURE::SetDimensionSize(int size) { m_engine.SetDimensionSize(size); }
KZ_PROCEDURE_MEMBER void KZ_PROCEDURE::Element(KZ_VarParam& variable) { m_engine.Element(variable); }
KZ_PROCEDURE_MEMBER void KZ_PROCEDURE::LastArgument() { m_engine.LastArgument(); }

KZ_PROCEDURE_MEMBER void KZ_PROCEDURE::SetOffset(int words) { m_engine.SetOffset(words); }
KZ_PROCEDURE_MEMBER const int32_t* KZ_PROCEDURE::GetOffsets(int argument) const { return m_storage.offsets + argument; }
KZ_PROCEDURE_MEMBER int KZ_PROCEDURE::GetOffset(int argument) const {
  return m_storage.offsets[argument] - BASE::LanguageBaseIndex();
}
KZ_PROCEDURE_MEMBER int KZ_PROCEDURE::GetIntegerArg(int argument) const {
  return m_storage.constants[argument].Integer();
}
KZ_PROCEDURE_MEMBER double KZ_PROCEDURE::GetRealArg(int argument) const { return m_storage.constants[argument].Real(); }
KZ_PROCEDURE_MEMBER const char* KZ_PROCEDURE::GetStringArg(int argument) const {
  return m_storage.constants[argument].String();
}
KZ_PROCEDURE_MEMBER bool KZ_PROCEDURE::ByReference(int argument) const { return m_storage.byReference[argument]; }
KZ_PROCEDURE_MEMBER void KZ_PROCEDURE::InitializeCStrings() { m_engine.InitializeCStrings(); }

KZ_PROCEDURE_MEMBER void KZ_PROCEDURE::PackInputVars() { m_engine.PackInputVars(); }
KZ_PROCEDURE_MEMBER bool KZ_PROCEDURE::PackVal(int value) { return m_engine.PackVal(value); }
KZ_PROCEDURE_MEMBER bool KZ_PROCEDURE::PackVal(double value) { return m_engine.PackVal(value); }
KZ_PROCEDURE_MEMBER bool KZ_PROCEDURE::PackVal(const char* text) { return m_engine.PackVal(text); }
KZ_PROCEDURE_MEMBER bool KZ_PROCEDURE::PackVarInteger() { return m_engine.PackVarInteger(); }
KZ_PROCEDURE_MEMBER bool KZ_PROCEDURE::PackVarReal() { return m_engine.PackVarReal(); }
KZ_PROCEDURE_MEMBER bool KZ_PROCEDURE::PackVarString() { return m_engine.PackVarString(); }
KZ_PROCEDURE_MEMBER void KZ_PROCEDURE::PackOutputVars() { m_engine.PackOutputVars(); }
KZ_PROCEDURE_MEMBER void KZ_PROCEDURE::UnpackInputVars() { m_engine.UnpackInputVars(); }

KZ_PROCEDURE_MEMBER int KZ_PROCEDURE::NZAndEqnContribution(KZ_ModelTypeEx* model, int block, int& count) {
  return m_engine.Contribution(*model, block, count);
}
KZ_PROCEDURE_MEMBER int KZ_PROCEDURE::NZAndEqnContribution(KZ_StructureTypeEx* model, int block, int& count) {
  return m_engine.Contribution(*model, block, count);
}
KZ_PROCEDURE_MEMBER void KZ_PROCEDURE::CreateEquationsAndSetGroup(int block, int callId, int*& rows, int*& cols,
                                                                  int& counter, KZ_ModelTypeEx* model, const char* name,
                                                                  int flag) {
  m_engine.CreateEquations(block, callId, rows, cols, counter, *model, *model, name, flag);
}
KZ_PROCEDURE_MEMBER void KZ_PROCEDURE::CreateEquationsAndSetGroup(int block, int callId, int*& rows, int*& cols,
                                                                  int& counter, KZ_StructureTypeEx* model,
                                                                  const char* name, int flag) {
  m_engine.CreateEquations(block, callId, rows, cols, counter, *model, *model, name, flag);
}
KZ_PROCEDURE_MEMBER bool KZ_PROCEDURE::Failed() const { return m_engine.Failed(); }

KZ_PROCEDURE_MEMBER int KZ_PROCEDURE::Residuals(double* values, int& index) {
  return m_engine.Residuals(values, index);
}
KZ_PROCEDURE_MEMBER int KZ_PROCEDURE::Jacobian(double* values, int& index) { return m_engine.Jacobian(values, index); }
KZ_PROCEDURE_MEMBER int KZ_PROCEDURE::CallFn(CallType type, bool flag) { return m_engine.CallFn(type, flag); }

KZ_PROCEDURE_MEMBER int KZ_PROCEDURE::InputDimCount() const { return m_storage.state.inputDimCount; }
KZ_PROCEDURE_MEMBER int KZ_PROCEDURE::DimCount() const { return m_storage.state.dimCount; }
KZ_PROCEDURE_MEMBER const int32_t* KZ_PROCEDURE::DimSizes() const { return m_storage.dimSizes; }
KZ_PROCEDURE_MEMBER int KZ_PROCEDURE::BufferWordsLaidOut() const { return m_storage.state.bufferWords; }
KZ_PROCEDURE_MEMBER bool KZ_PROCEDURE::SizingPass() const { return m_storage.state.sizingPass; }
KZ_PROCEDURE_MEMBER bool KZ_PROCEDURE::JacobianStale() const { return m_storage.state.jacobianStale; }
KZ_PROCEDURE_MEMBER const int32_t* KZ_PROCEDURE::RowIndex() const { return m_storage.state.rowIndex; }
KZ_PROCEDURE_MEMBER const int32_t* KZ_PROCEDURE::ColIndex() const { return m_storage.state.colIndex; }

KZ_PROCEDURE_MEMBER D* KZ_PROCEDURE::P() { return static_cast<D*>(this); }
KZ_PROCEDURE_MEMBER const D* KZ_PROCEDURE::P() const { return static_cast<const D*>(this); }
KZ_PROCEDURE_MEMBER bool KZ_PROCEDURE::PresetOutputsOf(KZ_ProcedureType& call) {
  return static_cast<KZ_ProcedureTemplate&>(call).P()->PresetOutputs();
}
KZ_PROCEDURE_MEMBER void KZ_PROCEDURE::DerivativesOf(KZ_ProcedureType& call, bool negate) {
  D* declaration = static_cast<KZ_ProcedureTemplate&>(call).P();
  if (negate)
    declaration->NegateDerivatives();
  else
    declaration->CreateDerivatives();
}
KZ_PROCEDURE_MEMBER KZ_ProcedureShape KZ_PROCEDURE::Shape() {
  return {NIN,
          NOUT,
          NDIMS,
          VER,
          BASE::IsFortran(),
          &D::IsVariableInput,
          &D::Dimensions,
          &D::Type,
          D::ReturnsDerivatives(),
          D::AlwaysCall(),
          D::PostsetInputs(),
          &PresetOutputsOf,
          &DerivativesOf};
}

#undef KZ_PROCEDURE_MEMBER
#undef KZ_PROCEDURE
