// What a reaction model needs of its configuration to state a rate for
// each of its reactions, which the configuration standing alone may still
// lack while the user gives it piece by piece: every reaction of RXNSET at
// a position of RXNLIST, where the model finds its rate law; the class of
// each (RXNCLS(r, 1), one of CLSSET: the configuration notes one outside)
// of a rate law, its ACTIVECLS; a generalised LHHW reaction's subclass
// RXNCLS(r, 2) among those of its class, whose record is of that law; and
// a concentration type RXNCONCTYPE(r) among CONCTYPESET wherever its rate
// law reads concentrations (all but an equilibrium reaction whose constant
// is not correlated). The first that
// fails is noted in `refusal`, naming the configuration and its member;
// readers are either equation walker.
#pragma once
#include "reactions/reaction_terms.h"
#include "reactions/zovrxncfg.h"
#include "types/data_access.h"

template <class Reader>
void CheckListedReactions(Reader& r, KZ_ZOVRXNBASECFG& base, Refusal& refusal) {
  const ShownText configuration = Shown(base.v());
  KZ_SetValue listed(YWValue::kSet);
  EachNumber(r.Val(base.RXNLISTSET), [&](int i) {
    KZ_STRINGPARAMETER* entry = Element(base.RXNLIST, i);
    if (entry && *r.Val(*entry)) listed += KZ_StrSetValue(KZ_Concat(r.Val(*entry), "\""));
  });
  EachName(r.Val(base.RXNSET), [&](const char* reaction) {
    if (!refusal && !(listed >= reaction))
      refusal.Note("reaction %s of configuration \"%s\" is at no position of RXNLIST, where its rate law is found",
                   Shown(reaction).text, configuration.text);
  });
  auto* cfg = dynamic_cast<KZ_ZOVRXNCFG*>(&base);
  if (refusal || !cfg) return;
  const KZ_StrSetValue rateLaws(kRateLaws.elements);
  EachName(listed, [&](const char* reaction) {
    if (refusal) return;
    KZ_INTEGERPARAMETER* classNumber = Element(base.RXNCLS, reaction, 1);
    const int c = classNumber ? r.Val(*classNumber) : 0;
    KZ_STRINGPARAMETER* law = r.Val(base.CLSSET) >= c ? Element(base.ACTIVECLS, c) : nullptr;
    if (!law) return;
    const char* rateLaw = r.Val(*law);
    if (!(rateLaws >= rateLaw))
      return refusal.Note(
          "ACTIVECLS(%d) of configuration \"%s\" names no rate law, which reaction %s of the class "
          "takes",
          c, configuration.text, Shown(reaction).text);
    KZ_ZOVRXNPARAMUNION* record = Element(cfg->RXNPARAM, reaction);
    if (!record) return;  // a record the host has not made yet: the configuration reports it
    if (TextIs(rateLaw, "GLHHW")) {
      KZ_ZOVCLSPARAMUNION* classRecord = Element(cfg->CLSPARAM, c);
      KZ_INTEGERPARAMETER* subclass = Element(base.RXNCLS, reaction, 2);
      const int s = subclass ? r.Val(*subclass) : 0;
      if (classRecord && !TextIs(r.Val(classRecord->RXNCLASS), "GLHHW"))
        return refusal.Note(
            "CLSPARAM(%d).RXNCLASS of configuration \"%s\" is \"%s\", where ACTIVECLS(%d) is \"GLHHW\": the "
            "class holds no subclass, which reaction %s of the class takes",
            c, configuration.text, Shown(r.Val(classRecord->RXNCLASS)).text, c, Shown(reaction).text);
      if (classRecord && !Element(classRecord->GLHHW, s))
        return refusal.Note(
            "RXNCLS(%s, 2) of configuration \"%s\" is %d, which is no subclass of class %d (its "
            "NSUBCLS is %d)",
            Shown(reaction).text, configuration.text, s, c, r.Val(classRecord->NSUBCLS));
    }
    if (TextIs(rateLaw, "Equil") && EquilibriumPath(r, *cfg, *record) != KeqPath::kCorrelation) return;
    KZ_INTEGERPARAMETER* type = Element(base.RXNCONCTYPE, reaction);
    const int k = type ? r.Val(*type) : 0;
    if (!(r.Val(base.CONCTYPESET) >= k))
      refusal.Note(
          "RXNCONCTYPE(%s) of configuration \"%s\" is %d, which is none of its concentration types, "
          "whose concentrations its rate law reads",
          Shown(reaction).text, configuration.text, k);
  });
}
