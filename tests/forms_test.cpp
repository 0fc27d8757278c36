// The forms of the variant families, each declared in one line: the class a
// form's name makes reports the container id of that name, and its form
// decides whether it is the external-bound or the entropy form.
#include <gtest/gtest.h>

#include <string>

#include "analysis/assay.h"
#include "analysis/blend.h"
#include "properties/eflash.h"
#include "properties/eflash_ext.h"
#include "properties/flash2.h"
#include "properties/flash2_entr.h"
#include "properties/flash2_ext.h"
#include "properties/flash3.h"
#include "properties/flash3_entr.h"
#include "properties/flash3_ext.h"
#include "properties/free_water_flash.h"
#include "properties/free_water_flash_entropy.h"
#include "properties/free_water_flash_ext.h"
#include "properties/liquid.h"
#include "properties/liquid_entropy.h"
#include "properties/liquid_ext.h"
#include "properties/liquid_water.h"
#include "properties/liquid_water_ext.h"
#include "properties/lle.h"
#include "properties/lle_ext.h"
#include "properties/points.h"

namespace {

// One row of the table: what a form's name promises beside what its class reports. The class
// survives only as a function pointer and two flags, so rows for unrelated classes fit in one
// array.
struct FormCase {
  const char* id;
  // Expected values, written by hand in the table; the pair below is read from the class. Rows are
  // filled by position, so swapping two of these bools would still compile.
  bool bound, entropy;
  const char* (*containerId)();
  bool isBound, isEntropy;
};

template <class T>
constexpr bool DeclaresBound() {
  // The requires test asks only whether T::kBound can be named, not whether it is true. A class
  // without the member gives false instead of a compile error, and one that sets it to false gives
  // false too.
  if constexpr (requires { T::kBound; })
    return T::kBound;
  else
    return false;
}
template <class T>
constexpr bool Entropy() {
  // Same fallback as for kBound: a class that has no kEntropy counts as not entropy.
  if constexpr (requires { T::kEntropy; })
    return T::kEntropy;
  else
    return false;
}
template <class T>
FormCase FormCaseOf(const char* id, bool bound, bool entropy) {
  // The address converts to a plain function pointer only while KZ_ContainerId is a static member
  // taking no arguments.
  return {id, bound, entropy, &T::KZ_ContainerId, DeclaresBound<T>(), Entropy<T>()};
}

TEST(Forms, EachReportsTheIdOfItsNameAndIsBoundOrEntropyAsItsNameSays) {
  const FormCase cases[] = {
      FormCaseOf<KZ_ASSAY>("Model ASSAY\tV7.2", false, false),
      FormCaseOf<KZ_BLEND>("Model BLEND\tV7.2", false, false),
      FormCaseOf<KZ_PROPS_LIQUID>("Model PROPS_LIQUID\tV7.2", false, false),
      FormCaseOf<KZ_PROPS_LIQUID_EXT>("Model PROPS_LIQUID_EXT\tV7.2", true, false),
      FormCaseOf<KZ_PROPS_LIQ_ENTR>("Model PROPS_LIQ_ENTR\tV7.2", false, true),
      FormCaseOf<KZ_PROPS_BUB2>("Model PROPS_BUB2\tV7.2", false, false),
      FormCaseOf<KZ_PROPS_DEW2>("Model PROPS_DEW2\tV7.2", false, false),
      FormCaseOf<KZ_PROPS_LWE>("Model PROPS_LWE\tV7.2", false, false),
      FormCaseOf<KZ_PROPS_LWE_EXT>("Model PROPS_LWE_EXT\tV7.2", true, false),
      FormCaseOf<KZ_PROPS_LLE>("Model PROPS_LLE\tV7.2", false, false),
      FormCaseOf<KZ_PROPS_LLE_EXT>("Model PROPS_LLE_EXT\tV7.2", true, false),
      FormCaseOf<KZ_PROPS_FLASH2>("Model PROPS_FLASH2\tV7.2", false, false),
      FormCaseOf<KZ_PROPS_FLASH2_EXT>("Model PROPS_FLASH2_EXT\tV7.2", true, false),
      FormCaseOf<KZ_PROPS_FLASH2_ENTR>("Model PROPS_FLASH2_ENTR\tV7.2", false, true),
      FormCaseOf<KZ_PROPS_FLASH3>("Model PROPS_FLASH3\tV7.2", false, false),
      FormCaseOf<KZ_PROPS_FLASH3_EXT>("Model PROPS_FLASH3_EXT\tV7.2", true, false),
      FormCaseOf<KZ_PROPS_FLASH3_ENTR>("Model PROPS_FLASH3_ENTR\tV7.2", false, true),
      FormCaseOf<KZ_PROPS_FLASH2W>("Model PROPS_FLASH2W\tV7.2", false, false),
      FormCaseOf<KZ_PROPS_FLASH2W_EXT>("Model PROPS_FLASH2W_EXT\tV7.2", true, false),
      FormCaseOf<KZ_PROPS_FLASH2W_ENTR>("Model PROPS_FLASH2W_ENTR\tV7.2", false, true),
      FormCaseOf<KZ_PROPS_EFLASH>("Model PROPS_EFLASH\tV7.2", false, false),
      FormCaseOf<KZ_PROPS_EFLASH_EXT>("Model PROPS_EFLASH_EXT\tV7.2", true, false),
  };
  for (const FormCase& c : cases) {
    // Names the row in a failure message, since the checks below are shared by all rows.
    SCOPED_TRACE(c.id);
    // Building a std::string makes this compare characters, not pointers. The whole id must match,
    // tab and version included: PROPS_LIQUID_EXT reporting the id of PROPS_LIQUID would fail here.
    EXPECT_EQ(std::string(c.containerId()), c.id);
    EXPECT_EQ(c.isBound, c.bound);
    EXPECT_EQ(c.isEntropy, c.entropy);
  }
}

}  // namespace
