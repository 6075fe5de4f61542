#include "feladat/tankonyv.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "feladat/feladat.h"

namespace {

using Nevek = std::vector<std::string>;

constexpr unsigned Bit(Botlas b) { return 1u << static_cast<unsigned>(b); }

// The white space trimmed from the ends of a name: the ASCII blanks, and the
// no-break space that text copied from a document brings.
std::size_t UresElol(std::string_view s) {
  if (s.empty()) return 0;
  const char c = s.front();
  if (c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f') return 1;
  return s.starts_with("\xC2\xA0") ? 2 : 0;
}
std::size_t UresHatul(std::string_view s) {
  if (s.empty()) return 0;
  const char c = s.back();
  if (c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f') return 1;
  return s.ends_with("\xC2\xA0") ? 2 : 0;
}

std::string_view Levag(std::string_view s) {
  while (const std::size_t n = UresElol(s)) s.remove_prefix(n);
  while (const std::size_t n = UresHatul(s)) s.remove_suffix(n);
  return s;
}

// An arrow at the start of `s`: its length, and whether it is not "->" and
// whether it is a multivalued dependency's. "->>" before "->", so that the
// longer one is found.
struct Nyil {
  std::size_t hossz = 0;
  bool mas = false;
  bool tobbErteku = false;
};
Nyil NyilItt(std::string_view s) {
  struct Forma {
    std::string_view jel;
    bool mas, tobbErteku;
  };
  static constexpr std::array kFormak = {
      Forma{"->>", true, true},      Forma{"\xE2\x86\xA0", true, true},  // ↠
      Forma{"-->", false, false},    Forma{"->", false, false},          // "-->" reads as "->" even literally
      Forma{"=>", true, false},      Forma{"\xE2\x86\x92", true, false},  // →
      Forma{"\xE2\x9F\xB6", true, false},                                 // ⟶
      Forma{"\xE2\x87\x92", true, false},                                 // ⇒
  };
  for (const Forma& f : kFormak) {
    if (s.starts_with(f.jel)) return Nyil{f.jel.size(), f.mas, f.tobbErteku};
  }
  return {};
}

// The first arrow of `s`: its position (npos for none) and kind.
std::pair<std::size_t, Nyil> ElsoNyil(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c != '-' && c != '=' && c != '\xE2') continue;
    const Nyil n = NyilItt(s.substr(i));
    if (n.hossz > 0) return {i, n};
  }
  return {std::string_view::npos, Nyil{}};
}

void Bont(std::string_view s, Nevek& ki, unsigned& okok) {
  for (;;) {
    const std::size_t v = s.find(',');
    const std::string_view nev = s.substr(0, v);
    const std::string_view levagott = Levag(nev);
    if (levagott.size() != nev.size()) okok |= Bit(Botlas::kSzokoz);
    ki.emplace_back(levagott);
    if (v == std::string_view::npos) return;
    s.remove_prefix(v + 1);
  }
}

// A side of a dependency: "{A,B}" is the list inside.
void OldalOlvas(std::string_view s, Nevek& ki, unsigned& okok) {
  const std::string_view t = Levag(s);
  if (t.size() != s.size()) okok |= Bit(Botlas::kSzokoz);
  if (t.size() >= 2 && t.front() == '{' && t.back() == '}' &&
      t.substr(1, t.size() - 2).find_first_of("{}") == std::string_view::npos) {
    okok |= Bit(Botlas::kSemaJeloles);
    return Bont(t.substr(1, t.size() - 2), ki, okok);
  }
  Bont(t, ki, okok);
}

// A component line in schema notation, "R1(A,B,C)", "R1 = (A,B,C)",
// "{A,B,C}": the list inside, or nothing.
std::optional<std::string_view> SemaJelolesBelso(std::string_view t) {
  const std::size_t nyito = t.find_first_of("({");
  if (nyito == std::string_view::npos || t.size() < nyito + 2) return std::nullopt;
  const char zaro = t[nyito] == '(' ? ')' : '}';
  if (t.back() != zaro) return std::nullopt;
  const std::string_view belso = t.substr(nyito + 1, t.size() - nyito - 2);
  if (belso.find_first_of("(){}") != std::string_view::npos) return std::nullopt;
  std::string_view cimke = Levag(t.substr(0, nyito));
  if (!cimke.empty() && (cimke.back() == '=' || cimke.back() == ':')) cimke = Levag(cimke.substr(0, cimke.size() - 1));
  if (cimke.find_first_of(", \t(){}") != std::string_view::npos) return std::nullopt;
  return belso;
}

// One line read the textbook way.
struct Sor {
  enum class Fajta {
    kSema,       // a component: its names are `bal`
    kFuggoseg,   // a dependency bal->jobb
    kUres,       // an empty line
    kSzoSzerint  // a line kept as written, `szoveg`: no arrow, or one the exact format cannot hold
  } fajta = Fajta::kSema;
  Nevek bal, jobb;
  // A line that reads as it stands keeps its names where the task holds them.
  const Nevek* balHelye = nullptr;
  const Nevek* jobbHelye = nullptr;
  std::string szoveg;
  unsigned okok = 0;
  bool tobbErteku = false;  // kept as written, `szoveg`

