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

// Screen width of a text made by NevMutat or of plain ASCII: its code points.
std::size_t Szelesseg(std::string_view s) {
  std::size_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
  return n;
}

std::string Szimbolum(std::int32_t s) { return s == 0 ? "a" : Fuz("b", std::to_string(s)); }

std::string SorNev(std::size_t sor) { return Fuz("R", std::to_string(sor + 1)); }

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
std::string FigyelmeztetesSzoveg(const MagyarazatAdat& a, const Figyelmeztetes& w) {
  const Feladat& feladat = *a.feladat;
  std::string hely = Helye(a, w);
  if (w.fuggosegben) {
    hely += Fuz("F", std::to_string(w.hely + 1), " (", FuggosegSzoveg(*feladat.fuggosegek[w.hely]), "): ");
  } else {
    hely += Fuz(SorNev(w.hely), " (", Lista(feladat.semak[w.hely]->attributumok), "): ");
  }
  // The first line states the fault; the indented lines after it say what the
  // program makes of it.
  switch (w.fajta) {
    case Fajta::kUresNev:
      return Fuz(hely, "ures nev all benne.\n",
                 w.fuggosegben
                     ? "    Ket vesszo all egymas utan, vesszo all egy oldal elejen vagy vegen, vagy\n"
                       "    ures az egyik oldal. Az ures nev is nev: a program \"\" neven kezeli."
                     : "    Ket vesszo all egymas utan, vagy vesszo all a sor elejen vagy vegen. Az\n"
                       "    ures nev is nev: a program \"\" neven kezeli.");
    case Fajta::kSzokoz:
      return Fuz(hely, "szokoz (vagy mas ures karakter) all a nev szelen: ",
                 IdezettLista(w.nevek),
                 ".\n    A nevek pontos bajtsorozatok, ezert peldaul \" A\" es \"A\" ket kulonbozo nev.");
    case Fajta::kLathatatlan: {
      std::string s = Fuz(hely, "lathatatlan karakter all a nevben: ", IdezettLista(w.nevek),
                          ".\n    A kepernyon nem latszik, de a nev resze (itt \\uXXXX vagy \\xXX alakban all).");
      for (std::size_t i = 0; i < w.nevek.size() && i < w.tarsak.size(); ++i) {
        if (w.tarsak[i].empty()) continue;
        s += Fuz("\n    Emiatt kulonbozo nevek: ", Idezett(w.nevek[i]), " es ", IdezettLista(w.tarsak[i]), ".");
      }
      return s;
    }
    case Fajta::kIsmetlodo:
      return Fuz(hely, "tobbszor szereplo nev: ", IdezettLista(w.nevek),
                 ".\n    Az ismetles nem szamit: minden nevnek egy oszlopa van a tablazatban.");
    case Fajta::kAzonos:
      return Fuz(hely, "ugyanaz, mint ", SorNev(w.korabbi),
                 ".\n    A felbontasban felesleges; kulon sora van a tablazatban, de a dontesen nem"
                 "\n    valtoztat.");
    case Fajta::kNyil:
      switch (w.nyil) {
        case NyilHiba::kAzonosOldalak:
          return Fuz(hely,
                     "a ket oldal azonos.\n"
                     "    Vagy hianyzik a nyil (\"->\") a sorbol, es a program az egesz sort bal es\n"
                     "    jobb oldalnak is veszi, vagy ez egy trivialis fuggoseg. Ilyen fuggoseg a\n"
                     "    tablazaton soha semmit nem valtoztat.");
        case NyilHiba::kNincsKotojel:
          return Fuz(hely,
                     "a nyil hibas vagy hianyzik: az elso '>' elott nincs '-'.\n"
                     "    A program a bal oldalt az elso '-' jelig olvassa (ha nincs, az egesz\n"
                     "    sort), a jobb oldalt az elso '>' utantol.");
        case NyilHiba::kNincsNagyobb:
          return Fuz(hely,
                     "a nyil hibas vagy hianyzik: a '-' utan nincs '>'.\n"
                     "    A program a jobb oldalt az elso '>' utantol olvassa; ha nincs ilyen, az\n"
                     "    egesz sort veszi jobb oldalnak.");
        case NyilHiba::kNincs:
          break;
      }
      return hely;
    case Fajta::kHianyzoNev: {
      std::string s = Fuz(hely, "nev, amely egyik semaban sincs:");
      if (!w.nevek.empty()) s += Fuz(" bal oldalon ", IdezettLista(w.nevek));
      if (!w.nevek.empty() && !w.jobbNevek.empty()) s += ";";
      if (!w.jobbNevek.empty()) s += Fuz(" jobb oldalon ", IdezettLista(w.jobbNevek));
      s += ".\n";
      if (w.jobbNevek.empty()) {
        s += "    A program minden sorban a-nak olvassa, ezert a bal oldalon sosem akadalyozza\n"
             "    ket sor egyezeset.";
      } else if (w.nevek.empty()) {
        s += "    A program minden sorban a-nak olvassa, ezert a jobb oldalon semmit nem\n"
             "    valtoztat.";
      } else {
        s += "    A program az ilyen nevet minden sorban a-nak olvassa: a bal oldalon sosem\n"
             "    akadalyozza ket sor egyezeset, a jobb oldalon semmit nem valtoztat.";
      }
      return s;
    }
    case Fajta::kNyilSemaban:
      return Fuz(hely, "nyil (\"->\") all a semaban: ", IdezettLista(w.nevek),
                 ".\n    Valoszinuleg fuggoseg, es hianyzik elole az ures sor, amely a semakat a\n"
                 "    fuggosegektol elvalasztja. A program semanak veszi, a nevet egy oszlopnak.");
    case Fajta::kDb:
      break;
  }
  return hely;
}

