/*
 * Relates PROD to EXPORT through the shared exchange equations, so 25 C leaves as 298.15 K.
 */
#include "control/velta_product.h"

#include "control/stream_exchange.h"

const char* KZ_VELTAPRODUCT::KZ_ContainerId() { return "Model VELTAPRODUCT\tV7.2"; }

template <class Walk>
void KZ_VELTAPRODUCT::EquationSection(Walk& w) {
  ExchangeEquations(w, PROD, EXPORT, &ExchangedQuantity::intoSi);
}

KZ_DEFINE_PROTOCOL(KZ_VELTAPRODUCT, KZ_GENERICMODEL)
