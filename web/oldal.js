// The page: keeps the task as bytes, sends it to the worker (munkas.js) a
// moment after each change, and shows what the library answers: the verdict,
// the report, and the explanation, drawn from the library's data (the JSON
// of `vesztesegmentes --json`) alone; the explanation's text is shown as it is.
"use strict";

const kKesleltetes = 150;  // ms of quiet typing before the task is checked
const kFragmentum = "#feladat=";
const kMaxMutatott = 100000;  // bytes of the report shown on the page
const kMaxLink = 1000000;  // characters of a link; browsers refuse much longer addresses
const kMaxSzovegmezo = 1 << 20;  // bytes of a task put in the text area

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

// Percent-encodes every byte but the unreserved characters of a URL.
function SzazalekKodol(bajtok) {
  let s = "";
  for (const c of bajtok) {
    const k = String.fromCharCode(c);
    s += /[A-Za-z0-9\-._~]/.test(k) ? k : "%" + c.toString(16).toUpperCase().padStart(2, "0");
  }
  return s;
}

// The bytes of a percent-encoded text: %HH is one byte, anything else its UTF-8.
function SzazalekDekodol(s) {
  const ki = [];
  for (let i = 0; i < s.length;) {
    if (s[i] === "%" && /^[0-9A-Fa-f]{2}$/.test(s.substr(i + 1, 2))) {
      ki.push(parseInt(s.substr(i + 1, 2), 16));
      i += 3;
    } else {
      const cp = s.codePointAt(i);
      const k = String.fromCodePoint(cp);
      for (const b of kodolo.encode(k)) ki.push(b);
      i += k.length;
    }
  }
  return new Uint8Array(ki);
}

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

