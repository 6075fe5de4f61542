#include "itelet/normalforma.h"

#include <algorithm>
#include <bit>

namespace {

using Maszk = std::uint32_t;

// Translates between the columns of a component and bit masks over its
// positions.
struct Maszkolo {
  const Oszlophalmaz& sema;

  Maszk Maszkja(const Oszlophalmaz& h) const {
    Maszk m = 0;
    std::size_t i = 0;
    for (const std::uint32_t o : h) {
      while (i < sema.size() && sema[i] < o) ++i;
      if (i < sema.size() && sema[i] == o) m |= Maszk{1} << i;
    }
    return m;
  }

  Oszlophalmaz Oszlopai(Maszk m) const {
    Oszlophalmaz h;
    for (std::size_t i = 0; i < sema.size(); ++i) {
      if (m >> i & 1u) h.push_back(sema[i]);
    }
    return h;
  }
};

struct MaszkFd {
  Maszk bal;
  std::uint32_t jobb;  // position
};

// Closure of `x` under `fd` without entry `kiveve`, by repeated passes.
Maszk MaszkLezaras(Maszk x, const std::vector<MaszkFd>& fd, std::size_t kiveve, std::size_t& munka) {
  for (bool nott = true; nott;) {
    nott = false;
    for (std::size_t k = 0; k < fd.size(); ++k) {
      if (k == kiveve || (x >> fd[k].jobb & 1u)) continue;
      if ((fd[k].bal & ~x) == 0) {
        x |= Maszk{1} << fd[k].jobb;
        nott = true;
      }
    }
    munka += fd.size();
  }
  return x;
}

}  // namespace

std::optional<std::vector<Fd>> Vetites(const Lezaro& lezaro, const Oszlophalmaz& sema, std::size_t munka) {
  const std::size_t m = sema.size();
  if (m >= 31) return std::nullopt;
  const Maszkolo mk{sema};
  const Maszk teljes = (Maszk{1} << m) - 1;
  const std::size_t kezdet = lezaro.Munka();
  std::vector<Maszk> lez(std::size_t{1} << m);
  if (lezaro.OszlopDb() <= 64) {
    // The closure of each subset as a column mask, started from the union of
    // the closures of its lowest column and of the rest: a closed set mostly,
    // so that one or two passes finish it.
    std::vector<std::uint64_t> oszlop(std::size_t{1} << m, 0);
    for (Maszk x = 0;; ++x) {
      const Maszk also = x & (~x + 1);
      const std::uint64_t kezdo =
          x == 0 ? 0
                 : oszlop[x & (x - 1)] | (x == also ? std::uint64_t{1} << sema[static_cast<std::size_t>(std::countr_zero(x))]
                                                    : oszlop[also]);
      const std::uint64_t l = oszlop[x] = lezaro.MaszkLezaras(kezdo);
      Maszk h = 0;
      for (std::size_t i = 0; i < m; ++i) h |= static_cast<Maszk>(l >> sema[i] & 1u) << i;
      lez[x] = h;
      if (lezaro.Munka() - kezdet > munka) return std::nullopt;
      if (x == teljes) break;
    }
  } else {
    for (Maszk x = 0;; ++x) {
      lez[x] = mk.Maszkja(lezaro.Lezaras(mk.Oszlopai(x)));
      if (lezaro.Munka() - kezdet > munka) return std::nullopt;
      if (x == teljes) break;
    }
  }
  std::vector<MaszkFd> jelolt;
  for (Maszk x = 0;; ++x) {
    Maszk uj = lez[x] & ~x;
    for (Maszk b = x; b != 0; b &= b - 1) uj &= ~lez[x & ~(b & -b)];
    for (; uj != 0; uj &= uj - 1) jelolt.push_back(MaszkFd{x, static_cast<std::uint32_t>(std::countr_zero(uj))});
    if (x == teljes) break;
  }
  std::sort(jelolt.begin(), jelolt.end(), [](const MaszkFd& a, const MaszkFd& b) {
    const int pa = std::popcount(a.bal), pb = std::popcount(b.bal);
    if (pa != pb) return pa < pb;
    return a.bal != b.bal ? a.bal < b.bal : a.jobb < b.jobb;
  });
  std::size_t fedesMunka = lezaro.Munka() - kezdet;
  for (std::size_t k = jelolt.size(); k-- > 0;) {
    if (MaszkLezaras(jelolt[k].bal, jelolt, k, fedesMunka) >> jelolt[k].jobb & 1u) {
      jelolt.erase(jelolt.begin() + static_cast<std::ptrdiff_t>(k));
    }
    if (fedesMunka > munka) return std::nullopt;
  }
  std::vector<Fd> fedes;
  fedes.reserve(jelolt.size());
  for (const MaszkFd& f : jelolt) fedes.push_back(Fd{mk.Oszlopai(f.bal), {sema[f.jobb]}});
  return fedes;
}

