#include "ertekeles/valasz.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "feladat/feladat.h"
#include "feladat/nevmutatas.h"

namespace {

using Json = nlohmann::json;

constexpr std::array<std::string_view, kTetelDb> kTetelNevek = {
    "vesztesegmentes", "lezarasok", "kulcsok", "fedes", "normalformak", "fuggosegorzo",
    "elveszett", "javitas", "felbontas3nf", "felbontasBcnf", "tanuSor"};

std::string_view Levag(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::string Kisbetus(std::string_view s) {
  std::string ki(s);
  for (char& c : ki)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ki;
}

std::vector<std::string_view> Darabol(std::string_view s, char jel) {
  std::vector<std::string_view> ki;
  for (;;) {
    const std::size_t p = s.find(jel);
    ki.push_back(s.substr(0, p));
    if (p == std::string_view::npos) return ki;
    s.remove_prefix(p + 1);
  }
}

std::optional<std::string> HexaBol(std::string_view h) {
  if (h.size() % 2 != 0) return std::nullopt;
  std::string ki;
  const auto Jegy = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < h.size(); i += 2) {
    const int a = Jegy(h[i]), b = Jegy(h[i + 1]);
    if (a < 0 || b < 0) return std::nullopt;
    ki += static_cast<char>(a * 16 + b);
  }
  return ki;
}

// Where a part of the answer stands.
struct Hely {
  std::size_t sor = 0;
  std::string mezo;
  // The place of a part: in the text form the same line, in the JSON form
  // the pointer one level down (with '~' and '/' escaped).
  Hely Al(std::string_view kulcs) const {
    if (sor != 0) return *this;
    std::string m = mezo + "/";
    for (char c : kulcs) {
      if (c == '~') m += "~0";
      else if (c == '/') m += "~1";
      else m += c;
    }
    return Hely{0, std::move(m)};
  }
  Hely Al(std::size_t i) const { return Al(std::to_string(i)); }
};

class Olvaso {
 public:
  Olvaso(const Feladat& feladat, Valasz& v) : feladat_(feladat), v_(v) {
    const auto& nevek = feladat.teljesSema().attributumok;
    for (std::uint32_t c = 0; c < nevek.size(); ++c) oszlop_.emplace(nevek[c], c);
  }

  void Hiba(const Hely& h, std::string kod, Uz uz, std::vector<std::string> ertekek, std::optional<Tetel> t) {
    v_.hibak.push_back(OlvasasiHiba{h.sor, h.mezo, std::move(kod), uz, std::move(ertekek), t});
    if (t) v_.olvashatatlan[static_cast<std::size_t>(*t)] = true;
  }

  std::optional<std::uint32_t> Oszlop(std::string_view nev, const Hely& h, Tetel t) {
    const auto it = oszlop_.find(nev);
    if (it != oszlop_.end()) return it->second;
    Hiba(h, "ISMERETLEN_NEV", Uz::kErtIsmeretlenNev, {NevMutatva(nev)}, t);
    return std::nullopt;
  }

  std::size_t SemaDb() const { return feladat_.semak().size(); }

  // --- The text form ---

  std::optional<Oszlophalmaz> NevekSzoveg(std::string_view s, const Hely& h, Tetel t) {
    s = Levag(s);
    Oszlophalmaz ki;
    if (s.empty() || s == "{}" || s == "\xE2\x88\x85") return ki;  // ∅
    bool jo = true;
    for (std::string_view nev : Darabol(s, ',')) {
      const auto c = Oszlop(Levag(nev), h, t);
      if (c) ki.push_back(*c);
      else jo = false;
    }
    if (!jo) return std::nullopt;
    Rendez(ki);
    return ki;
  }

  std::optional<Fd> FuggosegSzoveg(std::string_view s, const Hely& h, Tetel t) {
    const std::size_t nyil = s.find("->");
    if (nyil == std::string_view::npos) {
      Hiba(h, "ROSSZ_FUGGOSEG", Uz::kErtRosszFuggoseg, {NevMutatva(Levag(s))}, t);
      return std::nullopt;
    }
    auto bal = NevekSzoveg(s.substr(0, nyil), h, t);
    auto jobb = NevekSzoveg(s.substr(nyil + 2), h, t);
    if (!bal || !jobb) return std::nullopt;
    return Fd{std::move(*bal), std::move(*jobb)};
  }

