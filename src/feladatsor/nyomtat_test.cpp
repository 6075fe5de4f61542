#include "feladatsor/nyomtat.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "feladatsor/html.h"
#include "magyarazat/szoveg.h"

namespace {

std::size_t Db(const std::string& s, const std::string& minta) {
  std::size_t n = 0;
  for (std::size_t p = s.find(minta); p != std::string::npos; p = s.find(minta, p + 1)) ++n;
  return n;
}

// The parts of `s` from each `eleje` to the `vege` after it.
std::vector<std::string> Reszek(const std::string& s, const std::string& eleje, const std::string& vege) {
  std::vector<std::string> ki;
  for (std::size_t p = s.find(eleje); p != std::string::npos; p = s.find(eleje, p + 1)) {
    const std::size_t q = s.find(vege, p);
    ki.push_back(s.substr(p, q == std::string::npos ? std::string::npos : q + vege.size() - p));
  }
  return ki;
}

// The text of each cell <td ...>X</td> of `s`, in order.
std::vector<std::string> Cellak(const std::string& s) {
  std::vector<std::string> ki;
  for (const std::string& c : Reszek(s, "<td", "</td>")) {
    const std::size_t p = c.find('>') + 1;
    ki.push_back(c.substr(p, c.size() - 5 - p));
  }
  return ki;
}

Valtozat Kezi(std::size_t sorszam, const std::string& szoveg) {
  Valtozat v;
  v.sorszam = sorszam;
  v.szoveg = szoveg;
  std::istringstream be(v.szoveg);
  v.feladat = std::make_unique<Feladat>(be);
  v.adat = MagyarazatKeszit(*v.feladat, std::to_string(sorszam) + ".txt");
  return v;
}

// A set of five generated variants, one whose names are markup, and one too
// large to chase by hand (41 names: the explanation is a summary).
Feladatsor Minta() {
  Kert k;
  Feladatsor sor = FeladatsorKeszit(k, 3, 5);
  EXPECT_FALSE(sor.kudarc);
  sor.valtozatok.push_back(Kezi(6, "<b>x</b>,y&z\ny&z,{w}\n\n<b>x</b>->y&z\n"));
  std::string nagy;
  for (int i = 1; i <= 41; ++i) {
    if (i > 1) nagy += ',';
    nagy += 'N';
    nagy += std::to_string(i);
  }
  sor.valtozatok.push_back(Kezi(7, nagy + "\nN1,N2\n\nN1->N2\n"));
  return sor;
}

// The page holds every variant, each from a page of its own with the fields
// for the student, then the solutions from a new page only when asked; it
// loads nothing, and a name's or the title's markup characters stay text.
TEST(Nyomtat, ValtozatokEsMegoldasok) {
  const Feladatsor sor = Minta();
  struct Eset {
    bool kulcsokkal;
    Nyelv nyelv;
    std::vector<std::string> mezok;
  };
  const Eset esetek[] = {{true, Nyelv::kMagyar, {"Név:", "Neptun-kód:", "Pontszám:"}},
                         {false, Nyelv::kMagyar, {"Név:", "Neptun-kód:", "Pontszám:"}},
                         {true, Nyelv::kAngol, {"Name:", "Neptun code:", "Points:"}}};
  for (const Eset& e : esetek) {
    const std::string html = NyomtatHtml(sor.valtozatok, "ZH <1> & \"pót\"", e.kulcsokkal, e.nyelv);
    SCOPED_TRACE(std::string(e.kulcsokkal ? "with" : "without") + " solutions, " + std::string(NyelvKod(e.nyelv)));
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html lang=\"" + std::string(NyelvKod(e.nyelv)) + "\">"));
    const std::vector<std::string> lapok = Reszek(html, "<section class=\"valtozat\">", "</section>");
    ASSERT_EQ(lapok.size(), 7u);
    EXPECT_NE(html.find("section.valtozat + section.valtozat { break-before: page;"), std::string::npos)
        << "each variant from a new page";
    for (const std::string& lap : lapok) {
      EXPECT_EQ(Db(lap, "<p class=\"cim\">ZH &lt;1&gt; &amp; &quot;pót&quot;</p>"), 1u) << "the title, escaped, on each";
      for (const std::string& m : e.mezok) EXPECT_EQ(Db(lap, "<td>" + m + "</td><td class=\"mezo"), 1u) << m;
    }
    EXPECT_EQ(Db(html, "<section class=\"megoldasok\">"), e.kulcsokkal ? 1u : 0u);
    EXPECT_EQ(Db(html, "<section class=\"megoldas\">"), e.kulcsokkal ? 7u : 0u);
    if (e.kulcsokkal) {
      EXPECT_LT(html.rfind("<section class=\"valtozat\">"), html.find("<section class=\"megoldasok\">"))
          << "the solutions come after every variant";
    }
    for (const char* kulso : {"src=", "href=", "@import", "url(", "<script", "<link"}) {
      EXPECT_EQ(html.find(kulso), std::string::npos) << kulso;
    }
    EXPECT_EQ(html.find("<b>"), std::string::npos) << "a name's markup is text";
    EXPECT_NE(html.find("&lt;b&gt;x&lt;/b&gt;,y&amp;z\n"), std::string::npos);
    for (const Valtozat& v : sor.valtozatok) {
      const std::string dontes = Mond(e.nyelv, v.adat.tanu ? Uz::kSorMegoldasVesztesegmentes : Uz::kSorMegoldasVeszteseges,
                                      {v.adat.tanu ? std::to_string(*v.adat.tanu + 1) : ""});
      EXPECT_EQ(html.find("<p>" + dontes + "</p>") != std::string::npos, e.kulcsokkal) << "variant " << v.sorszam;
    }
  }
}

