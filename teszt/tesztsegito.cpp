#include "teszt/tesztsegito.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>
#include <stdexcept>

#include "feladat/feladat.h"
#include "itelet/uldozes.h"

namespace teszt {

// --- The check -----------------------------------------------------------------

namespace {

std::string SorSzoveg(const std::optional<std::size_t>& sor) {
  return sor ? "row " + std::to_string(*sor) : std::string("no row");
}

}  // namespace

std::string ReferenciatolElteres(const Feladat& feladat) {
  const std::optional<std::size_t> vart = ReferenciaTanuSor(feladat);
  const bool itelet = feladat.VesztesegmentesE();
  const std::optional<std::size_t> sor = feladat.TanuSor();
  std::string elteres;
  if (itelet != vart.has_value()) {
    elteres += std::string("VesztesegmentesE() says ") + (itelet ? "lossless" : "lossy") +
               ", the reference chase " + (vart ? "lossless (" : "lossy (") + SorSzoveg(vart) + ")\n";
  }
  if (sor != vart) {
    elteres += "TanuSor() gives " + SorSzoveg(sor) + ", the reference chase " + SorSzoveg(vart) + "\n";
  }
  return elteres;
}

bool ReferenciaElbirjaE(const Feladat& feladat) {
  std::size_t nevek = 0;
  for (const auto& f : feladat.fuggosegek()) nevek += f->bal.size() + f->jobb.size();
  return feladat.semak().size() <= 16 && feladat.teljesSema().attributumok.size() <= 16 && nevek <= 64;
}

std::string ReferenciaJelentes(const Feladat& feladat) {
  std::ostringstream ki;
  for (const auto& s : feladat.semak()) ki << *s << '\n';
  ki << '\n';
  for (const auto& f : feladat.fuggosegek()) ki << *f << '\n';
  ki << '\n' << (ReferenciaTanuSor(feladat) ? "vesztesegmentes" : "nem vesztesegmentes") << '\n';
  return ki.str();
}

Feladat Beolvas(const std::string& szoveg) {
  std::istringstream be(szoveg);
  return Feladat(be);
}

// --- Random small tasks ------------------------------------------------------------

//                                semaDb   semaHossz nevDb    fuggDb   bal     jobb    furcsa bajtNevek
const VeletlenAlak kAproAlak{{0, 7}, {1, 4}, {1, 5}, {0, 8}, {1, 3}, {1, 2}, true, false};
const VeletlenAlak kKozepesAlak{{0, 24}, {1, 4}, {1, 10}, {0, 8}, {1, 3}, {1, 2}, true, false};
const VeletlenAlak kHosszuAlak{{20, 59}, {3, 3}, {10, 29}, {30, 90}, {1, 2}, {1, 1}, false, false};
const VeletlenAlak kSzelesAlak{{30, 30}, {4, 4}, {12, 12}, {25, 25}, {2, 2}, {1, 1}, false, false};
const VeletlenAlak kBajtAlak{{2, 3}, {1, 3}, {2, 4}, {1, 2}, {1, 2}, {1, 1}, false, true};

namespace {

// A name of 0..5 pieces, each a byte other than ',' and '\n' or one of a few
// multi-byte sequences: valid UTF-8, a C1 control, a bidi override, a
// surrogate, an overlong form, tab, CR, NUL.
std::string BajtNev(Veletlen& v) {
  static const std::string kDarabok[] = {"\xc3\xa9",     "\xc5\x91",     "\xe2\x82\xac", "\xf0\x9f\x98\x80",
                                         "\xc2\x85",     "\xe2\x80\xae", "\xed\xa0\x80", "\xc0\xaf",
                                         "\t",           "\r",           std::string(1, '\0')};
  std::string nev;
  const std::size_t hossz = v.Kozott(0, 5);
  for (std::size_t k = 0; k < hossz; ++k) {
    if (v.Erme()) {
      nev += kDarabok[v.Also(std::size(kDarabok))];
    } else {
      char c;
      do c = static_cast<char>(v.Also(256)); while (c == ',' || c == '\n');
      nev += c;
    }
  }
  return nev;
}

}  // namespace

std::string VeletlenFeladat(const VeletlenAlak& alak, Veletlen& v) {
  auto Db = [&](Tartomany t) { return v.Kozott(t.tol, t.ig); };
  std::vector<std::string> nevek;
  const std::size_t nevDb = std::min<std::size_t>(Db(alak.nevDb), 52);
  for (std::size_t i = 0; i < nevDb; ++i) {
    if (alak.bajtNevek) {
      nevek.push_back(BajtNev(v));
    } else {
      nevek.emplace_back(1, static_cast<char>(i < 26 ? 'A' + i : 'a' + (i - 26)));
    }
  }
  if (alak.furcsa && v.Eselye(4)) nevek.emplace_back("");
  if (alak.furcsa && v.Eselye(5)) nevek.emplace_back(" A");
  static const std::string kKivul[] = {"Z9", "Y9", ""};  // mostly in no component
  auto Lista = [&](std::size_t n, bool kulsokkel) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
      if (i > 0) s += ',';
      s += kulsokkel && v.Eselye(6) ? kKivul[v.Also(3)] : nevek[v.Also(nevek.size())];
    }
    return s;
  };
  auto Sorveg = [&] { return alak.furcsa && v.Eselye(6) ? "\r\n" : "\n"; };

  std::string t;
  std::vector<std::string> sorok;
  const std::size_t semaDb = Db(alak.semaDb);
  for (std::size_t i = 0; i < semaDb; ++i) {
    if (alak.furcsa && !sorok.empty() && v.Eselye(7)) {
      sorok.push_back(sorok[v.Also(sorok.size())]);  // a duplicate component
    } else {
      std::string s = Lista(Db(alak.semaHossz), false);
      if (s.empty()) s = ",";  // an empty line would end the block
      sorok.push_back(std::move(s));
    }
  }
  for (const auto& s : sorok) (t += s) += Sorveg();
  if (alak.furcsa && semaDb > 0 && v.Eselye(11)) return t;  // no dependency block at all
  t += Sorveg();
  const std::size_t fuggDb = Db(alak.fuggDb);
  for (std::size_t i = 0; i < fuggDb; ++i) {
    switch (alak.furcsa ? v.Also(13) : 12) {
      case 0: t += Lista(v.Kozott(1, 2), true); break;                      // no arrow
      case 1: t += Lista(1, true) + "-x>" + Lista(1, true); break;          // '-' and '>' apart
      case 2: t += "->" + Lista(1, true); break;                            // empty left side
      case 3: break;                                                        // an empty line
      default:
        t += Lista(Db(alak.balHossz), alak.furcsa) + "->" + Lista(Db(alak.jobbHossz), alak.furcsa);
        break;
    }
    t += Sorveg();
  }
  if (alak.furcsa && v.Eselye(4) && !t.empty() && t.back() == '\n') t.pop_back();  // no last line end
  return t;
}

