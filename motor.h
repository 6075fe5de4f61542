// The fast engine of the lossless-join test.
#pragma once

#include <cstddef>
#include <optional>

class Feladat;

// Decides the chase on `feladat` and returns the 0-based index of the first row
// of the final tableau that holds only the distinguished symbol, or nothing.
// The answer equals that of the step-by-step chase; the cost follows the
// merges the chase really makes, not the size of the full tableau.
std::optional<std::size_t> MotorTanuSor(const Feladat& feladat);

// The verdict alone: true when some row of the final tableau holds only the
// distinguished symbol. May stop the chase as soon as one row does.
bool MotorVesztesegmentesE(const Feladat& feladat);
