// The fast engine against known verdicts and the step-by-step chase (random
// tasks: osszevetes_test.cpp).
#include "motor/motor.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "feladat/feladat.h"
#include "itelet/uldozes.h"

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
      // A key row and dependencies that components hold whole or in part.
      {"each dependency inside a component", "K\nK,A\nA,B\n\nK->A\nA->B\n", true},
      {"key closes over all, no dependency inside a component", "K\nK,A\nB,C\n\nK->A,B\nA->C\n", false},
      {"right side inside a component in part", "K\nK,A\nA,B,C\n\nK->A,B\nA->B,C\n", true},
      {"right side inside a component in part, the rest needed", "K\nK,A\nA,B\nB,C\n\nK->A,C\nA->B\n", false},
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
  struct Eset {
    const char* nev;
    std::string feladat;
    std::optional<std::size_t> tanu;  // 0-based
  };
  const std::vector<Eset> esetek = {
      // The first row (A,B) keeps a b in C; the second (A,C) is the first to
      // end all distinguished.
      {"three rows, the second proves it", "A,B\nA,C\nB,C,D\n\nA->B\nB->D\nC->A\n", 1},
      {"the first row proves it", "A,B\nB,C\n\nB->C\n", 0},
      {"lossy", "A,B\nB,C\n\nC->B\n", std::nullopt},
      {"a component holding every name, last", "A,B\nC\nA,B,C,D\n", 2},
      {"a name only one row holds", "A,B\nC\nD\n\nD->A,B,C\n", std::nullopt},
      {"all rows agree on the left side", "A,B,D\nC,D\nD\n\nD->A,B,C\n", 0},
  };
  for (const Eset& e : esetek) {
    const auto f = Beolvas(e.feladat);
    EXPECT_EQ(f->TanuSor(), e.tanu) << e.nev;
    EXPECT_EQ(f->TanuSor(), ReferenciaTanuSor(*f)) << e.nev << " (reference)";
  }
}

// Chains whose dependencies skip names: A_i,A_(i+1) with A_i -> A_(i+2) is
// lossy (A_0 can reach no other row), yet the first row's closure holds every
// name and the full chase fills most of the tableau. Variants that a single
// further dependency or row makes lossless, against the step-by-step chase.
TEST(Motor, UgroLancok) {
  const auto Lanc = [](int n, const std::string& tobblet, const std::string& tobbletFugg) {
    std::string s;
    for (int i = 0; i < n; ++i) s.append("A").append(std::to_string(i)).append(",A").append(std::to_string(i + 1)).append("\n");
    s += tobblet + "\n";
    for (int i = 0; i < n; ++i) s.append("A").append(std::to_string(i)).append("->A").append(std::to_string(i + 2)).append("\n");
    return s + tobbletFugg;
  };
  struct Valtozat {
    const char* nev;
    std::string tobblet, tobbletFugg;
  };
  const std::vector<Valtozat> valtozatok = {
      {"skips only", "", ""},
      {"A1 -> A0 added", "", "A1->A0\n"},
      {"A0 -> A1 added", "", "A0->A1\n"},
      {"every link added", "", "A0->A1\nA1->A2\nA2->A3\nA3->A4\nA4->A5\nA5->A6\nA6->A7\nA7->A8\n"},
      {"a row A0,A2 added", "A0,A2\n", ""},
      {"a row A2,A0 first", "", ""},
  };
  for (const Valtozat& v : valtozatok) {
    for (int n = 1; n <= 9; ++n) {
      std::string feladat = Lanc(n, v.tobblet, v.tobbletFugg);
      if (std::string(v.nev) == "a row A2,A0 first") feladat = "A2,A0\n" + feladat;
      const auto f = Beolvas(feladat);
      EXPECT_EQ(f->TanuSor(), ReferenciaTanuSor(*f)) << v.nev << ", n = " << n;
    }
  }
  const auto nagy = Beolvas(Lanc(20000, "", ""));
  EXPECT_FALSE(nagy->VesztesegmentesE()) << "20000 rows";
}

}  // namespace
