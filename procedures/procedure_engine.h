// The work of every procedure declaration, compiled once: argument
// registration, the buffer layout, packing, equations, routine calls and
// derivatives. KZ_ProcedureTemplate (procedure_template.h) keeps each
// declaration's class, tables and storage, and hands them to an engine for
// each operation.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "frame/api.h"
#include "kz_procedure.h"

class KZ_ModelType;
class KZ_ModelExtensions;

// What a declaration is: its argument counts, convention, interface version,
// tables and options, as its class answers them.
struct KZ_ProcedureShape {
  int inputs, outputs;
  int dimSizes;  // dimension sizes over all arguments
  int version;   // 1, 2 or 4
  bool fortran;  // the F convention, else C
  // The declaration's table accessors: per input, and per argument.
  bool (*isVariableInput)(int input);
  int (*dimensions)(int argument);
  int (*type)(int argument);
  bool returnsDerivatives, alwaysCall, postsetInputs;
  // The declaration's PresetOutputs, and its CreateDerivatives (negate
  // false) or NegateDerivatives (true).
  bool (*presetOutputs)(KZ_ProcedureType& call);
  void (*derivatives)(KZ_ProcedureType& call, bool negate);
};

// The scalar state of one declaration object beside its host base.
struct KZ_ProcedureState {
  int32_t elementCount = 1;
  int32_t dimsLeft = 0;
  int32_t dimCount = 0;
  int32_t inputDimCount = 0;
  int32_t argIndex = -1;
  int32_t bufferWords = 0;
  // The element variables the host made room for in m_variables once the
  // sizing pass had counted them (none when it had no memory): the input
  // variables, and all of them.
  int32_t inputRoom = 0, variableRoom = 0;
  bool sizingPass = true;
  bool jacobianStale = true;
  // The last counting or expression request could not be served: the
  // non-zeros do not fit an int, or an equation object could not be made.
  bool failed = false;
  // Whether a solver input's variable stands for more than one element of
  // the call, so that moving it moves several words: -1 until asked.
  int8_t aliased = -1;
  // What packing may not hold whole among the inputs written back, found
  // when first asked: whether one holds a text of a solver variable, and the
  // words from the first to past the last of those that hold numbers.
  bool lossyKnown = false;
  bool textsWrittenBack = false;
  int32_t realWordsFirst = 0, realWordsEnd = 0;
  // Work arrays from the host allocator, obtained when first needed. One
  // array holds the difference pass's saved outputs (the results at the
  // point, and the outputs as its first call preset them) and, behind them,
  // the packed inputs: the input words as packed for the last routine call
  // that needed them, what a write-back compares with and the point on a
  // difference pass's short path.
  double* savedOutputs = nullptr;
  double* packedInputs = nullptr;
  int32_t* rowIndex = nullptr;
  int32_t* colIndex = nullptr;
  // Whether each input element variable was a solver variable when the
  // filling pass registered it, obtained when the sizing pass ends: rows
  // keep the length the pattern was given, whatever a variable answers later.
  bool* inputIsSolver = nullptr;
};

// An input's type code and number of dimensions as its declaration's tables
// give them, read once when the object is made: every request packs by them.
struct KZ_InputShape {
  uint8_t type = 0, dimensions = 0;
};

// The storage of one declaration object, its arrays sized by its shape:
// dimension sizes (one more than the dimensions), offsets and by-reference
// flags (one per argument), constants and input shapes (one per input, and
// one that nothing reads).
struct KZ_ProcedureStorage {
  KZ_ProcedureState& state;
  int32_t* dimSizes;
  int32_t* offsets;
  bool* byReference;
  ConstProcValue* constants;
  KZ_InputShape* inputShapes;
};

// The packing operations, which a declaration offers and its engine carries
// out. PackOutputVars writes the outputs' current values into the output
// words, directly after PackInputVars, whose cursor it continues;
// UnpackInputVars writes input values that the routine changed back into the
// calling model's solver variables, where the declaration marks the input.
#define KZ_PROCEDURE_PACKING      \
  void PackInputVars();           \
  bool PackVal(int value);        \
  bool PackVal(double value);     \
  bool PackVal(const char* text); \
  bool PackVarInteger();          \
  bool PackVarReal();             \
  bool PackVarString();           \
  void PackOutputVars();          \
  void UnpackInputVars();

// The operations of KZ_ProcedureTemplate on one object; see there.
class TAVRELO_API KZ_ProcedureEngine {
 public:
  using CallType = KZ_ProcedureType::CallType;
  // What a request returns, negative as the host's failures are, when the
  // object has no argument buffer (a counting object, or one the host had no
  // memory for) or its work storage cannot be obtained.
  static constexpr int kNotReady = -106;
  static constexpr int kOutOfMemory = -107;
  // A C-convention text array starts with one pointer slot per element, as
  // wide as a pointer: 4 bytes in the 32-bit DLL.
  static constexpr int kPointerSlotBytes = sizeof(void*);

  KZ_ProcedureEngine(KZ_ProcedureType& call, const KZ_ProcedureShape& shape, const KZ_ProcedureStorage& storage)
      : call_(call),
        shape_(shape),
        state_(storage.state),
        dimSizes_(storage.dimSizes),
        offsets_(storage.offsets),
        byReference_(storage.byReference),
        constants_(storage.constants),
        inputShapes_(storage.inputShapes) {
    for (int a = 0; a < shape.inputs; ++a)
      inputShapes_[a] = {static_cast<uint8_t>(Type(a)), static_cast<uint8_t>(Dimensions(a))};
  }

