#include "itelet/fuggosegorzes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "feladat/feladat.h"
#include "teszt/tesztreferencia.h"

namespace {

namespace ref = teszt::referencia;
using teszt::Veletlen;

using teszt::referencia::Olvas;

TEST(FuggosegOrzes, LepesekEsHianyzoOszlopok) {
  struct Eset {
    const char* nev;
    std::string feladat;
    std::size_t fuggoseg;
    Orzes vart;
    std::vector<OrzesLepes> lepesek;
    Oszlophalmaz hianyzo;
  } esetek[] = {
      // C->A goes round: BC gives C->B, then AB gives B->A.
      {"korbe", "A,B\nB,C\n\nA->B\nB->C\nC->A\n", 2, Orzes::kMegorzott, {{1, {1}}, {0, {0}}}, {}},
      {"egy semaban", "A,B\nB,C\n\nA->B\n", 0, Orzes::kMegorzott, {{0, {1}}}, {}},
      // B->C: AB gives B->A (through C), AC gives nothing new from A.
      {"elveszett", "A,B\nA,C\n\nB->C\nC->A\n", 0, Orzes::kElveszett, {{0, {0}}}, {2}},
      // A->C via A->B (in AB) and B->C (in BC).
      {"tranzitiv", "A,B\nB,C\nC,D\n\nA->B\nB->C\nA->C\n", 2, Orzes::kMegorzott, {{0, {1}}, {1, {2}}}, {}},
      {"reszben elert", "A,B\nB,C\nD\n\nA->B\nB->C\nA->C,D\nB,C->D\n", 2, Orzes::kElveszett,
       {{0, {1}}, {1, {2}}}, {3}},
      {"trivialis", "A,B\n\nA,B->A\n", 0, Orzes::kMegorzott, {}, {}},
  };
  for (const Eset& e : esetek) {
    const Oszlopfeladat f = Olvas(e.feladat);
    const Lezaro l(f.oszlopDb, f.fuggosegek);
    const OrzesEredmeny o = FuggosegOrzes(l, f.semak, f.fuggosegek[e.fuggoseg]);
    EXPECT_EQ(o.orzes, e.vart) << e.nev;
    ASSERT_EQ(o.lepesek.size(), e.lepesek.size()) << e.nev;
    for (std::size_t k = 0; k < o.lepesek.size(); ++k) {
      EXPECT_EQ(o.lepesek[k].sema, e.lepesek[k].sema) << e.nev << " lepes " << k;
      EXPECT_EQ(o.lepesek[k].uj, e.lepesek[k].uj) << e.nev << " lepes " << k;
    }
    EXPECT_EQ(o.hianyzo, e.hianyzo) << e.nev;
  }
}

TEST(FuggosegOrzes, OsszegzesEsKeret) {
  // F1..F3 lie in one component; F4 (A->C) and F5 (D->A) are lost; F6 is
  // preserved by the full test (AB gives B, CD gives D).
  const Oszlopfeladat f = Olvas("A,B\nC,D\n\nA->B\nC->D\nB->A\nA->C\nD->A\nA,C->B,D\n");
  const OrzesOsszegzes o = FuggosegOrzesOsszegez(f, 1000000);
  EXPECT_EQ(o.egySemaban, 3u);
  EXPECT_EQ(o.megorzott, 1u);
  EXPECT_EQ(o.elveszett, 2u);
  EXPECT_EQ(o.nemDontott, 0u);
  EXPECT_EQ(o.elsoElveszett, std::optional<std::size_t>(3));

  // With no budget left, what is not in one component stays undecided.
  const OrzesOsszegzes szuk = FuggosegOrzesOsszegez(f, 0);
  EXPECT_EQ(szuk.egySemaban + szuk.megorzott + szuk.elveszett + szuk.nemDontott, 6u);
  EXPECT_EQ(szuk.megorzott + szuk.elveszett, 0u);
  EXPECT_GT(szuk.nemDontott, 0u);
}

// Brute force: the projection of F onto Ri is {X -> X+ ∩ Ri : X ⊆ Ri}; a
// dependency is preserved when the union of the projections implies it.
TEST(FuggosegOrzes, EgyezikAzExplicitVetitessel) {
  Veletlen gen(23);
  for (int proba = 0; proba < 2000; ++proba) {
    const std::string szoveg = ref::VeletlenFeladat(gen);
    const Oszlopfeladat f = Olvas(szoveg);
    const auto mfd = ref::Maszkok(f.fuggosegek);
    std::vector<ref::MFd> vetitett;
    for (const Oszlophalmaz& s : f.semak) {
      const ref::Maszk ri = ref::MaszkBol(s);
      ref::Reszhalmazok(ri, [&](ref::Maszk x) { vetitett.push_back({x, ref::Lezaras(x, mfd) & ri}); });
    }
    const Lezaro l(f.oszlopDb, f.fuggosegek);
    // One tester for every dependency, as the explanation uses it: what it
    // keeps from the earlier tests must not change a later one's steps.
    const FuggosegOrzo kozos(l, f.semak);
    std::size_t elveszett = 0;
    for (std::size_t g = 0; g < f.fuggosegek.size(); ++g) {
      const ref::MFd d = mfd[g];
      const bool vart = ref::Resze(d.jobb, ref::Lezaras(d.bal, vetitett));
      const OrzesEredmeny o = FuggosegOrzes(l, f.semak, f.fuggosegek[g]);
      ASSERT_EQ(o.orzes == Orzes::kMegorzott, vart) << szoveg << "F" << g + 1;
      EXPECT_EQ(ref::MaszkBol(o.hianyzo), vart ? 0 : d.jobb & ~ref::MaszkBol(o.z)) << szoveg;
      const OrzesEredmeny k = kozos.Vizsgal(f.fuggosegek[g]);
      EXPECT_EQ(k.orzes, o.orzes) << szoveg << "F" << g + 1;
      EXPECT_EQ(k.z, o.z) << szoveg << "F" << g + 1;
      ASSERT_EQ(k.lepesek.size(), o.lepesek.size()) << szoveg << "F" << g + 1;
      for (std::size_t i = 0; i < k.lepesek.size(); ++i) {
        EXPECT_EQ(k.lepesek[i].sema, o.lepesek[i].sema) << szoveg << "F" << g + 1;
        EXPECT_EQ(k.lepesek[i].uj, o.lepesek[i].uj) << szoveg << "F" << g + 1;
      }
      elveszett += !vart;
    }
    const OrzesOsszegzes osz = FuggosegOrzesOsszegez(f, 1u << 30);
    EXPECT_EQ(osz.elveszett, elveszett) << szoveg;
    EXPECT_EQ(osz.egySemaban + osz.megorzott + osz.elveszett, f.fuggosegek.size()) << szoveg;
  }
}

}  // namespace
