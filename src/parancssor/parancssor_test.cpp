#include "parancssor/parancssor.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

TEST(Ok, MindenOkMagyarul) {
  // Every errno Linux has, and some it has not: a reason without accents or
  // control bytes, and never the C library's English.
  for (int h = 0; h <= 140; ++h) {
    const std::string ok = Ok(h);
    EXPECT_FALSE(ok.empty()) << h;
    for (const char c : ok) {
      EXPECT_TRUE(c >= 0x20 && c < 0x7F) << h << ": " << ok;
    }
    if (h != 0) {
      EXPECT_EQ(ok.find(std::strerror(h)), std::string::npos) << h << ": " << ok;
    }
  }
  for (const int ismeretlen : {141, 999, 123456, -1}) {
    EXPECT_NE(Ok(ismeretlen).find(std::to_string(ismeretlen)), std::string::npos) << "names the number";
  }
  EXPECT_EQ(Ok(EBADF), "rossz fajlleiro (nincs megnyitva, vagy nem erre a muveletre)");
  EXPECT_EQ(Ok(EMFILE), "tul sok nyitott fajl (elfogyott a folyamat fajlleiro-korlatja)");
}

}  // namespace
