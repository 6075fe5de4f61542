#include "parancssor/indulas.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "parancssor/opciok.h"

namespace {

// Descriptors among 0, 1 and 2 that were closed when the tool started, one
// bit each; SzabvanyosLeirokatNyit put /dev/null in their place.
unsigned gZartLeirok = 0;

}  // namespace

bool ZartVoltE(int fd) { return (gZartLeirok >> fd) & 1u; }

Nyelv LocaleNyelve() {
  return KornyezetNyelve(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

Nyelv KezdoNyelv(int argc, const char* const* argv) {
  if (const std::optional<Nyelv> kert = KertNyelv(argc, argv)) return *kert;
  return LocaleNyelve();
}

int SzabvanyosLeirokatNyit() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lower descriptors are open, so this one is the lowest free.
    const int uj = ::open("/dev/null", (fd == 0 ? O_WRONLY : O_RDONLY) | O_NOCTTY);
    if (uj < 0) return errno;
    if (uj != fd) {
      ::dup2(uj, fd);
      ::close(uj);
    }
    gZartLeirok |= 1u << fd;
  }
  return 0;
}

void MemoriaKorlatotAllit() {
#if defined(__SANITIZE_ADDRESS__)
  return;  // AddressSanitizer's shadow memory alone is terabytes of address space
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return;
#endif
#endif
  struct sysinfo info;
  if (sysinfo(&info) != 0) return;
  const std::uint64_t egyseg = info.mem_unit == 0 ? 1 : info.mem_unit;
  const std::uint64_t egysegek = std::uint64_t{info.totalram} + info.totalswap;
  if (egysegek == 0 || egysegek > (RLIM_INFINITY - 1) / egyseg) return;
  const auto uj = static_cast<rlim_t>(egysegek * egyseg);
  struct rlimit korlat;
  if (getrlimit(RLIMIT_AS, &korlat) != 0) return;
  if (korlat.rlim_cur != RLIM_INFINITY && korlat.rlim_cur <= uj) return;
  korlat.rlim_cur = uj;  // the hard limit is at least the soft one it replaces
  setrlimit(RLIMIT_AS, &korlat);
}

