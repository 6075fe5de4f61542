// The explanation of a task for a learner: what the tool understood, what a
// teacher would point out, the chase step by step, and the judgement of the
// decomposition as a design exercise asks for it: counterexample and repair,
// dependency preservation, keys and normal forms.
//
// The explanation is data first (MagyarazatAdat); the text for the console is
// one rendering of it. The data holds no text formatting: names are indexes
// into the task or views of its names, symbols are numbers (0 is a, k is bk).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "itelet/ellenpelda.h"
#include "itelet/fuggosegorzes.h"
#include "itelet/javitas.h"
#include "itelet/kulcs.h"
#include "itelet/lezaras.h"
#include "itelet/normalforma.h"
#include "motor/uldozes.h"

class Feladat;

// Limits of the step-by-step explanation. A task beyond any of them gets a
// short summary of the parts that take polynomial time.
inline constexpr std::size_t kMagyarazatMaxSor = 40;              // components (tableau rows)
inline constexpr std::size_t kMagyarazatMaxOszlop = 40;           // names of teljesSema (columns)
inline constexpr std::size_t kMagyarazatMaxTablaSzelesseg = 240;  // characters of one tableau line
inline constexpr std::size_t kMagyarazatMaxSzovegBajt = 20000;    // bytes of all task lines together
// Keys of the full schema listed (and searched for) at most.
inline constexpr std::size_t kMagyarazatMaxKulcs = 24;
// Closure work for the projections of all components together (each one also
// has the limit of NormalformaKorlatok).
inline constexpr std::size_t kMagyarazatVetitesMunka = 24'000'000;

enum class FigyelmeztetesFajta : std::size_t {
  kUresNev,      // a line with an empty name
  kSzokoz,       // a line with a name that begins or ends with white space
  kLathatatlan,  // a line with a name that holds an invisible character
  kIsmetlodo,    // a component that holds a name more than once
  kAzonos,       // a component equal to an earlier one
  kNyil,         // a dependency line whose arrow is missing or malformed
  kHianyzoNev,   // a dependency with a name that stands in no component
  kDb,
};

// How a dependency line probably went wrong, read back from its two sides.
enum class NyilHiba { kNincs, kAzonosOldalak, kNincsKotojel, kNincsNagyobb };

struct Figyelmeztetes {
  FigyelmeztetesFajta fajta;
  bool fuggosegben;         // the place is a dependency, else a component
  std::size_t hely;         // index of the component or the dependency
  std::size_t sor;          // line of the task file (1-based), 0 when unknown
  std::size_t korabbi = 0;  // kAzonos: the earlier equal component
  NyilHiba nyil = NyilHiba::kNincs;
  std::vector<std::string_view> nevek;      // names concerned; kHianyzoNev: left side
  std::vector<std::string_view> jobbNevek;  // kHianyzoNev: right side
  // kLathatatlan: per name of `nevek`, the other names of the task that are
  // the same once the invisible characters are left out.
  std::vector<std::vector<std::string_view>> tarsak;
};

// Why a task gets the summary.
struct TulNagy {
  enum class Ok { kSor, kOszlop, kSzoveg, kSzelesseg } ok;
  std::size_t ertek;  // the rows, columns or line width found (kSzoveg: unused)
  std::size_t hatar;
};

// One pass of the step-by-step chase that changed something.
struct Menet {
  std::vector<Valtozas> lepesek;
  std::vector<Sor> tabla;  // after the pass
};

struct MagyarazatAdat {
  const Feladat* feladat = nullptr;
  std::string fajl;  // the task file's name, as given

  std::optional<TulNagy> tulNagy;  // set: the summary; else the step-by-step explanation

  // Warnings: each one in the explanation, their counts by kind in the summary.
  std::vector<Figyelmeztetes> figyelmeztetesek;
  std::array<std::size_t, static_cast<std::size_t>(FigyelmeztetesFajta::kDb)> figyelmeztetesDb{};

  // The chase (step-by-step explanation only).
  std::vector<Sor> kezdoTabla;
  std::vector<Menet> menetek;
  std::vector<Sor> vegsoTabla;
  std::optional<std::size_t> lepesenkentiTanu;  // the step-by-step chase's first all-a row

  // The verdict of the fast engine.
  std::optional<std::size_t> tanu;

  // The judgement of the decomposition. Names in no component are left out of
  // the dependencies (kihagyottNev), as in Oszlopfeladat.
  Oszlopfeladat oszlopok;
  bool kihagyottNev = false;
  bool uresNev = false;  // the empty name is a column

  std::optional<Ellenpelda> ellenpelda;  // lossy only
  bool ellenpeldaHibas = false;          // the counterexample failed its check: not shown
  std::optional<Javitas> javitas;        // lossy only
  bool javitasHibas = false;             // the extended task was not lossless: not shown

  std::vector<OrzesEredmeny> orzes;               // per dependency (step-by-step only)
  std::optional<OrzesOsszegzes> orzesOsszegzes;   // summary only
  std::size_t orzesKeret = 0;                     // the summary's work budget

  KulcsLista kulcsok;                        // of the full schema (step-by-step only)
  std::vector<SemaVizsgalat> semaVizsgalatok;  // per component (step-by-step only)
};

// Computes the explanation of `feladat`, read from the file named `fajl`.
// Every answer in it was checked by the program: a failed check shows as a
// flag (ellenpeldaHibas, javitasHibas), never as a claim.
MagyarazatAdat MagyarazatKeszit(const Feladat& feladat, std::string_view fajl);

// Writes `adat` as text for the console.
void MagyarazatSzovegIr(const MagyarazatAdat& adat, std::ostream& ki);

// Both of the above: writes the explanation of `feladat`, read from the file
// named `fajl`, to `ki`. Small tasks get the tableau, every step of the chase
// and the judgement of the decomposition; large ones a short summary.
void Magyaraz(const Feladat& feladat, std::string_view fajl, std::ostream& ki);
