// The fast engine against known verdicts and against the step-by-step chase.
#include "motor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "feladat.h"
#include "uldozes.h"

namespace {

std::unique_ptr<Feladat> Beolvas(const std::string& szoveg) {
  std::istringstream be(szoveg);
  return std::make_unique<Feladat>(be);
}

struct Eset {
  const char* nev;
  std::string feladat;
  bool vesztesegmentes;
};

// Verdicts worked out by hand with the tableau.
const std::vector<Eset>& Ismertek() {
  static const std::vector<Eset> esetek = {
      // The two-component classics.
      {"B->C joins AB and BC", "A,B\nB,C\n\nB->C\n", true},
      {"C->B does not", "A,B\nB,C\n\nC->B\n", false},
      {"no dependencies", "A,B\nB,C\n", false},
      {"single component", "A,B\n\nC->D\n", true},
      {"no components", "\nA->B\n->C\n", false},
      {"empty task", "", false},
      {"AB, AC with B->C", "A,B\nA,C\n\nB->C\n", false},
      {"AB, AC with A->B", "A,B\nA,C\n\nA->B\n", true},
      // Rows 1-3 of AB, AC, BCD: A->B alone leaves every row with a b.
      {"A->B alone", "A,B\nA,C\nB,C,D\n\nA->B\n", false},
      {"A->B, B->D, C->A", "A,B\nA,C\nB,C,D\n\nA->B\nB->D\nC->A\n", true},
      // C->D only helps once B->C has run: two passes.
      {"chain needs a second pass", "A,B\nB,C\nC,D\n\nC->D\nB->C\n", true},
      {"chain in order", "A,B\nB,C\nC,D\n\nB->C\nC->D\n", true},
      {"chain with a gap", "A,B\nB,C\nC,D\n\nB->C\n", false},
      // The five-component classic: AD, AB, BE, CDE, AE.
      {"ABCDE", "A,D\nA,B\nB,E\nC,D,E\nA,E\n\nA->C\nB->C\nC->D\nD,E->C\nC,E->A\n", true},
      {"ABCDE without C->D", "A,D\nA,B\nB,E\nC,D,E\nA,E\n\nA->C\nB->C\nD,E->C\nC,E->A\n", false},
      // Student/course style with composite keys.
      {"composite key", "S,C,G\nC,T\n\nC->T\n", true},
      {"composite left side", "A,B,C\nA,B,D\n\nA,B->C\n", true},
      {"composite left side missing", "A,B,C\nA,D\n\nA,B->C\n", false},
      {"composite left side, third row outside", "A,B,C\nA,B,D\nC,D,E\n\nA,B->E\n", false},
      // Names in no component.
      {"Z->A with Z nowhere", "A,C\nB,C\n\nZ->A\n", true},
      {"nowhere on the right changes nothing", "A,C\nB,C\n\nC->Z\n", false},
      {"empty left side", "A\nB\n\n->A\n", true},
      {"empty name held by a component", "A,\nB\n\n->A\n", false},
      {"empty name as a column", "A,\n,B\n\n->B\n", true},
      // Rows are components, not contents.
      {"repeated name", "A,A,B\nB,C\n\nB->C\n", true},
      {"duplicate rows", "A,B\nA,B\nB,C\n\nC->A\n", false},
      {"duplicate rows lossless", "A,B\nA,B\n", true},
      // Parts that share no name never join, whatever each does alone.
      {"disconnected parts", "A,B\nB,C\nD,E\n\nB->C\nD->E\n", false},
      {"a dependency across parts, rows never agree", "A,B\nC,D\n\nB->C\nC->D\nA->C\n", false},
      {"parts joined by an empty left side", "A,B\nC\n\n->C\n", true},
      {"parts joined by a name in no component", "A,B\nC\n\nZ->C\n", true},
      // Names are bytes.
      {"case matters", "A,B\nb,C\n\nB->C\n", false},
      {"blank matters", "A,B\n B,C\n\nB->C\n", false},
      {"utf-8 names", "N\xc3\xa9v,Kor\nKor,Hely\n\nKor->Hely\n", true},
  };
  return esetek;
}

TEST(Motor, IsmertDontesek) {
  for (const Eset& e : Ismertek()) {
    const auto f = Beolvas(e.feladat);
    EXPECT_EQ(f->VesztesegmentesE(), e.vesztesegmentes) << e.nev << " (engine)";
    EXPECT_EQ(ReferenciaTanuSor(*f).has_value(), e.vesztesegmentes) << e.nev << " (reference)";
    EXPECT_EQ(f->VesztesegmentesE(), e.vesztesegmentes) << e.nev << " (second call)";
  }
}

TEST(Motor, TanuSor) {
  // Rows are 0-based: in the three-row example the first row (A,B) keeps a b
  // in C and the second (A,C) is the first to end all distinguished.
  EXPECT_EQ(Beolvas("A,B\nA,C\nB,C,D\n\nA->B\nB->D\nC->A\n")->TanuSor(), std::optional<std::size_t>(1));
  EXPECT_EQ(Beolvas("A,B\nB,C\n\nB->C\n")->TanuSor(), std::optional<std::size_t>(0));
  EXPECT_EQ(Beolvas("A,B\nB,C\n\nC->B\n")->TanuSor(), std::nullopt);
}

// Random tasks written with the format's oddities, over small alphabets so
// that rows agree often.
std::string Veletlen(std::mt19937_64& g, int maxSor, int maxNev) {
  auto Egesz = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  const int nevDb = Egesz(1, maxNev);
  std::vector<std::string> nevek;
  for (int i = 0; i < nevDb; ++i) nevek.push_back(std::string(1, static_cast<char>('A' + i)));
  if (Egesz(0, 3) == 0) nevek.push_back("");
  if (Egesz(0, 4) == 0) nevek.push_back(" A");
  std::vector<std::string> kivul = {"Z", "Y", ""};  // most of them stand in no component
  auto Lista = [&](int n, bool kulsokkel) {
    std::string s;
    for (int i = 0; i < n; ++i) {
      if (i) s += ',';
      s += kulsokkel && Egesz(0, 5) == 0 ? kivul[Egesz(0, 2)] : nevek[Egesz(0, static_cast<int>(nevek.size()) - 1)];
    }
    return s;
  };
  auto Sorveg = [&] { return Egesz(0, 5) == 0 ? std::string("\r\n") : std::string("\n"); };
  std::string t;
  std::vector<std::string> sorok;
  const int sorDb = Egesz(0, maxSor);
  for (int i = 0; i < sorDb; ++i) {
    if (!sorok.empty() && Egesz(0, 6) == 0) {
      sorok.push_back(sorok[Egesz(0, static_cast<int>(sorok.size()) - 1)]);  // a duplicate row
    } else {
      std::string s = Lista(Egesz(1, 4), false);
      if (s.empty()) s = ",";  // an empty line would end the block
      sorok.push_back(s);
    }
  }
  for (const auto& s : sorok) t += s + Sorveg();
  if (Egesz(0, 10) == 0 && sorDb > 0) return t;  // no dependency block at all
  t += Sorveg();
  const int fuggDb = Egesz(0, 8);
  for (int i = 0; i < fuggDb; ++i) {
    switch (Egesz(0, 12)) {
      case 0: t += Lista(Egesz(1, 2), true); break;                                 // no arrow
      case 1: t += Lista(1, true) + "-x>" + Lista(1, true); break;                 // '-' and '>' apart
      case 2: t += "->" + Lista(1, true); break;                                    // empty left side
      case 3: t += "\n"; break;                                                     // an empty line
      default: t += Lista(Egesz(1, 3), true) + "->" + Lista(Egesz(1, 2), true); break;
    }
    t += Sorveg();
  }
  if (Egesz(0, 3) == 0 && !t.empty() && t.back() == '\n') t.pop_back();  // last line without a line end
  return t;
}

TEST(Motor, EgyezikAReferenciaval) {
  std::mt19937_64 g(20261214);
  int vesztesegmentes = 0;
  constexpr int kDb = 6000;
  for (int n = 0; n < kDb; ++n) {
    const bool nagy = n % 10 == 0;
    const std::string szoveg = Veletlen(g, nagy ? 24 : 7, nagy ? 10 : 5);
    const auto f = Beolvas(szoveg);
    const auto vart = ReferenciaTanuSor(*f);
    ASSERT_EQ(MotorTanuSor(f->Bemenet()), vart) << "task #" << n << ":\n" << szoveg;
    ASSERT_EQ(MotorVesztesegmentesE(f->Bemenet()), vart.has_value()) << "verdict of task #" << n << ":\n" << szoveg;
    vesztesegmentes += vart.has_value();
  }
  // The generator must produce both verdicts in good numbers, or the
  // comparison says little.
  EXPECT_GT(vesztesegmentes, kDb / 10);
  EXPECT_LT(vesztesegmentes, kDb * 9 / 10);
}

TEST(Motor, FuggosegekSorrendjeNemSzamit) {
  std::mt19937_64 g(7);
  for (int n = 0; n < 500; ++n) {
    std::string szoveg = Veletlen(g, 10, 6);
    const auto f = Beolvas(szoveg);
    const bool vart = ReferenciaTanuSor(*f).has_value();
    // Shuffle the dependency lines and read again.
    const std::size_t hatar = szoveg.find("\n\n");
    if (hatar == std::string::npos) continue;
    std::vector<std::string> sorok;
    std::istringstream be(szoveg.substr(hatar + 2));
    for (std::string sor; std::getline(be, sor);) sorok.push_back(sor);
    std::shuffle(sorok.begin(), sorok.end(), g);
    std::string uj = szoveg.substr(0, hatar + 2);
    for (const auto& s : sorok) uj += s + "\n";
    EXPECT_EQ(Beolvas(uj)->VesztesegmentesE(), vart) << szoveg << "\nshuffled:\n" << uj;
  }
}

// Larger random tasks, where the verdict may stop the chase early: it must
// agree with the full chase and with the reference.
TEST(Motor, KoraiMegallas) {
  std::mt19937_64 g(31);
  int vesztesegmentes = 0;
  for (int n = 0; n < 60; ++n) {
    const int nevDb = 10 + static_cast<int>(g() % 20), sorDb = 20 + static_cast<int>(g() % 40);
    std::string t;
    auto Nev = [&] { return std::string(1, static_cast<char>('A' + g() % nevDb)); };
    for (int i = 0; i < sorDb; ++i) t += Nev() + ',' + Nev() + ',' + Nev() + '\n';
    t += '\n';
    for (int i = 0; i < 3 * nevDb; ++i) {
      t += Nev();
      if (g() % 3 == 0) t += ',' + Nev();
      t += "->" + Nev() + '\n';
    }
    const auto f = Beolvas(t);
    const auto teljes = MotorTanuSor(f->Bemenet());
    EXPECT_EQ(MotorVesztesegmentesE(f->Bemenet()), teljes.has_value()) << t;
    EXPECT_EQ(teljes, ReferenciaTanuSor(*f)) << t;
    vesztesegmentes += teljes.has_value();
  }
  EXPECT_GT(vesztesegmentes, 5);
  EXPECT_LT(vesztesegmentes, 55);
}

// Shapes the random tasks rarely reach: long chains, wide components, many
// rows merging into one class.
TEST(Motor, NagyobbAlakzatok) {
  std::string lanc;
  const int r = 60;
  auto A = [](int i) {
    std::string nev = "A";
    nev += std::to_string(i);
    return nev;
  };
  for (int i = 1; i <= r; ++i) lanc += A(i) + ',' + A(i + 1) + '\n';
  lanc += "\n";
  std::string lyukas = lanc;
  for (int i = r; i >= 1; --i) {
    const std::string f = A(i) + "->" + A(i + 1) + '\n';
    lanc += f;
    if (i != r / 2) lyukas += f;
  }
  for (const std::string* s : {&lanc, &lyukas}) {
    const auto f = Beolvas(*s);
    EXPECT_EQ(f->TanuSor(), ReferenciaTanuSor(*f)) << (s == &lanc ? "chain" : "broken chain");
  }
  EXPECT_TRUE(Beolvas(lanc)->VesztesegmentesE());
  EXPECT_FALSE(Beolvas(lyukas)->VesztesegmentesE());

  std::mt19937_64 g(99);
  for (int n = 0; n < 20; ++n) {
    std::string t;
    const int nevDb = 12;
    for (int i = 0; i < 30; ++i) {
      for (int k = 0; k < 4; ++k) {
        if (k) t += ',';
        t += static_cast<char>('a' + g() % nevDb);
      }
      t += "\n";
    }
    t += "\n";
    for (int i = 0; i < 25; ++i) {
      const char bal1 = static_cast<char>('a' + g() % nevDb), bal2 = static_cast<char>('a' + g() % nevDb);
      const char jobb = static_cast<char>('a' + g() % nevDb);
      t += {bal1, ',', bal2, '-', '>', jobb, '\n'};
    }
    const auto f = Beolvas(t);
    EXPECT_EQ(f->TanuSor(), ReferenciaTanuSor(*f)) << t;
  }
}

// The engine reads the task as it is when asked, not as it was read: a caller
// may add or change components and dependencies in between.
TEST(Motor, ValtozottFeladat) {
  const auto f = Beolvas("A,B\nC\n");
  EXPECT_FALSE(f->VesztesegmentesE()) << "as read";
  f->semak.push_back(std::make_unique<Sema>("A,B,C,D"));
  EXPECT_TRUE(f->VesztesegmentesE()) << "a component holding every name added";
  EXPECT_EQ(f->TanuSor(), std::optional<std::size_t>(2)) << "the added component proves it";
  f->semak.back()->attributumok = {"D"};
  f->fuggosegek.push_back(std::make_unique<Fuggoseg>("D->A,B,C"));
  EXPECT_FALSE(f->VesztesegmentesE()) << "no other row holds D";
  f->semak[0]->attributumok = {"A", "B", "D"};
  f->semak[1]->attributumok = {"C", "D"};
  EXPECT_TRUE(f->VesztesegmentesE()) << "all three rows agree on D";
  // The same task read afresh, where the reference sees the new names too.
  const auto uj = Beolvas("A,B,D\nC,D\nD\n\nD->A,B,C\n");
  EXPECT_EQ(f->TanuSor(), ReferenciaTanuSor(*uj)) << "proving row after the changes";
  EXPECT_EQ(f->TanuSor(), std::optional<std::size_t>(0));
}

}  // namespace
