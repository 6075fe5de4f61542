// The page: keeps the task as bytes, sends it to the worker (munkas.js) a
// moment after each change, and shows what the library answers: the verdict,
// the report, and the explanation, drawn from the library's data (the JSON
// of `vesztesegmentes --json`) alone; the explanation's text is shown as it is.
// This module starts the page and reads its link; the parts are modules of
// their own:
//   bajtok.js       bytes, text and the link's percent-encoding
//   link.js         the link's parameters
//   nyelv.js        the page's language and its sentences
//   munkaskliens.js the worker: its requests, their order, its restarts
//   rajz.js         drawing: elements, lists drawn on demand, names, columns
//   feladat.js      the task box, the task sent and its answers put on the page
//   dontes.js       the verdict's box: the verdict, warnings, report, downloads
//   magyarazat.js   the explanation: the task, the chase, the reason, the text
//   felbontas.js    the judgement of the decomposition in the explanation
//   javaslatok.js   the proposed decompositions in the explanation
//   ellenorzes.js   check my work: the mode, the answer and its grade
//   ujfeladat.js    a new exercise: the panel, its request and its link
//   tulajdonsagok.js the exercise properties, made by the build from the
//                   library's table
// Before them the classic scripts: the examples (peldak.js) and the page's
// sentences (katalog.js), both made by the build, and kiszolgalas.js, which
// says how to serve a page opened as a file.
import {SzazalekDekodolDarabonkent} from "./bajtok.js";
import {ModAlkalmaz} from "./ellenorzes.js";
import {AlapFeladat, FeladatBeallit, LinkMegjegyzes, NemPelda, kAlapNev} from "./feladat.js";
import {LinkOlvas, parameterek, utolsoHash} from "./link.js";
import {LinkNyelve, NyelvKezd, NyelvValaszt, SzovegekIr, nyelv} from "./nyelv.js";
import {UjLinkbol} from "./ujfeladat.js";

// Reads the link's parameters; true when it carries a task, which is then
// set as it is decoded.
function FragmentumOlvas() {
  LinkOlvas(location.hash);
  const kert = LinkNyelve();
  if (kert && kert !== nyelv) NyelvValaszt(kert, false);
  ModAlkalmaz();
  const keres = UjLinkbol();
  if (!parameterek.has("feladat")) return keres !== undefined;
  NemPelda();
  const hash = utolsoHash;
  SzazalekDekodolDarabonkent(parameterek.get("feladat")).then((bajtok) => {
    if (utolsoHash !== hash) return;  // another link or an edit came meanwhile
    FeladatBeallit(bajtok, kAlapNev, true);
    LinkMegjegyzes();
  });
  return true;
}

window.addEventListener("hashchange", () => {
  if (location.hash !== utolsoHash) FragmentumOlvas();
});

LinkOlvas(location.hash, false);
NyelvKezd();
SzovegekIr();
if (!FragmentumOlvas()) AlapFeladat();
