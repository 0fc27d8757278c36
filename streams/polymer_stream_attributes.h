// The polymer stream's polymer members: the polymer and catalyst switches,
// the polymer, catalyst, segment and site sets, the attribute selections and
// attribute-name sets, the attribute scales and feeds, the composite, site,
// aggregate, dissociated and live attributes with their averages, the
// catalyst site states, and the sampled molecular-weight distribution.
#pragma once
#include "frame/arrays.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

#define KZ_POLYMERSTREAM_ATTRIBUTES(M)                                                         \
  M(EPS, KZ_REALPARAMETER)                                                                     \
  M(POLYMER_IN_STREAM, KZ_YESNO, "Yes if stream contains any polymer")                         \
  M(CATALYST_IN_STREAM, KZ_YESNO, "Yes if stream contains any ZN catalyst")                    \
  M(DERIVEDATTRIBUTES, KZ_YESNO, "Calculate derived polymer attributes?")                      \
  M(POLYMER, KZ_STRINGSET)                                                                     \
  M(CATALYST, KZ_STRINGSET)                                                                    \
  M(SEGMENTS, KZ_STRINGSET)                                                                    \
  M(ASEG, KZ_STRINGPARAMETER)                                                                  \
  M(NSITES, KZ_INTEGERPARAMETER)                                                               \
  M(SITES, KZ_INTEGERSET)                                                                      \
  M(POLYATTSEL, KZ_STRINGSET)                                                                  \
  M(CATATTSEL, KZ_STRINGSET)                                                                   \
  M(ATTS, KZ_STRINGSET)                                                                        \
  M(SEGATTS, KZ_STRINGSET)                                                                     \
  M(SITEATTS, KZ_STRINGSET)                                                                    \
  M(SITESEGATTS, KZ_STRINGSET)                                                                 \
  M(CATATTS, KZ_STRINGSET)                                                                     \
  M(CATSITEATTS, KZ_STRINGSET)                                                                 \
  M(ALLATTS, KZ_STRINGSET)                                                                     \
  M(POLSCALES, KZ_ARRAY_S<KZ_REALPARAMETER>)                                                   \
  M(POLSCALAR, KZ_ARRAY_S<KZ_POLATTRIBUTES>, "Scalar atts feed")                               \
  M(POLSEG, KZ_ARRAY_SS<KZ_POLATTRIBUTES>, "Seg atts feed")                                    \
  M(POLSITE, KZ_ARRAY_IS<KZ_POLATTRIBUTES>, "Scalar atts feed")                                \
  M(POLSITESEG, KZ_ARRAY_SIS<KZ_POLATTRIBUTES>, "Seg atts feed")                               \
  M(CATSCALAR, KZ_ARRAY_S<KZ_POLATTRIBUTES>, "Scalar atts feed")                               \
  M(CATSITE, KZ_ARRAY_IS<KZ_POLATTRIBUTES>, "Scalar atts feed")                                \
  M(RATE_POL, KZ_FLOW_MASS, "Polymer mass flow")                                               \
  M(RATE_CAT, KZ_FLOW_MASS, "Catalyst mass flow")                                              \
  M(ZMOM, KZ_FLOW_MOL, "Composite zeroth moment")                                              \
  M(FMOM, KZ_FLOW_MOL, "Composite first moment")                                               \
  M(SFLOW, KZ_ARRAY_S<KZ_FLOW_MOL>, "Composite segment flow")                                  \
  M(SMOM, KZ_FLOW_MOL, "Composite second moment")                                              \
  M(LSMOM, KZ_FLOW_MOL, "Composite live second moment")                                        \
  M(TMOM, KZ_FLOW_MOL, "Composite third moment")                                               \
  M(ZMOMC, KZ_ZMOM_MASS)                                                                       \
  M(SFLOWC, KZ_ARRAY_S<KZ_SEG_MASS>)                                                           \
  M(SMOMC, KZ_SMOM_MASS)                                                                       \
  M(TMOMC, KZ_TMOM_MASS)                                                                       \
  M(LCB, KZ_FLOW_MOL, "Composite long chain branching")                                        \
  M(SCB, KZ_FLOW_MOL, "Composite short chain branching")                                       \
  M(FRAGFLOW, KZ_FLOW_MOL, "Undecomposed initiator fragments")                                 \
  M(HTHFLOW, KZ_FLOW_MOL, "Head-to-head flow")                                                 \
  M(HTHFRAC, KZ_MOLEFRACTION, "Head-to-head fraction")                                         \
  M(LSFLOW, KZ_ARRAY_S<KZ_FLOW_MOL>, "Composite live segments")                                \
  M(LEFLOW, KZ_ARRAY_S<KZ_FLOW_MOL>, "Composite live end segments")                            \
  M(CIS_FLOW, KZ_ARRAY_S<KZ_FLOW_MOL>, "Cis isomer flow")                                      \
  M(CIS_FRAC, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Cis isomer fraction")                              \
  M(TRANSFLO, KZ_ARRAY_S<KZ_FLOW_MOL>, "Trans isomer")                                         \
  M(TRANSFRA, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Trans isomer fraction")                            \
  M(TDBFLOW, KZ_ARRAY_S<KZ_FLOW_MOL>, "Terminal double bonds")                                 \
  M(TDBFRAC, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Terminal double bonds fraction")                    \
  M(VINYLFLO, KZ_ARRAY_S<KZ_FLOW_MOL>, "Vinyl isomer")                                         \
  M(VINYLFRA, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Vinyl isomer fraction")                            \
  M(XFLOW, KZ_ARRAY_S<KZ_FLOW_MOL>, "Cross link flow")                                         \
  M(XDENSITY, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Cross link density")                               \
  M(MWSEG, KZ_MOLWEIGHT, "Average segment MW")                                                 \
  M(MWSEGS, KZ_ARRAY_S<KZ_MOLWEIGHT>, "Segment molweights")                                    \
  M(SFRAC, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Segment molefractions")                               \
  M(MWN, KZ_MOLWEIGHT, "Average distribution MW")                                              \
  M(MWW, KZ_MOLWEIGHT, "Average distribution MW")                                              \
  M(MWZ, KZ_MOLWEIGHT, "Average distribution MW")                                              \
  M(DPN, KZ_POSITIVE, "Av degree of polymerization")                                           \
  M(DPW, KZ_POSITIVE, "Av degree of polymerization")                                           \
  M(DPZ, KZ_POSITIVE, "Av degree of polymerization")                                           \
  M(PDI, KZ_POSITIVE, "Polydispersity Index")                                                  \
  M(LSFRAC, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Live Segment molefractions (1st)")                   \
  M(LEFRAC, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Live End Segment molefractions (0th)")               \
  M(LMWSEG, KZ_MOLWEIGHT, "Average live segment MW")                                           \
  M(FLCB, KZ_POSITIVE, "Long chain branching frequency")                                       \
  M(FSCB, KZ_POSITIVE, "Short chain branching frequency")                                      \
  M(LMWN, KZ_MOLWEIGHT, "Live average distribution MW")                                        \
  M(LMWW, KZ_MOLWEIGHT, "Live average distribution MW")                                        \
  M(LDPN, KZ_POSITIVE, "Live Av degree of polymerization")                                     \
  M(LDPW, KZ_POSITIVE, "Live Av degree of polymerization")                                     \
  M(LPDI, KZ_POSITIVE, "Live Polydispersity Index")                                            \
  M(LZMOM, KZ_FLOW_MOL, "Live zeroth moment")                                                  \
  M(LFMOM, KZ_FLOW_MOL, "Live first moment")                                                   \
  M(LPFRAC, KZ_MOLEFRACTION, "Fraction of live polymer")                                       \
  M(SZMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site zeroth moment")                                      \
  M(SFMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site first moment")                                       \
  M(SSFLOW, KZ_ARRAY_SI<KZ_FLOW_MOL>, "Site segment flow")                                     \
  M(SSMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site second moment")                                      \
  M(STMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site third moment")                                       \
  M(SLCB, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site long chain branching")                                \
  M(SSCB, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site short chain branching")                               \
  M(SATFLOW, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site atactic segment flow")                             \
  M(SATFRAC, KZ_ARRAY_I<KZ_MOLEFRACTION>, "Site atactic segment fraction")                     \
  M(ATFLOW, KZ_FLOW_MOL, "Composite atactic segment flow")                                     \
  M(ATFRAC, KZ_MOLEFRACTION, "Composite atactic segment fraction")                             \
  M(ASEFLOW, KZ_ARRAY_SI<KZ_FLOW_MOL>, "Site aggregate end segments")                          \
  M(ASSFLOW, KZ_ARRAY_SI<KZ_FLOW_MOL>, "Site aggregate segments")                              \
  M(ASSMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site second moment of aggregate polymer")                \
  M(ASTMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site third moment of aggregate polymer")                 \
  M(ASSFRAC, KZ_ARRAY_SI<KZ_MOLEFRACTION>, "Site aggregate Segment molefractions (1st)")       \
  M(ASEFRAC, KZ_ARRAY_SI<KZ_MOLEFRACTION>, "Site aggregate End Segment molefractions (0th)")   \
  M(ASMWSEG, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Site aggregate average  segment MW")                   \
  M(ASMWN, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Site aggregate average distribution MW")                 \
  M(ASMWW, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Site aggregate average distribution MW")                 \
  M(ASDPN, KZ_ARRAY_I<KZ_POSITIVE>, "Site aggregate Av degree of polymerization")              \
  M(ASDPW, KZ_ARRAY_I<KZ_POSITIVE>, "Site aggregate Av degree of polymerization")              \
  M(ASPDI, KZ_ARRAY_I<KZ_POSITIVE>, "Site aggregate Polydispersity Index")                     \
  M(ASZMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site aggregate zeroth moment")                           \
  M(ASFMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site aggregate first moment")                            \
  M(ASPFRAC, KZ_ARRAY_I<KZ_MOLEFRACTION>, "Site aggregate fraction of polymer")                \
  M(DSEFLOW, KZ_ARRAY_SI<KZ_FLOW_MOL>, "Site dissociated end segments")                        \
  M(DSSFLOW, KZ_ARRAY_SI<KZ_FLOW_MOL>, "Site dissociated segments")                            \
  M(DSSMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site second moment of dissociated polymer")              \
  M(DSTMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site third moment of dissociated polymer")               \
  M(DSSFRAC, KZ_ARRAY_SI<KZ_MOLEFRACTION>, "Site dissociated Segment molefractions (1st)")     \
  M(DSEFRAC, KZ_ARRAY_SI<KZ_MOLEFRACTION>, "Site dissociated end Segment molefractions (0th)") \
  M(DSMWSEG, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Site dissociated average segment MW")                  \
  M(DSMWN, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Site dissociated average distribution MW")               \
  M(DSMWW, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Site dissociated average distribution MW")               \
  M(DSDPN, KZ_ARRAY_I<KZ_POSITIVE>, "Site dissociated Av degree of polymerization")            \
  M(DSDPW, KZ_ARRAY_I<KZ_POSITIVE>, "Site dissociated Av degree of polymerization")            \
  M(DSPDI, KZ_ARRAY_I<KZ_POSITIVE>, "Site dissociated Polydispersity Index")                   \
  M(DSZMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site dissociated zeroth moment")                         \
  M(DSFMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site dissociated first moment")                          \
  M(DSPFRAC, KZ_ARRAY_I<KZ_MOLEFRACTION>, "Site dissociated fraction of polymer")              \
  M(LSEFLOW, KZ_ARRAY_SI<KZ_FLOW_MOL>, "Site live end segments")                               \
  M(LSSFLOW, KZ_ARRAY_SI<KZ_FLOW_MOL>, "Site live segments")                                   \
  M(LSSMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site live second moment")                                \
  M(LSTMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Site live third moment")                                 \
  M(LSSFRAC, KZ_ARRAY_SI<KZ_MOLEFRACTION>, "Live Segment molefractions (1st)")                 \
  M(LSEFRAC, KZ_ARRAY_SI<KZ_MOLEFRACTION>, "Live End Segment molefractions (0th)")             \
  M(LSMWSEG, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Average live segment MW")                              \
  M(LSMWN, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Live average distribution MW")                           \
  M(LSMWW, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Live average distribution MW")                           \
  M(LSDPN, KZ_ARRAY_I<KZ_POSITIVE>, "Live Av degree of polymerization")                        \
  M(LSDPW, KZ_ARRAY_I<KZ_POSITIVE>, "Live Av degree of polymerization")                        \
  M(LSPDI, KZ_ARRAY_I<KZ_POSITIVE>, "Live Polydispersity Index")                               \
  M(LSZMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Live zeroth moment")                                     \
  M(LSFMOM, KZ_ARRAY_I<KZ_FLOW_MOL>, "Live first moment")                                      \
  M(LSPFRAC, KZ_ARRAY_I<KZ_MOLEFRACTION>, "Fraction of live polymer")                          \
  M(SMWSEG, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Average segment MW")                                    \
  M(SSFRAC, KZ_ARRAY_SI<KZ_FRACTION>, "Segment molefractions")                                 \
  M(SMWN, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Average distribution MW")                                 \
  M(SMWW, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Average distribution MW")                                 \
  M(SMWZ, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Average distribution MW")                                 \
  M(SDPN, KZ_ARRAY_I<KZ_POSITIVE>, "Av degree of polymerization")                              \
  M(SDPW, KZ_ARRAY_I<KZ_POSITIVE>, "Av degree of polymerization")                              \
  M(SDPZ, KZ_ARRAY_I<KZ_POSITIVE>, "Av degree of polymerization")                              \
  M(SPDI, KZ_ARRAY_I<KZ_POSITIVE>, "Polydispersity Index")                                     \
  M(CPSFLOW, KZ_FLOW_MOL, "Catalyst potential sites")                                          \
  M(CPSFRAC, KZ_CAT_FRACTION, "Catalyst potential site fraction")                              \
  M(CDSFLOW, KZ_FLOW_MOL, "Catalyst dead sites")                                               \
  M(CDSFRAC, KZ_CAT_FRACTION, "Catalyst dead site fraction")                                   \
  M(CVSFLOW, KZ_ARRAY_I<KZ_FLOW_MOL>, "Catalyst vacant sites")                                 \
  M(CVSFRAC, KZ_ARRAY_I<KZ_CAT_FRACTION>, "Catalyst vacant site fraction")                     \
  M(CISFLOW, KZ_ARRAY_I<KZ_FLOW_MOL>, "Catalyst inhibited sites")                              \
  M(CISFRAC, KZ_ARRAY_I<KZ_CAT_FRACTION>, "Catalyst inhibited site fraction")                  \
  M(P0FLOW, KZ_ARRAY_I<KZ_FLOW_MOL>, "Initiator P0 flow")                                      \
  M(PT0FLOW, KZ_ARRAY_I<KZ_FLOW_MOL>, "Initiator PT0 flow")                                    \
  M(CIONFLOW, KZ_ARRAY_I<KZ_FLOW_MOL>, "Initiator counter-ion flow")                           \
  M(MAX_SITES, KZ_NOTYPE, "Moles of catalytic sites per unit mass of catalyst")                \
  M(SPFRAC, KZ_ARRAY_I<KZ_MOLEFRACTION>, "Fraction of polymer at this site")                   \
  M(SFLCB, KZ_ARRAY_I<KZ_POSITIVE>, "Long chain branching frequency")                          \
  M(SFSCB, KZ_ARRAY_I<KZ_POSITIVE>, "Short chain branching frequency")                         \
  M(RSET, KZ_INTEGERSET)                                                                       \
  M(RARRAY, KZ_ARRAY_I<KZ_INTEGERPARAMETER>)                                                   \
  M(KZ_RARRAY_SET1, KZ_INTEGERSET)                                                             \
  M(N, KZ_ARRAY_I<KZ_POS_LARGE>, "DPN or MWN")
