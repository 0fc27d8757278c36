/*
 * Gives the sibling library its behaviour: generic bases without equations of their own, arrays
 * indexed by integers and texts, and a length parameter with its defaults. A base registers its
 * properties in Construct, and its SetUpEquations gives either a local equation count of zero or
 * the failure that a test stored in baseSetUpResult. An array passes its sets to Bind in position
 * order, and Find turns each index into text and hands the texts to FindTexts in that same order.
 * A static initializer registers a maker for each array shape with the host.
 */
#include "pellicon.h"

#include <charconv>
#include <iterator>
#include <string_view>

#include "kz_parent_arrays.h"

namespace {
// Shared by all generic bases and kept until it is set again. Only a negative value takes effect:
// with -3, SetUpEquations returns -3 and skips SetLocalEqnCount, while 0 or more lets the normal
// path run.
int baseSetUpResult = 0;

// The bases pass their whole container id here, with the kind in front and the tab and version
// behind, not the bare class name.
bool IsId(const char* id, const char* name) { return CompareNoCase(id, name) == 0; }
}  // namespace

namespace sibling_test {
void SetBaseSetUpResult(int result) { baseSetUpResult = result; }
}  // namespace sibling_test

// What the four bases share; a port adds its connection flag.
#define GENERIC_BASE(Class, Kind, Name)                                                               \
  Class& Class::operator=(const Class& other) = default;                                              \
  Class::~Class() = default;                                                                          \
  void Class::SetDims() {}                                                                            \
  long Class::ExecuteAssignments(int level, int context) { return 0; }                                \
  int Class::SetUpEquations() { return baseSetUpResult < 0 ? baseSetUpResult : SetLocalEqnCount(0); } \
  int Class::JacPattern(int*& rows, int*& cols, KZ_EquationType** types) { return 0; }                \
  KZ_COMPONENTLISTNAME* Class::ComponentList() { return &componentList_; }                            \
  const char* Class::KZ_ContainerId() { return Kind " " Name "\tV7.2"; }                              \
  const char* Class::KZ_DefaultDESCRIPTION() const { return KZ_ContainerId(); }                       \
  bool Class::ContainerDerivesFrom(const char* name) const { return IsId(KZ_ContainerId(), name); }
// Kind and Name must be string literals, because the id is built by joining adjacent literals:
// here "Model GENERICMODEL\tV7.2".
GENERIC_BASE(KZ_GENERICMODEL, "Model", "GENERICMODEL")
GENERIC_BASE(KZ_GENERICSTREAM, "Model", "GENERICSTREAM")
GENERIC_BASE(KZ_GENERICSTRUCTURE, "Structure", "GENERICSTRUCTURE")
GENERIC_BASE(KZ_GENERICPORT, "Port", "GENERICPORT")
#undef GENERIC_BASE

// A model, stream or structure registers its component list; a port its
// connection flag after it.
#define REGISTERS_ITS_LIST(Class) \
  Class::Class(bool complete) {   \
    if (complete) Construct();    \
  }                               \
  void Class::Construct() { componentList_.AddProperty(this, "ComponentList", nullptr, KZ_DirNone, false); }
REGISTERS_ITS_LIST(KZ_GENERICMODEL)
REGISTERS_ITS_LIST(KZ_GENERICSTREAM)
REGISTERS_ITS_LIST(KZ_GENERICSTRUCTURE)
#undef REGISTERS_ITS_LIST

KZ_GENERICPORT::KZ_GENERICPORT(bool complete) {
  // With false nothing is registered yet, and Construct has to be called later.
  if (complete) Construct();
}

void KZ_GENERICPORT::Construct() {
  componentList_.AddProperty(this, "ComponentList", nullptr, KZ_DirNone, false);
  connected_.AddProperty(this, "CONNECTED", nullptr, KZ_DirNone, false);
}

bool KZ_GENERICPORT::IsConnected() { return connected_.v(); }

namespace {
// An index position's text, held for the look-up that reads it: a number's
// digits, written in place, or a name.
class Text {
 public:
  // to_chars writes no terminator, so the length comes from the end pointer it returns: -42 gives
  // a view of 3 characters. The longest int, -2147483648, takes 11 of the 12 places, so the
  // conversion cannot run out of room.
  explicit Text(int i) : text_(digits_, std::to_chars(digits_, std::end(digits_), i).ptr - digits_) {}
  // A null name becomes an empty text, since a string_view cannot be built from null. The
  // characters are not copied, so the caller's string must outlive this object.
  explicit Text(const char* s) : text_(s ? s : "") {}
  // A copied view would still point into the digits of the object it came from, and would dangle
  // once that one is gone.
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
  operator std::string_view() const { return text_; }

