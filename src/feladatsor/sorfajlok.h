// The files of an exercise set: each variant's task and key, and the index.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ertekeles/pontozas.h"
#include "feladatsor/feladatsor.h"

// The base name of variant `v`'s task file in `sor` ("007.txt"), and of its
// key ("007.kulcs.json").
std::string FeladatFajlNev(const Feladatsor& sor, const Valtozat& v);
std::string KulcsFajlNev(const Feladatsor& sor, const Valtozat& v);

// The files of a set, in the order to write them: each task, its key
// ({"valtozat": {mag, sorszam, kert, elert, verzio}, "itelet": the task's
// JSON explanation}), then index.json (IndexEleje(1), then the entries
// {fajl, mag, tulajdonsagok, sha256}). JSON files end with a line feed.
struct SorFajl {
  std::string nev;
  std::string tartalom;
};
std::vector<SorFajl> FeladatsorFajlok(const Feladatsor& sor);

// The same files a variant at a time, for a set written as it is made:
// variant `v`'s task and key; its entry of index.json's "valtozatok"; and
// index.json is IndexEleje(1), the entries separated by ',', then kIndexVege.
std::vector<SorFajl> ValtozatFajlok(const Feladatsor& sor, const Valtozat& v);
std::string IndexBejegyzes(const Feladatsor& sor, const Valtozat& v);

// The start of index.json up to its entries: {"formatum": formatum,
// "olvasat": {"tankonyvi"}, "tetelek": {item: weight}, "valtozatok": [. The
// items the exercise asks are those `pontozas` makes compulsory (every item
// when it makes none), at its weights; a generated set asks every item at
// the grader's weights, in the reading of the file as written.
std::string IndexEleje(int formatum, const Pontozas& pontozas = {}, bool tankonyvi = false);
// The files of a set collected from a teacher's tasks (sor.valtozatok, each
// numbered, `eredeti` their original base names in order): each task and
// key ({"valtozat": {sorszam, eredeti, elert, verzio}, "itelet": ...}), then
// index.json (IndexEleje(2, pontozas, tankonyvi), then the entries {fajl,
// eredeti, tulajdonsagok, sha256}).
std::vector<SorFajl> GyujtottFajlok(const Feladatsor& sor, const std::vector<std::string>& eredeti,
                                    const Pontozas& pontozas, bool tankonyvi);

inline constexpr std::string_view kIndexVege = "]}\n";
