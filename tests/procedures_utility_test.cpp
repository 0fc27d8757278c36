// The utility declarations: every row against its declaration, and calls
// through the stand-in routines for what the template's own tests leave out:
// PVORPLEX's pointer slots, PCOPYZ between lists of different lengths and
// PKRXN_ELEC_INIT's write-back.
#include <cstring>
#include <string>

#include "support/declaration_facts.h"
#include "support/procedure_calls.h"
#include "support/test_helpers.h"

namespace {

class Utility : public ProcedureTest {
 protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    zezedidev.Reset();
  }
  RoutineLibrary zezedidev{"Zezedidev"};
};

TEST_F(Utility, EveryDeclarationAnswersItsRow) {
  ProcCallModel m;
  KZ_COMPONENTLISTNAME* list = &m.List();
  const unsigned derivatives = kReturnsDerivatives;
  const std::vector<DeclarationRow> rows = {
      // Stream copy and pH.
      {"PCOPY1", DescribeDeclaration<KZProc_PCOPY1>, {false, 0, {0}, {0, 0}, {4, 4}, 0}},
      {"PCOPYZ", DescribeDeclaration<KZProc_PCOPYZ>, {false, 0, {1}, {1, 1}, {4, 4}, 0}},
      {"PPH", DescribeDeclaration<KZProc_PPH>, {true, 0, {1, 1, 1}, {0, 0, 1, 0}, {4, 4, 4, 4}, 0}},
      // PVORPLEX, PMANW and PPRBS.
      {"PVORPLEX",
       DescribeDeclaration<KZProc_PVORPLEX>,
       {false,
        kPresetOutputs | kPrecall | kPostcall,
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
        {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1},
        {5, 5, 5, 5, 5, 5, 5, 4, 4, 4, 2, 4, 4},
        0}},
      {"PMANW",
       DescribeDeclaration<KZProc_PMANW>,
       {false,
        kPrecall,
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
        Repeat(0, 15),
        {5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4},
        0}},
      {"PPRBS",
       DescribeDeclaration<KZProc_PPRBS>,
       {false, kPresetOutputs | kPrecall, {1, 1, 1, 1, 1, 0}, Repeat(0, 7), {5, 4, 4, 4, 4, 4, 4}, 0}},
      // Reactions.
      {"PREACTIONP_MOL",
       DescribeDeclaration<KZProc_PREACTIONP_MOL>,
       {true, kPrecall, Repeat(1, 6), {0, 0, 1, 1, 2, 1, 1, 1, 2}, {4, 4, 4, 4, 4, 5, 4, 4, 4}, 0}},
      {"PREACTIONPIO_MOL",
       DescribeDeclaration<KZProc_PREACTIONPIO_MOL>,
       {true, 0, Repeat(1, 7), {0, 0, 1, 2, 3, 2, 1, 1, 2, 3, 2}, {4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4}, 0}},
      {"PREACTIONPZN_MOL",
       DescribeDeclaration<KZProc_PREACTIONPZN_MOL>,
       {true, 0, Repeat(1, 8), {0, 0, 1, 2, 3, 1, 2, 1, 1, 2, 3, 1, 2}, {4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4}, 0}},
      // Power and solution mode.
      {"PPOW", DescribeDeclaration<KZProc_PPOW>, {false, derivatives, Repeat(0, 3), Repeat(0, 4), {4, 4, 4, 4}, 0}},
      {"PSOLMODE", DescribeDeclaration<KZProc_PSOLMODE>, {false, 0, {}, {0}, {4}, 0}},
      {"PSPRMOD", DescribeDeclaration<KZProc_PSPRMOD>, {false, 0, {}, {0}, {4}, 0}},
      // Phase factor, limit and LMTD.
      {"PPHASEFAC", DescribeDeclaration<KZProc_PPHASEFAC>, {false, derivatives, {1, 1}, Repeat(0, 3), {4, 4, 4}, 20}},
      {"PLIMIT",
       DescribeDeclaration<KZProc_PLIMIT>,
       {false, derivatives | kPresetOutputs, {1, 0, 0}, Repeat(0, 4), {4, 4, 4, 4}, 0}},
      {"PLMTD",
       DescribeDeclaration<KZProc_PLMTD>,
       {false, derivatives, Repeat(0, 5), Repeat(0, 6), {4, 4, 4, 4, 5, 4}, 0}},
      // Electrolytes.
      {"PKEQ_ELEC", DescribeDeclaration<KZProc_PKEQ_ELEC>, {true, 0, {1, 1}, {0, 1, 0}, {4, 4, 4}, 0}},
      {"PEQRESID",
       DescribeDeclaration<KZProc_PEQRESID>,
       {true, 0, Repeat(1, 5), {0, 0, 1, 1, 1, 0}, {4, 4, 4, 5, 4, 4}, 0}},
      {"PSALTRESID",
       DescribeDeclaration<KZProc_PSALTRESID>,
       {true, 0, Repeat(1, 6), {0, 0, 1, 1, 1, 0, 0}, {4, 4, 4, 5, 4, 4, 4}, 0}},
      {"PKRXN_ELEC", DescribeDeclaration<KZProc_PKRXN_ELEC>, {true, 0, Repeat(1, 3), {0, 0, 1, 0}, {4, 4, 4, 4}, 0}},
      {"PKRXN_ELEC_INIT",
       DescribeDeclaration<KZProc_PKRXN_ELEC_INIT>,
       {true, kPostsetInputs, Repeat(1, 4), {0, 0, 0, 1, 0}, {4, 4, 4, 4, 4}, 0}},
      // Cone and torus geometry.
      {"PAWCONESIMPSON",
       DescribeDeclaration<KZProc_PAWCONESIMPSON>,
       {false, kAlwaysCall, Repeat(1, 6), Repeat(0, 7), {4, 4, 4, 4, 4, 2, 4}, 0}},
      {"PAWTORUSSIMPSON",
       DescribeDeclaration<KZProc_PAWTORUSSIMPSON>,
       {false, kAlwaysCall, Repeat(1, 9), Repeat(0, 10), {4, 4, 4, 4, 4, 4, 4, 4, 2, 4}, 0}},
      {"PVHORIZCONE",
       DescribeDeclaration<KZProc_PVHORIZCONE>,
       {false, 0, Repeat(1, 5), Repeat(0, 6), {4, 4, 4, 4, 4, 4}, 0}},
      {"PVOLHORIZTORVL",
       DescribeDeclaration<KZProc_PVOLHORIZTORVL>,
       {false, 0, Repeat(1, 7), Repeat(0, 8), {4, 4, 4, 4, 4, 4, 2, 4}, 0}},
      // PDBAND, PGAUSS and PINT.
      {"PDBAND",
       DescribeDeclaration<KZProc_PDBAND>,
       {false, kPrecall, Repeat(1, 5), Repeat(0, 6), {4, 4, 4, 4, 4, 4}, 0}},
      {"PGAUSS", DescribeDeclaration<KZProc_PGAUSS>, {false, 0, {0}, {0, 0}, {4, 4}, 0}},
      {"PINT", DescribeDeclaration<KZProc_PINT>, {false, 0, {1}, {0, 0}, {4, 4}, 0}},
  };

  ASSERT_EQ(rows.size(), 27u);
  ExpectRows(rows, list);
}

