// What a reaction model needs of its configuration to state a rate for
// each of its reactions, which the configuration standing alone may still
// lack while the user gives it piece by piece (it notes what it skips): every
// reaction of RXNSET at a position of RXNLIST, where the model finds its
// rate law; the class of each, RXNCLS(r, 1), one of CLSSET, whose ACTIVECLS
// names a rate law; a generalised LHHW reaction's subclass RXNCLS(r, 2)
// among those of its class, whose record is of that law; and a
// concentration type RXNCONCTYPE(r) among CONCTYPESET wherever its rate law
// reads concentrations (all but an equilibrium reaction whose constant is
// not correlated). The first that fails is noted in `refusal`, naming the
// configuration and its member, about that member. Each element is looked
// up where its array's sets hold the index, whatever a host's look-up
// answers outside them; the names are gathered once, so the check costs
// what the reactions do. Readers are either equation walker.
#pragma once
#include "reactions/reaction_terms.h"
#include "reactions/zovrxncfg.h"
#include "types/data_access.h"
#include "types/name_set.h"

namespace listed_reactions {

// Gathers the names RXNLIST gives into `listed` (`whole` turns false where
// no memory could be had for one), and answers the entry a reaction left
// at no position would take: the first that names none or repeats a name
// before it; null where each names one of its own.
template <class Reader>
KZ_STRINGPARAMETER* FreeEntry(Reader& r, KZ_ZOVRXNBASECFG& base, NameSet& listed, bool& whole) {
  KZ_STRINGPARAMETER* free = nullptr;
  EachNumber(r.Val(base.KZ_RXNLIST_SET1), [&](int i) {
    KZ_STRINGPARAMETER* entry = Element(base.RXNLIST, i);
    const char* name = entry ? r.Val(*entry) : "";
    if (!free && entry && (!*name || listed.Holds(name))) free = entry;
    if (*name) whole = listed.Add(name) && whole;
  });
  return free;
}

// A listed reaction's class, subclass and concentration type. An element
// its array's sets hold that is not there (an array held back over a set
// refused, or memory short) has been told of where it was missed.
template <class Reader>
void CheckReaction(Reader& r, KZ_ZOVRXNCFG& cfg, const char* reaction, Refusal& refusal) {
  const ShownText configuration = Shown(cfg.v());
  const ShownText shown = Shown(reaction);
  KZ_INTEGERPARAMETER* classNumber = Element(cfg.RXNCLS, reaction, 1);
  if (!classNumber) return;
  const int c = r.Val(*classNumber);
  if (!(r.Val(cfg.CLSSET) >= c))
    return refusal.Note(*classNumber, "RXNCLS(%s, 1) of configuration \"%s\" is %d, which is no class of its CLSSET",
                        shown.text, configuration.text, c);
  // ACTIVECLS spans CLSSET, as CLSSET's derivation holds it.
  KZ_STRINGPARAMETER* law = Element(cfg.ACTIVECLS, c);
  KZ_ZOVRXNPARAMUNION* record = Element(cfg.RXNPARAM, reaction);
  if (!law || !record) return;
  const char* rateLaw = r.Val(*law);
  if (!(KZ_StrSetValue(kRateLaws.elements) >= rateLaw))
    return refusal.Note(*law,
                        "ACTIVECLS(%d) of configuration \"%s\" names no rate law, which reaction %s of the class "
                        "takes",
                        c, configuration.text, shown.text);
  if (TextIs(rateLaw, "GLHHW")) {
    KZ_ZOVCLSPARAMUNION* classRecord = Element(cfg.CLSPARAM, c);
    KZ_INTEGERPARAMETER* subclass = Element(cfg.RXNCLS, reaction, 2);
    if (!classRecord || !subclass) return;
    if (!TextIs(r.Val(classRecord->RXNCLASS), "GLHHW"))
      return refusal.Note(classRecord->RXNCLASS,
                          "CLSPARAM(%d).RXNCLASS of configuration \"%s\" is \"%s\", where ACTIVECLS(%d) is "
                          "\"%s\": the class holds no subclass, which reaction %s of the class takes",
                          c, configuration.text, Shown(r.Val(classRecord->RXNCLASS)).text, c, Shown(rateLaw).text,
                          shown.text);
    const int s = r.Val(*subclass);
    if (!(r.Val(classRecord->KZ_GLHHW_SET1) >= s))
      return refusal.Note(*subclass,
                          "RXNCLS(%s, 2) of configuration \"%s\" is %d, which is no subclass of class %d (its "
                          "NSUBCLS is %d)",
                          shown.text, configuration.text, s, c, r.Val(classRecord->NSUBCLS));
  }
  if (TextIs(rateLaw, "Equil") && EquilibriumPath(r, cfg, *record) != KeqPath::kCorrelation) return;
  KZ_INTEGERPARAMETER* type = Element(cfg.RXNCONCTYPE, reaction);
  const int k = type ? r.Val(*type) : 0;
  if (type && !(r.Val(cfg.CONCTYPESET) >= k))
    refusal.Note(*type,
                 "RXNCONCTYPE(%s) of configuration \"%s\" is %d, which is none of its concentration types, whose "
                 "concentrations its rate law reads",
                 shown.text, configuration.text, k);
}

}  // namespace listed_reactions

// False where no memory could be had for the names: nothing is checked.
template <class Reader>
bool CheckListedReactions(Reader& r, KZ_ZOVRXNBASECFG& base, Refusal& refusal) {
  NameSet listed, reactions;
  bool whole = true;
  KZ_STRINGPARAMETER* free = listed_reactions::FreeEntry(r, base, listed, whole);
  EachName(r.Val(base.RXNSET), [&](const char* reaction) {
    whole = reactions.Add(reaction) && whole;
    if (refusal || !whole || listed.Holds(reaction)) return;
    const char* words = "reaction %s of configuration \"%s\" is at no position of RXNLIST, where its rate law is found";
    if (free)
      refusal.Note(*free, words, Shown(reaction).text, Shown(base.v()).text);
    else
      refusal.Note(words, Shown(reaction).text, Shown(base.v()).text);
  });
  auto* cfg = dynamic_cast<KZ_ZOVRXNCFG*>(&base);
  if (!whole || refusal || !cfg) return whole;
  // Each listed reaction once, in the order of its first position; a name
  // outside RXNSET is refused by RXNLIST's row.
  NameSet checked;
  EachNumber(r.Val(base.KZ_RXNLIST_SET1), [&](int i) {
    KZ_STRINGPARAMETER* entry = Element(base.RXNLIST, i);
    const char* reaction = entry ? r.Val(*entry) : "";
    if (refusal || !whole || !reactions.Holds(reaction) || checked.Holds(reaction)) return;
    whole = checked.Add(reaction);
    listed_reactions::CheckReaction(r, *cfg, reaction, refusal);
  });
  return whole;
}
