// Generator of task families for the benchmark kit. Every family is
// deterministic for a given seed: the same (family, size, seed) always gives
// the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Csalad {
  lanc,         // chain A1,A2 / A2,A3 / ... with A_i->A_i+1 listed last first
  lanc_lyukas,  // the same chain without its middle dependency
  szintezis,    // 3NF-synthesis shape: a dependency tree rooted at a key
  szigetek,     // many independent small sub-schemas shuffled together
  szigetek_hid, // the same islands, bridged by one component holding a name of each
  suru,         // dense random components and dependencies
  tankonyv,     // hand-written textbook-size tasks of 3..6 components
};

// All families, in the order the runner measures them.
const std::vector<Csalad>& OsszesCsalad();

std::string_view CsaladNev(Csalad csalad);
std::optional<Csalad> CsaladNevbol(std::string_view nev);

// The smallest and largest size a family accepts.
std::size_t LegkisebbMeret(Csalad csalad);
std::size_t LegnagyobbMeret(Csalad csalad);

struct Feladvany {
  std::string szoveg;       // the task file, '\n' line ends
  std::optional<bool> vart; // the verdict the family is built to have, if known
  std::size_t semaDb = 0;   // number of component lines
  std::size_t fuggosegDb = 0;  // number of dependency lines
};

// Generates one task. `meret` is the number of components for every family.
// Throws std::invalid_argument when `meret` is outside the family's range.
Feladvany General(Csalad csalad, std::size_t meret, std::uint64_t mag);