// Each variant's empty tableau has a row per component and a column per name
// of the whole schema, every cell empty; the summary's task has none.
TEST(Nyomtat, UresTablo) {
  const Feladatsor sor = Minta();
  const std::string html = NyomtatHtml(sor.valtozatok, "t", false, Nyelv::kMagyar);
  const std::vector<std::string> lapok = Reszek(html, "<section class=\"valtozat\">", "</section>");
  ASSERT_EQ(lapok.size(), sor.valtozatok.size());
  for (std::size_t i = 0; i < lapok.size(); ++i) {
    const MagyarazatAdat& a = sor.valtozatok[i].adat;
    SCOPED_TRACE("variant " + std::to_string(sor.valtozatok[i].sorszam));
    const std::vector<std::string> tablok = Reszek(lapok[i], "<table class=\"tablo ures\"", "</table>");
    if (a.tulNagy) {
      EXPECT_TRUE(tablok.empty()) << "a task too large to chase by hand gets no tableau";
      continue;
    }
    ASSERT_EQ(tablok.size(), 1u);
    const std::string& t = tablok[0];
    const std::size_t sorok = a.oszlopok.semak.size(), oszlopok = a.oszlopok.oszlopDb;
    EXPECT_EQ(Db(t, "<tr"), sorok + 1) << "the heading and a row per component";
    EXPECT_EQ(Db(t, "<th>"), 1 + oszlopok + sorok) << "the corner, the names, the rows' names";
    EXPECT_EQ(Db(t, "<col "), 1 + oszlopok);
    EXPECT_EQ(Cellak(t), std::vector<std::string>(sorok * oszlopok)) << "every cell empty";
    for (std::size_t r = 0; r < sorok; ++r) EXPECT_EQ(Db(t, "<th>" + SorNev(r) + "</th>"), 1u) << r;
    EXPECT_NE(t.find("<th>" + HtmlSzoveg(Nevsor(a, {0})) + "</th>"), std::string::npos) << "the names, escaped";
  }
}

