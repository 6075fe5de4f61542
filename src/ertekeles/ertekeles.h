// The grader: judges each item of a learner's answer against the task by the
// definitions (any correct key set, any equivalent minimal cover, any valid
// decomposition, any working repair), never against one stored solution.
// Every fact it states comes from the judgement units (engine, closure,
// keys, normal forms, preservation, repair); this unit only compares the
// answer with them and gives points. Each item is judged on its own against
// the task, never against another item of the answer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ertekeles/pontozas.h"
#include "ertekeles/valasz.h"
#include "ertekeles/visszajelzes.h"
#include "nyelv/nyelv.h"

class Feladat;

std::optional<Visszajelzes> VisszajelzesOlvas(std::string_view s);
std::string_view VisszajelzesNev(Visszajelzes v);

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
  std::optional<std::size_t> valtozat;  // a class run: the set's variant it was graded against
  bool ertekelheto = true;  // nothing of the answer was unreadable
  double pont = 0, max = 0;
  std::vector<TetelEredmeny> tetelek;  // in item order
  std::vector<OlvasasiHiba> hibak;
  std::vector<OlvasasiMegjegyzes> megjegyzesek;  // what the reader read with certainty from a slip
};

struct ErtekelesBeallitas {
  Pontozas pontozas;
  Visszajelzes visszajelzes = Visszajelzes::kTipp;
  std::string feladatHash;  // SHA-256 of the task file's bytes, lowercase hex; empty: not checked
  // Set when the task, read literally, looks written in textbook notation
  // (TankonyviOlvasatKeres): the grade notes that it graded the task as read;
  // true when --tankonyvi would read it as suggested.
  std::optional<bool> tankonyviOlvasat;
  // A class run: the maximum is fixed by what the exercise asks. Exactly the
  // compulsory items are graded, whatever the answer holds; an item it holds
  // that is not asked is noted and not graded; an undecided item keeps its
  // maximum, scores nothing and makes the answer not gradable.
  bool rogzitettMax = false;
};

// Judges `valasz` (read against `feladat`). The graded items are those the
// answer holds and those the weights make compulsory (only those under
// rogzitettMax). An answer naming
// another task (`feladat` hash) is refused: no item is judged and it is not
// gradable. At Visszajelzes::kMegoldas the findings also hold the correct
// answer; below it they never do.
Ertekeles Ertekel(const Feladat& feladat, const Valasz& valasz, const ErtekelesBeallitas& beallitas,
                  std::string_view fajl);

// Why an answer was not judged at all.
enum class Ertekeletlen {
  kFajl,   // its file could not be read
  kBelso,  // grading it failed: memory, or an internal error
};
// The grade of an answer that was not judged at all, `ok` the reason in the
// run's language: no item, not gradable, the reason its one fault.
Ertekeles ErtekeletlenValasz(std::string_view fajl, Ertekeletlen miert, std::string ok);
