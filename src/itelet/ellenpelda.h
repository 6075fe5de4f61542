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
std::vector<Sor> TablaKep(const Feladat& feladat, const Uldozes& u);

// The final tableau of the step-by-step chase on `feladat`, as TablaKep.
std::vector<Sor> VegsoTabla(const Feladat& feladat);

struct Ellenpelda {
  std::vector<Sor> r;                       // distinct rows of the final tableau, in row order
  std::vector<std::size_t> forras;          // per tuple of r: the first tableau row it comes from
  std::vector<std::vector<Sor>> vetuletek;  // per component: the distinct tuples of r on its columns
                                            // (ascending), in the order of r
  Sor sor;                     // a tuple the join of the projections holds and r lacks
  bool legkevesebb = false;    // no fewer rows of the tableau show the loss
  bool keretKifogyott = false; // the search for fewer rows stopped at EllenpeldaKorlatok
  std::size_t munka = 0;       // the search's work, in the units of EllenpeldaKorlatok::munka
};

// The counterexample read from the final tableau `tabla` of `feladat`: all its
// distinct rows, and the all-a tuple. Nothing when some row of it is all a
// (the decomposition is lossless).
std::optional<Ellenpelda> EllenpeldaKeszit(const Oszlopfeladat& feladat, const std::vector<Sor>& tabla);

struct EllenpeldaKorlatok {
  // Rows looked at by the search (one per row tried for a component); exact
  // well within it up to 40 rows and 40 columns on the tasks tried.
  std::size_t munka = 2'000'000;
};

// The counterexample of the fewest rows of `tabla`: a set of its rows and a
// tuple the join of their projections holds and they lack. Any rows of the
// final tableau satisfy the dependencies, as the whole does. The rows that
// are all a on some component, one for each, with the all-a tuple, are one
// such set; then a set of fewer rows than the best so far is searched for
// until there is none, component by component, each choosing a row that
// agrees with the tuple built so far (one per distinct projection, the rows
// already chosen first). Past `korlatok` it keeps the smallest found, with
// keretKifogyott. Nothing when some row of `tabla` is all a.
std::optional<Ellenpelda> LegkisebbEllenpelda(const Oszlopfeladat& feladat, const std::vector<Sor>& tabla,
                                              const EllenpeldaKorlatok& korlatok = {});

// True when `e` proves what it claims: r satisfies every dependency of
// `feladat`, the projections are those of r, each of them holds `sor` on its
// columns (so the natural join holds `sor`), and r does not hold it.
bool EllenpeldaHelyesE(const Ellenpelda& e, const Oszlopfeladat& feladat);