SemaVizsgalat SemaVizsgal(const Lezaro& lezaro, const Oszlophalmaz& sema, const NormalformaKorlatok& korlatok) {
  SemaVizsgalat v;
  if (sema.size() > korlatok.oszlop || sema.size() >= 31) {
    v.hiany = SemaHiany::kTulSokOszlop;
    return v;
  }
  std::optional<std::vector<Fd>> fedes = Vetites(lezaro, sema, korlatok.munka);
  if (!fedes) {
    v.hiany = SemaHiany::kTulSokMunka;
    return v;
  }
  v.fedes = std::move(*fedes);
  const Lezaro sajat(lezaro.OszlopDb(), v.fedes);
  const auto SzuperkulcsE = [&](const Oszlophalmaz& x) { return Resze(sema, sajat.Lezaras(x)); };
  v.kulcsok = Kulcsok(sajat, sema, v.fedes, korlatok.kulcs);

  // BCNF needs no keys: a cover whose left sides are all superkeys is enough.
  std::optional<Megsertes> bcnf;
  for (const Fd& f : v.fedes) {
    if (!SzuperkulcsE(f.bal)) {
      bcnf = Megsertes{Normalforma::kBCNF, f, {}, false};
      break;
    }
  }
  if (!bcnf) {
    v.forma = Normalforma::kBCNF;
    return v;
  }
  if (!v.kulcsok.teljes) {
    v.hiany = SemaHiany::kTulSokKulcs;
    return v;
  }
  Oszlophalmaz prim;
  for (const Oszlophalmaz& k : v.kulcsok.kulcsok) prim = Unio(prim, k);
  const auto PrimE = [&](std::uint32_t o) { return std::binary_search(prim.begin(), prim.end(), o); };
  bcnf->jobbPrim = PrimE(bcnf->fuggoseg.jobb[0]);

  std::optional<Megsertes> harmadik;
  for (const Fd& f : v.fedes) {
    if (!PrimE(f.jobb[0]) && !SzuperkulcsE(f.bal)) {
      harmadik = Megsertes{Normalforma::k3NF, f, {}, false};
      break;
    }
  }
  // A non-prime column that depends on part of a key depends on a maximal
  // proper part K \ {a}, as closures only grow with their argument.
  std::optional<Megsertes> masodik;
  for (const Oszlophalmaz& k : v.kulcsok.kulcsok) {
    for (std::size_t i = 0; i < k.size() && !masodik; ++i) {
      Oszlophalmaz resz = k;
      resz.erase(resz.begin() + static_cast<std::ptrdiff_t>(i));
      const Oszlophalmaz kapott = Kulonbseg(sajat.Lezaras(resz), resz);
      const auto a = std::find_if(kapott.begin(), kapott.end(), [&](std::uint32_t o) { return !PrimE(o); });
      if (a == kapott.end()) continue;
      // The smallest part of the key found this way that still gives A.
      for (std::size_t j = 0; j < resz.size();) {
        Oszlophalmaz kisebb = resz;
        kisebb.erase(kisebb.begin() + static_cast<std::ptrdiff_t>(j));
        const Oszlophalmaz lez = sajat.Lezaras(kisebb);
        if (std::binary_search(lez.begin(), lez.end(), *a)) {
          resz = std::move(kisebb);
        } else {
          ++j;
        }
      }
      masodik = Megsertes{Normalforma::k2NF, Fd{resz, {*a}}, k, false};
    }
    if (masodik) break;
  }
  if (!harmadik) {
    v.forma = Normalforma::k3NF;
  } else if (!masodik) {
    v.forma = Normalforma::k2NF;
  } else {
    v.forma = Normalforma::k1NF;
    v.megsertesek.push_back(*masodik);
  }
  if (harmadik) v.megsertesek.push_back(*harmadik);
  v.megsertesek.push_back(*bcnf);
  return v;
}
