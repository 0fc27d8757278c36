// The work and heat streams driven as the host drives them: factory,
// registration, the specifications that follow the inlet's connection, both
// equation passes and the driver's transcript, one table over both types.
#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kz_agreement.h"
#include "kz_evaluator.h"
#include "kz_memory.h"
#include "pellicon.h"
#include "support/host_session.h"
#include "types/heat_stream.h"
#include "types/work_stream.h"

namespace {

// One expected registration, in table form. A null quantity doubles as the port flag, so a port
// row expects a host port mark right after its registration and a variable row expects none. In
// the tables the direction is 4 for an inlet, 8 for an outlet and 0 for a variable.
struct Member {
  const char* name;
  const char* description;
  int direction;
  const char* quantity;  // a variable's physical quantity; null for a port, marked as a host port
};

// What one stream type must show. The tests compare members and equations as ordered lists, so
// rows stand in the order of registration and of recording. Each equation is three tokens, an
// operator and two variables, which the counts of 2n non-zeros and 3n tokens below rely on.
struct StreamType {
  const char* type;
  const char* inlet;
  const char* outlet;
  std::vector<Member> members;                                   // registered after the base's component list
  std::vector<std::pair<std::string, std::string>> portMembers;  // what each port registers of its own
  // As the driver writes them: name, block counted from the stream's first, tokens.
  std::vector<std::string> equations;
  const char* unrelatedId;  // a container id it does not derive from
};

// The table is a local static, built on the first call and kept, so the references that TypeNamed
// and the loops take from it stay valid. Its equations chain inlet to stream to outlet: W equals
// IN_WS.W, then OUT_WS.W equals W.
const std::vector<StreamType>& Types() {
  static const std::vector<StreamType> types = {
      {"WORKSTREAM",
       "IN_WS",
       "OUT_WS",
       {{"IN_WS", "Input, (Optional)", 4, nullptr},
        {"OUT_WS", "Output, (Optional)", 8, nullptr},
        {"W", "Power", 0, "Power"},
        {"SPEED", "Driver speed", 0, "AngularVelocityRPM"}},
       {{"W", "Power"}, {"SPEED", "Driver speed"}},
       {"\"KZ_Eqn1\", block 1: opMinus W IN_WS.W", "\"KZ_Eqn2\", block 2: opMinus OUT_WS.W W",
        "\"KZ_Eqn3\", block 3: opMinus SPEED IN_WS.SPEED", "\"KZ_Eqn4\", block 4: opMinus OUT_WS.SPEED SPEED"},
       "Model HEATSTREAM\tV7.2"},
      {"HEATSTREAM",
       "IN_HS",
       "OUT_HS",
       {{"IN_HS", "Input, (Optional)", 4, nullptr},
        {"OUT_HS", "Output, (Optional)", 8, nullptr},
        {"Q", "Heat flow rate", 0, "HeatFlow"}},
       {{"Q", "Heat flow rate"}},
       {"\"KZ_Eqn1\", block 1: opMinus Q IN_HS.Q", "\"KZ_Eqn2\", block 2: opMinus OUT_HS.Q Q"},
       "Model WORKSTREAM\tV7.2"},
  };
  return types;
}

// One assignment: target path from the stream, ordinal, kind and value.
struct StreamAssignment {
  // The defaulted equality compares all four fields, so a right value under a wrong ordinal still
  // fails.
  std::string path;
  int ordinal;
  int kind;  // KZ_Value::Kind
  int value;
  bool operator==(const StreamAssignment&) const = default;
};
// GoogleTest finds this by argument-dependent lookup and uses it when a comparison of assignment
// lists fails.
void PrintTo(const StreamAssignment& a, std::ostream* out) {
  *out << a.ordinal << " " << a.path << " kind " << a.kind << " value " << a.value;
}

// The line the driver writes for it.
std::string Written(const StreamAssignment& a) {
  // The tables hold only these two kinds, so whatever is not an integer is written as a
  // specification: W.SPEC at ordinal 2 with value 4 gives "  2  W.SPEC  specification  4".
  const char* kind = a.kind == KZ_Value::kInteger ? "integer" : "specification";
  return "  " + std::to_string(a.ordinal) + "  " + a.path + "  " + kind + "  " + std::to_string(a.value);
}

// One pair of connection flags and the full ordered list of assignments expected from it; the same
// rows check the journal and the driver's transcript.
struct SpecificationCase {
  const char* type;
  bool inletConnected, outletConnected;
  std::vector<StreamAssignment> assigned;
};

// Only the inlet's connection decides.
const std::vector<SpecificationCase>& SpecificationCases() {
  const auto spec = KZ_Value::kSpecification;
  // This assignment opens every work stream row, whatever the connections. The two branches after
  // it have ordinals of their own: 2 and 3 set value 4 without an inlet, 4 and 5 set value 1 with
  // one.
  const StreamAssignment speed{"SPEED", 1, KZ_Value::kInteger, 3600};
  static const std::vector<SpecificationCase> cases = {
      {"WORKSTREAM", false, false, {speed, {"W.SPEC", 2, spec, 4}, {"SPEED.SPEC", 3, spec, 4}}},
      {"WORKSTREAM", false, true, {speed, {"W.SPEC", 2, spec, 4}, {"SPEED.SPEC", 3, spec, 4}}},
      {"WORKSTREAM", true, false, {speed, {"W.SPEC", 4, spec, 1}, {"SPEED.SPEC", 5, spec, 1}}},
      {"HEATSTREAM", false, false, {{"Q.SPEC", 1, spec, 4}}},
      {"HEATSTREAM", false, true, {{"Q.SPEC", 1, spec, 4}}},
      {"HEATSTREAM", true, false, {{"Q.SPEC", 2, spec, 1}}},
      {"HEATSTREAM", true, true, {{"Q.SPEC", 2, spec, 1}}},
  };
  return cases;
}

const StreamType& TypeNamed(const std::string& type) {
  for (const StreamType& t : Types())
    if (type == t.type) return t;
  // The function returns a reference, so it has no empty answer to give; a case naming a type
  // absent from the table ends its test with that name.
  throw std::out_of_range(type);
}

// The object tail of either stream: first block, local equations, local non-zeros.
struct Tail {
  // References into the stream's own fields, so a test can write through them as well as read.
  // They are valid only while the stream lives.
  int& firstBlock;
  int& equations;
  int& nonZeros;
};
Tail TailOf(KZ_ModelType& stream) {
  // The pointer cast yields null for a stream of the other type, which falls through to the
  // reference cast below; that one throws std::bad_cast if the model is neither.
  if (auto* ws = dynamic_cast<KZ_WORKSTREAM*>(&stream))
    return {ws->m_firstBlock, ws->m_localEqnCount, ws->m_localNonZeroCount};
  auto& hs = dynamic_cast<KZ_HEATSTREAM&>(stream);
  return {hs.m_firstBlock, hs.m_localEqnCount, hs.m_localNonZeroCount};
}

struct EnergyStreams : ::testing::Test {
  // The journal is shared by all tests, so entries of an earlier one would otherwise be counted
  // here. Tests that count entries per type clear it again inside their loops.
  void SetUp() override { Journal::Clear(); }
  KZ_ModelType* Create(const char* type) {
    KZ_ModelType* stream = flowsheet.Add(type, CreateByFactory(type));
    // An ASSERT cannot be used in a function that returns a value, so each caller repeats the null
    // check with ASSERT_NE before using the stream.
    EXPECT_NE(stream, nullptr) << type;
    return stream;
  }
  // The name must be one the stream registers, because the result is dereferenced before the cast.
  static KZ_ModelType& Port(KZ_ModelType& stream, const char* name) {
    return dynamic_cast<KZ_ModelType&>(*stream.FindProperty(name));
  }
  Flowsheet flowsheet;
};

TEST_F(EnergyStreams, RegisterTheirPortsMarkedThenTheirVariables) {
  for (const StreamType& t : Types()) {
    SCOPED_TRACE(t.type);
    Journal::Clear();
    KZ_ModelType* stream = Create(t.type);
    ASSERT_NE(stream, nullptr);
    const auto& log = Journal::Entries();
    // Positions in the journal rather than the entries themselves, because the checks below look
    // at what stands just after and before each registration.
    std::vector<size_t> at;
    for (size_t i = 0; i < log.size(); ++i)
      if (log[i].kind == JournalEntry::kRegister && log[i].owner == stream && log[i].name != "ComponentList")
        at.push_back(i);
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(at.size(), t.members.size());
    for (size_t k = 0; k < at.size(); ++k) {
      const JournalEntry& e = log[at[k]];
      const Member& m = t.members[k];
      SCOPED_TRACE(m.name);
      EXPECT_EQ(e.name, m.name);
      EXPECT_EQ(e.description.value_or("(none)"), m.description);
      EXPECT_EQ(e.a, m.direction);
      // A port is marked as the host's port type 2 right after its registration.
      const bool marked = at[k] + 1 < log.size() && log[at[k] + 1].kind == JournalEntry::kHostPortType;
      // Checked in both directions: an unmarked port fails, and so does a variable that carries a
      // port mark.
      ASSERT_EQ(marked, m.quantity == nullptr);
      if (marked) {
        EXPECT_EQ(log[at[k] + 1].object, e.object);
        EXPECT_EQ(log[at[k] + 1].a, 2);
        // The port registered its own members before the stream registered it.
        std::vector<std::pair<std::string, std::string>> own;
        // The scan stops at the port's own registration, so a member the port registered later
        // would be absent from the list and fail the comparison.
        for (size_t i = 0; i < at[k]; ++i)
          if (log[i].kind == JournalEntry::kRegister && log[i].owner == e.object && log[i].name != "ComponentList" &&
              log[i].name != "CONNECTED")
            own.push_back({log[i].name, log[i].description.value_or("(none)")});
        EXPECT_EQ(own, t.portMembers);
      } else {
        auto* variable = dynamic_cast<KZ_REALVARIABLE*>(stream->FindProperty(m.name));
        // The variable found by name must be the very object that was registered, not another of
        // the same name.
        EXPECT_EQ(variable, e.object);
        ASSERT_NE(variable, nullptr);
        EXPECT_STREQ(variable->PHYSICALQUANTITY().Value().String(), m.quantity);
      }
    }
  }
}

TEST_F(EnergyStreams, SpecificationsFollowTheInletConnectionOnly) {
  for (const SpecificationCase& c : SpecificationCases()) {
    const StreamType& t = TypeNamed(c.type);
    SCOPED_TRACE(testing::Message() << c.type << ": inlet " << c.inletConnected << ", outlet " << c.outletConnected);
    Journal::Clear();
    // A fresh flowsheet for each case, so no connection set by an earlier row carries over.
    Flowsheet sheet;
    KZ_ModelType* stream = sheet.Add(c.type, CreateByFactory(c.type));
    ASSERT_NE(stream, nullptr);
    // Both flags are set before the assignments run, since the inlet's flag chooses which of them
    // are made.
    ASSERT_TRUE(sheet.SetValue(stream, std::string(t.inlet) + ".CONNECTED", c.inletConnected ? "true" : "false"));
    ASSERT_TRUE(sheet.SetValue(stream, std::string(t.outlet) + ".CONNECTED", c.outletConnected ? "true" : "false"));
    stream->SetDims();
    // Two different numbers, so that level and context swapped on their way to the journal would
    // show.
    stream->ExecuteAssignments(7, 3);
    std::vector<StreamAssignment> assigned;
    for (const JournalEntry& e : EntriesIn(stream, JournalEntry::kAssign)) {
      assigned.push_back({e.PathFrom(stream), e.ordinal, e.valueKind, e.value.Integer()});
      EXPECT_EQ(e.level, 7) << e.PathFrom(stream);
      EXPECT_EQ(e.context, 3) << e.PathFrom(stream);
    }
    EXPECT_EQ(assigned, c.assigned);
    // The specification took hold of the variable it names.
    const StreamAssignment& last = c.assigned.back();
    // The path up to its dot names the variable: "SPEED.SPEC" gives "SPEED". This works because
    // every row of the table ends with a specification.
    const std::string variable = last.path.substr(0, last.path.find('.'));
    auto* target = dynamic_cast<KZ_Variable*>(stream->FindProperty(variable.c_str()));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->SPEC().v(), last.value);
  }
}

