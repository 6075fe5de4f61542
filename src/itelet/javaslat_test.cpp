#include "itelet/javaslat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "teszt/tesztreferencia.h"

namespace {

namespace ref = teszt::referencia;
using teszt::Veletlen;

std::vector<ref::Maszk> Maszkok(const std::vector<Oszlophalmaz>& semak) {
  std::vector<ref::Maszk> ki;
  for (const Oszlophalmaz& s : semak) ki.push_back(ref::MaszkBol(s));
  return ki;
}

TEST(Javaslat, Esetek) {
  struct Eset {
    const char* nev;
    std::string feladat;
    std::vector<Oszlophalmaz> szintezis, bcnf;
    std::vector<std::size_t> elveszett;  // by the BCNF decomposition
  } esetek[] = {
      // A->B, B->C: the chain splits on B->C; both keep every dependency.
      {"lanc", "A,B,C\n\nA->B\nB->C\n", {{0, 1}, {1, 2}}, {{1, 2}, {0, 1}}, {}},
      // U,V->I, I->V: 3NF already; BCNF splits on I->V and loses U,V->I.
      {"elvesz", "U,V,I\n\nU,V->I\nI->V\n", {{0, 1, 2}}, {{1, 2}, {0, 2}}, {0}},
      // No dependency: one component, the key, all of it.
      {"nincs fuggoseg", "A,B\n", {{0, 1}}, {{0, 1}}, {}},
      // A->B, C->D: no left side is a key; the key A,C is added.
      {"kulcs sema", "A,B,C,D\n\nA->B\nC->D\n", {{0, 1}, {2, 3}, {0, 2}}, {{0, 1}, {2, 3}, {0, 2}}, {}},
  };
  for (const Eset& e : esetek) {
    const Oszlopfeladat f = ref::Olvas(e.feladat);
    const Szintezis sz = Szintezis3NF(f);
    std::vector<Oszlophalmaz> semak;
    for (const SzintezisSema& s : sz.semak) semak.push_back(s.sema);
    EXPECT_EQ(semak, e.szintezis) << e.nev;
    EXPECT_FALSE(sz.ellenorzes.belsoHiba) << e.nev;
    const BcnfFelbontas b = BcnfFelbontasKeszit(f);
    EXPECT_EQ(b.semak, e.bcnf) << e.nev;
    EXPECT_EQ(b.elveszett, e.elveszett) << e.nev;
    EXPECT_FALSE(b.ellenorzes.belsoHiba) << e.nev;
    EXPECT_TRUE(b.nemDontott.empty()) << e.nev;
  }
}

TEST(Javaslat, MinimalisFedesLepesei) {
  // A->B, A,B->C, A->C,A: the trivial A->A left out; B dropped from A,B->C
  // (A gives B), after which the two A->C repeat each other and the first goes.
  const Oszlopfeladat f = ref::Olvas("A,B,C\n\nA->B\nA,B->C\nA->C,A\n");
  const FedesLepesek l = MinimalisFedes(f);
  EXPECT_EQ(l.felbontott, (std::vector<Fd>{{{0}, {1}}, {{0, 1}, {2}}, {{0}, {2}}}));
  ASSERT_EQ(l.balSzukitesek.size(), 1u);
  EXPECT_EQ(l.balSzukitesek[0].elotte, (Fd{{0, 1}, {2}}));
  EXPECT_EQ(l.balSzukitesek[0].oszlop, 1u);
  EXPECT_EQ(l.felesleges, (std::vector<Fd>{{{0}, {2}}}));
  EXPECT_EQ(l.fedes, (std::vector<Fd>{{{0}, {1}}, {{0}, {2}}}));
}

// On random tasks of up to 7 names, by the definitions: both proposals are
// lossless by the plain chase and cover every column; each synthesis
// component is in 3NF and keeps every dependency; each BCNF component is in
// BCNF, and the lost dependencies are exactly those the projections do not
// imply. The minimal cover is equivalent to the dependencies and minimal.
TEST(Javaslat, VeletlenFeladatokonADefinicioSzerint) {
  Veletlen gen(83);
  std::size_t bcnfVeszit = 0, kulcsSema = 0, lepes = 0;
  for (int proba = 0; proba < 1500; ++proba) {
    const std::string szoveg = ref::VeletlenFeladat(gen, 7);
    SCOPED_TRACE(szoveg);
    const Oszlopfeladat f = ref::Olvas(szoveg);
    const auto mfd = ref::Maszkok(f.fuggosegek);
    const ref::Maszk minden = f.oszlopDb == 0 ? 0 : (ref::Maszk{1} << f.oszlopDb) - 1;

    const FedesLepesek l = MinimalisFedes(f);
    const auto fedes = ref::Maszkok(l.fedes);
    ref::Reszhalmazok(minden, [&](ref::Maszk x) { ASSERT_EQ(ref::Lezaras(x, fedes), ref::Lezaras(x, mfd)); });
    for (std::size_t k = 0; k < fedes.size(); ++k) {
      auto nelkule = fedes;
      nelkule.erase(nelkule.begin() + static_cast<std::ptrdiff_t>(k));
      EXPECT_FALSE(ref::Resze(fedes[k].jobb, ref::Lezaras(fedes[k].bal, nelkule))) << "felesleges F" << k;
      for (ref::Maszk b = fedes[k].bal; b != 0; b &= b - 1) {
        EXPECT_FALSE(ref::Resze(fedes[k].jobb, ref::Lezaras(fedes[k].bal & ~(b & (~b + 1)), mfd))) << "F" << k;
      }
    }

    const Szintezis sz = Szintezis3NF(f);
    EXPECT_FALSE(sz.ellenorzes.belsoHiba);
    std::vector<Oszlophalmaz> szSemak;
    for (const SzintezisSema& s : sz.semak) szSemak.push_back(s.sema);
    const auto szm = Maszkok(szSemak);
    ref::Maszk fedett = 0;
    for (const ref::Maszk r : szm) fedett |= r;
    EXPECT_EQ(fedett, minden);
    EXPECT_TRUE(f.oszlopDb == 0 || ref::VesztesegmentesE(f.oszlopDb, szm, mfd));
    for (std::size_t k = 0; k < szm.size(); ++k) EXPECT_GE(ref::Normalforma(szm[k], mfd), 3) << "R" << k + 1;
    for (const ref::MFd d : mfd) EXPECT_TRUE(ref::Megorzott(szm, mfd, d));
    kulcsSema += sz.kulcsSema.has_value();

    const BcnfFelbontas b = BcnfFelbontasKeszit(f);
    EXPECT_FALSE(b.ellenorzes.belsoHiba);
    EXPECT_TRUE(b.nemDontott.empty());
    const auto bm = Maszkok(b.semak);
    fedett = 0;
    for (const ref::Maszk r : bm) fedett |= r;
    EXPECT_EQ(fedett, minden);
    EXPECT_TRUE(f.oszlopDb == 0 || ref::VesztesegmentesE(f.oszlopDb, bm, mfd));
    for (std::size_t k = 0; k < bm.size(); ++k) EXPECT_EQ(ref::Normalforma(bm[k], mfd), 4) << "R" << k + 1;
    std::vector<std::size_t> elveszett;
    for (std::size_t g = 0; g < mfd.size(); ++g) {
      if (!ref::Megorzott(bm, mfd, mfd[g])) elveszett.push_back(g);
    }
    EXPECT_EQ(b.elveszett, elveszett);
    for (const BcnfLepes& s : b.lepesek) {
      EXPECT_NE(ref::Lezaras(ref::MaszkBol(s.fuggoseg.bal), mfd) & ref::MaszkBol(s.sema), ref::MaszkBol(s.sema));
      EXPECT_EQ(ref::MaszkBol(s.elso) | ref::MaszkBol(s.masodik), ref::MaszkBol(s.sema));
    }
    bcnfVeszit += !elveszett.empty();
    lepes += b.lepesek.size();
  }
  EXPECT_GT(bcnfVeszit, 20u);
  EXPECT_GT(kulcsSema, 20u);
  EXPECT_GT(lepes, 200u);
}

// Every decomposition the splits can reach from `s`, by the definition: while
// a component S is not in BCNF, any X ⊆ S whose closure takes in some of S but
// not all of it splits S into X+ ∩ S and S \ (X+ \ X). Each as the ascending
// list of its final components.
const std::set<std::vector<ref::Maszk>>& Felbontasok(ref::Maszk s, const std::vector<ref::MFd>& fd,
                                                    std::map<ref::Maszk, std::set<std::vector<ref::Maszk>>>& memo) {
  if (const auto van = memo.find(s); van != memo.end()) return van->second;
  std::set<std::vector<ref::Maszk>> ki;
  ref::Reszhalmazok(s, [&](ref::Maszk x) {
    const ref::Maszk l = ref::Lezaras(x, fd) & s;
    if (l == x || l == s) return;
    const auto elso = Felbontasok(l, fd, memo);
    const auto masodik = Felbontasok(s & ~(l & ~x), fd, memo);
    for (const auto& a : elso) {
      for (const auto& b : masodik) {
        std::vector<ref::Maszk> u = a;
        u.insert(u.end(), b.begin(), b.end());
        std::sort(u.begin(), u.end());
        u.erase(std::unique(u.begin(), u.end()), u.end());
        ki.insert(std::move(u));
      }
    }
  });
  if (ki.empty()) ki.insert({s});
  return memo.emplace(s, std::move(ki)).first->second;
}

std::size_t ElveszettDb(const std::vector<ref::Maszk>& semak, const std::vector<ref::MFd>& fd) {
  std::size_t db = 0;
  for (const ref::MFd& d : fd) db += !ref::Megorzott(semak, fd, d);
  return db;
}

// On random tasks of up to 6 names, against the definitions: the BCNF
// decomposition loses the fewest dependencies any choice of splits can
// (none when the 3NF synthesis is in BCNF, which is then the answer), and
// neither proposal holds a component it can do without: lossless and
// preserving without it for 3NF, lossless and losing no more for BCNF.
TEST(Javaslat, VeletlenFeladatokonLegkevesebbVesztesFeleslegesSemaNelkul) {
  Veletlen gen(91);
  std::size_t javitott = 0, szintezisbol = 0, feleslegesSz = 0;
  for (int proba = 0; proba < 2000; ++proba) {
    const std::string szoveg = ref::VeletlenFeladat(gen, 6);
    SCOPED_TRACE(szoveg);
    const Oszlopfeladat f = ref::Olvas(szoveg);
    const auto mfd = ref::Maszkok(f.fuggosegek);
    const ref::Maszk minden = f.oszlopDb == 0 ? 0 : (ref::Maszk{1} << f.oszlopDb) - 1;
    if (f.oszlopDb == 0) continue;

    const Szintezis sz = Szintezis3NF(f);
    std::vector<Oszlophalmaz> szSemak;
    for (const SzintezisSema& s : sz.semak) szSemak.push_back(s.sema);
    const auto szm = Maszkok(szSemak);
    for (std::size_t k = 0; k < szm.size(); ++k) {
      auto nelkule = szm;
      nelkule.erase(nelkule.begin() + static_cast<std::ptrdiff_t>(k));
      EXPECT_FALSE(ref::VesztesegmentesE(f.oszlopDb, nelkule, mfd) && ElveszettDb(nelkule, mfd) == 0)
          << "3NF: S" << k + 1 << " felesleges";
    }
    EXPECT_FALSE(sz.felesleges.nyitott);
    feleslegesSz += !sz.felesleges.elhagyott.empty();

    const BcnfFelbontas b = BcnfFelbontasKeszit(f, {}, &sz);
    EXPECT_FALSE(b.ellenorzes.belsoHiba);
    EXPECT_EQ(b.ellenorzes.orzesNemDontott, 0u);
    const auto bm = Maszkok(b.semak);
    EXPECT_TRUE(ref::VesztesegmentesE(f.oszlopDb, bm, mfd));
    for (std::size_t k = 0; k < bm.size(); ++k) EXPECT_EQ(ref::Normalforma(bm[k], mfd), 4) << "S" << k + 1;
    const std::size_t elveszett = ElveszettDb(bm, mfd);
    EXPECT_EQ(b.elveszett.size(), elveszett);
    for (std::size_t k = 0; k < bm.size(); ++k) {
      auto nelkule = bm;
      nelkule.erase(nelkule.begin() + static_cast<std::ptrdiff_t>(k));
      EXPECT_FALSE(ref::VesztesegmentesE(f.oszlopDb, nelkule, mfd) && ElveszettDb(nelkule, mfd) <= elveszett)
          << "BCNF: S" << k + 1 << " felesleges";
    }

    const bool szintezisBcnf =
        std::all_of(szm.begin(), szm.end(), [&](ref::Maszk r) { return ref::Normalforma(r, mfd) == 4; });
    const bool teljesBcnf = ref::Normalforma(minden, mfd) == 4;
    EXPECT_EQ(b.szintezisbol, szintezisBcnf && !teljesBcnf);
    if (b.szintezisbol) {
      EXPECT_EQ(b.semak, szSemak);
      EXPECT_EQ(elveszett, 0u);
      ++szintezisbol;
    } else if (!b.keresesKifogyott) {
      std::map<ref::Maszk, std::set<std::vector<ref::Maszk>>> memo;
      std::size_t legkevesebb = mfd.size();
      for (const auto& d : Felbontasok(minden, mfd, memo)) legkevesebb = std::min(legkevesebb, ElveszettDb(d, mfd));
      EXPECT_EQ(elveszett, legkevesebb);
      javitott += !b.lepesek.empty() && b.osszevetett > 1;
    }
  }
  // The cases the properties are about do come up.
  EXPECT_GT(szintezisbol, 500u);
  EXPECT_GT(javitott, 30u);
  EXPECT_GT(feleslegesSz, 3u);
}

// The fewest lost over every decomposition the splits reach from `semak`
// (as Felbontasok: the first component not in BCNF split on each X in turn,
// equal components kept apart), fewer than `legjobb` only, by branch and
// bound: every leaf a component S ends in is a subset of S in BCNF, so it
// lies within one of S's largest subsets in BCNF, and a smaller component's
// projection follows from a larger one's; components whose largest BCNF
// subsets already lose `legjobb` are given up. Lost is the textbook test
// (Z grows by (Z ∩ Ri)+ ∩ Ri). Throws past `allapotKorlat` states.
struct LegkevesebbVesztes {
  const std::vector<ref::MFd>& fd;
  std::size_t legjobb;
  std::size_t allapotKorlat;
  std::set<std::vector<ref::Maszk>> latott{};
  std::map<ref::Maszk, bool> bcnf{};

