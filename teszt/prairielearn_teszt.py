#!/usr/bin/env python3
"""The PrairieLearn export without PrairieLearn or Docker.

A set is generated and exported; then
  - info.json holds only fields PrairieLearn's question schema allows, and its
    uuid is the version-5 UUID of the set's index hash (with the language
    for an export in English, so both can stand in one course);
  - server.py's generate, with a stub of PrairieLearn's data, is deterministic
    for a seed and sets the correct answers from the bank;
  - the external grader, run on a fake /grade tree under a temporary root,
    scores the key's own answer 1 and an answer with a planted error below 1.

    teszt/prairielearn_teszt.py VESZTESEGMENTES
"""
import hashlib
import importlib.util
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import uuid

ENGEDETT = {"uuid", "type", "title", "topic", "tags", "authors", "gradingMethod", "singleVariant",
            "showCorrectAnswer", "partialCredit", "externalGradingOptions", "dependencies", "preferences",
            "sharePublicly", "shareSourcePublicly", "sharingSets", "comment", "clientFiles", "clientTemplates",
            "template", "options", "workspaceOptions"}


def hiba(uzenet):
    print("prairielearn_teszt: " + uzenet, file=sys.stderr)
    sys.exit(1)


def ellenoriz(feltetel, uzenet):
    if not feltetel:
        hiba(uzenet)


