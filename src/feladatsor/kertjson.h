// The request of an exercise set as JSON: the form of the key's "kert" field
// and of the page's link.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "feladatsor/feladatsor.h"

// The request as JSON, the form of the key's "kert" field: each asked range
// as {"tol": a, "ig": b}, "vesztesegmentes" and "fuggosegorzo" as booleans,
// "normalforma" as "1NF" ... "BCNF", "nevek" as "betuk", "szavak" (Hungarian
// words) or "szavak-en" (English words), and "engedd" as the list of
// kElfajulasTabla's names the request allows (always written, maybe empty);
// an absent field asks nothing, an absent "engedd" (a request of a set made
// before it) allows them all.
std::string KertJson(const Kert& kert);
// Reads that form back; nothing for anything else (an unknown field, a range
// with tol > ig or past 1000000, a wrong type).
std::optional<Kert> KertJsonbol(std::string_view json);
