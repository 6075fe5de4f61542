#include "nyelv/nyelv.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Every sentence exists in both languages, once, with the same placeholders.
TEST(Katalog, MindenMondatMindketNyelven) {
  EXPECT_EQ(BejegyzesDb(Nyelv::kAngol), kUzDb) << "angol.inc holds an entry twice, or lacks one";
  for (std::size_t i = 0; i < kUzDb; ++i) {
    const auto uz = static_cast<Uz>(i);
    const std::string_view hu = Bejegyzes(Nyelv::kMagyar, uz);
    const std::string_view en = Bejegyzes(Nyelv::kAngol, uz);
    EXPECT_FALSE(hu.empty()) << UzNev(uz) << ": empty in magyar.inc";
    EXPECT_FALSE(en.empty()) << UzNev(uz) << ": missing from angol.inc";
    EXPECT_EQ(Helyorzok(hu), Helyorzok(en)) << UzNev(uz) << ": the two languages use other placeholders";
  }
}

TEST(Katalog, Kitoltes) {
  EXPECT_EQ(Mond(Nyelv::kMagyar, Uz::kNemIrhato, {"nincs hely"}), "nem írható: nincs hely");
  EXPECT_EQ(Mond(Nyelv::kAngol, Uz::kNemIrhato, {"no space"}), "cannot be written: no space");
  // A value is inserted as it is, even when it looks like a placeholder.
  EXPECT_EQ(Mond(Nyelv::kAngol, Uz::kNemIrhato, {"{0}"}), "cannot be written: {0}");
  EXPECT_THROW(Mond(Nyelv::kMagyar, Uz::kNemIrhato), std::logic_error);
  EXPECT_EQ(Helyorzok("a {1} b {{0}} {0}"), 3u);
  EXPECT_EQ(Helyorzok("{2|name|names} {x|y}"), 4u);
}

// English nouns after a number: the first form for exactly 1, the second for
// anything else (0, 11, 21 as well); Hungarian keeps one form.
TEST(Katalog, Tobbesszam) {
  struct Eset {
    const char* szam;
    const char* vart;
  };
  const Eset esetek[] = {
      {"1", "1 dependency lost: the decomposition is not dependency preserving."},
      {"2", "2 dependencies lost: the decomposition is not dependency preserving."},
      {"0", "0 dependencies lost: the decomposition is not dependency preserving."},
      {"11", "11 dependencies lost: the decomposition is not dependency preserving."},
  };
  for (const Eset& e : esetek) {
    EXPECT_EQ(Mond(Nyelv::kAngol, Uz::kOrzesElveszettDb, {e.szam}), e.vart) << e.szam;
  }
  EXPECT_EQ(Mond(Nyelv::kMagyar, Uz::kOrzesElveszettDb, {"2"}), "2 függőség elveszett: a felbontás nem függőségőrző.");
  // Two choices on different values in one sentence.
  EXPECT_EQ(Mond(Nyelv::kAngol, Uz::kRovidLista, {"A", "1", "7", "3"}),
            "A,... (1 more name, 7 bytes not shown; 3 names in all)");
  EXPECT_EQ(Mond(Nyelv::kAngol, Uz::kRovidLista, {"A", "2", "1", "3"}),
            "A,... (2 more names, 1 byte not shown; 3 names in all)");
}

