#include "itelet/normalforma.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace {

using Maszk = std::uint64_t;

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
  std::vector<std::uint32_t> lez(std::size_t{1} << m);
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
      std::uint32_t h = 0;
      for (std::size_t i = 0; i < m; ++i) h |= static_cast<std::uint32_t>(l >> sema[i] & 1u) << i;
      lez[x] = h;
      if (lezaro.Munka() - kezdet > munka) return std::nullopt;
      if (x == teljes) break;
    }
  } else {
    for (Maszk x = 0;; ++x) {
      lez[x] = static_cast<std::uint32_t>(mk.Maszkja(lezaro.Lezaras(mk.Oszlopai(x))));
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

namespace {

enum class Prim : std::uint8_t { kIgen, kNem, kNemTudni };

// Whether a position of the component is prime (in some key), by a search
// for a closed set C without it whose union with it determines everything:
// then C ∪ {a} shrinks to a key that keeps a, since C alone is no superkey;
// and a key K that holds a gives the closed set (K \ {a})+. The closed sets
// without a are walked in the order of close-by-one, each once, and a branch
// is cut when even all its remaining positions together with a fall short.
class PrimKereso {
 public:
  PrimKereso(const std::vector<MaszkFd>& fd, std::size_t m, std::size_t keret)
      : fd_(fd), m_(m), teljes_(m == 0 ? 0 : static_cast<Maszk>((std::uint64_t{1} << m) - 1)), keret_(keret) {}

  Prim Vizsgal(std::uint32_t a) {
    const Maszk abit = Maszk{1} << a;
    const Maszk c0 = L(0);
    if (c0 & abit) return Prim::kNem;
    const std::optional<bool> r = Keres(c0, 0, abit);
    return !r ? Prim::kNemTudni : *r ? Prim::kIgen : Prim::kNem;
  }

  std::size_t Munka() const { return munka_; }

 private:
  Maszk L(Maszk x) { return MaszkLezaras(x, fd_, fd_.size(), munka_); }

  std::optional<bool> Keres(Maszk c, std::size_t tol, Maszk abit) {
    if (L(c | abit) == teljes_) return true;
    const Maszk maradek = teljes_ & ~static_cast<Maszk>((std::uint64_t{1} << tol) - 1);
    if (L(c | maradek | abit) != teljes_) return false;
    for (std::size_t b = tol; b < m_; ++b) {
      const Maszk bbit = Maszk{1} << b;
      if ((c & bbit) || bbit == abit) continue;
      if (munka_ > keret_) return std::nullopt;
      const Maszk c2 = L(c | bbit);
      if (c2 & abit) continue;
      if ((c2 & ~c) & (bbit - 1)) continue;  // reached from a smaller position
      const std::optional<bool> r = Keres(c2, b + 1, abit);
      if (!r || *r) return r;
    }
    return false;
  }

  const std::vector<MaszkFd>& fd_;
  std::size_t m_;
  Maszk teljes_;
  std::size_t keret_;
  std::size_t munka_ = 0;
};

// The indexes of the dependencies of `fd` that derive position `a` from `x`
// (a ∈ x+ \ x): the one that first adds a in the passes of the closure, and
// so on back for the columns of its left side outside x. Ascending.
std::vector<std::size_t> Levezetes(Maszk x, std::uint32_t a, const std::vector<MaszkFd>& fd) {
  std::vector<std::size_t> hozta(64, fd.size());
  for (bool nott = true; nott;) {
    nott = false;
    for (std::size_t k = 0; k < fd.size(); ++k) {
      if ((x >> fd[k].jobb & 1u) || (fd[k].bal & ~x) != 0) continue;
      x |= Maszk{1} << fd[k].jobb;
      hozta[fd[k].jobb] = k;
      nott = true;
    }
  }
  std::vector<std::size_t> ki;
  std::vector<std::uint32_t> verem{a};
  Maszk latott = Maszk{1} << a;
  while (!verem.empty()) {
    const std::uint32_t p = verem.back();
    verem.pop_back();
    const std::size_t k = hozta[p];
    if (k == fd.size()) continue;  // in x
    ki.push_back(k);
    for (Maszk b = fd[k].bal & ~latott; b != 0; b &= b - 1) {
      const auto q = static_cast<std::uint32_t>(std::countr_zero(b));
      latott |= Maszk{1} << q;
      verem.push_back(q);
    }
  }
  std::sort(ki.begin(), ki.end());
  ki.erase(std::unique(ki.begin(), ki.end()), ki.end());
  return ki;
}

}  // namespace

namespace {

// Columns of a schema judged from a cover at most: its sets are bit masks.
constexpr std::size_t kMaxItelOszlop = 63;

// Keys, form and every violation of `sema` from the minimal cover v.fedes of
// its dependencies (one column on each right side, all inside `sema`).
void FedesbolItel(const Lezaro& lezaro, const Oszlophalmaz& sema, const NormalformaKorlatok& korlatok,
                  SemaVizsgalat& v);

}  // namespace

std::optional<EgyKulcsos> EgyKulcsosVizsgal(const Lezaro& lezaro, const Oszlophalmaz& sema, std::size_t munka) {
  const std::size_t kezdet = lezaro.Munka();
  const auto Kifogyott = [&] { return lezaro.Munka() - kezdet > munka; };
  // x+ ∩ sema holds `a`.
  const auto Ad = [&](const Oszlophalmaz& x, std::uint32_t a) {
    const Oszlophalmaz l = lezaro.Lezaras(x);
    return std::binary_search(l.begin(), l.end(), a);
  };
  const auto Nelkul = [](const Oszlophalmaz& h, std::initializer_list<std::uint32_t> ki) {
    Oszlophalmaz r;
    for (const std::uint32_t o : h) {
      if (std::find(ki.begin(), ki.end(), o) == ki.end()) r.push_back(o);
    }
    return r;
  };
  Oszlophalmaz kulcs, tobbi;
  for (const std::uint32_t a : sema) {
    (Ad(Nelkul(sema, {a}), a) ? tobbi : kulcs).push_back(a);
    if (Kifogyott()) return std::nullopt;
  }
  if (!Resze(sema, lezaro.Lezaras(kulcs))) return std::nullopt;
  // The left side `x` of a dependency x -> a, shrunk column by column.
  const auto Szukit = [&](Oszlophalmaz x, std::uint32_t a) {
    for (std::size_t i = 0; i < x.size() && !Kifogyott();) {
      Oszlophalmaz kisebb = x;
      kisebb.erase(kisebb.begin() + static_cast<std::ptrdiff_t>(i));
      if (Ad(kisebb, a)) {
        x = std::move(kisebb);
      } else {
        ++i;
      }
    }
    return x;
  };
  EgyKulcsos e{kulcs, Normalforma::kBCNF, {}};
  std::vector<Megsertes> masodik, harmadik;
  for (const std::uint32_t a : tobbi) {
    for (const std::uint32_t k : kulcs) {
      const Oszlophalmaz resz = Nelkul(kulcs, {k});
      if (Ad(resz, a)) {
        masodik.push_back(Megsertes{Normalforma::k2NF, Fd{Szukit(resz, a), {a}}, kulcs, false});
        break;
      }
    }
    for (const std::uint32_t k : kulcs) {
      const Oszlophalmaz x = Nelkul(sema, {k, a});
      if (Ad(x, a)) {
        harmadik.push_back(Megsertes{Normalforma::k3NF, Fd{Szukit(x, a), {a}}, {}, false});
        break;
      }
    }
    if (Kifogyott()) return std::nullopt;
  }
  e.forma = !masodik.empty() ? Normalforma::k1NF : !harmadik.empty() ? Normalforma::k2NF : Normalforma::kBCNF;
  e.megsertesek = masodik;
  e.megsertesek.insert(e.megsertesek.end(), harmadik.begin(), harmadik.end());
  for (Megsertes m : harmadik) {
    m.forma = Normalforma::kBCNF;
    e.megsertesek.push_back(std::move(m));
  }
  return e;
}

SemaVizsgalat SemaVizsgal(const Lezaro& lezaro, const Oszlophalmaz& sema, const NormalformaKorlatok& korlatok) {
  SemaVizsgalat v;
  // Past the projection's limits, a component with a single key is judged all the same.
  const auto EgyKulcsosan = [&](SemaHiany hiany) {
    v.hiany = hiany;
    if (std::optional<EgyKulcsos> e = EgyKulcsosVizsgal(lezaro, sema, korlatok.munka)) {
      v.kulcsok = KulcsLista{{std::move(e->kulcs)}, true};
      v.forma = e->forma;
      v.megsertesek = std::move(e->megsertesek);
    }
    return v;
  };
  if (sema.size() > korlatok.oszlop || sema.size() >= 31) return EgyKulcsosan(SemaHiany::kTulSokOszlop);
  // The projection takes a unit of work for each of the 2^|sema| subsets at least.
  if ((std::size_t{1} << sema.size()) > korlatok.munka) return EgyKulcsosan(SemaHiany::kTulSokMunka);
  std::optional<std::vector<Fd>> fedes = Vetites(lezaro, sema, korlatok.munka);
  if (!fedes) return EgyKulcsosan(SemaHiany::kTulSokMunka);
  v.fedes = std::move(*fedes);
  FedesbolItel(lezaro, sema, korlatok, v);
  return v;
}

SemaVizsgalat TeljesSemaVizsgal(const Lezaro& lezaro, std::vector<Fd> fedes, const NormalformaKorlatok& korlatok) {
  SemaVizsgalat v;
  const Oszlophalmaz sema = MindenOszlopa(lezaro.OszlopDb());
  if (sema.size() > kMaxItelOszlop) {
    v.hiany = SemaHiany::kTulSokOszlop;
    if (std::optional<EgyKulcsos> e = EgyKulcsosVizsgal(lezaro, sema, korlatok.munka)) {
      v.kulcsok = KulcsLista{{std::move(e->kulcs)}, true};
      v.forma = e->forma;
      v.megsertesek = std::move(e->megsertesek);
    }
    return v;
  }
  v.fedes = std::move(fedes);
  FedesbolItel(lezaro, sema, korlatok, v);
  return v;
}

namespace {

void FedesbolItel(const Lezaro& lezaro, const Oszlophalmaz& sema, const NormalformaKorlatok& korlatok,
                  SemaVizsgalat& v) {
  const std::size_t m = sema.size();
  const Maszkolo mk{sema};
  const Maszk teljes = m == 0 ? 0 : static_cast<Maszk>((std::uint64_t{1} << m) - 1);
  std::vector<MaszkFd> mfd;
  mfd.reserve(v.fedes.size());
  for (const Fd& f : v.fedes) {
    mfd.push_back(MaszkFd{mk.Maszkja(f.bal), static_cast<std::uint32_t>(std::countr_zero(mk.Maszkja(f.jobb)))});
  }
  std::size_t sajatMunka = 0;
  const auto Lz = [&](Maszk x) { return MaszkLezaras(x, mfd, mfd.size(), sajatMunka); };
  const auto SzuperkulcsE = [&](Maszk x) { return Lz(x) == teljes; };
  const Lezaro sajat(lezaro.OszlopDb(), v.fedes);
  v.kulcsok = Kulcsok(sajat, sema, v.fedes, korlatok.kulcs);
  const auto Egy = [](std::size_t k) { return std::vector<std::size_t>{k}; };

  // BCNF needs no keys: a cover whose left sides are all superkeys is enough.
  std::vector<std::size_t> bcnfSerto;
  for (std::size_t k = 0; k < mfd.size(); ++k) {
    if (!SzuperkulcsE(mfd[k].bal)) bcnfSerto.push_back(k);
  }
  if (bcnfSerto.empty()) {
    v.forma = Normalforma::kBCNF;
    return;
  }

  // The prime positions: from the keys when all are listed, else each by the
  // search, after the cheap cases (a column on no right side of the cover is
  // in every key, one on no left side in none).
  std::vector<Prim> prim(m, Prim::kNem);
  Maszk kulcsokban = 0, balon = 0, jobbon = 0;
  for (const Oszlophalmaz& k : v.kulcsok.kulcsok) kulcsokban |= mk.Maszkja(k);
  for (const MaszkFd& f : mfd) {
    balon |= f.bal;
    jobbon |= Maszk{1} << f.jobb;
  }
  PrimKereso kereso(mfd, m, korlatok.kereses);
  bool kifogyott = false;
  for (std::uint32_t p = 0; p < m; ++p) {
    const Maszk b = Maszk{1} << p;
    if (kulcsokban & b) {
      prim[p] = Prim::kIgen;
    } else if (v.kulcsok.teljes || !(balon & b)) {
      prim[p] = Prim::kNem;
    } else if (!(jobbon & b)) {
      prim[p] = Prim::kIgen;
    } else if (kifogyott) {
      prim[p] = Prim::kNemTudni;
    } else {
      prim[p] = kereso.Vizsgal(p);
      kifogyott = prim[p] == Prim::kNemTudni;
    }
  }
  v.keresesMunka = kereso.Munka();
  const auto P = [&](std::uint32_t p) { return prim[p]; };

  // 3NF from the cover: every dependency whose left side is no superkey and
  // whose right side is not prime; open while a right side's being prime is.
  std::vector<Megsertes> harmadik;
  bool harmadikNyitott = false;
  const auto HarmadikKeres = [&] {
    harmadik.clear();
    harmadikNyitott = false;
    for (const std::size_t k : bcnfSerto) {
      if (P(mfd[k].jobb) == Prim::kNem) {
        harmadik.push_back(Megsertes{Normalforma::k3NF, v.fedes[k], {}, false, Egy(k), true});
      } else if (P(mfd[k].jobb) == Prim::kNemTudni) {
        harmadikNyitott = true;
      }
    }
  };
  HarmadikKeres();

  // 2NF only matters when 3NF may fail. It needs the keys: a non-prime
  // column that depends on part of a key depends on a maximal proper part
  // K \ {a}, as closures only grow with their argument.
  std::vector<Megsertes> masodik;
  bool masodikNyitott = false;
  if (!harmadik.empty() || harmadikNyitott) {
    KulcsLista kulcsok = v.kulcsok;
    if (!kulcsok.teljes) {
      bool elfogyott = false;
      const std::size_t maradt = korlatok.kereses - std::min(korlatok.kereses, v.keresesMunka);
      const std::size_t elotte = sajat.Munka();
      kulcsok = KulcsokKeretben(sajat, sema, v.fedes, korlatok.kulcsKereses, maradt, &elfogyott);
      v.keresesMunka += sajat.Munka() - elotte;
      if (kulcsok.teljes) {
        // Every key known: the prime columns are exactly theirs.
        Maszk unio = 0;
        for (const Oszlophalmaz& k : kulcsok.kulcsok) unio |= mk.Maszkja(k);
        for (std::uint32_t p = 0; p < m; ++p) prim[p] = (unio >> p & 1u) ? Prim::kIgen : Prim::kNem;
        HarmadikKeres();
      }
    }
    std::vector<Maszk> km;
    for (const Oszlophalmaz& k : kulcsok.kulcsok) km.push_back(mk.Maszkja(k));
    // The dependencies of the cover first: X -> A with A non-prime and X a proper part of a key.
    Maszk megvan = 0;  // the right sides named so far
    for (std::size_t k = 0; k < mfd.size(); ++k) {
      if (P(mfd[k].jobb) != Prim::kNem) continue;
      for (std::size_t i = 0; i < km.size(); ++i) {
        if ((mfd[k].bal & ~km[i]) == 0 && mfd[k].bal != km[i]) {
          masodik.push_back(Megsertes{Normalforma::k2NF, v.fedes[k], kulcsok.kulcsok[i], false, Egy(k), true});
          megvan |= Maszk{1} << mfd[k].jobb;
          break;
        }
      }
    }
    // Then each other non-prime column that a part of a key gives, once.
    for (std::size_t i = 0; i < km.size(); ++i) {
      for (Maszk b = km[i]; b != 0; b &= b - 1) {
        const Maszk resz = km[i] & ~(b & (~b + 1));
        for (Maszk kapott = Lz(resz) & ~resz & ~megvan; kapott != 0; kapott &= kapott - 1) {
          const auto a = static_cast<std::uint32_t>(std::countr_zero(kapott));
          if (P(a) != Prim::kNem) continue;
          // The smallest part of the key found this way that still gives A.
          Maszk x = resz;
          for (Maszk c = x; c != 0; c &= c - 1) {
            const Maszk kisebb = x & ~(c & (~c + 1));
            if (Lz(kisebb) >> a & 1u) x = kisebb;
          }
          megvan |= Maszk{1} << a;
          masodik.push_back(Megsertes{Normalforma::k2NF, Fd{mk.Oszlopai(x), {sema[a]}}, kulcsok.kulcsok[i], false,
                                      Levezetes(x, a, mfd), false});
        }
      }
    }
    const bool mindIsmert = std::none_of(prim.begin(), prim.end(), [](Prim p) { return p == Prim::kNemTudni; });
    masodikNyitott = masodik.empty() && !(kulcsok.teljes && mindIsmert);
  }
  if (!masodik.empty() && harmadik.empty()) {
    // Not 2NF, so not 3NF: the same dependencies show it.
    for (Megsertes m2 : masodik) {
      m2.forma = Normalforma::k3NF;
      m2.kulcs.clear();
      harmadik.push_back(std::move(m2));
    }
    harmadikNyitott = false;
  }
  if (harmadikNyitott && !harmadik.empty()) harmadikNyitott = false;  // 3NF fails all the same
  if (harmadikNyitott || masodikNyitott) {
    v.hiany = SemaHiany::kTulSokKereses;
    if (masodikNyitott) v.nyitott.push_back(Normalforma::k2NF);
    if (harmadikNyitott) v.nyitott.push_back(Normalforma::k3NF);
  } else if (harmadik.empty()) {
    v.forma = Normalforma::k3NF;
  } else if (masodik.empty()) {
    v.forma = Normalforma::k2NF;
  } else {
    v.forma = Normalforma::k1NF;
  }
  v.megsertesek = std::move(masodik);
  v.megsertesek.insert(v.megsertesek.end(), harmadik.begin(), harmadik.end());
  for (const std::size_t k : bcnfSerto) {
    v.megsertesek.push_back(Megsertes{Normalforma::kBCNF, v.fedes[k], {}, P(mfd[k].jobb) == Prim::kIgen, Egy(k), true,
                                      P(mfd[k].jobb) != Prim::kNemTudni});
  }
}

}  // namespace

const char* NormalformaNev(Normalforma f) {
  switch (f) {
    case Normalforma::k1NF: return "1NF";
    case Normalforma::k2NF: return "2NF";
    case Normalforma::k3NF: return "3NF";
    case Normalforma::kBCNF: return "BCNF";
  }
  return "";
}
