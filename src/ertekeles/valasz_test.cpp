#include "ertekeles/valasz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ertekeles/ertekeles.h"
#include "ertekeles/kiiras.h"
#include "feladat/feladat.h"
#include "feladat/sha256.h"

namespace {

// A task whose every answer is known: R1 = A,B,C holds the key A, B -> C
// makes it 2NF, R2 = C,D is BCNF, the whole schema is 2NF, the row of R1
// becomes all a, every dependency is preserved.
constexpr const char* kFeladat = "A,B,C\nC,D\n\nA->B\nB->C\nC->D\n";

std::unique_ptr<Feladat> FeladatBol(const std::string& szoveg) {
  std::istringstream be(szoveg);
  return std::make_unique<Feladat>(be);
}

Ertekeles Jegy(const Feladat& f, const std::string& valasz, Visszajelzes v = Visszajelzes::kTipp) {
  ErtekelesBeallitas b;
  b.visszajelzes = v;
  return Ertekel(f, ValaszOlvas(valasz, f), b, "valasz");
}

const TetelEredmeny* Tetele(const Ertekeles& e, Tetel t) {
  for (const auto& x : e.tetelek)
    if (x.tetel == t) return &x;
  return nullptr;
}

std::string Szoveg(const Ertekeles& e, Nyelv nyelv, Visszajelzes v = Visszajelzes::kTipp) {
  std::ostringstream s;
  ErtekelesSzovegIr(e, nyelv, v, s);
  return s.str();
}

// Every spelling of every item, in both languages, any case, with or
// without accents, and in textbook notation, reads as the right answer it
// says.
TEST(ValaszOlvas, MindenTetelMindketNyelvenEsIrasmodban) {
  const auto f = FeladatBol(kFeladat);
  const std::string hash = Sha256Hexa(kFeladat);
  struct Sor {
    std::string valasz;
    Tetel tetel;
  };
  const Sor esetek[] = {
      {"vesztesegmentes: igen", Tetel::kVesztesegmentes},
      {"Veszteségmentes: IGEN", Tetel::kVesztesegmentes},
      {"VESZTESEGMENTES: Yes", Tetel::kVesztesegmentes},
      {"lossless: yes", Tetel::kVesztesegmentes},
      {"Lossless  Join: true", Tetel::kVesztesegmentes},
      {"lezaras A: A,B,C,D", Tetel::kLezarasok},
      {"LEZÁRÁS A: A,B,C,D", Tetel::kLezarasok},
      {"closure A: A,B,C,D", Tetel::kLezarasok},
      {"Closure {A}: {A,B,C,D}", Tetel::kLezarasok},
      {"closure A: ABCD", Tetel::kLezarasok},
      {"kulcsok: A", Tetel::kKulcsok},
      {"keys: A", Tetel::kKulcsok},
      {"Candidate keys: {A}", Tetel::kKulcsok},
      {"fedes: A->B; B->C; C->D", Tetel::kFedes},
      {"fedés: A->B; B->C; C->D", Tetel::kFedes},
      {"cover: A->B; B->C; C->D", Tetel::kFedes},
      {"Minimal Cover: A\xE2\x86\x92" "B; B \xE2\x86\x92 C; {C}->{D}", Tetel::kFedes},
      // The same line again with the other arrow: a repeat, not a conflict.
      {"cover: A->B; B->C; C->D\ncover: A\xE2\x86\x92" "B; B->C; C->D", Tetel::kFedes},
      {"nf R1: 2NF, serto: B->C\nnf R2: BCNF", Tetel::kNormalformak},
      {"NF r1: 2nf, sértő: B->C\nnf 2: bcnf", Tetel::kNormalformak},
      {"normal form R1: 2NF, violation: B->C\nNormal Form R2: BCNF", Tetel::kNormalformak},
      {"fuggosegorzo: igen", Tetel::kFuggosegorzo},
      {"Függőségőrző: igen", Tetel::kFuggosegorzo},
      {"preserving: yes", Tetel::kFuggosegorzo},
      {"dependency preserving: TRUE", Tetel::kFuggosegorzo},
      {"elveszett: {}", Tetel::kElveszett},
      {"lost: \xE2\x88\x85", Tetel::kElveszett},
      {"javitas: -", Tetel::kJavitas},
      {"Javítás: -", Tetel::kJavitas},
      {"repair: -", Tetel::kJavitas},
      {"tanusor: R1", Tetel::kTanuSor},
      {"tanúsor: R1", Tetel::kTanuSor},
      {"witness: R1", Tetel::kTanuSor},
      {"witness row: 1", Tetel::kTanuSor},
      {"3nf: A,B | B,C | C,D", Tetel::kFelbontas3nf},
      {"3NF: {A,B}; {B,C}; {C,D}", Tetel::kFelbontas3nf},
      {"felbontas3nf: AB | BC | CD", Tetel::kFelbontas3nf},
      {"bcnf: A,B | B,C | C,D", Tetel::kFelbontasBcnf},
      {"BCNF: {A, B}; {B, C}; {C, D}", Tetel::kFelbontasBcnf},
      {"bcnf: R1(A,B), R2(B,C), R3(C,D)", Tetel::kFelbontasBcnf},
      {"3nf: S1(A, B) | S2(B, C) | (C, D)", Tetel::kFelbontas3nf},
      {"nf: 2NF", Tetel::kTeljesNormalforma},
      {"normal form: 2nf", Tetel::kTeljesNormalforma},
      {"NF : 2NF", Tetel::kTeljesNormalforma},
      {R"({"vesztesegmentes": "Igen"})", Tetel::kVesztesegmentes},
      {R"({"fuggosegorzo": "yes"})", Tetel::kFuggosegorzo},
      {R"({"vesztesegmentes": "TRUE"})", Tetel::kVesztesegmentes},
      {R"({"teljesNormalforma": "2NF"})", Tetel::kTeljesNormalforma},
  };
  for (const Sor& s : esetek) {
    const Ertekeles j = Jegy(*f, s.valasz);
    EXPECT_TRUE(j.ertekelheto) << s.valasz << "\n" << Szoveg(j, Nyelv::kAngol);
    EXPECT_TRUE(j.hibak.empty()) << s.valasz;
    const TetelEredmeny* t = Tetele(j, s.tetel);
    ASSERT_NE(t, nullptr) << s.valasz;
    EXPECT_EQ(t->allapot, Allapot::kHelyes) << s.valasz << "\n" << Szoveg(j, Nyelv::kAngol);
    EXPECT_EQ(j.tetelek.size(), 1u) << s.valasz;
  }
  // The fingerprint under either word.
  for (const std::string fej : {"feladat", "task", "Task"}) {
    const Valasz v = ValaszOlvas(fej + ": " + hash + "\n", *f);
    EXPECT_TRUE(v.hibak.empty()) << fej;
    EXPECT_EQ(v.feladat, hash) << fej;
  }
}

// Textbook shorthand is read only where its meaning is certain (and then
// noted where it reads something other than a name as written); anything
// ambiguous stays unreadable, with its line.
TEST(ValaszOlvas, TankonyviRovidites) {
  struct Sor {
    std::string feladat, valasz;
    std::vector<std::vector<std::string>> kulcsok;  // as read; empty: unreadable
    const char* kod;                                 // of the note or the fault; nullptr: none
  };
  const std::string egybetus = "A,B,C\n\nA,B->C\n";
  const Sor esetek[] = {
      {egybetus, "kulcsok: AB", {{"A", "B"}}, "NEVEK_OSSZEIRVA"},
      {egybetus, "kulcsok: A B", {{"A", "B"}}, "NEVEK_OSSZEIRVA"},
      {egybetus, "kulcsok: {A,B}; {B,C}", {{"A", "B"}, {"B", "C"}}, nullptr},
      {egybetus, "kulcsok: {}", {{}}, nullptr},
      {egybetus, "kulcsok: {A,B}, {B, C}", {{"A", "B"}, {"B", "C"}}, nullptr},
      {egybetus, "kulcsok: {A,B},{}", {{"A", "B"}, {}}, nullptr},
      // Without braces a comma stays a comma: one set.
      {egybetus, "kulcsok: A,B, B,C", {{"A", "B", "C"}}, "NEV_ISMETELT"},
      // AB is a name of the task: it is that name.
      {"A,B,AB\n\nA,B->AB\n", "kulcsok: AB", {{"AB"}}, nullptr},
      // Not every name is one character: AB is no name, only suggested as A,B.
      {"A,B,CD\n\nA,B->CD\n", "kulcsok: AB", {}, "ISMERETLEN_NEV"},
      {egybetus, "kulcsok: AD", {}, "ISMERETLEN_NEV"},
      // A name without its accents: read when one column fits it.
      {"tagszám,név\n\ntagszám->név\n", "kulcsok: tagszam", {{"tagszám"}}, "NEV_EKEZET"},
      {"kör,kór,x\n\nkör,kór->x\n", "kulcsok: kor", {}, "NEV_KETERTELMU"},
      {"kör,kor,x\n\nkör,kor->x\n", "kulcsok: kor", {{"kor"}}, nullptr},
      // A name with a parenthesis: parentheses stay names.
      {"f(x),y\n\nf(x)->y\n", "kulcsok: f(x)", {{"f(x)"}}, nullptr},
      // ';' in a name: it stays a name.
      {"x;y,z\n\nx;y->z\n", "kulcsok: x;y", {{"x;y"}}, nullptr},
  };
  for (const Sor& s : esetek) {
    const auto f = FeladatBol(s.feladat);
    const Valasz v = ValaszOlvas(s.valasz + "\n", *f);
    const std::string eset = s.feladat + " / " + s.valasz;
    if (s.kulcsok.empty()) {
      ASSERT_EQ(v.hibak.size(), 1u) << eset;
      EXPECT_EQ(v.hibak[0].kod, s.kod) << eset;
      EXPECT_EQ(v.hibak[0].sor, 1u) << eset;
      EXPECT_TRUE(v.olvashatatlan[static_cast<std::size_t>(Tetel::kKulcsok)]) << eset;
      continue;
    }
    EXPECT_TRUE(v.hibak.empty()) << eset;
    std::vector<std::vector<std::string>> olvasott;
    for (const Oszlophalmaz& k : v.kulcsok) {
      std::vector<std::string> n;
      for (std::uint32_t c : k) n.push_back(f->teljesSema().attributumok[c]);
      std::sort(n.begin(), n.end());
      olvasott.push_back(n);
    }
    EXPECT_EQ(olvasott, s.kulcsok) << eset;
    if (s.kod == nullptr) {
      EXPECT_TRUE(v.megjegyzesek.empty()) << eset;
    } else {
      ASSERT_EQ(v.megjegyzesek.size(), 1u) << eset;
      EXPECT_EQ(v.megjegyzesek[0].kod, s.kod) << eset;
    }
  }
  // Names run together, and each name without its accents, are noted once
  // per answer, not at every use.
  const auto f = FeladatBol(egybetus);
  EXPECT_EQ(ValaszOlvas("kulcsok: AB\nfedes: AB->C\n3nf: ABC\n", *f).megjegyzesek.size(), 1u);
  const auto nevek = FeladatBol("Név,Lakcím\n\nNév->Lakcím\n");
  EXPECT_EQ(ValaszOlvas("kulcsok: Nev\nfedes: Nev->Lakcim\nlezaras Nev: Nev,Lakcim\n", *nevek).megjegyzesek.size(), 2u);
}

// An unknown item or name is unreadable with the nearest valid words or
// names, and the valid ones, in the message's language.
TEST(ValaszOlvas, TalanErreGondolt) {
  const auto f = FeladatBol("Kod,Nev\nNev,Varos\n\nKod->Nev\nNev->Varos\n");
  struct Sor {
    std::string valasz;
    Nyelv nyelv;
    std::string vart;  // a part of the first fault's message
  };
  const Sor esetek[] = {
      {"kulcs: Kod", Nyelv::kAngol, "unknown item: kulcs; did you mean kulcsok? (the items: lossless, closure X, keys,"},
      {"key: Kod", Nyelv::kAngol, "did you mean keys?"},
      {"lossles: yes", Nyelv::kAngol, "did you mean lossless?"},
      {"kulcs: Kod", Nyelv::kMagyar, "talán ez: kulcsok? (a tételek: vesztesegmentes, lezaras X, kulcsok,"},
      {"keys R1: Kod", Nyelv::kAngol, "did you mean keys?"},
      {"zzzzzz: 1", Nyelv::kAngol, "unknown item: zzzzzz (the items: lossless,"},
      {"keys: kod", Nyelv::kAngol, "the task has no such column: kod; did you mean Kod? (the columns: Kod, Nev, Varos)"},
      {"keys: Varosok", Nyelv::kMagyar, "nincs ilyen oszlop a feladatban: Varosok; talán ez: Varos?"},
      {"keys: KodNev", Nyelv::kAngol, "did you mean Kod,Nev?"},
      {"keys: Qqqqq", Nyelv::kAngol, "the task has no such column: Qqqqq (the columns: Kod, Nev, Varos)"},
      {"lossless: maybe", Nyelv::kAngol, "bad value: maybe (expected: yes | no)"},
      {"lossless: maybe", Nyelv::kMagyar, "(várt: igen | nem)"},
      {"normal form R1: BCNF, violates: Kod->Nev", Nyelv::kAngol, "(expected: violation: A->B)"},
      {"nf R1: BCNF, sert: Kod->Nev", Nyelv::kMagyar, "(várt: serto: A->B)"},
      {R"({"kulcs": [["Kod"]]})", Nyelv::kAngol, "unknown field: kulcs; did you mean kulcsok? (the fields: vesztesegmentes,"},
      {R"({"normalformak": [{"sema": 1, "nf": "BCNF", "sertok": []}]})", Nyelv::kAngol, "did you mean serto?"},
  };
  for (const Sor& s : esetek) {
    const Ertekeles j = Jegy(*f, s.valasz);
    ASSERT_FALSE(j.hibak.empty()) << s.valasz;
    const std::string szoveg = Szoveg(j, s.nyelv);
    EXPECT_NE(szoveg.find(s.vart), std::string::npos) << s.valasz << "\n" << szoveg;
  }
}

// The unit of unreadability is the line (the JSON form's element): a bad
// line of one component's form or one closure leaves the others judged and
// scored, and scores nothing itself; the answer is still not gradable.
TEST(ValaszOlvas, AzOlvashatatlansagEgysegeASor) {
  const auto f = FeladatBol(kFeladat);
  struct Sor {
    std::string valasz;
    Tetel tetel;
    double pont, max;
    const char* kod;  // the item's finding about the bad line
  };
  const Sor esetek[] = {
      {"nf R1: 4NF\nnf R2: BCNF", Tetel::kNormalformak, 1, 2, "NF_OLVASHATATLAN_SEMA"},
      {"nf R1: 2NF\nnf R2: BCNF, serto: Q->D", Tetel::kNormalformak, 1, 2, "NF_OLVASHATATLAN_SEMA"},
      // A component given twice with two values: neither is read.
      {"nf R1: 2NF\nnf R1: 3NF\nnf R2: BCNF", Tetel::kNormalformak, 1, 2, "NF_OLVASHATATLAN_SEMA"},
      {R"({"normalformak": [{"sema": 1, "nf": "4NF"}, {"sema": 2, "nf": "BCNF"}]})", Tetel::kNormalformak, 1, 2,
       "NF_OLVASHATATLAN_SEMA"},
      {"lezaras A: A,B,C,D\nlezaras Q: A", Tetel::kLezarasok, 0.5, 1, "LEZARAS_OLVASHATATLAN"},
      {R"({"lezarasok": [{"x": ["A"], "lezaras": ["A", "B", "C", "D"]}, {"x": ["Q"], "lezaras": []}]})",
       Tetel::kLezarasok, 0.5, 1, "LEZARAS_OLVASHATATLAN"},
  };
  for (const Sor& s : esetek) {
    const Ertekeles j = Jegy(*f, s.valasz);
    EXPECT_FALSE(j.ertekelheto) << s.valasz;
    EXPECT_FALSE(j.hibak.empty()) << s.valasz;
    const TetelEredmeny* t = Tetele(j, s.tetel);
    ASSERT_NE(t, nullptr) << s.valasz;
    EXPECT_EQ(t->allapot, Allapot::kReszben) << s.valasz << "\n" << Szoveg(j, Nyelv::kAngol);
    EXPECT_DOUBLE_EQ(t->pont, s.pont) << s.valasz;
    EXPECT_DOUBLE_EQ(t->max, s.max) << s.valasz;
    EXPECT_TRUE(std::any_of(t->megallapitasok.begin(), t->megallapitasok.end(),
                            [&](const Megallapitas& m) { return m.kod == s.kod; }))
        << s.valasz << "\n" << Szoveg(j, Nyelv::kAngol);
  }
  // Every line bad: the item is unreadable, as before.
  const Ertekeles rossz = Jegy(*f, "nf R1: 4NF\nnf R7: BCNF");
  const TetelEredmeny* t = Tetele(rossz, Tetel::kNormalformak);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->allapot, Allapot::kOlvashatatlan);
}

