// The explanation as text for the console. It words and lays out what
// MagyarazatAdat holds and computes nothing about the task.
#include "magyarazat/szoveg.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "feladat/feladat.h"
#include "feladat/nevmutatas.h"
#include "nyelv/nyelv.h"

namespace {

// Joins its parts into one string. (Chains of operator+ starting with a
// literal trip a false -Wrestrict of g++ 12.)
template <typename... Reszek>
std::string Fuz(const Reszek&... reszek) {
  std::string ki;
  (ki.append(std::string_view(reszek)), ...);
  return ki;
}

using Fajta = FigyelmeztetesFajta;

// The summary's shortened component: about one line of names.
constexpr std::size_t kMaxOsszefoglaloSor = 72;
// Long sections of the step-by-step explanation are shown up to these limits,
// then counted: the passes of the chase, and the dependencies whose
// preservation test is shown step by step.
constexpr std::size_t kMaxMenet = 30;
constexpr std::size_t kMaxOrzesFuggoseg = 100;

// A name standing on its own (a column heading, a column in a step): the
// empty name shows as "".
std::string Nev(std::string_view nev) {
  if (nev.empty()) return "\"\"";
  std::string ki;
  NevMutat(nev, ki);
  return ki;
}

// A name in a warning, always between quotes.
std::string Idezett(std::string_view nev) {
  std::string ki = "\"";
  NevMutat(nev, ki);
  ki.push_back('"');
  return ki;
}

// A comma list the way the report writes it, each name shown by NevMutat.
std::string Lista(const std::vector<std::string>& nevek) {
  std::string ki;
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    if (i > 0) ki.push_back(',');
    NevMutat(nevek[i], ki);
  }
  return ki;
}

std::string FuggosegSzoveg(const Fuggoseg& f) { return Fuz(Lista(f.bal), "->", Lista(f.jobb)); }

// Screen width of a text made by NevMutat or of the tool's words.
std::size_t Szelesseg(std::string_view s) { return SzovegSzelesseg(s); }

// A heading underlined with `vonal` as wide as it is.
void Cim(std::string_view cim, char vonal, std::ostream& ki) {
  ki << cim << '\n' << std::string(Szelesseg(cim), vonal) << '\n';
}

std::string Szam(std::size_t n) { return std::to_string(n); }

}  // namespace

std::string Szimbolum(std::int32_t s) { return s == 0 ? "a" : Fuz("b", std::to_string(s)); }

std::string SorNev(std::size_t sor) { return Fuz("R", std::to_string(sor + 1)); }

namespace {

std::string IdezettLista(const std::vector<std::string_view>& nevek) {
  std::string ki;
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    if (i > 0) ki.append(", ");
    ki.append(Idezett(nevek[i]));
  }
  return ki;
}

// Where a warning points: "FILE:LINE: " as compilers write it.
std::string Helye(const MagyarazatAdat& a, const Figyelmeztetes& w) {
  if (w.sor == 0) return "";
  std::string ki;
  NevMutat(a.fajl, ki);
  return Fuz(ki, ":", std::to_string(w.sor), ": ");
}

// The warning as a teacher would say it, one or more lines without the
// leading "- ".
std::string FigyelmeztetesSzoveg(const MagyarazatAdat& a, const Figyelmeztetes& w, Nyelv ny) {
  const Feladat& feladat = *a.feladat;
  std::string hely = Helye(a, w);
  if (w.fuggosegben) {
    hely += Fuz("F", std::to_string(w.hely + 1), " (", FuggosegSzoveg(*feladat.fuggosegek()[w.hely]), "): ");
  } else {
    hely += Fuz(SorNev(w.hely), " (", Lista(feladat.semak()[w.hely]->attributumok), "): ");
  }
  // The first line states the fault; the indented lines after it say what the
  // program makes of it.
  switch (w.fajta) {
    case Fajta::kUresNev:
      return Fuz(hely, Mond(ny, Uz::kFigyUresNev), "\n",
                 Mond(ny, w.fuggosegben ? Uz::kFigyUresNevFuggosegben : Uz::kFigyUresNevSemaban));
    case Fajta::kSzokoz:
      return Fuz(hely, Mond(ny, Uz::kFigySzokoz, {IdezettLista(w.nevek)}));
    case Fajta::kLathatatlan: {
      std::string s = Fuz(hely, Mond(ny, Uz::kFigyLathatatlan, {IdezettLista(w.nevek)}));
      for (std::size_t i = 0; i < w.nevek.size() && i < w.tarsak.size(); ++i) {
        if (w.tarsak[i].empty()) continue;
        MondHozza(s, ny, Uz::kFigyLathatatlanTarsak, {Idezett(w.nevek[i]), IdezettLista(w.tarsak[i])});
      }
      return s;
    }
    case Fajta::kIsmetlodo:
      return Fuz(hely, Mond(ny, w.fuggosegben ? Uz::kFigyIsmetlodoFuggosegben : Uz::kFigyIsmetlodo,
                            {IdezettLista(w.nevek)}));
    case Fajta::kAzonos:
      return Fuz(hely, Mond(ny, Uz::kFigyAzonos, {SorNev(w.korabbi)}));
    case Fajta::kNyil:
      switch (w.nyil) {
        case NyilHiba::kAzonosOldalak:
          return Fuz(hely, Mond(ny, Uz::kFigyAzonosOldalak));
        case NyilHiba::kNincsKotojel:
          return Fuz(hely, Mond(ny, Uz::kFigyNincsKotojel));
        case NyilHiba::kNincsNagyobb:
          return Fuz(hely, Mond(ny, Uz::kFigyNincsNagyobb));
        case NyilHiba::kNincs:
          break;
      }
      return hely;
    case Fajta::kHianyzoNev:
      if (w.jobbNevek.empty()) return Fuz(hely, Mond(ny, Uz::kFigyHianyzoBal, {IdezettLista(w.nevek)}));
      if (w.nevek.empty()) return Fuz(hely, Mond(ny, Uz::kFigyHianyzoJobb, {IdezettLista(w.jobbNevek)}));
      return Fuz(hely, Mond(ny, Uz::kFigyHianyzoMindket, {IdezettLista(w.nevek), IdezettLista(w.jobbNevek)}));
    case Fajta::kNyilSemaban:
      return Fuz(hely, Mond(ny, Uz::kFigyNyilSemaban, {IdezettLista(w.nevek)}));
    case Fajta::kDb:
      break;
  }
  return hely;
}

