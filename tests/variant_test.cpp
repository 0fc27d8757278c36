// A type and its external-bound variant written once: the variant's
// statements are the plain type's, acting on the objects its references are
// bound to, with call identifiers of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kz_agreement.h"
#include "kz_evaluator.h"
#include "kz_procedure.h"
#include "support/flash_types.h"
#include "support/host_session.h"

namespace {

struct FlashForms : ::testing::Test {
  void SetUp() override {
    Journal::Clear();
    plain = Add<KZ_TESTFLASH>("F");
    holder = Add<KZ_TESTFLASHHOLDER>("H");
    ext = &holder->FLASH;
  }
  template <class T>
  T* Add(const char* name) {
    T* instance = AddInstance<T>(sheet, name);
    sheet.SetComponents(instance, {"WATER", "ETHANOL"});
    return instance;
  }
  // Both forms set up with the same switches.
  void SetUpBoth(const char* mode, const char* efficiency) {
    ASSERT_TRUE(sheet.SetValue(plain, "PROPMODE", mode));
    ASSERT_TRUE(sheet.SetValue(plain, "EFFTYPE", efficiency));
    ASSERT_TRUE(sheet.SetValue(holder, "FLASH.PROPMODE", mode));
    ASSERT_TRUE(sheet.SetValue(holder, "EFFTYPE", efficiency));
    ASSERT_TRUE(sheet.SetUp(plain));
    ASSERT_TRUE(sheet.SetUp(holder));
  }
  // Each equation as "name, block: tokens", blocks from the instance's first
  // block and terms as member paths from the instance; a term of the holder
  // reads as the holder's member.
  static std::vector<std::string> Written(const KZ_ModelType* model, int firstBlock) {
    std::vector<std::string> lines;
    for (const auto& e : model->Equations()) {
      std::string tokens = " " + host::RenderTokens(e.tokens, model);
      for (size_t at; (at = tokens.find(" H.")) != std::string::npos;) tokens.erase(at + 1, 2);
      lines.push_back(e.name + ", " + std::to_string(e.block - firstBlock) + ":" + tokens);
    }
    return lines;
  }
  static std::vector<int> CallIds(KZ_ModelType* model) {
    std::vector<int> ids;
    for (KZ_EquationType* e : model->ProcedureCalls().Equations())
      ids.push_back(static_cast<KZ_ProcedureEquationType*>(e)->CallId());
    return ids;
  }
  Flowsheet sheet;
  KZ_TESTFLASH* plain = nullptr;
  KZ_TESTFLASHHOLDER* holder = nullptr;
  KZ_TESTFLASH_EXT* ext = nullptr;
};

TEST_F(FlashForms, TheVariantRegistersItsReferencesAfterTheGlobalsEachGroupSorted) {
  std::vector<std::string> names;
  for (const auto& e : Journal::Of(JournalEntry::kRegister, ext))
    if (e.name != "ComponentList") names.push_back(e.name + (e.text.empty() ? "" : " " + e.text));
  const std::vector<std::string> expected = {"GLOBALPROPMODE global",
                                             "T_MAX global",
                                             "T_MIN global",
                                             "EFFTYPE external",
                                             "LF external",
                                             "P external",
                                             "T external",
                                             "VF external",
                                             "X external",
                                             "Y external",
                                             "PROPMODE",
                                             "HV",
                                             "EFF",
                                             "RESID",
                                             "KIJ",
                                             "LFACTOR",
                                             "VFACTOR",
                                             "ZFACTOR",
                                             "DSID"};
  EXPECT_EQ(names, expected);
}

struct VariantSwitches {
  const char* mode;
  const char* efficiency;
  int equations;  // with two components
  std::vector<int> plainIds, extIds;
};

class FlashSwitches : public FlashForms, public ::testing::WithParamInterface<VariantSwitches> {};

TEST_P(FlashSwitches, BothFormsWriteTheSameEquationsAndBothPassesAgree) {
  SetUpBoth(GetParam().mode, GetParam().efficiency);
  EXPECT_EQ(sheet.EquationCount(plain), GetParam().equations);
  EXPECT_EQ(sheet.EquationCount(ext), GetParam().equations);
  EXPECT_EQ(Written(ext, ext->m_firstBlock), Written(plain, plain->m_firstBlock));
  EXPECT_EQ(CallIds(plain), GetParam().plainIds);
  EXPECT_EQ(CallIds(ext), GetParam().extIds);
  for (const KZ_ModelType* form : {static_cast<KZ_ModelType*>(plain), static_cast<KZ_ModelType*>(ext)}) {
    auto agreement = host::CheckPassAgreement(*form);
    EXPECT_TRUE(agreement.Agrees()) << form->KZ_DefaultDESCRIPTION() << agreement.Report();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Variant, FlashSwitches,
    ::testing::Values(
        // 4 + the enthalpy call + the four parameters of KZ_Eqn6.
        VariantSwitches{
            "Rigorous", "Vaporization", 9, {101, 102, 103, 104, 104, 104, 104}, {201, 202, 203, 204, 204, 204, 204}},
        // 4 + the parameter fit + one equilibrium call per component.
        VariantSwitches{"Local", "Vaporization", 7, {101, 102, 105, 106, 106}, {201, 202, 205, 206, 206}},
        // The Murphree form read through the bound EFFTYPE adds one equation per component.
        VariantSwitches{
            "Rigorous", "murphree", 11, {101, 102, 103, 104, 104, 104, 104}, {201, 202, 203, 204, 204, 204, 204}},
        VariantSwitches{"Local", "Murphree", 9, {101, 102, 105, 106, 106}, {201, 202, 205, 206, 206}}));

// The variant's terms, arguments and assignments reach the holder's objects.
TEST_F(FlashForms, TheVariantActsOnTheObjectsItsReferencesAreBoundTo) {
  SetUpBoth("Local", "Vaporization");
  const auto& fractions = ext->Equations().at(0);
  ASSERT_EQ(fractions.name, "Phase_fractions");
  ASSERT_EQ(fractions.tokens.size(), 5u);
  EXPECT_EQ(fractions.tokens[3].term, &holder->VF);
  EXPECT_EQ(fractions.tokens[4].term, &holder->LF);

  // "Loc_Equilibrium1a" for ETHANOL: Y, X of the holder, EFF of its own, then
  // T, P of the holder, DSID of its own; RESID(ETHANOL) out.
  KZ_ProcedureType& call = *ext->ProcedureCalls().Calls().back().procedure;
  ASSERT_EQ(call.m_inputVarCount, 6);
  const KZ_VarParam* expected[] = {
      &holder->Y("ETHANOL"), &holder->X("ETHANOL"), &ext->EFF("ETHANOL"), &holder->T, &holder->P, &ext->DSID,
      &ext->RESID("ETHANOL")};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(call.m_variables[k], expected[k]) << k;

  // The bounds of each form's temperature: the plain form's own, and the
  // holder's through the variant, tagged with the variant's context (its
  // depth below the holder) and ordinals.
  struct Bound {
    const KZ_Containable* target;
    int ordinal, context;
    double value;
  };
  const Bound expectedBounds[] = {{&plain->T.LOWER(), 5, 0, -214},
                                  {&plain->T.UPPER(), 6, 0, 1995},
                                  {&holder->T.LOWER(), 5, 1, -214},
                                  {&holder->T.UPPER(), 6, 1, 1995}};
  std::vector<JournalEntry> bounds;
  for (const auto& e : Journal::Of(JournalEntry::kAssign))
    if (e.ordinal == 5 || e.ordinal == 6) bounds.push_back(e);
  ASSERT_EQ(bounds.size(), std::size(expectedBounds));
  for (size_t i = 0; i < bounds.size(); ++i) {
    EXPECT_EQ(bounds[i].object, expectedBounds[i].target) << i;
    EXPECT_EQ(bounds[i].ordinal, expectedBounds[i].ordinal) << i;
    EXPECT_EQ(bounds[i].context, expectedBounds[i].context) << i;
    EXPECT_EQ(bounds[i].value.Real(), expectedBounds[i].value) << i;
  }
  // Only the plain form gives its liquid an even composition.
  std::vector<std::string> compositions;
  for (const auto& e : Journal::Of(JournalEntry::kAssign))
    if (e.ordinal == 9) compositions.push_back(e.PathFrom(plain) + " " + std::to_string(e.value.Real()));
  const std::vector<std::string> even = {"X(WATER) 0.500000", "X(ETHANOL) 0.500000"};
  EXPECT_EQ(compositions, even);
  EXPECT_FALSE(holder->X("WATER").IsAssigned());
}

// Every argument in the order the statement registered it, constants (a
// real, a component's name, an integer, a text) among the variables; the
// variant passes the same, with its own call identifiers.
TEST_F(FlashForms, ACallsArgumentsReadInTheirRegisteredOrder) {
  SetUpBoth("Local", "Vaporization");
  const std::vector<std::string> local = {
      "Equilibrium3 mode 20 id 101 flag 0: LF LFACTOR -> ZFACTOR",
      "Equilibrium4 mode 20 id 102 flag 0: VF VFACTOR -> ZFACTOR",
      "Loc_vapor_par mode 5 id 105 flag 1: T P Y(WATER) Y(ETHANOL) -> DSID",
      "Loc_Equilibrium1a mode 0 id 106 flag 0: Y(WATER) X(WATER) EFF(WATER) 0.0 T P \"WATER\" DSID 1 -> RESID(WATER)",
      "Loc_Equilibrium1a mode 0 id 106 flag 0: Y(ETHANOL) X(ETHANOL) EFF(ETHANOL) 0.0 T P \"ETHANOL\" DSID 1 -> "
      "RESID(ETHANOL)"};
  EXPECT_EQ(CallLines(*plain), local);
  EXPECT_EQ(CallLines(*ext)[2], "Loc_vapor_par mode 5 id 205 flag 1: T P Y(WATER) Y(ETHANOL) -> DSID");

  SetUpBoth("Rigorous", "Vaporization");
  EXPECT_EQ(CallLines(*plain).back(),
            "KZ_Eqn6 mode 0 id 104 flag 0: \"NRTL\" 1 -> KIJ(WATER, WATER) KIJ(ETHANOL, WATER) KIJ(WATER, ETHANOL) "
            "KIJ(ETHANOL, ETHANOL)");
}

}  // namespace
