#include "itelet/ellenpelda.h"

#include <algorithm>
#include <set>

#include "feladat/feladat.h"
#include "motor/uldozes.h"

std::vector<Sor> VegsoTabla(const Feladat& feladat) {
  Uldozes u(feladat);
  u.Futtat();
  return TablaKep(feladat, u);
}

std::vector<Sor> TablaKep(const Feladat& feladat, Uldozes& u) {
  std::vector<Sor> tabla;
  for (std::size_t r = 0; r < feladat.semak.size(); ++r) {
    Sor sor;
    for (const std::string& nev : feladat.teljesSema->attributumok) sor.push_back(u.Cella(r, nev));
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

std::optional<Ellenpelda> EllenpeldaKeszit(const Oszlopfeladat& feladat, const std::vector<Sor>& tabla) {
  if (std::any_of(tabla.begin(), tabla.end(), CsupaAE)) return std::nullopt;
  Ellenpelda e;
  std::set<Sor> latott;
  for (std::size_t k = 0; k < tabla.size(); ++k) {
    if (!latott.insert(tabla[k]).second) continue;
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
  return e;
}

bool EllenpeldaHelyesE(const Ellenpelda& e, const Oszlopfeladat& feladat) {
  for (const Sor& s : e.r) {
    if (s.size() != feladat.oszlopDb || CsupaAE(s)) return false;
  }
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
    // The projection must be that of r, and hold the all-a tuple.
    std::set<Sor> vart;
    for (const Sor& s : e.r) vart.insert(Vetit(s, feladat.semak[k]));
    const std::set<Sor> kapott(e.vetuletek[k].begin(), e.vetuletek[k].end());
    if (kapott != vart || !kapott.contains(Sor(feladat.semak[k].size(), 0))) return false;
  }
  return true;
}
