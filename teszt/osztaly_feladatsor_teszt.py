#!/usr/bin/env python3
"""A class graded against an exercise set in one run, read back as a
spreadsheet reads the grade book.

    teszt/osztaly_feladatsor_teszt.py VESZTESEGMENTES ERTEKELES_SCHEMA

A set of five variants made with --general, and a class whose answers reach
their variant by every route (the task's SHA-256 in a `feladat` line, a
`valtozat`/`variant` item, a file name starting with the variant's number),
with disagreements between the routes and answers matched to no variant.
`--ertekel --csv KONYVTAR ...` must grade every answer and write a grade book
that Python's csv module (its "excel" dialect, RFC 4180 quoting) reads as:
  - the fixed header of every grading run, one row per answer in order;
  - the `valtozat` cell the variant matched (the hash winning, then the item,
    then the file name), empty for an unmatched answer, whose points are "-";
  - one maximum for every matched answer, whichever items it holds (the empty
    answer too): every item at its documented default weight, or the items
    and weights the set's index records;
  - `ertekelheto` "nem" with the reason in `ok` exactly for the disagreeing,
    the unmatched and the unreadable; each of the first two also one line on
    standard error naming the file.
The status is 3 then, 0 for a class whose answers are all gradable; the
--json form of the same run validates against the grade's schema.
Exits 1 on the first failure, naming it.
"""
import csv
import hashlib
import io
import json
import os
import subprocess
import sys
import tempfile

import jsonschema

FEJLEC = ["fajl", "valtozat", "pont", "max", "szazalek", "ertekelheto", "ok"]
# The default weights, as --help and the README state them.
ALAP_SULYOK = {"vesztesegmentes": 1, "lezarasok": 1, "kulcsok": 2, "fedes": 2, "normalformak": 2,
               "fuggosegorzo": 1, "elveszett": 1, "javitas": 1, "felbontas3nf": 2, "felbontasBcnf": 2,
               "tanuSor": 1, "teljesNormalforma": 1, "bcnfValasztas": 1}
# What a new set records when its teacher names no weights, as the README
# states it: the items the sheet, Moodle and PrairieLearn ask, at their
# default weights; a class run's maximum is their sum.
SOR_TETELEI = {t: ALAP_SULYOK[t] for t in
               ("vesztesegmentes", "teljesNormalforma", "normalformak", "kulcsok", "felbontasBcnf")}


def hiba(uzenet):
    print("osztaly_feladatsor_teszt: " + uzenet, file=sys.stderr)
    sys.exit(1)


def ellenoriz(feltetel, uzenet):
    if not feltetel:
        hiba(uzenet)


def futtat(tool, *args):
    return subprocess.run([tool, "--nyelv", "en", *args], capture_output=True)


def jegyzek(kimenet):
    sorok = list(csv.reader(io.StringIO(kimenet.decode("utf-8"), newline="")))
    ellenoriz(sorok and sorok[0][:len(FEJLEC)] == FEJLEC, f"header: {sorok[:1]}")
    return sorok[0], {s[0]: dict(zip(sorok[0], s)) for s in sorok[1:]}, [s[0] for s in sorok[1:]]


