#!/usr/bin/python3
"""The explanation's JSON form against its schema and against the task file.

  json_sema_teszt.py TOOL SCHEMA DIR... [--generalt N] [--mag SEED]

Runs `TOOL --json` on every *.txt task in the folders DIR and on N generated
tasks (small ones with odd names, and some past the explanation's limits), and
checks each answer: it validates against SCHEMA (draft 2020-12), its verdict is
the report's last line, and every name of the components, the dependencies and
the columns comes back byte for byte as the task file holds it. Exits 1 on the
first failure, naming the task.
"""
import json
import os
import random
import subprocess
import sys
import tempfile

import jsonschema


def Hiba(eset, uzenet):
    print(f"HIBA {eset}: {uzenet}", file=sys.stderr)
    sys.exit(1)


def Sorok(bajtok):
    """The lines of a task file: LF ends a line, a CR just before it belongs to
    the line end; a last line without LF is read as it is."""
    if bajtok.startswith(b"\xef\xbb\xbf"):
        bajtok = bajtok[3:]
    darabok = bajtok.split(b"\n")
    sorok = [d[:-1] if d.endswith(b"\r") else d for d in darabok[:-1]]
    if darabok[-1]:
        sorok.append(darabok[-1])
    return sorok


def Feladat(bajtok):
    """Components and dependencies as name lists, by the file format's rules."""
    sorok = Sorok(bajtok)
    semak, fuggosegek = [], []
    i = 0
    while i < len(sorok) and sorok[i]:
        semak.append(sorok[i].split(b","))
        i += 1
    for sor in sorok[i + 1:]:
        if not sor:
            continue
        kotojel, nagyobb = sor.find(b"-"), sor.find(b">")
        bal = sor if kotojel < 0 else sor[:kotojel]
        jobb = sor if nagyobb < 0 else sor[nagyobb + 1:]
        fuggosegek.append((bal.split(b","), jobb.split(b",")))
    return semak, fuggosegek


def Nev(j):
    """A name of the JSON form as bytes."""
    if isinstance(j, str):
        return j.encode("utf-8")
    return bytes.fromhex(j["bajtok"])


def Ellenoriz(eszkoz, ellenor, ut, eset, bemenetrol=False):
    """bemenetrol: the task is given as - on standard input."""
    bajtok = open(ut, "rb").read()
    if bemenetrol:
        futas = subprocess.run([eszkoz, "--json", "-"], input=bajtok, capture_output=True)
    else:
        futas = subprocess.run([eszkoz, "--json", ut], capture_output=True)
    if futas.returncode != 0:
        Hiba(eset, f"status {futas.returncode}: {futas.stderr!r}")
    if futas.stderr:
        Hiba(eset, f"standard error is not empty: {futas.stderr!r}")
    if not futas.stdout.endswith(b"\n") or futas.stdout.count(b"\n") != 1:
        Hiba(eset, "the JSON is not one line ending in a line feed")
    adat = json.loads(futas.stdout)
    hibak = sorted(ellenor.iter_errors(adat), key=lambda e: list(e.path))
    if hibak:
        Hiba(eset, f"{list(hibak[0].path)}: {hibak[0].message[:300]}")

    with tempfile.TemporaryDirectory() as d:
        jelentes = os.path.join(d, "jelentes.txt")
        subprocess.run([eszkoz, ut, jelentes], check=True)
        utolso = open(jelentes, "rb").read().rstrip(b"\n").split(b"\n")[-1].decode()
    if adat["dontes"] != utolso:
        Hiba(eset, f"dontes {adat['dontes']!r}, the report says {utolso!r}")

    semak, fuggosegek = Feladat(bajtok)
    if [[Nev(n) for n in s] for s in adat["semak"]] != semak:
        Hiba(eset, "the components' names do not come back byte for byte")
    kapott = [([Nev(n) for n in f["bal"]], [Nev(n) for n in f["jobb"]]) for f in adat["fuggosegek"]]
    if kapott != fuggosegek:
        Hiba(eset, "the dependencies' names do not come back byte for byte")
    oszlopok = []
    for s in semak:
        for n in s:
            if n not in oszlopok:
                oszlopok.append(n)
    if [Nev(n) for n in adat["oszlopok"]] != oszlopok:
        Hiba(eset, "the columns are not the components' names in order of first appearance")
    if bemenetrol:
        if adat["fajl"] is not None or adat["bemenet"] != "standard":
            Hiba(eset, "standard input is not told apart from a file: fajl %r, bemenet %r" % (adat["fajl"], adat["bemenet"]))
    elif Nev(adat["fajl"]) != os.fsencode(ut) or adat["bemenet"] != "fajl":
        Hiba(eset, "the file's name does not come back byte for byte")
    return adat


