// The counterexample of a lossy decomposition: the final tableau of the chase
// read as a relation instance r that satisfies every dependency, yet the
// natural join of its projections holds a tuple that r does not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "itelet/lezaras.h"

class Feladat;

// A tuple of symbols, one per column: 0 is a, k is bk.
using Sor = std::vector<std::int32_t>;
class Uldozes;

// The tableau of `u` as it stands: row k is the row of component k, column c
// the c-th name of teljesSema.
std::vector<Sor> TablaKep(const Feladat& feladat, Uldozes& u);

// The final tableau of the step-by-step chase on `feladat`, as TablaKep.
std::vector<Sor> VegsoTabla(const Feladat& feladat);

struct Ellenpelda {
  std::vector<Sor> r;                       // the distinct rows of the final tableau, in row order
  std::vector<std::size_t> forras;          // per tuple of r: the first tableau row it comes from
  std::vector<std::vector<Sor>> vetuletek;  // per component: the distinct tuples of r on its columns
                                            // (ascending), in the order of r
};

// The counterexample read from the final tableau `tabla` of `feladat`, or
// nothing when some row of it is all a (the decomposition is lossless).
std::optional<Ellenpelda> EllenpeldaKeszit(const Oszlopfeladat& feladat, const std::vector<Sor>& tabla);

// True when `e` proves what it claims: r satisfies every dependency of
// `feladat`, every projection holds the tuple of all a on its columns (so the
// natural join holds the all-a tuple), and r does not hold it.
bool EllenpeldaHelyesE(const Ellenpelda& e, const Oszlopfeladat& feladat);
