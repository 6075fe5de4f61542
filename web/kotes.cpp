// The library as the browser page sees it: one task at a time, read from its
// bytes, and what the command-line tool would say about it. A thin binding:
// every fact comes from the library's data, in the library's JSON form.
//
//   Betolt(bajtok, nev)  reads the task (a Uint8Array or a string) from the
//                    file named `nev` (the name the explanation's warnings give)
//   Dontes()         the verdict: true when the decomposition is lossless
//   Jelentes()       the report of the two-argument run, as a Uint8Array
//   Magyarazat(nyelv) {json, szoveg, mutatas, osszefoglalo}: the explanation as
//                    the tool's --json prints it, its text as the one-argument
//                    run prints it in `nyelv` ("hu" or "en"; anything else
//                    Hungarian), how the page shows the names whose shown form
//                    differs from their bytes, as JSON
//                    {"szoveg": {name: shown}, "bajtok": {hex: shown}} (names
//                    in the JSON's two forms: a string, or {"bajtok": hex}),
//                    and whether it is the summary of a task past the limits
//   UjFeladat(kert, mag)  a new exercise: the first variant of the set with
//                    the properties of `kert` (the JSON form of an exercise set
//                    key's "kert" field) seeded `mag` (an integer below 2^53),
//                    so the same bytes as 001.txt of `vesztesegmentes --general
//                    KONYVTAR --mag mag` with those properties; as {szoveg: the
//                    task file's text} ready for Betolt, or {hiba: "kert"} for a
//                    request or seed that cannot be read, or {hiba: the property
//                    missed most often} (its option name) when none was found
//   Ertekeles(bajtok, valasz, nyelv, visszajelzes)
//                    grades the answer `valasz` (its JSON or text form) to the
//                    task of `bajtok`, as `vesztesegmentes --ertekel --json`
//                    prints it; nyelv "hu" or "en", visszajelzes "jelzes",
//                    "tipp" or "megoldas" (anything else: "hu", "tipp")
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "ertekeles/ertekeles.h"
#include "ertekeles/oldal.h"
#include "feladat/feladat.h"
#include "feladatsor/feladatsor.h"
#include "feladatsor/kertjson.h"
#include "magyarazat/json.h"
#include "magyarazat/szoveg.h"
#include "nyelv/nyelv.h"

namespace {

std::unique_ptr<Feladat> feladat;
std::string fajlNev;  // the name the explanation gives the task's file
// The engine's answer for the task, decided when first asked: the verdict,
// the report and the explanation all take it from here.
std::optional<std::optional<std::size_t>> tanu;

void Betolt(const std::string& bajtok, const std::string& nev) {
  std::istringstream be(bajtok);
  tanu.reset();
  feladat = std::make_unique<Feladat>(be);
  fajlNev = nev;
}

const std::optional<std::size_t>& Tanu() {
  if (!tanu) tanu = feladat->TanuSor();
  return *tanu;
}

bool Dontes() { return Tanu().has_value(); }

emscripten::val Jelentes() {
  std::ostringstream ki;
  feladat->MegoldastKiir(ki, Tanu().has_value());
  const std::string s = ki.str();
  // The view into the module's memory is copied before anything can grow it.
  return emscripten::val::global("Uint8Array")
      .new_(emscripten::typed_memory_view(s.size(), reinterpret_cast<const unsigned char*>(s.data())));
}

emscripten::val UjFeladat(const std::string& kertJson, double mag) {
  emscripten::val eredmeny = emscripten::val::object();
  const std::optional<Kert> kert = KertJsonbol(kertJson);
  if (!kert || !(mag >= 0 && mag < 9007199254740992.0) || mag != static_cast<double>(static_cast<std::uint64_t>(mag))) {
    eredmeny.set("hiba", std::string("kert"));
    return eredmeny;
  }
  // The first variant of a set has no earlier one to differ from: it is the
  // variant drawn alone from its own seed.
  const ValtozatEredmeny e = ValtozatKeszit(*kert, ValtozatMag(static_cast<std::uint64_t>(mag), 1));
  if (e.valtozat) {
    eredmeny.set("szoveg", e.valtozat->szoveg);
  } else {
    eredmeny.set("hiba", std::string(e.kudarc.tulajdonsag ? TulajdonsagNev(*e.kudarc.tulajdonsag)
                                     : e.kudarc.elfajulas
                                         ? kElfajulasTabla[static_cast<std::size_t>(*e.kudarc.elfajulas)].nev
                                         : "ismetles"));
  }
  return eredmeny;
}

emscripten::val Magyarazat(const std::string& kod) {
  const MagyarazatAdat adat = MagyarazatKeszit(*feladat, fajlNev, Tanu());
  std::ostringstream szoveg;
  MagyarazatSzovegIr(adat, NyelvOlvas(kod).value_or(Nyelv::kMagyar), szoveg);
  emscripten::val eredmeny = emscripten::val::object();
  eredmeny.set("json", MagyarazatJson(adat));
  eredmeny.set("szoveg", szoveg.str());
  eredmeny.set("mutatas", NevMutatasJson(adat));
  eredmeny.set("osszefoglalo", adat.tulNagy.has_value());
  return eredmeny;
}

std::string ValaszErtekel(const std::string& bajtok, const std::string& valasz, const std::string& nyelv,
                          const std::string& visszajelzes) {
  return FeladatValaszErtekel(bajtok, valasz, NyelvOlvas(nyelv).value_or(Nyelv::kMagyar),
                              VisszajelzesOlvas(visszajelzes).value_or(Visszajelzes::kTipp));
}

}  // namespace

EMSCRIPTEN_BINDINGS(vesztesegmentes) {
  emscripten::function("Betolt", &Betolt);
  emscripten::function("Dontes", &Dontes);
  emscripten::function("Jelentes", &Jelentes);
  emscripten::function("Magyarazat", &Magyarazat);
  emscripten::function("UjFeladat", &UjFeladat);
  emscripten::function("Ertekeles", &ValaszErtekel);
}
