// Check my work (mod=ellenorzes): the task as always, the solution hidden
// (the verdict, the report and the explanation) until asked for; the
// learner's answer graded item by item by the library's grader. Hiding is a
// convenience, not a secret: the page holds the solution all the time.
import {AdatbolRajzol, feladat} from "./feladat.js";
import {HashIr, parameterek} from "./link.js";
import {FeladatRajzol} from "./magyarazat.js";
import * as munkas from "./munkaskliens.js";
import {Mond, SzovegIro, nyelv} from "./nyelv.js";
import {Uj, elem} from "./rajz.js";

function EllenorzoModE() { return parameterek.get("mod") === "ellenorzes"; }

export function ModAlkalmaz() {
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
  elem("ertekeles").replaceChildren(Uj("p", {}, Mond("kOldalErtekelesFolyik")));
  munkas.ErtekelesKer(feladat, elem("valasz").value, nyelv);
});

const kAllapotok = {helyes: "kOldalAllapotHelyes", reszben: "kOldalAllapotReszben", hibas: "kOldalAllapotHibas",
                    hianyzik: "kOldalAllapotHianyzik", olvashatatlan: "kOldalAllapotOlvashatatlan",
                    eldontetlen: "kOldalAllapotEldontetlen"};

// The grader's answer: the score, each item with its mark and message, what
// could not be read and what was noted, with their places.
function ErtekelesRajzol(v) {
  const doboz = elem("ertekeles");
  if (v.hiba) {
    doboz.replaceChildren(Uj("p", {className: "hiba"}, Mond("kOldalSzamitasHiba", v.hiba)));
    return;
  }
  const e = JSON.parse(v.json);
  const reszek = [];
  // A score that does not count is not shown beside the sentence that says so.
  if (e.ertekelheto) {
    const pont = Uj("p", {className: "pontszam"}, Mond("kOldalPontszam", e.pont, e.max));
    pont.dataset.pont = e.pont;
    pont.dataset.max = e.max;
    reszek.push(pont);
  } else {
    reszek.push(Uj("p", {className: "nem-ertekelheto"}, Mond("kOldalNemErtekelheto")));
  }
  if (e.tetelek.length === 0) reszek.push(Uj("p", {}, Mond("kOldalNincsTetel")));
  const lista = Uj("ul", {className: "jelolesek"}, ...e.tetelek.map((t) => {
    const li = Uj("li", {className: t.allapot}, Uj("b", {}, t.nev || t.tetel), ": ",
                  Uj("span", {className: "jel"}, kAllapotok[t.allapot] ? Mond(kAllapotok[t.allapot]) : t.allapot),
                  t.allapot === "olvashatatlan" ? "" : " (" + t.pont + " / " + t.max + ")",
                  ...(t.uzenet ? [Uj("br"), t.uzenet] : []));
    li.dataset.tetel = t.tetel;
    li.dataset.allapot = t.allapot;
    li.dataset.pont = t.pont;
    return li;
  }));
  reszek.push(lista);
  // What could not be read, then what was read from a slip and noted; each
  // with its place.
  for (const [helyek, osztaly] of [[e.hibak, "olvasasi-hibak"], [e.megjegyzesek, "megjegyzesek"]]) {
    if (helyek.length === 0) continue;
    reszek.push(Uj("ul", {className: osztaly}, ...helyek.map((h) =>
      Uj("li", {}, h.sor !== undefined ? Mond("kOldalHibaSor", h.sor, h.uzenet) : Mond("kOldalHibaMezo", h.mezo, h.uzenet)))));
  }
  doboz.replaceChildren(...reszek);
}

munkas.Valaszra("ertekeles", ErtekelesRajzol);

// What the answer refers to: the task's components and dependencies as the
// library numbered them (R1..., F1...), beside the answer. A task past the
// explanation's limits has no such list.
AdatbolRajzol((adat) => elem("ell-feladat").replaceChildren(...(adat?.uldozes ? [FeladatRajzol(adat, "h3")] : [])));
SzovegIro(ModAlkalmaz);

// A new exercise of one's own: check-my-work mode, the solution hidden, no
// answer yet.
export function EllenorzesKezd() {
  delete document.documentElement.dataset.megoldas;
  ModAlkalmaz();
  elem("valasz").value = "";
  elem("ertekeles").replaceChildren();
}
