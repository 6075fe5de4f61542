#include "nevindex.h"

#include <cstring>

namespace {

inline std::uint64_t Kever(std::uint64_t x) {
  x ^= x >> 32;
  x *= 0xd6e8feb86659fd93ULL;
  x ^= x >> 32;
  x *= 0xd6e8feb86659fd93ULL;
  x ^= x >> 32;
  return x;
}

}  // namespace

std::uint64_t NevHash(std::string_view nev) {
  const char* p = nev.data();
  std::size_t n = nev.size();
  std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ (n * 0xff51afd7ed558ccdULL);
  while (n >= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ Kever(w)) * 0xc4ceb9fe1a85ec53ULL;
    p += 8;
    n -= 8;
  }
  if (n > 0) {
    std::uint64_t w = 0;
    std::memcpy(&w, p, n);
    h = (h ^ Kever(w ^ (static_cast<std::uint64_t>(n) << 59))) * 0xc4ceb9fe1a85ec53ULL;
  }
  return Kever(h);
}

std::int64_t NevIndex::Keres(std::string_view nev) const {
  if (rekeszek_.empty()) return -1;
  const std::uint64_t h = NevHash(nev);
  const std::uint32_t tag = static_cast<std::uint32_t>(h >> 32);
  const std::size_t maszk = rekeszek_.size() - 1;
  for (std::size_t i = h & maszk;; i = (i + 1) & maszk) {
    const Rekesz& r = rekeszek_[i];
    if (r.helyP1 == 0) return -1;
    if (r.tag == tag && (*nevek_)[r.helyP1 - 1] == nev) return r.helyP1 - 1;
  }
}

std::int64_t NevIndex::KeresVagyBeszur(std::string_view nev, std::uint32_t uj) {
  if ((db_ + 1) * 4 > rekeszek_.size() * 3) Novel();
  const std::uint64_t h = NevHash(nev);
  const std::uint32_t tag = static_cast<std::uint32_t>(h >> 32);
  const std::size_t maszk = rekeszek_.size() - 1;
  for (std::size_t i = h & maszk;; i = (i + 1) & maszk) {
    Rekesz& r = rekeszek_[i];
    if (r.helyP1 == 0) {
      r.tag = tag;
      r.helyP1 = uj + 1;
      ++db_;
      return -1;
    }
    if (r.tag == tag && (*nevek_)[r.helyP1 - 1] == nev) return r.helyP1 - 1;
  }
}

void NevIndex::Novel() {
  std::vector<Rekesz> regi;
  regi.swap(rekeszek_);
  rekeszek_.assign(regi.empty() ? 64 : regi.size() * 2, Rekesz{0, 0});
  const std::size_t maszk = rekeszek_.size() - 1;
  for (const Rekesz& r : regi) {
    if (r.helyP1 == 0) continue;
    const std::uint64_t h = NevHash((*nevek_)[r.helyP1 - 1]);
    std::size_t i = h & maszk;
    while (rekeszek_[i].helyP1 != 0) i = (i + 1) & maszk;
    rekeszek_[i] = r;
  }
}
