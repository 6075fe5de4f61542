// The grader: judges each item of a learner's answer against the task by the
// definitions (any correct key set, any equivalent minimal cover, any valid
// decomposition, any working repair), never against one stored solution.
// Every fact it states comes from the judgement units (engine, closure,
// keys, normal forms, preservation, repair); this unit only compares the
// answer with them and gives points. Each item is judged on its own against
// the task, never against another item of the answer.
#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ertekeles/valasz.h"
#include "ertekeles/visszajelzes.h"
#include "nyelv/nyelv.h"

class Feladat;

std::optional<Visszajelzes> VisszajelzesOlvas(std::string_view s);
std::string_view VisszajelzesNev(Visszajelzes v);

// The weight (the item's maximum) of each item, and whether it is graded
// even when the answer lacks it.
struct Pontozas {
  std::array<double, kTetelDb> suly = {1, 1, 2, 2, 2, 1, 1, 1, 2, 2, 1};
  std::array<bool, kTetelDb> kotelezo{};
};

// Reads a weight file: a JSON object from item names to non-negative numbers.
// The items it names are graded even when an answer lacks them. On a fault,
// nothing, and `*hiba` says why (in `nyelv`).
std::optional<Pontozas> PontozasOlvas(std::string_view szoveg, Nyelv nyelv, std::string* hiba);

enum class Allapot { kHelyes, kReszben, kHibas, kHianyzik, kOlvashatatlan, kEldontetlen };
std::string_view AllapotNev(Allapot a);

// One finding about an item: a fixed code and a sentence of the catalog
// with its values (names already in their shown form).
struct Megallapitas {
  std::string kod;
  Uz uz;
  std::vector<std::string> ertekek;
};

struct TetelEredmeny {
  Tetel tetel;
  double pont = 0, max = 0;
  Allapot allapot = Allapot::kHianyzik;
  std::vector<Megallapitas> megallapitasok;  // the first one names the item's code
};

struct Ertekeles {
  std::string fajl;        // the answer's file, as given
  bool ertekelheto = true;  // nothing of the answer was unreadable
  double pont = 0, max = 0;
  std::vector<TetelEredmeny> tetelek;  // in item order
  std::vector<OlvasasiHiba> hibak;
};

struct ErtekelesBeallitas {
  Pontozas pontozas;
  Visszajelzes visszajelzes = Visszajelzes::kTipp;
  std::string feladatHash;  // SHA-256 of the task file's bytes, lowercase hex; empty: not checked
};

// Judges `valasz` (read against `feladat`). The graded items are those the
// answer holds and those the weights make compulsory. An answer naming
// another task (`feladat` hash) is refused: no item is judged and it is not
// gradable. At Visszajelzes::kMegoldas the findings also hold the correct
// answer; below it they never do.
Ertekeles Ertekel(const Feladat& feladat, const Valasz& valasz, const ErtekelesBeallitas& beallitas,
                  std::string_view fajl);

// The item's message in `nyelv` at the level `v`: at kJelzes only the state,
// else its findings one after the other.
std::string TetelUzenet(const TetelEredmeny& t, Nyelv nyelv, Visszajelzes v);
// The code of the item: that of its first finding.
std::string_view TetelKod(const TetelEredmeny& t);

// The renderings: for a person; one JSON object (formatum 1, fields in
// doc/ertekeles.schema.json); a CSV header and one line per answer.
void ErtekelesSzovegIr(const Ertekeles& e, Nyelv nyelv, Visszajelzes v, std::ostream& ki);
std::string ErtekelesJson(const Ertekeles& e, Nyelv nyelv, Visszajelzes v);
void ErtekelesCsvIr(const std::vector<Ertekeles>& ertekelesek, std::ostream& ki);

// The page's check: reads the task from its bytes and the answer from its
// text (either form) and returns ErtekelesJson of the grade.
std::string FeladatValaszErtekel(std::string_view feladatBajtok, std::string_view valasz, Nyelv nyelv,
                                 Visszajelzes v);
