// Test code only: a random small task and the brute-force reference of the
// judging units, by their definitions over all subsets of at most a few
// columns. Sets of columns are bit masks here.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "feladat/feladat.h"
#include "itelet/lezaras.h"
#include "teszt/veletlen.h"

namespace teszt::referencia {

// The task read from `szoveg`, with its names as column numbers.
inline Oszlopfeladat Olvas(const std::string& szoveg) {
  std::istringstream be(szoveg);
  return OszlopfeladatKeszit(Feladat(be));
}

using Maszk = std::uint32_t;

inline Maszk MaszkBol(const Oszlophalmaz& h) {
  Maszk m = 0;
  for (const std::uint32_t o : h) m |= Maszk{1} << o;
  return m;
}

inline Oszlophalmaz HalmazBol(Maszk m) {
  Oszlophalmaz h;
  for (std::uint32_t o = 0; m >> o != 0; ++o) {
    if (m >> o & 1u) h.push_back(o);
  }
  return h;
}

struct MFd {
  Maszk bal, jobb;
};

inline std::vector<MFd> Maszkok(const std::vector<Fd>& fd) {
  std::vector<MFd> ki;
  for (const Fd& f : fd) ki.push_back(MFd{MaszkBol(f.bal), MaszkBol(f.jobb)});
  return ki;
}

// x+ by applying every dependency until nothing changes.
inline Maszk Lezaras(Maszk x, const std::vector<MFd>& fd) {
  for (bool nott = true; nott;) {
    nott = false;
    for (const MFd& f : fd) {
      if ((f.bal & ~x) == 0 && (f.jobb & ~x) != 0) {
        x |= f.jobb;
        nott = true;
      }
    }
  }
  return x;
}

inline bool Resze(Maszk a, Maszk b) { return (a & ~b) == 0; }

// Every subset of `m`, the empty one included.
template <typename F>
void Reszhalmazok(Maszk m, const F& f) {
  for (Maszk x = m;; x = (x - 1) & m) {
    f(x);
    if (x == 0) break;
  }
}

// The keys of `sema` where `p` gives the closure of a subset within it:
// minimal X with p(X) = sema.
template <typename P>
std::vector<Maszk> Kulcsok(Maszk sema, const P& p) {
  std::vector<Maszk> ki;
  Reszhalmazok(sema, [&](Maszk x) {
    if (p(x) != sema) return;
    bool minimalis = true;
    for (Maszk b = x; b != 0; b &= b - 1) minimalis = minimalis && p(x & ~(b & (~b + 1))) != sema;
    if (minimalis) ki.push_back(x);
  });
  return ki;
}

// The final tableau of the chase of the components `semak` over `n` columns
// under `fd`: a row per component, a symbol per cell (0 is a), rows that
// agree on a left side made equal on the right side until nothing changes.
inline std::vector<std::vector<int>> UldozottTabla(std::uint32_t n, const std::vector<Maszk>& semak,
                                                    const std::vector<MFd>& fd) {
  std::vector<std::vector<int>> t(semak.size(), std::vector<int>(n));
  for (std::size_t r = 0; r < semak.size(); ++r) {
    for (std::uint32_t c = 0; c < n; ++c) t[r][c] = (semak[r] >> c & 1u) ? 0 : static_cast<int>(r * n + c + 1);
  }
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const MFd& f : fd) {
      for (std::size_t i = 0; i < t.size(); ++i) {
        for (std::size_t j = 0; j < t.size(); ++j) {
          bool egyezik = true;
          for (std::uint32_t c = 0; c < n; ++c) egyezik = egyezik && (!(f.bal >> c & 1u) || t[i][c] == t[j][c]);
          if (!egyezik) continue;
          for (std::uint32_t c = 0; c < n; ++c) {
            if (!(f.jobb >> c & 1u) || t[i][c] == t[j][c]) continue;
            const int regi = std::max(t[i][c], t[j][c]), uj = std::min(t[i][c], t[j][c]);
            for (auto& sor : t) {
              if (sor[c] == regi) sor[c] = uj;
            }
            valtozott = true;
          }
        }
      }
    }
  }
  return t;
}

