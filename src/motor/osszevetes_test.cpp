// The engine against the step-by-step chase on generated random tasks: its
// verdict, the verdict alone (which may stop early) and its row must all be
// those of the reference.
#include <gtest/gtest.h>

#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "feladat/feladat.h"
#include "motor/motor.h"
#include "teszt/tesztsegito.h"

namespace {

using teszt::Beolvas;
using teszt::Csalad;
using teszt::CsaladNev;
using teszt::General;
using teszt::ReferenciatolElteres;
using teszt::Veletlen;
using teszt::VeletlenAlak;
using teszt::VeletlenFeladat;
using teszt::kAproAlak;
using teszt::kBajtAlak;
using teszt::kHosszuAlak;
using teszt::kKozepesAlak;
using teszt::kSzelesAlak;

struct AlakEset {
  const char* nev;
  const VeletlenAlak* alak;
  int db;
  std::uint64_t mag;
};

TEST(Osszevetes, EgyezikAReferenciavalVeletlenFeladatokon) {
  const AlakEset kEsetek[] = {
      {"apro", &kAproAlak, 5400, 20261214},  // the format's oddities, small
      {"kozepes", &kKozepesAlak, 600, 20261215},
      {"hosszu", &kHosszuAlak, 60, 31},      // long chases, where stopping early matters
      {"szeles", &kSzelesAlak, 20, 99},      // wide rows, many rows merging
      {"bajt", &kBajtAlak, 300, 7},          // names of any bytes
  };
  for (const AlakEset& e : kEsetek) {
    Veletlen v(e.mag);
    int vesztesegmentes = 0;
    for (int n = 0; n < e.db; ++n) {
      const std::string szoveg = VeletlenFeladat(*e.alak, v);
      const Feladat feladat = Beolvas(szoveg);
      ASSERT_EQ(ReferenciatolElteres(feladat), "") << e.nev << " task #" << n << ":\n" << szoveg;
      vesztesegmentes += feladat.VesztesegmentesE();
    }
    // Each shape must give both verdicts in good numbers, or the comparison
    // says little.
    EXPECT_GT(vesztesegmentes, e.db / 20) << e.nev;
    EXPECT_LT(vesztesegmentes, e.db - e.db / 20) << e.nev;
  }
}

// Shuffling the dependency lines never changes the verdict.
TEST(Osszevetes, FuggosegekSorrendjeNemSzamit) {
  Veletlen v(7);
  VeletlenAlak alak = kAproAlak;
  alak.semaDb = {0, 10};
  alak.nevDb = {1, 6};
  int kevert = 0;
  for (int n = 0; n < 500; ++n) {
    std::string szoveg = VeletlenFeladat(alak, v);
    // A last line without its line end would get one when moved up.
    if (!szoveg.empty() && szoveg.back() != '\n') szoveg += '\n';
    const bool vart = Beolvas(szoveg).VesztesegmentesE();
    const std::size_t hatar = szoveg.find("\n\n");
    if (hatar == std::string::npos) continue;
    std::vector<std::string> sorok;
    std::istringstream be(szoveg.substr(hatar + 2));
    for (std::string sor; std::getline(be, sor);) sorok.push_back(sor);
    v.Kever(sorok);
    std::string uj = szoveg.substr(0, hatar + 2);
    for (const auto& s : sorok) uj += s + "\n";
    EXPECT_EQ(Beolvas(uj).VesztesegmentesE(), vart) << szoveg << "\nshuffled:\n" << uj;
    ++kevert;
  }
  EXPECT_GT(kevert, 250);
}

// The engine's answer does not depend on how the columns are numbered: the
// reader numbers them in order of first appearance, other callers need not.
TEST(Osszevetes, OszlopokSzamozasaNemSzamit) {
  Veletlen v(11);
  std::vector<std::pair<std::string, std::string>> feladatok;  // name, text
  for (int n = 0; n < 300; ++n) feladatok.emplace_back("kozepes #" + std::to_string(n), VeletlenFeladat(kKozepesAlak, v));
  for (int n = 0; n < 30; ++n) feladatok.emplace_back("hosszu #" + std::to_string(n), VeletlenFeladat(kHosszuAlak, v));
  for (const Csalad c : {Csalad::szigetek, Csalad::szigetek_hid, Csalad::lanc_kevert, Csalad::szintezis}) {
    for (std::size_t meret : {std::size_t{4}, std::size_t{40}}) {
      feladatok.emplace_back(std::string(CsaladNev(c)) + " " + std::to_string(meret), General(c, meret, meret).szoveg);
    }
  }
  int vesztesegmentes = 0;
  for (const auto& [nev, szoveg] : feladatok) {
    const Feladat feladat = Beolvas(szoveg);
    MotorBemenet b = feladat.Bemenet();
    const auto vart = MotorTanuSor(b);
    vesztesegmentes += vart.has_value();
    std::vector<std::uint32_t> uj(b.oszlopDb);
    std::iota(uj.begin(), uj.end(), 0u);
    v.Kever(uj);
    for (std::uint32_t& o : b.sorOszlop) o = uj[o];
    for (std::uint32_t& o : b.fuggOszlop) {
      if (o != MotorBemenet::kNincs) o = uj[o];
    }
    EXPECT_EQ(MotorTanuSor(b), vart) << nev << ":\n" << szoveg;
    EXPECT_EQ(MotorVesztesegmentesE(b), vart.has_value()) << nev << ":\n" << szoveg;
  }
  EXPECT_GT(vesztesegmentes, 30);
  EXPECT_LT(vesztesegmentes, static_cast<int>(feladatok.size()) - 30);
}

}  // namespace
