// A learner's answer to a task, and its two readers: the JSON form
// (doc/valasz.schema.json) and the plain text form, one item a line. Names
// are resolved against the task while reading, so the answer holds column
// numbers as the judgement units do; what cannot be read is recorded with
// its place, never guessed.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "itelet/lezaras.h"
#include "itelet/normalforma.h"
#include "nyelv/nyelv.h"

class Feladat;

// The items of an answer, in the order the grader lists them.
enum class Tetel {
  kVesztesegmentes,
  kLezarasok,
  kKulcsok,
  kFedes,
  kNormalformak,
  kFuggosegorzo,
  kElveszett,
  kJavitas,
  kFelbontas3nf,
  kFelbontasBcnf,
  kTanuSor,
  kTeljesNormalforma,  // the whole schema's normal form
  kBcnfValasztas,      // a BCNF decomposition chosen among those a quiz offers
  kDb
};
inline constexpr std::size_t kTetelDb = static_cast<std::size_t>(Tetel::kDb);

// The item's field name in both forms and in the grader's output.
std::string_view TetelNev(Tetel t);
// The item of a field name, or nothing.
std::optional<Tetel> TetelNevbol(std::string_view nev);

// The item as the text for a person names it in `nyelv`: in Hungarian its
// field name, in English an English word ("keys").
std::string_view TetelSzo(Tetel t, Nyelv nyelv);

// The text form's words of every item in `nyelv`, as the legend, the help and
// the messages show them ("lossless, closure X, keys, ...").
std::string TetelSzavak(Nyelv nyelv);

// A value of a message that depends on the language it is shown in: the
// text form's item words, its words for yes and no, or the form of a
// component's violations.
enum class NyelviErtek { kNincs, kTetelek, kLogikai, kSerto };
// Its wording in `nyelv`; empty for kNincs.
std::string NyelviErtekSzoveg(NyelviErtek e, Nyelv nyelv);

// What the reader says about a part of the answer, with its place: a line of
// the text form (1-based) or a JSON Pointer into the JSON form. Either a part
// it could not read (Valasz::hibak), or a slip whose meaning is certain, read
// and noted (Valasz::megjegyzesek).
struct OlvasasiHiba {
  std::size_t sor = 0;             // text form: the line; 0 in the JSON form
  std::string mezo;                // JSON form: the field, as a JSON Pointer
  std::string kod;                 // fixed identifier (doc/ertekeles.schema.json)
  Uz uz;                           // the sentence for people
  std::vector<std::string> ertekek;  // its values, names already in their shown form
  std::optional<Tetel> tetel;      // the item it belongs to, when known
  NyelviErtek nyelvi = NyelviErtek::kNincs;  // shown after `ertekek`, in the message's language
};
using OlvasasiMegjegyzes = OlvasasiHiba;

struct LezarasValasz {
  Oszlophalmaz x, lezaras;
};

struct NfValasz {
  std::size_t sema = 0;      // 0-based component of the task
  Normalforma nf = Normalforma::k1NF;
  std::vector<Fd> serto;     // dependencies that break the form above it (none: not answered)
};

struct Valasz {
  std::array<bool, kTetelDb> megadva{};       // the answer holds the item
  // The item could not be read. For the items of one line per element
  // (lezarasok, normalformak) only when none of their lines could: a bad
  // line is left out and counted below, and the rest is judged.
  std::array<bool, kTetelDb> olvashatatlan{};

  bool vesztesegmentes = false;
  std::vector<LezarasValasz> lezarasok;
  std::vector<Oszlophalmaz> kulcsok;
  std::vector<Fd> fedes;
  std::vector<NfValasz> normalformak;
  std::vector<std::size_t> nfOlvashatatlan;   // components whose form's line could not be read, ascending
  std::size_t lezarasOlvashatatlan = 0;       // closure lines that could not be read
  std::optional<Normalforma> teljesNormalforma;
  bool fuggosegorzo = false;
  std::vector<Fd> elveszett;
  std::optional<Oszlophalmaz> javitas;       // nothing: none needed

