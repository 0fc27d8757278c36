/*
 * Writes out the configuration values for a list of reactions, sets up a rate model over them and
 * reads results from any model in its tree. ReactionSetOf makes the values, the constructor
 * defines the configuration from them, and SetUp links the model to it by name before running the
 * set-up. SetUp also notes where the journal stood, and the readers that cover all rounds begin
 * there. Call it before them.
 */
#include "support/rate_model_session.h"

#include <gtest/gtest.h>

#include <map>

#include "kz_agreement.h"
#include "kz_journal.h"
#include "support/property_session.h"

// The list must hold at least one reaction, because the concentration type takes its phase from
// the first. For ChainedReactions, RXNSET becomes "R1,R2", NCLS "2" and RXNCLS(R2,1) "2".
ReactionValues ReactionSetOf(const std::vector<FixtureReaction>& reactions) {
  std::string names;
  ReactionValues values;
  // ACTIVERXN of each (phase, component), gathered over the reactions.
  std::map<std::string, std::string> active;
  int k = 0;
  for (const FixtureReaction& r : reactions) {
    // One counter serves as both list position and class number, which is what gives each reaction
    // a class of its own.
    const std::string number = std::to_string(++k);
    const std::string record = "RXNPARAM(" + r.name + ").";
    names += (names.empty() ? "" : ",") + r.name;
    values.insert(values.end(), {{"RXNLIST(" + number + ")", r.name},
                                 {"ACTIVECLS(" + number + ")", r.rateLaw},
                                 {"CLSCONCTYPE(" + number + ")", "1"},
                                 {"RXNCLS(" + r.name + ",1)", number},
                                 {"RXNCLS(" + r.name + ",2)", "1"},
                                 {"RXNCONCTYPE(" + r.name + ")", "1"},
                                 {record + "PHASE", r.phase},
                                 {record + "STATUS", "On"}});
    std::string reactants, products;
    for (const auto& [c, coefficient] : r.coefficients) {
      // A negative coefficient makes a reactant; anything else, zero included, counts as a
      // product.
      std::string& side = coefficient < 0 ? reactants : products;
      side += (side.empty() ? "" : ",") + c;
      const std::string entry = "CSTOICH(" + r.phase + "," + c + ").";
      // A component shared by reactions in one phase collects their names: in ChainedReactions,
      // CSTOICH(Vapor,B) ends up with "R1,R2". The values are therefore written only after the
      // loop.
      std::string& listed = active[entry];
      listed += (listed.empty() ? "" : ",") + r.name;
      values.push_back({entry + "COEF(" + r.name + ")", std::to_string(coefficient)});
    }
    values.insert(values.end(), {{record + "REACTANTS", reactants}, {record + "PRODUCTS", products}});
  }
  for (const auto& [entry, listed] : active) values.push_back({entry + "ACTIVERXN", listed});
  // These are complete only after the loop but go to the front, so that the set of names precedes
  // the values indexed by them.
  values.insert(values.begin(), {{"RXNSET", names},
                                 {"NCLS", std::to_string(k)},
                                 {"NCONCTYPE", "1"},
                                 {"ACTIVECONCTYPE(1,1)", reactions.front().phase},
                                 {"ACTIVECONCTYPE(1,2)", "Mole fraction"}});
  return values;
}

ReactionValues ChainedReactions() {
  return ReactionSetOf(
      {{"R1", "PowerLaw", "Vapor", {{"A", -1}, {"B", 1}}}, {"R2", "Equil", "Vapor", {{"B", -1}, {"C", 1}}}});
}

RateModelSession::RateModelSession(const char* type, const ReactionValues& configuration,
                                   const std::vector<std::string>& components,
                                   const std::vector<std::string>& configurationComponents)
    : FactorySession(type, components) {
  // The models that linking put in replaceable members take the list too.
  if (model) sheet.SetComponents(model, components);
  // The configuration can have a component list that differs from the model's; an empty one means
  // the same list.
  cfg = DefineReactionSet(sheet, configuration, configurationComponents.empty() ? components : configurationComponents);
}

bool RateModelSession::SetUp(const Settings& settings) {
  Settings named = {{"IRXNCFG", "RXNCFG"}};
  named.insert(named.end(), settings.begin(), settings.end());
  // The procedure calls' non-zeros of this set-up alone, for the agreement.
  for (KZ_ModelType* m : Flowsheet::Tree(model)) m->m_nonZeroCount = 0;
  // Taken before the set-up adds entries, so after a second SetUp the readers do not see the first
  // one's.
  setUpStart_ = Journal::Entries().size();
  // Without a configuration the result is false and the base set-up is not run.
  return cfg && FactorySession::SetUp(named);
}

bool RateModelSession::SetUp(const Settings& settings, std::string& reported) {
  ::testing::internal::CaptureStderr();
  // The result is held until the capture has ended, so stderr is restored whether or not the
  // set-up succeeds.
  const bool ok = SetUp(settings);
  reported = ::testing::internal::GetCapturedStderr();
  return ok;
}

KZ_ModelType* RateModelSession::At(const std::string& path) const {
  for (KZ_ModelType* m : Flowsheet::Tree(model))
    if (m->PathFrom(model) == path) return m;
  return nullptr;
}

// A wrong path gives a line that names it, which a test can tell from a model that has no
// equations.
std::vector<std::string> RateModelSession::WrittenOf(const std::string& path) const {
  const KZ_ModelType* of = At(path);
  return of ? WrittenEquations(sheet, of) : std::vector<std::string>{"no model at " + path};
}

// The prefix is compared as plain text: "K(" takes K(R1) but not KEQ(R1), while "K" takes both and
// an empty prefix takes every path.
std::vector<std::string> RateModelSession::Assigned(int ordinal, const std::string& prefix, bool allRounds) const {
  std::vector<std::string> lines;
  const auto& entries = Journal::Entries();
  for (size_t i = allRounds ? setUpStart_ : sheet.AssignmentsStart(); i < entries.size(); ++i) {
    const JournalEntry& e = entries[i];
    if (e.kind != JournalEntry::kAssign || e.ordinal != ordinal || e.level != 0) continue;
    const std::string path = e.PathFrom(model);
    if (path.compare(0, prefix.size(), prefix) == 0) lines.push_back(path + " " + e.value.Text());
  }
  return lines;
}

// An index set can be given a value in several rounds, so all entries since the set-up began are
// read, not only the last round's.
std::vector<std::string> RateModelSession::IndexSetValues(const std::string& path) const {
  std::vector<std::string> values;
  const auto& entries = Journal::Entries();
  for (size_t i = setUpStart_; i < entries.size(); ++i) {
    const JournalEntry& e = entries[i];
    if (e.kind == JournalEntry::kInitIndexSet && e.PathFrom(model) == path)
      values.push_back(std::to_string(e.a) + ": " + e.value.Text());
  }
  return values;
}

// Each model is checked even after one disagrees, and the path in the message tells which model a
// report belongs to.
void RateModelSession::ExpectEveryPassAgreement() const {
  for (KZ_ModelType* m : Flowsheet::Tree(model)) {
    const auto agreement = host::CheckPassAgreement(*m);
    EXPECT_TRUE(agreement.Agrees()) << m->PathFrom(nullptr) << ":\n" << agreement.Report();
  }
}
