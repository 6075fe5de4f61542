#!/usr/bin/env python3
"""The PrairieLearn export, run through a model of PrairieLearn's own code.

PrairieLearn itself cannot run here (its elements need lxml, chevron and
PrairieLearn's Python library, its server Node.js and PostgreSQL, its grader
Docker). Each step of a question's life is therefore modelled below by the
rule of PrairieLearn's code it follows, quoting the file; all of them were
read at PrairieLearn commit 88fb8556a7a1768e2082736be9095241b11238d7 (PL
below), the libraries PL renders with at the commits named where they are
used. The tool's own output is never taken as the platform's truth: the
export's files go through the model, and what the model says a student sees
and scores is checked.

    teszt/prairielearn_teszt.py VESZTESEGMENTES
"""
import hashlib
import html
import importlib.util
import itertools
import json
import os
import random
import re
import shutil
import string
import subprocess
import sys
import tempfile
import uuid

PL = "PL apps/prairielearn/"

# PL src/schemas/infoQuestion.ts: the fields of a question's info.json.
ENGEDETT = {"uuid", "type", "title", "topic", "tags", "authors", "gradingMethod", "singleVariant",
            "showCorrectAnswer", "partialCredit", "externalGradingOptions", "dependencies", "preferences",
            "sharePublicly", "shareSourcePublicly", "sharingSets", "comment", "clientFiles", "clientTemplates",
            "template", "options", "workspaceOptions"}

KEP = "tanszek/vesztesegmentes-ertekelo:1.0"


def hiba(uzenet):
    print("prairielearn_teszt: " + uzenet, file=sys.stderr)
    sys.exit(1)


def ellenoriz(feltetel, uzenet):
    if not feltetel:
        hiba(uzenet)


# --- question.html through mustache -----------------------------------------
# PL src/question-servers/freeform.ts, execTemplate: question.html is
# rendered by mustache.render(rawFile, data) (the mustache package, 4.x; the
# rules below are mustache.js at 972fd2b2, mustache.js: lookup through the
# context stack, dotted names, sections over lists and values, and escapeHtml
# with its entityMap) before any element sees it.
MUSTACHE_ESCAPE = {"&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&#39;", "/": "&#x2F;",
                   "`": "&#x60;", "=": "&#x3D;"}


def mustache(sablon, adat):
    cimke = re.compile(r"\{\{([#/^{]?)\s*([^}]*?)\s*\}?\}\}")

    def keres(nev, verem):
        if nev == ".":
            return verem[-1]
        elso, *tobbi = nev.split(".")
        for ctx in reversed(verem):
            if isinstance(ctx, dict) and elso in ctx:
                ertek = ctx[elso]
                for t in tobbi:
                    ertek = ertek.get(t) if isinstance(ertek, dict) else None
                return ertek
        return None

    def render(s, verem):
        ki, i = [], 0
        while True:
            m = cimke.search(s, i)
            if not m:
                ki.append(s[i:])
                return "".join(ki)
            ki.append(s[i:m.start()])
            jel, nev = m.group(1), m.group(2)
            if jel in ("#", "^"):
                # The matching close tag, sections of the same name nested.
                melyseg, j = 1, m.end()
                while True:
                    z = cimke.search(s, j)
                    ellenoriz(z is not None, "mustache: {{%s%s}} is not closed" % (jel, nev))
                    if z.group(2) == nev and z.group(1) in ("#", "^"):
                        melyseg += 1
                    elif z.group(2) == nev and z.group(1) == "/":
                        melyseg -= 1
                        if melyseg == 0:
                            break
                    j = z.end()
                belso = s[m.end():z.start()]
                ertek = keres(nev, verem)
                ures = ertek in (None, False, "") or (isinstance(ertek, list) and not ertek)
                if jel == "^":
                    if ures:
                        ki.append(render(belso, verem))
                elif isinstance(ertek, list):
                    for e in ertek:
                        ki.append(render(belso, verem + [e]))
                elif not ures:
                    ki.append(render(belso, verem + [ertek]))
                i = z.end()
                continue
            ertek = keres(nev, verem)
            szoveg = "" if ertek is None else str(ertek)
            ki.append(szoveg if jel == "{" else "".join(MUSTACHE_ESCAPE.get(c, c) for c in szoveg))
            i = m.end()

    return render(sablon, [adat])


