#include "ertekeles/ertekeles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ertekeles/kiiras.h"
#include "feladat/sha256.h"
#include "feladat/feladat.h"
#include "itelet/ellenpelda.h"
#include "itelet/fuggosegorzes.h"
#include "itelet/javaslat.h"
#include "itelet/javitas.h"
#include "itelet/kulcs.h"
#include "itelet/normalforma.h"
#include "teszt/tesztreferencia.h"
#include "teszt/veletlen.h"

namespace {

namespace ref = teszt::referencia;
using teszt::Veletlen;

// A task with the facts the library's units give about it, and the answer
// built from them in the text form: one entry per line, with its item.
struct Eset {
  std::string szoveg;
  std::unique_ptr<Feladat> feladat;
  Oszlopfeladat of;
  std::optional<std::size_t> tanu;
  KulcsLista kulcsok;
  std::vector<Fd> fedes;
  std::vector<SemaVizsgalat> vizsgalatok;
  std::vector<Fd> elveszett;
  std::vector<std::pair<Tetel, std::string>> sorok;

  std::string Nevek(const Oszlophalmaz& h, bool forditva = false) const {
    std::vector<std::string> n;
    for (std::uint32_t c : h) n.push_back(feladat->teljesSema().attributumok[c]);
    if (forditva) std::reverse(n.begin(), n.end());
    std::string ki;
    for (std::size_t i = 0; i < n.size(); ++i) ki += (i ? "," : "") + n[i];
    return ki;
  }
  std::string FdSz(const Fd& d, bool forditva = false) const {
    return Nevek(d.bal, forditva) + "->" + Nevek(d.jobb, forditva);
  }
  std::string Halmazok(std::vector<Oszlophalmaz> l, bool forditva = false) const {
    if (forditva) std::reverse(l.begin(), l.end());
    std::string ki;
    for (std::size_t i = 0; i < l.size(); ++i) ki += (i ? " | " : "") + (l[i].empty() ? "{}" : Nevek(l[i], forditva));
    return ki;
  }
  std::string Fdk(std::vector<Fd> l, bool forditva = false) const {
    if (l.empty()) return "{}";  // a blank is unreadable
    if (forditva) std::reverse(l.begin(), l.end());
    std::string ki;
    for (std::size_t i = 0; i < l.size(); ++i) ki += (i ? "; " : "") + FdSz(l[i], forditva);
    return ki;
  }
  std::string Szoveg() const {
    std::string ki;
    for (const auto& [t, s] : sorok) ki += s + "\n";
    return ki;
  }
};

Eset EsetKeszit(const std::string& szoveg, bool forditva = false) {
  Eset e;
  e.szoveg = szoveg;
  std::istringstream be(szoveg);
  e.feladat = std::make_unique<Feladat>(be);
  e.of = OszlopfeladatKeszit(*e.feladat);
  const Lezaro lezaro(e.of.oszlopDb, e.of.fuggosegek);
  e.tanu = e.feladat->TanuSor();
  e.kulcsok = Kulcsok(lezaro, MindenOszlopa(e.of.oszlopDb), e.of.fuggosegek, 24);
  e.fedes = MinimalisFedes(e.of).fedes;
  auto& s = e.sorok;
  s.push_back({Tetel::kVesztesegmentes, std::string("vesztesegmentes: ") + (e.tanu ? "igen" : "nem")});
  for (const auto& sema : e.of.semak)
    s.push_back({Tetel::kLezarasok, "lezaras " + e.Nevek(sema, forditva) + ": " + e.Nevek(lezaro.Lezaras(sema), forditva)});
  if (e.kulcsok.teljes) s.push_back({Tetel::kKulcsok, "kulcsok: " + e.Halmazok(e.kulcsok.kulcsok, forditva)});
  s.push_back({Tetel::kFedes, "fedes: " + e.Fdk(e.fedes, forditva)});
  for (std::size_t i = 0; i < e.of.semak.size(); ++i) {
    e.vizsgalatok.push_back(SemaVizsgal(lezaro, e.of.semak[i]));
    const SemaVizsgalat& v = e.vizsgalatok.back();
    if (!v.forma) continue;
    std::string sor = "nf R" + std::to_string(i + 1) + ": " + NormalformaNev(*v.forma);
    std::vector<Fd> serto;  // every dependency named against the form above
    for (const Megsertes& m : v.megsertesek)
      if (static_cast<int>(m.forma) == static_cast<int>(*v.forma) + 1) serto.push_back(m.fuggoseg);
    if (!serto.empty()) sor += ", serto: " + e.Fdk(serto, forditva);
    s.push_back({Tetel::kNormalformak, sor});
  }
  for (const Fd& d : e.of.fuggosegek)
    if (FuggosegOrzes(lezaro, e.of.semak, d).orzes == Orzes::kElveszett) e.elveszett.push_back(d);
  s.push_back({Tetel::kFuggosegorzo, std::string("fuggosegorzo: ") + (e.elveszett.empty() ? "igen" : "nem")});
  s.push_back({Tetel::kElveszett, "elveszett: " + e.Fdk(e.elveszett, forditva)});
  if (!e.tanu) {
    if (auto j = LegkisebbJavitasKeres(e.of, e.kulcsok)) s.push_back({Tetel::kJavitas, "javitas: " + e.Nevek(j->sema, forditva)});
  } else {
    s.push_back({Tetel::kTanuSor, "tanusor: R" + std::to_string(*e.tanu + 1)});
  }
  const Szintezis sz = Szintezis3NF(e.of);
  std::vector<Oszlophalmaz> harom;
  for (const auto& x : sz.semak) harom.push_back(x.sema);
  s.push_back({Tetel::kFelbontas3nf, "3nf: " + e.Halmazok(harom, forditva)});
  s.push_back({Tetel::kFelbontasBcnf, "bcnf: " + e.Halmazok(BcnfFelbontasKeszit(e.of).semak, forditva)});
  return e;
}

Ertekeles Jegy(const Eset& e, const std::string& valasz, Visszajelzes v = Visszajelzes::kTipp) {
  ErtekelesBeallitas b;
  b.visszajelzes = v;
  b.feladatHash = Sha256Hexa(e.szoveg);
  return Ertekel(*e.feladat, ValaszOlvas(valasz, *e.feladat), b, "valasz");
}

const TetelEredmeny* Tetele(const Ertekeles& e, Tetel t) {
  for (const auto& x : e.tetelek)
    if (x.tetel == t) return &x;
  return nullptr;
}

bool KodjaE(const TetelEredmeny& t, std::string_view kod) {
  return std::any_of(t.megallapitasok.begin(), t.megallapitasok.end(), [&](const Megallapitas& m) { return m.kod == kod; });
}

std::string Leiras(const Ertekeles& e) {
  std::ostringstream s;
  ErtekelesSzovegIr(e, Nyelv::kMagyar, Visszajelzes::kMegoldas, s);
  return s.str();
}

// Every item of `e` except `kiveve` has full marks.
void MindenTobbiHelyes(const Ertekeles& e, std::optional<Tetel> kiveve, const std::string& eset) {
  EXPECT_TRUE(e.ertekelheto) << eset;
  for (const auto& t : e.tetelek) {
    if (kiveve && t.tetel == *kiveve) continue;
    if (t.allapot == Allapot::kEldontetlen) continue;
    EXPECT_EQ(t.allapot, Allapot::kHelyes) << eset << "\n" << TetelNev(t.tetel) << "\n" << Leiras(e);
    EXPECT_DOUBLE_EQ(t.pont, t.max) << eset << " " << TetelNev(t.tetel);
  }
}

std::vector<std::string> VeletlenFeladatok(std::size_t db, std::uint64_t mag) {
  Veletlen v(mag);
  std::vector<std::string> ki;
  for (std::size_t i = 0; i < db; ++i) ki.push_back(ref::VeletlenFeladat(v));
  return ki;
}

TEST(Ertekeles, AzEszkozSajatValaszaTeljesPontotKap_SorrendtolFuggetlenul) {
  for (const std::string& f : VeletlenFeladatok(300, 11)) {
    for (const bool forditva : {false, true}) {
      Eset e = EsetKeszit(f, forditva);
      if (forditva) std::reverse(e.sorok.begin(), e.sorok.end());
      const Ertekeles j = Jegy(e, e.Szoveg());
      MindenTobbiHelyes(j, std::nullopt, f + "\n" + e.Szoveg());
      EXPECT_GT(j.max, 0) << f;
    }
  }
}

// One planted error: the item's new line(s), or nothing when the task gives
// no room for it.
struct Mutacio {
  const char* nev;
  Tetel tetel;
  const char* kod;
  std::function<std::optional<std::string>(const Eset&)> sor;
};

std::optional<std::size_t> NemBcnfSema(const Eset& e) {
  for (std::size_t i = 0; i < e.vizsgalatok.size(); ++i)
    if (e.vizsgalatok[i].forma && *e.vizsgalatok[i].forma != Normalforma::kBCNF) return i;
  return std::nullopt;
}

const std::vector<Mutacio>& Mutaciok() {
  static const std::vector<Mutacio> m = {
      {"megforditott dontes", Tetel::kVesztesegmentes, "VESZTESEG_ROSSZ",
       [](const Eset& e) { return std::string("vesztesegmentes: ") + (e.tanu ? "nem" : "igen"); }},
      {"elhagyott kulcs", Tetel::kKulcsok, "KULCS_HIANYZIK",
       [](const Eset& e) -> std::optional<std::string> {
         // One key of several: the text form writes no empty list of sets.
         if (!e.kulcsok.teljes || e.kulcsok.kulcsok.size() < 2) return std::nullopt;
         auto k = e.kulcsok.kulcsok;
         k.pop_back();
         return "kulcsok: " + e.Halmazok(k);
       }},
      {"szuperkulccsa bovitett kulcs", Tetel::kKulcsok, "KULCS_NEM_MINIMALIS",
       [](const Eset& e) -> std::optional<std::string> {
         if (!e.kulcsok.teljes) return std::nullopt;
         auto k = e.kulcsok.kulcsok;
         const Oszlophalmaz tobbi = Kulonbseg(MindenOszlopa(e.of.oszlopDb), k[0]);
         if (tobbi.empty()) return std::nullopt;
         k[0] = Unio(k[0], Oszlophalmaz{tobbi[0]});
         return "kulcsok: " + e.Halmazok(k);
       }},
      {"kulcsbol hianyzo nev", Tetel::kKulcsok, "KULCS_NEM_SZUPERKULCS",
       [](const Eset& e) -> std::optional<std::string> {
         if (!e.kulcsok.teljes || e.kulcsok.kulcsok[0].empty()) return std::nullopt;
         auto k = e.kulcsok.kulcsok;
         k[0].pop_back();
         return "kulcsok: " + e.Halmazok(k);
       }},
      {"ismetelt fedesbeli fuggoseg", Tetel::kFedes, "FEDES_ISMETELT",
       [](const Eset& e) -> std::optional<std::string> {
         if (e.fedes.empty()) return std::nullopt;
         auto f = e.fedes;
         f.push_back(f[0]);
         return "fedes: " + e.Fdk(f);
       }},
      {"folosleges fedesbeli fuggoseg", Tetel::kFedes, "FEDES_FELESLEGES",
       [](const Eset& e) -> std::optional<std::string> {
         // X -> c for a column c of X+ that the cover does not give X
         // directly: implied by the cover.
         const Lezaro l(e.of.oszlopDb, e.of.fuggosegek);
         for (const Fd& d : e.fedes) {
           for (std::uint32_t c : Kulonbseg(l.Lezaras(d.bal), d.bal)) {
             const Fd uj{d.bal, {c}};
             if (std::find(e.fedes.begin(), e.fedes.end(), uj) != e.fedes.end()) continue;
             auto f = e.fedes;
             f.push_back(uj);
             return "fedes: " + e.Fdk(f);
           }
         }
         return std::nullopt;
       }},
      {"elhagyott fedesbeli fuggoseg", Tetel::kFedes, "FEDES_NEM_EKVIVALENS",
       [](const Eset& e) -> std::optional<std::string> {
         if (e.fedes.empty()) return std::nullopt;
         auto f = e.fedes;
         f.pop_back();
         return "fedes: " + e.Fdk(f);
       }},
      {"tul magas normalforma", Tetel::kNormalformak, "NF_ROSSZ",
       [](const Eset& e) -> std::optional<std::string> {
         const auto i = NemBcnfSema(e);
         if (!i) return std::nullopt;
         const auto fel = static_cast<Normalforma>(static_cast<int>(*e.vizsgalatok[*i].forma) + 1);
         return "nf R" + std::to_string(*i + 1) + ": " + NormalformaNev(fel);
       }},
      {"serto egy BCNF semaban", Tetel::kNormalformak, "NF_SERTO_ROSSZ",
       [](const Eset& e) -> std::optional<std::string> {
         for (std::size_t i = 0; i < e.vizsgalatok.size(); ++i) {
           if (e.vizsgalatok[i].forma != Normalforma::kBCNF || e.of.semak[i].empty()) continue;
           const Oszlophalmaz a{e.of.semak[i][0]};
           return "nf R" + std::to_string(i + 1) + ": BCNF, serto: " + e.FdSz(Fd{a, a});
         }
         return std::nullopt;
       }},
      {"fuggoseget veszto 3NF felbontas", Tetel::kFelbontas3nf, "FELBONTAS_NEM_ORZO",
       [](const Eset& e) -> std::optional<std::string> {
         const BcnfFelbontas b = BcnfFelbontasKeszit(e.of);
         if (b.elveszett.empty() || !b.nemDontott.empty()) return std::nullopt;
         return "3nf: " + e.Halmazok(b.semak);
       }},
      {"megforditott orzes", Tetel::kFuggosegorzo, "ORZES_ROSSZ",
       [](const Eset& e) { return std::string("fuggosegorzo: ") + (e.elveszett.empty() ? "nem" : "igen"); }},
      {"hianyos lezaras", Tetel::kLezarasok, "LEZARAS_HIANYOS",
       [](const Eset& e) -> std::optional<std::string> {
         const Lezaro l(e.of.oszlopDb, e.of.fuggosegek);
         for (const auto& s : e.of.semak) {
           Oszlophalmaz z = l.Lezaras(s);
           const Oszlophalmaz uj = Kulonbseg(z, s);
           if (uj.empty()) continue;
           return "lezaras " + e.Nevek(s) + ": " + e.Nevek(Kulonbseg(z, Oszlophalmaz{uj[0]}));
         }
         return std::nullopt;
       }},
      {"nem eleg javitas", Tetel::kJavitas, "JAVITAS_ROSSZ",
       [](const Eset& e) -> std::optional<std::string> {
         if (e.tanu) return std::nullopt;
         return "javitas: " + e.Nevek(e.of.semak[0]);
       }},
      {"nem BCNF felbontas", Tetel::kFelbontasBcnf, "FELBONTAS_NEM_BCNF",
       [](const Eset& e) -> std::optional<std::string> {
         const Lezaro l(e.of.oszlopDb, e.of.fuggosegek);
         const auto v = SemaVizsgal(l, MindenOszlopa(e.of.oszlopDb));
         if (!v.forma || *v.forma == Normalforma::kBCNF) return std::nullopt;
         return "bcnf: " + e.Nevek(MindenOszlopa(e.of.oszlopDb));
       }},
      {"veszteseges felbontas", Tetel::kFelbontasBcnf, "FELBONTAS_VESZTESEGES",
       [](const Eset& e) -> std::optional<std::string> {
         // Every column alone: each in BCNF; lossy unless some column
         // determines all.
         std::vector<Oszlophalmaz> egyes;
         std::vector<ref::Maszk> maszk;
         for (std::uint32_t c = 0; c < e.of.oszlopDb; ++c) {
           egyes.push_back({c});
           maszk.push_back(ref::Maszk{1} << c);
         }
         if (egyes.size() < 2 || ref::VesztesegmentesE(e.of.oszlopDb, maszk, ref::Maszkok(e.of.fuggosegek)))
           return std::nullopt;
         return "bcnf: " + e.Halmazok(egyes);
       }},
      {"hianyzo nev a felbontasbol", Tetel::kFelbontas3nf, "FELBONTAS_HIANYZO_OSZLOP",
       [](const Eset& e) -> std::optional<std::string> {
         const Szintezis sz = Szintezis3NF(e.of);
         std::vector<Oszlophalmaz> l;
         for (const auto& x : sz.semak) l.push_back(x.sema);
         // A column that stands in one component only, dropped from it.
         for (std::uint32_t c = 0; c < e.of.oszlopDb; ++c) {
           std::size_t db = 0, hol = 0;
           for (std::size_t i = 0; i < l.size(); ++i)
             if (std::binary_search(l[i].begin(), l[i].end(), c)) ++db, hol = i;
           if (db != 1) continue;
           l[hol] = Kulonbseg(l[hol], Oszlophalmaz{c});
           return "3nf: " + e.Halmazok(l);
         }
         return std::nullopt;
       }},
      {"rossz tanusor", Tetel::kTanuSor, "TANU_ROSSZ",
       [](const Eset& e) -> std::optional<std::string> {
         if (!e.tanu) return std::nullopt;
         const Lezaro l(e.of.oszlopDb, e.of.fuggosegek);
         const std::vector<Sor> t = VegsoTabla(*e.feladat);
         for (std::size_t i = 0; i < t.size(); ++i)
           if (std::any_of(t[i].begin(), t[i].end(), [](std::int32_t x) { return x != 0; }))
             return "tanusor: R" + std::to_string(i + 1);
         return std::nullopt;
       }},
  };
  return m;
}

TEST(Ertekeles, EgyElultetettHibaCsakASajatTetelenekPontjaibaKerul) {
  std::map<std::string, std::size_t> alkalmazva;
  for (const std::string& f : VeletlenFeladatok(300, 22)) {
    const Eset e = EsetKeszit(f);
    for (const Mutacio& m : Mutaciok()) {
      const auto uj = m.sor(e);
      if (!uj) continue;
      // The item's line is replaced (for a component's normal form, the
      // line of that component); its other lines stay.
      const std::string elotag = uj->substr(0, uj->find(':') + 1);
      const auto Cserelendo = [&](Tetel t, const std::string& s) {
        return t == m.tetel && (m.tetel != Tetel::kNormalformak || s.starts_with(elotag));
      };
      std::string valasz;
      bool csere = false;
      for (const auto& [t, s] : e.sorok) {
        if (Cserelendo(t, s) && !csere) {
          valasz += *uj + "\n";
          csere = true;
        } else if (!Cserelendo(t, s) && (t != m.tetel || m.tetel == Tetel::kNormalformak)) {
          valasz += s + "\n";
        }
      }
      if (!csere) valasz += *uj + "\n";
      const std::string eset = std::string(m.nev) + "\n" + f + "\n" + valasz;
      const Ertekeles j = Jegy(e, valasz);
      const TetelEredmeny* t = Tetele(j, m.tetel);
      ASSERT_NE(t, nullptr) << eset;
      if (t->allapot == Allapot::kEldontetlen) continue;
      ++alkalmazva[m.nev];
      EXPECT_LT(t->pont, t->max) << eset << Leiras(j);
      EXPECT_TRUE(KodjaE(*t, m.kod)) << eset << Leiras(j);
      EXPECT_FALSE(KodjaE(*t, "NF_HIANYZO_SEMA")) << eset << Leiras(j);
      MindenTobbiHelyes(j, m.tetel, eset);
    }
  }
  for (const Mutacio& m : Mutaciok()) EXPECT_GT(alkalmazva[m.nev], 10u) << m.nev;
}

// All two-component decompositions of the whole schema of small tasks,
// against the brute-force references: full marks exactly for the lossless
// ones whose components are in BCNF (in 3NF and preserving every dependency).
TEST(Ertekeles, KetTaguFelbontasokNyersEronekEllen) {
  std::size_t jo3 = 0, joB = 0, rossz = 0;
  for (const std::string& f : VeletlenFeladatok(150, 33)) {
    const Eset e = EsetKeszit(f);
    const std::uint32_t n = e.of.oszlopDb;
    if (n < 2 || n > 5) continue;
    const auto fd = ref::Maszkok(e.of.fuggosegek);
    const ref::Maszk minden = (ref::Maszk{1} << n) - 1;
    for (ref::Maszk x = 1; x < minden; ++x) {
      for (ref::Maszk y = x + 1; y <= minden; ++y) {
        if ((x | y) != minden || (x & y) == x || (x & y) == y) continue;
        const bool veszt = ref::VesztesegmentesE(n, {x, y}, fd);
        const bool bcnf = ref::Normalforma(x, fd) == 4 && ref::Normalforma(y, fd) == 4;
        bool harom = ref::Normalforma(x, fd) >= 3 && ref::Normalforma(y, fd) >= 3;
        for (const auto& g : fd) harom = harom && ref::Megorzott({x, y}, fd, g);
        const std::string l = e.Halmazok({ref::HalmazBol(x), ref::HalmazBol(y)});
        const Ertekeles j = Jegy(e, "bcnf: " + l + "\n3nf: " + l + "\n");
        const std::string eset = f + l;
        EXPECT_EQ(Tetele(j, Tetel::kFelbontasBcnf)->allapot == Allapot::kHelyes, veszt && bcnf) << eset << Leiras(j);
        EXPECT_EQ(Tetele(j, Tetel::kFelbontas3nf)->allapot == Allapot::kHelyes, veszt && harom) << eset << Leiras(j);
        jo3 += veszt && harom;
        joB += veszt && bcnf;
        rossz += !(veszt && bcnf);
      }
    }
  }
  EXPECT_GT(jo3, 10u);
  EXPECT_GT(joB, 10u);
  EXPECT_GT(rossz, 10u);
}

// Adding a wrong element to a list never raises its points, from any start.
TEST(Ertekeles, RosszElemHozzaadasaSosemEmeliAPontot) {
  Veletlen v(44);
  std::size_t esett = 0;
  for (const std::string& f : VeletlenFeladatok(150, 44)) {
    const Eset e = EsetKeszit(f);
    const std::uint32_t n = e.of.oszlopDb;
    if (n == 0) continue;
    const auto Veletlenhalmaz = [&] {
      Oszlophalmaz h;
      for (std::uint32_t c = 0; c < n; ++c)
        if (v.Erme()) h.push_back(c);
      return h;
    };
    const Lezaro l(e.of.oszlopDb, e.of.fuggosegek);
    // A start: part of the right answer; then random additions.
    std::vector<Oszlophalmaz> kulcsok, felb;
    std::vector<Fd> fedes;
    for (const auto& k : e.kulcsok.kulcsok) {
      if (v.Erme()) kulcsok.push_back(k);
    }
    for (const auto& d : e.fedes) {
      if (v.Erme()) fedes.push_back(d);
    }
    for (const auto& s : BcnfFelbontasKeszit(e.of).semak) {
      if (v.Erme()) felb.push_back(s);
    }
    for (int lepes = 0; lepes < 4; ++lepes) {
      const std::string elotte = "kulcsok: " + e.Halmazok(kulcsok) + "\nfedes: " + e.Fdk(fedes) + "\nbcnf: " + e.Halmazok(felb) + "\n3nf: " + e.Halmazok(felb) + "\n";
      const Ertekeles je = Jegy(e, elotte);
      const Oszlophalmaz k = Veletlenhalmaz();
      Fd d{Veletlenhalmaz(), Veletlenhalmaz()};
      const bool dJo = d.jobb.size() == 1 && !Resze(d.jobb, d.bal) && Resze(d.jobb, l.Lezaras(d.bal));
      const Oszlophalmaz s = Veletlenhalmaz();
      const bool sBcnf = ref::Normalforma(ref::MaszkBol(s), ref::Maszkok(e.of.fuggosegek)) == 4;
      const bool s3 = ref::Normalforma(ref::MaszkBol(s), ref::Maszkok(e.of.fuggosegek)) >= 3;
      auto k2 = kulcsok, f2 = felb;
      auto d2 = fedes;
      k2.push_back(k);
      d2.push_back(d);
      f2.push_back(s);
      const std::string utana = "kulcsok: " + e.Halmazok(k2) + "\nfedes: " + e.Fdk(d2) + "\nbcnf: " + e.Halmazok(f2) + "\n3nf: " + e.Halmazok(f2) + "\n";
      const Ertekeles ju = Jegy(e, utana);
      const std::string eset = f + elotte + "--\n" + utana;
      const bool kulcsJo = e.kulcsok.teljes && std::find(e.kulcsok.kulcsok.begin(), e.kulcsok.kulcsok.end(), k) != e.kulcsok.kulcsok.end();
      if (!kulcsJo) {
        EXPECT_LE(Tetele(ju, Tetel::kKulcsok)->pont, Tetele(je, Tetel::kKulcsok)->pont) << eset;
      }
      if (!dJo) {
        EXPECT_LE(Tetele(ju, Tetel::kFedes)->pont, Tetele(je, Tetel::kFedes)->pont) << eset;
      }
      if (!sBcnf) {
        EXPECT_LE(Tetele(ju, Tetel::kFelbontasBcnf)->pont, Tetele(je, Tetel::kFelbontasBcnf)->pont) << eset;
      }
      if (!s3) {
        EXPECT_LE(Tetele(ju, Tetel::kFelbontas3nf)->pont, Tetele(je, Tetel::kFelbontas3nf)->pont) << eset;
      }
      esett += !kulcsJo + !dJo + !sBcnf;
      // Keep the correct additions, so that later starts differ.
      if (kulcsJo) kulcsok = k2;
      if (dJo) fedes = d2;
      if (sBcnf) felb = f2;
    }
  }
  EXPECT_GT(esett, 200u);
}

constexpr const char* kKicsi = "Kod,Nev\nNev,Varos\n\nKod->Nev\nNev->Varos\n";

// What cannot be read is never scored: the item is olvashatatlan, the place
// is named, the answer is not gradable, and the rest is still judged.
TEST(Ertekeles, OlvashatatlanReszNemKapPontot) {
  struct Sor {
    std::string sor;
    const char* kod;
    std::optional<Tetel> tetel;
    std::string mezo;  // the JSON form's place
  };
  const Sor esetek[] = {
      {"kulcsok: Kod | Orszag", "ISMERETLEN_NEV", Tetel::kKulcsok, ""},
      {"fedes: Kod-Nev", "ROSSZ_FUGGOSEG", Tetel::kFedes, ""},
      {"nf R7: 3NF", "ROSSZ_SEMA", Tetel::kNormalformak, ""},
      {"nf R1: 4NF", "ROSSZ_ERTEK", Tetel::kNormalformak, ""},
      {"fuggosegorzo: talan", "ROSSZ_ERTEK", Tetel::kFuggosegorzo, ""},
      {"kulcsok: Kod\nkulcsok: Nev", "ISMETELT_TETEL", Tetel::kKulcsok, ""},
      {"szuperkulcsok: Kod", "ISMERETLEN_TETEL", std::nullopt, ""},
      {"ez egy mondat", "SOR_ERTELMETLEN", std::nullopt, ""},
      {"feladat: 12ab", "ROSSZ_ERTEK", std::nullopt, ""},
      {"{\"kulcsok\": [[\"Kod\", 5]], \"vesztesegmentes\": true}", "ROSSZ_ERTEK", Tetel::kKulcsok, "/kulcsok/0/1"},
      {"{\"fedes\": [\"Kod=>Nev\"], \"vesztesegmentes\": true}", "ROSSZ_FUGGOSEG", Tetel::kFedes, "/fedes/0"},
      {"{\"javitas\": [{\"bajtok\": \"4b6f\"}], \"vesztesegmentes\": true}", "ISMERETLEN_NEV", Tetel::kJavitas, "/javitas/0/bajtok"},
      {"{\"kulcs\": [], \"vesztesegmentes\": true}", "ISMERETLEN_TETEL", std::nullopt, "/kulcs"},
      {"{\"kulcsok\": [[\"Kod\"]], ", "JSON_HIBA", std::nullopt, ""},
      // A typo or a repeat is never read as something else.
      {"kulcsok: Kod |", "URES_RESZ", Tetel::kKulcsok, ""},
      {"kulcsok:", "URES_RESZ", Tetel::kKulcsok, ""},
      {"lezaras :", "URES_RESZ", Tetel::kLezarasok, ""},
      {"lezaras Kod:", "URES_RESZ", Tetel::kLezarasok, ""},
      {"elveszett:", "URES_RESZ", Tetel::kElveszett, ""},
      {"fedes: Kod->Nev;", "URES_RESZ", Tetel::kFedes, ""},
      {"javitas: Kod,,Nev", "URES_RESZ", Tetel::kJavitas, ""},
      {"nf R1: 3NF\nnf R1: BCNF", "ISMETELT_TETEL", Tetel::kNormalformak, ""},
      {"lezaras Kod: Kod,Nev,Varos\nlezaras Kod: Kod", "ISMETELT_TETEL", Tetel::kLezarasok, ""},
      {"{\"kulcsok\": [[\"Kod\"]], \"kulcsok\": [[\"Nev\"]], \"vesztesegmentes\": true}", "ISMETELT_TETEL",
       Tetel::kKulcsok, "/kulcsok"},
      {"{\"normalformak\": [{\"sema\": 1, \"nf\": \"BCNF\"}, {\"sema\": 1.0, \"nf\": \"3NF\"}], \"vesztesegmentes\": true}",
       "ISMETELT_TETEL", Tetel::kNormalformak, "/normalformak/1"},
      {"{\"normalformak\": [{\"sema\": 1, \"nf\": \"BCNF\", \"nf\": \"3NF\"}], \"vesztesegmentes\": true}",
       "ISMETELT_KULCS", Tetel::kNormalformak, "/normalformak/0/nf"},
      {"{\"lezarasok\": [{\"x\": [\"Kod\"], \"lezaras\": [\"Kod\"]}, {\"x\": [\"Kod\", \"Kod\"], \"lezaras\": [\"Nev\"]}], "
       "\"vesztesegmentes\": true}",
       "ISMETELT_TETEL", Tetel::kLezarasok, "/lezarasok/1"},
      {"{\"formatum\": 2, \"vesztesegmentes\": true}", "ROSSZ_ERTEK", std::nullopt, "/formatum"},
      // JSON that no reader should follow: refused as a whole, with its place.
      {"{\"vesztesegmentes\": true, \"kulcsok\": " + std::string(65, '[') + std::string(65, ']') + "}", "JSON_TUL_MELY",
       Tetel::kKulcsok, [] {
         std::string m = "/kulcsok";
         for (int i = 0; i < 63; ++i) m += "/0";
         return m;
       }()},
      {"{\"vesztesegmentes\": true, \"tanuSor\": 1e309}", "SZAM_TUL_NAGY", Tetel::kTanuSor, "/tanuSor"},
  };
  const Eset e = EsetKeszit(kKicsi);
  for (const Sor& s : esetek) {
    const bool json = s.sor[0] == '{';
    const std::string valasz = json ? std::string(s.sor) : std::string(s.sor) + "\nvesztesegmentes: igen\n";
    const Ertekeles j = Jegy(e, valasz);
    EXPECT_FALSE(j.ertekelheto) << s.sor;
    ASSERT_FALSE(j.hibak.empty()) << s.sor;
    EXPECT_EQ(j.hibak[0].kod, s.kod) << s.sor;
    if (json) {
      EXPECT_EQ(j.hibak[0].mezo, s.mezo) << s.sor;
    } else {
      EXPECT_GT(j.hibak[0].sor, 0u) << s.sor;
    }
    if (s.tetel) {
      const TetelEredmeny* t = Tetele(j, *s.tetel);
      ASSERT_NE(t, nullptr) << s.sor;
      EXPECT_EQ(t->allapot, Allapot::kOlvashatatlan) << s.sor;
      EXPECT_EQ(t->pont, 0) << s.sor;
    }
    const std::string_view kod = s.kod;
    if (kod != "JSON_HIBA" && kod != "JSON_TUL_MELY" && kod != "SZAM_TUL_NAGY") {
      const TetelEredmeny* v = Tetele(j, Tetel::kVesztesegmentes);
      ASSERT_NE(v, nullptr) << s.sor;
      EXPECT_EQ(v->allapot, Allapot::kHelyes) << s.sor;
    }
  }
}

// A slip whose meaning is certain is read, and noted with its place; the
// empty set and list are read as written; nothing of it is unreadable.
TEST(Ertekeles, BiztosJelentesuElirasOlvasvaEsMegjegyezve) {
  struct Sor {
    std::string valasz;
    Tetel tetel;
    Allapot allapot;     // of the item
    const char* kod;     // of the note; nullptr: none
    std::size_t sor;     // the note's line (text form)
    std::string mezo;    // the note's pointer (JSON form)
  };
  const Sor esetek[] = {
      {"kulcsok: Kod, Kod", Tetel::kKulcsok, Allapot::kHelyes, "NEV_ISMETELT", 1, ""},
      {"kulcsok: Kod | Kod", Tetel::kKulcsok, Allapot::kHelyes, "HALMAZ_ISMETELT", 1, ""},
      {R"({"kulcsok": [["Kod"], ["Kod"], ["Kod"]]})", Tetel::kKulcsok, Allapot::kHelyes, "HALMAZ_ISMETELT", 0, "/kulcsok/1"},
      {"vesztesegmentes: igen\nkulcsok: Kod\nkulcsok:   Kod", Tetel::kKulcsok, Allapot::kHelyes, "ISMETELT_SOR", 3, ""},
      {"nf R1: BCNF\nnf R2: BCNF\nnf R1: BCNF", Tetel::kNormalformak, Allapot::kHelyes, "ISMETELT_SOR", 3, ""},
      {"fedes: Kod->Nev; Nev->Varos\nfedes: Kod -> Nev ;Nev->Varos ", Tetel::kFedes, Allapot::kHelyes, "ISMETELT_SOR", 2, ""},
      {"elveszett: {}", Tetel::kElveszett, Allapot::kHelyes, nullptr, 0, ""},
      {"elveszett: \xE2\x88\x85", Tetel::kElveszett, Allapot::kHelyes, nullptr, 0, ""},
      {"fedes: Kod->Nev; Nev->Varos; ->Nev", Tetel::kFedes, Allapot::kReszben, nullptr, 0, ""},
      {R"({"kulcsok": [["Kod", "Kod"]]})", Tetel::kKulcsok, Allapot::kHelyes, "NEV_ISMETELT", 0, "/kulcsok/0"},
      {R"({"normalformak": [{"sema": 1, "nf": "BCNF"}, {"sema": 2, "nf": "BCNF"}, {"nf": "BCNF", "sema": 1.0}]})",
       Tetel::kNormalformak, Allapot::kHelyes, "ISMETELT_ELEM", 0, "/normalformak/2"},
      {R"({"formatum": 1.0, "tanuSor": 1.0})", Tetel::kTanuSor, Allapot::kHelyes, nullptr, 0, ""},
  };
  const Eset e = EsetKeszit(kKicsi);
  for (const Sor& s : esetek) {
    const Ertekeles j = Jegy(e, s.valasz);
    EXPECT_TRUE(j.ertekelheto) << s.valasz << Leiras(j);
    const TetelEredmeny* t = Tetele(j, s.tetel);
    ASSERT_NE(t, nullptr) << s.valasz;
    EXPECT_EQ(t->allapot, s.allapot) << s.valasz << Leiras(j);
    if (s.kod == nullptr) {
      EXPECT_TRUE(j.megjegyzesek.empty()) << s.valasz;
      continue;
    }
    ASSERT_EQ(j.megjegyzesek.size(), 1u) << s.valasz;
    EXPECT_EQ(j.megjegyzesek[0].kod, s.kod) << s.valasz;
    EXPECT_EQ(j.megjegyzesek[0].sor, s.sor) << s.valasz;
    EXPECT_EQ(j.megjegyzesek[0].mezo, s.mezo) << s.valasz;
    EXPECT_EQ(j.megjegyzesek[0].tetel, s.tetel) << s.valasz;
  }
}

// Names that differ only in the white space around them: the text form,
// which trims names, cannot tell them apart and says so; the JSON form can.
TEST(Ertekeles, CsakSzokozbenElteroNevekASzovegesFormaban) {
  const Eset e = EsetKeszit("A, A,B\n\nA-> A\n");
  struct Sor {
    std::string valasz;
    const char* hiba;  // nullptr: readable
    Allapot allapot;   // of kulcsok when readable
  };
  const Sor esetek[] = {
      {"kulcsok: A, A,B", "NEV_KETERTELMU", Allapot::kOlvashatatlan},
      {"kulcsok: A,B", "NEV_KETERTELMU", Allapot::kOlvashatatlan},
      {R"({"kulcsok": [["A", "B"]]})", nullptr, Allapot::kHelyes},
      {R"({"kulcsok": [[" A", "B"]]})", nullptr, Allapot::kHibas},
  };
  for (const Sor& s : esetek) {
    const Ertekeles j = Jegy(e, s.valasz);
    EXPECT_EQ(j.ertekelheto, s.hiba == nullptr) << s.valasz << Leiras(j);
    if (s.hiba) {
      ASSERT_FALSE(j.hibak.empty()) << s.valasz;
      EXPECT_EQ(j.hibak[0].kod, s.hiba) << s.valasz;
    }
    const TetelEredmeny* t = Tetele(j, Tetel::kKulcsok);
    ASSERT_NE(t, nullptr) << s.valasz;
    EXPECT_EQ(t->allapot, s.allapot) << s.valasz << Leiras(j);
  }
  // A name with white space around it is still named by the text form
  // when no other column trims to the same.
  const Eset egy = EsetKeszit(" A ,B\n\n A ->B\n");
  EXPECT_EQ(Tetele(Jegy(egy, "kulcsok: A"), Tetel::kKulcsok)->allapot, Allapot::kHelyes);
}

TEST(Ertekeles, MasFeladatValaszatElutasitja_AzonosFeladatetNem) {
  const Eset e = EsetKeszit(kKicsi);
  const std::string sajat = Sha256Hexa(kKicsi);
  std::string mas = sajat;
  mas[0] = mas[0] == '0' ? '1' : '0';
  const Ertekeles jo = Jegy(e, "feladat: " + sajat + "\nvesztesegmentes: igen\n");
  EXPECT_TRUE(jo.ertekelheto);
  EXPECT_EQ(jo.pont, 1);
  // The text form names the line that gave the other task's hash.
  const Ertekeles szoveg = Jegy(e, "vesztesegmentes: igen\nfeladat: " + mas + "\n");
  ASSERT_EQ(szoveg.hibak.size(), 1u);
  EXPECT_EQ(szoveg.hibak[0].kod, "MAS_FELADAT");
  EXPECT_EQ(szoveg.hibak[0].sor, 2u);
  const Ertekeles rossz = Jegy(e, "{\"feladat\": \"" + mas + "\", \"vesztesegmentes\": true}");
  EXPECT_FALSE(rossz.ertekelheto);
  EXPECT_TRUE(rossz.tetelek.empty());
  ASSERT_EQ(rossz.hibak.size(), 1u);
  EXPECT_EQ(rossz.hibak[0].kod, "MAS_FELADAT");
  EXPECT_EQ(rossz.hibak[0].mezo, "/feladat");
}

// The variant's number, in both languages and both forms, read before any
// task is known; a malformed or repeated one is unreadable and read as none;
// it is no item: a single task's grade ignores it.
TEST(Ertekeles, ValtozatSzamaMindketFormabanEsNyelven) {
  const std::string hash = Sha256Hexa(kKicsi);
  struct V {
    const char* nev;
    std::string valasz;
    std::optional<std::size_t> valtozat;
    std::size_t sor;
    bool hibas;
  };
  const std::vector<V> esetek = {
      {"szoveg", "vesztesegmentes: igen\nvaltozat: 7\n", 7, 2, false},
      {"angol", "variant: 12\n", 12, 1, false},
      {"ekezetes", "v\xC3\xA1ltozat: 3\n", 3, 1, false},
      {"nagybetus", "Valtozat: 3\n", 3, 1, false},
      {"ugyanaz ketszer", "valtozat: 3\nvariant: 3\n", 3, 1, false},
      {"mas ketszer", "valtozat: 3\nvariant: 4\n", std::nullopt, 0, true},
      {"nulla", "valtozat: 0\n", std::nullopt, 0, true},
      {"vezeto nulla", "valtozat: 007\n", std::nullopt, 0, true},
      {"betu", "valtozat: 7a\n", std::nullopt, 0, true},
      {"ures", "valtozat:\n", std::nullopt, 0, true},
      {"tul nagy", "valtozat: 10000000000000000000000\n", std::nullopt, 0, true},
      {"json", "{\"valtozat\": 7, \"vesztesegmentes\": true}", 7, 0, false},
      {"json angol", "{\"variant\": 7.0}", 7, 0, false},
      {"json tort", "{\"valtozat\": 7.5}", std::nullopt, 0, true},
      {"json szoveg", "{\"valtozat\": \"7\"}", std::nullopt, 0, true},
      {"json negativ", "{\"valtozat\": -7}", std::nullopt, 0, true},
      {"json mindketto", "{\"valtozat\": 7, \"variant\": 7}", std::nullopt, 0, true},
      {"json kulcs ketszer", "{\"valtozat\": 7, \"valtozat\": 8}", std::nullopt, 0, true},
      {"hash mellett", "feladat: " + hash + "\nvaltozat: 2\n", 2, 2, false},
  };
  const Eset e = EsetKeszit(kKicsi);
  for (const V& c : esetek) {
    const ValaszAzonositok a = ValaszAzonosit(c.valasz);
    EXPECT_EQ(a.valtozat, c.valtozat) << c.nev;
    if (c.valtozat) {
      EXPECT_EQ(a.valtozatSor, c.sor) << c.nev;
    }
    const Ertekeles j = Jegy(e, c.valasz);
    EXPECT_EQ(j.ertekelheto, !c.hibas) << c.nev << Leiras(j);
    EXPECT_TRUE(std::none_of(j.hibak.begin(), j.hibak.end(), [](const OlvasasiHiba& h) { return h.kod == "ISMERETLEN_TETEL"; }))
        << c.nev;
  }
  EXPECT_EQ(ValaszAzonosit("feladat: " + hash + "\n").feladat, hash);
  EXPECT_EQ(ValaszAzonosit("{\"feladat\": \"" + hash + "\"}").feladat, hash);
}

// How much a message reveals: the hint names what is wrong, never the key;
// the solution names it; the bare mark says only the state.
TEST(Ertekeles, VisszajelzesSzintjei) {
  const Eset e = EsetKeszit(kKicsi);
  const std::string valasz = "kulcsok: Nev\n";
  struct Szint {
    Visszajelzes v;
    bool nevetMondja, kulcsotMondja;
  };
  for (const Szint s : {Szint{Visszajelzes::kJelzes, false, false}, Szint{Visszajelzes::kTipp, true, false},
                        Szint{Visszajelzes::kMegoldas, true, true}}) {
    const Ertekeles j = Jegy(e, valasz, s.v);
    for (const Nyelv ny : {Nyelv::kMagyar, Nyelv::kAngol}) {
      const std::string u = TetelUzenet(j.tetelek.at(0), ny, s.v);
      EXPECT_EQ(u.find("Nev") != std::string::npos, s.nevetMondja) << u;
      EXPECT_EQ(u.find("Kod") != std::string::npos, s.kulcsotMondja) << u;
    }
  }
}

TEST(Ertekeles, PontozasSulyozEsHianyzoTetelt) {
  const Eset e = EsetKeszit(kKicsi);
  std::string hiba;
  const auto p = PontozasOlvas(R"({"kulcsok": 5, "fedes": 3})", Nyelv::kMagyar, &hiba);
  ASSERT_TRUE(p) << hiba;
  ErtekelesBeallitas b;
  b.pontozas = *p;
  const Ertekeles j = Ertekel(*e.feladat, ValaszOlvas("kulcsok: Kod\nvesztesegmentes: igen\n", *e.feladat), b, "v");
  ASSERT_EQ(j.tetelek.size(), 3u);
  EXPECT_EQ(Tetele(j, Tetel::kKulcsok)->pont, 5);
  EXPECT_EQ(Tetele(j, Tetel::kFedes)->allapot, Allapot::kHianyzik);
  EXPECT_EQ(Tetele(j, Tetel::kFedes)->max, 3);
  EXPECT_EQ(j.pont, 6);
  EXPECT_EQ(j.max, 9);
  for (const char* rossz : {"[1]", R"({"kulcs": 1})", R"({"kulcsok": -1})", R"({"kulcsok": "2"})", "{"})
    EXPECT_FALSE(PontozasOlvas(rossz, Nyelv::kAngol, &hiba)) << rossz;
}

// The JSON form of the same answer, with a name that is no UTF-8 given by
// its bytes, gets the same marks as the text form.
TEST(Ertekeles, JsonFormaBajtnevvel) {
  const std::string f = "A,B\xff\nB\xff,C\n\nA->B\xff\nB\xff->C\n";
  const Eset e = EsetKeszit(f);
  const std::string valasz = R"({"vesztesegmentes": true, "kulcsok": [["A"]],
    "fedes": ["A->C", {"bal": [{"bajtok": "42ff"}], "jobb": ["C"]}],
    "normalformak": [{"sema": 1, "nf": "BCNF"}, {"sema": 2, "nf": "BCNF"}],
    "lezarasok": [{"x": ["A"], "lezaras": ["A", {"bajtok": "42ff"}, "C"]}],
    "felbontasBcnf": [["A", {"bajtok": "42ff"}], [{"bajtok": "42ff"}, "C"]], "tanuSor": 1})";
  const Ertekeles j = Jegy(e, valasz);
  EXPECT_TRUE(j.ertekelheto) << Leiras(j);
  ASSERT_EQ(j.tetelek.size(), 7u);
  for (const auto& t : j.tetelek) {
    if (t.tetel == Tetel::kFedes) {
      // A->C follows, but with B->C it is redundant, and A->B is missing.
      EXPECT_TRUE(KodjaE(t, "FEDES_NEM_EKVIVALENS")) << Leiras(j);
    } else {
      EXPECT_EQ(t.allapot, Allapot::kHelyes) << TetelNev(t.tetel) << Leiras(j);
    }
  }
}

}  // namespace

