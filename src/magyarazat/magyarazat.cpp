#include "magyarazat/magyarazat.h"

#include <algorithm>
#include <initializer_list>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "motor/epitokovek.h"
#include "feladat/feladat.h"
#include "motor/motor.h"
#include "feladat/nevindex.h"
#include "feladat/utf8.h"

namespace {

constexpr std::size_t kMaxSor = kMagyarazatMaxSor;
constexpr std::size_t kMaxOszlop = kMagyarazatMaxOszlop;
constexpr std::size_t kMaxTablaSzelesseg = kMagyarazatMaxTablaSzelesseg;
constexpr std::size_t kMaxSzovegBajt = kMagyarazatMaxSzovegBajt;
// The summary's shortened component: about one line of names.
constexpr std::size_t kMaxOsszefoglaloSor = 72;
// The summary's budget for dependency preservation, in closure work per unit
// of input (names of all lines), on top of a fixed allowance. It keeps the
// summary within twice the report's time on large tasks, where a step of the
// full test costs about as much as a name of the whole decision.
constexpr std::size_t kOrzesKeretSzorzo = 4;
constexpr std::size_t kOrzesKeretAlap = std::size_t{1} << 20;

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

using Fajta = FigyelmeztetesFajta;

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

// Calls `f(eleje, hossz)` for each invisible character of `nev`: a control
// byte other than tab, DEL, or an invisible code point (LathatatlanE). White
// space at either end of the name is left to the white-space warning.
template <typename F>
void LathatatlanokBejar(std::string_view nev, const F& f) {
  for (std::size_t i = 0; i < nev.size();) {
    const unsigned char c = static_cast<unsigned char>(nev[i]);
    if (c < 0x80) {
      const bool szelen = (i == 0 || i + 1 == nev.size()) && UresSzelE(nev[i]);
      if (((c < 0x20 && c != '\t') || c == 0x7F) && !szelen) f(i, std::size_t{1});
      ++i;
      continue;
    }
    char32_t kod = 0;
    const std::size_t n = Utf8Hossz(nev, i, kod);
    if (n == 0) {
      ++i;
      continue;
    }
    if (LathatatlanE(kod)) f(i, n);
    i += n;
  }
}

bool LathatatlanE(std::string_view nev) {
  for (const char c : nev) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x20 || b >= 0x7F) {
      bool van = false;
      LathatatlanokBejar(nev, [&](std::size_t, std::size_t) { van = true; });
      return van;
    }
  }
  return false;
}

std::string LathatatlanNelkul(std::string_view nev) {
  std::string ki;
  std::size_t eddig = 0;
  LathatatlanokBejar(nev, [&](std::size_t eleje, std::size_t hossz) {
    ki.append(nev.substr(eddig, eleje - eddig));
    eddig = eleje + hossz;
  });
  ki.append(nev.substr(eddig));
  return ki;
}

// For each name with an invisible character: the other names of the task
// that read the same without them.
class Tarsak {
 public:
  explicit Tarsak(const Feladat& feladat) {
    const auto Felvesz = [&](const std::string& n) { csoport_[LathatatlanNelkul(n)].insert(n); };
    for (const auto& s : feladat.semak) {
      for (const std::string& n : s->attributumok) Felvesz(n);
    }
    for (const auto& f : feladat.fuggosegek) {
      for (const std::string& n : f->bal) Felvesz(n);
      for (const std::string& n : f->jobb) Felvesz(n);
    }
  }

  std::vector<std::string_view> Tarsai(std::string_view nev) const {
    std::vector<std::string_view> ki;
    const auto it = csoport_.find(LathatatlanNelkul(nev));
    if (it == csoport_.end()) return ki;
    for (const std::string_view t : it->second) {
      if (t != nev) ki.push_back(t);
    }
    return ki;
  }

 private:
  std::unordered_map<std::string, std::set<std::string_view>> csoport_;
};