  std::optional<std::vector<Oszlophalmaz>> HalmazokSzoveg(std::string_view s, const Hely& h, Tetel t) {
    std::vector<Oszlophalmaz> ki;
    if (Levag(s).empty()) return ki;
    bool jo = true;
    for (std::string_view d : Darabol(s, '|')) {
      auto x = NevekSzoveg(d, h, t);
      if (x) ki.push_back(std::move(*x));
      else jo = false;
    }
    if (!jo) return std::nullopt;
    return ki;
  }

  std::optional<std::vector<Fd>> FuggosegekSzoveg(std::string_view s, const Hely& h, Tetel t) {
    std::vector<Fd> ki;
    if (Levag(s).empty()) return ki;
    bool jo = true;
    for (std::string_view d : Darabol(s, ';')) {
      auto f = FuggosegSzoveg(d, h, t);
      if (f) ki.push_back(std::move(*f));
      else jo = false;
    }
    if (!jo) return std::nullopt;
    return ki;
  }

  std::optional<bool> LogikaiSzoveg(std::string_view s, const Hely& h, Tetel t) {
    const std::string k = Kisbetus(Levag(s));
    if (k == "igen" || k == "yes" || k == "true") return true;
    if (k == "nem" || k == "no" || k == "false") return false;
    Hiba(h, "ROSSZ_ERTEK", Uz::kErtRosszErtek, {NevMutatva(Levag(s)), "igen | nem"}, t);
    return std::nullopt;
  }

