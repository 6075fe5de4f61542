#include "nyelv/nyelv.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>

namespace {

constexpr std::array<std::string_view, kUzDb> kMagyar = {
#define UZ(azon, szoveg) std::string_view(szoveg),
#include "nyelv/magyar.inc"
#undef UZ
};

constexpr std::array<std::string_view, kUzDb> kNevek = {
#define UZ(azon, szoveg) std::string_view(#azon),
#include "nyelv/magyar.inc"
#undef UZ
};

// The English entries in any order; an identifier that magyar.inc lacks does
// not compile. Missing entries stay empty and the catalog test names them.
constexpr std::array<std::string_view, kUzDb> AngolTabla() {
  std::array<std::string_view, kUzDb> t{};
#define UZ(azon, szoveg) t[static_cast<std::size_t>(Uz::azon)] = std::string_view(szoveg);
#include "nyelv/angol.inc"
#undef UZ
  return t;
}
constexpr std::array<std::string_view, kUzDb> kAngol = AngolTabla();
constexpr std::size_t kAngolDb = 0
#define UZ(azon, szoveg) +1
#include "nyelv/angol.inc"
#undef UZ
    ;

}  // namespace

std::optional<Nyelv> NyelvOlvas(std::string_view kod) {
  if (kod.size() != 2) return std::nullopt;
  const auto Kis = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  const char k[] = {Kis(kod[0]), Kis(kod[1])};
  const std::string_view kis(k, 2);
  if (kis == "hu") return Nyelv::kMagyar;
  if (kis == "en") return Nyelv::kAngol;
  return std::nullopt;
}

std::string_view NyelvKod(Nyelv nyelv) { return nyelv == Nyelv::kAngol ? "en" : "hu"; }

Nyelv KornyezetNyelve(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* v : {lcAll, lcMessages, lang}) {
    if (v == nullptr || *v == '\0') continue;
    return std::string_view(v).starts_with("en") ? Nyelv::kAngol : Nyelv::kMagyar;
  }
  return Nyelv::kMagyar;
}

std::string_view Minta(Nyelv nyelv, Uz uz) {
  const auto i = static_cast<std::size_t>(uz);
  if (nyelv == Nyelv::kAngol && !kAngol[i].empty()) return kAngol[i];
  return kMagyar[i];
}

std::string_view UzNev(Uz uz) { return kNevek[static_cast<std::size_t>(uz)]; }

namespace {

// A placeholder at m[i]: "{n}" (the value), "{n|one|other}" (the first form
// when the n-th value is "1", else the second) or "{az:n}" / "{Az:n}" (the
// article the n-th value takes, then the value). Gives n, the kind, the forms
// (empty for the others) and the length of the placeholder; nothing when none
// stands there.
struct Hely {
  enum class Fajta { kErtek, kValasztas, kNevelo, kNagyNevelo } fajta;
  std::size_t n;
  std::string_view egy, tobb;
  std::size_t hossz;
};
std::optional<Hely> HelyOlvas(std::string_view m, std::size_t i) {
  const std::string_view s = m.substr(i);
  const auto Szamjegy = [&](std::size_t j) { return j < s.size() && s[j] >= '0' && s[j] <= '9'; };
  if ((s.starts_with("{az:") || s.starts_with("{Az:")) && Szamjegy(4) && s.size() > 5 && s[5] == '}') {
    return Hely{s[1] == 'A' ? Hely::Fajta::kNagyNevelo : Hely::Fajta::kNevelo, static_cast<std::size_t>(s[4] - '0'),
                {}, {}, 6};
  }
  if (s[0] != '{' || !Szamjegy(1) || s.size() < 3) return std::nullopt;
  const auto n = static_cast<std::size_t>(s[1] - '0');
  if (s[2] == '}') return Hely{Hely::Fajta::kErtek, n, {}, {}, 3};
  if (s[2] != '|') return std::nullopt;
  const std::size_t vonal = s.find('|', 3);
  const std::size_t vege = s.find('}', 3);
  if (vonal == std::string_view::npos || vege == std::string_view::npos || vonal > vege) return std::nullopt;
  return Hely{Hely::Fajta::kValasztas, n, s.substr(3, vonal - 3), s.substr(vonal + 1, vege - vonal - 1), vege + 1};
}

// Whether the Hungarian numeral of the digits at the start of `s` begins
// with a vowel. Its first word is that of the leading group of three digits
// (the one before the thousands, millions ...): "egy" (or "ezer",
// "egymillió") for a leading 1, else its hundreds ("száz", "ötszáz" ...),
// tens ("tíz", "ötven" ...) or units ("öt").
bool SzamMaganhangzoval(std::string_view s) {
  std::size_t db = 0;
  while (db < s.size() && s[db] >= '0' && s[db] <= '9') ++db;
  if (s[0] == '0') return false;  // "nulla"
  const std::size_t elso = db % 3 == 0 ? 3 : db % 3;
  const std::string_view csoport = s.substr(0, elso);
  if (csoport == "1") return true;
  return csoport[0] == '5';  // ötszáz, ötven, öt; the other leading digits are said with a consonant
}

// Whether the UTF-8 letter at the start of `s` is a vowel; `hossz` gets its
// length in bytes (0 when no letter stands there).
bool MaganhangzoBetu(std::string_view s, std::size_t& hossz) {
  static constexpr std::string_view kEkezetes[] = {"á", "é", "í", "ó", "ö", "ő", "ú", "ü", "ű",
                                                   "Á", "É", "Í", "Ó", "Ö", "Ő", "Ú", "Ü", "Ű"};
  const char c = s[0];
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
    hossz = 1;
    return std::string_view("aeiouAEIOU").find(c) != std::string_view::npos;
  }
  for (const std::string_view e : kEkezetes) {
    if (s.starts_with(e)) {
      hossz = e.size();
      return true;
    }
  }
  hossz = 0;
  return false;
}

}  // namespace

