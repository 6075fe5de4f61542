#include "parancssor/opciok.h"
#include "parancssor/parancssor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>
#include <iterator>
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

// Every option and word value spelled in English reads as its Hungarian
// spelling, and either language's value goes with either spelling.
TEST(Opciok, AngolAlakokUgyanazt) {
  struct Eset {
    const char* nev;
    std::vector<const char*> magyar, angol;
  };
  const Eset esetek[] = {
      {"generator, every option",
       {"--general", "d", "--mag", "42", "--darab=30", "--csak", "7", "--attributumok", "6-8", "--semak=3",
        "--fuggosegek", "2-4", "--bal", "1", "--vesztesegmentes", "nem", "--menetek", "2", "--kulcsok", "1-2",
        "--normalforma", "bcnf", "--fuggosegorzo=igen", "--nevek", "szavak", "--nyelv=en"},
       {"--generate", "d", "--seed", "42", "--count=30", "--only", "7", "--attributes", "6-8", "--components=3",
        "--dependencies", "2-4", "--left", "1", "--lossless", "no", "--passes", "2", "--keys", "1-2",
        "--normal-form", "bcnf", "--preserving=yes", "--names", "words", "--lang=en"}},
      {"letters", {"--general", "d", "--nevek", "betuk"}, {"--generate", "d", "--names", "letters"}},
      {"a set of the teacher's tasks", {"--gyujt", "d", "a.txt", "--tankonyvi", "--pontozas", "w.json"},
       {"--collect", "d", "a.txt", "--textbook", "--weights", "w.json"}},
      {"what the defaults keep out", {"--general", "d", "--engedd", "teljes,tartalmazott,azonos,ures-uldozes"},
       {"--generate", "d", "--allow", "whole,contained,equal,no-steps"}},
      {"yes and no in the other language", {"--general", "d", "--vesztesegmentes", "igen", "--fuggosegorzo", "nem"},
       {"--general", "d", "--vesztesegmentes", "yes", "--preserving", "no"}},
      {"grader", {"--ertekel", "--pontozas", "w.json", "--visszajelzes=megoldas", "--csv", "t", "a"},
       {"--grade", "--weights", "w.json", "--feedback=solution", "--csv", "t", "a"}},
      {"feedback mark", {"--ertekel", "t", "a", "--visszajelzes", "jelzes"}, {"--grade", "t", "a", "--feedback", "mark"}},
      {"feedback hint", {"--ertekel", "t", "a", "--visszajelzes", "tipp", "--json"},
       {"--grade", "t", "a", "--feedback", "hint", "--json"}},
      {"print", {"--nyomtat", "l.html", "d", "--csak-feladatok", "--nyelv", "hu"},
       {"--print", "l.html", "d", "--tasks-only", "--lang", "hu"}},
      {"prairielearn", {"--prairielearn", "c", "d", "--kep", "a/b:1"}, {"--prairielearn", "c", "d", "--image", "a/b:1"}},
      {"moodle", {"--moodle", "k.xml", "d", "--nyelv", "en", "--essze"}, {"--moodle", "k.xml", "d", "--lang", "en", "--essay"}},
      {"textbook notation", {"--tankonyvi", "t.txt"}, {"--textbook", "t.txt"}},
      {"a set's title", {"--nyomtat", "l.html", "d", "--cim", "Set 1"}, {"--print", "l.html", "d", "--title", "Set 1"}},
  };
  for (const Eset& e : esetek) {
    const Opciok magyar = Jo(Olvas(e.magyar), e.nev);
    EXPECT_EQ(Jo(Olvas(e.angol), e.nev), magyar) << e.nev;
  }
  // The cases above name every spelling of the table.
  for (const KapcsoloNevpar& p : KapcsoloNevparok()) {
    const auto Van = [&](const std::vector<const char*>& args, std::string_view nev) {
      return std::any_of(args.begin(), args.end(), [&](std::string_view a) {
        return a.substr(0, a.find('=')) == "--" + std::string(nev);
      });
    };
    EXPECT_TRUE(std::any_of(std::begin(esetek), std::end(esetek), [&](const Eset& e) { return Van(e.angol, p.angol); }))
        << p.angol;
    EXPECT_TRUE(std::any_of(std::begin(esetek), std::end(esetek), [&](const Eset& e) { return Van(e.magyar, p.magyar); }))
        << p.magyar;
  }
}

