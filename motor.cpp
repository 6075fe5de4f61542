// The chase as a congruence closure.
//
// Every column of the tableau is partitioned into classes of equal cells, kept
// in a union-find over cells. A cell exists only once it matters: the cells of
// a row's own component start in the column's distinguished class; any other
// cell holds its row's own symbol, equal to no other cell, until a merge first
// touches it. Such a cell cannot make two rows agree, so only rows whose
// left-side cells all exist take part in a dependency.
//
// For a dependency X->Y and a row whose X cells exist, the signature is the
// dependency and the classes of those cells. Rows with equal signatures agree
// on X, so their Y cells are merged. Signatures live in one hash table; when
// two classes merge, the smaller one is relabelled and only its cells' rows
// get new signatures, so each cell is revisited O(log n) times.
//
// The chase's result does not depend on the order of its merges: the final
// partition is the finest one that holds the initial equalities and is closed
// under the dependencies. The distinguished symbol of a column is carried by
// the class that holds the column's own cells, so a row ends all-distinguished
// exactly when each of its cells is in its column's distinguished class.
#include "motor.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "feladat.h"
#include "nevindex.h"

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
  std::optional<std::size_t> Dont();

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
  u32 UjCella(u32 sor, u32 oszlop) {
    const u32 c = static_cast<u32>(szulo_.size());
    szulo_.push_back(-1);
    kovetkezo_.push_back(c);
    cellaSor_.push_back(sor);
    cellaOszlop_.push_back(oszlop);
    return c;
  }
  u32 Cella(u32 sor, u32 oszlop) const;
  u32 CellaVagyUj(u32 sor, u32 oszlop, bool& uj);
  void Egyesit(u32 a, u32 b);

  // Signatures.
  void Ujraellenoriz(u32 cella);
  void Alairas(u32 fugg, u32 sor);
  void AlairasNovel();

  void Osszevon(u32 sor1, u32 sor2, u32 fugg);

  u32 sorok_ = 0;
  u32 oszlopok_ = 0;

  std::vector<std::int32_t> szulo_;  // parent, or -size at a root
  std::vector<u32> kovetkezo_;       // circular list of each class
  std::vector<u32> cellaSor_;
  std::vector<u32> cellaOszlop_;
  std::vector<u32> sorKezdet_;      // own cells of row r: [sorKezdet_[r], sorKezdet_[r+1]), by column
  std::vector<u32> elsoCella_;      // a cell of each column's distinguished class

  // Cells outside their row's component, keyed by (row << 32 | column) + 1.
  struct Extra {
    u64 kulcs;
    u32 cella;
  };
  std::vector<Extra> extra_;
  std::size_t extraDb_ = 0;

  // Dependencies, as column lists without names that stand in no component.
  std::vector<u32> balKezdet_, balOszlop_;
  std::vector<u32> jobbKezdet_, jobbOszlop_;
  std::vector<u32> balbanKezdet_, balban_;  // per column: dependencies with it on the left

  struct Bejegyzes {
    u32 tag;
    u32 fugg;  // kNincs marks an empty slot
    u32 sor;
  };
  std::vector<Bejegyzes> alairasok_;
  std::size_t alairasDb_ = 0;
  std::vector<u32> gyokerek_;

  struct Teendo {
    u32 sor1, sor2, fugg;
  };
  std::vector<Teendo> teendok_;
};

