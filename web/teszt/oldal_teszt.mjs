// Tests of the browser page in the system's Chromium, driven by playwright-core.
// Every answer of the page is held against the command-line tool: the
// verdict, the report and the explanation's JSON byte for byte, the text view
// against the one-argument run, and what the page draws against the JSON
// (never against the text's wording). Also: the layout on a phone and a
// laptop, an empty task, a chase of many passes and a file of megabytes
// without stalling the page.
//
//   node oldal_teszt.mjs OLDAL CLI PELDAK KIMENET
// OLDAL: the built page folder; CLI: the built tool; PELDAK: the examples
// folder; KIMENET: where the screenshot goes. VESZT_GENERALT (default 300) is
// the number of generated tasks, VESZT_MAG their seed.
import {execFileSync} from "node:child_process";
import {createHash} from "node:crypto";
import {createServer} from "node:http";
import {mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {extname, join, resolve} from "node:path";
import {chromium} from "playwright-core";

const [oldalDir, cli, peldakDir, kimenet] = process.argv.slice(2).map((p) => resolve(p));
const kGeneralt = Number(process.env.VESZT_GENERALT ?? 300);
const kMag = Number(process.env.VESZT_MAG ?? 20261214);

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

const Egyenlo = (a, b) => Buffer.compare(Buffer.from(a), Buffer.from(b)) === 0;
const Rovid = (s) => JSON.stringify(String(s).slice(0, 200));

// ---------------------------------------------------------------------------
// The command-line tool.

const munkaDir = mkdtempSync(join(tmpdir(), "veszt-oldal-"));

// The tool run on `bajtok` in a file named `nev`, the name the page gives the
// task (its warnings name the file): "feladat.txt" for a typed task, else the
// example's or the opened file's name.
function CliFuttat(bajtok, nev = "feladat.txt") {
  writeFileSync(join(munkaDir, nev), bajtok);
  execFileSync(cli, [nev, "jelentes.txt"], {cwd: munkaDir});
  // The page's default language, whatever the locale of the test run.
  const magyarazat = execFileSync(cli, ["--nyelv=hu", nev], {cwd: munkaDir, maxBuffer: 1 << 28}).toString("utf8");
  const json = execFileSync(cli, ["--json", nev], {cwd: munkaDir, maxBuffer: 1 << 30});
  return {jelentes: readFileSync(join(munkaDir, "jelentes.txt")), magyarazat, json};
}

// ---------------------------------------------------------------------------
// A static server for the page.

const kTipus = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
                ".wasm": "application/wasm"};
const szerver = createServer((kerdes, valasz) => {
  const ut = join(oldalDir, decodeURIComponent(new URL(kerdes.url, "http://x").pathname));
  const fajl = ut.endsWith("/") ? join(ut, "index.html") : ut;
  try {
    const tartalom = readFileSync(fajl);
    valasz.writeHead(200, {"Content-Type": kTipus[extname(fajl)] ?? "application/octet-stream"});
    valasz.end(tartalom);
  } catch {
    valasz.writeHead(404);
    valasz.end();
  }
});
await new Promise((ok) => szerver.listen(0, "127.0.0.1", ok));
const cim = `http://127.0.0.1:${szerver.address().port}/`;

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

