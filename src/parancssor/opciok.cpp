#include "parancssor/opciok.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>
#include <charconv>
#include <limits>

#include "feladat/nevmutatas.h"
#include "feladatsor/prairielearn.h"

namespace {

// Which modes an option belongs to, one bit per Mod.
using Modok = unsigned;
// The enumerator's value is the bit position, so each value of Mod must stay below the width of
// unsigned.
constexpr Modok Bit(Mod m) { return 1u << static_cast<unsigned>(m); }
constexpr Modok kMindenMod = ~0u;

enum class Fajta {
  kJelzo,  // takes no value
  kErtek,  // takes one value
};

// A word of the command line in both languages: an option without "--", or
// one of the values an option takes.
struct Szopar {
  std::string_view nev;    // Hungarian
  std::string_view angol;  // English; the same where both languages write it so
  std::string_view Nyelven(Nyelv nyelv) const { return nyelv == Nyelv::kAngol ? angol : nev; }
  bool EgyikE(std::string_view s) const { return s == nev || s == angol; }
};

// The values of the options that take one of a few words, in the order of
// their enums.
constexpr Szopar kNyelvek[] = {{"hu", "hu"}, {"en", "en"}};
constexpr Szopar kVisszajelzesek[] = {{"jelzes", "mark"}, {"tipp", "hint"}, {"megoldas", "solution"}};
constexpr Szopar kNevForrasok[] = {{"betuk", "letters"}, {"szavak", "words"}};
// The names of kElfajulasTabla, in its order.
constexpr auto kElfajulasSzavak = [] {
  std::array<Szopar, kElfajulasDb> ki{};
  for (std::size_t i = 0; i < kElfajulasDb; ++i) ki[i] = {kElfajulasTabla[i].nev, kElfajulasTabla[i].angol};
  return ki;
}();
static_assert(static_cast<std::size_t>(Nyelv::kAngol) == 1 && static_cast<std::size_t>(Visszajelzes::kMegoldas) == 2 &&
              static_cast<std::size_t>(NevForras::kSzavak) == 1);

// What a value option takes, as a wrong value's message names it.
enum class ErtekFajta {
  kNincs,        // a flag
  kSzavak,       // one of `szavak`
  kLista,        // some of `szavak`, separated by commas
  kSzam,         // a whole number from `legalabb` to `legfeljebb`
  kFajl,         // a file's name
  kKep,          // a Docker image (a message of its own)
  kCim,          // a title that shows as it is written
  kTulajdonsag,  // a value of the exercise property's kind
};

// Every option but the modes, --help, --version and "--".
struct Kapcsolo {
  Szopar nevek;  // the option's spellings
  Fajta fajta = Fajta::kJelzo;
  Modok modok = 0;  // the modes it may stand with
  ErtekFajta ertek = ErtekFajta::kNincs;
  std::span<const Szopar> szavak = {};  // kSzavak, kLista: the words it takes
  std::uint64_t legalabb = 0, legfeljebb = 0;  // kSzam
  const TulajdonsagLeiras* tulajdonsag = nullptr;  // the exercise property it asks for
  std::string_view nev() const { return nevek.nev; }
  bool NevE(std::string_view s) const { return nevek.EgyikE(s); }
};

constexpr std::uint64_t kLegnagyobbMag = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t kLegnagyobbDarab = 100000;

constexpr std::array kSajatKapcsolok = {
    Kapcsolo{{"json", "json"}, Fajta::kJelzo, Bit(Mod::kAlap) | Bit(Mod::kErtekel)},
    Kapcsolo{{"csv", "csv"}, Fajta::kJelzo, Bit(Mod::kErtekel)},
    // The task read in textbook notation: the explanation, its JSON, the
    // report and the grader's task.
    Kapcsolo{{"tankonyvi", "textbook"}, Fajta::kJelzo, Bit(Mod::kAlap) | Bit(Mod::kErtekel) | Bit(Mod::kGyujt)},
    Kapcsolo{{"nyelv", "lang"}, Fajta::kErtek, kMindenMod, ErtekFajta::kSzavak, kNyelvek},
    Kapcsolo{{"pontozas", "weights"}, Fajta::kErtek, Bit(Mod::kErtekel) | Bit(Mod::kGyujt), ErtekFajta::kFajl},
    Kapcsolo{{"visszajelzes", "feedback"}, Fajta::kErtek, Bit(Mod::kErtekel), ErtekFajta::kSzavak, kVisszajelzesek},
    Kapcsolo{{"mag", "seed"}, Fajta::kErtek, Bit(Mod::kGeneral), ErtekFajta::kSzam, {}, 0, kLegnagyobbMag},
    Kapcsolo{{"darab", "count"}, Fajta::kErtek, Bit(Mod::kGeneral), ErtekFajta::kSzam, {}, 1, kLegnagyobbDarab},
    Kapcsolo{{"csak", "only"}, Fajta::kErtek, Bit(Mod::kGeneral), ErtekFajta::kSzam, {}, 1, kLegnagyobbDarab},
    Kapcsolo{{"nevek", "names"}, Fajta::kErtek, Bit(Mod::kGeneral), ErtekFajta::kSzavak, kNevForrasok},
    // What the defaults keep out of a set, allowed.
    Kapcsolo{{"engedd", "allow"}, Fajta::kErtek, Bit(Mod::kGeneral), ErtekFajta::kLista, kElfajulasSzavak},
    Kapcsolo{{"csak-feladatok", "tasks-only"}, Fajta::kJelzo, Bit(Mod::kNyomtat)},
    // The set's title on the sheet, the Moodle category and the PrairieLearn question.
    Kapcsolo{{"cim", "title"}, Fajta::kErtek, Bit(Mod::kNyomtat) | Bit(Mod::kMoodle) | Bit(Mod::kPrairielearn),
             ErtekFajta::kCim},
    Kapcsolo{{"kep", "image"}, Fajta::kErtek, Bit(Mod::kPrairielearn), ErtekFajta::kKep},  // the grader's Docker image
    // The free-form BCNF decomposition as an essay, graded by hand.
    Kapcsolo{{"essze", "essay"}, Fajta::kJelzo, Bit(Mod::kMoodle)},
};


// The options above, then one for each exercise property of the table.
constexpr auto KapcsolokOsszeallit() {
  std::array<Kapcsolo, kSajatKapcsolok.size() + kTulajdonsagDb> ki{};
  std::size_t i = 0;
  for (const Kapcsolo& k : kSajatKapcsolok) ki[i++] = k;
  for (const TulajdonsagLeiras& t : kTulajdonsagTabla) {
    ki[i++] = Kapcsolo{{t.nev, t.angol}, Fajta::kErtek, Bit(Mod::kGeneral), ErtekFajta::kTulajdonsag, {}, 0, 0, &t};
  }
  return ki;
}
constexpr auto kKapcsolok = KapcsolokOsszeallit();

// The modes' options, without "--".
struct ModNev {
  Mod mod;
  Szopar nevek;
};
constexpr std::array kModok = {
    ModNev{Mod::kErtekel, {"ertekel", "grade"}},   ModNev{Mod::kGeneral, {"general", "generate"}},
    ModNev{Mod::kMoodle, {"moodle", "moodle"}},     ModNev{Mod::kPrairielearn, {"prairielearn", "prairielearn"}},
    ModNev{Mod::kNyomtat, {"nyomtat", "print"}},     ModNev{Mod::kGyujt, {"gyujt", "collect"}},
};

// The option `k` as a message in `nyelv` names it.
std::string KapcsoloIras(const Kapcsolo& k, Nyelv nyelv) { return "--" + std::string(k.nevek.Nyelven(nyelv)); }

// The modes an option may stand with, as the message lists them.
std::string ModLista(Modok modok, Nyelv nyelv) {
  std::string ki;
  if (modok & Bit(Mod::kAlap)) ki = Mond(nyelv, Uz::kHelyFeladat);
  for (const ModNev& m : kModok) {
    if (!(modok & Bit(m.mod))) continue;
    if (!ki.empty()) ki += ", ";
    ki += ModKapcsolo(m.mod, nyelv);
  }
  return ki;
}

// "a, b or c" in `nyelv`.
std::string Felsorolas(const std::vector<std::string_view>& szavak, Nyelv nyelv) {
  std::string eleje;
  for (std::size_t i = 0; i + 1 < szavak.size(); ++i) {
    if (i) eleje += ", ";
    eleje += szavak[i];
  }
  if (szavak.size() < 2) return std::string(szavak.empty() ? "" : szavak[0]);
  return Mond(nyelv, Uz::kVagyFelsorolas, {eleje, szavak.back()});
}

// The least value a range property takes: a task always has a key.
std::uint32_t TartomanyAlja(const TulajdonsagLeiras& l) { return l.tulajdonsag == Tulajdonsag::kKulcsok ? 1 : 0; }

// What option `k` takes, worded in `nyelv` for the message of a wrong value.
std::string Elfogadott(const Kapcsolo& k, Nyelv nyelv) {
  std::vector<std::string_view> szavak;
  switch (k.ertek) {
    case ErtekFajta::kNincs:
    case ErtekFajta::kKep: return {};
    case ErtekFajta::kFajl: return Mond(nyelv, Uz::kElfogadFajl);
    case ErtekFajta::kCim: return Mond(nyelv, Uz::kElfogadCim);
    case ErtekFajta::kSzam:
      return Mond(nyelv, Uz::kElfogadSzam, {std::to_string(k.legalabb), std::to_string(k.legfeljebb)});
    case ErtekFajta::kSzavak:
      for (const Szopar& sz : k.szavak) szavak.push_back(sz.Nyelven(nyelv));
      break;
    case ErtekFajta::kLista:
      for (const Szopar& sz : k.szavak) szavak.push_back(sz.Nyelven(nyelv));
      return Mond(nyelv, Uz::kElfogadLista, {Felsorolas(szavak, nyelv)});
    case ErtekFajta::kTulajdonsag:
      switch (k.tulajdonsag->fajta) {
        case TulajdonsagFajta::kTartomany:
          if (const std::uint32_t alja = TartomanyAlja(*k.tulajdonsag); alja > 0)
            return Mond(nyelv, Uz::kElfogadTartomanyTol, {std::to_string(alja)});
          return Mond(nyelv, Uz::kElfogadTartomany);
        case TulajdonsagFajta::kIgenNem: szavak = {IgenNemSzo(true, nyelv), IgenNemSzo(false, nyelv)}; break;
        case TulajdonsagFajta::kNormalforma:
          for (const Normalforma f : {Normalforma::k1NF, Normalforma::k2NF, Normalforma::k3NF, Normalforma::kBCNF}) {
            szavak.push_back(NormalformaNev(f));
          }
          break;
      }
      break;
  }
  return Felsorolas(szavak, nyelv);
}

// The place of `v` among the words `szavak`, in either language.
std::optional<std::size_t> SzoHelye(std::span<const Szopar> szavak, std::string_view v) {
  for (std::size_t i = 0; i < szavak.size(); ++i) {
    if (szavak[i].EgyikE(v)) return i;
  }
  return std::nullopt;
}

// A decimal number without sign or spaces, at most `max`.
std::optional<std::uint64_t> Szam(std::string_view s, std::uint64_t max) {
  std::uint64_t n = 0;
  if (s.empty()) return std::nullopt;
  const auto [p, hiba] = std::from_chars(s.data(), s.data() + s.size(), n);
  // The number must fill the whole text: for "12x" from_chars succeeds but stops at the x, so p is
  // short of the end. A value too large for 64 bits arrives as an error in hiba.
  if (hiba != std::errc() || p != s.data() + s.size() || s[0] == '+' || n > max) return std::nullopt;
  return n;
}

// "a" or "a-b" with a <= b.
std::optional<Tartomany> TartomanyOlvas(std::string_view s) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
  const std::size_t kotojel = s.find('-');
  // "5" has no hyphen, so substr takes all of it and both ends become 5; "3-7" gives 3 and 7. An
  // open end such as "3-" or "-7" leaves an empty part, which Szam refuses, and "3-5-7" fails
  // because the second part is "5-7".
  const auto tol = Szam(s.substr(0, kotojel), kMax);
  const auto ig = kotojel == std::string_view::npos ? tol : Szam(s.substr(kotojel + 1), kMax);
  if (!tol || !ig || *tol > *ig) return std::nullopt;
  return Tartomany{static_cast<std::uint32_t>(*tol), static_cast<std::uint32_t>(*ig)};
}

