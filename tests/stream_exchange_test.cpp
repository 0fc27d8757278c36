// The two adapters to an outside simulator's streams driven as the host
// drives them: their ports and parameters, the feed's fixed SI stream, one
// conversion per quantity in each direction and the components both sides
// carry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/velta_feed.h"
#include "control/velta_product.h"
#include "kz_agreement.h"
#include "kz_evaluator.h"
#include "support/host_session.h"
#include "support/registrations.h"

namespace {

using Names = std::vector<std::string>;

// The journal is shared by the whole process, so it is emptied before each test; entries left by
// an earlier test would otherwise be read as this one's. The sheet is a member, hence new for each
// test and common to the adapters that test creates.
struct StreamExchangeTest : ::testing::Test {
  void SetUp() override { Journal::Clear(); }
  // An adapter whose incoming port carries `incoming` and whose outgoing
  // port carries `outgoing`, set up.
  template <class Adapter>
  Adapter* Create(const char* type, const Names& incoming, const Names& outgoing, const char* name) {
    // The cast yields null where the factory makes another type. A function that returns a value
    // cannot use ASSERT macros, so failure is recorded here and null returned, and the callers
    // must check the pointer before using it.
    auto* adapter = dynamic_cast<Adapter*>(sheet.Add(name, CreateByFactory(type)));
    EXPECT_NE(adapter, nullptr);
    if (!adapter) return nullptr;
    EXPECT_TRUE(sheet.SetComponents(adapter, incoming));
    // The outgoing port gets its own list before the set-up, so that the two sides can differ in
    // components and order.
    EXPECT_TRUE(sheet.SetComponents(&Outgoing(*adapter), outgoing));
    EXPECT_TRUE(sheet.SetUp(adapter));
    return adapter;
  }
  // Overloads pick the outgoing port by the adapter's static type. EXPORT is the incoming port of
  // the feed but the outgoing one of the product.
  static KZ_ModelType& Outgoing(KZ_VELTAFEED& feed) { return feed.FEED; }
  static KZ_ModelType& Outgoing(KZ_VELTAPRODUCT& product) { return product.EXPORT; }
  // "name block: tokens" for every equation, in the order sent.
  static Names Rows(const KZ_ModelType& adapter, int firstBlock) {
    // Blocks are given relative to the adapter's base, so the expected text holds wherever its
    // blocks start: with a base of 10, block 16 reads as 6.
    Names rows;
    for (const auto& e : adapter.Equations())
      rows.push_back(e.name + " " + std::to_string(e.block - firstBlock) + ": " +
                     host::RenderTokens(e.tokens, &adapter));
    return rows;
  }
  Flowsheet sheet;
};

// Each port is marked right after it is registered.
TEST_F(StreamExchangeTest, RegistersTheirPortsWithDirectionsAndMarks) {
  auto* feed = Create<KZ_VELTAFEED>("VELTAFEED", {"A"}, {"A"}, "F1");
  auto* product = Create<KZ_VELTAPRODUCT>("VELTAPRODUCT", {"A"}, {"A"}, "P1");
  ASSERT_TRUE(feed && product);
  EXPECT_EQ(OwnMembers(feed),
            (Names{"EXPORT  (none)  direction 4  port type 0", "FEED  (none)  direction 8  port type 0"}));
  EXPECT_EQ(OwnMembers(product),
            (Names{"FLASHTYPE  \"Flash type for the Velta stream to be attached to this port\"  direction 0",
                   "VALIDPHASES  \"Valid phases\"  direction 0", "PROD  (none)  direction 4  port type 0",
                   "EXPORT  (none)  direction 8  port type 0"}));
  // Both adapters write to one journal, so entries are filtered by owner. Members with a negative
  // port type are passed over; for a port, the very next entry must be its mark and concern the
  // same object.
  for (KZ_ModelType* adapter : std::vector<KZ_ModelType*>{feed, product}) {
    const auto& entries = Journal::Entries();
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].kind == JournalEntry::kRegister && entries[i].owner == adapter &&
          entries[i].object->HostPortTypeValue() >= 0) {
        ASSERT_LT(i + 1, entries.size());
        EXPECT_EQ(entries[i + 1].kind, JournalEntry::kHostPortType) << entries[i].name;
        EXPECT_EQ(entries[i + 1].object, entries[i].object) << entries[i].name;
      }
  }
  EXPECT_STREQ(product->FLASHTYPE.v(), "Pressure & enthalpy");
  EXPECT_STREQ(product->VALIDPHASES.v(), "Vapor-Liquid");
  EXPECT_STREQ(feed->KZ_DefaultDESCRIPTION(), "Model VELTAFEED\tV7.2");
  EXPECT_STREQ(product->KZ_DefaultDESCRIPTION(), "Model VELTAPRODUCT\tV7.2");
  // The match ignores case but still tells one adapter's description from the other's.
  EXPECT_TRUE(feed->ContainerDerivesFrom("model veltafeed\tV7.2"));
  EXPECT_FALSE(feed->ContainerDerivesFrom("Model VELTAPRODUCT\tV7.2"));
  EXPECT_TRUE(product->ContainerDerivesFrom("Model VeltaProduct\tV7.2"));
}