// A wrong value is refused with the option and the values it takes, in the
// reader's language, whichever spelling was typed.
TEST(Opciok, RosszErtekElfogadottSzavai) {
  struct Eset {
    std::vector<const char*> args;
    Nyelv nyelv;
    const char* kapcsolo;
    const char* elfogadott;
  };
  const Eset esetek[] = {
      {{"--generate", "d", "--normal-form", "4NF"}, Nyelv::kAngol, "--normal-form", "1NF, 2NF, 3NF or BCNF"},
      {{"--generate", "d", "--normal-form", "4NF"}, Nyelv::kMagyar, "--normalforma", "1NF, 2NF, 3NF vagy BCNF"},
      {{"--grade", "t", "a", "--visszajelzes", "all"}, Nyelv::kAngol, "--feedback", "mark, hint or solution"},
      {{"--ertekel", "t", "a", "--feedback", "mind"}, Nyelv::kMagyar, "--visszajelzes", "jelzes, tipp vagy megoldas"},
      {{"--generate", "d", "--lossless", "maybe"}, Nyelv::kAngol, "--lossless", "yes or no"},
      {{"--general", "d", "--fuggosegorzo", "talan"}, Nyelv::kMagyar, "--fuggosegorzo", "igen vagy nem"},
      {{"--generate", "d", "--names", "numbers"}, Nyelv::kAngol, "--names", "letters or words"},
      {{"--generate", "d", "--count", "0"}, Nyelv::kAngol, "--count", "a whole number from 1 to 100000"},
      {{"--generate", "d", "--seed", "-1"}, Nyelv::kMagyar, "--mag", "egész szám 0 és 18446744073709551615 között"},
      {{"--generate", "d", "--attributes", "6-4"}, Nyelv::kAngol, "--attributes", "a number or a range a-b, such as 2-4"},
      // A task always has a key: no range of keys starts at 0.
      {{"--generate", "d", "--keys", "0"}, Nyelv::kAngol, "--keys", "a number of at least 1 or a range a-b from 1, such as 2-4"},
      {{"--general", "d", "--kulcsok", "0-2"}, Nyelv::kMagyar, "--kulcsok",
       "legalább 1 értékű szám vagy a-b tartomány, ahol a legalább 1, például 2-4"},
      {{"--grade", "t", "a", "--weights="}, Nyelv::kAngol, "--weights", "a file name"},
      {{"t", "--lang", "de"}, Nyelv::kAngol, "--lang", "hu or en"},
      {{"--print", "l", "d", "--title="}, Nyelv::kAngol, "--title",
       "a title that is not empty, valid UTF-8 without control or invisible characters"},
  };
  for (const Eset& e : esetek) {
    auto args = e.args;
    args.insert(args.begin(), "vesztesegmentes");
    const auto v = OpciokOlvas(static_cast<int>(args.size()), args.data(), e.nyelv);
    const auto* h = std::get_if<OpcioHiba>(&v);
    ASSERT_NE(h, nullptr) << e.elfogadott << ": accepted";
    EXPECT_EQ(h->uz, Uz::kRosszErtek) << e.elfogadott;
    EXPECT_EQ(h->ertek, e.kapcsolo) << e.elfogadott;
    EXPECT_EQ(h->elfogadott, e.elfogadott);
  }
  // The modes and options other messages name, in the reader's language.
  const std::vector<const char*> mag = {"vesztesegmentes", "t.txt", "--mag", "3"};
  const auto v = OpciokOlvas(static_cast<int>(mag.size()), mag.data(), Nyelv::kAngol);
  ASSERT_TRUE(std::holds_alternative<OpcioHiba>(v));
  EXPECT_EQ(std::get<OpcioHiba>(v).ertek, "--seed");
  EXPECT_EQ(std::get<OpcioHiba>(v).arg, "--generate");
  const std::vector<const char*> ketMod = {"vesztesegmentes", "--general", "d", "--print", "l", "d"};
  const auto w = OpciokOlvas(static_cast<int>(ketMod.size()), ketMod.data(), Nyelv::kAngol);
  ASSERT_TRUE(std::holds_alternative<OpcioHiba>(w));
  EXPECT_EQ(std::get<OpcioHiba>(w).ertek, "--generate");
}