bool AzNeveloE(std::string_view szo) {
  // The silent marks before a word: spaces, quotes, brackets, dashes.
  static constexpr std::string_view kNemina[] = {"\u201e", "\u201c", "\u201d", "\u00bb", "\u00ab"};
  std::size_t i = 0;
  while (i < szo.size()) {
    const char c = szo[i];
    if ((c == '-' || c == '+') && i + 1 < szo.size() && szo[i + 1] >= '0' && szo[i + 1] <= '9') return false;
    if (std::string_view(" \t\"'([{<-_").find(c) != std::string_view::npos) {
      ++i;
      continue;
    }
    const std::string_view maradek = szo.substr(i);
    const auto jel = std::find_if(std::begin(kNemina), std::end(kNemina),
                                  [&](std::string_view j) { return maradek.starts_with(j); });
    if (jel == std::end(kNemina)) break;
    i += jel->size();
  }
  const std::string_view s = szo.substr(i);
  if (s.empty()) return false;
  if (s[0] >= '0' && s[0] <= '9') return SzamMaganhangzoval(s);
  std::size_t hossz = 0;
  const bool maganhangzo = MaganhangzoBetu(s, hossz);
  if (hossz == 0) return false;
  // Said letter by letter: a letter alone, or capitals without a vowel.
  std::size_t betuk = 0;
  bool betunkent = true;
  for (std::size_t j = 0, h = 0; j < s.size(); j += h, ++betuk) {
    const bool m = MaganhangzoBetu(s.substr(j), h);
    if (h == 0) break;
    betunkent = betunkent && !m && s[j] >= 'A' && s[j] <= 'Z';
  }
  if (betuk == 1 || betunkent) {
    return maganhangzo || std::string_view("FLMNRSXYflmnrsxy").find(s[0]) != std::string_view::npos;
  }
  return maganhangzo;
}

void MondHozza(std::string& ki, Nyelv nyelv, Uz uz, std::initializer_list<std::string_view> ertekek) {
  MondHozzaSorbol(ki, nyelv, uz, std::span<const std::string_view>(ertekek.begin(), ertekek.size()));
}

void MondHozzaSorbol(std::string& ki, Nyelv nyelv, Uz uz, std::span<const std::string_view> ertekek) {
  const std::string_view m = Minta(nyelv, uz);
  for (std::size_t i = 0; i < m.size(); ++i) {
    if (m[i] == '{' && i + 1 < m.size() && m[i + 1] == '{') {
      ki.push_back('{');
      ++i;
    } else if (const std::optional<Hely> h = HelyOlvas(m, i)) {
      if (h->n >= ertekek.size()) {
        throw std::logic_error("a " + std::string(UzNev(uz)) + " mondat " + std::to_string(h->n) +
                               ". helye nincs kitöltve");
      }
      const std::string_view ertek = ertekek[h->n];
      switch (h->fajta) {
        case Hely::Fajta::kErtek: ki.append(ertek); break;
        case Hely::Fajta::kValasztas: ki.append(ertek == "1" ? h->egy : h->tobb); break;
        case Hely::Fajta::kNevelo:
        case Hely::Fajta::kNagyNevelo:
          ki.append(h->fajta == Hely::Fajta::kNevelo ? "a" : "A");
          if (AzNeveloE(ertek)) ki.push_back('z');
          ki.push_back(' ');
          ki.append(ertek);
          break;
      }
      i += h->hossz - 1;
    } else {
      ki.push_back(m[i]);
    }
  }
}

std::string Mond(Nyelv nyelv, Uz uz, std::initializer_list<std::string_view> ertekek) {
  std::string ki;
  MondHozza(ki, nyelv, uz, ertekek);
  return ki;
}

std::uint32_t Helyorzok(std::string_view m) {
  std::uint32_t bitek = 0;
  for (std::size_t i = 0; i < m.size(); ++i) {
    if (m[i] == '{' && i + 1 < m.size() && m[i + 1] == '{') {
      ++i;
    } else if (const std::optional<Hely> h = HelyOlvas(m, i)) {
      bitek |= 1u << h->n;
      i += h->hossz - 1;
    }
  }
  return bitek;
}

std::string_view Bejegyzes(Nyelv nyelv, Uz uz) {
  const auto i = static_cast<std::size_t>(uz);
  return nyelv == Nyelv::kAngol ? kAngol[i] : kMagyar[i];
}

std::size_t BejegyzesDb(Nyelv nyelv) { return nyelv == Nyelv::kAngol ? kAngolDb : kUzDb; }
