// External, global-parameter and global-structure references: the container
// ids the wrappers report, registration, the host's linking by name, and the
// stop on a reference that was never linked.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "frame/array_members.h"
#include "frame/external.h"
#include "frame/global_members.h"
#include "frame/global_structure_members.h"
#include "kz_diagnostic.h"
#include "kz_journal.h"
#include "kz_memory.h"
#include "library/companions.h"
#include "library/library_types.h"
#include "library/totals.h"
#include "pellicon.h"
#include "support/build_paths.h"
#include "support/exported_symbols.h"
#include "types/parameter_types.h"
#include "types/protocol.h"
#include "types/variable_types.h"

namespace {

// ------------------------------------------------------------ test types

// A sub-model whose temperature and pressure belong to the stream that holds
// it; its SetDims already uses the temperature.
class TestSensor : public KZ_GENERICMODEL {
 public:
  // The base is built with false and completed later by Construct, so its part is set up once,
  // from the call below.
  explicit TestSensor(bool complete = true) : KZ_GENERICMODEL(false) {
    if (complete) Construct();
  }
  // The base's part comes first, then the two externals. The names given here are the ones linking
  // goes by, and the left-hand names in an externals map refer to them.
  void Construct() {
    KZ_GENERICMODEL::Construct();
    P.AddProperty(this, "P", nullptr, KZ_DirNone, false);
    TSTREAM.AddProperty(this, "TSTREAM", nullptr, KZ_DirNone, false);
  }
  // Dereferencing an unlinked external ends the process, so this works only if the host links the
  // sensor before it calls SetDims. The address is kept, not the value, so a test can check which
  // object was reached.
  void SetDims() override { temperatureAtSetDims = &*TSTREAM; }

  KZ_External<KZ_PRESSURE> P;
  KZ_External<KZ_TEMPERATURE> TSTREAM;
  // Null until SetDims has run, so a test that finds it set also knows that SetDims was called.
  KZ_TEMPERATURE* temperatureAtSetDims = nullptr;
};

// A stream holding its sensor in a conditional array, as the streams do.
class TestStream : public KZ_GENERICSTREAM {
 public:
  // The map is a parameter so that tests can send the sensor's externals to other members of the
  // stream. With the default, TSTREAM reaches T.
  explicit TestStream(const char* externalsMap = "TSTREAM") : KZ_GENERICSTREAM(false) {
    KZ_GENERICSTREAM::Construct();
    P.AddProperty(this, "P", nullptr, KZ_DirNone, false);
    T.AddProperty(this, "T", nullptr, KZ_DirNone, false);
    KZ_SSENSOR_SET1.AddProperty(this, "KZ_SSENSOR_SET1", nullptr, KZ_DirNone, false);
    // AddProperty returns the registered member, and the map is set on the array, not on each
    // sensor. A sensor owned by the array is linked through it.
    SSENSOR.AddProperty(this, "SSENSOR", nullptr, KZ_DirNone, false)->ExternalsMap(externalsMap);
  }
  // Ties the array to its index set. The set may still be empty at this point: elements appear
  // when it is assigned later.
  void SetDims() override { SSENSOR.SetDim(KZ_SSENSOR_SET1); }

