// The links of the forward property sub-models: "KZ_Eqn1" to "KZ_Eqn101",
// statement k in block k. The chosen sub-model gets the stream's T and P and
// the inlet's composition; its enthalpy is the inlet's, its densities, phase
// compositions, fractions and molar weights the stream's.
#include "streams/material_stream_links.h"

// Creating a SubModelLinks states nothing. Each Link tests its sub-model's condition for itself,
// so all ten sub-models are written out here without a branch, and one that does not exist adds no
// equation. The number given to Link is both block and statement, so a number used twice would put
// two different links under one label.
template <class Walk>
void KZ_MATERIALSTREAM::ForwardLinks(Walk& w) {
  using Sub = MaterialSubModel;
  KZ_COMPONENTLISTNAME& inlet = *IN_F.ComponentList();
  // GEN is a member of the stream and is linked over the stream's own list, while IN_F.Z is linked
  // over the list of the port it belongs to.
  KZ_COMPONENTLISTNAME& own = *ComponentList();

  SubModelLinks solid(w, *this, Sub::PSOL, PSOL);
  solid.Link(1, &KZ_PROPS_SOLID::T, T);
  solid.Link(2, &KZ_PROPS_SOLID::P, P);
  // A link over a set covers only the components that the sub-model's list and that set share.
  // With A, B and C in the sub-model and A and B at the inlet, equations arise for A and B, and
  // X(C) gets none here.
  solid.Link(3, &KZ_PROPS_SOLID::X, IN_F.Z, inlet);
  // The enthalpy goes to the port, not to the stream's H. InletState equates H with IN_F.H, but
  // with reverse flow it does so only for the forward direction of F and otherwise takes
  // OUT_P.HREV.
  solid.Link(4, &KZ_PROPS_SOLID::H, IN_F.H);
  solid.Link(5, &KZ_PROPS_SOLID::RHO, RHO);

  SubModelLinks vapor(w, *this, Sub::PVAP, PVAP);
  vapor.Link(6, &KZ_PROPS_VAPOR::T, T);
  vapor.Link(7, &KZ_PROPS_VAPOR::P, P);
  vapor.Link(8, &KZ_PROPS_VAPOR::Y, IN_F.Z, inlet);
  vapor.Link(9, &KZ_PROPS_VAPOR::H, IN_F.H);
  vapor.Link(10, &KZ_PROPS_VAPOR::RHO, RHO);

  SubModelLinks eVapor(w, *this, Sub::PEVAP, PEVAP);
  eVapor.Link(11, &KZ_PROPS_EFLASH::T, T);
  eVapor.Link(12, &KZ_PROPS_EFLASH::P, P);
  eVapor.Link(13, &KZ_PROPS_EFLASH::Y, IN_F.Z, inlet);
  eVapor.Link(14, &KZ_PROPS_EFLASH::HV, IN_F.H);
  eVapor.Link(15, &KZ_PROPS_EFLASH::RHOV, RHO);

  SubModelLinks liquid(w, *this, Sub::PLIQ, PLIQ);
  liquid.Link(16, &KZ_PROPS_LIQUID::T, T);
  liquid.Link(17, &KZ_PROPS_LIQUID::P, P);
  liquid.Link(18, &KZ_PROPS_LIQUID::X, IN_F.Z, inlet);
  liquid.Link(19, &KZ_PROPS_LIQUID::H, IN_F.H);
  liquid.Link(20, &KZ_PROPS_LIQUID::RHO, RHO);

  // The same flash type serves PEVAP, PELIQ and PEFLASH2, and the members linked make the
  // difference: Y, HV and RHOV for PEVAP, XS, HLS and RHOLS here.
  SubModelLinks eLiquid(w, *this, Sub::PELIQ, PELIQ);
  eLiquid.Link(21, &KZ_PROPS_EFLASH::T, T);
  eLiquid.Link(22, &KZ_PROPS_EFLASH::P, P);
  eLiquid.Link(23, &KZ_PROPS_EFLASH::XS, IN_F.Z, inlet);
  eLiquid.Link(24, &KZ_PROPS_EFLASH::RHOLS, RHO);
  eLiquid.Link(25, &KZ_PROPS_EFLASH::RHOL, RHO_A);
  eLiquid.Link(26, &KZ_PROPS_EFLASH::HLS, IN_F.H);
  eLiquid.Link(27, &KZ_PROPS_EFLASH::GEN, GEN, own);

  SubModelLinks liquidWater(w, *this, Sub::PLIQW, PLIQW);
  liquidWater.Link(28, &KZ_PROPS_LWE::T, T);
  liquidWater.Link(29, &KZ_PROPS_LWE::P, P);
  liquidWater.Link(30, &KZ_PROPS_LWE::Z, IN_F.Z, inlet);
  // Each liquid keeps its own component set, so a component in L1COMPS but not in L2COMPS gets an
  // equation for X1 and none for X2.
  liquidWater.Link(31, &KZ_PROPS_LWE::X1, X1, L1COMPS);
  liquidWater.Link(32, &KZ_PROPS_LWE::X2, X2, L2COMPS);
  liquidWater.Link(33, &KZ_PROPS_LWE::LF1, LF1);
  liquidWater.Link(34, &KZ_PROPS_LWE::LF2, LF2);
  liquidWater.Link(35, &KZ_PROPS_LWE::H, IN_F.H);
  liquidWater.Link(36, &KZ_PROPS_LWE::RHOL1, RHOL1);
  liquidWater.Link(37, &KZ_PROPS_LWE::RHOL2, RHOL2);
  liquidWater.Link(38, &KZ_PROPS_LWE::MWL1, MWL1);
  liquidWater.Link(39, &KZ_PROPS_LWE::MWL2, MWL2);

  SubModelLinks flash2(w, *this, Sub::PFLASH2, PFLASH2);
  flash2.Link(40, &KZ_PROPS_FLASH2::T, T);
  flash2.Link(41, &KZ_PROPS_FLASH2::P, P);
  flash2.Link(42, &KZ_PROPS_FLASH2::Z, IN_F.Z, inlet);
  flash2.Link(43, &KZ_PROPS_FLASH2::X, X, LCOMPS);
  flash2.Link(44, &KZ_PROPS_FLASH2::Y, Y, VCOMPS);
  flash2.Link(45, &KZ_PROPS_FLASH2::VF, VF);
  flash2.Link(46, &KZ_PROPS_FLASH2::VFR, VFR);
  flash2.Link(47, &KZ_PROPS_FLASH2::LF, LF);
  flash2.Link(48, &KZ_PROPS_FLASH2::H, IN_F.H);
  flash2.Link(49, &KZ_PROPS_FLASH2::RHOV, RHOV);
  flash2.Link(50, &KZ_PROPS_FLASH2::RHOL, RHOL);
  flash2.Link(51, &KZ_PROPS_FLASH2::MWV, MWV);
  flash2.Link(52, &KZ_PROPS_FLASH2::MWL, MWL);

  SubModelLinks eFlash2(w, *this, Sub::PEFLASH2, PEFLASH2);
  eFlash2.Link(53, &KZ_PROPS_EFLASH::T, T);
  eFlash2.Link(54, &KZ_PROPS_EFLASH::P, P);
  eFlash2.Link(55, &KZ_PROPS_EFLASH::ZT, IN_F.Z, inlet);
  eFlash2.Link(56, &KZ_PROPS_EFLASH::XS, X, LCOMPS);
  eFlash2.Link(57, &KZ_PROPS_EFLASH::Y, Y, VCOMPS);
  eFlash2.Link(58, &KZ_PROPS_EFLASH::VF, VF);
  eFlash2.Link(59, &KZ_PROPS_EFLASH::VFR, VFR);
  eFlash2.Link(60, &KZ_PROPS_EFLASH::LSF, LF);
  eFlash2.Link(61, &KZ_PROPS_EFLASH::HT, IN_F.H);
  eFlash2.Link(62, &KZ_PROPS_EFLASH::RHOV, RHOV);
  // The names cross over here: the stream's RHOL equals the flash's RHOLS, while the flash's own
  // RHOL goes to RHO_A. Pairing equal names would link the wrong densities.
  eFlash2.Link(63, &KZ_PROPS_EFLASH::RHOLS, RHOL);
  eFlash2.Link(64, &KZ_PROPS_EFLASH::RHOL, RHO_A);
  eFlash2.Link(65, &KZ_PROPS_EFLASH::MWV, MWV);
  eFlash2.Link(66, &KZ_PROPS_EFLASH::MWLS, MWL);
  eFlash2.Link(67, &KZ_PROPS_EFLASH::GEN, GEN, own);

  // The free-water two-phase and the three-phase flash link the same
  // members.
  auto threePhase = [&]<class Flash>(SubModelLinks<Walk, Flash> links, int first) {
    // The 17 links take the numbers from first to first + 16, so a link added here lengthens both
    // ranges and the second call's start must move with it.
    links.Link(first, &Flash::T, T);
    links.Link(first + 1, &Flash::P, P);
    links.Link(first + 2, &Flash::Z, IN_F.Z, inlet);
    links.Link(first + 3, &Flash::X1, X1, L1COMPS);
    links.Link(first + 4, &Flash::X2, X2, L2COMPS);
    links.Link(first + 5, &Flash::Y, Y, VCOMPS);
    links.Link(first + 6, &Flash::VF, VF);
    links.Link(first + 7, &Flash::VFR, VFR);
    links.Link(first + 8, &Flash::LF1, LF1);
    links.Link(first + 9, &Flash::LF2, LF2);
    links.Link(first + 10, &Flash::H, IN_F.H);
    links.Link(first + 11, &Flash::RHOV, RHOV);
    links.Link(first + 12, &Flash::RHOL1, RHOL1);
    links.Link(first + 13, &Flash::RHOL2, RHOL2);
    links.Link(first + 14, &Flash::MWV, MWV);
    links.Link(first + 15, &Flash::MWL1, MWL1);
    links.Link(first + 16, &Flash::MWL2, MWL2);
  };
  // Starting at 68, this call ends at 84, and the next one runs from 85 to 101 without overlap.
  threePhase(SubModelLinks(w, *this, Sub::PFLASH2W, PFLASH2W), 68);
  threePhase(SubModelLinks(w, *this, Sub::PFLASH3, PFLASH3), 85);
}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, ForwardLinks)
