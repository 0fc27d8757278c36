// The configuration model every reaction model carries: the base's
// per-instance data, the activity of each activity class and the total
// activity of each reaction, the homotopy fraction, each reaction's status,
// the power-law settings, and the heat-of-reaction sub-model CALCDHRXN when
// the configuration asks for heats of reaction. It copies its settings from
// the configuration and hands the configuration, the property option and,
// under "Simple" properties, the component data down to the sub-model.
#pragma once
#include "reactions/calcdhrxn.h"
#include "reactions/zovrxnbasecfgmodel.h"

#define KZ_ZOVRXNCFGMODEL_MEMBERS(M)                                                     \
  M(RXNACT, KZ_ARRAY_S<KZ_REALVARIABLE>)                                                 \
  M(TOTALACT, KZ_ARRAY_S<KZ_REALVARIABLE>)                                               \
  M(HOMFRACREAC, KZ_FRACTION, "Fraction varied by Homotopy when initializing reactions") \
  M(RXNSTATUS, KZ_ARRAY_S<KZ_ZOVRXNSTATUS>)                                              \
  M(CALCHEATOFREACTION, KZ_YESNO)                                                        \
  M(CALCDHRXN, KZ_ARRAY_I<KZ_CALCDHRXN>, KZ_DIM(KZ_CALCDHRXN_SET1))                      \
  M(KZ_CALCDHRXN_SET1, KZ_INTEGERSET)                                                    \
  M(POWMETHOD, KZ_POWMETHODDEF)                                                          \
  M(EPSPOW, KZ_REALPARAMETER)

class TAVRELO_API KZ_ZOVRXNCFGMODEL : public KZ_ZOVRXNBASECFGMODEL {
  KZ_GENERATED_TYPE(KZ_ZOVRXNCFGMODEL, KZ_ZOVRXNBASECFGMODEL)
  void RecordDims();
  void IndexSets(Assigner& a);
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);

 private:
  // The range [1 : CALCHEATOFREACTION is "Yes"], the index set's and the
  // loop of every statement that reaches the sub-model.
  template <class Reader>
  KZ_IntSetValue HeatOfReaction(Reader& r) {
    return OneIf(TextIs(r.Val(CALCHEATOFREACTION), "Yes"));
  }
  // Ordinals 8 to 11: the configuration and the property data, handed to the
  // sub-model that exists.
  void HandDown(Assigner& a);
};
