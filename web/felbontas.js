// The judgement of the decomposition in the explanation: the counterexample,
// the repair, dependency preservation, and the keys and normal forms; each
// section draws what the library computed.
import {Mond, MondElem} from "./nyelv.js";
import {Adat, BelsoHiba, FNev, FdMutat, FuggosegElem, Gorgeto, HosszuLista, ListaElem, Lusta, NevMutat, OszlopLista,
        OszlopSzoveg, ReszNyit, SemaMutat, SorNev, SzimbolumCella, Uj} from "./rajz.js";


// What names in no component and the empty name mean for a section.
function NevMegjegyzes(adat, kihagyott) {
  const ki = [];
  if (adat.kihagyottNev) ki.push(Uj("p", {className: "megjegyzes-nev"}, kihagyott));
  if (adat.uresNev) {
    ki.push(Uj("p", {className: "megjegyzes-nev"}, Mond("kOldalUresNev")));
  }
  return ki;
}

// A relation as an HTML table in a box of its own: `oszlopok` its columns,
// `sorok` its tuples, `cimkek` the row labels (or none).
function RelacioRajzol(adat, oszlopok, sorok, cimkek, osztaly) {
  const fej = Uj("tr");
  if (cimkek) fej.append(Uj("th"));
  for (const c of oszlopok) fej.append(Uj("th", {scope: "col"}, NevMutat(adat.oszlopok[c])));
  const torzs = Uj("tbody");
  sorok.forEach((sor, i) => {
    const tr = Uj("tr");
    if (cimkek) tr.append(Uj("th", {scope: "row"}, cimkek[i]));
    for (const s of sor) tr.append(SzimbolumCella(s));
    torzs.append(tr);
  });
  return Gorgeto(Uj("table", {className: "relacio " + osztaly}, Uj("thead", {}, fej), torzs));
}

export function EllenpeldaRajzol(adat) {
  const r = ReszNyit("ellenpelda", Mond("kOldalEllenpelda"));
  const e = adat.ellenpelda;
  if (e.hibas) {
    r.append(BelsoHiba(Mond("kOldalHibaEllenpelda")));
    return r;
  }
  const minden = adat.oszlopok.map((_, c) => c);
  r.append(Uj("p", {}, Mond("kOldalEllenpeldaBevezeto")),
           ...NevMegjegyzes(adat, Mond("kOldalEllenpeldaKihagyott")),
           Uj("p", {className: "alcim"}, "r:"),
           RelacioRajzol(adat, minden, e.r, e.forras.map(SorNev), "r"));
  const hany = Uj("p", {className: "legkevesebb"}, e.legkevesebb ?
    Mond("kOldalLegkevesebbSor") :
    e.keretKifogyott ?
      Mond("kOldalKevesebbSorKeret") : Mond("kOldalKevesebbSorNyitott"));
  hany.dataset.legkevesebb = e.legkevesebb;
  hany.dataset.keretKifogyott = e.keretKifogyott;
  r.append(hany);
  r.append(Uj("p", {}, adat.fuggosegek.length === 0 ?
    Mond("kOldalEllenpeldaNincsFuggoseg") : Mond("kOldalEllenpeldaTeljesit")));
  r.append(Uj("p", {className: "alcim"}, Mond("kOldalVetuletek")));
  const vetuletek = Uj("div", {className: "vetuletek"});
  e.vetuletek.forEach((v, k) => {
    vetuletek.append(Uj("figure", {},
                        Uj("figcaption", {}, ...SemaMutat(adat, k)),
                        RelacioRajzol(adat, adat.semaOszlopok[k], v, null, "vetulet")));
  });
  r.append(vetuletek);
  r.append(Uj("p", {}, Mond("kOldalIllesztes")),
           RelacioRajzol(adat, minden, [e.sor], null, "illesztes"),
           Uj("p", {className: "hianyzik"}, Mond("kOldalNincsIlyenSor")));
  return r;
}


