#include "parancssor/feladatsor_mod.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ostream>

#include "feladat/nevmutatas.h"
#include "parancssor/parancssor.h"

namespace {

void Hiba(std::ostream& hibak, const std::string& nev, const std::string& mi) {
  hibak << "vesztesegmentes: " << NevMutatva(nev) << ": " << mi << '\n';
}

// True when the directory `ut` holds nothing but . and ..; errno set on failure.
bool UresE(const std::string& ut, int& hibakod) {
  DIR* d = ::opendir(ut.c_str());
  if (!d) {
    hibakod = errno;
    return false;
  }
  bool ures = true;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view n = e->d_name;
    if (n != "." && n != "..") {
      ures = false;
      break;
    }
  }
  ::closedir(d);
  hibakod = ures ? 0 : ENOTEMPTY;
  return ures;
}

int TeljesenIr(int fd, const std::string& s) {
  std::size_t kesz = 0;
  while (kesz < s.size()) {
    const ssize_t n = ::write(fd, s.data() + kesz, s.size() - kesz);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    kesz += static_cast<std::size_t>(n);
  }
  return 0;
}

// The signals whose default action ends the process and that can be held back.
sigset_t Jelzesek() {
  sigset_t s;
  sigemptyset(&s);
  for (int j : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ,
                SIGPIPE}) {
    sigaddset(&s, j);
  }
  return s;
}

}  // namespace

int KonyvtarbaIr(const std::string& ut, const std::vector<SorFajl>& fajlok) {
  std::string cel = ut;
  while (cel.size() > 1 && cel.back() == '/') cel.pop_back();
  if (cel.empty()) return ENOENT;
  struct stat st {};
  if (::lstat(cel.c_str(), &st) == 0) {
    if (!S_ISDIR(st.st_mode)) return ENOTDIR;
    int hibakod = 0;
    if (!UresE(cel, hibakod)) return hibakod;
  } else if (errno != ENOENT) {
    return errno;
  }
  const std::size_t per = cel.rfind('/');
  const std::string szulo = per == std::string::npos ? "." : per == 0 ? "/" : cel.substr(0, per);
  std::string ideiglenes = (szulo == "/" ? "" : szulo) + "/.vesztesegmentes-XXXXXX";

  const sigset_t jelzesek = Jelzesek();
  sigset_t regi;
  ::sigprocmask(SIG_BLOCK, &jelzesek, &regi);
  int hibakod = 0;
  std::vector<std::string> irtak;
  int dfd = -1;
  if (!::mkdtemp(ideiglenes.data())) {
    hibakod = errno;
  } else {
    dfd = ::open(ideiglenes.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) hibakod = errno;
  }
  for (std::size_t i = 0; hibakod == 0 && i < fajlok.size(); ++i) {
    const int fd = ::openat(dfd, fajlok[i].nev.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      hibakod = errno;
      break;
    }
    irtak.push_back(fajlok[i].nev);
    hibakod = TeljesenIr(fd, fajlok[i].tartalom);
    if (hibakod == 0 && ::fsync(fd) != 0) hibakod = errno;
    if (::close(fd) != 0 && hibakod == 0) hibakod = errno;
  }
  if (hibakod == 0) {
    // mkdtemp's 0700 becomes what a new directory gets.
    const mode_t maszk = ::umask(0);
    ::umask(maszk);
    if (::fchmod(dfd, 0777 & ~maszk) != 0 || ::fsync(dfd) != 0) hibakod = errno;
  }
  if (hibakod == 0 && ::rename(ideiglenes.c_str(), cel.c_str()) != 0) hibakod = errno;
  if (hibakod == 0) {
    const int sfd = ::open(szulo.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (sfd >= 0) {
      ::fsync(sfd);
      ::close(sfd);
    }
  } else if (dfd >= 0 || !irtak.empty()) {
    for (const std::string& n : irtak) ::unlinkat(dfd, n.c_str(), 0);
    ::rmdir(ideiglenes.c_str());
  }
  if (dfd >= 0) ::close(dfd);
  ::sigprocmask(SIG_SETMASK, &regi, nullptr);
  return hibakod;
}

int General(const std::string& konyvtar, const Kert& kert, std::uint64_t mag, std::size_t darab,
            std::optional<std::size_t> csak, Nyelv nyelv, std::ostream& hibak) {
  const Feladatsor sor = FeladatsorKeszit(kert, mag, darab, csak);
  if (sor.kudarc) {
    const Kudarc& k = *sor.kudarc;
    const std::string probak = std::to_string(k.probak), db = std::to_string(k.hianyDb);
    Hiba(hibak, konyvtar,
         k.tulajdonsag ? Mond(nyelv, Uz::kSorNemTeljesul, {probak, TulajdonsagNev(*k.tulajdonsag), db})
                       : Mond(nyelv, Uz::kSorIsmetlodik, {probak, db}));
    return 4;
  }
  const int hibakod = KonyvtarbaIr(konyvtar, FeladatsorFajlok(sor));
  if (hibakod != 0) {
    Hiba(hibak, konyvtar,
         hibakod == ENOTEMPTY ? Mond(nyelv, Uz::kSorNemUres)
         : hibakod == ENOTDIR ? Mond(nyelv, Uz::kSorNemKonyvtar)
                              : Mond(nyelv, Uz::kNemIrhato, {Ok(hibakod)}));
    return 1;
  }
  return 0;
}
