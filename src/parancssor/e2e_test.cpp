// End-to-end tests: the built tool is run as a separate process, as a user
// would run it, with its standard streams redirected to files in a fresh
// temporary directory. Paths reach it through execv, never through a shell
// (teszt/folyamat.h).
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/sysinfo.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "teszt/folyamat.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using namespace teszt::e2e;

constexpr const char* kProgram = VESZT_BINARY;
constexpr const char* kPeldak = VESZT_PELDAK;
constexpr const char* kVerzio = VESZT_VERZIO;
constexpr const char* kForras = VESZT_FORRAS;

const std::string kIgen = "vesztesegmentes";
const std::string kNem = "nem vesztesegmentes";

// The explanation's verdict line for the report's verdict `dontes`.
std::string DontesSor(const std::string& dontes) {
  return dontes == kIgen ? "\nDöntés: veszteségmentes\n" : "\nDöntés: nem veszteségmentes\n";
}

// The verdict word a report ends with: its last line, which follows an empty line.
std::string Dontes(const std::string& jelentes) {
  for (const std::string& d : {kNem, kIgen}) {
    const std::string veg = "\n\n" + d + "\n";
    if (jelentes.ends_with(veg)) return d;
  }
  return "<no verdict>";
}

class E2e : public ::testing::Test {
 protected:
  void SetUp() override {
    // A write to a pipe the tool has closed must fail, not kill the tests.
    struct sigaction sa {};
    sa.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &sa, nullptr);
    munka_ = UjKonyvtar();
    naplo_ = UjKonyvtar();
  }

  void TearDown() override {
    std::error_code hiba;
    for (const std::string& k : {munka_, naplo_}) {
      if (k.empty()) continue;
      // A test may have taken permissions away; give them back before removing.
      fs::permissions(k, fs::perms::owner_all, fs::perm_options::add, hiba);
      for (const auto& e : fs::recursive_directory_iterator(k, hiba)) {
        if (!e.is_symlink()) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, hiba);
      }
      fs::remove_all(k, hiba);
    }
  }

  static std::string UjKonyvtar() {
    std::string sablon = (fs::temp_directory_path() / "veszt_e2e_XXXXXX").string();
    if (::mkdtemp(sablon.data()) == nullptr) {
      ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
      return {};
    }
    return sablon;
  }

  // A path in the working directory of the test, which is also the tool's
  // current directory.
  std::string Ut(const std::string& nev) const { return munka_ + "/" + nev; }

  // Writes a task file in the working directory and returns its path.
  std::string Feladat(const std::string& nev, const std::string& tartalom) {
    const std::string ut = Ut(nev);
    Kiir(ut, tartalom);
    return ut;
  }

  // Starts the tool (or `futas.program`) with `args` in the working
  // directory, without waiting for it. With a pipe as standard input, its
  // write end is left open in Folyamat::cso for the caller.
  Folyamat Indit(const std::vector<std::string>& args, const Futas& futas = {}, const std::string& nev = "1") {
    return teszt::e2e::Indit(kProgram, args, futas, munka_, naplo_, nev);
  }

  // Runs the tool with `args` in the working directory and waits for it.
  Eredmeny Futtatas(const std::vector<std::string>& args, const Futas& futas) {
    Folyamat f = Indit(args, futas);
    if (futas.bemenet.cso) CsobeIr(f.cso, *futas.bemenet.cso);
    return Var(f);
  }
  Eredmeny Futtatas(const std::vector<std::string>& args, const Bemenet& bemenet = {}) {
    Futas futas;
    futas.bemenet = bemenet;
    return Futtatas(args, futas);
  }

  // Empties the working directory and fills it from `tartalom`, in the form
  // Tartalom returns: "<dir>" makes a directory, "-> cel" a symbolic link.
  void Letrehoz(const std::map<std::string, std::string>& tartalom) {
    for (const auto& e : fs::directory_iterator(munka_)) fs::remove_all(e.path());
    for (const auto& [nev, mi] : tartalom) {
      if (mi == "<dir>") {
        fs::create_directories(Ut(nev));
      } else if (mi == "<socket>") {
        Foglalat(Ut(nev));
      } else if (mi.starts_with("-> ")) {
        fs::create_symlink(mi.substr(3), Ut(nev));
      } else {
        Kiir(Ut(nev), mi);
      }
    }
  }

  // Leaves a Unix domain socket at `ut`, with nobody listening.
  static void Foglalat(const std::string& ut) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(s, 0) << std::strerror(errno);
    struct sockaddr_un cim {};
    cim.sun_family = AF_UNIX;
    ASSERT_LT(ut.size(), sizeof cim.sun_path) << ut;
    std::memcpy(cim.sun_path, ut.c_str(), ut.size() + 1);
    EXPECT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&cim), sizeof cim), 0) << std::strerror(errno);
    ::close(s);
  }

  // The tool's usage, as it prints it when called without arguments: the
  // usage line and where the help is.
  std::string Hasznalat() {
    const Eredmeny e = Futtatas({});
    return e.hiba;
  }

  std::string munka_;
  std::string naplo_;
};

// Exactly one line of text, ended by '\n'.
::testing::AssertionResult EgySor(const std::string& s) {
  if (s.empty() || s.back() != '\n' || std::count(s.begin(), s.end(), '\n') != 1) {
    return ::testing::AssertionFailure() << "not exactly one line: \"" << Kiirhato(s) << "\"";
  }
  return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------------------
// Arguments that are not paths.

TEST_F(E2e, ArgumentumNelkulHasznalatotIr) {
  const Eredmeny e = Futtatas({});
  EXPECT_EQ(e.allapot, 2);
  EXPECT_EQ(e.ki, "");
  EXPECT_EQ(e.hiba, "használat: vesztesegmentes FELADAT [JELENTES]\n"
    "           vesztesegmentes --json FELADAT\n"
    "           vesztesegmentes --ertekel | --general | --moodle | --prairielearn |\n"
    "                           --nyomtat | --gyujt ...\n"
    "Súgó (minden mód és kapcsoló): vesztesegmentes --help\n")
      << "the usage line and where the help is";
  EXPECT_TRUE(Tartalom(munka_).empty());
}

TEST_F(E2e, SugoEsVerzio) {
  const std::string teljes = Hasznalat();
  const std::string hasznalat = teljes.substr(0, teljes.find('\n') + 1);
  ASSERT_TRUE(EgySor(hasznalat));
  for (const std::string kapcsolo : {"-h", "--help"}) {
    SCOPED_TRACE(kapcsolo);
    const Eredmeny e = Futtatas({kapcsolo});
    EXPECT_EQ(e.allapot, 0);
    EXPECT_EQ(e.hiba, "");
    EXPECT_TRUE(e.ki.starts_with(hasznalat)) << e.ki;
    EXPECT_GT(std::count(e.ki.begin(), e.ki.end(), '\n'), 1) << "help is more than the usage line";
  }
  // Every option the help names, in either language, is in both manual pages.
  std::string kezikonyvek[2] = {Beolvas(std::string(kForras) + "/doc/vesztesegmentes.1"),
                                Beolvas(std::string(kForras) + "/doc/vesztesegmentes.en.1")};
  for (std::string& k : kezikonyvek) {
    ASSERT_FALSE(k.empty());
    // troff writes a hyphen-minus as "\-".
    std::string sima;
    for (std::size_t i = 0; i < k.size(); ++i) {
      if (k[i] == '\\' && i + 1 < k.size() && k[i + 1] == '-') continue;
      sima.push_back(k[i]);
    }
    k = std::move(sima);
  }
  for (const char* nyelv : {"--nyelv=hu", "--nyelv=en"}) {
    const std::string sugo = Futtatas({nyelv, "--help"}).ki;
    for (std::size_t i = sugo.find("--"); i != std::string::npos; i = sugo.find("--", i + 2)) {
      std::size_t vege = i + 2;
      while (vege < sugo.size() && (std::islower(static_cast<unsigned char>(sugo[vege])) || sugo[vege] == '-')) ++vege;
      const std::string kapcsolo = sugo.substr(i, vege - i);
      if (kapcsolo.size() <= 2 || kapcsolo.ends_with("-")) continue;
      for (const std::string& k : kezikonyvek) EXPECT_NE(k.find(kapcsolo), std::string::npos) << nyelv << " " << kapcsolo;
    }
  }
  const Eredmeny v = Futtatas({"--version"});
  EXPECT_EQ(v.allapot, 0);
  EXPECT_EQ(v.hiba, "");
  EXPECT_EQ(v.ki, "vesztesegmentes "s + kVerzio + "\n");
  EXPECT_TRUE(Tartalom(munka_).empty()) << "no option creates a file";
}

TEST_F(E2e, IsmeretlenKapcsolo) {
  const std::string hasznalat = Hasznalat();
  for (const std::string kapcsolo : {"-x", "--verzio", "-help", "--help=x"}) {
    SCOPED_TRACE(kapcsolo);
    const Eredmeny e = Futtatas({kapcsolo});
    EXPECT_EQ(e.allapot, 2);
    EXPECT_EQ(e.ki, "");
    EXPECT_TRUE(e.hiba.ends_with(hasznalat)) << e.hiba;
    EXPECT_GT(e.hiba.size(), hasznalat.size()) << "a message precedes the usage";
    EXPECT_NE(e.hiba.find(kapcsolo), std::string::npos) << "the message names the option: " << e.hiba;
    EXPECT_TRUE(Tartalom(munka_).empty());
  }
}

// ---------------------------------------------------------------------------
// One path: the explanation. Its text is still changing, so only its effects
// and its verdict are checked.

TEST_F(E2e, MagyarazatNemHozLetreFajlt) {
  struct Eset {
    const char* nev;
    std::string feladat;
  };
  const std::vector<Eset> esetek = {
      {"lossless", "A,B\nB,C\n\nB->C\n"},
      {"lossy", "A,B\nB,C\n\nC->B\n"},
  };
  for (const Eset& es : esetek) {
    SCOPED_TRACE(es.nev);
    const std::string ut = Feladat("feladat.txt", es.feladat);
    const Eredmeny jelentes = Futtatas({ut, "/dev/stdout"});
    ASSERT_EQ(jelentes.allapot, 0);
    const std::string dontes = Dontes(jelentes.ki);

    const auto elotte = Tartalom(munka_);
    const Eredmeny e = Futtatas({ut});
    EXPECT_EQ(e.allapot, 0) << e.hiba;
    EXPECT_FALSE(e.ki.empty());
    EXPECT_NE(e.ki.find(DontesSor(dontes)), std::string::npos) << "verdict " << dontes << " missing from:\n" << e.ki;
    EXPECT_EQ(Tartalom(munka_), elotte) << "the explanation created or changed a file";
  }
}

// ---------------------------------------------------------------------------
// Two paths: the report.

TEST_F(E2e, JelentesCsendbenKeszul) {
  const std::string feladat = Feladat("feladat.txt", "A,B\nB,C\n\nB->C\n");
  const std::string vart = "A,B\nB,C\n\nB->C\n\nvesztesegmentes\n";
  struct Eset {
    const char* nev;
    std::vector<std::string> args;
  };
  const std::vector<Eset> esetek = {
      {"absolute paths", {feladat, Ut("j1.txt")}},
      {"relative paths", {"feladat.txt", "j2.txt"}},
  };
  for (const Eset& es : esetek) {
    SCOPED_TRACE(es.nev);
    const Eredmeny e = Futtatas(es.args);
    EXPECT_EQ(e.allapot, 0);
    EXPECT_EQ(e.ki, "");
    EXPECT_EQ(e.hiba, "");
    EXPECT_EQ(Beolvas(Ut(fs::path(es.args[1]).filename().string())), vart);
  }
  // An existing report is replaced as a whole, not appended to or patched.
  Kiir(Ut("j1.txt"), std::string(500, 'x'));
  ASSERT_EQ(Futtatas({feladat, Ut("j1.txt")}).allapot, 0);
  EXPECT_EQ(Beolvas(Ut("j1.txt")), vart);
}

// Runs the tool on a task path that cannot be opened, in both modes, and
// checks that it says so on one line and leaves every report alone.
class FeladatHiba : public E2e {
 protected:
  void Ellenoriz(const std::string& feladat) {
    const std::string uzenetEleje = "vesztesegmentes: " + feladat + ": ";
    {
      SCOPED_TRACE("explanation");
      const Eredmeny e = Futtatas({feladat});
      EXPECT_EQ(e.allapot, 1);
      EXPECT_EQ(e.ki, "");
      EXPECT_TRUE(EgySor(e.hiba));
      EXPECT_TRUE(e.hiba.starts_with(uzenetEleje)) << e.hiba;
    }
    {
      SCOPED_TRACE("new report");
      const std::string jelentes = Ut("uj_jelentes.txt");
      const Eredmeny e = Futtatas({feladat, jelentes});
      EXPECT_EQ(e.allapot, 1);
      EXPECT_EQ(e.ki, "");
      EXPECT_TRUE(EgySor(e.hiba));
      EXPECT_TRUE(e.hiba.starts_with(uzenetEleje)) << e.hiba;
      EXPECT_FALSE(fs::exists(jelentes)) << "the report was created";
    }
    {
      SCOPED_TRACE("existing report");
      const std::string jelentes = Ut("regi_jelentes.txt");
      const std::string regi = "A\n\n\nvesztesegmentes\n";
      Kiir(jelentes, regi);
      const Eredmeny e = Futtatas({feladat, jelentes});
      EXPECT_EQ(e.allapot, 1);
      EXPECT_TRUE(EgySor(e.hiba));
      EXPECT_TRUE(e.hiba.starts_with(uzenetEleje)) << e.hiba;
      EXPECT_EQ(Beolvas(jelentes), regi) << "the existing report was changed";
      fs::remove(jelentes);
    }
  }
};

TEST_F(FeladatHiba, NemNyithatoFeladat) {
  Kiir(Ut("fajl.txt"), "A\n");
  fs::create_directory(Ut("konyvtar"));
  fs::create_symlink(Ut("sehol.txt"), Ut("torott_link"));
  struct Eset {
    const char* nev;
    std::string ut;
  };
  const std::vector<Eset> esetek = {
      {"missing", Ut("nincs.txt")},
      {"missing, relative", "nincs.txt"},
      {"directory", Ut("konyvtar")},
      {"directory, relative with slash", "konyvtar/"},
      {"under a regular file (ENOTDIR)", Ut("fajl.txt/x")},
      {"dangling symbolic link", Ut("torott_link")},
      {"empty path", ""},
  };
  for (const Eset& es : esetek) {
    SCOPED_TRACE(es.nev);
    Ellenoriz(es.ut);
  }
}

TEST_F(FeladatHiba, OlvasasiJogNelkul) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
  const std::string ut = Feladat("titkos.txt", "A,B\n");
  fs::permissions(ut, fs::perms::none);
  Ellenoriz(ut);
}