// A dependency: its sides as lists, the arrow never broken off the names
// beside it.
function FdElem(bal, jobb) {
  const e = Uj("span", {className: "fd"});
  e.append(...Nevsor(bal.slice(0, -1)));
  if (bal.length > 1) e.append(",", Uj("wbr"));
  e.append(Uj("span", {className: "nyil"}, (bal.length ? bal[bal.length - 1] : "") + "->" + (jobb.length ? jobb[0] : "")));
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

function Megjegyzes(szoveg) {
  const megjegyzes = elem("megjegyzes");
  megjegyzes.hidden = !szoveg;
  megjegyzes.textContent = szoveg;
}

function FeladatBeallit(bajtok, nev = kAlapNev) {
  feladat = bajtok;
  fajlNev = nev;
  if (bajtok.length > kMaxSzovegmezo) {
    szovegmezo.value = "";
    Megjegyzes("A feladat (" + nev + ", " + bajtok.length + " bajt) tul nagy ahhoz, hogy a szovegmezoben " +
               "mutassam; az eredmeny a fajl bajtjaibol keszul. Ha a szovegmezobe irsz, az lesz az uj feladat.");
  } else {
    szovegmezo.value = dekodolo.decode(bajtok);
    Megjegyzes(EgyenloE(kodolo.encode(szovegmezo.value), bajtok) ? "" :
      "A feladat olyan bajtokat is tartalmaz (kocsivissza-karaktert vagy UTF-8-kent nem olvashato bajtot), " +
      "amelyeket a szovegmezo nem tud pontosan mutatni. Az eredmeny az eredeti bajtokbol keszul, " +
      "amig a szoveget at nem irod.");
  }
  Szamol();
}

szovegmezo.addEventListener("input", () => {
  feladat = kodolo.encode(szovegmezo.value);
  fajlNev = kAlapNev;
  Megjegyzes("");
  AllapotBeallit("varakozik", "...");
  clearTimeout(Szamol.idozito);
  Szamol.idozito = setTimeout(Szamol, kKesleltetes);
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
    Valasz({sorszam, fajta: "hiba", uzenet: e.message || "a szamitas megszakadt"});
  };
}

function MunkasLeallit() {
  if (munkas) munkas.terminate();
  munkas = null;
  foglalt = false;
}

// Points the link `id` at `adat` (a Blob), or hides it.
function Letoltes(id, adat) {
  if (letoltesek[id]) URL.revokeObjectURL(letoltesek[id]);
  letoltesek[id] = adat ? URL.createObjectURL(adat) : null;
  const a = elem(id === "json" ? "json-letoltes" : "letoltes");
  if (letoltesek[id]) a.href = letoltesek[id];
  else a.removeAttribute("href");
}

// Keeps the address carrying the task; a task too long for an address gets
// none, so that no stale task stays there.
function LinkFrissit() {
  const hash = feladat.length > 0 && feladat.length * 3 < kMaxLink ? kFragmentum + SzazalekKodol(feladat) : "";
  if (location.hash !== hash) history.replaceState(null, "", hash || location.pathname + location.search);
  elem("link").textContent = hash ?
    "A feladat linkje a cimsorban all: a cim mindig a szovegmezo tartalmat hordozza." :
    feladat.length > 0 ? "A feladat tul hosszu ahhoz, hogy linkkent a cimsorba keruljon." : "";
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
  elem("magyarazat").replaceChildren();
  elem("szoveg").textContent = "";
}

function Szamol() {
  clearTimeout(Szamol.idozito);
  LinkFrissit();
  ++sorszam;
  // A worker still busy with an older task is stopped: only the newest counts.
  if (foglalt) MunkasLeallit();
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
  AllapotBeallit("dolgozik", "szamolok...");
  munkas.postMessage({sorszam, bajtok: feladat.slice(), nev: fajlNev});
}

function Valasz(v) {
  if (v.sorszam !== sorszam) return;
  if (v.fajta === "dontes") {
    dontesSorszam = v.sorszam;
    EredmenyTorol();
    elem("dontes").textContent = v.vesztesegmentes ? "vesztesegmentes" : "nem vesztesegmentes";
    elem("dontes").className = v.vesztesegmentes ? "igen" : "nem";
    // A long report is shown in part: drawing megabytes would stall the page.
    const resz = v.jelentes.subarray(0, kMaxMutatott);
    elem("jelentes").textContent = dekodolo.decode(resz) + (resz.length < v.jelentes.length ?
      "\n... (a jelentes " + v.jelentes.length + " bajt; a teljes jelentes a letoltessel erheto el)" : "");
    Letoltes("jelentes", new Blob([v.jelentes], {type: "text/plain"}));
    AllapotBeallit("magyaraz", "a magyarazat keszul...");
  } else if (v.fajta === "magyarazat") {
    foglalt = false;
    mutatas = {szoveg: new Map(v.mutatas), bajtok: new Map(v.mutatasBajt)};
    const adat = v.kivonat ?? JSON.parse(v.json);
    Letoltes("json", v.jsonFajl);
    elem("szoveg").textContent = v.szoveg;
    FigyelmeztetesekRajzol(adat);
    MagyarazatRajzol(adat);
    AllapotBeallit("kesz", "");
  } else {
    MunkasLeallit();
    // The library built for the browser stops on its first exception (memory
    // run out, a task past the engine's limits): the page says so and starts
    // a fresh worker for the next task. A verdict that came before stays: only
    // the explanation is missing then.
    const dontesMegvan = dontesSorszam === v.sorszam;
    if (!dontesMegvan) EredmenyTorol();
    elem("magyarazat").replaceChildren(Uj("p", {className: "hiba"}, (dontesMegvan ?
      "A dontes megvan, de a magyarazat nem keszult el (peldaul elfogyott a memoria, mert a feladat tul nagy): " :
      "A szamitas megszakadt (peldaul elfogyott a memoria, vagy a feladat tul nagy): ") + v.uzenet));
    AllapotBeallit("hiba", "hiba");
  }
}

// ---------------------------------------------------------------------------
// Drawing.

function Uj(tag, tulajdonsagok = {}, ...gyerekek) {
  const e = Object.assign(document.createElement(tag), tulajdonsagok);
  e.append(...gyerekek);
  return e;
}

// A box that scrolls sideways when its content is wider than the page.
const Gorgeto = (...gyerekek) => Uj("div", {className: "gorgeto"}, ...gyerekek);

// A section of the explanation; data-resz names it for the tests.
function ReszNyit(nev, cim) {
  const r = Uj("section", {className: "resz"}, Uj("h2", {}, cim));
  r.dataset.resz = nev;
  return r;
}

function BelsoHiba(szoveg) {
  return Uj("p", {className: "hiba"}, "BELSO HIBA: " + szoveg + " Kerem, jelentse a program hibajat.");
}

// ---------------------------------------------------------------------------
// The warnings, beside the verdict.

const kFajtaNevek = {
  uresNev: "sor ures nevvel",
  szokoz: "sor szokozzel kezdodo vagy vegzodo nevvel",
  lathatatlan: "sor lathatatlan karaktert tartalmazo nevvel",
  ismetlodo: "sema, amelyben egy nev tobbszor szerepel",
  azonos: "sema, amely egy korabbival azonos",
  nyil: "fuggoseg hianyzo vagy hibas nyillal, vagy azonos oldalakkal",
  hianyzoNev: "fuggoseg olyan nevvel, amely egyik semaban sincs",
  nyilSemaban: "sema, amelyben nyil all (valoszinuleg hianyzik az ures sor)",
};

const IdezettLista = (nevek) => nevek.map(Idezett).join(", ");

// What a warning says, in the page's words.
function FigyelmeztetesUzenet(w) {
  switch (w.fajta) {
    case "uresNev":
      return 'ures nev all benne (ket vesszo egymas utan, vagy vesszo a szelen). A program "" neven kezeli.';
    case "szokoz":
      return "szokoz (vagy mas ures karakter) all a nev szelen: " + IdezettLista(w.nevek) +
             '. A nevek pontos bajtsorozatok: " A" es "A" ket kulonbozo nev.';
    case "lathatatlan": {
      let s = "lathatatlan karakter all a nevben: " + IdezettLista(w.nevek) + ". A kepernyon nem latszik, de a nev resze.";
      (w.tarsak ?? []).forEach((t, i) => {
        if (t.length > 0) s += " Emiatt kulonbozo nevek: " + Idezett(w.nevek[i]) + " es " + IdezettLista(t) + ".";
      });
      return s;
    }
    case "ismetlodo":
      return "tobbszor szereplo nev: " + IdezettLista(w.nevek) + ". Az ismetles nem szamit: minden nevnek egy oszlopa van.";
    case "azonos":
      return "ugyanaz, mint " + SorNev(w.korabbi) + ". A felbontasban felesleges, a dontesen nem valtoztat.";
    case "nyil":
      if (w.nyil === "azonosOldalak") {
        return 'a ket oldal azonos: vagy hianyzik a nyil ("->"), es a program az egesz sort mindket oldalnak ' +
               "veszi, vagy trivialis a fuggoseg. A tablazaton semmit nem valtoztat.";
      }
      if (w.nyil === "nincsKotojel") {
        return "hibas nyil: az elso '>' elott nincs '-'. A program a bal oldalt az elso '-' jelig olvassa " +
               "(ha nincs, az egesz sort), a jobb oldalt az elso '>' utantol.";
      }
      return "hibas nyil: a '-' utan nincs '>'. A program a jobb oldalt az elso '>' utantol olvassa; ha nincs " +
             "ilyen, az egesz sort.";
    case "hianyzoNev": {
      const jobb = w.jobbNevek ?? [];
      const reszek = [];
      if (w.nevek.length > 0) reszek.push("bal oldalon " + IdezettLista(w.nevek));
      if (jobb.length > 0) reszek.push("jobb oldalon " + IdezettLista(jobb));
      return "nev, amely egyik semaban sincs: " + reszek.join("; ") + ". A program minden sorban a-nak olvassa.";
    }
    case "nyilSemaban":
      return 'nyil ("->") all a semaban: ' + IdezettLista(w.nevek) + ". Valoszinuleg fuggoseg, es hianyzik elole " +
             "az ures sor, amely a semakat a fuggosegektol elvalasztja. A program semanak veszi.";
  }
  return w.fajta;
}

function FigyelmeztetesekRajzol(adat) {
  const doboz = elem("figyelmeztetesek");
  const reszek = [];
  let db = 0;
  if (adat.uldozes) {
    db = adat.figyelmeztetesek.length;
    const lista = Uj("ul");
    for (const w of adat.figyelmeztetesek) {
      const hol = w.hely === "sema" ?
        [Uj("b", {}, SorNev(w.index)), " (", ListaElem(adat.semak[w.index]), "): "] :
        [Uj("b", {}, FNev(w.index)), " (", FuggosegElem(adat.fuggosegek[w.index]), "): "];
      const li = Uj("li", {});
      if (w.sor > 0) li.append(Uj("code", {className: "hely"}, NevIr(adat.fajl) + ":" + w.sor), ": ");
      li.append(...hol, FigyelmeztetesUzenet(w));
      li.dataset.fajta = w.fajta;
      li.dataset.sor = w.sor;
      lista.append(li);
    }
    reszek.push(lista);
  } else {
    // The summary lists no warning, only their number by kind.
    const lista = Uj("ul");
    for (const [fajta, n] of Object.entries(adat.figyelmeztetesDb)) {
      if (n === 0) continue;
      db += n;
      const li = Uj("li", {}, (kFajtaNevek[fajta] ?? fajta) + ": " + n);
      li.dataset.fajta = fajta;
      li.dataset.db = n;
      lista.append(li);
    }
    reszek.push(lista);
  }
  doboz.dataset.db = db;
  doboz.className = db > 0 ? "van" : "nincs";
  doboz.replaceChildren(Uj("p", {className: "fej"}, db > 0 ? "Figyelmeztetesek: " + db : "Figyelmeztetes nincs."),
                        ...(db > 0 ? reszek : []));
  doboz.hidden = false;
}

// ---------------------------------------------------------------------------
// The explanation. Columns are numbers into adat.oszlopok; a tableau symbol
// is 0 for a and k for bk.

function Szimbolum(s) {
  return s === 0 ? Uj("span", {className: "a"}, "a") : Uj("span", {}, "b", Uj("sub", {}, String(s)));
}

// A tableau as an HTML table in a box of its own. `jelolt` maps
// "row,column" to the numbers of the steps that changed the cell; `tanu` is
// the row proving a lossless join; `nev` (kezdo, menet, vegso) names the
// table for the tests.
function TablaRajzol(adat, tabla, nev, jelolt = new Map(), tanu = null) {
  if (tabla.length === 0) {
    const p = Uj("p", {className: "ures"}, "(ures tablazat: nincs egyetlen sema sem)");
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
      const td = Uj("td", {}, Szimbolum(s));
      const lepesek = jelolt.get(r + "," + c);
      if (lepesek) {
        td.className = "valtozott";
        td.dataset.lepes = lepesek.join(",");
        td.title = lepesek.map((l) => l + ". lepes").join(", ");
      }
      tr.append(td);
    });
    if (r === tanu) tr.append(Uj("td", {className: "jel"}, "\u2190 csupa a, ez az elso ilyen sor"));
    torzs.append(tr);
  });
  const t = Uj("table", {className: "tabla"}, Uj("thead", {}, fej), torzs);
  t.dataset.tabla = nev;
  return Gorgeto(t);
}

