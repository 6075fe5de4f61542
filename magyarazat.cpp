#include "magyarazat.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "feladat.h"
#include "nevindex.h"
#include "uldozes.h"

namespace {

// Limits of the step-by-step explanation. A task beyond any of them gets a
// short summary computed by the fast engine alone.
constexpr std::size_t kMaxSor = 40;              // components (tableau rows)
constexpr std::size_t kMaxOszlop = 40;           // names of teljesSema (columns)
constexpr std::size_t kMaxTablaSzelesseg = 240;  // characters of one tableau line
constexpr std::size_t kMaxSzovegBajt = 20000;    // bytes of all task lines together

// Joins its parts into one string. (Chains of operator+ starting with a
// literal trip a false -Wrestrict of g++ 12.)
template <typename... Reszek>
std::string Fuz(const Reszek&... reszek) {
  std::string ki;
  (ki.append(std::string_view(reszek)), ...);
  return ki;
}

// ---------------------------------------------------------------------------
// Showing names.

// Length of the valid UTF-8 sequence of 2 to 4 bytes at s[i], with its code
// point stored in `kod`, or 0 when the bytes there are not such a sequence
// (overlong forms, surrogates and values past U+10FFFF are not).
std::size_t Utf8Hossz(std::string_view s, std::size_t i, char32_t& kod) {
  const unsigned c = static_cast<unsigned char>(s[i]);
  std::size_t n;
  char32_t legkisebb;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, kod = c & 0x1Fu, legkisebb = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, kod = c & 0x0Fu, legkisebb = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, kod = c & 0x07u, legkisebb = 0x10000;
  } else {
    return 0;
  }
  if (s.size() - i < n) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const unsigned d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0u) != 0x80u) return 0;
    kod = (kod << 6) | (d & 0x3Fu);
  }
  if (kod < legkisebb || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) return 0;
  return n;
}

// Code points that print as nothing or as a plain space, or that move the
// text around: C1 controls, no-break and soft hyphen, zero-width and
// direction marks, line and paragraph separators, the byte order mark.
bool LathatatlanE(char32_t k) {
  return (k >= 0x80 && k <= 0xA0) || k == 0xAD || (k >= 0x200B && k <= 0x200F) ||
         (k >= 0x2028 && k <= 0x202E) || (k >= 0x2060 && k <= 0x206F) || k == 0xFEFF;
}

void HexaIr(std::uint32_t ertek, int jegyek, std::string& ki) {
  static constexpr char kJegy[] = "0123456789ABCDEF";
  for (int k = jegyek - 1; k >= 0; --k) ki.push_back(kJegy[(ertek >> (4 * k)) & 0xFu]);
}

// Appends `nev` so that every byte of it shows and none disturbs the layout:
// printable ASCII and valid UTF-8 stay as they are; '\' and '"' get a
// backslash; tab, CR and LF become \t, \r, \n; other control bytes, DEL and
// bytes outside valid UTF-8 become \xHH; invisible code points become \uHHHH.
// The result is ASCII plus valid UTF-8, one code point per screen column.
void NevIr(std::string_view nev, std::string& ki) {
  for (std::size_t i = 0; i < nev.size();) {
    const unsigned char c = static_cast<unsigned char>(nev[i]);
    if (c >= 0x80) {
      char32_t kod = 0;
      const std::size_t n = Utf8Hossz(nev, i, kod);
      if (n == 0) {
        ki.append("\\x");
        HexaIr(c, 2, ki);
        ++i;
      } else {
        if (LathatatlanE(kod)) {
          ki.append("\\u");
          HexaIr(static_cast<std::uint32_t>(kod), 4, ki);
        } else {
          ki.append(nev.substr(i, n));
        }
        i += n;
      }
      continue;
    }
    switch (c) {
      case '\\': ki.append("\\\\"); break;
      case '"': ki.append("\\\""); break;
      case '\t': ki.append("\\t"); break;
      case '\r': ki.append("\\r"); break;
      case '\n': ki.append("\\n"); break;
      default:
        if (c < 0x20 || c == 0x7F) {
          ki.append("\\x");
          HexaIr(c, 2, ki);
        } else {
          ki.push_back(static_cast<char>(c));
        }
    }
    ++i;
  }
}

