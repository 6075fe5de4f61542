// The page: keeps the task as bytes, sends it to the worker (munkas.js) a
// moment after each change, and shows what the library answers: the verdict,
// the report, and the explanation, drawn from the library's data (the JSON
// of `vesztesegmentes --json`) alone; the explanation's text is shown as it is.
"use strict";

const kKesleltetes = 150;  // ms of quiet typing before the task is checked
const kMaxMutatott = 20000;  // bytes of the report shown on the page; the rest is downloaded
const kMaxLink = 1000000;  // characters of a link; browsers refuse much longer addresses
// Bytes of a task put in the text area: the browser lays out the whole text
// area again at every keystroke, about a second for 900 KB.
const kMaxSzovegmezo = 100000;

const elem = (id) => document.getElementById(id);
const szovegmezo = elem("feladat");

// ---------------------------------------------------------------------------
// Bytes and text.

const kodolo = new TextEncoder();
const dekodolo = new TextDecoder("utf-8");

function HexabolBajtok(hexa) {
  const b = new Uint8Array(hexa.length / 2);
  for (let i = 0; i < b.length; ++i) b[i] = parseInt(hexa.substr(2 * i, 2), 16);
  return b;
}

function EgyenloE(a, b) {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
  return true;
}

// Each byte as a URL carries it: the unreserved characters as they are,
// every other byte as %HH.
const kSzazalek = Array.from({length: 256}, (_, c) => {
  const k = String.fromCharCode(c);
  return /[A-Za-z0-9\-._~]/.test(k) ? k : "%" + c.toString(16).toUpperCase().padStart(2, "0");
});

// Percent-encodes every byte but the unreserved characters of a URL.
function SzazalekKodol(bajtok) {
  const reszek = [];
  for (let i = 0; i < bajtok.length; i += 8192) {
    let s = "";
    for (const c of bajtok.subarray(i, i + 8192)) s += kSzazalek[c];
    reszek.push(s);
  }
  return reszek.join("");
}

// The value of a hexadecimal digit's character code, or -1.
function HexaJegy(c) {
  if (c >= 48 && c <= 57) return c - 48;
  if (c >= 65 && c <= 70) return c - 55;
  if (c >= 97 && c <= 102) return c - 87;
  return -1;
}

// The bytes of a percent-encoded text: %HH is one byte, anything else its UTF-8.
function SzazalekDekodol(s) {
  const ki = new Uint8Array(s.length * 3);
  let n = 0;
  for (let i = 0; i < s.length;) {
    const c = s.charCodeAt(i);
    if (c === 37 && i + 2 < s.length) {
      const f = HexaJegy(s.charCodeAt(i + 1)), a = HexaJegy(s.charCodeAt(i + 2));
      if (f >= 0 && a >= 0) {
        ki[n++] = f * 16 + a;
        i += 3;
        continue;
      }
    }
    if (c < 128) {
      ki[n++] = c;
      ++i;
    } else {
      const k = String.fromCodePoint(s.codePointAt(i));
      const b = kodolo.encode(k);
      ki.set(b, n);
      n += b.length;
      i += k.length;
    }
  }
  return ki.slice(0, n);
}

// The same in pieces of `kDarab` characters, each in a task of its own, so
// that a link of a million characters keeps the page responsive.
const kDarab = 100000;
async function SzazalekDekodolDarabonkent(s) {
  const darabok = [];
  for (let i = 0; i < s.length;) {
    let j = Math.min(s.length, i + kDarab);
    // Never inside %HH or a surrogate pair.
    if (j < s.length) {
      if (s[j - 1] === "%") j -= 1;
      else if (s[j - 2] === "%") j -= 2;
      else if (/[\uD800-\uDBFF]/.test(s[j - 1])) j -= 1;
    }
    darabok.push(SzazalekDekodol(s.slice(i, j)));
    i = j;
    if (i < s.length) await Szunet();
  }
  const ki = new Uint8Array(darabok.reduce((n, d) => n + d.length, 0));
  let n = 0;
  for (const d of darabok) {
    ki.set(d, n);
    n += d.length;
  }
  return ki;
}

// ---------------------------------------------------------------------------
// Sentences. Every sentence of the page stands in the library's catalog of
// the page's language, which the worker hands over ({identifier: text}).

let katalog = {};
let nyelv = "hu";  // the page's language: "hu" or "en"
const katalogok = {};  // the catalogs that came, by language

// The pieces of the sentence `uz` with its placeholders {0}...{9} filled by
// `ertekek` (strings or nodes); "{{" stands for "{". A placeholder without a
// value is a fault of the page, never a half sentence.
function MondReszek(uz, ertekek) {
  const minta = katalog[uz];
  if (minta === undefined) throw new Error("no sentence " + uz + " in the catalog");
  const ki = [];
  let szoveg = "";
  for (let i = 0; i < minta.length; ++i) {
    const c = minta[i];
    if (c === "{" && minta[i + 1] === "{") {
      szoveg += "{";
      ++i;
    } else if (c === "{" && /[0-9]/.test(minta[i + 1] ?? "") && minta[i + 2] === "}") {
      const n = Number(minta[i + 1]);
      if (n >= ertekek.length) throw new Error("placeholder " + n + " of " + uz + " not filled");
      const v = ertekek[n];
      if (typeof v === "string" || typeof v === "number") {
        szoveg += v;
      } else {
        if (szoveg) ki.push(szoveg);
        szoveg = "";
        ki.push(v);
      }
      i += 2;
    } else {
      szoveg += c;
    }
  }
  if (szoveg) ki.push(szoveg);
  return ki;
}

// The sentence `uz` as text; its values are strings or numbers.
const Mond = (uz, ...ertekek) => MondReszek(uz, ertekek).join("");
// The sentence `uz` as pieces to append; its values may be nodes.
const MondElem = (uz, ...ertekek) => MondReszek(uz, ertekek);

// ---------------------------------------------------------------------------
// Names. The explanation's data gives each name as a string, or as
// {bajtok: hex} when it is not valid UTF-8; the library tells the shown form
// of every name whose shown form differs (escapes for control and invisible
// characters, for quotes and for bytes outside UTF-8).

let mutatas = {szoveg: new Map(), bajtok: new Map()};

// A name inside a list: the empty name is nothing between two commas.
function NevIr(nev) {
  if (typeof nev === "string") return mutatas.szoveg.get(nev) ?? nev;
  return mutatas.bajtok.get(nev.bajtok) ?? nev.bajtok;
}

// A name standing alone: the empty name as "".
const NevMutat = (nev) => (nev === "" ? '""' : NevIr(nev));
const Idezett = (nev) => '"' + NevIr(nev) + '"';
const SorNev = (r) => "R" + (r + 1);
const FNev = (g) => "F" + (g + 1);

// Names joined by commas, with a line break allowed after each comma (a
// comma before a letter is no break opportunity of its own).
function Nevsor(szovegek) {
  const ki = [];
  szovegek.forEach((s, i) => {
    if (i > 0) ki.push(",", Uj("wbr"));
    ki.push(s);
  });
  return ki;
}

const betuk = new Intl.Segmenter(undefined, {granularity: "grapheme"});

// A dependency: its sides as lists, the arrow never broken off the names
// beside it. A name too long for a line breaks anywhere (.nyil .nev) but
// between its character next to the arrow and the arrow.
function FdElem(bal, jobb) {
  const e = Uj("span", {className: "fd"});
  e.append(...Nevsor(bal.slice(0, -1)));
  if (bal.length > 1) e.append(",", Uj("wbr"));
  const b = bal.length ? [...betuk.segment(bal[bal.length - 1])].map((x) => x.segment) : [];
  const j = jobb.length ? [...betuk.segment(jobb[0])].map((x) => x.segment) : [];
  e.append(Uj("span", {className: "nyil"}, Uj("span", {className: "nev"}, b.slice(0, -1).join("")),
              (b.length ? b[b.length - 1] : "") + "->" + (j.length ? j[0] : ""),
              Uj("span", {className: "nev"}, j.slice(1).join(""))));
  if (jobb.length > 1) e.append(",", Uj("wbr"), ...Nevsor(jobb.slice(1)));
  return e;
}

const ListaElem = (nevek) => Uj("span", {className: "lista"}, ...Nevsor(nevek.map(NevIr)));
const FuggosegElem = (f) => FdElem(f.bal.map(NevIr), f.jobb.map(NevIr));

// ---------------------------------------------------------------------------
// The task.

// The task is its bytes. The text area shows them; when it cannot show them
// exactly (a carriage return, bytes outside UTF-8), the bytes stay in force
// until the text is edited, and a note says so. A task past kMaxSzovegmezo
// bytes is not put in the text area at all: megabytes of text would stall
// the page at every keystroke.
let feladat = new Uint8Array();
// The name of the task's file in the explanation's warnings: the example's or
// the opened file's name until the text is edited.
const kAlapNev = "feladat.txt";
let fajlNev = kAlapNev;

// The note under the text area: the sentence `uz` with its values, or none.
let megjegyzes = null;
function Megjegyzes(uz = null, ...ertekek) {
  megjegyzes = uz && [uz, ...ertekek];
  MegjegyzesIr();
}
function MegjegyzesIr() {
  const e = elem("megjegyzes");
  e.hidden = !megjegyzes;
  e.textContent = megjegyzes ? Mond(...megjegyzes) : "";
  elem("szerkeszt").hidden = !megjegyzes || megjegyzes[0] !== "kOldalNagyFeladat";
}

// Shows the task's text in the text area, or the note why it is not exact.
function SzovegmezoKitolt() {
  szovegmezo.value = dekodolo.decode(feladat);
  Megjegyzes(EgyenloE(kodolo.encode(szovegmezo.value), feladat) ? null : "kOldalNemPontos");
}

// Sets the task to `bajtok`, read from the file `nev`; `linkbol` when it came
// from the link, which then stays in the address bar as it was.
function FeladatBeallit(bajtok, nev = kAlapNev, linkbol = false) {
  feladat = bajtok;
  fajlNev = nev;
  if (bajtok.length > kMaxSzovegmezo) {
    szovegmezo.value = "";
    Megjegyzes("kOldalNagyFeladat", nev, bajtok.length);
  } else {
    SzovegmezoKitolt();
  }
  if (!linkbol) LinkFrissit();
  Szamol();
}

