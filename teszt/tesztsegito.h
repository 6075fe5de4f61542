// Test support shared by the unit tests, the fuzz target and the benchmark:
// one generator of tasks (random small tasks of chosen shapes for comparing
// the engine with the step-by-step chase, and the benchmark's families) and
// one check that the engine agrees with that chase.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "teszt/veletlen.h"

class Feladat;

namespace teszt {

// --- The check -----------------------------------------------------------------

// Compares the engine's verdict (Feladat::VesztesegmentesE) and its row
// (Feladat::TanuSor) with ReferenciaTanuSor. Returns the empty string when all
// three agree, otherwise one line per difference naming what each side said.
std::string ReferenciatolElteres(const Feladat& feladat);

// True when the reference chase decides `feladat` in well under a second:
// at most 16 components, 16 columns and 64 dependency names.
bool ReferenciaElbirjaE(const Feladat& feladat);

// The report the tool must write for `feladat`, with the verdict of the
// reference chase: components, an empty line, dependencies, an empty line and
// the verdict line.
std::string ReferenciaJelentes(const Feladat& feladat);

// Reads a task from text, as the tool reads a file.
Feladat Beolvas(const std::string& szoveg);

// --- Random small tasks ------------------------------------------------------------

struct Tartomany {
  std::size_t tol, ig;  // inclusive
};

// The shape of a random task. Names are drawn from an alphabet of `nevDb`
// names (A..Z, then a..z); every draw of a count is uniform in its range.
struct VeletlenAlak {
  Tartomany semaDb;     // component lines
  Tartomany semaHossz;  // names per component, repeats possible
  Tartomany nevDb;      // size of the alphabet, at most 52
  Tartomany fuggDb;     // dependency lines
  Tartomany balHossz;   // names on a left side
  Tartomany jobbHossz;  // names on a right side
  // The format's oddities: "\r\n" line ends, an empty name and " A" in the
  // alphabet, duplicate components, names in no component on either side
  // (also the empty name), lines without arrow or with '-' and '>' apart, an
  // empty left side, empty lines among the dependencies, no dependency block,
  // no line end on the last line.
  bool furcsa = false;
  // Names of any bytes but ',' and '\n' (UTF-8 pieces, broken sequences,
  // controls, NUL) in place of the letters.
  bool bajtNevek = false;
};

// Up to 7 components over up to 5 names, with the oddities: most tasks the
// reference decides at once, both verdicts common.
extern const VeletlenAlak kAproAlak;
// Up to 24 components over up to 10 names, with the oddities.
extern const VeletlenAlak kKozepesAlak;
// 20..59 components of 3 names over 10..29 names, 30..90 dependencies with
// 1..2 names on the left: long chases, where stopping early matters.
extern const VeletlenAlak kHosszuAlak;
// 30 components of 4 names over 12 names, 25 dependencies with two names on
// the left: wide rows, many rows merging into one class.
extern const VeletlenAlak kSzelesAlak;
// Two or three components over names of arbitrary bytes.
extern const VeletlenAlak kBajtAlak;

// A random task of the given shape.
std::string VeletlenFeladat(const VeletlenAlak& alak, Veletlen& v);

// --- Benchmark families ------------------------------------------------------------

// MERET, the size parameter, is the number of components unless said.
enum class Csalad {
  lanc,           // chain A1,A2 / ... / Ar,Ar+1; Ai->Ai+1 listed from i = 1 up
  lanc_forditott, // the same chain, dependencies listed from i = r down
  lanc_kevert,    // the same chain, component lines and dependency lines shuffled
  lanc_lyukas,    // the reversed chain without its middle dependency
  lanc_ugro,      // chain A1,A2 / ... / Ar,Ar+1 with Ai->Ai+2: lossy; the first row's closure is everything
  lanc_ugro_vissza,  // the same with A2->A1: lossy, and its chase fills most of the tableau
  szintezis,      // 3NF-synthesis shape: a dependency tree rooted at a key
  szigetek,       // many independent small sub-schemas shuffled together
  szigetek_hid,   // the same islands, bridged by one component holding a name of each
  szeles,         // N components of 3 names out of N, N dependencies 1..2 -> 1
  suru,           // dense random components and dependencies
  ortogonalis,    // the Orthogonal Vectors reduction, with an orthogonal pair
  ortogonalis_nelkul,  // the same without any orthogonal pair; MERET = vectors per side
  tankonyv,       // hand-written textbook-size tasks of 3..6 components
};

// All families, in the order the benchmark measures them.
const std::vector<Csalad>& OsszesCsalad();

std::string_view CsaladNev(Csalad csalad);
std::optional<Csalad> CsaladNevbol(std::string_view nev);

// The smallest and largest size a family accepts.
std::size_t LegkisebbMeret(Csalad csalad);
std::size_t LegnagyobbMeret(Csalad csalad);

struct Feladvany {
  std::string szoveg;           // the task file, '\n' line ends
  std::optional<bool> vart;     // the verdict the family is built to have, if known
  std::size_t semaDb = 0;       // number of component lines
  std::size_t fuggosegDb = 0;   // number of dependency lines
};

// Generates one task; the same (family, size, seed) always gives the same
// bytes. Throws std::invalid_argument when `meret` is outside the family's range.
Feladvany General(Csalad csalad, std::size_t meret, std::uint64_t mag);

// The dimension of the vectors of the `ortogonalis` families for n vectors per
// side: 4 * ceil(log2(n + 1)) + 4, so that a random pair is orthogonal with
// probability (3/4)^d, about n^-1.66 / 3.
std::size_t OrtogonalisDimenzio(std::size_t n);

}  // namespace teszt