// A name standing on its own (a column heading, a column in a step): the
// empty name shows as "".
std::string Nev(std::string_view nev) {
  if (nev.empty()) return "\"\"";
  std::string ki;
  NevIr(nev, ki);
  return ki;
}

// A name in a warning, always between quotes.
std::string Idezett(std::string_view nev) {
  std::string ki = "\"";
  NevIr(nev, ki);
  ki.push_back('"');
  return ki;
}

// A comma list the way the report writes it, each name shown by NevIr.
std::string Lista(const std::vector<std::string>& nevek) {
  std::string ki;
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    if (i > 0) ki.push_back(',');
    NevIr(nevek[i], ki);
  }
  return ki;
}

std::string FuggosegSzoveg(const Fuggoseg& f) { return Fuz(Lista(f.bal), "->", Lista(f.jobb)); }

// Screen width of a text made by NevIr or of plain ASCII: its code points.
std::size_t Szelesseg(std::string_view s) {
  std::size_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
  return n;
}

std::string Szimbolum(std::int32_t s) { return s == 0 ? "a" : Fuz("b", std::to_string(s)); }

std::string SorNev(std::size_t sor) { return Fuz("R", std::to_string(sor + 1)); }

// ---------------------------------------------------------------------------
// Warnings.

enum class Fajta : std::size_t {
  kUresNev,      // a line with an empty name
  kSzokoz,       // a line with a name that begins or ends with white space
  kIsmetlodo,    // a component that holds a name more than once
  kAzonos,       // a component equal to an earlier one
  kNyil,         // a dependency line whose arrow is missing or malformed
  kHianyzoNev,   // a dependency with a name that stands in no component
  kDb,
};

// How a dependency line probably went wrong, read back from its two sides.
enum class NyilHiba { kNincs, kAzonosOldalak, kNincsKotojel, kNincsNagyobb };

struct Figyelmeztetes {
  Fajta fajta;
  bool fuggosegben;         // the place is a dependency, else a component
  std::size_t hely;         // index of the component or the dependency
  std::size_t korabbi = 0;  // kAzonos: the earlier equal component
  NyilHiba nyil = NyilHiba::kNincs;
  std::vector<std::string_view> nevek;      // names concerned; kHianyzoNev: left side
  std::vector<std::string_view> jobbNevek;  // kHianyzoNev: right side
};

// The names of `nevek`, each once, in order of first appearance.
std::vector<std::string_view> Kulonbozok(std::vector<std::string_view> nevek) {
  if (nevek.size() < 2) return nevek;
  std::unordered_set<std::string_view> latott;
  latott.reserve(nevek.size());
  std::vector<std::string_view> ki;
  for (const std::string_view n : nevek) {
    if (latott.insert(n).second) ki.push_back(n);
  }
  return ki;
}

