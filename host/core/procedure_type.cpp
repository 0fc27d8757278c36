// The procedure base classes: storage, packing, options and call bookkeeping.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "kz_diagnostic.h"
#include "kz_memory.h"
#include "kz_procedure.h"
#include "kz_varparam.h"

namespace {
// One pointer for the whole process, shared by all procedures. Setting it takes no ownership here.
KZ_IncrementalUpdate* updateController = nullptr;

// The declaration whose recording walk runs: from the end of its sizing walk
// until another declaration is made or it goes.
KZ_ProcedureType* recording = nullptr;

// `count` zeroed elements from the host allocator (at least one), or null.
template <class T>
T* Obtain(long count) {
  // A count of zero still gets one element, so that null means only that memory ran out.
  std::size_t bytes = sizeof(T) * static_cast<std::size_t>(std::max(count, 1L));
  void* block = MyAllocate(bytes);
  if (block) std::memset(block, 0, bytes);
  return static_cast<T*>(block);
}

// Null for a null source and also when memory runs out. The copy is as long as `count` says, so
// the caller must pass the size the source was made with.
template <class T>
T* Duplicate(const T* source, long count) {
  if (!source) return nullptr;
  T* copy = Obtain<T>(count);
  if (copy && count > 0) std::memcpy(copy, source, sizeof(T) * count);
  return copy;
}

// The product of the sizes, a negative one counting as 0: {2, 3} gives 6 and {3, -1} gives 0. No
// dimensions give 1, a single element.
long Elements(int dimensions, const int32_t* sizes) {
  long n = 1;
  for (int d = 0; d < dimensions; ++d) n *= std::max(sizes[d], 0);
  return n;
}

// Rounds up to whole 8-byte words: 8 bytes take 1 word, 9 take 2.
std::size_t Words(std::size_t bytes) { return (bytes + 7) / 8; }
}  // namespace

// ------------------------------------------------------------ constants

void ConstProcValue::Set(int value) {
  kind_ = kInteger;
  integer_ = value;
  Record(YWValue(value));
}

void ConstProcValue::Set(double value) {
  kind_ = kReal;
  real_ = value;
  Record(YWValue(value));
}

void ConstProcValue::Set(const char* text) {
  kind_ = kText;
  int n = 0;
  // At most kTextWidth characters are taken, and the terminator may then land at index kTextWidth,
  // so text_ needs one element more than the width. A null text becomes an empty one.
  for (; text && n < kTextWidth && text[n]; ++n) text_[n] = text[n];
  text_[n] = '\0';
  // The stored copy is recorded, not the argument, so a text that was cut is recorded as cut.
  Record(YWValue(text_));
}

// Each Set ends here. The constant is noted with the input variable count of that moment, which
// tells where among the variables it was set. Outside a recording walk nothing is kept.
void ConstProcValue::Record(const YWValue& value) {
  if (recording) recording->recordedConstants_.push_back({recording->m_inputVarCount, value});
}

// A real is cut towards zero, and a text yields its leading number: "12ab" gives 12, a text
// without one gives 0.
int ConstProcValue::Integer() const {
  switch (kind_) {
    case kInteger:
      return integer_;
    case kReal:
      return static_cast<int>(real_);
    case kText:
      return std::atoi(text_);
    default:
      return 0;
  }
}

double ConstProcValue::Real() const {
  switch (kind_) {
    case kInteger:
      return integer_;
    case kReal:
      return real_;
    case kText:
      return std::strtod(text_, nullptr);
    default:
      return 0.0;
  }
}

// Numbers are not turned into text: they give an empty one. The pointer leads into this object, so
// the next Set of a text changes what it shows.
const char* ConstProcValue::String() const { return kind_ == kText ? text_ : ""; }

// ------------------------------------------------------------ the base

KZ_ProcedureType::KZ_ProcedureType() {
  AddRef();
  // Ends the walk of the declaration before, so constants set from now on are not added to that
  // one.
  recording = nullptr;
}

// The base is built afresh instead of copied, and the copy takes a reference of its own. Unlike a
// new declaration, a copy does not end a running recording.
KZ_ProcedureType::KZ_ProcedureType(const KZ_ProcedureType& other) : KZ_PtrVectorObject() {
  CopyStorage(other);
  AddRef();
}

