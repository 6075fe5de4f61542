// The page: keeps the task as bytes, sends it to the worker (munkas.js) a
// moment after each change, and shows what the library answers: the verdict,
// the report, and the explanation with its tableaus as HTML tables.
"use strict";

const kKesleltetes = 150;  // ms of quiet typing before the task is checked
const kFragmentum = "#feladat=";
const kMaxMutatott = 100000;  // bytes of the report shown on the page
const kMaxLink = 1000000;  // characters of a link; browsers refuse much longer addresses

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

// A name the way the explanation shows it: the empty name as "" (in a list
// it is nothing between two commas), control characters and invisible code
// points as escapes, so that every name shows.
function NevMutat(nev) {
  return nev === "" ? '""' : NevIr(nev);
}

function NevIr(nev) {
  let ki = "";
  for (const k of nev) {
    const c = k.codePointAt(0);
    if (k === "\\") ki += "\\\\";
    else if (k === '"') ki += '\\"';
    else if (k === "\t") ki += "\\t";
    else if (k === "\r") ki += "\\r";
    else if (k === "\n") ki += "\\n";
    else if (c < 0x20 || c === 0x7f) ki += "\\x" + c.toString(16).toUpperCase().padStart(2, "0");
    else if ((c >= 0x80 && c <= 0xa0) || c === 0xad || (c >= 0x200b && c <= 0x200f) ||
             (c >= 0x2028 && c <= 0x202e) || (c >= 0x2060 && c <= 0x206f) || c === 0xfeff) {
      ki += "\\u" + c.toString(16).toUpperCase().padStart(4, "0");
    } else ki += k;
  }
  return ki;
}

const Lista = (nevek) => nevek.map(NevIr).join(",");
const SorNev = (r) => "R" + (r + 1);

// ---------------------------------------------------------------------------
// The task.

// The task is its bytes. The text area shows them; when it cannot show them
// exactly (a carriage return, bytes outside UTF-8), the bytes stay in force
// until the text is edited, and a note says so.
let feladat = new Uint8Array();
// The name of the task's file in the explanation's warnings: the example's or
// the opened file's name until the text is edited.
const kAlapNev = "feladat.txt";
let fajlNev = kAlapNev;

function FeladatBeallit(bajtok, nev = kAlapNev) {
  feladat = bajtok;
  fajlNev = nev;
  szovegmezo.value = dekodolo.decode(bajtok);
  const pontos = EgyenloE(kodolo.encode(szovegmezo.value), bajtok);
  const megjegyzes = elem("megjegyzes");
  megjegyzes.hidden = pontos;
  megjegyzes.textContent = pontos ? "" :
    "A feladat olyan bajtokat is tartalmaz (kocsivissza-karaktert vagy UTF-8-kent nem olvashato bajtot), " +
    "amelyeket a szovegmezo nem tud pontosan mutatni. Az eredmeny az eredeti bajtokbol keszul, " +
    "amig a szoveget at nem irod.";
  Szamol();
}

szovegmezo.addEventListener("input", () => {
  feladat = kodolo.encode(szovegmezo.value);
  fajlNev = kAlapNev;
  elem("megjegyzes").hidden = true;
  AllapotBeallit("varakozik", "...");
  clearTimeout(Szamol.idozito);
  Szamol.idozito = setTimeout(Szamol, kKesleltetes);
});

// ---------------------------------------------------------------------------
// The worker.

let munkas = null;
let foglalt = false;   // an answer of the worker is still to come
let sorszam = 0;       // of the last task sent; older answers are dropped
let letoltesUrl = null;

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

// Keeps the address carrying the task; a task too long for an address gets
// none, so that no stale task stays there.
function LinkFrissit() {
  const hash = feladat.length * 3 < kMaxLink ? kFragmentum + SzazalekKodol(feladat) : "";
  if (location.hash !== hash) history.replaceState(null, "", hash || location.pathname + location.search);
  elem("link").textContent = hash ?
    "A feladat linkje a cimsorban all: a cim mindig a szovegmezo tartalmat hordozza." :
    "A feladat tul hosszu ahhoz, hogy linkkent a cimsorba keruljon.";
}

function Szamol() {
  clearTimeout(Szamol.idozito);
  LinkFrissit();
  // A worker still busy with an older task is stopped: only the newest counts.
  if (foglalt && munkas) {
    munkas.terminate();
    munkas = null;
  }
  if (!munkas) MunkasIndit();
  ++sorszam;
  foglalt = true;
  AllapotBeallit("dolgozik", "szamolok...");
  munkas.postMessage({sorszam, bajtok: feladat.slice(), nev: fajlNev});
}