// Passes are drawn at once while their cells stay under this many; the rest
// are drawn when opened, so that no answer keeps the page busy for long.
const kNyitottCella = 4000;

// One pass of the chase: its steps and the tableau after it, the cells each
// step changed marked.
function MenetTartalom(adat, menet) {
  const jelolt = new Map();
  const lista = Uj("ol", {className: "lepesek"});
  menet.lepesek.forEach((l, k) => {
    lista.append(Uj("li", {},
      FNev(l.fuggoseg) + " (", FuggosegElem(adat.fuggosegek[l.fuggoseg]), "): " + SorNev(l.i) + " es " +
      SorNev(l.j) + " egyezik a bal oldalon; " + NevMutat(adat.oszlopok[l.oszlop]) + " oszlop: ",
      Szimbolum(l.regi), " \u2192 ", Szimbolum(l.uj)));
    for (const r of l.sorok) {
      const kulcs = r + "," + l.oszlop;
      if (!jelolt.has(kulcs)) jelolt.set(kulcs, []);
      jelolt.get(kulcs).push(k + 1);
    }
  });
  return [lista, Uj("p", {className: "alcim"}, "A tablazat a menet utan:"), TablaRajzol(adat, menet.tabla, "menet", jelolt)];
}

function MenetRajzol(adat, menet, m, nyitva) {
  const d = Uj("details", {className: "menet"},
               Uj("summary", {}, (m + 1) + ". menet (" + menet.lepesek.length + " lepes)"));
  d.dataset.menet = m;
  const Rajzol = () => {
    if (d.dataset.rajzolva) return;
    d.dataset.rajzolva = "1";
    d.append(...MenetTartalom(adat, menet));
  };
  if (nyitva) {
    d.open = true;
    Rajzol();
  } else {
    d.addEventListener("toggle", () => { if (d.open) Rajzol(); });
  }
  return d;
}

function FeladatRajzol(adat) {
  const r = ReszNyit("feladat", "A feladat");
  r.append(adat.semak.length === 0 ? Uj("p", {}, "Semak: nincsenek.") :
    Uj("ul", {className: "semak"}, ...adat.semak.map((s, k) =>
      Uj("li", {}, Uj("b", {}, SorNev(k)), ": ", ListaElem(s)))));
  r.append(adat.fuggosegek.length === 0 ? Uj("p", {}, "Fuggosegek: nincsenek.") :
    Uj("ul", {className: "fuggosegek"}, ...adat.fuggosegek.map((f, k) =>
      Uj("li", {}, Uj("b", {}, FNev(k)), ": ", FuggosegElem(f)))));
  return r;
}

function UldozesRajzol(adat) {
  const u = adat.uldozes;
  const r = ReszNyit("uldozes", "Az uldozes");
  r.append(Uj("h3", {}, "Kezdo tablazat"),
           Uj("p", {}, "Minden semanak egy sor felel meg, minden attributumnak egy oszlop. Az Rk sorban a sema " +
                       "sajat oszlopaiban a all, a tobbiben bk."),
           TablaRajzol(adat, u.kezdo, "kezdo"),
           Uj("h3", {}, "A menetek"),
           Uj("p", {}, "A lepes egy oszlopban a nagyobb szimbolumot mindenhol a kisebbre csereli. A menet utani " +
                       "tablazatban a megvaltozott cellak jelolve vannak, mellettuk a lepes sorszama."));
  const cella = u.kezdo.length * adat.oszlopok.length;
  u.menetek.forEach((menet, m) => r.append(MenetRajzol(adat, menet, m, (m + 1) * cella <= kNyitottCella)));
  r.append(Uj("p", {}, (u.menetek.length + 1) + ". menet: nincs valtozas, az uldozes veget ert."),
           Uj("h3", {}, "Vegso tablazat"),
           TablaRajzol(adat, u.vegso, "vegso", new Map(), u.tanu));
  if (u.elter) r.append(BelsoHiba("a lepesenkenti uldozes es a gyors motor nem ugyanazt a sort talalta."));
  return r;
}

// The verdict's reason: the proving row, or why there is none. `nevek` are
// the proving row's names shown, `nevDb` how many it has.
function IndoklasRajzol(adat, nevek, nevDb) {
  const r = ReszNyit("dontes", "Dontes: " + adat.dontes);
  const p = Uj("p", {className: "indoklas"});
  p.dataset.indoklas = adat.indoklas;
  if (adat.indoklas === "csupaASor") {
    p.append("Az " + SorNev(adat.tanu) + " sor minden oszlopaban a all, es ez az elso ilyen sor: ",
             Uj("b", {}, SorNev(adat.tanu)), " (", ListaElem(nevek),
             nevek.length < nevDb ? ",... (osszesen " + nevDb + " nev)" : "", ").");
  } else if (adat.indoklas === "nincsSor") {
    p.append("A tablazatnak egyetlen sora sincs, igy csupa a sora sem.");
  } else {
    p.append("A vegso tablazatban egyik sorban sem all minden oszlopban a.");
  }
  r.append(p);
  return r;
}