def main():
    tool, sema_ut = os.path.abspath(sys.argv[1]), sys.argv[2]
    with open(sema_ut, encoding="utf-8") as f:
        sema = json.load(f)
    with tempfile.TemporaryDirectory() as d:
        os.chdir(d)
        e = futtat(tool, "--general", "sor", "--darab", "5", "--mag", "7", "--attributumok", "4-5")
        ellenoriz(e.returncode == 0, f"--general: {e.returncode} {e.stderr!r}")
        hashek, kulcsok, dontesek = {}, {}, {}
        for v in range(1, 6):
            with open(f"sor/{v:03}.txt", "rb") as f:
                hashek[v] = hashlib.sha256(f.read()).hexdigest()
            with open(f"sor/{v:03}.kulcs.json", encoding="utf-8") as f:
                itelet = json.load(f)["itelet"]
            nevek = itelet["oszlopok"]
            kulcsok[v] = " | ".join(",".join(nevek[c] for c in k) for k in itelet["kulcsok"]["kulcsok"])
            dontesek[v] = "igen" if itelet["dontes"] == "vesztesegmentes" else "nem"

        def jo(v):
            return f"vesztesegmentes: {dontesek[v]}\nkulcsok: {kulcsok[v]}\n"

        # name: (content, expected variant or None, gradable, reason code expected in stderr)
        valaszok = {
            "kovacs.txt": (f"feladat: {hashek[2]}\n" + jo(2), 2, True),
            "nagy.json": (json.dumps({"feladat": hashek[4], "vesztesegmentes": dontesek[4] == "igen"}), 4, True),
            "szabo.txt": ("valtozat: 3\n" + jo(3), 3, True),
            "toth.txt": ("variant: 5\nvesztesegmentes: igen\n", 5, True),
            "001-kiss.txt": (jo(1), 1, True),
            "002-ures.txt": ("", 2, True),
            "003-horvath.txt": (f"feladat: {hashek[4]}\n" + jo(4), 4, False),    # the file name disagrees
            "varga.txt": (f"feladat: {hashek[1]}\nvaltozat: 5\n", 1, False),     # the item disagrees
            "004-molnar.txt": ("valtozat: 5\n", 5, False),                       # file name against item
            "farkas.txt": ("vesztesegmentes: igen\n", None, False),              # names no variant
            "009-balogh.txt": ("vesztesegmentes: igen\n", None, False),          # no variant 9
            "papp.txt": ("valtozat: 12\n", None, False),                          # no variant 12
            "lakatos.txt": ("feladat: " + "0" * 64 + "\n", None, False),         # another task's hash
            "005-olah.txt": ("kulcsok: A |\nvesztesegmentes: igen\n", 5, False),  # unreadable part
        }
        for nev, (tartalom, _, _) in valaszok.items():
            with open(nev, "w", encoding="utf-8") as f:
                f.write(tartalom)
        sorrend = list(valaszok)
        e = futtat(tool, "--ertekel", "--csv", "sor", *sorrend)
        ellenoriz(e.returncode == 3, f"status {e.returncode}, expected 3: {e.stderr!r}")
        fejlec, sorok, fajlok = jegyzek(e.stdout)
        ellenoriz(fajlok == sorrend, f"rows {fajlok}")
        teljes = str(sum(SOR_TETELEI.values()))
        hibasorok = e.stderr.decode("utf-8").splitlines()
        for nev, (_, valtozat, ertekelheto) in valaszok.items():
            s = sorok[nev]
            ellenoriz(s["valtozat"] == (str(valtozat) if valtozat else ""), f"{nev}: variant {s['valtozat']!r}")
            ellenoriz(s["ertekelheto"] == ("igen" if ertekelheto else "nem"), f"{nev}: gradable {s['ertekelheto']}")
            ellenoriz((s["ok"] == "") == ertekelheto, f"{nev}: ok {s['ok']!r}")
            if valtozat:
                ellenoriz(s["max"] == teljes, f"{nev}: max {s['max']}, expected the fixed {teljes}")
                ellenoriz(all(s[t] != "" for t in SOR_TETELEI), f"{nev}: an item of the exercise left empty: {s}")
                ellenoriz(all(s[t] == "" for t in ALAP_SULYOK if t not in SOR_TETELEI),
                          f"{nev}: an item the exercise does not ask is graded: {s}")
            else:
                ellenoriz(s["pont"] == s["max"] == s["szazalek"] == "-", f"{nev}: unmatched but scored: {s}")
            tajekoztat = nev != "005-olah.txt" and not ertekelheto
            ellenoriz(any(l.startswith(f"vesztesegmentes: {nev}: ") for l in hibasorok) == tajekoztat,
                      f"{nev}: standard error {hibasorok}")
        ellenoriz(sorok["002-ures.txt"]["pont"] == "0", "the empty answer's points")
        ellenoriz(sorok["kovacs.txt"]["pont"] == "3" and sorok["001-kiss.txt"]["pont"] == "3",
                  "a right verdict and keys score 3")
        ellenoriz("graded as variant 4" in sorok["003-horvath.txt"]["ok"], sorok["003-horvath.txt"]["ok"])
        ellenoriz("no such variant" in sorok["009-balogh.txt"]["ok"], sorok["009-balogh.txt"]["ok"])

        # The same run as JSON: every grade validates against the schema.
        e = futtat(tool, "--ertekel", "--json", "sor", *sorrend)
        ellenoriz(e.returncode == 3, f"--json status {e.returncode}")
        jegyek = json.loads(e.stdout)
        jsonschema.Draft202012Validator(sema).validate(jegyek)
        ellenoriz([j.get("valtozat") for j in jegyek] == [v for (_, v, _) in valaszok.values()], "JSON variants")

        # A class whose answers are all gradable ends with status 0.
        jok = [n for n, (_, _, g) in valaszok.items() if g]
        e = futtat(tool, "--ertekel", "--csv", "sor", *jok)
        ellenoriz(e.returncode == 0 and e.stderr == b"", f"all gradable: {e.returncode} {e.stderr!r}")

        # The set's record of items and weights fixes the maximum instead.
        with open("sor/index.json", encoding="utf-8") as f:
            index = json.load(f)
        index["tetelek"] = {"vesztesegmentes": 1, "kulcsok": 3}
        index["valtozatok"][2]["tetelek"] = {"fedes": 5}
        with open("sor/index.json", "w", encoding="utf-8") as f:
            json.dump(index, f)
        e = futtat(tool, "--ertekel", "--csv", "sor", *jok)
        ellenoriz(e.returncode == 0, f"recorded items: status {e.returncode} {e.stderr!r}")
        _, sorok, _ = jegyzek(e.stdout)
        for nev in jok:
            s = sorok[nev]
            maximum = "5" if s["valtozat"] == "3" else "4"
            ellenoriz(s["max"] == maximum, f"{nev}: max {s['max']} under the record, expected {maximum}")
            ellenoriz(s["lezarasok"] == "", f"{nev}: an item not asked is graded: {s}")
        ellenoriz(sorok["kovacs.txt"]["pont"] == "4", f"kovacs.txt under the record: {sorok['kovacs.txt']}")
        # A malformed record stops the run, naming the valid items.
        index["tetelek"] = {"kulcs": 1}
        with open("sor/index.json", "w", encoding="utf-8") as f:
            json.dump(index, f)
        e = futtat(tool, "--ertekel", "--csv", "sor", "kovacs.txt")
        hibauz = e.stderr.decode("utf-8")
        ellenoriz(e.returncode == 1 and "unknown item: kulcs; the items are: vesztesegmentes," in hibauz,
                  f"malformed record: {e.returncode} {hibauz!r}")
    print("osztaly_feladatsor_teszt: ok")


if __name__ == "__main__":
    main()