namespace {

// One answer line to one task: the item's share of its maximum and the codes
// its findings must and must not hold.
struct Tablaeset {
  const char* nev;
  const char* feladat;
  const char* valasz;
  Tetel tetel;
  double arany;                       // pont / max
  std::vector<std::string> kodok;     // among the findings
  std::vector<std::string> nemKodok;  // none of these
};

void TablaFuttat(const std::vector<Tablaeset>& esetek) {
  for (const Tablaeset& c : esetek) {
    const Eset e = EsetKeszit(c.feladat);
    const Ertekeles j = Jegy(e, c.valasz, Visszajelzes::kMegoldas);
    const TetelEredmeny* t = Tetele(j, c.tetel);
    ASSERT_NE(t, nullptr) << c.nev;
    EXPECT_TRUE(j.ertekelheto) << c.nev << Leiras(j);
    EXPECT_NE(t->allapot, Allapot::kEldontetlen) << c.nev << Leiras(j);
    EXPECT_NEAR(t->pont, c.arany * t->max, 0.011) << c.nev << Leiras(j);
    for (const auto& k : c.kodok) EXPECT_TRUE(KodjaE(*t, k)) << c.nev << ": " << k << "\n" << Leiras(j);
    for (const auto& k : c.nemKodok) EXPECT_FALSE(KodjaE(*t, k)) << c.nev << ": " << k << "\n" << Leiras(j);
  }
}

constexpr const char* kHarom = "A\nB\nC\n\nA->B,C\n";
constexpr const char* kKetLista = "C,D,E\nA,B,F\n\nF->C,D\nF->D\n";

// An element of the lost list is right when it is a lost dependency of the
// task, its unreached part or a part of it holding an unreached column,
// under the same left side; each unreached column not named costs its share.
TEST(Ertekeles, ElveszettListaMindenElNemErtOszlopot) {
  TablaFuttat({
      {"csak az egyik oszlop", kHarom, "elveszett: A->B\n", Tetel::kElveszett, 0.5, {"ELVESZETT_HIANYZIK"}, {"HELYES"}},
      {"ahogy a feladatban", kHarom, "elveszett: A->B,C\n", Tetel::kElveszett, 1, {"HELYES"}, {}},
      {"jobb oldal szerint bontva", kHarom, "elveszett: A->C; A->B\n", Tetel::kElveszett, 1, {"HELYES"}, {}},
      {"hozzaadott rossz elem", kHarom, "elveszett: A->B,C; B->B\n", Tetel::kElveszett, 0.5, {"ELVESZETT_NEM_KOVETKEZIK"}, {}},
      {"ket fuggoseg, egy oszlop", kKetLista, "elveszett: F->D\n", Tetel::kElveszett, 0.5, {"ELVESZETT_HIANYZIK"}, {}},
      {"ket fuggoseg, mindket oszlop", kKetLista, "elveszett: F->D; F->C\n", Tetel::kElveszett, 1, {"HELYES"}, {}},
      {"ket fuggoseg, ahogy irva", kKetLista, "elveszett: F->C,D\n", Tetel::kElveszett, 1, {"HELYES"}, {}},
      {"nem a feladat fuggosege", kKetLista, "elveszett: F->C,D; F,A->C\n", Tetel::kElveszett, 0.5,
       {"ELVESZETT_NEM_FELADATE"}, {}},
      {"megorzott resz", "A,B\nB,C\n\nA->B,C\n", "elveszett: A->B\n", Tetel::kElveszett, 0, {"ELVESZETT_MEGORZOTT", "ELVESZETT_HIANYZIK"}, {}},
      {"el nem ert resze", "A,B\nB,C\n\nA->B,C\n", "elveszett: A->C\n", Tetel::kElveszett, 1, {"HELYES"}, {}},
  });
}

constexpr const char* kNegy = "A,B,C,D\n\nA->B\nA->D\nA->C\nC->B\n";

// A cover is judged as written: each fault named once and truly, none more
// than once, and adding a faulty dependency never raises the points.
TEST(Ertekeles, FedesIrtaSzerintHibankentEgyszer) {
  TablaFuttat({
      {"folosleges bal oldali oszlop", kNegy, "fedes: A,D->C; A->D; C->B\n", Tetel::kFedes, 0.5,
       {"FEDES_BAL_FELESLEGES"}, {"FEDES_NEM_EKVIVALENS", "FEDES_FELESLEGES", "FEDES_NEM_KOVETKEZIK"}},
      {"es egy folosleges fuggoseg", kNegy, "fedes: A,D->C; A->D; C->B; A->B\n", Tetel::kFedes, 0,
       {"FEDES_BAL_FELESLEGES", "FEDES_FELESLEGES"}, {"FEDES_NEM_EKVIVALENS"}},
      {"minimalis fedes", kNegy, "fedes: A->C; C->B; A->D\n", Tetel::kFedes, 1, {"HELYES"}, {}},
      {"tobboszlopos jobb oldal", "A,B,C\n\nB->A,C\n", "fedes: B -> A,C\n", Tetel::kFedes, 0, {"FEDES_JOBB_OLDAL"},
       {"FEDES_NEM_EKVIVALENS", "FEDES_NEM_KOVETKEZIK"}},
      {"hianyzo fuggoseg", kNegy, "fedes: A->C; C->B\n", Tetel::kFedes, 0.5, {"FEDES_NEM_EKVIVALENS"}, {}},
      {"ures fedes", kNegy, "fedes: {}\n", Tetel::kFedes, 0, {"URES", "FEDES_NEM_EKVIVALENS"}, {}},
      {"ismetelt sor", kNegy, "fedes: A->C; C->B; A->D; A->C\n", Tetel::kFedes, 0.5, {"FEDES_ISMETELT"},
       {"FEDES_FELESLEGES"}},
      {"haromszor ismetelt sor", kNegy, "fedes: A->C; C->B; A->D; A->C; A->C\n", Tetel::kFedes, 0.5, {"FEDES_ISMETELT"},
       {"FEDES_FELESLEGES"}},
      {"egy folosleges fuggoseg", kNegy, "fedes: A->C; C->B; A->D; A->B\n", Tetel::kFedes, 0.5, {"FEDES_FELESLEGES"}, {}},
      {"nem kovetkezo fuggoseg", kNegy, "fedes: A->C; C->B; A->D; B->A\n", Tetel::kFedes, 0.5,
       {"FEDES_NEM_KOVETKEZIK"}, {"FEDES_NEM_EKVIVALENS"}},
  });
  // The sentence that a cover lacks one of the task's dependencies names it
  // only with the solution: a hint names only what the answer holds.
  const Eset e = EsetKeszit(kNegy);
  const Ertekeles j = Jegy(e, "fedes: A->C; C->B\n", Visszajelzes::kTipp);
  for (const Nyelv ny : {Nyelv::kMagyar, Nyelv::kAngol}) {
    const std::string u = TetelUzenet(j.tetelek.at(0), ny, Visszajelzes::kTipp);
    EXPECT_EQ(u.find("A->D"), std::string::npos) << u;
  }
}

constexpr const char* kVesztesegmentes = "A,B\nB,C\n\nB->C\n";
constexpr const char* kVeszteseges = "A,B\nB,C\n\nA->B\n";

// "None" is an answer: no repair on a lossless task, no witness row on a
// lossy one; a wrong repair is told in the same words on both kinds of task.
TEST(Ertekeles, NincsValaszJavitasraEsTanusorra) {
  TablaFuttat({
      {"nem kell javitas", kVesztesegmentes, "javitas: -\n", Tetel::kJavitas, 1, {"HELYES"}, {}},
      {"nem kell javitas, JSON", kVesztesegmentes, R"({"javitas": null})", Tetel::kJavitas, 1, {"HELYES"}, {}},
      {"javitas, pedig nem kell", kVesztesegmentes, "javitas: A,C\n", Tetel::kJavitas, 0, {"JAVITAS_ROSSZ"}, {}},
      {"kell javitas", kVeszteseges, "javitas: -\n", Tetel::kJavitas, 0, {"JAVITAS_ROSSZ"}, {}},
      {"jo javitas", kVeszteseges, "javitas: A,C\n", Tetel::kJavitas, 1, {"HELYES"}, {}},
      {"nincs tanusor", kVeszteseges, "tanusor: -\n", Tetel::kTanuSor, 1, {"HELYES"}, {}},
      {"nincs tanusor, JSON", kVeszteseges, R"({"tanuSor": null})", Tetel::kTanuSor, 1, {"HELYES"}, {}},
      {"van tanusor", kVesztesegmentes, "tanusor: -\n", Tetel::kTanuSor, 0, {"TANU_ROSSZ"}, {}},
      {"a tanusor", kVesztesegmentes, "tanusor: R1\n", Tetel::kTanuSor, 1, {"HELYES"}, {}},
      {"egy oszlop neve -", "A,-\n-,C\n\n-->C\n", "javitas: -\n", Tetel::kJavitas, 0, {"JAVITAS_ROSSZ"}, {}},
  });
  for (const Nyelv ny : {Nyelv::kMagyar, Nyelv::kAngol}) {
    std::vector<std::string> uzenetek;
    for (const char* f : {kVesztesegmentes, kVeszteseges}) {
      const Eset e = EsetKeszit(f);
      const Ertekeles j = Jegy(e, "javitas: B\n", Visszajelzes::kTipp);
      uzenetek.push_back(TetelUzenet(j.tetelek.at(0), ny, Visszajelzes::kTipp));
    }
    EXPECT_EQ(uzenetek[0], uzenetek[1]);
  }
}

// A hint about a normal form says that the form given is wrong, never in
// which direction: that would leave a single value in some cases.
TEST(Ertekeles, NormalformaTippNemSzukitEgyErtekre) {
  const Eset e = EsetKeszit("A,B,C\n\nA->B\nB->C\n");  // 2NF: B->C breaks 3NF
  for (const char* nf : {"1NF", "3NF", "BCNF"}) {
    const Ertekeles j = Jegy(e, std::string("nf R1: ") + nf + "\n", Visszajelzes::kTipp);
    const TetelEredmeny& t = j.tetelek.at(0);
    EXPECT_TRUE(KodjaE(t, "NF_ROSSZ")) << nf;
    for (const Nyelv ny : {Nyelv::kMagyar, Nyelv::kAngol}) {
      const std::string u = TetelUzenet(t, ny, Visszajelzes::kTipp);
      for (const char* mas : {"1NF", "2NF", "3NF", "BCNF"})
        if (std::string_view(mas) != nf) {
          EXPECT_EQ(u.find(mas), std::string::npos) << nf << ": " << u;
        }
    }
  }
}

// Every finding passes its own check: random answers to random tasks never
// make the grader report a finding it cannot confirm (an exception), and a
// random dependency added to a cover never raises its points.
TEST(Ertekeles, VeletlenValaszokraMindenMegallapitasIgazolhato) {
  Veletlen v(55);
  std::size_t fedesEset = 0;
  for (const std::string& f : VeletlenFeladatok(200, 55)) {
    const Eset e = EsetKeszit(f);
    const std::uint32_t n = e.of.oszlopDb;
    if (n == 0) continue;
    const auto Halmaz = [&] {
      Oszlophalmaz h;
      for (std::uint32_t c = 0; c < n; ++c)
        if (v.Kozott(0, 2) == 0) h.push_back(c);
      return h;
    };
    for (int k = 0; k < 6; ++k) {
      std::vector<Fd> fedes, elveszett;
      for (std::size_t i = v.Kozott(0, 5); i > 0; --i) fedes.push_back({Halmaz(), Halmaz()});
      for (std::size_t i = v.Kozott(0, 3); i > 0; --i) elveszett.push_back({Halmaz(), Halmaz()});
      std::vector<Oszlophalmaz> kulcsok;
      for (std::size_t i = v.Kozott(0, 3); i > 0; --i) kulcsok.push_back(Halmaz());
      std::string valasz = "fedes: " + e.Fdk(fedes) + "\nelveszett: " + e.Fdk(elveszett) + "\nkulcsok: " +
                           e.Halmazok(kulcsok) + "\njavitas: " + (v.Erme() ? std::string("-") : e.Nevek(Halmaz())) +
                           "\ntanusor: " + (v.Erme() ? std::string("-") : "R" + std::to_string(v.Kozott(1, e.of.semak.size()))) +
                           "\nnf R1: " + NormalformaNev(static_cast<Normalforma>(v.Kozott(0, 3))) + ", serto: " +
                           e.FdSz({Halmaz(), Halmaz()}) + "\n";
      Ertekeles j;
      EXPECT_NO_THROW(j = Jegy(e, valasz, Visszajelzes::kMegoldas)) << f << valasz;
      // The same cover with one more random dependency.
      std::vector<Fd> tobb = fedes;
      tobb.push_back({Halmaz(), Halmaz()});
      const Fd& d = tobb.back();
      const Lezaro l(e.of.oszlopDb, e.of.fuggosegek);
      const bool hibatlan = d.jobb.size() == 1 && !Resze(d.jobb, d.bal) && Resze(d.jobb, l.Lezaras(d.bal));
      if (fedes.empty() || hibatlan) continue;
      const Ertekeles elotte = Jegy(e, "fedes: " + e.Fdk(fedes) + "\n");
      const Ertekeles utana = Jegy(e, "fedes: " + e.Fdk(tobb) + "\n");
      EXPECT_LE(utana.pont, elotte.pont) << f << e.Fdk(fedes) << "\n+ " << e.FdSz(d) << "\n" << Leiras(elotte) << Leiras(utana);
      ++fedesEset;
    }
  }
  EXPECT_GT(fedesEset, 200u);
}

// A hint about a decomposition names its components, never a dependency
// that breaks one or that it loses: those are no part of the answer.
TEST(Ertekeles, FelbontasTippCsakAValaszElemeit) {
  const Eset e = EsetKeszit("A,B,C\n\nA->B\nB->C\n");
  struct Sor {
    const char* valasz;
    const char* kod;
  };
  for (const Sor& c : {Sor{"3nf: A,B,C\n", "FELBONTAS_NEM_3NF"}, Sor{"bcnf: A,B,C\n", "FELBONTAS_NEM_BCNF"},
                       Sor{"3nf: A,B | A,C\n", "FELBONTAS_NEM_ORZO"}}) {
    const Ertekeles tipp = Jegy(e, c.valasz, Visszajelzes::kTipp);
    const Ertekeles megoldas = Jegy(e, c.valasz, Visszajelzes::kMegoldas);
    EXPECT_TRUE(KodjaE(tipp.tetelek.at(0), c.kod)) << c.valasz << Leiras(tipp);
    for (const Nyelv ny : {Nyelv::kMagyar, Nyelv::kAngol}) {
      EXPECT_EQ(TetelUzenet(tipp.tetelek.at(0), ny, Visszajelzes::kTipp).find("B->C"), std::string::npos) << c.valasz;
      EXPECT_NE(TetelUzenet(megoldas.tetelek.at(0), ny, Visszajelzes::kMegoldas).find("B->C"), std::string::npos) << c.valasz;
    }
  }
}

// The lost list against the brute-force preservation test: each unreached
// column of a lost dependency split into its own line is right; one of them
// dropped costs its share; a preserved task dependency added lowers it.
TEST(Ertekeles, ElveszettListaNyersEroEllen) {
  std::size_t esett = 0;
  for (const std::string& f : VeletlenFeladatok(300, 66)) {
    const Eset e = EsetKeszit(f);
    if (e.of.oszlopDb > 8) continue;
    std::vector<ref::Maszk> semak;
    for (const auto& s : e.of.semak) semak.push_back(ref::MaszkBol(s));
    const auto fd = ref::Maszkok(e.of.fuggosegek);
    std::vector<Fd> bontott;  // X -> a per unreached column a of a lost X -> Y
    std::optional<Fd> megorzott;
    for (const Fd& d : e.of.fuggosegek) {
      if (Resze(d.jobb, d.bal)) continue;
      const ref::MFd m{ref::MaszkBol(d.bal), ref::MaszkBol(d.jobb)};
      if (ref::Megorzott(semak, fd, m)) {
        megorzott = d;
        continue;
      }
      for (std::uint32_t a : d.jobb) {
        const Fd egy{d.bal, {a}};
        if (!ref::Megorzott(semak, fd, {m.bal, ref::Maszk{1} << a}) &&
            std::find(bontott.begin(), bontott.end(), egy) == bontott.end())
          bontott.push_back(egy);
      }
    }
    if (bontott.empty()) continue;
    ++esett;
    const Ertekeles jo = Jegy(e, "elveszett: " + e.Fdk(bontott) + "\n");
    EXPECT_EQ(Tetele(jo, Tetel::kElveszett)->allapot, Allapot::kHelyes) << f << e.Fdk(bontott) << Leiras(jo);
    auto kevesebb = bontott;
    kevesebb.pop_back();
    const Ertekeles hianyos = Jegy(e, "elveszett: " + e.Fdk(kevesebb) + "\n");
    const TetelEredmeny* h = Tetele(hianyos, Tetel::kElveszett);
    EXPECT_NEAR(h->pont, h->max * static_cast<double>(kevesebb.size()) / static_cast<double>(bontott.size()), 0.011)
        << f << Leiras(hianyos);
    if (megorzott) {
      auto tobb = bontott;
      tobb.push_back(*megorzott);
      const Ertekeles t = Jegy(e, "elveszett: " + e.Fdk(tobb) + "\n");
      EXPECT_LT(Tetele(t, Tetel::kElveszett)->pont, Tetele(jo, Tetel::kElveszett)->pont) << f << Leiras(t);
      EXPECT_TRUE(KodjaE(*Tetele(t, Tetel::kElveszett), "ELVESZETT_MEGORZOTT")) << f << Leiras(t);
    }
  }
  EXPECT_GT(esett, 50u);
}

// A violating dependency is judged against the form above the one the
// answer names: it is the reason given for that form.
TEST(Ertekeles, SertoAMegadottFeletti) {
  constexpr const char* f = "A,B,C\n\nA->B\nB->C\n";  // 2NF: B->C breaks 3NF, nothing breaks 2NF
  TablaFuttat({
      {"jo forma, jo serto", f, "nf R1: 2NF, serto: B->C\n", Tetel::kNormalformak, 1, {"HELYES"}, {}},
      {"rossz forma, 2NF-et nem serto", f, "nf R1: 1NF, serto: B->C\n", Tetel::kNormalformak, 0,
       {"NF_ROSSZ", "NF_SERTO_ROSSZ"}, {}},
      {"BCNF felett nincs mit serteni", f, "nf R1: BCNF, serto: B->C\n", Tetel::kNormalformak, 0,
       {"NF_ROSSZ", "NF_SERTO_ROSSZ"}, {}},
      {"jo forma, rossz serto", f, "nf R1: 2NF, serto: A->B\n", Tetel::kNormalformak, 0.5, {"NF_SERTO_ROSSZ"}, {}},
  });
}

// n columns in pairs that determine each other: 2^(n/2) keys.
std::string ParosFeladat(int parDb) {
  std::string sema, fuggosegek;
  for (int i = 1; i <= parDb; ++i) {
    const std::string a = "A" + std::to_string(i), b = "B" + std::to_string(i);
    if (i > 1) sema += ',';
    sema += a + "," + b;
    fuggosegek += a + "->" + b + "\n" + b + "->" + a + "\n";
  }
  return sema + "\n\n" + fuggosegek;
}

// What is cheap to decide is decided: every key of a task whose subsets fit
// the budget, however many; a superkey with a proper subset that is a key is
// wrong past the budget too.
TEST(Ertekeles, KulcsokOlcsonEldonthetok) {
  {
    const Eset e = EsetKeszit(ParosFeladat(5));  // 10 columns, 32 keys
    std::string kulcsok;
    for (int m = 0; m < 32; ++m) {
      kulcsok += m ? " | " : "";
      for (int i = 1; i <= 5; ++i) {
        if (i > 1) kulcsok += ',';
        kulcsok += (m >> (i - 1)) & 1 ? 'B' : 'A';
        kulcsok += std::to_string(i);
      }
    }
    const Ertekeles j = Jegy(e, "kulcsok: " + kulcsok + "\n");
    EXPECT_EQ(j.tetelek.at(0).allapot, Allapot::kHelyes) << Leiras(j);
    const Ertekeles hianyos = Jegy(e, "kulcsok: A1,A2,A3,A4,A5\n");
    EXPECT_EQ(hianyos.tetelek.at(0).allapot, Allapot::kReszben) << Leiras(hianyos);
  }
  {
    const Eset e = EsetKeszit(ParosFeladat(16));  // 32 columns, 65536 keys: past the budget
    std::string kulcs;  // A2,...,A16 with A1: a key; with B1 too: a superkey
    for (int i = 2; i <= 16; ++i) {
      kulcs += ",A";
      kulcs += std::to_string(i);
    }
    const Ertekeles j = Jegy(e, "kulcsok: A1,B1" + kulcs + "\n");
    EXPECT_EQ(j.tetelek.at(0).allapot, Allapot::kHibas) << Leiras(j);
    EXPECT_TRUE(KodjaE(j.tetelek.at(0), "KULCS_NEM_MINIMALIS")) << Leiras(j);
    const Ertekeles jo = Jegy(e, "kulcsok: A1" + kulcs + "\n");
    EXPECT_EQ(jo.tetelek.at(0).allapot, Allapot::kEldontetlen) << Leiras(jo);
  }
}

}  // namespace
