// The polymer stream as the host builds it: its 313 members in registration
// order with their descriptions, directions and port kinds, the sensor's
// externals map, the sets its arrays follow, its identity, copy and the
// union of its distribution points.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/create.h"
#include "kz_journal.h"
#include "streams/material_stream.h"
#include "streams/polymer_stream.h"
#include "support/host_session.h"
#include "support/script_checks.h"

namespace {

using Lines = std::vector<std::string>;

// Rows 1 to 313: name and description (null: none).
const std::pair<const char*, const char*> kMembers[] = {
    {"ASEFLOW_SCALE", nullptr},
    {"ASSFLOW_SCALE", nullptr},
    {"ASSMOM_SCALE", nullptr},
    {"ASTMOM_SCALE", nullptr},
    {"ATTSET", nullptr},
    {"CATATTSET", nullptr},
    {"CATSITEATTSET", nullptr},
    {"CDSFLOW_SCALE", nullptr},
    {"CIONFLOW_SCALE", nullptr},
    {"CIS_FLOW_SCALE", nullptr},
    {"CISFLOW_SCALE", nullptr},
    {"CPSFLOW_SCALE", nullptr},
    {"CVSFLOW_SCALE", nullptr},
    {"DISTRIBUTION", "Switch for Polymer MWD"},
    {"DISTTYPE", "Distribution plot style: MWD or CLD"},
    {"DSEFLOW_SCALE", nullptr},
    {"DSSFLOW_SCALE", nullptr},
    {"DSSMOM_SCALE", nullptr},
    {"DSTMOM_SCALE", nullptr},
    {"FRAGFLOW_SCALE", nullptr},
    {"GLOBALFLASHBASIS", "Global flash calculation method"},
    {"GLOBALMAX_SITES", nullptr},
    {"GLOBALPDRIVEN", "Simulation is pressure driven"},
    {"HTHFLOW_SCALE", nullptr},
    {"LCB_SCALE", nullptr},
    {"LEFLOW_SCALE", nullptr},
    {"LSFLOW_SCALE", nullptr},
    {"LSMOM_SCALE", nullptr},
    {"LSTMOM_SCALE", nullptr},
    {"NPTSMWD", "Number of points sampled in calculation of MWD"},
    {"P0FLOW_SCALE", nullptr},
    {"POLYMERSTREAMATTS", nullptr},
    {"PT0FLOW_SCALE", nullptr},
    {"SATFLOW_SCALE", nullptr},
    {"SCB_SCALE", nullptr},
    {"SEGATTSET", nullptr},
    {"SFLOW_SCALE", nullptr},
    {"SITEATTSET", nullptr},
    {"SITESEGATTSET", nullptr},
    {"SMOM_SCALE", nullptr},
    {"TDBFLOW_SCALE", nullptr},
    {"TMOM_SCALE", nullptr},
    {"TRANSFLO_SCALE", nullptr},
    {"UPDATEVERSION", nullptr},
    {"UPPER", "Upper limit on distribution"},
    {"XFLOW_SCALE", nullptr},
    {"ZMOM_SCALE", nullptr},
    {"IN_F", "Input, (Optional)"},
    {"OUT_P", "Output, (Optional)"},
    {"VALIDPHASES", "Valid phases"},
    {"FLOWBASIS", "Flow basis"},
    {"COMPBASIS", "Composition basis"},
    {"TOTFLOWSPEC", "Normalize component flows"},
    {"PDRIVEN", "Model is pressure driven"},
    {"SOLVENT", "Component ID of solvent"},
    {"ASSAYBLEND", "Use petroleum assays/blends"},
    {"FEEDCOMPS", nullptr},
    {"FEEDINDEX", nullptr},
    {"FEEDINDEX1", nullptr},
    {"VCOMPS", nullptr},
    {"LCOMPS", nullptr},
    {"L1COMPS", nullptr},
    {"L2COMPS", nullptr},
    {"ASSAYNAMES", nullptr},
    {"BLENDNAMES", nullptr},
    {"SENSORACTIVE", "Stream sensor is active"},
    {"PASSTHROUGH", "Input to output connection"},
    {"FLASHBASIS", "Basis for solving flash"},
    {"F", "Total mole flow"},
    {"FM", "Total mass flow"},
    {"FV", "Total volume flow"},
    {"FVLSTD", "Total std. liq. vol. flow"},
    {"FR", "Specified total molar flow"},
    {"FMR", "Specified total mass flow"},
    {"FVR", "Specified total volume flow"},
    {"FVLSTDR", "Specified total std. liq. vol. flow"},
    {"ZR", "Specified mole fraction"},
    {"ZMR", "Specified mass fraction"},
    {"ZVLSTDR", "Specified std. liq. vol. fraction"},
    {"FCR", "Specified component mole flow"},
    {"FMCR", "Specified component mass flow"},
    {"FVLSTDCR", "Specified component std. liq. vol. flow"},
    {"Z", nullptr},
    {"ZM", nullptr},
    {"ZVLSTD", nullptr},
    {"FC", nullptr},
    {"FMC", nullptr},
    {"FVLSTDC", nullptr},
    {"ZN", "Mole fraction"},
    {"ZMN", "Mass fraction"},
    {"ZVLSTDN", "std. liq. vol. fraction"},
    {"FCN", "Component mole flow"},
    {"FMCN", "Component mass flow"},
    {"FVLSTDCN", "Component std. liq. vol. flow"},
    {"C", "Mole concentration"},
    {"CM", "Mass concentration"},
    {"T", "Temperature"},
    {"P", "Pressure"},
    {"VFR", "Specified molar vapor fraction"},
    {"VFMR", "Specified mass vapor fraction"},
    {"H", "Molar enthalpy"},
    {"MW", "Molar weight"},
    {"RHO", "Molar density"},
    {"RHOM", "Mass density"},
    {"Y", "Vapor mole fraction"},
    {"X", "Liquid mole fraction"},
    {"X1", "Liquid 1 mole fraction"},
    {"X2", "Liquid 2 mole fraction"},
    {"VF", "Molar vapor fraction"},
    {"LF", "Molar liquid fraction"},
    {"LF1", "Molar liquid 1 fraction"},
    {"LF2", "Molar liquid 2 fraction"},
    {"BETA", "Molar ratio of the first liquid phase to the total liquid mixture"},
    {"HV", "Vapor molar enthalpy"},
    {"HL", "Liquid molar enthalpy"},
    {"HL1", "Liquid 1 molar enthalpy"},
    {"HL2", "Liquid 2 molar enthalpy"},
    {"RHOV", "Vapor molar density"},
    {"RHOL", "Liquid molar density"},
    {"RHOL1", "Liquid 1 molar density"},
    {"RHOL2", "Liquid 2 molar density"},
    {"MWV", "Vapor molar weight "},
    {"MWL", "Liquid molar weight"},
    {"MWL1", "Liquid 1 molar weight"},
    {"MWL2", "Liquid 2 molar weight"},
    {"MWC", "Component molar weight"},
    {"VLSTDC", "Component std. liq. volume"},
    {"AV_DIFF", "In/Out diff"},
    {"F_DIFF", "In/Out diff"},
    {"T_DIFF", "In/Out diff"},
    {"P_DIFF", "In/Out diff"},
    {"Z_DIFF", "In/Out diff"},
    {"H_DIFF", "In/Out diff"},
    {"V_DIFF", "In/Out diff"},
    {"SLIP_DIFF", "In/Out diff"},
    {"KZ_PVAP_SET1", nullptr},
    {"PVAP", nullptr},
    {"KZ_PLIQ_SET1", nullptr},
    {"PLIQ", nullptr},
    {"KZ_PLIQW_SET1", nullptr},
    {"PLIQW", nullptr},
    {"KZ_PFLASH2_SET1", nullptr},
    {"PFLASH2", nullptr},
    {"KZ_PFLASH2W_SET1", nullptr},
    {"PFLASH2W", nullptr},
    {"KZ_PFLASH3_SET1", nullptr},
    {"PFLASH3", nullptr},
    {"ASSAYS", nullptr},
    {"BLENDS", nullptr},
    {"KZ_SSENSOR_SET1", nullptr},
    {"SSENSOR", nullptr},
    {"EPS", nullptr},
    {"POLYMER_IN_STREAM", "Yes if stream contains any polymer"},
    {"CATALYST_IN_STREAM", "Yes if stream contains any ZN catalyst"},
    {"DERIVEDATTRIBUTES", "Calculate derived polymer attributes?"},
    {"POLYMER", nullptr},
    {"CATALYST", nullptr},
    {"SEGMENTS", nullptr},
    {"ASEG", nullptr},
    {"NSITES", nullptr},
    {"SITES", nullptr},
    {"POLYATTSEL", nullptr},
    {"CATATTSEL", nullptr},
    {"ATTS", nullptr},
    {"SEGATTS", nullptr},
    {"SITEATTS", nullptr},
    {"SITESEGATTS", nullptr},
    {"CATATTS", nullptr},
    {"CATSITEATTS", nullptr},
    {"ALLATTS", nullptr},
    {"POLSCALES", nullptr},
    {"POLSCALAR", "Scalar atts feed"},
    {"POLSEG", "Seg atts feed"},
    {"POLSITE", "Scalar atts feed"},
    {"POLSITESEG", "Seg atts feed"},
    {"CATSCALAR", "Scalar atts feed"},
    {"CATSITE", "Scalar atts feed"},
    {"RATE_POL", "Polymer mass flow"},
    {"RATE_CAT", "Catalyst mass flow"},
    {"ZMOM", "Composite zeroth moment"},
    {"FMOM", "Composite first moment"},
    {"SFLOW", "Composite segment flow"},
    {"SMOM", "Composite second moment"},
    {"LSMOM", "Composite live second moment"},
    {"TMOM", "Composite third moment"},
    {"ZMOMC", nullptr},
    {"SFLOWC", nullptr},
    {"SMOMC", nullptr},
    {"TMOMC", nullptr},
    {"LCB", "Composite long chain branching"},
    {"SCB", "Composite short chain branching"},
    {"FRAGFLOW", "Undecomposed initiator fragments"},
    {"HTHFLOW", "Head-to-head flow"},
    {"HTHFRAC", "Head-to-head fraction"},
    {"LSFLOW", "Composite live segments"},
    {"LEFLOW", "Composite live end segments"},
    {"CIS_FLOW", "Cis isomer flow"},
    {"CIS_FRAC", "Cis isomer fraction"},
    {"TRANSFLO", "Trans isomer"},
    {"TRANSFRA", "Trans isomer fraction"},
    {"TDBFLOW", "Terminal double bonds"},
    {"TDBFRAC", "Terminal double bonds fraction"},
    {"VINYLFLO", "Vinyl isomer"},
    {"VINYLFRA", "Vinyl isomer fraction"},
    {"XFLOW", "Cross link flow"},
    {"XDENSITY", "Cross link density"},
    {"MWSEG", "Average segment MW"},
    {"MWSEGS", "Segment molweights"},
    {"SFRAC", "Segment molefractions"},
    {"MWN", "Average distribution MW"},
    {"MWW", "Average distribution MW"},
    {"MWZ", "Average distribution MW"},
    {"DPN", "Av degree of polymerization"},
    {"DPW", "Av degree of polymerization"},
    {"DPZ", "Av degree of polymerization"},
    {"PDI", "Polydispersity Index"},
    {"LSFRAC", "Live Segment molefractions (1st)"},
    {"LEFRAC", "Live End Segment molefractions (0th)"},
    {"LMWSEG", "Average live segment MW"},
    {"FLCB", "Long chain branching frequency"},
    {"FSCB", "Short chain branching frequency"},
    {"LMWN", "Live average distribution MW"},
    {"LMWW", "Live average distribution MW"},
    {"LDPN", "Live Av degree of polymerization"},
    {"LDPW", "Live Av degree of polymerization"},
    {"LPDI", "Live Polydispersity Index"},
    {"LZMOM", "Live zeroth moment"},
    {"LFMOM", "Live first moment"},
    {"LPFRAC", "Fraction of live polymer"},
    {"SZMOM", "Site zeroth moment"},
    {"SFMOM", "Site first moment"},
    {"SSFLOW", "Site segment flow"},
    {"SSMOM", "Site second moment"},
    {"STMOM", "Site third moment"},
    {"SLCB", "Site long chain branching"},
    {"SSCB", "Site short chain branching"},
    {"SATFLOW", "Site atactic segment flow"},
    {"SATFRAC", "Site atactic segment fraction"},
    {"ATFLOW", "Composite atactic segment flow"},
    {"ATFRAC", "Composite atactic segment fraction"},
    {"ASEFLOW", "Site aggregate end segments"},
    {"ASSFLOW", "Site aggregate segments"},
    {"ASSMOM", "Site second moment of aggregate polymer"},
    {"ASTMOM", "Site third moment of aggregate polymer"},
    {"ASSFRAC", "Site aggregate Segment molefractions (1st)"},
    {"ASEFRAC", "Site aggregate End Segment molefractions (0th)"},
    {"ASMWSEG", "Site aggregate average  segment MW"},
    {"ASMWN", "Site aggregate average distribution MW"},
    {"ASMWW", "Site aggregate average distribution MW"},
    {"ASDPN", "Site aggregate Av degree of polymerization"},
    {"ASDPW", "Site aggregate Av degree of polymerization"},
    {"ASPDI", "Site aggregate Polydispersity Index"},
    {"ASZMOM", "Site aggregate zeroth moment"},
    {"ASFMOM", "Site aggregate first moment"},
    {"ASPFRAC", "Site aggregate fraction of polymer"},
    {"DSEFLOW", "Site dissociated end segments"},
    {"DSSFLOW", "Site dissociated segments"},
    {"DSSMOM", "Site second moment of dissociated polymer"},
    {"DSTMOM", "Site third moment of dissociated polymer"},
    {"DSSFRAC", "Site dissociated Segment molefractions (1st)"},
    {"DSEFRAC", "Site dissociated end Segment molefractions (0th)"},
    {"DSMWSEG", "Site dissociated average segment MW"},
    {"DSMWN", "Site dissociated average distribution MW"},
    {"DSMWW", "Site dissociated average distribution MW"},
    {"DSDPN", "Site dissociated Av degree of polymerization"},
    {"DSDPW", "Site dissociated Av degree of polymerization"},
    {"DSPDI", "Site dissociated Polydispersity Index"},
    {"DSZMOM", "Site dissociated zeroth moment"},
    {"DSFMOM", "Site dissociated first moment"},
    {"DSPFRAC", "Site dissociated fraction of polymer"},
    {"LSEFLOW", "Site live end segments"},
    {"LSSFLOW", "Site live segments"},
    {"LSSMOM", "Site live second moment"},
    {"LSTMOM", "Site live third moment"},
    {"LSSFRAC", "Live Segment molefractions (1st)"},
    {"LSEFRAC", "Live End Segment molefractions (0th)"},
    {"LSMWSEG", "Average live segment MW"},
    {"LSMWN", "Live average distribution MW"},
    {"LSMWW", "Live average distribution MW"},
    {"LSDPN", "Live Av degree of polymerization"},
    {"LSDPW", "Live Av degree of polymerization"},
    {"LSPDI", "Live Polydispersity Index"},
    {"LSZMOM", "Live zeroth moment"},
    {"LSFMOM", "Live first moment"},
    {"LSPFRAC", "Fraction of live polymer"},
    {"SMWSEG", "Average segment MW"},
    {"SSFRAC", "Segment molefractions"},
    {"SMWN", "Average distribution MW"},
    {"SMWW", "Average distribution MW"},
    {"SMWZ", "Average distribution MW"},
    {"SDPN", "Av degree of polymerization"},
    {"SDPW", "Av degree of polymerization"},
    {"SDPZ", "Av degree of polymerization"},
    {"SPDI", "Polydispersity Index"},
    {"CPSFLOW", "Catalyst potential sites"},
    {"CPSFRAC", "Catalyst potential site fraction"},
    {"CDSFLOW", "Catalyst dead sites"},
    {"CDSFRAC", "Catalyst dead site fraction"},
    {"CVSFLOW", "Catalyst vacant sites"},
    {"CVSFRAC", "Catalyst vacant site fraction"},
    {"CISFLOW", "Catalyst inhibited sites"},
    {"CISFRAC", "Catalyst inhibited site fraction"},
    {"P0FLOW", "Initiator P0 flow"},
    {"PT0FLOW", "Initiator PT0 flow"},
    {"CIONFLOW", "Initiator counter-ion flow"},
    {"MAX_SITES", "Moles of catalytic sites per unit mass of catalyst"},
    {"SPFRAC", "Fraction of polymer at this site"},
    {"SFLCB", "Long chain branching frequency"},
    {"SFSCB", "Short chain branching frequency"},
    {"RSET", nullptr},
    {"KZ_RARRAY_SET1", nullptr},
    {"RARRAY", nullptr},
    {"N", "DPN or MWN"},
};
// The count is fixed at compile time, so a row lost or added in the table stops the build before a
// shifted order can confuse the comparison below.
static_assert(std::size(kMembers) == 313);

TEST(PolymerStreamMembers, TheDriverListsTheOwnMembersInRegistrationOrder) {
  int exitCode = -1;
  const Lines transcript = RunDriver("POLYMERSTREAM", &exitCode);
  EXPECT_EQ(exitCode, 0);
  Lines own;
  // A line opens with two spaces, then the path, then two more spaces, so the path runs from
  // character 2 to the next double space. Paths with a dot or a bracket belong to a port, a
  // sub-model or an array element and are skipped, along with the component list. The test looks
  // at the path alone, so the bracket in the description "Input, (Optional)" does not drop IN_F.
  for (const std::string& line : Section(transcript, "Members:")) {
    const std::string path = line.substr(2, line.find("  ", 2) - 2);
    if (path != "ComponentList" && path.find_first_of(".(") == std::string::npos) own.push_back(line);
  }
  Lines expected;
  // The expected lines are put together exactly as the driver prints them: ATTSET gives "  ATTSET
  // (none)  direction 0" and IN_F gives "  IN_F  "Input, (Optional)"  direction 4  port type 1".
  // The port type follows only a direction other than 0. Comparison is by whole text, so even the
  // blank at the end of "Vapor molar weight " counts.
  for (const auto& [name, description] : kMembers) {
    const std::string n = name;
    const int direction = n == "IN_F" ? 4 : n == "OUT_P" ? 8 : 0;
    expected.push_back("  " + n + "  " + (description ? "\"" + std::string(description) + "\"" : "(none)") +
                       "  direction " + std::to_string(direction) + (direction ? "  port type 1" : ""));
  }
  EXPECT_EQ(own, expected);
  // The rows the host finds by position.
  ASSERT_EQ(own.size(), 313u);
  // Rows count from 1 and the vector from 0, hence own[row - 1]. The samples sit where a slip
  // would show: the last global at 47 with the ports after it, the index set just before its
  // sub-model, and rows 10 and 11, whose names differ by one underscore. A row inserted above them
  // moves them and fails the check.
  for (const auto& [row, name] : {std::pair{1, "ASEFLOW_SCALE"},
                                  {10, "CIS_FLOW_SCALE"},
                                  {11, "CISFLOW_SCALE"},
                                  {47, "ZMOM_SCALE"},
                                  {48, "IN_F"},
                                  {49, "OUT_P"},
                                  {136, "KZ_PVAP_SET1"},
                                  {137, "PVAP"},
                                  {150, "KZ_SSENSOR_SET1"},
                                  {151, "SSENSOR"},
                                  {311, "KZ_RARRAY_SET1"},
                                  {312, "RARRAY"},
                                  {313, "N"}})
    EXPECT_EQ(own[row - 1].substr(2, own[row - 1].find("  ", 2) - 2), name) << row;
}

TEST(PolymerStreamMembers, RegistersGlobalsAsGlobalsAndMapsTheSensorsTemperatureRightAfterIt) {
  // The journal is emptied first, so what is searched below was recorded while this stream was
  // being built.
  Journal::Clear();
  Flowsheet sheet;
  KZ_ModelType* stream = sheet.Add("S1", CreateByFactory("POLYMERSTREAM"));
  ASSERT_NE(stream, nullptr);
  std::vector<JournalEntry> own;
  const auto& entries = Journal::Entries();
  // Owner decides what counts: the ports register members of their own in the same journal, and
  // those must not enter the count of 313.
  for (const JournalEntry& e : entries)
    if (e.kind == JournalEntry::kRegister && e.owner == stream && e.name != "ComponentList") own.push_back(e);
  ASSERT_EQ(own.size(), std::size(kMembers));
  // Index 46 is ZMOM_SCALE, the last of the 47 globals, and index 47 is IN_F, whose entry and
  // those after it must carry an empty text. Adding a global means moving this bound as well as
  // the table.
  for (size_t i = 0; i < own.size(); ++i) EXPECT_EQ(own[i].text, i < 47 ? "global" : "") << own[i].name;
  // The entry after the sensor's registration is its externals map.
  size_t at = 0;
  // The search runs over the whole journal instead of the filtered list, because the map is an
  // entry of another kind that the filter left out.
  while (at < entries.size() &&
         !(entries[at].kind == JournalEntry::kRegister && entries[at].owner == stream && entries[at].name == "SSENSOR"))
    ++at;
  // One check covers two failures: with no SSENSOR entry the index equals the size, and with
  // SSENSOR as the last entry index + 1 does. Either way the next entry could not be read.
  ASSERT_LT(at + 1, entries.size());
  EXPECT_EQ(entries[at + 1].kind, JournalEntry::kExternalsMap);
  EXPECT_EQ(entries[at + 1].object, entries[at].object);
  EXPECT_EQ(entries[at + 1].name, "TSTREAM");
  EXPECT_EQ(EntriesIn(stream, JournalEntry::kExternalsMap).size(), 1u);
}

TEST(PolymerStreamMembers, AStreamBuiltIncompleteHoldsItsMembersButRegistersNone) {
  Journal::Clear();
  // The argument false asks for an incomplete stream. No flowsheet holds it, so the test takes a
  // reference of its own and gives it back at the end.
  KZ_POLYMERSTREAM* stream = CreateForHost<KZ_POLYMERSTREAM>(false);
  ASSERT_NE(stream, nullptr);
  stream->AddRef();
  EXPECT_TRUE(Journal::Of(JournalEntry::kRegister, stream).empty());  // its ports register their own
  // No owner is named in this query, so it also fails for a map recorded by a port or another part
  // of the stream.
  EXPECT_TRUE(Journal::Of(JournalEntry::kExternalsMap).empty());
  // N is the last member in registration order; without registration it exists but has no owner.
  EXPECT_EQ(stream->N.Owner(), nullptr);
  stream->Release();
}

TEST(PolymerStreamMembers, IdentifiesItselfAndLeavesItsEquationsToTheHost) {
  Flowsheet sheet;
  auto* stream = dynamic_cast<KZ_POLYMERSTREAM*>(sheet.Add("S1", CreateByFactory("POLYMERSTREAM")));
  ASSERT_NE(stream, nullptr);
  EXPECT_STREQ(KZ_POLYMERSTREAM::KZ_ContainerId(), "Model POLYMERSTREAM\tV7.2");
  EXPECT_STREQ(stream->KZ_DefaultDESCRIPTION(), "Model POLYMERSTREAM\tV7.2");
  // The inner star reaches the object, the outer one calls its own operator, which must give back
  // that same object and not a part or a copy.
  EXPECT_EQ(&**stream, stream);
  EXPECT_TRUE(stream->ContainerDerivesFrom("model polymerstream\tv7.2"));
  EXPECT_TRUE(stream->ContainerDerivesFrom(KZ_GENERICSTREAM::KZ_ContainerId()));
  // The material stream's id is the generic stream's to answer.
  KZ_GENERICSTREAM generic(false);
  const char* material = "Model MATERIALSTREAM\tV7.2";
  // The expected answer is asked of a plain generic stream instead of being written down, so the
  // test holds whichever answer that is, as long as the polymer stream gives the same one.
  EXPECT_EQ(stream->ContainerDerivesFrom(material), generic.ContainerDerivesFrom(material));
  // The name without its version is no match: the id is compared whole, though in any letter case.
  EXPECT_FALSE(stream->ContainerDerivesFrom("Model POLYMERSTREAM"));
  // The sevens are a mark: had either call written a result at the start of the array, the first
  // value would no longer be 7. Both return 0 for the ranges asked.
  double values[4] = {7, 7, 7, 7};
  EXPECT_EQ(stream->Residuals(values, 0, 4), 0);
  EXPECT_EQ(stream->Jacobian(values, 2, 3), 0);
  EXPECT_EQ(values[0], 7);
}

TEST(PolymerStreamMembers, ACopyTakesTheMembersAndTheObjectTail) {
  Flowsheet sheet;
  auto* from = dynamic_cast<KZ_POLYMERSTREAM*>(sheet.Add("S1", CreateByFactory("POLYMERSTREAM")));
  auto* to = dynamic_cast<KZ_POLYMERSTREAM*>(sheet.Add("S2", CreateByFactory("POLYMERSTREAM")));
  ASSERT_TRUE(from && to);
  ASSERT_TRUE(sheet.SetValue(from, "VALIDPHASES", "Liquid-Only"));
  // Only the source is set up. The target never is, so a PLIQ index set found in it later can have
  // come only from the copy.
  ASSERT_TRUE(sheet.SetUp(from));
  // Three different values, so that a copy that mixed up two of the fields would fail one of the
  // checks.
  from->m_firstBlock = 17;
  from->m_localEqnCount = 5;
  from->m_localNonZeroCount = 23;
  *to = *from;
  EXPECT_EQ(to->m_firstBlock, 17);
  EXPECT_EQ(to->m_localEqnCount, 5);
  EXPECT_EQ(to->m_localNonZeroCount, 23);
  EXPECT_STREQ(to->VALIDPHASES.v(), "Liquid-Only");
  EXPECT_EQ(to->KZ_PLIQ_SET1.v(), KZ_IntSetValue(1, 1));
}

// Which elements each array has once the sets it follows are given: the
// component list, FEEDINDEX1 for the standard volumes and concentrations
// (none on a mole basis), the phase sets, segments before sites, attribute
// names last.
TEST(PolymerStreamMembers, EachArrayFollowsTheSetsOfItsPositions) {
  Flowsheet sheet;
  auto* stream = dynamic_cast<KZ_POLYMERSTREAM*>(sheet.Add("S1", CreateByFactory("POLYMERSTREAM")));
  ASSERT_NE(stream, nullptr);
  ASSERT_TRUE(sheet.SetComponents(stream, {"A", "B"}));
  // A name in a set's text ends with a quotation mark, so S1 with its mark is a set of one and the
  // polymer selection below a set of five.
  ASSERT_TRUE(sheet.SetComponentOption(stream, "SEGMENTS", KZ_StrSetValue("S1\"")));
  // The selections hold every attribute name the sets below give.
  ASSERT_TRUE(sheet.SetComponentOption(stream, "POLY-ATT", KZ_StrSetValue("SFLOW\"SSFLOW\"SSMOM\"SZMOM\"ZMOM\"")));
  ASSERT_TRUE(sheet.SetComponentOption(stream, "CATA-ATT", KZ_StrSetValue("CPSFLOW\"P0FLOW\"")));
  // The feed names B alone: the specified forms follow the FEEDCOMPS of a
  // blend of assays.
  const std::pair<const char*, const char*> sets[] = {{"ASSAYBLEND", "true"},
                                                      {"FEEDCOMPS", "B"},
                                                      {"LCOMPS", "A"},
                                                      {"VALIDPHASES", "Liquid-Only"},
                                                      {"SENSORACTIVE", "Yes"},
                                                      {"ASSAYNAMES", "OIL"},
                                                      {"SEGMENTS", "S1"},
                                                      {"NSITES", "2"},
                                                      {"ATTS", "ZMOM"},
                                                      {"SEGATTS", "SFLOW"},
                                                      {"SITEATTS", "SSMOM,SZMOM"},
                                                      {"SITESEGATTS", "SSFLOW"},
                                                      {"CATATTS", "CPSFLOW"},
                                                      {"CATSITEATTS", "P0FLOW"},
                                                      {"ALLATTS", "SFLOW,SSFLOW,SSMOM,SZMOM,ZMOM,CPSFLOW,P0FLOW"},
                                                      {"RSET", "1,100"},
                                                      {"DISTRIBUTION", "On"},
                                                      {"POLYMER_IN_STREAM", "Yes"},
                                                      {"NPTSMWD", "3"}};
  sheet.Link(stream);
  // A refused value ends the test with its path, since an element looked up later would be missing
  // for the wrong reason. The set-up comes after the last value so that it sees the complete
  // selection.
  for (const auto& [path, value] : sets) ASSERT_TRUE(sheet.SetValue(stream, path, value)) << path;
  ASSERT_TRUE(sheet.SetUp(stream));
  // The pairs test an index by what is in its set and, for many, by what is not. FEEDCOMPS holds
  // B, so ZR(B) exists and ZR(A) does not, while Z(A) follows the component list. NSITES of 2
  // gives SZMOM(2) but no SZMOM(3), and NPTSMWD of 3 gives RARRAY(3) but no RARRAY(4). N is
  // indexed by the values in RSET and not by position: with 1 and 100, N(100) exists and N(3) does
  // not.
  const std::pair<const char*, bool> elements[] = {
      {"ZR(B)", true},
      {"ZR(A)", false},
      {"FVLSTDCR(B)", true},
      {"Z(A)", true},
      {"ZVLSTD(A)", false},
      {"ZVLSTD(B)", false},
      {"FMC(B)", true},
      {"ZVLSTDN(B)", false},
      {"C(A)", false},
      {"CM(B)", false},
      {"X(A)", true},
      {"X(B)", false},
      {"Y(A)", false},
      {"X1(A)", false},
      {"MWC(B)", true},
      {"VLSTDC(A)", true},
      {"Z_DIFF(B)", true},
      {"PLIQ(1)", true},
      {"PVAP(1)", false},
      {"PFLASH2(1)", false},
      {"SSENSOR(1)", true},
      {"ASSAYS(OIL)", true},
      {"BLENDS(OIL)", false},
      {"POLSCALES(SSMOM)", true},
      {"POLSCALES(CPSFLOW)", true},
      {"POLSCALES(SMOM)", false},
      {"POLSCALAR(ZMOM)", true},
      {"POLSEG(S1, SFLOW)", true},
      {"POLSITE(2, SSMOM)", true},
      {"POLSITESEG(S1, 2, SSFLOW)", true},
      {"CATSCALAR(CPSFLOW)", true},
      {"CATSITE(1, P0FLOW)", true},
      {"CATSITE(1, CPSFLOW)", false},
      {"SFLOWC(S1)", true},
      {"XDENSITY(S1)", true},
      {"SZMOM(2)", true},
      {"SZMOM(3)", false},
      {"SSFLOW(S1, 2)", true},
      {"LSEFRAC(S1, 1)", true},
      {"CVSFRAC(2)", true},
      {"SFSCB(1)", true},
      {"RARRAY(3)", true},
      {"RARRAY(4)", false},
      {"N(100)", true},
      {"N(3)", false},
  };
  // A missing element is a null result, so absence can be tested like presence. The order of
  // indices matters in these paths: POLSITESEG(S1, 2, SSFLOW) names segment, site and attribute.
  // POLSCALES draws on ALLATTS, so it has CPSFLOW from the catalyst's side but not SMOM, whereas
  // CATSITE lacks CPSFLOW because CATSITEATTS names P0FLOW alone.
  for (const auto& [path, exists] : elements) EXPECT_EQ(stream->FindPath(path) != nullptr, exists) << path;
}

// Two polymer streams share one pair of script objects of their own, built
// on the first call: the Reconcile lines, then the end marker.
TEST(PolymerStreamScript, TheReconcileScriptIsBuiltOnceForAllPolymerStreams) {
  Flowsheet sheet;
  KZ_ModelType* first = sheet.Add("S1", CreateByFactory("POLYMERSTREAM"));
  KZ_ModelType* second = sheet.Add("S2", CreateByFactory("POLYMERSTREAM"));
  KZ_ModelType* material = sheet.Add("M1", CreateByFactory("MATERIALSTREAM"));
  ASSERT_TRUE(first && second && material);
  // Other streams may have made objects of this name earlier, so the list taken beforehand marks
  // where the new ones begin.
  const auto before = ScriptObjectsNamed("Reconcile");
  const char16_t* text = first->Script(u"Reconcile", 0);
  EXPECT_EQ(second->Script(u"Reconcile", 0), text) << "one text, from the same script objects";
  auto objects = ScriptObjectsNamed("Reconcile");
  // Removing the earlier objects from the front leaves those the two calls added. One pair must
  // remain, the text with its 656 and the closing marker; a pair for each stream would leave four
  // entries. The step relies on new objects being listed after old ones.
  objects.erase(objects.begin(), objects.begin() + static_cast<long>(before.size()));
  EXPECT_EQ(objects, (std::vector<std::pair<int, int>>{{0, 656}, {-1, 0}}));
  // The material stream is asked after the list was taken, so that its own objects cannot appear
  // in it.
  EXPECT_NE(material->Script(u"Reconcile", 0), text) << "the material stream's objects are its own";
  // A null text has to end the test here, because the string below is built by reading up to a
  // terminating zero.
  ASSERT_NE(text, nullptr);
  const std::u16string script(text);
  // The length equals the 656 recorded for the first object. The two ends are then spot checks: 10
  // characters for RECONCILE and its line break, 14 for "End Function" with a blank and a line
  // break.
  EXPECT_EQ(script.size(), 656u);
  EXPECT_EQ(script.substr(0, 10), u"RECONCILE\n");
  EXPECT_EQ(script.substr(script.size() - 14), u"End Function \n");
}

// ------------------------------------------------------------ the union of the points

struct DistributedStream : ::testing::Test {
  void SetUp() override {
    stream = dynamic_cast<KZ_POLYMERSTREAM*>(sheet.Add("S1", CreateByFactory("POLYMERSTREAM")));
    // A fatal failure in the fixture's set-up keeps the test body from running, so the tests below
    // may use stream without checking it.
    ASSERT_NE(stream, nullptr);
    // A stream carrying polymer selects what its rows read.
    ASSERT_TRUE(sheet.SetComponentOption(stream, "POLY-ATT", KZ_StrSetValue("ZMOM\"SFLOW\"")));
    sheet.Link(stream);
    // Switch, polymer and count are given before the set-up, which then makes RARRAY(1) to
    // RARRAY(5). The first pair is spelled out because the compiler takes the type of the list
    // from it; the other two are bare braces.
    for (const auto& [path, value] : {std::pair{"DISTRIBUTION", "On"}, {"POLYMER_IN_STREAM", "Yes"}, {"NPTSMWD", "5"}})
      ASSERT_TRUE(sheet.SetValue(stream, path, value)) << path;
    ASSERT_TRUE(sheet.SetUp(stream));
  }
  void Points(const std::vector<int>& values) {
    // Elements count from 1, so values[k] goes to RARRAY(k + 1): {7, 3} sets RARRAY(1) to 7 and
    // RARRAY(2) to 3. A failed assertion leaves this helper but not the test that called it, and a
    // list shorter than five writes nothing to the remaining elements.
    for (size_t k = 0; k < values.size(); ++k)
      ASSERT_TRUE(sheet.SetValue(stream, "RARRAY(" + std::to_string(k + 1) + ")", std::to_string(values[k])));
  }
  Flowsheet sheet;
  KZ_POLYMERSTREAM* stream = nullptr;
};

TEST_F(DistributedStream, TheUnionHoldsEachPointValueOnce) {
  Points({1, 1, 2, 5, 5});
  // Five points with two repeats give three members: the second 1 and the second 5 add nothing.
  EXPECT_EQ(stream->UnionFn85090544(), KZ_IntSetValue("1\"2\"5\""));
  EXPECT_EQ(stream->UnionFn85090544().SetSize(), 3);
}

TEST_F(DistributedStream, TheUnionIsEmptyWithTheSwitchOffOrWithoutPolymerInAnyCase) {
  Points({1, 1, 2, 5, 5});
  // The points stay in RARRAY throughout and no new set-up runs between the changes, so the empty
  // union must come from the options as they stand at the call.
  for (const auto& [path, value] : {std::pair{"DISTRIBUTION", "off"}, {"DISTRIBUTION", "OFF"}}) {
    ASSERT_TRUE(sheet.SetValue(stream, path, value));
    EXPECT_EQ(stream->UnionFn85090544().SetSize(), 0) << value;
  }
  // Switching back brings the three members back, which shows that the empty answer did not clear
  // the points and that no earlier result is kept in place of a new one.
  ASSERT_TRUE(sheet.SetValue(stream, "DISTRIBUTION", "oN"));
  EXPECT_EQ(stream->UnionFn85090544().SetSize(), 3);
  // The switch is still on here, so the missing polymer alone empties the union: both conditions
  // have to hold.
  ASSERT_TRUE(sheet.SetValue(stream, "POLYMER_IN_STREAM", "no"));
  EXPECT_EQ(stream->UnionFn85090544().SetSize(), 0);
  ASSERT_TRUE(sheet.SetValue(stream, "POLYMER_IN_STREAM", "yES"));
  EXPECT_EQ(stream->UnionFn85090544().SetSize(), 3);
}

TEST_F(DistributedStream, ASecondCallReturnsTheSameValueHoldingOnlyTheNewUnion) {
  Points({1, 1, 2, 5, 5});
  // The address is kept, not the value. What the function returns is a reference to one object
  // that the next call fills again, so a caller that needs an older union must copy it before
  // calling again.
  const KZ_SetValue* first = &stream->UnionFn85090544();
  // All five elements are overwritten, and 1, 2 and 5 do not occur among the new values, so a
  // member left from the first union would show.
  Points({7, 3, 3, 7, 9});
  const KZ_SetValue* second = &stream->UnionFn85090544();
  EXPECT_EQ(first, second);
  EXPECT_EQ(*second, KZ_IntSetValue("3\"7\"9\""));
}

// Points beyond the elements RARRAY has (its index set made from an older
// count) add nothing and stop nothing.
TEST_F(DistributedStream, PointsWithoutAnElementAreSkipped) {
  Points({1, 1, 2, 5, 5});
  // The count rises to 8 without a new set-up, so RARRAY still ends at 5. Points 6 to 8 have no
  // element, and the union is the same as for the five.
  ASSERT_TRUE(sheet.SetValue(stream, "NPTSMWD", "8"));
  EXPECT_EQ(stream->UnionFn85090544(), KZ_IntSetValue("1\"2\"5\""));
}

}  // namespace
