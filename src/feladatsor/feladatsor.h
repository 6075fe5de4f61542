// Exercise sets: variants of a task with chosen properties, each checked by
// the tool's own judgement, which is also its answer key.
//
// A variant is drawn from a seed alone (ValtozatKeszit); variant i of a set
// from the seed ValtozatMag(mag, i), with the further condition that it is
// not an earlier variant of the set under another naming. Everything depends
// only on the properties and the seeds: the same bytes on every machine.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "feladat/feladat.h"
#include "feladatsor/tulajdonsagok.h"
#include "itelet/lezaras.h"
#include "itelet/normalforma.h"
#include "magyarazat/magyarazat.h"

// What is asked; an empty property asks nothing. The structure (attributumok,
// semak, fuggosegek, bal) is drawn from its range, with defaults when unset.
struct Kert : Tulajdonsagok {
  NevForras nevek = NevForras::kBetuk;
  Elfajulasok engedett{};  // what --engedd allows of kElfajulasTabla; none by default
};

// The properties a variant has, as its judgement found them. A field the
// judgement did not decide (a budget ran out) is empty, and meets no request.
struct Elert {
  std::size_t attributumok = 0, semak = 0, fuggosegek = 0;
  std::size_t balLegkisebb = 0, balLegnagyobb = 0;  // names on a left side (0 without dependencies)
  bool vesztesegmentes = false;
  std::optional<std::size_t> menetek;
  std::optional<std::size_t> kulcsok;
  std::optional<Normalforma> normalforma;
  std::optional<bool> fuggosegorzo;
  Elfajulasok elfajulasok{};  // which of kElfajulasTabla the task has
};

// Which of kElfajulasTabla the task of `oszlopDb` columns, components `semak`
// (each sorted) and dependencies `fuggosegek` has; the chase changes nothing
// when no two rows of its starting tableau agree on a left side and differ on
// its right side. Each set is compared only with the components holding its
// rarest column: about linear in the task where columns are spread.
Elfajulasok ElfajulasokMer(std::uint32_t oszlopDb, const std::vector<Oszlophalmaz>& semak,
                           const std::vector<Fd>& fuggosegek);

// The properties of the task whose judgement is `adat` (a step-by-step
// explanation or a summary); the whole schema's normal form is judged here.
Elert ElertMer(const MagyarazatAdat& adat);

// The properties of `kert` that `elert` misses, in option order; empty when
// it meets all.
std::vector<Tulajdonsag> Hianyok(const Kert& kert, const Elert& elert);

// The first of kElfajulasTabla that `e` has and `kert` does not allow.
std::optional<Elfajulas> TiltottElfajulas(const Kert& kert, const Elfajulasok& e);

// One generated variant: the task file's bytes, the task read back from them,
// and its judgement (the answer key).
struct Valtozat {
  std::uint64_t mag = 0;
  std::size_t sorszam = 0;  // 1-based; 0 for a variant made alone
  std::string szoveg;
  std::unique_ptr<Feladat> feladat;
  MagyarazatAdat adat;  // points into *feladat
  Elert elert;
};

// Why no variant was made: the property missed most often over `probak`
// tries (the first in option order among equals) and how often; nothing when
// the tries most often met every property but gave a task equal up to
// renaming to an earlier variant of the set.
struct Kudarc {
  std::optional<Tulajdonsag> tulajdonsag;
  // Instead of a property: what the request does not allow, when tasks had
  // it most often.
  std::optional<Elfajulas> elfajulas;
  // The structure's range that `tulajdonsag` could not be drawn beside (as
  // the components beside the attributes' count), when that was the cause.
  std::optional<Tulajdonsag> utkozik;
  std::size_t hianyDb = 0;
  std::size_t probak = 0;
  std::size_t sorszam = 0;  // the variant of a set that was not made (1-based)
};

// Tasks tried per variant (drawn blind or next to another) before giving up.
inline constexpr std::size_t kValtozatProbak = 20000;

// The seed of variant `sorszam` of the set seeded `mag`: below 2^53, so that
// it survives a JSON number in JavaScript.
std::uint64_t ValtozatMag(std::uint64_t mag, std::size_t sorszam);

// Draws tasks from the seed `mag` until one has all the properties of `kert`
// (at most `probak` tries), and judges it as the file `fajl`. A task that
// misses some judged property (the verdict, keys, normal form, preservation)
// is changed a dependency or a component at a time while that brings it no
// farther from the request, so that rare combinations are reached; a search
// that stalls starts afresh. Deterministic in its arguments. The page's "new
// task" and a set's variants both come from here.
struct ValtozatEredmeny {
  std::optional<Valtozat> valtozat;
  Kudarc kudarc;  // when valtozat is empty
};
ValtozatEredmeny ValtozatKeszit(const Kert& kert, std::uint64_t mag, std::string_view fajl = "",
                                std::size_t probak = kValtozatProbak);

// A set of `darab` variants seeded `mag`: variant i (1-based) comes from the
// seed ValtozatMag(mag, i), its tries continuing past any that equals an
// earlier variant up to renaming. With `csak`, variants 1 .. *csak are made
// (the earlier ones are needed to make it the same) and only that one is kept.
// Files are named by the variant's number, zero-padded to at least 3 digits
// and to the width of `darab`.
struct Feladatsor {
  std::uint64_t mag = 0;
  Kert kert;
  std::vector<Valtozat> valtozatok;
  std::optional<Kudarc> kudarc;  // set: no set was made, for this reason
  std::size_t szelesseg = 3;     // digits of the file numbers
};
Feladatsor FeladatsorKeszit(const Kert& kert, std::uint64_t mag, std::size_t darab,
                            std::optional<std::size_t> csak = std::nullopt);

// The same set, each variant handed to `kesz` as soon as it is made (with
// the set, its valtozatok empty) instead of being kept: memory does not grow
// with the variants' explanations. When `kesz` returns false the making
// stops there (the set is then returned without a failure, but not whole).
// With `csak`, only that variant is handed over.
Feladatsor FeladatsorKeszit(const Kert& kert, std::uint64_t mag, std::size_t darab, std::optional<std::size_t> csak,
                            const std::function<bool(const Feladatsor&, Valtozat&&)>& kesz);
