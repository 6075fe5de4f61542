#include "ertekeles/oldal.h"

#include <sstream>
#include <string>

#include "ertekeles/ertekeles.h"
#include "ertekeles/kiiras.h"
#include "feladat/feladat.h"
#include "feladat/sha256.h"
#include "feladat/tankonyv.h"

std::string FeladatValaszErtekel(std::string_view feladatBajtok, std::string_view valasz, Nyelv nyelv,
                                 Visszajelzes v) {
  std::istringstream be{std::string(feladatBajtok)};
  const Feladat feladat(be);
  ErtekelesBeallitas b;
  b.visszajelzes = v;
  b.feladatHash = Sha256Hexa(feladatBajtok);
  if (const auto javasolt = TankonyviOlvasatKeres(feladat, OlvasasCel::kJavaslat)) b.tankonyviOlvasat = javasolt->tankonyvivel;
  return ErtekelesJson(Ertekel(feladat, ValaszOlvas(valasz, feladat), b, "valasz"), nyelv, v);
}
