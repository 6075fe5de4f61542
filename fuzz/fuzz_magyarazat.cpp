// Reads arbitrary bytes as a task and builds its explanation: the text and
// the JSON must come out, the JSON must parse, say the report's verdict and
// give back every name of the task byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "feladat/feladat.h"
#include "magyarazat/json.h"
#include "magyarazat/szoveg.h"
#include "teszt/tesztsegito.h"

namespace {

using teszt::Beolvas;

[[noreturn]] void Elter(const std::string& mi, const std::string& bemenet) {
  std::cerr << "elteres: " << mi << "\n--- feladat ---\n" << bemenet << "\n---\n";
  std::abort();
}

std::string Nev(const nlohmann::json& j) {
  if (j.is_string()) return j.get<std::string>();
  const std::string hexa = j.at("bajtok").get<std::string>();
  std::string ki;
  for (std::size_t i = 0; i + 1 < hexa.size(); i += 2) {
    ki.push_back(static_cast<char>(std::stoi(hexa.substr(i, 2), nullptr, 16)));
  }
  return ki;
}

bool NevekEgyeznek(const nlohmann::json& j, const std::vector<std::string>& nevek) {
  if (j.size() != nevek.size()) return false;
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    if (Nev(j[i]) != nevek[i]) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  const std::string bemenet(reinterpret_cast<const char*>(adat), meret);
  const Feladat feladat = Beolvas(bemenet);
  const MagyarazatAdat a = MagyarazatKeszit(feladat, "feladat.txt");
  for (const auto& [nyelv, belsoHiba] : {std::pair{Nyelv::kMagyar, "BELSŐ HIBA"}, std::pair{Nyelv::kAngol, "INTERNAL ERROR"}}) {
    std::ostringstream szoveg;
    MagyarazatSzovegIr(a, nyelv, szoveg);
    if (szoveg.str().find(belsoHiba) != std::string::npos) Elter("belso hiba a szovegben", bemenet);
  }

  const nlohmann::json j = nlohmann::json::parse(MagyarazatJson(a));
  const bool vesztesegmentes = feladat.VesztesegmentesE();
  if (j.at("dontes") != (vesztesegmentes ? "vesztesegmentes" : "nem vesztesegmentes")) Elter("dontes", bemenet);
  if (j.at("semak").size() != feladat.semak().size() || j.at("fuggosegek").size() != feladat.fuggosegek().size()) {
    Elter("meret", bemenet);
  }
  for (std::size_t k = 0; k < feladat.semak().size(); ++k) {
    if (!NevekEgyeznek(j["semak"][k], feladat.semak()[k]->attributumok)) Elter("sema nevei", bemenet);
  }
  for (std::size_t k = 0; k < feladat.fuggosegek().size(); ++k) {
    if (!NevekEgyeznek(j["fuggosegek"][k]["bal"], feladat.fuggosegek()[k]->bal) ||
        !NevekEgyeznek(j["fuggosegek"][k]["jobb"], feladat.fuggosegek()[k]->jobb)) {
      Elter("fuggoseg nevei", bemenet);
    }
  }
  return 0;
}
