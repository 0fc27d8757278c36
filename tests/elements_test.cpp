// Whether there is such an element, as every check and row of the library
// asks it (types/elements.h): answered from the sets the array follows,
// whatever a host's Find makes outside them, for arrays of every shape; an
// array the library has not bound holds none; an array of the host's own is
// the host's to answer (but in a slot whose owner bound it,
// kept_binding_test.cpp). A set of many names is answered from an index,
// which follows the set as the host or the library changes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/array_members.h"
#include "kz_host_options.h"
#include "types/assigner.h"
#include "types/elements.h"

namespace {

using Parameter = KZ_REALPARAMETER;

class Elements : public ::testing::Test {
 protected:
  Elements() {
    owner.SetOwnerAndName(nullptr, "OWNER");
    numbers.AddProperty(&owner, "NUMBERS", nullptr, KZ_DirNone, false);
    names.AddProperty(&owner, "NAMES", nullptr, KZ_DirNone, false);
    others.AddProperty(&owner, "OTHERS", nullptr, KZ_DirNone, false);
    numbers.AssignUser(KZ_IntSetValue(1, 2));
    names.AssignUser(KZ_StrSetValue("A\"B\""));
    others.AssignUser(KZ_StrSetValue("X\"Y\""));
    SetsMayChange();  // as each operation of the library's begins
  }

  KZ_GENERICMODEL owner;
  KZ_INTEGERSET numbers;
  KZ_STRINGSET names;
  KZ_STRINGSET others;
};

// Each shape, bound over its sets: the element of an index they hold, and
// none of a number or a name outside them, in any position, on the
// stand-in and under find-any-index, where Find makes the element.
TEST_F(Elements, AreThereWhereTheSetsHoldTheIndexOnEveryHost) {
  KZ_ARRAY_I<Parameter> i;
  KZ_ARRAY_S<Parameter> s;
  KZ_ARRAY_II<Parameter> ii;
  KZ_ARRAY_IS<Parameter> is;
  KZ_ARRAY_SI<Parameter> si;
  KZ_ARRAY_SS<Parameter> ss;
  KZ_ARRAY_ISS<Parameter> iss;
  KZ_ARRAY_SIS<Parameter> sis;
  i.SetDim(numbers);
  s.SetDim(names);
  ii.SetDim(numbers, numbers);
  is.SetDim(numbers, names);
  si.SetDim(names, numbers);
  ss.SetDim(names, others);
  iss.SetDim(numbers, names, others);
  sis.SetDim(names, numbers, others);
  struct Case {
    const char* what;
    std::function<KZ_Type*()> element;  // the accessor's answer
    std::function<KZ_Type*()> find;     // the host's Find of the same index
    bool there;
  };
  const Case cases[] = {
      {"I 2", [&] { return Element(i, 2); }, [&] { return i.Find(2); }, true},
      {"I 3", [&] { return Element(i, 3); }, [&] { return i.Find(3); }, false},
      {"S b", [&] { return Element(s, "b"); }, [&] { return s.Find("b"); }, true},
      {"S Z", [&] { return Element(s, "Z"); }, [&] { return s.Find("Z"); }, false},
      {"II 1,2", [&] { return Element(ii, 1, 2); }, [&] { return ii.Find(1, 2); }, true},
      {"II 2,7", [&] { return Element(ii, 2, 7); }, [&] { return ii.Find(2, 7); }, false},
      {"IS 9,A", [&] { return Element(is, 9, "A"); }, [&] { return is.Find(9, "A"); }, false},
      {"IS 1,Z", [&] { return Element(is, 1, "Z"); }, [&] { return is.Find(1, "Z"); }, false},
      {"SI B,2", [&] { return Element(si, "B", 2); }, [&] { return si.Find("B", 2); }, true},
      {"SI Z,1", [&] { return Element(si, "Z", 1); }, [&] { return si.Find("Z", 1); }, false},
      {"SS A,Y", [&] { return Element(ss, "A", "Y"); }, [&] { return ss.Find("A", "Y"); }, true},
      {"SS A,B", [&] { return Element(ss, "A", "B"); }, [&] { return ss.Find("A", "B"); }, false},
      {"ISS 2,B,X", [&] { return Element(iss, 2, "B", "X"); }, [&] { return iss.Find(2, "B", "X"); }, true},
      {"ISS 3,B,X", [&] { return Element(iss, 3, "B", "X"); }, [&] { return iss.Find(3, "B", "X"); }, false},
      {"ISS 1,B,Z", [&] { return Element(iss, 1, "B", "Z"); }, [&] { return iss.Find(1, "B", "Z"); }, false},
      {"SIS A,1,Y", [&] { return Element(sis, "A", 1, "Y"); }, [&] { return sis.Find("A", 1, "Y"); }, true},
      {"SIS Z,1,Y", [&] { return Element(sis, "Z", 1, "Y"); }, [&] { return sis.Find("Z", 1, "Y"); }, false},
      {"SIS A,0,Y", [&] { return Element(sis, "A", 0, "Y"); }, [&] { return sis.Find("A", 0, "Y"); }, false},
  };
  for (const bool anyIndex : {false, true}) {
    const host::ScopedHostOptions options({.findAnyIndex = anyIndex});
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (anyIndex ? ", find-any-index" : ""));
      KZ_Type* element = c.element();
      if (c.there) {
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element, c.find());
      } else {
        EXPECT_EQ(element, nullptr);
        EXPECT_EQ(c.find() != nullptr, anyIndex) << "the host's Find, for comparison";
      }
    }
  }
}

