// Small data structures of the engine: a union-find, a flat hash table keyed
// by pairs of 32-bit numbers, and a ragged array.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "nyelv/nyelv.h"

// Asks for the cache line that holds `p`; never faults, whatever `p` is.
// Unlike a bare __builtin_prefetch it is never dropped: GCC deems a function
// or lambda that only prefetches to be without effect and removes its calls.
inline void Elohiv(const void* p) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  asm volatile("prefetcht0 (%0)" : : "r"(p));
#else
  __builtin_prefetch(p);
#endif
}

// A task past the 32-bit counts of the engine's structures: not a lack of
// memory, and reported as such.
class TulNagyFeladat : public std::length_error {
 public:
  // `ok` says which count ran over, in the catalog's words; what() holds its
  // Hungarian text.
  explicit TulNagyFeladat(Uz ok) : std::length_error(std::string(Minta(Nyelv::kMagyar, ok))), ok_(ok) {}
  Uz Ok() const { return ok_; }

 private:
  Uz ok_;
};

// Disjoint sets over 0..n-1 with union by size and path halving.
class UnioKereso {
 public:
  // Adds a new element in a set of its own and returns it.
  std::uint32_t Uj() {
    if (szulo_.size() >= kMax) throw TulNagyFeladat(Uz::kTulSokElem);
    szulo_.push_back(-1);
    return static_cast<std::uint32_t>(szulo_.size() - 1);
  }
  void Foglal(std::size_t n) { szulo_.reserve(n); }
  std::size_t Db() const { return szulo_.size(); }

  // The representative of x's set.
  std::uint32_t Keres(std::uint32_t x) {
    while (szulo_[x] >= 0) {
      const std::int32_t sz = szulo_[x];
      if (szulo_[sz] >= 0) szulo_[x] = szulo_[sz];
      x = static_cast<std::uint32_t>(sz);
    }
    return x;
  }
  bool GyokerE(std::uint32_t x) const { return szulo_[x] < 0; }
  // The size of the set whose representative is `gyoker`.
  std::uint32_t Meret(std::uint32_t gyoker) const { return static_cast<std::uint32_t>(-szulo_[gyoker]); }

  // Joins the sets of the representatives a != b; the larger one's
  // representative stays (a on a tie). Returns {staying, joining}.
  std::pair<std::uint32_t, std::uint32_t> Egyesit(std::uint32_t a, std::uint32_t b) {
    if (szulo_[a] > szulo_[b]) std::swap(a, b);
    szulo_[a] += szulo_[b];
    szulo_[b] = static_cast<std::int32_t>(a);
    return {a, b};
  }

 private:
  static constexpr std::size_t kMax = 0x7ffffffe;
  std::vector<std::int32_t> szulo_;  // parent, or -size at a representative
};

// A hash table from pairs (a, b) of 32-bit numbers, a < 2^32 - 1, to 32-bit
// values, with open addressing and linear probing; erasing shifts the run
// back, so no tombstones pile up.
class ParTabla {
 public:
  static constexpr std::uint32_t kNincs = 0xffffffffu;

  std::size_t Db() const { return db_; }

  // The value stored for (a, b), or kNincs.
  std::uint32_t Keres(std::uint32_t a, std::uint32_t b) const {
    if (db_ == 0) return kNincs;
    const std::size_t maszk = rekeszek_.size() - 1;
    for (std::size_t i = Hely(a, b) & maszk;; i = (i + 1) & maszk) {
      const Rekesz& r = rekeszek_[i];
      if (r.aP1 == 0) return kNincs;
      if (r.aP1 == a + 1 && r.b == b) return r.ertek;
    }
  }

  // Stores `ertek` for (a, b), which must not be present yet.
  void Beszur(std::uint32_t a, std::uint32_t b, std::uint32_t ertek) {
    if ((db_ + 1) * 10 > rekeszek_.size() * 7) Novel();
    const std::size_t maszk = rekeszek_.size() - 1;
    std::size_t i = Hely(a, b) & maszk;
    while (rekeszek_[i].aP1 != 0) i = (i + 1) & maszk;
    rekeszek_[i] = Rekesz{a + 1, b, ertek};
    ++db_;
  }

  // Removes (a, b) when present and returns its value, or kNincs.
  std::uint32_t Torol(std::uint32_t a, std::uint32_t b) {
    if (db_ == 0) return kNincs;
    const std::size_t maszk = rekeszek_.size() - 1;
    std::size_t i = Hely(a, b) & maszk;
    for (;; i = (i + 1) & maszk) {
      if (rekeszek_[i].aP1 == 0) return kNincs;
      if (rekeszek_[i].aP1 == a + 1 && rekeszek_[i].b == b) break;
    }
    const std::uint32_t ertek = rekeszek_[i].ertek;
    // Shift back every later entry of the run that may sit at or before i.
    for (std::size_t j = (i + 1) & maszk; rekeszek_[j].aP1 != 0; j = (j + 1) & maszk) {
      const std::size_t otthon = Hely(rekeszek_[j].aP1 - 1, rekeszek_[j].b) & maszk;
      // j's entry may move to i when i lies cyclically in [otthon, j).
      if (((j - otthon) & maszk) >= ((j - i) & maszk)) {
        rekeszek_[i] = rekeszek_[j];
        i = j;
      }
    }
    rekeszek_[i] = Rekesz{0, 0, 0};
    --db_;
    return ertek;
  }

