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

function CliFuttat(bajtok) {
  const feladat = join(munkaDir, "feladat.txt");
  const jelentes = join(munkaDir, "jelentes.txt");
  writeFileSync(feladat, bajtok);
  execFileSync(cli, [feladat, jelentes]);
  const magyarazat = execFileSync(cli, [feladat], {maxBuffer: 1 << 28}).toString("utf8");
  return {jelentes: readFileSync(jelentes), magyarazat};
}

// The tableaus of the explanation's text: each a list of rows, each row its
// symbols (the row label and the "<- csupa a" mark left off).
function SzovegTablak(szoveg) {
  const tablak = [];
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
    const href = document.getElementById("letoltes").href;
    const jelentes = [...new Uint8Array(await (await fetch(href)).arrayBuffer())];
    return {
      allapot: document.documentElement.dataset.allapot,
      dontes: document.getElementById("dontes").textContent,
      jelentes,
      szoveg: document.getElementById("szoveg").textContent,
      osszefoglalo: !!document.querySelector("#magyarazat pre.osszefoglalo"),
      tablak,
    };
  });
}

// Holds the page's answer on `bajtok` against the tool's.
async function Osszevet(eset, bajtok) {
  const vart = CliFuttat(bajtok);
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
  return e;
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
const peldaTablak = {};
for (const nev of peldak) {
  const bajtok = readFileSync(join(peldakDir, nev));
  await Beir(bajtok.toString("utf8"), true);
  peldaTablak[nev] = (await Osszevet(`example ${nev} typed`, bajtok)).tablak;
  // The same example picked from the list.
  await oldal.selectOption("#pelda", nev);
  await Kesz();
  await Osszevet(`example ${nev} picked`, bajtok);
}

// --- A lossy and a lossless example render their tables.
for (const [nev, tanu, tablaDb] of [["veszteseges.txt", false, 2], ["tobb_menet.txt", true, 6],
                                     ["alap.txt", true, 3]]) {
  const t = peldaTablak[nev];
  Ellenoriz(t && t.length === tablaDb, `${nev}: initial, pass and final tables shown`, String(t && t.length));
  Ellenoriz(t && t.slice(1, -1).every((x) => x.jelolt.length > 0), `${nev}: every pass table marks its changes`);
  Ellenoriz(t && (t[t.length - 1].tanu >= 0) === tanu, `${nev}: proving row ${tanu ? "shown" : "absent"}`);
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
  await Osszevet("local file with CR, CRLF and a byte outside UTF-8", bajtok);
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