const char* FajtaNev(Fajta f) {
  switch (f) {
    case Fajta::kUresNev: return "sor ures nevvel";
    case Fajta::kSzokoz: return "sor szokozzel kezdodo vagy vegzodo nevvel";
    case Fajta::kLathatatlan: return "sor lathatatlan karaktert tartalmazo nevvel";
    case Fajta::kIsmetlodo: return "sema, amelyben egy nev tobbszor szerepel";
    case Fajta::kAzonos: return "sema, amely egy korabbival azonos";
    case Fajta::kNyil: return "fuggoseg hianyzo vagy hibas nyillal, vagy azonos oldalakkal";
    case Fajta::kHianyzoNev: return "fuggoseg olyan nevvel, amely egyik semaban sincs";
    case Fajta::kNyilSemaban: return "sema, amelyben nyil all (valoszinuleg hianyzik az ures sor)";
    case Fajta::kDb: break;
  }
  return "";
}

std::string TulNagySzoveg(const TulNagy& t) {
  switch (t.ok) {
    case TulNagy::Ok::kSor:
      return Fuz(std::to_string(t.ertek), " sema (sor) van, a magyarazat legfeljebb ", std::to_string(t.hatar),
                 " sort mutat");
    case TulNagy::Ok::kOszlop:
      return Fuz(std::to_string(t.ertek), " attributum (oszlop) van, a magyarazat legfeljebb ",
                 std::to_string(t.hatar), " oszlopot mutat");
    case TulNagy::Ok::kSzoveg:
      return Fuz("a feladat szovege hosszabb ", std::to_string(t.hatar), " bajtnal");
    case TulNagy::Ok::kSzelesseg:
      return Fuz("a tablazat egy sora ", std::to_string(t.ertek), " karakter szeles lenne, a magyarazat legfeljebb ",
                 std::to_string(t.hatar), " karaktert mutat");
  }
  return "";
}

// A set of columns by their names, in column order. The empty set shows as
// "(ures)", a set of the empty name alone as "".
std::string OszlopLista(const Feladat& feladat, const Oszlophalmaz& h) {
  if (h.empty()) return "(ures)";
  if (h.size() == 1) return Nev(feladat.teljesSema->attributumok[h[0]]);
  std::string ki;
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (i > 0) ki.push_back(',');
    NevMutat(feladat.teljesSema->attributumok[h[i]], ki);
  }
  return ki;
}

std::string FdSzoveg(const Feladat& feladat, const Fd& f) {
  return Fuz(OszlopLista(feladat, f.bal), "->", OszlopLista(feladat, f.jobb));
}

// The shown form of `nev`, cut after `hatar` screen columns when it is wider;
// a cut name says how long it is. Only a prefix of the name is read: a code
// point is at most four bytes, so the first 4 * hatar + 4 bytes show more than
// `hatar` columns whenever the name does.
std::string RovidNev(std::string_view nev, std::size_t hatar) {
  const std::size_t olvasott = 4 * hatar + 4;
  std::string ki = NevMutatva(nev.substr(0, olvasott));
  if (nev.size() <= olvasott && Szelesseg(ki) <= hatar) return ki;
  std::size_t i = 0;
  for (std::size_t pont = 0; i < ki.size(); ++i) {
    if ((static_cast<unsigned char>(ki[i]) & 0xC0u) == 0x80u) continue;
    if (pont++ == hatar) break;
  }
  ki.resize(i);
  return Fuz(ki, "... (", std::to_string(nev.size()), " bajtos nev)");
}

// `nevek` as Lista writes them, cut after about `hatar` screen columns; what
// is left out is counted.
std::string RovidLista(const std::vector<std::string>& nevek, std::size_t hatar) {
  std::string ki;
  std::size_t szelesseg = 0;
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    const std::string nev = RovidNev(nevek[i], hatar);
    const std::size_t sz = Szelesseg(nev) + (i > 0);
    if (szelesseg + sz > hatar && i > 0) {
      std::size_t bajt = 0;
      for (std::size_t k = i; k < nevek.size(); ++k) bajt += nevek[k].size() + 1;
      return Fuz(ki, ",... (meg ", std::to_string(nevek.size() - i), " nev, ", std::to_string(bajt),
                 " bajt nincs kiirva; osszesen ", std::to_string(nevek.size()), " nev)");
    }
    if (i > 0) ki.push_back(',');
    ki += nev;
    szelesseg += sz;
  }
  return ki;
}