Uz FajtaNev(Fajta f) {
  switch (f) {
    case Fajta::kUresNev: return Uz::kFajtaUresNev;
    case Fajta::kSzokoz: return Uz::kFajtaSzokoz;
    case Fajta::kLathatatlan: return Uz::kFajtaLathatatlan;
    case Fajta::kIsmetlodo: return Uz::kFajtaIsmetlodo;
    case Fajta::kAzonos: return Uz::kFajtaAzonos;
    case Fajta::kNyil: return Uz::kFajtaNyil;
    case Fajta::kHianyzoNev: return Uz::kFajtaHianyzoNev;
    case Fajta::kNyilSemaban:
    case Fajta::kDb: break;
  }
  return Uz::kFajtaNyilSemaban;
}

std::string TulNagySzoveg(const TulNagy& t, Nyelv ny) {
  switch (t.ok) {
    case TulNagy::Ok::kSor:
      return Mond(ny, Uz::kTulNagySor, {Szam(t.ertek), Szam(t.hatar)});
    case TulNagy::Ok::kOszlop:
      return Mond(ny, Uz::kTulNagyOszlop, {Szam(t.ertek), Szam(t.hatar)});
    case TulNagy::Ok::kSzoveg:
      return Mond(ny, Uz::kTulNagySzoveg, {Szam(t.hatar)});
    case TulNagy::Ok::kSzelesseg:
      return Mond(ny, Uz::kTulNagySzelesseg, {Szam(t.ertek), Szam(t.hatar)});
  }
  return "";
}

// A set of columns by their names, in column order. The empty set shows as
// "(ures)", a set of the empty name alone as "".
std::string OszlopLista(const Feladat& feladat, const Oszlophalmaz& h, Nyelv ny) {
  if (h.empty()) return Mond(ny, Uz::kUresHalmaz);
  if (h.size() == 1) return Nev(feladat.teljesSema().attributumok[h[0]]);
  std::string ki;
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (i > 0) ki.push_back(',');
    NevMutat(feladat.teljesSema().attributumok[h[i]], ki);
  }
  return ki;
}

std::string FdSzoveg(const Feladat& feladat, const Fd& f, Nyelv ny) {
  return Fuz(OszlopLista(feladat, f.bal, ny), "->", OszlopLista(feladat, f.jobb, ny));
}

// The shown form of `nev`, cut after `hatar` screen columns when it is wider;
// a cut name says how long it is. Only a prefix of the name is read: a code
// point is at most four bytes, so the first 4 * hatar + 4 bytes show more than
// `hatar` columns whenever the name does.
std::string RovidNev(std::string_view nev, std::size_t hatar, Nyelv ny) {
  const std::size_t olvasott = 4 * hatar + 4;
  std::string ki = NevMutatva(nev.substr(0, olvasott));
  if (nev.size() <= olvasott && Szelesseg(ki) <= hatar) return ki;
  std::size_t i = 0;
  for (std::size_t pont = 0; i < ki.size(); ++i) {
    if ((static_cast<unsigned char>(ki[i]) & 0xC0u) == 0x80u) continue;
    if (pont++ == hatar) break;
  }
  ki.resize(i);
  return Mond(ny, Uz::kRovidNev, {ki, Szam(nev.size())});
}

// `nevek` as Lista writes them, cut after about `hatar` screen columns; what
// is left out is counted.
std::string RovidLista(const std::vector<std::string>& nevek, std::size_t hatar, Nyelv ny) {
  std::string ki;
  std::size_t szelesseg = 0;
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    const std::string nev = RovidNev(nevek[i], hatar, ny);
    const std::size_t sz = Szelesseg(nev) + (i > 0);
    if (szelesseg + sz > hatar && i > 0) {
      std::size_t bajt = 0;
      for (std::size_t k = i; k < nevek.size(); ++k) bajt += nevek[k].size() + 1;
      return Mond(ny, Uz::kRovidLista, {ki, Szam(nevek.size() - i), Szam(bajt), Szam(nevek.size())});
    }
    if (i > 0) ki.push_back(',');
    ki += nev;
    szelesseg += sz;
  }
  return ki;
}

// The reason of the verdict: the row that proves a lossless join, or why
// there is none. `rovid` cuts the row's names to about one line.
void IndoklasIr(const MagyarazatAdat& a, bool rovid, Nyelv ny, std::ostream& ki) {
  switch (a.indoklas) {
    case Indoklas::kCsupaASor: {
      const std::vector<std::string>& nevek = a.feladat->semak()[*a.tanu]->attributumok;
      ki << Mond(ny, Uz::kIndoklasCsupaA, {SorNev(*a.tanu)}) << '\n'
         << "  " << SorNev(*a.tanu) << ": " << (rovid ? RovidLista(nevek, kMaxOsszefoglaloSor, ny) : Lista(nevek))
         << '\n';
      break;
    }
    case Indoklas::kNincsSor:
      ki << Mond(ny, Uz::kIndoklasNincsSor) << '\n';
      break;
    case Indoklas::kNincsCsupaA:
      ki << Mond(ny, Uz::kIndoklasNincsCsupaA) << '\n';
      break;
  }
}

// The verdict; beside a suggested reading it is labelled as the literal
// reading's.
void DontesIr(const MagyarazatAdat& a, Nyelv ny, std::ostream& ki) {
  const bool betuSzerint = a.javasoltOlvasat.has_value();
  ki << Mond(ny, a.tanu ? (betuSzerint ? Uz::kDontesBetuSzerintIgen : Uz::kDontesIgen)
                        : (betuSzerint ? Uz::kDontesBetuSzerintNem : Uz::kDontesNem))
     << '\n';
}

// The kinds of slip, one line each.
std::string BotlasLista(const std::vector<Botlas>& okok, Nyelv ny) {
  std::string ki;
  for (const Botlas b : okok) {
    ki += "  - ";
    switch (b) {
      case Botlas::kSzokoz: ki += Mond(ny, Uz::kBotlasSzokoz); break;
      case Botlas::kNyilSemaban: ki += Mond(ny, Uz::kBotlasNyilSemaban); break;
      case Botlas::kSemaJeloles: ki += Mond(ny, Uz::kBotlasSemaJeloles); break;
      case Botlas::kNyil: ki += Mond(ny, Uz::kBotlasNyil); break;
      case Botlas::kOsszevonas: ki += Mond(ny, Uz::kBotlasOsszevonas); break;
      case Botlas::kTobbErteku: ki += Mond(ny, Uz::kBotlasTobbErteku); break;
      case Botlas::kDb: break;
    }
    ki += '\n';
  }
  return ki;
}