// What is wrong with a JSON answer is said as it is: a value other than an
// object is JSON, and a component named by a string has the wrong type,
// even when the component exists.
TEST(ValaszOlvas, JsonAlakHibajaIgazan) {
  const auto f = FeladatBol(kFeladat);
  struct Eset {
    const char* valasz;
    const char* kod;
    const char* mezo;
    const char* magyar;  // part of the message in each language
    const char* angol;
  };
  const Eset esetek[] = {
      {"[]", "JSON_HIBA", "", "a válasz JSON, de nem objektum", "the answer is JSON but not an object"},
      {"null", "JSON_HIBA", "", "a válasz JSON, de nem objektum", "the answer is JSON but not an object"},
      {"  [1, 2]\n", "JSON_HIBA", "", "a válasz JSON, de nem objektum", "the answer is JSON but not an object"},
      {R"({"tanuSor": "R2"})", "ROSSZ_ERTEK", "/tanuSor", "rossz típusú érték: ", "wrong type of value: "},
      {R"({"tanuSor": true})", "ROSSZ_ERTEK", "/tanuSor", "egész számként", "an integer (1 ... 2)"},
      {R"({"tanuSor": 3})", "ROSSZ_SEMA", "/tanuSor", "nincs ilyen séma", "no such component"},
  };
  for (const Eset& e : esetek) {
    const Valasz v = ValaszOlvas(e.valasz, *f);
    ASSERT_EQ(v.hibak.size(), 1u) << e.valasz;
    const OlvasasiHiba& h = v.hibak.front();
    EXPECT_EQ(h.kod, e.kod) << e.valasz;
    EXPECT_EQ(h.mezo, e.mezo) << e.valasz;
    EXPECT_NE(OlvasasiHibaSzoveg(h, Nyelv::kMagyar).find(e.magyar), std::string::npos)
        << e.valasz << ": " << OlvasasiHibaSzoveg(h, Nyelv::kMagyar);
    EXPECT_NE(OlvasasiHibaSzoveg(h, Nyelv::kAngol).find(e.angol), std::string::npos)
        << e.valasz << ": " << OlvasasiHibaSzoveg(h, Nyelv::kAngol);
  }
}

