/*
 * Turns the bytes of a name into its one-line escaped form and counts the terminal columns of
 * text. One walker, Bejar, cuts the bytes into plain runs and escapes and hands both to callbacks:
 * NevMutat writes them out, MutatasValtoztatE notes whether an escape came up, and
 * MutatottSzelesseg adds up columns, so the three agree on what gets escaped. The width of plain
 * text comes from two sorted range tables searched by bisection. Nothing is kept between calls.
 */
#include "feladat/nevmutatas.h"

#include <cstdint>

#include "feladat/utf8.h"

// ASCII gives false here, control bytes included, because Bejar decides about those bytes itself.
// The ranges must stay at or below U+FFFF: the escape for these code points has four hex digits.
bool LathatatlanKodpontE(char32_t k) {
  return (k >= 0x80 && k <= 0xA0) || k == 0xAD || k == 0x061C || (k >= 0x200B && k <= 0x200F) ||
         (k >= 0x2028 && k <= 0x202E) || (k >= 0x2060 && k <= 0x206F) || k == 0xFEFF;
}

namespace {

// Writes exactly `jegyek` digits, highest first, and drops any bits above them: 0x1B with 2 digits
// gives '1' from k = 1, then 'B' from k = 0.
void HexaIr(std::uint32_t ertek, int jegyek, std::string& ki) {
  static constexpr char kJegy[] = "0123456789ABCDEF";
  for (int k = jegyek - 1; k >= 0; --k) ki.push_back(kJegy[(ertek >> (4 * k)) & 0xFu]);
}

// Walks `nev` and calls `sima(eleje, hossz)` for each run of bytes shown as
// they are, `jel(kod, jegyek)` for each byte or code point shown as an escape
// (jegyek 0: a one-letter escape, 2: \xHH, 4: \uHHHH).
template <typename Sima, typename Jel>
void Bejar(std::string_view nev, const Sima& sima, const Jel& jel) {
  // Start of the plain run not yet handed to `sima`; the bytes from here up to i are all shown as
  // they are.
  std::size_t eleje = 0;
  const auto Lezar = [&](std::size_t i) {
    // Adjacent escapes leave an empty run between them, which is not reported.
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
      // Only one byte is escaped and the walk resumes at the next, so in C3 'a' the letter stays
      // plain.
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
  // No escape follows the last run to close it.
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
  // An escape is never shorter than the bytes it replaces, so this is a lower bound and `ki` may
  // still grow.
  ki.reserve(nev.size());
  NevMutat(nev, ki);
  return ki;
}

bool MutatasValtoztatE(std::string_view nev) {
  bool valtoztat = false;
  Bejar(nev, [](std::size_t, std::size_t) {}, [&](char32_t, int) { valtoztat = true; });
  return valtoztat;
}

namespace {

struct Tartomany {
  char32_t elso, utolso;
};

// Combining marks (general categories Mn and Me) of the common scripts, and
// the conjoining Hangul vowels and finals.
constexpr Tartomany kKapcsolodo[] = {
    {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD},   {0x05BF, 0x05BF},   {0x05C1, 0x05C2},
    {0x05C4, 0x05C5},   {0x05C7, 0x05C7},   {0x0610, 0x061A},   {0x064B, 0x065F},   {0x0670, 0x0670},
    {0x06D6, 0x06DC},   {0x06DF, 0x06E4},   {0x06E7, 0x06E8},   {0x06EA, 0x06ED},   {0x0900, 0x0902},
    {0x093A, 0x093A},   {0x093C, 0x093C},   {0x0941, 0x0948},   {0x094D, 0x094D},   {0x0951, 0x0957},
    {0x0962, 0x0963},   {0x0E31, 0x0E31},   {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E},   {0x1160, 0x11FF},
    {0x1AB0, 0x1AFF},   {0x1DC0, 0x1DFF},   {0x20D0, 0x20FF},   {0x302A, 0x302D},   {0x3099, 0x309A},
    {0xFE00, 0xFE0F},   {0xFE20, 0xFE2F},   {0xE0100, 0xE01EF},
};

// East Asian Wide and Fullwidth characters, and the emoji shown wide.
constexpr Tartomany kSzeles[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},
    {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2E80, 0x303E},   {0x3041, 0x33FF},
    {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},
    {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},
    {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

template <std::size_t N>
bool BenneE(char32_t kod, const Tartomany (&tabla)[N]) {
  // The range sought, if there is one, lies in [also, felso); both ends of a table range belong to
  // it.
  std::size_t also = 0, felso = N;  // the ranges are ascending and apart
  while (also < felso) {
    const std::size_t kozep = (also + felso) / 2;
    if (kod < tabla[kozep].elso) {
      felso = kozep;
    } else if (kod > tabla[kozep].utolso) {
      also = kozep + 1;
    } else {
      return true;
    }
  }
  return false;
}

}  // namespace

int KodpontSzelesseg(char32_t kod) {
  if (kod < 0x300) return 1;
  // Marks are looked up first because the tables overlap: U+3099 also lies in the wide range 3041
  // to 33FF and must count 0.
  if (BenneE(kod, kKapcsolodo)) return 0;
  return BenneE(kod, kSzeles) ? 2 : 1;
}

std::size_t SzovegSzelesseg(std::string_view szoveg) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < szoveg.size();) {
    if (static_cast<unsigned char>(szoveg[i]) < 0x80) {
      ++n;
      ++i;
      continue;
    }
    char32_t kod = 0;
    const std::size_t hossz = Utf8Hossz(szoveg, i, kod);
    if (hossz == 0) {
      ++n;
      ++i;
    } else {
      n += static_cast<std::size_t>(KodpontSzelesseg(kod));
      i += hossz;
    }
  }
  return n;
}

std::size_t MutatottSzelesseg(std::string_view nev) {
  std::size_t n = 0;
  Bejar(
      nev, [&](std::size_t eleje, std::size_t hossz) { n += SzovegSzelesseg(nev.substr(eleje, hossz)); },
      [&](char32_t, int jegyek) { n += jegyek == 0 ? 2 : 2 + static_cast<std::size_t>(jegyek); });
  return n;
}
