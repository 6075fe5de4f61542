// End-to-end runs of the textbook reading: a task typed as a textbook writes
// it, through every mode, with and without --tankonyvi (teszt/folyamat.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "teszt/folyamat.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using namespace teszt::e2e;

constexpr const char* kProgram = VESZT_BINARY;

// Lossless as meant (B->C joins the rows on B); read literally, " B" and
// " C" are names of their own and the verdict is the opposite.
constexpr const char* kSzokozos = "A, B\nB, C\n\nB -> C\n";
constexpr const char* kPontos = "A,B\nB,C\n\nB->C\n";
// Names written together beside commas: a split only suggested, never read.
constexpr const char* kKetes = "A,B,C\nC,D\n\nAB->D\n";
constexpr const char* kTobbErteku = "A,B\nA,C\n\nA->>B\n";

class TankonyviE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string sablon = (fs::temp_directory_path() / "veszt_tk_XXXXXX").string();
    ASSERT_NE(::mkdtemp(sablon.data()), nullptr);
    dir_ = sablon;
    Kiir(Ut("sz.txt"), kSzokozos);
    Kiir(Ut("p.txt"), kPontos);
    Kiir(Ut("k.txt"), kKetes);
    Kiir(Ut("m.txt"), kTobbErteku);
    Kiir(Ut("v.txt"), "vesztesegmentes: igen\n");
  }
  void TearDown() override {
    std::error_code h;
    fs::remove_all(dir_, h);
  }
  std::string Ut(const std::string& n) const { return dir_ + "/" + n; }
  std::string Olvas(const std::string& n) const {
    std::ifstream be(Ut(n), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>());
  }
  Eredmeny Futtat(const std::vector<std::string>& args) {
    Futas f;
    f.kornyezet = {"LC_ALL=C", "LANG=C"};
    Folyamat p = Indit(kProgram, args, f, dir_, dir_, std::to_string(++n_));
    return Var(p);
  }
  std::string dir_;
  int n_ = 0;
};

// The report: the literal reading's without the option, the textbook
// reading's with it, in either spelling.
TEST_F(TankonyviE2e, Jelentes) {
  struct Eset {
    const char* nev;
    std::vector<std::string> args;
    std::string jelentes;
  };
  const std::string betuSzerint = std::string(kSzokozos) + "\nnem vesztesegmentes\n";
  const std::string tankonyvi = std::string(kPontos) + "\nvesztesegmentes\n";
  const std::vector<Eset> esetek = {
      {"without the option, byte for byte as before", {"sz.txt", "r.txt"}, betuSzerint},
      {"--tankonyvi", {"--tankonyvi", "sz.txt", "r.txt"}, tankonyvi},
      {"--textbook, after the paths", {"sz.txt", "r.txt", "--textbook"}, tankonyvi},
      {"an exact task is the same either way", {"--tankonyvi", "p.txt", "r.txt"}, tankonyvi},
      // The split beside commas is a suggestion only: AB stays one name.
      {"an uncertain split is not read", {"--tankonyvi", "k.txt", "r.txt"},
       std::string(kKetes) + "\nvesztesegmentes\n"},
  };
  for (const Eset& e : esetek) {
    const Eredmeny r = Futtat(e.args);
    EXPECT_EQ(r.allapot, 0) << e.nev << ": " << r.hiba;
    EXPECT_EQ(r.hiba, "") << e.nev;
    EXPECT_EQ(Olvas("r.txt"), e.jelentes) << e.nev;
  }
}