function TulNagySzoveg(t) {
  if (t.ok === "sor") return t.ertek + " sema (sor) van, a magyarazat legfeljebb " + t.hatar + " sort mutat";
  if (t.ok === "oszlop") return t.ertek + " attributum (oszlop) van, a magyarazat legfeljebb " + t.hatar + " oszlopot mutat";
  if (t.ok === "szoveg") return "a feladat szovege hosszabb " + t.hatar + " bajtnal";
  return "a tablazat egy sora " + t.ertek + " karakter szeles lenne, a magyarazat legfeljebb " + t.hatar + " karaktert mutat";
}

// Past the explanation's limits: what the summary holds (adat is the
// worker's extract of it, its name lists replaced by their lengths).
function OsszefoglaloRajzol(adat) {
  const r = ReszNyit("osszefoglalo", "Osszefoglalo");
  r.append(Uj("p", {}, "A feladat tul nagy a lepesenkenti magyarazathoz: " + TulNagySzoveg(adat.tulNagy) +
                       ". Ezert csak osszefoglalot mutatok."),
           Uj("ul", {className: "szamok"},
              Uj("li", {}, "Semak (sorok): " + adat.semaDb),
              Uj("li", {}, "Attributumok (oszlopok): " + adat.oszlopDb),
              Uj("li", {}, "Fuggosegek: " + adat.fuggosegDb)));
  const o = adat.orzesOsszegzes;
  if (o) {
    const lista = Uj("ul", {className: "orzes-osszegzes"},
      Uj("li", {}, "megorzott, mert minden neve egy semaban all (vagy trivialis): " + o.egySemaban),
      Uj("li", {}, "megorzott a teljes vizsgalat szerint: " + o.megorzott),
      Uj("li", {}, "elveszett: " + o.elveszett),
      Uj("li", {}, "nem eldontott: " + o.nemDontott));
    r.append(Uj("h3", {}, "Fuggosegorzes (a vetitett fuggosegek felsorolasa nelkul)"), lista);
    if (o.nemDontott > 0) {
      r.append(Uj("p", {}, "A munkakeret elfogyott: " + o.keret + " lepes (a bemenet " + adat.korlatok.orzesKeretSzorzo +
                           "-szorosa es " + adat.korlatok.orzesKeretAlap + "); a program nem vizsgal tovabb."));
    }
    if (o.elsoElveszett !== null) {
      r.append(Uj("p", {}, "Az elso elveszett fuggoseg" + (o.nemDontott > 0 ? " az eldontottek kozul" : "") + ": " +
                           FNev(o.elsoElveszett) + "."));
    }
  }
  if (adat.kihagyottNev) {
    r.append(Uj("p", {className: "megjegyzes-nev"}, "A semakban nem szereplo neveket a fuggosegekbol elhagytam: " +
                                                    "a tablazat is a-nak olvassa oket."));
  }
  r.append(Uj("p", {}, "Kihagyva: az ellenpelda, a javitas, a kulcsok es a normalformak."));
  return r;
}

function MagyarazatRajzol(adat) {
  const reszek = [];
  if (adat.uldozes) {
    reszek.push(FeladatRajzol(adat), UldozesRajzol(adat),
                IndoklasRajzol(adat, adat.tanu === null ? [] : adat.semak[adat.tanu], 0));
  } else {
    reszek.push(IndoklasRajzol(adat, adat.tanuNevek ?? [], adat.tanuNevDb ?? 0), OsszefoglaloRajzol(adat));
  }
  if (adat.ellenpelda) reszek.push(EllenpeldaRajzol(adat));
  if (adat.javitas) reszek.push(JavitasRajzol(adat));
  if (adat.orzes) reszek.push(OrzesRajzol(adat));
  if (adat.semaVizsgalatok) reszek.push(KulcsNormalformaRajzol(adat));
  if (adat.javaslatok) reszek.push(JavaslatokRajzol(adat));
  elem("magyarazat").replaceChildren(...reszek);
}

// ---------------------------------------------------------------------------
// The judgement of the decomposition: each section draws what the library
// computed.

// A set of columns: the empty set as "(ures)", one name standing alone.
function OszlopLista(adat, oszlopok) {
  if (oszlopok.length === 0) return Uj("span", {className: "lista"}, "(ures)");
  if (oszlopok.length === 1) return Uj("span", {className: "lista"}, NevMutat(adat.oszlopok[oszlopok[0]]));
  return ListaElem(oszlopok.map((c) => adat.oszlopok[c]));
}
const OszlopSzoveg = (adat, oszlopok) =>
  oszlopok.length === 0 ? "(ures)" : oszlopok.length === 1 ? NevMutat(adat.oszlopok[oszlopok[0]]) :
  oszlopok.map((c) => NevIr(adat.oszlopok[c])).join(",");
const FdMutat = (adat, f) => FdElem([OszlopSzoveg(adat, f.bal)], [OszlopSzoveg(adat, f.jobb)]);
const SemaMutat = (adat, k) => [SorNev(k) + " (", ListaElem(adat.semak[k]), ")"];

// What names in no component and the empty name mean for a section.
function NevMegjegyzes(adat, kihagyott) {
  const ki = [];
  if (adat.kihagyottNev) ki.push(Uj("p", {className: "megjegyzes-nev"}, kihagyott));
  if (adat.uresNev) {
    ki.push(Uj("p", {className: "megjegyzes-nev"}, 'Az ures nev ("") itt is kozonseges attributum; a ' +
                                                   "listakban semmi sem all a helyen."));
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
    for (const s of sor) tr.append(Uj("td", {}, Szimbolum(s)));
    torzs.append(tr);
  });
  return Gorgeto(Uj("table", {className: "relacio " + osztaly}, Uj("thead", {}, fej), torzs));
}