KZ_ProcedureType& KZ_ProcedureType::operator=(const KZ_ProcedureType& other) {
  // Assigning an object to itself would free the very arrays that are to be copied.
  if (this != &other) {
    ReleaseStorage();
    CopyStorage(other);
  }
  return *this;
}

KZ_ProcedureType::~KZ_ProcedureType() {
  ReleaseStorage();
  // Record writes through this pointer, so it must not outlast the object.
  if (recording == this) recording = nullptr;
}

void KZ_ProcedureType::ReleaseStorage() {
  MyFree(m_buffer);
  MyFree(m_derivativeMatrix);
  MyFree(m_derivatives);
  MyFree(m_variables);
  m_buffer = m_derivativeMatrix = m_derivatives = nullptr;
  // The cursor points into m_variables and has to go with it.
  m_variables = m_packCursor = nullptr;
}

void KZ_ProcedureType::CopyStorage(const KZ_ProcedureType& other) {
  m_hostRealArray = other.m_hostRealArray;
  m_hostIntValue = other.m_hostIntValue;
  m_derivativeCount = other.m_derivativeCount;
  m_dllFunction = other.m_dllFunction;
  m_hostIntArg = other.m_hostIntArg;
  m_solverInputCount = other.m_solverInputCount;
  m_inputVarCount = other.m_inputVarCount;
  m_outputCount = other.m_outputCount;
  m_inputElementCount = other.m_inputElementCount;
  m_outputElementCount = other.m_outputElementCount;
  m_hostFlag = other.m_hostFlag;
  m_inputsChanged = other.m_inputsChanged;
  lastCall_ = other.lastCall_;
  counting_ = other.counting_;
  mode_ = other.mode_;
  outputWord_ = other.outputWord_;
  bufferWords_ = other.bufferWords_;
  inputVarCapacity_ = other.inputVarCapacity_;
  variableCapacity_ = other.variableCapacity_;
  // The counts copied above size these arrays, so they must be set first. Only the table of
  // variables is duplicated: both copies point to the same KZ_VarParam objects.
  m_buffer = Duplicate(other.m_buffer, bufferWords_);
  m_derivatives = Duplicate(other.m_derivatives, m_derivativeCount);
  m_derivativeMatrix = Duplicate(other.m_derivativeMatrix, long(m_inputElementCount) * m_outputElementCount);
  m_variables = Duplicate(other.m_variables, variableCapacity_);
  recordedConstants_ = other.recordedConstants_;
  // The cursor is moved to the same position in the new table: 3 entries into the other's, 3
  // entries into this one's.
  m_packCursor = m_variables && other.m_packCursor ? m_variables + (other.m_packCursor - other.m_variables) : nullptr;
}

KZ_VarParam* KZ_ProcedureType::OutputVar(int element) const {
  // Outputs follow the inputs in the table: with 4 input variables, output element 1 is entry 5.
  // The capacity test keeps the read inside the table even when a count has changed since it was
  // made.
  long at = long(m_inputVarCount) + element;
  if (!m_variables || element < 0 || element >= m_outputCount || at >= variableCapacity_) return nullptr;
  return m_variables[at];
}

void KZ_ProcedureType::SetMode(bool counting, int mode) {
  counting_ = counting;
  mode_ = mode;
  m_hostIntValue = mode;
}

// Turns the counts of the sizing walk into storage and starts the recording walk. The earlier
// buffer and table are freed first, so it may run again for the same object.
void KZ_ProcedureType::FinalizeConstruction(int outputWord, int bufferWords) {
  MyFree(m_buffer);
  MyFree(m_variables);
  outputWord_ = std::max(outputWord, 0);
  bufferWords_ = std::max(bufferWords, 0);
  m_outputCount = m_outputElementCount;
  m_buffer = Obtain<double>(bufferWords_);
  m_variables = Obtain<KZ_VarParam*>(long(m_inputVarCount) + m_outputElementCount);
  if (!m_buffer || !m_variables) {
    host::OutOfMemory("procedure %s: no memory for its argument buffer", ProcedureName());
    // Both arrays or neither: if one is missing the other goes too, and with capacities of 0
    // OutputVar and NextVariables hand out nothing.
    MyFree(m_buffer);
    MyFree(m_variables);
    m_buffer = nullptr;
    m_variables = nullptr;
    inputVarCapacity_ = variableCapacity_ = 0;
  } else {
    inputVarCapacity_ = m_inputVarCount;
    variableCapacity_ = m_inputVarCount + m_outputElementCount;
  }
  // Back to the first entry, since the walk that follows goes through the table from its start.
  m_packCursor = m_variables;
  recordedConstants_.clear();
  recording = this;
}

