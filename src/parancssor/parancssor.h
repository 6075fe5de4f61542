// The command line of the tool.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

// Runs the tool on `argv` (argv[0] is the program's name) and returns the exit
// status. `konzol` is standard output, `hibak` standard error.
//   vesztesegmentes FELADAT JELENTES  writes the report into JELENTES
//   vesztesegmentes FELADAT           explains the chase on `konzol`
// Every argument that starts with '-' is an option wherever it stands, except
// '-' itself (standard input as FELADAT, standard output as JELENTES) and any
// argument after "--".
int Futtat(int argc, const char* const* argv, std::ostream& konzol, std::ostream& hibak);

// Lowers the process's soft address-space limit to the machine's memory and
// swap together when it is higher (as it is when unlimited). A task that
// needs more than the machine has then fails with the out-of-memory message
// instead of being stopped by the system once memory is overcommitted. Does
// nothing in a build with AddressSanitizer.
void MemoriaKorlatotAllit();
