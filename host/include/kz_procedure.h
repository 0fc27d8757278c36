// Procedure declarations as the host sees them: the base classes that the
// library's procedure template derives from, the equation objects and call
// records through which a model's equations keep a declaration alive, and the
// routine libraries that the host loads by name.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "vlnexp_api.h"

#include "kz_model.h"

class KZ_COMPONENTLISTNAME;
class KZ_VarParam;
struct DLLFunction;

// The two call forms of a routine. Every argument is passed by address.
extern "C" {
// Interface versions 1 and 2.
typedef void KZ_Routine14(double* inputs, int32_t* inputDims, double* outputs, int32_t* outputDims,
                          int32_t* inputOffsets, int32_t* outputOffsets, int32_t* failure, int32_t* hostIntArg,
                          double* hostRealArray, int32_t* hostIntValue, double* derivatives, int32_t* outputElements,
                          int32_t* inputElements, int32_t* callType);
// Interface version 4, with the derivative entries in coordinate form.
typedef void KZ_Routine16(int32_t* callType, double* inputs, int32_t* inputDims, double* outputs, int32_t* outputDims,
                          int32_t* inputOffsets, int32_t* outputOffsets, int32_t* hostIntArg, double* hostRealArray,
                          int32_t* hostIntValue, int32_t* derivativeCount, int32_t* rowIndex, int32_t* colIndex,
                          int32_t* spare, double* derivatives, int32_t* failure);
}

// Told of variables that the procedures change while the host solves.
class VLNEXP_API KZ_IncrementalUpdate {
 public:
  virtual ~KZ_IncrementalUpdate() = default;
  // Whether the variable takes part in the current update.
  virtual bool IsVariableInUpdate(KZ_VarParam* variable) = 0;
  virtual void VariableChanged(KZ_VarParam* variable, bool flag) = 0;
};

// A constant argument of a procedure call: an integer, a real or a text of at
// most 40 characters (the width of a text field), held by value.
class VLNEXP_API ConstProcValue {
 public:
  static constexpr int kTextWidth = 40;
  ConstProcValue() = default;
  void Set(int value);
  void Set(double value);
  void Set(const char* text);  // copies at most 40 characters
  int Integer() const;
  double Real() const;
  const char* String() const;  // "" unless a text is held

 private:
  // Hands the value to the declaration whose recording walk runs, if any.
  static void Record(const YWValue& value);
  enum Kind : int32_t { kNone, kInteger, kReal, kText } kind_ = kNone;
  int32_t integer_ = 0;
  double real_ = 0.0;
  char text_[kTextWidth + 1] = {};
};

class VLNEXP_API KZ_ProcedureType : public KZ_PtrVectorObject {
 public:
  enum CallType { CallNone = -1, CallResiduals = 0, CallPre = 1, CallPost = 2, CallJacobian = 3, CallDerivatives = 4 };
  // Failure results of the solution-time services (all negative): the
  // stand-in's; the library's declarations return their own.
  enum : int {
    kLibraryNotFound VLNEXP_STANDIN = -101,   // no routine library of that name in the folder set
    kRoutineNotFound VLNEXP_STANDIN = -102,   // the library has no routine of that symbol
    kVersionRefused VLNEXP_STANDIN = -103,    // the library cannot serve the interface version
    kRoutineFailed VLNEXP_STANDIN = -104,     // the routine left its failure flag set
    kOutputsNotFinite VLNEXP_STANDIN = -105,  // the routine returned an output that is not a finite number
    kNotReady VLNEXP_STANDIN = -106,          // the object has no argument buffer (counting mode, or no memory)
    kOutOfMemory VLNEXP_STANDIN = -107,       // work storage could not be obtained
  };
  // Width of a pointer slot in a C-convention string array. The slots hold
  // real addresses, so they are as wide as a pointer on this platform.
  VLNEXP_STANDIN static constexpr int kPointerSlotBytes = sizeof(void*);

  // Takes one reference for the creator, which gives it up with Release.
  KZ_ProcedureType();
  // Copies own their storage; the copy starts with one reference of its own.
  KZ_ProcedureType(const KZ_ProcedureType& other);
  KZ_ProcedureType& operator=(const KZ_ProcedureType& other);
  ~KZ_ProcedureType() override;

  virtual const char* ProcedureName() const = 0;
  virtual const char* DLLName() const = 0;
  virtual KZ_COMPONENTLISTNAME* ComponentListName() const { return nullptr; }
  virtual int Jacobian(double* values, int& index) { return 0; }
  virtual int Residuals(double* values, int& index) { return 0; }
  virtual int Precall(bool flag) { return 0; }
  virtual int Postcall(bool flag) { return 0; }
  // The variable of output element `element`, or null outside the outputs.
  virtual KZ_VarParam* OutputVar(int element) const;

