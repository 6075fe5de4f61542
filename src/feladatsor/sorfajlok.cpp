#include "feladatsor/sorfajlok.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "feladat/sha256.h"
#include "feladatsor/kertjson.h"
#include "magyarazat/json.h"
#include "nyelv/verzio.h"

namespace {

using Json = nlohmann::ordered_json;

template <typename T>
Json Opcio(const std::optional<T>& x) {
  return x ? Json(*x) : Json(nullptr);
}

// The field of `t`, as the table spells it.
std::string Mezo(Tulajdonsag t) { return std::string(TulajdonsagNev(t)); }

Json ElertJson(const Elert& e) {
  Json j = Json{{Mezo(Tulajdonsag::kAttributumok), e.attributumok},
              {Mezo(Tulajdonsag::kSemak), e.semak},
              {Mezo(Tulajdonsag::kFuggosegek), e.fuggosegek},
              {Mezo(Tulajdonsag::kBal), Json{{"tol", e.balLegkisebb}, {"ig", e.balLegnagyobb}}},
              {Mezo(Tulajdonsag::kVesztesegmentes), e.vesztesegmentes},
              {Mezo(Tulajdonsag::kMenetek), Opcio(e.menetek)},
              {Mezo(Tulajdonsag::kKulcsok), Opcio(e.kulcsok)},
              {Mezo(Tulajdonsag::kNormalforma), e.normalforma ? Json(NormalformaNev(*e.normalforma)) : Json(nullptr)},
              {Mezo(Tulajdonsag::kFuggosegorzo), Opcio(e.fuggosegorzo)}};
  for (const ElfajulasLeiras& l : kElfajulasTabla) j[std::string(l.nev)] = Jelzo(e.elfajulasok, l.elfajulas);
  return j;
}

}  // namespace

std::string FeladatFajlNev(const Feladatsor& sor, const Valtozat& v) {
  const std::string szam = std::to_string(v.sorszam);
  return std::string(sor.szelesseg - std::min(sor.szelesseg, szam.size()), '0') + szam + ".txt";
}

std::string KulcsFajlNev(const Feladatsor& sor, const Valtozat& v) {
  std::string n = FeladatFajlNev(sor, v);
  n.resize(n.size() - 4);
  return n + ".kulcs.json";
}

std::vector<SorFajl> ValtozatFajlok(const Feladatsor& sor, const Valtozat& v) {
  const Json valtozat = Json{{"mag", v.mag},
                             {"sorszam", v.sorszam},
                             {"kert", Json::parse(KertJson(sor.kert))},
                             {"elert", ElertJson(v.elert)},
                             {"verzio", VESZTESEGMENTES_VERZIO}};
  return {{FeladatFajlNev(sor, v), v.szoveg},
          {KulcsFajlNev(sor, v), "{\"valtozat\":" + valtozat.dump() + ",\"itelet\":" + MagyarazatJson(v.adat) + "}\n"}};
}

std::string IndexBejegyzes(const Feladatsor& sor, const Valtozat& v) {
  return Json{{"fajl", FeladatFajlNev(sor, v)},
              {"mag", v.mag},
              {"tulajdonsagok", ElertJson(v.elert)},
              {"sha256", Sha256Hexa(v.szoveg)}}
      .dump();
}

std::vector<SorFajl> FeladatsorFajlok(const Feladatsor& sor) {
  std::vector<SorFajl> ki;
  const std::string eleje = IndexEleje(1);
  std::string index = eleje;
  for (const Valtozat& v : sor.valtozatok) {
    for (SorFajl& f : ValtozatFajlok(sor, v)) ki.push_back(std::move(f));
    if (index.size() > eleje.size()) index += ',';
    index += IndexBejegyzes(sor, v);
  }
  index += kIndexVege;
  ki.push_back({"index.json", std::move(index)});
  return ki;
}

std::string IndexEleje(int formatum, const Pontozas& pontozas, bool tankonyvi) {
  const bool nincs = std::none_of(pontozas.kotelezo.begin(), pontozas.kotelezo.end(), [](bool b) { return b; });
  const Pontozas& p = nincs ? FeladatsorPontozas() : pontozas;
  Json tetelek = Json::object();
  for (std::size_t t = 0; t < kTetelDb; ++t) {
    if (p.kotelezo[t]) tetelek[std::string(TetelNev(static_cast<Tetel>(t)))] = p.suly[t];
  }
  std::string ki = Json{{"formatum", formatum}, {"olvasat", Json{{"tankonyvi", tankonyvi}}}, {"tetelek", tetelek}}.dump();
  ki.pop_back();
  return ki + ",\"valtozatok\":[";
}

std::vector<SorFajl> GyujtottFajlok(const Feladatsor& sor, const std::vector<std::string>& eredeti,
                                    const Pontozas& pontozas, bool tankonyvi) {
  std::vector<SorFajl> ki;
  std::string index = IndexEleje(2, pontozas, tankonyvi);
  for (std::size_t i = 0; i < sor.valtozatok.size(); ++i) {
    const Valtozat& v = sor.valtozatok[i];
    const std::string fajl = FeladatFajlNev(sor, v);
    ki.push_back({fajl, v.szoveg});
    const Json valtozat = Json{{"sorszam", v.sorszam},
                               {"eredeti", eredeti[i]},
                               {"elert", ElertJson(v.elert)},
                               {"verzio", VESZTESEGMENTES_VERZIO}};
    ki.push_back({KulcsFajlNev(sor, v),
                  "{\"valtozat\":" + valtozat.dump() + ",\"itelet\":" + MagyarazatJson(v.adat) + "}\n"});
    if (i) index += ',';
    index += Json{{"fajl", fajl}, {"eredeti", eredeti[i]}, {"tulajdonsagok", ElertJson(v.elert)},
                  {"sha256", Sha256Hexa(v.szoveg)}}
                 .dump();
  }
  index += kIndexVege;
  ki.push_back({"index.json", std::move(index)});
  return ki;
}
