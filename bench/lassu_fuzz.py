#!/usr/bin/env python3
"""Searches for tasks whose explanation is slow or large: a mutation fuzzer
guided by the tool's own cost, within the explanation's limits.

    bench/lassu_fuzz.py [--eszkoz BIN] [--perc M] [--mag N] [--ki DIR]
                        [--indulo DIR ...] [--veletlen K] [--db K]
                        [--mertek ido|memoria|mindketto]

Starts from the tasks of the --indulo directories (default: the benchmark
corpus and the fuzzing corpus) and K random tasks, and for M minutes mutates
the costliest tasks found so far: dependencies and components added, removed
or changed, runs of dependencies filled up to the byte limit, two tasks
crossed. Every candidate is run as text and as --json; its cost is its CPU
time over 1.5 s (--mertek ido), its peak resident memory over 64 MiB
(memoria), or the larger of the two (mindketto, the default), against the
explanation's targets. A candidate the tool summarizes instead of explaining
(past the limits) is dropped. At the end the --db costliest distinct tasks go
to --ki as lassu_NN.txt, with a line each on standard output.

Costs are measured, so two runs do not find the same tasks; the tasks found
are what is kept (bench/magyarazat-korpusz/fuzz_*.txt).
"""
import argparse
import json
import os
import random
import subprocess
import sys
import tempfile
import time

KORLAT = 20000  # bytes of task lines, as the explanation counts them
MAX_SEMA = 40
MAX_NEV = 40
CEL_IDO = 1.5  # seconds
CEL_MEM = 64 * 1024  # KiB


def mert(sema_vagy_fuggoseg):
    """What a line adds to the explanation's byte measure."""
    if isinstance(sema_vagy_fuggoseg, tuple):
        bal, jobb = sema_vagy_fuggoseg
        return len(",".join(bal).encode()) + 1 + len(",".join(jobb).encode()) + 1
    return len(",".join(sema_vagy_fuggoseg).encode()) + 1


class Feladat:
    def __init__(self, semak, fuggosegek):
        self.semak = [list(s) for s in semak]
        self.fuggosegek = [(list(b), list(j)) for b, j in fuggosegek]

    @staticmethod
    def olvas(szoveg):
        reszek = szoveg.replace("\r\n", "\n").split("\n\n", 1)
        semak = [s.split(",") for s in reszek[0].split("\n") if s.strip()]
        fuggosegek = []
        if len(reszek) > 1:
            for sor in reszek[1].split("\n"):
                if "->" in sor:
                    bal, jobb = sor.split("->", 1)
                    fuggosegek.append((bal.split(","), jobb.split(",")))
        return Feladat(semak, fuggosegek)

    def szoveg(self):
        return ("\n".join(",".join(s) for s in self.semak) + "\n\n" +
                "\n".join(",".join(b) + "->" + ",".join(j) for b, j in self.fuggosegek) + "\n")

    def nevek(self):
        ki = []
        for s in self.semak:
            for n in s:
                if n not in ki:
                    ki.append(n)
        return ki

    def meret(self):
        return sum(mert(s) for s in self.semak) + sum(mert((b, j)) for b, j in self.fuggosegek)

    def belulE(self):
        nevek = set(self.nevek())
        return (0 < len(self.semak) <= MAX_SEMA and 0 < len(nevek) <= MAX_NEV and self.meret() <= KORLAT and
                all(s for s in self.semak) and all(b and j for b, j in self.fuggosegek))


def veletlen_fuggoseg(v, nevek):
    return (v.sample(nevek, min(len(nevek), v.choice((1, 1, 2, 2, 3)))),
            v.sample(nevek, min(len(nevek), v.choice((1, 1, 1, 2)))))


