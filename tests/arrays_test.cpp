// Set-indexed arrays: elements that follow their sets, the element operator
// of every shape, complete elements of every kind, allocation failure and the
// stop on a missing element.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "frame/arrays.h"
#include "kz_diagnostic.h"
#include "kz_memory.h"
#include "library/port_types.h"
#include "pellicon.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

namespace {

using Index = std::vector<std::string>;

// Each test gets its own owner and three small sets, ints {1, 2}, names {A, B} and phases {X}, so
// an expected element count is the product of the sizes of the sets an array spans. The sets are
// registered under the owner by name, and an array that a test also registers there gets a path
// that starts from it. Arrays are locals of the tests, so they are destroyed before the sets they
// are bound to.
class Arrays : public ::testing::Test {
 protected:
  Arrays() {
    owner.SetOwnerAndName(nullptr, "OWNER");
    ints.AddProperty(&owner, "INTS", nullptr, KZ_DirNone, false);
    names.AddProperty(&owner, "NAMES", nullptr, KZ_DirNone, false);
    phases.AddProperty(&owner, "PHASES", nullptr, KZ_DirNone, false);
    ints.AssignUser(KZ_IntSetValue(1, 2));
    // Each name in the text ends with a double quote, so this is the two names A and B.
    names.AssignUser(KZ_StrSetValue("A\"B\""));
    phases.AssignUser(KZ_StrSetValue("X\""));
  }
  // A test that stops at a failed assertion could leave a failure pending, which would then hit
  // the next test's allocations.
  void TearDown() override { host_test::FailNextAllocations(0); }