// Bytes that one element of a type code takes. A code without a case takes 8, like code 4.
int KZ_ProcedureType::TypeSize(int code) {
  switch (code) {
    case 2:
    case 3:
      return 4;
    case 4:
      return 8;
    case 5:
      return ConstProcValue::kTextWidth;
    default:
      return 8;
  }
}

// Without `negate` it makes the derivative array afresh and zeroed. With it, the negated
// derivatives are written to m_derivativeMatrix, which is made on first use and leaves
// m_derivatives unchanged.
void KZ_ProcedureType::HandleDerivatives(bool negate) {
  long entries = long(m_inputElementCount) * m_outputElementCount;
  if (!negate) {
    MyFree(m_derivatives);
    m_derivatives = nullptr;
    // At the end of the sizing walk, before the argument buffer is fixed, no
    // routine can be called yet: the array is only counted, and made when a
    // call first asks for it (one over 10,000 components takes gigabytes).
    if (!m_buffer) {
      m_derivativeCount = static_cast<int32_t>(entries);
      return;
    }
    m_derivatives = Obtain<double>(entries);
    m_derivativeCount = m_derivatives ? static_cast<int32_t>(entries) : 0;
    if (!m_derivatives) host::OutOfMemory("procedure %s: no memory for its derivatives", ProcedureName());
    return;
  }
  if (!m_derivatives) return;
  if (!m_derivativeMatrix) m_derivativeMatrix = Obtain<double>(entries);
  if (!m_derivativeMatrix) return;
  // Limited by the length m_derivatives was made with, should the element counts give more.
  long n = std::min<long>(entries, m_derivativeCount);
  for (long k = 0; k < n; ++k) m_derivativeMatrix[k] = -m_derivatives[k];
}

int KZ_ProcedureType::CheckIFailAndOutputs(int failure, CallType type, bool flag) {
  int result = 0;
  if (failure != 0) {
    result = kRoutineFailed;
  } else if (m_buffer) {
    // A value is not finite when its exponent bits are all set, so that
    // adding 1 to them carries into the sign bit: one pass without a branch.
    constexpr uint64_t kExponent = 0x7FF0000000000000u, kExponentOne = uint64_t(1) << 52;
    // Cut at the end of the buffer: 4 outputs from word 10 in a buffer of 12 words check words 10
    // and 11 only.
    const int last = std::min(outputWord_ + m_outputCount, bufferWords_);
    uint64_t carried = 0;
    for (int w = outputWord_; w < last; ++w) {
      uint64_t bits;
      std::memcpy(&bits, m_buffer + w, sizeof bits);
      // The mask drops the sign, so a negative number cannot set the top bit itself. For 1.0 the
      // exponent 0x3FF becomes 0x400 and bit 63 stays clear; for an infinity or a NaN 0x7FF
      // becomes 0x800 and sets it.
      carried |= (bits & kExponent) + kExponentOne;
    }
    if (carried >> 63) result = kOutputsNotFinite;
  }
  // A failed call leaves CallNone, so that its type is not remembered as the last one made.
  lastCall_ = result < 0 ? CallNone : type;
  return result;
}

KZ_IncrementalUpdate* KZ_ProcedureType::UpdateController() { return updateController; }
void KZ_ProcedureType::SetUpdateController(KZ_IncrementalUpdate* controller) { updateController = controller; }

// Hands out the next `count` variables and moves the cursor past them, cutting `count` to what is
// left: with 5 entries and the cursor at 3, a request for 4 gets 2. Without a table `count`
// becomes 0, so a loop over it never touches the null pointer.
KZ_VarParam* const* KZ_ProcedureType::NextVariables(long& count) {
  KZ_VarParam** const first = m_packCursor;
  const long left = first && m_variables ? m_variables + variableCapacity_ - first : 0;
  count = std::clamp(count, 0L, std::max(left, 0L));
  m_packCursor = first ? first + count : first;
  return first;
}

