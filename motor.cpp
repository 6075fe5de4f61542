// The chase as a congruence closure.
//
// Every column of the tableau is partitioned into classes of equal cells, kept
// in a union-find over cells. A cell exists only once it matters: the cells of
// a row's own component start in the column's distinguished class; any other
// cell holds its row's own symbol, equal to no other cell, until a merge first
// touches it. Such a cell cannot make two rows agree, so only rows whose
// left-side cells all exist take part in a dependency.
//
// A dependency with a single left column X needs no search: all rows whose X
// cells share a class agree, so whenever two classes of X merge (or a cell
// joins a class) one representative row of each side has its Y cells merged,
// and by transitivity every row of the class follows.
//
// For a dependency X->Y with several left columns and a row whose X cells
// exist, the signature is the dependency and the classes of those cells. Rows
// with equal signatures agree on X, so their Y cells are merged. Signatures
// live in one hash table; when two classes merge, the smaller one is
// relabelled and only its cells' rows get new signatures, so each cell is
// revisited O(log n) times.
//
// A cell that first appears in a merge with an existing cell needs no node of
// its own: the hash maps it straight to that cell, whose class it shares from
// then on. Only a merge of two new cells creates a node. So the cells that a
// long chase adds to big classes cost one hash slot each.
//
// The chase's result does not depend on the order of its merges: the final
// partition is the finest one that holds the initial equalities and is closed
// under the dependencies. The distinguished symbol of a column is carried by
// the class that holds the column's own cells, so a row ends all-distinguished
// exactly when each of its cells is in its column's distinguished class.
#include "motor.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "feladat.h"

namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;
constexpr u32 kNincs = 0xffffffffu;

inline u64 Kever(u64 x) {
  x ^= x >> 31;
  x *= 0x7fb5d329728ea185ULL;
  x ^= x >> 27;
  x *= 0x81dadef4bc2dd44dULL;
  x ^= x >> 33;
  return x;
}

class Motor {
 public:
  explicit Motor(const Feladat& f);
  // Runs the chase. With `barmelyik` it may stop as soon as some row holds
  // only the distinguished symbol and return that row; otherwise it runs to the
  // end and returns the first such row of the final tableau.
  std::optional<std::size_t> Dont(bool barmelyik);

 private:
  // Cells.
  u32 Keres(u32 cella) {
    while (szulo_[cella] >= 0) {
      const std::int32_t sz = szulo_[cella];
      if (szulo_[sz] >= 0) szulo_[cella] = szulo_[sz];
      cella = static_cast<u32>(sz);
    }
    return cella;
  }
  // A new node in a class of its own. Only the cells of a row's own
  // component record their column; the others are found by the hash. The
  // class lists and use lists serve dependencies with several left columns.
  u32 UjCella(u32 sor) {
    const u32 c = static_cast<u32>(szulo_.size());
    szulo_.push_back(-1);
    if (vanTobbBal_) {
      kovetkezo_.push_back(c);
      hasznalat_.push_back(kNincs);
    }
    cellaSor_.push_back(sor);
    return c;
  }
  u32 Cella(u32 sor, u32 oszlop) const;
  void ExtraBeszur(u32 sor, u32 oszlop, u32 cella);
  void Csatol(u32 sor, u32 oszlop, u32 cella);
  void Egyesit(u32 a, u32 b, u32 oszlop);

  // Signatures.
  void Elofordulasok(u32 sor, u32 oszlop);
  void UjElofordulas(u32 fugg, u32 sor);
  void Ujraellenoriz(u32 cella);
  u64 AlairasHash(u32 elo);
  void Alairas(u32 elo);
  void AlairasNovel();

  void Osszevon(u32 sor1, u32 sor2, u32 fugg);
  std::optional<std::size_t> TeljesSor();

  u32 sorok_ = 0;
  u32 oszlopok_ = 0;

  std::vector<std::int32_t> szulo_;  // parent, or -size at a root
  std::vector<u32> kovetkezo_;       // circular list of each class (several-column left sides only)
  std::vector<u32> cellaSor_;
  std::vector<u32> cellaOszlop_;    // own cells only
  std::vector<u32> sorKezdet_;      // own cells of row r: [sorKezdet_[r], sorKezdet_[r+1]), by column
  std::vector<u32> elsoCella_;      // a cell of each column's distinguished class

