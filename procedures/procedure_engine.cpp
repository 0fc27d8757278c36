#include "procedures/procedure_engine.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "frame/create.h"
#include "kz_model.h"
#include "kz_varparam.h"
#include "types/call_arguments.h"
#include "types/report.h"

namespace {
constexpr int kText = 5;

uint32_t Words(uint32_t bytes) { return (bytes + 7) >> 3; }

// The next `count` of the call's `room` element variables at its pack
// cursor, moving it past them; fewer past the last one, and `count` says how
// many.
KZ_VarParam* const* TakeVariables(KZ_ProcedureType& call, long room, long& count) {
  KZ_VarParam** const first = call.m_packCursor;
  const long left = first && call.m_variables ? call.m_variables + room - first : 0;
  count = std::clamp(count, 0L, std::max(left, 0L));
  if (first) call.m_packCursor = first + count;
  return first;
}

// The variable at the pack cursor, moving the cursor past it; null past the
// last one.
KZ_VarParam* TakeVariable(KZ_ProcedureType& call, long room) {
  long one = 1;
  KZ_VarParam* const* next = TakeVariables(call, room, one);
  return one == 1 ? *next : nullptr;
}

// Packs a number into its word where the word holds another; true then.
// Reals compare plainly: a NaN always differs, +0 and -0 do not. An integer
// takes the word's first 4 bytes.
bool PackReal(double* word, double value) {
  if (*word == value) return false;
  *word = value;
  return true;
}
bool PackInteger(double* word, int32_t value) {
  int32_t held;
  std::memcpy(&held, word, sizeof held);
  if (held == value) return false;
  std::memcpy(word, &value, sizeof value);
  return true;
}
}  // namespace

void* KZ_ProcedureEngine::ObtainZeroed(long count, std::size_t size) {
  const std::size_t bytes = size * static_cast<std::size_t>(count > 0 ? count : 1);
  void* block = AllocateForHost(bytes);
  if (block) std::memset(block, 0, bytes);
  return block;
}

void KZ_ProcedureEngine::SetInput(KZ_VarParam& v, double x, KZ_Value& value) {
  if (v.IsDefaultAssignment()) {
    value.ResetValue(x);
    v.Assign(&value);
  } else {
    v.SetCurrentValue(x);
  }
}

// ---- tables and conventions

bool KZ_ProcedureEngine::ArgumentOpen() const {
  return state_.argIndex >= 0 && state_.argIndex < shape_.inputs + shape_.outputs;
}

// ---- argument registration

void KZ_ProcedureEngine::SetArg(bool byReference) {
  KZ_ProcedureState& s = state_;
  ++s.argIndex;
  if (!ArgumentOpen()) return;
  byReference_[s.argIndex] = byReference;
  if (!s.sizingPass) return;
  SetOffset(s.bufferWords);
  s.dimsLeft = Dimensions(s.argIndex);
  if (s.dimsLeft == 0)
    s.bufferWords += Words(KZ_ProcedureType::TypeSize(Type(s.argIndex)));
  else
    s.elementCount = 1;
  if (s.argIndex == shape_.inputs) s.inputDimCount = s.dimCount;
}

ConstProcValue& KZ_ProcedureEngine::Constant() {
  ++call_.m_inputElementCount;
  const int a = state_.argIndex;
  return a >= 0 && a < shape_.inputs ? constants_[a] : constants_[shape_.inputs];
}

void KZ_ProcedureEngine::SetDimensionSize(int size) {
  KZ_ProcedureState& s = state_;
  if (!s.sizingPass || !ArgumentOpen() || s.dimsLeft <= 0) return;
  if (size < 0) size = 0;
  dimSizes_[s.dimCount++] = size;
  s.elementCount *= size;
  if (--s.dimsLeft > 0) return;
  const int type = Type(s.argIndex);
  const uint32_t n = static_cast<uint32_t>(s.elementCount);
  if (!shape_.fortran && type == kText) s.bufferWords += Words(kPointerSlotBytes * n);
  s.bufferWords += Words(n * KZ_ProcedureType::TypeSize(type));
}

void KZ_ProcedureEngine::Element(KZ_VarParam& variable) {
  if (!ArgumentOpen()) return;
  KZ_ProcedureType& c = call_;
  if (state_.argIndex < shape_.inputs) {
    if (state_.sizingPass) {
      if (variable.IsSolverVariable()) ++c.m_solverInputCount;
    } else if (c.m_inputVarCount < state_.inputRoom) {
      const bool solver = variable.IsSolverVariable();
      c.m_variables[c.m_inputVarCount] = &variable;
      state_.inputIsSolver[c.m_inputVarCount] = solver;
      if (solver) ++c.m_solverInputCount;
    }
    ++c.m_inputVarCount;
    ++c.m_inputElementCount;
  } else {
    const long at = long(c.m_inputVarCount) + c.m_outputElementCount;
    if (!state_.sizingPass && at < state_.variableRoom) c.m_variables[at] = &variable;
    ++c.m_outputElementCount;
  }
}

