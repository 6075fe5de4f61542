// Sentences for people in the learner's language. Every sentence the tool
// shows (the explanation, warnings, messages, the grader's verdicts, the
// exports' question texts) stands in the catalogs, one per language:
// magyar.inc (the default, and the list of every sentence) and angol.inc.
// Facts never change with the language; only their wording does.
//
// A catalog entry is UZ(kAzonosito, "text"), where the text may hold the
// placeholders {0} ... {9}, filled in by Mond, and plural choices
// {0|form|forms}: the first form when value 0 is "1", else the second (for
// English nouns after a number; Hungarian needs none), and Hungarian's
// definite article before a value: {az:0} is "az " or "a " and the value,
// as AzNeveloE chooses ({Az:0} capitalised, to begin a sentence).
// "{{" stands for "{".
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class Nyelv : std::uint8_t { kMagyar, kAngol };

// Every sentence of the catalogs, in the order of magyar.inc.
enum class Uz : std::uint16_t {
#define UZ(azon, szoveg) azon,
#include "nyelv/magyar.inc"
#undef UZ
  kDb
};
inline constexpr std::size_t kUzDb = static_cast<std::size_t>(Uz::kDb);

// "hu" or "en" in any case ("EN" too, as --nyelv takes them); anything else
// is nothing.
std::optional<Nyelv> NyelvOlvas(std::string_view kod);
// "hu" or "en".
std::string_view NyelvKod(Nyelv nyelv);

// The console's language from the locale variables as the C library orders
// them: the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty
// decides; one starting with "en" gives English, anything else Hungarian.
// Null pointers stand for unset variables.
Nyelv KornyezetNyelve(const char* lcAll, const char* lcMessages, const char* lang);

// The sentence `uz` in `nyelv`, placeholders unfilled.
std::string_view Minta(Nyelv nyelv, Uz uz);
// The entry of `uz` in the catalog of `nyelv` as written there: empty when
// that catalog lacks it (Minta then falls back to Hungarian).
std::string_view Bejegyzes(Nyelv nyelv, Uz uz);
// How many entries the catalog of `nyelv` holds, repeats counted.
std::size_t BejegyzesDb(Nyelv nyelv);
// The identifier of `uz` as written in the catalogs ("kDontes"), for tests
// and for the page's lookups.
std::string_view UzNev(Uz uz);

// The sentence `uz` in `nyelv` with {i} replaced by the i-th of `ertekek`.
// A placeholder without a value is a fault of the caller and throws
// std::logic_error (an internal error, never a half sentence).
std::string Mond(Nyelv nyelv, Uz uz, std::initializer_list<std::string_view> ertekek = {});
// The same, appended to `ki`.
void MondHozza(std::string& ki, Nyelv nyelv, Uz uz, std::initializer_list<std::string_view> ertekek = {});
// The same with values gathered at run time (a table's names).
void MondHozzaSorbol(std::string& ki, Nyelv nyelv, Uz uz, std::span<const std::string_view> ertekek);

// True when Hungarian's definite article before `szo` is "az", false for
// "a": by how the word is said, its first sound a vowel. Leading spaces,
// quotes, brackets and dashes are silent (an option "--ertekel"), but a sign
// before a digit is said (-1: "mínusz egy"). A number is said as its
// Hungarian numeral: 1 egy, 5 öt, 50 ötven, 500 ötszáz, 1000 ezer, 5000
// ötezer (and their ordinals: "az 1.", "a 2.", "az 5.", "a 10.", "a 11.");
// a leading zero is "nulla". A single letter, and a run of capitals with no
// vowel (BCNF, SQL), is said letter by letter (ef, el, em, en, er, es, iksz,
// ipszilon begin with a vowel); any other word by its first letter.
bool AzNeveloE(std::string_view szo);

// The placeholder numbers that `minta` uses, one bit each ({0} and
// {0|a|b} and {az:0} are bit 0).
// Both languages of an entry must use the same ones.
std::uint32_t Helyorzok(std::string_view minta);
