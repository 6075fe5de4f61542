#include "itelet/uldozes.h"

Uldozes::Uldozes(const Feladat& feladat)
    : feladat_(feladat), sorDb_(feladat.semak().size()), oszlopDb_(feladat.teljesSema().attributumok.size()) {
  const std::vector<std::string>& oszlopok = feladat_.teljesSema().attributumok;
  for (std::size_t c = 0; c < oszlopok.size(); ++c) oszlopSzam_.emplace(oszlopok[c], c);
  cellak_.resize(sorDb_ * oszlopDb_);
  for (std::size_t r = 0; r < sorDb_; ++r) {
    std::int32_t* sor = &cellak_[r * oszlopDb_];
    for (std::size_t c = 0; c < oszlopDb_; ++c) sor[c] = static_cast<std::int32_t>(r + 1);
    for (const std::string& a : feladat_.semak()[r]->attributumok) sor[oszlopSzam_.at(a)] = 0;
  }
  oszlopValtozas_.assign(oszlopDb_, 0);
  const auto Oszlopok = [&](const std::vector<std::string>& nevek, std::vector<std::uint32_t>& ki) {
    for (const std::string& n : nevek) {
      if (const auto it = oszlopSzam_.find(n); it != oszlopSzam_.end()) ki.push_back(static_cast<std::uint32_t>(it->second));
    }
  };
  fuggosegek_.resize(feladat_.fuggosegek().size());
  for (std::size_t fi = 0; fi < fuggosegek_.size(); ++fi) {
    Oszlopok(feladat_.fuggosegek()[fi]->bal, fuggosegek_[fi].bal);
    Oszlopok(feladat_.fuggosegek()[fi]->jobb, fuggosegek_[fi].jobb);
  }
}

std::int32_t Uldozes::Cella(std::size_t sor, const std::string& nev) const {
  const auto it = oszlopSzam_.find(nev);
  return it == oszlopSzam_.end() ? 0 : Cella(sor, it->second);
}

bool Uldozes::Menet(const std::function<void(const Valtozas&)>& figyelo) {
  bool valtozott = false;
  const std::size_t n = sorDb_, m = oszlopDb_;
  for (std::size_t fi = 0; fi < fuggosegek_.size(); ++fi) {
    Fd& f = fuggosegek_[fi];
    // Nothing it reads changed since it last changed nothing.
    if (f.nyugodt != 0) {
      bool regi = true;
      for (const std::uint32_t c : f.bal) regi = regi && oszlopValtozas_[c] < f.nyugodt;
      for (const std::uint32_t c : f.jobb) regi = regi && oszlopValtozas_[c] < f.nyugodt;
      if (regi) continue;
    }
    const std::uint64_t elotte = valtozasDb_;
    for (std::size_t i = 0; i + 1 < n; ++i) {
      const std::int32_t* si = &cellak_[i * m];
      for (std::size_t j = i + 1; j < n; ++j) {
        const std::int32_t* sj = &cellak_[j * m];
        bool egyezik = true;
        for (const std::uint32_t a : f.bal) {
          if (si[a] != sj[a]) {
            egyezik = false;
            break;
          }
        }
        if (!egyezik) continue;
        for (const std::uint32_t b : f.jobb) {
          const std::int32_t x = si[b], y = sj[b];
          if (x == y) continue;
          const std::int32_t lo = x < y ? x : y, hi = x < y ? y : x;
          // The rows that changed are gathered only for a watcher.
          std::vector<std::size_t> sorok;
          for (std::size_t r = 0; r < n; ++r) {
            std::int32_t& cella = cellak_[r * m + b];
            if (cella == hi) {
              cella = lo;
              if (figyelo) sorok.push_back(r);
            }
          }
          oszlopValtozas_[b] = ++valtozasDb_;
          if (figyelo) {
            figyelo(Valtozas{fi, i, j, feladat_.teljesSema().attributumok[b], hi, lo, b, std::move(sorok)});
          }
        }
      }
    }
    if (valtozasDb_ == elotte) {
      f.nyugodt = valtozasDb_ + 1;
    } else {
      f.nyugodt = 0;
      valtozott = true;
    }
  }
  return valtozott;
}

void Uldozes::Futtat() {
  while (Menet()) {
  }
}

std::optional<std::size_t> Uldozes::TanuSor() const {
  for (std::size_t r = 0; r < sorDb_; ++r) {
    bool mind = true;
    for (std::size_t c = 0; c < oszlopDb_ && mind; ++c) mind = Cella(r, c) == 0;
    if (mind) return r;
  }
  return std::nullopt;
}

std::optional<std::size_t> ReferenciaTanuSor(const Feladat& feladat) {
  Uldozes u(feladat);
  u.Futtat();
  return u.TanuSor();
}
