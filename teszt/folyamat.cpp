#include "teszt/folyamat.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace teszt::e2e {

namespace fs = std::filesystem;

std::string Beolvas(const std::string& ut) {
  std::ifstream be(ut, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>());
}

void Kiir(const std::string& ut, const std::string& tartalom) {
  std::ofstream ki(ut, std::ios::binary | std::ios::trunc);
  ki << tartalom;
  ASSERT_TRUE(ki.good()) << "cannot write " << ut;
}

// Every entry under `konyvtar`, by relative path: file bytes, "<dir>" for a
// directory, "-> target" for a symbolic link (not followed).
std::map<std::string, std::string> Tartalom(const std::string& konyvtar) {
  std::map<std::string, std::string> t;
  for (const auto& e : fs::recursive_directory_iterator(konyvtar)) {
    // lexically: fs::relative would follow a link to the name of its target
    const std::string nev = e.path().lexically_relative(konyvtar).string();
    if (e.is_symlink()) {
      t[nev] = "-> " + fs::read_symlink(e.path()).string();
    } else if (e.is_directory()) {
      t[nev] = "<dir>";
    } else if (e.is_socket()) {
      t[nev] = "<socket>";
    } else {
      t[nev] = Beolvas(e.path().string());
    }
  }
  return t;
}

std::string Kiirhato(const std::string& s) {
  std::string k;
  for (const unsigned char c : s) {
    if (c == '\n') {
      k += "\\n";
    } else if (c == '\r') {
      k += "\\r";
    } else if (c == '\t') {
      k += "\\t";
    } else if (c < 0x20) {
      k += "\\x" + std::string(1, "0123456789abcdef"[c >> 4]) + "0123456789abcdef"[c & 15];
    } else {
      k += static_cast<char>(c);
    }
  }
  return k;
}

// Writes all of `adat` into `fd`; stops early when the reader is gone.
void CsobeIr(int fd, const std::string& adat) {
  std::size_t kesz = 0;
  while (kesz < adat.size()) {
    const ssize_t n = ::write(fd, adat.data() + kesz, adat.size() - kesz);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the program stopped reading
    kesz += static_cast<std::size_t>(n);
  }
}

namespace {

// Makes openat with O_TMPFILE fail with EOPNOTSUPP in this process and the
// programs it runs. Async-signal-safe: called between fork and exec.
bool NevtelenFajlTilt() {
#if defined(__x86_64__)
  constexpr std::uint32_t kTmpfile = static_cast<std::uint32_t>(O_TMPFILE & ~O_DIRECTORY);
  struct sock_filter szuro[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
      // the low half of the flags, on a little-endian machine
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, args[2])),
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kTmpfile, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EOPNOTSUPP & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  struct sock_fprog program = {static_cast<unsigned short>(sizeof szuro / sizeof szuro[0]), szuro};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program, 0, 0) == 0;
#else
  return false;
#endif
}

}  // namespace