// One stream is run three times, so each run must overwrite the specification the last one left:
// 4, then 1 once connected, then 4 again.
TEST_F(EnergyStreams, ReconnectingTheInletMovesTheSpecificationOnTheNextRun) {
  KZ_ModelType* hs = Create("HEATSTREAM");
  ASSERT_NE(hs, nullptr);
  auto& q = dynamic_cast<KZ_Variable&>(*hs->FindProperty("Q"));
  hs->ExecuteAssignments(0, 1);
  EXPECT_EQ(q.SPEC().v(), 4);
  ASSERT_TRUE(flowsheet.SetValue(hs, "IN_HS.CONNECTED", "true"));
  hs->ExecuteAssignments(0, 1);
  EXPECT_EQ(q.SPEC().v(), 1);
  ASSERT_TRUE(flowsheet.SetValue(hs, "IN_HS.CONNECTED", "false"));
  hs->ExecuteAssignments(0, 1);
  EXPECT_EQ(q.SPEC().v(), 4);
}

// Each equation in its own block, its non-zeros its two variables in token
// order, every token tagged with its equation's index; the passes agree.
TEST_F(EnergyStreams, EquationsInTheirBlocksAgreeAcrossThePasses) {
  for (const StreamType& t : Types()) {
    SCOPED_TRACE(t.type);
    Journal::Clear();
    KZ_ModelType* stream = Create(t.type);
    ASSERT_NE(stream, nullptr);
    ASSERT_TRUE(flowsheet.SetUp(stream));
    const int n = static_cast<int>(t.equations.size());
    // The flowsheet outlives each turn of the loop, so the second type need not start where the
    // first did. Subtracting this value turns absolute blocks into 1 to n.
    const int first = flowsheet.FirstBlock(stream);
    EXPECT_EQ(flowsheet.EquationCount(stream), n);
    const Tail tail = TailOf(*stream);
    EXPECT_EQ(tail.firstBlock, first);
    EXPECT_EQ(tail.equations, n);
    EXPECT_EQ(tail.nonZeros, 2 * n);

    std::vector<std::string> written;
    // Gathered across all equations in token order, to be matched against the non-zeros the stream
    // adds in the other pass.
    std::vector<const KZ_Containable*> terms;
    for (const RecordedEquation& e : stream->Equations()) {
      written.push_back("\"" + e.name + "\", block " + std::to_string(e.block - first) + ": " +
                        host::RenderTokens(e.tokens, stream));
      for (const ExprToken& token : e.tokens)
        if (token.kind == ExprToken::kTerm) terms.push_back(token.term);
    }
    EXPECT_EQ(written, t.equations);

    std::vector<int> blocks;
    for (const auto& e : Journal::Of(JournalEntry::kSetGroupLimits, stream)) blocks.push_back(e.a - first);
    std::vector<int> expectedBlocks;
    for (int k = 1; k <= n; ++k) expectedBlocks.push_back(k);
    EXPECT_EQ(blocks, expectedBlocks);
    std::vector<const KZ_Containable*> nonZeros;
    for (const auto& e : Journal::Of(JournalEntry::kAddNonZero, stream)) nonZeros.push_back(e.object);
    EXPECT_EQ(nonZeros, terms);
    int token = 0;
    for (const auto& e : Journal::Entries())
      if (e.owner == stream && (e.kind == JournalEntry::kAddOp || e.kind == JournalEntry::kAddTerm)) {
        // With three tokens to an equation, tokens 0 to 2 must carry index 0, tokens 3 to 5 index
        // 1, and so on.
        EXPECT_EQ(e.b, token++ / 3);
      }
    // Without this count the loop above would also pass if no token had been recorded at all.
    EXPECT_EQ(token, 3 * n);

    auto agreement = host::CheckPassAgreement(*stream);
    EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
    EXPECT_EQ(agreement.countedEquations, n);
    EXPECT_EQ(agreement.expressedNonZeros, 2 * n);
  }
}

