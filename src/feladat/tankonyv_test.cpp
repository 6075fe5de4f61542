#include "feladat/tankonyv.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "feladat/feladat.h"
#include "teszt/tesztsegito.h"
#include "teszt/veletlen.h"

namespace {

using teszt::Veletlen;
using teszt::VeletlenFeladat;
using teszt::kAproAlak;
using teszt::kBajtAlak;
using teszt::VeletlenAlak;

std::optional<TankonyviOlvasat> Olvas(const std::string& szoveg, OlvasasCel cel = OlvasasCel::kJavaslat) {
  std::istringstream be(szoveg);
  const Feladat f(be);
  return TankonyviOlvasatKeres(f, cel);
}

std::string Okok(const TankonyviOlvasat& o) {
  std::string ki;
  for (const Botlas b : o.okok) {
    if (!ki.empty()) ki.push_back(' ');
    ki.append(BotlasNev(b));
  }
  return ki;
}

struct Eset {
  const char* nev;
  std::string feladat;
  std::string javasolt;  // the suggested task in the exact format
  std::string okok;
  bool tankonyvivel;     // --tankonyvi reads it so
};

// Each kind of slip, and what reads it.
const std::vector<Eset> kEsetek = {
    {"spaces around names and arrows", "A, B\nB, C\n\nB -> C\n", "A,B\nB,C\n\nB->C\n", "szokoz", true},
    {"tabs and a no-break space", "A,\tB\nB,C\xC2\xA0\n\nB->C\n", "A,B\nB,C\n\nB->C\n", "szokoz", true},
    {"a line of blanks for the empty line", "A,B\nB,C\n  \nB->C\n", "A,B\nB,C\n\nB->C\n", "szokoz", true},
    {"a blank line among the dependencies", "A,B\nB,C\n\nB->C\n \n", "A,B\nB,C\n\nB->C\n\n", "szokoz", true},
    {"the empty line missing", "A,B\nB,C\nB->C\n", "A,B\nB,C\n\nB->C\n", "nyilSemaban", true},
    {"schema notation", "R1(A,B)\nR2 = (B,C)\n\nB->C\n", "A,B\nB,C\n\nB->C\n", "semaJeloles", true},
    {"set notation", "{A,B}\n{B,C}\n\n{B}->{C}\n", "A,B\nB,C\n\nB->C\n", "semaJeloles", true},
    {"a unicode arrow", "A,B\nB,C\n\nB\xE2\x86\x92" "C\n", "A,B\nB,C\n\nB->C\n", "nyil", true},
    {"=> for the arrow", "A,B\nB,C\n\nB=>C\n", "A,B\nB,C\n\nB->C\n", "nyil", true},
    {"concatenation", "AB\nBC\n\nB->C\n", "A,B\nB,C\n\nB->C\n", "osszevonas", true},
    {"concatenation in dependencies", "ABC\nCDE\n\nDE->C\nC->AB\n", "A,B,C\nC,D,E\n\nD,E->C\nC->A,B\n", "osszevonas",
     true},
    {"concatenation with spaces", "AB \nBC\n\nB -> C\n", "A,B\nB,C\n\nB->C\n", "szokoz osszevonas", true},
    // A comma anywhere keeps "AB" whole for --tankonyvi: only a suggestion.
    {"concatenation beside commas", "A,B,C\nC,D\n\nAB->D\n", "A,B,C\nC,D\n\nA,B->D\n", "osszevonas", false},
    // Components written together, a comma between the dependency's names:
    // the dependency's letters stand in no component until every name is split.
    {"concatenated components, commas in a dependency", "AB\nBCD\n\nB->C,D\n", "A,B\nB,C,D\n\nB->C,D\n",
     "osszevonas", false},
    {"a concatenated component beside a comma", "AB,C\nC,D\n\nA->D\n", "A,B,C\nC,D\n\nA->D\n", "osszevonas", false},
    {"a multivalued dependency", "A,B\nA,C\n\nA->>B\n", "A,B\nA,C\n\nA->>B\n", "tobbErtekuFuggoseg", false},
};

TEST(TankonyviOlvasat, MindenBotlas) {
  for (const Eset& e : kEsetek) {
    const auto o = Olvas(e.feladat);
    ASSERT_TRUE(o.has_value()) << e.nev;
    EXPECT_EQ(o->szoveg, e.javasolt) << e.nev;
    EXPECT_EQ(Okok(*o), e.okok) << e.nev;
    EXPECT_EQ(o->tankonyvivel, e.tankonyvivel) << e.nev;
    // The suggestion is in the exact format: read literally, it is its own reading.
    EXPECT_FALSE(Olvas(o->szoveg).has_value() && o->tobbErtekuSor == 0) << e.nev;
  }
}

TEST(TankonyviOlvasat, TankonyviCelNemBontBizonytalant) {
  const auto o = Olvas("A,B,C\nC,D\n\nAB->D\n", OlvasasCel::kTankonyvi);
  EXPECT_FALSE(o.has_value());  // nothing else to mend: the literal reading stands
  const auto p = Olvas("A, B,C\nC,D\n\nAB -> D\n", OlvasasCel::kTankonyvi);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->szoveg, "A,B,C\nC,D\n\nAB->D\n");
  EXPECT_EQ(Okok(*p), "szokoz");
  EXPECT_TRUE(p->tankonyvivel);
}

