// TAVRELO_API marks a class or function that the library exports. Every class
// of the library is written `class TAVRELO_API KZ_<NAME>`; the library is
// compiled with hidden visibility, so what is not marked stays inside it.
#pragma once
#if defined(_WIN32)
#if defined(TAVRELO_BUILDING)
#define TAVRELO_API __declspec(dllexport)
#else
#define TAVRELO_API __declspec(dllimport)
#endif
#else
#define TAVRELO_API __attribute__((visibility("default")))
#endif