# --- the elements ------------------------------------------------------------
ATTR = re.compile(r'([\w-]+)="([^"]*)"')


def attributumok(s):
    # lxml.html (PL elements' fragment_fromstring) unescapes attribute values.
    return {k: html.unescape(v) for k, v in ATTR.findall(s)}


def elemek(kesz_html):
    """The elements of rendered question.html, in document order."""
    ki = []
    for m in re.finditer(r"<(pl-multiple-choice|pl-string-input)\b([^>]*)>(.*?)</\1>", kesz_html, re.S):
        valaszok = [(attributumok(a.group(1)), a.group(2))
                    for a in re.finditer(r"<pl-answer\b([^>]*)>(.*?)</pl-answer>", m.group(3), re.S)]
        ki.append((m.group(1), attributumok(m.group(2)), valaszok))
    return ki


# PL python/prairielearn/html_utils.py, _PL_BOOLEAN_TRUE and _PL_BOOLEAN_FALSE
# (get_boolean_attrib).
IGAZ = {"true", "t", "1", "True", "T", "TRUE", "yes", "y", "Yes", "Y", "YES"}
HAMIS = {"false", "f", "0", "False", "F", "FALSE", "no", "n", "No", "N", "NO"}


def logikai(attr, nev, alap):
    if nev not in attr:
        return alap
    ertek = attr[nev]
    if ertek in IGAZ:
        return True
    if ertek in HAMIS:
        return False
    raise ValueError('Attribute "%s" must be a boolean value, got "%s"' % (nev, ertek))


# PL elements/pl-multiple-choice/schemas/pl-multiple-choice.json and
# pl-answer.json, pl-string-input/schemas/pl-string-input.json: the
# attributes each element takes (validate_element_tree refuses others).
MC_ATTR = {"all-of-the-above", "all-of-the-above-feedback", "allow-blank", "answers-name", "aria-label",
           "builtin-grading", "display", "external-json", "external-json-correct-key",
           "external-json-incorrect-key", "fixed-order", "hide-letter-keys", "hide-score-badge", "inline",
           "none-of-the-above", "none-of-the-above-feedback", "number-answers", "order", "placeholder", "size",
           "weight"}
ANSWER_ATTR = {"correct", "feedback", "score"}
SI_ATTR = {"allow-blank", "answers-name", "aria-label", "correct-answer", "correct-answer-format", "display",
           "escape-unicode", "ignore-case", "initial-value", "label", "multiline", "normalize-to-ascii",
           "placeholder", "remove-leading-trailing", "remove-spaces", "show-help-text", "show-score", "size",
           "suffix", "weight"}


def kulcsok():
    # PL python/prairielearn/misc_utils.py, iter_keys: a, b, ..., z, aa, ...
    return ("".join(s) for n in itertools.count(1) for s in itertools.product(string.ascii_lowercase, repeat=n))


