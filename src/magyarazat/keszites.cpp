// Computing the explanation's data: each fact once, where it arises.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "feladat/feladat.h"
#include "feladat/nevmutatas.h"
#include "feladat/tankonyv.h"
#include "magyarazat/magyarazat.h"
#include "motor/motor.h"

namespace {

// Bytes of all task lines, counted only up to just past `hatar`.
std::size_t SzovegBajt(const Feladat& feladat, std::size_t hatar) {
  std::size_t osszes = 0;
  const auto Lista = [&](const std::vector<std::string>& nevek) {
    for (const std::string& n : nevek) osszes += n.size() + 1;
  };
  for (const auto& s : feladat.semak()) {
    Lista(s->attributumok);
    if (osszes > hatar) return osszes;
  }
  for (const auto& f : feladat.fuggosegek()) {
    Lista(f->bal);
    Lista(f->jobb);
    if (osszes > hatar) return osszes;
  }
  return osszes;
}

std::size_t Szamjegyek(std::size_t n) {
  std::size_t d = 1;
  while (n >= 10) n /= 10, ++d;
  return d;
}

// The width of a line of the tableau as the text lays it out: two spaces of
// indentation, then the row labels (Rk) and one column per name of
// teljesSema, two spaces apart; a column is as wide as its name shown (the
// empty name as "") or its widest symbol (bk of the last row).
std::size_t TablaSzelesseg(const Feladat& feladat) {
  const std::size_t n = feladat.semak().size();
  const std::size_t cimke = 1 + Szamjegyek(n == 0 ? 1 : n);
  const std::size_t szimbolum = n == 0 ? 1 : 1 + Szamjegyek(n);
  std::size_t osszes = 2 + cimke;
  for (const std::string& nev : feladat.teljesSema().attributumok) {
    osszes += 2 + std::max(nev.empty() ? 2 : MutatottSzelesseg(nev), szimbolum);
  }
  return osszes;
}

// Why the task is too large to show, or nothing when it is small enough.
std::optional<TulNagy> TulNagyOk(const Feladat& feladat, const MagyarazatKorlatok& k) {
  using Ok = TulNagy::Ok;
  if (feladat.semak().size() > k.sor) return TulNagy{Ok::kSor, feladat.semak().size(), k.sor};
  const std::size_t oszlopDb = feladat.teljesSema().attributumok.size();
  if (oszlopDb > k.oszlop) return TulNagy{Ok::kOszlop, oszlopDb, k.oszlop};
  if (SzovegBajt(feladat, k.szovegBajt) > k.szovegBajt) return TulNagy{Ok::kSzoveg, 0, k.szovegBajt};
  const std::size_t szelesseg = TablaSzelesseg(feladat);
  if (szelesseg > k.tablaSzelesseg) return TulNagy{Ok::kSzelesseg, szelesseg, k.tablaSzelesseg};
  return std::nullopt;
}

std::size_t BemenetMerete(const Oszlopfeladat& f) {
  std::size_t n = f.semak.size() + f.fuggosegek.size();
  for (const Oszlophalmaz& s : f.semak) n += s.size();
  for (const Fd& d : f.fuggosegek) n += d.bal.size() + d.jobb.size();
  return n;
}

}  // namespace

std::optional<JavasoltOlvasat> JavasoltOlvasatKeres(const Feladat& feladat) {
  std::optional<TankonyviOlvasat> o = TankonyviOlvasatKeres(feladat, OlvasasCel::kJavaslat);
  if (!o) return std::nullopt;
  JavasoltOlvasat j;
  j.okok = std::move(o->okok);
  j.tobbErtekuSor = o->tobbErtekuSor;
  if (o->tankonyvivel) j.kapcsolok.push_back("--tankonyvi");
  if (o->tobbErtekuSor == 0) {
    std::istringstream be(o->szoveg);
    j.vesztesegmentes = Feladat(be).TanuSor().has_value();
  }
  j.feladat = std::move(o->szoveg);
  return j;
}