  KZ_PRESSURE P;
  KZ_TEMPERATURE T;
  // Decides which sensors exist. It is declared before the array that uses it, so it is destroyed
  // after it.
  KZ_INTEGERSET KZ_SSENSOR_SET1;
  KZ_ARRAY_I<TestSensor, TestSensor> SSENSOR;
};

// A chain of structure types: TESTCFG derives from TESTBASECFG; TESTCHEM
// stands apart.
class TestBaseCfg : public KZ_GENERICSTRUCTURE {
 public:
  // With false the object is left incomplete for a derived class, which then calls Construct
  // itself. If both constructors completed it, NRXN would be registered twice.
  explicit TestBaseCfg(bool complete = true) : KZ_GENERICSTRUCTURE(false) {
    if (complete) Construct();
  }
  void Construct() {
    KZ_GENERICSTRUCTURE::Construct();
    NRXN.AddProperty(this, "NRXN", nullptr, KZ_DirNone, false);
  }
  static const char* KZ_ContainerId() { return "Structure TESTBASECFG\tV7.2"; }
  // Compares its own id first and then asks the base, so a question climbs the chain one class at
  // a time. A derived class must repeat this with its own id, or it would answer for its base
  // alone.
  bool ContainerDerivesFrom(const char* name) const override {
    return CompareNoCase(KZ_ContainerId(), name) == 0 || KZ_GENERICSTRUCTURE::ContainerDerivesFrom(name);
  }
  KZ_INTEGERPARAMETER NRXN;
};

// Adds no members of its own: NRXN comes from the base, and the type differs from it by its id
// alone. That is enough for the compatibility tests, which ask about types.
class TestCfg : public TestBaseCfg {
 public:
  // Passes false so that the base constructor skips its Construct; the call below then completes
  // the whole object once.
  explicit TestCfg(bool complete = true) : TestBaseCfg(false) {
    if (complete) Construct();
  }
  void Construct() { TestBaseCfg::Construct(); }
  static const char* KZ_ContainerId() { return "Structure TESTCFG\tV7.2"; }
  bool ContainerDerivesFrom(const char* name) const override {
    return CompareNoCase(KZ_ContainerId(), name) == 0 || TestBaseCfg::ContainerDerivesFrom(name);
  }
};

// Shares nothing with the other two but KZ_GENERICSTRUCTURE, so it serves as the type that must be
// refused.
class TestChem : public KZ_GENERICSTRUCTURE {
 public:
  explicit TestChem(bool complete = true) : KZ_GENERICSTRUCTURE(false) {
    if (complete) KZ_GENERICSTRUCTURE::Construct();
  }
  static const char* KZ_ContainerId() { return "Structure TESTCHEM\tV7.2"; }
  bool ContainerDerivesFrom(const char* name) const override {
    return CompareNoCase(KZ_ContainerId(), name) == 0 || KZ_GENERICSTRUCTURE::ContainerDerivesFrom(name);
  }
};

// Links, globals and pending allocation failures are process-wide, so every test on this fixture
// gives them up at its end. Without the reset to 0, a failure that a test did not use up would hit
// the next one.
class References : public ::testing::Test {
 protected:
  void SetUp() override { Journal::Clear(); }
  void TearDown() override {
    HostLinks::Clear();
    host_test::FailNextAllocations(0);
  }
};

// -------------------------------------------------------- container ids

template <class T>
const char* ExternalTypeNameOf() {
  // A function template gives each instance a plain function pointer for the table below. The
  // local reference is gone when the caller reads the text, so the id must not be stored inside
  // it.
  KZ_External<T> reference;
  return reference.ExternalTypeName();
}

TEST(ExternalReferences, EveryInstanceReportsTheContainerIdOfItsKind) {
  struct Instance {
    const char* what;
    const char* (*reported)();
    const char* (*expected)();
  };
  // The rows come from the included list through the macro. The type is its variadic part because
  // a type such as KZ_ARRAY_S<A, B> contains a comma and would otherwise be split into two
  // arguments. The same text, turned into a string, names the row in a failure.
  const Instance instances[] = {
#define REFERENCED_TYPE(KIND, ID_CLASS, CLASS, ...) \
  {#__VA_ARGS__, ExternalTypeNameOf<__VA_ARGS__>, ID_CLASS::KZ_ContainerId},
#include "library/referenced_types.def"
  };
  for (const Instance& i : instances) EXPECT_STREQ(i.reported(), i.expected()) << i.what;
}

TEST(ExternalReferences, OnlyModelStreamPortAndStructureTypesReportTheirOwnId) {
  struct Case {
    const char* what;
    const char* reported;
    const char* expected;
  };
  // Variable and parameter types report the id of the host class they are built on, however many
  // levels lie between, and arrays report the matrix id whatever their elements are. The stream
  // and port rows spell out their ids because these types have their own.
  const Case cases[] = {
      {"mole fraction, built on the fraction", KZ_External<KZ_MOLEFRACTION>().ExternalTypeName(),
       KZ_REALVARIABLE::KZ_ContainerId()},
      {"wide mole fraction, two levels down", KZ_External<KZ_MOLEFRACTION_WIDE>().ExternalTypeName(),
       KZ_REALVARIABLE::KZ_ContainerId()},
      {"real parameter type", KZ_External<KZ_CPMASSPARAM>().ExternalTypeName(), KZ_REALPARAMETER::KZ_ContainerId()},
      {"integer parameter type", KZ_External<KZ_INTEGERPARAMETER0_ZOVRXNBASECFG>().ExternalTypeName(),
       KZ_INTEGERPARAMETER::KZ_ContainerId()},
      {"string parameter type", KZ_External<KZ_COMPONENTS>().ExternalTypeName(), KZ_STRINGPARAMETER::KZ_ContainerId()},
      {"string array", KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION, KZ_MOLEFRACTION>>().ExternalTypeName(),
       KZ_Matrix::KZ_ContainerId()},
      {"three-index array", KZ_External<KZ_ARRAY_SIS<KZ_POLATTRIBUTES, KZ_POLATTRIBUTES>>().ExternalTypeName(),
       KZ_Matrix::KZ_ContainerId()},
      {"array of a host class", KZ_External<KZ_ARRAY_I<KZ_REALVARIABLE, KZ_REALVARIABLE>>().ExternalTypeName(),
       KZ_Matrix::KZ_ContainerId()},
      {"array of a sibling class", KZ_External<KZ_ARRAY_I<KZ_LENGTHPARAMETER, KZ_LENGTHPARAMETER>>().ExternalTypeName(),
       KZ_Matrix::KZ_ContainerId()},
      {"stream", KZ_External<KZ_WORKSTREAM>().ExternalTypeName(), "Model WORKSTREAM\tV7.2"},
      {"port", KZ_External<KZ_WORKPORT>().ExternalTypeName(), "Port WORKPORT\tV7.2"},
      {"multiport companion", KZ_External<KZ_KZ_MIWORKPORT>().ExternalTypeName(),
       KZ_MULTIPORT_BaseType::KZ_ContainerId()},
      {"host's integer parameter", KZ_External<KZ_INTEGERPARAMETER>().ExternalTypeName(),
       KZ_INTEGERPARAMETER::KZ_ContainerId()},
      {"host's string parameter", KZ_External<KZ_STRINGPARAMETER>().ExternalTypeName(),
       KZ_STRINGPARAMETER::KZ_ContainerId()},
      {"host's real parameter", KZ_External<KZ_REALPARAMETER>().ExternalTypeName(), KZ_REALPARAMETER::KZ_ContainerId()},
      {"host's string set", KZ_External<KZ_STRINGSET>().ExternalTypeName(), KZ_STRINGSET::KZ_ContainerId()},
  };
  for (const Case& c : cases) EXPECT_STREQ(c.reported, c.expected) << c.what;
  // The companion must not pass for the port class it accompanies.
  EXPECT_STRNE(KZ_External<KZ_KZ_MIWORKPORT>().ExternalTypeName(), KZ_WORKPORT::KZ_ContainerId());
}

// The targets of the instances of one wrapper ("KZ_External") that the
// library exports, read from the virtual tables in its dynamic symbol table.
std::set<std::string> ExportedInstances(const std::string& wrapper) {
  const auto exports = ExportedSymbols(TAVRELO_LIBRARY_PATH);
  // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value. The
  // loop then runs over an empty list and the result is an empty set.
  EXPECT_TRUE(exports.has_value()) << TAVRELO_LIBRARY_PATH;
  const std::string vtable = "vtable for " + wrapper + "<";
  std::set<std::string> targets;
  for (const std::string& symbol : exports.value_or(std::vector<std::string>{})) {
    int status = 0;
    // The demangler returns a buffer from malloc, so the deleter is free, not delete.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status),
                                                     std::free);
    // Status is tested first because the name is null when demangling fails, and a string must not
    // be built from null. rfind with position 0 tests whether the name starts with the prefix.
    if (status != 0 || std::string(name.get()).rfind(vtable, 0) != 0) continue;
    // For "vtable for KZ_External<KZ_TIME_>" this leaves "KZ_TIME_>", and the next step
    // "KZ_TIME_". For an array written "KZ_ARRAY_I<A, A> >" the blank before the last bracket has
    // to go as well, or the same target would have two spellings.
    std::string target = std::string(name.get()).substr(vtable.size());
    target.pop_back();  // the instance's closing bracket, after a blank where the target ends in one
    if (target.back() == ' ') target.pop_back();
    targets.insert(target);
  }
  return targets;
}

TEST(ReferenceInstances, TheLibraryExportsOneExternalPerTypeAndArray) {
  const std::set<std::string> targets = ExportedInstances("KZ_External");
  EXPECT_EQ(targets.size(), static_cast<size_t>(totals::kReferencedTypes));
  std::map<std::string, int> byForm;  // array form, or "" for a type
  // Cuts an array name at its first bracket: "KZ_ARRAY_S<KZ_STRINGSET, KZ_STRINGSET>" counts under
  // "KZ_ARRAY_S". A name without the array prefix counts as a plain type.
  for (const std::string& target : targets)
    ++byForm[target.rfind("KZ_ARRAY_", 0) == 0 ? target.substr(0, target.find('<')) : ""];
  // The types listed, ports, companions, variable and parameter types; then
  // the arrays by form.
  const std::map<std::string, int> expected = {{"", totals::kListedTypes + totals::kPorts + totals::kCompanions +
                                                        totals::kVariableTypes + totals::kParameterTypes},
                                               {"KZ_ARRAY_I", totals::kArraysI},
                                               {"KZ_ARRAY_S", totals::kArraysS},
                                               {"KZ_ARRAY_IS", totals::kArraysIS},
                                               {"KZ_ARRAY_SS", totals::kArraysSS},
                                               {"KZ_ARRAY_SI", totals::kArraysSI},
                                               {"KZ_ARRAY_II", totals::kArraysII},
                                               {"KZ_ARRAY_ISS", totals::kArraysISS},
                                               {"KZ_ARRAY_SIS", totals::kArraysSIS}};
  // Comparing the whole maps also catches an array form that the expected list does not have.
  EXPECT_EQ(byForm, expected);
  // Arrays over host and sibling classes have instances; the classes
  // themselves have none of the library's.
  for (const char* target : {"KZ_ARRAY_I<KZ_REALVARIABLE, KZ_REALVARIABLE>", "KZ_ARRAY_S<KZ_STRINGSET, KZ_STRINGSET>",
                             "KZ_ARRAY_I<KZ_LENGTHPARAMETER, KZ_LENGTHPARAMETER>", "KZ_FLOW_MOL_", "KZ_TIME_"})
    EXPECT_EQ(targets.count(target), 1u) << target;
  for (const char* target : {"KZ_REALVARIABLE", "KZ_INTEGERSET", "KZ_LENGTHPARAMETER", "KZ_STRINGSET",
                             "KZ_STRINGPARAMETER", "KZ_REALPARAMETER", "KZ_INTEGERPARAMETER"})
    EXPECT_EQ(targets.count(target), 0u) << target;
}

// A replaceable member exists over every type and array an external does;
// a global-structure reference over each structure type; no global-parameter
// reference is exported.
TEST(ReferenceInstances, TheOtherWrappersCoverWhatTheyAreBuiltOver) {
  // The sets are compared name by name, so a type added for one wrapper and forgotten for the
  // other shows up in the failure.
  EXPECT_EQ(ExportedInstances("KZ_Virtual"), ExportedInstances("KZ_External"));
  const std::set<std::string> structures = ExportedInstances("KZ_GLOBALSTRUCTUREREFNAME");
  EXPECT_EQ(structures.size(), static_cast<size_t>(totals::kStructures));
  EXPECT_EQ(structures.count("KZ_ZOVRXNCFG"), 1u);
  EXPECT_EQ(structures.count("KZ_CHEMISTRY"), 1u);
  // An unreadable library would also give an empty set, but ExportedInstances reports that as a
  // failure of its own.
  EXPECT_TRUE(ExportedInstances("KZ_Global").empty());
}

// ------------------------------------------------------------ externals

TEST_F(References, AnExternalIsRegisteredWithoutDescriptionOrDirection) {
  KZ_GENERICMODEL owner;
  KZ_External<KZ_TEMPERATURE> t;
  EXPECT_EQ(t.Owner(), nullptr);
  // Drops whatever was recorded up to here, so the single entry expected below belongs to t.
  Journal::Clear();
  t.AddProperty(&owner, "T", nullptr, KZ_DirNone, false);
  EXPECT_EQ(t.Owner(), &owner);
  auto registered = Journal::Of(JournalEntry::kRegister);
  ASSERT_EQ(registered.size(), 1u);
  EXPECT_EQ(registered[0].name, "T");
  EXPECT_EQ(registered[0].text, "external");
  EXPECT_FALSE(registered[0].description.has_value());
  EXPECT_EQ(registered[0].a, 0);
  EXPECT_EQ(registered[0].b, 0);
}

TEST_F(References, ExternalsOfAnArrayElementLinkToTheHoldingStreamBeforeItsSetDims) {
  TestStream stream;
  // Called while the index set is still empty, so no sensor exists yet. The assignment on the next
  // line creates sensor 1, and that is when it must be linked and then given its SetDims.
  stream.SetDims();
  stream.KZ_SSENSOR_SET1.AssignUser(KZ_IntSetValue(1, 1));
  ASSERT_EQ(stream.SSENSOR.ElementCount(), 1);
  TestSensor& sensor = stream.SSENSOR(1);
  EXPECT_EQ(&*sensor.P, &stream.P);
  EXPECT_EQ(&*sensor.TSTREAM, &stream.T);  // "TSTREAM" maps to the stream's T
  // Shows the order as well as the target: had SetDims run before the link, its dereference would
  // have ended the process.
  EXPECT_EQ(sensor.temperatureAtSetDims, &stream.T);
}

TEST_F(References, TheExternalsMapRenamesTargets) {
  struct Case {
    const char* map;
    // The targets are functions of the stream because each case builds its own, so no address is
    // known when the table is written.
    const KZ_Containable* (*pressureTarget)(TestStream&);
    const KZ_Containable* (*temperatureTarget)(TestStream&);
  };
  // The second case crosses the names: the sensor's P must reach the stream's T, and its TSTREAM
  // the stream's P. The last case expects P to link by its own name and TSTREAM to find no target.
  const Case cases[] = {
      {"TSTREAM", [](TestStream& s) -> const KZ_Containable* { return &s.P; },
       [](TestStream& s) -> const KZ_Containable* { return &s.T; }},
      {"P=T, TSTREAM=P", [](TestStream& s) -> const KZ_Containable* { return &s.T; },
       [](TestStream& s) -> const KZ_Containable* { return &s.P; }},
      {"", [](TestStream& s) -> const KZ_Containable* { return &s.P; },
       [](TestStream&) -> const KZ_Containable* { return nullptr; }},
  };
  for (const Case& c : cases) {
    TestStream stream(c.map);
    TestSensor sensor;
    // Places the sensor under the stream's array, which carries the map, without creating an
    // element through the index set.
    sensor.SetOwnerAndName(&stream.SSENSOR, "");
    int unlinked = HostLinks::LinkExternalsByName(sensor, stream);
    // IsLinked is asked first because dereferencing an unlinked external would end the test
    // program.
    EXPECT_EQ(sensor.P.IsLinked() ? &*sensor.P : nullptr, c.pressureTarget(stream)) << c.map;
    EXPECT_EQ(sensor.TSTREAM.IsLinked() ? &*sensor.TSTREAM : nullptr, c.temperatureTarget(stream)) << c.map;
    // P finds a target in all three cases, so the count of unlinked externals is 1 exactly when
    // TSTREAM has none.
    EXPECT_EQ(unlinked, c.temperatureTarget(stream) ? 0 : 1) << c.map;
  }
}

TEST_F(References, HostOwnedExternalsDereferenceTheLinkedParameter) {
  KZ_INTEGERPARAMETER icfg;
  KZ_STRINGPARAMETER irxn;
  KZ_External<KZ_INTEGERPARAMETER> ICFG;
  KZ_External<KZ_STRINGPARAMETER> IRXN;
  // Links directly to a given object; neither external has an owner or a registered name, and
  // neither is needed for this.
  HostLinks::LinkExternal(ICFG, &icfg);
  HostLinks::LinkExternal(IRXN, &irxn);
  EXPECT_EQ(&*ICFG, &icfg);
  EXPECT_EQ(&*IRXN, &irxn);
}

using ReferencesDeathTest = References;

TEST_F(ReferencesDeathTest, AnUnlinkedExternalStopsNamingTheMember) {
  KZ_GENERICMODEL parent;
  KZ_GENERICMODEL child;
  // Gives the child the name that opens the path in the message: CHILD.T.
  child.AddProperty(&parent, "CHILD", nullptr, KZ_DirNone, false);
  KZ_External<KZ_TEMPERATURE> t;
  t.AddProperty(&child, "T", nullptr, KZ_DirNone, false);
  // The result is the number of references left unlinked.
  EXPECT_EQ(HostLinks::LinkTree(parent), 1);  // the parent has no T
  // EXPECT_EXIT runs the dereference in a child process, so the exit with code 70 does not end the
  // tests. The backslashes make the dot in the pattern a literal one.
  EXPECT_EXIT(*t, ::testing::ExitedWithCode(70), "CHILD\\.T: external reference used before it was linked");
}

TEST_F(ReferencesDeathTest, AnExternalWhoseTargetIsGoneStops) {
  KZ_External<KZ_TEMPERATURE> t;
  {
    // Destroyed at the closing brace while t still refers to it. The reference has to notice this
    // and stop as if it had not been linked, not hand out a dangling address.
    KZ_TEMPERATURE gone;
    HostLinks::LinkExternal(t, &gone);
  }
  EXPECT_EXIT(*t, ::testing::ExitedWithCode(70), "external reference used before it was linked");
}

// -------------------------------------------------------------- globals

TEST_F(References, GlobalsAreCreatedWithTheirDefaultsAndSharedByName) {
  KZ_GENERICMODEL first, second;
  KZ_Global<KZ_FLASHMODE> basis;
  KZ_Global<KZ_FLASHMODE> sameBasis;
  KZ_Global<KZ_ONOFF> damping;
  basis.AddProperty(&first, "GLOBALFLASHBASIS", nullptr, KZ_DirNone, false);
  damping.AddProperty(&first, "GLOBALPROPDAMPING", "Property damping", KZ_DirNone, false);
  // Differs from the first name in case alone, so it must share that global and not create a
  // second one.
  sameBasis.AddProperty(&second, "GlobalFlashBasis", nullptr, KZ_DirNone, false);
  // Registration creates nothing; the global comes into being when its owner is linked.
  EXPECT_EQ(HostLinks::Global("GLOBALFLASHBASIS"), nullptr);

  EXPECT_EQ(HostLinks::LinkTree(first), 0);
  EXPECT_EQ(HostLinks::LinkTree(second), 0);
  auto* global = dynamic_cast<KZ_FLASHMODE*>(HostLinks::Global("globalflashbasis"));
  ASSERT_NE(global, nullptr);
  EXPECT_STREQ(global->v(), "Equation");
  EXPECT_EQ(&*basis, global);
  EXPECT_EQ(&*sameBasis, global);
  EXPECT_STREQ((*damping).v(), "Off");

  // Linking may register other things, so the global entries are picked out. They keep the order
  // of the AddProperty calls: basis, damping, then sameBasis.
  std::vector<JournalEntry> registered;
  for (const JournalEntry& e : Journal::Of(JournalEntry::kRegister))
    if (e.text == "global") registered.push_back(e);
  ASSERT_EQ(registered.size(), 3u);
  EXPECT_EQ(registered[1].name, "GLOBALPROPDAMPING");
  EXPECT_EQ(registered[1].description.value_or("(none)"), "Property damping");
  EXPECT_FALSE(registered[0].description.has_value());
}

TEST_F(References, AGlobalDefinedByTheFlowsheetIsTheOneLinked) {
  KZ_GENERICMODEL owner;
  KZ_Global<KZ_REALPARAMETER> pmax;
  pmax.AddProperty(&owner, "P_MAX", nullptr, KZ_DirNone, false);
  // Defined before the link, so LinkGlobal must find it under P_MAX and not create a default. The
  // 500 read back through pmax confirms that the value belongs to this object.
  KZ_REALPARAMETER* defined = new KZ_REALPARAMETER(true);
  defined->AssignUser(YWValue(500.0));
  EXPECT_EQ(HostLinks::DefineGlobal("P_MAX", defined), defined);
  EXPECT_TRUE(HostLinks::LinkGlobal(pmax));
  EXPECT_EQ(&*pmax, defined);
  EXPECT_DOUBLE_EQ((*pmax).v(), 500.0);
  EXPECT_EQ(HostLinks::DefineGlobal("P_MIN", nullptr), nullptr);
}

TEST_F(References, NewDefaultGlobalBuildsDistinctCompleteObjectsOrNull) {
  KZ_Global<KZ_TIMESCALERPARAMETER> scaler;
  KZ_Type* a = scaler.NewDefaultGlobal();
  KZ_Type* b = scaler.NewDefaultGlobal();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  // Both objects belong to the caller, which deletes them below. A count of 1 shows that the
  // initialization ran once and was not repeated by a base constructor.
  EXPECT_EQ(static_cast<KZ_VarParam*>(a)->InitializationCount(), 1);
  EXPECT_FALSE(scaler.IsLinked());
  delete a;
  delete b;

  // Measured after the deletes. With the next allocation made to fail, the result must be null and
  // the count unchanged, so nothing half built is left behind.
  long live = host_test::LiveBlocks();
  host_test::FailNextAllocations(1);
  EXPECT_EQ(scaler.NewDefaultGlobal(), nullptr);
  EXPECT_EQ(host_test::LiveBlocks(), live);
}

TEST_F(References, AGlobalThatCannotBeCreatedStaysUnlinked) {
  KZ_GENERICMODEL owner;
  KZ_Global<KZ_YESNO> atts;
  atts.AddProperty(&owner, "POLYMERSTREAMATTS", nullptr, KZ_DirNone, false);
  // One failure is enough to stop the creation. LinkTree then reports one unlinked reference, and
  // no entry for the name remains in the flowsheet.
  host_test::FailNextAllocations(1);
  EXPECT_EQ(HostLinks::LinkTree(owner), 1);
  EXPECT_FALSE(atts.IsLinked());
  EXPECT_EQ(HostLinks::Global("POLYMERSTREAMATTS"), nullptr);
}

TEST_F(References, ClearingTheFlowsheetFreesItsGlobals) {
  long live = host_test::LiveBlocks();
  {
    // The inner block ends the owner and its reference first, so what Clear must still free is
    // what the flowsheet itself holds.
    KZ_GENERICMODEL owner;
    KZ_Global<KZ_STRINGSET> set;
    set.AddProperty(&owner, "STREAMCLASSSET", nullptr, KZ_DirNone, false);
    HostLinks::LinkTree(owner);
    EXPECT_GT(host_test::LiveBlocks(), live);
  }
  HostLinks::Clear();
  EXPECT_EQ(host_test::LiveBlocks(), live);
}

// ------------------------------------------------ a standalone instance

// An instance that no model holds, with an external of each kind the host
// stands in for.
struct StandAlone {
  StandAlone() {
    T.AddProperty(&model, "T", nullptr, KZ_DirNone, false);
    EFFTYPE.AddProperty(&model, "EFFTYPE", nullptr, KZ_DirNone, false);
    X.AddProperty(&model, "X", nullptr, KZ_DirNone, false);
  }
  // Declared first, so the model is constructed before the externals registered on it and
  // destroyed after them.
  KZ_GENERICMODEL model;
  KZ_External<KZ_TEMPERATURE> T;
  KZ_External<KZ_EFFICTYPE> EFFTYPE;
  KZ_External<KZ_ARRAY_S<KZ_MOLEFRACTION>> X;
};

// Its externals link to objects of the holder PARENT, of the host class of
// each one's kind at that class's defaults, shared by name; the array makes
// every element the instance looks up; the flowsheet's end frees them all.
TEST_F(References, AStandaloneInstancesExternalsLinkToObjectsOfTheHolderParent) {
  const long live = host_test::LiveBlocks();
  {
    StandAlone a, b;
    // The holder does not exist until the first link needs it.
    EXPECT_EQ(HostLinks::Parent(), nullptr);
    EXPECT_EQ(HostLinks::LinkTree(a.model), 0);
    ASSERT_NE(HostLinks::Parent(), nullptr);
    EXPECT_STREQ(HostLinks::Parent()->Name(), "PARENT");

    KZ_REALVARIABLE& t = Ref(a.T);
    EXPECT_EQ(typeid(t), typeid(KZ_REALVARIABLE));
    EXPECT_EQ(t.PathFrom(&a.model), "PARENT.T");
    EXPECT_EQ(t.v(), 1.0);
    EXPECT_EQ(t.LOWER().Value(), YWValue(-1e9));
    KZ_STRINGPARAMETER& efficiency = Ref(a.EFFTYPE);
    EXPECT_EQ(typeid(efficiency), typeid(KZ_STRINGPARAMETER));
    EXPECT_STREQ(efficiency.v(), "");
    EXPECT_EQ(efficiency.PathFrom(&a.model), "PARENT.EFFTYPE");

    // Looking up a key creates the element, and the later lookup of "water" must return this same
    // object, not another one.
    KZ_REALVARIABLE& water = Ref(a.X)("WATER");
    EXPECT_EQ(typeid(water), typeid(KZ_REALVARIABLE));
    EXPECT_EQ(water.PathFrom(&a.model), "PARENT.X(WATER)");
    EXPECT_EQ(&Ref(a.X)("water"), &water);
    // An element that memory failed is reported and made at the next try.
    const int outOfMemory = host::OutOfMemoryCount();
    host_test::FailNextAllocations(1);
    EXPECT_EQ(Ref(a.X)("ETHANOL").PathFrom(&a.model), "PARENT.X(ETHANOL)");
    EXPECT_EQ(host::OutOfMemoryCount(), outOfMemory + 1);

    EXPECT_EQ(HostLinks::LinkTree(b.model), 0);
    EXPECT_EQ(&Ref(b.T), &t);
    // Linking the same instance again must keep the existing array and its WATER element;
    // otherwise addresses already handed out would go stale.
    EXPECT_EQ(HostLinks::LinkTree(a.model), 0);
    EXPECT_EQ(&Ref(a.X)("WATER"), &water);
    EXPECT_GT(host_test::LiveBlocks(), live);
    // Clears while a and b still exist, so their externals outlive the targets. From here on t,
    // efficiency and water dangle and must not be used.
    HostLinks::Clear();
    EXPECT_EQ(HostLinks::Parent(), nullptr);
  }
  EXPECT_EQ(host_test::LiveBlocks(), live);
}

// A string set and an integer parameter stand in too, empty and 0.
TEST_F(References, SetAndIntegerExternalsOfAStandaloneInstanceLinkToTheHolder) {
  KZ_GENERICMODEL model;
  KZ_External<KZ_STRINGSET> phases;
  phases.AddProperty(&model, "ACTIVEPHASE", nullptr, KZ_DirNone, false);
  KZ_External<KZ_INTEGERPARAMETER> index;
  index.AddProperty(&model, "ICFG", nullptr, KZ_DirNone, false);
  EXPECT_EQ(HostLinks::LinkTree(model), 0);
  KZ_STRINGSET& set = Ref(phases);
  EXPECT_EQ(typeid(set), typeid(KZ_STRINGSET));
  EXPECT_EQ(set.v().SetSize(), 0);
  EXPECT_EQ(set.PathFrom(&model), "PARENT.ACTIVEPHASE");
  EXPECT_EQ(typeid(*index), typeid(KZ_INTEGERPARAMETER));
  EXPECT_EQ((*index).v(), 0);
  HostLinks::Clear();
}

// Nothing stands in for an external of a model or port type, nor for one
// whose name PARENT already holds for another kind; each is reported.
TEST_F(References, AnExternalTheHolderCannotStandInForStaysUnlinked) {
  // Linked first so that PARENT already holds T as a real variable. The string external of the
  // same name below then collides with it.
  StandAlone a;
  ASSERT_EQ(HostLinks::LinkTree(a.model), 0);
  KZ_GENERICMODEL other;
  KZ_External<KZ_WORKPORT> port;
  port.AddProperty(&other, "IN_WS", nullptr, KZ_DirNone, false);
  KZ_External<KZ_STRINGPARAMETER> text;
  text.AddProperty(&other, "T", nullptr, KZ_DirNone, false);
  const int diagnostics = host::DiagnosticCount();
  EXPECT_EQ(HostLinks::LinkTree(other), 2);
  EXPECT_FALSE(port.IsLinked());
  EXPECT_FALSE(text.IsLinked());
  EXPECT_EQ(host::DiagnosticCount(), diagnostics + 2);
}

TEST_F(ReferencesDeathTest, AnUnlinkedGlobalStopsNamingTheMember) {
  KZ_GENERICMODEL owner;
  // The owner has a name but no owner of its own, so the path in the message begins with PROPS.
  owner.SetOwnerAndName(nullptr, "PROPS");
  KZ_Global<KZ_PROPERTYMODE> mode;
  mode.AddProperty(&owner, "GLOBALPROPMODE", nullptr, KZ_DirNone, false);
  EXPECT_EXIT(*mode, ::testing::ExitedWithCode(70),
              "PROPS\\.GLOBALPROPMODE: global parameter used before it was linked");
}

// ---------------------------------------------------- global structures

TEST(GlobalStructureReferences, AStructureIsCompatibleWhenItsTypeIsTheReferencedOrDerivedFromIt) {
  // The references are neither registered nor linked: compatibility depends on the types alone.
  TestBaseCfg base;
  TestCfg derived;
  TestChem chemistry;
  KZ_GLOBALSTRUCTUREREFNAME<TestBaseCfg> toBase;
  KZ_GLOBALSTRUCTUREREFNAME<TestCfg> toDerived;
  KZ_GLOBALSTRUCTUREREFNAME<TestChem> toChemistry;
  struct Case {
    const char* what;
    bool answer;
    bool expected;
  };
  // The relation runs one way: a reference to the base accepts the derived structure, but not the
  // reverse. The chemistry row joins two answers with "or", so its false requires both to be
  // false.
  const Case cases[] = {
      {"base reference, derived structure", toBase.CheckCompatibleStructureType(&derived), true},
      {"base reference, base structure", toBase.CheckCompatibleStructureType(&base), true},
      {"derived reference, base structure", toDerived.CheckCompatibleStructureType(&base), false},
      {"derived reference, derived structure", toDerived.CheckCompatibleStructureType(&derived), true},
      {"chemistry reference, reaction structures",
       toChemistry.CheckCompatibleStructureType(&base) || toChemistry.CheckCompatibleStructureType(&derived), false},
      {"base reference, chemistry", toBase.CheckCompatibleStructureType(&chemistry), false},
      {"no structure", toBase.CheckCompatibleStructureType(nullptr), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.answer, c.expected) << c.what;
}

TEST_F(References, AGlobalStructureIsReachedByTheNameTheReferenceHolds) {
  KZ_GENERICMODEL owner;
  KZ_GLOBALSTRUCTUREREFNAME<TestBaseCfg> irxncfg;
  irxncfg.AddProperty(&owner, "IRXNCFG", nullptr, KZ_DirNone, false);
  EXPECT_EQ(Journal::Of(JournalEntry::kRegister).back().text, "globalstructure");
  EXPECT_EQ(irxncfg.Owner(), &owner);

  auto* reactions = new TestCfg(true);
  HostLinks::DefineGlobalStructure("Reactions", reactions);
  // Differs in case from the name the structure was defined under. LinkTree is not called here: a
  // name that designates a compatible structure is enough to dereference.
  irxncfg.AssignUser(YWValue("REACTIONS"));
  EXPECT_EQ(&*irxncfg, reactions);
  // Uses the implicit conversion, which must reach the same object as the dereference.
  TestBaseCfg& converted = irxncfg;
  EXPECT_EQ(&converted, &*irxncfg);
}

TEST_F(References, CreateDummyInstanceBuildsDistinctCompleteStructuresOrNull) {
  KZ_GLOBALSTRUCTUREREFNAME<TestCfg> reference;
  KZ_ModelType* a = reference.CreateDummyInstance();
  KZ_ModelType* b = reference.CreateDummyInstance();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  // Finding NRXN shows that Construct has run, so the dummy is complete and not a bare object.
  EXPECT_NE(a->FindProperty("NRXN"), nullptr);
  EXPECT_NE(b->FindProperty("NRXN"), nullptr);
  EXPECT_TRUE(reference.CheckCompatibleStructureType(a));
  delete a;
  delete b;

  long live = host_test::LiveBlocks();
  host_test::FailNextAllocations(1);
  EXPECT_EQ(reference.CreateDummyInstance(), nullptr);
  // The first forced failure was used up by CreateDummyInstance, so the next call needs one of its
  // own.
  host_test::FailNextAllocations(1);
  EXPECT_EQ(HostLinks::CreateGlobalStructure(reference, "CFG"), nullptr);
  EXPECT_EQ(HostLinks::GlobalStructure("CFG"), nullptr);
  EXPECT_EQ(host_test::LiveBlocks(), live);

  // The same name can be created after the failed attempt, which must therefore have left no entry
  // under it.
  KZ_ModelType* created = HostLinks::CreateGlobalStructure(reference, "CFG");
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(HostLinks::GlobalStructure("cfg"), created);
}

// A name that designates no structure of the reference's type yields the
// reference's stand-in, which says so (the flowsheet reports a name the user
// gives).
TEST_F(References, ANameThatDesignatesNoStructureYieldsTheStandIn) {
  KZ_GENERICMODEL owner;
  KZ_GLOBALSTRUCTUREREFNAME<TestCfg> irxncfg;
  irxncfg.AddProperty(&owner, "IRXNCFG", nullptr, KZ_DirNone, false);
  ASSERT_EQ(HostLinks::LinkTree(owner), 0);
  KZ_ModelType* standIn = &*irxncfg;
  ASSERT_NE(standIn, nullptr);
  HostLinks::DefineGlobalStructure("BASE", new TestBaseCfg(true));
  auto* cfg = HostLinks::DefineGlobalStructure("CFG", new TestCfg(true));
  struct Step {
    const char* name;
    KZ_ModelType* yields;
    bool standsIn;  // in place of the name
  };
  const Step steps[] = {
      {"NOSUCH", standIn, true}, {"nosuch", standIn, true}, {"BASE", standIn, true},
      {"CFG", cfg, false},       {"NOSUCH", standIn, true}, {"", standIn, false},
  };
  for (const Step& step : steps) {
    irxncfg.AssignUser(YWValue(step.name));
    // Taken after the assignment, so the comparison covers the dereference and the question that
    // follows it.
    const int diagnostics = host::DiagnosticCount();
    EXPECT_EQ(&*irxncfg, step.yields) << step.name;
    EXPECT_EQ(irxncfg.StandsInForItsName(), step.standsIn) << step.name;
    EXPECT_EQ(host::DiagnosticCount(), diagnostics) << step.name << ": the reference reports nothing";
  }
}

// The references of one class share their stand-in, which goes with the
// last of them; a reference of another class has one of its own.
TEST_F(References, TheReferencesOfOneClassShareTheirStandIn) {
  KZ_GENERICMODEL owner;
  // Held in optionals so that each reference can be ended by reset() at a chosen point while the
  // owner lives on.
  std::optional<KZ_GLOBALSTRUCTUREREFNAME<TestCfg>> first(std::in_place), second(std::in_place);
  KZ_GLOBALSTRUCTUREREFNAME<TestBaseCfg> base;
  first->AddProperty(&owner, "FIRST", nullptr, KZ_DirNone, false);
  second->AddProperty(&owner, "SECOND", nullptr, KZ_DirNone, false);
  base.AddProperty(&owner, "BASE", nullptr, KZ_DirNone, false);
  ASSERT_EQ(HostLinks::LinkTree(owner), 0);
  // The first star opens the optional and the second dereferences the reference inside it.
  KZ_ModelType* shared = &**first;
  EXPECT_EQ(&**second, shared);
  EXPECT_NE(&*base, shared);
  EXPECT_TRUE(base.CheckCompatibleStructureType(&*base));
  first.reset();
  EXPECT_TRUE(KZ_Containable::IsLive(shared)) << "the second reference still holds it";
  EXPECT_EQ(&**second, shared);
  second.reset();
  // The pointer is used here as an address to ask about; the object it pointed to is gone and must
  // not be dereferenced.
  EXPECT_FALSE(KZ_Containable::IsLive(shared));

  KZ_GLOBALSTRUCTUREREFNAME<TestCfg> later;
  later.AddProperty(&owner, "LATER", nullptr, KZ_DirNone, false);
  ASSERT_EQ(HostLinks::LinkTree(owner), 0);
  EXPECT_TRUE(KZ_Containable::IsLive(&*later)) << "made again, not the one gone";
}

TEST_F(ReferencesDeathTest, AStructureReferenceNeverLinkedStops) {
  KZ_GENERICMODEL owner;
  KZ_GLOBALSTRUCTUREREFNAME<TestCfg> irxncfg;
  irxncfg.AddProperty(&owner, "IRXNCFG", nullptr, KZ_DirNone, false);
  irxncfg.AssignUser(YWValue("BASE"));
  EXPECT_EXIT(*irxncfg, ::testing::ExitedWithCode(70), "IRXNCFG: global-structure reference used before it was linked");
}

}  // namespace
