/*
 * Drives a configuration and a reaction holder on one flowsheet, then reads back what was assigned
 * and how equations stand. The constructor publishes the configuration as RXNCFG and points the
 * holder's IRXNCFG at it; Configure and SetUp write values by path and run the set-up. The journal
 * and host links are reached through static calls and cleared here, so two sessions must not
 * overlap.
 */
#include "support/reaction_session.h"

#include <cmath>

#include "kz_evaluator.h"
#include "kz_refs.h"
#include "support/host_session.h"

ReactionSession::ReactionSession(const std::vector<std::string>& components) {
  Journal::Clear();
  HostLinks::Clear();
  cfg = AddInstance<KZ_ZOVRXNCFG>(sheet, "RXNCFG");
  HostLinks::DefineGlobalStructure("RXNCFG", cfg);
  holder = AddInstance<KZ_TESTREACTOR>(sheet, "H");
  for (KZ_ModelType* instance : {static_cast<KZ_ModelType*>(cfg), static_cast<KZ_ModelType*>(holder)})
    sheet.SetComponents(instance, components);
  sheet.SetValue(holder, "IRXNCFG", "RXNCFG");
}

ReactionSession::~ReactionSession() { HostLinks::Clear(); }

std::vector<Assignment> ReactionSession::Assigned(const KZ_Containable* instance, int ordinal) const {
  const int depth = Depth(instance);
  std::vector<Assignment> found;
  const auto& entries = Journal::Entries();
  for (size_t i = sheet.AssignmentsStart(); i < entries.size(); ++i) {
    const JournalEntry& e = entries[i];
    if (e.kind != JournalEntry::kAssign || e.ordinal != ordinal || e.context != depth || e.level != 0) continue;
    // Walks up the owners, so an assignment deep inside the instance counts too, with its path
    // written from the instance.
    for (const KZ_Containable* at = e.object; at; at = at->Owner())
      if (at == instance) {
        found.push_back({e.ordinal, e.PathFrom(instance), KZ_Value::Kind(e.valueKind), e.value.Text()});
        break;
      }
  }
  return found;
}

double ReactionSession::Residual(const KZ_ModelType& model, const std::string& name) {
  for (const RecordedEquation& e : model.Equations())
    if (e.name == name) {
      host::EvalResult result = host::Evaluator().Residual(e);
      return result.Ok() ? result.value : std::nan("");
    }
  // NaN also stands for an absent equation. It equals no number, so a misspelt name cannot pass as
  // a zero residual.
  return std::nan("");
}

bool ReactionSession::Configure(const PathValues& values) {
  bool ok = true;
  // The setter stands left of &&, so a refused value is remembered but does not keep the later
  // ones from being tried, nor the set-up from running.
  for (const auto& [path, value] : values) ok = sheet.SetValue(cfg, path, value) && ok;
  return sheet.SetUp(cfg) && ok;
}

bool ReactionSession::SetUp(const PathValues& values) {
  bool ok = true;
  for (const auto& [path, value] : values) ok = sheet.SetValue(holder, path, value) && ok;
  // The pass-agreement check reads the procedure calls' non-zeros of the
  // last set-up from the host's counter, which every set-up adds to.
  for (KZ_ModelType* model : Flowsheet::Tree(holder)) model->m_nonZeroCount = 0;
  return sheet.SetUp(holder) && ok;
}

bool ConfigureOneReaction(ReactionSession& s, const char* rateLaw, const PathValues& values, const char* phase,
                          const char* basis) {
  PathValues coefficients;
  for (const auto& [component, coefficient] : {std::pair{"A", "-1"}, std::pair{"B", "-1"}, std::pair{"C", "1"}}) {
    // For "Liquid" and A the prefix is "CSTOICH(Liquid,A).", which then takes ACTIVERXN = R1 and
    // COEF(R1) = -1.
    const std::string entry = std::string("CSTOICH(") + phase + "," + component + ").";
    coefficients.push_back({entry + "ACTIVERXN", "R1"});
    coefficients.push_back({entry + "COEF(R1)", coefficient});
  }
  // The caller's values are applied after the default coefficients, so one with the same path
  // replaces the default.
  coefficients.insert(coefficients.end(), values.begin(), values.end());
  // The && stops at the first run that fails, before values are given to elements that run should
  // have made.
  return s.Configure({{"RXNSET", "R1"}, {"NCLS", "1"}, {"NCONCTYPE", "1"}}) &&
         s.Configure({{"RXNLIST(1)", "R1"},
                      {"ACTIVECLS(1)", rateLaw},
                      {"RXNCLS(R1,1)", "1"},
                      {"RXNCLS(R1,2)", "1"},
                      {"RXNPARAM(R1).PHASE", phase},
                      {"RXNPARAM(R1).REACTANTS", "A,B"},
                      {"RXNPARAM(R1).PRODUCTS", "C"},
                      {"ACTIVECONCTYPE(1,1)", phase},
                      {"ACTIVECONCTYPE(1,2)", basis},
                      {"CLSCONCTYPE(1)", "1"},
                      {"RXNCONCTYPE(R1)", "1"}}) &&
         s.Configure(coefficients);
}
