#include "parancssor/opciok.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::variant<Opciok, OpcioHiba> Olvas(std::vector<const char*> args) {
  args.insert(args.begin(), "vesztesegmentes");
  return OpciokOlvas(static_cast<int>(args.size()), args.data());
}

Opciok Jo(const std::variant<Opciok, OpcioHiba>& v, const char* eset) {
  if (const auto* h = std::get_if<OpcioHiba>(&v)) {
    ADD_FAILURE() << eset << ": refused: " << (h->uz ? UzNev(*h->uz) : "usage") << " " << h->arg;
    return {};
  }
  return std::get<Opciok>(v);
}

TEST(Opciok, ModokEsUtak) {
  struct Eset {
    const char* nev;
    std::vector<const char*> args;
    Mod mod;
    std::vector<std::string> utak;
  };
  const Eset esetek[] = {
      {"explanation", {"t.txt"}, Mod::kAlap, {"t.txt"}},
      {"report", {"t.txt", "r.txt"}, Mod::kAlap, {"t.txt", "r.txt"}},
      {"grader, answers in order", {"--ertekel", "t.txt", "a.json", "-", "b.txt"}, Mod::kErtekel,
       {"t.txt", "a.json", "-", "b.txt"}},
      {"mode after its paths", {"t.txt", "a.txt", "--ertekel"}, Mod::kErtekel, {"t.txt", "a.txt"}},
      {"mode given twice", {"--general", "d", "--general"}, Mod::kGeneral, {"d"}},
      {"moodle", {"--moodle", "k.xml", "d"}, Mod::kMoodle, {"k.xml", "d"}},
      {"prairielearn", {"--prairielearn", "cel", "d", "--kep", "tanszek/ertekelo:1"}, Mod::kPrairielearn, {"cel", "d"}},
      {"print", {"--nyomtat", "l.html", "d", "--csak-feladatok"}, Mod::kNyomtat, {"l.html", "d"}},
      {"paths after -- start with -", {"--", "-t.txt", "--json"}, Mod::kAlap, {"-t.txt", "--json"}},
  };
  for (const Eset& e : esetek) {
    const Opciok o = Jo(Olvas(e.args), e.nev);
    EXPECT_EQ(o.mod, e.mod) << e.nev;
    EXPECT_EQ(o.utak, e.utak) << e.nev;
  }
}

// Every row of the property table is an option of --general that takes a
// value of its kind and sets its own field alone; the help names each one.
TEST(Opciok, TulajdonsagTablaMindenSora) {
  for (const TulajdonsagLeiras& l : kTulajdonsagTabla) {
    const std::string kapcsolo = "--" + std::string(l.nev);
    const char* ertek = l.fajta == TulajdonsagFajta::kTartomany ? "2-3"
                        : l.fajta == TulajdonsagFajta::kIgenNem ? "igen"
                                                                : "3nf";
    const Opciok o = Jo(Olvas({"--general", "d", kapcsolo.c_str(), ertek}), kapcsolo.c_str());
    Tulajdonsagok vart;
    switch (l.fajta) {
      case TulajdonsagFajta::kTartomany: vart.*l.tartomany = Tartomany{2, 3}; break;
      case TulajdonsagFajta::kIgenNem: vart.*l.igenNem = true; break;
      case TulajdonsagFajta::kNormalforma: vart.*l.normalforma = Normalforma::k3NF; break;
    }
    EXPECT_EQ(o.tulajdonsagok, vart) << kapcsolo;
    const auto rossz = Olvas({"--general", "d", kapcsolo.c_str(), "x"});
    ASSERT_TRUE(std::holds_alternative<OpcioHiba>(rossz)) << kapcsolo;
    EXPECT_EQ(std::get<OpcioHiba>(rossz).uz, Uz::kRosszErtek) << kapcsolo;
    const auto modNelkul = Olvas({"t.txt", kapcsolo.c_str(), ertek});
    ASSERT_TRUE(std::holds_alternative<OpcioHiba>(modNelkul)) << kapcsolo;
    EXPECT_EQ(std::get<OpcioHiba>(modNelkul).uz, Uz::kCsakModdal) << kapcsolo;
    for (const Nyelv nyelv : {Nyelv::kMagyar, Nyelv::kAngol}) {
      std::string sugo;
      const std::array<std::string_view, kTulajdonsagDb> nevek = [&] {
        std::array<std::string_view, kTulajdonsagDb> n;
        for (std::size_t i = 0; i < kTulajdonsagDb; ++i) n[i] = KapcsoloNev(kTulajdonsagTabla[i], nyelv);
        return n;
      }();
      MondHozzaSorbol(sugo, nyelv, Uz::kSugoFeladatsor, nevek);
      EXPECT_NE(sugo.find("--" + std::string(KapcsoloNev(l, nyelv))), std::string::npos) << kapcsolo;
    }
  }
}

