// The proposed decompositions of the whole schema in the explanation: the 3NF
// synthesis and the BCNF decomposition, as the library built and checked
// them. Their components are named S1, S2, ..., the minimal cover's
// dependencies M1, M2, ...
import {Mond, MondElem} from "./nyelv.js";
import {Adat, BelsoHiba, FNev, FdMutat, FuggosegElem, Gorgeto, HosszuLista, ListaElem, NevMutat, OszlopLista, ReszNyit,
        Uj} from "./rajz.js";

const JNev = (i) => "S" + (i + 1);
const MNev = (i) => "M" + (i + 1);

// A list of dependencies on columns, each with its label, or `ures` when
// none; in a box that scrolls sideways.
function FdLista(adat, fdk, osztaly, ures, Cimke = null) {
  if (fdk.length === 0) return Gorgeto(Uj("p", {className: osztaly + " ures"}, ures));
  return Gorgeto(...HosszuLista(Uj("ul", {className: osztaly}), fdk.length, (i) =>
    Uj("li", {}, ...(Cimke ? [Uj("b", {}, Cimke(i)), ": "] : []), FdMutat(adat, fdk[i]))));
}

// The proposal's components: each its names, and what else `Megjegyzes` says of it.
function JavasoltSemak(semak, Megjegyzes) {
  return Uj("ul", {className: "javasolt-semak"}, ...semak.map((s, i) =>
    Uj("li", {}, Uj("b", {}, JNev(i)), ": ",
       s.length === 1 ? Uj("span", {className: "lista"}, NevMutat(s[0])) : ListaElem(s), ...Megjegyzes(i))));
}

function ElhagyottRajzol(adat, elhagyott) {
  if (elhagyott.length === 0) return [];
  return [Uj("p", {className: "elhagyott"}, ...MondElem("kOldalElhagyvaTartalmazza", Uj("span", {},
             ...elhagyott.flatMap((h, i) => [...(i > 0 ? ["; "] : []), OszlopLista(adat, h)]))))];
}

// The components dropped as needless (the sentence `miert` says why), and
// whether the budget left it open.
function FeleslegesRajzol(adat, f, miert) {
  return [...(f.elhagyott.length === 0 ? [] : [Uj("p", {className: "felesleges-sema"}, ...MondElem(miert, Uj("span", {},
             ...f.elhagyott.flatMap((h, i) => [...(i > 0 ? ["; "] : []), OszlopLista(adat, h)]))))]),
          ...(f.nyitott ? [Uj("p", {className: "felesleges-nyitott"}, Mond("kOldalFeleslegesNyitott"))] : [])];
}

// What the program's checks of a proposal found; `forma` is the form promised.
function EllenorzesRajzol(adat, e, forma) {
  const Semak = (l) => l.map(JNev).join(", ");
  const lista = Uj("ul", {className: "ellenorzes"},
    Uj("li", {}, Mond(e.vesztesegmentes ? "kOldalEllVesztesegmentes" : "kOldalEllNemVesztesegmentes")),
    Uj("li", {}, e.rosszForma.length === 0 ? Mond("kOldalEllNemGyengebb", forma) :
                                             Mond("kOldalEllGyengebb", forma, Semak(e.rosszForma))),
    ...(e.nemVizsgalt.length > 0 ? [Uj("li", {}, Mond("kOldalEllNemVizsgalt", Semak(e.nemVizsgalt)))] : []),
    Uj("li", {}, e.nemMegorzott.length === 0 ?
      Mond(e.orzesNemDontott > 0 ? "kOldalEllNincsElveszettEldontott" : "kOldalEllMindMegoriz") :
      Mond("kOldalEllNemOrzi", e.nemMegorzott.map(FNev).join(", "))),
    ...(e.orzesNemDontott > 0 ? [Uj("li", {}, Mond("kOldalEllOrzesNyitott", e.orzesNemDontott))] : []));
  lista.dataset.vesztesegmentes = e.vesztesegmentes;
  return [Uj("p", {className: "alcim"}, Mond("kOldalEllenorizte")), lista];
}

