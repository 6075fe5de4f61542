// Proposed decompositions of the whole schema (every column of the task):
// the 3NF synthesis from a minimal cover, and the BCNF decomposition by
// splitting on violating dependencies. Each proposal is checked before it is
// returned (lossless by the engine, every component's form by the
// normal-form unit, the synthesis's dependency preservation by the
// preservation unit); a failed check is a flag, never a claim. Deterministic:
// the same task gives the same proposal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "itelet/lezaras.h"
#include "itelet/normalforma.h"

// An extraneous column dropped from the left side of a dependency.
struct BalSzukites {
  Fd elotte;             // the dependency before the column was dropped
  std::uint32_t oszlop;  // the column dropped: the rest of the left side still gives the right side
};

// The minimal cover and how it was reached.
struct FedesLepesek {
  std::vector<Fd> felbontott;               // right sides split into single columns, trivial and repeated ones left out
  std::vector<BalSzukites> balSzukitesek;   // each removal of an extraneous left column, in order
  std::vector<Fd> felesleges;               // the dependencies dropped as implied by the others, in order
  std::vector<Fd> fedes;                    // the minimal cover
};

// The minimal cover of the task's dependencies: right sides split, then each
// dependency's left side shrunk column by column (in order) where the rest
// still gives its right side, then each dependency in turn dropped when the
// ones left imply it. One closure per left column and per dependency, each
// linear in the size of the dependencies.
FedesLepesek MinimalisFedes(const Oszlopfeladat& feladat);

struct JavaslatKorlatok {
  NormalformaKorlatok normalforma;          // each component's judgement
  std::size_t vetitesMunka = 1'000'000;     // projection work of one proposal in all (its checks and,
                                            // for BCNF, the search for a violation in a component)
  std::size_t orzesMunka = 2'000'000;       // dependency preservation work of one proposal's check
  std::size_t lepes = 200;                  // BCNF splits of one decomposition
  std::size_t kulcs = 24;                   // keys listed to choose the synthesis's key component
  std::size_t felbontas = 256;              // BCNF decompositions (distinct sets of components) compared by
                                            // the search for the fewest lost; 8 times as many walked
  std::size_t keresesMunka = 4'000'000;     // work of that search and of the search for needless
                                            // components (closures, preservation tests, engine runs' names)
};

// What the checks of a proposal found.
struct JavaslatEllenorzes {
  bool vesztesegmentes = false;           // the engine found an all-a row
  std::vector<std::size_t> rosszForma;    // components below the promised form
  std::vector<std::size_t> nemVizsgalt;   // components whose form was not decided within the limits
  std::vector<std::size_t> nemMegorzott;  // dependencies of the task the test found lost
  std::size_t orzesNemDontott = 0;        // dependencies the preservation budget left undecided: neither
                                          // found lost nor shown preserved
  bool belsoHiba = false;                 // a check failed: the proposal is not what it claims
};

// Components dropped because the proposal does as well without them.
struct FeleslegesKereses {
  std::vector<Oszlophalmaz> elhagyott;  // dropped, in the order they were tried
  bool nyitott = false;                 // the budget stopped the search: some component left may be needless
};

struct SzintezisSema {
  Oszlophalmaz sema;
  std::vector<std::size_t> fedesbol;  // the dependencies of the cover (indexes) it holds by construction;
                                      // empty for the key component
};

struct Szintezis {
  FedesLepesek fedes;
  std::vector<SzintezisSema> semak;       // one per left side of the cover, then the key component, without the dropped
  std::optional<Oszlophalmaz> kulcsSema;  // the key added because no component held one
  std::vector<Oszlophalmaz> elhagyott;    // components dropped as contained in another
  FeleslegesKereses felesleges;           // then dropped as needless: lossless and preserving without them
  JavaslatEllenorzes ellenorzes;          // promised: lossless, 3NF, every dependency preserved
};

// The 3NF synthesis of the task's whole schema: a component for each left
// side of the minimal cover with all its right sides (in the order of the
// cover), a smallest listed key last when no component is a superkey, then
// the components contained in another (or equal to an earlier one) dropped,
// and then, from the last to the first, each component without which the
// decomposition stays lossless and dependency preserving (a cycle of the
// cover leaves such ones).
Szintezis Szintezis3NF(const Oszlopfeladat& feladat, const JavaslatKorlatok& korlatok = {});

// One split of the BCNF decomposition.
struct BcnfLepes {
  Oszlophalmaz sema;          // the component split
  Fd fuggoseg;                // X -> Y, Y = (X+ ∩ sema) \ X, not empty
  Oszlophalmaz kimarad;       // the columns of sema outside X+: why X is no superkey of it
  Oszlophalmaz elso, masodik; // X ∪ Y, and sema \ Y
};

struct BcnfFelbontas {
  bool szintezisbol = false;                // the 3NF synthesis, already in BCNF: no split made
  std::vector<BcnfLepes> lepesek;           // the splits, in the order they were made
  std::vector<Oszlophalmaz> semak;          // the proposal, without the dropped, in the order the splits
                                            // made them final
  std::vector<Oszlophalmaz> elhagyott;      // components dropped as contained in another
  FeleslegesKereses felesleges;             // then dropped as needless: lossless without them, and no
                                            // dependency lost that was not lost before
  std::vector<std::size_t> nemDontott;      // components (of `semak`) not split further though their form
                                            // was not decided: too many columns or too much work for the
                                            // search of a violation, or `lepesKorlat`
  bool lepesKorlat = false;                 // JavaslatKorlatok::lepes splits were made, and no more
  std::vector<std::size_t> elveszett;       // dependencies of the task found lost (the check's nemMegorzott);
                                            // ellenorzes.orzesNemDontott more were not decided
  std::size_t osszevetett = 0;              // complete decompositions compared by the search for the fewest
                                            // lost (not those ruled out before they were complete)
  bool keresesKifogyott = false;            // with some lost or undecided, the search stopped at its budget
                                            // or (a task of over 10 columns) did not try every left side:
                                            // another choice of splits may lose fewer. False: none does
  JavaslatEllenorzes ellenorzes;            // promised: lossless, BCNF except `nemDontott`
};

// The BCNF decomposition of the task's whole schema. When `szintezis` (the
// task's 3NF synthesis) is given and each of its components is in BCNF, it
// is the answer: it loses nothing. Otherwise components split on violating
// dependencies: a violation of a component S is a left side X ⊆ S (X+ takes
// in some of S but not all of it), looked for among the task's dependencies
// (exact for the whole schema), then, for a component of at most
// NormalformaKorlatok::oszlop columns, in the cover of its projection, and
// for a larger one with a single key, by BcnfOlcson. S splits into X+ ∩ S
// and S \ (X+ \ X); the first part is examined again before the second.
// The first violation found each time gives the first decomposition; then
// the other choices are searched, within JavaslatKorlatok::felbontas and
// keresesMunka, for one that loses fewer of the task's dependencies (the
// first of the fewest is kept). In a task of at most 10 columns the choices
// are every left side X ⊆ S (those above first), so the search reaches the
// fewest lost of every decomposition the splits can make unless it says
// keresesKifogyott; a choice is not followed when the final components so far
// and the largest BCNF subsets of those waiting (every leaf lies within one)
// already lose as many as the best, nor one that reaches components met
// before. Last, needless components are dropped.
BcnfFelbontas BcnfFelbontasKeszit(const Oszlopfeladat& feladat, const JavaslatKorlatok& korlatok = {},
                                  const Szintezis* szintezis = nullptr);
