// The explanation of a task for a learner, as data: what the tool understood,
// what a teacher would point out, the chase step by step, and the judgement of
// the decomposition as a design exercise asks for it: counterexample and
// repair, dependency preservation, keys and normal forms.
//
// Every fact that a rendering shows is computed here, once; the text
// (szoveg.h), the JSON (json.h) and the page only word and lay it out. The
// data holds no text formatting: names are indexes into the task or views of
// its names, symbols are numbers (0 is a, k is bk), rows are 0-based.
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
#include "itelet/javaslat.h"
#include "itelet/javitas.h"
#include "itelet/keretek.h"
#include "itelet/kulcs.h"
#include "itelet/lezaras.h"
#include "itelet/normalforma.h"
#include "itelet/uldozes.h"
#include "feladat/tankonyv.h"
#include "magyarazat/figyelmeztetes.h"

class Feladat;

// Limits of the step-by-step explanation beside those it shares with the
// grader (itelet/keretek.h). A task beyond any of them gets a short summary
// of the parts that take polynomial time.
inline constexpr std::size_t kMagyarazatMaxTablaSzelesseg = 240;  // characters of one tableau line
inline constexpr std::size_t kMagyarazatMaxSzovegBajt = 20000;    // bytes of all task lines together

// The limits and budgets, as the explanation states them.
struct MagyarazatKorlatok {
  std::size_t sor = kMagyarazatMaxSor;
  std::size_t oszlop = kMagyarazatMaxOszlop;
  std::size_t tablaSzelesseg = kMagyarazatMaxTablaSzelesseg;
  std::size_t szovegBajt = kMagyarazatMaxSzovegBajt;
  std::size_t kulcs = kMagyarazatMaxKulcs;
  std::size_t vetitesMunka = kMagyarazatVetitesMunka;
  NormalformaKorlatok sema;  // of one component's projection
  std::size_t orzesKeretSzorzo = kOrzesKeretSzorzo;
  std::size_t orzesKeretAlap = kOrzesKeretAlap;
  EllenpeldaKorlatok ellenpelda;  // the search for the counterexample of the fewest rows
  JavitasKorlatok javitas;        // the search for the smallest repair
  JavaslatKorlatok javaslat;      // the proposals: their checks and the BCNF search
};

// Why a task gets the summary.
struct TulNagy {
  enum class Ok { kSor, kOszlop, kSzoveg, kSzelesseg } ok;
  std::size_t ertek;  // the rows, columns or line width found (kSzoveg: unused)
  std::size_t hatar;
};

// Why the verdict is what it is.
enum class Indoklas {
  kCsupaASor,    // the row `tanu` holds a in every column
  kNincsSor,     // the tableau has no row at all
  kNincsCsupaA,  // no row of the final tableau is all a
};

// One pass of the step-by-step chase that changed something.
struct Menet {
  std::vector<Valtozas> lepesek;
  std::vector<Sor> tabla;  // after the pass
};

// The reading the explanation suggests for a task that looks written as a
// textbook writes it (feladat/tankonyv.h), decided as a task of its own.
struct JavasoltOlvasat {
  std::string feladat;  // the suggested task in the exact format
  // Its verdict; nothing when it keeps a multivalued dependency, which no
  // option reads.
  std::optional<bool> vesztesegmentes;
  std::vector<Botlas> okok;
  // The options that read the file as suggested ("--tankonyvi"); empty when
  // the file must be written so.
  std::vector<std::string_view> kapcsolok;
  std::size_t tobbErtekuSor = 0;  // the file line of the first multivalued dependency, or 0
};

// The suggestion for `feladat`, or nothing when its literal reading is what
// a person most likely meant.
std::optional<JavasoltOlvasat> JavasoltOlvasatKeres(const Feladat& feladat);

