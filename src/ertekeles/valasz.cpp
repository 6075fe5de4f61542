#include "ertekeles/valasz.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "ertekeles/jsonolvaso.h"
#include "feladat/feladat.h"
#include "feladat/nevmutatas.h"

namespace {

using Json = nlohmann::json;

constexpr std::array<std::string_view, kTetelDb> kTetelNevek = {
    "vesztesegmentes", "lezarasok", "kulcsok", "fedes", "normalformak", "fuggosegorzo",
    "elveszett", "javitas", "felbontas3nf", "felbontasBcnf", "tanuSor", "teljesNormalforma",
    "bcnfValasztas"};

// The heads of the text form's lines, folded (Egyszerusit), words apart by
// one space: each item in both languages. lezarasok takes a set after its
// phrase, normalformak a component (without one: the whole schema's form);
// kDb stands for the task's fingerprint, or with `valtozat` for the
// variant's number.
struct Fej {
  std::string_view szavak;
  Tetel tetel;
  bool valtozat = false;
};
constexpr Fej kFejek[] = {
    {"vesztesegmentes", Tetel::kVesztesegmentes}, {"lossless", Tetel::kVesztesegmentes},
    {"lossless join", Tetel::kVesztesegmentes},   {"lezaras", Tetel::kLezarasok},
    {"closure", Tetel::kLezarasok},               {"kulcsok", Tetel::kKulcsok},
    {"keys", Tetel::kKulcsok},                    {"candidate keys", Tetel::kKulcsok},
    {"fedes", Tetel::kFedes},                     {"cover", Tetel::kFedes},
    {"minimal cover", Tetel::kFedes},             {"nf", Tetel::kNormalformak},
    {"normal form", Tetel::kNormalformak},        {"fuggosegorzo", Tetel::kFuggosegorzo},
    {"preserving", Tetel::kFuggosegorzo},         {"dependency preserving", Tetel::kFuggosegorzo},
    {"elveszett", Tetel::kElveszett},             {"lost", Tetel::kElveszett},
    {"javitas", Tetel::kJavitas},                 {"repair", Tetel::kJavitas},
    {"3nf", Tetel::kFelbontas3nf},                {"felbontas3nf", Tetel::kFelbontas3nf},
    {"bcnf", Tetel::kFelbontasBcnf},              {"felbontasbcnf", Tetel::kFelbontasBcnf},
    {"tanusor", Tetel::kTanuSor},                 {"witness", Tetel::kTanuSor},
    {"witness row", Tetel::kTanuSor},             {"feladat", Tetel::kDb},
    {"task", Tetel::kDb},                         {"valtozat", Tetel::kDb, true},
    {"variant", Tetel::kDb, true},                {"bcnfvalasztas", Tetel::kBcnfValasztas},
    {"bcnf choice", Tetel::kBcnfValasztas},
};
// The fields of an element of normalformak in the JSON form.
constexpr std::string_view kNfMezok[] = {"sema", "nf", "serto"};

// The words of a violation after a component's form ("serto: A->B").
constexpr std::string_view kSertoSzavak[] = {"serto", "violation", "violations"};

// The words of the items as shown, per language, in item order, then the
// task's fingerprint and the variant's number.
constexpr std::string_view kMagyarSzavak[] = {
    "vesztesegmentes", "lezaras X", "kulcsok", "fedes", "nf R1", "fuggosegorzo", "elveszett",
    "javitas", "3nf", "bcnf", "tanusor", "nf", "bcnfvalasztas", "feladat", "valtozat"};
constexpr std::string_view kAngolSzavak[] = {
    "lossless", "closure X", "keys", "cover", "normal form R1", "preserving", "lost",
    "repair", "3nf", "bcnf", "witness", "normal form", "bcnf choice", "task", "variant"};
static_assert(std::size(kMagyarSzavak) == kTetelDb + 2 && std::size(kAngolSzavak) == kTetelDb + 2,
              "the words of every item, the fingerprint and the variant");

// The letters with an accent that the folding knows (UTF-8), and their base.
struct Ekezetes {
  std::string_view utf8;
  char alap;
};
constexpr Ekezetes kEkezetesek[] = {
    {"\xC3\xA1", 'a'}, {"\xC3\x81", 'A'}, {"\xC3\xA9", 'e'}, {"\xC3\x89", 'E'}, {"\xC3\xAD", 'i'},
    {"\xC3\x8D", 'I'}, {"\xC3\xB3", 'o'}, {"\xC3\x93", 'O'}, {"\xC3\xB6", 'o'}, {"\xC3\x96", 'O'},
    {"\xC5\x91", 'o'}, {"\xC5\x90", 'O'}, {"\xC3\xBA", 'u'}, {"\xC3\x9A", 'U'}, {"\xC3\xBC", 'u'},
    {"\xC3\x9C", 'U'}, {"\xC5\xB1", 'u'}, {"\xC5\xB0", 'U'}, {"\xC3\xA4", 'a'}, {"\xC3\x84", 'A'},
    {"\xC3\xA0", 'a'}, {"\xC3\xA8", 'e'}, {"\xC3\xAA", 'e'}, {"\xC3\xA7", 'c'}, {"\xC3\xB1", 'n'},
};

// `s` with each accented letter of kEkezetesek as its base letter, its case
// kept.
std::string EkezetNelkul(std::string_view s) {
  std::string ki;
  ki.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    bool csere = false;
    if (static_cast<unsigned char>(s[i]) >= 0xC3 && i + 1 < s.size()) {
      for (const Ekezetes& e : kEkezetesek) {
        if (s.substr(i, 2) == e.utf8) {
          ki += e.alap;
          ++i;
          csere = true;
          break;
        }
      }
    }
    if (!csere) ki += s[i];
  }
  return ki;
}

// The folded form of a word, as item words and values are compared: without
// accents, ASCII letters lowercase.
std::string Egyszerusit(std::string_view s) {
  std::string ki = EkezetNelkul(s);
  for (char& c : ki)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ki;
}

