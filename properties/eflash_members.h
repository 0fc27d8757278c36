// The member list of the electrolyte flashes (types/README.md, Members):
// PROPS_EFLASH, and declared bound PROPS_EFLASH_EXT, which holds EFFTYPE,
// LSF, XS, HLS, VF, Y, HV, RHOV, MWV, GEN, T and P as references to its
// parent's and has rows of its own at two places:
//   KZ_EFLASH_MEMBERS(M, ACTIVITY, TERMS)  ACTIVITY(M) after the liquid
//                            phase, TERMS(M) before EXT; KZ_EFLASH_NO_ROWS
//                            for none
// and the runs it is made of.
#pragma once
#include "frame/global_structure.h"
#include "properties/chemistry.h"
#include "properties/property_members.h"

// The plain flash's fractions have no quantity; the bound form reaches the
// parent's liquid and vapour fractions.
using EflashLiquidSaltFraction = Bound<KZ_NOTYPE, KZ_LIQFRACTION>;
using EflashVapourFraction = Bound<KZ_NOTYPE, KZ_VAPFRACTION>;

// Stands in for ACTIVITY or TERMS when a form has no rows of its own there. The name is passed
// without parentheses; the list then writes ACTIVITY(M), which becomes KZ_EFLASH_NO_ROWS(M) and
// vanishes, so the VF row directly follows MWL, the last row of the liquid run. An empty argument
// would not do the same, as the list would be left with a stray (M) between two rows. It must stay
// a function-like macro taking one argument, to match the way the list applies KZ_EFLASH_ACTIVITY
// and KZ_EFLASH_TERMS.
#define KZ_EFLASH_NO_ROWS(M)

// Each run applies the caller's M to its rows with no separator between them, so M has to expand
// to text that can stand next to the previous row's. M must also take a varying number of
// arguments: T_25 passes two, a name and a type, while NRXN passes five, and XT gives its
// dimension third, where other rows have a description. The backslashes join a run into one line
// before comments are removed, so a double-slash comment inside a run would swallow the rows after
// it; notes on rows belong above the macro.
#define KZ_EFLASH_GLOBALS(M) \
  KZ_FLASH_BASIS_GLOBALS(M)  \
  KZ_LIMIT_GLOBALS(M)

// The chemistry, the local reaction sets and the first settings.
#define KZ_EFLASH_CHEMISTRY(M)                                                              \
  M(CHEMISTRYNAME, KZ_STRINGPARAMETER)                                                      \
  M(CHEM, KZ_GLOBALSTRUCTUREREFNAME<KZ_CHEMISTRY>)                                          \
  M(NRXN, KZ_INTEGERSET, "Set of all local reactions", kNumbersFromZero, kIndexesNoArray)   \
  M(NSRXN, KZ_INTEGERSET, "Set of local salt reactions", kNumbersFromZero, kIndexesNoArray) \
  M(VALIDPHASES, KZ_VALIDPHASETYPE)                                                         \
  M(FLASHSMOOTHTOL, KZ_FLASHSMOOTHTOL, "Tolerance for SmoothEquation Flash")

