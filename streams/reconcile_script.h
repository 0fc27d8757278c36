// The "Reconcile" script of the material and polymer streams: for every
// component it copies the normalised composition or component flow into the
// specified member that the composition basis selects. The line table (the
// script's name, its lines, a null pointer) is shared; each stream type
// builds its own script objects over it (types/scripts.h).
#pragma once
extern const char* const kReconcileScript[];
