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

// `s` as the text of a cloze blank's option or feedback, written so that
// Moodle 4.5 and 5.1 alike read it back as HTML that shows exactly `s`:
// Moodle's parser ends an option at a '~', '#' or '}' that follows no
// backslash (in 4.5 no '&' either), decodes the character references and
// then drops a backslash before '}' and '#'. So every character that means
// something there ('\', '{', '}', '#', '~') or in HTML is written as a
// reference whose '#' carries a backslash ("&\#126;" for '~'): it ends
// nothing in either line, and what is stored is the reference "&#126;".
std::string ClozeSzoveg(std::string_view s);

// The category path $course$/vesztesegmentes/`nev` as the text of the
// category question's <text> (XML-escaped), its last name shown exactly as
// `nev` (valid UTF-8): Moodle's import splits the path at '/', trims each
// name and strips its tags, and shows it as HTML, so `nev` is written with
// HtmlPontosan, its '/' a reference too.
std::string MoodleKategoria(std::string_view nev);

// The Moodle XML file of `valtozatok` in the category
// $course$/vesztesegmentes/`kategoria` (MoodleKategoria), worded in `nyelv`.
// Each variant's file name (for the grader's command) is its judgement's
// `fajl`. A variant is refused, nothing returned, `hibasFajl` naming it and
// `hiba` saying why, when its key blank cannot be weighted with Moodle's
// fractions (MoodleResz; `kulcsDb` keys), or when one of its keys is the
// empty name alone, an option Moodle drops as empty (a wrong choice that
// would be empty is not offered).
enum class MoodleHiba { kNincs, kTulSokKulcs, kUresKulcs };
struct MoodleEredmeny {
  std::optional<std::string> xml;
  MoodleHiba hiba = MoodleHiba::kNincs;
  std::string hibasFajl;
  std::size_t kulcsDb = 0;  // the refused variant's keys
};
MoodleEredmeny MoodleXml(const std::vector<Valtozat>& valtozatok, std::string_view kategoria, Nyelv nyelv);
