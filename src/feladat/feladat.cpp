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

Feladat::Feladat(std::istream& be) {
  SorOlvaso olvaso(be);
  std::string_view sor;
  while (olvaso.Kovetkezo(sor) && !sor.empty()) {
    semak_.push_back(std::make_unique<const Sema>(sor));
    semaSorok_.Hozzafuz(olvaso.Sorszam());
  }
  std::size_t osszes = 0;
  for (const auto& s : semak_) osszes += s->attributumok.size();
  // The engine's counts are 32-bit: a larger task is not numbered here, and
  // deciding it will say that it is too large.
  if (osszes >= MotorBemenet::kNincs) tulNagy_ = Uz::kTulSokNevSemakban;
  std::vector<std::uint32_t> helyek;
  std::size_t kulonbozo = 0;
  {
    NevIndex index;
    SemakSzamoz(index, osszes, helyek);
    kulonbozo = index.Db();
    if (!tulNagy_ && index.Db() >= MotorBemenet::kNincs) tulNagy_ = Uz::kTulSokKulonbozoNev;
    if (!tulNagy_) {
      bemenet_.oszlopDb = static_cast<std::uint32_t>(index.Db());
      FuggosegekOlvas(olvaso, &index);
    } else {
      FuggosegekOlvas(olvaso, nullptr);
    }
  }
  // The full list is built last, once the index is gone: it is the largest
  // part of the task that reading leaves behind.
  TeljesSemaEpit(helyek, kulonbozo);
  if (tulNagy_) {
    bemenet_ = MotorBemenet{};
  } else {
    bemenet_.sorOszlop = std::move(helyek);
  }
}

Feladat::~Feladat() = default;

void Feladat::SemakSzamoz(NevIndex& index, std::size_t osszes, std::vector<std::uint32_t>& helyek) {
  // The table is sized once for every name read; at most that many differ.
  index.Foglal(osszes);
  helyek.reserve(osszes);
  if (!tulNagy_) {
    std::vector<std::uint32_t>& kezdet = bemenet_.sorKezdet;
    kezdet.reserve(semak_.size() + 1);
    std::uint32_t sorban = 0;
    for (const auto& s : semak_) {
      sorban += static_cast<std::uint32_t>(s->attributumok.size());
      kezdet.push_back(sorban);
    }
  }
  Kotegelo kotegelo(helyek);
  const auto Felvesz = [&index](std::span<const std::string_view> nevek, std::vector<std::uint32_t>& h) {
    index.Felvesz(nevek, h);
  };
  for (const auto& s : semak_) {
    for (const std::string& nev : s->attributumok) kotegelo.Hozzaad(nev, Felvesz);
  }
  kotegelo.Urit(Felvesz);
}

void Feladat::FuggosegekOlvas(SorOlvaso& olvaso, const NevIndex* index) {
  std::string_view sor;
  if (index == nullptr) {
    while (olvaso.Kovetkezo(sor)) {
      if (sor.empty()) continue;
      fuggosegek_.push_back(std::make_unique<const Fuggoseg>(sor));
      fuggosegSorok_.Hozzafuz(olvaso.Sorszam());
    }
    return;
  }
  // The names are looked up in runs while the index is at hand.
  MotorBemenet& b = bemenet_;
  Kotegelo kotegelo(b.fuggOszlop);
  const auto Keres = [index](std::span<const std::string_view> nevek, std::vector<std::uint32_t>& helyek) {
    index->KeresSok(nevek, helyek);
  };
  std::size_t oldalban = 0;
  while (olvaso.Kovetkezo(sor)) {
    if (sor.empty()) continue;
    fuggosegek_.push_back(std::make_unique<const Fuggoseg>(sor));
    fuggosegSorok_.Hozzafuz(olvaso.Sorszam());
    if (tulNagy_) continue;
    const Fuggoseg& f = *fuggosegek_.back();
    for (const std::vector<std::string>* oldal : {&f.bal, &f.jobb}) {
      for (const std::string& nev : *oldal) kotegelo.Hozzaad(nev, Keres);
      oldalban += oldal->size();
      if (oldalban >= MotorBemenet::kNincs) {
        tulNagy_ = Uz::kTulSokNevFuggosegekben;
        break;
      }
      b.fuggKezdet.push_back(static_cast<std::uint32_t>(oldalban));
    }
  }
  kotegelo.Urit(Keres);
}

void Feladat::TeljesSemaEpit(const std::vector<std::uint32_t>& helyek, std::size_t kulonbozo) {
  // Every name in order of first appearance: the first name numbered k is
  // the k-th distinct one.
  std::vector<std::string>& teljes = teljesSema_.attributumok;
  teljes.reserve(kulonbozo);
  std::size_t i = 0;
  for (const auto& s : semak_) {
    for (const std::string& nev : s->attributumok) {
      if (helyek[i++] == teljes.size()) teljes.push_back(nev);
    }
  }
}

const MotorBemenet& Feladat::Bemenet() const {
  if (tulNagy_) throw TulNagyFeladat(*tulNagy_);
  return bemenet_;
}

bool Feladat::VesztesegmentesE() const { return MotorVesztesegmentesE(Bemenet()); }

std::optional<std::size_t> Feladat::TanuSor() const { return MotorTanuSor(Bemenet()); }

bool Feladat::ListakKiir(std::ostream& ki) const {
  constexpr std::size_t kAdag = std::size_t{1} << 16;
  std::string puffer;
  puffer.reserve(kAdag * 2);
  auto Urit = [&] {
    ki.write(puffer.data(), static_cast<std::streamsize>(puffer.size()));
    puffer.clear();
  };
  for (const auto& s : semak_) {
    NevekOsszefuz(s->attributumok, puffer);
    puffer.push_back('\n');
    if (puffer.size() >= kAdag) Urit();
  }
  puffer.push_back('\n');
  for (const auto& f : fuggosegek_) {
    NevekOsszefuz(f->bal, puffer);
    puffer.append("->");
    NevekOsszefuz(f->jobb, puffer);
    puffer.push_back('\n');
    if (puffer.size() >= kAdag) Urit();
  }
  puffer.push_back('\n');
  Urit();
  ki.flush();
  return static_cast<bool>(ki);
}

namespace {

// The report's last line.
void IteletKiir(std::ostream& ki, bool vesztesegmentes) {
  ki << (vesztesegmentes ? "vesztesegmentes" : "nem vesztesegmentes") << '\n';
  ki.flush();
}

}  // namespace

void Feladat::MegoldastKiir(std::ostream& ki) const {
  if (ListakKiir(ki)) IteletKiir(ki, VesztesegmentesE());
}

void Feladat::MegoldastKiir(std::ostream& ki, bool vesztesegmentes) const {
  if (ListakKiir(ki)) IteletKiir(ki, vesztesegmentes);
}

void Feladat::MegoldastKiir(std::unique_ptr<Feladat> feladat, std::ostream& ki) {
  if (!feladat->ListakKiir(ki)) return;
  if (feladat->tulNagy_) throw TulNagyFeladat(*feladat->tulNagy_);
  MotorBemenet bemenet = std::move(feladat->bemenet_);
  feladat.reset();
  IteletKiir(ki, MotorVesztesegmentesE(std::move(bemenet)));
}