function EllenpeldaRajzol(adat) {
  const r = ReszNyit("ellenpelda", "Ellenpelda");
  const e = adat.ellenpelda;
  if (e.hibas) {
    r.append(BelsoHiba("a vegso tablazatbol keszult ellenpelda nem allta ki a program sajat ellenorzeset, " +
                       "ezert nem mutatom."));
    return r;
  }
  const minden = adat.oszlopok.map((_, c) => c);
  r.append(Uj("p", {}, "Vegyuk a vegso tablazat nehany sorat egy r relacionak: a szimbolumok az ertekek " +
                       "(minden oszlopnak sajat ertekei vannak). A sorok elott: melyik sorabol valo."),
           ...NevMegjegyzes(adat, "A semakban nem szereplo nevek nem oszlopai r-nek; a fuggosegekbol " +
                                  "elhagyjuk oket, ahogy a tablazat is a-nak olvassa oket."),
           Uj("p", {className: "alcim"}, "r:"),
           RelacioRajzol(adat, minden, e.r, e.forras.map(SorNev), "r"));
  const hany = Uj("p", {className: "legkevesebb"}, e.legkevesebb ?
    "Ez a legkevesebb sor, amely a vesztest mutatja: a vegso tablazat kevesebb soraval nem megy." :
    e.keretKifogyott ?
      "A kevesebb sor keresesenek munkakerete elfogyott: lehet, hogy kevesebb sor is eleg volna." :
      "Nem dolt el, hogy kevesebb sor is eleg volna-e.");
  hany.dataset.legkevesebb = e.legkevesebb;
  hany.dataset.keretKifogyott = e.keretKifogyott;
  r.append(hany);
  r.append(Uj("p", {}, adat.fuggosegek.length === 0 ?
    "Nincs fuggoseg, igy r-tol semmit nem kell megkovetelni." :
    "r minden fuggoseget teljesit (a program ellenorizte; a vegso tablazat minden sora teljesiti oket): ha " +
    "ket sora a bal oldal minden oszlopaban egyezik, a jobb oldaleban is."));
  r.append(Uj("p", {className: "alcim"}, "r vetuletei a semakra:"));
  const vetuletek = Uj("div", {className: "vetuletek"});
  e.vetuletek.forEach((v, k) => {
    vetuletek.append(Uj("figure", {},
                        Uj("figcaption", {}, ...SemaMutat(adat, k)),
                        RelacioRajzol(adat, adat.semaOszlopok[k], v, null, "vetulet")));
  });
  r.append(vetuletek);
  r.append(Uj("p", {}, "A vetuletek termeszetes illesztese tartalmazza ezt a sort (minden vetuletben megvan " +
                       "a sema oszlopain):"),
           RelacioRajzol(adat, minden, [e.sor], null, "illesztes"),
           Uj("p", {className: "hianyzik"}, "r-ben viszont nincs ilyen sor. Az illesztes tehat tobb, mint r: a " +
                                            "felbontas nem vesztesegmentes."));
  return r;
}

// A set of columns in a data attribute, for the tests.
const Adat = (e, kulcs, oszlopok) => { e.dataset[kulcs] = oszlopok.join(","); return e; };

function JavitasRajzol(adat) {
  const r = ReszNyit("javitas", "Javitas");
  const j = adat.javitas;
  if (j.hibas) {
    r.append(BelsoHiba("a javitott felbontas a program szerint sem vesztesegmentes, ezert nem ajanlom."));
    return r;
  }
  const uj = adat.semak.length;
  const n = j.sema.length;
  r.append(Uj("p", {className: "javitas-sema"},
              "Egyetlen uj sema eleg: ha ", Uj("b", {}, SorNev(uj)), " (", OszlopLista(adat, j.sema),
              ") a felbontas resze, az vesztesegmentes lesz. ",
              j.legkisebb ? "Ennel kevesebb nevbol allo sema nem eleg." :
              j.keretKifogyott ? "A kereses munkakerete elfogyott: lehet, hogy kevesebb nevbol allo sema is eleg." :
              "Nem dolt el, hogy kevesebb nevbol allo sema is eleg volna-e."));
  if (j.kulcsE) {
    r.append(Uj("p", {className: "kulcs"}, "A hozzavett sema a teljes sema kulcsa."));
  } else {
    if (j.szuperkulcsKell) {
      r.append(Uj("p", {}, "Egyik sema lezartja sem a teljes sema, ezert a hozzavett semanak szuperkulcsnak " +
                           "kell lennie."));
    }
    if (j.kulcsProbak.length === 0) {
      r.append(Uj("p", {}, "A teljes sema felsorolt kulcsai kozul egyik sem all legfeljebb " + n + " nevbol."));
    } else {
      const probak = Uj("ul", {className: "kulcsprobak"});
      for (const p of j.kulcsProbak) {
        const miert = p.tartalmazo === null ?
          ["hozzaveve a felbontas meg mindig nem vesztesegmentes (a program eldontotte)."] :
          ["mar resze az ", ...SemaMutat(adat, p.tartalmazo), " semanak, igy hozzaveve semmit nem valtoztat."];
        const li = Adat(Uj("li", {}, OszlopLista(adat, p.kulcs), ": ", ...miert), "kulcs", p.kulcs);
        li.dataset.tartalmazo = p.tartalmazo ?? "";
        probak.append(li);
      }
      r.append(Uj("p", {}, "A teljes sema kulcsa egymagaban nem eleg; a kiprobalt kulcsok:"), probak);
    }
  }
  // The extended decomposition, its proving row marked.
  const lista = Uj("ul", {className: "bovitett"});
  const Tag = (k, ...tartalom) => {
    const li = Uj("li", {}, Uj("b", {}, SorNev(k)), ": ", ...tartalom);
    if (k >= uj) Adat(li, "oszlopok", j.sema).classList.add("uj");
    if (k === j.tanu) {
      li.classList.add("tanu");
      li.append(Uj("span", {className: "jel"}, " \u2190 csupa a sor a bovitett feladat vegso tablazataban"));
    }
    lista.append(li);
  };
  adat.semak.forEach((s, k) => Tag(k, ListaElem(s)));
  Tag(uj, OszlopLista(adat, j.sema), " (uj)");
  r.append(Uj("p", {}, "A program a bovitett feladatot is eldontotte; a felbontas a hozzavett semaval:"), lista);
  return r;
}

function OrzesRajzol(adat) {
  const r = ReszNyit("fuggosegorzes", "Fuggosegorzes");
  const o = adat.orzes;
  if (o.fuggosegek.length === 0) {
    r.append(Uj("p", {}, "Nincs fuggoseg, igy nincs mit megorizni."));
    return r;
  }
  r.append(Uj("p", {}, "Egy X->Y fuggoseg megorzott, ha kovetkezik a semakra vetitett fuggosegekbol. A " +
                       "vizsgalat a vetitett fuggosegek felsorolasa nelkul: Z kezdetben X; ezutan sorra " +
                       "minden Ri semara Z-hez vesszuk a ((Z metszet Ri)+ metszet Ri) halmazt, amig Z no."),
           ...NevMegjegyzes(adat, "A semakban nem szereplo neveket a fuggosegekbol elhagyjuk: a bal oldalon " +
                                  "nem szamitanak, a jobb oldalon nem kell elerni oket."));
  const kAllapot = {megorzott: "megorzott", elveszett: "elveszett", nemDontott: "nem eldontott"};
  const lista = Uj("ul", {className: "orzes"});
  o.fuggosegek.forEach((e, g) => {
    const li = Uj("li", {className: e.orzes},
                  Uj("b", {}, FNev(g)), " (", FuggosegElem(adat.fuggosegek[g]), "): ",
                  Uj("span", {className: "allapot"}, kAllapot[e.orzes] ?? e.orzes));
    li.dataset.orzes = e.orzes;
    // The steps of a lost dependency are shown; those of a kept one on request.
    const lepesek = Uj("ol", {className: "lepesek"});
    lepesek.append(Uj("li", {}, "Z = ", OszlopLista(adat, adat.fuggosegOszlopok[g].bal)));
    for (const l of e.lepesek) {
      lepesek.append(Uj("li", {}, ...SemaMutat(adat, l.sema), " utan: Z = ", OszlopLista(adat, l.z)));
    }
    const vege = Uj("li");
    if (e.orzes === "megorzott") vege.append("Z tartalmazza a jobb oldalt.");
    else if (e.orzes === "elveszett") vege.append("Z tovabb nem no; a jobb oldalbol nem erte el: ", OszlopLista(adat, e.hianyzo));
    else vege.append("A munkakeret elfogyott, mielott eldolt volna.");
    lepesek.append(vege);
    li.append(Uj("details", {open: e.orzes !== "megorzott"}, Uj("summary", {}, "lepesek"), lepesek));
    lista.append(li);
  });
  r.append(lista, Uj("p", {className: "osszegzes"}, o.elveszett === 0 ?
    "Minden fuggoseg megorzott: a felbontas fuggosegorzo." :
    o.elveszett + " fuggoseg elveszett: a felbontas nem fuggosegorzo."));
  return r;
}