// The feed fixes every variable of the SI port it is given, each mole
// fraction included; the product adapter assigns nothing of its own.
TEST_F(StreamExchangeTest, TheFeedFixesTheOutsideStream) {
  auto* feed = Create<KZ_VELTAFEED>("VELTAFEED", {"A", "B"}, {"A", "B"}, "F1");
  auto* product = Create<KZ_VELTAPRODUCT>("VELTAPRODUCT", {"A", "B"}, {"A", "B"}, "P1");
  ASSERT_TRUE(feed && product);
  // The adapter's own run has context 0, its ports' runs their depth, 1.
  Names fixed;
  // Both mole fractions carry ordinal 6: the elements of an indexed assignment share one number.
  for (const auto& e : EntriesIn(feed, JournalEntry::kAssign))
    if (e.context == 0) fixed.push_back(std::to_string(e.ordinal) + " " + e.PathFrom(feed) + " " + e.value.Text());
  EXPECT_EQ(fixed, (Names{"1 EXPORT.F.SPEC 4", "2 EXPORT.T.SPEC 4", "3 EXPORT.P.SPEC 4", "4 EXPORT.H.SPEC 4",
                          "5 EXPORT.V.SPEC 4", "6 EXPORT.Z(A).SPEC 4", "6 EXPORT.Z(B).SPEC 4"}));
  for (const auto& e : EntriesIn(product, JournalEntry::kAssign))
    EXPECT_NE(e.context, 0) << e.PathFrom(product) << " assigned by the product adapter";
}

