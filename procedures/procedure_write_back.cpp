// Writing inputs back after a routine call: the marked inputs whose
// variables are solver variables take what the routine left in their words.
//
// After packing, a word holds its variable's value exactly, except a NaN
// (never equal to itself) and a text that its field cannot hold whole (too
// long, or ending in blanks). So where the routine left the words as packed
// and no such value is among the marked inputs, nothing differs and the walk
// is passed over; otherwise only the elements whose words moved, and those
// values, are compared with their variables.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "kz_varparam.h"
#include "procedures/procedure_engine.h"

namespace {
constexpr int kTextArgument = 5;
constexpr int kWidth = ConstProcValue::kTextWidth;

void Changed(KZ_VarParam& v) {
  if (KZ_IncrementalUpdate* controller = KZ_ProcedureType::UpdateController()) controller->VariableChanged(&v, false);
}

// A 40-character field up to its first NUL, without trailing blanks.
void CopyField(char* text, const char* field) {
  int n = 0;
  while (n < kWidth && field[n]) {
    text[n] = field[n];
    ++n;
  }
  while (n > 0 && text[n - 1] == ' ') --n;
  text[n] = '\0';
}

// Whether the `bytes` bytes at `word` are still those at `packed`.
bool AsPacked(const char* word, const char* packed, std::size_t bytes) { return std::memcmp(word, packed, bytes) == 0; }
bool IsNaN(double x) { return !(x == x); }

// Whether the `n` words at `words` hold finite numbers; the words between the
// numbers of a range (a constant, an integer) may count as not finite, which
// costs a walk that finds nothing. A value is not finite when its exponent
// bits are all set, so that adding 1 to them carries into the sign bit.
bool AllFinite(const double* words, long n) {
  constexpr uint64_t kExponent = 0x7FF0000000000000u, kExponentOne = uint64_t(1) << 52;
  uint64_t carried = 0;
  for (long w = 0; w < n; ++w) {
    uint64_t bits;
    std::memcpy(&bits, words + w, sizeof bits);
    carried |= (bits & kExponent) + kExponentOne;
  }
  return !(carried >> 63);
}
}  // namespace

void KZ_ProcedureEngine::UnpackInputVars() { WriteBack(nullptr); }

template <class Each>
void KZ_ProcedureEngine::ForEachMarkedInput(Each each) const {
  int dim = 0;
  long variable = 0;
  for (int a = 0; a < shape_.inputs; ++a) {
    long n = 1;
    for (int d = 0; d < Dimensions(a); ++d) n *= dimSizes_[dim++];
    if (!byReference_[a]) continue;
    if (shape_.isVariableInput(a)) each(a, n, variable);
    variable += n;
  }
}

bool KZ_ProcedureEngine::LossyInputs() {
  KZ_ProcedureState& s = state_;
  if (!s.lossyKnown) {
    const long inputs = s.inputRoom;
    s.realWordsFirst = InputWords();
    ForEachMarkedInput([&](int a, long n, long first) {
      if (Type(a) == 4 && n > 0) {
        s.realWordsFirst = std::min(s.realWordsFirst, GetOffset(a));
        s.realWordsEnd = std::max<int32_t>(s.realWordsEnd, GetOffset(a) + n);
      }
      if (Type(a) == kTextArgument)
        for (long e = first; e < first + n && e < inputs; ++e) s.textsWrittenBack |= SolverInput(e);
    });
    s.lossyKnown = true;
  }
  return s.textsWrittenBack ||
         !AllFinite(call_.m_buffer + s.realWordsFirst, std::max(s.realWordsEnd - s.realWordsFirst, 0));
}

bool KZ_ProcedureEngine::WriteBack(const double* packed) {
  KZ_ProcedureType& c = call_;
  const long inputs = state_.inputRoom;
  KZ_Value value(0.0, kValueTag);
  bool wrote = false;
  auto set = [&](KZ_VarParam& v, double x) {
    SetInput(v, x, value);
    Changed(v);
    wrote = true;
  };
  ForEachMarkedInput([&](int a, long n, long first) {
    const std::size_t offset = sizeof(double) * GetOffset(a);
    const char* at = reinterpret_cast<const char*>(c.m_buffer) + offset;
    const char* was = packed ? reinterpret_cast<const char*>(packed) + offset : nullptr;
    const long count = std::min(n, std::max(inputs - first, 0L));
    KZ_VarParam* const* variables = c.m_variables + first;
    switch (Type(a)) {
      case 4:
        for (long e = 0; e < count; ++e) {
          double held;
          std::memcpy(&held, at + 8 * e, sizeof held);
          if (!SolverInput(first + e) || (was && AsPacked(at + 8 * e, was + 8 * e, 8) && !IsNaN(held))) continue;
          if (!(variables[e]->Real() == held)) set(*variables[e], held);
        }
        break;
      case 2:
      case 3:
        for (long e = 0; e < count; ++e) {
          if (!SolverInput(first + e) || (was && AsPacked(at + 4 * e, was + 4 * e, 4))) continue;
          int32_t held;
          std::memcpy(&held, at + 4 * e, sizeof held);
          if (variables[e]->Integer() != held) set(*variables[e], double(held));
        }
        break;
      case kTextArgument: {
        if (!shape_.fortran && Dimensions(a) > 0) at += 8 * ((kPointerSlotBytes * n + 7) / 8);
        for (long e = 0; e < count; ++e) {
          if (!SolverInput(first + e)) continue;
          char text[kWidth + 1];
          CopyField(text, at + kWidth * e);
          if (!text[0] || std::strcmp(variables[e]->String(), text) == 0) continue;
          variables[e]->SetCurrentValue(text);
          Changed(*variables[e]);
          wrote = true;
        }
        break;
      }
      default:
        break;
    }
  });
  state_.dimCount = 0;
  state_.argIndex = 0;
  return wrote;
}
