#include "ertekeles/valasz.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "ertekeles/jsonolvaso.h"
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

// A text-form value with the white space around its separators (',', '|',
// ';', ':', "->") and at its ends dropped: the reader ignores it there, so
// two values that differ only in it say the same.
std::string Osszevetheto(std::string_view s) {
  std::string ki;
  std::size_t eleje = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    std::size_t hossz = 0;
    if (s.substr(i, 2) == "->") hossz = 2;
    else if (std::string_view(",|;:").find(s[i]) != std::string_view::npos) hossz = 1;
    if (hossz == 0) continue;
    ki += Levag(s.substr(eleje, i - eleje));
    ki += s.substr(i, hossz);
    i += hossz - 1;
    eleje = i + 1;
  }
  ki += Levag(s.substr(eleje));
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

// A shown value cut to a readable length: a whole value may be any size.
std::string Rovid(std::string s) {
  constexpr std::size_t kHossz = 80;
  if (s.size() <= kHossz) return s;
  std::size_t n = kHossz;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;  // not inside a UTF-8 sequence
  s.resize(n);
  return s + "\xE2\x80\xA6";  // …
}

// Where a part of the answer stands.
struct Hely {
  std::size_t sor = 0;
  std::string mezo;
  // The place of a part: in the text form the same line, in the JSON form
  // the pointer one level down.
  Hely Al(std::string_view kulcs) const {
    if (sor != 0) return *this;
    Hely h{0, mezo};
    MutatoHozza(h.mezo, kulcs);
    return h;
  }
  Hely Al(std::size_t i) const { return Al(std::to_string(i)); }
};

// The segments of a JSON Pointer, unescaped.
std::vector<std::string> MutatoReszei(std::string_view m) {
  std::vector<std::string> ki;
  if (m.empty()) return ki;
  for (std::string_view d : Darabol(m.substr(1), '/')) {
    std::string r;
    for (std::size_t i = 0; i < d.size(); ++i) {
      if (d[i] == '~' && i + 1 < d.size()) {
        r += d[i + 1] == '1' ? '/' : '~';
        ++i;
      } else {
        r += d[i];
      }
    }
    ki.push_back(std::move(r));
  }
  return ki;
}

class Olvaso {
 public:
  Olvaso(const Feladat& feladat, Valasz& v) : feladat_(feladat), v_(v) {
    const auto& nevek = feladat.teljesSema().attributumok;
    for (std::uint32_t c = 0; c < nevek.size(); ++c) {
      oszlop_.emplace(nevek[c], c);
      szovegOszlop_[Levag(nevek[c])].push_back(c);
    }
  }

  void Hiba(const Hely& h, std::string kod, Uz uz, std::vector<std::string> ertekek, std::optional<Tetel> t) {
    v_.hibak.push_back(OlvasasiHiba{h.sor, h.mezo, std::move(kod), uz, std::move(ertekek), t});
    if (t) v_.olvashatatlan[static_cast<std::size_t>(*t)] = true;
  }
  void Megjegyzes(const Hely& h, std::string kod, Uz uz, std::vector<std::string> ertekek, std::optional<Tetel> t) {
    v_.megjegyzesek.push_back(OlvasasiMegjegyzes{h.sor, h.mezo, std::move(kod), uz, std::move(ertekek), t});
  }

  std::optional<std::uint32_t> Oszlop(std::string_view nev, const Hely& h, Tetel t) {
    const auto it = oszlop_.find(nev);
    if (it != oszlop_.end()) return it->second;
    Hiba(h, "ISMERETLEN_NEV", Uz::kErtIsmeretlenNev, {NevMutatva(nev)}, t);
    return std::nullopt;
  }

  // The columns as read, in the order given: a name twice is read once, and
  // noted.
  Oszlophalmaz Halmaz(Oszlophalmaz ki, const Hely& h, Tetel t) {
    Oszlophalmaz rendezett = ki;
    std::sort(rendezett.begin(), rendezett.end());
    for (std::size_t i = 1; i < rendezett.size(); ++i) {
      if (rendezett[i] == rendezett[i - 1] && (i < 2 || rendezett[i - 2] != rendezett[i]))
        Megjegyzes(h, "NEV_ISMETELT", Uz::kErtNevIsmetelt,
                   {NevMutatva(feladat_.teljesSema().attributumok[rendezett[i]])}, t);
    }
    Rendez(ki);
    return ki;
  }