  // "R2" or "2", 1-based, a component of the task.
  std::optional<std::size_t> SemaSzoveg(std::string_view s, const Hely& h, Tetel t) {
    s = Levag(s);
    std::string_view szam = s;
    if (!szam.empty() && (szam.front() == 'R' || szam.front() == 'r')) szam.remove_prefix(1);
    std::size_t n = 0;
    bool jo = !szam.empty() && szam.size() <= 9;
    for (char c : szam) {
      if (c < '0' || c > '9') jo = false;
      else n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    if (!jo || n == 0 || n > SemaDb()) {
      Hiba(h, "ROSSZ_SEMA", Uz::kErtRosszSema, {NevMutatva(s), std::to_string(SemaDb())}, t);
      return std::nullopt;
    }
    return n - 1;
  }

  std::optional<Normalforma> NfSzoveg(std::string_view s, const Hely& h, Tetel t) {
    const std::string k = Kisbetus(Levag(s));
    if (k == "1nf") return Normalforma::k1NF;
    if (k == "2nf") return Normalforma::k2NF;
    if (k == "3nf") return Normalforma::k3NF;
    if (k == "bcnf") return Normalforma::kBCNF;
    Hiba(h, "ROSSZ_ERTEK", Uz::kErtRosszErtek, {NevMutatva(Levag(s)), "1NF | 2NF | 3NF | BCNF"}, t);
    return std::nullopt;
  }

  // Is `s` the text form's "none": kValaszNincs, when no column has that name?
  bool NincsSzoveg(std::string_view s) const {
    return Levag(s) == kValaszNincs && !oszlop_.contains(kValaszNincs);
  }

  bool Eloszor(Tetel t, const Hely& h) {
    bool& m = v_.megadva[static_cast<std::size_t>(t)];
    if (m && t != Tetel::kLezarasok && t != Tetel::kNormalformak) {
      Hiba(h, "ISMETELT_TETEL", Uz::kErtIsmeteltTetel, {std::string(TetelNev(t))}, t);
      return false;
    }
    m = true;
    return true;
  }

  void SzovegSor(std::string_view sor, std::size_t szam) {
    const Hely h{szam, {}};
    const std::string_view levagott = Levag(sor);
    if (levagott.empty() || levagott.front() == '#') return;
    const std::size_t kettospont = levagott.find(':');
    if (kettospont == std::string_view::npos) {
      Hiba(h, "SOR_ERTELMETLEN", Uz::kErtSorErtelmetlen, {}, std::nullopt);
      return;
    }
    const std::string_view fej = Levag(levagott.substr(0, kettospont));
    const std::string_view ertek = levagott.substr(kettospont + 1);
    const std::size_t szokoz = fej.find_first_of(" \t");
    const std::string szo = Kisbetus(fej.substr(0, szokoz));
    const std::string_view param = szokoz == std::string_view::npos ? std::string_view{} : Levag(fej.substr(szokoz));
    const auto Egyszeru = [&](std::string_view nev) { return szo == nev && param.empty(); };

    if (szo == "lezaras") {
      if (!Eloszor(Tetel::kLezarasok, h)) return;
      auto x = NevekSzoveg(param, h, Tetel::kLezarasok);
      auto l = NevekSzoveg(ertek, h, Tetel::kLezarasok);
      if (x && l) v_.lezarasok.push_back({std::move(*x), std::move(*l)});
    } else if (szo == "nf") {
      if (!Eloszor(Tetel::kNormalformak, h)) return;
      const auto sema = SemaSzoveg(param, h, Tetel::kNormalformak);
      const std::size_t vesszo = ertek.find(',');
      const auto nf = NfSzoveg(ertek.substr(0, vesszo), h, Tetel::kNormalformak);
      std::vector<Fd> serto;
      bool jo = true;
      if (vesszo != std::string_view::npos) {
        const std::string_view maradek = Levag(ertek.substr(vesszo + 1));
        const std::size_t kp = maradek.find(':');
        if (kp == std::string_view::npos || Kisbetus(Levag(maradek.substr(0, kp))) != "serto") {
          Hiba(h, "ROSSZ_ERTEK", Uz::kErtRosszErtek, {NevMutatva(maradek), "serto: A->B"}, Tetel::kNormalformak);
          jo = false;
        } else {
          auto f = FuggosegekSzoveg(maradek.substr(kp + 1), h, Tetel::kNormalformak);
          if (f) serto = std::move(*f);
          else jo = false;
        }
      }
      if (sema && nf && jo) v_.normalformak.push_back({*sema, *nf, std::move(serto)});
    } else if (Egyszeru("vesztesegmentes")) {
      if (!Eloszor(Tetel::kVesztesegmentes, h)) return;
      if (auto b = LogikaiSzoveg(ertek, h, Tetel::kVesztesegmentes)) v_.vesztesegmentes = *b;
    } else if (Egyszeru("kulcsok")) {
      if (!Eloszor(Tetel::kKulcsok, h)) return;
      if (auto k = HalmazokSzoveg(ertek, h, Tetel::kKulcsok)) v_.kulcsok = std::move(*k);
    } else if (Egyszeru("fedes")) {
      if (!Eloszor(Tetel::kFedes, h)) return;
      if (auto f = FuggosegekSzoveg(ertek, h, Tetel::kFedes)) v_.fedes = std::move(*f);
    } else if (Egyszeru("fuggosegorzo")) {
      if (!Eloszor(Tetel::kFuggosegorzo, h)) return;
      if (auto b = LogikaiSzoveg(ertek, h, Tetel::kFuggosegorzo)) v_.fuggosegorzo = *b;
    } else if (Egyszeru("elveszett")) {
      if (!Eloszor(Tetel::kElveszett, h)) return;
      if (auto f = FuggosegekSzoveg(ertek, h, Tetel::kElveszett)) v_.elveszett = std::move(*f);
    } else if (Egyszeru("javitas")) {
      if (!Eloszor(Tetel::kJavitas, h)) return;
      if (NincsSzoveg(ertek)) v_.javitas.reset();
      else if (auto x = NevekSzoveg(ertek, h, Tetel::kJavitas)) v_.javitas = std::move(*x);
    } else if (Egyszeru("3nf") || Egyszeru("felbontas3nf")) {
      if (!Eloszor(Tetel::kFelbontas3nf, h)) return;
      if (auto k = HalmazokSzoveg(ertek, h, Tetel::kFelbontas3nf)) v_.felbontas3nf = std::move(*k);
    } else if (Egyszeru("bcnf") || Egyszeru("felbontasbcnf")) {
      if (!Eloszor(Tetel::kFelbontasBcnf, h)) return;
      if (auto k = HalmazokSzoveg(ertek, h, Tetel::kFelbontasBcnf)) v_.felbontasBcnf = std::move(*k);
    } else if (Egyszeru("tanusor")) {
      if (!Eloszor(Tetel::kTanuSor, h)) return;
      if (Levag(ertek) == kValaszNincs) v_.tanuSor.reset();
      else if (auto s = SemaSzoveg(ertek, h, Tetel::kTanuSor)) v_.tanuSor = *s;
    } else if (Egyszeru("feladat")) {
      FeladatHash(Levag(ertek), h);
    } else {
      Hiba(h, "ISMERETLEN_TETEL", Uz::kErtIsmeretlenTetel, {NevMutatva(fej)}, std::nullopt);
    }
  }

  void FeladatHash(std::string_view s, const Hely& h) {
    bool jo = s.size() == 64;
    for (char c : s) jo = jo && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
    if (!jo) {
      Hiba(h, "ROSSZ_ERTEK", Uz::kErtRosszErtek, {NevMutatva(s), "SHA-256"}, std::nullopt);
      return;
    }
    v_.feladat = Kisbetus(s);
  }

  // --- The JSON form ---

  void Tipus(const Hely& h, const Json& j, std::string_view vart, std::optional<Tetel> t) {
    Hiba(h, "ROSSZ_ERTEK", Uz::kErtRosszErtek, {NevMutatva(j.dump()), std::string(vart)}, t);
  }

  std::optional<std::uint32_t> NevJson(const Json& j, const Hely& h, Tetel t) {
    if (j.is_string()) return Oszlop(j.get_ref<const std::string&>(), h, t);
    if (j.is_object() && j.size() == 1 && j.contains("bajtok") && j["bajtok"].is_string()) {
      if (auto b = HexaBol(j["bajtok"].get_ref<const std::string&>())) return Oszlop(*b, h.Al("bajtok"), t);
    }
    Tipus(h, j, "\"A\" | {\"bajtok\": \"41\"}", t);
    return std::nullopt;
  }

  std::optional<Oszlophalmaz> NevekJson(const Json& j, const Hely& h, Tetel t) {
    if (!j.is_array()) {
      Tipus(h, j, "[\"A\", \"B\"]", t);
      return std::nullopt;
    }
    Oszlophalmaz ki;
    bool jo = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
      const auto c = NevJson(j[i], h.Al(i), t);
      if (c) ki.push_back(*c);
      else jo = false;
    }
    if (!jo) return std::nullopt;
    Rendez(ki);
    return ki;
  }

