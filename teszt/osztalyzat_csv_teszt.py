#!/usr/bin/env python3
"""A class graded in one run, read back as a spreadsheet reads the grade book.

    teszt/osztalyzat_csv_teszt.py VESZTESEGMENTES

One task and a class of answers, some of them broken in every way the grader
must survive: a missing file, a directory, JSON nested 100,000 levels deep, a
number out of range, a key given twice, another task's answer, and files
whose names a spreadsheet would run as formulas. `--csv` must grade every
answer, exit with status 3 (graded, something not gradable), write one line
on standard error for each file it could not read (naming that file exactly),
and write a grade book that Python's csv module (its "excel" dialect, the
RFC 4180 quoting spreadsheets share) reads as:
  - the fixed header, whatever the answers hold;
  - one row per answer in the order given, the file cell naming the file read;
  - numbers, "-" (not scored) or empty (not asked, not answered) in the point
    cells, "-" exactly where an item could not be read;
  - no text cell that a spreadsheet would take for a formula. The trigger
    rule modelled: OWASP's CSV Injection page (a cell starting with "=", "+",
    "-", "@", a tab or a carriage return is evaluated by Excel and
    LibreOffice Calc) and OWASP ASVS 5.0 requirement 1.2.10 (such a cell is
    escaped with a leading single quote, inside RFC 4180 quotes, sections
    2.6 and 2.7).
Exits 1 on the first failure, naming it.
"""
import csv
import io
import os
import subprocess
import sys
import tempfile

FEJLEC = ["fajl", "valtozat", "pont", "max", "szazalek", "ertekelheto", "ok",
          "vesztesegmentes", "lezarasok", "kulcsok", "fedes", "normalformak", "fuggosegorzo",
          "elveszett", "javitas", "felbontas3nf", "felbontasBcnf", "tanuSor", "teljesNormalforma",
          "bcnfValasztas"]
KEPLET = ("=", "+", "-", "@", "\t", "\r")


def hiba(uzenet):
    print("osztalyzat_csv_teszt: " + uzenet, file=sys.stderr)
    sys.exit(1)


def ellenoriz(feltetel, uzenet):
    if not feltetel:
        hiba(uzenet)


def szam_e(s):
    try:
        float(s)
        return True
    except ValueError:
        return False