  // The keys as read: a set that stands in the list already counts once (as
  // the grader counts keys), and is noted at its place.
  void KulcsIsmetles(const std::vector<Oszlophalmaz>& kulcsok, const Hely& h) {
    std::map<Oszlophalmaz, bool> latott;  // set -> noted
    for (std::size_t i = 0; i < kulcsok.size(); ++i) {
      const auto [it, uj] = latott.try_emplace(kulcsok[i], false);
      if (uj || it->second) continue;
      it->second = true;
      std::string nevek;
      for (std::uint32_t c : kulcsok[i]) {
        if (!nevek.empty()) nevek += ',';
        nevek += NevMutatva(feladat_.teljesSema().attributumok[c]);
      }
      Megjegyzes(h.Al(i), "HALMAZ_ISMETELT", Uz::kErtHalmazIsmetelt, {nevek.empty() ? "{}" : nevek}, Tetel::kKulcsok);
    }
  }

  std::size_t SemaDb() const { return feladat_.semak().size(); }

  // --- The text form ---

  // A blank where names, a set or a list belong.
  void Ures(const Hely& h, Tetel t) { Hiba(h, "URES_RESZ", Uz::kErtUresResz, {}, t); }

  // A name of the text form, without the white space around it: the column
  // whose name it is, so trimmed, when exactly one is.
  std::optional<std::uint32_t> OszlopSzoveg(std::string_view nev, const Hely& h, Tetel t) {
    if (nev.empty()) {
      Ures(h, t);
      return std::nullopt;
    }
    const auto it = szovegOszlop_.find(nev);
    if (it == szovegOszlop_.end()) {
      Hiba(h, "ISMERETLEN_NEV", Uz::kErtIsmeretlenNev, {NevMutatva(nev)}, t);
      return std::nullopt;
    }
    if (it->second.size() > 1) {
      Ketertelmu(nev, it->second, h, t);
      return std::nullopt;
    }
    return it->second.front();
  }
  void Ketertelmu(std::string_view nev, const std::vector<std::uint32_t>& oszlopok, const Hely& h, Tetel t) {
    std::string lista;
    for (std::uint32_t c : oszlopok) {
      if (!lista.empty()) lista += ", ";
      lista += '"' + NevMutatva(feladat_.teljesSema().attributumok[c]) + '"';
    }
    Hiba(h, "NEV_KETERTELMU", Uz::kErtNevKetertelmu, {NevMutatva(nev), lista}, t);
  }

  // "{}" or "∅": the empty set, unless a column is named so.
  bool UresJel(std::string_view s, const Hely& h, Tetel t) {
    if (s != "{}" && s != "\xE2\x88\x85") return false;
    const auto it = szovegOszlop_.find(s);
    if (it != szovegOszlop_.end()) Ketertelmu(s, it->second, h, t);
    return true;
  }

  std::optional<Oszlophalmaz> NevekSzoveg(std::string_view s, const Hely& h, Tetel t) {
    s = Levag(s);
    if (s.empty()) {
      Ures(h, t);
      return std::nullopt;
    }
    if (UresJel(s, h, t)) {
      if (szovegOszlop_.contains(s)) return std::nullopt;
      return Oszlophalmaz{};
    }
    Oszlophalmaz ki;
    bool jo = true;
    for (std::string_view nev : Darabol(s, ',')) {
      const auto c = OszlopSzoveg(Levag(nev), h, t);
      if (c) ki.push_back(*c);
      else jo = false;
    }
    if (!jo) return std::nullopt;
    return Halmaz(std::move(ki), h, t);
  }

  std::optional<Fd> FuggosegSzoveg(std::string_view s, const Hely& h, Tetel t) {
    if (Levag(s).empty()) {
      Ures(h, t);
      return std::nullopt;
    }
    const std::size_t nyil = s.find("->");
    if (nyil == std::string_view::npos) {
      Hiba(h, "ROSSZ_FUGGOSEG", Uz::kErtRosszFuggoseg, {Rovid(NevMutatva(Levag(s)))}, t);
      return std::nullopt;
    }
    auto bal = OldalSzoveg(s.substr(0, nyil), h, t);
    auto jobb = OldalSzoveg(s.substr(nyil + 2), h, t);
    if (!bal || !jobb) return std::nullopt;
    return Fd{std::move(*bal), std::move(*jobb)};
  }
  // A side of a dependency: blank is the empty set, as the task file writes
  // it ("->A").
  std::optional<Oszlophalmaz> OldalSzoveg(std::string_view s, const Hely& h, Tetel t) {
    if (Levag(s).empty()) return Oszlophalmaz{};
    return NevekSzoveg(s, h, t);
  }

