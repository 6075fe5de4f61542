#include "feladat/feladat.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "motor/epitokovek.h"
#include "motor/motor.h"
#include "feladat/nevindex.h"

void VesszoListaBont(std::string_view szoveg, std::vector<std::string>& nevek) {
  const char* p = szoveg.data();
  const char* const vege = p + szoveg.size();
  nevek.reserve(nevek.size() + static_cast<std::size_t>(std::count(p, vege, ',')) + 1);
  for (;;) {
    const void* v = std::memchr(p, ',', static_cast<std::size_t>(vege - p));
    if (v == nullptr) {
      nevek.emplace_back(p, vege);
      return;
    }
    const char* vesszo = static_cast<const char*>(v);
    nevek.emplace_back(p, vesszo);
    p = vesszo + 1;
  }
}

void NevekOsszefuz(const std::vector<std::string>& nevek, std::string& ki) {
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    if (i > 0) ki.push_back(',');
    ki.append(nevek[i]);
  }
}

Sema::Sema(std::string_view szoveg) { VesszoListaBont(szoveg, attributumok); }

bool Sema::AttributumaE(std::string_view nev) const {
  for (const std::string& a : attributumok) {
    if (a == nev) return true;
  }
  return false;
}

namespace {

// The two sides of a dependency line, what stands before the first '-' and
// after the first '>'; a line without one of them is that side whole.
std::pair<std::string_view, std::string_view> Oldalak(std::string_view sor) {
  const std::size_t kotojel = sor.find('-');
  const std::size_t nagyobb = sor.find('>');
  return {kotojel == std::string_view::npos ? sor : sor.substr(0, kotojel),
          nagyobb == std::string_view::npos ? sor : sor.substr(nagyobb + 1)};
}

std::ostream& NevekKiir(std::ostream& ki, const std::vector<std::string>& nevek) {
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    if (i > 0) ki.put(',');
    ki.write(nevek[i].data(), static_cast<std::streamsize>(nevek[i].size()));
  }
  return ki;
}

}  // namespace

// Reads lines from a stream in large blocks. A line is returned as a view that
// stays valid until the next call.
class SorOlvaso {
 public:
  explicit SorOlvaso(std::istream& be) : be_(be) {}

  // Stores the next line in `sor`; false at the end of input (or on a failed
  // read). A '\r' directly before '\n' is dropped; one anywhere else is data.
  bool Kovetkezo(std::string_view& sor) {
    ++sorszam_;
    toldalek_.clear();
    for (;;) {
      if (poz_ < hossz_) {
        const char* eleje = blokk_.get() + poz_;
        const std::size_t n = hossz_ - poz_;
        const void* lf = std::memchr(eleje, '\n', n);
        if (lf != nullptr) {
          const std::size_t hossz = static_cast<std::size_t>(static_cast<const char*>(lf) - eleje);
          poz_ += hossz + 1;
          if (toldalek_.empty()) {
            sor = std::string_view(eleje, hossz);
          } else {
            toldalek_.append(eleje, hossz);
            sor = toldalek_;
          }
          if (!sor.empty() && sor.back() == '\r') sor.remove_suffix(1);
          return true;
        }
        toldalek_.append(eleje, n);
        poz_ = hossz_;
      }
      if (!Tolt()) {
        if (toldalek_.empty()) {
          --sorszam_;
          return false;
        }
        sor = toldalek_;  // a last line without a line end keeps any '\r'
        vegeVolt_ = true;
        return true;
      }
    }
  }

  // The number (1-based) of the line last returned.
  std::size_t Sorszam() const { return sorszam_; }

 private:
  bool Tolt() {
    if (vegeVolt_) return false;
    const bool elso = !blokk_;
    // Blocks start small, so that a small task costs little, and grow while
    // the input fills them. The previous block is consumed by now.
    if (!blokk_ || (hossz_ == meret_ && meret_ < kMaxBlokk)) {
      meret_ = blokk_ ? meret_ * 2 : kMinBlokk;
      blokk_.reset(new char[meret_]);  // left uninitialized: read() fills it
    }
    be_.read(blokk_.get(), static_cast<std::streamsize>(meret_));
    hossz_ = static_cast<std::size_t>(be_.gcount());
    poz_ = 0;
    if (!be_) vegeVolt_ = true;
    // A byte order mark at the very start of the input is an editor's mark,
    // not part of the first name. read() fills the first block unless the
    // input is shorter.
    if (elso && hossz_ >= 3 && std::memcmp(blokk_.get(), "\xEF\xBB\xBF", 3) == 0) poz_ = 3;
    return hossz_ > 0;
  }

