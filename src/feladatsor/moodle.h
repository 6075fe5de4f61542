// An exercise set as a Moodle XML question file: a category, then for each
// variant an embedded-answers (cloze) question on its verdict, its
// components' normal forms and the whole schema's candidate keys, and an
// essay question for a BCNF decomposition with the key and the grader's
// command for the marker. doc/moodle.rng describes the subset written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "feladatsor/feladatsor.h"
#include "nyelv/nyelv.h"

// Moodle's fraction (percent, as written in the file) that gives each of `db`
// equal parts of a whole: 100/db where that is one of the values Moodle
// accepts (db = 1..10 or 20), else nothing.
std::optional<std::string_view> MoodleResz(std::size_t db);

// `s` as text inside a cloze blank's answer or feedback, as Moodle's import
// reads it back: '&', '<', '>', '\', '}', '#' and '~' as character references.
std::string ClozeSzoveg(std::string_view s);

// The Moodle XML file of `valtozatok` in the category $course$/`kategoria`,
// worded in `nyelv`. Each variant's file name (for the grader's command) is
// its judgement's `fajl`. A variant whose key blank cannot be weighted with
// Moodle's fractions (MoodleResz) is refused: then nothing is returned and
// `*hibasFajl` names it.
struct MoodleEredmeny {
  std::optional<std::string> xml;
  std::string hibasFajl;
  std::size_t kulcsDb = 0;  // the refused variant's keys
};
MoodleEredmeny MoodleXml(const std::vector<Valtozat>& valtozatok, std::string_view kategoria, Nyelv nyelv);
