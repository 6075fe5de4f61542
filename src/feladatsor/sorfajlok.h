// The files of an exercise set: each variant's task and key, and the index.
#pragma once

#include <string>
#include <vector>

#include "feladatsor/feladatsor.h"

// The base name of variant `v`'s task file in `sor` ("007.txt"), and of its
// key ("007.kulcs.json").
std::string FeladatFajlNev(const Feladatsor& sor, const Valtozat& v);
std::string KulcsFajlNev(const Feladatsor& sor, const Valtozat& v);

// The files of a set, in the order to write them: each task, its key
// ({"valtozat": {mag, sorszam, kert, elert, verzio}, "itelet": the task's
// JSON explanation}), then index.json ({"formatum": 1, "valtozatok":
// [{fajl, mag, tulajdonsagok, sha256}]}). JSON files end with a line feed.
struct SorFajl {
  std::string nev;
  std::string tartalom;
};
std::vector<SorFajl> FeladatsorFajlok(const Feladatsor& sor);
