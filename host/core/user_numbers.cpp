/*
 * Turns the user's text into reals, whole numbers, specifications and logicals, or refuses it.
 * Decimal checks the notation first, because strtod alone would also take blanks, hexadecimal,
 * "nan" and "inf". ParseReal builds on it, ParseWhole on ParseReal, and ParseSpecification on
 * ParseWhole, so a rule changed lower down reaches them all.
 */
#include "user_numbers.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {
// Whether the text is a number in decimal notation: a sign, digits with at
// most one point among them, an exponent; no blank, no hexadecimal, no "nan"
// or "inf".
bool Decimal(const std::string& text) {
  size_t at = 0;
  const auto digits = [&] {
    const size_t from = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    return at - from;
  };
  const auto sign = [&] {
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  };
  sign();
  // Digits on both sides of the point count together: "5." and ".5" pass, a lone "." does not.
  size_t mantissa = digits();
  if (at < text.size() && text[at] == '.') {
    ++at;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    sign();
    if (digits() == 0) return false;
  }
  return at == text.size();
}
}  // namespace

namespace user_input {

bool ParseReal(const std::string& text, double& value) {
  if (!Decimal(text)) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && errno != ERANGE && std::isfinite(value);
}

std::string RealFault(const std::string& text) {
  if (!Decimal(text)) return ": it is no number in decimal notation";
  errno = 0;
  const double value = std::strtod(text.c_str(), nullptr);
  // ERANGE stands for both ends of the range; the size of the result tells them apart, tiny or 0
  // for 1e-400, infinite for 1e999.
  if (errno == ERANGE && std::fabs(value) < 1.0)
    return ": it is nearer 0 than the least normal real, 2.2250738585072014e-308, and would not read as written";
  if (errno == ERANGE || !std::isfinite(value)) return ": it is larger than the largest real";
  return {};
}

bool ParseWhole(const std::string& text, int& value) {
  double real = 0.0;
  // The range is checked while the number is still a double, since converting one outside an int
  // is undefined. "1e3" gives 1000; "2.5" is refused and leaves `value` as it was.
  if (!ParseReal(text, real) || real != std::trunc(real) || real < INT_MIN || real > INT_MAX) return false;
  value = static_cast<int>(real);
  return true;
}

bool HoldsWholeNumbers(KZ_VarParamProp& member) {
  if (dynamic_cast<KZ_INTEGERPARAMETER*>(&member)) return true;
  auto* attribute = dynamic_cast<KZ_Attribute*>(&member);
  // A null owner casts to null, so an attribute without one counts as taking reals.
  return attribute && dynamic_cast<KZ_INTEGERPARAMETER*>(attribute->Owner());
}

bool ParseSpecification(const std::string& text, int& value) {
  return ParseWhole(text, value) && (value == 1 || value == 2 || value == 4 || value == 8);
}

bool ParseLogical(const std::string& text, bool& value) {
  if (CompareNoCase(text.c_str(), "true") == 0 || text == "1") return value = true, true;
  if (CompareNoCase(text.c_str(), "false") == 0 || text == "0") return value = false, true;
  return false;
}

}  // namespace user_input