  // The counting flag and the declaration's mode; the mode reaches the
  // routine as the host integer value.
  void SetMode(bool counting, int mode);
  VLNEXP_STANDIN bool Counting() const { return counting_; }
  VLNEXP_STANDIN int Mode() const { return mode_; }

  // Sizes the argument buffer (`bufferWords` 8-byte words, outputs from
  // `outputWord`) and the element variables from the counts of the sizing pass.
  void FinalizeConstruction(int outputWord, int bufferWords);
  VLNEXP_STANDIN int BufferWords() const { return bufferWords_; }
  VLNEXP_STANDIN int OutputWord() const { return outputWord_; }

  // Bytes of one element of a type code: 2 and 3 integer (4), 4 real (8),
  // 5 text (40); 8 for any other code.
  static int TypeSize(int code);

  // Options: a declaration that declares one of the same name hides these.
  static bool ReturnsDerivatives() { return false; }
  static bool AlwaysCall() { return false; }
  static bool PostsetInputs() { return false; }
  bool PresetOutputs() const { return false; }
  static void CreateDerivatives() {}
  static void NegateDerivatives() {}

  // Call bookkeeping: the type of the last recorded call (CallNone before any,
  // and after a call that failed, so that nothing is reused from it).
  bool LastCall(CallType type) const { return lastCall_ == type; }
  // Checks the failure flag and the outputs of the call just made and records
  // its type; negative on failure.
  int CheckIFailAndOutputs(int failure, CallType type, bool flag);

  // Loads the routine library and resolves the routine; negative when it
  // cannot serve the interface version.
  int EnsureCompatibleDLLLoaded(int version);
  // The routine for the 14- and 16-argument forms; null when the record is
  // null or was resolved for the other form.
  static KZ_Routine14* GetProcedureAddress(DLLFunction* function);
  static KZ_Routine16* GetProcedure13Address(DLLFunction* function);

  static KZ_IncrementalUpdate* UpdateController();
  VLNEXP_STANDIN static void SetUpdateController(KZ_IncrementalUpdate* controller);

  // Pack the next array of element variables from m_packCursor; true when a
  // value in the buffer changed (m_inputsChanged is set then as well).
  bool PackIntegerArray(void* at, int dimensions, const int32_t* sizes);
  bool PackRealArray(void* at, int dimensions, const int32_t* sizes);

  // The input element variables that m_variables has room for.
  VLNEXP_STANDIN int InputVarCapacity() const { return inputVarCapacity_; }

  // A constant input of the recording walk (the one after the sizing walk)
  // and the number of input element variables registered before it: with
  // m_variables, the call's arguments in registration order.
  struct RecordedConstant {
    int position;
    YWValue value;
  };
  VLNEXP_STANDIN const std::vector<RecordedConstant>& RecordedConstants() const { return recordedConstants_; }

  // Fields the library's template reads and writes directly; the host's
  // driver and its tests read them too.
  double* m_buffer = nullptr;
  double* m_derivativeMatrix = nullptr;  // output-major, outputs x input elements
  double* m_derivatives = nullptr;
  double* m_hostRealArray = nullptr;
  int32_t m_hostIntValue = 0;
  int32_t m_derivativeCount = 0;
  DLLFunction* m_dllFunction = nullptr;
  int32_t m_hostIntArg = 0;
  int32_t m_solverInputCount = 0;
  int32_t m_inputVarCount = 0;
  int32_t m_outputCount = 0;
  int32_t m_inputElementCount = 0;
  int32_t m_outputElementCount = 0;
  KZ_VarParam** m_variables = nullptr;
  KZ_VarParam** m_packCursor = nullptr;
  bool m_hostFlag = false;
  bool m_inputsChanged = false;

 protected:
  // false: makes the routine's derivative array ready (one entry per output
  // element and input element); true: stores the negated routine derivatives
  // in m_derivativeMatrix, providing it when absent.
  void HandleDerivatives(bool negate);
  VLNEXP_STANDIN void PackWords(void* at, const void* value, std::size_t bytes, bool& changed);
  // The next `count` element variables at m_packCursor, moving the cursor
  // past them; fewer past the last one, and `count` says how many.
  VLNEXP_STANDIN KZ_VarParam* const* NextVariables(long& count);

 private:
  friend class ConstProcValue;  // records the constants it is given
  void ReleaseStorage();
  void CopyStorage(const KZ_ProcedureType& other);

  CallType lastCall_ = CallNone;
  bool counting_ = false;
  int mode_ = 0;
  int outputWord_ = 0;
  int bufferWords_ = 0;
  int inputVarCapacity_ = 0;
  int variableCapacity_ = 0;
  std::vector<RecordedConstant> recordedConstants_;
};

