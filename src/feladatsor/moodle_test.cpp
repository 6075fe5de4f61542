#include "feladatsor/moodle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "feladat/nevmutatas.h"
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

        const std::vector<Ures> uresek = Uresek(kerdesek[i], vonal);
        ASSERT_EQ(uresek.size(), 1 + f.semak.size() + 1);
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
        for (std::size_t s = 0; s < semak.size(); ++s) {
          const int nf = teszt::referencia::Normalforma(semak[s], fd);
          EXPECT_EQ(Legordulo(uresek[1 + s]), std::set<std::string>{NormalformaNev(static_cast<Normalforma>(nf))})
              << "component " << s + 1;
          EXPECT_EQ(uresek[1 + s].opciok.size(), 4u);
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

}  // namespace
