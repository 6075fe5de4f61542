// The properties a teacher asks of the variants of an exercise set, as the
// command line and the page give them, and the one table that names them:
// the options, the request's JSON, the generator's messages, the help and
// the page all read their names and kinds from kTulajdonsagTabla. Each
// property is optional: an absent one is not asked for.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "itelet/normalforma.h"
#include "nyelv/nyelv.h"

// A closed range of counts; a single value v is [v, v].
struct Tartomany {
  std::uint32_t tol = 0;
  std::uint32_t ig = 0;
  bool TartalmazzaE(std::uint64_t n) const { return tol <= n && n <= ig; }
  friend bool operator==(const Tartomany&, const Tartomany&) = default;
};

struct Tulajdonsagok {
  std::optional<Tartomany> attributumok;  // names of the whole schema
  std::optional<Tartomany> semak;         // components
  std::optional<Tartomany> fuggosegek;    // dependencies
  std::optional<Tartomany> bal;           // names on a left side
  std::optional<Tartomany> menetek;       // passes of the step-by-step chase
  std::optional<Tartomany> kulcsok;       // candidate keys of the whole schema
  std::optional<bool> vesztesegmentes;
  std::optional<bool> fuggosegorzo;
  std::optional<Normalforma> normalforma;  // the whole schema's highest form
  friend bool operator==(const Tulajdonsagok&, const Tulajdonsagok&) = default;
};

// What makes a variant a poor exercise, kept out of every variant unless the
// request allows it (--engedd): a component equal to the whole schema (the
// verdict is then trivially lossless), a component inside another (one inside
// a component equal to the whole schema counts as the former), two equal
// components, a chase in which nothing changes.
enum class Elfajulas : std::uint8_t { kTeljes, kTartalmazott, kAzonos, kUresUldozes, kDb };
inline constexpr std::size_t kElfajulasDb = static_cast<std::size_t>(Elfajulas::kDb);

// One of them: its Hungarian spelling (the value of --engedd, the field of
// the set's files), its English one (of --allow), and the catalog's sentence
// of what the default keeps.
struct ElfajulasLeiras {
  Elfajulas elfajulas;
  std::string_view nev;
  std::string_view angol;
  Uz kizaras;
};
inline constexpr std::array<ElfajulasLeiras, kElfajulasDb> kElfajulasTabla = {{
    {Elfajulas::kTeljes, "teljes", "whole", Uz::kSorKizarTeljes},
    {Elfajulas::kTartalmazott, "tartalmazott", "contained", Uz::kSorKizarTartalmazott},
    {Elfajulas::kAzonos, "azonos", "equal", Uz::kSorKizarAzonos},
    {Elfajulas::kUresUldozes, "ures-uldozes", "no-steps", Uz::kSorKizarUresUldozes},
}};

// One flag per row of kElfajulasTabla: which a request allows, or which a
// task has.
using Elfajulasok = std::array<bool, kElfajulasDb>;

constexpr bool& Jelzo(Elfajulasok& e, Elfajulas f) { return e[static_cast<std::size_t>(f)]; }
constexpr bool Jelzo(const Elfajulasok& e, Elfajulas f) { return e[static_cast<std::size_t>(f)]; }

// The row spelled `nev` in either language; nothing for another spelling.
constexpr std::optional<Elfajulas> ElfajulasOlvas(std::string_view nev) {
  for (const ElfajulasLeiras& l : kElfajulasTabla) {
    if (nev == l.nev || nev == l.angol) return l.elfajulas;
  }
  return std::nullopt;
}

// Where the attribute names of a variant come from: letters (A, B, ...) or
// meaningful words of the list szavak.inc, Hungarian or English. Not a
// property of the table below: every variant has names of one kind, none is
// asked for.
enum class NevForras : std::uint8_t { kBetuk, kSzavak, kAngolSzavak };

// The spelling of `f` in the request's JSON: "betuk", "szavak" (Hungarian
// words) or "szavak-en", so that the request records the words' language.
constexpr std::string_view NevForrasNev(NevForras f) {
  return f == NevForras::kBetuk ? "betuk" : f == NevForras::kSzavak ? "szavak" : "szavak-en";
}

// The source spelled `nev` in the request's JSON; nothing for another spelling.
constexpr std::optional<NevForras> NevForrasOlvas(std::string_view nev) {
  for (const NevForras f : {NevForras::kBetuk, NevForras::kSzavak, NevForras::kAngolSzavak}) {
    if (nev == NevForrasNev(f)) return f;
  }
  return std::nullopt;
}

// Words in `nyelv` when `f` takes words (the option --nevek szavak beside
// --nyelv); letters stay letters.
constexpr NevForras SzavakNyelven(NevForras f, Nyelv nyelv) {
  if (f == NevForras::kBetuk) return f;
  return nyelv == Nyelv::kAngol ? NevForras::kAngolSzavak : NevForras::kSzavak;
}

// The properties a variant may be asked to have (names of the whole schema,
// components, dependencies, names on each left side, the verdict of the
// chase, passes of the step-by-step chase that changed something, candidate
// keys of the whole schema, its highest normal form, every dependency
// preserved); in the order of the options, the rows of tulajdonsagok.inc.
enum class Tulajdonsag : std::uint8_t {
#define TULAJDONSAG(azon, ...) azon,
#include "feladatsor/tulajdonsagok.inc"
#undef TULAJDONSAG
  kDb
};
inline constexpr std::size_t kTulajdonsagDb = static_cast<std::size_t>(Tulajdonsag::kDb);