// The edit distance of two words (insertions, deletions, substitutions of a
// byte), or more than `legfeljebb` when it passes it: a band of that width,
// linear in the words' length.
std::size_t Tavolsag(std::string_view a, std::string_view b, std::size_t legfeljebb) {
  const std::size_t n = a.size(), m = b.size();
  if ((n > m ? n - m : m - n) > legfeljebb) return legfeljebb + 1;
  const std::size_t kVegtelen = legfeljebb + 1;
  std::vector<std::size_t> elozo(m + 1, kVegtelen), sor(m + 1, kVegtelen);
  for (std::size_t j = 0; j <= std::min(m, legfeljebb); ++j) elozo[j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    std::fill(sor.begin(), sor.end(), kVegtelen);
    if (i <= legfeljebb) sor[0] = i;
    const std::size_t tol = i > legfeljebb ? i - legfeljebb : 1, ig = std::min(m, i + legfeljebb);
    for (std::size_t j = tol; j <= ig; ++j) {
      std::size_t d = elozo[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      d = std::min({d, elozo[j] + 1, sor[j - 1] + 1});
      sor[j] = std::min(d, kVegtelen);
    }
    std::swap(elozo, sor);
  }
  return std::min(elozo[m], kVegtelen);
}

// The arrow of a dependency as textbooks print it.
constexpr std::string_view kNyil = "\xE2\x86\x92";  // →

// The bytes of the UTF-8 sequence at `i` (1 for a byte outside one).
std::size_t KodpontHossz(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t n = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  if (i + n > s.size()) return 1;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}
std::size_t KodpontDb(std::string_view s) {
  std::size_t db = 0;
  for (std::size_t i = 0; i < s.size(); i += KodpontHossz(s, i)) ++db;
  return db;
}

// The valid words nearest to `szo`, both folded (Egyszerusit): the fewest
// edits, at most a third of the longer word's length (1 to 3), or a valid
// word that `szo` begins (of 3 bytes or more); at most `legfeljebb` of
// them, in the order of `jok`. Linear in the length of `jok`.
std::vector<std::string_view> Kozeliek(std::string_view szo, std::span<const std::string_view> jok,
                                       std::size_t legfeljebb) {
  const std::string k = Egyszerusit(szo);
  std::size_t legjobb = 4;
  std::vector<std::string_view> ki;
  for (std::string_view j : jok) {
    const std::string e = Egyszerusit(j);
    const std::size_t tures = std::clamp<std::size_t>(std::max(k.size(), e.size()) / 3, 1, 3);
    std::size_t d = Tavolsag(k, e, tures);
    if (d > tures && e.size() >= 3 && k.size() >= 3 && e.starts_with(k)) d = tures;
    if (d > tures || d > legjobb) continue;
    if (d < legjobb) ki.clear();
    legjobb = d;
    if (ki.size() < legfeljebb) ki.push_back(j);
  }
  return ki;
}

// `l` apart by ", ", each as `Mutat` shows it.
template <class F>
std::string Felsorol(const std::vector<std::string_view>& l, F Mutat) {
  std::string ki;
  for (std::string_view s : l) {
    if (!ki.empty()) ki += ", ";
    ki += Mutat(s);
  }
  return ki;
}

// Trims spaces, tabs and '\r' at both ends and returns a view into the same bytes. Dropping '\r'
// lets lines that end in "\r\n" read like those ending in "\n", since ValaszOlvas cuts only at
// '\n'.
std::string_view Levag(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Lowers ASCII letters only. Other bytes, such as those of accented UTF-8 letters, stay as they
// are, whatever the locale.
std::string Kisbetus(std::string_view s) {
  std::string ki(s);
  for (char& c : ki)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ki;
}

// A text-form value with the white space around its separators (',', '|',
// ';', ':', "->") and at its ends dropped, and "→" as "->": the reader
// ignores the difference, so two values that differ only in it say the same.
std::string Osszevetheto(std::string_view s) {
  std::string nyilak;
  for (std::size_t p; (p = s.find("\xE2\x86\x92")) != std::string_view::npos;) {
    nyilak += s.substr(0, p);
    nyilak += "->";
    s.remove_prefix(p + 3);
  }
  if (!nyilak.empty()) {
    nyilak += s;
    s = nyilak;
  }
  std::string ki;
  std::size_t eleje = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    std::size_t hossz = 0;
    if (s.substr(i, 2) == "->") hossz = 2;
    else if (std::string_view(",|;:").find(s[i]) != std::string_view::npos) hossz = 1;
    if (hossz == 0) continue;
    ki += Levag(s.substr(eleje, i - eleje));
    ki += s.substr(i, hossz);
    i += hossz - 1;
    eleje = i + 1;
  }
  ki += Levag(s.substr(eleje));
  return ki;
}

// Splits at each `jel` and keeps empty pieces: "A,,B" gives "A", "" and "B", and an empty text
// gives one empty piece. Callers for which empty text means an empty list must test for that
// first. The pieces are views into the argument's bytes.
std::vector<std::string_view> Darabol(std::string_view s, char jel) {
  std::vector<std::string_view> ki;
  for (;;) {
    const std::size_t p = s.find(jel);
    ki.push_back(s.substr(0, p));
    // With no separator left, p is npos and substr(0, p) above has already taken the whole rest,
    // so the last piece is in the list.
    if (p == std::string_view::npos) return ki;
    s.remove_prefix(p + 1);
  }
}

// Turns pairs of hex digits, in either case, into bytes: "41" gives 4 * 16 + 1 = 65, the letter
// "A". An odd length or another character gives nothing, and an empty text gives an empty string.
std::optional<std::string> HexaBol(std::string_view h) {
  if (h.size() % 2 != 0) return std::nullopt;
  std::string ki;
  const auto Jegy = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < h.size(); i += 2) {
    const int a = Jegy(h[i]), b = Jegy(h[i + 1]);
    if (a < 0 || b < 0) return std::nullopt;
    ki += static_cast<char>(a * 16 + b);
  }
  return ki;
}

// A shown value cut to a readable length: a whole value may be any size.
std::string Rovid(std::string s) {
  constexpr std::size_t kHossz = 80;
  if (s.size() <= kHossz) return s;
  std::size_t n = kHossz;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;  // not inside a UTF-8 sequence
  s.resize(n);
  return s + "\xE2\x80\xA6";  // …
}

// Where a part of the answer stands.
struct Hely {
  std::size_t sor = 0;
  std::string mezo;
  // The place of a part: in the text form the same line, in the JSON form
  // the pointer one level down.
  Hely Al(std::string_view kulcs) const {
    if (sor != 0) return *this;
    Hely h{0, mezo};
    MutatoHozza(h.mezo, kulcs);
    return h;
  }
  Hely Al(std::size_t i) const { return Al(std::to_string(i)); }
};

// The segments of a JSON Pointer, unescaped.
std::vector<std::string> MutatoReszei(std::string_view m) {
  std::vector<std::string> ki;
  if (m.empty()) return ki;
  for (std::string_view d : Darabol(m.substr(1), '/')) {
    std::string r;
    for (std::size_t i = 0; i < d.size(); ++i) {
      if (d[i] == '~' && i + 1 < d.size()) {
        r += d[i + 1] == '1' ? '/' : '~';
        ++i;
      } else {
        r += d[i];
      }
    }
    ki.push_back(std::move(r));
  }
  return ki;
}

class Olvaso {
 public:
  Olvaso(const Feladat& feladat, Valasz& v) : feladat_(feladat), v_(v) {
    const auto& nevek = feladat.teljesSema().attributumok;
    egyKarakteres_ = !nevek.empty();
    for (std::uint32_t c = 0; c < nevek.size(); ++c) {
      oszlop_.emplace(nevek[c], c);
      const std::string_view n = Levag(nevek[c]);
      szovegOszlop_[n].push_back(c);
      ekezetOszlop_[EkezetNelkul(n)].push_back(c);
      egyKarakteres_ = egyKarakteres_ && !n.empty() && KodpontDb(n) == 1 && n != " ";
      kapcsosNev_ = kapcsosNev_ || n.find_first_of("{}") != std::string_view::npos;
      zarojelesNev_ = zarojelesNev_ || n.find_first_of("()") != std::string_view::npos;
      pontosvesszosNev_ = pontosvesszosNev_ || n.find(';') != std::string_view::npos;
      nyilasNev_ = nyilasNev_ || n.find(kNyil) != std::string_view::npos;
    }
  }

  void Hiba(const Hely& h, std::string kod, Uz uz, std::vector<std::string> ertekek, std::optional<Tetel> t,
            NyelviErtek nyelvi = NyelviErtek::kNincs) {
    v_.hibak.push_back(OlvasasiHiba{h.sor, h.mezo, std::move(kod), uz, std::move(ertekek), t, nyelvi});
    if (azonositoban_) v_.azonositoHibak.push_back(v_.hibak.back());
    if (!t) return;
    // A line of an item of one line per element spoils that line alone.
    if (elemSzintu_) elemHibas_ = true;
    else v_.olvashatatlan[static_cast<std::size_t>(*t)] = true;
  }
  void Megjegyzes(const Hely& h, std::string kod, Uz uz, std::vector<std::string> ertekek, std::optional<Tetel> t) {
    v_.megjegyzesek.push_back(OlvasasiMegjegyzes{h.sor, h.mezo, std::move(kod), uz, std::move(ertekek), t});
  }

  std::optional<std::uint32_t> Oszlop(std::string_view nev, const Hely& h, Tetel t) {
    const auto it = oszlop_.find(nev);
    if (it != oszlop_.end()) return it->second;
    IsmeretlenNev(nev, h, t);
    return std::nullopt;
  }

  // An unknown name, with the nearest names of the task (its case or
  // accents aside, a few edits away, or names run together), and the names.
  void IsmeretlenNev(std::string_view nev, const Hely& h, Tetel t) {
    const std::string javaslat = NevJavaslat(nev);
    const std::string mutatott = Rovid(NevMutatva(nev));
    if (javaslat.empty()) Hiba(h, "ISMERETLEN_NEV", Uz::kErtIsmeretlenNev, {mutatott, NevLista()}, t);
    else Hiba(h, "ISMERETLEN_NEV", Uz::kErtIsmeretlenNevTalan, {mutatott, javaslat, NevLista()}, t);
  }

  // The names of the task as a message lists them: the first kListaNevDb.
  const std::string& NevLista() {
    if (nevLista_.empty()) {
      constexpr std::size_t kListaNevDb = 30;
      const auto& nevek = feladat_.teljesSema().attributumok;
      for (std::size_t c = 0; c < nevek.size() && c < kListaNevDb; ++c) {
        if (c) nevLista_ += ", ";
        nevLista_ += NevMutatva(Levag(nevek[c]));
      }
      if (nevek.size() > kListaNevDb) nevLista_ += ", \xE2\x80\xA6";
    }
    return nevLista_;
  }

  // The suggestion for an unknown name: the names nearest to it, or its
  // parts when it splits into names; empty when none is near. Kept per
  // name, and made for the first kJavaslatDb unknown names only, so that a
  // large answer never costs more than that many passes over the names.
  std::string NevJavaslat(std::string_view nev) {
    constexpr std::size_t kJavaslatDb = 64;
    const auto it = javaslatok_.find(std::string(nev));
    if (it != javaslatok_.end()) return it->second;
    if (javaslatok_.size() >= kJavaslatDb) return {};
    std::string ki = Szetvalasztas(Levag(nev));
    if (ki.empty()) {
      std::vector<std::string_view> nevek;
      for (const std::string& n : feladat_.teljesSema().attributumok) nevek.push_back(Levag(n));
      ki = Felsorol(Kozeliek(Levag(nev), nevek, 5), [](std::string_view n) { return NevMutatva(n); });
    }
    javaslatok_.emplace(std::string(nev), ki);
    return ki;
  }

