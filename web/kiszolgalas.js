// Opened straight from the file system the page's modules do not load (a
// browser loads modules only from a web server): this classic script says
// how to serve the page's folder, in both languages, where the page's texts
// would stand.
"use strict";

if (location.protocol === "file:") {
  const mappa = decodeURIComponent(location.pathname.replace(/[^/]*$/, ""));
  const parancs = "python3 -m http.server -d " + (/^[\w/.-]+$/.test(mappa) ? mappa : "'" + mappa.replace(/'/g, "'\\''") + "'") + " 8000";
  const cim = "http://localhost:8000/";
  const doboz = document.getElementById("kiszolgalas");
  for (const nyelv of ["hu", "en"]) {
    const p = document.createElement("p");
    p.lang = nyelv;
    // The sentence's placeholders: {0} the command, {1} the address.
    for (const resz of KATALOG[nyelv].kOldalKiszolgalas.split(/(\{[01]\})/)) {
      if (resz !== "{0}" && resz !== "{1}") {
        p.append(resz);
        continue;
      }
      const kod = document.createElement("code");
      kod.textContent = resz === "{0}" ? parancs : cim;
      p.append(kod);
    }
    doboz.append(p);
  }
  doboz.hidden = false;
  document.documentElement.dataset.fajlbol = "1";
}