  // Names of one side of "A,B->C": exact, split at every ','; the empty text
  // is no name.
  std::optional<Oszlophalmaz> OldalJson(std::string_view s, const Hely& h, Tetel t) {
    Oszlophalmaz ki;
    if (s.empty()) return ki;
    bool jo = true;
    for (std::string_view nev : Darabol(s, ',')) {
      const auto c = Oszlop(nev, h, t);
      if (c) ki.push_back(*c);
      else jo = false;
    }
    if (!jo) return std::nullopt;
    Rendez(ki);
    return ki;
  }

  std::optional<Fd> FuggosegJson(const Json& j, const Hely& h, Tetel t) {
    if (j.is_string()) {
      const std::string& s = j.get_ref<const std::string&>();
      const std::size_t nyil = s.find("->");
      if (nyil == std::string::npos) {
        Hiba(h, "ROSSZ_FUGGOSEG", Uz::kErtRosszFuggoseg, {NevMutatva(s)}, t);
        return std::nullopt;
      }
      auto bal = OldalJson(std::string_view(s).substr(0, nyil), h, t);
      auto jobb = OldalJson(std::string_view(s).substr(nyil + 2), h, t);
      if (!bal || !jobb) return std::nullopt;
      return Fd{std::move(*bal), std::move(*jobb)};
    }
    if (j.is_object() && j.size() == 2 && j.contains("bal") && j.contains("jobb")) {
      auto bal = NevekJson(j["bal"], h.Al("bal"), t);
      auto jobb = NevekJson(j["jobb"], h.Al("jobb"), t);
      if (!bal || !jobb) return std::nullopt;
      return Fd{std::move(*bal), std::move(*jobb)};
    }
    Hiba(h, "ROSSZ_FUGGOSEG", Uz::kErtRosszFuggoseg, {NevMutatva(j.dump())}, t);
    return std::nullopt;
  }

  std::optional<std::vector<Fd>> FuggosegekJson(const Json& j, const Hely& h, Tetel t) {
    if (!j.is_array()) {
      Tipus(h, j, "[\"A->B\"]", t);
      return std::nullopt;
    }
    std::vector<Fd> ki;
    bool jo = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
      auto f = FuggosegJson(j[i], h.Al(i), t);
      if (f) ki.push_back(std::move(*f));
      else jo = false;
    }
    if (!jo) return std::nullopt;
    return ki;
  }

