// Reads arbitrary bytes as a task and holds the fast engine and the report
// against the step-by-step chase.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "feladat.h"
#include "motor.h"
#include "uldozes.h"

namespace {

[[noreturn]] void Elter(const char* mi, const std::string& bemenet) {
  std::cerr << "elteres: " << mi << "\n--- feladat ---\n" << bemenet << "\n---\n";
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  const std::string bemenet(reinterpret_cast<const char*>(adat), meret);
  std::istringstream be(bemenet);
  const Feladat feladat(be);

  // The reference is quadratic in rows per pass; keep it to hand-sized tasks.
  std::size_t nevek = 0;
  for (const auto& f : feladat.fuggosegek) nevek += f->bal.size() + f->jobb.size();
  if (feladat.semak.size() > 16 || feladat.teljesSema->attributumok.size() > 16 || nevek > 64) {
    (void)feladat.VesztesegmentesE();  // still runs under the sanitizers
    return 0;
  }

  const auto vart = ReferenciaTanuSor(feladat);
  if (MotorTanuSor(feladat.Bemenet()) != vart) Elter("motor", bemenet);

  std::ostringstream varas;
  for (const auto& s : feladat.semak) varas << *s << '\n';
  varas << '\n';
  for (const auto& f : feladat.fuggosegek) varas << *f << '\n';
  varas << '\n' << (vart ? "vesztesegmentes" : "nem vesztesegmentes") << '\n';
  std::ostringstream jelentes;
  feladat.MegoldastKiir(jelentes);
  if (jelentes.str() != varas.str()) Elter("jelentes", bemenet);
  return 0;
}