// The solution shows the explanation's final tableau, symbol for symbol,
// with exactly its all-a rows marked; the summary's task shows none.
TEST(Nyomtat, VegsoTablo) {
  const Feladatsor sor = Minta();
  for (const Nyelv nyelv : {Nyelv::kMagyar, Nyelv::kAngol}) {
    const std::string html = NyomtatHtml(sor.valtozatok, "t", true, nyelv);
    const std::vector<std::string> megoldasok = Reszek(html, "<section class=\"megoldas\">", "</section>");
    ASSERT_EQ(megoldasok.size(), sor.valtozatok.size());
    bool veszteseges = false, vesztesegmentes = false;
    for (std::size_t i = 0; i < megoldasok.size(); ++i) {
      const MagyarazatAdat& a = sor.valtozatok[i].adat;
      SCOPED_TRACE("variant " + std::to_string(sor.valtozatok[i].sorszam) + ", " + std::string(NyelvKod(nyelv)));
      const std::vector<std::string> tablok = Reszek(megoldasok[i], "<table class=\"tablo vegso\"", "</table>");
      if (a.tulNagy) {
        EXPECT_TRUE(tablok.empty());
        continue;
      }
      ASSERT_EQ(tablok.size(), 1u);
      (a.tanu ? vesztesegmentes : veszteseges) = true;
      const std::vector<std::string> sorok = Reszek(tablok[0], "<tr", "</tr>");
      ASSERT_EQ(sorok.size(), a.vegsoTabla.size() + 1);
      for (std::size_t r = 0; r < a.vegsoTabla.size(); ++r) {
        const std::string& s = sorok[r + 1];
        std::vector<std::string> vart;
        for (const std::int32_t x : a.vegsoTabla[r]) vart.push_back(Szimbolum(x));
        vart.push_back(a.csupaASorok[r] ? HtmlSzoveg(Mond(nyelv, Uz::kCsupaAJel)) : "");
        EXPECT_EQ(Cellak(s), vart) << "row " << r + 1;
        EXPECT_EQ(s.starts_with("<tr class=\"csupa-a\">"), a.csupaASorok[r]) << "row " << r + 1;
      }
      if (a.tanu) {
        EXPECT_TRUE(a.csupaASorok[*a.tanu]) << "the proving row is marked";
      }
    }
    EXPECT_TRUE(vesztesegmentes && veszteseges) << "the sample has both verdicts";
  }
}

// Each question carries its item's maximum and the head their sum, from the
// weights given; the components' forms share one.
TEST(Nyomtat, Pontok) {
  const Feladatsor sor = Minta();
  struct Eset {
    Pontozas pontozas;
    std::vector<std::string> kerdesek;  // each question's maximum, in order
    std::string osszes;
  };
  Pontozas sajat;
  sajat.suly[static_cast<std::size_t>(Tetel::kVesztesegmentes)] = 3;
  sajat.suly[static_cast<std::size_t>(Tetel::kNormalformak)] = 1.5;
  sajat.suly[static_cast<std::size_t>(Tetel::kKulcsok)] = 4;
  sajat.suly[static_cast<std::size_t>(Tetel::kFelbontasBcnf)] = 0;
  sajat.suly[static_cast<std::size_t>(Tetel::kTeljesNormalforma)] = 0.5;
  // The verdict, the whole schema's form, the components', the keys, a decomposition.
  const Eset esetek[] = {{Pontozas{}, {"1", "1", "2", "2", "2"}, "8"}, {sajat, {"3", "0.5", "1.5", "4", "0"}, "9"}};
  for (const Eset& e : esetek) {
    const std::string html = NyomtatHtml(sor.valtozatok, "t", false, Nyelv::kMagyar, e.pontozas);
    const std::string lap = Reszek(html, "<section class=\"valtozat\">", "</section>")[0];
    std::vector<std::string> maxok;
    for (const std::string& p : Reszek(lap, "<span class=\"pont\">", "</span></span>")) {
      const std::size_t eleje = p.find("/ ") + 2;
      maxok.push_back(p.substr(eleje, p.find(" pont", eleje) - eleje));
    }
    EXPECT_EQ(maxok, e.kerdesek) << e.osszes;
    EXPECT_NE(lap.find("<td class=\"mezo pont\"></td><td>/ " + e.osszes + " pont</td>"), std::string::npos) << e.osszes;
  }
}

// The article before a component's number is the one it is said with.
TEST(Nyomtat, Nevelok) {
  Feladatsor sor;
  sor.valtozatok.push_back(Kezi(1, "A,B\nB,C\nC,D\nD,E\nE,F\nF,G\n\nA->B\n"));
  const std::string hu = NyomtatHtml(sor.valtozatok, "t", true, Nyelv::kMagyar);
  for (const char* vart : {"Az 1. komponens (A,B)", "A 2. komponens (B,C)", "A 4. komponens (D,E)",
                           "Az 5. komponens (E,F)", "A 6. komponens (F,G)"}) {
    EXPECT_NE(hu.find(vart), std::string::npos) << vart;
  }
  EXPECT_EQ(hu.find("A(z)"), std::string::npos);
  EXPECT_NE(NyomtatHtml(sor.valtozatok, "t", true, Nyelv::kAngol).find("The highest normal form of component 5 (E,F)"),
            std::string::npos);
}

}  // namespace