void KZ_ProcedureEngine::LastArgument() {
  KZ_ProcedureState& s = state_;
  if (!s.sizingPass) return;
  shape_.derivatives(call_, false);
  const int outputWord = GetOffset(shape_.inputs);
  if (shape_.fortran)
    call_.FinalizeConstruction(outputWord, s.bufferWords);
  else
    static_cast<KZ_ProcedureType_C&>(call_).FinalizeConstruction(outputWord, s.bufferWords);
  // Without room to keep which inputs are solver variables no variable is
  // kept, and the call states no equation (CreateEquations).
  const int inputs = call_.m_inputVarCount;
  FreeForHost(s.inputIsSolver);
  s.inputIsSolver = call_.m_variables ? Obtain<bool>(inputs) : nullptr;
  s.failed = call_.m_variables && !s.inputIsSolver;
  s.inputRoom = s.inputIsSolver ? inputs : 0;
  s.variableRoom = s.inputIsSolver ? inputs + call_.m_outputElementCount : 0;
  call_.m_inputVarCount = call_.m_outputElementCount = call_.m_inputElementCount = 0;
  call_.m_solverInputCount = 0;
  s.argIndex = -1;
  s.sizingPass = false;
}

void KZ_ProcedureEngine::SetOffset(int words) {
  if (ArgumentOpen()) offsets_[state_.argIndex] = words + LanguageBaseIndex();
}

void KZ_ProcedureEngine::InitializeCStrings() {
  int d = 0;
  for (int a = 0; a < shape_.inputs; ++a) {
    const int k = Dimensions(a);
    if (k == 0) continue;
    uint32_t n = 1;
    for (int i = 0; i < k; ++i) n *= static_cast<uint32_t>(dimSizes_[d++]);
    if (Type(a) != kText) continue;
    char* slots = reinterpret_cast<char*>(call_.m_buffer + GetOffset(a));
    char* fields = slots + 8 * Words(kPointerSlotBytes * n);
    for (uint32_t e = 0; e < n; ++e) {
      char* field = fields + e * KZ_ProcedureType::TypeSize(kText);
      std::memcpy(slots + e * kPointerSlotBytes, &field, sizeof field);
    }
  }
}

// ---- packing

// Numbers given one to an argument, the commonest inputs, are packed here;
// texts and arrays through the host's packing calls.
void KZ_ProcedureEngine::PackInputVars() {
  KZ_ProcedureType& c = call_;
  KZ_ProcedureState& s = state_;
  s.dimCount = 0;
  c.m_packCursor = c.m_variables;
  for (s.argIndex = 0; s.argIndex < shape_.inputs;) {
    const int a = s.argIndex, type = inputShapes_[a].type;
    const bool byReference = byReference_[a];
    if (type == kText) {
      byReference ? PackVarString() : PackVal(constants_[a].String());
      continue;
    }
    if (type < 2 || type > 4) {
      ++s.argIndex;
      continue;
    }
    if (byReference && inputShapes_[a].dimensions > 0) {
      PackVar(type);
      continue;
    }
    ++s.argIndex;
    KZ_VarParam* v = byReference ? TakeVariable(c, state_.variableRoom) : nullptr;
    if (byReference && !v) continue;
    double* word = c.m_buffer + GetOffset(a);
    const bool changed = type == 4 ? PackReal(word, v ? v->Real() : constants_[a].Real())
                                   : PackInteger(word, v ? v->Integer() : constants_[a].Integer());
    if (changed) c.m_inputsChanged = true;
  }
}

bool KZ_ProcedureEngine::PackVal(int value) {
  if (PackInteger(call_.m_buffer + GetOffset(state_.argIndex++), value)) call_.m_inputsChanged = true;
  return call_.m_inputsChanged;
}
bool KZ_ProcedureEngine::PackVal(double value) {
  if (PackReal(call_.m_buffer + GetOffset(state_.argIndex++), value)) call_.m_inputsChanged = true;
  return call_.m_inputsChanged;
}
bool KZ_ProcedureEngine::PackVal(const char* text) {
  double* field = call_.m_buffer + GetOffset(state_.argIndex++);
  return shape_.fortran ? static_cast<KZ_ProcedureType_F&>(call_).PackStr(field, text)
                        : static_cast<KZ_ProcedureType_C&>(call_).PackStr(field, text);
}

