#include "feladatsor/moodle.h"

#include <algorithm>
#include <cmath>

#include "feladat/feladat.h"
#include "feladatsor/bcnfvalasztas.h"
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
  // "a]]>b" is cut after the brackets and becomes "<![CDATA[a]]]]><![CDATA[>b]]>", which reads
  // back as the same text.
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

std::string Ures(unsigned suly, std::string_view tipus, const std::vector<Valasztas>& valasztasok) {
  std::string ki(1, '{');
  ki += std::to_string(suly);
  ki += ':';
  ki += tipus;
  ki += ':';
  for (std::size_t i = 0; i < valasztasok.size(); ++i) {
    const Valasztas& v = valasztasok[i];
    if (i) ki += '~';
    if (v.tort == "100") {
      ki += '=';
    } else {
      ki += '%';
      ki += v.tort;
      ki += '%';
    }
    ki += ClozeSzoveg(v.szoveg) + "#" + ClozeSzoveg(v.visszajelzes);
  }
  return ki + "}";
}

// A single-choice drop-down: `helyes` among `lehetosegek`.
std::string Legordulo(unsigned suly, const std::vector<std::string>& lehetosegek, const std::string& helyes, Nyelv nyelv) {
  std::vector<Valasztas> v;
  for (const std::string& l : lehetosegek) {
    v.push_back({l == helyes ? "100" : "0", l,
                 l == helyes ? Mond(nyelv, Uz::kSorHelyes) : Mond(nyelv, Uz::kSorHelyesValasz, {helyes})});
  }
  return Ures(suly, "MULTICHOICE", v);
}

// The question's sentence `mondat` as a paragraph, its "\x01" the blank `ures`.
std::string Bekezdes(const std::string& mondat, const std::string& ures) {
  std::string s = "<p>" + HtmlMondat(mondat) + "</p>\n";
  s.replace(s.find('\x01'), 1, ures);
  return s;
}

// The weight of `t` when the exercise asks it, else 0.
double Suly(const Pontozas& p, Tetel t) {
  const auto i = static_cast<std::size_t>(t);
  return p.kotelezo[i] ? p.suly[i] : 0.0;
}

// The weight of the BCNF choice: its own item's when the set records it,
// else that of the set's decomposition item, which Moodle asks as this choice.
double BcnfSuly(const Pontozas& p) {
  const double s = Suly(p, Tetel::kBcnfValasztas);
  return s > 0 ? s : Suly(p, Tetel::kFelbontasBcnf);
}

// The smallest whole number that makes every one of `sulyok` whole, up to
// kMaxSzorzo; nothing past it.
constexpr long kMaxSzorzo = 100000;
std::optional<long> Szorzo(const std::vector<double>& sulyok) {
  for (long s = 1; s <= kMaxSzorzo; ++s) {
    if (std::all_of(sulyok.begin(), sulyok.end(), [&](double w) {
          const double x = w * static_cast<double>(s);
          return std::fabs(x - std::round(x)) < 1e-9;
        }))
      return s;
  }
  return std::nullopt;
}

std::string FdNevekkel(const MagyarazatAdat& a, const Fd& d) { return Nevsor(a, d.bal) + "->" + Nevsor(a, d.jobb); }

// Why an option of the BCNF choice is right or wrong, for its feedback.
std::string FelbontasIndok(const MagyarazatAdat& a, const FelbontasValasztas& v, Nyelv nyelv) {
  switch (v.hiba) {
    case FelbontasHiba::kNincs: return Mond(nyelv, Uz::kSorFelbontasJo);
    case FelbontasHiba::kNemBcnf:
      return Mond(nyelv, Uz::kSorFelbontasNemBcnf, {Nevsor(a, v.semak[v.sema]), FdNevekkel(a, v.serto)});
    case FelbontasHiba::kHianyzoOszlop: return Mond(nyelv, Uz::kSorFelbontasHianyzo, {Nevsor(a, v.hianyzo)});
    case FelbontasHiba::kVeszteseges: return Mond(nyelv, Uz::kSorFelbontasVeszteseges);
  }
  return {};
}

std::string KategoriaKerdes(const std::string& ut) {
  return "  <question type=\"category\">\n    <category><text>" + ut +
         "</text></category>\n    <info format=\"html\"><text></text></info>\n    <idnumber></idnumber>\n  </question>\n";
}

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
    // Zero keys, 11 to 19 and anything above 20 end here. The views returned above point at
    // literals and stay valid.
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

std::string MoodleKategoria(std::string_view nev, std::string_view alnev) {
  std::string ut = "$course$/vesztesegmentes/" + XmlSzoveg(HtmlPontosan(nev, "/"));
  if (!alnev.empty()) {
    ut += '/';
    ut += XmlSzoveg(HtmlPontosan(alnev, "/"));
  }
  return ut;
}

