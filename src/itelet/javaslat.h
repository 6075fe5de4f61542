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
  std::size_t orzesMunka = 2'000'000;       // dependency preservation work of one proposal
  std::size_t lepes = 200;                  // BCNF splits
  std::size_t kulcs = 24;                   // keys listed to choose the synthesis's key component
};

// What the checks of a proposal found.
struct JavaslatEllenorzes {
  bool vesztesegmentes = false;           // the engine found an all-a row
  std::vector<std::size_t> rosszForma;    // components below the promised form
  std::vector<std::size_t> nemVizsgalt;   // components whose form was not decided within the limits
  std::vector<std::size_t> nemMegorzott;  // dependencies of the task the test found lost
  std::size_t orzesNemDontott = 0;        // dependencies the preservation budget left undecided
  bool belsoHiba = false;                 // a check failed: the proposal is not what it claims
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
  JavaslatEllenorzes ellenorzes;          // promised: lossless, 3NF, every dependency preserved
};

// The 3NF synthesis of the task's whole schema: a component for each left
// side of the minimal cover with all its right sides, a smallest listed key
// when no component is a superkey, then the components contained in another
// (or equal to an earlier one) dropped.
Szintezis Szintezis3NF(const Oszlopfeladat& feladat, const JavaslatKorlatok& korlatok = {});

// One split of the BCNF decomposition.
struct BcnfLepes {
  Oszlophalmaz sema;          // the component split
  Fd fuggoseg;                // X -> Y, Y = (X+ ∩ sema) \ X, not empty
  Oszlophalmaz kimarad;       // the columns of sema outside X+: why X is no superkey of it
  Oszlophalmaz elso, masodik; // X ∪ Y, and sema \ Y
};

struct BcnfFelbontas {
  std::vector<BcnfLepes> lepesek;
  std::vector<Oszlophalmaz> semak;          // the proposal, without the dropped
  std::vector<Oszlophalmaz> elhagyott;      // components dropped as contained in another
  std::vector<std::size_t> nemDontott;      // components (of `semak`) not split further though their form
                                            // was not decided: too many columns or too much work for the
                                            // search of a violation, or `lepesKorlat`
  bool lepesKorlat = false;                 // JavaslatKorlatok::lepes splits were made, and no more
  std::vector<std::size_t> elveszett;       // dependencies of the task not preserved
  JavaslatEllenorzes ellenorzes;            // promised: lossless, BCNF except `nemDontott`
};

// The BCNF decomposition of the task's whole schema. A violation of a
// component S is looked for first among the task's dependencies X -> Y with
// X ⊆ S (X+ takes in some of S but not all of it; exact for the whole
// schema), then, for a component of at most NormalformaKorlatok::oszlop
// columns, in the cover of its projection. S splits into X+ ∩ S and
// S \ (X+ \ X); the first part is examined again before the second.
BcnfFelbontas BcnfFelbontasKeszit(const Oszlopfeladat& feladat, const JavaslatKorlatok& korlatok = {});
