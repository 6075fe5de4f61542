#include "feladatsor/html.h"

#include "feladat/feladat.h"
#include "feladat/nevmutatas.h"

std::string HtmlSzoveg(std::string_view s) {
  std::string ki;
  ki.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '&': ki += "&amp;"; break;
      case '<': ki += "&lt;"; break;
      case '>': ki += "&gt;"; break;
      case '"': ki += "&quot;"; break;
      case '\'': ki += "&#39;"; break;
      case '{': ki += "&#123;"; break;
      case '}': ki += "&#125;"; break;
      default: ki += c;
    }
  }
  return ki;
}

std::string HtmlPontosan(std::string_view s, std::string_view tovabbi) {
  std::string ki;
  ki.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == ' ' && (i == 0 || i + 1 == s.size() || s[i - 1] == ' ')) {
      ki += "&#160;";
    } else if (std::string_view("&<>\"'").find(c) != std::string_view::npos ||
               tovabbi.find(c) != std::string_view::npos) {
      ki += "&#" + std::to_string(static_cast<unsigned char>(c)) + ";";
    } else {
      ki += c;
    }
  }
  return ki;
}

std::string Nevsor(const MagyarazatAdat& adat, const Oszlophalmaz& h) {
  std::string ki;
  const std::vector<std::string>& nevek = adat.feladat->teljesSema().attributumok;
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (i) ki += ',';
    NevMutat(nevek[h[i]], ki);
  }
  return ki;
}

std::string Nevsorok(const MagyarazatAdat& adat, const std::vector<Oszlophalmaz>& hk, std::string_view elvalaszto) {
  std::string ki;
  for (std::size_t i = 0; i < hk.size(); ++i) {
    if (i) ki += elvalaszto;
    ki += Nevsor(adat, hk[i]);
  }
  return ki;
}

namespace {

std::string Lista(const std::vector<std::string>& nevek) {
  std::string ki;
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    if (i) ki += ',';
    NevMutat(nevek[i], ki);
  }
  return ki;
}

}  // namespace

std::string SemaNevsor(const MagyarazatAdat& adat, std::size_t i) {
  return Lista(adat.feladat->semak()[i]->attributumok);
}

std::string FeladatHtml(const MagyarazatAdat& adat, Nyelv nyelv) {
  const Feladat& f = *adat.feladat;
  std::string ki = "<p>" + HtmlSzoveg(Mond(nyelv, Uz::kSorSemak)) + "</p>\n<pre>";
  for (const auto& s : f.semak()) ki += HtmlSzoveg(Lista(s->attributumok)) + "\n";
  ki += "</pre>\n<p>" + HtmlSzoveg(Mond(nyelv, Uz::kSorFuggosegek)) + "</p>\n<pre>";
  for (const auto& d : f.fuggosegek()) ki += HtmlSzoveg(Lista(d->bal) + "->" + Lista(d->jobb)) + "\n";
  ki += "</pre>\n";
  return ki;
}

bool BcnfJavaslatE(const MagyarazatAdat& a) { return a.bcnf && !a.bcnfHibas && a.bcnf->nemDontott.empty(); }

std::string MegoldasHtml(const MagyarazatAdat& a, Nyelv nyelv, bool bcnf) {
  const auto Bekezdes = [](const std::string& s) { return "<p>" + HtmlSzoveg(s) + "</p>\n"; };
  std::string ki = Bekezdes(a.tanu ? Mond(nyelv, Uz::kSorMegoldasVesztesegmentes, {std::to_string(*a.tanu + 1)})
                                   : Mond(nyelv, Uz::kSorMegoldasVeszteseges));
  if (const auto& nf = a.teljesVizsgalat.forma) ki += Bekezdes(Mond(nyelv, Uz::kSorMegoldasTeljesNf, {NormalformaNev(*nf)}));
  for (std::size_t i = 0; i < a.semaVizsgalatok.size(); ++i) {
    if (const auto& nf = a.semaVizsgalatok[i].forma) {
      ki += Bekezdes(Mond(nyelv, Uz::kSorMegoldasNf, {std::to_string(i + 1), NormalformaNev(*nf)}));
    }
  }
  if (a.kulcsok.teljes) ki += Bekezdes(Mond(nyelv, Uz::kSorMegoldasKulcsok, {Nevsorok(a, a.kulcsok.kulcsok, " | ")}));
  if (bcnf && BcnfJavaslatE(a)) ki += Bekezdes(Mond(nyelv, Uz::kSorBcnfKulcs, {Nevsorok(a, a.bcnf->semak, " | ")}));
  return ki;
}
