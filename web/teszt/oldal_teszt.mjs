// Tests of the browser page in the system's Chromium, driven by playwright-core.
// Every answer of the page is held against the command-line tool: the
// verdict, the report and the explanation's JSON byte for byte, the text view
// against the one-argument run, and what the page draws against the JSON
// (never against the text's wording). Also: the layout on a phone and a
// laptop, an empty task, a chase of many passes and a file of megabytes
// without stalling the page, and Lighthouse's layout shift and scores.
//
//   node oldal_teszt.mjs OLDAL CLI PELDAK KIMENET
// OLDAL: the built page folder; CLI: the built tool; PELDAK: the examples
// folder; KIMENET: where the screenshot goes. VESZT_GENERALT (default 300) is
// the number of generated tasks, VESZT_MAG their seed.
import {execFileSync} from "node:child_process";
import {createHash} from "node:crypto";
import {mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync} from "node:fs";
import {cpus, loadavg, tmpdir} from "node:os";
import {dirname, join, resolve} from "node:path";
import {fileURLToPath, pathToFileURL} from "node:url";
import {chromium} from "playwright-core";
import {FeladatLink, Lighthouse, Sor as LighthouseSor} from "./lighthouse.mjs";
import {Kiszolgal} from "./szerver.mjs";

const [oldalDir, cli, peldakDir, kimenet] = process.argv.slice(2).map((p) => resolve(p));
const kGeneralt = Number(process.env.VESZT_GENERALT ?? 300);
const kMag = Number(process.env.VESZT_MAG ?? 20261214);
// The longest stall of the page's main thread allowed, in ms. It is judged
// on a machine that is not oversubscribed: when the load average is above
// one and a half times the processors, every piece of the page's work takes
// several times as long, and the figure is printed, marked unjudged.
const kSzunet = 300;
const kTulterhelt = loadavg()[0] > 1.5 * cpus().length;
let nemItelt = 0;
function SzunetEllenoriz(ms, eset, reszlet) {
  if (!kTulterhelt || ms < kSzunet) {
    Ellenoriz(ms < kSzunet, eset, reszlet);
    return;
  }
  ++nemItelt;
  console.log(`NOT JUDGED (load average ${loadavg()[0].toFixed(1)} on ${cpus().length} processors): ${eset}: ${reszlet}`);
}

// ---------------------------------------------------------------------------
// Checks: each names its case; the run fails when any fails.

let ellenorzesDb = 0;
const hibak = [];
function Ellenoriz(feltetel, eset, reszlet = "") {
  ++ellenorzesDb;
  if (!feltetel) {
    hibak.push(`${eset}${reszlet ? ": " + reszlet : ""}`);
    console.error(`HIBA ${eset}${reszlet ? ": " + reszlet : ""}`);
  }
}

// The catalog of a language ("hu" or "en") as the library's source holds it:
// identifier -> sentence.
function Katalogus(nyelv) {
  const ut = join(dirname(fileURLToPath(import.meta.url)), "../../src/nyelv", nyelv === "en" ? "angol.inc" : "magyar.inc");
  const k = new Map();
  for (const m of readFileSync(ut, "utf8").matchAll(/^UZ\((k\w+), "((?:[^"\\]|\\.)*)"\)$/gm)) k.set(m[1], JSON.parse(`"${m[2]}"`));
  return k;
}

const kKatalogok = {hu: Katalogus("hu"), en: Katalogus("en")};
// The exercise properties as the build gave them to the page.
const {kTulajdonsagok} = await import(pathToFileURL(join(oldalDir, "tulajdonsagok.js")).href);

const Egyenlo = (a, b) => Buffer.compare(Buffer.from(a), Buffer.from(b)) === 0;
const Rovid = (s) => JSON.stringify(String(s).slice(0, 200));

// ---------------------------------------------------------------------------
// The command-line tool.

const munkaDir = mkdtempSync(join(tmpdir(), "veszt-oldal-"));

// The tool run on `bajtok` in a file named `nev`, the name the page gives the
// task (its warnings name the file): "feladat.txt" for a typed task, else the
// example's or the opened file's name.
function CliFuttat(bajtok, nev = "feladat.txt", nyelv = "hu") {
  writeFileSync(join(munkaDir, nev), bajtok);
  execFileSync(cli, [nev, "jelentes.txt"], {cwd: munkaDir});
  // The page's language, whatever the locale of the test run.
  const magyarazat = execFileSync(cli, [`--nyelv=${nyelv}`, nev], {cwd: munkaDir, maxBuffer: 1 << 28}).toString("utf8");
  const json = execFileSync(cli, ["--json", nev], {cwd: munkaDir, maxBuffer: 1 << 30});
  return {jelentes: readFileSync(join(munkaDir, "jelentes.txt")), magyarazat, json};
}

// ---------------------------------------------------------------------------
// A static server for the page.

const {szerver, cim} = await Kiszolgal(oldalDir);

// ---------------------------------------------------------------------------
// The page.

const profil = mkdtempSync(join(tmpdir(), "veszt-chromium-"));
const bongeszo = await chromium.launchPersistentContext(profil, {
  executablePath: "/usr/bin/chromium",
  headless: true,
  acceptDownloads: true,
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});
const oldal = bongeszo.pages()[0] ?? (await bongeszo.newPage());
const konzolHibak = [];
oldal.on("pageerror", (e) => konzolHibak.push(String(e)));
oldal.on("console", (u) => { if (u.type() === "error") konzolHibak.push(u.text()); });
// Nothing may leave the machine: every request must go to the page's server.
const idegenKeresek = [];
oldal.on("request", (k) => {
  const u = k.url();
  if (!u.startsWith(cim) && !u.startsWith("blob:") && !u.startsWith("data:")) idegenKeresek.push(u);
});

const Kesz = () => oldal.waitForSelector('html[data-allapot="kesz"], html[data-allapot="hiba"]',
                                         {timeout: 120000});

// Sets the text area's text at once, as a paste does: one input event.
const Betesz = (szoveg) => oldal.evaluate((s) => {
  const t = document.getElementById("feladat");
  t.value = s;
  t.dispatchEvent(new Event("input"));
}, szoveg);

async function Beir(szoveg, gepel) {
  if (gepel) {
    await oldal.click("#feladat");
    await oldal.keyboard.press("Control+A");
    await oldal.keyboard.press("Delete");
    await oldal.keyboard.type(szoveg);
  } else {
    await oldal.fill("#feladat", szoveg);
  }
  await Kesz();
}

// Draws all that the page draws on demand: every item of a long list, every
// closed pass and closed list of steps, and the text view.
async function MindentRajzol() {
  await oldal.evaluate(async () => {
    for (const b of document.querySelectorAll(".hosszu-lista button.mind")) b.click();
    const lustak = [...document.querySelectorAll("details[data-lusta]")];
    for (const d of lustak) d.open = true;
    document.getElementById("szoveg-doboz").open = true;
    while (lustak.some((d) => !d.dataset.rajzolva)) await new Promise((ok) => setTimeout(ok, 10));
    await new Promise((ok) => setTimeout(ok, 20));
  });
}

// What the page shows: the verdict, the report's and the JSON's bytes (read
// from their download links), the text view, and what it drew, read from the
// DOM by its data attributes. All that is drawn on demand is drawn first.
async function Eredmeny() {
  await MindentRajzol();
  const e = await EredmenyOlvas();
  await oldal.evaluate(() => { document.getElementById("szoveg-doboz").open = false; });
  return e;
}

async function EredmenyOlvas() {
  return oldal.evaluate(async () => {
    const Cellak = (t) => t && t.tBodies.length ?
      [...t.tBodies[0].rows].map((tr) => [...tr.querySelectorAll("td:not(.jel)")].map((td) => td.textContent)) : null;
    const Cimkek = (t) => t && t.tBodies.length ? [...t.tBodies[0].rows].map((tr) => tr.cells[0].textContent) : null;
    const Tabla = (t) => t && {
      nev: t.dataset.tabla,
      ures: t.tagName !== "TABLE",
      sorok: Cellak(t) ?? [],
      jelolt: t.tagName === "TABLE" ?
        [...t.querySelectorAll("td.valtozott")].map((td) => [td.parentElement.sectionRowIndex, td.cellIndex - 1, td.dataset.lepes]) : [],
      tanu: t.tagName === "TABLE" ? [...t.tBodies[0].rows].findIndex((tr) => tr.classList.contains("tanu")) : -1,
    };
    const m = document.getElementById("magyarazat");
    // A download's bytes as their length, SHA-256 and first bytes: the JSON
    // of a large task is tens of megabytes.
    const Letolt = async (id) => {
      const a = document.getElementById(id);
      a.focus();  // the page makes the download's address when the link is first used
      const href = a.getAttribute("href");
      if (!href) return null;
      const b = await (await fetch(href)).arrayBuffer();
      const h = [...new Uint8Array(await crypto.subtle.digest("SHA-256", b))];
      return {meret: b.byteLength, sha256: h.map((x) => x.toString(16).padStart(2, "0")).join(""),
              eleje: new TextDecoder().decode(b.slice(0, 200))};
    };
    const fd = document.getElementById("figyelmeztetesek");
    const ep = m.querySelector('section[data-resz="ellenpelda"]');
    const jv = m.querySelector('section[data-resz="javitas"]');
    return {
      allapot: document.documentElement.dataset.allapot,
      dontes: document.getElementById("dontes").dataset.dontes,
      cim: document.getElementById("dontes").textContent,
      dontesCim: m.querySelector('section[data-resz="dontes"] h2')?.textContent,
      jelentes: await Letolt("letoltes"),
      json: await Letolt("json-letoltes"),
      szoveg: document.getElementById("szoveg").textContent,
      figyelmeztetesek: {
        lathato: !fd.hidden,
        db: fd.dataset.db === undefined ? null : Number(fd.dataset.db),
        tetelek: [...fd.querySelectorAll("li")].map((li) => ({
          fajta: li.dataset.fajta, sor: li.dataset.sor === undefined ? null : Number(li.dataset.sor),
          db: li.dataset.db === undefined ? null : Number(li.dataset.db),
          hely: li.querySelector("code.hely")?.textContent ?? null})),
      },
      reszek: [...m.querySelectorAll("section[data-resz]")].map((r) => r.dataset.resz),
      kezdo: Tabla(m.querySelector('[data-tabla="kezdo"]')),
      menetek: [...m.querySelectorAll("details.menet")].map((d) => Tabla(d.querySelector('[data-tabla="menet"]'))),
      vegso: Tabla(m.querySelector('[data-tabla="vegso"]')),
      indoklas: m.querySelector("p.indoklas")?.dataset.indoklas ?? null,
      indoklasSzoveg: m.querySelector("p.indoklas")?.textContent ?? null,
      ellenpelda: ep && {
        r: Cellak(ep.querySelector("table.relacio.r")),
        rCimkek: Cimkek(ep.querySelector("table.relacio.r")),
        vetuletek: [...ep.querySelectorAll("table.relacio.vetulet")].map(Cellak),
        sor: Cellak(ep.querySelector("table.relacio.illesztes")),
        legkevesebb: ep.querySelector("p.legkevesebb")?.dataset.legkevesebb ?? null,
        hianyzik: ep.querySelector("p.hianyzik") !== null,
      },
      javitasTanu: m.querySelector('section[data-resz="javitas"] li.tanu')?.firstChild.textContent ?? null,
      javitas: jv && {
        uj: [...jv.querySelectorAll("ul.bovitett > li.uj")].map((li) => ({
          oszlopok: li.dataset.oszlopok, nevek: li.querySelector(".lista").textContent})),
        kulcsE: jv.querySelector("p.kulcs") !== null,
        probak: [...jv.querySelectorAll("ul.kulcsprobak > li")].map((li) => [li.dataset.kulcs, li.dataset.tartalmazo]),
      },
      javaslatok: [...m.querySelectorAll('section[data-resz="javaslatok"] div.javaslat')].map((d) => ({
        nev: d.dataset.javaslat,
        hiba: d.querySelector("p.hiba") !== null,
        semak: [...d.querySelectorAll("ul.javasolt-semak > li")].map((li) => ({
          nevek: li.querySelector(".lista").textContent, fedesbol: li.dataset.fedesbol ?? null})),
        fedes: ["felbontott", "bal-szukites", "felesleges", "fedes"].map((o) => d.querySelectorAll(`ul.${o} > li`).length),
        kulcs: d.querySelector("p.kulcs-sema")?.dataset.kulcs ?? null,
        lepesek: [...d.querySelectorAll("ol.lepesek > li")].map((li) => [li.dataset.sema, li.dataset.elso, li.dataset.masodik]),
        elveszett: [...d.querySelectorAll("ul.elveszett > li")].map((li) => Number(li.dataset.fuggoseg)),
        vesztesegmentes: d.querySelector("ul.ellenorzes")?.dataset.vesztesegmentes ?? null,
      })),
      orzes: [...m.querySelectorAll("ul.orzes > li")].map((li) => ({
        orzes: li.dataset.orzes, lepesDb: li.querySelectorAll("ol.lepesek > li").length})),
      normalformak: [...m.querySelectorAll("table.normalformak tbody tr")].map((tr) => {
        const td = tr.querySelector("td.forma");
        return {forma: td.dataset.forma ?? null, hiany: td.dataset.hiany ?? null, nyitott: td.dataset.nyitott ?? null,
                megsertesek: [...tr.querySelectorAll("ul.megsertesek > li")].map((li) => ({
                  forma: li.dataset.forma, forras: li.dataset.forras, fedesbeli: li.dataset.fedesbeli,
                  szoveg: li.textContent}))};
      }),
    };
  });
}

