// The polymer stream's polymer members: the polymer and catalyst switches,
// the polymer, catalyst, segment and site sets, the attribute selections and
// attribute-name sets, the attribute scales and feeds, the composite, site,
// aggregate, dissociated and live attributes with their averages, the
// catalyst site states, and the sampled molecular-weight distribution.
#pragma once
#include "frame/arrays.h"
#include "types/parameter_types.h"
#include "types/polymer_ports.h"
#include "types/variable_types.h"

// Lists the polymer side of a polymer stream once, as rows handed to the macro parameter M, so a
// caller decides what a row becomes by choosing what it passes as M. A row gives a member's name
// and type, then optional extras such as a description, an option, a flag or the sets that index
// an array. The switches and sets near the top supply the indexes for the arrays further down.
// Flows and moments stand beside the averages and fractions that describe the same polymer, first
// for the composite and then site by site. The rows hold no equations and no start values.
#define KZ_POLYMERSTREAM_ATTRIBUTES(M)                                                                                \
  M(EPS, KZ_REALPARAMETER)                                                                                            \
  M(POLYMER_IN_STREAM, KZ_YESNO, "Yes if stream contains any polymer")                                                \
  M(CATALYST_IN_STREAM, KZ_YESNO, "Yes if stream contains any ZN catalyst")                                           \
  M(DERIVEDATTRIBUTES, KZ_YESNO, "Calculate derived polymer attributes?")                                             \
  M(POLYMER, KZ_STRINGSET, OfOption{"Polymer"}, kDerived)                                                             \
  M(CATALYST, KZ_STRINGSET, OfOption{"Catalyst"}, kDerived)                                                           \
  M(SEGMENTS, KZ_STRINGSET, OfOption{"Segments"})                                                                     \
  M(ASEG, KZ_STRINGPARAMETER)                                                                                         \
  M(NSITES, KZ_INTEGERPARAMETER, kCountEmptyBelowOne)                                                                 \
  M(SITES, KZ_INTEGERSET, kDerived)                                                                                   \
  M(POLYATTSEL, KZ_STRINGSET, OfOption{"POLY-ATT"})                                                                   \
  M(CATATTSEL, KZ_STRINGSET, OfOption{"CATA-ATT"})                                                                    \
  KZ_POLYMER_ATTRIBUTE_SETS(M, kDerived)                                                                              \
  M(ALLATTS, KZ_STRINGSET, kDerived)                                                                                  \
  M(POLSCALES, KZ_ARRAY_S<KZ_REALPARAMETER>, KZ_DIM(ALLATTS))                                                         \
  M(POLSCALAR, KZ_ARRAY_S<KZ_POLATTRIBUTES>, "Scalar atts feed", KZ_DIM(ATTS))                                        \
  M(POLSEG, KZ_ARRAY_SS<KZ_POLATTRIBUTES>, "Seg atts feed", KZ_DIM(SEGMENTS, SEGATTS))                                \
  M(POLSITE, KZ_ARRAY_IS<KZ_POLATTRIBUTES>, "Scalar atts feed", KZ_DIM(SITES, SITEATTS))                              \
  M(POLSITESEG, KZ_ARRAY_SIS<KZ_POLATTRIBUTES>, "Seg atts feed", KZ_DIM(SEGMENTS, SITES, SITESEGATTS))                \
  M(CATSCALAR, KZ_ARRAY_S<KZ_POLATTRIBUTES>, "Scalar atts feed", KZ_DIM(CATATTS))                                     \
  M(CATSITE, KZ_ARRAY_IS<KZ_POLATTRIBUTES>, "Scalar atts feed", KZ_DIM(SITES, CATSITEATTS))                           \
  M(RATE_POL, KZ_FLOW_MASS, "Polymer mass flow")                                                                      \
  M(RATE_CAT, KZ_FLOW_MASS, "Catalyst mass flow")                                                                     \
  M(ZMOM, KZ_FLOW_MOL, "Composite zeroth moment")                                                                     \
  M(FMOM, KZ_FLOW_MOL, "Composite first moment")                                                                      \
  M(SFLOW, KZ_ARRAY_S<KZ_FLOW_MOL>, "Composite segment flow", KZ_DIM(SEGMENTS))                                       \
  M(SMOM, KZ_FLOW_MOL, "Composite second moment")                                                                     \
  M(LSMOM, KZ_FLOW_MOL, "Composite live second moment")                                                               \
  M(TMOM, KZ_FLOW_MOL, "Composite third moment")                                                                      \
  M(ZMOMC, KZ_ZMOM_MASS)                                                                                              \
  M(SFLOWC, KZ_ARRAY_S<KZ_SEG_MASS>, KZ_DIM(SEGMENTS))                                                                \
  M(SMOMC, KZ_SMOM_MASS)                                                                                              \
  M(TMOMC, KZ_TMOM_MASS)                                                                                              \
  M(LCB, KZ_FLOW_MOL, "Composite long chain branching")                                                               \
  M(SCB, KZ_FLOW_MOL, "Composite short chain branching")                                                              \
  M(FRAGFLOW, KZ_FLOW_MOL, "Undecomposed initiator fragments")                                                        \
  M(HTHFLOW, KZ_FLOW_MOL, "Head-to-head flow")                                                                        \
  M(HTHFRAC, KZ_MOLEFRACTION, "Head-to-head fraction")                                                                \
  M(LSFLOW, KZ_ARRAY_S<KZ_FLOW_MOL>, "Composite live segments", KZ_DIM(SEGMENTS))                                     \
  M(LEFLOW, KZ_ARRAY_S<KZ_FLOW_MOL>, "Composite live end segments", KZ_DIM(SEGMENTS))                                 \
  M(CIS_FLOW, KZ_ARRAY_S<KZ_FLOW_MOL>, "Cis isomer flow", KZ_DIM(SEGMENTS))                                           \
  M(CIS_FRAC, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Cis isomer fraction", KZ_DIM(SEGMENTS))                                   \
  M(TRANSFLO, KZ_ARRAY_S<KZ_FLOW_MOL>, "Trans isomer", KZ_DIM(SEGMENTS))                                              \
  M(TRANSFRA, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Trans isomer fraction", KZ_DIM(SEGMENTS))                                 \
  M(TDBFLOW, KZ_ARRAY_S<KZ_FLOW_MOL>, "Terminal double bonds", KZ_DIM(SEGMENTS))                                      \
  M(TDBFRAC, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Terminal double bonds fraction", KZ_DIM(SEGMENTS))                         \
  M(VINYLFLO, KZ_ARRAY_S<KZ_FLOW_MOL>, "Vinyl isomer", KZ_DIM(SEGMENTS))                                              \
  M(VINYLFRA, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Vinyl isomer fraction", KZ_DIM(SEGMENTS))                                 \
  M(XFLOW, KZ_ARRAY_S<KZ_FLOW_MOL>, "Cross link flow", KZ_DIM(SEGMENTS))                                              \
  M(XDENSITY, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Cross link density", KZ_DIM(SEGMENTS))                                    \
  M(MWSEG, KZ_MOLWEIGHT, "Average segment MW")                                                                        \
  M(MWSEGS, KZ_ARRAY_S<KZ_MOLWEIGHT>, "Segment molweights", KZ_DIM(SEGMENTS))                                         \
  M(SFRAC, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Segment molefractions", KZ_DIM(SEGMENTS))                                    \
  M(MWN, KZ_MOLWEIGHT, "Average distribution MW")                                                                     \
  M(MWW, KZ_MOLWEIGHT, "Average distribution MW")                                                                     \
  M(MWZ, KZ_MOLWEIGHT, "Average distribution MW")                                                                     \
  M(DPN, KZ_POSITIVE, "Av degree of polymerization")                                                                  \
  M(DPW, KZ_POSITIVE, "Av degree of polymerization")                                                                  \
  M(DPZ, KZ_POSITIVE, "Av degree of polymerization")                                                                  \
  M(PDI, KZ_POSITIVE, "Polydispersity Index")                                                                         \
  M(LSFRAC, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Live Segment molefractions (1st)", KZ_DIM(SEGMENTS))                        \
  M(LEFRAC, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Live End Segment molefractions (0th)", KZ_DIM(SEGMENTS))                    \
  M(LMWSEG, KZ_MOLWEIGHT, "Average live segment MW")                                                                  \
  M(FLCB, KZ_POSITIVE, "Long chain branching frequency")                                                              \
  M(FSCB, KZ_POSITIVE, "Short chain branching frequency")                                                             \
  M(LMWN, KZ_MOLWEIGHT, "Live average distribution MW")                                                               \
  M(LMWW, KZ_MOLWEIGHT, "Live average distribution MW")                                                               \
  M(LDPN, KZ_POSITIVE, "Live Av degree of polymerization")                                                            \
  M(LDPW, KZ_POSITIVE, "Live Av degree of polymerization")                                                            \
  M(LPDI, KZ_POSITIVE, "Live Polydispersity Index")                                                                   \
  M(LZMOM, KZ_FLOW_MOL, "Live zeroth moment")                                                                         \
  M(LFMOM, KZ_FLOW_MOL, "Live first moment")                                                                          \
  M(LPFRAC, KZ_MOLEFRACTION, "Fraction of live polymer")                                                              \
  M(SZMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site zeroth moment", KZ_DIM(SITES))                                              \
  M(SFMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site first moment", KZ_DIM(SITES))                                               \
  M(SSFLOW, KZ_ARRAY_SI<KZ_FLOW_MOL>, "Site segment flow", KZ_DIM(SEGMENTS, SITES))                                   \
  M(SSMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site second moment", KZ_DIM(SITES))                                              \
  M(STMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site third moment", KZ_DIM(SITES))                                               \
  M(SLCB, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site long chain branching", KZ_DIM(SITES))                                        \
  M(SSCB, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site short chain branching", KZ_DIM(SITES))                                       \
  M(SATFLOW, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site atactic segment flow", KZ_DIM(SITES))                                     \
  M(SATFRAC, KZ_ARRAY_I<KZ_MOLEFRACTION>, "Site atactic segment fraction", KZ_DIM(SITES))                             \
  M(ATFLOW, KZ_FLOW_MOL, "Composite atactic segment flow")                                                            \
  M(ATFRAC, KZ_MOLEFRACTION, "Composite atactic segment fraction")                                                    \
  M(ASEFLOW, KZ_ARRAY_SI<KZ_FLOW_MOL>, "Site aggregate end segments", KZ_DIM(SEGMENTS, SITES))                        \
  M(ASSFLOW, KZ_ARRAY_SI<KZ_FLOW_MOL>, "Site aggregate segments", KZ_DIM(SEGMENTS, SITES))                            \
  M(ASSMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site second moment of aggregate polymer", KZ_DIM(SITES))                        \
  M(ASTMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site third moment of aggregate polymer", KZ_DIM(SITES))                         \
  M(ASSFRAC, KZ_ARRAY_SI<KZ_MOLEFRACTION>, "Site aggregate Segment molefractions (1st)", KZ_DIM(SEGMENTS, SITES))     \
  M(ASEFRAC, KZ_ARRAY_SI<KZ_MOLEFRACTION>, "Site aggregate End Segment molefractions (0th)", KZ_DIM(SEGMENTS, SITES)) \
  M(ASMWSEG, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Site aggregate average  segment MW", KZ_DIM(SITES))                           \
  M(ASMWN, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Site aggregate average distribution MW", KZ_DIM(SITES))                         \
  M(ASMWW, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Site aggregate average distribution MW", KZ_DIM(SITES))                         \
  M(ASDPN, KZ_ARRAY_I<KZ_POSITIVE>, "Site aggregate Av degree of polymerization", KZ_DIM(SITES))                      \
  M(ASDPW, KZ_ARRAY_I<KZ_POSITIVE>, "Site aggregate Av degree of polymerization", KZ_DIM(SITES))                      \
  M(ASPDI, KZ_ARRAY_I<KZ_POSITIVE>, "Site aggregate Polydispersity Index", KZ_DIM(SITES))                             \
  M(ASZMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site aggregate zeroth moment", KZ_DIM(SITES))                                   \
  M(ASFMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site aggregate first moment", KZ_DIM(SITES))                                    \
  M(ASPFRAC, KZ_ARRAY_I<KZ_MOLEFRACTION>, "Site aggregate fraction of polymer", KZ_DIM(SITES))                        \
  M(DSEFLOW, KZ_ARRAY_SI<KZ_FLOW_MOL>, "Site dissociated end segments", KZ_DIM(SEGMENTS, SITES))                      \
  M(DSSFLOW, KZ_ARRAY_SI<KZ_FLOW_MOL>, "Site dissociated segments", KZ_DIM(SEGMENTS, SITES))                          \
  M(DSSMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site second moment of dissociated polymer", KZ_DIM(SITES))                      \
  M(DSTMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site third moment of dissociated polymer", KZ_DIM(SITES))                       \
  M(DSSFRAC, KZ_ARRAY_SI<KZ_MOLEFRACTION>, "Site dissociated Segment molefractions (1st)", KZ_DIM(SEGMENTS, SITES))   \
  M(DSEFRAC, KZ_ARRAY_SI<KZ_MOLEFRACTION>, "Site dissociated end Segment molefractions (0th)",                        \
    KZ_DIM(SEGMENTS, SITES))                                                                                          \
  M(DSMWSEG, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Site dissociated average segment MW", KZ_DIM(SITES))                          \
  M(DSMWN, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Site dissociated average distribution MW", KZ_DIM(SITES))                       \
  M(DSMWW, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Site dissociated average distribution MW", KZ_DIM(SITES))                       \
  M(DSDPN, KZ_ARRAY_I<KZ_POSITIVE>, "Site dissociated Av degree of polymerization", KZ_DIM(SITES))                    \
  M(DSDPW, KZ_ARRAY_I<KZ_POSITIVE>, "Site dissociated Av degree of polymerization", KZ_DIM(SITES))                    \
  M(DSPDI, KZ_ARRAY_I<KZ_POSITIVE>, "Site dissociated Polydispersity Index", KZ_DIM(SITES))                           \
  M(DSZMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site dissociated zeroth moment", KZ_DIM(SITES))                                 \
  M(DSFMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site dissociated first moment", KZ_DIM(SITES))                                  \
  M(DSPFRAC, KZ_ARRAY_I<KZ_MOLEFRACTION>, "Site dissociated fraction of polymer", KZ_DIM(SITES))                      \
  M(LSEFLOW, KZ_ARRAY_SI<KZ_FLOW_MOL>, "Site live end segments", KZ_DIM(SEGMENTS, SITES))                             \
  M(LSSFLOW, KZ_ARRAY_SI<KZ_FLOW_MOL>, "Site live segments", KZ_DIM(SEGMENTS, SITES))                                 \
  M(LSSMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site live second moment", KZ_DIM(SITES))                                        \
  M(LSTMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site live third moment", KZ_DIM(SITES))                                         \
  M(LSSFRAC, KZ_ARRAY_SI<KZ_MOLEFRACTION>, "Live Segment molefractions (1st)", KZ_DIM(SEGMENTS, SITES))               \
  M(LSEFRAC, KZ_ARRAY_SI<KZ_MOLEFRACTION>, "Live End Segment molefractions (0th)", KZ_DIM(SEGMENTS, SITES))           \
  M(LSMWSEG, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Average live segment MW", KZ_DIM(SITES))                                      \
  M(LSMWN, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Live average distribution MW", KZ_DIM(SITES))                                   \
  M(LSMWW, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Live average distribution MW", KZ_DIM(SITES))                                   \
  M(LSDPN, KZ_ARRAY_I<KZ_POSITIVE>, "Live Av degree of polymerization", KZ_DIM(SITES))                                \
  M(LSDPW, KZ_ARRAY_I<KZ_POSITIVE>, "Live Av degree of polymerization", KZ_DIM(SITES))                                \
  M(LSPDI, KZ_ARRAY_I<KZ_POSITIVE>, "Live Polydispersity Index", KZ_DIM(SITES))                                       \
  M(LSZMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Live zeroth moment", KZ_DIM(SITES))                                             \
  M(LSFMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Live first moment", KZ_DIM(SITES))                                              \
  M(LSPFRAC, KZ_ARRAY_I<KZ_MOLEFRACTION>, "Fraction of live polymer", KZ_DIM(SITES))                                  \
  M(SMWSEG, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Average segment MW", KZ_DIM(SITES))                                            \
  M(SSFRAC, KZ_ARRAY_SI<KZ_FRACTION>, "Segment molefractions", KZ_DIM(SEGMENTS, SITES))                               \
  M(SMWN, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Average distribution MW", KZ_DIM(SITES))                                         \
  M(SMWW, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Average distribution MW", KZ_DIM(SITES))                                         \
  M(SMWZ, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Average distribution MW", KZ_DIM(SITES))                                         \
  M(SDPN, KZ_ARRAY_I<KZ_POSITIVE>, "Av degree of polymerization", KZ_DIM(SITES))                                      \
  M(SDPW, KZ_ARRAY_I<KZ_POSITIVE>, "Av degree of polymerization", KZ_DIM(SITES))                                      \
  M(SDPZ, KZ_ARRAY_I<KZ_POSITIVE>, "Av degree of polymerization", KZ_DIM(SITES))                                      \
  M(SPDI, KZ_ARRAY_I<KZ_POSITIVE>, "Polydispersity Index", KZ_DIM(SITES))                                             \
  M(CPSFLOW, KZ_FLOW_MOL, "Catalyst potential sites")                                                                 \
  M(CPSFRAC, KZ_CAT_FRACTION, "Catalyst potential site fraction")                                                     \
  M(CDSFLOW, KZ_FLOW_MOL, "Catalyst dead sites")                                                                      \
  M(CDSFRAC, KZ_CAT_FRACTION, "Catalyst dead site fraction")                                                          \
  M(CVSFLOW, KZ_ARRAY_I<KZ_FLOW_MOL>, "Catalyst vacant sites", KZ_DIM(SITES))                                         \
  M(CVSFRAC, KZ_ARRAY_I<KZ_CAT_FRACTION>, "Catalyst vacant site fraction", KZ_DIM(SITES))                             \
  M(CISFLOW, KZ_ARRAY_I<KZ_FLOW_MOL>, "Catalyst inhibited sites", KZ_DIM(SITES))                                      \
  M(CISFRAC, KZ_ARRAY_I<KZ_CAT_FRACTION>, "Catalyst inhibited site fraction", KZ_DIM(SITES))                          \
  M(P0FLOW, KZ_ARRAY_I<KZ_FLOW_MOL>, "Initiator P0 flow", KZ_DIM(SITES))                                              \
  M(PT0FLOW, KZ_ARRAY_I<KZ_FLOW_MOL>, "Initiator PT0 flow", KZ_DIM(SITES))                                            \
  M(CIONFLOW, KZ_ARRAY_I<KZ_FLOW_MOL>, "Initiator counter-ion flow", KZ_DIM(SITES))                                   \
  M(MAX_SITES, KZ_NOTYPE, "Moles of catalytic sites per unit mass of catalyst")                                       \
  M(SPFRAC, KZ_ARRAY_I<KZ_MOLEFRACTION>, "Fraction of polymer at this site", KZ_DIM(SITES))                           \
  M(SFLCB, KZ_ARRAY_I<KZ_POSITIVE>, "Long chain branching frequency", KZ_DIM(SITES))                                  \
  M(SFSCB, KZ_ARRAY_I<KZ_POSITIVE>, "Short chain branching frequency", KZ_DIM(SITES))                                 \
  M(RSET, KZ_INTEGERSET, kNumbersFromZero, kDerived)                                                                  \
  M(RARRAY, KZ_ARRAY_I<KZ_INTEGERPARAMETER>, KZ_DIM(KZ_RARRAY_SET1))                                                  \
  M(KZ_RARRAY_SET1, KZ_INTEGERSET)                                                                                    \
  M(N, KZ_ARRAY_I<KZ_POS_LARGE>, "DPN or MWN", KZ_DIM(RSET))
