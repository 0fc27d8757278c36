// The polymer stream's port: the material port with slip, plus the polymer's
// segment, site and attribute sets with the attribute arrays over them; and
// its reverse-flow variant, the base of the material stream's port.
#pragma once
#include "types/material_ports.h"
#include "types/reverse_flow.h"

class KZ_MATERIALPORTRP : public KZ_MATERIALPORTR {
  KZ_GENERATED_TYPE(KZ_MATERIALPORTRP, KZ_MATERIALPORTR)
  using Attributes = KZ_POLATTRIBUTES;
  KZ_MEMBER(SEGMENTS, KZ_STRINGSET);
  KZ_MEMBER(SITES, KZ_INTEGERSET);
  KZ_MEMBER(ATTS, KZ_STRINGSET);
  KZ_MEMBER(SEGATTS, KZ_STRINGSET);
  KZ_MEMBER(SITEATTS, KZ_STRINGSET);
  KZ_MEMBER(SITESEGATTS, KZ_STRINGSET);
  KZ_MEMBER(CATATTS, KZ_STRINGSET);
  KZ_MEMBER(CATSITEATTS, KZ_STRINGSET);
  KZ_MEMBER(POLSCALAR, KZ_ARRAY_S<Attributes, Attributes>);
  KZ_MEMBER(POLSEG, KZ_ARRAY_SS<Attributes, Attributes>);
  KZ_MEMBER(POLSITE, KZ_ARRAY_IS<Attributes, Attributes>);
  KZ_MEMBER(POLSITESEG, KZ_ARRAY_SIS<Attributes, Attributes>);
  KZ_MEMBER(CATSCALAR, KZ_ARRAY_S<Attributes, Attributes>);
  KZ_MEMBER(CATSITE, KZ_ARRAY_IS<Attributes, Attributes>);
  KZ_MEMBER(RSET, KZ_INTEGERSET);
  KZ_MEMBER(W, KZ_ARRAY_I<KZ_POS_LARGE, KZ_POS_LARGE>);
  KZ_TYPE_TAIL
};

class KZ_MATERIALPORTRPREV : public KZ_MATERIALPORTRP {
  KZ_GENERATED_TYPE(KZ_MATERIALPORTRPREV, KZ_MATERIALPORTRP)
  KZ_REVERSE_FLOW_MEMBERS
  KZ_TYPE_TAIL
};
