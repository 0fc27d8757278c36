// Every variable type answers the defaults of its catalogue row: value,
// bounds, scale, quantity, base unit and units-table position, each either
// from a static of its own, from the very object its base answers with, or
// from the host. The rows are the catalogue as published, typed in here, not
// read from the library's own tables.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <type_traits>

#include "types/variable_types.h"

namespace {

enum Source {
  kOwn,   // a static of the type's own
  kBase,  // the base type's object, followed up the chain to a library type
  kHost,  // the host's answer: no library type of the chain replaces it
};

struct Expected {
  Source source;
  double real = 0;
  const char* text = nullptr;
};
constexpr Expected Own(double real) { return {kOwn, real}; }
constexpr Expected Own(const char* text) { return {kOwn, 0, text}; }
constexpr Expected Base(double real) { return {kBase, real}; }
constexpr Expected Base(const char* text) { return {kBase, 0, text}; }
constexpr Expected Host() { return {kHost}; }

struct Position {
  bool host;
  int row, column;
};
constexpr Position At(int row, int column) { return {false, row, column}; }
constexpr Position HostPosition() { return {true, 0, 0}; }

using Maker = std::unique_ptr<KZ_REALVARIABLE> (*)(bool);
template <class T>
std::unique_ptr<KZ_REALVARIABLE> Make(bool complete) {
  return std::make_unique<T>(complete);
}

struct Row {
  const char* type;
  Maker make, makeBase;
  bool onItsBase;
  Expected value, lower, upper, scale, quantity, unit;
  Position position;
};

// clang-format off
#define ROW(NAME, BASE, ...) \
  {#NAME, Make<KZ_##NAME>, Make<KZ_##BASE>, std::is_base_of_v<KZ_##BASE, KZ_##NAME>, __VA_ARGS__}
// clang-format on

const Row kCatalogue[] = {
    ROW(ACT_COEFF, REALVARIABLE, Own(1.0), Own(0.0), Own(30.0), Host(), Host(), Host(), HostPosition()),
    ROW(ACT_COEFF_LIQ, ACT_COEFF, Own(1.0), Own(0.0), Own(30.0), Host(), Host(), Host(), HostPosition()),
    ROW(ANGLE, REALVARIABLE, Own(0.0), Own(-7.0), Own(7.0), Host(), Own("Angle"), Own("rad"), At(32, 1)),
    ROW(ANGLE_RAD, ANGLE, Base(0.0), Base(-7.0), Base(7.0), Host(), Base("Angle"), Base("rad"), At(32, 1)),
    ROW(AREA, REALVARIABLE, Own(1.0), Own(0.0), Own(1e6), Host(), Own("Area"), Own("m2"), At(1, 1)),
    ROW(CAPACITYFACTORTPSR, REALVARIABLE, Own(1e35), Own(0.0), Own(2e35), Host(), Own("Velocity"), Own("m/s"),
        At(25, 1)),
    ROW(CAT_FRACTION, REALVARIABLE, Own(0.0), Own(0.0), Own(1.0), Host(), Host(), Host(), HostPosition()),
    ROW(COEFFICIENT, REALVARIABLE, Own(1.0), Own(-50.0), Own(50.0), Host(), Host(), Host(), HostPosition()),
    ROW(COMPONENTATTRIBUTE, REALVARIABLE, Own(1e35), Host(), Host(), Host(), Host(), Host(), HostPosition()),
    ROW(CONC_MASS, REALVARIABLE, Own(10.0), Own(0.0), Own(5e5), Host(), Own("MassDensity"), Own("kg/m3"), At(3, 1)),
    ROW(CONC_MOLE, REALVARIABLE, Own(0.5), Own(0.0), Own(5000.0), Host(), Own("MolarDensity"), Own("kmol/m3"),
        At(37, 1)),
    ROW(CONDUCTIVITY, REALVARIABLE, Own(1.0), Own(0.001), Own(500.0), Host(), Own("ThermalConductivity"), Own("W/m/K"),
        At(23, 1)),
    ROW(COND_LIQ, CONDUCTIVITY, Own(0.2), Own(0.01), Own(10.0), Host(), Base("ThermalConductivity"), Base("W/m/K"),
        At(23, 1)),
    ROW(COND_VAP, CONDUCTIVITY, Own(0.1), Base(0.001), Own(1.0), Host(), Base("ThermalConductivity"), Base("W/m/K"),
        At(23, 1)),
    ROW(CONSTANT, REALVARIABLE, Own(1.0), Own(0.0), Own(1e12), Host(), Host(), Host(), HostPosition()),
    ROW(CONTROL_SIGNAL, REALVARIABLE, Own(1.0), Own(-1e9), Own(1e9), Host(), Host(), Host(), HostPosition()),
    ROW(CP_MASS, REALVARIABLE, Own(1.0), Own(0.1), Own(10.0), Host(), Own("MassHeatCapacity"), Own("kJ/kg/K"),
        At(49, 6)),
    ROW(CP_MASS_LIQ, CP_MASS, Own(1.0), Own(0.1), Own(10.0), Host(), Base("MassHeatCapacity"), Base("kJ/kg/K"),
        At(49, 6)),
    ROW(CP_MASS_VAP, CP_MASS, Own(1.0), Own(0.1), Own(10.0), Host(), Base("MassHeatCapacity"), Base("kJ/kg/K"),
        At(49, 6)),
    ROW(CP_MOL, REALVARIABLE, Own(100.0), Own(1.0), Own(10000.0), Host(), Own("MolarHeatCapacity"), Own("kJ/kmol/K"),
        At(15, 7)),
    ROW(CP_MOL_LIQ, CP_MOL, Own(100.0), Own(1.0), Own(10000.0), Host(), Base("MolarHeatCapacity"), Base("kJ/kmol/K"),
        At(15, 7)),
    ROW(CP_MOL_VAP, CP_MOL, Own(100.0), Own(1.0), Own(10000.0), Host(), Base("MolarHeatCapacity"), Base("kJ/kmol/K"),
        At(15, 7)),
    ROW(CURRENT, REALVARIABLE, Own(10.0), Own(0.0), Own(1e12), Host(), Own("ElectricalCurrent"), Own("A"), At(114, 1)),
    ROW(CV_MOL, REALVARIABLE, Own(100.0), Own(1.0), Own(10000.0), Host(), Own("MolarHeatCapacity"), Own("kJ/kmol/K"),
        At(15, 7)),
    ROW(CV_MOL_LIQ, CV_MOL, Own(100.0), Own(1.0), Own(10000.0), Host(), Base("MolarHeatCapacity"), Base("kJ/kmol/K"),
        At(15, 7)),
    ROW(CV_MOL_VAP, CV_MOL, Own(100.0), Own(1.0), Own(10000.0), Host(), Base("MolarHeatCapacity"), Base("kJ/kmol/K"),
        At(15, 7)),
    ROW(DELTA_P, REALVARIABLE, Own(100.0), Own(1.0), Own(1e5), Host(), Own("PressureDiffSmall"), Own("N/m2"),
        At(75, 1)),
    ROW(DENS_MASS, REALVARIABLE, Own(1000.0), Own(1e-30), Own(5e5), Host(), Own("MassDensity"), Own("kg/m3"), At(3, 1)),
    ROW(DENS_MASS_LIQ, DENS_MASS, Base(1000.0), Base(1e-30), Base(5e5), Host(), Base("MassDensity"), Base("kg/m3"),
        At(3, 1)),
    ROW(DENS_MASS_SOL, DENS_MASS, Own(2000.0), Own(250.0), Base(5e5), Host(), Base("MassDensity"), Base("kg/m3"),
        At(3, 1)),
    ROW(DENS_MASS_VAP, DENS_MASS, Own(1.0), Base(1e-30), Own(1000.0), Host(), Base("MassDensity"), Base("kg/m3"),
        At(3, 1)),
    ROW(DENS_MOL, REALVARIABLE, Own(20.0), Own(1e-30), Own(5000.0), Host(), Own("MolarDensity"), Own("kmol/m3"),
        At(37, 1)),
    ROW(DENS_MOL_LIQ, DENS_MOL, Base(20.0), Own(0.001), Base(5000.0), Host(), Base("MolarDensity"), Base("kmol/m3"),
        At(37, 1)),
    ROW(DENS_MOL_SOL, DENS_MOL, Base(20.0), Own(0.1), Base(5000.0), Host(), Base("MolarDensity"), Base("kmol/m3"),
        At(37, 1)),
    ROW(DENS_MOL_VAP, DENS_MOL, Own(0.01), Base(1e-30), Own(250.0), Host(), Base("MolarDensity"), Base("kmol/m3"),
        At(37, 1)),
    ROW(DIFFUSIVITY, REALVARIABLE, Own(0.001), Own(0.0), Own(1.0), Host(), Own("Diffusivity"), Own("cm2/s"), At(4, 3)),
    ROW(DIFFUS_LIQ, DIFFUSIVITY, Own(1.5e-5), Base(0.0), Own(0.01), Host(), Base("Diffusivity"), Base("cm2/s"),
        At(4, 3)),
    ROW(DIFFUS_VAP, DIFFUSIVITY, Own(0.1), Base(0.0), Base(1.0), Host(), Base("Diffusivity"), Base("cm2/s"), At(4, 3)),
    ROW(ENERGY_ACT, REALVARIABLE, Own(1.0), Own(-1e9), Own(1e9), Host(), Own("MolarEnthalpy"), Own("GJ/kmol"),
        At(39, 11)),
    ROW(ENTHFLOW, REALVARIABLE, Own(1.0), Own(-1e5), Own(1e5), Host(), Own("HeatFlow"), Own("GJ/hr"), At(13, 5)),
    ROW(ENTHFLOW_SMALL, REALVARIABLE, Own(1.0), Own(-1e10), Own(1e10), Host(), Own("HeatFlowSmall"), Own("W"),
        At(13, 1)),
    ROW(ENTH_MASS, REALVARIABLE, Own(0.5), Own(-1000.0), Own(1000.0), Host(), Own("MassEnthalpy"), Own("MJ/kg"),
        At(40, 10)),
    ROW(ENTH_MASS_LIQ, ENTH_MASS, Own(0.5), Own(-1000.0), Own(1000.0), Host(), Base("MassEnthalpy"), Base("MJ/kg"),
        At(40, 10)),
    ROW(ENTH_MASS_VAP, ENTH_MASS, Own(0.5), Own(-1000.0), Own(1000.0), Host(), Base("MassEnthalpy"), Base("MJ/kg"),
        At(40, 10)),
    ROW(ENTH_MOL, REALVARIABLE, Own(0.05), Own(-1000.0), Own(1000.0), Host(), Own("MolarEnthalpy"), Own("GJ/kmol"),
        At(39, 11)),
    ROW(ENTH_MOL_LIQ, ENTH_MOL, Own(0.025), Own(-1000.0), Own(1000.0), Host(), Base("MolarEnthalpy"), Base("GJ/kmol"),
        At(39, 11)),
    ROW(ENTH_MOL_SOL, ENTH_MOL, Own(0.025), Own(-10.0), Own(10.0), Host(), Base("MolarEnthalpy"), Base("GJ/kmol"),
        At(39, 11)),
    ROW(ENTH_MOL_VAP, ENTH_MOL, Own(0.06), Own(-1000.0), Own(1000.0), Host(), Base("MolarEnthalpy"), Base("GJ/kmol"),
        At(39, 11)),
    ROW(ENTR_MOL, REALVARIABLE, Own(0.0), Own(-10000.0), Own(10000.0), Host(), Own("MolarEntropy"), Own("kJ/kmol/K"),
        At(15, 7)),
    ROW(ENTR_MOL_LIQ, ENTR_MOL, Base(0.0), Base(-10000.0), Base(10000.0), Host(), Base("MolarEntropy"),
        Base("kJ/kmol/K"), At(15, 7)),
    ROW(ENTR_MOL_SOL, ENTR_MOL, Base(0.0), Base(-10000.0), Base(10000.0), Host(), Base("MolarEntropy"),
        Base("kJ/kmol/K"), At(15, 7)),
    ROW(ENTR_MOL_VAP, ENTR_MOL, Base(0.0), Base(-10000.0), Base(10000.0), Host(), Base("MolarEntropy"),
        Base("kJ/kmol/K"), At(15, 7)),
    ROW(FLOW_MASS, REALVARIABLE, Own(1000.0), Own(0.0), Own(1e10), Host(), Own("MassFlow"), Own("kg/hr"), At(10, 3)),
    ROW(FLOW_MASS_, FLOW_MASS, Base(1000.0), Own(-1e10), Base(1e10), Host(), Base("MassFlow"), Base("kg/hr"),
        At(10, 3)),
    ROW(FLOW_MASS_LIQ, FLOW_MASS, Own(1000.0), Own(0.0), Own(1e10), Host(), Base("MassFlow"), Base("kg/hr"), At(10, 3)),
    ROW(FLOW_MASS_LIQ_REV, FLOW_MASS_REV, Own(1000.0), Own(-1e10), Own(1e10), Host(), Base("MassFlow"), Base("kg/hr"),
        At(10, 3)),
    ROW(FLOW_MASS_REV, FLOW_MASS, Own(1000.0), Own(-1e10), Own(1e10), Host(), Base("MassFlow"), Base("kg/hr"),
        At(10, 3)),
    ROW(FLOW_MASS_SPECIFIC, REALVARIABLE, Own(1.0), Own(-10000.0), Own(10000.0), Host(), Own("MassSpecificFlow"),
        Own("kg/hr/m2"), At(0, 0)),
    ROW(FLOW_MASS_VAP, FLOW_MASS, Own(1000.0), Own(0.0), Own(1e10), Host(), Base("MassFlow"), Base("kg/hr"), At(10, 3)),
    ROW(FLOW_MASS_VAP_REV, FLOW_MASS_REV, Own(1000.0), Own(-1e10), Own(1e10), Host(), Base("MassFlow"), Base("kg/hr"),
        At(10, 3)),
    ROW(FLOW_MOL, REALVARIABLE, Own(10.0), Own(0.0), Own(1e10), Host(), Own("MoleFlow"), Own("kmol/hr"), At(11, 3)),
    ROW(FLOW_MOL_, FLOW_MOL, Base(10.0), Own(-1e30), Own(1e30), Host(), Base("MoleFlow"), Base("kmol/hr"), At(11, 3)),
    ROW(FLOW_MOL_LIQ, FLOW_MOL, Own(10.0), Own(0.0), Own(1e10), Host(), Base("MoleFlow"), Base("kmol/hr"), At(11, 3)),
    ROW(FLOW_MOL_LIQ_REV, FLOW_MOL_REV, Own(10.0), Own(-1e10), Own(1e10), Host(), Base("MoleFlow"), Base("kmol/hr"),
        At(11, 3)),
    ROW(FLOW_MOL_REV, FLOW_MOL, Own(10.0), Own(-1e10), Own(1e10), Host(), Base("MoleFlow"), Base("kmol/hr"), At(11, 3)),
    ROW(FLOW_MOL_VAP, FLOW_MOL, Own(10.0), Own(0.0), Own(1e10), Host(), Base("MoleFlow"), Base("kmol/hr"), At(11, 3)),
    ROW(FLOW_MOL_VAP_REV, FLOW_MOL_REV, Own(10.0), Own(-1e10), Own(1e10), Host(), Base("MoleFlow"), Base("kmol/hr"),
        At(11, 3)),
    ROW(FLOW_VOL, REALVARIABLE, Own(1.0), Own(0.0), Own(1e12), Host(), Own("VolumetricFlow"), Own("m3/hr"), At(12, 7)),
    ROW(FLOW_VOL_LIQ, FLOW_VOL, Own(1.0), Own(0.0), Own(1e12), Host(), Base("VolumetricFlow"), Base("m3/hr"),
        At(12, 7)),
    ROW(FLOW_VOL_REV, FLOW_VOL, Own(1.0), Own(-1e12), Own(1e12), Host(), Base("VolumetricFlow"), Base("m3/hr"),
        At(12, 7)),
    ROW(FLOW_VOL_RPM, REALVARIABLE, Own(1.0), Own(0.0), Own(1e12), Host(), Own("VolFlowPerRPM"), Own("m3/hr/rpm"),
        At(100, 7)),
    ROW(FLOW_VOL_VAP, FLOW_VOL, Own(1.0), Own(0.0), Own(1e12), Host(), Base("VolumetricFlow"), Base("m3/hr"),
        At(12, 7)),
    ROW(FLUX_MASS, REALVARIABLE, Own(1.0), Own(-1e6), Own(1e6), Host(), Own("MassFlux"), Own("kg/s/m2"), At(70, 1)),
    ROW(FLUX_MOL, REALVARIABLE, Own(1.0), Own(-10000.0), Own(10000.0), Host(), Own("MolarFlux"), Own("kmol/s/m2"),
        At(121, 1)),
    ROW(FLUX_VOL, REALVARIABLE, Own(1.0), Own(-10000.0), Own(10000.0), Host(), Own("VolumetricFlux"), Own("m3/s/m2"),
        At(61, 1)),
    ROW(FRACTION, REALVARIABLE, Own(0.5), Own(0.0), Own(1.0), Host(), Host(), Host(), HostPosition()),
    ROW(FRACTIONPOSNEG, FRACTION, Base(0.5), Own(-1.0), Base(1.0), Host(), Host(), Host(), HostPosition()),
    ROW(FRICFACTOR, REALVARIABLE, Own(0.05), Own(1e-5), Own(2000.0), Host(), Host(), Host(), HostPosition()),
    ROW(FUGACITY, REALVARIABLE, Own(0.1), Own(0.0), Own(10.0), Host(), Host(), Host(), HostPosition()),
    ROW(FUGA_LIQ, FUGACITY, Own(0.5), Own(0.0), Own(100.0), Host(), Host(), Host(), HostPosition()),
    ROW(FUGA_SOL, FUGACITY, Own(0.1), Own(0.0), Own(2.0), Host(), Host(), Host(), HostPosition()),
    ROW(FUGA_VAP, FUGACITY, Own(0.5), Own(0.0), Own(10.0), Host(), Host(), Host(), HostPosition()),
    ROW(GIBBS_MOL, REALVARIABLE, Own(0.05), Own(-1000.0), Own(1000.0), Host(), Own("MolarEnthalpy"), Own("GJ/kmol"),
        At(39, 11)),
    ROW(GIBBS_MOL_LIQ, GIBBS_MOL, Own(0.05), Own(-1000.0), Own(1000.0), Host(), Own("MolarEnthalpy"), Own("GJ/kmol"),
        At(39, 11)),
    ROW(GIBBS_MOL_SOL, GIBBS_MOL, Own(0.05), Own(-1000.0), Own(1000.0), Host(), Own("MolarEnthalpy"), Own("GJ/kmol"),
        At(39, 11)),
    ROW(GIBBS_MOL_VAP, GIBBS_MOL, Own(0.05), Own(-1000.0), Own(1000.0), Host(), Own("MolarEnthalpy"), Own("GJ/kmol"),
        At(39, 11)),
    ROW(GIBB_MOL_SOL, REALVARIABLE, Own(0.0), Own(-1000.0), Own(1000.0), Host(), Own("MolarGibbs"), Own("kJ/kmol"),
        At(39, 10)),
    ROW(GTE_ONE, REALVARIABLE, Own(1.0), Own(1.0), Own(1e30), Host(), Host(), Host(), HostPosition()),
    ROW(HEAD, REALVARIABLE, Own(50.0), Own(-1e6), Own(1e6), Host(), Own("Head"), Own("kJ/kg"), At(33, 8)),
    ROW(HEAT_FLUX, REALVARIABLE, Own(1.0), Own(-1e8), Own(1e8), Host(), Own("HeatFlux"), Own("kW/m2"), At(120, 6)),
    ROW(HEAT_FLUX_LIN, REALVARIABLE, Own(1.0), Own(-1e8), Own(1e8), Host(), Own("HeatFluxLinear"), Own("W/m"),
        At(80, 1)),
    ROW(HEAT_REACT, REALVARIABLE, Own(1.0), Own(-100.0), Own(100.0), Host(), Own("HeatOfReaction"), Own("GJ/m3/hr"),
        At(122, 6)),
    ROW(HEAT_TRANS_COEFF, REALVARIABLE, Own(1.0), Own(0.0), Own(1000.0), Host(), Own("HeatTransferCoeff"),
        Own("kW/m2/K"), At(16, 7)),
    ROW(HOLDUP_HEAT, REALVARIABLE, Own(1.0), Own(-1e10), Own(1e10), Host(), Own("Energy"), Own("GJ"), At(5, 7)),
    ROW(HOLDUP_HEAT_LIQ, HOLDUP_HEAT, Own(-1.0), Own(-1e10), Own(1e10), Host(), Base("Energy"), Base("GJ"), At(5, 7)),
    ROW(HOLDUP_HEAT_VAP, HOLDUP_HEAT, Own(1.0), Own(-1e10), Own(1e10), Host(), Base("Energy"), Base("GJ"), At(5, 7)),
    ROW(HOLDUP_MASS, REALVARIABLE, Own(2.5), Own(0.0), Own(1e10), Host(), Own("Mass"), Own("kg"), At(18, 1)),
    ROW(HOLDUP_MASS_LIQ, HOLDUP_MASS, Own(2.5), Own(0.0), Own(1e10), Host(), Base("Mass"), Base("kg"), At(18, 1)),
    ROW(HOLDUP_MASS_VAP, HOLDUP_MASS, Own(2.5), Own(0.0), Own(1e10), Host(), Base("Mass"), Base("kg"), At(18, 1)),
    ROW(HOLDUP_MOL, REALVARIABLE, Own(2.5), Own(0.0), Own(1e10), Host(), Own("Moles"), Own("kmol"), At(51, 1)),
    ROW(HOLDUP_MOL_LIQ, HOLDUP_MOL, Own(2.5), Own(0.0), Own(1e10), Host(), Base("Moles"), Base("kmol"), At(51, 1)),
    ROW(HOLDUP_MOL_VAP, HOLDUP_MOL, Own(2.5), Own(0.0), Own(1e10), Host(), Base("Moles"), Base("kmol"), At(51, 1)),
    ROW(HOOKES_CONST, REALVARIABLE, Own(1e5), Own(1.0), Own(1e10), Host(), Own("HookesConstant"), Own("N/m"),
        At(21, 1)),
    ROW(HT_COEF_AREA, REALVARIABLE, Own(10.0), Own(1e-20), Own(1e6), Host(), Own("HTCoeffArea"), Own("kW/K"), At(0, 0)),
    ROW(K_VALUE, REALVARIABLE, Own(1.0), Own(1e-14), Own(1e30), Host(), Host(), Host(), HostPosition()),
    ROW(LENGTH, REALVARIABLE, Own(1.0), Own(0.0), Own(5e6), Host(), Own("Length"), Own("m"), At(17, 1)),
    ROW(LENGTHTPSR, REALVARIABLE, Own(1.0), Own(0.0), Own(2e35), Host(), Own("Length"), Own("m"), At(17, 1)),
    ROW(LENGTH_DELTA, REALVARIABLE, Own(10.0), Own(-1000.0), Own(1000.0), Host(), Own("LengthShort"), Own("mm"),
        At(17, 7)),
    ROW(LENGTH_SHORT, REALVARIABLE, Own(10.0), Own(0.0), Own(1000.0), Host(), Own("LengthShort"), Own("mm"), At(17, 7)),
    ROW(LIQFRACTION, FRACTION, Base(0.5), Base(0.0), Base(1.0), Host(), Own("MoleFraction"), Own("kmol/kmol"),
        At(85, 1)),
    ROW(LIQMASSFRACTION, FRACTION, Base(0.5), Base(0.0), Base(1.0), Host(), Own("MassFraction"), Own("kg/kg"),
        At(85, 1)),
    ROW(MASS, REALVARIABLE, Own(10.0), Own(0.0), Own(1e10), Host(), Own("Mass"), Own("kg"), At(18, 1)),
    ROW(MASSFRACTION, FRACTION, Base(0.5), Base(0.0), Base(1.0), Host(), Own("MassFraction"), Own("kg/kg"), At(85, 1)),
    ROW(MASSFRACTION_WIDE, MASSFRACTION, Base(0.5), Base(0.0), Own(1e30), Host(), Base("MassFraction"), Base("kg/kg"),
        At(85, 1)),
    ROW(MOLALITY, REALVARIABLE, Own(1.0), Own(0.0), Own(1e30), Host(), Own("MolesPerMass"), Own("mol/kg"), At(0, 0)),
    ROW(MOLEFRACTION, FRACTION, Base(0.5), Base(0.0), Base(1.0), Host(), Own("MoleFraction"), Own("kmol/kmol"),
        At(85, 1)),
    ROW(MOLEFRACTION_WIDE, MOLEFRACTION, Base(0.5), Base(0.0), Own(1e30), Host(), Base("MoleFraction"),
        Base("kmol/kmol"), At(85, 1)),
    ROW(MOLE_MASS, REALVARIABLE, Own(1e-4), Own(0.0), Own(10000.0), Host(), Own("MolesPerMass"), Own("mol/kg"),
        At(0, 0)),
    ROW(MOLE_PERCENT, PERCENT, Base(50.0), Base(0.0), Base(100.0), Host(), Own("MolePercent"), Base("%"), At(0, 0)),
    ROW(MOLWEIGHT, REALVARIABLE, Own(75.0), Own(1e-5), Own(1e10), Host(), Own("MolarWeight"), Own("kg/kmol"), At(0, 0)),
    ROW(MOMENTUM, REALVARIABLE, Own(1.0), Own(-1e6), Own(1e6), Host(), Own("Momentum"), Own("tonne m/s"), At(0, 0)),
    ROW(MOMENT_INERTIA, REALVARIABLE, Own(100.0), Own(0.001), Own(10000.0), Host(), Own("MomentOfInertia"),
        Own("kg m2"), At(112, 1)),
    ROW(NEGATIVE, REALVARIABLE, Own(-1.0), Own(-1e9), Own(-1e-9), Host(), Host(), Host(), HostPosition()),
    ROW(NEG_LARGE, NEGATIVE, Base(-1.0), Own(-1e30), Own(0.0), Host(), Host(), Host(), HostPosition()),
    ROW(NEG_SMALL, NEGATIVE, Base(-1.0), Own(-500.0), Own(0.0), Host(), Host(), Host(), HostPosition()),
    ROW(NOTYPE, REALVARIABLE, Own(1.0), Own(-1e30), Own(1e30), Host(), Host(), Host(), HostPosition()),
    ROW(NOTYPE_SMALL, NOTYPE, Base(1.0), Own(-500.0), Own(500.0), Host(), Host(), Host(), HostPosition()),
    ROW(PACKINGFACTOR, REALVARIABLE, Own(25.0), Own(0.0), Own(1000.0), Host(), Own("PackingFactor"), Own("1/m"),
        At(76, 1)),
    ROW(PACKINGFACTORTPSR, REALVARIABLE, Own(1e35), Own(0.0), Own(2e35), Host(), Own("PackingFactor"), Own("1/m"),
        At(76, 1)),
    ROW(PERCENT, REALVARIABLE, Own(50.0), Own(0.0), Own(100.0), Host(), Own("Percent"), Own("%"), At(85, 2)),
    ROW(PERCENTU, PERCENT, Own(1.0), Own(-1e9), Own(1e9), Host(), Base("Percent"), Base("%"), At(85, 2)),
    ROW(PH, REALVARIABLE, Own(7.0), Own(-5.0), Own(20.0), Host(), Host(), Host(), HostPosition()),
    ROW(PHASEFACTOR, REALVARIABLE, Own(0.0), Own(0.0), Own(1.0), Host(), Host(), Host(), HostPosition()),
    ROW(POLATTRATES, REALVARIABLE, Own(1000.0), Own(-1e15), Own(1e15), Own(1000.0), Host(), Host(), HostPosition()),
    ROW(POLATTRIBUTES, REALVARIABLE, Own(1.0), Own(0.0), Own(1e15), Host(), Host(), Host(), HostPosition()),
    ROW(POSITIVE, REALVARIABLE, Own(1.0), Own(1e-9), Own(1e9), Host(), Host(), Host(), HostPosition()),
    ROW(POS_LARGE, POSITIVE, Base(1.0), Own(0.0), Own(1e30), Host(), Host(), Host(), HostPosition()),
    ROW(POS_SMALL, POSITIVE, Base(1.0), Own(0.0), Own(500.0), Host(), Host(), Host(), HostPosition()),
    ROW(POWER, REALVARIABLE, Own(10.0), Own(-1e8), Own(1e8), Host(), Own("Power"), Own("kW"), At(19, 3)),
    ROW(POWER_ELECTRIC, POWER, Own(10.0), Own(-1e8), Own(1e8), Host(), Own("ElectricPower"), Own("kW"), At(47, 2)),
    ROW(PRESSURE, REALVARIABLE, Own(1.0), Own(1e-30), Own(5e6), Host(), Own("Pressure"), Own("bar"), At(20, 5)),
    ROW(PRESSURE_BS, PRESSURE, Base(1.0), Own(1e-10), Base(5e6), Host(), Base("Pressure"), Base("bar"), At(20, 5)),
    ROW(PRESS_DIFF, REALVARIABLE, Own(0.01), Own(-5e6), Own(5e6), Host(), Own("PressureDifference"), Own("bar"),
        At(75, 5)),
    ROW(PRESS_DROP, PRESS_DIFF, Base(0.01), Own(0.0), Base(5e6), Host(), Base("PressureDifference"), Base("bar"),
        At(75, 5)),
    ROW(PRESS_DROP_COEFF, REALVARIABLE, Own(1.0), Own(0.0), Own(1e30), Host(), Own("PressureDropCoeff"),
        Own("m1.5 kg0.5/hr/bar0.5"), At(0, 0)),
    ROW(PRESS_DROP_COEFF2, REALVARIABLE, Own(1.0), Own(0.0), Own(1e30), Host(), Own("PressureDropCoeff2"),
        Own("bar hr2/kg/m3"), At(0, 0)),
    ROW(PRESS_RISE, PRESS_DIFF, Base(0.01), Own(0.0), Own(500.0), Host(), Base("PressureDifference"), Base("bar"),
        At(75, 5)),
    ROW(RATIO_, REALVARIABLE, Own(1.0), Own(0.0), Own(1000.0), Host(), Host(), Host(), HostPosition()),
    ROW(REACTION, REALVARIABLE, Own(10.0), Own(-1e20), Own(1e20), Host(), Own("MolarReactionRate"), Own("kmol/hr/m3"),
        At(123, 3)),
    ROW(REACTION_MASS, REALVARIABLE, Own(1000.0), Own(-1e20), Own(1e20), Host(), Own("MassReactionRate"),
        Own("kg/hr/m3"), At(0, 0)),
    ROW(REFTEMP, TEMPERATURE_ABS, Own(1e6), Base(27.0), Own(1e6), Host(), Base("AbsoluteTemperature"), Base("K"),
        At(22, 1)),
    ROW(ROTATION, REALVARIABLE, Own(500.0), Own(0.0), Own(10000.0), Host(), Own("AngularVelocity"), Own("rad/s"),
        At(28, 4)),
    ROW(SEG_MASS, REALVARIABLE, Own(10.0), Own(0.0), Own(1e8), Host(), Host(), Host(), HostPosition()),
    ROW(SMOM_MASS, REALVARIABLE, Own(10.0), Own(0.0), Own(1e8), Host(), Host(), Host(), HostPosition()),
    ROW(SOLFRACTION, FRACTION, Base(0.5), Base(0.0), Base(1.0), Host(), Own("MoleFraction"), Own("kmol/kmol"),
        At(85, 1)),
    ROW(SOLMASSFRACTION, FRACTION, Base(0.5), Base(0.0), Base(1.0), Host(), Own("MassFraction"), Own("kg/kg"),
        At(85, 1)),
    ROW(SPEC_SURFACE_MASS, REALVARIABLE, Own(100.0), Own(0.0), Own(1e12), Host(), Own("SpecificSurfaceMass"),
        Own("m2/kg"), At(0, 0)),
    ROW(SPEC_SURFACE_VOL, REALVARIABLE, Own(1e5), Own(0.0), Own(1e15), Host(), Own("SpecificSurfaceVol"), Own("m2/m3"),
        At(67, 1)),
    ROW(SPEC_SURFACE_VOLTPSR, REALVARIABLE, Own(1e5), Own(0.0), Own(2e35), Host(), Own("SpecificSurfaceVol"),
        Own("m2/m3"), At(67, 1)),
    ROW(SURF_TENS, REALVARIABLE, Own(0.05), Own(0.0), Own(1.0), Host(), Own("SurfaceTension"), Own("N/m"), At(21, 1)),
    ROW(TEMPERATURE, REALVARIABLE, Own(25.0), Own(-246.0), Own(5000.0), Host(), Own("Temperature"), Own("C"),
        At(22, 4)),
    ROW(TEMPERATURE_ABS, REALVARIABLE, Own(300.0), Own(27.0), Own(5273.0), Host(), Own("AbsoluteTemperature"), Own("K"),
        At(22, 1)),
    ROW(TEMP_DIFF, REALVARIABLE, Own(10.0), Own(-10000.0), Own(10000.0), Host(), Own("TemperatureDifference"), Own("C"),
        At(31, 4)),
    ROW(TEMP_DROP, TEMP_DIFF, Base(10.0), Own(0.0), Own(1000.0), Host(), Base("TemperatureDifference"), Base("C"),
        At(31, 4)),
    ROW(TEMP_RISE, TEMP_DIFF, Base(10.0), Own(0.0), Own(1000.0), Host(), Base("TemperatureDifference"), Base("C"),
        At(31, 4)),
    ROW(TIMEMIN, REALVARIABLE, Own(1.0), Own(0.0), Own(1e6), Host(), Own("TimeMin"), Own("min"), At(24, 5)),
    ROW(TIMESEC, REALVARIABLE, Own(1.0), Own(0.0), Own(1e8), Host(), Own("TimeSec"), Own("s"), At(24, 1)),
    ROW(TIME_, REALVARIABLE, Own(1e-4), Own(0.0), Own(10000.0), Host(), Own("Time"), Own("hr"), At(24, 2)),
    ROW(TMOM_MASS, REALVARIABLE, Own(10.0), Own(0.0), Own(1e8), Host(), Host(), Host(), HostPosition()),
    ROW(VAPFRACTION, FRACTION, Base(0.5), Base(0.0), Base(1.0), Host(), Own("MoleFraction"), Own("kmol/kmol"),
        At(85, 1)),
    ROW(VAPFRACTION_WIDE, FRACTION, Own(0.5), Own(-1.0), Own(1001.0), Host(), Own("MoleFraction"), Own("kmol/kmol"),
        At(85, 1)),
    ROW(VAPMASSFRACTION, FRACTION, Base(0.5), Base(0.0), Base(1.0), Host(), Own("MassFraction"), Own("kg/kg"),
        At(85, 1)),
    ROW(VELOCITY, REALVARIABLE, Own(1.0), Own(0.0), Own(1e5), Host(), Own("Velocity"), Own("m/s"), At(25, 1)),
    ROW(VELOCITY_REV, VELOCITY, Own(1.0), Own(-1e5), Own(1e5), Host(), Base("Velocity"), Base("m/s"), At(25, 1)),
    ROW(VEL_ANGULAR, REALVARIABLE, Own(5000.0), Own(0.0), Own(1e5), Host(), Own("AngularVelocityRPM"), Own("rpm"),
        At(28, 2)),
    ROW(VISCOSITY, REALVARIABLE, Own(1.0), Own(1e-30), Own(1e5), Host(), Own("Viscosity"), Own("cP"), At(26, 2)),
    ROW(VISC_LIQ, VISCOSITY, Own(1.0), Base(1e-30), Base(1e5), Host(), Base("Viscosity"), Base("cP"), At(26, 2)),
    ROW(VISC_VAP, VISCOSITY, Own(0.01), Base(1e-30), Base(1e5), Host(), Base("Viscosity"), Base("cP"), At(26, 2)),
    ROW(VOLTAGE, REALVARIABLE, Own(100.0), Own(0.0), Own(1e9), Host(), Own("ElectricalVoltage"), Own("V"), At(113, 1)),
    ROW(VOLUME, REALVARIABLE, Own(10.0), Own(0.0), Own(1e10), Host(), Own("Volume"), Own("m3"), At(27, 1)),
    ROW(VOL_ACT, VOL_MOL, Own(0.0), Own(-1e6), Own(1e6), Host(), Base("MolarVolume"), Base("m3/kmol"), At(43, 1)),
    ROW(VOL_MASS, REALVARIABLE, Own(0.1), Own(2e-8), Own(1e30), Host(), Own("MassSpecificVolume"), Own("m3/kg"),
        At(115, 1)),
    ROW(VOL_MOL, REALVARIABLE, Own(0.05), Own(2e-4), Own(1e30), Host(), Own("MolarVolume"), Own("m3/kmol"), At(43, 1)),
    ROW(VOL_MOL_LIQ, VOL_MOL, Own(0.05), Own(2e-4), Own(1000.0), Host(), Base("MolarVolume"), Base("m3/kmol"),
        At(43, 1)),
    ROW(VOL_MOL_VAP, VOL_MOL, Own(100.0), Own(0.004), Own(1e30), Host(), Base("MolarVolume"), Base("m3/kmol"),
        At(43, 1)),
    ROW(VOL_PERCENT, PERCENT, Base(50.0), Base(0.0), Base(100.0), Host(), Own("VolumePercent"), Base("%"), At(0, 0)),
    ROW(WT_PERCENT, PERCENT, Base(50.0), Base(0.0), Base(100.0), Host(), Own("WeightPercent"), Base("%"), At(0, 0)),
    ROW(ZMOM_MASS, REALVARIABLE, Own(0.01), Own(0.0), Own(1e5), Host(), Host(), Host(), HostPosition()),
};
#undef ROW

static_assert(std::size(kCatalogue) == 188);

using Accessor = KZ_Value* (KZ_REALVARIABLE::*)() const;

void ExpectAnswer(const char* what, Accessor accessor, const Expected& expected, const KZ_REALVARIABLE& type,
                  const KZ_REALVARIABLE& base, const KZ_REALVARIABLE& host) {
  SCOPED_TRACE(what);
  const KZ_Value* answer = (type.*accessor)();
  switch (expected.source) {
    case kHost:
      EXPECT_EQ(answer, (host.*accessor)());
      return;
    case kBase:
      EXPECT_EQ(answer, (base.*accessor)());
      break;
    case kOwn:
      EXPECT_NE(answer, (base.*accessor)());
      EXPECT_NE(answer, (host.*accessor)());
      break;
  }
  if (expected.text) {
    ASSERT_EQ(answer->kind(), KZ_Value::kText);
    EXPECT_STREQ(answer->value().String(), expected.text);
  } else {
    ASSERT_EQ(answer->kind(), KZ_Value::kReal);
    EXPECT_EQ(answer->value().Real(), expected.real);
  }
}

TEST(VariableTypeCatalogue, EveryTypeAnswersItsRow) {
  const KZ_REALVARIABLE host(false);
  for (const Row& row : kCatalogue) {
    SCOPED_TRACE(row.type);
    EXPECT_TRUE(row.onItsBase);
    const auto type = row.make(true);
    const auto base = row.makeBase(true);
    ExpectAnswer("value", &KZ_REALVARIABLE::KZ_DefaultVALUE, row.value, *type, *base, host);
    ExpectAnswer("lower", &KZ_REALVARIABLE::KZ_DefaultLOWER, row.lower, *type, *base, host);
    ExpectAnswer("upper", &KZ_REALVARIABLE::KZ_DefaultUPPER, row.upper, *type, *base, host);
    ExpectAnswer("scale", &KZ_REALVARIABLE::KZ_DefaultSCALE, row.scale, *type, *base, host);
    ExpectAnswer("quantity", &KZ_REALVARIABLE::KZ_DefaultPHYSICALQUANTITY, row.quantity, *type, *base, host);
    ExpectAnswer("unit", &KZ_REALVARIABLE::KZ_DefaultBASEUOMNAME, row.unit, *type, *base, host);
    EXPECT_EQ(type->KZ_PQRow(), row.position.host ? host.KZ_PQRow() : row.position.row);
    EXPECT_EQ(type->KZ_PQCol(), row.position.host ? host.KZ_PQCol() : row.position.column);
  }
}

}  // namespace
