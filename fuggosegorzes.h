// Dependency preservation of a decomposition, by the polynomial test: never
// by listing the dependencies projected onto the components.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "lezaras.h"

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

// Decides whether X -> Y (= `f`) follows from the projections of the
// dependencies of `lezaro` onto `semak`: Z starts as X; for each component Ri
// in turn, Z grows by ((Z ∩ Ri)+ ∩ Ri); the rounds repeat while Z grows, and
// stop early once Z holds Y. Each round costs one closure per component.
// When `keret` is given, the test stops with kNemDontott once the closures of
// `lezaro` have done more work than *keret in total.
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
