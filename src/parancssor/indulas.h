// The process's start-up: the standard descriptors, the memory limit, and the
// console's language before the command line is read.
#pragma once

#include "nyelv/nyelv.h"

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed, so
// that no file the tool opens later takes its place, and remembers them:
// standard input is opened write-only and the others read-only, so using
// them fails as on a closed descriptor, and the messages say that they are
// closed. Returns 0, or the errno of a failed open. Call it first in main,
// before anything opens a file.
int SzabvanyosLeirokatNyit();

// True when the descriptor `fd` (0, 1 or 2) was closed at start-up and
// SzabvanyosLeirokatNyit put /dev/null in its place.
bool ZartVoltE(int fd);

// The locale's language, from the process's environment.
Nyelv LocaleNyelve();

// The language of the console before the command line is read in full:
// --nyelv when it stands on the line, else the locale's.
Nyelv KezdoNyelv(int argc, const char* const* argv);

// Lowers the process's soft address-space limit to the machine's memory and
// swap together when it is higher (as it is when unlimited). A task that
// needs more than the machine has then fails with the out-of-memory message
// instead of being stopped by the system once memory is overcommitted. Does
// nothing in a build with AddressSanitizer.
void MemoriaKorlatotAllit();