const BajtokEgyenlok = (letoltes, bajtok) => letoltes !== null && letoltes.meret === bajtok.length &&
  letoltes.sha256 === createHash("sha256").update(bajtok).digest("hex");
const Szimb = (s) => (s === 0 ? "a" : "b" + s);
const SzimbTabla = (t) => t.map((sor) => sor.map(Szimb));
const J = JSON.stringify;

// Holds the page's answer on `bajtok`, read from the file `nev`, against the tool's.
async function Osszevet(eset, bajtok, nev = "feladat.txt", nyelv = "hu") {
  const vart = CliFuttat(bajtok, nev, nyelv);
  const e = await Eredmeny();
  Ellenoriz(e.allapot === "kesz", `${eset}: the page finished`, e.allapot);
  const vartDontes = vart.jelentes.toString("latin1").trimEnd().split("\n").pop();
  Ellenoriz(e.dontes === vartDontes, `${eset}: verdict`, `${Rovid(e.dontes)} != ${Rovid(vartDontes)}`);
  // The headline and the reason's title in the page's words, the report's bytes unchanged.
  const k = kKatalogok[nyelv];
  const cim = k.get(vartDontes === "vesztesegmentes" ? "kOldalVesztesegmentes" : "kOldalNemVesztesegmentes");
  Ellenoriz(e.cim === cim && e.dontesCim === k.get("kOldalDontesCim").replace("{0}", cim),
            `${eset}: the verdict's headline in the page's language`, `${Rovid(e.cim)}, ${Rovid(e.dontesCim)}`);
  Ellenoriz(BajtokEgyenlok(e.jelentes, vart.jelentes), `${eset}: report bytes`, Rovid(e.jelentes?.eleje));
  Ellenoriz(BajtokEgyenlok(e.json, vart.json), `${eset}: the page's JSON equals --json byte for byte`, Rovid(e.json?.eleje));
  Ellenoriz(e.szoveg === vart.magyarazat, `${eset}: text view equals the one-argument run`);
  const adat = JSON.parse(vart.json.toString("utf8"));
  JsonOsszevet(eset, e, adat);
  return {...e, adat};
}

// What the page drew against the explanation's data.
function JsonOsszevet(eset, e, adat) {
  Ellenoriz(e.dontes === adat.dontes, `${eset}: verdict as in the JSON`);
  // Warnings: beside the verdict, their number and lines.
  const f = e.figyelmeztetesek;
  Ellenoriz(f.lathato, `${eset}: warnings box shown`);
  if (adat.uldozes) {
    Ellenoriz(f.db === adat.figyelmeztetesek.length, `${eset}: number of warnings`, `${f.db} != ${adat.figyelmeztetesek.length}`);
    Ellenoriz(J(f.tetelek.map((t) => [t.fajta, t.sor, t.hely])) ===
              J(adat.figyelmeztetesek.map((w) => [w.fajta, w.sor, w.sor > 0 ? `${adat.fajl}:${w.sor}` : null])),
              `${eset}: each warning with its kind and line`, Rovid(J(f.tetelek)));
  } else {
    const db = Object.entries(adat.figyelmeztetesDb).filter(([, n]) => n > 0);
    Ellenoriz(f.db === db.reduce((s, [, n]) => s + n, 0), `${eset}: number of warnings in the summary`);
    Ellenoriz(J(f.tetelek.map((t) => [t.fajta, t.db])) === J(db), `${eset}: warnings by kind in the summary`);
  }
  // Sections: each exactly when its field is set.
  const vartReszek = [...(adat.uldozes ? ["feladat", "uldozes"] : []), "dontes", ...(adat.uldozes ? [] : ["osszefoglalo"]),
                      ...(adat.ellenpelda ? ["ellenpelda"] : []), ...(adat.javitas ? ["javitas"] : []),
                      ...(adat.orzes ? ["fuggosegorzes"] : []), ...(adat.semaVizsgalatok ? ["normalforma"] : []),
                      ...(adat.javaslatok ? ["javaslatok"] : [])];
  Ellenoriz(J(e.reszek) === J(vartReszek), `${eset}: sections exactly those whose field is set`,
            `${J(e.reszek)} != ${J(vartReszek)}`);
  Ellenoriz(e.indoklas === adat.indoklas, `${eset}: the verdict's reason`, `${e.indoklas} != ${adat.indoklas}`);
  if (adat.indoklas === "csupaASor") {
    Ellenoriz(e.indoklasSzoveg.includes(`R${adat.tanu + 1}`), `${eset}: the reason names the proving row`);
  }
  const u = adat.uldozes;
  if (!u) {
    Ellenoriz(!e.kezdo && !e.vegso && e.menetek.length === 0, `${eset}: no tableau in the summary`);
    return;
  }
  // The tableaus cell by cell; after each pass exactly the cells its steps
  // changed marked, with the numbers of those steps.
  const TablaEgyezik = (t, vart) => t && (vart.length === 0 ? t.ures : J(t.sorok) === J(SzimbTabla(vart)));
  Ellenoriz(TablaEgyezik(e.kezdo, u.kezdo), `${eset}: initial tableau`);
  Ellenoriz(e.menetek.length === u.menetek.length, `${eset}: one table per pass`, `${e.menetek.length} != ${u.menetek.length}`);
  u.menetek.forEach((menet, m) => {
    const t = e.menetek[m];
    Ellenoriz(TablaEgyezik(t, menet.tabla), `${eset}: tableau after pass ${m + 1}`);
    const jelolt = new Map();
    menet.lepesek.forEach((l, k) => {
      for (const r of l.sorok) jelolt.set(`${r},${l.oszlop}`, [...(jelolt.get(`${r},${l.oszlop}`) ?? []), k + 1]);
    });
    const vart = [...jelolt].map(([rc, l]) => [...rc.split(",").map(Number), l.join(",")]).sort((a, b) => a[0] - b[0] || a[1] - b[1]);
    const volt = [...(t?.jelolt ?? [])].sort((a, b) => a[0] - b[0] || a[1] - b[1]);
    Ellenoriz(J(volt) === J(vart), `${eset}: cells marked after pass ${m + 1}`, `${J(volt)} != ${J(vart)}`);
  });
  Ellenoriz(TablaEgyezik(e.vegso, u.vegso), `${eset}: final tableau`);
  Ellenoriz(e.vegso && e.vegso.tanu === (u.tanu ?? -1), `${eset}: proving row highlighted`, `${e.vegso?.tanu} != ${u.tanu}`);
  Ellenoriz([e.kezdo, ...e.menetek].every((t) => !t || t.tanu === -1), `${eset}: only the final table highlights a row`);
  // The judgement.
  if (adat.ellenpelda && !adat.ellenpelda.hibas) {
    Ellenoriz(J(e.ellenpelda?.r) === J(SzimbTabla(adat.ellenpelda.r)), `${eset}: counterexample r`);
    Ellenoriz(J(e.ellenpelda?.rCimkek) === J(adat.ellenpelda.forras.map((k) => `R${k + 1}`)), `${eset}: counterexample's rows' sources`);
    Ellenoriz(J(e.ellenpelda?.vetuletek) === J(adat.ellenpelda.vetuletek.map(SzimbTabla)), `${eset}: counterexample projections`);
    Ellenoriz(J(e.ellenpelda?.sor) === J(SzimbTabla([adat.ellenpelda.sor])) && e.ellenpelda.hianyzik,
              `${eset}: counterexample's joined tuple, which r lacks`, J(e.ellenpelda?.sor));
    Ellenoriz(e.ellenpelda?.legkevesebb === String(adat.ellenpelda.legkevesebb), `${eset}: counterexample: fewest rows or not`);
  }
  if (adat.javitas && !adat.javitas.hibas) {
    const j = adat.javitas;
    Ellenoriz(e.javitasTanu === `R${j.tanu + 1}`, `${eset}: the repair's proving row`, `${e.javitasTanu}`);
    Ellenoriz(e.javitas.uj.length === 1 && e.javitas.uj[0].oszlopok === j.sema.join(","),
              `${eset}: the repair's one added component`, J(e.javitas.uj));
    const SimaNevek = (nevek) => nevek.every((n) => typeof n === "string" && /^[A-Za-z0-9]+$/.test(n));
    const semaNevek = j.sema.map((c) => adat.oszlopok[c]);
    if (SimaNevek(semaNevek)) {
      Ellenoriz(e.javitas.uj[0]?.nevek === semaNevek.join(","), `${eset}: the repair's component by its names`);
    }
    Ellenoriz(e.javitas.kulcsE === j.kulcsE, `${eset}: the repair said to be a key exactly when it is one`);
    Ellenoriz(J(e.javitas.probak) === J(j.kulcsE ? [] : j.kulcsProbak.map((p) => [p.kulcs.join(","), String(p.tartalmazo ?? "")])),
              `${eset}: the keys tried for the repair`, J(e.javitas.probak));
  }
  // The proposals: each with its components, the synthesis with its cover
  // steps and key component, the BCNF decomposition with its splits and lost
  // dependencies; a proposal that failed its check only as an internal error.
  if (adat.javaslatok) {
    const SimaNevek = (nevek) => nevek.every((n) => typeof n === "string" && /^[A-Za-z0-9]+$/.test(n));
    ["3nf", "bcnf"].forEach((nev, i) => {
      const p = adat.javaslatok[nev];
      const d = e.javaslatok[i];
      Ellenoriz(d?.nev === nev, `${eset}: proposal ${nev} drawn in its place`, J(e.javaslatok.map((x) => x.nev)));
      if (!d) return;
      Ellenoriz(d.hiba === p.hibas, `${eset}: proposal ${nev}: an internal error exactly when it failed its check`);
      if (p.hibas) {
        Ellenoriz(d.semak.length === 0 && d.lepesek.length === 0, `${eset}: proposal ${nev}: a failed one not shown`);
        return;
      }
      Ellenoriz(d.semak.length === p.semak.length, `${eset}: proposal ${nev}: its components`, `${d.semak.length} != ${p.semak.length}`);
      p.semak.forEach((s, k) => {
        if (SimaNevek(s)) Ellenoriz(d.semak[k]?.nevek === s.join(","), `${eset}: proposal ${nev}: component ${k + 1} by its names`);
      });
      Ellenoriz(d.vesztesegmentes === String(p.ellenorzes.vesztesegmentes), `${eset}: proposal ${nev}: what its check found`);
      if (nev === "3nf") {
        Ellenoriz(J(d.semak.map((s) => s.fedesbol)) === J(p.fedesbol.map((f) => f.join(","))),
                  `${eset}: 3NF: the cover's dependencies each component holds`);
        const f = p.fedes;
        Ellenoriz(J(d.fedes) === J([f.felbontott.length, f.balSzukitesek.length, f.felesleges.length, f.fedes.length]),
                  `${eset}: 3NF: the cover's steps`, J(d.fedes));
        Ellenoriz(d.kulcs === (p.kulcsSema === null ? null : p.kulcsSema.join(",")), `${eset}: 3NF: the key component`);
      } else {
        Ellenoriz(J(d.lepesek) === J(p.lepesek.map((l) => [l.sema, l.elso, l.masodik].map((h) => h.join(",")))),
                  `${eset}: BCNF: each split and its parts`, Rovid(J(d.lepesek)));
        Ellenoriz(J(d.elveszett) === J(p.elveszett), `${eset}: BCNF: the lost dependencies`, J(d.elveszett));
      }
    });
  } else {
    Ellenoriz(e.javaslatok.length === 0, `${eset}: no proposal without its field`);
  }
  if (adat.orzes) {
    Ellenoriz(J(e.orzes) === J(adat.orzes.fuggosegek.map((o) => ({orzes: o.orzes, lepesDb: o.lepesek.length + 2}))),
              `${eset}: each dependency preserved or lost, with its steps`, Rovid(J(e.orzes)));
  }
  if (adat.semaVizsgalatok) {
    // Past the projection's limits only a single-key component has a form.
    const Nyitva = (v) => (v.hiany === "oszlop" || v.hiany === "munka") && v.forma === null;
    const vart = adat.semaVizsgalatok.map((v) => ({
      forma: v.hiany === null || v.hiany === "oszlop" || v.hiany === "munka" ? v.forma : null, hiany: v.hiany,
      nyitott: v.hiany === "kereses" ? v.nyitott.join(",") : null,
      megsertesek: Nyitva(v) ? [] :
        v.megsertesek.map((m) => ({forma: m.forma, forras: m.forras.join(","), fedesbeli: String(m.fedesbeli)}))}));
    const volt = e.normalformak.map((n) => ({...n, megsertesek: n.megsertesek.map(({szoveg, ...m}) => m)}));
    Ellenoriz(J(volt) === J(vart), `${eset}: normal forms, their violations and the violations' sources`,
              `${Rovid(J(volt))} != ${Rovid(J(vart))}`);
  }
}