  const Nevek& Bal() const { return balHelye ? *balHelye : bal; }
  const Nevek& Jobb() const { return jobbHelye ? *jobbHelye : jobb; }
};

// The dependency line as written, read back from its two sides: the left
// side is the text before the first '-', the right side the text after the
// first '>'. Only what stands between a '-' and the first '>' after it is
// lost, and no reading reads it.
std::string FuggosegSora(const Fuggoseg& f) {
  std::string bal, jobb;
  NevekOsszefuz(f.bal, bal);
  NevekOsszefuz(f.jobb, jobb);
  if (const std::size_t nagyobb = bal.find('>'); nagyobb != std::string::npos) {
    return bal.substr(0, nagyobb + 1) + jobb;  // no '-' before the first '>'
  }
  // No '-' and no '>' (or X->X, which reads the same); an empty line is no
  // dependency, so empty sides had an arrow between them.
  if (bal == jobb) return bal.empty() ? "->" : bal;
  if (jobb.find('>') == std::string::npos && jobb.size() > bal.size() && jobb.starts_with(bal) &&
      jobb[bal.size()] == '-') {
    return jobb;  // no '>' at all
  }
  return bal + "->" + jobb;
}

// A line of the dependency block, `szoveg` as written (or as FuggosegSora
// gives it back, which reads the same).
Sor FuggosegOlvas(std::string szoveg) {
  Sor s;
  if (Levag(szoveg).empty()) {
    s.fajta = Sor::Fajta::kUres;
    s.okok = Bit(Botlas::kSzokoz);
    return s;
  }
  const auto [hol, nyil] = ElsoNyil(szoveg);
  if (hol == std::string_view::npos || nyil.tobbErteku) {
    s.fajta = Sor::Fajta::kSzoSzerint;
    s.tobbErteku = nyil.tobbErteku;
    if (nyil.tobbErteku) s.okok = Bit(Botlas::kTobbErteku);
    s.szoveg = std::move(szoveg);
    return s;
  }
  s.fajta = Sor::Fajta::kFuggoseg;
  if (nyil.mas) s.okok |= Bit(Botlas::kNyil);
  const std::string_view sor = szoveg;
  OldalOlvas(sor.substr(0, hol), s.bal, s.okok);
  OldalOlvas(sor.substr(hol + nyil.hossz), s.jobb, s.okok);
  // The exact format cannot hold a '-' or '>' on the left, or a '>' on the
  // right: such a line stays as written.
  const auto Van = [](const Nevek& nevek, std::string_view jelek) {
    return std::any_of(nevek.begin(), nevek.end(),
                       [&](const std::string& n) { return n.find_first_of(jelek) != std::string::npos; });
  };
  if (Van(s.bal, "->") || Van(s.jobb, ">")) {
    s = Sor{};
    s.fajta = Sor::Fajta::kSzoSzerint;
    s.szoveg = std::move(szoveg);
  }
  return s;
}

// A line of the component block, `szoveg` as written.
Sor SemaOlvas(std::string szoveg) {
  const std::string_view t = Levag(szoveg);
  if (t.empty() || ElsoNyil(t).first != std::string_view::npos) {
    // A line of blanks ends the components; a line with an arrow is a
    // dependency, and the empty line before it is missing.
    Sor s = FuggosegOlvas(t.empty() ? std::move(szoveg) : FuggosegSora(Fuggoseg(szoveg)));
    if (s.fajta != Sor::Fajta::kUres) s.okok |= Bit(Botlas::kNyilSemaban);
    return s;
  }
  Sor s;
  if (t.size() != szoveg.size()) s.okok |= Bit(Botlas::kSzokoz);
  if (const auto belso = SemaJelolesBelso(t)) {
    s.okok |= Bit(Botlas::kSemaJeloles);
    Bont(*belso, s.bal, s.okok);
  } else {
    Bont(t, s.bal, s.okok);
  }
  return s;
}

bool Egyezik(const Nevek& a, const std::vector<std::string>& b) { return a == b; }

bool NagybetukE(std::string_view n) {
  return !n.empty() && std::all_of(n.begin(), n.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::uint32_t Betuk(std::string_view n) {
  std::uint32_t m = 0;
  for (const char c : n) m |= 1u << (c - 'A');
  return m;
}

// True for a name that the textbook reading reads as it stands: no white
// space at its ends and none of `jelek`, the characters that begin a
// notation or an arrow. Most names are such, and most lines need no other
// look.
bool SimaNevE(const std::string& n, std::string_view jelek) {
  return UresElol(n) == 0 && UresHatul(n) == 0 && n.find_first_of(jelek) == std::string::npos;
}
bool SimaNevekE(const Nevek& nevek, std::string_view jelek) {
  return std::all_of(nevek.begin(), nevek.end(), [&](const std::string& n) { return SimaNevE(n, jelek); });
}

// Calls `f(sor, fajlSor, egyezik, vesszo)` for each line of the task in file
// order, read the textbook way: `fajlSor` is its line in the file,
// `egyezik` says that it reads as the literal reading does (before any
// split), `vesszo` that the line as written holds a comma.
template <typename F>
void Bejar(const Feladat& feladat, const F& f) {
  bool fuggosegek = false;  // a line of blanks or an arrow ended the components
  for (std::size_t k = 0; k < feladat.semak().size(); ++k) {
    const std::vector<std::string>& nevek = feladat.semak()[k]->attributumok;
    if (!fuggosegek && SimaNevekE(nevek, "({-=\xE2")) {
      Sor s;
      s.balHelye = &nevek;
      f(s, feladat.semaSorok().Sor(k), true, nevek.size() > 1);
      continue;
    }
    std::string szoveg;
    NevekOsszefuz(nevek, szoveg);
    // After the components, a line reads as the literal reader would read it
    // as a dependency, then the textbook way.
    Sor s = !fuggosegek ? SemaOlvas(std::move(szoveg))
            : Levag(szoveg).empty() ? FuggosegOlvas(std::move(szoveg))
                                    : FuggosegOlvas(FuggosegSora(Fuggoseg(szoveg)));
    if (s.fajta != Sor::Fajta::kSema) fuggosegek = true;
    const bool egyezik = s.fajta == Sor::Fajta::kSema && s.okok == 0 && Egyezik(s.bal, nevek);
    f(s, feladat.semaSorok().Sor(k), egyezik, nevek.size() > 1);
  }
  for (std::size_t k = 0; k < feladat.fuggosegek().size(); ++k) {
    const Fuggoseg& d = *feladat.fuggosegek()[k];
    // Sides apart, with no '>' or other arrow in either: the line had its
    // '-' and '>', and reads so.
    if (d.bal != d.jobb && SimaNevekE(d.bal, "{}>=\xE2") && SimaNevekE(d.jobb, "{}>=\xE2")) {
      Sor s;
      s.fajta = Sor::Fajta::kFuggoseg;
      s.balHelye = &d.bal;
      s.jobbHelye = &d.jobb;
      f(s, feladat.fuggosegSorok().Sor(k), true, d.bal.size() > 1 || d.jobb.size() > 1);
      continue;
    }
    Sor s = FuggosegOlvas(FuggosegSora(d));
    const bool egyezik = !s.tobbErteku && (s.fajta == Sor::Fajta::kSzoSzerint ||
                                           (s.okok == 0 && Egyezik(s.bal, d.bal) && Egyezik(s.jobb, d.jobb)));
    f(s, feladat.fuggosegSorok().Sor(k), egyezik, d.bal.size() > 1 || d.jobb.size() > 1);
  }
}

void Hozzafuz(const Nevek& nevek, const auto& bont, std::string& ki) {
  bool elso = true;
  for (const std::string& n : nevek) {
    if (bont(n)) {
      for (const char c : n) {
        if (!elso) ki.push_back(',');
        elso = false;
        ki.push_back(c);
      }
      continue;
    }
    if (!elso) ki.push_back(',');
    elso = false;
    ki.append(n);
  }
}

}  // namespace

std::string_view BotlasNev(Botlas botlas) {
  switch (botlas) {
    case Botlas::kSzokoz: return "szokoz";
    case Botlas::kNyilSemaban: return "nyilSemaban";
    case Botlas::kSemaJeloles: return "semaJeloles";
    case Botlas::kNyil: return "nyil";
    case Botlas::kOsszevonas: return "osszevonas";
    case Botlas::kTobbErteku: return "tobbErtekuFuggoseg";
    case Botlas::kDb: break;
  }
  return "";
}

std::optional<TankonyviOlvasat> TankonyviOlvasatKeres(const Feladat& feladat, OlvasasCel cel) {
  // First pass: does any line read otherwise, and may names be split?
  bool valtozott = false, vesszo = false, nagybetuk = true, hosszu = false;
  std::uint32_t semaBetuk = 0, fuggosegBetuk = 0;
  std::bitset<256> egyBetusek;  // one-character component names
  bool jelolt = false;          // a dependency name that may be written together
  const auto JeloltE = [&](const std::string& n) {
    return n.size() >= 2 &&
           std::all_of(n.begin(), n.end(), [&](char c) { return egyBetusek[static_cast<unsigned char>(c)]; });
  };
  Bejar(feladat, [&](const Sor& s, std::size_t, bool egyezik, bool v) {
    valtozott = valtozott || !egyezik;
    vesszo = vesszo || v;
    if (s.fajta != Sor::Fajta::kSema && s.fajta != Sor::Fajta::kFuggoseg) return;
    const bool sema = s.fajta == Sor::Fajta::kSema;
    for (const Nevek* oldal : {&s.Bal(), &s.Jobb()}) {
      for (const std::string& n : *oldal) {
        if (sema && n.size() == 1) egyBetusek[static_cast<unsigned char>(n[0])] = true;
        if (!sema) jelolt = jelolt || JeloltE(n);
        if (!NagybetukE(n)) {
          nagybetuk = false;
          continue;
        }
        hosszu = hosszu || n.size() > 1;
        (sema ? semaBetuk : fuggosegBetuk) |= Betuk(n);
      }
    }
  });
  const bool betunkent = nagybetuk && hosszu && (fuggosegBetuk & ~semaBetuk) == 0;
  const bool bizonyos = !vesszo && betunkent;
  // Splits that only a suggestion makes: dependency names in no component,
  // each of whose characters is a component (`lehetseges`); or, with a
  // comma in the file, every name split into its letters when a dependency
  // names what stands in no component and the letters then all fit
  // ("AB" / "B->C,D": `mindBetunkent`).
  std::unordered_set<std::string> semaNevek;
  bool lehetseges = false, kivul = false;
  if (!bizonyos && cel == OlvasasCel::kJavaslat && (jelolt || betunkent)) {
    Bejar(feladat, [&](const Sor& s, std::size_t, bool, bool) {
      if (s.fajta == Sor::Fajta::kSema) semaNevek.insert(s.Bal().begin(), s.Bal().end());
    });
    Bejar(feladat, [&](const Sor& s, std::size_t, bool, bool) {
      if (s.fajta != Sor::Fajta::kFuggoseg) return;
      for (const Nevek* oldal : {&s.Bal(), &s.Jobb()}) {
        for (const std::string& n : *oldal) {
          const bool kint = !semaNevek.contains(n);
          kivul = kivul || kint;
          lehetseges = lehetseges || (JeloltE(n) && kint);
        }
      }
    });
  }
  const bool mindBetunkent = !bizonyos && betunkent && kivul;
  if (!valtozott && !bizonyos && !lehetseges && !mindBetunkent) return std::nullopt;

  // Second pass: the text, each line on its file line.
  TankonyviOlvasat o;
  unsigned okok = bizonyos || lehetseges || mindBetunkent ? Bit(Botlas::kOsszevonas) : 0;
  std::size_t kiirt = 0, eltolas = 0;
  bool fuggosegek = false;
  const auto SemaBont = [&](const std::string&) { return bizonyos || mindBetunkent; };
  const auto FuggosegBont = [&](const std::string& n) {
    return bizonyos || mindBetunkent || (lehetseges && JeloltE(n) && !semaNevek.contains(n));
  };
  Bejar(feladat, [&](const Sor& s, std::size_t fajlSor, bool, bool) {
    okok |= s.okok;
    if (s.tobbErteku && o.tobbErtekuSor == 0) o.tobbErtekuSor = fajlSor;
    if (!fuggosegek && s.fajta != Sor::Fajta::kSema) {
      fuggosegek = true;
      // A dependency among the components: the empty line is put in.
      if (s.fajta != Sor::Fajta::kUres && fajlSor <= feladat.semak().size()) {
        o.szoveg.push_back('\n');
        ++kiirt, ++eltolas;
      }
    }
    for (; kiirt + 1 < fajlSor + eltolas; ++kiirt) o.szoveg.push_back('\n');
    switch (s.fajta) {
      case Sor::Fajta::kSema: Hozzafuz(s.Bal(), SemaBont, o.szoveg); break;
      case Sor::Fajta::kFuggoseg:
        Hozzafuz(s.Bal(), FuggosegBont, o.szoveg);
        o.szoveg.append("->");
        Hozzafuz(s.Jobb(), FuggosegBont, o.szoveg);
        break;
      case Sor::Fajta::kUres: break;
      case Sor::Fajta::kSzoSzerint: o.szoveg.append(s.szoveg); break;
    }
    o.szoveg.push_back('\n');
    ++kiirt;
  });
  for (std::size_t b = 0; b < static_cast<std::size_t>(Botlas::kDb); ++b) {
    if (okok & (1u << b)) o.okok.push_back(static_cast<Botlas>(b));
  }
  o.tankonyvivel = !lehetseges && !mindBetunkent && o.tobbErtekuSor == 0;
  return o;
}