// At one value everywhere every residual is 0; raising an equation's left-hand
// side by d raises its residual by d.
TEST_F(EnergyStreams, ResidualsFollowTheEquationsMeaning) {
  for (const StreamType& t : Types()) {
    SCOPED_TRACE(t.type);
    KZ_ModelType* stream = Create(t.type);
    ASSERT_NE(stream, nullptr);
    ASSERT_TRUE(flowsheet.SetUp(stream));
    // Operator tokens have no term and are skipped; a variable shared by two equations is simply
    // set twice.
    for (const RecordedEquation& e : stream->Equations())
      for (const ExprToken& token : e.tokens)
        if (token.term) token.term->SetReal(-2.5);
    host::Evaluator evaluator;
    for (const RecordedEquation& e : stream->Equations()) {
      EXPECT_EQ(evaluator.Residual(e).value, 0.0) << e.name;
      // Tokens are in prefix order: 0 is the operator, 1 the left-hand side, 2 the right.
      KZ_VarParam* left = e.tokens.at(1).term;
      left->SetReal(-2.0);
      // -2.0 minus -2.5 is 0.5, and all three are exact in binary, so exact equality is sound
      // here.
      EXPECT_EQ(evaluator.Residual(e).value, 0.5) << e.name;
      // Put back because equations share variables: with W left at -2.0, the next one, OUT_WS.W
      // minus W, would start at -0.5 instead of 0.
      left->SetReal(-2.5);
    }
  }
}

