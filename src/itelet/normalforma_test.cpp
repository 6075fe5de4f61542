#include "itelet/normalforma.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

#include "feladat/feladat.h"
#include "itelet/javaslat.h"
#include "teszt/tesztreferencia.h"

namespace {

namespace ref = teszt::referencia;
using teszt::Veletlen;

using teszt::referencia::Olvas;

TEST(Normalforma, TankonyviEsetek) {
  struct Eset {
    const char* nev;
    std::string feladat;  // the first component is judged
    std::vector<Fd> fedes;
    std::optional<Normalforma> forma;
    std::vector<Fd> megsertesek;  // for 2NF, 3NF, BCNF as far as missed
  } esetek[] = {
      {"BCNF", "A,B\n\nA->B\n", {{{0}, {1}}}, Normalforma::kBCNF, {}},
      {"nincs fuggoseg", "A,B,C\n", {}, Normalforma::kBCNF, {}},
      {"3NF, nem BCNF", "U,V,I\n\nU,V->I\nI->V\n", {{{2}, {1}}, {{0, 1}, {2}}}, Normalforma::k3NF, {{{2}, {1}}}},
      {"2NF, nem 3NF", "A,B,C\n\nA->B\nB->C\n", {{{0}, {1}}, {{1}, {2}}}, Normalforma::k2NF,
       {{{1}, {2}}, {{1}, {2}}}},
      {"1NF, nem 2NF", "A,B,C\n\nA->C\n", {{{0}, {2}}}, Normalforma::k1NF,
       {{{0}, {2}}, {{0}, {2}}, {{0}, {2}}}},
      // Projected onto A,C the chain A->B->C gives A->C alone.
      {"vetites", "A,C\nA,B,C\n\nA->B\nB->C\n", {{{0}, {1}}}, Normalforma::kBCNF, {}},
      // A->B,C with B->C: the cover drops nothing and splits the right side; A->C is implied.
      {"minimalis fedes", "A,B,C\n\nA->B,C\nB->C\n", {{{0}, {1}}, {{1}, {2}}}, Normalforma::k2NF,
       {{{1}, {2}}, {{1}, {2}}}},
  };
  for (const Eset& e : esetek) {
    const Oszlopfeladat f = Olvas(e.feladat);
    const Lezaro l(f.oszlopDb, f.fuggosegek);
    const SemaVizsgalat v = SemaVizsgal(l, f.semak[0]);
    EXPECT_EQ(v.hiany, SemaHiany::kNincs) << e.nev;
    EXPECT_EQ(v.fedes, e.fedes) << e.nev;
    EXPECT_EQ(v.forma, e.forma) << e.nev;
    ASSERT_EQ(v.megsertesek.size(), e.megsertesek.size()) << e.nev;
    for (std::size_t k = 0; k < v.megsertesek.size(); ++k) {
      EXPECT_EQ(v.megsertesek[k].fuggoseg, e.megsertesek[k]) << e.nev << " megsertes " << k;
    }
  }
}

TEST(Normalforma, Korlatok) {
  // 21 columns: beyond the default limit of 20.
  std::string szeles;
  for (int k = 0; k < 21; ++k) szeles += (k ? ",N" : "N") + std::to_string(k);
  const Oszlopfeladat f = Olvas(szeles + "\n\nN0->N1\n");
  const Lezaro l(f.oszlopDb, f.fuggosegek);
  EXPECT_EQ(SemaVizsgal(l, f.semak[0]).hiany, SemaHiany::kTulSokOszlop);
  EXPECT_EQ(SemaVizsgal(l, f.semak[0], {.oszlop = 21, .munka = 1000, .kulcs = 24}).hiany, SemaHiany::kTulSokMunka);

  // Ai <-> Bi for i = 1..3 and C -> A1: 4 keys (C, one of A2 B2, one of A3
  // B3). With room for 3 keys the prime columns are searched for and the
  // forms come out as with all keys; with no work for the search, 2NF and 3NF
  // stay open and only BCNF is named.
  const Oszlopfeladat k = Olvas("A1,B1,A2,B2,A3,B3,C\n\nA1->B1\nB1->A1\nA2->B2\nB2->A2\nA3->B3\nB3->A3\nC->A1\n");
  const Lezaro lk(k.oszlopDb, k.fuggosegek);
  const SemaVizsgalat teljes = SemaVizsgal(lk, k.semak[0]);
  EXPECT_EQ(teljes.hiany, SemaHiany::kNincs);
  EXPECT_EQ(teljes.forma, Normalforma::k1NF);  // C -> A1 with C part of every key
  const SemaVizsgalat szuk = SemaVizsgal(lk, k.semak[0], {.oszlop = 20, .munka = 40'000'000, .kulcs = 3});
  EXPECT_EQ(szuk.hiany, SemaHiany::kNincs);
  EXPECT_FALSE(szuk.kulcsok.teljes);
  EXPECT_EQ(szuk.forma, teljes.forma);
  ASSERT_EQ(szuk.megsertesek.size(), teljes.megsertesek.size());
  for (std::size_t i = 0; i < szuk.megsertesek.size(); ++i) {
    EXPECT_EQ(szuk.megsertesek[i].fuggoseg, teljes.megsertesek[i].fuggoseg) << i;
  }
  const SemaVizsgalat keretes = SemaVizsgal(lk, k.semak[0], {.oszlop = 20, .munka = 40'000'000, .kulcs = 3, .kereses = 0});
  EXPECT_EQ(keretes.hiany, SemaHiany::kTulSokKereses);
  EXPECT_FALSE(keretes.forma.has_value());
  EXPECT_EQ(keretes.nyitott, (std::vector<Normalforma>{Normalforma::k2NF, Normalforma::k3NF}));
  // No left side of the cover is a superkey: each of the 7 breaks BCNF.
  ASSERT_EQ(keretes.megsertesek.size(), 7u);
  for (const Megsertes& m : keretes.megsertesek) {
    EXPECT_EQ(m.forma, Normalforma::kBCNF);
  }
  EXPECT_TRUE(std::any_of(keretes.megsertesek.begin(), keretes.megsertesek.end(),
                          [](const Megsertes& m) { return !m.jobbPrimDontott; }));
}

TEST(Normalforma, SokKulcsEsFedesbeliMegsertes) {
  struct Eset {
    const char* nev;
    std::string feladat;  // the first component is judged
    bool kulcsTeljes;
    Normalforma forma;
    std::vector<Fd> megsertesek;  // every one, by form
  } esetek[] = {
      // Three cycles of three: 27 keys, every column prime.
      // No left side of the projection's 12-dependency cover is a superkey.
      {"27 kulcs", "A,B,C,D,E,F,G,H,I\n\nA->B\nB->C\nC->A\nD->E\nE->F\nF->D\nG->H\nH->I\nI->G\n", false,
       Normalforma::k3NF,
       {{{0}, {1}}, {{0}, {2}}, {{1}, {0}}, {{2}, {0}}, {{3}, {4}}, {{3}, {5}}, {{4}, {3}}, {{5}, {3}}, {{6}, {7}},
        {{6}, {8}}, {{7}, {6}}, {{8}, {6}}}},
      // The key is B,D; D->C breaks 2NF itself, and D->F, derived, names F;
      // C->F and D->C (the cover's order) break 3NF and BCNF.
      {"fedesbol 2NF", "F,C,B,D\n\nD->C\nC->F\n", true, Normalforma::k1NF,
       {{{3}, {1}}, {{3}, {0}}, {{1}, {0}}, {{3}, {1}}, {{1}, {0}}, {{3}, {1}}}},
  };
  for (const Eset& e : esetek) {
    const Oszlopfeladat f = Olvas(e.feladat);
    const Lezaro l(f.oszlopDb, f.fuggosegek);
    const SemaVizsgalat v = SemaVizsgal(l, f.semak[0]);
    EXPECT_EQ(v.hiany, SemaHiany::kNincs) << e.nev;
    EXPECT_EQ(v.kulcsok.teljes, e.kulcsTeljes) << e.nev;
    EXPECT_EQ(v.forma, e.forma) << e.nev;
    ASSERT_EQ(v.megsertesek.size(), e.megsertesek.size()) << e.nev;
    for (std::size_t k = 0; k < v.megsertesek.size(); ++k) {
      const Megsertes& m = v.megsertesek[k];
      EXPECT_EQ(m.fuggoseg, e.megsertesek[k]) << e.nev << " megsertes " << k;
      // Named from the cover, but for the one it does not hold.
      const bool fedesben = std::find(v.fedes.begin(), v.fedes.end(), m.fuggoseg) != v.fedes.end();
      EXPECT_EQ(m.fedesbeli, fedesben) << e.nev << " megsertes " << k;
      if (fedesben) {
        ASSERT_EQ(m.forras.size(), 1u) << e.nev << " megsertes " << k;
        EXPECT_EQ(v.fedes[m.forras[0]], m.fuggoseg) << e.nev << " megsertes " << k;
      }
    }
  }
}

// The normal forms by their definitions, over all subsets of the component.
struct Definicio {
  std::vector<ref::Maszk> kulcsok;
  ref::Maszk prim = 0;
  Normalforma forma;
};

Definicio DefinicioSzerint(ref::Maszk ri, const std::vector<ref::MFd>& mfd) {
  const auto P = [&](ref::Maszk x) { return ref::Lezaras(x, mfd) & ri; };
  Definicio d;
  d.kulcsok = ref::Kulcsok(ri, P);
  for (const ref::Maszk k : d.kulcsok) d.prim |= k;
  bool bcnf = true, harmadik = true, masodik = true;
  ref::Reszhalmazok(ri, [&](ref::Maszk x) {
    const ref::Maszk uj = P(x) & ~x;
    if (uj == 0 || P(x) == ri) return;
    bcnf = false;
    if ((uj & ~d.prim) != 0) harmadik = false;
    for (const ref::Maszk k : d.kulcsok) {
      if (ref::Resze(x, k) && x != k && (uj & ~d.prim) != 0) masodik = false;
    }
  });
  d.forma = bcnf ? Normalforma::kBCNF : harmadik ? Normalforma::k3NF : masodik ? Normalforma::k2NF : Normalforma::k1NF;
  return d;
}

TEST(Normalforma, EgyezikADefinicioval) {
  Veletlen gen(47);
  std::size_t formak[5] = {};
  for (int proba = 0; proba < 2000; ++proba) {
    const std::string szoveg = ref::VeletlenFeladat(gen);
    const Oszlopfeladat f = Olvas(szoveg);
    const auto mfd = ref::Maszkok(f.fuggosegek);
    const Lezaro l(f.oszlopDb, f.fuggosegek);
    for (std::size_t r = 0; r < f.semak.size(); ++r) {
      SCOPED_TRACE(szoveg + "R" + std::to_string(r + 1));
      const ref::Maszk ri = ref::MaszkBol(f.semak[r]);
      const auto P = [&](ref::Maszk x) { return ref::Lezaras(x, mfd) & ri; };
      // With every key listed, and with one key listed so that the prime
      // columns come from the search.
      for (const std::size_t kulcsKorlat : {std::size_t{24}, std::size_t{1}}) {
        SCOPED_TRACE("kulcs " + std::to_string(kulcsKorlat));
        const SemaVizsgalat v = SemaVizsgal(l, f.semak[r], {.kulcs = kulcsKorlat});
        ASSERT_EQ(v.hiany, SemaHiany::kNincs);

        // The cover: inside the component, single right sides, the same
        // closures as the projection, no redundant dependency, no extra column
        // on a left side.
        const auto fedes = ref::Maszkok(v.fedes);
        for (std::size_t k = 0; k < fedes.size(); ++k) {
          const ref::MFd d = fedes[k];
          ASSERT_TRUE(ref::Resze(d.bal | d.jobb, ri));
          ASSERT_EQ(std::popcount(d.jobb), 1);
          ASSERT_FALSE(ref::Resze(d.jobb, d.bal));
          auto nelkule = fedes;
          nelkule.erase(nelkule.begin() + static_cast<std::ptrdiff_t>(k));
          EXPECT_FALSE(ref::Resze(d.jobb, ref::Lezaras(d.bal, nelkule))) << "felesleges: F" << k;
          for (ref::Maszk b = d.bal; b != 0; b &= b - 1) {
            EXPECT_FALSE(ref::Resze(d.jobb, P(d.bal & ~(b & (~b + 1))))) << "szukitheto bal oldal: F" << k;
          }
        }
        ref::Reszhalmazok(ri, [&](ref::Maszk x) { ASSERT_EQ(ref::Lezaras(x, fedes) & ri, P(x)); });

        const Definicio d = DefinicioSzerint(ri, mfd);
        std::vector<ref::Maszk> kulcsok;
        for (const Oszlophalmaz& k : v.kulcsok.kulcsok) kulcsok.push_back(ref::MaszkBol(k));
        std::vector<ref::Maszk> vart = d.kulcsok;
        std::sort(kulcsok.begin(), kulcsok.end());
        std::sort(vart.begin(), vart.end());
        EXPECT_EQ(v.kulcsok.teljes, vart.size() <= kulcsKorlat);
        if (v.kulcsok.teljes) {
          EXPECT_EQ(kulcsok, vart);
        }
        ASSERT_EQ(v.forma, d.forma);
        if (kulcsKorlat == 24) ++formak[static_cast<int>(d.forma)];

        // Whether X -> A of the cover breaks each form, by the definitions.
        const auto Megsert = [&](Normalforma forma, const ref::MFd& fd) {
          if (P(fd.bal) == ri) return false;
          if (forma == Normalforma::kBCNF) return true;
          if ((fd.jobb & d.prim) != 0) return false;
          if (forma == Normalforma::k3NF) return true;
          return std::any_of(vart.begin(), vart.end(), [&](ref::Maszk k) { return ref::Resze(fd.bal, k) && fd.bal != k; });
        };

        // Every dependency of the cover that breaks a form above, each named
        // once under it; for 2NF also one derived violation for each other
        // non-prime column a part of a key gives; nothing at or below the form.
        for (int fi = 2; fi <= 4; ++fi) {
          const auto forma = static_cast<Normalforma>(fi);
          std::vector<std::size_t> vartFedesbol, nevezett;
          if (forma > d.forma) {
            for (std::size_t k = 0; k < fedes.size(); ++k) {
              if (Megsert(forma, fedes[k])) vartFedesbol.push_back(k);
            }
          }
          ref::Maszk szarmaztatott = 0, fedesJobb = 0;
          for (const std::size_t k : vartFedesbol) fedesJobb |= fedes[k].jobb;
          for (const Megsertes& m : v.megsertesek) {
            if (m.forma != forma) continue;
            if (m.fedesbeli) {
              nevezett.push_back(m.forras.at(0));
            } else {
              EXPECT_EQ(forma, Normalforma::k2NF) << "szarmaztatott megsertes";
              const ref::Maszk a = ref::MaszkBol(m.fuggoseg.jobb);
              EXPECT_EQ(a & (fedesJobb | szarmaztatott), 0u) << "ketszer nevezett jobb oldal";
              szarmaztatott |= a;
            }
          }
          EXPECT_EQ(nevezett, vartFedesbol) << NormalformaNev(forma);
          if (forma == Normalforma::k2NF && forma > d.forma) {
            // Each non-prime column a proper part of a key gives is named.
            ref::Maszk kell = 0;
            for (const ref::Maszk k : vart) {
              for (ref::Maszk b = k; b != 0; b &= b - 1) kell |= P(k & ~(b & (~b + 1))) & ~d.prim;
            }
            EXPECT_EQ(fedesJobb | szarmaztatott, kell);
          }
        }
        for (std::size_t k = 0; k < v.megsertesek.size(); ++k) {
          const Megsertes& m = v.megsertesek[k];
          EXPECT_GT(m.forma, d.forma);
          if (k > 0) {
            EXPECT_GE(m.forma, v.megsertesek[k - 1].forma) << "novekvo sorrend";
          }
          const ref::Maszk x = ref::MaszkBol(m.fuggoseg.bal), a = ref::MaszkBol(m.fuggoseg.jobb);
          ASSERT_EQ(std::popcount(a), 1);
          EXPECT_TRUE(ref::Resze(a, P(x)) && !ref::Resze(a, x));
          EXPECT_NE(P(x), ri) << "a bal oldal szuperkulcs";
          EXPECT_EQ(m.jobbPrim, (a & d.prim) != 0);
          if (m.forma != Normalforma::kBCNF) {
            EXPECT_EQ(a & d.prim, 0u);
          }
          if (m.forma == Normalforma::k2NF) {
            const ref::Maszk k2 = ref::MaszkBol(m.kulcs);
            EXPECT_TRUE(std::find(vart.begin(), vart.end(), k2) != vart.end());
            EXPECT_TRUE(ref::Resze(x, k2) && x != k2);
          }
          std::vector<ref::MFd> forras;
          for (const std::size_t i : m.forras) forras.push_back(fedes.at(i));
          if (m.fedesbeli) {
            ASSERT_EQ(m.forras.size(), 1u);
            EXPECT_EQ(v.fedes[m.forras[0]], m.fuggoseg);
          } else {
            EXPECT_TRUE(ref::Resze(a, ref::Lezaras(x, forras))) << "megsertes " << k;
          }
        }
      }
    }
  }
  // The random tasks reach every form.
  for (int k = 1; k <= 4; ++k) EXPECT_GT(formak[k], 10u) << k << "NF";
}

// The whole schema judged from the task's minimal cover, and a component of
// a single key judged without its projection, against the definitions.
TEST(Normalforma, TeljesSemaEsEgyKulcsADefinicioSzerint) {
  Veletlen gen(53);
  std::size_t egyKulcsos = 0;
  for (int proba = 0; proba < 1500; ++proba) {
    const std::string szoveg = ref::VeletlenFeladat(gen, 7);
    SCOPED_TRACE(szoveg);
    const Oszlopfeladat f = Olvas(szoveg);
    const auto mfd = ref::Maszkok(f.fuggosegek);
    const Lezaro l(f.oszlopDb, f.fuggosegek);
    const ref::Maszk minden = f.oszlopDb == 0 ? 0 : (ref::Maszk{1} << f.oszlopDb) - 1;
    const SemaVizsgalat t = TeljesSemaVizsgal(l, MinimalisFedes(f).fedes);
    EXPECT_EQ(t.forma, DefinicioSzerint(minden, mfd).forma);
    for (std::size_t r = 0; r < f.semak.size(); ++r) {
      SCOPED_TRACE(r);
      const ref::Maszk ri = ref::MaszkBol(f.semak[r]);
      const auto P = [&](ref::Maszk x) { return ref::Lezaras(x, mfd) & ri; };
      const Definicio d = DefinicioSzerint(ri, mfd);
      const std::optional<EgyKulcsos> e = EgyKulcsosVizsgal(l, f.semak[r], 1'000'000);
      ASSERT_EQ(e.has_value(), d.kulcsok.size() == 1);
      if (!e) continue;
      ++egyKulcsos;
      const ref::Maszk k = d.kulcsok[0];
      EXPECT_EQ(ref::MaszkBol(e->kulcs), k);
      EXPECT_EQ(e->forma, d.forma);
      // The columns that break each form, by the definitions: 3NF and BCNF
      // by any dependency whose left side is no superkey, 2NF by a proper part of the key.
      ref::Maszk nem3 = 0, nem2 = 0;
      ref::Reszhalmazok(ri, [&](ref::Maszk x) {
        if (P(x) != ri) nem3 |= P(x) & ~x;
        if (ref::Resze(x, k) && x != k) nem2 |= P(x) & ~x & ~k;
      });
      ref::Maszk nevezett[5] = {};
      for (const Megsertes& m : e->megsertesek) {
        const ref::Maszk x = ref::MaszkBol(m.fuggoseg.bal), a = ref::MaszkBol(m.fuggoseg.jobb);
        EXPECT_TRUE(ref::Resze(a, P(x)) && !ref::Resze(a, x));
        EXPECT_NE(P(x), ri);
        if (m.forma == Normalforma::k2NF) {
          EXPECT_TRUE(ref::Resze(x, k) && x != k);
        }
        // The left side is shrunk: no column of it can go.
        for (ref::Maszk b = x; b != 0; b &= b - 1) EXPECT_FALSE(ref::Resze(a, P(x & ~(b & (~b + 1)))));
        EXPECT_EQ(nevezett[static_cast<int>(m.forma)] & a, 0u) << "ketszer";
        nevezett[static_cast<int>(m.forma)] |= a;
      }
      EXPECT_EQ(nevezett[2], nem2);
      EXPECT_EQ(nevezett[3], nem3);
      EXPECT_EQ(nevezett[4], nem3);
    }
  }
  EXPECT_GT(egyKulcsos, 1000u);

  // Wider than the projection goes: the chain A1 -> A2 -> ... -> A40, one key.
  // (Chains of operator+ starting with a literal trip a false -Wrestrict of g++ 12.)
  std::string szoveg;
  for (int i = 1; i <= 40; ++i) szoveg.append(i > 1 ? ",A" : "A").append(std::to_string(i));
  szoveg.append("\n\n");
  for (int i = 1; i < 40; ++i) {
    szoveg.append("A").append(std::to_string(i)).append("->A").append(std::to_string(i + 1)).append("\n");
  }
  const Oszlopfeladat f = Olvas(szoveg);
  const Lezaro l(f.oszlopDb, f.fuggosegek);
  const SemaVizsgalat t = TeljesSemaVizsgal(l, MinimalisFedes(f).fedes);
  EXPECT_EQ(t.forma, Normalforma::k2NF);
  EXPECT_EQ(t.megsertesek.size(), 2u * 38);  // A2->A3 ... A39->A40, for 3NF and for BCNF
  const SemaVizsgalat v = SemaVizsgal(l, f.semak[0]);
  EXPECT_EQ(v.hiany, SemaHiany::kTulSokOszlop);
  EXPECT_EQ(v.forma, Normalforma::k2NF);
  EXPECT_EQ(v.kulcsok.kulcsok, (std::vector<Oszlophalmaz>{{0}}));
  EXPECT_EQ(v.megsertesek.size(), 2u * 38);
}

}  // namespace
