#!/usr/bin/env python3
"""Counts the degenerate variants of exercise sets, per 1000.

Each task file of a set is read and judged here on its own (not by the tool):
a component equal to the whole schema ("teljes"), a component inside another
that is not the whole schema ("tartalmazott"), two equal components
("azonos"), and a chase in which nothing changes ("ures-uldozes": no two rows
of the starting tableau agree on a dependency's left side and differ on its
right side). Where index.json records these properties (from 1.1.0 on) they
are compared with this count, and any disagreement stops the run.

  bench/elfajult.py KONYVTAR...
"""
import json
import os
import sys

NEVEK = ("teljes", "tartalmazott", "azonos", "ures-uldozes")


def olvas(ut):
    with open(ut, encoding="utf-8") as f:
        sorok = f.read().split("\n")
    ures = sorok.index("")
    semak = [frozenset(s.split(",")) for s in sorok[:ures]]
    fuggosegek = []
    for s in sorok[ures + 1:]:
        if s:
            bal, jobb = s.split("->")
            fuggosegek.append((frozenset(b for b in bal.split(",") if b), frozenset(jobb.split(","))))
    return semak, fuggosegek


def elfajulasok(semak, fuggosegek):
    minden = frozenset().union(*semak)
    teljes = any(s == minden for s in semak)
    azonos = len(set(semak)) < len(semak)
    tartalmazott = any(a < b and b != minden for a in semak for b in semak)
    valtozik = any(bal <= (a & b) and not jobb <= (a & b)
                   for bal, jobb in fuggosegek
                   for i, a in enumerate(semak) for j, b in enumerate(semak) if i != j)
    return {"teljes": teljes, "tartalmazott": tartalmazott, "azonos": azonos, "ures-uldozes": not valtozik}


def main():
    for konyvtar in sys.argv[1:]:
        with open(os.path.join(konyvtar, "index.json"), encoding="utf-8") as f:
            index = json.load(f)
        db = {n: 0 for n in NEVEK}
        barmelyik = 0
        for v in index["valtozatok"]:
            e = elfajulasok(*olvas(os.path.join(konyvtar, v["fajl"])))
            rogzitett = v.get("tulajdonsagok", {})
            for n in NEVEK:
                if n in rogzitett and rogzitett[n] != e[n]:
                    sys.exit(f"{konyvtar}/{v['fajl']}: index.json says {n}={rogzitett[n]}, the task has {e[n]}")
                db[n] += e[n]
            barmelyik += any(e.values())
        n = len(index["valtozatok"])
        per = lambda x: f"{1000 * x / n:.0f}"
        print(f"{konyvtar}: {n} variants; per 1000: " + ", ".join(f"{k} {per(v)}" for k, v in db.items()) +
              f"; any {per(barmelyik)}")


main()
