#include "parancssor/parancssor.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>
#include <memory>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "motor/epitokovek.h"
#include "feladat/feladat.h"
#include "parancssor/feladatsor_mod.h"
#include "parancssor/kimenet.h"
#include "parancssor/opciok.h"
#include "nyelv/nyelv.h"
#include "ertekeles/ertekeles.h"
#include "ertekeles/sha256.h"
#include "magyarazat/json.h"
#include "magyarazat/szoveg.h"
#include "feladat/nevmutatas.h"
#include "verzio.h"

namespace {

constexpr std::string_view kHasznalat =
    "hasznalat: vesztesegmentes FELADAT [JELENTES]\n"
    "Sugo: vesztesegmentes --help\n";

// Descriptors among 0, 1 and 2 that were closed when the tool started, one
// bit each; SzabvanyosLeirokatNyit put /dev/null in their place.
unsigned gZartLeirok = 0;

bool ZartE(int fd) { return (gZartLeirok >> fd) & 1u; }

// The reason standard output cannot be written.
std::string KimenetOk(int hibakod) { return ZartE(1) ? "le van zarva" : Ok(hibakod); }

constexpr std::string_view kSugo =
    "hasznalat: vesztesegmentes FELADAT [JELENTES]\n"
    "\n"
    "Eldonti a tablazatos modszerrel (chase), hogy egy felbontas vesztesegmentes-e\n"
    "a megadott funkcionalis fuggosegek mellett.\n"
    "\n"
    "  vesztesegmentes FELADAT JELENTES\n"
    "      beolvassa a FELADAT fajlt, es a JELENTES fajlba irja a semakat, a\n"
    "      fuggosegeket es a dontest (\"vesztesegmentes\" vagy \"nem vesztesegmentes\").\n"
    "      A standard kimenetre nem ir semmit. A jelentes fajlt csak egeszben csereli\n"
    "      le, amikor mar elkeszult; hiba eseten a regi jelentes valtozatlan marad.\n"
    "  vesztesegmentes FELADAT\n"
    "      a standard kimenetre irja a magyarazatot: hogyan erti a feladatot, mire\n"
    "      kell figyelni benne, a kezdo tablazatot, az uldozes minden lepeset, a\n"
    "      dontest indoklassal, majd a feladat tobbi kerdeset: ellenpeldat es\n"
    "      javitast (ha nem vesztesegmentes), a fuggosegorzest, a kulcsokat, a\n"
    "      semak normalformajat, vegul javasolt 3NF es BCNF felbontast. Fajlt nem\n"
    "      hoz letre es nem valtoztat meg. Nagy feladatnal (peldaul 40-nel tobb\n"
    "      sema vagy attributum) osszefoglalot ad.\n"
    "  vesztesegmentes --json FELADAT\n"
    "      ugyanezt a magyarazatot (vagy osszefoglalot) irja a standard kimenetre,\n"
    "      JSON formaban, programok szamara; a mezok leirasa a kezikonyvben es a\n"
    "      doc/magyarazat.schema.json fajlban all. JELENTES mellett nem adhato meg.\n"
    "  vesztesegmentes -h | --help     ez a sugo\n"
    "  vesztesegmentes --version       a verzio\n"
    "\n"
    "Minden '-' jellel kezdodo argumentum kapcsolo, barhol all; ismeretlen kapcsolo\n"
    "hiba. A '--' utan allo argumentumok fajlnevek (vesztesegmentes -- -f.txt). Az\n"
    "egyedul allo '-' FELADAT helyen a standard bemenet, JELENTES helyen a standard\n"
    "kimenet. Kettonel tobb fajlnev hiba.\n"
    "\n"
    "A feladat fajl formaja: soronkent egy sema (vesszovel elvalasztott\n"
    "attributumnevek), egy ures sor, majd soronkent egy fuggoseg (bal->jobb, mindket\n"
    "oldal vesszovel elvalasztott nevek). A nevek pontos bajtsorozatok: nincs\n"
    "szokoz-levagas, a kis- es nagybetu kulonbozik. A fajl elejen allo UTF-8\n"
    "bajtsorrend-jelet (BOM, EF BB BF) a program atugorja. Pelda:\n"
    "\n"
    "  A,B\n"
    "  B,C\n"
    "\n"
    "  B->C\n"
    "\n"
    "Kilepesi allapot: 0 siker; 1 a feladat nem olvashato, a jelentes vagy a\n"
    "standard kimenet nem irhato, a jelentes ugyanaz a fajl, mint a feladat, vagy\n"
    "nincs eleg memoria; 2 hibas parancssor.\n"
    "Reszletek: man vesztesegmentes; telepites elott a forras konyvtarabol:\n"
    "man -l doc/vesztesegmentes.1\n";

int Hiba(std::ostream& hibak, std::string_view nev, std::string_view mi) {
  hibak << "vesztesegmentes: " << NevMutatva(nev) << ": " << mi << '\n';
  hibak.flush();
  return 1;
}

int MemoriaHiba(std::ostream& hibak, std::string_view nev, const char* mikor) {
  return Hiba(hibak, nev, std::string("nincs eleg memoria (") + mikor + ")");
}

// A task path as given, and what opens it: '-' is standard input.
struct FeladatUt {
  explicit FeladatUt(std::string_view arg)
      : fajl(arg == "-" ? "/dev/stdin" : std::string(arg)), nev(arg == "-" ? "standard bemenet" : arg),
        bemenet(arg == "-") {}
  std::string fajl;
  std::string nev;  // in messages
  bool bemenet;     // standard input
};

// Opens the task file for reading. On failure writes the message and returns
// false; a directory counts as a failure.
bool FeladatNyit(const FeladatUt& ut, std::ifstream& be, std::ostream& hibak) {
  if (ut.bemenet && ZartE(0)) {
    // /dev/stdin would open the /dev/null standing in its place.
    Hiba(hibak, ut.nev, "a feladat nem olvashato: le van zarva");
    return false;
  }
  struct stat st;
  if (::stat(ut.fajl.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    Hiba(hibak, ut.nev, "a feladat nem olvashato: " + Ok(EISDIR));
    return false;
  }
  errno = 0;
  be.open(ut.fajl, std::ios::in | std::ios::binary);
  if (!be.is_open()) {
    Hiba(hibak, ut.nev, "a feladat nem nyithato meg: " + Ok(errno));
    return false;
  }
  return true;
}

// Reads the task; on a failed read writes the message and returns nothing.
std::unique_ptr<Feladat> FeladatOlvas(const FeladatUt& ut, std::ifstream& be, std::ostream& hibak) {
  errno = 0;
  auto feladat = std::make_unique<Feladat>(be);
  if (be.bad()) {
    Hiba(hibak, ut.nev, "a feladat olvasasa megszakadt: " + Ok(errno));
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
template <typename Lepes>
int Vedetten(std::ostream& hibak, std::string_view nev, const char* const& mikor, Lepes lepes) {
  try {
    return lepes();
  } catch (const std::bad_alloc&) {
    return MemoriaHiba(hibak, nev, mikor);
  } catch (const TulNagyFeladat& e) {
    return Hiba(hibak, nev, std::string("a feladat tul nagy (") + mikor + "): " + NevMutatva(e.what()));
  } catch (const std::length_error&) {
    return MemoriaHiba(hibak, nev, mikor);
  } catch (const std::exception& e) {
    return Hiba(hibak, nev, std::string("belso hiba (") + mikor + "): " + NevMutatva(e.what()));
  }
}

int Jelentes(const char* feladatArg, const char* jelentesArg, std::ostream& konzol, std::ostream& hibak) {
  const FeladatUt feladatUt(feladatArg);
  const bool konzolra = std::string_view(jelentesArg) == "-";
  const std::string jelentesNev = konzolra ? "standard kimenet" : jelentesArg;
  std::ifstream be;
  if (!FeladatNyit(feladatUt, be, hibak)) return 1;
  if (UgyanazE(feladatUt.fajl, konzolra ? "/dev/stdout" : jelentesArg)) {
    return Hiba(hibak, jelentesNev,
                "a jelentes ugyanaz a fajl, mint a feladat (" + NevMutatva(feladatUt.nev) + "); nem irom felul");
  }
  JelentesFajl fajl;
  std::ostream* ki = &konzol;
  if (!konzolra) {
    if (const int h = fajl.Megnyit(jelentesArg)) return Hiba(hibak, jelentesNev, "a jelentes nem hozhato letre: " + Ok(h));
    ki = &fajl.Folyam();
  }

  const char* mikor = "a feladat beolvasasa kozben";
  const int allapot = Vedetten(hibak, feladatUt.nev, mikor, [&] {
    const std::unique_ptr<Feladat> feladat = FeladatOlvas(feladatUt, be, hibak);
    if (!feladat) return 1;
    mikor = "a jelentes keszitese kozben";
    errno = 0;
    feladat->MegoldastKiir(*ki);
    return 0;
  });
  if (allapot != 0) return allapot;

  if (konzolra) return konzol ? 0 : Hiba(hibak, jelentesNev, "a jelentes nem irhato: " + KimenetOk(errno));
  if (const int h = fajl.Lezar()) return Hiba(hibak, jelentesNev, "a jelentes nem irhato: " + Ok(h));
  return 0;
}

int Magyarazat(const char* feladatArg, bool json, Nyelv nyelv, std::ostream& konzol, std::ostream& hibak) {
  const FeladatUt feladatUt(feladatArg);
  std::ifstream be;
  if (!FeladatNyit(feladatUt, be, hibak)) return 1;
  const char* mikor = "a feladat beolvasasa kozben";
  const int allapot = Vedetten(hibak, feladatUt.nev, mikor, [&] {
    const std::unique_ptr<Feladat> feladat = FeladatOlvas(feladatUt, be, hibak);
    if (!feladat) return 1;
    mikor = "a magyarazat keszitese kozben";
    errno = 0;
    const MagyarazatAdat adat = MagyarazatKeszit(*feladat, feladatUt.nev);
    if (json) {
      MagyarazatJsonIr(adat, konzol);
    } else {
      MagyarazatSzovegIr(adat, nyelv, konzol);
    }
    konzol.flush();
    return 0;
  });
  if (allapot != 0) return allapot;
  if (!konzol) return Hiba(hibak, "standard kimenet", "nem irhato: " + KimenetOk(errno));
  return 0;
}

// Reads the whole file `arg` ('-' is standard input) into `bajtok`; on a
// failure writes the message (`nemNyithato` or `megszakadt`, with the reason)
// and returns false.
bool FajlBeolvas(std::string_view arg, std::string& bajtok, Nyelv nyelv, Uz nemNyithato, Uz megszakadt,
                 std::ostream& hibak) {
  const bool bemenet = arg == "-";
  const std::string nev = bemenet ? "standard bemenet" : std::string(arg);
  if (bemenet && ZartE(0)) {
    Hiba(hibak, nev, Mond(nyelv, nemNyithato, {"le van zarva"}));
    return false;
  }
  const std::string ut = bemenet ? "/dev/stdin" : std::string(arg);
  struct stat st;
  if (::stat(ut.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    Hiba(hibak, nev, Mond(nyelv, nemNyithato, {Ok(EISDIR)}));
    return false;
  }
  errno = 0;
  std::ifstream be(ut, std::ios::in | std::ios::binary);
  if (!be.is_open()) {
    Hiba(hibak, nev, Mond(nyelv, nemNyithato, {Ok(errno)}));
    return false;
  }
  bajtok.assign(std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>());
  if (be.bad()) {
    Hiba(hibak, nev, Mond(nyelv, megszakadt, {Ok(errno)}));
    return false;
  }
  return true;
}

// --ertekel FELADAT VALASZ...: grades each answer against the task; status 3
// when some answer is not gradable.
int ValaszokErtekel(const Opciok& o, Nyelv nyelv, std::ostream& konzol, std::ostream& hibak) {
  const std::string feladatNev = o.utak[0] == "-" ? "standard bemenet" : o.utak[0];
  std::string feladatBajtok;
  if (!FajlBeolvas(o.utak[0], feladatBajtok, nyelv, Uz::kErtFeladatNemNyithato, Uz::kErtFeladatMegszakadt, hibak))
    return 1;
  ErtekelesBeallitas beallitas;
  beallitas.visszajelzes = o.visszajelzes;
  if (o.pontozas) {
    std::string szoveg, hiba;
    if (!FajlBeolvas(*o.pontozas, szoveg, nyelv, Uz::kErtPontozasNemNyithato, Uz::kErtPontozasMegszakadt, hibak))
      return 1;
    auto p = PontozasOlvas(szoveg, nyelv, &hiba);
    if (!p) return Hiba(hibak, *o.pontozas, hiba);
    beallitas.pontozas = *p;
  }
  const char* mikor = "a feladat beolvasasa kozben";
  std::string nev = feladatNev;
  const int allapot = Vedetten(hibak, nev, mikor, [&] {
    beallitas.feladatHash = Sha256Hex(feladatBajtok);
    std::istringstream be(std::move(feladatBajtok));
    const Feladat feladat(be);
    std::vector<Ertekeles> ertekelesek;
    mikor = "az ertekeles kozben";
    for (std::size_t i = 1; i < o.utak.size(); ++i) {
      const std::string& ut = o.utak[i];
      nev = ut == "-" ? "standard bemenet" : ut;
      std::string valasz;
      if (!FajlBeolvas(ut, valasz, nyelv, Uz::kErtValaszNemNyithato, Uz::kErtValaszMegszakadt, hibak)) return 1;
      ertekelesek.push_back(Ertekel(feladat, ValaszOlvas(valasz, feladat), beallitas, nev));
    }
    errno = 0;
    if (o.csv) {
      ErtekelesCsvIr(ertekelesek, konzol);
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
  });
  if (allapot == 1) return 1;
  if (!konzol) return Hiba(hibak, "standard kimenet", "nem irhato: " + KimenetOk(errno));
  return allapot;
}

// Writes `szoveg` (the help or the version) on standard output.
int Kiir(std::string_view szoveg, std::ostream& konzol, std::ostream& hibak) {
  errno = 0;
  konzol << szoveg;
  konzol.flush();
  if (!konzol) return Hiba(hibak, "standard kimenet", "nem irhato: " + KimenetOk(errno));
  return 0;
}

int Hasznalat(std::ostream& hibak, std::string_view uzenet, std::string_view arg) {
  if (!uzenet.empty()) {
    hibak << "vesztesegmentes: " << uzenet;
    if (!arg.empty()) hibak << ": " << NevMutatva(arg);
    hibak << '\n';
  }
  hibak << kHasznalat;
  hibak.flush();
  return 2;
}

// The language of what goes to the console: --nyelv, else the locale's.
Nyelv KonzolNyelve(const Opciok& o) {
  if (o.nyelv) return *o.nyelv;
  return KornyezetNyelve(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

int FuttatEgyszer(int argc, const char* const* argv, std::ostream& konzol, std::ostream& hibak) {
  // The whole line is read first: a wrong one stops the run before any file
  // is touched, and --help or --version acts alone.
  const auto olvasott = OpciokOlvas(argc, argv);
  if (const auto* h = std::get_if<OpcioHiba>(&olvasott)) {
    Opciok alap;
    alap.nyelv = KertNyelv(argc, argv);
    const Nyelv nyelv = KonzolNyelve(alap);
    return Hasznalat(hibak, h->uz ? Mond(nyelv, *h->uz, {h->ertek}) : std::string(), h->arg);
  }
  const Opciok& o = std::get<Opciok>(olvasott);
  const Nyelv nyelv = KonzolNyelve(o);
  if (o.sugo) return Kiir(kSugo, konzol, hibak);
  if (o.verzio) return Kiir("vesztesegmentes " VESZTESEGMENTES_VERZIO "\n", konzol, hibak);
  switch (o.mod) {
    case Mod::kAlap:
      if (o.utak.size() == 1) return Magyarazat(o.utak[0].c_str(), o.json, nyelv, konzol, hibak);
      return Jelentes(o.utak[0].c_str(), o.utak[1].c_str(), konzol, hibak);
    case Mod::kGeneral: {
      Kert kert;
      static_cast<Tulajdonsagok&>(kert) = o.tulajdonsagok;
      kert.nevek = o.nevek == NevFajta::kSzavak ? NevForras::kSzavak : NevForras::kBetuk;
      return General(o.utak[0], kert, o.mag, o.darab, o.csak, nyelv, hibak);
    }
    case Mod::kErtekel:
      return ValaszokErtekel(o, nyelv, konzol, hibak);
    case Mod::kMoodle:
      return Moodle(o.utak[0], o.utak[1], nyelv, hibak);
    case Mod::kPrairielearn:
    case Mod::kNyomtat:
      break;
  }
  return Hasznalat(hibak, Mond(nyelv, Uz::kModNemElerheto, {ModKapcsolo(o.mod)}), {});
}

}  // namespace

std::string Ok(int hibakod) {
  switch (hibakod) {
    case 0: return "ismeretlen hiba";
    case EPERM: return "a muvelet nem engedelyezett";
    case ENOENT: return "nincs ilyen fajl vagy konyvtar";
    case EINTR: return "egy jelzes megszakitotta a muveletet";
    case EIO: return "be- es kimeneti hiba";
    case ENXIO: return "nincs ilyen eszkoz vagy cim (egy foglalat vagy egy hianyzo eszkoz nem nyithato meg)";
    case E2BIG: return "tul hosszu argumentumlista";
    case EBADF: return "rossz fajlleiro (nincs megnyitva, vagy nem erre a muveletre)";
    case EAGAIN: return "az eroforras atmenetileg nem erheto el";
    case ENOMEM: return "nincs eleg memoria";
    case EACCES: return "nincs hozzaferesi jog";
    case EFAULT: return "hibas cim";
    case EBUSY: return "az eszkoz vagy az eroforras foglalt";
    case EEXIST: return "a fajl mar letezik";
    case EXDEV: return "a ket utvonal kulonbozo fajlrendszeren van";
    case ENODEV: return "nincs ilyen eszkoz";
    case ENOTDIR: return "az utvonal egy eleme nem konyvtar";
    case EISDIR: return "ez egy konyvtar, nem fajl";
    case EINVAL: return "ervenytelen argumentum";
    case ENFILE: return "tul sok nyitott fajl a rendszerben";
    case EMFILE: return "tul sok nyitott fajl (elfogyott a folyamat fajlleiro-korlatja)";
    case ENOTTY: return "nem terminal, es ezt a muveletet nem tamogatja";
    case ETXTBSY: return "a fajl eppen hasznalatban van";
    case EFBIG: return "tul nagy fajl";
    case ENOSPC: return "nincs tobb hely az eszkozon";
    case ESPIPE: return "a fajlban nem lehet pozicionalni";
    case EROFS: return "csak olvashato fajlrendszer";
    case EMLINK: return "tul sok hivatkozas";
    case EPIPE: return "a cso olvasoja mar bezarta a csovet";
    case ERANGE: return "az eredmeny kivul esik az abrazolhato tartomanyon";
    case EDEADLK: return "holtpont kerulheto el a zar elhagyasaval";
    case ENAMETOOLONG: return "tul hosszu fajlnev";
    case ENOLCK: return "nincs szabad zar";
    case ENOSYS: return "a rendszerhivas nincs megvalositva";
    case ENOTEMPTY: return "a konyvtar nem ures";
    case ELOOP: return "tul sok szimbolikus hivatkozas";
    case ENODATA: return "nincs adat";
    case ETIME: return "lejart az idozito";
    case ENOLINK: return "a kapcsolat megszakadt";
    case EPROTO: return "protokollhiba";
    case EOVERFLOW: return "az ertek tul nagy az adattipushoz";
    case EILSEQ: return "ervenytelen bajtsorozat";
    case ENOTSOCK: return "nem foglalat";
    case EOPNOTSUPP: return "a muvelet nem tamogatott";
    case EADDRINUSE: return "a cim mar hasznalatban van";
    case ENETDOWN: return "a halozat nem mukodik";
    case ENETUNREACH: return "a halozat nem erheto el";
    case ECONNABORTED: return "a kapcsolat megszakadt";
    case ECONNRESET: return "a tuloldal bontotta a kapcsolatot";
    case ENOBUFS: return "nincs szabad puffer";
    case ENOTCONN: return "nincs kapcsolat";
    case ETIMEDOUT: return "lejart a kapcsolat varakozasi ideje";
    case ECONNREFUSED: return "a kapcsolatot elutasitottak";
    case EHOSTUNREACH: return "a gep nem erheto el";
    case ESTALE: return "elavult halozati fajlleiro (a fajlt a kiszolgalon torolhettek)";
    case EREMOTEIO: return "tavoli be- es kimeneti hiba";
    case EDQUOT: return "elfogyott a kvota";
    case ENOMEDIUM: return "nincs adathordozo az eszkozben";
    case EMEDIUMTYPE: return "rossz adathordozo-tipus";
    case ECANCELED: return "a muveletet visszavontak";
    case ENOKEY: return "nincs meg a szukseges kulcs";
    case EKEYEXPIRED: return "a kulcs lejart";
    case EKEYREVOKED: return "a kulcsot visszavontak";
    case EKEYREJECTED: return "a kulcsot elutasitottak";
    case EUCLEAN: return "a fajlrendszer serult, javitasra szorul";
    case EHWPOISON: return "hibas memorialap";
    default: return "ismeretlen rendszerhiba (hibakod: " + std::to_string(hibakod) + ")";
  }
}

int SzabvanyosLeirokatNyit() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lower descriptors are open, so this one is the lowest free.
    const int uj = ::open("/dev/null", (fd == 0 ? O_WRONLY : O_RDONLY) | O_NOCTTY);
    if (uj < 0) return errno;
    if (uj != fd) {
      ::dup2(uj, fd);
      ::close(uj);
    }
    gZartLeirok |= 1u << fd;
  }
  return 0;
}

void MemoriaKorlatotAllit() {
#if defined(__SANITIZE_ADDRESS__)
  return;  // AddressSanitizer's shadow memory alone is terabytes of address space
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return;
#endif
#endif
  struct sysinfo info;
  if (sysinfo(&info) != 0) return;
  const std::uint64_t egyseg = info.mem_unit == 0 ? 1 : info.mem_unit;
  const std::uint64_t egysegek = std::uint64_t{info.totalram} + info.totalswap;
  if (egysegek == 0 || egysegek > (RLIM_INFINITY - 1) / egyseg) return;
  const auto uj = static_cast<rlim_t>(egysegek * egyseg);
  struct rlimit korlat;
  if (getrlimit(RLIMIT_AS, &korlat) != 0) return;
  if (korlat.rlim_cur != RLIM_INFINITY && korlat.rlim_cur <= uj) return;
  korlat.rlim_cur = uj;  // the hard limit is at least the soft one it replaces
  setrlimit(RLIMIT_AS, &korlat);
}

int Futtat(int argc, const char* const* argv, std::ostream& konzol, std::ostream& hibak) {
  try {
    return FuttatEgyszer(argc, argv, konzol, hibak);
  } catch (const std::bad_alloc&) {
    hibak << "vesztesegmentes: nincs eleg memoria\n";
  } catch (const std::length_error&) {
    hibak << "vesztesegmentes: nincs eleg memoria\n";
  }
  hibak.flush();
  return 1;
}
