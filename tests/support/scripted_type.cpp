/*
 * Gives a test model type one named script, held as a table that starts with the name and ends
 * with a null pointer.
 */
#include "support/scripted_type.h"

namespace {
const char* const kInitialize[] = {"Initialize", "Sub Initialize\n", "  X.Value = 1\n", "End Sub\n", nullptr};
}  // namespace

const char* KZ_TESTSCRIPTED::KZ_ContainerId() { return "Model TESTSCRIPTED\tV7.2"; }

KZ_DEFINE_SCRIPT(KZ_TESTSCRIPTED, kInitialize)

KZ_DEFINE_PROTOCOL(KZ_TESTSCRIPTED, KZ_GENERICMODEL)