  // "A,B" when `s` is names of the task run together (each a name of the
  // text form, the longest first), else empty; a text longer than
  // kSzetvalasztasMax is not tried (the search is quadratic in its length).
  std::string Szetvalasztas(std::string_view s) const {
    constexpr std::size_t kSzetvalasztasMax = 64;
    if (s.size() > kSzetvalasztasMax) return {};
    std::string ki;
    std::size_t db = 0;
    while (!s.empty()) {
      std::size_t hossz = 0;
      for (std::size_t n = s.size(); n > 0 && hossz == 0; --n) {
        const auto it = szovegOszlop_.find(s.substr(0, n));
        if (it != szovegOszlop_.end() && it->second.size() == 1 && !s.substr(0, n).empty()) hossz = n;
      }
      if (hossz == 0) return {};
      ki += ki.empty() ? "" : ",";
      ki += NevMutatva(s.substr(0, hossz));
      s = Levag(s.substr(hossz));
      ++db;
    }
    return db > 1 ? ki : std::string{};
  }

  // The columns as read, in the order given: a name twice is read once, and
  // noted.
  Oszlophalmaz Halmaz(Oszlophalmaz ki, const Hely& h, Tetel t) {
    Oszlophalmaz irt;  // as written, each name once
    for (std::uint32_t c : ki)
      if (std::find(irt.begin(), irt.end(), c) == irt.end()) irt.push_back(c);
    Oszlophalmaz rendezett = ki;
    std::sort(rendezett.begin(), rendezett.end());
    for (std::size_t i = 1; i < rendezett.size(); ++i) {
      if (rendezett[i] == rendezett[i - 1] && (i < 2 || rendezett[i - 2] != rendezett[i]))
        Megjegyzes(h, "NEV_ISMETELT", Uz::kErtNevIsmetelt,
                   {NevMutatva(feladat_.teljesSema().attributumok[rendezett[i]])}, t);
    }
    Rendez(ki);
    if (irt != ki) v_.irasSorrend.try_emplace(ki, std::move(irt));
    return ki;
  }

  // The keys as read: a set that stands in the list already counts once (as
  // the grader counts keys), and is noted at its place.
  void KulcsIsmetles(const std::vector<Oszlophalmaz>& kulcsok, const Hely& h) {
    std::map<Oszlophalmaz, bool> latott;  // set -> noted
    for (std::size_t i = 0; i < kulcsok.size(); ++i) {
      const auto [it, uj] = latott.try_emplace(kulcsok[i], false);
      if (uj || it->second) continue;
      it->second = true;
      std::string nevek;
      for (std::uint32_t c : kulcsok[i]) {
        if (!nevek.empty()) nevek += ',';
        nevek += NevMutatva(feladat_.teljesSema().attributumok[c]);
      }
      Megjegyzes(h.Al(i), "HALMAZ_ISMETELT", Uz::kErtHalmazIsmetelt, {nevek.empty() ? "{}" : nevek}, Tetel::kKulcsok);
    }
  }

  std::size_t SemaDb() const { return feladat_.semak().size(); }

  // --- The text form ---

  // A blank where names, a set or a list belong.
  void Ures(const Hely& h, Tetel t) { Hiba(h, "URES_RESZ", Uz::kErtUresResz, {}, t); }

  // A name of the text form, without the white space around it: the column
  // whose name it is, so trimmed, when exactly one is; else the one column
  // it names without accents (noted once per answer); else, when every name of the task is
  // one character, the columns of its characters (noted once).
  std::optional<Oszlophalmaz> OszlopSzoveg(std::string_view nev, const Hely& h, Tetel t) {
    if (nev.empty()) {
      Ures(h, t);
      return std::nullopt;
    }
    const auto it = szovegOszlop_.find(nev);
    if (it != szovegOszlop_.end()) {
      if (it->second.size() > 1) {
        Ketertelmu(nev, it->second, h, t, Uz::kErtNevKetertelmu);
        return std::nullopt;
      }
      return Oszlophalmaz{it->second.front()};
    }
    const auto e = ekezetOszlop_.find(EkezetNelkul(nev));
    if (e != ekezetOszlop_.end()) {
      if (e->second.size() > 1) {
        Ketertelmu(nev, e->second, h, t, Uz::kErtNevKetertelmuEkezet);
        return std::nullopt;
      }
      if (ekezetJelezve_.emplace(nev).second)
        Megjegyzes(h, "NEV_EKEZET", Uz::kErtNevEkezet,
                   {NevMutatva(nev), NevMutatva(Levag(feladat_.teljesSema().attributumok[e->second.front()]))}, t);
      return Oszlophalmaz{e->second.front()};
    }
    if (egyKarakteres_) {
      Oszlophalmaz ki;
      std::string reszek;
      for (std::size_t i = 0; i < nev.size();) {
        const std::size_t n = KodpontHossz(nev, i);
        const std::string_view k = nev.substr(i, n);
        i += n;
        if (k == " " || k == "\t") continue;
        const auto c = szovegOszlop_.find(k);
        if (c == szovegOszlop_.end()) {
          IsmeretlenNev(nev, h, t);
          return std::nullopt;
        }
        ki.push_back(c->second.front());
        reszek += reszek.empty() ? "" : ",";
        reszek += NevMutatva(k);
      }
      if (!osszevonasJelezve_) {
        osszevonasJelezve_ = true;
        Megjegyzes(h, "NEVEK_OSSZEIRVA", Uz::kErtNevekOsszeirva, {NevMutatva(nev), reszek}, t);
      }
      return ki;
    }
    IsmeretlenNev(nev, h, t);
    return std::nullopt;
  }
  void Ketertelmu(std::string_view nev, const std::vector<std::uint32_t>& oszlopok, const Hely& h, Tetel t, Uz uz) {
    std::string lista;
    for (std::uint32_t c : oszlopok) {
      if (!lista.empty()) lista += ", ";
      lista += '"' + NevMutatva(feladat_.teljesSema().attributumok[c]) + '"';
    }
    Hiba(h, "NEV_KETERTELMU", uz, {NevMutatva(nev), lista}, t);
  }

  // "{}" or "∅": the empty set, unless a column is named so.
  bool UresJel(std::string_view s, const Hely& h, Tetel t) {
    if (s != "{}" && s != "\xE2\x88\x85") return false;
    const auto it = szovegOszlop_.find(s);
    if (it != szovegOszlop_.end()) Ketertelmu(s, it->second, h, t, Uz::kErtNevKetertelmu);
    return true;
  }

  std::optional<Oszlophalmaz> NevekSzoveg(std::string_view s, const Hely& h, Tetel t) {
    s = Levag(s);
    if (s.empty()) {
      Ures(h, t);
      return std::nullopt;
    }
    if (UresJel(s, h, t)) {
      if (szovegOszlop_.contains(s)) return std::nullopt;
      return Oszlophalmaz{};
    }
    // A set in braces, as textbooks write it.
    if (!kapcsosNev_ && s.size() >= 2 && s.front() == '{' && s.back() == '}') {
      s = Levag(s.substr(1, s.size() - 2));
      if (s.empty()) return Oszlophalmaz{};
    }
    Oszlophalmaz ki;
    bool jo = true;
    for (std::string_view nev : Darabol(s, ',')) {
      const auto c = OszlopSzoveg(Levag(nev), h, t);
      if (c) ki.insert(ki.end(), c->begin(), c->end());
      else jo = false;
    }
    if (!jo) return std::nullopt;
    return Halmaz(std::move(ki), h, t);
  }

  std::optional<Fd> FuggosegSzoveg(std::string_view s, const Hely& h, Tetel t) {
    if (Levag(s).empty()) {
      Ures(h, t);
      return std::nullopt;
    }
    std::size_t nyil = s.find("->"), hossz = 2;
    if (nyil == std::string_view::npos && !nyilasNev_) {
      nyil = s.find(kNyil);
      hossz = kNyil.size();
    }
    if (nyil == std::string_view::npos) {
      Hiba(h, "ROSSZ_FUGGOSEG", Uz::kErtRosszFuggoseg, {Rovid(NevMutatva(Levag(s)))}, t);
      return std::nullopt;
    }
    auto bal = OldalSzoveg(s.substr(0, nyil), h, t);
    auto jobb = OldalSzoveg(s.substr(nyil + hossz), h, t);
    if (!bal || !jobb) return std::nullopt;
    return Fd{std::move(*bal), std::move(*jobb)};
  }
  // A side of a dependency: blank is the empty set, as the task file writes
  // it ("->A").
  std::optional<Oszlophalmaz> OldalSzoveg(std::string_view s, const Hely& h, Tetel t) {
    if (Levag(s).empty()) return Oszlophalmaz{};
    return NevekSzoveg(s, h, t);
  }

