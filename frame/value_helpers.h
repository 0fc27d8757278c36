// Value helpers that generated assignments and equation passes call: a logical
// negation, coercions of a host value to integer, real or text, the decimal
// text of an integer, the element count and membership of a set value, and the
// larger of two reals.
//
// Texts convert to numbers as the C library's atoi and atof convert them in
// the "C" locale, whatever locale the process has set: leading white space, an
// optional sign, the longest number that leads, 0 when none does. A number too
// large for the result is clamped: an integer to INT_MIN or INT_MAX, a real to
// -DBL_MAX or DBL_MAX; a real too small for a double reads as zero.
#pragma once
#include "frame/api.h"
#include "kz_value.h"

// Whether the elements of a set value are texts (a set of integers' are not):
// the type code carries a text's bits.
inline bool HasTextElements(const YWValue& value) { return (value.ValueType() & YWValue::kText) != 0; }

// 1 when `value` is false, 0 when it is true.
TAVRELO_API int LogicalNot(bool value);

// The first element of a non-empty set, else the text or integer value itself;
// 0, 0.0 or the empty text for any other value.
TAVRELO_API int ValueToInteger(const YWValue& value);
TAVRELO_API double ValueToReal(const YWValue& value);
// Texts are the host's own (not copies); integers come through IntegerToText.
TAVRELO_API const char* ValueToText(const YWValue& value);

// The decimal text of `value` in one shared buffer that the next call overwrites.
TAVRELO_API const char* IntegerToText(int value);

TAVRELO_API int ValueSetSize(const YWValue& set);
// Non-zero when `set` holds `element` (ignoring case).
TAVRELO_API int ValueContains(const char* element, const YWValue& set);

// `a` when b <= a, otherwise `b` (also when either is not a number).
TAVRELO_API double MaxOfTwo(double a, double b);
