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

#include "nevindex.h"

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

// One task: a decomposition into components and a set of dependencies.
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

  // The position of `nev` in teljesSema, or -1 when no component holds it.
  std::int64_t Oszlop(std::string_view nev) const { return index_.Keres(nev); }

  // The positions in teljesSema of the names of component `sor`, in the
  // component's order (repeats included).
  std::span<const std::uint32_t> Oszlopai(std::size_t sor) const {
    return {semaOszlopok_.data() + semaKezdet_[sor], semaOszlopok_.data() + semaKezdet_[sor + 1]};
  }

  // The positions in teljesSema of the names of dependency `i`, left side then
  // right side, in text order; kNincsOszlop for a name that stands in no
  // component.
  static constexpr std::uint32_t kNincsOszlop = NevIndex::kNincs;
  std::span<const std::uint32_t> BalOszlopai(std::size_t i) const {
    return {fuggOszlopok_.data() + fuggKezdet_[2 * i], fuggOszlopok_.data() + fuggKezdet_[2 * i + 1]};
  }
  std::span<const std::uint32_t> JobbOszlopai(std::size_t i) const {
    return {fuggOszlopok_.data() + fuggKezdet_[2 * i + 1], fuggOszlopok_.data() + fuggKezdet_[2 * i + 2]};
  }

  std::unique_ptr<Sema> teljesSema;
  std::vector<std::unique_ptr<Sema>> semak;
  std::vector<std::unique_ptr<Fuggoseg>> fuggosegek;

 private:
  void TeljesSemaEpit();
  void FuggosegOszlopok();

  NevIndex index_;  // name -> position in teljesSema
  std::vector<std::uint32_t> semaOszlopok_;  // positions of all component names, row after row
  std::vector<std::size_t> semaKezdet_;       // where each row starts in semaOszlopok_
  std::vector<std::uint32_t> fuggOszlopok_;  // positions of all dependency names
  std::vector<std::size_t> fuggKezdet_;      // where each side of each dependency starts
};