// A text array in the C convention starts with one pointer slot per element,
// as wide as a pointer, rounded up to whole 8-byte words; its 40-character
// fields (5 words each) follow.
constexpr int kPointer = sizeof(const char*);
constexpr int SlotWords(int elements) { return (elements * kPointer + 7) / 8; }

// Where pointer slot `e` of the text array at `word` points.
const char* Slot(const KZ_ProcedureType& call, int word, int e) {
  const char* slot;
  std::memcpy(&slot, reinterpret_cast<const char*>(call.m_buffer) + 8 * word + kPointer * e, sizeof slot);
  return slot;
}

// A PVORPLEX call: a text constant; text arrays of 2, 1, 1, 1, 1 and 2 string
// parameters; real arrays of 2, 1 and 1 variables; an integer parameter; a
// real constant; an output array of two variables.
struct VorplexModel {
  ProcCallModel m;
  std::vector<std::vector<KZ_VarParam*>> texts, reals;
  KZ_INTEGERPARAMETER& n = m.IntegerParameter("N", 3);
  std::vector<KZ_REALVARIABLE*> out = {&m.Variable("Y1", 10.0), &m.Variable("Y2", 20.0)};
  VorplexModel() {
    for (int a = 0; a < 6; ++a) {
      texts.emplace_back();
      for (int e = 1; e <= (a == 0 || a == 5 ? 2 : 1); ++e) {
        const std::string text = std::string(1, char('A' + a)) + std::to_string(e);
        texts.back().push_back(&m.StringParameter(text.c_str(), text.c_str()));
      }
    }
    int number = 0;
    for (int size : {2, 1, 1}) {
      reals.emplace_back();
      for (int e = 0; e < size; ++e, ++number)
        reals.back().push_back(&m.Variable(("X" + std::to_string(number)).c_str(), 0.5 + 0.25 * number));
    }
    m.Call<KZProc_PVORPLEX>(1, "Vorplex", 1, 0, 0, [this](KZProc_PVORPLEX& c) {
      c.Argument("vortex");
      for (auto& array : texts) GiveArrayArgument(c, array);
      for (auto& array : reals) GiveArrayArgument(c, array);
      c.Argument(n);
      c.Argument(0.5);
      GiveArrayArgument(c, out);
    });
  }
};

