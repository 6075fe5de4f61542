#include "itelet/javaslat.h"

#include <algorithm>
#include <set>

#include "itelet/fuggosegorzes.h"
#include "itelet/javitas.h"
#include "itelet/kulcs.h"

namespace {

// Closures under single-column dependencies of which some are switched off,
// by a counter per dependency: linear in the columns reached and the
// dependencies met.
class KapcsoltLezaro {
 public:
  KapcsoltLezaro(std::uint32_t oszlopDb, const std::vector<Fd>& fd)
      : fd_(fd), hasznal_(oszlopDb), aktiv_(fd.size(), true), szamlalo_(fd.size()), benne_(oszlopDb) {
    for (std::size_t k = 0; k < fd.size(); ++k) {
      for (const std::uint32_t o : fd[k].bal) hasznal_[o].push_back(k);
    }
  }

  void Kikapcsol(std::size_t k) { aktiv_[k] = false; }
  void Bekapcsol(std::size_t k) { aktiv_[k] = true; }

  // True when `cel` is in the closure of `x`. The left sides are those of the
  // constructor's dependencies: only their activity changes.
  bool Ad(const Oszlophalmaz& x, std::uint32_t cel) {
    std::fill(benne_.begin(), benne_.end(), false);
    std::vector<std::uint32_t> sor;
    const auto Felvesz = [&](std::uint32_t o) {
      if (!benne_[o]) {
        benne_[o] = true;
        sor.push_back(o);
      }
    };
    for (std::size_t k = 0; k < fd_.size(); ++k) {
      szamlalo_[k] = fd_[k].bal.size();
      if (szamlalo_[k] == 0 && aktiv_[k]) Felvesz(fd_[k].jobb[0]);
    }
    for (const std::uint32_t o : x) Felvesz(o);
    for (std::size_t i = 0; i < sor.size(); ++i) {
      for (const std::size_t k : hasznal_[sor[i]]) {
        if (--szamlalo_[k] == 0 && aktiv_[k]) Felvesz(fd_[k].jobb[0]);
      }
    }
    return benne_[cel];
  }

 private:
  const std::vector<Fd>& fd_;
  std::vector<std::vector<std::size_t>> hasznal_;
  std::vector<bool> aktiv_;
  std::vector<std::size_t> szamlalo_;
  std::vector<bool> benne_;
};

// The task with `semak` for its components.
Oszlopfeladat MasFelbontas(const Oszlopfeladat& feladat, const std::vector<Oszlophalmaz>& semak) {
  Oszlopfeladat f;
  f.oszlopDb = feladat.oszlopDb;
  f.semak = semak;
  f.fuggosegek = feladat.fuggosegek;
  f.kihagyottNev = feladat.kihagyottNev;
  return f;
}

// The indexes of the components contained in another, or equal to an earlier one.
std::vector<bool> Tartalmazottak(const std::vector<Oszlophalmaz>& semak) {
  std::vector<bool> ki(semak.size(), false);
  for (std::size_t i = 0; i < semak.size(); ++i) {
    for (std::size_t j = 0; j < semak.size() && !ki[i]; ++j) {
      if (i == j || ki[j] || !Resze(semak[i], semak[j])) continue;
      ki[i] = semak[i].size() < semak[j].size() || j < i;
    }
  }
  return ki;
}

// False when the projection onto `sema` cannot fit in `munka`: it takes at
// least one unit for each of the 2^|sema| subsets, and its tables are built
// before the first.
bool ElferE(const Oszlophalmaz& sema, std::size_t munka) {
  return sema.size() < 31 && (std::size_t{1} << sema.size()) <= munka;
}

// A component's judgement within what is left of the projection budget.
SemaVizsgalat Vizsgal(const Lezaro& lezaro, const Oszlophalmaz& sema, const JavaslatKorlatok& korlatok,
                      std::size_t& vetitesMunka) {
  NormalformaKorlatok nk = korlatok.normalforma;
  nk.munka = std::min(nk.munka, korlatok.vetitesMunka - std::min(vetitesMunka, korlatok.vetitesMunka));
  if (!ElferE(sema, nk.munka)) {
    SemaVizsgalat v;
    v.hiany = sema.size() > nk.oszlop ? SemaHiany::kTulSokOszlop : SemaHiany::kTulSokMunka;
    return v;
  }
  const std::size_t elotte = lezaro.Munka();
  SemaVizsgalat v = SemaVizsgal(lezaro, sema, nk);
  vetitesMunka += lezaro.Munka() - elotte;
  return v;
}

// The checks shared by both proposals: lossless by the engine, and each
// component (but those in `kihagy`) at least in `forma`.
void Ellenoriz(const Oszlopfeladat& feladat, const Lezaro& lezaro, const std::vector<Oszlophalmaz>& semak,
               Normalforma forma, const std::vector<std::size_t>& kihagy, const JavaslatKorlatok& korlatok,
               std::size_t& vetitesMunka, JavaslatEllenorzes& e) {
  e.vesztesegmentes = feladat.oszlopDb == 0 || BovitettTanuSor(MasFelbontas(feladat, semak), {}).has_value();
  for (std::size_t k = 0; k < semak.size(); ++k) {
    if (std::find(kihagy.begin(), kihagy.end(), k) != kihagy.end()) continue;
    const SemaVizsgalat v = Vizsgal(lezaro, semak[k], korlatok, vetitesMunka);
    if (v.forma) {
      if (*v.forma < forma) e.rosszForma.push_back(k);
    } else if (std::any_of(v.megsertesek.begin(), v.megsertesek.end(),
                           [&](const Megsertes& m) { return m.forma <= forma; })) {
      e.rosszForma.push_back(k);
    } else {
      e.nemVizsgalt.push_back(k);
    }
  }
}

// The preservation test of every dependency of the task over `semak`.
void OrzesVizsgal(const Oszlopfeladat& feladat, const Lezaro& lezaro, const std::vector<Oszlophalmaz>& semak,
           std::size_t keret, std::vector<std::size_t>& elveszett, std::size_t& nemDontott) {
  const FuggosegOrzo orzo(lezaro, semak);
  for (std::size_t g = 0; g < feladat.fuggosegek.size(); ++g) {
    const std::size_t munka = orzo.Munka();
    const OrzesEredmeny r =
        munka > keret ? OrzesEredmeny{} : orzo.Vizsgal(feladat.fuggosegek[g], keret - munka);
    if (r.orzes == Orzes::kElveszett) elveszett.push_back(g);
    if (r.orzes == Orzes::kNemDontott) ++nemDontott;
  }
}

}  // namespace

