#include "feladatsor/feladatsor.h"

#include <algorithm>
#include <array>
#include <functional>
#include <sstream>

#include "feladatsor/atnevezes.h"
#include "feladatsor/sorsolo.h"
#include "itelet/fuggosegorzes.h"
#include "itelet/kulcs.h"
#include "itelet/lezaras.h"
#include "motor/motor.h"

namespace {

// The word list, each word in both languages.
struct Szo {
  const char* magyar;
  const char* angol;
};
constexpr Szo kSzavak[] = {
#define SZO(magyar, angol) {magyar, angol},
#include "feladatsor/szavak.inc"
#undef SZO
};
constexpr std::size_t kSzoDb = sizeof(kSzavak) / sizeof(kSzavak[0]);

// Redraws of one component or dependency that came out equal to an earlier one.
constexpr int kUjrahuzas = 20;

// Tries next to a task in a row that bring it no nearer to the request before
// the search starts afresh.
constexpr std::size_t kTurelem = 40;

// The attribute names of a task of `n` columns: A, B, ..., Z, then A1, B1, ...;
// or n distinct words of the list in the source's language, then the same
// with a number after them. Both languages draw the same places of the list.
std::vector<std::string> Nevek(std::size_t n, NevForras fajta, Sorsolo& r) {
  std::vector<std::string> ki;
  ki.reserve(n);
  if (fajta == NevForras::kBetuk) {
    for (std::size_t i = 0; i < n; ++i) {
      std::string nev(1, static_cast<char>('A' + i % 26));
      if (i >= 26) nev += std::to_string(i / 26);
      ki.push_back(std::move(nev));
    }
    return ki;
  }
  std::vector<std::size_t> sorrend(kSzoDb);
  for (std::size_t i = 0; i < kSzoDb; ++i) sorrend[i] = i;
  r.Kever(sorrend);
  for (std::size_t i = 0; i < n; ++i) {
    const Szo& szo = kSzavak[sorrend[i % kSzoDb]];
    std::string nev = fajta == NevForras::kAngolSzavak ? szo.angol : szo.magyar;
    if (i >= kSzoDb) nev += std::to_string(i / kSzoDb + 1);
    ki.push_back(std::move(nev));
  }
  return ki;
}

// `db` distinct columns of 0 .. n-1 outside `kiveve`, ascending.
Oszlophalmaz Reszhalmaz(std::uint32_t n, std::size_t db, const Oszlophalmaz& kiveve, Sorsolo& r) {
  Oszlophalmaz jeloltek = Kulonbseg(MindenOszlopa(n), kiveve);
  r.Kever(jeloltek);
  jeloltek.resize(std::min(db, jeloltek.size()));
  Rendez(jeloltek);
  return jeloltek;
}

// The structure's ranges: as asked, or the table's default.
struct Keretek {
  Tartomany attributumok, semak, fuggosegek, bal;
};

Keretek KeretekKerbol(const Kert& k) {
  const auto T = [&](Tulajdonsag t) {
    const TulajdonsagLeiras& l = TulajdonsagLeirasa(t);
    return (k.*l.tartomany).value_or(*l.alap);
  };
  return {T(Tulajdonsag::kAttributumok), T(Tulajdonsag::kSemak), T(Tulajdonsag::kFuggosegek), T(Tulajdonsag::kBal)};
}

// A task on column numbers, as drawn.
struct Szerkezet {
  std::uint32_t oszlopDb = 0;
  std::vector<Oszlophalmaz> semak;
  std::vector<Fd> fuggosegek;
};

// Why a structure could not be drawn: the property whose range it could not
// meet, and the one it conflicts with, when another range is the cause.
struct SzerkezetHiba {
  Tulajdonsag tulajdonsag;
  std::optional<Tulajdonsag> utkozik;
};

// Whether the component `a` may stand beside `b` as `engedett` allows: never
// equal, and neither inside the other, unless allowed.
bool Megferhet(const Oszlophalmaz& a, const Oszlophalmaz& b, const Elfajulasok& engedett) {
  if (a == b) return Jelzo(engedett, Elfajulas::kAzonos);
  if (Jelzo(engedett, Elfajulas::kTartalmazott)) return true;
  return !(a.size() < b.size() ? Resze(a, b) : Resze(b, a));
}

// Draws component `i` of `sz` (a new one when i is the count) of at least two
// columns (where there are two) and fewer than all (where there are three),
// such that it may stand beside the others; all columns when it is the only one.
bool SemaHuz(const Szerkezet& sz, std::size_t i, std::size_t db, const Elfajulasok& engedett, Sorsolo& r,
             Oszlophalmaz& ki) {
  const std::uint32_t n = sz.oszlopDb;
  if (db == 1) {
    ki = MindenOszlopa(n);
    return true;
  }
  const std::size_t kicsi = std::min<std::size_t>(2, n);
  const std::size_t nagy = std::max<std::size_t>(kicsi, n - 1);
  for (int probalt = 0; probalt < kUjrahuzas; ++probalt) {
    ki = Reszhalmaz(n, r.Kozott(kicsi, nagy), {}, r);
    bool uj = true;
    for (std::size_t j = 0; j < sz.semak.size() && uj; ++j) uj = j == i || Megferhet(ki, sz.semak[j], engedett);
    if (uj) return true;
  }
  return false;
}

// Puts each column that no component holds into a random component, and
// tells whether the components are then pairwise unequal (or may be equal).
bool Lefed(Szerkezet& sz, const Elfajulasok& engedett, Sorsolo& r) {
  std::vector<bool> fedett(sz.oszlopDb, false);
  for (const Oszlophalmaz& s : sz.semak) {
    for (std::uint32_t c : s) fedett[c] = true;
  }
  for (std::uint32_t c = 0; c < sz.oszlopDb; ++c) {
    if (fedett[c]) continue;
    Oszlophalmaz& s = sz.semak[r.Also(sz.semak.size())];
    s.push_back(c);
    Rendez(s);
  }
  if (Jelzo(engedett, Elfajulas::kAzonos)) return true;
  for (std::size_t i = 0; i < sz.semak.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (sz.semak[i] == sz.semak[j]) return false;
    }
  }
  return true;
}

