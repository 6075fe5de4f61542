#include "feladat/nevindex.h"

#include <algorithm>
#include <cstring>

namespace {

__extension__ typedef unsigned __int128 u128;

inline std::uint64_t Le32(const char* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

inline std::uint64_t Le64(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// The first min(n, 8) bytes at p, zero-padded, read without a variable-length
// copy and without reading past p + n.
inline std::uint64_t Eleje(const char* p, std::size_t n) {
  if (n >= 8) return Le64(p);
  if (n >= 4) return Le32(p) | (Le32(p + n - 4) << (8 * (n - 4)));
  if (n == 0) return 0;
  return std::uint64_t{static_cast<unsigned char>(p[0])} |
         (std::uint64_t{static_cast<unsigned char>(p[n / 2])} << (8 * (n / 2))) |
         (std::uint64_t{static_cast<unsigned char>(p[n - 1])} << (8 * (n - 1)));
}

// Multiplies and folds the 128-bit product: every output bit depends on
// every input bit of both factors.
inline std::uint64_t Mum(std::uint64_t a, std::uint64_t b) {
  const u128 r = static_cast<u128>(a) * b;
  return static_cast<std::uint64_t>(r) ^ static_cast<std::uint64_t>(r >> 64);
}

constexpr std::uint64_t kK0 = 0xa0761d6478bd642fULL;
constexpr std::uint64_t kK1 = 0xe7037ed1a0b428dbULL;
constexpr std::uint64_t kK2 = 0x8ebc6af09c88c6e3ULL;
constexpr std::uint64_t kK3 = 0x589965cc75374cc3ULL;

}  // namespace

std::uint64_t NevHash(std::string_view nev) {
  // Two products per 16 bytes, each factor keyed: a product that one chosen
  // word would zero still carries the other word, so no fixed prefix makes a
  // family of names collide.
  const auto Kevert = [](std::uint64_t x, std::uint64_t y, std::uint64_t h) {
    return Mum(x ^ kK1, y ^ h) ^ Mum(y ^ kK2, x ^ kK0 ^ h);
  };
  const char* p = nev.data();
  std::size_t n = nev.size();
  std::uint64_t h = kK0 ^ (n * kK3);
  std::uint64_t a, b;
  if (n <= 8) {
    a = Eleje(p, n);
    b = 0;
  } else if (n <= 16) {
    a = Le64(p);
    b = Le64(p + n - 8);
  } else {
    while (n > 16) {
      h = Kevert(Le64(p), Le64(p + 8), h);
      p += 16;
      n -= 16;
    }
    a = Le64(p + n - 16);
    b = Le64(p + n - 8);
  }
  return Mum(Kevert(a, b, h), kK3 ^ nev.size());
}

NevIndex::Kulcs NevIndex::KulcsKeszit(std::string_view nev) {
  Kulcs k;
  k.eleje = Eleje(nev.data(), nev.size());
  const auto felso = static_cast<std::uint32_t>(NevHash(nev) >> 32);
  k.tag = (felso & ~std::uint32_t{15}) | static_cast<std::uint32_t>(std::min<std::size_t>(nev.size(), 15));
  return k;
}

namespace {

// The home slot comes from the hash bits of the tag, not from its length.
// Tables of any size: the 28 hash bits of the tag scaled onto the slots.
inline std::size_t Otthon(std::uint32_t tag, std::size_t meret) {
  return static_cast<std::size_t>((std::uint64_t{tag >> 4} * meret) >> 28);
}
inline std::size_t Utana(std::size_t i, std::size_t meret) { return i + 1 == meret ? 0 : i + 1; }

}  // namespace

std::int64_t NevIndex::KeresKulcs(std::string_view nev, const Kulcs& k) const {
  if (rekeszek_.empty()) return -1;
  const std::size_t meret = rekeszek_.size();
  for (std::size_t i = Otthon(k.tag, meret);; i = Utana(i, meret)) {
    const Rekesz& r = rekeszek_[i];
    if (r.helyP1 == 0) return -1;
    if (Egyezik(r, k, nev)) return r.helyP1 - 1;
  }
}

std::int64_t NevIndex::Keres(std::string_view nev) const { return KeresKulcs(nev, KulcsKeszit(nev)); }

void NevIndex::Elokeszit(std::span<const std::string_view> nevek, Kulcs* kulcsok) const {
  // Prefetches the home slots, then, for names longer than a slot holds, the
  // views those slots point to, so that the lookups that follow find them in
  // the cache.
  for (std::size_t k = 0; k < nevek.size(); ++k) kulcsok[k] = KulcsKeszit(nevek[k]);
  if (rekeszek_.empty()) return;
  const std::size_t meret = rekeszek_.size();
  for (std::size_t k = 0; k < nevek.size(); ++k) __builtin_prefetch(&rekeszek_[Otthon(kulcsok[k].tag, meret)]);
  for (std::size_t k = 0; k < nevek.size(); ++k) {
    if (nevek[k].size() <= 8) continue;
    const Rekesz& r = rekeszek_[Otthon(kulcsok[k].tag, meret)];
    if (r.helyP1 != 0 && r.tag == kulcsok[k].tag) __builtin_prefetch(&hosszuak_[r.eleje]);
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
      if ((db_ + 1) * 4 > rekeszek_.size() * 3) Novel();
      const Kulcs& kulcs = kulcsok[k];
      const std::size_t meret = rekeszek_.size();
      for (std::size_t i = Otthon(kulcs.tag, meret);; i = Utana(i, meret)) {
        Rekesz& r = rekeszek_[i];
        if (r.helyP1 == 0) {
          const auto uj = static_cast<std::uint32_t>(db_);
          if (lista_ != nullptr) lista_->emplace_back(koteg[k]);
          std::uint64_t eleje = kulcs.eleje;
          if (koteg[k].size() > 8) {
            eleje = hosszuak_.size();
            hosszuak_.push_back(koteg[k]);
          }
          r = Rekesz{eleje, kulcs.tag, uj + 1};
          ++db_;
          helyek.push_back(uj);
          break;
        }
        if (Egyezik(r, kulcs, koteg[k])) {
          helyek.push_back(r.helyP1 - 1);
          break;
        }
      }
    }
  }
}

void NevIndex::Foglal(std::size_t n) {
  // The least size that keeps n names within the load limit of 3/4.
  const std::size_t meret = std::max<std::size_t>(64, ((n + 1) * 4 + 2) / 3);
  if (meret > rekeszek_.size()) Novel(meret);
}

void NevIndex::Novel() { Novel(rekeszek_.empty() ? 64 : rekeszek_.size() * 2); }

void NevIndex::Novel(std::size_t meret) {
  // The home slot comes from the stored tag, so growing reads no names.
  std::vector<Rekesz> regi;
  regi.swap(rekeszek_);
  rekeszek_.assign(meret, Rekesz{0, 0, 0});
  const std::size_t ujMeret = rekeszek_.size();
  for (const Rekesz& r : regi) {
    if (r.helyP1 == 0) continue;
    std::size_t i = Otthon(r.tag, ujMeret);
    while (rekeszek_[i].helyP1 != 0) i = Utana(i, ujMeret);
    rekeszek_[i] = r;
  }
}
