#include "parancssor/indulas.h"

#include <gtest/gtest.h>

namespace {

TEST(Indulas, KezdoNyelv) {
  // --nyelv wins over the locale, even on a line that is otherwise wrong.
  const char* const angolul[] = {"vesztesegmentes", "--nyelv=en", "-x"};
  EXPECT_EQ(KezdoNyelv(3, angolul), Nyelv::kAngol);
  const char* const magyarul[] = {"vesztesegmentes", "--nyelv", "hu", "t.txt"};
  EXPECT_EQ(KezdoNyelv(4, magyarul), Nyelv::kMagyar);
}

}  // namespace
