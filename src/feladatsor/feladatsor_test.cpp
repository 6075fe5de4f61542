#include "feladatsor/feladatsor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <optional>
#include <string>
#include <vector>

#include "feladatsor/sorfajlok.h"
#include "teszt/tesztreferencia.h"

namespace {

using namespace teszt::referencia;

// The properties of a generated task by the definitions, over bit masks: the
// verdict by the chase, the keys and normal form of the whole schema over all
// subsets, preservation by projecting onto every subset of every component.
struct Referencia {
  bool vesztesegmentes;
  Elfajulasok elfajulasok{};  // by the definitions: the masks, the chase's final tableau
  std::size_t kulcsok;
  int normalforma;
  bool megorzott;
  // The starting values let the first dependency set both. Without dependencies they stay 99 and
  // 0, which describe no left side; the row that asks for `bal` therefore also asks for four
  // dependencies.
  std::size_t balMin = 99, balMax = 0;
};

Referencia ReferenciaMer(const std::string& szoveg) {
  const Oszlopfeladat f = Olvas(szoveg);
  std::vector<Maszk> semak;
  for (const Oszlophalmaz& s : f.semak) semak.push_back(MaszkBol(s));
  const std::vector<MFd> fd = Maszkok(f.fuggosegek);
  const Maszk minden = MaszkBol(MindenOszlopa(f.oszlopDb));
  Referencia r;
  r.vesztesegmentes = VesztesegmentesE(f.oszlopDb, semak, fd);
  for (std::size_t i = 0; i < semak.size(); ++i) {
    Jelzo(r.elfajulasok, Elfajulas::kTeljes) |= semak[i] == minden;
    for (std::size_t j = 0; j < semak.size(); ++j) {
      if (i == j) continue;
      Jelzo(r.elfajulasok, Elfajulas::kAzonos) |= semak[i] == semak[j];
      Jelzo(r.elfajulasok, Elfajulas::kTartalmazott) |=
          semak[j] != minden && semak[i] != semak[j] && Resze(semak[i], semak[j]);
    }
  }
  {
    std::vector<MFd> semmi;
    Jelzo(r.elfajulasok, Elfajulas::kUresUldozes) =
        UldozottTabla(f.oszlopDb, semak, fd) == UldozottTabla(f.oszlopDb, semak, semmi);
  }
  r.kulcsok = Kulcsok(minden, [&](Maszk x) { return Lezaras(x, fd) & minden; }).size();
  r.normalforma = teszt::referencia::Normalforma(minden, fd);
  r.megorzott = std::all_of(fd.begin(), fd.end(), [&](const MFd& d) { return Megorzott(semak, fd, d); });
  for (const Fd& d : f.fuggosegek) {
    r.balMin = std::min(r.balMin, d.bal.size());
    r.balMax = std::max(r.balMax, d.bal.size());
  }
  return r;
}

// Each request's variants have what was asked, by the brute-force reference.
TEST(Feladatsor, KertTulajdonsagokReferenciaSzerint) {
  struct Eset {
    const char* nev;
    Kert kert;
  };
  const auto K = [](auto beallit) {
    Kert k;
    beallit(k);
    return k;
  };
  const Eset esetek[] = {
      {"lossless, 3 components", K([](Kert& k) { k.vesztesegmentes = true; k.semak = Tartomany{3, 3}; })},
      {"lossy, 6-7 attributes", K([](Kert& k) { k.vesztesegmentes = false; k.attributumok = Tartomany{6, 7}; })},
      {"BCNF, one key", K([](Kert& k) { k.normalforma = Normalforma::kBCNF; k.kulcsok = Tartomany{1, 1}; })},
      {"2NF", K([](Kert& k) { k.normalforma = Normalforma::k2NF; })},
      {"1NF, lossless, not preserving",
       K([](Kert& k) { k.normalforma = Normalforma::k1NF; k.vesztesegmentes = true; k.fuggosegorzo = false; })},
      {"3NF, two keys or more, preserving",
       K([](Kert& k) { k.normalforma = Normalforma::k3NF; k.kulcsok = Tartomany{2, 6}; k.fuggosegorzo = true; })},
      {"left sides of 2, 4 dependencies, words",
       K([](Kert& k) { k.bal = Tartomany{2, 2}; k.fuggosegek = Tartomany{4, 4}; k.nevek = NevForras::kSzavak; })},
      {"two passes", K([](Kert& k) { k.menetek = Tartomany{2, 2}; })},
      // Rare by blind draws (about one in 5000): reached by changing a task towards the request.
      {"6-8 attributes, BCNF, not preserving, 3-4 keys", K([](Kert& k) {
         k.attributumok = Tartomany{6, 8};
         k.normalforma = Normalforma::kBCNF;
         k.fuggosegorzo = false;
         k.kulcsok = Tartomany{3, 4};
       })},
      {"6-8 attributes, 2NF, 3-6 keys", K([](Kert& k) {
         k.attributumok = Tartomany{6, 8};
         k.normalforma = Normalforma::k2NF;
         k.kulcsok = Tartomany{3, 6};
       })},
  };
  for (const Eset& e : esetek) {
    const Feladatsor sor = FeladatsorKeszit(e.kert, 7, 6);
    ASSERT_FALSE(sor.kudarc) << e.nev;
    ASSERT_EQ(sor.valtozatok.size(), 6u) << e.nev;
    for (const Valtozat& v : sor.valtozatok) {
      SCOPED_TRACE(std::string(e.nev) + ", variant " + std::to_string(v.sorszam) + ":\n" + v.szoveg);
      const Referencia r = ReferenciaMer(v.szoveg);
      const Kert& k = e.kert;
      if (k.vesztesegmentes) {
        EXPECT_EQ(r.vesztesegmentes, *k.vesztesegmentes);
      }
      if (k.kulcsok) {
        EXPECT_TRUE(k.kulcsok->TartalmazzaE(r.kulcsok)) << r.kulcsok;
      }
      if (k.normalforma) {
        EXPECT_EQ(r.normalforma, static_cast<int>(*k.normalforma));
      }
      if (k.fuggosegorzo) {
        EXPECT_EQ(r.megorzott, *k.fuggosegorzo);
      }
      if (k.bal) {
        EXPECT_TRUE(k.bal->TartalmazzaE(r.balMin) && k.bal->TartalmazzaE(r.balMax));
      }
      const Oszlopfeladat f = Olvas(v.szoveg);
      if (k.attributumok) {
        EXPECT_TRUE(k.attributumok->TartalmazzaE(f.oszlopDb));
      }
      if (k.semak) {
        EXPECT_TRUE(k.semak->TartalmazzaE(f.semak.size()));
      }
      if (k.fuggosegek) {
        EXPECT_TRUE(k.fuggosegek->TartalmazzaE(f.fuggosegek.size()));
      }
      if (k.menetek) {
        EXPECT_TRUE(k.menetek->TartalmazzaE(v.adat.menetek.size()));
      }
      // What the key reports as reached is what the reference finds.
      EXPECT_EQ(v.elert.vesztesegmentes, r.vesztesegmentes);
      EXPECT_EQ(v.elert.kulcsok, r.kulcsok);
      EXPECT_EQ(v.elert.normalforma, static_cast<::Normalforma>(r.normalforma));
      EXPECT_EQ(v.elert.fuggosegorzo, r.megorzott);
      // None of what makes a poor exercise, by default.
      EXPECT_EQ(v.elert.elfajulasok, Elfajulasok{});
      EXPECT_EQ(r.elfajulasok, Elfajulasok{});
    }
  }
}

// What makes a poor exercise, found on small tasks as the reference finds it.
TEST(Feladatsor, ElfajulasokMer) {
  struct Eset {
    const char* nev;
    const char* szoveg;
    Elfajulasok vart;  // teljes, tartalmazott, azonos, ures-uldozes
  };
  const Eset esetek[] = {
      {"a sound exercise", "A,B\nB,C\n\nB->C\n", {false, false, false, false}},
      {"the whole schema and one inside it", "A,B,C\nB,C\n\nB->A\n", {true, false, false, false}},
      {"one inside another", "A,B,C\nB,C\nC,D\n\nC->D\n", {false, true, false, false}},
      {"two equal", "A,B\nA,B\nB,C\n\nB->C\n", {false, false, true, false}},
      {"no two rows agree on the left side", "A,B\nB,C\n\nA->C\n", {false, false, false, true}},
      {"they agree, and on the right side too", "A,B,C\nB,C,D\n\nB->C\n", {false, false, false, true}},
      {"an empty left side joins every row", "A,B\nC,D\n\n->B\n", {false, false, false, false}},
      {"no dependencies", "A,B\nB,C\n\n", {false, false, false, true}},
      {"one component", "A,B\n\nA->B\n", {true, false, false, true}},
  };
  for (const Eset& e : esetek) {
    const Oszlopfeladat f = Olvas(e.szoveg);
    EXPECT_EQ(ElfajulasokMer(f.oszlopDb, f.semak, f.fuggosegek), e.vart) << e.nev;
    EXPECT_EQ(ReferenciaMer(e.szoveg).elfajulasok, e.vart) << e.nev << " (the reference)";
  }
}

// Each exclusion allowed alone lets variants have it, the others still kept
// out; all allowed, every one of them occurs. The key reports what each has.
TEST(Feladatsor, EngedettElfajulasok) {
  const Elfajulasok mind = {true, true, true, true};
  for (std::size_t i = 0; i <= kElfajulasDb; ++i) {
    Kert k;
    if (i < kElfajulasDb) k.engedett[i] = true;
    else k.engedett = mind;
    const std::string nev = i < kElfajulasDb ? std::string(kElfajulasTabla[i].nev) : "all";
    const Feladatsor sor = FeladatsorKeszit(k, 3, 60);
    ASSERT_FALSE(sor.kudarc) << nev;
    std::array<std::size_t, kElfajulasDb> db{};
    for (const Valtozat& v : sor.valtozatok) {
      EXPECT_EQ(v.elert.elfajulasok, ReferenciaMer(v.szoveg).elfajulasok) << nev << ":\n" << v.szoveg;
      EXPECT_FALSE(TiltottElfajulas(k, v.elert.elfajulasok)) << nev << ":\n" << v.szoveg;
      for (std::size_t j = 0; j < kElfajulasDb; ++j) db[j] += v.elert.elfajulasok[j];
    }
    for (std::size_t j = 0; j < kElfajulasDb; ++j) {
      // A component equal to the whole schema holds every other one: allowed alone, it cannot stand beside two.
      if (k.engedett[j] && !(i == 0 && j == 0)) {
        EXPECT_GT(db[j], 0u) << nev << ": " << kElfajulasTabla[j].nev;
      }
    }
  }
}

// Requests that cannot be met end without variants and name the property
// that failed most often, and the range it could not be drawn beside.
TEST(Feladatsor, TeljesithetetlenKeres) {
  struct Eset {
    const char* nev;
    Kert kert;
    Tulajdonsag vart;
    std::optional<Tulajdonsag> utkozik;
  };
  const Elfajulasok mind = {true, true, true, true};
  Kert egySemaVeszteseges;
  egySemaVeszteseges.engedett = mind;
  egySemaVeszteseges.semak = Tartomany{1, 1};
  egySemaVeszteseges.vesztesegmentes = false;
  Kert balTulNagy;
  balTulNagy.attributumok = Tartomany{3, 3};
  balTulNagy.bal = Tartomany{3, 4};
  Kert bcnfKetKulcs;  // one attribute: its only key is itself
  bcnfKetKulcs.engedett = mind;
  bcnfKetKulcs.attributumok = Tartomany{1, 1};
  bcnfKetKulcs.semak = Tartomany{1, 1};
  bcnfKetKulcs.fuggosegek = Tartomany{0, 0};
  bcnfKetKulcs.normalforma = Normalforma::kBCNF;
  bcnfKetKulcs.kulcsok = Tartomany{2, 2};
  Kert ketAttributum;  // two columns hold one component of two, not the default two or three
  ketAttributum.attributumok = Tartomany{2, 2};
  Kert uresBal;  // one empty left side only, not the default two to four dependencies
  uresBal.bal = Tartomany{0, 0};
  const Eset esetek[] = {
      {"one component and lossy", egySemaVeszteseges, Tulajdonsag::kVesztesegmentes, std::nullopt},
      {"left side as large as the schema", balTulNagy, Tulajdonsag::kBal, Tulajdonsag::kAttributumok},
      {"BCNF with two keys over one attribute", bcnfKetKulcs, Tulajdonsag::kKulcsok, std::nullopt},
      {"two attributes beside the default components", ketAttributum, Tulajdonsag::kSemak, Tulajdonsag::kAttributumok},
      {"empty left sides beside the default dependencies", uresBal, Tulajdonsag::kFuggosegek, Tulajdonsag::kBal},
  };
  for (const Eset& e : esetek) {
    const Feladatsor sor = FeladatsorKeszit(e.kert, 1, 3);
    ASSERT_TRUE(sor.kudarc) << e.nev;
    EXPECT_TRUE(sor.valtozatok.empty()) << e.nev;
    EXPECT_FALSE(sor.kudarc->elfajulas) << e.nev;
    EXPECT_EQ(sor.kudarc->tulajdonsag, e.vart) << e.nev;
    EXPECT_EQ(sor.kudarc->utkozik, e.utkozik) << e.nev;
    EXPECT_EQ(sor.kudarc->sorszam, 1u) << e.nev;
    EXPECT_EQ(sor.kudarc->probak, kValtozatProbak) << e.nev;
  }
  // Two one-component tasks over two columns, one dependency each, are all
  // there is up to renaming: the second variant is the one not made.
  Kert kevesFeladat;
  kevesFeladat.engedett = mind;
  kevesFeladat.attributumok = Tartomany{2, 2};
  kevesFeladat.semak = Tartomany{1, 1};
  kevesFeladat.fuggosegek = Tartomany{1, 1};
  const Feladatsor sor = FeladatsorKeszit(kevesFeladat, 1, 20);
  ASSERT_TRUE(sor.kudarc);
  EXPECT_FALSE(sor.kudarc->tulajdonsag);
  EXPECT_EQ(sor.kudarc->sorszam, 2u);
  // What the defaults keep out, asked for all the same: named as not allowed.
  struct Kizart {
    const char* nev;
    Kert kert;
    Elfajulas vart;
  };
  Kert egySema;
  egySema.semak = Tartomany{1, 1};
  egySema.engedett = mind;
  Jelzo(egySema.engedett, Elfajulas::kTeljes) = false;
  Kert egySemaUres = egySema;  // one component: every chase is empty
  egySemaUres.engedett = mind;
  Jelzo(egySemaUres.engedett, Elfajulas::kUresUldozes) = false;
  for (const Kizart& e : {Kizart{"one component", egySema, Elfajulas::kTeljes},
                          Kizart{"one component, the chase must change", egySemaUres, Elfajulas::kUresUldozes}}) {
    const Feladatsor s = FeladatsorKeszit(e.kert, 1, 3);
    ASSERT_TRUE(s.kudarc) << e.nev;
    EXPECT_EQ(s.kudarc->elfajulas, e.vart) << e.nev;
    EXPECT_FALSE(s.kudarc->tulajdonsag) << e.nev;
  }
}

// The request of the report, with the seed --general takes by
// default: variant 5 was not found in its tries by blind draws alone, though
// --csak showed the request meetable.
TEST(Feladatsor, RitkaKeresMindenValtozata) {
  Kert k;
  k.attributumok = Tartomany{6, 8};
  k.normalforma = Normalforma::kBCNF;
  k.fuggosegorzo = false;
  k.kulcsok = Tartomany{3, 4};
  for (const std::uint64_t mag : {1u, 2u, 3u}) {
    const Feladatsor sor = FeladatsorKeszit(k, mag, 12);
    EXPECT_FALSE(sor.kudarc) << "seed " << mag << ", variant " << (sor.kudarc ? sor.kudarc->sorszam : 0);
    EXPECT_EQ(sor.valtozatok.size(), sor.kudarc ? 0u : 12u) << "seed " << mag;
  }
}

// The same request gives the same files; another seed other tasks; a variant
// made alone with its number is the set's variant byte for byte.
TEST(Feladatsor, Determinisztikus) {
  Kert k;
  k.vesztesegmentes = true;
  k.nevek = NevForras::kSzavak;
  const auto a = FeladatsorFajlok(FeladatsorKeszit(k, 42, 12));
  const auto b = FeladatsorFajlok(FeladatsorKeszit(k, 42, 12));
  const auto c = FeladatsorFajlok(FeladatsorKeszit(k, 43, 12));
  // Two files for each of the 12 variants and one index make 25. Variant n, counted from 1, has
  // its task at 2(n-1) and its key right after it; the index is last.
  ASSERT_EQ(a.size(), 2u * 12 + 1);
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].nev, b[i].nev);
    EXPECT_EQ(a[i].tartalom, b[i].tartalom) << a[i].nev;
  }
  std::size_t kulonbozo = 0;
  // Steps over the task files alone, 0 to 22; the condition i + 1 < 25 stops before the index at
  // 24. Up to two tasks may coincide by chance.
  for (std::size_t i = 0; i + 1 < a.size(); i += 2) kulonbozo += a[i].tartalom != c[i].tartalom;
  EXPECT_GE(kulonbozo, 10u) << "another seed, other tasks";
  // The fourth argument picks one variant by its number, so 7 is compared with a[12] and a[13].
  // The result is a task, its key and an index, and that index is not compared.
  for (std::size_t csak : {1u, 7u, 12u}) {
    const auto egy = FeladatsorFajlok(FeladatsorKeszit(k, 42, 12, csak));
    ASSERT_EQ(egy.size(), 3u) << csak;
    EXPECT_EQ(egy[0].nev, a[2 * (csak - 1)].nev) << csak;
    EXPECT_EQ(egy[0].tartalom, a[2 * (csak - 1)].tartalom) << csak;
    EXPECT_EQ(egy[1].tartalom, a[2 * (csak - 1) + 1].tartalom) << csak;
  }
}