TEST_F(E2e, JelentesNemIrhato) {
  const std::string feladat = Feladat("feladat.txt", "A,B\nB,C\n\nB->C\n");
  fs::create_directory(Ut("konyvtar"));
  struct Eset {
    const char* nev;
    std::string jelentes;
  };
  const std::vector<Eset> esetek = {
      {"directory missing", Ut("nincs/jelentes.txt")},
      {"directory missing, relative", "nincs/jelentes.txt"},
      {"under a regular file", Ut("feladat.txt/jelentes.txt")},
      {"report is a directory", Ut("konyvtar")},
      {"device full", "/dev/full"},
  };
  for (const Eset& es : esetek) {
    SCOPED_TRACE(es.nev);
    const auto elotte = Tartalom(munka_);
    const Eredmeny e = Futtatas({feladat, es.jelentes});
    EXPECT_EQ(e.allapot, 1);
    EXPECT_EQ(e.ki, "");
    EXPECT_TRUE(EgySor(e.hiba));
    EXPECT_NE(e.hiba.find(es.jelentes), std::string::npos) << "names the report: " << e.hiba;
    EXPECT_EQ(Tartalom(munka_), elotte);
  }
}

TEST_F(E2e, JelentesIrasiJogNelkul) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes where permissions forbid it";
  const std::string feladat = Feladat("feladat.txt", "A,B\n");
  fs::create_directory(Ut("zart"));
  fs::permissions(Ut("zart"), fs::perms::owner_read | fs::perms::owner_exec);
  const std::string jelentes = Ut("zart/jelentes.txt");
  const Eredmeny e = Futtatas({feladat, jelentes});
  EXPECT_EQ(e.allapot, 1);
  EXPECT_TRUE(EgySor(e.hiba));
  EXPECT_NE(e.hiba.find(jelentes), std::string::npos) << e.hiba;
  EXPECT_FALSE(fs::exists(jelentes));
}

TEST_F(E2e, FeladatEsJelentesUgyanaz) {
  const std::string tartalom = "A,B\nB,C\n\nB->C\n";
  const std::string feladat = Feladat("feladat.txt", tartalom);
  fs::create_symlink(feladat, Ut("link.txt"));
  fs::create_symlink("feladat.txt", Ut("relativ_link.txt"));
  fs::create_hard_link(feladat, Ut("kemeny.txt"));
  struct Eset {
    const char* nev;
    std::vector<std::string> args;
    Bemenet bemenet;
  };
  const std::vector<Eset> esetek = {
      {"same name", {feladat, feladat}, {}},
      {"same relative name", {"feladat.txt", "feladat.txt"}, {}},
      {"relative and absolute name", {"./feladat.txt", feladat}, {}},
      {"report through a symbolic link", {feladat, Ut("link.txt")}, {}},
      {"task through a relative symbolic link", {"relativ_link.txt", "feladat.txt"}, {}},
      {"hard link", {Ut("kemeny.txt"), feladat}, {}},
      {"task read from /dev/stdin redirected from the report", {"/dev/stdin", feladat}, Bemenet::Fajlbol(feladat)},
  };
  const auto elotte = Tartalom(munka_);
  for (const Eset& es : esetek) {
    SCOPED_TRACE(es.nev);
    const Eredmeny e = Futtatas(es.args, es.bemenet);
    EXPECT_EQ(e.allapot, 1);
    EXPECT_EQ(e.ki, "");
    EXPECT_TRUE(EgySor(e.hiba));
    EXPECT_EQ(Beolvas(feladat), tartalom) << "the task was changed";
    EXPECT_EQ(Tartalom(munka_), elotte);
  }
}

TEST_F(E2e, NemRendesFajlok) {
  const std::string feladat = "A,B\nB,C\n\nB->C\n";
  const std::string vart = feladat + "\nvesztesegmentes\n";
  const std::string ut = Feladat("feladat.txt", feladat);
  {
    SCOPED_TRACE("task from /dev/stdin, fed by a pipe");
    const Eredmeny e = Futtatas({"/dev/stdin", Ut("jelentes.txt")}, Bemenet::Csobol(feladat));
    EXPECT_EQ(e.allapot, 0) << e.hiba;
    EXPECT_EQ(e.ki + e.hiba, "");
    EXPECT_EQ(Beolvas(Ut("jelentes.txt")), vart);
  }
  {
    SCOPED_TRACE("report to /dev/stdout");
    const Eredmeny e = Futtatas({ut, "/dev/stdout"});
    EXPECT_EQ(e.allapot, 0) << e.hiba;
    EXPECT_EQ(e.ki, vart);
    EXPECT_EQ(e.hiba, "");
  }
  {
    SCOPED_TRACE("pipe in, /dev/stdout out");
    const Eredmeny e = Futtatas({"/dev/stdin", "/dev/stdout"}, Bemenet::Csobol("A\r\n\r\nA->A\r\n"));
    EXPECT_EQ(e.allapot, 0) << e.hiba;
    EXPECT_EQ(e.ki, "A\n\nA->A\n\nvesztesegmentes\n");
    EXPECT_EQ(e.hiba, "");
  }
}

// ---------------------------------------------------------------------------
// Nothing lost, nothing silent: the report is replaced whole or not at all,
// options are options wherever they stand, and every failure is one line.

// `szoveg` matches `minta`, in which '*' stands for any run of bytes within
// one line and every other byte for itself.
bool Illeszkedik(std::string_view szoveg, std::string_view minta) {
  if (minta.empty()) return szoveg.empty();
  if (minta[0] != '*') return !szoveg.empty() && szoveg[0] == minta[0] && Illeszkedik(szoveg.substr(1), minta.substr(1));
  for (std::size_t i = 0;; ++i) {
    if (Illeszkedik(szoveg.substr(i), minta.substr(1))) return true;
    if (i == szoveg.size() || szoveg[i] == '\n') return false;
  }
}

std::string Rovid(const std::string& s) {
  return s.size() <= 200 ? Kiirhato(s) : Kiirhato(s.substr(0, 200)) + "... (" + std::to_string(s.size()) + " bytes)";
}

// Two directory contents, as Tartalom gives them, are equal; a difference is
// named by its entry, shortened.
::testing::AssertionResult TartalomEgyezik(const std::map<std::string, std::string>& vart,
                                           const std::map<std::string, std::string>& kapott) {
  if (vart == kapott) return ::testing::AssertionSuccess();
  auto hiba = ::testing::AssertionFailure() << "directory differs:";
  for (const auto& [nev, mi] : vart) {
    const auto it = kapott.find(nev);
    if (it == kapott.end()) {
      hiba << "\n  missing " << Kiirhato(nev);
    } else if (it->second != mi) {
      hiba << "\n  " << Kiirhato(nev) << " is \"" << Rovid(it->second) << "\", want \"" << Rovid(mi) << "\"";
    }
  }
  for (const auto& [nev, mi] : kapott) {
    if (vart.count(nev) == 0) hiba << "\n  unexpected " << Kiirhato(nev) << ": \"" << Rovid(mi) << "\"";
  }
  return hiba;
}

Futas Csobol(std::string adat) {
  Futas f;
  f.bemenet = Bemenet::Csobol(std::move(adat));
  return f;
}

