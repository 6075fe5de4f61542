// End-to-end runs of the grader: the built tool as a separate process
// (teszt/folyamat.h), its output forms and its exit statuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "teszt/folyamat.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using namespace teszt::e2e;

constexpr const char* kProgram = VESZT_BINARY;

constexpr const char* kFeladat = "A,B\nB,C\n\nA->B\nB->C\n";

class ErtekelesE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string sablon = (fs::temp_directory_path() / "veszt_ert_XXXXXX").string();
    ASSERT_NE(::mkdtemp(sablon.data()), nullptr);
    dir_ = sablon;
    Kiir(Ut("f.txt"), kFeladat);
  }
  void TearDown() override {
    std::error_code h;
    fs::remove_all(dir_, h);
  }
  std::string Ut(const std::string& n) const { return dir_ + "/" + n; }
  Eredmeny Futtat(const std::vector<std::string>& args, const std::string& be = "") {
    Futas f;
    f.bemenet = Bemenet::Csobol(be);
    f.kornyezet = {"LC_ALL=C", "LANG=C"};
    Folyamat p = Indit(kProgram, args, f, dir_, dir_, std::to_string(++n_));
    CsobeIr(p.cso, be);
    return Var(p);
  }
  std::string dir_;
  int n_ = 0;
};

// Exit status, and what goes where, for each kind of run.
TEST_F(ErtekelesE2e, KilepesiAllapotok) {
  Kiir(Ut("jo.txt"), "vesztesegmentes: igen\nkulcsok: A\n");
  Kiir(Ut("rossz.txt"), "vesztesegmentes: nem\nkulcsok: A,B\n");
  Kiir(Ut("olvashatatlan.txt"), "vesztesegmentes: igen\nkulcsok: A,Q\n");
  Kiir(Ut("pontozas.json"), "{\"kulcsok\": 4}");
  Kiir(Ut("rossz_pontozas.json"), "{\"kulcs\": 4}");
  struct Eset {
    std::vector<std::string> args;
    int allapot;
    bool kimenet;  // something on standard output
    bool hiba;     // one line on standard error
  };
  const Eset esetek[] = {
      {{"--ertekel", "f.txt", "jo.txt"}, 0, true, false},
      {{"--ertekel", "f.txt", "rossz.txt"}, 0, true, false},
      {{"--ertekel", "f.txt", "olvashatatlan.txt"}, 3, true, false},
      {{"--ertekel", "f.txt", "jo.txt", "olvashatatlan.txt"}, 3, true, false},
      // An answer that cannot be read is a grade of its own, not gradable;
      // the others are still graded.
      {{"--ertekel", "f.txt", "nincs.txt"}, 3, true, true},
      {{"--ertekel", "f.txt", "jo.txt", "nincs.txt", "rossz.txt"}, 3, true, true},
      {{"--ertekel", "f.txt", "."}, 3, true, true},
      {{"--ertekel", "nincs.txt", "jo.txt"}, 1, false, true},
      {{"--ertekel", "--pontozas", "pontozas.json", "f.txt", "jo.txt"}, 0, true, false},
      {{"--ertekel", "--pontozas=rossz_pontozas.json", "f.txt", "jo.txt"}, 1, false, true},
      {{"--ertekel", "--visszajelzes=tobb", "f.txt", "jo.txt"}, 2, false, true},
      {{"--ertekel", "f.txt"}, 2, false, true},
  };
  for (const Eset& e : esetek) {
    std::string nev;
    for (const auto& a : e.args) nev += a + " ";
    const Eredmeny r = Futtat(e.args);
    EXPECT_EQ(r.allapot, e.allapot) << nev << r.hiba;
    EXPECT_EQ(!r.ki.empty(), e.kimenet) << nev << r.ki;
    if (e.hiba) {
      EXPECT_TRUE(r.hiba.starts_with("vesztesegmentes: ")) << nev << r.hiba;
    } else {
      EXPECT_EQ(r.hiba, "") << nev;
    }
  }
}

