// The assay and the blend through their factories and the driver: the same
// members, assignments and equations under their own container ids, the mass
// basis always and the standard-liquid-volume basis when the stream's bases
// ask for it, one non-zero per leaf of each equation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kz_agreement.h"
#include "pellicon.h"
#include "support/host_session.h"
#include "support/journal_views.h"
#include "support/model_session.h"
#include "support/test_helpers.h"

namespace {

// The tests that loop over this list trace the type name, so a failure tells which of the two
// departed from the shared expectation.
const char* const kTypes[] = {"ASSAY", "BLEND"};

TEST(AssayAndBlend, RegisterTheStreamsFourReferencesThenTheirThreeCompositions) {
  // Vectors compare in order, so the four references must be registered before the three
  // compositions. Each reference carries the "external" mark, while the compositions leave that
  // field at its default.
  const std::vector<Registration> expected = {{"COMPBASIS", std::nullopt, "external"},
                                              {"FLOWBASIS", std::nullopt, "external"},
                                              {"MWC", std::nullopt, "external"},
                                              {"VLSTDC", std::nullopt, "external"},
                                              {"ZN", std::nullopt},
                                              {"ZMN", std::nullopt},
                                              {"ZVLSTDN", std::nullopt}};
  for (const char* type : kTypes) {
    SCOPED_TRACE(type);
    FactorySession s(type, {"A", "B"});
    ASSERT_TRUE(s.SetUp({}));
    EXPECT_EQ(OwnRegistrations(s.model), expected);
    for (const auto& e : Journal::Of(JournalEntry::kRegister, s.model)) EXPECT_EQ(e.a, 0) << e.name;
  }
}

TEST(AssayAndBlend, IdentifyThemselvesEachByItsOwnContainerId) {
  FactorySession assay("ASSAY", {"A"});
  // EXPECT_STREQ compares the characters and not the pointers; the tab before the version is part
  // of the id.
  EXPECT_STREQ(assay.model->KZ_DefaultDESCRIPTION(), "Model ASSAY\tV7.2");
  // The id is matched without regard to case, but the sibling's id is refused: neither type
  // derives from the other, although they state the same equations.
  EXPECT_TRUE(assay.model->ContainerDerivesFrom("model assay\tv7.2"));
  EXPECT_FALSE(assay.model->ContainerDerivesFrom("Model BLEND\tV7.2"));
  FactorySession blend("BLEND", {"A"});
  EXPECT_STREQ(blend.model->KZ_DefaultDESCRIPTION(), "Model BLEND\tV7.2");
  EXPECT_TRUE(blend.model->ContainerDerivesFrom("MODEL BLEND\tV7.2"));
  EXPECT_FALSE(blend.model->ContainerDerivesFrom("Model ASSAY\tV7.2"));
  EXPECT_TRUE(blend.model->ContainerDerivesFrom(KZ_GENERICMODEL::KZ_ContainerId()));
}

TEST(AssayAndBlend, EveryMoleFractionStartsAtZeroAndMustBeGiven) {
  for (const char* type : kTypes) {
    SCOPED_TRACE(type);
    FactorySession s(type, {"A", "B", "C"});
    ASSERT_TRUE(s.SetUp({}));
    // All the zero values come first and the specifications after them, each group in component
    // order; values and specifications mixed component by component would fail the comparison.
    const std::vector<Assignment> expected = {
        {1, "ZN(A)", KZ_Value::kReal, RealText(0.0)},     {1, "ZN(B)", KZ_Value::kReal, RealText(0.0)},
        {1, "ZN(C)", KZ_Value::kReal, RealText(0.0)},     {2, "ZN(A).SPEC", KZ_Value::kSpecification, "4"},
        {2, "ZN(B).SPEC", KZ_Value::kSpecification, "4"}, {2, "ZN(C).SPEC", KZ_Value::kSpecification, "4"}};
    EXPECT_EQ(OwnAssignments(s.model), expected);

    // An empty component list is valid input: set-up succeeds and leaves neither assignments nor
    // equations.
    FactorySession empty(type, {});
    ASSERT_TRUE(empty.SetUp({}));
    EXPECT_TRUE(OwnAssignments(empty.model).empty());
    EXPECT_EQ(empty.sheet.EquationCount(empty.model), 0);
  }
}

// The text is in prefix form: ZMN(A) * sum(MWC*ZN) - sum(ZN) * ZN(A) * MWC(A). With ZN of 0.5 each
// and MWC of 10 and 30, 20 * ZMN(A) = 1 * 0.5 * 10, so ZMN(A) is 0.25. There is no division, and
// ZN need not sum to one.
const std::vector<std::string> kMassBasis = {
    "KZ_Eqn1, 1: opMinus opTimes ZMN(A) opSigma opTimes PARENT.MWC(A) ZN(A) opTimes PARENT.MWC(B) ZN(B) opEnd "
    "opTimes opTimes opSigma ZN(A) ZN(B) opEnd ZN(A) PARENT.MWC(A)",
    "KZ_Eqn1, 1: opMinus opTimes ZMN(B) opSigma opTimes PARENT.MWC(A) ZN(A) opTimes PARENT.MWC(B) ZN(B) opEnd "
    "opTimes opTimes opSigma ZN(A) ZN(B) opEnd ZN(B) PARENT.MWC(B)"};
// The shape is that of the mass basis with VLSTDC in place of MWC, but inside the first sum ZN now
// precedes its factor. The texts are compared literally, so this order matters.
const std::vector<std::string> kVolumeBasis = {
    "KZ_Eqn2, 2: opMinus opTimes ZVLSTDN(A) opSigma opTimes ZN(A) PARENT.VLSTDC(A) opTimes ZN(B) PARENT.VLSTDC(B) "
    "opEnd opTimes opTimes opSigma ZN(A) ZN(B) opEnd ZN(A) PARENT.VLSTDC(A)",
    "KZ_Eqn2, 2: opMinus opTimes ZVLSTDN(B) opSigma opTimes ZN(A) PARENT.VLSTDC(A) opTimes ZN(B) PARENT.VLSTDC(B) "
    "opEnd opTimes opTimes opSigma ZN(A) ZN(B) opEnd ZN(B) PARENT.VLSTDC(B)"};

// The flow basis "StdVol" (ignoring case), or a composition basis on
// standard liquid volume, adds the volume fractions in block 2.
TEST(AssayAndBlend, TheStreamsBasesDecideTheStandardLiquidVolumeFractions) {
  struct Case {
    const char* flowBasis;
    const char* compositionBasis;
    bool volume;
  };
  // The last two rows are the near misses: a flow basis of "Volume" does not count by itself, and
  // neither does a bare "StdVol" as composition basis, without "-Flow" or "-Frac" after it.
  const Case cases[] = {{"Mole", "Mole-Flow", false},  {"StdVol", "Mole-Flow", true},   {"stdvol", "Mass-Frac", true},
                        {"Mole", "StdVol-Flow", true}, {"Volume", "StdVol-Frac", true}, {"Volume", "Mole-Frac", false},
                        {"Mass", "StdVol", false}};
  for (const char* type : kTypes)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(type) + " " + c.flowBasis + " " + c.compositionBasis);
      FactorySession s(type, {"A", "B"});
      ASSERT_TRUE(s.SetUp({{"PARENT.FLOWBASIS", c.flowBasis}, {"PARENT.COMPBASIS", c.compositionBasis}}));
      // The volume equations follow the mass equations and do not replace them.
      EXPECT_EQ(s.Written(), c.volume ? Join({kMassBasis, kVolumeBasis}) : kMassBasis);
    }
}