Futas Kimenetre(Kimenet k) {
  Futas f;
  f.ki = k;
  return f;
}

Futas Kornyezettel(std::vector<std::string> kornyezet) {
  Futas f;
  f.kornyezet = std::move(kornyezet);
  return f;
}

Futas ZartBemenettel() {
  Futas f;
  f.bemenet = Bemenet::Zart();
  return f;
}

Futas NevtelenFajlNelkul() {
  Futas f;
  f.nevtelenFajlNelkul = true;
  return f;
}

Futas FajlMerettel(rlim_t bajt) {
  Futas f;
  f.korlatok = {{RLIMIT_FSIZE, bajt}};
  return f;
}

// scripts/pelda with the tool under test, so that it builds nothing.
Futas PeldaSzkript() {
  Futas f;
  f.program = std::string(kForras) + "/scripts/pelda";
  f.kornyezet = {"VESZTESEGMENTES="s + kProgram};
  return f;
}

const std::string kBom = "\xEF\xBB\xBF";
const std::string kHasznalatMinta = "használat: vesztesegmentes FELADAT [JELENTES]\n"
    "           vesztesegmentes --json FELADAT\n"
    "           vesztesegmentes --ertekel | --general | --moodle | --prairielearn |\n"
    "                           --nyomtat | --gyujt ...\n"
    "Súgó (minden mód és kapcsoló): vesztesegmentes --help\n";
const std::string kCsoMinta = ": nem írható: a cső olvasója már bezárta a csövet\n";
const std::string kTeleMinta = ": nem írható: nincs több hely az eszközön\n";

// The language changes the explanation's words and nothing else: the JSON and
// the report are the same bytes whatever --nyelv and the locale say.
TEST_F(E2e, NyelvCsakASzavakatValtoztatja) {
  // Lossy, with a name in no component: the warnings, the counterexample
  // and the repair are all worded.
  Feladat("t.txt", "A,B\nB,C\n\nC->B,X\n");
  struct Eset {
    const char* nev;
    std::vector<std::string> args;
    std::vector<std::string> kornyezet;
    bool angol;
  };
  const std::vector<Eset> esetek = {
      {"no locale", {}, {}, false},
      {"LANG=en_US.UTF-8", {}, {"LANG=en_US.UTF-8"}, true},
      {"LC_ALL before LANG", {}, {"LC_ALL=hu_HU.UTF-8", "LANG=en_US.UTF-8"}, false},
      {"--nyelv en", {"--nyelv", "en"}, {}, true},
      {"--nyelv=hu over LANG=en", {"--nyelv=hu"}, {"LANG=en_GB.UTF-8"}, false},
  };
  std::optional<std::string> json, jelentes;
  for (const Eset& es : esetek) {
    SCOPED_TRACE(es.nev);
    Futas futas;
    futas.kornyezet = es.kornyezet;
    auto Args = [&](std::vector<std::string> utak) {
      std::vector<std::string> a = es.args;
      a.insert(a.end(), utak.begin(), utak.end());
      return a;
    };
    const Eredmeny szoveg = Futtatas(Args({"t.txt"}), futas);
    EXPECT_EQ(szoveg.allapot, 0) << szoveg.hiba;
    EXPECT_NE(szoveg.ki.find(es.angol ? "\nVerdict: not a lossless join\n" : "\nDöntés: nem veszteségmentes\n"),
              std::string::npos)
        << Rovid(szoveg.ki);
    EXPECT_NE(szoveg.ki.find(es.angol ? "t.txt:4: F1 (C->B,X): a name that stands in no schema"
                                      : "t.txt:4: F1 (C->B,X): név, amely egyik sémában sincs"),
              std::string::npos)
        << Rovid(szoveg.ki);

    const Eredmeny j = Futtatas(Args({"--json", "t.txt"}), futas);
    EXPECT_EQ(j.allapot, 0) << j.hiba;
    if (!json) json = j.ki;
    EXPECT_EQ(j.ki, *json) << "the JSON changed with the language";

    const Eredmeny r = Futtatas(Args({"t.txt", "r.txt"}), futas);
    EXPECT_EQ(r.allapot, 0) << r.hiba;
    EXPECT_EQ(r.ki + r.hiba, "");
    if (!jelentes) jelentes = Beolvas(Ut("r.txt"));
    EXPECT_EQ(Beolvas(Ut("r.txt")), *jelentes) << "the report changed with the language";
  }
  EXPECT_EQ(*jelentes, "A,B\nB,C\n\nC->B,X\n\nnem vesztesegmentes\n");
}

// Files the tool writes take their language from --nyelv alone: the locale
// of the run changes no byte of an export.
TEST_F(E2e, KivitelNyelveCsakAKapcsolotol) {
  ASSERT_EQ(Futtatas({"--general", "sor", "--darab", "2"}).allapot, 0);
  struct Eset {
    const char* nev;
    std::vector<std::string> args;
    std::vector<std::string> kornyezet;
    bool angol;
  };
  const std::vector<Eset> esetek = {
      {"no locale", {}, {}, false},
      {"LANG=en", {}, {"LANG=en_US.UTF-8"}, false},
      {"LC_ALL=en", {}, {"LC_ALL=en_GB.UTF-8"}, false},
      {"--nyelv en", {"--nyelv", "en"}, {}, true},
      {"--nyelv en, LANG=hu", {"--nyelv=en"}, {"LANG=hu_HU.UTF-8"}, true},
  };
  std::map<bool, std::string> xml;
  for (const Eset& es : esetek) {
    SCOPED_TRACE(es.nev);
    std::vector<std::string> args = es.args;
    args.insert(args.end(), {"--moodle", "k.xml", "sor"});
    const Eredmeny e = Futtatas(args, Kornyezettel(es.kornyezet));
    ASSERT_EQ(e.allapot, 0) << e.hiba;
    const std::string k = Beolvas(Ut("k.xml"));
    ASSERT_FALSE(k.empty());
    if (!xml.count(es.angol)) xml[es.angol] = k;
    EXPECT_EQ(k, xml[es.angol]);
  }
  EXPECT_NE(xml[false], xml[true]) << "--nyelv en words the questions in English";
}

// A task with warnings still gets exactly its report; a person at a terminal
// also learns, on standard error, how many warnings there are and how to see
// them. Without a terminal nothing is said.
TEST_F(E2e, FigyelmeztetesekSzamaTerminalon) {
  // A name in no component: one warning, and no other reading.
  const std::string hibas = "A,B\nB,C\n\nB->X\n";
  const std::string jo = "A,B\nB,C\n\nB->C\n";
  struct Eset {
    const char* nev;
    std::string feladatNev;
    std::string feladat;
    std::vector<std::string> elotte;  // arguments before the paths
    bool terminal;
    bool bemenetrol;  // the task is "-", read from standard input
    std::string hiba;
  };
  const std::vector<Eset> esetek = {
      {"terminal", "t.txt", hibas, {}, true, false,
       "vesztesegmentes: t.txt: 1 figyelmeztetés (a jelentés elkészült); részletek: vesztesegmentes t.txt\n"},
      {"terminal, English", "t.txt", hibas + "A->X\n", {"--nyelv=en"}, true, false,
       "vesztesegmentes: t.txt: 2 warnings (the report is written); details: vesztesegmentes t.txt\n"},
      {"no terminal", "t.txt", hibas, {}, false, false, ""},
      {"no warnings", "t.txt", jo, {}, true, false, ""},
      {"a name the shell would split", "a b.txt", hibas, {}, true, false,
       "vesztesegmentes: a b.txt: 1 figyelmeztetés (a jelentés elkészült); részletek: vesztesegmentes 'a b.txt'\n"},
      {"a name starting with -", "-t.txt", hibas, {"--"}, true, false,
       "vesztesegmentes: -t.txt: 1 figyelmeztetés (a jelentés elkészült); részletek: vesztesegmentes -- -t.txt\n"},
      {"the task from standard input", "-", hibas, {}, true, true,
       "vesztesegmentes: standard bemenet: 1 figyelmeztetés (a jelentés elkészült); részletek: vesztesegmentes "
       "FELADAT\n"},
      {"the task from standard input, in English", "-", hibas, {"--lang=en"}, true, true,
       "vesztesegmentes: standard input: 1 warning (the report is written); details: vesztesegmentes TASK\n"},
  };
  for (const Eset& es : esetek) {
    SCOPED_TRACE(es.nev);
    Futas futas;
    futas.hibaTerminal = es.terminal;
    if (es.bemenetrol) {
      futas.bemenet = Bemenet::Csobol(es.feladat);
    } else {
      Feladat(es.feladatNev, es.feladat);
    }
    std::vector<std::string> args = es.elotte;
    args.insert(args.end(), {es.feladatNev, "r.txt"});
    const Eredmeny e = Futtatas(args, futas);
    EXPECT_EQ(e.allapot, 0);
    EXPECT_EQ(e.ki, "");
    EXPECT_EQ(e.hiba, es.hiba);
    // The report is the same bytes as ever.
    EXPECT_EQ(Beolvas(Ut("r.txt")), es.feladat + (es.feladat == jo ? "\nvesztesegmentes\n" : "\nnem vesztesegmentes\n"));
  }
}

// A task most likely meant in textbook notation: the report is the literal
// reading's, and the person at a terminal learns what the file most likely
// means, and whether --tankonyvi reads it so.
TEST_F(E2e, TankonyviJelolesTerminalon) {
  const std::vector<std::array<std::string, 4>> esetek = {
      // {arguments before the paths (one or none), task, standard error, report}
      {"", "A,B\nB,C\nB->C\n",
       "vesztesegmentes: t.txt: 1 figyelmeztetés (a jelentés a fájl betű szerinti olvasatából elkészült); "
       "valószínűleg tankönyvi jelöléssel készült, amelyet a --tankonyvi kapcsoló olvas; a javasolt olvasat: "
       "vesztesegmentes t.txt\n",
       "A,B\nB,C\nB->C\n\n\nnem vesztesegmentes\n"},
      {"--lang=en", "A, B\nB, C\n\nB -> C\n",
       "vesztesegmentes: t.txt: 4 warnings (the report is written, of the file read literally); it was most likely "
       "written in textbook notation, which the option --textbook reads; the suggested reading: vesztesegmentes "
       "t.txt\n",
       "A, B\nB, C\n\nB -> C\n\nnem vesztesegmentes\n"},
      // A comma beside AB: the split is only a possibility, which no option reads.
      {"", "A,B,C\nC,D\n\nAB->D\n",
       "vesztesegmentes: t.txt: 1 figyelmeztetés (a jelentés a fájl betű szerinti olvasatából elkészült); lehet, "
       "hogy másképp volt értve; a javasolt olvasat: vesztesegmentes t.txt\n",
       "A,B,C\nC,D\n\nAB->D\n\nvesztesegmentes\n"},
      // Read the textbook way, the report is that reading's: nothing to say.
      {"--tankonyvi", "A,B\nB,C\nB->C\n", "", "A,B\nB,C\n\nB->C\n\nvesztesegmentes\n"},
  };
  for (const auto& [elotte, feladat, hiba, jelentes] : esetek) {
    SCOPED_TRACE(feladat);
    Futas futas;
    futas.hibaTerminal = true;
    Feladat("t.txt", feladat);
    std::vector<std::string> args;
    if (!elotte.empty()) args.push_back(elotte);
    args.insert(args.end(), {"t.txt", "r.txt"});
    const Eredmeny e = Futtatas(args, futas);
    EXPECT_EQ(e.allapot, 0);
    EXPECT_EQ(e.ki, "");
    EXPECT_EQ(e.hiba, hiba);
    EXPECT_EQ(Beolvas(Ut("r.txt")), jelentes);
  }
}

