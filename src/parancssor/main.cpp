#include <csignal>
#include <iostream>

#include "parancssor/parancssor.h"

#ifdef VESZT_MIMALLOC
#include <mimalloc.h>

namespace {

// The task's names and lists are many small objects: large pages for the
// heap spare the page faults of touching it 4 KiB at a time. Set before the
// program's first allocation (the earliest constructor there is), so that
// the heap's first region, which the smaller objects fill first, is asked
// for large pages too.
__attribute__((constructor(101))) void NagyLapok() { mi_option_set(mi_option_large_os_pages, 1); }

}  // namespace
#endif

int main(int argc, char** argv) {
  // A reader that went away and a write past the file size limit are write
  // errors with a message, not the end of the process.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  MemoriaKorlatotAllit();
  return Futtat(argc, argv, std::cout, std::cerr);
}
