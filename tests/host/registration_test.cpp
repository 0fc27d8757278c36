/*
 * Checks how variables, ports and parameters join an owner through AddProperty, and what the host
 * can then tell of them: name, description, path, journal entry, diagnostics and whether an object
 * still exists. The journal and the diagnostic count are shared by the whole process, so tests
 * clear the one or compare the other with an earlier reading. The later tests turn to the
 * attributes a variable or parameter makes for itself when first asked. There a variable that
 * counts calls to its default accessors shows when each is asked, and copies show which values
 * travel with their source.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kz_diagnostic.h"
#include "kz_journal.h"
#include "pellicon.h"

namespace {

// A null description must stay null and an empty one empty, both on the member and in its journal
// entry. W and SPEED differ in nothing else but their names.
TEST(Registration, DescriptionNullStaysApartFromEmpty) {
  struct Case {
    const char* name;
    const char* description;
    KZ_Direction direction;
  };
  const Case cases[] = {
      {"IN_WS", "Input, (Optional)", KZ_DirInput},
      {"OUT_WS", "Output, (Optional)", KZ_DirOutput},
      {"W", nullptr, KZ_DirNone},
      {"SPEED", "", KZ_DirNone},
  };
  Journal::Clear();
  KZ_GENERICMODEL owner;
  // Declared after the owner, so the members are destroyed before it; the owner's list holds their
  // addresses.
  KZ_REALVARIABLE members[4];
  for (int i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    // AddProperty returns the member itself, which lets a caller make further calls on the result,
    // as the next test does.
    EXPECT_EQ(members[i].AddProperty(&owner, c.name, c.description, c.direction, false), &members[i]);
    if (c.description) {
      EXPECT_STREQ(members[i].Description(), c.description);
    } else {
      EXPECT_EQ(members[i].Description(), nullptr) << c.name;
    }
    EXPECT_EQ(members[i].DirectionValue(), c.direction);
    EXPECT_EQ(owner.FindProperty(c.name), &members[i]);
  }
  auto entries = Journal::Of(JournalEntry::kRegister, &owner);
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries.front().name, "ComponentList");  // the generic base registers first
  // Without the base's own entry, index i means the same member here as in `cases`.
  entries.erase(entries.begin());
  for (int i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(entries[i].object, &members[i]);
    EXPECT_EQ(entries[i].name, c.name);
    EXPECT_EQ(entries[i].a, c.direction);
    EXPECT_EQ(entries[i].b, 0);
    EXPECT_EQ(entries[i].text, "");
    // The entry's description is optional: W must have none, while SPEED must have one that is the
    // empty string.
    EXPECT_EQ(entries[i].description.has_value(), c.description != nullptr) << c.name;
    if (c.description) {
      EXPECT_EQ(*entries[i].description, c.description);
    }
  }
  const auto& registered = owner.RegisteredMembers();
  ASSERT_EQ(registered.size(), 5u);
  // Shifted by one, since position 0 holds the member the generic base registered.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(registered[i + 1], &members[i]);
}

TEST(Registration, FollowUpCallsAndPathsAreJournaled) {
  Journal::Clear();
  KZ_GENERICMODEL owner;
  KZ_GENERICPORT port;
  KZ_REALVARIABLE w;
  // The variable joins the port before the port has an owner. Its path still comes out as IN_WS.W,
  // so it has to follow the owners as they stand when asked.
  w.AddProperty(&port, "W", nullptr, KZ_DirNone, false);
  KZ_Type* registered = port.AddProperty(&owner, "IN_WS", "Input, (Optional)", KZ_DirInput, false);
  // The follow-up calls go through the base pointer AddProperty returned, and the journal must
  // still name the port as their object.
  registered->HostPortType(KZ_HostPortType(2));
  registered->ExternalsMap("TSTREAM");
  EXPECT_EQ(w.PathFrom(&owner), "IN_WS.W");
  EXPECT_EQ(owner.FindPath("in_ws.w"), &w);
  // The mark for a derivative goes before the whole path, not before the last name: $IN_WS.W.
  EXPECT_EQ(w.DERIVATIVE().PathFrom(&owner), "$IN_WS.W");
  auto types = Journal::Of(JournalEntry::kHostPortType);
  ASSERT_EQ(types.size(), 1u);
  EXPECT_EQ(types[0].object, &port);
  EXPECT_EQ(types[0].a, 2);
  auto maps = Journal::Of(JournalEntry::kExternalsMap);
  ASSERT_EQ(maps.size(), 1u);
  EXPECT_EQ(maps[0].name, "TSTREAM");
}

// The host knows which objects exist, however many come and go.
TEST(Registration, ObjectsThatExistAreKnownAsTheyComeAndGo) {
  std::vector<std::unique_ptr<KZ_REALVARIABLE>> objects;
  for (int i = 0; i < 5000; ++i) objects.push_back(std::make_unique<KZ_REALVARIABLE>(true));
  // The addresses outlive their objects and serve only as keys for IsLive; they must not be
  // dereferenced once the objects are gone.
  std::vector<const KZ_Containable*> addresses;
  for (const auto& object : objects) addresses.push_back(object.get());
  // Destroys objects 0, 2, 4 and so on, so exactly those with an odd index must still be known.
  for (size_t i = 0; i < objects.size(); i += 2) objects[i].reset();
  for (size_t i = 0; i < addresses.size(); ++i)
    EXPECT_EQ(KZ_Containable::IsLive(addresses[i]), i % 2 == 1) << "object " << i;
  objects.clear();
  for (const KZ_Containable* address : addresses) EXPECT_FALSE(KZ_Containable::IsLive(address));
  KZ_REALVARIABLE again(true);
  EXPECT_TRUE(KZ_Containable::IsLive(&again));
}

// With recording off the calls still take effect; only the log stays as it was.
TEST(Registration, TheLogKeepsNothingWhileRecordingIsOff) {
  Journal::Clear();
  KZ_GENERICMODEL owner;
  KZ_REALVARIABLE quiet, logged;
  // Read after the owner is made, because its base registers a member that is logged as well.
  const size_t before = Journal::Entries().size();
  Journal::SetRecording(false);
  quiet.AddProperty(&owner, "QUIET", nullptr, KZ_DirNone, false);
  quiet.HostPortType(KZ_HostPortType(1));
  // Recording is a switch for the whole process; left off, it would silence the journal for every
  // test that runs later.
  Journal::SetRecording(true);
  EXPECT_EQ(Journal::Entries().size(), before);
  EXPECT_EQ(owner.FindProperty("QUIET"), &quiet);
  EXPECT_EQ(quiet.HostPortTypeValue(), 1);
  logged.AddProperty(&owner, "LOGGED", nullptr, KZ_DirNone, false);
  auto entries = Journal::Of(JournalEntry::kRegister, &owner);
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.back().object, &logged);
}

// The expected counts add up: the repeated name makes one diagnostic, the null name a second, and
// the name of an attribute, met in another case, a third.
TEST(Registration, BadNamesAreReported) {
  KZ_GENERICMODEL owner;
  KZ_REALVARIABLE a, b, c;
  int before = host::DiagnosticCount();
  a.AddProperty(&owner, "X", nullptr, KZ_DirNone, false);
  b.AddProperty(&owner, "x", nullptr, KZ_DirNone, false);  // the same name ignoring case
  EXPECT_EQ(host::DiagnosticCount(), before + 1);
  c.AddProperty(&owner, nullptr, nullptr, KZ_DirNone, false);
  EXPECT_EQ(host::DiagnosticCount(), before + 2);
  // A variable's attributes are its members, whether made yet or not.
  KZ_REALVARIABLE holder;
  KZ_REALPARAMETER upper;
  upper.AddProperty(&holder, "Upper", nullptr, KZ_DirNone, false);
  EXPECT_EQ(host::DiagnosticCount(), before + 3);
}

// Counts every default accessor the host asks while it sets up the attributes.
class CountingVariable : public KZ_REALVARIABLE {
 public:
  // The base is told not to initialise itself, because during its constructor virtual calls would
  // not reach the overrides below. In this body they do, and `asked` already exists to count them.
  CountingVariable() : KZ_REALVARIABLE(false) { InitializeSystemAttributes(); }
  // Lets a test leave the initialisation out and see that nothing is asked without it.
  explicit CountingVariable(bool complete) : KZ_REALVARIABLE(false) {
    if (complete) InitializeSystemAttributes();
  }
  int KZ_PQRow() const override {
    Count("PQRow");
    return 22;
  }
  int KZ_PQCol() const override {
    Count("PQCol");
    return 4;
  }
// The attribute's name becomes both part of the method's name and the key it is counted under. The
// default is static because its address is returned; one object per accessor therefore serves
// every instance.
#define COUNTED(Name, ...)                      \
  KZ_Value* KZ_Default##Name() const override { \
    Count(#Name);                               \
    static KZ_Value Default(__VA_ARGS__);       \
    return &Default;                            \
  }
  COUNTED(VALUE, 25.0, 0u)
  COUNTED(SPEC, KZ_SpecType(2), 0, 0, 0)
  COUNTED(DERIVATIVE, 0.5, 0u)
  COUNTED(LOWER, -273.15, 0u)
  COUNTED(UPPER, 5000.0, 0u)
  COUNTED(SCALE, 100.0, 0u)
  COUNTED(PHYSICALQUANTITY, "Temperature", 0u)
  COUNTED(BASEUOMNAME, "C", 0u)
  COUNTED(RECORD, true, 0, 0, 0)
  COUNTED(ISCONNECTED, false, 0, 0, 0)
  COUNTED(ISMATCHED, false, 0, 0, 0)
  COUNTED(ISCONNECTEDASOUTPUT, false, 0, 0, 0)
#undef COUNTED
  // The host may ask the accessors of a constant object; the count is not
  // part of its state.
  mutable std::map<std::string, int> asked;

 private:
  // A name not counted before starts at zero, so its first call leaves 1.
  void Count(const char* name) const { ++asked[name]; }
};

// The value's default and the units position are asked as the type is
// initialised; the attributes' defaults when the attributes are first asked
// for, by their accessor or by name. Each once, its answer kept.
TEST(DefaultAccessors, EachIsAskedOnceAndItsAnswerKept) {
  CountingVariable t;
  EXPECT_EQ(t.InitializationCount(), 1);
  // Comparing the whole map also proves that no attribute's default has been asked for yet.
  EXPECT_EQ(t.asked, (std::map<std::string, int>{{"PQRow", 1}, {"PQCol", 1}, {"VALUE", 1}}));
  EXPECT_EQ(t.UnitsRow(), 22);
  EXPECT_EQ(t.UnitsColumn(), 4);
  EXPECT_EQ(t.v(), 25.0);

  ASSERT_EQ(t.FindProperty("upper"), &t.UPPER());
  // Uses count because the subscript would add a missing name with a count of 0, which would blur
  // the comparison of sizes at the end.
  EXPECT_EQ(t.asked.count("UPPER"), 1u);
  EXPECT_EQ(t.asked.count("LOWER"), 0u) << "only the attribute asked for is made";
  EXPECT_EQ(t.SPEC().v(), KZ_SpecType(2));
  EXPECT_EQ(t.DERIVATIVE().Real(), 0.5);
  EXPECT_EQ(t.LOWER().Value().Real(), -273.15);
  EXPECT_EQ(t.UPPER().Value().Real(), 5000.0);
  EXPECT_EQ(t.SCALE().Value().Real(), 100.0);
  EXPECT_STREQ(t.PHYSICALQUANTITY().Value().String(), "Temperature");
  EXPECT_STREQ(t.BASEUOMNAME().Value().String(), "C");
  EXPECT_TRUE(t.RECORD().Value().Logical());
  // All three are false, so the expression doesn't stop early: each attribute is made and its
  // default asked for, as the counts below require.
  EXPECT_FALSE(t.ISCONNECTED().v() || t.ISMATCHED().v() || t.ISCONNECTEDASOUTPUT().v());
  const char* accessors[] = {"PQRow",
                             "PQCol",
                             "VALUE",
                             "SPEC",
                             "DERIVATIVE",
                             "LOWER",
                             "UPPER",
                             "SCALE",
                             "PHYSICALQUANTITY",
                             "BASEUOMNAME",
                             "RECORD",
                             "ISCONNECTED",
                             "ISMATCHED",
                             "ISCONNECTEDASOUTPUT"};
  for (const char* name : accessors) EXPECT_EQ(t.asked[name], 1) << name;
  // The loop finds each of the 14 listed names asked once; an equal size then rules out any
  // accessor that is not in the list.
  EXPECT_EQ(t.asked.size(), std::size(accessors));
  // Defaults are not assignments: any assignment still beats them.
  EXPECT_FALSE(t.IsAssigned());
  EXPECT_FALSE(t.LOWER().IsAssigned());
}

// A copy holds the attributes the other shows, each with its source, whether
// either had made them or not.
TEST(DefaultAccessors, ACopyTakesTheOthersAttributes) {
  // `assigned` has a default assignment on LOWER, `made` a user's value on UPPER, and `untouched`
  // has made no attribute at all.
  CountingVariable assigned, untouched, made;
  KZ_Value bound(-5.0, 1, 0, 7);
  assigned.LOWER().Assign(&bound);
  made.UPPER().AssignUser(YWValue(1.0));

  CountingVariable copy;
  // The cast picks the assignment of the base class, so the counters of the derived one are not
  // copied along.
  static_cast<KZ_REALVARIABLE&>(copy) = assigned;
  EXPECT_EQ(copy.LOWER().Value().Real(), -5.0);
  EXPECT_TRUE(copy.LOWER().IsDefaultAssignment());
  EXPECT_EQ(copy.UPPER().Value().Real(), 5000.0);

  // The source never made UPPER, yet the target's must change: it goes from the user's 1.0 to the
  // 5000.0 the source would show, and loses its mark as the user's.
  static_cast<KZ_REALVARIABLE&>(made) = untouched;
  EXPECT_EQ(made.UPPER().Value().Real(), 5000.0) << "the other's default, not the user's value kept";
  EXPECT_FALSE(made.UPPER().IsUserGiven());

  const KZ_REALVARIABLE constructed(assigned);
  EXPECT_EQ(const_cast<KZ_REALVARIABLE&>(constructed).LOWER().Value().Real(), -5.0);
  // The attribute belongs to the copy, not to the object it was copied from.
  EXPECT_EQ(const_cast<KZ_REALVARIABLE&>(constructed).LOWER().Owner(), &constructed);
}

// The parameters' attributes, and those a variable's in-line accessors
// reach, are made as the others are: none until asked for, then one object,
// the same by accessor and by name, at its class's default; a copy of the
// parameter takes what the other's holds.
TEST(DefaultAccessors, InlineAccessorsMakeTheAttributeWhenFirstAsked) {
  KZ_REALVARIABLE variable;
  KZ_REALPARAMETER real;
  KZ_INTEGERPARAMETER integer;
  KZ_STRINGPARAMETER text;
  // The element type is spelled out because the four addresses have different types, from which no
  // common one could be deduced.
  for (const KZ_VarParam* owner : std::initializer_list<const KZ_VarParam*>{&variable, &real, &integer, &text})
    EXPECT_TRUE(owner->RegisteredMembers().empty()) << owner->Name();
  struct InlineAccessorCase {
    KZ_VarParam& owner;
    const char* name;  // as a member path spells it
    // A function rather than a reference to the attribute, since calling the accessor is what
    // makes it; this must wait until the loop has read the member count.
    std::function<KZ_Attribute&()> accessor;
    YWValue starting;
  };
  const InlineAccessorCase inlineAccessorCases[] = {
      {variable, "SCALE", [&]() -> KZ_Attribute& { return variable.SCALE(); }, YWValue(1.0)},
      {variable, "Record", [&]() -> KZ_Attribute& { return variable.RECORD(); }, YWValue(false)},
      {variable, "PHYSICALQUANTITY", [&]() -> KZ_Attribute& { return variable.PHYSICALQUANTITY(); }, YWValue("")},
      {variable, "BASEUOMNAME", [&]() -> KZ_Attribute& { return variable.BASEUOMNAME(); }, YWValue("")},
      {real, "LOWER", [&]() -> KZ_Attribute& { return real.LOWER(); }, YWValue(-1e37)},
      {real, "upper", [&]() -> KZ_Attribute& { return real.UPPER(); }, YWValue(1e37)},
      {real, "PHYSICALQUANTITY", [&]() -> KZ_Attribute& { return real.PHYSICALQUANTITY(); }, YWValue("")},
      {real, "BASEUOMNAME", [&]() -> KZ_Attribute& { return real.BASEUOMNAME(); }, YWValue("")},
      {integer, "LOWER", [&]() -> KZ_Attribute& { return integer.LOWER(); }, YWValue(INT_MIN)},
      {integer, "UPPER", [&]() -> KZ_Attribute& { return integer.UPPER(); }, YWValue(INT_MAX)},
      {text, "VALID", [&]() -> KZ_Attribute& { return text.VALID(); }, KZ_StrSetValue(nullptr)},
  };
  for (const InlineAccessorCase& c : inlineAccessorCases) {
    SCOPED_TRACE(c.name);
    // The count differs from row to row because rows share owners: for `variable` it is 0 before
    // SCALE and 1 before Record.
    const size_t before = c.owner.RegisteredMembers().size();
    KZ_Attribute& made = c.accessor();
    EXPECT_EQ(c.owner.RegisteredMembers().size(), before + 1);
    EXPECT_EQ(made.Owner(), &c.owner);
    EXPECT_EQ(made.Value(), c.starting);
    EXPECT_FALSE(made.IsAssigned());
    // Asking again, by accessor or by name in whatever case, must give the same object and leave
    // the member count as it is.
    EXPECT_EQ(&c.accessor(), &made);
    EXPECT_EQ(c.owner.FindProperty(c.name), &made);
    EXPECT_EQ(c.owner.RegisteredMembers().size(), before + 1);
  }
  // UPPER gets an assignment of 3 while LOWER stays at its class's default, so the copy must show
  // 3 and INT_MIN, and own the attributes it shows.
  KZ_Value bound(3, 1, 0, 7);
  integer.UPPER().Assign(&bound);
  KZ_INTEGERPARAMETER copy(integer);
  EXPECT_EQ(copy.UPPER().Value(), YWValue(3));
  EXPECT_TRUE(copy.UPPER().IsDefaultAssignment());
  EXPECT_EQ(copy.UPPER().Owner(), &copy);
  EXPECT_EQ(copy.LOWER().Value(), YWValue(INT_MIN));
}

// Not even the value's default and the units position, which initialisation itself asks for, may
// be requested here.
TEST(DefaultAccessors, NoneAskedWithoutTheCompleteFlag) {
  CountingVariable t(false);
  EXPECT_EQ(t.InitializationCount(), 0);
  EXPECT_TRUE(t.asked.empty());
}

}  // namespace
