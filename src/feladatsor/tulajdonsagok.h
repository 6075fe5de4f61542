// The properties a teacher asks of the variants of an exercise set, as the
// command line and the page give them. Each one is optional: an absent one is
// not asked for.
#pragma once

#include <cstdint>
#include <optional>

#include "itelet/normalforma.h"

// A closed range of counts; a single value v is [v, v].
struct Tartomany {
  std::uint32_t tol = 0;
  std::uint32_t ig = 0;
  bool TartalmazzaE(std::uint64_t n) const { return tol <= n && n <= ig; }
  friend bool operator==(const Tartomany&, const Tartomany&) = default;
};

struct Tulajdonsagok {
  std::optional<Tartomany> attributumok;  // names of the whole schema
  std::optional<Tartomany> semak;         // components
  std::optional<Tartomany> fuggosegek;    // dependencies
  std::optional<Tartomany> bal;           // names on a left side
  std::optional<Tartomany> menetek;       // passes of the step-by-step chase
  std::optional<Tartomany> kulcsok;       // candidate keys of the whole schema
  std::optional<bool> vesztesegmentes;
  std::optional<bool> fuggosegorzo;
  std::optional<Normalforma> normalforma;  // the whole schema's highest form
  friend bool operator==(const Tulajdonsagok&, const Tulajdonsagok&) = default;
};
