// Microbenchmarks: reading a Feladat from a large in-memory task and deciding
// generated tasks with Feladat::VesztesegmentesE(); and the engine's two hash
// tables, ParTabla and NevIndex, against abseil's flat_hash_map on the same
// key streams. The task texts and streams are built once per process,
// outside the timed loops.
#include <absl/container/flat_hash_map.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "feladat/feladat.h"
#include "feladat/nevindex.h"
#include "itelet/uldozes.h"
#include "motor/epitokovek.h"
#include "teszt/tesztsegito.h"

// --- Counting the bytes a table allocates -------------------------------------

namespace {

using teszt::Csalad;
using teszt::Veletlen;

// While a Meres is alive, operator new and delete below keep the bytes live
// (as malloc_usable_size reports them) and their high-water mark.
bool szamol = false;
std::int64_t eloBajt = 0, csucsBajt = 0;

class Meres {
 public:
  Meres() {
    eloBajt = csucsBajt = 0;
    szamol = true;
  }
  ~Meres() { szamol = false; }
  Meres(const Meres&) = delete;
  Meres& operator=(const Meres&) = delete;
  // Bytes live now, and at most so far, of those allocated since construction.
  double Elo() const { return static_cast<double>(eloBajt); }
  double Csucs() const { return static_cast<double>(csucsBajt); }
};

}  // namespace

void* operator new(std::size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p == nullptr) throw std::bad_alloc();
  if (szamol) {
    eloBajt += static_cast<std::int64_t>(malloc_usable_size(p));
    csucsBajt = std::max(csucsBajt, eloBajt);
  }
  return p;
}
// GCC takes free() here for a mismatch with operator new, which this
// operator new's malloc() makes right.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
  if (p != nullptr && szamol) eloBajt -= static_cast<std::int64_t>(malloc_usable_size(p));
  std::free(p);
}
#pragma GCC diagnostic pop
void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }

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
    benchmark::DoNotOptimize(f.semak().data());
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

// --- ParTabla against absl::flat_hash_map ----------------------------------------

namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;

enum class Fajta : std::uint8_t { keres, beszur, torol };
struct Muvelet {
  Fajta fajta;
  u32 a, b, ertek;  // ertek: what Beszur stores
};

// A stream of operations on a table of (row, column) pairs. `feltoltes`
// inserts the pairs live at the start and runs untimed before `muveletek`.
struct ParFolyam {
  std::vector<Muvelet> feltoltes, muveletek;
  u64 vartOsszeg = 0;  // the sum of every Keres result of `muveletek`, misses as kNincs
};

// Follows a stream as it is generated: which pairs are live, with their
// values, and the sum of the lookups' results.
class ParKovetes {
 public:
  explicit ParKovetes(ParFolyam& f) : f_(f) {}
  static u64 Kulcs(u32 a, u32 b) { return (u64{a} << 32) | b; }
  bool EloE(u32 a, u32 b) const { return hol_.count(Kulcs(a, b)) != 0; }
  std::size_t Db() const { return elok_.size(); }
  // A live pair drawn uniformly.
  std::pair<u32, u32> Veletlen_(Veletlen& v) const {
    const u64 k = elok_[v.Also(elok_.size())].first;
    return {static_cast<u32>(k >> 32), static_cast<u32>(k)};
  }
  void Keres(u32 a, u32 b) {
    const auto it = hol_.find(Kulcs(a, b));
    f_.vartOsszeg += it == hol_.end() ? ParTabla::kNincs : elok_[it->second].second;
    f_.muveletek.push_back({Fajta::keres, a, b, 0});
  }
  void Beszur(std::vector<Muvelet>& ide, u32 a, u32 b, u32 ertek) {
    hol_.emplace(Kulcs(a, b), elok_.size());
    elok_.emplace_back(Kulcs(a, b), ertek);
    ide.push_back({Fajta::beszur, a, b, ertek});
  }
  u32 Ertek(u32 a, u32 b) const { return elok_[hol_.at(Kulcs(a, b))].second; }
  void Torol(u32 a, u32 b) {
    const auto it = hol_.find(Kulcs(a, b));
    const std::size_t i = it->second;
    hol_.erase(it);
    if (i + 1 != elok_.size()) {
      elok_[i] = elok_.back();
      hol_[elok_[i].first] = i;
    }
    elok_.pop_back();
    f_.muveletek.push_back({Fajta::torol, a, b, 0});
  }