def mc_prepare(attr, valaszok, data):
    # PL elements/pl-multiple-choice/pl-multiple-choice.py, prepare() and
    # prepare_answers_to_display() as far as this question's attributes reach
    # (no all/none of the above, no number-answers, order fixed).
    ellenoriz(set(attr) <= MC_ATTR, "pl-multiple-choice attributes outside its schema: %s" % (set(attr) - MC_ATTR))
    name = attr["answers-name"]
    if attr.get("display") != "dropdown" and ("size" in attr or "placeholder" in attr):
        raise ValueError('"placeholder" attribute on "%s" should only be set if display is "dropdown".' % name)
    if name in data["params"]:
        raise ValueError("Duplicate params variable name: %s" % name)
    if name in data["correct_answers"]:
        raise ValueError("Duplicate correct_answers variable name: %s" % name)
    helyes, hibas = [], []
    for idx, (a, belso) in enumerate(valaszok):
        ellenoriz(set(a) <= ANSWER_ATTR, "pl-answer attributes outside its schema: %s" % (set(a) - ANSWER_ATTR))
        (helyes if logikai(a, "correct", False) else hibas).append((idx, belso))
    szovegek = [b.strip() for _, b in helyes + hibas]
    if len(set(szovegek)) != len(szovegek):
        raise ValueError("pl-multiple-choice element has duplicate choices")
    if logikai(attr, "builtin-grading", True) and not helyes:
        raise ValueError("pl-multiple-choice element must have at least 1 correct answer, or add "
                         "none-of-the-above set to \"correct\" or \"random\"")
    ellenoriz(attr.get("order") == "fixed", "the drop-downs keep their order")
    # One correct option is sampled, the others dropped; then all incorrect.
    mutatott = sorted(random.sample(helyes, min(1, len(helyes))) + hibas)
    megjelenitett, jo = [], None
    for key, (idx, belso) in zip(kulcsok(), mutatott):
        v = {"key": key, "html": belso, "feedback": None, "score": 1.0 if (idx, belso) in helyes else 0.0}
        megjelenitett.append(v)
        if (idx, belso) in helyes:
            jo = v
    data["params"][name] = megjelenitett
    data["correct_answers"][name] = jo


def si_prepare(attr, data):
    # PL elements/pl-string-input/pl-string-input.py, prepare(), with
    # python/prairielearn/grading_utils.py, check_answers_names().
    ellenoriz(set(attr) <= SI_ATTR, "pl-string-input attributes outside its schema: %s" % (set(attr) - SI_ATTR))
    name = attr["answers-name"]
    if name.strip() == "":
        raise KeyError('"answers-name" attribute cannot be empty')
    if name in data["answers_names"]:
        raise KeyError('Duplicate "answers-name" attribute: "%s"' % name)
    data["answers_names"][name] = True
    if "correct-answer" in attr:
        if name in data["correct_answers"]:
            raise RuntimeError('Duplicate correct_answers variable name: "%s"' % name)
        data["correct_answers"][name] = attr["correct-answer"]


def prepare(sablon, data):
    # PL src/question-servers/freeform.ts, processQuestion: generate() is
    # server.py's alone; prepare() runs the elements of the rendered
    # question.html, then server.py's (this one has none).
    data["answers_names"] = {}
    for fajta, attr, valaszok in elemek(mustache(sablon, data)):
        if fajta == "pl-multiple-choice":
            mc_prepare(attr, valaszok, data)
        else:
            si_prepare(attr, data)


def parse(sablon, data):
    # PL pl-multiple-choice.py parse() and pl-string-input.py parse(); then
    # freeform.ts: any format error makes the submission not gradable, and
    # lib/grading.ts selectSubmissionForGrading grades no such submission.
    for fajta, attr, _ in elemek(mustache(sablon, data)):
        name = attr["answers-name"]
        if fajta == "pl-multiple-choice":
            kulcs = data["submitted_answers"].get(name, "") or ""
            if kulcs == "" and not logikai(attr, "allow-blank", False):
                data["format_errors"][name] = "No answer was submitted."
            elif kulcs not in {a["key"] for a in data["params"][name]}:
                data["format_errors"][name] = "Invalid choice: " + html.escape(kulcs)
        else:
            a = data["submitted_answers"].get(name)
            if a is None:
                data["format_errors"][name] = "No submitted answer."
                continue
            if logikai(attr, "remove-leading-trailing", False):
                a = a.strip()
            if not a and not logikai(attr, "allow-blank", False):
                data["format_errors"][name] = "Invalid format. The submitted answer was left blank."
                data["submitted_answers"][name] = None
            else:
                data["submitted_answers"][name] = a
    return not data["format_errors"]