// What comes before the explanation: the suggested reading as a task ready
// to use, its verdict beside the literal one; or, under --tankonyvi, what
// its reading mended.
void OlvasatIr(const MagyarazatAdat& a, Nyelv ny, std::ostream& ki) {
  if (!a.tankonyviOkok.empty()) ki << Mond(ny, Uz::kTankonyviOlvasva) << '\n' << BotlasLista(a.tankonyviOkok, ny) << '\n';
  if (!a.javasoltOlvasat) return;
  const JavasoltOlvasat& j = *a.javasoltOlvasat;
  Cim(Mond(ny, Uz::kOlvasatCim), '=', ki);
  ki << Mond(ny, Uz::kOlvasatBevezetes) << '\n' << BotlasLista(j.okok, ny);
  if (a.tulNagy) {
    ki << Mond(ny, Uz::kOlvasatOsszefoglalo) << '\n';
  } else {
    ki << Mond(ny, Uz::kOlvasatFeladat) << '\n' << Mond(ny, Uz::kOlvasatVonal) << '\n';
    std::string_view t = j.feladat;
    while (!t.empty()) {
      const std::size_t lf = t.find('\n');
      const std::string_view sor = t.substr(0, lf);
      // Shown safely, as every name is: plain lines stand as they are.
      ki << (MutatasValtoztatE(sor) ? NevMutatva(sor) : std::string(sor)) << '\n';
      t.remove_prefix(lf == std::string_view::npos ? t.size() : lf + 1);
    }
    ki << Mond(ny, Uz::kOlvasatVonal) << '\n';
  }
  if (j.vesztesegmentes) {
    ki << Mond(ny, *j.vesztesegmentes ? Uz::kOlvasatDontesIgen : Uz::kOlvasatDontesNem) << '\n';
  } else {
    ki << Mond(ny, Uz::kOlvasatDontesTobbErteku, {Szam(j.tobbErtekuSor)}) << '\n';
  }
  ki << Mond(ny, a.tanu ? Uz::kOlvasatBetuSzerintIgen : Uz::kOlvasatBetuSzerintNem) << '\n';
  if (!j.kapcsolok.empty()) {
    ki << Mond(ny, Uz::kOlvasatKapcsolo) << '\n';
  } else if (j.tobbErtekuSor == 0) {
    ki << Mond(ny, Uz::kOlvasatLehetoseg) << '\n';
  }
  ki << Mond(ny, Uz::kOlvasatUtan) << "\n\n";
}

void Osszefoglalo(const MagyarazatAdat& a, Nyelv ny, std::ostream& ki) {
  const Feladat& feladat = *a.feladat;
  ki << Mond(ny, Uz::kOsszTulNagy, {TulNagySzoveg(*a.tulNagy, ny)}) << "\n\n";
  ki << Mond(ny, Uz::kOsszSemak, {Szam(feladat.semak().size())}) << '\n'
     << Mond(ny, Uz::kOsszAttributumok, {Szam(feladat.teljesSema().attributumok.size())}) << '\n'
     << Mond(ny, Uz::kOsszFuggosegek, {Szam(feladat.fuggosegek().size())}) << "\n\n";

  std::string sorok;
  for (std::size_t f = 0; f < static_cast<std::size_t>(Fajta::kDb); ++f) {
    if (a.figyelmeztetesDb[f] == 0) continue;
    sorok += Fuz("  ", Mond(ny, FajtaNev(static_cast<Fajta>(f))), ": ", Szam(a.figyelmeztetesDb[f]), "\n");
  }
  if (sorok.empty()) {
    ki << Mond(ny, Uz::kFigyelmeztetesekNincsenek) << "\n\n";
  } else {
    ki << Mond(ny, Uz::kOsszFigyelmeztetesek) << '\n' << sorok << '\n';
  }

  DontesIr(a, ny, ki);
  IndoklasIr(a, true, ny, ki);

  if (!a.orzesOsszegzes) return;
  const OrzesOsszegzes& o = *a.orzesOsszegzes;
  ki << '\n' << Mond(ny, Uz::kOsszOrzesCim) << '\n'
     << Mond(ny, Uz::kOsszOrzesEgySemaban, {Szam(o.egySemaban)}) << '\n'
     << Mond(ny, Uz::kOsszOrzesMegorzott, {Szam(o.megorzott)}) << '\n'
     << Mond(ny, Uz::kOsszOrzesElveszett, {Szam(o.elveszett)}) << '\n'
     << Mond(ny, Uz::kOsszOrzesNemDontott, {Szam(o.nemDontott)}) << '\n';
  if (o.nemDontott > 0) {
    ki << Mond(ny, Uz::kOsszOrzesKeret,
               {Szam(a.orzesKeret), Szam(a.korlatok.orzesKeretSzorzo), Szam(a.korlatok.orzesKeretAlap)})
       << '\n';
  }
  if (o.elsoElveszett) {
    const Fuggoseg& f = *feladat.fuggosegek()[*o.elsoElveszett];
    ki << Mond(ny, o.nemDontott > 0 ? Uz::kOsszElsoElveszettDontottek : Uz::kOsszElsoElveszett,
               {Szam(*o.elsoElveszett + 1), Fuz(RovidLista(f.bal, kMaxOsszefoglaloSor / 2, ny), "->",
                                                RovidLista(f.jobb, kMaxOsszefoglaloSor / 2, ny))})
       << '\n';
  }
  if (a.kihagyottNev) ki << Mond(ny, Uz::kOsszKihagyottNev) << '\n';
  ki << '\n' << Mond(ny, Uz::kOsszKihagyva) << '\n';
}

// The widths of the tableau's columns: the row labels first, then one per
// name of teljesSema. The widest symbol is that of the last row.
std::vector<std::size_t> OszlopSzelessegek(const Feladat& feladat, const std::vector<std::string>& fejlecek) {
  const std::size_t n = feladat.semak().size();
  const std::size_t cimke = Szelesseg(SorNev(n == 0 ? 0 : n - 1));
  const std::size_t szimbolum = n == 0 ? 1 : Szelesseg(Szimbolum(static_cast<std::int32_t>(n)));
  std::vector<std::size_t> sz{cimke};
  for (const std::string& f : fejlecek) sz.push_back(std::max(Szelesseg(f), szimbolum));
  return sz;
}

class Tablazat {
 public:
  Tablazat(const Feladat& feladat, Nyelv ny) : feladat_(feladat), ny_(ny) {
    for (const std::string& n : feladat.teljesSema().attributumok) fejlecek_.push_back(Nev(n));
    szelessegek_ = OszlopSzelessegek(feladat, fejlecek_);
  }

