#include "ertekeles/ertekeles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "feladat/feladat.h"
#include "feladat/nevmutatas.h"
#include "itelet/ellenpelda.h"
#include "itelet/fuggosegorzes.h"
#include "itelet/javaslat.h"
#include "itelet/javitas.h"
#include "itelet/keretek.h"
#include "itelet/kulcs.h"
#include "itelet/normalforma.h"

namespace {

constexpr std::size_t kKulcsMunka = 4'000'000;  // closure work of the key listing
// The closure work within which every key of a task is listed, however many
// (a task whose 2^n subsets times its size fit it).
constexpr std::size_t kKulcsReszhalmazMunka = 16'000'000;

// Rounds to two decimals, halves away from zero: a share of 2/3 with weight 1 becomes 0.67.
double Kerekit(double x) { return std::round(x * 100.0) / 100.0; }

// The judge of one answer: the task in column form and the facts of the
// task, each computed when an item first needs it.
class Biro {
 public:
  Biro(const Feladat& f, Visszajelzes v, const std::map<Oszlophalmaz, Oszlophalmaz>& irasSorrend)
      : f_(f),
        irasSorrend_(irasSorrend),
        of_(OszlopfeladatKeszit(f)),
        lezaro_(of_.oszlopDb, of_.fuggosegek),
        minden_(MindenOszlopa(of_.oszlopDb)),
        megoldas_(v == Visszajelzes::kMegoldas) {
    ures_.oszlopDb = of_.oszlopDb;
    ures_.fuggosegek = of_.fuggosegek;
    std::size_t meret = 0;
    for (const auto& s : of_.semak) meret += s.size();
    for (const auto& d : of_.fuggosegek) meret += d.bal.size() + d.jobb.size();
    orzesKeret_ = kOrzesKeretAlap + kOrzesKeretSzorzo * meret;
  }

  TetelEredmeny Vesztesegmentes(bool valasz);
  TetelEredmeny Lezarasok(const std::vector<LezarasValasz>& valasz, std::size_t olvashatatlan);
  TetelEredmeny Kulcsok(const std::vector<Oszlophalmaz>& valasz);
  TetelEredmeny Fedes(const std::vector<Fd>& valasz);
  TetelEredmeny Normalformak(const std::vector<NfValasz>& valasz, const std::vector<std::size_t>& olvashatatlan);
  TetelEredmeny TeljesNormalforma(Normalforma valasz);
  TetelEredmeny Fuggosegorzo(bool valasz);
  TetelEredmeny Elveszett(const std::vector<Fd>& valasz);
  TetelEredmeny Javitas(const std::optional<Oszlophalmaz>& valasz);
  TetelEredmeny Felbontas(const std::vector<Oszlophalmaz>& valasz, Normalforma cel);
  TetelEredmeny BcnfValasztas(const std::vector<Oszlophalmaz>& valasz);
  TetelEredmeny TanuSor(const std::optional<std::size_t>& valasz);

 private:
  // The names of a set, in the order the answer wrote it when it did.
  std::string Nevek(const Oszlophalmaz& h) const {
    if (h.empty()) return "\xE2\x88\x85";  // ∅
    const auto irt = irasSorrend_.find(h);
    const Oszlophalmaz& sorrend = irt == irasSorrend_.end() ? h : irt->second;
    std::string ki;
    for (std::size_t i = 0; i < sorrend.size(); ++i) {
      if (i) ki += ',';
      NevMutat(f_.teljesSema().attributumok[sorrend[i]], ki);
    }
    return ki;
  }
  std::string FdSz(const Fd& d) const {
    return (d.bal.empty() ? std::string{} : Nevek(d.bal)) + "->" + (d.jobb.empty() ? std::string{} : Nevek(d.jobb));
  }
  std::string Lista(const std::vector<Oszlophalmaz>& l) const {
    std::string ki;
    for (std::size_t i = 0; i < l.size(); ++i) ki += (i ? " | " : "") + Nevek(l[i]);
    return ki;
  }
  std::string FdLista(const std::vector<Fd>& l) const {
    std::string ki;
    for (std::size_t i = 0; i < l.size(); ++i) ki += (i ? "; " : "") + FdSz(l[i]);
    return ki;
  }
  // The task's component i, and the answer's own decomposition's.
  static std::string R(std::size_t i) {
    std::string ki(1, 'R');
    ki += std::to_string(i + 1);
    return ki;
  }
  static std::string S(std::size_t i) {
    std::string ki(1, 'S');
    ki += std::to_string(i + 1);
    return ki;
  }

  // The closure is taken under the dependencies of the whole task and then compared with the given
  // component, so dependencies that lead through columns outside the component count too. The set
  // need not be minimal.
  bool SzuperkulcsE(const Oszlophalmaz& x, const Oszlophalmaz& sema) const {
    return Resze(sema, lezaro_.Lezaras(x));
  }
  // Holds for trivial dependencies as well, because a closure contains its own starting set.
  // Callers that must reject those test for them separately.
  bool KovetkezikE(const Fd& d) const { return Resze(d.jobb, lezaro_.Lezaras(d.bal)); }