// The F convention: offsets from 1, texts as 40-character fields padded with blanks.
class VLNEXP_API KZ_ProcedureType_F : public KZ_ProcedureType {
 public:
  static bool IsFortran() { return true; }
  static int LanguageBaseIndex() { return 1; }
  bool PackStr(void* field, const char* text);
  bool PackStringArray(void* at, int dimensions, const int32_t* sizes);
};

// The C convention: offsets from 0, texts terminated within their 40-character
// field; a text array starts with one pointer slot per element.
class VLNEXP_API KZ_ProcedureType_C : public KZ_ProcedureType {
 public:
  static bool IsFortran() { return false; }
  static int LanguageBaseIndex() { return 0; }
  bool PackStr(void* field, const char* text);
  bool PackStringArray(void* at, int dimensions, const int32_t* sizes);
  // As the base's, then points the pointer slots at their fields.
  void FinalizeConstruction(int outputWord, int bufferWords);
  virtual void InitializeCStrings() {}
};

// One equation of a procedure call: output element `position` (from 1) of the
// declaration. It holds a reference to the declaration while it lives.
class VLNEXP_API KZ_ProcedureEquationType : public KZ_EquationType {
 public:
  KZ_ProcedureEquationType(KZ_ProcedureType* procedure, int position, int callId, KZ_Containable* model,
                           const char* name, int counter, int flag, const char* suffix);
  KZ_ProcedureEquationType(const KZ_ProcedureEquationType&) = delete;
  KZ_ProcedureEquationType& operator=(const KZ_ProcedureEquationType&) = delete;
  ~KZ_ProcedureEquationType() override;

  // Equation objects live in the host allocator, whoever creates them.
  VLNEXP_STANDIN static void* operator new(std::size_t size);
  VLNEXP_STANDIN static void operator delete(void* block);
  static void* operator new(std::size_t, void* place) { return place; }
  static void operator delete(void*, void*) {}

  VLNEXP_STANDIN KZ_ProcedureType* Procedure() const { return procedure_; }
  VLNEXP_STANDIN int Position() const { return position_; }
  VLNEXP_STANDIN int CallId() const { return callId_; }
  VLNEXP_STANDIN int Flag() const { return flag_; }
  VLNEXP_STANDIN int Counter() const { return counter_; }
  // The call's name followed by the suffix: "KZ_Eqn118[1]".
  VLNEXP_STANDIN const char* Name() const { return name_.c_str(); }
  VLNEXP_STANDIN const char* Suffix() const { return suffix_.c_str(); }

 private:
  KZ_ProcedureType* procedure_;
  int position_, callId_, counter_, flag_;
  std::string name_, suffix_;
};

// What a model's expression pass registered: its procedure equations and its
// call records. It holds a reference to every declaration in them and gives
// them up when the model's expressions are reset or the model goes.
class VLNEXP_API KZ_ProcedureCalls {
 public:
  struct Call {
    KZ_ProcedureType* procedure;  // null for a call without output elements
    int block;
  };
  KZ_ProcedureCalls() = default;
  KZ_ProcedureCalls(const KZ_ProcedureCalls&) = delete;
  KZ_ProcedureCalls& operator=(const KZ_ProcedureCalls&) = delete;
  ~KZ_ProcedureCalls();

  VLNEXP_STANDIN void TakeEquation(KZ_EquationType* equation);
  VLNEXP_STANDIN void AddCall(KZ_ProcedureType* procedure, int block);
  VLNEXP_STANDIN const std::vector<Call>& Calls() const { return calls_; }
  VLNEXP_STANDIN const std::vector<KZ_EquationType*>& Equations() const { return equations_; }

  // Solution: every registered call in registration order. Residuals writes
  // one value per output element, Jacobian each call's rows; both advance
  // `index` and return the first negative result, else 0.
  VLNEXP_STANDIN int Residuals(double* values, int& index);
  VLNEXP_STANDIN int Jacobian(double* values, int& index);
  VLNEXP_STANDIN int Precall(bool flag);
  VLNEXP_STANDIN int Postcall(bool flag);
  // Entries that Residuals and Jacobian write.
  VLNEXP_STANDIN int ResidualCount() const;
  VLNEXP_STANDIN int JacobianCount() const;

 private:
  std::vector<Call> calls_;
  std::vector<KZ_EquationType*> equations_;
};

// The routine libraries: found by library name ignoring case, as the
// platform names library files ("lib<name>.so" or "<name>.so" on Linux,
// "<name>.dll" on Windows), in the folder set for them, and loaded once.
class VLNEXP_API KZ_RoutineLibraries {
 public:
  // The folder, its path whole whatever it holds; none for null or "".
  VLNEXP_STANDIN static void SetSearchFolder(const char* folder);
  // The loaded library's handle (loading it if needed), or null.
  VLNEXP_STANDIN static void* Handle(const char* library);
  // Closes every library; routines resolved before are resolved anew.
  VLNEXP_STANDIN static void UnloadAll();
};