function KulcsNormalformaRajzol(adat) {
  const r = ReszNyit("normalforma", "Kulcsok es normalformak");
  const korlatok = adat.korlatok;
  const KulcsLista = (l) => l.kulcsok.map((k) => OszlopSzoveg(adat, k)).join("; ");
  r.append(...NevMegjegyzes(adat, "A semakban nem szereplo nevek nem attributumai a teljes semanak; a " +
                                  "fuggosegekbol elhagyjuk oket."));
  const teljes = Uj("p", {className: "kulcsok"},
                    "A teljes sema (", ListaElem(adat.oszlopok), ") kulcsai: ",
                    Uj("span", {className: "kulcslista"}, KulcsLista(adat.kulcsok)));
  if (!adat.kulcsok.teljes) teljes.append(" (Tobb mint " + korlatok.kulcs + " kulcsa van; a tobbit nem kerestem.)");
  // The whole schema's own form, from the minimal cover of its dependencies.
  const tv = adat.teljesVizsgalat;
  const teljesForma = Uj("p", {className: "teljes-forma"}, "A teljes sema normalformaja: " +
    (tv.forma ?? ("nem dolt el (" + tv.nyitott.join(", ") + ")")) + ".");
  if (tv.forma) teljesForma.dataset.forma = tv.forma;
  const formaNevek = [...new Set(tv.megsertesek.map((m) => m.forma))];
  const teljesSertes = formaNevek.map((fn) => Uj("p", {className: "teljes-megsertes"}, "Nem " + fn + ": ",
    ...tv.megsertesek.filter((m) => m.forma === fn).flatMap((m, i) => [...(i > 0 ? ["; "] : []), FdMutat(adat, m.fuggoseg)])));
  r.append(teljes, teljesForma, ...teljesSertes, Uj("p", {}, "A semak fuggosegei (a vetitett fuggosegek minimalis fedese), kulcsai es " +
                               "normalformaja (1NF < 2NF < 3NF < BCNF):"));
  const tabla = Uj("table", {className: "normalformak"},
                   Uj("thead", {}, Uj("tr", {}, ...["Sema", "Normalforma", "Fuggosegek", "Kulcsok", "Amit sert"]
                                                    .map((c) => Uj("th", {scope: "col"}, c)))));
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
        adat.semaOszlopok[k].length + " attributuma van, a vetites legfeljebb " + korlatok.semaOszlop +
        " attributumig keszul (a reszhalmazok szama 2^n)." :
        "A vetites tobb munka volna, mint amennyi keret maradt (egy semara legfeljebb " + korlatok.semaMunka +
        ", az osszes semara egyutt legfeljebb " + korlatok.vetitesMunka + " lepes).";
      forma.dataset.hiany = v.hiany;
      if (v.forma === null) {
        forma.textContent = "nem szamoltam ki";
        tr.append(Uj("td", {colSpan: 3, className: "hiany"}, ok));
        torzs.append(tr);
        return;
      }
      // A single key decides the form without the projection.
      fedes.className = "hiany";
      fedes.append(ok + " Egyetlen kulcsa van, ezert a normalformaja a vetites nelkul is eldol.");
    } else if (v.fedes.length === 0) {
      fedes.append("nincs nemtrivialis fuggosege");
    }
    v.fedes.forEach((f, i) => fedes.append(...(i > 0 ? ["; "] : []), FdMutat(adat, f)));
    tr.append(fedes,
              Uj("td", {}, KulcsLista(v.kulcsok) + (v.kulcsok.teljes ? "" : "; ... (tobb kulcsot nem kerestem)")));
    const sertes = Uj("td");
    if (v.hiany === "kereses") {
      forma.textContent = "nem dontottem el";
      forma.dataset.hiany = v.hiany;
      forma.dataset.nyitott = v.nyitott.join(",");
      sertes.append(Uj("p", {className: "nyitott"}, "Nem dolt el: " + v.nyitott.join(", ") + ". Tobb mint " +
                                                    korlatok.semaKulcs + " kulcsa van, es az elsodleges attributumok " +
                                                    "keresese tobb munka lett volna, mint " + korlatok.semaKereses +
                                                    " lepes."));
    } else if (v.forma) {
      forma.textContent = v.forma + (v.forma === "BCNF" && v.fedes.length === 0 && !vetitesNelkul ?
                                     " (nincs nemtrivialis fuggosege)" : "");
      forma.dataset.forma = v.forma;
    }
    const nev = SorNev(k);
    // A column's being prime, as far as it was decided.
    const Prim = (m) => m.jobbPrimDontott ? "a jobb oldal nem elsodleges attributum (egyik kulcsnak sem resze)" :
      "nem dolt el, hogy a jobb oldal elsodleges attributum-e (a kereses munkakerete elfogyott)";
    const lista = Uj("ul", {className: "megsertesek"});
    for (const m of v.megsertesek) {
      let ok = "";
      if (m.forma === "2NF") {
        ok = "A bal oldal valodi resze egy kulcsnak (" + OszlopSzoveg(adat, m.kulcs) + "), es " + Prim(m) + ".";
      } else if (m.forma === "3NF") {
        ok = "A bal oldal nem szuperkulcs az " + nev + " semaban, es " + Prim(m) + ".";
      } else if (m.forma === "BCNF") {
        ok = "A bal oldal nem szuperkulcs az " + nev + " semaban." +
             (m.jobbPrim ? " (A jobb oldal elsodleges attributum, ezert a 3NF-et nem serti.)" :
              m.jobbPrimDontott ? "" : " (Nem dolt el, hogy a jobb oldal elsodleges attributum-e.)");
      }
      // Where it comes from: the cover's own dependency, or those it follows from.
      const honnan = m.fedesbeli ? Uj("span", {className: "forras"}, " (a fedes fuggosege)") :
        Uj("span", {className: "forras"}, " (a fedes fuggosegeibol kovetkezik: ",
           ...m.forras.flatMap((i, n) => [...(n > 0 ? ["; "] : []), FdMutat(adat, v.fedes[i])]), ")");
      const li = Uj("li", {}, Uj("b", {}, "Nem " + m.forma + ": "), FdMutat(adat, m.fuggoseg), honnan, Uj("br"), ok);
      li.dataset.forma = m.forma;
      li.dataset.forras = m.forras.join(",");
      li.dataset.fedesbeli = m.fedesbeli;
      lista.append(li);
    }
    sertes.append(lista);
    tr.append(sertes);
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
function FdLista(adat, fdk, osztaly, ures, Cimke = null) {
  if (fdk.length === 0) return Uj("p", {className: osztaly + " ures"}, ures);
  return Uj("ul", {className: osztaly}, ...fdk.map((f, i) =>
    Uj("li", {}, ...(Cimke ? [Uj("b", {}, Cimke(i)), ": "] : []), FdMutat(adat, f))));
}

