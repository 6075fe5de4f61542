// referencia FELADAT JELENTES
// Writes the same report as the tool, but decides with the step-by-step
// reference chase (ReferenciaTanuSor). It is slow by design: the benchmark
// runs it to show what the fast engine saves and to cross-check its reports.
#include <cstdio>
#include <fstream>
#include <string>

#include "feladat/feladat.h"
#include "teszt/tesztsegito.h"

using teszt::ReferenciaJelentes;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("hasznalat: referencia FELADAT JELENTES\n", stderr);
    return 2;
  }
  std::ifstream be(argv[1], std::ios::binary);
  if (!be) {
    std::fprintf(stderr, "referencia: %s: nem olvashato\n", argv[1]);
    return 1;
  }
  const Feladat feladat(be);
  if (be.bad()) {
    std::fprintf(stderr, "referencia: %s: olvasasi hiba\n", argv[1]);
    return 1;
  }
  const std::string jelentes = ReferenciaJelentes(feladat);
  std::ofstream ki(argv[2], std::ios::binary | std::ios::trunc);
  ki.write(jelentes.data(), static_cast<std::streamsize>(jelentes.size()));
  ki.flush();
  if (!ki) {
    std::fprintf(stderr, "referencia: %s: iras sikertelen\n", argv[2]);
    return 1;
  }
  return 0;
}
