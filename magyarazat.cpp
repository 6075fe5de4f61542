#include "magyarazat.h"

#include <ostream>

#include "feladat.h"

void Magyaraz(const Feladat& feladat, std::ostream& ki) {
  ki << (feladat.VesztesegmentesE() ? "vesztesegmentes" : "nem vesztesegmentes") << '\n';
}