// A negative base count is passed on by the stream and its ports before
// anything is written; a port adds nothing to its base's count and no
// expression; neither pass allocates.
TEST_F(EnergyStreams, BaseCountsArePassedOnAndNeitherPassAllocates) {
  for (const StreamType& t : Types()) {
    SCOPED_TRACE(t.type);
    Journal::Clear();
    KZ_ModelType* stream = Create(t.type);
    ASSERT_NE(stream, nullptr);
    KZ_ModelType& inlet = Port(*stream, t.inlet);
    // A marker value: finding it unchanged after the failed call shows that the stream returned
    // before storing its first block.
    TailOf(*stream).firstBlock = 41;
    sibling_test::SetBaseSetUpResult(-3);
    const int streamResult = stream->SetUpEquations(), portResult = inlet.SetUpEquations();
    // Reset before the checks, since the setting reaches every later call to the base, including
    // the ones below that expect 0 and n.
    sibling_test::SetBaseSetUpResult(0);
    EXPECT_EQ(streamResult, -3);
    EXPECT_EQ(portResult, -3);
    EXPECT_EQ(TailOf(*stream).firstBlock, 41);
    EXPECT_TRUE(Journal::Of(JournalEntry::kSetGroupLimits, stream).empty());

    EXPECT_EQ(inlet.SetUpEquations(), 0);
    int portRows[1], portCols[1];
    int* r = portRows;
    int* c = portCols;
    EXPECT_EQ(inlet.JacPattern(r, c, nullptr), 0);
    // JacPattern advances the pointers it is given, so an unmoved pointer means the port put down
    // no entry.
    EXPECT_EQ(r, portRows);
    EXPECT_EQ(inlet.Residuals(nullptr, 0, 0), 0);
    EXPECT_EQ(stream->Jacobian(nullptr, 0, 0), 0);

    // Run before the allocation count is read, so that whatever sizing and assigning allocate is
    // not charged to the equation passes.
    stream->SetDims();
    stream->ExecuteAssignments(0, 0);
    const long calls = host_test::AllocationCalls();
    const int n = static_cast<int>(t.equations.size());
    EXPECT_EQ(stream->SetUpEquations(), n);
    std::vector<int> rows(2 * n), cols(2 * n);
    r = rows.data();
    c = cols.data();
    // The return value counts equations while the pointers move by non-zeros: 4 and 8 for the work
    // stream, 2 and 4 for the heat stream.
    EXPECT_EQ(stream->JacPattern(r, c, nullptr), n);
    EXPECT_EQ(r - rows.data(), 2 * n);
    EXPECT_EQ(host_test::AllocationCalls(), calls);
  }
}

