#include "ertekeles/pontozas.h"

#include <cstddef>

#include "ertekeles/jsonolvaso.h"
#include "feladat/nevmutatas.h"

std::optional<Pontozas> PontozasOlvas(std::string_view szoveg, Nyelv nyelv, std::string* hiba) {
  const JsonBeolvasott b = JsonBeolvas(szoveg);
  if (b.hiba) {
    switch (b.hiba->fajta) {
      case JsonHibaFajta::kSzintaxis: *hiba = Mond(nyelv, Uz::kErtPontozasJson, {std::to_string(b.hiba->bajt)}); break;
      case JsonHibaFajta::kTulMely:
        *hiba = Mond(nyelv, Uz::kErtPontozasTulMely, {NevMutatva(b.hiba->mutato), std::to_string(kJsonMaxMelyseg)});
        break;
      case JsonHibaFajta::kTulSokErtek:
        *hiba = Mond(nyelv, Uz::kErtPontozasTulNagy, {NevMutatva(b.hiba->mutato), std::to_string(kJsonMaxErtek)});
        break;
      case JsonHibaFajta::kTulNagySzam:
        *hiba = Mond(nyelv, Uz::kErtPontozasSzam, {NevMutatva(b.hiba->mutato), NevMutatva(b.hiba->szam)});
        break;
    }
    return std::nullopt;
  }
  const nlohmann::json& j = b.ertek;
  if (!j.is_object()) {
    *hiba = Mond(nyelv, Uz::kErtPontozasJson, {"1"});
    return std::nullopt;
  }
  if (!b.ismeteltKulcsok.empty()) {
    *hiba = Mond(nyelv, Uz::kErtPontozasIsmetelt, {NevMutatva(b.ismeteltKulcsok.front())});
    return std::nullopt;
  }
  Pontozas p;
  for (const auto& [kulcs, ertek] : j.items()) {
    const auto t = TetelNevbol(kulcs);
    if (!t) {
      std::string tetelek;
      for (std::size_t i = 0; i < kTetelDb; ++i) tetelek += (i ? ", " : "") + std::string(TetelNev(static_cast<Tetel>(i)));
      *hiba = Mond(nyelv, Uz::kErtPontozasTetel, {NevMutatva(kulcs), tetelek});
      return std::nullopt;
    }
    // Finite by the reader; at most kMaxSuly, so that no sum overflows.
    if (!ertek.is_number() || ertek.get<double>() < 0 || ertek.get<double>() > kMaxSuly) {
      *hiba = Mond(nyelv, Uz::kErtPontozasSuly, {NevMutatva(kulcs), std::to_string(static_cast<int>(kMaxSuly))});
      return std::nullopt;
    }
    p.suly[static_cast<std::size_t>(*t)] = ertek.get<double>();
    p.kotelezo[static_cast<std::size_t>(*t)] = true;
  }
  return p;
}

Pontozas FeladatsorPontozas() {
  Pontozas p;
  for (const Tetel t : {Tetel::kVesztesegmentes, Tetel::kTeljesNormalforma, Tetel::kNormalformak, Tetel::kKulcsok,
                        Tetel::kFelbontasBcnf})
    p.kotelezo[static_cast<std::size_t>(t)] = true;
  return p;
}
