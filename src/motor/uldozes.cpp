#include "motor/uldozes.h"

Uldozes::Uldozes(const Feladat& feladat) : feladat_(feladat) {
  const std::vector<std::string>& oszlopok = feladat_.teljesSema->attributumok;
  for (std::size_t c = 0; c < oszlopok.size(); ++c) oszlopSzam_.emplace(oszlopok[c], c);
  std::int32_t k = 1;
  for (const auto& r : feladat_.semak) {
    for (const std::string& a : feladat_.teljesSema->attributumok) {
      std::int32_t& cella = tabla[SAP{r.get(), a}];
      cella = k;
      if (r->AttributumaE(a)) cella = 0;
    }
    ++k;
  }
}

std::int32_t Uldozes::Cella(std::size_t sor, const std::string& nev) {
  return tabla[SAP{feladat_.semak[sor].get(), nev}];
}

bool Uldozes::Menet(const std::function<void(const Valtozas&)>& figyelo) {
  bool valtozott = false;
  const std::size_t n = feladat_.semak.size();
  for (std::size_t fi = 0; fi < feladat_.fuggosegek.size(); ++fi) {
    const Fuggoseg& f = *feladat_.fuggosegek[fi];
    for (std::size_t i = 0; i + 1 < n; ++i) {
      for (std::size_t j = i + 1; j < n; ++j) {
        bool egyezik = true;
        for (const std::string& a : f.bal) {
          if (Cella(i, a) != Cella(j, a)) {
            egyezik = false;
            break;
          }
        }
        if (!egyezik) continue;
        for (const std::string& b : f.jobb) {
          const std::int32_t x = Cella(i, b), y = Cella(j, b);
          if (x == y) continue;
          const std::int32_t lo = x < y ? x : y, hi = x < y ? y : x;
          // The rows that changed are gathered only for a watcher.
          std::vector<std::size_t> sorok;
          for (std::size_t r = 0; r < n; ++r) {
            std::int32_t& cella = tabla[SAP{feladat_.semak[r].get(), b}];
            if (cella == hi) {
              cella = lo;
              if (figyelo) sorok.push_back(r);
            }
          }
          valtozott = true;
          // A column that differs in two rows holds cells, so it is a name of
          // teljesSema.
          if (figyelo) figyelo(Valtozas{fi, i, j, b, hi, lo, oszlopSzam_.at(b), std::move(sorok)});
        }
      }
    }
  }
  return valtozott;
}

void Uldozes::Futtat() {
  while (Menet()) {
  }
}

std::optional<std::size_t> Uldozes::TanuSor() {
  for (std::size_t r = 0; r < feladat_.semak.size(); ++r) {
    bool mind = true;
    for (const std::string& a : feladat_.teljesSema->attributumok) {
      if (Cella(r, a) != 0) {
        mind = false;
        break;
      }
    }
    if (mind) return r;
  }
  return std::nullopt;
}

std::optional<std::size_t> ReferenciaTanuSor(const Feladat& feladat) {
  Uldozes u(feladat);
  u.Futtat();
  return u.TanuSor();
}
