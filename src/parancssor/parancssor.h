// The command line of the tool.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "nyelv/nyelv.h"

// Runs the tool on `argv` (argv[0] is the program's name) and returns the exit
// status. `konzol` is standard output, `hibak` standard error.
//   vesztesegmentes FELADAT JELENTES  writes the report into JELENTES
//   vesztesegmentes FELADAT           explains the chase on `konzol`
// Every argument that starts with '-' is an option wherever it stands, except
// '-' itself (standard input as FELADAT, standard output as JELENTES) and any
// argument after "--".
int Futtat(int argc, const char* const* argv, std::ostream& konzol, std::ostream& hibak);

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed, so
// that no file the tool opens later takes its place, and remembers them:
// standard input is opened write-only and the others read-only, so using
// them fails as on a closed descriptor, and the messages say that they are
// closed. Returns 0, or the errno of a failed open. Call it first in main,
// before anything opens a file.
int SzabvanyosLeirokatNyit();

// The reason of a failed system call with errno `hibakod`, in the tool's own
// words in `nyelv`; an errno it has no words for is named by its number.
std::string Ok(int hibakod, Nyelv nyelv);

// The language of the console before the command line is read in full:
// --nyelv when it stands on the line, else the locale's.
Nyelv KezdoNyelv(int argc, const char* const* argv);

// Lowers the process's soft address-space limit to the machine's memory and
// swap together when it is higher (as it is when unlimited). A task that
// needs more than the machine has then fails with the out-of-memory message
// instead of being stopped by the system once memory is overcommitted. Does
// nothing in a build with AddressSanitizer.
void MemoriaKorlatotAllit();
