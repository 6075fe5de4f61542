#include "feladat/nevmutatas.h"

#include <cstdint>

#include "feladat/utf8.h"

bool LathatatlanKodpontE(char32_t k) {
  return (k >= 0x80 && k <= 0xA0) || k == 0xAD || k == 0x061C || (k >= 0x200B && k <= 0x200F) ||
         (k >= 0x2028 && k <= 0x202E) || (k >= 0x2060 && k <= 0x206F) || k == 0xFEFF;
}

namespace {

void HexaIr(std::uint32_t ertek, int jegyek, std::string& ki) {
  static constexpr char kJegy[] = "0123456789ABCDEF";
  for (int k = jegyek - 1; k >= 0; --k) ki.push_back(kJegy[(ertek >> (4 * k)) & 0xFu]);
}

// Walks `nev` and calls `sima(eleje, hossz)` for each run of bytes shown as
// they are, `jel(kod, jegyek)` for each byte or code point shown as an escape
// (jegyek 0: a one-letter escape, 2: \xHH, 4: \uHHHH).
template <typename Sima, typename Jel>
void Bejar(std::string_view nev, const Sima& sima, const Jel& jel) {
  std::size_t eleje = 0;
  const auto Lezar = [&](std::size_t i) {
    if (i > eleje) sima(eleje, i - eleje);
  };
  for (std::size_t i = 0; i < nev.size();) {
    const unsigned char c = static_cast<unsigned char>(nev[i]);
    if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      char32_t kod = 0;
      const std::size_t n = Utf8Hossz(nev, i, kod);
      if (n > 0 && !LathatatlanKodpontE(kod)) {
        i += n;
        continue;
      }
      Lezar(i);
      if (n == 0) {
        jel(static_cast<char32_t>(c), 2);
        i += 1;
      } else {
        jel(kod, 4);
        i += n;
      }
      eleje = i;
      continue;
    }
    Lezar(i);
    const bool egyBetu = c == '\\' || c == '"' || c == '\t' || c == '\r' || c == '\n';
    jel(static_cast<char32_t>(c), egyBetu ? 0 : 2);
    eleje = ++i;
  }
  Lezar(nev.size());
}

}  // namespace

void NevMutat(std::string_view nev, std::string& ki) {
  Bejar(
      nev, [&](std::size_t eleje, std::size_t hossz) { ki.append(nev.substr(eleje, hossz)); },
      [&](char32_t kod, int jegyek) {
        if (jegyek == 0) {
          ki.push_back('\\');
          ki.push_back(kod == '\t' ? 't' : kod == '\r' ? 'r' : kod == '\n' ? 'n' : static_cast<char>(kod));
        } else {
          ki.append(jegyek == 2 ? "\\x" : "\\u");
          HexaIr(static_cast<std::uint32_t>(kod), jegyek, ki);
        }
      });
}

std::string NevMutatva(std::string_view nev) {
  std::string ki;
  ki.reserve(nev.size());
  NevMutat(nev, ki);
  return ki;
}

bool MutatasValtoztatE(std::string_view nev) {
  bool valtoztat = false;
  Bejar(nev, [](std::size_t, std::size_t) {}, [&](char32_t, int) { valtoztat = true; });
  return valtoztat;
}

std::size_t MutatottSzelesseg(std::string_view nev) {
  std::size_t n = 0;
  Bejar(
      nev,
      [&](std::size_t eleje, std::size_t hossz) {
        for (const char c : nev.substr(eleje, hossz)) n += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
      },
      [&](char32_t, int jegyek) { n += jegyek == 0 ? 2 : 2 + static_cast<std::size_t>(jegyek); });
  return n;
}
