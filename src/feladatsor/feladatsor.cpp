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

constexpr const char* kSzavak[] = {
#include "feladatsor/szavak.inc"
};
constexpr std::size_t kSzoDb = sizeof(kSzavak) / sizeof(kSzavak[0]);

// The structure drawn when the request leaves it open.
constexpr Tartomany kAlapAttributumok{4, 6};
constexpr Tartomany kAlapSemak{2, 3};
constexpr Tartomany kAlapFuggosegek{2, 4};
constexpr Tartomany kAlapBal{1, 2};

// Redraws of one component or dependency that came out equal to an earlier one.
constexpr int kUjrahuzas = 20;

// The attribute names of a task of `n` columns: A, B, ..., Z, then A1, B1, ...;
// or n distinct words of the list, then the same with a number after them.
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
    std::string nev = kSzavak[sorrend[i % kSzoDb]];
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

// One drawn task, as its text; or the property whose requested structure
// cannot be drawn.
struct Huzas {
  std::string szoveg;
  std::optional<Tulajdonsag> hiba;
  // The same task on column numbers, for the quick check.
  std::uint32_t oszlopDb = 0;
  std::vector<Oszlophalmaz> semak;
  std::vector<Fd> fuggosegek;
};

Huzas Hibas(Tulajdonsag t) {
  Huzas h;
  h.hiba = t;
  return h;
}

Huzas TaskotHuz(const Kert& kert, Sorsolo& r) {
  const Tartomany ta = kert.attributumok.value_or(kAlapAttributumok);
  const Tartomany ts = kert.semak.value_or(kAlapSemak);
  const Tartomany tf = kert.fuggosegek.value_or(kAlapFuggosegek);
  const Tartomany tb = kert.bal.value_or(kAlapBal);
  Huzas h;
  const auto n = static_cast<std::uint32_t>(r.Kozott(ta.tol, ta.ig));
  const std::size_t k = r.Kozott(ts.tol, ts.ig);
  const std::size_t m = r.Kozott(tf.tol, tf.ig);
  if (n == 0) return Hibas(Tulajdonsag::kAttributumok);
  if (k == 0) return Hibas(Tulajdonsag::kSemak);

  // Components: random subsets of at least two columns (where there are
  // two), each column in at least one; none equal to another.
  std::vector<Oszlophalmaz> semak;
  const std::size_t kicsi = std::min<std::size_t>(2, n);
  const std::size_t nagy = std::max<std::size_t>(kicsi, n - 1);
  for (std::size_t i = 0; i < k; ++i) {
    if (k == 1) {
      semak.push_back(MindenOszlopa(n));
      break;
    }
    Oszlophalmaz s;
    int probalt = 0;
    do {
      s = Reszhalmaz(n, r.Kozott(kicsi, nagy), {}, r);
    } while (std::find(semak.begin(), semak.end(), s) != semak.end() && ++probalt < kUjrahuzas);
    if (probalt == kUjrahuzas) return Hibas(Tulajdonsag::kSemak);
    semak.push_back(std::move(s));
  }
  std::vector<bool> fedett(n, false);
  for (const Oszlophalmaz& s : semak) {
    for (std::uint32_t c : s) fedett[c] = true;
  }
  for (std::uint32_t c = 0; c < n; ++c) {
    if (fedett[c]) continue;
    Oszlophalmaz& s = semak[r.Also(k)];
    s.push_back(c);
    Rendez(s);
  }
  for (std::size_t i = 0; i < k; ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (semak[i] == semak[j]) return Hibas(Tulajdonsag::kSemak);
    }
  }

  // Dependencies: a left side of the requested size, one or two columns
  // outside it on the right; no two with the same left side.
  std::vector<Fd> fuggosegek;
  for (std::size_t i = 0; i < m; ++i) {
    Fd f;
    int probalt = 0;
    bool uj = false;
    while (!uj && probalt++ < kUjrahuzas) {
      const std::size_t bal = r.Kozott(tb.tol, tb.ig);
      if (bal >= n) return Hibas(Tulajdonsag::kBal);
      f.bal = Reszhalmaz(n, bal, {}, r);
      f.jobb = Reszhalmaz(n, r.Also(3) == 0 ? 2 : 1, f.bal, r);
      uj = std::none_of(fuggosegek.begin(), fuggosegek.end(), [&](const Fd& g) { return g.bal == f.bal; });
    }
    if (!uj) return Hibas(Tulajdonsag::kFuggosegek);
    fuggosegek.push_back(std::move(f));
  }

  const std::vector<std::string> nevek = Nevek(n, kert.nevek, r);
  std::string& sz = h.szoveg;
  const auto Ir = [&](const Oszlophalmaz& halmaz) {
    for (std::size_t i = 0; i < halmaz.size(); ++i) {
      if (i) sz += ',';
      sz += nevek[halmaz[i]];
    }
  };
  for (const Oszlophalmaz& s : semak) {
    Ir(s);
    sz += '\n';
  }
  sz += '\n';
  for (const Fd& f : fuggosegek) {
    Ir(f.bal);
    sz += "->";
    Ir(f.jobb);
    sz += '\n';
  }
  h.oszlopDb = n;
  h.semak = std::move(semak);
  h.fuggosegek = std::move(fuggosegek);
  return h;
}

