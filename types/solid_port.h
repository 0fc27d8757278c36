// The solid port: one solid substream on top of the mole-fraction port, with
// its mass-based state, its particle size distribution and its component
// attributes. Its assignments read the component list's options.
#pragma once
#include "types/material_ports.h"
#include "types/parameter_types.h"

class KZ_SOLIDPORT : public KZ_MOLEFRACTIONPORT {
  KZ_GENERATED_TYPE(KZ_SOLIDPORT, KZ_MOLEFRACTIONPORT)
  using AttributeArray = KZ_ARRAY_SS<KZ_COMPONENTATTRIBUTE, KZ_COMPONENTATTRIBUTE>;
  KZ_SUBSTREAMTYPES SUBSTREAMTYPE = MakeMember<KZ_SUBSTREAMTYPES>();
  KZ_SUBSTREAMNAMESTYPE SUBSTREAMNAME = MakeMember<KZ_SUBSTREAMNAMESTYPE>();
  KZ_FLOW_MASS FM = MakeMember<KZ_FLOW_MASS>();
  KZ_ARRAY_S<KZ_MASSFRACTION, KZ_MASSFRACTION> ZM = MakeMember<KZ_ARRAY_S<KZ_MASSFRACTION, KZ_MASSFRACTION>>();
  KZ_VOL_MASS VM = MakeMember<KZ_VOL_MASS>();
  KZ_ENTH_MASS HM = MakeMember<KZ_ENTH_MASS>();
  KZ_STRINGPARAMETER PSDNAME = MakeMember<KZ_STRINGPARAMETER>();
  KZ_INTEGERPARAMETER NINTERVALS = MakeMember<KZ_INTEGERPARAMETER>();
  KZ_INTEGERSET INTERVALS = MakeMember<KZ_INTEGERSET>();
  KZ_INTEGERSET INTERVALS1 = MakeMember<KZ_INTEGERSET>();
  KZ_ARRAY_I<KZ_LENGTHPARAMETER, KZ_LENGTHPARAMETER> SIZES =
      MakeMember<KZ_ARRAY_I<KZ_LENGTHPARAMETER, KZ_LENGTHPARAMETER>>();
  KZ_ARRAY_I<KZ_FRACTION, KZ_FRACTION> PSDZW = MakeMember<KZ_ARRAY_I<KZ_FRACTION, KZ_FRACTION>>();
  KZ_STRINGSET CAUSRELEMENTS = MakeMember<KZ_STRINGSET>();
  // Component attributes: each array is indexed by the components that carry
  // the attribute, then by the attribute's elements.
  AttributeArray CAUSR1 = MakeMember<AttributeArray>();
  KZ_STRINGSET KZ_CAUSR1_SET1 = MakeMember<KZ_STRINGSET>();
  AttributeArray CAUSR2 = MakeMember<AttributeArray>();
  KZ_STRINGSET KZ_CAUSR2_SET1 = MakeMember<KZ_STRINGSET>();
  AttributeArray CAUSR3 = MakeMember<AttributeArray>();
  KZ_STRINGSET KZ_CAUSR3_SET1 = MakeMember<KZ_STRINGSET>();
  AttributeArray CAUSR4 = MakeMember<AttributeArray>();
  KZ_STRINGSET KZ_CAUSR4_SET1 = MakeMember<KZ_STRINGSET>();
  AttributeArray CAUSR5 = MakeMember<AttributeArray>();
  KZ_STRINGSET KZ_CAUSR5_SET1 = MakeMember<KZ_STRINGSET>();
  AttributeArray CAUSRA = MakeMember<AttributeArray>();
  KZ_STRINGSET KZ_CAUSRA_SET1 = MakeMember<KZ_STRINGSET>();
  AttributeArray CAUSRB = MakeMember<AttributeArray>();
  KZ_STRINGSET KZ_CAUSRB_SET1 = MakeMember<KZ_STRINGSET>();
  AttributeArray CAUSRC = MakeMember<AttributeArray>();
  KZ_STRINGSET KZ_CAUSRC_SET1 = MakeMember<KZ_STRINGSET>();
  AttributeArray CAUSRD = MakeMember<AttributeArray>();
  KZ_STRINGSET KZ_CAUSRD_SET1 = MakeMember<KZ_STRINGSET>();
  AttributeArray CAUSRE = MakeMember<AttributeArray>();
  KZ_STRINGSET KZ_CAUSRE_SET1 = MakeMember<KZ_STRINGSET>();
  AttributeArray CACLASS0 = MakeMember<AttributeArray>();
  KZ_STRINGSET KZ_CACLASS0_SET1 = MakeMember<KZ_STRINGSET>();
  // Analyses: indexed by the components analysed, then by the analysis's items.
  AttributeArray PROXANAL = MakeMember<AttributeArray>();
  KZ_STRINGSET KZ_PROXANAL_SET1 = MakeMember<KZ_STRINGSET>();
  KZ_STRINGSET KZ_PROXANAL_SET2 = MakeMember<KZ_STRINGSET>();
  AttributeArray ULTANAL = MakeMember<AttributeArray>();
  KZ_STRINGSET KZ_ULTANAL_SET1 = MakeMember<KZ_STRINGSET>();
  KZ_STRINGSET KZ_ULTANAL_SET2 = MakeMember<KZ_STRINGSET>();
  AttributeArray SULFANAL = MakeMember<AttributeArray>();
  KZ_STRINGSET KZ_SULFANAL_SET1 = MakeMember<KZ_STRINGSET>();
  KZ_STRINGSET KZ_SULFANAL_SET2 = MakeMember<KZ_STRINGSET>();
  AttributeArray GENANAL = MakeMember<AttributeArray>();
  KZ_STRINGSET KZ_GENANAL_SET1 = MakeMember<KZ_STRINGSET>();
  KZ_STRINGSET KZ_GENANAL_SET2 = MakeMember<KZ_STRINGSET>();
  KZ_TYPE_TAIL
};