// A language code in any case chooses that language, by either spelling.
TEST(Opciok, NyelvkodKisNagybetu) {
  const std::pair<std::vector<const char*>, Nyelv> esetek[] = {
      {{"t.txt", "--nyelv", "EN"}, Nyelv::kAngol},
      {{"t.txt", "--lang=EN"}, Nyelv::kAngol},
      {{"t.txt", "--lang", "En"}, Nyelv::kAngol},
      {{"t.txt", "--lang=en", "--nyelv", "HU"}, Nyelv::kMagyar},
  };
  for (const auto& [args, vart] : esetek) {
    EXPECT_EQ(Jo(Olvas(args), args.back()).nyelv, vart) << args[1] << " " << args.back();
  }
}

// The language asked for, by either spelling, even on a refused line; a
// value option's value is not read as an option.
TEST(Opciok, KertNyelvMindketAlakban) {
  struct Eset {
    std::vector<const char*> args;
    std::optional<Nyelv> nyelv;
  };
  const Eset esetek[] = {
      {{"--lang", "en", "t.txt", "-x"}, Nyelv::kAngol},
      {{"--lang=hu", "--nyelv=en"}, Nyelv::kAngol},
      {{"--nyelv", "en", "--lang", "hu"}, Nyelv::kMagyar},
      {{"--seed", "--lang", "en"}, std::nullopt},
      {{"--lang", "de"}, std::nullopt},
      {{"--", "--lang", "en"}, std::nullopt},
      {{"--lang", "EN"}, Nyelv::kAngol},
      {{"--nyelv=En"}, Nyelv::kAngol},
  };
  for (const Eset& e : esetek) {
    auto args = e.args;
    args.insert(args.begin(), "vesztesegmentes");
    EXPECT_EQ(KertNyelv(static_cast<int>(args.size()), args.data()), e.nyelv) << e.args[0] << " " << e.args[1];
  }
}

// The help in each language names every option by that language's spelling,
// and the other language's only where it says that there is one.
TEST(Opciok, SugoANyelvAlakjaival) {
  const auto Sugo = [](const char* nyelv) {
    const char* args[] = {"vesztesegmentes", "--lang", nyelv, "--help"};
    std::ostringstream ki, hibak;
    EXPECT_EQ(Futtat(4, args, ki, hibak), 0) << hibak.str();
    return ki.str();
  };
  // How many times "--nev" stands in `szoveg` as a whole option.
  const auto Hanyszor = [](const std::string& szoveg, std::string_view nev) {
    const std::string k = "--" + std::string(nev);
    std::size_t db = 0;
    for (std::size_t i = szoveg.find(k); i != std::string::npos; i = szoveg.find(k, i + 1)) {
      const std::size_t vege = i + k.size();
      const bool folytatodik = vege < szoveg.size() && (std::islower(static_cast<unsigned char>(szoveg[vege])) || szoveg[vege] == '-');
      db += !folytatodik;
    }
    return db;
  };
  const std::string magyar = Sugo("hu"), angol = Sugo("en");
  for (const KapcsoloNevpar& p : KapcsoloNevparok()) {
    EXPECT_GT(Hanyszor(magyar, p.magyar), 0u) << p.magyar;
    EXPECT_GT(Hanyszor(angol, p.angol), 0u) << p.angol;
    if (p.magyar == p.angol) continue;
    // The one sentence on the other language's spellings names an example.
    EXPECT_EQ(Hanyszor(angol, p.magyar), p.magyar == "general" ? 1u : 0u) << p.magyar << " in the English help";
    EXPECT_EQ(Hanyszor(magyar, p.angol), p.angol == "generate" || p.angol == "image" || p.angol == "textbook" || p.angol == "title"
                                              ? 1u
                                              : 0u)
        << p.angol << " in the Hungarian help";
  }
  EXPECT_NE(angol.find("--lossless yes|no"), std::string::npos);
  EXPECT_NE(angol.find("--feedback mark|hint|solution"), std::string::npos);
  EXPECT_NE(angol.find("--names letters|words"), std::string::npos);
  EXPECT_NE(magyar.find("--vesztesegmentes igen|nem"), std::string::npos);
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
      {"standard input as task and answer", {"--ertekel", "-", "-"}, Uz::kBemenetKetszer, "-"},
      {"standard input as two answers", {"--ertekel", "t.txt", "-", "a.txt", "-"}, Uz::kBemenetKetszer, "-"},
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
      {"--essze with --nyomtat", {"--nyomtat", "l.html", "d", "--essze"}, Uz::kCsakModdal, "--moodle"},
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
