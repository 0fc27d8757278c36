// What the assays and blends of a stream's feed rest on: the names
// FEEDCOMPS holds (components, assays and blends), which the feed then
// specifies in place of the component list.
#pragma once
#include "types/assigner.h"

// Where `feeds` (the feed's names are FEEDCOMPS's: an open inlet, or reverse
// flow entering a free outlet), the assays and blends on with FEEDCOMPS
// naming nothing would make every blended flow or fraction a sum over
// nothing, and the normalisation that gives the feed's composition 0 = 0:
// nothing would determine it. ASSAYBLEND is refused, and the feed specifies
// the component list, as without the assays.
template <class Stream>
void RefuseAssaysNamingNothing(Assigner& a, Stream& stream, bool feeds) {
  if (feeds && a.Val(stream.ASSAYBLEND) && ValueSetSize(a.Val(stream.FEEDCOMPS)) == 0)
    a.Refuse(stream.ASSAYBLEND, YWValue(false),
             "ASSAYBLEND is true, but FEEDCOMPS names no component, assay or blend: nothing would specify the "
             "feed's composition");
}