  // Sets apart by '|': "{}" is one set, the empty one.
  std::optional<std::vector<Oszlophalmaz>> HalmazokSzoveg(std::string_view s, const Hely& h, Tetel t) {
    std::vector<Oszlophalmaz> ki;
    bool jo = true;
    for (std::string_view d : Darabol(s, '|')) {
      auto x = NevekSzoveg(d, h, t);
      if (x) ki.push_back(std::move(*x));
      else jo = false;
    }
    if (!jo) return std::nullopt;
    return ki;
  }

  // Dependencies apart by ';': "{}" is the empty list.
  std::optional<std::vector<Fd>> FuggosegekSzoveg(std::string_view s, const Hely& h, Tetel t) {
    std::vector<Fd> ki;
    if (UresJel(Levag(s), h, t)) {
      if (szovegOszlop_.contains(Levag(s))) return std::nullopt;
      return ki;
    }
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
    Hiba(h, "ROSSZ_ERTEK", Uz::kErtRosszErtek, {Rovid(NevMutatva(Levag(s))), "igen | nem"}, t);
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
      Hiba(h, "ROSSZ_SEMA", Uz::kErtRosszSema, {Rovid(NevMutatva(s)), std::to_string(SemaDb())}, t);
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
    Hiba(h, "ROSSZ_ERTEK", Uz::kErtRosszErtek, {Rovid(NevMutatva(Levag(s))), "1NF | 2NF | 3NF | BCNF"}, t);
    return std::nullopt;
  }

  // Is `s` the text form's "none": kValaszNincs, when no column has that name
  // (without the white space around it)?
  bool NincsSzoveg(std::string_view s) const {
    return Levag(s) == kValaszNincs && !szovegOszlop_.contains(kValaszNincs);
  }