namespace {

// The explanation; `ismertTanu`, when given, is the engine's answer for the
// task, which then is not decided again.
MagyarazatAdat Keszit(const Feladat& feladat, std::string_view fajl, const MagyarazatKorlatok& korlatok,
                      const std::optional<std::size_t>* ismertTanu) {
  MagyarazatAdat a;
  a.feladat = &feladat;
  a.korlatok = korlatok;
  a.fajl = std::string(fajl);
  a.tulNagy = TulNagyOk(feladat, a.korlatok);
  const bool reszletes = !a.tulNagy;
  const MotorBemenet& bemenet = feladat.Bemenet();
  a.javasoltOlvasat = JavasoltOlvasatKeres(feladat);
  FigyelmeztetesekKeres(feladat, reszletes, [&](Figyelmeztetes&& w) {
    ++a.figyelmeztetesDb[static_cast<std::size_t>(w.fajta)];
    if (reszletes) a.figyelmeztetesek.push_back(std::move(w));
  });
  // The engine runs before the column form is built, so that the memory it
  // frees serves the column form's many small lists.
  const std::optional<std::size_t> tanu = ismertTanu != nullptr ? *ismertTanu : MotorTanuSor(bemenet);
  a.oszlopok = OszlopfeladatKeszit(bemenet);
  a.tanu = tanu;
  a.indoklas = tanu ? Indoklas::kCsupaASor : feladat.semak().empty() ? Indoklas::kNincsSor : Indoklas::kNincsCsupaA;
  a.kihagyottNev = std::find(a.oszlopok.kihagyottNev.begin(), a.oszlopok.kihagyottNev.end(), true) !=
                   a.oszlopok.kihagyottNev.end();
  if (!reszletes) {
    a.orzesKeret = a.korlatok.orzesKeretAlap + a.korlatok.orzesKeretSzorzo * BemenetMerete(a.oszlopok);
    a.orzesOsszegzes = FuggosegOrzesOsszegez(a.oszlopok, a.orzesKeret);
    return a;
  }
  for (const std::string& n : feladat.teljesSema().attributumok) a.uresNev = a.uresNev || n.empty();

  Uldozes u(feladat);
  a.kezdoTabla = TablaKep(feladat, u);
  for (;;) {
    Menet m;
    if (!u.Menet([&](const Valtozas& v) { m.lepesek.push_back(v); })) break;
    m.tabla = TablaKep(feladat, u);
    a.menetek.push_back(std::move(m));
  }
  a.vegsoTabla = TablaKep(feladat, u);
  for (const Sor& s : a.vegsoTabla) {
    a.csupaASorok.push_back(std::all_of(s.begin(), s.end(), [](std::int32_t x) { return x == 0; }));
  }
  a.lepesenkentiTanu = u.TanuSor();
  a.uldozesElter = a.lepesenkentiTanu != a.tanu;

  const Oszlopfeladat& o = a.oszlopok;
  const Lezaro lezaro(o.oszlopDb, o.fuggosegek);
  if (!a.tanu && !feladat.semak().empty()) {
    a.ellenpelda = LegkisebbEllenpelda(o, a.vegsoTabla, a.korlatok.ellenpelda);
    if (!a.ellenpelda || !EllenpeldaHelyesE(*a.ellenpelda, o)) {
      a.ellenpeldaHibas = true;
      a.ellenpelda.reset();
    }
  }
  const FuggosegOrzo orzo(lezaro, o.semak);
  for (const Fd& f : o.fuggosegek) {
    a.orzes.push_back(orzo.Vizsgal(f));
    const OrzesEredmeny& e = a.orzes.back();
    a.orzesElveszett += e.orzes != Orzes::kMegorzott;
    std::vector<Oszlophalmaz>& zk = a.orzesZ.emplace_back();
    Oszlophalmaz z = f.bal;
    for (const OrzesLepes& l : e.lepesek) zk.push_back(z = Unio(z, l.uj));
  }
  a.kulcsok = Kulcsok(lezaro, MindenOszlopa(o.oszlopDb), o.fuggosegek, a.korlatok.kulcs);
  a.teljesVizsgalat = TeljesSemaVizsgal(lezaro, MinimalisFedes(o).fedes, a.korlatok.sema);
  std::size_t vetitesMunka = 0;
  for (const Oszlophalmaz& s : o.semak) {
    NormalformaKorlatok korlatok = a.korlatok.sema;
    korlatok.munka = std::min(korlatok.munka, a.korlatok.vetitesMunka - std::min(vetitesMunka, a.korlatok.vetitesMunka));
    const std::size_t elotte = lezaro.Munka();
    a.semaVizsgalatok.push_back(SemaVizsgal(lezaro, s, korlatok));
    vetitesMunka += lezaro.Munka() - elotte;
  }
  if (!a.tanu && !feladat.semak().empty()) {
    a.javitas = LegkisebbJavitasKeres(o, a.kulcsok, a.korlatok.javitas);
    if (!a.javitas || a.javitas->belsoHiba || !a.javitas->tanu) {
      a.javitasHibas = true;
      a.javitas.reset();
    }
  }
  if (!feladat.semak().empty()) {
    // The proposals are checked as they are made; one that failed its check
    // is kept only as the flag.
    a.szintezis = Szintezis3NF(o, a.korlatok.javaslat);
    if (a.szintezis->ellenorzes.belsoHiba) {
      a.szintezisHibas = true;
      a.szintezis.reset();
    }
    a.bcnf = BcnfFelbontasKeszit(o, a.korlatok.javaslat, a.szintezis ? &*a.szintezis : nullptr);
    if (a.bcnf->ellenorzes.belsoHiba) {
      a.bcnfHibas = true;
      a.bcnf.reset();
    }
  }
  return a;
}

}  // namespace

MagyarazatAdat MagyarazatKeszit(const Feladat& feladat, std::string_view fajl) {
  return Keszit(feladat, fajl, MagyarazatKorlatok{}, nullptr);
}

MagyarazatAdat MagyarazatKeszit(const Feladat& feladat, std::string_view fajl, const MagyarazatKorlatok& korlatok) {
  return Keszit(feladat, fajl, korlatok, nullptr);
}

MagyarazatAdat MagyarazatKeszit(const Feladat& feladat, std::string_view fajl, std::optional<std::size_t> tanu) {
  return Keszit(feladat, fajl, MagyarazatKorlatok{}, &tanu);
}
