// The library as the browser page sees it: one task at a time, read from its
// bytes, and what the command-line tool would say about it.
//
//   Betolt(bajtok, nev)  reads the task (a Uint8Array or a string) from the
//                    file named `nev` (the name the explanation's warnings give)
//   Dontes()         the verdict: true when the decomposition is lossless
//   Jelentes()       the report of the two-argument run, as a Uint8Array
//   Magyarazat()     the explanation of the one-argument run: {szoveg, reszletek},
//                    the text as the tool prints it, and the explanation's data
//                    as JSON (the chase's tableaus and steps, counterexample,
//                    repair, dependency preservation, keys and normal forms),
//                    or "" when the task is past the explanation's limits (the
//                    text is then the summary)
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "feladat/feladat.h"
#include "magyarazat/szoveg.h"
#include "motor/uldozes.h"
#include "feladat/utf8.h"

namespace {

std::unique_ptr<Feladat> feladat;
std::string fajlNev;  // the name the explanation gives the task's file

// ---------------------------------------------------------------------------
// JSON.

// Appends `s` as a JSON string. Valid UTF-8 stays as it is; a byte outside
// valid UTF-8 becomes U+FFFD, so the result is always valid UTF-8.
void JsonSzoveg(std::string_view s, std::string& ki) {
  static constexpr char kJegy[] = "0123456789abcdef";
  ki.push_back('"');
  for (std::size_t i = 0; i < s.size();) {
    const unsigned c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      if (c == '"' || c == '\\') {
        ki.push_back('\\');
        ki.push_back(static_cast<char>(c));
      } else if (c < 0x20 || c == 0x7F) {
        ki.append("\\u00");
        ki.push_back(kJegy[c >> 4]);
        ki.push_back(kJegy[c & 0xFu]);
      } else {
        ki.push_back(static_cast<char>(c));
      }
      ++i;
      continue;
    }
    char32_t kod = 0;
    const std::size_t n = Utf8Hossz(s, i, kod);
    if (n > 0) {
      ki.append(s.substr(i, n));
      i += n;
    } else {
      ki.append("\xEF\xBF\xBD");
      ++i;
    }
  }
  ki.push_back('"');
}

void JsonNevek(const std::vector<std::string>& nevek, std::string& ki) {
  ki.push_back('[');
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    if (i > 0) ki.push_back(',');
    JsonSzoveg(nevek[i], ki);
  }
  ki.push_back(']');
}

template <typename T>
void JsonSzamok(const std::vector<T>& szamok, std::string& ki) {
  ki.push_back('[');
  for (std::size_t i = 0; i < szamok.size(); ++i) {
    if (i > 0) ki.push_back(',');
    ki.append(std::to_string(szamok[i]));
  }
  ki.push_back(']');
}

// ---------------------------------------------------------------------------
// The explanation's data as JSON. Columns are numbers into "oszlopok" (the
// names of teljesSema), symbols numbers (0 is a, k is bk), rows and
// components 0-based.

void JsonTabla(const std::vector<Sor>& t, std::string& ki) {
  ki.push_back('[');
  for (std::size_t r = 0; r < t.size(); ++r) {
    if (r > 0) ki.push_back(',');
    JsonSzamok(t[r], ki);
  }
  ki.push_back(']');
}

void JsonOszlophalmazok(const std::vector<Oszlophalmaz>& h, std::string& ki) {
  ki.push_back('[');
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (i > 0) ki.push_back(',');
    JsonSzamok(h[i], ki);
  }
  ki.push_back(']');
}

void JsonFd(const Fd& f, std::string& ki) {
  ki.append("{\"bal\":");
  JsonSzamok(f.bal, ki);
  ki.append(",\"jobb\":");
  JsonSzamok(f.jobb, ki);
  ki.push_back('}');
}

void JsonTanu(const std::optional<std::size_t>& tanu, std::string& ki) {
  ki.append(tanu ? std::to_string(*tanu) : "null");
}

