// The tables of rows (*.def): each lists nothing through a macro left
// undefined and undefines its macros at its end, so that a file reads one
// table after another defining only the macro it needs.
#include <gtest/gtest.h>

#include <string_view>

#include "library/arrays_of_types.h"
#include "library/totals.h"

namespace {

// Read with no macro defined: a table without its defaults would leave its
// rows behind as calls here.
constexpr int kRowsWithoutMacros = 0
#include "library/arrays.def"
#include "library/global.def"
#include "library/library_types.def"
#include "library/port_types.def"
#include "library/referenced_types.def"
#include "procedures/declarations.def"
#include "types/parameter_types.def"
#include "types/variable_types.def"
    ;
static_assert(kRowsWithoutMacros == 0);

#if defined(ARRAY) || defined(GLOBAL) || defined(LIBRARY_TYPE) || defined(PORT_TYPE) || defined(REFERENCED_TYPE) || \
    defined(PROCEDURE) || defined(KZ_PROC) || defined(PARAMTYPE) || defined(VARTYPE)
#error "a table leaves its macro defined"
#endif

// Each table read with its one macro defined, the same macro name defined
// again for the next table without an #undef in between.
#define KZ_ONE(...) +1
constexpr int kVariableTypes = 0
#define VARTYPE KZ_ONE
#include "types/variable_types.def"
    ;
constexpr int kParameterTypes = 0
#define PARAMTYPE KZ_ONE
#include "types/parameter_types.def"
    ;
constexpr int kPortTypes = 0
#define PORT_TYPE KZ_ONE
#include "library/port_types.def"
    ;
constexpr int kModelStreamAndStructureTypes = 0
#define LIBRARY_TYPE KZ_ONE
#include "library/library_types.def"
    ;
constexpr int kStructureTypes = 0
#define LIBRARY_TYPE(NAME, KIND, ...) +(std::string_view(#KIND) == "Structure")
#include "library/library_types.def"
    ;
// Six files of rows, each undefining the macro it reads.
constexpr int kProcedureDeclarations = 0
#define PROCEDURE KZ_ONE
#include "procedures/declarations.def"
    ;
#undef KZ_ONE

TEST(Tables, EachListsItsRowsWithOnlyItsOwnMacroDefined) {
  EXPECT_EQ(kVariableTypes, totals::kVariableTypes);
  EXPECT_EQ(kParameterTypes, totals::kParameterTypes);
  EXPECT_EQ(kPortTypes, totals::kPorts);
  EXPECT_EQ(kModelStreamAndStructureTypes, totals::kListedTypes);
  EXPECT_EQ(kStructureTypes, totals::kStructures);
  EXPECT_EQ(kProcedureDeclarations, 27 + 29 + 27 + 31 + 28 + 30);
}

// A type row's array column gives one array per shape, in the order written,
// and none when empty.
#define KZ_ARRAY_TEXT(NAME, SHAPE) "KZ_ARRAY_" #SHAPE "<" #NAME ">;"
TEST(Tables, TheArrayColumnGivesEachShapeOnce) {
  EXPECT_EQ(std::string_view("" KZ_EACH_ARRAY(KZ_ARRAY_TEXT, HEATPORT, ARRAYS())), "");
  EXPECT_EQ(std::string_view(KZ_EACH_ARRAY(KZ_ARRAY_TEXT, HEATPORT, ARRAYS(S))), "KZ_ARRAY_S<HEATPORT>;");
  EXPECT_EQ(std::string_view(KZ_EACH_ARRAY(KZ_ARRAY_TEXT, ASSAY, ARRAYS(I, SS, ISS))),
            "KZ_ARRAY_I<ASSAY>;KZ_ARRAY_SS<ASSAY>;KZ_ARRAY_ISS<ASSAY>;");
}
#undef KZ_ARRAY_TEXT

}  // namespace
