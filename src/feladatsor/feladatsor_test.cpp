/*
 * Checks generated exercise sets against answers worked out independently. FeladatsorKeszit turns
 * a request (Kert), a seed and a count into variants or a failure, and the property test reads
 * each variant's text back with Olvas, so that ReferenciaMer can recompute its properties by brute
 * force. KeresettEgyenloE does the same for equality up to renaming. The other tests fix what
 * callers depend on: the same seed gives the same bytes, files come in a set order with set names,
 * and a request survives its JSON form.
 */
#include "feladatsor/feladatsor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "feladat/sha256.h"
#include "magyarazat/json.h"
#include "teszt/tesztreferencia.h"

namespace {

using namespace tesztreferencia;

// The properties of a generated task by the definitions, over bit masks: the
// verdict by the chase, the keys and normal form of the whole schema over all
// subsets, preservation by projecting onto every subset of every component.
struct Referencia {
  bool vesztesegmentes;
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
  r.kulcsok = Kulcsok(minden, [&](Maszk x) { return Lezaras(x, fd) & minden; }).size();
  // Qualified, because the using directive makes both this function and the global enum
  // Normalforma visible under the plain name.
  r.normalforma = tesztreferencia::Normalforma(minden, fd);
  // all_of is true for an empty list, so a task without dependencies counts as preserving them.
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
  // Builds a request by setting just the fields a row is about; the others keep their defaults,
  // and the checks below skip an optional that is unset.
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
  };
  for (const Eset& e : esetek) {
    const Feladatsor sor = FeladatsorKeszit(e.kert, 7, 6);
    ASSERT_FALSE(sor.kudarc) << e.nev;
    ASSERT_EQ(sor.valtozatok.size(), 6u) << e.nev;
    for (const Valtozat& v : sor.valtozatok) {
      SCOPED_TRACE(std::string(e.nev) + ", variant " + std::to_string(v.sorszam) + ":\n" + v.szoveg);
      const Referencia r = ReferenciaMer(v.szoveg);
      const Kert& k = e.kert;
      // The optional is tested for presence, not for its value: the lossy row holds false, still
      // enters the branch, and requires the reference to find false too.
      if (k.vesztesegmentes) {
        EXPECT_EQ(r.vesztesegmentes, *k.vesztesegmentes);
      }
      if (k.kulcsok) {
        EXPECT_TRUE(k.kulcsok->TartalmazzaE(r.kulcsok)) << r.kulcsok;
      }
      if (k.normalforma) {
        // This comparison, like the cast to the enum further down, needs the enum's values to
        // equal the numbers the reference returns.
        EXPECT_EQ(r.normalforma, static_cast<int>(*k.normalforma));
      }
      if (k.fuggosegorzo) {
        EXPECT_EQ(r.megorzott, *k.fuggosegorzo);
      }
      if (k.bal) {
        // A range has no gaps, so when the shortest and the longest left side lie in it, those
        // between do too. For {2,2} both must be 2.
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
        // The passes are counted from the variant's own data, since Referencia holds no number of
        // passes.
        EXPECT_TRUE(k.menetek->TartalmazzaE(v.adat.menetek.size()));
      }
      // What the key reports as reached is what the reference finds.
      EXPECT_EQ(v.elert.vesztesegmentes, r.vesztesegmentes);
      EXPECT_EQ(v.elert.kulcsok, r.kulcsok);
      // The leading :: picks the global enum over the reference function of the same name.
      EXPECT_EQ(v.elert.normalforma, static_cast<::Normalforma>(r.normalforma));
      EXPECT_EQ(v.elert.fuggosegorzo, r.megorzott);
    }
  }
}

