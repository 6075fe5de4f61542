#include "feladatsor/prairielearn.h"

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "feladat/feladat.h"
#include "feladat/sha256.h"
#include "feladatsor/html.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kServerPy =
#include "feladatsor/prairielearn_server.inc"
    ;
constexpr std::string_view kEntrypoint =
#include "feladatsor/prairielearn_ertekel.inc"
    ;
constexpr std::string_view kDockerfile =
#include "feladatsor/prairielearn_dockerfile.inc"
    ;

constexpr std::uint32_t Forgat(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

Json Nevek(const std::vector<std::string>& nevek) {
  Json j = Json::array();
  for (const std::string& n : nevek) j.push_back(n);
  return j;
}

// The pieces of Docker's reference grammar (distribution/reference,
// regexp.go), each matched by one left-to-right pass.
bool KisAlfanum(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool Alfanum(char c) { return KisAlfanum(c) || (c >= 'A' && c <= 'Z'); }
bool SzoJel(char c) { return Alfanum(c) || c == '_'; }
bool HexaJegy(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// pathComponent = [a-z0-9]+ (separator [a-z0-9]+)*, separator = [._] | __ | -+
bool UtElem(std::string_view s) {
  std::size_t i = 0;
  const auto Futam = [&] {
    const std::size_t k = i;
    while (i < s.size() && KisAlfanum(s[i])) ++i;
    return i > k;
  };
  if (!Futam()) return false;
  while (i < s.size()) {
    if (s[i] == '.') {
      ++i;
    } else if (s[i] == '_') {
      i += i + 1 < s.size() && s[i + 1] == '_' ? 2 : 1;
    } else if (s[i] == '-') {
      while (i < s.size() && s[i] == '-') ++i;
    } else {
      return false;
    }
    if (!Futam()) return false;
  }
  return true;
}

// domainAndPort = (domainName | "[" ipv6 "]") (":" [0-9]+)?, where
// domainName = component ("." component)*, component = [a-zA-Z0-9] or
// [a-zA-Z0-9][a-zA-Z0-9-]*[a-zA-Z0-9].
bool Regisztracio(std::string_view s) {
  std::string_view gep = s, port;
  if (s.starts_with('[')) {
    const std::size_t zar = s.find(']');
    if (zar == std::string_view::npos || zar == 1) return false;
    for (char c : s.substr(1, zar - 1)) {
      if (!HexaJegy(c) && c != ':') return false;
    }
    gep = {};
    if (zar + 1 < s.size()) {
      if (s[zar + 1] != ':') return false;
      port = s.substr(zar + 2);
      if (port.empty()) return false;
    }
  } else if (const std::size_t kp = s.find(':'); kp != std::string_view::npos) {
    gep = s.substr(0, kp);
    port = s.substr(kp + 1);
    if (port.empty()) return false;
  }
  for (char c : port) {
    if (c < '0' || c > '9') return false;
  }
  if (s.starts_with('[')) return true;
  std::size_t eleje = 0;
  while (true) {
    const std::size_t pont = gep.find('.', eleje);
    const std::string_view elem = gep.substr(eleje, pont == std::string_view::npos ? pont : pont - eleje);
    if (elem.empty() || !Alfanum(elem.front()) || !Alfanum(elem.back())) return false;
    for (char c : elem) {
      if (!Alfanum(c) && c != '-') return false;
    }
    if (pont == std::string_view::npos) return true;
    eleje = pont + 1;
  }
}

// tag = [\w][\w.-]{0,127}
bool Cimke(std::string_view s) {
  if (s.empty() || s.size() > 128 || !SzoJel(s[0])) return false;
  for (char c : s) {
    if (!SzoJel(c) && c != '.' && c != '-') return false;
  }
  return true;
}

// digest = [A-Za-z][A-Za-z0-9]*([-_+.][A-Za-z][A-Za-z0-9]*)* ":" [[:xdigit:]]{32,}
bool Kivonat(std::string_view s) {
  const std::size_t kp = s.find(':');
  if (kp == std::string_view::npos || s.size() - kp - 1 < 32) return false;
  for (char c : s.substr(kp + 1)) {
    if (!HexaJegy(c)) return false;
  }
  const std::string_view alg = s.substr(0, kp);
  bool betuKell = true;
  for (char c : alg) {
    const bool betu = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (betuKell) {
      if (!betu) return false;
      betuKell = false;
    } else if (c == '-' || c == '_' || c == '+' || c == '.') {
      betuKell = true;
    } else if (!Alfanum(c)) {
      return false;
    }
  }
  return !betuKell;
}

Json Halmazok(const MagyarazatAdat& a, const std::vector<Oszlophalmaz>& hk) {
  Json j = Json::array();
  const std::vector<std::string>& nevek = a.feladat->teljesSema().attributumok;
  for (const Oszlophalmaz& h : hk) {
    Json s = Json::array();
    for (std::uint32_t c : h) s.push_back(nevek[c]);
    j.push_back(std::move(s));
  }
  return j;
}

}  // namespace

std::array<std::uint8_t, 20> Sha1(std::string_view bajtok) {
  std::uint32_t h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  std::string m(bajtok);
  const std::uint64_t bitek = static_cast<std::uint64_t>(m.size()) * 8;
  m += static_cast<char>(0x80);
  while (m.size() % 64 != 56) m += '\0';
  for (int k = 7; k >= 0; --k) m += static_cast<char>(bitek >> (8 * k));
  for (std::size_t b = 0; b < m.size(); b += 64) {
    std::uint32_t w[80];
    for (int t = 0; t < 16; ++t) {
      w[t] = 0;
      for (int j = 0; j < 4; ++j) w[t] = (w[t] << 8) | static_cast<std::uint8_t>(m[b + 4 * t + j]);
    }
    for (int t = 16; t < 80; ++t) w[t] = Forgat(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
    std::uint32_t a = h[0], bb = h[1], c = h[2], d = h[3], e = h[4];
    for (int t = 0; t < 80; ++t) {
      std::uint32_t f, k;
      if (t < 20) {
        f = (bb & c) | (~bb & d);
        k = 0x5A827999;
      } else if (t < 40) {
        f = bb ^ c ^ d;
        k = 0x6ED9EBA1;
      } else if (t < 60) {
        f = (bb & c) | (bb & d) | (c & d);
        k = 0x8F1BBCDC;
      } else {
        f = bb ^ c ^ d;
        k = 0xCA62C1D6;
      }
      const std::uint32_t tmp = Forgat(a, 5) + f + e + k + w[t];
      e = d;
      d = c;
      c = Forgat(bb, 30);
      bb = a;
      a = tmp;
    }
    h[0] += a;
    h[1] += bb;
    h[2] += c;
    h[3] += d;
    h[4] += e;
  }
  std::array<std::uint8_t, 20> ki{};
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 4; ++j) ki[4 * i + j] = static_cast<std::uint8_t>(h[i] >> (24 - 8 * j));
  }
  return ki;
}

std::string Uuid5Url(std::string_view nev) {
  // The URL namespace, 6ba7b811-9dad-11d1-80b4-00c04fd430c8, as bytes.
  std::string be = {'\x6b', '\xa7', '\xb8', '\x11', '\x9d', '\xad', '\x11', '\xd1',
                    '\x80', '\xb4', '\x00', '\xc0', '\x4f', '\xd4', '\x30', '\xc8'};
  be.append(nev);
  std::array<std::uint8_t, 20> h = Sha1(be);
  h[6] = static_cast<std::uint8_t>((h[6] & 0x0f) | 0x50);
  h[8] = static_cast<std::uint8_t>((h[8] & 0x3f) | 0x80);
  static constexpr char kJegy[] = "0123456789abcdef";
  std::string ki;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) ki += '-';
    ki += kJegy[h[i] >> 4];
    ki += kJegy[h[i] & 15];
  }
  return ki;
}

