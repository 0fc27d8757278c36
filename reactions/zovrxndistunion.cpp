#include "reactions/zovrxndistunion.h"

#include "frame/value_helpers.h"
#include "reactions/configuration_model_of.h"
#include "reactions/listed_reactions.h"
#include "reactions/names_configuration.h"
#include "reactions/reaction_terms.h"
#include "types/data_access.h"
#include "types/equation_shapes.h"

const char* KZ_ZOVRXNDISTUNION::KZ_ContainerId() { return "Model ZOVRXNDISTUNION\tV7.2"; }

template <class Reader>
KZ_ZOVRXNPARAMUNION* KZ_ZOVRXNDISTUNION::Record(Reader& r) {
  KZ_ZOVRXNCFG* cfg = NamedConfiguration(IRXNCFG);
  return cfg ? ReactionRecord(*cfg, r.Val(IRXN)) : nullptr;
}

template <class Reader>
const char* KZ_ZOVRXNDISTUNION::Status(Reader& r, int place, bool report) {
  const char* irxn = r.Val(IRXN);
  if (place == 0) {
    KZ_ZOVRXNPARAMUNION* record = Record(r);
    return record ? r.Val(record->STATUS) : "";
  }
  KZ_STRINGPARAMETER* status = nullptr;
  if (place == 1) {
    if (KZ_ZOVRXNCFGMODEL* cfgm = ConfigurationModelOf(*this, r, report)) status = Element(cfgm->RXNSTATUS, irxn);
  } else {
    status = Element(Ref(RXNSTATUS), irxn);
  }
  return status ? r.Val(*status) : "On";
}

template <class Reader>
bool KZ_ZOVRXNDISTUNION::SwitchedOn(Reader& r, bool report) {
  for (int place = 0; place < 3; ++place)
    if (!TextIs(Status(r, place, report), "On")) return false;
  return true;
}

template <class Reader>
bool KZ_ZOVRXNDISTUNION::SwitchedOff(Reader& r, bool report) {
  for (int place = 0; place < 3; ++place)
    if (TextIs(Status(r, place, report), "Off")) return true;
  return false;
}

// The rate law the second pass makes is named by the statements of the next
// round: a name of the user's for it is checked as it is made.
void KZ_ZOVRXNDISTUNION::IndexSets(Assigner& a) {
  const bool report = a.Pass() == 0;
  a.IndexSet(1, KZ_POWERLAW_SET1, Selects(a, "PowerLaw", report));
  a.IndexSet(2, KZ_LHHW_SET1, Selects(a, "LHHW", report));
  a.IndexSet(3, KZ_GLHHW_SET1, Selects(a, "GLHHW", report));
  a.IndexSet(4, KZ_EQUIL_SET1, Selects(a, "Equil", report));
  if (report) return;
  auto check = [&](auto& rateLaws) {
    if (auto* law = Element(rateLaws, 1)) RefuseNameBeforeNaming(a, IRXNCFG, law->IRXNCFG);
  };
  check(POWERLAW);
  check(LHHW);
  check(GLHHW);
  check(EQUIL);
}

// A reaction that the configuration lacks has no class, keeps its status and
// gets no rate law; it is reported once a configuration is named. The rate laws are looked
// up, not assumed: a class or status changed by the statements above has
// its rate law made in the second pass, and the host's next round names it.
// RXNCLASS decides which rate law the reaction has, if any: a class of the
// user's other than its record's would leave the reaction without its rate
// law, or give it another's, so it is derived from the record. Under a
// reaction model of the library, which refuses a reaction whose class,
// subclass or concentration type its configuration does not hold, such a
// reaction gets none either: its rate law would be built over what the
// model refused.
void KZ_ZOVRXNDISTUNION::Statements(Assigner& a) {
  const char* irxn = a.Val(IRXN);
  KZ_ZOVRXNCFG* cfg = NamedConfiguration(IRXNCFG);
  KZ_ZOVRXNPARAMUNION* record = cfg ? ReactionRecord(*cfg, irxn) : nullptr;
  if (*irxn && !record && cfg)
    a.Note(IRXN, "the configuration \"%s\" has no reaction %s", Shown(IRXNCFG.v()).text, Shown(irxn).text);
  Refusal refused;
  if (*irxn && record && HeldByReactionModel()) listed_reactions::CheckReaction(a, *cfg, irxn, refused);
  constexpr const char* kRecord = "its reaction's record";
  if (*irxn && record && !refused)
    a.Derive(5, RXNCLASS, a.Val(record->RXNCLASS), kRecord);
  else
    a.Derive(6, RXNCLASS, "", kRecord);
  if (KZ_STRINGPARAMETER* status = record ? Element(Ref(RXNSTATUS), irxn) : nullptr) {
    const KZ_SetValue present = Common(a, record->RXNCOMPS, *ComponentList());
    if (ValueSetSize(present) == ValueSetSize(a.Val(record->RXNCOMPS)))
      a.Set(7, *status, "On");
    else
      a.Set(8, *status, "Off");
  }
  auto name = [&](int ordinal, auto& rateLaws, const char* rateLaw) {
    EachNumber(Selects(a, rateLaw), [&](int i) {
      if (auto* law = Element(rateLaws, i)) NameConfiguration(a, ordinal, IRXNCFG, law->IRXNCFG);
    });
  };
  name(9, POWERLAW, "PowerLaw");
  name(10, LHHW, "LHHW");
  name(11, GLHHW, "GLHHW");
  name(12, EQUIL, "Equil");
}

bool KZ_ZOVRXNDISTUNION::HeldByReactionModel() {
  return dynamic_cast<KZ_ARRAY_S<KZ_ZOVRXNSTATUS>*>(RXNSTATUS.ExternalLink()) != nullptr;
}

// A reaction switched off has no rate law: its rate is fixed at 0, where
// the holder has it (it is reported otherwise).
template <class Walk>
void KZ_ZOVRXNDISTUNION::EquationSection(Walk& w) {
  if (!SwitchedOff(w, true)) return;
  KZ_REALVARIABLE* rate = Element(Ref(RATE), w.Val(IRXN));
  if (!rate)
    return w.Note(SubjectOf(RATE), "RATE has no element %s; the reaction switched off has no zero rate",
                    Shown(w.Val(IRXN)).text);
  IsZero(w, 1, 1, *rate);
}

KZ_DEFINE_PROTOCOL(KZ_ZOVRXNDISTUNION, KZ_GENERICMODEL)
