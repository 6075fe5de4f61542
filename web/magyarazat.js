// The explanation, the page's right column: the task, the chase pass by
// pass, the verdict's reason (or the summary of a task past the
// explanation's limits), then the judgement of the decomposition and the
// proposals; below them, the explanation's text.
import {Szunet} from "./bajtok.js";
import {EllenpeldaRajzol, JavitasRajzol, KulcsNormalformaRajzol, OrzesRajzol} from "./felbontas.js";
import {JavaslatokRajzol} from "./javaslatok.js";
import {Mond, MondElem} from "./nyelv.js";
import {BelsoHiba, DontesSzoveg, FNev, FuggosegElem, Gorgeto, HosszuLista, ListaElem, Lusta, NevMutat, ReszNyit, SorNev, Szimbolum,
        SzimbolumCella, Uj, elem} from "./rajz.js";

// No explanation: a fresh, empty box in place of the old one (taking one node
// out of the page is cheaper than taking out its hundred thousand
// descendants), and no text.
export function MagyarazatTorol() {
  const magyarazat = elem("magyarazat");
  if (magyarazat.firstChild) magyarazat.replaceWith(magyarazat.cloneNode(false));
  SzovegBeallit("");
}

// The explanation's place says why there is none: the library stopped.
export function MagyarazatHiba(szoveg) {
  elem("magyarazat").replaceChildren(Uj("p", {className: "hiba"}, szoveg));
}

// The explanation's text, put on the page when its box is open: hundreds of
// kilobytes of text cost time to lay out.
let szovegKesz = "";
export function SzovegBeallit(szoveg) {
  szovegKesz = szoveg;
  elem("szoveg").textContent = elem("szoveg-doboz").open ? szoveg : "";
}
elem("szoveg-doboz").addEventListener("toggle", () => {
  if (elem("szoveg-doboz").open && elem("szoveg").textContent !== szovegKesz) elem("szoveg").textContent = szovegKesz;
});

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
  if (!nyitva) d.classList.add("zartan");
  d.dataset.menet = m;
  return d;
}

// The task as the library read it: its components R1, R2, ... and its
// dependencies F1, F2, ..., titled at the level `szint`.
export function FeladatRajzol(adat, szint = "h2") {
  const r = ReszNyit("feladat", Mond("kOldalFeladatResz"), szint);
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
  const r = ReszNyit("dontes", Mond("kOldalDontesCim", DontesSzoveg(adat.dontes === "vesztesegmentes")));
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

// Draws the explanation section by section, each in a task of its own, so
// that no answer keeps the page busy for long; stops when a newer task has
// come (`Legujabb` false). Resolves to whether it drew all.
export async function MagyarazatRajzol(adat, Legujabb) {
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
    if (!Legujabb()) return false;
    elem("magyarazat").append(Rajzol());
    await Szunet();
  }
  return Legujabb();
}
