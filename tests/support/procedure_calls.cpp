// The instances of the tests' own declarations.
#include "support/procedure_calls.h"

KZ_TEST_DECLARATIONS(KZ_PROC_INSTANCE)