// Draws dependency `i` of `sz` (a new one when i is the count): a left side
// of the asked size, one or two columns outside it on the right, its left side
// unlike the others'. Nothing on success, else why not.
std::optional<SzerkezetHiba> FuggosegHuz(const Keretek& kr, const Szerkezet& sz, std::size_t i, Sorsolo& r, Fd& ki) {
  const std::uint32_t n = sz.oszlopDb;
  for (int probalt = 0; probalt < kUjrahuzas; ++probalt) {
    const std::size_t bal = r.Kozott(kr.bal.tol, kr.bal.ig);
    if (bal >= n) return SzerkezetHiba{Tulajdonsag::kBal, Tulajdonsag::kAttributumok};
    ki.bal = Reszhalmaz(n, bal, {}, r);
    ki.jobb = Reszhalmaz(n, r.Also(3) == 0 ? 2 : 1, ki.bal, r);
    bool uj = true;
    for (std::size_t j = 0; j < sz.fuggosegek.size() && uj; ++j) uj = j == i || sz.fuggosegek[j].bal != ki.bal;
    if (uj) return std::nullopt;
  }
  return SzerkezetHiba{Tulajdonsag::kFuggosegek, Tulajdonsag::kBal};
}

// A task drawn blind from the structure's ranges.
std::optional<SzerkezetHiba> SzerkezetHuz(const Keretek& kr, const Elfajulasok& engedett, Sorsolo& r,
                                          Szerkezet& sz) {
  sz.oszlopDb = static_cast<std::uint32_t>(r.Kozott(kr.attributumok.tol, kr.attributumok.ig));
  const std::size_t k = r.Kozott(kr.semak.tol, kr.semak.ig);
  const std::size_t m = r.Kozott(kr.fuggosegek.tol, kr.fuggosegek.ig);
  if (sz.oszlopDb == 0) return SzerkezetHiba{Tulajdonsag::kAttributumok, std::nullopt};
  if (k == 0) return SzerkezetHiba{Tulajdonsag::kSemak, std::nullopt};
  for (std::size_t i = 0; i < k; ++i) {
    Oszlophalmaz s;
    if (!SemaHuz(sz, i, k, engedett, r, s)) return SzerkezetHiba{Tulajdonsag::kSemak, Tulajdonsag::kAttributumok};
    sz.semak.push_back(std::move(s));
  }
  if (!Lefed(sz, engedett, r)) return SzerkezetHiba{Tulajdonsag::kSemak, Tulajdonsag::kAttributumok};
  for (std::size_t i = 0; i < m; ++i) {
    Fd f;
    if (const auto hiba = FuggosegHuz(kr, sz, i, r, f)) return hiba;
    sz.fuggosegek.push_back(std::move(f));
  }
  return std::nullopt;
}

