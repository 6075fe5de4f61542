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
  std::array<double, kTetelDb> suly = {1, 1, 2, 2, 2, 1, 1, 1, 2, 2, 1};
  std::array<bool, kTetelDb> kotelezo{};
};

// Reads a weight file: a JSON object from item names to non-negative numbers.
// The items it names are graded even when an answer lacks them. On a fault,
// nothing, and `*hiba` says why (in `nyelv`).
std::optional<Pontozas> PontozasOlvas(std::string_view szoveg, Nyelv nyelv, std::string* hiba);