// The words of each argument in order: the text constant, the six text
// arrays, the three real arrays, the integer parameter and the real constant;
// the outputs follow at the last offset. On 64-bit Linux:
// {0, 5, 17, 23, 29, 35, 41, 53, 55, 56, 57, 58, 59}.
const std::vector<int> kVorplexOffsets = [] {
  std::vector<int> words = {5};
  for (int elements : {2, 1, 1, 1, 1, 2}) words.push_back(SlotWords(elements) + 5 * elements);
  words.insert(words.end(), {2, 1, 1, 1, 1});
  std::vector<int> offsets = {0};
  for (int w : words) offsets.push_back(offsets.back() + w);
  return offsets;
}();
const int kVorplexOutputs = kVorplexOffsets.back();

TEST_F(Utility, VorplexPointsEveryTextSlotAtItsOwnField) {
  VorplexModel v;
  ASSERT_TRUE(v.m.SetUp());
  EXPECT_EQ(v.m.equationCount, 2);
  EXPECT_EQ(v.m.m_nonZeroCount, 2 * 4 + 2) << "the four real variables are its solver inputs";
  EXPECT_EQ(EquationNames(v.m), (std::vector<std::string>{"Vorplex[1_1]", "Vorplex[1_2]"}));

  auto& call = v.m.Held<KZProc_PVORPLEX>();
  EXPECT_EQ(WordOffsets(call), kVorplexOffsets);
  EXPECT_EQ(call.OutputWord(), kVorplexOutputs);
  EXPECT_EQ(call.BufferWords(), kVorplexOutputs + 2);
  EXPECT_EQ(call.InputDimCount(), 9);
  // Before any packing every slot points at its own array's fields, in order.
  for (int a = 1; a <= 6; ++a) {
    const int size = static_cast<int>(v.texts[a - 1].size());
    const char* fields = reinterpret_cast<const char*>(call.m_buffer + call.GetOffset(a) + SlotWords(size));
    for (int e = 0; e < size; ++e) EXPECT_EQ(Slot(call, call.GetOffset(a), e), fields + 40 * e) << a << "/" << e;
  }

  // Pre- and post-calls: none before any call, one for two pre-calls in a row.
  KZ_ProcedureCalls& calls = v.m.ProcedureCalls();
  EXPECT_EQ(calls.Postcall(true), 0);
  EXPECT_EQ(zezedidev.Calls(), 0);
  EXPECT_EQ(calls.Precall(true), 0);
  EXPECT_EQ(calls.Precall(true), 0);
  ASSERT_EQ(zezedidev.Calls(), 1);
  const StandInCall& pre = zezedidev.Last();
  EXPECT_EQ(pre.callType, KZ_ProcedureType::CallPre);
  EXPECT_EQ(std::vector<int>(pre.offsets, pre.offsets + pre.offsetCount), kVorplexOffsets) << "offsets from 0";
  EXPECT_EQ(std::vector<int>(pre.dims, pre.dims + pre.dimCount), (std::vector<int>{2, 1, 1, 1, 1, 2, 2, 1, 1, 2}));
  EXPECT_EQ(pre.inputDimCount, 9);
  EXPECT_EQ(pre.buffer[kVorplexOutputs], 10.0) << "the outputs' values reach the routine";
  EXPECT_EQ(pre.buffer[kVorplexOutputs + 1], 20.0);
  // The routine reads every text through its slot (the log keeps eight).
  std::vector<std::string> texts(pre.texts, pre.texts + pre.textCount);
  EXPECT_EQ(texts, (std::vector<std::string>{"vortex", "A1", "A2", "B1", "C1", "D1", "E1", "F1"}));
  EXPECT_EQ(calls.Postcall(true), 0);
  ASSERT_EQ(zezedidev.Calls(), 2);
  EXPECT_EQ(zezedidev.Last().callType, KZ_ProcedureType::CallPost);

  // Residuals: text elements count as 0 in the generic function.
  std::vector<double> r(2);
  int index = 0;
  ASSERT_EQ(calls.Residuals(r.data(), index), 0);
  EXPECT_EQ(zezedidev.Calls(), 3);
  std::vector<double> x(9, 0.0);
  x.insert(x.end(), {0.5, 0.75, 1.0, 1.25, 3.0, 0.5});
  for (int k = 0; k < 2; ++k) EXPECT_NEAR(r[k], v.out[k]->v() - Generic(k, x), 1e-12) << "element " << k;

  // A copy's slots point into its own buffer, not its source's.
  KZProc_PVORPLEX copy(call);
  ASSERT_NE(copy.m_buffer, call.m_buffer);
  const char* copied = reinterpret_cast<const char*>(copy.m_buffer + copy.GetOffset(6) + SlotWords(2));
  for (int e = 0; e < 2; ++e) EXPECT_EQ(Slot(copy, copy.GetOffset(6), e), copied + 40 * e);
}

