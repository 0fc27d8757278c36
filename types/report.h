// What a type says about its input, in four verbs, one per outcome; the
// message names the instance by its member path (an instance at the root of
// its tree by its type) and, where it has one, the member it is about, its
// subject (for a bound member the object it is linked to). A text of the
// user's goes in as Shown gives it (frame/host_services.h).
//   Note         input passed over as the type defines it; the set-up goes on
//   RefuseValue  a value outside its member's row: the type builds on the value
//                the member had before, which the row's check puts back
//                (types/checked_values.h gives them; no type says it itself)
//   RefuseInput  input the type cannot build on (an option, a record, a
//                combination of values): it builds nothing over it
//   Fail         the set-up went wrong inside, not for the input
// What the type builds never depends on whether the host hears it. The
// assigner and the counting pass speak; the expression pass, which walks the
// same statements again, does not (types/assigner.h, types/walkers.h).
#pragma once
#include <cstdarg>

#include "frame/host_services.h"

class KZ_Type;

// The message of that kind, formatted in a buffer of kMessageLength bytes.
TAVRELO_API void TellAbout(LibraryMessage kind, const KZ_Type& instance, const KZ_Containable* subject,
                           const char* format, va_list args);
TAVRELO_API void Note(const KZ_Type& instance, const KZ_Containable* subject, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
TAVRELO_API void RefuseValue(const KZ_Type& instance, const KZ_Containable* subject, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
TAVRELO_API void RefuseInput(const KZ_Type& instance, const KZ_Containable* subject, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
TAVRELO_API void Fail(const KZ_Type& instance, const char* format, ...) __attribute__((format(printf, 2, 3)));
