#include "parancssor/feladatsor_mod.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ostream>

#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "feladat/nevmutatas.h"
#include "feladat/sha256.h"
#include "feladatsor/atnevezes.h"
#include "feladatsor/moodle.h"
#include "feladatsor/osztaly.h"
#include "feladatsor/nyomtat.h"
#include "feladatsor/prairielearn.h"
#include "parancssor/kimenet.h"
#include "parancssor/hibakodok.h"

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
  // ENOTEMPTY is set for a directory with entries, so the caller can pass hibakod on as its own
  // result without telling the cases apart.
  hibakod = ures ? 0 : ENOTEMPTY;
  return ures;
}

int TeljesenIr(int fd, std::string_view s) {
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

// Removes the files of the directory open at `fd` (not its subdirectories)
// and closes it.
void Kiurit(int fd) {
  DIR* d = ::fdopendir(fd);
  if (!d) {
    ::close(fd);
    return;
  }
  std::vector<std::string> nevek;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view n = e->d_name;
    if (n != "." && n != "..") nevek.emplace_back(n);
  }
  for (const std::string& n : nevek) ::unlinkat(fd, n.c_str(), 0);
  ::closedir(d);
}

// The signals whose default action ends the process and that can be held back.
sigset_t Jelzesek() {
  sigset_t s;
  sigemptyset(&s);
  // SIGKILL is not listed because it cannot be blocked. With SIGXFSZ held back, a write beyond the
  // file size limit fails with EFBIG instead of ending the process, so the cleanup still runs.
  for (int j : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ,
                SIGPIPE}) {
    sigaddset(&s, j);
  }
  return s;
}

}  // namespace

KonyvtarIro::~KonyvtarIro() {
  if (!kesz_) Elvet();
}

int KonyvtarIro::Kezd(const std::string& ut) {
  cel_ = ut;
  while (cel_.size() > 1 && cel_.back() == '/') cel_.pop_back();
  if (cel_.empty()) return ENOENT;
  struct stat st {};
  if (::lstat(cel_.c_str(), &st) == 0) {
    if (!S_ISDIR(st.st_mode)) return ENOTDIR;
    int hibakod = 0;
    if (!UresE(cel_, hibakod)) return hibakod;
  } else if (errno != ENOENT) {
    return errno;
  }
  const std::size_t per = cel_.rfind('/');
  szulo_ = per == std::string::npos ? "." : per == 0 ? "/" : cel_.substr(0, per);
  std::string ideiglenes = (szulo_ == "/" ? "" : szulo_) + "/.vesztesegmentes-XXXXXX";
  if (!::mkdtemp(ideiglenes.data())) return errno;
  ideiglenes_ = std::move(ideiglenes);
  dfd_ = ::open(ideiglenes_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd_ < 0) {
    const int hibakod = errno;
    Elvet();
    return hibakod;
  }
  return 0;
}

int KonyvtarIro::Ir(const std::string& nev, std::string_view tartalom, bool hozza) {
  // A name with '/' lies in subdirectories, made as they are first needed.
  for (std::size_t p = nev.find('/'); p != std::string::npos; p = nev.find('/', p + 1)) {
    const std::string al = nev.substr(0, p);
    if (std::find(konyvtarak_.begin(), konyvtarak_.end(), al) != konyvtarak_.end()) continue;
    if (::mkdirat(dfd_, al.c_str(), 0777) != 0) return errno;
    konyvtarak_.push_back(al);
  }
  const bool uj = !hozza || std::find(hozzak_.begin(), hozzak_.end(), nev) == hozzak_.end();
  const int fd = ::openat(dfd_, nev.c_str(), O_WRONLY | O_CLOEXEC | (uj ? O_CREAT | O_EXCL : O_APPEND), 0666);
  if (fd < 0) return errno;
  if (uj && hozza) hozzak_.push_back(nev);
  int hibakod = TeljesenIr(fd, tartalom);
  if (::close(fd) != 0 && hibakod == 0) hibakod = errno;
  return hibakod;
}

