#include "feladatsor/bcnfvalasztas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <tuple>

#include "feladatsor/feladatsor.h"
#include "teszt/ertekelesreferencia.h"

namespace {

namespace ref = teszt::referencia;

// Every option's judgement holds by the brute-force reference: a right one
// is a lossless decomposition into BCNF; a wrong one has the fault it names
// (the component it names is not in BCNF and the dependency it names follows
// from the task, lies in that component and has a left side that is no
// superkey of it; the columns it names are in no component and no other
// column is missing; or every component is in BCNF, every column is in one,
// and the join is lossy). At least one option is right and one wrong.
TEST(BcnfValasztas, MindenIndokIgaz) {
  std::size_t opciok = 0, kerdesek = 0;
  for (const auto& [tol, ig, mag] : {std::tuple{3u, 5u, 11u}, std::tuple{5u, 7u, 12u}, std::tuple{4u, 8u, 13u}}) {
    Kert k;
    k.attributumok = Tartomany{tol, ig};
    const Feladatsor sor = FeladatsorKeszit(k, mag, 20);
    ASSERT_FALSE(sor.kudarc);
    for (const Valtozat& v : sor.valtozatok) {
      SCOPED_TRACE(v.szoveg);
      const ref::MFeladat m = ref::MFeladatBol(ref::Olvas(v.szoveg));
      const std::vector<FelbontasValasztas> l = BcnfValasztasok(v.adat);
      if (l.empty()) continue;
      ++kerdesek;
      std::size_t jo = 0;
      for (const FelbontasValasztas& f : l) {
        ++opciok;
        std::vector<ref::Maszk> semak;
        ref::Maszk unio = 0;
        for (const Oszlophalmaz& s : f.semak) {
          semak.push_back(ref::MaszkBol(s));
          unio |= semak.back();
        }
        const bool bcnf = std::all_of(semak.begin(), semak.end(), [&](ref::Maszk s) { return ref::Normalforma(s, m.fd) == 4; });
        switch (f.hiba) {
          case FelbontasHiba::kNincs:
            ++jo;
            EXPECT_TRUE(ref::FelbontasHelyesE(m, semak, 4));
            break;
          case FelbontasHiba::kNemBcnf: {
            const ref::Maszk s = semak.at(f.sema);
            EXPECT_LT(ref::Normalforma(s, m.fd), 4);
            const ref::MFd d{ref::MaszkBol(f.serto.bal), ref::MaszkBol(f.serto.jobb)};
            EXPECT_TRUE(ref::KovetkezikE(m.fd, d));
            EXPECT_TRUE(ref::Resze(d.bal | d.jobb, s));
            EXPECT_FALSE(ref::SzuperkulcsE(d.bal, s, m.fd));
            break;
          }
          case FelbontasHiba::kHianyzoOszlop:
            EXPECT_TRUE(bcnf);
            EXPECT_EQ(ref::MaszkBol(f.hianyzo), m.minden & ~unio);
            EXPECT_NE(ref::MaszkBol(f.hianyzo), 0u);
            break;
          case FelbontasHiba::kVeszteseges:
            EXPECT_TRUE(bcnf);
            EXPECT_EQ(unio, m.minden);
            EXPECT_FALSE(ref::VesztesegmentesE(m.n, semak, m.fd));
            break;
        }
      }
      EXPECT_GE(jo, 1u);
      EXPECT_LT(jo, l.size());
    }
  }
  EXPECT_GT(kerdesek, 20u) << "the choice is seldom made: the case is hardly tried";
  std::cout << kerdesek << " choices, " << opciok << " options checked\n";
}

}  // namespace