def main():
    tool = sys.argv[1]
    with tempfile.TemporaryDirectory() as d:
        os.chdir(d)
        with open("f.txt", "w") as f:
            f.write("A,B\nB,C\n\nA->B\nB->C\n")
        valaszok = {
            "jo.txt": "vesztesegmentes: igen\nkulcsok: A\n",
            "=1+1.txt": "vesztesegmentes: igen\n",
            "@SUM(A1).txt": "vesztesegmentes: nem\n",
            "+x,\"y\".txt": "kulcsok: A\n",
            "-z.json": '{"kulcsok": [["A"]], "kulcsok": [["B"]], "vesztesegmentes": true}',
            "\tfül.txt": "vesztesegmentes: igen\n",
            "mely.json": '{"kulcsok":' + "[" * 100000 + "]" * 100000 + "}",
            "szam.json": '{"vesztesegmentes": true, "tanuSor": 1e309}',
            "mas.txt": "feladat: " + "0" * 64 + "\nvesztesegmentes: igen\n",
            "ures.txt": "kulcsok: A |\nvesztesegmentes: igen\n",
        }
        for nev, tartalom in valaszok.items():
            with open(nev, "w") as f:
                f.write(tartalom)
        os.mkdir("konyvtar")
        hianyzo = "egy-sokkal-hosszabb-nevu-hianyzo-valasz.txt"
        sorrend = ["jo.txt", hianyzo, "=1+1.txt", "@SUM(A1).txt", "+x,\"y\".txt", "-z.json", "\tfül.txt",
                   "konyvtar", "mely.json", "szam.json", "mas.txt", "ures.txt"]
        p = subprocess.run([tool, "--ertekel", "--csv", "--nyelv=en", "f.txt"] + ["./" + n if n[0] in "-" else n
                                                                                  for n in sorrend],
                           capture_output=True, timeout=60)
        ellenoriz(p.returncode == 3, f"status {p.returncode}, expected 3: {p.stderr!r}")
        hibasorok = p.stderr.decode().splitlines()
        ellenoriz(len(hibasorok) == 2, f"one line per unreadable file expected: {hibasorok!r}")
        ellenoriz(hibasorok[0].startswith(f"vesztesegmentes: {hianyzo}: "), f"the missing file misnamed: {hibasorok[0]!r}")
        ellenoriz(hibasorok[1].startswith("vesztesegmentes: konyvtar: "), f"the directory misnamed: {hibasorok[1]!r}")

        sorok = list(csv.reader(io.StringIO(p.stdout.decode("utf-8"), newline="")))
        ellenoriz(sorok[0] == FEJLEC, f"header: {sorok[0]!r}")
        sorok = sorok[1:]
        ellenoriz(len(sorok) == len(sorrend), f"{len(sorok)} rows for {len(sorrend)} answers")
        for nev, sor in zip(sorrend, sorok):
            ellenoriz(len(sor) == len(FEJLEC), f"{nev!r}: {len(sor)} cells")
            cella = dict(zip(FEJLEC, sor))
            fajl = cella["fajl"]
            for oszlop in ("fajl", "valtozat", "ok"):
                ertek = cella[oszlop]
                ellenoriz(not ertek.startswith(KEPLET), f"{nev!r}: the {oszlop} cell would run as a formula: {ertek!r}")
            if fajl.startswith("'"):
                ellenoriz(fajl[1:].startswith(KEPLET), f"{nev!r}: a quote before a harmless name: {fajl!r}")
                fajl = fajl[1:]
            vart = "./" + nev if nev[0] == "-" else nev
            ellenoriz(fajl == vart, f"the file cell {fajl!r} is not the file read, {vart!r}")
            ellenoriz(cella["ertekelheto"] in ("igen", "nem"), f"{nev!r}: ertekelheto {cella['ertekelheto']!r}")
            ellenoriz((cella["ertekelheto"] == "nem") == (cella["ok"] != ""), f"{nev!r}: ok {cella['ok']!r}")
            for oszlop in FEJLEC[2:5] + FEJLEC[7:]:
                ertek = cella[oszlop]
                ellenoriz(ertek in ("", "-") or szam_e(ertek), f"{nev!r}: the {oszlop} cell {ertek!r}")

        c = {n: dict(zip(FEJLEC, s)) for n, s in zip(sorrend, sorok)}
        ellenoriz(c["jo.txt"]["pont"] == "3" and c["jo.txt"]["max"] == "3" and c["jo.txt"]["szazalek"] == "100",
                  f"jo.txt: {c['jo.txt']!r}")
        ellenoriz(c["jo.txt"]["fedes"] == "", "an item neither asked nor answered is an empty cell")
        for nev in (hianyzo, "konyvtar", "mely.json", "szam.json", "mas.txt"):
            ellenoriz(c[nev]["ertekelheto"] == "nem" and c[nev]["pont"] == "-", f"{nev}: nothing scored: {c[nev]!r}")
        ellenoriz(c[hianyzo]["vesztesegmentes"] == "-", "an unread file's items are not scored")
        ellenoriz("/kulcsok" in c["mely.json"]["ok"], f"mely.json: the place: {c['mely.json']['ok']!r}")
        ellenoriz("/tanuSor" in c["szam.json"]["ok"], f"szam.json: the place: {c['szam.json']['ok']!r}")
        ellenoriz(c["-z.json"]["kulcsok"] == "-" and c["-z.json"]["vesztesegmentes"] == "1",
                  f"a key given twice is not scored, the rest is: {c['-z.json']!r}")
        ellenoriz(c["ures.txt"]["kulcsok"] == "-" and c["ures.txt"]["pont"] == "1",
                  f"a trailing separator is not scored: {c['ures.txt']!r}")
        ellenoriz(c["mas.txt"]["ok"].startswith("line 1: "), f"another task's hash at its line: {c['mas.txt']['ok']!r}")
    print(f"{len(sorrend)} answers, one grade book")


if __name__ == "__main__":
    main()
