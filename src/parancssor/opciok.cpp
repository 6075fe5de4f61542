#include "parancssor/opciok.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "feladat/nevmutatas.h"
#include "feladatsor/prairielearn.h"

namespace {

// Which modes an option belongs to, one bit per Mod.
using Modok = unsigned;
constexpr Modok Bit(Mod m) { return 1u << static_cast<unsigned>(m); }
constexpr Modok kMindenMod = ~0u;

enum class Fajta {
  kJelzo,  // takes no value
  kErtek,  // takes one value
};

// Every option but the modes, --help, --version and "--".
struct Kapcsolo {
  std::string_view nev;    // without the leading "--"
  std::string_view angol;  // the English spelling, without "--"; empty for none
  Fajta fajta = Fajta::kJelzo;
  Modok modok = 0;  // the modes it may stand with
  const TulajdonsagLeiras* tulajdonsag = nullptr;  // the exercise property it asks for
  bool NevE(std::string_view s) const { return s == nev || (!angol.empty() && s == angol); }
};

constexpr std::array kSajatKapcsolok = {
    Kapcsolo{"json", "", Fajta::kJelzo, Bit(Mod::kAlap) | Bit(Mod::kErtekel)},
    Kapcsolo{"csv", "", Fajta::kJelzo, Bit(Mod::kErtekel)},
    // The task read in textbook notation: the explanation, its JSON, the
    // report and the grader's task.
    Kapcsolo{"tankonyvi", "textbook", Fajta::kJelzo, Bit(Mod::kAlap) | Bit(Mod::kErtekel)},
    Kapcsolo{"nyelv", "", Fajta::kErtek, kMindenMod},
    Kapcsolo{"pontozas", "", Fajta::kErtek, Bit(Mod::kErtekel)},
    Kapcsolo{"visszajelzes", "", Fajta::kErtek, Bit(Mod::kErtekel)},
    Kapcsolo{"mag", "", Fajta::kErtek, Bit(Mod::kGeneral)},
    Kapcsolo{"darab", "", Fajta::kErtek, Bit(Mod::kGeneral)},
    Kapcsolo{"csak", "", Fajta::kErtek, Bit(Mod::kGeneral)},
    Kapcsolo{"nevek", "", Fajta::kErtek, Bit(Mod::kGeneral)},
    Kapcsolo{"engedd", "allow", Fajta::kErtek, Bit(Mod::kGeneral)},
    Kapcsolo{"csak-feladatok", "", Fajta::kJelzo, Bit(Mod::kNyomtat)},
    // The set's title on the sheet, the Moodle category and the PrairieLearn question.
    Kapcsolo{"cim", "title", Fajta::kErtek, Bit(Mod::kNyomtat) | Bit(Mod::kMoodle) | Bit(Mod::kPrairielearn)},
    Kapcsolo{"kep", "image", Fajta::kErtek, Bit(Mod::kPrairielearn)},  // the grader's Docker image
};

// The options above, then one for each exercise property of the table.
constexpr auto KapcsolokOsszeallit() {
  std::array<Kapcsolo, kSajatKapcsolok.size() + kTulajdonsagDb> ki{};
  std::size_t i = 0;
  for (const Kapcsolo& k : kSajatKapcsolok) ki[i++] = k;
  for (const TulajdonsagLeiras& t : kTulajdonsagTabla) {
    ki[i++] = Kapcsolo{t.nev, t.angol, Fajta::kErtek, Bit(Mod::kGeneral), &t};
  }
  return ki;
}
constexpr auto kKapcsolok = KapcsolokOsszeallit();

constexpr std::array kModok = {Mod::kErtekel, Mod::kGeneral, Mod::kMoodle, Mod::kPrairielearn, Mod::kNyomtat};

// The modes an option may stand with, as the message lists them.
std::string ModLista(Modok modok) {
  std::string ki;
  if (modok & Bit(Mod::kAlap)) ki = "FELADAT";
  for (const Mod m : kModok) {
    if (!(modok & Bit(m))) continue;
    if (!ki.empty()) ki += ", ";
    ki += ModKapcsolo(m);
  }
  return ki;
}

// A decimal number without sign or spaces, at most `max`.
std::optional<std::uint64_t> Szam(std::string_view s, std::uint64_t max) {
  std::uint64_t n = 0;
  if (s.empty()) return std::nullopt;
  const auto [p, hiba] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (hiba != std::errc() || p != s.data() + s.size() || s[0] == '+' || n > max) return std::nullopt;
  return n;
}

// "a" or "a-b" with a <= b.
std::optional<Tartomany> TartomanyOlvas(std::string_view s) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
  const std::size_t kotojel = s.find('-');
  const auto tol = Szam(s.substr(0, kotojel), kMax);
  const auto ig = kotojel == std::string_view::npos ? tol : Szam(s.substr(kotojel + 1), kMax);
  if (!tol || !ig || *tol > *ig) return std::nullopt;
  return Tartomany{static_cast<std::uint32_t>(*tol), static_cast<std::uint32_t>(*ig)};
}