  // Writes the tableau `tabla`, every line indented by two spaces. The rows
  // that `jelolt` (when given) sets get the all-a mark.
  void Ir(const std::vector<Sor>& tabla, const std::vector<bool>* jelolt, std::ostream& ki) const {
    if (feladat_.semak().empty()) {
      ki << Mond(ny_, Uz::kUresTablazat) << '\n';
      return;
    }
    std::vector<std::size_t> sorok(tabla.size());
    for (std::size_t r = 0; r < tabla.size(); ++r) sorok[r] = r;
    Resz(tabla, sorok, jelolt, ki);
  }

  // Writes the rows `sorok` of `tabla` under the heading, labelled by their
  // row names.
  void Resz(const std::vector<Sor>& tabla, const std::vector<std::size_t>& sorok, const std::vector<bool>* jelolt,
            std::ostream& ki) const {
    std::vector<std::string> cellak{""};
    cellak.insert(cellak.end(), fejlecek_.begin(), fejlecek_.end());
    SorIr(cellak, szelessegek_, "", ki);
    for (const std::size_t r : sorok) {
      cellak.assign(1, SorNev(r));
      for (const std::int32_t s : tabla[r]) cellak.push_back(Szimbolum(s));
      SorIr(cellak, szelessegek_, jelolt != nullptr && (*jelolt)[r] ? Mond(ny_, Uz::kCsupaAJel) : "", ki);
    }
  }

  // Writes the tuples `sorok` over the columns `oszlopok` (one symbol per
  // column), with an empty label column as wide as the tableau's.
  void Vetulet(const Oszlophalmaz& oszlopok, const std::vector<Sor>& sorok, std::ostream& ki) const {
    std::vector<std::size_t> sz{szelessegek_[0]};
    std::vector<std::string> cellak{""};
    for (const std::uint32_t o : oszlopok) {
      sz.push_back(szelessegek_[o + 1]);
      cellak.push_back(fejlecek_[o]);
    }
    SorIr(cellak, sz, "", ki);
    for (const Sor& s : sorok) {
      cellak.assign(1, "");
      for (const std::int32_t x : s) cellak.push_back(Szimbolum(x));
      SorIr(cellak, sz, "", ki);
    }
  }

 private:
  // One line: each cell padded to its column's width, two spaces between
  // columns, the last cell unpadded unless a mark follows.
  static void SorIr(const std::vector<std::string>& cellak, const std::vector<std::size_t>& szelessegek,
                    std::string_view jel, std::ostream& ki) {
    std::string sor = "  ";
    for (std::size_t c = 0; c < cellak.size(); ++c) {
      sor += cellak[c];
      if (c + 1 < cellak.size() || !jel.empty()) {
        sor.append(szelessegek[c] - Szelesseg(cellak[c]) + 2, ' ');
      }
    }
    sor += jel;
    ki << sor << '\n';
  }

  const Feladat& feladat_;
  Nyelv ny_;
  std::vector<std::string> fejlecek_;
  std::vector<std::size_t> szelessegek_;
};

// What names in no component and the empty name mean for a section, in one
// line each; nothing when the task has neither.
void NevMegjegyzes(const MagyarazatAdat& a, Uz kihagyott, Nyelv ny, std::ostream& ki) {
  if (a.kihagyottNev) ki << Mond(ny, kihagyott) << '\n';
  if (a.uresNev) ki << Mond(ny, Uz::kUresNevMegjegyzes) << '\n';
}

void EllenpeldaIr(const MagyarazatAdat& a, const Tablazat& tablazat, Nyelv ny, std::ostream& ki) {
  const Feladat& feladat = *a.feladat;
  ki << '\n';
  Cim(Mond(ny, Uz::kEllenpeldaCim), '=', ki);
  if (a.ellenpeldaHibas || !a.ellenpelda) {
    ki << Mond(ny, Uz::kBelsoHibaEllenpelda) << '\n';
    return;
  }
  const Ellenpelda& e = *a.ellenpelda;
  const std::vector<std::string>& oszlopok = feladat.teljesSema().attributumok;
  ki << Mond(ny, e.legkevesebb ? Uz::kEllenpeldaLegkevesebb : Uz::kEllenpeldaKeret,
             {Nev(oszlopok[0]), Nev(oszlopok[std::min<std::size_t>(1, oszlopok.size() - 1)])})
     << '\n';
  NevMegjegyzes(a, Uz::kEllenpeldaKihagyott, ny, ki);
  ki << "r:\n";
  tablazat.Resz(a.vegsoTabla, e.forras, nullptr, ki);
  ki << Mond(ny, feladat.fuggosegek().empty() ? Uz::kEllenpeldaNincsFuggoseg : Uz::kEllenpeldaTeljesit) << '\n';
  ki << Mond(ny, Uz::kEllenpeldaVetuletek) << '\n';
  for (std::size_t k = 0; k < feladat.semak().size(); ++k) {
    ki << "  " << SorNev(k) << " (" << Lista(feladat.semak()[k]->attributumok) << "):\n";
    tablazat.Vetulet(a.oszlopok.semak[k], e.vetuletek[k], ki);
  }
  ki << Mond(ny, Uz::kEllenpeldaIllesztes) << '\n';
  tablazat.Vetulet(MindenOszlopa(a.oszlopok.oszlopDb), {e.sor}, ki);
  ki << Mond(ny, Uz::kEllenpeldaZaras) << '\n';
}

std::string KulcsListaSzoveg(const Feladat& feladat, const std::vector<Oszlophalmaz>& kulcsok, Nyelv ny) {
  std::string ki;
  for (std::size_t i = 0; i < kulcsok.size(); ++i) {
    if (i > 0) ki.append("; ");
    ki += OszlopLista(feladat, kulcsok[i], ny);
  }
  return ki;
}