std::optional<Normalforma> FormaOlvas(std::string_view s) {
  for (const Normalforma f : {Normalforma::k1NF, Normalforma::k2NF, Normalforma::k3NF, Normalforma::kBCNF}) {
    const std::string_view nev = NormalformaNev(f);
    if (s.size() != nev.size()) continue;
    bool egyezik = true;
    for (std::size_t i = 0; i < s.size(); ++i) {
      // Only the typed text is raised to upper case, and only ASCII letters, independent of the
      // locale. "bcnf" is compared as "BCNF"; a form name containing lower-case letters could not
      // match.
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
    case TulajdonsagFajta::kTartomany: {
      const std::optional<Tartomany> r = TartomanyOlvas(v);
      if (!r || r->tol < TartomanyAlja(l)) return false;
      return (t.*l.tartomany = r).has_value();
    }
    case TulajdonsagFajta::kIgenNem: return (t.*l.igenNem = IgenNemOlvas(v)).has_value();
    case TulajdonsagFajta::kNormalforma: return (t.*l.normalforma = FormaOlvas(v)).has_value();
  }
  return false;
}

// Stores the value of option `k`; false when the value is not one it takes.
bool ErtekBeallit(Opciok& o, const Kapcsolo& k, std::string_view v) {
  if (k.tulajdonsag) return TulajdonsagBeallit(o.tulajdonsagok, *k.tulajdonsag, v);
  const std::string_view nev = k.nev();
  if (nev == "nyelv") {
    const std::optional<Nyelv> nyelv = NyelvOlvas(v);
    if (nyelv) o.nyelv = *nyelv;
    return nyelv.has_value();
  }
  if (k.ertek == ErtekFajta::kSzavak) {
    const std::optional<std::size_t> hely = SzoHelye(k.szavak, v);
    if (!hely) return false;
    if (nev == "visszajelzes") o.visszajelzes = static_cast<Visszajelzes>(*hely);
    if (nev == "nevek") o.nevek = static_cast<NevForras>(*hely);
    return true;
  }
  if (k.ertek == ErtekFajta::kLista) {
    // "teljes,azonos": words of the list once or more, in either language.
    for (std::size_t eleje = 0; eleje <= v.size();) {
      const std::size_t vege = std::min(v.find(',', eleje), v.size());
      const std::optional<std::size_t> hely = SzoHelye(k.szavak, v.substr(eleje, vege - eleje));
      if (!hely) return false;
      if (nev == "engedd") o.engedett[*hely] = true;
      eleje = vege + 1;
    }
    return true;
  }
  if (k.ertek == ErtekFajta::kSzam) {
    const auto n = Szam(v, k.legfeljebb);
    if (!n || *n < k.legalabb) return false;
    if (nev == "mag") o.mag = *n;
    if (nev == "darab") o.darab = static_cast<std::uint32_t>(*n);
    if (nev == "csak") o.csak = static_cast<std::uint32_t>(*n);
    return true;
  }
  if (nev == "pontozas") {
    o.pontozas = std::string(v);
    return !v.empty();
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
    case Mod::kGyujt: return {2, std::numeric_limits<std::size_t>::max()};
  }
  return {1, 2};
}

}  // namespace