// A task next to `sz` within the ranges: one dependency drawn again, or its
// right side alone, or one dependency more or fewer; with `semaIs`, a
// component drawn again as often as a dependency. Nothing when the move drawn
// cannot be made.
std::optional<Szerkezet> Szomszed(const Keretek& kr, const Elfajulasok& engedett, const Szerkezet& sz, bool semaIs,
                                  Sorsolo& r) {
  Szerkezet uj = sz;
  const std::size_t k = sz.semak.size(), m = sz.fuggosegek.size();
  if (semaIs && k > 1 && (m == 0 || r.Also(2) == 0)) {
    const std::size_t i = r.Also(k);
    if (!SemaHuz(uj, i, k, engedett, r, uj.semak[i]) || !Lefed(uj, engedett, r)) return std::nullopt;
    return uj;
  }
  const std::size_t lepes = r.Also(4);
  const bool tobb = m < kr.fuggosegek.ig, kevesebb = m > kr.fuggosegek.tol;
  if (m == 0 || (lepes == 3 && tobb && (!kevesebb || r.Also(2) == 0))) {
    if (!tobb) return std::nullopt;
    Fd f;
    if (FuggosegHuz(kr, uj, m, r, f)) return std::nullopt;
    uj.fuggosegek.push_back(std::move(f));
    return uj;
  }
  const std::size_t i = r.Also(m);
  if (lepes == 3 && kevesebb) {
    uj.fuggosegek.erase(uj.fuggosegek.begin() + static_cast<std::ptrdiff_t>(i));
  } else if (lepes == 2) {
    Fd& f = uj.fuggosegek[i];
    f.jobb = Reszhalmaz(uj.oszlopDb, r.Also(3) == 0 ? 2 : 1, f.bal, r);
  } else if (FuggosegHuz(kr, uj, i, r, uj.fuggosegek[i])) {
    return std::nullopt;
  }
  return uj;
}

// The text of the task `sz`, its names drawn as the request asks.
std::string Szoveg(const Szerkezet& sz, NevForras nevForras, Sorsolo& r) {
  const std::vector<std::string> nevek = Nevek(sz.oszlopDb, nevForras, r);
  std::string ki;
  const auto Ir = [&](const Oszlophalmaz& halmaz) {
    for (std::size_t i = 0; i < halmaz.size(); ++i) {
      if (i) ki += ',';
      ki += nevek[halmaz[i]];
    }
  };
  for (const Oszlophalmaz& s : sz.semak) {
    Ir(s);
    ki += '\n';
  }
  ki += '\n';
  for (const Fd& f : sz.fuggosegek) {
    Ir(f.bal);
    ki += "->";
    Ir(f.jobb);
    ki += '\n';
  }
  return ki;
}

// How far a drawn task is from the judged properties asked: those it misses
// and a distance that is 0 exactly when it misses none (the keys' count and
// the normal form by how far they are, preservation by the dependencies not
// preserved). Found without the explanation, so that most tasks tried are
// spared the full judgement; what a kept variant has is taken from its
// explanation alone.
struct Meres {
  std::vector<Tulajdonsag> hianyok;
  std::size_t tavolsag = 0;
};

std::size_t TartomanyTol(const Tartomany& t, std::size_t n) { return n < t.tol ? t.tol - n : n > t.ig ? n - t.ig : 0; }

