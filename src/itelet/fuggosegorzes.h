// Dependency preservation of a decomposition, by the polynomial test: never
// by listing the dependencies projected onto the components.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "itelet/lezaras.h"

// One step of the test: component `sema` added `uj` to Z.
struct OrzesLepes {
  std::size_t sema;
  Oszlophalmaz uj;
};

enum class Orzes { kMegorzott, kElveszett, kNemDontott };

struct OrzesEredmeny {
  Orzes orzes = Orzes::kNemDontott;
  std::vector<OrzesLepes> lepesek;  // the steps that grew Z, in order
  Oszlophalmaz z;                   // Z at the end
  Oszlophalmaz hianyzo;             // kElveszett: the columns of the right side Z never reached
};

// The polynomial test of dependency preservation over fixed components.
// Decides whether X -> Y follows from the projections of the dependencies of
// `lezaro` onto the components: Z starts as X; for each component Ri in turn,
// Z grows by ((Z ∩ Ri)+ ∩ Ri); the rounds repeat while Z grows, and stop
// early once Z holds Y. A component whose Z ∩ Ri has not changed since its
// last turn cannot add anything, so only the components that share a column
// with what Z gained are visited (all of them once when some dependency has an
// empty left side): the steps are those of the plain rounds, and the cost
// follows the components touched, not all of them in every round. Not for
// use from two threads at once.
class FuggosegOrzo {
 public:
  // Keeps references to both; builds an index from each column to the
  // components that hold it.
  FuggosegOrzo(const Lezaro& lezaro, std::span<const Oszlophalmaz> semak);
  // The same with that index already built: the components of column c are
  // elof[elofKezdet[c] .. elofKezdet[c+1]), ascending.
  FuggosegOrzo(const Lezaro& lezaro, std::span<const Oszlophalmaz> semak, std::vector<std::uint32_t> elofKezdet,
               std::vector<std::uint32_t> elof);

  // The test of `f`. When `keret` is given, it stops with kNemDontott once it
  // has done more than *keret work (its own steps and its closures').
  OrzesEredmeny Vizsgal(const Fd& f, std::optional<std::size_t> keret = std::nullopt) const;

  // The work of all tests so far, closures included.
  std::size_t Munka() const { return munka_ + lezaro_.Munka() - lezaroKezdet_; }

 private:
  const Lezaro& lezaro_;
  std::span<const Oszlophalmaz> semak_;
  std::size_t lezaroKezdet_;
  std::vector<std::uint32_t> elofKezdet_;  // column -> components that hold it
  std::vector<std::uint32_t> elof_;
  mutable std::vector<std::uint64_t> zJel_, yJel_, semaJel_, sorJel_;
  // (Z ∩ Ri)+ ∩ Ri by component and Z ∩ Ri (the key: Ri's index, then the
  // columns), shared by the tests: on a chain, most tests meet the same
  // small intersections again. Holds at most kTarMax bytes, counted as the
  // columns' bytes plus kTarBejegyzes for each entry's node and two vectors.
  struct TarHash {
    std::size_t operator()(const std::vector<std::uint32_t>& v) const;
  };
  static constexpr std::size_t kTarMax = std::size_t{16} << 20;
  static constexpr std::size_t kTarBejegyzes = 160;
  mutable std::unordered_map<std::vector<std::uint32_t>, Oszlophalmaz, TarHash> tar_;
  mutable std::size_t tarMeret_ = 0;
  mutable std::vector<std::uint32_t> kulcs_;
  mutable Oszlophalmaz egyszeri_;  // a result not stored, until the next call

  // (metszet+) ∩ semak_[r], whose columns are marked `bent` in semaJel_: from
  // the store, or by a closure (stored while there is room).
  const Oszlophalmaz& Bentmarado(std::uint32_t r, const Oszlophalmaz& metszet, std::uint64_t bent) const;
  mutable std::uint64_t jel_ = 0, kor_ = 0;
  mutable std::size_t munka_ = 0;
};

// One test with a fresh FuggosegOrzo.
OrzesEredmeny FuggosegOrzes(const Lezaro& lezaro, std::span<const Oszlophalmaz> semak, const Fd& f,
                            std::optional<std::size_t> keret = std::nullopt);

// Counts for a whole task, within a work budget.
struct OrzesOsszegzes {
  std::size_t egySemaban = 0;   // preserved: both sides inside one component
  std::size_t megorzott = 0;    // preserved by the full test
  std::size_t elveszett = 0;
  std::size_t nemDontott = 0;   // the budget ran out before these were decided
  std::optional<std::size_t> elsoElveszett;  // the lowest index among the lost ones found
};

// Judges every dependency of `feladat`. First, in time linear in the task
// (an index from each column to its components), those whose columns all
// stand in one component: these are preserved. The rest go through the full
// test while the total work stays within `keret`; what is left over counts as
// not decided.
OrzesOsszegzes FuggosegOrzesOsszegez(const Oszlopfeladat& feladat, std::size_t keret);