  void SetArg(bool byReference);
  // The slot of the constant argument just opened, counted as an input
  // element; an argument out of the declaration's inputs gets a slot that
  // nothing reads.
  ConstProcValue& Constant();
  void SetDimensionSize(int size);
  void Element(KZ_VarParam& variable);
  void LastArgument();

  void SetOffset(int words);
  int GetOffset(int argument) const { return offsets_[argument] - LanguageBaseIndex(); }
  void InitializeCStrings();

  KZ_PROCEDURE_PACKING

  int Contribution(KZ_ModelType& model, int block, int& count);
  void CreateEquations(int block, int callId, int*& rows, int*& cols, int& counter, KZ_ModelType& model,
                       KZ_ModelExtensions& expressions, const char* name, int flag);
  bool Failed() const { return state_.failed; }

  int Residuals(double* values, int& index);
  int Jacobian(double* values, int& index);
  int CallFn(CallType type, bool flag);

  // Takes the layout, values and variables of another object of the same
  // declaration; this one obtains its own work arrays when it needs them.
  void CopyFrom(const KZ_ProcedureEngine& other);
  void ReleaseWorkArrays();

 private:
  // A perturbed call of a difference pass on the short path: only the
  // perturbed input's word is packed, the others holding the point's packing.
  struct ShortPath {
    double* presetOutputs;  // the outputs as the pass's first call preset them
    bool synced = false;    // the buffer's input words and the packed inputs hold the point's packing
    bool carried = false;   // a word moved back after the last call: the inputs changed
    bool presetKnown = false;
    bool lossy = false;    // a marked input holds a value its word may not hold whole
    bool touched = false;  // the routine changed an input word
    bool wroteBack = false;
  };

  int LanguageBaseIndex() const {
    return shape_.fortran ? KZ_ProcedureType_F::LanguageBaseIndex() : KZ_ProcedureType_C::LanguageBaseIndex();
  }
  // Whether input element variable `index` was a solver variable when it was
  // registered, and whether `count` of them from `first` all were.
  bool SolverInput(long index) const { return index >= 0 && index < state_.inputRoom && state_.inputIsSolver[index]; }
  bool AllSolverInputs(long first, long count) const {
    return !std::memchr(state_.inputIsSolver + first, false, count);
  }
  int Dimensions(int argument) const { return shape_.dimensions(argument); }
  int Type(int argument) const { return shape_.type(argument); }
  int InputWords() const { return GetOffset(shape_.inputs); }
  std::size_t InputBytes() const { return sizeof(double) * InputWords(); }
  bool ArgumentOpen() const;
  bool PackVar(int type);
  // Packs input element `element` of `argument` from v into the buffer and
  // into the packed inputs; true when its word changed.
  bool PackElement(KZ_VarParam& v, int argument, long element);
  // Decides whether a request of `type` may call the routine, and turns the
  // type into the one the routine receives; false when it returns 0 at once.
  bool Prepare(CallType& type);
  // The routine call after packing, when the inputs changed.
  int Invoke(CallType type, bool flag, ShortPath* path);
  // Writes back every marked solver input whose variable differs from its
  // word (procedure_write_back.cpp); with the inputs as `packed`, only where
  // the word moved from them or holds a value that packing may not hold
  // whole (a NaN, a text). True when it wrote.
  bool WriteBack(const double* packed);
  // Whether a marked input holds a value that packing may not hold whole:
  // a NaN (or, taken alike, an infinity), or a text of a solver variable.
  bool LossyInputs();
  static void SetInput(KZ_VarParam& v, double x, KZ_Value& value);
  // Zeroed work storage from the host allocator (at least one element), or null.
  static void* ObtainZeroed(long count, std::size_t size);
  template <class T>
  static T* Obtain(long count) {
    return static_cast<T*>(ObtainZeroed(count, sizeof(T)));
  }
  // The saved outputs and the packed inputs; false when they cannot be obtained.
  bool ObtainWorkArray();
  // The tag of the values through which inputs are set.
  static constexpr unsigned kValueTag = 0x3E000000u;
  long MatrixEntries() const;
  template <class Each>
  void ForEachInputElement(Each each) const;
  // Calls `each(argument, elements, variable)` for every input given by
  // reference that the declaration marks to be written back: its number of
  // elements and the index of its first variable in m_variables.
  template <class Each>
  void ForEachMarkedInput(Each each) const;
  void CopyRows(double* values, int& index) const;
  int FiniteDifferences(double* values, int& index, int result);
  bool InputsAliased();
  int PerturbedCall(KZ_VarParam& v, int argument, long element, ShortPath& path);
  void MovedBack(KZ_VarParam& v, int argument, long element, ShortPath& path);
  void StoreRows(const double* rows, int stride);
  bool BuildIndexArrays();

  KZ_ProcedureType& call_;
  KZ_ProcedureShape shape_;
  KZ_ProcedureState& state_;
  int32_t* dimSizes_;
  int32_t* offsets_;
  bool* byReference_;
  ConstProcValue* constants_;
  KZ_InputShape* inputShapes_;
};
