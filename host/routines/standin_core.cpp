#include "standin_core.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

namespace standin {
namespace {
// Built on first use, so it does not depend on the order in which other files' statics are
// initialised.
std::vector<StandInCall>& Log() {
  static std::vector<StandInCall> log;
  return log;
}
int failuresPending = 0;
int failureKind = 0;
double solutionMode = 1.0;
double outputShift = 0.0;
bool writeInputs = false;
// Zero-based index into the flattened inputs; -1 matches no element.
int32_t writtenInput = -1;
// Bits 1, 2 and 4 are set: 2 + 4 + 16 = 22.
int32_t servedVersions = (1 << 1) | (1 << 2) | (1 << 4);

constexpr int kTextWidth = 40;

// Where one input element lies, for writing into it.
struct Slot {
  char* at;
  int type;
  bool pointerText;  // a C text field reached through its pointer slot
};

std::string ReadText(const char* field, bool terminated) {
  // A terminated field ends at its first null, while a blank-padded one is read to the full width
  // and then trimmed, so "WATER" with 35 blanks becomes "WATER".
  int n = 0;
  while (n < kTextWidth && (!terminated || field[n])) ++n;
  std::string text(field, n);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text;
}

void WriteText(char* field, bool terminated) {
  const char written[] = "WRITTEN";
  // The whole width is overwritten, so the field must really have 40 bytes. The 7 letters are
  // copied without the literal's null; the fill supplies the ending.
  std::memset(field, terminated ? 0 : ' ', kTextWidth);
  std::memcpy(field, written, sizeof written - 1);
}

// The generic function's derivative, or the routine's own.
double Derivative(Meaning meaning, const std::vector<double>& x, int k, int j) {
  switch (meaning) {
    case Meaning::kGeneric:
      return W(k, j) * (1.0 + 2.0 * kQ * x[j]);
    case Meaning::kCopy:
      return k == j ? 1.0 : 0.0;
    case Meaning::kPower: {
      // Needs three inputs: base, exponent and floor, where a floor not above zero means the
      // default. Once the base is clamped, its slope moves to the floor. Inputs 1, 2, 3 give the
      // value 9 and slopes 0, 9 ln 3 and 6.
      const double floor = x[2] > 0 ? x[2] : kPowerFloor, b = std::max(x[0], floor);
      if (j == 0) return x[0] > floor ? x[1] * std::pow(b, x[1] - 1) : 0.0;
      if (j == 1) return std::pow(b, x[1]) * std::log(b);
      return x[0] > floor || !(x[2] > 0) ? 0.0 : x[1] * std::pow(b, x[1] - 1);
    }
    default:
      return 0.0;
  }
}

double Output(Meaning meaning, const std::vector<double>& x, int k) {
  switch (meaning) {
    case Meaning::kGeneric: {
      double f = A(k);
      // The linear and square terms here must match Derivative, whose generic case is this sum
      // differentiated by one input.
      for (size_t j = 0; j < x.size(); ++j) f += W(k, j) * x[j] + kQ * W(k, j) * x[j] * x[j];
      return f;
    }
    case Meaning::kCopy:
      return k < static_cast<int>(x.size()) ? x[k] : 0.0;
    case Meaning::kPower:
      return std::pow(std::max(x[0], x[2] > 0 ? x[2] : kPowerFloor), x[1]);
    case Meaning::kSolutionMode:
      return solutionMode;
  }
  return 0.0;
}

void Compute(const Shape& shape, Arguments& a) {
  // Offsets count 8-byte words, from 0 in the C convention and otherwise from 1, so offset 3 is
  // then byte 16.
  const int base = shape.cConvention ? 0 : 1;
  char* bytes = reinterpret_cast<char*>(a.buffer);
  StandInCall call{};
  std::strncpy(call.symbol, shape.symbol, sizeof call.symbol - 1);
  call.form = a.form;
  call.callType = a.callType;
  call.hostIntArg = *a.hostIntArg;
  call.hostIntValue = *a.hostIntValue;
  call.derivativeCount = a.derivativeCount;

  // Inputs, by the routine's shape.
  std::vector<double> x;
  std::vector<Slot> slots;
  // One cursor runs through the extents of all inputs. A vector of 3 and a 2 by 4 matrix use 3, 2,
  // 4 and give 3 and 8 elements. It advances even when the log has no room left.
  int dim = 0;
  for (size_t i = 0; i < shape.inputs.size(); ++i) {
    const Argument arg = shape.inputs[i];
    long n = 1;
    for (int d = 0; d < arg.dims; ++d) {
      if (call.dimCount < kMaxEntries) call.dims[call.dimCount++] = a.inputDims[dim];
      n *= a.inputDims[dim++];
    }
    char* at = bytes + 8L * (a.inputOffsets[i] - base);
    for (long e = 0; e < n; ++e) {
      if (arg.type == 2 || arg.type == 3) {
        int32_t v;
        std::memcpy(&v, at + 4 * e, 4);
        x.push_back(v);
        slots.push_back({at + 4 * e, arg.type, false});
      } else if (arg.type == 4) {
        double v;
        std::memcpy(&v, at + 8 * e, 8);
        x.push_back(v);
        slots.push_back({at + 8 * e, 4, false});
      } else {
        // In the C convention a text array is a row of pointers, while a single text lies in the
        // buffer itself.
        const bool throughPointer = shape.cConvention && arg.dims > 0;
        char* field = at + kTextWidth * e;
        if (throughPointer) std::memcpy(&field, at + sizeof(char*) * e, sizeof field);
        if (call.textCount < kMaxTexts)
          std::strncpy(call.texts[call.textCount++], ReadText(field, shape.cConvention).c_str(), kTextWidth);
        x.push_back(0.0);
        slots.push_back({field, 5, throughPointer});
      }
    }
  }
  call.inputDimCount = call.dimCount;
  std::vector<long> outputWords;
  int outputDim = 0;
  for (size_t o = 0; o < shape.outputDims.size(); ++o) {
    long n = 1;
    for (int d = 0; d < shape.outputDims[o]; ++d) {
      if (call.dimCount < kMaxEntries) call.dims[call.dimCount++] = a.outputDims[outputDim];
      n *= a.outputDims[outputDim++];
    }
    for (long e = 0; e < n; ++e) outputWords.push_back(a.outputOffsets[o] - base + e);
  }
  const size_t arguments = shape.inputs.size() + shape.outputDims.size();
  for (size_t i = 0; i < arguments && call.offsetCount < kMaxEntries; ++i)
    call.offsets[call.offsetCount++] =
        i < shape.inputs.size() ? a.inputOffsets[i] : a.outputOffsets[i - shape.inputs.size()];
  call.inputElements = static_cast<int32_t>(x.size());
  call.outputElements = static_cast<int32_t>(outputWords.size());
  for (size_t j = 0; j < x.size() && j < kMaxEntries; ++j) call.inputs[call.inputCount++] = x[j];
  // The logged copy runs from the buffer's start to the last output's final word, within
  // kMaxWords.
  long words = outputWords.empty() ? 0 : outputWords.back() + 1;
  call.bufferWords = static_cast<int32_t>(std::min<long>(words, kMaxWords));
  std::memcpy(call.buffer, a.buffer, sizeof(double) * call.bufferWords);

  // Form 14 has a full matrix, so 5 inputs and 3 outputs make 15 entries; other forms state their
  // own count.
  const long derivativeEntries = a.form == 14 ? long(x.size()) * outputWords.size() : a.derivativeCount;
  if (a.derivatives) {
    call.derivativesGiven = true;
    for (long k = 0; k < derivativeEntries && k < kMaxEntries; ++k) call.derivativesOnEntry[k] = a.derivatives[k];
  }
  if (a.rows && a.cols) {
    call.indexGiven = true;
    for (long k = 0; k < a.derivativeCount && k < kMaxEntries; ++k) {
      call.rows[k] = a.rows[k];
      call.cols[k] = a.cols[k];
    }
  }
  // Logging comes before any write, so the entry shows the buffer and derivatives as the caller
  // left them.
  Log().push_back(call);

  if (failuresPending > 0) {
    --failuresPending;
    if (failureKind == 1) return;  // the failure flag stays as it came
    // Other kinds return NaN outputs with the same flag as a successful call, so the caller must
    // notice the values themselves.
    for (long w : outputWords) a.buffer[w] = std::numeric_limits<double>::quiet_NaN();
    *a.failure = 0;
    return;
  }
  // The outputs below use the values already copied to x, so altering the caller's inputs here
  // does not change the results.
  for (size_t k = 0; k < slots.size(); ++k) {
    if (!writeInputs && static_cast<int32_t>(k) != writtenInput) continue;
    const Slot& slot = slots[k];
    if (slot.type == 4) {
      double v;
      std::memcpy(&v, slot.at, 8);
      v += 1.0;
      std::memcpy(slot.at, &v, 8);
    } else if (slot.type == 5) {
      WriteText(slot.at, shape.cConvention);
    } else {
      int32_t v;
      std::memcpy(&v, slot.at, 4);
      ++v;
      std::memcpy(slot.at, &v, 4);
    }
  }
  // The shift is a constant added to each output, so the derivatives need no change.
  for (size_t k = 0; k < outputWords.size(); ++k) a.buffer[outputWords[k]] = Output(shape.meaning, x, k) + outputShift;
  if (a.callType == 4 && a.derivatives) {
    const int in = static_cast<int>(x.size()), out = static_cast<int>(outputWords.size());
    if (a.form == 14) {
      // Rows are outputs: with 5 inputs, output 1 by input 2 lands at entry 7.
      for (int k = 0; k < out; ++k)
        for (int j = 0; j < in; ++j) a.derivatives[k * in + j] = Derivative(shape.meaning, x, k, j);
    } else if (a.rows && a.cols) {
      for (long k = 0; k < a.derivativeCount; ++k) {
        // Row and column numbers count from 1. Pairs outside the outputs or inputs are skipped and
        // their entries stay as they came.
        const int r = a.rows[k] - 1, c = a.cols[k] - 1;
        if (r >= 0 && r < out && c >= 0 && c < in) a.derivatives[k] = Derivative(shape.meaning, x, r, c);
      }
    }
  }
  *a.failure = 0;
}
}  // namespace

// A routine of another language passes no exception on: one that runs out of
// memory fails its call, the failure flag left as it came.
void Run(const Shape& shape, Arguments& a) noexcept {
  // Only running out of memory is absorbed; any other exception would meet noexcept and end the
  // program.
  try {
    Compute(shape, a);
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace standin

extern "C" {
int32_t standin_CallCount() { return static_cast<int32_t>(standin::Log().size()); }
// The pointer is good only until the next logged call or a clear, as a growing vector may move its
// entries. An index out of range gives null.
const StandInCall* standin_Call(int32_t index) {
  if (index < 0 || index >= standin_CallCount()) return nullptr;
  return &standin::Log()[index];
}
void standin_ClearLog() { standin::Log().clear(); }
// The count replaces any failures still pending and drops by one per call. Kind 1 leaves outputs
// and flag untouched.
void standin_FailCalls(int32_t count, int32_t how) {
  standin::failuresPending = count;
  standin::failureKind = how;
}
void standin_SetSolutionMode(double value) { standin::solutionMode = value; }
void standin_ShiftOutputs(double shift) { standin::outputShift = shift; }
void standin_WriteInputs(bool on) { standin::writeInputs = on; }
void standin_WriteInput(int32_t element) { standin::writtenInput = element; }
void standin_ServeVersions(int32_t mask) { standin::servedVersions = mask; }
int32_t vlnexp_RoutineInterfaces() { return standin::servedVersions; }
}
