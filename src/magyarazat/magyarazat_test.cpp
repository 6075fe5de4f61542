// Tests of the explanation: golden outputs read through by hand, agreement
// with the step-by-step chase and the fast engine on generated tasks, the
// summary of large tasks and the limits between the two.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "feladat/feladat.h"
#include "feladat/nevmutatas.h"
#include "itelet/uldozes.h"
#include "magyarazat/json.h"
#include "magyarazat/magyarazat.h"
#include "magyarazat/szoveg.h"
#include "teszt/tesztsegito.h"

namespace {

using teszt::Beolvas;
using teszt::ReferenciatolElteres;
using teszt::Veletlen;
using teszt::VeletlenFeladat;
using teszt::kAproAlak;
using teszt::kBajtAlak;

std::string Magyarazat(const std::string& szoveg, std::string_view fajl = "feladat.txt",
                       Nyelv nyelv = Nyelv::kMagyar) {
  std::istringstream be(szoveg);
  const Feladat feladat(be);
  std::ostringstream ki;
  Magyaraz(feladat, fajl, nyelv, ki);
  return ki.str();
}

std::filesystem::path AdatKonyvtar() {
  return std::filesystem::path(__FILE__).parent_path() / "tesztadat" / "magyarazat";
}

std::optional<std::string> FajlOlvas(const std::filesystem::path& ut) {
  std::ifstream be(ut, std::ios::binary);
  if (!be) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>());
}

std::vector<std::string> Sorok(const std::string& szoveg) {
  std::vector<std::string> sorok;
  std::istringstream be(szoveg);
  for (std::string sor; std::getline(be, sor);) sorok.push_back(sor);
  return sorok;
}

bool Tartalmaz(const std::string& szoveg, const std::string& resz) {
  return szoveg.find(resz) != std::string::npos;
}

// The verdict of the explanation, from its "Döntés: " line, in the report's
// words.
std::string Dontes(const std::string& magyarazat) {
  for (const std::string& sor : Sorok(magyarazat)) {
    // Beside a suggested reading, the line says that it is the literal one's.
    if (sor == "Döntés: veszteségmentes" || sor == "Döntés (a fájl betű szerinti olvasatában): veszteségmentes")
      return "vesztesegmentes";
    if (sor == "Döntés: nem veszteségmentes" || sor == "Döntés (a fájl betű szerinti olvasatában): nem veszteségmentes")
      return "nem vesztesegmentes";
  }
  return "(nincs dontes)";
}

// Reads a decimal number at s[poz], moving `poz` past it; nothing when no
// digit stands there. (std::regex would trip a false warning of g++ 12 under
// the sanitizers.)
std::optional<std::size_t> Szam(const std::string& s, std::size_t& poz) {
  const std::size_t eleje = poz;
  std::size_t n = 0;
  while (poz < s.size() && s[poz] >= '0' && s[poz] <= '9') n = n * 10 + static_cast<std::size_t>(s[poz++] - '0');
  if (poz == eleje) return std::nullopt;
  return n;
}

// True when `s` at `poz` continues with `resz`; then moves `poz` past it.
bool Kovetkezik(const std::string& s, std::size_t& poz, std::string_view resz) {
  if (s.compare(poz, resz.size(), resz) != 0) return false;
  poz += resz.size();
  return true;
}

// The 0-based witness row named by the explanation's reason, if any.
std::optional<std::size_t> TanuSorMagyarazatbol(const std::string& magyarazat) {
  for (const std::string& sor : Sorok(magyarazat)) {
    std::size_t poz = 0;
    if (!Kovetkezik(sor, poz, "Indoklás: az R")) continue;
    const std::optional<std::size_t> r = Szam(sor, poz);
    if (r && *r > 0 && Kovetkezik(sor, poz, " sor minden oszlopában a áll")) return *r - 1;
  }
  return std::nullopt;
}

// `elotag` followed by the decimal form of `k`. (A literal on the left of
// operator+ trips a false -Wrestrict of g++ 12.)
std::string Sz(const char* elotag, std::size_t k) {
  std::string s = elotag;
  s += std::to_string(k);
  return s;
}

bool ReszletesE(const std::string& magyarazat) { return Tartalmaz(magyarazat, "\nKezdő táblázat\n"); }

// True when `s` is valid UTF-8 and holds no control character other than
// '\n', no DEL and no C1 control.
bool TisztaE(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      if ((c < 0x20 && c != '\n') || c == 0x7F) return false;
      ++i;
      continue;
    }
    std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (n == 0 || c > 0xF4 || i + n > s.size()) return false;
    char32_t kod = c & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < n; ++k) {
      const unsigned d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      kod = (kod << 6) | (d & 0x3F);
    }
    if (kod < (n == 2 ? 0x80u : n == 3 ? 0x800u : 0x10000u) || (kod >= 0xD800 && kod <= 0xDFFF) ||
        kod > 0x10FFFF || (kod >= 0x80 && kod <= 0x9F)) {
      return false;
    }
    i += n;
  }
  return true;
}