TEST_F(E2e, SemmiSemVeszSemmiSemNema) {
  // Row 2 gets B from row 1: lossless. With B left out of the row 1 name it
  // would not be.
  const std::string t = "A,B\nA,C\n\nA->B\n";
  const std::string tJ = t + "\nvesztesegmentes\n";
  const std::string regi = "regi jelentes\n\0marad\n"s;
  const std::string nagy = [] {
    std::string s;
    for (int i = 0; i < 20000; ++i) s += "A,B\n";
    return s;
  }();
  using Fajlok = std::map<std::string, std::string>;
  struct Eset {
    const char* nev;
    Fajlok elotte;  // the working directory before the run
    std::vector<std::string> args;
    Futas futas;
    int allapot;
    std::string hiba;  // all of standard error, as an Illeszkedik pattern
    std::string ki;    // all of standard output; with a leading "..." a part of it
    std::optional<Fajlok> utana;    // the working directory afterwards; none for unchanged
  };
  const std::vector<Eset> esetek = {
      // The report is replaced whole, or not at all.
      {"failed read keeps the old report byte for byte", {{"r.txt", regi}}, {"/proc/self/mem", "r.txt"}, {}, 1,
       ("vesztesegmentes: /proc/self/mem: a feladat olvasása megszakadt: *\n"), {}, {}},
      {"failed read creates no report", {}, {"/proc/self/mem", "uj.txt"}, {}, 1,
       ("vesztesegmentes: /proc/self/mem: a feladat olvasása megszakadt: *\n"), {}, {}},
      {"report past the file size limit keeps the old one", {{"t.txt", nagy}, {"r.txt", regi}}, {"t.txt", "r.txt"},
       FajlMerettel(1 << 16), 1, ("vesztesegmentes: r.txt: a jelentés nem írható: túl nagy fájl\n"), {}, {}},
      {"report through a symbolic link replaces its target, the link stays",
       {{"t.txt", t}, {"r.txt", "-> cel.txt"}, {"cel.txt", regi}}, {"t.txt", "r.txt"}, {}, 0, "", {},
       Fajlok{{"t.txt", t}, {"r.txt", "-> cel.txt"}, {"cel.txt", tJ}}},
      {"dangling symbolic link: its target is created", {{"t.txt", t}, {"r.txt", "-> d/cel.txt"}, {"d", "<dir>"}},
       {"t.txt", "r.txt"}, {}, 0, "", {}, Fajlok{{"t.txt", t}, {"r.txt", "-> d/cel.txt"}, {"d", "<dir>"}, {"d/cel.txt", tJ}}},
      {"report to /dev/null", {{"t.txt", t}}, {"t.txt", "/dev/null"}, {}, 0, "", {}, {}},

      // A byte order mark at the very start is skipped; anywhere else it is data.
      {"byte order mark at the start", {{"t.txt", kBom + t}}, {"t.txt", "r.txt"}, {}, 0, "", {},
       Fajlok{{"t.txt", kBom + t}, {"r.txt", tJ}}},
      {"byte order mark at the start, explanation", {{"t.txt", kBom + t}}, {"t.txt"}, {}, 0, "",
       "...\nDöntés: veszteségmentes\n", {}},
      {"byte order mark on standard input", {}, {"-", "r.txt"}, Csobol(kBom + "A\n"), 0, "", {},
       Fajlok{{"r.txt", "A\n\n\nvesztesegmentes\n"}}},
      {"only a byte order mark", {{"t.txt", kBom}}, {"t.txt", "r.txt"}, {}, 0, "", {},
       Fajlok{{"t.txt", kBom}, {"r.txt", "\n\nnem vesztesegmentes\n"}}},
      {"byte order mark on the second line is data", {{"t.txt", "A,B\n" + kBom + "A,C\n\nA->B\n"}},
       {"t.txt", "r.txt"}, {}, 0, "", {},
       Fajlok{{"t.txt", "A,B\n" + kBom + "A,C\n\nA->B\n"}, {"r.txt", "A,B\n" + kBom + "A,C\n\nA->B\n\nnem vesztesegmentes\n"}}},
      {"a second byte order mark is data", {{"t.txt", kBom + kBom + "A\n"}}, {"t.txt", "r.txt"}, {}, 0, "", {},
       Fajlok{{"t.txt", kBom + kBom + "A\n"}, {"r.txt", kBom + "A\n\n\nvesztesegmentes\n"}}},

      // Options wherever they stand; "--" ends them; '-' is a standard stream.
      {"unknown option after the paths", {{"t.txt", t}}, {"t.txt", "-o", "out.txt"}, {}, 2,
       ("vesztesegmentes: ismeretlen kapcsoló: -o\n") + kHasznalatMinta, {}, {}},
      {"unknown option first", {{"t.txt", t}}, {"-x", "t.txt", "r.txt"}, {}, 2,
       ("vesztesegmentes: ismeretlen kapcsoló: -x\n") + kHasznalatMinta, {}, {}},
      {"unknown option beside --help", {}, {"--help", "-x"}, {}, 2,
       ("vesztesegmentes: ismeretlen kapcsoló: -x\n") + kHasznalatMinta, {}, {}},
      {"--help after a path", {{"t.txt", t}}, {"t.txt", "--help"}, {}, 0, "", "...használat: vesztesegmentes FELADAT [JELENTES]\n           vesztesegmentes --json FELADAT\n", {}},
      {"--version after two paths", {{"t.txt", t}}, {"t.txt", "r.txt", "--version"}, {}, 0, "",
       "vesztesegmentes "s + kVerzio + "\n", {}},
      {"-- ends the options, a file named -- stays", {{"--", "A\n"}, {"t.txt", t}}, {"--", "t.txt"}, {}, 0, "",
       "...\nDöntés: veszteségmentes\n", {}},
      {"paths starting with - after --", {{"-t.txt", t}}, {"--", "-t.txt", "-r.txt"}, {}, 0, "", {},
       Fajlok{{"-t.txt", t}, {"-r.txt", tJ}}},
      {"-- alone names no task", {}, {"--"}, {}, 2, kHasznalatMinta, {}, {}},
      {"an option of another mode, nothing written", {{"t.txt", t}}, {"t.txt", "r.txt", "--mag", "3"}, {}, 2,
       ("vesztesegmentes: a --mag csak ezek egyikével adható meg: --general\n") + kHasznalatMinta, {}, {}},
      {"a value option's next argument is its value", {{"t.txt", t}}, {"--nyelv", "t.txt", "t.txt"}, {}, 2,
       ("vesztesegmentes: a --nyelv kapcsoló ezt az értéket nem fogadja el (értéke lehet: hu vagy en): t.txt\n") +
           kHasznalatMinta,
       {}, {}},
      {"--nyelv en gives the message in English", {{"t.txt", t}}, {"--nyelv=en", "t.txt", "-o"}, {}, 2,
       "vesztesegmentes: unknown option: -o\n"
       "usage: vesztesegmentes TASK [REPORT]\n"
       "       vesztesegmentes --json TASK\n"
       "       vesztesegmentes --grade | --generate | --moodle | --prairielearn |\n"
       "                       --print | --collect ...\n"
       "Help (every mode and option): vesztesegmentes --help\n",
       {}, {}},
      {"LANG=en gives the messages in English", {}, {"nincs.txt"}, Kornyezettel({"LANG=en_US.UTF-8"}), 1,
       "vesztesegmentes: nincs.txt: the task cannot be opened: no such file or directory\n", {}, {}},
      {"--nyelv en over LC_ALL=hu in the two-path run", {}, {"--nyelv", "en", "nincs.txt", "r.txt"},
       Kornyezettel({"LC_ALL=hu_HU.UTF-8"}), 1,
       "vesztesegmentes: nincs.txt: the task cannot be opened: no such file or directory\n", {}, {}},
      {"--help in English", {}, {"--nyelv=en", "--help"}, {}, 0, "", "...and explains it as a textbook\nwould.\n", {}},
      {"three paths", {{"t.txt", t}}, {"t.txt", "r.txt", "harom.txt"}, {}, 2,
       ("vesztesegmentes: túl sok argumentum: harom.txt\n") + kHasznalatMinta, {}, {}},
      {"- as the report is standard output", {{"t.txt", t}}, {"t.txt", "-"}, {}, 0, "", tJ, {}},
      {"- - from standard input to standard output", {}, {"-", "-"}, Csobol(t), 0, "", tJ, {}},
      {"- as the task of the explanation", {}, {"-"}, Csobol(t), 0, "", "...\nDöntés: veszteségmentes\n", {}},

      // The JSON form: the explanation's data on standard output, never a report.
      {"--json prints the explanation as JSON", {{"t.txt", t}}, {"--json", "t.txt"}, {}, 0, "",
       "...{\"formatum\":2,\"dontes\":\"vesztesegmentes\",\"javasoltOlvasat\":null,\"fajl\":\"t.txt\",\"bemenet\":\"fajl\",\"semak\":[[\"A\",\"B\"],[\"A\",\"C\"]],", {}},
      {"--json after the path, from standard input", {}, {"-", "--json"}, Csobol(t), 0, "",
       "...\"fajl\":null,\"bemenet\":\"standard\",", {}},
      {"--json with a report path is a usage error, nothing written", {{"t.txt", t}}, {"--json", "t.txt", "r.txt"}, {},
       2, ("vesztesegmentes: a --json csak magyarázatot ír, jelentést nem: r.txt\n") + kHasznalatMinta, {}, {}},
      {"--json on a missing task is one line", {}, {"--json", "nincs.txt"}, {}, 1,
       "vesztesegmentes: nincs.txt: *\n", {}, {}},
      {"--json into a pipe nobody reads", {{"t.txt", t}}, {"--json", "t.txt"}, Kimenetre(Kimenet::kZartCso), 1,
       "vesztesegmentes: standard kimenet" + kCsoMinta, {}, {}},

      // A reader that went away, a full device.
      {"explanation into a pipe nobody reads", {{"t.txt", t}}, {"t.txt"}, Kimenetre(Kimenet::kZartCso), 1,
       "vesztesegmentes: standard kimenet" + kCsoMinta, {}, {}},
      {"report to /dev/stdout, a pipe nobody reads", {{"t.txt", t}}, {"t.txt", "/dev/stdout"},
       Kimenetre(Kimenet::kZartCso), 1, "vesztesegmentes: /dev/stdout: a jelentés" + kCsoMinta.substr(1), {}, {}},
      {"--help into a pipe nobody reads", {}, {"--help"}, Kimenetre(Kimenet::kZartCso), 1,
       "vesztesegmentes: standard kimenet" + kCsoMinta, {}, {}},
      {"--help into a full device", {}, {"--help"}, Kimenetre(Kimenet::kTele), 1,
       "vesztesegmentes: standard kimenet" + kTeleMinta, {}, {}},
      {"--version into a full device", {}, {"--version"}, Kimenetre(Kimenet::kTele), 1,
       "vesztesegmentes: standard kimenet" + kTeleMinta, {}, {}},
      {"report - into a full device", {{"t.txt", t}}, {"t.txt", "-"}, Kimenetre(Kimenet::kTele), 1,
       "vesztesegmentes: standard kimenet: a jelentés" + kTeleMinta.substr(1), {}, {}},

      // A closed standard stream: the tool opens nothing in its place and
      // says that it is closed.
      {"report - with standard output closed", {{"t.txt", t}}, {"t.txt", "-"}, Kimenetre(Kimenet::kZart), 1,
       "vesztesegmentes: standard kimenet: a jelentés nem írható: le van zárva\n", {}, {}},
      {"explanation with standard output closed", {{"t.txt", t}}, {"t.txt"}, Kimenetre(Kimenet::kZart), 1,
       "vesztesegmentes: standard kimenet: nem írható: le van zárva\n", {}, {}},
      {"--version with standard output closed", {}, {"--version"}, Kimenetre(Kimenet::kZart), 1,
       "vesztesegmentes: standard kimenet: nem írható: le van zárva\n", {}, {}},
      {"report with standard output closed", {{"t.txt", t}}, {"t.txt", "r.txt"}, Kimenetre(Kimenet::kZart), 0, "", {},
       Fajlok{{"t.txt", t}, {"r.txt", tJ}}},
      {"task - with standard input closed", {}, {"-", "r.txt"}, ZartBemenettel(), 1,
       "vesztesegmentes: standard bemenet: a feladat nem olvasható: le van zárva\n", {}, {}},
      {"explanation of - with standard input closed", {}, {"-"}, ZartBemenettel(), 1,
       "vesztesegmentes: standard bemenet: a feladat nem olvasható: le van zárva\n", {}, {}},

      // Reasons in the tool's words.
      {"a socket as the report", {{"t.txt", t}, {"s", "<socket>"}}, {"t.txt", "s"}, {}, 1,
       "vesztesegmentes: s: a jelentés nem hozható létre: nincs ilyen eszköz vagy cím*\n", {}, {}},

      // A file system without unnamed files: a named temporary file, put in
      // place as the unnamed one.
      {"named temporary file replaces the report", {{"t.txt", t}, {"r.txt", regi}}, {"t.txt", "r.txt"},
       NevtelenFajlNelkul(), 0, "", {}, Fajlok{{"t.txt", t}, {"r.txt", tJ}}},
      {"named temporary file replaces a link's target", {{"t.txt", t}, {"r.txt", "-> d/cel.txt"}, {"d", "<dir>"}},
       {"t.txt", "r.txt"}, NevtelenFajlNelkul(), 0, "", {},
       Fajlok{{"t.txt", t}, {"r.txt", "-> d/cel.txt"}, {"d", "<dir>"}, {"d/cel.txt", tJ}}},
      {"named temporary file removed after a failed read", {{"r.txt", regi}}, {"/proc/self/mem", "r.txt"},
       NevtelenFajlNelkul(), 1, ("vesztesegmentes: /proc/self/mem: a feladat olvasása megszakadt: *\n"), {}, {}},

      // Names in messages stay on one line and drive no terminal.
      {"control characters in the task name", {}, {"a\nb\x1b[31m"}, {}, 1,
       ("vesztesegmentes: a\\nb\\x1B[31m: a feladat nem nyitható meg: nincs ilyen fájl vagy könyvtár\n"), {}, {}},
      {"bytes that are not UTF-8 in the task name", {}, {"\xff\xc3.txt", "r.txt"}, {}, 1,
       ("vesztesegmentes: \\xFF\\xC3.txt: a feladat nem nyitható meg: nincs ilyen fájl vagy könyvtár\n"), {}, {}},
      {"UTF-8 letters stay", {}, {"\xc3\xa9.txt"}, {}, 1,
       ("vesztesegmentes: \xc3\xa9.txt: a feladat nem nyitható meg: nincs ilyen fájl vagy könyvtár\n"), {}, {}},
      {"direction override in the report name", {{"t.txt", t}}, {"t.txt", "nincs/\xe2\x80\xaer.txt"}, {}, 1,
       ("vesztesegmentes: nincs/\\u202Er.txt: a jelentés nem hozható létre: nincs ilyen fájl vagy könyvtár\n"), {},
       {}},
      {"tab and DEL in the report name", {{"t.txt", t}}, {"t.txt", "nincs\t/r\x7f.txt"}, {}, 1,
       ("vesztesegmentes: nincs\\t/r\\x7F.txt: a jelentés nem hozható létre: nincs ilyen fájl vagy könyvtár\n"), {},
       {}},
      {"escape sequence in an unknown option", {}, {"-\x1b[2J"}, {}, 2,
       ("vesztesegmentes: ismeretlen kapcsoló: -\\x1B[2J\n") + kHasznalatMinta, {}, {}},
      {"line feed in a link to the task", {{"t.txt", t}, {"l\nk", "-> t.txt"}}, {"t.txt", "l\nk"}, {}, 1,
       ("vesztesegmentes: l\\nk: a jelentés ugyanaz a fájl, mint a feladat (t.txt); nem írom felül\n"), {}, {}},

      // The example script and the help.
      {"scripts/pelda takes its path from where it was started", {{"t.txt", t}}, {"t.txt"}, PeldaSzkript(), 0, "",
       "== t.txt\n" + t + "== jelentes\n" + tJ, {}},
      {"--help names the manual page to read before installing", {}, {"--help"}, {}, 0, "",
       "...man -l doc/vesztesegmentes.1", {}},
  };
  for (const Eset& es : esetek) {
    SCOPED_TRACE(es.nev);
    Letrehoz(es.elotte);
    const auto elotte = Tartalom(munka_);
    const Eredmeny e = Futtatas(es.args, es.futas);
    EXPECT_EQ(e.allapot, es.allapot) << "stderr: " << Rovid(e.hiba);
    EXPECT_TRUE(Illeszkedik(e.hiba, es.hiba))
        << "stderr \"" << Rovid(e.hiba) << "\" does not match \"" << Kiirhato(es.hiba) << "\"";
    if (es.ki.starts_with("...")) {
      EXPECT_NE(e.ki.find(es.ki.substr(3)), std::string::npos)
          << "stdout \"" << Rovid(e.ki) << "\" does not contain \"" << Kiirhato(es.ki.substr(3)) << "\"";
    } else {
      EXPECT_EQ(e.ki, es.ki) << "stdout \"" << Rovid(e.ki) << "\"";
    }
    EXPECT_TRUE(TartalomEgyezik(es.utana.value_or(elotte), Tartalom(munka_)));
  }
}

