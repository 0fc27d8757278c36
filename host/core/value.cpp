/*
 * Holds one value of the host, a number, logical, specification, text or set, and does the
 * arithmetic of sets. Numbers sit in the value itself; a text and a set's elements sit in a
 * counted block that copies share, with a null pointer while there is nothing to hold. Reads go
 * through TextValue, TextElements and IntegerElements, which accept that null, and changes to held
 * elements go through Own, which first parts them from other holders. AddTexts and AddIntegers
 * keep elements distinct and integers ascending, which look-up and equality rely on. Set literals
 * are split and parsed on their way to these two.
 */
#include "kz_value.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unordered_set>

#include "kz_diagnostic.h"

// Null compares as the empty text. Only ASCII letters fold, whatever the locale, and bytes compare
// unsigned, so those above 0x7f come after ASCII. A text that is the start of another comes first,
// as its closing 0 is the lesser byte.
int CompareNoCase(const char* a, const char* b) {
  if (!a) a = "";
  if (!b) b = "";
  for (;; ++a, ++b) {
    unsigned char ca = static_cast<unsigned char>(*a), cb = static_cast<unsigned char>(*b);
    if (ca >= 'A' && ca <= 'Z') ca = static_cast<unsigned char>(ca - 'A' + 'a');
    if (cb >= 'A' && cb <= 'Z') cb = static_cast<unsigned char>(cb - 'A' + 'a');
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
}

// Copies of a value share its elements until one of them changes (Own): a
// list that every element of an array takes is held once.
struct YWValue::Elements {
  std::string text;
  std::vector<std::string> texts;  // elements of a text set, stored order
  std::vector<int> integers;       // elements of an integer set, ascending
  // Whoever makes the block is its first holder. The count is a plain number, so values that share
  // a block need outside locking if several threads use them.
  size_t holders = 1;

  static Elements* Shared(Elements* elements) {
    if (elements) ++elements->holders;
    return elements;
  }
  // The caller must drop or replace its pointer afterwards, for the block may be gone.
  static void Release(Elements* elements) {
    if (elements && --elements->holders == 0) delete elements;
  }
};

int YWValue::CompareCI(const char* a, const char* b) { return CompareNoCase(a, b); }

YWValue::YWValue() = default;

YWValue::YWValue(const YWValue& other)
    : type_(other.type_), integer_(other.integer_), real_(other.real_), elements_(Elements::Shared(other.elements_)) {}

YWValue::YWValue(YWValue&& other) noexcept
    : type_(other.type_), integer_(other.integer_), real_(other.real_), elements_(other.elements_) {
  // The block changes hands without a change of count, so the source must let go of it or its
  // destructor would release it a second time. The source keeps its type and reads as empty.
  other.elements_ = nullptr;
}

YWValue& YWValue::operator=(const YWValue& other) {
  Elements* const before = elements_;
  // The new block is taken before the old one is released: when a value is assigned to itself,
  // releasing first could delete the very elements it is about to share.
  elements_ = Elements::Shared(other.elements_);
  Elements::Release(before);
  type_ = other.type_;
  integer_ = other.integer_;
  real_ = other.real_;
  return *this;
}

YWValue& YWValue::operator=(YWValue&& other) noexcept {
  // A move adds no holder, so on self-assignment the release below could delete the block that is
  // then taken back.
  if (this == &other) return *this;
  Elements::Release(elements_);
  elements_ = other.elements_;
  other.elements_ = nullptr;
  type_ = other.type_;
  integer_ = other.integer_;
  real_ = other.real_;
  return *this;
}

YWValue::~YWValue() { Elements::Release(elements_); }

// The value's own elements, copied from those it shares before they change.
YWValue::Elements& YWValue::Own() {
  if (!elements_) {
    elements_ = new Elements;
  } else if (elements_->holders > 1) {
    // The copy is complete before the shared block is released, so running out of memory leaves
    // the value as it was. The new block starts with one holder, this value.
    Elements* const own = new Elements{elements_->text, elements_->texts, elements_->integers};
    Elements::Release(elements_);
    elements_ = own;
  }
  return *elements_;
}

// Never destroyed: values that outlive the statics still read it.
const YWValue::Elements& YWValue::None() {
  static const Elements* none = new Elements;
  return *none;
}

// A value without a block reads the one empty block of None, so readers need no null check and no
// memory is taken for it.
const std::string& YWValue::TextValue() const { return (elements_ ? *elements_ : None()).text; }
const std::vector<std::string>& YWValue::TextElements() const { return (elements_ ? *elements_ : None()).texts; }
const std::vector<int>& YWValue::IntegerElements() const {
  return (elements_ ? *elements_ : None()).integers;
}

YWValue::YWValue(int value) : type_(kInteger), integer_(value) {}
YWValue::YWValue(double value) : type_(kReal), real_(value) {}
// The text is whole before the value holds it: a copy that runs out of
// memory leaves nothing behind.
YWValue::YWValue(const char* text) : type_(kText) {
  // A null or empty text gets no block, and TextValue reads it as "".
  if (text && *text) elements_ = new Elements{text, {}, {}};
}
YWValue::YWValue(bool value) : type_(kLogical), integer_(value ? 1 : 0) {}
YWValue::YWValue(KZ_SpecType spec) : type_(kSpec), integer_(spec) {}

int YWValue::Integer() const {
  switch (type_) {
    case kInteger:
    case kLogical:
    case kSpec:
      return integer_;
    case kReal:
      // The fraction is dropped toward zero: 2.9 gives 2 and -2.9 gives -2.
      return static_cast<int>(real_);
    case kText:
      // The number at the text's start counts: "12abc" gives 12, and "abc" gives 0 without a
      // report.
      return std::atoi(TextValue().c_str());
    default:
      return 0;
  }
}

// A real falls to the default here and gives 0.0, so a caller must deal with that type before it
// asks.
double YWValue::NonRealAsReal() const {
  switch (type_) {
    case kInteger:
    case kLogical:
    case kSpec:
      return integer_;
    case kText:
      return std::strtod(TextValue().c_str(), nullptr);
    default:
      return 0.0;
  }
}

const char* YWValue::String() const { return type_ == kText ? TextValue().c_str() : ""; }

// It goes by the integer reading, so a real of 0.5 counts as false.
bool YWValue::Logical() const { return Integer() != 0; }

int YWValue::SetSize() const {
  if (!IsSet()) return 0;
  return static_cast<int>(HasTextElements() ? TextElements().size() : IntegerElements().size());
}

// A position outside the set is reported and gives 0, which a caller can't tell from an element 0.
// A text element is read as atoi reads it.
int YWValue::Integer(int position) const {
  if (position < 0 || position >= SetSize()) {
    host::Diagnose("set element %d asked of a set with %d elements", position, SetSize());
    return 0;
  }
  return HasTextElements() ? std::atoi(TextElements()[position].c_str()) : IntegerElements()[position];
}

const char* YWValue::String(int position) const {
  if (position < 0 || position >= SetSize() || !HasTextElements()) {
    // An integer set asked for a text within its range gives "" without a report; only a bad
    // position is reported.
    if (position < 0 || position >= SetSize())
      host::Diagnose("set element %d asked of a set with %d elements", position, SetSize());
    return "";
  }
  return TextElements()[position].c_str();
}

namespace {
// A text as it compares ignoring case: ASCII letters in lower case.
std::string Folded(const std::string& text) {
  std::string folded = text;
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return folded;
}

std::unordered_set<std::string> FoldedSet(const std::vector<std::string>& texts) {
  std::unordered_set<std::string> folded;
  folded.reserve(texts.size());
  for (const auto& t : texts) folded.insert(Folded(t));
  return folded;
}

// Up to this many names a text is looked for name by name, ignoring case:
// for the few names of most sets a hashed set of folded names costs more to
// make than it saves; beyond, it keeps the time linear.
constexpr size_t kLookedForByName = 16;

bool HoldsText(const std::vector<std::string>& texts, const std::string& text) {
  return std::any_of(texts.begin(), texts.end(),
                     [&](const std::string& t) { return CompareNoCase(t.c_str(), text.c_str()) == 0; });
}
}  // namespace

void YWValue::AddTexts(const std::vector<std::string>& elements) {
  // Adding nothing leaves a set of no kind yet as it is; the first real elements decide between
  // texts and integers.
  if (elements.empty()) return;
  if (type_ == kSet) type_ = kTextSet;
  std::vector<std::string>& texts = Own().texts;
  // The sum bounds the list even if every element is new, so the search name by name stays within
  // 16 names.
  if (texts.size() + elements.size() <= kLookedForByName) {
    for (const auto& element : elements)
      if (!HoldsText(texts, element)) texts.push_back(element);
    return;
  }
  std::unordered_set<std::string> present = FoldedSet(texts);
  // Each name added joins `present` too, so repeats within `elements` are dropped as well. The
  // first spelling stays: "Feed" and then "FEED" leave "Feed", in the order of adding.
  for (const auto& element : elements)
    if (present.insert(Folded(element)).second) texts.push_back(element);
}

void YWValue::AddIntegers(const std::vector<int>& elements) {
  if (elements.empty()) return;
  if (type_ == kSet) type_ = kIntegerSet;
  std::vector<int>& integers = Own().integers;
  const size_t before = integers.size();
  integers.insert(integers.end(), elements.begin(), elements.end());
  // Elements rising after the last one, as a set built point by point
  // receives them, are in place already: such a build takes linear time.
  const auto last = integers.begin() + (before == 0 ? 0 : before - 1);
  if (std::adjacent_find(last, integers.end(), std::greater_equal<int>()) == integers.end()) return;
  std::sort(integers.begin(), integers.end());
  integers.erase(std::unique(integers.begin(), integers.end()), integers.end());
}

namespace {
bool SameElementKind(const YWValue& a, const YWValue& b) {
  // An empty set goes with either kind, so only two sets that both hold elements can clash.
  return a.SetSize() == 0 || b.SetSize() == 0 || a.HasTextElements() == b.HasTextElements();
}
}  // namespace

YWValue& YWValue::operator+=(const YWValue& other) {
  if (!IsSet() || !other.IsSet()) {
    host::Diagnose("set union of a value that is not a set");
    return *this;
  }
  if (!SameElementKind(*this, other)) {
    host::Diagnose("set union of an integer set and a text set");
    return *this;
  }
  // The kind is taken over even from an empty set, where AddTexts and AddIntegers would return
  // before setting it.
  if (type_ == kSet && other.type_ != kSet) type_ = other.type_;
  AddTexts(other.TextElements());
  AddIntegers(other.IntegerElements());
  return *this;
}

YWValue& YWValue::operator-=(const YWValue& other) {
  if (!IsSet() || !other.IsSet()) {
    host::Diagnose("set difference of a value that is not a set");
    return *this;
  }
  RemoveIf(other, true);
  return *this;
}

YWValue& YWValue::operator*=(const YWValue& other) {
  if (!IsSet() || !other.IsSet()) {
    host::Diagnose("set intersection of a value that is not a set");
    return *this;
  }
  RemoveIf(other, false);
  return *this;
}

// Serves difference and intersection alike: `contained` true removes what `other` holds, false
// what it lacks. Kinds may differ, as a text can match an integer by the number it spells: {"1",
// "a"} less {1, 2} leaves {"a"}.
void YWValue::RemoveIf(const YWValue& other, bool contained) {
  if (!elements_) return;
  // Own comes before the removal so that copies sharing these elements, such as the value compared
  // in operator==, keep theirs.
  Elements& own = Own();
  const std::vector<std::string>& others = other.TextElements();
  const bool byName = others.size() <= kLookedForByName;
  const std::unordered_set<std::string> otherTexts = byName ? std::unordered_set<std::string>() : FoldedSet(others);
  std::erase_if(own.texts, [&](const std::string& t) {
    bool inOther = byName ? HoldsText(others, t) : otherTexts.count(Folded(t)) != 0;
    if (!inOther && !other.IntegerElements().empty()) inOther = other >= t.c_str();
    return inOther == contained;
  });
  std::erase_if(own.integers, [&](int i) { return (other >= i) == contained; });
}

// Whether the set holds the element. Against integers the entire text must read as a number: "01"
// finds 1, "1x" finds nothing.
bool YWValue::operator>=(const char* element) const {
  if (!IsSet() || !element) return false;
  for (const auto& t : TextElements())
    if (CompareNoCase(t.c_str(), element) == 0) return true;
  if (!IntegerElements().empty()) {
    int value = 0;
    const char* end = element + std::strlen(element);
    auto [ptr, ec] = std::from_chars(element, end, value);
    if (ec == std::errc() && ptr == end) return *this >= value;
  }
  return false;
}

bool YWValue::operator>=(int element) const {
  if (!IsSet()) return false;
  const std::vector<int>& integers = IntegerElements();
  // The binary search needs the ascending order that AddIntegers keeps.
  if (std::binary_search(integers.begin(), integers.end(), element)) return true;
  const std::vector<std::string>& texts = TextElements();
  // A text element matches only when spelled as the number is written out: "1" matches 1, "01"
  // does not.
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t == std::to_string(element); });
}

