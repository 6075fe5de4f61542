// The chase as a congruence closure over the cells that matter, with rows
// that stand for others.
//
// Cells. Every column of the tableau is partitioned into classes of equal
// cells, kept in a union-find over nodes. The cells of a row's own component
// are all in the column's distinguished class, one node per column. Any other
// cell holds its row's own symbol, equal to no other cell, until a merge first
// touches it; only then does it get an entry, pointing at a node of its class.
// A cell that holds its row's own symbol cannot make two rows agree, so a row
// takes part in a dependency only when all its left-side cells exist. Hence a
// row only ever has cells inside the closure of its component.
//
// Dependencies. For a dependency with a single left column X, all rows whose X
// cells share a class agree: whenever two classes of X merge (or a cell joins
// a class) one representative row of each side has its right-side cells
// merged, and by transitivity every row of the class follows. For one with
// several left columns and a row whose left cells exist, the signature is the
// dependency and the classes of those cells; rows with equal signatures agree,
// so their right-side cells are merged. Signatures live in one hash table;
// when two classes merge, the smaller one's occurrences are signed again.
//
// Rows standing for others. When row S holds the distinguished symbol on every
// column of row T's component, the two rows agree on T's component, so they
// end equal on its closure, which holds every cell T can ever have; outside it
// T keeps its own symbols, which meet no other row. Row T therefore adds
// nothing to the chase that S does not: its cells are merged into S's and S
// stands for both from then on. A row that stands for others keeps the
// component of the row it started as (its cells lie in that component's
// closure). This turns a chain, where every row would otherwise fill the
// whole rest of the chain, into constant work per row.
//
// The result does not depend on the order of merges: the final partition is
// the finest one that holds the initial equalities and is closed under the
// dependencies, and every merge made here holds in it. Some row ends with only
// the distinguished symbol exactly when some standing row does.
//
// Verdict and proving row. If some row ends all distinguished, every row ends
// distinguished exactly on the closure of its component; so the first row
// whose component's closure covers every column is the proving row, and no
// such row at all means lossy. A column that no dependency derives changes in
// no row, so a proving row must hold every such column: when no component
// does, the task is lossy without a chase. Conversely, a row that agrees on
// a dependency's left side with a row whose component holds that side and a
// right-side column takes the distinguished symbol there; when the closure of
// a candidate under only such steps covers every column, the task is
// lossless without a chase (the shape of a synthesized schema).
#include "motor/motor.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "motor/epitokovek.h"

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

u32 Szam(std::size_t n) {
  if (n >= kNincs - 1) throw TulNagyFeladat(Uz::kTulNagyFeladat);
  return static_cast<u32>(n);
}

// The pairs (value, key) of `r`, for Rongyos::Epit of its inverse.
auto Forditott(const Rongyos& r) {
  return [&r](auto f) {
    for (u32 k = 0; k < r.KulcsDb(); ++k) {
      for (const u32 e : r[k]) f(e, k);
    }
  };
}

// Column -> the right-side columns of the dependencies whose left side is
// that column alone: a closure steps along them without counting.
Rongyos EgyJobb(const Rongyos& bal, const Rongyos& jobb, u32 oszlopDb) {
  Rongyos ki;
  ki.Epit(oszlopDb, [&](auto f) {
    for (u32 g = 0; g < bal.KulcsDb(); ++g) {
      if (bal.Hossz(g) != 1) continue;
      for (const u32 o : jobb[g]) f(bal[g][0], o);
    }
  });
  return ki;
}

// The task reduced to what the chase reads: each row's distinct columns in
// order, and each dependency's sides without names in no component, sorted,
// without repeats.
struct Tiszta {
  u32 sorDb = 0;
  u32 oszlopDb = 0;
  Rongyos sajat;       // row -> its columns
  Rongyos bal, jobb;   // dependency -> its sides
  Rongyos oszlopSorai; // column -> rows whose component holds it
  Rongyos tobbBalban;  // column -> dependencies with several left columns holding it
  Rongyos egyJobb;     // column -> right sides of the dependencies whose left side is it alone
  std::vector<u32> jeloltek;  // rows holding every column no dependency derives (Jeloltek); none: no lists either

