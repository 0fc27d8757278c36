// What the stream hands to its sub-models and its sensor: the valid phases
// and the chemistry to the electrolyte flashes, the flash basis to the other
// flashes, the valid phases to the sensor.
#include "streams/material_stream.h"

namespace {

// Gives element 1 of `array` what `give` gives it when the sub-model
// exists. The element is looked up, not assumed: this run's statements may
// have chosen a sub-model that the index set computed before them did not
// hold; the set's second computation makes its element, and the next run
// reaches it.
template <class T, class Give>
void GiveChosen(Assigner& a, bool exists, KZ_ARRAY_I<T>& array, Give give) {
  KZ_IntegerSetIter i(OneIf(exists));
  while (i.Next())
    if (KZ_Type* element = Element(array, a.Val(i))) give(static_cast<T&>(*element));
}

// Assigns the stream's current value (read by `value`) to `member`.
template <class T, class Member, class Value>
void HandOver(Assigner& a, int ordinal, bool exists, KZ_ARRAY_I<T>& array, Member T::*member, Value value) {
  GiveChosen(a, exists, array, [&](T& element) { a.Set(ordinal, element.*member, value()); });
}

// An electrolyte flash states the phases of its valid phases, and the
// stream's links read those its own valid phases choose it for: the flash's
// are derived from the stream's.
void HandOverPhases(Assigner& a, int ordinal, bool exists, KZ_ARRAY_I<KZ_PROPS_EFLASH>& array,
                    KZ_VALIDFWPHASETYPE& phases) {
  GiveChosen(a, exists, array, [&](KZ_PROPS_EFLASH& flash) { a.DeriveFrom(ordinal, flash.VALIDPHASES, phases); });
}

}  // namespace

void KZ_MATERIALSTREAM::HandOverToSubModels(Assigner& a) {
  using Sub = MaterialSubModel;
  auto exists = [&](Sub which) { return SubModelExists(a, which); };
  auto basis = [&] { return a.Val(FLASHBASIS); };
  auto chemistry = [&] { return static_cast<KZ_StructureType&>(*CHEMISTRYNAME).v(); };
  HandOverPhases(a, 117, exists(Sub::PEVAP), PEVAP, VALIDPHASES);
  HandOver(a, 118, exists(Sub::PEVAP), PEVAP, &KZ_PROPS_EFLASH::CHEMISTRYNAME, chemistry);
  HandOver(a, 119, exists(Sub::PELIQ), PELIQ, &KZ_PROPS_EFLASH::CHEMISTRYNAME, chemistry);
  HandOverPhases(a, 120, exists(Sub::PELIQ), PELIQ, VALIDPHASES);
  HandOver(a, 121, exists(Sub::PLIQW), PLIQW, &KZ_PROPS_LWE::FLASHBASIS, basis);
  HandOver(a, 122, exists(Sub::PFLASH2), PFLASH2, &KZ_PROPS_FLASH2::FLASHBASIS, basis);
  HandOver(a, 123, exists(Sub::PEFLASH2), PEFLASH2, &KZ_PROPS_EFLASH::CHEMISTRYNAME, chemistry);
  HandOverPhases(a, 124, exists(Sub::PEFLASH2), PEFLASH2, VALIDPHASES);
  HandOver(a, 125, exists(Sub::PFLASH2W), PFLASH2W, &KZ_PROPS_FLASH2W::FLASHBASIS, basis);
  HandOver(a, 126, exists(Sub::PFLASH3), PFLASH3, &KZ_PROPS_FLASH3::FLASHBASIS, basis);
  HandOverPhases(a, 127, exists(Sub::PEVAP_REV), PEVAP_REV, VALIDPHASES);
  HandOver(a, 128, exists(Sub::PEVAP_REV), PEVAP_REV, &KZ_PROPS_EFLASH::CHEMISTRYNAME, chemistry);
  HandOver(a, 129, exists(Sub::PELIQ_REV), PELIQ_REV, &KZ_PROPS_EFLASH::CHEMISTRYNAME, chemistry);
  HandOverPhases(a, 130, exists(Sub::PELIQ_REV), PELIQ_REV, VALIDPHASES);
  HandOver(a, 131, exists(Sub::PLIQW_REV), PLIQW_REV, &KZ_PROPS_LWE::FLASHBASIS, basis);
  HandOver(a, 132, exists(Sub::PFLASH2_REV), PFLASH2_REV, &KZ_PROPS_FLASH2::FLASHBASIS, basis);
  HandOver(a, 133, exists(Sub::PEFLASH2_REV), PEFLASH2_REV, &KZ_PROPS_EFLASH::CHEMISTRYNAME, chemistry);
  HandOverPhases(a, 134, exists(Sub::PEFLASH2_REV), PEFLASH2_REV, VALIDPHASES);
  HandOver(a, 135, exists(Sub::PFLASH2W_REV), PFLASH2W_REV, &KZ_PROPS_FLASH2W::FLASHBASIS, basis);
  HandOver(a, 136, exists(Sub::PFLASH3_REV), PFLASH3_REV, &KZ_PROPS_FLASH3::FLASHBASIS, basis);
}

void KZ_MATERIALSTREAM::SensorPhases(Assigner& a) {
  HandOver(a, 200, SubModelExists(a, MaterialSubModel::SSENSOR), SSENSOR, &KZ_STRMSENSOR::VALIDPHASES,
           [&] { return a.Val(VALIDPHASES); });
}
