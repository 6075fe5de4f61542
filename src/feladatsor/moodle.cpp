#include "feladatsor/moodle.h"

#include <algorithm>

#include "feladat/feladat.h"
#include "feladatsor/html.h"

namespace {

// Text inside an XML element, outside CDATA.
std::string XmlSzoveg(std::string_view s) {
  std::string ki;
  for (char c : s) {
    switch (c) {
      case '&': ki += "&amp;"; break;
      case '<': ki += "&lt;"; break;
      case '>': ki += "&gt;"; break;
      default: ki += c;
    }
  }
  return ki;
}

// `html` in a CDATA section; a "]]>" in it is split across two sections.
std::string CData(std::string_view html) {
  std::string ki = "<![CDATA[";
  std::size_t eleje = 0;
  for (std::size_t p = html.find("]]>"); p != std::string_view::npos; p = html.find("]]>", p + 1)) {
    ki.append(html.substr(eleje, p + 2 - eleje));
    ki += "]]><![CDATA[";
    eleje = p + 2;
  }
  ki.append(html.substr(eleje));
  return ki + "]]>";
}

// A sentence of a question as HTML: the names in it keep their spaces
// (HtmlPontosan), and braces are references, so that no text reads as a blank.
std::string HtmlMondat(std::string_view s) { return HtmlPontosan(s, "{}"); }

// One option of a blank: its fraction ("100", "-50", "0"), its answer and feedback.
struct Valasztas {
  std::string tort;
  std::string szoveg;
  std::string visszajelzes;
};

std::string Ures(int suly, std::string_view tipus, const std::vector<Valasztas>& valasztasok) {
  std::string ki = "{" + std::to_string(suly) + ":" + std::string(tipus) + ":";
  for (std::size_t i = 0; i < valasztasok.size(); ++i) {
    const Valasztas& v = valasztasok[i];
    if (i) ki += '~';
    ki += v.tort == "100" ? "=" : "%" + v.tort + "%";
    ki += ClozeSzoveg(v.szoveg) + "#" + ClozeSzoveg(v.visszajelzes);
  }
  return ki + "}";
}

// A single-choice drop-down: `helyes` among `lehetosegek`.
std::string Legordulo(int suly, const std::vector<std::string>& lehetosegek, const std::string& helyes, Nyelv nyelv) {
  std::vector<Valasztas> v;
  for (const std::string& l : lehetosegek) {
    v.push_back({l == helyes ? "100" : "0", l,
                 l == helyes ? Mond(nyelv, Uz::kSorHelyes) : Mond(nyelv, Uz::kSorHelyesValasz, {helyes})});
  }
  return Ures(suly, "MULTICHOICE", v);
}

constexpr int kVesztesegmentesSuly = 2;
constexpr int kNfSuly = 1;
constexpr int kKulcsSuly = 2;

}  // namespace

std::optional<std::string_view> MoodleResz(std::size_t db) {
  switch (db) {
    case 1: return "100";
    case 2: return "50";
    case 3: return "33.33333";
    case 4: return "25";
    case 5: return "20";
    case 6: return "16.66667";
    case 7: return "14.28571";
    case 8: return "12.5";
    case 9: return "11.11111";
    case 10: return "10";
    case 20: return "5";
    default: return std::nullopt;
  }
}

std::string ClozeSzoveg(std::string_view s) {
  std::string ki;
  for (char c : HtmlPontosan(s, "\\{}#~")) {
    if (c == '#') ki += '\\';
    ki += c;
  }
  return ki;
}

std::string MoodleKategoria(std::string_view nev) {
  return "$course$/vesztesegmentes/" + XmlSzoveg(HtmlPontosan(nev, "/"));
}

