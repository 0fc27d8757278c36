// Host values: the general value YWValue, set values and the tagged KZ_Value.
//
// Host classes keep their special members out of line: memory that a host
// object owns is taken and given back inside the host, never across modules.
//
// Set literals: each element is followed by a double quote ("Off\"On\"").
// In an integer literal an element ":last" after "first" makes a range
// ("1\":4\"" is 1 to 4). A null literal is the empty set. Trailing text with
// no closing quote is one more element, so a bare "0" is the set {"0"}.
// String sets keep their stored order and drop later duplicates ignoring
// case; integer sets iterate in ascending order. A union appends the new
// elements in order.
#pragma once
#include <string>
#include <vector>
#include "vlnexp_api.h"

// A specification value: 1, 2, 4 or 8. Their meaning is the solver's.
enum KZ_SpecType : int {};

// Operator codes of the expression interface.
enum EOp : int {
  opEnd = 0,
  opUnaryPlus = 1,
  opAnd = 5,
  opOr = 6,
  opEqual = 8,
  opGreater = 9,
  opLess = 10,
  opGreaterEqual = 11,
  opLessEqual = 12,
  opNotEqual = 13,
  opNegate = 15,
  opUnary17 = 17,
  opTruncate = 18,
  opPlus = 19,
  opMinus = 20,
  opTimes = 21,
  opDivide = 22,
  opPower = 24,
  opSqrt = 35,
  opExp = 36,
  opLn = 37,
  opAbs = 39,
  opSqr = 40,
  opSigma = 44,
  opProduct = 45,
  opSetMax = 46,
  opSetMin = 47,
  opTime = 55,
  opDelay = 57,
  opMax = 98,
  opMin = 99
};

// Compares ASCII text ignoring case, independent of the locale; 0 when equal,
// otherwise the sign of the first difference of the lower-cased bytes.
VLNEXP_STANDIN VLNEXP_API int CompareNoCase(const char* a, const char* b);

class VLNEXP_API YWValue {
 public:
  // Type codes answered by ValueType().
  enum : unsigned short {
    kNone = 0,
    kInteger = 2,
    kReal = 3,
    kSpec = 4,
    kText = 5,
    kLogical = 6,
    kSet = 8,
    kIntegerSet = 10,
    kTextSet = 13
  };

  YWValue();
  YWValue(const YWValue& other);
  YWValue(YWValue&& other) noexcept;
  YWValue& operator=(const YWValue& other);
  YWValue& operator=(YWValue&& other) noexcept;
  ~YWValue();
  explicit YWValue(int value);
  explicit YWValue(double value);
  explicit YWValue(const char* text);
  explicit YWValue(bool value);
  explicit YWValue(KZ_SpecType spec);

  unsigned short ValueType() const { return type_; }
  VLNEXP_STANDIN bool IsSet() const { return (type_ & kSet) != 0; }
  VLNEXP_STANDIN bool HasTextElements() const { return (type_ & kSet) != 0 && (type_ & 5) != 0; }

  int Integer() const;
  int Integer(int position) const;
  // A real is read in line: solvers read values all the time.
  VLNEXP_STANDIN double Real() const { return type_ == kReal ? real_ : NonRealAsReal(); }
  const char* String() const;
  const char* String(int position) const;
  VLNEXP_STANDIN bool Logical() const;
  int SetSize() const;

  // Set algebra; a set with no elements yet takes the element kind of the other.
  YWValue& operator+=(const YWValue& other);   // union
  YWValue& operator-=(const YWValue& other);   // difference
  YWValue& operator*=(const YWValue& other);   // intersection
  bool operator>=(const char* element) const;  // membership, ignoring case
  bool operator>=(int element) const;
  bool operator==(const YWValue& other) const;
  bool operator!=(const YWValue& other) const { return !(*this == other); }

  // 0 when the two texts are equal ignoring case (CompareNoCase).
  static int CompareCI(const char* a, const char* b);

  // Empties a set, keeping its element kind.
  void Clear(int);

  // The value as text: numbers as written, sets as their literal.
  VLNEXP_STANDIN std::string Text() const;

