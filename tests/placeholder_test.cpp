/*
 * Passes once the test program has loaded and started; nothing else is checked.
 */
#include <gtest/gtest.h>
TEST(Library, Loads) { SUCCEED(); }