// --- Golden files ----------------------------------------------------------

// Every .vart file was read through by hand before it was stored: the chase
// steps, the counterexample and its projections, the repair, each step of
// the preservation test, the keys, the covers and the normal forms.
TEST(MagyarazatArany, EgyezikAKezzelEllenorzottKimenettel) {
  const char* const kNevek[] = {
      "alap",                  // A,B / B,C / B->C
      "tobb_menet",            // five components, four passes
      "veszteseges",           // changes, yet no row of only a
      "nincs_fuggoseg",        // components only
      "ures",                  // empty file
      "sema_figyelmeztetesek", // repeated name, equal components, white space, empty name
      "nyil",                  // lines with a missing or malformed arrow
      "hianyzo_nev",           // dependency names in no component, left and right
      "furcsa_nevek",          // tab, NUL, UTF-8, C1, invalid bytes, quote, backslash
      "osszefoglalo",          // 41 components: the summary
      "fuggoseg_elveszett",    // street, city, zip: lossless, one dependency lost
      "normalformak",          // one component in each of 1NF, 2NF, 3NF and BCNF
      "lathatatlan",           // no-break and zero-width spaces, a joiner, a BOM inside, a control byte
      "kulcs_nem_eleg",        // A / B,C with A->B, B->C: the key is a component already; the repair is A,B
  };
  // The English text of a few of them, in NAME.en.vart: every section and
  // warning kind occurs in at least one.
  const char* const kAngol[] = {"alap", "veszteseges", "sema_figyelmeztetesek", "nyil", "hianyzo_nev",
                                "osszefoglalo", "fuggoseg_elveszett", "normalformak", "kulcs_nem_eleg"};
  std::vector<std::tuple<std::string, Nyelv, std::string>> esetek;
  for (const char* nev : kNevek) esetek.emplace_back(nev, Nyelv::kMagyar, ".vart");
  for (const char* nev : kAngol) esetek.emplace_back(nev, Nyelv::kAngol, ".en.vart");
  for (const auto& [nev, nyelv, kiterjesztes] : esetek) {
    SCOPED_TRACE(nev + kiterjesztes);
    const std::optional<std::string> feladat = FajlOlvas(AdatKonyvtar() / (nev + ".txt"));
    const std::optional<std::string> vart = FajlOlvas(AdatKonyvtar() / (nev + kiterjesztes));
    ASSERT_TRUE(feladat.has_value());
    ASSERT_TRUE(vart.has_value());
    EXPECT_EQ(Magyarazat(*feladat, nev + ".txt", nyelv), *vart);
  }
}

// --- Agreement with the chase ------------------------------------------------

struct Lepes {
  std::size_t fuggoseg, i, j;
  std::string regi, uj;
  bool operator==(const Lepes&) const = default;
};

// Parses a step line "  F<n> (<dependency>): R<i> és R<j> egyezik a bal
// oldalon; <column> oszlop: <old> -> <new>"; nothing for any other line.
// The dependency and the column must not hold "): R" or " oszlop: ".
std::optional<Lepes> LepesSor(const std::string& sor) {
  std::size_t poz = 0;
  if (!Kovetkezik(sor, poz, "  F")) return std::nullopt;
  const std::optional<std::size_t> f = Szam(sor, poz);
  if (!f || !Kovetkezik(sor, poz, " (")) return std::nullopt;
  poz = sor.find("): R", poz);
  if (poz == std::string::npos) return std::nullopt;
  poz += 4;
  const std::optional<std::size_t> i = Szam(sor, poz);
  if (!i || !Kovetkezik(sor, poz, " és R")) return std::nullopt;
  const std::optional<std::size_t> j = Szam(sor, poz);
  if (!j || !Kovetkezik(sor, poz, " egyezik a bal oldalon; ")) return std::nullopt;
  poz = sor.find(" oszlop: ", poz);
  if (poz == std::string::npos) return std::nullopt;
  poz += 9;
  const std::size_t nyil = sor.find(" -> ", poz);
  if (nyil == std::string::npos) return std::nullopt;
  return Lepes{*f, *i, *j, sor.substr(poz, nyil - poz), sor.substr(nyil + 4)};
}

std::string Szimbolum(std::int32_t s) { return s == 0 ? "a" : Sz("b", static_cast<std::size_t>(s)); }

