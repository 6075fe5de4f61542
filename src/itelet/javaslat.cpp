#include "itelet/javaslat.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <map>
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

// Whether the decomposition `semak` is lossless, by the engine; its work (the
// names it reads) is added to `munka`.
bool VesztesegmentesE(const Oszlopfeladat& feladat, const std::vector<Oszlophalmaz>& semak, std::size_t& munka) {
  if (feladat.oszlopDb == 0) return true;
  munka += semak.size() + feladat.fuggosegek.size();
  for (const Oszlophalmaz& s : semak) munka += s.size();
  for (const Fd& f : feladat.fuggosegek) munka += f.bal.size() + f.jobb.size();
  return BovitettTanuSor(MasFelbontas(feladat, semak), {}).has_value();
}

// A component's judgement within what is left of the projection budget.
SemaVizsgalat Vizsgal(const Lezaro& lezaro, const Oszlophalmaz& sema, const JavaslatKorlatok& korlatok,
                      std::size_t& vetitesMunka) {
  NormalformaKorlatok nk = korlatok.normalforma;
  nk.munka = std::min(nk.munka, korlatok.vetitesMunka - std::min(vetitesMunka, korlatok.vetitesMunka));
  const std::size_t elotte = lezaro.Munka();
  SemaVizsgalat v = SemaVizsgal(lezaro, sema, nk);
  vetitesMunka += lezaro.Munka() - elotte;
  return v;
}

// The split of `s` by the left side `x`: X -> (X+ ∩ S) \ X when X ⊆ S takes
// in some of S but not all of it.
std::optional<BcnfLepes> Serto(const Lezaro& lezaro, const Oszlophalmaz& s, const Oszlophalmaz& x) {
  if (!Resze(x, s)) return std::nullopt;
  const Oszlophalmaz lez = lezaro.Lezaras(x);
  const Oszlophalmaz elso = Metszet(lez, s);
  if (elso.size() == x.size() || elso.size() == s.size()) return std::nullopt;
  const Oszlophalmaz y = Kulonbseg(elso, x);
  return BcnfLepes{s, Fd{x, y}, Kulonbseg(s, lez), elso, Kulonbseg(s, y)};
}

// Whether the whole schema is in BCNF: no dependency of the task violates it.
bool TeljesBcnfE(const Oszlopfeladat& feladat, const Lezaro& lezaro) {
  const Oszlophalmaz minden = MindenOszlopa(feladat.oszlopDb);
  return std::none_of(feladat.fuggosegek.begin(), feladat.fuggosegek.end(),
                      [&](const Fd& f) { return Serto(lezaro, minden, f.bal).has_value(); });
}

