// The user's numbers and logicals as the host reads them from text.
// Private to the host.
#pragma once
#include <string>

#include "kz_varparam.h"

namespace user_input {
// A finite number in decimal notation that a double holds in full: "nan",
// "inf" and "0x10" are refused, and so are 1e999, which is too large, and
// 1e-400, which would read as 0 (a number below the least normal double,
// 2.2250738585072014e-308, but not 0).
bool ParseReal(const std::string& text, double& value);
// Why a text is no real, as a message ends; empty when it is one.
std::string RealFault(const std::string& text);
// A whole number within the range of an int.
bool ParseWhole(const std::string& text, int& value);
// An integer parameter, or a bound of one: it takes whole numbers only. Any
// other member that an assignment gave an integer (a real variable's 0) still
// takes a real.
bool HoldsWholeNumbers(KZ_VarParamProp& member);
// A specification: 1, 2, 4 or 8.
bool ParseSpecification(const std::string& text, int& value);
// A logical: true, false, 1 or 0, case ignored.
bool ParseLogical(const std::string& text, bool& value);
}  // namespace user_input
