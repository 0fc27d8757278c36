// Member rows shared by the material and polymer streams: their sets, their
// state and the inlet-to-outlet differences; the stream sensor that reports
// on a stream shares the phase fractions and the phase properties.
#pragma once
#include "frame/arrays.h"
#include "types/variable_types.h"

// The feed's components, the sets its given flows and fractions are bound
// over, the components each phase may hold (SOLID(M): the rows of a stream
// with solids after the liquid's, KZ_STREAM_NO_ROWS for none) and the names
// of the assays and blends the stream holds.
#define KZ_STREAM_SETS(M, SOLID)                     \
  M(FEEDCOMPS, KZ_STRINGSET, kDerived)               \
  M(FEEDINDEX, KZ_STRINGSET, kDerived)               \
  M(FEEDINDEX1, KZ_STRINGSET, OfComponents())        \
  M(VCOMPS, KZ_STRINGSET, OfComponents(), kDerived)  \
  M(LCOMPS, KZ_STRINGSET, OfComponents(), kDerived)  \
  SOLID(M)                                           \
  M(L1COMPS, KZ_STRINGSET, OfComponents(), kDerived) \
  M(L2COMPS, KZ_STRINGSET, OfComponents(), kDerived) \
  M(ASSAYNAMES, KZ_STRINGSET, kAnyNames)             \
  M(BLENDNAMES, KZ_STRINGSET, kAnyNames)
#define KZ_STREAM_NO_ROWS(M)

// The molar vapor and liquid fractions.
#define KZ_STREAM_PHASE_FRACTIONS(M)             \
  M(VF, KZ_FRACTION, "Molar vapor fraction")     \
  M(LF, KZ_FRACTION, "Molar liquid fraction")    \
  M(LF1, KZ_FRACTION, "Molar liquid 1 fraction") \
  M(LF2, KZ_FRACTION, "Molar liquid 2 fraction")

// Each phase's molar enthalpy, molar density and molar weight.
#define KZ_STREAM_PHASE_PROPERTIES(M)                 \
  M(HV, KZ_ENTH_MOL_VAP, "Vapor molar enthalpy")      \
  M(HL, KZ_ENTH_MOL_LIQ, "Liquid molar enthalpy")     \
  M(HL1, KZ_ENTH_MOL_LIQ, "Liquid 1 molar enthalpy")  \
  M(HL2, KZ_ENTH_MOL_LIQ, "Liquid 2 molar enthalpy")  \
  M(RHOV, KZ_DENS_MOL_VAP, "Vapor molar density")     \
  M(RHOL, KZ_DENS_MOL_LIQ, "Liquid molar density")    \
  M(RHOL1, KZ_DENS_MOL_LIQ, "Liquid 1 molar density") \
  M(RHOL2, KZ_DENS_MOL_LIQ, "Liquid 2 molar density") \
  M(MWV, KZ_MOLWEIGHT, "Vapor molar weight ")         \
  M(MWL, KZ_MOLWEIGHT, "Liquid molar weight")         \
  M(MWL1, KZ_MOLWEIGHT, "Liquid 1 molar weight")      \
  M(MWL2, KZ_MOLWEIGHT, "Liquid 2 molar weight")

// Temperature, pressure, the specified vapor fractions and the mixture's
// properties; each phase's composition over the components it may hold; the
// phase fractions and properties; the components' molar weights and standard
// liquid volumes.
#define KZ_STREAM_STATE(M)                                                                  \
  M(T, KZ_TEMPERATURE, "Temperature")                                                       \
  M(P, KZ_PRESSURE, "Pressure")                                                             \
  M(VFR, KZ_NOTYPE, "Specified molar vapor fraction")                                       \
  M(VFMR, KZ_NOTYPE, "Specified mass vapor fraction")                                       \
  M(H, KZ_ENTH_MOL, "Molar enthalpy")                                                       \
  M(MW, KZ_MOLWEIGHT, "Molar weight")                                                       \
  M(RHO, KZ_DENS_MOL, "Molar density")                                                      \
  M(RHOM, KZ_DENS_MASS, "Mass density")                                                     \
  M(Y, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Vapor mole fraction", KZ_DIM(VCOMPS))                  \
  M(X, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Liquid mole fraction", KZ_DIM(LCOMPS))                 \
  M(X1, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Liquid 1 mole fraction", KZ_DIM(L1COMPS))             \
  M(X2, KZ_ARRAY_S<KZ_MOLEFRACTION>, "Liquid 2 mole fraction", KZ_DIM(L2COMPS))             \
  KZ_STREAM_PHASE_FRACTIONS(M)                                                              \
  M(BETA, KZ_FRACTION, "Molar ratio of the first liquid phase to the total liquid mixture") \
  KZ_STREAM_PHASE_PROPERTIES(M)                                                             \
  M(MWC, KZ_ARRAY_S<KZ_MOLWEIGHT>, "Component molar weight", KZ_DIM(Components))            \
  M(VLSTDC, KZ_ARRAY_S<KZ_VOL_MOL_LIQ>, "Component std. liq. volume", KZ_DIM(Components))

// Inlet minus outlet of a cut stream.
#define KZ_STREAM_DIFFERENCES(M)                                      \
  M(AV_DIFF, KZ_NOTYPE, "In/Out diff")                                \
  M(F_DIFF, KZ_NOTYPE, "In/Out diff")                                 \
  M(T_DIFF, KZ_NOTYPE, "In/Out diff")                                 \
  M(P_DIFF, KZ_NOTYPE, "In/Out diff")                                 \
  M(Z_DIFF, KZ_ARRAY_S<KZ_NOTYPE>, "In/Out diff", KZ_DIM(Components)) \
  M(H_DIFF, KZ_NOTYPE, "In/Out diff")                                 \
  M(V_DIFF, KZ_NOTYPE, "In/Out diff")                                 \
  M(SLIP_DIFF, KZ_NOTYPE, "In/Out diff")
