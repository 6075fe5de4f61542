// padlo FELADAT JELENTES
// The floor of the benchmark: reads the task in large blocks, splits every
// line on commas into a reused vector of string_views and writes the lines
// back joined by commas. A '\r' right before '\n' is dropped with the line end.
// It does nothing else, so its time is that of the disk plus splitting.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kBlokk = std::size_t{1} << 20;

class Kimenet {
 public:
  explicit Kimenet(int fd) : fd_(fd) { puffer_.reserve(2 * kBlokk); }

  void Ir(std::string_view s) {
    puffer_.append(s);
    if (puffer_.size() >= kBlokk) Urit();
  }
  void Ir(char c) { puffer_.push_back(c); }

  bool Urit() {
    std::size_t kesz = 0;
    while (kesz < puffer_.size()) {
      const ssize_t n = ::write(fd_, puffer_.data() + kesz, puffer_.size() - kesz);
      if (n < 0) {
        if (errno == EINTR) continue;
        hiba_ = true;
        break;
      }
      kesz += static_cast<std::size_t>(n);
    }
    puffer_.clear();
    return !hiba_;
  }

  bool Hibas() const { return hiba_; }

 private:
  int fd_;
  std::string puffer_;
  bool hiba_ = false;
};

void Sor(std::string_view sor, std::vector<std::string_view>& darabok, Kimenet& ki) {
  if (!sor.empty() && sor.back() == '\r') sor.remove_suffix(1);
  darabok.clear();
  std::size_t eleje = 0;
  for (;;) {
    const std::size_t vesszo = sor.find(',', eleje);
    if (vesszo == std::string_view::npos) {
      darabok.push_back(sor.substr(eleje));
      break;
    }
    darabok.push_back(sor.substr(eleje, vesszo - eleje));
    eleje = vesszo + 1;
  }
  for (std::size_t i = 0; i < darabok.size(); ++i) {
    if (i > 0) ki.Ir(',');
    ki.Ir(darabok[i]);
  }
  ki.Ir('\n');
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("hasznalat: padlo FELADAT JELENTES\n", stderr);
    return 2;
  }
  const int be = ::open(argv[1], O_RDONLY);
  if (be < 0) {
    std::fprintf(stderr, "padlo: %s: %s\n", argv[1], std::strerror(errno));
    return 1;
  }
  const int kifd = ::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (kifd < 0) {
    std::fprintf(stderr, "padlo: %s: %s\n", argv[2], std::strerror(errno));
    return 1;
  }
  Kimenet ki(kifd);
  std::vector<std::string_view> darabok;
  // Left uninitialized: only the pages that read() fills get touched, so a
  // small task costs no more than its size.
  std::size_t kapacitas = 2 * kBlokk;
  std::unique_ptr<char[]> puffer(new char[kapacitas]);
  std::size_t tele = 0;  // bytes held in puffer, the start of an unfinished line
  for (;;) {
    if (kapacitas - tele < kBlokk) {  // a line longer than a block: grow
      kapacitas = 2 * (tele + kBlokk);
      std::unique_ptr<char[]> uj(new char[kapacitas]);
      std::memcpy(uj.get(), puffer.get(), tele);
      puffer = std::move(uj);
    }
    const ssize_t n = ::read(be, puffer.get() + tele, kapacitas - tele);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::fprintf(stderr, "padlo: %s: %s\n", argv[1], std::strerror(errno));
      return 1;
    }
    if (n == 0) break;
    tele += static_cast<std::size_t>(n);
    std::string_view adat(puffer.get(), tele);
    std::size_t eleje = 0;
    for (std::size_t ujsor; (ujsor = adat.find('\n', eleje)) != std::string_view::npos;
         eleje = ujsor + 1) {
      Sor(adat.substr(eleje, ujsor - eleje), darabok, ki);
    }
    std::memmove(puffer.get(), puffer.get() + eleje, tele - eleje);
    tele -= eleje;
  }
  if (tele > 0) Sor(std::string_view(puffer.get(), tele), darabok, ki);
  ::close(be);
  if (!ki.Urit() || ::close(kifd) != 0) {
    std::fprintf(stderr, "padlo: %s: iras sikertelen\n", argv[2]);
    return 1;
  }
  return 0;
}