struct MagyarazatAdat {
  const Feladat* feladat = nullptr;
  std::string fajl;  // the task file's name, as given (for standard input, how people are told of it)
  bool szabvanyosBemenet = false;  // the task came from standard input, not from a file named `fajl`
  MagyarazatKorlatok korlatok;

  std::optional<TulNagy> tulNagy;  // set: the summary; else the step-by-step explanation

  // A likelier reading than the literal one, shown before it; none under
  // --tankonyvi, where the task read is already the textbook reading.
  std::optional<JavasoltOlvasat> javasoltOlvasat;
  // Under --tankonyvi: the slips of the file that its reading mended.
  std::vector<Botlas> tankonyviOkok;

  // Warnings: each one in the explanation, their counts by kind in the summary.
  std::vector<Figyelmeztetes> figyelmeztetesek;
  std::array<std::size_t, static_cast<std::size_t>(FigyelmeztetesFajta::kDb)> figyelmeztetesDb{};

  // The chase (step-by-step explanation only).
  std::vector<Sor> kezdoTabla;
  std::vector<Menet> menetek;
  std::vector<Sor> vegsoTabla;
  std::vector<bool> csupaASorok;  // per row of vegsoTabla: it holds a in every column
  std::optional<std::size_t> lepesenkentiTanu;  // the step-by-step chase's first all-a row
  bool uldozesElter = false;  // it differs from the engine's: a fault of the program

  // The verdict of the fast engine, and its reason.
  std::optional<std::size_t> tanu;
  Indoklas indoklas = Indoklas::kNincsSor;

  // The judgement of the decomposition. Names in no component are left out of
  // the dependencies (kihagyottNev), as in Oszlopfeladat.
  Oszlopfeladat oszlopok;
  bool kihagyottNev = false;
  bool uresNev = false;  // the empty name is a column

  std::optional<Ellenpelda> ellenpelda;  // lossy only: the fewest rows that show the loss
  bool ellenpeldaHibas = false;          // the counterexample failed its check: not shown
  std::optional<LegkisebbJavitas> javitas;  // lossy only: the smallest single added component
  bool javitasHibas = false;             // the extended task was not lossless: not shown

  std::vector<OrzesEredmeny> orzes;               // per dependency (step-by-step only)
  std::vector<std::vector<Oszlophalmaz>> orzesZ;  // per dependency, Z after each of its steps
  std::size_t orzesElveszett = 0;                 // dependencies lost (step-by-step only)
  std::optional<OrzesOsszegzes> orzesOsszegzes;   // summary only
  std::size_t orzesKeret = 0;                     // the summary's work budget

  KulcsLista kulcsok;                        // of the full schema (step-by-step only)
  SemaVizsgalat teljesVizsgalat;             // the full schema's own form, from the minimal cover of the
                                             // task's dependencies (step-by-step only)
  std::vector<SemaVizsgalat> semaVizsgalatok;  // per component (step-by-step only)

  // Proposed decompositions of the whole schema (step-by-step, with
  // components). One that failed its own check is not kept: only its flag.
  std::optional<Szintezis> szintezis;
  bool szintezisHibas = false;
  std::optional<BcnfFelbontas> bcnf;
  bool bcnfHibas = false;
};

// Computes the explanation of `feladat`, read from the file named `fajl`.
// Every answer in it was checked by the program: a failed check shows as a
// flag (ellenpeldaHibas, javitasHibas, an empty proposal), never as a claim.
MagyarazatAdat MagyarazatKeszit(const Feladat& feladat, std::string_view fajl);
// The same under other limits and budgets than the defaults.
MagyarazatAdat MagyarazatKeszit(const Feladat& feladat, std::string_view fajl, const MagyarazatKorlatok& korlatok);
// The same with the engine's answer for `feladat` (its TanuSor) already at
// hand, so that the task is not decided again.
MagyarazatAdat MagyarazatKeszit(const Feladat& feladat, std::string_view fajl, std::optional<std::size_t> tanu);
