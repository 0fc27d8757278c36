/*
 * Keeps one process-wide count, raised before it is returned: the first element gets 1, leaving 0
 * for none.
 */
#include "frame/arrays.h"

namespace {
unsigned long long elementsMade = 0;
}

unsigned long long ElementsMade() { return elementsMade; }

unsigned long long CountElementMade() { return ++elementsMade; }