std::optional<bool> IgenNem(std::string_view s) {
  if (s == "igen") return true;
  if (s == "nem") return false;
  return std::nullopt;
}

std::optional<Normalforma> FormaOlvas(std::string_view s) {
  for (const Normalforma f : {Normalforma::k1NF, Normalforma::k2NF, Normalforma::k3NF, Normalforma::kBCNF}) {
    const std::string_view nev = NormalformaNev(f);
    if (s.size() != nev.size()) continue;
    bool egyezik = true;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const char c = s[i] >= 'a' && s[i] <= 'z' ? static_cast<char>(s[i] - 'a' + 'A') : s[i];
      egyezik = egyezik && c == nev[i];
    }
    if (egyezik) return f;
  }
  return std::nullopt;
}

// Stores the value `v` of the exercise property `t`; false when it is not one
// the property's kind takes.
bool TulajdonsagBeallit(Tulajdonsagok& t, const TulajdonsagLeiras& l, std::string_view v) {
  switch (l.fajta) {
    case TulajdonsagFajta::kTartomany: return (t.*l.tartomany = TartomanyOlvas(v)).has_value();
    case TulajdonsagFajta::kIgenNem: return (t.*l.igenNem = IgenNem(v)).has_value();
    case TulajdonsagFajta::kNormalforma: return (t.*l.normalforma = FormaOlvas(v)).has_value();
  }
  return false;
}

// Stores the value of option `k`; false when the value is not one it takes.
bool ErtekBeallit(Opciok& o, const Kapcsolo& k, std::string_view v) {
  if (k.tulajdonsag) return TulajdonsagBeallit(o.tulajdonsagok, *k.tulajdonsag, v);
  const std::string_view nev = k.nev;
  if (nev == "nyelv") return (o.nyelv = NyelvOlvas(v)).has_value();
  if (nev == "pontozas") {
    o.pontozas = std::string(v);
    return !v.empty();
  }
  if (nev == "visszajelzes") {
    if (v == "jelzes") o.visszajelzes = Visszajelzes::kJelzes;
    else if (v == "tipp") o.visszajelzes = Visszajelzes::kTipp;
    else if (v == "megoldas") o.visszajelzes = Visszajelzes::kMegoldas;
    else return false;
    return true;
  }
  if (nev == "mag") {
    const auto n = Szam(v, std::numeric_limits<std::uint64_t>::max());
    if (n) o.mag = *n;
    return n.has_value();
  }
  if (nev == "darab" || nev == "csak") {
    const auto n = Szam(v, 100000);
    if (!n || *n == 0) return false;
    if (nev == "darab") o.darab = static_cast<std::uint32_t>(*n);
    else o.csak = static_cast<std::uint32_t>(*n);
    return true;
  }
  if (nev == "kep") {
    o.kep = std::string(v);
    return DockerKepE(v);
  }
  if (nev == "engedd") {
    // "teljes,azonos": each name of the table once or more, in either language.
    for (std::size_t eleje = 0; eleje <= v.size();) {
      const std::size_t vege = std::min(v.find(',', eleje), v.size());
      const std::optional<Elfajulas> e = ElfajulasOlvas(v.substr(eleje, vege - eleje));
      if (!e) return false;
      Jelzo(o.engedett, *e) = true;
      eleje = vege + 1;
    }
    return true;
  }
  if (nev == "cim") {
    // A title shows as it is written: valid UTF-8 without control or
    // invisible characters ('\\' and '"' are fine, though the shown form of a
    // name marks them).
    std::string jelolt(v);
    std::replace_if(jelolt.begin(), jelolt.end(), [](char c) { return c == '\\' || c == '"'; }, 'x');
    o.cim = std::string(v);
    return !v.empty() && !MutatasValtoztatE(jelolt);
  }
  if (nev == "nevek") {
    const std::optional<NevForras> forras = NevForrasOlvas(v);
    if (forras) o.nevek = *forras;
    return forras.has_value();
  }
  return false;
}

// How many paths a mode takes: at least, at most.
std::pair<std::size_t, std::size_t> UtakSzama(Mod mod) {
  switch (mod) {
    case Mod::kAlap: return {1, 2};
    case Mod::kErtekel: return {2, std::numeric_limits<std::size_t>::max()};
    case Mod::kGeneral: return {1, 1};
    case Mod::kMoodle:
    case Mod::kPrairielearn:
    case Mod::kNyomtat: return {2, 2};
  }
  return {1, 2};
}

}  // namespace

std::string_view ModKapcsolo(Mod mod) {
  switch (mod) {
    case Mod::kAlap: return "";
    case Mod::kErtekel: return "--ertekel";
    case Mod::kGeneral: return "--general";
    case Mod::kMoodle: return "--moodle";
    case Mod::kPrairielearn: return "--prairielearn";
    case Mod::kNyomtat: return "--nyomtat";
  }
  return "";
}