  // "R1(A,B)" and "(A,B)" as "{A,B}": each '(' with the label of letters
  // and digits before it as '{', each ')' as '}'.
  static std::string ZarojelKapcsos(std::string_view s) {
    std::string ki;
    for (char c : s) {
      if (c == ')') {
        ki += '}';
        continue;
      }
      if (c != '(') {
        ki += c;
        continue;
      }
      std::size_t eleje = ki.size();
      while (eleje > 0 && std::isalnum(static_cast<unsigned char>(ki[eleje - 1]))) --eleje;
      ki.resize(eleje);
      ki += '{';
    }
    return ki;
  }

  // Sets apart by '|' (or ';', and ',' between sets in braces or as
  // R1(A,B), as textbooks write them, when no name holds one): "{}" is one
  // set, the empty one.
  std::optional<std::vector<Oszlophalmaz>> HalmazokSzoveg(std::string_view s, const Hely& h, Tetel t) {
    std::vector<Oszlophalmaz> ki;
    bool jo = true;
    std::string egyseges(s);
    if (!pontosvesszosNev_) std::replace(egyseges.begin(), egyseges.end(), ';', '|');
    // "R1(A,B), R2(B,C)" as textbooks write a decomposition: "{A,B}, {B,C}".
    if (!kapcsosNev_ && !zarojelesNev_) egyseges = ZarojelKapcsos(egyseges);
    // "{A,B}, {A,D}": a comma between sets in braces parts them as '|' does.
    if (!kapcsosNev_) {
      std::string reszek;
      for (std::size_t i = 0; i < egyseges.size(); ++i) {
        reszek += egyseges[i];
        if (egyseges[i] != '}') continue;
        std::size_t j = egyseges.find_first_not_of(" \t", i + 1);
        if (j == std::string::npos || egyseges[j] != ',') continue;
        j = egyseges.find_first_not_of(" \t", j + 1);
        if (j == std::string::npos || egyseges[j] != '{') continue;
        reszek += '|';
        i = j - 1;
      }
      egyseges = std::move(reszek);
    }
    for (std::string_view d : Darabol(egyseges, '|')) {
      auto x = NevekSzoveg(d, h, t);
      if (x) ki.push_back(std::move(*x));
      else jo = false;
    }
    if (!jo) return std::nullopt;
    return ki;
  }

  // Dependencies apart by ';': "{}" is the empty list.
  std::optional<std::vector<Fd>> FuggosegekSzoveg(std::string_view s, const Hely& h, Tetel t) {
    std::vector<Fd> ki;
    if (UresJel(Levag(s), h, t)) {
      if (szovegOszlop_.contains(Levag(s))) return std::nullopt;
      return ki;
    }
    bool jo = true;
    for (std::string_view d : Darabol(s, ';')) {
      auto f = FuggosegSzoveg(d, h, t);
      if (f) ki.push_back(std::move(*f));
      else jo = false;
    }
    if (!jo) return std::nullopt;
    return ki;
  }

  // igen/nem, yes/no, true/false, in any case and with or without accents.
  std::optional<bool> LogikaiSzoveg(std::string_view s, const Hely& h, Tetel t) {
    const std::string k = Egyszerusit(Levag(s));
    if (k == "igen" || k == "yes" || k == "true") return true;
    if (k == "nem" || k == "no" || k == "false") return false;
    Hiba(h, "ROSSZ_ERTEK", Uz::kErtRosszErtek, {Rovid(NevMutatva(Levag(s)))}, t, NyelviErtek::kLogikai);
    return std::nullopt;
  }