// The explanation, text in both languages and JSON.
TEST_F(TankonyviE2e, Magyarazat) {
  const Eredmeny hu = Futtat({"--nyelv", "hu", "sz.txt"});
  EXPECT_TRUE(hu.ki.starts_with("Javasolt olvasat\n================\n")) << hu.ki;
  EXPECT_NE(hu.ki.find("----------\nA,B\nB,C\n\nB->C\n----------\n"), std::string::npos) << hu.ki;
  EXPECT_NE(hu.ki.find("\nDöntés a javasolt olvasatban: veszteségmentes\n"
                       "Döntés a fájl betű szerinti olvasatában: nem veszteségmentes\n"),
            std::string::npos)
      << hu.ki;
  // The literal verdict never stands alone as the answer.
  EXPECT_EQ(hu.ki.find("\nDöntés: nem veszteségmentes\n"), std::string::npos) << hu.ki;
  const Eredmeny en = Futtat({"--nyelv", "en", "sz.txt"});
  EXPECT_TRUE(en.ki.starts_with("Suggested reading\n")) << en.ki;
  EXPECT_NE(en.ki.find("\nVerdict of the suggested reading: lossless join\n"
                       "Verdict of the file read literally: not a lossless join\n"),
            std::string::npos)
      << en.ki;
  EXPECT_EQ(en.ki.find("\nVerdict: not a lossless join\n"), std::string::npos) << en.ki;

  const Json j = Json::parse(Futtat({"--json", "sz.txt"}).ki);
  EXPECT_EQ(j["dontes"], "nem vesztesegmentes");
  EXPECT_EQ(j["javasoltOlvasat"],
            Json::parse(R"({"feladat": "A,B\nB,C\n\nB->C\n", "dontes": "vesztesegmentes", "okok": ["szokoz"],
                            "kapcsolok": ["--tankonyvi"], "tobbErtekuSor": null})"));

  // With the option: the textbook reading's verdict, nothing else suggested.
  const Json t = Json::parse(Futtat({"--json", "--tankonyvi", "sz.txt"}).ki);
  EXPECT_EQ(t["dontes"], "vesztesegmentes");
  EXPECT_TRUE(t["javasoltOlvasat"].is_null());
  EXPECT_EQ(t["semak"], Json::parse(R"([["A","B"],["B","C"]])"));
  const Eredmeny tt = Futtat({"--tankonyvi", "--nyelv", "hu", "sz.txt"});
  EXPECT_TRUE(tt.ki.starts_with("A fájlt a --tankonyvi szerint olvastuk; amit így olvasott másképp:\n"
                                "  - szóköz a nevek vagy a nyíl körül\n"))
      << tt.ki;
  EXPECT_NE(tt.ki.find("\nDöntés: veszteségmentes\n"), std::string::npos) << tt.ki;

  // The uncertain split: suggested with its verdict, no option reads it.
  const Json k = Json::parse(Futtat({"--json", "k.txt"}).ki);
  EXPECT_EQ(k["dontes"], "vesztesegmentes");
  EXPECT_EQ(k["javasoltOlvasat"]["feladat"], "A,B,C\nC,D\n\nA,B->D\n");
  EXPECT_EQ(k["javasoltOlvasat"]["dontes"], "nem vesztesegmentes");
  EXPECT_EQ(k["javasoltOlvasat"]["kapcsolok"], Json::array());

  // A multivalued dependency: named, no verdict for it, and never read.
  const Json m = Json::parse(Futtat({"--json", "m.txt"}).ki);
  EXPECT_TRUE(m["javasoltOlvasat"]["dontes"].is_null());
  EXPECT_EQ(m["javasoltOlvasat"]["okok"], Json::parse(R"(["tobbErtekuFuggoseg"])"));
  EXPECT_EQ(m["javasoltOlvasat"]["tobbErtekuSor"], 4);
  EXPECT_EQ(m["javasoltOlvasat"]["kapcsolok"], Json::array());
}

// A task the textbook reading cannot read stops the run with one line and
// leaves no report behind.
TEST_F(TankonyviE2e, TobbErtekuNemOlvashato) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--tankonyvi", "m.txt", "r.txt"}, {"--tankonyvi", "m.txt"},
        {"--ertekel", "--tankonyvi", "m.txt", "v.txt"}}) {
    const Eredmeny r = Futtat(args);
    EXPECT_EQ(r.allapot, 1) << args.size();
    EXPECT_EQ(r.hiba,
              "vesztesegmentes: m.txt: a fájl 4. sora többértékű függőség (->>), amelyet az eszköz nem olvas, a "
              "--tankonyvi sem\n");
    EXPECT_EQ(r.ki, "");
    EXPECT_FALSE(fs::exists(Ut("r.txt")));
  }
}

// The grader: the task as read, said so in the notes and on standard
// error; with the option, the textbook reading, and the answer's task hash
// is still that of the file's bytes.
TEST_F(TankonyviE2e, Ertekeles) {
  const Eredmeny r = Futtat({"--ertekel", "--json", "sz.txt", "v.txt"});
  EXPECT_EQ(r.allapot, 0);
  const Json j = Json::parse(r.ki);
  EXPECT_EQ(j["pont"], 0.0) << "graded against the literal reading, which is lossy";
  ASSERT_EQ(j["megjegyzesek"].size(), 1u);
  EXPECT_EQ(j["megjegyzesek"][0]["kod"], "FELADAT_TANKONYVI");
  EXPECT_NE(j["megjegyzesek"][0]["uzenet"].get<std::string>().find("--tankonyvi"), std::string::npos);
  EXPECT_EQ(r.hiba.find("vesztesegmentes: sz.txt: "), 0u) << r.hiba;
  EXPECT_NE(r.hiba.find("--tankonyvi"), std::string::npos) << r.hiba;
  EXPECT_EQ(std::count(r.hiba.begin(), r.hiba.end(), '\n'), 1) << r.hiba;

  const Eredmeny t = Futtat({"--ertekel", "--json", "--textbook", "sz.txt", "v.txt"});
  EXPECT_EQ(t.allapot, 0);
  EXPECT_EQ(t.hiba, "");
  const Json tj = Json::parse(t.ki);
  EXPECT_EQ(tj["pont"], 1.0);
  EXPECT_EQ(tj["megjegyzesek"], Json::array());

  // The exact task gets no note.
  const Json p = Json::parse(Futtat({"--ertekel", "--json", "p.txt", "v.txt"}).ki);
  EXPECT_EQ(p["megjegyzesek"], Json::array());
}

TEST_F(TankonyviE2e, CsakFeladattal) {
  const Eredmeny r = Futtat({"--general", "d", "--tankonyvi"});
  EXPECT_EQ(r.allapot, 2);
  EXPECT_NE(r.hiba.find("--tankonyvi"), std::string::npos) << r.hiba;
}

}  // namespace
