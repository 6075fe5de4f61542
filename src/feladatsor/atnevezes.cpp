#include "feladatsor/atnevezes.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

// The columns' description that a renaming keeps: for each column the sizes
// of the components that hold it, and the sizes of the dependencies it
// stands in with its side (each dependency of the set once); sorted.
using Jegy = std::vector<std::uint32_t>;

std::vector<Jegy> OszlopJegyek(const Oszlopfeladat& f, const std::vector<Fd>& fuggosegek) {
  std::vector<Jegy> j(f.oszlopDb);
  for (const Oszlophalmaz& s : f.semak) {
    for (std::uint32_t c : s) j[c].push_back(static_cast<std::uint32_t>(s.size()));
  }
  for (const Fd& d : fuggosegek) {
    const auto kod = static_cast<std::uint32_t>(1000 + d.bal.size() * 100 + d.jobb.size());
    for (std::uint32_t c : d.bal) j[c].push_back(kod);
    for (std::uint32_t c : d.jobb) j[c].push_back(kod + 50000);
  }
  for (Jegy& x : j) std::sort(x.begin(), x.end());
  return j;
}

std::vector<Oszlophalmaz> Atnevez(const std::vector<Oszlophalmaz>& h, const std::vector<std::uint32_t>& p) {
  std::vector<Oszlophalmaz> ki;
  ki.reserve(h.size());
  for (const Oszlophalmaz& s : h) {
    Oszlophalmaz t;
    t.reserve(s.size());
    for (std::uint32_t c : s) t.push_back(p[c]);
    Rendez(t);
    ki.push_back(std::move(t));
  }
  std::sort(ki.begin(), ki.end());
  return ki;
}

std::vector<Fd> FdHalmaz(std::vector<Fd> fk) {
  for (Fd& f : fk) {
    Rendez(f.bal);
    Rendez(f.jobb);
  }
  const auto Kisebb = [](const Fd& a, const Fd& b) { return a.bal != b.bal ? a.bal < b.bal : a.jobb < b.jobb; };
  std::sort(fk.begin(), fk.end(), Kisebb);
  fk.erase(std::unique(fk.begin(), fk.end()), fk.end());
  return fk;
}

std::vector<Fd> FdAtnevez(const std::vector<Fd>& fk, const std::vector<std::uint32_t>& p) {
  std::vector<Fd> ki;
  ki.reserve(fk.size());
  for (const Fd& f : fk) {
    Fd g;
    for (std::uint32_t c : f.bal) g.bal.push_back(p[c]);
    for (std::uint32_t c : f.jobb) g.jobb.push_back(p[c]);
    ki.push_back(std::move(g));
  }
  return FdHalmaz(std::move(ki));
}

}  // namespace

bool AtnevezesselEgyenloE(const Oszlopfeladat& a, const Oszlopfeladat& b, std::size_t keret) {
  if (a.oszlopDb != b.oszlopDb || a.semak.size() != b.semak.size()) return false;
  const std::vector<Fd> fa = FdHalmaz(a.fuggosegek), fb = FdHalmaz(b.fuggosegek);
  if (fa.size() != fb.size()) return false;
  const std::vector<Jegy> ja = OszlopJegyek(a, fa), jb = OszlopJegyek(b, fb);
  {
    std::vector<Jegy> sa = ja, sb = jb;
    std::sort(sa.begin(), sa.end());
    std::sort(sb.begin(), sb.end());
    if (sa != sb) return false;
  }
  std::vector<std::uint32_t> azonos(b.oszlopDb);
  for (std::uint32_t c = 0; c < b.oszlopDb; ++c) azonos[c] = c;
  const std::vector<Oszlophalmaz> semakB = Atnevez(b.semak, azonos);
  // Columns of a mapped in turn onto unused columns of b with the same description.
  std::vector<std::uint32_t> p(a.oszlopDb);
  std::vector<bool> foglalt(b.oszlopDb, false);
  std::size_t probalt = 0;
  bool kifogyott = false;
  const std::function<bool(std::uint32_t)> Lep = [&](std::uint32_t c) -> bool {
    if (c == a.oszlopDb) {
      if (++probalt > keret) {
        kifogyott = true;
        return true;
      }
      return Atnevez(a.semak, p) == semakB && FdAtnevez(fa, p) == fb;
    }
    for (std::uint32_t d = 0; d < b.oszlopDb; ++d) {
      if (foglalt[d] || ja[c] != jb[d]) continue;
      foglalt[d] = true;
      p[c] = d;
      const bool talalt = Lep(c + 1);
      foglalt[d] = false;
      if (talalt || kifogyott) return true;
    }
    return false;
  };
  return Lep(0);
}

namespace {

// The description of `f` that a renaming keeps, hashed.
std::uint64_t Leiras(const Oszlopfeladat& f) {
  const std::vector<Fd> fk = FdHalmaz(f.fuggosegek);
  std::vector<Jegy> j = OszlopJegyek(f, fk);
  std::sort(j.begin(), j.end());
  std::uint64_t h = 0xcbf29ce484222325ULL;
  const auto Kever = [&](std::uint64_t x) { h = (h ^ x) * 0x100000001b3ULL; };
  Kever(f.oszlopDb);
  Kever(f.semak.size());
  Kever(fk.size());
  for (const Jegy& x : j) {
    Kever(x.size());
    for (std::uint32_t y : x) Kever(y);
  }
  return h;
}

// `f` in one array: columns, components (count, then each as its size and
// columns), dependencies likewise (left side, right side).
std::vector<std::uint32_t> Tomorit(const Oszlopfeladat& f) {
  std::vector<std::uint32_t> ki{f.oszlopDb, static_cast<std::uint32_t>(f.semak.size())};
  const auto Halmaz = [&](const Oszlophalmaz& h) {
    ki.push_back(static_cast<std::uint32_t>(h.size()));
    ki.insert(ki.end(), h.begin(), h.end());
  };
  for (const Oszlophalmaz& s : f.semak) Halmaz(s);
  ki.push_back(static_cast<std::uint32_t>(f.fuggosegek.size()));
  for (const Fd& d : f.fuggosegek) {
    Halmaz(d.bal);
    Halmaz(d.jobb);
  }
  return ki;
}

Oszlopfeladat Kibont(const std::vector<std::uint32_t>& t) {
  Oszlopfeladat f;
  std::size_t i = 0;
  const auto Halmaz = [&] {
    const std::uint32_t n = t[i++];
    Oszlophalmaz h(t.begin() + static_cast<std::ptrdiff_t>(i), t.begin() + static_cast<std::ptrdiff_t>(i + n));
    i += n;
    return h;
  };
  f.oszlopDb = t[i++];
  const std::uint32_t k = t[i++];
  for (std::uint32_t s = 0; s < k; ++s) f.semak.push_back(Halmaz());
  const std::uint32_t m = t[i++];
  for (std::uint32_t d = 0; d < m; ++d) {
    Fd fd;
    fd.bal = Halmaz();
    fd.jobb = Halmaz();
    f.fuggosegek.push_back(std::move(fd));
  }
  return f;
}

}  // namespace

bool AtnevezesKeszlet::BenneVanE(const Oszlopfeladat& f) const {
  const auto [eleje, vege] = csoportok_.equal_range(Leiras(f));
  for (auto i = eleje; i != vege; ++i) {
    if (AtnevezesselEgyenloE(Kibont(i->second), f)) return true;
  }
  return false;
}

void AtnevezesKeszlet::Hozzaad(const Oszlopfeladat& f) { csoportok_.emplace(Leiras(f), Tomorit(f)); }