  Tiszta() = default;
  explicit Tiszta(const MotorBemenet& b) {
    sorDb = Szam(b.SorDb());
    oszlopDb = b.oszlopDb;
    std::vector<u32> v;
    auto Rendez = [&](std::span<const u32> lista) {
      v.clear();
      for (const u32 o : lista) {
        if (o != MotorBemenet::kNincs) v.push_back(o);
      }
      std::sort(v.begin(), v.end());
      v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    sajat.Foglal(sorDb, b.sorOszlop.size());
    for (u32 r = 0; r < sorDb; ++r) {
      Rendez(b.Sor(r));
      sajat.Hozzafuz(v);
    }
    const u32 fuggDb = Szam(b.FuggDb());
    bal.Foglal(fuggDb, 0);
    jobb.Foglal(fuggDb, 0);
    for (u32 g = 0; g < fuggDb; ++g) {
      Rendez(b.Bal(g));
      bal.Hozzafuz(v);
      Rendez(b.Jobb(g));
      jobb.Hozzafuz(v);
    }
  }

  // Builds the lists read through columns; the input may be gone by then.
  void Forditottak() {
    const u32 fuggDb = static_cast<u32>(bal.KulcsDb());
    oszlopSorai.Epit(oszlopDb, Forditott(sajat));
    tobbBalban.Epit(oszlopDb, [&](auto f) {
      for (u32 g = 0; g < fuggDb; ++g) {
        if (bal.Hossz(g) < 2) continue;
        for (const u32 o : bal[g]) f(o, g);
      }
    });
    egyJobb = EgyJobb(bal, jobb, oszlopDb);
  }
};

// True when the columns fall into more than one part, two columns being in
// one part when a component or a dependency holds both. Then no row can end
// all distinguished: a row's cells outside its own part hold its own symbol,
// and they could change only if the row agreed with another row on some left
// side in that part, which takes a cell there that has already changed. A
// dependency whose left side is empty makes every pair of rows agree, so it
// rules the shortcut out.
bool TobbResz(const Tiszta& t) {
  // Union-find over the columns, each a part of its own at first.
  UnioKereso reszek;
  reszek.Foglal(t.oszlopDb);
  for (u32 o = 0; o < t.oszlopDb; ++o) reszek.Uj();
  std::size_t db = t.oszlopDb;
  // Joins the parts of the columns of `oszlopok` to that of `elso`.
  auto Egyesit = [&](u32 elso, std::span<const u32> oszlopok) {
    u32 gyoker = reszek.Keres(elso);
    for (const u32 o : oszlopok) {
      const u32 g = reszek.Keres(o);
      if (g == gyoker) continue;
      gyoker = reszek.Egyesit(gyoker, g).first;
      --db;
    }
  };
  for (u32 r = 0; r < t.sorDb; ++r) {
    if (!t.sajat[r].empty()) Egyesit(t.sajat[r][0], t.sajat[r]);
  }
  for (u32 g = 0; g < t.bal.KulcsDb(); ++g) {
    if (t.jobb[g].empty()) continue;  // changes nothing
    if (t.bal[g].empty()) return false;
    Egyesit(t.bal[g][0], t.jobb[g]);
    Egyesit(t.bal[g][0], t.bal[g]);
  }
  return db > 1;
}

// Closures of column sets under the dependencies, in time linear in what they
// touch: each dependency counts the left-side columns still missing. The
// right sides are `jobb` (the task's own by default).
class MotorLezaro {
 public:
  explicit MotorLezaro(const Tiszta& t) : MotorLezaro(t, t.jobb, t.egyJobb) {}
  // `egyJobb`: EgyJobb() of `jobb`.
  MotorLezaro(const Tiszta& t, const Rongyos& jobb, const Rongyos& egyJobb)
      : t_(t), jobb_(jobb), egyJobb_(egyJobb), fuggok_(t.bal.KulcsDb()), oszlopok_(t.oszlopDb) {
    for (u32 g = 0; g < t.bal.KulcsDb(); ++g) {
      if (t.bal[g].empty() && !jobb_[g].empty()) uresBal_.push_back(g);
    }
    for (u32 o = 0; o < t.oszlopDb; ++o) {
      const std::size_t egy = egyJobb_.Hossz(o);
      u32& k = oszlopok_[o].kovetkezo;
      if (t_.tobbBalban.Hossz(o) != 0 || egy > 1) {
        k = kListak;
      } else {
        k = egy == 0 ? kSemmi : egyJobb_[o][0];
      }
    }
  }

  // True when the closure of `kezdet` holds every column. Adds the work done
  // to `munka`.
  bool MindentE(std::span<const u32> kezdet, u64& munka) {
    ++belyeg_;
    db_ = 0;
    // The queue may hold a column more than once: a column is taken in
    // when it comes off the queue, so that its entry can be asked for
    // ahead. Every push is paid for by a list entry read, so the queue stays
    // linear in the work.
    sor_.assign(kezdet.begin(), kezdet.end());
    for (const u32 g : uresBal_) {
      for (const u32 o : jobb_[g]) sor_.push_back(o);
    }
    munka += kezdet.size() + uresBal_.size();
    for (std::size_t i = 0; i < sor_.size() && db_ < t_.oszlopDb; ++i) {
      // The queue is known ahead: ask for what the columns to come read,
      // stage by stage, each stage reading what the one before asked for.
      if (i + kElore < sor_.size()) Elohiv(&oszlopok_[sor_[i + kElore]]);
      if (i + kElore / 2 < sor_.size()) {
        const u32 e = sor_[i + kElore / 2];
        if (oszlopok_[e].kovetkezo == kListak) {
          egyJobb_.HatarElohiv(e);
          t_.tobbBalban.HatarElohiv(e);
        }
      }
      if (i + kElore / 4 < sor_.size()) {
        const u32 e = sor_[i + kElore / 4];
        if (oszlopok_[e].kovetkezo == kListak) {
          egyJobb_.ListaElohiv(e);
          t_.tobbBalban.ListaElohiv(e);
        }
      }
      if (i + kElore / 8 < sor_.size()) {
        const u32 e = sor_[i + kElore / 8];
        if (oszlopok_[e].kovetkezo == kListak) {
          for (const u32 g : t_.tobbBalban[e]) {
            Elohiv(&fuggok_[g]);
            t_.bal.HatarElohiv(g);
          }
        }
      }
      const u32 o = sor_[i];
      Oszlop& oszlop = oszlopok_[o];
      if (oszlop.belyeg == belyeg_) continue;
      oszlop.belyeg = belyeg_;
      ++db_;
      // A column that leads to one column alone (a chain) steps on without
      // reading the lists.
      if (const u32 k = oszlop.kovetkezo; k != kListak) {
        munka += 1;
        if (k != kSemmi) {
          munka += 1;
          sor_.push_back(k);
        }
        continue;
      }
      const auto kozvetlen = egyJobb_[o];
      const auto fuggek = t_.tobbBalban[o];
      munka += kozvetlen.size() + fuggek.size() + 1;
      sor_.insert(sor_.end(), kozvetlen.begin(), kozvetlen.end());
      for (const u32 g : fuggek) {
        Fugg& f = fuggok_[g];
        if (f.belyeg != belyeg_) {
          f.belyeg = belyeg_;
          f.hianyzik = static_cast<u32>(t_.bal.Hossz(g));
        }
        if (--f.hianyzik == 0) {
          const auto jobb = jobb_[g];
          munka += jobb.size();
          sor_.insert(sor_.end(), jobb.begin(), jobb.end());
        }
      }
    }
    return db_ == t_.oszlopDb;
  }

