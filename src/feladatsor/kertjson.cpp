#include "feladatsor/kertjson.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

Json TartomanyJson(const Tartomany& t) { return Json{{"tol", t.tol}, {"ig", t.ig}}; }

Json KertJsonErtek(const Kert& k) {
  Json j = Json::object();
  for (const TulajdonsagLeiras& l : kTulajdonsagTabla) {
    const std::string nev(l.nev);
    switch (l.fajta) {
      case TulajdonsagFajta::kTartomany:
        if (k.*l.tartomany) j[nev] = TartomanyJson(*(k.*l.tartomany));
        break;
      case TulajdonsagFajta::kIgenNem:
        if (k.*l.igenNem) j[nev] = *(k.*l.igenNem);
        break;
      case TulajdonsagFajta::kNormalforma:
        if (k.*l.normalforma) j[nev] = NormalformaNev(*(k.*l.normalforma));
        break;
    }
  }
  j["nevek"] = NevForrasNev(k.nevek);
  Json engedd = Json::array();
  for (const ElfajulasLeiras& l : kElfajulasTabla) {
    if (Jelzo(k.engedett, l.elfajulas)) engedd.push_back(l.nev);
  }
  j["engedd"] = std::move(engedd);
  return j;
}

}  // namespace

std::string KertJson(const Kert& kert) { return KertJsonErtek(kert).dump(); }

std::optional<Kert> KertJsonbol(std::string_view szoveg) {
  const Json j = Json::parse(szoveg, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  Kert k;
  // A request written before "engedd" was made without these exclusions.
  if (!j.contains("engedd")) k.engedett.fill(true);
  for (const auto& [kulcs, ertek] : j.items()) {
    // The JSON's fields are the Hungarian spellings alone: they are the files' interface.
    const auto sor = std::find_if(kTulajdonsagTabla.begin(), kTulajdonsagTabla.end(),
                                  [&nev = kulcs](const TulajdonsagLeiras& l) { return nev == l.nev; });
    if (sor != kTulajdonsagTabla.end() && sor->fajta == TulajdonsagFajta::kTartomany) {
      if (!ertek.is_object() || ertek.size() != 2 || !ertek.contains("tol") || !ertek.contains("ig") ||
          !ertek["tol"].is_number_unsigned() || !ertek["ig"].is_number_unsigned()) {
        return std::nullopt;
      }
      const auto tol = ertek["tol"].get<std::uint64_t>(), ig = ertek["ig"].get<std::uint64_t>();
      if (tol > ig || ig > 1000000) return std::nullopt;
      k.*sor->tartomany = Tartomany{static_cast<std::uint32_t>(tol), static_cast<std::uint32_t>(ig)};
    } else if (sor != kTulajdonsagTabla.end() && sor->fajta == TulajdonsagFajta::kIgenNem) {
      if (!ertek.is_boolean()) return std::nullopt;
      k.*sor->igenNem = ertek.get<bool>();
    } else if (sor != kTulajdonsagTabla.end()) {
      if (!ertek.is_string()) return std::nullopt;
      for (Normalforma f : {Normalforma::k1NF, Normalforma::k2NF, Normalforma::k3NF, Normalforma::kBCNF}) {
        if (ertek.get<std::string>() == NormalformaNev(f)) k.*sor->normalforma = f;
      }
      if (!(k.*sor->normalforma)) return std::nullopt;
    } else if (kulcs == "engedd") {
      if (!ertek.is_array()) return std::nullopt;
      for (const Json& n : ertek) {
        // The files' interface: the Hungarian spellings alone.
        const std::optional<Elfajulas> e = n.is_string() ? ElfajulasOlvas(n.get<std::string>()) : std::nullopt;
        if (!e || kElfajulasTabla[static_cast<std::size_t>(*e)].nev != n.get<std::string>()) return std::nullopt;
        Jelzo(k.engedett, *e) = true;
      }
    } else if (kulcs == "nevek") {
      const std::optional<NevForras> forras = ertek.is_string() ? NevForrasOlvas(ertek.get<std::string>()) : std::nullopt;
      if (!forras) return std::nullopt;
      k.nevek = *forras;
    } else {
      return std::nullopt;
    }
  }
  return k;
}
