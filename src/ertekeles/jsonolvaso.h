// Reading the grader's JSON inputs (an answer, a weights file) so that no
// input of any shape can break a run: nesting deeper than kJsonMaxMelyseg,
// more values than kJsonMaxErtek and a number outside the range of a double
// are found, with their JSON Pointer, before any value is built, so nothing
// later recurses past the limit, builds a value that exhausts the memory or
// meets an infinite number; a key given twice in one object (which a plain
// parse would settle silently, the last one winning) is listed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// The deepest nesting of arrays and objects read; the outermost is depth 1.
inline constexpr std::size_t kJsonMaxMelyseg = 64;
// The most values (of any kind, each array and object counted too) read.
inline constexpr std::size_t kJsonMaxErtek = 1'000'000;

enum class JsonHibaFajta {
  kSzintaxis,    // not JSON (bajt: where reading stopped)
  kTulMely,      // an array or object deeper than kJsonMaxMelyseg (mutato: that value)
  kTulNagySzam,  // a number no double holds (mutato: its place, szam: as written)
  kTulSokErtek,  // more than kJsonMaxErtek values (mutato: the first one past it)
};

struct JsonHiba {
  JsonHibaFajta fajta = JsonHibaFajta::kSzintaxis;
  std::size_t bajt = 0;  // kSzintaxis: the byte (from 1) where reading stopped
  std::string mutato;    // kTulMely, kTulNagySzam, kTulSokErtek: JSON Pointer of the value
  std::string szam;      // kTulNagySzam: the number as written
};

struct JsonBeolvasott {
  nlohmann::json ertek;          // the value; null when `hiba` is set
  std::optional<JsonHiba> hiba;  // the first fault; then nothing else is read
  // The JSON Pointer of each later occurrence of a key its object holds
  // already, in the order of the text; `ertek` keeps the last value.
  std::vector<std::string> ismeteltKulcsok;
};

// Reads `szoveg` as one JSON text. Linear in its length; never throws for bad
// input.
JsonBeolvasott JsonBeolvas(std::string_view szoveg);

// Appends to the JSON Pointer `mutato` the segment `kulcs` ('~' as "~0", '/'
// as "~1").
void MutatoHozza(std::string& mutato, std::string_view kulcs);