def belso_ertekeles(sablon, data, partial_credit):
    # Internal grading. PL pl-multiple-choice.py grade(): the chosen option's
    # score (1 for the correct key); pl-string-input.py grade(): the string
    # itself compared, after remove-leading-trailing; both through
    # grading_utils.py grade_answer_parameterized (partial_scores[name] =
    # {score, weight}, weight default 1). freeform.ts processQuestionHtml
    # then sets score to the weighted mean (partialCredit) before server.py's
    # grade() runs, which may change both.
    data["partial_scores"] = {}
    for fajta, attr, _ in elemek(mustache(sablon, data)):
        name = attr["answers-name"]
        weight = int(attr.get("weight", "1"))
        resz = {"score": 0.0, "weight": weight}
        data["partial_scores"][name] = resz
        if name not in data["submitted_answers"]:
            continue
        sub = data["submitted_answers"][name]
        if fajta == "pl-multiple-choice":
            jo = (data["correct_answers"].get(name) or {}).get("key")
            resz["score"] = next((o["score"] for o in data["params"][name] if o["key"] == sub), 0.0)
            if sub == jo:
                resz["score"] = 1.0
        else:
            if name not in data["correct_answers"]:
                del data["partial_scores"][name]
                continue
            a_tru, a_sub = str(data["correct_answers"][name]), str(sub)
            if logikai(attr, "remove-leading-trailing", False):
                a_tru, a_sub = a_tru.strip(), a_sub.strip()
            resz["score"] = 1.0 if a_tru == a_sub else 0.0
    ossz = sum(r["weight"] for r in data["partial_scores"].values())
    data["score"] = sum(r["score"] * r["weight"] for r in data["partial_scores"].values()) / (ossz or 1)
    ellenoriz(partial_credit, "info.json asks for partial credit")


# --- what the student sees of the external grader's results ----------------
def chevron_escape(s):
    # chevron at 5e1c1282, renderer.py _html_escape: {{x}} in
    # PL elements/pl-external-grader-results/pl-external-grader-results.mustache
    # (the format errors, a test's name) is escaped so.
    s = s.replace("&", "&amp;")
    for c, e in (('"', "&quot;"), ("<", "&lt;"), (">", "&gt;")):
        s = s.replace(c, e)
    return s


def ansi2html_escape(s):
    # ansi2html at 6e5ed910, src/ansi2html/converter.py: Ansi2HTMLConverter's
    # escaped=True default; PL pl-external-grader-results.py renders each
    # message as {{{ansi_to_html(message)}}}.
    for c, e in (("&", "&amp;"), ("<", "&lt;"), (">", "&gt;")):
        s = s.replace(c, e)
    return s


def eredmeny_feldolgoz(kilepes, results_json):
    # PL apps/grader-host/src/index.ts: a container that exits non-zero has
    # not succeeded and its results.json is not read; PL
    # src/lib/externalGraderCommon.ts makeGradingResult: a score that is
    # there must be a number, format_errors a string or an array of strings.
    if kilepes != 0:
        return {"succeeded": False}
    r = json.loads(results_json)
    ellenoriz("score" not in r or isinstance(r["score"], (int, float)), "score is a number: %s" % r)
    hibak = r.get("format_errors", [])
    hibak = [hibak] if isinstance(hibak, str) else hibak
    ellenoriz(all(isinstance(h, str) for h in hibak), "format_errors are strings: %s" % r)
    # docs/externalGrading.md: gradable false needs no score; gradable true
    # has one in [0, 1]; points and max_points on every test, or on none.
    gradable = r.get("gradable", True)
    if gradable:
        ellenoriz(0 <= r["score"] <= 1, "the score is in [0, 1]: %s" % r)
    tesztek = r.get("tests", [])
    ellenoriz(all("points" in t and "max_points" in t for t in tesztek), "every test has its points: %s" % r)
    return {"succeeded": True, "results": r, "gradable": gradable,
            "format_errors_html": [chevron_escape(h) for h in hibak],
            "messages_html": [ansi2html_escape(t.get("message", "")) for t in tesztek]}