const ido0 = Date.now();
await oldal.goto(cim);
await Kesz();

// --- Every shipped example, typed in by keys.
const peldak = readdirSync(peldakDir).filter((n) => n.endsWith(".txt")).sort();
Ellenoriz(peldak.length > 0, "examples found");
const peldaNevek = await oldal.$$eval("#pelda option", (o) => o.map((x) => x.value).filter(Boolean));
Ellenoriz(JSON.stringify(peldaNevek) === JSON.stringify(peldak), "the page offers every example",
          JSON.stringify(peldaNevek));
const peldaEredmeny = {};
for (const nev of peldak) {
  const bajtok = readFileSync(join(peldakDir, nev));
  await Beir(bajtok.toString("utf8"), true);
  peldaEredmeny[nev] = await Osszevet(`example ${nev} typed`, bajtok);
  // The same example picked from the list.
  await oldal.selectOption("#pelda", nev);
  await Kesz();
  await Osszevet(`example ${nev} picked`, bajtok, nev);
}

// --- Accessibility: axe-core's WCAG 2 A and AA rules find no violation on
// any example, as the page first shows it and with all of it drawn.
const kAxe = readFileSync(join(dirname(fileURLToPath(import.meta.url)), "node_modules/axe-core/axe.min.js"), "utf8");
async function Akadalymentes(eset) {
  // Given as a string, the script runs as the debugger runs it, outside the
  // page's content security policy.
  if (!(await oldal.evaluate(() => "axe" in window))) await oldal.evaluate(kAxe);
  const sertesek = await oldal.evaluate(async () => {
    const r = await window.axe.run(document, {
      runOnly: {type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa"]}});
    return r.violations.map((v) => `${v.id} (${v.nodes.length}): ${v.nodes.slice(0, 2).map((n) => n.target.join(" ")).join(", ")}`);
  });
  Ellenoriz(sertesek.length === 0, `${eset}: no WCAG 2 A/AA violation (axe-core)`, sertesek.join(" | "));
}
for (const nev of peldak) {
  await oldal.selectOption("#pelda", nev);
  await Kesz();
  await Akadalymentes(`example ${nev}`);
  await MindentRajzol();
  await Akadalymentes(`example ${nev}, all drawn`);
  await oldal.evaluate(() => { document.getElementById("szoveg-doboz").open = false; });
}

// --- The keyboard: every control is reached by Tab, and the file button
// opens the file chooser by Enter.
{
  await oldal.selectOption("#pelda", "alap.txt");
  await Kesz();
  const db = await oldal.evaluate(() => {
    const l = [...document.querySelectorAll("a[href], button, select, textarea, input, summary, [tabindex]")]
      .filter((e) => e.getClientRects().length > 0 &&
                     !(e.tagName === "SUMMARY" ? e.parentElement.parentElement : e).closest("details:not([open])"));
    l.forEach((e, i) => { e.dataset.vezerlo = i; });
    return l.length;
  });
  await oldal.click("header h1");
  const elert = new Set();
  for (let i = 0; i < db + 5; ++i) {
    await oldal.keyboard.press("Tab");
    const v = await oldal.evaluate(() => document.activeElement?.dataset.vezerlo ?? null);
    if (v !== null) elert.add(v);
  }
  const kimaradt = await oldal.evaluate((elert) => [...document.querySelectorAll("[data-vezerlo]")]
    .filter((e) => !elert.includes(e.dataset.vezerlo)).map((e) => e.id || `${e.tagName}: ${e.textContent.slice(0, 40)}`), [...elert]);
  Ellenoriz(db > 5 && kimaradt.length === 0, "keyboard: every control reached by Tab", kimaradt.join(", "));
  await oldal.focus("#pelda");
  await oldal.keyboard.press("Tab");
  Ellenoriz(await oldal.evaluate(() => document.activeElement.id) === "fajl-gomb", "keyboard: Tab from the examples reaches the file button");
  await oldal.evaluate(() => { document.documentElement.dataset.allapot = "meres"; });
  // The chooser is intercepted once the browser has been told to: a moment
  // before the key.
  const varakozas = oldal.waitForEvent("filechooser");
  await oldal.waitForTimeout(200);
  await oldal.keyboard.press("Enter");
  const valaszto = await varakozas;
  await valaszto.setFiles(join(peldakDir, "tobb_menet.txt"));
  await Kesz();
  await Osszevet("keyboard: a file chosen from the file button", readFileSync(join(peldakDir, "tobb_menet.txt")), "tobb_menet.txt");
}

// --- A lossy and a lossless example render their tables.
for (const [nev, tanu, menetDb] of [["veszteseges.txt", false, 0], ["tobb_menet.txt", true, 4], ["alap.txt", true, 1]]) {
  const e = peldaEredmeny[nev];
  Ellenoriz(e.menetek.length === menetDb, `${nev}: a table after each pass`, String(e.menetek.length));
  Ellenoriz(e.menetek.every((t) => t.jelolt.length > 0), `${nev}: every pass table marks its changes`);
  Ellenoriz((e.vegso.tanu >= 0) === tanu, `${nev}: proving row ${tanu ? "shown" : "absent"}`);
  // The counterexample and the repair exactly for the lossy one; the other
  // sections for both.
  Ellenoriz(tanu ? !e.ellenpelda : e.ellenpelda?.r?.length > 0 && e.ellenpelda.vetuletek.length > 0,
            `${nev}: counterexample table ${tanu ? "absent" : "shown with its projections"}`);
  Ellenoriz(tanu ? e.javitasTanu === null : /^R\d+$/.test(e.javitasTanu ?? ""),
            `${nev}: repair with its proving row ${tanu ? "absent" : "shown"}`);
  Ellenoriz(e.reszek.includes("fuggosegorzes") && e.reszek.includes("normalforma") && e.normalformak.length > 0,
            `${nev}: dependency preservation, keys and normal forms shown`);
}

// --- On a phone and a laptop: the page is never wider than the window, and
// nothing sticks out of its column unless it sits in a box that scrolls
// sideways; a dependency never breaks at its arrow.
async function Kilogok() {
  return oldal.evaluate(() => {
    const kilogok = [];
    const oldalSzeles = document.documentElement.scrollWidth;
    if (oldalSzeles > innerWidth) kilogok.push(`page ${oldalSzeles} > ${innerWidth}`);
    const Gorget = (e) => ["auto", "scroll"].includes(getComputedStyle(e).overflowX);
    for (const e of document.querySelectorAll("main *")) {
      let gorgetoben = false;
      for (let a = e.parentElement; a && a.tagName !== "MAIN"; a = a.parentElement) {
        if (Gorget(a)) { gorgetoben = true; break; }
      }
      if (gorgetoben) continue;
      const r = e.getBoundingClientRect();
      if (r.width === 0 && r.height === 0) continue;
      const oszlop = e.closest("#bal, #jobb");
      const o = (oszlop ?? document.querySelector("main")).getBoundingClientRect();
      if (r.right > o.right + 1 || r.left < o.left - 1) {
        kilogok.push(`${e.tagName}.${e.className} ${Math.round(r.left)}..${Math.round(r.right)} outside ` +
                     `${Math.round(o.left)}..${Math.round(o.right)}`);
      }
    }
    // The arrow stays on the line of the names beside it: the characters
    // around "->" stand on one line.
    for (const n of document.querySelectorAll(".nyil")) {
      const szoveg = n.textContent;
      const Hely = (tav) => {
        let maradt = tav;
        const bejaro = document.createTreeWalker(n, NodeFilter.SHOW_TEXT);
        for (let t = bejaro.nextNode(); t; t = bejaro.nextNode()) {
          if (maradt <= t.length) return [t, maradt];
          maradt -= t.length;
        }
        return null;
      };
      const nyil = szoveg.indexOf("->");
      const kezd = Hely(Math.max(0, nyil - 1)), zar = Hely(Math.min(szoveg.length, nyil + 3));
      const r = document.createRange();
      r.setStart(...kezd);
      r.setEnd(...zar);
      const tetejek = new Set([...r.getClientRects()].filter((x) => x.width > 0).map((x) => Math.round(x.top)));
      if (tetejek.size > 1) kilogok.push(`arrow broken: ${szoveg}`);
    }
    return kilogok;
  });
}
for (const szelesseg of [390, 1280]) {
  await oldal.setViewportSize({width: szelesseg, height: 900});
  for (const nev of peldak) {
    await oldal.selectOption("#pelda", nev);
    await Kesz();
    // The text view opened too: its lines are the widest.
    await oldal.evaluate(() => { document.getElementById("szoveg-doboz").open = true; });
    const kilogok = await Kilogok();
    Ellenoriz(kilogok.length === 0, `layout at ${szelesseg} px, ${nev}: nothing wider than its column`,
              kilogok.slice(0, 3).join("; "));
    if (szelesseg === 390) {
      // A phone: the normal forms one card per component, nothing to scroll
      // sideways; the report closed on a fresh page.
      const kartyak = await oldal.evaluate(() => [...document.querySelectorAll("table.normalformak")].map((t) => {
        const g = t.closest(".gorgeto");
        return {szeles: g.scrollWidth > g.clientWidth + 1, kartya: getComputedStyle(t.tBodies[0].rows[0]).display === "block"};
      }));
      Ellenoriz(kartyak.every((k) => !k.szeles && k.kartya), `phone, ${nev}: the normal forms as cards, no sideways scrolling`,
                J(kartyak));
    }
    await oldal.evaluate(() => { document.getElementById("szoveg-doboz").open = false; });
  }
}
await oldal.setViewportSize({width: 1280, height: 900});
{
  const telefon = await bongeszo.newPage();
  await telefon.setViewportSize({width: 390, height: 800});
  await telefon.goto(cim);
  await telefon.waitForSelector('html[data-allapot="kesz"]');
  Ellenoriz(!(await telefon.evaluate(() => document.getElementById("jelentes-doboz").open)),
            "phone: the report starts closed, the verdict and the explanation first");
  await telefon.close();
}

// --- The judgement on known tasks: the smallest repair (by its names), and a
// 2NF violation that is the cover's own dependency; each laid out within a
// phone's width.
{
  const Repair = (nevek) => (e) => {
    const j = e.adat.javitas;
    const vart = nevek.join(",");
    return [[j && !j.hibas && j.sema.map((c) => e.adat.oszlopok[c]).join(",") === vart, "the JSON's repair is " + vart],
            [e.javitas?.uj.length === 1 && e.javitas.uj[0].nevek === vart, "the page adds the one component " + vart]];
  };
  const esetek = [
    ["two one-name components", "C\nB\n\nC->B\n", Repair(["C", "B"])],
    ["employee and project",
     "Ename,Plocation\nSsn,Pnumber,Hours,Pname,Plocation\n\nSsn->Ename\nPnumber->Pname,Plocation\nSsn,Pnumber->Hours\n",
     Repair(["Ename", "Ssn"])],
    ["long names on both sides of an arrow",
     `${"Hosszú_attribútumnév_".repeat(4)}bal,${"Másik_nagyon_hosszú_név_".repeat(3)}jobb\nC\n\n` +
     `${"Hosszú_attribútumnév_".repeat(4)}bal->${"Másik_nagyon_hosszú_név_".repeat(3)}jobb\n` +
     `C,${"Hosszú_attribútumnév_".repeat(4)}bal->${"Másik_nagyon_hosszú_név_".repeat(3)}jobb,C\n`, () => []],
    ["2NF broken by a cover dependency", "F,C,B,D\n\nD->C\nC->F\n", (e) => {
      const v = e.adat.semaVizsgalatok?.[0];
      const m = v?.megsertesek.find((x) => x.forma === "2NF");
      const li = e.normalformak[0]?.megsertesek.find((x) => x.forma === "2NF");
      return [[v?.forma === "1NF" && m?.fedesbeli && J(m.fuggoseg) === J({bal: [3], jobb: [1]}) &&
               J(v.fedes[m.forras[0]]) === J(m.fuggoseg), "the JSON: 1NF, 2NF broken by D->C of the cover"],
              [li?.szoveg.includes("D->C") && li.szoveg.includes(Katalogus("hu").get("kOldalFedesFuggosege")),
               "the page: the 2NF violation D->C, said to be the cover's own", Rovid(li?.szoveg)]];
    }],
  ];
  for (const [nev, szoveg, Vart] of esetek) {
    await Beir(szoveg, false);
    const e = await Osszevet(nev, Buffer.from(szoveg));
    for (const [ok, mit, reszlet] of Vart(e)) Ellenoriz(ok, `${nev}: ${mit}`, reszlet);
    Ellenoriz(e.reszek.includes("javaslatok"), `${nev}: the proposed decompositions shown`);
    await oldal.setViewportSize({width: 390, height: 900});
    const kilogok = await Kilogok();
    Ellenoriz(kilogok.length === 0, `layout at 390 px, ${nev}: nothing wider than its column`, kilogok.slice(0, 3).join("; "));
    await oldal.setViewportSize({width: 1280, height: 900});
  }
}

// --- Warnings stand beside the verdict: a task whose only fault is a
// malformed arrow gets the verdict with the warning right under it, in view.
{
  await Beir("A,B\nB,C\n\nB=>C\n", false);
  const e = await Osszevet("malformed arrow", Buffer.from("A,B\nB,C\n\nB=>C\n"));
  const hely = await oldal.evaluate(() => {
    const d = document.getElementById("dontes").getBoundingClientRect();
    const f = document.getElementById("figyelmeztetesek");
    const r = f.getBoundingClientRect();
    return {tavolsag: r.top - d.bottom, lent: r.bottom, magas: innerHeight, vagott: f.scrollHeight > f.clientHeight + 1};
  });
  Ellenoriz(e.adat.figyelmeztetesek.length > 0 && e.figyelmeztetesek.db === e.adat.figyelmeztetesek.length,
            "malformed arrow: its warnings counted beside the verdict");
  Ellenoriz(hely.tavolsag >= 0 && hely.tavolsag < 60 && hely.lent <= hely.magas && !hely.vagott,
            "malformed arrow: the warnings right under the verdict, in view, not clipped", J(hely));
}

// --- The empty line before the dependencies left out: the dependency reads as
// a component, and the page points at its line.
{
  await Beir("A,B\nB,C\nB->C\n", false);
  const e = await Osszevet("missing empty line", Buffer.from("A,B\nB,C\nB->C\n"));
  const szoveg = await oldal.evaluate(() => document.getElementById("figyelmeztetesek").textContent);
  Ellenoriz(e.adat.figyelmeztetesek.some((w) => w.fajta === "nyilSemaban" && w.sor === 3) &&
            szoveg.includes("feladat.txt:3") && szoveg.includes(Katalogus("hu").get("kOldalFigyNyilSemaban").split("{0}")[0]),
            "missing empty line: the component line with an arrow pointed out at its line", Rovid(szoveg));
}

// --- An empty task: a prompt to type or choose one, no verdict.
{
  await oldal.fill("#feladat", "");
  await oldal.waitForSelector('html[data-allapot="ures"]');
  const ures = await oldal.evaluate(() => ({
    felszolitas: !document.getElementById("felszolitas").hidden &&
                 document.getElementById("felszolitas").getBoundingClientRect().height > 0,
    dontes: document.getElementById("dontes").textContent,
    dontesSor: !document.getElementById("dontes-sor").hidden,
    magyarazat: document.getElementById("magyarazat").childElementCount,
    figyelmeztetesek: !document.getElementById("figyelmeztetesek").hidden,
    jelentes: document.getElementById("letoltes").hasAttribute("href"),
  }));
  Ellenoriz(ures.felszolitas && ures.dontes === "" && !ures.dontesSor && ures.magyarazat === 0 &&
            !ures.figyelmeztetesek && !ures.jelentes, "empty task: a prompt and no verdict", J(ures));
  // Typing again brings the verdict back.
  await Beir("A,B\n", false);
  await Osszevet("a task typed after the empty one", Buffer.from("A,B\n"));
}

// The main thread's longest stall while `tett` runs in the page until the
// answer is drawn: the longest gap between two ticks of a 20 ms timer.
async function LeghosszabbFeladat(tett, ...argumentumok) {
  await oldal.evaluate(IdozitoIndit);
  // The state is set aside so that only the new answer counts as done.
  await oldal.evaluate(() => { document.documentElement.dataset.allapot = "meres"; });
  await tett(...argumentumok);
  await Kesz();
  return IdozitoOlvas();
}

// Starts the 20 ms timer whose longest gap is the page's longest stall; runs
// in the page, also as an init script before the page's own scripts.
function IdozitoIndit() {
  clearInterval(window.szunetIdozito);
  let elozo = performance.now();
  window.leghosszabbSzunet = 0;
  window.szunetIdozito = setInterval(() => {
    const most = performance.now();
    window.leghosszabbSzunet = Math.max(window.leghosszabbSzunet, most - elozo);
    elozo = most;
  }, 20);
}

// The longest gap so far, after two frames and a moment more: the layout and
// painting of what was drawn count too.
async function IdozitoOlvas() {
  await oldal.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(ok, 300)))));
  return oldal.evaluate(() => { clearInterval(window.szunetIdozito); return window.leghosszabbSzunet; });
}