# Names that are easy to get wrong: empty, white space at the edges, bytes
# outside UTF-8, control characters and NUL, invisible code points, quotes,
# backslashes, accents, arrow characters inside names.
kNevek = [b"A", b"B", b"C", b"D", b"E", b"", b" B", b"C ", b"\xff", b"\xc3", b"a\x00b", b"\x1b[31m", b"\t",
          b"B\xc2\xa0", b"\xe2\x80\x8bC", b"\xd8\x9cA", b"\"", b"\\", "\u00e9kezet".encode(), b"a>b", b"x-y",
          b"\xed\xa0\x80", b"\xf0\x9f\x98\x80"]


def Generalt(v, nagy):
    def Nevsor(db, abc):
        return b",".join(v.choice(abc) for _ in range(db))

    abc = kNevek if v.random() < 0.5 else kNevek[:5]
    sorok = []
    if nagy:
        # Past the explanation's limits: more rows than it shows.
        n = v.randint(41, 90)
        for k in range(n):
            sorok.append(b"A%d,A%d" % (k, k + 1))
        sorok.append(b"")
        for k in range(v.randint(0, n)):
            sorok.append(b"A%d->A%d" % (k, k + 1))
    else:
        for _ in range(v.randint(0, 5)):
            sorok.append(Nevsor(v.randint(1, 4), abc))
        sorok.append(b"")
        for _ in range(v.randint(0, 5)):
            nyil = v.choice([b"->", b"->", b"->", b"=>", b"-", b">", b""])
            sorok.append(Nevsor(v.randint(1, 3), abc) + nyil + Nevsor(v.randint(1, 2), abc))
    vege = v.choice([b"\n", b"\r\n"])
    return vege.join(sorok) + (vege if v.random() < 0.8 else b"")


def main():
    args = sys.argv[1:]
    generalt, mag = 300, 20261214
    if "--generalt" in args:
        i = args.index("--generalt")
        generalt = int(args[i + 1])
        del args[i:i + 2]
    if "--mag" in args:
        i = args.index("--mag")
        mag = int(args[i + 1])
        del args[i:i + 2]
    eszkoz, sema, *konyvtarak = args
    schema = json.load(open(sema))
    jsonschema.Draft202012Validator.check_schema(schema)
    ellenor = jsonschema.Draft202012Validator(schema)

    db = 0
    for k in konyvtarak:
        for nev in sorted(os.listdir(k)):
            if nev.endswith(".txt"):
                Ellenoriz(eszkoz, ellenor, os.path.join(k, nev), os.path.join(k, nev))
                db += 1
    # A file named as standard input is told: the same task from standard
    # input and from a file named "standard bemenet".
    if konyvtarak:
        pelda = os.path.join(konyvtarak[0], sorted(n for n in os.listdir(konyvtarak[0]) if n.endswith(".txt"))[0])
        Ellenoriz(eszkoz, ellenor, pelda, pelda + " from standard input", bemenetrol=True)
        eszkoz = os.path.abspath(eszkoz)
        pelda = os.path.abspath(pelda)
        regi = os.getcwd()
        with tempfile.TemporaryDirectory() as d:
            os.chdir(d)
            with open("standard bemenet", "wb") as f:
                f.write(open(pelda, "rb").read())
            Ellenoriz(eszkoz, ellenor, "standard bemenet", "a file named standard bemenet")
            os.chdir(regi)
        db += 2
    v = random.Random(mag)
    osszefoglalo = 0
    with tempfile.TemporaryDirectory() as d:
        for n in range(generalt):
            ut = os.path.join(d, "feladat.txt")
            with open(ut, "wb") as f:
                f.write(Generalt(v, n % 10 == 9))
            adat = Ellenoriz(eszkoz, ellenor, ut, f"generated #{n} (seed {mag})")
            osszefoglalo += adat["tulNagy"] is not None
            db += 1
    if generalt > 0 and osszefoglalo == 0:
        Hiba("generated tasks", "none of them got the summary")
    print(f"{db} tasks: the JSON is valid and its names come back byte for byte ({osszefoglalo} summaries)")


if __name__ == "__main__":
    main()
