// The library as the browser page sees it: one task at a time, read from its
// bytes, and what the command-line tool would say about it.
//
//   Betolt(bajtok)   reads the task (a Uint8Array or a string)
//   Dontes()         the verdict: true when the decomposition is lossless
//   Jelentes()       the report of the two-argument run, as a Uint8Array
//   Magyarazat()     the explanation of the one-argument run: {szoveg, reszletek},
//                    the text as the tool prints it, and the tableaus and steps
//                    of the chase as JSON, or "" when the task is past the
//                    explanation's limits (the text is then the summary)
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

#include "feladat.h"
#include "magyarazat.h"
#include "uldozes.h"

namespace {

std::unique_ptr<Feladat> feladat;

// The first line of the explanation when the task is past its limits.
constexpr std::string_view kOsszefoglaloKezdet = "A feladat tul nagy a lepesenkenti magyarazathoz";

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
    std::size_t n = 0;
    std::uint32_t kod = 0, legkisebb = 0;
    if (c >= 0xC2 && c <= 0xDF) {
      n = 2, kod = c & 0x1Fu, legkisebb = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 3, kod = c & 0x0Fu, legkisebb = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 4, kod = c & 0x07u, legkisebb = 0x10000;
    }
    bool jo = n != 0 && s.size() - i >= n;
    for (std::size_t k = 1; jo && k < n; ++k) {
      const unsigned d = static_cast<unsigned char>(s[i + k]);
      jo = (d & 0xC0u) == 0x80u;
      kod = (kod << 6) | (d & 0x3Fu);
    }
    jo = jo && kod >= legkisebb && kod <= 0x10FFFF && !(kod >= 0xD800 && kod <= 0xDFFF);
    if (jo) {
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
// The chase as data.

using Tabla = std::vector<std::vector<std::int32_t>>;  // [row][column]: 0 is a, k is bk

Tabla Pillanatkep(const Feladat& f, Uldozes& u) {
  Tabla t(f.semak.size());
  for (std::size_t r = 0; r < t.size(); ++r) {
    for (const std::string& o : f.teljesSema->attributumok) t[r].push_back(u.Cella(r, o));
  }
  return t;
}

void JsonTabla(const Tabla& t, std::string& ki) {
  ki.push_back('[');
  for (std::size_t r = 0; r < t.size(); ++r) {
    if (r > 0) ki.push_back(',');
    JsonSzamok(t[r], ki);
  }
  ki.push_back(']');
}

// The task, the initial tableau, every pass with its steps (each with the rows
// whose cell it changed, read off the tableau before and after it) and the
// tableau after it, the final tableau and the verdict row. `belsoHiba` is true
// when the step-by-step chase and the fast engine disagree on that row.
std::string ReszletekJson(const Feladat& f) {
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
  ki.append("],");

  Uldozes u(f);
  Tabla elozo = Pillanatkep(f, u);
  ki.append("\"kezdo\":");
  JsonTabla(elozo, ki);
  ki.append(",\"menetek\":[");
  for (bool elso = true;; elso = false) {
    std::string lepesek;
    const bool valtozott = u.Menet([&](const Valtozas& v) {
      const std::size_t c = oszlopHelye.at(v.oszlop);
      std::vector<std::size_t> sorok;
      for (std::size_t r = 0; r < elozo.size(); ++r) {
        const std::int32_t most = u.Cella(r, v.oszlop);
        if (most != elozo[r][c]) {
          sorok.push_back(r);
          elozo[r][c] = most;
        }
      }
      if (!lepesek.empty()) lepesek.push_back(',');
      lepesek.append("{\"f\":").append(std::to_string(v.fuggoseg));
      lepesek.append(",\"i\":").append(std::to_string(v.i));
      lepesek.append(",\"j\":").append(std::to_string(v.j));
      lepesek.append(",\"oszlop\":").append(std::to_string(c));
      lepesek.append(",\"regi\":").append(std::to_string(v.regi));
      lepesek.append(",\"uj\":").append(std::to_string(v.uj));
      lepesek.append(",\"sorok\":");
      JsonSzamok(sorok, lepesek);
      lepesek.push_back('}');
    });
    if (!valtozott) break;
    if (!elso) ki.push_back(',');
    ki.append("{\"lepesek\":[").append(lepesek).append("],\"tabla\":");
    JsonTabla(elozo, ki);
    ki.push_back('}');
  }
  ki.append("],\"vegso\":");
  JsonTabla(elozo, ki);

  const std::optional<std::size_t> tanu = f.TanuSor();
  ki.append(",\"tanuSor\":").append(tanu ? std::to_string(*tanu) : "null");
  ki.append(",\"belsoHiba\":").append(u.TanuSor() != tanu ? "true" : "false");
  ki.push_back('}');
  return ki;
}

// ---------------------------------------------------------------------------
// The bound functions.

void Betolt(const std::string& bajtok) {
  std::istringstream be(bajtok);
  feladat = std::make_unique<Feladat>(be);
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
  std::ostringstream ki;
  Magyaraz(*feladat, "feladat", ki);
  std::string szoveg = ki.str();
  const bool osszefoglalo = szoveg.rfind(kOsszefoglaloKezdet, 0) == 0;
  emscripten::val eredmeny = emscripten::val::object();
  eredmeny.set("szoveg", std::move(szoveg));
  eredmeny.set("reszletek", osszefoglalo ? std::string() : ReszletekJson(*feladat));
  return eredmeny;
}

}  // namespace

EMSCRIPTEN_BINDINGS(vesztesegmentes) {
  emscripten::function("Betolt", &Betolt);
  emscripten::function("Dontes", &Dontes);
  emscripten::function("Jelentes", &Jelentes);
  emscripten::function("Magyarazat", &Magyarazat);
}
