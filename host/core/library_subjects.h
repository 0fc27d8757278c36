// The members the model library's messages are about, noted while reports
// are made once (kz_diagnostic.h): a check of the host's own leaves a member
// that its type has reported on to that report.
#pragma once
#include <vector>

class KZ_Containable;

namespace host {
// Notes the member a message of the library is about, its subject (none
// when null).
void NoteLibrarySubject(const KZ_Containable* subject);
// Whether a message of the library has been about the member since reports
// began to be made once.
bool LibraryReportedOn(const KZ_Containable* member);
// Notes a member whose value, the user's, was refused: the flowsheet takes
// the value back before the set-up goes on, so that nothing is built over it.
void NoteRefusedValue(const KZ_Containable* member);
// Whether the member's value was refused since the refused values were last
// taken: the user gave one value, which gets one message, however many
// models read it.
bool ValueRefused(const KZ_Containable* member);
// The members noted since the last call, which forgets them.
std::vector<const KZ_Containable*> TakeRefusedValues();
// Whether a member was noted since then.
bool RefusedValuesNoted();
}  // namespace host
