#!/usr/bin/env python3
# magyarazat_korpusz.py KONYVTAR
# Writes the explanation's worst shapes into KONYVTAR: tasks within the
# explanation's limits (40 components, 40 names, 20000 bytes of task lines,
# a tableau of 240 characters) whose explanation costs the most of some part:
# the step-by-step chase, preservation, keys, projections, proposals,
# warnings. Deterministic (fixed seeds, Python's own generator).
import os, random, sys

KORLAT = 20000  # the explanation's limit: every name of every line plus one


def mert(sor, fuggoseg):
    """What a line adds to the explanation's byte measure: each name plus one,
    for a dependency each side (a line without an arrow is both of them)."""
    if not fuggoseg:
        return len(sor.encode()) + 1
    bal = sor.split("-", 1)[0] if "-" in sor else sor
    jobb = sor.split(">", 1)[1] if ">" in sor else sor
    return len(bal.encode()) + 1 + len(jobb.encode()) + 1


def ir(konyvtar, nev, semak, fuggosegek):
    szoveg = "\n".join(semak) + "\n\n" + "\n".join(fuggosegek) + "\n"
    assert sum(mert(s, False) for s in semak) + sum(mert(f, True) for f in fuggosegek) <= KORLAT, nev
    with open(os.path.join(konyvtar, nev + ".txt"), "w", encoding="utf-8") as f:
        f.write(szoveg)


def kitolt(semak, fuggosegek, general):
    """Appends dependencies from `general` while the file stays within the limit."""
    meret = sum(mert(s, False) for s in semak) + sum(mert(f, True) for f in fuggosegek)
    while True:
        f = general()
        if meret + mert(f, True) > KORLAT:
            return fuggosegek
        fuggosegek.append(f)
        meret += mert(f, True)


def main():
    d = sys.argv[1]
    os.makedirs(d, exist_ok=True)
    nevek = ["A%d" % i for i in range(40)]

    # Dependencies that never change a cell: single-name components agree on
    # no column, so no pair of rows ever matches a left side.
    # Or every row agrees on every column from the start: each pair of rows
    # matches every left side and nothing changes either.
    for kb, nev, semak in ((10000, "nem_valtoztat_10k", list(nevek)), (KORLAT, "nem_valtoztat_20k", list(nevek)),
                           (10000, "mind_egyezik_10k", [",".join(nevek)] * 40),
                           (KORLAT, "mind_egyezik_20k", [",".join(nevek)] * 40)):
        v = random.Random(1)
        fuggosegek = []
        meret = sum(mert(s, False) for s in semak)
        while True:
            f = ",".join(v.sample(nevek, v.randint(1, 2))) + "->" + v.choice(nevek)
            if meret + mert(f, True) > kb:
                break
            fuggosegek.append(f)
            meret += mert(f, True)
        ir(d, nev, semak, fuggosegek)

    # The chain read backwards: 39 passes of one step each, its dependencies
    # repeated until the file is full.
    semak = ["A%d,A%d" % (i, i + 1) for i in range(39)] + ["A0"]
    lanc = ["A%d->A%d" % (i, i + 1) for i in reversed(range(39))]
    fuggosegek = []
    kitolt(semak, fuggosegek, lambda: lanc[len(fuggosegek) % len(lanc)])
    ir(d, "lanc_ismetelt", semak, fuggosegek)

    # The explanation's wide shape: 40 components of 20 of the 40 names, with
    # as many random dependencies as fit (projections, keys, proposals).
    for mag in (1, 2):
        v = random.Random(mag)
        semak = [",".join(sorted(v.sample(nevek, 20), key=lambda n: int(n[1:]))) for _ in range(40)]
        fuggosegek = []
        kitolt(semak, fuggosegek, lambda: ",".join(v.sample(nevek, v.randint(1, 3))) + "->" +
               ",".join(v.sample(nevek, v.randint(1, 2))))
        ir(d, "szeles_%d" % mag, semak, fuggosegek)
    # The same with 30 dependencies only: the projections' budgets decide.
    v = random.Random(1)
    semak = [",".join(sorted(v.sample(nevek, 20), key=lambda n: int(n[1:]))) for _ in range(40)]
    fuggosegek = [",".join(v.sample(nevek, v.randint(1, 3))) + "->" + ",".join(v.sample(nevek, v.randint(1, 2)))
                  for _ in range(30)]
    ir(d, "szeles_30", semak, fuggosegek)

    # Preservation at its longest: two-name components of a chain, and
    # dependencies between far ends of it, each found preserved only after
    # walking the chain (or lost).
    v = random.Random(3)
    semak = ["A%d,A%d" % (i, i + 1) for i in range(39)] + ["A0,A39"]
    fuggosegek = ["A%d->A%d" % (i, i + 1) for i in range(39)] + ["A%d->A%d" % (i + 1, i) for i in range(39)]
    kitolt(semak, fuggosegek, lambda: "A%d->A%d" % tuple(v.sample(range(40), 2)))
    ir(d, "orzes_lanc", semak, fuggosegek)

    # Many candidate keys: A_i and B_i determine each other for 20 pairs,
    # so the schema has 2^20 keys; components pair neighbours.
    p = ["A%d" % i for i in range(20)]
    q = ["B%d" % i for i in range(20)]
    semak = ["%s,%s,%s" % (p[i], q[i], p[(i + 1) % 20]) for i in range(20)] + \
            ["%s,%s" % (q[i], q[(i + 3) % 20]) for i in range(20)]
    alap = ["%s->%s" % (p[i], q[i]) for i in range(20)] + ["%s->%s" % (q[i], p[i]) for i in range(20)]
    fuggosegek = list(alap)
    v = random.Random(4)
    kitolt(semak, fuggosegek, lambda: "%s,%s->%s" % (v.choice(p), v.choice(q), v.choice(p + q)))
    ir(d, "sok_kulcs", semak, fuggosegek)

    # Dependencies with long left sides over one wide component each: cover,
    # projections and the BCNF search on large sides.
    v = random.Random(5)
    semak = [",".join(sorted(v.sample(nevek, 30), key=lambda n: int(n[1:]))) for _ in range(40)]
    fuggosegek = []
    kitolt(semak, fuggosegek, lambda: ",".join(v.sample(nevek, v.randint(4, 12))) + "->" +
           ",".join(v.sample(nevek, v.randint(1, 4))))
    ir(d, "hosszu_oldalak", semak, fuggosegek)

    # Warnings on every line: names in no component, repeated names, lines
    # without an arrow.
    v = random.Random(6)
    semak = ["A%d,A%d,A%d" % (i, i, (i + 1) % 40) for i in range(40)]
    fuggosegek = []
    kitolt(semak, fuggosegek, lambda: v.choice(["X%d->A%d" % (v.randrange(999), v.randrange(40)),
                                                  "A%d,A%d->A%d" % ((v.randrange(40),) * 2 + (v.randrange(40),)),
                                                  "A%d" % v.randrange(40)]))
    ir(d, "figyelmeztetesek", semak, fuggosegek)

    # A dense random tableau: components of 8 names, dependencies that fire.
    v = random.Random(7)
    semak = [",".join(sorted(v.sample(nevek, 8), key=lambda n: int(n[1:]))) for _ in range(40)]
    fuggosegek = []
    kitolt(semak, fuggosegek, lambda: v.choice(nevek) + "->" + v.choice(nevek))
    ir(d, "suru", semak, fuggosegek)


main()
