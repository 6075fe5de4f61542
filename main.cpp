#include <csignal>
#include <iostream>

#include "parancssor.h"

#ifdef VESZT_MIMALLOC
#include <mimalloc.h>
#endif

int main(int argc, char** argv) {
#ifdef VESZT_MIMALLOC
  // The task's names and lists are many small objects: large pages for the
  // heap spare the page faults of touching it 4 KiB at a time.
  mi_option_set(mi_option_large_os_pages, 1);
#endif
  // A reader that went away and a write past the file size limit are write
  // errors with a message, not the end of the process.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  MemoriaKorlatotAllit();
  return Futtat(argc, argv, std::cout, std::cerr);
}