  static constexpr std::size_t kMinBlokk = std::size_t{1} << 12;
  static constexpr std::size_t kMaxBlokk = std::size_t{1} << 20;
  std::istream& be_;
  std::unique_ptr<char[]> blokk_;
  std::size_t meret_ = 0;
  std::size_t hossz_ = 0;
  std::size_t poz_ = 0;
  std::string toldalek_;  // a line that runs across blocks
  bool vegeVolt_ = false;
  std::size_t sorszam_ = 0;
};

std::ostream& operator<<(std::ostream& ki, const Sema& sema) {
  return NevekKiir(ki, sema.attributumok);
}

Fuggoseg::Fuggoseg(std::string_view sor) {
  const auto [b, j] = Oldalak(sor);
  VesszoListaBont(b, bal);
  VesszoListaBont(j, jobb);
}

std::ostream& operator<<(std::ostream& ki, const Fuggoseg& fuggoseg) {
  NevekKiir(ki, fuggoseg.bal);
  ki.write("->", 2);
  return NevekKiir(ki, fuggoseg.jobb);
}

bool operator<(const SAP& a, const SAP& b) {
  if (a.sema != b.sema) return std::less<const Sema*>()(a.sema, b.sema);
  return a.attributum < b.attributum;
}

void SorSzamok::Hozzafuz(std::size_t sor) {
  const bool folytat = !futamok_.empty() && futamok_.back().elsoSor + (db_ - futamok_.back().elsoElem) == sor;
  if (!folytat) futamok_.push_back(Futam{db_, sor});
  ++db_;
}

std::size_t SorSzamok::Sor(std::size_t k) const {
  if (k >= db_) return 0;
  const auto utana = std::upper_bound(futamok_.begin(), futamok_.end(), k,
                                      [](std::size_t elem, const Futam& f) { return elem < f.elsoElem; });
  const Futam& f = *(utana - 1);
  return f.elsoSor + (k - f.elsoElem);
}

// The names the reader numbered, in reading order, each followed by ',' or,
// the last of its row or side, by '\n'. A read name holds neither byte, so
// the current names reproduce this text, with as many names in every row and
// side, only when they are these names. Kept in blocks that never move, each
// line in one block.
class NevSzoveg {
 public:
  // Appends the pieces of one line, each ended by '\n'.
  void Hozzafuz(std::string_view a) { Hely(a.size() + 1).append(a).push_back('\n'); }
  void Hozzafuz(std::string_view a, std::string_view b) {
    std::string& blokk = Hely(a.size() + b.size() + 2);
    blokk.append(a).push_back('\n');
    blokk.append(b).push_back('\n');
  }

  const std::vector<std::string>& Blokkok() const { return blokkok_; }

 private:
  // Blocks start small, so that a small task costs little, and double up to
  // 1 MiB. The later blocks are large enough that allocators map them apart
  // and give them back to the system when freed: the report's test frees
  // the text, and its memory should then be gone, not kept for small
  // objects. Address space is taken a block at a time; memory only as it is
  // written.
  static constexpr std::size_t kElsoBlokk = std::size_t{1} << 12;
  static constexpr std::size_t kKozepsoBlokk = std::size_t{1} << 20;
  static constexpr std::size_t kNagyBlokk = std::size_t{32} << 20;
  std::string& Hely(std::size_t n) {
    if (blokkok_.empty() || blokkok_.back().capacity() - blokkok_.back().size() < n) {
      std::size_t meret = kElsoBlokk;
      if (!blokkok_.empty()) {
        const std::size_t elozo = blokkok_.back().capacity();
        meret = elozo >= kKozepsoBlokk ? kNagyBlokk : std::min(2 * elozo, kKozepsoBlokk);
      }
      blokkok_.emplace_back().reserve(std::max(meret, n));
    }
    return blokkok_.back();
  }
  std::vector<std::string> blokkok_;
};

// Walks a NevSzoveg along with the current names.
class NevKurzor {
 public:
  explicit NevKurzor(const NevSzoveg& szoveg) : blokkok_(szoveg.Blokkok()) {}

  // True when the next line piece holds exactly `nevek`, which should be `db`
  // names; steps past it.
  bool Egyezik(const std::vector<std::string>& nevek, std::size_t db) {
    if (nevek.size() != db || db == 0 || blokkok_.empty()) return false;
    while (poz_ == Blokk().size()) {
      if (++blokk_ == blokkok_.size()) return false;
      poz_ = 0;
    }
    const std::string& b = Blokk();
    for (std::size_t i = 0; i < db; ++i) {
      const std::string& n = nevek[i];
      if (b.size() - poz_ <= n.size() || std::memcmp(b.data() + poz_, n.data(), n.size()) != 0) return false;
      poz_ += n.size();
      if (b[poz_++] != (i + 1 == db ? '\n' : ',')) return false;
    }
    return true;
  }