  // Cells outside their row's component: (row, column) -> a node of its class.
  static u64 Kulcs(u32 sor, u32 oszlop) { return (static_cast<u64>(sor) << 32) | oszlop; }
  struct Extra {
    u32 sorP1;  // row + 1; 0 marks an empty slot
    u32 oszlop;
    u32 cella;
  };
  std::vector<Extra> extra_;
  std::size_t extraDb_ = 0;

  // Dependencies, as column lists without names that stand in no component.
  std::vector<u32> balKezdet_, balOszlop_;
  std::vector<u32> jobbKezdet_, jobbOszlop_;
  // Per column: the dependencies with several left columns that hold it, and
  // those whose only left column it is.
  std::vector<u32> balbanKezdet_, balban_;
  std::vector<u32> egyBalKezdet_, egyBal_;
  bool vanTobbBal_ = false;  // any dependency with several left columns

  // Occurrences: a row of a dependency with several left columns whose left
  // cells all exist. Each keeps those cells, and each cell lists the
  // occurrences that use it, so a signature is computed without lookups.
  std::vector<u32> eloFugg_, eloSor_, eloKezdet_;  // eloKezdet_: first slot of each
  std::vector<u32> hely_;                          // slots: the left cells
  std::vector<u32> helyElo_;                       // slot -> its occurrence
  std::vector<u32> helyKov_;                       // slot -> next slot using the same cell
  std::vector<u32> hasznalat_;                     // cell -> first slot using it

  struct Bejegyzes {
    u32 tag;
    u32 elo;  // kNincs marks an empty slot
  };
  std::vector<Bejegyzes> alairasok_;
  std::size_t alairasDb_ = 0;

  struct Teendo {
    u32 sor1, sor2, fugg;
  };
  std::vector<Teendo> teendok_;
};