function Szintezis3NFRajzol(adat, p) {
  const d = Uj("div", {className: "javaslat"}, Uj("h3", {}, Mond("kOldal3NFSzintezis")));
  d.dataset.javaslat = "3nf";
  if (p.hibas) {
    d.append(BelsoHiba(Mond("kOldalHiba3NF")));
    return d;
  }
  const f = p.fedes;
  const szukites = f.balSzukitesek.length === 0 ? Uj("p", {className: "bal-szukites ures"}, Mond("kOldalNincsIlyen")) :
    Uj("ul", {className: "bal-szukites"}, ...f.balSzukitesek.map((b) =>
      Uj("li", {}, ...MondElem("kOldalBalSzukites", FdMutat(adat, b.elotte), NevMutat(adat.oszlopok[b.oszlop])))));
  d.append(Uj("p", {}, Mond("kOldal3NFBevezeto")),
           Uj("p", {className: "alcim"}, Mond("kOldalFedesLepes1")),
           (FdLista(adat, f.felbontott, "felbontott", Mond("kOldalNincsNemtrivialisFuggoseg"))),
           Uj("p", {className: "alcim"}, Mond("kOldalFedesLepes2")), Gorgeto(szukites),
           Uj("p", {className: "alcim"}, Mond("kOldalFedesLepes3")),
           (FdLista(adat, f.felesleges, "felesleges", Mond("kOldalNincsIlyen"))),
           Uj("p", {className: "alcim"}, Mond("kOldalMinimalisFedes")),
           (FdLista(adat, f.fedes, "fedes", Mond("kOldalUresFedes"), MNev)),
           Uj("p", {className: "alcim"}, Mond("kOldalJavasoltSemak")));
  const semak = JavasoltSemak(p.semak, (i) => p.fedesbol[i].length === 0 ?
    [" " + Mond(p.kulcsSema === null ? "kOldalNincsFuggosege" : "kOldalKulcs")] :
    [" (", ...p.fedesbol[i].flatMap((g, n) => [...(n > 0 ? ["; "] : []), MNev(g) + ": ", FdMutat(adat, f.fedes[g])]), ")"]);
  [...semak.children].forEach((li, i) => { li.dataset.fedesbol = p.fedesbol[i].join(","); });
  d.append(Gorgeto(semak));
  d.append(p.kulcsSema === null ?
    Uj("p", {className: "kulcs-sema"}, Mond("kOldalVanKulcsSema")) :
    Adat(Uj("p", {className: "kulcs-sema"}, ...MondElem("kOldalKulcsSema", OszlopLista(adat, p.kulcsSema))),
         "kulcs", p.kulcsSema));
  d.append(...ElhagyottRajzol(adat, p.elhagyott),
           ...FeleslegesRajzol(adat, p.felesleges, "kOldalElhagyva3NF"),
           ...EllenorzesRajzol(adat, p.ellenorzes, "3NF"));
  return d;
}

function BcnfRajzol(adat, p) {
  const d = Uj("div", {className: "javaslat"}, Uj("h3", {}, Mond("kOldalBCNFFelbontas")));
  d.dataset.javaslat = "bcnf";
  if (p.hibas) {
    d.append(BelsoHiba(Mond("kOldalHibaBCNF")));
    return d;
  }
  d.append(Uj("p", {}, Mond("kOldalBCNFBevezeto")));
  if (p.szintezisbol) {
    d.append(Uj("p", {className: "lepesek ures szintezisbol"}, Mond("kOldalSzintezisBCNF")));
  } else if (p.lepesek.length === 0) {
    d.append(Uj("p", {className: "lepesek ures"}, Mond("kOldalNemKellettBontani")));
  } else {
    const lepesek = Uj("ol", {className: "lepesek"}, ...p.lepesek.map((l) => {
      const li = Uj("li", {}, ...MondElem("kOldalBontas", OszlopLista(adat, l.sema), FdMutat(adat, l.fuggoseg),
                                          OszlopLista(adat, l.kimarad), OszlopLista(adat, l.elso),
                                          OszlopLista(adat, l.masodik)));
      Adat(Adat(Adat(li, "sema", l.sema), "elso", l.elso), "masodik", l.masodik);
      return li;
    }));
    d.append(Uj("p", {className: "alcim"}, Mond("kOldalBontasok")), Gorgeto(lepesek));
  }
  if (p.lepesKorlat) {
    d.append(Uj("p", {className: "lepes-korlat"}, Mond("kOldalBontasKorlat")));
  }
  const nemDontott = new Set(p.nemDontott);
  d.append(Uj("p", {className: "alcim"}, Mond("kOldalJavasoltSemak")),
           Gorgeto(JavasoltSemak(p.semak, (i) => nemDontott.has(i) ? [" " + Mond("kOldalBCNFNyitott")] : [])));
  d.append(...ElhagyottRajzol(adat, p.elhagyott),
           ...FeleslegesRajzol(adat, p.felesleges, "kOldalElhagyvaBCNF"));
  const nyitott = p.ellenorzes.orzesNemDontott;
  if (p.elveszett.length === 0) {
    d.append(Uj("p", {className: "elveszett ures"},
                nyitott > 0 ? Mond("kOldalNemVeszettElNyitott", nyitott) : Mond("kOldalNemVeszettEl")));
  } else {
    const lista = HosszuLista(Uj("ul", {className: "elveszett"}), p.elveszett.length, (i) => {
      const g = p.elveszett[i];
      const li = Uj("li", {}, Uj("b", {}, FNev(g)), " (", FuggosegElem(adat.fuggosegek[g]), ")");
      li.dataset.fuggoseg = g;
      return li;
    });
    d.append(Uj("p", {className: "alcim"}, Mond("kOldalNemOrziMeg")), Gorgeto(...lista));
    if (nyitott > 0) d.append(Uj("p", {className: "elveszett nyitott"}, Mond("kOldalTovabbiNyitott", nyitott)));
  }
  if (p.keresesKifogyott) {
    d.append(Uj("p", {className: "kereses"}, Mond("kOldalKeresesKifogyott", p.osszevetett)));
  } else if (p.osszevetett > 1) {
    d.append(Uj("p", {className: "kereses"}, Mond("kOldalKeresesLegkevesebb", p.osszevetett)));
  }
  d.append(...EllenorzesRajzol(adat, p.ellenorzes, "BCNF"));
  return d;
}

export function JavaslatokRajzol(adat) {
  const r = ReszNyit("javaslatok", Mond("kOldalJavasoltFelbontasok"));
  r.append(Uj("p", {}, Mond("kOldalJavaslatokBevezeto")),
           Szintezis3NFRajzol(adat, adat.javaslatok["3nf"]), BcnfRajzol(adat, adat.javaslatok.bcnf));
  return r;
}