  // True when every piece has been matched.
  bool Vegen() const {
    return blokkok_.empty() || (blokk_ + 1 == blokkok_.size() && poz_ == blokkok_.back().size());
  }

 private:
  const std::string& Blokk() const { return blokkok_[blokk_]; }
  const std::vector<std::string>& blokkok_;
  std::size_t blokk_ = 0;
  std::size_t poz_ = 0;
};

struct Feladat::Olvasott {
  MotorBemenet bemenet;
  NevSzoveg semaNevek;  // one piece per component
  NevSzoveg fuggNevek;  // two pieces per dependency: left and right side
};

namespace {

// Feeds names to an index in runs, so that the lookups of neighbouring names
// overlap. The names must stay in place until Urit.
class Kotegelo {
 public:
  explicit Kotegelo(std::vector<std::uint32_t>& helyek) : helyek_(helyek) { koteg_.reserve(kMeret); }
  template <typename F>
  void Hozzaad(std::string_view nev, F urit) {
    koteg_.push_back(nev);
    if (koteg_.size() == kMeret) Urit(urit);
  }
  template <typename F>
  void Urit(F urit) {
    urit(std::span<const std::string_view>(koteg_), helyek_);
    koteg_.clear();
  }

 private:
  static constexpr std::size_t kMeret = 4 * NevIndex::kKoteg;
  std::vector<std::string_view> koteg_;
  std::vector<std::uint32_t>& helyek_;
};

}  // namespace

Feladat::Feladat(std::istream& be) : teljesSema(std::make_unique<Sema>()), olvasott_(std::make_unique<Olvasott>()) {
  SorOlvaso olvaso(be);
  std::string_view sor;
  while (olvaso.Kovetkezo(sor) && !sor.empty()) {
    semak.push_back(std::make_unique<Sema>(sor));
    semaSorok.Hozzafuz(olvaso.Sorszam());
    olvasott_->semaNevek.Hozzafuz(sor);
  }
  std::size_t osszes = 0;
  for (const auto& s : semak) osszes += s->attributumok.size();
  // The engine's counts are 32-bit: a larger task is not numbered here, and
  // deciding it will say that it is too large.
  if (osszes >= MotorBemenet::kNincs) olvasott_.reset();
  std::vector<std::uint32_t> helyek;
  std::size_t kulonbozo = 0;
  {
    NevIndex index;
    SemakSzamoz(index, osszes, helyek);
    kulonbozo = index.Db();
    if (olvasott_ && index.Db() >= MotorBemenet::kNincs) olvasott_.reset();
    if (olvasott_) {
      olvasott_->bemenet.oszlopDb = static_cast<std::uint32_t>(index.Db());
      FuggosegekOlvas(olvaso, &index);
    } else {
      FuggosegekOlvas(olvaso, nullptr);
    }
  }
  // The full list is built last, once the index is gone: it is the largest
  // part of the task that reading leaves behind.
  TeljesSemaEpit(helyek, kulonbozo);
  if (olvasott_) olvasott_->bemenet.sorOszlop = std::move(helyek);
}

Feladat::~Feladat() = default;

void Feladat::SemakSzamoz(NevIndex& index, std::size_t osszes, std::vector<std::uint32_t>& helyek) {
  // The table is sized once for every name read; at most that many differ.
  index.Foglal(osszes);
  helyek.reserve(osszes);
  if (olvasott_) {
    std::vector<std::uint32_t>& kezdet = olvasott_->bemenet.sorKezdet;
    kezdet.reserve(semak.size() + 1);
    std::uint32_t sorban = 0;
    for (const auto& s : semak) {
      sorban += static_cast<std::uint32_t>(s->attributumok.size());
      kezdet.push_back(sorban);
    }
  }
  Kotegelo kotegelo(helyek);
  const auto Felvesz = [&index](std::span<const std::string_view> nevek, std::vector<std::uint32_t>& h) {
    index.Felvesz(nevek, h);
  };
  for (const auto& s : semak) {
    for (const std::string& nev : s->attributumok) kotegelo.Hozzaad(nev, Felvesz);
  }
  kotegelo.Urit(Felvesz);
}