TEST(TankonyviOlvasat, TobbErtekuSora) {
  const auto o = Olvas("A,B\nA,C\n\nA->B\n\nA ->> C\n");
  ASSERT_TRUE(o.has_value());
  EXPECT_EQ(o->tobbErtekuSor, 6u);
  EXPECT_EQ(o->szoveg, "A,B\nA,C\n\nA->B\n\nA ->> C\n");
  EXPECT_EQ(Okok(*o), "tobbErtekuFuggoseg");
}

// Tasks the literal reading already reads as meant, and ones where no
// reading is sure enough to suggest.
TEST(TankonyviOlvasat, NincsJavaslat) {
  const std::vector<std::pair<const char*, std::string>> esetek = {
      {"the exact format", "A,B\nB,C\n\nB->C\n"},
      {"--> reads as -> already", "A,B\nB,C\n\nB-->C\n"},
      {"single letters, one per component", "A\nB\n\nA->B\n"},
      {"names of several letters with commas", "nev,kor\nkor,cim\n\nkor->cim\n"},
      {"lower case runs are names", "nev\nkor\n\nnev->kor\n"},
      {"a split would leave a name outside", "AB\nBC\n\nBD->C\n"},
      {"names of capitals with commas, each in a component", "AB,CD\nCD,EF\n\nCD->EF\n"},
      {"a comma, and a split would leave a name outside", "AB\nBC\n\nB->C,D\n"},
      {"a line without an arrow stays", "A,B\nB,C\n\nB C\n"},
      {"no components", "\nA->B\n"},
      {"an empty file", ""},
  };
  for (const auto& [nev, feladat] : esetek) EXPECT_FALSE(Olvas(feladat).has_value()) << nev;
}

TEST(TankonyviOlvasat, SorokHelyukon) {
  // Empty lines among the dependencies stay, so the lines are the file's.
  const auto o = Olvas("A, B\nB,C\n\n\nB->C\n\nA -> B\n");
  ASSERT_TRUE(o.has_value());
  EXPECT_EQ(o->szoveg, "A,B\nB,C\n\n\nB->C\n\nA->B\n");
}

}  // namespace

namespace {

// Random tasks with every oddity, and the slips put in at random: the
// suggestion is in the exact format (read again, it needs no other reading),
// and read literally it holds what the textbook reading read. Line by line
// with the file wherever no empty line was put in.
std::string Botlasokkal(std::string feladat, Veletlen& v) {
  std::string ki;
  for (const char c : feladat) {
    if (c == ',' && v.Kozott(0, 3) == 0) {
      ki += ", ";
    } else if (c == '-' && v.Kozott(0, 4) == 0) {
      ki += " -";
    } else if (c == '\n' && v.Kozott(0, 5) == 0) {
      ki += " \n";
    } else {
      ki += c;
    }
  }
  return ki;
}

}  // namespace

TEST(TankonyviOlvasat, JavaslatPontosFormaban) {
  Veletlen v(20270104);
  int javaslatok = 0;
  for (int proba = 0; proba < 600; ++proba) {
    const VeletlenAlak& alak = proba % 3 == 0 ? kBajtAlak : kAproAlak;
    const std::string szoveg = Botlasokkal(VeletlenFeladat(alak, v), v);
    SCOPED_TRACE(szoveg);
    const auto o = Olvas(szoveg);
    if (!o) continue;
    ++javaslatok;
    if (o->tobbErtekuSor == 0) {
      const auto ujra = Olvas(o->szoveg);
      EXPECT_FALSE(ujra.has_value()) << ::testing::PrintToString(o->szoveg) << " -> "
                                     << ::testing::PrintToString(ujra ? ujra->szoveg : "") << " " << (ujra ? Okok(*ujra) : "");
    }
    const bool beszurt = std::find(o->okok.begin(), o->okok.end(), Botlas::kNyilSemaban) != o->okok.end();
    const auto Sorok = [](const std::string& s) { return std::count(s.begin(), s.end(), '\n'); };
    if (!beszurt) {
      EXPECT_LE(Sorok(o->szoveg), Sorok(szoveg) + 1);
    }
    // --tankonyvi reads the same text whenever it reads the suggestion.
    const auto t = Olvas(szoveg, OlvasasCel::kTankonyvi);
    if (o->tankonyvivel) {
      ASSERT_TRUE(t.has_value());
      EXPECT_EQ(t->szoveg, o->szoveg);
    }
  }
  EXPECT_GT(javaslatok, 100);  // the slips were put in often enough to matter
}
