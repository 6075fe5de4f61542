#include "parancssor/kimenet.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <sys/random.h>
#include <time.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

FdPuffer::FdPuffer(int fd) : fd_(fd), puffer_(std::size_t{1} << 16) {
  setp(puffer_.data(), puffer_.data() + puffer_.size());
}

bool FdPuffer::Ir(const char* s, std::size_t n) {
  if (hibakod_ != 0) return false;
  while (n > 0) {
    const ssize_t irt = ::write(fd_, s, n);
    if (irt < 0) {
      if (errno == EINTR) continue;
      hibakod_ = errno;
      return false;
    }
    s += irt;
    n -= static_cast<std::size_t>(irt);
  }
  return true;
}

bool FdPuffer::Urit() {
  const bool jo = Ir(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(puffer_.data(), puffer_.data() + puffer_.size());
  return jo;
}

FdPuffer::int_type FdPuffer::overflow(int_type c) {
  if (!Urit()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

std::streamsize FdPuffer::xsputn(const char* s, std::streamsize n) {
  const auto meret = static_cast<std::size_t>(n);
  if (meret > static_cast<std::size_t>(epptr() - pptr())) {
    if (!Urit()) return 0;
    if (meret >= puffer_.size()) return Ir(s, meret) ? n : 0;
  }
  std::memcpy(pptr(), s, meret);
  pbump(static_cast<int>(n));
  return n;
}

int FdPuffer::sync() {
  if (!Urit()) return -1;
#ifdef SYNC_FILE_RANGE_WRITE
  // Only a hint: a file system that cannot do it is synced in full later.
  if (visszair_) (void)::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
  return 0;
}

namespace {

// The temporary file to remove when a signal ends the process: its base name
// in the directory gKonyvtar. Only the handler reads these; they are set with
// the signals blocked.
char gIdeiglenes[64];
volatile sig_atomic_t gKonyvtar = -1;
volatile sig_atomic_t gVanIdeiglenes = 0;

// The signals whose default action ends the process and that a handler may
// catch (all but SIGKILL and SIGSTOP): SIGKILL is why the temporary file has
// no name where it can.
sigset_t Jelzesek() {
  sigset_t s;
  sigemptyset(&s);
  for (const int j : {SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGUSR1, SIGSEGV, SIGUSR2,
                      SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO, SIGSYS}) {
    sigaddset(&s, j);
  }
#ifdef SIGSTKFLT
  sigaddset(&s, SIGSTKFLT);
#endif
#ifdef SIGPWR
  sigaddset(&s, SIGPWR);
#endif
  for (int j = SIGRTMIN; j <= SIGRTMAX; ++j) sigaddset(&s, j);
  return s;
}

extern "C" void Megszakitva(int jelzes) {
  // Only async-signal-safe calls here.
  const int hiba = errno;
  if (gVanIdeiglenes) ::unlinkat(gKonyvtar, gIdeiglenes, 0);
  gVanIdeiglenes = 0;
  // The default action again, and the signal once more: it is blocked while
  // the handler runs, and ends the process as it would have without the
  // handler as soon as the handler returns.
  struct sigaction alap {};
  alap.sa_handler = SIG_DFL;
  sigemptyset(&alap.sa_mask);
  ::sigaction(jelzes, &alap, nullptr);
  ::raise(jelzes);
  errno = hiba;
}

// Installs the handler for each signal above whose action is the default one
// (an ignored signal stays ignored, as under nohup, and a handler someone
// else installed stays).
void JelzesekKezelese() {
  static bool kesz = false;
  if (kesz) return;
  kesz = true;
  const sigset_t jelzesek = Jelzesek();
  for (int j = 1; j <= SIGRTMAX; ++j) {
    if (sigismember(&jelzesek, j) != 1) continue;
    struct sigaction regi {};
    if (::sigaction(j, nullptr, &regi) != 0 || (regi.sa_flags & SA_SIGINFO) != 0 || regi.sa_handler != SIG_DFL) {
      continue;
    }
    struct sigaction uj {};
    uj.sa_handler = Megszakitva;
    uj.sa_flags = SA_RESETHAND;
    uj.sa_mask = jelzesek;  // one handler at a time
    ::sigaction(j, &uj, nullptr);
  }
}

// Blocks the signals above for its lifetime, so that the handler never sees
// a temporary file half registered.
class JelzesZar {
 public:
  JelzesZar() {
    const sigset_t s = Jelzesek();
    ::sigprocmask(SIG_BLOCK, &s, &regi_);
  }
  ~JelzesZar() { ::sigprocmask(SIG_SETMASK, &regi_, nullptr); }

 private:
  sigset_t regi_;
};

// A fresh name for a temporary file: .vesztesegmentes- and six random letters
// and digits.
std::string IdeiglenesNev() {
  static constexpr char kJelek[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::uint64_t szamlalo = 0;
  unsigned char veletlen[6];
  if (::getrandom(veletlen, sizeof veletlen, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof veletlen)) {
    // No random bytes yet: the time, the process and a counter differ enough
    // for O_EXCL and linkat to retry on a clash.
    struct timespec most {};
    ::clock_gettime(CLOCK_REALTIME, &most);
    std::uint64_t x = static_cast<std::uint64_t>(most.tv_nsec) ^ (static_cast<std::uint64_t>(most.tv_sec) << 30) ^
                      (static_cast<std::uint64_t>(::getpid()) << 20) ^ (++szamlalo * 0x9E3779B97F4A7C15ULL);
    for (unsigned char& b : veletlen) {
      x ^= x >> 29;
      x *= 0xBF58476D1CE4E5B9ULL;
      b = static_cast<unsigned char>(x >> 56);
    }
  }
  std::string nev = ".vesztesegmentes-";
  for (const unsigned char b : veletlen) nev.push_back(kJelek[b % (sizeof kJelek - 1)]);
  return nev;
}

// How many names IdeiglenesNev is asked for before a clash is given up as EEXIST.
constexpr int kProbak = 100;

// The directory part of a path that does not end with '/'.
std::string Konyvtar(const std::string& ut) {
  const std::size_t perjel = ut.find_last_of('/');
  if (perjel == std::string::npos) return ".";
  if (perjel == 0) return "/";
  return ut.substr(0, perjel);
}

// The target of the symbolic link `ut`, or an errno.
int LinkCel(const std::string& ut, std::string& cel) {
  std::string puffer(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink(ut.c_str(), puffer.data(), puffer.size());
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) < puffer.size()) {
      cel.assign(puffer.data(), static_cast<std::size_t>(n));
      return 0;
    }
    puffer.resize(puffer.size() * 2);
  }
}

}  // namespace

JelentesFajl::JelentesFajl() : folyam_(&puffer_) {}

JelentesFajl::~JelentesFajl() {
  if (kozvetlen_) {
    if (fd_ >= 0) ::close(fd_);
  } else {
    Elvet();
  }
  if (konyvtar_ >= 0) ::close(konyvtar_);
}

int JelentesFajl::Megnyit(const char* ut) {
  // Follow symbolic links one by one, so that a link the kernel keeps for an
  // open descriptor (a link inside /proc) is recognized as such.
  std::string p = ut;
  if (p.empty()) return ENOENT;
  struct stat st {};
  bool van = false;
  for (int ugras = 0;; ++ugras) {
    if (::lstat(p.c_str(), &st) != 0) {
      if (errno != ENOENT) return errno;
      break;
    }
    if (!S_ISLNK(st.st_mode)) {
      van = true;
      break;
    }
    if (ugras == 40) return ELOOP;
    const std::string konyvtar = Konyvtar(p);
    struct statfs fs {};
    if (::statfs(konyvtar.c_str(), &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC) {
      // A regular file behind it continues where the shell's `>` or `>>`
      // left it, instead of being emptied under its other writers.
      struct stat cel {};
      const bool rendes = ::stat(ut, &cel) == 0 && S_ISREG(cel.st_mode);
      fd_ = ::open(ut, O_WRONLY | O_CLOEXEC | O_NOCTTY | (rendes ? O_APPEND : O_TRUNC));
      if (fd_ < 0) return errno;
      kozvetlen_ = true;
      puffer_.Kot(fd_);
      return 0;
    }
    std::string cel;
    if (const int h = LinkCel(p, cel)) return h;
    p = (!cel.empty() && cel[0] == '/') ? cel : konyvtar + "/" + cel;
  }
  if (van && S_ISDIR(st.st_mode)) return EISDIR;
  if (van && !S_ISREG(st.st_mode)) {
    fd_ = ::open(ut, O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) return errno;
    kozvetlen_ = true;
    puffer_.Kot(fd_);
    return 0;
  }

  // A name ending in '/' can only be a directory.
  if (p.back() == '/') return EISDIR;
  if (van) {
    // A report the user may not write is not replaced either.
    if (::access(p.c_str(), W_OK) != 0) return errno;
    jogok_ = st.st_mode & 0777;
    vanRegi_ = true;
    tulajdonos_ = st.st_uid;
    csoport_ = st.st_gid;
  } else {
    const mode_t maszk = ::umask(0);
    ::umask(maszk);
    jogok_ = 0666 & ~maszk;
  }
  const std::size_t perjel = p.find_last_of('/');
  cel_ = perjel == std::string::npos ? p : p.substr(perjel + 1);
  konyvtar_ = ::open(Konyvtar(p).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (konyvtar_ < 0) return errno;

  JelzesekKezelese();
  const JelzesZar zar;
  fd_ = ::openat(konyvtar_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd_ >= 0) {
    nevtelen_ = true;
  } else if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
    // No unnamed files on this file system (or kernel): a named one.
    for (int proba = 0; proba < kProbak && fd_ < 0; ++proba) {
      std::string nev = IdeiglenesNev();
      fd_ = ::openat(konyvtar_, nev.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
      if (fd_ >= 0) {
        ideiglenes_ = std::move(nev);
      } else if (errno != EEXIST) {
        return errno;
      }
    }
    if (fd_ < 0) return EEXIST;
    std::memcpy(gIdeiglenes, ideiglenes_.c_str(), ideiglenes_.size() + 1);
    gKonyvtar = konyvtar_;
    gVanIdeiglenes = 1;
  } else {
    return errno;
  }
  puffer_.Kot(fd_, true);
  return 0;
}

// Puts the finished temporary file in place of the report; returns 0 or an
// errno. An unnamed one first gets a temporary name beside the report (there
// is no way to link a file over an existing name), which the rename replaces
// at once; the signals are blocked in between.
int JelentesFajl::Helyere() {
  const JelzesZar zar;
  if (nevtelen_) {
    int hiba = EEXIST;
    char sajat[64];
    std::snprintf(sajat, sizeof sajat, "/proc/self/fd/%d", fd_);
    for (int proba = 0; proba < kProbak && hiba == EEXIST; ++proba) {
      std::string nev = IdeiglenesNev();
      // Through /proc as any user may; without /proc by the descriptor
      // itself, which needs CAP_DAC_READ_SEARCH.
      hiba = ::linkat(AT_FDCWD, sajat, konyvtar_, nev.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
      if (hiba != 0 && hiba != EEXIST) {
        if (::linkat(fd_, "", konyvtar_, nev.c_str(), AT_EMPTY_PATH) == 0) hiba = 0;
      }
      if (hiba == 0) ideiglenes_ = std::move(nev);
    }
    if (hiba != 0) return hiba;
    std::memcpy(gIdeiglenes, ideiglenes_.c_str(), ideiglenes_.size() + 1);
    gKonyvtar = konyvtar_;
    gVanIdeiglenes = 1;
  }
  if (::renameat(konyvtar_, ideiglenes_.c_str(), konyvtar_, cel_.c_str()) != 0) return errno;
  ideiglenes_.clear();
  gVanIdeiglenes = 0;
  return 0;
}

int JelentesFajl::Lezar() {
  folyam_.flush();
  int hiba = puffer_.Hibakod();
  if (hiba == 0 && !folyam_) hiba = EIO;
  if (kozvetlen_) {
    if (fd_ >= 0 && ::close(fd_) != 0 && hiba == 0) hiba = errno;
    fd_ = -1;
    return hiba;
  }
  if (hiba == 0 && vanRegi_) {
    struct stat uj {};
    if (::fstat(fd_, &uj) == 0 && (uj.st_uid != tulajdonos_ || uj.st_gid != csoport_)) {
      // As far as the user may: root keeps the owner, others at least a
      // group they belong to; otherwise the file is the user's own.
      if (::fchown(fd_, tulajdonos_, csoport_) != 0 && ::fchown(fd_, static_cast<uid_t>(-1), csoport_) != 0) {
        errno = 0;
      }
    }
  }
  if (hiba == 0 && ::fchmod(fd_, jogok_) != 0) hiba = errno;
  if (hiba == 0 && ::fsync(fd_) != 0) hiba = errno;
  if (hiba == 0) hiba = Helyere();
  if (::close(fd_) != 0 && hiba == 0) hiba = errno;
  fd_ = -1;
  if (hiba != 0) Elvet();
  return hiba;
}

void JelentesFajl::Elvet() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!ideiglenes_.empty()) {
    const JelzesZar zar;
    ::unlinkat(konyvtar_, ideiglenes_.c_str(), 0);
    ideiglenes_.clear();
    gVanIdeiglenes = 0;
  }
}