void Feladat::FuggosegekOlvas(SorOlvaso& olvaso, const NevIndex* index) {
  std::string_view sor;
  if (index == nullptr) {
    while (olvaso.Kovetkezo(sor)) {
      if (sor.empty()) continue;
      fuggosegek.push_back(std::make_unique<Fuggoseg>(sor));
      fuggosegSorok.Hozzafuz(olvaso.Sorszam());
    }
    return;
  }
  // The names are looked up in runs while the index is at hand.
  MotorBemenet& b = olvasott_->bemenet;
  Kotegelo kotegelo(b.fuggOszlop);
  const auto Keres = [index](std::span<const std::string_view> nevek, std::vector<std::uint32_t>& helyek) {
    index->KeresSok(nevek, helyek);
  };
  std::size_t oldalban = 0;
  bool tulNagy = false;
  while (olvaso.Kovetkezo(sor)) {
    if (sor.empty()) continue;
    fuggosegek.push_back(std::make_unique<Fuggoseg>(sor));
    fuggosegSorok.Hozzafuz(olvaso.Sorszam());
    if (tulNagy) continue;
    const auto [bal, jobb] = Oldalak(sor);
    olvasott_->fuggNevek.Hozzafuz(bal, jobb);
    const Fuggoseg& f = *fuggosegek.back();
    for (const std::vector<std::string>* oldal : {&f.bal, &f.jobb}) {
      for (const std::string& nev : *oldal) kotegelo.Hozzaad(nev, Keres);
      oldalban += oldal->size();
      if (oldalban >= MotorBemenet::kNincs) {
        tulNagy = true;
        break;
      }
      b.fuggKezdet.push_back(static_cast<std::uint32_t>(oldalban));
    }
  }
  kotegelo.Urit(Keres);
  if (tulNagy) olvasott_.reset();
}

void Feladat::TeljesSemaEpit(const std::vector<std::uint32_t>& helyek, std::size_t kulonbozo) {
  // Every name in order of first appearance: the first name numbered k is
  // the k-th distinct one.
  std::vector<std::string>& teljes = teljesSema->attributumok;
  teljes.reserve(kulonbozo);
  std::size_t i = 0;
  for (const auto& s : semak) {
    for (const std::string& nev : s->attributumok) {
      if (helyek[i++] == teljes.size()) teljes.push_back(nev);
    }
  }
}

bool Feladat::Valtozatlan() const {
  if (!olvasott_) return false;
  const MotorBemenet& b = olvasott_->bemenet;
  if (semak.size() != b.SorDb() || fuggosegek.size() != b.FuggDb()) return false;
  NevKurzor semaKurzor(olvasott_->semaNevek);
  for (std::size_t r = 0; r < semak.size(); ++r) {
    if (!semak[r] || !semaKurzor.Egyezik(semak[r]->attributumok, b.sorKezdet[r + 1] - b.sorKezdet[r])) return false;
  }
  NevKurzor fuggKurzor(olvasott_->fuggNevek);
  for (std::size_t g = 0; g < fuggosegek.size(); ++g) {
    const Fuggoseg* f = fuggosegek[g].get();
    if (f == nullptr || !fuggKurzor.Egyezik(f->bal, b.fuggKezdet[2 * g + 1] - b.fuggKezdet[2 * g]) ||
        !fuggKurzor.Egyezik(f->jobb, b.fuggKezdet[2 * g + 2] - b.fuggKezdet[2 * g + 1])) {
      return false;
    }
  }
  return semaKurzor.Vegen() && fuggKurzor.Vegen();
}

MotorBemenet Feladat::Bemenet() const { return Valtozatlan() ? olvasott_->bemenet : UjBemenet(); }

const MotorBemenet* Feladat::OlvasottBemenet() const { return Valtozatlan() ? &olvasott_->bemenet : nullptr; }

