/*
 * Table-driven tests of the shown form of names and of column widths. The first test runs each
 * input through the three functions that share the escaping rules and checks them against one
 * expected string; the second gives widths by hand, with code points picked at the edges of the
 * width tables. Each failure message carries the label of its row.
 */
#include "feladat/nevmutatas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(NevMutat, MindenBajtLatszikEsSemmiNemVezerel) {
  struct Eset {
    const char* nev;
    // A std::string rather than a pointer, so that a row with the s suffix keeps its NUL byte and
    // what follows it.
    std::string be;
    std::string ki;
  };
  // Some literals are split, as in "\x9b" "b", because a hex escape takes in every hex digit after
  // it and would swallow the letter.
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
    // Ties the width counted without building the text to the width of the expected text.
    EXPECT_EQ(MutatottSzelesseg(e.be), SzovegSzelesseg(e.ki)) << e.nev;
  }
}

TEST(NevMutat, KepernyoSzelesseg) {
  // Code points at the edges of the table's ranges, and names mixing them:
  // what a terminal gives them.
  struct Eset {
    const char* nev;
    std::string szoveg;
    std::size_t oszlop;
  };
  // The widths add up per code point: x, U+0301, U+6F22 and y give 1 + 0 + 2 + 1 = 4.
  const Eset esetek[] = {
      {"ASCII", "AB_1", 4},
      {"accented letter, one code point", "\u00e9", 1},
      {"e and a combining acute accent", "e\u0301", 1},
      {"two combining marks on one letter", "a\u0300\u0323", 1},
      {"last of the combining diacritics, and the next code point", "a\u036f\u0370", 2},
      {"Hebrew point", "\u05d0\u05b8", 1},
      {"Devanagari virama", "\u0915\u094d", 1},
      {"variation selector", "\u2764\ufe0f", 1},
      {"CJK ideographs", "\u6f22\u5b57", 4},
      {"first and last of the unified ideographs", "\u4e00\u9fff", 4},
      {"Hangul syllable, and the conjoining vowel that is a mark", "\uac00\u1161", 2},
      {"hiragana with a combining voiced mark", "\u304b\u3099", 2},
      {"fullwidth Latin letter", "\uff21", 2},
      {"halfwidth katakana", "\uff76", 1},
      {"emoji", "\U0001F600", 2},
      {"ideograph of plane 2", "\U00020000", 2},
      {"Latin, mark and ideograph together", "x\u0301\u6f22y", 4},
      {"a byte outside UTF-8 counts one", "a\xff", 2},
  };
  for (const Eset& e : esetek) {
    EXPECT_EQ(SzovegSzelesseg(e.szoveg), e.oszlop) << e.nev;
    // A name that needs no escape is as wide as itself shown.
    if (!MutatasValtoztatE(e.szoveg)) {
      // The row with byte FF is left out by the condition: it counts 2 as raw text, but its shown
      // form a\xFF takes 5.
      EXPECT_EQ(MutatottSzelesseg(e.szoveg), e.oszlop) << e.nev;
    }
  }
  EXPECT_EQ(KodpontSzelesseg(0x0300), 0);
  EXPECT_EQ(KodpontSzelesseg(0x02FF), 1);
  // U+303E ends a wide range and the next one starts at U+3041, so U+303F falls in the gap and
  // counts 1.
  EXPECT_EQ(KodpontSzelesseg(0x303E), 2);
  EXPECT_EQ(KodpontSzelesseg(0x303F), 1);
}

}  // namespace
