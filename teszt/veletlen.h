// Random numbers for the tests, the fuzz target and the benchmark.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace teszt {

// Random numbers that depend only on the seed: the standard distributions may
// differ between libraries, so draws and shuffles are done here.
class Veletlen {
 public:
  explicit Veletlen(std::uint64_t mag) : g_(mag) {}

  // Uniform in [0, n); n > 0. The modulo bias is below 2^-40 for the sizes used.
  std::size_t Also(std::size_t n) { return static_cast<std::size_t>(g_() % n); }
  // Uniform in [a, b]; a <= b.
  std::size_t Kozott(std::size_t a, std::size_t b) { return a + Also(b - a + 1); }
  // True once in `n` draws on average; n > 0.
  bool Eselye(std::size_t n) { return Also(n) == 0; }
  bool Erme() { return (g_() >> 63) != 0; }

  template <typename T>
  void Kever(std::vector<T>& v) {
    for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[Also(i)]);
  }

 private:
  std::mt19937_64 g_;
};

}  // namespace teszt
