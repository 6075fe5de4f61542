// The build's step for the page's files made from others, into the folder KI:
//   katalog.js  defines KATALOG, the page's sentences of the library's
//               catalogs as {hu: {identifier: text}, en: {...}}: every one
//               whose identifier starts with kOldal and those the page's HTML
//               names in data-uz. The catalogs stay the one place of every
//               sentence; this is their copy for the page, which shows its
//               text before the worker has started (or where it cannot).
//   index.html  the page's, its "<!-- modulok -->" replaced by a
//               modulepreload link for every module oldal.js imports,
//               directly or not (those the build makes too): all are
//               fetched at once, not import by import.
//   node epites.mjs WEB MAGYAR.inc ANGOL.inc KI
// WEB: the folder of the page's sources.
import {existsSync, readFileSync, writeFileSync} from "node:fs";
import {join} from "node:path";

const [web, magyar, angol, ki] = process.argv.slice(2);
const html = readFileSync(join(web, "index.html"), "utf8");
const kellenek = new Set([...html.matchAll(/data-uz="(k\w+)"/g)].map((m) => m[1]));

// The entries of a catalog: UZ(identifier, "text"), the text a C string
// literal whose escapes are those of JSON.
function Katalog(ut) {
  const k = {};
  for (const m of readFileSync(ut, "utf8").matchAll(/^UZ\((k\w+), "((?:[^"\\]|\\.)*)"\)$/gm)) {
    if (m[1].startsWith("kOldal") || kellenek.has(m[1])) k[m[1]] = JSON.parse(`"${m[2]}"`);
  }
  return k;
}

const katalog = {hu: Katalog(magyar), en: Katalog(angol)};
for (const uz of kellenek) {
  for (const nyelv of ["hu", "en"]) {
    if (!(uz in katalog[nyelv])) throw new Error(`index.html: ${uz} is in no ${nyelv} catalog`);
  }
}
// Only ASCII in the script, whatever encoding it is read in.
const szoveg = JSON.stringify(katalog).replace(/[\u007f-\uffff]/g, (c) => "\\u" + c.charCodeAt(0).toString(16).padStart(4, "0"));
writeFileSync(join(ki, "katalog.js"), `// Made by the build from src/nyelv/; do not edit.\nconst KATALOG = ${szoveg};\n`);

// The modules oldal.js imports, directly or not, in the order first met; a
// module the build makes (not in WEB) is read where the build put it.
const modulok = [];
const Bejar = (nev) => {
  const ut = existsSync(join(web, nev)) ? join(web, nev) : join(ki, nev);
  for (const m of readFileSync(ut, "utf8").matchAll(/^import\s[^;]*?\sfrom\s+"\.\/([\w-]+\.js)";$/gm)) {
    if (!modulok.includes(m[1])) {
      modulok.push(m[1]);
      Bejar(m[1]);
    }
  }
};
Bejar("oldal.js");
const kJel = "<!-- modulok -->";
if (!html.includes(kJel)) throw new Error(`index.html: no ${kJel}`);
writeFileSync(join(ki, "index.html"), html.replace(kJel, modulok.map((m) => `<link rel="modulepreload" href="${m}">`).join("\n")));
