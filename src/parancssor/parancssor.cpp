#include "parancssor/parancssor.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "motor/epitokovek.h"
#include "feladat/feladat.h"
#include "parancssor/feladatsor_mod.h"
#include "parancssor/hibakodok.h"
#include "parancssor/indulas.h"
#include "parancssor/kimenet.h"
#include "parancssor/opciok.h"
#include "nyelv/nyelv.h"
#include "ertekeles/ertekeles.h"
#include "ertekeles/kiiras.h"
#include "feladat/sha256.h"
#include "feladat/tankonyv.h"
#include "magyarazat/figyelmeztetes.h"
#include "magyarazat/json.h"
#include "magyarazat/szoveg.h"
#include "feladat/nevmutatas.h"
#include "feladatsor/osztaly.h"
#include "feladatsor/tulajdonsagok.h"
#include "nyelv/verzio.h"

namespace {

// The reason standard output cannot be written.
std::string KimenetOk(int hibakod, Nyelv nyelv) { return ZartVoltE(1) ? Mond(nyelv, Uz::kLeVanZarva) : Ok(hibakod, nyelv); }

// The usage, then where the help is.
std::string Hasznalat(Nyelv nyelv) {
  return Mond(nyelv, Uz::kHasznalat) + '\n' + Mond(nyelv, Uz::kSugoHol) + '\n';
}

// The help of --help.
std::string Sugo(Nyelv nyelv) {
  std::string ki;
  for (const Uz uz : {Uz::kHasznalat, Uz::kSugoBevezetes, Uz::kSugoFutasok, Uz::kSugoErtekeles, Uz::kSugoFeladatsor, Uz::kSugoNyelv, Uz::kSugoArgumentumok,
                      Uz::kSugoFormatum, Uz::kSugoTankonyvi, Uz::kSugoAllapot}) {
    if (!ki.empty()) ki += uz == Uz::kSugoNyelv ? "\n" : "\n\n";
    if (uz == Uz::kSugoFeladatsor) {
      // The exercise properties' options, {0} ... in the table's order.
      std::array<std::string_view, kTulajdonsagDb> nevek;
      for (std::size_t i = 0; i < kTulajdonsagDb; ++i) nevek[i] = KapcsoloNev(kTulajdonsagTabla[i], nyelv);
      MondHozzaSorbol(ki, nyelv, uz, nevek);
    } else {
      MondHozza(ki, nyelv, uz);
    }
  }
  return ki + '\n';
}

int Hiba(std::ostream& hibak, std::string_view nev, std::string_view mi) {
  hibak << "vesztesegmentes: " << NevMutatva(nev) << ": " << mi << '\n';
  hibak.flush();
  return 1;
}

// A task path as given, and what opens it: '-' is standard input.
struct FeladatUt {
  FeladatUt(std::string_view arg, Nyelv nyelv)
      : fajl(arg == "-" ? "/dev/stdin" : std::string(arg)),
        nev(arg == "-" ? Mond(nyelv, Uz::kStandardBemenet) : std::string(arg)),
        bemenet(arg == "-") {}
  std::string fajl;
  std::string nev;  // in messages
  bool bemenet;     // standard input
};

// Opens the task file for reading. On failure writes the message and returns
// false; a directory counts as a failure.
bool FeladatNyit(const FeladatUt& ut, std::ifstream& be, Nyelv nyelv, std::ostream& hibak) {
  if (ut.bemenet && ZartVoltE(0)) {
    // /dev/stdin would open the /dev/null standing in its place.
    Hiba(hibak, ut.nev, Mond(nyelv, Uz::kFeladatNemOlvashato, {Mond(nyelv, Uz::kLeVanZarva)}));
    return false;
  }
  struct stat st;
  if (::stat(ut.fajl.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    Hiba(hibak, ut.nev, Mond(nyelv, Uz::kFeladatNemOlvashato, {Ok(EISDIR, nyelv)}));
    return false;
  }
  errno = 0;
  be.open(ut.fajl, std::ios::in | std::ios::binary);
  if (!be.is_open()) {
    Hiba(hibak, ut.nev, Mond(nyelv, Uz::kFeladatNemNyithato, {Ok(errno, nyelv)}));
    return false;
  }
  return true;
}

// Reads the task; on a failed read writes the message and returns nothing.
std::unique_ptr<Feladat> FeladatOlvas(const FeladatUt& ut, std::ifstream& be, Nyelv nyelv, std::ostream& hibak) {
  errno = 0;
  auto feladat = std::make_unique<Feladat>(be);
  if (be.bad()) {
    Hiba(hibak, ut.nev, Mond(nyelv, Uz::kFeladatOlvasasaMegszakadt, {Ok(errno, nyelv)}));
    return nullptr;
  }
  return feladat;
}


// True when both paths name the same regular file, by one name or through a
// link. Writing the report would then replace the task.
bool UgyanazE(const std::string& feladat, const std::string& jelentes) {
  struct stat a, b;
  if (::stat(feladat.c_str(), &a) != 0 || ::stat(jelentes.c_str(), &b) != 0) return false;
  return S_ISREG(a.st_mode) && S_ISREG(b.st_mode) && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Runs `lepes` and returns its status. Reading, deciding and writing run out
// of memory as std::bad_alloc, or as std::length_error from a container that
// cannot grow further; that becomes a message naming `mikor`, what was being
// done, and status 1. Any other exception is a failed self-check of the tool:
// an internal error with its reason, also status 1, and never a verdict. What
// `lepes` built is freed by the unwinding, the temporary report file with it.
//
// KivetelOka words the exception being handled so, for Vedetten and for a
// step that goes on after it (one answer of many).
std::string KivetelOka(Uz mikor, Nyelv nyelv) {
  try {
    throw;
  } catch (const std::bad_alloc&) {
  } catch (const TulNagyFeladat& e) {
    return Mond(nyelv, Uz::kFeladatTulNagyMikor, {Mond(nyelv, mikor), Mond(nyelv, e.Ok())});
  } catch (const std::length_error&) {
  } catch (const std::exception& e) {
    return Mond(nyelv, Uz::kBelsoHibaMikor, {Mond(nyelv, mikor), NevMutatva(e.what())});
  }
  return Mond(nyelv, Uz::kNincsElegMemoriaMikor, {Mond(nyelv, mikor)});
}

template <typename Lepes>
int Vedetten(std::ostream& hibak, std::string_view nev, const Uz& mikor, Nyelv nyelv, Lepes lepes) {
  try {
    return lepes();
  } catch (const std::exception&) {
    return Hiba(hibak, nev, KivetelOka(mikor, nyelv));
  }
}

// The task path as one argument of a command to type into a shell: quoted
// when it holds anything but plain path characters, after "--" when it
// starts with '-'. Standard input stands as the usage's TASK in `nyelv`:
// reading it again would not show the same task. A name with control bytes
// is shown escaped.
std::string ParancsArgumentum(std::string_view ut, Nyelv nyelv) {
  if (ut == "-") return Mond(nyelv, Uz::kHelyFeladat);
  std::string ki = ut.starts_with("-") ? "-- " : "";
  bool sima = !ut.empty();
  for (const char c : ut) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) return ki + NevMutatva(ut);
    const bool jel = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     std::string_view("._/-+,:@%=").find(c) != std::string_view::npos || b >= 0x80;
    sima = sima && jel;
  }
  if (sima) return ki + std::string(ut);
  ki += '\'';
  for (const char c : ut) {
    if (c == '\'') {
      ki += "'\\''";
    } else {
      ki += c;
    }
  }
  return ki + '\'';
}

int Jelentes(const char* feladatArg, const char* jelentesArg, bool tankonyvi, Nyelv nyelv, std::ostream& konzol,
             std::ostream& hibak) {
  const FeladatUt feladatUt(feladatArg, nyelv);
  const bool konzolra = std::string_view(jelentesArg) == "-";
  const std::string jelentesNev = konzolra ? Mond(nyelv, Uz::kStandardKimenet) : jelentesArg;
  std::ifstream be;
  if (!FeladatNyit(feladatUt, be, nyelv, hibak)) return 1;
  if (UgyanazE(feladatUt.fajl, konzolra ? "/dev/stdout" : jelentesArg)) {
    return Hiba(hibak, jelentesNev, Mond(nyelv, Uz::kJelentesUgyanaz, {NevMutatva(feladatUt.nev)}));
  }
  JelentesFajl fajl;
  std::ostream* ki = &konzol;
  if (!konzolra) {
    if (const int h = fajl.Megnyit(jelentesArg)) {
      return Hiba(hibak, jelentesNev, Mond(nyelv, Uz::kJelentesNemHozhatoLetre, {Ok(h, nyelv)}));
    }
    ki = &fajl.Folyam();
  }

  // Warnings are counted only for a person at a terminal: scripts see no
  // change, not even in time.
  const bool terminal = ::isatty(2) == 1;
  std::size_t figyelmeztetesek = 0;
  // For that person, too: the file most likely means another reading (true:
  // one --tankonyvi reads).
  std::optional<bool> javaslat;
  Uz mikor = Uz::kMikorBeolvasas;
  const int allapot = Vedetten(hibak, feladatUt.nev, mikor, nyelv, [&] {
    std::unique_ptr<Feladat> feladat = FeladatOlvas(feladatUt, be, nyelv, hibak);
    if (!feladat) return 1;
    std::vector<Botlas> okok;
    if (tankonyvi && !TankonyviOlvas(feladat, okok, feladatUt.nev, nyelv, hibak)) return 1;
    mikor = Uz::kMikorJelentes;
    if (terminal) {
      figyelmeztetesek = FigyelmeztetesDb(*feladat);
      if (!tankonyvi) {
        if (const auto j = TankonyviOlvasatKeres(*feladat, OlvasasCel::kJavaslat)) javaslat = j->tankonyvivel;
      }
    }
    errno = 0;
    Feladat::MegoldastKiir(std::move(feladat), *ki);
    return 0;
  });
  if (allapot != 0) return allapot;

  if (konzolra) {
    if (!konzol) return Hiba(hibak, jelentesNev, Mond(nyelv, Uz::kJelentesNemIrhato, {KimenetOk(errno, nyelv)}));
  } else if (const int h = fajl.Lezar()) {
    return Hiba(hibak, jelentesNev, Mond(nyelv, Uz::kJelentesNemIrhato, {Ok(h, nyelv)}));
  }
  if (figyelmeztetesek > 0 || javaslat) {
    const Uz uz = !javaslat ? Uz::kFigyelmeztetesJelzes
                  : *javaslat ? Uz::kFigyelmeztetesTankonyviJelzes
                              : Uz::kFigyelmeztetesTankonyviLehetJelzes;
    hibak << "vesztesegmentes: "
          << Mond(nyelv, uz,
                  {NevMutatva(feladatUt.nev), std::to_string(figyelmeztetesek), ParancsArgumentum(feladatArg, nyelv)})
          << '\n';
    hibak.flush();
  }
  return 0;
}

int Magyarazat(const char* feladatArg, bool json, bool tankonyvi, Nyelv nyelv, std::ostream& konzol,
               std::ostream& hibak) {
  const FeladatUt feladatUt(feladatArg, nyelv);
  std::ifstream be;
  if (!FeladatNyit(feladatUt, be, nyelv, hibak)) return 1;
  Uz mikor = Uz::kMikorBeolvasas;
  const int allapot = Vedetten(hibak, feladatUt.nev, mikor, nyelv, [&] {
    std::unique_ptr<Feladat> feladat = FeladatOlvas(feladatUt, be, nyelv, hibak);
    if (!feladat) return 1;
    std::vector<Botlas> okok;
    if (tankonyvi && !TankonyviOlvas(feladat, okok, feladatUt.nev, nyelv, hibak)) return 1;
    mikor = Uz::kMikorMagyarazat;
    errno = 0;
    MagyarazatAdat adat = MagyarazatKeszit(*feladat, feladatUt.nev);
    adat.szabvanyosBemenet = feladatUt.bemenet;
    if (tankonyvi) {
      // The task read is the textbook reading: there is no other to suggest.
      adat.javasoltOlvasat.reset();
      adat.tankonyviOkok = std::move(okok);
    }
    if (json) {
      MagyarazatJsonIr(adat, konzol);
    } else {
      MagyarazatSzovegIr(adat, nyelv, konzol);
    }
    konzol.flush();
    return 0;
  });
  if (allapot != 0) return allapot;
  if (!konzol) {
    return Hiba(hibak, Mond(nyelv, Uz::kStandardKimenet), Mond(nyelv, Uz::kNemIrhato, {KimenetOk(errno, nyelv)}));
  }
  return 0;
}

// The name of the file `arg` in messages: '-' is standard input.
std::string FajlNev(std::string_view arg, Nyelv nyelv) {
  return arg == "-" ? Mond(nyelv, Uz::kStandardBemenet) : std::string(arg);
}

// Reads the whole file `arg` ('-' is standard input) into `bajtok`. On a
// failure returns the reason (`nemNyithato` or `megszakadt`, with the
// system's reason) and writes nothing.
std::optional<std::string> FajlBeolvasva(std::string_view arg, std::string& bajtok, Nyelv nyelv, Uz nemNyithato,
                                         Uz megszakadt) {
  const bool bemenet = arg == "-";
  if (bemenet && ZartVoltE(0)) return Mond(nyelv, nemNyithato, {Mond(nyelv, Uz::kLeVanZarva)});
  const std::string ut = bemenet ? "/dev/stdin" : std::string(arg);
  struct stat st;
  if (::stat(ut.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return Mond(nyelv, nemNyithato, {Ok(EISDIR, nyelv)});
  errno = 0;
  std::ifstream be(ut, std::ios::in | std::ios::binary);
  if (!be.is_open()) return Mond(nyelv, nemNyithato, {Ok(errno, nyelv)});
  bajtok.assign(std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>());
  if (be.bad()) return Mond(nyelv, megszakadt, {Ok(errno, nyelv)});
  return std::nullopt;
}

// FajlBeolvasva that writes the message; false on a failure.
bool FajlBeolvas(std::string_view arg, std::string& bajtok, Nyelv nyelv, Uz nemNyithato, Uz megszakadt,
                 std::ostream& hibak) {
  const auto ok = FajlBeolvasva(arg, bajtok, nyelv, nemNyithato, megszakadt);
  if (ok) Hiba(hibak, FajlNev(arg, nyelv), *ok);
  return !ok;
}

// Writes the grades as the options ask (text, --json, --csv) on `konzol`,
// errno cleared before. Returns 3 when some answer is not gradable, else 0.
int ErtekelesekKiir(const std::vector<Ertekeles>& ertekelesek, const Opciok& o, Nyelv nyelv, std::ostream& konzol) {
  errno = 0;
  if (o.csv) {
    ErtekelesCsvIr(ertekelesek, nyelv, konzol);
  } else if (o.json) {
    if (ertekelesek.size() == 1) {
      konzol << ErtekelesJson(ertekelesek[0], nyelv, o.visszajelzes) << '\n';
    } else {
      konzol << '[';
      for (std::size_t i = 0; i < ertekelesek.size(); ++i)
        konzol << (i ? "," : "") << ErtekelesJson(ertekelesek[i], nyelv, o.visszajelzes);
      konzol << "]\n";
    }
  } else {
    for (const Ertekeles& e : ertekelesek) ErtekelesSzovegIr(e, nyelv, o.visszajelzes, konzol);
  }
  konzol.flush();
  for (const Ertekeles& e : ertekelesek)
    if (!e.ertekelheto) return 3;
  return 0;
}

// The weights file of --pontozas, read; nothing, with the message written,
// when it cannot be read or is malformed.
std::optional<Pontozas> PontozasFajl(const std::string& ut, Nyelv nyelv, std::ostream& hibak) {
  std::string szoveg, hiba;
  if (!FajlBeolvas(ut, szoveg, nyelv, Uz::kErtPontozasNemNyithato, Uz::kErtPontozasMegszakadt, hibak))
    return std::nullopt;
  auto p = PontozasOlvas(szoveg, nyelv, &hiba);
  if (!p) Hiba(hibak, FajlNev(ut, nyelv), hiba);
  return p;
}

// Grades the answers of o.utak from index `elso` on, one at a time by
// `egy(ut, bajtok, fajl)`, where `fajl` is the answer's name in the grade.
// One answer never stops the others: a file that cannot be read, or whose
// grading fails, is a row of its own with the reason (and a message on
// `hibak`); `belsoHiba` is set when a grading failed.
template <typename Egy>
std::vector<Ertekeles> ValaszonkentErtekel(const Opciok& o, std::size_t elso, Nyelv nyelv, std::ostream& hibak,
                                           bool& belsoHiba, Egy egy) {
  std::vector<Ertekeles> ertekelesek;
  for (std::size_t i = elso; i < o.utak.size(); ++i) {
    const std::string& ut = o.utak[i];
    const std::string nev = FajlNev(ut, nyelv);
    // The grade's file is data: the same in every language.
    const std::string fajl = ut == "-" ? "standard bemenet" : ut;
    // Reading the answer, too, may run out of memory: that is this answer's
    // fault alone.
    try {
      std::string valasz;
      if (const auto ok = FajlBeolvasva(ut, valasz, nyelv, Uz::kErtValaszNemNyithato, Uz::kErtValaszMegszakadt)) {
        Hiba(hibak, nev, *ok);
        ertekelesek.push_back(ErtekeletlenValasz(fajl, Ertekeletlen::kFajl, *ok));
        continue;
      }
      ertekelesek.push_back(egy(ut, valasz, fajl));
    } catch (const std::exception&) {
      const std::string ok = KivetelOka(Uz::kMikorErtekeles, nyelv);
      Hiba(hibak, nev, ok);
      ertekelesek.push_back(ErtekeletlenValasz(fajl, Ertekeletlen::kBelso, ok));
      belsoHiba = true;
    }
  }
  return ertekelesek;
}

// The status of a grading run once its grades are written: 1 when writing
// failed or a grading did, else `allapot`.
int ErtekelesVege(int allapot, bool belsoHiba, Nyelv nyelv, std::ostream& konzol, std::ostream& hibak) {
  if (allapot == 1) return 1;
  if (!konzol) {
    return Hiba(hibak, Mond(nyelv, Uz::kStandardKimenet), Mond(nyelv, Uz::kNemIrhato, {KimenetOk(errno, nyelv)}));
  }
  return belsoHiba ? 1 : allapot;
}

// --ertekel KONYVTAR VALASZ...: grades a class against the set in the
// directory KONYVTAR. Each answer is matched to its variant (Osztaly) and
// graded with the maximum its exercise fixes: the set's record of items, or
// --pontozas in its place. An answer unmatched, or whose routes to a variant
// disagree, is a row with the reason, also told on standard error. Statuses
// as for one task.
int OsztalyErtekel(const Opciok& o, Nyelv nyelv, std::ostream& konzol, std::ostream& hibak) {
  const std::string& konyvtar = o.utak[0];
  std::optional<Pontozas> pontozas;
  if (o.pontozas && !(pontozas = PontozasFajl(*o.pontozas, nyelv, hibak))) return 1;
  Uz mikor = Uz::kMikorBeolvasas;
  bool belsoHiba = false;
  const int allapot = Vedetten(hibak, konyvtar, mikor, nyelv, [&] {
    std::optional<std::vector<Valtozat>> valtozatok = FeladatsorBetolt(konyvtar, nyelv, hibak);
    if (!valtozatok) return 1;
    const std::string indexUt = konyvtar + "/index.json";
    std::string index, hiba;
    if (!FajlBeolvas(indexUt, index, nyelv, Uz::kNemNyithato, Uz::kOlvasasMegszakadt, hibak)) return 1;
    std::optional<std::vector<Pontozas>> sulyok = SorPontozasok(index, valtozatok->size(), nyelv, &hiba);
    if (!sulyok) return Hiba(hibak, indexUt, hiba);
    std::vector<OsztalyValtozat> ov;
    for (std::size_t i = 0; i < valtozatok->size(); ++i) {
      const Valtozat& v = (*valtozatok)[i];
      ov.push_back({v.sorszam, Sha256Hexa(v.szoveg), v.feladat.get(), pontozas.value_or((*sulyok)[i])});
    }
    const Osztaly osztaly(std::move(ov));
    mikor = Uz::kMikorErtekeles;
    const std::vector<Ertekeles> ertekelesek =
        ValaszonkentErtekel(o, 1, nyelv, hibak, belsoHiba, [&](const std::string& ut, const std::string& valasz,
                                                               const std::string& fajl) {
          const Parositas p = osztaly.Parosit(ValaszAzonosit(valasz), ut);
          if (!p.okok.empty()) {
            std::string ok;
            for (const OlvasasiHiba& h : p.okok) ok += (ok.empty() ? "" : "; ") + OlvasasiHibaSzoveg(h, nyelv);
            Hiba(hibak, FajlNev(ut, nyelv), ok);
          }
          return osztaly.Ertekel(p, valasz, fajl, o.visszajelzes);
        });
    return ErtekelesekKiir(ertekelesek, o, nyelv, konzol);
  });
  return ErtekelesVege(allapot, belsoHiba, nyelv, konzol, hibak);
}

// --ertekel FELADAT VALASZ...: grades each answer against the task. One
// answer never stops the others: an answer file that cannot be read, or whose
// grading fails, is a row of its own with the reason (and a message on
// standard error). Status 3 when some answer is not gradable, 1 when the
// grading of one failed (the others are still graded and written).
int ValaszokErtekel(const Opciok& o, Nyelv nyelv, std::ostream& konzol, std::ostream& hibak) {
  const std::string feladatNev = FajlNev(o.utak[0], nyelv);
  std::string feladatBajtok;
  if (!FajlBeolvas(o.utak[0], feladatBajtok, nyelv, Uz::kErtFeladatNemNyithato, Uz::kErtFeladatMegszakadt, hibak))
    return 1;
  ErtekelesBeallitas beallitas;
  beallitas.visszajelzes = o.visszajelzes;
  if (o.pontozas) {
    auto p = PontozasFajl(*o.pontozas, nyelv, hibak);
    if (!p) return 1;
    beallitas.pontozas = *p;
  }
  Uz mikor = Uz::kMikorBeolvasas;
  bool belsoHiba = false;
  const int allapot = Vedetten(hibak, feladatNev, mikor, nyelv, [&] {
    beallitas.feladatHash = Sha256Hexa(feladatBajtok);
    std::istringstream be(std::move(feladatBajtok));
    std::unique_ptr<Feladat> olvasott = std::make_unique<Feladat>(be);
    if (o.tankonyvi) {
      std::vector<Botlas> okok;
      if (!TankonyviOlvas(olvasott, okok, feladatNev, nyelv, hibak)) return 1;
    } else if (const auto javasolt = TankonyviOlvasatKeres(*olvasott, OlvasasCel::kJavaslat)) {
      // Graded as read, and said so: in the grades' notes and here.
      beallitas.tankonyviOlvasat = javasolt->tankonyvivel;
      Hiba(hibak, feladatNev,
           Mond(nyelv, javasolt->tankonyvivel ? Uz::kErtFeladatTankonyviJelzes : Uz::kErtFeladatTankonyviLehetJelzes,
                {ParancsArgumentum(o.utak[0], nyelv)}));
    }
    const Feladat& feladat = *olvasott;
    mikor = Uz::kMikorErtekeles;
    const std::vector<Ertekeles> ertekelesek = ValaszonkentErtekel(
        o, 1, nyelv, hibak, belsoHiba, [&](const std::string&, const std::string& valasz, const std::string& fajl) {
          return Ertekel(feladat, ValaszOlvas(valasz, feladat), beallitas, fajl);
        });
    return ErtekelesekKiir(ertekelesek, o, nyelv, konzol);
  });
  return ErtekelesVege(allapot, belsoHiba, nyelv, konzol, hibak);
}

// True when `ut` names a directory (a set; '-' never does).
bool KonyvtarE(const std::string& ut) {
  struct stat st;
  return ut != "-" && ::stat(ut.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Writes `szoveg` (the help or the version) on standard output.
int Kiir(std::string_view szoveg, Nyelv nyelv, std::ostream& konzol, std::ostream& hibak) {
  errno = 0;
  konzol << szoveg;
  konzol.flush();
  if (!konzol) {
    return Hiba(hibak, Mond(nyelv, Uz::kStandardKimenet), Mond(nyelv, Uz::kNemIrhato, {KimenetOk(errno, nyelv)}));
  }
  return 0;
}

int HasznalatHiba(std::ostream& hibak, std::string_view uzenet, std::string_view arg, Nyelv nyelv) {
  if (!uzenet.empty()) {
    hibak << "vesztesegmentes: " << uzenet;
    if (!arg.empty()) hibak << ": " << NevMutatva(arg);
    hibak << '\n';
  }
  hibak << Hasznalat(nyelv);
  hibak.flush();
  return 2;
}

// The language of the files the tool writes: --nyelv alone, Hungarian
// without it, so that the same arguments give the same bytes anywhere.
Nyelv FajlNyelve(const Opciok& o) { return o.nyelv.value_or(Nyelv::kMagyar); }

// The language of what goes to the console: --nyelv, else the locale's.
Nyelv KonzolNyelve(const Opciok& o) { return o.nyelv ? *o.nyelv : LocaleNyelve(); }

int FuttatEgyszer(int argc, const char* const* argv, std::ostream& konzol, std::ostream& hibak) {
  // The whole line is read first: a wrong one stops the run before any file
  // is touched, and --help or --version acts alone.
  const auto olvasott = OpciokOlvas(argc, argv, KezdoNyelv(argc, argv));
  if (const auto* h = std::get_if<OpcioHiba>(&olvasott)) {
    const Nyelv nyelv = KezdoNyelv(argc, argv);
    return HasznalatHiba(hibak, h->uz ? Mond(nyelv, *h->uz, {h->ertek, h->elfogadott}) : std::string(), h->arg, nyelv);
  }
  const Opciok& o = std::get<Opciok>(olvasott);
  const Nyelv nyelv = KonzolNyelve(o);
  if (o.sugo) return Kiir(Sugo(nyelv), nyelv, konzol, hibak);
  if (o.verzio) return Kiir("vesztesegmentes " VESZTESEGMENTES_VERZIO "\n", nyelv, konzol, hibak);
  switch (o.mod) {
    case Mod::kAlap:
      if (o.utak.size() == 1) return Magyarazat(o.utak[0].c_str(), o.json, o.tankonyvi, nyelv, konzol, hibak);
      return Jelentes(o.utak[0].c_str(), o.utak[1].c_str(), o.tankonyvi, nyelv, konzol, hibak);
    case Mod::kGeneral: {
      Kert kert;
      static_cast<Tulajdonsagok&>(kert) = o.tulajdonsagok;
      kert.nevek = SzavakNyelven(o.nevek, FajlNyelve(o));
      kert.engedett = o.engedett;
      return General(o.utak[0], kert, o.mag, o.darab, o.csak, nyelv, hibak);
    }
    case Mod::kGyujt: {
      std::optional<Pontozas> pontozas;
      if (o.pontozas && !(pontozas = PontozasFajl(*o.pontozas, nyelv, hibak))) return 1;
      return Gyujt(o.utak[0], {o.utak.begin() + 1, o.utak.end()}, pontozas.value_or(Pontozas{}), o.tankonyvi, nyelv,
                   hibak);
    }
    case Mod::kErtekel:
      if (KonyvtarE(o.utak[0])) return OsztalyErtekel(o, nyelv, konzol, hibak);
      return ValaszokErtekel(o, nyelv, konzol, hibak);
    case Mod::kMoodle:
      // The files' words depend on the arguments alone: --nyelv, never the
      // locale (the modes' messages follow it too).
      return Moodle(o.utak[0], o.utak[1], o.cim, o.essze, FajlNyelve(o), hibak);
    case Mod::kNyomtat:
      return Nyomtat(o.utak[0], o.utak[1], o.csakFeladatok, o.cim, FajlNyelve(o), hibak);
    case Mod::kPrairielearn:
      return Prairielearn(o.utak[0], o.utak[1], *o.kep, o.cim, FajlNyelve(o), hibak);
  }
  return HasznalatHiba(hibak, {}, {}, nyelv);  // every mode returned above
}

}  // namespace

int Futtat(int argc, const char* const* argv, std::ostream& konzol, std::ostream& hibak) {
  try {
    return FuttatEgyszer(argc, argv, konzol, hibak);
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  // Without memory: the catalog's text as it stands, nothing built.
  hibak << "vesztesegmentes: " << Minta(KezdoNyelv(argc, argv), Uz::kNincsElegMemoria) << '\n';
  hibak.flush();
  return 1;
}
