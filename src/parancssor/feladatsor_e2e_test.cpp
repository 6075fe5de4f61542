// The exercise-set modes run as a separate process.
#include <cctype>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "teszt/folyamat.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The count of variants above which --general says first what it will take,
// as the manual page gives it (kBecslesHatar of the program).
constexpr std::size_t kBecslesHatar = 5000;

class FeladatsorE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string sablon = (fs::temp_directory_path() / "veszt_sor_XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs the writable buffer of `sablon`; the name
    // is copied to munka_ only once the directory exists.
    ASSERT_NE(::mkdtemp(sablon.data()), nullptr);
    munka_ = sablon;
    fs::create_directory(munka_ + "/.naplo");
  }
  void TearDown() override {
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    std::error_code h;
    fs::remove_all(munka_, h);
  }

  teszt::e2e::Eredmeny Futtat(const std::vector<std::string>& args, const std::string& konyvtar = {}) {
    teszt::e2e::Folyamat f = teszt::e2e::Indit(VESZT_BINARY, args, {}, konyvtar.empty() ? munka_ : konyvtar, munka_ + "/.naplo",
                                 std::to_string(++futasok_));
    return teszt::e2e::Var(f);
  }

  // The working directory's entries, the run logs left out.
  std::map<std::string, std::string> Munka() const {
    auto t = teszt::e2e::Tartalom(munka_);
    std::erase_if(t, [](const auto& e) { return e.first.starts_with(".naplo"); });
    return t;
  }

  std::string munka_;
  int futasok_ = 0;
};

// A set is written whole: the tasks, their keys, the index; the key holds
// what --json says of the task; the same options give the same bytes, and
// --csak the one variant as the set has it.
TEST_F(FeladatsorE2e, GeneralKulcsEsIsmetelheto) {
  const std::vector<std::string> opciok = {"--darab", "4", "--mag", "99", "--attributumok", "5-6",
                                           "--vesztesegmentes=igen", "--nevek", "szavak"};
  auto args = opciok;
  args.insert(args.begin(), {"--general", "sor"});
  const teszt::e2e::Eredmeny e = Futtat(args);
  ASSERT_EQ(e.allapot, 0) << e.hiba;
  EXPECT_EQ(e.ki, "");
  EXPECT_EQ(e.hiba, "");
  const auto t = Munka();
  std::vector<std::string> nevek;
  for (const auto& [nev, _] : t) nevek.push_back(nev);
  EXPECT_EQ(nevek, (std::vector<std::string>{"sor", "sor/001.kulcs.json", "sor/001.txt", "sor/002.kulcs.json",
                                             "sor/002.txt", "sor/003.kulcs.json", "sor/003.txt",
                                             "sor/004.kulcs.json", "sor/004.txt", "sor/index.json"}))
      << "nothing else, no temporary directory left";

  const json index = json::parse(t.at("sor/index.json"));
  EXPECT_EQ(index.at("formatum"), 1);
  // The set records its reading and the items its exercise asks: every one, at the grader's weights.
  EXPECT_EQ(index.at("olvasat"), json({{"tankonyvi", false}}));
  EXPECT_EQ(index.at("tetelek").at("vesztesegmentes"), 1);
  EXPECT_EQ(index.at("tetelek").at("kulcsok"), 2);
  ASSERT_EQ(index.at("valtozatok").size(), 4u);
  for (int i = 1; i <= 4; ++i) {
    const std::string szam = "00" + std::to_string(i);
    SCOPED_TRACE("variant " + szam);
    const json kulcs = json::parse(t.at("sor/" + szam + ".kulcs.json"));
    EXPECT_EQ(kulcs.at("valtozat").at("sorszam"), i);
    EXPECT_EQ(kulcs.at("valtozat").at("elert").at("vesztesegmentes"), true);
    const teszt::e2e::Eredmeny j = Futtat({"--json", szam + ".txt"}, munka_ + "/sor");
    ASSERT_EQ(j.allapot, 0) << j.hiba;
    EXPECT_EQ(kulcs.at("itelet"), json::parse(j.ki)) << "the key is the task's own JSON judgement";
    EXPECT_EQ(j.ki.find("\"dontes\":\"vesztesegmentes\"") != std::string::npos, true);
    const json& v = index.at("valtozatok").at(i - 1);
    EXPECT_EQ(v.at("fajl"), szam + ".txt");
    EXPECT_EQ(v.at("mag"), kulcs.at("valtozat").at("mag"));
    EXPECT_EQ(v.at("tulajdonsagok"), kulcs.at("valtozat").at("elert"));
  }

  args = opciok;
  args.insert(args.begin(), {"--general", "masik"});
  ASSERT_EQ(Futtat(args).allapot, 0);
  args = opciok;
  args.insert(args.begin(), {"--general", "egy", "--csak", "3"});
  ASSERT_EQ(Futtat(args).allapot, 0);
  const auto t2 = Munka();
  for (const auto& [nev, tartalom] : t) {
    if (nev == "sor") continue;
    EXPECT_EQ(t2.at("masik" + nev.substr(3)), tartalom) << nev;
  }
  EXPECT_EQ(t2.at("egy/003.txt"), t.at("sor/003.txt"));
  EXPECT_EQ(t2.at("egy/003.kulcs.json"), t.at("sor/003.kulcs.json"));
  EXPECT_EQ(t2.count("egy/001.txt"), 0u);
  EXPECT_EQ(json::parse(t2.at("egy/index.json")).at("valtozatok").at(0),
            index.at("valtozatok").at(2));
}

