#include "ertekeles/kiiras.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <ostream>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "feladat/nevmutatas.h"

std::string PontSzoveg(double p) {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(2);
  s << p;
  std::string x = s.str();
  while (!x.empty() && x.back() == '0') x.pop_back();
  if (!x.empty() && x.back() == '.') x.pop_back();
  return x;
}

namespace {

using Json = nlohmann::json;

Uz AllapotUz(Allapot a) {
  switch (a) {
    case Allapot::kHelyes: return Uz::kErtAllapotHelyes;
    case Allapot::kReszben: return Uz::kErtAllapotReszben;
    case Allapot::kHibas: return Uz::kErtAllapotHibas;
    case Allapot::kHianyzik: return Uz::kErtAllapotHianyzik;
    case Allapot::kOlvashatatlan: return Uz::kErtAllapotOlvashatatlan;
    case Allapot::kEldontetlen: return Uz::kErtAllapotEldontetlen;
  }
  return Uz::kErtAllapotHibas;
}

std::string Uzenet(const Megallapitas& m, Nyelv nyelv) {
  switch (m.ertekek.size()) {
    case 0: return Mond(nyelv, m.uz);
    case 1: return Mond(nyelv, m.uz, {m.ertekek[0]});
    case 2: return Mond(nyelv, m.uz, {m.ertekek[0], m.ertekek[1]});
    case 3: return Mond(nyelv, m.uz, {m.ertekek[0], m.ertekek[1], m.ertekek[2]});
    case 4: return Mond(nyelv, m.uz, {m.ertekek[0], m.ertekek[1], m.ertekek[2], m.ertekek[3]});
    default: return Mond(nyelv, m.uz, {m.ertekek[0], m.ertekek[1], m.ertekek[2], m.ertekek[3], m.ertekek[4]});
  }
}

std::string HibaUzenet(const OlvasasiHiba& h, Nyelv nyelv) {
  Megallapitas m{h.kod, h.uz, h.ertekek};
  if (h.nyelvi != NyelviErtek::kNincs) m.ertekek.push_back(NyelviErtekSzoveg(h.nyelvi, nyelv));
  return Uzenet(m, nyelv);
}

// The place of a fault or a note for a person: the line, the JSON Pointer,
// or the whole answer.
std::string HelySzoveg(const OlvasasiHiba& h, Nyelv nyelv) {
  if (h.sor != 0) return Mond(nyelv, Uz::kErtHelySor, {std::to_string(h.sor)});
  if (h.mezo.empty()) return Mond(nyelv, Uz::kErtHelyEgesz);
  return NevMutatva(h.mezo);
}

// A list of places under its title, apart from the items above it.
void HelyekIr(const std::vector<OlvasasiHiba>& l, Uz cim, Nyelv nyelv, std::ostream& ki) {
  if (l.empty()) return;
  ki << '\n' << Mond(nyelv, cim) << '\n';
  for (const OlvasasiHiba& h : l) ki << "  " << HelySzoveg(h, nyelv) << ": " << HibaUzenet(h, nyelv) << '\n';
}

Json HelyekJson(const std::vector<OlvasasiHiba>& l, Nyelv nyelv) {
  Json ki = Json::array();
  for (const OlvasasiHiba& h : l) {
    Json j = Json::object();
    if (h.sor != 0) j["sor"] = h.sor;
    else j["mezo"] = h.mezo;
    j["kod"] = h.kod;
    j["uzenet"] = HibaUzenet(h, nyelv);
    if (h.tetel) j["tetel"] = TetelNev(*h.tetel);
    ki.push_back(std::move(j));
  }
  return ki;
}

// Nothing of the answer was scored: its file was not read, it names another
// task, or none of its items could be read.
bool SemmiPontozott(const Ertekeles& e) {
  return !e.ertekelheto && std::all_of(e.tetelek.begin(), e.tetelek.end(), [](const TetelEredmeny& t) {
           return t.allapot == Allapot::kOlvashatatlan;
         });
}

// A text cell of the grade book: quoted when it holds a separator, a quote or
// a line break; one a spreadsheet would take for a formula (starting with
// '=', '+', '-', '@', a tab or a carriage return, as the OWASP CSV injection
// guidance lists them) is quoted with a ' before it, so that it is shown as
// text and never run.
std::string CsvSzoveg(std::string_view s) {
  const bool keplet = !s.empty() && std::string_view("=+-@\t\r").find(s.front()) != std::string_view::npos;
  if (!keplet && s.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(s);
  std::string q = keplet ? "\"'" : "\"";
  for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

std::string_view JelzesKod(Allapot a) {
  switch (a) {
    case Allapot::kHelyes: return "HELYES";
    case Allapot::kReszben: return "RESZBEN";
    case Allapot::kHibas: return "HIBAS";
    case Allapot::kHianyzik: return "HIANYZIK";
    case Allapot::kOlvashatatlan: return "OLVASHATATLAN";
    case Allapot::kEldontetlen: return "ELDONTETLEN";
  }
  return "HIBAS";
}

}  // namespace

std::string OlvasasiHibaSzoveg(const OlvasasiHiba& h, Nyelv nyelv) {
  return (h.sor != 0 || !h.mezo.empty() ? HelySzoveg(h, nyelv) + ": " : std::string()) + HibaUzenet(h, nyelv);
}

std::string_view TetelKod(const TetelEredmeny& t) {
  return t.megallapitasok.empty() ? JelzesKod(t.allapot) : std::string_view(t.megallapitasok.front().kod);
}

std::string TetelUzenet(const TetelEredmeny& t, Nyelv nyelv, Visszajelzes v) {
  if (v == Visszajelzes::kJelzes) return Mond(nyelv, AllapotUz(t.allapot));
  std::string ki;
  for (const Megallapitas& m : t.megallapitasok) {
    if (!ki.empty()) ki += ' ';
    ki += Uzenet(m, nyelv);
  }
  return ki;
}

void ErtekelesSzovegIr(const Ertekeles& e, Nyelv nyelv, Visszajelzes v, std::ostream& ki) {
  // A grade that does not count shows no score: neither the total nor an
  // item that was not read. A class run names the variant graded against.
  if (e.valtozat) {
    const std::string valtozat = std::to_string(*e.valtozat);
    if (e.ertekelheto)
      ki << Mond(nyelv, Uz::kErtOsszesenValtozat, {NevMutatva(e.fajl), valtozat, PontSzoveg(e.pont), PontSzoveg(e.max)});
    else
      ki << Mond(nyelv, Uz::kErtOsszesenNemSzamitValtozat, {NevMutatva(e.fajl), valtozat});
  } else if (e.ertekelheto) {
    ki << Mond(nyelv, Uz::kErtOsszesen, {NevMutatva(e.fajl), PontSzoveg(e.pont), PontSzoveg(e.max)});
  } else {
    ki << Mond(nyelv, Uz::kErtOsszesenNemSzamit, {NevMutatva(e.fajl)});
  }
  ki << '\n';
  for (const TetelEredmeny& t : e.tetelek) {
    ki << "  ";
    if (t.allapot == Allapot::kOlvashatatlan)
      ki << Mond(nyelv, Uz::kErtTetelSorPontNelkul,
                 {TetelSzo(t.tetel, nyelv), Mond(nyelv, AllapotUz(t.allapot)), TetelUzenet(t, nyelv, v)});
    else
      ki << Mond(nyelv, Uz::kErtTetelSor,
                 {TetelSzo(t.tetel, nyelv), PontSzoveg(t.pont), PontSzoveg(t.max), Mond(nyelv, AllapotUz(t.allapot)),
                  TetelUzenet(t, nyelv, v)});
    ki << '\n';
  }
  HelyekIr(e.hibak, Uz::kErtOlvashatatlanResz, nyelv, ki);
  HelyekIr(e.megjegyzesek, Uz::kErtMegjegyzesekResz, nyelv, ki);
  if (!e.ertekelheto) ki << Mond(nyelv, Uz::kErtNemErtekelheto) << '\n';
}

std::string ErtekelesJson(const Ertekeles& e, Nyelv nyelv, Visszajelzes v) {
  Json tetelek = Json::array();
  for (const TetelEredmeny& t : e.tetelek) {
    Json reszletek = Json::array();
    if (v != Visszajelzes::kJelzes)
      for (const Megallapitas& m : t.megallapitasok) reszletek.push_back({{"kod", m.kod}, {"uzenet", Uzenet(m, nyelv)}});
    tetelek.push_back({{"tetel", TetelNev(t.tetel)},
                       {"nev", TetelSzo(t.tetel, nyelv)},
                       {"pont", t.pont},
                       {"max", t.max},
                       {"allapot", AllapotNev(t.allapot)},
                       {"kod", v == Visszajelzes::kJelzes ? JelzesKod(t.allapot) : TetelKod(t)},
                       {"uzenet", TetelUzenet(t, nyelv, v)},
                       {"reszletek", std::move(reszletek)}});
  }
  Json j = {{"formatum", 1},
           {"fajl", e.fajl},
           {"ertekelheto", e.ertekelheto},
           {"pont", e.pont},
           {"max", e.max},
           {"visszajelzes", VisszajelzesNev(v)},
           {"nyelv", NyelvKod(nyelv)},
           {"tetelek", std::move(tetelek)},
           {"hibak", HelyekJson(e.hibak, nyelv)},
           {"megjegyzesek", HelyekJson(e.megjegyzesek, nyelv)}};
  if (e.valtozat) j["valtozat"] = *e.valtozat;
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ErtekelesCsvIr(const std::vector<Ertekeles>& ertekelesek, Nyelv nyelv, std::ostream& ki) {
  ki << "fajl,valtozat,pont,max,szazalek,ertekelheto,ok";
  for (std::size_t i = 0; i < kTetelDb; ++i) ki << ',' << TetelNev(static_cast<Tetel>(i));
  ki << '\n';
  for (const Ertekeles& e : ertekelesek) {
    const bool semmi = SemmiPontozott(e);
    std::string ok;
    for (const OlvasasiHiba& h : e.hibak) ok += (ok.empty() ? "" : "; ") + OlvasasiHibaSzoveg(h, nyelv);
    ki << CsvSzoveg(e.fajl) << ',' << (e.valtozat ? std::to_string(*e.valtozat) : std::string()) << ',';
    if (semmi) ki << "-,-,-";
    else ki << PontSzoveg(e.pont) << ',' << PontSzoveg(e.max) << ',' << (e.max > 0 ? PontSzoveg(100 * e.pont / e.max) : "");
    ki << ',' << (e.ertekelheto ? "igen" : "nem") << ',' << CsvSzoveg(ok);
    std::array<const TetelEredmeny*, kTetelDb> tetelek{};
    for (const TetelEredmeny& t : e.tetelek) tetelek[static_cast<std::size_t>(t.tetel)] = &t;
    for (const TetelEredmeny* t : tetelek) {
      ki << ',';
      if (semmi || (t && (t->allapot == Allapot::kOlvashatatlan || t->allapot == Allapot::kEldontetlen))) ki << '-';
      else if (t) ki << PontSzoveg(t->pont);
    }
    ki << '\n';
  }
}