void JavitasIr(const MagyarazatAdat& a, Nyelv ny, std::ostream& ki) {
  const Feladat& feladat = *a.feladat;
  ki << '\n';
  Cim(Mond(ny, Uz::kJavitasCim), '=', ki);
  if (a.javitasHibas || !a.javitas) {
    ki << Mond(ny, Uz::kBelsoHibaJavitas) << '\n';
    return;
  }
  const LegkisebbJavitas& j = *a.javitas;
  const std::size_t uj = feladat.semak().size();
  const std::string sema = OszlopLista(feladat, j.sema, ny);
  ki << Mond(ny, j.legkisebb ? Uz::kJavitasLegkisebb : Uz::kJavitasKeret) << '\n';
  ki << "  " << SorNev(uj) << ": " << sema << '\n';
  if (j.kulcsE) {
    ki << Mond(ny, Uz::kJavitasKulcs) << '\n';
  } else {
    ki << Mond(ny, Uz::kJavitasNemKulcs);
    if (!j.kulcsProbak.empty()) ki << Mond(ny, Uz::kJavitasKulcsokNemElegek);
    ki << '\n';
    for (const KulcsProba& p : j.kulcsProbak) {
      const std::string kulcs = OszlopLista(feladat, p.kulcs, ny);
      if (p.tartalmazo) {
        ki << Mond(ny, Uz::kJavitasKulcsBenne, {kulcs, SorNev(*p.tartalmazo)}) << '\n';
      } else {
        ki << Mond(ny, Uz::kJavitasKulcsNemEleg, {kulcs}) << '\n';
      }
    }
  }
  if (j.szuperkulcsKell) ki << Mond(ny, Uz::kJavitasSzuperkulcs) << '\n';
  ki << Mond(ny, Uz::kJavitasTanu) << '\n'
     << "  " << SorNev(*j.tanu) << ": " << (*j.tanu < uj ? Lista(feladat.semak()[*j.tanu]->attributumok) : sema) << '\n';
}

void OrzesIr(const MagyarazatAdat& a, Nyelv ny, std::ostream& ki) {
  const Feladat& feladat = *a.feladat;
  ki << '\n';
  Cim(Mond(ny, Uz::kOrzesCim), '=', ki);
  if (feladat.fuggosegek().empty()) {
    ki << Mond(ny, Uz::kOrzesNincsFuggoseg) << '\n';
    return;
  }
  ki << Mond(ny, Uz::kOrzesBevezetes) << '\n';
  NevMegjegyzes(a, Uz::kOrzesKihagyott, ny, ki);
  for (std::size_t g = 0; g < a.orzes.size() && g < kMaxOrzesFuggoseg; ++g) {
    const OrzesEredmeny& e = a.orzes[g];
    const bool megorzott = e.orzes == Orzes::kMegorzott;
    ki << Mond(ny, megorzott ? Uz::kOrzesMegorzott : Uz::kOrzesElveszett,
               {Szam(g + 1), FuggosegSzoveg(*feladat.fuggosegek()[g])})
       << '\n'
       << "    Z = " << OszlopLista(feladat, a.oszlopok.fuggosegek[g].bal, ny) << '\n';
    for (std::size_t l = 0; l < e.lepesek.size(); ++l) {
      const std::size_t k = e.lepesek[l].sema;
      ki << Mond(ny, Uz::kOrzesLepes,
                 {SorNev(k), Lista(feladat.semak()[k]->attributumok), OszlopLista(feladat, a.orzesZ[g][l], ny)})
         << '\n';
    }
    if (megorzott) {
      ki << Mond(ny, Uz::kOrzesTartalmazza) << '\n';
    } else {
      ki << Mond(ny, Uz::kOrzesNemErte, {OszlopLista(feladat, e.hianyzo, ny)}) << '\n';
    }
  }
  if (a.orzes.size() > kMaxOrzesFuggoseg) {
    std::size_t elveszett = 0;
    std::optional<std::size_t> elso;
    for (std::size_t g = kMaxOrzesFuggoseg; g < a.orzes.size(); ++g) {
      if (a.orzes[g].orzes == Orzes::kMegorzott) continue;
      ++elveszett;
      if (!elso) elso = g;
    }
    const std::size_t tobbi = a.orzes.size() - kMaxOrzesFuggoseg;
    if (elso) {
      ki << Mond(ny, Uz::kOrzesTobbiElveszettel,
                 {Szam(tobbi), Szam(tobbi - elveszett), Szam(elveszett), Szam(*elso + 1),
                  FuggosegSzoveg(*feladat.fuggosegek()[*elso])})
         << '\n';
    } else {
      ki << Mond(ny, Uz::kOrzesTobbiMegorzott, {Szam(tobbi)}) << '\n';
    }
  }
  if (a.orzesElveszett == 0) {
    ki << Mond(ny, Uz::kOrzesMind) << '\n';
  } else {
    ki << Mond(ny, Uz::kOrzesElveszettDb, {Szam(a.orzesElveszett)}) << '\n';
  }
}

// A schema's cover on one line.
void FedesIr(const Feladat& feladat, const std::vector<Fd>& fedes, Nyelv ny, std::ostream& ki) {
  if (fedes.empty()) {
    ki << Mond(ny, Uz::kKulcsNincsFd) << '\n';
    return;
  }
  std::string fd;
  for (std::size_t i = 0; i < fedes.size(); ++i) fd += Fuz(i > 0 ? "; " : "", FdSzoveg(feladat, fedes[i], ny));
  ki << Mond(ny, Uz::kKulcsFdk, {fd}) << '\n';
}

