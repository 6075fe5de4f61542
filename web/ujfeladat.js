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
import {kodolo} from "./bajtok.js";
import {EllenorzesKezd} from "./ellenorzes.js";
import {FeladatBeallit, KezzelValtozik, NemPelda, kAlapNev} from "./feladat.js";
import {parameterek} from "./link.js";
import * as munkas from "./munkaskliens.js";
import {Mond, MondElem, SzovegIro} from "./nyelv.js";
import {Uj, elem} from "./rajz.js";
import {kTulajdonsagok} from "./tulajdonsagok.js";

// How a value of each kind of property stands in the request's JSON.
const kJsonban = {
  kTartomany: (v) => {
    const [tol, ig] = v.split("-").map(Number);
    return {tol, ig};
  },
  kIgenNem: (v) => v === "igen",
  kNormalforma: (v) => v,
};
// The panel's properties, those of the library's table that the panel has a
// drop-down for, in the table's order (the command line's options): each
// one's name (the option, the link's parameter and the request's JSON field)
// and how its value stands in the request's JSON. The values allowed are the
// drop-down's.
const kUjTulajdonsagok = kTulajdonsagok.filter((t) => elem("uj-" + t.nev) instanceof HTMLSelectElement)
  .map((t) => ({nev: t.nev, json: kJsonban[t.fajta]}));
// How a property missed most often is named: by its label in the table.
const kTulajdonsagNevek = Object.fromEntries(kTulajdonsagok.map((t) => [t.nev, t.cimke]));
const kMagHatar = 2 ** 53;  // seeds stay below it: exact in a JavaScript number

const UjValaszto = (t) => elem("uj-" + t.nev);
const UjErtekek = (t) => [...UjValaszto(t).options].map((o) => o.value);
const UjAlap = (t) => ([...UjValaszto(t).options].find((o) => o.defaultSelected) ?? UjValaszto(t).options[0]).value;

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
  munkas.UjElvet();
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
  UjAllapot("keszul", "kOldalUjKeszul");
  const kert = {};
  for (const t of kUjTulajdonsagok) {
    if (keres.tulajdonsagok[t.nev] !== undefined) kert[t.nev] = t.json(keres.tulajdonsagok[t.nev]);
  }
  // The generator's defaults: none of the poor exercises it can keep out.
  kert.engedd = [];
  munkas.UjKer(JSON.stringify(kert), keres.mag, {...keres, sajat});
}

// The worker's answer: the new exercise loaded whole, or one sentence saying
// which property failed, the task shown before left as it was.
function UjValasz(v) {
  if (v.kivetel !== undefined) {
    UjAllapot("hiba", "kOldalSzamitasHiba", v.kivetel ?? Mond("kOldalSzamitasMegszakadt"));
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
    parameterek.clear();
    for (const t of kUjTulajdonsagok) {
      if (tulajdonsagok[t.nev] !== undefined) parameterek.set(t.nev, tulajdonsagok[t.nev]);
    }
    parameterek.set("mag", String(mag));
    parameterek.set("mod", "ellenorzes");
    if (linkNyelv) parameterek.set("nyelv", linkNyelv);
    EllenorzesKezd();
  }
  NemPelda();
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
export function UjLinkbol() {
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

munkas.Valaszra("uj", UjValasz);
// A new exercise still being drawn went with a stopped worker.
munkas.Valaszra("ujElveszett", () => UjAllapot());
SzovegIro(UjAllapotIr);
KezzelValtozik(UjElhagy);