TEST_F(Utility, CompositionCopyBetweenListsOfDifferentLengths) {
  ProcCallModel m;
  std::vector<KZ_VarParam*> in = {&m.Variable("IN1", 0.2), &m.Variable("IN2", 0.3), &m.Variable("IN3", 0.5)};
  std::vector<KZ_VarParam*> out = {&m.Variable("OUT1", 1.0), &m.Variable("OUT2", 1.0)};
  m.Call<KZProc_PCOPYZ>(144, "KZ_Eqn163", 1630, 1, 0, [&](KZProc_PCOPYZ& c) {
    GiveArrayArgument(c, in);
    GiveArrayArgument(c, out);
  });
  ASSERT_TRUE(m.SetUp());
  EXPECT_EQ(m.equationCount, 2) << "one equation per outlet component";
  EXPECT_EQ(m.m_nonZeroCount, 2 * 3 + 2);
  EXPECT_EQ(EquationNames(m), (std::vector<std::string>{"KZ_Eqn163[1_1]", "KZ_Eqn163[1_2]"}));

  std::vector<double> r(2);
  int index = 0;
  ASSERT_EQ(m.ProcedureCalls().Residuals(r.data(), index), 0);
  const StandInCall& call = tavrelo.Last();
  EXPECT_EQ(std::vector<int>(call.dims, call.dims + call.dimCount), (std::vector<int>{3, 2}));
  EXPECT_EQ(call.inputDimCount, 1);
  EXPECT_DOUBLE_EQ(r[0], 1.0 - 0.2);
  EXPECT_DOUBLE_EQ(r[1], 1.0 - 0.3);
}

TEST_F(Utility, ElectrolyteInitWritesBackItsChangedSolverInputs) {
  ProcCallModel m;
  auto& t = m.Variable("T", 300.0);
  auto& p = m.Variable("P", 1.5);
  std::vector<KZ_VarParam*> x = {&m.Variable("X1", 0.2), &m.RealParameter("X2", 0.3), &m.Variable("X3", 0.5)};
  auto& k = m.Variable("K", 0.0);
  m.Call<KZProc_PKRXN_ELEC_INIT>(
      1, "Init", 1, 0, 0,
      [&](KZProc_PKRXN_ELEC_INIT& c) {
        c.Argument(t);
        c.Argument(p);
        c.Argument(0.7);  // a constant owns no variable
        GiveArrayArgument(c, x);
        c.Argument(k);
      },
      &m.List());
  ASSERT_TRUE(m.SetUp());
  // Each solver variable takes its own slot's value; the parameter keeps its value.
  const std::vector<double> r = ExpectWriteBack(m, qtr, t, 310.0,
                                                {{&t, YWValue(310.0 + 1)},
                                                 {&p, YWValue(1.5 + 1)},
                                                 {x[0], YWValue(0.2 + 1)},
                                                 {x[1], YWValue(0.3)},
                                                 {x[2], YWValue(0.5 + 1)}},
                                                {&t, &p, x[0], x[2]});
  EXPECT_NEAR(r[0], 0.0 - Generic(0, {310.0, 1.5, 0.7, 0.2, 0.3, 0.5}), 1e-12) << "from the inputs on entry";
  auto begins = ProcedureEntries("BeginPropertiesCall");
  ASSERT_FALSE(begins.empty());
  for (const JournalEntry& begin : begins) EXPECT_EQ(begin.object, &m.List());
  EXPECT_EQ(ProcedureEntries("EndPropertiesCall").size(), begins.size());

  // A copy brackets its calls with the same list.
  KZProc_PKRXN_ELEC_INIT copy(m.Held<KZProc_PKRXN_ELEC_INIT>());
  EXPECT_EQ(copy.ComponentListName(), &m.List());
}

}  // namespace