// The form of a schema judged by `v` (named `nev` in the sentences) and,
// form by form, the dependencies that break it, each group with its reason.
void FormaIr(const MagyarazatAdat& a, const SemaVizsgalat& v, const std::string& nev, bool vetitesNelkul, Nyelv ny,
             std::ostream& ki) {
  const Feladat& feladat = *a.feladat;
  const NormalformaKorlatok& korlatok = a.korlatok.sema;
  if (v.forma) {
    const bool nincsFd = *v.forma == Normalforma::kBCNF && v.fedes.empty() && !vetitesNelkul;
    ki << Mond(ny, nincsFd ? Uz::kKulcsNormalformaNincsFd : Uz::kKulcsNormalforma, {NormalformaNev(*v.forma)}) << '\n';
  } else if (!v.nyitott.empty()) {
    std::string nyitott;
    for (std::size_t i = 0; i < v.nyitott.size(); ++i) nyitott += Fuz(i > 0 ? ", " : "", NormalformaNev(v.nyitott[i]));
    ki << Mond(ny, Uz::kKulcsNemDontott, {nyitott, Szam(korlatok.kulcs), Szam(korlatok.kereses)}) << '\n';
  } else {
    return;
  }
  const auto FdkSzoveg = [&](const std::vector<const Megsertes*>& ms) {
    std::string s;
    for (std::size_t i = 0; i < ms.size(); ++i) s += Fuz(i > 0 ? "; " : "", FdSzoveg(feladat, ms[i]->fuggoseg, ny));
    return s;
  };
  const auto ForrasSzoveg = [&](const Megsertes& m) {
    std::string forras;
    for (std::size_t i = 0; i < m.forras.size(); ++i) {
      forras += Fuz(i > 0 ? "; " : "", FdSzoveg(feladat, v.fedes[m.forras[i]], ny));
    }
    return forras;
  };
  for (std::size_t i = 0; i < v.megsertesek.size();) {
    // The violations of one form stand together.
    std::vector<const Megsertes*> csoport;
    const Normalforma forma = v.megsertesek[i].forma;
    for (; i < v.megsertesek.size() && v.megsertesek[i].forma == forma; ++i) csoport.push_back(&v.megsertesek[i]);
    ki << Mond(ny, Uz::kKulcsMegsertes, {NormalformaNev(forma), FdkSzoveg(csoport)}) << '\n';
    if (csoport.size() == 1) {
      const Megsertes& m = *csoport[0];
      if (!m.fedesbeli && !m.forras.empty()) ki << Mond(ny, Uz::kKulcsForras, {ForrasSzoveg(m)}) << '\n';
      switch (forma) {
        case Normalforma::k2NF:
          ki << Mond(ny, Uz::kKulcsMegsertes2NF, {OszlopLista(feladat, m.kulcs, ny)}) << '\n';
          break;
        case Normalforma::k3NF:
          ki << Mond(ny, Uz::kKulcsMegsertes3NF, {nev}) << '\n';
          break;
        case Normalforma::kBCNF:
          ki << Mond(ny, Uz::kKulcsMegsertesBCNF, {nev});
          if (m.jobbPrim) ki << Mond(ny, Uz::kKulcsJobbPrim);
          if (!m.jobbPrimDontott) ki << Mond(ny, Uz::kKulcsJobbPrimNemDontott);
          ki << '\n';
          break;
        case Normalforma::k1NF:
          break;
      }
      continue;
    }
    for (const Megsertes* m : csoport) {
      if (!m->fedesbeli && !m->forras.empty()) {
        ki << Mond(ny, Uz::kKulcsForrasFd, {FdSzoveg(feladat, m->fuggoseg, ny), ForrasSzoveg(*m)}) << '\n';
      }
    }
    switch (forma) {
      case Normalforma::k2NF:
        ki << Mond(ny, Uz::kKulcsMegsertesek2NF) << '\n';
        break;
      case Normalforma::k3NF:
        ki << Mond(ny, Uz::kKulcsMegsertesek3NF, {nev}) << '\n';
        break;
      case Normalforma::kBCNF: {
        ki << Mond(ny, Uz::kKulcsMegsertesekBCNF, {nev}) << '\n';
        std::vector<const Megsertes*> prim, nemTudni;
        for (const Megsertes* m : csoport) {
          if (m->jobbPrim) prim.push_back(m);
          if (!m->jobbPrimDontott) nemTudni.push_back(m);
        }
        if (!prim.empty()) ki << Mond(ny, Uz::kKulcsJobbPrimek, {FdkSzoveg(prim)}) << '\n';
        if (!nemTudni.empty()) ki << Mond(ny, Uz::kKulcsJobbPrimNemDontottek, {FdkSzoveg(nemTudni)}) << '\n';
        break;
      }
      case Normalforma::k1NF:
        break;
    }
  }
}

void KulcsNormalformaIr(const MagyarazatAdat& a, Nyelv ny, std::ostream& ki) {
  const Feladat& feladat = *a.feladat;
  const NormalformaKorlatok& korlatok = a.korlatok.sema;
  ki << '\n';
  Cim(Mond(ny, Uz::kKulcsCim), '=', ki);
  NevMegjegyzes(a, Uz::kKulcsKihagyott, ny, ki);
  ki << Mond(ny, Uz::kKulcsTeljes,
             {OszlopLista(feladat, MindenOszlopa(a.oszlopok.oszlopDb), ny), KulcsListaSzoveg(feladat, a.kulcsok.kulcsok, ny)})
     << '\n';
  if (!a.kulcsok.teljes) ki << Mond(ny, Uz::kKulcsTobb, {Szam(a.korlatok.kulcs)}) << '\n';
  const SemaVizsgalat& t = a.teljesVizsgalat;
  if (t.forma || !t.nyitott.empty()) {
    ki << Mond(ny, Uz::kKulcsTeljesForma) << '\n';
    FedesIr(feladat, t.fedes, ny, ki);
    FormaIr(a, t, "R", t.hiany == SemaHiany::kTulSokOszlop, ny, ki);
  }
  ki << Mond(ny, Uz::kKulcsSemakBevezetes) << '\n';
  for (std::size_t k = 0; k < feladat.semak().size(); ++k) {
    const SemaVizsgalat& v = a.semaVizsgalatok[k];
    const std::string nev = SorNev(k);
    ki << "  " << nev << " (" << Lista(feladat.semak()[k]->attributumok) << ")\n";
    const bool vetitesNelkul = v.hiany == SemaHiany::kTulSokOszlop || v.hiany == SemaHiany::kTulSokMunka;
    if (v.hiany == SemaHiany::kTulSokOszlop) {
      ki << Mond(ny, Uz::kKulcsTulSokOszlop, {Szam(a.oszlopok.semak[k].size()), Szam(korlatok.oszlop)}) << '\n';
    }
    if (v.hiany == SemaHiany::kTulSokMunka) {
      ki << Mond(ny, Uz::kKulcsTulSokMunka, {Szam(korlatok.munka), Szam(a.korlatok.vetitesMunka)}) << '\n';
    }
    if (vetitesNelkul) {
      // Judged all the same when it has a single key.
      if (!v.forma) continue;
      ki << Mond(ny, Uz::kKulcsEgyKulcs, {KulcsListaSzoveg(feladat, v.kulcsok.kulcsok, ny)}) << '\n';
    } else {
      FedesIr(feladat, v.fedes, ny, ki);
    }
    if (!vetitesNelkul) {
      ki << Mond(ny, v.kulcsok.teljes ? Uz::kKulcsKulcsok : Uz::kKulcsKulcsokNemMind,
                 {KulcsListaSzoveg(feladat, v.kulcsok.kulcsok, ny)})
         << '\n';
    }
    FormaIr(a, v, nev, vetitesNelkul, ny, ki);
  }
}

std::string FdLista(const Feladat& feladat, const std::vector<Fd>& fdk, Nyelv ny) {
  if (fdk.empty()) return Mond(ny, Uz::kNincs);
  std::string ki;
  for (std::size_t i = 0; i < fdk.size(); ++i) ki += Fuz(i > 0 ? "; " : "", FdSzoveg(feladat, fdk[i], ny));
  return ki;
}

