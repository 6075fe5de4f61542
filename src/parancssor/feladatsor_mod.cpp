#include "parancssor/feladatsor_mod.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdlib>
#include <ostream>

#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "feladat/nevmutatas.h"
#include "feladat/sha256.h"
#include "feladatsor/moodle.h"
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
  std::vector<std::string> konyvtarak;  // made inside, in order
  for (std::size_t i = 0; hibakod == 0 && i < fajlok.size(); ++i) {
    // A name with '/' lies in subdirectories, made as they are first needed.
    for (std::size_t p = fajlok[i].nev.find('/'); hibakod == 0 && p != std::string::npos;
         p = fajlok[i].nev.find('/', p + 1)) {
      const std::string al = fajlok[i].nev.substr(0, p);
      if (std::find(konyvtarak.begin(), konyvtarak.end(), al) != konyvtarak.end()) continue;
      if (::mkdirat(dfd, al.c_str(), 0777) != 0) {
        hibakod = errno;
      } else {
        konyvtarak.push_back(al);
      }
    }
    if (hibakod != 0) break;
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
  } else if (dfd >= 0) {
    for (const std::string& n : irtak) ::unlinkat(dfd, n.c_str(), 0);
    for (auto k = konyvtarak.rbegin(); k != konyvtarak.rend(); ++k) ::unlinkat(dfd, k->c_str(), AT_REMOVEDIR);
    ::rmdir(ideiglenes.c_str());
  } else if (!ideiglenes.ends_with("XXXXXX")) {
    ::rmdir(ideiglenes.c_str());
  }
  if (dfd >= 0) ::close(dfd);
  ::sigprocmask(SIG_SETMASK, &regi, nullptr);
  return hibakod;
}

namespace {

// KonyvtarbaIr, its failure told on `hibak` in one line naming `ut`. Returns
// the exit status.
int KonyvtarbaIrVagyHiba(const std::string& ut, const std::vector<SorFajl>& fajlok, Nyelv nyelv,
                         std::ostream& hibak) {
  const int hibakod = KonyvtarbaIr(ut, fajlok);
  if (hibakod == 0) return 0;
  Hiba(hibak, ut,
       hibakod == ENOTEMPTY ? Mond(nyelv, Uz::kSorNemUres)
       : hibakod == ENOTDIR ? Mond(nyelv, Uz::kSorNemKonyvtar)
                            : Mond(nyelv, Uz::kNemIrhato, {Ok(hibakod, nyelv)}));
  return 1;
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

int General(const std::string& konyvtar, const Kert& kert, std::uint64_t mag, std::size_t darab,
            std::optional<std::size_t> csak, Nyelv nyelv, std::ostream& hibak) {
  const Feladatsor sor = FeladatsorKeszit(kert, mag, darab, csak);
  if (sor.kudarc) {
    const Kudarc& k = *sor.kudarc;
    const std::string probak = std::to_string(k.probak), db = std::to_string(k.hianyDb);
    const std::string miert = k.tulajdonsag || k.elfajulas ? Mond(nyelv, Uz::kSorNemTeljesul, {probak, db, KudarcOka(kert, k, nyelv)})
                                            : Mond(nyelv, Uz::kSorIsmetlodik, {probak, db});
    Hiba(hibak, konyvtar,
         k.sorszam <= 1 ? Mond(nyelv, Uz::kSorSemmiNemKeszult, {miert})
                        : Mond(nyelv, Uz::kSorNemKeszult,
                               {std::to_string(k.sorszam), std::to_string(k.sorszam - 1), miert}));
    return 4;
  }
  return KonyvtarbaIrVagyHiba(konyvtar, FeladatsorFajlok(sor), nyelv, hibak);
}

namespace {

// All bytes of the file `ut`, or nothing with errno in `hibakod`.
std::optional<std::string> FajlOlvas(const std::string& ut, int& hibakod) {
  std::ifstream be(ut, std::ios::binary);
  if (!be) {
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
  const std::size_t p = ut.rfind('/');
  return p == std::string::npos ? ut : ut.substr(p + 1);
}

}  // namespace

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
  if (!j.contains("formatum") || j["formatum"] != 1) return Rossz("formatum");
  if (!j.contains("valtozatok") || !j["valtozatok"].is_array()) return Rossz("valtozatok");
  std::vector<Valtozat> ki;
  for (const nlohmann::json& v : j["valtozatok"]) {
    if (!v.is_object() || !v.contains("fajl") || !v["fajl"].is_string() || !v.contains("sha256") ||
        !v["sha256"].is_string() || !v.contains("mag") || !v["mag"].is_number_unsigned()) {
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
    valtozat.mag = v["mag"].get<std::uint64_t>();
    valtozat.sorszam = Sorszam(fajl);
    valtozat.szoveg = std::move(*szoveg);
    std::istringstream be(valtozat.szoveg);
    valtozat.feladat = std::make_unique<Feladat>(be);
    valtozat.adat = MagyarazatKeszit(*valtozat.feladat, fajl);
    valtozat.elert = ElertMer(valtozat.adat);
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

int Moodle(const std::string& fajl, const std::string& konyvtar, const std::optional<std::string>& cim, Nyelv nyelv,
           std::ostream& hibak) {
  const std::optional<std::vector<Valtozat>> valtozatok = FeladatsorBetolt(konyvtar, nyelv, hibak);
  if (!valtozatok) return 1;
  const MoodleEredmeny e = MoodleXml(*valtozatok, cim ? *cim : NevMutatva(AlapNev(konyvtar)), nyelv);
  if (!e.xml) {
    Hiba(hibak, konyvtar + "/" + e.hibasFajl,
         e.hiba == MoodleHiba::kUresKulcs
             ? Mond(nyelv, Uz::kSorUresKulcsMoodle, {e.hibasFajl})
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