// Five conversions and one row per common component, in the incoming
// list's order; two non-zeros each and both passes agree.
TEST_F(StreamExchangeTest, EachAdapterConvertsFiveQuantitiesAndTheCommonFractions) {
  struct Case {
    const char* type;
    Names incoming, outgoing;
    Names rows;
  };
  // Tokens are in prefix order, and a row is the converted incoming value minus the outgoing one:
  // the first is 3600 * EXPORT.F - FEED.F, which is zero for 0.01 and 36.
  const Names feedQuantities = {
      "KZ_Eqn1 1: opMinus opTimes 3600.0 EXPORT.F FEED.F", "KZ_Eqn2 2: opMinus opPlus -273.15 EXPORT.T FEED.T",
      "KZ_Eqn3 3: opMinus opTimes 1e-05 EXPORT.P FEED.P", "KZ_Eqn4 4: opMinus opTimes 1e-09 EXPORT.H FEED.H",
      "KZ_Eqn5 5: opMinus EXPORT.V FEED.V"};
  // The inverse conversions, from library units to SI: 36 * 0.0002777777777777778 gives 0.01
  // again.
  const Names productQuantities = {
      "KZ_Eqn1 1: opMinus opTimes 0.0002777777777777778 PROD.F EXPORT.F",
      "KZ_Eqn2 2: opMinus opPlus 273.15 PROD.T EXPORT.T", "KZ_Eqn3 3: opMinus opTimes 1e+05 PROD.P EXPORT.P",
      "KZ_Eqn4 4: opMinus opTimes 1e+09 PROD.H EXPORT.H", "KZ_Eqn5 5: opMinus PROD.V EXPORT.V"};
  // The rows are taken by value, so the shared quantity lists stay at five entries for the cases
  // that use them alone.
  auto with = [](Names rows, const Names& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
  };
  // The second case settles the order: C, B, A against A, B, D must give B and then A, where the
  // outgoing list's order would give A first. With both lists empty, only the five quantity rows
  // remain.
  const Case cases[] = {
      {"VELTAFEED",
       {"A", "B", "C"},
       {"B", "C", "D"},
       with(feedQuantities, {"KZ_Eqn6 6: opMinus EXPORT.Z(B) FEED.Z(B)", "KZ_Eqn6 6: opMinus EXPORT.Z(C) FEED.Z(C)"})},
      {"VELTAPRODUCT",
       {"C", "B", "A"},
       {"A", "B", "D"},
       with(productQuantities,
            {"KZ_Eqn6 6: opMinus PROD.Z(B) EXPORT.Z(B)", "KZ_Eqn6 6: opMinus PROD.Z(A) EXPORT.Z(A)"})},
      {"VELTAFEED", {}, {}, feedQuantities},
      {"VELTAPRODUCT", {}, {}, productQuantities},
  };
  int n = 0;
  for (const Case& c : cases) {
    // The count is raised here, before the adapter is named, so the four adapters on the one sheet
    // are called A1 to A4.
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(++n));
    KZ_ModelType* adapter = nullptr;
    int firstBlock = 0;
    if (std::string(c.type) == "VELTAFEED") {
      auto* feed = Create<KZ_VELTAFEED>(c.type, c.incoming, c.outgoing, ("A" + std::to_string(n)).c_str());
      // The base block is read while the concrete type is still at hand. The null guard is needed
      // because the assertion on the adapter comes only after both branches.
      adapter = feed, firstBlock = feed ? feed->m_firstBlock : 0;
    } else {
      auto* product = Create<KZ_VELTAPRODUCT>(c.type, c.incoming, c.outgoing, ("A" + std::to_string(n)).c_str());
      adapter = product, firstBlock = product ? product->m_firstBlock : 0;
    }
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(Rows(*adapter, firstBlock), c.rows);
    EXPECT_EQ(sheet.EquationCount(adapter), static_cast<int>(c.rows.size()));
    auto agreement = host::CheckPassAgreement(*adapter);
    EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
    // Each row reads one incoming and one outgoing variable, and its constant adds no non-zero:
    // seven rows give 14, five give 10.
    EXPECT_EQ(agreement.countedNonZeros, 2 * static_cast<int>(c.rows.size()));
  }
}

// 0.01 kmol/s at 300 K, 200000 Pa and -2.5e8 J/kmol is 36 kmol/hr at
// 26.85 C, 2 bar and -0.25 GJ/kmol, both ways.
TEST_F(StreamExchangeTest, TheConversionsHoldBetweenSiAndLibraryUnits) {
  auto* feed = Create<KZ_VELTAFEED>("VELTAFEED", {"A"}, {"A"}, "F1");
  auto* product = Create<KZ_VELTAPRODUCT>("VELTAPRODUCT", {"A"}, {"A"}, "P1");
  ASSERT_TRUE(feed && product);
  // The two lambdas write the same stream in either unit system. Vapour fraction and mole fraction
  // have no conversion factor, so their numbers are equal in both.
  auto si = [](KZ_MOLEFRACTIONPORT_SI& port) {
    port.F.SetReal(0.01), port.T.SetReal(300.0), port.P.SetReal(200000.0), port.H.SetReal(-2.5e8);
    port.V.SetReal(0.125), port.Z("A").SetReal(1.0);
  };
  auto library = [](KZ_MOLEFRACTIONPORT& port) {
    port.F.SetReal(36.0), port.T.SetReal(26.85), port.P.SetReal(2.0), port.H.SetReal(-0.25);
    port.V.SetReal(0.125), port.Z("A").SetReal(1.0);
  };
  // The feed takes SI in and gives library units out; the product does the reverse, so the lambdas
  // change places.
  si(feed->EXPORT), library(feed->FEED);
  library(product->PROD), si(product->EXPORT);
  host::Evaluator evaluator;
  for (KZ_ModelType* adapter : std::vector<KZ_ModelType*>{feed, product})
    for (const auto& e : adapter->Equations()) {
      auto residual = evaluator.Residual(e);
      // A residual that could not be evaluated ends the test with its error, before its value is
      // compared. The enthalpy row of the feed, for one, gives 1e-09 * -2.5e8 + 0.25 = 0; the
      // tolerance only absorbs rounding.
      ASSERT_TRUE(residual.Ok()) << residual.error;
      EXPECT_NEAR(residual.value, 0.0, 1e-9) << adapter->PathFrom(nullptr) << " " << e.name;
    }
}

}  // namespace
