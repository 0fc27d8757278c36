/*
 * Sets up one rate law inside a test reactor and reads back its equations, assignments and values.
 * The constructor configures the reaction, applies the holder's settings and keeps the outcome in
 * setUp for the test to check. The readers reach the instance through law(), which selects it by
 * the type name. Results lie both in the rate law's own members and in the holder's arrays by
 * reaction, so Assigned gathers from both.
 */
#include "support/rate_law_session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "kz_agreement.h"
#include "support/property_session.h"
#include "support/test_helpers.h"

namespace {
// A further rate law needs an entry here and a branch in law(): the lookup uses at(), which throws
// for a type that is not listed.
const std::map<std::string, std::string> kClassOf = {
    {"POWERLAWRXNRATE", "PowerLaw"}, {"LHHWRXNRATE", "LHHW"}, {"GLHHWRXNRATE", "GLHHW"}};
}  // namespace

RateLawCase::RateLawCase(const char* rateLaw, const PathValues& values, const PathValues& holderValues)
    : type(rateLaw) {
  PathValues configuration = {{"RXNPARAM(R1).ACTIVECOMPS", "A,B"}};
  if (type == "GLHHWRXNRATE")  // the class term's concentrations are those of the reaction
    configuration.insert(configuration.end(),
                         {{"CLSPARAM(1).GLHHW(1).PHASE", "Liquid"}, {"CLSPARAM(1).GLHHW(1).CBASIS", "Mole fraction"}});
  configuration.insert(configuration.end(), values.begin(), values.end());
  // A configuration that fails is a test failure at once, while a failed set-up is only stored, so
  // that a test can expect it.
  EXPECT_TRUE(ConfigureOneReaction(s, kClassOf.at(type).c_str(), configuration, "Liquid", "Mole fraction"));
  PathValues holder = {{"SUBMODEL", type}, {"IRXN", "R1"}, {"ICLS", "1"}, {"ISUBCLS", "1"}, {"IRXNCONCTYPE", "1"}};
  holder.insert(holder.end(), holderValues.begin(), holderValues.end());
  setUp = s.SetUp(holder);
}

// An unknown type records a failure and returns the holder itself, since a reference has to refer
// to some model.
KZ_ModelType& RateLawCase::law() const {
  KZ_TESTREACTOR& h = *s.holder;
  if (type == "POWERLAWRXNRATE") return h.POWERLAW(1);
  if (type == "LHHWRXNRATE") return h.LHHW(1);
  if (type == "GLHHWRXNRATE") return h.GLHHW(1);
  ADD_FAILURE() << "no rate law " << type;
  return h;
}

// The rate law's own assignments come first and the holder's after them, so the result is not in
// journal order across the two groups.
std::vector<Assignment> RateLawCase::Assigned(int ordinal) const {
  const KZ_TESTREACTOR& h = *s.holder;
  // These arrays belong to the holder though the rate law assigns their elements, so they are
  // matched separately from its members.
  const KZ_Containable* const results[] = {&h.K, &h.KREV, &h.KEQ, &h.DRVFORCETERM, &h.DRVFORCETERMREV, &h.RATE};
  std::vector<Assignment> found;
  for (Assignment& a : s.Assigned(&law(), ordinal)) found.push_back(a);
  const int depth = Depth(&law());  // the context of the rate law's assignments
  const auto& entries = Journal::Entries();
  // Starting at the last round's first assignment keeps results of earlier rounds from appearing
  // again.
  for (size_t i = s.sheet.AssignmentsStart(); i < entries.size(); ++i) {
    const JournalEntry& e = entries[i];
    // Others may assign the same arrays, so an entry must also carry this ordinal, the rate law's
    // depth as its context, and level 0.
    if (e.kind != JournalEntry::kAssign || e.ordinal != ordinal || e.context != depth || e.level != 0 || !e.object)
      continue;
    // An element such as K(R1) has the array K as its owner; the addresses differ, so an entry is
    // added once at most.
    for (const KZ_Containable* array : results)
      if (e.object->Owner() == array)
        found.push_back({e.ordinal, e.PathFrom(&h), KZ_Value::Kind(e.valueKind), e.value.Text()});
  }
  return found;
}

std::vector<std::string> RateLawCase::Written() const { return WrittenEquations(s.sheet, &law()); }

std::vector<std::string> RateLawCase::Names() const { return EquationNames(law()); }

namespace {
// A missing path and a member that is not a real variable end alike, with a failure and NaN, which
// compares equal to nothing.
double ValueAt(KZ_Containable& root, const std::string& path) {
  auto* variable = dynamic_cast<KZ_REALVARIABLE*>(root.FindPath(path));
  if (!variable) ADD_FAILURE() << "no value at " << path;
  return variable ? variable->v() : std::nan("");
}
}  // namespace

double RateLawCase::Value(const std::string& path) const { return ValueAt(*s.holder, path); }
double RateLawCase::Own(const std::string& path) const { return ValueAt(law(), path); }

void ExpectPassesAgree(const RateLawCase& c) {
  const host::PassAgreement agreement = host::CheckPassAgreement(c.law());
  EXPECT_TRUE(agreement.Agrees()) << agreement.Report();
}

// The rows stand in three groups, globals, externals and the global structure, with the names
// alphabetical within each; keep that order when adding one.
std::vector<Registration> RateLawReferences() {
  std::vector<Registration> rows = {{"BAR_TO_N_M2", std::nullopt, "global"},
                                    {"C_TO_K", std::nullopt, "global"},
                                    {"HR_TO_S", std::nullopt, "global"},
                                    {"R", "Ideal gas constant (kJ/kmol/k)", "global"}};
  for (const char* name : {"CATEFF",
                           "CLSDIST",
                           "DRVFORCE",
                           "DRVFORCETERM",
                           "DRVFORCETERMREV",
                           "HOLDUP",
                           "ICFG",
                           "ICLS",
                           "IRXN",
                           "IRXNCFGMODEL",
                           "IRXNCONCTYPE",
                           "ISUBCLS",
                           "K",
                           "KEQ",
                           "KREV",
                           "LNKEQ",
                           "MW",
                           "P",
                           "RATE",
                           "RHO",
                           "T",
                           "Z"})
    rows.push_back({name, std::nullopt, "external"});
  rows.push_back({"IRXNCFG", std::nullopt, "globalstructure"});
  return rows;
}