// --json: one object for one answer, an array for several, from files and
// from standard input, in both forms; --csv: a header and a line each.
TEST_F(ErtekelesE2e, JsonEsCsv) {
  Kiir(Ut("a.txt"), "vesztesegmentes: igen\nkulcsok: A | B\n");
  Kiir(Ut("b.json"), R"({"vesztesegmentes": true, "kulcsok": [["A"]], "fedes": ["A->B", "B->C"]})");
  Eredmeny r = Futtat({"--ertekel", "--json", "f.txt", "a.txt"});
  ASSERT_EQ(r.allapot, 0) << r.hiba;
  Json j = Json::parse(r.ki);
  ASSERT_TRUE(j.is_object()) << r.ki;
  EXPECT_EQ(j["fajl"], "a.txt");
  EXPECT_EQ(j["pont"], 1.0);
  EXPECT_EQ(j["max"], 3.0);
  EXPECT_EQ(j["tetelek"][1]["kod"], "KULCS_NEM_SZUPERKULCS");

  r = Futtat({"--ertekel", "--json", "--nyelv=en", "f.txt", "a.txt", "-"},
             R"({"vesztesegmentes": true, "kulcsok": [["A"]], "fedes": ["A->B", "B->C"]})");
  ASSERT_EQ(r.allapot, 0) << r.hiba;
  j = Json::parse(r.ki);
  ASSERT_TRUE(j.is_array()) << r.ki;
  ASSERT_EQ(j.size(), 2u);
  EXPECT_EQ(j[1]["fajl"], "standard bemenet");
  EXPECT_EQ(j[1]["pont"], 5.0);
  EXPECT_EQ(j[1]["nyelv"], "en");
  EXPECT_EQ(j[1]["tetelek"][0]["uzenet"], "Correct.");
  EXPECT_EQ(j[1]["tetelek"][1]["nev"], "keys");
  EXPECT_EQ(j[1]["tetelek"][1]["tetel"], "kulcsok");

  r = Futtat({"--ertekel", "--csv", "f.txt", "a.txt", "b.json"});
  ASSERT_EQ(r.allapot, 0) << r.hiba;
  EXPECT_EQ(r.ki,
            "fajl,valtozat,pont,max,szazalek,ertekelheto,ok,vesztesegmentes,lezarasok,kulcsok,fedes,normalformak,"
            "fuggosegorzo,elveszett,javitas,felbontas3nf,felbontasBcnf,tanuSor,teljesNormalforma,bcnfValasztas\n"
            "a.txt,,1,3,33.33,igen,,1,,0,,,,,,,,,,\n"
            "b.json,,5,5,100,igen,,1,,2,2,,,,,,,,,\n");
}

// The text for a person names each item with its points and its finding, in
// the language asked for; the unreadable part is named with its line, apart
// from the items; an answer that cannot be graded shows no total, and an
// item that was not read no score.
TEST_F(ErtekelesE2e, SzovegEmberre) {
  Kiir(Ut("v.txt"), "vesztesegmentes: igen\nkulcsok: A,B\nfedes: A->B; B=>C\n");
  const Eredmeny hu = Futtat({"--ertekel", "f.txt", "v.txt"});
  EXPECT_EQ(hu.allapot, 3);
  EXPECT_EQ(hu.ki,
            "v.txt: nem értékelhető, a tételek pontjai nem számítanak\n"
            "  vesztesegmentes: 1 / 1 (helyes) Helyes.\n"
            "  kulcsok: 0 / 2 (hibás) A,B szuperkulcs, de nem minimális. Hiányzó jelöltkulcsok száma: 1.\n"
            "  fedes: (olvashatatlan) Ez a tétel nem olvasható, ezért nem értékeltük; a hiba helyét lásd lent.\n"
            "\n"
            "Olvashatatlan részek:\n"
            "  3. sor: hibás függőség: B=>C (alakja: A,B->C)\n"
            "A válasz nem értékelhető: javítsd az olvashatatlan részeket, és küldd be újra.\n");
  const Eredmeny en = Futtat({"--ertekel", "--nyelv", "en", "--visszajelzes=megoldas", "f.txt", "v.txt"});
  EXPECT_NE(en.ki.find("  keys: 0 / 2 (wrong) A,B is a superkey but not minimal. It can do without: B. "
                       "Candidate keys missing: 1. The candidate keys: A.\n"),
            std::string::npos)
      << en.ki;
}

}  // namespace