// The asked properties of the judgement that a drawn task misses, found
// without the explanation: a filter that spares most tries the full
// judgement. What a kept variant has is taken from its explanation alone.
std::vector<Tulajdonsag> GyorsHianyok(const Kert& k, const Huzas& h) {
  std::vector<Tulajdonsag> ki;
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
    if (MotorVesztesegmentesE(std::move(b)) != *k.vesztesegmentes) ki.push_back(Tulajdonsag::kVesztesegmentes);
  }
  if (!k.kulcsok && !k.normalforma && !k.fuggosegorzo) return ki;
  const Lezaro lezaro(h.oszlopDb, h.fuggosegek);
  const Oszlophalmaz minden = MindenOszlopa(h.oszlopDb);
  if (k.kulcsok) {
    const KulcsLista l = Kulcsok(lezaro, minden, h.fuggosegek, kMagyarazatMaxKulcs);
    if (!l.teljes || !k.kulcsok->TartalmazzaE(l.kulcsok.size())) ki.push_back(Tulajdonsag::kKulcsok);
  }
  if (k.normalforma && SemaVizsgal(lezaro, minden).forma != k.normalforma) ki.push_back(Tulajdonsag::kNormalforma);
  if (k.fuggosegorzo) {
    const FuggosegOrzo orzo(lezaro, h.semak);
    const bool megorzott = std::all_of(h.fuggosegek.begin(), h.fuggosegek.end(),
                                       [&](const Fd& f) { return orzo.Vizsgal(f).orzes == Orzes::kMegorzott; });
    if (megorzott != *k.fuggosegorzo) ki.push_back(Tulajdonsag::kFuggosegorzo);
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

// The search behind ValtozatKeszit and the set's variants: draws from `r`
// until a task has every property and `elfogad` takes it.
ValtozatEredmeny Keres(const Kert& kert, Sorsolo& r, std::string_view fajl, std::size_t probak,
                       const std::function<bool(const Valtozat&)>& elfogad) {
  std::array<std::size_t, kTulajdonsagDb> hianyDb{};
  std::size_t ismetles = 0;
  for (std::size_t p = 0; p < probak; ++p) {
    Huzas h = TaskotHuz(kert, r);
    if (h.hiba) {
      ++hianyDb[static_cast<std::size_t>(*h.hiba)];
      continue;
    }
    const std::vector<Tulajdonsag> gyors = GyorsHianyok(kert, h);
    if (!gyors.empty()) {
      for (Tulajdonsag t : gyors) ++hianyDb[static_cast<std::size_t>(t)];
      continue;
    }
    Valtozat v;
    v.szoveg = std::move(h.szoveg);
    std::istringstream be(v.szoveg);
    v.feladat = std::make_unique<Feladat>(be);
    v.adat = MagyarazatKeszit(*v.feladat, fajl);
    v.elert = ElertMer(v.adat);
    const std::vector<Tulajdonsag> hianyok = Hianyok(kert, v.elert);
    for (Tulajdonsag t : hianyok) ++hianyDb[static_cast<std::size_t>(t)];
    if (!hianyok.empty()) continue;
    if (!elfogad(v)) {
      ++ismetles;
      continue;
    }
    return {std::move(v), {}};
  }
  ValtozatEredmeny e;
  e.kudarc.probak = probak;
  const auto legtobb = std::max_element(hianyDb.begin(), hianyDb.end());
  if (*legtobb >= ismetles && *legtobb > 0) {
    e.kudarc.tulajdonsag = static_cast<Tulajdonsag>(legtobb - hianyDb.begin());
    e.kudarc.hianyDb = *legtobb;
  } else {
    e.kudarc.hianyDb = ismetles;
  }
  return e;
}

}  // namespace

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
  sor.mag = mag;
  sor.kert = kert;
  sor.szelesseg = std::max<std::size_t>(3, std::to_string(darab).size());
  const std::size_t utolso = csak ? *csak : darab;
  std::vector<Oszlopfeladat> korabbiak;
  for (std::size_t i = 1; i <= utolso; ++i) {
    const std::string szam = std::to_string(i);
    const std::string fajl = std::string(sor.szelesseg - std::min(sor.szelesseg, szam.size()), '0') + szam + ".txt";
    Sorsolo r(ValtozatMag(mag, i));
    ValtozatEredmeny e = Keres(kert, r, fajl, kValtozatProbak, [&](const Valtozat& v) {
      return std::none_of(korabbiak.begin(), korabbiak.end(),
                          [&](const Oszlopfeladat& k) { return AtnevezesselEgyenloE(k, v.adat.oszlopok); });
    });
    if (!e.valtozat) {
      sor.kudarc = e.kudarc;
      sor.valtozatok.clear();
      return sor;
    }
    e.valtozat->mag = ValtozatMag(mag, i);
    e.valtozat->sorszam = i;
    korabbiak.push_back(e.valtozat->adat.oszlopok);
    if (!csak || i == *csak) sor.valtozatok.push_back(std::move(*e.valtozat));
  }
  return sor;
}