// --- Benchmark families ------------------------------------------------------------

namespace {

void SzamHozzafuz(std::string& ki, std::size_t szam) {
  std::array<char, 24> puffer{};
  auto [veg, hiba] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), szam);
  (void)hiba;
  ki.append(puffer.data(), veg);
}

// Base-36 digits, lowercase: short island names.
void Szam36Hozzafuz(std::string& ki, std::size_t szam) {
  static constexpr char kJegyek[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::array<char, 16> puffer{};
  std::size_t n = 0;
  do {
    puffer[n++] = kJegyek[szam % 36];
    szam /= 36;
  } while (szam != 0);
  while (n > 0) ki.push_back(puffer[--n]);
}

// `betu` followed by the decimal form of `szam`.
std::string Nev(char betu, std::size_t szam) {
  std::string s(1, betu);
  SzamHozzafuz(s, szam);
  return s;
}

// Joins the lines as "component block, empty line, dependency block".
Feladvany Osszerak(const std::vector<std::string>& semak, const std::vector<std::string>& fuggosegek) {
  Feladvany f;
  std::size_t hossz = 1;
  for (const auto& s : semak) hossz += s.size() + 1;
  for (const auto& s : fuggosegek) hossz += s.size() + 1;
  f.szoveg.reserve(hossz);
  for (const auto& s : semak) (f.szoveg += s) += '\n';
  f.szoveg += '\n';
  for (const auto& s : fuggosegek) (f.szoveg += s) += '\n';
  f.semaDb = semak.size();
  f.fuggosegDb = fuggosegek.size();
  return f;
}

enum class Sorrend { elore, hatra, kevert };

// Chain A1,A2 / ... / Ar,Ar+1 with the dependencies Ai->Ai+1. Listed from
// i = r down to 1 (`hatra`), a pass-by-pass chase moves one step per pass.
// `kihagyott` (1-based) names a dependency to leave out, 0 for none.
Feladvany Lanc(std::size_t r, std::size_t kihagyott, Sorrend sorrend, Veletlen& v) {
  std::vector<std::string> semak;
  std::vector<std::string> fuggosegek;
  semak.reserve(r);
  fuggosegek.reserve(r);
  for (std::size_t i = 1; i <= r; ++i) semak.push_back(Nev('A', i) + ',' + Nev('A', i + 1));
  for (std::size_t k = 1; k <= r; ++k) {
    const std::size_t i = sorrend == Sorrend::hatra ? r + 1 - k : k;
    if (i != kihagyott) fuggosegek.push_back(Nev('A', i) + "->" + Nev('A', i + 1));
  }
  if (sorrend == Sorrend::kevert) {
    v.Kever(semak);
    v.Kever(fuggosegek);
  }
  return Osszerak(semak, fuggosegek);
}

// Chain A1,A2 / ... / Ar,Ar+1 with the dependencies Ai->Ai+2 for i < r
// (each skips one name), and with `vissza` also A2->A1. Both are lossy from
// r = 2 (`vissza`: r = 3) on: the first rows' closures hold every name, but
// no row ever gets the distinguished symbol in both A2 and A3.
Feladvany UgroLanc(std::size_t r, bool vissza) {
  std::vector<std::string> semak;
  std::vector<std::string> fuggosegek;
  semak.reserve(r);
  fuggosegek.reserve(r + 1);
  for (std::size_t i = 1; i <= r; ++i) semak.push_back(Nev('A', i) + ',' + Nev('A', i + 1));
  for (std::size_t i = 1; i < r; ++i) fuggosegek.push_back(Nev('A', i) + "->" + Nev('A', i + 2));
  if (vissza) fuggosegek.push_back(Nev('A', 2) + "->" + Nev('A', 1));
  Feladvany f = Osszerak(semak, fuggosegek);
  f.vart = false;
  return f;
}

// A key K and attributes A1..A(n-1); attribute Aj gets the dependency X->Aj
// where X is 1..3 distinct attributes drawn uniformly from those made before
// it (K included), so every attribute is reachable from K. One component
// X∪{Aj} per dependency plus the component {K}; both lists shuffled.
Feladvany Szintezis(std::size_t n, Veletlen& v) {
  std::vector<std::string> nevek;
  nevek.reserve(n);
  nevek.emplace_back("K");
  std::vector<std::string> semak;
  std::vector<std::string> fuggosegek;
  semak.reserve(n);
  fuggosegek.reserve(n);
  semak.emplace_back("K");
  std::array<std::size_t, 3> bal{};
  for (std::size_t j = 1; j < n; ++j) {
    const std::size_t db = std::min<std::size_t>(v.Kozott(1, 3), nevek.size());
    for (std::size_t t = 0; t < db; ++t) {
      bool uj;
      do {
        bal[t] = v.Also(nevek.size());
        uj = std::find(bal.begin(), bal.begin() + t, bal[t]) == bal.begin() + t;
      } while (!uj);
    }
    std::string y = Nev('A', j);
    std::string x;
    for (std::size_t t = 0; t < db; ++t) {
      if (t > 0) x += ',';
      x += nevek[bal[t]];
    }
    semak.push_back(x + ',' + y);
    fuggosegek.push_back(x + "->" + y);
    nevek.push_back(std::move(y));
  }
  v.Kever(semak);
  v.Kever(fuggosegek);
  Feladvany f = Osszerak(semak, fuggosegek);
  f.vart = true;
  return f;
}

// One island of `k` components over 8..10 names <island in base 36>_<letter>.
// The names, in a random order, are cut into k runs where neighbouring runs
// share one name (the joint). Each joint a gets a dependency a -> rest of the
// run on its left or on its right. The island is lossless exactly when the
// joints left of some run all point left and the others all point right; a
// lossy island either misses one joint's dependency or has a right-pointing
// joint before a left-pointing one. Returns whether the island is lossless.
bool Sziget(std::size_t sorszam, std::size_t k, Veletlen& v, std::vector<std::string>& semak,
            std::vector<std::string>& fuggosegek) {
  const std::size_t n = v.Kozott(8, 10);
  std::vector<std::string> nevek(n);
  for (std::size_t i = 0; i < n; ++i) {
    Szam36Hozzafuz(nevek[i], sorszam);
    nevek[i] += '_';
    nevek[i] += static_cast<char>('a' + i);
  }
  v.Kever(nevek);

  // Cut points: run j covers nevek[vagas[j] .. vagas[j+1]], vagas[0] = 0 and
  // vagas[k] = n-1; the inner cuts are distinct points of 1..n-2.
  std::vector<std::size_t> belso(n - 2);
  for (std::size_t i = 0; i < belso.size(); ++i) belso[i] = i + 1;
  v.Kever(belso);
  std::vector<std::size_t> vagas{0};
  vagas.insert(vagas.end(), belso.begin(), belso.begin() + static_cast<std::ptrdiff_t>(k - 1));
  std::sort(vagas.begin() + 1, vagas.end());
  vagas.push_back(n - 1);

  for (std::size_t j = 0; j < k; ++j) {
    std::string s;
    for (std::size_t i = vagas[j]; i <= vagas[j + 1]; ++i) {
      if (i > vagas[j]) s += ',';
      s += nevek[i];
    }
    semak.push_back(std::move(s));
  }
  if (k == 1) return true;

  // Joint j (1..k-1) is nevek[vagas[j]], shared by runs j-1 and j.
  // balra[j]: its dependency points to run j-1 (left), else to run j.
  std::vector<char> balra(k, 0);
  std::size_t hianyzo = 0;  // joint without dependency, 0 for none
  const bool vesztesegmentes = v.Erme();
  if (vesztesegmentes) {
    const std::size_t forgo = v.Kozott(1, k);  // runs before it point left
    for (std::size_t j = 1; j < k; ++j) balra[j] = j < forgo;
  } else if (k == 2 || v.Erme()) {
    hianyzo = v.Kozott(1, k - 1);
    for (std::size_t j = 1; j < k; ++j) balra[j] = v.Erme();
  } else {
    // A right-pointing joint i followed by a left-pointing joint i' > i.
    for (std::size_t j = 1; j < k; ++j) balra[j] = v.Erme();
    const std::size_t i = v.Kozott(1, k - 2);
    const std::size_t i2 = v.Kozott(i + 1, k - 1);
    balra[i] = 0;
    balra[i2] = 1;
  }
  for (std::size_t j = 1; j < k; ++j) {
    if (j == hianyzo) continue;
    const std::size_t a = vagas[j];
    std::string s = nevek[a];
    s += "->";
    const std::size_t tol = balra[j] ? vagas[j - 1] : a + 1;
    const std::size_t ig = balra[j] ? a - 1 : vagas[j + 1];
    for (std::size_t i = tol; i <= ig; ++i) {
      if (i > tol) s += ',';
      s += nevek[i];
    }
    fuggosegek.push_back(std::move(s));
  }
  return vesztesegmentes;
}

// Islands of 3..5 components until `meret` components are made; a short
// remainder joins the last island so that every island has 3..5 components
// (fewer only when `meret` itself is below 3).
Feladvany Szigetek(std::size_t meret, Veletlen& v, bool hid) {
  std::vector<std::string> semak;
  std::vector<std::string> fuggosegek;
  semak.reserve(meret);
  fuggosegek.reserve(meret);
  std::size_t maradek = hid ? meret - 1 : meret;  // the bridge is one more component
  std::size_t szigetDb = 0;
  bool utolso = true;
  while (maradek > 0) {
    std::size_t k = v.Kozott(3, 5);
    if (maradek <= 5) {
      k = maradek;
    } else if (maradek - k < 3) {
      k = maradek - 3;
    }
    utolso = Sziget(szigetDb, k, v, semak, fuggosegek);
    ++szigetDb;
    maradek -= k;
  }
  if (hid) {
    // One more component joins every island through its name "_a", so that
    // the columns form a single part and the whole chase has to run.
    std::string s;
    for (std::size_t j = 0; j < szigetDb; ++j) {
      if (j > 0) s += ',';
      Szam36Hozzafuz(s, j);
      s += "_a";
    }
    semak.push_back(std::move(s));
  }
  v.Kever(semak);
  v.Kever(fuggosegek);
  Feladvany f = Osszerak(semak, fuggosegek);
  if (hid) return f;  // the verdict is left to the reference
  // Islands share no names, so a row of one island keeps its own symbols in
  // every other island's columns: with two islands no row can complete.
  f.vart = szigetDb == 1 && utolso;
  return f;
}

// `db` distinct values of [0, n) into `ki`, by rejection; db <= n, small.
void Kulonbozok(std::size_t db, std::size_t n, Veletlen& v, std::array<std::size_t, 3>& ki) {
  for (std::size_t t = 0; t < db; ++t) {
    bool uj;
    do {
      ki[t] = v.Also(n);
      uj = std::find(ki.begin(), ki.begin() + t, ki[t]) == ki.begin() + t;
    } while (!uj);
  }
}

// N components of 3 distinct names out of n0..n(N-1); N dependencies with 1..2
// distinct names on the left and one other name on the right, drawn from all N
// names (so some stand in no component).
Feladvany Szeles(std::size_t n, Veletlen& v) {
  std::vector<std::string> nevek;
  nevek.reserve(n);
  for (std::size_t i = 0; i < n; ++i) nevek.push_back(Nev('n', i));
  std::vector<std::string> semak;
  std::vector<std::string> fuggosegek;
  semak.reserve(n);
  fuggosegek.reserve(n);
  std::array<std::size_t, 3> h{};
  for (std::size_t s = 0; s < n; ++s) {
    const std::size_t db = std::min<std::size_t>(3, n);
    Kulonbozok(db, n, v, h);
    std::string sor = nevek[h[0]];
    for (std::size_t t = 1; t < db; ++t) (sor += ',') += nevek[h[t]];
    semak.push_back(std::move(sor));
  }
  for (std::size_t d = 0; d < n; ++d) {
    const std::size_t bal = std::min<std::size_t>(v.Kozott(1, 2), n > 1 ? n - 1 : 1);
    Kulonbozok(std::min<std::size_t>(bal + 1, n), n, v, h);
    std::string sor = nevek[h[0]];
    if (bal == 2) (sor += ',') += nevek[h[1]];
    sor += "->";
    sor += nevek[h[n > bal ? bal : 0]];
    fuggosegek.push_back(std::move(sor));
  }
  return Osszerak(semak, fuggosegek);
}

// r components of max(1, r/4) distinct names each over the names n0..n(r-1);
// 4r dependencies with 1..3 distinct left names and one right name not on the
// left, all drawn from the names the components use.
Feladvany Suru(std::size_t r, Veletlen& v) {
  std::vector<std::string> nevek;
  nevek.reserve(r);
  for (std::size_t i = 0; i < r; ++i) nevek.push_back(Nev('n', i));
  const std::size_t m = std::max<std::size_t>(1, r / 4);
  // Built by push_back: the sized constructors trip a false -Wstringop-overflow
  // of g++ 12 here.
  std::vector<std::size_t> perm;
  perm.reserve(r);
  for (std::size_t i = 0; i < r; ++i) perm.push_back(i);
  std::vector<char> hasznalt(nevek.size(), 0);
  std::vector<std::string> semak;
  semak.reserve(r);
  for (std::size_t s = 0; s < r; ++s) {
    std::string sor;
    for (std::size_t t = 0; t < m; ++t) {
      std::swap(perm[t], perm[t + v.Also(r - t)]);
      if (t > 0) sor += ',';
      sor += nevek[perm[t]];
      hasznalt[perm[t]] = 1;
    }
    semak.push_back(std::move(sor));
  }
  std::vector<std::size_t> jelolt;
  for (std::size_t i = 0; i < r; ++i)
    if (hasznalt[i]) jelolt.push_back(i);
  std::vector<std::string> fuggosegek;
  fuggosegek.reserve(4 * r);
  const std::size_t u = jelolt.size();
  for (std::size_t d = 0; d < 4 * r; ++d) {
    const std::size_t db = std::min<std::size_t>(v.Kozott(1, 3), u > 1 ? u - 1 : 1);
    // Partial shuffle of the candidates: the first db are the left side, the
    // next one the right side (the same name when only one name exists).
    for (std::size_t t = 0; t < std::min(db + 1, u); ++t) std::swap(jelolt[t], jelolt[t + v.Also(u - t)]);
    std::string sor;
    for (std::size_t t = 0; t < db; ++t) {
      if (t > 0) sor += ',';
      sor += nevek[jelolt[t]];
    }
    sor += "->";
    sor += nevek[jelolt[u > db ? db : 0]];
    fuggosegek.push_back(std::move(sor));
  }
  return Osszerak(semak, fuggosegek);
}

// Vectors a_1..a_n and b_1..b_n of d bits (d = OrtogonalisDimenzio(n), so one
// 64-bit word up to n = 32767; two above), each bit set with probability 1/2.
// Every orthogonal pair is then broken by setting one random coordinate in
// both; with `van`, a random pair (i, j) is made orthogonal again by clearing
// b_j's bits in a_i. The task:
//   R_i = {G} + {c_t : t not in a_i},  Q_j = {c_t : t in b_j} + {Z},  H_t = {Z, c_t};
//   dependencies b_j -> Z for every j, Z -> c_t for every t.
// Only R_i hold G and no dependency derives it, so only an R_i can end all
// distinguished, and R_i does exactly when some b_j lies inside R_i (the
// dependency b_j -> Z fires, then every Z -> c_t): when a_i . b_j = 0.
Feladvany Ortogonalis(std::size_t n, bool van, Veletlen& v) {
  const std::size_t d = OrtogonalisDimenzio(n);
  const std::size_t w = (d + 63) / 64;
  std::vector<std::uint64_t> a(n * w), b(n * w);
  auto Veletlenit = [&](std::vector<std::uint64_t>& x) {
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t k = 0; k < w; ++k) {
        std::uint64_t szo = 0;
        for (std::size_t bit = 0; bit < 64 && 64 * k + bit < d; ++bit)
          if (v.Erme()) szo |= std::uint64_t{1} << bit;
        x[i * w + k] = szo;
      }
    }
  };
  auto Bit = [&](const std::vector<std::uint64_t>& x, std::size_t i, std::size_t t) {
    return (x[i * w + t / 64] >> (t % 64)) & 1u;
  };
  auto Merolegesek = [&](std::size_t i, std::size_t j) {
    for (std::size_t k = 0; k < w; ++k)
      if ((a[i * w + k] & b[j * w + k]) != 0) return false;
    return true;
  };
  Veletlenit(a);
  Veletlenit(b);
  // Setting bits never makes a pair orthogonal, so one sweep leaves none.
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      if (!Merolegesek(i, j)) continue;
      const std::size_t t = v.Also(d);
      a[i * w + t / 64] |= std::uint64_t{1} << (t % 64);
      b[j * w + t / 64] |= std::uint64_t{1} << (t % 64);
    }
  }
  if (van) {
    const std::size_t i = v.Also(n), j = v.Also(n);
    for (std::size_t k = 0; k < w; ++k) a[i * w + k] &= ~b[j * w + k];
  }

  std::vector<std::string> semak;
  std::vector<std::string> fuggosegek;
  semak.reserve(2 * n + d);
  fuggosegek.reserve(n + d);
  for (std::size_t i = 0; i < n; ++i) {
    std::string s = "G";
    for (std::size_t t = 0; t < d; ++t)
      if (!Bit(a, i, t)) (s += ',') += Nev('c', t);
    semak.push_back(std::move(s));
  }
  for (std::size_t j = 0; j < n; ++j) {
    std::string s, bal;
    for (std::size_t t = 0; t < d; ++t) {
      if (!Bit(b, j, t)) continue;
      if (!bal.empty()) bal += ',';
      bal += Nev('c', t);
    }
    s = bal.empty() ? std::string("Z") : bal + ",Z";
    semak.push_back(std::move(s));
    fuggosegek.push_back(bal + "->Z");
  }
  for (std::size_t t = 0; t < d; ++t) {
    semak.push_back("Z," + Nev('c', t));
    fuggosegek.push_back("Z->" + Nev('c', t));
  }
  Feladvany f = Osszerak(semak, fuggosegek);
  f.vart = van;
  return f;
}

