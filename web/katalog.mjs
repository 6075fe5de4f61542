// Writes the script KI that defines KATALOG, the page's sentences of the
// library's catalogs as {hu: {identifier: text}, en: {...}}: every one whose
// identifier starts with kOldal and those the page's HTML names in data-uz.
// The catalogs stay the one place of every sentence; this is their copy for
// what the page shows before the worker has started (or where it cannot).
//   node katalog.mjs MAGYAR.inc ANGOL.inc INDEX.html KI
import {readFileSync, writeFileSync} from "node:fs";

const [magyar, angol, index, ki] = process.argv.slice(2);
const html = readFileSync(index, "utf8");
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
    if (!(uz in katalog[nyelv])) throw new Error(`${index}: ${uz} is in no ${nyelv} catalog`);
  }
}
// Only ASCII in the script, whatever encoding it is read in.
const szoveg = JSON.stringify(katalog).replace(/[\u007f-\uffff]/g, (c) => "\\u" + c.charCodeAt(0).toString(16).padStart(4, "0"));
writeFileSync(ki, `// Made by the build from src/nyelv/; do not edit.\nconst KATALOG = ${szoveg};\n`);
