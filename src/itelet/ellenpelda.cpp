#include "itelet/ellenpelda.h"

#include <algorithm>
#include <set>

#include "feladat/feladat.h"
#include "itelet/uldozes.h"

std::vector<Sor> VegsoTabla(const Feladat& feladat) {
  Uldozes u(feladat);
  u.Futtat();
  return TablaKep(feladat, u);
}

std::vector<Sor> TablaKep(const Feladat& feladat, const Uldozes& u) {
  std::vector<Sor> tabla;
  for (std::size_t r = 0; r < feladat.semak().size(); ++r) {
    Sor sor;
    for (std::size_t c = 0; c < feladat.teljesSema().attributumok.size(); ++c) sor.push_back(u.Cella(r, c));
    tabla.push_back(std::move(sor));
  }
  return tabla;
}

namespace {

bool CsupaAE(const Sor& s) {
  return std::all_of(s.begin(), s.end(), [](std::int32_t x) { return x == 0; });
}

Sor Vetit(const Sor& s, const Oszlophalmaz& oszlopok) {
  Sor v;
  v.reserve(oszlopok.size());
  for (const std::uint32_t o : oszlopok) v.push_back(s[o]);
  return v;
}

}  // namespace

namespace {

// The counterexample of the rows `sorok` of `tabla` (ascending indexes, the
// first of each distinct row) and the tuple `t`.
Ellenpelda Osszeallit(const Oszlopfeladat& feladat, const std::vector<Sor>& tabla, const std::vector<std::size_t>& sorok,
                      Sor t) {
  Ellenpelda e;
  for (const std::size_t k : sorok) {
    e.r.push_back(tabla[k]);
    e.forras.push_back(k);
  }
  for (const Oszlophalmaz& sema : feladat.semak) {
    std::vector<Sor> vetulet;
    std::set<Sor> benne;
    for (const Sor& s : e.r) {
      Sor v = Vetit(s, sema);
      if (benne.insert(v).second) vetulet.push_back(std::move(v));
    }
    e.vetuletek.push_back(std::move(vetulet));
  }
  e.sor = std::move(t);
  return e;
}

// Builds a tuple of the join component by component, each from one of the
// rows, with at most `k` rows in all, and a tuple that none of the rows used
// equals.
class SorKereso {
 public:
  SorKereso(const std::vector<Sor>& tabla, const std::vector<std::size_t>& sorok, std::vector<Oszlophalmaz> semak,
            std::uint32_t oszlopDb, std::size_t keret)
      : tabla_(tabla), sorok_(sorok), semak_(std::move(semak)), t_(oszlopDb, kUres), db_(sorok.size(), 0),
        keret_(keret) {}

  // True when it found one; then Hasznalt() and Tuple() tell it.
  bool Keres(std::size_t k) {
    k_ = k;
    hasznalt_.clear();
    return Lep(0);
  }
  bool Kifogyott() const { return munka_ > keret_; }
  std::size_t Munka() const { return munka_; }
  std::vector<std::size_t> Hasznalt() const {
    std::vector<std::size_t> h;
    for (const std::size_t i : talaltSorok_) h.push_back(sorok_[i]);
    std::sort(h.begin(), h.end());
    return h;
  }
  const Sor& Tuple() const { return talalt_; }

 private:
  static constexpr std::int32_t kUres = -1;

  bool Lep(std::size_t j) {
    if (j == semak_.size()) {
      for (const std::size_t i : hasznalt_) {
        if (tabla_[sorok_[i]] == t_) return false;
      }
      talalt_ = t_;
      talaltSorok_ = hasznalt_;
      return true;
    }
    // The rows already used first: they add no row. Rows that agree with one
    // already tried on the component's columns give the same tuple: one of
    // them is enough, and a new row that agrees with a used one is never
    // better than that one.
    const Oszlophalmaz& sema = semak_[j];
    std::vector<std::size_t> probalt;
    const auto Egyezik = [&](const Sor& x, const Sor& y) {
      return std::all_of(sema.begin(), sema.end(), [&](std::uint32_t c) { return x[c] == y[c]; });
    };
    for (int kor = 0; kor < 2; ++kor) {
      const std::size_t hasznaltProba = probalt.size();
      for (std::size_t i = 0; i < sorok_.size(); ++i) {
        if ((db_[i] > 0) != (kor == 0)) continue;
        if (kor == 1 && hasznalt_.size() == k_) return false;
        if (++munka_ > keret_) return false;
        const Sor& x = tabla_[sorok_[i]];
        bool jo = true;
        for (const std::uint32_t c : sema) jo = jo && (t_[c] == kUres || t_[c] == x[c]);
        if (!jo) continue;
        const std::size_t meddig = kor == 0 ? probalt.size() : hasznaltProba;
        bool ismetles = false;
        for (std::size_t p = 0; p < meddig && !ismetles; ++p) ismetles = Egyezik(tabla_[sorok_[probalt[p]]], x);
        if (ismetles) continue;
        if (kor == 0) probalt.push_back(i);
        std::vector<std::uint32_t> beirt;
        for (const std::uint32_t c : sema) {
          if (t_[c] == kUres) {
            t_[c] = x[c];
            beirt.push_back(c);
          }
        }
        if (db_[i]++ == 0) hasznalt_.push_back(i);
        const bool ok = Lep(j + 1);
        if (--db_[i] == 0) hasznalt_.pop_back();
        for (const std::uint32_t c : beirt) t_[c] = kUres;
        if (ok) return true;
        if (Kifogyott()) return false;
      }
    }
    return false;
  }