Motor::Motor(const Feladat& f) {
  sorok_ = static_cast<u32>(f.semak.size());
  oszlopok_ = static_cast<u32>(f.teljesSema->attributumok.size());

  // Dependencies as column lists.
  balKezdet_.push_back(0);
  jobbKezdet_.push_back(0);
  auto Oszlopok = [&](std::span<const u32> oszlopok, std::vector<u32>& ide) {
    const std::size_t eleje = ide.size();
    for (const u32 o : oszlopok) {
      if (o != Feladat::kNincsOszlop) ide.push_back(o);
    }
    std::sort(ide.begin() + static_cast<std::ptrdiff_t>(eleje), ide.end());
    ide.erase(std::unique(ide.begin() + static_cast<std::ptrdiff_t>(eleje), ide.end()), ide.end());
  };
  for (std::size_t g = 0; g < f.fuggosegek.size(); ++g) {
    Oszlopok(f.BalOszlopai(g), balOszlop_);
    Oszlopok(f.JobbOszlopai(g), jobbOszlop_);
    balKezdet_.push_back(static_cast<u32>(balOszlop_.size()));
    jobbKezdet_.push_back(static_cast<u32>(jobbOszlop_.size()));
  }
  const u32 fuggDb = static_cast<u32>(f.fuggosegek.size());

  // Per column lists, by counting.
  auto Csoportosit = [&](bool egy, std::vector<u32>& kezdet, std::vector<u32>& lista) {
    kezdet.assign(oszlopok_ + 1, 0);
    auto Resze = [&](u32 g) { return (balKezdet_[g + 1] - balKezdet_[g] == 1) == egy && jobbKezdet_[g] != jobbKezdet_[g + 1]; };
    for (u32 g = 0; g < fuggDb; ++g) {
      if (!Resze(g)) continue;
      for (u32 k = balKezdet_[g]; k < balKezdet_[g + 1]; ++k) ++kezdet[balOszlop_[k] + 1];
    }
    for (u32 o = 0; o < oszlopok_; ++o) kezdet[o + 1] += kezdet[o];
    lista.resize(kezdet[oszlopok_]);
    std::vector<u32> hely(kezdet.begin(), kezdet.end() - 1);
    for (u32 g = 0; g < fuggDb; ++g) {
      if (!Resze(g)) continue;
      for (u32 k = balKezdet_[g]; k < balKezdet_[g + 1]; ++k) lista[hely[balOszlop_[k]]++] = g;
    }
  };
  Csoportosit(false, balbanKezdet_, balban_);
  Csoportosit(true, egyBalKezdet_, egyBal_);
  vanTobbBal_ = !balban_.empty();

  // Own cells, each column's cells linked into one distinguished class.
  elsoCella_.assign(oszlopok_, kNincs);
  sorKezdet_.reserve(sorok_ + 1);
  std::size_t sajat = 0;
  for (const auto& s : f.semak) sajat += s->attributumok.size();
  szulo_.reserve(sajat);
  if (vanTobbBal_) {
    kovetkezo_.reserve(sajat);
    hasznalat_.reserve(sajat);
  }
  cellaSor_.reserve(sajat);
  cellaOszlop_.reserve(sajat);
  std::vector<u32> oszl;
  for (u32 r = 0; r < sorok_; ++r) {
    sorKezdet_.push_back(static_cast<u32>(szulo_.size()));
    const auto sajatOszlopok = f.Oszlopai(r);
    oszl.assign(sajatOszlopok.begin(), sajatOszlopok.end());
    std::sort(oszl.begin(), oszl.end());
    oszl.erase(std::unique(oszl.begin(), oszl.end()), oszl.end());
    for (u32 o : oszl) {
      const u32 c = UjCella(r);
      cellaOszlop_.push_back(o);
      const u32 elso = elsoCella_[o];
      if (elso == kNincs) {
        elsoCella_[o] = c;
      } else {
        szulo_[c] = static_cast<std::int32_t>(elso);
        --szulo_[elso];
        if (vanTobbBal_) std::swap(kovetkezo_[c], kovetkezo_[elso]);
        // Rows that share a distinguished class agree on its column.
        for (u32 i = egyBalKezdet_[o]; i < egyBalKezdet_[o + 1]; ++i) {
          teendok_.push_back({cellaSor_[elso], r, egyBal_[i]});
        }
      }
    }
  }
  sorKezdet_.push_back(static_cast<u32>(szulo_.size()));

  alairasok_.assign(64, Bejegyzes{0, kNincs});
  eloKezdet_.push_back(0);

  // Initial signatures: a row takes part in X->Y only when its component holds
  // all of X, so each dependency walks the rows of its rarest left column.
  for (u32 g = 0; g < fuggDb; ++g) {
    if (jobbKezdet_[g] == jobbKezdet_[g + 1]) continue;  // nothing on the right can change
    if (balKezdet_[g] == balKezdet_[g + 1]) {
      // Every pair of rows agrees on an empty left side.
      for (u32 r = 1; r < sorok_; ++r) teendok_.push_back({0, r, g});
      continue;
    }
    if (balKezdet_[g + 1] - balKezdet_[g] == 1) continue;  // handled by class merges
    u32 ritka = balOszlop_[balKezdet_[g]];
    for (u32 k = balKezdet_[g]; k < balKezdet_[g + 1]; ++k) {
      const u32 o = balOszlop_[k];
      if (-szulo_[elsoCella_[o]] < -szulo_[elsoCella_[ritka]]) ritka = o;
    }
    const u32 elso = elsoCella_[ritka];
    u32 c = elso;
    do {
      UjElofordulas(g, cellaSor_[c]);
      c = kovetkezo_[c];
    } while (c != elso);
  }
}

u32 Motor::Cella(u32 sor, u32 oszlop) const {
  const auto eleje = cellaOszlop_.begin() + sorKezdet_[sor];
  const auto vege = cellaOszlop_.begin() + sorKezdet_[sor + 1];
  const auto it = std::lower_bound(eleje, vege, oszlop);
  if (it != vege && *it == oszlop) return static_cast<u32>(it - cellaOszlop_.begin());
  if (extraDb_ == 0) return kNincs;
  const std::size_t maszk = extra_.size() - 1;
  for (std::size_t i = Kever(Kulcs(sor, oszlop)) & maszk;; i = (i + 1) & maszk) {
    const Extra& e = extra_[i];
    if (e.sorP1 == 0) return kNincs;
    if (e.sorP1 == sor + 1 && e.oszlop == oszlop) return e.cella;
  }
}

