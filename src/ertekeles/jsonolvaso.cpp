#include "ertekeles/jsonolvaso.h"

#include <unordered_set>
#include <utility>

namespace {

using Json = nlohmann::json;

// The first pass: a SAX reader that builds nothing and follows the place of
// each value, its depth and the keys of each open object.
class Elolvaso {
 public:
  explicit Elolvaso(JsonBeolvasott& ki) : ki_(ki) {}

  bool null() { return Ertek(); }
  bool boolean(bool) { return Ertek(); }
  bool number_integer(Json::number_integer_t) { return Ertek(); }
  bool number_unsigned(Json::number_unsigned_t) { return Ertek(); }
  bool number_float(Json::number_float_t, const Json::string_t&) { return Ertek(); }
  bool string(Json::string_t&) { return Ertek(); }
  bool binary(Json::binary_t&) { return Ertek(); }
  bool start_object(std::size_t) { return Nyit(true); }
  bool start_array(std::size_t) { return Nyit(false); }
  bool end_object() { return Zar(); }
  bool end_array() { return Zar(); }
  bool key(Json::string_t& k) {
    Szint& sz = szintek_.back();
    sz.kulcs = k;
    if (!sz.kulcsok.insert(k).second) ki_.ismeteltKulcsok.push_back(Mutato());
    return true;
  }
  bool parse_error(std::size_t hely, const std::string& token, const nlohmann::detail::exception& e) {
    JsonHiba h;
    h.bajt = hely;
    // 406: the lexer read a number that overflows a double (1e309).
    if (e.id == 406) {
      if (!Ertek()) return false;
      h.fajta = JsonHibaFajta::kTulNagySzam;
      h.mutato = Mutato();
      h.szam = token;
    }
    ki_.hiba = std::move(h);
    return false;
  }

 private:
  struct Szint {
    bool objektum = false;
    std::size_t db = 0;   // array: the elements begun
    std::string kulcs;    // object: the key of the current member
    std::unordered_set<std::string> kulcsok;
  };

  // A value begins: in an array it is the next element. False past the most
  // values.
  bool Ertek() {
    if (!szintek_.empty() && !szintek_.back().objektum) ++szintek_.back().db;
    if (++ertekDb_ <= kJsonMaxErtek) return true;
    JsonHiba h;
    h.fajta = JsonHibaFajta::kTulSokErtek;
    h.mutato = Mutato();
    ki_.hiba = std::move(h);
    return false;
  }
  bool Nyit(bool objektum) {
    if (!Ertek()) return false;
    if (szintek_.size() >= kJsonMaxMelyseg) {
      JsonHiba h;
      h.fajta = JsonHibaFajta::kTulMely;
      h.mutato = Mutato();
      ki_.hiba = std::move(h);
      return false;
    }
    szintek_.push_back(Szint{objektum, 0, {}, {}});
    return true;
  }
  bool Zar() {
    szintek_.pop_back();
    return true;
  }
  // The pointer of the current value.
  std::string Mutato() const {
    std::string m;
    for (const Szint& sz : szintek_) {
      if (sz.objektum) MutatoHozza(m, sz.kulcs);
      else MutatoHozza(m, std::to_string(sz.db - 1));
    }
    return m;
  }

  JsonBeolvasott& ki_;
  std::vector<Szint> szintek_;
  std::size_t ertekDb_ = 0;
};

}  // namespace

void MutatoHozza(std::string& mutato, std::string_view kulcs) {
  mutato += '/';
  for (char c : kulcs) {
    if (c == '~') mutato += "~0";
    else if (c == '/') mutato += "~1";
    else mutato += c;
  }
}

JsonBeolvasott JsonBeolvas(std::string_view szoveg) {
  JsonBeolvasott ki;
  Elolvaso elolvaso(ki);
  if (!Json::sax_parse(szoveg, &elolvaso) && !ki.hiba) ki.hiba = JsonHiba{};
  if (ki.hiba) return ki;
  // Within the limits now: the plain parse builds the value (the keys given
  // twice keep their last value).
  ki.ertek = Json::parse(szoveg);
  return ki;
}
