// How much a grader's message reveals: only right or wrong (kJelzes); what is
// wrong, without the solution (kTipp, the default); and the correct answer
// as well (kMegoldas).
#pragma once

enum class Visszajelzes { kJelzes, kTipp, kMegoldas };
