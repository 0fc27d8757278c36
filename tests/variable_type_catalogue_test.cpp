// Every variable type answers the defaults of its catalogue row: value,
// bounds, scale, quantity, base unit and units-table position, each either
// from a static of its own, from the very object its base answers with, or
// from the host. The rows are the catalogue as published, typed in here, not
// read from the library's own tables.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <type_traits>

#include "library/totals.h"
#include "types/variable_types.h"

namespace {

// Compares the defaults a variable type answers with a row typed in for it, first by the address
// of the answered object and then by its content. The ROW macro turns a type name and its base
// name into two factory pointers, a derivation check and the expected answers. For each row the
// test builds one object of the type and one of its base, and sets both beside a single host
// object shared by the whole loop. ValueSource decides which of them must, or must not, hand out
// the very same value object. The units-table position is a pair of plain integers, so it is
// compared by number alone.
enum ValueSource {
  kOwnValue,   // a static of the type's own
  kBaseValue,  // the base type's object, followed up the chain to a library type
  kHostValue,  // the host's answer: no library type of the chain replaces it
};

// The expectation for one default: where the answered object must come from and, unless that is
// the host, what it must hold. It is an aggregate with default member initializers, so {kOwnValue,
// 30.0} leaves text null and {kHostValue} leaves both payload fields at their defaults.
struct ExpectedValue {
  // Has no default of its own, so the helper functions below each name a source explicitly. It is
  // read first in ExpectAnswer, and for kHostValue it is the only field that is read.
  ValueSource source;
  // Meaningful only while text is null and the source is not the host. A 0 here can be a genuine
  // expectation, as in the lower bound of AREA, so it must not be taken as a sign that the field
  // is unset.
  double real = 0;
  // Doubles as the selector of the expected kind: non-null means the answer must be text, null
  // means it must be a real number. The rows pass string literals, which have static storage, so
  // the bare pointer stays valid for the whole run.
  const char* text = nullptr;
};
// The overload on double or const char* lets a row write numbers and names the same way. Keep the
// decimal point on zeros: OwnValue(0.0) picks this overload, while a literal 0 converts equally
// well to double and to a null pointer, and the call would be ambiguous.
constexpr ExpectedValue OwnValue(double real) { return {kOwnValue, real}; }
// The 0 only fills the place of real, which comes before text in the aggregate. ExpectAnswer does
// not look at it once text is set.
constexpr ExpectedValue OwnValue(const char* text) { return {kOwnValue, 0, text}; }
// Takes the expected number although the object is the base's, so the content is checked as well
// as the identity. ANGLE_RAD, for instance, must return the object that ANGLE returns for its
// upper bound, and that object must hold 7.
constexpr ExpectedValue Base(double real) { return {kBaseValue, real}; }
// The text counterpart, used where a type keeps the quantity or unit of its base. The two can
// differ in source within one row: MOLE_PERCENT has its own "MolePercent" but takes the "%" object
// of PERCENT.
constexpr ExpectedValue Base(const char* text) { return {kBaseValue, 0, text}; }
// Carries no payload, because the rows make no statement about what the host answers, only that
// the type passes the host's answer on unchanged.
constexpr ExpectedValue HostValue() { return {kHostValue}; }

// The expected place in the units table. Unlike ExpectedValue it has no notion of an inherited
// answer: integers have no identity to compare, so a derived type's row spells out the numbers
// again, as ANGLE_RAD repeats the (32, 1) of ANGLE.
struct Position {
  // When true, row and column below are ignored and the numbers are asked of the host object at
  // run time.
  bool host;
  // Compared as they are with KZ_PQRow and KZ_PQCol when host is false. The order matters to the
  // braces in PositionAt: (15, 7) means row 15, column 7.
  int row, column;
};
// PositionAt(0, 0) is a real expectation, not a blank: FLOW_MASS_SPECIFIC must answer zero for
// both numbers. The position is also independent of the unit's source, since VOL_PERCENT shares
// the "%" object of PERCENT yet expects (0, 0) where PERCENT expects (85, 2).
constexpr Position PositionAt(int row, int column) { return {false, row, column}; }
// The zeros are fillers that the test never compares. Use this form rather than PositionAt(0, 0)
// when the type should follow the host, because it then asks the host for its numbers instead of
// fixing them at zero.
constexpr Position HostPosition() { return {true, 0, 0}; }

using Maker = std::unique_ptr<KZ_REALVARIABLE> (*)(bool);
// Gives every type a factory with one common signature, so that its address fits the Maker
// pointers of a row and the loop can build objects without naming their types. Ownership passes to
// the caller through the unique_ptr.
template <class T>
std::unique_ptr<KZ_REALVARIABLE> MakeVariable(bool complete) {
  // The unique_ptr<T> converts to a unique_ptr<KZ_REALVARIABLE> on return, which compiles only if
  // T is KZ_REALVARIABLE or derives accessibly from it. The object is later deleted through that
  // base pointer, so KZ_REALVARIABLE must keep a virtual destructor.
  return std::make_unique<T>(complete);
}

// One catalogue entry, filled by position from the ROW macro: the macro supplies the first four
// members and its variable arguments supply the rest. Members and macro must change together. Six
// neighbouring members share the type ExpectedValue, so swapping two of them, or two arguments in
// a row, still compiles and shows up only as failing expectations.
struct VariableTypeRow {
  // The name as the macro stringizes it, without the KZ_ prefix that the macro pastes on for the
  // class itself. It serves only to label failures.
  const char* type;
  // Factories rather than ready objects, so the table holds only function pointers and the
  // variables are created inside the test, one row at a time. makeBase comes from the BASE
  // argument: for DENS_MASS_LIQ it builds a KZ_DENS_MASS, for AREA a plain KZ_REALVARIABLE.
  Maker make, makeBase;
  // Computed by std::is_base_of_v when the row is compiled, but stored so that a wrong pairing is
  // reported as a test failure under the type's name. The trait also holds for an indirect base,
  // so it proves ancestry and not direct derivation.
  bool onItsBase;
  // The order is the one in which the rows list their arguments. Each field has its own source, so
  // one row can mix them: PRESS_DROP takes its value from PRESS_DIFF, has a lower bound of its own
  // and leaves the scale to the host.
  ExpectedValue value, lower, upper, scale, quantity, unit;
  // Comes last and is given separately from the unit, because the test reads it through two
  // integer accessors rather than through a KZ_Value.
  Position position;
};

// clang-format off
#define ROW(NAME, BASE, ...) \
  {#NAME, MakeVariable<KZ_##NAME>, MakeVariable<KZ_##BASE>, std::is_base_of_v<KZ_##BASE, KZ_##NAME>, __VA_ARGS__}
// clang-format on

const VariableTypeRow kCatalogue[] = {
    ROW(ACT_COEFF, REALVARIABLE, OwnValue(1.0), OwnValue(0.0), OwnValue(30.0), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(ACT_COEFF_LIQ, ACT_COEFF, OwnValue(1.0), OwnValue(0.0), OwnValue(30.0), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(ANGLE, REALVARIABLE, OwnValue(0.0), OwnValue(-7.0), OwnValue(7.0), HostValue(), OwnValue("Angle"),
        OwnValue("rad"), PositionAt(32, 1)),
    ROW(ANGLE_RAD, ANGLE, Base(0.0), Base(-7.0), Base(7.0), HostValue(), Base("Angle"), Base("rad"), PositionAt(32, 1)),
    ROW(AREA, REALVARIABLE, OwnValue(1.0), OwnValue(0.0), OwnValue(1e6), HostValue(), OwnValue("Area"), OwnValue("m2"),
        PositionAt(1, 1)),
    ROW(CAPACITYFACTORTPSR, REALVARIABLE, OwnValue(1e35), OwnValue(0.0), OwnValue(2e35), HostValue(),
        OwnValue("Velocity"), OwnValue("m/s"), PositionAt(25, 1)),
    ROW(CAT_FRACTION, REALVARIABLE, OwnValue(0.0), OwnValue(0.0), OwnValue(1.0), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(COEFFICIENT, REALVARIABLE, OwnValue(1.0), OwnValue(-50.0), OwnValue(50.0), HostValue(), HostValue(),
        HostValue(), HostPosition()),
    ROW(COMPONENTATTRIBUTE, REALVARIABLE, OwnValue(1e35), HostValue(), HostValue(), HostValue(), HostValue(),
        HostValue(), HostPosition()),
    ROW(CONC_MASS, REALVARIABLE, OwnValue(10.0), OwnValue(0.0), OwnValue(5e5), HostValue(), OwnValue("MassDensity"),
        OwnValue("kg/m3"), PositionAt(3, 1)),
    ROW(CONC_MOLE, REALVARIABLE, OwnValue(0.5), OwnValue(0.0), OwnValue(5000.0), HostValue(), OwnValue("MolarDensity"),
        OwnValue("kmol/m3"), PositionAt(37, 1)),
    ROW(CONDUCTIVITY, REALVARIABLE, OwnValue(1.0), OwnValue(0.001), OwnValue(500.0), HostValue(),
        OwnValue("ThermalConductivity"), OwnValue("W/m/K"), PositionAt(23, 1)),
    ROW(COND_LIQ, CONDUCTIVITY, OwnValue(0.2), OwnValue(0.01), OwnValue(10.0), HostValue(), Base("ThermalConductivity"),
        Base("W/m/K"), PositionAt(23, 1)),
    ROW(COND_VAP, CONDUCTIVITY, OwnValue(0.1), Base(0.001), OwnValue(1.0), HostValue(), Base("ThermalConductivity"),
        Base("W/m/K"), PositionAt(23, 1)),
    ROW(CONSTANT, REALVARIABLE, OwnValue(1.0), OwnValue(0.0), OwnValue(1e12), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(CONTROL_SIGNAL, REALVARIABLE, OwnValue(1.0), OwnValue(-1e9), OwnValue(1e9), HostValue(), HostValue(),
        HostValue(), HostPosition()),
    ROW(CP_MASS, REALVARIABLE, OwnValue(1.0), OwnValue(0.1), OwnValue(10.0), HostValue(), OwnValue("MassHeatCapacity"),
        OwnValue("kJ/kg/K"), PositionAt(49, 6)),
    ROW(CP_MASS_LIQ, CP_MASS, OwnValue(1.0), OwnValue(0.1), OwnValue(10.0), HostValue(), Base("MassHeatCapacity"),
        Base("kJ/kg/K"), PositionAt(49, 6)),
    ROW(CP_MASS_VAP, CP_MASS, OwnValue(1.0), OwnValue(0.1), OwnValue(10.0), HostValue(), Base("MassHeatCapacity"),
        Base("kJ/kg/K"), PositionAt(49, 6)),
    ROW(CP_MOL, REALVARIABLE, OwnValue(100.0), OwnValue(1.0), OwnValue(10000.0), HostValue(),
        OwnValue("MolarHeatCapacity"), OwnValue("kJ/kmol/K"), PositionAt(15, 7)),
    ROW(CP_MOL_LIQ, CP_MOL, OwnValue(100.0), OwnValue(1.0), OwnValue(10000.0), HostValue(), Base("MolarHeatCapacity"),
        Base("kJ/kmol/K"), PositionAt(15, 7)),
    ROW(CP_MOL_VAP, CP_MOL, OwnValue(100.0), OwnValue(1.0), OwnValue(10000.0), HostValue(), Base("MolarHeatCapacity"),
        Base("kJ/kmol/K"), PositionAt(15, 7)),
    ROW(CURRENT, REALVARIABLE, OwnValue(10.0), OwnValue(0.0), OwnValue(1e12), HostValue(),
        OwnValue("ElectricalCurrent"), OwnValue("A"), PositionAt(114, 1)),
    ROW(CV_MOL, REALVARIABLE, OwnValue(100.0), OwnValue(1.0), OwnValue(10000.0), HostValue(),
        OwnValue("MolarHeatCapacity"), OwnValue("kJ/kmol/K"), PositionAt(15, 7)),
    ROW(CV_MOL_LIQ, CV_MOL, OwnValue(100.0), OwnValue(1.0), OwnValue(10000.0), HostValue(), Base("MolarHeatCapacity"),
        Base("kJ/kmol/K"), PositionAt(15, 7)),
    ROW(CV_MOL_VAP, CV_MOL, OwnValue(100.0), OwnValue(1.0), OwnValue(10000.0), HostValue(), Base("MolarHeatCapacity"),
        Base("kJ/kmol/K"), PositionAt(15, 7)),
    ROW(DELTA_P, REALVARIABLE, OwnValue(100.0), OwnValue(1.0), OwnValue(1e5), HostValue(),
        OwnValue("PressureDiffSmall"), OwnValue("N/m2"), PositionAt(75, 1)),
    ROW(DENS_MASS, REALVARIABLE, OwnValue(1000.0), OwnValue(1e-30), OwnValue(5e5), HostValue(), OwnValue("MassDensity"),
        OwnValue("kg/m3"), PositionAt(3, 1)),
    ROW(DENS_MASS_LIQ, DENS_MASS, Base(1000.0), Base(1e-30), Base(5e5), HostValue(), Base("MassDensity"), Base("kg/m3"),
        PositionAt(3, 1)),
    ROW(DENS_MASS_SOL, DENS_MASS, OwnValue(2000.0), OwnValue(250.0), Base(5e5), HostValue(), Base("MassDensity"),
        Base("kg/m3"), PositionAt(3, 1)),
    ROW(DENS_MASS_VAP, DENS_MASS, OwnValue(1.0), Base(1e-30), OwnValue(1000.0), HostValue(), Base("MassDensity"),
        Base("kg/m3"), PositionAt(3, 1)),
    ROW(DENS_MOL, REALVARIABLE, OwnValue(20.0), OwnValue(1e-30), OwnValue(5000.0), HostValue(),
        OwnValue("MolarDensity"), OwnValue("kmol/m3"), PositionAt(37, 1)),
    ROW(DENS_MOL_LIQ, DENS_MOL, Base(20.0), OwnValue(0.001), Base(5000.0), HostValue(), Base("MolarDensity"),
        Base("kmol/m3"), PositionAt(37, 1)),
    ROW(DENS_MOL_SOL, DENS_MOL, Base(20.0), OwnValue(0.1), Base(5000.0), HostValue(), Base("MolarDensity"),
        Base("kmol/m3"), PositionAt(37, 1)),
    ROW(DENS_MOL_VAP, DENS_MOL, OwnValue(0.01), Base(1e-30), OwnValue(250.0), HostValue(), Base("MolarDensity"),
        Base("kmol/m3"), PositionAt(37, 1)),
    ROW(DIFFUSIVITY, REALVARIABLE, OwnValue(0.001), OwnValue(0.0), OwnValue(1.0), HostValue(), OwnValue("Diffusivity"),
        OwnValue("cm2/s"), PositionAt(4, 3)),
    ROW(DIFFUS_LIQ, DIFFUSIVITY, OwnValue(1.5e-5), Base(0.0), OwnValue(0.01), HostValue(), Base("Diffusivity"),
        Base("cm2/s"), PositionAt(4, 3)),
    ROW(DIFFUS_VAP, DIFFUSIVITY, OwnValue(0.1), Base(0.0), Base(1.0), HostValue(), Base("Diffusivity"), Base("cm2/s"),
        PositionAt(4, 3)),
    ROW(ENERGY_ACT, REALVARIABLE, OwnValue(1.0), OwnValue(-1e9), OwnValue(1e9), HostValue(), OwnValue("MolarEnthalpy"),
        OwnValue("GJ/kmol"), PositionAt(39, 11)),
    ROW(ENTHFLOW, REALVARIABLE, OwnValue(1.0), OwnValue(-1e5), OwnValue(1e5), HostValue(), OwnValue("HeatFlow"),
        OwnValue("GJ/hr"), PositionAt(13, 5)),
    ROW(ENTHFLOW_SMALL, REALVARIABLE, OwnValue(1.0), OwnValue(-1e10), OwnValue(1e10), HostValue(),
        OwnValue("HeatFlowSmall"), OwnValue("W"), PositionAt(13, 1)),
    ROW(ENTH_MASS, REALVARIABLE, OwnValue(0.5), OwnValue(-1000.0), OwnValue(1000.0), HostValue(),
        OwnValue("MassEnthalpy"), OwnValue("MJ/kg"), PositionAt(40, 10)),
    ROW(ENTH_MASS_LIQ, ENTH_MASS, OwnValue(0.5), OwnValue(-1000.0), OwnValue(1000.0), HostValue(), Base("MassEnthalpy"),
        Base("MJ/kg"), PositionAt(40, 10)),
    ROW(ENTH_MASS_VAP, ENTH_MASS, OwnValue(0.5), OwnValue(-1000.0), OwnValue(1000.0), HostValue(), Base("MassEnthalpy"),
        Base("MJ/kg"), PositionAt(40, 10)),
    ROW(ENTH_MOL, REALVARIABLE, OwnValue(0.05), OwnValue(-1000.0), OwnValue(1000.0), HostValue(),
        OwnValue("MolarEnthalpy"), OwnValue("GJ/kmol"), PositionAt(39, 11)),
    ROW(ENTH_MOL_LIQ, ENTH_MOL, OwnValue(0.025), OwnValue(-1000.0), OwnValue(1000.0), HostValue(),
        Base("MolarEnthalpy"), Base("GJ/kmol"), PositionAt(39, 11)),
    ROW(ENTH_MOL_SOL, ENTH_MOL, OwnValue(0.025), OwnValue(-10.0), OwnValue(10.0), HostValue(), Base("MolarEnthalpy"),
        Base("GJ/kmol"), PositionAt(39, 11)),
    ROW(ENTH_MOL_VAP, ENTH_MOL, OwnValue(0.06), OwnValue(-1000.0), OwnValue(1000.0), HostValue(), Base("MolarEnthalpy"),
        Base("GJ/kmol"), PositionAt(39, 11)),
    ROW(ENTR_MOL, REALVARIABLE, OwnValue(0.0), OwnValue(-10000.0), OwnValue(10000.0), HostValue(),
        OwnValue("MolarEntropy"), OwnValue("kJ/kmol/K"), PositionAt(15, 7)),
    ROW(ENTR_MOL_LIQ, ENTR_MOL, Base(0.0), Base(-10000.0), Base(10000.0), HostValue(), Base("MolarEntropy"),
        Base("kJ/kmol/K"), PositionAt(15, 7)),
    ROW(ENTR_MOL_SOL, ENTR_MOL, Base(0.0), Base(-10000.0), Base(10000.0), HostValue(), Base("MolarEntropy"),
        Base("kJ/kmol/K"), PositionAt(15, 7)),
    ROW(ENTR_MOL_VAP, ENTR_MOL, Base(0.0), Base(-10000.0), Base(10000.0), HostValue(), Base("MolarEntropy"),
        Base("kJ/kmol/K"), PositionAt(15, 7)),
    ROW(FLOW_MASS, REALVARIABLE, OwnValue(1000.0), OwnValue(0.0), OwnValue(1e10), HostValue(), OwnValue("MassFlow"),
        OwnValue("kg/hr"), PositionAt(10, 3)),
    ROW(FLOW_MASS_, FLOW_MASS, Base(1000.0), OwnValue(-1e10), Base(1e10), HostValue(), Base("MassFlow"), Base("kg/hr"),
        PositionAt(10, 3)),
    ROW(FLOW_MASS_LIQ, FLOW_MASS, OwnValue(1000.0), OwnValue(0.0), OwnValue(1e10), HostValue(), Base("MassFlow"),
        Base("kg/hr"), PositionAt(10, 3)),
    ROW(FLOW_MASS_LIQ_REV, FLOW_MASS_REV, OwnValue(1000.0), OwnValue(-1e10), OwnValue(1e10), HostValue(),
        Base("MassFlow"), Base("kg/hr"), PositionAt(10, 3)),
    ROW(FLOW_MASS_REV, FLOW_MASS, OwnValue(1000.0), OwnValue(-1e10), OwnValue(1e10), HostValue(), Base("MassFlow"),
        Base("kg/hr"), PositionAt(10, 3)),
    ROW(FLOW_MASS_SPECIFIC, REALVARIABLE, OwnValue(1.0), OwnValue(-10000.0), OwnValue(10000.0), HostValue(),
        OwnValue("MassSpecificFlow"), OwnValue("kg/hr/m2"), PositionAt(0, 0)),
    ROW(FLOW_MASS_VAP, FLOW_MASS, OwnValue(1000.0), OwnValue(0.0), OwnValue(1e10), HostValue(), Base("MassFlow"),
        Base("kg/hr"), PositionAt(10, 3)),
    ROW(FLOW_MASS_VAP_REV, FLOW_MASS_REV, OwnValue(1000.0), OwnValue(-1e10), OwnValue(1e10), HostValue(),
        Base("MassFlow"), Base("kg/hr"), PositionAt(10, 3)),
    ROW(FLOW_MOL, REALVARIABLE, OwnValue(10.0), OwnValue(0.0), OwnValue(1e10), HostValue(), OwnValue("MoleFlow"),
        OwnValue("kmol/hr"), PositionAt(11, 3)),
    ROW(FLOW_MOL_, FLOW_MOL, Base(10.0), OwnValue(-1e30), OwnValue(1e30), HostValue(), Base("MoleFlow"),
        Base("kmol/hr"), PositionAt(11, 3)),
    ROW(FLOW_MOL_LIQ, FLOW_MOL, OwnValue(10.0), OwnValue(0.0), OwnValue(1e10), HostValue(), Base("MoleFlow"),
        Base("kmol/hr"), PositionAt(11, 3)),
    ROW(FLOW_MOL_LIQ_REV, FLOW_MOL_REV, OwnValue(10.0), OwnValue(-1e10), OwnValue(1e10), HostValue(), Base("MoleFlow"),
        Base("kmol/hr"), PositionAt(11, 3)),
    ROW(FLOW_MOL_REV, FLOW_MOL, OwnValue(10.0), OwnValue(-1e10), OwnValue(1e10), HostValue(), Base("MoleFlow"),
        Base("kmol/hr"), PositionAt(11, 3)),
    ROW(FLOW_MOL_VAP, FLOW_MOL, OwnValue(10.0), OwnValue(0.0), OwnValue(1e10), HostValue(), Base("MoleFlow"),
        Base("kmol/hr"), PositionAt(11, 3)),
    ROW(FLOW_MOL_VAP_REV, FLOW_MOL_REV, OwnValue(10.0), OwnValue(-1e10), OwnValue(1e10), HostValue(), Base("MoleFlow"),
        Base("kmol/hr"), PositionAt(11, 3)),
    ROW(FLOW_VOL, REALVARIABLE, OwnValue(1.0), OwnValue(0.0), OwnValue(1e12), HostValue(), OwnValue("VolumetricFlow"),
        OwnValue("m3/hr"), PositionAt(12, 7)),
    ROW(FLOW_VOL_LIQ, FLOW_VOL, OwnValue(1.0), OwnValue(0.0), OwnValue(1e12), HostValue(), Base("VolumetricFlow"),
        Base("m3/hr"), PositionAt(12, 7)),
    ROW(FLOW_VOL_REV, FLOW_VOL, OwnValue(1.0), OwnValue(-1e12), OwnValue(1e12), HostValue(), Base("VolumetricFlow"),
        Base("m3/hr"), PositionAt(12, 7)),
    ROW(FLOW_VOL_RPM, REALVARIABLE, OwnValue(1.0), OwnValue(0.0), OwnValue(1e12), HostValue(),
        OwnValue("VolFlowPerRPM"), OwnValue("m3/hr/rpm"), PositionAt(100, 7)),
    ROW(FLOW_VOL_VAP, FLOW_VOL, OwnValue(1.0), OwnValue(0.0), OwnValue(1e12), HostValue(), Base("VolumetricFlow"),
        Base("m3/hr"), PositionAt(12, 7)),
    ROW(FLUX_MASS, REALVARIABLE, OwnValue(1.0), OwnValue(-1e6), OwnValue(1e6), HostValue(), OwnValue("MassFlux"),
        OwnValue("kg/s/m2"), PositionAt(70, 1)),
    ROW(FLUX_MOL, REALVARIABLE, OwnValue(1.0), OwnValue(-10000.0), OwnValue(10000.0), HostValue(),
        OwnValue("MolarFlux"), OwnValue("kmol/s/m2"), PositionAt(121, 1)),
    ROW(FLUX_VOL, REALVARIABLE, OwnValue(1.0), OwnValue(-10000.0), OwnValue(10000.0), HostValue(),
        OwnValue("VolumetricFlux"), OwnValue("m3/s/m2"), PositionAt(61, 1)),
    ROW(FRACTION, REALVARIABLE, OwnValue(0.5), OwnValue(0.0), OwnValue(1.0), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(FRACTIONPOSNEG, FRACTION, Base(0.5), OwnValue(-1.0), Base(1.0), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(FRICFACTOR, REALVARIABLE, OwnValue(0.05), OwnValue(1e-5), OwnValue(2000.0), HostValue(), HostValue(),
        HostValue(), HostPosition()),
    ROW(FUGACITY, REALVARIABLE, OwnValue(0.1), OwnValue(0.0), OwnValue(10.0), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(FUGA_LIQ, FUGACITY, OwnValue(0.5), OwnValue(0.0), OwnValue(100.0), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(FUGA_SOL, FUGACITY, OwnValue(0.1), OwnValue(0.0), OwnValue(2.0), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(FUGA_VAP, FUGACITY, OwnValue(0.5), OwnValue(0.0), OwnValue(10.0), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(GIBBS_MOL, REALVARIABLE, OwnValue(0.05), OwnValue(-1000.0), OwnValue(1000.0), HostValue(),
        OwnValue("MolarEnthalpy"), OwnValue("GJ/kmol"), PositionAt(39, 11)),
    ROW(GIBBS_MOL_LIQ, GIBBS_MOL, OwnValue(0.05), OwnValue(-1000.0), OwnValue(1000.0), HostValue(),
        OwnValue("MolarEnthalpy"), OwnValue("GJ/kmol"), PositionAt(39, 11)),
    ROW(GIBBS_MOL_SOL, GIBBS_MOL, OwnValue(0.05), OwnValue(-1000.0), OwnValue(1000.0), HostValue(),
        OwnValue("MolarEnthalpy"), OwnValue("GJ/kmol"), PositionAt(39, 11)),
    ROW(GIBBS_MOL_VAP, GIBBS_MOL, OwnValue(0.05), OwnValue(-1000.0), OwnValue(1000.0), HostValue(),
        OwnValue("MolarEnthalpy"), OwnValue("GJ/kmol"), PositionAt(39, 11)),
    ROW(GIBB_MOL_SOL, REALVARIABLE, OwnValue(0.0), OwnValue(-1000.0), OwnValue(1000.0), HostValue(),
        OwnValue("MolarGibbs"), OwnValue("kJ/kmol"), PositionAt(39, 10)),
    ROW(GTE_ONE, REALVARIABLE, OwnValue(1.0), OwnValue(1.0), OwnValue(1e30), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(HEAD, REALVARIABLE, OwnValue(50.0), OwnValue(-1e6), OwnValue(1e6), HostValue(), OwnValue("Head"),
        OwnValue("kJ/kg"), PositionAt(33, 8)),
    ROW(HEAT_FLUX, REALVARIABLE, OwnValue(1.0), OwnValue(-1e8), OwnValue(1e8), HostValue(), OwnValue("HeatFlux"),
        OwnValue("kW/m2"), PositionAt(120, 6)),
    ROW(HEAT_FLUX_LIN, REALVARIABLE, OwnValue(1.0), OwnValue(-1e8), OwnValue(1e8), HostValue(),
        OwnValue("HeatFluxLinear"), OwnValue("W/m"), PositionAt(80, 1)),
    ROW(HEAT_REACT, REALVARIABLE, OwnValue(1.0), OwnValue(-100.0), OwnValue(100.0), HostValue(),
        OwnValue("HeatOfReaction"), OwnValue("GJ/m3/hr"), PositionAt(122, 6)),
    ROW(HEAT_TRANS_COEFF, REALVARIABLE, OwnValue(1.0), OwnValue(0.0), OwnValue(1000.0), HostValue(),
        OwnValue("HeatTransferCoeff"), OwnValue("kW/m2/K"), PositionAt(16, 7)),
    ROW(HOLDUP_HEAT, REALVARIABLE, OwnValue(1.0), OwnValue(-1e10), OwnValue(1e10), HostValue(), OwnValue("Energy"),
        OwnValue("GJ"), PositionAt(5, 7)),
    ROW(HOLDUP_HEAT_LIQ, HOLDUP_HEAT, OwnValue(-1.0), OwnValue(-1e10), OwnValue(1e10), HostValue(), Base("Energy"),
        Base("GJ"), PositionAt(5, 7)),
    ROW(HOLDUP_HEAT_VAP, HOLDUP_HEAT, OwnValue(1.0), OwnValue(-1e10), OwnValue(1e10), HostValue(), Base("Energy"),
        Base("GJ"), PositionAt(5, 7)),
    ROW(HOLDUP_MASS, REALVARIABLE, OwnValue(2.5), OwnValue(0.0), OwnValue(1e10), HostValue(), OwnValue("Mass"),
        OwnValue("kg"), PositionAt(18, 1)),
    ROW(HOLDUP_MASS_LIQ, HOLDUP_MASS, OwnValue(2.5), OwnValue(0.0), OwnValue(1e10), HostValue(), Base("Mass"),
        Base("kg"), PositionAt(18, 1)),
    ROW(HOLDUP_MASS_VAP, HOLDUP_MASS, OwnValue(2.5), OwnValue(0.0), OwnValue(1e10), HostValue(), Base("Mass"),
        Base("kg"), PositionAt(18, 1)),
    ROW(HOLDUP_MOL, REALVARIABLE, OwnValue(2.5), OwnValue(0.0), OwnValue(1e10), HostValue(), OwnValue("Moles"),
        OwnValue("kmol"), PositionAt(51, 1)),
    ROW(HOLDUP_MOL_LIQ, HOLDUP_MOL, OwnValue(2.5), OwnValue(0.0), OwnValue(1e10), HostValue(), Base("Moles"),
        Base("kmol"), PositionAt(51, 1)),
    ROW(HOLDUP_MOL_VAP, HOLDUP_MOL, OwnValue(2.5), OwnValue(0.0), OwnValue(1e10), HostValue(), Base("Moles"),
        Base("kmol"), PositionAt(51, 1)),
    ROW(HOOKES_CONST, REALVARIABLE, OwnValue(1e5), OwnValue(1.0), OwnValue(1e10), HostValue(),
        OwnValue("HookesConstant"), OwnValue("N/m"), PositionAt(21, 1)),
    ROW(HT_COEF_AREA, REALVARIABLE, OwnValue(10.0), OwnValue(1e-20), OwnValue(1e6), HostValue(),
        OwnValue("HTCoeffArea"), OwnValue("kW/K"), PositionAt(0, 0)),
    ROW(K_VALUE, REALVARIABLE, OwnValue(1.0), OwnValue(1e-14), OwnValue(1e30), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(LENGTH, REALVARIABLE, OwnValue(1.0), OwnValue(0.0), OwnValue(5e6), HostValue(), OwnValue("Length"),
        OwnValue("m"), PositionAt(17, 1)),
    ROW(LENGTHTPSR, REALVARIABLE, OwnValue(1.0), OwnValue(0.0), OwnValue(2e35), HostValue(), OwnValue("Length"),
        OwnValue("m"), PositionAt(17, 1)),
    ROW(LENGTH_DELTA, REALVARIABLE, OwnValue(10.0), OwnValue(-1000.0), OwnValue(1000.0), HostValue(),
        OwnValue("LengthShort"), OwnValue("mm"), PositionAt(17, 7)),
    ROW(LENGTH_SHORT, REALVARIABLE, OwnValue(10.0), OwnValue(0.0), OwnValue(1000.0), HostValue(),
        OwnValue("LengthShort"), OwnValue("mm"), PositionAt(17, 7)),
    ROW(LIQFRACTION, FRACTION, Base(0.5), Base(0.0), Base(1.0), HostValue(), OwnValue("MoleFraction"),
        OwnValue("kmol/kmol"), PositionAt(85, 1)),
    ROW(LIQMASSFRACTION, FRACTION, Base(0.5), Base(0.0), Base(1.0), HostValue(), OwnValue("MassFraction"),
        OwnValue("kg/kg"), PositionAt(85, 1)),
    ROW(MASS, REALVARIABLE, OwnValue(10.0), OwnValue(0.0), OwnValue(1e10), HostValue(), OwnValue("Mass"),
        OwnValue("kg"), PositionAt(18, 1)),
    ROW(MASSFRACTION, FRACTION, Base(0.5), Base(0.0), Base(1.0), HostValue(), OwnValue("MassFraction"),
        OwnValue("kg/kg"), PositionAt(85, 1)),
    ROW(MASSFRACTION_WIDE, MASSFRACTION, Base(0.5), Base(0.0), OwnValue(1e30), HostValue(), Base("MassFraction"),
        Base("kg/kg"), PositionAt(85, 1)),
    ROW(MOLALITY, REALVARIABLE, OwnValue(1.0), OwnValue(0.0), OwnValue(1e30), HostValue(), OwnValue("MolesPerMass"),
        OwnValue("mol/kg"), PositionAt(0, 0)),
    ROW(MOLEFRACTION, FRACTION, Base(0.5), Base(0.0), Base(1.0), HostValue(), OwnValue("MoleFraction"),
        OwnValue("kmol/kmol"), PositionAt(85, 1)),
    ROW(MOLEFRACTION_WIDE, MOLEFRACTION, Base(0.5), Base(0.0), OwnValue(1e30), HostValue(), Base("MoleFraction"),
        Base("kmol/kmol"), PositionAt(85, 1)),
    ROW(MOLE_MASS, REALVARIABLE, OwnValue(1e-4), OwnValue(0.0), OwnValue(10000.0), HostValue(),
        OwnValue("MolesPerMass"), OwnValue("mol/kg"), PositionAt(0, 0)),
    ROW(MOLE_PERCENT, PERCENT, Base(50.0), Base(0.0), Base(100.0), HostValue(), OwnValue("MolePercent"), Base("%"),
        PositionAt(0, 0)),
    ROW(MOLWEIGHT, REALVARIABLE, OwnValue(75.0), OwnValue(1e-5), OwnValue(1e10), HostValue(), OwnValue("MolarWeight"),
        OwnValue("kg/kmol"), PositionAt(0, 0)),
    ROW(MOMENTUM, REALVARIABLE, OwnValue(1.0), OwnValue(-1e6), OwnValue(1e6), HostValue(), OwnValue("Momentum"),
        OwnValue("tonne m/s"), PositionAt(0, 0)),
    ROW(MOMENT_INERTIA, REALVARIABLE, OwnValue(100.0), OwnValue(0.001), OwnValue(10000.0), HostValue(),
        OwnValue("MomentOfInertia"), OwnValue("kg m2"), PositionAt(112, 1)),
    ROW(NEGATIVE, REALVARIABLE, OwnValue(-1.0), OwnValue(-1e9), OwnValue(-1e-9), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(NEG_LARGE, NEGATIVE, Base(-1.0), OwnValue(-1e30), OwnValue(0.0), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(NEG_SMALL, NEGATIVE, Base(-1.0), OwnValue(-500.0), OwnValue(0.0), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(NOTYPE, REALVARIABLE, OwnValue(1.0), OwnValue(-1e30), OwnValue(1e30), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(NOTYPE_SMALL, NOTYPE, Base(1.0), OwnValue(-500.0), OwnValue(500.0), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(PACKINGFACTOR, REALVARIABLE, OwnValue(25.0), OwnValue(0.0), OwnValue(1000.0), HostValue(),
        OwnValue("PackingFactor"), OwnValue("1/m"), PositionAt(76, 1)),
    ROW(PACKINGFACTORTPSR, REALVARIABLE, OwnValue(1e35), OwnValue(0.0), OwnValue(2e35), HostValue(),
        OwnValue("PackingFactor"), OwnValue("1/m"), PositionAt(76, 1)),
    ROW(PERCENT, REALVARIABLE, OwnValue(50.0), OwnValue(0.0), OwnValue(100.0), HostValue(), OwnValue("Percent"),
        OwnValue("%"), PositionAt(85, 2)),
    ROW(PERCENTU, PERCENT, OwnValue(1.0), OwnValue(-1e9), OwnValue(1e9), HostValue(), Base("Percent"), Base("%"),
        PositionAt(85, 2)),
    ROW(PH, REALVARIABLE, OwnValue(7.0), OwnValue(-5.0), OwnValue(20.0), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(PHASEFACTOR, REALVARIABLE, OwnValue(0.0), OwnValue(0.0), OwnValue(1.0), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(POLATTRATES, REALVARIABLE, OwnValue(1000.0), OwnValue(-1e15), OwnValue(1e15), OwnValue(1000.0), HostValue(),
        HostValue(), HostPosition()),
    ROW(POLATTRIBUTES, REALVARIABLE, OwnValue(1.0), OwnValue(0.0), OwnValue(1e15), HostValue(), HostValue(),
        HostValue(), HostPosition()),
    ROW(POSITIVE, REALVARIABLE, OwnValue(1.0), OwnValue(1e-9), OwnValue(1e9), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(POS_LARGE, POSITIVE, Base(1.0), OwnValue(0.0), OwnValue(1e30), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(POS_SMALL, POSITIVE, Base(1.0), OwnValue(0.0), OwnValue(500.0), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(POWER, REALVARIABLE, OwnValue(10.0), OwnValue(-1e8), OwnValue(1e8), HostValue(), OwnValue("Power"),
        OwnValue("kW"), PositionAt(19, 3)),
    ROW(POWER_ELECTRIC, POWER, OwnValue(10.0), OwnValue(-1e8), OwnValue(1e8), HostValue(), OwnValue("ElectricPower"),
        OwnValue("kW"), PositionAt(47, 2)),
    ROW(PRESSURE, REALVARIABLE, OwnValue(1.0), OwnValue(1e-30), OwnValue(5e6), HostValue(), OwnValue("Pressure"),
        OwnValue("bar"), PositionAt(20, 5)),
    ROW(PRESSURE_BS, PRESSURE, Base(1.0), OwnValue(1e-10), Base(5e6), HostValue(), Base("Pressure"), Base("bar"),
        PositionAt(20, 5)),
    ROW(PRESS_DIFF, REALVARIABLE, OwnValue(0.01), OwnValue(-5e6), OwnValue(5e6), HostValue(),
        OwnValue("PressureDifference"), OwnValue("bar"), PositionAt(75, 5)),
    ROW(PRESS_DROP, PRESS_DIFF, Base(0.01), OwnValue(0.0), Base(5e6), HostValue(), Base("PressureDifference"),
        Base("bar"), PositionAt(75, 5)),
    ROW(PRESS_DROP_COEFF, REALVARIABLE, OwnValue(1.0), OwnValue(0.0), OwnValue(1e30), HostValue(),
        OwnValue("PressureDropCoeff"), OwnValue("m1.5 kg0.5/hr/bar0.5"), PositionAt(0, 0)),
    ROW(PRESS_DROP_COEFF2, REALVARIABLE, OwnValue(1.0), OwnValue(0.0), OwnValue(1e30), HostValue(),
        OwnValue("PressureDropCoeff2"), OwnValue("bar hr2/kg/m3"), PositionAt(0, 0)),
    ROW(PRESS_RISE, PRESS_DIFF, Base(0.01), OwnValue(0.0), OwnValue(500.0), HostValue(), Base("PressureDifference"),
        Base("bar"), PositionAt(75, 5)),
    ROW(RATIO_, REALVARIABLE, OwnValue(1.0), OwnValue(0.0), OwnValue(1000.0), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(REACTION, REALVARIABLE, OwnValue(10.0), OwnValue(-1e20), OwnValue(1e20), HostValue(),
        OwnValue("MolarReactionRate"), OwnValue("kmol/hr/m3"), PositionAt(123, 3)),
    ROW(REACTION_MASS, REALVARIABLE, OwnValue(1000.0), OwnValue(-1e20), OwnValue(1e20), HostValue(),
        OwnValue("MassReactionRate"), OwnValue("kg/hr/m3"), PositionAt(0, 0)),
    ROW(REFTEMP, TEMPERATURE_ABS, OwnValue(1e6), Base(27.0), OwnValue(1e6), HostValue(), Base("AbsoluteTemperature"),
        Base("K"), PositionAt(22, 1)),
    ROW(ROTATION, REALVARIABLE, OwnValue(500.0), OwnValue(0.0), OwnValue(10000.0), HostValue(),
        OwnValue("AngularVelocity"), OwnValue("rad/s"), PositionAt(28, 4)),
    ROW(SEG_MASS, REALVARIABLE, OwnValue(10.0), OwnValue(0.0), OwnValue(1e8), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(SMOM_MASS, REALVARIABLE, OwnValue(10.0), OwnValue(0.0), OwnValue(1e8), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(SOLFRACTION, FRACTION, Base(0.5), Base(0.0), Base(1.0), HostValue(), OwnValue("MoleFraction"),
        OwnValue("kmol/kmol"), PositionAt(85, 1)),
    ROW(SOLMASSFRACTION, FRACTION, Base(0.5), Base(0.0), Base(1.0), HostValue(), OwnValue("MassFraction"),
        OwnValue("kg/kg"), PositionAt(85, 1)),
    ROW(SPEC_SURFACE_MASS, REALVARIABLE, OwnValue(100.0), OwnValue(0.0), OwnValue(1e12), HostValue(),
        OwnValue("SpecificSurfaceMass"), OwnValue("m2/kg"), PositionAt(0, 0)),
    ROW(SPEC_SURFACE_VOL, REALVARIABLE, OwnValue(1e5), OwnValue(0.0), OwnValue(1e15), HostValue(),
        OwnValue("SpecificSurfaceVol"), OwnValue("m2/m3"), PositionAt(67, 1)),
    ROW(SPEC_SURFACE_VOLTPSR, REALVARIABLE, OwnValue(1e5), OwnValue(0.0), OwnValue(2e35), HostValue(),
        OwnValue("SpecificSurfaceVol"), OwnValue("m2/m3"), PositionAt(67, 1)),
    ROW(SURF_TENS, REALVARIABLE, OwnValue(0.05), OwnValue(0.0), OwnValue(1.0), HostValue(), OwnValue("SurfaceTension"),
        OwnValue("N/m"), PositionAt(21, 1)),
    ROW(TEMPERATURE, REALVARIABLE, OwnValue(25.0), OwnValue(-246.0), OwnValue(5000.0), HostValue(),
        OwnValue("Temperature"), OwnValue("C"), PositionAt(22, 4)),
    ROW(TEMPERATURE_ABS, REALVARIABLE, OwnValue(300.0), OwnValue(27.0), OwnValue(5273.0), HostValue(),
        OwnValue("AbsoluteTemperature"), OwnValue("K"), PositionAt(22, 1)),
    ROW(TEMP_DIFF, REALVARIABLE, OwnValue(10.0), OwnValue(-10000.0), OwnValue(10000.0), HostValue(),
        OwnValue("TemperatureDifference"), OwnValue("C"), PositionAt(31, 4)),
    ROW(TEMP_DROP, TEMP_DIFF, Base(10.0), OwnValue(0.0), OwnValue(1000.0), HostValue(), Base("TemperatureDifference"),
        Base("C"), PositionAt(31, 4)),
    ROW(TEMP_RISE, TEMP_DIFF, Base(10.0), OwnValue(0.0), OwnValue(1000.0), HostValue(), Base("TemperatureDifference"),
        Base("C"), PositionAt(31, 4)),
    ROW(TIMEMIN, REALVARIABLE, OwnValue(1.0), OwnValue(0.0), OwnValue(1e6), HostValue(), OwnValue("TimeMin"),
        OwnValue("min"), PositionAt(24, 5)),
    ROW(TIMESEC, REALVARIABLE, OwnValue(1.0), OwnValue(0.0), OwnValue(1e8), HostValue(), OwnValue("TimeSec"),
        OwnValue("s"), PositionAt(24, 1)),
    ROW(TIME_, REALVARIABLE, OwnValue(1e-4), OwnValue(0.0), OwnValue(10000.0), HostValue(), OwnValue("Time"),
        OwnValue("hr"), PositionAt(24, 2)),
    ROW(TMOM_MASS, REALVARIABLE, OwnValue(10.0), OwnValue(0.0), OwnValue(1e8), HostValue(), HostValue(), HostValue(),
        HostPosition()),
    ROW(VAPFRACTION, FRACTION, Base(0.5), Base(0.0), Base(1.0), HostValue(), OwnValue("MoleFraction"),
        OwnValue("kmol/kmol"), PositionAt(85, 1)),
    ROW(VAPFRACTION_WIDE, FRACTION, OwnValue(0.5), OwnValue(-1.0), OwnValue(1001.0), HostValue(),
        OwnValue("MoleFraction"), OwnValue("kmol/kmol"), PositionAt(85, 1)),
    ROW(VAPMASSFRACTION, FRACTION, Base(0.5), Base(0.0), Base(1.0), HostValue(), OwnValue("MassFraction"),
        OwnValue("kg/kg"), PositionAt(85, 1)),
    ROW(VELOCITY, REALVARIABLE, OwnValue(1.0), OwnValue(0.0), OwnValue(1e5), HostValue(), OwnValue("Velocity"),
        OwnValue("m/s"), PositionAt(25, 1)),
    ROW(VELOCITY_REV, VELOCITY, OwnValue(1.0), OwnValue(-1e5), OwnValue(1e5), HostValue(), Base("Velocity"),
        Base("m/s"), PositionAt(25, 1)),
    ROW(VEL_ANGULAR, REALVARIABLE, OwnValue(5000.0), OwnValue(0.0), OwnValue(1e5), HostValue(),
        OwnValue("AngularVelocityRPM"), OwnValue("rpm"), PositionAt(28, 2)),
    ROW(VISCOSITY, REALVARIABLE, OwnValue(1.0), OwnValue(1e-30), OwnValue(1e5), HostValue(), OwnValue("Viscosity"),
        OwnValue("cP"), PositionAt(26, 2)),
    ROW(VISC_LIQ, VISCOSITY, OwnValue(1.0), Base(1e-30), Base(1e5), HostValue(), Base("Viscosity"), Base("cP"),
        PositionAt(26, 2)),
    ROW(VISC_VAP, VISCOSITY, OwnValue(0.01), Base(1e-30), Base(1e5), HostValue(), Base("Viscosity"), Base("cP"),
        PositionAt(26, 2)),
    ROW(VOLTAGE, REALVARIABLE, OwnValue(100.0), OwnValue(0.0), OwnValue(1e9), HostValue(),
        OwnValue("ElectricalVoltage"), OwnValue("V"), PositionAt(113, 1)),
    ROW(VOLUME, REALVARIABLE, OwnValue(10.0), OwnValue(0.0), OwnValue(1e10), HostValue(), OwnValue("Volume"),
        OwnValue("m3"), PositionAt(27, 1)),
    ROW(VOL_ACT, VOL_MOL, OwnValue(0.0), OwnValue(-1e6), OwnValue(1e6), HostValue(), Base("MolarVolume"),
        Base("m3/kmol"), PositionAt(43, 1)),
    ROW(VOL_MASS, REALVARIABLE, OwnValue(0.1), OwnValue(2e-8), OwnValue(1e30), HostValue(),
        OwnValue("MassSpecificVolume"), OwnValue("m3/kg"), PositionAt(115, 1)),
    ROW(VOL_MOL, REALVARIABLE, OwnValue(0.05), OwnValue(2e-4), OwnValue(1e30), HostValue(), OwnValue("MolarVolume"),
        OwnValue("m3/kmol"), PositionAt(43, 1)),
    ROW(VOL_MOL_LIQ, VOL_MOL, OwnValue(0.05), OwnValue(2e-4), OwnValue(1000.0), HostValue(), Base("MolarVolume"),
        Base("m3/kmol"), PositionAt(43, 1)),
    ROW(VOL_MOL_VAP, VOL_MOL, OwnValue(100.0), OwnValue(0.004), OwnValue(1e30), HostValue(), Base("MolarVolume"),
        Base("m3/kmol"), PositionAt(43, 1)),
    ROW(VOL_PERCENT, PERCENT, Base(50.0), Base(0.0), Base(100.0), HostValue(), OwnValue("VolumePercent"), Base("%"),
        PositionAt(0, 0)),
    ROW(WT_PERCENT, PERCENT, Base(50.0), Base(0.0), Base(100.0), HostValue(), OwnValue("WeightPercent"), Base("%"),
        PositionAt(0, 0)),
    ROW(ZMOM_MASS, REALVARIABLE, OwnValue(0.01), OwnValue(0.0), OwnValue(1e5), HostValue(), HostValue(), HostValue(),
        HostPosition()),
};
#undef ROW

// Stops the build when a row is added or dropped without the matching change to the total. The
// length is part of the array's type, so it is a constant although the table itself is not
// constexpr. Only the number of rows is compared, so each type must be listed once for the count
// to mean full coverage.
static_assert(std::size(kCatalogue) == totals::kVariableTypes);

using Accessor = KZ_Value* (KZ_REALVARIABLE::*)() const;

// Checks one default of one type in two stages: the address of the answer against the base's or
// the host's, then its kind and content. The accessor is a pointer to a member of KZ_REALVARIABLE,
// and calling a virtual member that way dispatches on the real type of the object, so the same
// pointer works for the type, its base and the host. It returns void because the ASSERT macros
// below need that.
void ExpectAnswer(const char* what, Accessor accessor, const ExpectedValue& expected, const KZ_REALVARIABLE& type,
                  const KZ_REALVARIABLE& base, const KZ_REALVARIABLE& host) {
  // All rows and fields share the assertions below, so a failure needs this label next to the type
  // name traced by the caller. Together they read, for example, "upper" within "ANGLE".
  SCOPED_TRACE(what);
  // Kept as a pointer and not copied, since its address is the evidence for the source. Three
  // different objects are queried, so two addresses can agree only if the accessor hands out a
  // value shared between instances and not one stored in each variable.
  const KZ_Value* answer = (type.*accessor)();
  // The address checks are EXPECT, not ASSERT, so an answer from the wrong source still goes on to
  // the content check, and both findings are reported. A new enumerator needs a case here, or its
  // rows would be checked for content only.
  switch (expected.source) {
    case kHostValue:
      // Same object as the host's, so no library type between this one and KZ_REALVARIABLE has
      // replaced the answer.
      EXPECT_EQ(answer, (host.*accessor)());
      // Has to leave here rather than break: a host expectation has a null text and a real of 0,
      // so the checks after the switch would demand a real number equal to zero.
      return;
    case kBaseValue:
      // Comparing with the immediate BASE is enough even for longer chains, because the base has a
      // row too. FLOW_MASS_LIQ_REV must share the quantity object of FLOW_MASS_REV, whose own row
      // requires it to be that of FLOW_MASS, where "MassFlow" is the type's own.
      EXPECT_EQ(answer, (base.*accessor)());
      break;
    case kOwnValue:
      // Identity matters even when the contents agree. FLOW_MASS_LIQ and FLOW_MASS both default to
      // 1000, yet the row says OwnValue, so the two must be distinct objects; comparing the
      // numbers alone could not tell this from an inherited value.
      EXPECT_NE(answer, (base.*accessor)());
      // Checked in addition to the base, because an answer can differ from the base's and still be
      // the host's, for instance where the base replaces the default and the type does not use
      // that replacement.
      EXPECT_NE(answer, (host.*accessor)());
      break;
  }
  // Reached only for own and base answers. The presence of text, not the accessor, selects the
  // branch, so the helper needs no knowledge of which defaults are numbers and which are names.
  if (expected.text) {
    // An ASSERT, because reading the value as a string makes sense only once the kind is known to
    // be text. On failure it returns from this helper alone, and the caller carries on with the
    // next default.
    ASSERT_EQ(answer->kind(), KZ_Value::kText);
    // Compares characters, not pointers: the expected literal lives in this test, so its address
    // says nothing about the library's string.
    EXPECT_STREQ(answer->value().String(), expected.text);
  } else {
    // Guards the read of the number in the same way, so a text answer where a number is expected
    // is reported as a wrong kind.
    ASSERT_EQ(answer->kind(), KZ_Value::kReal);
    // Exact equality on purpose of the table: the defaults are constants and not results of
    // arithmetic, so the literal in the row and the one in the library must give the same double.
    // Very small bounds such as 1e-30 would vanish in an absolute tolerance.
    EXPECT_EQ(answer->value().Real(), expected.real);
  }
}

// Walks the whole table in one test. Everything called here either continues after a failure or
// returns only from ExpectAnswer, so one run reports the mismatches of all rows instead of
// stopping at the first.
TEST(VariableTypeCatalogue, EveryTypeAnswersItsRow) {
  // Built with false, while the types and their bases are built with true. It is the reference for
  // every kHostValue and HostPosition expectation and outlives the loop, so its answers can be
  // compared by address in each row.
  const KZ_REALVARIABLE host(false);
  for (const VariableTypeRow& row : kCatalogue) {
    // Lives until the end of the iteration, so it labels the position checks as well as the
    // failures raised inside ExpectAnswer.
    SCOPED_TRACE(row.type);
    // Comes before the comparisons because they rest on it: with an unrelated BASE, the kBaseValue
    // and kOwnValue checks would compare against a type this one does not inherit from.
    EXPECT_TRUE(row.onItsBase);
    // Held in a local so that the object stays alive through all the checks of the row, including
    // the address comparisons.
    const auto type = row.make(true);
    // Given the same argument as the type, so a difference between the two answers cannot come
    // from how they were built. For rows based on REALVARIABLE this is a second plain
    // KZ_REALVARIABLE, separate from host, which was built with false.
    const auto base = row.makeBase(true);
    // The accessor and the row field must name the same default on each of these six lines. The
    // compiler cannot notice a mismatch, as all accessors share one signature and all fields one
    // type.
    ExpectAnswer("value", &KZ_REALVARIABLE::KZ_DefaultVALUE, row.value, *type, *base, host);
    ExpectAnswer("lower", &KZ_REALVARIABLE::KZ_DefaultLOWER, row.lower, *type, *base, host);
    ExpectAnswer("upper", &KZ_REALVARIABLE::KZ_DefaultUPPER, row.upper, *type, *base, host);
    // Mostly a check that the host's scale comes through untouched. POLATTRATES is a row that
    // expects its own, 1000.
    ExpectAnswer("scale", &KZ_REALVARIABLE::KZ_DefaultSCALE, row.scale, *type, *base, host);
    // From here the expected content is text where the row gives any. The row for GIBBS_MOL_LIQ
    // asks for its own "MolarEnthalpy" object although its base holds the same word, while
    // ENTH_MOL_LIQ must share the object of ENTH_MOL.
    ExpectAnswer("quantity", &KZ_REALVARIABLE::KZ_DefaultPHYSICALQUANTITY, row.quantity, *type, *base, host);
    ExpectAnswer("unit", &KZ_REALVARIABLE::KZ_DefaultBASEUOMNAME, row.unit, *type, *base, host);
    // The host's number is asked for only when the row says so, which keeps the filler zeros of
    // HostPosition out of the comparison. For ANGLE the expected row is 32; for FRACTION it is
    // whatever the host answers.
    EXPECT_EQ(type->KZ_PQRow(), row.position.host ? host.KZ_PQRow() : row.position.row);
    // Checked apart from the row number, since types can share a row and differ only here:
    // TEMPERATURE expects (22, 4) and TEMPERATURE_ABS (22, 1).
    EXPECT_EQ(type->KZ_PQCol(), row.position.host ? host.KZ_PQCol() : row.position.column);
  }
}

}  // namespace
