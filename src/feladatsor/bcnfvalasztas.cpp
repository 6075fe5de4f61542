#include "feladatsor/bcnfvalasztas.h"

#include <algorithm>
#include <optional>

#include "feladatsor/html.h"
#include "itelet/javitas.h"
#include "itelet/normalforma.h"

namespace {

// The decomposition `semak` judged: nothing when a component's form is not decided.
std::optional<FelbontasValasztas> Itel(const Lezaro& lezaro, const Oszlopfeladat& ures,
                                       std::vector<Oszlophalmaz> semak) {
  FelbontasValasztas v;
  v.semak = std::move(semak);
  Oszlophalmaz unio;
  for (const Oszlophalmaz& s : v.semak) unio = Unio(unio, s);
  for (std::size_t i = 0; i < v.semak.size(); ++i) {
    const SemaVizsgalat sv = SemaVizsgal(lezaro, v.semak[i]);
    if (!sv.forma) return std::nullopt;
    if (*sv.forma == Normalforma::kBCNF || v.hiba != FelbontasHiba::kNincs) continue;
    const auto m = std::find_if(sv.megsertesek.begin(), sv.megsertesek.end(),
                                [](const Megsertes& x) { return x.forma == Normalforma::kBCNF; });
    if (m == sv.megsertesek.end()) return std::nullopt;  // a form below BCNF with no violation named
    v.hiba = FelbontasHiba::kNemBcnf;
    v.sema = i;
    v.serto = m->fuggoseg;
  }
  if (v.hiba != FelbontasHiba::kNincs) return v;
  v.hianyzo = Kulonbseg(MindenOszlopa(ures.oszlopDb), unio);
  if (!v.hianyzo.empty()) v.hiba = FelbontasHiba::kHianyzoOszlop;
  else if (!BovitettTanuSor(ures, v.semak)) v.hiba = FelbontasHiba::kVeszteseges;
  return v;
}

std::vector<Oszlophalmaz> Rendezett(std::vector<Oszlophalmaz> semak) {
  std::sort(semak.begin(), semak.end());
  return semak;
}

}  // namespace

std::vector<FelbontasValasztas> BcnfValasztasok(const MagyarazatAdat& a, std::size_t max) {
  if (!BcnfJavaslatE(a) || a.oszlopok.oszlopDb == 0) return {};
  const Lezaro lezaro(a.oszlopok.oszlopDb, a.oszlopok.fuggosegek);
  Oszlopfeladat ures = a.oszlopok;
  ures.semak.clear();
  std::vector<FelbontasValasztas> jok, rosszak;
  std::vector<std::vector<Oszlophalmaz>> latott;
  const auto Felvesz = [&](const std::vector<Oszlophalmaz>& semak) {
    if (semak.empty() || std::any_of(semak.begin(), semak.end(), [](const Oszlophalmaz& s) { return s.empty(); }))
      return;
    std::vector<Oszlophalmaz> kulcs = Rendezett(semak);
    if (std::find(latott.begin(), latott.end(), kulcs) != latott.end()) return;
    latott.push_back(std::move(kulcs));
    std::optional<FelbontasValasztas> v = Itel(lezaro, ures, semak);
    if (!v) return;
    if (v->hiba == FelbontasHiba::kNincs) jok.push_back(std::move(*v));
    else if (rosszak.size() < max) rosszak.push_back(std::move(*v));
  };
  Felvesz(a.bcnf->semak);
  Felvesz(a.oszlopok.semak);
  Felvesz({MindenOszlopa(a.oszlopok.oszlopDb)});
  if (a.szintezis && !a.szintezisHibas) {
    std::vector<Oszlophalmaz> l;
    for (const auto& s : a.szintezis->semak) l.push_back(s.sema);
    Felvesz(l);
  }
  // The proposal with a column that another component shares taken out of
  // one component: the split done without keeping the common columns.
  const std::vector<Oszlophalmaz>& p = a.bcnf->semak;
  for (std::size_t i = 0; i < p.size() && rosszak.size() < max; ++i) {
    for (std::uint32_t c : p[i]) {
      const bool kozos = std::any_of(p.begin(), p.end(), [&](const Oszlophalmaz& s) {
        return &s != &p[i] && std::binary_search(s.begin(), s.end(), c);
      });
      if (!kozos) continue;
      std::vector<Oszlophalmaz> m = p;
      m[i].erase(std::find(m[i].begin(), m[i].end(), c));
      Felvesz(m);
      if (rosszak.size() >= max) break;
    }
  }
  if (jok.empty() || rosszak.empty()) return {};
  for (FelbontasValasztas& r : rosszak) jok.push_back(std::move(r));
  return jok;
}
