#include "magyarazat/json.h"

#include <atomic>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "feladat/feladat.h"
#include "feladat/nevmutatas.h"
#include "feladat/utf8.h"

namespace {

using Json = nlohmann::ordered_json;

std::atomic<bool> gElfogyott{false};

// Fails the writing when memory ran out (JsonMemoriaElfogyott).
void Ellenoriz() {
  if (gElfogyott.load(std::memory_order_relaxed)) throw std::bad_alloc();
}

bool Utf8E(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t kod = 0;
    const std::size_t n = Utf8Hossz(s, i, kod);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string Hexa(std::string_view nev) {
  static constexpr char kJegy[] = "0123456789abcdef";
  std::string hexa;
  hexa.reserve(2 * nev.size());
  for (const char c : nev) {
    const auto b = static_cast<unsigned char>(c);
    hexa.push_back(kJegy[b >> 4]);
    hexa.push_back(kJegy[b & 0xFu]);
  }
  return hexa;
}

Json Nev(std::string_view nev) {
  if (Utf8E(nev)) return Json(nev);
  return Json{{"bajtok", Hexa(nev)}};
}

template <typename Nevek>
Json NevLista(const Nevek& nevek) {
  Json ki = Json::array();
  for (const auto& n : nevek) ki.push_back(Nev(n));
  return ki;
}

template <typename T>
Json Szamok(const std::vector<T>& v) {
  Json ki = Json::array();
  for (const T x : v) ki.push_back(x);
  return ki;
}

Json Halmazok(const std::vector<Oszlophalmaz>& h) {
  Json ki = Json::array();
  for (const Oszlophalmaz& x : h) ki.push_back(Szamok(x));
  return ki;
}

Json Tabla(const std::vector<Sor>& t) {
  Json ki = Json::array();
  for (const Sor& s : t) ki.push_back(Szamok(s));
  return ki;
}

Json FdJson(const Fd& f) { return Json{{"bal", Szamok(f.bal)}, {"jobb", Szamok(f.jobb)}}; }

Json Opcio(const std::optional<std::size_t>& x) { return x ? Json(*x) : Json(nullptr); }

Json KulcsListaJson(const KulcsLista& l) { return Json{{"kulcsok", Halmazok(l.kulcsok)}, {"teljes", l.teljes}}; }

const char* FajtaNev(FigyelmeztetesFajta f) {
  switch (f) {
    case FigyelmeztetesFajta::kUresNev: return "uresNev";
    case FigyelmeztetesFajta::kSzokoz: return "szokoz";
    case FigyelmeztetesFajta::kLathatatlan: return "lathatatlan";
    case FigyelmeztetesFajta::kIsmetlodo: return "ismetlodo";
    case FigyelmeztetesFajta::kAzonos: return "azonos";
    case FigyelmeztetesFajta::kNyil: return "nyil";
    case FigyelmeztetesFajta::kHianyzoNev: return "hianyzoNev";
    case FigyelmeztetesFajta::kNyilSemaban: return "nyilSemaban";
    case FigyelmeztetesFajta::kDb: break;
  }
  return "";
}

const char* NyilNev(NyilHiba n) {
  switch (n) {
    case NyilHiba::kAzonosOldalak: return "azonosOldalak";
    case NyilHiba::kNincsKotojel: return "nincsKotojel";
    case NyilHiba::kNincsNagyobb: return "nincsNagyobb";
    case NyilHiba::kNincs: break;
  }
  return "";
}

Json HianyJson(SemaHiany h) {
  switch (h) {
    case SemaHiany::kTulSokOszlop: return "oszlop";
    case SemaHiany::kTulSokMunka: return "munka";
    case SemaHiany::kTulSokKulcs: return "kulcs";
    case SemaHiany::kTulSokKereses: return "kereses";
    case SemaHiany::kNincs: break;
  }
  return nullptr;
}

const char* OrzesNev(Orzes o) {
  switch (o) {
    case Orzes::kMegorzott: return "megorzott";
    case Orzes::kElveszett: return "elveszett";
    case Orzes::kNemDontott: return "nemDontott";
  }
  return "";
}

const char* TulNagyNev(TulNagy::Ok ok) {
  switch (ok) {
    case TulNagy::Ok::kSor: return "sor";
    case TulNagy::Ok::kOszlop: return "oszlop";
    case TulNagy::Ok::kSzoveg: return "szoveg";
    case TulNagy::Ok::kSzelesseg: return "szelesseg";
  }
  return "";
}

const char* IndoklasNev(Indoklas i) {
  switch (i) {
    case Indoklas::kCsupaASor: return "csupaASor";
    case Indoklas::kNincsSor: return "nincsSor";
    case Indoklas::kNincsCsupaA: return "nincsCsupaA";
  }
  return "";
}

Json KorlatokJson(const MagyarazatKorlatok& k) {
  return Json{{"sor", k.sor},
              {"oszlop", k.oszlop},
              {"tablaSzelesseg", k.tablaSzelesseg},
              {"szovegBajt", k.szovegBajt},
              {"kulcs", k.kulcs},
              {"vetitesMunka", k.vetitesMunka},
              {"semaOszlop", k.sema.oszlop},
              {"semaMunka", k.sema.munka},
              {"semaKulcs", k.sema.kulcs},
              {"semaKereses", k.sema.kereses},
              {"semaKulcsKereses", k.sema.kulcsKereses},
              {"orzesKeretAlap", k.orzesKeretAlap},
              {"orzesKeretSzorzo", k.orzesKeretSzorzo},
              {"ellenpelda", Json{{"munka", k.ellenpelda.munka}}},
              {"javitas", Json{{"jelolt", k.javitas.jelolt}, {"motor", k.javitas.motor}}},
              {"javaslat", Json{{"semaOszlop", k.javaslat.normalforma.oszlop},
                                {"semaMunka", k.javaslat.normalforma.munka},
                                {"semaKulcs", k.javaslat.normalforma.kulcs},
                                {"semaKereses", k.javaslat.normalforma.kereses},
                                {"semaKulcsKereses", k.javaslat.normalforma.kulcsKereses},
                                {"vetitesMunka", k.javaslat.vetitesMunka},
                                {"orzesMunka", k.javaslat.orzesMunka},
                                {"lepes", k.javaslat.lepes},
                                {"kulcs", k.javaslat.kulcs},
                                {"felbontas", k.javaslat.felbontas},
                                {"keresesMunka", k.javaslat.keresesMunka}}}};
}

Json FigyelmeztetesJson(const Figyelmeztetes& w) {
  Json ki{{"fajta", FajtaNev(w.fajta)},
          {"hely", w.fuggosegben ? "fuggoseg" : "sema"},
          {"index", w.hely},
          {"sor", w.sor}};
  if (w.fajta == FigyelmeztetesFajta::kAzonos) ki["korabbi"] = w.korabbi;
  if (w.fajta == FigyelmeztetesFajta::kNyil) ki["nyil"] = NyilNev(w.nyil);
  ki["nevek"] = NevLista(w.nevek);
  if (w.fajta == FigyelmeztetesFajta::kHianyzoNev) ki["jobbNevek"] = NevLista(w.jobbNevek);
  if (w.fajta == FigyelmeztetesFajta::kLathatatlan) {
    Json t = Json::array();
    for (const auto& tarsak : w.tarsak) t.push_back(NevLista(tarsak));
    ki["tarsak"] = std::move(t);
  }
  return ki;
}

Json JavasoltOlvasatJson(const MagyarazatAdat& a) {
  if (!a.javasoltOlvasat) return nullptr;
  const JavasoltOlvasat& j = *a.javasoltOlvasat;
  Json okok = Json::array(), kapcsolok = Json::array();
  for (const Botlas b : j.okok) okok.push_back(BotlasNev(b));
  for (const std::string_view k : j.kapcsolok) kapcsolok.push_back(k);
  return Json{{"feladat", Nev(j.feladat)},
              {"dontes", j.vesztesegmentes ? Json(*j.vesztesegmentes ? "vesztesegmentes" : "nem vesztesegmentes")
                                           : Json(nullptr)},
              {"okok", std::move(okok)},
              {"kapcsolok", std::move(kapcsolok)},
              {"tobbErtekuSor", j.tobbErtekuSor == 0 ? Json(nullptr) : Json(j.tobbErtekuSor)}};
}

Json MenetJson(const Menet& m) {
  Json lepesek = Json::array();
  for (const Valtozas& v : m.lepesek) {
    lepesek.push_back(Json{{"fuggoseg", v.fuggoseg},
                           {"i", v.i},
                           {"j", v.j},
                           {"oszlop", v.oszlopSzam},
                           {"regi", v.regi},
                           {"uj", v.uj},
                           {"sorok", Szamok(v.sorok)}});
  }
  return Json{{"lepesek", std::move(lepesek)}, {"tabla", Tabla(m.tabla)}};
}

Json EllenpeldaJson(const MagyarazatAdat& a) {
  if (a.ellenpeldaHibas || !a.ellenpelda) return Json{{"hibas", true}};
  const Ellenpelda& e = *a.ellenpelda;
  Json vetuletek = Json::array();
  for (const auto& v : e.vetuletek) vetuletek.push_back(Tabla(v));
  return Json{{"hibas", false},
              {"r", Tabla(e.r)},
              {"forras", Szamok(e.forras)},
              {"vetuletek", std::move(vetuletek)},
              {"sor", Szamok(e.sor)},
              {"legkevesebb", e.legkevesebb},
              {"keretKifogyott", e.keretKifogyott}};
}

Json JavitasJson(const MagyarazatAdat& a) {
  if (a.javitasHibas || !a.javitas) return Json{{"hibas", true}};
  const LegkisebbJavitas& j = *a.javitas;
  Json probak = Json::array();
  for (const KulcsProba& p : j.kulcsProbak) probak.push_back(Json{{"kulcs", Szamok(p.kulcs)}, {"tartalmazo", Opcio(p.tartalmazo)}});
  return Json{{"hibas", false},
              {"sema", Szamok(j.sema)},
              {"legkisebb", j.legkisebb},
              {"keretKifogyott", j.keretKifogyott},
              {"kulcsE", j.kulcsE},
              {"szuperkulcsKell", j.szuperkulcsKell},
              {"kulcsProbak", std::move(probak)},
              {"tanu", Opcio(j.tanu)}};
}

Json FdTombJson(const std::vector<Fd>& fdk) {
  Json ki = Json::array();
  for (const Fd& f : fdk) ki.push_back(FdJson(f));
  return ki;
}

Json EllenorzesJson(const JavaslatEllenorzes& e) {
  return Json{{"vesztesegmentes", e.vesztesegmentes},
              {"rosszForma", Szamok(e.rosszForma)},
              {"nemVizsgalt", Szamok(e.nemVizsgalt)},
              {"nemMegorzott", Szamok(e.nemMegorzott)},
              {"orzesNemDontott", e.orzesNemDontott}};
}

Json FeleslegesJson(const FeleslegesKereses& f) {
  return Json{{"elhagyott", Halmazok(f.elhagyott)}, {"nyitott", f.nyitott}};
}

// Proposed components as lists of names, in the JSON's name form.
Json SemaNevek(const MagyarazatAdat& a, const Oszlophalmaz& h) {
  Json ki = Json::array();
  for (const std::uint32_t o : h) ki.push_back(Nev(a.feladat->teljesSema().attributumok[o]));
  return ki;
}

Json JavaslatokJson(const MagyarazatAdat& a) {
  Json harom;
  if (a.szintezisHibas || !a.szintezis) {
    harom = Json{{"hibas", true}};
  } else {
    const Szintezis& sz = *a.szintezis;
    Json semak = Json::array(), fedesbol = Json::array(), szukitesek = Json::array();
    for (const SzintezisSema& s : sz.semak) {
      semak.push_back(SemaNevek(a, s.sema));
      fedesbol.push_back(Szamok(s.fedesbol));
    }
    for (const BalSzukites& b : sz.fedes.balSzukitesek) {
      szukitesek.push_back(Json{{"elotte", FdJson(b.elotte)}, {"oszlop", b.oszlop}});
    }
    harom = Json{{"hibas", false},
                 {"semak", std::move(semak)},
                 {"fedesbol", std::move(fedesbol)},
                 {"kulcsSema", sz.kulcsSema ? Szamok(*sz.kulcsSema) : Json(nullptr)},
                 {"elhagyott", Halmazok(sz.elhagyott)},
                 {"felesleges", FeleslegesJson(sz.felesleges)},
                 {"fedes", Json{{"felbontott", FdTombJson(sz.fedes.felbontott)},
                                {"balSzukitesek", std::move(szukitesek)},
                                {"felesleges", FdTombJson(sz.fedes.felesleges)},
                                {"fedes", FdTombJson(sz.fedes.fedes)}}},
                 {"ellenorzes", EllenorzesJson(sz.ellenorzes)}};
  }
  Json bcnf;
  if (a.bcnfHibas || !a.bcnf) {
    bcnf = Json{{"hibas", true}};
  } else {
    const BcnfFelbontas& b = *a.bcnf;
    Json semak = Json::array(), lepesek = Json::array();
    for (const Oszlophalmaz& s : b.semak) semak.push_back(SemaNevek(a, s));
    for (const BcnfLepes& l : b.lepesek) {
      lepesek.push_back(Json{{"sema", Szamok(l.sema)},
                             {"fuggoseg", FdJson(l.fuggoseg)},
                             {"kimarad", Szamok(l.kimarad)},
                             {"elso", Szamok(l.elso)},
                             {"masodik", Szamok(l.masodik)}});
    }
    bcnf = Json{{"hibas", false},
                {"szintezisbol", b.szintezisbol},
                {"semak", std::move(semak)},
                {"lepesek", std::move(lepesek)},
                {"elhagyott", Halmazok(b.elhagyott)},
                {"felesleges", FeleslegesJson(b.felesleges)},
                {"nemDontott", Szamok(b.nemDontott)},
                {"lepesKorlat", b.lepesKorlat},
                {"elveszett", Szamok(b.elveszett)},
                {"osszevetett", b.osszevetett},
                {"keresesKifogyott", b.keresesKifogyott},
                {"ellenorzes", EllenorzesJson(b.ellenorzes)}};
  }
  return Json{{"3nf", std::move(harom)}, {"bcnf", std::move(bcnf)}};
}

Json OrzesOsszegzesJson(const MagyarazatAdat& a) {
  const OrzesOsszegzes& o = *a.orzesOsszegzes;
  return Json{{"egySemaban", o.egySemaban},
              {"megorzott", o.megorzott},
              {"elveszett", o.elveszett},
              {"nemDontott", o.nemDontott},
              {"elsoElveszett", Opcio(o.elsoElveszett)},
              {"keret", a.orzesKeret}};
}

Json SemaVizsgalatJson(const SemaVizsgalat& v);

Json SemaVizsgalatokJson(const MagyarazatAdat& a) {
  Json ki = Json::array();
  for (const SemaVizsgalat& v : a.semaVizsgalatok) ki.push_back(SemaVizsgalatJson(v));
  return ki;
}

Json SemaVizsgalatJson(const SemaVizsgalat& v) {
  {
    Json fedes = Json::array();
    for (const Fd& f : v.fedes) fedes.push_back(FdJson(f));
    Json nyitott = Json::array();
    for (const Normalforma f : v.nyitott) nyitott.push_back(NormalformaNev(f));
    Json megsertesek = Json::array();
    for (const Megsertes& m : v.megsertesek) {
      megsertesek.push_back(Json{{"forma", NormalformaNev(m.forma)},
                                 {"fuggoseg", FdJson(m.fuggoseg)},
                                 {"kulcs", Szamok(m.kulcs)},
                                 {"jobbPrim", m.jobbPrim},
                                 {"forras", Szamok(m.forras)},
                                 {"fedesbeli", m.fedesbeli},
                                 {"jobbPrimDontott", m.jobbPrimDontott}});
    }
    return Json{{"hiany", HianyJson(v.hiany)},
                {"fedes", std::move(fedes)},
                {"kulcsok", KulcsListaJson(v.kulcsok)},
                {"forma", v.forma ? Json(NormalformaNev(*v.forma)) : Json(nullptr)},
                {"nyitott", std::move(nyitott)},
                {"megsertesek", std::move(megsertesek)}};
  }
}

// Writes the JSON text in chunks: the task's own lists, which grow with the
// task, name by name and number by number; everything else as one value each.
// Every name and value is serialized by nlohmann-json, through one serializer
// kept for the whole text (a serializer per name would cost a locale query and
// an allocation each); only the brackets, commas and the fixed keys are put
// down here.
// Writes JSON text into a string: structure by hand, values through one
// nlohmann-json serializer (a name's storage reused), so that long lists are
// never held as a DOM.
class Iro {
 public:
  explicit Iro(std::string& puffer)
      : puffer_(puffer), sorosito_(nlohmann::detail::output_adapter<char, std::string>(puffer_), ' ') {}

  void Nyit() {
    puffer_.push_back('{');
    elsok_.push_back(true);
  }
  void Kulcs(std::string_view kulcs) {
    if (!elsok_.back()) puffer_.push_back(',');
    elsok_.back() = false;
    puffer_.push_back('"');
    puffer_.append(kulcs);
    puffer_.append("\":");
  }
  void Zar() {
    puffer_.push_back('}');
    elsok_.pop_back();
  }
  void Ertek(const Json& j) {
    Ellenoriz();
    sorosito_.dump(j, false, false, 0);
  }
  void NevErtek(std::string_view nev) {
    if (!Utf8E(nev)) return Ertek(Nev(nev));
    nev_.get_ref<std::string&>().assign(nev);
    Ertek(nev_);
  }
  void Szam(std::size_t x) {
    char jegyek[24];
    const auto e = std::to_chars(jegyek, jegyek + sizeof jegyek, x);
    puffer_.append(jegyek, e.ptr);
  }
  template <typename Lista, typename F>
  void Tomb(const Lista& lista, const F& elem) {
    puffer_.push_back('[');
    bool elso = true;
    for (const auto& x : lista) {
      if (!elso) puffer_.push_back(',');
      elso = false;
      Ellenoriz();
      elem(x);
    }
    puffer_.push_back(']');
  }

 private:
  std::string& puffer_;
  nlohmann::detail::serializer<Json> sorosito_;
  Json nev_ = std::string();  // the name being written, its storage reused
  std::vector<bool> elsok_;   // per open object: no key written yet
};

void Ir(const MagyarazatAdat& a, Iro& ki) {
  const Feladat& f = *a.feladat;
  const auto NevTomb = [&](const std::vector<std::string>& nevek) {
    ki.Tomb(nevek, [&](const std::string& n) { ki.NevErtek(n); });
  };
  const auto SzamTomb = [&](const auto& szamok) { ki.Tomb(szamok, [&](auto x) { ki.Szam(x); }); };
  const auto SorTomb = [&](const SorSzamok& sorok, std::size_t db) {
    std::vector<std::size_t> v(db);
    for (std::size_t k = 0; k < db; ++k) v[k] = sorok.Sor(k);
    SzamTomb(v);
  };
  const auto FdTomb = [&](const std::vector<Fd>& fdk) {
    ki.Tomb(fdk, [&](const Fd& d) {
      ki.Nyit();
      ki.Kulcs("bal");
      SzamTomb(d.bal);
      ki.Kulcs("jobb");
      SzamTomb(d.jobb);
      ki.Zar();
    });
  };

  ki.Nyit();
  ki.Kulcs("formatum");
  ki.Ertek(kJsonFormatum);
  ki.Kulcs("dontes");
  ki.Ertek(a.tanu ? "vesztesegmentes" : "nem vesztesegmentes");
  ki.Kulcs("javasoltOlvasat");
  ki.Ertek(JavasoltOlvasatJson(a));
  // Standard input has no file name that a file could share.
  ki.Kulcs("fajl");
  if (a.szabvanyosBemenet) {
    ki.Ertek(nullptr);
  } else {
    ki.NevErtek(a.fajl);
  }
  ki.Kulcs("bemenet");
  ki.Ertek(a.szabvanyosBemenet ? "standard" : "fajl");
  ki.Kulcs("semak");
  ki.Tomb(f.semak(), [&](const auto& s) { NevTomb(s->attributumok); });
  ki.Kulcs("fuggosegek");
  ki.Tomb(f.fuggosegek(), [&](const auto& d) {
    ki.Nyit();
    ki.Kulcs("bal");
    NevTomb(d->bal);
    ki.Kulcs("jobb");
    NevTomb(d->jobb);
    ki.Zar();
  });
  ki.Kulcs("oszlopok");
  NevTomb(f.teljesSema().attributumok);
  ki.Kulcs("sorok");
  ki.Nyit();
  ki.Kulcs("semak");
  SorTomb(f.semaSorok(), f.semak().size());
  ki.Kulcs("fuggosegek");
  SorTomb(f.fuggosegSorok(), f.fuggosegek().size());
  ki.Zar();
  ki.Kulcs("korlatok");
  ki.Ertek(KorlatokJson(a.korlatok));
  ki.Kulcs("tulNagy");
  ki.Ertek(a.tulNagy ? Json{{"ok", TulNagyNev(a.tulNagy->ok)}, {"ertek", a.tulNagy->ertek}, {"hatar", a.tulNagy->hatar}}
                     : Json(nullptr));
  Json db = Json::object();
  for (std::size_t k = 0; k < a.figyelmeztetesDb.size(); ++k) {
    db[FajtaNev(static_cast<FigyelmeztetesFajta>(k))] = a.figyelmeztetesDb[k];
  }
  ki.Kulcs("figyelmeztetesDb");
  ki.Ertek(db);
  ki.Kulcs("figyelmeztetesek");
  ki.Tomb(a.figyelmeztetesek, [&](const Figyelmeztetes& w) { ki.Ertek(FigyelmeztetesJson(w)); });
  ki.Kulcs("tanu");
  ki.Ertek(Opcio(a.tanu));
  ki.Kulcs("indoklas");
  ki.Ertek(IndoklasNev(a.indoklas));
  ki.Kulcs("kihagyottNev");
  ki.Ertek(a.kihagyottNev);
  ki.Kulcs("uresNev");
  ki.Ertek(a.uresNev);
  // The column form repeats the task by numbers: the summary leaves it out.
  const bool reszletes = !a.tulNagy;
  ki.Kulcs("semaOszlopok");
  if (reszletes) {
    ki.Tomb(a.oszlopok.semak, SzamTomb);
  } else {
    ki.Ertek(nullptr);
  }
  ki.Kulcs("fuggosegOszlopok");
  if (reszletes) {
    FdTomb(a.oszlopok.fuggosegek);
  } else {
    ki.Ertek(nullptr);
  }

  const bool itelet = reszletes && !f.semak().empty();
  const bool veszteseges = itelet && !a.tanu;
  // The chase may take hundreds of passes: written one pass at a time.
  ki.Kulcs("uldozes");
  if (reszletes) {
    ki.Nyit();
    ki.Kulcs("kezdo");
    ki.Ertek(Tabla(a.kezdoTabla));
    ki.Kulcs("menetek");
    ki.Tomb(a.menetek, [&](const Menet& m) { ki.Ertek(MenetJson(m)); });
    ki.Kulcs("vegso");
    ki.Ertek(Tabla(a.vegsoTabla));
    ki.Kulcs("csupaA");
    ki.Ertek(Json(a.csupaASorok));
    ki.Kulcs("tanu");
    ki.Ertek(Opcio(a.lepesenkentiTanu));
    ki.Kulcs("elter");
    ki.Ertek(a.uldozesElter);
    ki.Zar();
  } else {
    ki.Ertek(nullptr);
  }
  ki.Kulcs("ellenpelda");
  ki.Ertek(veszteseges ? EllenpeldaJson(a) : Json(nullptr));
  ki.Kulcs("javitas");
  ki.Ertek(veszteseges ? JavitasJson(a) : Json(nullptr));
  // Thousands of dependencies may each take many steps: written as it goes.
  ki.Kulcs("orzes");
  if (itelet) {
    ki.Nyit();
    ki.Kulcs("fuggosegek");
    std::size_t g = 0;
    ki.Tomb(a.orzes, [&](const OrzesEredmeny& e) {
      ki.Nyit();
      ki.Kulcs("orzes");
      ki.Ertek(OrzesNev(e.orzes));
      ki.Kulcs("lepesek");
      std::size_t l = 0;
      ki.Tomb(e.lepesek, [&](const OrzesLepes& lepes) {
        ki.Nyit();
        ki.Kulcs("sema");
        ki.Szam(lepes.sema);
        ki.Kulcs("uj");
        SzamTomb(lepes.uj);
        ki.Kulcs("z");
        SzamTomb(a.orzesZ[g][l++]);
        ki.Zar();
      });
      ki.Kulcs("hianyzo");
      SzamTomb(e.hianyzo);
      ki.Zar();
      ++g;
    });
    ki.Kulcs("elveszett");
    ki.Szam(a.orzesElveszett);
    ki.Zar();
  } else {
    ki.Ertek(nullptr);
  }
  ki.Kulcs("orzesOsszegzes");
  ki.Ertek(a.orzesOsszegzes ? OrzesOsszegzesJson(a) : Json(nullptr));
  ki.Kulcs("kulcsok");
  ki.Ertek(itelet ? KulcsListaJson(a.kulcsok) : Json(nullptr));
  ki.Kulcs("teljesVizsgalat");
  ki.Ertek(itelet ? SemaVizsgalatJson(a.teljesVizsgalat) : Json(nullptr));
  ki.Kulcs("semaVizsgalatok");
  ki.Ertek(itelet ? SemaVizsgalatokJson(a) : Json(nullptr));
  ki.Kulcs("javaslatok");
  ki.Ertek(itelet ? JavaslatokJson(a) : Json(nullptr));
  ki.Zar();
}

}  // namespace

void JsonMemoriaElfogyott() { gElfogyott.store(true, std::memory_order_relaxed); }

std::string MagyarazatJson(const MagyarazatAdat& adat) {
  std::string puffer;
  Iro iro(puffer);
  Ir(adat, iro);
  Ellenoriz();
  return puffer;
}

void MagyarazatJsonIr(const MagyarazatAdat& adat, std::ostream& ki) {
  std::string json = MagyarazatJson(adat);
  json.push_back('\n');
  ki.write(json.data(), static_cast<std::streamsize>(json.size()));
}

std::string NevMutatasJson(const MagyarazatAdat& adat) {
  Json szoveg = Json::object(), bajtok = Json::object();
  const auto Felvesz = [&](std::string_view nev) {
    if (!MutatasValtoztatE(nev)) return;
    if (Utf8E(nev)) {
      szoveg[std::string(nev)] = NevMutatva(nev);
    } else {
      bajtok[Hexa(nev)] = NevMutatva(nev);
    }
  };
  const Feladat& f = *adat.feladat;
  Felvesz(adat.fajl);
  for (const auto& s : f.semak()) {
    for (const std::string& n : s->attributumok) Felvesz(n);
  }
  for (const auto& d : f.fuggosegek()) {
    for (const std::string& n : d->bal) Felvesz(n);
    for (const std::string& n : d->jobb) Felvesz(n);
  }
  return Json{{"szoveg", std::move(szoveg)}, {"bajtok", std::move(bajtok)}}.dump();
}
