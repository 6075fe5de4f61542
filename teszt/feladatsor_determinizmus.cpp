// Prints the files of three exercise sets, for scripts/feladatsor-wasm-proba,
// which compares the native build's bytes with the WebAssembly build's.
#include <iostream>
#include "feladatsor/sorfajlok.h"
int main() {
  for (int eset = 0; eset < 3; ++eset) {
    Kert k;
    k.attributumok = Tartomany{5, 7};
    if (eset == 1) { k.nevek = NevForras::kSzavak; k.vesztesegmentes = true; }
    if (eset == 2) { k.normalforma = Normalforma::k3NF; k.fuggosegorzo = false; }
    for (const SorFajl& f : FeladatsorFajlok(FeladatsorKeszit(k, 77 + eset, 15))) std::cout << f.nev << '\n' << f.tartalom;
  }
}
