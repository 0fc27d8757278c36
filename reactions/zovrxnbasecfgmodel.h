// What a reaction model keeps of one reaction set where the reactions
// happen: the reference to the configuration, the component molar weights,
// the catalyst bed's voidage and density, the heats of reaction with their
// corrections (in each phase too) and the property data for them.
#pragma once
#include "frame/global_structure.h"
#include "reactions/zovrxnbasecfg.h"
#include "types/variable_types.h"

#define KZ_ZOVRXNBASECFGMODEL_MEMBERS(M)                                                                   \
  M(IRXNCFG, KZ_GLOBALSTRUCTUREREFNAME<KZ_ZOVRXNBASECFG>)                                                  \
  M(MWS, KZ_ARRAY_S<KZ_MOLWEIGHT>, KZ_DIM(Components))                                                     \
  M(BEDVOIDAGE, KZ_CAT_FRACTION)                                                                           \
  M(CATDENSITY, KZ_DENS_MASS_SOL)                                                                          \
  M(DHRXNREF, KZ_ARRAY_S<KZ_ENTH_MOL>, "Heat of reaction at specified reference conditions")               \
  M(DHRXNCORR, KZ_ARRAY_S<KZ_ENTH_MOL>, "Heat of reaction correction(0 if no heat of reaction specified)") \
  M(DHRXNCORRPHASE, KZ_ARRAY_SS<KZ_ENTH_MOL>, "Heat of reaction correction in each phase")                 \
  M(PROPOPTION, KZ_PROPMODETYPE)                                                                           \
  M(CPMC, KZ_ARRAY_S<KZ_CPMASSPARAM>, "component mass capacity", KZ_DIM(Components))                       \
  M(T, KZ_TEMPERATURE)                                                                                     \
  M(COMPPRIMARYPHASE, KZ_ARRAY_S<KZ_PRIMARYPHASETYPE>, KZ_DIM(Components))                                 \
  M(HREACTION, KZ_ARRAY_S<KZ_ENTH_MOL>, "Calculated heat of reaction for simple properties")

class TAVRELO_API KZ_ZOVRXNBASECFGMODEL : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_ZOVRXNBASECFGMODEL, KZ_GENERICMODEL)
  void RecordDims();
  void Statements(Assigner& a);
};