bool YWValue::operator==(const YWValue& other) const {
  if (IsSet() != other.IsSet()) return false;
  if (IsSet()) {
    if (SetSize() != other.SetSize()) return false;
    // Elements are distinct, so if the sizes agree and the intersection loses nothing, the sets
    // count as equal in any order. The work is done on a copy, which leaves this value alone.
    YWValue common = *this;
    common *= other;
    return common.SetSize() == SetSize();
  }
  // Single texts compare exactly, case included, unlike the elements of sets, and a text equals no
  // number, even "1" and 1.
  if (type_ == kText || other.type_ == kText) return type_ == other.type_ && TextValue() == other.TextValue();
  if (type_ == kNone || other.type_ == kNone) return type_ == other.type_;
  // Numbers, logicals and specifications compare as reals, so the integer 1 equals the real 1.0
  // and TRUE.
  return Real() == other.Real();
}

// The type stays, so an emptied text set is still a text set, and a single text is left untouched.
// Copies that shared the elements keep them.
void YWValue::Clear(int) {
  if (!elements_) return;
  Elements& own = Own();
  own.texts.clear();
  own.integers.clear();
}

std::string YWValue::Text() const {
  switch (type_) {
    case kInteger:
    case kSpec:
      return std::to_string(integer_);
    case kLogical:
      return integer_ ? "TRUE" : "FALSE";
    case kReal: {
      // The fewest significant digits that read back exactly: 273.15, 1e-05.
      char buffer[40];
      for (int digits = 15;; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, real_);
        // Seventeen digits bring back any finite double, so the loop ends there at the latest,
        // also for a NaN, which equals nothing. 0.1 is done at 15 digits, while 0.1 + 0.2 needs
        // all 17 and prints 0.30000000000000004.
        if (digits == 17 || std::strtod(buffer, nullptr) == real_) return buffer;
      }
    }
    case kText:
      return TextValue();
    case kNone:
      return "";
    default: {
      // Written in place: a set's literal may be long, and a transcript
      // prints one for each assignment of a set built element by element.
      const auto& texts = TextElements();
      const auto& integers = IntegerElements();
      // The longest int, -2147483648, takes 11 characters, and the quote that ends it makes 12.
      size_t length = integers.size() * 12;
      for (const auto& t : texts) length += t.size() + 1;
      // The buffer starts full of quotes, so stepping one past each element leaves its closing
      // quote in place. {1, 23} reserves 24 characters, writes 1"23" and is cut to 5.
      std::string literal(length, '"');
      char* out = literal.data();
      for (const auto& t : texts) out = std::copy(t.begin(), t.end(), out) + 1;
      for (int i : integers) out = std::to_chars(out, literal.data() + length, i).ptr + 1;
      literal.resize(out - literal.data());
      return literal;
    }
  }
}

