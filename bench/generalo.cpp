#include "generalo.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <random>
#include <stdexcept>
#include <utility>

namespace {

// Random numbers with results that depend only on the seed: the standard
// distributions may differ between libraries, so the generator does its own.
class Veletlen {
 public:
  explicit Veletlen(std::uint64_t mag) : g_(mag) {}

  // Uniform in [0, n); n > 0. The modulo bias is below 2^-40 for the sizes used.
  std::size_t Also(std::size_t n) { return static_cast<std::size_t>(g_() % n); }

  // Uniform in [a, b].
  std::size_t Kozott(std::size_t a, std::size_t b) { return a + Also(b - a + 1); }

  bool Erme() { return (g_() >> 63) != 0; }

  template <typename T>
  void Kever(std::vector<T>& v) {
    for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[Also(i)]);
  }

 private:
  std::mt19937_64 g_;
};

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

// Joins the lines as "component block, empty line, dependency block".
Feladvany Osszerak(const std::vector<std::string>& semak,
                   const std::vector<std::string>& fuggosegek) {
  Feladvany f;
  std::size_t hossz = 1;
  for (const auto& s : semak) hossz += s.size() + 1;
  for (const auto& s : fuggosegek) hossz += s.size() + 1;
  f.szoveg.reserve(hossz);
  for (const auto& s : semak) {
    f.szoveg += s;
    f.szoveg += '\n';
  }
  f.szoveg += '\n';
  for (const auto& s : fuggosegek) {
    f.szoveg += s;
    f.szoveg += '\n';
  }
  f.semaDb = semak.size();
  f.fuggosegDb = fuggosegek.size();
  return f;
}

// Chain A1,A2 / ... / Ar,Ar+1; dependencies Ai->Ai+1 from i = r down to 1, the
// order in which a pass-by-pass chase moves one step per pass. `kihagyott`
// (1-based) names a dependency to leave out, 0 for none.
Feladvany Lanc(std::size_t r, std::size_t kihagyott) {
  std::vector<std::string> semak;
  std::vector<std::string> fuggosegek;
  semak.reserve(r);
  fuggosegek.reserve(r);
  auto nev = [](std::string& ki, std::size_t i) {
    ki += 'A';
    SzamHozzafuz(ki, i);
  };
  for (std::size_t i = 1; i <= r; ++i) {
    std::string s;
    nev(s, i);
    s += ',';
    nev(s, i + 1);
    semak.push_back(std::move(s));
  }
  for (std::size_t i = r; i >= 1; --i) {
    if (i == kihagyott) continue;
    std::string s;
    nev(s, i);
    s += "->";
    nev(s, i + 1);
    fuggosegek.push_back(std::move(s));
  }
  return Osszerak(semak, fuggosegek);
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
    std::string y = "A";
    SzamHozzafuz(y, j);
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
bool Sziget(std::size_t sorszam, std::size_t k, Veletlen& v,
            std::vector<std::string>& semak, std::vector<std::string>& fuggosegek) {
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

// r components of max(1, r/4) distinct names each over the names n0..n(r-1);
// 4r dependencies with 1..3 distinct left names and one right name not on the
// left, all drawn from the names the components use.
Feladvany Suru(std::size_t r, Veletlen& v) {
  std::vector<std::string> nevek;
  nevek.reserve(r);
  for (std::size_t i = 0; i < r; ++i) {
    std::string nev(1, 'n');
    SzamHozzafuz(nev, i);
    nevek.push_back(std::move(nev));
  }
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
    for (std::size_t t = 0; t < std::min(db + 1, u); ++t)
      std::swap(jelolt[t], jelolt[t + v.Also(u - t)]);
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
      {{"A,D", "A,B", "B,E", "C,D,E", "A,E"},
       {"A->C", "B->C", "C->D", "D,E->C", "C,E->A"},
       true},
      // 6: a chain with a multi-name right side and a two-name left side.
      {{"A,B,C", "C,D", "D,E,F", "F,G", "A,G", "B,E"},
       {"C->D", "D->E,F", "F->G", "A,G->B"},
       true},
  };
  const Pelda& p = kPeldak[meret - 3];
  Feladvany f = Osszerak(p.semak, p.fuggosegek);
  f.vart = p.vart;
  return f;
}

}  // namespace

const std::vector<Csalad>& OsszesCsalad() {
  static const std::vector<Csalad> kCsaladok = {Csalad::lanc,     Csalad::lanc_lyukas,
                                                Csalad::szintezis, Csalad::szigetek,
                                                Csalad::szigetek_hid, Csalad::suru,
                                                Csalad::tankonyv};
  return kCsaladok;
}

std::string_view CsaladNev(Csalad csalad) {
  switch (csalad) {
    case Csalad::lanc: return "lanc";
    case Csalad::lanc_lyukas: return "lanc_lyukas";
    case Csalad::szintezis: return "szintezis";
    case Csalad::szigetek: return "szigetek";
    case Csalad::szigetek_hid: return "szigetek_hid";
    case Csalad::suru: return "suru";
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
    case Csalad::tankonyv: return 3;
    case Csalad::szigetek_hid: return 4;
    default: return 1;
  }
}

std::size_t LegnagyobbMeret(Csalad csalad) {
  if (csalad == Csalad::tankonyv) return 6;
  if (csalad == Csalad::suru) return 100000;  // r * r/4 names: 2.5e9 already
  return 100000000;
}

Feladvany General(Csalad csalad, std::size_t meret, std::uint64_t mag) {
  if (meret < LegkisebbMeret(csalad) || meret > LegnagyobbMeret(csalad)) {
    throw std::invalid_argument("a(z) " + std::string(CsaladNev(csalad)) + " csalad merete " +
                                std::to_string(LegkisebbMeret(csalad)) + ".." +
                                std::to_string(LegnagyobbMeret(csalad)) + " lehet");
  }
  Veletlen v(mag);
  switch (csalad) {
    case Csalad::lanc: {
      Feladvany f = Lanc(meret, 0);
      f.vart = true;
      return f;
    }
    case Csalad::lanc_lyukas: {
      // A1->A2 is redundant (row 1 holds both), so the left-out one is
      // A_m->A_m+1 with 2 <= m <= r: then no row gets both A1 and A_r+1.
      Feladvany f = Lanc(meret, meret / 2 + 1);
      f.vart = false;
      return f;
    }
    case Csalad::szintezis: return Szintezis(meret, v);
    case Csalad::szigetek: return Szigetek(meret, v, false);
    case Csalad::szigetek_hid: return Szigetek(meret, v, true);
    case Csalad::suru: return Suru(meret, v);
    case Csalad::tankonyv: return Tankonyv(meret);
  }
  throw std::invalid_argument("ismeretlen csalad");
}
