// The page's worker: runs the library on one task at a time, off the page's
// main thread. Each message {sorszam, bajtok, nev} (the task as a Uint8Array,
// read from the file named nev) is
// answered by two messages with the same sorszam: first
//   {sorszam, fajta: "dontes", vesztesegmentes, jelentes}
// with the verdict and the report's bytes, then
//   {sorszam, fajta: "magyarazat", szoveg, reszletek}
// with the explanation's text and its data (JSON, "" past the limits).
// A failure of the library is answered by {sorszam, fajta: "hiba", uzenet}.
"use strict";

importScripts("kotes.js");

const modul = KotesModul();

self.onmessage = async (e) => {
  const {sorszam, bajtok, nev} = e.data;
  try {
    const m = await modul;
    m.Betolt(bajtok, nev);
    const vesztesegmentes = m.Dontes();
    const jelentes = m.Jelentes();
    self.postMessage({sorszam, fajta: "dontes", vesztesegmentes, jelentes}, [jelentes.buffer]);
    const {szoveg, reszletek} = m.Magyarazat();
    self.postMessage({sorszam, fajta: "magyarazat", szoveg, reszletek});
  } catch (hiba) {
    self.postMessage({sorszam, fajta: "hiba", uzenet: String(hiba)});
  }
};
