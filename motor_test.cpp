#include <gtest/gtest.h>
#include "feladat.h"
TEST(X, Z) { EXPECT_TRUE(true); }