// The proposal's components: each its names, and what else `Megjegyzes` says of it.
function JavasoltSemak(semak, Megjegyzes) {
  return Uj("ul", {className: "javasolt-semak"}, ...semak.map((s, i) =>
    Uj("li", {}, Uj("b", {}, JNev(i)), ": ",
       s.length === 1 ? Uj("span", {className: "lista"}, NevMutat(s[0])) : ListaElem(s), ...Megjegyzes(i))));
}

function ElhagyottRajzol(adat, elhagyott) {
  if (elhagyott.length === 0) return [];
  return [Uj("p", {className: "elhagyott"}, "Elhagyva, mert egy masik sema tartalmazza: ",
             ...elhagyott.flatMap((h, i) => [...(i > 0 ? ["; "] : []), OszlopLista(adat, h)]), ".")];
}

// The components dropped as needless (`miert` says why), and whether the budget left it open.
function FeleslegesRajzol(adat, f, miert) {
  return [...(f.elhagyott.length === 0 ? [] : [Uj("p", {className: "felesleges-sema"}, miert,
             ...f.elhagyott.flatMap((h, i) => [...(i > 0 ? ["; "] : []), OszlopLista(adat, h)]), ".")]),
          ...(f.nyitott ? [Uj("p", {className: "felesleges-nyitott"},
             "A keret elfogyott, mielott minden semarol eldolt volna, hogy elhagyhato-e.")] : [])];
}

// What the program's checks of a proposal found; `forma` is the form promised.
function EllenorzesRajzol(adat, e, forma) {
  const Semak = (l) => l.map(JNev).join(", ");
  const lista = Uj("ul", {className: "ellenorzes"},
    Uj("li", {}, e.vesztesegmentes ? "Vesztesegmentes: a motor csupa a sort talalt." :
                                     "A motor nem talalt csupa a sort: nem vesztesegmentes."),
    Uj("li", {}, e.rosszForma.length === 0 ? "Egyik vizsgalt sema sem gyengebb " + forma + "-nel." :
                                             forma + "-nel gyengebb: " + Semak(e.rosszForma) + "."),
    ...(e.nemVizsgalt.length > 0 ? [Uj("li", {}, "A korlatokon belul nem dolt el a normalformaja: " +
                                                 Semak(e.nemVizsgalt) + ".")] : []),
    Uj("li", {}, e.nemMegorzott.length === 0 ?
      (e.orzesNemDontott > 0 ? "Elveszett fuggoseget az eldontottek kozott nem talalt." : "Minden fuggoseget megoriz.") :
      "Nem orzi meg: " + e.nemMegorzott.map(FNev).join(", ") + "."),
    ...(e.orzesNemDontott > 0 ? [Uj("li", {}, "A munkakeret elfogyott, " + e.orzesNemDontott +
                                              " fuggoseg megorzese nem dolt el.")] : []));
  lista.dataset.vesztesegmentes = e.vesztesegmentes;
  return [Uj("p", {className: "alcim"}, "A program ellenorizte a javaslatot:"), lista];
}

function Szintezis3NFRajzol(adat, p) {
  const d = Uj("div", {className: "javaslat"}, Uj("h3", {}, "3NF szintezis"));
  d.dataset.javaslat = "3nf";
  if (p.hibas) {
    d.append(BelsoHiba("a 3NF javaslat nem allta ki a program sajat ellenorzeset, ezert nem mutatom."));
    return d;
  }
  const f = p.fedes;
  const szukites = f.balSzukitesek.length === 0 ? Uj("p", {className: "bal-szukites ures"}, "Nincs ilyen.") :
    Uj("ul", {className: "bal-szukites"}, ...f.balSzukitesek.map((b) =>
      Uj("li", {}, FdMutat(adat, b.elotte), ": a bal oldalrol ", NevMutat(adat.oszlopok[b.oszlop]),
         " elhagyhato, a tobbi is megadja a jobb oldalt.")));
  d.append(Uj("p", {}, "A teljes sema (minden attributum) fuggosegeinek minimalis fedesebol: minden bal oldalnak " +
                       "egy sema a jobb oldalaival; ha egyik sem tartalmaz kulcsot, egy kulcs is; vegul elhagyva " +
                       "a masikban benne levok."),
           Uj("p", {className: "alcim"}, "1. A jobb oldalak szetbontasa (egy attributum jobbra):"),
           Gorgeto(FdLista(adat, f.felbontott, "felbontott", "Nincs nemtrivialis fuggoseg.")),
           Uj("p", {className: "alcim"}, "2. Felesleges attributumok a bal oldalakon:"), Gorgeto(szukites),
           Uj("p", {className: "alcim"}, "3. Felesleges fuggosegek (a tobbibol kovetkeznek):"),
           Gorgeto(FdLista(adat, f.felesleges, "felesleges", "Nincs ilyen.")),
           Uj("p", {className: "alcim"}, "A minimalis fedes:"),
           Gorgeto(FdLista(adat, f.fedes, "fedes", "Ures: nincs nemtrivialis fuggoseg.", MNev)),
           Uj("p", {className: "alcim"}, "A javasolt semak:"));
  const semak = JavasoltSemak(p.semak, (i) => p.fedesbol[i].length === 0 ?
    [p.kulcsSema === null ? " (nincs fuggosege)" : " (kulcs)"] :
    [" (", ...p.fedesbol[i].flatMap((g, n) => [...(n > 0 ? ["; "] : []), MNev(g) + ": ", FdMutat(adat, f.fedes[g])]), ")"]);
  [...semak.children].forEach((li, i) => { li.dataset.fedesbol = p.fedesbol[i].join(","); });
  d.append(Gorgeto(semak));
  d.append(p.kulcsSema === null ?
    Uj("p", {className: "kulcs-sema"}, "Egy sema mar tartalmazza a teljes sema egy kulcsat, kulon kulcs sema nem kell.") :
    Adat(Uj("p", {className: "kulcs-sema"}, "Egyik sema sem tartalmazott kulcsot, ezert a teljes sema egy kulcsa (",
            OszlopLista(adat, p.kulcsSema), ") is sema lett."), "kulcs", p.kulcsSema));
  d.append(...ElhagyottRajzol(adat, p.elhagyott),
           ...FeleslegesRajzol(adat, p.felesleges, "Elhagyva, mert nelkule is vesztesegmentes es fuggosegorzo: "),
           ...EllenorzesRajzol(adat, p.ellenorzes, "3NF"));
  return d;
}