void JsonKulcsLista(const KulcsLista& l, std::string& ki) {
  ki.append("{\"kulcsok\":");
  JsonOszlophalmazok(l.kulcsok, ki);
  ki.append(",\"teljes\":").append(l.teljes ? "true" : "false");
  ki.push_back('}');
}

const char* FormaJson(Normalforma f) {
  switch (f) {
    case Normalforma::k1NF: return "\"1NF\"";
    case Normalforma::k2NF: return "\"2NF\"";
    case Normalforma::k3NF: return "\"3NF\"";
    case Normalforma::kBCNF: return "\"BCNF\"";
  }
  return "null";
}

const char* HianyJson(SemaHiany h) {
  switch (h) {
    case SemaHiany::kNincs: return "null";
    case SemaHiany::kTulSokOszlop: return "\"oszlop\"";
    case SemaHiany::kTulSokMunka: return "\"munka\"";
    case SemaHiany::kTulSokKulcs: return "\"kulcs\"";
  }
  return "null";
}

const char* OrzesJson(Orzes o) {
  switch (o) {
    case Orzes::kMegorzott: return "\"megorzott\"";
    case Orzes::kElveszett: return "\"elveszett\"";
    case Orzes::kNemDontott: return "\"nemDontott\"";
  }
  return "null";
}

