// general [--vart] CSALAD MERET [MAG] [KIMENET]
// general --csaladok
// Writes a generated task to KIMENET, or to standard output without it. With
// --vart (KIMENET then required) it prints the verdict the family is built to
// have on standard output: "vesztesegmentes", "nem vesztesegmentes" or "?".
// --csaladok lists the families with their smallest and largest size.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "teszt/tesztsegito.h"

namespace {

using teszt::Csalad;
using teszt::CsaladNevbol;
using teszt::Feladvany;
using teszt::General;
using teszt::OsszesCsalad;

void Hasznalat() {
  std::string csaladok;
  for (Csalad c : OsszesCsalad()) (csaladok += csaladok.empty() ? "" : " | ") += CsaladNev(c);
  std::fprintf(stderr,
               "hasznalat: general [--vart] CSALAD MERET [MAG] [KIMENET]\n"
               "           general --csaladok\n"
               "  CSALAD:  %s\n"
               "  MERET:   number of components (ortogonalis*: vectors per side; tankonyv: 3..6)\n"
               "  MAG:     seed of the random families, default 1\n"
               "  KIMENET: output file, default standard output\n"
               "  --vart:  print the family's known verdict (or ?) on standard output\n",
               csaladok.c_str());
}

bool Szam(std::string_view s, std::uint64_t& ki) {
  auto [veg, hiba] = std::from_chars(s.data(), s.data() + s.size(), ki);
  return hiba == std::errc() && veg == s.data() + s.size() && !s.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--csaladok") {
    for (Csalad c : OsszesCsalad()) {
      std::printf("%.*s %zu %zu\n", static_cast<int>(CsaladNev(c).size()), CsaladNev(c).data(),
                  LegkisebbMeret(c), LegnagyobbMeret(c));
    }
    return 0;
  }
  int arg = 1;
  const bool vart = argc > 1 && std::string_view(argv[1]) == "--vart";
  if (vart) ++arg;
  const int marad = argc - arg;
  if (marad < 2 || marad > 4 || (vart && marad != 4)) {
    Hasznalat();
    return 2;
  }
  const auto csalad = CsaladNevbol(argv[arg]);
  std::uint64_t meret = 0;
  std::uint64_t mag = 1;
  if (!csalad || !Szam(argv[arg + 1], meret) || (marad >= 3 && !Szam(argv[arg + 2], mag))) {
    Hasznalat();
    return 2;
  }
  Feladvany f;
  try {
    f = General(*csalad, meret, mag);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "general: %s\n", e.what());
    return 2;
  }
  std::FILE* ki = stdout;
  const char* ut = marad == 4 ? argv[arg + 3] : nullptr;
  if (ut != nullptr) {
    ki = std::fopen(ut, "wb");
    if (ki == nullptr) {
      std::fprintf(stderr, "general: %s: %s\n", ut, std::strerror(errno));
      return 1;
    }
  }
  const bool jo = std::fwrite(f.szoveg.data(), 1, f.szoveg.size(), ki) == f.szoveg.size();
  const bool lezarva = ki == stdout ? std::fflush(ki) == 0 : std::fclose(ki) == 0;
  if (!jo || !lezarva) {
    std::fprintf(stderr, "general: iras sikertelen\n");
    return 1;
  }
  if (vart) std::puts(!f.vart ? "?" : *f.vart ? "vesztesegmentes" : "nem vesztesegmentes");
  return 0;
}