std::variant<Opciok, OpcioHiba> OpciokOlvas(int argc, const char* const* argv) {
  Opciok o;
  // Options given, in order, for the check against the mode once it is known.
  std::vector<std::pair<const Kapcsolo*, std::string>> adottak;
  bool opcioVege = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (opcioVege || arg == "-" || arg.empty() || arg[0] != '-') {
      o.utak.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      opcioVege = true;
      continue;
    }
    if (arg == "-h" || arg == "--help") {
      o.sugo = true;
      continue;
    }
    if (arg == "--version") {
      o.verzio = true;
      continue;
    }
    bool mod = false;
    for (const Mod m : kModok) {
      if (arg != ModKapcsolo(m)) continue;
      mod = true;
      if (o.mod != Mod::kAlap && o.mod != m) return OpcioHiba{Uz::kKetMod, std::string(ModKapcsolo(o.mod)), std::string(arg)};
      o.mod = m;
    }
    if (mod) continue;
    // "--nev" or "--nev=ertek".
    const std::size_t egyenlo = arg.find('=');
    const std::string_view nev = arg.substr(0, egyenlo).substr(arg.starts_with("--") ? 2 : 1);
    const Kapcsolo* k = nullptr;
    for (const Kapcsolo& c : kKapcsolok) {
      if (arg.starts_with("--") && c.NevE(nev)) k = &c;
    }
    if (k == nullptr) return OpcioHiba{Uz::kIsmeretlenKapcsolo, {}, std::string(arg)};
    const std::string kapcsolo = "--" + std::string(k->nev);
    if (k->fajta == Fajta::kJelzo) {
      if (egyenlo != std::string_view::npos) return OpcioHiba{Uz::kNemKapErteket, kapcsolo, std::string(arg)};
      adottak.emplace_back(k, std::string());
      if (k->nev == "json") o.json = true;
      if (k->nev == "csv") o.csv = true;
      if (k->nev == "tankonyvi") o.tankonyvi = true;
      if (k->nev == "csak-feladatok") o.csakFeladatok = true;
      continue;
    }
    std::string_view ertek;
    if (egyenlo != std::string_view::npos) {
      ertek = arg.substr(egyenlo + 1);
    } else if (i + 1 < argc) {
      ertek = argv[++i];
    } else {
      return OpcioHiba{Uz::kHianyzoErtek, kapcsolo, std::string(arg)};
    }
    if (!ErtekBeallit(o, *k, ertek)) {
      return OpcioHiba{k->nev == "kep" ? Uz::kRosszKep : Uz::kRosszErtek, kapcsolo, std::string(ertek)};
    }
    adottak.emplace_back(k, std::string(ertek));
  }
  // --help and --version act alone, whatever else the line holds.
  if (o.sugo || o.verzio) return o;
  for (const auto& [k, ertek] : adottak) {
    if (!(k->modok & Bit(o.mod))) {
      return OpcioHiba{Uz::kCsakModdal, "--" + std::string(k->nev), ModLista(k->modok)};
    }
  }
  if (o.json && o.csv) return OpcioHiba{Uz::kJsonVagyCsv, {}, "--csv"};
  const auto [legalabb, legfeljebb] = UtakSzama(o.mod);
  if (o.utak.empty()) {
    if (o.mod == Mod::kAlap) return OpcioHiba{std::nullopt, {}, {}};
    return OpcioHiba{Uz::kKevesUt, std::string(ModKapcsolo(o.mod)), {}};
  }
  if (o.utak.size() > legfeljebb) return OpcioHiba{Uz::kTulSokArgumentum, {}, o.utak[legfeljebb]};
  if (o.utak.size() < legalabb) return OpcioHiba{Uz::kKevesUt, std::string(ModKapcsolo(o.mod)), {}};
  if (o.mod == Mod::kAlap && o.json && o.utak.size() == 2) return OpcioHiba{Uz::kJsonJelentessel, {}, o.utak[1]};
  if (o.mod == Mod::kPrairielearn && !o.kep) return OpcioHiba{Uz::kKepKell, std::string(ModKapcsolo(o.mod)), {}};
  if (o.mod == Mod::kGeneral && o.csak && *o.csak > o.darab) {
    return OpcioHiba{Uz::kCsakTulNagy, std::to_string(o.darab), std::to_string(*o.csak)};
  }
  return o;
}

std::optional<Nyelv> KertNyelv(int argc, const char* const* argv) {
  std::optional<Nyelv> nyelv;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") break;
    if (arg.starts_with("--nyelv=")) {
      nyelv = NyelvOlvas(arg.substr(8));
    } else if (arg == "--nyelv" && i + 1 < argc) {
      nyelv = NyelvOlvas(argv[++i]);
    } else if (arg.starts_with("--") && arg.find('=') == std::string_view::npos) {
      // Another value option's value is not looked at as an option.
      for (const Kapcsolo& k : kKapcsolok) {
        if (k.fajta == Fajta::kErtek && k.NevE(arg.substr(2))) ++i;
      }
    }
  }
  return nyelv;
}
