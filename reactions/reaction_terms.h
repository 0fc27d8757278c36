// What the rate laws and the equilibrium constant read of their reaction in
// the configuration: its record, the stoichiometric coefficient of a
// component in the reaction's phase, its reactants and products together,
// and the path by which its equilibrium constant is computed. Lookups answer
// null where the configuration lacks the element (types/data_access.h);
// readers are an assigner or either equation walker.
#pragma once
#include "reactions/mf2conc.h"
#include "reactions/zovrxncfg.h"
#include "reactions/zovrxncfgmodel.h"
#include "types/data_access.h"
#include "types/protocol.h"

// How the equilibrium constant of a reaction is computed: by its four-coefficient
// correlation when its method is "Correlation" or the configuration's property
// option "Simple", else from the Gibbs energies (or an electrolyte routine)
// when its method is "Rigorous".
enum class KeqPath { kCorrelation, kRigorous, kNone };

template <class Reader>
KeqPath EquilibriumPath(Reader& r, KZ_ZOVRXNCFG& cfg, KZ_ZOVRXNPARAMUNION& record) {
  if (TextIs(r.Val(record.KEQMETHOD), "Correlation") || TextIs(r.Val(cfg.PROPOPTION), "Simple"))
    return KeqPath::kCorrelation;
  return TextIs(r.Val(record.KEQMETHOD), "Rigorous") ? KeqPath::kRigorous : KeqPath::kNone;
}

// The record's REACTANTS with its PRODUCTS added.
template <class Reader>
YWValue ReactantsAndProducts(Reader& r, KZ_ZOVRXNPARAMUNION& record) {
  YWValue set = r.Val(record.REACTANTS);
  set += r.Val(record.PRODUCTS);
  return set;
}

// CSTOICH(phase, component).COEF(reaction), the phase the record's; null when
// not given.
template <class Reader>
KZ_REALVARIABLE* Coefficient(Reader& r, KZ_ZOVRXNCFG& cfg, KZ_ZOVRXNPARAMUNION& record, const char* reaction,
                             const char* component) {
  KZ_CSTOICHPARAM* entry = Element(cfg.CSTOICH, r.Val(record.PHASE), component);
  return entry ? Element(entry->COEF, reaction) : nullptr;
}

// Whether the class c and subclass s that a rate law of `reaction` reads
// its class term by are those the configuration gives the reaction,
// RXNCLS(reaction, 1) and (.., 2), where it holds no such class, or no
// such subclass of a class (one of another rate law holds none): the
// configuration's own fault, which it notes, and which the models over it
// refuse (reactions/listed_reactions.h). A rate law passes over what it
// then lacks in silence.
template <class Reader>
bool ConfigurationLacksClassOf(Reader& r, KZ_ZOVRXNCFG& cfg, const char* reaction, int c, int s) {
  KZ_INTEGERPARAMETER* classNumber = Element(cfg.RXNCLS, reaction, 1);
  KZ_INTEGERPARAMETER* subclass = Element(cfg.RXNCLS, reaction, 2);
  if (!classNumber || r.Val(*classNumber) != c) return false;
  if (!(r.Val(cfg.CLSSET) >= c)) return true;
  KZ_ZOVCLSPARAMUNION* classRecord = Element(cfg.CLSPARAM, c);
  return classRecord && subclass && r.Val(*subclass) == s && !(r.Val(classRecord->KZ_GLHHW_SET1) >= s);
}

// The same of the concentration type k a rate law reads its reaction's
// concentrations in: RXNCONCTYPE(reaction), none of CONCTYPESET.
template <class Reader>
bool ConfigurationLacksConcentrationTypeOf(Reader& r, KZ_ZOVRXNCFG& cfg, const char* reaction, int k) {
  KZ_INTEGERPARAMETER* type = *reaction ? Element(cfg.RXNCONCTYPE, reaction) : nullptr;
  return type && r.Val(*type) == k && !(r.Val(cfg.CONCTYPESET) >= k);
}

// The holder's concentrations DRVFORCE(IRXNCONCTYPE) that the rate law `m`
// reads. A reaction model of this library binds DRVFORCE over its
// configuration's CONCTYPESET: it has none of another type, whatever the
// host's Find answers there. A holder of another's (the host's own, standing
// in for one) answers as its Find does.
template <class M, class Reader>
KZ_MF2CONC* ConcentrationsOf(Reader& r, M& m) {
  const int type = r.Val(m.IRXNCONCTYPE);
  const bool ownHolder = dynamic_cast<KZ_ARRAY_I<KZ_MF2CONC>*>(m.DRVFORCE.ExternalLink()) != nullptr;
  if (ownHolder && !(r.Val((*m.IRXNCFG).CONCTYPESET) >= type)) return nullptr;
  return Element(Ref(m.DRVFORCE), type);
}

// Notes the first component of `set` that has no coefficient in the reaction;
// a configuration that stopped over a refused set gives none.
template <class Reader>
void CheckCoefficients(Reader& r, KZ_ZOVRXNCFG& cfg, KZ_ZOVRXNPARAMUNION& record, const char* reaction,
                       const YWValue& set, Refusal& refusal) {
  if (refused_values::Stopped(cfg) && set.SetSize() > 0) {
    refusal.Note("configuration \"%s\" stopped over a refused set: it gives no coefficient in reaction %s",
                 Shown(cfg.v()).text, Shown(reaction).text);
    return;
  }
  KZ_StringSetIter i(set);
  while (i.Next() && !refusal) {
    if (Coefficient(r, cfg, record, reaction, i.v())) continue;
    const char* phase = r.Val(record.PHASE);
    const char* words = "CSTOICH(%s, %s) of configuration \"%s\" gives no coefficient in reaction %s";
    // About the record's reactions where it has a record, which lack this one.
    if (KZ_CSTOICHPARAM* entry = Element(cfg.CSTOICH, phase, i.v()))
      refusal.Note(entry->ACTIVERXN, words, Shown(phase).text, Shown(i.v()).text, Shown(cfg.v()).text,
                   Shown(reaction).text);
    else
      refusal.Note(words, Shown(phase).text, Shown(i.v()).text, Shown(cfg.v()).text, Shown(reaction).text);
  }
}

// Whether the configuration model's power method is "Standard", as its
// default is when the model is missing (reported where it was looked up).
template <class Reader>
bool StandardPower(Reader& r, KZ_ZOVRXNCFGMODEL* model) {
  return !model || TextIs(r.Val(model->POWMETHOD), "Standard");
}
