// The grader against a brute-force reference (teszt/ertekelesreferencia.h)
// on many small random tasks: for every item, right answers written
// differently, single planted faults, and answers with a wrong element
// added, graded at the feedback level that gives the solution. An item earns
// full marks exactly when the reference calls the answer right; adding a
// wrong element never raises its points; every finding the grader states,
// the solution sentences included, is true by the reference.
#include "ertekeles/ertekeles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "feladat/feladat.h"
#include "itelet/lezaras.h"
#include "teszt/ertekelesreferencia.h"
#include "teszt/veletlen.h"

namespace {

namespace ref = teszt::referencia;
using ref::Maszk;
using ref::MFd;
using teszt::Veletlen;

// --- The task and its facts, by the reference --------------------------------------

struct Eset {
  std::string szoveg;
  std::unique_ptr<Feladat> feladat;
  ref::MFeladat m;
  std::vector<std::string> nevek;  // column -> name
  bool vesztesegmentes = false;
  std::vector<std::size_t> csupaA;  // rows of the final tableau that are all a
  std::vector<Maszk> kulcsok;       // of the whole schema
  std::vector<int> nf;              // per component, 1..4
  int teljesNf = 1;                 // of the whole schema, 1..4
  bool orzo = false;
  ref::Elveszettek elveszett;
};

std::unique_ptr<Eset> EsetKeszit(const std::string& szoveg) {
  auto e = std::make_unique<Eset>();
  e->szoveg = szoveg;
  std::istringstream be(szoveg);
  e->feladat = std::make_unique<Feladat>(be);
  e->m = ref::MFeladatBol(OszlopfeladatKeszit(*e->feladat));
  e->nevek = e->feladat->teljesSema().attributumok;
  e->csupaA = ref::CsupaASorok(e->m.n, e->m.semak, e->m.fd);
  e->vesztesegmentes = !e->csupaA.empty();
  e->kulcsok = ref::SemaKulcsai(e->m.minden, e->m.fd);
  for (const Maszk s : e->m.semak) e->nf.push_back(ref::Normalforma(s, e->m.fd));
  e->teljesNf = ref::Normalforma(e->m.minden, e->m.fd);
  e->orzo = ref::FuggosegorzoE(e->m.semak, e->m.fd);
  e->elveszett = ref::ElveszettekKeres(e->m);
  return e;
}

// A random task over 3..6 of the names A..F: 1..4 components (about half of
// them of 2 or 3 names), 0..5 dependencies of 1..2 names on each side, all
// names taken from the components.
std::string VeletlenFeladat(Veletlen& v) {
  const std::size_t n = v.Kozott(3, 6);
  std::string szoveg;
  std::vector<char> hasznalt;
  const std::size_t semaDb = v.Kozott(1, 4);
  for (std::size_t k = 0; k < semaDb; ++k) {
    std::vector<char> nevek;
    for (std::size_t i = 0; i < n; ++i) nevek.push_back(static_cast<char>('A' + i));
    v.Kever(nevek);
    // Half the components small, so that dependencies get lost.
    nevek.resize(v.Erme() ? v.Kozott(1, n) : v.Kozott(2, 3));
    for (std::size_t i = 0; i < nevek.size(); ++i) {
      if (i > 0) szoveg += ',';
      szoveg += nevek[i];
      if (std::find(hasznalt.begin(), hasznalt.end(), nevek[i]) == hasznalt.end()) hasznalt.push_back(nevek[i]);
    }
    szoveg += '\n';
  }
  szoveg += '\n';
  const auto Oldal = [&] {
    std::vector<char> o = hasznalt;
    v.Kever(o);
    o.resize(std::min(o.size(), v.Kozott(1, 2)));
    std::string s;
    for (std::size_t i = 0; i < o.size(); ++i) {
      if (i > 0) s += ',';
      s += o[i];
    }
    return s;
  };
  const std::size_t fuggDb = v.Kozott(0, 5);
  for (std::size_t k = 0; k < fuggDb; ++k) szoveg += Oldal() + "->" + Oldal() + '\n';
  return szoveg;
}

// --- An answer of one item, on masks ---------------------------------------------------

struct NfElem {
  std::size_t sema = 0;  // 0-based
  int nf = 1;            // 1..4
  std::vector<MFd> serto;
};

struct Elem {
  Tetel tetel = Tetel::kVesztesegmentes;
  bool igen = false;                              // vesztesegmentes, fuggosegorzo
  std::vector<std::pair<Maszk, Maszk>> lezarasok;  // X, X+
  std::vector<Maszk> halmazok;                    // kulcsok, felbontas3nf, felbontasBcnf
  std::vector<MFd> fuggosegek;                    // fedes, elveszett
  std::vector<NfElem> nf;
  std::optional<Maszk> javitas;
  std::optional<std::size_t> tanu;  // 0-based
  int teljesNf = 1;                 // 1..4
};

std::vector<std::uint32_t> Bitek(Maszk m) {
  std::vector<std::uint32_t> ki;
  for (std::uint32_t c = 0; c < 32; ++c)
    if (m >> c & 1u) ki.push_back(c);
  return ki;
}

Maszk Bit(std::uint32_t c) { return Maszk{1} << c; }

// Whether the reference calls the answer right.
bool Helyes(const Eset& e, const Elem& a) {
  const ref::MFeladat& m = e.m;
  switch (a.tetel) {
    case Tetel::kVesztesegmentes: return a.igen == e.vesztesegmentes;
    case Tetel::kFuggosegorzo: return a.igen == e.orzo;
    case Tetel::kLezarasok:
      if (a.lezarasok.empty()) return false;
      for (const auto& [x, l] : a.lezarasok)
        if (ref::Lezaras(x, m.fd) != l) return false;
      return true;
    case Tetel::kKulcsok: {
      const std::set<Maszk> valasz(a.halmazok.begin(), a.halmazok.end());
      return valasz == std::set<Maszk>(e.kulcsok.begin(), e.kulcsok.end());
    }
    case Tetel::kFedes: return ref::MinimalisFedesE(a.fuggosegek, m.fd);
    case Tetel::kNormalformak: {
      std::vector<bool> van(m.semak.size(), false);
      for (const NfElem& n : a.nf) {
        if (n.nf != e.nf[n.sema]) return false;
        for (const MFd& d : n.serto)
          if (n.nf == 4 || !ref::SertiE(m.semak[n.sema], m.fd, d, n.nf + 1)) return false;
        van[n.sema] = true;
      }
      return std::all_of(van.begin(), van.end(), [](bool b) { return b; });
    }
    case Tetel::kElveszett: return ref::ElveszettHelyesE(e.elveszett, a.fuggosegek);
    case Tetel::kJavitas: {
      if (!a.javitas) return e.vesztesegmentes;
      if (e.vesztesegmentes) return false;
      std::vector<Maszk> semak = m.semak;
      semak.push_back(*a.javitas);
      return ref::VesztesegmentesE(m.n, semak, m.fd);
    }
    case Tetel::kFelbontas3nf: return ref::FelbontasHelyesE(m, a.halmazok, 3);
    case Tetel::kFelbontasBcnf:
    case Tetel::kBcnfValasztas: return ref::FelbontasHelyesE(m, a.halmazok, 4);
    case Tetel::kTanuSor:
      if (!a.tanu) return !e.vesztesegmentes;
      return std::find(e.csupaA.begin(), e.csupaA.end(), *a.tanu) != e.csupaA.end();
    case Tetel::kTeljesNormalforma: return a.teljesNf == e.teljesNf;
    case Tetel::kDb: break;
  }
  return false;
}

// --- The answer in the JSON form, written differently each time --------------------------

std::string JsonNevek(const Eset& e, Maszk h, Veletlen& v) {
  std::vector<std::uint32_t> b = Bitek(h);
  v.Kever(b);
  std::string ki = "[";
  for (std::size_t i = 0; i < b.size(); ++i) ki += (i ? ", \"" : "\"") + e.nevek[b[i]] + "\"";
  return ki + "]";
}

std::string JsonFd(const Eset& e, MFd d, Veletlen& v) {
  if (v.Erme()) return "{\"jobb\": " + JsonNevek(e, d.jobb, v) + ", \"bal\": " + JsonNevek(e, d.bal, v) + "}";
  const auto Oldal = [&](Maszk h) {
    std::vector<std::uint32_t> b = Bitek(h);
    v.Kever(b);
    std::string s;
    for (std::size_t i = 0; i < b.size(); ++i) s += (i ? "," : "") + e.nevek[b[i]];
    return s;
  };
  return "\"" + Oldal(d.bal) + "->" + Oldal(d.jobb) + "\"";
}

std::string JsonFdk(const Eset& e, const std::vector<MFd>& l, Veletlen& v) {
  std::string ki = "[";
  for (std::size_t i = 0; i < l.size(); ++i) ki += (i ? ", " : "") + JsonFd(e, l[i], v);
  return ki + "]";
}

std::string Json(const Eset& e, const Elem& a, Veletlen& v) {
  std::string ertek;
  switch (a.tetel) {
    case Tetel::kVesztesegmentes:
    case Tetel::kFuggosegorzo: ertek = a.igen ? "true" : "false"; break;
    case Tetel::kLezarasok:
      ertek = "[";
      for (std::size_t i = 0; i < a.lezarasok.size(); ++i) {
        ertek += (i ? ", " : "") + std::string("{\"x\": ") + JsonNevek(e, a.lezarasok[i].first, v) +
                 ", \"lezaras\": " + JsonNevek(e, a.lezarasok[i].second, v) + "}";
      }
      ertek += "]";
      break;
    case Tetel::kKulcsok:
    case Tetel::kFelbontas3nf:
    case Tetel::kFelbontasBcnf:
    case Tetel::kBcnfValasztas:
      ertek = "[";
      for (std::size_t i = 0; i < a.halmazok.size(); ++i) ertek += (i ? ", " : "") + JsonNevek(e, a.halmazok[i], v);
      ertek += "]";
      break;
    case Tetel::kFedes:
    case Tetel::kElveszett: ertek = JsonFdk(e, a.fuggosegek, v); break;
    case Tetel::kNormalformak:
      ertek = "[";
      for (std::size_t i = 0; i < a.nf.size(); ++i) {
        const NfElem& n = a.nf[i];
        ertek += (i ? ", " : "") + std::string("{\"sema\": ") + std::to_string(n.sema + 1) + ", \"nf\": \"" +
                 std::string(NormalformaNev(static_cast<Normalforma>(n.nf))) + "\"";
        if (!n.serto.empty()) {
          ertek += ", \"serto\": ";
          ertek += n.serto.size() == 1 && v.Erme() ? JsonFd(e, n.serto[0], v) : JsonFdk(e, n.serto, v);
        }
        ertek += "}";
      }
      ertek += "]";
      break;
    case Tetel::kJavitas: ertek = a.javitas ? JsonNevek(e, *a.javitas, v) : "null"; break;
    case Tetel::kTanuSor: ertek = a.tanu ? std::to_string(*a.tanu + 1) : "null"; break;
    case Tetel::kTeljesNormalforma:
      ertek = "\"" + std::string(NormalformaNev(static_cast<Normalforma>(a.teljesNf))) + "\"";
      break;
    case Tetel::kDb: break;
  }
  return "{\"" + std::string(TetelNev(a.tetel)) + "\": " + ertek + "}";
}

// --- Right answers, faults and wrong elements ---------------------------------------

// A random minimal cover: the task's dependencies split by right side, left
// sides reduced and redundant dependencies dropped, each in a random order.
std::vector<MFd> VeletlenFedes(const ref::MFeladat& m, Veletlen& v) {
  std::vector<MFd> g;
  for (const MFd& d : m.fd)
    for (const std::uint32_t c : Bitek(d.jobb & ~d.bal)) g.push_back(MFd{d.bal, Bit(c)});
  v.Kever(g);
  for (MFd& d : g) {
    std::vector<std::uint32_t> b = Bitek(d.bal);
    v.Kever(b);
    for (const std::uint32_t c : b)
      if (ref::KovetkezikE(m.fd, MFd{d.bal & ~Bit(c), d.jobb})) d.bal &= ~Bit(c);
  }
  std::vector<MFd> egyszer;
  for (const MFd& d : g) {
    if (std::none_of(egyszer.begin(), egyszer.end(), [&](MFd x) { return x.bal == d.bal && x.jobb == d.jobb; }))
      egyszer.push_back(d);
  }
  v.Kever(egyszer);
  for (std::size_t i = 0; i < egyszer.size();) {
    std::vector<MFd> tobbi = egyszer;
    tobbi.erase(tobbi.begin() + static_cast<std::ptrdiff_t>(i));
    if (ref::KovetkezikE(tobbi, egyszer[i])) egyszer = std::move(tobbi);
    else ++i;
  }
  return egyszer;
}

// The 3NF synthesis from a random minimal cover, with a key component when
// none holds a key, components within another dropped.
std::vector<Maszk> Szintezis(const Eset& e, Veletlen& v) {
  const ref::MFeladat& m = e.m;
  std::vector<Maszk> s;
  const std::vector<MFd> g = VeletlenFedes(m, v);
  if (v.Erme()) {
    std::map<Maszk, Maszk> bal;
    for (const MFd& d : g) bal[d.bal] |= d.bal | d.jobb;
    for (const auto& [x, r] : bal) s.push_back(r);
  } else {
    for (const MFd& d : g) s.push_back(d.bal | d.jobb);
  }
  if (std::none_of(s.begin(), s.end(), [&](Maszk r) { return ref::SzuperkulcsE(r, m.minden, m.fd); }))
    s.push_back(e.kulcsok[v.Also(e.kulcsok.size())]);
  std::vector<Maszk> ki;
  for (std::size_t i = 0; i < s.size(); ++i) {
    bool benne = false;
    for (std::size_t j = 0; j < s.size() && !benne; ++j)
      benne = j != i && ref::Resze(s[i], s[j]) && (s[i] != s[j] || j < i);
    if (!benne) ki.push_back(s[i]);
  }
  v.Kever(ki);
  return ki;
}

// A BCNF decomposition by splitting on a random violation until none is left.
std::vector<Maszk> BcnfBontas(const ref::MFeladat& m, Veletlen& v) {
  std::vector<Maszk> kesz, sor{m.minden};
  while (!sor.empty()) {
    const Maszk r = sor.back();
    sor.pop_back();
    std::vector<Maszk> serto;
    ref::Reszhalmazok(r, [&](Maszk x) {
      const Maszk y = ref::Lezaras(x, m.fd) & r;
      if (y != x && y != r) serto.push_back(x);
    });
    if (serto.empty()) {
      kesz.push_back(r);
      continue;
    }
    const Maszk x = serto[v.Also(serto.size())];
    const Maszk y = ref::Lezaras(x, m.fd) & r;
    sor.push_back(y);
    sor.push_back((r & ~y) | x);
  }
  v.Kever(kesz);
  return kesz;
}

// A dependency X -> a of the component `r` that breaks the form `cel`, if any.
std::optional<MFd> Serto(const ref::MFeladat& m, Maszk r, int cel, Veletlen& v) {
  std::vector<MFd> l;
  ref::Reszhalmazok(r, [&](Maszk x) {
    for (const std::uint32_t a : Bitek(ref::Lezaras(x, m.fd) & r & ~x))
      if (ref::SertiE(r, m.fd, MFd{x, Bit(a)}, cel)) l.push_back(MFd{x, Bit(a)});
  });
  if (l.empty()) return std::nullopt;
  return l[v.Also(l.size())];
}

Elem JoValasz(const Eset& e, Tetel t, Veletlen& v) {
  const ref::MFeladat& m = e.m;
  Elem a;
  a.tetel = t;
  switch (t) {
    case Tetel::kVesztesegmentes: a.igen = e.vesztesegmentes; break;
    case Tetel::kFuggosegorzo: a.igen = e.orzo; break;
    case Tetel::kLezarasok: {
      std::set<Maszk> xek;
      for (std::size_t i = v.Kozott(1, 3); i > 0; --i) xek.insert(static_cast<Maszk>(v.Also(m.minden + 1)) & m.minden);
      for (const Maszk x : xek) a.lezarasok.emplace_back(x, ref::Lezaras(x, m.fd));
      v.Kever(a.lezarasok);
      break;
    }
    case Tetel::kKulcsok:
      a.halmazok = e.kulcsok;
      v.Kever(a.halmazok);
      break;
    case Tetel::kFedes: a.fuggosegek = VeletlenFedes(m, v); break;
    case Tetel::kNormalformak:
      for (std::size_t i = 0; i < m.semak.size(); ++i) {
        NfElem n{i, e.nf[i], {}};
        if (n.nf < 4 && v.Erme()) {
          if (const auto d = Serto(m, m.semak[i], n.nf + 1, v)) n.serto.push_back(*d);
        }
        a.nf.push_back(std::move(n));
      }
      v.Kever(a.nf);
      break;
    case Tetel::kElveszett:
      // Per left side: the lost dependencies as written, the unreached part
      // whole, or split by column.
      for (const auto& [bal, nem] : e.elveszett.nemElert) {
        if (nem == 0) continue;
        switch (v.Also(3)) {
          case 0:
            for (const MFd& d : m.fd)
              if (d.bal == bal && (d.jobb & nem) != 0) a.fuggosegek.push_back(d);
            break;
          case 1: a.fuggosegek.push_back(MFd{bal, nem}); break;
          default:
            for (const std::uint32_t c : Bitek(nem)) a.fuggosegek.push_back(MFd{bal, Bit(c)});
        }
      }
      v.Kever(a.fuggosegek);
      break;
    case Tetel::kJavitas:
      if (!e.vesztesegmentes) {
        // Any component that makes the join lossless (all columns always do;
        // a key of the whole schema need not).
        std::vector<Maszk> jok;
        ref::Reszhalmazok(m.minden, [&](Maszk x) {
          std::vector<Maszk> semak = m.semak;
          semak.push_back(x);
          if (ref::VesztesegmentesE(m.n, semak, m.fd)) jok.push_back(x);
        });
        a.javitas = jok[v.Also(jok.size())];
      }
      break;
    case Tetel::kFelbontas3nf: a.halmazok = Szintezis(e, v); break;
    case Tetel::kFelbontasBcnf:
    case Tetel::kBcnfValasztas: a.halmazok = BcnfBontas(m, v); break;
    case Tetel::kTanuSor:
      if (e.vesztesegmentes) a.tanu = e.csupaA[v.Also(e.csupaA.size())];
      break;
    case Tetel::kTeljesNormalforma: a.teljesNf = e.teljesNf; break;
    case Tetel::kDb: break;
  }
  return a;
}

// Single faults planted in a right answer (some may happen to be right: the
// reference decides).
std::vector<Elem> Hibak(const Eset& e, const Elem& jo, Veletlen& v) {
  const ref::MFeladat& m = e.m;
  std::vector<Elem> ki;
  ki.reserve(8);
  const auto Uj = [&]() -> Elem& { return ki.emplace_back(jo); };
  switch (jo.tetel) {
    case Tetel::kVesztesegmentes:
    case Tetel::kFuggosegorzo: Uj().igen = !jo.igen; break;
    case Tetel::kLezarasok: {
      const std::size_t i = v.Also(jo.lezarasok.size());
      const auto [x, l] = jo.lezarasok[i];
      if (l != m.minden) {
        const std::vector<std::uint32_t> kint = Bitek(m.minden & ~l);
        Uj().lezarasok[i].second |= Bit(kint[v.Also(kint.size())]);
      }
      if (l != 0) {
        const std::vector<std::uint32_t> bent = Bitek(l);
        Uj().lezarasok[i].second &= ~Bit(bent[v.Also(bent.size())]);
      }
      break;
    }
    case Tetel::kKulcsok: {
      const std::size_t i = v.Also(jo.halmazok.size());
      const Maszk k = jo.halmazok[i];
      Elem& kimarad = Uj();
      kimarad.halmazok.erase(kimarad.halmazok.begin() + static_cast<std::ptrdiff_t>(i));
      if (k != m.minden) {
        const std::vector<std::uint32_t> kint = Bitek(m.minden & ~k);
        Uj().halmazok[i] |= Bit(kint[v.Also(kint.size())]);
      }
      if (k != 0) {
        const std::vector<std::uint32_t> bent = Bitek(k);
        Uj().halmazok[i] &= ~Bit(bent[v.Also(bent.size())]);
      }
      break;
    }
    case Tetel::kFedes: {
      if (jo.fuggosegek.empty()) {
        // A cover of no dependency: any dependency that does not follow.
        if (m.n >= 2) Uj().fuggosegek.push_back(MFd{Bit(0), Bit(1)});
        break;
      }
      const std::size_t i = v.Also(jo.fuggosegek.size());
      const MFd d = jo.fuggosegek[i];
      Elem& kimarad = Uj();
      kimarad.fuggosegek.erase(kimarad.fuggosegek.begin() + static_cast<std::ptrdiff_t>(i));
      if (const Maszk kint = m.minden & ~(d.bal | d.jobb); kint != 0) {
        const std::vector<std::uint32_t> b = Bitek(kint);
        Uj().fuggosegek[i].bal |= Bit(b[v.Also(b.size())]);  // an extraneous left column
      }
      if (const Maszk tobb = ref::Lezaras(d.bal, m.fd) & ~d.bal & ~d.jobb; tobb != 0) {
        const std::vector<std::uint32_t> b = Bitek(tobb);
        Uj().fuggosegek[i].jobb |= Bit(b[v.Also(b.size())]);  // a right side of two columns
      }
      if (const Maszk nem = m.minden & ~ref::Lezaras(d.bal, m.fd); nem != 0) {
        const std::vector<std::uint32_t> b = Bitek(nem);
        Uj().fuggosegek[i].jobb = Bit(b[v.Also(b.size())]);  // does not follow
      }
      break;
    }
    case Tetel::kNormalformak: {
      const std::size_t i = v.Also(jo.nf.size());
      Elem& mas = Uj();
      mas.nf[i].nf = static_cast<int>(1 + (static_cast<std::size_t>(jo.nf[i].nf) + v.Kozott(0, 2)) % 4);
      if (mas.nf[i].nf == 4) mas.nf[i].serto.clear();
      Elem& kimarad = Uj();
      kimarad.nf.erase(kimarad.nf.begin() + static_cast<std::ptrdiff_t>(i));
      if (jo.nf[i].nf < 4) {
        // A dependency given as breaking the form above that does not.
        const Maszk r = m.semak[jo.nf[i].sema];
        std::vector<MFd> nem;
        ref::Reszhalmazok(r, [&](Maszk x) {
          for (const std::uint32_t c : Bitek(r & ~x))
            if (!ref::SertiE(r, m.fd, MFd{x, Bit(c)}, jo.nf[i].nf + 1)) nem.push_back(MFd{x, Bit(c)});
        });
        if (!nem.empty()) Uj().nf[i].serto.push_back(nem[v.Also(nem.size())]);
      }
      break;
    }
    case Tetel::kElveszett:
      if (!jo.fuggosegek.empty()) {
        const std::size_t i = v.Also(jo.fuggosegek.size());
        Elem& kimarad = Uj();
        kimarad.fuggosegek.erase(kimarad.fuggosegek.begin() + static_cast<std::ptrdiff_t>(i));
        // A right side cut short: a column it names may stay unnamed.
        if (std::popcount(jo.fuggosegek[i].jobb) >= 2) {
          const std::vector<std::uint32_t> b = Bitek(jo.fuggosegek[i].jobb);
          Uj().fuggosegek[i].jobb &= ~Bit(b[v.Also(b.size())]);
        }
      }
      break;
    case Tetel::kJavitas:
      if (jo.javitas) {
        Uj().javitas = m.semak[v.Also(m.semak.size())];  // a component the task has already
        Uj().javitas.reset();
      } else {
        Uj().javitas = m.minden;
      }
      break;
    case Tetel::kFelbontas3nf:
    case Tetel::kFelbontasBcnf:
    case Tetel::kBcnfValasztas: {
      const std::size_t i = v.Also(jo.halmazok.size());
      Elem& kimarad = Uj();
      kimarad.halmazok.erase(kimarad.halmazok.begin() + static_cast<std::ptrdiff_t>(i));
      if (std::popcount(jo.halmazok[i]) >= 2) {
        const std::vector<std::uint32_t> b = Bitek(jo.halmazok[i]);
        Uj().halmazok[i] &= ~Bit(b[v.Also(b.size())]);
      }
      if (jo.halmazok.size() >= 2) {
        Elem& egy = Uj();
        const std::size_t j = (i + 1) % jo.halmazok.size();
        egy.halmazok[i] |= egy.halmazok[j];
        egy.halmazok.erase(egy.halmazok.begin() + static_cast<std::ptrdiff_t>(j));
      }
      break;
    }
    case Tetel::kTanuSor:
      if (jo.tanu) {
        Uj().tanu.reset();
        for (std::size_t r = 0; r < m.semak.size(); ++r)
          if (std::find(e.csupaA.begin(), e.csupaA.end(), r) == e.csupaA.end()) {
            Uj().tanu = r;
            break;
          }
      } else {
        Uj().tanu = v.Also(m.semak.size());
      }
      break;
    case Tetel::kTeljesNormalforma:
      for (int nf = 1; nf <= 4; ++nf)
        if (nf != jo.teljesNf) Uj().teljesNf = nf;
      break;
    case Tetel::kDb: break;
  }
  return ki;
}

// Wrong elements that can be added to an answer of a list item, as answers
// holding that element alone.
std::vector<Elem> RosszElemek(const Eset& e, Tetel t, Veletlen& v) {
  const ref::MFeladat& m = e.m;
  std::vector<Elem> ki;
  const auto Uj = [&] {
    Elem& a = ki.emplace_back();
    a.tetel = t;
    return std::ref(a);
  };
  const auto VeletlenHalmaz = [&] { return static_cast<Maszk>(v.Also(m.minden + 1)) & m.minden; };
  switch (t) {
    case Tetel::kLezarasok: {
      const Maszk x = VeletlenHalmaz(), l = ref::Lezaras(x, m.fd);
      if (l != m.minden) Uj().get().lezarasok.emplace_back(x, m.minden);
      break;
    }
    case Tetel::kKulcsok:
      for (int probal = 0; probal < 8 && ki.size() < 2; ++probal) {
        const Maszk x = VeletlenHalmaz();
        if (std::find(e.kulcsok.begin(), e.kulcsok.end(), x) == e.kulcsok.end()) Uj().get().halmazok.push_back(x);
      }
      break;
    case Tetel::kFedes:
      // Candidates: which are wrong beside a given answer, Rossz decides.
      for (int probal = 0; probal < 12 && ki.size() < 4; ++probal) {
        const Maszk x = VeletlenHalmaz();
        if (x == 0) continue;
        const std::vector<std::uint32_t> b = Bitek(m.minden);
        Uj().get().fuggosegek.push_back(MFd{x, Bit(b[v.Also(b.size())])});
      }
      break;
    case Tetel::kElveszett:
      for (const MFd& d : m.fd) {
        if (!ref::ElveszettElemJoE(e.elveszett, d)) Uj().get().fuggosegek.push_back(d);
        if (ki.size() >= 2) break;
      }
      if (m.n >= 2 && !ref::KovetkezikE(m.fd, MFd{Bit(0), Bit(1)})) Uj().get().fuggosegek.push_back(MFd{Bit(0), Bit(1)});
      break;
    case Tetel::kFelbontas3nf:
    case Tetel::kFelbontasBcnf:
    case Tetel::kBcnfValasztas: {
      const int cel = t == Tetel::kFelbontas3nf ? 3 : 4;
      for (int probal = 0; probal < 12 && ki.empty(); ++probal) {
        const Maszk x = VeletlenHalmaz();
        if (x != 0 && ref::Normalforma(x, m.fd) < cel) Uj().get().halmazok.push_back(x);
      }
      break;
    }
    default: break;
  }
  return ki;
}

// Whether the element of `rossz` is wrong beside the answer `alap`: for a
// cover, a dependency that does not follow, is trivial, has a left column to
// spare or follows from `alap` as written (a repeat among them); for the
// other items every candidate is wrong by its making.
bool RosszE(const Eset& e, const Elem& alap, const Elem& rossz) {
  if (alap.tetel != Tetel::kFedes) return true;
  const ref::MFeladat& m = e.m;
  const MFd d = rossz.fuggosegek.front();
  if (!ref::KovetkezikE(m.fd, d) || ref::Resze(d.jobb, d.bal) || ref::KovetkezikE(alap.fuggosegek, d)) return true;
  for (const std::uint32_t c : Bitek(d.bal))
    if (ref::KovetkezikE(m.fd, MFd{d.bal & ~Bit(c), d.jobb})) return true;
  return false;
}

Elem Hozzaad(Elem a, const Elem& rossz) {
  a.lezarasok.insert(a.lezarasok.end(), rossz.lezarasok.begin(), rossz.lezarasok.end());
  a.halmazok.insert(a.halmazok.end(), rossz.halmazok.begin(), rossz.halmazok.end());
  a.fuggosegek.insert(a.fuggosegek.end(), rossz.fuggosegek.begin(), rossz.fuggosegek.end());
  a.nf.insert(a.nf.end(), rossz.nf.begin(), rossz.nf.end());
  return a;
}

// --- The findings, checked by the reference -----------------------------------------------

// The columns of a shown list of names ("A,B", "∅").
Maszk NevekBol(const Eset& e, std::string_view s) {
  if (s == "\xE2\x88\x85" || s.empty()) return 0;
  Maszk m = 0;
  for (;;) {
    const std::size_t p = s.find(',');
    const std::string nev(s.substr(0, p));
    const auto it = std::find(e.nevek.begin(), e.nevek.end(), nev);
    if (it == e.nevek.end()) return ~Maszk{0};  // never a set of the task
    m |= Bit(static_cast<std::uint32_t>(it - e.nevek.begin()));
    if (p == std::string_view::npos) return m;
    s.remove_prefix(p + 1);
  }
}

MFd FdBol(const Eset& e, std::string_view s) {
  const std::size_t p = s.find("->");
  if (p == std::string_view::npos) return MFd{~Maszk{0}, ~Maszk{0}};
  return MFd{NevekBol(e, s.substr(0, p)), NevekBol(e, s.substr(p + 2))};
}

// "R3" (the task's) or "S3" (the answer's own) -> 2; past every component
// when it is no such name.
std::size_t SemaBol(std::string_view s) {
  if (s.size() < 2 || (s[0] != 'R' && s[0] != 'S')) return ~std::size_t{0};
  return static_cast<std::size_t>(std::stoul(std::string(s.substr(1)))) - 1;
}

int NfBol(std::string_view s) {
  for (int f = 1; f <= 4; ++f)
    if (s == NormalformaNev(static_cast<Normalforma>(f))) return f;
  return 0;
}

bool Egyenlo(MFd a, MFd b) { return a.bal == b.bal && a.jobb == b.jobb; }

// A shown list of sets ("A,B | C") or of dependencies ("A->B; C->D").
std::vector<Maszk> HalmazokBol(const Eset& e, std::string_view s) {
  std::vector<Maszk> ki;
  for (;;) {
    const std::size_t p = s.find(" | ");
    ki.push_back(NevekBol(e, s.substr(0, p)));
    if (p == std::string_view::npos) return ki;
    s.remove_prefix(p + 3);
  }
}

std::vector<MFd> FdkBol(const Eset& e, std::string_view s) {
  std::vector<MFd> ki;
  if (s.empty()) return ki;  // no dependency at all
  for (;;) {
    const std::size_t p = s.find("; ");
    ki.push_back(FdBol(e, s.substr(0, p)));
    if (p == std::string_view::npos) return ki;
    s.remove_prefix(p + 2);
  }
}

bool JavitE(const Eset& e, Maszk x) {
  std::vector<Maszk> semak = e.m.semak;
  semak.push_back(x);
  return ref::VesztesegmentesE(e.m.n, semak, e.m.fd);
}

// Why the solution sentence `k` (at Visszajelzes::kMegoldas) about the item of
// `a` is false by the reference; `elozo` is the finding before it.
std::string HamisMegoldas(const Eset& e, const Elem& a, const Megallapitas& k, const Megallapitas* elozo) {
  const ref::MFeladat& m = e.m;
  const auto& v = k.ertekek;
  const auto Ertek = [&](std::size_t i) { return i < v.size() ? std::string_view(v[i]) : std::string_view(); };
  const auto Igaz = [](bool b) { return b ? std::string() : std::string("false"); };
  const std::vector<MFd> elveszett = [&] {
    std::vector<MFd> l;
    for (const MFd& d : m.fd)
      if (!ref::Megorzott(m.semak, m.fd, d)) l.push_back(d);
    return l;
  }();
  const auto Elveszett = [&](MFd d) {
    return std::any_of(elveszett.begin(), elveszett.end(), [&](MFd x) { return Egyenlo(x, d); });
  };
  switch (k.uz) {
    case Uz::kErtMegoldasVesztesegmentes: {
      const std::size_t r = SemaBol(Ertek(0));
      return Igaz(std::find(e.csupaA.begin(), e.csupaA.end(), r) != e.csupaA.end());
    }
    case Uz::kErtMegoldasVeszteseges: return Igaz(!e.vesztesegmentes);
    case Uz::kErtJavitasNemKell: return Igaz(e.vesztesegmentes);
    case Uz::kErtMegoldasLezaras: return Igaz(ref::Lezaras(NevekBol(e, Ertek(0)), m.fd) == NevekBol(e, Ertek(1)));
    case Uz::kErtMegoldasKulcsok: {
      const std::vector<Maszk> l = HalmazokBol(e, Ertek(0));
      return Igaz(std::set<Maszk>(l.begin(), l.end()) == std::set<Maszk>(e.kulcsok.begin(), e.kulcsok.end()));
    }
    case Uz::kErtMegoldasElhagyhato: {
      const Maszk c = NevekBol(e, Ertek(0));
      if (elozo == nullptr || std::popcount(c) != 1) return "no finding before it, or not one column";
      if (elozo->kod == "KULCS_NEM_MINIMALIS") {
        const Maszk kulcs = NevekBol(e, elozo->ertekek.at(0));
        return Igaz(ref::Resze(c, kulcs) && ref::SzuperkulcsE(kulcs & ~c, m.minden, m.fd));
      }
      if (elozo->kod == "FEDES_BAL_FELESLEGES") {
        const MFd d = FdBol(e, elozo->ertekek.at(0));
        return Igaz(ref::Resze(c, d.bal) && ref::KovetkezikE(m.fd, MFd{d.bal & ~c, d.jobb}));
      }
      return "after " + elozo->kod;
    }
    case Uz::kErtMegoldasFedes: return Igaz(ref::MinimalisFedesE(FdkBol(e, Ertek(0)), m.fd));
    case Uz::kErtMegoldasFedesHianyzik: {
      const MFd d = FdBol(e, Ertek(0));
      return Igaz(std::any_of(m.fd.begin(), m.fd.end(), [&](MFd x) { return Egyenlo(x, d); }) &&
                  !ref::KovetkezikE(a.fuggosegek, d));
    }
    case Uz::kErtMegoldasNf:
    case Uz::kErtMegoldasNfSerto: {
      const std::size_t s = SemaBol(Ertek(0));
      if (s >= m.semak.size() || NfBol(Ertek(1)) != e.nf[s]) return "not the component's form";
      if (k.uz == Uz::kErtMegoldasNf) return "";
      // The form named as violated is the one above the component's.
      return Igaz(e.nf[s] < 4 && NfBol(Ertek(3)) == e.nf[s] + 1 &&
                  ref::SertiE(m.semak[s], m.fd, FdBol(e, Ertek(2)), e.nf[s] + 1));
    }
    case Uz::kErtMegoldasTeljesNf:
    case Uz::kErtMegoldasTeljesNfSerto:
      if (NfBol(Ertek(0)) != e.teljesNf) return "not the whole schema's form";
      if (k.uz == Uz::kErtMegoldasTeljesNf) return "";
      return Igaz(e.teljesNf < 4 && NfBol(Ertek(2)) == e.teljesNf + 1 &&
                  ref::SertiE(m.minden, m.fd, FdBol(e, Ertek(1)), e.teljesNf + 1));
    case Uz::kErtMegoldasOrzo: return Igaz(e.orzo);
    case Uz::kErtMegoldasNemOrzo: return Igaz(Elveszett(FdBol(e, Ertek(0))));
    case Uz::kErtMegoldasElveszett: return Igaz(ref::ElveszettHelyesE(e.elveszett, FdkBol(e, Ertek(0))));
    case Uz::kErtMegoldasJavitas: {
      const Maszk x = NevekBol(e, Ertek(0));
      if (e.vesztesegmentes || !JavitE(e, x)) return "not a repair";
      bool kisebb = false;
      ref::Reszhalmazok(m.minden, [&](Maszk y) { kisebb = kisebb || (std::popcount(y) < std::popcount(x) && JavitE(e, y)); });
      return kisebb ? "a smaller repair exists" : "";
    }
    case Uz::kErtMegoldasFelbontas:
      return Igaz(ref::FelbontasHelyesE(m, HalmazokBol(e, Ertek(0)), a.tetel == Tetel::kFelbontas3nf ? 3 : 4));
    case Uz::kErtMegoldasElveszik: {
      const MFd d = FdBol(e, Ertek(0));
      return Igaz(std::any_of(m.fd.begin(), m.fd.end(), [&](MFd x) { return Egyenlo(x, d); }) &&
                  !ref::Megorzott(a.halmazok, m.fd, d));
    }
    default: return "no reference check for this solution sentence";
  }
}

// Why the finding `k` about the answer `a` is false by the reference; empty
// when it is true. `elozo` is the finding before it.
std::string Hamis(const Eset& e, const Elem& a, const TetelEredmeny& r, const Megallapitas& k,
                  const Megallapitas* elozo) {
  if (k.kod == "MEGOLDAS") return HamisMegoldas(e, a, k, elozo);
  const ref::MFeladat& m = e.m;
  const auto& v = k.ertekek;
  const auto Ertek = [&](std::size_t i) { return i < v.size() ? std::string_view(v[i]) : std::string_view(); };
  const auto Igaz = [](bool b) { return b ? std::string() : std::string("false"); };
  const std::string& kod = k.kod;
  const auto Van = [&](const std::vector<MFd>& l, MFd d) {
    return std::any_of(l.begin(), l.end(), [&](MFd x) { return Egyenlo(x, d); });
  };
  if (kod == "HELYES") return Igaz(Helyes(e, a) && r.allapot == Allapot::kHelyes);
  if (kod == "URES") {
    return Igaz(a.lezarasok.empty() && a.halmazok.empty() && a.fuggosegek.empty() && a.nf.empty());
  }
  if (kod == "VESZTESEG_ROSSZ") return Igaz(a.igen != e.vesztesegmentes);
  if (kod == "ORZES_ROSSZ") return Igaz(a.igen != e.orzo);
  if (kod == "LEZARAS_TOBB" || kod == "LEZARAS_HIANYOS") {
    const Maszk x = NevekBol(e, Ertek(0)), igaz = ref::Lezaras(x, m.fd);
    for (const auto& [ax, al] : a.lezarasok) {
      if (ax != x) continue;
      if (kod == "LEZARAS_TOBB" && NevekBol(e, Ertek(1)) == (al & ~igaz) && (al & ~igaz) != 0) return "";
      if (kod == "LEZARAS_HIANYOS" && Ertek(1) == std::to_string(std::popcount(igaz & ~al)) && (igaz & ~al) != 0)
        return "";
    }
    return "no entry of the answer fits";
  }
  if (kod == "KULCS_NEM_SZUPERKULCS" || kod == "KULCS_NEM_MINIMALIS") {
    const Maszk x = NevekBol(e, Ertek(0));
    if (std::find(a.halmazok.begin(), a.halmazok.end(), x) == a.halmazok.end()) return "not in the answer";
    const bool szuper = ref::SzuperkulcsE(x, m.minden, m.fd);
    if (kod == "KULCS_NEM_SZUPERKULCS") return Igaz(!szuper);
    return Igaz(szuper && std::find(e.kulcsok.begin(), e.kulcsok.end(), x) == e.kulcsok.end());
  }
  if (kod == "KULCS_HIANYZIK") {
    std::size_t hiany = 0;
    for (const Maszk k2 : e.kulcsok) hiany += std::find(a.halmazok.begin(), a.halmazok.end(), k2) == a.halmazok.end();
    return Igaz(hiany > 0 && Ertek(0) == std::to_string(hiany));
  }
  if (kod == "KULCS_SZAMITAS") {
    // "{0} right keys minus {1} sets that are no key, out of {2} keys",
    // each set of the answer once.
    const std::set<Maszk> kulonbozo(a.halmazok.begin(), a.halmazok.end());
    std::size_t jo = 0;
    for (const Maszk x : kulonbozo) jo += std::find(e.kulcsok.begin(), e.kulcsok.end(), x) != e.kulcsok.end();
    return Igaz(Ertek(0) == std::to_string(jo) && Ertek(1) == std::to_string(kulonbozo.size() - jo) &&
                Ertek(2) == std::to_string(e.kulcsok.size()));
  }
  if (kod == "TELJES_NF_ROSSZ") return Igaz(NfBol(Ertek(0)) == a.teljesNf && a.teljesNf != e.teljesNf);
  if (kod.rfind("FEDES_", 0) == 0) {
    const std::vector<MFd>& g = a.fuggosegek;
    if (kod == "FEDES_NEM_EKVIVALENS") {
      return Igaz(std::any_of(m.fd.begin(), m.fd.end(), [&](MFd d) { return !ref::KovetkezikE(g, d); }));
    }
    const MFd d = FdBol(e, Ertek(0));
    if (!Van(g, d)) return "not in the answer";
    if (kod == "FEDES_ISMETELT") return Igaz(std::count_if(g.begin(), g.end(), [&](MFd x) { return Egyenlo(x, d); }) >= 2);
    if (kod == "FEDES_TRIVIALIS") return Igaz(ref::Resze(d.jobb, d.bal));
    if (kod == "FEDES_NEM_KOVETKEZIK") return Igaz(!ref::KovetkezikE(m.fd, d));
    if (kod == "FEDES_JOBB_OLDAL") return Igaz(std::popcount(d.jobb) != 1);
    if (kod == "FEDES_BAL_FELESLEGES") {
      for (const std::uint32_t c : Bitek(d.bal))
        if (ref::KovetkezikE(m.fd, MFd{d.bal & ~Bit(c), d.jobb})) return "";
      return "no left column to spare";
    }
    if (kod == "FEDES_FELESLEGES") {
      std::vector<MFd> tobbi;
      for (const MFd& x : g)
        if (!Egyenlo(x, d)) tobbi.push_back(x);
      return Igaz(ref::KovetkezikE(tobbi, d));
    }
  }
  if (kod == "NF_ROSSZ" || kod == "NF_SERTO_ROSSZ") {
    const std::size_t s = SemaBol(Ertek(0));
    if (s >= m.semak.size()) return "no such component";
    for (const NfElem& n : a.nf) {
      if (n.sema != s) continue;
      if (kod == "NF_ROSSZ" && NfBol(Ertek(1)) == n.nf && n.nf != e.nf[s]) return "";
      if (kod == "NF_SERTO_ROSSZ") {
        const MFd d = FdBol(e, Ertek(1));
        if (!Van(n.serto, d)) continue;
        if (v.size() == 2 && n.nf == 4) return "";  // no form above BCNF
        if (v.size() == 3 && NfBol(Ertek(2)) == n.nf + 1 && !ref::SertiE(m.semak[s], m.fd, d, n.nf + 1)) return "";
      }
    }
    return "no entry of the answer fits";
  }
  if (kod == "NF_HIANYZO_SEMA") {
    std::string vart;
    for (std::size_t s = 0; s < m.semak.size(); ++s) {
      if (std::none_of(a.nf.begin(), a.nf.end(), [&](const NfElem& n) { return n.sema == s; }))
        vart += (vart.empty() ? "R" : ", R") + std::to_string(s + 1);
    }
    return Igaz(!vart.empty() && Ertek(0) == vart);
  }
  if (kod.rfind("ELVESZETT_", 0) == 0) {
    if (kod == "ELVESZETT_HIANYZIK") {
      std::map<Maszk, Maszk> nevezett;
      for (const MFd& d : a.fuggosegek)
        if (ref::ElveszettElemJoE(e.elveszett, d)) nevezett[d.bal] |= d.jobb & e.elveszett.nemElert.at(d.bal);
      std::size_t hiany = 0;
      for (const auto& [bal, n] : e.elveszett.nemElert) hiany += static_cast<std::size_t>(std::popcount(n & ~nevezett[bal]));
      return Igaz(hiany > 0 && Ertek(0) == std::to_string(hiany));
    }
    const MFd d = FdBol(e, Ertek(0));
    if (!Van(a.fuggosegek, d)) return "not in the answer";
    if (kod == "ELVESZETT_NEM_KOVETKEZIK") return Igaz(ref::Resze(d.jobb, d.bal) || !ref::KovetkezikE(m.fd, d));
    if (kod == "ELVESZETT_MEGORZOTT") return Igaz(ref::Megorzott(m.semak, m.fd, d));
    if (kod == "ELVESZETT_NEM_FELADATE") {
      const auto j = e.elveszett.jobb.find(d.bal);
      return Igaz(j == e.elveszett.jobb.end() || !ref::Resze(d.jobb, j->second));
    }
  }
  if (kod == "JAVITAS_ROSSZ" || kod == "TANU_ROSSZ") return Igaz(!Helyes(e, a));
  if (kod == "FELBONTAS_NEM_3NF" || kod == "FELBONTAS_NEM_BCNF") {
    const int cel = kod == "FELBONTAS_NEM_3NF" ? 3 : 4;
    const std::size_t i = SemaBol(Ertek(0));
    if (i >= a.halmazok.size() || NevekBol(e, Ertek(1)) != a.halmazok[i]) return "not the answer's component";
    const Maszk s = a.halmazok[i];
    if (ref::Normalforma(s, m.fd) >= cel) return "the component is in the form";
    if (v.size() > 2) {
      // "{2} holds in it, {3} is no superkey of it (and {4} is not prime)".
      const MFd d = FdBol(e, Ertek(2));
      if (!ref::Resze(d.bal | d.jobb, s) || !ref::KovetkezikE(m.fd, d) || ref::Resze(d.jobb, d.bal)) {
        return "the dependency named does not hold in it";
      }
      if (NevekBol(e, Ertek(3)) != d.bal || ref::SzuperkulcsE(d.bal, s, m.fd)) return "the left side is a superkey";
      if (v.size() > 4) {
        Maszk prim = 0;
        for (const Maszk k2 : ref::SemaKulcsai(s, m.fd)) prim |= k2;
        const Maszk nemPrim = NevekBol(e, Ertek(4));
        if (nemPrim != d.jobb || (nemPrim & prim) != 0) return "a column named not prime is prime";
      }
    }
    return "";
  }
  if (kod == "FELBONTAS_HIANYZO_OSZLOP") {
    Maszk unio = 0;
    for (const Maszk s : a.halmazok) unio |= s;
    return Igaz((m.minden & ~unio) != 0 && NevekBol(e, Ertek(0)) == (m.minden & ~unio));
  }
  if (kod == "FELBONTAS_VESZTESEGES") {
    Maszk unio = 0;
    for (const Maszk s : a.halmazok) unio |= s;
    return Igaz(unio == m.minden && !ref::VesztesegmentesE(m.n, a.halmazok, m.fd));
  }
  if (kod == "FELBONTAS_NEM_ORZO") {
    if (v.empty()) return Igaz(!ref::FuggosegorzoE(a.halmazok, m.fd));
    const MFd d = FdBol(e, Ertek(0));
    return Igaz(Van(m.fd, d) && !ref::Megorzott(a.halmazok, m.fd, d));
  }
  return "no reference check for this finding";
}

// --- The run ----------------------------------------------------------------------------

// Checks that fail on today's grader because of faults being fixed under
// the sound-grades work; each entry is an item and a check (as Fail names
// it). A check in this list is counted and shown, not asserted; one that no
// longer fails must leave the list, so the list stays exact.
const std::set<std::pair<Tetel, std::string>> kIsmertHibak = {};

struct Meres {
  std::size_t feladatok = 0;
  std::array<std::size_t, kTetelDb> jo{}, hibas{}, hozzaadott{}, megallapitas{};
};

class Osszevetes {
 public:
  // Grades `a` and checks it; the item's points, or nothing when it could
  // not be graded.
  std::optional<double> Pontoz(const Eset& e, const Elem& a, Veletlen& v, const char* fajta) {
    const std::string json = Json(e, a, v);
    const auto Kiir = [&] { return std::string(fajta) + " answer " + json + "\ntask:\n" + e.szoveg; };
    try {
      const Valasz valasz = ValaszOlvas(json, *e.feladat);
      if (!valasz.hibak.empty() || valasz.olvashatatlan[static_cast<std::size_t>(a.tetel)]) {
        Hiba(a.tetel, "olvasas", Kiir());
        return std::nullopt;
      }
      // At the feedback level that says the most: the solution sentences too.
      ErtekelesBeallitas beallitas;
      beallitas.visszajelzes = Visszajelzes::kMegoldas;
      const ::Ertekeles ert = ::Ertekel(*e.feladat, valasz, beallitas, "valasz.json");
      const auto r = std::find_if(ert.tetelek.begin(), ert.tetelek.end(),
                                  [&](const TetelEredmeny& t) { return t.tetel == a.tetel; });
      if (r == ert.tetelek.end() || r->allapot == Allapot::kEldontetlen) {
        Hiba(a.tetel, "eldontetlen", Kiir());
        return std::nullopt;
      }
      const bool helyes = Helyes(e, a);
      const bool teljes = r->allapot == Allapot::kHelyes && r->pont >= r->max - 1e-9;
      if (helyes && !teljes) {
        Hiba(a.tetel, "jo valasz teljes pont nelkul", Kiir() + "points " + std::to_string(r->pont) + Sorok(*r));
      }
      if (!helyes && teljes) Hiba(a.tetel, "hibas valasz teljes ponttal", Kiir() + Sorok(*r));
      for (std::size_t i = 0; i < r->megallapitasok.size(); ++i) {
        const Megallapitas& k = r->megallapitasok[i];
        ++meres.megallapitas[static_cast<std::size_t>(a.tetel)];
        if (const std::string ok = Hamis(e, a, *r, k, i > 0 ? &r->megallapitasok[i - 1] : nullptr); !ok.empty()) {
          Hiba(a.tetel, "hamis megallapitas " + k.kod + (k.kod == "MEGOLDAS" ? " " + std::string(UzNev(k.uz)) : ""),
               Kiir() + k.kod + Ertekek(k) + ": " + ok);
        }
      }
      return r->pont;
    } catch (const std::exception& x) {
      Hiba(a.tetel, "kivetel", Kiir() + x.what());
      return std::nullopt;
    }
  }

