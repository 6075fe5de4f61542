#include "itelet/ellenpelda.h"

#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <sstream>
#include <string>

#include "feladat/feladat.h"
#include "itelet/uldozes.h"
#include "teszt/tesztreferencia.h"

namespace {

namespace ref = teszt::referencia;
using teszt::Veletlen;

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

// The natural join of the projections of `r` onto the components: every
// tuple over the values of r that agrees with some tuple of each projection.
std::set<Sor> Illesztes(const Oszlopfeladat& f, const std::vector<Sor>& r) {
  std::set<Sor> illesztes{Sor(f.oszlopDb, -1)};
  for (const Oszlophalmaz& sema : f.semak) {
    std::set<Sor> uj;
    for (const Sor& t : illesztes) {
      for (const Sor& x : r) {
        Sor u = t;
        bool jo = true;
        for (const std::uint32_t c : sema) {
          if (u[c] != -1 && u[c] != x[c]) jo = false;
          u[c] = x[c];
        }
        if (jo) uj.insert(u);
      }
    }
    illesztes = std::move(uj);
  }
  return illesztes;
}

bool VesztesegetMutat(const Oszlopfeladat& f, const std::vector<Sor>& r) {
  const std::set<Sor> sajat(r.begin(), r.end());
  for (const Sor& t : Illesztes(f, r)) {
    if (!sajat.contains(t)) return true;
  }
  return false;
}

TEST(LegkisebbEllenpelda, Esetek) {
  struct Eset {
    const char* nev;
    std::string feladat;
    std::size_t sorDb;
  } esetek[] = {
      // Each component's row is all a on it, three rows; R1 and R2 share B and
      // already join into a tuple neither holds.
      {"lanc", "A,B\nB,C\nC,D\n", 2},
      // A,B / A,C / C,D with A->B: the chase fills B of R2 and leaves no all-a row.
      {"fuggoseggel", "A,B\nA,C\nC,D\n\nA->B\n", 2},
      {"ket sema", "A,B\nC,D\n", 2},
  };
  for (const Eset& e : esetek) {
    std::istringstream be(e.feladat);
    const Feladat feladat(be);
    const Oszlopfeladat f = OszlopfeladatKeszit(feladat);
    const std::optional<Ellenpelda> p = LegkisebbEllenpelda(f, VegsoTabla(feladat));
    ASSERT_TRUE(p.has_value()) << e.nev;
    EXPECT_EQ(p->r.size(), e.sorDb) << e.nev;
    EXPECT_TRUE(p->legkevesebb) << e.nev;
    EXPECT_FALSE(p->keretKifogyott) << e.nev;
    EXPECT_TRUE(EllenpeldaHelyesE(*p, f)) << e.nev;
    EXPECT_TRUE(Illesztes(f, p->r).contains(p->sor)) << e.nev;
  }
  // A claim the check must refuse: the tuple is one of r's rows.
  std::istringstream be("A,B\nB,C\nC,D\n");
  const Feladat feladat(be);
  const Oszlopfeladat f = OszlopfeladatKeszit(feladat);
  std::optional<Ellenpelda> p = LegkisebbEllenpelda(f, VegsoTabla(feladat));
  ASSERT_TRUE(p.has_value());
  p->sor = p->r[0];
  EXPECT_FALSE(EllenpeldaHelyesE(*p, f));
}

// On random lossy tasks of up to 7 names: the check holds, the join holds the
// tuple, and no set of fewer rows of the final tableau shows a loss.
TEST(LegkisebbEllenpelda, VeletlenFeladatokonNincsFeleslegesSor) {
  Veletlen gen(61);
  std::size_t kevesebb = 0;
  for (int proba = 0; proba < 2000; ++proba) {
    const std::string szoveg = ref::VeletlenFeladat(gen, 7);
    SCOPED_TRACE(szoveg);
    std::istringstream be(szoveg);
    const Feladat feladat(be);
    const Oszlopfeladat f = OszlopfeladatKeszit(feladat);
    const std::vector<Sor> tabla = VegsoTabla(feladat);
    const std::optional<Ellenpelda> p = LegkisebbEllenpelda(f, tabla);
    ASSERT_EQ(p.has_value(), !ReferenciaTanuSor(feladat).has_value());
    if (!p) continue;
    ASSERT_TRUE(EllenpeldaHelyesE(*p, f));
    ASSERT_TRUE(p->legkevesebb);
    EXPECT_TRUE(Illesztes(f, p->r).contains(p->sor));
    EXPECT_FALSE(std::set<Sor>(p->r.begin(), p->r.end()).contains(p->sor));
    const std::set<Sor> kulonbozoHalmaz(tabla.begin(), tabla.end());
    const std::vector<Sor> kulonbozo(kulonbozoHalmaz.begin(), kulonbozoHalmaz.end());
    for (std::uint32_t m = 0; m < (1u << kulonbozo.size()); ++m) {
      if (static_cast<std::size_t>(std::popcount(m)) >= p->r.size()) continue;
      std::vector<Sor> resz;
      for (std::size_t i = 0; i < kulonbozo.size(); ++i) {
        if (m >> i & 1u) resz.push_back(kulonbozo[i]);
      }
      EXPECT_FALSE(VesztesegetMutat(f, resz)) << "kevesebb sor is eleg: " << m;
    }
    kevesebb += p->r.size() < EllenpeldaKeszit(f, tabla)->r.size();
  }
  EXPECT_GT(kevesebb, 100u);
}

}  // namespace