// Adds the empty-name, white-space and invisible-character warnings of one
// line's names.
template <typename Figyelo>
void NevFormaVizsgal(std::initializer_list<const std::vector<std::string>*> oldalak, bool fuggosegben,
                     std::size_t hely, std::size_t sor, const Tarsak* tarsak, const Figyelo& figyelo) {
  bool ures = false;
  std::vector<std::string_view> szokozos, lathatatlan;
  for (const auto* oldal : oldalak) {
    for (const std::string& n : *oldal) {
      if (n.empty()) ures = true;
      if (SzokozSzelenE(n)) szokozos.push_back(n);
      if (LathatatlanE(n)) lathatatlan.push_back(n);
    }
  }
  if (ures) figyelo(Figyelmeztetes{Fajta::kUresNev, fuggosegben, hely, sor, 0, NyilHiba::kNincs, {}, {}, {}});
  if (!szokozos.empty()) {
    figyelo(Figyelmeztetes{Fajta::kSzokoz, fuggosegben, hely, sor, 0, NyilHiba::kNincs,
                           Kulonbozok(std::move(szokozos)), {}, {}});
  }
  if (!lathatatlan.empty()) {
    Figyelmeztetes w{Fajta::kLathatatlan, fuggosegben, hely, sor, 0, NyilHiba::kNincs,
                     Kulonbozok(std::move(lathatatlan)), {}, {}};
    if (tarsak != nullptr) {
      for (const std::string_view n : w.nevek) w.tarsak.push_back(tarsak->Tarsai(n));
    }
    figyelo(std::move(w));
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
  // Most lines have neither a '>' on the left nor a '-' on the right: then
  // neither fault can be, and no text needs to be put together.
  const auto Tartalmaz = [](const std::vector<std::string>& nevek, char c) {
    return std::any_of(nevek.begin(), nevek.end(),
                       [c](const std::string& n) { return n.find(c) != std::string::npos; });
  };
  if (!Tartalmaz(f.bal, '>') && !Tartalmaz(f.jobb, '-')) return NyilHiba::kNincs;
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

// The first component with the same names in the same order as each one:
// equal lists have equal column sequences. An open-addressing table of
// component numbers keyed by the column sequences; each slot keeps hash bits
// beside the number, so that a probe compares rows only on a likely match.
class AzonosSemak {
 public:
  explicit AzonosSemak(const MotorBemenet& oszlopok) : oszlopok_(oszlopok) {
    std::size_t meret = 16;
    while (meret < 2 * oszlopok.SorDb()) meret *= 2;
    tabla_.assign(meret, Rekesz{kUres, 0});
  }

  // The slot where component k's search begins, for asking for it ahead.
  const void* Kezdohely(std::size_t k) const { return &tabla_[Hash(oszlopok_.Sor(k)) & (tabla_.size() - 1)]; }

  // Records component k (components in order) and returns the first earlier
  // one equal to it, or k itself.
  std::size_t Elso(std::size_t k) {
    const std::span<const std::uint32_t> sor = oszlopok_.Sor(k);
    const std::uint64_t h = Hash(sor);
    const auto jegy = static_cast<std::uint32_t>(h >> 32);
    const std::size_t maszk = tabla_.size() - 1;
    for (std::size_t i = h & maszk;; i = (i + 1) & maszk) {
      Rekesz& r = tabla_[i];
      if (r.sor == kUres) {
        r = Rekesz{static_cast<std::uint32_t>(k), jegy};
        return k;
      }
      if (r.jegy != jegy) continue;
      const std::span<const std::uint32_t> masik = oszlopok_.Sor(r.sor);
      if (std::equal(sor.begin(), sor.end(), masik.begin(), masik.end())) return r.sor;
    }
  }

 private:
  static std::uint64_t Hash(std::span<const std::uint32_t> sor) {
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ sor.size();
    for (const std::uint32_t o : sor) h = (h ^ o) * 0xff51afd7ed558ccdULL;
    return h ^ (h >> 32);
  }
  static constexpr std::uint32_t kUres = 0xffffffffu;
  struct Rekesz {
    std::uint32_t sor;
    std::uint32_t jegy;  // upper hash bits
  };
  const MotorBemenet& oszlopok_;
  std::vector<Rekesz> tabla_;
};

// Calls `figyelo` for each warning, in file order: the components first, then
// the dependencies; within a line in the order of Fajta. Linear in the size of
// the task on average: `oszlopok` (the engine's input of the task) holds the
// columns of all names, and the rest goes through hash tables. `tarsak` (may
// be null) names what the invisible characters keep apart.
template <typename Figyelo>
void Figyelmeztetesek(const Feladat& feladat, const MotorBemenet& oszlopok, const Tarsak* tarsak,
                      const Figyelo& figyelo) {
  const std::size_t oszlopDb = oszlopok.oszlopDb;
  // For each column, the last component (+1) that held it, and the last one
  // (+1) whose repeat of it is already reported: side by side, one memory
  // read for both.
  struct Jelek {
    std::uint32_t latott = 0, jelentett = 0;
  };
  std::vector<Jelek> jelek(oszlopDb);
  AzonosSemak azonos(oszlopok);

  // The marks and the table are read at random: some rows ahead, their
  // reads are started before they are needed.
  constexpr std::size_t kElore = 16;
  for (std::size_t elore = 0; elore < feladat.semak.size() + kElore; ++elore) {
    if (elore < oszlopok.SorDb()) {
      for (const std::uint32_t o : oszlopok.Sor(elore)) Elohiv(&jelek[o]);
      Elohiv(azonos.Kezdohely(elore));
    }
    if (elore < kElore) continue;
    const std::size_t k = elore - kElore;
    const std::size_t sor = feladat.semaSorok.Sor(k);
    const std::vector<std::string>& nevek = feladat.semak[k]->attributumok;
    NevFormaVizsgal({&nevek}, false, k, sor, tarsak, figyelo);
    std::vector<std::string_view> ismetlodok;
    const std::span<const std::uint32_t> oszlopai = oszlopok.Sor(k);
    for (std::size_t i = 0; i < nevek.size(); ++i) {
      const std::uint32_t o = oszlopai[i];
      const auto jel = static_cast<std::uint32_t>(k + 1);  // rows are fewer than 2^32 - 1
      Jelek& j = jelek[o];
      if (j.latott != jel) {
        j.latott = jel;
      } else if (j.jelentett != jel) {
        j.jelentett = jel;
        ismetlodok.push_back(nevek[i]);
      }
    }
    if (!ismetlodok.empty()) {
      figyelo(Figyelmeztetes{Fajta::kIsmetlodo, false, k, sor, 0, NyilHiba::kNincs, std::move(ismetlodok), {}, {}});
    }
    const std::size_t elso = azonos.Elso(k);
    if (elso != k) figyelo(Figyelmeztetes{Fajta::kAzonos, false, k, sor, elso, NyilHiba::kNincs, {}, {}, {}});
  }

  for (std::size_t k = 0; k < feladat.fuggosegek.size(); ++k) {
    const std::size_t sor = feladat.fuggosegSorok.Sor(k);
    const Fuggoseg& f = *feladat.fuggosegek[k];
    const NyilHiba nyil = NyilVizsgal(f);
    if (nyil != NyilHiba::kNincs) figyelo(Figyelmeztetes{Fajta::kNyil, true, k, sor, 0, nyil, {}, {}, {}});
    NevFormaVizsgal({&f.bal, &f.jobb}, true, k, sor, tarsak, figyelo);
    std::vector<std::string_view> bal, jobb;
    const auto Hianyzok = [](const std::vector<std::string>& nevek, std::span<const std::uint32_t> oszl,
                             std::vector<std::string_view>& ki) {
      for (std::size_t i = 0; i < nevek.size(); ++i) {
        if (oszl[i] == MotorBemenet::kNincs) ki.push_back(nevek[i]);
      }
    };
    Hianyzok(f.bal, oszlopok.Bal(k), bal);
    Hianyzok(f.jobb, oszlopok.Jobb(k), jobb);
    if (!bal.empty() || !jobb.empty()) {
      figyelo(Figyelmeztetes{Fajta::kHianyzoNev, true, k, sor, 0, NyilHiba::kNincs,
                             Kulonbozok(std::move(bal)), Kulonbozok(std::move(jobb)), {}});
    }
  }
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
std::optional<TulNagy> TulNagyOk(const Feladat& feladat) {
  using Ok = TulNagy::Ok;
  if (feladat.semak.size() > kMaxSor) return TulNagy{Ok::kSor, feladat.semak.size(), kMaxSor};
  const std::size_t oszlopDb = feladat.teljesSema->attributumok.size();
  if (oszlopDb > kMaxOszlop) return TulNagy{Ok::kOszlop, oszlopDb, kMaxOszlop};
  if (SzovegBajt(feladat, kMaxSzovegBajt) > kMaxSzovegBajt) return TulNagy{Ok::kSzoveg, 0, kMaxSzovegBajt};
  std::vector<std::string> fejlecek;
  for (const std::string& n : feladat.teljesSema->attributumok) fejlecek.push_back(Nev(n));
  const std::size_t szelesseg = SorSzelesseg(OszlopSzelessegek(feladat, fejlecek));
  if (szelesseg > kMaxTablaSzelesseg) return TulNagy{Ok::kSzelesseg, szelesseg, kMaxTablaSzelesseg};
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// Computing the explanation.

Oszlophalmaz MindenOszlop(std::uint32_t n) {
  Oszlophalmaz h(n);
  for (std::uint32_t o = 0; o < n; ++o) h[o] = o;
  return h;
}

std::size_t BemenetMerete(const Oszlopfeladat& f) {
  std::size_t n = f.semak.size() + f.fuggosegek.size();
  for (const Oszlophalmaz& s : f.semak) n += s.size();
  for (const Fd& d : f.fuggosegek) n += d.bal.size() + d.jobb.size();
  return n;
}

}  // namespace

MagyarazatAdat MagyarazatKeszit(const Feladat& feladat, std::string_view fajl) {
  MagyarazatAdat a;
  a.feladat = &feladat;
  a.fajl = std::string(fajl);
  a.tulNagy = TulNagyOk(feladat);
  const bool reszletes = !a.tulNagy;
  // The reader's numbering when it still holds; a copy built afresh when the
  // task changed after reading.
  std::optional<MotorBemenet> ujBemenet;
  const MotorBemenet* bemenet = feladat.OlvasottBemenet();
  if (bemenet == nullptr) bemenet = &ujBemenet.emplace(feladat.Bemenet());
  {
    std::optional<Tarsak> tarsak;
    if (reszletes) tarsak.emplace(feladat);
    Figyelmeztetesek(feladat, *bemenet, tarsak ? &*tarsak : nullptr, [&](Figyelmeztetes&& w) {
      ++a.figyelmeztetesDb[static_cast<std::size_t>(w.fajta)];
      if (reszletes) a.figyelmeztetesek.push_back(std::move(w));
    });
  }
  // The engine runs before the column form is built, so that the memory it
  // frees serves the column form's many small lists.
  const std::optional<std::size_t> tanu = MotorTanuSor(*bemenet);
  a.oszlopok = OszlopfeladatKeszit(*bemenet);
  ujBemenet.reset();
  a.tanu = tanu;
  a.kihagyottNev = std::find(a.oszlopok.kihagyottNev.begin(), a.oszlopok.kihagyottNev.end(), true) !=
                   a.oszlopok.kihagyottNev.end();
  if (!reszletes) {
    a.orzesKeret = kOrzesKeretAlap + kOrzesKeretSzorzo * BemenetMerete(a.oszlopok);
    a.orzesOsszegzes = FuggosegOrzesOsszegez(a.oszlopok, a.orzesKeret);
    return a;
  }
  for (const std::string& n : feladat.teljesSema->attributumok) a.uresNev = a.uresNev || n.empty();

  Uldozes u(feladat);
  a.kezdoTabla = TablaKep(feladat, u);
  for (;;) {
    Menet m;
    if (!u.Menet([&](const Valtozas& v) { m.lepesek.push_back(v); })) break;
    m.tabla = TablaKep(feladat, u);
    a.menetek.push_back(std::move(m));
  }
  a.vegsoTabla = TablaKep(feladat, u);
  a.lepesenkentiTanu = u.TanuSor();

  const Oszlopfeladat& o = a.oszlopok;
  const Lezaro lezaro(o.oszlopDb, o.fuggosegek);
  if (!a.tanu && !feladat.semak.empty()) {
    a.ellenpelda = EllenpeldaKeszit(o, a.vegsoTabla);
    if (!a.ellenpelda || !EllenpeldaHelyesE(*a.ellenpelda, o)) {
      a.ellenpeldaHibas = true;
      a.ellenpelda.reset();
    }
  }
  for (const Fd& f : o.fuggosegek) a.orzes.push_back(FuggosegOrzes(lezaro, o.semak, f));
  a.kulcsok = Kulcsok(lezaro, MindenOszlop(o.oszlopDb), o.fuggosegek, kMagyarazatMaxKulcs);
  std::size_t vetitesMunka = 0;
  for (const Oszlophalmaz& s : o.semak) {
    NormalformaKorlatok korlatok;
    korlatok.munka = std::min(korlatok.munka, kMagyarazatVetitesMunka - std::min(vetitesMunka, kMagyarazatVetitesMunka));
    const std::size_t elotte = lezaro.Munka();
    a.semaVizsgalatok.push_back(SemaVizsgal(lezaro, s, korlatok));
    vetitesMunka += lezaro.Munka() - elotte;
  }
  if (!a.tanu && !feladat.semak.empty()) {
    a.javitas = JavitasKeres(o, a.kulcsok);
    if (!a.javitas || !a.javitas->tanu) {
      a.javitasHibas = true;
      a.javitas.reset();
    }
  }
  return a;
}

// ---------------------------------------------------------------------------
// The text.

namespace {

std::string IdezettLista(const std::vector<std::string_view>& nevek) {
  std::string ki;
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    if (i > 0) ki.append(", ");
    ki.append(Idezett(nevek[i]));
  }
  return ki;
}

// Where a warning points: "FILE:LINE: " as compilers write it.
std::string Helye(const MagyarazatAdat& a, const Figyelmeztetes& w) {
  if (w.sor == 0) return "";
  std::string ki;
  NevIr(a.fajl, ki);
  return Fuz(ki, ":", std::to_string(w.sor), ": ");
}

// The warning as a teacher would say it, one or more lines without the
// leading "- ".
std::string FigyelmeztetesSzoveg(const MagyarazatAdat& a, const Figyelmeztetes& w) {
  const Feladat& feladat = *a.feladat;
  std::string hely = Helye(a, w);
  if (w.fuggosegben) {
    hely += Fuz("F", std::to_string(w.hely + 1), " (", FuggosegSzoveg(*feladat.fuggosegek[w.hely]), "): ");
  } else {
    hely += Fuz(SorNev(w.hely), " (", Lista(feladat.semak[w.hely]->attributumok), "): ");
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
    case Fajta::kLathatatlan: {
      std::string s = Fuz(hely, "lathatatlan karakter all a nevben: ", IdezettLista(w.nevek),
                          ".\n    A kepernyon nem latszik, de a nev resze (itt \\uXXXX vagy \\xXX alakban all).");
      for (std::size_t i = 0; i < w.nevek.size() && i < w.tarsak.size(); ++i) {
        if (w.tarsak[i].empty()) continue;
        s += Fuz("\n    Emiatt kulonbozo nevek: ", Idezett(w.nevek[i]), " es ", IdezettLista(w.tarsak[i]), ".");
      }
      return s;
    }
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
    case Fajta::kLathatatlan: return "sor lathatatlan karaktert tartalmazo nevvel";
    case Fajta::kIsmetlodo: return "sema, amelyben egy nev tobbszor szerepel";
    case Fajta::kAzonos: return "sema, amely egy korabbival azonos";
    case Fajta::kNyil: return "fuggoseg hianyzo vagy hibas nyillal, vagy azonos oldalakkal";
    case Fajta::kHianyzoNev: return "fuggoseg olyan nevvel, amely egyik semaban sincs";
    case Fajta::kDb: break;
  }
  return "";
}

std::string TulNagySzoveg(const TulNagy& t) {
  switch (t.ok) {
    case TulNagy::Ok::kSor:
      return Fuz(std::to_string(t.ertek), " sema (sor) van, a magyarazat legfeljebb ", std::to_string(t.hatar),
                 " sort mutat");
    case TulNagy::Ok::kOszlop:
      return Fuz(std::to_string(t.ertek), " attributum (oszlop) van, a magyarazat legfeljebb ",
                 std::to_string(t.hatar), " oszlopot mutat");
    case TulNagy::Ok::kSzoveg:
      return Fuz("a feladat szovege hosszabb ", std::to_string(t.hatar), " bajtnal");
    case TulNagy::Ok::kSzelesseg:
      return Fuz("a tablazat egy sora ", std::to_string(t.ertek), " karakter szeles lenne, a magyarazat legfeljebb ",
                 std::to_string(t.hatar), " karaktert mutat");
  }
  return "";
}

// A set of columns by their names, in column order. The empty set shows as
// "(ures)", a set of the empty name alone as "".
std::string OszlopLista(const Feladat& feladat, const Oszlophalmaz& h) {
  if (h.empty()) return "(ures)";
  if (h.size() == 1) return Nev(feladat.teljesSema->attributumok[h[0]]);
  std::string ki;
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (i > 0) ki.push_back(',');
    NevIr(feladat.teljesSema->attributumok[h[i]], ki);
  }
  return ki;
}

std::string FdSzoveg(const Feladat& feladat, const Fd& f) {
  return Fuz(OszlopLista(feladat, f.bal), "->", OszlopLista(feladat, f.jobb));
}

// `nevek` as Lista writes them, cut after about `hatar` screen columns; what
// is left out is counted.
std::string RovidLista(const std::vector<std::string>& nevek, std::size_t hatar) {
  std::string ki;
  std::size_t szelesseg = 0;
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    std::string nev;
    NevIr(nevek[i], nev);
    const std::size_t sz = Szelesseg(nev) + (i > 0);
    if (szelesseg + sz > hatar && i > 0) {
      std::size_t bajt = 0;
      for (std::size_t k = i; k < nevek.size(); ++k) bajt += nevek[k].size() + 1;
      return Fuz(ki, ",... (meg ", std::to_string(nevek.size() - i), " nev, ", std::to_string(bajt),
                 " bajt nincs kiirva; osszesen ", std::to_string(nevek.size()), " nev)");
    }
    if (i > 0) ki.push_back(',');
    ki += nev;
    szelesseg += sz;
  }
  return ki;
}

// The reason of the verdict: the row that proves a lossless join, or why
// there is none. `rovid` cuts the row's names to about one line.
void Indoklas(const Feladat& feladat, std::optional<std::size_t> tanu, bool rovid, std::ostream& ki) {
  if (tanu) {
    const std::vector<std::string>& nevek = feladat.semak[*tanu]->attributumok;
    ki << "Indoklas: az " << SorNev(*tanu) << " sor minden oszlopaban a all, es ez az elso ilyen sor:\n"
       << "  " << SorNev(*tanu) << ": " << (rovid ? RovidLista(nevek, kMaxOsszefoglaloSor) : Lista(nevek)) << '\n';
  } else if (feladat.semak.empty()) {
    ki << "Indoklas: a tablazatnak egyetlen sora sincs, igy csupa a sora sem.\n";
  } else {
    ki << "Indoklas: a vegso tablazatban egyik sorban sem all minden oszlopban a.\n";
  }
}

void Osszefoglalo(const MagyarazatAdat& a, std::ostream& ki) {
  const Feladat& feladat = *a.feladat;
  ki << "A feladat tul nagy a lepesenkenti magyarazathoz:\n"
     << "  " << TulNagySzoveg(*a.tulNagy) << ".\n"
     << "Ezert csak osszefoglalot irok.\n\n";
  ki << "Semak (sorok): " << feladat.semak.size() << '\n'
     << "Attributumok (oszlopok): " << feladat.teljesSema->attributumok.size() << '\n'
     << "Fuggosegek: " << feladat.fuggosegek.size() << "\n\n";

  std::string sorok;
  for (std::size_t f = 0; f < static_cast<std::size_t>(Fajta::kDb); ++f) {
    if (a.figyelmeztetesDb[f] == 0) continue;
    sorok += Fuz("  ", FajtaNev(static_cast<Fajta>(f)), ": ", std::to_string(a.figyelmeztetesDb[f]), "\n");
  }
  if (sorok.empty()) {
    ki << "Figyelmeztetesek: nincsenek.\n\n";
  } else {
    ki << "Figyelmeztetesek (fajtankent):\n" << sorok << '\n';
  }

  ki << "Dontes: " << (a.tanu ? "vesztesegmentes" : "nem vesztesegmentes") << '\n';
  Indoklas(feladat, a.tanu, true, ki);

  if (!a.orzesOsszegzes) return;
  const OrzesOsszegzes& o = *a.orzesOsszegzes;
  ki << "\nFuggosegorzes (a vetitett fuggosegek felsorolasa nelkul):\n"
     << "  megorzott, mert minden neve egy semaban all (vagy trivialis): " << o.egySemaban << '\n'
     << "  megorzott a teljes vizsgalat szerint: " << o.megorzott << '\n'
     << "  elveszett: " << o.elveszett << '\n'
     << "  nem eldontott: " << o.nemDontott;
  ki << '\n';
  if (o.nemDontott > 0) {
    ki << "    A munkakeret elfogyott: " << a.orzesKeret << " lepes (a bemenet " << kOrzesKeretSzorzo
       << "-szorosa es " << kOrzesKeretAlap << ").\n"
       << "    Egy fuggoseg teljes vizsgalata a semak szama szor a fuggosegek merete lepes\n"
       << "    is lehet, ezert a program nem vizsgal tovabb.\n";
  }
  if (o.elsoElveszett) {
    ki << "  az elso elveszett fuggoseg" << (o.nemDontott > 0 ? " az eldontottek kozul" : "") << ": F"
       << *o.elsoElveszett + 1 << " ("
       << RovidLista(std::vector<std::string>{FuggosegSzoveg(*feladat.fuggosegek[*o.elsoElveszett])},
                     kMaxOsszefoglaloSor)
       << ")\n";
  }
  if (a.kihagyottNev) {
    ki << "  A semakban nem szereplo neveket a fuggosegekbol elhagytam: a tablazat is a-nak\n"
       << "  olvassa oket.\n";
  }
  ki << "\nKihagyva: az ellenpelda, a javitas, a kulcsok es a normalformak. A kulcsok es a\n"
     << "vetitett fuggosegek kiszamitasa a legrosszabb esetben exponencialis, az ellenpelda\n"
     << "pedig a teljes vegso tablazat volna.\n";
}

class Tablazat {
 public:
  explicit Tablazat(const Feladat& feladat) : feladat_(feladat) {
    for (const std::string& n : feladat.teljesSema->attributumok) fejlecek_.push_back(Nev(n));
    szelessegek_ = OszlopSzelessegek(feladat, fejlecek_);
  }

  // Writes the tableau `tabla`, every line indented by two spaces. Rows that
  // hold only the distinguished symbol get a mark when `jelol` is set.
  void Ir(const std::vector<Sor>& tabla, bool jelol, std::ostream& ki) const {
    if (feladat_.semak.empty()) {
      ki << "  (ures tablazat: nincs egyetlen sema sem)\n";
      return;
    }
    std::vector<std::size_t> sorok(tabla.size());
    for (std::size_t r = 0; r < tabla.size(); ++r) sorok[r] = r;
    Resz(tabla, sorok, jelol, ki);
  }

  // Writes the rows `sorok` of `tabla` under the heading, labelled by their
  // row names.
  void Resz(const std::vector<Sor>& tabla, const std::vector<std::size_t>& sorok, bool jelol,
            std::ostream& ki) const {
    std::vector<std::string> cellak{""};
    cellak.insert(cellak.end(), fejlecek_.begin(), fejlecek_.end());
    SorIr(cellak, szelessegek_, "", ki);
    for (const std::size_t r : sorok) {
      cellak.assign(1, SorNev(r));
      bool csupaA = true;
      for (const std::int32_t s : tabla[r]) {
        csupaA = csupaA && s == 0;
        cellak.push_back(Szimbolum(s));
      }
      SorIr(cellak, szelessegek_, jelol && csupaA ? "<- csupa a" : "", ki);
    }
  }

  // Writes the tuples `sorok` over the columns `oszlopok` (one symbol per
  // column), with an empty label column as wide as the tableau's.
  void Vetulet(const Oszlophalmaz& oszlopok, const std::vector<Sor>& sorok, std::ostream& ki) const {
    std::vector<std::size_t> sz{szelessegek_[0]};
    std::vector<std::string> cellak{""};
    for (const std::uint32_t o : oszlopok) {
      sz.push_back(szelessegek_[o + 1]);
      cellak.push_back(fejlecek_[o]);
    }
    SorIr(cellak, sz, "", ki);
    for (const Sor& s : sorok) {
      cellak.assign(1, "");
      for (const std::int32_t x : s) cellak.push_back(Szimbolum(x));
      SorIr(cellak, sz, "", ki);
    }
  }

 private:
  // One line: each cell padded to its column's width, two spaces between
  // columns, the last cell unpadded unless a mark follows.
  static void SorIr(const std::vector<std::string>& cellak, const std::vector<std::size_t>& szelessegek,
                    std::string_view jel, std::ostream& ki) {
    std::string sor = "  ";
    for (std::size_t c = 0; c < cellak.size(); ++c) {
      sor += cellak[c];
      if (c + 1 < cellak.size() || !jel.empty()) {
        sor.append(szelessegek[c] - Szelesseg(cellak[c]) + 2, ' ');
      }
    }
    sor += jel;
    ki << sor << '\n';
  }

  const Feladat& feladat_;
  std::vector<std::string> fejlecek_;
  std::vector<std::size_t> szelessegek_;
};

// What names in no component and the empty name mean for a section, in one
// line each; nothing when the task has neither.
void NevMegjegyzes(const MagyarazatAdat& a, std::string_view kihagyott, std::ostream& ki) {
  if (a.kihagyottNev) ki << kihagyott << '\n';
  if (a.uresNev) ki << "Az ures nev (\"\") itt is kozonseges attributum; a listakban semmi sem all a\n"
                     "helyen (ket vesszo kozott vagy a lista szelen).\n";
}

void EllenpeldaIr(const MagyarazatAdat& a, const Tablazat& tablazat, std::ostream& ki) {
  const Feladat& feladat = *a.feladat;
  ki << "\nEllenpelda\n"
     << "==========\n";
  if (a.ellenpeldaHibas || !a.ellenpelda) {
    ki << "BELSO HIBA: a vegso tablazatbol keszult ellenpelda nem allta ki a program sajat\n"
       << "ellenorzeset, ezert nem irom ki. Kerem, jelentse a program hibajat.\n";
    return;
  }
  const Ellenpelda& e = *a.ellenpelda;
  ki << "Olvassuk a vegso tablazatot egy r relacionak: sorai r sorai, a szimbolumok az\n"
     << "ertekek (minden oszlopnak sajat ertekei vannak, az A oszlop b1-e mas, mint a B\n"
     << "oszlope).\n";
  NevMegjegyzes(a,
                "A semakban nem szereplo nevek nem oszlopai r-nek; a fuggosegekbol elhagyjuk oket,\n"
                "ahogy a tablazat is a-nak olvassa oket.",
                ki);
  ki << "r:\n";
  tablazat.Resz(a.vegsoTabla, e.forras, false, ki);
  for (std::size_t k = 0, j = 0; k < a.vegsoTabla.size(); ++k) {
    if (j < e.forras.size() && e.forras[j] == k) {
      ++j;
      continue;
    }
    const auto elso = std::find(a.vegsoTabla.begin(), a.vegsoTabla.end(), a.vegsoTabla[k]);
    ki << "(" << SorNev(k) << " sora ugyanaz, mint "
       << SorNev(static_cast<std::size_t>(elso - a.vegsoTabla.begin())) << " sora; r-ben egyszer szerepel.)\n";
  }
  if (feladat.fuggosegek.empty()) {
    ki << "Nincs fuggoseg, igy r-tol semmit nem kell megkovetelni.\n";
  } else {
    ki << "r minden fuggoseget teljesit (a program ellenorizte): ha ket sora a bal oldal\n"
       << "minden oszlopaban egyezik, a jobb oldaleban is. Az uldozes eppen ezert ert veget.\n";
  }
  ki << "r vetuletei a semakra:\n";
  for (std::size_t k = 0; k < feladat.semak.size(); ++k) {
    ki << "  " << SorNev(k) << " (" << Lista(feladat.semak[k]->attributumok) << "):\n";
    tablazat.Vetulet(a.oszlopok.semak[k], e.vetuletek[k], ki);
  }
  ki << "Minden vetuletben van csupa a sor, ezert a vetuletek termeszetes illesztese\n"
     << "tartalmazza a csupa a sort:\n";
  tablazat.Vetulet(MindenOszlop(a.oszlopok.oszlopDb), {Sor(a.oszlopok.oszlopDb, 0)}, ki);
  ki << "r-ben viszont nincs ilyen sor. Az illesztes tehat tobb, mint r: a felbontas nem\n"
     << "vesztesegmentes.\n";
}

std::string KulcsListaSzoveg(const Feladat& feladat, const std::vector<Oszlophalmaz>& kulcsok) {
  std::string ki;
  for (std::size_t i = 0; i < kulcsok.size(); ++i) {
    if (i > 0) ki.append("; ");
    ki += OszlopLista(feladat, kulcsok[i]);
  }
  return ki;
}

void JavitasIr(const MagyarazatAdat& a, std::ostream& ki) {
  const Feladat& feladat = *a.feladat;
  ki << "\nJavitas\n"
     << "=======\n";
  if (a.javitasHibas || !a.javitas) {
    ki << "BELSO HIBA: a javitott felbontas a program szerint sem vesztesegmentes, ezert\n"
       << "nem ajanlom. Kerem, jelentse a program hibajat.\n";
    return;
  }
  const Javitas& j = *a.javitas;
  const std::size_t uj = feladat.semak.size();
  const std::string kulcs = OszlopLista(feladat, j.kulcs);
  const char* const milyen = j.legkisebb ? "egy legkisebb kulcsa" : "egy kulcsa, a megtalaltak kozul a legkisebb";
  if (!j.potlasok.empty() || j.elegtelen.size() == a.kulcsok.kulcsok.size()) {
    ki << "A teljes sema egyik kulcsa sem eleg egymagaban: a kulcsot semakent hozzaveve a\n"
       << "kulcs sora sem lesz csupa a, mert a felbontas nem orzi meg a fuggosegeket (lasd\n"
       << "a Fuggosegorzes reszt). Ezert a teljes sema " << milyen << " (" << kulcs << ")\n"
       << "melle minden olyan X->Y fuggosegnek is kulon semat adunk (X es Y nevei), amelyet\n"
       << "egyik sema sem tartalmaz. Igy a kulcs sora az uldozesben minden oszlopban a-t\n"
       << "kap. Az uj semak:\n"
       << "  " << SorNev(uj) << ": " << kulcs << '\n';
    for (std::size_t i = 0; i < j.potlasok.size(); ++i) {
      ki << "  " << SorNev(uj + 1 + i) << ": " << OszlopLista(feladat, j.potlasok[i]) << " (F" << j.potlasFugg[i] + 1
         << ")\n";
    }
  } else {
    if (!j.elegtelen.empty()) {
      ki << "Egymagaban nem eleg (a bovitett feladat ezekkel sem vesztesegmentes): "
         << KulcsListaSzoveg(feladat, j.elegtelen) << '\n';
      ki << "A teljes sema " << (j.legkisebb ? "egy legkisebb kulcsa, amely eleg" : "egy kulcsa, amely eleg") << ": ";
    } else {
      ki << "A teljes sema " << milyen << " (lasd a Kulcsok reszt): ";
    }
    ki << kulcs << "\n"
       << "Ha ezt a semat (" << SorNev(uj) << ") hozzavesszuk a felbontashoz, vesztesegmentes lesz. A\n";
  }
  if (!j.potlasok.empty() || j.elegtelen.size() == a.kulcsok.kulcsok.size()) {
    ki << "A program a bovitett feladatot is eldontotte; vegso tablazataban az elso csupa\n"
       << "a sor:\n";
  } else {
    ki << "program a bovitett feladatot is eldontotte; vegso tablazataban az elso csupa a\n"
       << "sor:\n";
  }
  ki << "  " << SorNev(*j.tanu) << ": ";
  if (*j.tanu < uj) {
    ki << Lista(feladat.semak[*j.tanu]->attributumok);
  } else if (*j.tanu == uj) {
    ki << kulcs;
  } else {
    ki << OszlopLista(feladat, j.potlasok[*j.tanu - uj - 1]);
  }
  ki << '\n';
}

void OrzesIr(const MagyarazatAdat& a, std::ostream& ki) {
  const Feladat& feladat = *a.feladat;
  ki << "\nFuggosegorzes\n"
     << "=============\n";
  if (feladat.fuggosegek.empty()) {
    ki << "Nincs fuggoseg, igy nincs mit megorizni.\n";
    return;
  }
  ki << "Egy X->Y fuggoseg megorzott, ha kovetkezik a semakra vetitett fuggosegekbol. A\n"
     << "vizsgalat a vetitett fuggosegek felsorolasa nelkul: Z kezdetben X; ezutan sorra\n"
     << "minden Ri semara Z-hez vesszuk a ((Z metszet Ri)+ metszet Ri) halmazt, amig Z no.\n"
     << "A fuggoseg megorzott, ha Z vegul tartalmazza Y-t. (A + a lezarast jelenti az\n"
     << "osszes fuggoseg szerint.)\n";
  NevMegjegyzes(a,
                "A semakban nem szereplo neveket a fuggosegekbol elhagyjuk: a bal oldalon nem\n"
                "szamitanak, a jobb oldalon nem kell elerni oket.",
                ki);
  std::size_t elveszett = 0;
  for (std::size_t g = 0; g < a.orzes.size(); ++g) {
    const OrzesEredmeny& e = a.orzes[g];
    const bool megorzott = e.orzes == Orzes::kMegorzott;
    elveszett += !megorzott;
    ki << "  F" << g + 1 << " (" << FuggosegSzoveg(*feladat.fuggosegek[g])
       << "): " << (megorzott ? "megorzott" : "elveszett") << '\n'
       << "    Z = " << OszlopLista(feladat, a.oszlopok.fuggosegek[g].bal) << '\n';
    Oszlophalmaz z = a.oszlopok.fuggosegek[g].bal;
    for (const OrzesLepes& l : e.lepesek) {
      z = Unio(z, l.uj);
      ki << "    " << SorNev(l.sema) << " (" << Lista(feladat.semak[l.sema]->attributumok)
         << ") utan: Z = " << OszlopLista(feladat, z) << '\n';
    }
    if (megorzott) {
      ki << "    Z tartalmazza a jobb oldalt.\n";
    } else {
      ki << "    Z tovabb nem no; a jobb oldalbol nem erte el: " << OszlopLista(feladat, e.hianyzo) << '\n';
    }
  }
  if (elveszett == 0) {
    ki << "Minden fuggoseg megorzott: a felbontas fuggosegorzo.\n";
  } else {
    ki << elveszett << " fuggoseg elveszett: a felbontas nem fuggosegorzo.\n";
  }
}

const char* FormaNev(Normalforma f) {
  switch (f) {
    case Normalforma::k1NF: return "1NF";
    case Normalforma::k2NF: return "2NF";
    case Normalforma::k3NF: return "3NF";
    case Normalforma::kBCNF: return "BCNF";
  }
  return "";
}

void KulcsNormalformaIr(const MagyarazatAdat& a, std::ostream& ki) {
  const Feladat& feladat = *a.feladat;
  const NormalformaKorlatok korlatok;
  ki << "\nKulcsok es normalformak\n"
     << "=======================\n";
  NevMegjegyzes(a,
                "A semakban nem szereplo nevek nem attributumai a teljes semanak; a fuggosegekbol\n"
                "elhagyjuk oket.",
                ki);
  ki << "A teljes sema (" << OszlopLista(feladat, MindenOszlop(a.oszlopok.oszlopDb)) << ") kulcsai: "
     << KulcsListaSzoveg(feladat, a.kulcsok.kulcsok) << '\n';
  if (!a.kulcsok.teljes) {
    ki << "  (Tobb mint " << kMagyarazatMaxKulcs << " kulcsa van; a tobbit nem kerestem.)\n";
  }
  ki << "A semak fuggosegei (a vetitett fuggosegek minimalis fedese), kulcsai es\n"
     << "normalformaja (1NF < 2NF < 3NF < BCNF):\n";
  for (std::size_t k = 0; k < feladat.semak.size(); ++k) {
    const SemaVizsgalat& v = a.semaVizsgalatok[k];
    const std::string nev = SorNev(k);
    ki << "  " << nev << " (" << Lista(feladat.semak[k]->attributumok) << ")\n";
    if (v.hiany == SemaHiany::kTulSokOszlop) {
      ki << "    Nem szamoltam ki: " << a.oszlopok.semak[k].size() << " attributuma van, a vetites legfeljebb "
         << korlatok.oszlop << "\n    attributumig keszul (a reszhalmazok szama 2^n).\n";
      continue;
    }
    if (v.hiany == SemaHiany::kTulSokMunka) {
      ki << "    Nem szamoltam ki: a vetites tobb munka volna, mint amennyi keret maradt (egy\n"
         << "    semara legfeljebb " << korlatok.munka << ", az osszes semara egyutt legfeljebb "
         << kMagyarazatVetitesMunka << " lepes).\n";
      continue;
    }
    if (v.fedes.empty()) {
      ki << "    Fuggosegek: nincs nemtrivialis fuggosege.\n";
    } else {
      std::string fd;
      for (std::size_t i = 0; i < v.fedes.size(); ++i) {
        if (i > 0) fd.append("; ");
        fd += FdSzoveg(feladat, v.fedes[i]);
      }
      ki << "    Fuggosegek: " << fd << '\n';
    }
    ki << "    Kulcsok: " << KulcsListaSzoveg(feladat, v.kulcsok.kulcsok)
       << (v.kulcsok.teljes ? "" : "; ... (tobb kulcsot nem kerestem)") << '\n';
    if (v.hiany == SemaHiany::kTulSokKulcs) {
      ki << "    Normalforma: nem BCNF (" << FdSzoveg(feladat, v.megsertesek.empty() ? Fd{} : v.megsertesek.back().fuggoseg)
         << "); a 2NF es a 3NF eldontesehez minden\n    kulcs kellene, de tobb mint " << korlatok.kulcs
         << " van.\n";
      continue;
    }
    if (!v.forma) continue;
    ki << "    Normalforma: " << FormaNev(*v.forma);
    if (*v.forma == Normalforma::kBCNF && v.fedes.empty()) ki << " (nincs nemtrivialis fuggosege)";
    ki << '\n';
    for (const Megsertes& m : v.megsertesek) {
      ki << "    Nem " << FormaNev(m.forma) << ": " << FdSzoveg(feladat, m.fuggoseg) << '\n';
      switch (m.forma) {
        case Normalforma::k2NF:
          ki << "      A bal oldal valodi resze egy kulcsnak (" << OszlopLista(feladat, m.kulcs)
             << "), es a jobb oldal\n      nem elsodleges attributum (egyik kulcsnak sem resze).\n";
          break;
        case Normalforma::k3NF:
          ki << "      A bal oldal nem szuperkulcs az " << nev << " semaban, es a jobb oldal nem\n"
             << "      elsodleges attributum (egyik kulcsnak sem resze).\n";
          break;
        case Normalforma::kBCNF:
          ki << "      A bal oldal nem szuperkulcs az " << nev << " semaban.";
          if (m.jobbPrim) ki << " (A jobb oldal elsodleges\n      attributum, ezert a 3NF-et nem serti.)";
          ki << '\n';
          break;
        case Normalforma::k1NF:
          break;
      }
    }
  }
}

void Reszletes(const MagyarazatAdat& a, std::ostream& ki) {
  const Feladat& feladat = *a.feladat;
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

  if (a.figyelmeztetesek.empty()) {
    ki << "Figyelmeztetesek: nincsenek.\n\n";
  } else {
    ki << "Figyelmeztetesek\n"
       << "================\n";
    for (const Figyelmeztetes& w : a.figyelmeztetesek) ki << "  - " << FigyelmeztetesSzoveg(a, w) << '\n';
    ki << '\n';
  }

  const Tablazat tablazat(feladat);
  ki << "Kezdo tablazat\n"
     << "==============\n"
     << "Minden semanak egy sor felel meg, minden attributumnak egy oszlop. Az Rk sorban\n"
     << "a sema sajat oszlopaiban a all (a megkulonboztetett szimbolum), a tobbiben bk.\n\n";
  tablazat.Ir(a.kezdoTabla, false, ki);
  ki << '\n';

  ki << "Az uldozes lepesei\n"
     << "==================\n"
     << "Egy menetben sorra vesszuk a fuggosegeket, mindegyiknel az osszes sorparat\n"
     << "(Ri es Rj, i < j). Ha a ket sor a bal oldal minden oszlopaban egyezik, akkor a\n"
     << "jobb oldal minden oszlopaban, ahol kulonboznek, a nagyobb szimbolumot az egesz\n"
     << "oszlopban a kisebbre csereljuk (a < b1 < b2 < ...): \"x -> y\" azt jelenti, hogy\n"
     << "az oszlopban minden x helyere y kerul. A menetek addig ismetlodnek, amig egy\n"
     << "menet mar semmit nem valtoztat.\n\n";
  for (std::size_t m = 0; m < a.menetek.size(); ++m) {
    ki << m + 1 << ". menet:\n";
    for (const Valtozas& v : a.menetek[m].lepesek) {
      ki << "  F" << v.fuggoseg + 1 << " (" << FuggosegSzoveg(*feladat.fuggosegek[v.fuggoseg]) << "): "
         << SorNev(v.i) << " es " << SorNev(v.j) << " egyezik a bal oldalon; " << Nev(v.oszlop)
         << " oszlop: " << Szimbolum(v.regi) << " -> " << Szimbolum(v.uj) << "\n";
    }
    ki << "Tablazat (" << m + 1 << ". menet utan):\n";
    tablazat.Ir(a.menetek[m].tabla, false, ki);
    ki << '\n';
  }
  ki << a.menetek.size() + 1 << ". menet: nincs valtozas, az uldozes veget ert.\n\n";

  ki << "Vegso tablazat\n"
     << "==============\n";
  tablazat.Ir(a.vegsoTabla, true, ki);
  ki << '\n';

  ki << "Dontes: " << (a.tanu ? "vesztesegmentes" : "nem vesztesegmentes") << '\n';
  Indoklas(feladat, a.tanu, false, ki);
  if (a.lepesenkentiTanu != a.tanu) {
    // The fast engine and the step-by-step chase disagree: a fault of the
    // program, not of the task. Say so rather than leave a contradiction.
    ki << "BELSO HIBA: a fenti tablazat szerint "
       << (a.lepesenkentiTanu ? Fuz("az ", SorNev(*a.lepesenkentiTanu), " sor az elso csupa a sor")
                              : "nincs csupa a sor")
       << ". Kerem, jelentse a program hibajat.\n";
  }

  if (feladat.semak.empty()) return;
  if (!a.tanu) {
    EllenpeldaIr(a, tablazat, ki);
    JavitasIr(a, ki);
  }
  OrzesIr(a, ki);
  KulcsNormalformaIr(a, ki);
}

}  // namespace

void MagyarazatSzovegIr(const MagyarazatAdat& adat, std::ostream& ki) {
  if (adat.tulNagy) {
    Osszefoglalo(adat, ki);
  } else {
    Reszletes(adat, ki);
  }
}

void Magyaraz(const Feladat& feladat, std::string_view fajl, std::ostream& ki) {
  MagyarazatSzovegIr(MagyarazatKeszit(feladat, fajl), ki);
}