KZ_SetValue::KZ_SetValue(const YWValue& value) : YWValue(value) {
  if (!IsSet()) {
    host::Diagnose("a value that is not a set used as a set");
    *this = KZ_SetValue();
  }
}

namespace {
// A quote ends an element rather than opening one: a"b" gives a and b. Text after the last quote
// counts as an element too, and two quotes in a row give an empty one.
std::vector<std::string> LiteralElements(const char* literal) {
  std::vector<std::string> elements;
  if (!literal) return elements;
  std::string current;
  for (const char* c = literal; *c; ++c) {
    if (*c == '"') {
      elements.push_back(current);
      current.clear();
    } else {
      current += *c;
    }
  }
  if (!current.empty()) elements.push_back(current);
  return elements;
}

// The entire text must be a number that fits an int; blanks, a plus sign and an empty text are
// refused. `value` may have changed even on false, as "12x" stores 12.
bool ParseInteger(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}
}  // namespace

KZ_StrSetValue::KZ_StrSetValue(const char* literal) : KZ_SetValue(kTextSet) { AddTexts(LiteralElements(literal)); }

KZ_IntSetValue::KZ_IntSetValue(const char* literal) : KZ_SetValue(kIntegerSet) {
  int previous = 0;
  bool havePrevious = false;
  std::vector<int> elements;
  for (const auto& element : LiteralElements(literal)) {
    int value = 0;
    // A colon continues from the number before it: 1":5" gives 1 to 5, with 1 already added and
    // the loop starting at 2. An end below the start adds nothing.
    if (element.size() > 1 && element[0] == ':' && havePrevious && ParseInteger(element.substr(1), value)) {
      for (long i = static_cast<long>(previous) + 1; i <= value; ++i) elements.push_back(static_cast<int>(i));
      // A range can't be carried on by a second colon; such an element is reported below as no
      // integer.
      havePrevious = false;
    } else if (ParseInteger(element, value)) {
      elements.push_back(value);
      previous = value;
      havePrevious = true;
    } else {
      host::Diagnose("integer set literal element \"%s\" is not an integer", element.c_str());
    }
  }
  AddIntegers(elements);
}

