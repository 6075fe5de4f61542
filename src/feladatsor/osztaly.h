// A class graded against an exercise set in one run: each answer matched to
// its variant (by the task's hash, else the variant number it names, else
// its file name), then graded with the maximum that the variant's exercise
// fixes, whichever items the answer holds.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ertekeles/ertekeles.h"
#include "ertekeles/pontozas.h"
#include "ertekeles/valasz.h"
#include "nyelv/nyelv.h"

class Feladat;

// One variant of the set as a class is graded against it.
struct OsztalyValtozat {
  std::size_t sorszam = 0;           // its number (the task file 007.txt is 7)
  std::string sha256;                // of its task file's bytes, lowercase hex
  const Feladat* feladat = nullptr;  // read from that file
  Pontozas pontozas;                 // the items its exercise asks (compulsory) and their weights
};

// The items the exercise of each of the `db` variants of a set asks, with
// their weights, from the set's index.json (`index`): the variant's entry's
// "tetelek", else the index's, an object from item names to weights in the
// form of a weights file (PontozasOlvas), the items it names being those
// asked; with neither, every item at the grader's default weight. Nothing
// when a record is malformed, and `*hiba` says why and where (in `nyelv`).
// One reading of the index: linear in its size.
std::optional<std::vector<Pontozas>> SorPontozasok(std::string_view index, std::size_t db, Nyelv nyelv,
                                                   std::string* hiba);

// The number a file name gives a variant: the leading decimal digits of the
// path's last part ("valaszok/007-kovacs.txt" is 7); nothing without them.
std::optional<std::size_t> FajlnevSzama(std::string_view ut);

// The variant an answer was matched to, and why it disagrees or is
// unmatched: each reason a fault with its place in the answer (the line or
// the JSON Pointer of what names the variant; the whole answer for its file
// name), codes VALTOZAT_ELTER, ISMERETLEN_VALTOZAT, MAS_FELADAT,
// NINCS_VALTOZAT (doc/ertekeles.schema.json); an answer unmatched because
// it could not be read (a.hibak) has those reading faults instead.
struct Parositas {
  const OsztalyValtozat* valtozat = nullptr;  // nothing: unmatched
  std::vector<OlvasasiHiba> okok;              // empty: matched, and nothing disagrees
};

class Osztaly {
 public:
  // The set's variants, each number and each hash once.
  explicit Osztaly(std::vector<OsztalyValtozat> valtozatok);

  // Matches an answer whose identifiers are `a` and whose file is `ut`: its
  // task hash wins, then its variant number, then its file name's number. A
  // hash that is no variant's, or a winning number the set lacks, leaves it
  // unmatched; a lower route that names another variant disagrees. Constant
  // time for each answer.
  Parositas Parosit(const ValaszAzonositok& a, std::string_view ut) const;

  // Grades the answer `szoveg` matched so, as the file `fajl`: read against
  // its variant's task and graded with the fixed maximum (rogzitettMax) at
  // the level `v`; the grade names its variant, and any reason of the match
  // makes it not gradable. An unmatched answer: no item, not gradable, the
  // reasons its faults.
  Ertekeles Ertekel(const Parositas& p, std::string_view szoveg, std::string_view fajl, Visszajelzes v) const;

  std::size_t Db() const { return valtozatok_.size(); }

 private:
  std::vector<OsztalyValtozat> valtozatok_;
  std::unordered_map<std::string, std::size_t> hashbol_;
  std::unordered_map<std::size_t, std::size_t> szambol_;
};
