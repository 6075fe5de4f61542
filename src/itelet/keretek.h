// The limits and budgets that the explanation and the grader share, so that
// both judge a task within the same bounds: the size of the step-by-step
// explanation, the keys searched for, the projections' work and the
// preservation summary's budget.
#pragma once

#include <cstddef>

// Limits of the step-by-step explanation. A task beyond any of them gets a
// short summary of the parts that take polynomial time.
inline constexpr std::size_t kMagyarazatMaxSor = 40;     // components (tableau rows)
inline constexpr std::size_t kMagyarazatMaxOszlop = 40;  // names of teljesSema (columns)
// Keys of the full schema listed (and searched for) at most.
inline constexpr std::size_t kMagyarazatMaxKulcs = 24;
// Closure work for the projections of all components together (each one also
// has the limit of NormalformaKorlatok).
inline constexpr std::size_t kMagyarazatVetitesMunka = 24'000'000;
// The summary's budget for dependency preservation, in closure work per unit
// of input (names of all lines), on top of a fixed allowance. It keeps the
// summary within twice the report's time on large tasks, where a step of the
// full test costs about as much as a name of the whole decision.
inline constexpr std::size_t kOrzesKeretSzorzo = 4;
inline constexpr std::size_t kOrzesKeretAlap = std::size_t{1} << 20;
