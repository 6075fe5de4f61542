// Functional dependencies over column numbers, and the closure of a set of
// columns under them. The units that judge a decomposition (dependency
// preservation, keys, normal forms, counterexample) all work on this form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class Feladat;
struct MotorBemenet;

// A set of columns: ascending, without repeats.
using Oszlophalmaz = std::vector<std::uint32_t>;

// The columns 0 .. n-1.
Oszlophalmaz MindenOszlopa(std::uint32_t n);

// Sorts `h` and removes its repeats.
void Rendez(Oszlophalmaz& h);

// True when every column of `a` is in `b`. Linear in |a| + |b|, or
// O(|a| log |b|) when `b` is much the longer.
bool Resze(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b);

// a ∩ b, a ∪ b and a \ b. Linear in |a| + |b|.
Oszlophalmaz Metszet(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b);
Oszlophalmaz Unio(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b);
Oszlophalmaz Kulonbseg(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b);

// A dependency bal -> jobb between sets of columns.
struct Fd {
  Oszlophalmaz bal, jobb;
  bool operator==(const Fd&) const = default;
};

// A task on column numbers: column c is the c-th name of teljesSema, each
// component is the set of its columns, and each dependency keeps only the
// names that stand in some component. A name in no component reads as the
// distinguished symbol in every row of the tableau: on a left side it never
// keeps two rows apart, on a right side it changes nothing. Dropping it from
// the dependency gives the same chase, the same closures and the same
// projections, so every unit below sees the dependency without it.
struct Oszlopfeladat {
  std::uint32_t oszlopDb = 0;
  std::vector<Oszlophalmaz> semak;
  std::vector<Fd> fuggosegek;
  std::vector<bool> kihagyottNev;  // per dependency: it named something in no component
};

// Builds the column form of the engine's input `bemenet`, or of `feladat`
// (through Feladat::Bemenet). Linear in the size of the task plus the sorting
// of each line's columns.
Oszlopfeladat OszlopfeladatKeszit(const MotorBemenet& bemenet);
Oszlopfeladat OszlopfeladatKeszit(const Feladat& feladat);

// Closures under a fixed list of dependencies over columns 0 .. oszlopDb-1.
// Each closure takes time linear in |x| plus the total size of the
// dependencies whose left side it meets (a counter per dependency), not in
// oszlopDb. Not for use from two threads at once: the closures share scratch
// space.
class Lezaro {
 public:
  Lezaro(std::uint32_t oszlopDb, std::span<const Fd> fuggosegek);

  // The closure x+ of the columns `x` (any order, repeats allowed), ascending.
  Oszlophalmaz Lezaras(std::span<const std::uint32_t> x) const;

  // The closure of `x` under every dependency but the `kihagy`-th (is that
  // one implied by the others?), as Lezaras.
  Oszlophalmaz LezarasNelkule(std::span<const std::uint32_t> x, std::size_t kihagy) const;

  // The closure of the columns of the bit mask `x`, by passes over the
  // dependencies until one adds nothing. Only for at most 64 columns, where it
  // beats Lezaras on the many small closures of a projection.
  std::uint64_t MaszkLezaras(std::uint64_t x) const;

  // The work done by all closures so far: for Lezaras the columns reached
  // plus the dependency entries visited, for MaszkLezaras one per pass and
  // per 16 dependencies of a pass. Budgets are set in these units.
  std::size_t Munka() const { return munka_; }

  std::uint32_t OszlopDb() const { return oszlopDb_; }

  // True when some dependency has an empty left side: then even the closure
  // of the empty set is not empty.
  bool UresBalE() const { return !uresBal_.empty(); }

 private:
  std::uint32_t oszlopDb_;
  std::vector<std::uint32_t> balDb_;                       // |bal| per dependency
  std::vector<std::size_t> jobbKezdet_;                    // right sides, one after the other
  std::vector<std::uint32_t> jobbOszlop_;
  std::vector<std::size_t> hasznalKezdet_;                 // column -> dependencies with it on the left
  std::vector<std::uint32_t> hasznal_;
  std::vector<std::uint32_t> uresBal_;                     // dependencies with an empty left side
  std::vector<std::uint64_t> balMaszk_, jobbMaszk_;        // at most 64 columns: the sides as masks
  mutable std::vector<std::uint32_t> oszlopJel_, fuggJel_, szamlalo_;
  mutable std::uint32_t jel_ = 0;
  mutable std::size_t munka_ = 0;
  mutable std::size_t kihagy_ = static_cast<std::size_t>(-1);  // a dependency Lezaras leaves out
};