  // Whether column o is in the closure last computed.
  bool Benne(u32 o) const { return oszlopok_[o].belyeg == belyeg_; }

 private:
  // Per column: the mark of the closure that holds it, and where a closure
  // goes from it: one column, none (kSemmi), or the lists (kListak).
  struct Oszlop {
    u32 belyeg = 0;
    u32 kovetkezo = 0;
  };
  static constexpr u32 kListak = 0xffffffffu;
  static constexpr u32 kSemmi = 0xfffffffeu;

  // Per dependency with several left columns: the mark of the closure that
  // counts its missing left columns, and the count, side by side.
  struct Fugg {
    u32 belyeg = 0;
    u32 hianyzik = 0;
  };

  static constexpr std::size_t kElore = 32;
  const Tiszta& t_;
  const Rongyos& jobb_;
  const Rongyos& egyJobb_;
  std::vector<u32> uresBal_;
  std::vector<Fugg> fuggok_;
  std::vector<Oszlop> oszlopok_;
  u32 belyeg_ = 0;
  u32 db_ = 0;
  std::vector<u32> sor_;
};

class Motor {
 public:
  // `kezdet`: rows to start from, those most likely to prove the join first.
  Motor(const Tiszta& t, std::span<const u32> kezdet);
  // Runs the chase until some row holds only the distinguished symbol (true)
  // or nothing changes any more (false).
  bool Dont();

 private:
  // Rows standing for others: a union-find over rows.
  u32 SorKeres(u32 s) {
    while (sorSzulo_[s] != s) {
      sorSzulo_[s] = sorSzulo_[sorSzulo_[s]];
      s = sorSzulo_[s];
    }
    return s;
  }
  // The node of the cell (S, o) of a standing row S, or kNincs.
  u32 Cella(u32 s, u32 o) const {
    const auto sajat = t_.sajat[s];
    if (std::binary_search(sajat.begin(), sajat.end(), o)) return aCsomo_[o];
    return tabla_.Keres(s, o);
  }
  bool MegkulonboztetettE(u32 csomo, u32 o) { return csomok_.Keres(csomo) == csomok_.Keres(aCsomo_[o]); }
  u32 UjCsomo(u32 sor);
  void Csatol(u32 s, u32 o, u32 csomo, u32 bej);
  bool Egyesit(u32 a, u32 b, u32 o);
  bool Osszevon(u32 s1, u32 s2, u32 fugg);
  bool FediE(u32 s, u32 t);
  void SorEgyesit(u32 fedo, u32 fedett);
  void Atvisz(u32 ide, u32 o, u32 csomo, u32 bej);
  bool VanTeljesSor();

  // Signatures.
  void Elofordulasok(u32 sor, u32 oszlop);
  void UjElofordulas(u32 fugg, u32 sor);
  void Ujraellenoriz(u32 csomo);
  u64 AlairasHash(u32 elo);
  void Alairas(u32 elo);
  void AlairasNovel();

  const Tiszta& t_;
  bool vanTobbBal_ = false;
  Rongyos egyBal_;  // column -> dependencies whose only left column it is
  Rongyos tobbBal_; // column -> dependencies with several left columns holding it

  // Nodes.
  UnioKereso csomok_;
  std::vector<u32> csomoSor_;   // a row that has a cell pointing at the node
  std::vector<u32> kovetkezo_;  // circular list of each class (several-column left sides only)
  std::vector<u32> hasznalat_;  // node -> first slot using it
  std::vector<u32> aCsomo_;     // column -> the node of its distinguished class

  // Rows.
  std::vector<u32> sorSzulo_;
  std::vector<u32> gyoker_;     // standing row -> the row whose component it keeps
  std::vector<u32> sorMeret_;   // standing row -> its cells
  // Standing row -> a bit for each of its cells' columns (Bit), so that most
  // cells a row lacks are seen to be missing without a lookup.
  std::vector<u64> sorBitek_;
  std::vector<u64> balBitek_;   // dependency -> the bits of its left side
  static u64 Bit(u32 o) { return u64{1} << (Kever(o) >> 58); }
  std::vector<u32> elsoBej_;    // standing row -> first entry of its list

  // Cells outside the standing row's own component.
  ParTabla tabla_;  // (row, column) -> the cell's node
  // Each standing row's list of those cells, for moving them; a slot freed
  // by a move starts the list of free slots.
  struct Bejegyzes {
    u32 oszlop, kov;
  };
  std::vector<Bejegyzes> bej_;
  u32 szabadBej_ = kNincs;

  // Occurrences: a row of a dependency with several left columns whose left
  // cells all exist, with those cells; each node lists the slots using it.
  std::vector<u32> eloFugg_, eloSor_, eloKezdet_;
  std::vector<u32> hely_, helyElo_, helyKov_;
  struct Alairas_ {
    u32 tag;
    u32 elo;  // kNincs marks an empty slot
  };
  std::vector<Alairas_> alairasok_;
  std::size_t alairasDb_ = 0;

