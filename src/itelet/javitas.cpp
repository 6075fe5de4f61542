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
    if (v.size() >= MotorBemenet::kNincs) throw TulNagyFeladat("tul sok nev");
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

std::optional<Javitas> JavitasKeres(const Oszlopfeladat& feladat, const KulcsLista& kulcsok) {
  if (kulcsok.kulcsok.empty()) return std::nullopt;
  Javitas j;
  for (const Oszlophalmaz& k : kulcsok.kulcsok) {
    j.tanu = BovitettTanuSor(feladat, std::span<const Oszlophalmaz>(&k, 1));
    if (j.tanu) {
      j.kulcs = k;
      j.legkisebb = kulcsok.teljes && k.size() == kulcsok.kulcsok.front().size();
      return j;
    }
    j.elegtelen.push_back(k);
  }
  j.kulcs = kulcsok.kulcsok.front();
  j.legkisebb = kulcsok.teljes;
  std::vector<Oszlophalmaz> uj{j.kulcs};
  for (std::size_t g = 0; g < feladat.fuggosegek.size(); ++g) {
    const Fd& f = feladat.fuggosegek[g];
    if (Resze(f.jobb, f.bal)) continue;
    const Oszlophalmaz xy = Unio(f.bal, f.jobb);
    const auto Tartalmazza = [&](const Oszlophalmaz& s) { return Resze(xy, s); };
    if (std::any_of(feladat.semak.begin(), feladat.semak.end(), Tartalmazza) ||
        std::any_of(uj.begin(), uj.end(), Tartalmazza)) {
      continue;
    }
    uj.push_back(xy);
    j.potlasok.push_back(xy);
    j.potlasFugg.push_back(g);
  }
  j.tanu = BovitettTanuSor(feladat, uj);
  return j;
}