Motor::Motor(const Feladat& f) {
  sorok_ = static_cast<u32>(f.semak.size());
  oszlopok_ = static_cast<u32>(f.teljesSema->attributumok.size());

  // Own cells, each column's cells linked into one distinguished class.
  elsoCella_.assign(oszlopok_, kNincs);
  sorKezdet_.reserve(sorok_ + 1);
  std::size_t sajat = 0;
  for (const auto& s : f.semak) sajat += s->attributumok.size();
  szulo_.reserve(sajat);
  kovetkezo_.reserve(sajat);
  cellaSor_.reserve(sajat);
  cellaOszlop_.reserve(sajat);
  std::vector<u32> oszl;
  for (u32 r = 0; r < sorok_; ++r) {
    sorKezdet_.push_back(static_cast<u32>(szulo_.size()));
    oszl.clear();
    for (const std::string& nev : f.semak[r]->attributumok) oszl.push_back(static_cast<u32>(f.Oszlop(nev)));
    std::sort(oszl.begin(), oszl.end());
    oszl.erase(std::unique(oszl.begin(), oszl.end()), oszl.end());
    for (u32 o : oszl) {
      const u32 c = UjCella(r, o);
      const u32 elso = elsoCella_[o];
      if (elso == kNincs) {
        elsoCella_[o] = c;
      } else {
        szulo_[c] = static_cast<std::int32_t>(elso);
        --szulo_[elso];
        std::swap(kovetkezo_[c], kovetkezo_[elso]);
      }
    }
  }
  sorKezdet_.push_back(static_cast<u32>(szulo_.size()));

  // Dependencies as column lists.
  balKezdet_.push_back(0);
  jobbKezdet_.push_back(0);
  auto Oszlopok = [&](const std::vector<std::string>& nevek, std::vector<u32>& ide) {
    const std::size_t eleje = ide.size();
    for (const std::string& nev : nevek) {
      const std::int64_t o = f.Oszlop(nev);
      if (o >= 0) ide.push_back(static_cast<u32>(o));
    }
    std::sort(ide.begin() + static_cast<std::ptrdiff_t>(eleje), ide.end());
    ide.erase(std::unique(ide.begin() + static_cast<std::ptrdiff_t>(eleje), ide.end()), ide.end());
  };
  for (const auto& fg : f.fuggosegek) {
    Oszlopok(fg->bal, balOszlop_);
    Oszlopok(fg->jobb, jobbOszlop_);
    balKezdet_.push_back(static_cast<u32>(balOszlop_.size()));
    jobbKezdet_.push_back(static_cast<u32>(jobbOszlop_.size()));
  }
  const u32 fuggDb = static_cast<u32>(f.fuggosegek.size());

  balbanKezdet_.assign(oszlopok_ + 1, 0);
  for (u32 o : balOszlop_) ++balbanKezdet_[o + 1];
  for (u32 o = 0; o < oszlopok_; ++o) balbanKezdet_[o + 1] += balbanKezdet_[o];
  balban_.resize(balOszlop_.size());
  {
    std::vector<u32> hely(balbanKezdet_.begin(), balbanKezdet_.end() - 1);
    for (u32 g = 0; g < fuggDb; ++g) {
      for (u32 k = balKezdet_[g]; k < balKezdet_[g + 1]; ++k) balban_[hely[balOszlop_[k]]++] = g;
    }
  }

  alairasok_.assign(64, Bejegyzes{0, kNincs, 0});

  // Initial signatures: a row takes part in X->Y only when its component holds
  // all of X, so each dependency walks the rows of its rarest left column.
  for (u32 g = 0; g < fuggDb; ++g) {
    if (jobbKezdet_[g] == jobbKezdet_[g + 1]) continue;  // nothing on the right can change
    if (balKezdet_[g] == balKezdet_[g + 1]) {
      // Every pair of rows agrees on an empty left side.
      for (u32 r = 1; r < sorok_; ++r) teendok_.push_back({0, r, g});
      continue;
    }
    u32 ritka = balOszlop_[balKezdet_[g]];
    for (u32 k = balKezdet_[g]; k < balKezdet_[g + 1]; ++k) {
      const u32 o = balOszlop_[k];
      if (-szulo_[elsoCella_[o]] < -szulo_[elsoCella_[ritka]]) ritka = o;
    }
    const u32 elso = elsoCella_[ritka];
    u32 c = elso;
    do {
      Alairas(g, cellaSor_[c]);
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
  const u64 kulcs = ((static_cast<u64>(sor) << 32) | oszlop) + 1;
  const std::size_t maszk = extra_.size() - 1;
  for (std::size_t i = Kever(kulcs) & maszk;; i = (i + 1) & maszk) {
    if (extra_[i].kulcs == kulcs) return extra_[i].cella;
    if (extra_[i].kulcs == 0) return kNincs;
  }
}

u32 Motor::CellaVagyUj(u32 sor, u32 oszlop, bool& uj) {
  const u32 c = Cella(sor, oszlop);
  uj = c == kNincs;
  if (!uj) return c;
  if ((extraDb_ + 1) * 2 > extra_.size()) {
    std::vector<Extra> regi;
    regi.swap(extra_);
    extra_.assign(regi.empty() ? 64 : regi.size() * 2, Extra{0, 0});
    const std::size_t maszk = extra_.size() - 1;
    for (const Extra& e : regi) {
      if (e.kulcs == 0) continue;
      std::size_t i = Kever(e.kulcs) & maszk;
      while (extra_[i].kulcs != 0) i = (i + 1) & maszk;
      extra_[i] = e;
    }
  }
  const u32 cella = UjCella(sor, oszlop);
  const u64 kulcs = ((static_cast<u64>(sor) << 32) | oszlop) + 1;
  const std::size_t maszk = extra_.size() - 1;
  std::size_t i = Kever(kulcs) & maszk;
  while (extra_[i].kulcs != 0) i = (i + 1) & maszk;
  extra_[i] = Extra{kulcs, cella};
  ++extraDb_;
  return cella;
}

void Motor::Egyesit(u32 a, u32 b) {
  u32 ga = Keres(a), gb = Keres(b);
  if (ga == gb) return;
  if (-szulo_[ga] < -szulo_[gb]) std::swap(ga, gb);
  // gb's class joins ga's: its cells are the ones whose class changes.
  szulo_[ga] += szulo_[gb];
  szulo_[gb] = static_cast<std::int32_t>(ga);
  u32 c = gb;
  do {
    Ujraellenoriz(c);
    c = kovetkezo_[c];
  } while (c != gb);
  std::swap(kovetkezo_[ga], kovetkezo_[gb]);
}

void Motor::Ujraellenoriz(u32 cella) {
  const u32 o = cellaOszlop_[cella];
  const u32 sor = cellaSor_[cella];
  for (u32 k = balbanKezdet_[o]; k < balbanKezdet_[o + 1]; ++k) Alairas(balban_[k], sor);
}

void Motor::Alairas(u32 fugg, u32 sor) {
  const u32 eleje = balKezdet_[fugg], vege = balKezdet_[fugg + 1];
  gyokerek_.clear();
  u64 h = Kever(fugg + 0x9e3779b97f4a7c15ULL);
  for (u32 k = eleje; k < vege; ++k) {
    const u32 c = Cella(sor, balOszlop_[k]);
    if (c == kNincs) return;  // a cell holding its row's own symbol agrees with no row
    const u32 g = Keres(c);
    gyokerek_.push_back(g);
    h = Kever(h ^ g) + k;
  }
  const u32 tag = static_cast<u32>(h >> 32);
  std::size_t maszk = alairasok_.size() - 1;
  for (std::size_t i = h & maszk;; i = (i + 1) & maszk) {
    const Bejegyzes& e = alairasok_[i];
    if (e.fugg == kNincs) break;
    // An entry of this very row may be stale; a current one only repeats
    // what a new entry would say, so both are passed over.
    if (e.fugg != fugg || e.tag != tag || e.sor == sor) continue;
    // The entry may be stale (its row has moved on); compare current classes.
    bool egyezik = true;
    for (u32 k = eleje; k < vege && egyezik; ++k) {
      const u32 c = Cella(e.sor, balOszlop_[k]);
      egyezik = Keres(c) == gyokerek_[k - eleje];
    }
    if (egyezik) {
      teendok_.push_back({e.sor, sor, fugg});
      return;
    }
  }
  if ((alairasDb_ + 1) * 2 > alairasok_.size()) {
    AlairasNovel();
    maszk = alairasok_.size() - 1;
  }
  std::size_t i = h & maszk;
  while (alairasok_[i].fugg != kNincs) i = (i + 1) & maszk;
  alairasok_[i] = Bejegyzes{tag, fugg, sor};
  ++alairasDb_;
}

void Motor::AlairasNovel() {
  // Drops the entries whose row has moved on to another signature: their
  // classes no longer exist, so no lookup can match them again.
  std::vector<Bejegyzes> regi;
  regi.swap(alairasok_);
  std::vector<Bejegyzes> elo;
  elo.reserve(alairasDb_);
  std::vector<u64> hashek;
  hashek.reserve(alairasDb_);
  for (const Bejegyzes& e : regi) {
    if (e.fugg == kNincs) continue;
    u64 h = Kever(e.fugg + 0x9e3779b97f4a7c15ULL);
    for (u32 k = balKezdet_[e.fugg]; k < balKezdet_[e.fugg + 1]; ++k) {
      h = Kever(h ^ Keres(Cella(e.sor, balOszlop_[k]))) + k;
    }
    if (static_cast<u32>(h >> 32) != e.tag) continue;
    elo.push_back(e);
    hashek.push_back(h);
  }
  regi = {};
  std::size_t meret = 64;
  while (meret < elo.size() * 4) meret *= 2;
  alairasok_.assign(meret, Bejegyzes{0, kNincs, 0});
  const std::size_t maszk = meret - 1;
  for (std::size_t n = 0; n < elo.size(); ++n) {
    std::size_t i = hashek[n] & maszk;
    while (alairasok_[i].fugg != kNincs) i = (i + 1) & maszk;
    alairasok_[i] = elo[n];
  }
  alairasDb_ = elo.size();
}

void Motor::Osszevon(u32 sor1, u32 sor2, u32 fugg) {
  for (u32 k = jobbKezdet_[fugg]; k < jobbKezdet_[fugg + 1]; ++k) {
    const u32 o = jobbOszlop_[k];
    bool uj1 = false, uj2 = false;
    const u32 c1 = CellaVagyUj(sor1, o, uj1);
    const u32 c2 = CellaVagyUj(sor2, o, uj2);
    Egyesit(c1, c2);
    // A new cell's row may now agree with others on a dependency; when the
    // cell's class absorbed the other, the relabelling did not see it.
    if (uj1) Ujraellenoriz(c1);
    if (uj2) Ujraellenoriz(c2);
  }
}

std::optional<std::size_t> Motor::Dont() {
  while (!teendok_.empty()) {
    const Teendo t = teendok_.back();
    teendok_.pop_back();
    Osszevon(t.sor1, t.sor2, t.fugg);
  }
  if (sorok_ == 0) return std::nullopt;
  std::vector<u32> megkulonboztetett(sorok_, 0);
  for (u32 o = 0; o < oszlopok_; ++o) {
    const u32 g = Keres(elsoCella_[o]);
    u32 c = g;
    do {
      ++megkulonboztetett[cellaSor_[c]];
      c = kovetkezo_[c];
    } while (c != g);
  }
  for (u32 r = 0; r < sorok_; ++r) {
    if (megkulonboztetett[r] == oszlopok_) return r;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::size_t> MotorTanuSor(const Feladat& feladat) {
  Motor motor(feladat);
  return motor.Dont();
}
