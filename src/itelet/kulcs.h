// Candidate keys of a schema under functional dependencies.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "itelet/lezaras.h"

// Shrinks the superkey `szuperkulcs` of `sema` to a key: drops its columns one
// by one, from the first to the last, wherever the rest still determines all
// of `sema`. One closure per column of the superkey.
Oszlophalmaz KulcsraSzukit(const Lezaro& lezaro, const Oszlophalmaz& sema, Oszlophalmaz szuperkulcs);

struct KulcsLista {
  std::vector<Oszlophalmaz> kulcsok;  // by size, then by columns
  bool teljes = false;                // every key is in the list
};

// The keys of `sema` under `fuggosegek` (whose columns all lie in `sema`;
// `lezaro` is built over them), by the method of Lucchesi and Osborn: from
// each key K found and each dependency X -> Y, the superkey X ∪ (K \ Y) is
// shrunk to a new key unless it holds a known one. Polynomial time between
// two keys. Stops after `legfeljebb` keys; `teljes` tells whether there were
// more.
KulcsLista Kulcsok(const Lezaro& lezaro, const Oszlophalmaz& sema, std::span<const Fd> fuggosegek,
                   std::size_t legfeljebb);

// As Kulcsok, but also stops once the search has done more than `munka` work
// (the closures of `lezaro`, counted from the call, plus one unit per column
// compared against a known key); `teljes` is false then, and so is `teljes`
// when `legfeljebb` keys were found and there may be more. `*kifogyott` (when
// given) tells whether the work budget stopped it.
KulcsLista KulcsokKeretben(const Lezaro& lezaro, const Oszlophalmaz& sema, std::span<const Fd> fuggosegek,
                           std::size_t legfeljebb, std::size_t munka, bool* kifogyott = nullptr);

// A key of the fewest columns in `lista` (the first of them), or nothing for an
// empty list. It is a smallest key of the schema when the list is complete.
const Oszlophalmaz* LegkisebbKulcs(const KulcsLista& lista);
