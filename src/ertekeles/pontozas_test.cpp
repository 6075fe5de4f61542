#include "ertekeles/pontozas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A weights file of any shape is read or refused with its reason and place;
// a weight is a number from 0 to kMaxSuly, so no sum of points overflows.
TEST(Pontozas, SulyokHatarokKozottVagyOkkalElutasitva) {
  struct Eset {
    std::string nev, szoveg;
    bool jo;
    std::string hibaban;  // part of the English reason
  };
  const Eset esetek[] = {
      {"two weights", R"({"kulcsok": 5, "fedes": 0})", true, ""},
      {"the largest", R"({"kulcsok": 1000, "fedes": 1e3})", true, ""},
      {"an integer as a fraction", R"({"kulcsok": 2.0})", true, ""},
      {"above the largest", R"({"kulcsok": 1000.5})", false, "kulcsok is not a number from 0 to 1000"},
      {"huge", R"({"kulcsok": 1e308})", false, "kulcsok is not a number from 0 to 1000"},
      {"out of range", R"({"fedes": 1, "kulcsok": 1e309})", false, "out of range at /kulcsok: 1e309"},
      {"negative", R"({"kulcsok": -1})", false, "kulcsok is not a number"},
      {"a string", R"({"kulcsok": "2"})", false, "kulcsok is not a number"},
      {"twice", R"({"kulcsok": 1, "kulcsok": 2})", false, "twice: /kulcsok"},
      {"unknown item", R"({"kulcs": 1})", false, "unknown item: kulcs; the items are: vesztesegmentes, lezarasok, kulcsok,"},
      {"not an object", "[1]", false, "not a readable JSON object"},
      {"cut off", "{", false, "not a readable JSON object"},
      {"nested deep", "{\"kulcsok\":" + std::string(100000, '[') + std::string(100000, ']') + "}", false,
       "more than 64 levels deep at /kulcsok/0/0"},
  };
  for (const Eset& e : esetek) {
    std::string hiba;
    const auto p = PontozasOlvas(e.szoveg, Nyelv::kAngol, &hiba);
    EXPECT_EQ(p.has_value(), e.jo) << e.nev << ": " << hiba;
    if (!e.jo) {
      EXPECT_NE(hiba.find(e.hibaban), std::string::npos) << e.nev << ": " << hiba;
    }
  }
  std::string hiba;
  // An unknown item's message lists every valid item.
  ASSERT_FALSE(PontozasOlvas(R"({"kulcs": 1})", Nyelv::kAngol, &hiba));
  for (std::size_t i = 0; i < kTetelDb; ++i) {
    EXPECT_NE(hiba.find(TetelNev(static_cast<Tetel>(i))), std::string::npos) << TetelNev(static_cast<Tetel>(i)) << ": " << hiba;
  }
  const auto p = PontozasOlvas(R"({"kulcsok": 1000})", Nyelv::kAngol, &hiba);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->suly[static_cast<std::size_t>(Tetel::kKulcsok)], 1000);
  EXPECT_TRUE(p->kotelezo[static_cast<std::size_t>(Tetel::kKulcsok)]);
  EXPECT_FALSE(p->kotelezo[static_cast<std::size_t>(Tetel::kFedes)]);
}

}  // namespace