  struct Teendo {
    u32 sor1, sor2, fugg;
  };
  std::vector<Teendo> teendok_;
};

Motor::Motor(const Tiszta& t, std::span<const u32> kezdet) : t_(t) {
  const u32 fuggDb = static_cast<u32>(t.bal.KulcsDb());
  // Dependencies whose right side is empty change nothing.
  egyBal_.Epit(t.oszlopDb, [&](auto f) {
    for (u32 g = 0; g < fuggDb; ++g) {
      if (!t.jobb[g].empty() && t.bal.Hossz(g) == 1) f(t.bal[g][0], g);
    }
  });
  tobbBal_.Epit(t.oszlopDb, [&](auto f) {
    for (u32 g = 0; g < fuggDb; ++g) {
      if (t.jobb[g].empty() || t.bal.Hossz(g) < 2) continue;
      for (const u32 o : t.bal[g]) f(o, g);
    }
  });
  vanTobbBal_ = tobbBal_.Osszes() != 0;

  sorSzulo_.resize(t.sorDb);
  gyoker_.resize(t.sorDb);
  sorMeret_.resize(t.sorDb);
  sorBitek_.assign(t.sorDb, 0);
  if (vanTobbBal_) {
    balBitek_.assign(fuggDb, 0);
    for (u32 g = 0; g < fuggDb; ++g) {
      for (const u32 o : t.bal[g]) balBitek_[g] |= Bit(o);
    }
  }
  elsoBej_.assign(t.sorDb, kNincs);
  for (u32 r = 0; r < t.sorDb; ++r) {
    sorSzulo_[r] = gyoker_[r] = r;
    sorMeret_[r] = static_cast<u32>(t.sajat.Hossz(r));
    for (const u32 o : t.sajat[r]) sorBitek_[r] |= Bit(o);
  }

  // The first merges decide which rows grow: breadth first from the rows
  // that may prove the join, over rows and the columns they share, so that
  // a row near them is covered before it fills its own closure.
  std::vector<u32> sorRang(t.sorDb, kNincs);
  std::vector<u32> sorok;
  sorok.reserve(t.sorDb);
  std::vector<u32> oszlopok;
  oszlopok.reserve(t.oszlopDb);
  {
    std::vector<char> latott(t.oszlopDb, 0);
    std::size_t kesz = 0;
    const auto Bejar = [&](u32 r) {
      if (sorRang[r] != kNincs) return;
      sorRang[r] = Szam(sorok.size());
      sorok.push_back(r);
      for (; kesz < sorok.size(); ++kesz) {
        for (const u32 o : t.sajat[sorok[kesz]]) {
          if (latott[o]) continue;
          latott[o] = 1;
          oszlopok.push_back(o);
          for (const u32 q : t.oszlopSorai[o]) {
            if (sorRang[q] == kNincs) {
              sorRang[q] = Szam(sorok.size());
              sorok.push_back(q);
            }
          }
        }
      }
    };
    for (const u32 r : kezdet) Bejar(r);
    for (u32 r = 0; r < t.sorDb; ++r) Bejar(r);
  }

  // One distinguished node per column; rows that share it agree on it.
  aCsomo_.resize(t.oszlopDb);
  csomok_.Foglal(t.oszlopDb);
  for (u32 o = 0; o < t.oszlopDb; ++o) aCsomo_[o] = UjCsomo(0);
  for (const u32 o : oszlopok) {
    const auto sorai = t.oszlopSorai[o];
    u32 elso = sorai[0];
    for (const u32 r : sorai) {
      if (sorRang[r] < sorRang[elso]) elso = r;
    }
    csomoSor_[aCsomo_[o]] = elso;
    for (const u32 g : egyBal_[o]) {
      for (const u32 r : sorai) {
        if (r != elso) teendok_.push_back({elso, r, g});
      }
    }
  }
  oszlopok = {};

  alairasok_.assign(64, Alairas_{0, kNincs});
  eloKezdet_.push_back(0);
  // A row takes part in a dependency with several left columns only when
  // its component holds the whole left side: each such dependency is met at
  // the rows of its rarest left column, in the order above.
  for (u32 g = 0; g < fuggDb; ++g) {
    if (t.jobb[g].empty() || !t.bal[g].empty()) continue;
    // Every pair of rows agrees on an empty left side.
    for (u32 r = 0; r < t.sorDb; ++r) {
      if (r != sorok[0]) teendok_.push_back({sorok[0], r, g});
    }
  }
  Rongyos ritkaFugg;
  ritkaFugg.Epit(t.oszlopDb, [&](auto f) {
    for (u32 g = 0; g < fuggDb; ++g) {
      const auto bal = t.bal[g];
      if (t.jobb[g].empty() || bal.size() < 2) continue;  // one column: class merges
      u32 ritka = bal[0];
      for (const u32 o : bal) {
        if (t.oszlopSorai.Hossz(o) < t.oszlopSorai.Hossz(ritka)) ritka = o;
      }
      f(ritka, g);
    }
  });
  for (const u32 r : sorok) {
    for (const u32 o : t.sajat[r]) {
      for (const u32 g : ritkaFugg[o]) {
        if ((balBitek_[g] & ~sorBitek_[r]) == 0) UjElofordulas(g, r);
      }
    }
  }
}

u32 Motor::UjCsomo(u32 sor) {
  const u32 c = csomok_.Uj();
  if (vanTobbBal_) {
    kovetkezo_.push_back(c);
    hasznalat_.push_back(kNincs);
  }
  csomoSor_.push_back(sor);
  return c;
}

void Motor::Csatol(u32 s, u32 o, u32 csomo, u32 bej) {
  // The cell (s, o) appears in the class of `csomo`: the row now agrees with
  // that class's rows on o. `bej` is an entry to reuse, or kNincs.
  if (bej == kNincs && szabadBej_ != kNincs) {
    bej = szabadBej_;
    szabadBej_ = bej_[bej].kov;
  }
  if (bej == kNincs) {
    bej = Szam(bej_.size());
    bej_.push_back(Bejegyzes{o, elsoBej_[s]});
  } else {
    bej_[bej] = Bejegyzes{o, elsoBej_[s]};
  }
  elsoBej_[s] = bej;
  tabla_.Beszur(s, o, csomo);
  ++sorMeret_[s];
  sorBitek_[s] |= Bit(o);
  const u32 gy = csomok_.Keres(csomo);
  for (const u32 g : egyBal_[o]) teendok_.push_back({csomoSor_[gy], s, g});
  Elofordulasok(s, o);
}

bool Motor::Egyesit(u32 a, u32 b, u32 o) {
  const u32 ga = csomok_.Keres(a), gb = csomok_.Keres(b);
  if (ga == gb) return false;
  const auto [marad, csatlakozik] = csomok_.Egyesit(ga, gb);
  for (const u32 g : egyBal_[o]) teendok_.push_back({csomoSor_[marad], csomoSor_[csatlakozik], g});
  if (!tobbBal_[o].empty()) {  // occurrences need new signatures
    u32 c = csatlakozik;
    do {
      Ujraellenoriz(c);
      c = kovetkezo_[c];
    } while (c != csatlakozik);
  }
  if (vanTobbBal_) std::swap(kovetkezo_[marad], kovetkezo_[csatlakozik]);
  return true;
}

bool Motor::Osszevon(u32 s1, u32 s2, u32 fugg) {
  bool valtozott = false;
  for (const u32 o : t_.jobb[fugg]) {
    const u32 c1 = Cella(s1, o);
    const u32 c2 = Cella(s2, o);
    if (c1 != kNincs && c2 != kNincs) {
      valtozott |= Egyesit(c1, c2, o);
    } else if (c1 != kNincs) {
      Csatol(s2, o, c1, kNincs);
      valtozott = true;
    } else if (c2 != kNincs) {
      Csatol(s1, o, c2, kNincs);
      valtozott = true;
    } else {
      // Two new cells: one node for both.
      const u32 c = UjCsomo(s1);
      Csatol(s1, o, c, kNincs);
      Csatol(s2, o, c, kNincs);
      valtozott = true;
    }
  }
  return valtozott;
}

bool Motor::FediE(u32 s, u32 t) {
  const auto sajat = t_.sajat[gyoker_[t]];
  if (sorMeret_[s] < sajat.size()) return false;  // too few cells to cover it
  u64 bitek = 0;
  for (const u32 o : sajat) bitek |= Bit(o);
  if ((bitek & ~sorBitek_[s]) != 0) return false;  // a cell is missing
  for (const u32 o : sajat) {
    const u32 c = Cella(s, o);
    if (c == kNincs || !MegkulonboztetettE(c, o)) return false;
  }
  return true;
}

void Motor::Atvisz(u32 ide, u32 o, u32 csomo, u32 bej) {
  const u32 c = Cella(ide, o);
  if (c != kNincs) {
    Egyesit(c, csomo, o);
  } else {
    Csatol(ide, o, csomo, bej);
  }
}

void Motor::SorEgyesit(u32 fedo, u32 fedett) {
  // The smaller row's cells move into the larger one, whichever covers.
  u32 nagy = fedo, kicsi = fedett;
  if (sorMeret_[kicsi] > sorMeret_[nagy]) std::swap(nagy, kicsi);
  gyoker_[nagy] = gyoker_[fedo];
  sorSzulo_[kicsi] = nagy;
  for (const u32 o : t_.sajat[kicsi]) Atvisz(nagy, o, aCsomo_[o], kNincs);
  for (u32 b = elsoBej_[kicsi]; b != kNincs;) {
    const Bejegyzes e = bej_[b];
    const u32 csomo = tabla_.Torol(kicsi, e.oszlop);
    const u32 c = Cella(nagy, e.oszlop);
    if (c != kNincs) {
      Egyesit(c, csomo, e.oszlop);
      bej_[b].kov = szabadBej_;
      szabadBej_ = b;
    } else {
      Csatol(nagy, e.oszlop, csomo, b);
    }
    b = e.kov;
  }
  elsoBej_[kicsi] = kNincs;
}

void Motor::UjElofordulas(u32 fugg, u32 sor) {
  const auto bal = t_.bal[fugg];
  const std::size_t elso = hely_.size();
  for (const u32 o : bal) {
    const u32 c = Cella(sor, o);
    if (c == kNincs) {  // a cell holding its row's own symbol agrees with no row
      hely_.resize(elso);
      return;
    }
    hely_.push_back(c);
  }
  const u32 elo = Szam(eloFugg_.size());
  eloFugg_.push_back(fugg);
  eloSor_.push_back(sor);
  eloKezdet_.push_back(Szam(hely_.size()));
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
  for (const u32 g : tobbBal_[o]) {
    if ((balBitek_[g] & ~sorBitek_[sor]) == 0) UjElofordulas(g, sor);
  }
}

void Motor::Ujraellenoriz(u32 csomo) {
  for (u32 h = hasznalat_[csomo]; h != kNincs; h = helyKov_[h]) Alairas(helyElo_[h]);
}

u64 Motor::AlairasHash(u32 elo) {
  u64 h = Kever(eloFugg_[elo] + 0x9e3779b97f4a7c15ULL);
  for (u32 k = eloKezdet_[elo]; k < eloKezdet_[elo + 1]; ++k) h = Kever(h ^ csomok_.Keres(hely_[k]));
  return h;
}

void Motor::Alairas(u32 elo) {
  const u64 h = AlairasHash(elo);
  const u32 tag = static_cast<u32>(h >> 32);
  const u32 fugg = eloFugg_[elo];
  const u32 n = eloKezdet_[elo + 1] - eloKezdet_[elo];
  std::size_t maszk = alairasok_.size() - 1;
  for (std::size_t i = h & maszk;; i = (i + 1) & maszk) {
    const Alairas_& e = alairasok_[i];
    if (e.elo == kNincs) break;
    // An entry of this very occurrence may be stale; a current one only
    // repeats what a new entry would say, so both are passed over.
    if (e.tag != tag || e.elo == elo || eloFugg_[e.elo] != fugg) continue;
    // The entry may be stale (its cells have moved on); compare current classes.
    bool egyezik = true;
    for (u32 k = 0; k < n && egyezik; ++k) {
      egyezik = csomok_.Keres(hely_[eloKezdet_[e.elo] + k]) == csomok_.Keres(hely_[eloKezdet_[elo] + k]);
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
  alairasok_[i] = Alairas_{tag, elo};
  ++alairasDb_;
}

void Motor::AlairasNovel() {
  // Drops the entries whose occurrence has moved on to another signature:
  // their classes no longer exist, so no lookup can match them again.
  std::vector<Alairas_> regi;
  regi.swap(alairasok_);
  std::vector<Alairas_> elok;
  elok.reserve(alairasDb_);
  std::vector<u64> hashek;
  hashek.reserve(alairasDb_);
  for (const Alairas_& e : regi) {
    if (e.elo == kNincs) continue;
    const u64 h = AlairasHash(e.elo);
    if (static_cast<u32>(h >> 32) != e.tag) continue;
    elok.push_back(e);
    hashek.push_back(h);
  }
  regi = {};
  std::size_t meret = 64;
  while (meret < elok.size() * 4) meret *= 2;
  alairasok_.assign(meret, Alairas_{0, kNincs});
  const std::size_t maszk = meret - 1;
  for (std::size_t n = 0; n < elok.size(); ++n) {
    std::size_t i = hashek[n] & maszk;
    while (alairasok_[i].elo != kNincs) i = (i + 1) & maszk;
    alairasok_[i] = elok[n];
  }
  alairasDb_ = elok.size();
}

bool Motor::VanTeljesSor() {
  // A standing row's own cells are distinguished; count its other cells that
  // are in their column's distinguished class.
  std::vector<u32> db(t_.sorDb, 0);
  tabla_.Bejar([&](u32 sor, u32 oszlop, u32 csomo) {
    if (MegkulonboztetettE(csomo, oszlop)) ++db[sor];
  });
  for (u32 r = 0; r < t_.sorDb; ++r) {
    if (sorSzulo_[r] == r && t_.sajat.Hossz(r) + db[r] == t_.oszlopDb) return true;
  }
  return false;
}

bool Motor::Dont() {
  if (t_.sorDb == 0) return false;
  // A row that holds only the distinguished symbol keeps it, so look for one
  // now and then: each look costs about as much as the work done since the
  // last one.
  const auto Koltseg = [&] { return std::size_t{t_.sorDb} + tabla_.Db() + 16; };
  std::size_t megtett = 0;
  std::size_t kovetkezoNezes = Koltseg();
  // Merges in the order they arise: a row is then covered by its neighbour
  // before it has filled much of its closure.
  std::size_t fej = 0;
  while (fej < teendok_.size()) {
    if (fej > 4096 && fej * 2 > teendok_.size()) {
      teendok_.erase(teendok_.begin(), teendok_.begin() + static_cast<std::ptrdiff_t>(fej));
      fej = 0;
    }
    const Teendo t = teendok_[fej++];
    ++megtett;
    const u32 s1 = SorKeres(t.sor1), s2 = SorKeres(t.sor2);
    if (s1 == s2) continue;
    if (Osszevon(s1, s2, t.fugg)) {
      // Moving the smaller row's cells is the work of a merge.
      if (FediE(s1, s2)) {
        megtett += std::min(sorMeret_[s1], sorMeret_[s2]);
        SorEgyesit(s1, s2);
      } else if (FediE(s2, s1)) {
        megtett += std::min(sorMeret_[s1], sorMeret_[s2]);
        SorEgyesit(s2, s1);
      }
    }
    if (megtett >= kovetkezoNezes) {
      if (VanTeljesSor()) return true;
      kovetkezoNezes = megtett + Koltseg();
    }
  }
  return VanTeljesSor();
}

// The rows that may prove the join: those whose component holds every column
// that no dependency derives. Empty when there is none. Read from the input,
// before the engine copies anything: a task without such a row needs nothing
// else.
std::vector<u32> Jeloltek(const MotorBemenet& b) {
  std::vector<char> szarmaztatott(b.oszlopDb, 0);
  std::vector<u32> v;
  for (std::size_t g = 0; g < b.FuggDb(); ++g) {
    // A right-side column on the left side too is not derived by this
    // dependency. Short sides are searched as they are, long ones sorted.
    constexpr std::size_t kRovid = 8;
    std::span<const u32> bal = b.Bal(g);
    if (bal.size() > kRovid) {
      v.assign(bal.begin(), bal.end());
      std::sort(v.begin(), v.end());
      bal = v;
    }
    for (const u32 o : b.Jobb(g)) {
      if (o == MotorBemenet::kNincs) continue;
      const bool balon = bal.size() > kRovid ? std::binary_search(bal.begin(), bal.end(), o)
                                            : std::find(bal.begin(), bal.end(), o) != bal.end();
      if (!balon) szarmaztatott[o] = 1;
    }
  }
  const auto alap = static_cast<std::size_t>(std::count(szarmaztatott.begin(), szarmaztatott.end(), 0));
  std::vector<u32> jeloltek;
  for (std::size_t r = 0; r < b.SorDb(); ++r) {
    const auto sor = b.Sor(r);
    if (sor.size() < alap) continue;
    std::size_t db = 0;
    for (const u32 o : sor) db += szarmaztatott[o] == 0;
    if (db < alap) continue;
    // A component may name a column more than once: count them once.
    v.clear();
    for (const u32 o : sor) {
      if (szarmaztatott[o] == 0) v.push_back(o);
    }
    std::sort(v.begin(), v.end());
    if (static_cast<std::size_t>(std::unique(v.begin(), v.end()) - v.begin()) == alap) {
      jeloltek.push_back(static_cast<u32>(r));
    }
  }
  return jeloltek;
}

// True when row `p`, whose component's closure covers every column, can be
// shown never to end all distinguished, which makes the task lossy.
//
// If the task is lossless, p ends all distinguished. Take a column B outside
// p's component: p's cell there first changes when a dependency X -> B (B not
// in X) makes p agree on X with another row t. Agreements last, so t ends
// agreeing with p, hence distinguished, on X, and X lies in the closure of
// t's component, inside U, the closure of every column some other component
// holds. So when some column outside p's component is on the right side of
// no dependency whose left side lies in U, the task is lossy. This settles,
// in linear time, tasks whose chase fills most of the tableau without
// deciding anything, such as a chain with skips (A_i,A_(i+1) with
// A_i -> A_(i+2)).
bool ElerhetetlenOszlop(const Tiszta& t, u32 p, MotorLezaro& lezaro, u64& munka) {
  const auto sajat = t.sajat[p];
  std::vector<u32> masok;
  for (u32 o = 0; o < t.oszlopDb; ++o) {
    const auto sorai = t.oszlopSorai[o];
    if (sorai.size() > 1 || (sorai.size() == 1 && sorai[0] != p)) masok.push_back(o);
  }
  munka += t.oszlopDb;
  if (masok.size() == t.oszlopDb) return false;  // U is every column
  if (lezaro.MindentE(masok, munka)) return false;
  std::vector<char> elerheto(t.oszlopDb, 0);
  for (const u32 o : sajat) elerheto[o] = 1;
  for (u32 g = 0; g < t.bal.KulcsDb(); ++g) {
    const auto bal = t.bal[g];
    munka += bal.size() + t.jobb.Hossz(g);
    if (!std::all_of(bal.begin(), bal.end(), [&](u32 o) { return lezaro.Benne(o); })) continue;
    for (const u32 o : t.jobb[g]) {
      if (!std::binary_search(bal.begin(), bal.end(), o)) elerheto[o] = 1;
    }
  }
  return std::find(elerheto.begin(), elerheto.end(), 0) != elerheto.end();
}

// Each dependency's right-side columns that some component holds together
// with the whole left side; nothing when finding them costs more than
// `keret` (added to `munka`). `mind` tells whether every right-side column
// is kept.
std::optional<Rongyos> Beagyazott(const Tiszta& t, u64 keret, u64& munka, bool& mind) {
  Rongyos ki;
  mind = true;
  std::vector<u32> belyeg(t.oszlopDb, kNincs);
  std::vector<u32> lista;
  const auto Tartalmaz = [](std::span<const u32> sajat, u32 o) {
    return std::binary_search(sajat.begin(), sajat.end(), o);
  };
  const auto Ritka = [&](std::span<const u32> oszlopok, u32 ritka) {
    for (const u32 o : oszlopok) {
      if (t.oszlopSorai.Hossz(o) < t.oszlopSorai.Hossz(ritka)) ritka = o;
    }
    return ritka;
  };
  // Dependencies go in batches whose scattered reads are asked for ahead,
  // stage by stage, so that they overlap instead of waiting one by one.
  constexpr u32 kCsomag = 32;
  // Rows of the rarest column asked for ahead: in a chain the second one is
  // the row that settles the dependency, in a random task mostly one of the
  // first few.
  constexpr std::size_t kSorElore = 8;
  std::array<u32, kCsomag> ritkak{};
  const u32 fuggDb = static_cast<u32>(t.bal.KulcsDb());
  for (u32 g = 0; g < fuggDb; ++g) {
    const u32 i = g % kCsomag;
    if (i == 0) {
      const u32 veg = std::min(fuggDb, g + kCsomag);
      for (u32 h = g; h < veg; ++h) {
        for (const u32 o : t.bal[h]) t.oszlopSorai.HatarElohiv(o);
        for (const u32 o : t.jobb[h]) {
          t.oszlopSorai.HatarElohiv(o);
          Elohiv(&belyeg[o]);
        }
      }
      for (u32 h = g; h < veg; ++h) {
        if (t.bal[h].empty() || t.jobb[h].empty()) continue;
        ritkak[h - g] = Ritka(t.jobb[h], Ritka(t.bal[h], t.bal[h][0]));
        t.oszlopSorai.ListaElohiv(ritkak[h - g]);
      }
      for (u32 h = g; h < veg; ++h) {
        if (t.bal[h].empty() || t.jobb[h].empty()) continue;
        const auto sorai = t.oszlopSorai[ritkak[h - g]];
        for (std::size_t k = 0; k < std::min<std::size_t>(kSorElore, sorai.size()); ++k) t.sajat.HatarElohiv(sorai[k]);
      }
      for (u32 h = g; h < veg; ++h) {
        if (t.bal[h].empty() || t.jobb[h].empty()) continue;
        const auto sorai = t.oszlopSorai[ritkak[h - g]];
        for (std::size_t k = 0; k < std::min<std::size_t>(kSorElore, sorai.size()); ++k) t.sajat.ListaElohiv(sorai[k]);
      }
    }
    lista.clear();
    const auto bal = t.bal[g];
    const auto jobb = t.jobb[g];
    if (bal.empty()) {
      // Every component holds the empty left side.
      for (const u32 o : jobb) {
        if (t.oszlopSorai.Hossz(o) != 0) lista.push_back(o);
      }
    } else if (!jobb.empty()) {
      // Rows holding the left side and the rarest column of both sides
      // usually settle it; rows of the rarest left column settle the rest.
      const u32 balRitka = Ritka(bal, bal[0]);
      const u32 ritka = ritkak[i];
      for (const u32 kezdo : {ritka, balRitka}) {
        // Settled: the next list is not even read (it was not asked for).
        if (lista.size() == jobb.size()) break;
        for (const u32 r : t.oszlopSorai[kezdo]) {
          const auto sajat = t.sajat[r];
          munka += bal.size() + jobb.size();
          if (munka > keret) return std::nullopt;
          if (!std::all_of(bal.begin(), bal.end(), [&](u32 o) { return Tartalmaz(sajat, o); })) continue;
          for (const u32 o : jobb) {
            if (belyeg[o] != g && Tartalmaz(sajat, o)) {
              belyeg[o] = g;
              lista.push_back(o);
            }
          }
          if (lista.size() == jobb.size()) break;
        }
        if (kezdo == balRitka || ritka == balRitka) break;
      }
      std::sort(lista.begin(), lista.end());
    }
    mind = mind && lista.size() == jobb.size();
    ki.Hozzafuz(lista);
  }
  return ki;
}

struct Dontes {
  bool vesztesegmentes = false;
  std::span<const u32> jeloltek;  // the task's candidates (Tiszta::jeloltek)
  // For the candidates tried, in order: whether their closure covers
  // everything.
  std::vector<char> mindent;
};

Dontes Dont(const Tiszta& t) {
  Dontes d;
  if (t.sorDb == 0) return d;
  d.jeloltek = t.jeloltek;  // a view: the task outlives the decision
  if (d.jeloltek.empty()) return d;
  // Closures of the candidates, as long as they cost no more than a few
  // passes over the task: when none covers everything, the task is lossy.
  const u64 keret = 4 * (u64{t.sorDb} + t.oszlopDb + t.sajat.Osszes() + t.bal.Osszes() + t.jobb.Osszes()) + 1024;
  u64 munka = 0;
  MotorLezaro lezaro(t);
  bool vanFedo = false;
  for (const u32 r : d.jeloltek) {
    if (munka > keret) break;
    d.mindent.push_back(lezaro.MindentE(t.sajat[r], munka));
    if (d.mindent.back()) {
      vanFedo = true;
      break;
    }
    // A closure that covers everything shows that the columns form one
    // part; one that does not leaves it open: check it once, in linear time.
    if (d.mindent.size() == 1 && TobbResz(t)) return d;
  }
  if (!vanFedo && d.mindent.size() == d.jeloltek.size()) return d;
  if (vanFedo && ElerhetetlenOszlop(t, d.jeloltek[d.mindent.size() - 1], lezaro, munka)) return d;
  if (vanFedo) {
    // A row that agrees with row S on a dependency's left side, S's
    // component holding that side and a right-side column, takes S's
    // distinguished symbol there. So when the covering row's closure under
    // only such parts of the dependencies still covers everything, the row
    // ends all distinguished, without a chase.
    u64 szukMunka = 0;
    bool mind = false;
    if (const auto beagyazott = Beagyazott(t, keret, szukMunka, mind)) {
      bool lefedi = mind;
      if (!lefedi) {
        const Rongyos egyJobb = EgyJobb(t.bal, *beagyazott, t.oszlopDb);
        lefedi = MotorLezaro(t, *beagyazott, egyJobb).MindentE(t.sajat[d.jeloltek[d.mindent.size() - 1]], szukMunka);
      }
      if (lefedi) {
        d.vesztesegmentes = true;
        return d;
      }
    }
  }
  // Start from the row whose closure covers everything, when known.
  const std::size_t elso = vanFedo ? d.mindent.size() - 1 : 0;
  Motor motor(t, d.jeloltek.subspan(elso));
  d.vesztesegmentes = motor.Dont();
  return d;
}

std::optional<std::size_t> TanuSor(const Tiszta& t) {
  const Dontes d = Dont(t);
  if (!d.vesztesegmentes) return std::nullopt;
  // Lossless: the first row whose component's closure covers everything.
  // The decision has mostly computed it already.
  std::optional<MotorLezaro> lezaro;
  u64 munka = 0;
  for (std::size_t i = 0; i < d.jeloltek.size(); ++i) {
    bool mindent = false;
    if (i < d.mindent.size()) {
      mindent = d.mindent[i] != 0;
    } else {
      if (!lezaro) lezaro.emplace(t);
      mindent = lezaro->MindentE(t.sajat[d.jeloltek[i]], munka);
    }
    if (mindent) return d.jeloltek[i];
  }
  // Some row ended all distinguished, so its closure covers everything.
  throw std::logic_error("a bizonyito sor nem talalhato, pedig a felbontas vesztesegmentes");
}

// The engine's copy of the task; `elenged` releases the input, when it may,
// before the lists read through columns are built.
Tiszta Keszit(const MotorBemenet& bemenet, MotorBemenet* elenged) {
  // No row that holds every underived column decides the task before the
  // engine copies anything.
  std::vector<u32> jeloltek = Jeloltek(bemenet);
  if (jeloltek.empty()) {
    Tiszta t;
    t.sorDb = Szam(bemenet.SorDb());
    return t;
  }
  Tiszta t(bemenet);
  if (elenged != nullptr) *elenged = MotorBemenet{};
  t.jeloltek = std::move(jeloltek);
  t.Forditottak();
  return t;
}

}  // namespace

std::optional<std::size_t> MotorTanuSor(const MotorBemenet& bemenet) { return TanuSor(Keszit(bemenet, nullptr)); }

bool MotorVesztesegmentesE(const MotorBemenet& bemenet) { return Dont(Keszit(bemenet, nullptr)).vesztesegmentes; }

std::optional<std::size_t> MotorTanuSor(MotorBemenet&& bemenet) { return TanuSor(Keszit(bemenet, &bemenet)); }

bool MotorVesztesegmentesE(MotorBemenet&& bemenet) { return Dont(Keszit(bemenet, &bemenet)).vesztesegmentes; }
