// Applies a macro to each item of a row's list: KZ_EACH_ITEM(M, C, items...)
// gives M(C, item) for every item, in order; nothing for an empty list.
#pragma once

#define KZ_EACH_ITEM(M, C, ...) __VA_OPT__(KZ_EACH_1(M, C, __VA_ARGS__))
#define KZ_EACH_1(M, C, X, ...) M(C, X) __VA_OPT__(KZ_EACH_2(M, C, __VA_ARGS__))
#define KZ_EACH_2(M, C, X, ...) M(C, X) __VA_OPT__(KZ_EACH_3(M, C, __VA_ARGS__))
#define KZ_EACH_3(M, C, X, ...) M(C, X) __VA_OPT__(KZ_EACH_4(M, C, __VA_ARGS__))
#define KZ_EACH_4(M, C, X, ...) M(C, X) __VA_OPT__(KZ_EACH_5(M, C, __VA_ARGS__))
#define KZ_EACH_5(M, C, X, ...) M(C, X) __VA_OPT__(KZ_EACH_6(M, C, __VA_ARGS__))
#define KZ_EACH_6(M, C, X, ...) M(C, X) __VA_OPT__(KZ_EACH_7(M, C, __VA_ARGS__))
#define KZ_EACH_7(M, C, X, ...) M(C, X) __VA_OPT__(KZ_EACH_8(M, C, __VA_ARGS__))
#define KZ_EACH_8(M, C, X, ...) M(C, X) __VA_OPT__(static_assert(false, "a row's list has at most eight items");)
