// TAVRELO_API marks a class or function that the library exports. Every class
// of the library is written `class TAVRELO_API KZ_<NAME>`.
#pragma once
#define TAVRELO_API
