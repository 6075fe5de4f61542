// Tests of the browser page in the system's Chromium, driven by playwright-core.
// Every answer of the page is held against the command-line tool: the verdict,
// the report byte for byte, the explanation's text, and the tableaus of its
// HTML tables against those of the text.
//
//   node oldal_teszt.mjs OLDAL CLI PELDAK KIMENET
// OLDAL: the built page folder; CLI: the built tool; PELDAK: the examples
// folder; KIMENET: where the screenshot goes. VESZT_GENERALT (default 300) is
// the number of generated tasks, VESZT_MAG their seed.
import {execFileSync} from "node:child_process";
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
  const magyarazat = execFileSync(cli, [nev], {cwd: munkaDir, maxBuffer: 1 << 28}).toString("utf8");
  return {jelentes: readFileSync(join(munkaDir, "jelentes.txt")), magyarazat};
}

// The chase's tableaus of the explanation's text (before the verdict): each a
// list of rows, each row its symbols (the row label and the "<- csupa a" mark
// left off).
function SzovegTablak(szoveg) {
  const tablak = [];
  szoveg = szoveg.slice(0, szoveg.indexOf("\nDontes:"));
  let tabla = null;
  for (const sor of szoveg.split("\n")) {
    const m = /^  R\d+ +(\S.*)$/.exec(sor);
    if (m) {
      if (!tabla) tablak.push((tabla = []));
      tabla.push(m[1].replace(/ *<- csupa a$/, "").trim().split(/ +/));
    } else {
      tabla = null;
    }
  }
  return tablak;
}

// The sections of the judgement: the page's data-resz and the text's heading.
const kReszek = [["ellenpelda", "Ellenpelda"], ["javitas", "Javitas"], ["fuggosegorzes", "Fuggosegorzes"],
                 ["normalforma", "Kulcsok es normalformak"]];

// The lines of the text's section under `cim` (without the heading), or null.
function SzovegResz(szoveg, cim) {
  const fej = `\n${cim}\n${"=".repeat(cim.length)}\n`;
  const i = szoveg.indexOf(fej);
  if (i < 0) return null;
  const sorok = szoveg.slice(i + fej.length).split("\n");
  const vege = sorok.findIndex((s, k) => k + 1 < sorok.length && /^=+$/.test(sorok[k + 1]) && s !== "");
  return sorok.slice(0, vege < 0 ? sorok.length : vege);
}

