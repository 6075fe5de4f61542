#include "magyarazat/figyelmeztetes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "feladat/feladat.h"
#include "feladat/nevmutatas.h"
#include "feladat/utf8.h"
#include "motor/epitokovek.h"
#include "motor/motor.h"

namespace {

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
    if (LathatatlanKodpontE(kod)) f(i, n);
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
    for (const auto& s : feladat.semak()) {
      for (const std::string& n : s->attributumok) Felvesz(n);
    }
    for (const auto& f : feladat.fuggosegek()) {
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

// The first component with the same names as each one, in any order and
// with any repeats: a component is a set of columns. An open-addressing table
// of component numbers keyed by the column sets (a hash that does not depend
// on the order, over the distinct columns); each slot keeps hash bits and the
// number of distinct columns beside the number, so that a probe compares rows
// only on a likely match.
class AzonosSemak {
 public:
  explicit AzonosSemak(const MotorBemenet& oszlopok) : oszlopok_(oszlopok) {
    std::size_t meret = 16;
    while (meret < 2 * oszlopok.SorDb()) meret *= 2;
    tabla_.assign(meret, Rekesz{kUres, 0, 0});
  }

  // The slot where component k's search begins when it holds no name twice,
  // for asking for it ahead.
  const void* Kezdohely(std::size_t k) const {
    const std::span<const std::uint32_t> sor = oszlopok_.Sor(k);
    std::uint64_t h = 0;
    for (const std::uint32_t o : sor) h += Kever(o);
    return &tabla_[Vegso(h, sor.size()) & (tabla_.size() - 1)];
  }

  // Records component k (components in order) and returns the first earlier
  // one with the same columns, or k itself. `bennE(o)` tells whether column o
  // is in component k; `elso(i)` whether the i-th column of k is the first
  // of its kind in the line.
  template <typename BennE, typename ElsoE>
  std::size_t Elso(std::size_t k, const BennE& bennE, const ElsoE& elsoE) {
    const std::span<const std::uint32_t> sor = oszlopok_.Sor(k);
    std::uint64_t osszeg = 0;
    std::uint32_t db = 0;
    for (std::size_t i = 0; i < sor.size(); ++i) {
      if (!elsoE(i)) continue;
      osszeg += Kever(sor[i]);
      ++db;
    }
    const std::uint64_t h = Vegso(osszeg, db);
    const auto jegy = static_cast<std::uint32_t>(h >> 32);
    const std::size_t maszk = tabla_.size() - 1;
    for (std::size_t i = h & maszk;; i = (i + 1) & maszk) {
      Rekesz& r = tabla_[i];
      if (r.sor == kUres) {
        r = Rekesz{static_cast<std::uint32_t>(k), jegy, db};
        return k;
      }
      if (r.jegy != jegy || r.db != db) continue;
      // As many distinct columns, each of them in k: the same set.
      const std::span<const std::uint32_t> masik = oszlopok_.Sor(r.sor);
      if (std::all_of(masik.begin(), masik.end(), bennE)) return r.sor;
    }
  }

 private:
  static std::uint64_t Kever(std::uint64_t o) {
    o = (o ^ (o >> 33)) * 0xff51afd7ed558ccdULL;
    o = (o ^ (o >> 33)) * 0xc4ceb9fe1a85ec53ULL;
    return o ^ (o >> 33);
  }
  static std::uint64_t Vegso(std::uint64_t osszeg, std::size_t db) {
    const std::uint64_t h = Kever(osszeg ^ (0x9E3779B97F4A7C15ULL * (db + 1)));
    return h ^ (h >> 32);
  }
  static constexpr std::uint32_t kUres = 0xffffffffu;
  struct Rekesz {
    std::uint32_t sor;
    std::uint32_t jegy;  // upper hash bits
    std::uint32_t db;    // distinct columns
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
  std::vector<bool> ismetelt;  // per name of the current component: a repeat of an earlier one
  AzonosSemak azonos(oszlopok);

  // The marks and the table are read at random: some rows ahead, their
  // reads are started before they are needed.
  constexpr std::size_t kElore = 16;
  for (std::size_t elore = 0; elore < feladat.semak().size() + kElore; ++elore) {
    if (elore < oszlopok.SorDb()) {
      for (const std::uint32_t o : oszlopok.Sor(elore)) Elohiv(&jelek[o]);
      Elohiv(azonos.Kezdohely(elore));
    }
    if (elore < kElore) continue;
    const std::size_t k = elore - kElore;
    const std::size_t sor = feladat.semaSorok().Sor(k);
    const std::vector<std::string>& nevek = feladat.semak()[k]->attributumok;
    NevFormaVizsgal({&nevek}, false, k, sor, tarsak, figyelo);
    std::vector<std::string_view> ismetlodok;
    const std::span<const std::uint32_t> oszlopai = oszlopok.Sor(k);
    const auto jel = static_cast<std::uint32_t>(k + 1);  // rows are fewer than 2^32 - 1
    ismetelt.clear();
    for (std::size_t i = 0; i < nevek.size(); ++i) {
      const std::uint32_t o = oszlopai[i];
      Jelek& j = jelek[o];
      if (j.latott != jel) {
        j.latott = jel;
        continue;
      }
      if (ismetelt.empty()) ismetelt.assign(nevek.size(), false);
      ismetelt[i] = true;
      if (j.jelentett != jel) {
        j.jelentett = jel;
        ismetlodok.push_back(nevek[i]);
      }
    }
    if (!ismetlodok.empty()) {
      figyelo(Figyelmeztetes{Fajta::kIsmetlodo, false, k, sor, 0, NyilHiba::kNincs, std::move(ismetlodok), {}, {}});
    }
    const std::size_t elso = azonos.Elso(
        k, [&](std::uint32_t o) { return jelek[o].latott == jel; },
        [&](std::size_t i) { return ismetelt.empty() || !ismetelt[i]; });
    if (elso != k) figyelo(Figyelmeztetes{Fajta::kAzonos, false, k, sor, elso, NyilHiba::kNincs, {}, {}, {}});
    std::vector<std::string_view> nyilas;
    for (const std::string& n : nevek) {
      if (n.find("->") != std::string::npos) nyilas.push_back(n);
    }
    if (!nyilas.empty()) {
      figyelo(Figyelmeztetes{Fajta::kNyilSemaban, false, k, sor, 0, NyilHiba::kNincs, Kulonbozok(std::move(nyilas)),
                             {}, {}});
    }
  }

  std::vector<std::uint64_t> oldalJel(oszlopDb, 0);  // per column: the last side (2k+1, 2k+2) that held it
  for (std::size_t k = 0; k < feladat.fuggosegek().size(); ++k) {
    const std::size_t sor = feladat.fuggosegSorok().Sor(k);
    const Fuggoseg& f = *feladat.fuggosegek()[k];
    const NyilHiba nyil = NyilVizsgal(f);
    if (nyil != NyilHiba::kNincs) figyelo(Figyelmeztetes{Fajta::kNyil, true, k, sor, 0, nyil, {}, {}, {}});
    NevFormaVizsgal({&f.bal, &f.jobb}, true, k, sor, tarsak, figyelo);
    // A name twice on one side, as in a component: columns by their marks,
    // names in no component (which have none) by a set.
    std::vector<std::string_view> ismetlodok;
    const auto Ismetlodok = [&](const std::vector<std::string>& nevek, std::span<const std::uint32_t> oszl,
                                std::uint64_t jel) {
      std::unordered_set<std::string_view> nevtelen;
      for (std::size_t i = 0; i < nevek.size(); ++i) {
        bool ismetles;
        if (oszl[i] == MotorBemenet::kNincs) {
          ismetles = !nevtelen.insert(nevek[i]).second;
        } else {
          ismetles = oldalJel[oszl[i]] == jel;
          oldalJel[oszl[i]] = jel;
        }
        if (ismetles) ismetlodok.push_back(nevek[i]);
      }
    };
    Ismetlodok(f.bal, oszlopok.Bal(k), 2 * k + 1);
    Ismetlodok(f.jobb, oszlopok.Jobb(k), 2 * k + 2);
    if (!ismetlodok.empty()) {
      figyelo(Figyelmeztetes{Fajta::kIsmetlodo, true, k, sor, 0, NyilHiba::kNincs, Kulonbozok(std::move(ismetlodok)),
                             {}, {}});
    }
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

}  // namespace

void FigyelmeztetesekKeres(const Feladat& feladat, bool tarsakkal,
                           const std::function<void(Figyelmeztetes&&)>& figyelo) {
  std::optional<Tarsak> tarsak;
  if (tarsakkal) tarsak.emplace(feladat);
  Figyelmeztetesek(feladat, feladat.Bemenet(), tarsak ? &*tarsak : nullptr, figyelo);
}

std::size_t FigyelmeztetesDb(const Feladat& feladat) {
  std::size_t db = 0;
  FigyelmeztetesekKeres(feladat, false, [&](Figyelmeztetes&&) { ++db; });
  return db;
}
