// The dependencies of a decomposition's component (the projection, as a
// minimal cover), its keys and its normal form, with one violating dependency
// for each form it misses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "itelet/kulcs.h"
#include "itelet/lezaras.h"

enum class Normalforma { k1NF = 1, k2NF, k3NF, kBCNF };

// A dependency X -> A of the component that breaks `forma`.
struct Megsertes {
  Normalforma forma;
  Fd fuggoseg;         // A is a single column
  Oszlophalmaz kulcs;  // k2NF: the key of which X is a proper part
  bool jobbPrim;       // A belongs to some key (never for k2NF and k3NF)
};

// Why a part of the judgement was not computed.
enum class SemaHiany {
  kNincs,
  kTulSokOszlop,  // more columns than NormalformaKorlatok::oszlop: the projection is not computed
  kTulSokMunka,   // the projection or its cover needed more than NormalformaKorlatok::munka
  kTulSokKulcs,   // more keys than NormalformaKorlatok::kulcs: prime columns unknown
};

struct NormalformaKorlatok {
  std::size_t oszlop = 20;           // columns of a component
  std::size_t munka = 8'000'000;     // closure work (Lezaro::Munka) for the projection and its cover
  std::size_t kulcs = 24;            // keys listed and used for the prime columns
};

struct SemaVizsgalat {
  SemaHiany hiany = SemaHiany::kNincs;
  std::vector<Fd> fedes;              // minimal cover, one column on each right side
  KulcsLista kulcsok;                 // of the component under `fedes`
  std::optional<Normalforma> forma;   // nothing when not computed
  std::vector<Megsertes> megsertesek; // one for each form above `forma`, in ascending order
};

// The dependencies of `lezaro` projected onto `sema` as a minimal cover: every
// X -> A with A ∈ X+ \ X whose X has no proper subset that gives A, then those
// implied by the others dropped, from the largest left sides down. Sorted by
// left side size, left side, right side. Nothing when the 2^|sema| closures or
// the cover take more than `munka` work.
std::optional<std::vector<Fd>> Vetites(const Lezaro& lezaro, const Oszlophalmaz& sema, std::size_t munka);

// Judges the component `sema` of a schema whose dependencies `lezaro` holds:
// projection, keys, the highest of 1NF, 2NF, 3NF and BCNF, and one dependency
// for each form above it (2NF from the keys' maximal proper parts; 3NF and
// BCNF from the cover, which is enough for them). Gives up where `korlatok`
// say, with the reason in `hiany`; BCNF is still decided when only the keys
// are too many.
SemaVizsgalat SemaVizsgal(const Lezaro& lezaro, const Oszlophalmaz& sema, const NormalformaKorlatok& korlatok = {});
