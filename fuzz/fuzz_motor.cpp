// Reads arbitrary bytes as a task and holds the fast engine and the report
// against the step-by-step chase.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "feladat/feladat.h"
#include "teszt/tesztsegito.h"

namespace {

using teszt::Beolvas;
using teszt::ReferenciaElbirjaE;
using teszt::ReferenciaJelentes;
using teszt::ReferenciatolElteres;

[[noreturn]] void Elter(const std::string& mi, const std::string& bemenet) {
  std::cerr << "elteres: " << mi << "\n--- feladat ---\n" << bemenet << "\n---\n";
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  const std::string bemenet(reinterpret_cast<const char*>(adat), meret);
  const Feladat feladat = Beolvas(bemenet);

  if (!ReferenciaElbirjaE(feladat)) {
    (void)feladat.VesztesegmentesE();  // still runs under the sanitizers
    return 0;
  }
  if (const std::string elteres = ReferenciatolElteres(feladat); !elteres.empty()) Elter(elteres, bemenet);

  std::ostringstream jelentes;
  feladat.MegoldastKiir(jelentes);
  if (jelentes.str() != ReferenciaJelentes(feladat)) Elter("jelentes", bemenet);
  return 0;
}
