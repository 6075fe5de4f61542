// The warnings a teacher would give about a task file: names that are easy to
// get wrong, repeated names and components, malformed arrows, names in no
// component. Each warning is data: its kind, its place and line, the names
// concerned; the renderings word it.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

class Feladat;

enum class FigyelmeztetesFajta : std::size_t {
  kUresNev,      // a line with an empty name
  kSzokoz,       // a line with a name that begins or ends with white space
  kLathatatlan,  // a line with a name that holds an invisible character
  kIsmetlodo,    // a component, or a side of a dependency, that holds a name more than once
  kAzonos,       // a component with the same names as an earlier one, in any order
  kNyil,         // a dependency line whose arrow is missing or malformed
  kHianyzoNev,   // a dependency with a name that stands in no component
  kNyilSemaban,  // a component line that holds "->": most likely the empty line before it is missing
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

// Calls `figyelo` for each warning of `feladat`, in file order: the
// components first, then the dependencies; within a line in the order of
// FigyelmeztetesFajta. With `tarsakkal`, an invisible-character warning
// also names the other names that read the same without the invisible
// characters (a table of every name: meant for small tasks). Linear in the
// size of the task on average.
void FigyelmeztetesekKeres(const Feladat& feladat, bool tarsakkal,
                           const std::function<void(Figyelmeztetes&&)>& figyelo);

// How many warnings FigyelmeztetesekKeres finds in `feladat`: the count the
// explanation gives. Linear in the size of the task on average.
std::size_t FigyelmeztetesDb(const Feladat& feladat);