  // Whether to read the line `h` that gives `kulcs` (an item, a component's
  // form, a set's closure) the value `ertek`: its first line is read; a later
  // one with the same value is noted and read no more, one with another value
  // makes the item unreadable.
  bool Elso(const std::string& kulcs, std::string_view fej, std::string_view ertek, const Hely& h,
            std::optional<Tetel> t) {
    if (t) v_.megadva[static_cast<std::size_t>(*t)] = true;
    const auto [it, uj] = sorok_.try_emplace(kulcs, h.sor, Osszevetheto(ertek));
    if (uj) return true;
    const std::string elso = std::to_string(it->second.first);
    if (it->second.second == Osszevetheto(ertek)) {
      Megjegyzes(h, "ISMETELT_SOR", Uz::kErtIsmeteltSorUgyanaz, {elso}, t);
    } else {
      Hiba(h, "ISMETELT_TETEL", Uz::kErtIsmeteltTetelSorban, {NevMutatva(fej), elso}, t);
    }
    return false;
  }
  bool Elso(Tetel t, std::string_view fej, std::string_view ertek, const Hely& h) {
    return Elso(std::string(TetelNev(t)), fej, ertek, h, t);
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
    const std::string_view ertekLevagva = Levag(ertek);
    const std::size_t szokoz = fej.find_first_of(" \t");
    const std::string szo = Kisbetus(fej.substr(0, szokoz));
    const std::string_view param = szokoz == std::string_view::npos ? std::string_view{} : Levag(fej.substr(szokoz));
    const auto Egyszeru = [&](std::string_view nev) { return szo == nev && param.empty(); };

    if (szo == "lezaras") {
      const Tetel t = Tetel::kLezarasok;
      v_.megadva[static_cast<std::size_t>(t)] = true;
      auto x = NevekSzoveg(param, h, t);
      if (!x) return;
      std::string kulcs = "lezaras";
      for (std::uint32_t c : *x) kulcs += ' ' + std::to_string(c);
      if (!Elso(kulcs, fej, ertekLevagva, h, t)) return;
      auto l = NevekSzoveg(ertek, h, t);
      if (l) v_.lezarasok.push_back({std::move(*x), std::move(*l)});
    } else if (szo == "nf") {
      const Tetel t = Tetel::kNormalformak;
      v_.megadva[static_cast<std::size_t>(t)] = true;
      const auto sema = SemaSzoveg(param, h, t);
      if (!sema || !Elso("nf " + std::to_string(*sema), fej, ertekLevagva, h, t)) return;
      const std::size_t vesszo = ertek.find(',');
      const auto nf = NfSzoveg(ertek.substr(0, vesszo), h, t);
      std::vector<Fd> serto;
      bool jo = true;
      if (vesszo != std::string_view::npos) {
        const std::string_view maradek = Levag(ertek.substr(vesszo + 1));
        const std::size_t kp = maradek.find(':');
        if (kp == std::string_view::npos || Kisbetus(Levag(maradek.substr(0, kp))) != "serto") {
          Hiba(h, "ROSSZ_ERTEK", Uz::kErtRosszErtek, {Rovid(NevMutatva(maradek)), "serto: A->B"}, t);
          jo = false;
        } else {
          auto f = FuggosegekSzoveg(maradek.substr(kp + 1), h, t);
          if (f) serto = std::move(*f);
          else jo = false;
        }
      }
      if (nf && jo) v_.normalformak.push_back({*sema, *nf, std::move(serto)});
    } else if (Egyszeru("vesztesegmentes")) {
      if (!Elso(Tetel::kVesztesegmentes, fej, ertekLevagva, h)) return;
      if (auto b = LogikaiSzoveg(ertek, h, Tetel::kVesztesegmentes)) v_.vesztesegmentes = *b;
    } else if (Egyszeru("kulcsok")) {
      if (!Elso(Tetel::kKulcsok, fej, ertekLevagva, h)) return;
      if (auto k = HalmazokSzoveg(ertek, h, Tetel::kKulcsok)) {
        KulcsIsmetles(*k, h);
        v_.kulcsok = std::move(*k);
      }
    } else if (Egyszeru("fedes")) {
      if (!Elso(Tetel::kFedes, fej, ertekLevagva, h)) return;
      if (auto f = FuggosegekSzoveg(ertek, h, Tetel::kFedes)) v_.fedes = std::move(*f);
    } else if (Egyszeru("fuggosegorzo")) {
      if (!Elso(Tetel::kFuggosegorzo, fej, ertekLevagva, h)) return;
      if (auto b = LogikaiSzoveg(ertek, h, Tetel::kFuggosegorzo)) v_.fuggosegorzo = *b;
    } else if (Egyszeru("elveszett")) {
      if (!Elso(Tetel::kElveszett, fej, ertekLevagva, h)) return;
      if (auto f = FuggosegekSzoveg(ertek, h, Tetel::kElveszett)) v_.elveszett = std::move(*f);
    } else if (Egyszeru("javitas")) {
      if (!Elso(Tetel::kJavitas, fej, ertekLevagva, h)) return;
      if (NincsSzoveg(ertek)) v_.javitas.reset();
      else if (auto x = NevekSzoveg(ertek, h, Tetel::kJavitas)) v_.javitas = std::move(*x);
    } else if (Egyszeru("3nf") || Egyszeru("felbontas3nf")) {
      if (!Elso(Tetel::kFelbontas3nf, fej, ertekLevagva, h)) return;
      if (auto k = HalmazokSzoveg(ertek, h, Tetel::kFelbontas3nf)) v_.felbontas3nf = std::move(*k);
    } else if (Egyszeru("bcnf") || Egyszeru("felbontasbcnf")) {
      if (!Elso(Tetel::kFelbontasBcnf, fej, ertekLevagva, h)) return;
      if (auto k = HalmazokSzoveg(ertek, h, Tetel::kFelbontasBcnf)) v_.felbontasBcnf = std::move(*k);
    } else if (Egyszeru("tanusor")) {
      if (!Elso(Tetel::kTanuSor, fej, ertekLevagva, h)) return;
      if (Levag(ertek) == kValaszNincs) v_.tanuSor.reset();
      else if (auto s = SemaSzoveg(ertek, h, Tetel::kTanuSor)) v_.tanuSor = *s;
    } else if (Egyszeru("feladat")) {
      if (!Elso("feladat", fej, ertekLevagva, h, std::nullopt)) return;
      FeladatHash(ertekLevagva, h);
    } else if (Egyszeru("valtozat") || Egyszeru("v\xC3\xA1ltozat") || Egyszeru("variant")) {
      const std::size_t hibaDb = v_.hibak.size();
      if (!Elso("valtozat", fej, ertekLevagva, h, std::nullopt)) {
        if (v_.hibak.size() != hibaDb) v_.valtozat.reset();  // another number: unreadable
        return;
      }
      ValtozatSzam(ertekLevagva, h);
    } else {
      Hiba(h, "ISMERETLEN_TETEL", Uz::kErtIsmeretlenTetel, {Rovid(NevMutatva(fej))}, std::nullopt);
    }
  }

