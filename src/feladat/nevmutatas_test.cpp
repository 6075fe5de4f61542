#include "feladat/nevmutatas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// Code points of the shown form: what a terminal gives one column each.
std::size_t KodpontDb(const std::string& s) {
  std::size_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
  return n;
}

TEST(NevMutat, MindenBajtLatszikEsSemmiNemVezerel) {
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
      {"quote", "a\"b", "a\\\"b"},
      {"UTF-8 letters", "\xc3\xa9kezet \xe2\x82\xac \xf0\x9f\x98\x80", "\xc3\xa9kezet \xe2\x82\xac \xf0\x9f\x98\x80"},
      {"C1 control", "a\xc2\x9b" "b", "a\\u009Bb"},
      {"no-break space", "B\xc2\xa0", "B\\u00A0"},
      {"Arabic letter mark", "\xd8\x9c" "A", "\\u061CA"},
      {"direction override and zero-width space", "\xe2\x80\xae\xe2\x80\x8b", "\\u202E\\u200B"},
      {"invisible operator", "\xe2\x81\xaf", "\\u206F"},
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
    EXPECT_EQ(NevMutatva(e.be), e.ki) << e.nev;
    EXPECT_EQ(MutatasValtoztatE(e.be), e.be != e.ki) << e.nev;
    EXPECT_EQ(MutatottSzelesseg(e.be), KodpontDb(e.ki)) << e.nev;
  }
}

}  // namespace
