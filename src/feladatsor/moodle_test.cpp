#include "feladatsor/moodle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>
#include <tuple>
#include <numeric>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ertekeles/ertekeles.h"
#include "feladat/nevmutatas.h"
#include "teszt/ertekelesreferencia.h"
#include "teszt/tesztreferencia.h"

namespace {

// The two lines of Moodle whose cloze parsers differ: 4.5.6 and 5.1 (build
// 20251205).
enum class Vonal { k45, k51 };
const char* VonalNev(Vonal v) { return v == Vonal::k45 ? "Moodle 4.5" : "Moodle 5.1"; }
constexpr Vonal kVonalak[] = {Vonal::k45, Vonal::k51};

void Utf8(std::uint32_t kod, std::string& ki) {
  if (kod < 0x80) {
    ki += static_cast<char>(kod);
  } else if (kod < 0x800) {
    ki += static_cast<char>(0xC0 | (kod >> 6));
    ki += static_cast<char>(0x80 | (kod & 0x3F));
  } else if (kod < 0x10000) {
    ki += static_cast<char>(0xE0 | (kod >> 12));
    ki += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
    ki += static_cast<char>(0x80 | (kod & 0x3F));
  } else {
    ki += static_cast<char>(0xF0 | (kod >> 18));
    ki += static_cast<char>(0x80 | ((kod >> 12) & 0x3F));
    ki += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
    ki += static_cast<char>(0x80 | (kod & 0x3F));
  }
}

// Character references decoded once: '&', then a name of `nevek` or '#' with
// decimal digits or 'x' and hex digits, then ';' (without the ';' nothing is
// decoded); a code point outside `megengedett` stays as written, and so does
// every other '&'.
std::string Hivatkozasok(std::string_view s, const std::vector<std::pair<std::string_view, std::uint32_t>>& nevek,
                         bool (*megengedett)(std::uint32_t)) {
  std::string ki;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t pv = s.find(';', i);
    if (s[i] != '&' || pv == std::string_view::npos) {
      ki += s[i++];
      continue;
    }
    const std::string_view belul = s.substr(i + 1, pv - i - 1);
    std::optional<std::uint32_t> kod;
    for (const auto& [nev, k] : nevek) {
      if (belul == nev) kod = k;
    }
    if (belul.size() >= 2 && belul[0] == '#') {
      const bool hexa = belul[1] == 'x' || belul[1] == 'X';
      const std::string_view szamjegyek = belul.substr(hexa ? 2 : 1);
      const auto Szamjegy = [&](char c) {
        const auto u = static_cast<unsigned char>(c);
        return hexa ? std::isxdigit(u) != 0 : std::isdigit(u) != 0;
      };
      if (!szamjegyek.empty() && szamjegyek.size() <= 7 &&
          std::all_of(szamjegyek.begin(), szamjegyek.end(), Szamjegy)) {
        const auto k = static_cast<std::uint32_t>(std::stoul(std::string(szamjegyek), nullptr, hexa ? 16 : 10));
        if (megengedett(k)) kod = k;
      }
    }
    if (!kod) {
      ki += s[i++];
      continue;
    }
    Utf8(*kod, ki);
    i = pv + 1;
  }
  return ki;
}

// PHP's html_entity_decode($s, ENT_QUOTES, 'UTF-8') as the cloze parser calls
// it: the HTML 4.01 table (of it, the names these tests meet; &apos; is not
// HTML 4.01) and the numeric references of the code points HTML 4.01 allows
// (ext/standard/html.c, unicode_cp_is_allowed).
std::string HtmlEntityDecode(std::string_view s) {
  return Hivatkozasok(s, {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"nbsp", 0xA0}},
                      [](std::uint32_t k) {
                        return k == 0x09 || k == 0x0A || k == 0x0D || (k >= 0x20 && k <= 0x7E) ||
                               (k >= 0xA0 && k <= 0xD7FF) ||
                               (k >= 0xE000 && k <= 0x10FFFF && k != 0xFFFE && k != 0xFFFF);
                      });
}

// PHP's str_replace($mit, $mire, $s): each occurrence, left to right.
std::string StrReplace(std::string_view mit, std::string_view mire, std::string_view s) {
  std::string ki;
  for (std::size_t i = 0; i < s.size();) {
    if (s.substr(i, mit.size()) == mit) {
      ki += mire;
      i += mit.size();
    } else {
      ki += s[i++];
    }
  }
  return ki;
}

// What qtype_multianswer_extract_question stores of an option's answer or
// feedback: html_entity_decode, then '\}' to '}', then '\#' to '#'.
std::string MoodleVissza(std::string_view s) {
  return StrReplace("\\#", "#", StrReplace("\\}", "}", HtmlEntityDecode(s)));
}

// The regular expressions of qtype_multianswer_extract_question, in
// question/type/multianswer/questiontype.php (4.5.6) and
// public/question/type/multianswer/questiontype.php (5.1, build 20251205),
// matched as PCRE matches them:
//   ANSWER_REGEX   \{([0-9]*):(TYPE):(ALT(~ALT)*)\}    searched with /s
//   ALT            (=|%(-?[0-9]+(?:[.,][0-9]*)?)%)?(ANSWER)(#(FEEDBACK))?
//   ANSWER    4.5  .+?(?<!\\|&|&amp;)(?=[~#}]|$)
//             5.1  .+?(?<!\\)(?=[~#}]|$)
//   FEEDBACK       .*?(?<!\\)(?=[~}]|$)
// Lazy parts are tried shortest first and optional groups present first, so
// the first match found is the one PCRE reports. PCRE gives up after a
// million backtracking steps (pcre.backtrack_limit) and preg_match then
// fails; so does this after as many steps.
class Minta {
 public:
  Minta(std::string_view s, Vonal v) : s_(s), v_(v) {}

  struct Alt {
    std::string_view tort, valasz;
    std::optional<std::string_view> visszajelzes;
    std::size_t vege = 0;
  };