export function JavitasRajzol(adat) {
  const r = ReszNyit("javitas", Mond("kOldalJavitas"));
  const j = adat.javitas;
  if (j.hibas) {
    r.append(BelsoHiba(Mond("kOldalHibaJavitas")));
    return r;
  }
  const uj = adat.semak.length;
  const n = j.sema.length;
  r.append(Uj("p", {className: "javitas-sema"},
              ...MondElem("kOldalJavitasSema", Uj("b", {}, SorNev(uj)), OszlopLista(adat, j.sema)), " ",
              Mond(j.legkisebb ? "kOldalJavitasLegkisebb" : j.keretKifogyott ? "kOldalJavitasKeret" : "kOldalJavitasNyitott")));
  if (j.kulcsE) {
    r.append(Uj("p", {className: "kulcs"}, Mond("kOldalJavitasKulcs")));
  } else {
    if (j.szuperkulcsKell) {
      r.append(Uj("p", {}, Mond("kOldalSzuperkulcsKell")));
    }
    if (j.kulcsProbak.length === 0) {
      r.append(Uj("p", {}, Mond("kOldalNincsKisKulcs", n)));
    } else {
      const probak = Uj("ul", {className: "kulcsprobak"});
      for (const p of j.kulcsProbak) {
        const miert = p.tartalmazo === null ?
          [Mond("kOldalKulcsProbaNem")] :
          MondElem("kOldalKulcsProbaResze", Uj("span", {}, ...SemaMutat(adat, p.tartalmazo)));
        const li = Adat(Uj("li", {}, OszlopLista(adat, p.kulcs), ": ", ...miert), "kulcs", p.kulcs);
        li.dataset.tartalmazo = p.tartalmazo ?? "";
        probak.append(li);
      }
      r.append(Uj("p", {}, Mond("kOldalKiprobaltKulcsok")), probak);
    }
  }
  // The extended decomposition, its proving row marked.
  const lista = Uj("ul", {className: "bovitett"});
  const Tag = (k, ...tartalom) => {
    const li = Uj("li", {}, Uj("b", {}, SorNev(k)), ": ", ...tartalom);
    if (k >= uj) Adat(li, "oszlopok", j.sema).classList.add("uj");
    if (k === j.tanu) {
      li.classList.add("tanu");
      li.append(Uj("span", {className: "jel"}, " " + Mond("kOldalBovitettTanu")));
    }
    lista.append(li);
  };
  adat.semak.forEach((s, k) => Tag(k, ListaElem(s)));
  Tag(uj, OszlopLista(adat, j.sema), " " + Mond("kOldalUj"));
  r.append(Uj("p", {}, Mond("kOldalBovitett")), lista);
  return r;
}

export function OrzesRajzol(adat) {
  const r = ReszNyit("fuggosegorzes", Mond("kOldalFuggosegorzes"));
  const o = adat.orzes;
  if (o.fuggosegek.length === 0) {
    r.append(Uj("p", {}, Mond("kOldalNincsMitMegorizni")));
    return r;
  }
  r.append(Uj("p", {}, Mond("kOldalOrzesBevezeto")),
           ...NevMegjegyzes(adat, Mond("kOldalOrzesKihagyott")));
  const kAllapot = {megorzott: "kOldalMegorzott", elveszett: "kOldalElveszett", nemDontott: "kOldalNemEldontott"};
  // The steps of a lost dependency are shown; those of a kept one drawn when
  // opened.
  const Lepesek = (e, g) => {
    const lepesek = Uj("ol", {className: "lepesek"});
    lepesek.append(Uj("li", {}, "Z = ", OszlopLista(adat, adat.fuggosegOszlopok[g].bal)));
    for (const l of e.lepesek) {
      lepesek.append(Uj("li", {}, ...MondElem("kOldalOrzesLepes", Uj("span", {}, ...SemaMutat(adat, l.sema)), OszlopLista(adat, l.z))));
    }
    const vege = Uj("li");
    if (e.orzes === "megorzott") vege.append(Mond("kOldalZTartalmazza"));
    else if (e.orzes === "elveszett") vege.append(...MondElem("kOldalZNemNo", OszlopLista(adat, e.hianyzo)));
    else vege.append(Mond("kOldalOrzesKeretElfogyott"));
    lepesek.append(vege);
    return [lepesek];
  };
  const lista = HosszuLista(Uj("ul", {className: "orzes"}), o.fuggosegek.length, (g) => {
    const e = o.fuggosegek[g];
    const li = Uj("li", {className: e.orzes},
                  Uj("b", {}, FNev(g)), " (", FuggosegElem(adat.fuggosegek[g]), "): ",
                  Uj("span", {className: "allapot"}, kAllapot[e.orzes] ? Mond(kAllapot[e.orzes]) : e.orzes),
                  Lusta(Mond("kOldalLepesek"), e.orzes !== "megorzott", () => Lepesek(e, g)));
    li.dataset.orzes = e.orzes;
    return li;
  });
  r.append(...lista, Uj("p", {className: "osszegzes"}, o.elveszett === 0 ?
    Mond("kOldalMindMegorzott") : Mond("kOldalElveszettDb", o.elveszett)));
  return r;
}

