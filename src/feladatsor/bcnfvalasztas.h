// The choice among decompositions of the whole schema that an export asks
// as the item bcnfValasztas: the explanation's BCNF proposal, the task's own
// decomposition, the whole schema unsplit, the 3NF synthesis and the
// proposal with one shared column taken out of a component, each judged here
// by the definitions (every component in BCNF by the normal-form unit, every
// column in some component, the join lossless by the engine), as the grader
// judges a decomposition given as the item.
#pragma once

#include <cstddef>
#include <vector>

#include "itelet/lezaras.h"
#include "magyarazat/magyarazat.h"

// Why a decomposition is not a lossless one into BCNF (its first fault, in
// this order).
enum class FelbontasHiba { kNincs, kNemBcnf, kHianyzoOszlop, kVeszteseges };

struct FelbontasValasztas {
  std::vector<Oszlophalmaz> semak;  // its components
  FelbontasHiba hiba = FelbontasHiba::kNincs;
  std::size_t sema = 0;   // kNemBcnf: the component (of `semak`) not in BCNF
  Fd serto;               // kNemBcnf: a dependency of its projection that breaks BCNF
  Oszlophalmaz hianyzo;   // kHianyzoOszlop: the columns in no component
};

// The options of the choice, in the order above, repeats (the same
// components in any order) once, a decomposition whose every component's
// form is not decided left out; at most `max` wrong ones. Empty when `adat`
// has no checked BCNF proposal (BcnfJavaslatE), or no wrong option was found:
// Moodle wants at least two options with one right.
std::vector<FelbontasValasztas> BcnfValasztasok(const MagyarazatAdat& adat, std::size_t max = 3);
