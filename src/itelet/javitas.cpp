#include "itelet/javitas.h"

#include <algorithm>

#include "motor/epitokovek.h"
#include "motor/motor.h"

std::optional<std::size_t> BovitettTanuSor(const Oszlopfeladat& feladat, std::span<const Oszlophalmaz> uj) {
  // Names in no component are already out of the dependencies; what the
  // chase makes of the rest does not depend on the order of a side's columns.
  MotorBemenet b;
  b.oszlopDb = feladat.oszlopDb;
  const auto Hossz = [](const std::vector<std::uint32_t>& v) {
    if (v.size() >= MotorBemenet::kNincs) throw TulNagyFeladat(Uz::kTulSokNev);
    return static_cast<std::uint32_t>(v.size());
  };
  const auto Sor = [&](const Oszlophalmaz& s) {
    b.sorOszlop.insert(b.sorOszlop.end(), s.begin(), s.end());
    b.sorKezdet.push_back(Hossz(b.sorOszlop));
  };
  for (const Oszlophalmaz& s : feladat.semak) Sor(s);
  for (const Oszlophalmaz& s : uj) Sor(s);
  for (const Fd& f : feladat.fuggosegek) {
    b.fuggOszlop.insert(b.fuggOszlop.end(), f.bal.begin(), f.bal.end());
    b.fuggKezdet.push_back(Hossz(b.fuggOszlop));
    b.fuggOszlop.insert(b.fuggOszlop.end(), f.jobb.begin(), f.jobb.end());
    b.fuggKezdet.push_back(Hossz(b.fuggOszlop));
  }
  return MotorTanuSor(b);
}

namespace {

// Sets of columns as bit rows, for the containment tests of the search.
class Bitsor {
 public:
  explicit Bitsor(std::uint32_t n) : szavak_((n + 63) / 64) {}
  std::vector<std::uint64_t> Sor(std::span<const std::uint32_t> h) const {
    std::vector<std::uint64_t> b(szavak_, 0);
    for (const std::uint32_t o : h) b[o / 64] |= std::uint64_t{1} << (o % 64);
    return b;
  }
  static bool Resze(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] & ~b[i]) return false;
    }
    return true;
  }

 private:
  std::size_t szavak_;
};

// The distinguished columns of each row of the final tableau, as bit rows, by
// a plain chase on a dense array: row r starts with 0 in its component's
// columns and r+1 elsewhere; a dependency whose columns did not change since
// it last changed nothing is skipped. Nothing when the chase would look at
// more than `keret` pairs of rows in one pass (the search then goes without).
std::vector<std::vector<std::uint64_t>> VegsoKulonbozo(const Oszlopfeladat& feladat, const Bitsor& bitsor,
                                                       std::uint64_t keret) {
  const std::size_t sorDb = feladat.semak.size(), n = feladat.oszlopDb;
  if (std::uint64_t{sorDb} * sorDb * feladat.fuggosegek.size() > keret) return {};
  std::vector<std::int32_t> cella(sorDb * n);
  for (std::size_t r = 0; r < sorDb; ++r) {
    std::fill(cella.begin() + static_cast<std::ptrdiff_t>(r * n), cella.begin() + static_cast<std::ptrdiff_t>((r + 1) * n),
              static_cast<std::int32_t>(r + 1));
    for (const std::uint32_t o : feladat.semak[r]) cella[r * n + o] = 0;
  }
  std::vector<std::uint64_t> oszlopValtozas(n, 0), nyugodt(feladat.fuggosegek.size(), 0);
  std::uint64_t valtozasDb = 0;
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (std::size_t g = 0; g < feladat.fuggosegek.size(); ++g) {
      const Fd& f = feladat.fuggosegek[g];
      const auto Nyugodt = [&](std::uint32_t o) { return oszlopValtozas[o] < nyugodt[g]; };
      if (nyugodt[g] != 0 && std::all_of(f.bal.begin(), f.bal.end(), Nyugodt) &&
          std::all_of(f.jobb.begin(), f.jobb.end(), Nyugodt)) {
        continue;
      }
      const std::uint64_t elotte = valtozasDb;
      for (std::size_t i = 0; i < sorDb; ++i) {
        for (std::size_t k = i + 1; k < sorDb; ++k) {
          const bool egyezik = std::all_of(f.bal.begin(), f.bal.end(),
                                           [&](std::uint32_t o) { return cella[i * n + o] == cella[k * n + o]; });
          if (!egyezik) continue;
          for (const std::uint32_t o : f.jobb) {
            const std::int32_t a = cella[i * n + o], b = cella[k * n + o];
            if (a == b) continue;
            const std::int32_t regi = std::max(a, b), uj = std::min(a, b);
            for (std::size_t t = 0; t < sorDb; ++t) {
              if (cella[t * n + o] == regi) cella[t * n + o] = uj;
            }
            oszlopValtozas[o] = ++valtozasDb;
            valtozott = true;
          }
        }
      }
      if (valtozasDb == elotte) nyugodt[g] = valtozasDb + 1;
    }
  }
  std::vector<std::vector<std::uint64_t>> ki;
  Oszlophalmaz a;
  for (std::size_t r = 0; r < sorDb; ++r) {
    a.clear();
    for (std::uint32_t o = 0; o < n; ++o) {
      if (cella[r * n + o] == 0) a.push_back(o);
    }
    ki.push_back(bitsor.Sor(a));
  }
  return ki;
}

}  // namespace