 protected:
  double NonRealAsReal() const;
  friend class KZ_IntegerSetIter;
  friend class KZ_StringSetIter;
  // Adds the elements not yet in the set: texts ignoring case, in order;
  // integers kept ascending.
  void AddTexts(const std::vector<std::string>& elements);
  void AddIntegers(const std::vector<int>& elements);
  // Removes the elements that are (or are not) in `other`.
  void RemoveIf(const YWValue& other, bool contained);

  // A text and the elements of a set live apart, made only for a value that
  // has them: numbers, the most of the values, are copied in a few words.
  // Copies share them until one changes.
  struct Elements;
  Elements& Own();  // made when the value has none yet, copied when shared
  static const Elements& None();
  const std::string& TextValue() const;
  const std::vector<std::string>& TextElements() const;
  const std::vector<int>& IntegerElements() const;

  unsigned short type_ = kNone;
  int integer_ = 0;
  double real_ = 0.0;
  Elements* elements_ = nullptr;
};

class VLNEXP_API KZ_SetValue : public YWValue {
 public:
  KZ_SetValue() { type_ = kSet; }
  // An empty set of the given kind code (8 for an untyped set).
  explicit KZ_SetValue(unsigned short kind) { type_ = kind; }
  KZ_SetValue(const YWValue& value);  // NOLINT: a general value that holds a set
};

class VLNEXP_API KZ_StrSetValue : public KZ_SetValue {
 public:
  explicit KZ_StrSetValue(const char* literal);
};

class VLNEXP_API KZ_IntSetValue : public KZ_SetValue {
 public:
  explicit KZ_IntSetValue(const char* literal);
  KZ_IntSetValue(int first, int last);
};

// Text concatenation for assignments that build option names.
class VLNEXP_API KZ_Concat {
 public:
  KZ_Concat(const char* a, const char* b);
  KZ_Concat(const KZ_Concat&) = delete;
  KZ_Concat& operator=(const KZ_Concat&) = delete;
  ~KZ_Concat();
  operator const char*() const { return text_.c_str(); }

 private:
  std::string text_;
};

// A value handed to the host: plain (value, 0) for defaults, or tagged with
// the assignment's context, level and ordinal.
class VLNEXP_API KZ_Value {
 public:
  enum Kind { kReal, kInteger, kText, kLogical, kSetValue, kGeneral, kSpecification };

  KZ_Value(double value, unsigned int);
  KZ_Value(int value, unsigned int);
  KZ_Value(const char* text, unsigned int);
  KZ_Value(const KZ_SetValue& set, unsigned int);

  KZ_Value(double value, int context, int level, int ordinal);
  KZ_Value(int value, int context, int level, int ordinal);
  KZ_Value(const char* text, int context, int level, int ordinal);
  KZ_Value(bool value, int context, int level, int ordinal);
  KZ_Value(const KZ_SetValue& set, int context, int level, int ordinal);
  KZ_Value(const YWValue& value, int context, int level, int ordinal);
  KZ_Value(KZ_SpecType spec, int context, int level, int ordinal);

  // Makes the value a real, keeping the tag (kz_procedure.h).
  void ResetValue(double value);

  // The stand-in's own reading of the value handed over.
  VLNEXP_STANDIN Kind kind() const { return kind_; }
  VLNEXP_STANDIN const YWValue& value() const { return value_; }
  VLNEXP_STANDIN bool tagged() const { return tagged_; }
  VLNEXP_STANDIN int context() const { return context_; }
  VLNEXP_STANDIN int level() const { return level_; }
  VLNEXP_STANDIN int ordinal() const { return ordinal_; }

  VLNEXP_STANDIN static const char* KindName(Kind kind);

 private:
  KZ_Value(Kind kind, YWValue value, bool tagged, int context, int level, int ordinal)
      : kind_(kind), value_(std::move(value)), tagged_(tagged), context_(context), level_(level), ordinal_(ordinal) {}
  Kind kind_;
  YWValue value_;
  bool tagged_;
  int context_, level_, ordinal_;
};