def main():
    eszkoz = os.path.abspath(sys.argv[1])
    munka = tempfile.mkdtemp()
    try:
        sor = os.path.join(munka, "sor")
        kerdes = os.path.join(munka, "kerdes")
        subprocess.run([eszkoz, "--general", sor, "--darab", "6", "--mag", "8", "--attributumok", "4-6"], check=True)
        subprocess.run([eszkoz, "--prairielearn", kerdes, sor], check=True)

        with open(os.path.join(kerdes, "info.json"), encoding="utf-8") as f:
            info = json.load(f)
        ellenoriz(set(info) <= ENGEDETT, "info.json fields outside the schema: %s" % (set(info) - ENGEDETT))
        for mezo in ("uuid", "type", "title", "topic"):
            ellenoriz(mezo in info, "info.json lacks " + mezo)
        ellenoriz(info["type"] == "v3", "type")
        with open(os.path.join(sor, "index.json"), "rb") as f:
            index_hash = hashlib.sha256(f.read()).hexdigest()
        ellenoriz(info["uuid"] == str(uuid.uuid5(uuid.NAMESPACE_URL, "vesztesegmentes:" + index_hash)),
                  "uuid is not the version-5 UUID of the index hash: " + info["uuid"])
        angol = os.path.join(munka, "angol")
        subprocess.run([eszkoz, "--prairielearn", angol, sor, "--nyelv", "en"], check=True)
        with open(os.path.join(angol, "info.json"), encoding="utf-8") as f:
            angol_uuid = json.load(f)["uuid"]
        ellenoriz(angol_uuid == str(uuid.uuid5(uuid.NAMESPACE_URL, "vesztesegmentes:" + index_hash + ":en")),
                  "the English export's uuid is not that of the index hash and its language: " + angol_uuid)

        spec = importlib.util.spec_from_file_location("server", os.path.join(kerdes, "server.py"))
        server = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(server)
        with open(os.path.join(kerdes, "bank.json"), encoding="utf-8") as f:
            bank = json.load(f)["valtozatok"]
        ellenoriz(len(bank) == 6, "the bank holds every variant")

        def general(mag):
            data = {"variant_seed": mag, "params": {}, "correct_answers": {}, "options": {}}
            server.generate(data)
            json.dumps(data)  # everything in data must be JSON
            return data

        # Every mustache tag of question.html names a parameter generate sets.
        with open(os.path.join(kerdes, "question.html"), encoding="utf-8") as f:
            html = f.read()
        ellenoriz("&#123;" not in html, "a mustache tag was escaped")
        minta = general(3)["params"]
        komponens = minta["komponensek"][0]
        for cimke in re.findall(r"\{\{([#/]?)([^}]*)\}\}", html):
            nev = cimke[1]
            if nev.startswith("params."):
                ellenoriz(nev[len("params."):] in minta, "question.html uses unknown " + nev)
            else:
                ellenoriz(nev in komponens, "question.html uses unknown " + nev)
        ellenoriz("{{params.teljes}}" in html and "{{#params.komponensek}}" in html, "the tags are in place")

        latott = set()
        for mag in (0, 1, 7, 12345, 2**31 - 1):
            a, b = general(mag), general(mag)
            ellenoriz(a == b, "generate is not deterministic for seed %d" % mag)
            v = bank[mag % len(bank)]
            latott.add(v["fajl"])
            ellenoriz(a["params"]["fajl"] == v["fajl"], "seed %d picks %s" % (mag, a["params"]["fajl"]))
            ellenoriz(a["correct_answers"]["vesztesegmentes"] == ("igen" if v["vesztesegmentes"] else "nem"),
                      "verdict of seed %d" % mag)
            for i, nf in enumerate(v["normalformak"]):
                ellenoriz(a["correct_answers"]["nf%d" % (i + 1)] == nf, "normal form %d of seed %d" % (i + 1, mag))
        ellenoriz(len(latott) > 1, "different seeds pick different variants")

        # The external grader on a fake /grade tree.
        def ertekel(valaszok, params):
            gyoker = os.path.join(munka, "grade")
            shutil.rmtree(gyoker, ignore_errors=True)
            shutil.copytree(os.path.join(kerdes, "tests"), os.path.join(gyoker, "tests"))
            os.makedirs(os.path.join(gyoker, "data"))
            with open(os.path.join(gyoker, "data", "data.json"), "w", encoding="utf-8") as f:
                json.dump({"params": params, "submitted_answers": valaszok}, f)
            kornyezet = dict(os.environ, VESZT_GRADE_ROOT=gyoker, VESZTESEGMENTES=eszkoz)
            subprocess.run([sys.executable, os.path.join(gyoker, "tests", "ertekel.py")], check=True, env=kornyezet)
            with open(os.path.join(gyoker, "results", "results.json"), encoding="utf-8") as f:
                return json.load(f)

        ertekelt = 0
        for mag in range(len(bank)):
            d = general(mag)
            c, p = d["correct_answers"], d["params"]
            if not c["kulcsok"] or not c["bcnf"]:
                continue
            ertekelt += 1
            # The key's answer in another order gets full marks.
            kulcsok = " | ".join(reversed(c["kulcsok"].split(" | ")))
            jo = ertekel({"kulcsok": kulcsok, "bcnf": c["bcnf"]}, p)
            ellenoriz(jo["gradable"] is True, "the key's answer is gradable: %s" % jo)
            ellenoriz(abs(jo["score"] - 1) < 1e-9, "the key's answer scores 1: %s" % jo)
            ellenoriz({t["name"] for t in jo["tests"]} == {"kulcsok", "felbontasBcnf"}, "one test per item: %s" % jo)
            # The whole schema as the key: a superkey, not minimal.
            if c["kulcsok"] != p["teljes"]:
                rossz = ertekel({"kulcsok": p["teljes"], "bcnf": c["bcnf"]}, p)
                ellenoriz(rossz["score"] < 1, "a planted error scores below 1: %s" % rossz)
            # The whole schema unsplit is no BCNF answer where the tool split it.
            if len(bank[mag % len(bank)]["bcnf"]) > 1:
                rossz = ertekel({"kulcsok": c["kulcsok"], "bcnf": p["teljes"]}, p)
                ellenoriz(rossz["score"] < 1, "an unsplit schema scores below 1: %s" % rossz)
        ellenoriz(ertekelt > 0, "some variant was graded")
        print("prairielearn_teszt: ok (%d variants graded)" % ertekelt)
    finally:
        shutil.rmtree(munka, ignore_errors=True)


if __name__ == "__main__":
    main()
