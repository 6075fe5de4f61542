// The task box: the examples, a file to open, the text area and the note
// under it, the link line; the task sent to the worker a moment after each
// change, and its answers put on the page (the verdict's box, the
// explanation).
import {EgyenloE, HexabolBajtok, SzazalekKodol, dekodolo, kodolo} from "./bajtok.js";
import {AllapotBeallit, DontesMutat, EredmenyTorol, FeladatVan, FigyelmeztetesekRajzol, Letoltes} from "./dontes.js";
import {HashIr, parameterek} from "./link.js";
import {MagyarazatHiba, MagyarazatRajzol, SzovegBeallit} from "./magyarazat.js";
import * as munkas from "./munkaskliens.js";
import {Mond, NyelvValtasUtan, SzovegIro, nyelv} from "./nyelv.js";
import {MutatasBeallit, Uj, elem} from "./rajz.js";

const kKesleltetes = 150;  // ms of quiet typing before the task is checked
const kMaxLink = 1000000;  // characters of a link; browsers refuse much longer addresses
// Bytes of a task put in the text area: the browser lays out the whole text
// area again at every keystroke, about a second for 900 KB.
const kMaxSzovegmezo = 100000;

const szovegmezo = elem("feladat");

// The task is its bytes. The text area shows them; when it cannot show them
// exactly (a carriage return, bytes outside UTF-8), the bytes stay in force
// until the text is edited, and a note says so. A task past kMaxSzovegmezo
// bytes is not put in the text area at all: megabytes of text would stall
// the page at every keystroke.
export let feladat = new Uint8Array();
// The name of the task's file in the explanation's warnings: the example's or
// the opened file's name until the text is edited.
export const kAlapNev = "feladat.txt";
let fajlNev = kAlapNev;

