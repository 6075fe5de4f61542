// The explanation as text for the console: one rendering of MagyarazatAdat.
#pragma once

#include <iosfwd>
#include <string_view>

#include "magyarazat/magyarazat.h"
#include "nyelv/nyelv.h"

// Writes `adat` as text for the console, in `nyelv`. Only the wording
// changes with the language; every fact is the same. The text is built whole
// in memory first: running out of memory writes nothing to `ki`.
void MagyarazatSzovegIr(const MagyarazatAdat& adat, Nyelv nyelv, std::ostream& ki);

// Both of the above: writes the explanation of `feladat`, read from the file
// named `fajl`, to `ki`. Small tasks get the tableau, every step of the chase
// and the judgement of the decomposition; large ones a short summary.
void Magyaraz(const Feladat& feladat, std::string_view fajl, Nyelv nyelv, std::ostream& ki);
