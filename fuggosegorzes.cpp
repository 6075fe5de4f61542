/*
 * Tests whether a dependency survives a decomposition by growing a column set Z from its left
 * side, one component at a time, until Z covers the right side or no queued component can add
 * more. An index from columns to components limits the work to components touched by newly gained
 * columns. The summary settles the cheap cases first, then shares one closure object and one
 * tester among the rest, charging both phases to the same budget.
 */
#include "fuggosegorzes.h"

#include <algorithm>
#include <iterator>

FuggosegOrzo::FuggosegOrzo(const Lezaro& lezaro, std::span<const Oszlophalmaz> semak)
    : lezaro_(lezaro), semak_(semak), lezaroKezdet_(lezaro.Munka()), elofKezdet_(std::size_t{lezaro.OszlopDb()} + 1, 0),
      zJel_(lezaro.OszlopDb(), 0), yJel_(lezaro.OszlopDb(), 0), semaJel_(lezaro.OszlopDb(), 0),
      sorJel_(semak.size(), 0) {
  // Counts are stored one slot ahead so that prefix sums turn them into start offsets. With
  // components {0,1} and {1,2} over three columns, the offsets become 0,1,3,4 and elof_ becomes
  // 0,0,1,1, so column 1 owns positions 1 and 2. Column numbers must be below OszlopDb().
  for (const Oszlophalmaz& s : semak) {
    for (const std::uint32_t c : s) ++elofKezdet_[c + 1];
  }
  for (std::size_t c = 0; c < lezaro.OszlopDb(); ++c) elofKezdet_[c + 1] += elofKezdet_[c];
  elof_.resize(elofKezdet_.back());
  std::vector<std::size_t> hely(elofKezdet_.begin(), elofKezdet_.end() - 1);
  for (std::size_t r = 0; r < semak.size(); ++r) {
    for (const std::uint32_t c : semak[r]) elof_[hely[c]++] = static_cast<std::uint32_t>(r);
  }
}

OrzesEredmeny FuggosegOrzo::Vizsgal(const Fd& f, std::optional<std::size_t> keret) const {
  OrzesEredmeny e;
  const std::size_t kezdet = Munka();
  // Fresh stamps make marks left by earlier calls stale, so the arrays need no clearing. The const
  // method still changes this shared state, so concurrent calls on one object would interfere.
  const std::uint64_t z = ++jel_, y = ++jel_;
  std::size_t hianyzik = 0;
  for (const std::uint32_t c : f.bal) zJel_[c] = z;
  for (const std::uint32_t c : f.jobb) {
    yJel_[c] = y;
    hianyzik += zJel_[c] != z;
  }
  e.z = f.bal;
  // The components waiting for this round (a min-heap, sorJel_ == kor) and
  // for the next one (sorJel_ == kor + 1).
  kor_ += 2;
  std::vector<std::uint32_t> most, kovetkezo;
  const auto Sorba = [&](std::uint32_t q, std::uint32_t r) {
    // Pops ascend within a round, so a higher component can still join this one while a lower one
    // must wait. Component r itself is not queued again: closing its enlarged intersection would
    // add nothing new.
    if (q > r && sorJel_[q] != kor_) {
      sorJel_[q] = kor_;
      most.push_back(q);
      std::push_heap(most.begin(), most.end(), std::greater<>());
    } else if (q < r && sorJel_[q] != kor_ + 1) {
      sorJel_[q] = kor_ + 1;
      kovetkezo.push_back(q);
    }
  };
  const auto MostBa = [&](std::uint32_t q) {
    if (sorJel_[q] != kor_) {
      sorJel_[q] = kor_;
      most.push_back(q);
    }
  };
  // A component disjoint from Z can grow it only if the closure of the empty set is not empty;
  // otherwise starting from the components of the left side is enough.
  if (lezaro_.UresBalE()) {
    for (std::uint32_t q = 0; q < semak_.size(); ++q) MostBa(q);
  } else {
    for (const std::uint32_t c : f.bal) {
      for (std::size_t k = elofKezdet_[c]; k < elofKezdet_[c + 1]; ++k) MostBa(elof_[k]);
      munka_ += elofKezdet_[c + 1] - elofKezdet_[c];
    }
  }
  std::make_heap(most.begin(), most.end(), std::greater<>());
  Oszlophalmaz metszet;
  while (hianyzik > 0 && !most.empty()) {
    while (hianyzik > 0 && !most.empty()) {
      // Checked before each component, so one closure may overshoot the budget. The partial steps
      // and Z are dropped.
      if (keret && Munka() - kezdet > *keret) return OrzesEredmeny{};
      std::pop_heap(most.begin(), most.end(), std::greater<>());
      const std::uint32_t r = most.back();
      most.pop_back();
      const Oszlophalmaz& ri = semak_[r];
      munka_ += ri.size() + 1;
      metszet.clear();
      const std::uint64_t bent = ++jel_;
      for (const std::uint32_t c : ri) {
        semaJel_[c] = bent;
        if (zJel_[c] == z) metszet.push_back(c);
      }
      Oszlophalmaz uj;
      // For 0->2 with dependencies 0->1 and 1->2 and components {0,1} and {1,2}, component 0 adds
      // only column 1, because 2 lies outside it. That queues component 1 in the same round, which
      // adds 2 and brings hianyzik to zero.
      for (const std::uint32_t c : lezaro_.Lezaras(metszet)) {
        if (semaJel_[c] != bent || zJel_[c] == z) continue;
        zJel_[c] = z;
        uj.push_back(c);
        hianyzik -= yJel_[c] == y;
        for (std::size_t k = elofKezdet_[c]; k < elofKezdet_[c + 1]; ++k) Sorba(elof_[k], r);
        munka_ += elofKezdet_[c + 1] - elofKezdet_[c];
      }
      if (uj.empty()) continue;
      e.z = Unio(e.z, uj);
      e.lepesek.push_back(OrzesLepes{r, std::move(uj)});
    }
    // Makes the stamps of the waiting components, kor_ + 1 until now, those of the current round.
    ++kor_;
    most.swap(kovetkezo);
    kovetkezo.clear();
    std::make_heap(most.begin(), most.end(), std::greater<>());
  }
  e.hianyzo = Kulonbseg(f.jobb, e.z);
  e.orzes = e.hianyzo.empty() ? Orzes::kMegorzott : Orzes::kElveszett;
  return e;
}

