#include "ertekeles/pontozas.h"

#include <cmath>
#include <cstddef>

#include <nlohmann/json.hpp>

#include "feladat/nevmutatas.h"

std::optional<Pontozas> PontozasOlvas(std::string_view szoveg, Nyelv nyelv, std::string* hiba) {
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(szoveg);
  } catch (const nlohmann::json::parse_error& e) {
    *hiba = Mond(nyelv, Uz::kErtPontozasJson, {std::to_string(e.byte)});
    return std::nullopt;
  }
  if (!j.is_object()) {
    *hiba = Mond(nyelv, Uz::kErtPontozasJson, {"1"});
    return std::nullopt;
  }
  Pontozas p;
  for (const auto& [kulcs, ertek] : j.items()) {
    const auto t = TetelNevbol(kulcs);
    if (!t) {
      *hiba = Mond(nyelv, Uz::kErtPontozasTetel, {NevMutatva(kulcs)});
      return std::nullopt;
    }
    if (!ertek.is_number() || ertek.get<double>() < 0 || !std::isfinite(ertek.get<double>())) {
      *hiba = Mond(nyelv, Uz::kErtPontozasSuly, {NevMutatva(kulcs)});
      return std::nullopt;
    }
    p.suly[static_cast<std::size_t>(*t)] = ertek.get<double>();
    p.kotelezo[static_cast<std::size_t>(*t)] = true;
  }
  return p;
}
