#include "nyelv/nyelv.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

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
  EXPECT_EQ(NyelvOlvas("en"), Nyelv::kAngol);
  EXPECT_EQ(NyelvOlvas("hu"), Nyelv::kMagyar);
  EXPECT_EQ(NyelvOlvas("EN"), std::nullopt);
}

}  // namespace