void Motor::ExtraBeszur(u32 sor, u32 oszlop, u32 cella) {
  if ((extraDb_ + 1) * 10 > extra_.size() * 7) {
    std::vector<Extra> regi;
    regi.swap(extra_);
    extra_.assign(regi.empty() ? 64 : regi.size() * 2, Extra{0, 0, 0});
    const std::size_t maszk = extra_.size() - 1;
    for (const Extra& e : regi) {
      if (e.sorP1 == 0) continue;
      std::size_t i = Kever(Kulcs(e.sorP1 - 1, e.oszlop)) & maszk;
      while (extra_[i].sorP1 != 0) i = (i + 1) & maszk;
      extra_[i] = e;
    }
  }
  const std::size_t maszk = extra_.size() - 1;
  std::size_t i = Kever(Kulcs(sor, oszlop)) & maszk;
  while (extra_[i].sorP1 != 0) i = (i + 1) & maszk;
  extra_[i] = Extra{sor + 1, oszlop, cella};
  ++extraDb_;
}

void Motor::Csatol(u32 sor, u32 o, u32 cella) {
  // The cell (sor, o) appears in the class of `cella`: the row now agrees
  // with that class's rows on o.
  ExtraBeszur(sor, o, cella);
  const u32 g = Keres(cella);
  for (u32 i = egyBalKezdet_[o]; i < egyBalKezdet_[o + 1]; ++i) {
    teendok_.push_back({cellaSor_[g], sor, egyBal_[i]});
  }
  Elofordulasok(sor, o);
}

void Motor::Egyesit(u32 a, u32 b, u32 o) {
  u32 ga = Keres(a), gb = Keres(b);
  if (ga == gb) return;
  if (-szulo_[ga] < -szulo_[gb]) std::swap(ga, gb);
  // gb's class joins ga's: its cells are the ones whose class changes.
  szulo_[ga] += szulo_[gb];
  szulo_[gb] = static_cast<std::int32_t>(ga);
  for (u32 i = egyBalKezdet_[o]; i < egyBalKezdet_[o + 1]; ++i) {
    teendok_.push_back({cellaSor_[ga], cellaSor_[gb], egyBal_[i]});
  }
  if (balbanKezdet_[o] != balbanKezdet_[o + 1]) {  // occurrences need new signatures
    u32 c = gb;
    do {
      Ujraellenoriz(c);
      c = kovetkezo_[c];
    } while (c != gb);
  }
  if (vanTobbBal_) std::swap(kovetkezo_[ga], kovetkezo_[gb]);
}

void Motor::UjElofordulas(u32 fugg, u32 sor) {
  const u32 eleje = balKezdet_[fugg], vege = balKezdet_[fugg + 1];
  const std::size_t elso = hely_.size();
  for (u32 k = eleje; k < vege; ++k) {
    const u32 c = Cella(sor, balOszlop_[k]);
    if (c == kNincs) {  // a cell holding its row's own symbol agrees with no row
      hely_.resize(elso);
      return;
    }
    hely_.push_back(c);
  }
  const u32 elo = static_cast<u32>(eloFugg_.size());
  eloFugg_.push_back(fugg);
  eloSor_.push_back(sor);
  eloKezdet_.push_back(static_cast<u32>(hely_.size()));
  for (std::size_t h = elso; h < hely_.size(); ++h) {
    helyElo_.push_back(elo);
    helyKov_.push_back(hasznalat_[hely_[h]]);
    hasznalat_[hely_[h]] = static_cast<u32>(h);
  }
  Alairas(elo);
}

void Motor::Elofordulasok(u32 sor, u32 o) {
  // A new cell completes the left side of a row only for dependencies that
  // hold its column; the occurrence cannot have existed before.
  for (u32 k = balbanKezdet_[o]; k < balbanKezdet_[o + 1]; ++k) UjElofordulas(balban_[k], sor);
}

void Motor::Ujraellenoriz(u32 cella) {
  for (u32 h = hasznalat_[cella]; h != kNincs; h = helyKov_[h]) Alairas(helyElo_[h]);
}

u64 Motor::AlairasHash(u32 elo) {
  u64 h = Kever(eloFugg_[elo] + 0x9e3779b97f4a7c15ULL);
  for (u32 k = eloKezdet_[elo]; k < eloKezdet_[elo + 1]; ++k) h = Kever(h ^ Keres(hely_[k]));
  return h;
}

