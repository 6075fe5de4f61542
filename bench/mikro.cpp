// Microbenchmarks: reading a Feladat from a large in-memory task and deciding
// generated tasks with Feladat::VesztesegmentesE(). The task texts are built
// once per process, outside the timed loops.
#include <benchmark/benchmark.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "feladat.h"
#include "tesztsegito.h"
#include "uldozes.h"

namespace {

const std::string& Szoveg(Csalad c, std::size_t meret) {
  static std::map<std::pair<int, std::size_t>, std::string> tar;
  auto& s = tar[{static_cast<int>(c), meret}];
  if (s.empty()) s = General(c, meret, 1).szoveg;
  return s;
}

void Beolvasas(benchmark::State& state, Csalad c) {
  const std::string& szoveg = Szoveg(c, static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::istringstream be(szoveg);
    Feladat f(be);
    benchmark::DoNotOptimize(f.semak.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(szoveg.size()));
}

void Dontes(benchmark::State& state, Csalad c) {
  std::istringstream be(Szoveg(c, static_cast<std::size_t>(state.range(0))));
  const Feladat f(be);
  for (auto _ : state) {
    bool v = f.VesztesegmentesE();
    benchmark::DoNotOptimize(v);
  }
}

// The step-by-step chase on the same tasks, for the in-process ratio.
void Referencia(benchmark::State& state, Csalad c) {
  std::istringstream be(Szoveg(c, static_cast<std::size_t>(state.range(0))));
  const Feladat f(be);
  for (auto _ : state) {
    auto sor = ReferenciaTanuSor(f);
    benchmark::DoNotOptimize(sor);
  }
}

}  // namespace

BENCHMARK_CAPTURE(Dontes, lanc_forditott_kicsi, Csalad::lanc_forditott)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Referencia, lanc_forditott_kicsi, Csalad::lanc_forditott)->Arg(100)->Unit(benchmark::kMicrosecond)->Iterations(3);
BENCHMARK_CAPTURE(Dontes, suru_kicsi, Csalad::suru)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Referencia, suru_kicsi, Csalad::suru)->Arg(100)->Unit(benchmark::kMicrosecond)->Iterations(3);
BENCHMARK_CAPTURE(Beolvasas, szigetek, Csalad::szigetek)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Beolvasas, szintezis, Csalad::szintezis)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Dontes, lanc_forditott, Csalad::lanc_forditott)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Dontes, lanc_lyukas, Csalad::lanc_lyukas)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Dontes, szintezis, Csalad::szintezis)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Dontes, szigetek, Csalad::szigetek)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Dontes, suru, Csalad::suru)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Dontes, lanc_kevert, Csalad::lanc_kevert)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Dontes, szeles, Csalad::szeles)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Dontes, ortogonalis_nelkul, Csalad::ortogonalis_nelkul)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
