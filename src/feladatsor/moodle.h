// An exercise set as a Moodle XML question file: a category, then for each
// variant one embedded-answers (cloze) question that Moodle grades in full:
// its verdict, its components' normal forms, the whole schema's candidate
// keys and a choice among BCNF decompositions (the item bcnfValasztas), each
// blank weighted as the grader weighs its item; on request also an essay for
// a BCNF decomposition written freely, with the key and the grader's command
// for the marker, the two questions then in a category of the variant's own.
// doc/moodle.rng describes the subset written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ertekeles/pontozas.h"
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

// The category path $course$/vesztesegmentes/`nev` (then /`alnev` when not
// empty) as the text of the category question's <text> (XML-escaped), its
// names shown exactly as `nev` and `alnev` (valid UTF-8): Moodle's import
// splits the path at '/', trims each name and strips its tags, and shows it
// as HTML, so each is written with HtmlPontosan, its '/' a reference too.
std::string MoodleKategoria(std::string_view nev, std::string_view alnev = {});

// What the file asks and how it weighs it.
struct MoodleBeallitas {
  // Per variant, the items its exercise asks (compulsory) and their weights,
  // as the set records them (SorPontozasok); empty: every item at the
  // grader's default weight. Of them the cloze question asks those Moodle
  // can grade: the verdict, the whole schema's normal form, each
  // component's form, the keys and the BCNF choice; an item of weight 0 is
  // not asked. A blank's weight is its item's times the variant's smallest
  // whole multiplier that makes every blank's weight whole (1 for the
  // default weights and one, two or four components), so each item's share
  // of the question is its share of the grader's maximum.
  std::vector<Pontozas> pontozasok;
  // Also an essay per variant for a BCNF decomposition written freely
  // (felbontasBcnf), graded by hand (--essze, --essay).
  bool essze = false;
};

// The Moodle XML file of `valtozatok` in the category
// $course$/vesztesegmentes/`kategoria` (MoodleKategoria), worded in `nyelv`.
// Each variant's file name (for the grader's command) is its judgement's
// `fajl`. A variant is refused, nothing returned, `hibasFajl` naming it and
// `hiba` saying why, when its key blank cannot be weighted with Moodle's
// fractions (MoodleResz; `kulcsDb` keys), when one of its keys is the
// empty name alone, an option Moodle drops as empty (a wrong choice that
// would be empty is not offered), or when no whole multiplier up to 100000
// makes its blanks' weights whole (kSuly).
enum class MoodleHiba { kNincs, kTulSokKulcs, kUresKulcs, kSuly };
struct MoodleEredmeny {
  std::optional<std::string> xml;
  MoodleHiba hiba = MoodleHiba::kNincs;
  std::string hibasFajl;
  std::size_t kulcsDb = 0;  // the refused variant's keys
};
MoodleEredmeny MoodleXml(const std::vector<Valtozat>& valtozatok, std::string_view kategoria, Nyelv nyelv,
                         const MoodleBeallitas& beallitas = {});