TEST_F(EnergyStreams, DeriveFromTheirOwnIdIgnoringCaseAndFromTheirBase) {
  for (const StreamType& t : Types()) {
    SCOPED_TRACE(t.type);
    KZ_ModelType* stream = Create(t.type);
    ASSERT_NE(stream, nullptr);
    const std::string id = std::string("Model ") + t.type + "\tV7.2";
    EXPECT_EQ(stream->KZ_DefaultDESCRIPTION(), id);
    std::string lower = id;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, and plain char may be signed.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_TRUE(stream->ContainerDerivesFrom(lower.c_str()));
    EXPECT_TRUE(stream->ContainerDerivesFrom(KZ_GENERICSTREAM::KZ_ContainerId()));
    // The id is that of the other stream type, so sharing a base must not make the two derive from
    // each other.
    EXPECT_FALSE(stream->ContainerDerivesFrom(t.unrelatedId));
    KZ_ModelType& inlet = Port(*stream, t.inlet);
    const std::string portId = std::string("Port ") + (t.type[0] == 'W' ? "WORKPORT" : "HEATPORT") + "\tV7.2";
    EXPECT_EQ(inlet.KZ_DefaultDESCRIPTION(), portId);
    EXPECT_TRUE(inlet.ContainerDerivesFrom(KZ_GENERICPORT::KZ_ContainerId()));
    EXPECT_FALSE(inlet.ContainerDerivesFrom(id.c_str()));
  }
}

