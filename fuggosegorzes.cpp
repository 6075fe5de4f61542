#include "fuggosegorzes.h"

#include <algorithm>

OrzesEredmeny FuggosegOrzes(const Lezaro& lezaro, std::span<const Oszlophalmaz> semak, const Fd& f,
                            std::optional<std::size_t> keret) {
  OrzesEredmeny e;
  e.z = f.bal;
  const std::size_t kezdoMunka = lezaro.Munka();
  const auto Kifogyott = [&] { return keret && lezaro.Munka() - kezdoMunka > *keret; };
  for (bool nott = true; nott && !Resze(f.jobb, e.z);) {
    nott = false;
    for (std::size_t r = 0; r < semak.size() && !Resze(f.jobb, e.z); ++r) {
      if (Kifogyott()) return OrzesEredmeny{};
      const Oszlophalmaz metszet = Metszet(e.z, semak[r]);
      Oszlophalmaz uj = Kulonbseg(Metszet(lezaro.Lezaras(metszet), semak[r]), e.z);
      if (uj.empty()) continue;
      e.z = Unio(e.z, uj);
      e.lepesek.push_back(OrzesLepes{r, std::move(uj)});
      nott = true;
    }
  }
  e.hianyzo = Kulonbseg(f.jobb, e.z);
  e.orzes = e.hianyzo.empty() ? Orzes::kMegorzott : Orzes::kElveszett;
  return e;
}

namespace {

// True when some component holds all of `oszlopok`: only the components of
// the column with the fewest occurrences are tried. Counts its work in `munka`.
bool EgySemabanE(const Oszlophalmaz& oszlopok, std::span<const Oszlophalmaz> semak,
                 const std::vector<std::size_t>& elofKezdet, const std::vector<std::uint32_t>& elof,
                 std::size_t& munka) {
  if (oszlopok.empty()) return true;
  std::uint32_t ritka = oszlopok[0];
  for (const std::uint32_t o : oszlopok) {
    if (elofKezdet[o + 1] - elofKezdet[o] < elofKezdet[ritka + 1] - elofKezdet[ritka]) ritka = o;
  }
  munka += oszlopok.size();
  for (std::size_t k = elofKezdet[ritka]; k < elofKezdet[ritka + 1]; ++k) {
    const Oszlophalmaz& sema = semak[elof[k]];
    munka += oszlopok.size() + 1;
    if (Resze(oszlopok, sema)) return true;
  }
  return false;
}

}  // namespace

OrzesOsszegzes FuggosegOrzesOsszegez(const Oszlopfeladat& feladat, std::size_t keret) {
  OrzesOsszegzes o;
  const std::span<const Oszlophalmaz> semak = feladat.semak;
  // Column -> the components that hold it.
  std::vector<std::size_t> elofKezdet(std::size_t{feladat.oszlopDb} + 1, 0);
  for (const Oszlophalmaz& s : semak) {
    for (const std::uint32_t c : s) ++elofKezdet[c + 1];
  }
  for (std::size_t c = 0; c < feladat.oszlopDb; ++c) elofKezdet[c + 1] += elofKezdet[c];
  std::vector<std::uint32_t> elof(elofKezdet.back());
  {
    std::vector<std::size_t> hely(elofKezdet.begin(), elofKezdet.end() - 1);
    for (std::size_t r = 0; r < semak.size(); ++r) {
      for (const std::uint32_t c : semak[r]) elof[hely[c]++] = static_cast<std::uint32_t>(r);
    }
  }

  std::size_t munka = 0;
  std::vector<std::size_t> maradek;
  for (std::size_t g = 0; g < feladat.fuggosegek.size(); ++g) {
    const Fd& f = feladat.fuggosegek[g];
    if (Resze(f.jobb, f.bal) ||
        (munka <= keret && EgySemabanE(Unio(f.bal, f.jobb), semak, elofKezdet, elof, munka))) {
      ++o.egySemaban;
    } else {
      maradek.push_back(g);
    }
  }

  if (maradek.empty()) return o;
  const Lezaro lezaro(feladat.oszlopDb, feladat.fuggosegek);
  for (const std::size_t g : maradek) {
    const std::size_t eddig = munka + lezaro.Munka();
    if (eddig > keret) {
      ++o.nemDontott;
      continue;
    }
    const OrzesEredmeny e = FuggosegOrzes(lezaro, semak, feladat.fuggosegek[g], keret - eddig);
    switch (e.orzes) {
      case Orzes::kMegorzott: ++o.megorzott; break;
      case Orzes::kElveszett:
        ++o.elveszett;
        if (!o.elsoElveszett) o.elsoElveszett = g;
        break;
      case Orzes::kNemDontott: ++o.nemDontott; break;
    }
  }
  return o;
}
