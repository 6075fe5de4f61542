// The weights of the items: each item's maximum and whether it is graded
// even when the answer lacks it, and the reader of the weights file.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ertekeles/valasz.h"
#include "nyelv/nyelv.h"

// The weight (the item's maximum) of each item, and whether it is graded
// even when the answer lacks it.
struct Pontozas {
  std::array<double, kTetelDb> suly = {1, 1, 2, 2, 2, 1, 1, 1, 2, 2, 1, 1, 1};
  std::array<bool, kTetelDb> kotelezo{};
};

// The items an exercise set asks when its teacher names none: the verdict,
// the whole schema's and each component's normal form, the keys and a BCNF
// decomposition, at their default weights (the sheet, Moodle and PrairieLearn
// ask exactly these, so a class run's maximum is theirs).
Pontozas FeladatsorPontozas();

// The largest weight a weights file may give.
inline constexpr double kMaxSuly = 1000;

// Reads a weight file: a JSON object from item names to numbers from 0 to
// kMaxSuly, each item once. The items it names are graded even when an
// answer lacks them. On a fault (of any shape: not JSON, nested too deep, a
// number out of range, an item twice, an unknown item, a bad weight),
// nothing, and `*hiba` says why and where (in `nyelv`).
std::optional<Pontozas> PontozasOlvas(std::string_view szoveg, Nyelv nyelv, std::string* hiba);