// What else a change of the task by the reader's hand (typing, an example, a
// file) does; run before the task is set.
const kezzelUtan = [];
export const KezzelValtozik = (Tovabb) => kezzelUtan.push(Tovabb);
const KezzelValtozott = () => kezzelUtan.forEach((Tovabb) => Tovabb());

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
export function FeladatBeallit(bajtok, nev = kAlapNev, linkbol = false) {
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

let idozito = null;
szovegmezo.addEventListener("input", () => {
  KezzelValtozott();
  feladat = kodolo.encode(szovegmezo.value);
  fajlNev = kAlapNev;
  Megjegyzes();
  elem("pelda").value = "";
  AllapotBeallit("varakozik", "...");
  clearTimeout(idozito);
  idozito = setTimeout(() => { LinkFrissit(); Szamol(); }, kKesleltetes);
});

// After an edit: the address carries the task; a task too long for an
// address gets none, so that no stale task stays there.
function LinkFrissit() {
  if (feladat.length > 0 && feladat.length * 3 < kMaxLink) parameterek.set("feladat", SzazalekKodol(feladat));
  else parameterek.delete("feladat");
  HashIr();
  LinkMegjegyzes();
}

export function LinkMegjegyzes() {
  elem("link").textContent = parameterek.has("feladat") ? Mond("kOldalLinkCimsorban") :
    feladat.length > 0 ? Mond("kOldalLinkTulHosszu") : "";
}

SzovegIro(MegjegyzesIr);
SzovegIro(LinkMegjegyzes);

// ---------------------------------------------------------------------------
// The task sent and its answers.

// About the lines of the task's report, to keep its room: the task's lines
// that are not empty and three more (the report has an empty line after the
// components and after the dependencies, then the verdict); at most
// kJelentesSorok, more than a screen.
const kJelentesSorok = 60;
function JelentesSorai() {
  let sorok = 3, ures = true;
  for (let i = 0; i < feladat.length && sorok < kJelentesSorok; ++i) {
    const c = feladat[i];
    if (c === 10) {
      if (!ures) ++sorok;
      ures = true;
    } else if (c !== 13 && c !== 32 && c !== 9) {
      ures = false;
    }
  }
  return ures ? sorok : sorok + 1;
}

// The parts that draw from the explanation's data besides the explanation
// itself: each called with the data of the newest task when it comes, and
// with null when the page has no answer (none yet, or no task).
const adatOlvasok = [];
export const AdatbolRajzol = (Rajzol) => adatOlvasok.push(Rajzol);

// No answer on the page.
function Torol() {
  EredmenyTorol();
  for (const Rajzol of adatOlvasok) Rajzol(null);
}

let szamolt = false;  // a task has been sent (or the empty one shown)
let dontesSorszam = 0;  // the number of the last task whose verdict has come

function Szamol() {
  clearTimeout(idozito);
  szamolt = true;
  const van = feladat.length > 0;
  munkas.FeladatKer(van ? feladat : null, fajlNev, nyelv);
  FeladatVan(van, JelentesSorai());
  if (!van) {
    Torol();
    AllapotBeallit("ures", "");
    return;
  }
  AllapotBeallit("dolgozik", Mond("kOldalSzamolok"));
}

munkas.Valaszra("feladatUjra", Szamol);

// The task's explanation again, its text in the new language too.
NyelvValtasUtan(() => { if (feladat.length > 0 || szamolt) Szamol(); });

munkas.Valaszra("dontes", (v) => {
  dontesSorszam = v.sorszam;
  Torol();
  DontesMutat(v);
  AllapotBeallit("magyaraz", Mond("kOldalMagyarazatKeszul"));
});

munkas.Valaszra("magyarazat", (v) => {
  MutatasBeallit(v.mutatas, v.mutatasBajt);
  const adat = v.kivonat ?? JSON.parse(v.json);
  Letoltes("json", v.jsonFajl);
  SzovegBeallit(v.szoveg);
  FigyelmeztetesekRajzol(adat);
  for (const Rajzol of adatOlvasok) Rajzol(adat);
  MagyarazatRajzol(adat, () => munkas.Legujabb(v.sorszam)).then((kesz) => { if (kesz) AllapotBeallit("kesz", ""); });
});

// The library built for the browser stops on its first exception (memory
// run out, a task past the engine's limits): the page says so, and the next
// task goes to a fresh worker. A verdict that came before stays: only the
// explanation is missing then.
munkas.Valaszra("hiba", (v) => {
  const dontesMegvan = dontesSorszam === v.sorszam;
  if (!dontesMegvan) Torol();
  MagyarazatHiba(Mond(dontesMegvan ? "kOldalMagyarazatHiba" : "kOldalSzamitasHiba",
                      v.uzenet ?? Mond("kOldalSzamitasMegszakadt")));
  AllapotBeallit("hiba", Mond("kOldalHiba"));
});

// ---------------------------------------------------------------------------
// Examples and files.

for (const p of PELDAK) elem("pelda").append(Uj("option", {value: p.nev}, p.nev));
elem("pelda").addEventListener("change", (e) => {
  const p = PELDAK.find((x) => x.nev === e.target.value);
  if (!p) return;
  KezzelValtozott();
  FeladatBeallit(HexabolBajtok(p.hexa), p.nev);
});

elem("fajl-gomb").addEventListener("click", () => elem("fajl").click());
elem("fajl").addEventListener("change", async (e) => {
  const fajl = e.target.files[0];
  if (!fajl) return;
  KezzelValtozott();
  elem("pelda").value = "";
  FeladatBeallit(new Uint8Array(await fajl.arrayBuffer()), fajl.name);
  e.target.value = "";
});

// The task of a page opened without one: the first example.
export function AlapFeladat() {
  const alap = PELDAK.find((p) => p.nev === "alap.txt") || PELDAK[0];
  elem("pelda").value = alap.nev;
  FeladatBeallit(HexabolBajtok(alap.hexa), alap.nev);
}

// The task shown is none of the examples.
export const NemPelda = () => { elem("pelda").value = ""; };