KZ_IntSetValue::KZ_IntSetValue(int first, int last) : KZ_SetValue(kIntegerSet) {
  if (first > last) return;
  // The numbers are made distinct and rising, so they go straight into the list without the checks
  // of AddIntegers.
  std::vector<int>& integers = Own().integers;
  integers.reserve(static_cast<size_t>(static_cast<long>(last) - first + 1));
  for (long i = first; i <= last; ++i) integers.push_back(static_cast<int>(i));
}

// A null part counts as empty.
KZ_Concat::KZ_Concat(const char* a, const char* b) : text_(a ? a : "") { text_ += b ? b : ""; }
KZ_Concat::~KZ_Concat() = default;

// The forms that end in an unsigned int don't pass it on: they hand over false and three zeros,
// where the others hand over true and their own three numbers.
KZ_Value::KZ_Value(double v, unsigned int) : KZ_Value(kReal, YWValue(v), false, 0, 0, 0) {}
KZ_Value::KZ_Value(int v, unsigned int) : KZ_Value(kInteger, YWValue(v), false, 0, 0, 0) {}
KZ_Value::KZ_Value(const char* t, unsigned int) : KZ_Value(kText, YWValue(t), false, 0, 0, 0) {}
KZ_Value::KZ_Value(const KZ_SetValue& s, unsigned int) : KZ_Value(kSetValue, s, false, 0, 0, 0) {}