 private:
  char digits_[12];  // a sign and ten digits
  std::string_view text_;
};
}  // namespace

// The array bases' special members are the sibling's exported operations.
#define ARRAY_BASE(Class)                                \
  Class::Class() = default;                              \
  Class::Class(const Class& other) = default;            \
  Class& Class::operator=(const Class& other) = default; \
  Class::~Class() = default;
ARRAY_BASE(KZ_BASE_II)
ARRAY_BASE(KZ_BASE_IS)
ARRAY_BASE(KZ_BASE_SI)
ARRAY_BASE(KZ_BASE_SS)
ARRAY_BASE(KZ_BASE_ISS)
ARRAY_BASE(KZ_BASE_SIS)
#undef ARRAY_BASE

namespace {
// PARENT's arrays of the sibling's shapes, given to the host when the
// library loads.
[[maybe_unused]] const bool shapesGiven = [] {
  HostLinks::UseArrayShape("II", MakeParentArray<KZ_BASE_II>);
  HostLinks::UseArrayShape("IS", MakeParentArray<KZ_BASE_IS>);
  HostLinks::UseArrayShape("SI", MakeParentArray<KZ_BASE_SI>);
  HostLinks::UseArrayShape("SS", MakeParentArray<KZ_BASE_SS>);
  HostLinks::UseArrayShape("ISS", MakeParentArray<KZ_BASE_ISS>);
  HostLinks::UseArrayShape("SIS", MakeParentArray<KZ_BASE_SIS>);
  return true;
}();
}  // namespace

// The sets go in by address and in the order of Find's arguments. Swapping them would match an
// index against the wrong set.
void KZ_BASE_II::SetDim(KZ_Set& a, KZ_Set& b) { Bind({&a, &b}); }
void KZ_BASE_IS::SetDim(KZ_Set& a, KZ_Set& b) { Bind({&a, &b}); }
void KZ_BASE_SI::SetDim(KZ_Set& a, KZ_Set& b) { Bind({&a, &b}); }
void KZ_BASE_SS::SetDim(KZ_Set& a, KZ_Set& b) { Bind({&a, &b}); }
void KZ_BASE_ISS::SetDim(KZ_Set& a, KZ_Set& b, KZ_Set& c) { Bind({&a, &b, &c}); }
void KZ_BASE_SIS::SetDim(KZ_Set& a, KZ_Set& b, KZ_Set& c) { Bind({&a, &b, &c}); }

// The Text temporaries live until the end of the full expression, so their digits stay readable
// throughout FindTexts. Storing the views in a variable first would leave them dangling.
KZ_Type* KZ_BASE_II::Find(int a, int b) const { return FindTexts({Text(a), Text(b)}); }
KZ_Type* KZ_BASE_IS::Find(int a, const char* b) const { return FindTexts({Text(a), Text(b)}); }
KZ_Type* KZ_BASE_SI::Find(const char* a, int b) const { return FindTexts({Text(a), Text(b)}); }
KZ_Type* KZ_BASE_SS::Find(const char* a, const char* b) const { return FindTexts({Text(a), Text(b)}); }
KZ_Type* KZ_BASE_ISS::Find(int a, const char* b, const char* c) const { return FindTexts({Text(a), Text(b), Text(c)}); }
KZ_Type* KZ_BASE_SIS::Find(const char* a, int b, const char* c) const { return FindTexts({Text(a), Text(b), Text(c)}); }

// The base gets false so that the set-up is started here instead. While a base constructor runs,
// virtual calls do not reach this class, so the defaults below would not be used.
KZ_LENGTHPARAMETER::KZ_LENGTHPARAMETER(bool complete) : KZ_REALPARAMETER(false) {
  if (complete) InitializeSystemAttributes();
}
// The static is made on the first call and shared by all length parameters. Callers get a pointer
// to it, which they must not delete, and a write through it would change the default for all of
// them.
KZ_Value* KZ_LENGTHPARAMETER::KZ_DefaultVALUE() const {
  static KZ_Value Default(1.0, 0u);
  return &Default;
}
KZ_Value* KZ_LENGTHPARAMETER::KZ_DefaultPHYSICALQUANTITY() const {
  static KZ_Value Default("Length", 0u);
  return &Default;
}
KZ_Value* KZ_LENGTHPARAMETER::KZ_DefaultBASEUOMNAME() const {
  static KZ_Value Default("m", 0u);
  return &Default;
}
