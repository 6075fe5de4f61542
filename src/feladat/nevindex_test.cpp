#include "feladat/nevindex.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace std::string_literals;

// Names that differ only where a slot's copy of the name ends: in length, in
// zero bytes that padding would hide, and after the first 8 bytes.
std::vector<std::string> Nehezek() {
  std::vector<std::string> nevek = {""s, "\0"s, "\0\0"s, "a"s, "a\0"s, "a\0\0\0\0\0\0"s, "a\0\0\0\0\0\0\0"s,
                                    "a\0\0\0\0\0\0\0\0"s, "abcdefgh"s, "abcdefghi"s, "abcdefghj"s,
                                    "abcdefgh\0"s, "abcdefghijklmnop"s, "abcdefghijklmnoq"s,
                                    std::string(15, 'x'), std::string(16, 'x'), std::string(17, 'x'),
                                    std::string(300, 'y'), std::string(300, 'y') + "z"};
  for (int n = 0; n <= 20; ++n) nevek.push_back(std::string(static_cast<std::size_t>(n), 'q'));
  // Names of up to 17 bytes that differ in one byte only, at every place.
  for (std::size_t n = 1; n <= 17; ++n) {
    for (std::size_t i = 0; i < n; ++i) {
      std::string nev(n, 'm');
      nev[i] = 'M';
      nevek.push_back(nev);
    }
  }
  return nevek;
}

TEST(NevIndex, ReferenciavalEgyezik) {
  // Insert and look up in batches of every size around the prefetch batch,
  // with repeats, against a plain map.
  std::mt19937 gen(7);
  std::vector<std::string> keszlet = Nehezek();
  for (int i = 0; i < 5000; ++i) keszlet.push_back(std::string("n").append(std::to_string(gen() % 3000)));
  std::vector<std::string> kulsok = {"zz"s, "abcdefg"s, "abcdefghk"s, "\0\0\0"s, std::string(14, 'x')};

  for (const std::size_t koteg : {std::size_t{1}, std::size_t{31}, NevIndex::kKoteg, std::size_t{100}}) {
    std::vector<std::string_view> lista;
    NevIndex index;
    index.Kot(&lista);
    NevIndex kotetlen;  // keeps no list: numbers only
    std::unordered_map<std::string, std::uint32_t> referencia;
    for (std::size_t eleje = 0; eleje < keszlet.size(); eleje += koteg) {
      std::vector<std::string_view> adag;
      for (std::size_t i = eleje; i < std::min(keszlet.size(), eleje + koteg); ++i) adag.push_back(keszlet[i]);
      std::vector<std::uint32_t> helyek, kotetlenHelyek;
      index.Felvesz(adag, helyek);
      kotetlen.Felvesz(adag, kotetlenHelyek);
      EXPECT_EQ(kotetlenHelyek, helyek) << "batch " << koteg << ", without a list, from name #" << eleje;
      ASSERT_EQ(helyek.size(), adag.size());
      for (std::size_t i = 0; i < adag.size(); ++i) {
        const auto [hol, uj] = referencia.emplace(std::string(adag[i]), static_cast<std::uint32_t>(referencia.size()));
        EXPECT_EQ(helyek[i], hol->second) << "batch " << koteg << ", name #" << eleje + i;
      }
    }
    ASSERT_EQ(lista.size(), referencia.size()) << "batch " << koteg;
    EXPECT_EQ(kotetlen.Db(), referencia.size()) << "batch " << koteg;
    for (const auto& [nev, hely] : referencia) {
      EXPECT_EQ(index.Keres(nev), hely) << "batch " << koteg;
      EXPECT_EQ(lista[hely], nev) << "batch " << koteg;
    }
    std::vector<std::string_view> keresett(kulsok.begin(), kulsok.end());
    keresett.push_back(keszlet[0]);
    std::vector<std::uint32_t> helyek;
    index.KeresSok(keresett, helyek);
    for (std::size_t i = 0; i < kulsok.size(); ++i) {
      EXPECT_EQ(helyek[i], NevIndex::kNincs) << "batch " << koteg << ", absent name #" << i;
      EXPECT_EQ(index.Keres(kulsok[i]), -1) << "batch " << koteg << ", absent name #" << i;
    }
    EXPECT_EQ(helyek.back(), referencia.at(keszlet[0])) << "batch " << koteg;
  }
}

TEST(NevIndex, FoglalasUtanIs) {
  // A table sized in advance finds the same positions.
  std::vector<std::string> nevek = Nehezek();
  std::vector<std::string_view> lista;
  NevIndex index;
  index.Kot(&lista);
  index.Foglal(nevek.size());
  std::vector<std::string_view> adag(nevek.begin(), nevek.end());
  std::vector<std::uint32_t> helyek;
  index.Felvesz(adag, helyek);
  for (std::size_t i = 0; i < nevek.size(); ++i) EXPECT_EQ(lista[helyek[i]], nevek[i]) << "name #" << i;
  EXPECT_EQ(lista.size(), nevek.size() - 1) << "one name is listed twice";  // std::string(0,'q') == ""
}

}  // namespace
