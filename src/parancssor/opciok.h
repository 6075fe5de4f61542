// The command line taken apart: which mode runs, its paths in the order given,
// and the options, checked for their values and for the mode they belong to.
// Reading it touches no file: an error here stops the run before anything is
// opened.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ertekeles/visszajelzes.h"
#include "feladatsor/tulajdonsagok.h"
#include "nyelv/nyelv.h"

// What the run does. Without a mode: one path explains the task, two write
// the report.
enum class Mod { kAlap, kErtekel, kGeneral, kMoodle, kPrairielearn, kNyomtat, kGyujt };

// The option that selects `mod` as `nyelv` spells it ("--ertekel",
// "--grade"); "" for kAlap. Either spelling selects it.
std::string ModKapcsolo(Mod mod, Nyelv nyelv = Nyelv::kMagyar);

// Every option's and mode's spellings, without "--": the Hungarian, the
// English (the same where both languages write it so).
struct KapcsoloNevpar {
  std::string_view magyar, angol;
};
std::vector<KapcsoloNevpar> KapcsoloNevparok();


struct Opciok {
  Mod mod = Mod::kAlap;
  std::vector<std::string> utak;  // in the order given; "-" is a standard stream
  bool sugo = false;              // --help, -h
  bool verzio = false;            // --version
  bool json = false;
  bool csv = false;
  bool tankonyvi = false;  // --tankonyvi (--textbook): the task read in textbook notation
  std::optional<Nyelv> nyelv;
  // --ertekel
  std::optional<std::string> pontozas;  // the weights' file
  Visszajelzes visszajelzes = Visszajelzes::kTipp;
  // --general
  std::uint64_t mag = 1;
  std::uint32_t darab = 10;
  std::optional<std::uint32_t> csak;  // 1-based number of the one variant to make
  Tulajdonsagok tulajdonsagok;
  NevForras nevek = NevForras::kBetuk;
  Elfajulasok engedett{};  // --engedd (--allow): a comma-separated list of kElfajulasTabla's names
  // --prairielearn
  std::optional<std::string> kep;  // --kep (--image): the grader's Docker image, required
  // --nyomtat
  bool csakFeladatok = false;
  // --moodle: an essay for a BCNF decomposition written freely, too (--essze, --essay)
  bool essze = false;
  // --nyomtat, --moodle, --prairielearn: the set's title (--cim, --title; not
  // empty); without it, the set's directory names it
  std::optional<std::string> cim;
  friend bool operator==(const Opciok&, const Opciok&) = default;
};

// A command line that cannot be run: status 2. `uz` says what is wrong, with
// `ertek` for its placeholder {0} and `elfogadott` for {1} (what a value option
// takes, after a wrong value); `arg` is the argument it is about (it may be
// empty). Without `uz` (no path at all) there is nothing to say but the usage.
struct OpcioHiba {
  std::optional<Uz> uz;
  std::string ertek;
  std::string arg;
  std::string elfogadott = {};
};

// Reads argv[1..argc). Every argument that starts with '-' is an option
// wherever it stands, except '-' itself and everything after "--". A value
// option takes its value as --x=v or from the next argument, which is then
// never a path. --help and --version are kept for the caller to act on alone.
// Options and their word values are read in either language; a refusal names
// options, modes and the accepted values as `nyelv` spells them.
std::variant<Opciok, OpcioHiba> OpciokOlvas(int argc, const char* const* argv, Nyelv nyelv = Nyelv::kMagyar);

// The language --nyelv (--lang) asks for, found even on a line that OpciokOlvas
// refuses, so that the refusal is worded in it; nothing when it is not given
// or is not a language.
std::optional<Nyelv> KertNyelv(int argc, const char* const* argv);
