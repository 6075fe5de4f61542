/*
 * Decides which functional dependencies survive when the columns are split into components. A
 * column-to-component index drives everything: a test starts from the left side, and each column
 * it gains puts the components holding that column back in the queue. Closures cut down to a
 * component are cached, so later tests on the same FuggosegOrzo reuse them. The summary first
 * settles dependencies that fit in one component using the index alone, then hands that index to
 * one shared tester for the rest. Work counters, closures included, are compared with the caller's
 * budget along the way.
 */
#include "itelet/fuggosegorzes.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "motor/epitokovek.h"

namespace {

// Column -> the components that hold it, ascending: those of column c are
// elof[kezdet[c] .. kezdet[c+1]).
void SemaIndexEpit(std::span<const Oszlophalmaz> semak, std::uint32_t oszlopDb, std::vector<std::uint32_t>& kezdet,
                   std::vector<std::uint32_t>& elof) {
  std::size_t osszes = 0;
  for (const Oszlophalmaz& s : semak) osszes += s.size();
  // Positions and component numbers are stored in 32 bits, so larger totals are refused before any
  // are written.
  if (osszes >= 0xffffffffu || semak.size() >= 0xffffffffu) throw TulNagyFeladat(Uz::kTulSokNevSemakban);
  kezdet.assign(std::size_t{oszlopDb} + 1, 0);
  for (const Oszlophalmaz& s : semak) {
    for (const std::uint32_t c : s) ++kezdet[c + 1];
  }
  // After this, kezdet[c + 1] is the end of column c's list. Components {0,1} and {1,2} give
  // counts 0,1,2,1 and sums 0,1,3,4.
  for (std::size_t c = 0; c < oszlopDb; ++c) kezdet[c + 1] += kezdet[c];
  // Filled from the back, each column's list counting down to its start.
  elof.resize(osszes);
  // Going down through the components while filling from the back is what leaves each list
  // ascending. In the example, column 1 gets elof[1..3) = 0,1.
  for (std::size_t r = semak.size(); r-- > 0;) {
    for (const std::uint32_t c : semak[r]) elof[--kezdet[c + 1]] = static_cast<std::uint32_t>(r);
  }
  // kezdet[c + 1] now holds the start of column c: shift back by one.
  for (std::size_t c = 0; c < oszlopDb; ++c) kezdet[c] = kezdet[c + 1];
  // The shift leaves the last entry at the start of the last column's list, so the closing bound
  // is put back.
  kezdet[oszlopDb] = static_cast<std::uint32_t>(osszes);
}

}  // namespace

FuggosegOrzo::FuggosegOrzo(const Lezaro& lezaro, std::span<const Oszlophalmaz> semak)
    : FuggosegOrzo(lezaro, semak, {}, {}) {
  SemaIndexEpit(semak, lezaro.OszlopDb(), elofKezdet_, elof_);
}

// The closure work done so far is noted so that Munka() leaves it out. Marks start at 0, and jel_
// and kor_ are raised before use, so no fresh mark looks current.
FuggosegOrzo::FuggosegOrzo(const Lezaro& lezaro, std::span<const Oszlophalmaz> semak,
                           std::vector<std::uint32_t> elofKezdet, std::vector<std::uint32_t> elof)
    : lezaro_(lezaro), semak_(semak), lezaroKezdet_(lezaro.Munka()), elofKezdet_(std::move(elofKezdet)),
      elof_(std::move(elof)), zJel_(lezaro.OszlopDb(), 0), yJel_(lezaro.OszlopDb(), 0),
      semaJel_(lezaro.OszlopDb(), 0), sorJel_(semak.size(), 0) {}