void Motor::Alairas(u32 elo) {
  const u64 h = AlairasHash(elo);
  const u32 tag = static_cast<u32>(h >> 32);
  const u32 fugg = eloFugg_[elo];
  const u32 n = eloKezdet_[elo + 1] - eloKezdet_[elo];
  std::size_t maszk = alairasok_.size() - 1;
  for (std::size_t i = h & maszk;; i = (i + 1) & maszk) {
    const Bejegyzes& e = alairasok_[i];
    if (e.elo == kNincs) break;
    // An entry of this very occurrence may be stale; a current one only
    // repeats what a new entry would say, so both are passed over.
    if (e.tag != tag || e.elo == elo || eloFugg_[e.elo] != fugg) continue;
    // The entry may be stale (its cells have moved on); compare current classes.
    bool egyezik = true;
    for (u32 k = 0; k < n && egyezik; ++k) {
      egyezik = Keres(hely_[eloKezdet_[e.elo] + k]) == Keres(hely_[eloKezdet_[elo] + k]);
    }
    if (egyezik) {
      teendok_.push_back({eloSor_[e.elo], eloSor_[elo], fugg});
      return;
    }
  }
  if ((alairasDb_ + 1) * 2 > alairasok_.size()) {
    AlairasNovel();
    maszk = alairasok_.size() - 1;
  }
  std::size_t i = h & maszk;
  while (alairasok_[i].elo != kNincs) i = (i + 1) & maszk;
  alairasok_[i] = Bejegyzes{tag, elo};
  ++alairasDb_;
}

void Motor::AlairasNovel() {
  // Drops the entries whose occurrence has moved on to another signature:
  // their classes no longer exist, so no lookup can match them again.
  std::vector<Bejegyzes> regi;
  regi.swap(alairasok_);
  std::vector<Bejegyzes> elo;
  elo.reserve(alairasDb_);
  std::vector<u64> hashek;
  hashek.reserve(alairasDb_);
  for (const Bejegyzes& e : regi) {
    if (e.elo == kNincs) continue;
    const u64 h = AlairasHash(e.elo);
    if (static_cast<u32>(h >> 32) != e.tag) continue;
    elo.push_back(e);
    hashek.push_back(h);
  }
  regi = {};
  std::size_t meret = 64;
  while (meret < elo.size() * 4) meret *= 2;
  alairasok_.assign(meret, Bejegyzes{0, kNincs});
  const std::size_t maszk = meret - 1;
  for (std::size_t n = 0; n < elo.size(); ++n) {
    std::size_t i = hashek[n] & maszk;
    while (alairasok_[i].elo != kNincs) i = (i + 1) & maszk;
    alairasok_[i] = elo[n];
  }
  alairasDb_ = elo.size();
}

void Motor::Osszevon(u32 sor1, u32 sor2, u32 fugg) {
  for (u32 k = jobbKezdet_[fugg]; k < jobbKezdet_[fugg + 1]; ++k) {
    const u32 o = jobbOszlop_[k];
    const u32 c1 = Cella(sor1, o);
    const u32 c2 = Cella(sor2, o);
    if (c1 != kNincs && c2 != kNincs) {
      Egyesit(c1, c2, o);
    } else if (c1 != kNincs) {
      Csatol(sor2, o, c1);
    } else if (c2 != kNincs) {
      Csatol(sor1, o, c2);
    } else {
      // Two new cells: one node for both.
      const u32 c = UjCella(sor1);
      ExtraBeszur(sor1, o, c);
      Elofordulasok(sor1, o);
      Csatol(sor2, o, c);
    }
  }
}

