// The explanation of a task for a learner: what the tool understood, what a
// teacher would point out, and the chase step by step.
#pragma once

#include <iosfwd>

class Feladat;

// Writes the explanation of `feladat` to `ki`. Small tasks get the tableau and
// every step of the chase; large ones a short summary.
void Magyaraz(const Feladat& feladat, std::ostream& ki);
