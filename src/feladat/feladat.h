// The relational model of a task: attribute lists, functional dependencies and
// the task itself, with the text forms they are read from and written to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "motor/motor.h"

class NevIndex;
class SorOlvaso;
enum class Uz : std::uint16_t;

// Appends the names of the comma list `szoveg` to `nevek`: every ',' separates
// two names, empty names are names, and the empty text is one empty name.
// Linear in the length of the text.
void VesszoListaBont(std::string_view szoveg, std::vector<std::string>& nevek);

// Appends `nevek` joined by ',' to `ki`. The inverse of VesszoListaBont.
void NevekOsszefuz(const std::vector<std::string>& nevek, std::string& ki);

// An ordered list of attribute names. A name is a byte string compared
// exactly; nothing trims names or removes repeats.
class Sema {
 public:
  Sema() = default;
  // Fills `attributumok` from `szoveg` as a comma list.
  explicit Sema(std::string_view szoveg);

  // True when some name of the list equals `nev` byte for byte.
  bool AttributumaE(std::string_view nev) const;

  std::vector<std::string> attributumok;
};

// Writes the names joined by ','; no line end.
std::ostream& operator<<(std::ostream& ki, const Sema& sema);

// A functional dependency bal -> jobb.
class Fuggoseg {
 public:
  // The left side is what stands before the first '-' of the line, the right
  // side what stands after the first '>'; a line without one of them is its
  // own left or right side. Each side is split as a comma list.
  explicit Fuggoseg(std::string_view sor);

  std::vector<std::string> bal;
  std::vector<std::string> jobb;
};

// Writes bal joined by ',', then "->", then jobb joined by ','; no line end.
std::ostream& operator<<(std::ostream& ki, const Fuggoseg& fuggoseg);

// The key of one tableau cell: a row (the identity of a component, never
// dereferenced) and a column (an attribute name).
struct SAP {
  const Sema* sema;
  std::string attributum;
};

// Orders by row identity, then by name in byte order.
bool operator<(const SAP& a, const SAP& b);

// The file lines a list of items was read from, in item order. Consecutive
// items mostly stand on consecutive lines, so lines are kept as runs: the
// memory follows the breaks, not the items.
class SorSzamok {
 public:
  // Records that the next item stands on line `sor` (1-based), which comes
  // after the lines recorded so far.
  void Hozzafuz(std::size_t sor);

  // The line of item `k`, or 0 past the items recorded. Logarithmic in the
  // number of runs.
  std::size_t Sor(std::size_t k) const;

  std::size_t size() const { return db_; }

 private:
  struct Futam {
    std::size_t elsoElem, elsoSor;
  };
  std::vector<Futam> futamok_;
  std::size_t db_ = 0;
};

// One task: a decomposition into components and a set of dependencies. A
// task does not change after it is read: what it holds is read through the
// accessors below, and the engine's numbering of its names is made once, by
// the reader.
class Feladat {
 public:
  // Reads the whole task from `be`: the component block up to the first empty
  // line or the end of input, then the dependency block, skipping its empty
  // lines. A line ends at '\n'; a '\r' directly before it belongs to the line
  // end. A UTF-8 byte order mark (EF BB BF) at the very start of the input is
  // skipped. A read that fails ends the task; the caller checks the stream.
  explicit Feladat(std::istream& be);
  ~Feladat();

  Feladat(const Feladat&) = delete;
  Feladat& operator=(const Feladat&) = delete;

  // Every name of the components, each once, in order of first appearance
  // (components in file order, names within a component in line order).
  const Sema& teljesSema() const { return teljesSema_; }
  // The components and the dependencies in file order.
  const std::vector<std::unique_ptr<const Sema>>& semak() const { return semak_; }
  const std::vector<std::unique_ptr<const Fuggoseg>>& fuggosegek() const { return fuggosegek_; }
  // The line of the task file (1-based) each component and each dependency
  // was read from.
  const SorSzamok& semaSorok() const { return semaSorok_; }
  const SorSzamok& fuggosegSorok() const { return fuggosegSorok_; }

  // True when the decomposition is a lossless join under the dependencies,
  // decided by the tableau chase.
  bool VesztesegmentesE() const;

  // The 0-based index of the first row of the final tableau that holds only the
  // distinguished symbol, or nothing when no row does.
  std::optional<std::size_t> TanuSor() const;

  // Writes the report: components, an empty line, dependencies, an empty line
  // and the verdict. Components and dependencies are flushed before the test
  // runs; the stream is flushed at the end. The caller checks the stream.
  void MegoldastKiir(std::ostream& ki) const;
  // The same report with the verdict the caller has already decided for this
  // task (VesztesegmentesE, or TanuSor having a value): nothing is decided.
  void MegoldastKiir(std::ostream& ki, bool vesztesegmentes) const;
  // The same report from a task the caller gives up: once the lists are
  // written the task is freed and the engine takes its numbering, freeing
  // that too as it reads it, so that a large task's memory does not stay
  // while the engine works.
  static void MegoldastKiir(std::unique_ptr<Feladat> feladat, std::ostream& ki);

  // The task as the engine reads it, numbered by the reader: columns are the
  // names of teljesSema in its order. Throws TulNagyFeladat (epitokovek.h)
  // for a task too large for the engine's 32-bit counts.
  const MotorBemenet& Bemenet() const;

 private:
  // Numbers the names of semak_ (osszes in all) in order of first appearance,
  // one number per name in `helyek`.
  void SemakSzamoz(NevIndex& index, std::size_t osszes, std::vector<std::uint32_t>& helyek);
  // Reads the dependency block; with an index, also numbers its names.
  void FuggosegekOlvas(SorOlvaso& olvaso, const NevIndex* index);
  void TeljesSemaEpit(const std::vector<std::uint32_t>& helyek, std::size_t kulonbozo);
  // Writes components, an empty line, dependencies and an empty line, and
  // flushes; false when the stream failed.
  bool ListakKiir(std::ostream& ki) const;

  Sema teljesSema_;
  std::vector<std::unique_ptr<const Sema>> semak_;
  std::vector<std::unique_ptr<const Fuggoseg>> fuggosegek_;
  SorSzamok semaSorok_;
  SorSzamok fuggosegSorok_;
  // The reader's numbering; empty when the task is too large for it, and
  // then tulNagy_ says which count overflowed.
  MotorBemenet bemenet_;
  std::optional<Uz> tulNagy_;
};