// English words draw what Hungarian words draw, each name the translation of
// the Hungarian one: one seed gives the same exercise in either language.
TEST(Feladatsor, AngolSzavakAMagyarokForditasa) {
  struct Szo {
    std::string_view magyar, angol;
  };
  constexpr Szo kSzavak[] = {
#define SZO(magyar, angol) {magyar, angol},
#include "feladatsor/szavak.inc"
#undef SZO
  };
  const auto Fordit = [&](const std::string& szoveg) {
    // Names stand between commas, line ends and arrows.
    std::string ki, nev;
    const auto Nev = [&] {
      if (nev.empty()) return;
      const auto szo = std::find_if(std::begin(kSzavak), std::end(kSzavak), [&](const Szo& s) { return s.magyar == nev; });
      ki += szo == std::end(kSzavak) ? "?" + nev : std::string(szo->angol);
      nev.clear();
    };
    for (std::size_t i = 0; i < szoveg.size(); ++i) {
      const char c = szoveg[i];
      if (c == ',' || c == '\n' || (c == '-' && szoveg.compare(i, 2, "->") == 0)) {
        Nev();
        ki += c == '-' ? "->" : std::string(1, c);
        i += c == '-';
      } else {
        nev += c;
      }
    }
    Nev();
    return ki;
  };
  Kert magyar;
  magyar.attributumok = Tartomany{5, 8};
  magyar.vesztesegmentes = false;
  magyar.nevek = NevForras::kSzavak;
  Kert angol = magyar;
  angol.nevek = NevForras::kAngolSzavak;
  const Feladatsor m = FeladatsorKeszit(magyar, 7, 6), a = FeladatsorKeszit(angol, 7, 6);
  ASSERT_EQ(m.valtozatok.size(), 6u);
  ASSERT_EQ(a.valtozatok.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(a.valtozatok[i].szoveg, Fordit(m.valtozatok[i].szoveg)) << "variant " << i + 1;
    EXPECT_EQ(a.valtozatok[i].mag, m.valtozatok[i].mag) << "variant " << i + 1;
  }
  std::vector<std::string_view> angolok;
  for (const Szo& s : kSzavak) angolok.push_back(s.angol);
  std::sort(angolok.begin(), angolok.end());
  EXPECT_EQ(std::adjacent_find(angolok.begin(), angolok.end()), angolok.end()) << "every English word once";
  for (const std::string_view w : angolok) {
    EXPECT_EQ(w.find_first_of(",->| "), std::string_view::npos) << w;
  }
}

