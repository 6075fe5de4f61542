// meres: the benchmark runner.
//
// For every family and size it generates a task into a temporary directory
// and runs, interleaved and N times each, the tool, the floor (padlo), the
// reference chase (referencia) and cat. Each run is a fork/execv child of a
// small launcher process, timed from fork to wait4; its peak memory is the
// ru_maxrss that wait4 returns.
// cat is exec'd directly (no shell), its standard output redirected by this
// program to the report file, so it costs the same process start as the rest.
//
// It prints one table row per task: medians of wall time and peak RSS,
// tool/floor and reference/tool ratios, and the verdict of the tool's report.
// Where the reference ran, its report must equal the tool's byte for byte;
// the verdict must equal the one the family is built to have. Any difference
// is printed as MISMATCH and makes the exit status 1.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generalo.h"

namespace {

struct Tetel {
  Csalad csalad;
  std::size_t meret;
};

struct Beallitas {
  std::vector<Csalad> csaladok;          // empty: all
  std::vector<std::size_t> meretek;      // empty: the defaults of the family
  int ismetles = 5;
  unsigned korlat = 60;   // seconds; the tool and the reference are killed after it
  double lassu = 10.0;    // seconds; a run this slow ends that program's repeats
  std::uint64_t mag = 1;
  bool gyors = false;
  bool megtart = false;
  std::string eszkoz;
  std::string konyvtar;  // where padlo and referencia are
  std::string tmp;
};

std::vector<Tetel> AlapTetelek(bool gyors) {
  using C = Csalad;
  if (gyors) {
    return {{C::tankonyv, 5},       {C::lanc, 30},          {C::lanc, 1000},
            {C::lanc_lyukas, 30},   {C::lanc_lyukas, 1000}, {C::szintezis, 100},
            {C::szintezis, 10000},  {C::szigetek, 100},     {C::szigetek, 100000},
            {C::szigetek_hid, 100}, {C::szigetek_hid, 100000}, {C::suru, 40},
            {C::suru, 100}};
  }
  return {{C::tankonyv, 5},        {C::lanc, 100},           {C::lanc, 1000},
          {C::lanc, 2000},         {C::lanc, 5000},          {C::lanc, 10000},
          {C::lanc, 20000},        {C::lanc_lyukas, 1000},   {C::lanc_lyukas, 10000},
          {C::szintezis, 1000},    {C::szintezis, 10000},    {C::szintezis, 100000},
          {C::szintezis, 1000000}, {C::szigetek, 10000},     {C::szigetek, 100000},
          {C::szigetek, 1000000},  {C::szigetek_hid, 100},   {C::szigetek_hid, 10000},
          {C::szigetek_hid, 100000}, {C::szigetek_hid, 1000000}, {C::suru, 100},
          {C::suru, 200},          {C::suru, 400}};
}

void Hasznalat() {
  std::fputs(
      "hasznalat: meres [--csalad X[,Y...]] [--meretek a,b,c] [--ismetles N]\n"
      "                 [--eszkoz PATH] [--konyvtar DIR] [--gyors] [--idokorlat S]\n"
      "                 [--lassu S] [--mag SEED] [--tmp DIR] [--megtart]\n"
      "  --csalad    families: lanc lanc_lyukas szintezis szigetek szigetek_hid suru tankonyv\n"
      "  --meretek   sizes (number of components) for the chosen families\n"
      "  --ismetles  runs of each program per task (default 5; --gyors: 3)\n"
      "  --eszkoz    the tool (default: ../vesztesegmentes beside meres)\n"
      "  --konyvtar  directory of padlo and referencia (default: beside meres)\n"
      "  --gyors     a small sweep of every family\n"
      "  --idokorlat seconds after which the tool and referencia are killed; a\n"
      "              timeout skips that program at the family's larger sizes\n"
      "              (default 60; --gyors: 5)\n"
      "  --lassu     a run longer than this many seconds is not repeated\n"
      "              (default 10; --gyors: 2)\n"
      "  --mag       seed of the generator (default 1)\n"
      "  --tmp       where the temporary directory goes (default $TMPDIR or /tmp)\n"
      "  --megtart   keep the temporary directory\n",
      stderr);
}

bool Szam(std::string_view s, std::uint64_t& ki) {
  auto [veg, hiba] = std::from_chars(s.data(), s.data() + s.size(), ki);
  return hiba == std::errc() && veg == s.data() + s.size() && !s.empty();
}

std::vector<std::string_view> Vesszok(std::string_view s) {
  std::vector<std::string_view> ki;
  for (;;) {
    const std::size_t p = s.find(',');
    ki.push_back(s.substr(0, p));
    if (p == std::string_view::npos) return ki;
    s.remove_prefix(p + 1);
  }
}

std::optional<Beallitas> Ertelmez(int argc, char** argv) {
  Beallitas b;
  bool ismetlesMegadva = false;
  bool korlatMegadva = false;
  bool lassuMegadva = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    auto ertek = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    std::uint64_t n = 0;
    if (a == "--gyors") {
      b.gyors = true;
    } else if (a == "--megtart") {
      b.megtart = true;
    } else if (a == "--csalad") {
      auto v = ertek();
      if (!v) return std::nullopt;
      for (auto nev : Vesszok(*v)) {
        auto c = CsaladNevbol(nev);
        if (!c) {
          std::fprintf(stderr, "meres: ismeretlen csalad: %.*s\n", static_cast<int>(nev.size()),
                       nev.data());
          return std::nullopt;
        }
        b.csaladok.push_back(*c);
      }
    } else if (a == "--meretek") {
      auto v = ertek();
      if (!v) return std::nullopt;
      for (auto s : Vesszok(*v)) {
        if (!Szam(s, n)) return std::nullopt;
        b.meretek.push_back(n);
      }
    } else if (a == "--ismetles") {
      auto v = ertek();
      if (!v || !Szam(*v, n) || n == 0 || n > 1000) return std::nullopt;
      b.ismetles = static_cast<int>(n);
      ismetlesMegadva = true;
    } else if (a == "--idokorlat") {
      auto v = ertek();
      if (!v || !Szam(*v, n) || n == 0 || n > 86400) return std::nullopt;
      b.korlat = static_cast<unsigned>(n);
      korlatMegadva = true;
    } else if (a == "--lassu") {
      auto v = ertek();
      if (!v || !Szam(*v, n) || n > 86400) return std::nullopt;
      b.lassu = static_cast<double>(n);
      lassuMegadva = true;
    } else if (a == "--mag") {
      auto v = ertek();
      if (!v || !Szam(*v, b.mag)) return std::nullopt;
    } else if (a == "--eszkoz" || a == "--konyvtar" || a == "--tmp") {
      auto v = ertek();
      if (!v) return std::nullopt;
      (a == "--eszkoz" ? b.eszkoz : a == "--konyvtar" ? b.konyvtar : b.tmp) = std::string(*v);
    } else {
      return std::nullopt;
    }
  }
  if (b.gyors) {
    if (!ismetlesMegadva) b.ismetles = 3;
    if (!korlatMegadva) b.korlat = 5;
    if (!lassuMegadva) b.lassu = 2.0;
  }
  return b;
}