  // ALT from `i`, each way in PCRE's order, until `tovabb` accepts one.
  bool Alternativa(std::size_t i, const std::function<bool(const Alt&)>& tovabb) {
    const std::size_t n = s_.size();
    std::vector<std::size_t> kezdetek;
    if (i < n && s_[i] == '=') {
      kezdetek.push_back(i + 1);
    } else if (i < n && s_[i] == '%') {
      std::size_t j = i + 1;
      if (j < n && s_[j] == '-') ++j;
      const std::size_t szamok = j;
      while (j < n && std::isdigit(static_cast<unsigned char>(s_[j]))) ++j;
      if (j > szamok && j < n && (s_[j] == '.' || s_[j] == ',')) {
        ++j;
        while (j < n && std::isdigit(static_cast<unsigned char>(s_[j]))) ++j;
      }
      if (j > szamok && j < n && s_[j] == '%') kezdetek.push_back(j + 1);
    }
    kezdetek.push_back(i);
    for (std::size_t a : kezdetek) {
      for (std::size_t e = a + 1; e <= n; ++e) {
        if (++lepes_ > 1000000) return false;
        if (!ValaszVegeE(e)) continue;
        Alt alt{s_.substr(i, a - i), s_.substr(a, e - a), std::nullopt, e};
        if (e < n && s_[e] == '#') {
          for (std::size_t f = e + 1; f <= n; ++f) {
            if (++lepes_ > 1000000) return false;
            if (!VisszajelzesVegeE(f)) continue;
            alt.visszajelzes = s_.substr(e + 1, f - e - 1);
            alt.vege = f;
            if (tovabb(alt)) return true;
          }
          alt.visszajelzes.reset();
          alt.vege = e;
        }
        if (tovabb(alt)) return true;
      }
    }
    return false;
  }
  bool Kifogyott() const { return lepes_ > 1000000; }

 private:
  bool DollarE(std::size_t i) const { return i == s_.size() || (i + 1 == s_.size() && s_[i] == '\n'); }
  bool ValaszVegeE(std::size_t e) const {
    const std::string_view elotte = s_.substr(0, e);
    if (elotte.ends_with('\\')) return false;
    if (v_ == Vonal::k45 && (elotte.ends_with('&') || elotte.ends_with("&amp;"))) return false;
    return (e < s_.size() && std::string_view("~#}").find(s_[e]) != std::string_view::npos) || DollarE(e);
  }
  bool VisszajelzesVegeE(std::size_t f) const {
    if (s_[f - 1] == '\\') return false;
    return (f < s_.size() && (s_[f] == '~' || s_[f] == '}')) || DollarE(f);
  }

  std::string_view s_;
  Vonal v_;
  std::size_t lepes_ = 0;
};

// One option of a blank as Moodle stores it: its fraction (1 = full) and the
// HTML of its answer and feedback.
struct Opcio {
  double tort;
  std::string szoveg, visszajelzes;
  double irott;  // the fraction as written, in percent
};
struct Ures {
  int suly;
  std::string tipus;
  std::vector<Opcio> opciok;
};

// The blanks of a cloze question's text as qtype_multianswer_extract_question
// reads them: preg_match of ANSWER_REGEX finds the first blank, which is then
// replaced by "{#N}" and the search repeats; within a blank, while
// preg_match('/~?'.ANSWER_ALTERNATIVE_REGEX.'/s') matches what is left of
// the alternatives, each match is an option and the rest is what follows its
// first occurrence (explode). A '=' is fraction 1, '%P%' P/100, none 0; for
// MULTIRESPONSE the positive fractions are divided by their sum.
std::vector<Ures> Uresek(std::string szoveg, Vonal v) {
  static const std::set<std::string> kTipusok = {
      "NUMERICAL",     "NM",   "MULTICHOICE",    "MC",   "MULTICHOICE_V",    "MCV",  "MULTICHOICE_H",
      "MCH",           "SHORTANSWER", "SA",       "MW",   "SHORTANSWER_C",    "SAC",  "MWC",
      "MULTICHOICE_S", "MCS",  "MULTICHOICE_VS", "MCVS", "MULTICHOICE_HS",   "MCHS", "MULTIRESPONSE",
      "MR",            "MULTIRESPONSE_H", "MRH",  "MULTIRESPONSE_S", "MRS", "MULTIRESPONSE_HS", "MRHS"};
  std::vector<Ures> ki;
  for (int sorszam = 1;; ++sorszam) {
    std::optional<std::size_t> eleje, vege, altEleje, altVege;
    Ures u;
    for (std::size_t p = szoveg.find('{'); p != std::string::npos && !eleje; p = szoveg.find('{', p + 1)) {
      std::size_t q = p + 1;
      while (q < szoveg.size() && std::isdigit(static_cast<unsigned char>(szoveg[q]))) ++q;
      if (q >= szoveg.size() || szoveg[q] != ':') continue;
      const std::size_t r = szoveg.find(':', q + 1);
      if (r == std::string::npos || !kTipusok.contains(szoveg.substr(q + 1, r - q - 1))) continue;
      Minta m(szoveg, v);
      std::function<bool(const Minta::Alt&)> tovabb = [&](const Minta::Alt& a) {
        if (a.vege < szoveg.size() && szoveg[a.vege] == '~' && m.Alternativa(a.vege + 1, tovabb)) return true;
        if (a.vege < szoveg.size() && szoveg[a.vege] == '}') {
          altVege = a.vege;
          return true;
        }
        return false;
      };
      if (m.Alternativa(r + 1, tovabb)) {
        eleje = p;
        vege = *altVege + 1;
        altEleje = r + 1;
        const std::string suly = szoveg.substr(p + 1, q - p - 1);
        u.suly = suly.empty() ? 1 : std::stoi(suly);
        u.tipus = szoveg.substr(q + 1, r - q - 1);
      } else if (m.Kifogyott()) {
        return ki;
      }
    }
    if (!eleje) return ki;
    std::string maradek = szoveg.substr(*altEleje, *altVege - *altEleje);
    for (;;) {
      Minta m(maradek, v);
      std::optional<Minta::Alt> talalt;
      std::size_t kezdet = 0;
      for (std::size_t p = 0; p < maradek.size() && !talalt; ++p) {
        for (const bool tilde : {true, false}) {
          if (tilde && maradek[p] != '~') continue;
          if (m.Alternativa(p + (tilde ? 1 : 0), [&](const Minta::Alt& a) {
                talalt = a;
                return true;
              })) {
            kezdet = p;
            break;
          }
        }
        if (m.Kifogyott()) break;
      }
      if (!talalt) break;
      Opcio o{0, MoodleVissza(talalt->valasz), talalt->visszajelzes ? MoodleVissza(*talalt->visszajelzes) : "", 0};
      if (talalt->tort == "=") {
        o.tort = 1;
      } else if (!talalt->tort.empty()) {
        std::string p(talalt->tort.substr(1, talalt->tort.size() - 2));
        std::replace(p.begin(), p.end(), ',', '.');
        o.tort = 0.01 * std::stod(p);
      }
      o.irott = 100 * o.tort;
      u.opciok.push_back(o);
      const std::string egesz = maradek.substr(kezdet, talalt->vege - kezdet);
      maradek = maradek.substr(maradek.find(egesz) + egesz.size());
    }
    if (u.tipus.starts_with("MULTIRESPONSE") || u.tipus.starts_with("MR")) {
      double osszeg = 0;
      for (const Opcio& o : u.opciok) osszeg += std::max(o.tort, 0.0);
      for (Opcio& o : u.opciok) {
        if (o.tort > 0 && osszeg > 0) o.tort /= osszeg;
      }
    }
    ki.push_back(u);
    szoveg.replace(*eleje, *vege - *eleje, "{#" + std::to_string(sorszam) + "}");
  }
}