bool UresSzelE(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

bool SzokozSzelenE(std::string_view n) {
  return !n.empty() && (UresSzelE(n.front()) || UresSzelE(n.back()));
}

// Adds the empty-name and white-space warnings of one line's names.
template <typename Figyelo>
void NevFormaVizsgal(const std::vector<const std::vector<std::string>*>& oldalak, bool fuggosegben,
                     std::size_t hely, const Figyelo& figyelo) {
  bool ures = false;
  std::vector<std::string_view> szokozos;
  for (const auto* oldal : oldalak) {
    for (const std::string& n : *oldal) {
      if (n.empty()) ures = true;
      if (SzokozSzelenE(n)) szokozos.push_back(n);
    }
  }
  if (ures) figyelo(Figyelmeztetes{Fajta::kUresNev, fuggosegben, hely, 0, NyilHiba::kNincs, {}, {}});
  if (!szokozos.empty()) {
    figyelo(Figyelmeztetes{Fajta::kSzokoz, fuggosegben, hely, 0, NyilHiba::kNincs,
                           Kulonbozok(std::move(szokozos)), {}});
  }
}

// Feladat keeps no original lines, so a faulty arrow is read back from the two
// sides. The left side is the line up to its first '-' (the whole line when it
// has none), the right side the line after its first '>' (the whole line when
// it has none); joining a side's names by ',' gives that text back exactly.
//  - kAzonosOldalak: both sides are the same list. The line had no '-' and no
//    '>' at all, or it is a dependency X->X. It cannot be told which, and it
//    does not matter: such a dependency never changes the tableau.
//  - kNincsKotojel: the left side holds a '>'. That happens exactly when the
//    line has a '>' with no '-' before it ("A>B", "A>-B").
//  - kNincsNagyobb: the right side holds no '>' and begins with the left side
//    followed by '-'. A line with a '-' and no '>' always looks so ("A-B",
//    "A-"); of the lines with both, only odd ones like "A->A-B" do.
NyilHiba NyilVizsgal(const Fuggoseg& f) {
  if (f.bal == f.jobb) return NyilHiba::kAzonosOldalak;
  std::string bal, jobb;
  NevekOsszefuz(f.bal, bal);
  NevekOsszefuz(f.jobb, jobb);
  if (bal.find('>') != std::string::npos) return NyilHiba::kNincsKotojel;
  if (jobb.find('>') == std::string::npos && jobb.size() > bal.size() &&
      jobb.compare(0, bal.size(), bal) == 0 && jobb[bal.size()] == '-') {
    return NyilHiba::kNincsNagyobb;
  }
  return NyilHiba::kNincs;
}

struct ListaHash {
  std::size_t operator()(const std::vector<std::string>* l) const {
    std::uint64_t h = l->size();
    for (const std::string& n : *l) h = (h ^ NevHash(n)) * 0x9E3779B97F4A7C15ULL;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};

struct ListaEgyenlo {
  bool operator()(const std::vector<std::string>* a, const std::vector<std::string>* b) const {
    return *a == *b;
  }
};

// Calls `figyelo` for each warning, in file order: the components first, then
// the dependencies; within a line in the order of Fajta. Linear in the size of
// the task on average: the columns of all names are known from reading, and
// the rest goes through hash tables.
template <typename Figyelo>
void Figyelmeztetesek(const Feladat& feladat, const Figyelo& figyelo) {
  const MotorBemenet bemenet = feladat.Bemenet();
  const std::size_t oszlopDb = bemenet.oszlopDb;
  // For each column, the last component (+1) that held it, and the last one
  // (+1) whose repeat of it is already reported.
  std::vector<std::size_t> latott(oszlopDb, 0), jelentett(oszlopDb, 0);
  std::unordered_map<const std::vector<std::string>*, std::size_t, ListaHash, ListaEgyenlo> elso;
  elso.reserve(feladat.semak.size());

  for (std::size_t k = 0; k < feladat.semak.size(); ++k) {
    const std::vector<std::string>& nevek = feladat.semak[k]->attributumok;
    NevFormaVizsgal({&nevek}, false, k, figyelo);
    std::vector<std::string_view> ismetlodok;
    const std::span<const std::uint32_t> oszlopai = bemenet.Sor(k);
    for (std::size_t i = 0; i < nevek.size(); ++i) {
      const std::uint32_t o = oszlopai[i];
      if (latott[o] != k + 1) {
        latott[o] = k + 1;
      } else if (jelentett[o] != k + 1) {
        jelentett[o] = k + 1;
        ismetlodok.push_back(nevek[i]);
      }
    }
    if (!ismetlodok.empty()) {
      figyelo(Figyelmeztetes{Fajta::kIsmetlodo, false, k, 0, NyilHiba::kNincs, std::move(ismetlodok), {}});
    }
    const auto [hol, uj] = elso.emplace(&nevek, k);
    if (!uj) figyelo(Figyelmeztetes{Fajta::kAzonos, false, k, hol->second, NyilHiba::kNincs, {}, {}});
  }

  for (std::size_t k = 0; k < feladat.fuggosegek.size(); ++k) {
    const Fuggoseg& f = *feladat.fuggosegek[k];
    const NyilHiba nyil = NyilVizsgal(f);
    if (nyil != NyilHiba::kNincs) figyelo(Figyelmeztetes{Fajta::kNyil, true, k, 0, nyil, {}, {}});
    NevFormaVizsgal({&f.bal, &f.jobb}, true, k, figyelo);
    std::vector<std::string_view> bal, jobb;
    const auto Hianyzok = [](const std::vector<std::string>& nevek, std::span<const std::uint32_t> oszlopok,
                             std::vector<std::string_view>& ki) {
      for (std::size_t i = 0; i < nevek.size(); ++i) {
        if (oszlopok[i] == MotorBemenet::kNincs) ki.push_back(nevek[i]);
      }
    };
    Hianyzok(f.bal, bemenet.Bal(k), bal);
    Hianyzok(f.jobb, bemenet.Jobb(k), jobb);
    if (!bal.empty() || !jobb.empty()) {
      figyelo(Figyelmeztetes{Fajta::kHianyzoNev, true, k, 0, NyilHiba::kNincs,
                             Kulonbozok(std::move(bal)), Kulonbozok(std::move(jobb))});
    }
  }
}

std::string IdezettLista(const std::vector<std::string_view>& nevek) {
  std::string ki;
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    if (i > 0) ki.append(", ");
    ki.append(Idezett(nevek[i]));
  }
  return ki;
}

// The warning as a teacher would say it, one or more lines without the
// leading "- ".
std::string FigyelmeztetesSzoveg(const Feladat& feladat, const Figyelmeztetes& w) {
  std::string hely;
  if (w.fuggosegben) {
    hely = Fuz("F", std::to_string(w.hely + 1), " (", FuggosegSzoveg(*feladat.fuggosegek[w.hely]), "): ");
  } else {
    hely = Fuz(SorNev(w.hely), " (", Lista(feladat.semak[w.hely]->attributumok), "): ");
  }
  // The first line states the fault; the indented lines after it say what the
  // program makes of it.
  switch (w.fajta) {
    case Fajta::kUresNev:
      return Fuz(hely, "ures nev all benne.\n",
                 w.fuggosegben
                     ? "    Ket vesszo all egymas utan, vesszo all egy oldal elejen vagy vegen, vagy\n"
                       "    ures az egyik oldal. Az ures nev is nev: a program \"\" neven kezeli."
                     : "    Ket vesszo all egymas utan, vagy vesszo all a sor elejen vagy vegen. Az\n"
                       "    ures nev is nev: a program \"\" neven kezeli.");
    case Fajta::kSzokoz:
      return Fuz(hely, "szokoz (vagy mas ures karakter) all a nev szelen: ",
                 IdezettLista(w.nevek),
                 ".\n    A nevek pontos bajtsorozatok, ezert peldaul \" A\" es \"A\" ket kulonbozo nev.");
    case Fajta::kIsmetlodo:
      return Fuz(hely, "tobbszor szereplo nev: ", IdezettLista(w.nevek),
                 ".\n    Az ismetles nem szamit: minden nevnek egy oszlopa van a tablazatban.");
    case Fajta::kAzonos:
      return Fuz(hely, "ugyanaz, mint ", SorNev(w.korabbi),
                 ".\n    A felbontasban felesleges; kulon sora van a tablazatban, de a dontesen nem"
                 "\n    valtoztat.");
    case Fajta::kNyil:
      switch (w.nyil) {
        case NyilHiba::kAzonosOldalak:
          return Fuz(hely,
                     "a ket oldal azonos.\n"
                     "    Vagy hianyzik a nyil (\"->\") a sorbol, es a program az egesz sort bal es\n"
                     "    jobb oldalnak is veszi, vagy ez egy trivialis fuggoseg. Ilyen fuggoseg a\n"
                     "    tablazaton soha semmit nem valtoztat.");
        case NyilHiba::kNincsKotojel:
          return Fuz(hely,
                     "a nyil hibas vagy hianyzik: az elso '>' elott nincs '-'.\n"
                     "    A program a bal oldalt az elso '-' jelig olvassa (ha nincs, az egesz\n"
                     "    sort), a jobb oldalt az elso '>' utantol.");
        case NyilHiba::kNincsNagyobb:
          return Fuz(hely,
                     "a nyil hibas vagy hianyzik: a '-' utan nincs '>'.\n"
                     "    A program a jobb oldalt az elso '>' utantol olvassa; ha nincs ilyen, az\n"
                     "    egesz sort veszi jobb oldalnak.");
        case NyilHiba::kNincs:
          break;
      }
      return hely;
    case Fajta::kHianyzoNev: {
      std::string s = Fuz(hely, "nev, amely egyik semaban sincs:");
      if (!w.nevek.empty()) s += Fuz(" bal oldalon ", IdezettLista(w.nevek));
      if (!w.nevek.empty() && !w.jobbNevek.empty()) s += ";";
      if (!w.jobbNevek.empty()) s += Fuz(" jobb oldalon ", IdezettLista(w.jobbNevek));
      s += ".\n";
      if (w.jobbNevek.empty()) {
        s += "    A program minden sorban a-nak olvassa, ezert a bal oldalon sosem akadalyozza\n"
             "    ket sor egyezeset.";
      } else if (w.nevek.empty()) {
        s += "    A program minden sorban a-nak olvassa, ezert a jobb oldalon semmit nem\n"
             "    valtoztat.";
      } else {
        s += "    A program az ilyen nevet minden sorban a-nak olvassa: a bal oldalon sosem\n"
             "    akadalyozza ket sor egyezeset, a jobb oldalon semmit nem valtoztat.";
      }
      return s;
    }
    case Fajta::kDb:
      break;
  }
  return hely;
}

const char* FajtaNev(Fajta f) {
  switch (f) {
    case Fajta::kUresNev: return "sor ures nevvel";
    case Fajta::kSzokoz: return "sor szokozzel kezdodo vagy vegzodo nevvel";
    case Fajta::kIsmetlodo: return "sema, amelyben egy nev tobbszor szerepel";
    case Fajta::kAzonos: return "sema, amely egy korabbival azonos";
    case Fajta::kNyil: return "fuggoseg hianyzo vagy hibas nyillal, vagy azonos oldalakkal";
    case Fajta::kHianyzoNev: return "fuggoseg olyan nevvel, amely egyik semaban sincs";
    case Fajta::kDb: break;
  }
  return "";
}

// ---------------------------------------------------------------------------
// Size.

// Bytes of all task lines, counted only up to just past `hatar`.
std::size_t SzovegBajt(const Feladat& feladat, std::size_t hatar) {
  std::size_t osszes = 0;
  const auto Lista = [&](const std::vector<std::string>& nevek) {
    for (const std::string& n : nevek) osszes += n.size() + 1;
  };
  for (const auto& s : feladat.semak) {
    Lista(s->attributumok);
    if (osszes > hatar) return osszes;
  }
  for (const auto& f : feladat.fuggosegek) {
    Lista(f->bal);
    Lista(f->jobb);
    if (osszes > hatar) return osszes;
  }
  return osszes;
}

// The widths of the tableau's columns: the row labels first, then one per
// name of teljesSema. The widest symbol is that of the last row.
std::vector<std::size_t> OszlopSzelessegek(const Feladat& feladat, const std::vector<std::string>& fejlecek) {
  const std::size_t n = feladat.semak.size();
  const std::size_t cimke = Szelesseg(SorNev(n == 0 ? 0 : n - 1));
  const std::size_t szimbolum = n == 0 ? 1 : Szelesseg(Szimbolum(static_cast<std::int32_t>(n)));
  std::vector<std::size_t> sz{cimke};
  for (const std::string& f : fejlecek) sz.push_back(std::max(Szelesseg(f), szimbolum));
  return sz;
}

std::size_t SorSzelesseg(const std::vector<std::size_t>& szelessegek) {
  std::size_t osszes = 2;  // indentation
  for (const std::size_t s : szelessegek) osszes += s + 2;
  return osszes - 2;
}

// Why the task is too large to show, or nothing when it is small enough.
std::optional<std::string> TulNagy(const Feladat& feladat) {
  if (feladat.semak.size() > kMaxSor) {
    return Fuz(std::to_string(feladat.semak.size()), " sema (sor) van, a magyarazat legfeljebb ",
               std::to_string(kMaxSor), " sort mutat");
  }
  if (feladat.teljesSema->attributumok.size() > kMaxOszlop) {
    return Fuz(std::to_string(feladat.teljesSema->attributumok.size()),
               " attributum (oszlop) van, a magyarazat legfeljebb ", std::to_string(kMaxOszlop),
               " oszlopot mutat");
  }
  if (SzovegBajt(feladat, kMaxSzovegBajt) > kMaxSzovegBajt) {
    return Fuz("a feladat szovege hosszabb ", std::to_string(kMaxSzovegBajt), " bajtnal");
  }
  std::vector<std::string> fejlecek;
  for (const std::string& n : feladat.teljesSema->attributumok) fejlecek.push_back(Nev(n));
  const std::size_t szelesseg = SorSzelesseg(OszlopSzelessegek(feladat, fejlecek));
  if (szelesseg > kMaxTablaSzelesseg) {
    return Fuz("a tablazat egy sora ", std::to_string(szelesseg),
               " karakter szeles lenne, a magyarazat legfeljebb ", std::to_string(kMaxTablaSzelesseg),
               " karaktert mutat");
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// The two kinds of output.

// The reason of the verdict: the row that proves a lossless join, or why
// there is none.
void Indoklas(const Feladat& feladat, std::optional<std::size_t> tanu, std::ostream& ki) {
  if (tanu) {
    ki << "Indoklas: az " << SorNev(*tanu) << " sor minden oszlopaban a all, es ez az elso ilyen sor:\n"
       << "  " << SorNev(*tanu) << ": " << Lista(feladat.semak[*tanu]->attributumok) << '\n';
  } else if (feladat.semak.empty()) {
    ki << "Indoklas: a tablazatnak egyetlen sora sincs, igy csupa a sora sem.\n";
  } else {
    ki << "Indoklas: a vegso tablazatban egyik sorban sem all minden oszlopban a.\n";
  }
}

void Osszefoglalo(const Feladat& feladat, const std::string& ok, std::ostream& ki) {
  ki << "A feladat tul nagy a lepesenkenti magyarazathoz:\n"
     << "  " << ok << ".\n"
     << "Ezert csak osszefoglalot irok.\n\n";
  ki << "Semak (sorok): " << feladat.semak.size() << '\n'
     << "Attributumok (oszlopok): " << feladat.teljesSema->attributumok.size() << '\n'
     << "Fuggosegek: " << feladat.fuggosegek.size() << "\n\n";

  std::size_t db[static_cast<std::size_t>(Fajta::kDb)] = {};
  Figyelmeztetesek(feladat, [&](const Figyelmeztetes& w) { ++db[static_cast<std::size_t>(w.fajta)]; });
  std::string sorok;
  for (std::size_t f = 0; f < static_cast<std::size_t>(Fajta::kDb); ++f) {
    if (db[f] == 0) continue;
    sorok += Fuz("  ", FajtaNev(static_cast<Fajta>(f)), ": ", std::to_string(db[f]), "\n");
  }
  if (sorok.empty()) {
    ki << "Figyelmeztetesek: nincsenek.\n\n";
  } else {
    ki << "Figyelmeztetesek (fajtankent):\n" << sorok << '\n';
  }

  const std::optional<std::size_t> tanu = feladat.TanuSor();
  ki << "Dontes: " << (tanu ? "vesztesegmentes" : "nem vesztesegmentes") << '\n';
  Indoklas(feladat, tanu, ki);
}

class Tablazat {
 public:
  explicit Tablazat(const Feladat& feladat) : feladat_(feladat) {
    for (const std::string& n : feladat.teljesSema->attributumok) fejlecek_.push_back(Nev(n));
    szelessegek_ = OszlopSzelessegek(feladat, fejlecek_);
  }

  // Writes the tableau of `u`, every line indented by two spaces. Rows that
  // hold only the distinguished symbol get a mark when `jelol` is set.
  void Ir(Uldozes& u, bool jelol, std::ostream& ki) const {
    const std::vector<std::string>& oszlopok = feladat_.teljesSema->attributumok;
    if (feladat_.semak.empty()) {
      ki << "  (ures tablazat: nincs egyetlen sema sem)\n";
      return;
    }
    std::vector<std::string> cellak{""};
    cellak.insert(cellak.end(), fejlecek_.begin(), fejlecek_.end());
    Sor(cellak, "", ki);
    for (std::size_t r = 0; r < feladat_.semak.size(); ++r) {
      cellak.assign(1, SorNev(r));
      bool csupaA = true;
      for (const std::string& o : oszlopok) {
        const std::int32_t s = u.Cella(r, o);
        csupaA = csupaA && s == 0;
        cellak.push_back(Szimbolum(s));
      }
      Sor(cellak, jelol && csupaA ? "<- csupa a" : "", ki);
    }
  }

 private:
  // One line: each cell padded to its column's width, two spaces between
  // columns, the last cell unpadded unless a mark follows.
  void Sor(const std::vector<std::string>& cellak, std::string_view jel, std::ostream& ki) const {
    std::string sor = "  ";
    for (std::size_t c = 0; c < cellak.size(); ++c) {
      sor += cellak[c];
      if (c + 1 < cellak.size() || !jel.empty()) {
        sor.append(szelessegek_[c] - Szelesseg(cellak[c]) + 2, ' ');
      }
    }
    sor += jel;
    ki << sor << '\n';
  }

  const Feladat& feladat_;
  std::vector<std::string> fejlecek_;
  std::vector<std::size_t> szelessegek_;
};

void Reszletes(const Feladat& feladat, std::ostream& ki) {
  ki << "A feladat\n"
     << "=========\n";
  if (feladat.semak.empty()) {
    ki << "Semak: nincsenek (a fajl elso sora ures, vagy a fajl ures).\n";
  } else {
    ki << "Semak (a felbontas tagjai, a fajl sorrendjeben):\n";
    for (std::size_t k = 0; k < feladat.semak.size(); ++k) {
      ki << "  " << SorNev(k) << ": " << Lista(feladat.semak[k]->attributumok) << '\n';
    }
    ki << "Attributumok (a tablazat oszlopai, elso elofordulasuk sorrendjeben):\n  "
       << Lista(feladat.teljesSema->attributumok) << '\n';
  }
  if (feladat.fuggosegek.empty()) {
    ki << "Fuggosegek: nincsenek.\n";
  } else {
    ki << "Fuggosegek (a fajl sorrendjeben):\n";
    for (std::size_t k = 0; k < feladat.fuggosegek.size(); ++k) {
      ki << "  F" << k + 1 << ": " << FuggosegSzoveg(*feladat.fuggosegek[k]) << '\n';
    }
  }
  ki << '\n';

  std::string figyelmeztetesek;
  Figyelmeztetesek(feladat, [&](const Figyelmeztetes& w) {
    figyelmeztetesek += Fuz("  - ", FigyelmeztetesSzoveg(feladat, w), "\n");
  });
  if (figyelmeztetesek.empty()) {
    ki << "Figyelmeztetesek: nincsenek.\n\n";
  } else {
    ki << "Figyelmeztetesek\n"
       << "================\n"
       << figyelmeztetesek << '\n';
  }

  const Tablazat tablazat(feladat);
  Uldozes u(feladat);
  ki << "Kezdo tablazat\n"
     << "==============\n"
     << "Minden semanak egy sor felel meg, minden attributumnak egy oszlop. Az Rk sorban\n"
     << "a sema sajat oszlopaiban a all (a megkulonboztetett szimbolum), a tobbiben bk.\n\n";
  tablazat.Ir(u, false, ki);
  ki << '\n';

  ki << "Az uldozes lepesei\n"
     << "==================\n"
     << "Egy menetben sorra vesszuk a fuggosegeket, mindegyiknel az osszes sorparat\n"
     << "(Ri es Rj, i < j). Ha a ket sor a bal oldal minden oszlopaban egyezik, akkor a\n"
     << "jobb oldal minden oszlopaban, ahol kulonboznek, a nagyobb szimbolumot az egesz\n"
     << "oszlopban a kisebbre csereljuk (a < b1 < b2 < ...): \"x -> y\" azt jelenti, hogy\n"
     << "az oszlopban minden x helyere y kerul. A menetek addig ismetlodnek, amig egy\n"
     << "menet mar semmit nem valtoztat.\n\n";
  for (std::size_t menet = 1;; ++menet) {
    std::string lepesek;
    const bool valtozott = u.Menet([&](const Valtozas& v) {
      lepesek += Fuz("  F", std::to_string(v.fuggoseg + 1), " (", FuggosegSzoveg(*feladat.fuggosegek[v.fuggoseg]),
                     "): ", SorNev(v.i), " es ", SorNev(v.j), " egyezik a bal oldalon; ", Nev(v.oszlop),
                     " oszlop: ", Szimbolum(v.regi), " -> ", Szimbolum(v.uj), "\n");
    });
    if (!valtozott) {
      ki << menet << ". menet: nincs valtozas, az uldozes veget ert.\n\n";
      break;
    }
    ki << menet << ". menet:\n" << lepesek << "Tablazat (" << menet << ". menet utan):\n";
    tablazat.Ir(u, false, ki);
    ki << '\n';
  }

  ki << "Vegso tablazat\n"
     << "==============\n";
  tablazat.Ir(u, true, ki);
  ki << '\n';

  const std::optional<std::size_t> tanu = feladat.TanuSor();
  ki << "Dontes: " << (tanu ? "vesztesegmentes" : "nem vesztesegmentes") << '\n';
  Indoklas(feladat, tanu, ki);
  if (u.TanuSor() != tanu) {
    // The fast engine and the step-by-step chase disagree: a fault of the
    // program, not of the task. Say so rather than leave a contradiction.
    ki << "BELSO HIBA: a fenti tablazat szerint "
       << (u.TanuSor() ? Fuz("az ", SorNev(*u.TanuSor()), " sor az elso csupa a sor") : "nincs csupa a sor")
       << ". Kerem, jelentse a program hibajat.\n";
  }
}

}  // namespace

void Magyaraz(const Feladat& feladat, std::ostream& ki) {
  if (const std::optional<std::string> ok = TulNagy(feladat)) {
    Osszefoglalo(feladat, *ok, ki);
  } else {
    Reszletes(feladat, ki);
  }
}