FedesLepesek MinimalisFedes(const Oszlopfeladat& feladat) {
  FedesLepesek l;
  std::set<Fd, bool (*)(const Fd&, const Fd&)> latott(
      [](const Fd& a, const Fd& b) { return a.bal != b.bal ? a.bal < b.bal : a.jobb < b.jobb; });
  for (const Fd& f : feladat.fuggosegek) {
    for (const std::uint32_t c : f.jobb) {
      Fd egy{f.bal, {c}};
      if (std::binary_search(f.bal.begin(), f.bal.end(), c) || !latott.insert(egy).second) continue;
      l.felbontott.push_back(std::move(egy));
    }
  }
  // Shrinking a left side keeps the set equivalent to the task's
  // dependencies, so their closures serve every step.
  const Lezaro lezaro(feladat.oszlopDb, feladat.fuggosegek);
  std::vector<Fd> g = l.felbontott;
  for (Fd& f : g) {
    for (std::size_t i = 0; i < f.bal.size();) {
      Oszlophalmaz nelkule = f.bal;
      nelkule.erase(nelkule.begin() + static_cast<std::ptrdiff_t>(i));
      const Oszlophalmaz lez = lezaro.Lezaras(nelkule);
      if (std::binary_search(lez.begin(), lez.end(), f.jobb[0])) {
        l.balSzukitesek.push_back(BalSzukites{f, f.bal[i]});
        f.bal = std::move(nelkule);
      } else {
        ++i;
      }
    }
  }
  KapcsoltLezaro kl(feladat.oszlopDb, g);
  std::vector<bool> marad(g.size(), true);
  for (std::size_t k = 0; k < g.size(); ++k) {
    kl.Kikapcsol(k);
    if (kl.Ad(g[k].bal, g[k].jobb[0])) {
      marad[k] = false;
      l.felesleges.push_back(g[k]);
    } else {
      kl.Bekapcsol(k);
    }
  }
  for (std::size_t k = 0; k < g.size(); ++k) {
    if (marad[k]) l.fedes.push_back(g[k]);
  }
  return l;
}

Szintezis Szintezis3NF(const Oszlopfeladat& feladat, const JavaslatKorlatok& korlatok) {
  Szintezis sz;
  sz.fedes = MinimalisFedes(feladat);
  const Lezaro lezaro(feladat.oszlopDb, feladat.fuggosegek);
  // One component per left side, in the order of their first appearance.
  std::vector<SzintezisSema> semak;
  for (std::size_t k = 0; k < sz.fedes.fedes.size(); ++k) {
    const Fd& f = sz.fedes.fedes[k];
    const auto van = std::find_if(semak.begin(), semak.end(), [&](const SzintezisSema& s) {
      return sz.fedes.fedes[s.fedesbol[0]].bal == f.bal;
    });
    if (van == semak.end()) {
      semak.push_back(SzintezisSema{Unio(f.bal, f.jobb), {k}});
    } else {
      van->sema = Unio(van->sema, f.jobb);
      van->fedesbol.push_back(k);
    }
  }
  const Oszlophalmaz minden = MindenOszlopa(feladat.oszlopDb);
  const bool vanKulcs = std::any_of(semak.begin(), semak.end(), [&](const SzintezisSema& s) {
    return lezaro.Lezaras(s.sema).size() == feladat.oszlopDb;
  });
  if (!vanKulcs && feladat.oszlopDb > 0) {
    const KulcsLista kulcsok = Kulcsok(lezaro, minden, feladat.fuggosegek, korlatok.kulcs);
    sz.kulcsSema = *LegkisebbKulcs(kulcsok);
    semak.push_back(SzintezisSema{*sz.kulcsSema, {}});
  }
  std::vector<Oszlophalmaz> csak;
  for (const SzintezisSema& s : semak) csak.push_back(s.sema);
  const std::vector<bool> ki = Tartalmazottak(csak);
  for (std::size_t k = 0; k < semak.size(); ++k) {
    if (ki[k]) {
      sz.elhagyott.push_back(std::move(semak[k].sema));
    } else {
      sz.semak.push_back(std::move(semak[k]));
    }
  }

  csak.clear();
  for (const SzintezisSema& s : sz.semak) csak.push_back(s.sema);
  std::size_t vetitesMunka = 0;
  JavaslatEllenorzes& e = sz.ellenorzes;
  Ellenoriz(feladat, lezaro, csak, Normalforma::k3NF, {}, korlatok, vetitesMunka, e);
  OrzesVizsgal(feladat, lezaro, csak, korlatok.orzesMunka, e.nemMegorzott, e.orzesNemDontott);
  e.belsoHiba = !e.vesztesegmentes || !e.rosszForma.empty() || !e.nemMegorzott.empty();
  return sz;
}

