// The standard reaction model: on the base interface, each reaction's run
// status, one driving-force concentration model per concentration type with
// the model that feeds them the phase state, one dispatch union per kinetic
// class and one per reaction, which create the rate laws. It tells its
// children the configuration and their indices, and states the phases'
// molar weights, the components' net generation rates from the reaction
// rates and stoichiometry, and the heat-of-reaction corrections. It reaches
// the configuration model of its set as IRXNCFGMODEL(ICFG), in its holder.
#pragma once
#include "frame/external.h"
#include "reactions/calcconc.h"
#include "reactions/zovclsdistunion.h"
#include "reactions/zovrxnbasemodel.h"
#include "reactions/zovrxndistunion.h"

#define KZ_ZOVRXNMODEL_MEMBERS(M)                             \
  M(IRXNCFGMODEL, KZ_External<KZ_ARRAY_I<KZ_ZOVRXNCFGMODEL>>) \
  M(RXNSTATUS, KZ_ARRAY_S<KZ_ZOVRXNSTATUS>)                   \
  M(DRVFORCE, KZ_ARRAY_I<KZ_MF2CONC>)                         \
  M(IDRVFORCE, KZ_CALCCONC)                                   \
  M(CLSDIST, KZ_ARRAY_I<KZ_ZOVCLSDISTUNION>)                  \
  M(RXNDIST, KZ_ARRAY_S<KZ_ZOVRXNDISTUNION>)

class TAVRELO_API KZ_ZOVRXNMODEL : public KZ_ZOVRXNBASEMODEL {
  KZ_GENERATED_TYPE(KZ_ZOVRXNMODEL, KZ_ZOVRXNBASEMODEL)
  void RecordDims();
  void Statements(Assigner& a);
  template <class Walk>
  void EquationSection(Walk& w);

 private:
  // Statements 3 to 6: the heat-of-reaction corrections.
  template <class Walk>
  void HeatOfReaction(Walk& w, KZ_ZOVRXNCFGMODEL& cfgm);
};
