#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>

#include "frame/arrays.h"
#include "frame/host_services.h"
#include "kz_refs.h"

namespace {

// Of each type of array recorded, where its arrays keep their binding, from
// the start of their host base: open addressing by the type's address, in
// a table the library holds from its start, so that an array is told apart
// from the first, however short memory is.
struct Place {
  const std::type_info* type;
  std::ptrdiff_t place;
};
constexpr std::size_t kPlaces = 2048;  // over ten times the types of the library's own arrays
constinit Place places[kPlaces] = {};
constinit std::size_t recorded = 0;
// The type asked or recorded last, and its place; -1 where it recorded none.
constinit const std::type_info* lastType = nullptr;
constinit std::ptrdiff_t lastPlace = -1;
// The bindings the slots' owners keep, the last kept first.
constinit KeptBinding* firstKept = nullptr;

Place& SlotOf(const std::type_info* type) {
  const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type));
  std::size_t at = static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 53);  // 11 bits: below kPlaces
  while (places[at].type && places[at].type != type) at = (at + 1) % kPlaces;
  return places[at];
}

// Where the arrays of `array`'s type keep their binding, from the start of
// their host base; -1 for a type that recorded none (the host's own).
std::ptrdiff_t PlaceOf(const KZ_Matrix& array) {
  const std::type_info* type = &typeid(array);
  if (type != lastType) {
    const Place& slot = SlotOf(type);
    lastType = type;
    lastPlace = slot.type ? slot.place : -1;
  }
  return lastPlace;
}

}  // namespace

void RecordBindingPlace(const KZ_Matrix& array, const ArrayBinding& binding) {
  const std::type_info* type = &typeid(array);
  if (type == lastType && lastPlace >= 0) return;
  Place& slot = SlotOf(type);
  if (!slot.type) {
    // One slot stays free, where a search for a type not recorded ends.
    if (recorded + 1 == kPlaces) StopAbout(array, "the library tells at most 2047 types of array apart");
    slot = {type, reinterpret_cast<const char*>(&binding) - reinterpret_cast<const char*>(&array)};
    ++recorded;
  }
  lastType = type;
  lastPlace = slot.place;
}

ArrayBinding* BindingOf(KZ_Matrix& array) {
  const std::ptrdiff_t place = PlaceOf(array);
  return place < 0 ? KeptBinding::Of(array) : reinterpret_cast<ArrayBinding*>(reinterpret_cast<char*>(&array) + place);
}

ArrayBinding& KeptBinding::Keep(const KZ_VirtualBase& slot, KZ_Matrix& array) {
  if (PlaceOf(array) >= 0) {
    Forget();
    return *BindingOf(array);
  }
  slot_ = &slot;
  if (&array == array_) return binding_;
  array.AddRef();
  if (KZ_Matrix* before = std::exchange(array_, &array)) {
    before->Release();
  } else {
    next_ = firstKept;
    if (next_) next_->previous_ = this;
    firstKept = this;
  }
  return binding_;
}

ArrayBinding* KeptBinding::Of(const KZ_Matrix& array) {
  for (KeptBinding* kept = firstKept; kept; kept = kept->next_)
    if (kept->array_ == &array && kept->slot_->VirtualLink() == &array) return &kept->binding_;
  return nullptr;
}

void KeptBinding::Forget() {
  if (!array_) return;
  (previous_ ? previous_->next_ : firstKept) = next_;
  if (next_) next_->previous_ = previous_;
  previous_ = next_ = nullptr;
  std::exchange(array_, nullptr)->Release();
}