Meres GyorsMer(const Kert& k, const Szerkezet& h) {
  Meres ki;
  const auto Hiany = [&](Tulajdonsag t, std::size_t tav) {
    if (tav == 0) return;
    ki.hianyok.push_back(t);
    ki.tavolsag += tav;
  };
  if (k.vesztesegmentes) {
    MotorBemenet b;
    b.oszlopDb = h.oszlopDb;
    for (const Oszlophalmaz& s : h.semak) {
      b.sorOszlop.insert(b.sorOszlop.end(), s.begin(), s.end());
      b.sorKezdet.push_back(static_cast<std::uint32_t>(b.sorOszlop.size()));
    }
    for (const Fd& f : h.fuggosegek) {
      b.fuggOszlop.insert(b.fuggOszlop.end(), f.bal.begin(), f.bal.end());
      b.fuggKezdet.push_back(static_cast<std::uint32_t>(b.fuggOszlop.size()));
      b.fuggOszlop.insert(b.fuggOszlop.end(), f.jobb.begin(), f.jobb.end());
      b.fuggKezdet.push_back(static_cast<std::uint32_t>(b.fuggOszlop.size()));
    }
    Hiany(Tulajdonsag::kVesztesegmentes, MotorVesztesegmentesE(std::move(b)) != *k.vesztesegmentes);
  }
  if (!k.kulcsok && !k.normalforma && !k.fuggosegorzo) return ki;
  const Lezaro lezaro(h.oszlopDb, h.fuggosegek);
  const Oszlophalmaz minden = MindenOszlopa(h.oszlopDb);
  if (k.kulcsok) {
    // Past the explanation's limit the count is not known: as far as a count can be.
    const KulcsLista l = Kulcsok(lezaro, minden, h.fuggosegek, kMagyarazatMaxKulcs);
    Hiany(Tulajdonsag::kKulcsok, l.teljes ? TartomanyTol(*k.kulcsok, l.kulcsok.size()) : kMagyarazatMaxKulcs);
  }
  if (k.normalforma) {
    // Too high: the forms between; too low: the dependencies that break the
    // forms up to the one asked; undecided: as far as a form can be.
    const SemaVizsgalat v = SemaVizsgal(lezaro, minden);
    std::size_t tav = 8;
    if (v.forma && *v.forma >= *k.normalforma) {
      tav = static_cast<std::size_t>(static_cast<int>(*v.forma) - static_cast<int>(*k.normalforma));
    } else if (v.forma) {
      tav = static_cast<std::size_t>(std::count_if(v.megsertesek.begin(), v.megsertesek.end(),
                                                   [&](const Megsertes& m) { return m.forma <= *k.normalforma; }));
      tav = std::max<std::size_t>(tav, 1);
    }
    Hiany(Tulajdonsag::kNormalforma, tav);
  }
  if (k.fuggosegorzo) {
    const FuggosegOrzo orzo(lezaro, h.semak);
    std::size_t nemMegorzott = 0;
    for (const Fd& f : h.fuggosegek) nemMegorzott += orzo.Vizsgal(f).orzes != Orzes::kMegorzott;
    Hiany(Tulajdonsag::kFuggosegorzo, *k.fuggosegorzo ? nemMegorzott : nemMegorzott == 0);
  }
  return ki;
}

std::optional<bool> Megorzott(const MagyarazatAdat& a) {
  if (!a.tulNagy) {
    bool dontott = true;
    for (const OrzesEredmeny& e : a.orzes) {
      if (e.orzes == Orzes::kElveszett) return false;
      dontott = dontott && e.orzes == Orzes::kMegorzott;
    }
    return dontott ? std::optional<bool>(true) : std::nullopt;
  }
  if (!a.orzesOsszegzes) return std::nullopt;
  if (a.orzesOsszegzes->elveszett > 0) return false;
  if (a.orzesOsszegzes->nemDontott > 0) return std::nullopt;
  return true;
}

// The judgement of the task `sz` as the file `fajl`, its names drawn.
Valtozat Itel(const Kert& kert, const Szerkezet& sz, std::string_view fajl, Sorsolo& r) {
  Valtozat v;
  v.szoveg = Szoveg(sz, kert.nevek, r);
  std::istringstream be(v.szoveg);
  v.feladat = std::make_unique<Feladat>(be);
  v.adat = MagyarazatKeszit(*v.feladat, fajl);
  v.elert = ElertMer(v.adat);
  return v;
}