TEST(Opciok, ErtekekEsTulajdonsagok) {
  const Opciok o = Jo(Olvas({"--general", "d", "--mag=42", "--darab", "30", "--csak", "7", "--attributumok", "6-8",
                              "--semak=3", "--vesztesegmentes", "nem", "--normalforma", "bcnf", "--fuggosegorzo=igen",
                              "--nevek", "szavak", "--nyelv=en"}),
                       "generator");
  EXPECT_EQ(o.mag, 42u);
  EXPECT_EQ(o.darab, 30u);
  EXPECT_EQ(o.csak, 7u);
  EXPECT_EQ(o.tulajdonsagok.attributumok, (Tartomany{6, 8}));
  EXPECT_EQ(o.tulajdonsagok.semak, (Tartomany{3, 3}));
  EXPECT_EQ(o.tulajdonsagok.vesztesegmentes, false);
  EXPECT_EQ(o.tulajdonsagok.fuggosegorzo, true);
  EXPECT_EQ(o.tulajdonsagok.normalforma, Normalforma::kBCNF);
  EXPECT_FALSE(o.tulajdonsagok.kulcsok.has_value());
  EXPECT_EQ(o.nevek, NevForras::kSzavak);
  EXPECT_EQ(o.nyelv, Nyelv::kAngol);
  EXPECT_EQ(o.engedett, Elfajulasok{}) << "nothing allowed by default";

  // What --engedd allows, by the Hungarian or the English names, repeated or not.
  const struct {
    std::vector<const char*> args;
    Elfajulasok vart;
  } engedd[] = {{{"--engedd", "teljes,ures-uldozes"}, {true, false, false, true}},
                {{"--allow=contained,equal,equal"}, {false, true, true, false}},
                {{"--engedd", "whole,tartalmazott,azonos,no-steps"}, {true, true, true, true}}};
  for (const auto& e : engedd) {
    std::vector<const char*> args = {"--general", "d"};
    args.insert(args.end(), e.args.begin(), e.args.end());
    EXPECT_EQ(Jo(Olvas(args), e.args[0]).engedett, e.vart) << e.args.back();
  }

  // A value option's next argument is its value, never a path.
  const Opciok g = Jo(Olvas({"--ertekel", "--pontozas", "t.txt", "f.txt", "a.txt", "--visszajelzes=megoldas"}),
                       "grader");
  EXPECT_EQ(g.pontozas, "t.txt");
  EXPECT_EQ(g.utak, (std::vector<std::string>{"f.txt", "a.txt"}));
  EXPECT_EQ(g.visszajelzes, Visszajelzes::kMegoldas);

  // The set's title, by either name, for the three exports; it keeps
  // quotes, backslashes, markup and spaces as written.
  for (const char* mod : {"--nyomtat", "--moodle", "--prairielearn"}) {
    for (const char* k : {"--cim", "--title"}) {
      std::vector<const char*> args = {mod, "ki", "d", k, " ZH \"A\" <1/2> \\ é "};
      if (std::string_view(mod) == "--prairielearn") args.insert(args.end(), {"--kep", "a/b:1"});
      const Opciok c = Jo(Olvas(args), k);
      EXPECT_EQ(c.cim, " ZH \"A\" <1/2> \\ é ") << mod << " " << k;
    }
  }
  EXPECT_FALSE(Jo(Olvas({"--nyomtat", "ki", "d"}), "no title").cim.has_value());

  // The grader's image, by its Hungarian or its English name.
  for (const char* k : {"--kep", "--image"}) {
    const Opciok p = Jo(Olvas({"--prairielearn", "cel", "d", k, "ghcr.io/tanszek/ertekelo:2.1"}), k);
    EXPECT_EQ(p.kep, "ghcr.io/tanszek/ertekelo:2.1") << k;
  }
}