std::optional<LegkisebbJavitas> LegkisebbJavitasKeres(const Oszlopfeladat& feladat, const KulcsLista& kulcsok,
                                                      const JavitasKorlatok& korlatok) {
  const std::uint32_t n = feladat.oszlopDb;
  if (n == 0 || BovitettTanuSor(feladat, {})) return std::nullopt;
  LegkisebbJavitas j;
  const Lezaro lezaro(n, feladat.fuggosegek);
  const Bitsor bitsor(n);
  std::vector<std::vector<std::uint64_t>> semaBit;
  for (const Oszlophalmaz& s : feladat.semak) semaBit.push_back(bitsor.Sor(s));
  const auto SzuperkulcsE = [&](const Oszlophalmaz& x) { return lezaro.Lezaras(x).size() == n; };
  j.szuperkulcsKell = std::none_of(feladat.semak.begin(), feladat.semak.end(), SzuperkulcsE);
  // Sets are looked at as bit rows, made once per set.
  const auto TartalmazoBit = [&](const std::vector<std::uint64_t>& b) -> std::optional<std::size_t> {
    for (std::size_t k = 0; k < semaBit.size(); ++k) {
      if (Bitsor::Resze(b, semaBit[k])) return k;
    }
    return std::nullopt;
  };
  const auto Tartalmazo = [&](const Oszlophalmaz& x) { return TartalmazoBit(bitsor.Sor(x)); };
  const auto Eleg = [&](const Oszlophalmaz& x) {
    ++j.motorDb;
    return BovitettTanuSor(feladat, std::span<const Oszlophalmaz>(&x, 1)).has_value();
  };
  // The added row agrees with another on a left side only if it holds one:
  // without, it takes part in no step of the chase, and is all a only when it
  // is everything.
  std::vector<std::vector<std::uint64_t>> balBit;
  for (const Fd& f : feladat.fuggosegek) balBit.push_back(bitsor.Sor(f.bal));
  const auto BalosE = [&](const Oszlophalmaz& x, const std::vector<std::uint64_t>& b) {
    return x.size() == n || std::any_of(balBit.begin(), balBit.end(),
                                        [&](const std::vector<std::uint64_t>& bal) { return Bitsor::Resze(bal, b); });
  };
  // A set that fails is known by the sets of distinguished columns it leaves
  // in the final tableau: the task with a set inside one of them added maps
  // into that tableau, which satisfies every dependency and has no all-a row,
  // so that set fails too. The rows of the task's own final tableau are such
  // sets (a component is inside its row's). For a failing set x, the added
  // row gains at least the closure of x under the dependencies bal -> the
  // columns of jobb that a row of the final tableau holding bal distinguished
  // holds distinguished too (the two rows agree on bal).
  std::vector<std::vector<std::uint64_t>> bukott = VegsoKulonbozo(feladat, bitsor, korlatok.tablaPar);
  std::vector<Fd> atvett;
  for (std::size_t g = 0; g < feladat.fuggosegek.size() && !bukott.empty(); ++g) {
    std::vector<std::uint64_t> jobb(bukott[0].size(), 0);
    const std::vector<std::uint64_t> fj = bitsor.Sor(feladat.fuggosegek[g].jobb);
    for (std::size_t r = 0; r < feladat.semak.size(); ++r) {
      if (!Bitsor::Resze(balBit[g], bukott[r])) continue;
      for (std::size_t w = 0; w < jobb.size(); ++w) jobb[w] |= fj[w] & bukott[r][w];
    }
    Fd f{feladat.fuggosegek[g].bal, {}};
    for (std::uint32_t o = 0; o < n; ++o) {
      if (jobb[o / 64] >> (o % 64) & 1) f.jobb.push_back(o);
    }
    if (!f.jobb.empty()) atvett.push_back(std::move(f));
  }
  const Lezaro atvettLezaro(n, atvett);
  const auto BukottbanE = [&](const std::vector<std::uint64_t>& b) {
    return std::any_of(bukott.begin(), bukott.end(), [&](const std::vector<std::uint64_t>& v) { return Bitsor::Resze(b, v); });
  };
  const auto Jelolt = [&](const Oszlophalmaz& x) {
    const std::vector<std::uint64_t> b = bitsor.Sor(x);
    if (TartalmazoBit(b) || !BalosE(x, b) || BukottbanE(b) || (j.szuperkulcsKell && !SzuperkulcsE(x))) return false;
    if (Eleg(x)) return true;
    if (!bukott.empty()) {
      std::vector<std::uint64_t> g = bitsor.Sor(atvettLezaro.Lezaras(x));
      if (!BukottbanE(g)) bukott.push_back(std::move(g));
    }
    return false;
  };

  // A repair to start from: the whole schema (no component is all of it, as
  // the join is lossy), with columns dropped while it stays one.
  Oszlophalmaz legjobb = MindenOszlopa(n);
  for (std::size_t i = 0; i < legjobb.size() && legjobb.size() > 1;) {
    Oszlophalmaz nelkule = legjobb;
    nelkule.erase(nelkule.begin() + static_cast<std::ptrdiff_t>(i));
    if (Jelolt(nelkule)) {
      legjobb = std::move(nelkule);
    } else {
      ++i;
    }
  }
  // The keys, smallest first: a key is the preferred answer of its size.
  std::vector<KulcsProba> probak;
  bool kulcsJo = false;
  for (const Oszlophalmaz& k : kulcsok.kulcsok) {
    if (k.size() > legjobb.size()) break;
    KulcsProba p{k, Tartalmazo(k)};
    if (!p.tartalmazo && Eleg(k)) {
      legjobb = k;
      kulcsJo = true;
      break;
    }
    probak.push_back(std::move(p));
  }
  // Every set by size, up to the size of the best so far; at that size only
  // sets before it in the order of columns (a key stays).
  // When the added component must be a superkey and every key is listed, no
  // set smaller than the smallest key can be one.
  j.legkisebb = true;
  const std::size_t motorKezdet = j.motorDb;
  const std::size_t tol = j.szuperkulcsKell && kulcsok.teljes && !kulcsok.kulcsok.empty()
                              ? kulcsok.kulcsok.front().size()
                              : std::size_t{1};
  for (std::size_t k = tol; k <= legjobb.size() && j.legkisebb; ++k) {
    if (k == legjobb.size() && kulcsJo) break;
    std::vector<std::uint32_t> x(k);
    for (std::uint32_t i = 0; i < k; ++i) x[i] = i;
    for (;;) {
      if (k == legjobb.size() && !(x < legjobb)) break;
      if (j.jeloltDb >= korlatok.jelolt || j.motorDb - motorKezdet >= korlatok.motor) {
        j.keretKifogyott = true;
        j.legkisebb = false;
        break;
      }
      ++j.jeloltDb;
      if (Jelolt(x)) {
        legjobb = x;
        break;
      }
      // The next k-subset of 0..n-1 in the order of columns.
      std::size_t i = k;
      while (i > 0 && x[i - 1] == n - k + (i - 1)) --i;
      if (i == 0) break;
      ++x[i - 1];
      for (std::size_t t = i; t < k; ++t) x[t] = x[t - 1] + 1;
    }
    if (legjobb.size() == k) break;
  }
  j.sema = std::move(legjobb);

  // The answer decided again, and what it is.
  j.tanu = BovitettTanuSor(feladat, std::span<const Oszlophalmaz>(&j.sema, 1));
  j.belsoHiba = !j.tanu || Tartalmazo(j.sema).has_value();
  j.kulcsE = SzuperkulcsE(j.sema) && KulcsraSzukit(lezaro, MindenOszlopa(n), j.sema) == j.sema;
  if (!j.kulcsE) {
    for (KulcsProba& p : probak) {
      if (p.kulcs.size() <= j.sema.size()) j.kulcsProbak.push_back(std::move(p));
    }
  }
  return j;
}