// The other settings and the apparent feed.
#define KZ_EFLASH_SETTINGS(M)                                                   \
  M(FLASHBASIS, KZ_FLASHMODE, "Basis for solving flash")                        \
  M(METHOD, KZ_COMPONENTS, "Log-transformed formulation option")                \
  M(T_25, KZ_REALPARAMETER)                                                     \
  M(P_1, KZ_REALPARAMETER)                                                      \
  M(APPROXSOLIDDEN, KZ_YESNO, "Yes to calculate solid density at std. T & P")   \
  M(ENTROPYCALCULATION, KZ_YESNO, "Flag for perform entropy calculation")       \
  M(MATERIALBALANCE, KZ_YESNO, "Flag for perform material balance")             \
  M(ENERGYBALANCE, KZ_YESNO, "Flag for perform energy balance")                 \
  M(TCRXNS, KZ_YESNO, "'NO' to disable electrolyte reactions")                  \
  M(FF, KZ_NOTYPE, "Feed fraction")                                             \
  M(ZF, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Feed mole fractions", KZ_DIM(Components)) \
  M(HF, KZ_ENTH_MOL, "Feed enthalpy")

// The liquid+salt phase's other properties and the liquid phase.
#define KZ_EFLASH_LIQUID(M)                                                          \
  M(SLS, KZ_ENTR_MOL, "Liquid+salt entropy")                                         \
  M(RHOLS, KZ_DENS_MOL, "Liquid+salt density")                                       \
  M(RHOMLS, KZ_DENS_MASS_LIQ, "Liquid+salt mass density")                            \
  M(MWLS, KZ_MOLWEIGHT, "Liquid+salt mole weight")                                   \
  M(LF, KZ_NOTYPE, "Liquid fraction")                                                \
  M(X, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Liquid mole fractions", KZ_DIM(Components))     \
  M(XT, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))                             \
  M(XLOG, KZ_ARRAY_S<KZ_NOTYPE>, "Log of liquid mole fractions", KZ_DIM(Components)) \
  M(HL, KZ_ENTH_MOL_LIQ, "Liquid enthalpy")                                          \
  M(SL, KZ_ENTR_MOL_LIQ, "Liquid entropy")                                           \
  M(RHOL, KZ_DENS_MOL_LIQ, "Liquid density")                                         \
  M(RHOML, KZ_DENS_MASS_LIQ, "Liquid mass density")                                  \
  M(MWL, KZ_MOLWEIGHT, "Liquid mole weight")

// The true mixture, the salt phases and the phase slacks.
#define KZ_EFLASH_PHASES(M)                                                     \
  M(TF, KZ_NOTYPE, "True fraction")                                             \
  M(ZT, KZ_ARRAY_S<KZ_MOLEFRACTION>, "True mole fractions", KZ_DIM(Components)) \
  M(HT, KZ_ENTH_MOL, "True enthalpy")                                           \
  M(ST, KZ_ENTR_MOL, "True entropy")                                            \
  M(W, KZ_ARRAY_IS<KZ_MOLEFRACTION>, "Salt phase compositions")                 \
  M(HS, KZ_ARRAY_I<KZ_ENTH_MOL_SOL>, "Salt phase enthalpies")                   \
  M(SS, KZ_ARRAY_I<KZ_ENTR_MOL_SOL>, "Salt phase entropies")                    \
  M(RHOS, KZ_ARRAY_I<KZ_DENS_MOL_SOL>, "Salt phase densities")                  \
  M(RHOMS, KZ_ARRAY_I<KZ_DENS_MASS_SOL>, "Salt phase mass densities")           \
  M(MWS, KZ_ARRAY_I<KZ_MOLWEIGHT>, "Salt phase mole weights")                   \
  M(SF, KZ_ARRAY_I<KZ_NOTYPE>, "Salt phase fractions")                          \
  M(SFACTOR, KZ_ARRAY_I<KZ_NOTYPE>, "Salt phase slack")                         \
  M(SFACTORLOG, KZ_ARRAY_I<KZ_NOTYPE>, "Log of salt phase slack")               \
  M(VF1, KZ_NOTYPE, "Vapor fraction (salt free)")                               \
  M(LF1, KZ_NOTYPE, "Liquid fraction (salt free)")                              \
  M(VFACTOR, KZ_NOTYPE, "Vapor phase slack")                                    \
  M(LFACTOR, KZ_NOTYPE, "Liquid phase slack")                                   \
  M(ZFACTOR, KZ_NOTYPE)

// The vapour-liquid equilibrium and the reaction residuals.
#define KZ_EFLASH_EQUILIBRIUM(M)                                                     \
  M(KVLE, KZ_ARRAY_S<KZ_NOTYPE>, "Phase equilibrium K-values", KZ_DIM(Components))   \
  M(EFF, KZ_ARRAY_S<KZ_POS_SMALL>, "Component VLE efficiency", KZ_DIM(Components))   \
  M(YIN, KZ_ARRAY_S<KZ_MOLEFRACTION>, KZ_DIM(Components))                            \
  M(RESID, KZ_ARRAY_S<KZ_NOTYPE>, "Phase equilibrium residuals", KZ_DIM(Components)) \
  M(KTOL, KZ_REALPARAMETER, "Minimum value for equilibrium K value")                 \
  M(EQRESID, KZ_ARRAY_I<KZ_NOTYPE>, "Phase equilibrium residuals")

// The last three.
#define KZ_EFLASH_SALT_START(M)          \
  M(PT, KZ_PRESSURE)                     \
  M(XSALT, KZ_ARRAY_I<KZ_REALPARAMETER>) \
  M(XIONPROD, KZ_ARRAY_I<KZ_REALPARAMETER>)

// Row order is the order in which M meets the members: with the bound form's arguments ACTC falls
// between MWL and VF, and TERMP, TERMR and KCHELOG between EQRESID and EXT. Templates shared by
// both forms may name such extra rows only under a test of kBound, as EflashSetDims does. LSF and
// VF use aliases because the comma in a two-argument Bound would split the macro argument.
// KZ_ARRAY_S rows carry KZ_DIM(Components); KZ_ARRAY_I and KZ_ARRAY_IS rows carry no dimension, so
// a new one also needs a Bind in EflashSetDims.
#define KZ_EFLASH_MEMBERS(M, ACTIVITY, TERMS)                                                 \
  KZ_EFLASH_GLOBALS(M)                                                                        \
  KZ_EFLASH_CHEMISTRY(M)                                                                      \
  M(EFFTYPE, Bound<KZ_EFFICTYPE>, "Efficiency type")                                          \
  KZ_EFLASH_SETTINGS(M)                                                                       \
  M(LSF, EflashLiquidSaltFraction, "Liquid+salt fraction")                                    \
  M(XS, Bound<KZ_ARRAY_S<KZ_MOLEFRACTION>>, "Liquid+salt mole fractions", KZ_DIM(Components)) \
  M(HLS, Bound<KZ_ENTH_MOL>, "Liquid+salt enthalpy")                                          \
  KZ_EFLASH_LIQUID(M)                                                                         \
  ACTIVITY(M)                                                                                 \
  M(VF, EflashVapourFraction, "Vapor fraction")                                               \
  M(VFR, KZ_VAPFRACTION_WIDE)                                                                 \
  M(Y, Bound<KZ_ARRAY_S<KZ_MOLEFRACTION>>, "Vapor mole fractions", KZ_DIM(Components))        \
  M(HV, Bound<KZ_ENTH_MOL_VAP>, "Vapor enthalpy")                                             \
  M(SV, KZ_ENTR_MOL_VAP, "Vapor entropy")                                                     \
  M(RHOV, Bound<KZ_DENS_MOL_VAP>, "Vapor density")                                            \
  M(MWV, Bound<KZ_MOLWEIGHT>, "Vapor mole weight")                                            \
  KZ_EFLASH_PHASES(M)                                                                         \
  M(GEN, Bound<KZ_ARRAY_S<KZ_NOTYPE>>, "Component generation", KZ_DIM(Components))            \
  KZ_EFLASH_EQUILIBRIUM(M)                                                                    \
  TERMS(M)                                                                                    \
  M(EXT, KZ_ARRAY_I<KZ_NOTYPE>, "Extent of reaction")                                         \
  M(T, Bound<KZ_TEMPERATURE>, "Temperature")                                                  \
  M(P, Bound<KZ_PRESSURE>, "Pressure")                                                        \
  KZ_EFLASH_SALT_START(M)
