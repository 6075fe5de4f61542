#include "feladatsor/kertjson.h"

#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

Json TartomanyJson(const Tartomany& t) { return Json{{"tol", t.tol}, {"ig", t.ig}}; }

Json KertJsonErtek(const Kert& k) {
  Json j = Json::object();
  const auto T = [&](const char* nev, const std::optional<Tartomany>& t) {
    if (t) j[nev] = TartomanyJson(*t);
  };
  T("attributumok", k.attributumok);
  T("semak", k.semak);
  T("fuggosegek", k.fuggosegek);
  T("bal", k.bal);
  if (k.vesztesegmentes) j["vesztesegmentes"] = *k.vesztesegmentes;
  T("menetek", k.menetek);
  T("kulcsok", k.kulcsok);
  if (k.normalforma) j["normalforma"] = NormalformaNev(*k.normalforma);
  if (k.fuggosegorzo) j["fuggosegorzo"] = *k.fuggosegorzo;
  j["nevek"] = k.nevek == NevForras::kBetuk ? "betuk" : "szavak";
  return j;
}

}  // namespace

std::string KertJson(const Kert& kert) { return KertJsonErtek(kert).dump(); }

std::optional<Kert> KertJsonbol(std::string_view szoveg) {
  const Json j = Json::parse(szoveg, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  Kert k;
  const std::pair<const char*, std::optional<Tartomany> Tulajdonsagok::*> tartomanyok[] = {
      {"attributumok", &Tulajdonsagok::attributumok}, {"semak", &Tulajdonsagok::semak},
      {"fuggosegek", &Tulajdonsagok::fuggosegek},     {"bal", &Tulajdonsagok::bal},
      {"menetek", &Tulajdonsagok::menetek},           {"kulcsok", &Tulajdonsagok::kulcsok}};
  for (const auto& [kulcs, ertek] : j.items()) {
    bool ismert = false;
    for (const auto& [nev, mezo] : tartomanyok) {
      if (kulcs != nev) continue;
      ismert = true;
      if (!ertek.is_object() || ertek.size() != 2 || !ertek.contains("tol") || !ertek.contains("ig") ||
          !ertek["tol"].is_number_unsigned() || !ertek["ig"].is_number_unsigned()) {
        return std::nullopt;
      }
      const auto tol = ertek["tol"].get<std::uint64_t>(), ig = ertek["ig"].get<std::uint64_t>();
      if (tol > ig || ig > 1000000) return std::nullopt;
      k.*mezo = Tartomany{static_cast<std::uint32_t>(tol), static_cast<std::uint32_t>(ig)};
    }
    if (ismert) continue;
    if (kulcs == "vesztesegmentes" || kulcs == "fuggosegorzo") {
      if (!ertek.is_boolean()) return std::nullopt;
      (kulcs == "vesztesegmentes" ? k.vesztesegmentes : k.fuggosegorzo) = ertek.get<bool>();
    } else if (kulcs == "normalforma") {
      if (!ertek.is_string()) return std::nullopt;
      for (Normalforma f : {Normalforma::k1NF, Normalforma::k2NF, Normalforma::k3NF, Normalforma::kBCNF}) {
        if (ertek.get<std::string>() == NormalformaNev(f)) k.normalforma = f;
      }
      if (!k.normalforma) return std::nullopt;
    } else if (kulcs == "nevek") {
      if (ertek == "betuk") {
        k.nevek = NevForras::kBetuk;
      } else if (ertek == "szavak") {
        k.nevek = NevForras::kSzavak;
      } else {
        return std::nullopt;
      }
    } else {
      return std::nullopt;
    }
  }
  return k;
}
