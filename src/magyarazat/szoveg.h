// The explanation as text for the console: one rendering of MagyarazatAdat.
#pragma once

#include <iosfwd>
#include <string_view>

#include "magyarazat/magyarazat.h"

// Writes `adat` as text for the console, built whole in memory first: running
// out of memory writes nothing to `ki`.
void MagyarazatSzovegIr(const MagyarazatAdat& adat, std::ostream& ki);

// Both of the above: writes the explanation of `feladat`, read from the file
// named `fajl`, to `ki`. Small tasks get the tableau, every step of the chase
// and the judgement of the decomposition; large ones a short summary.
void Magyaraz(const Feladat& feladat, std::string_view fajl, std::ostream& ki);
