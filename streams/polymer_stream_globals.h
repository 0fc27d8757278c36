// The polymer stream's flowsheet-wide globals, in name order ignoring case
// ("_" before letters): the scales of the attribute members, the
// attribute-name sets, the distribution switches and sampling, and the
// flash and pressure-driven settings.
#pragma once
#include "frame/global.h"
#include "types/counted_range.h"
#include "types/parameter_types.h"
#include "types/polymer_attribute_names.h"
#include "types/variable_types.h"

// One list of names, types and constructor arguments, to be expanded by whatever macro is passed
// as M. An entry has two to five arguments as the preprocessor counts them: the braces of
// Bounds{0, INT_MAX} do not protect their comma, so M must be variadic and pass the tail on whole.
// No separator stands between entries, so M's expansion has to supply its own. kCount and Bounds
// are unqualified and must be visible where the list is expanded. CIS_FLOW_SCALE and CISFLOW_SCALE
// are two separate entries. An entry added after ZMOM_SCALE needs a backslash on the line before
// it.
#define KZ_POLYMERSTREAM_GLOBALS(M)                                                                    \
  M(ASEFLOW_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                        \
  M(ASSFLOW_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                        \
  M(ASSMOM_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                         \
  M(ASTMOM_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                         \
  M(ATTSET, KZ_Global<KZ_STRINGSET>, polymer_attributes::kScalar)                                      \
  M(CATATTSET, KZ_Global<KZ_STRINGSET>, polymer_attributes::kCatalyst)                                 \
  M(CATSITEATTSET, KZ_Global<KZ_STRINGSET>, polymer_attributes::kCatalystSite)                         \
  M(CDSFLOW_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                        \
  M(CIONFLOW_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                       \
  M(CIS_FLOW_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                       \
  M(CISFLOW_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                        \
  M(CPSFLOW_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                        \
  M(CVSFLOW_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                        \
  M(DISTRIBUTION, KZ_Global<KZ_ONOFF>, "Switch for Polymer MWD")                                       \
  M(DISTTYPE, KZ_Global<KZ_DISTTYPES>, "Distribution plot style: MWD or CLD")                          \
  M(DSEFLOW_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                        \
  M(DSSFLOW_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                        \
  M(DSSMOM_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                         \
  M(DSTMOM_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                         \
  M(FRAGFLOW_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                       \
  M(GLOBALFLASHBASIS, KZ_Global<KZ_FLASHMODE>, "Global flash calculation method")                      \
  M(GLOBALMAX_SITES, KZ_Global<KZ_NOTYPE>)                                                             \
  M(GLOBALPDRIVEN, KZ_Global<KZ_LOGICALPARAMETER>, "Simulation is pressure driven")                    \
  M(HTHFLOW_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                        \
  M(LCB_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                            \
  M(LEFLOW_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                         \
  M(LSFLOW_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                         \
  M(LSMOM_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                          \
  M(LSTMOM_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                         \
  M(NPTSMWD, KZ_Global<KZ_INTEGERPARAMETER>, "Number of points sampled in calculation of MWD", kCount) \
  M(P0FLOW_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                         \
  M(POLYMERSTREAMATTS, KZ_Global<KZ_YESNO>)                                                            \
  M(PT0FLOW_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                        \
  M(SATFLOW_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                        \
  M(SCB_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                            \
  M(SEGATTSET, KZ_Global<KZ_STRINGSET>, polymer_attributes::kSegment)                                  \
  M(SFLOW_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                          \
  M(SITEATTSET, KZ_Global<KZ_STRINGSET>, polymer_attributes::kSite)                                    \
  M(SITESEGATTSET, KZ_Global<KZ_STRINGSET>, polymer_attributes::kSiteSegment)                          \
  M(SMOM_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                           \
  M(TDBFLOW_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                        \
  M(TMOM_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                           \
  M(TRANSFLO_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                       \
  M(UPDATEVERSION, KZ_Global<KZ_REALPARAMETER>)                                                        \
  M(UPPER, KZ_Global<KZ_INTEGERPARAMETER>, "Upper limit on distribution", Bounds{0, INT_MAX})          \
  M(XFLOW_SCALE, KZ_Global<KZ_REALPARAMETER>)                                                          \
  M(ZMOM_SCALE, KZ_Global<KZ_REALPARAMETER>)
