#!/usr/bin/env python3
"""A class's answers to a set, for timing a class graded in one run.

    bench/osztaly_valaszok.py KONYVTAR CEL DARAB

Writes DARAB answers into CEL, student i (from 0) answering variant
i mod (the set's size) + 1, in turn: right (the verdict, the keys, every
component's normal form, preservation, the whole schema's form, from the
variant's key), partial (the verdict right, a key missing, a form one
lower), wrong (every value turned), and unreadable (a blank part and a line
that is no item). The answers reach their variant in turn by the task's
SHA-256, by a `valtozat` item and by the file name ("007-diak12.txt").
Prints nothing; exits 1 when the set cannot be read.
"""
import hashlib
import json
import os
import sys

FORMAK = ["1NF", "2NF", "3NF", "BCNF"]


def main():
    konyvtar, cel, darab = sys.argv[1], sys.argv[2], int(sys.argv[3])
    with open(os.path.join(konyvtar, "index.json"), encoding="utf-8") as f:
        index = json.load(f)
    valtozatok = []
    for v in index["valtozatok"]:
        fajl = v["fajl"]
        with open(os.path.join(konyvtar, fajl), "rb") as f:
            hash_ = hashlib.sha256(f.read()).hexdigest()
        with open(os.path.join(konyvtar, fajl[:-4] + ".kulcs.json"), encoding="utf-8") as f:
            itelet = json.load(f)["itelet"]
        valtozatok.append((int(fajl[:-4]), hash_, itelet))
    os.makedirs(cel, exist_ok=True)
    for i in range(darab):
        szam, hash_, it = valtozatok[i % len(valtozatok)]
        nevek = it["oszlopok"]
        def N(h):
            return ",".join(nevek[c] for c in h) if h else "{}"
        kulcsok = [N(k) for k in it["kulcsok"]["kulcsok"]]
        vesztesegmentes = it["dontes"] == "vesztesegmentes"
        formak = [s["forma"] for s in it["semaVizsgalatok"]]
        orzo = it["orzes"]["elveszett"] == 0 if it["orzes"] else True
        teljes = it["teljesVizsgalat"]["forma"] if it["teljesVizsgalat"] else None
        fajta = i % 4
        if fajta == 1:
            kulcsok = kulcsok[:-1] or ["{}"]
            formak = [FORMAK[max(0, FORMAK.index(f) - 1)] if f else f for f in formak]
        elif fajta == 2:
            vesztesegmentes, orzo = not vesztesegmentes, not orzo
            kulcsok = [N(range(len(nevek)))]
            formak = ["BCNF" if f != "BCNF" else "1NF" for f in formak]
            teljes = "BCNF" if teljes != "BCNF" else "1NF"
        sorok = []
        ut = i % 3
        if ut == 0:
            sorok.append(f"feladat: {hash_}")
        elif ut == 1:
            sorok.append(f"valtozat: {szam}")
        sorok.append("vesztesegmentes: " + ("igen" if vesztesegmentes else "nem"))
        sorok.append("kulcsok: " + " | ".join(kulcsok))
        for j, f in enumerate(formak):
            if f:
                sorok.append(f"nf R{j + 1}: {f}")
        sorok.append("fuggosegorzo: " + ("igen" if orzo else "nem"))
        if teljes:
            sorok.append(f"nf: {teljes}")
        if fajta == 3:
            sorok += ["kulcsok2 |", "fedes: " + nevek[0] + "->"]
        nev = f"{szam:03}-diak{i}.txt" if ut == 2 else f"diak{i}.txt"
        with open(os.path.join(cel, nev), "w", encoding="utf-8") as f:
            f.write("\n".join(sorok) + "\n")


if __name__ == "__main__":
    main()
