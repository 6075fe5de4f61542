#include "feladatsor/atnevezes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "feladatsor/feladatsor.h"
#include "teszt/tesztreferencia.h"

namespace {

using namespace teszt::referencia;

std::string Szoveg(const std::vector<std::vector<std::string>>& semak, const std::vector<std::string>& fuggosegek) {
  std::string s;
  for (const auto& sema : semak) {
    for (std::size_t i = 0; i < sema.size(); ++i) s += (i ? "," : "") + sema[i];
    s += '\n';
  }
  s += '\n';
  for (const std::string& f : fuggosegek) s += f + '\n';
  return s;
}

// Equality up to renaming, by hand-made pairs.
TEST(Feladatsor, AtnevezesselEgyenlo) {
  struct Eset {
    const char* nev;
    std::string a, b;
    bool vart;
  };
  const std::string alap = Szoveg({{"A", "B", "C"}, {"C", "D"}}, {"A->B", "C->D"});
  const Eset esetek[] = {
      {"itself", alap, alap, true},
      {"names permuted", alap, Szoveg({{"X", "Y", "Z"}, {"Z", "W"}}, {"X->Y", "Z->W"}), true},
      {"component and dependency order, names within a line",
       alap, Szoveg({{"D", "C"}, {"B", "C", "A"}}, {"C->D", "A->B"}), true},
      {"a dependency changed", alap, Szoveg({{"A", "B", "C"}, {"C", "D"}}, {"A->C", "C->D"}), false},
      {"the dependency's sides swapped", alap, Szoveg({{"A", "B", "C"}, {"C", "D"}}, {"B->A", "C->D"}), true},
      {"arrow reversed: same sizes, other structure",
       alap, Szoveg({{"A", "B", "C"}, {"C", "D"}}, {"A->B", "D->C"}), false},
      {"a component moved", alap, Szoveg({{"A", "B", "C"}, {"B", "D"}}, {"A->B", "C->D"}), false},
      // Every column alike by its counts; only the whole mapping tells them apart.
      {"cycle against two triangles",
       Szoveg({{"A", "B"}, {"B", "C"}, {"C", "D"}, {"D", "E"}, {"E", "F"}, {"F", "A"}}, {}),
       Szoveg({{"A", "B"}, {"B", "C"}, {"C", "A"}, {"D", "E"}, {"E", "F"}, {"F", "D"}}, {}), false},
      {"a repeated dependency counts once", alap, Szoveg({{"A", "B", "C"}, {"C", "D"}}, {"A->B", "C->D", "A->B"}),
       true},
  };
  for (const Eset& e : esetek) {
    EXPECT_EQ(AtnevezesselEgyenloE(Olvas(e.a), Olvas(e.b)), e.vart) << e.nev;
    EXPECT_EQ(AtnevezesselEgyenloE(Olvas(e.b), Olvas(e.a)), e.vart) << e.nev << " (swapped)";
  }
}

// Two tasks equal up to renaming, by trying every bijection of columns.
bool KeresettEgyenloE(const Oszlopfeladat& a, const Oszlopfeladat& b) {
  if (a.oszlopDb != b.oszlopDb) return false;
  const auto Halmazok = [](std::vector<Oszlophalmaz> h) {
    for (auto& s : h) Rendez(s);
    std::sort(h.begin(), h.end());
    return h;
  };
  const auto Fdk = [](const std::vector<Fd>& fk) {
    std::vector<std::pair<Oszlophalmaz, Oszlophalmaz>> ki;
    for (Fd f : fk) {
      Rendez(f.bal);
      Rendez(f.jobb);
      ki.emplace_back(f.bal, f.jobb);
    }
    std::sort(ki.begin(), ki.end());
    ki.erase(std::unique(ki.begin(), ki.end()), ki.end());
    return ki;
  };
  std::vector<std::uint32_t> p(a.oszlopDb);
  std::iota(p.begin(), p.end(), 0u);
  const auto sb = Halmazok(b.semak);
  const auto fb = Fdk(b.fuggosegek);
  do {
    std::vector<Oszlophalmaz> sa;
    for (const auto& s : a.semak) {
      Oszlophalmaz t;
      for (auto c : s) t.push_back(p[c]);
      sa.push_back(t);
    }
    std::vector<Fd> fa;
    for (const Fd& f : a.fuggosegek) {
      Fd g;
      for (auto c : f.bal) g.bal.push_back(p[c]);
      for (auto c : f.jobb) g.jobb.push_back(p[c]);
      fa.push_back(g);
    }
    if (Halmazok(sa) == sb && Fdk(fa) == fb) return true;
  } while (std::next_permutation(p.begin(), p.end()));
  return false;
}

// A set of small tasks, where repeats are likely, holds none twice up to
// renaming, by trying every bijection.
TEST(Feladatsor, NincsKetAzonosValtozat) {
  Kert k;
  k.attributumok = Tartomany{3, 4};
  k.semak = Tartomany{2, 2};
  k.fuggosegek = Tartomany{1, 2};
  k.bal = Tartomany{1, 1};
  const Feladatsor sor = FeladatsorKeszit(k, 3, 25);
  ASSERT_FALSE(sor.kudarc);
  for (std::size_t i = 0; i < sor.valtozatok.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(KeresettEgyenloE(Olvas(sor.valtozatok[i].szoveg), Olvas(sor.valtozatok[j].szoveg)))
          << "variants " << j + 1 << " and " << i + 1 << ":\n" << sor.valtozatok[j].szoveg << "--\n"
          << sor.valtozatok[i].szoveg;
    }
  }
}

}  // namespace
