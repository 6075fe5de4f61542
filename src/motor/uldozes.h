// The tableau chase step by step, in the order a student does it by hand:
// passes over the dependencies, pairs of rows in order, the smaller symbol
// replacing the larger one in the whole column. It keeps every cell in an
// ordered map, so it is meant for small tasks: the explanation shows its
// steps and the tests hold the fast engine against it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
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
  // component and k in every other column of teljesSema.
  explicit Uldozes(const Feladat& feladat);

  // Runs one pass over all dependencies and pairs; calls `figyelo` for each
  // replacement. Returns true when the pass changed something.
  bool Menet(const std::function<void(const Valtozas&)>& figyelo = {});

  // Runs passes until one changes nothing.
  void Futtat();

  // The symbol of cell (sor, nev); a missing cell reads as 0 and is created.
  std::int32_t Cella(std::size_t sor, const std::string& nev);

  // The first row holding 0 in every column of teljesSema, if any.
  std::optional<std::size_t> TanuSor();

  std::map<SAP, std::int32_t> tabla;

 private:
  const Feladat& feladat_;
  std::unordered_map<std::string, std::size_t> oszlopSzam_;  // name -> place in teljesSema
};

// Runs the whole chase on a fresh tableau and returns its verdict row.
std::optional<std::size_t> ReferenciaTanuSor(const Feladat& feladat);