std::string Konyvtara(const std::string& ut) {
  const std::size_t p = ut.rfind('/');
  return p == std::string::npos ? std::string(".") : ut.substr(0, p);
}

std::string SajatKonyvtar() {
  std::vector<char> puffer(4096);
  const ssize_t n = ::readlink("/proc/self/exe", puffer.data(), puffer.size() - 1);
  if (n <= 0) return ".";
  return Konyvtara(std::string(puffer.data(), static_cast<std::size_t>(n)));
}

// One child process: wall time from fork to wait4, peak resident memory.
struct Futas {
  double ms = 0;
  double mb = 0;
  bool idotullepes = false;
  bool hibas = false;  // nonzero exit or killed by a signal other than the timeout
  int allapot = 0;
};

// Runs `argv` with standard input from /dev/null and standard output and
// error into the given files; the child is killed by SIGALRM after
// `korlat` seconds of wall time (the alarm survives execv).
Futas Gyermek(const std::vector<std::string>& argv, const std::string& kimenet,
              const std::string& hibak, unsigned korlat) {
  std::vector<char*> av;
  for (const auto& s : argv) av.push_back(const_cast<char*>(s.c_str()));
  av.push_back(nullptr);
  Futas f;
  const auto kezdet = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid < 0) {
    std::perror("meres: fork");
    std::exit(1);
  }
  if (pid == 0) {
    const int be = ::open("/dev/null", O_RDONLY);
    const int ki = ::open(kimenet.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int hiba = ::open(hibak.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (be < 0 || ki < 0 || hiba < 0) ::_exit(126);
    ::dup2(be, 0);
    ::dup2(ki, 1);
    ::dup2(hiba, 2);
    ::close(be);
    ::close(ki);
    ::close(hiba);
    ::alarm(korlat);
    ::execv(av[0], av.data());
    ::_exit(127);
  }
  int allapot = 0;
  struct rusage hasznalat {};
  while (::wait4(pid, &allapot, 0, &hasznalat) < 0) {
    if (errno != EINTR) {
      std::perror("meres: wait4");
      std::exit(1);
    }
  }
  const auto veg = std::chrono::steady_clock::now();
  f.ms = std::chrono::duration<double, std::milli>(veg - kezdet).count();
  f.mb = static_cast<double>(hasznalat.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
  f.allapot = allapot;
  if (WIFSIGNALED(allapot) && WTERMSIG(allapot) == SIGALRM) {
    f.idotullepes = true;
  } else if (!WIFEXITED(allapot) || WEXITSTATUS(allapot) != 0) {
    f.hibas = true;
  }
  return f;
}

// Writes or reads exactly n bytes; false at end of file or on error.
bool MindIr(int fd, const void* adat, std::size_t n) {
  const char* p = static_cast<const char*>(adat);
  while (n > 0) {
    const ssize_t k = ::write(fd, p, n);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return false;
    p += k;
    n -= static_cast<std::size_t>(k);
  }
  return true;
}

bool MindOlvas(int fd, void* adat, std::size_t n) {
  char* p = static_cast<char*>(adat);
  while (n > 0) {
    const ssize_t k = ::read(fd, p, n);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return false;
    p += k;
    n -= static_cast<std::size_t>(k);
  }
  return true;
}

// The launcher: a small process forked before meres generates anything, which
// forks, execs and waits for every measured program. Linux carries the peak
// RSS of the forked copy of the parent over into the exec'd child's
// ru_maxrss, so forking from meres itself, after it has held a task of tens
// of megabytes, would put that into every figure. The launcher stays a few
// megabytes, which is then the floor of the MB columns.
//
// Request: korlat, then count of strings, then each string as length + bytes:
// kimenet, hibak, argv... Answer: the Futas struct.
class Indito {
 public:
  Indito() {
    int keres[2], valasz[2];
    if (::pipe2(keres, O_CLOEXEC) != 0 || ::pipe2(valasz, O_CLOEXEC) != 0) {
      std::perror("meres: pipe2");
      std::exit(1);
    }
    pid_ = ::fork();
    if (pid_ < 0) {
      std::perror("meres: fork");
      std::exit(1);
    }
    if (pid_ == 0) {
      ::close(keres[1]);
      ::close(valasz[0]);
      Szolgal(keres[0], valasz[1]);
      ::_exit(0);
    }
    ::close(keres[0]);
    ::close(valasz[1]);
    ki_ = keres[1];
    be_ = valasz[0];
  }

  ~Indito() {
    ::close(ki_);
    ::close(be_);
    int allapot = 0;
    ::waitpid(pid_, &allapot, 0);
  }

  Indito(const Indito&) = delete;
  Indito& operator=(const Indito&) = delete;

  Futas Futtat(const std::vector<std::string>& argv, const std::string& kimenet,
               const std::string& hibak, unsigned korlat) {
    std::string uzenet;
    auto Szam32 = [&](std::uint32_t x) { uzenet.append(reinterpret_cast<const char*>(&x), 4); };
    auto Szoveg = [&](const std::string& x) {
      Szam32(static_cast<std::uint32_t>(x.size()));
      uzenet += x;
    };
    Szam32(korlat);
    Szam32(static_cast<std::uint32_t>(argv.size() + 2));
    Szoveg(kimenet);
    Szoveg(hibak);
    for (const auto& a : argv) Szoveg(a);
    const std::uint32_t hossz = static_cast<std::uint32_t>(uzenet.size());
    Futas f;
    if (!MindIr(ki_, &hossz, 4) || !MindIr(ki_, uzenet.data(), uzenet.size()) ||
        !MindOlvas(be_, &f, sizeof f)) {
      std::fputs("meres: the launcher process is gone\n", stderr);
      std::exit(1);
    }
    return f;
  }

 private:
  static void Szolgal(int be, int ki) {
    for (;;) {
      std::uint32_t hossz = 0;
      if (!MindOlvas(be, &hossz, 4)) return;
      std::string uzenet(hossz, '\0');
      if (!MindOlvas(be, uzenet.data(), hossz)) return;
      std::size_t pos = 0;
      auto Szam32 = [&] {
        std::uint32_t x = 0;
        std::memcpy(&x, uzenet.data() + pos, 4);
        pos += 4;
        return x;
      };
      const unsigned korlat = Szam32();
      const std::uint32_t db = Szam32();
      std::vector<std::string> szovegek;
      for (std::uint32_t i = 0; i < db; ++i) {
        const std::uint32_t n = Szam32();
        szovegek.push_back(uzenet.substr(pos, n));
        pos += n;
      }
      const std::vector<std::string> argv(szovegek.begin() + 2, szovegek.end());
      const Futas f = Gyermek(argv, szovegek[0], szovegek[1], korlat);
      if (!MindIr(ki, &f, sizeof f)) return;
    }
  }

  pid_t pid_ = -1;
  int ki_ = -1;  // requests
  int be_ = -1;  // answers
};

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// True when the two files hold the same bytes.
bool Egyezik(const std::string& a, const std::string& b) {
  std::FILE* fa = std::fopen(a.c_str(), "rb");
  std::FILE* fb = std::fopen(b.c_str(), "rb");
  bool egyezik = fa != nullptr && fb != nullptr;
  std::vector<char> pa(1 << 20), pb(1 << 20);
  while (egyezik) {
    const std::size_t na = std::fread(pa.data(), 1, pa.size(), fa);
    const std::size_t nb = std::fread(pb.data(), 1, pb.size(), fb);
    if (na != nb || std::memcmp(pa.data(), pb.data(), na) != 0) egyezik = false;
    if (na < pa.size()) break;
  }
  if (fa != nullptr) std::fclose(fa);
  if (fb != nullptr) std::fclose(fb);
  return egyezik;
}

// The last line of a file, without its line end.
std::string UtolsoSor(const std::string& ut) {
  std::FILE* f = std::fopen(ut.c_str(), "rb");
  if (f == nullptr) return "";
  std::fseek(f, 0, SEEK_END);
  const long hossz = std::ftell(f);
  const long eleje = std::max(0L, hossz - 256);
  std::fseek(f, eleje, SEEK_SET);
  std::string s(static_cast<std::size_t>(hossz - eleje), '\0');
  s.resize(std::fread(s.data(), 1, s.size(), f));
  std::fclose(f);
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  const std::size_t p = s.rfind('\n');
  return p == std::string::npos ? s : s.substr(p + 1);
}

std::string ElsoSor(const std::string& ut) {
  std::FILE* f = std::fopen(ut.c_str(), "rb");
  if (f == nullptr) return "";
  char puffer[200] = {};
  const char* s = std::fgets(puffer, sizeof puffer, f);
  std::fclose(f);
  std::string ki = s != nullptr ? s : "";
  while (!ki.empty() && ki.back() == '\n') ki.pop_back();
  return ki;
}

bool Fajlba(const std::string& ut, const std::string& adat) {
  std::FILE* f = std::fopen(ut.c_str(), "wb");
  if (f == nullptr) return false;
  const bool jo = std::fwrite(adat.data(), 1, adat.size(), f) == adat.size();
  return std::fclose(f) == 0 && jo;
}

enum Prog { kEszkoz = 0, kPadlo, kReferencia, kCat, kProgDb };
constexpr const char* kProgNev[kProgDb] = {"eszkoz", "padlo", "referencia", "cat"};

struct Eredmeny {
  std::vector<double> ms, mb;
  bool idotullepes = false;
  bool kihagyva = false;
  bool hibas = false;
};

std::string Ido(const Eredmeny& e, unsigned korlat) {
  char s[32];
  if (e.kihagyva) return "-";
  if (e.ms.empty() && e.idotullepes) {
    std::snprintf(s, sizeof s, ">%u", korlat * 1000);
    return s;
  }
  if (e.ms.empty()) return "hiba";
  std::snprintf(s, sizeof s, "%.1f", Median(e.ms));
  return s;
}

std::string Mem(const Eredmeny& e) {
  char s[32];
  if (e.mb.empty()) return "-";
  std::snprintf(s, sizeof s, "%.1f", Median(e.mb));
  return s;
}

std::string Arany(const Eredmeny& szamlalo, const Eredmeny& nevezo, unsigned korlat) {
  char s[32];
  if (nevezo.ms.empty() || szamlalo.kihagyva) return "-";
  const double n = Median(nevezo.ms);
  if (n <= 0) return "-";
  if (szamlalo.ms.empty()) {
    if (!szamlalo.idotullepes) return "-";
    std::snprintf(s, sizeof s, ">%.0f", korlat * 1000.0 / n);
    return s;
  }
  std::snprintf(s, sizeof s, "%.1f", Median(szamlalo.ms) / n);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  // Started first, while meres is still small.
  Indito indito;
  std::optional<Beallitas> b = Ertelmez(argc, argv);
  if (!b) {
    Hasznalat();
    return 2;
  }
  const std::string sajat = SajatKonyvtar();
  if (b->eszkoz.empty()) b->eszkoz = sajat + "/../vesztesegmentes";
  if (b->konyvtar.empty()) b->konyvtar = sajat;
  if (b->tmp.empty()) {
    const char* t = std::getenv("TMPDIR");
    b->tmp = t != nullptr && *t != '\0' ? t : "/tmp";
  }
  const std::string utak[kProgDb] = {b->eszkoz, b->konyvtar + "/padlo",
                                     b->konyvtar + "/referencia", "/bin/cat"};
  for (const auto& ut : utak) {
    if (::access(ut.c_str(), X_OK) != 0) {
      std::fprintf(stderr, "meres: nem futtathato: %s\n", ut.c_str());
      return 2;
    }
  }

  // The tasks: the chosen families with the chosen or default sizes, each
  // family's sizes ascending so that a timed-out reference skips the rest.
  std::vector<Tetel> tetelek;
  const std::vector<Csalad> csaladok = b->csaladok.empty() ? OsszesCsalad() : b->csaladok;
  for (Csalad c : csaladok) {
    std::vector<std::size_t> meretek = b->meretek;
    if (meretek.empty()) {
      for (const Tetel& t : AlapTetelek(b->gyors))
        if (t.csalad == c) meretek.push_back(t.meret);
    }
    std::sort(meretek.begin(), meretek.end());
    meretek.erase(std::unique(meretek.begin(), meretek.end()), meretek.end());
    for (std::size_t m : meretek) {
      if (m < LegkisebbMeret(c) || m > LegnagyobbMeret(c)) {
        std::fprintf(stderr, "meres: %s %zu kihagyva: a meret %zu..%zu lehet\n",
                     std::string(CsaladNev(c)).c_str(), m, LegkisebbMeret(c), LegnagyobbMeret(c));
        continue;
      }
      tetelek.push_back({c, m});
    }
  }

  std::string sablon = b->tmp + "/meres.XXXXXX";
  if (::mkdtemp(sablon.data()) == nullptr) {
    std::perror("meres: mkdtemp");
    return 1;
  }
  const std::string dir = sablon;
  const std::string feladatUt = dir + "/feladat.txt";
  std::string jelentes[kProgDb], kimenet[kProgDb], hibaUt[kProgDb];
  for (int p = 0; p < kProgDb; ++p) {
    jelentes[p] = dir + "/jelentes_" + kProgNev[p] + ".txt";
    kimenet[p] = dir + "/kimenet_" + kProgNev[p] + ".txt";
    hibaUt[p] = dir + "/hiba_" + kProgNev[p] + ".txt";
  }

  std::printf("meres: %d runs per program, interleaved. The tool and referencia are killed\n"
              "  after %u s, and a family's larger sizes skip a program that timed out; a run\n"
              "  over %.0f s is not repeated (n: runs that count). cat: /bin/cat exec'd with no\n"
              "  shell, its stdout redirected to the report by meres. ms: median wall time from\n"
              "  fork to wait4; MB: median ru_maxrss. e/p: eszkoz/padlo, r/e: referencia/eszkoz.\n"
              "  seed %llu, temp dir %s\n"
              "  eszkoz: %s\n\n",
              b->ismetles, b->korlat, b->lassu, static_cast<unsigned long long>(b->mag),
              dir.c_str(), b->eszkoz.c_str());
  std::printf("%-11s %8s %10s | %9s %7s %2s | %8s %6s | %9s %7s %2s | %7s %6s | %6s %7s | %s\n",
              "csalad", "meret", "bajt", "eszkoz ms", "MB", "n", "padlo ms", "MB", "ref ms", "MB",
              "n", "cat ms", "MB", "e/p", "r/e", "itelet (eszkoz)");
  std::fflush(stdout);

  // Limits: the tool and the reference get the timeout; padlo and cat only a
  // safety limit, since they merely copy the file.
  unsigned korlat[kProgDb];
  for (int p = 0; p < kProgDb; ++p)
    korlat[p] = p == kEszkoz || p == kReferencia ? b->korlat : 10 * b->korlat;

  const auto mindenKezdet = std::chrono::steady_clock::now();
  bool baj = false;
  std::optional<Csalad> elozoCsalad;
  bool kihagy[kProgDb] = {};  // timed out at a smaller size of this family
  for (const Tetel& t : tetelek) {
    if (elozoCsalad != t.csalad) std::fill(std::begin(kihagy), std::end(kihagy), false);
    elozoCsalad = t.csalad;
    const std::string csaladNev(CsaladNev(t.csalad));

    std::optional<bool> vart;
    std::size_t bajt = 0;
    {
      Feladvany f = General(t.csalad, t.meret, b->mag);
      vart = f.vart;
      bajt = f.szoveg.size();
      if (!Fajlba(feladatUt, f.szoveg)) {
        std::fprintf(stderr, "meres: %s: iras sikertelen\n", feladatUt.c_str());
        return 1;
      }
    }

    Eredmeny e[kProgDb];
    bool all[kProgDb];  // no more runs of this program at this size
    for (int p = 0; p < kProgDb; ++p) {
      e[p].kihagyva = kihagy[p];
      all[p] = kihagy[p];
    }
    for (int ism = 0; ism < b->ismetles; ++ism) {
      for (int k = 0; k < kProgDb; ++k) {
        const int p = (ism + k) % kProgDb;  // rotate the order between rounds
        if (all[p]) continue;
        std::vector<std::string> av;
        std::string ki = kimenet[p];
        if (p == kCat) {
          av = {utak[p], feladatUt};
          ki = jelentes[p];
        } else {
          av = {utak[p], feladatUt, jelentes[p]};
        }
        const Futas f = indito.Futtat(av, ki, hibaUt[p], korlat[p]);
        if (f.idotullepes) {
          e[p].idotullepes = true;
          all[p] = true;
          kihagy[p] = true;  // larger sizes of this family would take longer still
          if (p == kPadlo || p == kCat) {
            std::printf("!!! %s %s %zu: killed after %u s\n", kProgNev[p], csaladNev.c_str(),
                        t.meret, korlat[p]);
            baj = true;
          }
          continue;
        }
        if (f.hibas) {
          e[p].hibas = true;
          all[p] = true;
          baj = true;
          std::printf("!!! %s %s %zu: wait status %d: %s\n", kProgNev[p], csaladNev.c_str(),
                      t.meret, f.allapot, ElsoSor(hibaUt[p]).c_str());
          continue;
        }
        e[p].ms.push_back(f.ms);
        e[p].mb.push_back(f.mb);
        if (f.ms > b->lassu * 1000) all[p] = true;
      }
    }

    // Checks: the floor and cat copy the task; the reference agrees with the
    // tool; the tool's verdict is the one the family is built to have.
    std::vector<std::string> hibak;
    if (!e[kPadlo].ms.empty() && !Egyezik(jelentes[kPadlo], feladatUt))
      hibak.push_back("padlo output differs from the task");
    if (!e[kCat].ms.empty() && !Egyezik(jelentes[kCat], feladatUt))
      hibak.push_back("cat output differs from the task");
    const std::string itelet = e[kEszkoz].ms.empty() ? "" : UtolsoSor(jelentes[kEszkoz]);
    if (!e[kEszkoz].ms.empty() && !e[kReferencia].ms.empty() &&
        !Egyezik(jelentes[kEszkoz], jelentes[kReferencia]))
      hibak.push_back("reports of eszkoz and referencia differ (referencia: " +
                      UtolsoSor(jelentes[kReferencia]) + ")");
    if (!itelet.empty() && vart) {
      const char* kell = *vart ? "vesztesegmentes" : "nem vesztesegmentes";
      if (itelet != kell) hibak.push_back(std::string("verdict should be: ") + kell);
    }

    std::printf(
        "%-11s %8zu %10zu | %9s %7s %2zu | %8s %6s | %9s %7s %2zu | %7s %6s | %6s %7s | %s\n",
        csaladNev.c_str(), t.meret, bajt, Ido(e[kEszkoz], korlat[kEszkoz]).c_str(),
        Mem(e[kEszkoz]).c_str(), e[kEszkoz].ms.size(), Ido(e[kPadlo], korlat[kPadlo]).c_str(),
        Mem(e[kPadlo]).c_str(), Ido(e[kReferencia], korlat[kReferencia]).c_str(),
        Mem(e[kReferencia]).c_str(), e[kReferencia].ms.size(), Ido(e[kCat], korlat[kCat]).c_str(),
        Mem(e[kCat]).c_str(), Arany(e[kEszkoz], e[kPadlo], korlat[kEszkoz]).c_str(),
        Arany(e[kReferencia], e[kEszkoz], korlat[kReferencia]).c_str(),
        !itelet.empty()               ? itelet.c_str()
        : e[kEszkoz].idotullepes      ? "- (eszkoz: timeout)"
        : e[kEszkoz].kihagyva         ? "- (eszkoz skipped)"
                                      : "?");
    for (const auto& h : hibak) {
      std::printf("!!! MISMATCH %s %zu: %s\n", csaladNev.c_str(), t.meret, h.c_str());
      baj = true;
    }
    std::fflush(stdout);
  }

  const double osszes =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - mindenKezdet).count();
  std::printf("\nosszesen %.1f s%s\n", osszes, baj ? ", HIBAKKAL (see !!! lines)" : "");
  if (!b->megtart) {
    std::remove(feladatUt.c_str());
    for (int p = 0; p < kProgDb; ++p) {
      std::remove(jelentes[p].c_str());
      std::remove(kimenet[p].c_str());
      std::remove(hibaUt[p].c_str());
    }
    ::rmdir(dir.c_str());
  }
  return baj ? 1 : 0;
}
