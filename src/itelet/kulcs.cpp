/*
 * Finds keys by shrinking superkeys: the whole schema gives the first key, and the keys found are
 * combined with the dependencies to give further superkeys. The list is also the queue of the
 * search, so new keys go to its end and the sorting waits until the search is over. Kulcsok is the
 * same search with the largest possible work budget.
 */
#include "itelet/kulcs.h"

#include <algorithm>
#include <limits>

Oszlophalmaz KulcsraSzukit(const Lezaro& lezaro, const Oszlophalmaz& sema, Oszlophalmaz szuperkulcs) {
  for (std::size_t i = 0; i < szuperkulcs.size();) {
    Oszlophalmaz nelkule = szuperkulcs;
    nelkule.erase(nelkule.begin() + static_cast<std::ptrdiff_t>(i));
    if (Resze(sema, lezaro.Lezaras(nelkule))) {
      // `i` stays, since the next column has moved into its place. A column kept once need not be
      // tried again: a smaller rest determines no more.
      szuperkulcs = std::move(nelkule);
    } else {
      ++i;
    }
  }
  return szuperkulcs;
}

KulcsLista Kulcsok(const Lezaro& lezaro, const Oszlophalmaz& sema, std::span<const Fd> fuggosegek,
                   std::size_t legfeljebb) {
  return KulcsokKeretben(lezaro, sema, fuggosegek, legfeljebb, std::numeric_limits<std::size_t>::max());
}

KulcsLista KulcsokKeretben(const Lezaro& lezaro, const Oszlophalmaz& sema, std::span<const Fd> fuggosegek,
                           std::size_t legfeljebb, std::size_t munka, bool* kifogyott) {
  KulcsLista lista;
  if (kifogyott != nullptr) *kifogyott = false;
  if (legfeljebb == 0) return lista;
  const std::size_t kezdet = lezaro.Munka();
  std::size_t osszevetes = 0;
  const auto Kifogyott = [&] { return lezaro.Munka() - kezdet + osszevetes > munka; };
  lista.kulcsok.push_back(KulcsraSzukit(lezaro, sema, sema));
  lista.teljes = true;
  for (std::size_t i = 0; i < lista.kulcsok.size() && lista.teljes; ++i) {
    for (const Fd& f : fuggosegek) {
      Oszlophalmaz s = Unio(f.bal, Kulonbseg(lista.kulcsok[i], f.jobb));
      const bool ismert = std::any_of(lista.kulcsok.begin(), lista.kulcsok.end(), [&](const Oszlophalmaz& k) {
        osszevetes += k.size();
        return Resze(k, s);
      });
      if (ismert) continue;
      // Tested only when an unknown superkey turns up, so a list of exactly `legfeljebb` keys can
      // still be complete.
      if (lista.kulcsok.size() == legfeljebb || Kifogyott()) {
        if (kifogyott != nullptr) *kifogyott = lista.kulcsok.size() < legfeljebb;
        lista.teljes = false;
        break;
      }
      lista.kulcsok.push_back(KulcsraSzukit(lezaro, sema, std::move(s)));
    }
  }
  std::stable_sort(lista.kulcsok.begin(), lista.kulcsok.end(), [](const Oszlophalmaz& a, const Oszlophalmaz& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  return lista;
}

const Oszlophalmaz* LegkisebbKulcs(const KulcsLista& lista) {
  return lista.kulcsok.empty() ? nullptr : &lista.kulcsok.front();
}