// The rows (0-based) of the final tableau that hold only a.
inline std::vector<std::size_t> CsupaASorok(std::uint32_t n, const std::vector<Maszk>& semak,
                                            const std::vector<MFd>& fd) {
  const std::vector<std::vector<int>> t = UldozottTabla(n, semak, fd);
  std::vector<std::size_t> ki;
  for (std::size_t r = 0; r < t.size(); ++r) {
    if (std::all_of(t[r].begin(), t[r].end(), [](int x) { return x == 0; })) ki.push_back(r);
  }
  return ki;
}

// Whether the join of the components `semak` over `n` columns is lossless
// under `fd`: some row of the chase's final tableau is all a.
inline bool VesztesegmentesE(std::uint32_t n, const std::vector<Maszk>& semak, const std::vector<MFd>& fd) {
  return !CsupaASorok(n, semak, fd).empty();
}

// The highest normal form (1 to 4 for 1NF, 2NF, 3NF, BCNF) of the component
// `ri` under `fd`, by the definitions over all its subsets.
inline int Normalforma(Maszk ri, const std::vector<MFd>& fd) {
  const auto P = [&](Maszk x) { return Lezaras(x, fd) & ri; };
  const std::vector<Maszk> kulcsok = Kulcsok(ri, P);
  Maszk prim = 0;
  for (const Maszk k : kulcsok) prim |= k;
  bool bcnf = true, harmadik = true, masodik = true;
  Reszhalmazok(ri, [&](Maszk x) {
    const Maszk uj = P(x) & ~x;
    if (uj == 0 || P(x) == ri) return;
    bcnf = false;
    if ((uj & ~prim) != 0) harmadik = false;
    for (const Maszk k : kulcsok) {
      if (Resze(x, k) && x != k && (uj & ~prim) != 0) masodik = false;
    }
  });
  return bcnf ? 4 : harmadik ? 3 : masodik ? 2 : 1;
}

// The dependencies projected onto the components `semak`: X -> (X+ ∩ Ri)
// for every subset X of every Ri.
inline std::vector<MFd> Vetites(const std::vector<Maszk>& semak, const std::vector<MFd>& fd) {
  std::vector<MFd> vetitett;
  for (const Maszk ri : semak) {
    Reszhalmazok(ri, [&](Maszk x) { vetitett.push_back(MFd{x, Lezaras(x, fd) & ri}); });
  }
  return vetitett;
}

// Whether `f` follows from the dependencies projected onto `semak`.
inline bool Megorzott(const std::vector<Maszk>& semak, const std::vector<MFd>& fd, MFd f) {
  return Resze(f.jobb, Lezaras(f.bal, Vetites(semak, fd)));
}

// A random task text over the names A..F: up to 5 components, up to 6
// dependency lines, now and then a name G that stands in no component.
inline std::string VeletlenFeladat(Veletlen& v, int nevDb = 6) {
  auto Db = [&](int lo, int hi) {
    return static_cast<int>(v.Kozott(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi)));
  };
  auto Lista = [&](int hany, int abc, bool g) {
    std::string s;
    for (int k = 0; k < hany; ++k) {
      if (k > 0) s += ',';
      s += g && Db(0, 15) == 0 ? 'G' : static_cast<char>('A' + Db(0, abc - 1));
    }
    return s;
  };
  std::string szoveg;
  const int semaDb = Db(1, 5);
  for (int k = 0; k < semaDb; ++k) szoveg += Lista(Db(1, 4), nevDb, false) + '\n';
  szoveg += '\n';
  const int fuggosegDb = Db(0, 6);
  for (int k = 0; k < fuggosegDb; ++k) {
    szoveg += Lista(Db(1, 3), nevDb, true) + "->" + Lista(Db(1, 2), nevDb, true) + '\n';
  }
  return szoveg;
}

}  // namespace teszt::referencia