  // "R2" or "2", 1-based, a component of the task.
  std::optional<std::size_t> SemaSzoveg(std::string_view s, const Hely& h, Tetel t) {
    s = Levag(s);
    std::string_view szam = s;
    if (!szam.empty() && (szam.front() == 'R' || szam.front() == 'r')) szam.remove_prefix(1);
    std::size_t n = 0;
    bool jo = !szam.empty() && szam.size() <= 9;
    for (char c : szam) {
      if (c < '0' || c > '9') jo = false;
      else n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    if (!jo || n == 0 || n > SemaDb()) {
      Hiba(h, "ROSSZ_SEMA", Uz::kErtRosszSema, {Rovid(NevMutatva(s)), std::to_string(SemaDb())}, t);
      return std::nullopt;
    }
    return n - 1;
  }

  std::optional<Normalforma> NfSzoveg(std::string_view s, const Hely& h, Tetel t) {
    const std::string k = Kisbetus(Levag(s));
    if (k == "1nf") return Normalforma::k1NF;
    if (k == "2nf") return Normalforma::k2NF;
    if (k == "3nf") return Normalforma::k3NF;
    if (k == "bcnf") return Normalforma::kBCNF;
    Hiba(h, "ROSSZ_ERTEK", Uz::kErtRosszErtek, {Rovid(NevMutatva(Levag(s))), "1NF | 2NF | 3NF | BCNF"}, t);
    return std::nullopt;
  }

  // Is `s` the text form's "none": kValaszNincs, when no column has that name
  // (without the white space around it)?
  bool NincsSzoveg(std::string_view s) const {
    return Levag(s) == kValaszNincs && !szovegOszlop_.contains(kValaszNincs);
  }

  // Whether to read the line `h` that gives `kulcs` (an item, a component's
  // form, a set's closure) the value `ertek`: its first line is read; a later
  // one with the same value is noted and read no more, one with another value
  // makes the item unreadable.
  bool Elso(const std::string& kulcs, std::string_view fej, std::string_view ertek, const Hely& h,
            std::optional<Tetel> t) {
    if (t) v_.megadva[static_cast<std::size_t>(*t)] = true;
    const auto [it, uj] = sorok_.try_emplace(kulcs, h.sor, Osszevetheto(ertek));
    if (uj) return true;
    const std::string elso = std::to_string(it->second.first);
    if (it->second.second == Osszevetheto(ertek)) {
      Megjegyzes(h, "ISMETELT_SOR", Uz::kErtIsmeteltSorUgyanaz, {elso}, t);
    } else {
      Hiba(h, "ISMETELT_TETEL", Uz::kErtIsmeteltTetelSorban, {NevMutatva(fej), elso}, t);
    }
    return false;
  }
  bool Elso(Tetel t, std::string_view fej, std::string_view ertek, const Hely& h) {
    return Elso(std::string(TetelNev(t)), fej, ertek, h, t);
  }

  // The item phrase that `fej` starts with, the longest of kFejek, and the
  // rest of `fej` after it (trimmed); nothing when it starts with none.
  static std::optional<std::pair<const Fej*, std::string_view>> FejOlvas(std::string_view fej) {
    std::vector<std::pair<std::string, std::size_t>> szavak;  // folded word, the end of it in `fej`
    for (std::size_t i = 0; i < fej.size() && szavak.size() < 3;) {
      while (i < fej.size() && (fej[i] == ' ' || fej[i] == '\t')) ++i;
      const std::size_t eleje = i;
      while (i < fej.size() && fej[i] != ' ' && fej[i] != '\t') ++i;
      if (i > eleje) szavak.emplace_back(Egyszerusit(fej.substr(eleje, i - eleje)), i);
    }
    std::optional<std::pair<const Fej*, std::string_view>> ki;
    std::size_t legtobb = 0;
    for (const Fej& f : kFejek) {
      std::size_t db = 0;
      bool jo = true;
      for (std::string_view sz : Darabol(f.szavak, ' ')) {
        jo = jo && db < szavak.size() && szavak[db].first == sz;
        ++db;
      }
      if (!jo || db <= legtobb) continue;
      legtobb = db;
      ki.emplace(&f, Levag(fej.substr(szavak[db - 1].second)));
    }
    return ki;
  }

  // The phrases nearest to an unknown head (folded, a few edits away), as
  // a message lists them.
  static std::string FejJavaslat(std::string_view fej) {
    std::vector<std::string_view> fejek;
    for (const Fej& f : kFejek) fejek.push_back(f.szavak);
    std::vector<std::string_view> kozeliek = Kozeliek(fej, fejek, 5);
    // A known phrase with something after it that its item does not take.
    if (kozeliek.empty()) {
      if (auto f = FejOlvas(fej)) {
        const std::string k = Egyszerusit(fej);
        for (const Fej& x : kFejek)
          if (x.tetel == f->first->tetel && k.starts_with(x.szavak)) kozeliek = {x.szavak};
      }
    }
    return Felsorol(kozeliek, [](std::string_view s) { return std::string(s); });
  }

  void IsmeretlenTetel(const Hely& h, std::string_view fej) {
    const std::string javaslat = FejJavaslat(fej);
    if (javaslat.empty())
      Hiba(h, "ISMERETLEN_TETEL", Uz::kErtIsmeretlenTetelSzoveg, {Rovid(NevMutatva(fej))}, std::nullopt,
           NyelviErtek::kTetelek);
    else
      Hiba(h, "ISMERETLEN_TETEL", Uz::kErtIsmeretlenTetelTalan, {Rovid(NevMutatva(fej)), javaslat}, std::nullopt,
           NyelviErtek::kTetelek);
  }

  void SzovegSor(std::string_view sor, std::size_t szam) {
    const Hely h{szam, {}};
    const std::string_view levagott = Levag(sor);
    if (levagott.empty() || levagott.front() == '#') return;
    const std::size_t kettospont = levagott.find(':');
    if (kettospont == std::string_view::npos) {
      Hiba(h, "SOR_ERTELMETLEN", Uz::kErtSorErtelmetlen, {}, std::nullopt);
      return;
    }
    const std::string_view fej = Levag(levagott.substr(0, kettospont));
    const std::string_view ertek = levagott.substr(kettospont + 1);
    const std::string_view ertekLevagva = Levag(ertek);
    const auto olvasott = FejOlvas(fej);
    if (!olvasott) return IsmeretlenTetel(h, fej);
    const auto [olvasottFej, param] = *olvasott;
    const Tetel tetel = olvasottFej->tetel;
    if (!param.empty() && tetel != Tetel::kLezarasok && tetel != Tetel::kNormalformak)
      return IsmeretlenTetel(h, fej);
    if (olvasottFej->valtozat) {
      const Azonositoban a(azonositoban_);
      const std::size_t hibaDb = v_.hibak.size();
      if (!Elso("valtozat", fej, ertekLevagva, h, std::nullopt)) {
        if (v_.hibak.size() != hibaDb) v_.valtozat.reset();  // another number: unreadable
        return;
      }
      return ValtozatSzam(ertekLevagva, h);
    }

    switch (tetel) {
      case Tetel::kLezarasok: return LezarasSor(fej, param, ertek, h);
      case Tetel::kNormalformak:
        if (!param.empty()) return NfSor(fej, param, ertek, h);
        if (!Elso(Tetel::kTeljesNormalforma, fej, ertekLevagva, h)) return;
        if (auto nf = NfSzoveg(ertek, h, Tetel::kTeljesNormalforma)) v_.teljesNormalforma = *nf;
        return;
      case Tetel::kVesztesegmentes:
      case Tetel::kFuggosegorzo: {
        if (!Elso(tetel, fej, ertekLevagva, h)) return;
        const auto b = LogikaiSzoveg(ertek, h, tetel);
        if (b) (tetel == Tetel::kVesztesegmentes ? v_.vesztesegmentes : v_.fuggosegorzo) = *b;
        return;
      }
      case Tetel::kKulcsok:
        if (!Elso(tetel, fej, ertekLevagva, h)) return;
        if (auto k = HalmazokSzoveg(ertek, h, tetel)) {
          KulcsIsmetles(*k, h);
          v_.kulcsok = std::move(*k);
        }
        return;
      case Tetel::kFedes:
      case Tetel::kElveszett: {
        if (!Elso(tetel, fej, ertekLevagva, h)) return;
        auto f = FuggosegekSzoveg(ertek, h, tetel);
        if (f) (tetel == Tetel::kFedes ? v_.fedes : v_.elveszett) = std::move(*f);
        return;
      }
      case Tetel::kJavitas:
        if (!Elso(tetel, fej, ertekLevagva, h)) return;
        if (NincsSzoveg(ertek)) v_.javitas.reset();
        else if (auto x = NevekSzoveg(ertek, h, tetel)) v_.javitas = std::move(*x);
        return;
      case Tetel::kFelbontas3nf:
      case Tetel::kFelbontasBcnf:
      case Tetel::kBcnfValasztas: {
        if (!Elso(tetel, fej, ertekLevagva, h)) return;
        auto k = HalmazokSzoveg(ertek, h, tetel);
        if (k) {
          (tetel == Tetel::kFelbontas3nf   ? v_.felbontas3nf
           : tetel == Tetel::kFelbontasBcnf ? v_.felbontasBcnf
                                            : v_.bcnfValasztas) = std::move(*k);
        }
        return;
      }
      case Tetel::kTanuSor:
        if (!Elso(tetel, fej, ertekLevagva, h)) return;
        if (ertekLevagva == kValaszNincs) v_.tanuSor.reset();
        else if (auto s = SemaSzoveg(ertek, h, tetel)) v_.tanuSor = *s;
        return;
      case Tetel::kTeljesNormalforma: return;  // no phrase of its own: "nf" without a component
      case Tetel::kDb: {
        const Azonositoban a(azonositoban_);
        if (!Elso("feladat", fej, ertekLevagva, h, std::nullopt)) return;
        FeladatHash(ertekLevagva, h);
        return;
      }
    }
  }

  // "lezaras X: Y", one closure: a fault spoils this line alone.
  void LezarasSor(std::string_view fej, std::string_view param, std::string_view ertek, const Hely& h) {
    const Tetel t = Tetel::kLezarasok;
    v_.megadva[static_cast<std::size_t>(t)] = true;
    ElemKezd();
    auto x = NevekSzoveg(param, h, t);
    if (x) {
      std::string kulcs = "lezaras";
      for (std::uint32_t c : *x) kulcs += ' ' + std::to_string(c);
      if (Elso(kulcs, fej, Levag(ertek), h, t)) {
        auto l = NevekSzoveg(ertek, h, t);
        if (l && !elemHibas_) v_.lezarasok.push_back({*x, std::move(*l)});
      }
    }
    if (ElemVeg()) {
      if (x) lezarasHibas_.insert(std::move(*x));
      else ++lezarasHibasDb_;
    }
  }

  // "nf R2: 3NF, serto: A->B", one component's form: a fault spoils this
  // line alone.
  void NfSor(std::string_view fej, std::string_view param, std::string_view ertek, const Hely& h) {
    const Tetel t = Tetel::kNormalformak;
    v_.megadva[static_cast<std::size_t>(t)] = true;
    ElemKezd();
    const auto sema = SemaSzoveg(param, h, t);
    if (sema && Elso("nf " + std::to_string(*sema), fej, Levag(ertek), h, t)) {
      const std::size_t vesszo = ertek.find(',');
      const auto nf = NfSzoveg(ertek.substr(0, vesszo), h, t);
      std::vector<Fd> serto;
      if (vesszo != std::string_view::npos) {
        const std::string_view maradek = Levag(ertek.substr(vesszo + 1));
        const std::size_t kp = maradek.find(':');
        const std::string szo = kp == std::string_view::npos ? std::string{} : Egyszerusit(Levag(maradek.substr(0, kp)));
        if (std::find(std::begin(kSertoSzavak), std::end(kSertoSzavak), szo) == std::end(kSertoSzavak)) {
          Hiba(h, "ROSSZ_ERTEK", Uz::kErtRosszErtek, {Rovid(NevMutatva(maradek))}, t, NyelviErtek::kSerto);
        } else if (auto f = FuggosegekSzoveg(maradek.substr(kp + 1), h, t)) {
          serto = std::move(*f);
        }
      }
      if (nf && !elemHibas_) v_.normalformak.push_back({*sema, *nf, std::move(serto)});
    }
    if (ElemVeg() && sema) nfHibas_.insert(*sema);
  }

  void ElemKezd() {
    elemSzintu_ = true;
    elemHibas_ = false;
  }
  // Ends an element; whether a fault spoilt it.
  bool ElemVeg() {
    elemSzintu_ = false;
    return elemHibas_;
  }

  // After the last line: an element that could not be read leaves out its
  // component (or set) wholly, even a line of it that was read; an item of
  // which nothing was read is unreadable.
  void Zar() {
    if (!nfHibas_.empty()) {
      std::erase_if(v_.normalformak, [&](const NfValasz& n) { return nfHibas_.contains(n.sema); });
      v_.nfOlvashatatlan.assign(nfHibas_.begin(), nfHibas_.end());
    }
    if (!lezarasHibas_.empty())
      std::erase_if(v_.lezarasok, [&](const LezarasValasz& l) { return lezarasHibas_.contains(l.x); });
    v_.lezarasOlvashatatlan = lezarasHibas_.size() + lezarasHibasDb_;
    const auto Megjelol = [&](Tetel t, bool van, bool hibas) {
      if (hibas && !van) v_.olvashatatlan[static_cast<std::size_t>(t)] = true;
    };
    Megjelol(Tetel::kNormalformak, !v_.normalformak.empty(), ElemHibaVan(Tetel::kNormalformak));
    Megjelol(Tetel::kLezarasok, !v_.lezarasok.empty(), ElemHibaVan(Tetel::kLezarasok));
  }
  bool ElemHibaVan(Tetel t) const {
    return std::any_of(v_.hibak.begin(), v_.hibak.end(), [&](const OlvasasiHiba& h) { return h.tetel == t; });
  }

  void FeladatHash(std::string_view s, const Hely& h) {
    bool jo = s.size() == 64;
    for (char c : s) jo = jo && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
    if (!jo) {
      Hiba(h, "ROSSZ_ERTEK", Uz::kErtRosszErtek, {Rovid(NevMutatva(s)), "SHA-256"}, std::nullopt);
      return;
    }
    v_.feladat = Kisbetus(s);
    v_.feladatSor = h.sor;
  }

  // The variant's number: 1 to kValaszMaxValtozat, in decimal digits.
  void ValtozatSzam(std::string_view s, const Hely& h) {
    std::size_t n = 0;
    bool jo = !s.empty() && s.front() != '0';
    for (char c : s) {
      jo = jo && c >= '0' && c <= '9' && n <= kValaszMaxValtozat;
      if (jo) n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    if (!jo || n > kValaszMaxValtozat) {
      Hiba(h, "ROSSZ_ERTEK", Uz::kErtRosszErtek, {Rovid(NevMutatva(s)), "1, 2, 3, ..."}, std::nullopt);
      return;
    }
    v_.valtozat = n;
    v_.valtozatSor = h.sor;
  }

  // --- The JSON form ---

  // An unknown field of an object whose fields are `mezok`, with the nearest
  // of them.
  void IsmeretlenMezo(const Hely& h, std::string_view kulcs, std::span<const std::string_view> mezok,
                      std::optional<Tetel> t) {
    const auto Szo = [](std::string_view m) { return std::string(m); };
    const std::string javaslat = Felsorol(Kozeliek(kulcs, mezok, 5), Szo);
    const std::string lista = Felsorol(std::vector<std::string_view>(mezok.begin(), mezok.end()), Szo);
    const std::string mutatott = Rovid(NevMutatva(kulcs));
    if (javaslat.empty()) Hiba(h, "ISMERETLEN_TETEL", Uz::kErtIsmeretlenTetel, {mutatott, lista}, t);
    else Hiba(h, "ISMERETLEN_TETEL", Uz::kErtIsmeretlenMezoTalan, {mutatott, javaslat, lista}, t);
  }

  void Tipus(const Hely& h, const Json& j, std::string_view vart, std::optional<Tetel> t) {
    Hiba(h, "ROSSZ_ERTEK", Uz::kErtRosszErtek, {Mutatva(j), std::string(vart)}, t);
  }
  // A JSON value as the messages show it (the reader's limits keep its dump
  // shallow).
  static std::string Mutatva(const Json& j) {
    return Rovid(NevMutatva(j.dump(-1, ' ', false, Json::error_handler_t::replace)));
  }

  std::optional<std::uint32_t> NevJson(const Json& j, const Hely& h, Tetel t) {
    if (j.is_string()) return Oszlop(j.get_ref<const std::string&>(), h, t);
    // The object form gives the name's bytes in hex, so names that are not valid UTF-8 can be
    // written in JSON too. It must have no other member.
    if (j.is_object() && j.size() == 1 && j.contains("bajtok") && j["bajtok"].is_string()) {
      // Bad hex falls through to the shape error below. Good hex with an unknown name returns
      // here, already reported by Oszlop under "/bajtok".
      if (auto b = HexaBol(j["bajtok"].get_ref<const std::string&>())) return Oszlop(*b, h.Al("bajtok"), t);
    }
    Tipus(h, j, "\"A\" | {\"bajtok\": \"41\"}", t);
    return std::nullopt;
  }

  std::optional<Oszlophalmaz> NevekJson(const Json& j, const Hely& h, Tetel t) {
    if (!j.is_array()) {
      Tipus(h, j, "[\"A\", \"B\"]", t);
      return std::nullopt;
    }
    Oszlophalmaz ki;
    bool jo = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
      const auto c = NevJson(j[i], h.Al(i), t);
      if (c) ki.push_back(*c);
      else jo = false;
    }
    if (!jo) return std::nullopt;
    return Halmaz(std::move(ki), h, t);
  }

  // Names of one side of "A,B->C": exact, split at every ','; the empty text
  // is no name.
  std::optional<Oszlophalmaz> OldalJson(std::string_view s, const Hely& h, Tetel t) {
    Oszlophalmaz ki;
    if (s.empty()) return ki;
    bool jo = true;
    for (std::string_view nev : Darabol(s, ',')) {
      const auto c = Oszlop(nev, h, t);
      if (c) ki.push_back(*c);
      else jo = false;
    }
    if (!jo) return std::nullopt;
    return Halmaz(std::move(ki), h, t);
  }

  std::optional<Fd> FuggosegJson(const Json& j, const Hely& h, Tetel t) {
    if (j.is_string()) {
      const std::string& s = j.get_ref<const std::string&>();
      const std::size_t nyil = s.find("->");
      if (nyil == std::string::npos) {
        Hiba(h, "ROSSZ_FUGGOSEG", Uz::kErtRosszFuggoseg, {Rovid(NevMutatva(s))}, t);
        return std::nullopt;
      }
      auto bal = OldalJson(std::string_view(s).substr(0, nyil), h, t);
      auto jobb = OldalJson(std::string_view(s).substr(nyil + 2), h, t);
      if (!bal || !jobb) return std::nullopt;
      return Fd{std::move(*bal), std::move(*jobb)};
    }
    if (j.is_object() && j.size() == 2 && j.contains("bal") && j.contains("jobb")) {
      auto bal = NevekJson(j["bal"], h.Al("bal"), t);
      auto jobb = NevekJson(j["jobb"], h.Al("jobb"), t);
      if (!bal || !jobb) return std::nullopt;
      return Fd{std::move(*bal), std::move(*jobb)};
    }
    Hiba(h, "ROSSZ_FUGGOSEG", Uz::kErtRosszFuggoseg, {Mutatva(j)}, t);
    return std::nullopt;
  }

  std::optional<std::vector<Fd>> FuggosegekJson(const Json& j, const Hely& h, Tetel t) {
    if (!j.is_array()) {
      Tipus(h, j, "[\"A->B\"]", t);
      return std::nullopt;
    }
    std::vector<Fd> ki;
    bool jo = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
      auto f = FuggosegJson(j[i], h.Al(i), t);
      if (f) ki.push_back(std::move(*f));
      else jo = false;
    }
    if (!jo) return std::nullopt;
    return ki;
  }