// The components a proposal dropped as needless, each with `uz`, and whether
// the budget left the question open.
void FeleslegesIr(const Feladat& feladat, const FeleslegesKereses& f, Uz uz, Nyelv ny, std::ostream& ki) {
  for (const Oszlophalmaz& h : f.elhagyott) ki << Mond(ny, uz, {OszlopLista(feladat, h, ny)}) << '\n';
  if (f.nyitott) ki << Mond(ny, Uz::kFeleslegesNyitott) << '\n';
}

// What a proposal's checks found, in one or two lines.
void EllenorzesIr(const JavaslatEllenorzes& e, std::string_view forma, bool orzes, Nyelv ny, std::ostream& ki) {
  ki << Mond(ny, e.vesztesegmentes ? Uz::kEllenorizveIgen : Uz::kEllenorizveNem);
  if (e.nemVizsgalt.empty()) {
    ki << Mond(ny, Uz::kEllenorzesMindenSema, {forma});
  } else {
    ki << Mond(ny, Uz::kEllenorzesNemVizsgalt, {Szam(e.nemVizsgalt.size())});
  }
  if (orzes) {
    if (e.nemMegorzott.empty() && e.orzesNemDontott == 0) {
      ki << Mond(ny, Uz::kEllenorzesMindenOrzott);
    } else if (e.orzesNemDontott > 0) {
      ki << Mond(ny, Uz::kEllenorzesOrzesNemDontott, {Szam(e.orzesNemDontott)});
    }
  }
  ki << ".\n";
}

void JavaslatokIr(const MagyarazatAdat& a, Nyelv ny, std::ostream& ki) {
  const Feladat& feladat = *a.feladat;
  ki << '\n';
  Cim(Mond(ny, Uz::kJavaslatCim), '=', ki);
  ki << Mond(ny, Uz::kJavaslatBevezetes) << '\n'
     << "  " << OszlopLista(feladat, MindenOszlopa(a.oszlopok.oszlopDb), ny) << '\n';
  NevMegjegyzes(a, Uz::kJavaslatKihagyott, ny, ki);

  ki << '\n';
  Cim(Mond(ny, Uz::kSzintezisCim), '-', ki);
  if (a.szintezisHibas || !a.szintezis) {
    ki << Mond(ny, Uz::kBelsoHibaJavaslat) << '\n';
  } else {
    const Szintezis& sz = *a.szintezis;
    const FedesLepesek& f = sz.fedes;
    ki << Mond(ny, Uz::kFedesCim) << '\n'
       << Mond(ny, Uz::kFedesFelbontott, {FdLista(feladat, f.felbontott, ny)}) << '\n';
    for (const BalSzukites& b : f.balSzukitesek) {
      ki << Mond(ny, Uz::kFedesBalSzukites,
                 {FdSzoveg(feladat, b.elotte, ny), OszlopLista(feladat, Oszlophalmaz{b.oszlop}, ny)})
         << '\n';
    }
    for (const Fd& d : f.felesleges) ki << Mond(ny, Uz::kFedesFelesleges, {FdSzoveg(feladat, d, ny)}) << '\n';
    ki << Mond(ny, Uz::kFedesMinimalis, {FdLista(feladat, f.fedes, ny)}) << '\n'
       << Mond(ny, Uz::kSzintezisSemak) << '\n';
    for (std::size_t i = 0; i < sz.semak.size(); ++i) {
      const SzintezisSema& s = sz.semak[i];
      ki << "  S" << i + 1 << ": " << OszlopLista(feladat, s.sema, ny);
      if (s.fedesbol.empty()) {
        ki << Mond(ny, Uz::kSzintezisKulcsJel);
      } else {
        std::vector<Fd> fdk;
        for (const std::size_t d : s.fedesbol) fdk.push_back(f.fedes[d]);
        ki << " (" << FdLista(feladat, fdk, ny) << ")";
      }
      ki << '\n';
    }
    if (sz.kulcsSema) ki << Mond(ny, Uz::kSzintezisKulcsSema, {OszlopLista(feladat, *sz.kulcsSema, ny)}) << '\n';
    for (const Oszlophalmaz& h : sz.elhagyott) ki << Mond(ny, Uz::kElhagyva, {OszlopLista(feladat, h, ny)}) << '\n';
    FeleslegesIr(feladat, sz.felesleges, Uz::kFeleslegesElhagyva3NF, ny, ki);
    EllenorzesIr(sz.ellenorzes, "3NF", true, ny, ki);
  }

  ki << '\n';
  Cim(Mond(ny, Uz::kBcnfCim), '-', ki);
  if (a.bcnfHibas || !a.bcnf) {
    ki << Mond(ny, Uz::kBelsoHibaJavaslat) << '\n';
    return;
  }
  const BcnfFelbontas& b = *a.bcnf;
  ki << Mond(ny, b.szintezisbol ? Uz::kBcnfSzintezisbol : b.lepesek.empty() ? Uz::kBcnfMarBcnf : Uz::kBcnfBevezetes)
     << '\n';
  for (std::size_t i = 0; i < b.lepesek.size(); ++i) {
    const BcnfLepes& l = b.lepesek[i];
    ki << Mond(ny, Uz::kBcnfLepes,
               {Szam(i + 1), OszlopLista(feladat, l.sema, ny), FdSzoveg(feladat, l.fuggoseg, ny),
                OszlopLista(feladat, l.kimarad, ny), OszlopLista(feladat, l.elso, ny),
                OszlopLista(feladat, l.masodik, ny)})
       << '\n';
  }
  ki << Mond(ny, Uz::kBcnfSemak) << '\n';
  for (std::size_t i = 0; i < b.semak.size(); ++i) ki << "  S" << i + 1 << ": " << OszlopLista(feladat, b.semak[i], ny) << '\n';
  for (const Oszlophalmaz& h : b.elhagyott) ki << Mond(ny, Uz::kElhagyva, {OszlopLista(feladat, h, ny)}) << '\n';
  for (const std::size_t k : b.nemDontott) ki << Mond(ny, Uz::kBcnfNemDontott, {Szam(k + 1)}) << '\n';
  FeleslegesIr(feladat, b.felesleges, Uz::kFeleslegesElhagyvaBCNF, ny, ki);
  if (b.lepesKorlat) ki << Mond(ny, Uz::kBcnfLepesKorlat) << '\n';
  const std::size_t nyitott = b.ellenorzes.orzesNemDontott;
  if (!b.elveszett.empty()) {
    ki << Mond(ny, Uz::kBcnfElveszett) << '\n';
    for (const std::size_t g : b.elveszett) {
      ki << Mond(ny, Uz::kBcnfElveszettSor, {Szam(g + 1), FuggosegSzoveg(*feladat.fuggosegek()[g])}) << '\n';
    }
  } else {
    ki << Mond(ny, nyitott == 0 ? Uz::kBcnfMindOrzott : Uz::kBcnfNincsElveszettNyitott) << '\n';
  }
  if (nyitott > 0) ki << Mond(ny, Uz::kBcnfOrzesNyitott, {Szam(nyitott)}) << '\n';
  if (b.keresesKifogyott) {
    ki << Mond(ny, Uz::kBcnfKeresesKifogyott, {Szam(b.osszevetett)}) << '\n';
  } else if (b.osszevetett > 1) {
    ki << Mond(ny, Uz::kBcnfOsszevetve, {Szam(b.osszevetett)}) << '\n';
  }
  EllenorzesIr(b.ellenorzes, "BCNF", false, ny, ki);
}

