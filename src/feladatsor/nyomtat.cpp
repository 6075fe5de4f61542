#include "feladatsor/nyomtat.h"

#include <algorithm>
#include <cstdio>

#include "ertekeles/kiiras.h"
#include "feladat/nevmutatas.h"
#include "feladatsor/html.h"
#include "magyarazat/szoveg.h"

namespace {

// For print: A4 with margins; each variant from a new page, the solutions
// from a new page after them; a tableau never split across pages, nor a
// solution; long names wrap rather than leave the page.
constexpr std::string_view kStilus = R"(@page { size: A4; margin: 15mm; }
body { font-family: "DejaVu Serif", Georgia, serif; font-size: 11pt; line-height: 1.35; color: #000; background: #fff; margin: 0; overflow-wrap: anywhere; }
h1 { font-size: 16pt; margin: 0 0 6mm; }
h2 { font-size: 13pt; margin: 0 0 2mm; }
pre { font-family: "DejaVu Sans Mono", monospace; font-size: 10.5pt; margin: 1mm 0 2mm 6mm; white-space: pre-wrap; }
p { margin: 1mm 0; }
section.valtozat + section.valtozat { break-before: page; page-break-before: always; }
header.fej { border-bottom: 0.4mm solid #000; padding-bottom: 2mm; margin-bottom: 3mm; }
.cim { font-size: 12pt; font-weight: bold; margin: 0 0 1mm; }
table.adatok { width: 100%; border-collapse: collapse; margin-top: 2mm; }
table.adatok td { padding: 0 1.5mm 0 3mm; vertical-align: bottom; white-space: nowrap; }
table.adatok td:first-child { padding-left: 0; }
table.adatok td.mezo { padding-left: 0; border-bottom: 0.3mm solid #000; height: 7mm; width: 100%; }
table.adatok td.mezo.neptun { min-width: 32mm; width: 32mm; }
table.adatok td.mezo.pont { min-width: 14mm; width: 14mm; }
ol.kerdesek { margin: 2mm 0; padding-left: 6mm; }
ol.kerdesek > li { margin: 3mm 0; break-inside: avoid; page-break-inside: avoid; }
.pont { float: right; margin-left: 4mm; white-space: nowrap; }
.hely { display: inline-block; min-width: 40mm; border-bottom: 0.3mm solid #000; }
.hely.kicsi { min-width: 10mm; }
.hely.rovid { min-width: 20mm; }
.hely.doboz { display: block; box-sizing: border-box; min-width: 0; height: 24mm; border: 0.3mm solid #000; margin: 1mm 0.5mm 0 0; clear: both; }
.utmutato { font-size: 10pt; margin-top: 2mm; clear: both; }
table.tablo { border-collapse: collapse; table-layout: fixed; margin: 1mm 0 2mm; break-inside: avoid; page-break-inside: avoid; }
table.tablo th, table.tablo td { border: 0.3mm solid #000; padding: 0 0.5mm; text-align: center; vertical-align: middle; }
table.tablo th { font-family: "DejaVu Sans Mono", monospace; font-weight: normal; font-size: 9pt; line-height: 1.1; }
table.tablo tbody th { text-align: left; }
table.tablo.vegso td { font-family: "DejaVu Sans Mono", monospace; }
table.tablo tr.csupa-a td, table.tablo tr.csupa-a th { font-weight: bold; background: #ddd; }
table.tablo .jel { border: none; text-align: left; white-space: nowrap; font-family: inherit; font-weight: bold; background: none; }
section.megoldasok { break-before: page; page-break-before: always; }
section.megoldas { break-inside: avoid; page-break-inside: avoid; padding: 2mm 0 3mm; border-bottom: 0.3mm solid #888; }
)";

// The widths and heights the tableaus may take: the page's text width less
// the list's indent and a column for the row names, and a part of its height.
constexpr double kTabloSzelesseg = 160;  // mm, for the columns of the names
constexpr double kTabloMagassag = 170;   // mm, for the rows with the heading row
constexpr double kCimkeSzelesseg = 12;   // mm, the row names' column
constexpr double kJelSzelesseg = 24;     // mm, the final tableau's column of the all-a mark

std::string Mm(double mm) {
  char s[32];
  std::snprintf(s, sizeof s, "%.1fmm", mm);
  return s;
}

// A sentence with the line to write on where its placeholder {n} stands
// ("\x01" as its value), a short one for a one-word answer; escaped for HTML.
std::string Mondat(Nyelv nyelv, Uz uz, std::initializer_list<std::string_view> ertekek, bool rovid = false) {
  std::string s = HtmlSzoveg(Mond(nyelv, uz, ertekek));
  const std::size_t p = s.find('\x01');
  if (p != std::string::npos) s.replace(p, 1, rovid ? "<span class=\"hely rovid\"></span>" : "<span class=\"hely\"></span>");
  return s;
}

// The box a question's points are written in, with its maximum.
std::string PontDoboz(double max, Nyelv nyelv) {
  return "<span class=\"pont\"><span class=\"hely kicsi\"></span> " +
         HtmlSzoveg(Mond(nyelv, Uz::kSorNyomtatPontbol, {PontSzoveg(max)})) + "</span>";
}

// The widths of a tableau's columns, one per name of the whole schema: each
// as wide as its name in the heading's font, at least `legkisebb`; all of
// them narrower alike when together they would be wider than `hely` (the
// names then wrap).
std::vector<double> OszlopSzelessegek(const MagyarazatAdat& a, double legkisebb, double hely) {
  constexpr double kBetu = 0.6 * 9 * 0.3528;  // mm: a character of the heading, 9pt monospace
  std::vector<double> sz;
  double osszes = 0;
  for (std::uint32_t c = 0; c < a.oszlopok.oszlopDb; ++c) {
    sz.push_back(std::max(legkisebb, kBetu * static_cast<double>(SzovegSzelesseg(Nevsor(a, {c}))) + 2));
    osszes += sz.back();
  }
  if (osszes > hely) {
    for (double& x : sz) x *= hely / osszes;
  }
  return sz;
}

// The start of a tableau of the columns `sz`: its width, then the heading,
// an empty corner and the names of the whole schema (and, `jel` wide, an
// empty one for the marks of the rows).
std::string TabloFej(const MagyarazatAdat& a, std::string_view osztaly, const std::vector<double>& sz, double jel = 0) {
  double szelesseg = kCimkeSzelesseg + jel;
  std::string oszlopok = "<colgroup><col style=\"width:" + Mm(kCimkeSzelesseg) + "\">";
  for (const double x : sz) {
    oszlopok += "<col style=\"width:" + Mm(x) + "\">";
    szelesseg += x;
  }
  if (jel > 0) oszlopok += "<col style=\"width:" + Mm(jel) + "\">";
  std::string h = "<table class=\"tablo " + std::string(osztaly) + "\" style=\"width:" + Mm(szelesseg) + "\">\n" +
                  oszlopok + "</colgroup>\n<thead><tr><th></th>";
  for (std::uint32_t c = 0; c < a.oszlopok.oszlopDb; ++c) h += "<th>" + HtmlSzoveg(Nevsor(a, {c})) + "</th>";
  if (jel > 0) h += "<th class=\"jel\"></th>";
  return h + "</tr></thead>\n<tbody>\n";
}

// The empty tableau of the task: a row per component, a column per name of
// the whole schema, each cell room for a symbol and its replacements.
std::string UresTablo(const MagyarazatAdat& a) {
  const std::size_t sorok = a.oszlopok.semak.size();
  const double sor = std::min(11.0, kTabloMagassag / static_cast<double>(sorok + 1));
  std::string h = TabloFej(a, "ures", OszlopSzelessegek(a, 18, kTabloSzelesseg));
  for (std::size_t r = 0; r < sorok; ++r) {
    h += "<tr style=\"height:" + Mm(sor) + "\"><th>" + SorNev(r) + "</th>";
    for (std::uint32_t c = 0; c < a.oszlopok.oszlopDb; ++c) h += "<td></td>";
    h += "</tr>\n";
  }
  return h + "</tbody>\n</table>\n";
}

// The final tableau of the chase as the explanation holds it, its all-a rows
// marked.
std::string VegsoTablo(const MagyarazatAdat& a, Nyelv nyelv) {
  // The widest symbol is that of the last row; the font shrinks to fit it
  // in the narrowest column.
  const double jelek = static_cast<double>(Szimbolum(static_cast<std::int32_t>(a.vegsoTabla.size())).size());
  const std::vector<double> sz =
      OszlopSzelessegek(a, std::max(10.0, 0.6 * 10 * 0.3528 * jelek + 2), kTabloSzelesseg - kJelSzelesseg);
  const double pont = std::min(10.0, (*std::min_element(sz.begin(), sz.end()) - 1.0) / (0.6 * 0.3528 * jelek));
  char betu[32];
  std::snprintf(betu, sizeof betu, " style=\"font-size:%.1fpt\"", pont);
  std::string h = TabloFej(a, "vegso", sz, kJelSzelesseg);
  for (std::size_t r = 0; r < a.vegsoTabla.size(); ++r) {
    const bool csupaA = a.csupaASorok[r];
    h += std::string(csupaA ? "<tr class=\"csupa-a\">" : "<tr>") + "<th>" + SorNev(r) + "</th>";
    for (const std::int32_t s : a.vegsoTabla[r]) h += "<td" + std::string(betu) + ">" + Szimbolum(s) + "</td>";
    h += "<td class=\"jel\">" + (csupaA ? HtmlSzoveg(Mond(nyelv, Uz::kCsupaAJel)) : "") + "</td>";
    h += "</tr>\n";
  }
  return h + "</tbody>\n</table>\n";
}

// Whether the task gets tableaus: it has components, and the explanation
// went step by step (a summary's task is too large to chase by hand).
bool TablosE(const MagyarazatAdat& a) { return !a.tulNagy && !a.oszlopok.semak.empty() && a.oszlopok.oszlopDb > 0; }

double Suly(const Pontozas& p, Tetel t) { return p.suly[static_cast<std::size_t>(t)]; }

std::string ValtozatHtml(const Valtozat& v, std::string_view cim, Nyelv nyelv, const Pontozas& pontozas) {
  const MagyarazatAdat& a = v.adat;
  const std::string teljes = Nevsor(a, MindenOszlopa(a.oszlopok.oszlopDb));
  const bool nf = !a.oszlopok.semak.empty();
  const bool teljesNf = a.teljesVizsgalat.forma.has_value();  // the grader scores it only when decided
  const double osszes = Suly(pontozas, Tetel::kVesztesegmentes) +
                        (teljesNf ? Suly(pontozas, Tetel::kTeljesNormalforma) : 0) +
                        (nf ? Suly(pontozas, Tetel::kNormalformak) : 0) + Suly(pontozas, Tetel::kKulcsok) +
                        Suly(pontozas, Tetel::kFelbontasBcnf);
  std::string h = "<section class=\"valtozat\">\n<header class=\"fej\">\n<p class=\"cim\">" + HtmlSzoveg(cim) +
                  "</p>\n<h2>" + HtmlSzoveg(Mond(nyelv, Uz::kSorValtozat, {std::to_string(v.sorszam)})) +
                  "</h2>\n<table class=\"adatok\"><tr><td>" + HtmlSzoveg(Mond(nyelv, Uz::kSorNyomtatNev)) +
                  "</td><td class=\"mezo\"></td><td>" + HtmlSzoveg(Mond(nyelv, Uz::kSorNyomtatNeptun)) +
                  "</td><td class=\"mezo neptun\"></td><td>" + HtmlSzoveg(Mond(nyelv, Uz::kSorNyomtatPontszam)) +
                  "</td><td class=\"mezo pont\"></td><td>" +
                  HtmlSzoveg(Mond(nyelv, Uz::kSorNyomtatPontbol, {PontSzoveg(osszes)})) +
                  "</td></tr></table>\n</header>\n" + FeladatHtml(a, nyelv) + "<ol class=\"kerdesek\">\n";
  h += "<li>" + PontDoboz(Suly(pontozas, Tetel::kVesztesegmentes), nyelv) +
       Mondat(nyelv, Uz::kSorVesztesegmentesKerdes, {"\x01"});
  if (TablosE(a)) {
    h += "\n<p class=\"utmutato\">" + HtmlSzoveg(Mond(nyelv, Uz::kSorNyomtatUldozes)) + "</p>\n" + UresTablo(a);
  }
  h += "</li>\n";
  if (teljesNf) {
    h += "<li>" + PontDoboz(Suly(pontozas, Tetel::kTeljesNormalforma), nyelv) +
         Mondat(nyelv, Uz::kSorTeljesNfKerdes, {teljes, "\x01"}, true) + "</li>\n";
  }
  if (nf) {
    h += "<li>" + PontDoboz(Suly(pontozas, Tetel::kNormalformak), nyelv);
    for (std::size_t i = 0; i < a.oszlopok.semak.size(); ++i) {
      h += "<p>" + Mondat(nyelv, Uz::kSorNfKerdes, {std::to_string(i + 1), SemaNevsor(a, i), "\x01"}, true) + "</p>\n";
    }
    h += "</li>\n";
  }
  h += "<li>" + PontDoboz(Suly(pontozas, Tetel::kKulcsok), nyelv) +
       Mondat(nyelv, Uz::kSorKulcsKerdesIras, {teljes, "\x01"}) + "</li>\n";
  h += "<li>" + PontDoboz(Suly(pontozas, Tetel::kFelbontasBcnf), nyelv) +
       Mondat(nyelv, Uz::kSorBcnfKerdesIras, {teljes}) + "<span class=\"hely doboz\"></span></li>\n";
  return h + "</ol>\n</section>\n";
}

}  // namespace

std::string NyomtatHtml(const std::vector<Valtozat>& valtozatok, std::string_view cim, bool kulcsokkal, Nyelv nyelv,
                        const Pontozas& pontozas) {
  const std::string fejlec = HtmlSzoveg(cim);
  std::string h = "<!DOCTYPE html>\n<html lang=\"" + std::string(NyelvKod(nyelv)) +
                  "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + fejlec + "</title>\n<style>\n" +
                  std::string(kStilus) + "</style>\n</head>\n<body>\n";
  for (const Valtozat& v : valtozatok) h += ValtozatHtml(v, cim, nyelv, pontozas);
  if (kulcsokkal) {
    h += "<section class=\"megoldasok\">\n<p class=\"cim\">" + fejlec + "</p>\n<h1>" +
         HtmlSzoveg(Mond(nyelv, Uz::kSorMegoldasok)) + "</h1>\n";
    for (const Valtozat& v : valtozatok) {
      const MagyarazatAdat& a = v.adat;
      h += "<section class=\"megoldas\">\n<h2>" +
           HtmlSzoveg(Mond(nyelv, Uz::kSorValtozat, {std::to_string(v.sorszam)})) + "</h2>\n";
      if (TablosE(a) && a.vegsoTabla.size() == a.oszlopok.semak.size()) {
        h += "<p>" + HtmlSzoveg(Mond(nyelv, Uz::kSorNyomtatVegsoTabla)) + "</p>\n" + VegsoTablo(a, nyelv);
      }
      h += MegoldasHtml(a, nyelv, true) + "</section>\n";
    }
    h += "</section>\n";
  }
  return h + "</body>\n</html>\n";
}
