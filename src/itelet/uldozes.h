// The tableau chase step by step, in the order a student does it by hand:
// passes over the dependencies, pairs of rows in order, the smaller symbol
// replacing the larger one in the whole column. The tableau is a dense array
// of rows by the columns of teljesSema, so it is meant for small tasks: the
// explanation shows its steps and the tests hold the fast engine against it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "feladat/feladat.h"

// One replacement made by the chase.
struct Valtozas {
  std::size_t fuggoseg;   // index in fuggosegek
  std::size_t i, j;       // the two rows (0-based) that agree on the left side
  std::string oszlop;     // the column of the replacement
  std::int32_t regi;      // the larger symbol, replaced
  std::int32_t uj;        // the smaller symbol, which stays
  std::size_t oszlopSzam;          // the column's place in teljesSema
  std::vector<std::size_t> sorok;  // the rows whose cell changed, ascending
};

class Uldozes {
 public:
  // Builds the initial tableau: row k (1-based) holds 0 in the columns of its
  // component and k in every other column of teljesSema. Rows x columns cells.
  explicit Uldozes(const Feladat& feladat);

  // Runs one pass over all dependencies and pairs; calls `figyelo` for each
  // replacement. Returns true when the pass changed something. A dependency
  // none of whose columns changed since it last changed nothing is skipped:
  // it would change nothing again.
  bool Menet(const std::function<void(const Valtozas&)>& figyelo = {});

  // Runs passes until one changes nothing.
  void Futtat();

  // The symbol of cell (sor, nev); a name outside teljesSema reads as 0.
  std::int32_t Cella(std::size_t sor, const std::string& nev) const;
  // The symbol of cell (sor, oszlop), oszlop a place in teljesSema.
  std::int32_t Cella(std::size_t sor, std::size_t oszlop) const { return cellak_[sor * oszlopDb_ + oszlop]; }

  // The first row holding 0 in every column of teljesSema, if any.
  std::optional<std::size_t> TanuSor() const;

 private:
  // A dependency on column numbers; names outside teljesSema are left out
  // (they read as 0 in every row: on the left they never keep two rows from
  // agreeing, on the right they change nothing).
  struct Fd {
    std::vector<std::uint32_t> bal, jobb;
    std::uint64_t nyugodt = 0;  // the change count when it last changed nothing, plus one; 0: never
  };

  const Feladat& feladat_;
  std::size_t sorDb_, oszlopDb_;
  std::vector<std::int32_t> cellak_;  // row-major
  std::vector<Fd> fuggosegek_;
  std::vector<std::uint64_t> oszlopValtozas_;  // per column: the change count after its last change
  std::uint64_t valtozasDb_ = 0;
  std::unordered_map<std::string, std::size_t> oszlopSzam_;  // name -> place in teljesSema
};

// Runs the whole chase on a fresh tableau and returns its verdict row.
std::optional<std::size_t> ReferenciaTanuSor(const Feladat& feladat);
