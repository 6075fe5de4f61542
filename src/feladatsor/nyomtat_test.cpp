#include "feladatsor/nyomtat.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::size_t Db(const std::string& s, const std::string& minta) {
  std::size_t n = 0;
  for (std::size_t p = s.find(minta); p != std::string::npos; p = s.find(minta, p + 1)) ++n;
  return n;
}

// The page holds every variant, then the solutions from a new page only when
// asked; it loads nothing, and a name's markup characters stay text.
TEST(Nyomtat, ValtozatokEsMegoldasok) {
  Kert k;
  Feladatsor sor = FeladatsorKeszit(k, 3, 5);
  ASSERT_FALSE(sor.kudarc);
  Valtozat kezi;
  kezi.sorszam = 6;
  kezi.szoveg = "<b>x</b>,y&z\ny&z,{w}\n\n<b>x</b>->y&z\n";
  std::istringstream be(kezi.szoveg);
  kezi.feladat = std::make_unique<Feladat>(be);
  kezi.adat = MagyarazatKeszit(*kezi.feladat, "006.txt");
  sor.valtozatok.push_back(std::move(kezi));

  struct Eset {
    bool kulcsokkal;
    Nyelv nyelv;
  };
  for (const Eset& e : {Eset{true, Nyelv::kMagyar}, Eset{false, Nyelv::kMagyar}, Eset{true, Nyelv::kAngol}}) {
    const std::string html = NyomtatHtml(sor.valtozatok, "csoport <1>", e.kulcsokkal, e.nyelv);
    SCOPED_TRACE(std::string(e.kulcsokkal ? "with" : "without") + " solutions, " + std::string(NyelvKod(e.nyelv)));
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html lang=\"" + std::string(NyelvKod(e.nyelv)) + "\">"));
    EXPECT_EQ(Db(html, "<section class=\"valtozat\">"), 6u);
    EXPECT_EQ(Db(html, "<section class=\"megoldasok\">"), e.kulcsokkal ? 1u : 0u);
    EXPECT_EQ(Db(html, "<section class=\"megoldas\">"), e.kulcsokkal ? 6u : 0u);
    if (e.kulcsokkal) {
      EXPECT_LT(html.rfind("<section class=\"valtozat\">"), html.find("<section class=\"megoldasok\">"))
          << "the solutions come after every variant";
      EXPECT_NE(html.find("break-before: page"), std::string::npos);
    }
    for (const char* kulso : {"src=", "href=", "@import", "url(", "<script", "<link"}) {
      EXPECT_EQ(html.find(kulso), std::string::npos) << kulso;
    }
    EXPECT_EQ(html.find("<b>"), std::string::npos) << "a name's markup is text";
    EXPECT_NE(html.find("&lt;b&gt;x&lt;/b&gt;,y&amp;z\n"), std::string::npos);
    EXPECT_NE(html.find("csoport &lt;1&gt;"), std::string::npos);
    for (const Valtozat& v : sor.valtozatok) {
      const std::string dontes = Mond(e.nyelv, v.adat.tanu ? Uz::kSorMegoldasVesztesegmentes : Uz::kSorMegoldasVeszteseges,
                                      {v.adat.tanu ? std::to_string(*v.adat.tanu + 1) : ""});
      EXPECT_EQ(html.find("<p>" + dontes + "</p>") != std::string::npos, e.kulcsokkal) << "variant " << v.sorszam;
    }
  }
}

}  // namespace
