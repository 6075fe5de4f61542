// A hash index of distinct names, each kept once, in order of first insertion.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// 64-bit hash of a byte string.
std::uint64_t NevHash(std::string_view nev);

// Maps names to their positions in an outside list of distinct names. The
// index stores positions only and compares against the list it is given, so
// the list may grow (and move) between calls.
class NevIndex {
 public:
  // Binds the index to `nevek`, the list whose positions it stores.
  void Kot(const std::vector<std::string>* nevek) { nevek_ = nevek; }

  // The position of `nev`, or -1 when it is not in the list.
  std::int64_t Keres(std::string_view nev) const;

  // Asks the processor to fetch the slot where `nev` is looked for. A hint
  // only: calling it some names ahead of the lookups hides memory latency.
  void Elohoz(std::string_view nev) const {
    if (!rekeszek_.empty()) __builtin_prefetch(&rekeszek_[NevHash(nev) & (rekeszek_.size() - 1)]);
  }

  // Looks `nev` up; when it is missing, records that it now stands at
  // position `uj` of the list and returns -1. Otherwise returns its position.
  std::int64_t KeresVagyBeszur(std::string_view nev, std::uint32_t uj);

 private:
  struct Rekesz {
    std::uint32_t tag;     // upper hash bits, to skip most string compares
    std::uint32_t helyP1;  // position + 1; 0 marks an empty slot
  };
  void Novel();

  const std::vector<std::string>* nevek_ = nullptr;
  std::vector<Rekesz> rekeszek_;
  std::size_t db_ = 0;
};
