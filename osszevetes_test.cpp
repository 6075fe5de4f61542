// The engine against the step-by-step chase on generated random tasks: its
// verdict, the verdict alone (which may stop early) and its row must all be
// those of the reference.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "feladat.h"
#include "tesztsegito.h"

namespace {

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

}  // namespace