bool KZ_ProcedureEngine::PackVarInteger() { return PackVar(2); }
bool KZ_ProcedureEngine::PackVarReal() { return PackVar(4); }
bool KZ_ProcedureEngine::PackVarString() { return PackVar(kText); }

// The current argument from its element variables, read as `type`.
bool KZ_ProcedureEngine::PackVar(int type) {
  KZ_ProcedureState& s = state_;
  const int a = s.argIndex;
  const int k = Dimensions(a);
  if (k == 0) {
    KZ_VarParam* v = TakeVariable(call_, state_.variableRoom);
    if (!v) {
      ++s.argIndex;
      return call_.m_inputsChanged;
    }
    if (type == kText) return PackVal(v->String());
    return type == 4 ? PackVal(v->Real()) : PackVal(v->Integer());
  }
  void* at = call_.m_buffer + GetOffset(a);
  const int32_t* sizes = dimSizes_ + s.dimCount;
  if (type == 4)
    call_.PackRealArray(at, k, sizes);
  else if (type != kText)
    call_.PackIntegerArray(at, k, sizes);
  else if (shape_.fortran)
    static_cast<KZ_ProcedureType_F&>(call_).PackStringArray(at, k, sizes);
  else
    static_cast<KZ_ProcedureType_C&>(call_).PackStringArray(at, k, sizes);
  ++s.argIndex;
  s.dimCount += k;
  return call_.m_inputsChanged;
}

void KZ_ProcedureEngine::PackOutputVars() {
  double* outputs = call_.m_buffer + InputWords();
  long n = call_.m_outputCount;
  KZ_VarParam* const* variables = TakeVariables(call_, state_.variableRoom, n);
  for (long j = 0; j < n; ++j)
    if (variables[j]) outputs[j] = variables[j]->Real();
}

// ---- equations

// The non-zeros are formed in 64 bits: a call too large for the model's
// counter is refused and adds nothing.
int KZ_ProcedureEngine::Contribution(KZ_ModelType& model, int block, int& count) {
  model.SetGroupLimits(block);
  const long long nonZeros = CallNonZeros(call_);
  state_.failed = nonZeros > INT_MAX;
  if (state_.failed) {
    Fail(model, "the procedure call %s has %lld Jacobian non-zeros, more than the count can hold",
         call_.ProcedureName(), nonZeros);
    return 0;
  }
  count += call_.m_outputElementCount;
  return static_cast<int>(nonZeros);
}

void KZ_ProcedureEngine::CreateEquations(int block, int callId, int*& rows, int*& cols, int& counter,
                                         KZ_ModelType& model, KZ_ModelExtensions& expressions, const char* name,
                                         int flag) {
  KZ_ProcedureType& c = call_;
  if (state_.failed) {
    Fail(model, "no memory for the equations %s of the procedure call %s", name, c.ProcedureName());
    model.AddProcCall(&c, block);
    return;
  }
  char suffix[1024];
  suffix[0] = '[';
  int position = 1, dim = state_.inputDimCount;
  long output = c.m_inputVarCount;
  for (int i = shape_.inputs; i < shape_.inputs + shape_.outputs; ++i) {
    const int number = std::snprintf(suffix + 1, sizeof suffix - 1, "%d", i - shape_.inputs + 1);
    char* tail = suffix + 1 + number;
    long elements = 1;
    for (int d = 0; d < Dimensions(i); ++d) elements *= dimSizes_[dim++];
    for (long e = 1; e <= elements; ++e) {
      if (Dimensions(i) > 0)
        std::snprintf(tail, sizeof suffix - (tail - suffix), "_%ld]", e);
      else
        std::snprintf(tail, sizeof suffix - (tail - suffix), "]");
      const int own = position++;
      KZ_VarParam* outputVariable = output < state_.variableRoom ? c.m_variables[output] : nullptr;
      ++output;
      auto* equation = CreateForHost<KZ_ProcedureEquationType>(&c, own, callId, &model, name, counter, flag, suffix);
      if (!equation) {
        // The pass cannot give the host every equation it counted.
        Fail(model, "no memory for equation %s%s of the procedure call %s", name, suffix, c.ProcedureName());
        state_.failed = true;
        model.AddProcCall(&c, block);
        return;
      }
      model.AddEquation(equation, counter, block);
      const int index = counter - 1;
      expressions.AddProcExpression(&c, own, index, name);
      if (outputVariable) expressions.AddTerm(*outputVariable, rows, cols, index);
      for (int v = 0; v < c.m_inputVarCount; ++v)
        if (SolverInput(v)) expressions.AddTerm(*c.m_variables[v], rows, cols, index);
    }
  }
  model.AddProcCall(c.m_outputElementCount != 0 ? &c : nullptr, block);
}

