#include "feladat.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "epitokovek.h"
#include "motor.h"
#include "nevindex.h"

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

std::ostream& NevekKiir(std::ostream& ki, const std::vector<std::string>& nevek) {
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    if (i > 0) ki.put(',');
    ki.write(nevek[i].data(), static_cast<std::streamsize>(nevek[i].size()));
  }
  return ki;
}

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

}  // namespace

std::ostream& operator<<(std::ostream& ki, const Sema& sema) {
  return NevekKiir(ki, sema.attributumok);
}

Fuggoseg::Fuggoseg(std::string_view sor) {
  const std::size_t kotojel = sor.find('-');
  const std::size_t nagyobb = sor.find('>');
  VesszoListaBont(kotojel == std::string_view::npos ? sor : sor.substr(0, kotojel), bal);
  VesszoListaBont(nagyobb == std::string_view::npos ? sor : sor.substr(nagyobb + 1), jobb);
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

Feladat::Feladat(std::istream& be) : teljesSema(std::make_unique<Sema>()) {
  SorOlvaso olvaso(be);
  std::string_view sor;
  while (olvaso.Kovetkezo(sor) && !sor.empty()) {
    semak.push_back(std::make_unique<Sema>(sor));
    semaSorok.Hozzafuz(olvaso.Sorszam());
  }
  TeljesSemaEpit();
  while (olvaso.Kovetkezo(sor)) {
    if (sor.empty()) continue;
    fuggosegek.push_back(std::make_unique<Fuggoseg>(sor));
    fuggosegSorok.Hozzafuz(olvaso.Sorszam());
  }
}

Feladat::~Feladat() = default;

void Feladat::TeljesSemaEpit() {
  std::vector<std::string_view> teljes;
  NevIndex index;
  index.Kot(&teljes);
  std::vector<std::uint32_t> helyek;
  std::vector<std::string_view> koteg;
  koteg.reserve(4 * NevIndex::kKoteg);
  for (const auto& s : semak) {
    for (const std::string& nev : s->attributumok) {
      koteg.push_back(nev);
      if (koteg.size() == 4 * NevIndex::kKoteg) {
        index.Felvesz(koteg, helyek);
        koteg.clear();
        helyek.clear();
      }
    }
  }
  index.Felvesz(koteg, helyek);
  teljesSema->attributumok.assign(teljes.begin(), teljes.end());
}

MotorBemenet Feladat::Bemenet() const {
  MotorBemenet b;
  // The index numbers the names itself, so nothing here depends on
  // teljesSema being current.
  NevIndex index;
  // The names as read are only a hint of how many there are now: the table
  // is sized once instead of growing while two copies of it exist.
  if (teljesSema) index.Foglal(teljesSema->attributumok.size());
  std::size_t osszes = 0;
  for (const auto& s : semak) osszes += s->attributumok.size();
  if (osszes >= MotorBemenet::kNincs) throw TulNagyFeladat("tul sok nev a semakban");
  b.sorOszlop.reserve(osszes);
  b.sorKezdet.reserve(semak.size() + 1);
  // Names go to the index in runs that cross rows, so that the lookups of
  // neighbouring names overlap.
  std::vector<std::string_view> koteg;
  koteg.reserve(4 * NevIndex::kKoteg);
  std::uint32_t sorban = 0;
  for (const auto& s : semak) {
    for (const std::string& nev : s->attributumok) {
      koteg.push_back(nev);
      if (koteg.size() == 4 * NevIndex::kKoteg) {
        index.Felvesz(koteg, b.sorOszlop);
        koteg.clear();
      }
    }
    sorban += static_cast<std::uint32_t>(s->attributumok.size());
    b.sorKezdet.push_back(sorban);
  }
  index.Felvesz(koteg, b.sorOszlop);
  koteg.clear();
  if (index.Db() >= MotorBemenet::kNincs) throw TulNagyFeladat("tul sok kulonbozo nev");
  b.oszlopDb = static_cast<std::uint32_t>(index.Db());

  osszes = 0;
  for (const auto& f : fuggosegek) osszes += f->bal.size() + f->jobb.size();
  if (osszes >= MotorBemenet::kNincs) throw TulNagyFeladat("tul sok nev a fuggosegekben");
  b.fuggOszlop.reserve(osszes);
  b.fuggKezdet.reserve(2 * fuggosegek.size() + 1);
  std::uint32_t oldalban = 0;
  auto Oldal = [&](const std::vector<std::string>& oldal) {
    for (const std::string& nev : oldal) {
      koteg.push_back(nev);
      if (koteg.size() == 4 * NevIndex::kKoteg) {
        index.KeresSok(koteg, b.fuggOszlop);
        koteg.clear();
      }
    }
    oldalban += static_cast<std::uint32_t>(oldal.size());
    b.fuggKezdet.push_back(oldalban);
  };
  for (const auto& f : fuggosegek) {
    Oldal(f->bal);
    Oldal(f->jobb);
  }
  index.KeresSok(koteg, b.fuggOszlop);
  return b;
}

bool Feladat::VesztesegmentesE() const { return MotorVesztesegmentesE(Bemenet()); }

std::optional<std::size_t> Feladat::TanuSor() const { return MotorTanuSor(Bemenet()); }

void Feladat::MegoldastKiir(std::ostream& ki) const {
  constexpr std::size_t kAdag = std::size_t{1} << 16;
  std::string puffer;
  puffer.reserve(kAdag * 2);
  auto Urit = [&] {
    ki.write(puffer.data(), static_cast<std::streamsize>(puffer.size()));
    puffer.clear();
  };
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
  puffer.push_back('\n');
  Urit();
  ki.flush();
  if (!ki) return;
  ki << (VesztesegmentesE() ? "vesztesegmentes" : "nem vesztesegmentes") << '\n';
  ki.flush();
}