  const std::optional<std::size_t>& Tanu() {
    if (!tanu_) tanu_ = f_.TanuSor();
    return *tanu_;
  }
  // The keys of the whole schema: every one of them, however many, when
  // the task fits the budget (its 2^n subsets times its size within
  // kKulcsReszhalmazMunka, so that even one closure per subset would), else
  // at most kMagyarazatMaxKulcs of them; `teljes` false past the budget.
  const KulcsLista& TeljesKulcsok() {
    if (!kulcsok_) {
      std::size_t meret = of_.oszlopDb;
      for (const auto& d : of_.fuggosegek) meret += d.bal.size() + d.jobb.size();
      const bool kicsi = of_.oszlopDb < 40 && (std::size_t{1} << of_.oszlopDb) <= kKulcsReszhalmazMunka / std::max<std::size_t>(meret, 1);
      kulcsok_ = kicsi ? KulcsokKeretben(lezaro_, minden_, of_.fuggosegek, std::numeric_limits<std::size_t>::max(), kKulcsReszhalmazMunka)
                       : KulcsokKeretben(lezaro_, minden_, of_.fuggosegek, kMagyarazatMaxKulcs, kKulcsMunka);
    }
    return *kulcsok_;
  }
  // The judgement of a set of columns as a component, within the shared
  // projection budget.
  const SemaVizsgalat& Vizsgalat(const Oszlophalmaz& s) {
    auto it = vizsgalatok_.find(s);
    if (it != vizsgalatok_.end()) return it->second;
    NormalformaKorlatok k;
    k.munka = std::min(k.munka, kMagyarazatVetitesMunka - std::min(vetitesMunka_, kMagyarazatVetitesMunka));
    const std::size_t elotte = lezaro_.Munka();
    SemaVizsgalat v = SemaVizsgal(lezaro_, s, k);
    vetitesMunka_ += lezaro_.Munka() - elotte;
    return vizsgalatok_.emplace(s, std::move(v)).first->second;
  }
  // The preservation test of `d` over `semak`: preserved at once when one
  // component holds all its columns, else by the full test, without a
  // budget for a task within the explanation's limits (as the explanation
  // decides it) and within `keret` past them.
  // The test's Z depends on the left side alone, so it runs once per left
  // side (to its end) and is kept in `zk`: nothing when the budget ran out.
  using ZTar = std::map<Oszlophalmaz, std::optional<Oszlophalmaz>>;
  Orzes OrzesDonto(const FuggosegOrzo& orzo, const std::vector<Oszlophalmaz>& semak, const Fd& d,
                   std::size_t keret, ZTar& zk) const {
    const Oszlophalmaz oszlopai = Unio(d.bal, d.jobb);
    for (const auto& s : semak)
      if (Resze(oszlopai, s)) return Orzes::kMegorzott;
    auto it = zk.find(d.bal);
    if (it == zk.end()) {
      const Fd egesz{d.bal, minden_};
      const OrzesEredmeny e = KorlatonBelulE() ? orzo.Vizsgal(egesz) : orzo.Vizsgal(egesz, keret);
      std::optional<Oszlophalmaz> z;
      if (e.orzes != Orzes::kNemDontott) z = e.z;
      it = zk.emplace(d.bal, std::move(z)).first;
    }
    if (!it->second) return Orzes::kNemDontott;
    return Resze(d.jobb, *it->second) ? Orzes::kMegorzott : Orzes::kElveszett;
  }
  bool KorlatonBelulE() const {
    return of_.semak.size() <= kMagyarazatMaxSor && of_.oszlopDb <= kMagyarazatMaxOszlop;
  }
  // The preservation test of every task dependency over the task's
  // components; past the explanation's limits within one budget for all.
  const std::vector<Orzes>& OrzesLista() {
    if (!orzes_) {
      orzes_.emplace();
      FuggosegOrzo orzo(lezaro_, of_.semak);
      for (const Fd& d : of_.fuggosegek) {
        const std::size_t munka = orzo.Munka();
        orzes_->push_back(OrzesDonto(orzo, of_.semak, d, orzesKeret_ > munka ? orzesKeret_ - munka : 0, semakZ_));
      }
    }
    return *orzes_;
  }
  // The all-a row of the engine on `semak` alone, under the task's
  // dependencies.
  std::optional<std::size_t> SemakTanuja(const std::vector<Oszlophalmaz>& semak) const {
    return BovitettTanuSor(ures_, semak);
  }

  // Does X -> Y (inside `s`) break the form `cel` of the component `s`, whose
  // judgement is `v`? Nothing when its keys are not all known.
  std::optional<bool> TorikE(const Fd& d, const Oszlophalmaz& s, const SemaVizsgalat& v, Normalforma cel) const {
    // Columns that are already on the left prove nothing: {0,1}->{1,2} is judged by column 2
    // alone.
    const Oszlophalmaz uj = Kulonbseg(d.jobb, d.bal);
    // A dependency that leaves the component, is trivial or does not follow from the task cannot
    // break a form, so the answer is a definite no, not an undecided one.
    if (!Resze(d.bal, s) || !Resze(d.jobb, s) || uj.empty() || !KovetkezikE(d)) return false;
    const bool szuper = SzuperkulcsE(d.bal, s);
    // BCNF asks only whether the left side is a superkey, so it is decided before the test for a
    // complete key list. The weaker forms need the keys to tell which columns are prime.
    if (cel == Normalforma::kBCNF) return !szuper;
    if (!v.kulcsok.teljes) return std::nullopt;
    // A column is prime when it occurs in some key of the component. The binary search needs each
    // key's columns in ascending order.
    const auto PrimE = [&](std::uint32_t a) {
      for (const auto& k : v.kulcsok.kulcsok)
        if (std::binary_search(k.begin(), k.end(), a)) return true;
      return false;
    };
    bool nemPrim = false;
    for (std::uint32_t a : uj) nemPrim = nemPrim || !PrimE(a);
    // When each new column is prime, neither 3NF nor 2NF is broken, whatever the left side is.
    if (!nemPrim) return false;
    if (cel == Normalforma::k3NF) return !szuper;
    if (cel == Normalforma::k2NF) {
      // 2NF breaks when the left side is a proper part of a key; the size comparison rules out the
      // whole key. With the single key {0,1}, 0->2 breaks it, while 2->3 does not and is a matter
      // for 3NF.
      for (const auto& k : v.kulcsok.kulcsok)
        if (d.bal.size() < k.size() && Resze(d.bal, k)) return true;
      return false;
    }
    return false;
  }

  // A finding is stated only once a second test by its definition confirms
  // it; one that does not is a fault of the grader, never a message.
  static void Igazol(bool igaz, std::string_view kod) {
    if (!igaz) throw std::logic_error("az ertekeles " + std::string(kod) + " megallapitasa nem igazolhato");
  }
  // Does the engine, run again on the components alone (the extended run,
  // not the task's own), give the same verdict as Tanu()? Once per answer.
  bool DontesIgazolja() {
    if (!dontesIgazolt_) dontesIgazolt_ = SemakTanuja(of_.semak).has_value() == Tanu().has_value();
    return *dontesIgazolt_;
  }
  // The preservation of `d` over the task's components is `vart`, by a test
  // of `d` alone (not through the Z of its left side); past the
  // explanation's limits the budgeted test stands.
  bool OrzesIgazolja(const Fd& d, Orzes vart) const {
    return !KorlatonBelulE() || FuggosegOrzes(lezaro_, of_.semak, d).orzes == vart;
  }
  // Does `d` follow from the dependencies of `fedes` other than `d` itself?
  bool FedesbolKovetkezikE(const std::vector<Fd>& fedes, const Fd& d) const {
    std::vector<Fd> tobbi;
    for (const Fd& e : fedes)
      if (!(e == d)) tobbi.push_back(e);
    return Resze(d.jobb, Lezaro(of_.oszlopDb, tobbi).Lezaras(d.bal));
  }
  // Is `fedes`, as written, a minimal cover of the task's dependencies:
  // equivalent to them, one column on each right side, no extraneous left
  // column, no dependency implied by the others, none repeated?
  bool MinimalisFedesE(const std::vector<Fd>& fedes) const {
    const Lezaro g(of_.oszlopDb, fedes);
    for (const Fd& d : of_.fuggosegek)
      if (!Resze(d.jobb, g.Lezaras(d.bal))) return false;
    for (std::size_t i = 0; i < fedes.size(); ++i) {
      const Fd& d = fedes[i];
      if (d.jobb.size() != 1 || Resze(d.jobb, d.bal) || !KovetkezikE(d)) return false;
      if (Resze(d.jobb, g.LezarasNelkule(d.bal, i))) return false;
      for (std::uint32_t c : d.bal) {
        Oszlophalmaz bal = d.bal;
        bal.erase(std::find(bal.begin(), bal.end(), c));
        if (Resze(d.jobb, lezaro_.Lezaras(bal))) return false;
      }
    }
    return true;
  }

