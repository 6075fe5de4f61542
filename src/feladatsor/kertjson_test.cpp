#include "feladatsor/kertjson.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The request's JSON form reads back to the same request; what is not that
// form is refused.
TEST(Feladatsor, KertJsonOdaVissza) {
  Kert teljes;
  teljes.attributumok = Tartomany{6, 8};
  teljes.semak = Tartomany{2, 2};
  teljes.fuggosegek = Tartomany{0, 5};
  teljes.bal = Tartomany{1, 2};
  teljes.menetek = Tartomany{1, 3};
  teljes.kulcsok = Tartomany{2, 4};
  teljes.vesztesegmentes = false;
  teljes.fuggosegorzo = true;
  teljes.normalforma = Normalforma::k3NF;
  teljes.nevek = NevForras::kSzavak;
  teljes.engedett = {true, false, true, false};
  Kert angol;
  angol.nevek = NevForras::kAngolSzavak;
  EXPECT_NE(KertJson(angol).find("\"nevek\":\"szavak-en\""), std::string::npos)
      << "the words' language is recorded: " << KertJson(angol);
  for (const Kert& k : {Kert{}, teljes, angol}) {
    const std::optional<Kert> vissza = KertJsonbol(KertJson(k));
    ASSERT_TRUE(vissza) << KertJson(k);
    EXPECT_EQ(static_cast<const Tulajdonsagok&>(*vissza), static_cast<const Tulajdonsagok&>(k)) << KertJson(k);
    EXPECT_EQ(vissza->nevek, k.nevek) << KertJson(k);
    EXPECT_EQ(vissza->engedett, k.engedett) << KertJson(k);
  }
  // A set's request from before the exclusions: it allowed all of them.
  const std::optional<Kert> regi = KertJsonbol("{\"semak\": {\"tol\": 2, \"ig\": 3}, \"nevek\": \"betuk\"}");
  ASSERT_TRUE(regi);
  EXPECT_EQ(regi->engedett, (Elfajulasok{true, true, true, true}));
  EXPECT_EQ(KertJson(Kert{}), "{\"nevek\":\"betuk\",\"engedd\":[]}");
  for (const char* rossz : {"[]", "{\"x\": 1}", "{\"semak\": 2}", "{\"semak\": {\"tol\": 3, \"ig\": 2}}",
                            "{\"semak\": {\"tol\": 1, \"ig\": 1000001}}", "{\"semak\": {\"tol\": -1, \"ig\": 2}}",
                            "{\"normalforma\": \"4NF\"}", "{\"vesztesegmentes\": \"igen\"}", "{\"nevek\": \"szamok\"}",
                            "{\"engedd\": \"teljes\"}", "{\"engedd\": [\"whole\"]}", "{\"engedd\": [1]}", "{"}) {
    EXPECT_FALSE(KertJsonbol(rossz)) << rossz;
  }
}

}  // namespace
