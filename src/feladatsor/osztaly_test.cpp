#include "feladatsor/osztaly.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "feladat/feladat.h"
#include "ertekeles/kiiras.h"
#include "feladat/sha256.h"

namespace {

// Two variants, numbered 3 and 7 (not their places in the list), with
// different columns, so that an answer read against the wrong one shows.
constexpr const char* kHarmas = "A,B\nB,C\n\nB->C\n";  // lossless, key A,B
constexpr const char* kHetes = "P,Q\nQ,R\n\nP->Q\n";   // lossy, key P,R

struct Sor {
  std::unique_ptr<Feladat> harmas, hetes;
  std::string harmasHash = Sha256Hexa(kHarmas), hetesHash = Sha256Hexa(kHetes);
  std::unique_ptr<Osztaly> osztaly;

  explicit Sor(const Pontozas& p = [] {
    Pontozas m;
    m.kotelezo.fill(true);
    return m;
  }()) {
    std::istringstream a(kHarmas), b(kHetes);
    harmas = std::make_unique<Feladat>(a);
    hetes = std::make_unique<Feladat>(b);
    osztaly = std::make_unique<Osztaly>(
        std::vector<OsztalyValtozat>{{3, harmasHash, harmas.get(), p}, {7, hetesHash, hetes.get(), p}});
  }
  Ertekeles Jegy(const std::string& valasz, const std::string& ut) const {
    return osztaly->Ertekel(osztaly->Parosit(ValaszAzonosit(valasz), ut), valasz, ut, Visszajelzes::kTipp);
  }
};

std::vector<std::string> Kodok(const std::vector<OlvasasiHiba>& l) {
  std::vector<std::string> ki;
  for (const OlvasasiHiba& h : l) ki.push_back(h.kod);
  return ki;
}

// Each route alone, the order in which they win, their disagreements (graded
// as the winner, not gradable) and the unmatched (no item, not gradable).
TEST(Osztaly, ParositasUtvonalankentEsEllentmondasok) {
  const Sor sor;
  struct Eset {
    const char* nev;
    std::string valasz, ut;
    std::optional<std::size_t> valtozat;  // nothing: unmatched
    std::vector<std::string> okok;
    std::size_t sor = 0;  // the first reason's line
  };
  const std::string h3 = "feladat: " + sor.harmasHash + "\n", h7 = "feladat: " + sor.hetesHash + "\n";
  const std::vector<Eset> esetek = {
      {"hash", h7, "kovacs.txt", 7, {}},
      {"hash json", "{\"feladat\": \"" + sor.harmasHash + "\"}", "kovacs.json", 3, {}},
      {"szam", "valtozat: 3\n", "kovacs.txt", 3, {}},
      {"szam angolul", "variant: 7\n", "kovacs.txt", 7, {}},
      {"fajlnev", "vesztesegmentes: igen\n", "valaszok/007-kovacs.txt", 7, {}},
      {"fajlnev vezeto nulla nelkul", "", "3.txt", 3, {}},
      {"mind egyezik", h3 + "valtozat: 3\n", "003-x.txt", 3, {}},
      {"hash nyer a szam ellen", "valtozat: 3\n" + h7, "x.txt", 7, {"VALTOZAT_ELTER"}, 1},
      {"hash nyer a fajlnev ellen", h7, "003-x.txt", 7, {"VALTOZAT_ELTER"}, 0},
      {"hash nyer mindketto ellen", h7 + "valtozat: 3\n", "003-x.txt", 7, {"VALTOZAT_ELTER", "VALTOZAT_ELTER"}, 2},
      {"szam nyer a fajlnev ellen", "valtozat: 7\n", "003-x.txt", 7, {"VALTOZAT_ELTER"}, 0},
      {"nem letezo szam a hash mellett", h3 + "valtozat: 99\n", "x.txt", 3, {"VALTOZAT_ELTER"}, 2},
      {"mas feladat hashe", "feladat: " + std::string(64, '0') + "\nvaltozat: 3\n", "003.txt", std::nullopt,
       {"MAS_FELADAT"}, 1},
      {"nem letezo szam", "valtozat: 5\n", "003.txt", std::nullopt, {"ISMERETLEN_VALTOZAT"}, 1},
      {"nem letezo fajlnev", "", "valaszok/012-x.txt", std::nullopt, {"ISMERETLEN_VALTOZAT"}, 0},
      {"konyvtar szama nem szamit", "", "003/kovacs.txt", std::nullopt, {"NINCS_VALTOZAT"}, 0},
      {"semmi", "vesztesegmentes: igen\n", "kovacs.txt", std::nullopt, {"NINCS_VALTOZAT"}, 0},
      // An answer that could not be read is unmatched for its reading fault,
      // with that fault's place, not for naming no variant.
      {"hibas szam", "valtozat: harom\n", "kovacs.txt", std::nullopt, {"ROSSZ_ERTEK"}, 1},
      {"hibas json", "{\"valtozat\": 3,", "rossz.json", std::nullopt, {"JSON_HIBA"}, 0},
      {"json de nem objektum", "[]", "rossz.json", std::nullopt, {"JSON_HIBA"}, 0},
      {"ket szam", "valtozat: 7\nvaltozat: 8\n", "kovacs.txt", std::nullopt, {"ISMETELT_TETEL"}, 2},
      {"ket szam json", "{\"valtozat\": 3, \"variant\": 7}", "kovacs.json", std::nullopt, {"ISMETELT_TETEL"}, 0},
  };
  for (const Eset& c : esetek) {
    const Parositas p = sor.osztaly->Parosit(ValaszAzonosit(c.valasz), c.ut);
    EXPECT_EQ(Kodok(p.okok), c.okok) << c.nev;
    if (!p.okok.empty()) {
      EXPECT_EQ(p.okok[0].sor, c.sor) << c.nev;
    }
    const Ertekeles e = sor.osztaly->Ertekel(p, c.valasz, c.ut, Visszajelzes::kTipp);
    EXPECT_EQ(e.valtozat, c.valtozat) << c.nev;
    EXPECT_EQ(p.valtozat ? std::optional(p.valtozat->sorszam) : std::nullopt, c.valtozat) << c.nev;
    const bool hibasOlvasas = c.valasz.find("harom") != std::string::npos;
    EXPECT_EQ(e.ertekelheto, c.okok.empty() && !hibasOlvasas) << c.nev;
    if (!c.valtozat) {
      EXPECT_TRUE(e.tetelek.empty()) << c.nev;
    } else {
      EXPECT_EQ(e.tetelek.size(), kTetelDb) << c.nev;
    }
    // The reasons stand first among the faults, as the grade book lists them.
    for (std::size_t i = 0; i < c.okok.size(); ++i) EXPECT_EQ(e.hibak.at(i).kod, c.okok[i]) << c.nev;
  }
  // The reasons say what was wrong with the reading, in both languages.
  const std::vector<OlvasasiHiba> ketszer = sor.osztaly->Parosit(ValaszAzonosit("valtozat: 7\nvaltozat: 8\n"), "x").okok;
  ASSERT_EQ(ketszer.size(), 1u);
  EXPECT_NE(OlvasasiHibaSzoveg(ketszer[0], Nyelv::kMagyar).find("más értékkel"), std::string::npos);
  EXPECT_NE(OlvasasiHibaSzoveg(ketszer[0], Nyelv::kAngol).find("another value"), std::string::npos);
  const std::vector<OlvasasiHiba> json = sor.osztaly->Parosit(ValaszAzonosit("{\"valtozat\": 3,"), "rossz.json").okok;
  ASSERT_EQ(json.size(), 1u);
  EXPECT_EQ(json[0].uz, Uz::kErtJsonHiba);

  // The JSON form's place of a number is its pointer, in either spelling.
  const Parositas j = sor.osztaly->Parosit(ValaszAzonosit("{\"variant\": 3}"), "007.json");
  ASSERT_EQ(Kodok(j.okok), std::vector<std::string>{"VALTOZAT_ELTER"});
  const Parositas k = sor.osztaly->Parosit(ValaszAzonosit("{\"feladat\": \"" + sor.harmasHash + "\", \"variant\": 7}"), "x");
  ASSERT_EQ(Kodok(k.okok), std::vector<std::string>{"VALTOZAT_ELTER"});
  EXPECT_EQ(k.okok[0].mezo, "/variant");
}

// The maximum is what the exercise asks, whichever items an answer holds:
// the empty answer, one item, every item and a wrong one all have the same
// maximum; an item not asked is noted and not graded.
TEST(Osztaly, RogzitettMaximum) {
  const Sor minden;
  const double teljes = [] {
    double m = 0;
    for (double s : Pontozas{}.suly) m += s;
    return m;
  }();
  const std::vector<std::pair<const char*, std::string>> valaszok = {
      {"ures", ""},
      {"egy tetel", "vesztesegmentes: igen\n"},
      {"ket tetel", "vesztesegmentes: igen\nkulcsok: A\n"},
      {"rossz", "vesztesegmentes: nem\nkulcsok: B\n"},
      {"olvashatatlan resz", "kulcsok: A |\n"},
  };
  for (const auto& [nev, v] : valaszok) {
    const Ertekeles e = minden.Jegy(v, "003.txt");
    EXPECT_EQ(e.max, teljes) << nev;
    EXPECT_EQ(e.tetelek.size(), kTetelDb) << nev;
  }
  EXPECT_EQ(minden.Jegy("", "003.txt").pont, 0);
  EXPECT_TRUE(minden.Jegy("", "003.txt").ertekelheto);
  EXPECT_EQ(minden.Jegy("vesztesegmentes: igen\nkulcsok: A,B\n", "003.txt").pont, 3);

  // An exercise of two items: the others are neither graded nor counted.
  Pontozas ketto;
  ketto.kotelezo[static_cast<std::size_t>(Tetel::kVesztesegmentes)] = true;
  ketto.kotelezo[static_cast<std::size_t>(Tetel::kKulcsok)] = true;
  ketto.suly[static_cast<std::size_t>(Tetel::kKulcsok)] = 4;
  const Sor sor(ketto);
  for (const auto& [nev, v] : valaszok) EXPECT_EQ(sor.Jegy(v, "007.txt").max, 5) << nev;
  const Ertekeles e = sor.Jegy("vesztesegmentes: nem\nfedes: P->Q\n", "007.txt");
  EXPECT_EQ(e.pont, 1);
  EXPECT_EQ(e.max, 5);
  ASSERT_EQ(e.tetelek.size(), 2u);
  EXPECT_EQ(e.tetelek[1].allapot, Allapot::kHianyzik);
  ASSERT_EQ(Kodok(e.megjegyzesek), std::vector<std::string>{"NEM_KERDEZETT"});
  EXPECT_EQ(e.megjegyzesek[0].tetel, Tetel::kFedes);
  EXPECT_TRUE(e.ertekelheto);
}

// The set's record of items: the variant's own, else the index's, else every
// item; a malformed record is refused with where it stands.
TEST(Osztaly, SorPontozasokAFeljegyzesbol) {
  std::string hiba;
  const auto alap = SorPontozasok(R"({"formatum": 1, "valtozatok": [{}, {}]})", 2, Nyelv::kAngol, &hiba);
  ASSERT_TRUE(alap) << hiba;
  ASSERT_EQ(alap->size(), 2u);
  for (bool k : (*alap)[1].kotelezo) EXPECT_TRUE(k);
  EXPECT_EQ((*alap)[0].suly, Pontozas{}.suly);

  const auto sajat = SorPontozasok(
      R"({"tetelek": {"kulcsok": 3}, "valtozatok": [{}, {"tetelek": {"vesztesegmentes": 2, "fedes": 1}}]})", 2,
      Nyelv::kAngol, &hiba);
  ASSERT_TRUE(sajat) << hiba;
  const auto I = [](Tetel t) { return static_cast<std::size_t>(t); };
  EXPECT_TRUE((*sajat)[0].kotelezo[I(Tetel::kKulcsok)]);
  EXPECT_FALSE((*sajat)[0].kotelezo[I(Tetel::kFedes)]);
  EXPECT_EQ((*sajat)[0].suly[I(Tetel::kKulcsok)], 3);
  EXPECT_FALSE((*sajat)[1].kotelezo[I(Tetel::kKulcsok)]);
  EXPECT_TRUE((*sajat)[1].kotelezo[I(Tetel::kFedes)]);
  EXPECT_EQ((*sajat)[1].suly[I(Tetel::kVesztesegmentes)], 2);

  EXPECT_FALSE(SorPontozasok(R"({"valtozatok": [{"tetelek": {"kulcs": 1}}]})", 1, Nyelv::kAngol, &hiba));
  EXPECT_NE(hiba.find("/valtozatok/0/tetelek: the weights name an unknown item: kulcs; the items are:"),
            std::string::npos)
      << hiba;
  EXPECT_FALSE(SorPontozasok(R"({"tetelek": [1], "valtozatok": []})", 0, Nyelv::kAngol, &hiba));
  EXPECT_NE(hiba.find("/tetelek: "), std::string::npos) << hiba;
}

TEST(Osztaly, FajlnevSzama) {
  EXPECT_EQ(FajlnevSzama("007-kovacs.txt"), 7u);
  EXPECT_EQ(FajlnevSzama("valaszok/12.json"), 12u);
  EXPECT_EQ(FajlnevSzama("0.txt"), 0u);
  EXPECT_EQ(FajlnevSzama("kovacs-007.txt"), std::nullopt);
  EXPECT_EQ(FajlnevSzama("007/kovacs.txt"), std::nullopt);
  EXPECT_EQ(FajlnevSzama(""), std::nullopt);
  EXPECT_GT(FajlnevSzama("99999999999999999999999999.txt").value(), kValaszMaxValtozat);
}

}  // namespace