// The whole schema's normal form, by the definitions; the solution names a
// dependency that breaks the next form.
TEST(ValaszOlvas, TeljesSemaNormalformaja) {
  const auto f = FeladatBol(kFeladat);
  struct Sor {
    std::string valasz;
    Allapot allapot;
  };
  const Sor esetek[] = {
      {"nf: 2NF", Allapot::kHelyes}, {"nf: 1NF", Allapot::kHibas},
      {"nf: 3NF", Allapot::kHibas},  {"normal form: BCNF", Allapot::kHibas},
  };
  for (const Sor& s : esetek) {
    const Ertekeles j = Jegy(*f, s.valasz);
    const TetelEredmeny* t = Tetele(j, Tetel::kTeljesNormalforma);
    ASSERT_NE(t, nullptr) << s.valasz;
    EXPECT_EQ(t->allapot, s.allapot) << s.valasz;
    EXPECT_EQ(t->max, 1) << s.valasz;
  }
  const std::string megoldas = Szoveg(Jegy(*f, "nf: 3NF", Visszajelzes::kMegoldas), Nyelv::kAngol);
  EXPECT_NE(megoldas.find("normal form: 0 / 1 (wrong) The normal form of the whole schema is not 3NF. The normal form "
                          "of the whole schema: 2NF; B->C, for one, violates 3NF."),
            std::string::npos)
      << megoldas;
}