// The checks shared by both proposals: lossless by the engine, and each
// component at least in `forma`; those in `kihagy` count as not decided.
void Ellenoriz(const Oszlopfeladat& feladat, const Lezaro& lezaro, const std::vector<Oszlophalmaz>& semak,
               Normalforma forma, const std::vector<std::size_t>& kihagy, const JavaslatKorlatok& korlatok,
               std::size_t& vetitesMunka, JavaslatEllenorzes& e) {
  std::size_t motorMunka = 0;
  e.vesztesegmentes = VesztesegmentesE(feladat, semak, motorMunka);
  for (std::size_t k = 0; k < semak.size(); ++k) {
    if (std::find(kihagy.begin(), kihagy.end(), k) != kihagy.end()) {
      e.nemVizsgalt.push_back(k);
      continue;
    }
    if (forma == Normalforma::kBCNF && semak[k].size() == feladat.oszlopDb) {
      // The task's dependencies decide BCNF for the whole schema.
      if (!TeljesBcnfE(feladat, lezaro)) e.rosszForma.push_back(k);
      continue;
    }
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

// What the preservation test found over some components.
struct OrzesAllas {
  std::vector<std::size_t> elveszett;  // found lost, ascending
  std::size_t nyitott = 0;             // not decided within the budget
  bool tobb = false;                   // stopped once more than the allowed were lost
};

// The preservation test of every dependency of the task over `semak`, in
// three steps, each only for what the previous left: a dependency whose
// columns all stand in one component is preserved; so is one that follows
// from the dependencies of `fedes` (a cover of the task's) that lie in one
// component each, as those follow from the projections; the rest go through
// the full test while `munka` stays within `keret`. Stops once more than
// `legfeljebb` are lost (with `tobb`).
OrzesAllas OrzesVizsgal(const Oszlopfeladat& feladat, const Lezaro& lezaro, const std::vector<Fd>& fedes,
                        const std::vector<Oszlophalmaz>& semak, std::size_t keret, std::size_t& munka,
                        std::size_t legfeljebb = static_cast<std::size_t>(-1)) {
  OrzesAllas a;
  std::vector<std::vector<std::uint32_t>> oszlopSemai(feladat.oszlopDb);
  for (std::uint32_t r = 0; r < semak.size(); ++r) {
    for (const std::uint32_t c : semak[r]) oszlopSemai[c].push_back(r);
    munka += semak[r].size();
  }
  const auto Egyben = [&](const Oszlophalmaz& bal, const Oszlophalmaz& jobb) {
    const Oszlophalmaz u = Unio(bal, jobb);
    if (u.empty()) return true;
    std::uint32_t ritka = u[0];
    for (const std::uint32_t c : u) {
      if (oszlopSemai[c].size() < oszlopSemai[ritka].size()) ritka = c;
    }
    for (const std::uint32_t r : oszlopSemai[ritka]) {
      munka += u.size();
      if (Resze(u, semak[r])) return true;
    }
    return false;
  };
  std::vector<Fd> beagyazott;
  for (const Fd& g : fedes) {
    if (Egyben(g.bal, g.jobb)) beagyazott.push_back(g);
  }
  const Lezaro bl(feladat.oszlopDb, beagyazott);
  std::optional<FuggosegOrzo> orzo;
  for (std::size_t g = 0; g < feladat.fuggosegek.size(); ++g) {
    const Fd& f = feladat.fuggosegek[g];
    if (Resze(f.jobb, f.bal) || Egyben(f.bal, f.jobb)) continue;
    const std::size_t blElott = bl.Munka();
    const bool kovetkezik = munka <= keret && Resze(f.jobb, bl.Lezaras(f.bal));
    munka += bl.Munka() - blElott;
    if (kovetkezik) continue;
    if (!orzo) orzo.emplace(lezaro, semak);
    const std::size_t elott = orzo->Munka();
    const OrzesEredmeny r = munka > keret ? OrzesEredmeny{} : orzo->Vizsgal(f, keret - munka);
    munka += orzo->Munka() - elott;
    if (r.orzes == Orzes::kNemDontott) ++a.nyitott;
    if (r.orzes == Orzes::kElveszett) {
      a.elveszett.push_back(g);
      if (a.elveszett.size() > legfeljebb) {
        a.tobb = true;
        break;
      }
    }
  }
  return a;
}

// Drops, from the last component to the first, each one without which the
// decomposition stays lossless and loses no more than `elveszettDb`
// dependencies (then exactly the same ones: dropping a component only takes
// projections away). A component with a column no other holds is kept
// without a test. `nyitott` (per component) follows the components.
void FeleslegesElhagy(const Oszlopfeladat& feladat, const Lezaro& lezaro, const std::vector<Fd>& fedes,
                      std::vector<Oszlophalmaz>& semak, std::vector<bool>& nyitott, std::size_t elveszettDb,
                      std::size_t keret, std::size_t& munka, FeleslegesKereses& fk) {
  std::vector<std::size_t> elofordulas(feladat.oszlopDb, 0);
  for (const Oszlophalmaz& s : semak) {
    for (const std::uint32_t c : s) ++elofordulas[c];
  }
  for (std::size_t k = semak.size(); k-- > 0;) {
    if (std::any_of(semak[k].begin(), semak[k].end(), [&](std::uint32_t c) { return elofordulas[c] < 2; })) continue;
    if (munka > keret) {
      fk.nyitott = true;
      return;
    }
    std::vector<Oszlophalmaz> nelkule = semak;
    nelkule.erase(nelkule.begin() + static_cast<std::ptrdiff_t>(k));
    if (!VesztesegmentesE(feladat, nelkule, munka)) continue;
    const OrzesAllas o = OrzesVizsgal(feladat, lezaro, fedes, nelkule, keret, munka, elveszettDb);
    if (o.tobb || o.elveszett.size() > elveszettDb) continue;
    if (o.nyitott > 0) {
      fk.nyitott = true;
      continue;
    }
    for (const std::uint32_t c : semak[k]) --elofordulas[c];
    fk.elhagyott.push_back(std::move(semak[k]));
    semak = std::move(nelkule);
    nyitott.erase(nyitott.begin() + static_cast<std::ptrdiff_t>(k));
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
  std::size_t munka = 0;
  std::vector<bool> nyitott(csak.size(), false);
  FeleslegesElhagy(feladat, lezaro, sz.fedes.fedes, csak, nyitott, 0, korlatok.keresesMunka, munka, sz.felesleges);
  if (!sz.felesleges.elhagyott.empty()) {
    std::vector<SzintezisSema> maradt;
    for (SzintezisSema& s : sz.semak) {
      if (std::find(csak.begin(), csak.end(), s.sema) != csak.end()) maradt.push_back(std::move(s));
    }
    sz.semak = std::move(maradt);
  }

  std::size_t vetitesMunka = 0;
  JavaslatEllenorzes& e = sz.ellenorzes;
  Ellenoriz(feladat, lezaro, csak, Normalforma::k3NF, {}, korlatok, vetitesMunka, e);
  std::size_t orzesMunka = 0;
  const OrzesAllas o = OrzesVizsgal(feladat, lezaro, sz.fedes.fedes, csak, korlatok.orzesMunka, orzesMunka);
  e.nemMegorzott = o.elveszett;
  e.orzesNemDontott = o.nyitott;
  e.belsoHiba = !e.vesztesegmentes || !e.rosszForma.empty() || !e.nemMegorzott.empty();
  return sz;
}

namespace {

// Columns up to which a component's projection is computed for further
// choices of splits even when the task's dependencies already split it.
constexpr std::size_t kOlcsoVetites = 10;
// Columns of a task up to which every left side of every component is tried
// (at most 2^10 closures each); in a larger task the search walks the
// violations above only, and cannot claim the fewest lost.
constexpr std::size_t kMindenBal = 10;

// The search of the BCNF decomposition: the choices of splits walked depth
// first, the first choice first, each complete decomposition compared by the
// dependencies it loses.
class BcnfKereso {
 public:
  // `teljes`: every left side is a choice (a task of at most kMindenBal
  // columns), and choices that cannot beat the best are not followed.
  BcnfKereso(const Oszlopfeladat& feladat, const Lezaro& lezaro, const std::vector<Fd>& fedes,
             const JavaslatKorlatok& korlatok, bool teljes = false)
      : feladat_(feladat), lezaro_(lezaro), fedes_(fedes), korlatok_(korlatok), teljes_(teljes) {}

  struct Felbontas {
    std::vector<BcnfLepes> lepesek;
    std::vector<Oszlophalmaz> semak;  // final, in the order the splits made them, before any is dropped
    std::vector<bool> nyitott;        // per component: not decided, not split
    bool lepesKorlat = false;
    OrzesAllas orzes;
  };

  // The search from the whole schema; `legjobb`, when given, is the best
  // known, which only one that loses fewer replaces.
  void Keres(const Oszlophalmaz& teljes, const Felbontas* legjobb = nullptr) {
    if (legjobb != nullptr) legjobb_ = *legjobb;
    if (teljes_) BcnfTablak();
    if (teljes_ && legjobb_ && legjobb_->orzes.nyitott == 0) {
      // The dependencies that no decomposition keeps: when the best loses
      // only those, no choice does better.
      const std::vector<bool> v = Veszett({Maszk(teljes)}, {});
      for (std::size_t g = 0; g < v.size(); ++g) {
        if (v[g]) elkerulhetetlen_.push_back(g);
      }
      if (elkerulhetetlen_.size() >= legjobb_->orzes.elveszett.size()) return;
    }
    vart_.push_back(teljes);
    vartLepes_.push_back(0);
    vartKenyszer_.emplace_back();
    Bejar();
  }

  const Felbontas& Legjobb() const { return *legjobb_; }
  std::size_t Osszevetett() const { return osszevetett_; }
  // The search stopped at its budget (for a full search: also that of
  // trying every left side) with some dependency lost or undecided.
  bool Kifogyott() const {
    return kifogyott_ ||
           (hianyos_ && legjobb_ && (!legjobb_->orzes.elveszett.empty() || legjobb_->orzes.nyitott > 0));
  }
  bool Javitott() const { return javitott_; }
  std::size_t& VetitesMunka() { return vetitesMunka_; }

 private:
  struct Jeloltek {
    std::vector<BcnfLepes> lepesek;  // the splits of a component, the task's dependencies' first
    bool nyitott = false;            // none found, and its form was not decided
    bool hianyos = false;            // the budget stopped the trial of every left side: some split
                                     // may be missing
  };

  // The violating left sides of `s`: the task's dependencies' in their
  // order, then those of its projection's cover (when it fits the limits),
  // or for a larger component with a single key, the one EgyKulcsosVizsgal names.
  const Jeloltek& JeloltekKeres(const Oszlophalmaz& s) {
    const auto van = jeloltek_.find(s);
    if (van != jeloltek_.end()) return van->second;
    Jeloltek j;
    std::set<Oszlophalmaz> latott;
    std::vector<BcnfLepes> reszek;  // X ∪ (Y \ {A}) -> A, after every X -> Y
    const auto Felvesz = [&](const Oszlophalmaz& x) {
      if (!latott.insert(x).second) return;
      std::optional<BcnfLepes> l = Serto(lezaro_, s, x);
      if (!l) return;
      const Oszlophalmaz y = l->fuggoseg.jobb;
      j.lepesek.push_back(std::move(*l));
      if (y.size() < 2) return;
      for (const std::uint32_t a : y) {
        Oszlophalmaz xr = Unio(x, Kulonbseg(y, Oszlophalmaz{a}));
        if (!latott.insert(xr).second) continue;
        if (std::optional<BcnfLepes> r = Serto(lezaro_, s, xr)) reszek.push_back(std::move(*r));
      }
    };
    for (const Fd& f : feladat_.fuggosegek) Felvesz(f.bal);
    // The task's dependencies decide the whole schema.
    if (s.size() < feladat_.oszlopDb) {
      NormalformaKorlatok nk = korlatok_.normalforma;
      nk.munka = std::min(nk.munka, korlatok_.vetitesMunka - std::min(vetitesMunka_, korlatok_.vetitesMunka));
      const std::size_t elotte = lezaro_.Munka();
      // The projection's other violations only where it is cheap, so that the
      // budget is left for the components that need it to be decided.
      const bool vetit = j.lepesek.empty() || s.size() <= kOlcsoVetites;
      if (vetit && s.size() <= nk.oszlop && s.size() < 31 && (std::size_t{1} << s.size()) <= nk.munka) {
        if (const std::optional<std::vector<Fd>> fedes = Vetites(lezaro_, s, nk.munka)) {
          for (const Fd& f : *fedes) Felvesz(f.bal);
        } else {
          j.nyitott = j.lepesek.empty();
        }
      } else if (j.lepesek.empty()) {
        const std::optional<EgyKulcsos> e = EgyKulcsosVizsgal(lezaro_, s, nk.munka);
        if (!e) {
          j.nyitott = true;
        } else {
          for (const Megsertes& m : e->megsertesek) {
            if (m.forma == Normalforma::kBCNF) Felvesz(m.fuggoseg.bal);
          }
        }
      }
      vetitesMunka_ += lezaro_.Munka() - elotte;
    }
    for (BcnfLepes& l : reszek) j.lepesek.push_back(std::move(l));
    // Then, in a task of at most kMindenBal columns, every other left side
    // X ⊆ S, in the order of their bits, that gives a single column A
    // besides itself (S splits into X ∪ {A} and S \ {A}). These reach the
    // fewest lost of all splits: a split on any X with C = X+ ∩ S is also
    // reached, up to one more component inside C, by the split on C \ {A}
    // for an A of C \ X (its closure is C) and then, in S \ {A}, on X;
    // more components only keep more. Each closure is work of the search.
    if (teljes_) {
      // The full search needs only these: the violations above are among
      // the splits they stand for.
      j.lepesek.clear();
      j.nyitott = false;
      latott.clear();
      const std::size_t elotte = lezaro_.Munka();
      Oszlophalmaz x;
      for (std::uint32_t m = 0; m < (std::uint32_t{1} << s.size()) && !j.hianyos; ++m) {
        x.clear();
        std::uint32_t kod = 0;  // X over the task's columns
        for (std::size_t b = 0; b < s.size(); ++b) {
          if (m & (std::uint32_t{1} << b)) {
            x.push_back(s[b]);
            kod |= std::uint32_t{1} << s[b];
          }
        }
        if (!latott.insert(x).second) continue;
        // X+ is the same in every component: each is computed once.
        auto [hol, uj] = lezarasok_.try_emplace(kod);
        if (uj) hol->second = lezaro_.Lezaras(x);
        const Oszlophalmaz* lez = &hol->second;
        const Oszlophalmaz elso = Metszet(*lez, s);
        if (elso.size() == x.size() + 1 && elso.size() != s.size()) {
          const Oszlophalmaz y = Kulonbseg(elso, x);
          j.lepesek.push_back(BcnfLepes{s, Fd{x, y}, Kulonbseg(s, *lez), elso, Kulonbseg(s, y)});
        }
        j.hianyos = munka_ + (lezaro_.Munka() - elotte) > korlatok_.keresesMunka;
      }
      munka_ += lezaro_.Munka() - elotte;
      // Of two such splits taking the same A, the one with the larger first
      // part X ∪ {A} reaches the other's components too (its first part
      // splits on the smaller X into that X ∪ {A} and the rest without A).
      std::vector<BcnfLepes> maximalis;
      for (const BcnfLepes& l : j.lepesek) {
        const bool fedett = std::any_of(j.lepesek.begin(), j.lepesek.end(), [&](const BcnfLepes& m) {
          return m.fuggoseg.jobb == l.fuggoseg.jobb && m.elso.size() > l.elso.size() && Resze(l.elso, m.elso);
        });
        if (!fedett) maximalis.push_back(l);
      }
      j.lepesek = std::move(maximalis);
    }
    return jeloltek_.emplace(s, std::move(j)).first->second;
  }

  void Bejar() {
    if (megallt_) return;
    if (vart_.empty()) {
      Ertekel();
      return;
    }
    // A full search takes first the waiting component of the fewest
    // choices: one that must lose a dependency is met early.
    std::size_t elso = vart_.size() - 1;
    if (teljes_) {
      std::size_t legkevesebb = static_cast<std::size_t>(-1);
      for (std::size_t k = vart_.size(); k-- > 0;) {
        const std::size_t db = JeloltekKeres(vart_[k]).lepesek.size();
        if (db < legkevesebb) {
          legkevesebb = db;
          elso = k;
        }
      }
      std::swap(vart_[elso], vart_.back());
      std::swap(vartLepes_[elso], vartLepes_.back());
      std::swap(vartKenyszer_[elso], vartKenyszer_.back());
    }
    const Oszlophalmaz s = vart_.back();
    const std::size_t sLepes = vartLepes_.back();
    std::vector<std::size_t> sKenyszer = std::move(vartKenyszer_.back());
    vart_.pop_back();
    vartLepes_.pop_back();
    vartKenyszer_.pop_back();
    const Jeloltek* j = nullptr;
    if (aktualis_.lepesek.size() == korlatok_.lepes) {
      aktualis_.lepesKorlat = true;
    } else {
      j = &JeloltekKeres(s);
    }
    if (j != nullptr && j->hianyos) hianyos_ = true;
    if (j == nullptr || j->lepesek.empty()) {
      aktualis_.semak.push_back(s);
      aktualis_.nyitott.push_back(j == nullptr || j->nyitott);
      lepesbol_.push_back(sLepes);
      Bejar();
      aktualis_.semak.pop_back();
      aktualis_.nyitott.pop_back();
      lepesbol_.pop_back();
    } else {
      for (std::size_t i = 0; i < j->lepesek.size() && !megallt_; ++i) {
        const BcnfLepes& l = j->lepesek[i];
        aktualis_.lepesek.push_back(l);
        vart_.push_back(l.masodik);
        vart_.push_back(l.elso);
        vartLepes_.insert(vartLepes_.end(), 2, aktualis_.lepesek.size());
        vartKenyszer_.resize(vartKenyszer_.size() + 2);
        if (!Bejart() && !Remenytelen()) Bejar();
        vart_.pop_back();
        vart_.pop_back();
        vartLepes_.resize(vartLepes_.size() - 2);
        vartKenyszer_.resize(vartKenyszer_.size() - 2);
        aktualis_.lepesek.pop_back();
      }
    }
    if (j == nullptr) aktualis_.lepesKorlat = false;
    vart_.push_back(s);
    vartLepes_.push_back(sLepes);
    vartKenyszer_.push_back(std::move(sKenyszer));
    std::swap(vart_[elso], vart_.back());
    std::swap(vartLepes_[elso], vartLepes_.back());
    std::swap(vartKenyszer_[elso], vartKenyszer_.back());
  }

  static std::uint64_t Maszk(const Oszlophalmaz& h) {
    std::uint64_t m = 0;
    for (const std::uint32_t o : h) m |= std::uint64_t{1} << o;
    return m;
  }

  // The closure of every set of columns, and which sets are in BCNF (each
  // proper subset Z has Z+ ∩ S either Z or S): at most 3^10 steps, work of
  // the search.
  void BcnfTablak() {
    const std::uint64_t n = std::uint64_t{1} << feladat_.oszlopDb;
    const std::size_t elotte = lezaro_.Munka();
    lez_.resize(n);
    for (std::uint64_t m = 0; m < n; ++m) lez_[m] = lezaro_.MaszkLezaras(m);
    munka_ += lezaro_.Munka() - elotte;
    bcnf_.assign(n, true);
    for (std::uint64_t m = 1; m < n; ++m) {
      // A subset of a schema in BCNF is in BCNF: only the sets whose every
      // one-smaller subset is need their own test.
      for (std::uint64_t t = m; t != 0 && bcnf_[m]; t &= t - 1) bcnf_[m] = bcnf_[m & ~(t & -t)];
      for (std::uint64_t z = (m - 1) & m; bcnf_[m] && z != 0; z = (z - 1) & m) {
        const std::uint64_t c = lez_[z] & m;
        bcnf_[m] = c == z || c == m;
        ++munka_;
      }
    }
    fdMaszk_.clear();
    for (const Fd& f : feladat_.fuggosegek) fdMaszk_.emplace_back(Maszk(f.bal), Maszk(f.jobb));
  }

  // The largest subsets of `w` in BCNF: the leaves of every decomposition
  // the splits make of w are among their subsets.
  const std::vector<std::uint64_t>& MaxBcnf(std::uint64_t w) {
    auto [hol, uj] = maxBcnf_.try_emplace(w);
    if (!uj) return hol->second;
    for (std::uint64_t m = w;; m = (m - 1) & w) {
      bool maximalis = bcnf_[m];
      for (std::uint64_t t = w & ~m; t != 0 && maximalis; t &= t - 1) maximalis = !bcnf_[m | (t & -t)];
      if (maximalis) hol->second.push_back(m);
      ++munka_;
      if (m == 0) break;
    }
    munka_ += std::size_t{1} << std::popcount(w);
    return hol->second;
  }

  // The task's dependencies that the projections on `vegso` and on the
  // largest BCNF subsets of each of `varo` do not keep (the textbook test:
  // Z grows by (Z ∩ Ri)+ ∩ Ri). Every decomposition the splits reach from
  // those components loses them: its leaves lie within these, and a smaller
  // component's projection follows from a larger one's.
  std::vector<bool> Veszett(const std::vector<std::uint64_t>& varo, const std::vector<std::uint64_t>& vegso) {
    std::vector<std::uint64_t> csalad = vegso;
    for (const std::uint64_t w : varo) {
      const std::vector<std::uint64_t>& mb = MaxBcnf(w);
      csalad.insert(csalad.end(), mb.begin(), mb.end());
    }
    std::vector<bool> ki(fdMaszk_.size(), false);
    for (std::size_t g = 0; g < fdMaszk_.size(); ++g) {
      std::uint64_t z = fdMaszk_[g].first, elozo = 0;
      do {
        elozo = z;
        for (const std::uint64_t r : csalad) z |= lez_[z & r] & r;
        munka_ += csalad.size();
      } while (z != elozo && (fdMaszk_[g].second & ~z) != 0);
      ki[g] = (fdMaszk_[g].second & ~z) != 0;
    }
    return ki;
  }

  // The dependencies that every split of the waiting component `k` loses,
  // the other components as they stand: any decomposition reached from here
  // splits it and loses them (further splits only take projections away).
  // Empty when it has no split or the budget leaves a test undecided.
  std::vector<std::size_t> Kenyszer(std::size_t k) {
    const Jeloltek& j = JeloltekKeres(vart_[k]);
    std::vector<std::size_t> ki;
    if (j.lepesek.empty()) return ki;
    std::vector<Oszlophalmaz> semak = aktualis_.semak;
    for (std::size_t m = 0; m < vart_.size(); ++m) {
      if (m != k) semak.push_back(vart_[m]);
    }
    semak.resize(semak.size() + 2);
    for (std::size_t i = 0; i < j.lepesek.size(); ++i) {
      if (munka_ > korlatok_.keresesMunka) return {};
      semak[semak.size() - 2] = j.lepesek[i].elso;
      semak.back() = j.lepesek[i].masodik;
      const OrzesAllas o = OrzesVizsgal(feladat_, lezaro_, fedes_, semak,
                                        std::min(korlatok_.keresesMunka, munka_ + korlatok_.orzesMunka), munka_);
      if (o.nyitott > 0) return {};
      if (i == 0) {
        ki = o.elveszett;
      } else {
        std::vector<std::size_t> mindketto;
        std::set_intersection(ki.begin(), ki.end(), o.elveszett.begin(), o.elveszett.end(),
                              std::back_inserter(mindketto));
        ki = std::move(mindketto);
      }
      if (ki.empty()) break;
    }
    return ki;
  }

  // Whether the components so far (final and waiting, as a multiset) were
  // reached before by other splits: every decomposition from them was then
  // weighed or ruled out. Only while every split is tried, as Remenytelen.
  bool Bejart() {
    if (!teljes_) return false;
    std::vector<Oszlophalmaz> semak = aktualis_.semak;
    semak.insert(semak.end(), vart_.begin(), vart_.end());
    std::sort(semak.begin(), semak.end());
    for (const Oszlophalmaz& s : semak) munka_ += s.size();
    return !reszek_.insert(std::move(semak)).second;
  }

  // Whether the components so far (final and waiting) already lose as many
  // of the task's dependencies as the best decomposition: further splits
  // only take projections away, so none of their decompositions loses fewer.
  // Only while every split is tried: a search that cannot reach all of them
  // spends its work on whole decompositions instead.
  bool Remenytelen() {
    if (!teljes_ || !legjobb_ || legjobb_->orzes.nyitott > 0 || legjobb_->orzes.elveszett.empty()) return false;
    if (munka_ > korlatok_.keresesMunka) {
      megallt_ = kifogyott_ = true;
      return true;
    }
    const std::size_t legfeljebb = legjobb_->orzes.elveszett.size() - 1;
    std::vector<std::uint64_t> varo, vegso;
    for (const Oszlophalmaz& s : vart_) varo.push_back(Maszk(s));
    for (const Oszlophalmaz& s : aktualis_.semak) vegso.push_back(Maszk(s));
    const std::vector<bool> most = Veszett(varo, vegso);
    if (static_cast<std::size_t>(std::count(most.begin(), most.end(), true)) > legfeljebb) return true;
    // Those lost now, and those each waiting component loses whichever way
    // it is split (for the two just made; the others' stand from theirs).
    for (std::size_t k = vart_.size() - 2; k < vart_.size(); ++k) vartKenyszer_[k] = Kenyszer(k);
    if (munka_ > korlatok_.keresesMunka) {
      megallt_ = kifogyott_ = true;
      return true;
    }
    std::vector<bool> veszett(feladat_.fuggosegek.size(), false);
    std::size_t db = 0;
    const auto Jelol = [&](std::size_t g) { db += !veszett[g]; veszett[g] = true; };
    for (std::size_t g = 0; g < most.size(); ++g) {
      if (most[g]) Jelol(g);
    }
    for (const std::size_t g : elkerulhetetlen_) Jelol(g);
    for (const std::vector<std::size_t>& k : vartKenyszer_) {
      for (const std::size_t g : k) Jelol(g);
    }
    return db > legfeljebb;
  }

  // Compares the decomposition just completed with the best so far. Its
  // components are put in the order of the splits that made them (a split's
  // first part before its second), as the steps read.
  void Ertekel() {
    std::vector<std::size_t> sorrend(aktualis_.semak.size());
    for (std::size_t k = 0; k < sorrend.size(); ++k) sorrend[k] = k;
    std::stable_sort(sorrend.begin(), sorrend.end(),
                     [&](std::size_t a, std::size_t b) { return lepesbol_[a] < lepesbol_[b]; });
    Felbontas rendezett;
    rendezett.lepesek = aktualis_.lepesek;
    rendezett.lepesKorlat = aktualis_.lepesKorlat;
    for (const std::size_t k : sorrend) {
      rendezett.semak.push_back(aktualis_.semak[k]);
      rendezett.nyitott.push_back(aktualis_.nyitott[k]);
    }
    Ertekel(rendezett);
  }

  void Ertekel(const Felbontas& aktualis) {
    std::vector<Oszlophalmaz> semak;
    const std::vector<bool> ki = Tartalmazottak(aktualis.semak);
    for (std::size_t k = 0; k < ki.size(); ++k) {
      if (!ki[k]) semak.push_back(aktualis.semak[k]);
    }
    // Other choices often reach the same components: each set is weighed once.
    if (++bejart_ > kBejartSzorzo * korlatok_.felbontas) {
      megallt_ = kifogyott_ = true;
      return;
    }
    std::vector<Oszlophalmaz> rendezett = semak;
    std::sort(rendezett.begin(), rendezett.end());
    if (!latott_.insert(std::move(rendezett)).second) return;
    if (!legjobb_) {
      // The first one: the whole preservation budget of a check.
      std::size_t m = 0;
      legjobb_ = aktualis;
      legjobb_->orzes = OrzesVizsgal(feladat_, lezaro_, fedes_, semak, korlatok_.orzesMunka, m);
    } else {
      if (osszevetett_ >= korlatok_.felbontas || munka_ > korlatok_.keresesMunka) {
        megallt_ = kifogyott_ = true;
        return;
      }
      const std::size_t legfeljebb = legjobb_->orzes.elveszett.size() - 1;
      const OrzesAllas o = OrzesVizsgal(feladat_, lezaro_, fedes_, semak,
                                        std::min(korlatok_.keresesMunka, munka_ + korlatok_.orzesMunka), munka_,
                                        legfeljebb);
      if (o.nyitott > 0 && !o.tobb) {
        megallt_ = kifogyott_ = true;
        return;
      }
      if (!o.tobb) {
        legjobb_ = aktualis;
        legjobb_->orzes = o;
        javitott_ = true;
      }
    }
    ++osszevetett_;
    // Nothing lost: no choice does better. Something undecided: no choice can be compared.
    if (legjobb_->orzes.elveszett.empty() || legjobb_->orzes.nyitott > 0) {
      megallt_ = true;
      kifogyott_ = !legjobb_->orzes.elveszett.empty() || legjobb_->orzes.nyitott > 0;
    }
  }

  const Oszlopfeladat& feladat_;
  const Lezaro& lezaro_;
  const std::vector<Fd>& fedes_;
  const JavaslatKorlatok& korlatok_;
  // Complete decompositions walked at most, per one compared.
  static constexpr std::size_t kBejartSzorzo = 8;

  std::map<Oszlophalmaz, Jeloltek> jeloltek_;
  std::map<std::uint32_t, Oszlophalmaz> lezarasok_;  // X+ by X's columns as bits (small tasks only)
  std::set<std::vector<Oszlophalmaz>> latott_;  // the component sets weighed, sorted
  std::set<std::vector<Oszlophalmaz>> reszek_;  // the components after each split walked, sorted
  std::size_t bejart_ = 0;
  std::vector<Oszlophalmaz> vart_;  // components still to examine: the last one next
  std::vector<std::size_t> vartLepes_, lepesbol_;  // per waiting and per final component: the split that made it
  std::vector<std::vector<std::size_t>> vartKenyszer_;  // per waiting component: Kenyszer when it was made
  std::vector<std::size_t> elkerulhetetlen_;  // kept by no decomposition the splits reach
  std::vector<std::uint64_t> lez_;            // the closure of each set of columns (full search only)
  std::vector<bool> bcnf_;                    // whether each set of columns is in BCNF (full search only)
  std::vector<std::pair<std::uint64_t, std::uint64_t>> fdMaszk_;  // the task's dependencies as masks
  std::map<std::uint64_t, std::vector<std::uint64_t>> maxBcnf_;   // MaxBcnf by component
  Felbontas aktualis_;
  std::optional<Felbontas> legjobb_;
  std::size_t osszevetett_ = 0, munka_ = 0, vetitesMunka_ = 0;
  bool teljes_ = false;
  bool megallt_ = false, kifogyott_ = false;
  bool hianyos_ = false;   // a component's left sides were not all tried
  bool javitott_ = false;  // a decomposition replaced the one given
};

}  // namespace

BcnfFelbontas BcnfFelbontasKeszit(const Oszlopfeladat& feladat, const JavaslatKorlatok& korlatok,
                                  const Szintezis* szintezis) {
  BcnfFelbontas b;
  const Lezaro lezaro(feladat.oszlopDb, feladat.fuggosegek);
  const FedesLepesek fedes = MinimalisFedes(feladat);
  const Oszlophalmaz minden = MindenOszlopa(feladat.oszlopDb);
  std::size_t vetitesMunka = 0;
  const bool teljesBcnf = TeljesBcnfE(feladat, lezaro);
  std::vector<Oszlophalmaz> semak;
  std::vector<bool> nyitott;
  OrzesAllas orzes;
  if (!teljesBcnf && szintezis != nullptr && !szintezis->ellenorzes.belsoHiba &&
      szintezis->ellenorzes.orzesNemDontott == 0 &&
      std::all_of(szintezis->semak.begin(), szintezis->semak.end(), [&](const SzintezisSema& s) {
        const SemaVizsgalat v = Vizsgal(lezaro, s.sema, korlatok, vetitesMunka);
        return v.forma == Normalforma::kBCNF;
      })) {
    b.szintezisbol = true;
    for (const SzintezisSema& s : szintezis->semak) semak.push_back(s.sema);
    nyitott.assign(semak.size(), false);
  } else {
    BcnfKereso kereso(feladat, lezaro, fedes.fedes, korlatok);
    kereso.Keres(minden);
    vetitesMunka += kereso.VetitesMunka();
    const BcnfKereso::Felbontas* legjobb = &kereso.Legjobb();
    b.osszevetett = kereso.Osszevetett();
    b.keresesKifogyott = kereso.Kifogyott();
    const bool vesztes = !legjobb->orzes.elveszett.empty() || legjobb->orzes.nyitott > 0;
    // The violations above are not every choice of splits: in a small task
    // every left side is tried too, with the best so far to beat; in a
    // larger one the search cannot say that none loses fewer.
    std::optional<BcnfKereso> teljes;
    if (vesztes && legjobb->orzes.nyitott == 0 && feladat.oszlopDb <= kMindenBal) {
      teljes.emplace(feladat, lezaro, fedes.fedes, korlatok, true);
      teljes->Keres(minden, legjobb);
      vetitesMunka += teljes->VetitesMunka();
      b.osszevetett += teljes->Osszevetett();
      b.keresesKifogyott = teljes->Kifogyott();
      if (teljes->Javitott()) legjobb = &teljes->Legjobb();
    } else if (vesztes && feladat.oszlopDb > kMindenBal) {
      b.keresesKifogyott = true;
    }
    const BcnfKereso::Felbontas& f = *legjobb;
    b.lepesek = f.lepesek;
    b.lepesKorlat = f.lepesKorlat;
    const std::vector<bool> ki = Tartalmazottak(f.semak);
    for (std::size_t k = 0; k < f.semak.size(); ++k) {
      if (ki[k]) {
        b.elhagyott.push_back(f.semak[k]);
      } else {
        semak.push_back(f.semak[k]);
        nyitott.push_back(f.nyitott[k]);
      }
    }
    orzes = f.orzes;
    if (orzes.nyitott == 0) {
      std::size_t munka = 0;
      FeleslegesElhagy(feladat, lezaro, fedes.fedes, semak, nyitott, orzes.elveszett.size(), korlatok.keresesMunka,
                       munka, b.felesleges);
    } else {
      b.felesleges.nyitott = true;
    }
  }
  for (std::size_t k = 0; k < semak.size(); ++k) {
    if (nyitott[k]) b.nemDontott.push_back(k);
  }
  b.semak = std::move(semak);
  JavaslatEllenorzes& e = b.ellenorzes;
  Ellenoriz(feladat, lezaro, b.semak, Normalforma::kBCNF, b.nemDontott, korlatok, vetitesMunka, e);
  std::size_t orzesMunka = 0;
  const OrzesAllas o = OrzesVizsgal(feladat, lezaro, fedes.fedes, b.semak, korlatok.orzesMunka, orzesMunka);
  b.elveszett = e.nemMegorzott = o.elveszett;
  e.orzesNemDontott = o.nyitott;
  e.belsoHiba = !e.vesztesegmentes || !e.rosszForma.empty() || (b.szintezisbol && !b.elveszett.empty());
  return b;
}