  KZ_GENERICMODEL owner;
  KZ_INTEGERSET ints;
  KZ_STRINGSET names;
  KZ_STRINGSET phases;
};

// The array is bound once, and from then on only the set is assigned: its elements must follow
// without another SetDim.
TEST_F(Arrays, ElementsAppearAndDisappearWithTheirSet) {
  KZ_ARRAY_S<KZ_MOLEFRACTION, KZ_MOLEFRACTION> Z;
  Z.AddProperty(&owner, "Z", nullptr, KZ_DirNone, false);
  (*Z).SetDim(names);
  // Replaces A and B, over which the array was bound, with two other names.
  names.AssignUser(KZ_StrSetValue("WATER\"METHANE\""));
  ASSERT_EQ(Z.ElementCount(), 2);
  KZ_MOLEFRACTION& methane = Z("METHANE");
  // The lookup ignores case and yields the same element, not a second one.
  EXPECT_EQ(&methane, Z.Find("methane"));
  EXPECT_EQ(methane.PathFrom(&owner), "Z(METHANE)");
  EXPECT_EQ(methane.InitializationCount(), 1);
  EXPECT_DOUBLE_EQ(methane.v(), 0.5);

  names.AssignUser(KZ_StrSetValue("METHANE\"ETHANE\""));
  EXPECT_EQ(Z.ElementCount(), 2);
  EXPECT_EQ(Z.Find("WATER"), nullptr);
  // METHANE is in the old set and the new one, so its address must survive the change; references
  // taken earlier stay valid.
  EXPECT_EQ(&Z("METHANE"), &methane);  // kept, not rebuilt
  EXPECT_NE(Z.Find("ETHANE"), nullptr);

  // A null text gives the empty set, which leaves the array bound but without elements.
  names.AssignUser(KZ_StrSetValue(nullptr));
  EXPECT_EQ(Z.ElementCount(), 0);
}

// Sets of different sizes and contents make a wrong order of indexes show. Over ints, names and
// phases, for example, 2 * 2 * 1 gives 4 elements, and (1, "B", "X") must report the index 1, B,
// X.
TEST_F(Arrays, EveryShapeSpansItsSetsAndHandsTheIndexesToFindInOrder) {
  auto check = [](auto& array, int count, const Index& index, auto... args) {
    using Element = std::remove_reference_t<decltype(array(args...))>;
    EXPECT_EQ(array.ElementCount(), count) << typeid(array).name();
    Element& element = array(args...);
    EXPECT_EQ(&element, array.Find(args...)) << typeid(array).name();
    EXPECT_EQ(element.ElementIndex(), index) << typeid(array).name();
    // Compares the element's run-time type with the type the operator returns, so an element built
    // as a mere base class fails here.
    EXPECT_EQ(typeid(element), typeid(Element));
  };
  KZ_ARRAY_I<KZ_TEMPERATURE, KZ_TEMPERATURE> i;
  KZ_ARRAY_S<KZ_PRESSURE, KZ_PRESSURE> s;
  KZ_ARRAY_II<KZ_MASSFRACTION, KZ_MASSFRACTION> ii;
  KZ_ARRAY_IS<KZ_NOTYPE, KZ_NOTYPE> is;
  KZ_ARRAY_SI<KZ_FLOW_MOL, KZ_FLOW_MOL> si;
  KZ_ARRAY_SS<KZ_ENTH_MOL, KZ_ENTH_MOL> ss;
  KZ_ARRAY_ISS<KZ_COMPONENTATTRIBUTE, KZ_COMPONENTATTRIBUTE> iss;
  KZ_ARRAY_SIS<KZ_POLATTRIBUTES, KZ_POLATTRIBUTES> sis;
  i.SetDim(ints);
  s.SetDim(names);
  ii.SetDim(ints, ints);
  is.SetDim(ints, names);
  si.SetDim(names, ints);
  ss.SetDim(names, phases);
  iss.SetDim(ints, names, phases);
  sis.SetDim(names, ints, phases);
  check(i, 2, {"2"}, 2);
  check(s, 2, {"B"}, "B");
  check(ii, 4, {"1", "2"}, 1, 2);
  check(is, 4, {"2", "A"}, 2, "A");
  check(si, 4, {"B", "1"}, "B", 1);
  check(ss, 2, {"A", "X"}, "A", "X");
  check(iss, 4, {"1", "B", "X"}, 1, "B", "X");
  check(sis, 4, {"A", "2", "X"}, "A", 2, "X");
  // X is not in names and A is not in phases, so the lookup gives null instead of matching the
  // names in another order.
  EXPECT_EQ(sis.Find("X", 2, "A"), nullptr);  // the string positions swapped
}

// NewElement hands over an element that the caller must delete; none of these arrays is bound to a
// set.
TEST_F(Arrays, NewElementBuildsACompleteElementOfEachKind) {
  KZ_ARRAY_S<KZ_ACT_COEFF_LIQ, KZ_ACT_COEFF_LIQ> variables;
  KZ_ARRAY_I<KZ_RXN_FORMTYPE, KZ_RXN_FORMTYPE> parameters;
  KZ_ARRAY_I<KZ_LENGTHPARAMETER, KZ_LENGTHPARAMETER> lengths;
  KZ_ARRAY_S<KZ_INTEGERSET, KZ_INTEGERSET> sets;
  KZ_ARRAY_S<KZ_WORKPORT, KZ_WORKPORT> ports;
  struct Case {
    const char* what;
    KZ_Matrix& array;
    const std::type_info& type;
  };
  const Case cases[] = {
      {"variable type", variables, typeid(KZ_ACT_COEFF_LIQ)},
      {"parameter type", parameters, typeid(KZ_RXN_FORMTYPE)},
      {"sibling class", lengths, typeid(KZ_LENGTHPARAMETER)},
      {"integer set, without the flag", sets, typeid(KZ_INTEGERSET)},
      {"port type", ports, typeid(KZ_WORKPORT)},
  };
  for (const Case& c : cases) {
    KZ_Type* element = c.array.NewElement();
    ASSERT_NE(element, nullptr) << c.what;
    EXPECT_EQ(typeid(*element), c.type) << c.what;
    // The count of initializations is checked for variables and parameters only; sets are left
    // out, and a port is not expected to pass the first cast.
    if (auto* value = dynamic_cast<KZ_VarParam*>(element); value && !dynamic_cast<KZ_Set*>(value)) {
      EXPECT_EQ(value->InitializationCount(), 1) << c.what;
    }
    delete element;
  }
  KZ_Type* port = ports.NewElement();
  EXPECT_NE(port->FindProperty("W"), nullptr);  // registered by its Construct
  delete port;
  KZ_Type* length = lengths.NewElement();
  EXPECT_DOUBLE_EQ(static_cast<KZ_LENGTHPARAMETER*>(length)->v(), 1.0);
  delete length;
}

// A failed allocation must cost just the element it was meant for: NewElement returns null and
// leaves no block behind, and binding goes on to the next name.
TEST_F(Arrays, WithoutMemoryNoElementIsBuilt) {
  KZ_ARRAY_S<KZ_WORKPORT, KZ_WORKPORT> ports;
  long live = host_test::LiveBlocks();
  host_test::FailNextAllocations(1);
  EXPECT_EQ(ports.NewElement(), nullptr);
  EXPECT_EQ(host_test::LiveBlocks(), live);

  // Taken as a difference, since earlier tests in the same process may have raised the count.
  int diagnostics = host::DiagnosticCount();
  host_test::FailNextAllocations(1);
  ports.SetDim(names);  // A fails, B is built
  EXPECT_EQ(ports.ElementCount(), 1);
  EXPECT_EQ(host::DiagnosticCount(), diagnostics + 1);
  // The single failure was used up on A, so memory is available again. Looking up A, which is in
  // the set but has no element yet, creates it, and the count goes from 1 to 2.
  EXPECT_NE(ports.Find("B"), nullptr);
  EXPECT_NE(ports.Find("A"), nullptr) << "made when it is looked up";
  EXPECT_EQ(ports.ElementCount(), 2);
}

// Two integers by two names make four elements of one block each; the inner scope destroys the
// table before the blocks are counted again.
TEST_F(Arrays, ElementsGoWithTheirArray) {
  long live = host_test::LiveBlocks();
  {
    KZ_ARRAY_IS<KZ_REALPARAMETER, KZ_REALPARAMETER> table;
    table.SetDim(ints, names);
    EXPECT_EQ(host_test::LiveBlocks(), live + 4);
  }
  EXPECT_EQ(host_test::LiveBlocks(), live);
}

// Assigning one array to another copies neither elements nor binding: the target keeps its one
// element over phases, though the source has two over names.
TEST_F(Arrays, DereferenceAndAssignmentAddNothing) {
  KZ_ARRAY_S<KZ_NOTYPE, KZ_NOTYPE> target, source;
  target.SetDim(phases);
  source.SetDim(names);
  EXPECT_EQ(&*target, &target);
  EXPECT_EQ(&target.v(), &target);
  // Counts calls, not live blocks, so even a block allocated and freed again during the assignment
  // would show.
  long calls = host_test::AllocationCalls();
  EXPECT_EQ(&(target = source), &target);
  EXPECT_EQ(host_test::AllocationCalls(), calls);
  EXPECT_EQ(target.ElementCount(), 1);
  EXPECT_EQ(source.ElementCount(), 2);
}

using ArraysDeathTest = Arrays;

// Where Find can answer null, the element operator ends the process with exit code 70 and names
// the array by its path. Both ways to miss are tried: an index outside the set, and an array never
// bound to one.
TEST_F(ArraysDeathTest, AMissingElementStopsNamingTheArray) {
  KZ_ARRAY_SI<KZ_FRACTION, KZ_FRACTION> split;
  split.AddProperty(&owner, "SPLIT", nullptr, KZ_DirNone, false);
  split.SetDim(names, ints);
  EXPECT_EXIT(split("C", 1), ::testing::ExitedWithCode(70), "OWNER\\.SPLIT: the element asked for does not exist");
  KZ_ARRAY_I<KZ_FRACTION, KZ_FRACTION> unbound;
  unbound.AddProperty(&owner, "UNBOUND", nullptr, KZ_DirNone, false);
  EXPECT_EXIT(unbound(1), ::testing::ExitedWithCode(70), "OWNER\\.UNBOUND: the element asked for does not exist");
}

}  // namespace