bool DockerKepE(std::string_view kep) {
  std::string_view nev = kep;
  if (const std::size_t kukac = nev.find('@'); kukac != std::string_view::npos) {
    if (!Kivonat(nev.substr(kukac + 1))) return false;
    nev = nev.substr(0, kukac);
  }
  // The tag is required: NAMESPACE/NAME:TAG.
  const std::size_t perVege = nev.rfind('/');
  const std::size_t kp = nev.rfind(':');
  if (kp == std::string_view::npos || (perVege != std::string_view::npos && kp < perVege)) return false;
  if (!Cimke(nev.substr(kp + 1))) return false;
  nev = nev.substr(0, kp);
  // normalize.go, splitDockerDomain: the first part is a registry when it is
  // "localhost", holds '.' or ':', or is not lowercase; otherwise the name is
  // on Docker Hub, and a name of one part there is docker.io/library/NAME.
  const std::size_t per = nev.find('/');
  if (per == std::string_view::npos) return false;
  const std::string_view elso = nev.substr(0, per);
  const bool nagybetu = std::any_of(elso.begin(), elso.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  std::string_view tartomany = "docker.io", tavoli = nev;
  if (elso == "localhost" || elso.find_first_of(".:") != std::string_view::npos || nagybetu) {
    if (!Regisztracio(elso)) return false;
    tartomany = elso == "index.docker.io" ? "docker.io" : elso;
    tavoli = nev.substr(per + 1);
  }
  // reference.go: the whole name at most 255 characters.
  if (tartomany.size() + 1 + tavoli.size() > 255) return false;
  std::size_t eleje = 0;
  while (true) {
    const std::size_t p = tavoli.find('/', eleje);
    if (!UtElem(tavoli.substr(eleje, p == std::string_view::npos ? p : p - eleje))) return false;
    if (p == std::string_view::npos) break;
    eleje = p + 1;
  }
  if (tartomany == "docker.io") {
    return tavoli.find('/') != std::string_view::npos && !tavoli.starts_with("library/");
  }
  return true;
}

std::vector<SorFajl> PrairieLearnFajlok(const std::vector<Valtozat>& valtozatok, std::string_view cim,
                                        std::string_view indexHash, Nyelv nyelv, std::string_view kep) {
  std::vector<SorFajl> ki;
  // The tags: the properties every variant of the bank shares.
  Json cimkek = Json::array({"vesztesegmentes"});
  if (!valtozatok.empty()) {
    const Elert& e0 = valtozatok[0].elert;
    bool veszt = true, orzo = true, nf = true;
    for (const Valtozat& v : valtozatok) {
      veszt = veszt && v.elert.vesztesegmentes == e0.vesztesegmentes;
      orzo = orzo && v.elert.fuggosegorzo == e0.fuggosegorzo;
      nf = nf && v.elert.normalforma == e0.normalforma;
    }
    if (veszt) cimkek.push_back(e0.vesztesegmentes ? "vesztesegmentes-igen" : "vesztesegmentes-nem");
    if (orzo && e0.fuggosegorzo) cimkek.push_back(*e0.fuggosegorzo ? "fuggosegorzo-igen" : "fuggosegorzo-nem");
    if (nf && e0.normalforma) cimkek.push_back(std::string("normalforma-") + NormalformaNev(*e0.normalforma));
  }
  // The question of one set in another language is another question of the
  // course: its uuid differs; the Hungarian one's is the set's alone.
  std::string uuidNev = "vesztesegmentes:" + std::string(indexHash);
  if (nyelv != Nyelv::kMagyar) uuidNev += ":" + std::string(NyelvKod(nyelv));
  const Json info = Json{{"uuid", Uuid5Url(uuidNev)},
                         {"type", "v3"},
                         {"title", std::string(cim)},
                         {"topic", Mond(nyelv, Uz::kSorPlTema)},
                         {"tags", cimkek},
                         {"gradingMethod", "External"},
                         {"partialCredit", true},
                         {"externalGradingOptions",
                          Json{{"enabled", true},
                               {"image", std::string(kep)},
                               {"entrypoint", "/grade/tests/ertekel.py"},
                               {"timeout", 30}}}};
  ki.push_back({"info.json", info.dump(2) + "\n"});

  // The bank: each task's text and the facts of its key that the question
  // asks, names as strings.
  Json bank = Json::array();
  for (const Valtozat& v : valtozatok) {
    const MagyarazatAdat& a = v.adat;
    Json semak = Json::array(), fuggosegek = Json::array(), formak = Json::array();
    for (const auto& s : a.feladat->semak()) semak.push_back(Nevek(s->attributumok));
    for (std::size_t i = 0; i < a.feladat->fuggosegek().size(); ++i) {
      std::ostringstream d;
      d << *a.feladat->fuggosegek()[i];
      fuggosegek.push_back(d.str());
    }
    for (const SemaVizsgalat& s : a.semaVizsgalatok) {
      formak.push_back(s.forma ? Json(NormalformaNev(*s.forma)) : Json(nullptr));
    }
    // Each component's question as the page shows it (mustache escapes it):
    // the article its number takes is the catalog's, so it is written here.
    Json nfKerdesek = Json::array();
    for (std::size_t i = 0; i < a.feladat->semak().size(); ++i) {
      std::string nevek;
      for (const std::string& n : a.feladat->semak()[i]->attributumok) nevek += (nevek.empty() ? "" : ",") + n;
      nfKerdesek.push_back(Mond(nyelv, Uz::kSorNfKerdes, {std::to_string(i + 1), nevek, ""}));
    }
    bank.push_back(Json{{"fajl", a.fajl},
                        {"sha256", Sha256Hexa(v.szoveg)},
                        {"semak", semak},
                        {"fuggosegek", fuggosegek},
                        {"vesztesegmentes", a.tanu.has_value()},
                        {"normalformak", formak},
                        {"teljesNormalforma", a.teljesVizsgalat.forma ? Json(NormalformaNev(*a.teljesVizsgalat.forma))
                                                                     : Json(nullptr)},
                        {"nfKerdesek", nfKerdesek},
                        {"kulcsok", a.kulcsok.teljes ? Halmazok(a, a.kulcsok.kulcsok) : Json(nullptr)},
                        {"bcnf", BcnfJavaslatE(a) ? Halmazok(a, a.bcnf->semak) : Json(nullptr)}});
    ki.push_back({"tests/feladatok/" + a.fajl, v.szoveg});
  }
  ki.push_back({"bank.json", Json{{"formatum", 1}, {"valtozatok", bank}}.dump() + "\n"});

  const std::string igen = Mond(nyelv, Uz::kIgen), nem = Mond(nyelv, Uz::kNem);
  // The drop-downs' empty choice, in the question's language (the element's
  // own default is English).
  const std::string legordulo = "display=\"dropdown\" order=\"fixed\" placeholder=\"" +
                                HtmlSzoveg(Mond(nyelv, Uz::kSorPlValasszon)) + "\"";
  std::string html = "<pl-question-panel>\n<p>" + HtmlSzoveg(Mond(nyelv, Uz::kSorSemak)) +
                     "</p>\n<pre>{{params.semak}}</pre>\n<p>" + HtmlSzoveg(Mond(nyelv, Uz::kSorFuggosegek)) +
                     "</p>\n<pre>{{params.fuggosegek}}</pre>\n</pl-question-panel>\n";
  // A question whose values are mustache tags, put in after the escaping;
  // "\x01" marks the blank, which the element after it fills.
  const auto Kerdes = [&](Uz uz, std::initializer_list<std::string_view> e) {
    std::vector<std::string> jelek;
    std::vector<std::string> ertekek;
    for (std::string_view x : e) {
      jelek.emplace_back(1, static_cast<char>(0x02 + jelek.size()));
      ertekek.emplace_back(x);
    }
    std::string s;
    switch (jelek.size()) {
      case 1: s = HtmlSzoveg(Mond(nyelv, uz, {jelek[0]})); break;
      case 2: s = HtmlSzoveg(Mond(nyelv, uz, {jelek[0], jelek[1]})); break;
      default: s = HtmlSzoveg(Mond(nyelv, uz, {jelek[0], jelek[1], jelek[2]})); break;
    }
    for (std::size_t i = 0; i < jelek.size(); ++i) {
      const std::size_t p = s.find(jelek[i]);
      if (p != std::string::npos) s.replace(p, 1, ertekek[i] == "\x01" ? "" : ertekek[i]);
    }
    return "<p>" + s + "</p>\n";
  };
  // The elements' answers-names are theirs alone: server.py's generate()
  // sets no params or correct_answers entry of these names, since the
  // elements' prepare() sets both and refuses a name already there. The
  // weights are server.py's grade() (Internal grading); under External
  // grading the grader's results.json alone counts.
  html += Kerdes(Uz::kSorVesztesegmentesKerdes, {"\x01"});
  html += "<pl-multiple-choice answers-name=\"vesztesegmentes\" " + legordulo + ">\n"
          "  <pl-answer correct=\"{{params.igen}}\">" + HtmlSzoveg(igen) + "</pl-answer>\n"
          "  <pl-answer correct=\"{{params.nem}}\">" + HtmlSzoveg(nem) + "</pl-answer>\n</pl-multiple-choice>\n";
  // The whole schema's form, when the tool decided it.
  html += "{{#params.teljesNf}}\n" + Kerdes(Uz::kSorTeljesNfKerdes, {"{{params.teljes}}", "\x01"}) +
          "<pl-multiple-choice answers-name=\"teljesnf\" " + legordulo + ">\n";
  for (const char* f : {"1NF", "2NF", "3NF", "BCNF"}) {
    html += std::string("  <pl-answer correct=\"{{nf") + f + "}}\">" + f + "</pl-answer>\n";
  }
  html += "</pl-multiple-choice>\n{{/params.teljesNf}}\n";
  html += "{{#params.komponensek}}\n<p>{{kerdes}}</p>\n"
          "<pl-multiple-choice answers-name=\"nf{{sorszam}}\" " + legordulo + ">\n";
  for (const char* f : {"1NF", "2NF", "3NF", "BCNF"}) {
    html += std::string("  <pl-answer correct=\"{{nf") + f + "}}\">" + f + "</pl-answer>\n";
  }
  html += "</pl-multiple-choice>\n{{/params.komponensek}}\n";
  html += Kerdes(Uz::kSorKulcsKerdesIras, {"{{params.teljes}}", "\x01"}) + "<p>" +
          HtmlSzoveg(Mond(nyelv, Uz::kSorPlKulcsForma)) + "</p>\n" +
          "<pl-string-input answers-name=\"kulcsok\" correct-answer=\"{{params.mintaKulcsok}}\" size=\"40\" "
          "remove-leading-trailing=\"true\"></pl-string-input>\n";
  html += Kerdes(Uz::kSorBcnfKerdes, {"{{params.teljes}}"}) +
          "<pl-string-input answers-name=\"bcnf\" correct-answer=\"{{params.mintaBcnf}}\" size=\"40\" "
          "remove-leading-trailing=\"true\"></pl-string-input>\n";
  html += "<pl-submission-panel>\n<pl-external-grader-results></pl-external-grader-results>\n</pl-submission-panel>\n";
  ki.push_back({"question.html", html});
  ki.push_back({"server.py", std::string(kServerPy)});
  ki.push_back({"tests/ertekel.py", std::string(kEntrypoint)});
  // The items the question asks, each with the grader's default weight, all
  // compulsory: an item left out scores 0, as on paper.
  ki.push_back({"tests/pontozas.json",
                "{\"vesztesegmentes\": 1, \"teljesNormalforma\": 1, \"normalformak\": 2, \"kulcsok\": 2, "
                "\"felbontasBcnf\": 2}\n"});
  // What the grader needs of the question's words: the language of its
  // feedback, the verdict's two choices as the drop-down shows them, and
  // each item's name for the student.
  const Json beallitas = Json{
      {"nyelv", NyelvKod(nyelv)},
      {"igen", igen},
      {"nem", nem},
      {"tetelek", Json{{"vesztesegmentes", Mond(nyelv, Uz::kSorPlTetelVesztesegmentes)},
                       {"teljesNormalforma", Mond(nyelv, Uz::kSorPlTetelTeljesNf)},
                       {"normalformak", Mond(nyelv, Uz::kSorPlTetelNormalformak)},
                       {"kulcsok", Mond(nyelv, Uz::kSorPlTetelKulcsok)},
                       {"felbontasBcnf", Mond(nyelv, Uz::kSorPlTetelBcnf)}}}};
  ki.push_back({"tests/beallitas.json", beallitas.dump(2) + "\n"});
  std::string dockerfile(kDockerfile);
  for (std::size_t p; (p = dockerfile.find("@KEP@")) != std::string::npos;) dockerfile.replace(p, 5, kep);
  ki.push_back({"Dockerfile", dockerfile});
  return ki;
}
