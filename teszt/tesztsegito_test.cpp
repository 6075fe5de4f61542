// Tests of the task generator: every family has the verdict it is built to
// have (checked with the reference chase, and the engine agrees), the shape its
// size promises, and the same bytes for the same seed. The random shapes are
// tested where they are used, in osszevetes_test.cpp.
#include "teszt/tesztsegito.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "feladat/feladat.h"
#include "itelet/uldozes.h"

namespace teszt {
namespace {

std::string Eset(Csalad c, std::size_t meret, std::uint64_t mag) {
  return std::string(CsaladNev(c)) + " meret " + std::to_string(meret) + " mag " + std::to_string(mag);
}

struct MeretEset {
  Csalad csalad;
  std::size_t tol, ig;  // sizes
  std::uint64_t magDb;  // seeds 1..magDb
};

// Small sizes of every family, many seeds where the family is random.
const MeretEset kKicsik[] = {
    {Csalad::lanc, 1, 12, 1},
    {Csalad::lanc_forditott, 1, 12, 1},
    {Csalad::lanc_kevert, 1, 12, 4},
    {Csalad::lanc_lyukas, 2, 12, 1},
    {Csalad::lanc_ugro, 2, 12, 1},
    {Csalad::lanc_ugro_vissza, 3, 12, 1},
    {Csalad::szintezis, 1, 24, 5},
    {Csalad::szigetek, 1, 5, 60},
    {Csalad::szigetek, 6, 24, 5},
    {Csalad::szigetek_hid, 4, 30, 6},
    {Csalad::szeles, 1, 30, 6},
    {Csalad::suru, 1, 12, 4},
    {Csalad::ortogonalis, 1, 6, 8},
    {Csalad::ortogonalis_nelkul, 1, 6, 8},
    {Csalad::tankonyv, 3, 6, 1},
};

TEST(General, AVartIteletEgyezikAReferenciavalEsAMotorral) {
  std::map<Csalad, std::map<bool, int>> latott;  // verdicts seen per family
  for (const auto& e : kKicsik) {
    for (std::size_t m = e.tol; m <= e.ig; ++m) {
      for (std::uint64_t mag = 1; mag <= e.magDb; ++mag) {
        const Feladvany f = General(e.csalad, m, mag);
        const Feladat feladat = Beolvas(f.szoveg);
        const bool ref = ReferenciaTanuSor(feladat).has_value();
        if (f.vart) {
          EXPECT_EQ(ref, *f.vart) << Eset(e.csalad, m, mag) << "\n" << f.szoveg;
        }
        EXPECT_EQ(ReferenciatolElteres(feladat), "") << Eset(e.csalad, m, mag) << "\n" << f.szoveg;
        if (e.csalad != Csalad::szigetek || m <= 5) ++latott[e.csalad][ref];
      }
    }
  }
  // Families without a fixed verdict, and single islands, come both lossless
  // and lossy, so both branches were compared.
  for (Csalad c : {Csalad::szigetek, Csalad::szigetek_hid, Csalad::szeles}) {
    EXPECT_GT(latott[c][true], 0) << CsaladNev(c);
    EXPECT_GT(latott[c][false], 0) << CsaladNev(c);
  }
  EXPECT_GT(latott[Csalad::szigetek][true], 20);
  EXPECT_GT(latott[Csalad::szigetek][false], 20);
}

// The chains long enough that a pass-by-pass chase needs many passes.
TEST(General, HosszuLancokEgyeznekAReferenciaval) {
  for (Csalad c : {Csalad::lanc, Csalad::lanc_forditott, Csalad::lanc_kevert, Csalad::lanc_lyukas}) {
    const Feladvany f = General(c, c == Csalad::lanc_kevert ? 30 : 60, 3);
    const Feladat feladat = Beolvas(f.szoveg);
    EXPECT_EQ(ReferenciaTanuSor(feladat).has_value(), *f.vart) << CsaladNev(c);
    EXPECT_EQ(ReferenciatolElteres(feladat), "") << CsaladNev(c);
  }
}

std::set<std::string> Nevek(const Feladat& f) {
  return {f.teljesSema().attributumok.begin(), f.teljesSema().attributumok.end()};
}

TEST(General, AzAlakAMeretnekMegfelel) {
  for (Csalad c : OsszesCsalad()) {
    for (std::size_t m : {3, 4, 6, 17, 64}) {
      if (m < LegkisebbMeret(c) || m > LegnagyobbMeret(c)) continue;
      const Feladvany f = General(c, m, 7);
      const Feladat feladat = Beolvas(f.szoveg);
      SCOPED_TRACE(Eset(c, m, 7));
      const bool ortogonalis = c == Csalad::ortogonalis || c == Csalad::ortogonalis_nelkul;
      const std::size_t d = OrtogonalisDimenzio(m);
      EXPECT_EQ(feladat.semak().size(), ortogonalis ? 2 * m + d : m);
      EXPECT_EQ(f.semaDb, feladat.semak().size());
      EXPECT_EQ(f.fuggosegDb, feladat.fuggosegek().size());
      // Every dependency speaks of names the components hold, but in the
      // random wide shape, whose dependencies draw from all names.
      const std::set<std::string> oszlopok = Nevek(feladat);
      for (const auto& fg : feladat.fuggosegek()) {
        ASSERT_FALSE(fg->jobb.empty());
        if (c == Csalad::szeles) continue;
        for (const auto* oldal : {&fg->bal, &fg->jobb})
          for (const auto& nev : *oldal) {
            if (ortogonalis && nev.empty()) continue;  // b_j = 0: the empty left side
            EXPECT_TRUE(oszlopok.count(nev)) << nev;
          }
      }
      switch (c) {
        case Csalad::lanc:
        case Csalad::lanc_forditott:
        case Csalad::lanc_kevert: EXPECT_EQ(f.fuggosegDb, m); break;
        case Csalad::lanc_lyukas: EXPECT_EQ(f.fuggosegDb, m - 1); break;
        case Csalad::lanc_ugro: EXPECT_EQ(f.fuggosegDb, m - 1); break;
        case Csalad::lanc_ugro_vissza: EXPECT_EQ(f.fuggosegDb, m); break;
        case Csalad::szintezis:
          EXPECT_EQ(f.fuggosegDb, m - 1);
          EXPECT_EQ(oszlopok.size(), m);
          break;
        case Csalad::szeles:
          EXPECT_EQ(f.fuggosegDb, m);
          EXPECT_LE(oszlopok.size(), m);
          for (const auto& s : feladat.semak()) {
            EXPECT_EQ(std::set<std::string>(s->attributumok.begin(), s->attributumok.end()).size(), 3u);
            EXPECT_EQ(s->attributumok.size(), 3u);
          }
          for (const auto& fg : feladat.fuggosegek()) {
            EXPECT_GE(fg->bal.size(), 1u);
            EXPECT_LE(fg->bal.size(), 2u);
            EXPECT_EQ(fg->jobb.size(), 1u);
            for (const auto& nev : fg->bal) EXPECT_NE(nev, fg->jobb[0]);
          }
          break;
        case Csalad::suru:
          EXPECT_EQ(f.fuggosegDb, 4 * m);
          for (const auto& s : feladat.semak()) {
            const std::set<std::string> kulonbozo(s->attributumok.begin(), s->attributumok.end());
            EXPECT_EQ(kulonbozo.size(), std::max<std::size_t>(1, m / 4));
            EXPECT_EQ(s->attributumok.size(), kulonbozo.size());
          }
          for (const auto& fg : feladat.fuggosegek()) {
            EXPECT_LE(fg->bal.size(), 3u);
            EXPECT_EQ(fg->jobb.size(), 1u);
          }
          break;
        case Csalad::ortogonalis:
        case Csalad::ortogonalis_nelkul:
          EXPECT_EQ(f.fuggosegDb, m + d);
          EXPECT_EQ(oszlopok.size(), d + 2);  // G, Z and c0..c(d-1)
          break;
        default: break;
      }
    }
  }
}

// The lower-bound family by its vectors: read back from the components, an
// orthogonal pair exists exactly in `ortogonalis`.
TEST(General, OrtogonalisVektorokbolOlvasva) {
  for (Csalad c : {Csalad::ortogonalis, Csalad::ortogonalis_nelkul}) {
    for (std::size_t n : {1, 2, 9, 40, 300}) {
      for (std::uint64_t mag = 1; mag <= 3; ++mag) {
        const Feladvany f = General(c, n, mag);
        const Feladat feladat = Beolvas(f.szoveg);
        // R_i holds the c_t outside a_i; Q_j the c_t of b_j.
        std::vector<std::set<std::string>> r, q;
        for (std::size_t i = 0; i < n; ++i) {
          const auto& nevek = feladat.semak()[i]->attributumok;
          ASSERT_EQ(nevek.front(), "G");
          r.emplace_back(nevek.begin() + 1, nevek.end());
        }
        for (std::size_t j = n; j < 2 * n; ++j) {
          const auto& nevek = feladat.semak()[j]->attributumok;
          ASSERT_EQ(nevek.back(), "Z");
          q.emplace_back(nevek.begin(), nevek.end() - 1);
        }
        bool van = false;
        for (const auto& ri : r)
          for (const auto& qj : q) {
            bool benne = true;  // b_j inside the complement of a_i: orthogonal
            for (const auto& nev : qj) benne = benne && ri.count(nev) > 0;
            van = van || benne;
          }
        EXPECT_EQ(van, c == Csalad::ortogonalis) << Eset(c, n, mag);
        EXPECT_EQ(*f.vart, van) << Eset(c, n, mag);
      }
    }
  }
}

// The island of a name is the part before its '_'.
std::string Sziget(const std::string& nev) { return nev.substr(0, nev.find('_')); }

TEST(General, SzigetekFuggetlenekEsKicsik) {
  const Feladvany f = General(Csalad::szigetek, 5000, 3);
  const Feladat feladat = Beolvas(f.szoveg);
  std::map<std::string, int> semaDb;
  std::map<std::string, std::set<std::string>> nevek;
  for (const auto& s : feladat.semak()) {
    const std::string sz = Sziget(s->attributumok.front());
    ++semaDb[sz];
    for (const auto& n : s->attributumok) {
      ASSERT_EQ(Sziget(n), sz) << "a component mixes islands";
      nevek[sz].insert(n);
    }
  }
  for (const auto& fg : feladat.fuggosegek()) {
    const std::string sz = Sziget(fg->bal.front());
    for (const auto& n : fg->bal) ASSERT_EQ(Sziget(n), sz);
    for (const auto& n : fg->jobb) ASSERT_EQ(Sziget(n), sz);
  }
  for (const auto& [sz, db] : semaDb) {
    EXPECT_GE(db, 3) << sz;
    EXPECT_LE(db, 5) << sz;
    EXPECT_GE(nevek[sz].size(), 8u) << sz;
    EXPECT_LE(nevek[sz].size(), 10u) << sz;
  }
  // Components are shuffled together: the first ten do not all share an island.
  std::set<std::string> elso;
  for (std::size_t i = 0; i < 10; ++i) elso.insert(Sziget(feladat.semak()[i]->attributumok[0]));
  EXPECT_GT(elso.size(), 1u);
}

// The sizes the benchmark's documentation quotes.
TEST(General, FajlMeretek) {
  const std::size_t szigetek = General(Csalad::szigetek, 100000, 1).szoveg.size();
  EXPECT_GT(szigetek, 3000000u);
  EXPECT_LT(szigetek, 4200000u);
  const std::size_t szeles = General(Csalad::szeles, 100000, 1).szoveg.size();
  EXPECT_GT(szeles, 3700000u);
  EXPECT_LT(szeles, 4100000u);
}

TEST(General, UgyanazAMagUgyanazABajtok) {
  for (Csalad c : OsszesCsalad()) {
    const std::size_t m = c == Csalad::tankonyv ? 5 : 200;
    const std::string a = General(c, m, 11).szoveg;
    EXPECT_EQ(a, General(c, m, 11).szoveg) << CsaladNev(c);
    const bool veletlen = c != Csalad::lanc && c != Csalad::lanc_forditott && c != Csalad::lanc_lyukas &&
                          c != Csalad::lanc_ugro && c != Csalad::lanc_ugro_vissza && c != Csalad::tankonyv;
    if (veletlen) {
      EXPECT_NE(a, General(c, m, 12).szoveg) << CsaladNev(c);
    }
  }
}

TEST(General, RosszMeretetElutasit) {
  EXPECT_THROW(General(Csalad::lanc, 0, 1), std::invalid_argument);
  EXPECT_THROW(General(Csalad::lanc_lyukas, 1, 1), std::invalid_argument);
  EXPECT_THROW(General(Csalad::tankonyv, 7, 1), std::invalid_argument);
  EXPECT_THROW(General(Csalad::ortogonalis, 30001, 1), std::invalid_argument);
}

}  // namespace
}  // namespace teszt
