#!/usr/bin/python3
"""The grader's JSON against its schema, and the answer's schema against the
answers the grader reads.

  ertekeles_sema_teszt.py TOOL DOCDIR SOURCES TASKDIR [--darab N] [--mag SEED]

SOURCES is a ':'-separated list of the grader's source directories and files
(the class run's matching among them). Every code they can emit is listed in ertekeles.schema.json,
and every listed code occurs in the sources. For every *.txt task in TASKDIR,
N random answers (items of both forms drawn from the task's names, now and
then a wrong name, a malformed dependency or an unknown item) are graded by
`TOOL --ertekel --json` at each level and in each language; each output
validates against ertekeles.schema.json, its points add up, the status is 3
exactly when an answer is not gradable, and every JSON answer the tool read
without a fault validates against valasz.schema.json. Exits 1 on the first
failure, naming the case.
"""
import json
import os
import random
import re
import subprocess
import sys
import tempfile

import jsonschema

TETELEK = ["vesztesegmentes", "lezarasok", "kulcsok", "fedes", "normalformak", "fuggosegorzo",
           "elveszett", "javitas", "felbontas3nf", "felbontasBcnf", "tanuSor", "teljesNormalforma",
           "bcnfValasztas"]


def Hiba(eset, uzenet):
    print(f"HIBA {eset}: {uzenet}", file=sys.stderr)
    sys.exit(1)


def Oszlopok(bajtok):
    sorok = bajtok.decode("utf-8", "replace").split("\n")
    semak = []
    for s in sorok:
        s = s.rstrip("\r")
        if not s:
            break
        semak.append(s.split(","))
    nevek = []
    for s in semak:
        for n in s:
            if n not in nevek:
                nevek.append(n)
    return semak, nevek


def VeletlenValasz(r, semak, nevek, json_forma):
    """A random answer, mostly readable, as (text, is_json)."""
    rossz = r.random() < 0.2
    def Nev():
        if rossz and r.random() < 0.1:
            return "NINCS_ILYEN_NEV"
        return r.choice(nevek)
    def Halmaz():
        return sorted(set(Nev() for _ in range(r.randint(1, 3))))
    def Fd():
        return ",".join(Halmaz()) + ("=>" if rossz and r.random() < 0.1 else "->") + ",".join(Halmaz())
    v = {}
    for t in r.sample(TETELEK, r.randint(1, len(TETELEK))):
        if t in ("vesztesegmentes", "fuggosegorzo"):
            v[t] = r.random() < 0.5
        elif t == "lezarasok":
            v[t] = [{"x": Halmaz(), "lezaras": Halmaz()} for _ in range(r.randint(1, 3))]
        elif t in ("kulcsok", "felbontas3nf", "felbontasBcnf", "bcnfValasztas"):
            v[t] = [Halmaz() for _ in range(r.randint(0, 3))]
        elif t in ("fedes", "elveszett"):
            v[t] = [Fd() for _ in range(r.randint(0, 4))]
        elif t == "normalformak":
            v[t] = [{"sema": r.randint(1, len(semak)), "nf": r.choice(["1NF", "2NF", "3NF", "BCNF"])}
                    for _ in range(r.randint(1, len(semak)))]
            for e in v[t]:
                if r.random() < 0.4:
                    e["serto"] = [Fd()]
        elif t == "javitas":
            v[t] = Halmaz()
        elif t == "tanuSor":
            v[t] = r.randint(1, len(semak))
        elif t == "teljesNormalforma":
            v[t] = r.choice(["1NF", "2NF", "3NF", "BCNF"])
    if rossz and r.random() < 0.3:
        v["ismeretlen"] = 1
    if json_forma:
        return json.dumps(v, ensure_ascii=False)
    sorok = []
    for t, x in v.items():
        if t in ("vesztesegmentes", "fuggosegorzo"):
            sorok.append(f"{t}: {'igen' if x else 'nem'}")
        elif t == "lezarasok":
            sorok += [f"lezaras {','.join(e['x'])}: {','.join(e['lezaras'])}" for e in x]
        elif t in ("kulcsok", "felbontas3nf", "felbontasBcnf", "bcnfValasztas"):
            sorok.append(f"{t}: " + " | ".join(",".join(h) for h in x))
        elif t in ("fedes", "elveszett"):
            sorok.append(f"{t}: " + "; ".join(x))
        elif t == "normalformak":
            for e in x:
                s = f"nf R{e['sema']}: {e['nf']}"
                if "serto" in e:
                    s += ", serto: " + e["serto"][0]
                sorok.append(s)
        elif t == "javitas":
            sorok.append("javitas: " + ",".join(x))
        elif t == "tanuSor":
            sorok.append(f"tanusor: R{x}")
        elif t == "teljesNormalforma":
            sorok.append(f"nf: {x}")
        else:
            sorok.append(f"{t}: {x}")
    return "\n".join(sorok) + "\n"


