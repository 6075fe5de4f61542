#include "itelet/javitas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>

#include "feladat/feladat.h"
#include "teszt/tesztreferencia.h"

namespace {

namespace ref = teszt::referencia;
using teszt::Veletlen;

TEST(LegkisebbJavitas, Esetek) {
  struct Eset {
    const char* nev;
    std::string feladat;
    Oszlophalmaz sema;
    bool kulcsE;
    std::vector<Oszlophalmaz> kulcsProbak;  // keys not enough alone
  } esetek[] = {
      // C alone repeats R1 and changes nothing; C,B is a superkey, not a key.
      {"C / B", "C\nB\n\nC->B\n", {0, 1}, false, {{0}}},
      // The key Ssn,Pnumber lies inside R2; Ename,Ssn carries Ssn->Ename.
      {"dolgozo-projekt", "Ename,Plocation\nSsn,Pnumber,Hours,Pname,Plocation\n\nSsn->Ename\nPnumber->Pname,Plocation\nSsn,Pnumber->Hours\n",
       {0, 2}, false, {{2, 3}}},
      // A,B / A,C / C,D with A->B: the key A,C,D.
      {"kulcs", "A,B\nA,C\nC,D\n\nA->B\n", {0, 2, 3}, true, {}},
  };
  for (const Eset& e : esetek) {
    const Oszlopfeladat f = ref::Olvas(e.feladat);
    const Lezaro l(f.oszlopDb, f.fuggosegek);
    const std::optional<LegkisebbJavitas> j = LegkisebbJavitasKeres(f, Kulcsok(l, MindenOszlopa(f.oszlopDb), f.fuggosegek, 24));
    ASSERT_TRUE(j.has_value()) << e.nev;
    EXPECT_EQ(j->sema, e.sema) << e.nev;
    EXPECT_TRUE(j->legkisebb) << e.nev;
    EXPECT_FALSE(j->keretKifogyott) << e.nev;
    EXPECT_FALSE(j->belsoHiba) << e.nev;
    EXPECT_EQ(j->kulcsE, e.kulcsE) << e.nev;
    std::vector<Oszlophalmaz> probak;
    for (const KulcsProba& p : j->kulcsProbak) probak.push_back(p.kulcs);
    EXPECT_EQ(probak, e.kulcsProbak) << e.nev;
  }
  // Nothing to repair.
  const Oszlopfeladat jo = ref::Olvas("A,B\nB,C\n\nB->C\n");
  EXPECT_FALSE(LegkisebbJavitasKeres(jo, {}).has_value());
}

// Four separate chains A0-A1-A2, A3-A4-A5, ... of two-name components with
// dependencies both ways, and Z alone, which determines one name of each
// chain: every row becomes distinguished on its chain, and the repair needs Z
// and one name of each chain. A set that fails tells which other sets fail
// too, so the search ends well within a budget that trying the sets of up to
// four names one by one would run out of.
TEST(LegkisebbJavitas, KudarcokbolKizartHalmazok) {
  const Oszlopfeladat f = ref::Olvas(
      "A0,A1\nA1,A2\nA3,A4\nA4,A5\nA6,A7\nA7,A8\nA9,A10\nA10,A11\nZ\n\n"
      "A0->A1\nA1->A0\nA1->A2\nA2->A1\nA3->A4\nA4->A3\nA4->A5\nA5->A4\n"
      "A6->A7\nA7->A6\nA7->A8\nA8->A7\nA9->A10\nA10->A9\nA10->A11\nA11->A10\nZ->A0,A3,A6,A9\n");
  ASSERT_EQ(f.oszlopDb, 13u);
  const Lezaro l(f.oszlopDb, f.fuggosegek);
  const std::optional<LegkisebbJavitas> j =
      LegkisebbJavitasKeres(f, Kulcsok(l, MindenOszlopa(f.oszlopDb), f.fuggosegek, 24), JavitasKorlatok{.motor = 50});
  ASSERT_TRUE(j.has_value());
  EXPECT_TRUE(j->legkisebb);
  EXPECT_FALSE(j->keretKifogyott);
  EXPECT_FALSE(j->belsoHiba);
  EXPECT_FALSE(j->szuperkulcsKell);  // Z is a superkey: the search starts from single names
  EXPECT_EQ(j->sema.size(), 5u);
  EXPECT_LT(j->motorDb, 50u);
}

// On random lossy tasks of up to 7 names, by the plain chase: the repair is
// lossless, lies in no component, and no set of fewer columns is enough.
TEST(LegkisebbJavitas, VeletlenFeladatokonALegkisebb) {
  Veletlen gen(73);
  std::size_t nemKulcs = 0, szuperkulcsKell = 0;
  for (int proba = 0; proba < 1500; ++proba) {
    const std::string szoveg = ref::VeletlenFeladat(gen, 7);
    SCOPED_TRACE(szoveg);
    const Oszlopfeladat f = ref::Olvas(szoveg);
    const auto mfd = ref::Maszkok(f.fuggosegek);
    std::vector<ref::Maszk> semak;
    for (const Oszlophalmaz& s : f.semak) semak.push_back(ref::MaszkBol(s));
    const bool vesztesegmentes = ref::VesztesegmentesE(f.oszlopDb, semak, mfd);
    ASSERT_EQ(vesztesegmentes, BovitettTanuSor(f, {}).has_value());
    if (f.oszlopDb == 0 || vesztesegmentes) continue;
    const Lezaro l(f.oszlopDb, f.fuggosegek);
    const std::optional<LegkisebbJavitas> j = LegkisebbJavitasKeres(f, Kulcsok(l, MindenOszlopa(f.oszlopDb), f.fuggosegek, 24));
    ASSERT_TRUE(j.has_value());
    ASSERT_TRUE(j->legkisebb);
    EXPECT_FALSE(j->belsoHiba);
    const ref::Maszk s = ref::MaszkBol(j->sema);
    for (const ref::Maszk r : semak) EXPECT_FALSE(ref::Resze(s, r));
    auto bovitve = semak;
    bovitve.push_back(s);
    EXPECT_TRUE(ref::VesztesegmentesE(f.oszlopDb, bovitve, mfd));
    const ref::Maszk minden = (ref::Maszk{1} << f.oszlopDb) - 1;
    ref::Reszhalmazok(minden, [&](ref::Maszk x) {
      if (std::popcount(x) >= std::popcount(s)) return;
      bovitve.back() = x;
      EXPECT_FALSE(ref::VesztesegmentesE(f.oszlopDb, bovitve, mfd)) << "kisebb is eleg: " << x;
    });
    const auto kulcsok = ref::Kulcsok(minden, [&](ref::Maszk x) { return ref::Lezaras(x, mfd); });
    EXPECT_EQ(j->kulcsE, std::find(kulcsok.begin(), kulcsok.end(), s) != kulcsok.end());
    nemKulcs += !j->kulcsE;
    szuperkulcsKell += j->szuperkulcsKell;
  }
  EXPECT_GT(nemKulcs, 20u);
  EXPECT_GT(szuperkulcsKell, 20u);
}

}  // namespace
