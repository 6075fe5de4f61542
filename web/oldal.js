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

// A name the way the explanation shows it: the empty name as "", control
// characters and invisible code points as escapes, so that every name shows.
function NevMutat(nev) {
  if (nev === "") return '""';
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

const Lista = (nevek) => nevek.map(NevMutat).join(",");
const SorNev = (r) => "R" + (r + 1);

// ---------------------------------------------------------------------------
// The task.

// The task is its bytes. The text area shows them; when it cannot show them
// exactly (a carriage return, bytes outside UTF-8), the bytes stay in force
// until the text is edited, and a note says so.
let feladat = new Uint8Array();

function FeladatBeallit(bajtok) {
  feladat = bajtok;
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
  munkas.postMessage({sorszam, bajtok: feladat.slice()});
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
  reszek.push(Uj("pre", {className: "indoklas"}, Szakasz(szoveg, "Dontes:", null)));
  if (adat.belsoHiba) {
    reszek.push(Uj("p", {className: "hiba"},
                   "BELSO HIBA: a lepesenkenti uldozes es a gyors motor nem ugyanazt a sort talalta."));
  }
  ki.replaceChildren(...reszek);
}

// ---------------------------------------------------------------------------
// Examples, files and the link.

for (const p of PELDAK) elem("pelda").append(Uj("option", {value: p.nev}, p.nev));
elem("pelda").addEventListener("change", (e) => {
  const p = PELDAK.find((x) => x.nev === e.target.value);
  if (p) FeladatBeallit(HexabolBajtok(p.hexa));
});

elem("fajl").addEventListener("change", async (e) => {
  const fajl = e.target.files[0];
  if (!fajl) return;
  elem("pelda").value = "";
  FeladatBeallit(new Uint8Array(await fajl.arrayBuffer()));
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
  FeladatBeallit(HexabolBajtok(alap.hexa));
}
