// The verdict's box under the task: the verdict and the page's state beside
// it, the warnings on the task's text, and the report with the downloads of
// the report and of the explanation's JSON.
import {dekodolo} from "./bajtok.js";
import {MagyarazatTorol} from "./magyarazat.js";
import {Mond, SzovegIro} from "./nyelv.js";
import {DontesSzoveg, FNev, FuggosegElem, HosszuLista, Idezett, ListaElem, NevIr, SorNev, Uj, elem} from "./rajz.js";

const kMaxMutatott = 20000;  // bytes of the report shown on the page; the rest is downloaded

// The page's state (html[data-allapot], which the tests wait on) and the
// line beside the verdict.
export function AllapotBeallit(allapot, szoveg) {
  document.documentElement.dataset.allapot = allapot;
  elem("allapot").textContent = szoveg;
}

// Points the link `id` at `adat` (a Blob), or hides it. The Blob's address
// is made when the link is first used (hovered, focused or pressed): made at
// once, it can hold the page until the worker that made the Blob is idle,
// seconds on a large task.
const letoltesek = {jelentes: null, json: null};  // object URLs in use
const blobok = {jelentes: null, json: null};
const LetoltoLink = (id) => elem(id === "json" ? "json-letoltes" : "letoltes");
export function Letoltes(id, adat) {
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

// The verdict shown (true when lossless), or null: the headline is prose in
// the page's language; data-dontes holds the report's and the JSON's words.
// Beside a suggested reading (betuSzerint) the headline says it is the
// verdict of the task read literally: it is never the answer alone then.
let dontesIgen = null;
let betuSzerint = false;
function DontesIr() {
  const e = elem("dontes");
  elem("dontes-cimke").hidden = betuSzerint;
  e.textContent = dontesIgen === null ? "" : betuSzerint ?
    Mond(dontesIgen ? "kDontesBetuSzerintIgen" : "kDontesBetuSzerintNem") : DontesSzoveg(dontesIgen);
  e.className = dontesIgen === null ? "" : dontesIgen ? "igen" : "nem";
  if (dontesIgen === null) delete e.dataset.dontes;
  else e.dataset.dontes = dontesIgen ? "vesztesegmentes" : "nem vesztesegmentes";
}
SzovegIro(DontesIr);

// Whether a suggested reading stands beside the verdict.
export function BetuSzerint(van) {
  if (van === betuSzerint) return;
  betuSzerint = van;
  DontesIr();
}

// What the page shows before an answer, or with no task: no verdict, no report,
// no explanation.
export function EredmenyTorol() {
  dontesIgen = null;
  DontesIr();
  elem("jelentes").textContent = "";
  Letoltes("jelentes", null);
  Letoltes("json", null);
  elem("figyelmeztetesek").replaceChildren();
  elem("figyelmeztetesek").hidden = true;
  MagyarazatTorol();
}

// With a task the verdict's row, without one the prompt. The report's box
// keeps the room of `sorok` lines until the report comes, so that nothing
// under it moves then.
export function FeladatVan(van, sorok) {
  elem("felszolitas").hidden = van;
  elem("dontes-sor").hidden = !van;
  elem("jelentes").style.setProperty("--sorok", van ? sorok : 0);
}

// The worker's verdict {vesztesegmentes, jelentes, jelentesFajl}, on a page
// cleared of the answer before: the report shown, a long one in part
// (drawing megabytes would stall the page).
export function DontesMutat(v) {
  dontesIgen = v.vesztesegmentes;
  DontesIr();
  const resz = v.jelentes.subarray(0, kMaxMutatott);
  elem("jelentes").textContent = dekodolo.decode(resz) + (resz.length < v.jelentes.length ?
    Mond("kOldalJelentesReszlet", v.jelentes.length) : "");
  Letoltes("jelentes", v.jelentesFajl);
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

export function FigyelmeztetesekRajzol(adat) {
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

// On a phone the report starts closed: the verdict and the explanation come first.
if (matchMedia("(max-width: 40rem)").matches) elem("jelentes-doboz").open = false;
