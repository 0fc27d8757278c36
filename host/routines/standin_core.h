// The machinery shared by the stand-in routine libraries: argument shapes,
// reading the buffer, the call log and the failure triggers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "standin_routines.h"

namespace standin {

enum class Meaning { kGeneric, kCopy, kPower, kSolutionMode };

struct Argument {
  int type;  // 2, 3 integer; 4 real; 5 text
  int dims;  // number of dimension sizes
};

// A routine's fixed argument list.
struct Shape {
  const char* symbol;
  Meaning meaning;
  bool cConvention;
  std::vector<Argument> inputs;
  std::vector<int> outputDims;  // every output is real
};

// The routine's arguments, common to both call forms.
struct Arguments {
  double* buffer;
  int32_t* inputDims;
  int32_t* outputDims;
  int32_t* inputOffsets;
  int32_t* outputOffsets;
  int32_t* failure;
  int32_t* hostIntArg;
  int32_t* hostIntValue;
  double* derivatives;
  int32_t callType;
  int form;
  int32_t derivativeCount;  // 16-argument form
  int32_t* rows;
  int32_t* cols;
};

void Run(const Shape& shape, Arguments& arguments) noexcept;

}  // namespace standin

// Defines the routine SYMBOL, with the argument shape SHAPE, in the 14-argument form.
#define STANDIN_ROUTINE14(SYMBOL, SHAPE)                                                                             \
  extern "C" void SYMBOL(double* in, int32_t* inDims, double*, int32_t* outDims, int32_t* inOffsets,                 \
                         int32_t* outOffsets, int32_t* failure, int32_t* hostIntArg, double*, int32_t* hostIntValue, \
                         double* derivatives, int32_t*, int32_t*, int32_t* callType) {                               \
    standin::Arguments a{in,           inDims,      outDims,   inOffsets, outOffsets, failure, hostIntArg,           \
                         hostIntValue, derivatives, *callType, 14,        0,          nullptr, nullptr};             \
    standin::Run(SHAPE, a);                                                                                          \
  }

// The same in the 16-argument form.
#define STANDIN_ROUTINE16(SYMBOL, SHAPE)                                                                               \
  extern "C" void SYMBOL(int32_t* callType, double* in, int32_t* inDims, double*, int32_t* outDims,                    \
                         int32_t* inOffsets, int32_t* outOffsets, int32_t* hostIntArg, double*, int32_t* hostIntValue, \
                         int32_t* derivativeCount, int32_t* rows, int32_t* cols, int32_t*, double* derivatives,        \
                         int32_t* failure) {                                                                           \
    standin::Arguments a{in,           inDims,      outDims,   inOffsets, outOffsets,       failure, hostIntArg,       \
                         hostIntValue, derivatives, *callType, 16,        *derivativeCount, rows,    cols};            \
    standin::Run(SHAPE, a);                                                                                            \
  }