TEST(MagyarazatUldozes, DontesEsLepesekEgyeznekVeletlenFeladatokon) {
  Veletlen v(20240611);
  for (int proba = 0; proba < 400; ++proba) {
    const std::string szoveg = VeletlenFeladat(kAproAlak, v);
    SCOPED_TRACE(szoveg);
    std::istringstream be(szoveg);
    const Feladat feladat(be);
    std::ostringstream ki;
    Magyaraz(feladat, "feladat.txt", Nyelv::kMagyar, ki);
    const std::string magyarazat = ki.str();
    ASSERT_TRUE(ReszletesE(magyarazat));

    // The verdict and its row agree with the fast engine and the reference chase.
    const std::optional<std::size_t> referencia = ReferenciaTanuSor(feladat);
    EXPECT_EQ(ReferenciatolElteres(feladat), "");
    EXPECT_EQ(Dontes(magyarazat), feladat.VesztesegmentesE() ? "vesztesegmentes" : "nem vesztesegmentes");
    EXPECT_EQ(TanuSorMagyarazatbol(magyarazat), referencia);

    // The listed steps are those of the chase, in its order, and a tableau
    // follows every pass that changed something.
    std::vector<Lepes> vart;
    std::size_t valtozoMenetek = 0;
    {
      Uldozes u(feladat);
      while (u.Menet([&](const Valtozas& v) {
        vart.push_back(Lepes{v.fuggoseg + 1, v.i + 1, v.j + 1, Szimbolum(v.regi), Szimbolum(v.uj)});
      })) {
        ++valtozoMenetek;
      }
    }
    std::vector<Lepes> kapott;
    std::size_t tablak = 0;
    for (const std::string& sor : Sorok(magyarazat)) {
      if (const std::optional<Lepes> l = LepesSor(sor)) kapott.push_back(*l);
      std::size_t poz = 0;
      if (Kovetkezik(sor, poz, "Táblázat (") && Szam(sor, poz) && sor.substr(poz) == ". menet után):") ++tablak;
    }
    EXPECT_EQ(kapott, vart);
    EXPECT_EQ(tablak, valtozoMenetek);

    // Every check of the judging sections passed.
    EXPECT_FALSE(Tartalmaz(magyarazat, "BELSŐ HIBA")) << magyarazat;

    // The tool's own words are UTF-8 without control characters; the task's
    // names here are plain letters.
    EXPECT_TRUE(TisztaE(magyarazat)) << magyarazat;

    // The English text fills every placeholder (a missing value throws), has
    // passed the same checks and states the same verdict.
    std::ostringstream angol;
    ASSERT_NO_THROW(Magyaraz(feladat, "feladat.txt", Nyelv::kAngol, angol));
    EXPECT_FALSE(Tartalmaz(angol.str(), "INTERNAL ERROR")) << angol.str();
    EXPECT_TRUE(TisztaE(angol.str())) << angol.str();
    // Beside a suggested reading the verdict says that it is the literal one's.
    const bool javasolt = JavasoltOlvasatKeres(feladat).has_value();
    const std::string igen = javasolt ? "(the file read literally): lossless join\n" : "\nVerdict: lossless join\n";
    const std::string nem =
        javasolt ? "(the file read literally): not a lossless join\n" : "\nVerdict: not a lossless join\n";
    EXPECT_TRUE(Tartalmaz(angol.str(), feladat.VesztesegmentesE() ? igen : nem));
  }
}

// --- Names with any bytes -------------------------------------------------------

TEST(MagyarazatNevek, BarmilyenBajtLathatoanJelenikMeg) {
  // Names of random bytes (anything but ',' and '\n'), mixed with UTF-8
  // letters, so that valid and broken sequences both occur.
  Veletlen v(7);
  for (int proba = 0; proba < 200; ++proba) {
    const std::string szoveg = VeletlenFeladat(kBajtAlak, v);
    const Feladat feladat = Beolvas(szoveg);
    std::ostringstream ki;
    Magyaraz(feladat, "feladat.txt", Nyelv::kMagyar, ki);
    const std::string magyarazat = ki.str();
    ASSERT_TRUE(TisztaE(magyarazat)) << magyarazat;
    EXPECT_EQ(Dontes(magyarazat), feladat.VesztesegmentesE() ? "vesztesegmentes" : "nem vesztesegmentes");
  }
}

// --- Warnings -------------------------------------------------------------------

TEST(MagyarazatFigyelmeztetes, HibasNyilFelismerese) {
  // The dependency line, and whether it draws the arrow warning. Feladat keeps
  // no original line, so "A" and "A->A" read the same; both are flagged.
  const std::tuple<const char*, const char*> kEsetek[] = {
      {"A->B", nullptr},
      {"A,B->C", nullptr},
      {"A->B-C", nullptr},  // a '-' inside a right-side name
      {"A-B>C", nullptr},   // reads as A->C, the arrow's parts are both there
      {"B", "a két oldal azonos"},
      {"A,B", "a két oldal azonos"},
      {"A->A", "a két oldal azonos"},
      {"A>B", "az első '>' előtt nincs '-'"},
      {"A>-B", "az első '>' előtt nincs '-'"},
      {"A>B->C", "az első '>' előtt nincs '-'"},
      {"A-B", "a '-' után nincs '>'"},
      {"A,B-", "a '-' után nincs '>'"},
  };
  for (const auto& [sor, vart] : kEsetek) {
    SCOPED_TRACE(sor);
    const std::string magyarazat = Magyarazat(std::string("A,B\nB,C\n\n") + sor + '\n');
    const bool jelzett = Tartalmaz(magyarazat, "a két oldal azonos") ||
                         Tartalmaz(magyarazat, "a nyíl hibás vagy hiányzik");
    if (vart == nullptr) {
      EXPECT_FALSE(jelzett) << magyarazat;
    } else {
      EXPECT_TRUE(Tartalmaz(magyarazat, std::string("  - feladat.txt:4: F1 (")) && Tartalmaz(magyarazat, vart))
          << magyarazat;
    }
  }
}

