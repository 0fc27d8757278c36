// The external-bound two-phase flash, held by a test model that owns the
// objects its eleven references are bound to: its members, its 26
// assignments, and the equations of the plain flash acting on the bound
// objects with call identifiers of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "kz_agreement.h"
#include "kz_evaluator.h"
#include "kz_procedure.h"
#include "support/flash2_holder_type.h"
#include "support/flash_switches.h"
#include "support/property_session.h"

namespace {

using Lines = std::vector<std::string>;

// A holder with its bound flash, set up on a flowsheet of its own.
struct BoundFlash : PropertySession {
  // The holder is created in the argument of the base constructor, so it exists before
  // PropertySession takes it, and the cast reads model only after the base has set it. The cast is
  // unchecked, so Created must go on returning a KZ_TESTFLASH2HOLDER.
  explicit BoundFlash(const std::vector<std::string>& components = {"A", "B"})
      : PropertySession(Created(), components), holder(static_cast<KZ_TESTFLASH2HOLDER*>(model)) {}
  // Static because it runs before any part of the object is constructed. The journal is cleared
  // before the holder is made, so the registrations recorded during its construction are kept and
  // those of earlier models are gone. Making a second BoundFlash therefore wipes the entries of
  // the first.
  static KZ_ModelType* Created() {
    Journal::Clear();
    auto* made = CreateForHost<KZ_TESTFLASH2HOLDER>(true);
    made->AddRef();
    return made;
  }
  // The same object as the session's model, seen under its own type so that FLASH can be reached.
  KZ_TESTFLASH2HOLDER* holder;
  KZ_PROPS_FLASH2_EXT& flash() { return holder->FLASH; }
};

TEST(Flash2Ext, TheReferencesFollowTheGlobalsSortedAndWithoutDescriptions) {
  BoundFlash s;
  Lines registered;
  // The holder registers members in the same journal, so entries are picked by the owner's
  // address. A member without a description gives its bare name, which is how the eleven
  // references, from EFFTYPE to Y, are shown to carry none.
  for (const auto& e : Journal::Of(JournalEntry::kRegister))
    if (e.owner == &s.flash() && e.name != "ComponentList")
      registered.push_back(e.name + (e.description ? " " + *e.description : ""));
  // Eight globals come first, then the eleven references in alphabetical order, then the flash's
  // own 24 members. With ComponentList, left out above, that makes the 44 members the driver
  // lists.
  const Lines expected = {"GLOBALFLASHBASIS Global flash calculation method",
                          "GLOBALFLASHSMOOTHTOL Global tolerance for SmoothEquation flash",
                          "GLOBALPROPDAMPING Flag for damping local property coefficients",
                          "GLOBALPROPMODE Global property mode",
                          "P_MAX Pressure upper limit (bar)",
                          "P_MIN Pressure lower limit (bar)",
                          "T_MAX Temperature upper limit (C)",
                          "T_MIN Temperature lower limit (C)",
                          "EFFTYPE",
                          "HL",
                          "HV",
                          "LF",
                          "MWV",
                          "P",
                          "RHOV",
                          "T",
                          "VF",
                          "X",
                          "Y",
                          "PROPMODE Property calculation method",
                          "FLASHBASIS Basis for solving flash",
                          "PROPDAMPING Local property damping flag",
                          "FLASHSMOOTHTOL Tolerance for SmoothEquation Flash",
                          "VALIDPHASES",
                          "Z",
                          "VFR",
                          "H",
                          "RHOL",
                          "MWL",
                          "EFF Component VLE efficiency",
                          "YIN",
                          "RESID",
                          "K",
                          "RHOML",
                          "VFACTOR",
                          "LFACTOR",
                          "ZFACTOR",
                          "DSID",
                          "POLYMERPROP",
                          "SEGMENTS",
                          "ZMOMC",
                          "SFLOWC",
                          "SMOMC"};
  EXPECT_EQ(registered, expected);
  // What each reference accepts: a string parameter, a real variable, an array.
  EXPECT_STREQ(s.flash().EFFTYPE.ExternalTypeName(), KZ_STRINGPARAMETER::KZ_ContainerId());
  // Type names are compared as text, not as pointers.
  EXPECT_STREQ(s.flash().T.ExternalTypeName(), KZ_REALVARIABLE::KZ_ContainerId());
  EXPECT_STREQ(s.flash().X.ExternalTypeName(), KZ_Matrix::KZ_ContainerId());
}

// The bounds reach the holder's T and P; the holder's efficiency type and
// compositions and the flash's own Z and YIN get nothing.
TEST(Flash2Ext, TwentySixAssignmentsBoundTheHoldersStateAndLeaveItsCompositions) {
  // Three components matter here: a starting composition of one over the count would be 1/3, which
  // differs from the 0.5 expected of Z and YIN below. With two components both would be 0.5 and an
  // unwanted assignment would go unseen.
  BoundFlash s({"A", "B", "C"});
  // The quote ends a segment name, so this is a set of the one segment S1. It is set before SetUp
  // because ordinal 25 passes it on to the flash.
  ASSERT_TRUE(s.sheet.SetComponentOption(s.model, "SEGMENTS", KZ_StrSetValue("S1\"")));
  // The user's T_MIN replaces the default, so ordinal 8 is missing from the list below, and
  // ordinal 14 must carry -100 to the lower bound of T.
  ASSERT_TRUE(s.SetUp({{"T_MIN", "-100"}}));
  // Ordinals number the statements, not the values, so a statement over the components gives three
  // entries under one number. Number 26 is missing because it is stated only for a polymer. Names
  // without "FLASH." after the globals, such as T.LOWER, are objects of the holder.
  const std::vector<AssignedValue> expected = {Text(1, "GLOBALFLASHBASIS", "Equation"),
                                               Real(2, "GLOBALFLASHSMOOTHTOL", 1e-6),
                                               Text(3, "GLOBALPROPDAMPING", "Off"),
                                               Text(4, "GLOBALPROPMODE", "Rigorous"),
                                               Real(5, "P_MAX", 500),
                                               Real(6, "P_MIN", 1e-5),
                                               Real(7, "T_MAX", 1995),
                                               Text(9, "FLASH.PROPMODE", "Rigorous"),
                                               Text(10, "FLASH.FLASHBASIS", "Equation"),
                                               Text(11, "FLASH.PROPDAMPING", "Off"),
                                               Real(12, "FLASH.FLASHSMOOTHTOL", 1e-6),
                                               Text(13, "FLASH.VALIDPHASES", "Vapor-Liquid"),
                                               Real(14, "T.LOWER", -100),
                                               Real(15, "T.UPPER", 1995),
                                               Real(16, "P.LOWER", 1e-5),
                                               Real(17, "P.UPPER", 500),
                                               {18, "FLASH.VFR.LOWER", "integer", YWValue(-1)},
                                               {19, "FLASH.VFR.UPPER", "integer", YWValue(2)},
                                               Spec4(20, "FLASH.EFF(A).SPEC"),
                                               Spec4(20, "FLASH.EFF(B).SPEC"),
                                               Spec4(20, "FLASH.EFF(C).SPEC"),
                                               Real(21, "FLASH.EFF(A)", 1.0),
                                               Real(21, "FLASH.EFF(B)", 1.0),
                                               Real(21, "FLASH.EFF(C)", 1.0),
                                               Spec4(22, "FLASH.RESID(A).SPEC"),
                                               Spec4(22, "FLASH.RESID(B).SPEC"),
                                               Spec4(22, "FLASH.RESID(C).SPEC"),
                                               Real(23, "FLASH.RESID(A)", 0.0),
                                               Real(23, "FLASH.RESID(B)", 0.0),
                                               Real(23, "FLASH.RESID(C)", 0.0),
                                               Text(24, "FLASH.POLYMERPROP", "No"),
                                               {25, "FLASH.SEGMENTS", "set", KZ_StrSetValue("S1\"")}};
  EXPECT_EQ(s.Assignments(), expected);
  for (const char* c : {"A", "B", "C"}) {
    // The value is still 0.5, where the plain flash would have assigned 1/3.
    EXPECT_EQ(s.flash().Z(c).v(), 0.5) << c;
    EXPECT_EQ(s.flash().YIN(c).v(), 0.5) << c;
  }
  // The bounds are tagged with the flash's context, one below the holder's.
  for (const auto& e : Journal::Of(JournalEntry::kAssign))
    if (e.ordinal >= 14 && e.ordinal <= 17) {
      // The object bounded belongs to the holder, yet the context is that of the flash whose
      // statement assigns it. The list compared above already requires these four ordinals, so the
      // loop cannot pass by finding none.
      EXPECT_EQ(e.context, 1) << e.ordinal;
    }
}

TEST(Flash2Ext, APolymerForcesTheRigorousModeWhateverTheGlobalMode) {
  BoundFlash s;
  // The upper-case "YES" also shows that the polymer switch is matched without regard to case.
  ASSERT_TRUE(s.SetUp({{"GLOBALPROPMODE", "Local"}, {"FLASH.POLYMERPROP", "YES"}}));
  const auto assigned = s.Assignments();
  // The forced mode has to be the last assignment: ordinal 9 copies "Local" from the global, and
  // 26 then replaces it. In the other order the copy would win.
  EXPECT_EQ(assigned.back(), Text(26, "FLASH.PROPMODE", "Rigorous"));
}

// The terms and arguments that name one of the eleven are the holder's
// objects; the others are the flash's own.
TEST(Flash2Ext, TheEquationsActOnTheBoundObjects) {
  BoundFlash s;
  // The local mode is chosen because its calls use most of the references, both as inputs and as
  // outputs.
  ASSERT_TRUE(s.SetUp({{"FLASH.PROPMODE", "Local"}}));
  const auto& equations = s.flash().Equations();
  // Stops the test before the indexing below can run past the end.
  ASSERT_GE(equations.size(), 4u);
  // Operators stand before their operands, so this reads VFR - ((VF - VFACTOR) + LFACTOR). Only VF
  // is a reference, hence the one name without the prefix.
  EXPECT_EQ(host::RenderTokens(equations[1].tokens, s.holder),
            "opMinus FLASH.VFR opPlus opMinus VF FLASH.VFACTOR FLASH.LFACTOR");
  // Index 3 is the balance of the first component: the phase fractions, the enthalpy balance and
  // the required fraction take indices 0 to 2.
  EXPECT_EQ(host::RenderTokens(equations[3].tokens, s.holder),
            "opMinus FLASH.Z(A) opPlus opTimes VF Y(A) opTimes LF X(A)");
  Lines calls;
  for (const auto& call : s.flash().ProcedureCalls().Calls())
    calls.push_back(host::RenderCallArguments(*call.procedure, s.holder));
  // Inputs stand before the arrow and outputs after it. The third call gives DSID, which the nine
  // calls after it read. HV, RHOV, HL and MWV are outputs written straight to the holder's
  // objects, while RHOML, MWL and K stay with the flash.
  const Lines expected = {
      "LF FLASH.LFACTOR -> FLASH.ZFACTOR",
      "VF FLASH.VFACTOR -> FLASH.ZFACTOR",
      "T P X(A) X(B) Y(A) Y(B) LF FLASH.K(A) FLASH.K(B) HL HV FLASH.RHOML RHOV FLASH.MWL MWV 0 -> FLASH.DSID",
      "Y(A) X(A) FLASH.EFF(A) 0.0 T P \"A\" FLASH.DSID 1 -> FLASH.RESID(A)",
      "Y(B) X(B) FLASH.EFF(B) 0.0 T P \"B\" FLASH.DSID 1 -> FLASH.RESID(B)",
      "T P Y(A) Y(B) FLASH.DSID -> HV",
      "T P FLASH.DSID -> RHOV",
      "T X(A) X(B) FLASH.DSID 1 -> HL",
      "T FLASH.DSID 1 -> FLASH.RHOML",
      "X(A) X(B) FLASH.DSID -> FLASH.MWL",
      "Y(A) Y(B) FLASH.DSID -> MWV",
      "T P FLASH.DSID 1 -> FLASH.K(A) FLASH.K(B)"};
  EXPECT_EQ(calls, expected);
}

// The call identifiers of the plain flash and of this type, statement by
// statement.
const std::map<int, int> kBoundIds = {
    {87719200, 87799360}, {87719800, 87799960}, {87722720, 87802888}, {87723416, 87803584}, {87724408, 87804576},
    {87724904, 87805072}, {87725744, 87805912}, {87726440, 87806608}, {87727536, 87807704}, {87728672, 87808840},
    {87729704, 87809872}, {87730640, 87810816}, {87731624, 87811800}, {87732936, 87813112}, {87735448, 87815624},
    {87737000, 87817176}, {87738240, 87818344}, {87739504, 87819608}, {87740320, 87820424}, {87741000, 87821096},
    {87741672, 87821768}, {87742280, 87822376}, {87742856, 87822952}, {87743928, 87824024}, {87744648, 87824744},
    {87745320, 87825416}, {87745920, 87826016}, {87747512, 87827608}, {87748968, 87829064}, {87751096, 87831192},
    {87752472, 87832568}, {87754576, 87834680}, {87755952, 87836056}, {87758064, 87838160}, {87759432, 87839528},
    {87760376, 87840472}, {87761128, 87841224}, {87762168, 87842264}, {87763176, 87843272}, {87763880, 87843976},
    {87764872, 87844968}, {87765368, 87845464}};

// The plain flash's call lines with this type's identifiers.
Lines WithBoundIds(Lines lines) {
  // The two sets of identifiers are not a fixed distance apart (87719200 goes to 87799360, 80160
  // higher, but 87738240 to 87818344, 80104 higher), so they are looked up in the table and not
  // computed.
  for (std::string& line : lines) {
    // Each line must hold " id ", a number and a further space, as in "Equilibrium3 mode 20 id
    // 87719200 flag 0: ...". The 4 skips " id " itself, so the range from at to end covers the
    // digits alone.
    const size_t at = line.find(" id ") + 4, end = line.find(' ', at);
    const int id = std::stoi(line.substr(at, end - at));
    EXPECT_EQ(kBoundIds.count(id), 1u) << line;
    // The expectation above records an unknown identifier but does not stop the loop, and at()
    // would throw on it. Such a line is left as it is.
    if (kBoundIds.count(id)) line.replace(at, end - at, std::to_string(kBoundIds.at(id)));
  }
  return lines;
}

// The parameter is the flash basis; the other switches are run through inside the test.
class Flash2ExtPasses : public ::testing::TestWithParam<const char*> {};

// Under every switch, with the bound efficiency type read, the same
// equations, blocks, terms and arguments as the plain flash, with this
// type's identifiers, and both passes agree.
TEST_P(Flash2ExtPasses, TheBoundFlashStatesThePlainFlashsSystem) {
  const char* basis = GetParam();
  // An ASSERT inside the callback returns from the callback only, so it ends one combination and
  // not the test function. The text in where tells which combination failed.
  ForEverySwitch([&](const std::vector<std::string>& components, const FlashSwitches& switches) {
    const std::string where = switches.Describe(components.size());
    PropertySession plain("PROPS_FLASH2", components);
    // Both models get the same two segments, so that the polymer calls have equally long argument
    // lists.
    ASSERT_TRUE(plain.sheet.SetComponentOption(plain.model, "SEGMENTS", KZ_StrSetValue("S1\"S2\""))) << where;
    ASSERT_TRUE(plain.SetUp(switches.Under(basis))) << where;
    BoundFlash bound(components);
    ASSERT_TRUE(bound.sheet.SetComponentOption(bound.model, "SEGMENTS", KZ_StrSetValue("S1\"S2\""))) << where;
    // The flash's own settings take the "FLASH." prefix, but the efficiency type is named bare
    // because the parameter read is the holder's.
    ASSERT_TRUE(bound.SetUp(switches.Under(basis, "FLASH.", "EFFTYPE"))) << where;
    // Passing the flash restricts the text to its equations, in names that match the plain flash's
    // without any replacement. Only the call lines need their identifiers translated.
    EXPECT_EQ(bound.Written(&bound.flash()), plain.Written()) << where;
    EXPECT_EQ(CallLines(bound.flash()), WithBoundIds(CallLines(*plain.model))) << where;
    auto agreement = host::CheckPassAgreement(bound.flash());
    EXPECT_TRUE(agreement.Agrees()) << where << "\n" << agreement.Report();
  });
}

// These are the six bases of the Flash2Passes table, so both types are run under the same ones.
INSTANTIATE_TEST_SUITE_P(Flash2Ext, Flash2ExtPasses,
                         ::testing::Values("Equation", "SmoothEquation", "Procedure", "ProcedurePH", "ProcedurePV",
                                           "ProcedureTV"));

// ------------------------------------------------------------ the driver

// The equation lines of a transcript with the holder's prefix taken off.
Lines Unprefixed(const Lines& equations) {
  Lines lines;
  for (std::string line : equations) {
    // The 7 is the length of "PARENT.". Each turn shortens the line, so the search ends, and
    // "opPlus PARENT.VF PARENT.LF" becomes "opPlus VF LF".
    for (size_t at; (at = line.find("PARENT.")) != std::string::npos;) line.erase(at, 7);
    lines.push_back(line);
  }
  return lines;
}

// Standalone, the references link to the driver's holder PARENT: the
// bounds reach its T, nothing reaches its compositions, and the equations
// are the plain flash's on its objects.
TEST(Flash2ExtDriver, StandaloneTheReferencesAreTheParentHoldersObjects) {
  // One basis solved by equations and one by a procedure call.
  for (const char* basis : {"Equation", "ProcedurePV"}) {
    // These options go to both the bound and the plain run, which makes their equations
    // comparable.
    const std::string options = std::string(" --set ComponentList=A,B,C --set GLOBALFLASHBASIS=") + basis;
    int exitCode = -1;
    // The flash assigns its reference no efficiency type, so the option sets it on PARENT.
    // "Vaporization" is the plain flash's default, which puts both runs on the same forms.
    const Lines transcript = RunDriver("PROPS_FLASH2_EXT --set PARENT.EFFTYPE=Vaporization" + options, &exitCode);
    EXPECT_EQ(exitCode, 0) << basis;
    const Lines members = Section(transcript, "Members:");
    // Must hold before the iterator range below is formed, which reaches up to the twentieth
    // member.
    ASSERT_EQ(members.size(), 44u) << basis;
    // ComponentList and the eight globals fill the first nine places, and the eleven references
    // follow.
    const Lines externals(members.begin() + 9, members.begin() + 20);
    EXPECT_EQ(externals, (Lines{"  EFFTYPE  (none)  direction 0", "  HL  (none)  direction 0",
                                "  HV  (none)  direction 0", "  LF  (none)  direction 0", "  MWV  (none)  direction 0",
                                "  P  (none)  direction 0", "  RHOV  (none)  direction 0", "  T  (none)  direction 0",
                                "  VF  (none)  direction 0", "  X  (none)  direction 0", "  Y  (none)  direction 0"}));
    const Lines assignments = Section(transcript, "Assignments:");
    // VALIDPHASES is ordinal 13 here, ahead of the bounds, where the plain flash assigns it at 30.
    EXPECT_NE(std::find(assignments.begin(), assignments.end(), "  13  VALIDPHASES  text  \"Vapor-Liquid\""),
              assignments.end());
    // The default T_MIN of -214 arrives at the T of PARENT.
    EXPECT_NE(std::find(assignments.begin(), assignments.end(), "  14  PARENT.T.LOWER  real  -214"), assignments.end());
    // The two leading spaces in "  Z(" and "  YIN(" tie the match to the flash's own arrays at the
    // start of a name. EFFTYPE is looked for anywhere in a line.
    for (const std::string& line : assignments)
      for (const char* untouched : {"PARENT.X(", "PARENT.Y(", "  Z(", "  YIN(", "EFFTYPE"})
        EXPECT_EQ(line.find(untouched), std::string::npos) << line;

    const Lines equations = Section(transcript, "Equations:");
    // Checked before the prefixes are taken off, since the comparison below would also pass if
    // they had never been there.
    EXPECT_EQ(equations[0], "  \"Phase_fractions\", block 1: opMinus 1.0 opPlus PARENT.VF PARENT.LF") << basis;
    // The transcript names the procedures but prints no call identifiers, so nothing needs
    // translating here.
    EXPECT_EQ(Unprefixed(equations), Section(RunDriver("PROPS_FLASH2" + options), "Equations:")) << basis;
  }
}

// The structural tests of the efficiency type read the linked parameter.
TEST(Flash2ExtDriver, TheParentsEfficiencyTypeChoosesTheEquilibriumForms) {
  // The options added to the run, the equation it must state and the one it must not.
  struct Case {
    const char* options;
    const char* present;
    const char* absent;
  };
  // Murphree selects the form ending in 1b and not the one in 1a. One row checks this in the
  // rigorous mode and one in the local mode, whose structural tests are separate. The quotes
  // belong to the searched text, so only a whole equation name matches.
  const Case cases[] = {{"", "\"Rig_Equilibrium1b\"", "\"Rig_Equilibrium1a\""},
                        {" --set GLOBALPROPMODE=Local", "\"Loc_Equilibrium1b\"", "\"Loc_Equilibrium1a\""}};
  for (const Case& c : cases) {
    const Lines equations = Section(
        RunDriver(std::string("PROPS_FLASH2_EXT --set ComponentList=A,B --set PARENT.EFFTYPE=Murphree") + c.options),
        "Equations:");
    const auto has = [&](const char* name) {
      return std::any_of(equations.begin(), equations.end(),
                         [&](const std::string& line) { return line.find(name) != std::string::npos; });
    };
    // This also fails on an empty transcript, on which the check for absence alone would pass.
    EXPECT_TRUE(has(c.present)) << c.options;
    EXPECT_FALSE(has(c.absent)) << c.options;
  }
}

}  // namespace
