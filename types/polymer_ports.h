// The polymer stream's port: the material port with slip, plus the polymer's
// segment, site and attribute sets with the attribute arrays over them; and
// its reverse-flow variant, the base of the material stream's port.
#pragma once
#include "types/material_ports.h"
#include "types/reverse_flow.h"

class KZ_MATERIALPORTRP : public KZ_MATERIALPORTR {
  KZ_GENERATED_TYPE(KZ_MATERIALPORTRP, KZ_MATERIALPORTR)
  using Attributes = KZ_POLATTRIBUTES;
  KZ_STRINGSET SEGMENTS = MakeMember<KZ_STRINGSET>();
  KZ_INTEGERSET SITES = MakeMember<KZ_INTEGERSET>();
  KZ_STRINGSET ATTS = MakeMember<KZ_STRINGSET>();
  KZ_STRINGSET SEGATTS = MakeMember<KZ_STRINGSET>();
  KZ_STRINGSET SITEATTS = MakeMember<KZ_STRINGSET>();
  KZ_STRINGSET SITESEGATTS = MakeMember<KZ_STRINGSET>();
  KZ_STRINGSET CATATTS = MakeMember<KZ_STRINGSET>();
  KZ_STRINGSET CATSITEATTS = MakeMember<KZ_STRINGSET>();
  KZ_ARRAY_S<Attributes, Attributes> POLSCALAR = MakeMember<KZ_ARRAY_S<Attributes, Attributes>>();
  KZ_ARRAY_SS<Attributes, Attributes> POLSEG = MakeMember<KZ_ARRAY_SS<Attributes, Attributes>>();
  KZ_ARRAY_IS<Attributes, Attributes> POLSITE = MakeMember<KZ_ARRAY_IS<Attributes, Attributes>>();
  KZ_ARRAY_SIS<Attributes, Attributes> POLSITESEG = MakeMember<KZ_ARRAY_SIS<Attributes, Attributes>>();
  KZ_ARRAY_S<Attributes, Attributes> CATSCALAR = MakeMember<KZ_ARRAY_S<Attributes, Attributes>>();
  KZ_ARRAY_IS<Attributes, Attributes> CATSITE = MakeMember<KZ_ARRAY_IS<Attributes, Attributes>>();
  KZ_INTEGERSET RSET = MakeMember<KZ_INTEGERSET>();
  KZ_ARRAY_I<KZ_POS_LARGE, KZ_POS_LARGE> W = MakeMember<KZ_ARRAY_I<KZ_POS_LARGE, KZ_POS_LARGE>>();
  KZ_TYPE_TAIL
};

class KZ_MATERIALPORTRPREV : public KZ_MATERIALPORTRP {
  KZ_GENERATED_TYPE(KZ_MATERIALPORTRPREV, KZ_MATERIALPORTRP)
  KZ_REVERSE_FLOW_MEMBERS
  KZ_TYPE_TAIL
};
