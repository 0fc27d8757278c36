// The polymer stream's frame of assignments: the defaults of its globals and
// its internal index sets.
#include "streams/polymer_stream.h"

// Sends the defaults of the stream's globals and the contents of its internal index sets through
// an Assigner, under statement numbers that run from 1 to 48 for the globals and on from 49 to 56
// for the sets. The attribute sets take their members from the polymer_attributes tables, so a
// change there arrives without an edit here. The index sets depend on the stream's present
// choices, which are read through the same Assigner. A separate method runs the stream's other
// assignments in three groups.
void KZ_POLYMERSTREAM::GlobalDefaults(Assigner& a) {
  a.Set(1, *ASEFLOW_SCALE, 1e-9);
  a.Set(2, *ASSFLOW_SCALE, 1e-6);
  a.Set(3, *ASSMOM_SCALE, 0.001);
  a.Set(4, *ASTMOM_SCALE, 1000.0);
  a.Set(5, *ATTSET, KZ_StrSetValue(polymer_attributes::kScalar.elements));
  a.Set(6, *CATATTSET, KZ_StrSetValue(polymer_attributes::kCatalyst.elements));
  a.Set(7, *CATSITEATTSET, KZ_StrSetValue(polymer_attributes::kCatalystSite.elements));
  a.Set(8, *CDSFLOW_SCALE, 1e-6);
  a.Set(9, *CIONFLOW_SCALE, 1e-9);
  a.Set(10, *CIS_FLOW_SCALE, 0.001);
  a.Set(11, *CISFLOW_SCALE, 1e-6);
  a.Set(12, *CPSFLOW_SCALE, 1e-6);
  a.Set(13, *CVSFLOW_SCALE, 1e-6);
  a.Set(14, *DISTRIBUTION, "Off");
  a.Set(15, *DISTTYPE, "MWD");
  a.Set(16, *DSEFLOW_SCALE, 1e-9);
  a.Set(17, *DSSFLOW_SCALE, 1e-6);
  a.Set(18, *DSSMOM_SCALE, 0.001);
  a.Set(19, *DSTMOM_SCALE, 1000.0);
  a.Set(20, *FRAGFLOW_SCALE, 1e-6);
  a.Set(21, *GLOBALFLASHBASIS, "Equation");
  a.Set(22, *GLOBALMAX_SITES, 1.0);
  a.Spec(23, *GLOBALMAX_SITES, 1);
  a.Set(24, *GLOBALPDRIVEN, false);
  a.Set(25, *HTHFLOW_SCALE, 0.001);
  a.Set(26, *LCB_SCALE, 0.001);
  a.Set(27, *LEFLOW_SCALE, 1e-6);
  a.Set(28, *LSFLOW_SCALE, 1e-6);
  a.Set(29, *LSMOM_SCALE, 0.001);
  a.Set(30, *LSTMOM_SCALE, 1000.0);
  a.Set(31, *NPTSMWD, 100);
  a.Set(32, *P0FLOW_SCALE, 1e-9);
  a.Set(33, *POLYMERSTREAMATTS, "No");
  a.Set(34, *PT0FLOW_SCALE, 1e-9);
  a.Set(35, *SATFLOW_SCALE, 0.001);
  a.Set(36, *SCB_SCALE, 0.001);
  a.Set(37, *SEGATTSET, KZ_StrSetValue(polymer_attributes::kSegment.elements));
  a.Set(38, *SFLOW_SCALE, 0.001);
  a.Set(39, *SITEATTSET, KZ_StrSetValue(polymer_attributes::kSite.elements));
  a.Set(40, *SITESEGATTSET, KZ_StrSetValue(polymer_attributes::kSiteSegment.elements));
  a.Set(41, *SMOM_SCALE, 1.0);
  a.Set(42, *TDBFLOW_SCALE, 0.001);
  a.Set(43, *TMOM_SCALE, 1000.0);
  a.Set(44, *TRANSFLO_SCALE, 0.001);
  a.Set(45, *UPDATEVERSION, 13.2);
  a.Set(46, *UPPER, 100000);
  a.Set(47, *XFLOW_SCALE, 0.001);
  a.Set(48, *ZMOM_SCALE, 0.001);
}

// At most one phase sub-model exists, none at a connected inlet; the sensor
// follows SENSORACTIVE alone. A point count too large is reported once per
// run, in the first pass.
void KZ_POLYMERSTREAM::IndexSets(Assigner& a) {
  // Some of the six names begin alike: "Vapor-Liquid" also starts "Vapor-Liquid-FreeWater" and
  // "Vapor-Liquid-Liquid". The match has to be on the whole name, or one stream would fill several
  // of these sets.
  a.IndexSet(49, KZ_PVAP_SET1, OneIf(HoldsPhaseModel(a, "Vapor-Only")));
  a.IndexSet(50, KZ_PLIQ_SET1, OneIf(HoldsPhaseModel(a, "Liquid-Only")));
  a.IndexSet(51, KZ_PLIQW_SET1, OneIf(HoldsPhaseModel(a, "Liquid-FreeWater")));
  a.IndexSet(52, KZ_PFLASH2_SET1, OneIf(HoldsPhaseModel(a, "Vapor-Liquid")));
  a.IndexSet(53, KZ_PFLASH2W_SET1, OneIf(HoldsPhaseModel(a, "Vapor-Liquid-FreeWater")));
  a.IndexSet(54, KZ_PFLASH3_SET1, OneIf(HoldsPhaseModel(a, "Vapor-Liquid-Liquid")));
  a.IndexSet(55, KZ_SSENSOR_SET1, OneIf(SensorActive(a)));
  // Sized by a number of points, where the seven sets above hold one member or none.
  a.IndexSet(56, KZ_RARRAY_SET1, DistributionPoints(a));
}

// Calls neither GlobalDefaults nor IndexSets directly; they are entry points of their own.
void KZ_POLYMERSTREAM::Statements(Assigner& a) {
  ConventionalDefaults(a);
  AttributeSelections(a);
  PortSetsAndSpecifications(a);
}
