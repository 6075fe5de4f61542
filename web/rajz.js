// What every part of the page draws with: elements, boxes that scroll
// sideways, content drawn on demand, and the task's names as the library
// says they are shown.
import {Mond} from "./nyelv.js";

export const elem = (id) => document.getElementById(id);

export function Uj(tag, tulajdonsagok = {}, ...gyerekek) {
  const e = Object.assign(document.createElement(tag), tulajdonsagok);
  e.append(...gyerekek);
  return e;
}

// A box that scrolls sideways when its content is wider than the page; it
// takes the focus, so that the keyboard can scroll it.
export const Gorgeto = (...gyerekek) => Uj("div", {className: "gorgeto", tabIndex: 0}, ...gyerekek);

// A <details> titled `cim` whose content, Tartalom()'s nodes, is drawn when
// it is first opened (at once when `nyitva`); data-rajzolva marks it drawn.
export function Lusta(cim, nyitva, Tartalom) {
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
export function HosszuLista(lista, db, Elem) {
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

// A section of the explanation, titled at the level `szint`; data-resz names
// it for the tests.
export function ReszNyit(nev, cim, szint = "h2") {
  const r = Uj("section", {className: "resz"}, Uj(szint, {}, cim));
  r.dataset.resz = nev;
  return r;
}

// The verdict in the page's words: true for a lossless join.
export const DontesSzoveg = (igen) => Mond(igen ? "kOldalVesztesegmentes" : "kOldalNemVesztesegmentes");

export function BelsoHiba(szoveg) {
  return Uj("p", {className: "hiba"}, Mond("kOldalBelsoHiba", szoveg));
}

// A set of columns in a data attribute, for the tests.
export const Adat = (e, kulcs, oszlopok) => { e.dataset[kulcs] = oszlopok.join(","); return e; };

// ---------------------------------------------------------------------------
// Names. The explanation's data gives each name as a string, or as
// {bajtok: hex} when it is not valid UTF-8; the library tells the shown form
// of every name whose shown form differs (escapes for control and invisible
// characters, for quotes and for bytes outside UTF-8).

let mutatas = {szoveg: new Map(), bajtok: new Map()};

// The shown forms of the answer being drawn: [name, shown] pairs of text
// names and of {bajtok: hex} names under their hex key.
export function MutatasBeallit(szoveg, bajtok) {
  mutatas = {szoveg: new Map(szoveg), bajtok: new Map(bajtok)};
}

// A name inside a list: the empty name is nothing between two commas.
export function NevIr(nev) {
  if (typeof nev === "string") return mutatas.szoveg.get(nev) ?? nev;
  return mutatas.bajtok.get(nev.bajtok) ?? nev.bajtok;
}

// A name standing alone: the empty name as "".
export const NevMutat = (nev) => (nev === "" ? '""' : NevIr(nev));
export const Idezett = (nev) => '"' + NevIr(nev) + '"';
export const SorNev = (r) => "R" + (r + 1);
export const FNev = (g) => "F" + (g + 1);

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

export const ListaElem = (nevek) => Uj("span", {className: "lista"}, ...Nevsor(nevek.map(NevIr)));
export const FuggosegElem = (f) => FdElem(f.bal.map(NevIr), f.jobb.map(NevIr));

// A tableau's symbol: 0 for a, k for bk.
export function Szimbolum(s) {
  return s === 0 ? Uj("span", {className: "a"}, "a") : Uj("span", {}, "b", Uj("sub", {}, String(s)));
}

// A table cell holding a symbol, with as few nodes as it takes: a tableau
// of 40 by 40 has 1600 of them.
export function SzimbolumCella(s) {
  if (s === 0) return Uj("td", {className: "a"}, "a");
  const td = document.createElement("td");
  td.append("b", Uj("sub", {}, String(s)));
  return td;
}

// Columns are numbers into adat.oszlopok.

// A set of columns: the empty set as "(empty)", one name standing alone.
export function OszlopLista(adat, oszlopok) {
  if (oszlopok.length === 0) return Uj("span", {className: "lista"}, Mond("kOldalUres"));
  if (oszlopok.length === 1) return Uj("span", {className: "lista"}, NevMutat(adat.oszlopok[oszlopok[0]]));
  return ListaElem(oszlopok.map((c) => adat.oszlopok[c]));
}
export const OszlopSzoveg = (adat, oszlopok) =>
  oszlopok.length === 0 ? Mond("kOldalUres") : oszlopok.length === 1 ? NevMutat(adat.oszlopok[oszlopok[0]]) :
  oszlopok.map((c) => NevIr(adat.oszlopok[c])).join(",");
export const FdMutat = (adat, f) => FdElem([OszlopSzoveg(adat, f.bal)], [OszlopSzoveg(adat, f.jobb)]);
export const SemaMutat = (adat, k) => [SorNev(k) + " (", ListaElem(adat.semak[k]), ")"];
