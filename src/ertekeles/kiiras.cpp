#include "ertekeles/kiiras.h"

#include <array>
#include <cstddef>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "feladat/nevmutatas.h"

namespace {

using Json = nlohmann::json;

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
  return Uzenet(Megallapitas{h.kod, h.uz, h.ertekek}, nyelv);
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
  ki << Mond(nyelv, Uz::kErtOsszesen, {NevMutatva(e.fajl), PontSzoveg(e.pont), PontSzoveg(e.max)}) << '\n';
  for (const TetelEredmeny& t : e.tetelek) {
    ki << "  "
       << Mond(nyelv, Uz::kErtTetelSor,
               {TetelNev(t.tetel), PontSzoveg(t.pont), PontSzoveg(t.max), Mond(nyelv, AllapotUz(t.allapot)),
                TetelUzenet(t, nyelv, v)})
       << '\n';
  }
  if (!e.hibak.empty()) {
    ki << Mond(nyelv, Uz::kErtOlvashatatlanResz) << '\n';
    for (const OlvasasiHiba& h : e.hibak) {
      const std::string hely = h.sor != 0 ? Mond(nyelv, Uz::kErtHelySor, {std::to_string(h.sor)})
                                          : NevMutatva(h.mezo.empty() ? "/" : h.mezo);
      ki << "  " << hely << ": " << HibaUzenet(h, nyelv) << '\n';
    }
  }
  if (!e.ertekelheto) ki << Mond(nyelv, Uz::kErtNemErtekelheto) << '\n';
}

std::string ErtekelesJson(const Ertekeles& e, Nyelv nyelv, Visszajelzes v) {
  Json tetelek = Json::array();
  for (const TetelEredmeny& t : e.tetelek) {
    Json reszletek = Json::array();
    if (v != Visszajelzes::kJelzes)
      for (const Megallapitas& m : t.megallapitasok) reszletek.push_back({{"kod", m.kod}, {"uzenet", Uzenet(m, nyelv)}});
    tetelek.push_back({{"tetel", TetelNev(t.tetel)},
                       {"pont", t.pont},
                       {"max", t.max},
                       {"allapot", AllapotNev(t.allapot)},
                       {"kod", v == Visszajelzes::kJelzes ? JelzesKod(t.allapot) : TetelKod(t)},
                       {"uzenet", TetelUzenet(t, nyelv, v)},
                       {"reszletek", std::move(reszletek)}});
  }
  Json hibak = Json::array();
  for (const OlvasasiHiba& h : e.hibak) {
    Json j = Json::object();
    if (h.sor != 0) j["sor"] = h.sor;
    else j["mezo"] = h.mezo;
    j["kod"] = h.kod;
    j["uzenet"] = HibaUzenet(h, nyelv);
    if (h.tetel) j["tetel"] = TetelNev(*h.tetel);
    hibak.push_back(std::move(j));
  }
  const Json j = {{"formatum", 1},
                  {"fajl", e.fajl},
                  {"ertekelheto", e.ertekelheto},
                  {"pont", e.pont},
                  {"max", e.max},
                  {"visszajelzes", VisszajelzesNev(v)},
                  {"nyelv", NyelvKod(nyelv)},
                  {"tetelek", std::move(tetelek)},
                  {"hibak", std::move(hibak)}};
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ErtekelesCsvIr(const std::vector<Ertekeles>& ertekelesek, std::ostream& ki) {
  std::array<bool, kTetelDb> van{};
  for (const Ertekeles& e : ertekelesek)
    for (const TetelEredmeny& t : e.tetelek) van[static_cast<std::size_t>(t.tetel)] = true;
  const auto Mezo = [&](std::string_view s) {
    if (s.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(s);
    std::string q = "\"";
    for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
  };
  ki << "fajl,pont,max,ertekelheto";
  for (std::size_t i = 0; i < kTetelDb; ++i)
    if (van[i]) ki << ',' << TetelNev(static_cast<Tetel>(i));
  ki << '\n';
  for (const Ertekeles& e : ertekelesek) {
    ki << Mezo(e.fajl) << ',' << PontSzoveg(e.pont) << ',' << PontSzoveg(e.max) << ','
       << (e.ertekelheto ? "igen" : "nem");
    for (std::size_t i = 0; i < kTetelDb; ++i) {
      if (!van[i]) continue;
      ki << ',';
      for (const TetelEredmeny& t : e.tetelek)
        if (static_cast<std::size_t>(t.tetel) == i) ki << PontSzoveg(t.pont);
    }
    ki << '\n';
  }
}
