#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "parancssor/hibakodok.h"
#include "parancssor/indulas.h"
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

namespace {

// Writes `szoveg` on standard error without allocating anything.
void Uzen(std::string_view szoveg) {
  while (!szoveg.empty()) {
    const ssize_t irt = ::write(2, szoveg.data(), szoveg.size());
    if (irt <= 0) return;
    szoveg.remove_prefix(static_cast<std::size_t>(irt));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // A closed standard stream gets a stand-in before any file is opened, so
  // that the task or the report never takes its descriptor.
  if (const int h = SzabvanyosLeirokatNyit()) {
    const Nyelv nyelv = KezdoNyelv(argc, argv);
    Uzen("vesztesegmentes: /dev/null: " + Mond(nyelv, Uz::kNemNyithato, {Ok(h, nyelv)}) + "\n");
    return 1;
  }
  // Without memory for even a small block, throwing std::bad_alloc would end
  // the process with std::terminate: the exception itself needs memory, and
  // the runtime's reserve for it was not allocated at start either.
  // (volatile: a block freed unused may otherwise never be asked for)
  void* volatile proba = std::malloc(64);
  if (proba == nullptr) {
    // Nothing is built: the catalog's texts as they stand.
    const Nyelv nyelv = KezdoNyelv(argc, argv);
    const std::string_view minta = Minta(nyelv, Uz::kNincsElegMemoriaMikor);
    const std::string_view mikor = Minta(nyelv, Uz::kMikorIndulas);
    Uzen("vesztesegmentes: ");
    // "... ({0})": the text before the placeholder, the moment, then the rest.
    const std::size_t hely = minta.find("{0}");
    Uzen(minta.substr(0, hely));
    if (hely != std::string_view::npos) {
      Uzen(mikor);
      Uzen(minta.substr(hely + 3));
    }
    Uzen("\n");
    return 1;
  }
  std::free(proba);
  // A reader that went away and a write past the file size limit are write
  // errors with a message, not the end of the process.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  MemoriaKorlatotAllit();
  return Futtat(argc, argv, std::cout, std::cerr);
}
