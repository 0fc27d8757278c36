// Stand-ins of the "Quillset" three-phase local-parameter routines and local
// equilibrium-ratio routines: the generic function, with its derivatives, for every one.
#include "standin_core.h"

namespace {
using standin::Meaning;
using standin::Shape;
constexpr standin::Argument kReal{4, 0}, kInteger{2, 0}, kText{5, 0}, kVector{4, 1}, kTexts{5, 1};

// T, P, X1, X2, Y, LF1, LF2, K1, K2, then eleven phase properties and the damping flag.
std::vector<standin::Argument> LocalParameterInputs() {
  std::vector<standin::Argument> inputs{kReal, kReal, kVector, kVector, kVector, kReal, kReal, kVector, kVector};
  inputs.insert(inputs.end(), 11, kReal);
  inputs.push_back(kInteger);
  return inputs;
}
std::vector<standin::Argument> KeyComponentInputs() {
  std::vector<standin::Argument> inputs = LocalParameterInputs();
  inputs.push_back(kText);
  inputs.push_back(kTexts);
  return inputs;
}

const Shape kFlash3Par{"YW55IF_gpl3pf", Meaning::kGeneric, false, LocalParameterInputs(), {0, 0, 0}};
const Shape kFlash3KCPar{"YW55IF_gpl3pfkc", Meaning::kGeneric, false, KeyComponentInputs(), {0, 0, 0}};
const Shape kKValuesL{"YW55IF_qtr0kx", Meaning::kGeneric, false, {kReal, kReal, kReal, kInteger}, {1}};
const Shape kKValuesWaterL{"YW55IF_qtr0kw", Meaning::kGeneric, false, {kReal, kReal, kReal}, {0}};
const Shape kKllValuesL{"YW55IF_qtrkll", Meaning::kGeneric, false, {kReal, kReal}, {1}};
const Shape kKlwValueL{"YW55IF_qtrklw", Meaning::kGeneric, false, {kReal, kReal}, {0}};
}  // namespace

STANDIN_ROUTINE14(YW55IF_gpl3pf, kFlash3Par)
STANDIN_ROUTINE14(YW55IF_gpl3pfkc, kFlash3KCPar)
STANDIN_ROUTINE14(YW55IF_qtr0kx, kKValuesL)
STANDIN_ROUTINE14(YW55IF_qtr0kw, kKValuesWaterL)
STANDIN_ROUTINE14(YW55IF_qtrkll, kKllValuesL)
STANDIN_ROUTINE14(YW55IF_qtrklw, kKlwValueL)
