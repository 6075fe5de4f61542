// friss MIB [SZAL]: the cost of fresh memory on this machine. Maps MIB MiB
// (rounded up to 2 MiB), asks for transparent large pages as the tool's heap
// does, and has SZAL threads (default 1) populate it 2 MiB at a time, as a
// first touch would; prints the milliseconds. Run it twice in a row and
// again after a few idle seconds: on a virtual machine whose host takes back
// free memory, the idle run pays for every page again (see
// TELJESITMENY.md).
#include <sys/mman.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "hasznalat: friss MIB [SZAL]\n");
    return 2;
  }
  constexpr std::size_t kLap = std::size_t{2} << 20;
  const std::size_t mib = std::strtoull(argv[1], nullptr, 10);
  const int szalak = argc == 3 ? std::atoi(argv[2]) : 1;
  if (mib == 0 || szalak < 1) {
    std::fprintf(stderr, "friss: MIB and SZAL must be positive\n");
    return 2;
  }
  const std::size_t meret = (mib * (std::size_t{1} << 20) + kLap - 1) / kLap * kLap;
  void* p = mmap(nullptr, meret + kLap, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) {
    std::perror("friss: mmap");
    return 1;
  }
  char* eleje = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(p) + kLap - 1) / kLap * kLap);
  madvise(eleje, meret, MADV_HUGEPAGE);
  const auto kezdet = std::chrono::steady_clock::now();
  std::vector<std::thread> v;
  std::atomic<bool> hiba{false};
  for (int t = 0; t < szalak; ++t) {
    v.emplace_back([&, t] {
      for (std::size_t o = std::size_t(t) * kLap; o < meret; o += std::size_t(szalak) * kLap) {
        if (madvise(eleje + o, kLap, MADV_POPULATE_WRITE) != 0) hiba = true;
      }
    });
  }
  for (auto& s : v) s.join();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kezdet).count();
  if (hiba) {
    std::fprintf(stderr, "friss: MADV_POPULATE_WRITE failed (Linux 5.14 or later is needed)\n");
    return 1;
  }
  std::printf("%zu MiB, %d thread(s): %.0f ms\n", meret >> 20, szalak, ms);
  return 0;
}