int KonyvtarIro::Befejez() {
  // mkdtemp's 0700 becomes what a new directory gets; every file reaches the
  // disk before the directory takes its place.
  const mode_t maszk = ::umask(0);
  ::umask(maszk);
  if (::fchmod(dfd_, 0777 & ~maszk) != 0 || ::syncfs(dfd_) != 0 || ::fsync(dfd_) != 0) return errno;
  if (::rename(ideiglenes_.c_str(), cel_.c_str()) != 0) return errno;
  kesz_ = true;
  ::close(dfd_);
  dfd_ = -1;
  const int sfd = ::open(szulo_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (sfd >= 0) {
    ::fsync(sfd);
    ::close(sfd);
  }
  return 0;
}

void KonyvtarIro::Elvet() {
  if (dfd_ >= 0) {
    // Only this writer made what the new directory holds: the files in it and
    // in its subdirectories, read back rather than remembered.
    for (auto k = konyvtarak_.rbegin(); k != konyvtarak_.rend(); ++k) {
      const int al = ::openat(dfd_, k->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (al >= 0) Kiurit(al);
      ::unlinkat(dfd_, k->c_str(), AT_REMOVEDIR);
    }
    Kiurit(dfd_);
    dfd_ = -1;
  }
  if (!ideiglenes_.empty()) ::rmdir(ideiglenes_.c_str());
  ideiglenes_.clear();
  hozzak_.clear();
  konyvtarak_.clear();
}

int KonyvtarbaIr(const std::string& ut, const std::vector<SorFajl>& fajlok) {
  const sigset_t jelzesek = Jelzesek();
  sigset_t regi;
  ::sigprocmask(SIG_BLOCK, &jelzesek, &regi);
  int hibakod = 0;
  {
    KonyvtarIro iro;
    hibakod = iro.Kezd(ut);
    for (std::size_t i = 0; hibakod == 0 && i < fajlok.size(); ++i) hibakod = iro.Ir(fajlok[i].nev, fajlok[i].tartalom);
    if (hibakod == 0) hibakod = iro.Befejez();
  }
  ::sigprocmask(SIG_SETMASK, &regi, nullptr);
  return hibakod;
}

namespace {

// The failure `hibakod` of writing the directory `ut`, told on `hibak` in
// one line. Returns the exit status.
int KonyvtarHiba(const std::string& ut, int hibakod, Nyelv nyelv, std::ostream& hibak) {
  Hiba(hibak, ut,
       hibakod == ENOTEMPTY ? Mond(nyelv, Uz::kSorNemUres)
       : hibakod == ENOTDIR ? Mond(nyelv, Uz::kSorNemKonyvtar)
                            : Mond(nyelv, Uz::kNemIrhato, {Ok(hibakod, nyelv)}));
  return 1;
}

// KonyvtarbaIr, its failure told on `hibak` in one line naming `ut`. Returns
// the exit status.
int KonyvtarbaIrVagyHiba(const std::string& ut, const std::vector<SorFajl>& fajlok, Nyelv nyelv,
                         std::ostream& hibak) {
  const int hibakod = KonyvtarbaIr(ut, fajlok);
  return hibakod == 0 ? 0 : KonyvtarHiba(ut, hibakod, nyelv, hibak);
}

}  // namespace

namespace {

// "3" or "2-4".
std::string TartomanyIras(const Tartomany& t) {
  return t.tol == t.ig ? std::to_string(t.tol) : std::to_string(t.tol) + "-" + std::to_string(t.ig);
}

// The option of `t` with its value as the request gives it ("--bal 0"); for
// a property the request leaves open, its default ("--semak 2-3").
std::string KapcsoloErtekkel(const Kert& kert, Tulajdonsag t, Nyelv nyelv) {
  const TulajdonsagLeiras& l = TulajdonsagLeirasa(t);
  std::string ki = "--" + std::string(KapcsoloNev(l, nyelv)) + " ";
  switch (l.fajta) {
    case TulajdonsagFajta::kTartomany:
      return ki + TartomanyIras((kert.*l.tartomany).value_or(l.alap.value_or(Tartomany{})));
    case TulajdonsagFajta::kIgenNem: return ki + std::string(IgenNemSzo(kert.*l.igenNem == true, nyelv));
    case TulajdonsagFajta::kNormalforma:
      return ki + (kert.*l.normalforma ? NormalformaNev(*(kert.*l.normalforma)) : "");
  }
  return ki;
}

// The request a failure is about, in the user's own options: the property
// missed, and the range it could not be drawn beside; of the two, a default
// the request left open is named as the default.
std::string KudarcOka(const Kert& kert, const Kudarc& k, Nyelv nyelv) {
  if (k.elfajulas) {
    const ElfajulasLeiras& l = kElfajulasTabla[static_cast<std::size_t>(*k.elfajulas)];
    return Mond(nyelv, Uz::kSorNemEngedett, {Mond(nyelv, l.kizaras), nyelv == Nyelv::kAngol ? l.angol : l.nev});
  }
  const Tulajdonsag t = *k.tulajdonsag;
  if (!k.utkozik) return KapcsoloErtekkel(kert, t, nyelv);
  const Tulajdonsag u = *k.utkozik;
  const bool tKert = KertE(kert, TulajdonsagLeirasa(t)), uKert = KertE(kert, TulajdonsagLeirasa(u));
  const std::string ti = KapcsoloErtekkel(kert, t, nyelv), ui = KapcsoloErtekkel(kert, u, nyelv);
  if (tKert && uKert) return Mond(nyelv, Uz::kSorKertMellett, {ti, ui});
  if (tKert) return Mond(nyelv, Uz::kSorAlapMellett, {ti, ui});
  if (uKert) return Mond(nyelv, Uz::kSorAlapMellett, {ui, ti});
  return Mond(nyelv, Uz::kSorAlapertek, {ti});
}

}  // namespace

namespace {

// The signal that asked a long --general to stop, 0 while none has.
volatile sig_atomic_t gMegallito = 0;

extern "C" void Megallit(int jelzes) { gMegallito = jelzes; }

// The signals a user stops a run with, caught for its lifetime where their
// action is the default one (an ignored one stays ignored, as under nohup).
class Megallitas {
 public:
  Megallitas() {
    for (std::size_t i = 0; i < kJelzesek.size(); ++i) {
      struct sigaction uj {};
      uj.sa_handler = Megallit;
      sigemptyset(&uj.sa_mask);
      if (::sigaction(kJelzesek[i], nullptr, &regi_[i]) == 0 && !(regi_[i].sa_flags & SA_SIGINFO) &&
          regi_[i].sa_handler == SIG_DFL) {
        ::sigaction(kJelzesek[i], &uj, nullptr);
        fogva_[i] = true;
      }
    }
  }
  ~Megallitas() {
    for (std::size_t i = 0; i < kJelzesek.size(); ++i) {
      if (fogva_[i]) ::sigaction(kJelzesek[i], &regi_[i], nullptr);
    }
  }
  Megallitas(const Megallitas&) = delete;
  Megallitas& operator=(const Megallitas&) = delete;

 private:
  static constexpr std::array<int, 4> kJelzesek = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
  std::array<struct sigaction, 4> regi_{};
  std::array<bool, 4> fogva_{};
};

// "42 s" or "7 perc" ("7 min").
std::string Idotartam(double mp, Nyelv nyelv) {
  if (mp < 120) return Mond(nyelv, Uz::kSorMasodperc, {std::to_string(static_cast<long long>(mp + 0.5))});
  return Mond(nyelv, Uz::kSorPerc, {std::to_string(static_cast<long long>(mp / 60 + 0.5))});
}

// "12 MB" (at least 1).
std::string Meret(double bajt) {
  return std::to_string(std::max<long long>(1, static_cast<long long>(bajt / 1e6 + 0.5))) + " MB";
}

}  // namespace

int General(const std::string& konyvtar, const Kert& kert, std::uint64_t mag, std::size_t darab,
            std::optional<std::size_t> csak, Nyelv nyelv, std::ostream& hibak) {
  // Caught before the new directory exists, so that no signal finds it unwatched.
  const Megallitas megallitas;
  gMegallito = 0;
  KonyvtarIro iro;
  if (const int hibakod = iro.Kezd(konyvtar)) return KonyvtarHiba(konyvtar, hibakod, nyelv, hibak);
  const bool terminal = ::isatty(STDERR_FILENO) == 1;
  const std::size_t osszes = csak ? 1 : darab;
  const auto kezdet = std::chrono::steady_clock::now();
  auto utolsoKiiras = kezdet;
  std::size_t keszDb = 0;
  double bajtok = 0;
  bool kiirva = false;  // the progress line stands on the terminal
  int hibakod = iro.Ir("index.json", IndexEleje(1), true);
  const Feladatsor sor =
      FeladatsorKeszit(kert, mag, darab, csak, [&](const Feladatsor& s, Valtozat&& v) {
        for (const SorFajl& f : ValtozatFajlok(s, v)) {
          if (hibakod == 0) hibakod = iro.Ir(f.nev, f.tartalom);
          bajtok += static_cast<double>(f.tartalom.size());
        }
        std::string bejegyzes = IndexBejegyzes(s, v);
        if (keszDb) bejegyzes.insert(bejegyzes.begin(), ',');
        if (hibakod == 0) hibakod = iro.Ir("index.json", bejegyzes, true);
        bajtok += static_cast<double>(bejegyzes.size());
        ++keszDb;
        const auto most = std::chrono::steady_clock::now();
        const double eltelt = std::chrono::duration<double>(most - kezdet).count();
        if (osszes > kBecslesHatar && keszDb == 100) {
          // What the whole will take, from the first hundred.
          const double arany = static_cast<double>(osszes) / static_cast<double>(keszDb);
          Hiba(hibak, konyvtar,
               Mond(nyelv, Uz::kSorBecsles,
                    {std::to_string(osszes), Idotartam(eltelt * arany, nyelv), Meret(bajtok * arany)}));
          hibak.flush();
        }
        if (terminal && (most - utolsoKiiras > std::chrono::milliseconds(250) || keszDb == osszes)) {
          utolsoKiiras = most;
          hibak << "\r" << Mond(nyelv, Uz::kSorHaladas, {std::to_string(keszDb), std::to_string(osszes)})
                << std::flush;
          kiirva = true;
        }
        return hibakod == 0 && gMegallito == 0;
      });
  if (kiirva) hibak << "\r\033[K" << std::flush;
  if (gMegallito != 0) {
    // Stopped: nothing of the set stays, and the process ends by the signal.
    iro.Elvet();
    const int jelzes = gMegallito;
    struct sigaction alap {};
    alap.sa_handler = SIG_DFL;
    sigemptyset(&alap.sa_mask);
    ::sigaction(jelzes, &alap, nullptr);
    ::raise(jelzes);
    return 128 + jelzes;  // where the signal is held back
  }
  if (sor.kudarc) {
    const Kudarc& k = *sor.kudarc;
    const std::string probak = std::to_string(k.probak), db = std::to_string(k.hianyDb);
    const std::string miert = k.tulajdonsag || k.elfajulas
                                  ? Mond(nyelv, Uz::kSorNemTeljesul, {probak, db, KudarcOka(kert, k, nyelv)})
                                  : Mond(nyelv, Uz::kSorIsmetlodik, {probak, db});
    Hiba(hibak, konyvtar,
         k.sorszam <= 1 ? Mond(nyelv, Uz::kSorSemmiNemKeszult, {miert})
                        : Mond(nyelv, Uz::kSorNemKeszult,
                               {std::to_string(k.sorszam), std::to_string(k.sorszam - 1), miert}));
    return 4;
  }
  if (hibakod == 0) hibakod = iro.Ir("index.json", kIndexVege, true);
  if (hibakod == 0) hibakod = iro.Befejez();
  if (hibakod != 0) return KonyvtarHiba(konyvtar, hibakod, nyelv, hibak);
  return 0;
}

namespace {

// All bytes of the file `ut`, or nothing with errno in `hibakod`.
std::optional<std::string> FajlOlvas(const std::string& ut, int& hibakod) {
  std::ifstream be(ut, std::ios::binary);
  if (!be) {
    // Streams do not promise to set errno, so a fixed code is used when it is 0; otherwise the
    // failure would be reported with code 0.
    hibakod = errno ? errno : ENOENT;
    return std::nullopt;
  }
  std::string s((std::istreambuf_iterator<char>(be)), std::istreambuf_iterator<char>());
  if (be.bad()) {
    hibakod = errno ? errno : EIO;
    return std::nullopt;
  }
  return s;
}

// The variant's number from its file name ("007.txt" -> 7); 0 when it has none.
std::size_t Sorszam(const std::string& fajl) {
  std::size_t n = 0;
  for (char c : fajl) {
    if (c < '0' || c > '9') break;
    n = n * 10 + static_cast<std::size_t>(c - '0');
  }
  return n;
}

// Writes `tartalom` into the file `ut` as the report is written. Returns the exit status.
int FajlbaIr(const std::string& ut, const std::string& tartalom, Nyelv nyelv, std::ostream& hibak) {
  JelentesFajl fajl;
  int hibakod = fajl.Megnyit(ut.c_str());
  if (hibakod == 0) {
    fajl.Folyam() << tartalom;
    // The insertion is not checked on its own; the result comes from Lezar, which is called only
    // after a successful open.
    hibakod = fajl.Lezar();
  }
  if (hibakod != 0) {
    Hiba(hibak, ut, Mond(nyelv, Uz::kNemIrhato, {Ok(hibakod, nyelv)}));
    return 1;
  }
  return 0;
}

// The last part of the path `ut`, trailing slashes left out.
std::string AlapNev(std::string ut) {
  while (ut.size() > 1 && ut.back() == '/') ut.pop_back();
  // "a/sor/" gives "sor", a name without a slash is returned whole, and "/" gives an empty string.
  const std::size_t p = ut.rfind('/');
  return p == std::string::npos ? ut : ut.substr(p + 1);
}

}  // namespace

bool TankonyviOlvas(std::unique_ptr<Feladat>& feladat, std::vector<Botlas>& okok, std::string_view nev, Nyelv nyelv,
                    std::ostream& hibak) {
  std::optional<TankonyviOlvasat> o = TankonyviOlvasatKeres(*feladat, OlvasasCel::kTankonyvi);
  if (!o) return true;
  if (o->tobbErtekuSor != 0) {
    Hiba(hibak, std::string(nev), Mond(nyelv, Uz::kTobbErtekuNemOlvashato, {std::to_string(o->tobbErtekuSor)}));
    hibak.flush();
    return false;
  }
  feladat.reset();
  std::istringstream be(std::move(o->szoveg));
  feladat = std::make_unique<Feladat>(be);
  okok = std::move(o->okok);
  return true;
}

namespace {

// The task of the bytes `szoveg` as the set reads it, judged as the file
// `fajl` into `v` (its szoveg, feladat, adat, elert); false when the reading
// cannot read it (the message names `ut`).
bool Itel(std::string szoveg, const std::string& fajl, bool tankonyvi, const std::string& ut, Nyelv nyelv,
          std::ostream& hibak, Valtozat& v) {
  v.szoveg = std::move(szoveg);
  std::istringstream be(v.szoveg);
  v.feladat = std::make_unique<Feladat>(be);
  std::vector<Botlas> okok;
  if (tankonyvi && !TankonyviOlvas(v.feladat, okok, ut, nyelv, hibak)) return false;
  v.adat = MagyarazatKeszit(*v.feladat, fajl);
  v.elert = ElertMer(v.adat);
  return true;
}

}  // namespace

int Gyujt(const std::string& konyvtar, const std::vector<std::string>& feladatok, const Pontozas& pontozas,
          bool tankonyvi, Nyelv nyelv, std::ostream& hibak) {
  Feladatsor sor;
  sor.szelesseg = std::max<std::size_t>(3, std::to_string(feladatok.size()).size());
  std::vector<std::string> eredetiek;
  AtnevezesKeszlet korabbiak;
  for (std::size_t i = 0; i < feladatok.size(); ++i) {
    const std::string& ut = feladatok[i];
    const std::string eredeti = AlapNev(ut);
    if (eredeti == "index.json" || eredeti.ends_with(".kulcs.json")) {
      Hiba(hibak, ut, Mond(nyelv, Uz::kSorGyujtFoglalt));
      return 1;
    }
    if (const auto e = std::find(eredetiek.begin(), eredetiek.end(), eredeti); e != eredetiek.end()) {
      Hiba(hibak, ut, Mond(nyelv, Uz::kSorGyujtNevIsmetlodik, {NevMutatva(feladatok[static_cast<std::size_t>(e - eredetiek.begin())])}));
      return 1;
    }
    int hibakod = 0;
    std::optional<std::string> szoveg = FajlOlvas(ut, hibakod);
    if (!szoveg) {
      Hiba(hibak, ut, Ok(hibakod, nyelv));
      return 1;
    }
    Valtozat v;
    v.sorszam = i + 1;
    if (!Itel(std::move(*szoveg), FeladatFajlNev(sor, v), tankonyvi, ut, nyelv, hibak, v)) return 1;
    if (korabbiak.BenneVanE(v.adat.oszlopok)) {
      // Which earlier one: the few of its description, compared again.
      std::string melyik;
      for (std::size_t j = 0; j < sor.valtozatok.size() && melyik.empty(); ++j) {
        if (AtnevezesselEgyenloE(sor.valtozatok[j].adat.oszlopok, v.adat.oszlopok)) melyik = feladatok[j];
      }
      Hiba(hibak, ut, Mond(nyelv, Uz::kSorGyujtAzonos, {NevMutatva(melyik)}));
      return 1;
    }
    korabbiak.Hozzaad(v.adat.oszlopok);
    eredetiek.push_back(eredeti);
    sor.valtozatok.push_back(std::move(v));
  }
  return KonyvtarbaIrVagyHiba(konyvtar, GyujtottFajlok(sor, eredetiek, pontozas, tankonyvi), nyelv, hibak);
}

std::optional<std::vector<Valtozat>> FeladatsorBetolt(const std::string& konyvtar, Nyelv nyelv, std::ostream& hibak) {
  const std::string indexUt = konyvtar + "/index.json";
  int hibakod = 0;
  const std::optional<std::string> index = FajlOlvas(indexUt, hibakod);
  if (!index) {
    Hiba(hibak, indexUt, Ok(hibakod, nyelv));
    return std::nullopt;
  }
  const nlohmann::json j = nlohmann::json::parse(*index, nullptr, false);
  const auto Rossz = [&](std::string_view mi) {
    Hiba(hibak, indexUt, Mond(nyelv, Uz::kSorIndexHiba, {mi}));
    return std::nullopt;
  };
  if (j.is_discarded() || !j.is_object()) return Rossz("JSON");
  if (!j.contains("formatum") || !(j["formatum"] == 1 || j["formatum"] == 2)) return Rossz("formatum");
  // A collected set (formatum 2) may have no seeds; its reading is recorded.
  const bool gyujtott = j["formatum"] == 2;
  bool tankonyvi = false;
  if (j.contains("olvasat")) {
    const nlohmann::json& o = j["olvasat"];
    if (!o.is_object() || !o.contains("tankonyvi") || !o["tankonyvi"].is_boolean()) return Rossz("olvasat");
    tankonyvi = o["tankonyvi"].get<bool>();
  }
  if (!j.contains("valtozatok") || !j["valtozatok"].is_array()) return Rossz("valtozatok");
  std::vector<Valtozat> ki;
  for (const nlohmann::json& v : j["valtozatok"]) {
    const bool vanMag = v.is_object() && v.contains("mag");
    if (!v.is_object() || !v.contains("fajl") || !v["fajl"].is_string() || !v.contains("sha256") ||
        !v["sha256"].is_string() || (!vanMag && !gyujtott) || (vanMag && !v["mag"].is_number_unsigned())) {
      return Rossz("valtozatok");
    }
    const std::string fajl = v["fajl"].get<std::string>();
    if (fajl.empty() || fajl.find('/') != std::string::npos || fajl == "." || fajl == "..") return Rossz("fajl");
    const std::string ut = konyvtar + "/" + fajl;
    std::optional<std::string> szoveg = FajlOlvas(ut, hibakod);
    if (!szoveg) {
      Hiba(hibak, ut, Ok(hibakod, nyelv));
      return std::nullopt;
    }
    if (Sha256Hexa(*szoveg) != v["sha256"].get<std::string>()) {
      Hiba(hibak, ut, Mond(nyelv, Uz::kSorKivonatElter));
      return std::nullopt;
    }
    Valtozat valtozat;
    valtozat.mag = vanMag ? v["mag"].get<std::uint64_t>() : 0;
    valtozat.sorszam = Sorszam(fajl);
    if (!Itel(std::move(*szoveg), fajl, tankonyvi, ut, nyelv, hibak, valtozat)) return std::nullopt;
    ki.push_back(std::move(valtozat));
  }
  return ki;
}

namespace {

// The title of the sheet and of the PrairieLearn question: --cim as given,
// else "Feladatsor: NAME" after the set's directory.
std::string Cim(const std::optional<std::string>& cim, const std::string& konyvtar, Nyelv nyelv) {
  return cim ? *cim : Mond(nyelv, Uz::kSorCim, {NevMutatva(AlapNev(konyvtar))});
}

}  // namespace

int Moodle(const std::string& fajl, const std::string& konyvtar, const std::optional<std::string>& cim, bool essze,
           Nyelv nyelv, std::ostream& hibak) {
  const std::optional<std::vector<Valtozat>> valtozatok = FeladatsorBetolt(konyvtar, nyelv, hibak);
  if (!valtozatok) return 1;
  MoodleBeallitas beallitas;
  beallitas.essze = essze;
  // The items the set records for each variant, and their weights.
  int hibakod = 0;
  const std::optional<std::string> index = FajlOlvas(konyvtar + "/index.json", hibakod);
  if (!index) {
    Hiba(hibak, konyvtar + "/index.json", Ok(hibakod, nyelv));
    return 1;
  }
  std::string rossz;
  std::optional<std::vector<Pontozas>> sulyok = SorPontozasok(*index, valtozatok->size(), nyelv, &rossz);
  if (!sulyok) {
    Hiba(hibak, konyvtar + "/index.json", rossz);
    return 1;
  }
  beallitas.pontozasok = std::move(*sulyok);
  const MoodleEredmeny e = MoodleXml(*valtozatok, cim ? *cim : NevMutatva(AlapNev(konyvtar)), nyelv, beallitas);
  if (!e.xml) {
    Hiba(hibak, konyvtar + "/" + e.hibasFajl,
         e.hiba == MoodleHiba::kUresKulcs ? Mond(nyelv, Uz::kSorUresKulcsMoodle, {e.hibasFajl})
         : e.hiba == MoodleHiba::kSuly    ? Mond(nyelv, Uz::kSorSulyMoodle, {e.hibasFajl})
                                          : Mond(nyelv, Uz::kSorTulSokKulcs, {e.hibasFajl, std::to_string(e.kulcsDb)}));
    return 1;
  }
  return FajlbaIr(fajl, *e.xml, nyelv, hibak);
}

int Nyomtat(const std::string& fajl, const std::string& konyvtar, bool csakFeladatok,
            const std::optional<std::string>& cim, Nyelv nyelv, std::ostream& hibak) {
  const std::optional<std::vector<Valtozat>> valtozatok = FeladatsorBetolt(konyvtar, nyelv, hibak);
  if (!valtozatok) return 1;
  return FajlbaIr(fajl, NyomtatHtml(*valtozatok, Cim(cim, konyvtar, nyelv), !csakFeladatok, nyelv), nyelv, hibak);
}

int Prairielearn(const std::string& cel, const std::string& konyvtar, std::string_view kep,
                 const std::optional<std::string>& cim, Nyelv nyelv, std::ostream& hibak) {
  const std::optional<std::vector<Valtozat>> valtozatok = FeladatsorBetolt(konyvtar, nyelv, hibak);
  if (!valtozatok) return 1;
  int hibakod = 0;
  const std::optional<std::string> index = FajlOlvas(konyvtar + "/index.json", hibakod);
  if (!index) {
    Hiba(hibak, konyvtar + "/index.json", Ok(hibakod, nyelv));
    return 1;
  }
  return KonyvtarbaIrVagyHiba(cel, PrairieLearnFajlok(*valtozatok, Cim(cim, konyvtar, nyelv), Sha256Hexa(*index), nyelv, kep),
                              nyelv, hibak);
}