// The reason of the verdict: the row that proves a lossless join, or why
// there is none. `rovid` cuts the row's names to about one line.
void IndoklasIr(const MagyarazatAdat& a, bool rovid, std::ostream& ki) {
  switch (a.indoklas) {
    case Indoklas::kCsupaASor: {
      const std::vector<std::string>& nevek = a.feladat->semak[*a.tanu]->attributumok;
      ki << "Indoklas: az " << SorNev(*a.tanu) << " sor minden oszlopaban a all, es ez az elso ilyen sor:\n"
         << "  " << SorNev(*a.tanu) << ": " << (rovid ? RovidLista(nevek, kMaxOsszefoglaloSor) : Lista(nevek))
         << '\n';
      break;
    }
    case Indoklas::kNincsSor:
      ki << "Indoklas: a tablazatnak egyetlen sora sincs, igy csupa a sora sem.\n";
      break;
    case Indoklas::kNincsCsupaA:
      ki << "Indoklas: a vegso tablazatban egyik sorban sem all minden oszlopban a.\n";
      break;
  }
}

void Osszefoglalo(const MagyarazatAdat& a, std::ostream& ki) {
  const Feladat& feladat = *a.feladat;
  ki << "A feladat tul nagy a lepesenkenti magyarazathoz:\n"
     << "  " << TulNagySzoveg(*a.tulNagy) << ".\n"
     << "Ezert csak osszefoglalot irok.\n\n";
  ki << "Semak (sorok): " << feladat.semak.size() << '\n'
     << "Attributumok (oszlopok): " << feladat.teljesSema->attributumok.size() << '\n'
     << "Fuggosegek: " << feladat.fuggosegek.size() << "\n\n";

  std::string sorok;
  for (std::size_t f = 0; f < static_cast<std::size_t>(Fajta::kDb); ++f) {
    if (a.figyelmeztetesDb[f] == 0) continue;
    sorok += Fuz("  ", FajtaNev(static_cast<Fajta>(f)), ": ", std::to_string(a.figyelmeztetesDb[f]), "\n");
  }
  if (sorok.empty()) {
    ki << "Figyelmeztetesek: nincsenek.\n\n";
  } else {
    ki << "Figyelmeztetesek (fajtankent):\n" << sorok << '\n';
  }

  ki << "Dontes: " << (a.tanu ? "vesztesegmentes" : "nem vesztesegmentes") << '\n';
  IndoklasIr(a, true, ki);

  if (!a.orzesOsszegzes) return;
  const OrzesOsszegzes& o = *a.orzesOsszegzes;
  ki << "\nFuggosegorzes (a vetitett fuggosegek felsorolasa nelkul):\n"
     << "  megorzott, mert minden neve egy semaban all (vagy trivialis): " << o.egySemaban << '\n'
     << "  megorzott a teljes vizsgalat szerint: " << o.megorzott << '\n'
     << "  elveszett: " << o.elveszett << '\n'
     << "  nem eldontott: " << o.nemDontott;
  ki << '\n';
  if (o.nemDontott > 0) {
    ki << "    A munkakeret elfogyott: " << a.orzesKeret << " lepes (a bemenet " << a.korlatok.orzesKeretSzorzo
       << "-szorosa es " << a.korlatok.orzesKeretAlap << ").\n"
       << "    Egy fuggoseg teljes vizsgalata a semak szama szor a fuggosegek merete lepes\n"
       << "    is lehet, ezert a program nem vizsgal tovabb.\n";
  }
  if (o.elsoElveszett) {
    ki << "  az elso elveszett fuggoseg" << (o.nemDontott > 0 ? " az eldontottek kozul" : "") << ": F"
       << *o.elsoElveszett + 1 << " ("
       << RovidLista(feladat.fuggosegek[*o.elsoElveszett]->bal, kMaxOsszefoglaloSor / 2) << "->"
       << RovidLista(feladat.fuggosegek[*o.elsoElveszett]->jobb, kMaxOsszefoglaloSor / 2)
       << ")\n";
  }
  if (a.kihagyottNev) {
    ki << "  A semakban nem szereplo neveket a fuggosegekbol elhagytam: a tablazat is a-nak\n"
       << "  olvassa oket.\n";
  }
  ki << "\nKihagyva: az ellenpelda, a javitas, a kulcsok es a normalformak. A kulcsok es a\n"
     << "vetitett fuggosegek kiszamitasa a legrosszabb esetben exponencialis, az ellenpelda\n"
     << "pedig a teljes vegso tablazat volna.\n";
}

// The widths of the tableau's columns: the row labels first, then one per
// name of teljesSema. The widest symbol is that of the last row.
std::vector<std::size_t> OszlopSzelessegek(const Feladat& feladat, const std::vector<std::string>& fejlecek) {
  const std::size_t n = feladat.semak.size();
  const std::size_t cimke = Szelesseg(SorNev(n == 0 ? 0 : n - 1));
  const std::size_t szimbolum = n == 0 ? 1 : Szelesseg(Szimbolum(static_cast<std::int32_t>(n)));
  std::vector<std::size_t> sz{cimke};
  for (const std::string& f : fejlecek) sz.push_back(std::max(Szelesseg(f), szimbolum));
  return sz;
}

class Tablazat {
 public:
  explicit Tablazat(const Feladat& feladat) : feladat_(feladat) {
    for (const std::string& n : feladat.teljesSema->attributumok) fejlecek_.push_back(Nev(n));
    szelessegek_ = OszlopSzelessegek(feladat, fejlecek_);
  }

