// A test-only type with a named script held as lines of text.
#pragma once
#include "pellicon.h"
#include "types/protocol.h"
#include "types/scripts.h"

#define KZ_TESTSCRIPTED_MEMBERS(M) M(X, KZ_REALVARIABLE)

class KZ_TESTSCRIPTED : public KZ_GENERICMODEL {
  KZ_GENERATED_TYPE(KZ_TESTSCRIPTED, KZ_GENERICMODEL)
  KZ_SCRIPTED
};
