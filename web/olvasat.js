// "Did you mean": for a task written as textbooks write tasks (spaces around
// names, R1(A,B,C), another arrow, AB for A,B, ->>), the reading the library
// suggests (the explanation's javasoltOlvasat), above the verdict: the slips
// found, the suggested task, the verdicts of both readings, each labelled,
// and one button that reads the suggestion in. The verdict's headline then
// names the literal reading.
import {kodolo} from "./bajtok.js";
import {BetuSzerint} from "./dontes.js";
import {AdatbolRajzol, KezzelBeallit, feladat} from "./feladat.js";
import {Mond, SzovegIro} from "./nyelv.js";
import {Uj, elem} from "./rajz.js";

// The sentence naming each kind of slip (javasoltOlvasat.okok).
const kOkok = {
  szokoz: "kBotlasSzokoz",
  nyilSemaban: "kBotlasNyilSemaban",
  semaJeloles: "kBotlasSemaJeloles",
  nyil: "kBotlasNyil",
  osszevonas: "kBotlasOsszevonas",
  tobbErtekuFuggoseg: "kBotlasTobbErteku",
};

// The catalog's sentences are broken for a terminal; on the page they flow.
const Folyo = (...reszek) => Mond(...reszek).replace(/\n/g, " ");

// The suggestion shown, with the literal verdict (true when lossless); null
// when none.
let javaslat = null;
let betuIgen = null;

function OlvasatIr() {
  const doboz = elem("olvasat");
  if (!javaslat) return;
  const j = javaslat;
  elem("olvasat-okok").replaceChildren(...j.okok.map((o) => {
    const li = Uj("li", {}, kOkok[o] ? Mond(kOkok[o]) : o);
    li.dataset.ok = o;
    return li;
  }));
  elem("olvasat-feladat").textContent = j.feladat;
  const d = elem("olvasat-dontes");
  d.textContent = j.dontes === null ? Folyo("kOlvasatDontesTobbErteku", j.tobbErtekuSor) :
    Folyo(j.dontes === "vesztesegmentes" ? "kOlvasatDontesIgen" : "kOlvasatDontesNem");
  d.className = j.dontes === null ? "" : j.dontes === "vesztesegmentes" ? "igen" : "nem";
  elem("olvasat-betu").textContent = Folyo(betuIgen ? "kOlvasatBetuSzerintIgen" : "kOlvasatBetuSzerintNem");
  const lehetoseg = j.kapcsolok.length === 0 && j.tobbErtekuSor === null;
  elem("olvasat-lehetoseg").hidden = !lehetoseg;
  elem("olvasat-lehetoseg").textContent = lehetoseg ? Folyo("kOlvasatLehetoseg") : "";
  elem("olvasat-gomb").hidden = j.dontes === null;
  doboz.dataset.dontes = j.dontes ?? "";
}
SzovegIro(OlvasatIr);

// The explanation's data of the newest task, or null while the next answer
// is awaited (the box keeps its room and its place then, unseen, so that
// nothing under it moves while the reader types) or with no task.
AdatbolRajzol((adat) => {
  const doboz = elem("olvasat");
  if (!adat) {
    if (feladat.length === 0) {
      javaslat = null;
      doboz.hidden = true;
      BetuSzerint(false);
    }
    doboz.classList.add("elavult");
    return;
  }
  doboz.classList.remove("elavult");
  javaslat = adat.javasoltOlvasat ?? null;
  betuIgen = adat.dontes === "vesztesegmentes";
  doboz.hidden = !javaslat;
  BetuSzerint(javaslat !== null);
  OlvasatIr();
});

// The suggestion read in as the task, as if typed; the focus goes to the
// task, since the button leaves with the slip.
elem("olvasat-gomb").addEventListener("click", () => {
  if (!javaslat || javaslat.dontes === null) return;
  KezzelBeallit(kodolo.encode(javaslat.feladat));
  elem("feladat").focus();
});