function BcnfRajzol(adat, p) {
  const d = Uj("div", {className: "javaslat"}, Uj("h3", {}, "BCNF felbontas"));
  d.dataset.javaslat = "bcnf";
  if (p.hibas) {
    d.append(BelsoHiba("a BCNF javaslat nem allta ki a program sajat ellenorzeset, ezert nem mutatom."));
    return d;
  }
  d.append(Uj("p", {}, "A teljes semabol indulva: amig egy S sema nem BCNF, egy X->Y fuggosege szerint (X nem " +
                       "szuperkulcs S-ben, Y az X lezartjanak S-beli resze X nelkul) ket semara bomlik: X es Y " +
                       "egyuttese, illetve S Y nelkul."));
  if (p.szintezisbol) {
    d.append(Uj("p", {className: "lepesek ures szintezisbol"}, "A 3NF szintezis minden semaja BCNF-ben van, ezert " +
                                                                "az a BCNF felbontas is: egy fuggoseget sem veszit el."));
  } else if (p.lepesek.length === 0) {
    d.append(Uj("p", {className: "lepesek ures"}, "Nem kellett bontani."));
  } else {
    const lepesek = Uj("ol", {className: "lepesek"}, ...p.lepesek.map((l) => {
      const li = Uj("li", {}, OszlopLista(adat, l.sema), " nem BCNF: ", FdMutat(adat, l.fuggoseg),
                    ", es a bal oldal nem szuperkulcs, mert a lezartjabol kimarad: ", OszlopLista(adat, l.kimarad),
                    ". Ket resze: ", OszlopLista(adat, l.elso), " es ", OszlopLista(adat, l.masodik), ".");
      Adat(Adat(Adat(li, "sema", l.sema), "elso", l.elso), "masodik", l.masodik);
      return li;
    }));
    d.append(Uj("p", {className: "alcim"}, "A bontasok:"), Gorgeto(lepesek));
  }
  if (p.lepesKorlat) {
    d.append(Uj("p", {className: "lepes-korlat"}, "A bontasok szama elerte a korlatot: tovabb nem bontottam."));
  }
  const nemDontott = new Set(p.nemDontott);
  d.append(Uj("p", {className: "alcim"}, "A javasolt semak:"),
           Gorgeto(JavasoltSemak(p.semak, (i) => nemDontott.has(i) ? [" (nem dolt el, hogy BCNF-e)"] : [])));
  d.append(...ElhagyottRajzol(adat, p.elhagyott),
           ...FeleslegesRajzol(adat, p.felesleges, "Elhagyva, mert nelkule is vesztesegmentes, es nem veszit el tobb fuggoseget: "));
  const nyitott = p.ellenorzes.orzesNemDontott;
  if (p.elveszett.length === 0) {
    d.append(Uj("p", {className: "elveszett ures"}, nyitott > 0 ?
      "Az eldontott fuggosegek kozul egy sem veszett el; " + nyitott + " fuggoseg megorzese a munkakereten belul nem dolt el." :
      "A feladat fuggosegei kozul egy sem veszett el."));
  } else {
    const lista = Uj("ul", {className: "elveszett"}, ...p.elveszett.map((g) =>
      Uj("li", {}, Uj("b", {}, FNev(g)), " (", FuggosegElem(adat.fuggosegek[g]), ")")));
    [...lista.children].forEach((li, i) => { li.dataset.fuggoseg = p.elveszett[i]; });
    d.append(Uj("p", {className: "alcim"}, "A felbontas nem orzi meg ezeket a fuggosegeket:"), Gorgeto(lista));
    if (nyitott > 0) {
      d.append(Uj("p", {className: "elveszett nyitott"}, nyitott + " tovabbi fuggoseg megorzese a munkakereten belul " +
                                                          "nem dolt el; ezek kozott is lehet elveszett."));
    }
  }
  if (p.keresesKifogyott) {
    d.append(Uj("p", {className: "kereses"}, "A vagasok valasztasai szerint " + p.osszevetett + " felbontast vetett " +
                                             "ossze a program, aztan a keret elfogyott: lehet olyan valasztas, amely " +
                                             "kevesebb fuggoseget veszit el."));
  } else if (p.osszevetett > 1) {
    d.append(Uj("p", {className: "kereses"}, "A vagasok valasztasai szerint " + p.osszevetett + " felbontast vetett " +
                                             "ossze a program; ez veszti el a legkevesebb fuggoseget."));
  }
  d.append(...EllenorzesRajzol(adat, p.ellenorzes, "BCNF"));
  return d;
}

function JavaslatokRajzol(adat) {
  const r = ReszNyit("javaslatok", "Javasolt felbontasok");
  r.append(Uj("p", {}, "A program ket felbontast javasol a teljes semara (a feladat minden attributumara, " +
                       "minden fuggosegevel). A semak S1, S2, ... neven, a minimalis fedes fuggosegei M1, M2, ... " +
                       "neven allnak."),
           Szintezis3NFRajzol(adat, adat.javaslatok["3nf"]), BcnfRajzol(adat, adat.javaslatok.bcnf));
  return r;
}

// ---------------------------------------------------------------------------
// Examples, files and the link.

for (const p of PELDAK) elem("pelda").append(Uj("option", {value: p.nev}, p.nev));
elem("pelda").addEventListener("change", (e) => {
  const p = PELDAK.find((x) => x.nev === e.target.value);
  if (p) FeladatBeallit(HexabolBajtok(p.hexa), p.nev);
});

elem("fajl").addEventListener("change", async (e) => {
  const fajl = e.target.files[0];
  if (!fajl) return;
  elem("pelda").value = "";
  FeladatBeallit(new Uint8Array(await fajl.arrayBuffer()), fajl.name);
  e.target.value = "";
});

function FragmentumOlvas() {
  if (!location.hash.startsWith(kFragmentum)) return false;
  FeladatBeallit(SzazalekDekodol(location.hash.slice(kFragmentum.length)));
  return true;
}

window.addEventListener("hashchange", () => {
  const hash = feladat.length * 3 < kMaxLink ? kFragmentum + SzazalekKodol(feladat) : "";
  if (location.hash !== hash) FragmentumOlvas();
});

if (!FragmentumOlvas()) {
  const alap = PELDAK.find((p) => p.nev === "alap.txt") || PELDAK[0];
  elem("pelda").value = alap.nev;
  FeladatBeallit(HexabolBajtok(alap.hexa), alap.nev);
}