// Small tasks of the kind found in textbooks, by number of components.
Feladvany Tankonyv(std::size_t meret) {
  struct Pelda {
    std::vector<std::string> semak, fuggosegek;
    bool vart;
  };
  static const Pelda kPeldak[] = {
      // 3: the row of A,B,C picks up D through C and E through B.
      {{"A,B,C", "C,D", "B,E"}, {"C->D", "B->E"}, true},
      // 4: a cycle of pairs where the dependencies never reach a whole row.
      {{"A,B", "B,C", "C,D", "D,A"}, {"A->B", "C->D"}, false},
      // 5: R(A,B,C,D,E) split into AD, AB, BE, CDE, AE.
      {{"A,D", "A,B", "B,E", "C,D,E", "A,E"}, {"A->C", "B->C", "C->D", "D,E->C", "C,E->A"}, true},
      // 6: a chain with a multi-name right side and a two-name left side.
      {{"A,B,C", "C,D", "D,E,F", "F,G", "A,G", "B,E"}, {"C->D", "D->E,F", "F->G", "A,G->B"}, true},
  };
  const Pelda& p = kPeldak[meret - 3];
  Feladvany f = Osszerak(p.semak, p.fuggosegek);
  f.vart = p.vart;
  return f;
}

}  // namespace

std::size_t OrtogonalisDimenzio(std::size_t n) {
  std::size_t log = 0;
  while ((std::size_t{1} << log) < n + 1) ++log;
  return 4 * log + 4;
}