TEST(MagyarazatFigyelmeztetes, AzonosSemakEsIsmetlodoNevek) {
  // A task, and the warnings its explanation must give (or, as "!text", must
  // not give). A component is a set: the same names in another order, or
  // with a repeat, are the same component; a side of a dependency is a set
  // too, so a name twice on it is pointed out as in a component.
  struct Eset {
    const char* feladat;
    std::vector<std::string> vart;
  };
  const Eset kEsetek[] = {
      {"A,B\nB,A\n\nA->B\n", {"feladat.txt:2: R2 (B,A): ugyanaz, mint R1."}},
      {"A,B,C\nC,A,B\nB,C,A\n\n", {"feladat.txt:2: R2 (C,A,B): ugyanaz, mint R1.", "feladat.txt:3: R3 (B,C,A): ugyanaz, mint R1."}},
      {"B,A,B\nA,B\n\n", {"feladat.txt:1: R1 (B,A,B): többször szereplő név: \"B\".", "feladat.txt:2: R2 (A,B): ugyanaz, mint R1."}},
      {"A,B\nA,B,C\n\n", {"!ugyanaz, mint"}},
      {"A,B\nA,C\nC,B\n\n", {"!ugyanaz, mint"}},
      {"A,A\nA\n\n", {"feladat.txt:2: R2 (A): ugyanaz, mint R1."}},
      {"A,B\nB,C\n\nA,A->B\n", {"feladat.txt:4: F1 (A,A->B): többször szereplő név: \"A\".\n    Az ismétlés nem számít: a függőség egy oldala nevek halmaza."}},
      {"A,B\nB,C\n\nA->C,B,C\n", {"feladat.txt:4: F1 (A->C,B,C): többször szereplő név: \"C\"."}},
      {"A,B\nB,C\n\nX,X->A\n", {"feladat.txt:4: F1 (X,X->A): többször szereplő név: \"X\"."}},
      {"A,B\nB,C\n\nA,B->B,A\n", {"!többször szereplő"}},  // on both sides, not twice on one
      {"A,B\nB,C\n\nA->A\n", {"!többször szereplő"}},
  };
  for (const Eset& e : kEsetek) {
    SCOPED_TRACE(e.feladat);
    const std::string magyarazat = Magyarazat(e.feladat);
    for (const std::string& v : e.vart) {
      if (v.starts_with("!")) {
        EXPECT_FALSE(Tartalmaz(magyarazat, v.substr(1))) << v << "\n" << magyarazat;
      } else {
        EXPECT_TRUE(Tartalmaz(magyarazat, "  - " + v)) << v << "\n" << magyarazat;
      }
    }
  }
}

TEST(MagyarazatNevek, TablazatOszlopaiEgyvonalbanSzelesEsKapcsolodoJelekkel) {
  // Names with combining marks (no column of their own) and wide East Asian
  // characters (two columns): in the initial tableau every cell of a column
  // starts at the same screen column as its heading.
  const std::string kNevek[] = {"e\u0301", "\u6f22\u5b57", "B", "\uff21\u0308", "\u304b\u3099x"};
  const std::string feladat = kNevek[0] + "," + kNevek[1] + "\n" + kNevek[1] + "," + kNevek[2] + "\n" + kNevek[3] +
                              "," + kNevek[4] + "," + kNevek[0] + "\n\n";
  const std::string magyarazat = Magyarazat(feladat);
  const std::vector<std::string> sorok = Sorok(magyarazat);
  // The screen columns where the cells of a line start.
  const auto Kezdetek = [](const std::string& sor) {
    std::vector<std::size_t> k;
    std::size_t oszlop = 0;
    bool szokoz = true;
    for (std::size_t i = 0; i < sor.size();) {
      std::size_t hossz = 1;
      while (i + hossz < sor.size() && (static_cast<unsigned char>(sor[i + hossz]) & 0xC0u) == 0x80u) ++hossz;
      const std::string_view kod(sor.data() + i, hossz);
      if (kod != " " && szokoz) k.push_back(oszlop);
      szokoz = kod == " ";
      oszlop += SzovegSzelesseg(kod);
      i += hossz;
    }
    return k;
  };
  const auto cim = std::find(sorok.begin(), sorok.end(), "Kezdő táblázat");
  ASSERT_NE(cim, sorok.end()) << magyarazat;
  auto fejlec = std::find_if(cim, sorok.end(), [](const std::string& s) { return s.starts_with("    "); });
  ASSERT_NE(fejlec, sorok.end()) << magyarazat;
  const std::vector<std::size_t> vart = Kezdetek(*fejlec);
  ASSERT_EQ(vart.size(), 5u) << *fejlec;
  for (auto s = fejlec + 1; s != sorok.end() && s->starts_with("  R"); ++s) {
    std::vector<std::size_t> kapott = Kezdetek(*s);
    ASSERT_EQ(kapott.size(), 6u) << *s;
    kapott.erase(kapott.begin());  // the row's label
    EXPECT_EQ(kapott, vart) << *fejlec << "\n" << *s;
  }
}