// The task, the chase (every pass with its steps, each with the rows whose
// cell it changed, and the tableau after it), the verdict, and the judgement
// of the decomposition: the sections the text has, each null where the text
// has none (no component; counterexample and repair only when lossy).
std::string ReszletekJson(const MagyarazatAdat& a) {
  const Feladat& f = *a.feladat;
  std::unordered_map<std::string_view, std::size_t> oszlopHelye;
  const std::vector<std::string>& oszlopok = f.teljesSema->attributumok;
  for (std::size_t c = 0; c < oszlopok.size(); ++c) oszlopHelye.emplace(oszlopok[c], c);

  std::string ki = "{\"semak\":[";
  for (std::size_t k = 0; k < f.semak.size(); ++k) {
    if (k > 0) ki.push_back(',');
    JsonNevek(f.semak[k]->attributumok, ki);
  }
  ki.append("],\"oszlopok\":");
  JsonNevek(oszlopok, ki);
  ki.append(",\"fuggosegek\":[");
  for (std::size_t k = 0; k < f.fuggosegek.size(); ++k) {
    if (k > 0) ki.push_back(',');
    ki.append("{\"bal\":");
    JsonNevek(f.fuggosegek[k]->bal, ki);
    ki.append(",\"jobb\":");
    JsonNevek(f.fuggosegek[k]->jobb, ki);
    ki.push_back('}');
  }
  ki.append("],\"kezdo\":");
  JsonTabla(a.kezdoTabla, ki);

  // A step replaces its larger symbol by the smaller one in every row of its
  // column: replayed on the tableau before it, that gives the rows it changed.
  std::vector<Sor> elozo = a.kezdoTabla;
  bool visszajatszasHiba = false;
  ki.append(",\"menetek\":[");
  for (std::size_t m = 0; m < a.menetek.size(); ++m) {
    if (m > 0) ki.push_back(',');
    ki.append("{\"lepesek\":[");
    for (std::size_t l = 0; l < a.menetek[m].lepesek.size(); ++l) {
      const Valtozas& v = a.menetek[m].lepesek[l];
      const std::size_t c = oszlopHelye.at(v.oszlop);
      std::vector<std::size_t> sorok;
      for (std::size_t r = 0; r < elozo.size(); ++r) {
        if (elozo[r][c] == v.regi) {
          elozo[r][c] = v.uj;
          sorok.push_back(r);
        }
      }
      if (l > 0) ki.push_back(',');
      ki.append("{\"f\":").append(std::to_string(v.fuggoseg));
      ki.append(",\"i\":").append(std::to_string(v.i));
      ki.append(",\"j\":").append(std::to_string(v.j));
      ki.append(",\"oszlop\":").append(std::to_string(c));
      ki.append(",\"regi\":").append(std::to_string(v.regi));
      ki.append(",\"uj\":").append(std::to_string(v.uj));
      ki.append(",\"sorok\":");
      JsonSzamok(sorok, ki);
      ki.push_back('}');
    }
    ki.append("],\"tabla\":");
    JsonTabla(a.menetek[m].tabla, ki);
    ki.push_back('}');
    // The replay and the pass's own tableau must agree; a mismatch is a
    // fault of the program, shown as one.
    visszajatszasHiba = visszajatszasHiba || elozo != a.menetek[m].tabla;
  }
  ki.append("],\"vegso\":");
  JsonTabla(a.vegsoTabla, ki);
  ki.append(",\"tanuSor\":");
  JsonTanu(a.tanu, ki);
  ki.append(",\"belsoHiba\":").append(a.lepesenkentiTanu != a.tanu || visszajatszasHiba ? "true" : "false");
  ki.append(",\"kihagyottNev\":").append(a.kihagyottNev ? "true" : "false");
  ki.append(",\"uresNev\":").append(a.uresNev ? "true" : "false");
  ki.append(",\"semaOszlopok\":");
  JsonOszlophalmazok(a.oszlopok.semak, ki);
  ki.append(",\"fuggosegOszlopok\":[");
  for (std::size_t g = 0; g < a.oszlopok.fuggosegek.size(); ++g) {
    if (g > 0) ki.push_back(',');
    JsonFd(a.oszlopok.fuggosegek[g], ki);
  }
  ki.push_back(']');

  const bool itelet = !f.semak.empty();
  const bool veszteseges = itelet && !a.tanu;

  ki.append(",\"ellenpelda\":");
  if (!veszteseges) {
    ki.append("null");
  } else if (a.ellenpeldaHibas || !a.ellenpelda) {
    ki.append("{\"hibas\":true}");
  } else {
    const Ellenpelda& e = *a.ellenpelda;
    ki.append("{\"hibas\":false,\"r\":");
    JsonTabla(e.r, ki);
    ki.append(",\"forras\":");
    JsonSzamok(e.forras, ki);
    ki.append(",\"vetuletek\":[");
    for (std::size_t k = 0; k < e.vetuletek.size(); ++k) {
      if (k > 0) ki.push_back(',');
      JsonTabla(e.vetuletek[k], ki);
    }
    ki.append("]}");
  }

  ki.append(",\"javitas\":");
  if (!veszteseges) {
    ki.append("null");
  } else if (a.javitasHibas || !a.javitas || !a.javitas->tanu) {
    ki.append("{\"hibas\":true}");
  } else {
    const Javitas& j = *a.javitas;
    ki.append("{\"hibas\":false,\"kulcs\":");
    JsonSzamok(j.kulcs, ki);
    ki.append(",\"legkisebb\":").append(j.legkisebb ? "true" : "false");
    ki.append(",\"egymagabanNemEleg\":")
        .append(!j.potlasok.empty() || j.elegtelen.size() == a.kulcsok.kulcsok.size() ? "true" : "false");
    ki.append(",\"elegtelen\":");
    JsonOszlophalmazok(j.elegtelen, ki);
    ki.append(",\"potlasok\":");
    JsonOszlophalmazok(j.potlasok, ki);
    ki.append(",\"potlasFugg\":");
    JsonSzamok(j.potlasFugg, ki);
    ki.append(",\"tanu\":");
    JsonTanu(j.tanu, ki);
    ki.push_back('}');
  }

  ki.append(",\"orzes\":");
  if (!itelet) {
    ki.append("null");
  } else {
    ki.push_back('[');
    for (std::size_t g = 0; g < a.orzes.size(); ++g) {
      const OrzesEredmeny& e = a.orzes[g];
      if (g > 0) ki.push_back(',');
      ki.append("{\"orzes\":").append(OrzesJson(e.orzes));
      ki.append(",\"lepesek\":[");
      for (std::size_t l = 0; l < e.lepesek.size(); ++l) {
        if (l > 0) ki.push_back(',');
        ki.append("{\"sema\":").append(std::to_string(e.lepesek[l].sema)).append(",\"uj\":");
        JsonSzamok(e.lepesek[l].uj, ki);
        ki.push_back('}');
      }
      ki.append("],\"hianyzo\":");
      JsonSzamok(e.hianyzo, ki);
      ki.push_back('}');
    }
    ki.push_back(']');
  }

  ki.append(",\"kulcsok\":");
  if (!itelet) {
    ki.append("null");
  } else {
    JsonKulcsLista(a.kulcsok, ki);
  }

  ki.append(",\"semaVizsgalatok\":");
  if (!itelet) {
    ki.append("null");
  } else {
    const NormalformaKorlatok korlatok;
    ki.append("{\"korlatok\":{\"oszlop\":").append(std::to_string(korlatok.oszlop));
    ki.append(",\"munka\":").append(std::to_string(korlatok.munka));
    ki.append(",\"kulcs\":").append(std::to_string(korlatok.kulcs));
    ki.append(",\"osszesMunka\":").append(std::to_string(kMagyarazatVetitesMunka));
    ki.append(",\"teljesKulcs\":").append(std::to_string(kMagyarazatMaxKulcs));
    ki.append("},\"semak\":[");
    for (std::size_t k = 0; k < a.semaVizsgalatok.size(); ++k) {
      const SemaVizsgalat& v = a.semaVizsgalatok[k];
      if (k > 0) ki.push_back(',');
      ki.append("{\"hiany\":").append(HianyJson(v.hiany));
      ki.append(",\"fedes\":[");
      for (std::size_t i = 0; i < v.fedes.size(); ++i) {
        if (i > 0) ki.push_back(',');
        JsonFd(v.fedes[i], ki);
      }
      ki.append("],\"kulcsok\":");
      JsonKulcsLista(v.kulcsok, ki);
      ki.append(",\"forma\":").append(v.forma ? FormaJson(*v.forma) : "null");
      ki.append(",\"megsertesek\":[");
      for (std::size_t i = 0; i < v.megsertesek.size(); ++i) {
        const Megsertes& m = v.megsertesek[i];
        if (i > 0) ki.push_back(',');
        ki.append("{\"forma\":").append(FormaJson(m.forma));
        ki.append(",\"fuggoseg\":");
        JsonFd(m.fuggoseg, ki);
        ki.append(",\"kulcs\":");
        JsonSzamok(m.kulcs, ki);
        ki.append(",\"jobbPrim\":").append(m.jobbPrim ? "true" : "false");
        ki.push_back('}');
      }
      ki.append("]}");
    }
    ki.append("]}");
  }
  ki.push_back('}');
  return ki;
}