const std::vector<Csalad>& OsszesCsalad() {
  static const std::vector<Csalad> kCsaladok = {
      Csalad::lanc,        Csalad::lanc_forditott, Csalad::lanc_kevert, Csalad::lanc_lyukas,
      Csalad::lanc_ugro,   Csalad::lanc_ugro_vissza,
      Csalad::szintezis,   Csalad::szigetek,       Csalad::szigetek_hid, Csalad::szeles,
      Csalad::suru,        Csalad::ortogonalis,    Csalad::ortogonalis_nelkul, Csalad::tankonyv};
  return kCsaladok;
}

std::string_view CsaladNev(Csalad csalad) {
  switch (csalad) {
    case Csalad::lanc: return "lanc";
    case Csalad::lanc_forditott: return "lanc_forditott";
    case Csalad::lanc_kevert: return "lanc_kevert";
    case Csalad::lanc_lyukas: return "lanc_lyukas";
    case Csalad::lanc_ugro: return "lanc_ugro";
    case Csalad::lanc_ugro_vissza: return "lanc_ugro_vissza";
    case Csalad::szintezis: return "szintezis";
    case Csalad::szigetek: return "szigetek";
    case Csalad::szigetek_hid: return "szigetek_hid";
    case Csalad::szeles: return "szeles";
    case Csalad::suru: return "suru";
    case Csalad::ortogonalis: return "ortogonalis";
    case Csalad::ortogonalis_nelkul: return "ortogonalis_nelkul";
    case Csalad::tankonyv: return "tankonyv";
  }
  return "?";
}

