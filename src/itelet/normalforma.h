// The dependencies of a decomposition's component (the projection, as a
// minimal cover), its keys and its normal form, with every violating
// dependency of the cover for each form it misses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "itelet/kulcs.h"
#include "itelet/lezaras.h"

enum class Normalforma { k1NF = 1, k2NF, k3NF, kBCNF };

// The form's usual name: "1NF", "2NF", "3NF" or "BCNF".
const char* NormalformaNev(Normalforma f);

// A dependency X -> A of the component that breaks `forma`: never a trivial
// one (A is not in X).
struct Megsertes {
  Normalforma forma;
  Fd fuggoseg;         // A is a single column
  Oszlophalmaz kulcs;  // k2NF: the key of which X is a proper part
  bool jobbPrim;       // A belongs to some key (never for k2NF and k3NF)
  // The dependencies of SemaVizsgalat::fedes (indexes) that `fuggoseg`
  // follows from: itself alone when `fedesbeli`.
  std::vector<std::size_t> forras = {};
  bool fedesbeli = false;       // `fuggoseg` is the cover's own dependency fedes[forras[0]]
  bool jobbPrimDontott = true;  // false when the search for A's key ran out (jobbPrim is then false)
};

// Why a part of the judgement was not computed.
enum class SemaHiany {
  kNincs,
  kTulSokOszlop,  // more columns than NormalformaKorlatok::oszlop: the projection is not computed
  kTulSokMunka,   // the projection or its cover needed more than NormalformaKorlatok::munka
  kTulSokKulcs,   // no longer given: with many keys the prime columns are searched for instead
  kTulSokKereses, // the search for prime columns or for keys needed more than NormalformaKorlatok::kereses;
                  // the forms in SemaVizsgalat::nyitott are not decided
};

struct NormalformaKorlatok {
  std::size_t oszlop = 20;           // columns of a component
  std::size_t munka = 8'000'000;     // closure work (Lezaro::Munka) for the projection and its cover
  std::size_t kulcs = 24;            // keys listed (SemaVizsgalat::kulcsok)
  // Past `kulcs` keys, closure work (in MaszkLezaras passes times the cover's
  // size, and Lezaro::Munka) for the search of each column's key and for
  // further keys that 2NF may need; the further keys are at most kulcsKereses.
  std::size_t kereses = 1'000'000;
  std::size_t kulcsKereses = 2000;
};

struct SemaVizsgalat {
  SemaHiany hiany = SemaHiany::kNincs;
  std::vector<Fd> fedes;              // minimal cover, one column on each right side
  KulcsLista kulcsok;                 // of the component under `fedes`
  std::optional<Normalforma> forma;   // nothing when not computed
  std::vector<Megsertes> megsertesek; // for each form above `forma` known to fail, ascending: every dependency
                                      // of the cover that breaks it (2NF: and, for each other non-prime column
                                      // a part of a key gives, one derived from the cover)
  std::vector<Normalforma> nyitott;   // kTulSokKereses: the forms not decided, ascending (`forma` is empty)
  std::size_t keresesMunka = 0;       // the work of the prime and key search
};

// The dependencies of `lezaro` projected onto `sema` as a minimal cover: every
// X -> A with A ∈ X+ \ X whose X has no proper subset that gives A, then those
// implied by the others dropped, from the largest left sides down. Sorted by
// left side size, left side, right side. Nothing when the 2^|sema| closures or
// the cover take more than `munka` work.
std::optional<std::vector<Fd>> Vetites(const Lezaro& lezaro, const Oszlophalmaz& sema, std::size_t munka);

// The judgement of a component of any size in polynomial time, when it has a
// single key. The columns of `sema` that the rest of it does not determine
// are in every key; when together they are a superkey K, K is the one key.
// Then the prime columns are K's, so 3NF and BCNF fail together, exactly
// when some A outside K follows from `sema` without A and a column of K; and
// 2NF fails when some A outside K follows from K without one of its columns.
// Each A that breaks a form is named once for it, with a left side shrunk
// until nothing of it can be dropped. Nothing when `sema` has more than one
// key, or once the closures (Lezaro::Munka, counted from the call) pass
// `munka`.
struct EgyKulcsos {
  Oszlophalmaz kulcs;
  Normalforma forma;
  std::vector<Megsertes> megsertesek;  // ascending by form
};
std::optional<EgyKulcsos> EgyKulcsosVizsgal(const Lezaro& lezaro, const Oszlophalmaz& sema, std::size_t munka);

// Judges the whole schema (every column of `lezaro`) as SemaVizsgal does a
// component, from `fedes`, a minimal cover of its dependencies with one
// column on each right side, which needs no projection. Past 63 columns only
// a single key is judged (EgyKulcsosVizsgal), with kTulSokOszlop.
SemaVizsgalat TeljesSemaVizsgal(const Lezaro& lezaro, std::vector<Fd> fedes, const NormalformaKorlatok& korlatok = {});

// Judges the component `sema` of a schema whose dependencies `lezaro` holds:
// projection, keys (at most korlatok.kulcs), the highest of 1NF, 2NF, 3NF
// and BCNF, and the dependencies that break each form above it. BCNF and 3NF are
// named from the cover, which is enough for them; 2NF too when a dependency
// of the cover breaks it, else a part of a key and what it determines, with
// the cover's dependencies it follows from. Whether a column is prime is
// decided by the keys when all are listed, else by a search for a key that
// holds it (closed sets without it, under korlatok.kereses); 2NF may need
// further keys. Gives up where `korlatok` say, with the reason in `hiany`
// and, for the search, the forms left open in `nyitott`. A component whose
// projection is not computed (kTulSokOszlop, kTulSokMunka) is still judged
// when it has a single key (EgyKulcsosVizsgal, within korlatok.munka): then
// `kulcsok` and `forma` are set and `fedes` stays empty.
SemaVizsgalat SemaVizsgal(const Lezaro& lezaro, const Oszlophalmaz& sema, const NormalformaKorlatok& korlatok = {});
