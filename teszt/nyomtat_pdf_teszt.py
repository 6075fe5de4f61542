#!/usr/bin/env python3
"""The printed sheet as a browser prints it: each sheet made by --nyomtat is
printed to PDF with headless Chromium and read back with poppler
(pdftotext -bbox for every word's box, pdftoppm for the pages' images).

It checks that no text lies outside the page's printable area (the page box
less the sheet's 15 mm margins), that every tableau (the students' empty ones
and the solutions' final ones) stands on one page, heading and rows, that
each variant starts a page of its own with its fields (name, Neptun code,
points) once, that the solutions start a new page, that the text is printed
at its size (not shrunk to fit), and that no page is blank.

The sheets: generated sets with letters and with Hungarian words as names,
larger tasks, and a hand-made set at the explanation's limits (40
components by 40 names, and a long name without a break), in both languages.

  teszt/nyomtat_pdf_teszt.py BINARY [CHROMIUM] [PAGES_DIR]

With PAGES_DIR, every page is also written there as a PNG to look at.
"""
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

MM = 72 / 25.4  # points per millimetre
MARGO = 15 * MM  # the sheet's @page margin
TURES = 1.5  # points: a glyph's box may reach a little past its text's line


def hiba(uzenet):
    print("nyomtat_pdf_teszt: " + uzenet, file=sys.stderr)
    sys.exit(1)


def futtat(*args):
    r = subprocess.run(list(args), capture_output=True, text=True)
    if r.returncode != 0:
        hiba("%s failed (%d): %s" % (" ".join(args), r.returncode, r.stderr[-2000:]))
    return r.stdout


def kezi_sor(eszkoz, konyvtar, feladatok):
    """A set whose tasks are `feladatok` (texts): a generated set's index with
    its files replaced and their SHA-256 recorded, as --nyomtat checks it."""
    futtat(eszkoz, "--general", konyvtar, "--darab", str(len(feladatok)), "--mag", "1")
    with open(os.path.join(konyvtar, "index.json"), encoding="utf-8") as f:
        index = json.load(f)
    for v, szoveg in zip(index["valtozatok"], feladatok):
        with open(os.path.join(konyvtar, v["fajl"]), "w", encoding="utf-8") as f:
            f.write(szoveg)
        v["sha256"] = hashlib.sha256(szoveg.encode("utf-8")).hexdigest()
    with open(os.path.join(konyvtar, "index.json"), "w", encoding="utf-8") as f:
        json.dump(index, f)


WORD = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>')
PAGE = re.compile(r'<page width="([\d.]+)" height="([\d.]+)">')


def szavak(pdf):
    """The pages of `pdf` as (width, height, [(x0, y0, x1, y1, word)])."""
    xhtml = futtat("pdftotext", "-bbox", pdf, "-")
    lapok = []
    for resz in xhtml.split("<page ")[1:]:
        m = PAGE.match("<page " + resz)
        lapok.append((float(m.group(1)), float(m.group(2)),
                      [(float(a), float(b), float(c), float(d), w) for a, b, c, d, w in WORD.findall(resz)]))
    return lapok


SOR_MAGASSAG = re.compile(r'<tr style="height:([\d.]+)mm">')


def tablok(html):
    """Each tableau of the sheet, in order: its number of rows, and the
    height of a row in points where the sheet sets it (the empty ones)."""
    ki = []
    for resz in html.split('<table class="tablo')[1:]:
        torzs = resz.split("<tbody>")[1].split("</tbody>")[0]
        m = SOR_MAGASSAG.search(torzs)
        ki.append((torzs.count("<tr"), float(m.group(1)) * MM if m else None))
    return ki


def ellenoriz_lapok(nev, html, pdf, valtozatok, kulcsokkal, nyelv):
    lapok = szavak(pdf)
    if not lapok:
        hiba("%s: the PDF has no page" % nev)
    # No text outside the printable area, no page blank.
    for i, (sz, m, ws) in enumerate(lapok, 1):
        if not ws:
            hiba("%s: page %d is blank" % (nev, i))
        for x0, y0, x1, y1, w in ws:
            if x0 < MARGO - TURES or y0 < MARGO - TURES or x1 > sz - MARGO + TURES or y1 > m - MARGO + TURES:
                hiba("%s: page %d: %r at (%.1f, %.1f)-(%.1f, %.1f) lies outside the printable area of %.1f x %.1f"
                     % (nev, i, w, x0, y0, x1, y1, sz, m))
    # Each variant on pages of its own, each field once on its first page.
    mezok = {"hu": ["Név:", "Neptun-kód:", "Pontszám:"], "en": ["Name:", "Neptun", "Points:"]}[nyelv]
    for mezo in mezok:
        lapjai = [i for i, (_, _, ws) in enumerate(lapok, 1) for *_, w in ws if w == mezo]
        if len(lapjai) != valtozatok or len(set(lapjai)) != valtozatok:
            hiba("%s: %r stands on pages %s, not once on each of %d variants' pages" % (nev, mezo, lapjai, valtozatok))
    elsok = sorted({i for i, (_, _, ws) in enumerate(lapok, 1) for *_, w in ws if w == mezok[0]})
    # The solutions from a page of their own, after every variant's.
    cim = {"hu": "Megoldások", "en": "Solutions"}[nyelv]
    megoldas = [i for i, (_, _, ws) in enumerate(lapok, 1) if any(w == cim for *_, w in ws)]
    if kulcsokkal != bool(megoldas) or (megoldas and megoldas[0] <= elsok[-1]):
        hiba("%s: the solutions' heading on pages %s, the variants start on %s" % (nev, megoldas, elsok))
    # Every tableau on one page: its rows R1 ... Rn in reading order, with
    # the heading's last word before R1, all on one page.
    # The sheet printed at its size, not shrunk to fit something too wide:
    # an empty tableau's rows are as far apart as the sheet sets them (to
    # the pixel, 0.75pt, that Chromium rounds a length to).
    # Reading order is by the words' places on the page (top to bottom, then
    # left to right): pdftotext's own order of a table's cells may differ.
    sorban = [(i, w, y0) for i, (_, _, ws) in enumerate(lapok, 1)
              for x0, y0, _, _, w in sorted(ws, key=lambda s: (round(s[1]), s[0]))]
    elvart = tablok(html)
    talalt = 0
    k = 0
    while k < len(sorban):
        if sorban[k][1] != "R1":
            k += 1
            continue
        if talalt >= len(elvart):
            hiba("%s: more tableaus in the PDF than on the sheet (%d)" % (nev, len(elvart)))
        n, magassag = elvart[talalt]
        lapjai = {sorban[k - 1][0]}
        j, r, y = k, 1, []
        while r <= n and j < len(sorban):
            if sorban[j][1] == "R%d" % r:
                lapjai.add(sorban[j][0])
                y.append(sorban[j][2])
                r += 1
            j += 1
        if r <= n:
            hiba("%s: tableau %d: row R%d not found" % (nev, talalt + 1, r))
        if len(lapjai) != 1:
            hiba("%s: tableau %d (%d rows) is split over pages %s" % (nev, talalt + 1, n, sorted(lapjai)))
        if magassag and n > 1 and abs(y[1] - y[0] - magassag) > 1.0:
            hiba("%s: tableau %d: its rows are %.1fpt apart, not %.1fpt: the sheet was scaled"
                 % (nev, talalt + 1, y[1] - y[0], magassag))
        talalt += 1
        k = j
    if talalt != len(elvart):
        hiba("%s: %d tableaus found in the PDF, the sheet has %d" % (nev, talalt, len(elvart)))
    return len(lapok), talalt


