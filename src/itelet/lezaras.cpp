/*
 * Turns a task into sets of column numbers and computes closures of such sets under its
 * dependencies. OszlopfeladatKeszit brings the lines of the input into the ascending, repeat-free
 * form that the set operations need, and a Lezaro indexes the dependencies once so that many
 * closures can be taken from it. Lezaras works with counters and a queue, MaszkLezaras with passes
 * over bit masks; both add to the same work counter, from which callers measure their budgets.
 */
#include "itelet/lezaras.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "feladat/feladat.h"
#include "motor/motor.h"

Oszlophalmaz MindenOszlopa(std::uint32_t n) {
  Oszlophalmaz h(n);
  for (std::uint32_t o = 0; o < n; ++o) h[o] = o;
  return h;
}

// std::unique removes only neighbouring repeats, so the sort has to come first.
void Rendez(Oszlophalmaz& h) {
  std::sort(h.begin(), h.end());
  h.erase(std::unique(h.begin(), h.end()), h.end());
}

bool Resze(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b) {
  if (a.size() > b.size()) return false;
  // A few columns against a long set (a component holding a name of every
  // part, say): search for each instead of walking the long set.
  if (b.size() > 16 * a.size()) {
    auto tol = b.begin();
    for (const std::uint32_t o : a) {
      // Both sets ascend, so each search can start where the last one ended. An empty `a` makes no
      // search and counts as a subset.
      tol = std::lower_bound(tol, b.end(), o);
      if (tol == b.end() || *tol != o) return false;
    }
    return true;
  }
  return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

Oszlophalmaz Metszet(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b) {
  Oszlophalmaz ki;
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(ki));
  return ki;
}

Oszlophalmaz Unio(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b) {
  Oszlophalmaz ki;
  ki.reserve(a.size() + b.size());
  std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(ki));
  return ki;
}

Oszlophalmaz Kulonbseg(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b) {
  Oszlophalmaz ki;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(ki));
  return ki;
}

Oszlopfeladat OszlopfeladatKeszit(const MotorBemenet& bemenet) {
  Oszlopfeladat f;
  f.oszlopDb = bemenet.oszlopDb;
  f.semak.reserve(bemenet.SorDb());
  for (std::size_t r = 0; r < bemenet.SorDb(); ++r) {
    const auto oszlopok = bemenet.Sor(r);
    Oszlophalmaz h(oszlopok.begin(), oszlopok.end());
    Rendez(h);
    f.semak.push_back(std::move(h));
  }
  f.fuggosegek.reserve(bemenet.FuggDb());
  f.kihagyottNev.reserve(bemenet.FuggDb());
  for (std::size_t g = 0; g < bemenet.FuggDb(); ++g) {
    // Set by either side of the dependency through the lambda below, so it may be read only after
    // `fd` is built.
    bool kihagyott = false;
    const auto Oldal = [&](std::span<const std::uint32_t> oszlopok) {
      Oszlophalmaz h;
      h.reserve(oszlopok.size());
      for (const std::uint32_t o : oszlopok) {
        if (o == MotorBemenet::kNincs) {
          kihagyott = true;
        } else {
          h.push_back(o);
        }
      }
      Rendez(h);
      return h;
    };
    Fd fd{Oldal(bemenet.Bal(g)), Oldal(bemenet.Jobb(g))};
    // A dependency is kept even when a side has become empty, so index g means the same dependency
    // here, in `kihagyottNev` and in the input.
    f.fuggosegek.push_back(std::move(fd));
    f.kihagyottNev.push_back(kihagyott);
  }
  return f;
}

Oszlopfeladat OszlopfeladatKeszit(const Feladat& feladat) { return OszlopfeladatKeszit(feladat.Bemenet()); }

// Lays the dependencies out in flat arrays: the right sides one after the other, and for each
// column the dependencies that have it on the left. The columns index these arrays, so all must be
// below `oszlopDb`.
Lezaro::Lezaro(std::uint32_t oszlopDb, std::span<const Fd> fuggosegek)
    : oszlopDb_(oszlopDb), oszlopJel_(oszlopDb, 0), fuggJel_(fuggosegek.size(), 0),
      szamlalo_(fuggosegek.size(), 0) {
  balDb_.reserve(fuggosegek.size());
  jobbKezdet_.reserve(fuggosegek.size() + 1);
  jobbKezdet_.push_back(0);
  hasznalKezdet_.assign(std::size_t{oszlopDb} + 1, 0);
  for (std::size_t g = 0; g < fuggosegek.size(); ++g) {
    const Fd& f = fuggosegek[g];
    balDb_.push_back(static_cast<std::uint32_t>(f.bal.size()));
    jobbOszlop_.insert(jobbOszlop_.end(), f.jobb.begin(), f.jobb.end());
    jobbKezdet_.push_back(jobbOszlop_.size());
    if (f.bal.empty()) uresBal_.push_back(static_cast<std::uint32_t>(g));
    // Counted one place up, so that the running sums below make entry o the start of column o's
    // part and entry o + 1 its end. For 0->1, {1,2}->3, 3->4 over 5 columns the counts 0,1,1,1,1,0
    // become 0,1,2,3,4,4.
    for (const std::uint32_t o : f.bal) ++hasznalKezdet_[o + 1];
    // The masks need every column to fit in 64 bits; a longer shift would be undefined.
    if (oszlopDb <= 64) {
      std::uint64_t bal = 0, jobb = 0;
      for (const std::uint32_t o : f.bal) bal |= std::uint64_t{1} << o;
      for (const std::uint32_t o : f.jobb) jobb |= std::uint64_t{1} << o;
      balMaszk_.push_back(bal);
      jobbMaszk_.push_back(jobb);
    }
  }
  for (std::size_t o = 0; o < oszlopDb; ++o) hasznalKezdet_[o + 1] += hasznalKezdet_[o];
  hasznal_.resize(hasznalKezdet_.back());
  // The next free place in each column's part; a copy, since the starts themselves must stay.
  std::vector<std::size_t> hely(hasznalKezdet_.begin(), hasznalKezdet_.end() - 1);
  for (std::size_t g = 0; g < fuggosegek.size(); ++g) {
    for (const std::uint32_t o : fuggosegek[g].bal) hasznal_[hely[o]++] = static_cast<std::uint32_t>(g);
  }
}