  const std::vector<Sor>& tabla_;
  const std::vector<std::size_t>& sorok_;
  std::vector<Oszlophalmaz> semak_;
  Sor t_, talalt_;
  std::vector<std::size_t> db_, hasznalt_, talaltSorok_;
  std::size_t k_ = 0, keret_, munka_ = 0;
};

}  // namespace

std::optional<Ellenpelda> EllenpeldaKeszit(const Oszlopfeladat& feladat, const std::vector<Sor>& tabla) {
  if (std::any_of(tabla.begin(), tabla.end(), CsupaAE)) return std::nullopt;
  std::vector<std::size_t> sorok;
  std::set<Sor> latott;
  for (std::size_t k = 0; k < tabla.size(); ++k) {
    if (latott.insert(tabla[k]).second) sorok.push_back(k);
  }
  return Osszeallit(feladat, tabla, sorok, Sor(feladat.oszlopDb, 0));
}

std::optional<Ellenpelda> LegkisebbEllenpelda(const Oszlopfeladat& feladat, const std::vector<Sor>& tabla,
                                              const EllenpeldaKorlatok& korlatok) {
  if (std::any_of(tabla.begin(), tabla.end(), CsupaAE)) return std::nullopt;
  std::vector<std::size_t> sorok;  // the first of each distinct row
  std::set<Sor> latott;
  for (std::size_t k = 0; k < tabla.size(); ++k) {
    if (latott.insert(tabla[k]).second) sorok.push_back(k);
  }
  // To start from: for each component a row that is all a on it.
  std::vector<std::size_t> legjobb;
  for (const Oszlophalmaz& sema : feladat.semak) {
    const auto van = std::find_if(sorok.begin(), sorok.end(), [&](std::size_t k) {
      return std::all_of(sema.begin(), sema.end(), [&](std::uint32_t c) { return tabla[k][c] == 0; });
    });
    if (van == sorok.end()) return std::nullopt;  // not a final tableau of this task
    legjobb.push_back(*van);
  }
  std::sort(legjobb.begin(), legjobb.end());
  legjobb.erase(std::unique(legjobb.begin(), legjobb.end()), legjobb.end());
  Sor t(feladat.oszlopDb, 0);

  // The components in an order that fixes the tuple early: the largest
  // first, then always the one with the most columns already fixed.
  std::vector<Oszlophalmaz> sorrend;
  {
    std::vector<bool> kesz(feladat.semak.size(), false), fix(feladat.oszlopDb, false);
    for (std::size_t lepes = 0; lepes < feladat.semak.size(); ++lepes) {
      std::size_t valaszt = 0;
      std::pair<std::size_t, std::size_t> legjobbPont{0, 0};
      bool volt = false;
      for (std::size_t j = 0; j < feladat.semak.size(); ++j) {
        if (kesz[j]) continue;
        std::size_t fixalt = 0;
        for (const std::uint32_t c : feladat.semak[j]) fixalt += fix[c];
        const std::pair<std::size_t, std::size_t> pont{fixalt, feladat.semak[j].size()};
        if (!volt || pont > legjobbPont) {
          valaszt = j;
          legjobbPont = pont;
          volt = true;
        }
      }
      kesz[valaszt] = true;
      for (const std::uint32_t c : feladat.semak[valaszt]) fix[c] = true;
      sorrend.push_back(feladat.semak[valaszt]);
    }
  }
  SorKereso kereso(tabla, sorok, std::move(sorrend), feladat.oszlopDb, korlatok.munka);
  bool legkevesebb = true, kifogyott = false;
  // Fewer rows than the best so far, until no such set exists: one failed
  // search proves the last found the smallest. A single row never shows a
  // loss (every column lies in a component, so its join is itself).
  while (legjobb.size() > 2) {
    if (kereso.Keres(legjobb.size() - 1)) {
      legjobb = kereso.Hasznalt();
      t = kereso.Tuple();
      continue;
    }
    if (kereso.Kifogyott()) {
      legkevesebb = false;
      kifogyott = true;
    }
    break;
  }
  Ellenpelda e = Osszeallit(feladat, tabla, legjobb, std::move(t));
  e.legkevesebb = legkevesebb;
  e.keretKifogyott = kifogyott;
  e.munka = kereso.Munka();
  return e;
}

bool EllenpeldaHelyesE(const Ellenpelda& e, const Oszlopfeladat& feladat) {
  for (const Sor& s : e.r) {
    if (s.size() != feladat.oszlopDb) return false;
  }
  if (e.sor.size() != feladat.oszlopDb || std::find(e.r.begin(), e.r.end(), e.sor) != e.r.end()) return false;
  for (const Fd& f : feladat.fuggosegek) {
    for (std::size_t i = 0; i < e.r.size(); ++i) {
      for (std::size_t j = i + 1; j < e.r.size(); ++j) {
        if (Vetit(e.r[i], f.bal) == Vetit(e.r[j], f.bal) && Vetit(e.r[i], f.jobb) != Vetit(e.r[j], f.jobb)) {
          return false;
        }
      }
    }
  }
  if (e.vetuletek.size() != feladat.semak.size()) return false;
  for (std::size_t k = 0; k < feladat.semak.size(); ++k) {
    // The projection must be that of r, and hold the tuple on its columns.
    std::set<Sor> vart;
    for (const Sor& s : e.r) vart.insert(Vetit(s, feladat.semak[k]));
    const std::set<Sor> kapott(e.vetuletek[k].begin(), e.vetuletek[k].end());
    if (kapott != vart || !kapott.contains(Vetit(e.sor, feladat.semak[k]))) return false;
  }
  return true;
}