// ---- the routine call

int KZ_ProcedureEngine::CallFn(CallType type, bool flag) {
  if (!call_.m_buffer) return kNotReady;
  // A routine that returns derivatives needs its array and the matrix that
  // keeps them before it is called: what could not be obtained earlier is
  // asked for again, and without it no call is made, so that no row is
  // later served from derivatives that were never stored.
  if (shape_.returnsDerivatives) {
    if (!call_.m_derivatives) shape_.derivatives(call_, false);
    if (!call_.m_derivativeMatrix) call_.m_derivativeMatrix = Obtain<double>(MatrixEntries());
    if (!call_.m_derivatives || !call_.m_derivativeMatrix) return kOutOfMemory;
  }
  if (!Prepare(type)) return 0;
  // Version 4 hands the routine the indices of its derivative entries: without
  // them no call is made, and the buffer keeps the inputs of the last call.
  if (shape_.version == 4 && !BuildIndexArrays()) return kOutOfMemory;
  // A declaration that writes its inputs back keeps them as packed, so that
  // after the call it looks only at what the routine moved; without the
  // copy it compares every input.
  if (shape_.postsetInputs) ObtainWorkArray();
  PackInputVars();
  return Invoke(type, flag, nullptr);
}

bool KZ_ProcedureEngine::Prepare(CallType& type) {
  KZ_ProcedureType& c = call_;
  switch (type) {
    case KZ_ProcedureType::CallPre:
      if (c.LastCall(KZ_ProcedureType::CallPre)) return false;
      for (int k = 0; c.m_derivatives && k < c.m_derivativeCount; ++k) c.m_derivatives[k] = 0.0;
      c.m_inputsChanged = true;
      return true;
    case KZ_ProcedureType::CallPost:
      if (c.LastCall(KZ_ProcedureType::CallPost) || c.LastCall(KZ_ProcedureType::CallNone)) return false;
      c.m_inputsChanged = true;
      return true;
    case KZ_ProcedureType::CallResiduals:
    case KZ_ProcedureType::CallJacobian:
      type = shape_.returnsDerivatives ? KZ_ProcedureType::CallDerivatives : KZ_ProcedureType::CallResiduals;
      [[fallthrough]];
    case KZ_ProcedureType::CallDerivatives:
      c.m_inputsChanged = !(c.LastCall(type) && !shape_.alwaysCall && shape_.inputs != 0);
      return true;
    default:
      return false;
  }
}

// A column of a difference pass presets the outputs its pass's first call
// preset (nothing else moves them).
int KZ_ProcedureEngine::Invoke(CallType type, bool flag, ShortPath* path) {
  KZ_ProcedureType& c = call_;
  if (!c.m_inputsChanged) return 0;
  state_.jacobianStale = true;
  if (shape_.presetOutputs(c)) {
    double* outputs = c.m_buffer + InputWords();
    if (path && path->presetKnown) {
      std::memcpy(outputs, path->presetOutputs, sizeof(double) * c.m_outputCount);
    } else {
      PackOutputVars();
      if (path) {
        std::memcpy(path->presetOutputs, outputs, sizeof(double) * c.m_outputCount);
        path->presetKnown = true;
      }
    }
  }

  // The short path keeps the packed inputs in step; a plain call that may
  // write back copies them now.
  double* const packed = path || shape_.postsetInputs ? state_.packedInputs : nullptr;
  if (packed && !path) std::memcpy(packed, c.m_buffer, InputBytes());

  int32_t failure = 1, callType = type, hostInt = c.m_hostIntValue, spare = 0;
  int result = c.EnsureCompatibleDLLLoaded(shape_.version);
  if (result < 0) return result;
  if (KZ_COMPONENTLISTNAME* list = c.ComponentListName()) list->BeginPropertiesCall();
  double* buffer = c.m_buffer;
  int32_t* inputOffsets = offsets_;
  int32_t* outputOffsets = offsets_ + shape_.inputs;
  int32_t* outputDims = dimSizes_ + state_.inputDimCount;
  if (shape_.version == 4) {
    if (KZ_Routine16* routine = KZ_ProcedureType::GetProcedure13Address(c.m_dllFunction))
      routine(&callType, buffer, dimSizes_, buffer, outputDims, inputOffsets, outputOffsets, &c.m_hostIntArg,
              c.m_hostRealArray, &hostInt, &c.m_derivativeCount, state_.rowIndex, state_.colIndex, &spare,
              c.m_derivatives, &failure);
  } else {
    if (KZ_Routine14* routine = KZ_ProcedureType::GetProcedureAddress(c.m_dllFunction))
      routine(buffer, dimSizes_, buffer, outputDims, inputOffsets, outputOffsets, &failure, &c.m_hostIntArg,
              c.m_hostRealArray, &hostInt, c.m_derivatives, &c.m_outputElementCount, &c.m_inputElementCount, &callType);
  }
  if (KZ_COMPONENTLISTNAME* list = c.ComponentListName()) list->EndPropertiesCall();
  const bool moved = packed && std::memcmp(c.m_buffer, packed, InputBytes()) != 0;
  if (path) path->touched = moved;
  result = c.CheckIFailAndOutputs(failure, type, flag);
  if (result < 0) return result;
  if ((c.LastCall(KZ_ProcedureType::CallResiduals) || c.LastCall(KZ_ProcedureType::CallDerivatives)) &&
      shape_.postsetInputs) {
    // Where the routine left the inputs as packed, only a value that packing
    // may not hold whole can differ from its variable.
    const bool compare = !packed || moved || (path ? path->lossy : LossyInputs());
    if (compare && WriteBack(packed && !InputsAliased() ? packed : nullptr) && path) path->wroteBack = true;
  }
  if (c.LastCall(KZ_ProcedureType::CallDerivatives)) shape_.derivatives(c, true);
  return result;
}

