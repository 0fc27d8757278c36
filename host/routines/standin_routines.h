// Stand-in routine libraries, built for the tests: what their routines
// compute, and the services a test reaches in a loaded library by symbol.
//
// Every numeric routine reads its inputs from the argument buffer by its own
// fixed argument shape. The generic routine computes, over the input elements
// x_j in argument order (a text element counts as 0):
//   f_k = a_k + sum_j w_kj x_j + q sum_j w_kj x_j^2
// with the derivatives d f_k / d x_j = w_kj (1 + 2 q x_j).
#pragma once
#include <cstdint>

namespace standin {
inline double A(int k) { return 1.0 + k; }
inline double W(int k, int j) { return 0.5 / (1.0 + k + j); }
constexpr double kQ = 0.25;
constexpr double kPowerFloor = 1e-35;
constexpr int kMaxWords = 64;
constexpr int kMaxEntries = 32;
constexpr int kMaxTexts = 8;
}  // namespace standin

// What one call of a routine received.
struct StandInCall {
  char symbol[48];
  int32_t form;  // 14 or 16 arguments
  int32_t callType;
  int32_t inputElements, outputElements;
  int32_t bufferWords;                // words copied below: up to the last output word
  double buffer[standin::kMaxWords];  // the buffer on entry
  int32_t offsetCount;                // input offsets, then output offsets, as received
  int32_t offsets[standin::kMaxEntries];
  int32_t dimCount;  // input sizes, then output sizes
  int32_t dims[standin::kMaxEntries];
  int32_t inputDimCount;
  int32_t hostIntArg, hostIntValue;
  int32_t derivativeCount;  // 16-argument form
  bool indexGiven;          // row and column arrays were given (16-argument form)
  int32_t rows[standin::kMaxEntries], cols[standin::kMaxEntries];
  bool derivativesGiven;
  double derivativesOnEntry[standin::kMaxEntries];
  int32_t textCount;
  char texts[standin::kMaxTexts][41];  // text elements as read, trailing blanks removed
  int32_t inputCount;
  double inputs[standin::kMaxEntries];  // the input elements x_j
};

// Services of every stand-in library (C linkage, found by symbol).
extern "C" {
int32_t standin_CallCount();
const StandInCall* standin_Call(int32_t index);
void standin_ClearLog();
// The next `count` calls fail: how 1 leaves the failure flag set, how 2
// returns a NaN first output with the flag cleared.
void standin_FailCalls(int32_t count, int32_t how);
// The value the solution-mode routine returns.
void standin_SetSolutionMode(double value);
// Adds `shift` to every output a routine returns from now on (0 stops it).
void standin_ShiftOutputs(double shift);
// Routines write into their inputs (reals and integers + 1, texts
// "WRITTEN") while this is on.
void standin_WriteInputs(bool on);
// Routines write so into input element `element` alone (counted over all
// input elements, as x_j), or into none with -1.
void standin_WriteInput(int32_t element);
// Bit v set: the library serves interface version v.
void standin_ServeVersions(int32_t mask);
// Asked by the host: which interface versions the library serves.
int32_t vlnexp_RoutineInterfaces();
}