// --- A chase of 39 passes on a 39-row chain: the page draws the passes on
// demand, and no main-thread task takes long, neither the answer nor a keystroke.
{
  const semak = [], fuggosegek = [];
  for (let i = 0; i < 39; ++i) {
    semak.push(`A${i},A${i + 1}`);
    fuggosegek.unshift(`A${i}->A${i + 1}`);
  }
  semak.push("A0");
  const lanc = semak.join("\n") + "\n\n" + fuggosegek.join("\n") + "\n";
  const valasz = await LeghosszabbFeladat((s) => oldal.fill("#feladat", s), lanc);
  const gepeles = await LeghosszabbFeladat(async () => {
    await oldal.focus("#feladat");
    await oldal.keyboard.press("End");
    await oldal.keyboard.type("A");
  });
  const menetDb = await oldal.$$eval("#magyarazat details.menet", (d) => d.length);
  console.log(`39-pass chain (${lanc.length} bytes, ${menetDb} passes): longest main-thread stall ` +
              `${valasz.toFixed(0)} ms for the answer, ${gepeles.toFixed(0)} ms for a keystroke`);
  Ellenoriz(menetDb === 39, "39-pass chain: 39 passes", String(menetDb));
  SzunetEllenoriz(valasz, `39-pass chain: no main-thread stall of ${kSzunet} ms for the answer`, `${valasz.toFixed(0)} ms`);
  SzunetEllenoriz(gepeles, `39-pass chain: no main-thread stall of ${kSzunet} ms for a keystroke`, `${gepeles.toFixed(0)} ms`);
  await Beir(lanc, false);
  await Osszevet("39-pass chain", Buffer.from(lanc));
}

// --- Thousands of dependencies within the explanation's limits: the
// preservation section lists them, each with its steps. The page draws the
// first of them and the others on request (by the keyboard too), each
// dependency's steps when opened, and never stalls.
{
  const semak = [];
  for (let i = 0; i < 39; ++i) semak.push(`K${i},K${i + 1}`);
  const rnd = Mulberry32(kMag + 1);
  let szoveg = semak.join("\n") + "\n\n";
  while (szoveg.length < 19500) szoveg += `K${Math.floor(rnd() * 40)}->K${Math.floor(rnd() * 40)}\n`;
  // From a small example's page (the 39-pass chain before was drawn whole,
  // and freeing its hundred thousand elements is not this task's cost); set
  // at once, as a paste sets it (playwright's fill sends an input event a line).
  await oldal.selectOption("#pelda", "alap.txt");
  await Kesz();
  const szunet = await LeghosszabbFeladat(Betesz, szoveg);
  const adat = JSON.parse(CliFuttat(Buffer.from(szoveg)).json.toString("utf8"));
  const db = adat.orzes?.fuggosegek.length ?? 0;
  const OrzesDb = () => oldal.$$eval("ul.orzes > li", (l) => l.length);
  const elotte = await OrzesDb();
  const elemDb = await oldal.evaluate(() => document.getElementsByTagName("*").length);
  console.log(`preservation of ${db} dependencies (${szoveg.length} bytes): longest main-thread stall ` +
              `${szunet.toFixed(0)} ms, ${elotte} of them drawn, ${elemDb} elements on the page`);
  Ellenoriz(db > 1000, "thousands of dependencies: the preservation section has them", String(db));
  SzunetEllenoriz(szunet, `thousands of dependencies: no main-thread stall of ${kSzunet} ms`, `${szunet.toFixed(0)} ms`);
  Ellenoriz(elotte > 0 && elotte < db, "thousands of dependencies: the first of them drawn", `${elotte} of ${db}`);
  await oldal.focus('section[data-resz="fuggosegorzes"] .hosszu-lista button.tovabb');
  await oldal.keyboard.press("Enter");
  const utana = await OrzesDb();
  Ellenoriz(utana > elotte && utana <= db, "thousands of dependencies: the button draws more of them", `${elotte} -> ${utana}`);
  // What is drawn against the JSON (all of it drawn takes minutes in the test).
  const rajzolt = await oldal.evaluate(() => ({
    dontes: document.getElementById("dontes").dataset.dontes,
    orzes: [...document.querySelectorAll("ul.orzes > li")].map((li) => li.dataset.orzes)}));
  Ellenoriz(rajzolt.dontes === adat.dontes && rajzolt.orzes.length === utana &&
            J(rajzolt.orzes) === J(adat.orzes.fuggosegek.slice(0, utana).map((o) => o.orzes)),
            "thousands of dependencies: the verdict, and those drawn preserved or lost as in the JSON", J(rajzolt).slice(0, 200));
}