  std::optional<std::vector<Oszlophalmaz>> HalmazokJson(const Json& j, const Hely& h, Tetel t) {
    if (!j.is_array()) {
      Tipus(h, j, "[[\"A\", \"B\"]]", t);
      return std::nullopt;
    }
    std::vector<Oszlophalmaz> ki;
    bool jo = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
      auto x = NevekJson(j[i], h.Al(i), t);
      if (x) ki.push_back(std::move(*x));
      else jo = false;
    }
    if (!jo) return std::nullopt;
    return ki;
  }

  std::optional<bool> LogikaiJson(const Json& j, const Hely& h, Tetel t) {
    if (j.is_boolean()) return j.get<bool>();
    Tipus(h, j, "true | false", t);
    return std::nullopt;
  }

  std::optional<std::size_t> SemaJson(const Json& j, const Hely& h, Tetel t) {
    if (j.is_number_unsigned() && j.get<std::uint64_t>() >= 1 && j.get<std::uint64_t>() <= SemaDb())
      return static_cast<std::size_t>(j.get<std::uint64_t>() - 1);
    Hiba(h, "ROSSZ_SEMA", Uz::kErtRosszSema, {NevMutatva(j.dump()), std::to_string(SemaDb())}, t);
    return std::nullopt;
  }

  void NormalformakJson(const Json& j, const Hely& h) {
    const Tetel t = Tetel::kNormalformak;
    if (!j.is_array()) return Tipus(h, j, "[{\"sema\": 1, \"nf\": \"3NF\"}]", t);
    for (std::size_t i = 0; i < j.size(); ++i) {
      const Json& e = j[i];
      const Hely eh = h.Al(i);
      if (!e.is_object() || !e.contains("sema") || !e.contains("nf")) {
        Tipus(eh, e, "{\"sema\": 1, \"nf\": \"3NF\", \"serto\": [\"A->B\"]}", t);
        continue;
      }
      bool jo = true;
      for (const auto& [kulcs, _] : e.items()) {
        if (kulcs != "sema" && kulcs != "nf" && kulcs != "serto") {
          Hiba(eh.Al(kulcs), "ISMERETLEN_TETEL", Uz::kErtIsmeretlenTetel, {NevMutatva(kulcs)}, t);
          jo = false;
        }
      }
      const auto sema = SemaJson(e["sema"], eh.Al("sema"), t);
      std::optional<Normalforma> nf;
      if (e["nf"].is_string()) nf = NfSzoveg(e["nf"].get_ref<const std::string&>(), eh.Al("nf"), t);
      else Tipus(eh.Al("nf"), e["nf"], "\"1NF\" | \"2NF\" | \"3NF\" | \"BCNF\"", t);
      std::vector<Fd> serto;
      if (e.contains("serto")) {
        const Json& s = e["serto"];
        std::optional<std::vector<Fd>> f;
        if (s.is_array()) {
          f = FuggosegekJson(s, eh.Al("serto"), t);
        } else if (auto egy = FuggosegJson(s, eh.Al("serto"), t)) {
          f = std::vector<Fd>{std::move(*egy)};
        }
        if (f) serto = std::move(*f);
        else jo = false;
      }
      if (sema && nf && jo) v_.normalformak.push_back({*sema, *nf, std::move(serto)});
    }
  }

  void LezarasokJson(const Json& j, const Hely& h) {
    const Tetel t = Tetel::kLezarasok;
    if (!j.is_array()) return Tipus(h, j, "[{\"x\": [\"A\"], \"lezaras\": [\"A\", \"B\"]}]", t);
    for (std::size_t i = 0; i < j.size(); ++i) {
      const Json& e = j[i];
      const Hely eh = h.Al(i);
      if (!e.is_object() || e.size() != 2 || !e.contains("x") || !e.contains("lezaras")) {
        Tipus(eh, e, "{\"x\": [\"A\"], \"lezaras\": [\"A\", \"B\"]}", t);
        continue;
      }
      auto x = NevekJson(e["x"], eh.Al("x"), t);
      auto l = NevekJson(e["lezaras"], eh.Al("lezaras"), t);
      if (x && l) v_.lezarasok.push_back({std::move(*x), std::move(*l)});
    }
  }

  void JsonForma(std::string_view szoveg) {
    v_.jsonForma = true;
    Json j;
    try {
      j = Json::parse(szoveg);
    } catch (const Json::parse_error& e) {
      Hiba(Hely{0, ""}, "JSON_HIBA", Uz::kErtJsonHiba, {std::to_string(e.byte)}, std::nullopt);
      return;
    }
    if (!j.is_object()) {
      Hiba(Hely{0, ""}, "JSON_HIBA", Uz::kErtJsonNemObjektum, {}, std::nullopt);
      return;
    }
    for (const auto& [kulcs, ertek] : j.items()) {
      const Hely h = Hely{}.Al(kulcs);
      if (kulcs == "feladat") {
        if (ertek.is_string()) FeladatHash(ertek.get_ref<const std::string&>(), h);
        else Tipus(h, ertek, "SHA-256", std::nullopt);
        continue;
      }
      if (kulcs == "formatum" && ertek == 1) continue;
      const auto t = TetelNevbol(kulcs);
      if (!t) {
        Hiba(h, "ISMERETLEN_TETEL", Uz::kErtIsmeretlenTetel, {NevMutatva(kulcs)}, std::nullopt);
        continue;
      }
      v_.megadva[static_cast<std::size_t>(*t)] = true;
      switch (*t) {
        case Tetel::kVesztesegmentes:
          if (auto b = LogikaiJson(ertek, h, *t)) v_.vesztesegmentes = *b;
          break;
        case Tetel::kFuggosegorzo:
          if (auto b = LogikaiJson(ertek, h, *t)) v_.fuggosegorzo = *b;
          break;
        case Tetel::kLezarasok: LezarasokJson(ertek, h); break;
        case Tetel::kKulcsok:
          if (auto k = HalmazokJson(ertek, h, *t)) v_.kulcsok = std::move(*k);
          break;
        case Tetel::kFedes:
          if (auto f = FuggosegekJson(ertek, h, *t)) v_.fedes = std::move(*f);
          break;
        case Tetel::kNormalformak: NormalformakJson(ertek, h); break;
        case Tetel::kElveszett:
          if (auto f = FuggosegekJson(ertek, h, *t)) v_.elveszett = std::move(*f);
          break;
        case Tetel::kJavitas:
          if (ertek.is_null()) v_.javitas.reset();
          else if (auto x = NevekJson(ertek, h, *t)) v_.javitas = std::move(*x);
          break;
        case Tetel::kFelbontas3nf:
          if (auto k = HalmazokJson(ertek, h, *t)) v_.felbontas3nf = std::move(*k);
          break;
        case Tetel::kFelbontasBcnf:
          if (auto k = HalmazokJson(ertek, h, *t)) v_.felbontasBcnf = std::move(*k);
          break;
        case Tetel::kTanuSor:
          if (ertek.is_null()) v_.tanuSor.reset();
          else if (auto s = SemaJson(ertek, h, *t)) v_.tanuSor = *s;
          break;
        case Tetel::kDb: break;
      }
    }
  }

 private:
  const Feladat& feladat_;
  Valasz& v_;
  std::unordered_map<std::string_view, std::uint32_t> oszlop_;
};

}  // namespace

std::string_view TetelNev(Tetel t) { return kTetelNevek[static_cast<std::size_t>(t)]; }

std::optional<Tetel> TetelNevbol(std::string_view nev) {
  for (std::size_t i = 0; i < kTetelDb; ++i)
    if (kTetelNevek[i] == nev) return static_cast<Tetel>(i);
  return std::nullopt;
}

Valasz ValaszOlvas(std::string_view szoveg, const Feladat& feladat) {
  Valasz v;
  Olvaso o(feladat, v);
  if (szoveg.size() >= 3 && szoveg.substr(0, 3) == "\xEF\xBB\xBF") szoveg.remove_prefix(3);
  const std::size_t elso = szoveg.find_first_not_of(" \t\r\n");
  if (elso != std::string_view::npos && szoveg[elso] == '{') {
    o.JsonForma(szoveg);
    return v;
  }
  std::size_t szam = 0;
  while (!szoveg.empty()) {
    const std::size_t veg = szoveg.find('\n');
    o.SzovegSor(szoveg.substr(0, veg), ++szam);
    if (veg == std::string_view::npos) break;
    szoveg.remove_prefix(veg + 1);
  }
  return v;
}