// `changed` is only ever set, so the caller has to start it at false.
void KZ_ProcedureType::PackWords(void* at, const void* value, std::size_t bytes, bool& changed) {
  if (std::memcmp(at, value, bytes) == 0) return;
  std::memcpy(at, value, bytes);
  changed = m_inputsChanged = true;
}

bool KZ_ProcedureType::PackIntegerArray(void* at, int dimensions, const int32_t* sizes) {
  long n = Elements(dimensions, sizes);
  // The integer, real and string packers move the same cursor, so arrays must be packed in the
  // order their variables stand in the table.
  KZ_VarParam* const* variables = NextVariables(n);
  auto* slots = static_cast<int32_t*>(at);
  bool changed = false;
  for (long e = 0; e < n; ++e) {
    // A missing variable leaves its slot as it was but still takes up its place, so later elements
    // do not shift.
    if (!variables[e]) continue;
    const int32_t value = variables[e]->Integer();
    if (slots[e] != value) {
      slots[e] = value;
      changed = true;
    }
  }
  if (changed) m_inputsChanged = true;
  return changed;
}

bool KZ_ProcedureType::PackRealArray(void* at, int dimensions, const int32_t* sizes) {
  long n = Elements(dimensions, sizes);
  KZ_VarParam* const* variables = NextVariables(n);
  auto* words = static_cast<double*>(at);
  bool changed = false;
  for (long e = 0; e < n; ++e) {
    if (!variables[e]) continue;
    const double value = variables[e]->Real();
    // Plain comparison: a NaN always counts as a change, +0 and -0 as equal.
    if (!(words[e] == value)) {
      words[e] = value;
      changed = true;
    }
  }
  if (changed) m_inputsChanged = true;
  return changed;
}

// ------------------------------------------------------------ conventions

bool KZ_ProcedureType_F::PackStr(void* field, const char* text) {
  // Blanks fill the field to its full width and no terminator is written. A longer text is cut.
  char padded[ConstProcValue::kTextWidth];
  std::memset(padded, ' ', sizeof padded);
  for (int i = 0; text && i < ConstProcValue::kTextWidth && text[i]; ++i) padded[i] = text[i];
  bool changed = false;
  PackWords(field, padded, sizeof padded, changed);
  return changed;
}

bool KZ_ProcedureType_F::PackStringArray(void* at, int dimensions, const int32_t* sizes) {
  long n = Elements(dimensions, sizes);
  KZ_VarParam* const* variables = NextVariables(n);
  auto* fields = static_cast<char*>(at);
  bool changed = false;
  for (long e = 0; e < n; ++e)
    if (variables[e]) changed |= PackStr(fields + ConstProcValue::kTextWidth * e, variables[e]->String());
  return changed;
}

bool KZ_ProcedureType_C::PackStr(void* field, const char* text) {
  // Zeroed throughout, so the last character stays a terminator and leftover bytes cannot look
  // like a change of text.
  char terminated[ConstProcValue::kTextWidth] = {};
  for (int i = 0; text && i < ConstProcValue::kTextWidth - 1 && text[i]; ++i) terminated[i] = text[i];
  bool changed = false;
  PackWords(field, terminated, sizeof terminated, changed);
  return changed;
}

bool KZ_ProcedureType_C::PackStringArray(void* at, int dimensions, const int32_t* sizes) {
  const long elements = Elements(dimensions, sizes);
  // NextVariables may lower n, while the start of the texts below depends on the declared number
  // of elements. Hence the two variables.
  long n = elements;
  KZ_VarParam* const* variables = NextVariables(n);
  // The pointer slots come first, rounded up to whole words, and the texts follow. Were a slot 4
  // bytes wide, 3 elements would take 12 bytes and the texts would start at byte 16.
  auto* fields = static_cast<char*>(at) + 8 * Words(kPointerSlotBytes * elements);
  bool changed = false;
  for (long e = 0; e < n; ++e)
    if (variables[e]) changed |= PackStr(fields + ConstProcValue::kTextWidth * e, variables[e]->String());
  return changed;
}

void KZ_ProcedureType_C::FinalizeConstruction(int outputWord, int bufferWords) {
  KZ_ProcedureType::FinalizeConstruction(outputWord, bufferWords);
  // The base leaves no buffer when memory ran out, and then there is nothing to initialize.
  if (m_buffer) InitializeCStrings();
}