// --- Files opened: the verdict shown within three times the two-path run's
// time on the same file plus 0.3 s, measured in the page from the file's
// choice to the verdict on the page; the task kept out of the text area.
for (const meret of [500000, 2800000]) {
  const sorok = [];
  let n = 0, i = 0;
  for (; n < meret / 2; ++i) {
    sorok.push(`K${i},K${i + 1}`);
    n += sorok[sorok.length - 1].length + 1;
  }
  sorok.push("");
  for (let j = 0; j < i; ++j) sorok.push(`K${j}->K${j + 1}`);
  const bajtok = Buffer.from(sorok.join("\n") + "\n");
  const ut = join(munkaDir, `fajl${meret}.txt`);
  writeFileSync(ut, bajtok);
  const natIdok = [];
  for (let k = 0; k < 5; ++k) {
    const t0 = process.hrtime.bigint();
    execFileSync(cli, [ut, join(munkaDir, "jelentes.txt")]);
    natIdok.push(Number(process.hrtime.bigint() - t0) / 1e6);
  }
  const nativ = natIdok.sort((a, b) => a - b)[2];
  // Three openings, each from a small example's page.
  const oldalIdok = [];
  let szunet = 0;
  for (let k = 0; k < 3; ++k) {
    await oldal.selectOption("#pelda", "alap.txt");
    await Kesz();
    await oldal.evaluate(() => {
      window.fajlIdo = null;
      document.getElementById("fajl").addEventListener("change", () => {
        const t0 = performance.now();
        const figyelo = new MutationObserver(() => {
          if (document.getElementById("dontes").textContent === "") return;
          window.fajlIdo = performance.now() - t0;
          figyelo.disconnect();
        });
        figyelo.observe(document.getElementById("dontes"), {childList: true, characterData: true, subtree: true});
      }, {capture: true, once: true});
    });
    szunet = Math.max(szunet, await LeghosszabbFeladat(() => oldal.setInputFiles("#fajl", ut)));
    oldalIdok.push(await oldal.evaluate(() => window.fajlIdo) ?? Infinity);
  }
  const oldalIdo = oldalIdok.sort((a, b) => a - b)[1];
  const hatar = 3 * nativ + 300;
  console.log(`${(bajtok.length / 1e6).toFixed(1)} MB file: verdict on the page ${oldalIdo.toFixed(0)} ms after ` +
              `its choice (median of 3), the two-path run ${nativ.toFixed(0)} ms (median of 5), allowed ` +
              `${hatar.toFixed(0)} ms; longest main-thread stall ${szunet.toFixed(0)} ms`);
  Ellenoriz(oldalIdo <= hatar, `${meret} byte file: verdict within 3x the two-path run plus 0.3 s`,
            `${oldalIdo.toFixed(0)} ms > ${hatar.toFixed(0)} ms`);
  SzunetEllenoriz(szunet, `${meret} byte file: no main-thread stall of ${kSzunet} ms`, `${szunet.toFixed(0)} ms`);
  const mezo = await oldal.evaluate(() => document.getElementById("feladat").value.length);
  Ellenoriz(mezo === 0 && await oldal.isVisible("#szerkeszt"), `${meret} byte file: kept out of the text area, with a way to edit it`);
  await Osszevet(`${meret} byte file`, bajtok, `fajl${meret}.txt`);
}

// --- A task of 900 KB: kept out of the text area; the edit button, pressed
// from the keyboard, puts it there. A keystroke in a text area that large
// costs the browser itself about a second; the figure is printed.
{
  let szoveg = "";
  for (let i = 0; szoveg.length < 900000; ++i) szoveg += `K${i},K${i + 1}\n`;
  szoveg += "\nK0->K1\n";
  const ut = join(munkaDir, "kilencszaz.txt");
  writeFileSync(ut, szoveg);
  const szunet = await LeghosszabbFeladat(() => oldal.setInputFiles("#fajl", ut));
  SzunetEllenoriz(szunet, `900 KB task: no main-thread stall of ${kSzunet} ms when opened`, `${szunet.toFixed(0)} ms`);
  Ellenoriz((await oldal.inputValue("#feladat")) === "" && await oldal.isVisible("#szerkeszt"),
            "900 KB task: kept out of the text area, with the edit button");
  await oldal.focus("#szerkeszt");
  await oldal.keyboard.press("Enter");
  Ellenoriz((await oldal.inputValue("#feladat")) === szoveg, "900 KB task: the edit button puts it into the text area");
  const gepeles = await LeghosszabbFeladat(async () => {
    await oldal.focus("#feladat");
    await oldal.keyboard.press("Control+End");
    await oldal.keyboard.type("A");
  });
  console.log(`900 KB task in the text area on request: longest main-thread stall ${gepeles.toFixed(0)} ms for a keystroke`);
  await Osszevet("900 KB task edited in the text area", Buffer.from(szoveg + "A"));
}

// --- A file of 10 MB opened: kept out of the text area, the verdict and the
// summary from the worker, the page responsive throughout.
{
  const sorok = [];
  const n = 330000;
  for (let i = 0; i < n; ++i) sorok.push(`K${i},K${i + 1}`);
  sorok.push("");
  for (let i = 0; i < n; ++i) sorok.push(`K${i}->K${i + 1}`);
  const nagy = Buffer.from(sorok.join("\n") + "\n");
  // Given by its path: a buffer would be rebuilt by script in the page itself.
  const ut = join(munkaDir, "nagy.txt");
  writeFileSync(ut, nagy);
  const t0 = Date.now();
  const leghosszabb = await LeghosszabbFeladat(() => oldal.setInputFiles("#fajl", ut));
  const mp = (Date.now() - t0) / 1000;
  const szovegmezo = await oldal.evaluate(() => document.getElementById("feladat").value.length);
  console.log(`${(nagy.length / 1e6).toFixed(1)} MB file: answered in ${mp.toFixed(1)} s, longest main-thread stall ` +
              `${leghosszabb.toFixed(0)} ms`);
  SzunetEllenoriz(leghosszabb, `10 MB file: no main-thread stall of ${kSzunet} ms`, `${leghosszabb.toFixed(0)} ms`);
  Ellenoriz(szovegmezo === 0 && await oldal.isVisible("#megjegyzes"), "10 MB file: kept out of the text area, with a note");
  await Osszevet("10 MB file", nagy, "nagy.txt");
}

// --- Screenshot of one explanation, into the build folder.
await oldal.selectOption("#pelda", "tobb_menet.txt");
await Kesz();
await oldal.setViewportSize({width: 1400, height: 900});
await oldal.locator("#jobb").screenshot({path: join(kimenet, "kepernyo.png")});

// --- The report downloads as a file, byte for byte.
{
  const bajtok = readFileSync(join(peldakDir, "tobb_menet.txt"));
  const [letoltes] = await Promise.all([oldal.waitForEvent("download"), oldal.click("#letoltes")]);
  const ut = join(munkaDir, "letoltott.txt");
  await letoltes.saveAs(ut);
  Ellenoriz(letoltes.suggestedFilename() === "jelentes.txt", "download: file name");
  Ellenoriz(Egyenlo(readFileSync(ut), CliFuttat(bajtok).jelentes), "download: bytes equal the tool's report");
}