TEST(Opciok, HibasParancssor) {
  struct Eset {
    const char* nev;
    std::vector<const char*> args;
    std::optional<Uz> uz;  // nullopt: the usage alone
    std::string arg;
  };
  const Eset esetek[] = {
      // What the line holds is not an option or not a value it takes.
      {"unknown option", {"t.txt", "-o"}, Uz::kIsmeretlenKapcsolo, "-o"},
      {"unknown option beside --help", {"--help", "-x"}, Uz::kIsmeretlenKapcsolo, "-x"},
      {"single dash for a long option", {"-json", "t.txt"}, Uz::kIsmeretlenKapcsolo, "-json"},
      {"two modes", {"--ertekel", "--general", "d"}, Uz::kKetMod, "--general"},
      {"flag with a value", {"--json=igen", "t.txt"}, Uz::kNemKapErteket, "--json=igen"},
      {"value option last", {"t.txt", "--nyelv"}, Uz::kHianyzoErtek, "--nyelv"},
      {"unknown language", {"--nyelv", "de", "t.txt"}, Uz::kRosszErtek, "de"},
      {"range upside down", {"--general", "d", "--attributumok", "8-6"}, Uz::kRosszErtek, "8-6"},
      {"range with a sign", {"--general", "d", "--semak", "+3"}, Uz::kRosszErtek, "+3"},
      {"count zero", {"--general", "d", "--darab", "0"}, Uz::kRosszErtek, "0"},
      {"yes or no", {"--general", "d", "--vesztesegmentes", "talan"}, Uz::kRosszErtek, "talan"},
      {"normal form", {"--general", "d", "--normalforma", "4NF"}, Uz::kRosszErtek, "4NF"},
      {"what to allow", {"--general", "d", "--engedd", "teljes,minden"}, Uz::kRosszErtek, "teljes,minden"},
      {"allow nothing named", {"--general", "d", "--allow="}, Uz::kRosszErtek, ""},
      {"allow, a trailing comma", {"--general", "d", "--engedd", "azonos,"}, Uz::kRosszErtek, "azonos,"},
      {"feedback level", {"--ertekel", "t", "a", "--visszajelzes", "mind"}, Uz::kRosszErtek, "mind"},
      {"seed past 64 bits", {"--general", "d", "--mag", "18446744073709551616"}, Uz::kRosszErtek,
       "18446744073709551616"},
      // Options of another mode, paths that do not fit the mode.
      {"--mag without --general", {"t.txt", "--mag", "3"}, Uz::kCsakModdal, "--general"},
      {"--csv with the explanation", {"t.txt", "--csv"}, Uz::kCsakModdal, "--ertekel"},
      {"--json with --general", {"--general", "d", "--json"}, Uz::kCsakModdal, "FELADAT, --ertekel"},
      {"--json and --csv", {"--ertekel", "t", "a", "--json", "--csv"}, Uz::kJsonVagyCsv, "--csv"},
      {"--json with a report", {"--json", "t.txt", "r.txt"}, Uz::kJsonJelentessel, "r.txt"},
      {"three paths", {"t.txt", "r.txt", "harom.txt"}, Uz::kTulSokArgumentum, "harom.txt"},
      {"grader without an answer", {"--ertekel", "t.txt"}, Uz::kKevesUt, ""},
      {"moodle with one path", {"--moodle", "d"}, Uz::kKevesUt, ""},
      {"generator with two", {"--general", "d", "e"}, Uz::kTulSokArgumentum, "e"},
      {"--csak past --darab", {"--general", "d", "--csak", "11"}, Uz::kCsakTulNagy, "11"},
      {"prairielearn without its image", {"--prairielearn", "cel", "d"}, Uz::kKepKell, ""},
      {"an official image's name", {"--prairielearn", "cel", "d", "--kep", "ertekelo:1"}, Uz::kRosszKep, "ertekelo:1"},
      {"an image without a tag", {"--prairielearn", "cel", "d", "--image=tanszek/ertekelo"}, Uz::kRosszKep,
       "tanszek/ertekelo"},
      {"--kep without --prairielearn", {"--moodle", "k.xml", "d", "--kep", "a/b:1"}, Uz::kCsakModdal,
       "--prairielearn"},
      {"an empty title", {"--nyomtat", "l.html", "d", "--cim="}, Uz::kRosszErtek, ""},
      {"a title with a line break", {"--nyomtat", "l.html", "d", "--cim", "a\nb"}, Uz::kRosszErtek, "a\nb"},
      {"a title not UTF-8", {"--moodle", "k.xml", "d", "--title", "a\xff"}, Uz::kRosszErtek, "a\xff"},
      {"a title with a zero-width space", {"--moodle", "k.xml", "d", "--cim", "a\u200bb"}, Uz::kRosszErtek,
       "a\u200bb"},
      {"--cim with --general", {"--general", "d", "--cim", "x"}, Uz::kCsakModdal,
       "--moodle, --prairielearn, --nyomtat"},
      {"nothing", {}, std::nullopt, ""},
      {"-- alone", {"--"}, std::nullopt, ""},
  };
  for (const Eset& e : esetek) {
    const auto v = Olvas(e.args);
    const auto* h = std::get_if<OpcioHiba>(&v);
    ASSERT_NE(h, nullptr) << e.nev << ": accepted";
    EXPECT_EQ(h->uz, e.uz) << e.nev << ": " << (h->uz ? UzNev(*h->uz) : "usage");
    EXPECT_EQ(h->arg, e.arg) << e.nev;
  }
}

TEST(Opciok, SugoEgyedulAll) {
  // --help and --version act alone, even beside options of another mode.
  EXPECT_TRUE(Jo(Olvas({"t.txt", "--mag", "3", "--help"}), "help").sugo);
  EXPECT_TRUE(Jo(Olvas({"a", "b", "c", "--version"}), "version").verzio);
}

}  // namespace
