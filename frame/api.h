// TAVRELO_API marks a class or function that the library exports. Every class
// of the library is written `class TAVRELO_API KZ_<NAME>`; the library is
// compiled with hidden visibility, so what is not marked stays inside it.
//
// TAVRELO_INLINE_API marks a member defined inside its exported class. A
// Windows DLL exports such a member only when it carries the mark itself; the
// definition stays inline for every caller, and a module that uses the
// library compiles its own copy. Elsewhere the class's mark covers it.
//
// TAVRELO_EMIT_INLINE(Class, members...), in the file that defines the
// class's other operations, emits its inline members there, so that every
// build exports them also where nothing in the library calls them.
#pragma once
#include <tuple>

#if defined(_WIN32)
#if defined(TAVRELO_BUILDING)
#define TAVRELO_API __declspec(dllexport)
#define TAVRELO_INLINE_API __declspec(dllexport)
#else
#define TAVRELO_API __declspec(dllimport)
#define TAVRELO_INLINE_API
#endif
#else
#define TAVRELO_API __attribute__((visibility("default")))
#define TAVRELO_INLINE_API
#endif

#define TAVRELO_EMIT_INLINE(Class, ...) \
  [[gnu::used]] static constexpr auto kInlineMembersOf##Class = std::tuple{__VA_ARGS__};
