// The fast engine of the lossless-join test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The task as the engine sees it: every row and every dependency side as a
// list of column numbers. Columns are the distinct names of the components.
struct MotorBemenet {
  // A dependency name that stands in no component.
  static constexpr std::uint32_t kNincs = 0xffffffffu;

  std::uint32_t oszlopDb = 0;
  // Row r's columns: sorOszlop[sorKezdet[r] .. sorKezdet[r+1]), in the
  // component's name order, repeats kept. Offsets are 32-bit: a task of 2^32
  // names or more is too large for the engine (TulNagyFeladat).
  std::vector<std::uint32_t> sorKezdet{0};
  std::vector<std::uint32_t> sorOszlop;
  // Dependency g: left side [fuggKezdet[2g], fuggKezdet[2g+1]), right side
  // [fuggKezdet[2g+1], fuggKezdet[2g+2]), in text order; kNincs for a name in
  // no component.
  std::vector<std::uint32_t> fuggKezdet{0};
  std::vector<std::uint32_t> fuggOszlop;

  std::size_t SorDb() const { return sorKezdet.size() - 1; }
  std::size_t FuggDb() const { return (fuggKezdet.size() - 1) / 2; }
  std::span<const std::uint32_t> Sor(std::size_t r) const {
    return {sorOszlop.data() + sorKezdet[r], sorOszlop.data() + sorKezdet[r + 1]};
  }
  std::span<const std::uint32_t> Bal(std::size_t g) const {
    return {fuggOszlop.data() + fuggKezdet[2 * g], fuggOszlop.data() + fuggKezdet[2 * g + 1]};
  }
  std::span<const std::uint32_t> Jobb(std::size_t g) const {
    return {fuggOszlop.data() + fuggKezdet[2 * g + 1], fuggOszlop.data() + fuggKezdet[2 * g + 2]};
  }
};

// Decides the chase and returns the 0-based index of the first row of the
// final tableau that holds only the distinguished symbol, or nothing. The
// answer equals that of the step-by-step chase. Throws std::bad_alloc when
// memory runs out and TulNagyFeladat (epitokovek.h) past 2^32 - 2 cells or rows.
std::optional<std::size_t> MotorTanuSor(const MotorBemenet& bemenet);

// The verdict alone: true when some row of the final tableau holds only the
// distinguished symbol.
bool MotorVesztesegmentesE(const MotorBemenet& bemenet);

// The same two, releasing the input's memory as soon as the engine has taken
// what it reads from it.
std::optional<std::size_t> MotorTanuSor(MotorBemenet&& bemenet);
bool MotorVesztesegmentesE(MotorBemenet&& bemenet);
