// The material stream's port: the reverse-flow polymer port plus the data of
// the NC and CI solid substreams, with the flowsheet-wide globals that name
// the component attributes and the number of size intervals.
#pragma once
#include "frame/global.h"
#include "types/polymer_ports.h"

class KZ_VEPORT : public KZ_MATERIALPORTRPREV {
  KZ_GENERATED_TYPE(KZ_VEPORT, KZ_MATERIALPORTRPREV)
  using Names = KZ_Global<KZ_STRINGSET>;
  using Count = KZ_Global<KZ_INTEGERPARAMETER>;
  using AttributeArray = KZ_ARRAY_ISS<KZ_COMPONENTATTRIBUTE, KZ_COMPONENTATTRIBUTE>;
  Names CAUSR1COMPS = MakeMember<Names>();
  Names CAUSR2COMPS = MakeMember<Names>();
  Names CAUSR3COMPS = MakeMember<Names>();
  Names CAUSR4COMPS = MakeMember<Names>();
  Names CAUSR5COMPS = MakeMember<Names>();
  Names CAUSRACOMPS = MakeMember<Names>();
  Names CAUSRATTS = MakeMember<Names>();
  Names CAUSRBCOMPS = MakeMember<Names>();
  Names CAUSRCCOMPS = MakeMember<Names>();
  Names CAUSRDCOMPS = MakeMember<Names>();
  Names CAUSRECOMPS = MakeMember<Names>();
  Names GENANALATTS = MakeMember<Names>();
  Names GENANALCOMPS = MakeMember<Names>();
  Count NINTERVALSCI = MakeMember<Count>();
  Count NINTERVALSNC = MakeMember<Count>();
  Names PROXANALATTS = MakeMember<Names>();
  Names PROXANALCOMPS = MakeMember<Names>();
  Names SULFANALATTS = MakeMember<Names>();
  Names SULFANALCOMPS = MakeMember<Names>();
  Names ULTANALATTS = MakeMember<Names>();
  Names ULTANALCOMPS = MakeMember<Names>();
  // The substreams, their component lists and size-distribution switches,
  // given by the holding stream.
  KZ_COMPONENTLISTNAME NCSOLIDS = MakeMember<KZ_COMPONENTLISTNAME>();
  KZ_COMPONENTLISTNAME CISOLIDS = MakeMember<KZ_COMPONENTLISTNAME>();
  KZ_INTEGERSET NCSOLID = MakeMember<KZ_INTEGERSET>();
  KZ_INTEGERSET CISOLID = MakeMember<KZ_INTEGERSET>();
  KZ_INTEGERPARAMETER PSDCI = MakeMember<KZ_INTEGERPARAMETER>();
  KZ_INTEGERPARAMETER PSDNC = MakeMember<KZ_INTEGERPARAMETER>();
  // NC substreams.
  KZ_ARRAY_I<KZ_TEMPERATURE, KZ_TEMPERATURE> T_NC = MakeMember<KZ_ARRAY_I<KZ_TEMPERATURE, KZ_TEMPERATURE>>();
  KZ_ARRAY_I<KZ_FLOW_MASS, KZ_FLOW_MASS> FM_NC = MakeMember<KZ_ARRAY_I<KZ_FLOW_MASS, KZ_FLOW_MASS>>();
  KZ_ARRAY_IS<KZ_MASSFRACTION, KZ_MASSFRACTION> ZM_NC = MakeMember<KZ_ARRAY_IS<KZ_MASSFRACTION, KZ_MASSFRACTION>>();
  KZ_ARRAY_I<KZ_VOL_MASS, KZ_VOL_MASS> VM_NC = MakeMember<KZ_ARRAY_I<KZ_VOL_MASS, KZ_VOL_MASS>>();
  KZ_ARRAY_I<KZ_ENTH_MASS, KZ_ENTH_MASS> HM_NC = MakeMember<KZ_ARRAY_I<KZ_ENTH_MASS, KZ_ENTH_MASS>>();
  KZ_ARRAY_II<KZ_MASSFRACTION, KZ_MASSFRACTION> PSD_NC = MakeMember<KZ_ARRAY_II<KZ_MASSFRACTION, KZ_MASSFRACTION>>();
  KZ_INTEGERSET KZ_PSD_NC_SET2 = MakeMember<KZ_INTEGERSET>();
  AttributeArray PROXANAL = MakeMember<AttributeArray>();
  AttributeArray ULTANAL = MakeMember<AttributeArray>();
  AttributeArray SULFANAL = MakeMember<AttributeArray>();
  AttributeArray GENANAL = MakeMember<AttributeArray>();
  // CI substreams.
  KZ_ARRAY_I<KZ_TEMPERATURE, KZ_TEMPERATURE> T_CI = MakeMember<KZ_ARRAY_I<KZ_TEMPERATURE, KZ_TEMPERATURE>>();
  KZ_ARRAY_I<KZ_FLOW_MOL, KZ_FLOW_MOL> F_CI = MakeMember<KZ_ARRAY_I<KZ_FLOW_MOL, KZ_FLOW_MOL>>();
  KZ_ARRAY_IS<KZ_MOLEFRACTION, KZ_MOLEFRACTION> Z_CI = MakeMember<KZ_ARRAY_IS<KZ_MOLEFRACTION, KZ_MOLEFRACTION>>();
  KZ_ARRAY_I<KZ_VOL_MOL, KZ_VOL_MOL> V_CI = MakeMember<KZ_ARRAY_I<KZ_VOL_MOL, KZ_VOL_MOL>>();
  KZ_ARRAY_I<KZ_ENTH_MOL, KZ_ENTH_MOL> H_CI = MakeMember<KZ_ARRAY_I<KZ_ENTH_MOL, KZ_ENTH_MOL>>();
  KZ_ARRAY_II<KZ_MASSFRACTION, KZ_MASSFRACTION> PSD_CI = MakeMember<KZ_ARRAY_II<KZ_MASSFRACTION, KZ_MASSFRACTION>>();
  KZ_INTEGERSET KZ_PSD_CI_SET2 = MakeMember<KZ_INTEGERSET>();
  AttributeArray CAUSR1 = MakeMember<AttributeArray>();
  AttributeArray CAUSR2 = MakeMember<AttributeArray>();
  AttributeArray CAUSR3 = MakeMember<AttributeArray>();
  AttributeArray CAUSR4 = MakeMember<AttributeArray>();
  AttributeArray CAUSR5 = MakeMember<AttributeArray>();
  AttributeArray CAUSRA = MakeMember<AttributeArray>();
  AttributeArray CAUSRB = MakeMember<AttributeArray>();
  AttributeArray CAUSRC = MakeMember<AttributeArray>();
  AttributeArray CAUSRD = MakeMember<AttributeArray>();
  AttributeArray CAUSRE = MakeMember<AttributeArray>();
  KZ_TYPE_TAIL
};