export function KulcsNormalformaRajzol(adat) {
  const r = ReszNyit("normalforma", Mond("kOldalKulcsokNormalformak"));
  const korlatok = adat.korlatok;
  const KulcsLista = (l) => l.kulcsok.map((k) => OszlopSzoveg(adat, k)).join("; ");
  r.append(...NevMegjegyzes(adat, Mond("kOldalNormalformaKihagyott")));
  const teljes = Uj("p", {className: "kulcsok"},
                    ...MondElem("kOldalTeljesKulcsai", ListaElem(adat.oszlopok),
                                Uj("span", {className: "kulcslista"}, KulcsLista(adat.kulcsok))));
  if (!adat.kulcsok.teljes) teljes.append(" " + Mond("kOldalTobbKulcs", korlatok.kulcs));
  // The whole schema's own form, from the minimal cover of its dependencies.
  const tv = adat.teljesVizsgalat;
  const teljesForma = Uj("p", {className: "teljes-forma"}, tv.forma ? Mond("kOldalTeljesForma", tv.forma) :
                                                              Mond("kOldalTeljesFormaNyitott", tv.nyitott.join(", ")));
  if (tv.forma) teljesForma.dataset.forma = tv.forma;
  const formaNevek = [...new Set(tv.megsertesek.map((m) => m.forma))];
  const teljesSertes = formaNevek.map((fn) => Uj("p", {className: "teljes-megsertes"}, Mond("kOldalNemForma", fn),
    ...tv.megsertesek.filter((m) => m.forma === fn).flatMap((m, i) => [...(i > 0 ? ["; "] : []), FdMutat(adat, m.fuggoseg)])));
  r.append(teljes, teljesForma, ...teljesSertes, Uj("p", {}, Mond("kOldalSemakNormalformai")));
  const oszlopCimek = ["kOldalOszlopSema", "kOldalOszlopNormalforma", "kOldalOszlopFuggosegek", "kOldalOszlopKulcsok",
                       "kOldalOszlopSert"].map((uz) => Mond(uz));
  const tabla = Uj("table", {className: "normalformak"},
                   Uj("thead", {}, Uj("tr", {}, ...oszlopCimek.map((c) => Uj("th", {scope: "col"}, c)))));
  // On a phone each row is a card; each cell names its column (data-cimke).
  const Cimkez = (tr) => [...tr.cells].forEach((c, i) => { if (i > 0) c.dataset.cimke = oszlopCimek[i]; });
  const torzs = Uj("tbody");
  adat.semaVizsgalatok.forEach((v, k) => {
    const tr = Uj("tr", {}, Uj("th", {scope: "row"}, ...SemaMutat(adat, k)));
    tr.dataset.sema = k;
    const forma = Uj("td", {className: "forma"});
    tr.append(forma);
    const vetitesNelkul = v.hiany === "oszlop" || v.hiany === "munka";
    const fedes = Uj("td");
    if (vetitesNelkul) {
      const ok = v.hiany === "oszlop" ?
        Mond("kOldalVetitesOszlop", adat.semaOszlopok[k].length, korlatok.semaOszlop) :
        Mond("kOldalVetitesMunka", korlatok.semaMunka, korlatok.vetitesMunka);
      forma.dataset.hiany = v.hiany;
      if (v.forma === null) {
        forma.textContent = Mond("kOldalNemSzamoltam");
        tr.append(Uj("td", {colSpan: 3, className: "hiany"}, ok));
        Cimkez(tr);
        torzs.append(tr);
        return;
      }
      // A single key decides the form without the projection.
      fedes.className = "hiany";
      fedes.append(ok + " " + Mond("kOldalEgyKulcs"));
    } else if (v.fedes.length === 0) {
      fedes.append(Mond("kOldalNincsNemtrivialis"));
    }
    v.fedes.forEach((f, i) => fedes.append(...(i > 0 ? ["; "] : []), FdMutat(adat, f)));
    tr.append(fedes,
              Uj("td", {}, KulcsLista(v.kulcsok) + (v.kulcsok.teljes ? "" : "; " + Mond("kOldalTobbKulcsotNem"))));
    const sertes = Uj("td");
    if (v.hiany === "kereses") {
      forma.textContent = Mond("kOldalNemDontottem");
      forma.dataset.hiany = v.hiany;
      forma.dataset.nyitott = v.nyitott.join(",");
      sertes.append(Uj("p", {className: "nyitott"},
                       Mond("kOldalNemDoltEl", v.nyitott.join(", "), korlatok.semaKulcs, korlatok.semaKereses)));
    } else if (v.forma) {
      forma.textContent = v.forma + (v.forma === "BCNF" && v.fedes.length === 0 && !vetitesNelkul ?
                                     " (" + Mond("kOldalNincsNemtrivialis") + ")" : "");
      forma.dataset.forma = v.forma;
    }
    const nev = SorNev(k);
    // A column's being prime, as far as it was decided.
    const Prim = (m) => Mond(m.jobbPrimDontott ? "kOldalNemPrim" : "kOldalPrimNyitott");
    const lista = Uj("ul", {className: "megsertesek"});
    for (const m of v.megsertesek) {
      let ok = "";
      if (m.forma === "2NF") {
        ok = Mond("kOldalSert2NF", OszlopSzoveg(adat, m.kulcs), Prim(m));
      } else if (m.forma === "3NF") {
        ok = Mond("kOldalSert3NF", nev, Prim(m));
      } else if (m.forma === "BCNF") {
        ok = Mond("kOldalSertBCNF", nev) +
             (m.jobbPrim ? " " + Mond("kOldalJobbPrim") : m.jobbPrimDontott ? "" : " " + Mond("kOldalJobbPrimNyitott"));
      }
      // Where it comes from: the cover's own dependency, or those it follows from.
      const honnan = m.fedesbeli ? Uj("span", {className: "forras"}, " " + Mond("kOldalFedesFuggosege")) :
        Uj("span", {className: "forras"}, " ", ...MondElem("kOldalFedesbolKovetkezik", Uj("span", {},
           ...m.forras.flatMap((i, n) => [...(n > 0 ? ["; "] : []), FdMutat(adat, v.fedes[i])]))));
      const li = Uj("li", {}, Uj("b", {}, Mond("kOldalNemForma", m.forma)), FdMutat(adat, m.fuggoseg), honnan, Uj("br"), ok);
      li.dataset.forma = m.forma;
      li.dataset.forras = m.forras.join(",");
      li.dataset.fedesbeli = m.fedesbeli;
      lista.append(li);
    }
    sertes.append(lista);
    tr.append(sertes);
    Cimkez(tr);
    torzs.append(tr);
  });
  tabla.append(torzs);
  r.append(Gorgeto(tabla));
  return r;
}