BcnfFelbontas BcnfFelbontasKeszit(const Oszlopfeladat& feladat, const JavaslatKorlatok& korlatok) {
  BcnfFelbontas b;
  const Lezaro lezaro(feladat.oszlopDb, feladat.fuggosegek);
  std::size_t vetitesMunka = 0;
  std::vector<Oszlophalmaz> semak{MindenOszlopa(feladat.oszlopDb)};
  std::vector<bool> nyitott;  // per component: its form was not decided
  nyitott.push_back(false);
  // X -> (X+ ∩ S) \ X when X ⊆ S takes in some of S but not all of it.
  const auto Serto = [&](const Oszlophalmaz& s, const Oszlophalmaz& x) -> std::optional<BcnfLepes> {
    if (!Resze(x, s)) return std::nullopt;
    const Oszlophalmaz lez = lezaro.Lezaras(x);
    const Oszlophalmaz elso = Metszet(lez, s);
    if (elso.size() == x.size() || elso.size() == s.size()) return std::nullopt;
    const Oszlophalmaz y = Kulonbseg(elso, x);
    return BcnfLepes{s, Fd{x, y}, Kulonbseg(s, lez), elso, Kulonbseg(s, y)};
  };
  for (std::size_t i = 0; i < semak.size();) {
    if (b.lepesek.size() == korlatok.lepes) {
      b.lepesKorlat = true;
      for (std::size_t k = i; k < semak.size(); ++k) nyitott[k] = true;
      break;
    }
    const Oszlophalmaz& s = semak[i];
    std::optional<BcnfLepes> lepes;
    for (const Fd& f : feladat.fuggosegek) {
      if ((lepes = Serto(s, f.bal))) break;
    }
    if (!lepes && s.size() <= korlatok.normalforma.oszlop) {
      NormalformaKorlatok nk = korlatok.normalforma;
      nk.munka = std::min(nk.munka, korlatok.vetitesMunka - std::min(vetitesMunka, korlatok.vetitesMunka));
      const std::size_t elotte = lezaro.Munka();
      const std::optional<std::vector<Fd>> fedes =
          ElferE(s, nk.munka) ? Vetites(lezaro, s, nk.munka) : std::nullopt;
      vetitesMunka += lezaro.Munka() - elotte;
      if (!fedes) {
        nyitott[i] = true;
      } else {
        for (const Fd& f : *fedes) {
          if ((lepes = Serto(s, f.bal))) break;
        }
      }
    } else if (!lepes) {
      nyitott[i] = true;
    }
    if (!lepes) {
      ++i;
      continue;
    }
    semak[i] = lepes->elso;
    semak.insert(semak.begin() + static_cast<std::ptrdiff_t>(i) + 1, lepes->masodik);
    nyitott.insert(nyitott.begin() + static_cast<std::ptrdiff_t>(i) + 1, false);
    b.lepesek.push_back(std::move(*lepes));
  }
  const std::vector<bool> ki = Tartalmazottak(semak);
  for (std::size_t k = 0; k < semak.size(); ++k) {
    if (ki[k]) {
      b.elhagyott.push_back(std::move(semak[k]));
    } else {
      if (nyitott[k]) b.nemDontott.push_back(b.semak.size());
      b.semak.push_back(std::move(semak[k]));
    }
  }
  JavaslatEllenorzes& e = b.ellenorzes;
  Ellenoriz(feladat, lezaro, b.semak, Normalforma::kBCNF, b.nemDontott, korlatok, vetitesMunka, e);
  OrzesVizsgal(feladat, lezaro, b.semak, korlatok.orzesMunka, b.elveszett, e.orzesNemDontott);
  e.nemMegorzott = b.elveszett;
  e.belsoHiba = !e.vesztesegmentes || !e.rosszForma.empty();
  return b;
}
