#include "frame/value_helpers.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

enum : unsigned short { kSetBit = 8, kTextCode = 5, kIntegerCode = 2 };

bool IsSet(const YWValue& value) { return (value.ValueType() & kSetBit) != 0; }
bool HasFirstElement(const YWValue& value) { return IsSet(value) && value.SetSize() > 0; }

// White space as the "C" locale knows it.
const char* SkipSpace(const char* text) {
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  return text;
}

// Takes an optional sign; true when it was a minus.
bool TakeSign(const char*& text) {
  if (*text != '+' && *text != '-') return false;
  return *text++ == '-';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// atoi of `text`, clamped to the range of int.
int LeadingInteger(const char* text) {
  text = SkipSpace(text);
  const bool negative = TakeSign(text);
  long long magnitude = 0;
  for (; IsDigit(*text); ++text) {
    magnitude = magnitude * 10 + (*text - '0');
    if (magnitude > -static_cast<long long>(INT_MIN)) break;  // beyond either limit
  }
  const long long value = negative ? -magnitude : magnitude;
  if (value < INT_MIN) return INT_MIN;
  if (value > INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

// For a number text that fits no double: whether it is too large rather than
// too small. Overflow and underflow lie hundreds of decades on either side of
// 1, so the sign of the order of magnitude (from the digits before the first
// non-zero one and the exponent) tells them apart. Hex digits count four
// binary places against the binary exponent.
bool BeyondLargest(std::string_view number, bool hex) {
  const char exponentMark = hex ? 'p' : 'e';
  const long digitPlaces = hex ? 4 : 1;
  long order = 0;
  bool inFraction = false, significant = false;
  std::size_t i = 0;
  for (; i < number.size() && (number[i] | 0x20) != exponentMark; ++i) {
    if (number[i] == '.') {
      inFraction = true;
    } else {
      significant = significant || number[i] != '0';
      if (significant && !inFraction) order += digitPlaces;
      if (!significant && inFraction) order -= digitPlaces;
    }
  }
  long exponent = 0;
  if (i < number.size()) {
    const char* p = number.data() + i + 1;
    const bool negative = TakeSign(p);
    for (; p < number.data() + number.size() && IsDigit(*p); ++p)
      if (exponent < 100000000) exponent = exponent * 10 + (*p - '0');
    if (negative) exponent = -exponent;
  }
  return order + exponent > 0;
}

// atof of `text` in the "C" locale, with an overflow clamped to +-DBL_MAX.
double LeadingReal(const char* text) {
  text = SkipSpace(text);
  const bool negative = TakeSign(text);
  const char* last = text + std::strlen(text);
  const bool hex = text[0] == '0' && (text[1] | 0x20) == 'x';
  const char* first = hex ? text + 2 : text;
  double magnitude = 0.0;
  std::from_chars_result read{first, std::errc::invalid_argument};
  if (*first != '+' && *first != '-')  // a second sign makes no number
    read =
        hex ? std::from_chars(first, last, magnitude, std::chars_format::hex) : std::from_chars(first, last, magnitude);
  if (read.ec == std::errc::result_out_of_range)
    magnitude = BeyondLargest(std::string_view(first, read.ptr - first), hex) ? DBL_MAX : 0.0;
  else if (read.ec != std::errc() && !hex)
    return 0.0;  // no number at all
  else if (read.ec != std::errc())
    magnitude = 0.0;  // "0x" with no hex digits reads as its zero
  return negative ? -magnitude : magnitude;
}

char integerText[40];
const char emptyText[1] = "";

}  // namespace

int LogicalNot(bool value) { return value ? 0 : 1; }

int ValueToInteger(const YWValue& value) {
  if (HasFirstElement(value)) return HasTextElements(value) ? LeadingInteger(value.String(0)) : value.Integer(0);
  if (value.ValueType() == kTextCode) return LeadingInteger(value.String());
  if (value.ValueType() == kIntegerCode) return value.Integer();
  return 0;
}

double ValueToReal(const YWValue& value) {
  if (HasFirstElement(value)) return HasTextElements(value) ? LeadingReal(value.String(0)) : value.Integer(0);
  if (value.ValueType() == kTextCode) return LeadingReal(value.String());
  if (value.ValueType() == kIntegerCode) return value.Integer();
  return 0.0;
}

const char* ValueToText(const YWValue& value) {
  if (HasFirstElement(value)) return HasTextElements(value) ? value.String(0) : IntegerToText(value.Integer(0));
  if (value.ValueType() == kTextCode) return value.String();
  if (value.ValueType() == kIntegerCode) return IntegerToText(value.Integer());
  return emptyText;
}

const char* IntegerToText(int value) {
  std::snprintf(integerText, sizeof integerText, "%d", value);
  return integerText;
}

int ValueSetSize(const YWValue& set) { return set.SetSize(); }

int ValueContains(const char* element, const YWValue& set) { return (set >= element) ? 1 : 0; }

double MaxOfTwo(double a, double b) { return b <= a ? a : b; }