Folyamat Indit(const std::string& program, const std::vector<std::string>& args, const Futas& futas,
               const std::string& konyvtar, const std::string& naplo, const std::string& nev) {
  Folyamat f;
  std::vector<std::string> szavak{futas.program.empty() ? program : futas.program};
  szavak.insert(szavak.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : szavak) argv.push_back(s.data());
  argv.push_back(nullptr);
  std::vector<std::string> kornyezet;
  // The locale's variables choose the language of the messages: a test that
  // wants one other than the default sets them itself.
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view v = *e;
    if (v.starts_with("LC_ALL=") || v.starts_with("LC_MESSAGES=") || v.starts_with("LANG=")) continue;
    kornyezet.emplace_back(*e);
  }
  kornyezet.insert(kornyezet.end(), futas.kornyezet.begin(), futas.kornyezet.end());
  std::vector<char*> envp;
  for (std::string& s : kornyezet) envp.push_back(s.data());
  envp.push_back(nullptr);

  f.kiUt = naplo + "/stdout" + nev;
  f.hibaUt = naplo + "/stderr" + nev;
  fs::remove(f.kiUt);  // left empty when the output goes elsewhere
  int ki = -1;
  int kiCso[2] = {-1, -1};
  switch (futas.ki) {
    case Kimenet::kNaplo:
      ki = ::open(f.kiUt.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      break;
    case Kimenet::kZartCso:
      // A pipe whose reading end is closed before the program starts.
      if (::pipe2(kiCso, O_CLOEXEC) == 0) {
        ::close(kiCso[0]);
        ki = kiCso[1];
      }
      break;
    case Kimenet::kTele:
      ki = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
      break;
    case Kimenet::kZart:
      ki = ::open("/dev/null", O_WRONLY | O_CLOEXEC);  // closed in the child
      break;
  }
  int hiba = -1;
  if (futas.hibaTerminal) {
    // The program's end of a pseudo-terminal, passing bytes as they are.
    f.terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    const char* nev = f.terminal >= 0 && ::grantpt(f.terminal) == 0 && ::unlockpt(f.terminal) == 0
                          ? ::ptsname(f.terminal)
                          : nullptr;
    if (nev != nullptr) hiba = ::open(nev, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    struct termios t;
    if (hiba >= 0 && ::tcgetattr(hiba, &t) == 0) {
      t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
      ::tcsetattr(hiba, TCSANOW, &t);
    }
  } else {
    hiba = ::open(f.hibaUt.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  }
  int cso[2] = {-1, -1};
  int be = -1;
  if (futas.bemenet.cso) {
    if (::pipe2(cso, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "pipe: " << std::strerror(errno);
      return f;
    }
    be = cso[0];
  } else {
    be = ::open(futas.bemenet.fajl.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (ki < 0 || hiba < 0 || be < 0) {
    ADD_FAILURE() << "cannot set up the standard streams: " << std::strerror(errno);
    return f;
  }

  const char* konyvtarUt = konyvtar.c_str();
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only async-signal-safe calls from here to execve.
    if (::dup2(be, 0) < 0 || ::dup2(ki, 1) < 0 || ::dup2(hiba, 2) < 0 || ::chdir(konyvtarUt) != 0) ::_exit(126);
    if (futas.felhasznalo &&
        (::setgroups(0, nullptr) != 0 || ::setgid(*futas.felhasznalo) != 0 || ::setuid(*futas.felhasznalo) != 0)) {
      ::_exit(126);
    }
    for (const auto& [mi, mennyi] : futas.korlatok) {
      const struct rlimit k = {mennyi, mennyi};
      if (::setrlimit(mi, &k) != 0) ::_exit(126);
    }
    // The program starts with the default actions and no signal blocked,
    // whatever the tests inherited (under nohup SIGHUP is ignored).
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    for (int j = 1; j < NSIG; ++j) {
      if (j != SIGKILL && j != SIGSTOP) ::sigaction(j, &sa, nullptr);
    }
    sigset_t ures;
    sigemptyset(&ures);
    ::sigprocmask(SIG_SETMASK, &ures, nullptr);
    // Only the three standard streams, whatever the test runner left open.
    ::syscall(SYS_close_range, 3U, ~0U, 0U);
    if (futas.ki == Kimenet::kZart) ::close(1);
    if (futas.bemenet.zart) ::close(0);
    if (futas.nevtelenFajlNelkul && !NevtelenFajlTilt()) ::_exit(126);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(ki);
  ::close(hiba);
  ::close(be);
  if (pid < 0) {
    ADD_FAILURE() << "fork: " << std::strerror(errno);
    if (cso[1] >= 0) ::close(cso[1]);
    return f;
  }
  f.pid = pid;
  f.cso = cso[1];
  return f;
}


Eredmeny Var(Folyamat& f) {
  Eredmeny e;
  if (f.cso >= 0) ::close(f.cso);
  f.cso = -1;
  if (f.pid < 0) return e;
  int st = 0;
  while (::waitpid(f.pid, &st, 0) < 0 && errno == EINTR) {
  }
  f.pid = -1;
  e.allapot = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  e.ki = Beolvas(f.kiUt);
  if (f.terminal < 0) {
    e.hiba = Beolvas(f.hibaUt);
    return e;
  }
  // Every other end is closed now: the master gives what is buffered, then
  // fails with EIO.
  char puffer[4096];
  for (;;) {
    const ssize_t n = ::read(f.terminal, puffer, sizeof puffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    e.hiba.append(puffer, static_cast<std::size_t>(n));
  }
  ::close(f.terminal);
  f.terminal = -1;
  return e;
}


}  // namespace teszt::e2e
