// Tests of the task generator: every family has the verdict it is built to
// have (checked with the reference chase), the shape its size promises, and
// the same bytes for the same seed.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "feladat.h"
#include "generalo.h"
#include "uldozes.h"

namespace {

// Generates tasks in memory, parses them back through Beolvas and holds the parsed Feladat against
// what the generator reports about its own output. ReferenciaTanuSor is the independent judge: a
// witness row means lossless, an empty optional means lossy. The loops run over families, sizes
// and seeds, and the random draws depend on the seed alone, so the family, size and seed in a
// failure message are enough to rebuild the failing task.
std::unique_ptr<Feladat> Beolvas(const std::string& szoveg) {
  std::istringstream be(szoveg);
  return std::make_unique<Feladat>(be);
}

// Both ranges include their ends. Families that draw nothing at random (lanc, lanc_lyukas,
// tankonyv) need one seed, since others would only repeat the same task.
struct VerdictEset {
  Csalad csalad;
  std::size_t tol, ig;  // sizes
  std::uint64_t magDb;  // seeds 1..magDb
};

TEST(General, AVartItelet_EgyezikAReferenciaval) {
  const VerdictEset esetek[] = {
      {Csalad::lanc, 1, 12, 1},       {Csalad::lanc_lyukas, 2, 12, 1},
      {Csalad::szintezis, 1, 40, 5},  {Csalad::szigetek, 1, 5, 60},
      {Csalad::szigetek, 6, 24, 5},   {Csalad::tankonyv, 3, 6, 1},
  };
  std::map<bool, int> latott;  // verdicts seen among single-island tasks
  for (const auto& e : esetek) {
    for (std::size_t m = e.tol; m <= e.ig; ++m) {
      for (std::uint64_t mag = 1; mag <= e.magDb; ++mag) {
        const Feladvany f = General(e.csalad, m, mag);
        // Must be an ASSERT: *f.vart is read below, and a family without a built-in verdict would
        // leave it empty.
        ASSERT_TRUE(f.vart.has_value());
        const auto feladat = Beolvas(f.szoveg);
        const bool ref = ReferenciaTanuSor(*feladat).has_value();
        EXPECT_EQ(ref, *f.vart) << CsaladNev(e.csalad) << " meret " << m << " mag " << mag
                                << "\n" << f.szoveg;
        // Sizes 3..5 make one island whose verdict is a coin flip, so 3 * 60 = 180 tasks are
        // counted here, far more than the two bounds of 20 ask for. From size 6 on there are at
        // least two islands and the built-in verdict is lossy.
        if (e.csalad == Csalad::szigetek && m >= 3 && m <= 5) ++latott[ref];
      }
    }
  }
  // Single islands come both lossless and lossy, so both branches were tested.
  EXPECT_GT(latott[true], 20);
  EXPECT_GT(latott[false], 20);
}

// The bridged islands carry no built-in verdict: the engine must agree with
// the reference on them, lossless ones included.
TEST(General, HidasSzigetek_EgyezikAReferenciaval) {
  std::map<bool, int> latott;
  for (std::size_t m = 4; m <= 30; ++m) {
    for (std::uint64_t mag = 1; mag <= 6; ++mag) {
      const Feladvany f = General(Csalad::szigetek_hid, m, mag);
      const auto feladat = Beolvas(f.szoveg);
      const auto ref = ReferenciaTanuSor(*feladat);
      // Compares the optionals whole: where both find a witness, the rows themselves must be
      // equal, not just the verdicts.
      EXPECT_EQ(feladat->TanuSor(), ref) << "meret " << m << " mag " << mag << "\n" << f.szoveg;
      ++latott[ref.has_value()];
    }
  }
  EXPECT_GT(latott[false], 0);
}

TEST(General, AzAlakAMeretnekMegfelel) {
  for (Csalad c : OsszesCsalad()) {
    for (std::size_t m : {3, 4, 6, 17, 64}) {
      // Keeps one size list usable for every family: tankonyv, for example, runs with 3, 4 and 6
      // and skips 17 and 64, where General would throw.
      if (m < LegkisebbMeret(c) || m > LegnagyobbMeret(c)) continue;
      const Feladvany f = General(c, m, 7);
      const auto feladat = Beolvas(f.szoveg);
      SCOPED_TRACE(std::string(CsaladNev(c)) + " " + std::to_string(m));
      EXPECT_EQ(feladat->semak.size(), m);
      EXPECT_EQ(f.semaDb, m);
      EXPECT_EQ(feladat->fuggosegek.size(), f.fuggosegDb);
      // Every dependency speaks of names the components hold.
      for (const auto& fg : feladat->fuggosegek) {
        ASSERT_FALSE(fg->bal.empty());
        ASSERT_EQ(fg->jobb.empty(), false);
        for (const auto* oldal : {&fg->bal, &fg->jobb})
          for (const auto& nev : *oldal) EXPECT_TRUE(feladat->teljesSema->AttributumaE(nev)) << nev;
      }
      switch (c) {
        case Csalad::lanc: EXPECT_EQ(f.fuggosegDb, m); break;
        case Csalad::lanc_lyukas: EXPECT_EQ(f.fuggosegDb, m - 1); break;
        case Csalad::szintezis:
          // The key K comes without a dependency and each of the other m - 1 names brings exactly
          // one, so m components give m names and m - 1 dependencies.
          EXPECT_EQ(f.fuggosegDb, m - 1);
          EXPECT_EQ(feladat->teljesSema->attributumok.size(), m);
          break;
        case Csalad::suru:
          EXPECT_EQ(f.fuggosegDb, 4 * m);
          for (const auto& s : feladat->semak) {
            const std::set<std::string> kulonbozo(s->attributumok.begin(), s->attributumok.end());
            // The division rounds down: size 17 gives 4 names per component, and size 3 gives 0,
            // which is raised to 1. The next check compares the raw list with the set, so a name
            // repeated within a component fails.
            EXPECT_EQ(kulonbozo.size(), std::max<std::size_t>(1, m / 4));
            EXPECT_EQ(s->attributumok.size(), kulonbozo.size());
          }
          for (const auto& fg : feladat->fuggosegek) {
            EXPECT_LE(fg->bal.size(), 3u);
            EXPECT_EQ(fg->jobb.size(), 1u);
          }
          break;
        // The island families have no fixed count to test: a lossy island may lack the dependency
        // of one joint, so the number varies with the seed.
        default: break;
      }
    }
  }
}

// The island of a name is the part before its '_'.
std::string Sziget(const std::string& nev) { return nev.substr(0, nev.find('_')); }

TEST(General, SzigetekFuggetlenekEsKicsik) {
  const Feladvany f = General(Csalad::szigetek, 5000, 3);
  const auto feladat = Beolvas(f.szoveg);
  std::map<std::string, int> semaDb;
  std::map<std::string, std::set<std::string>> nevek;
  for (const auto& s : feladat->semak) {
    // The first name decides the island of the whole component; the loop below then fails if
    // another name disagrees.
    const std::string sz = Sziget(s->attributumok.front());
    ++semaDb[sz];
    for (const auto& n : s->attributumok) {
      ASSERT_EQ(Sziget(n), sz) << "a component mixes islands";
      nevek[sz].insert(n);
    }
  }
  for (const auto& fg : feladat->fuggosegek) {
    const std::string sz = Sziget(fg->bal.front());
    for (const auto& n : fg->bal) ASSERT_EQ(Sziget(n), sz);
    for (const auto& n : fg->jobb) ASSERT_EQ(Sziget(n), sz);
  }
  for (const auto& [sz, db] : semaDb) {
    // Holds for the last island too, because Szigetek sizes the one before it so that a remainder
    // is never 1 or 2: with 6 left it takes 3, leaving 3.
    EXPECT_GE(db, 3) << sz;
    EXPECT_LE(db, 5) << sz;
    EXPECT_GE(nevek[sz].size(), 8u) << sz;
    EXPECT_LE(nevek[sz].size(), 10u) << sz;
  }
  // Components are shuffled together: the first ten do not all share an island.
  std::set<std::string> elso;
  for (std::size_t i = 0; i < 10; ++i) elso.insert(Sziget(feladat->semak[i]->attributumok[0]));
  EXPECT_GT(elso.size(), 1u);
}

TEST(General, SzigetekMereteKozel36BajtSemankent) {
  const Feladvany f = General(Csalad::szigetek, 100000, 1);
  // The bounds allow 30 to 42 bytes per component over 100000 components, with the dependency
  // lines included in the total.
  EXPECT_GT(f.szoveg.size(), 3000000u);
  EXPECT_LT(f.szoveg.size(), 4200000u);
}

TEST(General, UgyanazAMagUgyanazABajtok) {
  for (Csalad c : OsszesCsalad()) {
    // 200 lies outside the 3..6 that tankonyv accepts.
    const std::size_t m = c == Csalad::tankonyv ? 5 : 200;
    const std::string a = General(c, m, 11).szoveg;
    EXPECT_EQ(a, General(c, m, 11).szoveg) << CsaladNev(c);
    const bool veletlen = c == Csalad::szintezis || c == Csalad::szigetek || c == Csalad::suru;
    // lanc, lanc_lyukas and tankonyv ignore the seed, so a different one would give equal bytes
    // and the inequality would fail.
    if (veletlen) {
      EXPECT_NE(a, General(c, m, 12).szoveg) << CsaladNev(c);
    }
  }
}

TEST(General, RosszMeretetElutasit) {
  // Each size lies just past a limit: lanc starts at 1, lanc_lyukas at 2, and tankonyv ends at 6.
  EXPECT_THROW(General(Csalad::lanc, 0, 1), std::invalid_argument);
  EXPECT_THROW(General(Csalad::lanc_lyukas, 1, 1), std::invalid_argument);
  EXPECT_THROW(General(Csalad::tankonyv, 7, 1), std::invalid_argument);
}

}  // namespace