 private:
  ParFolyam& f_;
  std::vector<std::pair<u64, u32>> elok_;
  std::unordered_map<u64, std::size_t> hol_;
};

enum class ParMinta {
  feltoltes,   // n inserts of new pairs into an empty table
  vegyes,      // n live pairs; 2n operations: 40% Keres of a live pair, 30% Keres
               // of a new one, 15% Beszur of a new one, 15% Torol of a live one
  osszevonas,  // n live pairs, 8 to a row; rows merged smaller into larger as the
               // engine does: per cell of the smaller row Torol, Keres in the larger
               // row and, on a miss, Beszur there; until 3n operations
  kereses,     // n live pairs; 2n Keres, half of live pairs, half of new ones
  torles,      // n live pairs; Torol of each, in random order
};

const char* ParMintaNev(ParMinta m) {
  switch (m) {
    case ParMinta::feltoltes: return "feltoltes";
    case ParMinta::vegyes: return "vegyes";
    case ParMinta::osszevonas: return "osszevonas";
    case ParMinta::kereses: return "kereses";
    case ParMinta::torles: return "torles";
  }
  return "?";
}

ParFolyam ParFolyamKeszit(ParMinta minta, std::size_t n) {
  ParFolyam f;
  ParKovetes k(f);
  Veletlen v(n);
  if (minta != ParMinta::osszevonas) {
    // Rows and columns as in a task of n / 8 components over n / 4 names.
    const std::size_t sorDb = n / 8, oszlopDb = n / 4;
    auto Uj = [&] {
      for (;;) {
        const auto a = static_cast<u32>(v.Also(sorDb)), b = static_cast<u32>(v.Also(oszlopDb));
        if (!k.EloE(a, b)) return std::pair{a, b};
      }
    };
    u32 ertek = 0;
    auto& elso = minta == ParMinta::feltoltes ? f.muveletek : f.feltoltes;
    while (k.Db() < n) {
      const auto [a, b] = Uj();
      k.Beszur(elso, a, b, ertek++);
    }
    if (minta == ParMinta::feltoltes) return f;
    if (minta == ParMinta::kereses) {
      for (std::size_t i = 0; i < 2 * n; ++i) {
        const auto [a, b] = v.Erme() ? k.Veletlen_(v) : Uj();
        k.Keres(a, b);
      }
      return f;
    }
    if (minta == ParMinta::torles) {
      while (k.Db() > 0) {
        const auto [a, b] = k.Veletlen_(v);
        k.Torol(a, b);
      }
      return f;
    }
    for (std::size_t i = 0; i < 2 * n; ++i) {
      const std::size_t r = v.Also(100);
      if (r < 40) {
        const auto [a, b] = k.Veletlen_(v);
        k.Keres(a, b);
      } else if (r < 70) {
        const auto [a, b] = Uj();
        k.Keres(a, b);
      } else if (r < 85) {
        const auto [a, b] = Uj();
        k.Beszur(f.muveletek, a, b, ertek++);
      } else {
        const auto [a, b] = k.Veletlen_(v);
        k.Torol(a, b);
      }
    }
    return f;
  }
  // Row merges: n / 8 rows of 8 columns out of n / 16, so that merged rows
  // come to share columns.
  const std::size_t sorDb = n / 8, oszlopDb = n / 16;
  std::vector<std::vector<u32>> sorok(sorDb);
  u32 ertek = 0;
  for (u32 s = 0; s < sorDb; ++s) {
    while (sorok[s].size() < 8) {
      const auto o = static_cast<u32>(v.Also(oszlopDb));
      if (k.EloE(s, o)) continue;
      k.Beszur(f.feltoltes, s, o, ertek++);
      sorok[s].push_back(o);
    }
  }
  std::vector<u32> allok(sorDb);
  for (u32 s = 0; s < sorDb; ++s) allok[s] = s;
  while (f.muveletek.size() < 3 * n && allok.size() >= 2) {
    const std::size_t i = v.Also(allok.size());
    std::size_t j = v.Also(allok.size() - 1);
    if (j >= i) ++j;
    u32 nagy = allok[i], kicsi = allok[j];
    if (sorok[kicsi].size() > sorok[nagy].size()) std::swap(nagy, kicsi);
    for (const u32 o : sorok[kicsi]) {
      const u32 e = k.Ertek(kicsi, o);
      k.Torol(kicsi, o);
      const bool van = k.EloE(nagy, o);
      k.Keres(nagy, o);
      if (!van) {
        k.Beszur(f.muveletek, nagy, o, e);
        sorok[nagy].push_back(o);
      }
    }
    sorok[kicsi] = {};
    allok[allok[i] == kicsi ? i : j] = allok.back();
    allok.pop_back();
  }
  return f;
}

