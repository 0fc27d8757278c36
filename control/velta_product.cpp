#include "control/velta_product.h"

#include "control/stream_exchange.h"

const char* KZ_VELTAPRODUCT::KZ_ContainerId() { return "Model VELTAPRODUCT\tV7.2"; }

// FLASHTYPE and VALIDPHASES keep their types' defaults: they are the outside
// simulator's to read. The statements assign nothing; they only check that
// the two ports share a component.
void KZ_VELTAPRODUCT::Statements(Assigner& a) { ExchangeListsShare(a, *this, PROD, "PROD", EXPORT, "EXPORT"); }

template <class Walk>
void KZ_VELTAPRODUCT::EquationSection(Walk& w) {
  ExchangeEquations(w, PROD, EXPORT, &ExchangedQuantity::intoSi);
}

KZ_DEFINE_PROTOCOL(KZ_VELTAPRODUCT, KZ_GENERICMODEL)