// PHP's trim: spaces, tabs, newlines, carriage returns, NUL and vertical tabs.
std::string PhpTrim(std::string_view s) {
  const std::string_view ures(" \t\n\r\0\x0B", 6);
  const std::size_t a = s.find_first_not_of(ures);
  if (a == std::string_view::npos) return "";
  return std::string(s.substr(a, s.find_last_not_of(ures) - a + 1));
}

// The options Moodle keeps: qtype_multichoice's save_question_options skips
// an answer whose text trims to nothing (question/type/multichoice/
// questiontype.php), and its fraction is lost with it.
std::vector<Opcio> Megmarad(const Ures& u) {
  std::vector<Opcio> ki;
  for (const Opcio& o : u.opciok) {
    if (!PhpTrim(o.szoveg).empty()) ki.push_back(o);
  }
  return ki;
}

// What a browser shows of stored HTML put into an option's label or
// <option>: the renderer prints it through format_text(FORMAT_HTML), and
// html_writer::select leaves the label as it is (question/type/multianswer/
// renderer.php, lib/classes/output/html_writer.php). Tags are markup, not
// text; references show their characters (HTML's names, of them those met
// here, and numeric ones); runs of spaces, tabs and newlines show as one
// space and none at either end; a no-break space shows as a space.
std::string Latszik(std::string_view html) {
  std::string szoveg;
  for (std::size_t i = 0; i < html.size(); ++i) {
    if (html[i] == '<' && i + 1 < html.size() &&
        (std::isalpha(static_cast<unsigned char>(html[i + 1])) || html[i + 1] == '/' || html[i + 1] == '!')) {
      const std::size_t z = html.find('>', i);
      if (z == std::string_view::npos) break;
      i = z;
    } else {
      szoveg += html[i];
    }
  }
  szoveg = Hivatkozasok(szoveg, {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}},
                        [](std::uint32_t k) { return k > 0 && k <= 0x10FFFF; });
  std::string ki;
  for (char c : szoveg) {
    const bool ter = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
    if (ter && (ki.empty() || ki.back() == ' ')) continue;
    ki += ter ? ' ' : c;
  }
  if (!ki.empty() && ki.back() == ' ') ki.pop_back();
  return StrReplace("\xC2\xA0", " ", ki);
}

// The text of an XML element's content as an XML parser gives it: CDATA
// sections as they stand, the predefined and numeric references decoded.
std::string XmlVissza(std::string_view s) {
  std::string ki;
  for (std::size_t i = 0; i < s.size();) {
    if (s.substr(i).starts_with("<![CDATA[")) {
      const std::size_t z = s.find("]]>", i);
      ki += s.substr(i + 9, z - i - 9);
      i = z + 3;
    } else if (s[i] == '&') {
      const std::size_t z = s.find(';', i);
      ki += Hivatkozasok(s.substr(i, z - i + 1),
                         {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}},
                         [](std::uint32_t k) { return k > 0 && k <= 0x10FFFF; });
      i = z + 1;
    } else {
      ki += s[i++];
    }
  }
  return ki;
}