OrzesEredmeny FuggosegOrzes(const Lezaro& lezaro, std::span<const Oszlophalmaz> semak, const Fd& f,
                            std::optional<std::size_t> keret) {
  return FuggosegOrzo(lezaro, semak).Vizsgal(f, keret);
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
  Oszlophalmaz unio;
  for (std::size_t g = 0; g < feladat.fuggosegek.size(); ++g) {
    const Fd& f = feladat.fuggosegek[g];
    // A right side contained in the left counts here even if no component holds both sides.
    bool egyben = Resze(f.jobb, f.bal);
    // Once the budget is exceeded, the remaining nontrivial dependencies skip this check and end
    // up as nemDontott below.
    if (!egyben && munka <= keret) {
      unio.clear();
      std::set_union(f.bal.begin(), f.bal.end(), f.jobb.begin(), f.jobb.end(), std::back_inserter(unio));
      egyben = EgySemabanE(unio, semak, elofKezdet, elof, munka);
    }
    if (egyben) {
      ++o.egySemaban;
    } else {
      maradek.push_back(g);
    }
  }

  if (maradek.empty()) return o;
  const Lezaro lezaro(feladat.oszlopDb, feladat.fuggosegek);
  const FuggosegOrzo orzo(lezaro, semak);
  for (const std::size_t g : maradek) {
    // Both counters only add up, and the test below keeps keret - eddig from wrapping around.
    const std::size_t eddig = munka + orzo.Munka();
    if (eddig > keret) {
      ++o.nemDontott;
      continue;
    }
    const OrzesEredmeny e = orzo.Vizsgal(feladat.fuggosegek[g], keret - eddig);
    switch (e.orzes) {
      case Orzes::kMegorzott: ++o.megorzott; break;
      case Orzes::kElveszett:
        ++o.elveszett;
        // maradek is in ascending order, so the first loss found has the lowest index among those
        // found.
        if (!o.elsoElveszett) o.elsoElveszett = g;
        break;
      case Orzes::kNemDontott: ++o.nemDontott; break;
    }
  }
  return o;
}