MoodleEredmeny MoodleXml(const std::vector<Valtozat>& valtozatok, std::string_view kategoria, Nyelv nyelv) {
  MoodleEredmeny e;
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  x += "  <question type=\"category\">\n    <category><text>" + MoodleKategoria(kategoria) +
       "</text></category>\n    <info format=\"html\"><text></text></info>\n    <idnumber></idnumber>\n  </question>\n";
  const std::vector<std::string> formak = {"1NF", "2NF", "3NF", "BCNF"};
  for (const Valtozat& v : valtozatok) {
    const MagyarazatAdat& a = v.adat;
    const std::string szam = std::to_string(v.sorszam);
    const std::string teljes = Nevsor(a, MindenOszlopa(a.oszlopok.oszlopDb));
    const std::string feladat = FeladatHtml(a, nyelv);

    // The cloze question: the verdict, each component's form, the keys.
    std::string szoveg = feladat;
    const std::string igen = Mond(nyelv, Uz::kIgen), nem = Mond(nyelv, Uz::kNem);
    szoveg += "<p>" + HtmlMondat(Mond(nyelv, Uz::kSorVesztesegmentesKerdes, {"\x01"})) + "</p>\n";
    szoveg.replace(szoveg.find('\x01'), 1, Legordulo(kVesztesegmentesSuly, {igen, nem}, a.tanu ? igen : nem, nyelv));
    for (std::size_t i = 0; i < a.semaVizsgalatok.size(); ++i) {
      const std::optional<Normalforma>& nf = a.semaVizsgalatok[i].forma;
      if (!nf) continue;  // not decided within the limits: not asked
      const std::string sorszam = std::to_string(i + 1);
      szoveg += "<p>" + HtmlMondat(Mond(nyelv, Uz::kSorNfKerdes, {sorszam, SemaNevsor(a, i), "\x01"})) +
                "</p>\n";
      szoveg.replace(szoveg.find('\x01'), 1, Legordulo(kNfSuly, formak, NormalformaNev(*nf), nyelv));
    }
    if (a.kulcsok.teljes) {
      const std::vector<Oszlophalmaz>& kulcsok = a.kulcsok.kulcsok;
      const auto resz = MoodleResz(kulcsok.size());
      if (!resz) {
        e.hiba = MoodleHiba::kTulSokKulcs;
        e.hibasFajl = a.fajl;
        e.kulcsDb = kulcsok.size();
        return e;
      }
      if (std::any_of(kulcsok.begin(), kulcsok.end(), [&](const Oszlophalmaz& k) { return Nevsor(a, k).empty(); })) {
        e.hiba = MoodleHiba::kUresKulcs;
        e.hibasFajl = a.fajl;
        return e;
      }
      // Wrong choices: each key with one more column (a superkey, not
      // minimal) and without its last column (no superkey), none a key and
      // none empty (Moodle drops an option whose text trims to nothing).
      std::vector<Oszlophalmaz> rosszak;
      for (const Oszlophalmaz& k : kulcsok) {
        Oszlophalmaz tobb = k, kevesebb = k;
        for (std::uint32_t c = 0; c < a.oszlopok.oszlopDb; ++c) {
          if (!std::binary_search(k.begin(), k.end(), c)) {
            tobb.push_back(c);
            Rendez(tobb);
            break;
          }
        }
        kevesebb.pop_back();
        for (Oszlophalmaz* h : {&tobb, &kevesebb}) {
          if (!Nevsor(a, *h).empty() && std::find(kulcsok.begin(), kulcsok.end(), *h) == kulcsok.end() &&
              std::find(rosszak.begin(), rosszak.end(), *h) == rosszak.end()) {
            rosszak.push_back(*h);
          }
        }
      }
      std::sort(rosszak.begin(), rosszak.end(), [](const Oszlophalmaz& p, const Oszlophalmaz& q) {
        return p.size() != q.size() ? p.size() < q.size() : p < q;
      });
      rosszak.resize(std::min<std::size_t>(rosszak.size(), 3));
      std::vector<Valasztas> valasztasok;
      for (const Oszlophalmaz& k : kulcsok) {
        valasztasok.push_back({std::string(*resz), Nevsor(a, k), Mond(nyelv, Uz::kSorKulcsjelolt)});
      }
      for (const Oszlophalmaz& k : rosszak) {
        valasztasok.push_back({"-" + std::string(*resz), Nevsor(a, k), Mond(nyelv, Uz::kSorNemKulcsjelolt)});
      }
      std::sort(valasztasok.begin(), valasztasok.end(),
                [](const Valasztas& p, const Valasztas& q) { return p.szoveg < q.szoveg; });
      szoveg += "<p>" + HtmlMondat(Mond(nyelv, Uz::kSorKulcsKerdes, {teljes, "\x01"})) + "</p>\n";
      szoveg.replace(szoveg.find('\x01'), 1, Ures(kKulcsSuly, "MULTIRESPONSE", valasztasok));
    }
    x += "  <question type=\"cloze\">\n    <name><text>" + XmlSzoveg(Mond(nyelv, Uz::kSorValtozat, {szam})) +
         "</text></name>\n    <questiontext format=\"html\"><text>" + CData(szoveg) +
         "</text></questiontext>\n    <generalfeedback format=\"html\"><text>" + CData(MegoldasHtml(a, nyelv, false)) +
         "</text></generalfeedback>\n    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n    <idnumber>" +
         XmlSzoveg(a.fajl) + "</idnumber>\n  </question>\n";

    // The essay: a BCNF decomposition, when the tool has a checked one.
    if (!BcnfJavaslatE(a)) continue;
    const std::string kulcs = Nevsorok(a, a.bcnf->semak, " | ");
    const std::string parancs = "vesztesegmentes --ertekel " + a.fajl + " valasz.txt";
    const std::string kerdes = feladat + "<p>" + HtmlMondat(Mond(nyelv, Uz::kSorBcnfKerdes, {teljes})) + "</p>\n";
    const std::string ertekeles = "<p>" + HtmlMondat(Mond(nyelv, Uz::kSorBcnfKulcs, {kulcs})) + "</p>\n<p>" +
                                  HtmlMondat(Mond(nyelv, Uz::kSorBcnfErtekeles, {parancs})) + "</p>\n";
    x += "  <question type=\"essay\">\n    <name><text>" + XmlSzoveg(Mond(nyelv, Uz::kSorValtozatBcnf, {szam})) +
         "</text></name>\n    <questiontext format=\"html\"><text>" + CData(kerdes) +
         "</text></questiontext>\n    <generalfeedback format=\"html\"><text>" +
         CData("<p>" + HtmlMondat(Mond(nyelv, Uz::kSorBcnfKulcs, {kulcs})) + "</p>\n") +
         "</text></generalfeedback>\n    <defaultgrade>1</defaultgrade>\n    <penalty>0</penalty>\n"
         "    <hidden>0</hidden>\n    <idnumber>" + XmlSzoveg(a.fajl) + "-bcnf</idnumber>\n"
         "    <responseformat>plain</responseformat>\n    <responserequired>1</responserequired>\n"
         "    <responsefieldlines>8</responsefieldlines>\n    <attachments>0</attachments>\n"
         "    <attachmentsrequired>0</attachmentsrequired>\n    <graderinfo format=\"html\"><text>" +
         CData(ertekeles) + "</text></graderinfo>\n    <responsetemplate format=\"html\"><text></text></responsetemplate>\n"
         "  </question>\n";
  }
  x += "</quiz>\n";
  e.xml = std::move(x);
  return e;
}