// How a property's value is written: a count or a range ("3", "2-4"; in JSON
// {"tol", "ig"}), yes or no ("igen"/"nem"; a JSON boolean), or a normal form
// ("1NF" ... "BCNF").
enum class TulajdonsagFajta : std::uint8_t { kTartomany, kIgenNem, kNormalforma };

// Yes or no as an option's value in `nyelv`: "igen"/"nem", "yes"/"no".
constexpr std::string_view IgenNemSzo(bool b, Nyelv nyelv) {
  if (nyelv == Nyelv::kAngol) return b ? "yes" : "no";
  return b ? "igen" : "nem";
}

// Yes or no as an option's value, in either language; nothing for another word.
constexpr std::optional<bool> IgenNemOlvas(std::string_view s) {
  for (const Nyelv nyelv : {Nyelv::kMagyar, Nyelv::kAngol}) {
    for (const bool b : {true, false}) {
      if (s == IgenNemSzo(b, nyelv)) return b;
    }
  }
  return std::nullopt;
}

// One property: its spellings, its kind, the page's label, and the field of
// Tulajdonsagok that holds it (the member of its kind; the others are null).
struct TulajdonsagLeiras {
  Tulajdonsag tulajdonsag;
  // The Hungarian spelling: the option without "--", the field of the
  // request's JSON and of the set's files, the page link's parameter.
  std::string_view nev;
  // The English spelling of the option ("normal-form").
  std::string_view angol;
  TulajdonsagFajta fajta;
  Uz cimke;  // the page's label of the property
  // What the generator draws from when the request leaves the property open:
  // the structure's ranges; the judged properties have none.
  std::optional<Tartomany> alap;
  std::optional<Tartomany> Tulajdonsagok::*tartomany = nullptr;
  std::optional<bool> Tulajdonsagok::*igenNem = nullptr;
  std::optional<Normalforma> Tulajdonsagok::*normalforma = nullptr;
};

// A row of the table, its field put in the member of its kind.
constexpr TulajdonsagLeiras TulajdonsagSor(Tulajdonsag t, std::string_view nev, std::string_view angol,
                                          TulajdonsagFajta fajta, Uz cimke,
                                          std::optional<Tartomany> Tulajdonsagok::*mezo,
                                          std::optional<Tartomany> alap) {
  return {t, nev, angol, fajta, cimke, alap, mezo, nullptr, nullptr};
}
constexpr TulajdonsagLeiras TulajdonsagSor(Tulajdonsag t, std::string_view nev, std::string_view angol,
                                          TulajdonsagFajta fajta, Uz cimke, std::optional<bool> Tulajdonsagok::*mezo,
                                          std::nullopt_t) {
  return {t, nev, angol, fajta, cimke, std::nullopt, nullptr, mezo, nullptr};
}
constexpr TulajdonsagLeiras TulajdonsagSor(Tulajdonsag t, std::string_view nev, std::string_view angol,
                                          TulajdonsagFajta fajta, Uz cimke,
                                          std::optional<Normalforma> Tulajdonsagok::*mezo, std::nullopt_t) {
  return {t, nev, angol, fajta, cimke, std::nullopt, nullptr, nullptr, mezo};
}

inline constexpr std::array<TulajdonsagLeiras, kTulajdonsagDb> kTulajdonsagTabla = {{
#define TULAJDONSAG(azon, nev, angol, fajta, cimke, mezo, ...)                                                 \
  TulajdonsagSor(Tulajdonsag::azon, nev, angol, TulajdonsagFajta::fajta, Uz::cimke, &Tulajdonsagok::mezo, \
                 __VA_ARGS__),
#include "feladatsor/tulajdonsagok.inc"
#undef TULAJDONSAG
}};


// The table's row of `t`.
constexpr const TulajdonsagLeiras& TulajdonsagLeirasa(Tulajdonsag t) {
  return kTulajdonsagTabla[static_cast<std::size_t>(t)];
}

// The property's Hungarian spelling ("attributumok", ...).
constexpr std::string_view TulajdonsagNev(Tulajdonsag t) { return TulajdonsagLeirasa(t).nev; }

// Whether `t` asks for the property of `l`.
constexpr bool KertE(const Tulajdonsagok& t, const TulajdonsagLeiras& l) {
  switch (l.fajta) {
    case TulajdonsagFajta::kTartomany: return (t.*l.tartomany).has_value();
    case TulajdonsagFajta::kIgenNem: return (t.*l.igenNem).has_value();
    case TulajdonsagFajta::kNormalforma: return (t.*l.normalforma).has_value();
  }
  return false;
}

// The option of `l` in a text in `nyelv` (the help, a message), without "--".
constexpr std::string_view KapcsoloNev(const TulajdonsagLeiras& l, Nyelv nyelv) {
  return nyelv == Nyelv::kAngol ? l.angol : l.nev;
}

// The table's rows stand in the enum's order, each with the member of its kind.
constexpr bool TablaRendbenE() {
  for (std::size_t i = 0; i < kTulajdonsagDb; ++i) {
    const TulajdonsagLeiras& l = kTulajdonsagTabla[i];
    if (static_cast<std::size_t>(l.tulajdonsag) != i || l.nev.empty() || l.angol.empty()) return false;
    if (l.alap && l.fajta != TulajdonsagFajta::kTartomany) return false;
    const bool tartomany = l.tartomany != nullptr, igenNem = l.igenNem != nullptr,
               normalforma = l.normalforma != nullptr;
    if (tartomany != (l.fajta == TulajdonsagFajta::kTartomany) || igenNem != (l.fajta == TulajdonsagFajta::kIgenNem) ||
        normalforma != (l.fajta == TulajdonsagFajta::kNormalforma)) {
      return false;
    }
  }
  return true;
}
static_assert(TablaRendbenE());
