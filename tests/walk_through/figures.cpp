// The library's figures compared with its tables, which hold the
// walk-through's rows here (extract_gain.py).
#include "library/reference_counts.h"
