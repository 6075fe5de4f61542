// general CSALAD MERET [SEED] [KIMENET]
// Writes a generated task to KIMENET, or to standard output without it.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "generalo.h"

namespace {

void Hasznalat() {
  std::fputs(
      "hasznalat: general CSALAD MERET [MAG] [KIMENET]\n"
      "  CSALAD: lanc | lanc_lyukas | szintezis | szigetek | szigetek_hid | suru | tankonyv\n"
      "  MERET:  number of components (tankonyv: 3..6)\n"
      "  MAG:    seed of the random families, default 1\n"
      "  KIMENET: output file, default standard output\n",
      stderr);
}

bool Szam(std::string_view s, std::uint64_t& ki) {
  auto [veg, hiba] = std::from_chars(s.data(), s.data() + s.size(), ki);
  return hiba == std::errc() && veg == s.data() + s.size() && !s.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) {
    Hasznalat();
    return 2;
  }
  const auto csalad = CsaladNevbol(argv[1]);
  std::uint64_t meret = 0;
  std::uint64_t mag = 1;
  if (!csalad || !Szam(argv[2], meret) || (argc >= 4 && !Szam(argv[3], mag))) {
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
  if (argc == 5) {
    ki = std::fopen(argv[4], "wb");
    if (ki == nullptr) {
      std::fprintf(stderr, "general: %s: %s\n", argv[4], std::strerror(errno));
      return 1;
    }
  }
  const bool jo = std::fwrite(f.szoveg.data(), 1, f.szoveg.size(), ki) == f.szoveg.size();
  const bool lezarva = ki == stdout ? std::fflush(ki) == 0 : std::fclose(ki) == 0;
  if (!jo || !lezarva) {
    std::fprintf(stderr, "general: iras sikertelen\n");
    return 1;
  }
  return 0;
}
