// The comparison's "Initialize" script: both inputs from the connected
// variables, the output from 0.
#include "control/initialize_script.h"
#include "control/logic_compare.h"

namespace {
// The opening lines' On Error Resume Next carries the script past a failed read, so In1 and In2
// keep the 50 set just before; each default must therefore precede its read. A connected output
// starts at 0 whatever the inputs' relation.
const char* const kLogicCompareInitialize[] = {
    "Initialize",
    KZ_INITIALIZE_OPENING_LINES,
    "In1 = 50  ' Default value in case not connected and next statement fails\n",
    "In1 = Input1.InputVariable.Value\n",
    "In2 = 50  ' Default value in case not connected and next statement fails\n",
    "In2 = Input2.InputVariable.Value\n",
    "Input1.Value = In1\n",
    "Input2.Value = In2\n",
    "\n",
    "If Output_.OutputVariables.Count > 0 Then  ' Only initialize if output is connected\n",
    "  Output_.value = 0\n",
    "End If\n",
    nullptr};
}  // namespace

KZ_DEFINE_SCRIPT(KZ_LOGICCOMPARE, kLogicCompareInitialize)
