#include <gtest/gtest.h>

#include "kz_value.h"

TEST(SetLiteral, Placeholder) { EXPECT_EQ(KZ_StrSetValue("Off\"On\"").SetSize(), 2); }
