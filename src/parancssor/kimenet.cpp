#include "parancssor/kimenet.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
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

// The temporary file to remove when a signal ends the process. Only the
// handler reads these; they are set with the signals blocked.
char gIdeiglenes[4096];
volatile sig_atomic_t gVanIdeiglenes = 0;

constexpr int kJelzesek[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void Megszakitva(int jelzes) {
  if (gVanIdeiglenes) ::unlink(gIdeiglenes);
  // SA_RESETHAND restored the default action: the signal now ends the process
  // as it would have without the handler.
  ::raise(jelzes);
}

// Installs the handler for each signal whose action is the default one (an
// ignored signal stays ignored, as under nohup).
void JelzesekKezelese() {
  static bool kesz = false;
  if (kesz) return;
  kesz = true;
  for (const int j : kJelzesek) {
    struct sigaction regi {};
    if (::sigaction(j, nullptr, &regi) != 0 || regi.sa_handler != SIG_DFL) continue;
    struct sigaction uj {};
    uj.sa_handler = Megszakitva;
    uj.sa_flags = SA_RESETHAND;
    sigemptyset(&uj.sa_mask);
    ::sigaction(j, &uj, nullptr);
  }
}

// Blocks the signals above for its lifetime, so that the handler never sees
// a temporary file half registered.
class JelzesZar {
 public:
  JelzesZar() {
    sigset_t s;
    sigemptyset(&s);
    for (const int j : kJelzesek) sigaddset(&s, j);
    ::sigprocmask(SIG_BLOCK, &s, &regi_);
  }
  ~JelzesZar() { ::sigprocmask(SIG_SETMASK, &regi_, nullptr); }

 private:
  sigset_t regi_;
};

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
  cel_ = p;

  JelzesekKezelese();
  std::string sablon = Konyvtar(p) + "/.vesztesegmentes-XXXXXX";
  const JelzesZar zar;
  fd_ = ::mkostemp(sablon.data(), O_CLOEXEC);
  if (fd_ < 0) return errno;
  ideiglenes_ = sablon;
  if (sablon.size() < sizeof gIdeiglenes) {
    std::memcpy(gIdeiglenes, sablon.c_str(), sablon.size() + 1);
    gVanIdeiglenes = 1;
  }
  puffer_.Kot(fd_, true);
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
  if (::close(fd_) != 0 && hiba == 0) hiba = errno;
  fd_ = -1;
  if (hiba == 0) {
    const JelzesZar zar;
    if (::rename(ideiglenes_.c_str(), cel_.c_str()) == 0) {
      ideiglenes_.clear();
      gVanIdeiglenes = 0;
    } else {
      hiba = errno;
    }
  }
  if (hiba != 0) Elvet();
  return hiba;
}

void JelentesFajl::Elvet() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!ideiglenes_.empty()) {
    ::unlink(ideiglenes_.c_str());
    ideiglenes_.clear();
    gVanIdeiglenes = 0;
  }
}