  void FeladatHash(std::string_view s, const Hely& h) {
    bool jo = s.size() == 64;
    for (char c : s) jo = jo && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
    if (!jo) {
      Hiba(h, "ROSSZ_ERTEK", Uz::kErtRosszErtek, {Rovid(NevMutatva(s)), "SHA-256"}, std::nullopt);
      return;
    }
    v_.feladat = Kisbetus(s);
    v_.feladatSor = h.sor;
  }

  // The variant's number: 1 to kValaszMaxValtozat, in decimal digits.
  void ValtozatSzam(std::string_view s, const Hely& h) {
    std::size_t n = 0;
    bool jo = !s.empty() && s.front() != '0';
    for (char c : s) {
      jo = jo && c >= '0' && c <= '9' && n <= kValaszMaxValtozat;
      if (jo) n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    if (!jo || n > kValaszMaxValtozat) {
      Hiba(h, "ROSSZ_ERTEK", Uz::kErtRosszErtek, {Rovid(NevMutatva(s)), "1, 2, 3, ..."}, std::nullopt);
      return;
    }
    v_.valtozat = n;
    v_.valtozatSor = h.sor;
  }

  // --- The JSON form ---

  void Tipus(const Hely& h, const Json& j, std::string_view vart, std::optional<Tetel> t) {
    Hiba(h, "ROSSZ_ERTEK", Uz::kErtRosszErtek, {Mutatva(j), std::string(vart)}, t);
  }
  // A JSON value as the messages show it (the reader's limits keep its dump
  // shallow).
  static std::string Mutatva(const Json& j) {
    return Rovid(NevMutatva(j.dump(-1, ' ', false, Json::error_handler_t::replace)));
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
    return Halmaz(std::move(ki), h, t);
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
    return Halmaz(std::move(ki), h, t);
  }

  std::optional<Fd> FuggosegJson(const Json& j, const Hely& h, Tetel t) {
    if (j.is_string()) {
      const std::string& s = j.get_ref<const std::string&>();
      const std::size_t nyil = s.find("->");
      if (nyil == std::string::npos) {
        Hiba(h, "ROSSZ_FUGGOSEG", Uz::kErtRosszFuggoseg, {Rovid(NevMutatva(s))}, t);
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
    Hiba(h, "ROSSZ_FUGGOSEG", Uz::kErtRosszFuggoseg, {Mutatva(j)}, t);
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

  // A component's number from 1; an integer written with a fraction part
  // (1.0) is that integer, as JSON Schema counts it.
  std::optional<std::size_t> SemaJson(const Json& j, const Hely& h, Tetel t) {
    if (j.is_number()) {
      const double x = j.get<double>();
      if (x >= 1 && x <= static_cast<double>(SemaDb()) && x == std::floor(x)) return static_cast<std::size_t>(x) - 1;
    }
    Hiba(h, "ROSSZ_SEMA", Uz::kErtRosszSema, {Mutatva(j), std::to_string(SemaDb())}, t);
    return std::nullopt;
  }

  // Whether to read the element `e` (at `h`) of a list whose elements are
  // told apart by `kulcs` (a component, a set): the first is read; a later
  // one equal to it is noted and read no more, one that differs makes the
  // item unreadable.
  bool ElsoElem(std::map<Json, std::pair<Json, std::string>>& latott, const Json& kulcs, std::string_view mezo,
                const Json& e, const Hely& h, Tetel t) {
    const auto [it, uj] = latott.try_emplace(kulcs, e, h.mezo);
    if (uj) return true;
    if (it->second.first == e) {
      Megjegyzes(h, "ISMETELT_ELEM", Uz::kErtIsmeteltElemUgyanaz, {NevMutatva(it->second.second)}, t);
    } else {
      std::string mit = std::string(mezo) + ": ";
      mit += Mutatva(kulcs);
      Hiba(h, "ISMETELT_TETEL", Uz::kErtIsmeteltElemMas, {mit, NevMutatva(it->second.second)}, t);
    }
    return false;
  }

  void NormalformakJson(const Json& j, const Hely& h) {
    const Tetel t = Tetel::kNormalformak;
    if (!j.is_array()) return Tipus(h, j, "[{\"sema\": 1, \"nf\": \"3NF\"}]", t);
    std::map<Json, std::pair<Json, std::string>> latott;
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
      if (sema && !ElsoElem(latott, Json(*sema + 1), "sema", e, eh, t)) continue;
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
    std::map<Json, std::pair<Json, std::string>> latott;
    for (std::size_t i = 0; i < j.size(); ++i) {
      const Json& e = j[i];
      const Hely eh = h.Al(i);
      if (!e.is_object() || e.size() != 2 || !e.contains("x") || !e.contains("lezaras")) {
        Tipus(eh, e, "{\"x\": [\"A\"], \"lezaras\": [\"A\", \"B\"]}", t);
        continue;
      }
      auto x = NevekJson(e["x"], eh.Al("x"), t);
      if (x && !ElsoElem(latott, Json(*x), "x", e, eh, t)) continue;
      auto l = NevekJson(e["lezaras"], eh.Al("lezaras"), t);
      if (x && l) v_.lezarasok.push_back({std::move(*x), std::move(*l)});
    }
  }

  void JsonForma(std::string_view szoveg) {
    v_.jsonForma = true;
    JsonBeolvasott b = JsonBeolvas(szoveg);
    if (b.hiba) return JsonHibas(*b.hiba);
    const Json& j = b.ertek;
    if (!j.is_object()) {
      Hiba(Hely{0, ""}, "JSON_HIBA", Uz::kErtJsonNemObjektum, {}, std::nullopt);
      return;
    }
    for (const std::string& m : b.ismeteltKulcsok) {
      const std::vector<std::string> r = MutatoReszei(m);
      const auto t = TetelNevbol(r.front());
      // An unknown item is unreadable once, whatever it holds.
      if (ValtozatKulcs(r.front()) && r.size() == 1) valtozatKetszer_ = true;
      if (!t && r.front() != "feladat" && r.front() != "formatum" && !ValtozatKulcs(r.front())) continue;
      if (t) v_.megadva[static_cast<std::size_t>(*t)] = true;
      if (r.size() == 1) Hiba(Hely{0, m}, "ISMETELT_TETEL", Uz::kErtIsmeteltTetel, {NevMutatva(r.back())}, t);
      else Hiba(Hely{0, m}, "ISMETELT_KULCS", Uz::kErtIsmeteltKulcs, {NevMutatva(r.back())}, t);
    }
    for (const auto& [kulcs, ertek] : j.items()) {
      const Hely h = Hely{}.Al(kulcs);
      if (kulcs == "feladat") {
        if (ertek.is_string()) FeladatHash(ertek.get_ref<const std::string&>(), h);
        else Tipus(h, ertek, "SHA-256", std::nullopt);
        continue;
      }
      if (ValtozatKulcs(kulcs)) {
        ValtozatJson(ertek, h);
        continue;
      }
      if (kulcs == "formatum") {
        if (!ertek.is_number() || ertek.get<double>() != 1) Tipus(h, ertek, "1", std::nullopt);
        continue;
      }
      const auto t = TetelNevbol(kulcs);
      if (!t) {
        Hiba(h, "ISMERETLEN_TETEL", Uz::kErtIsmeretlenTetel, {NevMutatva(kulcs)}, std::nullopt);
        continue;
      }
      v_.megadva[static_cast<std::size_t>(*t)] = true;
      if (v_.olvashatatlan[static_cast<std::size_t>(*t)]) continue;  // given twice
      switch (*t) {
        case Tetel::kVesztesegmentes:
          if (auto b = LogikaiJson(ertek, h, *t)) v_.vesztesegmentes = *b;
          break;
        case Tetel::kFuggosegorzo:
          if (auto b = LogikaiJson(ertek, h, *t)) v_.fuggosegorzo = *b;
          break;
        case Tetel::kLezarasok: LezarasokJson(ertek, h); break;
        case Tetel::kKulcsok:
          if (auto k = HalmazokJson(ertek, h, *t)) {
            KulcsIsmetles(*k, h);
            v_.kulcsok = std::move(*k);
          }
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

  // The JSON form's key of the variant's number, in either language.
  static bool ValtozatKulcs(std::string_view k) { return k == "valtozat" || k == "variant"; }

  // The variant's number in the JSON form: an integer (7.0 counts as 7); both
  // spellings in one answer give it twice.
  void ValtozatJson(const Json& j, const Hely& h) {
    if (valtozatKetszer_) return;  // unreadable, said where the repeats are told
    if (valtozatJson_) {
      Hiba(h, "ISMETELT_TETEL", Uz::kErtIsmeteltTetel, {NevMutatva(h.mezo.substr(1))}, std::nullopt);
      v_.valtozat.reset();
      valtozatKetszer_ = true;
      return;
    }
    valtozatJson_ = true;
    const double d = j.is_number() ? j.get<double>() : 0;
    if (!j.is_number() || d < 1 || d > static_cast<double>(kValaszMaxValtozat) || d != std::floor(d)) {
      Tipus(h, j, "1, 2, 3, ...", std::nullopt);
      return;
    }
    v_.valtozat = static_cast<std::size_t>(d);
    v_.valtozatMezo = h.mezo;
  }

  // JSON the reader refused as a whole: the item it stands in (by the
  // pointer's first segment) is unreadable.
  void JsonHibas(const JsonHiba& e) {
    if (e.fajta == JsonHibaFajta::kSzintaxis) {
      Hiba(Hely{0, ""}, "JSON_HIBA", Uz::kErtJsonHiba, {std::to_string(e.bajt)}, std::nullopt);
      return;
    }
    const std::vector<std::string> r = MutatoReszei(e.mutato);
    const std::optional<Tetel> t = r.empty() ? std::nullopt : TetelNevbol(r.front());
    if (t) v_.megadva[static_cast<std::size_t>(*t)] = true;
    switch (e.fajta) {
      case JsonHibaFajta::kTulMely:
        Hiba(Hely{0, e.mutato}, "JSON_TUL_MELY", Uz::kErtJsonTulMely, {std::to_string(kJsonMaxMelyseg)}, t);
        break;
      case JsonHibaFajta::kTulSokErtek:
        Hiba(Hely{0, e.mutato}, "JSON_TUL_NAGY", Uz::kErtJsonTulNagy, {std::to_string(kJsonMaxErtek)}, t);
        break;
      case JsonHibaFajta::kTulNagySzam:
      case JsonHibaFajta::kSzintaxis:
        Hiba(Hely{0, e.mutato}, "SZAM_TUL_NAGY", Uz::kErtSzamTulNagy, {Rovid(NevMutatva(e.szam))}, t);
        break;
    }
  }

 private:
  const Feladat& feladat_;
  Valasz& v_;
  bool valtozatJson_ = false;    // the JSON form's variant number was met
  bool valtozatKetszer_ = false;  // ... and given twice: not read
  std::unordered_map<std::string_view, std::uint32_t> oszlop_;
  // The text form's names: each column under its name without the white
  // space around it (two or more columns: the text form cannot tell them
  // apart).
  std::unordered_map<std::string_view, std::vector<std::uint32_t>> szovegOszlop_;
  // The text form's lines read so far: what each gives (an item, a
  // component's form, a set's closure), its line and its value.
  std::unordered_map<std::string, std::pair<std::size_t, std::string>> sorok_;
};

}  // namespace

std::string_view TetelNev(Tetel t) { return kTetelNevek[static_cast<std::size_t>(t)]; }

std::optional<Tetel> TetelNevbol(std::string_view nev) {
  for (std::size_t i = 0; i < kTetelDb; ++i)
    if (kTetelNevek[i] == nev) return static_cast<Tetel>(i);
  return std::nullopt;
}

ValaszAzonositok ValaszAzonosit(std::string_view szoveg) {
  // The identifiers are read alike whatever the task: an empty one serves.
  static std::istringstream be;
  static const Feladat ures(be);
  Valasz v = ValaszOlvas(szoveg, ures);
  return ValaszAzonositok{std::move(v.feladat), v.feladatSor, v.valtozat, v.valtozatSor, std::move(v.valtozatMezo),
                          v.jsonForma};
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