// A mark equal to `jel_` means "seen in this closure", so a new call only steps `jel_` instead of
// clearing the arrays. With 0->1, {1,2}->3, 3->4 and x = {0,2}, column 0 adds 1, column 2 lowers
// the counter of {1,2}->3 to 1, column 1 lowers it to 0 and adds 3, and 3 adds 4.
Oszlophalmaz Lezaro::Lezaras(std::span<const std::uint32_t> x) const {
  if (++jel_ == 0) {
    // The marks wrapped around: clear them once.
    std::fill(oszlopJel_.begin(), oszlopJel_.end(), 0);
    std::fill(fuggJel_.begin(), fuggJel_.end(), 0);
    jel_ = 1;
  }
  Oszlophalmaz ki;
  ki.reserve(x.size());
  const auto Felvesz = [&](std::uint32_t o) {
    if (oszlopJel_[o] != jel_) {
      oszlopJel_[o] = jel_;
      ki.push_back(o);
    }
  };
  const auto Alkalmaz = [&](std::uint32_t g) {
    // The usual value -1 matches no dependency.
    if (g == kihagy_) return;
    for (std::size_t k = jobbKezdet_[g]; k < jobbKezdet_[g + 1]; ++k) Felvesz(jobbOszlop_[k]);
    munka_ += jobbKezdet_[g + 1] - jobbKezdet_[g];
  };
  for (const std::uint32_t o : x) Felvesz(o);
  // No column ever lowers the counter of an empty left side, so these are applied up front.
  for (const std::uint32_t g : uresBal_) Alkalmaz(g);
  // `ki` is the queue too: its columns past `kovetkezo` are not yet used.
  for (std::size_t kovetkezo = 0; kovetkezo < ki.size(); ++kovetkezo) {
    const std::uint32_t o = ki[kovetkezo];
    munka_ += 1 + hasznalKezdet_[o + 1] - hasznalKezdet_[o];
    for (std::size_t k = hasznalKezdet_[o]; k < hasznalKezdet_[o + 1]; ++k) {
      const std::uint32_t g = hasznal_[k];
      // First met in this closure: the counter still holds what an earlier call left, so it is set
      // anew.
      if (fuggJel_[g] != jel_) {
        fuggJel_[g] = jel_;
        szamlalo_[g] = balDb_[g];
      }
      // Each column is in the queue once, so zero means that the whole left side has been reached.
      if (--szamlalo_[g] == 0) Alkalmaz(g);
    }
  }
  // The columns stand in the order they were reached, but an Oszlophalmaz must ascend.
  std::sort(ki.begin(), ki.end());
  munka_ += ki.size() * static_cast<std::size_t>(std::bit_width(ki.size()));  // the sort is work too
  return ki;
}

Oszlophalmaz Lezaro::LezarasNelkule(std::span<const std::uint32_t> x, std::size_t kihagy) const {
  kihagy_ = kihagy;
  Oszlophalmaz ki = Lezaras(x);
  // Without this reset, later calls of Lezaras would leave the dependency out too.
  kihagy_ = static_cast<std::size_t>(-1);
  return ki;
}

std::uint64_t Lezaro::MaszkLezaras(std::uint64_t x) const {
  for (bool nott = true; nott;) {
    nott = false;
    for (std::size_t g = 0; g < balMaszk_.size(); ++g) {
      // The second test lets a pass count as progress only when `x` grows, which is what ends the
      // loop. An empty left side has mask 0 and always passes the first test.
      if ((balMaszk_[g] & ~x) == 0 && (jobbMaszk_[g] & ~x) != 0) {
        x |= jobbMaszk_[g];
        nott = true;
      }
    }
    munka_ += balMaszk_.size() / 16 + 1;  // a pass costs little: count it as such
  }
  return x;
}