// Version 4: the derivative entries in coordinate form, output-major, built
// once; sized for every entry written as well as for the routine's count.
// False when they are needed and could not be obtained.
bool KZ_ProcedureEngine::BuildIndexArrays() {
  KZ_ProcedureState& s = state_;
  if (s.rowIndex || call_.m_derivativeCount == 0) return true;
  const long written = MatrixEntries();
  const long size = written > call_.m_derivativeCount ? written : call_.m_derivativeCount;
  s.rowIndex = Obtain<int32_t>(size);
  s.colIndex = Obtain<int32_t>(size);
  if (!s.rowIndex || !s.colIndex) {
    FreeForHost(s.rowIndex);
    FreeForHost(s.colIndex);
    s.rowIndex = s.colIndex = nullptr;
    return false;
  }
  long k = 0;
  for (int i = 0; i < call_.m_outputElementCount; ++i)
    for (int j = 0; j < call_.m_inputElementCount; ++j, ++k) {
      s.rowIndex[k] = i + 1;
      s.colIndex[k] = j + 1;
    }
  return true;
}

// ---- storage

bool KZ_ProcedureEngine::ObtainWorkArray() {
  KZ_ProcedureState& s = state_;
  if (!s.savedOutputs) {
    s.savedOutputs = Obtain<double>(2L * call_.m_outputCount + InputWords());
    s.packedInputs = s.savedOutputs ? s.savedOutputs + 2L * call_.m_outputCount : nullptr;
  }
  return s.savedOutputs != nullptr;
}

void KZ_ProcedureEngine::ReleaseWorkArrays() {
  KZ_ProcedureState& s = state_;
  FreeForHost(s.savedOutputs);
  FreeForHost(s.rowIndex);
  FreeForHost(s.colIndex);
  FreeForHost(s.inputIsSolver);
  s.savedOutputs = s.packedInputs = nullptr;
  s.rowIndex = s.colIndex = nullptr;
  s.inputIsSolver = nullptr;
}

void KZ_ProcedureEngine::CopyFrom(const KZ_ProcedureEngine& other) {
  ReleaseWorkArrays();
  state_ = other.state_;
  state_.savedOutputs = state_.packedInputs = nullptr;
  state_.rowIndex = state_.colIndex = nullptr;
  state_.jacobianStale = true;
  // The copy keeps which inputs are solver variables, or none of its variables.
  state_.inputIsSolver = other.state_.inputIsSolver ? Obtain<bool>(state_.inputRoom) : nullptr;
  if (state_.inputIsSolver)
    std::copy_n(other.state_.inputIsSolver, state_.inputRoom, state_.inputIsSolver);
  else
    state_.inputRoom = state_.variableRoom = 0;
  const int arguments = shape_.inputs + shape_.outputs;
  std::copy_n(other.dimSizes_, shape_.dimSizes + 1, dimSizes_);
  std::copy_n(other.offsets_, arguments, offsets_);
  std::copy_n(other.byReference_, arguments, byReference_);
  std::copy_n(other.constants_, shape_.inputs + 1, constants_);
  if (!shape_.fortran && call_.m_buffer) InitializeCStrings();
}
