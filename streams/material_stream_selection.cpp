// The defaults of the flowsheet-wide globals, and the index sets that decide
// which conditional sub-models exist, computed before and after the other
// statements.
#include "streams/material_stream.h"

void KZ_MATERIALSTREAM::GlobalDefaults(Assigner& a) {
  DefaultSolidAttributeGlobals(*this, a);
  const KZ_StrSetValue none(nullptr);
  a.Set(14, *GLOBALFLASHBASIS, "Equation");
  a.Set(15, *GLOBALPDRIVEN, false);
  // Specifications needs this flag together with PDRIVEN for reverse flow, so while it stays false
  // the stream's flows get a lower bound of 0.
  a.Set(16, *GLOBALRFLOW, false);
  // SolidSubstreams lists this class under neither solid kind, so a stream left on it gets no NC
  // or CI substream even with SOLIDSPRESENT at "Yes".
  a.Set(17, *GLOBALSTREAMCLASS, "CONVEN");
  a.Set(18, *NINTERVALSCI, 10);
  a.Set(19, *NINTERVALSNC, 10);
  a.Set(20, *PROXANALATTS, KZ_StrSetValue(analysis_items::PROXANAL));
  a.Set(21, *PROXANALCOMPS, none);
  a.Set(22, *STREAMCLASSSET, KZ_StrSetValue(kStreamClasses));
  a.Set(23, *SULFANALATTS, KZ_StrSetValue(analysis_items::SULFANAL));
  a.Set(24, *SULFANALCOMPS, none);
  a.Set(25, *ULTANALATTS, KZ_StrSetValue(analysis_items::ULTANAL));
  a.Set(26, *ULTANALCOMPS, none);
  a.Set(27, *UPDATEVERSION, 13.2);
}

void KZ_MATERIALSTREAM::IndexSets(Assigner& a) {
  int ordinal = 28;
#define KZ_SUB_MODEL_INDEX_SET(M, NAME, TYPE) \
  a.IndexSet(ordinal++, KZ_##NAME##_SET1, OneIf(SubModelExists(a, MaterialSubModel::NAME)));
  // Both passes draw on one counter that starts at 28, the forward models first and then their
  // _REV counterparts, so a model added to the list shifts the statement number of every later
  // set, the sensor's included.
  KZ_MATERIALSTREAM_PROPERTY_MODELS(KZ_SUB_MODEL_INDEX_SET, , )
  KZ_MATERIALSTREAM_PROPERTY_MODELS(KZ_SUB_MODEL_INDEX_SET, , _REV)
#undef KZ_SUB_MODEL_INDEX_SET
  a.IndexSet(ordinal, KZ_SSENSOR_SET1, OneIf(SubModelExists(a, MaterialSubModel::SSENSOR)));
}