  std::optional<std::vector<Oszlophalmaz>> HalmazokJson(const Json& j, const Hely& h, Tetel t) {
    if (!j.is_array()) {
      Tipus(h, j, "[[\"A\", \"B\"]]", t);
      return std::nullopt;
    }
    std::vector<Oszlophalmaz> ki;
    bool jo = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
      auto x = NevekJson(j[i], h.Al(i), t);
      if (x) ki.push_back(std::move(*x));
      else jo = false;
    }
    if (!jo) return std::nullopt;
    return ki;
  }

  std::optional<bool> LogikaiJson(const Json& j, const Hely& h, Tetel t) {
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_string()) return LogikaiSzoveg(j.get_ref<const std::string&>(), h, t);
    Tipus(h, j, "true | false", t);
    return std::nullopt;
  }

  // A component's number from 1; an integer written with a fraction part
  // (1.0) is that integer, as JSON Schema counts it.
  std::optional<std::size_t> SemaJson(const Json& j, const Hely& h, Tetel t) {
    if (!j.is_number()) {
      // "R2" names a component, but not as the form asks: a wrong type, not a missing component.
      Hiba(h, "ROSSZ_ERTEK", Uz::kErtSemaNemEgesz, {Mutatva(j), std::to_string(SemaDb())}, t);
      return std::nullopt;
    }
    const double x = j.get<double>();
    if (x >= 1 && x <= static_cast<double>(SemaDb()) && x == std::floor(x)) return static_cast<std::size_t>(x) - 1;
    Hiba(h, "ROSSZ_SEMA", Uz::kErtRosszSema, {Mutatva(j), std::to_string(SemaDb())}, t);
    return std::nullopt;
  }

  // Whether to read the element `e` (at `h`) of a list whose elements are
  // told apart by `kulcs` (a component, a set): the first is read; a later
  // one equal to it is noted and read no more, one that differs makes the
  // item unreadable.
  bool ElsoElem(std::map<Json, std::pair<Json, std::string>>& latott, const Json& kulcs, std::string_view mezo,
                const Json& e, const Hely& h, Tetel t) {
    const auto [it, uj] = latott.try_emplace(kulcs, e, h.mezo);
    if (uj) return true;
    if (it->second.first == e) {
      Megjegyzes(h, "ISMETELT_ELEM", Uz::kErtIsmeteltElemUgyanaz, {NevMutatva(it->second.second)}, t);
    } else {
      std::string mit = std::string(mezo) + ": ";
      mit += Mutatva(kulcs);
      Hiba(h, "ISMETELT_TETEL", Uz::kErtIsmeteltElemMas, {mit, NevMutatva(it->second.second)}, t);
    }
    return false;
  }

  void NormalformakJson(const Json& j, const Hely& h) {
    const Tetel t = Tetel::kNormalformak;
    if (!j.is_array()) return Tipus(h, j, "[{\"sema\": 1, \"nf\": \"3NF\"}]", t);
    std::map<Json, std::pair<Json, std::string>> latott;
    for (std::size_t i = 0; i < j.size(); ++i) {
      const Json& e = j[i];
      const Hely eh = h.Al(i);
      ElemKezd();
      std::optional<std::size_t> sema;
      NormalformaElem(e, eh, latott, sema);
      if (ElemVeg()) {
        if (sema) nfHibas_.insert(*sema);
      }
    }
  }
  void NormalformaElem(const Json& e, const Hely& eh, std::map<Json, std::pair<Json, std::string>>& latott,
                       std::optional<std::size_t>& sema) {
    const Tetel t = Tetel::kNormalformak;
    {
      if (!e.is_object() || !e.contains("sema") || !e.contains("nf")) {
        Tipus(eh, e, "{\"sema\": 1, \"nf\": \"3NF\", \"serto\": [\"A->B\"]}", t);
        return;
      }
      bool jo = true;
      for (const auto& [kulcs, _] : e.items()) {
        if (kulcs != "sema" && kulcs != "nf" && kulcs != "serto") {
          IsmeretlenMezo(eh.Al(kulcs), kulcs, kNfMezok, t);
          jo = false;
        }
      }
      sema = SemaJson(e["sema"], eh.Al("sema"), t);
      if (sema && !ElsoElem(latott, Json(*sema + 1), "sema", e, eh, t)) return;
      std::optional<Normalforma> nf;
      if (e["nf"].is_string()) nf = NfSzoveg(e["nf"].get_ref<const std::string&>(), eh.Al("nf"), t);
      else Tipus(eh.Al("nf"), e["nf"], "\"1NF\" | \"2NF\" | \"3NF\" | \"BCNF\"", t);
      std::vector<Fd> serto;
      if (e.contains("serto")) {
        const Json& s = e["serto"];
        std::optional<std::vector<Fd>> f;
        if (s.is_array()) {
          f = FuggosegekJson(s, eh.Al("serto"), t);
        } else if (auto egy = FuggosegJson(s, eh.Al("serto"), t)) {
          f = std::vector<Fd>{std::move(*egy)};
        }
        if (f) serto = std::move(*f);
        else jo = false;
      }
      if (sema && nf && jo && !elemHibas_) v_.normalformak.push_back({*sema, *nf, std::move(serto)});
    }
  }

  void LezarasokJson(const Json& j, const Hely& h) {
    const Tetel t = Tetel::kLezarasok;
    if (!j.is_array()) return Tipus(h, j, "[{\"x\": [\"A\"], \"lezaras\": [\"A\", \"B\"]}]", t);
    std::map<Json, std::pair<Json, std::string>> latott;
    for (std::size_t i = 0; i < j.size(); ++i) {
      const Json& e = j[i];
      const Hely eh = h.Al(i);
      ElemKezd();
      std::optional<Oszlophalmaz> x;
      if (!e.is_object() || e.size() != 2 || !e.contains("x") || !e.contains("lezaras")) {
        Tipus(eh, e, "{\"x\": [\"A\"], \"lezaras\": [\"A\", \"B\"]}", t);
      } else {
        x = NevekJson(e["x"], eh.Al("x"), t);
        if (!x || ElsoElem(latott, Json(*x), "x", e, eh, t)) {
          auto l = NevekJson(e["lezaras"], eh.Al("lezaras"), t);
          if (x && l && !elemHibas_) v_.lezarasok.push_back({*x, std::move(*l)});
        }
      }
      if (ElemVeg()) {
        if (x) lezarasHibas_.insert(std::move(*x));
        else ++lezarasHibasDb_;
      }
    }
  }

  void JsonForma(std::string_view szoveg) {
    v_.jsonForma = true;
    JsonBeolvasott b = JsonBeolvas(szoveg);
    if (b.hiba) {
      const Azonositoban a(azonositoban_);  // refused as a whole: nothing names the variant
      return JsonHibas(*b.hiba);
    }
    const Json& j = b.ertek;
    if (!j.is_object()) {
      const Azonositoban a(azonositoban_);
      Hiba(Hely{0, ""}, "JSON_HIBA", Uz::kErtJsonNemObjektum, {}, std::nullopt);
      return;
    }
    for (const std::string& m : b.ismeteltKulcsok) {
      const std::vector<std::string> r = MutatoReszei(m);
      const auto t = TetelNevbol(r.front());
      // An unknown item is unreadable once, whatever it holds.
      if (ValtozatKulcs(r.front()) && r.size() == 1) valtozatKetszer_ = true;
      if (!t && r.front() != "feladat" && r.front() != "formatum" && !ValtozatKulcs(r.front())) continue;
      if (t) v_.megadva[static_cast<std::size_t>(*t)] = true;
      const Azonositoban a(azonositoban_, !t && r.front() != "formatum");
      if (r.size() == 1) Hiba(Hely{0, m}, "ISMETELT_TETEL", Uz::kErtIsmeteltTetel, {NevMutatva(r.back())}, t);
      else Hiba(Hely{0, m}, "ISMETELT_KULCS", Uz::kErtIsmeteltKulcs, {NevMutatva(r.back())}, t);
    }
    for (const auto& [kulcs, ertek] : j.items()) {
      const Hely h = Hely{}.Al(kulcs);
      if (kulcs == "feladat") {
        const Azonositoban a(azonositoban_);
        if (ertek.is_string()) FeladatHash(ertek.get_ref<const std::string&>(), h);
        else Tipus(h, ertek, "SHA-256", std::nullopt);
        continue;
      }
      if (ValtozatKulcs(kulcs)) {
        const Azonositoban a(azonositoban_);
        ValtozatJson(ertek, h);
        continue;
      }
      if (kulcs == "formatum") {
        if (!ertek.is_number() || ertek.get<double>() != 1) Tipus(h, ertek, "1", std::nullopt);
        continue;
      }
      const auto t = TetelNevbol(kulcs);
      if (!t) {
        std::vector<std::string_view> mezok(kTetelNevek.begin(), kTetelNevek.end());
        mezok.insert(mezok.end(), {"feladat", "formatum", "valtozat", "variant"});
        IsmeretlenMezo(h, kulcs, mezok, std::nullopt);
        continue;
      }
      v_.megadva[static_cast<std::size_t>(*t)] = true;
      if (v_.olvashatatlan[static_cast<std::size_t>(*t)]) continue;  // given twice
      switch (*t) {
        case Tetel::kVesztesegmentes:
          if (auto b = LogikaiJson(ertek, h, *t)) v_.vesztesegmentes = *b;
          break;
        case Tetel::kFuggosegorzo:
          if (auto b = LogikaiJson(ertek, h, *t)) v_.fuggosegorzo = *b;
          break;
        case Tetel::kLezarasok: LezarasokJson(ertek, h); break;
        case Tetel::kKulcsok:
          if (auto k = HalmazokJson(ertek, h, *t)) {
            KulcsIsmetles(*k, h);
            v_.kulcsok = std::move(*k);
          }
          break;
        case Tetel::kFedes:
          if (auto f = FuggosegekJson(ertek, h, *t)) v_.fedes = std::move(*f);
          break;
        case Tetel::kNormalformak: NormalformakJson(ertek, h); break;
        case Tetel::kElveszett:
          if (auto f = FuggosegekJson(ertek, h, *t)) v_.elveszett = std::move(*f);
          break;
        case Tetel::kJavitas:
          if (ertek.is_null()) v_.javitas.reset();
          else if (auto x = NevekJson(ertek, h, *t)) v_.javitas = std::move(*x);
          break;
        case Tetel::kFelbontas3nf:
          if (auto k = HalmazokJson(ertek, h, *t)) v_.felbontas3nf = std::move(*k);
          break;
        case Tetel::kFelbontasBcnf:
          if (auto k = HalmazokJson(ertek, h, *t)) v_.felbontasBcnf = std::move(*k);
          break;
        case Tetel::kTanuSor:
          if (ertek.is_null()) v_.tanuSor.reset();
          else if (auto s = SemaJson(ertek, h, *t)) v_.tanuSor = *s;
          break;
        case Tetel::kBcnfValasztas:
          if (auto k = HalmazokJson(ertek, h, *t)) v_.bcnfValasztas = std::move(*k);
          break;
        case Tetel::kTeljesNormalforma:
          if (ertek.is_string()) {
            if (auto nf = NfSzoveg(ertek.get_ref<const std::string&>(), h, *t)) v_.teljesNormalforma = *nf;
          } else {
            Tipus(h, ertek, "\"1NF\" | \"2NF\" | \"3NF\" | \"BCNF\"", *t);
          }
          break;
        case Tetel::kDb: break;
      }
    }
  }

  // The JSON form's key of the variant's number, in either language.
  static bool ValtozatKulcs(std::string_view k) { return k == "valtozat" || k == "variant"; }

  // The variant's number in the JSON form: an integer (7.0 counts as 7); both
  // spellings in one answer give it twice.
  void ValtozatJson(const Json& j, const Hely& h) {
    if (valtozatKetszer_) return;  // unreadable, said where the repeats are told
    if (valtozatJson_) {
      Hiba(h, "ISMETELT_TETEL", Uz::kErtIsmeteltTetel, {NevMutatva(h.mezo.substr(1))}, std::nullopt);
      v_.valtozat.reset();
      valtozatKetszer_ = true;
      return;
    }
    valtozatJson_ = true;
    const double d = j.is_number() ? j.get<double>() : 0;
    if (!j.is_number() || d < 1 || d > static_cast<double>(kValaszMaxValtozat) || d != std::floor(d)) {
      Tipus(h, j, "1, 2, 3, ...", std::nullopt);
      return;
    }
    v_.valtozat = static_cast<std::size_t>(d);
    v_.valtozatMezo = h.mezo;
  }

  // JSON the reader refused as a whole: the item it stands in (by the
  // pointer's first segment) is unreadable.
  void JsonHibas(const JsonHiba& e) {
    if (e.fajta == JsonHibaFajta::kSzintaxis) {
      Hiba(Hely{0, ""}, "JSON_HIBA", Uz::kErtJsonHiba, {std::to_string(e.bajt)}, std::nullopt);
      return;
    }
    const std::vector<std::string> r = MutatoReszei(e.mutato);
    const std::optional<Tetel> t = r.empty() ? std::nullopt : TetelNevbol(r.front());
    if (t) v_.megadva[static_cast<std::size_t>(*t)] = true;
    switch (e.fajta) {
      case JsonHibaFajta::kTulMely:
        Hiba(Hely{0, e.mutato}, "JSON_TUL_MELY", Uz::kErtJsonTulMely, {std::to_string(kJsonMaxMelyseg)}, t);
        break;
      case JsonHibaFajta::kTulSokErtek:
        Hiba(Hely{0, e.mutato}, "JSON_TUL_NAGY", Uz::kErtJsonTulNagy, {std::to_string(kJsonMaxErtek)}, t);
        break;
      case JsonHibaFajta::kTulNagySzam:
      case JsonHibaFajta::kSzintaxis:
        Hiba(Hely{0, e.mutato}, "SZAM_TUL_NAGY", Uz::kErtSzamTulNagy, {Rovid(NevMutatva(e.szam))}, t);
        break;
    }
  }

 private:
  const Feladat& feladat_;
  Valasz& v_;
  bool valtozatJson_ = false;    // the JSON form's variant number was met
  bool valtozatKetszer_ = false;  // ... and given twice: not read
  // Reading what names the variant (or the answer as a whole): its faults
  // are also the answer's azonositoHibak.
  bool azonositoban_ = false;
  struct Azonositoban {
    bool& jelzo;
    bool korabbi;
    explicit Azonositoban(bool& j, bool igen = true) : jelzo(j), korabbi(j) { jelzo = jelzo || igen; }
    ~Azonositoban() { jelzo = korabbi; }
    Azonositoban(const Azonositoban&) = delete;
    Azonositoban& operator=(const Azonositoban&) = delete;
  };
  std::unordered_map<std::string_view, std::uint32_t> oszlop_;
  // The text form's names: each column under its name without the white
  // space around it (two or more columns: the text form cannot tell them
  // apart).
  std::unordered_map<std::string_view, std::vector<std::uint32_t>> szovegOszlop_;
  // The text form's lines read so far: what each gives (an item, a
  // component's form, a set's closure), its line and its value.
  std::unordered_map<std::string, std::pair<std::size_t, std::string>> sorok_;
  // The text form's names without accents (EkezetNelkul), as szovegOszlop_.
  std::unordered_map<std::string, std::vector<std::uint32_t>> ekezetOszlop_;
  bool egyKarakteres_ = false;     // every name of the task, trimmed, is one code point
  bool kapcsosNev_ = false;        // some name holds '{' or '}'
  bool zarojelesNev_ = false;      // some name holds '(' or ')'
  bool pontosvesszosNev_ = false;  // some name holds ';'
  bool nyilasNev_ = false;         // some name holds kNyil
  bool osszevonasJelezve_ = false;  // names run together were noted
  std::set<std::string, std::less<>> ekezetJelezve_;  // names written without accents, noted once each
  std::string nevLista_;
  std::unordered_map<std::string, std::string> javaslatok_;  // unknown name -> its suggestion
  // Reading an element of an item of one line per element: a fault spoils
  // the element (elemHibas_), not the item.
  bool elemSzintu_ = false;
  bool elemHibas_ = false;
  std::set<std::size_t> nfHibas_;          // components whose line could not be read
  std::set<Oszlophalmaz> lezarasHibas_;    // sets whose closure line could not be read
  std::size_t lezarasHibasDb_ = 0;         // closure lines not read, their set unknown
};

}  // namespace