  void Vizsgal(const Eset& e, Veletlen& v) {
    ++meres.feladatok;
    for (std::size_t i = 0; i < kTetelDb; ++i) {
      const Tetel t = static_cast<Tetel>(i);
      const Elem jo = JoValasz(e, t, v);
      if (!Helyes(e, jo)) {
        Hiba(t, "a referencia jo valasza", Json(e, jo, v) + "\ntask:\n" + e.szoveg);
        continue;
      }
      std::vector<std::pair<Elem, std::optional<double>>> alapok;
      // The right answer, twice written differently.
      for (int k = 0; k < 2; ++k) {
        const std::optional<double> p = Pontoz(e, jo, v, "right");
        ++meres.jo[i];
        if (k == 0) alapok.emplace_back(jo, p);
      }
      for (const Elem& h : Hibak(e, jo, v)) {
        const bool helyes = Helyes(e, h);
        const std::optional<double> p = Pontoz(e, h, v, helyes ? "right" : "faulty");
        ++(helyes ? meres.jo : meres.hibas)[i];
        if (!helyes && alapok.size() < 2) alapok.emplace_back(h, p);
      }
      for (const auto& [alap, pont] : alapok) {
        for (const Elem& rossz : RosszElemek(e, t, v)) {
          // A second entry for the same set is a repeat the reader refuses, not an element.
          const bool ismetelt = std::any_of(rossz.lezarasok.begin(), rossz.lezarasok.end(), [&](const auto& r) {
            return std::any_of(alap.lezarasok.begin(), alap.lezarasok.end(), [&](const auto& l) { return l.first == r.first; });
          });
          if (ismetelt || !RosszE(e, alap, rossz)) continue;
          const Elem b = Hozzaad(alap, rossz);
          const std::optional<double> p = Pontoz(e, b, v, "with a wrong element added");
          ++meres.hozzaadott[i];
          if (p && pont && *p > *pont + 1e-9) {
            Hiba(t, "novelo rossz elem",
                 Json(e, alap, v) + " scores " + std::to_string(*pont) + ", with the element " + Json(e, rossz, v) +
                     " " + std::to_string(*p) + "\ntask:\n" + e.szoveg);
          }
        }
      }
    }
  }

