// Running a program as a separate process for the end-to-end tests: its
// arguments reach it through execve, never through a shell; its standard
// input is a file or a pipe, its standard output and error go to files that
// are read back once it ended, with its exit status. Also the small file
// helpers the tests compare directories with.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace teszt::e2e {

struct Eredmeny {
  int allapot = -1;  // exit status, or 128 + signal number
  std::string ki;    // bytes written to standard output
  std::string hiba;  // bytes written to standard error
};

// What the program reads on its standard input.
struct Bemenet {
  std::optional<std::string> cso;     // fed through a pipe when set
  std::string fajl = "/dev/null";     // opened otherwise
  bool zart = false;                  // closed: the program starts without descriptor 0

  static Bemenet Csobol(std::string adat) { return Bemenet{std::move(adat), {}}; }
  static Bemenet Fajlbol(std::string ut) { return Bemenet{std::nullopt, std::move(ut)}; }
  static Bemenet Zart() { return Bemenet{std::nullopt, "/dev/null", true}; }
};

// All bytes of the file at `ut`, empty when it cannot be read.
std::string Beolvas(const std::string& ut);

// Writes `tartalom` as the whole file `ut`; a failure fails the test.
void Kiir(const std::string& ut, const std::string& tartalom);

// Every entry under `konyvtar`, by relative path: file bytes, "<dir>" for a
// directory, "<socket>" for a socket, "-> target" for a symbolic link (not
// followed).
std::map<std::string, std::string> Tartalom(const std::string& konyvtar);

// `s` with line ends, tabs and other control bytes written as escapes.
std::string Kiirhato(const std::string& s);

// Writes all of `adat` into `fd`; stops early when the reader is gone.
void CsobeIr(int fd, const std::string& adat);

// Where the program's standard output goes.
enum class Kimenet {
  kNaplo,    // a file the test reads afterwards
  kZartCso,  // a pipe nobody reads any more
  kTele,     // /dev/full
  kZart,     // closed: the program starts without descriptor 1
};

// How the program is run, besides its arguments.
struct Futas {
  Bemenet bemenet;
  Kimenet ki = Kimenet::kNaplo;
  std::vector<std::pair<int, rlim_t>> korlatok;  // setrlimit in the child before exec
  std::vector<std::string> kornyezet;           // NAME=value added to the environment
  std::string program;                          // another program than the default one
  std::optional<uid_t> felhasznalo;             // user and group id to run as (the tests run as root)
  // Unnamed files (open with O_TMPFILE) fail with EOPNOTSUPP in the program,
  // as on a file system that has none; a seccomp filter set before exec.
  bool nevtelenFajlNelkul = false;
  // Standard error is a pseudo-terminal (isatty(2) holds in the program);
  // what it writes there comes back in Eredmeny::hiba, without the line
  // discipline's changes. Meant for a few lines: the terminal's buffer is
  // read only after the program ended.
  bool hibaTerminal = false;
};

// A started run.
struct Folyamat {
  pid_t pid = -1;
  int cso = -1;       // write end of the standard input pipe, if any
  int terminal = -1;  // the pseudo-terminal's master when standard error is its other end
  std::string kiUt, hibaUt;
};

// Starts `program` (or `futas.program` when set) with `args` in the
// directory `konyvtar`, without waiting for it, with every signal's default
// action and none blocked. Its standard output and
// error go to the files stdout<nev> and stderr<nev> in `naplo`. With a pipe
// as standard input, its write end is left open in Folyamat::cso for the
// caller. A failure to start fails the test and leaves Folyamat::pid at -1.
Folyamat Indit(const std::string& program, const std::vector<std::string>& args, const Futas& futas,
               const std::string& konyvtar, const std::string& naplo, const std::string& nev);

// Closes the program's standard input, waits for it to end and collects what
// it wrote.
Eredmeny Var(Folyamat& f);

}  // namespace teszt::e2e