  // Calls f(a, b, ertek) for every entry, in no particular order.
  template <typename F>
  void Bejar(F&& f) const {
    for (const Rekesz& r : rekeszek_) {
      if (r.aP1 != 0) f(r.aP1 - 1, r.b, r.ertek);
    }
  }

  // Where (a, b) is probed first; callers may prefetch it.
  const void* Otthon(std::uint32_t a, std::uint32_t b) const {
    return rekeszek_.empty() ? nullptr : &rekeszek_[Hely(a, b) & (rekeszek_.size() - 1)];
  }

 private:
  struct Rekesz {
    std::uint32_t aP1;  // a + 1; 0 marks an empty slot
    std::uint32_t b;
    std::uint32_t ertek;
  };
  static std::size_t Hely(std::uint32_t a, std::uint32_t b) {
    std::uint64_t x = (static_cast<std::uint64_t>(a) << 32) | b;
    x ^= x >> 31;
    x *= 0x7fb5d329728ea185ULL;
    x ^= x >> 27;
    x *= 0x81dadef4bc2dd44dULL;
    x ^= x >> 33;
    return static_cast<std::size_t>(x);
  }
  void Novel() {
    std::vector<Rekesz> regi;
    regi.swap(rekeszek_);
    rekeszek_.assign(regi.empty() ? 64 : regi.size() * 2, Rekesz{0, 0, 0});
    const std::size_t maszk = rekeszek_.size() - 1;
    for (const Rekesz& r : regi) {
      if (r.aP1 == 0) continue;
      std::size_t i = Hely(r.aP1 - 1, r.b) & maszk;
      while (rekeszek_[i].aP1 != 0) i = (i + 1) & maszk;
      rekeszek_[i] = r;
    }
  }

  std::vector<Rekesz> rekeszek_;
  std::size_t db_ = 0;
};

// Lists of 32-bit values for keys 0..n-1, stored one after the other.
// Built in one go from (key, value) pairs by counting, or list by list.
class Rongyos {
 public:
  Rongyos() : kezdet_{0} {}

  // Builds the lists from the pairs that `parok(f)` hands to f(key, value),
  // the same pairs in the same order on each of its two calls; the values of
  // a key keep their order. No pair is stored on the way.
  template <typename Parok>
  void Epit(std::size_t kulcsDb, Parok&& parok) {
    kezdet_.assign(kulcsDb + 1, 0);
    std::size_t db = 0;
    parok([&](std::uint32_t k, std::uint32_t) {
      ++kezdet_[k + 1];
      ++db;
    });
    if (db >= kMax) throw TulNagyFeladat(Uz::kTulHosszuListak);
    for (std::size_t k = 0; k < kulcsDb; ++k) kezdet_[k + 1] += kezdet_[k];
    ertekek_.assign(db, 0);
    // kezdet_[k] serves as key k's fill point and ends at its list's end;
    // shifting back restores the starts.
    parok([&](std::uint32_t k, std::uint32_t e) { ertekek_[kezdet_[k]++] = e; });
    for (std::size_t k = kulcsDb; k > 0; --k) kezdet_[k] = kezdet_[k - 1];
    kezdet_[0] = 0;
  }

  // Makes room for `kulcsDb` lists of `ertekDb` values in all, to be appended.
  void Foglal(std::size_t kulcsDb, std::size_t ertekDb) {
    kezdet_.reserve(kezdet_.size() + kulcsDb);
    ertekek_.reserve(ertekek_.size() + ertekDb);
  }

  // Appends one list as the next key's.
  void Hozzafuz(std::span<const std::uint32_t> lista) {
    if (ertekek_.size() + lista.size() >= kMax) throw TulNagyFeladat(Uz::kTulHosszuListak);
    ertekek_.insert(ertekek_.end(), lista.begin(), lista.end());
    kezdet_.push_back(static_cast<std::uint32_t>(ertekek_.size()));
  }

  std::size_t KulcsDb() const { return kezdet_.size() - 1; }
  std::span<const std::uint32_t> operator[](std::size_t k) const {
    return {ertekek_.data() + kezdet_[k], ertekek_.data() + kezdet_[k + 1]};
  }
  std::size_t Hossz(std::size_t k) const { return kezdet_[k + 1] - kezdet_[k]; }
  // Hints that key k's list will be read soon: first its bounds, then (once
  // those are at hand) its values. Speed only.
  void HatarElohiv(std::size_t k) const { Elohiv(kezdet_.data() + k); }
  void ListaElohiv(std::size_t k) const { Elohiv(ertekek_.data() + kezdet_[k]); }
  // The number of values in all lists together.
  std::size_t Osszes() const { return ertekek_.size(); }

 private:
  static constexpr std::size_t kMax = 0xffffffffu;
  std::vector<std::uint32_t> kezdet_;  // where each key's list starts
  std::vector<std::uint32_t> ertekek_;
};
