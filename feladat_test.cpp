/*
 * Holds a single placeholder test that passes without calling any code.
 */
#include <gtest/gtest.h>
#include "feladat.h"
TEST(X, Y) { EXPECT_TRUE(true); }