def main():
    eszkoz = os.path.abspath(sys.argv[1])
    chromium = sys.argv[2] if len(sys.argv) > 2 else shutil.which("chromium") or "chromium"
    kep_dir = sys.argv[3] if len(sys.argv) > 3 else None
    munka = tempfile.mkdtemp()
    try:
        sorok = {}
        sorok["betuk"] = os.path.join(munka, "betuk")
        futtat(eszkoz, "--general", sorok["betuk"], "--darab", "8", "--mag", "3")
        sorok["szavak"] = os.path.join(munka, "szavak")
        futtat(eszkoz, "--general", sorok["szavak"], "--darab", "6", "--mag", "5", "--nevek", "szavak")
        sorok["nagy"] = os.path.join(munka, "nagy")
        futtat(eszkoz, "--general", sorok["nagy"], "--darab", "3", "--mag", "11", "--attributumok", "9-10",
               "--semak", "5-6", "--nevek", "szavak")
        # At the explanation's limits: 40 components by 40 names (still
        # explained step by step, so both tableaus are drawn); a long name
        # with nowhere to break beside names of one letter.
        nevek = ["A%d" % i for i in range(1, 41)]
        sorok["hatar"] = os.path.join(munka, "hatar")
        hosszu = "Hallgato" + "Azonosito" * 6
        kezi_sor(eszkoz, sorok["hatar"], [
            "\n".join(",".join(nevek[i:i + 2]) for i in range(40)) + "\n\n" +
            "\n".join("%s->%s" % (nevek[i], nevek[i + 1]) for i in range(0, 39, 2)) + "\n",
            "%s,B,C\nB,C,D\n\n%s->B\nB->D\n" % (hosszu, hosszu),
        ])
        lapok = tablo = 0
        for nev, sor, tobb, kulcsokkal, nyelv in (
                ("betuk", "betuk", [], True, "hu"),
                ("betuk-en", "betuk", ["--nyelv", "en"], True, "en"),
                ("szavak", "szavak", ["--cim", "Adatbázisok ZH <2027. január> & „pótlás”"], True, "hu"),
                ("szavak-feladatok", "szavak", ["--csak-feladatok"], False, "hu"),
                ("nagy-en", "nagy", ["--nyelv", "en", "--title", "Databases: midterm"], True, "en"),
                ("hatar", "hatar", [], True, "hu")):
            html_ut = os.path.join(munka, nev + ".html")
            pdf_ut = os.path.join(munka, nev + ".pdf")
            futtat(eszkoz, "--nyomtat", html_ut, sorok[sor], *tobb)
            futtat(chromium, "--headless", "--no-sandbox", "--disable-gpu", "--no-pdf-header-footer",
                   "--user-data-dir=" + os.path.join(munka, "profil"), "--print-to-pdf=" + pdf_ut,
                   "file://" + html_ut)
            with open(html_ut, encoding="utf-8") as f:
                html = f.read()
            with open(os.path.join(sorok[sor], "index.json"), encoding="utf-8") as f:
                db = len(json.load(f)["valtozatok"])
            n, t = ellenoriz_lapok(nev, html, pdf_ut, db, kulcsokkal, nyelv)
            lapok += n
            tablo += t
            kimenet = os.path.join(kep_dir or munka, nev)
            futtat("pdftoppm", "-r", "50" if kep_dir else "20", "-png", pdf_ut, kimenet)
            for k in sorted(os.listdir(kep_dir or munka)):
                if k.startswith(nev + "-") and k.endswith(".png") and os.path.getsize(os.path.join(kep_dir or munka, k)) < 500:
                    hiba("%s: %s renders blank" % (nev, k))
        print("nyomtat_pdf_teszt: ok (6 sheets, %d pages, %d tableaus each on one page)" % (lapok, tablo))
    finally:
        shutil.rmtree(munka, ignore_errors=True)


if __name__ == "__main__":
    main()