std::optional<std::size_t> Motor::Dont(bool barmelyik) {
  // A row that holds only the distinguished symbol keeps it, so when any row
  // will do, look for one now and then: each look costs about as much as the
  // merges made since the last one.
  const auto Koltseg = [&] { return std::size_t{sorok_} + extra_.size() + 16; };
  std::size_t megtett = 0;
  std::size_t kovetkezoNezes = barmelyik ? Koltseg() : SIZE_MAX;
  // Merges are independent of their order; take them in small batches and
  // fetch the cells they will look up first, so that the misses overlap.
  constexpr std::size_t kKoteg = 16;
  Teendo koteg[kKoteg];
  while (!teendok_.empty()) {
    const std::size_t n = std::min(kKoteg, teendok_.size());
    std::copy(teendok_.end() - static_cast<std::ptrdiff_t>(n), teendok_.end(), koteg);
    teendok_.resize(teendok_.size() - n);
    for (std::size_t i = 0; i < n; ++i) {
      const Teendo& t = koteg[i];
      __builtin_prefetch(&sorKezdet_[t.sor1]);
      __builtin_prefetch(&sorKezdet_[t.sor2]);
      if (extra_.empty()) continue;
      const std::size_t maszk = extra_.size() - 1;
      const u32 vege = std::min(jobbKezdet_[t.fugg + 1], jobbKezdet_[t.fugg] + 2);
      for (u32 k = jobbKezdet_[t.fugg]; k < vege; ++k) {
        __builtin_prefetch(&extra_[Kever(Kulcs(t.sor1, jobbOszlop_[k])) & maszk]);
        __builtin_prefetch(&extra_[Kever(Kulcs(t.sor2, jobbOszlop_[k])) & maszk]);
      }
    }
    for (std::size_t i = 0; i < n; ++i) Osszevon(koteg[i].sor1, koteg[i].sor2, koteg[i].fugg);
    megtett += n;
    if (megtett >= kovetkezoNezes) {
      if (auto sor = TeljesSor()) return sor;
      kovetkezoNezes = megtett + Koltseg();
    }
  }
  return TeljesSor();
}

std::optional<std::size_t> Motor::TeljesSor() {
  if (sorok_ == 0) return std::nullopt;
  // A row's own cells stay distinguished; count the others that are in
  // their column's distinguished class.
  std::vector<u32> megkulonboztetett(sorok_, 0);
  for (u32 r = 0; r < sorok_; ++r) megkulonboztetett[r] = sorKezdet_[r + 1] - sorKezdet_[r];
  for (const Extra& e : extra_) {
    if (e.sorP1 != 0 && Keres(e.cella) == Keres(elsoCella_[e.oszlop])) ++megkulonboztetett[e.sorP1 - 1];
  }
  for (u32 r = 0; r < sorok_; ++r) {
    if (megkulonboztetett[r] == oszlopok_) return r;
  }
  return std::nullopt;
}

// True when the columns fall into more than one part, two columns being in
// one part when a component or a dependency holds both. Then no row can end
// all distinguished: a row's cells outside its own part hold its own symbol,
// and they could change only if the row agreed with another row on some
// left side in that part, which takes a cell there that has already changed.
// A dependency whose left side names no column at all makes every pair of
// rows agree, so it rules the shortcut out.
bool TobbResz(const Feladat& f) {
  const u32 oszlopok = static_cast<u32>(f.teljesSema->attributumok.size());
  std::vector<u32> szulo(oszlopok);
  for (u32 o = 0; o < oszlopok; ++o) szulo[o] = o;
  auto Gyoker = [&](u32 o) {
    while (szulo[o] != o) {
      szulo[o] = szulo[szulo[o]];
      o = szulo[o];
    }
    return o;
  };
  u32 reszek = oszlopok;
  auto Egyesit = [&](u32 a, u32 b) {
    a = Gyoker(a);
    b = Gyoker(b);
    if (a == b) return;
    szulo[std::max(a, b)] = std::min(a, b);
    --reszek;
  };
  for (std::size_t r = 0; r < f.semak.size(); ++r) {
    const auto oszl = f.Oszlopai(r);
    for (const u32 o : oszl) Egyesit(oszl[0], o);
  }
  for (std::size_t g = 0; g < f.fuggosegek.size(); ++g) {
    u32 elso = kNincs;
    bool jobbra = false;
    for (const u32 o : f.JobbOszlopai(g)) {
      if (o == Feladat::kNincsOszlop) continue;
      jobbra = true;
      if (elso == kNincs) elso = o;
      Egyesit(elso, o);
    }
    if (!jobbra) continue;  // changes nothing
    bool balra = false;
    for (const u32 o : f.BalOszlopai(g)) {
      if (o == Feladat::kNincsOszlop) continue;
      balra = true;
      Egyesit(elso, o);
    }
    if (!balra) return false;
  }
  return reszek > 1;
}

}  // namespace

std::optional<std::size_t> MotorTanuSor(const Feladat& feladat) {
  if (TobbResz(feladat)) return std::nullopt;
  Motor motor(feladat);
  return motor.Dont(false);
}

bool MotorVesztesegmentesE(const Feladat& feladat) {
  if (TobbResz(feladat)) return false;
  Motor motor(feladat);
  return motor.Dont(true).has_value();
}
