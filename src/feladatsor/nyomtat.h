// An exercise set as one printable HTML page: every variant with its
// questions and room for the answers, then, from a new page, their solutions.
// Self-contained: its style is inside, it loads nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "feladatsor/feladatsor.h"
#include "nyelv/nyelv.h"

// The page of `valtozatok` titled after the set `cim`, worded in `nyelv`;
// without `kulcsokkal`, the solutions are left out.
std::string NyomtatHtml(const std::vector<Valtozat>& valtozatok, std::string_view cim, bool kulcsokkal, Nyelv nyelv);