MoodleEredmeny MoodleXml(const std::vector<Valtozat>& valtozatok, std::string_view kategoria, Nyelv nyelv,
                         const MoodleBeallitas& beallitas) {
  MoodleEredmeny e;
  Pontozas minden;
  minden.kotelezo.fill(true);
  const std::string sorKategoria = MoodleKategoria(kategoria);
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n" + KategoriaKerdes(sorKategoria);
  bool sajatKategoriaban = false;  // the last category switched to is a variant's own
  const std::vector<std::string> formak = {"1NF", "2NF", "3NF", "BCNF"};
  for (std::size_t vi = 0; vi < valtozatok.size(); ++vi) {
    const Valtozat& v = valtozatok[vi];
    const Pontozas& p = vi < beallitas.pontozasok.size() ? beallitas.pontozasok[vi] : minden;
    const MagyarazatAdat& a = v.adat;
    const std::string szam = std::to_string(v.sorszam);
    const std::string teljes = Nevsor(a, MindenOszlopa(a.oszlopok.oszlopDb));
    const std::string feladat = FeladatHtml(a, nyelv);
    const auto Elutasit = [&](MoodleHiba hiba, std::size_t kulcsDb = 0) {
      e.hiba = hiba;
      e.hibasFajl = a.fajl;
      e.kulcsDb = kulcsDb;
      return e;
    };

    // What the cloze question asks, each item with the grader's weight:
    // the verdict, the whole schema's form, each component's form (the
    // item's weight shared among the components decided, as the grader
    // shares it), the keys, the choice of a BCNF decomposition; each only
    // where the judgement decided it, as the grader then gives it no points.
    std::vector<std::size_t> dontott;
    for (std::size_t i = 0; i < a.semaVizsgalatok.size(); ++i)
      if (a.semaVizsgalatok[i].forma) dontott.push_back(i);
    const bool veszt = Suly(p, Tetel::kVesztesegmentes) > 0;
    const bool teljesNf = Suly(p, Tetel::kTeljesNormalforma) > 0 && a.teljesVizsgalat.forma;
    const bool nf = Suly(p, Tetel::kNormalformak) > 0 && !dontott.empty();
    const bool kulcs = Suly(p, Tetel::kKulcsok) > 0 && a.kulcsok.teljes;
    const std::vector<FelbontasValasztas> bcnf =
        BcnfSuly(p) > 0 ? BcnfValasztasok(a) : std::vector<FelbontasValasztas>{};
    std::vector<double> sulyok = {Suly(p, Tetel::kVesztesegmentes), Suly(p, Tetel::kKulcsok),
                                  BcnfSuly(p), Suly(p, Tetel::kTeljesNormalforma)};
    if (nf) sulyok.push_back(Suly(p, Tetel::kNormalformak) / static_cast<double>(dontott.size()));
    const std::optional<long> szorzo = Szorzo(sulyok);
    if (!szorzo) return Elutasit(MoodleHiba::kSuly);
    const auto Egesz = [&](double w) { return static_cast<unsigned>(std::lround(w * static_cast<double>(*szorzo))); };

    std::string szoveg = feladat;
    if (veszt) {
      const std::string igen = Mond(nyelv, Uz::kIgen), nem = Mond(nyelv, Uz::kNem);
      szoveg += Bekezdes(Mond(nyelv, Uz::kSorVesztesegmentesKerdes, {"\x01"}),
                         Legordulo(Egesz(Suly(p, Tetel::kVesztesegmentes)), {igen, nem}, a.tanu ? igen : nem, nyelv));
    }
    if (teljesNf) {
      szoveg += Bekezdes(Mond(nyelv, Uz::kSorTeljesNfKerdes, {teljes, "\x01"}),
                         Legordulo(Egesz(Suly(p, Tetel::kTeljesNormalforma)), formak,
                                   NormalformaNev(*a.teljesVizsgalat.forma), nyelv));
    }
    if (nf) {
      const unsigned s = Egesz(Suly(p, Tetel::kNormalformak) / static_cast<double>(dontott.size()));
      for (std::size_t i : dontott) {
        szoveg += Bekezdes(Mond(nyelv, Uz::kSorNfKerdes, {std::to_string(i + 1), SemaNevsor(a, i), "\x01"}),
                           Legordulo(s, formak, NormalformaNev(*a.semaVizsgalatok[i].forma), nyelv));
      }
    }
    if (kulcs) {
      const std::vector<Oszlophalmaz>& kulcsok = a.kulcsok.kulcsok;
      const auto resz = MoodleResz(kulcsok.size());
      if (!resz) return Elutasit(MoodleHiba::kTulSokKulcs, kulcsok.size());
      if (std::any_of(kulcsok.begin(), kulcsok.end(), [&](const Oszlophalmaz& k) { return Nevsor(a, k).empty(); }))
        return Elutasit(MoodleHiba::kUresKulcs);
      // Wrong choices: each key with one more column (a superkey, not
      // minimal) and without its last column (no superkey), none a key and
      // none empty (Moodle drops an option whose text trims to nothing).
      // Each right one is 1/n of the blank and each wrong one takes 1/n
      // away, as the grader scores (right - wrong) / n.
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
      std::sort(rosszak.begin(), rosszak.end(), [](const Oszlophalmaz& p1, const Oszlophalmaz& q) {
        return p1.size() != q.size() ? p1.size() < q.size() : p1 < q;
      });
      rosszak.resize(std::min<std::size_t>(rosszak.size(), 3));
      std::vector<Valasztas> valasztasok;
      for (const Oszlophalmaz& k : kulcsok) {
        valasztasok.push_back({std::string(*resz), Nevsor(a, k), Mond(nyelv, Uz::kSorKulcsjelolt)});
      }
      for (const Oszlophalmaz& k : rosszak) {
        valasztasok.push_back({std::string("-").append(*resz), Nevsor(a, k), Mond(nyelv, Uz::kSorNemKulcsjelolt)});
      }
      std::sort(valasztasok.begin(), valasztasok.end(),
                [](const Valasztas& p1, const Valasztas& q) { return p1.szoveg < q.szoveg; });
      szoveg += Bekezdes(Mond(nyelv, Uz::kSorKulcsKerdes, {teljes, "\x01"}),
                         Ures(Egesz(Suly(p, Tetel::kKulcsok)), "MULTIRESPONSE", valasztasok));
    }
    if (!bcnf.empty()) {
      // The decompositions, right ones in full and wrong ones at 0, each
      // with why, in the order of their texts.
      std::vector<Valasztas> valasztasok;
      for (const FelbontasValasztas& f : bcnf) {
        valasztasok.push_back({f.hiba == FelbontasHiba::kNincs ? "100" : "0", Nevsorok(a, f.semak, " | "),
                               FelbontasIndok(a, f, nyelv)});
      }
      std::sort(valasztasok.begin(), valasztasok.end(),
                [](const Valasztas& p1, const Valasztas& q) { return p1.szoveg < q.szoveg; });
      szoveg += Bekezdes(Mond(nyelv, Uz::kSorBcnfValasztasKerdes, {teljes, "\x01"}),
                         Ures(Egesz(BcnfSuly(p)), "MULTICHOICE", valasztasok));
    }

    // The essay on request: a BCNF decomposition written freely, for the
    // marker, when the tool has a checked one.
    const bool esszeIs = beallitas.essze && Suly(p, Tetel::kFelbontasBcnf) > 0 && BcnfJavaslatE(a);
    // A variant of two questions gets a category of its own, so that a
    // random question never pairs one variant's cloze with another's essay.
    if (esszeIs) {
      x += KategoriaKerdes(MoodleKategoria(kategoria, Mond(nyelv, Uz::kSorValtozat, {szam})));
      sajatKategoriaban = true;
    } else if (sajatKategoriaban) {
      x += KategoriaKerdes(sorKategoria);
      sajatKategoriaban = false;
    }
    x += "  <question type=\"cloze\">\n    <name><text>" + XmlSzoveg(Mond(nyelv, Uz::kSorValtozat, {szam})) +
         "</text></name>\n    <questiontext format=\"html\"><text>" + CData(szoveg) +
         "</text></questiontext>\n    <generalfeedback format=\"html\"><text>" + CData(MegoldasHtml(a, nyelv, false)) +
         "</text></generalfeedback>\n    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n    <idnumber>" +
         XmlSzoveg(a.fajl) + "</idnumber>\n  </question>\n";
    if (!esszeIs) continue;
    const std::string kulcsSzoveg = Nevsorok(a, a.bcnf->semak, " | ");
    const std::string parancs = "vesztesegmentes --ertekel " + a.fajl + " valasz.txt";
    const std::string kerdes = feladat + "<p>" + HtmlMondat(Mond(nyelv, Uz::kSorBcnfKerdes, {teljes})) + "</p>\n";
    const std::string ertekeles = "<p>" + HtmlMondat(Mond(nyelv, Uz::kSorBcnfKulcs, {kulcsSzoveg})) + "</p>\n<p>" +
                                  HtmlMondat(Mond(nyelv, Uz::kSorBcnfErtekeles, {parancs})) + "</p>\n";
    x += "  <question type=\"essay\">\n    <name><text>" + XmlSzoveg(Mond(nyelv, Uz::kSorValtozatBcnf, {szam})) +
         "</text></name>\n    <questiontext format=\"html\"><text>" + CData(kerdes) +
         "</text></questiontext>\n    <generalfeedback format=\"html\"><text>" +
         CData("<p>" + HtmlMondat(Mond(nyelv, Uz::kSorBcnfKulcs, {kulcsSzoveg})) + "</p>\n") +
         "</text></generalfeedback>\n    <defaultgrade>" + std::to_string(Egesz(Suly(p, Tetel::kFelbontasBcnf))) +
         "</defaultgrade>\n    <penalty>0</penalty>\n"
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
