// The page's language and its sentences. Every sentence of the page stands
// in the library's catalog of the page's language; the build copies the
// page's ones into katalog.js (KATALOG: {language: {identifier: text}}), so
// that the page shows its text before the worker has started. The language
// is Hungarian unless the link (nyelv=en) or the reader's last choice, kept
// by the browser, says otherwise.
import {parameterek, HashIr} from "./link.js";

export let nyelv = "hu";  // the page's language: "hu" or "en"
let katalog = KATALOG[nyelv];

// The pieces of the sentence `uz` with its placeholders {0}...{9} filled by
// `ertekek` (strings or nodes); "{{" stands for "{". A placeholder without a
// value is a fault of the page, never a half sentence.
function MondReszek(uz, ertekek) {
  const minta = katalog[uz];
  if (minta === undefined) throw new Error("no sentence " + uz + " in the catalog");
  const ki = [];
  let szoveg = "";
  for (let i = 0; i < minta.length; ++i) {
    const c = minta[i];
    if (c === "{" && minta[i + 1] === "{") {
      szoveg += "{";
      ++i;
    } else if (c === "{" && /[0-9]/.test(minta[i + 1] ?? "") && minta[i + 2] === "}") {
      const n = Number(minta[i + 1]);
      if (n >= ertekek.length) throw new Error("placeholder " + n + " of " + uz + " not filled");
      const v = ertekek[n];
      if (typeof v === "string" || typeof v === "number") {
        szoveg += v;
      } else {
        if (szoveg) ki.push(szoveg);
        szoveg = "";
        ki.push(v);
      }
      i += 2;
    } else {
      szoveg += c;
    }
  }
  if (szoveg) ki.push(szoveg);
  return ki;
}

// The sentence `uz` as text; its values are strings or numbers.
export const Mond = (uz, ...ertekek) => MondReszek(uz, ertekek).join("");
// The sentence `uz` as pieces to append; its values may be nodes.
export const MondElem = (uz, ...ertekek) => MondReszek(uz, ertekek);

// The parts of the page that write texts of their own, each again when the
// language changes; and what follows a change (the task's explanation
// computed again, its text in the new language too).
const irok = [];
const valtasUtan = [];
export const SzovegIro = (Ir) => irok.push(Ir);
export const NyelvValtasUtan = (Kovetkezik) => valtasUtan.push(Kovetkezik);

// The page's own texts in its language: each element marked data-uz gets its
// sentence, with the command of its data-kod as code; then the parts' own.
export function SzovegekIr() {
  document.documentElement.lang = nyelv;
  for (const e of document.querySelectorAll("[data-uz]")) {
    const kod = e.dataset.kod && document.createElement("code");
    if (kod) kod.textContent = e.dataset.kod;
    e.replaceChildren(...MondElem(e.dataset.uz, ...(kod ? [kod] : [])));
  }
  for (const Ir of irok) Ir();
}

const valaszto = document.getElementById("nyelv");
const kNyelvKulcs = "vesztesegmentes.nyelv";
const kNyelvek = ["hu", "en"];

// The language the link asks for, or null.
export function LinkNyelve() {
  const n = parameterek.get("nyelv");
  return kNyelvek.includes(n) ? n : null;
}

function TaroltNyelv() {
  try {
    const n = localStorage.getItem(kNyelvKulcs);
    return kNyelvek.includes(n) ? n : null;
  } catch {
    return null;  // storage refused (a private window, a policy)
  }
}

// Switches the page to `uj`; `megjegyez` when the reader chose it, which the
// browser then keeps and the link carries.
export function NyelvValaszt(uj, megjegyez) {
  nyelv = uj;
  valaszto.value = uj;
  if (megjegyez) {
    try { localStorage.setItem(kNyelvKulcs, uj); } catch { /* not kept: the link still carries it */ }
    parameterek.set("nyelv", uj);
    HashIr();
  }
  katalog = KATALOG[uj];
  SzovegekIr();
  for (const Kovetkezik of valtasUtan) Kovetkezik();
}

valaszto.addEventListener("change", (e) => NyelvValaszt(e.target.value, true));

// The page's language when it opens.
export function NyelvKezd() {
  nyelv = LinkNyelve() ?? TaroltNyelv() ?? "hu";
  katalog = KATALOG[nyelv];
  valaszto.value = nyelv;
}