  // Findings keep the order in which they are added, and TetelKod reports the first one as the
  // code of the item, so the order of the calls shows in the output.
  void M(TetelEredmeny& t, std::string kod, Uz uz, std::vector<std::string> ertekek = {}) const {
    t.megallapitasok.push_back({std::move(kod), uz, std::move(ertekek)});
  }
  // Adds the finding only at the feedback level that reveals solutions. The callers build the
  // values before this test, so costly ones are worth guarding at the call, as Javitas does.
  void Megoldas(TetelEredmeny& t, Uz uz, std::vector<std::string> ertekek = {}) const {
    if (megoldas_) M(t, "MEGOLDAS", uz, std::move(ertekek));
  }
  // An item starts as wrong with no points. The weight is not known here; Ertekel fills in the
  // maximum after judging.
  static TetelEredmeny Uj(Tetel t) { return TetelEredmeny{t, 0, 0, Allapot::kHibas, {}}; }
  // Sets the state from the share of the item's points (0..1) earned.
  static void Zar(TetelEredmeny& t, double arany) {
    arany = std::clamp(arany, 0.0, 1.0);
    t.pont = arany;  // scaled by the weight later
    // The tolerance absorbs rounding in shares built from sums and divisions. The entry for a
    // correct item goes to the front, so it becomes the item's code even when a note, such as one
    // on an undecided component, was added earlier.
    if (arany >= 1.0 - 1e-9) {
      t.allapot = Allapot::kHelyes;
      t.megallapitasok.insert(t.megallapitasok.begin(), Megallapitas{"HELYES", Uz::kErtHelyes, {}});
    } else {
      // A share between the two tolerances is partial: 0.5 is partial, while exactly 0 is wrong.
      t.allapot = arany <= 1e-9 ? Allapot::kHibas : Allapot::kReszben;
    }
  }
  // Drops the findings collected so far, since they belong to a judgement that was not completed.
  // Ertekel gives an undecided item a maximum of 0, so it neither adds to nor lowers the result.
  void Eldontetlen(TetelEredmeny& t, Uz uz, std::vector<std::string> ertekek) const {
    t.megallapitasok.clear();
    t.allapot = Allapot::kEldontetlen;
    t.pont = 0;
    M(t, "ELDONTETLEN", uz, std::move(ertekek));
  }

