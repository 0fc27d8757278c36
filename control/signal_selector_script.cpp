// The selector's "Initialize" script: the inputs from the connected
// variables and the output from the selected one.
#include "control/initialize_script.h"
#include "control/signal_selector.h"

namespace {
// In_ goes back to 50 on each pass, ahead of the read, so an input whose read fails does not take
// over the value of the one before it. If the first input reads 80 and the second is not
// connected, they start at 80 and 50.
const char* const kSignalInit[] = {"Initialize",
                                   KZ_INITIALIZE_OPENING_LINES,
                                   "for i = 1 to NSignal.value\n",
                                   "  In_ = 50\n",
                                   "  In_ = Input_(i).InputVariable.Value\n",
                                   "  Input_(i).value = In_\n",
                                   "  If (i-Selsig.value<0.4) Then\n",
                                   "    Out = In_\n",
                                   "  else\n",
                                   "    Out = 0\n",
                                   "  end if\n",
                                   "next\n",
                                   "Output_.value = Out\n",
                                   nullptr};
}  // namespace

KZ_DEFINE_SCRIPT(KZ_SIGNALSELECTOR, kSignalInit)
