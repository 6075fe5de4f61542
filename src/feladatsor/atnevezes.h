// Equality of two tasks up to renaming their columns: what keeps a set free
// of variants that are one task under other names.
#pragma once

#include <cstddef>

#include "itelet/lezaras.h"

// True when a bijection of columns maps the components of `a` (as sets, as a
// multiset of them) onto those of `b` and its dependencies (sides as sets,
// the set of them) onto those of `b`. The search is bounded: past `keret`
// candidate mappings it answers true, so a caller that rejects equals never
// keeps a pair it could not tell apart.
bool AtnevezesselEgyenloE(const Oszlopfeladat& a, const Oszlopfeladat& b, std::size_t keret = 200000);