function Valasz(v) {
  if (v.sorszam !== sorszam) return;
  if (v.fajta === "dontes") {
    elem("dontes").textContent = v.vesztesegmentes ? "vesztesegmentes" : "nem vesztesegmentes";
    elem("dontes").className = v.vesztesegmentes ? "igen" : "nem";
    // A long report is shown in part: drawing megabytes would stall the page.
    const resz = v.jelentes.subarray(0, kMaxMutatott);
    elem("jelentes").textContent = dekodolo.decode(resz) + (resz.length < v.jelentes.length ?
      "\n... (a jelentes " + v.jelentes.length + " bajt; a teljes jelentes a letoltessel erheto el)" : "");
    if (letoltesUrl) URL.revokeObjectURL(letoltesUrl);
    letoltesUrl = URL.createObjectURL(new Blob([v.jelentes], {type: "text/plain"}));
    elem("letoltes").href = letoltesUrl;
    AllapotBeallit("magyaraz", "a magyarazat keszul...");
  } else if (v.fajta === "magyarazat") {
    foglalt = false;
    elem("szoveg").textContent = v.szoveg;
    MagyarazatRajzol(v.szoveg, v.reszletek ? JSON.parse(v.reszletek) : null);
    AllapotBeallit("kesz", "");
  } else {
    foglalt = false;
    munkas.terminate();
    munkas = null;
    elem("dontes").textContent = "";
    // The library built for the browser stops on its first exception (memory
    // run out, a task past the engine's limits): the page says so and starts
    // a fresh worker for the next task.
    elem("magyarazat").replaceChildren(Uj("p", {className: "hiba"},
      "A szamitas megszakadt (peldaul elfogyott a memoria, vagy a feladat tul nagy): " + v.uzenet));
    AllapotBeallit("hiba", "hiba");
  }
}

// ---------------------------------------------------------------------------
// The explanation.

function Uj(tag, tulajdonsagok = {}, ...gyerekek) {
  const e = Object.assign(document.createElement(tag), tulajdonsagok);
  e.append(...gyerekek);
  return e;
}

// The part of the explanation's text that starts at a line beginning with
// `eleje` and ends before the first line beginning with `vege` (or at the end).
function Szakasz(szoveg, eleje, vege) {
  const sorok = szoveg.split("\n");
  const i = sorok.findIndex((s) => s.startsWith(eleje));
  if (i < 0) return "";
  let j = vege ? sorok.findIndex((s, k) => k > i && s.startsWith(vege)) : -1;
  if (j < 0) j = sorok.length;
  return sorok.slice(i, j).join("\n").trimEnd();
}

function Szimbolum(s) {
  return s === 0 ? Uj("span", {className: "a"}, "a") : Uj("span", {}, "b", Uj("sub", {}, String(s)));
}