// Hungarian's article by the first sound of the word as it is said: "az"
// before a vowel, numbers by their numeral (1 egy, 5 öt, 1000 ezer), letters
// alone and vowelless capitals by their names (ef, er, es, iksz).
TEST(Katalog, Nevelo) {
  struct Eset {
    const char* szo;
    bool az;
  };
  const Eset esetek[] = {
      {"1", true},       {"2", false},       {"5", true},        {"10", false},     {"11", false},
      {"15", false},     {"50", true},       {"55", true},       {"100", false},    {"101", false},
      {"500", true},     {"1000", true},     {"1999", true},     {"2000", false},   {"5000", true},
      {"10000", false},  {"50000", true},    {"100000", false},  {"500000", true},  {"1000000", true},
      {"5000000", true}, {"20000000", false}, {"0", false},      {"007.txt", false}, {"1.", true},
      {"12.", false},    {"alma", true},     {"körte", false},   {"Ödön", true},    {"ének", true},
      {"Úr", true},      {"--nyelv", false}, {"--ertekel", true}, {"\"x\"", true},  {"\u201ealma\u201d", true},
      {"R1", true},      {"F2", true},       {"B", false},       {"s/t", true},     {"BCNF", false},
      {"SQL", true},     {"NF", true},       {"HTML", false},    {"SZEMELY", false}, {"ORSZAG", true},
      {"-1", false},     {"+5", false},      {"", false},        {"--", false},     {"\u00df", false},
  };
  for (const Eset& e : esetek) EXPECT_EQ(AzNeveloE(e.szo), e.az) << e.szo;
  // The placeholder writes the article and the value, capitalised in {Az:n};
  // it counts as the value's placeholder.
  EXPECT_EQ(Mond(Nyelv::kMagyar, Uz::kSorNfKerdes, {"1", "A,B", "?"}), "Az 1. komponens (A,B) legmagasabb normálformája: ?");
  EXPECT_EQ(Mond(Nyelv::kMagyar, Uz::kSorNfKerdes, {"2", "A,B", "?"}), "A 2. komponens (A,B) legmagasabb normálformája: ?");
  EXPECT_EQ(Mond(Nyelv::kMagyar, Uz::kSorMegoldasVesztesegmentes, {"5"}),
            "A felbontás veszteségmentes: az üldözés végén az 5. sor csupa a.");
  EXPECT_EQ(Mond(Nyelv::kMagyar, Uz::kRosszErtek, {"--nyelv", "hu vagy en"}),
            "a --nyelv kapcsoló ezt az értéket nem fogadja el (értéke lehet: hu vagy en)");
  EXPECT_EQ(Helyorzok("{az:0} {Az:2} {a:1} {az:x}"), 5u);
  EXPECT_THROW(Mond(Nyelv::kMagyar, Uz::kSorMegoldasVesztesegmentes), std::logic_error);
}

// The page fills its sentences itself (web/nyelv.js), knowing {n} alone: no
// sentence of the page takes a plural or an article.
TEST(Katalog, OldalMondataiEgyszeruek) {
  for (std::size_t i = 0; i < kUzDb; ++i) {
    const auto uz = static_cast<Uz>(i);
    if (!UzNev(uz).starts_with("kOldal")) continue;
    for (const Nyelv ny : {Nyelv::kMagyar, Nyelv::kAngol}) {
      const std::string_view m = Bejegyzes(ny, uz);
      EXPECT_EQ(m.find("{az:"), std::string_view::npos) << UzNev(uz);
      EXPECT_EQ(m.find("{Az:"), std::string_view::npos) << UzNev(uz);
      for (std::size_t p = m.find('|'); p != std::string_view::npos; p = m.find('|', p + 1)) {
        EXPECT_FALSE(p >= 2 && m[p - 2] == '{' && m[p - 1] >= '0' && m[p - 1] <= '9') << UzNev(uz);
      }
    }
  }
}

TEST(Katalog, NyelvAKornyezetbol) {
  struct Eset {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Nyelv vart;
  };
  const Eset esetek[] = {
      {nullptr, nullptr, nullptr, Nyelv::kMagyar},
      {nullptr, nullptr, "en_US.UTF-8", Nyelv::kAngol},
      {nullptr, nullptr, "hu_HU.UTF-8", Nyelv::kMagyar},
      {nullptr, nullptr, "C.UTF-8", Nyelv::kMagyar},
      {"", "en_GB", "hu_HU", Nyelv::kAngol},      // an empty variable counts as unset
      {"hu_HU", "en_GB", "en_US", Nyelv::kMagyar},  // LC_ALL first
      {nullptr, "de_DE", "en_US", Nyelv::kMagyar},  // the first set one decides
  };
  for (const Eset& e : esetek) {
    EXPECT_EQ(KornyezetNyelve(e.lcAll, e.lcMessages, e.lang), e.vart)
        << (e.lcAll ? e.lcAll : "-") << " " << (e.lcMessages ? e.lcMessages : "-") << " " << (e.lang ? e.lang : "-");
  }
  // Language codes are read in any case.
  const std::pair<const char*, std::optional<Nyelv>> kodok[] = {
      {"en", Nyelv::kAngol}, {"hu", Nyelv::kMagyar}, {"EN", Nyelv::kAngol},  {"Hu", Nyelv::kMagyar},
      {"de", std::nullopt},  {"e", std::nullopt},    {"enn", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& [kod, vart] : kodok) EXPECT_EQ(NyelvOlvas(kod), vart) << kod;
}

}  // namespace
