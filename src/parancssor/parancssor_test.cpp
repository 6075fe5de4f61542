#include "parancssor/parancssor.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

using namespace std::string_literals;

TEST(NevUzenetbe, EgySorbanMaradEsNemVezerel) {
  struct Eset {
    const char* nev;
    std::string be;
    std::string ki;
  };
  const Eset esetek[] = {
      {"plain", "feladat.txt", "feladat.txt"},
      {"empty", "", ""},
      {"line ends and tab", "a\nb\r\tc", "a\\nb\\r\\tc"},
      {"escape sequence", "\x1b[31m", "\\x1B[31m"},
      {"NUL and DEL", "a\0b\x7f"s, "a\\x00b\\x7F"},
      {"backslash doubled", "a\\n", "a\\\\n"},
      {"UTF-8 letters", "\xc3\xa9kezet \xe2\x82\xac \xf0\x9f\x98\x80", "\xc3\xa9kezet \xe2\x82\xac \xf0\x9f\x98\x80"},
      {"C1 control", "a\xc2\x9b" "b", "a\\u009Bb"},
      {"direction override and zero-width space", "\xe2\x80\xae\xe2\x80\x8b", "\\u202E\\u200B"},
      {"byte order mark", "\xef\xbb\xbf" "a", "\\uFEFFa"},
      {"lone continuation byte", "\x80", "\\x80"},
      {"sequence cut short", "\xe2\x82", "\\xE2\\x82"},
      {"sequence cut by ASCII", "\xc3" "a", "\\xC3a"},
      {"overlong slash", "\xc0\xaf", "\\xC0\\xAF"},
      {"overlong three bytes", "\xe0\x80\xaf", "\\xE0\\x80\\xAF"},
      {"surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
      {"above U+10FFFF", "\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"byte FF", "\xff", "\\xFF"},
  };
  for (const Eset& e : esetek) {
    EXPECT_EQ(NevUzenetbe(e.be), e.ki) << e.nev;
  }
}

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
