// The grade's renderings: the sentences of each item, the text for a person,
// the JSON object (formatum 1, fields in doc/ertekeles.schema.json) and the
// grade book in CSV. They only word what the grader found.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "ertekeles/ertekeles.h"
#include "ertekeles/visszajelzes.h"
#include "nyelv/nyelv.h"

// Points as every rendering of a grade writes them: at most two decimals
// after a '.', trailing zeros dropped ("2", "1.5", "0.33").
std::string PontSzoveg(double p);

// The item's message in `nyelv` at the level `v`: at kJelzes only the state,
// else its findings one after the other.
std::string TetelUzenet(const TetelEredmeny& t, Nyelv nyelv, Visszajelzes v);
// A fault or a note of the answer in `nyelv`: its place when it has one (the
// line, the JSON Pointer), then its message, as the grade book's ok column
// words it.
std::string OlvasasiHibaSzoveg(const OlvasasiHiba& h, Nyelv nyelv);
// The code of the item: that of its first finding.
std::string_view TetelKod(const TetelEredmeny& t);

// The renderings: for a person; one JSON object (formatum 1, fields in
// doc/ertekeles.schema.json).
void ErtekelesSzovegIr(const Ertekeles& e, Nyelv nyelv, Visszajelzes v, std::ostream& ki);
std::string ErtekelesJson(const Ertekeles& e, Nyelv nyelv, Visszajelzes v);
// The grade book: the fixed header fajl,valtozat,pont,max,szazalek,
// ertekelheto,ok and every item in item order, then one line per answer.
// An item cell is its points, "-" when it was not scored (unreadable,
// undecided), empty when it was neither asked nor answered; a row nothing of
// which was scored (not read, another task's, every item unreadable) has
// "-" in pont, max, szazalek and every item. ok holds
// why the row is not gradable (its faults with their places, in `nyelv`).
// A text cell a spreadsheet would run as a formula gets a leading '.
void ErtekelesCsvIr(const std::vector<Ertekeles>& ertekelesek, Nyelv nyelv, std::ostream& ki);
