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

void MondHozza(std::string& ki, Nyelv nyelv, Uz uz, std::initializer_list<std::string_view> ertekek) {
  const std::string_view m = Minta(nyelv, uz);
  for (std::size_t i = 0; i < m.size(); ++i) {
    if (m[i] == '{' && i + 1 < m.size() && m[i + 1] == '{') {
      ki.push_back('{');
      ++i;
    } else if (m[i] == '{' && i + 2 < m.size() && m[i + 1] >= '0' && m[i + 1] <= '9' && m[i + 2] == '}') {
      const auto n = static_cast<std::size_t>(m[i + 1] - '0');
      if (n >= ertekek.size()) {
        throw std::logic_error("a(z) " + std::string(UzNev(uz)) + " mondat " + std::to_string(n) +
                               ". helye nincs kitöltve");
      }
      ki.append(*(ertekek.begin() + n));
      i += 2;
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
    } else if (m[i] == '{' && i + 2 < m.size() && m[i + 1] >= '0' && m[i + 1] <= '9' && m[i + 2] == '}') {
      bitek |= 1u << (m[i + 1] - '0');
      i += 2;
    }
  }
  return bitek;
}

std::string_view Bejegyzes(Nyelv nyelv, Uz uz) {
  const auto i = static_cast<std::size_t>(uz);
  return nyelv == Nyelv::kAngol ? kAngol[i] : kMagyar[i];
}

std::size_t BejegyzesDb(Nyelv nyelv) { return nyelv == Nyelv::kAngol ? kAngolDb : kUzDb; }
