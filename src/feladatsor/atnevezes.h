// Equality of two tasks up to renaming their columns: what keeps a set free
// of variants that are one task under other names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "itelet/lezaras.h"

// True when a bijection of columns maps the components of `a` (as sets, as a
// multiset of them) onto those of `b` and its dependencies (sides as sets,
// the set of them) onto those of `b`. The search is bounded: past `keret`
// candidate mappings it answers true, so a caller that rejects equals never
// keeps a pair it could not tell apart.
bool AtnevezesselEgyenloE(const Oszlopfeladat& a, const Oszlopfeladat& b, std::size_t keret = 200000);

// Tasks kept to tell a new one from, each compactly (its columns in one
// array), grouped by a description a renaming keeps (the columns' count, the
// components' and dependencies' counts and every column's sizes), so that a
// new task is compared only with those of its group: adding n tasks takes
// time about linear in n where few share a description.
class AtnevezesKeszlet {
 public:
  // True when some task added is equal to `f` up to renaming (as above).
  bool BenneVanE(const Oszlopfeladat& f) const;
  void Hozzaad(const Oszlopfeladat& f);

 private:
  std::unordered_multimap<std::uint64_t, std::vector<std::uint32_t>> csoportok_;
};
