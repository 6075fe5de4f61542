// The page's worker: runs the library on one task at a time, off the page's
// main thread. Each message {sorszam, bajtok, nev, nyelv} (the task as a
// Uint8Array, read from the file named nev; the text's language, "hu" or
// "en") is answered by two messages with the same
// sorszam: first
//   {sorszam, fajta: "dontes", vesztesegmentes, jelentes, jelentesFajl}
// with the verdict and the report's bytes, also as a Blob (a Blob made on the
// page's thread from megabytes costs that thread a quarter of a second when
// it gets its download address), then
//   {sorszam, fajta: "magyarazat", json, jsonFajl, kivonat, szoveg, mutatas}
// with the explanation: jsonFajl is what `vesztesegmentes --json` prints, as
// a Blob; szoveg the one-argument run's text; mutatas the shown form of the
// names that need one, as [name, shown] pairs ({bajtok: hex} names under
// their hex key in mutatasBajt). A step-by-step explanation comes as its JSON
// string (json, kivonat null), bounded by the explanation's limits. A summary
// (the task past those limits) can be as large as the task: its JSON is
// parsed here and only what the summary shows is posted (kivonat, json null),
// so that the page never parses megabytes.
// A failure of the library is answered by {sorszam, fajta: "hiba", uzenet}.
// The message {fajta: "ertekel", sorszam, bajtok, valasz, nyelv} is answered
// by {sorszam, fajta: "ertekeles", json} (what `vesztesegmentes --ertekel
// --json` prints for the answer `valasz` to the task `bajtok`) or
// {sorszam, fajta: "ertekeles", hiba}.
// The message {fajta: "uj", sorszam, kert, mag, keres} (the request's JSON,
// the seed) is answered by {sorszam, fajta: "uj", keres, szoveg} with the new
// exercise's text, or {sorszam, fajta: "uj", keres, hiba} with the library's
// reason (see UjFeladat in kotes.cpp), or {sorszam, fajta: "uj", keres,
// kivetel} when the library stopped; keres comes back as it was sent.
"use strict";

importScripts("kotes.js");

const modul = KotesModul();

// Names of the summary's proving row posted at most.
const kKivonatNev = 200;

// The summary's fields of the explanation `adat`, with its name lists left
// out: their lengths and the first names of the proving row stand instead.
function Kivonat(adat) {
  const {semak, fuggosegek, oszlopok, sorok, semaOszlopok, fuggosegOszlopok, ...tobbi} = adat;
  const tanuSema = adat.tanu === null ? null : semak[adat.tanu];
  return {
    ...tobbi,
    semaDb: semak.length,
    oszlopDb: oszlopok.length,
    fuggosegDb: fuggosegek.length,
    tanuNevek: tanuSema && tanuSema.slice(0, kKivonatNev),
    tanuNevDb: tanuSema && tanuSema.length,
  };
}

// The names a summary shows: the file's and those of its proving row.
function KivonatNevei(kivonat) {
  return [kivonat.fajl, ...(kivonat.tanuNevek ?? [])];
}

self.onmessage = async (e) => {
  if (e.data.fajta === "ertekel") {
    // The learner's answer graded against the task, as --ertekel --json does.
    const {sorszam, bajtok, valasz, nyelv} = e.data;
    try {
      const m = await modul;
      self.postMessage({sorszam, fajta: "ertekeles", json: m.Ertekeles(bajtok, valasz, nyelv, "tipp")});
    } catch (hiba) {
      self.postMessage({sorszam, fajta: "ertekeles", hiba: String(hiba)});
    }
    return;
  }
  if (e.data.fajta === "uj") {
    const {sorszam, kert, mag, keres} = e.data;
    try {
      const m = await modul;
      const {szoveg, hiba} = m.UjFeladat(kert, mag);
      self.postMessage(szoveg !== undefined ? {sorszam, fajta: "uj", keres, szoveg} : {sorszam, fajta: "uj", keres, hiba});
    } catch (hiba) {
      self.postMessage({sorszam, fajta: "uj", keres, kivetel: String(hiba)});
    }
    return;
  }
  const {sorszam, bajtok, nev, nyelv} = e.data;
  try {
    const m = await modul;
    m.Betolt(bajtok, nev);
    const vesztesegmentes = m.Dontes();
    const jelentes = m.Jelentes();
    const jelentesFajl = new Blob([jelentes], {type: "text/plain"});
    self.postMessage({sorszam, fajta: "dontes", vesztesegmentes, jelentes, jelentesFajl}, [jelentes.buffer]);
    let {json, szoveg, mutatas, osszefoglalo} = m.Magyarazat(nyelv);
    const jsonFajl = new Blob([json, "\n"], {type: "application/json"});
    const mutatott = JSON.parse(mutatas);
    let szovegNevek = Object.entries(mutatott.szoveg);
    let bajtNevek = Object.entries(mutatott.bajtok);
    let kivonat = null;
    if (osszefoglalo) {
      kivonat = Kivonat(JSON.parse(json));
      json = null;
      const kellenek = KivonatNevei(kivonat);
      const szovegKell = new Set(kellenek.filter((n) => typeof n === "string"));
      const bajtKell = new Set(kellenek.filter((n) => typeof n !== "string").map((n) => n.bajtok));
      szovegNevek = szovegNevek.filter(([n]) => szovegKell.has(n));
      bajtNevek = bajtNevek.filter(([n]) => bajtKell.has(n));
    }
    self.postMessage({sorszam, fajta: "magyarazat", json, jsonFajl, kivonat, szoveg,
                      mutatas: szovegNevek, mutatasBajt: bajtNevek});
  } catch (hiba) {
    self.postMessage({sorszam, fajta: "hiba", uzenet: String(hiba)});
  }
};
