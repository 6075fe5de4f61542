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
  const auto Tartalmazo = [&](const Oszlophalmaz& x) -> std::optional<std::size_t> {
    const std::vector<std::uint64_t> b = bitsor.Sor(x);
    for (std::size_t k = 0; k < semaBit.size(); ++k) {
      if (Bitsor::Resze(b, semaBit[k])) return k;
    }
    return std::nullopt;
  };
  const auto Eleg = [&](const Oszlophalmaz& x) {
    ++j.motorDb;
    return BovitettTanuSor(feladat, std::span<const Oszlophalmaz>(&x, 1)).has_value();
  };
  // The added row agrees with another on a left side only if it holds one:
  // without, it takes part in no step of the chase, and is all a only when it
  // is everything.
  std::vector<std::vector<std::uint64_t>> balBit;
  for (const Fd& f : feladat.fuggosegek) balBit.push_back(bitsor.Sor(f.bal));
  const auto BalosE = [&](const Oszlophalmaz& x) {
    const std::vector<std::uint64_t> b = bitsor.Sor(x);
    return x.size() == n || std::any_of(balBit.begin(), balBit.end(),
                                        [&](const std::vector<std::uint64_t>& bal) { return Bitsor::Resze(bal, b); });
  };
  const auto Jelolt = [&](const Oszlophalmaz& x) {
    return !Tartalmazo(x) && BalosE(x) && (!j.szuperkulcsKell || SzuperkulcsE(x)) && Eleg(x);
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