// Requests that cannot be met end without variants and name the property
// that failed most often.
TEST(Feladatsor, TeljesithetetlenKeres) {
  struct Eset {
    const char* nev;
    Kert kert;
    Tulajdonsag vart;
  };
  // With one component the chase starts from a single row that is already all a, so no draw can be
  // lossy.
  Kert egySemaVeszteseges;
  egySemaVeszteseges.semak = Tartomany{1, 1};
  egySemaVeszteseges.vesztesegmentes = false;
  // With 3 columns, a left side of 3 or more takes the whole schema and leaves no column outside
  // it for the right side.
  Kert balTulNagy;
  balTulNagy.attributumok = Tartomany{3, 3};
  balTulNagy.bal = Tartomany{3, 4};
  Kert bcnfKetKulcs;  // one attribute: its only key is itself
  bcnfKetKulcs.attributumok = Tartomany{1, 1};
  bcnfKetKulcs.semak = Tartomany{1, 1};
  bcnfKetKulcs.fuggosegek = Tartomany{0, 0};
  // Without dependencies the form is BCNF anyway, so this wish is met and the key count, 1 where 2
  // is asked, is what has to be named.
  bcnfKetKulcs.normalforma = Normalforma::kBCNF;
  bcnfKetKulcs.kulcsok = Tartomany{2, 2};
  const Eset esetek[] = {
      {"one component and lossy", egySemaVeszteseges, Tulajdonsag::kVesztesegmentes},
      {"left side as large as the schema", balTulNagy, Tulajdonsag::kBal},
      {"BCNF with two keys over one attribute", bcnfKetKulcs, Tulajdonsag::kKulcsok},
  };
  for (const Eset& e : esetek) {
    const Feladatsor sor = FeladatsorKeszit(e.kert, 1, 3);
    ASSERT_TRUE(sor.kudarc) << e.nev;
    EXPECT_TRUE(sor.valtozatok.empty()) << e.nev;
    EXPECT_EQ(sor.kudarc->tulajdonsag, e.vart) << e.nev;
    // The failure has to report the full number of tries; giving up sooner would show a smaller
    // count here.
    EXPECT_EQ(sor.kudarc->probak, kValtozatProbak) << e.nev;
  }
}

// Writes a task in its text form: one line per component, an empty line, one line per dependency.
// {{"A","B"},{"B","C"}} with {"A->B"} gives "A,B\nB,C\n\nA->B\n". With no dependencies the text
// ends after the empty line.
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
  // In this base task A and B occur in the first component alone, D in the second alone, and C in
  // both. So A and B can trade places, which makes B->A equal to A->B, while C and D cannot, which
  // makes D->C a different task. Moving the shared column to B fails as well: the shared column
  // would then stand on the right of A->B instead of on the left of C->D.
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
    // The relation is symmetric, so the swapped call must agree; a comparison that looks from one
    // side only would fail here.
    EXPECT_EQ(AtnevezesselEgyenloE(Olvas(e.b), Olvas(e.a)), e.vart) << e.nev << " (swapped)";
  }
}

