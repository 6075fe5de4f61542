#include "parancssor/hibakodok.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

TEST(Ok, MindenOkMindketNyelven) {
  // Every errno Linux has, and some it has not: a reason without control
  // bytes in either language, and never the C library's text, which follows
  // the locale rather than --nyelv.
  for (const Nyelv nyelv : {Nyelv::kMagyar, Nyelv::kAngol}) {
    for (int h = 0; h <= 140; ++h) {
      const std::string ok = Ok(h, nyelv);
      EXPECT_FALSE(ok.empty()) << h;
      for (const char c : ok) {
        EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) << h << ": " << ok;
      }
      if (h != 0) {
        EXPECT_EQ(ok.find(std::strerror(h)), std::string::npos) << h << ": " << ok;
      }
    }
    for (const int ismeretlen : {141, 999, 123456, -1}) {
      EXPECT_NE(Ok(ismeretlen, nyelv).find(std::to_string(ismeretlen)), std::string::npos) << "names the number";
    }
  }
  EXPECT_EQ(Ok(EBADF, Nyelv::kMagyar), "rossz fájlleíró (nincs megnyitva, vagy nem erre a műveletre)");
  EXPECT_EQ(Ok(EMFILE, Nyelv::kAngol), "too many open files (the process's file descriptor limit is reached)");
  EXPECT_EQ(Ok(999, Nyelv::kAngol), "unknown system error (error code 999)");
}

}  // namespace