  // Asserts what failed outside the known faults, and that each known
  // fault still fails.
  void Zar() {
    for (const auto& [hol, peldak] : hibak_) {
      const std::string mi = std::string(TetelNev(hol.first)) + ": " + hol.second;
      if (kIsmertHibak.contains(hol)) {
        std::cout << "known open: " << mi << " (" << db_[hol] << " answers)\n";
        continue;
      }
      std::string s;
      for (const std::string& p : peldak) s += "\n---\n" + p;
      ADD_FAILURE() << mi << " (" << db_[hol] << " answers), for example:" << s;
    }
    for (const auto& hol : kIsmertHibak) {
      EXPECT_TRUE(hibak_.contains(hol)) << TetelNev(hol.first) << ": " << hol.second
                                        << " no longer fails: remove it from kIsmertHibak";
    }
  }

  Meres meres;

 private:
  static std::string Ertekek(const Megallapitas& k) {
    std::string s;
    for (const std::string& x : k.ertekek) s += " [" + x + "]";
    return s;
  }
  static std::string Sorok(const TetelEredmeny& r) {
    std::string s = "\nfindings:";
    for (const Megallapitas& k : r.megallapitasok) s += " " + k.kod + Ertekek(k);
    return s + "\n";
  }
  void Hiba(Tetel t, std::string mi, std::string pelda) {
    const auto hol = std::make_pair(t, std::move(mi));
    ++db_[hol];
    auto& l = hibak_[hol];
    if (l.size() < 3) l.push_back(std::move(pelda));
  }
  std::map<std::pair<Tetel, std::string>, std::vector<std::string>> hibak_;
  std::map<std::pair<Tetel, std::string>, std::size_t> db_;
};

TEST(ErtekelesOsszevetes, VeletlenFeladatokonAReferenciaval) {
  // The tasks of the known faults first, then random ones.
  std::vector<std::string> feladatok = {
      "A\nB\nC\n\nA->B,C\n",
      "C,D,E\nA,B,F\n\nF->C,D\nF->D\n",
      "A,B,C,D\n\nA->B\nA->D\nA->C\nC->B\n",
      "A,B,C\n\nB->A,C\n",
  };
  Veletlen v(20270104);
  for (int i = 0; i < 1500; ++i) feladatok.push_back(VeletlenFeladat(v));
  Osszevetes o;
  for (const std::string& f : feladatok) o.Vizsgal(*EsetKeszit(f), v);
  o.Zar();
  std::cout << "tasks " << o.meres.feladatok << "; per item right / faulty / with a wrong element added / findings:\n";
  for (std::size_t i = 0; i < kTetelDb; ++i) {
    std::cout << "  " << TetelNev(static_cast<Tetel>(i)) << ": " << o.meres.jo[i] << " / " << o.meres.hibas[i] << " / "
              << o.meres.hozzaadott[i] << " / " << o.meres.megallapitas[i] << '\n';
  }
}

}  // namespace