  // Writes the tableau `tabla`, every line indented by two spaces. The rows
  // that `jelolt` (when given) sets get the all-a mark.
  void Ir(const std::vector<Sor>& tabla, const std::vector<bool>* jelolt, std::ostream& ki) const {
    if (feladat_.semak.empty()) {
      ki << "  (ures tablazat: nincs egyetlen sema sem)\n";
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
      SorIr(cellak, szelessegek_, jelolt != nullptr && (*jelolt)[r] ? "<- csupa a" : "", ki);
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
  std::vector<std::string> fejlecek_;
  std::vector<std::size_t> szelessegek_;
};

// What names in no component and the empty name mean for a section, in one
// line each; nothing when the task has neither.
void NevMegjegyzes(const MagyarazatAdat& a, std::string_view kihagyott, std::ostream& ki) {
  if (a.kihagyottNev) ki << kihagyott << '\n';
  if (a.uresNev) ki << "Az ures nev (\"\") itt is kozonseges attributum; a listakban semmi sem all a\n"
                     "helyen (ket vesszo kozott vagy a lista szelen).\n";
}

void EllenpeldaIr(const MagyarazatAdat& a, const Tablazat& tablazat, std::ostream& ki) {
  const Feladat& feladat = *a.feladat;
  ki << "\nEllenpelda\n"
     << "==========\n";
  if (a.ellenpeldaHibas || !a.ellenpelda) {
    ki << "BELSO HIBA: a vegso tablazatbol keszult ellenpelda nem allta ki a program sajat\n"
       << "ellenorzeset, ezert nem irom ki. Kerem, jelentse a program hibajat.\n";
    return;
  }
  const Ellenpelda& e = *a.ellenpelda;
  ki << "Olvassuk a vegso tablazat nehany sorat egy r relacionak: a szimbolumok az\n"
     << "ertekek (minden oszlopnak sajat ertekei vannak, az A oszlop b1-e mas, mint a B\n"
     << "oszlope). ";
  if (e.legkevesebb) {
    ki << "A legkevesebb sor, amely meg mutatja a veszteseget (kevesebb sorral\n"
       << "a program nem talalt ilyet, pedig mindet kiprobalta):\n";
  } else {
    ki << "A legkevesebb sor, amelyet a program talalt, mielott a keresese\n"
       << "munkakerete elfogyott (lehet, hogy kevesebb is eleg):\n";
  }
  NevMegjegyzes(a,
                "A semakban nem szereplo nevek nem oszlopai r-nek; a fuggosegekbol elhagyjuk oket,\n"
                "ahogy a tablazat is a-nak olvassa oket.",
                ki);
  ki << "r:\n";
  tablazat.Resz(a.vegsoTabla, e.forras, nullptr, ki);
  if (feladat.fuggosegek.empty()) {
    ki << "Nincs fuggoseg, igy r-tol semmit nem kell megkovetelni.\n";
  } else {
    ki << "r minden fuggoseget teljesit (a program ellenorizte): a vegso tablazat minden\n"
       << "fuggoseget teljesit, hiszen az uldozes ezert ert veget, es igy barmely sorai is.\n";
  }
  ki << "r vetuletei a semakra:\n";
  for (std::size_t k = 0; k < feladat.semak.size(); ++k) {
    ki << "  " << SorNev(k) << " (" << Lista(feladat.semak[k]->attributumok) << "):\n";
    tablazat.Vetulet(a.oszlopok.semak[k], e.vetuletek[k], ki);
  }
  ki << "Minden vetuletben ott van ennek a sornak a semara eso resze, ezert a vetuletek\n"
     << "termeszetes illesztese tartalmazza a sort:\n";
  tablazat.Vetulet(MindenOszlopa(a.oszlopok.oszlopDb), {e.sor}, ki);
  ki << "r-ben viszont nincs ilyen sor. Az illesztes tehat tobb, mint r: a felbontas nem\n"
     << "vesztesegmentes.\n";
}

std::string KulcsListaSzoveg(const Feladat& feladat, const std::vector<Oszlophalmaz>& kulcsok) {
  std::string ki;
  for (std::size_t i = 0; i < kulcsok.size(); ++i) {
    if (i > 0) ki.append("; ");
    ki += OszlopLista(feladat, kulcsok[i]);
  }
  return ki;
}

void JavitasIr(const MagyarazatAdat& a, std::ostream& ki) {
  const Feladat& feladat = *a.feladat;
  ki << "\nJavitas\n"
     << "=======\n";
  if (a.javitasHibas || !a.javitas) {
    ki << "BELSO HIBA: a javitott felbontas a program szerint sem vesztesegmentes, ezert\n"
       << "nem ajanlom. Kerem, jelentse a program hibajat.\n";
    return;
  }
  const LegkisebbJavitas& j = *a.javitas;
  const std::size_t uj = feladat.semak.size();
  const std::string sema = OszlopLista(feladat, j.sema);
  ki << "Egyetlen uj semat veszunk a felbontashoz, ";
  if (j.legkisebb) {
    ki << "a leheto legkevesebb nevvel (a program\nminden kisebbet kiprobalt):\n";
  } else {
    ki << "a legkevesebb nevvel, amelyet a program\ntalalt, mielott a keresese munkakerete elfogyott (lehet kisebb is):\n";
  }
  ki << "  " << SorNev(uj) << ": " << sema << '\n';
  if (j.kulcsE) {
    ki << "Ez a teljes sema egy kulcsa (lasd a Kulcsok reszt).\n";
  } else {
    ki << "Ez nem kulcsa a teljes semanak.";
    if (j.kulcsProbak.empty()) {
      ki << '\n';
    } else {
      ki << " A kulcsok egymagukban nem elegek:\n";
      for (const KulcsProba& p : j.kulcsProbak) {
        ki << "  " << OszlopLista(feladat, p.kulcs) << ": ";
        if (p.tartalmazo) {
          ki << "mar benne van az " << SorNev(*p.tartalmazo) << " semaban, hozzaveve semmit nem valtoztat.\n";
        } else {
          ki << "a bovitett feladat ezzel sem vesztesegmentes.\n";
        }
      }
    }
  }
  if (j.szuperkulcsKell) {
    ki << "Egyik sema lezartja sem a teljes sema, ezert az uj semanak szuperkulcsnak kell\n"
       << "lennie: csak az o sora lehet csupa a.\n";
  }
  ki << "A program a bovitett feladatot is eldontotte; vegso tablazataban az elso csupa\n"
     << "a sor:\n"
     << "  " << SorNev(*j.tanu) << ": " << (*j.tanu < uj ? Lista(feladat.semak[*j.tanu]->attributumok) : sema) << '\n';
}

void OrzesIr(const MagyarazatAdat& a, std::ostream& ki) {
  const Feladat& feladat = *a.feladat;
  ki << "\nFuggosegorzes\n"
     << "=============\n";
  if (feladat.fuggosegek.empty()) {
    ki << "Nincs fuggoseg, igy nincs mit megorizni.\n";
    return;
  }
  ki << "Egy X->Y fuggoseg megorzott, ha kovetkezik a semakra vetitett fuggosegekbol. A\n"
     << "vizsgalat a vetitett fuggosegek felsorolasa nelkul: Z kezdetben X; ezutan sorra\n"
     << "minden Ri semara Z-hez vesszuk a ((Z metszet Ri)+ metszet Ri) halmazt, amig Z no.\n"
     << "A fuggoseg megorzott, ha Z vegul tartalmazza Y-t. (A + a lezarast jelenti az\n"
     << "osszes fuggoseg szerint.)\n";
  NevMegjegyzes(a,
                "A semakban nem szereplo neveket a fuggosegekbol elhagyjuk: a bal oldalon nem\n"
                "szamitanak, a jobb oldalon nem kell elerni oket.",
                ki);
  for (std::size_t g = 0; g < a.orzes.size(); ++g) {
    const OrzesEredmeny& e = a.orzes[g];
    const bool megorzott = e.orzes == Orzes::kMegorzott;
    ki << "  F" << g + 1 << " (" << FuggosegSzoveg(*feladat.fuggosegek[g])
       << "): " << (megorzott ? "megorzott" : "elveszett") << '\n'
       << "    Z = " << OszlopLista(feladat, a.oszlopok.fuggosegek[g].bal) << '\n';
    for (std::size_t l = 0; l < e.lepesek.size(); ++l) {
      ki << "    " << SorNev(e.lepesek[l].sema) << " (" << Lista(feladat.semak[e.lepesek[l].sema]->attributumok)
         << ") utan: Z = " << OszlopLista(feladat, a.orzesZ[g][l]) << '\n';
    }
    if (megorzott) {
      ki << "    Z tartalmazza a jobb oldalt.\n";
    } else {
      ki << "    Z tovabb nem no; a jobb oldalbol nem erte el: " << OszlopLista(feladat, e.hianyzo) << '\n';
    }
  }
  if (a.orzesElveszett == 0) {
    ki << "Minden fuggoseg megorzott: a felbontas fuggosegorzo.\n";
  } else {
    ki << a.orzesElveszett << " fuggoseg elveszett: a felbontas nem fuggosegorzo.\n";
  }
}

void KulcsNormalformaIr(const MagyarazatAdat& a, std::ostream& ki) {
  const Feladat& feladat = *a.feladat;
  const NormalformaKorlatok& korlatok = a.korlatok.sema;
  ki << "\nKulcsok es normalformak\n"
     << "=======================\n";
  NevMegjegyzes(a,
                "A semakban nem szereplo nevek nem attributumai a teljes semanak; a fuggosegekbol\n"
                "elhagyjuk oket.",
                ki);
  ki << "A teljes sema (" << OszlopLista(feladat, MindenOszlopa(a.oszlopok.oszlopDb)) << ") kulcsai: "
     << KulcsListaSzoveg(feladat, a.kulcsok.kulcsok) << '\n';
  if (!a.kulcsok.teljes) {
    ki << "  (Tobb mint " << a.korlatok.kulcs << " kulcsa van; a tobbit nem kerestem.)\n";
  }
  ki << "A semak fuggosegei (a vetitett fuggosegek minimalis fedese), kulcsai es\n"
     << "normalformaja (1NF < 2NF < 3NF < BCNF):\n";
  for (std::size_t k = 0; k < feladat.semak.size(); ++k) {
    const SemaVizsgalat& v = a.semaVizsgalatok[k];
    const std::string nev = SorNev(k);
    ki << "  " << nev << " (" << Lista(feladat.semak[k]->attributumok) << ")\n";
    if (v.hiany == SemaHiany::kTulSokOszlop) {
      ki << "    Nem szamoltam ki: " << a.oszlopok.semak[k].size() << " attributuma van, a vetites legfeljebb "
         << korlatok.oszlop << "\n    attributumig keszul (a reszhalmazok szama 2^n).\n";
      continue;
    }
    if (v.hiany == SemaHiany::kTulSokMunka) {
      ki << "    Nem szamoltam ki: a vetites tobb munka volna, mint amennyi keret maradt (egy\n"
         << "    semara legfeljebb " << korlatok.munka << ", az osszes semara egyutt legfeljebb "
         << a.korlatok.vetitesMunka << " lepes).\n";
      continue;
    }
    if (v.fedes.empty()) {
      ki << "    Fuggosegek: nincs nemtrivialis fuggosege.\n";
    } else {
      std::string fd;
      for (std::size_t i = 0; i < v.fedes.size(); ++i) {
        if (i > 0) fd.append("; ");
        fd += FdSzoveg(feladat, v.fedes[i]);
      }
      ki << "    Fuggosegek: " << fd << '\n';
    }
    ki << "    Kulcsok: " << KulcsListaSzoveg(feladat, v.kulcsok.kulcsok)
       << (v.kulcsok.teljes ? "" : "; ... (tobb kulcsot nem kerestem)") << '\n';
    if (v.forma) {
      ki << "    Normalforma: " << NormalformaNev(*v.forma);
      if (*v.forma == Normalforma::kBCNF && v.fedes.empty()) ki << " (nincs nemtrivialis fuggosege)";
      ki << '\n';
    } else if (!v.nyitott.empty()) {
      std::string nyitott;
      for (std::size_t i = 0; i < v.nyitott.size(); ++i) nyitott += Fuz(i > 0 ? ", " : "", NormalformaNev(v.nyitott[i]));
      ki << "    Normalforma: nem dontottem el (" << nyitott << "). Ehhez tudni kellene, mely\n"
         << "    attributumok elsodlegesek (valamely kulcs reszei); a kulcsok tobben vannak, mint\n"
         << "    " << korlatok.kulcs << ", es a kereses tobb munka volna, mint a kerete (" << korlatok.kereses
         << " lepes).\n";
    } else {
      continue;
    }
    for (const Megsertes& m : v.megsertesek) {
      ki << "    Nem " << NormalformaNev(m.forma) << ": " << FdSzoveg(feladat, m.fuggoseg) << '\n';
      if (!m.fedesbeli && !m.forras.empty()) {
        std::string forras;
        for (std::size_t i = 0; i < m.forras.size(); ++i) {
          forras += Fuz(i > 0 ? "; " : "", FdSzoveg(feladat, v.fedes[m.forras[i]]));
        }
        ki << "      Nincs a fenti fuggosegek kozott, de kovetkezik ezekbol: " << forras << ".\n";
      }
      switch (m.forma) {
        case Normalforma::k2NF:
          ki << "      A bal oldal valodi resze egy kulcsnak (" << OszlopLista(feladat, m.kulcs)
             << "), es a jobb oldal\n      nem elsodleges attributum (egyik kulcsnak sem resze).\n";
          break;
        case Normalforma::k3NF:
          ki << "      A bal oldal nem szuperkulcs az " << nev << " semaban, es a jobb oldal nem\n"
             << "      elsodleges attributum (egyik kulcsnak sem resze).\n";
          break;
        case Normalforma::kBCNF:
          ki << "      A bal oldal nem szuperkulcs az " << nev << " semaban.";
          if (m.jobbPrim) ki << " (A jobb oldal elsodleges\n      attributum, ezert a 3NF-et nem serti.)";
          if (!m.jobbPrimDontott) ki << " (Nem dontottem el, hogy\n      a jobb oldal elsodleges attributum-e.)";
          ki << '\n';
          break;
        case Normalforma::k1NF:
          break;
      }
    }
  }
}

std::string FdLista(const Feladat& feladat, const std::vector<Fd>& fdk) {
  if (fdk.empty()) return "nincs";
  std::string ki;
  for (std::size_t i = 0; i < fdk.size(); ++i) ki += Fuz(i > 0 ? "; " : "", FdSzoveg(feladat, fdk[i]));
  return ki;
}

// What a proposal's checks found, in one or two lines.
void EllenorzesIr(const JavaslatEllenorzes& e, std::string_view forma, bool orzes, std::ostream& ki) {
  ki << "Ellenorizve: " << (e.vesztesegmentes ? "vesztesegmentes" : "NEM vesztesegmentes");
  if (e.nemVizsgalt.empty()) {
    ki << ", minden sema " << forma;
  } else {
    ki << "; " << e.nemVizsgalt.size() << " sema normalformajat a korlatokon belul nem dontottem el";
  }
  if (orzes) {
    if (e.nemMegorzott.empty() && e.orzesNemDontott == 0) {
      ki << ", minden fuggoseg megorzott";
    } else if (e.orzesNemDontott > 0) {
      ki << "; " << e.orzesNemDontott << " fuggoseg megorzeset a munkakereten belul nem dontottem el";
    }
  }
  ki << ".\n";
}

void JavaslatokIr(const MagyarazatAdat& a, std::ostream& ki) {
  const Feladat& feladat = *a.feladat;
  ki << "\nJavasolt felbontasok\n"
     << "====================\n"
     << "A teljes semat bontjuk fel ujra, a megadott semaktol fuggetlenul:\n"
     << "  " << OszlopLista(feladat, MindenOszlopa(a.oszlopok.oszlopDb)) << '\n';
  NevMegjegyzes(a, "A semakban nem szereplo neveket a fuggosegekbol elhagyjuk.", ki);

  ki << "\n3NF szintezis\n"
     << "-------------\n";
  if (a.szintezisHibas || !a.szintezis) {
    ki << "BELSO HIBA: a javaslat nem allta ki a program sajat ellenorzeset, ezert nem irom\n"
       << "ki. Kerem, jelentse a program hibajat.\n";
  } else {
    const Szintezis& sz = *a.szintezis;
    const FedesLepesek& f = sz.fedes;
    ki << "A minimalis fedes:\n"
       << "  a jobb oldalak felbontva: " << FdLista(feladat, f.felbontott) << '\n';
    for (const BalSzukites& b : f.balSzukitesek) {
      ki << "  " << FdSzoveg(feladat, b.elotte) << ": a bal oldalrol "
         << OszlopLista(feladat, Oszlophalmaz{b.oszlop}) << " elhagyhato (a tobbi is meghatarozza a jobb oldalt)\n";
    }
    for (const Fd& d : f.felesleges) {
      ki << "  " << FdSzoveg(feladat, d) << ": felesleges, a tobbibol kovetkezik\n";
    }
    ki << "  minimalis fedes: " << FdLista(feladat, f.fedes) << '\n'
       << "Minden bal oldalhoz egy sema, a bal oldal es minden jobb oldala:\n";
    for (std::size_t i = 0; i < sz.semak.size(); ++i) {
      const SzintezisSema& s = sz.semak[i];
      ki << "  S" << i + 1 << ": " << OszlopLista(feladat, s.sema);
      if (s.fedesbol.empty()) {
        ki << " (kulcs)";
      } else {
        std::vector<Fd> fdk;
        for (const std::size_t d : s.fedesbol) fdk.push_back(f.fedes[d]);
        ki << " (" << FdLista(feladat, fdk) << ")";
      }
      ki << '\n';
    }
    if (sz.kulcsSema) {
      ki << "Egyik sema sem tartalmazza a teljes sema egy kulcsat, ezert egy kulcs (" << OszlopLista(feladat, *sz.kulcsSema)
         << ")\nis sema lett.\n";
    }
    for (const Oszlophalmaz& h : sz.elhagyott) {
      ki << "Elhagyva, mert egy masik sema tartalmazza: " << OszlopLista(feladat, h) << '\n';
    }
    EllenorzesIr(sz.ellenorzes, "3NF", true, ki);
  }

  ki << "\nBCNF felbontas\n"
     << "--------------\n";
  if (a.bcnfHibas || !a.bcnf) {
    ki << "BELSO HIBA: a javaslat nem allta ki a program sajat ellenorzeset, ezert nem irom\n"
       << "ki. Kerem, jelentse a program hibajat.\n";
    return;
  }
  const BcnfFelbontas& b = *a.bcnf;
  if (b.lepesek.empty()) {
    ki << "A teljes sema mar BCNF-ben van: nincs mit szetvagni.\n";
  } else {
    ki << "Egy semat, amelyben X->Y serti a BCNF-et (X nem szuperkulcs benne), ketto valt\n"
       << "fel: X es Y nevei, valamint a sema Y nelkul.\n";
  }
  for (std::size_t i = 0; i < b.lepesek.size(); ++i) {
    const BcnfLepes& l = b.lepesek[i];
    ki << "  " << i + 1 << ". " << OszlopLista(feladat, l.sema) << ": " << FdSzoveg(feladat, l.fuggoseg)
       << " (a bal oldal lezartjabol kimarad: " << OszlopLista(feladat, l.kimarad) << ")\n"
       << "     -> " << OszlopLista(feladat, l.elso) << " es " << OszlopLista(feladat, l.masodik) << '\n';
  }
  ki << "Semak:\n";
  for (std::size_t i = 0; i < b.semak.size(); ++i) ki << "  S" << i + 1 << ": " << OszlopLista(feladat, b.semak[i]) << '\n';
  for (const Oszlophalmaz& h : b.elhagyott) ki << "Elhagyva, mert egy masik sema tartalmazza: " << OszlopLista(feladat, h) << '\n';
  for (const std::size_t k : b.nemDontott) {
    ki << "S" << k + 1 << ": a korlatokon belul nem dontottem el, hogy BCNF-e, ezert nem vagtam tovabb.\n";
  }
  if (b.lepesKorlat) ki << "A vagasok szama elerte a korlatot; tovabb nem vagtam.\n";
  if (b.elveszett.empty()) {
    ki << "Minden fuggoseg megorzott.\n";
  } else {
    ki << "Elveszett fuggosegek (egyik sema vetuletebol sem kovetkeznek):";
    for (const std::size_t g : b.elveszett) ki << " F" << g + 1;
    ki << '\n';
  }
  EllenorzesIr(b.ellenorzes, "BCNF", false, ki);
}

void Reszletes(const MagyarazatAdat& a, std::ostream& ki) {
  const Feladat& feladat = *a.feladat;
  ki << "A feladat\n"
     << "=========\n";
  if (feladat.semak.empty()) {
    ki << "Semak: nincsenek (a fajl elso sora ures, vagy a fajl ures).\n";
  } else {
    ki << "Semak (a felbontas tagjai, a fajl sorrendjeben):\n";
    for (std::size_t k = 0; k < feladat.semak.size(); ++k) {
      ki << "  " << SorNev(k) << ": " << Lista(feladat.semak[k]->attributumok) << '\n';
    }
    ki << "Attributumok (a tablazat oszlopai, elso elofordulasuk sorrendjeben):\n  "
       << Lista(feladat.teljesSema->attributumok) << '\n';
  }
  if (feladat.fuggosegek.empty()) {
    ki << "Fuggosegek: nincsenek.\n";
  } else {
    ki << "Fuggosegek (a fajl sorrendjeben):\n";
    for (std::size_t k = 0; k < feladat.fuggosegek.size(); ++k) {
      ki << "  F" << k + 1 << ": " << FuggosegSzoveg(*feladat.fuggosegek[k]) << '\n';
    }
  }
  ki << '\n';

  if (a.figyelmeztetesek.empty()) {
    ki << "Figyelmeztetesek: nincsenek.\n\n";
  } else {
    ki << "Figyelmeztetesek\n"
       << "================\n";
    for (const Figyelmeztetes& w : a.figyelmeztetesek) ki << "  - " << FigyelmeztetesSzoveg(a, w) << '\n';
    ki << '\n';
  }

  const Tablazat tablazat(feladat);
  ki << "Kezdo tablazat\n"
     << "==============\n"
     << "Minden semanak egy sor felel meg, minden attributumnak egy oszlop. Az Rk sorban\n"
     << "a sema sajat oszlopaiban a all (a megkulonboztetett szimbolum), a tobbiben bk.\n\n";
  tablazat.Ir(a.kezdoTabla, nullptr, ki);
  ki << '\n';

  ki << "Az uldozes lepesei\n"
     << "==================\n"
     << "Egy menetben sorra vesszuk a fuggosegeket, mindegyiknel az osszes sorparat\n"
     << "(Ri es Rj, i < j). Ha a ket sor a bal oldal minden oszlopaban egyezik, akkor a\n"
     << "jobb oldal minden oszlopaban, ahol kulonboznek, a nagyobb szimbolumot az egesz\n"
     << "oszlopban a kisebbre csereljuk (a < b1 < b2 < ...): \"x -> y\" azt jelenti, hogy\n"
     << "az oszlopban minden x helyere y kerul. A menetek addig ismetlodnek, amig egy\n"
     << "menet mar semmit nem valtoztat.\n\n";
  for (std::size_t m = 0; m < a.menetek.size(); ++m) {
    ki << m + 1 << ". menet:\n";
    for (const Valtozas& v : a.menetek[m].lepesek) {
      ki << "  F" << v.fuggoseg + 1 << " (" << FuggosegSzoveg(*feladat.fuggosegek[v.fuggoseg]) << "): "
         << SorNev(v.i) << " es " << SorNev(v.j) << " egyezik a bal oldalon; " << Nev(v.oszlop)
         << " oszlop: " << Szimbolum(v.regi) << " -> " << Szimbolum(v.uj) << "\n";
    }
    ki << "Tablazat (" << m + 1 << ". menet utan):\n";
    tablazat.Ir(a.menetek[m].tabla, nullptr, ki);
    ki << '\n';
  }
  ki << a.menetek.size() + 1 << ". menet: nincs valtozas, az uldozes veget ert.\n\n";

  ki << "Vegso tablazat\n"
     << "==============\n";
  tablazat.Ir(a.vegsoTabla, &a.csupaASorok, ki);
  ki << '\n';

  ki << "Dontes: " << (a.tanu ? "vesztesegmentes" : "nem vesztesegmentes") << '\n';
  IndoklasIr(a, false, ki);
  if (a.uldozesElter) {
    // The fast engine and the step-by-step chase disagree: a fault of the
    // program, not of the task. Say so rather than leave a contradiction.
    ki << "BELSO HIBA: a fenti tablazat szerint "
       << (a.lepesenkentiTanu ? Fuz("az ", SorNev(*a.lepesenkentiTanu), " sor az elso csupa a sor")
                              : "nincs csupa a sor")
       << ". Kerem, jelentse a program hibajat.\n";
  }

  if (feladat.semak.empty()) return;
  if (!a.tanu) {
    EllenpeldaIr(a, tablazat, ki);
    JavitasIr(a, ki);
  }
  OrzesIr(a, ki);
  KulcsNormalformaIr(a, ki);
  JavaslatokIr(a, ki);
}

}  // namespace

void MagyarazatSzovegIr(const MagyarazatAdat& adat, std::ostream& ki) {
  // Built whole before it is written: running out of memory writes nothing.
  std::ostringstream szoveg;
  if (adat.tulNagy) {
    Osszefoglalo(adat, szoveg);
  } else {
    Reszletes(adat, szoveg);
  }
  // A string stream that cannot grow sets its bad bit instead of throwing.
  if (!szoveg) throw std::bad_alloc();
  const std::string_view kesz = szoveg.view();
  ki.write(kesz.data(), static_cast<std::streamsize>(kesz.size()));
}

void Magyaraz(const Feladat& feladat, std::string_view fajl, std::ostream& ki) {
  MagyarazatSzovegIr(MagyarazatKeszit(feladat, fajl), ki);
}