TEST_F(E2e, ElfogyottFajlleirok) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' runtime needs descriptors of its own";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizers' runtime needs descriptors of its own";
#endif
#endif
  // Four descriptors: the standard streams and the task; none for the report.
  Letrehoz({{"t.txt", "A,B\n"}, {"r.txt", "regi\n"}});
  Futas futas;
  futas.korlatok = {{RLIMIT_NOFILE, 4}};
  const Eredmeny e = Futtatas({"t.txt", "r.txt"}, futas);
  EXPECT_EQ(e.allapot, 1);
  EXPECT_EQ(e.hiba,
            "vesztesegmentes: r.txt: a jelentés nem hozható létre: túl sok nyitott fájl (elfogyott a folyamat "
            "fájlleíró-korlátja)\n");
  EXPECT_TRUE(TartalomEgyezik({{"t.txt", "A,B\n"}, {"r.txt", "regi\n"}}, Tartalom(munka_)));
}

// A report the user may not write, or whose directory the user may not
// write, is not replaced: the temporary file cannot stand beside it.
TEST_F(E2e, JelentesNemCserelheto) {
  Futas futas;
  if (::geteuid() == 0) futas.felhasznalo = 65534;  // root writes anything: run as nobody
  fs::permissions(munka_, fs::perms::all);
  struct Eset {
    const char* nev;
    fs::perms konyvtar;
    fs::perms jelentes;
  };
  const Eset esetek[] = {
      {"read-only report in a writable directory", fs::perms::all, fs::perms(0444)},
      {"writable report in a read-only directory", fs::perms(0555), fs::perms(0666)},
  };
  for (const Eset& es : esetek) {
    SCOPED_TRACE(es.nev);
    Letrehoz({{"t.txt", "A,B\n"}, {"d", "<dir>"}, {"d/r.txt", "regi\n"}});
    fs::permissions(Ut("d/r.txt"), es.jelentes);
    fs::permissions(Ut("d"), es.konyvtar);
    const auto elotte = Tartalom(munka_);
    const Eredmeny e = Futtatas({"t.txt", "d/r.txt"}, futas);
    EXPECT_EQ(e.allapot, 1);
    EXPECT_EQ(e.hiba, "vesztesegmentes: d/r.txt: a jelentés nem hozható létre: nincs hozzáférési jog\n");
    EXPECT_TRUE(TartalomEgyezik(elotte, Tartalom(munka_)));
    fs::permissions(Ut("d"), fs::perms::all);
  }
}

