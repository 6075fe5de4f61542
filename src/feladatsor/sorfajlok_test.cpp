#include "feladatsor/sorfajlok.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "feladat/sha256.h"
#include "magyarazat/json.h"

namespace {

// The key holds the task's JSON judgement unchanged, and the index the hash
// of the task's bytes; names are padded to the width of the count.
TEST(Feladatsor, KulcsEsIndex) {
  Kert k;
  const Feladatsor sor = FeladatsorKeszit(k, 5, 1000, 1000);
  ASSERT_EQ(sor.valtozatok.size(), 1u);
  const auto fajlok = FeladatsorFajlok(sor);
  ASSERT_EQ(fajlok.size(), 3u);
  EXPECT_EQ(fajlok[0].nev, "1000.txt");
  EXPECT_EQ(fajlok[1].nev, "1000.kulcs.json");
  EXPECT_EQ(fajlok[2].nev, "index.json");
  std::istringstream be(fajlok[0].tartalom);
  const Feladat f(be);
  const std::string itelet = MagyarazatJson(MagyarazatKeszit(f, "1000.txt"));
  const std::string& kulcs = fajlok[1].tartalom;
  EXPECT_NE(kulcs.find(",\"itelet\":" + itelet + "}\n"), std::string::npos) << kulcs;
  EXPECT_NE(fajlok[2].tartalom.find("\"sha256\":\"" + Sha256Hexa(fajlok[0].tartalom) + "\""), std::string::npos);
  EXPECT_NE(fajlok[2].tartalom.find("\"fajl\":\"1000.txt\""), std::string::npos);

  const Feladatsor kicsi = FeladatsorKeszit(k, 5, 12, 9);
  EXPECT_EQ(FeladatFajlNev(kicsi, kicsi.valtozatok.at(0)), "009.txt");
  EXPECT_EQ(KulcsFajlNev(kicsi, kicsi.valtozatok.at(0)), "009.kulcs.json");
}

}  // namespace
