// VLNEXP_API marks a class or function that the host runtime exports.
//
// VLNEXP_STANDIN marks what the stand-in declares beyond the platform's
// interface: its own bookkeeping, which its code, the driver and the tests
// use. The model library (TAVRELO_BUILDING) is compiled against the
// platform's interface alone: there the mark makes every use an error, a
// virtual table that would name the member included.
#pragma once
#if defined(_WIN32)
#if defined(VLNEXP_BUILDING)
#define VLNEXP_API __declspec(dllexport)
#else
#define VLNEXP_API __declspec(dllimport)
#endif
#else
#define VLNEXP_API __attribute__((visibility("default")))
#endif

#if defined(TAVRELO_BUILDING)
#define VLNEXP_STANDIN [[gnu::unavailable("the stand-in's own: the platform's interface does not give it")]]
#else
#define VLNEXP_STANDIN
#endif
