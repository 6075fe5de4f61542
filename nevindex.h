// A hash index of distinct names, each kept once, in order of first insertion.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// 64-bit hash of a byte string.
std::uint64_t NevHash(std::string_view nev);

// Maps names to their positions in a list of distinct names. The index stores
// positions only and compares against the list, which it appends to itself.
// The list holds views: the names must outlive the index.
class NevIndex {
 public:
  static constexpr std::uint32_t kNincs = 0xffffffffu;

  // Binds the index to `lista`, the list whose positions it stores.
  void Kot(std::vector<std::string_view>* lista) { lista_ = lista; }

  // Makes room for `n` names in all, so that inserting up to that many does
  // not grow the table.
  void Foglal(std::size_t n);

  // The position of `nev`, or -1 when it is not in the list.
  std::int64_t Keres(std::string_view nev) const;

  // For each name of `nevek` in order: appends it to the list when it is not
  // there yet, then appends its position to `helyek`.
  void Felvesz(std::span<const std::string_view> nevek, std::vector<std::uint32_t>& helyek);

  // Appends the position of each name of `nevek`, or kNincs, to `helyek`.
  void KeresSok(std::span<const std::string_view> nevek, std::vector<std::uint32_t>& helyek) const;

  // The batch calls overlap the memory accesses of this many names; callers
  // gain most by passing runs of at least this length.
  static constexpr std::size_t kKoteg = 32;

 private:
  // A slot holds enough of its name that a name of at most 8 bytes is
  // matched without reading the list: its first 8 bytes and, in the tag, its
  // length.
  struct Rekesz {
    std::uint64_t eleje;   // the name's first 8 bytes, zero-padded
    std::uint32_t tag;     // upper hash bits (the home slot) and min(length, 15) in the low 4 bits
    std::uint32_t helyP1;  // position + 1; 0 marks an empty slot
  };
  struct Kulcs {
    std::uint64_t eleje;
    std::uint32_t tag;
  };
  static Kulcs KulcsKeszit(std::string_view nev);
  bool Egyezik(const Rekesz& r, const Kulcs& k, std::string_view nev) const {
    return r.tag == k.tag && r.eleje == k.eleje && (nev.size() <= 8 || (*lista_)[r.helyP1 - 1] == nev);
  }
  std::int64_t KeresKulcs(std::string_view nev, const Kulcs& k) const;
  void Elokeszit(std::span<const std::string_view> nevek, Kulcs* kulcsok) const;
  void Novel();
  void Novel(std::size_t meret);  // to `meret` slots, a power of two that holds every name

  std::vector<std::string_view>* lista_ = nullptr;
  std::vector<Rekesz> rekeszek_;
  std::size_t db_ = 0;
};
