// The values the library refused, and what it builds on in their place, kept
// for the instance that refused them while the host shows them so, or until
// the instance ends; and the arrays it holds back from sets it has not taken.
//
// A number or a text refused is put back in the host as its current value,
// so the host shows what the library builds on. A set has no call that
// takes its value over the user's (only an internal index set is the
// type's to give), so the host goes on showing the set as given: the
// library reads the set from here instead (Of), in its assignments and in
// both equation passes alike, whatever the host shows.
//
// The host's arrays follow the set the host shows, and make an element for
// each name it holds the moment they are bound over it. So no array is
// bound over a set whose value the library has not taken: one it refused
// whose names differ from those it builds on, or one of the user's that the
// statements decide and have not decided yet (Await). Such an array is held
// back (HoldBack), and bound once the statements take the value (Take); an
// instance that holds one back over a set refused stops (Stop): it builds
// nothing more.
//
// A number or a text a holder's assignment hands a member of a part, which
// the host keeps the user's value over, is kept too (Hand): the part's
// checks run after the holder's statements, and put it back should they
// refuse the user's value.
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
// Forgets that `owner` refused the value of `member`, where it did: a
// refusal taken back.
TAVRELO_API void Withdraw(const KZ_Type& owner, const KZ_VarParamProp& member);
// Whether an assignment in `context` puts its value in place of a refused
// one, as the host ranks assignments: where none of a context further out
// (a holder's, lower) has put one in (AssignedIn).
TAVRELO_API bool Outranks(const KZ_VarParamProp& member, int context);
// The value put in place of the refused one came from an assignment in
// `context`.
TAVRELO_API void AssignedIn(const KZ_VarParamProp& member, int context);
// Records that an assignment of `assigner`'s in `context` handed `value`, a
// number or a text, to `member`, which holds a value of the user's the host
// keeps over it, where none of a context further out handed one: the value
// the member holds before the user's, should that be refused (Handed). The
// record holds while the host shows the user's value.
TAVRELO_API bool Hand(const KZ_Type& assigner, const KZ_VarParamProp& member, const YWValue& value, int context);
// The value an instance other than `keeper` (a holder of it) handed to
// `member` (Hand), and in `context` the context of its assignment; null
// where none did, or the record holds no more.
TAVRELO_API const YWValue* Handed(const KZ_VarParamProp& member, const KZ_Type& keeper, int& context);
// Records that `owner` derived `value` for `member`, a number or a text,
// which a value of the user's equal to it holds: the value is the type's as
// much as the user's.
TAVRELO_API bool Derived(const KZ_Type& owner, const KZ_VarParamProp& member, const YWValue& value);
// The value the library builds on for `member`, a number or a text that
// holds a value of the user's: the one put back in its place, or the one
// derived for it; null where it keeps none.
TAVRELO_API const YWValue* BuiltOn(const KZ_VarParamProp& member);
// The value of `set` that the library reads: the value it builds on where
// the set's value was refused, else the host's.
TAVRELO_API const KZ_SetValue& Of(const KZ_Set& set);

// A set of `owner`'s that its statements decide, holding a value of the
// user's they have not decided yet: no array is bound over it until they
// take it (Take) or refuse it (Record).
TAVRELO_API bool Await(const KZ_Type& owner, const KZ_Set& set);
// Whether `set` waits for its owner's statements to decide it.
TAVRELO_API bool Awaits(const KZ_Set& set);
// The statements of `set`'s owner take the value the host shows, where the
// set waits for them (a set that does not is left be): the arrays held back
// over it are bound now, where no other of their sets keeps them back.
TAVRELO_API void Take(const KZ_Set& set);
// Whether no array may be bound over `set` as the host shows it: its value
// is refused with other names than those built on, or it waits.
TAVRELO_API bool KeepsArraysOff(const KZ_Set& set);

// An array `binder` would bind over `sets` (`count` of them), one of which
// keeps arrays off: `bind` binds it once none does. False where no memory
// could be had.
using BindArray = void (*)(void* array, KZ_Set* const* sets);
TAVRELO_API bool HoldBack(const KZ_Type& binder, void* array, KZ_Set* const* sets, int count, BindArray bind);
// The array is bound over sets that keep it off no more: it is held back no
// longer.
TAVRELO_API void Bound(const void* array);
// Records that arrays `binder` binds by hand over a set of another
// instance's follow `set` from now on: that it bound them over it, whatever
// it decides later, as no call of the platform unbinds an array. False
// where no memory could be had.
TAVRELO_API bool BoundByHand(const KZ_Type& binder, const KZ_Set& set);
// Whether arrays `binder` bound by hand follow `set` (BoundByHand).
TAVRELO_API bool FollowByHand(const KZ_Type& binder, const KZ_Set& set);

// Whether an array is held back over `set`.
TAVRELO_API bool HeldBackOver(const KZ_Set& set);
// The first set refused (not one that waits) over which `binder` holds an
// array back, or an array is held back over a set that `binder` refused;
// null where there is none.
TAVRELO_API const KZ_Set* RefusedUnderHeldArrays(const KZ_Type& binder);

// Whether no one has told the stop over `set` yet; marks it told by
// `teller`. One line tells a fault, however many instances stop over it, and
// however many runs of their assignments meet it.
TAVRELO_API bool FirstToTell(const KZ_Set& set, const KZ_Type& teller);
// Whether `teller` told the stop over `set`, in this run or an earlier one.
TAVRELO_API bool ToldBy(const KZ_Set& set, const KZ_Type& teller);

// The instance `owner` cannot be built, and builds nothing more; `told`
// where it told why, not where another instance told the fault it stops
// over.
TAVRELO_API bool Stop(const KZ_Type& owner, bool told);
TAVRELO_API bool Stopped(const KZ_Type& owner);
// Whether `owner` stopped without a word of its own.
TAVRELO_API bool StoppedSilently(const KZ_Type& owner);

// How many times the operations above have read an item of the record
// since the process began, counted where the items are read, whatever walk
// reads them: each reads those it concerns, so that the count grows with the
// instances and their values, not with their square.
TAVRELO_API long Visits();

// Forgets that `owner` stopped, before it runs its assignments again.
TAVRELO_API void Restart(const KZ_Type& owner);
// Forgets what `owner` refused, the arrays it held back, and whether it
// stopped, when it ends.
TAVRELO_API void Forget(const KZ_Type& owner);

}  // namespace refused_values