def Kodok(forrasok):
    """The codes in the sources: each .cpp (tests aside) of the directories,
    and each file, of the ':'-separated list."""
    kodok = set()
    for ut in forrasok.split(":"):
        fajlok = [ut] if os.path.isfile(ut) else \
            [os.path.join(ut, n) for n in os.listdir(ut) if n.endswith(".cpp") and not n.endswith("_test.cpp")]
        for fajl in fajlok:
            with open(fajl, encoding="utf-8") as f:
                kodok |= set(re.findall(r'"([A-Z][A-Z0-9_]{2,})"', f.read()))
    return kodok


def main():
    args = sys.argv[1:]
    darab, mag = 40, 1
    if "--darab" in args:
        i = args.index("--darab")
        darab = int(args[i + 1])
        del args[i:i + 2]
    if "--mag" in args:
        i = args.index("--mag")
        mag = int(args[i + 1])
        del args[i:i + 2]
    tool, docdir, srcdir, taskdir = args
    with open(os.path.join(docdir, "ertekeles.schema.json"), encoding="utf-8") as f:
        ertekeles_sema = json.load(f)
    with open(os.path.join(docdir, "valasz.schema.json"), encoding="utf-8") as f:
        valasz_sema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(ertekeles_sema)
    jsonschema.Draft202012Validator.check_schema(valasz_sema)
    ertekeles_v = jsonschema.Draft202012Validator(ertekeles_sema)
    valasz_v = jsonschema.Draft202012Validator(valasz_sema)

    listazott = set(ertekeles_sema["$defs"]["tetelKod"]["enum"]) | set(ertekeles_sema["$defs"]["hibaKod"]["enum"]) | \
        set(ertekeles_sema["$defs"]["megjegyzesKod"]["enum"])
    forras = Kodok(srcdir)
    if forras != listazott:
        Hiba("kodok", f"in the sources only: {sorted(forras - listazott)}; in the schema only: {sorted(listazott - forras)}")

    r = random.Random(mag)
    feladatok = sorted(n for n in os.listdir(taskdir) if n.endswith(".txt"))
    esetek = 0
    with tempfile.TemporaryDirectory() as tmp:
        for nev in feladatok:
            ut = os.path.join(taskdir, nev)
            with open(ut, "rb") as f:
                semak, nevek = Oszlopok(f.read())
            if not semak or not nevek:
                continue
            for k in range(darab):
                json_forma = r.random() < 0.5
                valasz = VeletlenValasz(r, semak, nevek, json_forma)
                vut = os.path.join(tmp, f"v{k}.txt")
                with open(vut, "w", encoding="utf-8") as f:
                    f.write(valasz)
                szint = r.choice(["jelzes", "tipp", "megoldas"])
                nyelv = r.choice(["hu", "en"])
                eset = f"{nev} #{k} {szint} {nyelv}\n{valasz}"
                p = subprocess.run([tool, "--ertekel", "--json", f"--visszajelzes={szint}", f"--nyelv={nyelv}", ut, vut],
                                   capture_output=True, timeout=60)
                if p.returncode not in (0, 3) or p.stderr:
                    Hiba(eset, f"status {p.returncode}: {p.stderr!r}")
                ki = json.loads(p.stdout)
                hibak = list(ertekeles_v.iter_errors(ki))
                if hibak:
                    Hiba(eset, hibak[0].message)
                if (p.returncode == 3) == ki["ertekelheto"]:
                    Hiba(eset, "status and ertekelheto disagree")
                if abs(sum(t["pont"] for t in ki["tetelek"]) - ki["pont"]) > 1e-6 or \
                   abs(sum(t["max"] for t in ki["tetelek"]) - ki["max"]) > 1e-6:
                    Hiba(eset, "the points do not add up")
                for t in ki["tetelek"]:
                    if t["pont"] > t["max"] + 1e-9:
                        Hiba(eset, f"{t['tetel']}: more points than its max")
                if json_forma and ki["ertekelheto"]:
                    hibak = list(valasz_v.iter_errors(json.loads(valasz)))
                    if hibak:
                        Hiba(eset, "a readable answer breaks valasz.schema.json: " + hibak[0].message)
                esetek += 1
    if esetek < 20:
        Hiba("osszes", f"only {esetek} cases ran")
    print(f"{esetek} answers checked")


if __name__ == "__main__":
    main()
