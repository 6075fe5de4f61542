// The textbook reading of a task: what a person most likely meant by a task
// file written as textbooks write tasks (spaces around names and arrows,
// "R1(A,B,C)" and "{A,B}", arrows "→" and "=>", "AB" for A,B), given as a
// task in the exact format. The literal reading stays what it is; this is a
// second reading beside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Feladat;

// The kinds of slip the textbook reading mends, in the order they are listed.
// Those that a warning of the explanation also points out share its name.
enum class Botlas : std::uint8_t {
  kSzokoz,        // white space around a name or an arrow, or a line of blanks for the empty line
  kNyilSemaban,   // a dependency among the components: the empty line before it is missing
  kSemaJeloles,   // "R1(A,B,C)", "{A,B}": schema or set notation around a list
  kNyil,          // an arrow written "→", "⟶", "=>" or "⇒" for "->"
  kOsszevonas,    // "AB" for the single-letter names A,B
  kTobbErteku,    // "->>" or "↠": a multivalued dependency, which the tool does not read
  kDb,
};

// The name of a kind in the JSON forms ("szokoz", "osszevonas", ...).
std::string_view BotlasNev(Botlas botlas);

// What the reading is for: a suggestion beside the literal reading, or the
// reading of --tankonyvi, which splits concatenated names only where the rule
// makes it certain.
enum class OlvasasCel { kJavaslat, kTankonyvi };

struct TankonyviOlvasat {
  // The task as read, in the exact format; each line stands on the line of
  // the file it comes from, except after a missing empty line, which is put
  // in.
  std::string szoveg;
  std::vector<Botlas> okok;  // each kind found once, in the order of Botlas
  // --tankonyvi reads the file as `szoveg`. False when `szoveg` splits a
  // name that the rule leaves whole (a possibility only) or keeps a
  // multivalued dependency.
  bool tankonyvivel = true;
  // The file line (1-based) of the first multivalued dependency, 0 for none;
  // `szoveg` keeps such a line as written, and it cannot be decided.
  std::size_t tobbErtekuSor = 0;
};

// The textbook reading of `feladat`, or nothing when it is the literal
// reading itself. Names are trimmed of white space (and no-break spaces);
// a line of blanks is an empty line; "R1(A,B,C)", "R1 = (A,B,C)" and
// "{A,B}" are the list inside; "→", "⟶", "=>", "⇒" and "-->" are "->"; a
// component line with an arrow begins the dependencies. Names written
// together ("AB", "DE->C") are split into their letters only when no line of
// the file holds a comma, every name is a run of capital letters A-Z and
// after splitting every dependency name lies in some component; otherwise,
// for a suggestion only, a dependency name that stands in no component and
// whose characters are each a one-character component name is split, and
// the reading is then not --tankonyvi's. Linear in the size of the task.
std::optional<TankonyviOlvasat> TankonyviOlvasatKeres(const Feladat& feladat, OlvasasCel cel);
