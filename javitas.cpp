#include "javitas.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "feladat.h"

namespace {

// Column c is written as the name "c<c>"; "x" stands in no component.
void OszlopokIr(const Oszlophalmaz& h, std::string& ki) {
  if (h.empty()) ki.push_back('x');
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (i > 0) ki.push_back(',');
    ki.push_back('c');
    ki.append(std::to_string(h[i]));
  }
}

}  // namespace

std::optional<std::size_t> BovitettTanuSor(const Oszlopfeladat& feladat, std::span<const Oszlophalmaz> uj) {
  // The task as text over names of its own, so that no name of the task can
  // spoil the reading of a line, and read again. Names in no component are
  // already out of the dependencies; an empty side becomes such a name.
  std::string szoveg;
  for (const Oszlophalmaz& s : feladat.semak) {
    OszlopokIr(s, szoveg);
    szoveg.push_back('\n');
  }
  for (const Oszlophalmaz& s : uj) {
    OszlopokIr(s, szoveg);
    szoveg.push_back('\n');
  }
  szoveg.push_back('\n');
  for (const Fd& f : feladat.fuggosegek) {
    OszlopokIr(f.bal, szoveg);
    szoveg.append("->");
    OszlopokIr(f.jobb, szoveg);
    szoveg.push_back('\n');
  }
  std::istringstream be(szoveg);
  return Feladat(be).TanuSor();
}

std::optional<Javitas> JavitasKeres(const Oszlopfeladat& feladat, const KulcsLista& kulcsok) {
  if (kulcsok.kulcsok.empty()) return std::nullopt;
  Javitas j;
  for (const Oszlophalmaz& k : kulcsok.kulcsok) {
    j.tanu = BovitettTanuSor(feladat, std::span<const Oszlophalmaz>(&k, 1));
    if (j.tanu) {
      j.kulcs = k;
      j.legkisebb = kulcsok.teljes && k.size() == kulcsok.kulcsok.front().size();
      return j;
    }
    j.elegtelen.push_back(k);
  }
  j.kulcs = kulcsok.kulcsok.front();
  j.legkisebb = kulcsok.teljes;
  std::vector<Oszlophalmaz> uj{j.kulcs};
  for (std::size_t g = 0; g < feladat.fuggosegek.size(); ++g) {
    const Fd& f = feladat.fuggosegek[g];
    if (Resze(f.jobb, f.bal)) continue;
    const Oszlophalmaz xy = Unio(f.bal, f.jobb);
    const auto Tartalmazza = [&](const Oszlophalmaz& s) { return Resze(xy, s); };
    if (std::any_of(feladat.semak.begin(), feladat.semak.end(), Tartalmazza) ||
        std::any_of(uj.begin(), uj.end(), Tartalmazza)) {
      continue;
    }
    uj.push_back(xy);
    j.potlasok.push_back(xy);
    j.potlasFugg.push_back(g);
  }
  j.tanu = BovitettTanuSor(feladat, uj);
  return j;
}
