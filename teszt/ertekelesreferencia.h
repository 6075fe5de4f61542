// Test code only: what a right answer to each item of the grader is, by the
// textbook definitions over all subsets of a few columns, for holding the
// grader against it. Sets of columns are bit masks (tesztreferencia.h); a
// task's columns are 0..n-1.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "itelet/lezaras.h"
#include "teszt/tesztreferencia.h"

namespace teszt::referencia {

// A task on masks: its columns, components and dependencies.
struct MFeladat {
  std::uint32_t n = 0;
  Maszk minden = 0;
  std::vector<Maszk> semak;
  std::vector<MFd> fd;
};

inline MFeladat MFeladatBol(const Oszlopfeladat& f) {
  MFeladat m;
  m.n = f.oszlopDb;
  m.minden = f.oszlopDb == 0 ? 0 : (Maszk{1} << f.oszlopDb) - 1;
  for (const Oszlophalmaz& s : f.semak) m.semak.push_back(MaszkBol(s));
  m.fd = Maszkok(f.fuggosegek);
  return m;
}

inline bool KovetkezikE(const std::vector<MFd>& g, MFd d) { return Resze(d.jobb, Lezaras(d.bal, g)); }

// Each dependency of either list follows from the other list.
inline bool EkvivalensE(const std::vector<MFd>& a, const std::vector<MFd>& b) {
  for (const MFd& d : a)
    if (!KovetkezikE(b, d)) return false;
  for (const MFd& d : b)
    if (!KovetkezikE(a, d)) return false;
  return true;
}

// The candidate keys of `r` under `fd`: minimal X ⊆ r with X+ ⊇ r.
inline std::vector<Maszk> SemaKulcsai(Maszk r, const std::vector<MFd>& fd) {
  return Kulcsok(r, [&](Maszk x) { return Lezaras(x, fd) & r; });
}

inline bool SzuperkulcsE(Maszk x, Maszk r, const std::vector<MFd>& fd) { return Resze(r, Lezaras(x, fd)); }

// Whether X -> Y, holding in the component `r`, breaks its normal form `cel`
// (2 = 2NF, 3 = 3NF, 4 = BCNF): X and Y lie in r, X -> Y follows, Y \ X is
// not empty, and for BCNF X is no superkey of r; for 3NF also some column
// of Y \ X is in no key of r; for 2NF some column of Y \ X is in no key and
// X is a proper part of a key.
inline bool SertiE(Maszk r, const std::vector<MFd>& fd, MFd d, int cel) {
  const Maszk uj = d.jobb & ~d.bal;
  if (!Resze(d.bal, r) || !Resze(d.jobb, r) || uj == 0 || !KovetkezikE(fd, d)) return false;
  const bool szuper = SzuperkulcsE(d.bal, r, fd);
  if (cel == 4) return !szuper;
  const std::vector<Maszk> kulcsok = SemaKulcsai(r, fd);
  Maszk prim = 0;
  for (const Maszk k : kulcsok) prim |= k;
  if ((uj & ~prim) == 0) return false;
  if (cel == 3) return !szuper;
  if (cel == 2) {
    for (const Maszk k : kulcsok)
      if (Resze(d.bal, k) && d.bal != k) return true;
  }
  return false;
}

// As written, a minimal cover of `f`: equivalent to it, every right side a
// single column not on its left, no left column to spare, no dependency
// that follows from the others (a repeated one follows from its copy).
inline bool MinimalisFedesE(const std::vector<MFd>& g, const std::vector<MFd>& f) {
  if (!EkvivalensE(g, f)) return false;
  for (std::size_t i = 0; i < g.size(); ++i) {
    const MFd d = g[i];
    if (std::popcount(d.jobb) != 1 || Resze(d.jobb, d.bal)) return false;
    std::vector<MFd> tobbi = g;
    tobbi.erase(tobbi.begin() + static_cast<std::ptrdiff_t>(i));
    if (KovetkezikE(tobbi, d)) return false;
    for (Maszk b = d.bal; b != 0; b &= b - 1) {
      if (KovetkezikE(f, MFd{d.bal & ~(b & (~b + 1)), d.jobb})) return false;
    }
  }
  return true;
}

// Per left side X of the task's dependencies: Y, their right sides together,
// and the columns of Y that X does not reach under the dependencies
// projected onto the components (the dependencies X -> Y lose them).
struct Elveszettek {
  std::map<Maszk, Maszk> jobb, nemElert;
};

inline Elveszettek ElveszettekKeres(const MFeladat& f) {
  Elveszettek e;
  const std::vector<MFd> vetitett = Vetites(f.semak, f.fd);
  for (const MFd& d : f.fd) e.jobb[d.bal] |= d.jobb;
  for (const auto& [bal, jobb] : e.jobb) e.nemElert[bal] = jobb & ~Lezaras(bal, vetitett);
  return e;
}

// An element X -> W of a lost list is right when X is a left side of the
// task, W lies within its Y and holds a column X does not reach; the list is
// right when its elements are and name every unreached column under its X.
inline bool ElveszettElemJoE(const Elveszettek& e, MFd d) {
  const auto j = e.jobb.find(d.bal);
  return j != e.jobb.end() && Resze(d.jobb, j->second) && (d.jobb & e.nemElert.at(d.bal)) != 0;
}

inline bool ElveszettHelyesE(const Elveszettek& e, const std::vector<MFd>& valasz) {
  std::map<Maszk, Maszk> nevezett;
  for (const MFd& d : valasz) {
    if (!ElveszettElemJoE(e, d)) return false;
    nevezett[d.bal] |= d.jobb & e.nemElert.at(d.bal);
  }
  for (const auto& [bal, n] : e.nemElert)
    if (n != 0 && nevezett[bal] != n) return false;
  return true;
}

// Whether every dependency of the task follows from its projections onto
// `semak`.
inline bool FuggosegorzoE(const std::vector<Maszk>& semak, const std::vector<MFd>& fd) {
  for (const MFd& d : fd)
    if (!Megorzott(semak, fd, d)) return false;
  return true;
}

// A decomposition of the whole schema into components of form `cel` (3 or
// 4): they cover every column, each is in the form, the join is lossless and,
// for 3NF, every dependency is preserved.
inline bool FelbontasHelyesE(const MFeladat& f, const std::vector<Maszk>& semak, int cel) {
  if (semak.empty()) return false;
  Maszk unio = 0;
  for (const Maszk s : semak) {
    if (Normalforma(s, f.fd) < cel) return false;
    unio |= s;
  }
  if (unio != f.minden || !VesztesegmentesE(f.n, semak, f.fd)) return false;
  return cel != 3 || FuggosegorzoE(semak, f.fd);
}

}  // namespace teszt::referencia