// ---------------------------------------------------------------------------
// The bound functions.

void Betolt(const std::string& bajtok, const std::string& nev) {
  std::istringstream be(bajtok);
  feladat = std::make_unique<Feladat>(be);
  fajlNev = nev;
}

bool Dontes() { return feladat->VesztesegmentesE(); }

emscripten::val Jelentes() {
  std::ostringstream ki;
  feladat->MegoldastKiir(ki);
  const std::string s = ki.str();
  // The view into the module's memory is copied before anything can grow it.
  return emscripten::val::global("Uint8Array")
      .new_(emscripten::typed_memory_view(s.size(), reinterpret_cast<const unsigned char*>(s.data())));
}

emscripten::val Magyarazat() {
  const MagyarazatAdat adat = MagyarazatKeszit(*feladat, fajlNev);
  std::ostringstream ki;
  MagyarazatSzovegIr(adat, ki);
  emscripten::val eredmeny = emscripten::val::object();
  eredmeny.set("szoveg", ki.str());
  eredmeny.set("reszletek", adat.tulNagy ? std::string() : ReszletekJson(adat));
  return eredmeny;
}

}  // namespace

EMSCRIPTEN_BINDINGS(vesztesegmentes) {
  emscripten::function("Betolt", &Betolt);
  emscripten::function("Dontes", &Dontes);
  emscripten::function("Jelentes", &Jelentes);
  emscripten::function("Magyarazat", &Magyarazat);
}
