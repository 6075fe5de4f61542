#include "nyelv/nyelv.h"

#include <array>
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
  if (kod == "hu") return Nyelv::kMagyar;
  if (kod == "en") return Nyelv::kAngol;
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

// A placeholder at m[i]: "{n}" (the value) or "{n|one|other}" (the first form
// when the n-th value is "1", else the second). Gives n, the forms (empty for
// "{n}") and the length of the placeholder; nothing when none stands there.
struct Hely {
  std::size_t n;
  bool valasztas;
  std::string_view egy, tobb;
  std::size_t hossz;
};
std::optional<Hely> HelyOlvas(std::string_view m, std::size_t i) {
  if (m[i] != '{' || i + 2 >= m.size() || m[i + 1] < '0' || m[i + 1] > '9') return std::nullopt;
  const auto n = static_cast<std::size_t>(m[i + 1] - '0');
  if (m[i + 2] == '}') return Hely{n, false, {}, {}, 3};
  if (m[i + 2] != '|') return std::nullopt;
  const std::size_t vonal = m.find('|', i + 3);
  const std::size_t vege = m.find('}', i + 3);
  if (vonal == std::string_view::npos || vege == std::string_view::npos || vonal > vege) return std::nullopt;
  return Hely{n, true, m.substr(i + 3, vonal - i - 3), m.substr(vonal + 1, vege - vonal - 1), vege + 1 - i};
}

}  // namespace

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
        throw std::logic_error("a(z) " + std::string(UzNev(uz)) + " mondat " + std::to_string(h->n) +
                               ". helye nincs kitöltve");
      }
      const std::string_view ertek = ertekek[h->n];
      ki.append(!h->valasztas ? ertek : ertek == "1" ? h->egy : h->tobb);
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