  const Feladat& f_;
  const std::map<Oszlophalmaz, Oszlophalmaz>& irasSorrend_;
  Oszlopfeladat of_;
  Oszlopfeladat ures_;  // the task's columns and dependencies, no component
  Lezaro lezaro_;
  Oszlophalmaz minden_;
  bool megoldas_;
  std::size_t orzesKeret_ = 0;
  std::optional<std::optional<std::size_t>> tanu_;
  std::optional<KulcsLista> kulcsok_;
  std::optional<SemaVizsgalat> teljesVizsgalat_;
  std::map<Oszlophalmaz, SemaVizsgalat> vizsgalatok_;
  std::size_t vetitesMunka_ = 0;
  std::optional<std::vector<Orzes>> orzes_;
  ZTar semakZ_;  // Z of the task's components per left side
  std::optional<bool> dontesIgazolt_;
};

TetelEredmeny Biro::Vesztesegmentes(bool valasz) {
  TetelEredmeny t = Uj(Tetel::kVesztesegmentes);
  const bool igaz = Tanu().has_value();
  Igazol(DontesIgazolja(), valasz == igaz ? "HELYES" : "VESZTESEG_ROSSZ");
  if (valasz != igaz) {
    M(t, "VESZTESEG_ROSSZ", Uz::kErtDontesRossz);
    if (igaz) Megoldas(t, Uz::kErtMegoldasVesztesegmentes, {R(*Tanu())});
    else Megoldas(t, Uz::kErtMegoldasVeszteseges);
  }
  Zar(t, valasz == igaz ? 1 : 0);
  return t;
}

TetelEredmeny Biro::Lezarasok(const std::vector<LezarasValasz>& valasz, std::size_t olvashatatlan) {
  TetelEredmeny t = Uj(Tetel::kLezarasok);
  if (valasz.empty() && olvashatatlan == 0) {
    M(t, "URES", Uz::kErtUres);
    Zar(t, 0);
    return t;
  }
  std::size_t jo = 0;
  for (const LezarasValasz& l : valasz) {
    const Oszlophalmaz igaz = lezaro_.Lezaras(l.x);
    if (igaz == l.lezaras) {
      ++jo;
      continue;
    }
    const Oszlophalmaz tobb = Kulonbseg(l.lezaras, igaz), hiany = Kulonbseg(igaz, l.lezaras);
    if (!tobb.empty()) M(t, "LEZARAS_TOBB", Uz::kErtLezarasTobb, {Nevek(l.x), Nevek(tobb)});
    if (!hiany.empty()) M(t, "LEZARAS_HIANYOS", Uz::kErtLezarasHianyos, {Nevek(l.x), std::to_string(hiany.size())});
    Megoldas(t, Uz::kErtMegoldasLezaras, {Nevek(l.x), Nevek(igaz)});
  }
  // A line that cannot be read counts as given and wrong.
  if (olvashatatlan > 0) M(t, "LEZARAS_OLVASHATATLAN", Uz::kErtLezarasOlvashatatlan, {std::to_string(olvashatatlan)});
  Zar(t, static_cast<double>(jo) / static_cast<double>(valasz.size() + olvashatatlan));
  return t;
}

TetelEredmeny Biro::Kulcsok(const std::vector<Oszlophalmaz>& valasz) {
  TetelEredmeny t = Uj(Tetel::kKulcsok);
  // Each set once, in the answer's order, so that the findings follow it.
  std::vector<Oszlophalmaz> kulonbozo;
  {
    std::set<Oszlophalmaz> latott;
    for (const Oszlophalmaz& k : valasz)
      if (latott.insert(k).second) kulonbozo.push_back(k);
  }
  // A set that is no superkey, or a superkey with a column to spare, is
  // wrong whether or not every key is known.
  std::size_t jo = 0, rossz = 0;
  for (const Oszlophalmaz& k : kulonbozo) {
    if (!SzuperkulcsE(k, minden_)) {
      ++rossz;
      M(t, "KULCS_NEM_SZUPERKULCS", Uz::kErtKulcsNemSzuperkulcs, {Nevek(k)});
      continue;
    }
    std::optional<std::uint32_t> elhagyhato;
    for (std::uint32_t c : k) {
      Oszlophalmaz kisebb = k;
      kisebb.erase(std::find(kisebb.begin(), kisebb.end(), c));
      if (SzuperkulcsE(kisebb, minden_)) {
        elhagyhato = c;
        break;
      }
    }
    if (elhagyhato) {
      ++rossz;
      Igazol(Resze(minden_, lezaro_.Lezaras(Kulonbseg(k, Oszlophalmaz{*elhagyhato}))), "KULCS_NEM_MINIMALIS");
      M(t, "KULCS_NEM_MINIMALIS", Uz::kErtKulcsNemMinimalis, {Nevek(k)});
      Megoldas(t, Uz::kErtMegoldasElhagyhato, {Nevek({*elhagyhato})});
    } else {
      ++jo;
    }
  }
  const KulcsLista& igaz = TeljesKulcsok();
  if (!igaz.teljes) {
    if (rossz == 0) {
      Eldontetlen(t, Uz::kErtKulcsKeret, {std::to_string(kMagyarazatMaxKulcs)});
      return t;
    }
    Zar(t, 0);
    return t;
  }
  const std::size_t n = igaz.kulcsok.size();
  Igazol(jo <= n, "KULCS_HIANYZIK");
  if (jo < n) M(t, "KULCS_HIANYZIK", Uz::kErtKulcsHianyzik, {std::to_string(n - jo)});
  // Wrong sets take points off the right ones: say so, as the score alone
  // would puzzle.
  if (rossz > 0 && jo > 0)
    M(t, "KULCS_SZAMITAS", Uz::kErtKulcsSzamitas, {std::to_string(jo), std::to_string(rossz), std::to_string(n)});
  if (jo < n || rossz > 0) Megoldas(t, Uz::kErtMegoldasKulcsok, {Lista(igaz.kulcsok)});
  Zar(t, jo > rossz ? static_cast<double>(jo - rossz) / static_cast<double>(n) : 0.0);
  return t;
}

TetelEredmeny Biro::Fedes(const std::vector<Fd>& valasz) {
  TetelEredmeny t = Uj(Tetel::kFedes);
  // The task's units: X -> a for a dependency X -> Y and a in Y \ X.
  std::map<Oszlophalmaz, Oszlophalmaz> egysegek;
  std::size_t egysegDb = 0;
  for (const Fd& d : of_.fuggosegek) {
    Oszlophalmaz& j = egysegek[d.bal];
    j = Unio(j, Kulonbseg(d.jobb, d.bal));
  }
  for (const auto& [bal, jobb] : egysegek) egysegDb += jobb.size();
  // The answer is judged as written. Its faults, each named once and each
  // costing half the item: not equivalent to the task's dependencies (some
  // dependency of it does not follow from the task's, or it does not imply
  // them all), a dependency repeated, trivial, with a right side of other
  // than one column, with an extraneous left column, or implied by the rest
  // of the cover. The points are also at most the share of the task's units
  // that the faultless dependencies of the answer imply. A dependency added
  // to an answer is faultless (and may raise the points), or it brings a
  // fault of its own and removes at most the one fault of non-equivalence
  // while the faultless ones stay as they were, or fewer: adding never
  // raises the points.
  std::size_t hibak = 0;
  bool nemEkvivalens = false;
  if (valasz.empty() && egysegDb > 0) M(t, "URES", Uz::kErtUres);
  std::vector<Fd> kulonbozo;  // in the answer's order, repeats once
  {
    std::map<std::pair<Oszlophalmaz, Oszlophalmaz>, std::size_t> hanyszor;
    for (const Fd& d : valasz)
      if (hanyszor[{d.bal, d.jobb}]++ == 0) kulonbozo.push_back(d);
    for (const Fd& d : kulonbozo) {
      if (hanyszor[{d.bal, d.jobb}] < 2) continue;
      ++hibak;
      M(t, "FEDES_ISMETELT", Uz::kErtFedesIsmetelt, {FdSz(d)});
    }
  }
  std::vector<Fd> kovetkezo;   // the dependencies that follow from the task
  std::vector<bool> hibatlan;  // ... with one column on the right and no extraneous one on the left
  for (const Fd& d : kulonbozo) {
    if (Resze(d.jobb, d.bal)) {
      ++hibak;
      M(t, "FEDES_TRIVIALIS", Uz::kErtFedesTrivialis, {FdSz(d)});
      continue;
    }
    if (!KovetkezikE(d)) {
      nemEkvivalens = true;
      M(t, "FEDES_NEM_KOVETKEZIK", Uz::kErtFedesNemKovetkezik, {FdSz(d)});
      continue;
    }
    bool jo = true;
    if (d.jobb.size() != 1) {
      ++hibak;
      jo = false;
      M(t, "FEDES_JOBB_OLDAL", Uz::kErtFedesJobbOldal, {FdSz(d)});
    }
    for (std::uint32_t c : d.bal) {
      Oszlophalmaz bal = d.bal;
      bal.erase(std::find(bal.begin(), bal.end(), c));
      if (!KovetkezikE(Fd{bal, d.jobb})) continue;
      ++hibak;
      jo = false;
      M(t, "FEDES_BAL_FELESLEGES", Uz::kErtFedesBalFelesleges, {FdSz(d)});
      Megoldas(t, Uz::kErtMegoldasElhagyhato, {Nevek({c})});
      break;
    }
    kovetkezo.push_back(d);
    hibatlan.push_back(jo);
  }
  // Redundant: implied by the others still kept, in the answer's order (as
  // a minimal cover drops them one by one), so two dependencies that imply
  // each other are one fault.
  // The closure runs over those still kept, built again only after a drop.
  std::vector<bool> bent(kovetkezo.size(), true);
  std::vector<Fd> marad = kovetkezo;
  std::vector<std::size_t> hely(kovetkezo.size());  // index in `marad`
  for (std::size_t i = 0; i < hely.size(); ++i) hely[i] = i;
  std::optional<Lezaro> maradLezaro;
  for (std::size_t i = 0; i < kovetkezo.size(); ++i) {
    if (!maradLezaro) maradLezaro.emplace(of_.oszlopDb, marad);
    if (!Resze(kovetkezo[i].jobb, maradLezaro->LezarasNelkule(kovetkezo[i].bal, hely[i]))) continue;
    bent[i] = false;
    marad.erase(marad.begin() + static_cast<std::ptrdiff_t>(hely[i]));
    for (std::size_t j = i + 1; j < hely.size(); ++j) --hely[j];
    maradLezaro.reset();
    ++hibak;
    Igazol(FedesbolKovetkezikE(valasz, kovetkezo[i]), "FEDES_FELESLEGES");
    M(t, "FEDES_FELESLEGES", Uz::kErtFedesFelesleges, {FdSz(kovetkezo[i])});
  }
  // The other way: the task's dependencies under the answer as written
  // (every dependency of it, those that do not follow from the task too),
  // and the units under its faultless dependencies.
  const Lezaro irott(of_.oszlopDb, valasz);
  std::vector<Fd> jok;
  for (std::size_t i = 0; i < kovetkezo.size(); ++i)
    if (bent[i] && hibatlan[i]) jok.push_back(kovetkezo[i]);
  const Lezaro joLezaro(of_.oszlopDb, jok);
  const Fd* hianyzo = nullptr;
  std::size_t elert = 0;
  for (const auto& [bal, jobb] : egysegek) {
    if (jobb.empty()) continue;
    elert += Metszet(jobb, joLezaro.Lezaras(bal)).size();
    if (hianyzo == nullptr && !Resze(jobb, irott.Lezaras(bal))) {
      for (const Fd& d : of_.fuggosegek)
        if (d.bal == bal && !Resze(d.jobb, irott.Lezaras(bal))) {
          hianyzo = &d;
          break;
        }
    }
  }
  if (hianyzo != nullptr) {
    nemEkvivalens = true;
    Igazol(!Resze(hianyzo->jobb, Lezaro(of_.oszlopDb, valasz).Lezaras(hianyzo->bal)), "FEDES_NEM_EKVIVALENS");
    M(t, "FEDES_NEM_EKVIVALENS", Uz::kErtFedesNemEkvivalens);
    Megoldas(t, Uz::kErtMegoldasFedesHianyzik, {FdSz(*hianyzo)});
  }
  hibak += nemEkvivalens ? 1 : 0;
  if (hibak > 0) Megoldas(t, Uz::kErtMegoldasFedes, {FdLista(MinimalisFedes(of_).fedes)});
  if (hibak == 0) Igazol(MinimalisFedesE(valasz), "HELYES");
  const double resz = egysegDb == 0 ? 1.0 : static_cast<double>(elert) / static_cast<double>(egysegDb);
  Zar(t, std::min(1.0 - 0.5 * static_cast<double>(hibak), resz));
  return t;
}

TetelEredmeny Biro::Normalformak(const std::vector<NfValasz>& valasz, const std::vector<std::size_t>& olvashatatlan) {
  TetelEredmeny t = Uj(Tetel::kNormalformak);
  const std::size_t k = of_.semak.size();
  // Per component: the lowest score of its entries (a second, worse entry
  // never helps), or nothing when it has none.
  std::vector<std::optional<double>> pont(k);
  std::vector<bool> dontott(k, false);
  std::vector<std::string> eldontetlen, hianyzo;
  for (std::size_t i = 0; i < k; ++i) {
    const SemaVizsgalat& v = Vizsgalat(of_.semak[i]);
    dontott[i] = v.forma.has_value();
    if (!dontott[i]) eldontetlen.push_back(R(i));
  }
  for (const NfValasz& e : valasz) {
    if (!dontott[e.sema]) continue;
    const Oszlophalmaz& s = of_.semak[e.sema];
    const SemaVizsgalat& v = Vizsgalat(s);
    const Normalforma igaz = *v.forma;
    const bool nfJo = e.nf == igaz;
    // Only that the form given is not the component's: whether it is too
    // high or too low would leave one value in a few cases.
    if (!nfJo) M(t, "NF_ROSSZ", Uz::kErtNfRossz, {R(e.sema), NormalformaNev(e.nf)});
    std::optional<bool> sertoJo;
    if (!e.serto.empty()) {
      // Each dependency given must break the form above the one the answer
      // names (above BCNF there is none), whatever the component's form is.
      sertoJo = true;
      for (const Fd& d : e.serto) {
        std::optional<bool> torik = false;
        const auto felette = static_cast<Normalforma>(static_cast<int>(e.nf) + 1);
        if (e.nf != Normalforma::kBCNF) torik = TorikE(d, s, v, felette);
        if (!torik) {
          sertoJo.reset();  // not decided: this part is not scored
          break;
        }
        if (*torik) continue;
        sertoJo = false;
        if (e.nf == Normalforma::kBCNF) M(t, "NF_SERTO_ROSSZ", Uz::kErtNfSertoBcnf, {R(e.sema), FdSz(d)});
        else M(t, "NF_SERTO_ROSSZ", Uz::kErtNfSertoRossz, {R(e.sema), FdSz(d), NormalformaNev(felette)});
      }
    }
    double p = 0;
    if (sertoJo) p = (nfJo ? 0.5 : 0.0) + (*sertoJo ? 0.5 : 0.0);
    else p = nfJo ? 1.0 : 0.0;
    if (!nfJo || sertoJo == false) {
      std::string megsertes;
      for (const Megsertes& m : v.megsertesek)
        if (static_cast<int>(m.forma) == static_cast<int>(igaz) + 1) megsertes = FdSz(m.fuggoseg);
      if (megsertes.empty()) Megoldas(t, Uz::kErtMegoldasNf, {R(e.sema), NormalformaNev(igaz)});
      else
        Megoldas(t, Uz::kErtMegoldasNfSerto,
                 {R(e.sema), NormalformaNev(igaz), megsertes, NormalformaNev(static_cast<Normalforma>(static_cast<int>(igaz) + 1))});
    }
    pont[e.sema] = pont[e.sema] ? std::min(*pont[e.sema], p) : p;
  }
  double osszes = 0;
  std::size_t db = 0;
  std::string rosszSor;  // components whose line could not be read: given, scoring nothing
  for (std::size_t i = 0; i < k; ++i) {
    if (!dontott[i]) continue;
    ++db;
    if (pont[i]) osszes += *pont[i];
    else if (std::binary_search(olvashatatlan.begin(), olvashatatlan.end(), i)) rosszSor += (rosszSor.empty() ? "" : ", ") + R(i);
    else hianyzo.push_back(R(i));
  }
  if (!hianyzo.empty()) {
    std::string l;
    for (const auto& r : hianyzo) l += (l.empty() ? "" : ", ") + r;
    M(t, "NF_HIANYZO_SEMA", Uz::kErtNfHianyzoSema, {l});
  }
  if (!rosszSor.empty()) M(t, "NF_OLVASHATATLAN_SEMA", Uz::kErtNfOlvashatatlanSema, {rosszSor});
  if (db == 0) {
    Eldontetlen(t, Uz::kErtNfKeret, {std::to_string(NormalformaKorlatok{}.oszlop)});
    return t;
  }
  if (!eldontetlen.empty()) {
    std::string l;
    for (const auto& r : eldontetlen) l += (l.empty() ? "" : ", ") + r;
    M(t, "NF_ELDONTETLEN_SEMA", Uz::kErtNfEldontetlenSema, {l, std::to_string(NormalformaKorlatok{}.oszlop)});
  }
  Zar(t, osszes / static_cast<double>(db));
  return t;
}

TetelEredmeny Biro::TeljesNormalforma(Normalforma valasz) {
  TetelEredmeny t = Uj(Tetel::kTeljesNormalforma);
  if (!teljesVizsgalat_) teljesVizsgalat_ = TeljesSemaVizsgal(lezaro_, MinimalisFedes(of_).fedes);
  const SemaVizsgalat& v = *teljesVizsgalat_;
  if (!v.forma) {
    Eldontetlen(t, Uz::kErtTeljesNfKeret, {});
    return t;
  }
  const Normalforma igaz = *v.forma;
  // The second test: the whole schema judged as a component, by its
  // projection, where that is decided.
  const SemaVizsgalat& masik = Vizsgalat(minden_);
  Igazol(!masik.forma || *masik.forma == igaz, valasz == igaz ? "HELYES" : "TELJES_NF_ROSSZ");
  if (valasz != igaz) {
    M(t, "TELJES_NF_ROSSZ", Uz::kErtTeljesNfRossz, {NormalformaNev(valasz)});
    std::string megsertes;
    for (const Megsertes& m : v.megsertesek)
      if (megsertes.empty() && static_cast<int>(m.forma) == static_cast<int>(igaz) + 1) megsertes = FdSz(m.fuggoseg);
    if (megsertes.empty()) Megoldas(t, Uz::kErtMegoldasTeljesNf, {NormalformaNev(igaz)});
    else
      Megoldas(t, Uz::kErtMegoldasTeljesNfSerto,
               {NormalformaNev(igaz), megsertes, NormalformaNev(static_cast<Normalforma>(static_cast<int>(igaz) + 1))});
  }
  Zar(t, valasz == igaz ? 1 : 0);
  return t;
}

TetelEredmeny Biro::Fuggosegorzo(bool valasz) {
  TetelEredmeny t = Uj(Tetel::kFuggosegorzo);
  std::optional<std::size_t> elveszett;
  bool nyitott = false;
  const auto& o = OrzesLista();
  for (std::size_t i = 0; i < o.size(); ++i) {
    if (o[i] == Orzes::kElveszett && !elveszett) elveszett = i;
    if (o[i] == Orzes::kNemDontott) nyitott = true;
  }
  if (!elveszett && nyitott) {
    Eldontetlen(t, Uz::kErtOrzesKeret, {std::to_string(orzesKeret_)});
    return t;
  }
  const bool igaz = !elveszett;
  if (elveszett) Igazol(OrzesIgazolja(of_.fuggosegek[*elveszett], Orzes::kElveszett), valasz == igaz ? "HELYES" : "ORZES_ROSSZ");
  if (valasz != igaz) {
    M(t, "ORZES_ROSSZ", Uz::kErtOrzesRossz);
    if (igaz) Megoldas(t, Uz::kErtMegoldasOrzo);
    else Megoldas(t, Uz::kErtMegoldasNemOrzo, {FdSz(of_.fuggosegek[*elveszett])});
  }
  Zar(t, valasz == igaz ? 1 : 0);
  return t;
}

TetelEredmeny Biro::Elveszett(const std::vector<Fd>& valasz) {
  TetelEredmeny t = Uj(Tetel::kElveszett);
  const auto& o = OrzesLista();
  std::vector<std::size_t> elveszett;
  for (std::size_t i = 0; i < o.size(); ++i) {
    if (o[i] == Orzes::kNemDontott) {
      Eldontetlen(t, Uz::kErtOrzesKeret, {std::to_string(orzesKeret_)});
      return t;
    }
    if (o[i] == Orzes::kElveszett) elveszett.push_back(i);
  }
  // Per left side X of the task: Y, the right sides of the task's
  // dependencies X -> Y together, and the columns of Y that the
  // preservation test's Z of X does not reach. An element X -> W is right
  // when W lies in Y and holds an unreached column (the dependency as
  // written, its unreached part, split by right side); the item asks for
  // every unreached column under its left side.
  struct Bal {
    Oszlophalmaz jobb, elert, nemElert;
  };
  std::map<Oszlophalmaz, Bal> balok;
  for (const Fd& d : of_.fuggosegek) {
    Bal& b = balok[d.bal];
    b.jobb = Unio(b.jobb, d.jobb);
  }
  std::size_t osszes = 0;
  for (std::size_t i : elveszett) {
    const Fd& d = of_.fuggosegek[i];
    Bal& b = balok[d.bal];
    if (!b.nemElert.empty()) continue;
    const auto z = semakZ_.find(d.bal);
    Igazol(z != semakZ_.end() && z->second.has_value(), "elveszett: a bal oldal Z-je");
    b.elert = *z->second;
    b.nemElert = Kulonbseg(b.jobb, b.elert);
    osszes += b.nemElert.size();
  }
  // Each dependency once, in the answer's order.
  std::vector<Fd> kulonbozo;
  {
    std::set<std::pair<Oszlophalmaz, Oszlophalmaz>> latott;
    for (const Fd& d : valasz)
      if (latott.emplace(d.bal, d.jobb).second) kulonbozo.push_back(d);
  }
  std::map<Oszlophalmaz, Oszlophalmaz> nevezett;  // unreached columns named, per left side
  std::size_t rossz = 0;
  for (const Fd& d : kulonbozo) {
    if (Resze(d.jobb, d.bal) || !KovetkezikE(d)) {
      ++rossz;
      M(t, "ELVESZETT_NEM_KOVETKEZIK", Uz::kErtElveszettNemKovetkezik, {FdSz(d)});
      continue;
    }
    const auto b = balok.find(d.bal);
    if (b == balok.end() || !Resze(d.jobb, b->second.jobb)) {
      ++rossz;
      M(t, "ELVESZETT_NEM_FELADATE", Uz::kErtElveszettNemFeladate, {FdSz(d)});
      continue;
    }
    const Oszlophalmaz uj = Metszet(d.jobb, b->second.nemElert);
    if (uj.empty()) {
      // Every column of W is reached: X -> W is preserved.
      Igazol(OrzesIgazolja(d, Orzes::kMegorzott), "ELVESZETT_MEGORZOTT");
      ++rossz;
      M(t, "ELVESZETT_MEGORZOTT", Uz::kErtElveszettMegorzott, {FdSz(d)});
      continue;
    }
    Igazol(OrzesIgazolja(d, Orzes::kElveszett), "elveszett: elveszett elem");
    Oszlophalmaz& n = nevezett[d.bal];
    n = Unio(n, uj);
  }
  std::size_t fedett = 0;
  for (const auto& [bal, n] : nevezett) fedett += n.size();
  if (fedett < osszes) M(t, "ELVESZETT_HIANYZIK", Uz::kErtElveszettHianyzik, {std::to_string(osszes - fedett)});
  if (fedett < osszes || rossz > 0) {
    std::vector<Fd> l;
    for (std::size_t i : elveszett) l.push_back(of_.fuggosegek[i]);
    if (l.empty()) Megoldas(t, Uz::kErtMegoldasOrzo);
    else Megoldas(t, Uz::kErtMegoldasElveszett, {FdLista(l)});
  }
  double arany = 0;
  if (osszes == 0) arany = rossz == 0 ? 1 : 0;
  else if (fedett > rossz) arany = static_cast<double>(fedett - rossz) / static_cast<double>(osszes);
  Zar(t, arany);
  return t;
}

TetelEredmeny Biro::Javitas(const std::optional<Oszlophalmaz>& valasz) {
  TetelEredmeny t = Uj(Tetel::kJavitas);
  // Right: none on a lossless task, on a lossy one a component whose
  // addition makes the join lossless. The sentence for a wrong answer is the
  // same either way, so that it never gives the verdict away.
  const bool vesztesegmentes = Tanu().has_value();
  bool jo = false;
  if (!valasz) jo = vesztesegmentes;
  else if (!vesztesegmentes) jo = BovitettTanuSor(of_, {&*valasz, 1}).has_value();
  Igazol(DontesIgazolja(), jo ? "HELYES" : "JAVITAS_ROSSZ");
  if (!jo) {
    M(t, "JAVITAS_ROSSZ", Uz::kErtJavitasRossz, {valasz ? Nevek(*valasz) : std::string(kValaszNincs)});
    if (vesztesegmentes) {
      Megoldas(t, Uz::kErtJavitasNemKell);
    } else if (megoldas_) {
      if (auto j = LegkisebbJavitasKeres(of_, TeljesKulcsok()); j && !j->belsoHiba)
        Megoldas(t, Uz::kErtMegoldasJavitas, {Nevek(j->sema)});
    }
  }
  Zar(t, jo ? 1 : 0);
  return t;
}

TetelEredmeny Biro::Felbontas(const std::vector<Oszlophalmaz>& valasz, Normalforma cel) {
  const bool harom = cel == Normalforma::k3NF;
  TetelEredmeny t = Uj(harom ? Tetel::kFelbontas3nf : Tetel::kFelbontasBcnf);
  if (valasz.empty()) {
    M(t, "URES", Uz::kErtUres);
    Zar(t, 0);
    return t;
  }
  // Each component's form; only those in the form earn the parts for the
  // lossless join and preservation, so a component not in it never raises
  // the item's points.
  std::vector<Oszlophalmaz> jok;
  for (std::size_t i = 0; i < valasz.size(); ++i) {
    const SemaVizsgalat& v = Vizsgalat(valasz[i]);
    if (!v.forma) {
      Eldontetlen(t, Uz::kErtFelbontasKeret, {S(i), std::to_string(NormalformaKorlatok{}.oszlop)});
      return t;
    }
    if (*v.forma >= cel) {
      jok.push_back(valasz[i]);
      continue;
    }
    const Megsertes* m = nullptr;
    for (const Megsertes& x : v.megsertesek)
      if (x.forma == cel) m = &x;
    // The violation found is no part of the answer: only the solution names it.
    if (m == nullptr || !megoldas_) {
      M(t, harom ? "FELBONTAS_NEM_3NF" : "FELBONTAS_NEM_BCNF", harom ? Uz::kErtFelbontasNem3nf : Uz::kErtFelbontasNemBcnf,
        {S(i), Nevek(valasz[i])});
    } else if (harom) {
      M(t, "FELBONTAS_NEM_3NF", Uz::kErtFelbontasNem3nfSerto,
        {S(i), Nevek(valasz[i]), FdSz(m->fuggoseg), Nevek(m->fuggoseg.bal), Nevek(m->fuggoseg.jobb)});
    } else {
      M(t, "FELBONTAS_NEM_BCNF", Uz::kErtFelbontasNemBcnfSerto,
        {S(i), Nevek(valasz[i]), FdSz(m->fuggoseg), Nevek(m->fuggoseg.bal)});
    }
  }
  // The answer as given: its columns, its join, its preservation.
  Oszlophalmaz unio;
  for (const auto& s : valasz) unio = Unio(unio, s);
  const Oszlophalmaz hiany = Kulonbseg(minden_, unio);
  if (!hiany.empty()) M(t, "FELBONTAS_HIANYZO_OSZLOP", Uz::kErtFelbontasHianyzoOszlop, {Nevek(hiany)});
  else if (!SemakTanuja(valasz)) M(t, "FELBONTAS_VESZTESEGES", Uz::kErtFelbontasVeszteseges);
  // The parts, from the components in the form.
  Oszlophalmaz jokUnio;
  for (const auto& s : jok) jokUnio = Unio(jokUnio, s);
  const bool lefed = jokUnio == minden_;
  const double veszteseg = lefed && SemakTanuja(jok) ? 1.0 : 0.0;
  // The share in the form counts only for components that cover the schema:
  // a few small components alone are in any form.
  const double forma = lefed ? static_cast<double>(jok.size()) / static_cast<double>(valasz.size()) : 0.0;
  double arany = 0;
  if (harom) {
    std::size_t megorzott = 0;
    bool elveszettJelezve = false;
    // The answer as given and its components in the form: the same test
    // once when they are the same.
    const bool mind = jok.size() == valasz.size();
    const FuggosegOrzo egesz(lezaro_, valasz), jo(lezaro_, jok);
    ZTar egeszZ, joZ;
    std::size_t munka = 0;
    for (const Fd& d : of_.fuggosegek) {
      const std::size_t elotte = egesz.Munka() + jo.Munka();
      const std::size_t keret = orzesKeret_ > munka ? orzesKeret_ - munka : 0;
      const Orzes e = OrzesDonto(egesz, valasz, d, keret, egeszZ);
      const Orzes ej = mind ? e : OrzesDonto(jo, jok, d, keret, joZ);
      munka += egesz.Munka() + jo.Munka() - elotte;
      if (e == Orzes::kNemDontott || ej == Orzes::kNemDontott) {
        Eldontetlen(t, Uz::kErtOrzesKeret, {std::to_string(orzesKeret_)});
        return t;
      }
      if (e == Orzes::kElveszett && !elveszettJelezve) {
        elveszettJelezve = true;
        M(t, "FELBONTAS_NEM_ORZO", Uz::kErtFelbontasNemOrzo);
        Megoldas(t, Uz::kErtMegoldasElveszik, {FdSz(d)});
      }
      megorzott += ej == Orzes::kMegorzott ? 1 : 0;
    }
    const double orzes = of_.fuggosegek.empty()
                             ? 1.0
                             : static_cast<double>(megorzott) / static_cast<double>(of_.fuggosegek.size());
    arany = jok.empty() ? 0.0 : (veszteseg + orzes + forma) / 3.0;
  } else {
    arany = (veszteseg + forma) / 2.0;
  }
  if (arany < 1.0 - 1e-9 && megoldas_) {
    if (harom) {
      const Szintezis sz = Szintezis3NF(of_);
      if (!sz.ellenorzes.belsoHiba && sz.ellenorzes.rosszForma.empty() && sz.ellenorzes.nemVizsgalt.empty()) {
        std::vector<Oszlophalmaz> l;
        for (const auto& s : sz.semak) l.push_back(s.sema);
        Megoldas(t, Uz::kErtMegoldasFelbontas, {Lista(l)});
      }
    } else {
      const BcnfFelbontas b = BcnfFelbontasKeszit(of_);
      if (!b.ellenorzes.belsoHiba && b.nemDontott.empty() && b.ellenorzes.rosszForma.empty())
        Megoldas(t, Uz::kErtMegoldasFelbontas, {Lista(b.semak)});
    }
  }
  Zar(t, arany);
  return t;
}

// A choice is right or wrong as a whole: right exactly when the
// decomposition is a right answer to felbontasBcnf (every component in BCNF,
// every column in one, the join lossless); the findings are that item's.
TetelEredmeny Biro::BcnfValasztas(const std::vector<Oszlophalmaz>& valasz) {
  TetelEredmeny t = Felbontas(valasz, Normalforma::kBCNF);
  t.tetel = Tetel::kBcnfValasztas;
  if (t.allapot == Allapot::kReszben) {
    t.allapot = Allapot::kHibas;
    t.pont = 0;
  }
  return t;
}

TetelEredmeny Biro::TanuSor(const std::optional<std::size_t>& valasz) {
  TetelEredmeny t = Uj(Tetel::kTanuSor);
  const auto& tanu = Tanu();
  // Right: none on a lossy task, on a lossless one a row that becomes all
  // distinguished symbols.
  bool jo = false;
  if (!valasz) {
    jo = !tanu;
  } else if (tanu && *tanu == *valasz) {
    jo = true;
  } else if (tanu) {
    if (f_.semak().size() > kMagyarazatMaxSor || of_.oszlopDb > kMagyarazatMaxOszlop) {
      Eldontetlen(t, Uz::kErtTanuKeret, {std::to_string(kMagyarazatMaxSor), std::to_string(kMagyarazatMaxOszlop)});
      return t;
    }
    const std::vector<Sor> tabla = VegsoTabla(f_);
    jo = std::all_of(tabla[*valasz].begin(), tabla[*valasz].end(), [](std::int32_t x) { return x == 0; });
  }
  Igazol(DontesIgazolja(), jo ? "HELYES" : "TANU_ROSSZ");
  if (!jo) {
    if (valasz) M(t, "TANU_ROSSZ", Uz::kErtTanuRossz, {R(*valasz)});
    else M(t, "TANU_ROSSZ", Uz::kErtTanuNincsRossz, {std::string(kValaszNincs)});
    if (tanu) Megoldas(t, Uz::kErtMegoldasVesztesegmentes, {R(*tanu)});
    else Megoldas(t, Uz::kErtMegoldasVeszteseges);
  }
  Zar(t, jo ? 1 : 0);
  return t;
}

}  // namespace