TEST(MagyarazatHosszu, MenetekEsOrzesKorlatigReszletesenUtanaSzamolva) {
  // A chain read backwards takes one pass per link, more than the text shows;
  // 114 trivial dependencies and a lost one at the end make more dependencies
  // than the preservation section shows step by step.
  const auto A = [](int i) { return std::string("A").append(std::to_string(i)); };
  std::string feladat;
  for (int i = 0; i < 35; ++i) feladat += A(i) + "," + A(i + 1) + "\n";
  feladat += "C,D\nD,E\n\n";
  for (int i = 34; i >= 0; --i) feladat += A(i) + "->" + A(i + 1) + "\n";
  for (int i = 0; i < 114; ++i) feladat += A(i % 35) + "->" + A(i % 35) + "\n";
  feladat += "C,E->D\n";
  std::istringstream be(feladat);
  const Feladat f(be);
  const MagyarazatAdat adat = MagyarazatKeszit(f, "feladat.txt");
  ASSERT_GT(adat.menetek.size(), 30u);
  std::size_t cserek = 0;
  for (std::size_t m = 30; m < adat.menetek.size(); ++m) cserek += adat.menetek[m].lepesek.size();

  const std::string magyarazat = Magyarazat(feladat);
  ASSERT_TRUE(ReszletesE(magyarazat)) << magyarazat;
  std::size_t menetek = 0, orzesek = 0;
  for (const std::string& sor : Sorok(magyarazat)) {
    std::size_t poz = 0;
    if (Szam(sor, poz) && sor.substr(poz) == ". menet:") ++menetek;
    if (sor.starts_with("  F") && (sor.ends_with(": megőrzött") || sor.ends_with(": elveszett"))) ++orzesek;
  }
  EXPECT_EQ(menetek, 30u);
  EXPECT_TRUE(Tartalmaz(magyarazat, "A további " + std::to_string(adat.menetek.size() - 30) + " menet " +
                                        std::to_string(cserek) + " cseréjét (31. menettől kezdve) nem írom ki;"))
      << magyarazat;
  EXPECT_TRUE(Tartalmaz(magyarazat, std::to_string(adat.menetek.size() + 1) + ". menet: nincs változás"))
      << magyarazat;
  EXPECT_EQ(orzesek, 100u);
  EXPECT_TRUE(Tartalmaz(magyarazat,
                        "  A további 50 függőség lépéseit nem írom ki: 49 megőrzött, 1 elveszett\n"
                        "  (az első ezek közül: F150 (C,E->D)).\n"
                        "1 függőség elveszett"))
      << magyarazat;
}

TEST(MagyarazatFigyelmeztetes, NyilASemakKozott) {
  // The commonest slip: the empty line before the dependencies left out. The
  // dependency then reads as a component; the verdict stays what the rules
  // give, and the line is pointed out.
  const std::string magyarazat = Magyarazat("A,B\nB,C\nB->C\n");
  EXPECT_TRUE(Tartalmaz(magyarazat, "  - feladat.txt:3: R3 (B->C): nyíl (\"->\") áll a sémában: \"B->C\".\n"))
      << magyarazat;
  EXPECT_FALSE(Tartalmaz(magyarazat, "Figyelmeztetések: nincsenek.")) << magyarazat;
  // An arrow's parts apart, or a '-' alone, is no arrow.
  for (const char* sema : {"A-,>B", "A-B", "A>B"}) {
    SCOPED_TRACE(sema);
    EXPECT_FALSE(Tartalmaz(Magyarazat(std::string(sema) + "\nB,C\n\nB->C\n"), "áll a sémában")) << sema;
  }
}