std::optional<Csalad> CsaladNevbol(std::string_view nev) {
  for (Csalad c : OsszesCsalad())
    if (CsaladNev(c) == nev) return c;
  return std::nullopt;
}

std::size_t LegkisebbMeret(Csalad csalad) {
  switch (csalad) {
    case Csalad::lanc_lyukas: return 2;
    case Csalad::lanc_ugro: return 2;
    case Csalad::lanc_ugro_vissza: return 3;
    case Csalad::tankonyv: return 3;
    case Csalad::szigetek_hid: return 4;
    default: return 1;
  }
}

std::size_t LegnagyobbMeret(Csalad csalad) {
  switch (csalad) {
    case Csalad::tankonyv: return 6;
    case Csalad::suru: return 100000;  // r * r/4 names: 2.5e9 already
    case Csalad::ortogonalis:
    case Csalad::ortogonalis_nelkul: return 30000;  // the generator checks all n^2 pairs
    default: return 100000000;
  }
}

Feladvany General(Csalad csalad, std::size_t meret, std::uint64_t mag) {
  if (meret < LegkisebbMeret(csalad) || meret > LegnagyobbMeret(csalad)) {
    throw std::invalid_argument("a(z) " + std::string(CsaladNev(csalad)) + " csalad merete " +
                                std::to_string(LegkisebbMeret(csalad)) + ".." +
                                std::to_string(LegnagyobbMeret(csalad)) + " lehet");
  }
  Veletlen v(mag);
  Feladvany f;
  switch (csalad) {
    case Csalad::lanc:
    case Csalad::lanc_forditott:
    case Csalad::lanc_kevert:
      f = Lanc(meret, 0,
               csalad == Csalad::lanc             ? Sorrend::elore
               : csalad == Csalad::lanc_forditott ? Sorrend::hatra
                                                  : Sorrend::kevert,
               v);
      f.vart = true;
      return f;
    case Csalad::lanc_lyukas:
      // A1->A2 is redundant (row 1 holds both), so the left-out one is
      // A_m->A_m+1 with 2 <= m <= r: then no row gets both A1 and A_r+1.
      f = Lanc(meret, meret / 2 + 1, Sorrend::hatra, v);
      f.vart = false;
      return f;
    case Csalad::lanc_ugro: return UgroLanc(meret, false);
    case Csalad::lanc_ugro_vissza: return UgroLanc(meret, true);
    case Csalad::szintezis: return Szintezis(meret, v);
    case Csalad::szigetek: return Szigetek(meret, v, false);
    case Csalad::szigetek_hid: return Szigetek(meret, v, true);
    case Csalad::szeles: return Szeles(meret, v);
    case Csalad::suru: return Suru(meret, v);
    case Csalad::ortogonalis: return Ortogonalis(meret, true, v);
    case Csalad::ortogonalis_nelkul: return Ortogonalis(meret, false, v);
    case Csalad::tankonyv: return Tankonyv(meret);
  }
  throw std::invalid_argument("ismeretlen csalad");
}

}  // namespace teszt
