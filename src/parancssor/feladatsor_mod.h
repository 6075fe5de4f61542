// The exercise-set modes of the command line: --general writes a set into a
// directory; the exports read one back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ertekeles/pontozas.h"
#include "feladat/tankonyv.h"
#include "feladatsor/sorfajlok.h"
#include "nyelv/nyelv.h"

// Writes `fajlok` into the directory `ut`, which must not exist or be empty
// (a name with '/' in subdirectories of it):
// into a new directory beside it (.vesztesegmentes-XXXXXX), each file synced,
// then renamed into place. The signals that end the process are held back
// meanwhile, so they find the set complete or not begun. Returns 0, or the
// errno of the failure (ENOTEMPTY, ENOTDIR for what stands at `ut`), in which
// case nothing is left behind and `ut` is as it was.
int KonyvtarbaIr(const std::string& ut, const std::vector<SorFajl>& fajlok);

// The same a file at a time, for a directory too large to hold in memory:
// Kezd checks `ut` and makes the directory beside it, Ir writes a file into
// it (with `hozza`, appends to one written before), Befejez puts it in
// place. Each returns 0 or an errno. Until Befejez succeeds nothing is at
// `ut`; unfinished, the destructor (or Elvet) removes what was written. The
// signals are not held back: the caller decides what a signal does.
class KonyvtarIro {
 public:
  KonyvtarIro() = default;
  KonyvtarIro(const KonyvtarIro&) = delete;
  KonyvtarIro& operator=(const KonyvtarIro&) = delete;
  ~KonyvtarIro();

  int Kezd(const std::string& ut);
  int Ir(const std::string& nev, std::string_view tartalom, bool hozza = false);
  int Befejez();
  void Elvet();

 private:
  std::string cel_, szulo_, ideiglenes_;
  int dfd_ = -1;
  bool kesz_ = false;
  std::vector<std::string> hozzak_;      // files appended to
  std::vector<std::string> konyvtarak_;  // made inside, in order
};

// vesztesegmentes --general KONYVTAR: makes the set and writes it, each
// variant into the new directory as it is made (memory does not grow with
// --darab). On a terminal, `hibak` shows how far it got; above
// kBecslesHatar variants it first says what the whole will take. SIGINT,
// SIGTERM, SIGHUP or SIGQUIT stop it: what was written is removed and the
// process ends by that signal. Returns the exit status: 0, 1 (the
// directory), 4 (the properties were not met, with the one missed most often
// named on `hibak`; nothing is written).
inline constexpr std::size_t kBecslesHatar = 5000;
int General(const std::string& konyvtar, const Kert& kert, std::uint64_t mag, std::size_t darab,
            std::optional<std::size_t> csak, Nyelv nyelv, std::ostream& hibak);

// Under --tankonyvi: the task read in textbook notation in place of
// `feladat` (kept when that reads it the same), and in `okok` what that
// reading mended. A multivalued dependency cannot be read: writes the
// message naming `nev` on `hibak` and returns false.
bool TankonyviOlvas(std::unique_ptr<Feladat>& feladat, std::vector<Botlas>& okok, std::string_view nev, Nyelv nyelv,
                    std::ostream& hibak);

// vesztesegmentes --gyujt KONYVTAR FELADAT...: the teacher's task files as a
// set, written as --general writes one: renumbered 001.txt, ... in the order
// given (their bytes unchanged), each judged for its key, the original base
// names in the index (formatum 2, SetFajlok). Refused, with nothing written
// (status 1): a file that cannot be read, a name the set's own files have
// (index.json, NNN.kulcs.json) or that another task has, a task equal to an
// earlier one up to renaming, and under `tankonyvi` a task that reading
// cannot read. `pontozas` is the items the exercise asks and their weights
// (the items it makes compulsory; none: every item), recorded in the index.
int Gyujt(const std::string& konyvtar, const std::vector<std::string>& feladatok, const Pontozas& pontozas,
          bool tankonyvi, Nyelv nyelv, std::ostream& hibak);

// The variants of the set in the directory `konyvtar` as index.json lists
// them (formatum 1, or 2 of a collected set), each task read from its file
// (in textbook notation where the index's "olvasat" says so), checked
// against its SHA-256 in the index and judged afresh. Nothing, with the message on `hibak`, when the
// index or a task cannot be read or a task was changed.
std::optional<std::vector<Valtozat>> FeladatsorBetolt(const std::string& konyvtar, Nyelv nyelv, std::ostream& hibak);

// The exports below are titled `cim` (--cim) when given, else after the
// set's directory: the sheet and PrairieLearn "Feladatsor: NAME", Moodle's
// category NAME.

// vesztesegmentes --moodle FAJL KONYVTAR: the set as a Moodle XML file, written
// as the report is (whole or not at all); with `essze` (--essze, --essay) an
// essay for a freely written BCNF decomposition too. Returns the exit status
// (0 or 1).
int Moodle(const std::string& fajl, const std::string& konyvtar, const std::optional<std::string>& cim, bool essze,
           Nyelv nyelv, std::ostream& hibak);

// vesztesegmentes --nyomtat FAJL KONYVTAR: the set as one printable HTML file,
// with the solutions unless `csakFeladatok`. Returns the exit status (0 or 1).
int Nyomtat(const std::string& fajl, const std::string& konyvtar, bool csakFeladatok,
            const std::optional<std::string>& cim, Nyelv nyelv, std::ostream& hibak);

// vesztesegmentes --prairielearn CEL KONYVTAR: the set as a PrairieLearn
// question folder CEL, which must not exist or be empty; written as --general
// writes a set; `kep` is the grader's Docker image (--kep, DockerKepE holds).
// Returns the exit status (0 or 1).
int Prairielearn(const std::string& cel, const std::string& konyvtar, std::string_view kep,
                 const std::optional<std::string>& cim, Nyelv nyelv, std::ostream& hibak);