// Each equation declares one non-zero per variable it holds: ZMN(i), a pair
// for each component, each component's ZN once more, ZN(i) and MWC(i).
TEST(AssayAndBlend, EachEquationDeclaresThreeNonZerosPerComponentAndThree) {
  for (const char* type : kTypes)
    for (const std::vector<std::string>& list :
         {std::vector<std::string>{}, {"A"}, {"A", "B", "C"}, {"A", "B", "C", "D", "E"}})
      for (const char* flowBasis : {"Mole", "StdVol"}) {
        SCOPED_TRACE(std::string(type) + " " + std::to_string(list.size()) + " " + flowBasis);
        FactorySession s(type, list);
        ASSERT_TRUE(s.SetUp({{"PARENT.FLOWBASIS", flowBasis}}));
        const int n = static_cast<int>(list.size());
        // With three components, "Mole" gives 3 equations of 12 non-zeros, 36 in all, and "StdVol"
        // gives 6 equations and 72. The empty list gives zero for both.
        const int equations = std::string(flowBasis) == "StdVol" ? 2 * n : n;
        EXPECT_EQ(s.sheet.EquationCount(s.model), equations);
        // This compares the non-zeros counted beforehand with those the equations express; the two
        // totals below then pin the number itself, which agreement alone would not.
        const auto agreement = host::CheckPassAgreement(*s.model);
        EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
        EXPECT_EQ(agreement.countedNonZeros, equations * (3 * n + 3));
        EXPECT_EQ(agreement.expressedNonZeros, equations * (3 * n + 3));
      }
}

TEST(AssayAndBlendDriver, StateTheMassFractionsAndOnStandardVolumeTheVolumeFractions) {
  for (const char* type : kTypes) {
    SCOPED_TRACE(type);
    // Starting at -1 keeps a run that never sets the code from passing as a success.
    int exitCode = -1;
    auto equations = Section(RunDriver(std::string(type) + " --set ComponentList=A,B", &exitCode), "Equations:");
    EXPECT_EQ(exitCode, 0);
    const std::vector<std::string> mass = {
        "  \"KZ_Eqn1\", block 1: opMinus opTimes ZMN(A) opSigma opTimes PARENT.MWC(A) ZN(A) opTimes PARENT.MWC(B) "
        "ZN(B) opEnd opTimes opTimes opSigma ZN(A) ZN(B) opEnd ZN(A) PARENT.MWC(A)",
        "  \"KZ_Eqn1\", block 1: opMinus opTimes ZMN(B) opSigma opTimes PARENT.MWC(A) ZN(A) opTimes PARENT.MWC(B) "
        "ZN(B) opEnd opTimes opTimes opSigma ZN(A) ZN(B) opEnd ZN(B) PARENT.MWC(B)"};
    EXPECT_EQ(equations, mass);
    equations =
        Section(RunDriver(std::string(type) + " --set ComponentList=A,B --set PARENT.FLOWBASIS=StdVol", &exitCode),
                "Equations:");
    EXPECT_EQ(exitCode, 0);
    // This has to be an ASSERT, since the next lines index elements 2 and 3.
    ASSERT_EQ(equations.size(), 4u);
    // A search by rfind from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(equations[2].rfind("  \"KZ_Eqn2\", block 2: opMinus opTimes ZVLSTDN(A) opSigma", 0), 0u);
    EXPECT_EQ(equations[3].rfind("  \"KZ_Eqn2\", block 2: opMinus opTimes ZVLSTDN(B) opSigma", 0), 0u);
  }
}

}  // namespace