OrzesEredmeny FuggosegOrzo::Vizsgal(const Fd& f, std::optional<std::size_t> keret) const {
  OrzesEredmeny e;
  const std::size_t kezdet = Munka();
  // New stamps empty the Z and Y marks without clearing the arrays. hianyzik counts the right-side
  // columns outside Z, and the test ends when it reaches 0.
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
  // Components after r still get their turn in this round, earlier ones wait for the next. r
  // itself is skipped: its part of Z is already closed within it. For C->A over AB, BC with A->B,
  // B->C, C->A, BC adds B, then AB waits a round and adds A.
  const auto Sorba = [&](std::uint32_t q, std::uint32_t r) {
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
  // With an empty left side somewhere, even an empty intersection can have a non-empty closure, so
  // components sharing no column with Z must also be tried.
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
      // Checked before each component, so the last one may overshoot the budget. The steps found
      // so far are dropped, and the default result means not decided.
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
      // The returned reference may point to egyszeri_, so Bentmarado must not be called again
      // inside this loop.
      for (const std::uint32_t c : Bentmarado(r, metszet, bent)) {
        if (zJel_[c] == z) continue;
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
    // Marks of kor_ + 1 now mean queued in the current round, matching the swap below. A test that
    // stops early can leave such marks behind, hence the step of two at the start.
    ++kor_;
    most.swap(kovetkezo);
    kovetkezo.clear();
    std::make_heap(most.begin(), most.end(), std::greater<>());
  }
  e.hianyzo = Kulonbseg(f.jobb, e.z);
  e.orzes = e.hianyzo.empty() ? Orzes::kMegorzott : Orzes::kElveszett;
  return e;
}

std::size_t FuggosegOrzo::TarHash::operator()(const std::vector<std::uint32_t>& v) const {
  std::uint64_t h = 0x9e3779b97f4a7c15u ^ v.size();
  // Multiplication carries only upward, so the final shift folds the high bits into the low ones.
  for (const std::uint32_t c : v) h = (h ^ c) * 0xff51afd7ed558ccdu;
  return static_cast<std::size_t>(h ^ (h >> 32));
}

const Oszlophalmaz& FuggosegOrzo::Bentmarado(std::uint32_t r, const Oszlophalmaz& metszet, std::uint64_t bent) const {
  // The component is part of the key because the same intersection can keep different columns in
  // different components.
  kulcs_.assign(1, r);
  kulcs_.insert(kulcs_.end(), metszet.begin(), metszet.end());
  if (const auto it = tar_.find(kulcs_); it != tar_.end()) {
    munka_ += it->second.size();
    return it->second;
  }
  egyszeri_.clear();
  for (const std::uint32_t c : lezaro_.Lezaras(metszet)) {
    if (semaJel_[c] == bent) egyszeri_.push_back(c);
  }
  const std::size_t bajt = kTarBejegyzes + sizeof(std::uint32_t) * (kulcs_.size() + egyszeri_.size());
  // Nothing is evicted: once full, the store still answers for old keys, and new results live in
  // egyszeri_ until the next uncached call.
  if (tarMeret_ + bajt > kTarMax) return egyszeri_;
  tarMeret_ += bajt;
  return tar_.emplace(kulcs_, egyszeri_).first->second;
}

OrzesEredmeny FuggosegOrzes(const Lezaro& lezaro, std::span<const Oszlophalmaz> semak, const Fd& f,
                            std::optional<std::size_t> keret) {
  // Builds the index and starts with an empty store on every call; for many dependencies, one kept
  // FuggosegOrzo avoids that.
  return FuggosegOrzo(lezaro, semak).Vizsgal(f, keret);
}

namespace {

// True when some component holds all of `oszlopok`, whose column with the
// fewest occurrences is `ritka`: only its components are tried. Counts its
// work in `munka`.
bool EgySemabanE(const Oszlophalmaz& oszlopok, std::uint32_t ritka, std::span<const Oszlophalmaz> semak,
                 const std::vector<std::uint32_t>& kezdet, const std::vector<std::uint32_t>& elof,
                 std::size_t& munka) {
  // A component holding all the columns must hold `ritka` too, so its list misses none.
  for (std::size_t k = kezdet[ritka]; k < kezdet[ritka + 1]; ++k) {
    munka += oszlopok.size() + 1;
    if (Resze(oszlopok, semak[elof[k]])) return true;
  }
  return false;
}

}  // namespace

OrzesOsszegzes FuggosegOrzesOsszegez(const Oszlopfeladat& feladat, std::size_t keret) {
  OrzesOsszegzes o;
  const std::span<const Oszlophalmaz> semak = feladat.semak;
  std::vector<std::uint32_t> kezdet, elof;
  SemaIndexEpit(semak, feladat.oszlopDb, kezdet, elof);

  // The dependencies go in batches, and each step's memory reads for the
  // whole batch are started before the step: the sides, then the column
  // lists, then the first component of the rarest column. Most of the time
  // here is waiting for memory, and this overlaps the waits.
  constexpr std::size_t kKoteg = 16;
  std::size_t munka = 0;
  std::vector<std::size_t> maradek;
  std::vector<Oszlophalmaz> uniok(kKoteg);
  std::uint32_t ritkak[kKoteg];
  const std::size_t fuggDb = feladat.fuggosegek.size();
  for (std::size_t eleje = 0; eleje < fuggDb; eleje += kKoteg) {
    const std::size_t db = std::min(kKoteg, fuggDb - eleje);
    for (std::size_t i = 0; i < db; ++i) {
      const Fd& f = feladat.fuggosegek[eleje + i];
      Elohiv(f.bal.data());
      Elohiv(f.jobb.data());
    }
    for (std::size_t i = 0; i < db; ++i) {
      const Fd& f = feladat.fuggosegek[eleje + i];
      Oszlophalmaz& unio = uniok[i];
      // Left empty only when the right side lies in the left; the later passes read that as
      // already settled.
      unio.clear();
      // A side inside the other needs no component at all.
      if (Resze(f.jobb, f.bal)) continue;
      std::set_union(f.bal.begin(), f.bal.end(), f.jobb.begin(), f.jobb.end(), std::back_inserter(unio));
      for (const std::uint32_t c : unio) Elohiv(&kezdet[c]);
    }
    for (std::size_t i = 0; i < db; ++i) {
      const Oszlophalmaz& unio = uniok[i];
      if (unio.empty()) continue;
      std::uint32_t ritka = unio[0];
      for (const std::uint32_t c : unio) {
        // With lists 0,1,3,4 and columns {1,2}, column 1 has two components and column 2 has one,
        // so column 2 is chosen.
        if (kezdet[c + 1] - kezdet[c] < kezdet[ritka + 1] - kezdet[ritka]) ritka = c;
      }
      ritkak[i] = ritka;
      // A column in no component has an empty list, whose start may be the end of elof, so it must
      // not be read.
      if (kezdet[ritka] < kezdet[ritka + 1]) Elohiv(&semak[elof[kezdet[ritka]]]);
    }
    for (std::size_t i = 0; i < db; ++i) {
      const Oszlophalmaz& unio = uniok[i];
      if (!unio.empty() && kezdet[ritkak[i]] < kezdet[ritkak[i] + 1]) {
        Elohiv(semak[elof[kezdet[ritkak[i]]]].data());
      }
    }
    for (std::size_t i = 0; i < db; ++i) {
      const Oszlophalmaz& unio = uniok[i];
      bool egyben = unio.empty();
      // Once the budget is passed, dependencies go to maradek unchecked, even if one component
      // would hold them. With keret 0 the first non-trivial one is still tried, as 0 <= 0.
      if (!egyben && munka <= keret) {
        munka += unio.size();
        egyben = EgySemabanE(unio, ritkak[i], semak, kezdet, elof, munka);
      }
      if (egyben) {
        ++o.egySemaban;
      } else {
        maradek.push_back(eleje + i);
      }
    }
  }

  if (maradek.empty()) return o;
  const Lezaro lezaro(feladat.oszlopDb, feladat.fuggosegek);
  // The index from columns to components is the one built above.
  const FuggosegOrzo orzo(lezaro, semak, std::move(kezdet), std::move(elof));
  for (const std::size_t g : maradek) {
    const std::size_t eddig = munka + orzo.Munka();
    // This also keeps keret - eddig from wrapping below zero. The loop goes on so that every
    // leftover is counted.
    if (eddig > keret) {
      ++o.nemDontott;
      continue;
    }
    const OrzesEredmeny e = orzo.Vizsgal(feladat.fuggosegek[g], keret - eddig);
    switch (e.orzes) {
      case Orzes::kMegorzott: ++o.megorzott; break;
      case Orzes::kElveszett:
        ++o.elveszett;
        // maradek is ascending, so the first loss found has the lowest index.
        if (!o.elsoElveszett) o.elsoElveszett = g;
        break;
      case Orzes::kNemDontott: ++o.nemDontott; break;
    }
  }
  return o;
}