// What the page shows: the verdict, the report's and the JSON's bytes (read
// from their download links), the text view, and what it drew, read from the
// DOM by its data attributes. Every closed pass is opened (and so drawn) first.
async function Eredmeny() {
  return oldal.evaluate(async () => {
    const menetek = [...document.querySelectorAll("#magyarazat details.menet")];
    for (const d of menetek) d.open = true;
    while (menetek.some((d) => !d.dataset.rajzolva)) await new Promise((ok) => setTimeout(ok, 10));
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
      const href = document.getElementById(id).getAttribute("href");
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
      dontes: document.getElementById("dontes").textContent,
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
async function Osszevet(eset, bajtok, nev = "feladat.txt") {
  const vart = CliFuttat(bajtok, nev);
  const e = await Eredmeny();
  Ellenoriz(e.allapot === "kesz", `${eset}: the page finished`, e.allapot);
  const vartDontes = vart.jelentes.toString("latin1").trimEnd().split("\n").pop();
  Ellenoriz(e.dontes === vartDontes, `${eset}: verdict`, `${Rovid(e.dontes)} != ${Rovid(vartDontes)}`);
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
    for (const n of document.querySelectorAll(".nyil")) {
      if (n.getClientRects().length > 1) kilogok.push(`arrow broken: ${n.textContent}`);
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
    await oldal.evaluate(() => { document.getElementById("szoveg-doboz").open = false; });
  }
}
await oldal.setViewportSize({width: 1280, height: 900});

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
    ["2NF broken by a cover dependency", "F,C,B,D\n\nD->C\nC->F\n", (e) => {
      const v = e.adat.semaVizsgalatok?.[0];
      const m = v?.megsertesek.find((x) => x.forma === "2NF");
      const li = e.normalformak[0]?.megsertesek.find((x) => x.forma === "2NF");
      return [[v?.forma === "1NF" && m?.fedesbeli && J(m.fuggoseg) === J({bal: [3], jobb: [1]}) &&
               J(v.fedes[m.forras[0]]) === J(m.fuggoseg), "the JSON: 1NF, 2NF broken by D->C of the cover"],
              [li?.szoveg.includes("D->C") && li.szoveg.includes("(a fedes fuggosege)"),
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
            szoveg.includes("feladat.txt:3") && szoveg.includes("nyil (\"->\") all a semaban"),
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

// The longest main-thread task (PerformanceObserver 'longtask', 50 ms and
// more) while `tett` runs in the page until the answer is drawn.
async function LeghosszabbFeladat(tett, ...argumentumok) {
  await oldal.evaluate(() => {
    window.hosszuFeladatok = [];
    window.hosszuFigyelo?.disconnect();
    window.hosszuFigyelo = new PerformanceObserver((l) => window.hosszuFeladatok.push(...l.getEntries().map((x) => x.duration)));
    window.hosszuFigyelo.observe({type: "longtask"});
  });
  // The state is set aside so that only the new answer counts as done.
  await oldal.evaluate(() => { document.documentElement.dataset.allapot = "meres"; });
  await tett(...argumentumok);
  await Kesz();
  // Two frames and a moment more: the layout of what was drawn.
  await oldal.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(ok, 300)))));
  return oldal.evaluate(() => Math.max(0, ...window.hosszuFeladatok));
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
  console.log(`39-pass chain (${lanc.length} bytes, ${menetDb} passes): longest main-thread task ` +
              `${valasz.toFixed(0)} ms for the answer, ${gepeles.toFixed(0)} ms for a keystroke`);
  Ellenoriz(menetDb === 39, "39-pass chain: 39 passes", String(menetDb));
  Ellenoriz(valasz < 300, "39-pass chain: no main-thread task of 300 ms for the answer", `${valasz.toFixed(0)} ms`);
  Ellenoriz(gepeles < 300, "39-pass chain: no main-thread task of 300 ms for a keystroke", `${gepeles.toFixed(0)} ms`);
  await Beir(lanc, false);
  await Osszevet("39-pass chain", Buffer.from(lanc));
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
  console.log(`${(nagy.length / 1e6).toFixed(1)} MB file: answered in ${mp.toFixed(1)} s, longest main-thread task ` +
              `${leghosszabb.toFixed(0)} ms`);
  Ellenoriz(leghosszabb < 1000, "10 MB file: no main-thread task of a second", `${leghosszabb.toFixed(0)} ms`);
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

// --- A task that keeps the worker busy for seconds: the page answers while
// the worker works, and a newer task replaces it at once. A chain of 39 rows
// with its dependencies listed last first, and 300 more dependencies: within
// the explanation's limits, so the step-by-step chase runs its many passes.
{
  const n = 39;
  const semak = [], fuggosegek = [];
  for (let i = 0; i < n; ++i) {
    semak.push(`K${i},K${i + 1}`);
    fuggosegek.unshift(`K${i}->K${i + 1}`);
  }
  for (let i = 0; i < 300; ++i) fuggosegek.push(`K${i % 40},K${(i * 7) % 40}->K${(i * 13) % 40}`);
  const nagy = semak.join("\n") + "\n\n" + fuggosegek.join("\n") + "\n";
  // Set at once: typing megabytes key by key would measure the text area.
  const Betesz = (szoveg) => oldal.evaluate((s) => {
    const t = document.getElementById("feladat");
    t.value = s;
    t.dispatchEvent(new Event("input"));
  }, szoveg);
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
  Ellenoriz(kepkockak.ms > 500 && kepkockak.db > 10, "large task: the worker ran long enough to measure",
            `${kepkockak.ms.toFixed(0)} ms`);
  Ellenoriz(kepkockak.leghosszabb < 500, "large task: the page keeps drawing frames while the worker works",
            `${kepkockak.leghosszabb.toFixed(0)} ms`);
  await Kesz();
  await Osszevet(`${n}-row chain with 300 more dependencies`, Buffer.from(nagy));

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

const osszesMp = (Date.now() - ido0) / 1000;
Ellenoriz(konzolHibak.length === 0, "no errors on the page's console", konzolHibak.slice(0, 3).join(" | "));
Ellenoriz(idegenKeresek.length === 0, "no request leaves the local server", idegenKeresek.slice(0, 3).join(" "));

await bongeszo.close();
szerver.close();
rmSync(profil, {recursive: true, force: true});
rmSync(munkaDir, {recursive: true, force: true});

console.log(`${peldak.length} examples, ${kGeneralt} generated tasks (seed ${kMag}, ` +
            `${generaltMp.toFixed(1)} s), ${ellenorzesDb} checks, ${hibak.length} failed, ` +
            `${osszesMp.toFixed(1)} s in the browser`);
process.exit(hibak.length === 0 ? 0 : 1);