// An array the library has not bound (its sets not named yet, held back
// from a set not taken) holds none, whatever Find makes; its copy holds none
// either, as the host's copy follows no set.
TEST_F(Elements, AnArrayNotBoundHoldsNone) {
  const host::ScopedHostOptions options({.findAnyIndex = true});
  KZ_ARRAY_S<Parameter> unbound;
  EXPECT_EQ(Element(unbound, "A"), nullptr);
  KZ_ARRAY_I<Parameter> bound;
  bound.SetDim(numbers);
  KZ_ARRAY_I<Parameter> copy(bound);
  EXPECT_NE(Element(bound, 1), nullptr);
  EXPECT_EQ(Element(copy, 1), nullptr);
}

// An array reached as its host base, as a linked array is: the library's
// answers from its sets; one of the host's own, which answers every index
// (a holder PARENT's), answers as the host does.
TEST_F(Elements, AnArrayReachedAsItsBaseAnswersAsItsMaker) {
  const host::ScopedHostOptions options({.findAnyIndex = true});
  KZ_ARRAY_S<Parameter> library;
  library.SetDim(names);
  const KZ_BASE_S& base = library;
  EXPECT_NE(ElementIn(base, "A"), nullptr);
  EXPECT_EQ(ElementIn(base, "Z"), nullptr);
  struct HostArray : KZ_BASE_S {
    KZ_Type* NewElement() override { return new Parameter(true); }
  } host;
  host.SetDim(names);
  EXPECT_NE(ElementIn(static_cast<const KZ_BASE_S&>(host), "Z"), nullptr) << "the host's own answers every index";
}

