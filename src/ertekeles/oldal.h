// The page's entry to the grader: one call from the task's bytes and the
// answer's text to the grade's JSON, as the binding hands it to the page.
#pragma once

#include <string>
#include <string_view>

#include "ertekeles/visszajelzes.h"
#include "nyelv/nyelv.h"

// The page's check: reads the task from its bytes and the answer from its
// text (either form) and returns ErtekelesJson of the grade.
std::string FeladatValaszErtekel(std::string_view feladatBajtok, std::string_view valasz, Nyelv nyelv,
                                 Visszajelzes v);
