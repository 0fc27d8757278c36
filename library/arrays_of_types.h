// The array column of the type tables (library/library_types.def and
// library/port_types.def): a row's ARRAYS(SHAPE...) names the shapes of the
// set-indexed arrays the library builds over the type, each KZ_ARRAY_<SHAPE>
// (frame/arrays.h) with the type as its element; ARRAYS() builds none.
//
// KZ_EACH_ARRAY(A, NAME, ARRAYS(...)) applies A(NAME, SHAPE) to each shape.
#pragma once
#include "frame/each_item.h"

#define ARRAYS(...) (__VA_ARGS__)
#define KZ_EACH_ARRAY(A, NAME, SHAPES) KZ_EACH_SHAPE(A, NAME, KZ_SHAPES SHAPES)
#define KZ_SHAPES(...) __VA_ARGS__
#define KZ_EACH_SHAPE(A, NAME, ...) KZ_EACH_ITEM(A, NAME, __VA_ARGS__)