const ParFolyam& ParFolyamTar(ParMinta minta, std::size_t n) {
  static std::map<std::pair<ParMinta, std::size_t>, ParFolyam> tar;
  auto it = tar.find({minta, n});
  if (it == tar.end()) it = tar.emplace(std::pair{minta, n}, ParFolyamKeszit(minta, n)).first;
  return it->second;
}

// abseil's table with ParTabla's interface; the key is a << 32 | b.
class AbslParTabla {
 public:
  u32 Keres(u32 a, u32 b) const {
    const auto it = t_.find(ParKovetes::Kulcs(a, b));
    return it == t_.end() ? ParTabla::kNincs : it->second;
  }
  void Beszur(u32 a, u32 b, u32 ertek) { t_.emplace(ParKovetes::Kulcs(a, b), ertek); }
  void Torol(u32 a, u32 b) { t_.erase(ParKovetes::Kulcs(a, b)); }
  // The estimate capacity * (slot + control byte).
  std::size_t Becsles() const { return t_.capacity() * (sizeof(Terkep::value_type) + 1); }

 private:
  using Terkep = absl::flat_hash_map<u64, u32>;
  Terkep t_;
};

template <typename T>
u64 Futtat(T& t, std::span<const Muvelet> muveletek) {
  u64 osszeg = 0;
  for (const Muvelet& m : muveletek) {
    switch (m.fajta) {
      case Fajta::keres: osszeg += t.Keres(m.a, m.b); break;
      case Fajta::beszur: t.Beszur(m.a, m.b, m.ertek); break;
      case Fajta::torol: t.Torol(m.a, m.b); break;
    }
  }
  return osszeg;
}

