#include "feladat/feladat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "teszt/tesztsegito.h"

namespace {

using Nevek = std::vector<std::string>;
using namespace std::string_literals;
using teszt::ReferenciaJelentes;
using teszt::ReferenciatolElteres;

std::string Nev(int i) {
  std::string nev = "n";
  nev += std::to_string(i);
  return nev;
}

std::string Kiirva(const auto& ertek) {
  std::ostringstream ki;
  ki << ertek;
  return ki.str();
}

TEST(VesszoLista, BontasEsVisszairas) {
  struct Eset {
    std::string szoveg;
    Nevek nevek;
  };
  const std::vector<Eset> esetek = {
      {"A,B", {"A", "B"}},
      {"A,,B", {"A", "", "B"}},
      {"A,B,", {"A", "B", ""}},
      {",", {"", ""}},
      {"", {""}},
      {"A, B", {"A", " B"}},
      {" ", {" "}},
      {"N\xc3\xa9v,x", {"N\xc3\xa9v", "x"}},
      {"a\0b,\tc"s, {"a\0b"s, "\tc"}},
      {"a\r,b", {"a\r", "b"}},
      {"A,A,B", {"A", "A", "B"}},
  };
  for (const Eset& e : esetek) {
    const Sema s(e.szoveg);
    EXPECT_EQ(s.attributumok, e.nevek) << "szoveg: '" << e.szoveg << "'";
    EXPECT_EQ(Kiirva(s), e.szoveg) << "visszairva: '" << e.szoveg << "'";
  }
  EXPECT_TRUE(Sema().attributumok.empty());
  EXPECT_EQ(Kiirva(Sema()), "");
}

TEST(VesszoLista, MilliomosSor) {
  std::string sor;
  for (int i = 0; i < 1000000; ++i) {
    sor += i ? ",n" : "n";
    sor += std::to_string(i % 97);
  }
  const Sema s(sor);
  ASSERT_EQ(s.attributumok.size(), 1000000u);
  EXPECT_EQ(s.attributumok[999999], Nev(999999 % 97));
  EXPECT_EQ(Kiirva(s), sor);
}

TEST(Sema, AttributumaE) {
  struct Eset {
    std::string sema, nev;
    bool vart;
  };
  const std::vector<Eset> esetek = {
      {"A", "a", false}, {"A,,B", "", true}, {" A", "A", false}, {"A,B", "B", true},
      {"A,B", "", false}, {"AB", "A", false}, {"A\0B"s, "A", false}, {"A\0B"s, "A\0B"s, true},
  };
  for (const Eset& e : esetek) {
    EXPECT_EQ(Sema(e.sema).AttributumaE(e.nev), e.vart) << "'" << e.nev << "' in '" << e.sema << "'";
  }
}

TEST(Fuggoseg, SorFormaja) {
  struct Eset {
    std::string sor;
    Nevek bal, jobb;
    std::string kiirva;
  };
  const std::vector<Eset> esetek = {
      {"A,B->C", {"A", "B"}, {"C"}, "A,B->C"},
      {"A-B>C", {"A"}, {"C"}, "A->C"},
      {"A->B->C", {"A"}, {"B->C"}, "A->B->C"},
      {"->C", {""}, {"C"}, "->C"},
      {"A->", {"A"}, {""}, "A->"},
      {"A,B", {"A", "B"}, {"A", "B"}, "A,B->A,B"},
      {"A>B-C", {"A>B"}, {"B-C"}, "A>B->B-C"},   // each search starts at the line's start
      {"A-B", {"A"}, {"A-B"}, "A->A-B"},         // no '>': the right side is the whole line
      {"A>B", {"A>B"}, {"B"}, "A>B->B"},         // no '-': the left side is the whole line
      {"A - > B", {"A "}, {" B"}, "A -> B"},
      {"->", {""}, {""}, "->"},
      {"", {""}, {""}, "->"},
  };
  for (const Eset& e : esetek) {
    const Fuggoseg f(e.sor);
    EXPECT_EQ(f.bal, e.bal) << "bal of '" << e.sor << "'";
    EXPECT_EQ(f.jobb, e.jobb) << "jobb of '" << e.sor << "'";
    EXPECT_EQ(Kiirva(f), e.kiirva) << "written '" << e.sor << "'";
  }
}

TEST(SAP, Rendezes) {
  const Sema a, b;
  const Sema* kisebb = std::less<const Sema*>()(&a, &b) ? &a : &b;
  const Sema* nagyobb = kisebb == &a ? &b : &a;
  EXPECT_TRUE((SAP{kisebb, "Z"} < SAP{nagyobb, "A"}));
  EXPECT_FALSE((SAP{nagyobb, "A"} < SAP{kisebb, "Z"}));
  EXPECT_TRUE((SAP{kisebb, "A"} < SAP{kisebb, "B"}));
  EXPECT_TRUE((SAP{kisebb, ""} < SAP{kisebb, "\x01"}));
  EXPECT_TRUE((SAP{kisebb, "\x7f"} < SAP{kisebb, "\x80"}));  // byte order, unsigned
  EXPECT_FALSE((SAP{kisebb, "A"} < SAP{kisebb, "A"}));
}

struct Olvasott {
  std::vector<Nevek> semak;
  std::vector<std::string> fuggosegek;  // as written
  Nevek teljes;
};

Olvasott Olvas(const std::string& szoveg) {
  std::istringstream be(szoveg);
  const Feladat f(be);
  Olvasott o;
  for (const auto& s : f.semak()) o.semak.push_back(s->attributumok);
  for (const auto& g : f.fuggosegek()) o.fuggosegek.push_back(Kiirva(*g));
  o.teljes = f.teljesSema().attributumok;
  return o;
}

TEST(Feladat, Olvasas) {
  struct Eset {
    const char* nev;
    std::string szoveg;
    std::vector<Nevek> semak;
    std::vector<std::string> fuggosegek;
  };
  const std::vector<Eset> esetek = {
      {"plain", "A,B\nB,C\n\nB->C\n", {{"A", "B"}, {"B", "C"}}, {"B->C"}},
      {"crlf", "A,B\r\nB,C\r\n\r\nB->C\r\n", {{"A", "B"}, {"B", "C"}}, {"B->C"}},
      {"cr inside a line is data", "A\rB\n\nA->B\n", {{"A\rB"}}, {"A->B"}},
      {"cr at the very end is data", "A,B\n\nA->B\r", {{"A", "B"}}, {"A->B\r"}},
      {"lone cr line is data", "\r\n\r\r\n", {}, {"\r->\r"}},
      {"last line without line end", "A,B\n\nA->B", {{"A", "B"}}, {"A->B"}},
      {"blank line is a component", "A\n \nB\n\nA->B\n", {{"A"}, {" "}, {"B"}}, {"A->B"}},
      {"empty lines in the dependency block", "A\n\n\nA->A\n\n\nA->A\n\n", {{"A"}}, {"A->A", "A->A"}},
      {"empty task", "", {}, {}},
      {"only an empty line", "\n", {}, {}},
      {"no components", "\nA->B\n", {}, {"A->B"}},
      {"no dependencies", "A,B\n", {{"A", "B"}}, {}},
      {"no arrow", "A\n\nA,B\n", {{"A"}}, {"A,B->A,B"}},
      {"odd arrows", "A\n\nA-B>C\n->C\nA->\n", {{"A"}}, {"A->C", "->C", "A->"}},
      {"nul and tab", "a\0b,\tc\n\n\tc->a\0b\n"s, {{"a\0b"s, "\tc"}}, {"\tc->a\0b"s}},
  };
  for (const Eset& e : esetek) {
    const Olvasott o = Olvas(e.szoveg);
    EXPECT_EQ(o.semak, e.semak) << e.nev;
    EXPECT_EQ(o.fuggosegek, e.fuggosegek) << e.nev;
  }
}

TEST(Feladat, ElemekSorai) {
  // Each component's and dependency's file line, across empty lines, a byte
  // order mark and a last line without a line end.
  struct Eset {
    const char* nev;
    std::string szoveg;
    std::vector<std::size_t> semaSorok, fuggosegSorok;
  };
  const std::vector<Eset> esetek = {
      {"plain", "A\nB\n\nA->B\nB->A\n", {1, 2}, {4, 5}},
      {"empty lines between dependencies", "A\n\n\nA->A\n\n\nA->A\nB->B\n\n", {1}, {4, 7, 8}},
      {"byte order mark, crlf, no final line end", "\xEF\xBB\xBF" "A\r\nB\r\n\r\n\r\nA->B", {1, 2}, {5}},
      {"no components", "\n\nA->B\n", {}, {3}},
  };
  for (const Eset& e : esetek) {
    std::istringstream be(e.szoveg);
    const Feladat f(be);
    ASSERT_EQ(f.semaSorok().size(), e.semaSorok.size()) << e.nev;
    ASSERT_EQ(f.fuggosegSorok().size(), e.fuggosegSorok.size()) << e.nev;
    for (std::size_t k = 0; k < e.semaSorok.size(); ++k) EXPECT_EQ(f.semaSorok().Sor(k), e.semaSorok[k]) << e.nev << " " << k;
    for (std::size_t k = 0; k < e.fuggosegSorok.size(); ++k) {
      EXPECT_EQ(f.fuggosegSorok().Sor(k), e.fuggosegSorok[k]) << e.nev << " " << k;
    }
    EXPECT_EQ(f.fuggosegSorok().Sor(e.fuggosegSorok.size()), 0u) << e.nev << ": past the last";
  }
}

TEST(Feladat, SorokBlokkhatarokon) {
  // The reader takes blocks of 4 KiB, 8 KiB, ... up to 1 MiB. Put a "\r\n"
  // and a lone '\r' on each side of the first block boundaries, and read
  // lines longer than a block.
  std::vector<std::size_t> hatarok;
  for (std::size_t k = 1; k <= 9; ++k) hatarok.push_back(4096 * ((std::size_t{1} << k) - 1));
  hatarok.push_back(hatarok.back() + (1 << 20));
  for (const std::size_t h : hatarok) {
    for (const std::size_t p : {h - 2, h - 1, h, h + 1}) {
      const std::string hosszu(p - 1, 'a');  // its '\r' stands at offset p - 1
      const Olvasott o = Olvas(hosszu + "\r\nb\r\n\nc->d\r");
      EXPECT_EQ(o.semak, (std::vector<Nevek>{{hosszu}, {"b"}})) << "crlf at " << p;
      EXPECT_EQ(o.fuggosegek, std::vector<std::string>{"c->d\r"}) << "crlf at " << p;
      const Olvasott vegen = Olvas("\n" + hosszu + "\r");
      EXPECT_EQ(vegen.fuggosegek, std::vector<std::string>{hosszu + "\r->" + hosszu + "\r"}) << "final cr at " << p + 1;
    }
  }
  std::string nagyon(3 << 20, 'x');
  nagyon[1 << 20] = ',';
  const Olvasott o = Olvas(nagyon + "\n\n" + nagyon);
  ASSERT_EQ(o.semak.size(), 1u);
  EXPECT_EQ(o.semak[0].size(), 2u);
  EXPECT_EQ(o.semak[0][0].size() + o.semak[0][1].size() + 1, nagyon.size());
  ASSERT_EQ(o.fuggosegek.size(), 1u);
  EXPECT_EQ(o.fuggosegek[0], nagyon + "->" + nagyon);
}

// A stream whose reads fail after a given number of bytes, as a disk error
// would: the task ends there and the stream says so.
class HibasPuffer : public std::streambuf {
 public:
  HibasPuffer(std::string adat, std::size_t hibaUtan) : adat_(std::move(adat)), hibaUtan_(hibaUtan) {}