def main():
    eszkoz = os.path.abspath(sys.argv[1])
    munka = tempfile.mkdtemp()
    random.seed(12345)
    try:
        sor = os.path.join(munka, "sor")
        subprocess.run([eszkoz, "--general", sor, "--darab", "6", "--mag", "8", "--attributumok", "4-6"], check=True)

        def export(cel, *tobb):
            subprocess.run([eszkoz, "--prairielearn", cel, sor, "--kep", KEP] + list(tobb), check=True)
            with open(os.path.join(cel, "info.json"), encoding="utf-8") as f:
                info = json.load(f)
            with open(os.path.join(cel, "question.html"), encoding="utf-8") as f:
                sablon = f.read()
            spec = importlib.util.spec_from_file_location("server_" + os.path.basename(cel),
                                                          os.path.join(cel, "server.py"))
            server = importlib.util.module_from_spec(spec)
            spec.loader.exec_module(server)
            with open(os.path.join(cel, "bank.json"), encoding="utf-8") as f:
                bank = json.load(f)["valtozatok"]
            return info, sablon, server, bank

        kerdes = os.path.join(munka, "kerdes")
        info, sablon, server, bank = export(kerdes)
        angol = os.path.join(munka, "angol")
        info_en, sablon_en, server_en, _ = export(angol, "--nyelv", "en")

        # info.json: the schema's fields; the grader's image as given; the
        # uuid of the index hash (with the language in English).
        ellenoriz(set(info) <= ENGEDETT, "info.json fields outside the schema: %s" % (set(info) - ENGEDETT))
        ellenoriz(info["type"] == "v3" and info["gradingMethod"] == "External", "a v3 question graded externally")
        ellenoriz(info["externalGradingOptions"]["image"] == KEP, "the grader's image is the one given")
        with open(os.path.join(sor, "index.json"), "rb") as f:
            index_hash = hashlib.sha256(f.read()).hexdigest()
        ellenoriz(info["uuid"] == str(uuid.uuid5(uuid.NAMESPACE_URL, "vesztesegmentes:" + index_hash)),
                  "uuid is not the version-5 UUID of the index hash: " + info["uuid"])
        ellenoriz(info_en["uuid"] == str(uuid.uuid5(uuid.NAMESPACE_URL, "vesztesegmentes:" + index_hash + ":en")),
                  "the English export's uuid is not that of the index hash and its language")
        with open(os.path.join(kerdes, "Dockerfile"), encoding="utf-8") as f:
            dockerfile = f.read()
        ellenoriz("docker build -t %s ." % KEP in dockerfile and "docker push %s" % KEP in dockerfile,
                  "the Dockerfile says how to build and push the image it is named as")

        # --prairielearn without the image is a wrong command line (status 2,
        # the option named): a bare name is an official Docker Hub image,
        # which PL apps/grader-host/src/index.ts cannot pull for a course
        # ("Could not pull Docker image").
        for tobb in ([], ["--kep", "vesztesegmentes-ertekelo"]):
            futas = subprocess.run([eszkoz, "--prairielearn", os.path.join(munka, "nincs"), sor] + tobb,
                                   capture_output=True, text=True)
            ellenoriz(futas.returncode == 2 and "--kep" in futas.stderr.splitlines()[0],
                      "status 2 naming --kep for %s: %d %s" % (tobb, futas.returncode, futas.stderr))
            ellenoriz(not os.path.exists(os.path.join(munka, "nincs")), "nothing written on a wrong command line")

        def variant(srv, tmpl, mag):
            # PL freeform.ts: generate() (server.py), then prepare().
            data = {"variant_seed": mag, "params": {}, "correct_answers": {}, "options": {}}
            srv.generate(data)
            json.dumps(data)  # PL stores data as JSON
            prepare(tmpl, data)
            return data

        # Every variant of both languages prepares without an error: no
        # params or correct_answers key is an element's answers-name, every
        # drop-down has its one correct option and shows all its options.
        for srv, tmpl in ((server, sablon), (server_en, sablon_en)):
            latott = set()
            for mag in range(len(bank)):
                try:
                    d = variant(srv, tmpl, mag)
                except (ValueError, KeyError, RuntimeError) as e:
                    hiba("variant %d is broken in PrairieLearn: %s" % (mag, e))
                latott.add(d["params"]["fajl"])
                v = bank[mag % len(bank)]
                ellenoriz(d == variant(srv, tmpl, mag), "generate is deterministic for seed %d" % mag)
                ellenoriz(len(d["params"]["vesztesegmentes"]) == 2, "both verdicts offered")
                for i, nf in enumerate(v["normalformak"]):
                    if nf is None:
                        ellenoriz("nf%d" % (i + 1) not in d["params"], "an undecided form is not asked")
                        continue
                    opciok = d["params"]["nf%d" % (i + 1)]
                    ellenoriz([o["html"] for o in opciok] == ["1NF", "2NF", "3NF", "BCNF"], "every form offered")
                    ellenoriz(d["correct_answers"]["nf%d" % (i + 1)]["html"] == nf, "the correct form is the key's")
            ellenoriz(len(latott) == len(bank), "the seeds reach every variant")

        # The drop-downs' placeholder is in the question's language: PL
        # pl-multiple-choice.py, PLACEHOLDER_DEFAULT is English.
        helyek = {}
        for nyelv, tmpl in (("hu", sablon), ("en", sablon_en)):
            mc = [a for f, a, _ in elemek(mustache(tmpl, variant(server, tmpl, 0))) if f == "pl-multiple-choice"]
            ellenoriz(all("placeholder" in a for a in mc), "every drop-down sets its placeholder")
            helyek[nyelv] = {a["placeholder"] for a in mc}
        ellenoriz(len(helyek["hu"]) == 1 and helyek["hu"] != helyek["en"] and helyek["hu"] != {"Select an option"},
                  "the Hungarian placeholder is Hungarian: %s" % helyek)

        # Each component's question takes the article its number is said
        # with ("Az 1.", "A 2."), in the rendered page of every variant.
        for mag in range(len(bank)):
            d = variant(server, sablon, mag)
            kesz = html.unescape(mustache(sablon, d))
            for k in d["params"]["komponensek"]:
                eleje = ("Az %d." if k["sorszam"] in (1, 5) else "A %d.") % k["sorszam"]
                ellenoriz(eleje + " komponens (" + k["nevek"] + ")" in kesz,
                          "variant %d asks component %d as %r: %s" % (mag, k["sorszam"], eleje, kesz))
            kesz_en = html.unescape(mustache(sablon_en, variant(server_en, sablon_en, mag)))
            ellenoriz("The highest normal form of component 1 (" in kesz_en, "the English question: " + kesz_en)

        # The external grader on a fake /grade tree: PL
        # src/lib/externalGraderCommon.ts copies the question's tests/ to
        # /grade/tests and writes data.json with these fields.
        def kulso(kerdes_dir, data, valaszok):
            data = json.loads(json.dumps(data))
            data.update(submitted_answers=dict(valaszok), format_errors={}, partial_scores={}, feedback={})
            if not parse(sablon_of[kerdes_dir], data):
                return {"parse_errors": data["format_errors"]}
            gyoker = os.path.join(munka, "grade")
            shutil.rmtree(gyoker, ignore_errors=True)
            shutil.copytree(os.path.join(kerdes_dir, "tests"), os.path.join(gyoker, "tests"))
            os.makedirs(os.path.join(gyoker, "data"))
            with open(os.path.join(gyoker, "data", "data.json"), "w", encoding="utf-8") as f:
                json.dump({"params": data["params"], "correct_answers": data["correct_answers"],
                           "submitted_answers": data["submitted_answers"], "format_errors": {},
                           "partial_scores": {}, "score": 0, "feedback": {}, "variant_seed": data["variant_seed"],
                           "options": {}, "raw_submitted_answers": dict(valaszok), "gradable": True}, f)
            kornyezet = dict(os.environ, VESZT_GRADE_ROOT=gyoker, VESZTESEGMENTES=eszkoz)
            futas = subprocess.run([sys.executable, os.path.join(gyoker, "tests", "ertekel.py")], env=kornyezet,
                                   capture_output=True, text=True)
            szoveg = ""
            if futas.returncode == 0:
                with open(os.path.join(gyoker, "results", "results.json"), encoding="utf-8") as f:
                    szoveg = f.read()
            e = eredmeny_feldolgoz(futas.returncode, szoveg)
            e["valasz"] = os.path.join(gyoker, "results", "valasz.txt")
            return e

        sablon_of = {kerdes: sablon, angol: sablon_en}

        def kulcs_of(data, nev, szoveg):
            return next(o["key"] for o in data["params"][nev] if o["html"] == szoveg)

        def jo_valaszok(data, v, igen, nem):
            a = {"vesztesegmentes": kulcs_of(data, "vesztesegmentes", igen if v["vesztesegmentes"] else nem)}
            if v["teljesNormalforma"] is not None:
                a["teljesnf"] = kulcs_of(data, "teljesnf", v["teljesNormalforma"])
            for i, nf in enumerate(v["normalformak"]):
                if nf is not None:
                    a["nf%d" % (i + 1)] = kulcs_of(data, "nf%d" % (i + 1), nf)
            # The keys in another order, names in each reversed, with spaces.
            a["kulcsok"] = " | ".join(" , ".join(reversed(k)) for k in reversed(v["kulcsok"] or []))
            a["bcnf"] = " | ".join(",".join(s) for s in reversed(v["bcnf"] or []))
            return a

        def pontok(e):
            return {t["name"]: (t["points"], t["max_points"]) for t in e["results"]["tests"]}

        with open(os.path.join(kerdes, "tests", "beallitas.json"), encoding="utf-8") as f:
            cimke = json.load(f)["tetelek"]
        ertekelt = 0
        for mag in range(len(bank)):
            v = bank[mag]
            if not v["kulcsok"] or not v["bcnf"]:
                continue
            ertekelt += 1
            d = variant(server, sablon, mag)
            jo = jo_valaszok(d, v, "igen", "nem")
            e = kulso(kerdes, d, jo)
            ellenoriz(e.get("succeeded") and e["gradable"], "the key's answer is graded: %s" % e)
            ellenoriz(abs(e["results"]["score"] - 1) < 1e-9, "the key's answer scores 1: %s" % e)
            ellenoriz(set(pontok(e)) == set(cimke.values()), "one test per item asked: %s" % e)

            # The drop-downs count: a wrong verdict, a wrong form.
            rossz = dict(jo, vesztesegmentes=kulcs_of(d, "vesztesegmentes", "nem" if v["vesztesegmentes"] else "igen"))
            e = kulso(kerdes, d, rossz)
            ellenoriz(e["results"]["score"] < 1 and pontok(e)[cimke["vesztesegmentes"]][0] == 0,
                      "a wrong verdict costs its points: %s" % e)
            masik = "1NF" if v["normalformak"][0] != "1NF" else "BCNF"
            e = kulso(kerdes, d, dict(jo, nf1=kulcs_of(d, "nf1", masik)))
            ellenoriz(e["results"]["score"] < 1 and pontok(e)[cimke["normalformak"]][0] <
                      pontok(e)[cimke["normalformak"]][1], "a wrong normal form costs points: %s" % e)
            # The whole schema's form counts too (asked when the tool decided it).
            ellenoriz((v["teljesNormalforma"] is not None) == ("teljesnf" in d["params"]),
                      "the whole schema's form is asked exactly when decided")
            if v["teljesNormalforma"] is not None:
                masik = "1NF" if v["teljesNormalforma"] != "1NF" else "BCNF"
                e = kulso(kerdes, d, dict(jo, teljesnf=kulcs_of(d, "teljesnf", masik)))
                ellenoriz(pontok(e)[cimke["teljesNormalforma"]][0] == 0 and e["results"]["score"] < 1,
                          "a wrong form of the whole schema costs its points: %s" % e)
            # The whole schema as a key: a superkey, not minimal.
            teljes = d["params"]["teljes"]
            if [teljes.split(",")] != v["kulcsok"]:
                e = kulso(kerdes, d, dict(jo, kulcsok=teljes))
                ellenoriz(pontok(e)[cimke["kulcsok"]][0] < pontok(e)[cimke["kulcsok"]][1],
                          "a superkey as the key costs points: %s" % e)
            # A drop-down left empty is PL's own format error: never graded.
            e = kulso(kerdes, d, {k: x for k, x in jo.items() if k != "vesztesegmentes"})
            ellenoriz(e.get("parse_errors", {}).get("vesztesegmentes") == "No answer was submitted.",
                      "an unanswered drop-down is not graded: %s" % e)

            # Internal grading (if a course switches the question to it):
            # the keys in another order lose nothing.
            di = json.loads(json.dumps(d))
            di.update(submitted_answers=dict(jo), format_errors={}, partial_scores={}, feedback={})
            ellenoriz(parse(sablon, di), "the right answer parses")
            belso_ertekeles(sablon, di, info["partialCredit"])
            server.grade(di)
            ellenoriz(abs(di["score"] - 1) < 1e-9 and di["partial_scores"]["kulcsok"]["score"] == 1,
                      "Internal grading gives the key's answer in another order full marks: %s" % di["partial_scores"])
            if [teljes.split(",")] != v["kulcsok"]:
                di["submitted_answers"]["kulcsok"] = jo["kulcsok"] + " | " + teljes
                belso_ertekeles(sablon, di, True)
                server.grade(di)
                ellenoriz(di["partial_scores"]["kulcsok"]["score"] < 1 and di["score"] < 1,
                          "Internal grading: a wrong key added costs points: %s" % di["partial_scores"])
        ellenoriz(ertekelt > 0, "some variant was graded")

        # An answer the tool cannot read: not gradable, and the student is
        # told where and why, as plain text that PL escapes once when it
        # shows it (so a name like <b> reads as <b>, neither markup nor
        # "&lt;b&gt;").
        d = variant(server, sablon, 0)
        v = bank[0]
        e = kulso(kerdes, d, dict(jo_valaszok(d, v, "igen", "nem"), kulcsok="A,<b>"))
        ellenoriz(e["succeeded"] and e["gradable"] is False, "an unreadable key is not gradable: %s" % e)
        ellenoriz(len(e["format_errors_html"]) == 1 and e["format_errors_html"][0].startswith(cimke["kulcsok"] + ": ")
                  and "&lt;b&gt;" in e["format_errors_html"][0] and "&amp;" not in e["format_errors_html"][0],
                  "the format error names the item and shows <b> as text: %s" % e)

        # The English question's feedback is English: the same answer graded
        # by the tool in each language, against what the grader wrote.
        d = variant(server_en, sablon_en, 1)
        v = bank[1]
        jo = jo_valaszok(d, v, "yes", "no")
        e = kulso(angol, d, dict(jo, vesztesegmentes=kulcs_of(d, "vesztesegmentes", "no" if v["vesztesegmentes"]
                                                                 else "yes")))
        uzenetek = {}
        for nyelv in ("en", "hu"):
            futas = subprocess.run([eszkoz, "--ertekel", "--json", "--nyelv", nyelv, "--pontozas",
                                    os.path.join(angol, "tests", "pontozas.json"), os.path.join(sor, v["fajl"]),
                                    e["valasz"]], capture_output=True, text=True)
            uzenetek[nyelv] = [t["uzenet"] for t in json.loads(futas.stdout)["tetelek"]]
        irt = [t["message"] for t in e["results"]["tests"]]
        ellenoriz(uzenetek["en"] != uzenetek["hu"] and irt == uzenetek["en"],
                  "the English question's feedback is English: %s" % irt)
        print("prairielearn_teszt: ok (%d variants graded)" % ertekelt)
    finally:
        shutil.rmtree(munka, ignore_errors=True)


if __name__ == "__main__":
    main()