// The search behind ValtozatKeszit and the set's variants. Each start draws a
// task blind from the ranges; then, while the quick measure says it misses
// something, tasks next to it are tried, and one no farther from the request
// takes its place, until kTurelem tries in a row brought it no nearer. A task
// that misses nothing is judged in full, and kept when it has every property
// and `elfogad` takes it. `probak` bounds the tasks tried, blind or next.
ValtozatEredmeny Keres(const Kert& kert, Sorsolo& r, std::string_view fajl, std::size_t probak,
                       const std::function<bool(const Valtozat&)>& elfogad) {
  const Keretek kr = KeretekKerbol(kert);
  std::array<std::size_t, kTulajdonsagDb> hianyDb{};
  std::array<std::optional<Tulajdonsag>, kTulajdonsagDb> utkozik{};
  std::array<std::size_t, kElfajulasDb> elfajultDb{};
  std::size_t ismetles = 0;
  // What the request does not allow, counted as missed.
  const auto Tiltott = [&](const Szerkezet& sz) {
    const std::optional<Elfajulas> e = TiltottElfajulas(kert, ElfajulasokMer(sz.oszlopDb, sz.semak, sz.fuggosegek));
    if (e) ++elfajultDb[static_cast<std::size_t>(*e)];
    return e.has_value();
  };
  const auto Szamol = [&](const std::vector<Tulajdonsag>& hianyok) {
    for (Tulajdonsag t : hianyok) ++hianyDb[static_cast<std::size_t>(t)];
  };
  std::size_t p = 0;
  while (p < probak) {
    ++p;
    Szerkezet sz;
    if (const std::optional<SzerkezetHiba> hiba = SzerkezetHuz(kr, kert.engedett, r, sz)) {
      ++hianyDb[static_cast<std::size_t>(hiba->tulajdonsag)];
      utkozik[static_cast<std::size_t>(hiba->tulajdonsag)] = hiba->utkozik;
      continue;
    }
    if (Tiltott(sz)) continue;
    Meres m = GyorsMer(kert, sz);
    Szamol(m.hianyok);
    bool itelendo = m.hianyok.empty();
    std::size_t hiaba = 0;
    while (true) {
      if (itelendo) {
        itelendo = false;
        Valtozat v = Itel(kert, sz, fajl, r);
        const std::vector<Tulajdonsag> hianyok = Hianyok(kert, v.elert);
        Szamol(hianyok);
        if (hianyok.empty()) {
          if (elfogad(v)) return {std::move(v), {}};
          ++ismetles;
        }
        // What the quick measure cannot see is met by a fresh start as well as by a task next to it.
        break;
      }
      if (p >= probak || hiaba >= kTurelem) break;
      ++p;
      // Components bear on the verdict and on preservation only.
      const bool semaIs = m.hianyok.empty() || std::any_of(m.hianyok.begin(), m.hianyok.end(), [](Tulajdonsag t) {
                            return t == Tulajdonsag::kVesztesegmentes || t == Tulajdonsag::kFuggosegorzo;
                          });
      std::optional<Szerkezet> uj = Szomszed(kr, kert.engedett, sz, semaIs, r);
      if (!uj || Tiltott(*uj)) {
        ++hiaba;
        continue;
      }
      Meres um = GyorsMer(kert, *uj);
      Szamol(um.hianyok);
      if (um.tavolsag > m.tavolsag) {
        ++hiaba;
        continue;
      }
      hiaba = um.tavolsag < m.tavolsag ? 0 : hiaba + 1;
      sz = std::move(*uj);
      m = std::move(um);
      itelendo = m.hianyok.empty();
    }
  }
  ValtozatEredmeny e;
  e.kudarc.probak = probak;
  const auto legtobb = std::max_element(hianyDb.begin(), hianyDb.end());
  const auto elfajult = std::max_element(elfajultDb.begin(), elfajultDb.end());
  if (*elfajult > *legtobb && *elfajult >= ismetles) {
    e.kudarc.elfajulas = static_cast<Elfajulas>(elfajult - elfajultDb.begin());
    e.kudarc.hianyDb = *elfajult;
  } else if (*legtobb >= ismetles && *legtobb > 0) {
    e.kudarc.tulajdonsag = static_cast<Tulajdonsag>(legtobb - hianyDb.begin());
    e.kudarc.utkozik = utkozik[static_cast<std::size_t>(legtobb - hianyDb.begin())];
    e.kudarc.hianyDb = *legtobb;
  } else {
    e.kudarc.hianyDb = ismetles;
  }
  return e;
}

}  // namespace