MotorBemenet Feladat::UjBemenet() const {
  MotorBemenet b;
  // The index numbers the names itself, so nothing here depends on
  // teljesSema being current.
  NevIndex index;
  // The names as read are only a hint of how many there are now: the table
  // is sized once instead of growing while two copies of it exist.
  if (teljesSema) index.Foglal(teljesSema->attributumok.size());
  std::size_t osszes = 0;
  for (const auto& s : semak) osszes += s->attributumok.size();
  if (osszes >= MotorBemenet::kNincs) throw TulNagyFeladat(Uz::kTulSokNevSemakban);
  b.sorOszlop.reserve(osszes);
  b.sorKezdet.reserve(semak.size() + 1);
  // Names go to the index in runs that cross rows, so that the lookups of
  // neighbouring names overlap.
  const auto Felvesz = [&index](std::span<const std::string_view> nevek, std::vector<std::uint32_t>& h) {
    index.Felvesz(nevek, h);
  };
  Kotegelo sorok(b.sorOszlop);
  std::uint32_t sorban = 0;
  for (const auto& s : semak) {
    for (const std::string& nev : s->attributumok) sorok.Hozzaad(nev, Felvesz);
    sorban += static_cast<std::uint32_t>(s->attributumok.size());
    b.sorKezdet.push_back(sorban);
  }
  sorok.Urit(Felvesz);
  if (index.Db() >= MotorBemenet::kNincs) throw TulNagyFeladat(Uz::kTulSokKulonbozoNev);
  b.oszlopDb = static_cast<std::uint32_t>(index.Db());

  osszes = 0;
  for (const auto& f : fuggosegek) osszes += f->bal.size() + f->jobb.size();
  if (osszes >= MotorBemenet::kNincs) throw TulNagyFeladat(Uz::kTulSokNevFuggosegekben);
  b.fuggOszlop.reserve(osszes);
  b.fuggKezdet.reserve(2 * fuggosegek.size() + 1);
  const auto Keres = [&index](std::span<const std::string_view> nevek, std::vector<std::uint32_t>& h) {
    index.KeresSok(nevek, h);
  };
  Kotegelo oldalak(b.fuggOszlop);
  std::uint32_t oldalban = 0;
  for (const auto& f : fuggosegek) {
    for (const std::vector<std::string>* oldal : {&f->bal, &f->jobb}) {
      for (const std::string& nev : *oldal) oldalak.Hozzaad(nev, Keres);
      oldalban += static_cast<std::uint32_t>(oldal->size());
      b.fuggKezdet.push_back(oldalban);
    }
  }
  oldalak.Urit(Keres);
  return b;
}

bool Feladat::VesztesegmentesE() const {
  return Valtozatlan() ? MotorVesztesegmentesE(olvasott_->bemenet) : MotorVesztesegmentesE(UjBemenet());
}

std::optional<std::size_t> Feladat::TanuSor() const {
  return Valtozatlan() ? MotorTanuSor(olvasott_->bemenet) : MotorTanuSor(UjBemenet());
}

void Feladat::MegoldastKiir(std::ostream& ki) {
  constexpr std::size_t kAdag = std::size_t{1} << 16;
  std::string puffer;
  puffer.reserve(kAdag * 2);
  auto Urit = [&] {
    ki.write(puffer.data(), static_cast<std::streamsize>(puffer.size()));
    puffer.clear();
  };
  const bool valtozatlan = Valtozatlan();
  if (valtozatlan) {
    // The names as read are the report's lines already: a component's piece
    // is its line; a dependency's two pieces are joined by "->".
    for (const std::string& blokk : olvasott_->semaNevek.Blokkok()) {
      ki.write(blokk.data(), static_cast<std::streamsize>(blokk.size()));
    }
    puffer.push_back('\n');
    for (const std::string& blokk : olvasott_->fuggNevek.Blokkok()) {
      const char* p = blokk.data();
      const char* const vege = p + blokk.size();
      while (p != vege) {
        const char* bal = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(vege - p)));
        const char* jobb = static_cast<const char*>(std::memchr(bal + 1, '\n', static_cast<std::size_t>(vege - bal - 1)));
        puffer.append(p, bal).append("->").append(bal + 1, jobb + 1);
        p = jobb + 1;
        if (puffer.size() >= kAdag) Urit();
      }
    }
  } else {
    for (const auto& s : semak) {
      NevekOsszefuz(s->attributumok, puffer);
      puffer.push_back('\n');
      if (puffer.size() >= kAdag) Urit();
    }
    puffer.push_back('\n');
    for (const auto& f : fuggosegek) {
      NevekOsszefuz(f->bal, puffer);
      puffer.append("->");
      NevekOsszefuz(f->jobb, puffer);
      puffer.push_back('\n');
      if (puffer.size() >= kAdag) Urit();
    }
  }
  puffer.push_back('\n');
  Urit();
  ki.flush();
  if (!ki) return;
  bool vesztesegmentes = false;
  if (valtozatlan) {
    // The report decides once: the engine takes the reader's numbering and
    // the copy of the names goes, so the task's memory does not grow while
    // the engine works.
    MotorBemenet bemenet = std::move(olvasott_->bemenet);
    olvasott_.reset();
    vesztesegmentes = MotorVesztesegmentesE(std::move(bemenet));
  } else {
    vesztesegmentes = MotorVesztesegmentesE(UjBemenet());
  }
  ki << (vesztesegmentes ? "vesztesegmentes" : "nem vesztesegmentes") << '\n';
  ki.flush();
}
