#!/usr/bin/python3
"""The layers of the code use only the ones above them.

  retegek_teszt.py SOURCE_DIR

The order of the layers is the table of doc/ARCHITEKTURA.md, read from there:
its rows name the folders (`src/nyelv/`, ..., `web/`, `teszt/`), first to
last. Every source that is not a test (*_test.cpp) under src/, and
web/kotes.cpp, may include with quotes only files of its own folder's layer
or of a layer before it, each named by its folder ("nyelv/nyelv.h"). An
include of a later layer, of a folder the table does not list or without a
folder fails; so does a folder of src/ that the table does not list. Prints
every fault as FILE:LINE: reason and exits 1 if there was one.
"""
import os
import re
import sys

FORRASOK = (".h", ".cpp", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]*)"')
SOR = re.compile(r"^\|\s*`([^`]+)/`\s*\|")


def Retegek(architektura):
    """The layers' folders (the last part of each: nyelv, ..., web, teszt) in
    the order of the table of the architecture page."""
    retegek = []
    with open(architektura, encoding="utf-8") as f:
        for sor in f:
            m = SOR.match(sor)
            if m:
                retegek.append(m.group(1).rsplit("/", 1)[-1])
    return retegek


def Hibak(retegek, reteg, utvonal, sorok):
    """The faults of one file of layer `reteg` (its lines `sorok`), each as
    "PATH:LINE: reason"."""
    hely = {r: i for i, r in enumerate(retegek)}
    hibak = []
    for szam, sor in enumerate(sorok, 1):
        m = INCLUDE.match(sor)
        if not m:
            continue
        nev = m.group(1)
        mappa = nev.split("/", 1)[0] if "/" in nev else None
        if mappa is None:
            hibak.append(f'{utvonal}:{szam}: "{nev}" names no folder')
        elif mappa not in hely:
            hibak.append(f'{utvonal}:{szam}: "{nev}" is of {mappa}/, which the table of layers does not list')
        elif hely[mappa] > hely[reteg]:
            hibak.append(f'{utvonal}:{szam}: "{nev}" is of {mappa}/, a layer after {reteg}/ in the table')
    return hibak


def Onproba(retegek):
    """The check finds each kind of fault in a made-up file of the layer
    `feladat`, and none in the includes it allows."""
    sorok = ['#include "itelet/lezaras.h"', '#include "ismeretlen/x.h"', '#include "verzio.h"',
             '#include "motor/motor.h"', '#include "feladat/feladat.h"', "#include <vector>"]
    talalt = Hibak(retegek, "feladat", "proba.cpp", sorok)
    vart = ["proba.cpp:1:", "proba.cpp:2:", "proba.cpp:3:"]
    if [h.split(" ", 1)[0] for h in talalt] != vart:
        print("HIBA: the check itself: " + repr(talalt), file=sys.stderr)
        sys.exit(1)


def main():
    gyoker = sys.argv[1]
    retegek = Retegek(os.path.join(gyoker, "doc", "ARCHITEKTURA.md"))
    for kell in ("nyelv", "motor", "feladat", "itelet", "web", "teszt"):
        if kell not in retegek:
            print(f"HIBA: doc/ARCHITEKTURA.md: no row for {kell}/ in the table of layers", file=sys.stderr)
            sys.exit(1)
    Onproba(retegek)

    hibak = []
    src = os.path.join(gyoker, "src")
    fajlok = []
    for mappa in sorted(os.listdir(src)):
        if not os.path.isdir(os.path.join(src, mappa)):
            continue
        if mappa not in retegek:
            hibak.append(f"src/{mappa}/: a folder the table of layers in doc/ARCHITEKTURA.md does not list")
            continue
        for hol, _, nevek in os.walk(os.path.join(src, mappa)):
            for nev in sorted(nevek):
                if nev.endswith(FORRASOK) and not nev.endswith("_test.cpp"):
                    fajlok.append((mappa, os.path.join(hol, nev)))
    fajlok.append(("web", os.path.join(gyoker, "web", "kotes.cpp")))

    for reteg, utvonal in fajlok:
        with open(utvonal, encoding="utf-8", errors="surrogateescape") as f:
            hibak += Hibak(retegek, reteg, os.path.relpath(utvonal, gyoker), f.read().split("\n"))
    for h in hibak:
        print(h, file=sys.stderr)
    if hibak:
        sys.exit(1)
    print(f"{len(fajlok)} files, layers: {' '.join(retegek)}")


if __name__ == "__main__":
    main()
