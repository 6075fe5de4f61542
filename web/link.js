// The link's parameters: the fragment "#k=v&k=v...", each value
// percent-encoded (the task's bytes under "feladat"). Every part of the page
// reads and sets them here; HashIr puts them in the address bar.

export const parameterek = new Map();
// The fragment last read or written by the page.
export let utolsoHash = null;

// Reads the fragment `hash` into parameterek; `sajat` when the page takes it
// as the fragment it last read.
export function LinkOlvas(hash, sajat = true) {
  if (sajat) utolsoHash = hash;
  parameterek.clear();
  for (const resz of hash.replace(/^#/, "").split("&")) {
    const i = resz.indexOf("=");
    if (i > 0) parameterek.set(resz.slice(0, i), resz.slice(i + 1));
  }
}

export function HashIr() {
  const hash = [...parameterek].map(([k, v]) => k + "=" + v).join("&");
  utolsoHash = hash ? "#" + hash : "";
  if (location.hash !== utolsoHash) history.replaceState(null, "", utolsoHash || location.pathname + location.search);
}