TEST(EnergyStreamLifetime, ReleasingTheFlowsheetFreesEverything) {
  for (const StreamType& t : Types()) {
    // Read after the loop has already built the static table, so the table's own construction
    // cannot fall between the two counts.
    long before = host_test::LiveBlocks();
    {
      Flowsheet sheet;
      KZ_ModelType* stream = sheet.Add(t.type, CreateByFactory(t.type));
      ASSERT_NE(stream, nullptr);
      // The flowsheet's reference must be the only one left after Add; an extra one would keep the
      // stream alive past the end of this scope.
      EXPECT_EQ(stream->RefCount(), 1u) << t.type;
      EXPECT_TRUE(sheet.SetUp(stream)) << t.type;
    }
    EXPECT_EQ(host_test::LiveBlocks(), before) << t.type;
  }
}

TEST(EnergyStreamDriver, PrintsTheEquationsAndTheAssignments) {
  for (const SpecificationCase& c : SpecificationCases()) {
    const StreamType& t = TypeNamed(c.type);
    std::string arguments = c.type;
    // A flag that is false is left off the command line, so these rows also check that a port
    // counts as unconnected by default.
    if (c.inletConnected) arguments += std::string(" --set ") + t.inlet + ".CONNECTED=true";
    if (c.outletConnected) arguments += std::string(" --set ") + t.outlet + ".CONNECTED=true";
    SCOPED_TRACE(arguments);
    // Starts at a value that fails the check below, in case the run never sets it.
    int exitCode = -1;
    auto transcript = RunDriver(arguments, &exitCode);
    EXPECT_EQ(exitCode, 0);
    std::vector<std::string> equations, assignments;
    // The driver indents its lines by two spaces; Written adds the same indent for the
    // assignments.
    for (const std::string& e : t.equations) equations.push_back("  " + e);
    for (const StreamAssignment& a : c.assigned) assignments.push_back(Written(a));
    EXPECT_EQ(Section(transcript, "Equations:"), equations);
    EXPECT_EQ(Section(transcript, "Assignments:"), assignments);
  }
}

}  // namespace