// The match is exact and case-sensitive; an unknown word gives nothing and leaves the choice of a
// default to the caller.
std::optional<Visszajelzes> VisszajelzesOlvas(std::string_view s) {
  if (s == "jelzes") return Visszajelzes::kJelzes;
  if (s == "tipp") return Visszajelzes::kTipp;
  if (s == "megoldas") return Visszajelzes::kMegoldas;
  return std::nullopt;
}

// Gives back the words that VisszajelzesOlvas accepts, so the two must change together.
std::string_view VisszajelzesNev(Visszajelzes v) {
  switch (v) {
    case Visszajelzes::kJelzes: return "jelzes";
    case Visszajelzes::kTipp: return "tipp";
    case Visszajelzes::kMegoldas: return "megoldas";
  }
  return "tipp";
}

std::string_view AllapotNev(Allapot a) {
  switch (a) {
    case Allapot::kHelyes: return "helyes";
    case Allapot::kReszben: return "reszben";
    case Allapot::kHibas: return "hibas";
    case Allapot::kHianyzik: return "hianyzik";
    case Allapot::kOlvashatatlan: return "olvashatatlan";
    case Allapot::kEldontetlen: return "eldontetlen";
  }
  return "hibas";
}

Ertekeles Ertekel(const Feladat& feladat, const Valasz& valasz, const ErtekelesBeallitas& beallitas,
                  std::string_view fajl) {
  Ertekeles e;
  e.fajl = std::string(fajl);
  e.hibak = valasz.hibak;
  e.megjegyzesek = valasz.megjegyzesek;
  if (beallitas.tankonyviOlvasat) {
    e.megjegyzesek.push_back(OlvasasiMegjegyzes{
        0, "", "FELADAT_TANKONYVI",
        *beallitas.tankonyviOlvasat ? Uz::kErtFeladatTankonyvi : Uz::kErtFeladatTankonyviLehet, {}, {}});
  }
  if (valasz.feladat && !beallitas.feladatHash.empty() && *valasz.feladat != beallitas.feladatHash) {
    e.hibak.push_back(OlvasasiHiba{valasz.feladatSor, valasz.jsonForma ? "/feladat" : "", "MAS_FELADAT",
                                   Uz::kErtMasFeladat, {}, {}});
    e.ertekelheto = false;
    return e;
  }
  e.ertekelheto = e.hibak.empty();
  Biro biro(feladat, beallitas.visszajelzes, valasz.irasSorrend);
  for (std::size_t i = 0; i < kTetelDb; ++i) {
    const Tetel t = static_cast<Tetel>(i);
    const double suly = beallitas.pontozas.suly[i];
    if (beallitas.rogzitettMax && !beallitas.pontozas.kotelezo[i]) {
      if (valasz.megadva[i])
        e.megjegyzesek.push_back(OlvasasiMegjegyzes{0, "", "NEM_KERDEZETT", Uz::kErtNemKerdezett, {std::string(TetelNev(t))}, t});
      continue;
    }
    if (!valasz.megadva[i] && !beallitas.pontozas.kotelezo[i]) continue;
    TetelEredmeny r{t, 0, suly, Allapot::kHianyzik, {}};
    if (!valasz.megadva[i]) {
      r.megallapitasok.push_back({"HIANYZIK", Uz::kErtHianyzik, {}});
    } else if (valasz.olvashatatlan[i]) {
      r.allapot = Allapot::kOlvashatatlan;
      r.megallapitasok.push_back({"OLVASHATATLAN", Uz::kErtOlvashatatlan, {}});
    } else {
      switch (t) {
        case Tetel::kVesztesegmentes: r = biro.Vesztesegmentes(valasz.vesztesegmentes); break;
        case Tetel::kLezarasok: r = biro.Lezarasok(valasz.lezarasok, valasz.lezarasOlvashatatlan); break;
        case Tetel::kKulcsok: r = biro.Kulcsok(valasz.kulcsok); break;
        case Tetel::kFedes: r = biro.Fedes(valasz.fedes); break;
        case Tetel::kNormalformak: r = biro.Normalformak(valasz.normalformak, valasz.nfOlvashatatlan); break;
        case Tetel::kFuggosegorzo: r = biro.Fuggosegorzo(valasz.fuggosegorzo); break;
        case Tetel::kElveszett: r = biro.Elveszett(valasz.elveszett); break;
        case Tetel::kJavitas: r = biro.Javitas(valasz.javitas); break;
        case Tetel::kFelbontas3nf: r = biro.Felbontas(valasz.felbontas3nf, Normalforma::k3NF); break;
        case Tetel::kFelbontasBcnf: r = biro.Felbontas(valasz.felbontasBcnf, Normalforma::kBCNF); break;
        case Tetel::kTanuSor: r = biro.TanuSor(valasz.tanuSor); break;
        case Tetel::kBcnfValasztas: r = biro.BcnfValasztas(valasz.bcnfValasztas); break;
        case Tetel::kTeljesNormalforma:
          r = biro.TeljesNormalforma(valasz.teljesNormalforma.value_or(Normalforma::k1NF));
          break;
        case Tetel::kDb: break;
      }
      // The judges give the share earned; the weight makes it points.
      r.max = r.allapot == Allapot::kEldontetlen && !beallitas.rogzitettMax ? 0 : suly;
      r.pont = r.allapot == Allapot::kEldontetlen ? 0 : Kerekit(r.pont * r.max);
      if (r.allapot == Allapot::kEldontetlen && beallitas.rogzitettMax) {
        e.hibak.push_back(OlvasasiHiba{0, "", "ELDONTETLEN", Uz::kErtEldontetlenKezzel, {std::string(TetelNev(t))}, t});
        e.ertekelheto = false;
      }
    }
    e.pont += r.pont;
    e.max += r.max;
    e.tetelek.push_back(std::move(r));
  }
  e.pont = Kerekit(e.pont);
  e.max = Kerekit(e.max);
  return e;
}

Ertekeles ErtekeletlenValasz(std::string_view fajl, Ertekeletlen miert, std::string ok) {
  Ertekeles e;
  e.fajl = std::string(fajl);
  e.ertekelheto = false;
  e.hibak.push_back(OlvasasiHiba{0, "", miert == Ertekeletlen::kFajl ? "VALASZ_NEM_OLVASHATO" : "BELSO_HIBA",
                                 Uz::kErtNemErtekelt, {std::move(ok)}, {}});
  return e;
}