// The counterexample of the text: the rows of r (label and symbols), the
// tuples of each projection and of the join, each as lists of symbols.
function SzovegEllenpelda(sorok) {
  const r = [], vetuletek = [];
  let illesztes = null;
  for (let k = 0; k < sorok.length; ++k) {
    const m = /^  (R\d+)  +(\S.*)$/.exec(sorok[k]);
    if (m && !/^\(/.test(m[2])) r.push([m[1], ...m[2].trim().split(/ +/)]);
    const vetulet = /^  R\d+ \(.*\):$/.test(sorok[k]);
    if (vetulet || sorok[k].endsWith("tartalmazza a csupa a sort:")) {
      const tabla = [];
      for (let j = k + 2; j < sorok.length && sorok[j].startsWith("      "); ++j) tabla.push(sorok[j].trim().split(/ +/));
      if (vetulet) vetuletek.push(tabla);
      else illesztes = tabla;
    }
  }
  return {r, vetuletek, illesztes};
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

// What the page shows: the verdict, the report's bytes (read from the
// download link), the explanation's text and its tables.
async function Eredmeny() {
  return oldal.evaluate(async () => {
    const tablak = [...document.querySelectorAll("#magyarazat table.tabla")].map((t) => ({
      sorok: [...t.tBodies[0].rows].map((tr) => [...tr.querySelectorAll("td:not(.jel)")].map((td) => td.textContent)),
      jelolt: [...t.querySelectorAll("td.valtozott")].map((td) => [td.parentElement.sectionRowIndex, td.cellIndex - 1]),
      tanu: [...t.tBodies[0].rows].findIndex((tr) => tr.classList.contains("tanu")),
    }));
    const Sorok = (t) => t ? [...t.tBodies[0].rows].map((tr) => [...tr.cells].map((c) => c.textContent)) : null;
    const reszek = {};
    for (const s of document.querySelectorAll("#magyarazat section[data-resz]")) {
      reszek[s.dataset.resz] = (reszek[s.dataset.resz] ?? 0) + 1;
    }
    const ellenpelda = document.querySelector('#magyarazat section[data-resz="ellenpelda"]');
    const javitasTanu = document.querySelector('#magyarazat section[data-resz="javitas"] li.tanu');
    const orzes = [...document.querySelectorAll("#magyarazat ul.orzes > li")].map((li) => ({
      orzes: li.dataset.orzes,
      fej: li.firstChild.textContent + li.childNodes[1].textContent + li.childNodes[2].textContent,
      lepesek: [...li.querySelectorAll("ol.lepesek > li")].map((x) => x.textContent),
    }));
    const normalformak = [...document.querySelectorAll("#magyarazat table.normalformak tbody tr")].map((tr) =>
      tr.querySelector("td.forma")?.textContent ?? null);
    const href = document.getElementById("letoltes").href;
    const jelentes = [...new Uint8Array(await (await fetch(href)).arrayBuffer())];
    return {
      allapot: document.documentElement.dataset.allapot,
      dontes: document.getElementById("dontes").textContent,
      jelentes,
      szoveg: document.getElementById("szoveg").textContent,
      osszefoglalo: !!document.querySelector("#magyarazat pre.osszefoglalo"),
      tablak,
      reszek,
      ellenpelda: ellenpelda && {
        r: Sorok(ellenpelda.querySelector("table.relacio.r")),
        vetuletek: [...ellenpelda.querySelectorAll("table.relacio.vetulet")].map(Sorok),
        illesztes: Sorok(ellenpelda.querySelector("table.relacio.illesztes")),
      },
      javitasTanu: javitasTanu && javitasTanu.firstChild.textContent,
      orzes,
      kulcsok: document.querySelector("#magyarazat p.kulcsok")?.textContent ?? null,
      megsertesek: [...document.querySelectorAll("#magyarazat ul.megsertesek > li")].map((li) =>
        li.childNodes[0].textContent + li.childNodes[1].textContent),
      indoklas: document.querySelector("#magyarazat pre.indoklas")?.textContent ?? null,
      normalformak,
    };
  });
}

// Holds the page's answer on `bajtok`, read from the file `nev`, against the tool's.
async function Osszevet(eset, bajtok, nev = "feladat.txt") {
  const vart = CliFuttat(bajtok, nev);
  const e = await Eredmeny();
  Ellenoriz(e.allapot === "kesz", `${eset}: the page finished`, e.allapot);
  const vartDontes = vart.jelentes.toString("latin1").trimEnd().split("\n").pop();
  Ellenoriz(e.dontes === vartDontes, `${eset}: verdict`, `${Rovid(e.dontes)} != ${Rovid(vartDontes)}`);
  Ellenoriz(Egyenlo(e.jelentes, vart.jelentes), `${eset}: report bytes`,
            `${Rovid(Buffer.from(e.jelentes).toString("latin1"))} != ${Rovid(vart.jelentes.toString("latin1"))}`);
  Ellenoriz(e.szoveg === vart.magyarazat, `${eset}: explanation text`);

  const osszefoglalo = vart.magyarazat.startsWith("A feladat tul nagy");
  Ellenoriz(e.osszefoglalo === osszefoglalo, `${eset}: summary shown exactly past the limits`);
  if (osszefoglalo) {
    Ellenoriz(e.tablak.length === 0, `${eset}: no tables in the summary`);
    return e;
  }
  // The HTML tables hold the same symbols as the text's tableaus.
  const szovegTablak = SzovegTablak(vart.magyarazat);
  Ellenoriz(JSON.stringify(e.tablak.map((t) => t.sorok)) === JSON.stringify(szovegTablak),
            `${eset}: tables equal the text's tableaus`,
            `${e.tablak.length} tables, text has ${szovegTablak.length}`);
  // After each pass exactly the cells that differ from the tableau before it are marked.
  for (let k = 1; k + 1 < e.tablak.length; ++k) {
    const elozo = e.tablak[k - 1].sorok, most = e.tablak[k].sorok;
    const kulonbozo = [];
    most.forEach((sor, r) => sor.forEach((s, c) => { if (s !== elozo[r][c]) kulonbozo.push([r, c]); }));
    const jelolt = [...e.tablak[k].jelolt].sort((a, b) => a[0] - b[0] || a[1] - b[1]);
    Ellenoriz(JSON.stringify(jelolt) === JSON.stringify(kulonbozo), `${eset}: cells marked after pass ${k}`);
  }
  // The final table highlights the first all-a row, the one the verdict names.
  if (e.tablak.length > 0) {
    const vegso = e.tablak[e.tablak.length - 1];
    const vartTanu = vegso.sorok.findIndex((sor) => sor.every((s) => s === "a"));
    Ellenoriz(vegso.tanu === vartTanu, `${eset}: proving row highlighted`, `${vegso.tanu} != ${vartTanu}`);
    Ellenoriz((vartTanu >= 0) === (vartDontes === "vesztesegmentes"), `${eset}: proving row agrees with the verdict`);
    Ellenoriz(e.tablak.slice(0, -1).every((t) => t.tanu === -1), `${eset}: only the final table highlights a row`);
  }
  JudgementOsszevet(eset, e, vart.magyarazat, bajtok);
  return e;
}

// The sections of the judgement against the text: each shown exactly when the
// text has it, once; the counterexample's tables, the repair's proving row,
// each dependency's verdict and steps, the keys and each component's normal
// form as the text gives them. Lines with names are compared only for tasks
// in valid UTF-8: the page gets its names as text, where a stray byte shows
// as U+FFFD, not as the text's \xHH.
function JudgementOsszevet(eset, e, szoveg, bajtok) {
  let utf8 = true;
  try { new TextDecoder("utf-8", {fatal: true}).decode(bajtok); } catch { utf8 = false; }
  // The verdict's reasons stop before the sections, which are drawn, not repeated as text.
  Ellenoriz(e.indoklas === null || !/^=+$/m.test(e.indoklas), `${eset}: the reasons hold no section's text`);
  const resz = {};
  for (const [nev, cim] of kReszek) {
    resz[nev] = SzovegResz(szoveg, cim);
    Ellenoriz((e.reszek[nev] ?? 0) === (resz[nev] ? 1 : 0), `${eset}: section ${nev} shown exactly when the text has it`,
              `page ${e.reszek[nev] ?? 0}, text ${resz[nev] ? 1 : 0}`);
  }
  const ep = resz.ellenpelda && !resz.ellenpelda[0].startsWith("BELSO HIBA") ? SzovegEllenpelda(resz.ellenpelda) : null;
  Ellenoriz(!!ep === !!(e.ellenpelda && e.ellenpelda.r), `${eset}: counterexample table shown exactly when the text has one`);
  if (ep && e.ellenpelda && e.ellenpelda.r) {
    Ellenoriz(JSON.stringify(e.ellenpelda.r) === JSON.stringify(ep.r), `${eset}: counterexample r equals the text's`,
              `${JSON.stringify(e.ellenpelda.r)} != ${JSON.stringify(ep.r)}`);
    Ellenoriz(JSON.stringify(e.ellenpelda.vetuletek) === JSON.stringify(ep.vetuletek),
              `${eset}: counterexample projections equal the text's`);
    Ellenoriz(JSON.stringify(e.ellenpelda.illesztes) === JSON.stringify(ep.illesztes),
              `${eset}: the join's extra tuple equals the text's`);
  }
  if (resz.javitas) {
    const i = resz.javitas.findIndex((s) => s === "sor:" || s === "a sor:");
    const vartTanu = i >= 0 ? /^  (R\d+):/.exec(resz.javitas[i + 1] ?? "")?.[1] ?? null : null;
    Ellenoriz(e.javitasTanu === vartTanu, `${eset}: the repair's proving row`, `${e.javitasTanu} != ${vartTanu}`);
  }
  if (resz.fuggosegorzes) {
    const fejek = [], lepesek = [];
    for (const s of resz.fuggosegorzes) {
      const m = /^  (F\d+ \(.*\): (megorzott|elveszett))$/.exec(s);
      if (m) {
        fejek.push(m);
        lepesek.push([]);
      } else if (s.startsWith("    ") && lepesek.length > 0) {
        lepesek[lepesek.length - 1].push(s.slice(4));
      }
    }
    Ellenoriz(JSON.stringify(e.orzes.map((o) => o.orzes)) === JSON.stringify(fejek.map((m) => m[2])),
              `${eset}: each dependency preserved or lost as in the text`);
    if (utf8) {
      Ellenoriz(JSON.stringify(e.orzes.map((o) => o.fej)) === JSON.stringify(fejek.map((m) => m[1])),
                `${eset}: dependency preservation's lines as in the text`,
                `${Rovid(JSON.stringify(e.orzes.map((o) => o.fej)))}`);
      Ellenoriz(JSON.stringify(e.orzes.map((o) => o.lepesek)) === JSON.stringify(lepesek),
                `${eset}: dependency preservation's steps as in the text`,
                `${Rovid(JSON.stringify(e.orzes.map((o) => o.lepesek)))} != ${Rovid(JSON.stringify(lepesek))}`);
    }
  }
  if (resz.normalforma) {
    const formak = resz.normalforma.filter((s) => /^    (Normalforma: |Nem szamoltam ki)/.test(s))
      .map((s) => s.startsWith("    Nem") ? null : /^    Normalforma: (nem BCNF|[^;]*?)(?: \(|;|$)/.exec(s)[1] +
           (s.includes("(nincs nemtrivialis fuggosege)") ? " (nincs nemtrivialis fuggosege)" : ""));
    Ellenoriz(JSON.stringify(e.normalformak) === JSON.stringify(formak), `${eset}: normal forms as in the text`,
              `${JSON.stringify(e.normalformak)} != ${JSON.stringify(formak)}`);
    if (utf8) {
      const megsertesek = resz.normalforma.filter((s) => /^    Nem (1NF|2NF|3NF|BCNF): /.test(s)).map((s) => s.slice(4));
      Ellenoriz(JSON.stringify(e.megsertesek) === JSON.stringify(megsertesek),
                `${eset}: the violating dependencies as in the text`,
                `${Rovid(JSON.stringify(e.megsertesek))} != ${Rovid(JSON.stringify(megsertesek))}`);
      const kulcsok = resz.normalforma.find((s) => s.startsWith("A teljes sema ("));
      Ellenoriz(e.kulcsok !== null && kulcsok !== undefined && e.kulcsok.startsWith(kulcsok),
                `${eset}: keys of the full schema as in the text`, `${Rovid(e.kulcsok)} vs ${Rovid(kulcsok)}`);
    }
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
const peldaTablak = {}, peldaEredmeny = {};
for (const nev of peldak) {
  const bajtok = readFileSync(join(peldakDir, nev));
  await Beir(bajtok.toString("utf8"), true);
  peldaEredmeny[nev] = await Osszevet(`example ${nev} typed`, bajtok);
  peldaTablak[nev] = peldaEredmeny[nev].tablak;
  // The same example picked from the list.
  await oldal.selectOption("#pelda", nev);
  await Kesz();
  await Osszevet(`example ${nev} picked`, bajtok, nev);
}

// --- A lossy and a lossless example render their tables.
for (const [nev, tanu, tablaDb] of [["veszteseges.txt", false, 2], ["tobb_menet.txt", true, 6],
                                     ["alap.txt", true, 3]]) {
  const t = peldaTablak[nev];
  Ellenoriz(t && t.length === tablaDb, `${nev}: initial, pass and final tables shown`, String(t && t.length));
  Ellenoriz(t && t.slice(1, -1).every((x) => x.jelolt.length > 0), `${nev}: every pass table marks its changes`);
  Ellenoriz(t && (t[t.length - 1].tanu >= 0) === tanu, `${nev}: proving row ${tanu ? "shown" : "absent"}`);
  // The counterexample and the repair exactly for the lossy one; the other
  // sections for both.
  const e = peldaEredmeny[nev];
  const ep = e && e.ellenpelda;
  Ellenoriz(tanu ? !ep : !!(ep && ep.r && ep.r.length > 0 && ep.vetuletek.length > 0),
            `${nev}: counterexample table ${tanu ? "absent" : "shown with its projections"}`);
  Ellenoriz(e && (e.reszek.javitas === 1) === !tanu &&
            (tanu ? e.javitasTanu === null : /^R\d+$/.test(e.javitasTanu ?? "")),
            `${nev}: repair with its proving row ${tanu ? "absent" : "shown"}`);
  Ellenoriz(e && e.reszek.fuggosegorzes === 1 && e.reszek.normalforma === 1 && e.normalformak.length > 0,
            `${nev}: dependency preservation, keys and normal forms shown`);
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
  Ellenoriz(e.osszefoglalo, "60-row chain: summary shown");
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