KZ_Value::KZ_Value(double v, int c, int l, int o) : KZ_Value(kReal, YWValue(v), true, c, l, o) {}
KZ_Value::KZ_Value(int v, int c, int l, int o) : KZ_Value(kInteger, YWValue(v), true, c, l, o) {}
KZ_Value::KZ_Value(const char* t, int c, int l, int o) : KZ_Value(kText, YWValue(t), true, c, l, o) {}
KZ_Value::KZ_Value(bool v, int c, int l, int o) : KZ_Value(kLogical, YWValue(v), true, c, l, o) {}
KZ_Value::KZ_Value(const KZ_SetValue& s, int c, int l, int o) : KZ_Value(kSetValue, s, true, c, l, o) {}
// The kind is general whatever the value holds, so its actual type has to be asked of the value.
KZ_Value::KZ_Value(const YWValue& v, int c, int l, int o) : KZ_Value(kGeneral, v, true, c, l, o) {}
KZ_Value::KZ_Value(KZ_SpecType s, int c, int l, int o) : KZ_Value(kSpecification, YWValue(s), true, c, l, o) {}

const char* KZ_Value::KindName(Kind kind) {
  // The names are found by the kind's number, so they must stay in the order of the Kind
  // enumerators, and a new kind needs its name here.
  static const char* const names[] = {"real", "integer", "text", "logical", "set", "general", "specification"};
  return names[kind];
}
