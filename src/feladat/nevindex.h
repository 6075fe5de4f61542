// A hash index of distinct names, each kept once, in order of first insertion.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// 64-bit hash of a byte string.
std::uint64_t NevHash(std::string_view nev);

// Numbers distinct names 0, 1, 2, ... in order of first insertion. The index
// keeps views of the names longer than 8 bytes (shorter ones fit in its
// slots): the names must outlive the index.
class NevIndex {
 public:
  static constexpr std::uint32_t kNincs = 0xffffffffu;

  // Makes the index also append every new name to `lista`, so that the name
  // numbered i stands at lista[i] (lista starts empty).
  void Kot(std::vector<std::string_view>* lista) { lista_ = lista; }

  // The number of distinct names inserted.
  std::size_t Db() const { return db_; }

  // Makes room for `n` names in all, so that inserting up to that many does
  // not grow the table.
  void Foglal(std::size_t n);

  // The number of `nev`, or -1 when it was never inserted.
  std::int64_t Keres(std::string_view nev) const;

  // For each name of `nevek` in order: numbers it when it is new, then
  // appends its number to `helyek`.
  void Felvesz(std::span<const std::string_view> nevek, std::vector<std::uint32_t>& helyek);

  // Appends the number of each name of `nevek`, or kNincs, to `helyek`.
  void KeresSok(std::span<const std::string_view> nevek, std::vector<std::uint32_t>& helyek) const;

  // The batch calls overlap the memory accesses of this many names; callers
  // gain most by passing runs of at least this length.
  static constexpr std::size_t kKoteg = 32;

 private:
  // A slot holds a name of at most 8 bytes whole: its bytes and, in the tag,
  // its length. A longer name is a view in `hosszuak_`.
  struct Rekesz {
    std::uint64_t eleje;   // the name's bytes, zero-padded; for a longer name its index in hosszuak_
    std::uint32_t tag;     // upper hash bits (the home slot) and min(length, 15) in the low 4 bits
    std::uint32_t helyP1;  // number + 1; 0 marks an empty slot
  };
  struct Kulcs {
    std::uint64_t eleje;
    std::uint32_t tag;
  };
  static Kulcs KulcsKeszit(std::string_view nev);
  bool Egyezik(const Rekesz& r, const Kulcs& k, std::string_view nev) const {
    return r.tag == k.tag && (nev.size() <= 8 ? r.eleje == k.eleje : hosszuak_[r.eleje] == nev);
  }
  std::int64_t KeresKulcs(std::string_view nev, const Kulcs& k) const;
  void Elokeszit(std::span<const std::string_view> nevek, Kulcs* kulcsok) const;
  void Novel();
  void Novel(std::size_t meret);  // to `meret` slots, enough for every name

  std::vector<std::string_view>* lista_ = nullptr;
  std::vector<std::string_view> hosszuak_;
  std::vector<Rekesz> rekeszek_;
  std::size_t db_ = 0;
};
