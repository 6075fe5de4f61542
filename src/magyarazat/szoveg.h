// The explanation as text for the console: one rendering of MagyarazatAdat.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "magyarazat/magyarazat.h"
#include "nyelv/nyelv.h"

// A symbol of the tableau as every rendering writes it: "a" for 0, "bk" for k.
std::string Szimbolum(std::int32_t s);
// The name of the tableau's row `sor` (0-based), that of its component: "R1", ...
std::string SorNev(std::size_t sor);

// Writes `adat` as text for the console, in `nyelv`. Only the wording
// changes with the language; every fact is the same. The text is built whole
// in memory first: running out of memory writes nothing to `ki`.
void MagyarazatSzovegIr(const MagyarazatAdat& adat, Nyelv nyelv, std::ostream& ki);

// Both of the above: writes the explanation of `feladat`, read from the file
// named `fajl`, to `ki`. Small tasks get the tableau, every step of the chase
// and the judgement of the decomposition; large ones a short summary.
void Magyaraz(const Feladat& feladat, std::string_view fajl, Nyelv nyelv, std::ostream& ki);
