// The engine's building blocks against plain standard containers.
#include "motor/epitokovek.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

// Six singletons get joined step by step; the expected representatives follow from union by size,
// where a tie keeps the first argument.
TEST(UnioKereso, EgyesitesEsMeret) {
  UnioKereso u;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(u.Uj(), static_cast<std::uint32_t>(i));
  const auto [a, b] = u.Egyesit(0, 1);
  EXPECT_EQ(a, 0u) << "a tie keeps the first";
  EXPECT_EQ(b, 1u);
  // {0,1} is larger than {2}: it stays whichever side it is passed on.
  const auto [c, d] = u.Egyesit(2, u.Keres(1));
  // Sizes are stored negated: element 2 holds -1 and element 0 holds -2, so Egyesit swaps its
  // arguments and returns {0, 2}.
  EXPECT_EQ(c, 0u) << "the larger set stays";
  EXPECT_EQ(d, 2u);
  EXPECT_EQ(u.Meret(0), 3u);
  EXPECT_EQ(u.Keres(2), 0u);
  EXPECT_EQ(u.Keres(5), 5u);
  EXPECT_TRUE(u.GyokerE(5));
  EXPECT_FALSE(u.GyokerE(1));
}

TEST(UnioKereso, VeletlenEgyesitesekEgyTombbel) {
  // Against a naive labelling that relabels a whole set on each union.
  std::mt19937 g(5);
  constexpr int kN = 300;
  UnioKereso u;
  std::vector<int> cimke(kN);
  for (int i = 0; i < kN; ++i) {
    u.Uj();
    cimke[i] = i;
  }
  for (int k = 0; k < 400; ++k) {
    const int x = static_cast<int>(g() % kN), y = static_cast<int>(g() % kN);
    const std::uint32_t gx = u.Keres(x), gy = u.Keres(y);
    // Egyesit needs two different representatives. Given the same one twice it would make that
    // element its own parent, and Keres would then loop forever.
    if (gx != gy) u.Egyesit(gx, gy);
    // Copied first, because the loop overwrites cimke[y] itself while other elements still have to
    // be compared with the old label.
    const int regi = cimke[y];
    for (int& c : cimke) {
      if (c == regi) c = cimke[x];
    }
    const int p = static_cast<int>(g() % kN), q = static_cast<int>(g() % kN);
    // Only the partition is compared: a label need not equal the representative, since the
    // labelling ignores set sizes.
    ASSERT_EQ(u.Keres(p) == u.Keres(q), cimke[p] == cimke[q]) << "step " << k << ": " << p << " and " << q;
  }
}

TEST(ParTabla, BeszurKeresTorolMintEgyMap) {
  // Small key ranges force long probe runs, wrap-around and back-shifts.
  std::mt19937 g(11);
  ParTabla t;
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> m;
  for (int k = 0; k < 20000; ++k) {
    // At most 1600 distinct keys. The table starts with 64 slots and doubles at the 45th entry, as
    // 45 * 10 > 64 * 7.
    const std::uint32_t a = g() % 40, b = g() % 40;
    const auto it = m.find({a, b});
    if (g() % 3 == 0) {
      ASSERT_EQ(t.Torol(a, b), it == m.end() ? ParTabla::kNincs : it->second) << "step " << k << ": removed value";
      if (it != m.end()) m.erase(it);
    } else if (it == m.end()) {
      // Beszur does not look for an existing key, so it is reached only when the map lacks it.
      // Values below 1000 cannot be mistaken for kNincs.
      const std::uint32_t e = g() % 1000;
      t.Beszur(a, b, e);
      m[{a, b}] = e;
    }
    // A second, independent key also catches a removal that made some other entry unreachable.
    const std::uint32_t x = g() % 40, y = g() % 40;
    const auto vart = m.find({x, y});
    ASSERT_EQ(t.Keres(x, y), vart == m.end() ? ParTabla::kNincs : vart->second) << "step " << k;
    ASSERT_EQ(t.Db(), m.size()) << "step " << k;
  }
  std::size_t bejart = 0;
  t.Bejar([&](std::uint32_t a, std::uint32_t b, std::uint32_t e) {
    ++bejart;
    EXPECT_EQ(m.at({a, b}), e) << a << "," << b;
  });
  EXPECT_EQ(bejart, m.size());
}

TEST(ParTabla, NagyKulcsok) {
  ParTabla t;
  // The largest allowed a: a + 1 is 0xffffffff, while one more would wrap to 0, the mark of an
  // empty slot.
  t.Beszur(0xfffffffeu, 0xffffffffu, 7);
  t.Beszur(0, 0, 8);
  EXPECT_EQ(t.Keres(0xfffffffeu, 0xffffffffu), 7u);
  EXPECT_EQ(t.Keres(0, 0), 8u);
  EXPECT_EQ(t.Keres(0xfffffffeu, 0), ParTabla::kNincs);
  t.Torol(0, 0);
  EXPECT_EQ(t.Keres(0, 0), ParTabla::kNincs);
  EXPECT_EQ(t.Keres(0xfffffffeu, 0xffffffffu), 7u);
}

TEST(Rongyos, EpitesParokbolEsHozzafuzes) {
  Rongyos r;
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> parok = {{2, 5}, {0, 1}, {2, 6}, {0, 3}};
  // Epit calls this twice, first to count and then to fill. The counts give the bounds 0, 2, 2, 4,
  // 4 over the values 1, 3, 5, 6.
  r.Epit(4, [&](auto f) {
    for (const auto& [k, e] : parok) f(k, e);
  });
  ASSERT_EQ(r.KulcsDb(), 4u);
  EXPECT_EQ(std::vector<std::uint32_t>(r[0].begin(), r[0].end()), (std::vector<std::uint32_t>{1, 3}))
      << "values keep their order";
  EXPECT_TRUE(r[1].empty());
  EXPECT_EQ(std::vector<std::uint32_t>(r[2].begin(), r[2].end()), (std::vector<std::uint32_t>{5, 6}));
  EXPECT_TRUE(r[3].empty()) << "a key past the last pair";
  EXPECT_EQ(r.Osszes(), 4u);

  Rongyos h;
  const std::vector<std::uint32_t> a = {9, 8}, ures;
  h.Hozzafuz(a);
  // An empty list still adds a bound, giving 0, 2, 2, 4, so the next list keeps key 2.
  h.Hozzafuz(ures);
  h.Hozzafuz(a);
  ASSERT_EQ(h.KulcsDb(), 3u);
  EXPECT_EQ(h.Hossz(0), 2u);
  EXPECT_EQ(h.Hossz(1), 0u);
  EXPECT_EQ(h[2][1], 8u);
}

}  // namespace