// The content of the <text> in the element `elem` of each `kerdes` of the
// file, in order.
std::vector<std::string> Szovegek(const std::string& xml, const std::string& kerdes, const std::string& elem) {
  std::vector<std::string> ki;
  for (std::size_t p = xml.find(kerdes); p != std::string::npos; p = xml.find(kerdes, p + 1)) {
    const std::size_t a = xml.find("<text>", xml.find(elem, p)) + 6;
    ki.push_back(XmlVissza(std::string_view(xml).substr(a, xml.find("</text>", a) - a)));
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

// A task whose key is the column `nev`: nev,B / B,C with nev->B and B->C.
std::string EgyKulcsos(const std::string& nev) { return nev + ",B\nB,C\n\n" + nev + "->B\nB->C\n"; }

// Names that Moodle's cloze syntax, HTML and XML must all carry: the cloze
// delimiters and its escape, references and markup (read as such by both
// lines unless written otherwise), spaces that HTML folds, CDATA's end.
const char* const kCsunyaNevek[] = {
    "a}b", "p#q", "a~b", "~", "#", "}", "{", "w\\", "u&", "\"i\\j", "x&#", "a&#125;b", "&#126;", "&lt;", "&amp;",
    "&amp;lt;", "<b>", "<script>alert(1)</script>", "<img src=x onerror=alert(1)>", "\\}", "\\#", "a\\~b", "&\\#35;",
    "{1:MC:=x}", "%50%", "=", "]]>", " A", "A ", "A  B", " ", "n'o", "é~ő",
};

// Every blank read back from the file, by Moodle 4.5 and by 5.1, holds the
// answer the definitions give (the verdict by the chase, each component's
// form and the whole schema's keys by brute force) and shows each option and
// its feedback exactly as the tool's own text shows them (NevMutat), for a
// table of names that break a blank written naively. No option is dropped,
// no two show alike, the fractions are ones Moodle accepts and each blank's
// right options make up the whole.
TEST(Moodle, UresekVisszaolvasvaAKulcs) {
  for (Nyelv nyelv : {Nyelv::kMagyar, Nyelv::kAngol}) {
    Kert k;
    k.attributumok = Tartomany{4, 7};
    Feladatsor sor = FeladatsorKeszit(k, 11, 30);
    ASSERT_FALSE(sor.kudarc);
    std::size_t sorszam = 31;
    sor.valtozatok.push_back(
        Kezzel("x}y,p#q,<&>\np#q,a~b,s/t,\"i\\j\n\nx}y->p#q\np#q-><&>,a~b\ns/t->\"i\\j\n", sorszam++));
    // A name ending in '&' or a backslash just before an option's '#'.
    sor.valtozatok.push_back(Kezzel("u&,w\\\nw\\,z~\n\nu&->w\\\n", sorszam++));
    // The empty name in a key: the wrong choice it would leave alone is empty.
    sor.valtozatok.push_back(Kezzel(",X,B\nB,C\n\n,X->B\nB->C\n", sorszam++));
    // "A" and " A" side by side must not look alike.
    sor.valtozatok.push_back(Kezzel("A, A,B\nB,C\n\nA, A->B\nB->C\n", sorszam++));
    for (const char* nev : kCsunyaNevek) sor.valtozatok.push_back(Kezzel(EgyKulcsos(nev), sorszam++));
    const MoodleEredmeny e = MoodleXml(sor.valtozatok, "proba", nyelv);
    ASSERT_TRUE(e.xml);
    const std::vector<std::string> kerdesek = Szovegek(*e.xml, "<question type=\"cloze\">", "<questiontext");
    ASSERT_EQ(kerdesek.size(), sor.valtozatok.size());
    for (Vonal vonal : kVonalak) {
      for (std::size_t i = 0; i < kerdesek.size(); ++i) {
        const Valtozat& v = sor.valtozatok[i];
        SCOPED_TRACE(std::string(VonalNev(vonal)) + ", variant " + std::to_string(v.sorszam) + ":\n" + v.szoveg);
        const Oszlopfeladat f = teszt::referencia::Olvas(v.szoveg);
        std::vector<teszt::referencia::Maszk> semak;
        for (const auto& s : f.semak) semak.push_back(teszt::referencia::MaszkBol(s));
        const auto fd = teszt::referencia::Maszkok(f.fuggosegek);
        const auto minden = teszt::referencia::MaszkBol(MindenOszlopa(f.oszlopDb));
        const auto Nevek = [&](teszt::referencia::Maszk m) {
          std::string s;
          bool elso = true;
          for (std::uint32_t c : teszt::referencia::HalmazBol(m)) {
            if (!elso) s += ',';
            elso = false;
            s += NevMutatva(v.feladat->teljesSema().attributumok[c]);
          }
          return s;
        };

        std::vector<Ures> uresek = Uresek(kerdesek[i], vonal);
        // The choice among BCNF decompositions, when asked, is the last
        // blank: a single choice with one option or more in full and at
        // least one wrong (qtype_multianswer_validate_question wants two
        // options and one of fraction 1), none dropped, all shown apart.
        if (uresek.size() == 2 + f.semak.size() + 2) {
          const Ures& b = uresek.back();
          EXPECT_EQ(b.tipus, "MULTICHOICE");
          EXPECT_EQ(Megmarad(b).size(), b.opciok.size());
          std::set<std::string> mind;
          std::size_t jo = 0;
          for (const Opcio& o : b.opciok) {
            EXPECT_TRUE(o.irott == 100 || o.irott == 0) << o.irott;
            EXPECT_TRUE(mind.insert(Latszik(o.szoveg)).second) << Latszik(o.szoveg);
            jo += o.irott == 100 ? 1 : 0;
          }
          EXPECT_GE(jo, 1u);
          EXPECT_LT(jo, b.opciok.size());
          uresek.pop_back();
        }
        // The verdict, the whole schema's form, each component's, the keys.
        ASSERT_EQ(uresek.size(), 2 + f.semak.size() + 1);
        // The options' shown texts that are right; each feedback shown is
        // `jo` for a right option and `rossz(right answer)` for a wrong one.
        const auto Helyes = [](const Ures& u, const std::string& jo,
                               const std::function<std::string(const std::string&)>& rossz) {
          EXPECT_EQ(Megmarad(u).size(), u.opciok.size()) << "an option trims to nothing and is dropped";
          std::set<std::string> h, mind;
          double osszeg = 0;
          for (const Opcio& o : u.opciok) {
            EXPECT_TRUE(MegengedettTort(o.irott)) << o.irott;
            EXPECT_TRUE(mind.insert(Latszik(o.szoveg)).second) << "two options show as \"" << Latszik(o.szoveg) << '"';
            if (o.tort > 0) {
              h.insert(Latszik(o.szoveg));
              osszeg += o.irott;
            }
          }
          EXPECT_NEAR(osszeg, 100, 1e-4);
          for (const Opcio& o : u.opciok) {
            EXPECT_EQ(Latszik(o.visszajelzes), o.tort > 0 ? jo : rossz(h.size() == 1 ? *h.begin() : ""))
                << "feedback of the option shown as \"" << Latszik(o.szoveg) << '"';
          }
          return h;
        };
        const auto Legordulo = [&](const Ures& u) {
          return Helyes(u, Mond(nyelv, Uz::kSorHelyes),
                        [&](const std::string& h) { return Mond(nyelv, Uz::kSorHelyesValasz, {h}); });
        };
        EXPECT_EQ(uresek[0].tipus, "MULTICHOICE");
        const bool veszt = teszt::referencia::VesztesegmentesE(f.oszlopDb, semak, fd);
        EXPECT_EQ(Legordulo(uresek[0]), std::set<std::string>{Mond(nyelv, veszt ? Uz::kIgen : Uz::kNem)});
        EXPECT_EQ(Legordulo(uresek[1]), std::set<std::string>{NormalformaNev(
                                            static_cast<Normalforma>(teszt::referencia::Normalforma(minden, fd)))})
            << "the whole schema";
        for (std::size_t s = 0; s < semak.size(); ++s) {
          const int nf = teszt::referencia::Normalforma(semak[s], fd);
          EXPECT_EQ(Legordulo(uresek[2 + s]), std::set<std::string>{NormalformaNev(static_cast<Normalforma>(nf))})
              << "component " << s + 1;
          EXPECT_EQ(uresek[2 + s].opciok.size(), 4u);
        }
        const Ures& kulcsUres = uresek.back();
        EXPECT_EQ(kulcsUres.tipus, "MULTIRESPONSE");
        std::set<std::string> kulcsok;
        for (auto m : teszt::referencia::Kulcsok(minden, [&](auto x) { return teszt::referencia::Lezaras(x, fd) & minden; })) {
          kulcsok.insert(Nevek(m));
        }
        EXPECT_EQ(Helyes(kulcsUres, Mond(nyelv, Uz::kSorKulcsjelolt),
                         [&](const std::string&) { return Mond(nyelv, Uz::kSorNemKulcsjelolt); }),
                  kulcsok);
        EXPECT_GT(kulcsUres.opciok.size(), kulcsok.size()) << "wrong choices offered too";
        // The key question names the whole schema as the tool shows it.
        EXPECT_NE(Latszik(kerdesek[i]).find(Nevek(minden)), std::string::npos) << Latszik(kerdesek[i]);
      }
    }
  }
}

// A key that is the empty name alone would be an option Moodle drops (its
// text trims to nothing, and the key's fractions no longer make up the
// whole): the variant is refused and named.
TEST(Moodle, UresNevuKulcsotNemIr) {
  std::vector<Valtozat> valtozatok;
  valtozatok.push_back(Kezzel("A,B\nB,C\n\nA->B\n", 1));
  valtozatok.push_back(Kezzel(",B\nB,C\n\n->B\nB->C\n", 2));
  const MoodleEredmeny e = MoodleXml(valtozatok, "proba", Nyelv::kMagyar);
  EXPECT_FALSE(e.xml);
  EXPECT_EQ(e.hiba, MoodleHiba::kUresKulcs);
  EXPECT_EQ(e.hibasFajl, "2.txt");
}

// The model of Moodle's reading holds the two lines' rules as the issue
// states them from their sources: 4.5 ends no answer at a '#' after '&', 5.1
// does (so "a&#125;b" is read as "a&" with the feedback "125;b#..."); both
// drop the backslash of "\}" and "\#" after decoding references once; the
// HTML stored is shown as HTML.
TEST(Moodle, ModellAKetVonal) {
  struct Eset {
    const char* ures;
    Vonal vonal;
    const char *valasz, *visszajelzes, *latszik;
  };
  const Eset esetek[] = {
      {"{2:MULTIRESPONSE:%100%a&#125;b#ok~%-100%c#no}", Vonal::k45, "a}b", "ok", "a}b"},
      {"{2:MULTIRESPONSE:%100%a&#125;b#ok~%-100%c#no}", Vonal::k51, "a&", "125;b#ok", "a&"},
      {"{1:MULTICHOICE:=a&#126;b#ok~%0%c#no}", Vonal::k45, "a~b", "ok", "a~b"},
      {"{1:MULTICHOICE:=a&#126;b#ok~%0%c#no}", Vonal::k51, "a&", "126;b#ok", "a&"},
      {"{1:MULTICHOICE:=u&amp;#ok~%0%c#no}", Vonal::k45, "u&#ok", "", "u&#ok"},
      {"{1:MULTICHOICE:=u&amp;#ok~%0%c#no}", Vonal::k51, "u&", "ok", "u&"},
      {"{1:MULTICHOICE:=a\\}b\\#c#ok~%0%c#no}", Vonal::k45, "a}b#c", "ok", "a}b#c"},
      {"{1:MULTICHOICE:=a\\}b\\#c#ok~%0%c#no}", Vonal::k51, "a}b#c", "ok", "a}b#c"},
      {"{1:MULTICHOICE:=a&amp;amp;b#ok~%0%c#no}", Vonal::k51, "a&amp;b", "ok", "a&b"},
      {"{1:MULTICHOICE:=&lt;b&gt;x#ok~%0%c#no}", Vonal::k45, "<b>x", "ok", "x"},
      {"{1:MULTICHOICE:=&lt;b&gt;x#ok~%0%c#no}", Vonal::k51, "<b>x", "ok", "x"},
      {"{1:MULTICHOICE:=a&\\#126;b#ok~%0%c#no}", Vonal::k45, "a&#126;b", "ok", "a~b"},
      {"{1:MULTICHOICE:=a&\\#126;b#ok~%0%c#no}", Vonal::k51, "a&#126;b", "ok", "a~b"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(std::string(VonalNev(e.vonal)) + ": " + e.ures);
    const std::vector<Ures> u = Uresek(std::string("<p>") + e.ures + "</p>", e.vonal);
    ASSERT_EQ(u.size(), 1u);
    ASSERT_FALSE(u[0].opciok.empty());
    EXPECT_EQ(u[0].opciok[0].szoveg, e.valasz);
    EXPECT_EQ(u[0].opciok[0].visszajelzes, e.visszajelzes);
    EXPECT_EQ(Latszik(u[0].opciok[0].szoveg), e.latszik);
  }
}

// PHP's strip_tags, as PARAM_TEXT calls it: a '<' followed by anything but
// white space opens a tag that runs to the next '>' (or the end).
std::string StripTags(std::string_view s) {
  std::string ki;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '<' && i + 1 < s.size() && !std::isspace(static_cast<unsigned char>(s[i + 1]))) {
      const std::size_t z = s.find('>', i);
      if (z == std::string_view::npos) break;
      i = z;
    } else {
      ki += s[i];
    }
  }
  return ki;
}

// The category path as Moodle's XML import makes it and shows it:
// qformat_xml::import_category reads the <text> (XML decoded, trimmed);
// qformat_default::create_category_path takes off "$course$/", and
// split_category_path (question/format.php) splits at a '/' that is not
// doubled, makes "//" '/', trims each name and cleans it with PARAM_TEXT
// (lib/classes/param.php: with no multilang markup, strip_tags). A name is
// shown through format_string (lib/weblib.php): an '&' that starts no
// reference becomes "&amp;" (replace_ampersands_not_followed_by_entity), and
// the result is HTML.
std::vector<std::string> KategoriaLatszik(std::string utvonal) {
  utvonal = PhpTrim(utvonal);
  EXPECT_TRUE(utvonal.starts_with("$course$/")) << utvonal;
  utvonal.erase(0, 9);
  std::vector<std::string> ki;
  std::string nev;
  const auto Lezar = [&] {
    std::string s = StripTags(PhpTrim(nev));
    std::string biztos;
    for (std::size_t i = 0; i < s.size(); ++i) {
      std::size_t j = i + 1;
      while (j < s.size() && j - i <= 8 && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '#')) ++j;
      const bool hivatkozas = j > i + 1 && j - i <= 9 && j < s.size() && s[j] == ';';
      biztos += s[i] == '&' && !hivatkozas ? "&amp;" : std::string(1, s[i]);
    }
    ki.push_back(Latszik(biztos));
    nev.clear();
  };
  for (std::size_t i = 0; i < utvonal.size(); ++i) {
    if (utvonal[i] == '/' && i + 1 < utvonal.size() && utvonal[i + 1] == '/') {
      nev += '/';
      ++i;
    } else if (utvonal[i] == '/') {
      Lezar();
    } else {
      nev += utvonal[i];
    }
  }
  Lezar();
  return ki;
}

