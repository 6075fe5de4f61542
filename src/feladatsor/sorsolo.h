// The exercise generator's random numbers: xoshiro256** seeded through
// splitmix64, with draws made here rather than by the standard distributions,
// so that a seed gives the same numbers on every machine and in the browser.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// One step of splitmix64: a well-mixed 64-bit value of `x`.
constexpr std::uint64_t Kever64(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

class Sorsolo {
 public:
  explicit Sorsolo(std::uint64_t mag) {
    for (std::uint64_t& a : s_) {
      mag = Kever64(mag);
      a = mag;
    }
  }

  std::uint64_t Kovetkezo() {
    const std::uint64_t ki = Forgat(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Forgat(s_[3], 45);
    return ki;
  }

  // Uniform in [0, n); n > 0. The modulo bias is below 2^-50 for the sizes drawn here.
  std::size_t Also(std::size_t n) { return static_cast<std::size_t>(Kovetkezo() % n); }
  // Uniform in [a, b]; a <= b.
  std::size_t Kozott(std::size_t a, std::size_t b) { return a + Also(b - a + 1); }

  // Shuffles `v` (Fisher-Yates).
  template <typename T>
  void Kever(std::vector<T>& v) {
    for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[Also(i)]);
  }

 private:
  static constexpr std::uint64_t Forgat(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t s_[4];
};