void Reszletes(const MagyarazatAdat& a, Nyelv ny, std::ostream& ki) {
  const Feladat& feladat = *a.feladat;
  Cim(Mond(ny, Uz::kFeladatCim), '=', ki);
  if (feladat.semak().empty()) {
    ki << Mond(ny, Uz::kSemakNincsenek) << '\n';
  } else {
    ki << Mond(ny, Uz::kSemakCim) << '\n';
    for (std::size_t k = 0; k < feladat.semak().size(); ++k) {
      ki << "  " << SorNev(k) << ": " << Lista(feladat.semak()[k]->attributumok) << '\n';
    }
    ki << Mond(ny, Uz::kAttributumokCim) << "\n  " << Lista(feladat.teljesSema().attributumok) << '\n';
  }
  if (feladat.fuggosegek().empty()) {
    ki << Mond(ny, Uz::kFuggosegekNincsenek) << '\n';
  } else {
    ki << Mond(ny, Uz::kFuggosegekCim) << '\n';
    for (std::size_t k = 0; k < feladat.fuggosegek().size(); ++k) {
      ki << "  F" << k + 1 << ": " << FuggosegSzoveg(*feladat.fuggosegek()[k]) << '\n';
    }
  }
  ki << '\n';

  if (a.figyelmeztetesek.empty()) {
    ki << Mond(ny, Uz::kFigyelmeztetesekNincsenek) << "\n\n";
  } else {
    Cim(Mond(ny, Uz::kFigyelmeztetesekCim), '=', ki);
    for (const Figyelmeztetes& w : a.figyelmeztetesek) ki << "  - " << FigyelmeztetesSzoveg(a, w, ny) << '\n';
    ki << '\n';
  }

  const Tablazat tablazat(feladat, ny);
  Cim(Mond(ny, Uz::kKezdoCim), '=', ki);
  ki << Mond(ny, Uz::kKezdoBevezetes) << "\n\n";
  tablazat.Ir(a.kezdoTabla, nullptr, ki);
  ki << '\n';

  Cim(Mond(ny, Uz::kUldozesCim), '=', ki);
  ki << Mond(ny, Uz::kUldozesBevezetes) << "\n\n";
  for (std::size_t m = 0; m < a.menetek.size() && m < kMaxMenet; ++m) {
    ki << Mond(ny, Uz::kMenet, {Szam(m + 1)}) << '\n';
    for (const Valtozas& v : a.menetek[m].lepesek) {
      ki << Mond(ny, Uz::kLepes,
                 {Szam(v.fuggoseg + 1), FuggosegSzoveg(*feladat.fuggosegek()[v.fuggoseg]), SorNev(v.i), SorNev(v.j),
                  Nev(v.oszlop), Szimbolum(v.regi), Szimbolum(v.uj)})
         << '\n';
    }
    ki << Mond(ny, Uz::kMenetUtan, {Szam(m + 1)}) << '\n';
    tablazat.Ir(a.menetek[m].tabla, nullptr, ki);
    ki << '\n';
  }
  if (a.menetek.size() > kMaxMenet) {
    std::size_t cserek = 0;
    for (std::size_t m = kMaxMenet; m < a.menetek.size(); ++m) cserek += a.menetek[m].lepesek.size();
    ki << Mond(ny, Uz::kTobbiMenet, {Szam(a.menetek.size() - kMaxMenet), Szam(cserek), Szam(kMaxMenet + 1)})
       << "\n\n";
  }
  ki << Mond(ny, Uz::kMenetVege, {Szam(a.menetek.size() + 1)}) << "\n\n";

  Cim(Mond(ny, Uz::kVegsoCim), '=', ki);
  tablazat.Ir(a.vegsoTabla, &a.csupaASorok, ki);
  ki << '\n';

  DontesIr(a, ny, ki);
  IndoklasIr(a, false, ny, ki);
  if (a.uldozesElter) {
    // The fast engine and the step-by-step chase disagree: a fault of the
    // program, not of the task. Say so rather than leave a contradiction.
    ki << Mond(ny, Uz::kBelsoHibaUldozes,
               {a.lepesenkentiTanu ? Mond(ny, Uz::kBelsoHibaTanu, {SorNev(*a.lepesenkentiTanu)})
                                   : Mond(ny, Uz::kBelsoHibaNincsTanu)})
       << '\n';
  }

  if (feladat.semak().empty()) return;
  if (!a.tanu) {
    EllenpeldaIr(a, tablazat, ny, ki);
    JavitasIr(a, ny, ki);
  }
  OrzesIr(a, ny, ki);
  KulcsNormalformaIr(a, ny, ki);
  JavaslatokIr(a, ny, ki);
}

}  // namespace

void MagyarazatSzovegIr(const MagyarazatAdat& adat, Nyelv nyelv, std::ostream& ki) {
  // Built whole before it is written: running out of memory writes nothing.
  // Readable too (in and out), so that its buffer is written without a copy.
  std::stringstream szoveg;
  OlvasatIr(adat, nyelv, szoveg);
  if (adat.tulNagy) {
    Osszefoglalo(adat, nyelv, szoveg);
  } else {
    Reszletes(adat, nyelv, szoveg);
  }
  // A string stream that cannot grow sets its bad bit instead of throwing.
  if (!szoveg) throw std::bad_alloc();
  // Its buffer rather than view(), which the WebAssembly build's library
  // lacks; an empty buffer would set the fail bit of `ki`.
  if (szoveg.tellp() > 0) ki << szoveg.rdbuf();
}

void Magyaraz(const Feladat& feladat, std::string_view fajl, Nyelv nyelv, std::ostream& ki) {
  MagyarazatSzovegIr(MagyarazatKeszit(feladat, fajl), nyelv, ki);
}