Elfajulasok ElfajulasokMer(std::uint32_t oszlopDb, const std::vector<Oszlophalmaz>& semak,
                           const std::vector<Fd>& fuggosegek) {
  Elfajulasok e{};
  // The components holding each column: a set that lies in a component lies
  // in one of those holding its rarest column, so only they are compared.
  std::vector<std::vector<std::uint32_t>> tartja(oszlopDb);
  for (std::size_t i = 0; i < semak.size(); ++i) {
    for (std::uint32_t c : semak[i]) tartja[c].push_back(static_cast<std::uint32_t>(i));
  }
  const auto Jeloltek = [&](const Oszlophalmaz& h) -> std::optional<std::size_t> {
    if (h.empty()) return std::nullopt;  // every component
    std::uint32_t ritka = h[0];
    for (std::uint32_t c : h) {
      if (tartja[c].size() < tartja[ritka].size()) ritka = c;
    }
    return ritka;
  };
  const auto Teljes = [&](const Oszlophalmaz& s) { return s.size() == oszlopDb; };
  for (std::size_t i = 0; i < semak.size(); ++i) {
    Jelzo(e, Elfajulas::kTeljes) = Jelzo(e, Elfajulas::kTeljes) || Teljes(semak[i]);
    const std::optional<std::size_t> c = Jeloltek(semak[i]);
    const std::size_t db = c ? tartja[*c].size() : semak.size();
    for (std::size_t x = 0; x < db; ++x) {
      const std::size_t j = c ? tartja[*c][x] : x;
      if (i == j || semak[i].size() > semak[j].size() || !Resze(semak[i], semak[j])) continue;
      if (semak[i].size() == semak[j].size()) {
        Jelzo(e, Elfajulas::kAzonos) = true;
      } else if (!Teljes(semak[j])) {
        Jelzo(e, Elfajulas::kTartalmazott) = true;
      }
    }
  }
  // Two rows agree at the start exactly where both components hold the
  // column: a dependency changes a pair when both hold its left side and one
  // lacks some of its right side.
  bool valtozik = false;
  for (std::size_t d = 0; d < fuggosegek.size() && !valtozik; ++d) {
    const std::optional<std::size_t> c = Jeloltek(fuggosegek[d].bal);
    const std::size_t db = c ? tartja[*c].size() : semak.size();
    std::size_t balos = 0;
    bool hianyos = false;
    for (std::size_t x = 0; x < db; ++x) {
      const Oszlophalmaz& s = semak[c ? tartja[*c][x] : x];
      if (!Resze(fuggosegek[d].bal, s)) continue;
      ++balos;
      hianyos = hianyos || !Resze(fuggosegek[d].jobb, s);
    }
    valtozik = balos >= 2 && hianyos;
  }
  Jelzo(e, Elfajulas::kUresUldozes) = !valtozik;
  return e;
}

std::optional<Elfajulas> TiltottElfajulas(const Kert& k, const Elfajulasok& e) {
  for (std::size_t i = 0; i < kElfajulasDb; ++i) {
    if (e[i] && !k.engedett[i]) return static_cast<Elfajulas>(i);
  }
  return std::nullopt;
}

Elert ElertMer(const MagyarazatAdat& a) {
  const Feladat& f = *a.feladat;
  Elert e;
  e.attributumok = f.teljesSema().attributumok.size();
  e.semak = f.semak().size();
  e.fuggosegek = f.fuggosegek().size();
  for (std::size_t i = 0; i < f.fuggosegek().size(); ++i) {
    const std::size_t b = f.fuggosegek()[i]->bal.size();
    e.balLegkisebb = i == 0 ? b : std::min(e.balLegkisebb, b);
    e.balLegnagyobb = std::max(e.balLegnagyobb, b);
  }
  e.vesztesegmentes = a.tanu.has_value();
  if (!a.tulNagy) {
    e.menetek = a.menetek.size();
    if (a.kulcsok.teljes) e.kulcsok = a.kulcsok.kulcsok.size();
  }
  e.fuggosegorzo = Megorzott(a);
  e.elfajulasok = ElfajulasokMer(a.oszlopok.oszlopDb, a.oszlopok.semak, a.oszlopok.fuggosegek);
  const Lezaro lezaro(a.oszlopok.oszlopDb, a.oszlopok.fuggosegek);
  e.normalforma = SemaVizsgal(lezaro, MindenOszlopa(a.oszlopok.oszlopDb)).forma;
  return e;
}