// --- Generated tasks.
function Mulberry32(a) {
  return () => {
    a |= 0; a = (a + 0x6D2B79F5) | 0;
    let t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
const rnd = Mulberry32(kMag);
const Egesz = (n) => Math.floor(rnd() * n);
const kNevek = ["A", "B", "C", "D", "E", "F"];
const kRitka = ["", " A", "A ", "Év", "Z", "x\ty", "a\"b"];  // now and then: odd names
const Nev = () => (rnd() < 0.04 ? kRitka[Egesz(kRitka.length)] : kNevek[Egesz(kNevek.length)]);
const NevLista = (min, max) => Array.from({length: min + Egesz(max - min + 1)}, Nev).join(",");
function Generalt() {
  const sorok = [];
  const semaDb = 1 + Egesz(5);
  for (let i = 0; i < semaDb; ++i) sorok.push(NevLista(1, 4));
  const fuggDb = Egesz(6);
  if (fuggDb > 0 || rnd() < 0.5) sorok.push("");
  for (let i = 0; i < fuggDb; ++i) {
    const x = rnd();
    if (x < 0.03) sorok.push(NevLista(1, 2));                 // no arrow
    else if (x < 0.05) sorok.push(NevLista(1, 2) + "-" + Nev());  // no '>'
    else if (x < 0.07) sorok.push("");                          // empty line among dependencies
    else sorok.push(NevLista(1, 3) + "->" + NevLista(1, 2));
  }
  return sorok.join("\n") + (rnd() < 0.8 ? "\n" : "");
}
const generaltIdo0 = Date.now();
let lossless = 0;
for (let i = 0; i < kGeneralt; ++i) {
  const szoveg = Generalt();
  await Beir(szoveg, false);
  const e = await Osszevet(`generated #${i} ${Rovid(szoveg)}`, Buffer.from(szoveg, "utf8"));
  if (e.dontes === "vesztesegmentes") ++lossless;
}
const generaltMp = (Date.now() - generaltIdo0) / 1000;
Ellenoriz(kGeneralt === 0 || (lossless > 0 && lossless < kGeneralt), "generated tasks hold both verdicts",
          `${lossless} of ${kGeneralt} lossless`);

// --- A task past the explanation's limits gets the summary.
{
  const sorok = [];
  for (let i = 0; i < 60; ++i) sorok.push(`K${i},K${i + 1}`);
  sorok.push("");
  for (let i = 0; i < 60; ++i) sorok.push(`K${i}->K${i + 1}`);
  const szoveg = sorok.join("\n") + "\n";
  await Beir(szoveg, false);
  const e = await Osszevet("60-row chain (summary)", Buffer.from(szoveg));
  Ellenoriz(e.reszek.includes("osszefoglalo") && e.adat.tulNagy !== null, "60-row chain: summary shown");
}

// --- A task that keeps the worker busy for about half a second (the
// step-by-step chase skips the dependencies that cannot change anything, so
// it is no longer seconds): the page answers while the worker works, and a
// newer task replaces it at once. A chain of 39 rows
// with its dependencies listed last first, and 1200 more dependencies: within
// the explanation's limits, so the step-by-step chase runs its many passes.
{
  const n = 39;
  const semak = [], fuggosegek = [];
  for (let i = 0; i < n; ++i) {
    semak.push(`K${i},K${i + 1}`);
    fuggosegek.unshift(`K${i}->K${i + 1}`);
  }
  for (let i = 0; i < 1200; ++i) fuggosegek.push(`K${i % 40},K${(i * 7) % 40}->K${(i * 13) % 40}`);
  const nagy = semak.join("\n") + "\n\n" + fuggosegek.join("\n") + "\n";
  // Set at once: typing megabytes key by key would measure the text area.
  await Betesz(nagy);
  // Frames drawn until the answer is shown: the longest gap between two while
  // the worker works, and the last one, which holds drawing the answer.
  const kepkockak = await oldal.evaluate(() => new Promise((ok) => {
    const eleje = performance.now();
    let elozo = eleje, leghosszabb = 0, db = 0;
    const Kocka = (most) => {
      const res = most - elozo;
      elozo = most;
      ++db;
      const a = document.documentElement.dataset.allapot;
      if (a === "kesz" || a === "hiba") ok({leghosszabb, rajz: res, db, ms: most - eleje});
      else {
        leghosszabb = Math.max(leghosszabb, res);
        requestAnimationFrame(Kocka);
      }
    };
    requestAnimationFrame(Kocka);
  }));
  console.log(`large task (${n} rows, ${nagy.length} bytes): ${kepkockak.db} frames in ${kepkockak.ms.toFixed(0)} ms, longest gap ` +
              `${kepkockak.leghosszabb.toFixed(0)} ms while the worker works, ` +
              `${kepkockak.rajz.toFixed(0)} ms for the frame that draws the answer`);
  Ellenoriz(kepkockak.ms > 250 && kepkockak.db > 10, "large task: the worker ran long enough to measure",
            `${kepkockak.ms.toFixed(0)} ms`);
  Ellenoriz(kepkockak.leghosszabb < 500, "large task: the page keeps drawing frames while the worker works",
            `${kepkockak.leghosszabb.toFixed(0)} ms`);
  await Kesz();
  await Osszevet(`${n}-row chain with 1200 more dependencies`, Buffer.from(nagy));

  // A new task typed while the large one is computed wins.
  await Betesz(nagy + "K1->K2\n");
  await oldal.waitForSelector('html[data-allapot="dolgozik"], html[data-allapot="magyaraz"]', {state: "attached"});
  await Beir("A,B\nB,C\n\nB->C\n", false);
  await Osszevet("small task typed while a large one is computed", Buffer.from("A,B\nB,C\n\nB->C\n"));
}

// --- The task as a link: read from the fragment on load, kept current on edits;
// a task too long for an address keeps none.
{
  await oldal.evaluate(() => {
    const t = document.getElementById("feladat");
    t.value = "A,B\n".repeat(100000);
    t.dispatchEvent(new Event("input"));
  });
  await Kesz();
  Ellenoriz((await oldal.evaluate(() => location.hash)) === "", "link: none for a task too long for an address");

  const bajtok = readFileSync(join(peldakDir, "ekezetes_nevek.txt"));
  const kodolt = [...bajtok].map((b) => "%" + b.toString(16).padStart(2, "0")).join("");
  await oldal.goto(cim + "#feladat=" + kodolt);
  await Kesz();
  Ellenoriz((await oldal.inputValue("#feladat")) === bajtok.toString("utf8"), "link: the task is read from the fragment");
  await Osszevet("link: task from the fragment", bajtok);

  const uj = "Nev,Kor\nNev,Varos\n\nNev->Kor Város\n";
  await Beir(uj, false);
  const hash = await oldal.evaluate(() => location.hash);
  Ellenoriz(hash.startsWith("#feladat="), "link: the fragment is kept", hash);
  Ellenoriz(decodeURIComponent(hash.slice("#feladat=".length)) === uj, "link: the fragment holds the edited task",
            Rovid(hash));
  await oldal.reload();
  await Kesz();
  Ellenoriz((await oldal.inputValue("#feladat")) === uj, "link: reloading the link shows the same task");
  await Osszevet("link: reloaded", Buffer.from(uj));
}

// --- A link of 1,000,000 characters: its task is read, the page never
// stalls, and the link stays in the address bar as it was.
{
  let kodolt = "";
  for (let i = 0; kodolt.length < 1000000 - 30; ++i) kodolt += `K${i}%2CK${i + 1}%0A`;
  const hash = "#feladat=" + kodolt;
  await oldal.goto("about:blank");
  await oldal.addInitScript(`if (location.hash.length > 500000) (${IdozitoIndit})();`);
  await oldal.goto(cim + hash);
  await Kesz();
  const szunet = await IdozitoOlvas();
  const maradt = await oldal.evaluate(() => location.hash);
  console.log(`link of ${hash.length} characters: longest main-thread stall ${szunet.toFixed(0)} ms`);
  Ellenoriz(maradt === hash, "1,000,000-character link: stays in the address bar as it was", `${maradt.length} characters`);
  SzunetEllenoriz(szunet, `1,000,000-character link: no main-thread stall of ${kSzunet} ms`, `${szunet.toFixed(0)} ms`);
  await Osszevet("1,000,000-character link", Buffer.from(decodeURIComponent(kodolt)));
}

// --- A local file: its bytes count, even those the text area cannot show.
{
  const bajtok = Buffer.concat([Buffer.from("A,B\r\nB,C\r\nB\rX,"), Buffer.from([0xff]),
                                Buffer.from("\r\n\r\nB->C\r\nX->A\r")]);
  await oldal.setInputFiles("#fajl", {name: "sajat.txt", mimeType: "text/plain", buffer: bajtok});
  await Kesz();
  await Osszevet("local file with CR, CRLF and a byte outside UTF-8", bajtok, "sajat.txt");
  Ellenoriz(await oldal.isVisible("#megjegyzes"), "local file: the note on bytes the text area cannot show");
  const hash = await oldal.evaluate(() => location.hash);
  // The link carries the bytes exactly.
  const vissza = [];
  const s = hash.slice("#feladat=".length);
  for (let i = 0; i < s.length;) {
    if (s[i] === "%") { vissza.push(parseInt(s.substr(i + 1, 2), 16)); i += 3; } else { vissza.push(s.charCodeAt(i)); ++i; }
  }
  Ellenoriz(Egyenlo(vissza, bajtok), "local file: the link holds its bytes", Rovid(hash));
  await oldal.goto("about:blank");
  await oldal.goto(cim + hash);
  await Kesz();
  await Osszevet("local file's link opened", bajtok);
}

// --- The language: set by the link together with the task, the page's own
// sentences and the explanation's text in English, the choice remembered
// without the link, and switched back from the menu by the keyboard.
{
  const hu = Katalogus("hu"), en = Katalogus("en");
  Ellenoriz(hu.size > 100 && [...hu.keys()].every((k) => en.has(k)), "catalogs: every page sentence in both languages");
  const bajtok = readFileSync(join(peldakDir, "veszteseges.txt"));
  const kodolt = [...bajtok].map((b) => "%" + b.toString(16).padStart(2, "0")).join("");
  await oldal.goto("about:blank");
  await oldal.goto(cim + "#feladat=" + kodolt + "&nyelv=en");
  await Kesz();
  await Osszevet("English from the link", bajtok, "feladat.txt", "en");
  const Szovegek = () => oldal.evaluate(() => ({
    lang: document.documentElement.lang,
    bevezeto: document.querySelector('[data-uz="kOldalBevezeto"]').textContent,
    uldozes: document.querySelector('section[data-resz="uldozes"] h2')?.textContent,
    ellenpelda: document.querySelector('section[data-resz="ellenpelda"] h2')?.textContent,
    nyelv: document.getElementById("nyelv").value,
  }));
  let sz = await Szovegek();
  Ellenoriz(sz.lang === "en" && sz.bevezeto === en.get("kOldalBevezeto") && sz.uldozes === en.get("kOldalUldozes") &&
            sz.ellenpelda === en.get("kOldalEllenpelda") && sz.nyelv === "en", "English from the link: the page's sentences", J(sz));
  // Chosen from the menu, the language is remembered and carried by the link.
  await oldal.focus("#nyelv");
  await oldal.evaluate(() => { document.documentElement.dataset.allapot = "meres"; });
  await oldal.selectOption("#nyelv", "hu");
  await Kesz();
  sz = await Szovegek();
  Ellenoriz(sz.lang === "hu" && sz.uldozes === hu.get("kOldalUldozes") && (await oldal.evaluate(() => location.hash)).includes("nyelv=hu"),
            "Hungarian chosen from the menu: the page's sentences and the link", J(sz));
  await Osszevet("Hungarian chosen from the menu", bajtok);
  await oldal.selectOption("#nyelv", "en");
  await Kesz();
  await oldal.goto("about:blank");
  await oldal.goto(cim);
  await Kesz();
  sz = await Szovegek();
  Ellenoriz(sz.lang === "en" && sz.nyelv === "en", "the language chosen is remembered without the link", J(sz));
  await oldal.selectOption("#nyelv", "hu");
  await Kesz();
}

// --- The page's text before the WebAssembly has arrived: with the library's
// file held back by the server, the page in the link's language shows its
// sentences, the link's task in the text area and that it is working; once
// the file comes, the verdict.
{
  const eset = "the WebAssembly held back";
  let Enged;
  const engedve = new Promise((ok) => { Enged = ok; });
  let kiszolgalva = false;
  const lassu = await Kiszolgal(oldalDir, (fajl) => fajl.endsWith("kotes.wasm") && engedve.then(() => { kiszolgalva = true; }));
  const o = await bongeszo.newPage();
  const bajtok = readFileSync(join(peldakDir, "alap.txt"));
  await o.goto(FeladatLink(lassu.cim, bajtok) + "&nyelv=en");
  const dolgozik = await o.waitForSelector('html[data-allapot="dolgozik"]', {timeout: 10000}).then(() => true, () => false);
  const sz = await o.evaluate(() => ({
    bevezeto: document.querySelector('[data-uz="kOldalBevezeto"]').textContent,
    allapot: document.getElementById("allapot").textContent,
    feladat: document.getElementById("feladat").value,
  }));
  const en = Katalogus("en");
  Ellenoriz(dolgozik && !kiszolgalva && sz.bevezeto === en.get("kOldalBevezeto") && sz.allapot === en.get("kOldalSzamolok") &&
            sz.feladat === bajtok.toString("utf8"), `${eset}: the page's text, the task and its state`, J(sz));
  Enged();
  await o.waitForSelector('html[data-allapot="kesz"]', {timeout: 120000});
  Ellenoriz(kiszolgalva && (await o.textContent("#dontes")) === en.get("kOldalVesztesegmentes"), `${eset}: the verdict once it has come`);
  await o.close();
  lassu.szerver.close();
}

// --- Opened straight from the file system, where the page's modules do not
// load: it says in both languages how to serve its folder, naming the folder,
// and shows nothing that would not work.
{
  const eset = "opened from the file system";
  const fajlbol = await bongeszo.newPage();
  await fajlbol.goto("file://" + join(oldalDir, "index.html"));
  await fajlbol.waitForSelector("#kiszolgalas:not([hidden])", {timeout: 10000});
  const sz = await fajlbol.evaluate(() => ({
    mondatok: [...document.querySelectorAll("#kiszolgalas p")].map((p) => ({lang: p.lang, szoveg: p.textContent,
                                                                             kodok: [...p.querySelectorAll("code")].map((c) => c.textContent)})),
    fo: getComputedStyle(document.querySelector("main")).display,
  }));
  // The folder as the shell reads it: quoted unless plain.
  const mappa = oldalDir + "/";
  const parancs = "python3 -m http.server -d " + (/^[\w/.-]+$/.test(mappa) ? mappa : `'${mappa.replace(/'/g, "'\\''")}'`) + " 8000";
  const Kitolt = (minta) => minta.replace("{0}", parancs).replace("{1}", "http://localhost:8000/");
  const vart = [["hu", Katalogus("hu")], ["en", Katalogus("en")]].map(([lang, k]) => ({lang, szoveg: Kitolt(k.get("kOldalKiszolgalas")),
                                                                                 kodok: [parancs, "http://localhost:8000/"]}));
  Ellenoriz(J(sz.mondatok) === J(vart), `${eset}: the sentence of each catalog, with the folder's command and the address`,
            `${J(sz.mondatok)} != ${J(vart)}`);
  Ellenoriz(sz.fo === "none", `${eset}: the page's controls hidden`, sz.fo);
  await fajlbol.close();
}

// --- Check my work: a link opens the page with the solution hidden; the
// learner's answer is typed, the check pressed from the keyboard, and each
// item's mark is the grader's (the tool's --ertekel --json on the same
// answer); one planted error is marked wrong, the right items right; the
// full solution shows on request; all of it within a phone's width, and on a
// laptop the numbered task beside the answer.
{
  const bajtok = readFileSync(join(peldakDir, "veszteseges.txt"));
  const adat = JSON.parse(CliFuttat(bajtok).json.toString("utf8"));
  const kodolt = [...bajtok].map((b) => "%" + b.toString(16).padStart(2, "0")).join("");
  await oldal.setViewportSize({width: 390, height: 800});
  await oldal.goto("about:blank");
  await oldal.goto(cim + "#feladat=" + kodolt + "&mod=ellenorzes");
  await Kesz();
  const Lathato = () => oldal.evaluate(() => Object.fromEntries(["magyarazat", "dontes-sor", "jelentes-doboz", "ellenorzes"]
    .map((id) => [id, document.getElementById(id).getClientRects().length > 0])));
  let l = await Lathato();
  Ellenoriz(!l.magyarazat && !l["dontes-sor"] && !l["jelentes-doboz"] && l.ellenorzes,
            "check my work: the solution hidden, the answer form shown", J(l));
  const Nevek = (oszlopok) => oszlopok.map((c) => adat.oszlopok[c]).join(",");
  const helyes = adat.dontes === "vesztesegmentes";
  const valasz = [`vesztesegmentes: ${helyes ? "igen" : "nem"}`,
                  `kulcsok: ${adat.kulcsok.kulcsok.map(Nevek).join(" | ")}`,
                  `fuggosegorzo: ${adat.orzes.elveszett === 0 ? "nem" : "igen"}`].join("\n") + "\n";
  writeFileSync(join(munkaDir, "valasz.txt"), valasz);
  const vart = JSON.parse(execFileSync(cli, ["--ertekel", "--json", "feladat.txt", "valasz.txt"],
                                       {cwd: munkaDir}).toString("utf8"));
  await oldal.fill("#valasz", valasz);
  await oldal.focus("#ertekel");
  await oldal.keyboard.press("Enter");
  await oldal.waitForSelector("#ertekeles .pontszam");
  const jelek = await oldal.evaluate(() => [...document.querySelectorAll("#ertekeles li[data-tetel]")]
    .map((li) => [li.dataset.tetel, li.dataset.allapot, Number(li.dataset.pont)]));
  Ellenoriz(J(jelek) === J(vart.tetelek.map((t) => [t.tetel, t.allapot, t.pont])),
            "check my work: each item marked as the grader marks it", `${J(jelek)} != ${J(vart.tetelek.map((t) => [t.tetel, t.allapot, t.pont]))}`);
  const Allapot = (nev) => jelek.find((j) => j[0] === nev)?.[1];
  Ellenoriz(Allapot("vesztesegmentes") === "helyes" && Allapot("kulcsok") === "helyes" && Allapot("fuggosegorzo") === "hibas",
            "check my work: the right items right, the planted error wrong", J(jelek));
  const kilogok = await Kilogok();
  Ellenoriz(kilogok.length === 0, "check my work at 390 px: nothing wider than its column", kilogok.slice(0, 3).join("; "));
  await oldal.focus("#megoldas-mutat");
  await oldal.keyboard.press("Enter");
  l = await Lathato();
  Ellenoriz(l.magyarazat && l["dontes-sor"], "check my work: the full solution shown on request", J(l));
  await Akadalymentes("check my work");
  // What the answer refers to, beside it on a laptop: the task's components
  // and dependencies numbered as the JSON has them; the page no wider than
  // the window, the answer area at least 480 px wide.
  await oldal.setViewportSize({width: 1280, height: 900});
  await oldal.goto("about:blank");
  await oldal.goto(cim + "#feladat=" + kodolt + "&mod=ellenorzes");
  await Kesz();
  const szamozva = await oldal.evaluate(() => ({
    sorok: [...document.querySelectorAll("#ell-feladat li")].map((li) => li.textContent),
    gorgetes: document.documentElement.scrollWidth - document.documentElement.clientWidth,
    valasz: document.getElementById("valasz").getBoundingClientRect().width,
    lathato: document.getElementById("ell-feladat").getClientRects().length > 0,
  }));
  const szamok = [...adat.semak.map((sema, k) => `R${k + 1}: ${sema.join(",")}`),
                  ...adat.fuggosegek.map((f, g) => `F${g + 1}: ${f.bal.join(",")}->${f.jobb.join(",")}`)];
  Ellenoriz(szamozva.lathato && J(szamozva.sorok) === J(szamok), "check my work: the task's components and dependencies numbered",
            `${J(szamozva.sorok)} != ${J(szamok)}`);
  Ellenoriz(szamozva.gorgetes <= 0 && szamozva.valasz >= 480, "check my work at 1280 px: no sideways scroll, the answer area 480 px wide or more",
            J(szamozva));
  await oldal.goto("about:blank");
  await oldal.goto(cim);
  await Kesz();
}

// --- A new exercise. The panel's properties chosen (once by the keyboard
// alone) and its button pressed: the task opens in check-my-work mode with
// nothing of the solution shown, the page never stalling. It is, byte for
// byte, the first variant that `vesztesegmentes --general` writes with the
// same properties and the seed the link carries, and the tool's judgement
// (--json) finds every property asked. The exercise's link opened in a fresh
// page gives the same bytes, and so does the link without the bytes, the task
// drawn again from the request. A request that cannot be met, from the link or
// the button, gets one sentence in the page's language naming the property
// the tool names, and nothing of it is loaded.
{
  const hu = Katalogus("hu"), en = Katalogus("en");
  const Kitolt = (minta, ...ertekek) => minta.replace(/\{(\d)\}/g, (_, n) => ertekek[Number(n)]);
  const kCimkek = {attributumok: "kOldalUjAttributumok", vesztesegmentes: "kOldalUjVesztesegmentes",
                   normalforma: "kOldalUjNormalforma", fuggosegorzo: "kOldalUjFuggosegorzo"};
  const kSorrend = ["attributumok", "vesztesegmentes", "normalforma", "fuggosegorzo"];
  const Opciok = (tul) => kSorrend.filter((n) => tul[n]).flatMap((n) => [`--${n}`, tul[n]]);
  const UjAllapot = (o = oldal) => o.evaluate(() => {
    const e = document.getElementById("uj-allapot");
    return {allapot: e.dataset.allapot, hiba: e.dataset.hiba ?? null, mag: e.dataset.mag ?? null, szoveg: e.textContent,
            parancs: e.querySelector("code")?.textContent ?? null};
  });
  const Parameterek = (hash) => new Map(hash.replace(/^#/, "").split("&").filter(Boolean).map((r) => {
    const i = r.indexOf("=");
    return [r.slice(0, i), r.slice(i + 1)];
  }));
  const SzazalekBajtok = (s) => {
    const ki = [];
    for (let i = 0; i < s.length;) {
      if (s[i] === "%") { ki.push(parseInt(s.substr(i + 1, 2), 16)); i += 3; } else { ki.push(s.charCodeAt(i)); ++i; }
    }
    return Buffer.from(ki);
  };
  // The set's first variant and its key, as the tool writes them.
  let nativDb = 0;
  const Nativ = (tul, mag, nyelv = "hu") => {
    const dir = join(munkaDir, `uj-${++nativDb}`);
    try {
      execFileSync(cli, [`--nyelv=${nyelv}`, "--general", dir, "--mag", String(mag), "--darab", "1", ...Opciok(tul)],
                   {cwd: munkaDir, stdio: ["ignore", "pipe", "pipe"]});
      return {szoveg: readFileSync(join(dir, "001.txt")), kulcs: JSON.parse(readFileSync(join(dir, "001.kulcs.json"), "utf8"))};
    } catch (e) {
      return {statusz: e.status, uzenet: e.stderr.toString("utf8")};
    }
  };
  const Lathato = () => oldal.evaluate(() => Object.fromEntries(["jobb", "dontes-sor", "jelentes-doboz", "ellenorzes"]
    .map((id) => [id, document.getElementById(id).getClientRects().length > 0])));

  const esetek = [
    {nev: "lossy, BCNF, 3-4 attributes", tul: {attributumok: "3-4", vesztesegmentes: "nem", normalforma: "BCNF"}, nyelv: "hu",
     meres: true},
    {nev: "lossless, 2NF, not preserving, 6-8 attributes, by the keyboard", nyelv: "en", billentyu: true,
     tul: {attributumok: "6-8", vesztesegmentes: "igen", normalforma: "2NF", fuggosegorzo: "nem"}},
    {nev: "preserving, 4-6 attributes, on a phone", tul: {attributumok: "4-6", fuggosegorzo: "igen"}, nyelv: "hu", telefon: true},
  ];
  for (const e of esetek) {
    const eset = `new exercise (${e.nev})`;
    await oldal.setViewportSize(e.telefon ? {width: 390, height: 800} : {width: 1280, height: 900});
    await oldal.goto("about:blank");
    await oldal.goto(cim + (e.nyelv === "en" ? "#nyelv=en" : ""));
    await Kesz();
    if (e.billentyu) {
      // Each drop-down reached by Tab from the one before, its value chosen
      // by the arrow keys, the button pressed by Enter.
      await oldal.focus("#uj-vesztesegmentes");
      const sorrend = ["uj-vesztesegmentes", "uj-normalforma", "uj-fuggosegorzo", "uj-attributumok"];
      for (const id of sorrend) {
        Ellenoriz(await oldal.evaluate(() => document.activeElement.id) === id, `${eset}: Tab reaches #${id}`);
        const ertekek = await oldal.$$eval(`#${id} option`, (o) => o.map((x) => x.value));
        const kell = e.tul[id.slice(3)] ?? "";
        const most = await oldal.inputValue(`#${id}`);
        const lepes = ertekek.indexOf(kell) - ertekek.indexOf(most);
        for (let i = 0; i < Math.abs(lepes); ++i) await oldal.keyboard.press(lepes > 0 ? "ArrowDown" : "ArrowUp");
        Ellenoriz(await oldal.inputValue(`#${id}`) === kell, `${eset}: #${id} set by the keyboard`);
        await oldal.keyboard.press("Tab");
      }
      Ellenoriz(await oldal.evaluate(() => document.activeElement.id) === "uj-gomb", `${eset}: Tab reaches the button`);
    } else {
      for (const n of kSorrend) await oldal.selectOption(`#uj-${n}`, e.tul[n] ?? (n === "attributumok" ? "4-6" : ""));
      await oldal.focus("#uj-gomb");
    }
    const szunet = await LeghosszabbFeladat(() => oldal.keyboard.press("Enter"));
    if (e.meres) {
      console.log(`new exercise drawn and judged: longest main-thread stall ${szunet.toFixed(0)} ms`);
      SzunetEllenoriz(szunet, `${eset}: no main-thread stall of ${kSzunet} ms`, `${szunet.toFixed(0)} ms`);
    }
    // Check-my-work mode, nothing of the solution shown.
    const l = await Lathato();
    const mod = await oldal.evaluate(() => [document.documentElement.dataset.mod, "megoldas" in document.documentElement.dataset]);
    Ellenoriz(mod[0] === "ellenorzes" && !mod[1] && !l.jobb && !l["dontes-sor"] && !l["jelentes-doboz"] && l.ellenorzes,
              `${eset}: check-my-work mode, the solution hidden`, J({mod, l}));
    // The link: the request, the seed, the mode, the task's bytes.
    const hash = await oldal.evaluate(() => location.hash);
    const p = Parameterek(hash);
    const mag = p.get("mag");
    // The seed is fresh at every run: printed, so that a failure can be made again.
    console.log(`${eset}: seed ${mag}`);
    Ellenoriz(/^[0-9]+$/.test(mag ?? "") && Number(mag) < 2 ** 53, `${eset}: the link carries the seed`, hash);
    Ellenoriz(kSorrend.every((n) => p.get(n) === e.tul[n]) && p.get("mod") === "ellenorzes" &&
              (e.nyelv === "en" ? p.get("nyelv") === "en" : !p.has("nyelv")),
              `${eset}: the link carries the properties, the mode and the language`, hash);
    const bajtok = SzazalekBajtok(p.get("feladat") ?? "");
    Ellenoriz(await oldal.inputValue("#feladat") === bajtok.toString("utf8"), `${eset}: the text area shows the link's task`);
    // The same bytes as the tool's first variant for the same request and seed.
    const nativ = Nativ(e.tul, mag);
    Ellenoriz(nativ.szoveg !== undefined && Egyenlo(bajtok, nativ.szoveg),
              `${eset}: the task equals 001.txt of --general --mag ${mag} ${Opciok(e.tul).join(" ")}`,
              `${Rovid(bajtok)} != ${Rovid(nativ.szoveg ?? nativ.uzenet)}`);
    const a = await UjAllapot();
    Ellenoriz(a.allapot === "kesz" && a.mag === mag &&
              a.parancs === ["vesztesegmentes", "--general", "KONYVTAR", "--mag", mag, ...Opciok(e.tul)].join(" "),
              `${eset}: the line names the seed and the command that makes it`, J(a));
    // The tool's judgement has every property asked.
    const adat = JSON.parse(CliFuttat(bajtok).json.toString("utf8"));
    const [tol, ig] = e.tul.attributumok.split("-").map(Number);
    const vart = {attributumok: tol <= adat.oszlopok.length && adat.oszlopok.length <= ig,
                  vesztesegmentes: !e.tul.vesztesegmentes || (adat.dontes === "vesztesegmentes") === (e.tul.vesztesegmentes === "igen"),
                  normalforma: !e.tul.normalforma || adat.teljesVizsgalat.forma === e.tul.normalforma,
                  fuggosegorzo: !e.tul.fuggosegorzo || (adat.orzes.elveszett === 0) === (e.tul.fuggosegorzo === "igen")};
    Ellenoriz(Object.values(vart).every(Boolean), `${eset}: the tool's judgement has the properties asked`, J(vart));
    if (e.telefon) {
      const kilogok = await Kilogok();
      Ellenoriz(kilogok.length === 0, `${eset}: nothing wider than its column at 390 px`, kilogok.slice(0, 3).join("; "));
    }
    await Akadalymentes(eset);
    // Shown on request, the page's judgement of it is the tool's.
    await oldal.click("#megoldas-mutat");
    await oldal.evaluate(() => { document.getElementById("jelentes-doboz").open = true; });  // closed on a phone
    await Osszevet(eset, bajtok, "feladat.txt", e.nyelv);

    // A fresh page: the link gives the same bytes; without the bytes the
    // request draws them again, and the panel shows the request.
    for (const [nev, link] of [["the link", hash], ["the link without the task's bytes", hash.replace(/&feladat=[^&]*/, "")]]) {
      const friss = await bongeszo.newPage();
      friss.on("pageerror", (h) => konzolHibak.push(String(h)));
      await friss.goto(cim + link);
      await friss.waitForSelector('html[data-allapot="kesz"], html[data-allapot="hiba"]', {timeout: 120000});
      const f = await friss.evaluate(() => ({
        hash: location.hash, szoveg: document.getElementById("feladat").value, mod: document.documentElement.dataset.mod,
        panel: Object.fromEntries(["attributumok", "vesztesegmentes", "normalforma", "fuggosegorzo"]
          .map((n) => [n, document.getElementById("uj-" + n).value]))}));
      const fb = SzazalekBajtok(Parameterek(f.hash).get("feladat") ?? "");
      Ellenoriz(Egyenlo(fb, bajtok) && f.szoveg === bajtok.toString("utf8") && f.mod === "ellenorzes",
                `${eset}: ${nev} opened in a fresh page gives the same task bytes`, `${Rovid(fb)} != ${Rovid(bajtok)}`);
      Ellenoriz(kSorrend.every((n) => f.panel[n] === (e.tul[n] ?? "")), `${eset}: ${nev} sets the panel`, J(f.panel));
      Ellenoriz((await UjAllapot(friss)).mag === mag, `${eset}: ${nev}: the line names the seed`);
      await friss.close();
    }
    if (e.meres) {
      // Edited, the task is no longer the exercise drawn: the request leaves
      // the link and the line goes; the mode stays.
      await Beir(bajtok.toString("utf8") + "A->A\n", false);
      const q = Parameterek(await oldal.evaluate(() => location.hash));
      Ellenoriz(!q.has("mag") && kSorrend.every((n) => !q.has(n)) && q.get("mod") === "ellenorzes" && q.has("feladat") &&
                (await UjAllapot()).szoveg === "", `${eset}: an edit takes the request out of the link`, J([...q.keys()]));
    }
  }

  // Asked while the worker judges a large task (39 chained rows and 1200 more
  // dependencies, as above), with the language switched meanwhile: the
  // switch judges the task again in a fresh worker, and the exercise still
  // comes, worded in the new language, the same bytes as the tool's.
  {
    const eset = "new exercise asked while a large task is judged, the language switched meanwhile";
    const semak = [], fuggosegek = [];
    for (let i = 0; i < 39; ++i) {
      semak.push(`K${i},K${i + 1}`);
      fuggosegek.unshift(`K${i}->K${i + 1}`);
    }
    for (let i = 0; i < 1200; ++i) fuggosegek.push(`K${i % 40},K${(i * 7) % 40}->K${(i * 13) % 40}`);
    await oldal.setViewportSize({width: 1280, height: 900});
    await oldal.goto("about:blank");
    await oldal.goto(cim);
    await Kesz();
    // Both catalogs at hand, so that the switch takes effect at once.
    for (const n of ["en", "hu"]) {
      await oldal.evaluate(() => { document.documentElement.dataset.allapot = "meres"; });
      await oldal.selectOption("#nyelv", n);
      await Kesz();
    }
    await Betesz(semak.join("\n") + "\n\n" + fuggosegek.join("\n") + "\n");
    await oldal.waitForSelector('html[data-allapot="dolgozik"], html[data-allapot="magyaraz"]', {state: "attached"});
    const tul = {attributumok: "3-4", vesztesegmentes: "igen"};
    for (const n of kSorrend) await oldal.selectOption(`#uj-${n}`, tul[n] ?? "");
    await oldal.click("#uj-gomb");
    await oldal.selectOption("#nyelv", "en");
    await oldal.waitForSelector('#uj-allapot[data-allapot="kesz"], #uj-allapot[data-allapot="hiba"]', {timeout: 60000})
      .catch(() => null);
    await Kesz();
    const a = await UjAllapot();
    const p = Parameterek(await oldal.evaluate(() => location.hash));
    const bajtok = SzazalekBajtok(p.get("feladat") ?? "");
    const nativ = Nativ(tul, p.get("mag"));
    console.log(`${eset}: seed ${p.get("mag")}`);
    Ellenoriz(a.allapot === "kesz" && a.szoveg === Kitolt(en.get("kOldalUjKesz"), p.get("mag"), a.parancs) &&
              p.get("nyelv") === "en" && p.get("mod") === "ellenorzes",
              `${eset}: the exercise came, its line in English`, J(a));
    Ellenoriz(nativ.szoveg !== undefined && Egyenlo(bajtok, nativ.szoveg) &&
              await oldal.inputValue("#feladat") === bajtok.toString("utf8"),
              `${eset}: the task is the tool's first variant`, `${Rovid(bajtok)} != ${Rovid(nativ.szoveg ?? nativ.uzenet)}`);
    await oldal.selectOption("#nyelv", "hu");
    await Kesz();
  }

  // Requests that cannot be met or read, from a link: one sentence in the
  // link's language, naming the property the tool names for the same request
  // and seed; no task loaded, the link left as it was.
  const kNemTeljesul = {attributumok: "4-6", vesztesegmentes: "nem", normalforma: "BCNF", fuggosegorzo: "igen"};
  await oldal.setViewportSize({width: 1280, height: 900});
  for (const [nev, link, nyelv, tul, mag] of [
    ["lossy, BCNF and preserving", "#mag=7&attributumok=4-6&vesztesegmentes=nem&normalforma=BCNF&fuggosegorzo=igen&nyelv=en",
     "en", kNemTeljesul, 7],
    ["the same in Hungarian, another seed", "#mag=11&attributumok=3-4&vesztesegmentes=nem&normalforma=BCNF&fuggosegorzo=igen",
     "hu", {...kNemTeljesul, attributumok: "3-4"}, 11],
    ["a seed of 2^53", "#mag=9007199254740992&attributumok=4-6", "hu", null],
    ["a size the panel does not offer", "#mag=3&attributumok=5-9&nyelv=en", "en", null],
    ["a property value the panel does not offer", "#mag=3&normalforma=4NF", "hu", null],
  ]) {
    const eset = `new exercise from a link: ${nev}`;
    await oldal.goto("about:blank");
    await oldal.goto(cim + link);
    await oldal.waitForSelector('#uj-allapot[data-allapot="hiba"]', {timeout: 120000});
    const a = await UjAllapot();
    const k = nyelv === "en" ? en : hu;
    let vart;
    if (tul) {
      const n = Nativ(tul, mag, nyelv);
      // "...(in N tries): --normalforma BCNF": the option the tool names, with
      // its value; in English under its English spelling (--normal-form),
      // which the property table maps to the name the page uses.
      const kapcsolo = /\): --([\w-]+) /.exec(n.uzenet ?? "")?.[1];
      const nevezett = kTulajdonsagok.find((t) => t.nev === kapcsolo || t.angol === kapcsolo)?.nev;
      Ellenoriz(n.statusz === 4 && nevezett !== undefined, `${eset}: the tool cannot meet it either (status 4)`, J(n));
      Ellenoriz(a.hiba === nevezett, `${eset}: the property named is the tool's`, `${a.hiba} != ${nevezett}`);
      vart = Kitolt(k.get("kOldalUjNemTalalt"), k.get(kCimkek[nevezett]));
    } else {
      vart = k.get("kOldalUjKertHibas");
    }
    Ellenoriz(a.szoveg === vart, `${eset}: one sentence in the page's language`, `${Rovid(a.szoveg)} != ${Rovid(vart)}`);
    const most = await oldal.evaluate(() => ({hash: location.hash, szoveg: document.getElementById("feladat").value,
                                              allapot: document.documentElement.dataset.allapot}));
    Ellenoriz(most.hash === link && most.szoveg === "" && most.allapot !== "kesz",
              `${eset}: nothing loaded, the link as it was`, J(most));
  }

  // From the button, over a task shown: the sentence, and the task, its
  // verdict, the link and the mode as they were.
  {
    const eset = "new exercise that cannot be met, from the button";
    await oldal.goto("about:blank");
    await oldal.goto(cim);
    await Kesz();
    await oldal.selectOption("#pelda", "veszteseges.txt");
    await Kesz();
    const elotte = await oldal.evaluate(() => ({hash: location.hash, szoveg: document.getElementById("feladat").value,
                                                dontes: document.getElementById("dontes").textContent,
                                                mod: document.documentElement.dataset.mod}));
    for (const n of kSorrend) await oldal.selectOption(`#uj-${n}`, kNemTeljesul[n]);
    await oldal.click("#uj-gomb");
    await oldal.waitForSelector('#uj-allapot[data-allapot="hiba"]', {timeout: 120000});
    const a = await UjAllapot();
    Ellenoriz(kSorrend.includes(a.hiba) && a.szoveg === Kitolt(hu.get("kOldalUjNemTalalt"), hu.get(kCimkek[a.hiba])),
              `${eset}: one sentence naming an asked property`, J(a));
    const utana = await oldal.evaluate(() => ({hash: location.hash, szoveg: document.getElementById("feladat").value,
                                               dontes: document.getElementById("dontes").textContent,
                                               mod: document.documentElement.dataset.mod}));
    Ellenoriz(J(utana) === J(elotte) && (await oldal.evaluate(() => document.documentElement.dataset.allapot)) === "kesz",
              `${eset}: the task shown before left as it was`, `${J(utana)} != ${J(elotte)}`);
    await Akadalymentes(eset);
  }
  await oldal.goto("about:blank");
  await oldal.goto(cim);
  await Kesz();
}

