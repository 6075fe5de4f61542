// The command line of the tool.
#pragma once

#include <iosfwd>

// Runs the tool on `argv` (argv[0] is the program's name) and returns the exit
// status. `konzol` is standard output, `hibak` standard error.
//   vesztesegmentes FELADAT JELENTES  writes the report into JELENTES
//   vesztesegmentes FELADAT           explains the chase on `konzol`
// Every argument that starts with '-' is an option wherever it stands, except
// '-' itself (standard input as FELADAT, standard output as JELENTES) and any
// argument after "--".
int Futtat(int argc, const char* const* argv, std::ostream& konzol, std::ostream& hibak);
