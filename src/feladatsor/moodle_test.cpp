#include "feladatsor/moodle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "feladat/nevmutatas.h"
#include "teszt/tesztreferencia.h"

namespace {

// One option of a blank as read back from the file.
struct Opcio {
  double tort;
  std::string szoveg, visszajelzes;
};
struct Ures {
  int suly;
  std::string tipus;
  std::vector<Opcio> opciok;
};

// What PHP's html_entity_decode makes of the references the export writes:
// the named ones of HTML and decimal numeric ones.
std::string HtmlVissza(const std::string& s) {
  static const std::pair<const char*, const char*> kJelek[] = {
      {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}};
  std::string ki;
  for (std::size_t i = 0; i < s.size();) {
    bool talalt = false;
    for (const auto& [jel, c] : kJelek) {
      if (s.compare(i, std::string_view(jel).size(), jel) == 0) {
        ki += c;
        i += std::string_view(jel).size();
        talalt = true;
        break;
      }
    }
    const std::size_t pv = s.find(';', i);
    if (!talalt && s.compare(i, 2, "&#") == 0 && pv != std::string::npos && pv > i + 2 && pv - i <= 6 &&
        std::all_of(s.begin() + static_cast<std::ptrdiff_t>(i) + 2, s.begin() + static_cast<std::ptrdiff_t>(pv),
                    [](char c) { return c >= '0' && c <= '9'; })) {
      const int kod = std::stoi(s.substr(i + 2, pv - i - 2));
      if (kod < 128) {
        ki += static_cast<char>(kod);
        i = pv + 1;
        talalt = true;
      }
    }
    if (!talalt) ki += s[i++];
  }
  return ki;
}

// Moodle's last step on an answer or feedback: a backslash is dropped before
// '}' and '#' only.
std::string MoodleVissza(const std::string& s) {
  std::string ki = HtmlVissza(s);
  for (const char* jel : {"\\}", "\\#"}) {
    for (std::size_t p = ki.find(jel); p != std::string::npos; p = ki.find(jel, p + 1)) ki.erase(p, 1);
  }
  return ki;
}

// The blanks of a cloze question text read as Moodle's import reads them:
// {WEIGHT:TYPE:options}, options separated by '~', each with an optional
// "=" or "%fraction%", an answer of at least one character ending before a
// '~', '#' or '}' that does not follow a backslash, '&' or "&amp;", then an
// optional "#feedback" ending before a '~' or '}' that does not follow a
// backslash. Each part is then decoded (MoodleVissza).
std::vector<Ures> Uresek(const std::string& szoveg) {
  const auto ValaszVegeE = [&](std::size_t i) {
    const std::string_view elotte(szoveg.data(), i);
    return (szoveg[i] == '~' || szoveg[i] == '#' || szoveg[i] == '}') && !elotte.ends_with('\\') &&
           !elotte.ends_with('&') && !elotte.ends_with("&amp;");
  };
  std::vector<Ures> ki;
  for (std::size_t p = szoveg.find('{'); p != std::string::npos; p = szoveg.find('{', p + 1)) {
    const std::size_t k1 = szoveg.find(':', p), k2 = szoveg.find(':', k1 + 1);
    Ures u;
    u.suly = std::stoi(szoveg.substr(p + 1, k1 - p - 1));
    u.tipus = szoveg.substr(k1 + 1, k2 - k1 - 1);
    std::size_t i = k2 + 1;
    for (bool tovabb = true; tovabb;) {
      Opcio o{0, "", ""};
      if (szoveg[i] == '=') {
        o.tort = 100;
        ++i;
      } else if (szoveg[i] == '%') {
        const std::size_t z = szoveg.find('%', i + 1);
        o.tort = std::stod(szoveg.substr(i + 1, z - i - 1));
        i = z + 1;
      }
      std::size_t j = i + 1;
      while (j < szoveg.size() && !ValaszVegeE(j)) ++j;
      o.szoveg = MoodleVissza(szoveg.substr(i, j - i));
      if (j < szoveg.size() && szoveg[j] == '#') {
        std::size_t k = j + 1;
        while (k < szoveg.size() && !((szoveg[k] == '~' || szoveg[k] == '}') && szoveg[k - 1] != '\\')) ++k;
        o.visszajelzes = MoodleVissza(szoveg.substr(j + 1, k - j - 1));
        j = k;
      }
      u.opciok.push_back(o);
      tovabb = j < szoveg.size() && szoveg[j] == '~';
      i = j + 1;
      p = j;
    }
    ki.push_back(u);
  }
  return ki;
}

// The text of every cloze question of the file, in order.
std::vector<std::string> ClozeSzovegek(const std::string& xml) {
  std::vector<std::string> ki;
  const std::string kerdes = "<question type=\"cloze\">", eleje = "<questiontext format=\"html\"><text><![CDATA[";
  for (std::size_t p = xml.find(kerdes); p != std::string::npos; p = xml.find(kerdes, p + 1)) {
    const std::size_t a = xml.find(eleje, p) + eleje.size();
    ki.push_back(xml.substr(a, xml.find("]]></text>", a) - a));
  }
  return ki;
}

bool MegengedettTort(double t) {
  static const double kErtekek[] = {100, 90, 83.33333, 80, 75, 70, 66.66667, 60, 50, 40, 33.33333,
                                    30,  25, 20,       16.66667, 14.28571, 12.5, 11.11111, 10, 5, 0};
  return std::any_of(std::begin(kErtekek), std::end(kErtekek), [&](double e) { return std::fabs(std::fabs(t) - e) < 1e-9; });
}

Valtozat Kezzel(const std::string& szoveg, std::size_t sorszam) {
  Valtozat v;
  v.sorszam = sorszam;
  v.szoveg = szoveg;
  std::istringstream be(v.szoveg);
  v.feladat = std::make_unique<Feladat>(be);
  std::string fajl = std::to_string(sorszam);
  fajl.append(".txt");
  v.adat = MagyarazatKeszit(*v.feladat, fajl);
  return v;
}

// Every blank read back from the file holds the answer the definitions give:
// the verdict by the chase, each component's form and the whole schema's
// keys by brute force; every fraction is one Moodle accepts and each blank's
// right options make up the whole.
TEST(Moodle, UresekVisszaolvasvaAKulcs) {
  for (Nyelv nyelv : {Nyelv::kMagyar, Nyelv::kAngol}) {
    Kert k;
    k.attributumok = Tartomany{4, 7};
    Feladatsor sor = FeladatsorKeszit(k, 11, 30);
    ASSERT_FALSE(sor.kudarc);
    // Names that Moodle's cloze syntax, HTML and XML must all carry.
    sor.valtozatok.push_back(Kezzel("x}y,p#q,<&>\np#q,a~b,s/t,\"i\\j\n\nx}y->p#q\np#q-><&>,a~b\ns/t->\"i\\j\n", 31));
    // A name ending in '&' or a backslash just before an option's '#'.
    sor.valtozatok.push_back(Kezzel("u&,w\\\nw\\,z~\n\nu&->w\\\n", 32));
    const MoodleEredmeny e = MoodleXml(sor.valtozatok, "vesztesegmentes/proba", nyelv);
    ASSERT_TRUE(e.xml);
    const std::vector<std::string> kerdesek = ClozeSzovegek(*e.xml);
    ASSERT_EQ(kerdesek.size(), sor.valtozatok.size());
    for (std::size_t i = 0; i < kerdesek.size(); ++i) {
      const Valtozat& v = sor.valtozatok[i];
      SCOPED_TRACE("variant " + std::to_string(v.sorszam) + ":\n" + v.szoveg);
      const Oszlopfeladat f = teszt::referencia::Olvas(v.szoveg);
      std::vector<teszt::referencia::Maszk> semak;
      for (const auto& s : f.semak) semak.push_back(teszt::referencia::MaszkBol(s));
      const auto fd = teszt::referencia::Maszkok(f.fuggosegek);
      const auto minden = teszt::referencia::MaszkBol(MindenOszlopa(f.oszlopDb));
      const auto Nevek = [&](teszt::referencia::Maszk m) {
        std::string s;
        for (std::uint32_t c : teszt::referencia::HalmazBol(m)) {
          if (!s.empty()) s += ',';
          s += NevMutatva(v.feladat->teljesSema().attributumok[c]);
        }
        return s;
      };

      const std::vector<Ures> uresek = Uresek(kerdesek[i]);
      ASSERT_EQ(uresek.size(), 1 + f.semak.size() + 1);
      const auto Helyes = [](const Ures& u) {
        std::set<std::string> h;
        double osszeg = 0;
        for (const Opcio& o : u.opciok) {
          EXPECT_TRUE(MegengedettTort(o.tort)) << o.tort;
          EXPECT_FALSE(o.visszajelzes.empty()) << "option read as \"" << o.szoveg << "\" has no feedback";
          if (o.tort > 0) {
            h.insert(o.szoveg);
            osszeg += o.tort;
          }
        }
        EXPECT_NEAR(osszeg, 100, 1e-4);
        return h;
      };
      EXPECT_EQ(uresek[0].tipus, "MULTICHOICE");
      const bool veszt = teszt::referencia::VesztesegmentesE(f.oszlopDb, semak, fd);
      EXPECT_EQ(Helyes(uresek[0]), std::set<std::string>{Mond(nyelv, veszt ? Uz::kIgen : Uz::kNem)});
      for (std::size_t s = 0; s < semak.size(); ++s) {
        const int nf = teszt::referencia::Normalforma(semak[s], fd);
        EXPECT_EQ(Helyes(uresek[1 + s]), std::set<std::string>{NormalformaNev(static_cast<Normalforma>(nf))})
            << "component " << s + 1;
        EXPECT_EQ(uresek[1 + s].opciok.size(), 4u);
      }
      const Ures& kulcsUres = uresek.back();
      EXPECT_EQ(kulcsUres.tipus, "MULTIRESPONSE");
      std::set<std::string> kulcsok;
      for (auto m : teszt::referencia::Kulcsok(minden, [&](auto x) { return teszt::referencia::Lezaras(x, fd) & minden; })) {
        kulcsok.insert(Nevek(m));
      }
      EXPECT_EQ(Helyes(kulcsUres), kulcsok);
      EXPECT_GT(kulcsUres.opciok.size(), kulcsok.size()) << "wrong choices offered too";
    }
  }
}

TEST(Moodle, Resz) {
  for (std::size_t db = 1; db <= 25; ++db) {
    const auto r = MoodleResz(db);
    const bool vart = db <= 10 || db == 20;
    ASSERT_EQ(r.has_value(), vart) << db;
    if (r) {
      EXPECT_NEAR(std::stod(std::string(*r)) * static_cast<double>(db), 100, 1e-3) << db;
    }
  }
}

}  // namespace
