#include "itelet/ellenpelda.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "feladat/feladat.h"
#include "teszt/tesztreferencia.h"
#include "motor/uldozes.h"

namespace {

namespace ref = tesztreferencia;

TEST(Ellenpelda, TankonyviVeszteseges) {
  // A,B / A,C / C,D with A->B: the chase only fills B in R2.
  std::istringstream be("A,B\nA,C\nC,D\n\nA->B\n");
  const Feladat feladat(be);
  const Oszlopfeladat f = OszlopfeladatKeszit(feladat);
  const std::vector<Sor> tabla = VegsoTabla(feladat);
  EXPECT_EQ(tabla, (std::vector<Sor>{{0, 0, 1, 1}, {0, 0, 0, 2}, {3, 3, 0, 0}}));
  const std::optional<Ellenpelda> e = EllenpeldaKeszit(f, tabla);
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->r, tabla);
  EXPECT_EQ(e->forras, (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(e->vetuletek[0], (std::vector<Sor>{{0, 0}, {3, 3}}));
  EXPECT_EQ(e->vetuletek[1], (std::vector<Sor>{{0, 1}, {0, 0}, {3, 0}}));
  EXPECT_EQ(e->vetuletek[2], (std::vector<Sor>{{1, 1}, {0, 2}, {0, 0}}));
  EXPECT_TRUE(EllenpeldaHelyesE(*e, f));

  // The check catches a broken instance: a dependency violated, or a
  // projection without its all-a tuple.
  Ellenpelda rossz = *e;
  rossz.r[1][1] = 5;
  EXPECT_FALSE(EllenpeldaHelyesE(rossz, f));
  rossz = *e;
  rossz.vetuletek[2].pop_back();
  EXPECT_FALSE(EllenpeldaHelyesE(rossz, f));
}

TEST(Ellenpelda, VesztesegmentesreNincs) {
  std::istringstream be("A,B\nB,C\n\nB->C\n");
  const Feladat feladat(be);
  EXPECT_FALSE(EllenpeldaKeszit(OszlopfeladatKeszit(feladat), VegsoTabla(feladat)).has_value());
}

TEST(Ellenpelda, AzonosSorokEgyszerSzamitanak) {
  // R1 and R2 start apart (b1 and b2 in C); A->C makes them equal.
  std::istringstream be("A,B\nA,B\nC\n\nA->C\n");
  const Feladat feladat(be);
  const std::optional<Ellenpelda> e = EllenpeldaKeszit(OszlopfeladatKeszit(feladat), VegsoTabla(feladat));
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->forras, (std::vector<std::size_t>{0, 2}));
}

// Brute force on random lossy tasks: r satisfies every dependency, the
// natural join of the projections, built tuple by tuple, holds the all-a
// tuple, and r does not.
TEST(Ellenpelda, VeletlenFeladatokonBizonyit) {
  Veletlen gen(59);
  std::size_t veszteseges = 0;
  for (int proba = 0; proba < 3000; ++proba) {
    const std::string szoveg = ref::VeletlenFeladat(gen);
    SCOPED_TRACE(szoveg);
    std::istringstream be(szoveg);
    const Feladat feladat(be);
    const Oszlopfeladat f = OszlopfeladatKeszit(feladat);
    const std::optional<Ellenpelda> e = EllenpeldaKeszit(f, VegsoTabla(feladat));
    ASSERT_EQ(e.has_value(), !ReferenciaTanuSor(feladat).has_value());
    if (!e) continue;
    ++veszteseges;
    ASSERT_TRUE(EllenpeldaHelyesE(*e, f));
    for (const Fd& d : f.fuggosegek) {
      for (const Sor& s : e->r) {
        for (const Sor& t : e->r) {
          bool balEgyezik = true, jobbEgyezik = true;
          for (const std::uint32_t o : d.bal) balEgyezik = balEgyezik && s[o] == t[o];
          for (const std::uint32_t o : d.jobb) jobbEgyezik = jobbEgyezik && s[o] == t[o];
          ASSERT_TRUE(!balEgyezik || jobbEgyezik);
        }
      }
    }
    // The join: every tuple over the values of r that agrees with some tuple
    // of each projection.
    std::set<Sor> illesztes{Sor(f.oszlopDb, -1)};
    for (std::size_t k = 0; k < f.semak.size(); ++k) {
      std::set<Sor> uj;
      for (const Sor& t : illesztes) {
        for (const Sor& v : e->vetuletek[k]) {
          Sor u = t;
          bool jo = true;
          for (std::size_t i = 0; i < f.semak[k].size(); ++i) {
            std::int32_t& c = u[f.semak[k][i]];
            if (c != -1 && c != v[i]) jo = false;
            c = v[i];
          }
          if (jo) uj.insert(u);
        }
      }
      illesztes = std::move(uj);
    }
    const Sor csupaA(f.oszlopDb, 0);
    EXPECT_TRUE(illesztes.contains(csupaA));
    EXPECT_EQ(std::set<Sor>(e->r.begin(), e->r.end()).count(csupaA), 0u);
    for (const Sor& s : e->r) EXPECT_TRUE(illesztes.contains(s));
  }
  EXPECT_GT(veszteseges, 300u);
}

}  // namespace
