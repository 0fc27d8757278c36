// The configuration model that a framework model reaches through its
// external references: IRXNCFGMODEL(ICFG), the element of its holder's
// configuration-model array for this reaction set.
//
//   if (KZ_ZOVRXNCFGMODEL* cfg = ConfigurationModelOf(*this, w)) w.Var(cfg->MWS(c));
//
// No holder assigns ICFG, whose default is 0, and a holder has a single
// configuration model: an ICFG of 0 or less reads element 1. An index that
// the array has no element for (or one holding no configuration model) is
// reported through the reader (an assigner, or the counting pass of the
// equations), unless `report` is false, and gives null: nothing is read.
#pragma once
#include "types/protocol.h"

template <class M, class Reader>
auto* ConfigurationModelOf(M& m, Reader& r, bool report = true) {
  const int icfg = r.Val(m.ICFG);
  const int index = icfg > 0 ? icfg : 1;
  auto* model = Element(Ref(m.IRXNCFGMODEL), index);
  if (!model && report)
    r.Note(SubjectOf(m.ICFG), "IRXNCFGMODEL has no configuration model at %d (ICFG %d); it is not read", index, icfg);
  return model;
}