  bool Bcnf(ref::Maszk s) {
    auto [hol, uj] = bcnf.try_emplace(s, true);
    if (uj) {
      ref::Reszhalmazok(s, [&](ref::Maszk x) {
        const ref::Maszk l = ref::Lezaras(x, fd) & s;
        if (l != x && l != s) hol->second = false;
      });
    }
    return hol->second;
  }

  std::size_t Elveszett(const std::vector<ref::Maszk>& semak) {
    std::vector<ref::Maszk> csalad;
    for (const ref::Maszk s : semak) {
      ref::Reszhalmazok(s, [&](ref::Maszk m) {
        if (!Bcnf(m)) return;
        for (ref::Maszk t = s & ~m; t != 0; t &= t - 1) {
          if (Bcnf(m | (t & (~t + 1)))) return;
        }
        csalad.push_back(m);
      });
    }
    std::size_t db = 0;
    for (const ref::MFd& d : fd) {
      ref::Maszk z = d.bal, elozo = 0;
      do {
        elozo = z;
        for (const ref::Maszk ri : csalad) z |= ref::Lezaras(z & ri, fd) & ri;
      } while (z != elozo);
      db += !ref::Resze(d.jobb, z);
    }
    return db;
  }

  void Keres(std::vector<ref::Maszk> semak) {
    std::sort(semak.begin(), semak.end());
    if (!latott.insert(semak).second) return;
    if (latott.size() > allapotKorlat) throw std::length_error("tul sok allapot");
    const std::size_t most = Elveszett(semak);
    if (most >= legjobb) return;
    for (std::size_t k = 0; k < semak.size(); ++k) {
      const ref::Maszk s = semak[k];
      bool vagott = false;
      ref::Reszhalmazok(s, [&](ref::Maszk x) {
        const ref::Maszk l = ref::Lezaras(x, fd) & s;
        if (l == x || l == s) return;
        vagott = true;
        std::vector<ref::Maszk> uj = semak;
        uj[k] = l;
        uj.push_back(s & ~(l & ~x));
        Keres(std::move(uj));
      });
      if (vagott) return;
    }
    legjobb = most;
  }
};

// On random tasks of 7 to 9 names with large components, against the
// definitions: unless the search says it stopped, the BCNF decomposition
// loses the fewest dependencies of any the splits can reach (the reference
// agrees with Felbontasok on the case below).
TEST(Javaslat, VeletlenNagyobbFeladatokonLegkevesebbVesztes) {
  Veletlen gen(2027);
  std::size_t kifogyott = 0, tulNagy = 0, vesztes = 0, osszevetve = 0;
  const int probaDb = 600;
  for (int proba = 0; proba < probaDb; ++proba) {
    const std::size_t n = 7 + static_cast<std::size_t>(proba % 3);
    std::string szoveg;
    const auto Lista = [&](std::size_t db) {
      std::string l;
      for (std::size_t k = 0; k < db; ++k) {
        if (k > 0) l.push_back(',');
        l.push_back(static_cast<char>('A' + gen.Kozott(0, n - 1)));
      }
      return l;
    };
    for (std::size_t k = gen.Kozott(1, 4); k > 0; --k) szoveg += Lista(gen.Kozott(2, n)) + '\n';
    szoveg += '\n';
    for (std::size_t k = gen.Kozott(2, 8); k > 0; --k) szoveg += Lista(gen.Kozott(1, 3)) + "->" + Lista(gen.Kozott(1, 2)) + '\n';
    SCOPED_TRACE(szoveg);
    const Oszlopfeladat f = ref::Olvas(szoveg);
    const auto mfd = ref::Maszkok(f.fuggosegek);
    const Szintezis sz = Szintezis3NF(f);
    const BcnfFelbontas b = BcnfFelbontasKeszit(f, {}, &sz);
    EXPECT_FALSE(b.ellenorzes.belsoHiba);
    if (b.szintezisbol) continue;
    if (b.keresesKifogyott) {
      ++kifogyott;
      continue;
    }
    LegkevesebbVesztes legk{mfd, mfd.size() + 1, 200'000};
    try {
      legk.Keres({(ref::Maszk{1} << f.oszlopDb) - 1});
    } catch (const std::length_error&) {
      ++tulNagy;
      continue;
    }
    EXPECT_EQ(b.elveszett.size(), legk.legjobb);
    EXPECT_EQ(ElveszettDb(Maszkok(b.semak), mfd), b.elveszett.size());
    vesztes += legk.legjobb > 0;
    osszevetve += b.osszevetett > 1;
  }
  // The cases the property is about do come up, and the search seldom stops.
  // (600 tasks: 69 lossy ones checked, each after more than one
  // decomposition weighed; the search stopped on 1, the reference on none.)
  EXPECT_GT(vesztes, 40u);
  EXPECT_GT(osszevetve, 20u);
  EXPECT_LT(kifogyott, probaDb / 100u);
  EXPECT_LT(tulNagy, 3u);
}

// A split on a left side that is neither a dependency's nor one of the
// projection's cover is needed for the fewest lost. B,F->E and A,B->D are
// lost by every decomposition those splits make (the best of them loses
// both); splitting the whole schema on A,B,F (A,B,F+ = A,B,D,E,F) and the
// rest onward keeps A,B->D: only B,F->E is lost, which no decomposition by
// splits keeps (by the definitions).
TEST(Javaslat, MindenBalOldalKellALegkevesebbhez) {
  const Oszlopfeladat f = ref::Olvas("B,E\nF,D,C\nA,C\n\nA,F->D\nB,F->E\nA,B->D\nE->B\n");
  const auto mfd = ref::Maszkok(f.fuggosegek);
  std::map<ref::Maszk, std::set<std::vector<ref::Maszk>>> memo;
  std::size_t legkevesebb = mfd.size();
  for (const auto& d : Felbontasok((ref::Maszk{1} << f.oszlopDb) - 1, mfd, memo)) {
    legkevesebb = std::min(legkevesebb, ElveszettDb(d, mfd));
  }
  EXPECT_EQ(legkevesebb, 1u);
  LegkevesebbVesztes legk{mfd, mfd.size() + 1, 200'000};
  legk.Keres({(ref::Maszk{1} << f.oszlopDb) - 1});
  EXPECT_EQ(legk.legjobb, 1u);
  const Szintezis sz = Szintezis3NF(f);
  const BcnfFelbontas b = BcnfFelbontasKeszit(f, {}, &sz);
  EXPECT_FALSE(b.szintezisbol);
  EXPECT_EQ(b.elveszett, (std::vector<std::size_t>{1}));
  EXPECT_FALSE(b.keresesKifogyott);
  EXPECT_FALSE(b.ellenorzes.belsoHiba);
}

// A budget that runs out leaves the preservation open, never claimed: with
// no preservation work at all, the lost U,V->I of the BCNF decomposition is
// neither found lost nor counted preserved.
TEST(Javaslat, KeretbenNyitottMegorzes) {
  const Oszlopfeladat f = ref::Olvas("U,V,I\n\nU,V->I\nI->V\n");
  JavaslatKorlatok k;
  k.orzesMunka = 0;
  const BcnfFelbontas b = BcnfFelbontasKeszit(f, k);
  EXPECT_EQ(b.semak, (std::vector<Oszlophalmaz>{{1, 2}, {0, 2}}));
  EXPECT_TRUE(b.elveszett.empty());
  EXPECT_EQ(b.ellenorzes.orzesNemDontott, 1u);
  EXPECT_TRUE(b.keresesKifogyott);
  const Szintezis sz = Szintezis3NF(f, k);
  EXPECT_EQ(sz.ellenorzes.orzesNemDontott, 0u);  // each dependency lies in the one component
  EXPECT_FALSE(sz.ellenorzes.belsoHiba);
}

}  // namespace