def veletlen_feladat(v):
    n = v.randint(3, MAX_NEV)
    nevek = ["A%d" % i for i in range(n)]
    semak = [v.sample(nevek, v.randint(1, max(1, n // 2))) for _ in range(v.randint(2, MAX_SEMA))]
    fuggosegek = [veletlen_fuggoseg(v, nevek) for _ in range(v.randint(1, 400))]
    return Feladat(semak, fuggosegek)


def mutal(v, f, masik):
    g = Feladat(f.semak, f.fuggosegek)
    nevek = g.nevek() or ["A0"]
    if v.random() < 0.2:
        nevek = nevek + ["A%d" % i for i in range(MAX_NEV) if "A%d" % i not in nevek][:2]
    for _ in range(v.choice((1, 1, 2, 3, 5))):
        m = v.randrange(11)
        if m == 0 or not g.fuggosegek:
            g.fuggosegek.insert(v.randint(0, len(g.fuggosegek)), veletlen_fuggoseg(v, nevek))
        elif m == 1:
            del g.fuggosegek[v.randrange(len(g.fuggosegek))]
        elif m == 2:
            b, j = g.fuggosegek[v.randrange(len(g.fuggosegek))]
            oldal = b if v.random() < 0.5 else j
            oldal[v.randrange(len(oldal))] = v.choice(nevek)
        elif m == 3:
            s = v.choice(g.semak)
            s.append(v.choice(nevek))
        elif m == 4:
            s = v.choice(g.semak)
            if len(s) > 1:
                del s[v.randrange(len(s))]
        elif m == 5:
            g.semak.insert(v.randint(0, len(g.semak)), v.sample(nevek, v.randint(1, max(1, len(nevek) // 2))))
        elif m == 6 and len(g.semak) > 1:
            del g.semak[v.randrange(len(g.semak))]
        elif m == 7:
            # fill with random dependencies up to the byte limit
            while True:
                d = veletlen_fuggoseg(v, nevek)
                if g.meret() + mert(d) > KORLAT:
                    break
                g.fuggosegek.append(d)
        elif m == 8:
            # drop a run of dependencies
            a = v.randrange(len(g.fuggosegek))
            del g.fuggosegek[a:a + v.randint(1, max(1, len(g.fuggosegek) // 4))]
        elif m == 9 and masik is not None:
            if v.random() < 0.5:
                g.semak = [list(s) for s in masik.semak]
            else:
                g.fuggosegek = [(list(b), list(j)) for b, j in masik.fuggosegek]
        else:
            v.shuffle(g.fuggosegek)
    return g


def fut(eszkoz, fajl, json_e, kimenet):
    """CPU seconds, peak KiB and (for --json) whether the explanation is whole.
    Measured by GNU time, whose own small image is what the child starts from
    (a child forked from this process would inherit its peak)."""
    meres = kimenet + ".ido"
    with open(kimenet, "wb") as ki:
        p = subprocess.run(["/usr/bin/time", "-o", meres, "-f", "%U %S %M", eszkoz] +
                           (["--json"] if json_e else []) + [fajl], stdout=ki, stderr=subprocess.DEVNULL)
    with open(meres) as be:
        u, s, m = be.read().split()[-3:]
    ido, csucs = float(u) + float(s), int(m)
    if p.returncode != 0:
        return ido, csucs, False
    if json_e:
        with open(kimenet, "rb") as be:
            return ido, csucs, json.load(be).get("tulNagy") is None
    return ido, csucs, True


def koltseg(eszkoz, f, d, mertek):
    fajl = os.path.join(d, "f.txt")
    with open(fajl, "w", encoding="utf-8") as ki:
        ki.write(f.szoveg())
    ts, ms, _ = fut(eszkoz, fajl, False, os.path.join(d, "ki"))
    tj, mj, egesz = fut(eszkoz, fajl, True, os.path.join(d, "ki"))
    if not egesz:
        return None
    ido, mem = max(ts, tj) / CEL_IDO, max(ms, mj) / CEL_MEM
    k = {"ido": ido, "memoria": mem, "mindketto": max(ido, mem)}[mertek]
    return k, ts, tj, max(ms, mj)


def main():
    gyoker = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    a = argparse.ArgumentParser()
    a.add_argument("--eszkoz", default=os.path.join(gyoker, "build/release/vesztesegmentes"))
    a.add_argument("--perc", type=float, default=20)
    a.add_argument("--mag", type=int, default=1)
    a.add_argument("--ki", required=True)
    a.add_argument("--indulo", nargs="*",
                   default=[os.path.join(gyoker, "bench/magyarazat-korpusz"), os.path.join(gyoker, "fuzz/korpusz")])
    a.add_argument("--veletlen", type=int, default=16)
    a.add_argument("--db", type=int, default=6)
    a.add_argument("--elit", type=int, default=24)
    a.add_argument("--mertek", choices=("ido", "memoria", "mindketto"), default="mindketto")
    o = a.parse_args()

    v = random.Random(o.mag)
    kezdok = []
    for k in o.indulo:
        for nev in sorted(os.listdir(k)):
            with open(os.path.join(k, nev), encoding="utf-8", errors="replace") as be:
                kezdok.append(Feladat.olvas(be.read()))
    kezdok += [veletlen_feladat(v) for _ in range(o.veletlen)]

    elit = {}  # text -> (cost, text s, json s, KiB)
    d = tempfile.mkdtemp()
    probak = 0
    for f in kezdok:
        if f.belulE():
            k = koltseg(o.eszkoz, f, d, o.mertek)
            probak += 1
            if k:
                elit[f.szoveg()] = k
    vege = time.monotonic() + 60 * o.perc
    while time.monotonic() < vege and elit:
        rangsor = sorted(elit, key=lambda s: -elit[s][0])
        # parents: mostly the costliest, sometimes anyone kept
        szulo = rangsor[min(int(v.expovariate(0.35)), len(rangsor) - 1)]
        masik = Feladat.olvas(v.choice(rangsor)) if v.random() < 0.3 else None
        g = mutal(v, Feladat.olvas(szulo), masik)
        if not g.belulE() or g.szoveg() in elit:
            continue
        k = koltseg(o.eszkoz, g, d, o.mertek)
        probak += 1
        if not k:
            continue
        if len(elit) < o.elit or k[0] > elit[rangsor[-1]][0]:
            elit[g.szoveg()] = k
            if len(elit) > o.elit:
                del elit[rangsor[-1]]
            if k[0] > elit[rangsor[0]][0]:
                print("%6d tries: new costliest %.3f (text %.2f s, json %.2f s, %.1f MiB, %d B)" %
                      (probak, k[0], k[1], k[2], k[3] / 1024, len(g.szoveg().encode())), flush=True)

    os.makedirs(o.ki, exist_ok=True)
    for i, s in enumerate(sorted(elit, key=lambda s: -elit[s][0])[:o.db], 1):
        c, ts, tj, mem = elit[s]
        nev = "lassu_%02d.txt" % i
        with open(os.path.join(o.ki, nev), "w", encoding="utf-8") as ki:
            ki.write(s)
        print("%s cost %.3f text %.2f s json %.2f s peak %.1f MiB %d B" % (nev, c, ts, tj, mem / 1024, len(s.encode())))
    print("%d candidates run" % probak)


if __name__ == "__main__":
    sys.exit(main())
