// Kinds of the types that the reference wrappers are built over (the KIND
// column of library/referenced_types.def), and filters on them.
#pragma once

enum class ReferencedKind { Variable, Parameter, Array, Port, Companion, Model, Stream, Structure };

// KZ_IF_ARRAY_<KIND>(...) keeps its arguments for arrays only.
#define KZ_IF_ARRAY_Array(...) __VA_ARGS__
#define KZ_IF_ARRAY_Variable(...)
#define KZ_IF_ARRAY_Parameter(...)
#define KZ_IF_ARRAY_Port(...)
#define KZ_IF_ARRAY_Companion(...)
#define KZ_IF_ARRAY_Model(...)
#define KZ_IF_ARRAY_Stream(...)
#define KZ_IF_ARRAY_Structure(...)

// KZ_IF_STRUCTURE_<KIND>(...) keeps its arguments for structure types only.
#define KZ_IF_STRUCTURE_Structure(...) __VA_ARGS__
#define KZ_IF_STRUCTURE_Model(...)
#define KZ_IF_STRUCTURE_Stream(...)
