// The values the library refused, and what it builds on in their place, kept
// for the instance that refused them while the host shows them so, or until
// the instance ends.
//
// A number or a text refused is put back in the host as its current value,
// so the host shows what the library builds on. A set has no call that
// takes its value over the user's (only an internal index set is the
// type's to give), so the host goes on showing the set as given: the
// library reads the set from here instead (Of), in its assignments and in
// both equation passes alike, whatever the host shows. The host's arrays
// follow the set the host shows; where the value the library builds on
// names an element that set lacks, the instance cannot be built, and stops
// (Stop): it builds nothing more.
#pragma once
#include "frame/api.h"
#include "kz_set.h"

namespace refused_values {

// Records that `owner` refused the value of `member`, and builds on `before`
// in its place, where a number or a text has been put back. The record
// holds while the host shows the member as it showed it then: a set as the
// user gave it, a number or a text as put back; from one run of the owner's
// assignments to the next, as the user's value stays. False where no memory
// could be had for it.
TAVRELO_API bool Record(const KZ_Type& owner, const KZ_VarParamProp& member, const YWValue& before);
// Whether the value of `member` is refused, and the record holds.
TAVRELO_API bool Holds(const KZ_VarParamProp& member);
// The value of `set` that the library reads: the value it builds on where
// the set's value was refused, else the host's.
TAVRELO_API const KZ_SetValue& Of(const KZ_Set& set);

// The instance `owner` cannot be built, and builds nothing more.
TAVRELO_API bool Stop(const KZ_Type& owner);
TAVRELO_API bool Stopped(const KZ_Type& owner);

// Forgets that `owner` stopped, before it runs its assignments again.
TAVRELO_API void Restart(const KZ_Type& owner);
// Forgets what `owner` refused, and whether it stopped, when it ends.
TAVRELO_API void Forget(const KZ_Type& owner);

}  // namespace refused_values
