#include "feladatsor/osztaly.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "feladat/nevmutatas.h"

namespace {

// The default exercise: every item, at the grader's default weight.
Pontozas MindenTetel() {
  Pontozas p;
  p.kotelezo.fill(true);
  return p;
}

// The record "tetelek" of `j` (an object), or nothing when it has none.
const nlohmann::json* Tetelek(const nlohmann::json& j) {
  if (!j.is_object()) return nullptr;
  const auto it = j.find("tetelek");
  return it == j.end() ? nullptr : &*it;
}

}  // namespace

std::optional<std::vector<Pontozas>> SorPontozasok(std::string_view index, std::size_t db, Nyelv nyelv,
                                                   std::string* hiba) {
  const nlohmann::json j = nlohmann::json::parse(index, nullptr, false);
  // A record read as a weights file; the fault names where it stands.
  const auto Olvas = [&](const nlohmann::json& rekord, const std::string& hol) -> std::optional<Pontozas> {
    std::string ok;
    auto p = PontozasOlvas(rekord.dump(), nyelv, &ok);
    if (!p) *hiba = NevMutatva(hol) + ": " + ok;
    return p;
  };
  std::optional<Pontozas> kozos = MindenTetel();
  if (const nlohmann::json* t = Tetelek(j)) kozos = Olvas(*t, "/tetelek");
  if (!kozos) return std::nullopt;
  std::vector<Pontozas> ki(db, *kozos);
  const nlohmann::json* valtozatok = j.is_object() && j.contains("valtozatok") ? &j["valtozatok"] : nullptr;
  for (std::size_t i = 0; valtozatok && valtozatok->is_array() && i < db && i < valtozatok->size(); ++i) {
    if (const nlohmann::json* t = Tetelek((*valtozatok)[i])) {
      auto p = Olvas(*t, "/valtozatok/" + std::to_string(i) + "/tetelek");
      if (!p) return std::nullopt;
      ki[i] = *p;
    }
  }
  return ki;
}

std::optional<std::size_t> FajlnevSzama(std::string_view ut) {
  const std::size_t per = ut.rfind('/');
  if (per != std::string_view::npos) ut.remove_prefix(per + 1);
  std::size_t n = 0, jegyek = 0;
  for (; jegyek < ut.size() && ut[jegyek] >= '0' && ut[jegyek] <= '9'; ++jegyek) {
    // Past the largest number an answer may name, no variant has it.
    if (n <= kValaszMaxValtozat) n = n * 10 + static_cast<std::size_t>(ut[jegyek] - '0');
  }
  if (jegyek == 0) return std::nullopt;
  return n;
}

Osztaly::Osztaly(std::vector<OsztalyValtozat> valtozatok) : valtozatok_(std::move(valtozatok)) {
  for (std::size_t i = 0; i < valtozatok_.size(); ++i) {
    hashbol_.try_emplace(valtozatok_[i].sha256, i);
    szambol_.try_emplace(valtozatok_[i].sorszam, i);
  }
}

Parositas Osztaly::Parosit(const ValaszAzonositok& a, std::string_view ut) const {
  Parositas p;
  const std::optional<std::size_t> fajlSzam = FajlnevSzama(ut);
  const auto Hiba = [&](std::size_t sor, std::string mezo, const char* kod, Uz uz, std::vector<std::string> ertekek) {
    p.okok.push_back(OlvasasiHiba{sor, std::move(mezo), kod, uz, std::move(ertekek), std::nullopt});
  };
  const auto Szam = [](std::size_t n) { return std::to_string(n); };
  const auto Valtozata = [&](std::size_t n) -> const OsztalyValtozat* {
    const auto it = szambol_.find(n);
    return it == szambol_.end() ? nullptr : &valtozatok_[it->second];
  };
  const std::string szamMezo = a.jsonForma ? a.valtozatMezo : std::string();

  if (a.feladat) {
    const auto it = hashbol_.find(*a.feladat);
    if (it == hashbol_.end()) {
      Hiba(a.feladatSor, a.jsonForma ? "/feladat" : "", "MAS_FELADAT", Uz::kErtHashNincsASorban, {});
      return p;
    }
    p.valtozat = &valtozatok_[it->second];
    const std::string nyero = Szam(p.valtozat->sorszam);
    if (a.valtozat && *a.valtozat != p.valtozat->sorszam)
      Hiba(a.valtozatSor, szamMezo, "VALTOZAT_ELTER", Uz::kErtValtozatElterHashSzam, {Szam(*a.valtozat), nyero});
    if (fajlSzam && *fajlSzam != p.valtozat->sorszam)
      Hiba(0, "", "VALTOZAT_ELTER", Uz::kErtValtozatElterHashFajl, {Szam(*fajlSzam), nyero});
    return p;
  }
  if (a.valtozat) {
    p.valtozat = Valtozata(*a.valtozat);
    if (!p.valtozat) {
      Hiba(a.valtozatSor, szamMezo, "ISMERETLEN_VALTOZAT", Uz::kErtValtozatNincsSzam, {Szam(*a.valtozat)});
      return p;
    }
    if (fajlSzam && *fajlSzam != *a.valtozat)
      Hiba(0, "", "VALTOZAT_ELTER", Uz::kErtValtozatElterSzamFajl, {Szam(*fajlSzam), Szam(*a.valtozat)});
    return p;
  }
  if (fajlSzam) {
    p.valtozat = Valtozata(*fajlSzam);
    if (!p.valtozat) Hiba(0, "", "ISMERETLEN_VALTOZAT", Uz::kErtValtozatNincsFajl, {Szam(*fajlSzam)});
    return p;
  }
  // An answer that could not be read is unmatched for that reason, not for
  // naming no variant.
  if (!a.hibak.empty()) p.okok = a.hibak;
  else Hiba(0, "", "NINCS_VALTOZAT", Uz::kErtNincsValtozat, {});
  return p;
}

Ertekeles Osztaly::Ertekel(const Parositas& p, std::string_view szoveg, std::string_view fajl, Visszajelzes v) const {
  if (!p.valtozat) {
    Ertekeles e;
    e.fajl = std::string(fajl);
    e.ertekelheto = false;
    e.hibak = p.okok;
    return e;
  }
  ErtekelesBeallitas b;
  b.pontozas = p.valtozat->pontozas;
  b.visszajelzes = v;
  b.feladatHash = p.valtozat->sha256;
  b.rogzitettMax = true;
  Ertekeles e = ::Ertekel(*p.valtozat->feladat, ValaszOlvas(szoveg, *p.valtozat->feladat), b, fajl);
  e.valtozat = p.valtozat->sorszam;
  if (!p.okok.empty()) {
    e.hibak.insert(e.hibak.begin(), p.okok.begin(), p.okok.end());
    e.ertekelheto = false;
  }
  return e;
}