TEST(MagyarazatFigyelmeztetes, LathatatlanKarakterekSorszammal) {
  // The name in the second component and in the dependency after two empty
  // lines (line 6), whether it draws the warning, and whether it reads as
  // "B" (a name of R1) once its invisible characters are left out.
  const std::tuple<const char*, std::string, bool, bool> kEsetek[] = {
      {"nem tordelheto szokoz", "B\xc2\xa0", true, true},
      {"nulla szelessegu szokoz", "\xe2\x80\x8b" "B", true, true},
      {"nulla szelessegu nem-osszekoto", "B\xe2\x80\x8c", true, true},
      {"nulla szelessegu osszekoto", "B\xe2\x80\x8d", true, true},
      {"bajtsorrend-jel a nev elejen", "\xef\xbb\xbf" "B", true, true},
      {"vezerlo bajt", std::string("B\0", 2), true, true},
      {"escape", "B\x1b[31m", true, false},
      {"ekezetes betu", "B\xc3\xa9", false, false},
      {"tabulator a szelen (az a szokoz figyelmeztetese)", "B\t", false, false},
      {"sima nev", "BB", false, false},
  };
  for (const auto& [nev, sema, vart, tars] : kEsetek) {
    SCOPED_TRACE(nev);
    const std::string magyarazat = Magyarazat("A,B\n" + sema + ",C\n\n\n\n" + sema + "->A\n");
    std::size_t db = 0;
    for (const std::string& sor : Sorok(magyarazat)) {
      if (!Tartalmaz(sor, "): láthatatlan karakter áll a névben: ")) continue;
      ++db;
      EXPECT_TRUE(sor.rfind("  - feladat.txt:2: R2 (", 0) == 0 || sor.rfind("  - feladat.txt:6: F1 (", 0) == 0) << sor;
    }
    EXPECT_EQ(db, vart ? 2u : 0u) << magyarazat;
    EXPECT_EQ(Tartalmaz(magyarazat, "\" és \"B\"."), tars) << magyarazat;
  }
}

// --- Large tasks ------------------------------------------------------------------

// A star: component k (1 <= k < n) is Kk,Ak; the last one holds every Kk. With
// every Kk->Ak the last row becomes all a, each merge joining just two cells.
std::string Csillag(std::size_t n, std::size_t kihagyott = 0) {
  std::string s;
  for (std::size_t k = 1; k < n; ++k) s += Sz("K", k) + Sz(",A", k) + '\n';
  for (std::size_t k = 1; k < n; ++k) s += Sz(k > 1 ? ",K" : "K", k);
  s += "\n\n";
  for (std::size_t k = 1; k < n; ++k) {
    if (k != kihagyott) s += Sz("K", k) + Sz("->A", k) + '\n';
  }
  return s;
}

TEST(MagyarazatNagy, OsszefoglaloDonteseEsTanuja) {
  const std::string vesztesegmentes = Magyarazat(Csillag(2000));
  EXPECT_FALSE(ReszletesE(vesztesegmentes));
  EXPECT_TRUE(Tartalmaz(vesztesegmentes, "\nSémák (sorok): 2000\nAttribútumok (oszlopok): 3998\nFüggőségek: 1999\n"));
  EXPECT_TRUE(Tartalmaz(vesztesegmentes, "\nFigyelmeztetések: nincsenek.\n"));
  EXPECT_EQ(Dontes(vesztesegmentes), "vesztesegmentes");
  EXPECT_EQ(TanuSorMagyarazatbol(vesztesegmentes), std::optional<std::size_t>(1999));
  EXPECT_TRUE(Tartalmaz(vesztesegmentes, "\n  R2000: K1,K2,K3,"));

  // The proving row is cut to about one line, with what was left out counted.
  for (const std::string& sor : Sorok(vesztesegmentes)) {
    if (sor.rfind("  R2000: ", 0) != 0) continue;
    EXPECT_LT(sor.size(), 160u) << sor;
    EXPECT_TRUE(Tartalmaz(sor, ",... (még ") && Tartalmaz(sor, " nincs kiírva; összesen 1999 név)")) << sor;
  }

  const std::string veszteseges = Magyarazat(Csillag(2000, 1234));
  EXPECT_EQ(Dontes(veszteseges), "nem vesztesegmentes");
  EXPECT_EQ(TanuSorMagyarazatbol(veszteseges), std::nullopt);
}

TEST(MagyarazatNagy, FuggosegorzesOsszegzese) {
  // The star's dependencies lie in one component each; A1->A2 and K1->A2 span
  // two components and are lost, A1,K2->A2 is preserved through R2.
  const std::string magyarazat = Magyarazat(Csillag(2000) + "A1->A2\nK1->A2\nA1,K2->A2\n");
  EXPECT_FALSE(ReszletesE(magyarazat));
  EXPECT_TRUE(Tartalmaz(magyarazat,
                        "\nFüggőségőrzés (a vetített függőségek felsorolása nélkül):\n"
                        "  megőrzött, mert minden neve egy sémában áll (vagy triviális): 1999\n"
                        "  megőrzött a teljes vizsgálat szerint: 1\n"
                        "  elveszett: 2\n"
                        "  nem eldöntött: 0\n"
                        "  az első elveszett függőség: F2000 (A1->A2)\n"))
      << magyarazat;
  EXPECT_TRUE(Tartalmaz(magyarazat, "\nKihagyva: az ellenpélda, a javítás, a kulcsok és a normálformák."));
}