// The set's title (or its directory's shown form) names the category below
// "vesztesegmentes", shown exactly, whatever markup, references, slashes or
// spaces it holds.
TEST(Moodle, KategoriaANev) {
  const char* const nevek[] = {"proba",  "a&b",    "x<y",  "a&lt;b", "<script>alert(1)</script>",
                               "<img src=x onerror=alert(1)>", " elol", "hatul ", "p\"q", "a\\b",
                               "}{#~",   "é ő",    "a&#47;b", "ZH 1/2, A & B", "//"};
  for (const char* nev : nevek) {
    const MoodleEredmeny e = MoodleXml({}, nev, Nyelv::kMagyar);
    ASSERT_TRUE(e.xml);
    const std::vector<std::string> utak = Szovegek(*e.xml, "<question type=\"category\">", "<category>");
    ASSERT_EQ(utak.size(), 1u) << nev;
    EXPECT_EQ(KategoriaLatszik(utak[0]), (std::vector<std::string>{"vesztesegmentes", nev})) << nev;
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


// Weights no whole multiplier up to 100000 makes whole cannot be cloze
// weights, which Moodle reads as whole numbers (ANSWER_REGEX's [0-9]*): the
// variant is refused and named, not weighted approximately.
TEST(Moodle, EgeszreNemSzorozhatoSuly) {
  std::vector<Valtozat> valtozatok;
  valtozatok.push_back(Kezzel("A,B\nB,C\n\nA->B\n", 1));
  MoodleBeallitas b;
  Pontozas p;
  p.kotelezo.fill(true);
  p.suly[static_cast<std::size_t>(Tetel::kKulcsok)] = 0.123456789;
  b.pontozasok = {p};
  const MoodleEredmeny e = MoodleXml(valtozatok, "proba", Nyelv::kMagyar, b);
  EXPECT_FALSE(e.xml);
  EXPECT_EQ(e.hiba, MoodleHiba::kSuly);
  EXPECT_EQ(e.hibasFajl, "1.txt");
  // Not asked, it weighs nothing.
  b.pontozasok[0].kotelezo[static_cast<std::size_t>(Tetel::kKulcsok)] = false;
  EXPECT_TRUE(MoodleXml(valtozatok, "proba", Nyelv::kMagyar, b).xml);
}

// The questions of a file where Moodle's import puts them:
// qformat_default::importprocess (question/format.php) meets a category
// pseudo-question and, with "Get category from file" ticked, makes
// create_category_path of its path the category of every question after it.
// Each question with its type, its <idnumber> and its category as shown.
struct Importalt {
  std::vector<std::string> kategoria;
  std::string tipus, idnumber;
};
std::vector<Importalt> Importal(const std::string& xml) {
  std::vector<Importalt> ki;
  std::vector<std::string> kategoria;
  const std::string nyito = "<question type=\"";
  for (std::size_t p = xml.find(nyito); p != std::string::npos; p = xml.find(nyito, p + 1)) {
    const std::size_t a = p + nyito.size();
    const std::string tipus = xml.substr(a, xml.find('"', a) - a);
    const std::string q = xml.substr(p, xml.find("</question>", p) - p);
    if (tipus == "category") {
      kategoria = KategoriaLatszik(Szovegek(q, "<category>", "<category>").at(0));
      continue;
    }
    const std::size_t i = q.find("<idnumber>") + 10;
    ki.push_back({kategoria, tipus, XmlVissza(q.substr(i, q.find("</idnumber>", i) - i))});
  }
  return ki;
}

// A quiz drawing random questions from a category never pairs two
// variants' questions: without --essze every variant is one cloze question
// in the set's category; with it a variant that has an essay keeps its cloze
// and its essay in a category of its own, below the set's, named after it,
// and the set's category holds only whole variants.
TEST(Moodle, KategoriakValtozatonkent) {
  Kert k;
  k.attributumok = Tartomany{4, 6};
  const Feladatsor sor = FeladatsorKeszit(k, 5, 8);
  ASSERT_FALSE(sor.kudarc);
  for (const bool essze : {false, true}) {
    SCOPED_TRACE(essze ? "--essze" : "without --essze");
    MoodleBeallitas b;
    b.essze = essze;
    const MoodleEredmeny e = MoodleXml(sor.valtozatok, "proba", Nyelv::kMagyar, b);
    ASSERT_TRUE(e.xml);
    const std::vector<Importalt> kerdesek = Importal(*e.xml);
    const std::vector<std::string> sorKategoria = {"vesztesegmentes", "proba"};
    std::map<std::vector<std::string>, std::vector<const Importalt*>> kategoriak;
    for (const Importalt& q : kerdesek) kategoriak[q.kategoria].push_back(&q);
    std::size_t esszek = 0;
    for (const Valtozat& v : sor.valtozatok) {
      const auto Itt = [&](const std::string& id) {
        return std::find_if(kerdesek.begin(), kerdesek.end(), [&](const Importalt& q) { return q.idnumber == id; });
      };
      const auto cloze = Itt(v.adat.fajl), essay = Itt(v.adat.fajl + "-bcnf");
      ASSERT_NE(cloze, kerdesek.end()) << v.adat.fajl;
      EXPECT_EQ(cloze->tipus, "cloze");
      if (!essze) {
        EXPECT_EQ(essay, kerdesek.end()) << "an essay without --essze";
        EXPECT_EQ(cloze->kategoria, sorKategoria);
        continue;
      }
      if (essay == kerdesek.end()) {
        EXPECT_EQ(cloze->kategoria, sorKategoria);
        continue;
      }
      ++esszek;
      std::vector<std::string> sajat = sorKategoria;
      sajat.push_back(Mond(Nyelv::kMagyar, Uz::kSorValtozat, {std::to_string(v.sorszam)}));
      EXPECT_EQ(cloze->kategoria, sajat);
      EXPECT_EQ(essay->kategoria, sajat);
      EXPECT_EQ(kategoriak[sajat].size(), 2u);
    }
    for (const Importalt* q : kategoriak[sorKategoria]) EXPECT_EQ(q->tipus, "cloze") << q->idnumber;
    EXPECT_EQ(kerdesek.size(), sor.valtozatok.size() + esszek);
    if (essze) {
      EXPECT_GT(esszek, 0u) << "no variant got an essay: the case is not tried";
    }
  }
}

// What an answer of a text form names: the columns of shown names `s`
// joined by ',' (names of the generated sets hold no ',' or '|').
Oszlophalmaz Oszlopok(const Valtozat& v, std::string_view s) {
  const std::vector<std::string>& nevek = v.feladat->teljesSema().attributumok;
  Oszlophalmaz ki;
  for (std::size_t a = 0; a <= s.size();) {
    std::size_t b = s.find(',', a);
    if (b == std::string_view::npos) b = s.size();
    const std::string nev(s.substr(a, b - a));
    std::size_t c = 0;
    while (c < nevek.size() && NevMutatva(nevek[c]) != nev) ++c;
    EXPECT_LT(c, nevek.size()) << "no column shows as \"" << nev << '"';
    ki.push_back(static_cast<std::uint32_t>(c));
    a = b + 1;
  }
  Rendez(ki);
  return ki;
}
std::vector<Oszlophalmaz> Semak(const Valtozat& v, std::string_view s) {
  std::vector<Oszlophalmaz> ki;
  for (std::size_t a = 0; a <= s.size();) {
    std::size_t b = s.find(" | ", a);
    if (b == std::string_view::npos) b = s.size();
    ki.push_back(Oszlopok(v, s.substr(a, b - a)));
    a = b + 3;
  }
  return ki;
}

// One set's grades mean the same in Moodle as in the grader: for every
// answer a student can give in the cloze question (each choice of each
// drop-down, every subset of the key options, each decomposition offered),
// each item's points in Moodle equal the grader's points for the same
// answer under the same weights. Moodle grades as its code does:
// qtype_multianswer_question::grade_response (question/type/multianswer/
// question.php) sums each blank's fraction times its weight (its
// defaultmark, the number before the type, which qtype_multianswer_
// extract_question also adds up into the question's defaultmark) over the
// sum of the weights; a single choice scores the fraction of the option
// chosen; qtype_multichoice_multi_question::grade_response (question/type/
// multichoice/question.php) sums the chosen options' fractions and clamps
// the sum to [0, 1]. A quiz scales the question's fraction to the slot's
// mark, here the grader's maximum. The BCNF choice's right options are also
// those the brute-force reference calls lossless decompositions into BCNF.
TEST(Moodle, PontokTetelenkentAzErtekelovel) {
  constexpr double kKerekites = 0.005 + 1e-9;  // the grader gives points to hundredths
  Pontozas mas;  // weights that need a multiplier
  mas.suly[static_cast<std::size_t>(Tetel::kVesztesegmentes)] = 3;
  mas.suly[static_cast<std::size_t>(Tetel::kNormalformak)] = 1.5;
  mas.suly[static_cast<std::size_t>(Tetel::kKulcsok)] = 0.5;
  mas.suly[static_cast<std::size_t>(Tetel::kBcnfValasztas)] = 2;
  mas.suly[static_cast<std::size_t>(Tetel::kTeljesNormalforma)] = 0.25;
  mas.kotelezo.fill(true);
  Pontozas alap;
  alap.kotelezo.fill(true);
  std::size_t bcnfKerdes = 0, osszevetes = 0;
  for (const Pontozas& pontozas : {alap, mas}) {
    for (const auto& [tol, ig, mag] : {std::tuple{3u, 5u, 7u}, std::tuple{5u, 7u, 8u}}) {
      Kert k;
      k.attributumok = Tartomany{tol, ig};
      const Feladatsor sor = FeladatsorKeszit(k, mag, 12);
      ASSERT_FALSE(sor.kudarc);
      MoodleBeallitas b;
      b.pontozasok.assign(sor.valtozatok.size(), pontozas);
      const MoodleEredmeny e = MoodleXml(sor.valtozatok, "proba", Nyelv::kAngol, b);
      ASSERT_TRUE(e.xml);
      const std::vector<std::string> kerdesek = Szovegek(*e.xml, "<question type=\"cloze\">", "<questiontext");
      ASSERT_EQ(kerdesek.size(), sor.valtozatok.size());
      for (std::size_t i = 0; i < kerdesek.size(); ++i) {
        const Valtozat& v = sor.valtozatok[i];
        SCOPED_TRACE("variant " + std::to_string(v.sorszam) + ":\n" + v.szoveg);
        const std::vector<Ures> uresek = Uresek(kerdesek[i], Vonal::k51);
        EXPECT_EQ(uresek.size(), Uresek(kerdesek[i], Vonal::k45).size());
        // Each blank's item, told by its options.
        const std::string igen = Mond(Nyelv::kAngol, Uz::kIgen);
        std::vector<Tetel> tetelek;
        double osszSuly = 0;
        for (const Ures& u : uresek) {
          osszSuly += u.suly;
          const std::string elso = Latszik(u.opciok.at(0).szoveg);
          if (u.tipus == "MULTIRESPONSE") tetelek.push_back(Tetel::kKulcsok);
          else if (elso == igen || elso == Mond(Nyelv::kAngol, Uz::kNem)) tetelek.push_back(Tetel::kVesztesegmentes);
          // The whole schema's form stands before the components'.
          else if (u.opciok.size() == 4 && elso == "1NF")
            tetelek.push_back(std::find(tetelek.begin(), tetelek.end(), Tetel::kTeljesNormalforma) == tetelek.end()
                                  ? Tetel::kTeljesNormalforma
                                  : Tetel::kNormalformak);
          else tetelek.push_back(Tetel::kBcnfValasztas);
        }
        const auto nfDb = static_cast<std::size_t>(std::count(tetelek.begin(), tetelek.end(), Tetel::kNormalformak));
        ASSERT_EQ(nfDb, v.adat.oszlopok.semak.size()) << "every component's form is asked";
        ASSERT_NE(std::find(tetelek.begin(), tetelek.end(), Tetel::kTeljesNormalforma), tetelek.end());
        std::string teljes;
        for (const std::string& n : v.feladat->teljesSema().attributumok) {
          if (!teljes.empty()) teljes += ',';
          teljes += NevMutatva(n);
        }
        EXPECT_NE(Latszik(kerdesek[i]).find(Mond(Nyelv::kAngol, Uz::kSorTeljesNfKerdes, {teljes, ""})), std::string::npos)
            << Latszik(kerdesek[i]);
        const teszt::referencia::MFeladat mf = teszt::referencia::MFeladatBol(teszt::referencia::Olvas(v.szoveg));

        // The grader's answer for one choice per blank: `valasztas[j]` the
        // options chosen of blank j.
        const auto ValaszBol = [&](const std::vector<std::vector<std::size_t>>& valasztas) {
          Valasz va;
          std::size_t nf = 0;
          for (std::size_t j = 0; j < uresek.size(); ++j) {
            const Tetel t = tetelek[j];
            va.megadva[static_cast<std::size_t>(t)] = true;
            for (std::size_t o : valasztas[j]) {
              const std::string szoveg = Latszik(uresek[j].opciok[o].szoveg);
              switch (t) {
                case Tetel::kVesztesegmentes: va.vesztesegmentes = szoveg == igen; break;
                case Tetel::kTeljesNormalforma: {
                  const std::vector<std::string> formak = {"1NF", "2NF", "3NF", "BCNF"};
                  const auto f = std::find(formak.begin(), formak.end(), szoveg) - formak.begin();
                  va.teljesNormalforma = static_cast<Normalforma>(f + 1);
                  break;
                }
                case Tetel::kNormalformak: {
                  const std::vector<std::string> formak = {"1NF", "2NF", "3NF", "BCNF"};
                  const auto f = std::find(formak.begin(), formak.end(), szoveg) - formak.begin();
                  va.normalformak.push_back({nf, static_cast<Normalforma>(f + 1), {}});
                  break;
                }
                case Tetel::kKulcsok: va.kulcsok.push_back(Oszlopok(v, szoveg)); break;
                default: va.bcnfValasztas = Semak(v, szoveg); break;
              }
            }
            if (t == Tetel::kNormalformak) ++nf;
          }
          return va;
        };
        // Moodle's points per item for the same choices, scaled to `max`.
        const auto MoodlePontok = [&](const std::vector<std::vector<std::size_t>>& valasztas, double max) {
          std::map<Tetel, double> ki;
          for (std::size_t j = 0; j < uresek.size(); ++j) {
            double f = 0;
            for (std::size_t o : valasztas[j]) f += uresek[j].opciok[o].tort;
            if (uresek[j].tipus == "MULTIRESPONSE") f = std::min(std::max(0.0, f), 1.0);
            ki[tetelek[j]] += f * uresek[j].suly / osszSuly * max;
          }
          return ki;
        };
        ErtekelesBeallitas eb;
        eb.pontozas = pontozas;
        eb.pontozas.kotelezo.fill(false);  // the items answered, those the question asks
        // The right answer fixes the grader's maximum, the quiz slot's mark.
        std::vector<std::vector<std::size_t>> jo(uresek.size());
        for (std::size_t j = 0; j < uresek.size(); ++j) {
          for (std::size_t o = 0; o < uresek[j].opciok.size(); ++o) {
            if (uresek[j].opciok[o].tort > 0) {
              jo[j].push_back(o);
              if (uresek[j].tipus != "MULTIRESPONSE") break;
            }
          }
        }
        const double max = Ertekel(*v.feladat, ValaszBol(jo), eb, "").max;
        // Every choice of one blank (every subset for the keys), the others
        // as in the right answer; the drop-downs of the forms also all alike.
        std::vector<std::vector<std::vector<std::size_t>>> mintak = {jo};
        for (std::size_t j = 0; j < uresek.size(); ++j) {
          const std::size_t n = uresek[j].opciok.size();
          if (uresek[j].tipus == "MULTIRESPONSE") {
            ASSERT_LE(n, 12u);
            for (std::size_t m = 0; m < (std::size_t{1} << n); ++m) {
              auto x = jo;
              x[j].clear();
              for (std::size_t o = 0; o < n; ++o)
                if (m >> o & 1) x[j].push_back(o);
              if (!x[j].empty()) mintak.push_back(x);  // nothing chosen: not gradable in Moodle
            }
            continue;
          }
          for (std::size_t o = 0; o < n; ++o) {
            auto x = jo;
            x[j] = {o};
            mintak.push_back(x);
            if (tetelek[j] == Tetel::kNormalformak) {
              for (std::size_t l = 0; l < uresek.size(); ++l)
                if (tetelek[l] == Tetel::kNormalformak) x[l] = {o};
              mintak.push_back(x);
            }
          }
          if (tetelek[j] == Tetel::kBcnfValasztas) {
            ++bcnfKerdes;
            for (std::size_t o = 0; o < n; ++o) {
              std::vector<teszt::referencia::Maszk> m;
              for (const Oszlophalmaz& s : Semak(v, Latszik(uresek[j].opciok[o].szoveg)))
                m.push_back(teszt::referencia::MaszkBol(s));
              EXPECT_EQ(uresek[j].opciok[o].tort > 0, teszt::referencia::FelbontasHelyesE(mf, m, 4))
                  << Latszik(uresek[j].opciok[o].szoveg);
            }
          }
        }
        for (const auto& minta : mintak) {
          const Ertekeles g = Ertekel(*v.feladat, ValaszBol(minta), eb, "");
          ASSERT_TRUE(g.ertekelheto);
          const std::map<Tetel, double> m = MoodlePontok(minta, max);
          ASSERT_EQ(g.tetelek.size(), m.size());
          for (const TetelEredmeny& t : g.tetelek) {
            ++osszevetes;
            EXPECT_NEAR(m.at(t.tetel), t.pont, kKerekites) << TetelNev(t.tetel);
          }
          EXPECT_NEAR(std::accumulate(m.begin(), m.end(), 0.0, [](double s, const auto& x) { return s + x.second; }),
                      g.pont, kKerekites * static_cast<double>(m.size()));
        }
      }
    }
  }
  EXPECT_GT(bcnfKerdes, 10u) << "the BCNF choice is seldom asked: the case is hardly tried";
  std::cout << "compared " << osszevetes << " item grades\n";
}

}  // namespace
