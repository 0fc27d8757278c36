// A type of another module, derived from the library's work stream: a
// fraction of the power is lost. Set up by the host, its own equation
// follows the work stream's four, in the block after theirs.
#include <cstdio>
#include <string>

#include "frame/create.h"
#include "kz_agreement.h"
#include "kz_evaluator.h"
#include "kz_flowsheet.h"
#include "types/work_stream.h"

#define KZ_METEREDWORK_MEMBERS(M) M(LOSS, KZ_POWER, "Power lost")

class KZ_METEREDWORK : public KZ_WORKSTREAM {
  KZ_GENERATED_TYPE(KZ_METEREDWORK, KZ_WORKSTREAM)
  template <class Walk>
  void EquationSection(Walk& w);
};

const char* KZ_METEREDWORK::KZ_ContainerId() { return "Model METEREDWORK\tV7.2"; }

template <class Walk>
void KZ_METEREDWORK::EquationSection(Walk& w) {
  w.Eq(1, 1, LOSS, 0.05_r * W);
}

KZ_DEFINE_PROTOCOL(KZ_METEREDWORK, KZ_WORKSTREAM)

// Prints the last equation as the host recorded it; fails unless it is the
// type's own, in the block after the work stream's, and the passes agree.
int main() {
  Flowsheet sheet;
  KZ_METEREDWORK* meter = CreateForHost<KZ_METEREDWORK>(true);
  if (!meter) return 1;
  meter->AddRef();
  sheet.Add("M1", meter);
  if (!sheet.SetUp(meter)) return 1;
  const auto& equations = meter->Equations();
  if (equations.empty()) return 1;
  const RecordedEquation& own = equations.back();
  const std::string tokens = host::RenderTokens(own.tokens, meter);
  const host::PassAgreement agreement = host::CheckPassAgreement(*meter);
  std::printf("%zu equations, the last \"%s\", block %d: %s; %s\n", equations.size(), own.name.c_str(),
              own.block - sheet.FirstBlock(meter), tokens.c_str(),
              agreement.Agrees() ? "the passes agree" : agreement.Report().c_str());
  const bool right = equations.size() == 5 && own.name == "KZ_Eqn1" && own.block == sheet.FirstBlock(meter) + 5 &&
                     tokens == "opMinus LOSS opTimes 0.05 W" && agreement.Agrees();
  return right ? 0 : 1;
}
