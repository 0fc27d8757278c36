// The links of the reverse-flow property sub-models: "KZ_Eqn102" to
// "KZ_Eqn143", statement k in block k. The chosen sub-model gets the state
// of what enters backwards through the outlet (TREV, ZREV, HREV) and the
// stream's P; the electrolyte flashes that hold liquid also the stream's
// generation.
#include "streams/material_stream_links.h"

template <class Walk>
void KZ_MATERIALSTREAM::ReverseLinks(Walk& w) {
  using Sub = MaterialSubModel;
  KZ_COMPONENTLISTNAME& outlet = *OUT_P.ComponentList();
  KZ_COMPONENTLISTNAME& own = *ComponentList();

  // T, P, the composition into `composition` and the enthalpy into
  // `enthalpy`, from statement `first` on.
  auto state = [&]<class SubModel, class Composition, class Enthalpy>(SubModelLinks<Walk, SubModel>& links, int first,
                                                                      Composition SubModel::*composition,
                                                                      Enthalpy SubModel::*enthalpy) {
    links.Link(first, &SubModel::T, OUT_P.TREV);
    links.Link(first + 1, &SubModel::P, P);
    links.Link(first + 2, composition, OUT_P.ZREV, outlet);
    links.Link(first + 3, enthalpy, OUT_P.HREV);
  };

  SubModelLinks solid(w, *this, Sub::PSOL_REV, PSOL_REV);
  state(solid, 102, &KZ_PROPS_SOLID::X, &KZ_PROPS_SOLID::H);
  SubModelLinks vapor(w, *this, Sub::PVAP_REV, PVAP_REV);
  state(vapor, 106, &KZ_PROPS_VAPOR::Y, &KZ_PROPS_VAPOR::H);
  SubModelLinks eVapor(w, *this, Sub::PEVAP_REV, PEVAP_REV);
  state(eVapor, 110, &KZ_PROPS_EFLASH::Y, &KZ_PROPS_EFLASH::HV);
  SubModelLinks liquid(w, *this, Sub::PLIQ_REV, PLIQ_REV);
  state(liquid, 114, &KZ_PROPS_LIQUID::X, &KZ_PROPS_LIQUID::H);
  SubModelLinks eLiquid(w, *this, Sub::PELIQ_REV, PELIQ_REV);
  state(eLiquid, 118, &KZ_PROPS_EFLASH::XS, &KZ_PROPS_EFLASH::HLS);
  eLiquid.Link(122, &KZ_PROPS_EFLASH::GEN, GEN, own);
  SubModelLinks liquidWater(w, *this, Sub::PLIQW_REV, PLIQW_REV);
  state(liquidWater, 123, &KZ_PROPS_LWE::Z, &KZ_PROPS_LWE::H);
  SubModelLinks flash2(w, *this, Sub::PFLASH2_REV, PFLASH2_REV);
  state(flash2, 127, &KZ_PROPS_FLASH2::Z, &KZ_PROPS_FLASH2::H);
  SubModelLinks eFlash2(w, *this, Sub::PEFLASH2_REV, PEFLASH2_REV);
  state(eFlash2, 131, &KZ_PROPS_EFLASH::ZT, &KZ_PROPS_EFLASH::HT);
  eFlash2.Link(135, &KZ_PROPS_EFLASH::GEN, GEN, own);
  SubModelLinks flash2w(w, *this, Sub::PFLASH2W_REV, PFLASH2W_REV);
  state(flash2w, 136, &KZ_PROPS_FLASH2W::Z, &KZ_PROPS_FLASH2W::H);
  SubModelLinks flash3(w, *this, Sub::PFLASH3_REV, PFLASH3_REV);
  state(flash3, 140, &KZ_PROPS_FLASH3::Z, &KZ_PROPS_FLASH3::H);
}

KZ_EQUATION_PART(KZ_MATERIALSTREAM, ReverseLinks)
