// An exercise set as one printable HTML page: every variant from a page of
// its own, headed by the title and fields for the student's name, Neptun code
// and points, with its questions, each with its maximum, an empty tableau to
// run the chase in and room for the answers; then, from a new page, their
// solutions with the final tableau and its all-a row, so that a student's
// chase can be marked against them. Self-contained: its style is inside, it
// loads nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ertekeles/pontozas.h"
#include "feladatsor/feladatsor.h"
#include "nyelv/nyelv.h"

// The page of `valtozatok` titled `cim` (shown as it is), worded in `nyelv`,
// each question's maximum its item's weight in `pontozas`; without
// `kulcsokkal`, the solutions are left out. A variant whose explanation is a
// summary (too large to chase by hand) gets no tableau, nor one in its solution.
std::string NyomtatHtml(const std::vector<Valtozat>& valtozatok, std::string_view cim, bool kulcsokkal, Nyelv nyelv,
                        const Pontozas& pontozas = {});