std::string ModKapcsolo(Mod mod, Nyelv nyelv) {
  for (const ModNev& m : kModok) {
    if (m.mod == mod) return "--" + std::string(m.nevek.Nyelven(nyelv));
  }
  return "";
}

std::vector<KapcsoloNevpar> KapcsoloNevparok() {
  std::vector<KapcsoloNevpar> ki;
  for (const ModNev& m : kModok) ki.push_back({m.nevek.nev, m.nevek.angol});
  for (const Kapcsolo& k : kKapcsolok) ki.push_back({k.nevek.nev, k.nevek.angol});
  return ki;
}

std::variant<Opciok, OpcioHiba> OpciokOlvas(int argc, const char* const* argv, Nyelv nyelv) {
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
    for (const ModNev& m : kModok) {
      if (!arg.starts_with("--") || !m.nevek.EgyikE(arg.substr(2))) continue;
      mod = true;
      if (o.mod != Mod::kAlap && o.mod != m.mod) return OpcioHiba{Uz::kKetMod, ModKapcsolo(o.mod, nyelv), std::string(arg)};
      o.mod = m.mod;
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
    const std::string kapcsolo = KapcsoloIras(*k, nyelv);
    if (k->fajta == Fajta::kJelzo) {
      if (egyenlo != std::string_view::npos) return OpcioHiba{Uz::kNemKapErteket, kapcsolo, std::string(arg)};
      adottak.emplace_back(k, std::string());
      if (k->nev() == "json") o.json = true;
      if (k->nev() == "csv") o.csv = true;
      if (k->nev() == "tankonyvi") o.tankonyvi = true;
      if (k->nev() == "csak-feladatok") o.csakFeladatok = true;
      if (k->nev() == "essze") o.essze = true;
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
      if (k->ertek == ErtekFajta::kKep) return OpcioHiba{Uz::kRosszKep, kapcsolo, std::string(ertek)};
      return OpcioHiba{Uz::kRosszErtek, kapcsolo, std::string(ertek), Elfogadott(*k, nyelv)};
    }
    adottak.emplace_back(k, std::string(ertek));
  }
  // --help and --version act alone, whatever else the line holds.
  if (o.sugo || o.verzio) return o;
  for (const auto& [k, ertek] : adottak) {
    if (!(k->modok & Bit(o.mod))) {
      return OpcioHiba{Uz::kCsakModdal, KapcsoloIras(*k, nyelv), ModLista(k->modok, nyelv)};
    }
  }
  if (o.json && o.csv) return OpcioHiba{Uz::kJsonVagyCsv, {}, "--csv"};
  const auto [legalabb, legfeljebb] = UtakSzama(o.mod);
  if (o.utak.empty()) {
    if (o.mod == Mod::kAlap) return OpcioHiba{std::nullopt, {}, {}};
    return OpcioHiba{Uz::kKevesUt, ModKapcsolo(o.mod, nyelv), {}};
  }
  if (o.utak.size() > legfeljebb) return OpcioHiba{Uz::kTulSokArgumentum, {}, o.utak[legfeljebb]};
  if (o.utak.size() < legalabb) return OpcioHiba{Uz::kKevesUt, ModKapcsolo(o.mod, nyelv), {}};
  if (o.mod == Mod::kAlap && o.json && o.utak.size() == 2) return OpcioHiba{Uz::kJsonJelentessel, {}, o.utak[1]};
  // Standard input is read once: a second '-' would be read as empty.
  if (o.mod == Mod::kErtekel && std::count(o.utak.begin(), o.utak.end(), "-") > 1) {
    return OpcioHiba{Uz::kBemenetKetszer, ModKapcsolo(o.mod, nyelv), "-"};
  }
  if (o.mod == Mod::kPrairielearn && !o.kep) return OpcioHiba{Uz::kKepKell, ModKapcsolo(o.mod, nyelv), {}};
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
    if (!arg.starts_with("--")) continue;
    const std::size_t egyenlo = arg.find('=');
    const std::string_view nev = arg.substr(2, egyenlo == std::string_view::npos ? std::string_view::npos : egyenlo - 2);
    const auto k = std::find_if(kKapcsolok.begin(), kKapcsolok.end(),
                                [&](const Kapcsolo& c) { return c.fajta == Fajta::kErtek && c.NevE(nev); });
    if (k == kKapcsolok.end()) continue;
    // Another value option's value is not looked at as an option.
    std::string_view ertek;
    if (egyenlo != std::string_view::npos) ertek = arg.substr(egyenlo + 1);
    else if (i + 1 < argc) ertek = argv[++i];
    else break;
    if (k->nev() == "nyelv") {
      nyelv = NyelvOlvas(ertek);
    }
  }
  return nyelv;
}