// Two tasks equal up to renaming, by trying every bijection of columns.
bool KeresettEgyenloE(const Oszlopfeladat& a, const Oszlopfeladat& b) {
  // Without equal column counts there is no bijection, and the loop below would index `p` by the
  // columns of `a` alone.
  if (a.oszlopDb != b.oszlopDb) return false;
  // Brings a list of components to one fixed order, inside each set and between sets, so that ==
  // ignores how they were written. It works on its own copy and keeps repeated components.
  const auto Halmazok = [](std::vector<Oszlophalmaz> h) {
    for (auto& s : h) Rendez(s);
    std::sort(h.begin(), h.end());
    return h;
  };
  // Does the same for dependencies, as pairs that std::sort can compare, but drops repeats: A->B
  // written twice equals A->B written once.
  const auto Fdk = [](const std::vector<Fd>& fk) {
    std::vector<std::pair<Oszlophalmaz, Oszlophalmaz>> ki;
    for (Fd f : fk) {
      Rendez(f.bal);
      Rendez(f.jobb);
      ki.emplace_back(f.bal, f.jobb);
    }
    std::sort(ki.begin(), ki.end());
    // unique removes only neighbouring equals, so the sort has to come first.
    ki.erase(std::unique(ki.begin(), ki.end()), ki.end());
    return ki;
  };
  std::vector<std::uint32_t> p(a.oszlopDb);
  // next_permutation reaches all orders only when it starts from the ascending one; from any other
  // start the earlier ones would be skipped.
  std::iota(p.begin(), p.end(), 0u);
  const auto sb = Halmazok(b.semak);
  const auto fb = Fdk(b.fuggosegek);
  // A do-while, so that the identity is tried before the first step. `b` was normalised once
  // above, as only `a` is renamed.
  do {
    std::vector<Oszlophalmaz> sa;
    for (const auto& s : a.semak) {
      Oszlophalmaz t;
      // Column c of `a` becomes p[c]. With p = {1,0,2} the set {0,2} turns into {1,2} and {0,1}
      // into {1,0}, which is out of order; hence the normalising comes after the mapping.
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
  // 25 variants make 300 pairs, and 4 columns have 24 bijections, so trying them all stays cheap.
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

// The key holds the task's JSON judgement unchanged, and the index the hash
// of the task's bytes; names are padded to the width of the count.
TEST(Feladatsor, KulcsEsIndex) {
  Kert k;
  // Only number 1000 of 1000 is returned, so the single variant sits at position 0 while its name
  // keeps the number.
  const Feladatsor sor = FeladatsorKeszit(k, 5, 1000, 1000);
  ASSERT_EQ(sor.valtozatok.size(), 1u);
  const auto fajlok = FeladatsorFajlok(sor);
  ASSERT_EQ(fajlok.size(), 3u);
  EXPECT_EQ(fajlok[0].nev, "1000.txt");
  EXPECT_EQ(fajlok[1].nev, "1000.kulcs.json");
  EXPECT_EQ(fajlok[2].nev, "index.json");
  // The judgement is made again from the file's bytes, so the key is checked against the text that
  // is handed out.
  std::istringstream be(fajlok[0].tartalom);
  const Feladat f(be);
  const std::string itelet = MagyarazatJson(MagyarazatKeszit(f, "1000.txt"));
  const std::string& kulcs = fajlok[1].tartalom;
  // The closing brace and newline in the pattern require the judgement to be the last member of
  // the key file.
  EXPECT_NE(kulcs.find(",\"itelet\":" + itelet + "}\n"), std::string::npos) << kulcs;
  EXPECT_NE(fajlok[2].tartalom.find("\"sha256\":\"" + Sha256Hexa(fajlok[0].tartalom) + "\""), std::string::npos);
  EXPECT_NE(fajlok[2].tartalom.find("\"fajl\":\"1000.txt\""), std::string::npos);

  // A count of 12 has two digits, yet the names have three: three is the least width, and 1000
  // above widens it to four.
  const Feladatsor kicsi = FeladatsorKeszit(k, 5, 12, 9);
  EXPECT_EQ(FeladatFajlNev(kicsi, kicsi.valtozatok.at(0)), "009.txt");
  EXPECT_EQ(KulcsFajlNev(kicsi, kicsi.valtozatok.at(0)), "009.kulcs.json");
}

// The request's JSON form reads back to the same request; what is not that
// form is refused.
TEST(Feladatsor, KertJsonOdaVissza) {
  Kert teljes;
  teljes.attributumok = Tartomany{6, 8};
  teljes.semak = Tartomany{2, 2};
  teljes.fuggosegek = Tartomany{0, 5};
  teljes.bal = Tartomany{1, 2};
  teljes.menetek = Tartomany{1, 3};
  teljes.kulcsok = Tartomany{2, 4};
  // A false value must come back as false and not as unset, which is a different request.
  teljes.vesztesegmentes = false;
  teljes.fuggosegorzo = true;
  teljes.normalforma = Normalforma::k3NF;
  teljes.nevek = NevForras::kSzavak;
  for (const Kert& k : {Kert{}, teljes}) {
    const std::optional<Kert> vissza = KertJsonbol(KertJson(k));
    ASSERT_TRUE(vissza) << KertJson(k);
    // The properties are compared as the base class Tulajdonsagok; `nevek` is outside that
    // comparison and needs its own line.
    EXPECT_EQ(static_cast<const Tulajdonsagok&>(*vissza), static_cast<const Tulajdonsagok&>(k)) << KertJson(k);
    EXPECT_EQ(vissza->nevek, k.nevek) << KertJson(k);
  }
  // In turn: not an object, an unknown member, a number where a range belongs, bounds in the wrong
  // order, a bound too large, a negative bound, an unknown form, text for a truth value, an
  // unknown name source, and cut-off text.
  for (const char* rossz : {"[]", "{\"x\": 1}", "{\"semak\": 2}", "{\"semak\": {\"tol\": 3, \"ig\": 2}}",
                            "{\"semak\": {\"tol\": 1, \"ig\": 1000001}}", "{\"semak\": {\"tol\": -1, \"ig\": 2}}",
                            "{\"normalforma\": \"4NF\"}", "{\"vesztesegmentes\": \"igen\"}", "{\"nevek\": \"szamok\"}",
                            "{"}) {
    EXPECT_FALSE(KertJsonbol(rossz)) << rossz;
  }
}

}  // namespace
