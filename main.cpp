#include <csignal>
#include <iostream>

#include "parancssor.h"

int main(int argc, char** argv) {
  // A reader that went away and a write past the file size limit are write
  // errors with a message, not the end of the process.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  return Futtat(argc, argv, std::cout, std::cerr);
}