// A task kept out of the text area goes in on request: from then on every
// keystroke costs what the browser's text area costs.
elem("szerkeszt").addEventListener("click", () => {
  SzovegmezoKitolt();
  szovegmezo.focus();
});

szovegmezo.addEventListener("input", () => {
  UjElhagy();
  feladat = kodolo.encode(szovegmezo.value);
  fajlNev = kAlapNev;
  Megjegyzes();
  elem("pelda").value = "";
  AllapotBeallit("varakozik", "...");
  clearTimeout(Szamol.idozito);
  Szamol.idozito = setTimeout(() => { LinkFrissit(); Szamol(); }, kKesleltetes);
});

// ---------------------------------------------------------------------------
// The worker.

let munkas = null;
let foglalt = false;   // an answer of the worker is still to come
let sorszam = 0;       // of the last task sent; older answers are dropped
let dontesSorszam = 0; // of the last task whose verdict has come
const letoltesek = {jelentes: null, json: null};  // object URLs in use

function AllapotBeallit(allapot, szoveg) {
  document.documentElement.dataset.allapot = allapot;
  elem("allapot").textContent = szoveg;
}

function MunkasIndit() {
  munkas = new Worker("munkas.js");
  munkas.onmessage = (e) => Valasz(e.data);
  munkas.onerror = (e) => {
    e.preventDefault();
    const uzenet = e.message || Mond("kOldalSzamitasMegszakadt");
    // The worker does one thing at a time: a task being judged is what failed.
    if (ujFolyik && !foglalt) UjValasz({sorszam: ujSorszam, kivetel: uzenet});
    else Valasz({sorszam, fajta: "hiba", uzenet});
  };
}

function MunkasLeallit() {
  if (munkas) munkas.terminate();
  munkas = null;
  foglalt = false;
  // A new exercise still being drawn goes with the worker.
  if (ujFolyik) {
    ujFolyik = false;
    UjAllapot();
  }
}

// Points the link `id` at `adat` (a Blob), or hides it. The Blob's address
// is made when the link is first used (hovered, focused or pressed): made at
// once, it can hold the page until the worker that made the Blob is idle,
// seconds on a large task.
const blobok = {jelentes: null, json: null};
const LetoltoLink = (id) => elem(id === "json" ? "json-letoltes" : "letoltes");
function Letoltes(id, adat) {
  if (letoltesek[id]) URL.revokeObjectURL(letoltesek[id]);
  letoltesek[id] = null;
  blobok[id] = adat;
  const a = LetoltoLink(id);
  if (adat) a.setAttribute("href", "#" + a.id);
  else a.removeAttribute("href");
}
function LetoltesCim(id) {
  if (!letoltesek[id] && blobok[id]) {
    letoltesek[id] = URL.createObjectURL(blobok[id]);
    LetoltoLink(id).href = letoltesek[id];
  }
}
for (const id of ["jelentes", "json"]) {
  for (const esemeny of ["pointerenter", "focus", "click"]) LetoltoLink(id).addEventListener(esemeny, () => LetoltesCim(id));
}

// The link's parameters: the fragment "#k=v&k=v...", each value
// percent-encoded (the task's bytes under "feladat").
let parameterek = new Map();
let utolsoHash = null;  // the fragment last read or written by the page