// Times `muveletek`; the fill runs with the timer paused. One untimed run
// first counts the table's bytes (at the end, and at most) and checks the sum
// of its lookups.
template <typename T>
void ParMeres(benchmark::State& state, ParMinta minta) {
  const ParFolyam& f = ParFolyamTar(minta, static_cast<std::size_t>(state.range(0)));
  {
    Meres m;
    T t;
    Futtat(t, f.feltoltes);
    if (Futtat(t, f.muveletek) != f.vartOsszeg) {
      state.SkipWithError("a keresesek osszege elter");
      return;
    }
    state.counters["tablaBajt"] = m.Elo();
    state.counters["csucsBajt"] = m.Csucs();
    if constexpr (requires { t.Becsles(); }) state.counters["becslesBajt"] = static_cast<double>(t.Becsles());
  }
  for (auto _ : state) {
    auto t = std::make_unique<T>();
    if (!f.feltoltes.empty()) {
      state.PauseTiming();
      Futtat(*t, f.feltoltes);
      state.ResumeTiming();
    }
    u64 osszeg = Futtat(*t, f.muveletek);
    benchmark::DoNotOptimize(osszeg);
    if (!f.feltoltes.empty()) state.PauseTiming();
    t.reset();
    if (!f.feltoltes.empty()) state.ResumeTiming();
  }
  state.counters["muvelet"] = benchmark::Counter(static_cast<double>(f.muveletek.size()),
                                                 benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

// --- NevIndex against absl::flat_hash_map --------------------------------------

// The names of a generated task in file order, as the reader passes them to
// NevIndex: the components' names, then the dependencies' (left, then right).
struct NevFolyam {
  std::unique_ptr<Feladat> feladat;
  std::vector<std::string> tar;  // the names with a prefix, when one is asked for
  std::vector<std::string_view> semaNevek, fuggNevek;
  std::size_t kulonbozo = 0;
  u64 vartSema = 0, vartMind = 0;  // sums of the positions: components', all
};

NevFolyam NevFolyamKeszit(Csalad c, std::size_t meret, std::string_view elotag) {
  NevFolyam f;
  std::istringstream be(General(c, meret, 1).szoveg);
  f.feladat = std::make_unique<Feladat>(be);
  std::vector<const std::string*> sema, fugg;
  for (const auto& s : f.feladat->semak())
    for (const std::string& nev : s->attributumok) sema.push_back(&nev);
  for (const auto& g : f.feladat->fuggosegek()) {
    for (const std::string& nev : g->bal) fugg.push_back(&nev);
    for (const std::string& nev : g->jobb) fugg.push_back(&nev);
  }
  auto Nezet = [&](const std::vector<const std::string*>& nevek, std::vector<std::string_view>& ide) {
    for (const std::string* nev : nevek) {
      if (elotag.empty()) {
        ide.emplace_back(*nev);
      } else {
        f.tar.push_back(std::string(elotag) + *nev);
        ide.emplace_back(f.tar.back());
      }
    }
  };
  f.tar.reserve(elotag.empty() ? 0 : sema.size() + fugg.size());
  Nezet(sema, f.semaNevek);
  Nezet(fugg, f.fuggNevek);
  std::unordered_map<std::string_view, u32> hely;
  for (const std::string_view nev : f.semaNevek) f.vartSema += hely.emplace(nev, hely.size()).first->second;
  f.kulonbozo = hely.size();
  f.vartMind = f.vartSema;
  for (const std::string_view nev : f.fuggNevek) {
    const auto it = hely.find(nev);
    f.vartMind += it == hely.end() ? NevIndex::kNincs : it->second;
  }
  return f;
}

struct NevEset {
  const char* nev;
  Csalad csalad;
  std::size_t meret;
  const char* elotag;
};

const NevFolyam& NevFolyamTar(const NevEset& e) {
  static std::map<std::string, NevFolyam> tar;
  const std::string kulcs = std::string(e.nev) + "/" + std::to_string(e.meret);
  auto it = tar.find(kulcs);
  if (it == tar.end()) it = tar.emplace(kulcs, NevFolyamKeszit(e.csalad, e.meret, e.elotag)).first;
  return it->second;
}

// abseil's table with NevIndex's interface and semantics; with `Elore`, each
// batch first prefetches the slots of its names, as NevIndex does.
template <bool Elore>
class AbslNevIndex {
 public:
  void Kot(std::vector<std::string_view>* lista) { lista_ = lista; }
  void Foglal(std::size_t n) { t_.reserve(n); }
  void Felvesz(std::span<const std::string_view> nevek, std::vector<u32>& helyek) {
    for (std::size_t eleje = 0; eleje < nevek.size(); eleje += NevIndex::kKoteg) {
      const auto koteg = nevek.subspan(eleje, std::min(NevIndex::kKoteg, nevek.size() - eleje));
      if constexpr (Elore)
        for (const std::string_view nev : koteg) t_.prefetch(nev);
      for (const std::string_view nev : koteg) {
        const auto [it, uj] = t_.try_emplace(nev, static_cast<u32>(lista_->size()));
        if (uj) lista_->push_back(nev);
        helyek.push_back(it->second);
      }
    }
  }
  void KeresSok(std::span<const std::string_view> nevek, std::vector<u32>& helyek) const {
    for (std::size_t eleje = 0; eleje < nevek.size(); eleje += NevIndex::kKoteg) {
      const auto koteg = nevek.subspan(eleje, std::min(NevIndex::kKoteg, nevek.size() - eleje));
      if constexpr (Elore)
        for (const std::string_view nev : koteg) t_.prefetch(nev);
      for (const std::string_view nev : koteg) {
        const auto it = t_.find(nev);
        helyek.push_back(it == t_.end() ? NevIndex::kNincs : it->second);
      }
    }
  }
  // The estimate capacity * (slot + control byte).
  std::size_t Becsles() const { return t_.capacity() * (sizeof(Terkep::value_type) + 1); }

 private:
  using Terkep = absl::flat_hash_map<std::string_view, u32>;
  std::vector<std::string_view>* lista_ = nullptr;
  Terkep t_;
};

// Passes `nevek` in runs of 4 * kKoteg, as the reader does.
template <typename F>
void Kotegenkent(std::span<const std::string_view> nevek, F&& f) {
  constexpr std::size_t kFutam = 4 * NevIndex::kKoteg;
  for (std::size_t eleje = 0; eleje < nevek.size(); eleje += kFutam)
    f(nevek.subspan(eleje, std::min(kFutam, nevek.size() - eleje)));
}

// One pass of the reader: with `bemenet` as Feladat::Bemenet() (room made for
// all names, the components' names added, the dependencies' looked up),
// otherwise as the list of distinct names is first built (no room made, the
// components' names added). The list has room beforehand, so that only the
// table allocates.
template <typename T>
u64 NevFutas(T& t, const NevFolyam& f, bool bemenet, std::vector<std::string_view>& lista,
             std::vector<u32>& helyek) {
  lista.clear();
  helyek.clear();
  t.Kot(&lista);
  if (bemenet) t.Foglal(f.kulonbozo);
  Kotegenkent(f.semaNevek, [&](std::span<const std::string_view> k) { t.Felvesz(k, helyek); });
  if (bemenet) Kotegenkent(f.fuggNevek, [&](std::span<const std::string_view> k) { t.KeresSok(k, helyek); });
  u64 osszeg = 0;
  for (const u32 h : helyek) osszeg += h;
  return lista.size() == f.kulonbozo ? osszeg : ~u64{0};
}

template <typename T>
void NevMeres(benchmark::State& state, NevEset e, bool bemenet) {
  const NevFolyam& f = NevFolyamTar(e);
  std::vector<std::string_view> lista;
  lista.reserve(f.kulonbozo);
  std::vector<u32> helyek;
  helyek.reserve(f.semaNevek.size() + f.fuggNevek.size());
  {
    Meres m;
    T t;
    if (NevFutas(t, f, bemenet, lista, helyek) != (bemenet ? f.vartMind : f.vartSema)) {
      state.SkipWithError("a helyek elternek");
      return;
    }
    state.counters["tablaBajt"] = m.Elo();
    state.counters["csucsBajt"] = m.Csucs();
    if constexpr (requires { t.Becsles(); }) state.counters["becslesBajt"] = static_cast<double>(t.Becsles());
  }
  for (auto _ : state) {
    T t;
    u64 osszeg = NevFutas(t, f, bemenet, lista, helyek);
    benchmark::DoNotOptimize(osszeg);
  }
  const std::size_t db = f.semaNevek.size() + (bemenet ? f.fuggNevek.size() : 0);
  state.counters["nev"] = benchmark::Counter(static_cast<double>(db), benchmark::Counter::kIsIterationInvariantRate |
                                                                           benchmark::Counter::kInvert);
  state.counters["kulonbozo"] = static_cast<double>(f.kulonbozo);
}

// Table-driven registration: Par_<pattern>/<table>/<live pairs> and
// Nev_<pass>_<stream>/<table>.
[[maybe_unused]] const bool kTablakBejegyezve = [] {
  for (const ParMinta m :
       {ParMinta::feltoltes, ParMinta::vegyes, ParMinta::osszevonas, ParMinta::kereses, ParMinta::torles}) {
    const std::string elo = std::string("Par_") + ParMintaNev(m);
    for (const std::int64_t n : {10000, 1000000}) {
      benchmark::RegisterBenchmark((elo + "/ParTabla").c_str(), ParMeres<ParTabla>, m)
          ->Arg(n)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark((elo + "/absl").c_str(), ParMeres<AbslParTabla>, m)
          ->Arg(n)
          ->Unit(benchmark::kMillisecond);
    }
  }
  static const NevEset kNevEsetek[] = {
      {"lanc", Csalad::lanc, 100000, ""},
      {"lanc", Csalad::lanc, 1000000, ""},
      {"szigetek", Csalad::szigetek, 100000, ""},
      {"szigetek", Csalad::szigetek, 1000000, ""},
      // The same names 4 bytes longer: 7 to 12 bytes, most past the 8 a
      // NevIndex slot holds.
      {"szigetek_hosszu", Csalad::szigetek, 1000000, "attr"},
  };
  for (const bool bemenet : {false, true}) {
    for (const NevEset& e : kNevEsetek) {
      const std::string elo = std::string("Nev_") + (bemenet ? "bemenet_" : "felvesz_") + e.nev + "_" +
                              std::to_string(e.meret);
      benchmark::RegisterBenchmark((elo + "/NevIndex").c_str(), NevMeres<NevIndex>, e, bemenet)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark((elo + "/absl").c_str(), NevMeres<AbslNevIndex<false>>, e, bemenet)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark((elo + "/absl_elore").c_str(), NevMeres<AbslNevIndex<true>>, e, bemenet)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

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