std::vector<Tulajdonsag> Hianyok(const Kert& k, const Elert& e) {
  std::vector<Tulajdonsag> ki;
  const auto Tart = [&](Tulajdonsag t, const std::optional<Tartomany>& kert, std::optional<std::size_t> ertek) {
    if (kert && !(ertek && kert->TartalmazzaE(*ertek))) ki.push_back(t);
  };
  Tart(Tulajdonsag::kAttributumok, k.attributumok, e.attributumok);
  Tart(Tulajdonsag::kSemak, k.semak, e.semak);
  Tart(Tulajdonsag::kFuggosegek, k.fuggosegek, e.fuggosegek);
  if (k.bal && e.fuggosegek > 0 && !(k.bal->TartalmazzaE(e.balLegkisebb) && k.bal->TartalmazzaE(e.balLegnagyobb))) {
    ki.push_back(Tulajdonsag::kBal);
  }
  if (k.vesztesegmentes && *k.vesztesegmentes != e.vesztesegmentes) ki.push_back(Tulajdonsag::kVesztesegmentes);
  Tart(Tulajdonsag::kMenetek, k.menetek, e.menetek);
  Tart(Tulajdonsag::kKulcsok, k.kulcsok, e.kulcsok);
  if (k.normalforma && e.normalforma != k.normalforma) ki.push_back(Tulajdonsag::kNormalforma);
  if (k.fuggosegorzo && e.fuggosegorzo != k.fuggosegorzo) ki.push_back(Tulajdonsag::kFuggosegorzo);
  return ki;
}

std::uint64_t ValtozatMag(std::uint64_t mag, std::size_t sorszam) {
  return Kever64(Kever64(mag) ^ Kever64(0x5e7a0000ULL + sorszam)) & ((std::uint64_t{1} << 53) - 1);
}

ValtozatEredmeny ValtozatKeszit(const Kert& kert, std::uint64_t mag, std::string_view fajl, std::size_t probak) {
  Sorsolo r(mag);
  ValtozatEredmeny e = Keres(kert, r, fajl, probak, [](const Valtozat&) { return true; });
  if (e.valtozat) e.valtozat->mag = mag;
  return e;
}

Feladatsor FeladatsorKeszit(const Kert& kert, std::uint64_t mag, std::size_t darab, std::optional<std::size_t> csak) {
  Feladatsor sor;
  Feladatsor kesz = FeladatsorKeszit(kert, mag, darab, csak, [&](const Feladatsor&, Valtozat&& v) {
    sor.valtozatok.push_back(std::move(v));
    return true;
  });
  if (!kesz.kudarc) kesz.valtozatok = std::move(sor.valtozatok);
  return kesz;
}

Feladatsor FeladatsorKeszit(const Kert& kert, std::uint64_t mag, std::size_t darab, std::optional<std::size_t> csak,
                            const std::function<bool(const Feladatsor&, Valtozat&&)>& atad) {
  Feladatsor sor;
  sor.mag = mag;
  sor.kert = kert;
  sor.szelesseg = std::max<std::size_t>(3, std::to_string(darab).size());
  const std::size_t utolso = csak ? *csak : darab;
  AtnevezesKeszlet korabbiak;
  for (std::size_t i = 1; i <= utolso; ++i) {
    const std::string szam = std::to_string(i);
    const std::string fajl = std::string(sor.szelesseg - std::min(sor.szelesseg, szam.size()), '0') + szam + ".txt";
    Sorsolo r(ValtozatMag(mag, i));
    ValtozatEredmeny e = Keres(kert, r, fajl, kValtozatProbak,
                               [&](const Valtozat& v) { return !korabbiak.BenneVanE(v.adat.oszlopok); });
    if (!e.valtozat) {
      sor.kudarc = e.kudarc;
      sor.kudarc->sorszam = i;
      return sor;
    }
    e.valtozat->mag = ValtozatMag(mag, i);
    e.valtozat->sorszam = i;
    korabbiak.Hozzaad(e.valtozat->adat.oszlopok);
    if ((!csak || i == *csak) && !atad(sor, std::move(*e.valtozat))) return sor;
  }
  return sor;
}