// A teacher's English command line writes the set its Hungarian spelling
// writes, byte for byte; --names words beside --lang en gives English names
// and records their language in the request.
TEST_F(FeladatsorE2e, GeneralAngolul) {
  struct Eset {
    const char* nev;
    std::vector<std::string> magyar, angol;
  };
  const Eset esetek[] = {
      {"structure and judged properties",
       {"--general", "hu", "--mag", "31", "--darab", "3", "--attributumok", "5-6", "--semak", "2-3", "--fuggosegek",
        "3", "--bal", "1-2", "--vesztesegmentes", "igen", "--normalforma", "2NF", "--fuggosegorzo", "nem"},
       {"--generate", "en", "--seed", "31", "--count", "3", "--attributes", "5-6", "--components", "2-3",
        "--dependencies", "3", "--left", "1-2", "--lossless", "yes", "--normal-form", "2NF", "--preserving", "no"}},
      {"passes, keys, one variant, words",
       {"--general", "hu", "--mag=8", "--darab=4", "--csak=2", "--menetek=1-2", "--kulcsok=2", "--nevek=szavak",
        "--nyelv=en"},
       {"--generate", "en", "--seed=8", "--count=4", "--only=2", "--passes=1-2", "--keys=2", "--names=words",
        "--lang=en"}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::error_code h;
    fs::remove_all(munka_ + "/hu", h);
    fs::remove_all(munka_ + "/en", h);
    const teszt::e2e::Eredmeny m = Futtat(e.magyar), a = Futtat(e.angol);
    ASSERT_EQ(m.allapot, 0) << m.hiba;
    ASSERT_EQ(a.allapot, 0) << a.hiba;
    const auto t = Munka();
    std::size_t fajlok = 0;
    for (const auto& [nev, tartalom] : t) {
      if (!nev.starts_with("hu/")) continue;
      ++fajlok;
      ASSERT_EQ(t.count("en/" + nev.substr(3)), 1u) << nev;
      EXPECT_EQ(t.at("en/" + nev.substr(3)), tartalom) << nev;
    }
    EXPECT_GE(fajlok, 3u);
  }
  // The second case's words are English, and the key says so.
  const auto t = Munka();
  const json kulcs = json::parse(t.at("en/002.kulcs.json"));
  EXPECT_EQ(kulcs.at("valtozat").at("kert").at("nevek"), "szavak-en");
  const std::string& feladat = t.at("en/002.txt");
  EXPECT_EQ(feladat.find_first_of("áéíóöőúüű"), std::string::npos) << feladat;
  EXPECT_EQ(feladat.find_first_of("ABCDEF"), std::string::npos) << feladat;
}

// What is not written: the working directory is as it was, the status and
// the message say why.
TEST_F(FeladatsorE2e, GeneralHibak) {
  struct Eset {
    const char* nev;
    std::vector<std::string> args;
    int allapot;
    const char* uzenet;
  };
  const Eset esetek[] = {
      {"a directory that is not empty", {"--general", "tele"}, 1,
       "vesztesegmentes: tele: a könyvtár létezik, és nem üres\n"},
      {"a file", {"--general", "fajl"}, 1, "vesztesegmentes: fajl: létezik, de nem könyvtár\n"},
      {"no parent", {"--general", "nincs/sor"}, 1,
       "vesztesegmentes: nincs/sor: nem írható: nincs ilyen fájl vagy könyvtár\n"},
      {"one component cannot be lossy",
       {"--general", "uj", "--semak", "1", "--vesztesegmentes", "nem", "--engedd", "teljes,ures-uldozes"}, 4,
       "vesztesegmentes: uj: egy változat sem készült el, ezért semmi nem íródott ki: 20000 próbálkozásból egyik "
       "sem felelt meg minden kért tulajdonságnak; leggyakrabban ez nem teljesült (20000 próbálkozásban): "
       "--vesztesegmentes nem\n"},
      {"one component cannot be lossy, in English", {"--generate", "uj", "--lang=en", "--components", "1", "--lossless", "no",
                                                      "--allow", "whole,no-steps"},
       4,
       "vesztesegmentes: uj: no variant was made, so nothing was written: none of 20000 tries met every property "
       "asked for; the one missed most often (in 20000 tries): --lossless no\n"},
      {"English, both ranges asked",
       {"--generate", "uj", "--lang", "en", "--attributes", "2", "--components", "1", "--left", "2"}, 4,
       "vesztesegmentes: uj: no variant was made, so nothing was written: none of 20000 tries met every property "
       "asked for; the one missed most often (in 20000 tries): --left 2 (with --attributes 2 as asked)\n"},
      // The user's own option is named, and the default it conflicts with;
      // by the English spelling in English, whichever was typed.
      {"two attributes and the default components", {"--general", "uj", "--nyelv", "en", "--attributumok", "2"}, 4,
       "vesztesegmentes: uj: no variant was made, so nothing was written: none of 20000 tries met every property "
       "asked for; the one missed most often (in 20000 tries): --attributes 2 (with the default --components 2-3)\n"},
      {"empty left sides and the default dependencies", {"--general", "uj", "--bal", "0"}, 4,
       "vesztesegmentes: uj: egy változat sem készült el, ezért semmi nem íródott ki: 20000 próbálkozásból egyik "
       "sem felelt meg minden kért tulajdonságnak; leggyakrabban ez nem teljesült (19995 próbálkozásban): "
       "--bal 0 (az alapértelmezett --fuggosegek 2-4 mellett)\n"},
      // What the defaults keep out, named with the option that allows it.
      {"one component is the whole schema", {"--general", "uj", "--semak", "1"}, 4,
       "vesztesegmentes: uj: egy változat sem készült el, ezért semmi nem íródott ki: 20000 próbálkozásból egyik "
       "sem felelt meg minden kért tulajdonságnak; leggyakrabban ez nem teljesült (20000 próbálkozásban): "
       "egyik komponens sem lehet a teljes séma (a --engedd teljes ezt megengedi)\n"},
      {"one component's empty chase, in English", {"--general", "uj", "--nyelv", "en", "--semak", "1", "--allow", "whole"},
       4,
       "vesztesegmentes: uj: no variant was made, so nothing was written: none of 20000 tries met every property "
       "asked for; the one missed most often (in 20000 tries): the chase must change something (--allow no-steps "
       "allows it)\n"},
      // Which variant was not made, and how many were before it.
      {"the tasks run out at the second variant",
       {"--general", "uj", "--nyelv", "en", "--attributumok", "2", "--semak", "1", "--fuggosegek", "1", "--allow",
        "whole,no-steps"},
       4,
       nullptr},
  };
  for (const Eset& e : esetek) {
    fs::create_directory(munka_ + "/tele");
    teszt::e2e::Kiir(munka_ + "/tele/regi.txt", "regi");
    teszt::e2e::Kiir(munka_ + "/fajl", "adat");
    const auto elotte = Munka();
    const teszt::e2e::Eredmeny r = Futtat(e.args);
    EXPECT_EQ(r.allapot, e.allapot) << e.nev;
    if (e.uzenet) {
      EXPECT_EQ(r.hiba, e.uzenet) << e.nev;
    } else {
      EXPECT_TRUE(r.hiba.starts_with("vesztesegmentes: uj: variant 2 was not made, so nothing was written (1 made "
                                     "before it): no variant different from the earlier ones in 20000 tries"))
          << e.nev << ": " << r.hiba;
    }
    EXPECT_EQ(Munka(), elotte) << e.nev << ": nothing written";
  }
  // A rare request that --csak shows meetable makes every variant.
  const teszt::e2e::Eredmeny ritka = Futtat({"--general", "ritka", "--darab", "5", "--attributumok", "6-8", "--normalforma",
                                      "BCNF", "--fuggosegorzo", "nem", "--kulcsok", "3-4"});
  EXPECT_EQ(ritka.allapot, 0) << ritka.hiba;
  EXPECT_EQ(Munka().count("ritka/005.txt"), 1u);
  // An empty directory is filled.
  fs::create_directory(munka_ + "/ures");
  const teszt::e2e::Eredmeny r = Futtat({"--general", "ures/", "--darab", "1"});
  EXPECT_EQ(r.allapot, 0) << r.hiba;
  EXPECT_EQ(Munka().count("ures/001.txt"), 1u);
}

// The exports read a set only as --general wrote it: a changed task or a
// missing index is an error, and the output file is not created.
TEST_F(FeladatsorE2e, ExportCsakEpFeladatsorbol) {
  ASSERT_EQ(Futtat({"--general", "sor", "--darab", "2"}).allapot, 0);
  const teszt::e2e::Eredmeny jo = Futtat({"--moodle", "jo.xml", "sor"});
  ASSERT_EQ(jo.allapot, 0) << jo.hiba;
  EXPECT_EQ(jo.hiba, "");
  EXPECT_TRUE(Munka().at("jo.xml").starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"));

  for (const bool csakFeladatok : {false, true}) {
    std::vector<std::string> args = {"--nyomtat", "lap.html", "sor"};
    if (csakFeladatok) args.push_back("--csak-feladatok");
    const teszt::e2e::Eredmeny r = Futtat(args);
    ASSERT_EQ(r.allapot, 0) << r.hiba;
    const std::string lap = Munka().at("lap.html");
    EXPECT_TRUE(lap.starts_with("<!DOCTYPE html>\n")) << csakFeladatok;
    EXPECT_EQ(lap.find("<h1>Megoldások</h1>") != std::string::npos, !csakFeladatok) << csakFeladatok;
  }

  struct Eset {
    const char* nev;
    std::function<void()> elront;
    const char* uzenet;
  };
  const Eset esetek[] = {
      {"a task changed after generating", [&] { teszt::e2e::Kiir(munka_ + "/sor/002.txt", "A,B\n\nA->B\n"); },
       "vesztesegmentes: sor/002.txt: a feladat bájtjai eltérnek az index.json-ban rögzítettektől; a feladatsort "
       "újra kell generálni\n"},
      {"no index", [&] { fs::remove(munka_ + "/sor/index.json"); },
       "vesztesegmentes: sor/index.json: nincs ilyen fájl vagy könyvtár\n"},
      {"not an index", [&] { teszt::e2e::Kiir(munka_ + "/sor/index.json", "{\"formatum\": 3}"); },
       "vesztesegmentes: sor/index.json: az index.json nem egy generált feladatsor indexe: formatum\n"},
  };
  for (const Eset& e : esetek) {
    e.elront();
    const teszt::e2e::Eredmeny r = Futtat({"--moodle", "ki.xml", "sor"});
    EXPECT_EQ(r.allapot, 1) << e.nev;
    EXPECT_EQ(r.hiba, e.uzenet) << e.nev;
    EXPECT_EQ(Munka().count("ki.xml"), 0u) << e.nev;
  }
}

// --cim (--title) reaches each export as written: the sheet's title, the
// Moodle category's last name (with no '/' that would split its path) and
// PrairieLearn's title; without it each is named after the set's directory.
TEST_F(FeladatsorE2e, CimMindenKivitelben) {
  ASSERT_EQ(Futtat({"--general", "sor", "--darab", "2"}).allapot, 0);
  const std::string cim = " ZH 1/2 <b>&\"x\" 'é' ";
  // The category's name as Moodle stores it: the XML text's references
  // decoded, then the HTML character references (&#NN;) the tool writes.
  const auto Kategoria = [&](const std::string& xml) {
    const std::string eleje = "<category><text>$course$/vesztesegmentes/";
    const std::size_t p = xml.find(eleje) + eleje.size();
    std::string nev = xml.substr(p, xml.find("</text>", p) - p);
    EXPECT_EQ(nev.find('/'), std::string::npos) << "a '/' would split the category path: " << nev;
    std::string xmlbol;
    for (std::size_t i = 0; i < nev.size(); ++i) {
      if (nev.compare(i, 5, "&amp;") == 0) xmlbol += '&', i += 4;
      else if (nev.compare(i, 4, "&lt;") == 0) xmlbol += '<', i += 3;
      else if (nev.compare(i, 4, "&gt;") == 0) xmlbol += '>', i += 3;
      else xmlbol += nev[i];
    }
    std::string ki;
    for (std::size_t i = 0; i < xmlbol.size(); ++i) {
      const std::size_t v = xmlbol.find(';', i);
      if (xmlbol.compare(i, 2, "&#") == 0 && v != std::string::npos) {
        const long k = std::stol(xmlbol.substr(i + 2, v - i - 2));
        ki += k == 160 ? ' ' : static_cast<char>(k);
        i = v;
      } else {
        ki += xmlbol[i];
      }
    }
    return ki;
  };
  for (const bool adott : {true, false}) {
    SCOPED_TRACE(adott ? "with --cim" : "without");
    std::vector<std::string> tobb;
    if (adott) tobb = {"--cim", cim};
    std::vector<std::string> args = {"--nyomtat", "lap.html", "sor"};
    args.insert(args.end(), tobb.begin(), tobb.end());
    ASSERT_EQ(Futtat(args).allapot, 0);
    const std::string lap = Munka().at("lap.html");
    EXPECT_NE(lap.find(adott ? "<title> ZH 1/2 &lt;b&gt;&amp;&quot;x&quot; &#39;é&#39; </title>"
                             : "<title>Feladatsor: sor</title>"),
              std::string::npos);
    args = {"--moodle", "k.xml", "sor"};
    if (adott) args.insert(args.end(), {"--title", cim});
    ASSERT_EQ(Futtat(args).allapot, 0);
    EXPECT_EQ(Kategoria(Munka().at("k.xml")), adott ? cim : "sor");
    args = {"--prairielearn", adott ? "pl1" : "pl2", "sor", "--kep", "tanszek/ertekelo:1"};
    args.insert(args.end(), tobb.begin(), tobb.end());
    ASSERT_EQ(Futtat(args).allapot, 0);
    EXPECT_EQ(json::parse(Munka().at(adott ? "pl1/info.json" : "pl2/info.json")).at("title"),
              adott ? cim : "Feladatsor: sor");
  }
}

}  // namespace

namespace {

// A long run stopped by the signals a user stops it with: it ends by the
// signal, and neither the set nor the directory it was being written into
// is left; what was written so far was there before the signal came.
TEST_F(FeladatsorE2e, HosszuFutasMegallitva) {
  for (const int jelzes : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(jelzes);
    teszt::e2e::Folyamat f = teszt::e2e::Indit(VESZT_BINARY, {"--general", "sor", "--darab", "100000"}, {}, munka_,
                                               munka_ + "/.naplo", std::to_string(++futasok_));
    // Until the new directory beside the set holds the first variants.
    std::size_t irt = 0;
    for (int i = 0; i < 1000 && irt < 20; ++i) {
      ::usleep(10000);
      irt = 0;
      for (const auto& [ut, tartalom] : Munka()) irt += ut.starts_with(".vesztesegmentes-") && ut.ends_with(".txt");
    }
    EXPECT_GE(irt, 20u) << "variants written as they are made";
    ASSERT_EQ(::kill(f.pid, jelzes), 0);
    const teszt::e2e::Eredmeny r = teszt::e2e::Var(f);
    EXPECT_EQ(r.allapot, 128 + jelzes) << r.hiba;
    EXPECT_TRUE(Munka().empty()) << Munka().begin()->first;
  }
}

// Progress on a terminal, one line rewritten in place and cleared at the
// end; elsewhere none. Above the threshold, the estimate first, on both.
TEST_F(FeladatsorE2e, HaladasEsBecsles) {
  const std::string db = std::to_string(kBecslesHatar + 1);
  for (const bool terminal : {true, false}) {
    SCOPED_TRACE(terminal);
    teszt::e2e::Futas futas;
    futas.hibaTerminal = terminal;
    const std::string nev = terminal ? "t" : "f";
    teszt::e2e::Folyamat f = teszt::e2e::Indit(VESZT_BINARY, {"--general", nev, "--darab", db, "--nyelv", "en"}, futas,
                                               munka_, munka_ + "/.naplo", std::to_string(++futasok_));
    const teszt::e2e::Eredmeny r = teszt::e2e::Var(f);
    ASSERT_EQ(r.allapot, 0) << r.hiba;
    const std::string becsles = "vesztesegmentes: " + nev + ": " + db + " variants: about ";
    EXPECT_TRUE(r.hiba.starts_with(becsles)) << teszt::e2e::Kiirhato(r.hiba);
    EXPECT_NE(r.hiba.find(" MB on disk, by an estimate (Ctrl+C stops it and leaves nothing behind)\n"),
              std::string::npos)
        << teszt::e2e::Kiirhato(r.hiba);
    const std::string vege = "\r" + db + "/" + db + " variants made\r\033[K";
    EXPECT_EQ(r.hiba.ends_with(vege), terminal) << teszt::e2e::Kiirhato(r.hiba);
    EXPECT_EQ(r.hiba.find('\r') != std::string::npos, terminal) << teszt::e2e::Kiirhato(r.hiba);
    EXPECT_EQ(json::parse(teszt::e2e::Beolvas(munka_ + "/" + nev + "/index.json")).at("valtozatok").size(),
              kBecslesHatar + 1);
  }
}

}  // namespace

namespace {

// The teacher's own tasks as a set: renumbered in the order given, their
// bytes and original names kept, the index of a collected set; the exports
// and the class's grading read it as a generated one.
TEST_F(FeladatsorE2e, GyujtottSor) {
  fs::create_directories(munka_ + "/zh/regi");
  teszt::e2e::Kiir(munka_ + "/zh/elso.txt", "A,B\nB,C\n\nB->C\n");
  teszt::e2e::Kiir(munka_ + "/zh/regi/masodik.txt", "R,S,T\nT,U\n\nT->U\nR->S\n");
  teszt::e2e::Kiir(munka_ + "/zh/harmadik.txt", "A,B\nC,D\n\nA->C\n");
  const teszt::e2e::Eredmeny r =
      Futtat({"--gyujt", "sor", "zh/elso.txt", "zh/regi/masodik.txt", "zh/harmadik.txt"});
  ASSERT_EQ(r.allapot, 0) << r.hiba;
  EXPECT_EQ(r.hiba, "");
  EXPECT_EQ(teszt::e2e::Beolvas(munka_ + "/sor/002.txt"), "R,S,T\nT,U\n\nT->U\nR->S\n");
  const json index = json::parse(teszt::e2e::Beolvas(munka_ + "/sor/index.json"));
  EXPECT_EQ(index.at("formatum"), 2);
  EXPECT_EQ(index.at("olvasat"), json({{"tankonyvi", false}}));
  EXPECT_EQ(index.at("tetelek").at("kulcsok"), 2) << "the grader's default weights";
  ASSERT_EQ(index.at("valtozatok").size(), 3u);
  const char* eredeti[] = {"elso.txt", "masodik.txt", "harmadik.txt"};
  for (std::size_t i = 0; i < 3; ++i) {
    const json& v = index.at("valtozatok").at(i);
    EXPECT_EQ(v.at("fajl"), "00" + std::to_string(i + 1) + ".txt");
    EXPECT_EQ(v.at("eredeti"), eredeti[i]);
    EXPECT_FALSE(v.contains("mag"));
    const json kulcs = json::parse(teszt::e2e::Beolvas(munka_ + "/sor/00" + std::to_string(i + 1) + ".kulcs.json"));
    EXPECT_EQ(kulcs.at("valtozat").at("eredeti"), eredeti[i]);
    EXPECT_EQ(kulcs.at("itelet").at("fajl"), v.at("fajl"));
  }
  EXPECT_EQ(index.at("valtozatok").at(2).at("tulajdonsagok").at("ures-uldozes"), true)
      << "a teacher's task is kept as it is, its properties recorded";
  // The exports and the class's grading on it.
  EXPECT_EQ(Futtat({"--moodle", "sor.xml", "sor"}).allapot, 0);
  EXPECT_EQ(Futtat({"--nyomtat", "sor.html", "sor"}).allapot, 0);
  EXPECT_EQ(Futtat({"--prairielearn", "pl", "sor", "--kep", "tanszek/ertekelo:1"}).allapot, 0);
  teszt::e2e::Kiir(munka_ + "/001-kovacs.txt", "vesztesegmentes: igen\n");
  teszt::e2e::Kiir(munka_ + "/003-nagy.txt", "vesztesegmentes: nem\n");
  const teszt::e2e::Eredmeny o = Futtat({"--ertekel", "--csv", "sor", "001-kovacs.txt", "003-nagy.txt"});
  EXPECT_EQ(o.allapot, 0) << o.hiba;
  // The maximum is what the set records: the sum of its items' weights.
  double max = 0;
  for (const auto& [tetel, suly] : index.at("tetelek").items()) max += suly.get<double>();
  const std::string m = std::to_string(static_cast<int>(max));
  EXPECT_NE(o.ki.find("\n001-kovacs.txt,1,1," + m + ","), std::string::npos) << o.ki;
  EXPECT_NE(o.ki.find("\n003-nagy.txt,3,1," + m + ","), std::string::npos) << o.ki;
}

// The reading and the items the set records, applied by what reads it.
TEST_F(FeladatsorE2e, GyujtottSorOlvasataEsTetelei) {
  teszt::e2e::Kiir(munka_ + "/tk.txt", "AB\nBC\n\nB->C\n");
  teszt::e2e::Kiir(munka_ + "/sulyok.json", "{\"vesztesegmentes\": 3, \"kulcsok\": 1}");
  const teszt::e2e::Eredmeny r = Futtat({"--collect", "sor", "tk.txt", "--textbook", "--weights", "sulyok.json"});
  ASSERT_EQ(r.allapot, 0) << r.hiba;
  const json index = json::parse(teszt::e2e::Beolvas(munka_ + "/sor/index.json"));
  EXPECT_EQ(index.at("olvasat").at("tankonyvi"), true);
  EXPECT_EQ(index.at("tetelek"), json({{"vesztesegmentes", 3}, {"kulcsok", 1}}));
  const json kulcs = json::parse(teszt::e2e::Beolvas(munka_ + "/sor/001.kulcs.json"));
  EXPECT_EQ(kulcs.at("itelet").at("semak"), json::array({json::array({"A", "B"}), json::array({"B", "C"})}))
      << "read in textbook notation";
  teszt::e2e::Kiir(munka_ + "/001-a.txt", "vesztesegmentes: igen\nkulcsok: A,B\n");
  const teszt::e2e::Eredmeny o = Futtat({"--ertekel", "--csv", "sor", "001-a.txt"});
  EXPECT_EQ(o.allapot, 0) << o.hiba;
  EXPECT_NE(o.ki.find("\n001-a.txt,1,4,4,100,"), std::string::npos) << o.ki;
}

// --moodle asks what the set records of its exercise, weighted so: the
// verdict at 3 and the keys at 1 are the cloze's only blanks; a record that
// is no weights file stops it, naming the index.
TEST_F(FeladatsorE2e, MoodleASorTetelei) {
  teszt::e2e::Kiir(munka_ + "/t.txt", "A,B\nB,C\n\nB->C\n");
  teszt::e2e::Kiir(munka_ + "/sulyok.json", "{\"vesztesegmentes\": 3, \"kulcsok\": 1}");
  ASSERT_EQ(Futtat({"--gyujt", "sor", "t.txt", "--pontozas", "sulyok.json"}).allapot, 0);
  const teszt::e2e::Eredmeny r = Futtat({"--moodle", "sor.xml", "sor"});
  ASSERT_EQ(r.allapot, 0) << r.hiba;
  const std::string xml = Munka().at("sor.xml");
  std::vector<std::string> uresek;
  for (std::size_t p = xml.find("{"); p != std::string::npos; p = xml.find("{", p + 1)) {
    const std::size_t v = xml.find(':', xml.find(':', p) + 1);
    if (p + 1 < xml.size() && std::isdigit(static_cast<unsigned char>(xml[p + 1]))) uresek.push_back(xml.substr(p, v - p + 1));
  }
  EXPECT_EQ(uresek, (std::vector<std::string>{"{3:MULTICHOICE:", "{1:MULTIRESPONSE:"})) << xml;
  json index = json::parse(teszt::e2e::Beolvas(munka_ + "/sor/index.json"));
  index["tetelek"] = {{"nincsIlyen", 1}};
  teszt::e2e::Kiir(munka_ + "/sor/index.json", index.dump());
  const teszt::e2e::Eredmeny h = Futtat({"--moodle", "ki.xml", "sor"});
  EXPECT_EQ(h.allapot, 1);
  EXPECT_TRUE(h.hiba.starts_with("vesztesegmentes: sor/index.json: /tetelek: ")) << h.hiba;
  EXPECT_EQ(Munka().count("ki.xml"), 0u);
}

// What --gyujt refuses: nothing is written, the line names the file.
TEST_F(FeladatsorE2e, GyujtHibak) {
  fs::create_directories(munka_ + "/b");
  teszt::e2e::Kiir(munka_ + "/a.txt", "A,B\nB,C\n\nB->C\n");
  teszt::e2e::Kiir(munka_ + "/b/a.txt", "X,Y\nY,Z,W\n\nY->W\n");
  teszt::e2e::Kiir(munka_ + "/atnevezve.txt", "Q,P\nP,R\n\nP->R\n");
  teszt::e2e::Kiir(munka_ + "/index.json", "A,B\n\n");
  teszt::e2e::Kiir(munka_ + "/7.kulcs.json", "A,B\n\n");
  struct Eset {
    const char* nev;
    std::vector<std::string> args;
    const char* uzenet;
  };
  const Eset esetek[] = {
      {"equal up to renaming", {"--gyujt", "sor", "a.txt", "atnevezve.txt"},
       "vesztesegmentes: atnevezve.txt: átnevezéstől eltekintve ugyanaz a feladat, mint a.txt\n"},
      {"the index's name", {"--gyujt", "sor", "a.txt", "index.json"},
       "vesztesegmentes: index.json: ez a név a feladatsor saját fájljaié (index.json, NNN.kulcs.json); nevezze át a "
       "feladatot\n"},
      {"a key's name, in English", {"--collect", "sor", "7.kulcs.json", "--lang", "en"},
       "vesztesegmentes: 7.kulcs.json: the set's own files have this name (index.json, NNN.kulcs.json); rename the "
       "task\n"},
      {"one name twice", {"--gyujt", "sor", "a.txt", "b/a.txt"},
       "vesztesegmentes: b/a.txt: egy másik feladat is ezen a néven áll: a.txt\n"},
      {"a file that is not there", {"--gyujt", "sor", "a.txt", "nincs.txt"},
       "vesztesegmentes: nincs.txt: nincs ilyen fájl vagy könyvtár\n"},
  };
  for (const Eset& e : esetek) {
    const auto elotte = Munka();
    const teszt::e2e::Eredmeny r = Futtat(e.args);
    EXPECT_EQ(r.allapot, 1) << e.nev;
    EXPECT_EQ(r.hiba, e.uzenet) << e.nev;
    EXPECT_EQ(Munka(), elotte) << e.nev << ": nothing written";
  }
}

}  // namespace