// `t` must be a real item: kDb would index past the end of the table.
std::string_view TetelNev(Tetel t) { return kTetelNevek[static_cast<std::size_t>(t)]; }

// The match is case-sensitive, so the JSON form needs "felbontasBcnf" exactly, while SzovegSor
// lowers the word first. It never returns kDb.
std::optional<Tetel> TetelNevbol(std::string_view nev) {
  for (std::size_t i = 0; i < kTetelDb; ++i)
    if (kTetelNevek[i] == nev) return static_cast<Tetel>(i);
  return std::nullopt;
}

std::string_view TetelSzo(Tetel t, Nyelv nyelv) {
  constexpr std::string_view kAngol[] = {
      "lossless", "closures", "keys", "cover", "normal forms", "preserving",
      "lost", "repair", "3nf", "bcnf", "witness", "normal form", "bcnf choice"};
  static_assert(std::size(kAngol) == kTetelDb, "an English word for every item");
  return nyelv == Nyelv::kAngol ? kAngol[static_cast<std::size_t>(t)] : TetelNev(t);
}

std::string TetelSzavak(Nyelv nyelv) {
  const std::span<const std::string_view> szavak = nyelv == Nyelv::kAngol ? std::span(kAngolSzavak) : std::span(kMagyarSzavak);
  std::string ki;
  for (std::string_view s : szavak) {
    ki += ki.empty() ? "" : ", ";
    ki += s;
  }
  return ki;
}