// A set of many names, which is indexed: a name it holds at another place,
// one it no longer holds and one it holds anew, the set given again by the
// user (between two operations of the library's) or by the library's own
// assignment, of the same size and of another; ignoring case as the host
// does.
TEST_F(Elements, OfManyNamesFollowTheSetAsItChanges) {
  std::string literal;
  for (int k = 1; k <= 40; ++k) literal += "C" + std::to_string(k) + "\"";
  names.AssignUser(KZ_StrSetValue(literal.c_str()));
  SetsMayChange();
  KZ_ARRAY_S<Parameter> array;
  array.SetDim(names);
  const host::ScopedHostOptions options({.findAnyIndex = true});
  EXPECT_NE(Element(array, "C1"), nullptr);
  EXPECT_NE(Element(array, "c40"), nullptr);
  EXPECT_EQ(Element(array, "C41"), nullptr);
  EXPECT_EQ(Element(array, "D1"), nullptr);

  // The user's: C1 gone, D1 in its place at the end, C2 first.
  std::string given = literal.substr(literal.find('"') + 1) + "D1\"";
  names.AssignUser(KZ_StrSetValue(given.c_str()));
  SetsMayChange();
  EXPECT_EQ(Element(array, "C1"), nullptr);
  EXPECT_NE(Element(array, "D1"), nullptr);
  EXPECT_NE(Element(array, "C2"), nullptr);
  EXPECT_NE(Element(array, "d1"), nullptr);

  // The library's own, within one of its operations, to a set it gives: C1
  // gone, D2 and D3 in.
  KZ_STRINGSET assigned;
  assigned.AddProperty(&owner, "ASSIGNED", nullptr, KZ_DirNone, false);
  Assigner a(owner, 0, 0);
  a.Set(1, assigned, KZ_StrSetValue(literal.c_str()));
  KZ_ARRAY_S<Parameter> follower;
  follower.SetDim(assigned);
  EXPECT_NE(Element(follower, "C1"), nullptr);
  EXPECT_EQ(Element(follower, "D3"), nullptr);
  a.Set(2, assigned, KZ_StrSetValue((literal.substr(literal.find('"') + 1) + "D2\"D3\"").c_str()));
  EXPECT_EQ(Element(follower, "C1"), nullptr);
  EXPECT_NE(Element(follower, "D3"), nullptr);
  EXPECT_NE(Element(follower, "C40"), nullptr);
}

// A set of many names that the library's statements give again within one
// of its operations, after a question has indexed it: the first question
// after the change is answered from the new value, whatever it asks (a name
// the change adds, one it takes away, one it keeps at another place), on
// every host, whether the statements assign the set or give it as an
// internal index set.
TEST_F(Elements, OfManyNamesAnswerTheFirstQuestionAfterTheLibraryGivesTheSetAgain) {
  std::string before;  // C1 to C40
  for (int k = 1; k <= 40; ++k) before += "C" + std::to_string(k) + "\"";
  const std::string after = before.substr(before.find('"') + 1) + "D1\"";  // C2 to C40, D1
  using Give = std::function<void(Assigner&, KZ_STRINGSET&, const std::string&)>;
  const std::pair<const char*, Give> routes[] = {
      {"assigned",
       [](Assigner& a, KZ_STRINGSET& set, const std::string& v) { a.Set(1, set, KZ_StrSetValue(v.c_str())); }},
      {"index set",
       [](Assigner& a, KZ_STRINGSET& set, const std::string& v) { a.IndexSet(1, set, KZ_StrSetValue(v.c_str())); }},
  };
  const struct {
    const char* asked;
    bool there;
  } cases[] = {{"D1", true}, {"d1", true}, {"C1", false}, {"C40", true}, {"C41", false}};
  for (const auto& [route, give] : routes)
    for (const bool anyIndex : {false, true})
      for (const auto& c : cases) {
        SCOPED_TRACE(std::string(route) + ", " + c.asked + (anyIndex ? ", find-any-index" : ""));
        const host::ScopedHostOptions options({.findAnyIndex = anyIndex});
        SetsMayChange();  // each case in an operation of its own
        KZ_STRINGSET given;
        given.AddProperty(&owner, "GIVEN", nullptr, KZ_DirNone, false);
        Assigner a(owner, 0, 0);
        give(a, given, before);
        KZ_ARRAY_S<Parameter> array;
        array.SetDim(given);
        ASSERT_NE(Element(array, "C2"), nullptr);
        ASSERT_EQ(Element(array, "D1"), nullptr);
        give(a, given, after);
        EXPECT_EQ(Element(array, c.asked) != nullptr, c.there);
      }
}

}  // namespace