TEST(MagyarazatNagy, HosszuNevRovidul) {
  // A name of a megabyte in the proving row and in the first lost dependency:
  // the summary shows its beginning and its length, never the whole of it.
  const std::string hosszu(1'000'000, 'N');
  std::string s, jobb;
  for (int k = 0; k < 41; ++k) {
    s += hosszu + ",B" + std::to_string(k) + "\n";
    jobb += (k > 0 ? ",B" : "B") + std::to_string(k);
  }
  // The long name is a key: R1 becomes all a. B1,B2->N is lost.
  s += "\n" + hosszu + "->" + jobb + "\nB1,B2->" + hosszu + "\n";
  const std::string magyarazat = Magyarazat(s);
  EXPECT_FALSE(ReszletesE(magyarazat));
  EXPECT_LT(magyarazat.size(), std::size_t{10'000});
  EXPECT_EQ(Dontes(magyarazat), "vesztesegmentes");
  EXPECT_TRUE(Tartalmaz(magyarazat, "\n  R1: NNNN")) << magyarazat.substr(0, 2000);
  EXPECT_TRUE(Tartalmaz(magyarazat, "N... (1000000 bájtos név),... (még 1 név,")) << magyarazat.substr(0, 2000);
  EXPECT_TRUE(Tartalmaz(magyarazat, "az első elveszett függőség: F2 (B1,B2->NNNN")) << magyarazat.substr(0, 2000);
  EXPECT_TRUE(Tartalmaz(magyarazat, "N... (1000000 bájtos név))\n")) << magyarazat.substr(0, 2000);
}

TEST(MagyarazatNagy, FigyelmeztetesekFajtankentSzamolva) {
  std::string s = Csillag(2000);
  const std::size_t ures = s.find("\n\n");
  // Components: a repeat (twice in one line counts once), a copy of component
  // 1, a name with a space and one with an empty name.
  s.insert(ures + 1, "X,Y,X,X\nK1,A1\n Z,W\nV,,U\n");
  // Dependencies: Q, then Q and R, then "A1>A2" stand in no component; "A1"
  // has no arrow, nor has "A1>A2"; the empty name of the last one is a column
  // (of V,,U), so only its line's empty name counts.
  s.insert(ures + 1, "P->O\n");
  s += "Q->A1\nA1->Q,R\nA1\nA1>A2\nA1->,A2\n";
  const std::string magyarazat = Magyarazat(s);
  EXPECT_FALSE(ReszletesE(magyarazat));
  EXPECT_TRUE(Tartalmaz(magyarazat, "\nSémák (sorok): 2005\n"));
  EXPECT_TRUE(Tartalmaz(magyarazat,
                        "Figyelmeztetések (fajtánként):\n"
                        "  sor üres névvel: 2\n"
                        "  sor szóközzel kezdődő vagy végződő névvel: 1\n"
                        "  séma vagy függőségoldal, amelyben egy név többször szerepel: 1\n"
                        "  séma, amely egy korábbival azonos: 1\n"
                        "  függőség hiányzó vagy hibás nyíllal, vagy azonos oldalakkal: 2\n"
                        "  függőség olyan névvel, amely egyik sémában sincs: 3\n"
                        "  séma, amelyben nyíl áll (valószínűleg hiányzik az üres sor): 1\n"))
      << magyarazat;
  // The added columns X, Y, Z ... stand in no row of the star, so no row can
  // become all a.
  EXPECT_EQ(Dontes(magyarazat), "nem vesztesegmentes");
}

// Where the explanation turns into a summary.
TEST(MagyarazatNagy, MeretHatarok) {
  // A chain of `lanc` components over lanc+1 columns, then `plusz` more
  // components over the same columns.
  auto Lanc = [](std::size_t lanc, std::size_t plusz) {
    std::string s;
    for (std::size_t k = 1; k <= lanc; ++k) s += Sz("A", k) + Sz(",A", k + 1) + '\n';
    for (std::size_t k = 1; k <= plusz; ++k) s += Sz("A", k) + '\n';
    return s + "\nA1->A2\n";
  };
  auto Szeles = [](std::size_t oszlopok, std::size_t hossz) {
    std::string s;
    for (std::size_t k = 0; k < oszlopok; ++k) {
      std::string nev = std::to_string(k);
      nev.insert(0, hossz - nev.size(), 'N');
      s += (k > 0 ? "," : "") + nev;
    }
    return s + "\nN\n";  // two components, one more column
  };
  const std::tuple<const char*, std::string, bool> kEsetek[] = {
      {"40 sor, 40 oszlop", Lanc(39, 1), true},
      {"41 sor, 40 oszlop", Lanc(39, 2), false},
      {"40 sor, 41 oszlop", Lanc(40, 0), false},
      {"2 sor, 40 oszlop", Szeles(39, 3), true},
      {"2 sor, 41 oszlop", Szeles(40, 3), false},
      {"tul szeles sor", Szeles(3, 90), false},
      {"meg elfer", Szeles(3, 70), true},
      {"tul hosszu szoveg", "A,B\nB,C\n\n" + std::string(30000, 'X') + "->A\n", false},
  };
  for (const auto& [nev, szoveg, reszletes] : kEsetek) {
    SCOPED_TRACE(nev);
    const std::string magyarazat = Magyarazat(szoveg);
    EXPECT_EQ(ReszletesE(magyarazat), reszletes) << magyarazat.substr(0, 300);
    std::istringstream be(szoveg);
    EXPECT_EQ(Dontes(magyarazat), Feladat(be).VesztesegmentesE() ? "vesztesegmentes" : "nem vesztesegmentes");
  }
}

// --- Statements under budgets ----------------------------------------------

// What a budget cut short is said to be open, in the text of both languages
// and in the JSON, and cheap facts are decided past the projection's limits,
// so that no two statements contradict each other.
TEST(MagyarazatKeret, NyitottAllitasNyitottnakMondva) {
  std::string szeles;  // one component of 25 columns; A1 the single key
  for (int i = 1; i <= 25; ++i) szeles += Sz(i == 1 ? "A" : ",A", static_cast<std::size_t>(i));
  std::string szelesFd = "\n\nA1->";
  for (int i = 2; i <= 25; ++i) szelesFd += Sz(i == 2 ? "A" : ",A", static_cast<std::size_t>(i));
  struct Eset {
    const char* nev;
    std::string feladat;
    std::size_t orzesMunka;
    std::size_t bcnfElveszett, bcnfNyitott;  // by the BCNF proposal: lost found, undecided
    const char* r1Forma;                     // R1's form in the JSON, "" for null
    std::vector<std::string> van, nincs;     // lines the Hungarian text holds and does not hold
  } esetek[] = {
      // With no preservation work left the lost U,V->I is open, not preserved.
      {"keret nelkul", "U,V,I\n\nU,V->I\nI->V\n", 0, 0, 1, "3NF",
       {"Az eldöntött függőségek közül egy sem veszett el.",
        "1 függőség megőrzését a munkakereten belül nem döntöttem el; közöttük"},
       {"Minden függőség megőrzött."}},
      {"kerettel", "U,V,I\n\nU,V->I\nI->V\n", JavaslatKorlatok{}.orzesMunka, 1, 0, "3NF",
       {"Elveszett függőségek (egyik séma vetületéből sem következnek):", "  F1: U,V->I"},
       {"Minden függőség megőrzött."}},
      // 25 columns with a single key: the component's form and the whole
      // schema's BCNF are decided, and said once.
      {"egy kulcs", szeles + szelesFd + "\n", JavaslatKorlatok{}.orzesMunka, 0, 0, "BCNF",
       {"A teljes séma már BCNF-ben van: nincs mit szétvágni.", "    Normálforma: BCNF",
        "Ellenőrizve: veszteségmentes, minden séma BCNF."},
       {"S1: a korlátokon belül nem döntöttem el, hogy BCNF-e, ezért nem vágtam tovább."}},
      // Two keys over 25 columns: the component stays open, the whole schema is BCNF.
      {"ket kulcs", szeles + szelesFd + "\nA2->A1\n", JavaslatKorlatok{}.orzesMunka, 0, 0, "",
       {"A teljes séma már BCNF-ben van: nincs mit szétvágni.",
        "Ellenőrizve: veszteségmentes, minden séma BCNF."},
       {"S1: a korlátokon belül nem döntöttem el, hogy BCNF-e, ezért nem vágtam tovább."}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::istringstream be(e.feladat);
    const Feladat feladat(be);
    MagyarazatKorlatok k;
    k.javaslat.orzesMunka = e.orzesMunka;
    const MagyarazatAdat a = MagyarazatKeszit(feladat, "feladat.txt", k);
    const nlohmann::json j = nlohmann::json::parse(MagyarazatJson(a));
    const auto& bcnf = j["javaslatok"]["bcnf"];
    EXPECT_EQ(bcnf["elveszett"].size(), e.bcnfElveszett);
    EXPECT_EQ(bcnf["ellenorzes"]["orzesNemDontott"], e.bcnfNyitott);
    EXPECT_EQ(bcnf["nemDontott"].size(), 0u);
    EXPECT_EQ(j["korlatok"]["javaslat"]["orzesMunka"], e.orzesMunka);
    const auto& forma = j["semaVizsgalatok"][0]["forma"];
    EXPECT_EQ(forma.is_null() ? "" : forma.get<std::string>(), e.r1Forma);
    std::ostringstream hu, en;
    MagyarazatSzovegIr(a, Nyelv::kMagyar, hu);
    MagyarazatSzovegIr(a, Nyelv::kAngol, en);
    const std::vector<std::string> sorok = Sorok(hu.str());
    for (const std::string& s : e.van) EXPECT_NE(std::find(sorok.begin(), sorok.end(), s), sorok.end()) << s;
    for (const std::string& s : e.nincs) EXPECT_EQ(std::find(sorok.begin(), sorok.end(), s), sorok.end()) << s;
    // The English text states the same open facts.
    EXPECT_EQ(Tartalmaz(en.str(), "dependencies was not decided within the work budget"), e.bcnfNyitott > 0);
  }
}

}  // namespace
