// The repair of a lossy decomposition: the one component of the fewest
// columns whose addition makes the join lossless. A key of the full schema is
// often enough, but not always (A / B,C with A->B, B->C: the key A is a
// component already, and the join is lossy; A,B repairs it).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "itelet/kulcs.h"
#include "itelet/lezaras.h"

// Decides with the fast engine `feladat` with the components `uj` added after
// the others; returns the first all-a row of the extended task's final
// tableau.
std::optional<std::size_t> BovitettTanuSor(const Oszlopfeladat& feladat, std::span<const Oszlophalmaz> uj);

// The smallest repair: one component of the fewest columns whose addition
// makes the join lossless. Adding the whole schema always does (the chase
// then holds every dependency's consequence in that row), so one component
// is always enough; it is never an existing component, nor inside one (that
// would change nothing).
struct JavitasKorlatok {
  std::size_t jelolt = 50'000;   // candidate sets looked at by the search for a smaller one
  std::size_t motor = 1'000;     // engine runs of that search
  std::uint64_t tablaPar = 100'000'000;  // pairs of rows the final tableau's chase may look at in one pass
};

// A key of the full schema that is not enough alone.
struct KulcsProba {
  Oszlophalmaz kulcs;
  std::optional<std::size_t> tartalmazo;  // a component that holds it (added, it changes nothing);
                                          // else the engine found the join still lossy
};

struct LegkisebbJavitas {
  Oszlophalmaz sema;                    // the added component
  bool legkisebb = false;               // no single component of fewer columns is enough
  bool keretKifogyott = false;          // the search stopped at JavitasKorlatok: `sema` may not be the smallest
  bool kulcsE = false;                  // `sema` is a key of the full schema
  bool szuperkulcsKell = false;         // no component's closure is the full schema, so the added
                                        // one must be a superkey
  std::vector<KulcsProba> kulcsProbak;  // not kulcsE: the keys (of the given list) of at most |sema|
                                        // columns, each not enough alone
  std::optional<std::size_t> tanu;      // the engine's first all-a row with `sema` added
  bool belsoHiba = false;               // the repair failed its own check (the engine again, containment)
  std::size_t jeloltDb = 0, motorDb = 0;  // work done
};

// The smallest repair of `feladat`: `kulcsok` (the keys of the full schema,
// complete or not) are tried first, then every set by size, and within a size
// by its columns, each decided by the engine; a set inside a component is
// skipped, and so is one that is no superkey when `szuperkulcsKell`. Starts
// from a set found by dropping columns of the whole schema while the engine
// allows, so that past the budget the answer is still a repair. Nothing when
// the join is already lossless or the task has no column.
std::optional<LegkisebbJavitas> LegkisebbJavitasKeres(const Oszlopfeladat& feladat, const KulcsLista& kulcsok,
                                                      const JavitasKorlatok& korlatok = {});
