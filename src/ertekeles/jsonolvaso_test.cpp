#include "ertekeles/jsonolvaso.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

std::string Beagyazva(std::size_t melyseg, const std::string& nyito, const std::string& zaro) {
  std::string ki;
  for (std::size_t i = 0; i < melyseg; ++i) ki += nyito;
  for (std::size_t i = 0; i < melyseg; ++i) ki += zaro;
  return ki;
}

// An array of `db` zeros.
std::string Nullak(std::size_t db) {
  std::string ki = "[";
  for (std::size_t i = 0; i < db; ++i) ki.append(i ? ",0" : "0");
  return ki.append("]");
}

// Each fault with its kind and its place; keys given twice listed with the
// place of the later one, the value keeping the last.
TEST(JsonOlvaso, HibakEsIsmeteltKulcsokHelyukkel) {
  struct Eset {
    std::string nev, szoveg;
    std::optional<JsonHibaFajta> fajta;
    std::string mutato;  // of the fault
    std::vector<std::string> ismetelt;
  };
  std::string mely64 = Beagyazva(64, "[", "]");
  std::string mely65 = Beagyazva(65, "[", "]");
  std::string mutato64;
  for (int i = 0; i < 64; ++i) mutato64 += "/0";
  const Eset esetek[] = {
      {"plain", R"({"a": [1, 2], "b": {"c": null}})", std::nullopt, "", {}},
      {"repeated item", R"({"a": 1, "b": 2, "a": 3})", std::nullopt, "", {"/a"}},
      {"repeated nested key", R"({"x": [{"s": 1}, {"s": 1, "n": 2, "s": 2}]})", std::nullopt, "", {"/x/1/s"}},
      {"escaped pointer", R"({"a/b": {"~": 1, "~": 1}})", std::nullopt, "", {"/a~1b/~0"}},
      {"same key in two objects", R"([{"a": 1}, {"a": 1}])", std::nullopt, "", {}},
      {"64 deep", mely64, std::nullopt, "", {}},
      {"65 deep", mely65, JsonHibaFajta::kTulMely, mutato64, {}},
      {"100000 deep", Beagyazva(100000, "{\"a\":", "}"), JsonHibaFajta::kTulMely, [] {
         std::string m;
         for (int i = 0; i < 64; ++i) m += "/a";
         return m;
       }(), {}},
      {"overflow in array", R"({"k": [1, 1e309]})", JsonHibaFajta::kTulNagySzam, "/k/1", {}},
      {"overflow as member", R"({"k": {"w": -2e400}})", JsonHibaFajta::kTulNagySzam, "/k/w", {}},
      {"overflow alone", "1e309", JsonHibaFajta::kTulNagySzam, "", {}},
      {"the most values", Nullak(kJsonMaxErtek - 1), std::nullopt, "", {}},
      {"one value more", std::string("{\"k\": ").append(Nullak(kJsonMaxErtek - 1)).append("}"),
       JsonHibaFajta::kTulSokErtek, "/k/" + std::to_string(kJsonMaxErtek - 2), {}},
      {"cut off", R"({"a": )", JsonHibaFajta::kSzintaxis, "", {}},
      {"trailing text", "[1] x", JsonHibaFajta::kSzintaxis, "", {}},
  };
  for (const Eset& e : esetek) {
    const JsonBeolvasott b = JsonBeolvas(e.szoveg);
    ASSERT_EQ(b.hiba.has_value(), e.fajta.has_value()) << e.nev;
    if (e.fajta) {
      EXPECT_EQ(b.hiba->fajta, *e.fajta) << e.nev;
      EXPECT_EQ(b.hiba->mutato, e.mutato) << e.nev;
      EXPECT_TRUE(b.ertek.is_null()) << e.nev;
    }
    EXPECT_EQ(b.ismeteltKulcsok, e.ismetelt) << e.nev;
  }
  EXPECT_EQ(JsonBeolvas(R"({"a": 1, "a": 3})").ertek["a"], 3);
  EXPECT_EQ(JsonBeolvas(R"({"k": [1, 1e309]})").hiba->szam, "1e309");
  EXPECT_EQ(JsonBeolvas(R"({"a": x})").hiba->bajt, 7u);  // the x, counted from 1
}

}  // namespace