const osszesMp = (Date.now() - ido0) / 1000;
Ellenoriz(konzolHibak.length === 0, "no errors on the page's console", konzolHibak.slice(0, 3).join(" | "));
Ellenoriz(idegenKeresek.length === 0, "no request leaves the local server", idegenKeresek.slice(0, 3).join(" "));

await bongeszo.close();

// --- Lighthouse on the page with a task in its link: the scores printed, the
// layout shift asserted (the median of three runs per preset). What arrives
// later (the texts, the verdict, the report, the explanation) has its room
// kept, so that nothing the reader sees moves.
for (const preset of ["mobile", "desktop"]) {
  const m = await Lighthouse(FeladatLink(cim, readFileSync(join(peldakDir, "alap.txt"))), preset, 3);
  console.log(LighthouseSor(preset, 3, m));
  Ellenoriz(m["cumulative-layout-shift"] < 0.1, `lighthouse ${preset}: layout shift under 0.1`,
            m["cumulative-layout-shift"].toFixed(3));
}
szerver.close();
rmSync(profil, {recursive: true, force: true});
rmSync(munkaDir, {recursive: true, force: true});

console.log(`${peldak.length} examples, ${kGeneralt} generated tasks (seed ${kMag}, ` +
            `${generaltMp.toFixed(1)} s), ${ellenorzesDb} checks, ${hibak.length} failed, ` +
            `${nemItelt} stalls over ${kSzunet} ms not judged on a busy machine, ` +
            `${osszesMp.toFixed(1)} s in the browser`);
process.exit(hibak.length === 0 ? 0 : 1);
