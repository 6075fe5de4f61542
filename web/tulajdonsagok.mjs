// Writes the module KI that exports kTulajdonsagok, the exercise properties
// of src/feladatsor/tulajdonsagok.inc in its order (that of the options):
// [{nev, angol, fajta, cimke}], the spellings, the kind ("kTartomany",
// "kIgenNem", "kNormalforma") and the catalog identifier of the page's label.
// The table stays the one place of the properties; this is the page's copy.
//   node tulajdonsagok.mjs TULAJDONSAGOK.inc KI
import {readFileSync, writeFileSync} from "node:fs";

const [tabla, ki] = process.argv.slice(2);
const sorok = [...readFileSync(tabla, "utf8").matchAll(
  /^TULAJDONSAG\((k\w+), "([a-z-]*)", "([a-z-]*)", (kTartomany|kIgenNem|kNormalforma), (k\w+), \w+, .*\)$/gm)];
const szam = readFileSync(tabla, "utf8").split("\n").filter((l) => l.startsWith("TULAJDONSAG(")).length;
if (sorok.length === 0 || sorok.length !== szam) throw new Error(`${tabla}: ${szam - sorok.length} rows not read`);
const tulajdonsagok = sorok.map(([, , nev, angol, fajta, cimke]) => ({nev, angol, fajta, cimke}));
writeFileSync(ki, "// Made by the build from src/feladatsor/tulajdonsagok.inc; do not edit.\n" +
  `export const kTulajdonsagok = ${JSON.stringify(tulajdonsagok)};\n`);