// A chain of directories below the working directory, created and removed
// through their descriptors: its paths are longer than the test's own
// absolute paths may be.
class MelyKonyvtar {
 public:
  MelyKonyvtar(const std::string& gyoker, const std::vector<std::string>& nevek) : nevek_(nevek) {
    fdk_.push_back(::open(gyoker.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (const std::string& nev : nevek_) {
      if (fdk_.back() < 0 || ::mkdirat(fdk_.back(), nev.c_str(), 0755) != 0) break;
      fdk_.push_back(::openat(fdk_.back(), nev.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
  }
  ~MelyKonyvtar() {
    if (Kesz()) {
      for (const std::string& nev : Nevek()) ::unlinkat(fdk_.back(), nev.c_str(), 0);
    }
    for (std::size_t i = fdk_.size(); i-- > 1;) {
      ::close(fdk_[i]);
      ::unlinkat(fdk_[i - 1], nevek_[i - 1].c_str(), AT_REMOVEDIR);
    }
    if (!fdk_.empty() && fdk_[0] >= 0) ::close(fdk_[0]);
  }
  bool Kesz() const { return fdk_.size() == nevek_.size() + 1 && fdk_.back() >= 0; }
  int Legmelyebb() const { return fdk_.back(); }

  // The entries of the deepest directory.
  std::set<std::string> Nevek() const {
    std::set<std::string> n;
    const int fd = ::openat(fdk_.back(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (DIR* d = fd < 0 ? nullptr : ::fdopendir(fd)) {
      while (const dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) n.insert(e->d_name);
      }
      ::closedir(d);
    }
    return n;
  }

  // The bytes of the file `nev` in the deepest directory.
  std::string Olvas(const std::string& nev) const {
    std::string t;
    const int fd = ::openat(fdk_.back(), nev.c_str(), O_RDONLY | O_CLOEXEC);
    char puffer[4096];
    for (ssize_t n; fd >= 0 && (n = ::read(fd, puffer, sizeof puffer)) > 0;) t.append(puffer, static_cast<std::size_t>(n));
    if (fd >= 0) ::close(fd);
    return t;
  }

 private:
  std::vector<std::string> nevek_;
  std::vector<int> fdk_;
};

TEST_F(E2e, HosszuJelentesUt) {
  // A report path of 4090 bytes, which the shell can write: 20 directories of
  // 203 bytes, one of 4 and r.txt. The temporary file's path beside it would
  // be 4108 bytes, more than PATH_MAX.
  std::vector<std::string> nevek(20, std::string(203, 'd'));
  nevek.push_back("dddd");
  std::string ut;
  for (const std::string& n : nevek) ut += n + "/";
  ut += "r.txt";
  ASSERT_EQ(ut.size(), 4090u);
  const std::string t = "A,B\nB,C\n\nB->C\n";
  Kiir(Ut("t.txt"), t);
  for (const bool nevtelen : {true, false}) {
    SCOPED_TRACE(nevtelen ? "unnamed temporary file" : "named temporary file");
    const MelyKonyvtar mely(munka_, nevek);
    ASSERT_TRUE(mely.Kesz()) << std::strerror(errno);
    const int regi = ::openat(mely.Legmelyebb(), "r.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(regi, 0);
    ASSERT_EQ(::write(regi, "regi\n", 5), 5);
    ::close(regi);
    Futas futas;
    futas.nevtelenFajlNelkul = !nevtelen;
    const Eredmeny e = Futtatas({"t.txt", ut}, futas);
    EXPECT_EQ(e.allapot, 0) << e.hiba;
    EXPECT_EQ(e.ki + e.hiba, "");
    EXPECT_EQ(mely.Olvas("r.txt"), t + "\nvesztesegmentes\n");
    EXPECT_EQ(mely.Nevek(), std::set<std::string>{"r.txt"}) << "no temporary file is left";
  }
}

// The mode of a report as ls shows its permission bits.
unsigned Jogok(const std::string& ut) {
  struct stat st {};
  if (::stat(ut.c_str(), &st) != 0) return 0xFFFF;
  return st.st_mode & 07777;
}

TEST_F(E2e, JelentesMegtartjaAJogait) {
  const std::string t = Feladat("t.txt", "A,B\n");
  Kiir(Ut("regi.txt"), "regi\n");
  ASSERT_EQ(::chmod(Ut("regi.txt").c_str(), 0640), 0);
  Kiir(Ut("cel.txt"), "regi\n");
  ASSERT_EQ(::chmod(Ut("cel.txt").c_str(), 0604), 0);
  fs::create_symlink("cel.txt", Ut("link.txt"));
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(Ut("regi.txt").c_str(), 4321, 4322), 0);
  }

  const mode_t maszk = ::umask(027);  // the tool inherits it
  const Eredmeny a = Futtatas({"t.txt", "regi.txt"});
  const Eredmeny b = Futtatas({"t.txt", "uj.txt"});
  const Eredmeny c = Futtatas({"t.txt", "link.txt"});
  ::umask(maszk);
  for (const Eredmeny* e : {&a, &b, &c}) {
    EXPECT_EQ(e->allapot, 0) << e->hiba;
  }
  EXPECT_EQ(Jogok(Ut("regi.txt")), 0640u) << "an existing report keeps its permission bits";
  EXPECT_EQ(Jogok(Ut("uj.txt")), 0640u) << "a new report gets 0666 less the umask";
  EXPECT_EQ(Jogok(Ut("cel.txt")), 0604u) << "the target of a link keeps its permission bits";
  EXPECT_TRUE(fs::is_symlink(Ut("link.txt")));
  for (const char* r : {"regi.txt", "uj.txt", "cel.txt"}) {
    EXPECT_EQ(Beolvas(Ut(r)), "A,B\n\n\nvesztesegmentes\n") << r;
  }
  if (root) {
    struct stat st {};
    ASSERT_EQ(::stat(Ut("regi.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u) << "root keeps the owner of the report";
    EXPECT_EQ(st.st_gid, 4322u);
  }
}

// A task that the tool reads from a pipe up to a point where the test holds
// it: the tool has then opened its report, and waits in the middle of
// reading. Its report is the short one of `kRovidJelentes`: empty lines in
// the dependency block are read and not reported.
class FeltartottFutas : public E2e {
 protected:
  static constexpr std::size_t kElso = std::size_t{1} << 21;  // far more than a pipe holds
  const std::string kRovidJelentes = "A,B\n\nA->B\n\nvesztesegmentes\n";

  // Starts the tool on standard input with report `jelentes`, and returns once
  // it has read most of the first part of the task.
  Folyamat Indul(const std::string& jelentes, const Futas& futas = Csobol("")) {
    Folyamat f = Indit({"-", jelentes}, futas, "A");
    CsobeIr(f.cso, "A,B\n\n" + std::string(kElso, '\n'));
    return f;
  }

  static Eredmeny Befejez(Folyamat& f) {
    CsobeIr(f.cso, "A->B\n");
    return Var(f);
  }
};

TEST_F(FeltartottFutas, KetFutasUgyanarraAJelentesre) {
  // With the report opened (and emptied) before reading, the slow run would
  // write its short report over the start of the long one.
  std::string hosszu;
  for (int i = 0; i < 300; ++i) hosszu.append("A").append(std::to_string(i)).append(",B\n");
  const std::string b = Feladat("b.txt", hosszu);
  const std::string bJelentes = hosszu + "\n\nnem vesztesegmentes\n";

  Folyamat lassu = Indul("r.txt");
  const Eredmeny gyors = Futtatas({"b.txt", "r.txt"});
  EXPECT_EQ(gyors.allapot, 0) << gyors.hiba;
  EXPECT_EQ(Beolvas(Ut("r.txt")), bJelentes) << "the quick run finished first";
  const Eredmeny e = Befejez(lassu);
  EXPECT_EQ(e.allapot, 0) << e.hiba;

  const std::string r = Beolvas(Ut("r.txt"));
  EXPECT_TRUE(r == kRovidJelentes || r == bJelentes) << "not one of the two reports: \"" << Rovid(r) << "\"";
  EXPECT_EQ(r, kRovidJelentes) << "the run that finished last replaced the report";
  EXPECT_TRUE(TartalomEgyezik({{"b.txt", hosszu}, {"r.txt", r}}, Tartalom(munka_)));
}

TEST_F(FeltartottFutas, MegszakitottFutas) {
  const std::string regi = "regi jelentes\n";
  Kiir(Ut("r.txt"), regi);
  // Every signal that ends the process and can be caught. With unnamed files
  // nothing in the directory names the unfinished report; without them the
  // handler must remove the named one.
  const std::vector<int> jelzesek = {SIGTERM, SIGINT,   SIGHUP,  SIGQUIT, SIGUSR1,      SIGUSR2,
                                     SIGALRM, SIGXCPU,  SIGVTALRM, SIGPROF, SIGRTMIN + 1, SIGRTMAX};
  for (const bool nevtelen : {false, true}) {
    for (const int jelzes : jelzesek) {
      SCOPED_TRACE(std::string(nevtelen ? "unnamed" : "named") + " temporary file, signal " + std::to_string(jelzes));
      Futas futas = Csobol("");
      futas.nevtelenFajlNelkul = !nevtelen;
      futas.korlatok = {{RLIMIT_CORE, 0}};  // SIGQUIT and SIGXCPU dump no core into the directory
      Folyamat f = Indul("r.txt", futas);
      if (!nevtelen) {
        const auto kozben = Tartalom(munka_);
        EXPECT_EQ(kozben.size(), 2u) << "the named temporary file stands beside the report while it runs";
      }
      ASSERT_EQ(::kill(f.pid, jelzes), 0);
      const Eredmeny e = Var(f);
      EXPECT_EQ(e.allapot, 128 + jelzes) << "ends by the signal, as without a handler";
      EXPECT_TRUE(TartalomEgyezik({{"r.txt", regi}}, Tartalom(munka_))) << "no temporary file is left";
    }
  }
}

TEST_F(FeltartottFutas, MegoltFutas) {
  // SIGKILL cannot be caught: only a temporary file without a name leaves
  // nothing behind.
  const std::string regi = "regi jelentes\n";
  Kiir(Ut("r.txt"), regi);
  Folyamat f = Indul("r.txt");
  ASSERT_EQ(::kill(f.pid, SIGKILL), 0);
  const Eredmeny e = Var(f);
  EXPECT_EQ(e.allapot, 128 + SIGKILL);
  EXPECT_TRUE(TartalomEgyezik({{"r.txt", regi}}, Tartalom(munka_))) << "no temporary file is left";
}

// Components A0,A1 / A1,A2 / ... with the dependencies A(i)->A(i+1) listed
// last first: lossless.
std::string Lanc(int hossz, int hiany);

TEST_F(E2e, NincsElegMemoria) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: it cannot run under RLIMIT_AS";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: it cannot run under RLIMIT_AS";
#endif
#endif
  // The tool starts in about 40 MB of address space (its allocator reserves
  // 32 MiB at once).
  constexpr rlim_t kKorlat = rlim_t{64} << 20;
  // 24 MB of distinct names longer than a short string: no reading of the
  // task that keeps its names fits in the limit.
  std::string sok;
  for (int i = 0; sok.size() < (std::size_t{24} << 20); ++i) {
    char sor[64];
    std::snprintf(sor, sizeof sor, "nev_%020d,masik_nev_%020d\n", i, i);
    sok += sor;
  }
  // A chain whose chase once took gigabytes: where memory runs out the old
  // report must stay; where the engine decides it within the limit, its
  // answer must be right.
  const std::string lanc = Lanc(3000, -1);
  // A chain with skips (A(i),A(i+1) with A(i)->A(i+2)) and A1->A0: lossy,
  // and its chase fills most of the tableau, some hundreds of MB at 3000 rows.
  std::string ugro;
  for (int i = 0; i < 3000; ++i) ugro.append("A").append(std::to_string(i)).append(",A").append(std::to_string(i + 1)).append("\n");
  ugro += "\n";
  for (int i = 0; i < 3000; ++i) ugro.append("A").append(std::to_string(i)).append("->A").append(std::to_string(i + 2)).append("\n");
  ugro += "A1->A0\n";
  Futas futas;
  futas.korlatok = {{RLIMIT_AS, kKorlat}};
  struct Eset {
    const char* nev;
    const std::string& feladat;
    bool jelentes;      // two-argument run, else the explanation
    bool mindigElfogy;  // cannot fit, so success is a failure
    const std::string& vart;  // the verdict when it is decided within the limit
    std::vector<std::string> mikor;  // what the message may name as being done when memory ran out
  };
  const std::vector<Eset> esetek = {
      {"task larger than the limit, report", sok, true, true, kNem, {"a feladat beolvasása közben"}},
      {"task larger than the limit, explanation", sok, false, true, kNem, {"a feladat beolvasása közben"}},
      {"long chase, report", lanc, true, false, kIgen, {"a feladat beolvasása közben", "a jelentés készítése közben"}},
      {"long chase, explanation", lanc, false, false, kIgen, {"a feladat beolvasása közben", "a magyarázat készítése közben"}},
      {"chain with skips and A1->A0, report", ugro, true, false, kNem, {"a jelentés készítése közben"}},
  };
  const std::string regi = "regi jelentes\n";
  for (const Eset& es : esetek) {
    SCOPED_TRACE(es.nev);
    Letrehoz({{"t.txt", es.feladat}, {"r.txt", regi}});
    std::vector<std::string> args{"t.txt"};
    if (es.jelentes) args.push_back("r.txt");
    const Eredmeny e = Futtatas(args, futas);
    if (e.allapot == 0 && !es.mindigElfogy) {
      // Decided within the limit: the answer must still be right.
      if (es.jelentes) {
        EXPECT_EQ(Beolvas(Ut("r.txt")), es.feladat + "\n" + es.vart + "\n");
      } else {
        EXPECT_NE(e.ki.find(DontesSor(es.vart)), std::string::npos) << Rovid(e.ki);
      }
      EXPECT_EQ(e.hiba, "");
      continue;
    }
    EXPECT_EQ(e.allapot, 1);
    const std::string uzenet = "vesztesegmentes: t.txt: nincs elég memória (";
    EXPECT_TRUE(std::any_of(es.mikor.begin(), es.mikor.end(),
                            [&](const std::string& m) { return e.hiba == uzenet + m + ")\n"; }))
        << Rovid(e.hiba);
    EXPECT_TRUE(TartalomEgyezik({{"t.txt", es.feladat}, {"r.txt", regi}}, Tartalom(munka_)));
  }
}

TEST_F(E2e, KevesMemoriavalIndul) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: it cannot run under RLIMIT_AS";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: it cannot run under RLIMIT_AS";
#endif
#endif
  // From too little address space to start (the allocator reserves 32 MiB at
  // once) to enough: each run writes its report or says on one line that
  // memory ran out, and never aborts.
  const std::string kicsi = "A,B\nB,C\n\nB->C\n";
  std::string sok;
  for (int i = 0; sok.size() < (std::size_t{2} << 20); ++i) {
    sok.append("nev_").append(std::to_string(i)).append(",masik_").append(std::to_string(i)).append("\n");
  }
  const std::string regi = "regi jelentes\n";
  struct Eset {
    const char* nev;
    const std::string& feladat;
    std::string jelentes;
  };
  const Eset esetek[] = {
      {"small task", kicsi, kicsi + "\nvesztesegmentes\n"},
      {"2 MB of names", sok, sok + "\n\nnem vesztesegmentes\n"},
  };
  for (const Eset& es : esetek) {
    int sikerult = 0, elfogyott = 0;
    for (rlim_t mb = 12; mb <= 96; mb += 2) {
      SCOPED_TRACE(std::string(es.nev) + ", " + std::to_string(mb) + " MiB");
      Letrehoz({{"t.txt", es.feladat}, {"r.txt", regi}});
      Futas futas;
      futas.korlatok = {{RLIMIT_AS, mb << 20}};
      const Eredmeny e = Futtatas({"t.txt", "r.txt"}, futas);
      if (e.allapot == 0) {
        ++sikerult;
        EXPECT_EQ(e.hiba, "");
        EXPECT_TRUE(Beolvas(Ut("r.txt")) == es.jelentes) << Rovid(Beolvas(Ut("r.txt")));
        continue;
      }
      ++elfogyott;
      EXPECT_EQ(e.allapot, 1) << Rovid(e.hiba);
      EXPECT_TRUE(EgySor(e.hiba));
      EXPECT_TRUE(e.hiba.starts_with("vesztesegmentes: ") && e.hiba.find(": nincs elég memória") != std::string::npos)
          << Rovid(e.hiba);
      EXPECT_TRUE(TartalomEgyezik({{"t.txt", es.feladat}, {"r.txt", regi}}, Tartalom(munka_)));
    }
    EXPECT_GT(elfogyott, 0) << es.nev << ": the lowest limits are too little";
    EXPECT_GT(sikerult, 0) << es.nev << ": the highest limits are enough";
  }
}

TEST_F(E2e, MagyarazatMemoriaKorlattalEgeszbenVagySemmi) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: it cannot run under RLIMIT_AS";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: it cannot run under RLIMIT_AS";
#endif
#endif
  // An explanation of some MB (a ring of two-name components, the ring's
  // dependencies both ways, and 2000 dependencies between far names,
  // each preserved only after a walk round the ring), as text and as JSON,
  // under address-space limits from too little to enough: each run writes
  // all of it, or nothing on standard output and one line on standard error
  // with status 1. Never a cut text, a cut JSON or an abort.
  const auto A = [](int i) { return std::string("A").append(std::to_string(i % 40)); };
  std::string feladat;
  for (int i = 0; i < 40; ++i) feladat.append(A(i)).append(",").append(A(i + 1)).append("\n");
  feladat += "\n";
  for (int i = 0; i < 40; ++i) {
    feladat.append(A(i)).append("->").append(A(i + 1)).append("\n");
    feladat.append(A(i + 1)).append("->").append(A(i)).append("\n");
  }
  for (int i = 0; i < 2000; ++i) feladat.append(A(i)).append("->").append(A(i + 20 + i % 7)).append("\n");
  // And the summary of a chain of 60000 components, which needs about 70 MiB.
  std::string lanc;
  for (int i = 0; i < 60000; ++i) lanc.append("A").append(std::to_string(i)).append(",A").append(std::to_string(i + 1)).append("\n");
  lanc += "\n";
  for (int i = 0; i < 60000; ++i) lanc.append("A").append(std::to_string(i)).append("->A").append(std::to_string(i + 1)).append("\n");
  struct Eset {
    const char* nev;
    const std::string& feladat;
  };
  for (const Eset& es : {Eset{"preservation round a ring", feladat}, Eset{"summary of a long chain", lanc}}) {
    Letrehoz({{"t.txt", es.feladat}});
    for (const char* mod : {"--json", "--"}) {
      const Eredmeny teljes = Futtatas({mod, "t.txt"});
      ASSERT_EQ(teljes.allapot, 0) << es.nev << ", " << mod << ": " << Rovid(teljes.hiba);
      int sikerult = 0, elfogyott = 0;
      for (rlim_t mb = 36; mb <= 100; mb += 8) {
        SCOPED_TRACE(std::string(es.nev) + ", " + mod + ", " + std::to_string(mb) + " MiB");
        Futas futas;
        futas.korlatok = {{RLIMIT_AS, mb << 20}};
        const Eredmeny e = Futtatas({mod, "t.txt"}, futas);
        if (e.allapot == 0) {
          ++sikerult;
          EXPECT_TRUE(e.ki == teljes.ki) << Rovid(e.ki);
          EXPECT_EQ(e.hiba, "");
          continue;
        }
        ++elfogyott;
        EXPECT_EQ(e.allapot, 1) << Rovid(e.hiba);
        EXPECT_EQ(e.ki, "");
        EXPECT_TRUE(EgySor(e.hiba));
        EXPECT_TRUE(e.hiba.starts_with("vesztesegmentes: ") && e.hiba.find(": nincs elég memória") != std::string::npos)
            << Rovid(e.hiba);
      }
      EXPECT_GT(elfogyott, 0) << es.nev << ", " << mod << ": the lowest limits are too little";
      EXPECT_GT(sikerult, 0) << es.nev << ", " << mod << ": the highest limits are enough";
    }
  }
}

TEST_F(E2e, CimterKorlat) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: the tool leaves the limit alone";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: the tool leaves the limit alone";
#endif
#endif
  // The tool reads its own limits as a task: the address space is capped at
  // the machine's memory and swap, and a lower limit stays as it is.
  struct sysinfo info;
  ASSERT_EQ(::sysinfo(&info), 0);
  const rlim_t gep = (rlim_t{info.totalram} + info.totalswap) * (info.mem_unit == 0 ? 1 : info.mem_unit);
  struct rlimit sajat;
  ASSERT_EQ(::getrlimit(RLIMIT_AS, &sajat), 0);
  struct Eset {
    const char* nev;
    std::vector<std::pair<int, rlim_t>> korlatok;
    rlim_t vart;
  };
  const rlim_t kisebb = std::min<rlim_t>(rlim_t{1} << 30, gep - 1);
  const std::vector<Eset> esetek = {
      {"inherited", {}, sajat.rlim_cur == RLIM_INFINITY ? gep : std::min(sajat.rlim_cur, gep)},
      {"lower limit kept", {{RLIMIT_AS, kisebb}}, kisebb},
  };
  for (const Eset& es : esetek) {
    Futas futas;
    futas.korlatok = es.korlatok;
    const Eredmeny e = Futtatas({"/proc/self/limits", "r.txt"}, futas);
    ASSERT_EQ(e.allapot, 0) << es.nev << ": " << e.hiba;
    const std::string jelentes = Beolvas(Ut("r.txt"));
    const std::size_t hol = jelentes.find("Max address space");
    ASSERT_NE(hol, std::string::npos) << es.nev;
    std::istringstream sor(jelentes.substr(hol + std::strlen("Max address space")));
    std::string lagy;
    sor >> lagy;
    EXPECT_EQ(lagy, std::to_string(es.vart)) << es.nev;
  }
}

// ---------------------------------------------------------------------------
// Report bytes for the text rules of the task file.

TEST_F(E2e, JelentesBajtjai) {
  struct Eset {
    const char* nev;
    std::string feladat;
    std::string jelentes;
  };
  const std::vector<Eset> esetek = {
      {"plain", "A,B\nB,C\n\nB->C\n", "A,B\nB,C\n\nB->C\n\nvesztesegmentes\n"},
      {"CRLF line ends", "A,B\r\nB,C\r\n\r\nB->C\r\n", "A,B\nB,C\n\nB->C\n\nvesztesegmentes\n"},
      // Read as one line, C->A\rB gives row 2 the name A\rB.
      {"lone CR inside a line", "A\rB,C\nC,D\n\nC->A\rB\n", "A\rB,C\nC,D\n\nC->A\rB\n\nvesztesegmentes\n"},
      {"CR CR LF keeps one CR", "A,B\r\r\n\r\nA->B\r\r\n", "A,B\r\n\nA->B\r\n\nvesztesegmentes\n"},
      // C\r is in no component, so the dependency does nothing.
      {"CR at the very end of a dependency", "A,B\nB,C\n\nB->C\r", "A,B\nB,C\n\nB->C\r\n\nnem vesztesegmentes\n"},
      {"CR at the very end of a component", "A,B\r", "A,B\r\n\n\nvesztesegmentes\n"},
      // " " is a component of its own name, which no row can fill in.
      {"line of blanks is a component", "A,B\n \nB,C\n\nB->C\n", "A,B\n \nB,C\n\nB->C\n\nnem vesztesegmentes\n"},
      {"line of blanks is a dependency", "A\n\n \n", "A\n\n -> \n\nvesztesegmentes\n"},
      {"last dependency without line end", "A,B\nB,C\n\nB->C", "A,B\nB,C\n\nB->C\n\nvesztesegmentes\n"},
      {"last component without line end", "A,B\nB,C", "A,B\nB,C\n\n\nnem vesztesegmentes\n"},
      {"empty lines among the dependencies", "A,B\nB,C\n\n\n\nC->B\n\nB->C\n\n\n",
       "A,B\nB,C\n\nC->B\nB->C\n\nvesztesegmentes\n"},
      {"empty task", "", "\n\nnem vesztesegmentes\n"},
      {"only an empty line", "\n", "\n\nnem vesztesegmentes\n"},
      {"no components, dependencies", "\nA->B\n", "\nA->B\n\nnem vesztesegmentes\n"},
      {"no dependencies, lossy", "A,B\nB,C\n", "A,B\nB,C\n\n\nnem vesztesegmentes\n"},
      {"no dependencies, one component holds all", "A,B,C\nA\n", "A,B,C\nA\n\n\nvesztesegmentes\n"},
      {"UTF-8 names", "N\xc3\xa9v,Kor\nN\xc3\xa9v,C\xc3\xadm\n\nN\xc3\xa9v->Kor\n",
       "N\xc3\xa9v,Kor\nN\xc3\xa9v,C\xc3\xadm\n\nN\xc3\xa9v->Kor\n\nvesztesegmentes\n"},
      // X\0Y is not X: row 1 has no X, so X->Z does not fire.
      {"NUL inside a name", "X\0Y,Z\nX,W\n\nX->Z\n"s, "X\0Y,Z\nX,W\n\nX->Z\n\nnem vesztesegmentes\n"s},
      {"tab inside a name", "C\tD,E\nC\tD,F\n\nC\tD->E\n", "C\tD,E\nC\tD,F\n\nC\tD->E\n\nvesztesegmentes\n"},
      {"A-B>C", "A,C\nB,C\n\nA-B>C\n", "A,C\nB,C\n\nA->C\n\nnem vesztesegmentes\n"},
      // The right side is the one name "B->C", in no component.
      {"A->B->C", "A,B\nA,C\n\nA->B->C\n", "A,B\nA,C\n\nA->B->C\n\nnem vesztesegmentes\n"},
      {"->C", "A,B,C\n\n->C\n", "A,B,C\n\n->C\n\nvesztesegmentes\n"},
      {"A->", "A,B\nA,C\n\nA->\n", "A,B\nA,C\n\nA->\n\nnem vesztesegmentes\n"},
      {"line without arrow", "A,B\n\nA,B\n", "A,B\n\nA,B->A,B\n\nvesztesegmentes\n"},
  };
  for (const Eset& es : esetek) {
    SCOPED_TRACE(es.nev);
    const std::string feladat = Feladat("feladat.txt", es.feladat);
    const Eredmeny e = Futtatas({feladat, Ut("jelentes.txt")});
    EXPECT_EQ(e.allapot, 0) << e.hiba;
    EXPECT_EQ(e.ki + e.hiba, "");
    const std::string jelentes = Beolvas(Ut("jelentes.txt"));
    EXPECT_EQ(jelentes, es.jelentes) << "got \"" << Kiirhato(jelentes) << "\"\nwant \"" << Kiirhato(es.jelentes)
                                     << "\"";
  }
}

// ---------------------------------------------------------------------------
// Verdicts derived by hand. The tasks are written the way the report writes
// them, so the report is the task, an empty line and the verdict.

std::string Lanc(int hossz, int hiany) {
  // Components A0,A1 / A1,A2 / ...; dependencies A(i)->A(i+1) listed last
  // first, so each pass moves the distinguished symbols one step; dependency
  // `hiany` is left out.
  std::string s;
  for (int i = 0; i < hossz; ++i) s.append("A").append(std::to_string(i)).append(",A").append(std::to_string(i + 1)).append("\n");
  s += "\n";
  for (int i = hossz - 1; i >= 0; --i) {
    if (i != hiany) s.append("A").append(std::to_string(i)).append("->A").append(std::to_string(i + 1)).append("\n");
  }
  return s;
}

TEST_F(E2e, IsmertDontesek) {
  struct Eset {
    const char* nev;
    std::string feladat;
    std::string dontes;
  };
  const std::vector<Eset> esetek = {
      {"B->C: row 1 gets C", "A,B\nB,C\n\nB->C\n", kIgen},
      {"B->A: row 2 gets A", "A,B\nB,C\n\nB->A\n", kIgen},
      {"C->B: only row 2 holds C", "A,B\nB,C\n\nC->B\n", kNem},
      {"A->B: only row 1 holds A", "A,B\nB,C\n\nA->B\n", kNem},
      // Passes: row 3 gets E, row 2 D, row 1 C; then row 2 E, row 1 D; then row 1 E.
      {"chain needing three passes", "A,B\nB,C\nC,D\nD,E\n\nD->E\nC->D\nB->C\nA->B\n", kIgen},
      {"chain without its middle link", "A,B\nB,C\nC,D\nD,E\n\nD->E\nB->C\nA->B\n", kNem},
      {"two-name left side, both rows hold it", "A,B,C\nA,B,D\n\nA,B->D\n", kIgen},
      {"two-name left side, one row lacks B", "A,B,C\nA,D\n\nA,B->D\n", kNem},
      {"two-name right side gives both", "A,B\nA,C,D\n\nA->C,D\n", kIgen},
      // E->B joins the B symbols of rows 2 and 4, neither distinguished; B->D then
      // gives row 4 the D of row 2, and D,A->E gives row 3 the E of row 4.
      {"agreement on a non-distinguished symbol", "B\nD,E\nA,B,D\nA,E\n\nE->B\nB->D\nD,A->E\n", kIgen},
      {"a name in no component on the right is ignored", "A,B\nB,C\n\nB->C,X\n", kIgen},
      {"a right side only outside the components does nothing", "A,B\nB,C\n\nB->X\n", kNem},
      // X is in no component, so each row holds its own X; A->X joins the X of
      // rows 1 and 2, then X->C gives row 1 C: A->C follows from A->X, X->C.
      {"a name in no component links two dependencies", "A,B\nA,C\n\nA->X\nX->C\n", kIgen},
      {"long chain", Lanc(300, -1), kIgen},
      {"long chain without its middle link", Lanc(300, 150), kNem},
  };
  for (const Eset& es : esetek) {
    SCOPED_TRACE(es.nev);
    const std::string feladat = Feladat("feladat.txt", es.feladat);
    const Eredmeny e = Futtatas({feladat, Ut("jelentes.txt")});
    EXPECT_EQ(e.allapot, 0) << e.hiba;
    EXPECT_EQ(e.ki + e.hiba, "");
    const std::string jelentes = Beolvas(Ut("jelentes.txt"));
    EXPECT_EQ(Dontes(jelentes), es.dontes);
    EXPECT_EQ(jelentes, es.feladat + "\n" + es.dontes + "\n");
  }
}

// ---------------------------------------------------------------------------
// The shipped examples in peldak/, with verdicts derived by hand.

struct Pelda {
  const char* fajl;
  const char* dontes;
};

const Pelda kPeldaTabla[] = {
    // Row 1 (A,B) and row 2 (B,C) agree on B, so row 1 gets C.
    {"alap.txt", "vesztesegmentes"},
    // Rows AD, AB, BE, CDE, AE; dependencies listed CE->A, DE->C, C->D, B->C, A->C.
    // Pass 1: B->C joins C of rows 2,3; A->C joins C of rows 1,2,3,5.
    // Pass 2: CE->A gives row 3 A (rows 3,5); C->D gives rows 1,2,3,5 D.
    // Pass 3: DE->C gives rows 3,5 C (row 4). Pass 4: CE->A gives row 4 A.
    // Row 3 (B,E) is then all distinguished.
    {"tobb_menet.txt", "vesztesegmentes"},
    // Oktato is shared, but Kurzus->Oktato fires for no pair: only row 1 holds Kurzus.
    {"veszteseges.txt", "nem vesztesegmentes"},
    // Neptun stands in no component. The tool reads such a name as the
    // distinguished symbol in every row, so every pair of rows agrees on it and
    // Neptun->Kar gives row 1 Kar: row 1 is all distinguished. The explanation
    // warns about the name; the verdict follows this rule.
    {"semakon_kivuli_nev.txt", "vesztesegmentes"},
    // Both rows hold Nev, so Nev->Lakcim gives row 1 Lakcim.
    {"ekezetes_nevek.txt", "vesztesegmentes"},
    // Rendeles->Vevo gives row 3 Vevo; Vevo->Cim then gives row 3 Cim: row 3,
    // the one holding the key Rendeles,Termek, is all distinguished.
    {"harmadik_normalforma.txt", "vesztesegmentes"},
};

TEST(Peldak, MindenFajlnakVanVartDontese) {
  std::set<std::string> fajlok, tablaban;
  for (const auto& e : fs::directory_iterator(kPeldak)) fajlok.insert(e.path().filename().string());
  for (const Pelda& p : kPeldaTabla) tablaban.insert(p.fajl);
  EXPECT_EQ(fajlok, tablaban) << "every example in " << kPeldak << " needs a verdict in the table";
  EXPECT_GE(fajlok.size(), 4u);
}

void PrintTo(const Pelda& p, std::ostream* os) { *os << p.fajl; }

class PeldaTeszt : public E2e, public ::testing::WithParamInterface<Pelda> {};

TEST_P(PeldaTeszt, Dontes) {
  const std::string ut = std::string(kPeldak) + "/" + GetParam().fajl;
  const std::string tartalom = Beolvas(ut);
  ASSERT_FALSE(tartalom.empty()) << ut;
  EXPECT_TRUE(tartalom.ends_with('\n')) << ut << " ends with a line end";
  const Eredmeny e = Futtatas({ut, Ut("jelentes.txt")});
  EXPECT_EQ(e.allapot, 0) << e.hiba;
  EXPECT_EQ(e.ki + e.hiba, "");
  EXPECT_EQ(Dontes(Beolvas(Ut("jelentes.txt"))), GetParam().dontes) << ut;
}

std::string PeldaNev(const ::testing::TestParamInfo<Pelda>& info) {
  std::string nev = info.param.fajl;
  for (char& c : nev) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return nev;
}

INSTANTIATE_TEST_SUITE_P(Peldak, PeldaTeszt, ::testing::ValuesIn(kPeldaTabla), PeldaNev);

}  // namespace
