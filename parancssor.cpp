/*
 * Turns the argument count and the first argument into help or version text, an explanation on the
 * console, or a report file. Both working modes open the task, read it into a Feladat and stream
 * the result; the first step that fails writes one line to the error stream and ends the run with
 * status 1. errno is cleared before each step whose failure is explained, so that a value left by
 * an earlier call is not printed as the reason.
 */
#include "parancssor.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>

#include "feladat.h"
#include "magyarazat.h"
#include "verzio.h"

namespace {

constexpr std::string_view kHasznalat =
    "hasznalat: vesztesegmentes FELADAT [JELENTES]\n";

// The exit statuses listed here are the values returned by the functions below, so the two must
// change together.
constexpr std::string_view kSugo =
    "hasznalat: vesztesegmentes FELADAT [JELENTES]\n"
    "\n"
    "Eldonti a tablazatos modszerrel (chase), hogy egy felbontas vesztesegmentes-e\n"
    "a megadott funkcionalis fuggosegek mellett.\n"
    "\n"
    "  vesztesegmentes FELADAT JELENTES\n"
    "      beolvassa a FELADAT fajlt, es a JELENTES fajlba irja a semakat, a\n"
    "      fuggosegeket es a dontest (\"vesztesegmentes\" vagy \"nem vesztesegmentes\").\n"
    "      A standard kimenetre nem ir semmit. A tovabbi argumentumokat nem nezi.\n"
    "  vesztesegmentes FELADAT\n"
    "      a standard kimenetre irja a magyarazatot: hogyan erti a feladatot, mire\n"
    "      kell figyelni benne, a kezdo tablazatot, az uldozes minden lepeset es a\n"
    "      dontest indoklassal. Fajlt nem hoz letre es nem valtoztat meg. Nagy\n"
    "      feladatnal (peldaul 40-nel tobb sema vagy attributum) osszefoglalot ad.\n"
    "  vesztesegmentes -h | --help     ez a sugo\n"
    "  vesztesegmentes --version       a verzio\n"
    "\n"
    "A feladat fajl formaja: soronkent egy sema (vesszovel elvalasztott\n"
    "attributumnevek), egy ures sor, majd soronkent egy fuggoseg (bal->jobb, mindket\n"
    "oldal vesszovel elvalasztott nevek). A nevek pontos bajtsorozatok: nincs\n"
    "szokoz-levagas, a kis- es nagybetu kulonbozik. Pelda:\n"
    "\n"
    "  A,B\n"
    "  B,C\n"
    "\n"
    "  B->C\n"
    "\n"
    "Kilepesi allapot: 0 siker; 1 a feladat nem olvashato, a jelentes vagy a\n"
    "standard kimenet nem irhato, vagy a jelentes ugyanaz a fajl, mint a feladat;\n"
    "2 hibas parancssor.\n"
    "Reszletek: man vesztesegmentes\n";

// The reason of a failed system call, in the tool's own words where it has them.
std::string Ok(int hibakod) {
  switch (hibakod) {
    case ENOENT: return "nincs ilyen fajl vagy konyvtar";
    case EACCES: return "nincs hozzaferesi jog";
    case EPERM: return "a muvelet nem engedelyezett";
    case EISDIR: return "ez egy konyvtar, nem fajl";
    case ENOTDIR: return "az utvonal egy eleme nem konyvtar";
    case ENOSPC: return "nincs tobb hely az eszkozon";
    case EROFS: return "csak olvashato fajlrendszer";
    case ENAMETOOLONG: return "tul hosszu fajlnev";
    case ELOOP: return "tul sok szimbolikus hivatkozas";
    case EIO: return "be- es kimeneti hiba";
    case EFBIG: return "tul nagy fajl";
    case EDQUOT: return "elfogyott a kvota";
    // A stream may fail without setting errno, which callers have cleared; strerror would then
    // describe a success.
    case 0: return "ismeretlen hiba";
    default: return std::strerror(hibakod);
  }
}

// The result is always 1, so a caller can report and leave with the exit status in one statement.
int Hiba(std::ostream& hibak, std::string_view fajl, std::string_view mi) {
  hibak << "vesztesegmentes: " << fajl << ": " << mi << '\n';
  hibak.flush();
  return 1;
}

// Opens the task file for reading. On failure writes the message and returns
// false; a directory counts as a failure.
bool FeladatNyit(const char* ut, std::ifstream& be, std::ostream& hibak) {
  // On Linux a directory opens for reading and fails only when read, so it is caught here. A
  // failed stat is not reported: the open that follows decides and supplies the reason.
  struct stat st;
  if (::stat(ut, &st) == 0 && S_ISDIR(st.st_mode)) {
    Hiba(hibak, ut, "a feladat nem olvashato: " + Ok(EISDIR));
    return false;
  }
  errno = 0;
  be.open(ut, std::ios::in | std::ios::binary);
  if (!be.is_open()) {
    Hiba(hibak, ut, "a feladat nem nyithato meg: " + Ok(errno));
    return false;
  }
  return true;
}

// Reads the task; on a failed read writes the message and returns nothing.
std::unique_ptr<Feladat> FeladatOlvas(const char* ut, std::ifstream& be, std::ostream& hibak) {
  errno = 0;
  auto feladat = std::make_unique<Feladat>(be);
  // Reading up to the end of the file can set eof and fail on a good task, so only bad() is taken
  // as a read error.
  if (be.bad()) {
    Hiba(hibak, ut, "a feladat olvasasa megszakadt: " + Ok(errno));
    return nullptr;
  }
  return feladat;
}

// True when both paths name the same regular file, by one name or through a
// link. Writing the report would then empty the task.
bool UgyanazE(const char* feladat, const char* jelentes) {
  struct stat a, b;
  // A report that does not exist yet makes stat fail and counts as a different file.
  if (::stat(feladat, &a) != 0 || ::stat(jelentes, &b) != 0) return false;
  // Inode numbers are unique only within one device, so both fields must match. Devices such as
  // /dev/null are let through, as truncation does not empty them.
  return S_ISREG(a.st_mode) && S_ISREG(b.st_mode) && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int Jelentes(const char* feladatUt, const char* jelentesUt, std::ostream& hibak) {
  std::ifstream be;
  if (!FeladatNyit(feladatUt, be, hibak)) return 1;
  // This check must precede the open below, whose trunc empties the file at once. The task is
  // opened earlier still, so a missing task leaves an existing report untouched.
  if (UgyanazE(feladatUt, jelentesUt)) {
    return Hiba(hibak, jelentesUt,
                std::string("a jelentes ugyanaz a fajl, mint a feladat (") + feladatUt +
                    "); nem irom felul");
  }
  std::ofstream ki;
  errno = 0;
  ki.open(jelentesUt, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!ki.is_open()) return Hiba(hibak, jelentesUt, "a jelentes nem hozhato letre: " + Ok(errno));

  const std::unique_ptr<Feladat> feladat = FeladatOlvas(feladatUt, be, hibak);
  if (!feladat) return 1;

  errno = 0;
  feladat->MegoldastKiir(ki);
  if (!ki) return Hiba(hibak, jelentesUt, "a jelentes nem irhato: " + Ok(errno));
  errno = 0;
  // Closing writes out what is still buffered, so a full disk may show only here; the destructor
  // would drop that error.
  ki.close();
  if (ki.fail()) return Hiba(hibak, jelentesUt, "a jelentes nem irhato: " + Ok(errno));
  return 0;
}

int Magyarazat(const char* feladatUt, std::ostream& konzol, std::ostream& hibak) {
  std::ifstream be;
  if (!FeladatNyit(feladatUt, be, hibak)) return 1;
  const std::unique_ptr<Feladat> feladat = FeladatOlvas(feladatUt, be, hibak);
  if (!feladat) return 1;
  errno = 0;
  Magyaraz(*feladat, feladatUt, konzol);
  // Buffered text may fail only when flushed, so the stream is tested afterwards.
  konzol.flush();
  if (!konzol) return Hiba(hibak, "standard kimenet", "nem irhato: " + Ok(errno));
  return 0;
}

}  // namespace

int Futtat(int argc, const char* const* argv, std::ostream& konzol, std::ostream& hibak) {
  if (argc < 2) {
    hibak << kHasznalat;
    return 2;
  }
  if (argc == 2) {
    const std::string_view arg = argv[1];
    if (arg == "-h" || arg == "--help") {
      konzol << kSugo;
      konzol.flush();
      return konzol ? 0 : 1;
    }
    if (arg == "--version") {
      konzol << "vesztesegmentes " VESZTESEGMENTES_VERZIO "\n";
      konzol.flush();
      return konzol ? 0 : 1;
    }
    // A lone "-" passes as a file name; only longer words starting with it are rejected.
    if (arg.size() > 1 && arg[0] == '-') {
      hibak << "vesztesegmentes: ismeretlen kapcsolo: " << arg << '\n' << kHasznalat;
      return 2;
    }
    return Magyarazat(argv[1], konzol, hibak);
  }
  // With two or more arguments the first is not checked for options, so "--help x" takes --help as
  // the task file.
  return Jelentes(argv[1], argv[2], hibak);
}