// A tableau as an HTML table. `jelolt` maps "row,column" to the numbers of the
// steps that changed the cell; `tanu` is the row proving a lossless join.
function TablaRajzol(adat, tabla, jelolt = new Map(), tanu = null) {
  const fej = Uj("tr", {}, Uj("th"));
  for (const o of adat.oszlopok) fej.append(Uj("th", {scope: "col"}, NevMutat(o)));
  const torzs = Uj("tbody");
  tabla.forEach((sor, r) => {
    const tr = Uj("tr", {}, Uj("th", {scope: "row"}, SorNev(r)));
    if (r === tanu) tr.className = "tanu";
    else if (tanu !== null && sor.every((s) => s === 0)) tr.className = "csupa-a";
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
  if (tabla.length === 0) {
    return Uj("p", {className: "ures"}, "(ures tablazat: nincs egyetlen sema sem)");
  }
  return Uj("table", {className: "tabla"}, Uj("thead", {}, fej), torzs);
}

function FuggosegSzoveg(f) {
  return Lista(f.bal) + "->" + Lista(f.jobb);
}

function MagyarazatRajzol(szoveg, adat) {
  const ki = elem("magyarazat");
  if (!adat) {
    ki.replaceChildren(Uj("h2", {}, "Osszefoglalo"), Uj("pre", {className: "osszefoglalo"}, szoveg));
    return;
  }
  const reszek = [];

  reszek.push(Uj("h2", {}, "A feladat"));
  if (adat.semak.length === 0) {
    reszek.push(Uj("p", {}, "Semak: nincsenek."));
  } else {
    reszek.push(Uj("ul", {className: "semak"},
                   ...adat.semak.map((s, k) => Uj("li", {}, Uj("b", {}, SorNev(k)), ": " + Lista(s)))));
  }
  if (adat.fuggosegek.length === 0) {
    reszek.push(Uj("p", {}, "Fuggosegek: nincsenek."));
  } else {
    reszek.push(Uj("ul", {className: "fuggosegek"},
                   ...adat.fuggosegek.map((f, k) => Uj("li", {}, Uj("b", {}, "F" + (k + 1)),
                                                       ": " + FuggosegSzoveg(f)))));
  }

  const figyelmeztetesek = Szakasz(szoveg, "Figyelmeztetesek", "Kezdo tablazat");
  reszek.push(Uj("pre", {className: "figyelmeztetesek"}, figyelmeztetesek));

  reszek.push(Uj("h2", {}, "Kezdo tablazat"));
  reszek.push(Uj("p", {}, "Minden semanak egy sor felel meg, minden attributumnak egy oszlop. Az Rk " +
                          "sorban a sema sajat oszlopaiban a all, a tobbiben bk."));
  reszek.push(TablaRajzol(adat, adat.kezdo));

  reszek.push(Uj("h2", {}, "Az uldozes lepesei"));
  reszek.push(Uj("p", {}, "A lepes egy oszlopban a nagyobb szimbolumot mindenhol a kisebbre csereli. " +
                          "A menet utani tablazatban a megvaltozott cellak jelolve vannak, mellettuk " +
                          "a lepes sorszama."));
  adat.menetek.forEach((menet, m) => {
    reszek.push(Uj("h3", {}, (m + 1) + ". menet"));
    const jelolt = new Map();
    const lista = Uj("ol", {className: "lepesek"});
    menet.lepesek.forEach((l, k) => {
      const f = adat.fuggosegek[l.f];
      lista.append(Uj("li", {},
        "F" + (l.f + 1) + " (" + FuggosegSzoveg(f) + "): " + SorNev(l.i) + " es " + SorNev(l.j) +
        " egyezik a bal oldalon; " + NevMutat(adat.oszlopok[l.oszlop]) + " oszlop: ",
        Szimbolum(l.regi), " \u2192 ", Szimbolum(l.uj)));
      for (const r of l.sorok) {
        const kulcs = r + "," + l.oszlop;
        if (!jelolt.has(kulcs)) jelolt.set(kulcs, []);
        jelolt.get(kulcs).push(k + 1);
      }
    });
    reszek.push(lista, Uj("p", {className: "alcim"}, "Tablazat (" + (m + 1) + ". menet utan):"),
                TablaRajzol(adat, menet.tabla, jelolt));
  });
  reszek.push(Uj("p", {}, (adat.menetek.length + 1) + ". menet: nincs valtozas, az uldozes veget ert."));

  reszek.push(Uj("h2", {}, "Vegso tablazat"));
  reszek.push(TablaRajzol(adat, adat.vegso, new Map(), adat.tanuSor));
  // The verdict and its reasons: the text's lines from "Dontes:" to the first
  // empty line, before the judgement's sections.
  const dontes = Szakasz(szoveg, "Dontes:", null).split("\n");
  const ures = dontes.indexOf("");
  reszek.push(Uj("pre", {className: "indoklas"}, (ures < 0 ? dontes : dontes.slice(0, ures)).join("\n")));
  if (adat.belsoHiba) {
    reszek.push(Uj("p", {className: "hiba"},
                   "BELSO HIBA: a lepesenkenti uldozes es a gyors motor nem ugyanazt a sort talalta."));
  }
  if (adat.ellenpelda) reszek.push(EllenpeldaRajzol(adat));
  if (adat.javitas) reszek.push(JavitasRajzol(adat));
  if (adat.orzes) reszek.push(OrzesRajzol(adat));
  if (adat.semaVizsgalatok) reszek.push(KulcsNormalformaRajzol(adat));
  ki.replaceChildren(...reszek);
}

// ---------------------------------------------------------------------------
// The judgement of the decomposition: each section draws what the library
// computed (columns are numbers into adat.oszlopok).

const OszlopLista = (adat, oszlopok) =>
  oszlopok.length === 0 ? "(ures)" :
  oszlopok.length === 1 ? NevMutat(adat.oszlopok[oszlopok[0]]) : Lista(oszlopok.map((c) => adat.oszlopok[c]));
const FdMutat = (adat, f) => OszlopLista(adat, f.bal) + "->" + OszlopLista(adat, f.jobb);
const SemaMutat = (adat, k) => SorNev(k) + " (" + Lista(adat.semak[k]) + ")";

// A section of the judgement; data-resz names it for the tests.
function ReszNyit(nev, cim) {
  const r = Uj("section", {className: "resz"}, Uj("h2", {}, cim));
  r.dataset.resz = nev;
  return r;
}

function BelsoHiba(szoveg) {
  return Uj("p", {className: "hiba"}, "BELSO HIBA: " + szoveg + " Kerem, jelentse a program hibajat.");
}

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

// A relation as an HTML table: `oszlopok` its columns, `sorok` its tuples,
// `cimkek` the row labels (or none).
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
  return Uj("table", {className: "relacio " + osztaly}, Uj("thead", {}, fej), torzs);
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
  r.append(Uj("p", {}, "Olvassuk a vegso tablazatot egy r relacionak: sorai r sorai, a szimbolumok az " +
                       "ertekek (minden oszlopnak sajat ertekei vannak)."),
           ...NevMegjegyzes(adat, "A semakban nem szereplo nevek nem oszlopai r-nek; a fuggosegekbol " +
                                  "elhagyjuk oket, ahogy a tablazat is a-nak olvassa oket."),
           Uj("p", {className: "alcim"}, "r:"),
           RelacioRajzol(adat, minden, e.r, e.forras.map(SorNev), "r"));
  r.append(Uj("p", {}, adat.fuggosegek.length === 0 ?
    "Nincs fuggoseg, igy r-tol semmit nem kell megkovetelni." :
    "r minden fuggoseget teljesit (a program ellenorizte): ha ket sora a bal oldal minden oszlopaban " +
    "egyezik, a jobb oldaleban is."));
  r.append(Uj("p", {className: "alcim"}, "r vetuletei a semakra:"));
  const vetuletek = Uj("div", {className: "vetuletek"});
  e.vetuletek.forEach((v, k) => {
    vetuletek.append(Uj("figure", {},
                        Uj("figcaption", {}, SemaMutat(adat, k)),
                        RelacioRajzol(adat, adat.semaOszlopok[k], v, null, "vetulet")));
  });
  r.append(vetuletek);
  r.append(Uj("p", {}, "Minden vetuletben van csupa a sor, ezert a vetuletek termeszetes illesztese " +
                       "tartalmazza a csupa a sort:"),
           RelacioRajzol(adat, minden, [minden.map(() => 0)], null, "illesztes"),
           Uj("p", {}, "r-ben viszont nincs ilyen sor. Az illesztes tehat tobb, mint r: a felbontas nem " +
                       "vesztesegmentes."));
  return r;
}

function JavitasRajzol(adat) {
  const r = ReszNyit("javitas", "Javitas");
  const j = adat.javitas;
  if (j.hibas) {
    r.append(BelsoHiba("a javitott felbontas a program szerint sem vesztesegmentes, ezert nem ajanlom."));
    return r;
  }
  const uj = adat.semak.length;
  const kulcs = OszlopLista(adat, j.kulcs);
  const milyen = j.legkisebb ? "egy legkisebb kulcsa" : "egy kulcsa, a megtalaltak kozul a legkisebb";
  if (j.egymagabanNemEleg) {
    r.append(Uj("p", {}, "A teljes sema egyik kulcsa sem eleg egymagaban, mert a felbontas nem orzi meg a " +
                         "fuggosegeket. Ezert a teljes sema " + milyen + " (" + kulcs + ") melle minden " +
                         "olyan X->Y fuggosegnek is kulon semat adunk, amelyet egyik sema sem tartalmaz."));
  } else {
    if (j.elegtelen.length > 0) {
      r.append(Uj("p", {}, "Egymagaban nem eleg (a bovitett feladat ezekkel sem vesztesegmentes): " +
                           j.elegtelen.map((k) => OszlopLista(adat, k)).join("; ")));
    }
    r.append(Uj("p", {}, "A teljes sema " + milyen + ", amely eleg: " + kulcs + ". Ha ezt a semat (" +
                         SorNev(uj) + ") hozzavesszuk a felbontashoz, vesztesegmentes lesz."));
  }
  // The extended decomposition, its proving row marked.
  const lista = Uj("ul", {className: "bovitett"});
  const Tag = (k, szoveg) => {
    const li = Uj("li", {}, Uj("b", {}, SorNev(k)), ": " + szoveg);
    if (k >= uj) li.classList.add("uj");
    if (k === j.tanu) {
      li.classList.add("tanu");
      li.append(Uj("span", {className: "jel"}, " \u2190 csupa a sor a bovitett feladat vegso tablazataban"));
    }
    lista.append(li);
  };
  adat.semak.forEach((s, k) => Tag(k, Lista(s)));
  Tag(uj, kulcs + " (kulcs)");
  j.potlasok.forEach((p, i) => Tag(uj + 1 + i, OszlopLista(adat, p) + " (F" + (j.potlasFugg[i] + 1) + ")"));
  r.append(Uj("p", {}, "A program a bovitett feladatot is eldontotte; a felbontas a hozzavett semakkal:"),
           lista);
  return r;
}

function OrzesRajzol(adat) {
  const r = ReszNyit("fuggosegorzes", "Fuggosegorzes");
  if (adat.orzes.length === 0) {
    r.append(Uj("p", {}, "Nincs fuggoseg, igy nincs mit megorizni."));
    return r;
  }
  r.append(Uj("p", {}, "Egy X->Y fuggoseg megorzott, ha kovetkezik a semakra vetitett fuggosegekbol. A " +
                       "vizsgalat a vetitett fuggosegek felsorolasa nelkul: Z kezdetben X; ezutan sorra " +
                       "minden Ri semara Z-hez vesszuk a ((Z metszet Ri)+ metszet Ri) halmazt, amig Z no."),
           ...NevMegjegyzes(adat, "A semakban nem szereplo neveket a fuggosegekbol elhagyjuk: a bal oldalon " +
                                  "nem szamitanak, a jobb oldalon nem kell elerni oket."));
  const lista = Uj("ul", {className: "orzes"});
  let elveszett = 0;
  adat.orzes.forEach((e, g) => {
    const megorzott = e.orzes === "megorzott";
    if (!megorzott) ++elveszett;
    const li = Uj("li", {className: megorzott ? "megorzott" : "elveszett"},
                  Uj("b", {}, "F" + (g + 1)), " (" + FuggosegSzoveg(adat.fuggosegek[g]) + "): ",
                  Uj("span", {className: "allapot"}, megorzott ? "megorzott" : "elveszett"));
    li.dataset.orzes = megorzott ? "megorzott" : "elveszett";
    // The steps of a lost dependency are shown; those of a kept one on request.
    const lepesek = Uj("ol", {className: "lepesek"});
    const z = new Set(adat.fuggosegOszlopok[g].bal);
    const ZMutat = () => OszlopLista(adat, [...z].sort((a, b) => a - b));
    lepesek.append(Uj("li", {}, "Z = " + ZMutat()));
    for (const l of e.lepesek) {
      for (const c of l.uj) z.add(c);
      lepesek.append(Uj("li", {}, SemaMutat(adat, l.sema) + " utan: Z = " + ZMutat()));
    }
    lepesek.append(Uj("li", {}, megorzott ? "Z tartalmazza a jobb oldalt." :
      "Z tovabb nem no; a jobb oldalbol nem erte el: " + OszlopLista(adat, e.hianyzo)));
    const reszletek = Uj("details", {open: !megorzott}, Uj("summary", {}, "lepesek"), lepesek);
    li.append(reszletek);
    lista.append(li);
  });
  r.append(lista, Uj("p", {className: "osszegzes"}, elveszett === 0 ?
    "Minden fuggoseg megorzott: a felbontas fuggosegorzo." :
    elveszett + " fuggoseg elveszett: a felbontas nem fuggosegorzo."));
  return r;
}

function KulcsNormalformaRajzol(adat) {
  const r = ReszNyit("normalforma", "Kulcsok es normalformak");
  const korlatok = adat.semaVizsgalatok.korlatok;
  const KulcsLista = (l) => l.kulcsok.map((k) => OszlopLista(adat, k)).join("; ");
  r.append(...NevMegjegyzes(adat, "A semakban nem szereplo nevek nem attributumai a teljes semanak; a " +
                                  "fuggosegekbol elhagyjuk oket."));
  const teljes = Uj("p", {className: "kulcsok"},
                    "A teljes sema (" + OszlopLista(adat, adat.oszlopok.map((_, c) => c)) + ") kulcsai: ",
                    Uj("span", {className: "kulcslista"}, KulcsLista(adat.kulcsok)));
  if (!adat.kulcsok.teljes) teljes.append(" (Tobb mint " + korlatok.teljesKulcs + " kulcsa van; a tobbit nem kerestem.)");
  r.append(teljes, Uj("p", {}, "A semak fuggosegei (a vetitett fuggosegek minimalis fedese), kulcsai es " +
                               "normalformaja (1NF < 2NF < 3NF < BCNF):"));
  const tabla = Uj("table", {className: "normalformak"},
                   Uj("thead", {}, Uj("tr", {}, ...["Sema", "Fuggosegek", "Kulcsok", "Normalforma", "Amit sert"]
                                                    .map((c) => Uj("th", {scope: "col"}, c)))));
  const torzs = Uj("tbody");
  adat.semaVizsgalatok.semak.forEach((v, k) => {
    const tr = Uj("tr", {}, Uj("th", {scope: "row"}, SemaMutat(adat, k)));
    if (v.hiany === "oszlop" || v.hiany === "munka") {
      tr.append(Uj("td", {colSpan: 4, className: "hiany"}, v.hiany === "oszlop" ?
        "Nem szamoltam ki: " + adat.semaOszlopok[k].length + " attributuma van, a vetites legfeljebb " +
        korlatok.oszlop + " attributumig keszul (a reszhalmazok szama 2^n)." :
        "Nem szamoltam ki: a vetites tobb munka volna, mint amennyi keret maradt (egy semara legfeljebb " +
        korlatok.munka + ", az osszes semara egyutt legfeljebb " + korlatok.osszesMunka + " lepes)."));
      torzs.append(tr);
      return;
    }
    tr.append(Uj("td", {}, v.fedes.length === 0 ? "nincs nemtrivialis fuggosege" :
                           v.fedes.map((f) => FdMutat(adat, f)).join("; ")),
              Uj("td", {}, KulcsLista(v.kulcsok) + (v.kulcsok.teljes ? "" : "; ... (tobb kulcsot nem kerestem)")));
    const forma = Uj("td", {className: "forma"});
    const sertes = Uj("td");
    if (v.hiany === "kulcs") {
      forma.textContent = "nem BCNF";
      sertes.textContent = "a 2NF es a 3NF eldontesehez minden kulcs kellene, de tobb mint " + korlatok.kulcs + " van";
    } else if (v.forma) {
      forma.textContent = v.forma + (v.forma === "BCNF" && v.fedes.length === 0 ? " (nincs nemtrivialis fuggosege)" : "");
      forma.dataset.forma = v.forma;
    }
    const nev = SorNev(k);
    const lista = Uj("ul", {className: "megsertesek"});
    for (const m of v.megsertesek) {
      let ok = "";
      if (m.forma === "2NF") {
        ok = "A bal oldal valodi resze egy kulcsnak (" + OszlopLista(adat, m.kulcs) + "), es a jobb oldal nem " +
             "elsodleges attributum (egyik kulcsnak sem resze).";
      } else if (m.forma === "3NF") {
        ok = "A bal oldal nem szuperkulcs az " + nev + " semaban, es a jobb oldal nem elsodleges attributum " +
             "(egyik kulcsnak sem resze).";
      } else if (m.forma === "BCNF") {
        ok = "A bal oldal nem szuperkulcs az " + nev + " semaban." +
             (m.jobbPrim ? " (A jobb oldal elsodleges attributum, ezert a 3NF-et nem serti.)" : "");
      }
      lista.append(Uj("li", {}, Uj("b", {}, "Nem " + m.forma + ": "), FdMutat(adat, m.fuggoseg), Uj("br"), ok));
    }
    sertes.append(lista);
    tr.append(forma, sertes);
    torzs.append(tr);
  });
  tabla.append(torzs);
  r.append(tabla);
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
  const hash = kFragmentum + SzazalekKodol(feladat);
  if (location.hash !== hash) FragmentumOlvas();
});

if (!FragmentumOlvas()) {
  const alap = PELDAK.find((p) => p.nev === "alap.txt") || PELDAK[0];
  elem("pelda").value = alap.nev;
  FeladatBeallit(HexabolBajtok(alap.hexa), alap.nev);
}