std::string NyelviErtekSzoveg(NyelviErtek e, Nyelv nyelv) {
  switch (e) {
    case NyelviErtek::kNincs: return {};
    case NyelviErtek::kTetelek: return TetelSzavak(nyelv);
    case NyelviErtek::kLogikai: return nyelv == Nyelv::kAngol ? "yes | no" : "igen | nem";
    case NyelviErtek::kSerto: return nyelv == Nyelv::kAngol ? "violation: A->B" : "serto: A->B";
  }
  return {};
}

ValaszAzonositok ValaszAzonosit(std::string_view szoveg) {
  // The identifiers are read alike whatever the task: an empty one serves.
  static std::istringstream be;
  static const Feladat ures(be);
  Valasz v = ValaszOlvas(szoveg, ures);
  return ValaszAzonositok{std::move(v.feladat), v.feladatSor,      v.valtozat,
                          v.valtozatSor,         std::move(v.valtozatMezo), v.jsonForma,
                          std::move(v.azonositoHibak)};
}

Valasz ValaszOlvas(std::string_view szoveg, const Feladat& feladat) {
  Valasz v;
  Olvaso o(feladat, v);
  if (szoveg.size() >= 3 && szoveg.substr(0, 3) == "\xEF\xBB\xBF") szoveg.remove_prefix(3);
  const std::size_t elso = szoveg.find_first_not_of(" \t\r\n");
  // An answer that is a JSON value other than an object ([], null, 3) is
  // JSON in the wrong shape, not a text line.
  if (elso != std::string_view::npos &&
      (szoveg[elso] == '{' || szoveg[elso] == '[' || Json::accept(szoveg.substr(elso)))) {
    o.JsonForma(szoveg);
    o.Zar();
    return v;
  }
  std::size_t szam = 0;
  while (!szoveg.empty()) {
    const std::size_t veg = szoveg.find('\n');
    o.SzovegSor(szoveg.substr(0, veg), ++szam);
    if (veg == std::string_view::npos) break;
    szoveg.remove_prefix(veg + 1);
  }
  o.Zar();
  return v;
}
