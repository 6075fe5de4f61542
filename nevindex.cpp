#include "nevindex.h"

#include <algorithm>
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

inline std::uint32_t Tag(std::string_view nev) { return static_cast<std::uint32_t>(NevHash(nev) >> 32); }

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

std::int64_t NevIndex::KeresHash(std::string_view nev, std::uint32_t tag) const {
  if (rekeszek_.empty()) return -1;
  const std::size_t maszk = rekeszek_.size() - 1;
  for (std::size_t i = tag & maszk;; i = (i + 1) & maszk) {
    const Rekesz& r = rekeszek_[i];
    if (r.helyP1 == 0) return -1;
    if (r.tag == tag && (*lista_)[r.helyP1 - 1] == nev) return r.helyP1 - 1;
  }
}

std::int64_t NevIndex::Keres(std::string_view nev) const { return KeresHash(nev, Tag(nev)); }

void NevIndex::Elokeszit(std::span<const std::string_view> nevek, std::uint32_t* tagek) const {
  // Two rounds of prefetches: the home slots, then the names those slots point
  // to, so that the lookups that follow find both in the cache.
  if (rekeszek_.empty()) {
    for (std::size_t k = 0; k < nevek.size(); ++k) tagek[k] = Tag(nevek[k]);
    return;
  }
  const std::size_t maszk = rekeszek_.size() - 1;
  for (std::size_t k = 0; k < nevek.size(); ++k) {
    tagek[k] = Tag(nevek[k]);
    __builtin_prefetch(&rekeszek_[tagek[k] & maszk]);
  }
  for (std::size_t k = 0; k < nevek.size(); ++k) {
    const Rekesz& r = rekeszek_[tagek[k] & maszk];
    if (r.helyP1 != 0 && r.tag == tagek[k]) __builtin_prefetch(&(*lista_)[r.helyP1 - 1]);
  }
}

void NevIndex::KeresSok(std::span<const std::string_view> nevek, std::vector<std::uint32_t>& helyek) const {
  std::uint32_t tagek[kKoteg];
  for (std::size_t eleje = 0; eleje < nevek.size(); eleje += kKoteg) {
    const auto koteg = nevek.subspan(eleje, std::min(kKoteg, nevek.size() - eleje));
    Elokeszit(koteg, tagek);
    for (std::size_t k = 0; k < koteg.size(); ++k) {
      const std::int64_t hely = KeresHash(koteg[k], tagek[k]);
      helyek.push_back(hely < 0 ? kNincs : static_cast<std::uint32_t>(hely));
    }
  }
}

void NevIndex::Felvesz(std::span<const std::string_view> nevek, std::vector<std::uint32_t>& helyek) {
  std::uint32_t tagek[kKoteg];
  for (std::size_t eleje = 0; eleje < nevek.size(); eleje += kKoteg) {
    const auto koteg = nevek.subspan(eleje, std::min(kKoteg, nevek.size() - eleje));
    Elokeszit(koteg, tagek);
    for (std::size_t k = 0; k < koteg.size(); ++k) {
      if ((db_ + 1) * 4 > rekeszek_.size() * 3) Novel();
      const std::uint32_t tag = tagek[k];
      const std::size_t maszk = rekeszek_.size() - 1;
      for (std::size_t i = tag & maszk;; i = (i + 1) & maszk) {
        Rekesz& r = rekeszek_[i];
        if (r.helyP1 == 0) {
          const auto uj = static_cast<std::uint32_t>(lista_->size());
          lista_->emplace_back(koteg[k]);
          r.tag = tag;
          r.helyP1 = uj + 1;
          ++db_;
          helyek.push_back(uj);
          break;
        }
        if (r.tag == tag && (*lista_)[r.helyP1 - 1] == koteg[k]) {
          helyek.push_back(r.helyP1 - 1);
          break;
        }
      }
    }
  }
}

void NevIndex::Novel() {
  // The home slot comes from the stored tag, so growing reads no names.
  std::vector<Rekesz> regi;
  regi.swap(rekeszek_);
  rekeszek_.assign(regi.empty() ? 64 : regi.size() * 2, Rekesz{0, 0});
  const std::size_t maszk = rekeszek_.size() - 1;
  for (const Rekesz& r : regi) {
    if (r.helyP1 == 0) continue;
    std::size_t i = r.tag & maszk;
    while (rekeszek_[i].helyP1 != 0) i = (i + 1) & maszk;
    rekeszek_[i] = r;
  }
}