// The first variant of a set, having no earlier one to differ from, is the
// variant drawn alone from its seed: the page's "new task" for a seed is
// 001.txt of the set with that seed.
TEST(Feladatsor, ElsoValtozatEgyedulIs) {
  Kert ures;
  Kert veszteseges;
  veszteseges.vesztesegmentes = false;
  veszteseges.normalforma = Normalforma::kBCNF;
  veszteseges.attributumok = Tartomany{3, 4};
  Kert nagy;
  nagy.attributumok = Tartomany{6, 8};
  nagy.fuggosegorzo = false;
  nagy.nevek = NevForras::kSzavak;
  const struct {
    const char* nev;
    Kert kert;
    std::uint64_t mag;
  } esetek[] = {{"nothing asked", ures, 0}, {"lossy, BCNF", veszteseges, 9007199254740991ULL},
                {"6-8 attributes, words", nagy, 20261215}};
  for (const auto& e : esetek) {
    const Feladatsor sor = FeladatsorKeszit(e.kert, e.mag, 3);
    // Makes the variant without any set, from the seed that ValtozatMag derives for number 1.
    const ValtozatEredmeny egy = ValtozatKeszit(e.kert, ValtozatMag(e.mag, 1));
    ASSERT_FALSE(sor.kudarc) << e.nev;
    ASSERT_TRUE(egy.valtozat) << e.nev;
    EXPECT_EQ(egy.valtozat->szoveg, sor.valtozatok.at(0).szoveg) << e.nev;
    // Guards against a generator that ignores the variant's number, which would pass the line
    // above.
    EXPECT_NE(egy.valtozat->szoveg, sor.valtozatok.at(1).szoveg) << e.nev;
  }
}

}  // namespace
