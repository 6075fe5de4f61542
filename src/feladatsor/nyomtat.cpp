#include "feladatsor/nyomtat.h"

#include "feladatsor/html.h"

namespace {

// For print: A4 with margins, a variant never split across pages, the
// solutions from a new page, answer lines to write on.
constexpr std::string_view kStilus = R"(@page { size: A4; margin: 18mm 16mm; }
body { font-family: "DejaVu Serif", Georgia, serif; font-size: 11pt; line-height: 1.35; color: #000; background: #fff; margin: 0 auto; max-width: 180mm; }
h1 { font-size: 16pt; margin: 0 0 8mm; }
h2 { font-size: 13pt; margin: 0 0 2mm; }
pre { font-family: "DejaVu Sans Mono", monospace; font-size: 10.5pt; margin: 1mm 0 3mm 6mm; }
p { margin: 1mm 0; }
section.valtozat { break-inside: avoid; page-break-inside: avoid; padding: 4mm 0; border-bottom: 0.3mm solid #888; }
section.megoldasok { break-before: page; page-break-before: always; }
section.megoldas { break-inside: avoid; page-break-inside: avoid; padding: 2mm 0; }
ol { margin: 2mm 0; padding-left: 6mm; }
li { margin: 2mm 0; }
.hely { display: inline-block; min-width: 40mm; border-bottom: 0.3mm solid #000; }
.hely.hosszu { display: block; min-width: 0; height: 14mm; border: 0.3mm solid #000; margin-top: 1mm; }
)";

// A question whose placeholder {n} is the line to write on.
std::string Kerdes(Nyelv nyelv, Uz uz, std::initializer_list<std::string_view> ertekek, bool hosszu = false) {
  std::string s = HtmlSzoveg(Mond(nyelv, uz, ertekek));
  const std::size_t p = s.find('\x01');
  if (p != std::string::npos) s.replace(p, 1, hosszu ? "" : "<span class=\"hely\"></span>");
  return "<li>" + s + (hosszu ? "<span class=\"hely hosszu\"></span>" : "") + "</li>\n";
}

}  // namespace

std::string NyomtatHtml(const std::vector<Valtozat>& valtozatok, std::string_view cim, bool kulcsokkal, Nyelv nyelv) {
  const std::string fejlec = HtmlSzoveg(Mond(nyelv, Uz::kSorCim, {cim}));
  std::string h = "<!DOCTYPE html>\n<html lang=\"" + std::string(NyelvKod(nyelv)) +
                  "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + fejlec + "</title>\n<style>\n" +
                  std::string(kStilus) + "</style>\n</head>\n<body>\n<h1>" + fejlec + "</h1>\n";
  for (const Valtozat& v : valtozatok) {
    const MagyarazatAdat& a = v.adat;
    const std::string teljes = Nevsor(a, MindenOszlopa(a.oszlopok.oszlopDb));
    h += "<section class=\"valtozat\">\n<h2>" + HtmlSzoveg(Mond(nyelv, Uz::kSorValtozat, {std::to_string(v.sorszam)})) +
         "</h2>\n" + FeladatHtml(a, nyelv) + "<ol>\n";
    h += Kerdes(nyelv, Uz::kSorVesztesegmentesKerdes, {"\x01"});
    for (std::size_t i = 0; i < a.oszlopok.semak.size(); ++i) {
      h += Kerdes(nyelv, Uz::kSorNfKerdes, {std::to_string(i + 1), SemaNevsor(a, i), "\x01"});
    }
    h += Kerdes(nyelv, Uz::kSorKulcsKerdesIras, {teljes, "\x01"});
    h += Kerdes(nyelv, Uz::kSorBcnfKerdesIras, {teljes}, true);
    h += "</ol>\n</section>\n";
  }
  if (kulcsokkal) {
    h += "<section class=\"megoldasok\">\n<h1>" + HtmlSzoveg(Mond(nyelv, Uz::kSorMegoldasok)) + "</h1>\n";
    for (const Valtozat& v : valtozatok) {
      h += "<section class=\"megoldas\">\n<h2>" +
           HtmlSzoveg(Mond(nyelv, Uz::kSorValtozat, {std::to_string(v.sorszam)})) + "</h2>\n" +
           MegoldasHtml(v.adat, nyelv, true) + "</section>\n";
    }
    h += "</section>\n";
  }
  return h + "</body>\n</html>\n";
}
