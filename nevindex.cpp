/*
 * Hash table with open addressing and linear probing that gives each distinct name its position in
 * the bound list. A name is first reduced to a key, its leading bytes plus a tag of hash bits and
 * length; lookups and inserts then walk from the key's home slot to a match or an empty slot.
 * Slots are not freed one by one and at most three quarters are filled, so each walk ends.
 */
#include "nevindex.h"

#include <algorithm>
#include <cstring>

namespace {

// Each step can be undone (a shift-xor, or a product with an odd number), so two different words
// never mix to the same value.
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
  // The last 1 to 7 bytes are read zero-padded with their count mixed in: an 11-byte name takes
  // one full word, then 3 bytes.
  if (n > 0) {
    std::uint64_t w = 0;
    std::memcpy(&w, p, n);
    h = (h ^ Kever(w ^ (static_cast<std::uint64_t>(n) << 59))) * 0xc4ceb9fe1a85ec53ULL;
  }
  return Kever(h);
}

NevIndex::Kulcs NevIndex::KulcsKeszit(std::string_view nev) {
  Kulcs k;
  k.eleje = 0;
  std::memcpy(&k.eleje, nev.data(), std::min<std::size_t>(nev.size(), 8));
  const auto felso = static_cast<std::uint32_t>(NevHash(nev) >> 32);
  // The cap of 15 keeps the length within the four bits cleared from the hash. By padded prefix
  // alone, "A" and "A" plus a zero byte would look equal; the lengths 1 and 2 tell them apart.
  k.tag = (felso & ~std::uint32_t{15}) | static_cast<std::uint32_t>(std::min<std::size_t>(nev.size(), 15));
  return k;
}

namespace {

// The home slot comes from the hash bits of the tag, not from its length.
inline std::size_t Otthon(std::uint32_t tag, std::size_t maszk) { return (tag >> 4) & maszk; }

}  // namespace

std::int64_t NevIndex::KeresKulcs(std::string_view nev, const Kulcs& k) const {
  // Without slots, size minus one would wrap to a huge mask.
  if (rekeszek_.empty()) return -1;
  const std::size_t maszk = rekeszek_.size() - 1;
  for (std::size_t i = Otthon(k.tag, maszk);; i = (i + 1) & maszk) {
    const Rekesz& r = rekeszek_[i];
    if (r.helyP1 == 0) return -1;
    if (Egyezik(r, k, nev)) return r.helyP1 - 1;
  }
}

std::int64_t NevIndex::Keres(std::string_view nev) const { return KeresKulcs(nev, KulcsKeszit(nev)); }

void NevIndex::Elokeszit(std::span<const std::string_view> nevek, Kulcs* kulcsok) const {
  // Prefetches the home slots, then, for names longer than a slot holds, the
  // list entries those slots point to, so that the lookups that follow find
  // them in the cache.
  for (std::size_t k = 0; k < nevek.size(); ++k) kulcsok[k] = KulcsKeszit(nevek[k]);
  if (rekeszek_.empty()) return;
  const std::size_t maszk = rekeszek_.size() - 1;
  for (std::size_t k = 0; k < nevek.size(); ++k) __builtin_prefetch(&rekeszek_[Otthon(kulcsok[k].tag, maszk)]);
  for (std::size_t k = 0; k < nevek.size(); ++k) {
    if (nevek[k].size() <= 8) continue;
    const Rekesz& r = rekeszek_[Otthon(kulcsok[k].tag, maszk)];
    if (r.helyP1 != 0 && r.tag == kulcsok[k].tag) __builtin_prefetch(&(*lista_)[r.helyP1 - 1]);
  }
}

void NevIndex::KeresSok(std::span<const std::string_view> nevek, std::vector<std::uint32_t>& helyek) const {
  Kulcs kulcsok[kKoteg];
  for (std::size_t eleje = 0; eleje < nevek.size(); eleje += kKoteg) {
    const auto koteg = nevek.subspan(eleje, std::min(kKoteg, nevek.size() - eleje));
    Elokeszit(koteg, kulcsok);
    for (std::size_t k = 0; k < koteg.size(); ++k) {
      const std::int64_t hely = KeresKulcs(koteg[k], kulcsok[k]);
      helyek.push_back(hely < 0 ? kNincs : static_cast<std::uint32_t>(hely));
    }
  }
}

void NevIndex::Felvesz(std::span<const std::string_view> nevek, std::vector<std::uint32_t>& helyek) {
  Kulcs kulcsok[kKoteg];
  for (std::size_t eleje = 0; eleje < nevek.size(); eleje += kKoteg) {
    const auto koteg = nevek.subspan(eleje, std::min(kKoteg, nevek.size() - eleje));
    Elokeszit(koteg, kulcsok);
    for (std::size_t k = 0; k < koteg.size(); ++k) {
      // Growing comes before the probe, so the slot reference stays valid and a free slot exists.
      // With 64 slots, 48 names fit; the next name handled grows the table to 128, even if it is
      // already present. Keys made earlier stay usable because they do not depend on the table
      // size.
      if ((db_ + 1) * 4 > rekeszek_.size() * 3) Novel();
      const Kulcs& kulcs = kulcsok[k];
      const std::size_t maszk = rekeszek_.size() - 1;
      for (std::size_t i = Otthon(kulcs.tag, maszk);; i = (i + 1) & maszk) {
        Rekesz& r = rekeszek_[i];
        if (r.helyP1 == 0) {
          const auto uj = static_cast<std::uint32_t>(lista_->size());
          lista_->emplace_back(koteg[k]);
          r = Rekesz{kulcs.eleje, kulcs.tag, uj + 1};
          ++db_;
          helyek.push_back(uj);
          break;
        }
        // A name repeated within one batch matches the slot its first occurrence has just filled.
        if (Egyezik(r, kulcs, koteg[k])) {
          helyek.push_back(r.helyP1 - 1);
          break;
        }
      }
    }
  }
}

// For 100 names an empty table grows to 64, 128, then 256, since 101 * 4 = 404 exceeds 128 * 3 =
// 384.
void NevIndex::Foglal(std::size_t n) {
  while ((n + 1) * 4 > rekeszek_.size() * 3) Novel();
}

void NevIndex::Novel() {
  // The home slot comes from the stored tag, so growing reads no names.
  std::vector<Rekesz> regi;
  regi.swap(rekeszek_);
  rekeszek_.assign(regi.empty() ? 64 : regi.size() * 2, Rekesz{0, 0, 0});
  const std::size_t maszk = rekeszek_.size() - 1;
  for (const Rekesz& r : regi) {
    if (r.helyP1 == 0) continue;
    // Stored names are distinct, so the first free slot will do without comparing.
    std::size_t i = Otthon(r.tag, maszk);
    while (rekeszek_[i].helyP1 != 0) i = (i + 1) & maszk;
    rekeszek_[i] = r;
  }
}
