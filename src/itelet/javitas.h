// The repair of a lossy decomposition. A component that is a key of the full
// schema makes the join lossless when every dependency lies inside some
// component; otherwise a key alone may not be enough (A / B,C with A->B,
// B->C: the key A is a component already, and the join is lossy). The
// repair therefore tries the keys, smallest first, and when none is enough
// alone, adds the key together with a component X ∪ Y for each dependency
// X -> Y that no component holds.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "itelet/kulcs.h"
#include "itelet/lezaras.h"

struct Javitas {
  Oszlophalmaz kulcs;                   // the added key
  bool legkisebb = false;               // the key list was complete and no key is smaller
  std::vector<Oszlophalmaz> elegtelen;  // keys tried that were not enough alone
  std::vector<Oszlophalmaz> potlasok;   // further components added with the key, each X ∪ Y
  std::vector<std::size_t> potlasFugg;  // per further component: the dependency it holds
  std::optional<std::size_t> tanu;      // the engine's first all-a row of the extended task
};

// Decides with the fast engine `feladat` with the components `uj` added after
// the others; returns the first all-a row of the extended task's final
// tableau.
std::optional<std::size_t> BovitettTanuSor(const Oszlopfeladat& feladat, std::span<const Oszlophalmaz> uj);

// The repair of `feladat` from `kulcsok`, the keys of the full schema: the
// first key (by size) that makes the join lossless alone, else the smallest
// one with the further components. Each candidate is decided by the engine;
// `tanu` is empty only when even the last one failed, which would be a fault
// of the program. Nothing when the key list is empty.
std::optional<Javitas> JavitasKeres(const Oszlopfeladat& feladat, const KulcsLista& kulcsok);