  std::vector<Oszlophalmaz> felbontas3nf, felbontasBcnf;
  std::vector<Oszlophalmaz> bcnfValasztas;   // the decomposition chosen
  std::optional<std::size_t> tanuSor;         // 0-based component; nothing: no such row
  std::optional<std::string> feladat;         // SHA-256 of the task file named by the answer
  std::size_t feladatSor = 0;                 // its line in the text form
  std::optional<std::size_t> valtozat;        // the number of the set's variant named by the answer
  std::size_t valtozatSor = 0;                // its line in the text form
  std::string valtozatMezo;                   // its JSON Pointer in the JSON form

  // The order the answer wrote each set in (names once each), by the set
  // as read: the first writing of it.
  std::map<Oszlophalmaz, Oszlophalmaz> irasSorrend;

  std::vector<OlvasasiHiba> hibak;
  // Those of hibak that keep the answer from naming its task or variant: the
  // answer's as a whole (JSON refused, not an object) and those of its
  // feladat and valtozat items; they hold whatever the task.
  std::vector<OlvasasiHiba> azonositoHibak;
  std::vector<OlvasasiMegjegyzes> megjegyzesek;
  bool jsonForma = false;                     // read as the JSON form
};

// The largest variant number an answer may name.
inline constexpr std::size_t kValaszMaxValtozat = 1'000'000'000;

// "None" in the text form (javitas, tanusor), unless a column of the task
// has this name; null in the JSON form.
inline constexpr std::string_view kValaszNincs = "-";

// Reads `szoveg` as the JSON form when its first character other than white
// space is '{', otherwise as the text form. The text form's line starts with
// the longest item phrase it holds in either language (TetelSzavak; any
// case, with or without accents), then the optional component or set; its
// values igen/nem/yes/no/true/false are read in any case, as are those of
// the JSON form written as strings. Textbook notation is read where its
// meaning is certain: "{A,B}" for A,B; ';' between sets for '|'; "→" for
// "->"; "AB" for A,B when every name of the task is one character (noted
// once); a name written without its accents when exactly one column fits
// (noted). An unknown item or name is unreadable with the nearest words or
// names and the valid ones. Names must be columns of
// `feladat` (names of its components); the text form names a column by its
// name without the white space around it, and a name two columns share so is
// unreadable. Never throws for bad input: what it cannot read lands in
// `hibak` with its line, and the item it belongs to is marked olvashatatlan
// (for lezarasok and normalformak only the bad line's set or component is
// left out, counted in lezarasOlvashatatlan and nfOlvashatatlan); nothing
// is guessed, a blank where names belong is unreadable. A repeat is never read
// silently: an item (a component's form, a set's closure) given again with
// the same value is read once and noted in `megjegyzesek`, with another value
// it is unreadable; so is a key given twice in one JSON object. A name twice
// in one set, and a set twice in the list of keys, is read once and noted.
// JSON nested deeper than kJsonMaxMelyseg, with more than kJsonMaxErtek
// values or holding a number no double holds is refused as a whole, with the
// value's JSON Pointer.
Valasz ValaszOlvas(std::string_view szoveg, const Feladat& feladat);

// What an answer says of the task it answers, for matching it to a variant of
// a set before any task is known: its `feladat` hash and its variant number
// (`valtozat`, `variant`), each with its place (its line in the text form,
// its JSON Pointer in the JSON form), read as ValaszOlvas reads them; a
// malformed one is absent.
struct ValaszAzonositok {
  std::optional<std::string> feladat;
  std::size_t feladatSor = 0;
  std::optional<std::size_t> valtozat;
  std::size_t valtozatSor = 0;
  std::string valtozatMezo;
  bool jsonForma = false;
  std::vector<OlvasasiHiba> hibak;  // Valasz::azonositoHibak: why an identifier is absent
};
ValaszAzonositok ValaszAzonosit(std::string_view szoveg);
