// itelet FELADAT...
// Times the judgement units on task files the way the explanation runs them:
// the explanation's data (MagyarazatKeszit), then the units it does not call
// yet: the smallest counterexample, the smallest repair and both proposed
// decompositions. One line per file and unit: milliseconds, and what the
// result says about its limits.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "feladat/feladat.h"
#include "itelet/ellenpelda.h"
#include "itelet/javaslat.h"
#include "itelet/javitas.h"
#include "itelet/kulcs.h"
#include "magyarazat/magyarazat.h"

namespace {

// Measures each file in turn, passing the column form, final table and keys that MagyarazatKeszit
// worked out on to the later units, so their times leave that preparation out. Ms times a callable
// and drops its return value, which is why each lambda assigns its result to a variable outside
// it. The counterexample and the repair run only when the explanation holds no witness; both
// decompositions run either way. A file that cannot be opened ends the whole run with status 1.
template <typename F>
double Ms(const F& f) {
  const auto kezd = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kezd).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("hasznalat: itelet FELADAT...\n", stderr);
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    std::ifstream be(argv[i], std::ios::binary);
    if (!be) {
      std::fprintf(stderr, "itelet: %s: nem olvashato\n", argv[i]);
      return 1;
    }
    // Parsing happens before the clock starts, so the explanation's time does not include reading
    // the file.
    const Feladat feladat(be);
    MagyarazatAdat a;
    const double magyarazat = Ms([&] { a = MagyarazatKeszit(feladat, argv[i]); });
    std::printf("%s: magyarazat %.1f ms%s\n", argv[i], magyarazat, a.tulNagy ? " (osszegzes)" : "");
    // For a task marked too large, the explanation's time is the only figure printed.
    if (a.tulNagy) continue;
    const Oszlopfeladat& o = a.oszlopok;
    if (!a.tanu) {
      std::optional<Ellenpelda> e;
      EllenpeldaKorlatok ek;
      // EP_MUNKA replaces the default work limit of the search. It must start with a number, as
      // std::stoull throws otherwise.
      if (const char* m = std::getenv("EP_MUNKA")) ek.munka = std::stoull(m);
      const double ms = Ms([&] { e = LegkisebbEllenpelda(o, a.vegsoTabla, ek); });
      // Without a counterexample the counts and flags print as 0, so "helyes 0" can mean none was
      // found as well as a failed check. EllenpeldaHelyesE runs here, outside the measured time.
      std::printf("  ellenpelda %.1f ms: %zu sor (%zu helyett), legkevesebb %d, keret %d, munka %zu, helyes %d\n", ms,
                  e ? e->r.size() : 0, a.ellenpelda ? a.ellenpelda->r.size() : 0, e && e->legkevesebb,
                  e && e->keretKifogyott, e ? e->munka : 0, e && EllenpeldaHelyesE(*e, o));
      std::optional<LegkisebbJavitas> j;
      const double jms = Ms([&] { j = LegkisebbJavitasKeres(o, a.kulcsok); });
      // Here hiba is 1 also when no repair came back, unlike the other flags, which fall to 0.
      std::printf("  javitas %.1f ms: %zu oszlop, legkisebb %d, keret %d, kulcs %d, %zu jelolt, %zu motor, hiba %d\n",
                  jms, j ? j->sema.size() : 0, j && j->legkisebb, j && j->keretKifogyott, j && j->kulcsE,
                  j ? j->jeloltDb : 0, j ? j->motorDb : 0, !j || j->belsoHiba);
    }
    Szintezis sz;
    const double szms = Ms([&] { sz = Szintezis3NF(o); });
    std::printf("  3NF szintezis %.1f ms: %zu sema, %zu nem vizsgalt, hiba %d\n", szms, sz.semak.size(),
                sz.ellenorzes.nemVizsgalt.size(), sz.ellenorzes.belsoHiba);
    BcnfFelbontas b;
    const double bms = Ms([&] { b = BcnfFelbontasKeszit(o); });
    std::printf("  BCNF %.1f ms: %zu sema, %zu lepes, %zu nem dontott, %zu nem vizsgalt, %zu elveszett, hiba %d\n", bms,
                b.semak.size(), b.lepesek.size(), b.nemDontott.size(), b.ellenorzes.nemVizsgalt.size(),
                b.elveszett.size(), b.ellenorzes.belsoHiba);
  }
  return 0;
}
