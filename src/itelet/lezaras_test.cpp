#include "itelet/lezaras.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "feladat/feladat.h"
#include "teszt/tesztreferencia.h"

namespace {

namespace ref = teszt::referencia;
using teszt::Veletlen;

TEST(Lezaras, Esetek) {
  // Columns 0..4; dependencies 0->1, {1,2}->3, 3->4, {}->2 (a left side of
  // names in no component).
  const std::vector<Fd> fd = {{{0}, {1}}, {{1, 2}, {3}}, {{3}, {4}}};
  const std::vector<Fd> uressel = {{{0}, {1}}, {{1, 2}, {3}}, {{3}, {4}}, {{}, {2}}};
  struct Eset {
    const char* nev;
    const std::vector<Fd>* fd;
    Oszlophalmaz x, vart;
  } esetek[] = {
      {"ures halmaz", &fd, {}, {}},
      {"egy lepes", &fd, {0}, {0, 1}},
      {"ket bal oldali oszlop kell", &fd, {0, 2}, {0, 1, 2, 3, 4}},
      {"ismetlodo es rendezetlen bemenet", &fd, {2, 0, 2}, {0, 1, 2, 3, 4}},
      {"ures bal oldal mindig alkalmazhato", &uressel, {0}, {0, 1, 2, 3, 4}},
      {"ures bal oldal ures halmazbol is", &uressel, {}, {2}},
  };
  for (const Eset& e : esetek) {
    const Lezaro l(5, *e.fd);
    EXPECT_EQ(l.Lezaras(e.x), e.vart) << e.nev;
    EXPECT_EQ(l.Lezaras(e.x), e.vart) << e.nev << " (masodszor, ugyanazzal a munkaterulettel)";
  }
}

TEST(Lezaras, HalmazMuveletek) {
  EXPECT_TRUE(Resze(Oszlophalmaz{1, 3}, Oszlophalmaz{0, 1, 2, 3}));
  EXPECT_FALSE(Resze(Oszlophalmaz{1, 4}, Oszlophalmaz{0, 1, 2, 3}));
  EXPECT_TRUE(Resze(Oszlophalmaz{}, Oszlophalmaz{}));
  EXPECT_FALSE(Resze(Oszlophalmaz{0, 1}, Oszlophalmaz{1}));
  // A few columns against a long set: found by search, at both ends too.
  Oszlophalmaz paros;
  for (std::uint32_t o = 0; o < 1000; o += 2) paros.push_back(o);
  EXPECT_TRUE(Resze(Oszlophalmaz{0, 500, 998}, paros));
  EXPECT_FALSE(Resze(Oszlophalmaz{0, 501}, paros));
  EXPECT_FALSE(Resze(Oszlophalmaz{998, 1000}, paros));
  EXPECT_FALSE(Resze(Oszlophalmaz{1}, paros));
  EXPECT_EQ(Metszet(Oszlophalmaz{1, 2, 5}, Oszlophalmaz{2, 5, 7}), (Oszlophalmaz{2, 5}));
  EXPECT_EQ(Unio(Oszlophalmaz{1, 5}, Oszlophalmaz{2, 5}), (Oszlophalmaz{1, 2, 5}));
  EXPECT_EQ(Kulonbseg(Oszlophalmaz{1, 2, 5}, Oszlophalmaz{2}), (Oszlophalmaz{1, 5}));
}

TEST(Lezaras, OszlopfeladatANevekHelyen) {
  // Columns follow teljesSema; a name in no component leaves the dependency
  // and is noted.
  std::istringstream be("B,A\nC,B,B\n\nA,Q->C\nC->B\n");
  const Feladat feladat(be);
  const Oszlopfeladat f = OszlopfeladatKeszit(feladat);
  EXPECT_EQ(f.oszlopDb, 3u);
  EXPECT_EQ(f.semak, (std::vector<Oszlophalmaz>{{0, 1}, {0, 2}}));
  EXPECT_EQ(f.fuggosegek, (std::vector<Fd>{{{1}, {2}}, {{2}, {0}}}));
  EXPECT_EQ(f.kihagyottNev, (std::vector<bool>{true, false}));
}

TEST(Lezaras, EgyezikAzIsmeteltAlkalmazassalVeletlenFeladatokon) {
  Veletlen gen(11);
  for (int proba = 0; proba < 2000; ++proba) {
    const std::string szoveg = ref::VeletlenFeladat(gen);
    std::istringstream be(szoveg);
    const Oszlopfeladat f = OszlopfeladatKeszit(Feladat(be));
    const Lezaro l(f.oszlopDb, f.fuggosegek);
    const auto mfd = ref::Maszkok(f.fuggosegek);
    ref::Reszhalmazok((ref::Maszk{1} << f.oszlopDb) - 1, [&](ref::Maszk x) {
      ASSERT_EQ(ref::MaszkBol(l.Lezaras(ref::HalmazBol(x))), ref::Lezaras(x, mfd)) << szoveg << " x=" << x;
    });
  }
}

}  // namespace

// The closure without one dependency: A->B, B->C, A->C, where the third
// follows from the first two and the others from nothing else.
TEST(LezarasNelkule, EgyFuggosegetKihagy) {
  const std::vector<Fd> f = {{{0}, {1}}, {{1}, {2}}, {{0}, {2}}};
  const Lezaro l(3, f);
  struct Eset {
    std::size_t kihagy;
    Oszlophalmaz vart;
  };
  for (const Eset& e : {Eset{0, {0, 2}}, Eset{1, {0, 1, 2}}, Eset{2, {0, 1, 2}}}) {
    EXPECT_EQ(l.LezarasNelkule(Oszlophalmaz{0}, e.kihagy), e.vart) << e.kihagy;
  }
  // Nothing is left out afterwards.
  EXPECT_EQ(l.Lezaras(Oszlophalmaz{1}), (Oszlophalmaz{1, 2}));
  EXPECT_EQ(l.LezarasNelkule(Oszlophalmaz{1}, 1), (Oszlophalmaz{1}));
}
