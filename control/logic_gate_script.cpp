// The gate's "Initialize" script: its inputs from the connected variables,
// the Latch's held value and the output's starting value by gate type.
#include "control/initialize_script.h"
#include "control/logic_gate.h"

namespace {
const char* const kLogicGateInitialize[] = {
    "Initialize",
    KZ_INITIALIZE_OPENING_LINES,
    "for i = 1 to NInputs.value\n",
    "  In_ = 0 ' Default value in case not connected and next statement fails\n",
    "  In_ = Input_(i).InputVariable.Value\n",
    "  Input_(i).value = In_\n",
    "next\n",
    "If LogicGa.value=\"Latch\" Then\n",
    "Default.Value = In_\n",
    "End if\n",
    "If Output_.OutputVariables.Count > 0 Then  ' Only initialize if output is connected\n",
    "Output_.value = Input_(1).Value\n",
    "If LogicGa.value=\"OnDelay\" Then\n",
    "Output_.Value = 0\n",
    "End if\n",
    "If LogicGa.value=\"OffDelay\" Then\n",
    "Output_.Value = 1\n",
    "End if\n",
    "End If\n",
    nullptr};
}  // namespace

KZ_DEFINE_SCRIPT(KZ_LOGICGATE, kLogicGateInitialize)
