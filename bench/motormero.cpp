// The engine alone, as the tool runs it: mimalloc with large pages (set before
// the first allocation, as the tool does), on the engine's input of a
// generated task built once outside the timed loop. Reading and writing are
// left out; `bench/mer` times the whole tool.
#include <benchmark/benchmark.h>
#include <mimalloc.h>

#include <cstddef>
#include <sstream>

#include "feladat/feladat.h"
#include "motor/motor.h"
#include "teszt/tesztsegito.h"

namespace {

using teszt::Csalad;
using teszt::Feladvany;

__attribute__((constructor(101))) void NagyLapok() { mi_option_set(mi_option_large_os_pages, 1); }

void Motor(benchmark::State& state, Csalad c) {
  const Feladvany feladvany = General(c, static_cast<std::size_t>(state.range(0)), 1);
  std::istringstream be(feladvany.szoveg);
  const Feladat f(be);
  const MotorBemenet& bemenet = f.Bemenet();
  bool v = false;
  for (auto _ : state) {
    v = MotorVesztesegmentesE(bemenet);
    benchmark::DoNotOptimize(v);
  }
  // A verdict other than the one the family is built to have would make the
  // time meaningless.
  if (feladvany.vart.has_value() && v != *feladvany.vart) state.SkipWithError("rossz itelet");
}

}  // namespace

BENCHMARK_CAPTURE(Motor, szintezis, Csalad::szintezis)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Motor, szigetek, Csalad::szigetek)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Motor, szigetek_hid, Csalad::szigetek_hid)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Motor, lanc_kevert, Csalad::lanc_kevert)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Motor, lanc_ugro, Csalad::lanc_ugro)->Arg(1000000)->Unit(benchmark::kMillisecond);
// Lossy with a candidate row: the separate-parts test runs over the whole task.
BENCHMARK_CAPTURE(Motor, lanc_lyukas, Csalad::lanc_lyukas)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