// Feedback names sets in the order the answer wrote them, the answer's own
// components as S1, S2, ..., and says how an odd score was counted.
TEST(ValaszOlvas, VisszajelzesAhogyAValaszIrta) {
  const auto f = FeladatBol(kFeladat);
  struct Sor {
    std::string valasz;
    std::string vart;
  };
  const Sor esetek[] = {
      {"keys: C,A", "C,A is a superkey but not minimal."},
      {"cover: A->B; B->C; D,C->B", "D,C->B does not follow from the task's dependencies."},
      {"3nf: A,B | D,C,B", "S2 (D,C,B) is not in 3NF."},
      {"keys: A | B", "Counted as 1 right key minus 1 set that is no key, out of 1 key."},
      // The findings follow the answer's order of its sets.
      {"keys: D | C | A", "D is not a superkey: it does not determine every column. C is not a superkey"},
      {"lost: D->C; B->A", "D->C does not follow from the task's dependencies (or is trivial). B->A does not"},
  };
  for (const Sor& s : esetek) {
    const std::string szoveg = Szoveg(Jegy(*f, s.valasz), Nyelv::kAngol);
    EXPECT_NE(szoveg.find(s.vart), std::string::npos) << s.valasz << "\n" << szoveg;
  }
}

}  // namespace