 protected:
  int_type underflow() override {
    if (poz_ >= hibaUtan_) throw std::ios_base::failure("read error");
    if (poz_ >= adat_.size()) return traits_type::eof();
    kar_ = adat_[poz_++];
    setg(&kar_, &kar_, &kar_ + 1);
    return traits_type::to_int_type(kar_);
  }

 private:
  std::string adat_;
  std::size_t hibaUtan_;
  std::size_t poz_ = 0;
  char kar_ = 0;
};

TEST(Feladat, OlvasasiHiba) {
  HibasPuffer puffer("A,B\nB,C\n\nB->C\nA->C\n", 12);
  std::istream be(&puffer);
  const Feladat f(be);
  EXPECT_TRUE(be.bad());  // the caller sees the failure and gives no verdict
  EXPECT_LE(f.semak().size(), 2u);  // at most what came before the failure
  EXPECT_TRUE(f.fuggosegek().empty());

  HibasPuffer ep("A,B\nB,C\n\nB->C\n", 1000);
  std::istream jo(&ep);
  const Feladat g(jo);
  EXPECT_FALSE(jo.bad());
  EXPECT_EQ(g.fuggosegek().size(), 1u);
}

TEST(Feladat, TeljesSema) {
  struct Eset {
    std::string szoveg;
    Nevek teljes;
  };
  const std::vector<Eset> esetek = {
      {"A,B\nB,C\n", {"A", "B", "C"}},
      {"A,A,B\n", {"A", "B"}},
      {"C,a\nA,c,a\n\nZ->Y\n", {"C", "a", "A", "c"}},
      {"A,\n,B\n", {"A", "", "B"}},
      {"", {}},
  };
  for (const Eset& e : esetek) EXPECT_EQ(Olvas(e.szoveg).teljes, e.teljes) << e.szoveg;

  // Many distinct names, in order of first appearance.
  std::string szoveg;
  Nevek vart;
  for (int i = 0; i < 100000; ++i) {
    vart.push_back(Nev(i));
    szoveg += vart.back() + ',' + Nev(i / 2) + '\n';
  }
  EXPECT_EQ(Olvas(szoveg).teljes, vart);
}

TEST(Feladat, Jelentes) {
  struct Eset {
    const char* nev;
    std::string feladat, jelentes;
  };
  const std::vector<Eset> esetek = {
      {"lossless", "A,B\nB,C\n\nB->C\n", "A,B\nB,C\n\nB->C\n\nvesztesegmentes\n"},
      {"lossy", "A,B\nB,C\n\nC->B\n", "A,B\nB,C\n\nC->B\n\nnem vesztesegmentes\n"},
      {"empty", "", "\n\nnem vesztesegmentes\n"},
      {"no dependencies", "A,B\nB,C\n", "A,B\nB,C\n\n\nnem vesztesegmentes\n"},
      {"no components", "\nA->B\n\n", "\nA->B\n\nnem vesztesegmentes\n"},
      {"normalized dependencies", "A,B,C\n\nA-B>C\n\nA,B\n", "A,B,C\n\nA->C\nA,B->A,B\n\nvesztesegmentes\n"},
      {"crlf and trailing cr", "A\r\n\r\nA->B\r", "A\n\nA->B\r\n\nvesztesegmentes\n"},
  };
  for (const Eset& e : esetek) {
    std::istringstream be(e.feladat);
    const Feladat f(be);
    std::ostringstream ki;
    f.MegoldastKiir(ki);
    EXPECT_EQ(ki.str(), e.jelentes) << e.nev;
    // The same report with the verdict decided beforehand.
    std::ostringstream elore;
    f.MegoldastKiir(elore, f.VesztesegmentesE());
    EXPECT_EQ(elore.str(), e.jelentes) << e.nev << " (verdict given)";
    // And from a task given up to the report.
    std::istringstream ujra(e.feladat);
    std::ostringstream atadva;
    Feladat::MegoldastKiir(std::make_unique<Feladat>(ujra), atadva);
    EXPECT_EQ(atadva.str(), e.jelentes) << e.nev << " (task given up)";
  }
}

// The engine's input numbered the obvious way, through a map, from the lists
// as they are now.
MotorBemenet Szamozva(const Feladat& f) {
  MotorBemenet b;
  std::map<std::string, std::uint32_t> oszlopok;
  for (const auto& s : f.semak()) {
    for (const std::string& nev : s->attributumok) {
      const auto hely = oszlopok.emplace(nev, static_cast<std::uint32_t>(oszlopok.size())).first;
      b.sorOszlop.push_back(hely->second);
    }
    b.sorKezdet.push_back(static_cast<std::uint32_t>(b.sorOszlop.size()));
  }
  b.oszlopDb = static_cast<std::uint32_t>(oszlopok.size());
  for (const auto& g : f.fuggosegek()) {
    for (const Nevek* oldal : {&g->bal, &g->jobb}) {
      for (const std::string& nev : *oldal) {
        const auto hely = oszlopok.find(nev);
        b.fuggOszlop.push_back(hely == oszlopok.end() ? MotorBemenet::kNincs : hely->second);
      }
      b.fuggKezdet.push_back(static_cast<std::uint32_t>(b.fuggOszlop.size()));
    }
  }
  return b;
}

// The reader numbers the names once, as the obvious way does; the engine, the
// step-by-step chase and the report agree on the task read.
TEST(Feladat, Szamozas) {
  struct Eset {
    const char* nev;
    std::string szoveg;
  };
  const std::vector<Eset> esetek = {
      {"chain", "A,B\nB,C\nC,D\n\nB->C\nC->D\n"},
      {"names repeated within and across rows", "A,A,B\nB,A\nC,B,C\n\nA,A->C\nC->B,B\n"},
      {"names in no component", "A,B\nB,C\n\nZ->A\nB->Y,C\nX->W\n"},
      {"empty names and sides", "A,\n,B\n\n->B\nA->\n,->A\n"},
      {"dash and angle inside component names", "A-B,C>D\nC>D,E\n\nE->A-B\nA-B>C>D\n"},
      {"no components", "\nA->B\n"},
      {"no dependencies", "A,B\nB,C\n"},
      {"empty task", ""},
  };
  for (const Eset& e : esetek) {
    std::istringstream be(e.szoveg);
    const Feladat f(be);
    const MotorBemenet vart = Szamozva(f);
    const MotorBemenet& b = f.Bemenet();
    EXPECT_EQ(b.oszlopDb, vart.oszlopDb) << e.nev;
    EXPECT_EQ(b.sorKezdet, vart.sorKezdet) << e.nev;
    EXPECT_EQ(b.sorOszlop, vart.sorOszlop) << e.nev;
    EXPECT_EQ(b.fuggKezdet, vart.fuggKezdet) << e.nev;
    EXPECT_EQ(b.fuggOszlop, vart.fuggOszlop) << e.nev;
    EXPECT_EQ(ReferenciatolElteres(f), "") << e.nev;
    std::ostringstream ki;
    f.MegoldastKiir(ki);
    EXPECT_EQ(ki.str(), ReferenciaJelentes(f)) << e.nev;
  }
}

}  // namespace
