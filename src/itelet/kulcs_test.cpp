#include "itelet/kulcs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "feladat/feladat.h"
#include "teszt/tesztreferencia.h"

namespace {

namespace ref = teszt::referencia;
using teszt::Veletlen;

using teszt::referencia::Olvas;

TEST(Kulcs, Esetek) {
  struct Eset {
    const char* nev;
    std::string feladat;  // one component over all names
    std::vector<Oszlophalmaz> kulcsok;
  } esetek[] = {
      {"nincs fuggoseg", "A,B,C\n", {{0, 1, 2}}},
      {"lanc", "A,B,C\n\nA->B\nB->C\n", {{0}}},
      {"kor", "A,B,C\n\nA->B\nB->C\nC->A\n", {{0}, {1}, {2}}},
      // Street, city -> zip; zip -> city: keys {S,C} and {S,Z}.
      {"varos, utca, iranyitoszam", "U,V,I\n\nU,V->I\nI->V\n", {{0, 1}, {0, 2}}},
      {"ures bal oldal", "A,B\n\nQ->B\n", {{0}}},
  };
  for (const Eset& e : esetek) {
    const Oszlopfeladat f = Olvas(e.feladat);
    const Lezaro l(f.oszlopDb, f.fuggosegek);
    const KulcsLista k = Kulcsok(l, MindenOszlopa(f.oszlopDb), f.fuggosegek, 10);
    EXPECT_TRUE(k.teljes) << e.nev;
    EXPECT_EQ(k.kulcsok, e.kulcsok) << e.nev;
    ASSERT_NE(LegkisebbKulcs(k), nullptr);
    EXPECT_EQ(*LegkisebbKulcs(k), e.kulcsok.front()) << e.nev;
  }
}

TEST(Kulcs, KorlatnalMegall) {
  // Ai <-> Bi for i = 1..4: 16 keys, one of {Ai, Bi} for each i.
  const Oszlopfeladat f = Olvas("A1,B1,A2,B2,A3,B3,A4,B4\n\nA1->B1\nB1->A1\nA2->B2\nB2->A2\nA3->B3\nB3->A3\nA4->B4\nB4->A4\n");
  const Lezaro l(f.oszlopDb, f.fuggosegek);
  EXPECT_EQ(Kulcsok(l, MindenOszlopa(8), f.fuggosegek, 16).kulcsok.size(), 16u);
  EXPECT_TRUE(Kulcsok(l, MindenOszlopa(8), f.fuggosegek, 16).teljes);
  const KulcsLista csonka = Kulcsok(l, MindenOszlopa(8), f.fuggosegek, 5);
  EXPECT_FALSE(csonka.teljes);
  EXPECT_EQ(csonka.kulcsok.size(), 5u);
  for (const Oszlophalmaz& k : csonka.kulcsok) EXPECT_EQ(k.size(), 4u);
}

TEST(Kulcs, EgyezikADefinicioval) {
  Veletlen gen(31);
  for (int proba = 0; proba < 2000; ++proba) {
    const std::string szoveg = ref::VeletlenFeladat(gen);
    const Oszlopfeladat f = Olvas(szoveg);
    const auto mfd = ref::Maszkok(f.fuggosegek);
    const ref::Maszk minden = (ref::Maszk{1} << f.oszlopDb) - 1;
    std::vector<ref::Maszk> vart = ref::Kulcsok(minden, [&](ref::Maszk x) { return ref::Lezaras(x, mfd); });
    const Lezaro l(f.oszlopDb, f.fuggosegek);
    const KulcsLista k = Kulcsok(l, MindenOszlopa(f.oszlopDb), f.fuggosegek, 100);
    ASSERT_TRUE(k.teljes) << szoveg;
    std::vector<ref::Maszk> kapott;
    for (const Oszlophalmaz& h : k.kulcsok) kapott.push_back(ref::MaszkBol(h));
    std::sort(vart.begin(), vart.end());
    std::sort(kapott.begin(), kapott.end());
    ASSERT_EQ(kapott, vart) << szoveg;
    std::size_t legkisebb = 99;
    for (const ref::Maszk m : vart) legkisebb = std::min<std::size_t>(legkisebb, static_cast<std::size_t>(std::popcount(m)));
    EXPECT_EQ(LegkisebbKulcs(k)->size(), legkisebb) << szoveg;
  }
}

}  // namespace