function ParameterekOlvas(hash) {
  const p = new Map();
  for (const resz of hash.replace(/^#/, "").split("&")) {
    const i = resz.indexOf("=");
    if (i > 0) p.set(resz.slice(0, i), resz.slice(i + 1));
  }
  return p;
}

function HashIr() {
  const hash = [...parameterek].map(([k, v]) => k + "=" + v).join("&");
  utolsoHash = hash ? "#" + hash : "";
  if (location.hash !== utolsoHash) history.replaceState(null, "", utolsoHash || location.pathname + location.search);
}

// After an edit: the address carries the task; a task too long for an
// address gets none, so that no stale task stays there.
function LinkFrissit() {
  if (feladat.length > 0 && feladat.length * 3 < kMaxLink) parameterek.set("feladat", SzazalekKodol(feladat));
  else parameterek.delete("feladat");
  HashIr();
  LinkMegjegyzes();
}

function LinkMegjegyzes() {
  elem("link").textContent = parameterek.has("feladat") ? Mond("kOldalLinkCimsorban") :
    feladat.length > 0 ? Mond("kOldalLinkTulHosszu") : "";
}

// What the page shows before an answer, or with no task: no verdict, no report,
// no explanation.
function EredmenyTorol() {
  elem("dontes").textContent = "";
  elem("dontes").className = "";
  elem("jelentes").textContent = "";
  Letoltes("jelentes", null);
  Letoltes("json", null);
  elem("figyelmeztetesek").replaceChildren();
  elem("figyelmeztetesek").hidden = true;
  // A fresh, empty box in place of the old one: taking one node out of the
  // page is cheaper than taking out its hundred thousand descendants.
  const magyarazat = elem("magyarazat");
  if (magyarazat.firstChild) magyarazat.replaceWith(magyarazat.cloneNode(false));
  SzovegBeallit("");
}

// The explanation's text, put on the page when its box is open: hundreds of
// kilobytes of text cost time to lay out.
let szovegKesz = "";
function SzovegBeallit(szoveg) {
  szovegKesz = szoveg;
  elem("szoveg").textContent = elem("szoveg-doboz").open ? szoveg : "";
}
elem("szoveg-doboz").addEventListener("toggle", () => {
  if (elem("szoveg-doboz").open && elem("szoveg").textContent !== szovegKesz) elem("szoveg").textContent = szovegKesz;
});

function Szamol() {
  clearTimeout(Szamol.idozito);
  ++sorszam;
  // A worker still busy with an older task is stopped: only the newest counts.
  // A new exercise being drawn behind it is asked of the next worker.
  const ujUjra = foglalt && ujFolyik ? ujKeres : null;
  if (foglalt) MunkasLeallit();
  if (ujUjra) UjKer(ujUjra.keres, ujUjra.sajat);
  const ures = feladat.length === 0;
  elem("felszolitas").hidden = !ures;
  elem("dontes-sor").hidden = ures;
  if (ures) {
    EredmenyTorol();
    AllapotBeallit("ures", "");
    return;
  }
  if (!munkas) MunkasIndit();
  foglalt = true;
  AllapotBeallit("dolgozik", Mond("kOldalSzamolok"));
  // A copy of the task, handed over rather than copied once more.
  const bajtok = feladat.slice();
  munkas.postMessage({sorszam, bajtok, nev: fajlNev, nyelv}, [bajtok.buffer]);
}

function Valasz(v) {
  if (v.fajta === "ertekeles") {
    ErtekelesRajzol(v);
    return;
  }
  if (v.fajta === "uj") {
    UjValasz(v);
    return;
  }
  if (v.fajta === "katalog") {
    const elso = Object.keys(katalogok).length === 0;
    katalogok[v.nyelv] = v.katalog;
    if (v.nyelv !== nyelv) return;
    katalog = v.katalog;
    if (elso) Indit();
    else NyelvAlkalmaz();
    return;
  }
  if (v.sorszam !== sorszam) return;
  if (v.fajta === "dontes") {
    dontesSorszam = v.sorszam;
    EredmenyTorol();
    elem("dontes").textContent = v.vesztesegmentes ? "vesztesegmentes" : "nem vesztesegmentes";
    elem("dontes").className = v.vesztesegmentes ? "igen" : "nem";
    // A long report is shown in part: drawing megabytes would stall the page.
    const resz = v.jelentes.subarray(0, kMaxMutatott);
    elem("jelentes").textContent = dekodolo.decode(resz) + (resz.length < v.jelentes.length ?
      Mond("kOldalJelentesReszlet", v.jelentes.length) : "");
    Letoltes("jelentes", v.jelentesFajl);
    AllapotBeallit("magyaraz", Mond("kOldalMagyarazatKeszul"));
  } else if (v.fajta === "magyarazat") {
    foglalt = false;
    mutatas = {szoveg: new Map(v.mutatas), bajtok: new Map(v.mutatasBajt)};
    const adat = v.kivonat ?? JSON.parse(v.json);
    Letoltes("json", v.jsonFajl);
    SzovegBeallit(v.szoveg);
    FigyelmeztetesekRajzol(adat);
    MagyarazatRajzol(adat, v.sorszam).then((kesz) => { if (kesz) AllapotBeallit("kesz", ""); });
  } else {
    MunkasLeallit();
    // The library built for the browser stops on its first exception (memory
    // run out, a task past the engine's limits): the page says so and starts
    // a fresh worker for the next task. A verdict that came before stays: only
    // the explanation is missing then.
    const dontesMegvan = dontesSorszam === v.sorszam;
    if (!dontesMegvan) EredmenyTorol();
    elem("magyarazat").replaceChildren(Uj("p", {className: "hiba"},
      Mond(dontesMegvan ? "kOldalMagyarazatHiba" : "kOldalSzamitasHiba", v.uzenet)));
    AllapotBeallit("hiba", Mond("kOldalHiba"));
  }
}

// ---------------------------------------------------------------------------
// Drawing.

function Uj(tag, tulajdonsagok = {}, ...gyerekek) {
  const e = Object.assign(document.createElement(tag), tulajdonsagok);
  e.append(...gyerekek);
  return e;
}

// A box that scrolls sideways when its content is wider than the page; it
// takes the focus, so that the keyboard can scroll it.
const Gorgeto = (...gyerekek) => Uj("div", {className: "gorgeto", tabIndex: 0}, ...gyerekek);

// A <details> titled `cim` whose content, Tartalom()'s nodes, is drawn when
// it is first opened (at once when `nyitva`); data-rajzolva marks it drawn.
function Lusta(cim, nyitva, Tartalom) {
  const d = Uj("details", {}, Uj("summary", {}, cim));
  d.dataset.lusta = "1";
  const Rajzol = () => {
    if (d.dataset.rajzolva) return;
    d.dataset.rajzolva = "1";
    d.append(...Tartalom());
  };
  if (nyitva) {
    d.open = true;
    Rajzol();
  } else {
    d.addEventListener("toggle", () => { if (d.open) Rajzol(); });
  }
  return d;
}

// Items of a list drawn at most this many at a time.
const kLap = 50;

// The list `lista` of `db` items, Elem(i) each: the first kLap drawn at once,
// the others on a button's press, kLap at a time or all that are left.
// Returns the list and, when needed, the row of buttons.
function HosszuLista(lista, db, Elem) {
  let kesz = 0;
  const tovabb = Uj("button", {type: "button", className: "gomb tovabb"});
  const mind = Uj("button", {type: "button", className: "gomb mind"});
  const sor = Uj("p", {className: "hosszu-lista"}, tovabb, " ", mind);
  const Rajzol = (meddig) => {
    const f = document.createDocumentFragment();
    for (; kesz < meddig; ++kesz) f.append(Elem(kesz));
    lista.append(f);
    sor.hidden = kesz >= db;
    tovabb.textContent = Mond("kOldalTovabb", Math.min(kLap, db - kesz), db - kesz);
    mind.textContent = Mond("kOldalMind", db - kesz);
    lista.dataset.hatra = db - kesz;
  };
  tovabb.addEventListener("click", () => Rajzol(Math.min(db, kesz + kLap)));
  mind.addEventListener("click", () => {
    Rajzol(db);
    lista.lastElementChild?.scrollIntoView({block: "nearest"});
  });
  Rajzol(Math.min(db, kLap));
  return db > kLap ? [lista, sor] : [lista];
}

// A section of the explanation; data-resz names it for the tests.
function ReszNyit(nev, cim) {
  const r = Uj("section", {className: "resz"}, Uj("h2", {}, cim));
  r.dataset.resz = nev;
  return r;
}

function BelsoHiba(szoveg) {
  return Uj("p", {className: "hiba"}, Mond("kOldalBelsoHiba", szoveg));
}

// ---------------------------------------------------------------------------
// The warnings, beside the verdict.

// The sentence naming each kind of warning in the summary.
const kFajtaNevek = {
  uresNev: "kOldalFajtaUresNev",
  szokoz: "kOldalFajtaSzokoz",
  lathatatlan: "kOldalFajtaLathatatlan",
  ismetlodo: "kOldalFajtaIsmetlodo",
  azonos: "kOldalFajtaAzonos",
  nyil: "kOldalFajtaNyil",
  hianyzoNev: "kOldalFajtaHianyzoNev",
  nyilSemaban: "kOldalFajtaNyilSemaban",
};

const IdezettLista = (nevek) => nevek.map(Idezett).join(", ");

// What a warning says, in the page's words.
function FigyelmeztetesUzenet(w) {
  switch (w.fajta) {
    case "uresNev":
      return Mond("kOldalFigyUresNev");
    case "szokoz":
      return Mond("kOldalFigySzokoz", IdezettLista(w.nevek));
    case "lathatatlan": {
      let s = Mond("kOldalFigyLathatatlan", IdezettLista(w.nevek));
      (w.tarsak ?? []).forEach((t, i) => {
        if (t.length > 0) s += " " + Mond("kOldalFigyLathatatlanTarsak", Idezett(w.nevek[i]), IdezettLista(t));
      });
      return s;
    }
    case "ismetlodo":
      return Mond("kOldalFigyIsmetlodo", IdezettLista(w.nevek));
    case "azonos":
      return Mond("kOldalFigyAzonos", SorNev(w.korabbi));
    case "nyil":
      if (w.nyil === "azonosOldalak") return Mond("kOldalFigyAzonosOldalak");
      if (w.nyil === "nincsKotojel") return Mond("kOldalFigyNincsKotojel");
      return Mond("kOldalFigyNincsNagyobb");
    case "hianyzoNev": {
      const jobb = w.jobbNevek ?? [];
      const reszek = [];
      if (w.nevek.length > 0) reszek.push(Mond("kOldalFigyBalOldalon", IdezettLista(w.nevek)));
      if (jobb.length > 0) reszek.push(Mond("kOldalFigyJobbOldalon", IdezettLista(jobb)));
      return Mond("kOldalFigyHianyzoNev", reszek.join("; "));
    }
    case "nyilSemaban":
      return Mond("kOldalFigyNyilSemaban", IdezettLista(w.nevek));
  }
  return w.fajta;
}

function FigyelmeztetesekRajzol(adat) {
  const doboz = elem("figyelmeztetesek");
  const reszek = [];
  let db = 0;
  if (adat.uldozes) {
    db = adat.figyelmeztetesek.length;
    reszek.push(...HosszuLista(Uj("ul"), db, (i) => {
      const w = adat.figyelmeztetesek[i];
      const hol = w.hely === "sema" ?
        [Uj("b", {}, SorNev(w.index)), " (", ListaElem(adat.semak[w.index]), "): "] :
        [Uj("b", {}, FNev(w.index)), " (", FuggosegElem(adat.fuggosegek[w.index]), "): "];
      const li = Uj("li", {});
      if (w.sor > 0) li.append(Uj("code", {className: "hely"}, NevIr(adat.fajl) + ":" + w.sor), ": ");
      li.append(...hol, FigyelmeztetesUzenet(w));
      li.dataset.fajta = w.fajta;
      li.dataset.sor = w.sor;
      return li;
    }));
  } else {
    // The summary lists no warning, only their number by kind.
    const lista = Uj("ul");
    for (const [fajta, n] of Object.entries(adat.figyelmeztetesDb)) {
      if (n === 0) continue;
      db += n;
      const li = Uj("li", {}, (kFajtaNevek[fajta] ? Mond(kFajtaNevek[fajta]) : fajta) + ": " + n);
      li.dataset.fajta = fajta;
      li.dataset.db = n;
      lista.append(li);
    }
    reszek.push(lista);
  }
  doboz.dataset.db = db;
  doboz.className = db > 0 ? "van" : "nincs";
  doboz.replaceChildren(Uj("p", {className: "fej"}, db > 0 ? Mond("kOldalFigyelmeztetesekDb", db) : Mond("kOldalNincsFigyelmeztetes")),
                        ...(db > 0 ? reszek : []));
  doboz.hidden = false;
}

// ---------------------------------------------------------------------------
// The explanation. Columns are numbers into adat.oszlopok; a tableau symbol
// is 0 for a and k for bk.

function Szimbolum(s) {
  return s === 0 ? Uj("span", {className: "a"}, "a") : Uj("span", {}, "b", Uj("sub", {}, String(s)));
}

// A table cell holding a symbol, with as few nodes as it takes: a tableau
// of 40 by 40 has 1600 of them.
function SzimbolumCella(s) {
  if (s === 0) return Uj("td", {className: "a"}, "a");
  const td = document.createElement("td");
  td.append("b", Uj("sub", {}, String(s)));
  return td;
}

// A tableau as an HTML table in a box of its own. `jelolt` maps
// "row,column" to the numbers of the steps that changed the cell; `tanu` is
// the row proving a lossless join; `nev` (kezdo, menet, vegso) names the
// table for the tests.
function TablaRajzol(adat, tabla, nev, jelolt = new Map(), tanu = null) {
  if (tabla.length === 0) {
    const p = Uj("p", {className: "ures"}, Mond("kOldalUresTablazat"));
    p.dataset.tabla = nev;
    return p;
  }
  const fej = Uj("tr", {}, Uj("th"));
  for (const o of adat.oszlopok) fej.append(Uj("th", {scope: "col"}, NevMutat(o)));
  const torzs = Uj("tbody");
  tabla.forEach((sor, r) => {
    const tr = Uj("tr", {}, Uj("th", {scope: "row"}, SorNev(r)));
    if (r === tanu) tr.className = "tanu";
    sor.forEach((s, c) => {
      const td = SzimbolumCella(s);
      const lepesek = jelolt.get(r + "," + c);
      if (lepesek) {
        td.classList.add("valtozott");
        td.dataset.lepes = lepesek.join(",");
        td.title = lepesek.map((l) => Mond("kOldalLepesSzam", l)).join(", ");
      }
      tr.append(td);
    });
    if (r === tanu) tr.append(Uj("td", {className: "jel"}, Mond("kOldalCsupaASor")));
    torzs.append(tr);
  });
  const t = Uj("table", {className: "tabla"}, Uj("thead", {}, fej), torzs);
  t.dataset.tabla = nev;
  const doboz = Gorgeto(t);
  // A large tableau out of view is neither laid out nor painted; until it
  // first comes into view it takes about its height.
  if (tabla.length * adat.oszlopok.length > kNagyTabla) {
    doboz.classList.add("nagy");
    doboz.style.containIntrinsicSize = "auto " + (1.6 * (tabla.length + 1) + 1).toFixed(1) + "em";
  }
  return doboz;
}

// Cells of a tableau from which it is laid out only when in view.
const kNagyTabla = 200;

// Passes are drawn at once while their cells stay under this many; the rest
// are drawn when opened, so that no answer keeps the page busy for long.
const kNyitottCella = 1000;

// One pass of the chase: its steps and the tableau after it, the cells each
// step changed marked.
function MenetTartalom(adat, menet) {
  const jelolt = new Map();
  const lista = Uj("ol", {className: "lepesek"});
  menet.lepesek.forEach((l, k) => {
    lista.append(Uj("li", {}, ...MondElem("kOldalLepes", FNev(l.fuggoseg), FuggosegElem(adat.fuggosegek[l.fuggoseg]),
                                          SorNev(l.i), SorNev(l.j), NevMutat(adat.oszlopok[l.oszlop]),
                                          Szimbolum(l.regi), Szimbolum(l.uj))));
    for (const r of l.sorok) {
      const kulcs = r + "," + l.oszlop;
      if (!jelolt.has(kulcs)) jelolt.set(kulcs, []);
      jelolt.get(kulcs).push(k + 1);
    }
  });
  return [lista, Uj("p", {className: "alcim"}, Mond("kOldalMenetUtan")), TablaRajzol(adat, menet.tabla, "menet", jelolt)];
}

function MenetRajzol(adat, menet, m, nyitva) {
  const d = Lusta(Mond("kOldalMenetCim", m + 1, menet.lepesek.length), nyitva, () => MenetTartalom(adat, menet));
  d.classList.add("menet");
  d.dataset.menet = m;
  return d;
}

function FeladatRajzol(adat) {
  const r = ReszNyit("feladat", Mond("kOldalFeladatResz"));
  r.append(adat.semak.length === 0 ? Uj("p", {}, Mond("kOldalNincsSema")) :
    Uj("ul", {className: "semak"}, ...adat.semak.map((s, k) =>
      Uj("li", {}, Uj("b", {}, SorNev(k)), ": ", ListaElem(s)))));
  if (adat.fuggosegek.length === 0) r.append(Uj("p", {}, Mond("kOldalNincsFuggoseg")));
  else r.append(...HosszuLista(Uj("ul", {className: "fuggosegek"}), adat.fuggosegek.length, (k) =>
    Uj("li", {}, Uj("b", {}, FNev(k)), ": ", FuggosegElem(adat.fuggosegek[k]))));
  return r;
}

function UldozesRajzol(adat) {
  const u = adat.uldozes;
  const r = ReszNyit("uldozes", Mond("kOldalUldozes"));
  r.append(Uj("h3", {}, Mond("kOldalKezdoTablazat")),
           Uj("p", {}, Mond("kOldalKezdoMagyarazat")),
           TablaRajzol(adat, u.kezdo, "kezdo"),
           Uj("h3", {}, Mond("kOldalMenetek")),
           Uj("p", {}, Mond("kOldalMenetekMagyarazat")));
  const cella = u.kezdo.length * adat.oszlopok.length;
  u.menetek.forEach((menet, m) => r.append(MenetRajzol(adat, menet, m, (m + 1) * cella <= kNyitottCella)));
  r.append(Uj("p", {}, Mond("kOldalUldozesVege", u.menetek.length + 1)),
           Uj("h3", {}, Mond("kOldalVegsoTablazat")),
           TablaRajzol(adat, u.vegso, "vegso", new Map(), u.tanu));
  if (u.elter) r.append(BelsoHiba(Mond("kOldalHibaUldozes")));
  return r;
}

// The verdict's reason: the proving row, or why there is none. `nevek` are
// the proving row's names shown, `nevDb` how many it has.
function IndoklasRajzol(adat, nevek, nevDb) {
  const r = ReszNyit("dontes", Mond("kOldalDontesCim", adat.dontes));
  const p = Uj("p", {className: "indoklas"});
  p.dataset.indoklas = adat.indoklas;
  if (adat.indoklas === "csupaASor") {
    p.append(...MondElem("kOldalIndoklasTanu", SorNev(adat.tanu), Uj("b", {}, SorNev(adat.tanu)), ListaElem(nevek),
                         nevek.length < nevDb ? Mond("kOldalOsszesenNev", nevDb) : ""));
  } else if (adat.indoklas === "nincsSor") {
    p.append(Mond("kOldalIndoklasNincsSor"));
  } else {
    p.append(Mond("kOldalIndoklasNincsTanu"));
  }
  r.append(p);
  return r;
}

function TulNagySzoveg(t) {
  if (t.ok === "sor") return Mond("kOldalTulNagySor", t.ertek, t.hatar);
  if (t.ok === "oszlop") return Mond("kOldalTulNagyOszlop", t.ertek, t.hatar);
  if (t.ok === "szoveg") return Mond("kOldalTulNagySzoveg", t.hatar);
  return Mond("kOldalTulNagySzeles", t.ertek, t.hatar);
}

// Past the explanation's limits: what the summary holds (adat is the
// worker's extract of it, its name lists replaced by their lengths).
function OsszefoglaloRajzol(adat) {
  const r = ReszNyit("osszefoglalo", Mond("kOldalOsszefoglalo"));
  r.append(Uj("p", {}, Mond("kOldalTulNagy", TulNagySzoveg(adat.tulNagy))),
           Uj("ul", {className: "szamok"},
              Uj("li", {}, Mond("kOldalSemaDb", adat.semaDb)),
              Uj("li", {}, Mond("kOldalOszlopDb", adat.oszlopDb)),
              Uj("li", {}, Mond("kOldalFuggosegDb", adat.fuggosegDb))));
  const o = adat.orzesOsszegzes;
  if (o) {
    const lista = Uj("ul", {className: "orzes-osszegzes"},
      Uj("li", {}, Mond("kOldalOrzesEgySemaban", o.egySemaban)),
      Uj("li", {}, Mond("kOldalOrzesTeljes", o.megorzott)),
      Uj("li", {}, Mond("kOldalOrzesElveszettDb", o.elveszett)),
      Uj("li", {}, Mond("kOldalOrzesNemDontottDb", o.nemDontott)));
    r.append(Uj("h3", {}, Mond("kOldalOrzesOsszegzesCim")), lista);
    if (o.nemDontott > 0) {
      r.append(Uj("p", {}, Mond("kOldalOrzesKeret", o.keret, adat.korlatok.orzesKeretSzorzo, adat.korlatok.orzesKeretAlap)));
    }
    if (o.elsoElveszett !== null) {
      r.append(Uj("p", {}, Mond(o.nemDontott > 0 ? "kOldalElsoElveszettEldontott" : "kOldalElsoElveszett",
                                FNev(o.elsoElveszett))));
    }
  }
  if (adat.kihagyottNev) r.append(Uj("p", {className: "megjegyzes-nev"}, Mond("kOldalKihagyottNevOsszefoglalo")));
  r.append(Uj("p", {}, Mond("kOldalKihagyva")));
  return r;
}

// Lets the browser handle input and draw a frame before the next piece of work.
const Szunet = () => new Promise((ok) => setTimeout(ok, 0));

// Draws the explanation section by section, each in a task of its own, so
// that no answer keeps the page busy for long; stops when a newer task has
// come (sorszam moved past `sajat`). Resolves to whether it drew all.
async function MagyarazatRajzol(adat, sajat) {
  const rajzolok = [];
  if (adat.uldozes) {
    rajzolok.push(() => FeladatRajzol(adat), () => UldozesRajzol(adat),
                  () => IndoklasRajzol(adat, adat.tanu === null ? [] : adat.semak[adat.tanu], 0));
  } else {
    rajzolok.push(() => IndoklasRajzol(adat, adat.tanuNevek ?? [], adat.tanuNevDb ?? 0), () => OsszefoglaloRajzol(adat));
  }
  if (adat.ellenpelda) rajzolok.push(() => EllenpeldaRajzol(adat));
  if (adat.javitas) rajzolok.push(() => JavitasRajzol(adat));
  if (adat.orzes) rajzolok.push(() => OrzesRajzol(adat));
  if (adat.semaVizsgalatok) rajzolok.push(() => KulcsNormalformaRajzol(adat));
  if (adat.javaslatok) rajzolok.push(() => JavaslatokRajzol(adat));
  for (const Rajzol of rajzolok) {
    if (sorszam !== sajat) return false;
    elem("magyarazat").append(Rajzol());
    await Szunet();
  }
  return sorszam === sajat;
}

// ---------------------------------------------------------------------------
// The judgement of the decomposition: each section draws what the library
// computed.

// A set of columns: the empty set as "(empty)", one name standing alone.
function OszlopLista(adat, oszlopok) {
  if (oszlopok.length === 0) return Uj("span", {className: "lista"}, Mond("kOldalUres"));
  if (oszlopok.length === 1) return Uj("span", {className: "lista"}, NevMutat(adat.oszlopok[oszlopok[0]]));
  return ListaElem(oszlopok.map((c) => adat.oszlopok[c]));
}
const OszlopSzoveg = (adat, oszlopok) =>
  oszlopok.length === 0 ? Mond("kOldalUres") : oszlopok.length === 1 ? NevMutat(adat.oszlopok[oszlopok[0]]) :
  oszlopok.map((c) => NevIr(adat.oszlopok[c])).join(",");
const FdMutat = (adat, f) => FdElem([OszlopSzoveg(adat, f.bal)], [OszlopSzoveg(adat, f.jobb)]);
const SemaMutat = (adat, k) => [SorNev(k) + " (", ListaElem(adat.semak[k]), ")"];

// What names in no component and the empty name mean for a section.
function NevMegjegyzes(adat, kihagyott) {
  const ki = [];
  if (adat.kihagyottNev) ki.push(Uj("p", {className: "megjegyzes-nev"}, kihagyott));
  if (adat.uresNev) {
    ki.push(Uj("p", {className: "megjegyzes-nev"}, Mond("kOldalUresNev")));
  }
  return ki;
}

// A relation as an HTML table in a box of its own: `oszlopok` its columns,
// `sorok` its tuples, `cimkek` the row labels (or none).
function RelacioRajzol(adat, oszlopok, sorok, cimkek, osztaly) {
  const fej = Uj("tr");
  if (cimkek) fej.append(Uj("th"));
  for (const c of oszlopok) fej.append(Uj("th", {scope: "col"}, NevMutat(adat.oszlopok[c])));
  const torzs = Uj("tbody");
  sorok.forEach((sor, i) => {
    const tr = Uj("tr");
    if (cimkek) tr.append(Uj("th", {scope: "row"}, cimkek[i]));
    for (const s of sor) tr.append(SzimbolumCella(s));
    torzs.append(tr);
  });
  return Gorgeto(Uj("table", {className: "relacio " + osztaly}, Uj("thead", {}, fej), torzs));
}

function EllenpeldaRajzol(adat) {
  const r = ReszNyit("ellenpelda", Mond("kOldalEllenpelda"));
  const e = adat.ellenpelda;
  if (e.hibas) {
    r.append(BelsoHiba(Mond("kOldalHibaEllenpelda")));
    return r;
  }
  const minden = adat.oszlopok.map((_, c) => c);
  r.append(Uj("p", {}, Mond("kOldalEllenpeldaBevezeto")),
           ...NevMegjegyzes(adat, Mond("kOldalEllenpeldaKihagyott")),
           Uj("p", {className: "alcim"}, "r:"),
           RelacioRajzol(adat, minden, e.r, e.forras.map(SorNev), "r"));
  const hany = Uj("p", {className: "legkevesebb"}, e.legkevesebb ?
    Mond("kOldalLegkevesebbSor") :
    e.keretKifogyott ?
      Mond("kOldalKevesebbSorKeret") : Mond("kOldalKevesebbSorNyitott"));
  hany.dataset.legkevesebb = e.legkevesebb;
  hany.dataset.keretKifogyott = e.keretKifogyott;
  r.append(hany);
  r.append(Uj("p", {}, adat.fuggosegek.length === 0 ?
    Mond("kOldalEllenpeldaNincsFuggoseg") : Mond("kOldalEllenpeldaTeljesit")));
  r.append(Uj("p", {className: "alcim"}, Mond("kOldalVetuletek")));
  const vetuletek = Uj("div", {className: "vetuletek"});
  e.vetuletek.forEach((v, k) => {
    vetuletek.append(Uj("figure", {},
                        Uj("figcaption", {}, ...SemaMutat(adat, k)),
                        RelacioRajzol(adat, adat.semaOszlopok[k], v, null, "vetulet")));
  });
  r.append(vetuletek);
  r.append(Uj("p", {}, Mond("kOldalIllesztes")),
           RelacioRajzol(adat, minden, [e.sor], null, "illesztes"),
           Uj("p", {className: "hianyzik"}, Mond("kOldalNincsIlyenSor")));
  return r;
}

// A set of columns in a data attribute, for the tests.
const Adat = (e, kulcs, oszlopok) => { e.dataset[kulcs] = oszlopok.join(","); return e; };

function JavitasRajzol(adat) {
  const r = ReszNyit("javitas", Mond("kOldalJavitas"));
  const j = adat.javitas;
  if (j.hibas) {
    r.append(BelsoHiba(Mond("kOldalHibaJavitas")));
    return r;
  }
  const uj = adat.semak.length;
  const n = j.sema.length;
  r.append(Uj("p", {className: "javitas-sema"},
              ...MondElem("kOldalJavitasSema", Uj("b", {}, SorNev(uj)), OszlopLista(adat, j.sema)), " ",
              Mond(j.legkisebb ? "kOldalJavitasLegkisebb" : j.keretKifogyott ? "kOldalJavitasKeret" : "kOldalJavitasNyitott")));
  if (j.kulcsE) {
    r.append(Uj("p", {className: "kulcs"}, Mond("kOldalJavitasKulcs")));
  } else {
    if (j.szuperkulcsKell) {
      r.append(Uj("p", {}, Mond("kOldalSzuperkulcsKell")));
    }
    if (j.kulcsProbak.length === 0) {
      r.append(Uj("p", {}, Mond("kOldalNincsKisKulcs", n)));
    } else {
      const probak = Uj("ul", {className: "kulcsprobak"});
      for (const p of j.kulcsProbak) {
        const miert = p.tartalmazo === null ?
          [Mond("kOldalKulcsProbaNem")] :
          MondElem("kOldalKulcsProbaResze", Uj("span", {}, ...SemaMutat(adat, p.tartalmazo)));
        const li = Adat(Uj("li", {}, OszlopLista(adat, p.kulcs), ": ", ...miert), "kulcs", p.kulcs);
        li.dataset.tartalmazo = p.tartalmazo ?? "";
        probak.append(li);
      }
      r.append(Uj("p", {}, Mond("kOldalKiprobaltKulcsok")), probak);
    }
  }
  // The extended decomposition, its proving row marked.
  const lista = Uj("ul", {className: "bovitett"});
  const Tag = (k, ...tartalom) => {
    const li = Uj("li", {}, Uj("b", {}, SorNev(k)), ": ", ...tartalom);
    if (k >= uj) Adat(li, "oszlopok", j.sema).classList.add("uj");
    if (k === j.tanu) {
      li.classList.add("tanu");
      li.append(Uj("span", {className: "jel"}, " " + Mond("kOldalBovitettTanu")));
    }
    lista.append(li);
  };
  adat.semak.forEach((s, k) => Tag(k, ListaElem(s)));
  Tag(uj, OszlopLista(adat, j.sema), " " + Mond("kOldalUj"));
  r.append(Uj("p", {}, Mond("kOldalBovitett")), lista);
  return r;
}

function OrzesRajzol(adat) {
  const r = ReszNyit("fuggosegorzes", Mond("kOldalFuggosegorzes"));
  const o = adat.orzes;
  if (o.fuggosegek.length === 0) {
    r.append(Uj("p", {}, Mond("kOldalNincsMitMegorizni")));
    return r;
  }
  r.append(Uj("p", {}, Mond("kOldalOrzesBevezeto")),
           ...NevMegjegyzes(adat, Mond("kOldalOrzesKihagyott")));
  const kAllapot = {megorzott: "kOldalMegorzott", elveszett: "kOldalElveszett", nemDontott: "kOldalNemEldontott"};
  // The steps of a lost dependency are shown; those of a kept one drawn when
  // opened.
  const Lepesek = (e, g) => {
    const lepesek = Uj("ol", {className: "lepesek"});
    lepesek.append(Uj("li", {}, "Z = ", OszlopLista(adat, adat.fuggosegOszlopok[g].bal)));
    for (const l of e.lepesek) {
      lepesek.append(Uj("li", {}, ...MondElem("kOldalOrzesLepes", Uj("span", {}, ...SemaMutat(adat, l.sema)), OszlopLista(adat, l.z))));
    }
    const vege = Uj("li");
    if (e.orzes === "megorzott") vege.append(Mond("kOldalZTartalmazza"));
    else if (e.orzes === "elveszett") vege.append(...MondElem("kOldalZNemNo", OszlopLista(adat, e.hianyzo)));
    else vege.append(Mond("kOldalOrzesKeretElfogyott"));
    lepesek.append(vege);
    return [lepesek];
  };
  const lista = HosszuLista(Uj("ul", {className: "orzes"}), o.fuggosegek.length, (g) => {
    const e = o.fuggosegek[g];
    const li = Uj("li", {className: e.orzes},
                  Uj("b", {}, FNev(g)), " (", FuggosegElem(adat.fuggosegek[g]), "): ",
                  Uj("span", {className: "allapot"}, kAllapot[e.orzes] ? Mond(kAllapot[e.orzes]) : e.orzes),
                  Lusta(Mond("kOldalLepesek"), e.orzes !== "megorzott", () => Lepesek(e, g)));
    li.dataset.orzes = e.orzes;
    return li;
  });
  r.append(...lista, Uj("p", {className: "osszegzes"}, o.elveszett === 0 ?
    Mond("kOldalMindMegorzott") : Mond("kOldalElveszettDb", o.elveszett)));
  return r;
}

function KulcsNormalformaRajzol(adat) {
  const r = ReszNyit("normalforma", Mond("kOldalKulcsokNormalformak"));
  const korlatok = adat.korlatok;
  const KulcsLista = (l) => l.kulcsok.map((k) => OszlopSzoveg(adat, k)).join("; ");
  r.append(...NevMegjegyzes(adat, Mond("kOldalNormalformaKihagyott")));
  const teljes = Uj("p", {className: "kulcsok"},
                    ...MondElem("kOldalTeljesKulcsai", ListaElem(adat.oszlopok),
                                Uj("span", {className: "kulcslista"}, KulcsLista(adat.kulcsok))));
  if (!adat.kulcsok.teljes) teljes.append(" " + Mond("kOldalTobbKulcs", korlatok.kulcs));
  // The whole schema's own form, from the minimal cover of its dependencies.
  const tv = adat.teljesVizsgalat;
  const teljesForma = Uj("p", {className: "teljes-forma"}, tv.forma ? Mond("kOldalTeljesForma", tv.forma) :
                                                              Mond("kOldalTeljesFormaNyitott", tv.nyitott.join(", ")));
  if (tv.forma) teljesForma.dataset.forma = tv.forma;
  const formaNevek = [...new Set(tv.megsertesek.map((m) => m.forma))];
  const teljesSertes = formaNevek.map((fn) => Uj("p", {className: "teljes-megsertes"}, Mond("kOldalNemForma", fn),
    ...tv.megsertesek.filter((m) => m.forma === fn).flatMap((m, i) => [...(i > 0 ? ["; "] : []), FdMutat(adat, m.fuggoseg)])));
  r.append(teljes, teljesForma, ...teljesSertes, Uj("p", {}, Mond("kOldalSemakNormalformai")));
  const oszlopCimek = ["kOldalOszlopSema", "kOldalOszlopNormalforma", "kOldalOszlopFuggosegek", "kOldalOszlopKulcsok",
                       "kOldalOszlopSert"].map((uz) => Mond(uz));
  const tabla = Uj("table", {className: "normalformak"},
                   Uj("thead", {}, Uj("tr", {}, ...oszlopCimek.map((c) => Uj("th", {scope: "col"}, c)))));
  // On a phone each row is a card; each cell names its column (data-cimke).
  const Cimkez = (tr) => [...tr.cells].forEach((c, i) => { if (i > 0) c.dataset.cimke = oszlopCimek[i]; });
  const torzs = Uj("tbody");
  adat.semaVizsgalatok.forEach((v, k) => {
    const tr = Uj("tr", {}, Uj("th", {scope: "row"}, ...SemaMutat(adat, k)));
    tr.dataset.sema = k;
    const forma = Uj("td", {className: "forma"});
    tr.append(forma);
    const vetitesNelkul = v.hiany === "oszlop" || v.hiany === "munka";
    const fedes = Uj("td");
    if (vetitesNelkul) {
      const ok = v.hiany === "oszlop" ?
        Mond("kOldalVetitesOszlop", adat.semaOszlopok[k].length, korlatok.semaOszlop) :
        Mond("kOldalVetitesMunka", korlatok.semaMunka, korlatok.vetitesMunka);
      forma.dataset.hiany = v.hiany;
      if (v.forma === null) {
        forma.textContent = Mond("kOldalNemSzamoltam");
        tr.append(Uj("td", {colSpan: 3, className: "hiany"}, ok));
        Cimkez(tr);
        torzs.append(tr);
        return;
      }
      // A single key decides the form without the projection.
      fedes.className = "hiany";
      fedes.append(ok + " " + Mond("kOldalEgyKulcs"));
    } else if (v.fedes.length === 0) {
      fedes.append(Mond("kOldalNincsNemtrivialis"));
    }
    v.fedes.forEach((f, i) => fedes.append(...(i > 0 ? ["; "] : []), FdMutat(adat, f)));
    tr.append(fedes,
              Uj("td", {}, KulcsLista(v.kulcsok) + (v.kulcsok.teljes ? "" : "; " + Mond("kOldalTobbKulcsotNem"))));
    const sertes = Uj("td");
    if (v.hiany === "kereses") {
      forma.textContent = Mond("kOldalNemDontottem");
      forma.dataset.hiany = v.hiany;
      forma.dataset.nyitott = v.nyitott.join(",");
      sertes.append(Uj("p", {className: "nyitott"},
                       Mond("kOldalNemDoltEl", v.nyitott.join(", "), korlatok.semaKulcs, korlatok.semaKereses)));
    } else if (v.forma) {
      forma.textContent = v.forma + (v.forma === "BCNF" && v.fedes.length === 0 && !vetitesNelkul ?
                                     " (" + Mond("kOldalNincsNemtrivialis") + ")" : "");
      forma.dataset.forma = v.forma;
    }
    const nev = SorNev(k);
    // A column's being prime, as far as it was decided.
    const Prim = (m) => Mond(m.jobbPrimDontott ? "kOldalNemPrim" : "kOldalPrimNyitott");
    const lista = Uj("ul", {className: "megsertesek"});
    for (const m of v.megsertesek) {
      let ok = "";
      if (m.forma === "2NF") {
        ok = Mond("kOldalSert2NF", OszlopSzoveg(adat, m.kulcs), Prim(m));
      } else if (m.forma === "3NF") {
        ok = Mond("kOldalSert3NF", nev, Prim(m));
      } else if (m.forma === "BCNF") {
        ok = Mond("kOldalSertBCNF", nev) +
             (m.jobbPrim ? " " + Mond("kOldalJobbPrim") : m.jobbPrimDontott ? "" : " " + Mond("kOldalJobbPrimNyitott"));
      }
      // Where it comes from: the cover's own dependency, or those it follows from.
      const honnan = m.fedesbeli ? Uj("span", {className: "forras"}, " " + Mond("kOldalFedesFuggosege")) :
        Uj("span", {className: "forras"}, " ", ...MondElem("kOldalFedesbolKovetkezik", Uj("span", {},
           ...m.forras.flatMap((i, n) => [...(n > 0 ? ["; "] : []), FdMutat(adat, v.fedes[i])]))));
      const li = Uj("li", {}, Uj("b", {}, Mond("kOldalNemForma", m.forma)), FdMutat(adat, m.fuggoseg), honnan, Uj("br"), ok);
      li.dataset.forma = m.forma;
      li.dataset.forras = m.forras.join(",");
      li.dataset.fedesbeli = m.fedesbeli;
      lista.append(li);
    }
    sertes.append(lista);
    tr.append(sertes);
    Cimkez(tr);
    torzs.append(tr);
  });
  tabla.append(torzs);
  r.append(Gorgeto(tabla));
  return r;
}

// ---------------------------------------------------------------------------
// The proposed decompositions of the whole schema: the 3NF synthesis and the
// BCNF decomposition, as the library built and checked them. Their
// components are named S1, S2, ..., the minimal cover's dependencies M1, M2, ...

const JNev = (i) => "S" + (i + 1);
const MNev = (i) => "M" + (i + 1);

// A list of dependencies on columns, each with its label, or `ures` when none.
// A list of dependencies on columns, each with its label, or `ures` when
// none; in a box that scrolls sideways.
function FdLista(adat, fdk, osztaly, ures, Cimke = null) {
  if (fdk.length === 0) return Gorgeto(Uj("p", {className: osztaly + " ures"}, ures));
  return Gorgeto(...HosszuLista(Uj("ul", {className: osztaly}), fdk.length, (i) =>
    Uj("li", {}, ...(Cimke ? [Uj("b", {}, Cimke(i)), ": "] : []), FdMutat(adat, fdk[i]))));
}

// The proposal's components: each its names, and what else `Megjegyzes` says of it.
function JavasoltSemak(semak, Megjegyzes) {
  return Uj("ul", {className: "javasolt-semak"}, ...semak.map((s, i) =>
    Uj("li", {}, Uj("b", {}, JNev(i)), ": ",
       s.length === 1 ? Uj("span", {className: "lista"}, NevMutat(s[0])) : ListaElem(s), ...Megjegyzes(i))));
}

function ElhagyottRajzol(adat, elhagyott) {
  if (elhagyott.length === 0) return [];
  return [Uj("p", {className: "elhagyott"}, ...MondElem("kOldalElhagyvaTartalmazza", Uj("span", {},
             ...elhagyott.flatMap((h, i) => [...(i > 0 ? ["; "] : []), OszlopLista(adat, h)]))))];
}

// The components dropped as needless (the sentence `miert` says why), and
// whether the budget left it open.
function FeleslegesRajzol(adat, f, miert) {
  return [...(f.elhagyott.length === 0 ? [] : [Uj("p", {className: "felesleges-sema"}, ...MondElem(miert, Uj("span", {},
             ...f.elhagyott.flatMap((h, i) => [...(i > 0 ? ["; "] : []), OszlopLista(adat, h)]))))]),
          ...(f.nyitott ? [Uj("p", {className: "felesleges-nyitott"}, Mond("kOldalFeleslegesNyitott"))] : [])];
}

// What the program's checks of a proposal found; `forma` is the form promised.
function EllenorzesRajzol(adat, e, forma) {
  const Semak = (l) => l.map(JNev).join(", ");
  const lista = Uj("ul", {className: "ellenorzes"},
    Uj("li", {}, Mond(e.vesztesegmentes ? "kOldalEllVesztesegmentes" : "kOldalEllNemVesztesegmentes")),
    Uj("li", {}, e.rosszForma.length === 0 ? Mond("kOldalEllNemGyengebb", forma) :
                                             Mond("kOldalEllGyengebb", forma, Semak(e.rosszForma))),
    ...(e.nemVizsgalt.length > 0 ? [Uj("li", {}, Mond("kOldalEllNemVizsgalt", Semak(e.nemVizsgalt)))] : []),
    Uj("li", {}, e.nemMegorzott.length === 0 ?
      Mond(e.orzesNemDontott > 0 ? "kOldalEllNincsElveszettEldontott" : "kOldalEllMindMegoriz") :
      Mond("kOldalEllNemOrzi", e.nemMegorzott.map(FNev).join(", "))),
    ...(e.orzesNemDontott > 0 ? [Uj("li", {}, Mond("kOldalEllOrzesNyitott", e.orzesNemDontott))] : []));
  lista.dataset.vesztesegmentes = e.vesztesegmentes;
  return [Uj("p", {className: "alcim"}, Mond("kOldalEllenorizte")), lista];
}

function Szintezis3NFRajzol(adat, p) {
  const d = Uj("div", {className: "javaslat"}, Uj("h3", {}, Mond("kOldal3NFSzintezis")));
  d.dataset.javaslat = "3nf";
  if (p.hibas) {
    d.append(BelsoHiba(Mond("kOldalHiba3NF")));
    return d;
  }
  const f = p.fedes;
  const szukites = f.balSzukitesek.length === 0 ? Uj("p", {className: "bal-szukites ures"}, Mond("kOldalNincsIlyen")) :
    Uj("ul", {className: "bal-szukites"}, ...f.balSzukitesek.map((b) =>
      Uj("li", {}, ...MondElem("kOldalBalSzukites", FdMutat(adat, b.elotte), NevMutat(adat.oszlopok[b.oszlop])))));
  d.append(Uj("p", {}, Mond("kOldal3NFBevezeto")),
           Uj("p", {className: "alcim"}, Mond("kOldalFedesLepes1")),
           (FdLista(adat, f.felbontott, "felbontott", Mond("kOldalNincsNemtrivialisFuggoseg"))),
           Uj("p", {className: "alcim"}, Mond("kOldalFedesLepes2")), Gorgeto(szukites),
           Uj("p", {className: "alcim"}, Mond("kOldalFedesLepes3")),
           (FdLista(adat, f.felesleges, "felesleges", Mond("kOldalNincsIlyen"))),
           Uj("p", {className: "alcim"}, Mond("kOldalMinimalisFedes")),
           (FdLista(adat, f.fedes, "fedes", Mond("kOldalUresFedes"), MNev)),
           Uj("p", {className: "alcim"}, Mond("kOldalJavasoltSemak")));
  const semak = JavasoltSemak(p.semak, (i) => p.fedesbol[i].length === 0 ?
    [" " + Mond(p.kulcsSema === null ? "kOldalNincsFuggosege" : "kOldalKulcs")] :
    [" (", ...p.fedesbol[i].flatMap((g, n) => [...(n > 0 ? ["; "] : []), MNev(g) + ": ", FdMutat(adat, f.fedes[g])]), ")"]);
  [...semak.children].forEach((li, i) => { li.dataset.fedesbol = p.fedesbol[i].join(","); });
  d.append(Gorgeto(semak));
  d.append(p.kulcsSema === null ?
    Uj("p", {className: "kulcs-sema"}, Mond("kOldalVanKulcsSema")) :
    Adat(Uj("p", {className: "kulcs-sema"}, ...MondElem("kOldalKulcsSema", OszlopLista(adat, p.kulcsSema))),
         "kulcs", p.kulcsSema));
  d.append(...ElhagyottRajzol(adat, p.elhagyott),
           ...FeleslegesRajzol(adat, p.felesleges, "kOldalElhagyva3NF"),
           ...EllenorzesRajzol(adat, p.ellenorzes, "3NF"));
  return d;
}

function BcnfRajzol(adat, p) {
  const d = Uj("div", {className: "javaslat"}, Uj("h3", {}, Mond("kOldalBCNFFelbontas")));
  d.dataset.javaslat = "bcnf";
  if (p.hibas) {
    d.append(BelsoHiba(Mond("kOldalHibaBCNF")));
    return d;
  }
  d.append(Uj("p", {}, Mond("kOldalBCNFBevezeto")));
  if (p.szintezisbol) {
    d.append(Uj("p", {className: "lepesek ures szintezisbol"}, Mond("kOldalSzintezisBCNF")));
  } else if (p.lepesek.length === 0) {
    d.append(Uj("p", {className: "lepesek ures"}, Mond("kOldalNemKellettBontani")));
  } else {
    const lepesek = Uj("ol", {className: "lepesek"}, ...p.lepesek.map((l) => {
      const li = Uj("li", {}, ...MondElem("kOldalBontas", OszlopLista(adat, l.sema), FdMutat(adat, l.fuggoseg),
                                          OszlopLista(adat, l.kimarad), OszlopLista(adat, l.elso),
                                          OszlopLista(adat, l.masodik)));
      Adat(Adat(Adat(li, "sema", l.sema), "elso", l.elso), "masodik", l.masodik);
      return li;
    }));
    d.append(Uj("p", {className: "alcim"}, Mond("kOldalBontasok")), Gorgeto(lepesek));
  }
  if (p.lepesKorlat) {
    d.append(Uj("p", {className: "lepes-korlat"}, Mond("kOldalBontasKorlat")));
  }
  const nemDontott = new Set(p.nemDontott);
  d.append(Uj("p", {className: "alcim"}, Mond("kOldalJavasoltSemak")),
           Gorgeto(JavasoltSemak(p.semak, (i) => nemDontott.has(i) ? [" " + Mond("kOldalBCNFNyitott")] : [])));
  d.append(...ElhagyottRajzol(adat, p.elhagyott),
           ...FeleslegesRajzol(adat, p.felesleges, "kOldalElhagyvaBCNF"));
  const nyitott = p.ellenorzes.orzesNemDontott;
  if (p.elveszett.length === 0) {
    d.append(Uj("p", {className: "elveszett ures"},
                nyitott > 0 ? Mond("kOldalNemVeszettElNyitott", nyitott) : Mond("kOldalNemVeszettEl")));
  } else {
    const lista = HosszuLista(Uj("ul", {className: "elveszett"}), p.elveszett.length, (i) => {
      const g = p.elveszett[i];
      const li = Uj("li", {}, Uj("b", {}, FNev(g)), " (", FuggosegElem(adat.fuggosegek[g]), ")");
      li.dataset.fuggoseg = g;
      return li;
    });
    d.append(Uj("p", {className: "alcim"}, Mond("kOldalNemOrziMeg")), Gorgeto(...lista));
    if (nyitott > 0) d.append(Uj("p", {className: "elveszett nyitott"}, Mond("kOldalTovabbiNyitott", nyitott)));
  }
  if (p.keresesKifogyott) {
    d.append(Uj("p", {className: "kereses"}, Mond("kOldalKeresesKifogyott", p.osszevetett)));
  } else if (p.osszevetett > 1) {
    d.append(Uj("p", {className: "kereses"}, Mond("kOldalKeresesLegkevesebb", p.osszevetett)));
  }
  d.append(...EllenorzesRajzol(adat, p.ellenorzes, "BCNF"));
  return d;
}

function JavaslatokRajzol(adat) {
  const r = ReszNyit("javaslatok", Mond("kOldalJavasoltFelbontasok"));
  r.append(Uj("p", {}, Mond("kOldalJavaslatokBevezeto")),
           Szintezis3NFRajzol(adat, adat.javaslatok["3nf"]), BcnfRajzol(adat, adat.javaslatok.bcnf));
  return r;
}

// ---------------------------------------------------------------------------
// Examples, files and the link.

for (const p of PELDAK) elem("pelda").append(Uj("option", {value: p.nev}, p.nev));
elem("pelda").addEventListener("change", (e) => {
  const p = PELDAK.find((x) => x.nev === e.target.value);
  if (!p) return;
  UjElhagy();
  FeladatBeallit(HexabolBajtok(p.hexa), p.nev);
});

elem("fajl-gomb").addEventListener("click", () => elem("fajl").click());
elem("fajl").addEventListener("change", async (e) => {
  const fajl = e.target.files[0];
  if (!fajl) return;
  UjElhagy();
  elem("pelda").value = "";
  FeladatBeallit(new Uint8Array(await fajl.arrayBuffer()), fajl.name);
  e.target.value = "";
});

// Reads the link's parameters; true when it carries a task, which is then
// set as it is decoded.
function FragmentumOlvas() {
  utolsoHash = location.hash;
  parameterek = ParameterekOlvas(location.hash);
  const kert = LinkNyelve();
  if (kert && kert !== nyelv) NyelvValaszt(kert, false);
  ModAlkalmaz();
  const keres = UjLinkbol();
  if (!parameterek.has("feladat")) return keres !== undefined;
  elem("pelda").value = "";
  const hash = utolsoHash;
  SzazalekDekodolDarabonkent(parameterek.get("feladat")).then((bajtok) => {
    if (utolsoHash !== hash) return;  // another link or an edit came meanwhile
    FeladatBeallit(bajtok, kAlapNev, true);
    LinkMegjegyzes();
  });
  return true;
}

window.addEventListener("hashchange", () => {
  if (location.hash !== utolsoHash) FragmentumOlvas();
});

// The page's own texts in its language: each element marked data-uz gets its
// sentence, with the command of its data-kod as code.
function SzovegekIr() {
  document.documentElement.lang = nyelv;
  ModAlkalmaz();
  for (const e of document.querySelectorAll("[data-uz]")) {
    e.replaceChildren(...MondElem(e.dataset.uz, ...(e.dataset.kod ? [Uj("code", {}, e.dataset.kod)] : [])));
  }
  MegjegyzesIr();
  LinkMegjegyzes();
  UjAllapotIr();
}

// On a phone the report starts closed: the verdict and the explanation come first.
if (matchMedia("(max-width: 40rem)").matches) elem("jelentes-doboz").open = false;

// ---------------------------------------------------------------------------
// The language: Hungarian unless the link (nyelv=en) or the reader's last
// choice, kept by the browser, says otherwise.

const kNyelvKulcs = "vesztesegmentes.nyelv";
const kNyelvek = ["hu", "en"];

function LinkNyelve() {
  const n = parameterek.get("nyelv");
  return kNyelvek.includes(n) ? n : null;
}

function TaroltNyelv() {
  try {
    const n = localStorage.getItem(kNyelvKulcs);
    return kNyelvek.includes(n) ? n : null;
  } catch {
    return null;  // storage refused (a private window, a policy)
  }
}

// Switches the page to `uj`; `megjegyez` when the reader chose it, which the
// browser then keeps and the link carries.
function NyelvValaszt(uj, megjegyez) {
  nyelv = uj;
  elem("nyelv").value = uj;
  if (megjegyez) {
    try { localStorage.setItem(kNyelvKulcs, uj); } catch { /* not kept: the link still carries it */ }
    parameterek.set("nyelv", uj);
    HashIr();
  }
  if (katalogok[uj]) {
    katalog = katalogok[uj];
    NyelvAlkalmaz();
  } else {
    if (!munkas) MunkasIndit();
    munkas.postMessage({fajta: "katalog", nyelv: uj});
  }
}

// The page in the language of `katalog`: its own texts, and the task's
// explanation computed again, its text in that language too.
function NyelvAlkalmaz() {
  SzovegekIr();
  if (feladat.length > 0 || sorszam > 0) Szamol();
}

elem("nyelv").addEventListener("change", (e) => NyelvValaszt(e.target.value, true));

// ---------------------------------------------------------------------------
// Check my work (mod=ellenorzes): the task as always, the solution hidden
// (the verdict, the report and the explanation) until asked for; the
// learner's answer graded item by item by the library's grader. Hiding is a
// convenience, not a secret: the page holds the solution all the time.

let ertekelesSorszam = 0;

function EllenorzoModE() { return parameterek.get("mod") === "ellenorzes"; }

function ModAlkalmaz() {
  const ell = EllenorzoModE();
  document.documentElement.dataset.mod = ell ? "ellenorzes" : "";
  if (!ell) delete document.documentElement.dataset.megoldas;
  elem("ellenorzes").hidden = !ell;
  elem("mod-gomb").textContent = Mond(ell ? "kOldalTeljesMod" : "kOldalEllenorzoMod");
  elem("megoldas-mutat").hidden = !ell || document.documentElement.dataset.megoldas === "1";
}

elem("mod-gomb").addEventListener("click", () => {
  if (EllenorzoModE()) parameterek.delete("mod");
  else parameterek.set("mod", "ellenorzes");
  HashIr();
  ModAlkalmaz();
});

elem("megoldas-mutat").addEventListener("click", () => {
  document.documentElement.dataset.megoldas = "1";
  ModAlkalmaz();
  elem("jobb").scrollIntoView({block: "start"});
});

elem("ertekel").addEventListener("click", () => {
  if (!munkas) MunkasIndit();
  ++ertekelesSorszam;
  elem("ertekeles").replaceChildren(Uj("p", {}, Mond("kOldalErtekelesFolyik")));
  const bajtok = feladat.slice();
  munkas.postMessage({fajta: "ertekel", sorszam: ertekelesSorszam, bajtok, valasz: elem("valasz").value, nyelv},
                     [bajtok.buffer]);
});

const kAllapotok = {helyes: "kOldalAllapotHelyes", reszben: "kOldalAllapotReszben", hibas: "kOldalAllapotHibas",
                    hianyzik: "kOldalAllapotHianyzik", olvashatatlan: "kOldalAllapotOlvashatatlan",
                    eldontetlen: "kOldalAllapotEldontetlen"};

// The grader's answer: the score, each item with its mark and message, and
// what could not be read, with its place.
function ErtekelesRajzol(v) {
  if (v.sorszam !== ertekelesSorszam) return;
  const doboz = elem("ertekeles");
  if (v.hiba) {
    doboz.replaceChildren(Uj("p", {className: "hiba"}, Mond("kOldalSzamitasHiba", v.hiba)));
    return;
  }
  const e = JSON.parse(v.json);
  const reszek = [];
  const pont = Uj("p", {className: "pontszam"}, Mond("kOldalPontszam", e.pont, e.max));
  pont.dataset.pont = e.pont;
  pont.dataset.max = e.max;
  reszek.push(pont);
  if (!e.ertekelheto) reszek.push(Uj("p", {className: "nem-ertekelheto"}, Mond("kOldalNemErtekelheto")));
  if (e.tetelek.length === 0) reszek.push(Uj("p", {}, Mond("kOldalNincsTetel")));
  const lista = Uj("ul", {className: "jelolesek"}, ...e.tetelek.map((t) => {
    const li = Uj("li", {className: t.allapot}, Uj("b", {}, t.tetel), ": ",
                  Uj("span", {className: "jel"}, kAllapotok[t.allapot] ? Mond(kAllapotok[t.allapot]) : t.allapot),
                  " (" + t.pont + " / " + t.max + ")", ...(t.uzenet ? [Uj("br"), t.uzenet] : []));
    li.dataset.tetel = t.tetel;
    li.dataset.allapot = t.allapot;
    li.dataset.pont = t.pont;
    return li;
  }));
  reszek.push(lista);
  if (e.hibak.length > 0) {
    reszek.push(Uj("ul", {className: "olvasasi-hibak"}, ...e.hibak.map((h) =>
      Uj("li", {}, h.sor !== undefined ? Mond("kOldalHibaSor", h.sor, h.uzenet) : Mond("kOldalHibaMezo", h.mezo, h.uzenet)))));
  }
  doboz.replaceChildren(...reszek);
}

// ---------------------------------------------------------------------------
// A new exercise: drawn by the library in the worker with the properties
// chosen in the panel, from a fresh seed, and opened in check-my-work mode.
// It is the first variant of the exercise set with that seed, so
// `vesztesegmentes --general KONYVTAR --mag SEED` with the same properties
// writes the same task beside its answer key. The link carries the request
// (the properties under their option names and the seed under "mag") and
// the task's bytes. The bytes are the task: a link keeps its exercise even
// if a later version draws another one from the same request. The request
// fills the panel, and a link that carries it without the bytes has the task
// drawn again.

// The panel's properties, in the order of the command line's options: each
// one's name (the option, the link's parameter and the request's JSON field),
// its drop-down's label and how its value stands in the request's JSON. The
// values allowed are the drop-down's.
const kUjTulajdonsagok = [
  {nev: "attributumok", uz: "kOldalUjAttributumok", json: (v) => {
    const [tol, ig] = v.split("-").map(Number);
    return {tol, ig};
  }},
  {nev: "vesztesegmentes", uz: "kOldalUjVesztesegmentes", json: (v) => v === "igen"},
  {nev: "normalforma", uz: "kOldalUjNormalforma", json: (v) => v},
  {nev: "fuggosegorzo", uz: "kOldalUjFuggosegorzo", json: (v) => v === "igen"},
];
// How a property missed most often is named: by its label in the panel, or,
// for the properties the panel does not ask, by a name of the same kind.
const kTulajdonsagNevek = {
  ...Object.fromEntries(kUjTulajdonsagok.map((t) => [t.nev, t.uz])),
  semak: "kOldalUjSemak", fuggosegek: "kOldalUjFuggosegek", bal: "kOldalUjBal",
  menetek: "kOldalUjMenetek", kulcsok: "kOldalUjKulcsok",
};
const kMagHatar = 2 ** 53;  // seeds stay below it: exact in a JavaScript number

const UjValaszto = (t) => elem("uj-" + t.nev);
const UjErtekek = (t) => [...UjValaszto(t).options].map((o) => o.value);
const UjAlap = (t) => ([...UjValaszto(t).options].find((o) => o.defaultSelected) ?? UjValaszto(t).options[0]).value;

let ujSorszam = 0;      // of the last request sent; older answers are dropped
let ujFolyik = false;   // the answer to request ujSorszam is still to come
let ujKeres = null;     // that request: {keres, sajat}
let ujUzenet = null;    // the panel's line: {allapot, uz, ertekek}

// The panel's line: the sentence `uz` with its values (strings, or functions
// that make a value in the page's language); `allapot` ("keszul", "kesz",
// "hiba") is kept on the line for the tests, as are the failed property
// (data-hiba) and the seed (data-mag). Without arguments the line is empty.
function UjAllapot(allapot = null, uz = null, ...ertekek) {
  ujUzenet = allapot && {allapot, uz, ertekek};
  delete elem("uj-allapot").dataset.hiba;
  delete elem("uj-allapot").dataset.mag;
  UjAllapotIr();
}
function UjAllapotIr() {
  const e = elem("uj-allapot");
  e.className = ujUzenet?.allapot === "hiba" ? "hiba" : "";
  e.dataset.allapot = ujUzenet?.allapot ?? "";
  e.replaceChildren(...(ujUzenet ?
    MondElem(ujUzenet.uz, ...ujUzenet.ertekek.map((v) => (typeof v === "function" ? v() : v))) : []));
}

// A seed from the browser's random numbers, below 2^53.
function MagHuz() {
  const [felso, also] = crypto.getRandomValues(new Uint32Array(2));
  return (felso >>> 11) * 2 ** 32 + also;
}

// The command that makes the same exercise with its key.
function UjParancs(keres) {
  return ["vesztesegmentes --general KONYVTAR --mag " + keres.mag,
          ...kUjTulajdonsagok.filter((t) => keres.tulajdonsagok[t.nev] !== undefined)
            .map((t) => `--${t.nev} ${keres.tulajdonsagok[t.nev]}`)].join(" ");
}

// The panel's choices.
function UjPanelbol() {
  const tulajdonsagok = {};
  for (const t of kUjTulajdonsagok) {
    const v = UjValaszto(t).value;
    if (v) tulajdonsagok[t.nev] = v;
  }
  return tulajdonsagok;
}

function UjPanelBeallit(tulajdonsagok) {
  for (const t of kUjTulajdonsagok) UjValaszto(t).value = tulajdonsagok[t.nev] ?? UjAlap(t);
}

// A request still being drawn is dropped: the task was changed meanwhile.
function UjElvet() {
  if (ujFolyik) {
    ujFolyik = false;
    ++ujSorszam;
  }
  UjAllapot();
}

// The task is no longer the exercise drawn: the request leaves the link.
function UjElhagy() {
  UjElvet();
  for (const t of kUjTulajdonsagok) parameterek.delete(t.nev);
  parameterek.delete("mag");
}

// Sends the request {tulajdonsagok, mag} to the worker; `sajat` when the
// panel's button made it (the answer then opens in check-my-work mode).
// A task the worker is still judging is judged first.
function UjKer(keres, sajat) {
  if (!munkas) MunkasIndit();
  ++ujSorszam;
  ujFolyik = true;
  ujKeres = {keres, sajat};
  UjAllapot("keszul", "kOldalUjKeszul");
  const kert = {};
  for (const t of kUjTulajdonsagok) {
    if (keres.tulajdonsagok[t.nev] !== undefined) kert[t.nev] = t.json(keres.tulajdonsagok[t.nev]);
  }
  munkas.postMessage({fajta: "uj", sorszam: ujSorszam, kert: JSON.stringify(kert), mag: keres.mag,
                      keres: {...keres, sajat}});
}

// The worker's answer: the new exercise loaded whole, or one sentence saying
// which property failed, the task shown before left as it was.
function UjValasz(v) {
  if (v.sorszam !== ujSorszam || !ujFolyik) return;
  ujFolyik = false;
  if (v.kivetel !== undefined) {
    UjAllapot("hiba", "kOldalSzamitasHiba", v.kivetel);
    // The library built for the browser stops on its first exception.
    const kellSzamol = foglalt;
    MunkasLeallit();
    if (kellSzamol) Szamol();
    return;
  }
  if (v.hiba !== undefined) {
    const nev = kTulajdonsagNevek[v.hiba];
    if (v.hiba === "kert") UjAllapot("hiba", "kOldalUjKertHibas");
    else if (nev) UjAllapot("hiba", "kOldalUjNemTalalt", () => Mond(nev));
    else UjAllapot("hiba", "kOldalBelsoHiba", v.hiba);
    elem("uj-allapot").dataset.hiba = v.hiba;
    return;
  }
  const {tulajdonsagok, mag, sajat} = v.keres;
  if (sajat) {
    // The exercise's link: the request, check-my-work mode, the language if
    // the link had it; the task's bytes follow.
    const linkNyelv = parameterek.get("nyelv");
    parameterek = new Map();
    for (const t of kUjTulajdonsagok) {
      if (tulajdonsagok[t.nev] !== undefined) parameterek.set(t.nev, tulajdonsagok[t.nev]);
    }
    parameterek.set("mag", String(mag));
    parameterek.set("mod", "ellenorzes");
    if (linkNyelv) parameterek.set("nyelv", linkNyelv);
    delete document.documentElement.dataset.megoldas;
    ModAlkalmaz();
    elem("valasz").value = "";
    elem("ertekeles").replaceChildren();
  }
  elem("pelda").value = "";
  UjKeszJelez(v.keres);
  FeladatBeallit(kodolo.encode(v.szoveg), kAlapNev);
}

function UjKeszJelez(keres) {
  UjAllapot("kesz", "kOldalUjKesz", String(keres.mag), () => Uj("code", {}, UjParancs(keres)));
  elem("uj-allapot").dataset.mag = keres.mag;
}

// The request of the link being read: undefined when it carries none, null
// when it cannot be read (the line says so), else {tulajdonsagok, mag}, set
// in the panel. A request without the task's bytes is drawn.
function UjLinkbol() {
  UjElvet();
  if (!parameterek.has("mag")) return undefined;
  const mag = parameterek.get("mag");
  const tulajdonsagok = {};
  let olvashato = /^[0-9]{1,16}$/.test(mag) && Number(mag) < kMagHatar;
  for (const t of kUjTulajdonsagok) {
    if (!parameterek.has(t.nev)) continue;
    const v = parameterek.get(t.nev);
    if (!v || !UjErtekek(t).includes(v)) olvashato = false;
    tulajdonsagok[t.nev] = v;
  }
  // Without the task's bytes the link's task is the one to be drawn: until
  // it comes, or when it cannot, there is none.
  if (!parameterek.has("feladat")) FeladatBeallit(new Uint8Array(), kAlapNev, true);
  if (!olvashato) {
    UjAllapot("hiba", "kOldalUjKertHibas");
    elem("uj-allapot").dataset.hiba = "kert";
    return null;
  }
  const keres = {tulajdonsagok, mag: Number(mag)};
  UjPanelBeallit(tulajdonsagok);
  if (parameterek.has("feladat")) UjKeszJelez(keres);
  else UjKer(keres, false);
  return keres;
}

elem("uj-gomb").addEventListener("click", () => UjKer({tulajdonsagok: UjPanelbol(), mag: MagHuz()}, true));

// The page starts once the worker has handed over the catalog.
function Indit() {
  SzovegekIr();
  if (!FragmentumOlvas()) {
    const alap = PELDAK.find((p) => p.nev === "alap.txt") || PELDAK[0];
    elem("pelda").value = alap.nev;
    FeladatBeallit(HexabolBajtok(alap.hexa), alap.nev);
  }
}

parameterek = ParameterekOlvas(location.hash);
nyelv = LinkNyelve() ?? TaroltNyelv() ?? "hu";
elem("nyelv").value = nyelv;
MunkasIndit();
munkas.postMessage({fajta: "katalog", nyelv});
