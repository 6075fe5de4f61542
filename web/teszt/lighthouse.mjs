// Lighthouse (the version the lock file pins) on the page with a task in its
// link, in Debian's Chromium: each preset (mobile, the default, and desktop)
// run `db` times, and the median of each figure taken.
//   node lighthouse.mjs OLDAL FELADAT [DB]
// OLDAL: the built page folder; FELADAT: the task file put in the link; DB
// (default 3) the runs per preset. Prints one line per preset.
import {readFileSync, realpathSync} from "node:fs";
import {resolve} from "node:path";
import {fileURLToPath} from "node:url";
import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";
import desktopConfig from "lighthouse/core/config/desktop-config.js";
import {Kiszolgal} from "./szerver.mjs";

export const kKategoriak = ["performance", "accessibility", "best-practices"];
const kMetrikak = ["cumulative-layout-shift", "first-contentful-paint", "largest-contentful-paint",
                   "total-blocking-time", "speed-index"];

const Median = (l) => [...l].sort((a, b) => a - b)[Math.floor(l.length / 2)];

// The median over `db` runs at `url` of each category's score and each
// metric's value (ms; layout shift unitless), for the preset "mobile" or
// "desktop".
export async function Lighthouse(url, preset, db = 3) {
  const futasok = [];
  for (let i = 0; i < db; ++i) {
    const chrome = await chromeLauncher.launch({
      chromePath: "/usr/bin/chromium",
      chromeFlags: ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                    "--disable-background-networking", "--disable-component-update", "--disable-sync"],
    });
    try {
      const eredmeny = await lighthouse(url, {port: chrome.port, output: "json", logLevel: "error",
                                              onlyCategories: kKategoriak},
                                        preset === "desktop" ? desktopConfig : undefined);
      const lhr = eredmeny.lhr;
      if (lhr.runtimeError) throw new Error(`lighthouse: ${lhr.runtimeError.code}: ${lhr.runtimeError.message}`);
      futasok.push({
        ...Object.fromEntries(kKategoriak.map((k) => [k, lhr.categories[k].score])),
        ...Object.fromEntries(kMetrikak.map((m) => [m, lhr.audits[m].numericValue])),
      });
    } finally {
      await chrome.kill();
    }
  }
  return Object.fromEntries(Object.keys(futasok[0]).map((k) => [k, Median(futasok.map((f) => f[k]))]));
}

// The page's address with the task of `bajtok` in its link.
export const FeladatLink = (cim, bajtok) => cim + "#feladat=" + [...bajtok].map((b) => "%" + b.toString(16).padStart(2, "0")).join("");

// One line of the figures of `m` for `preset`.
export const Sor = (preset, db, m) =>
  `lighthouse ${preset} (median of ${db}): performance ${m.performance.toFixed(2)}, ` +
  `accessibility ${m.accessibility.toFixed(2)}, best practices ${m["best-practices"].toFixed(2)}; ` +
  `layout shift ${m["cumulative-layout-shift"].toFixed(3)}, first paint ${m["first-contentful-paint"].toFixed(0)} ms, ` +
  `largest paint ${m["largest-contentful-paint"].toFixed(0)} ms, blocking ${m["total-blocking-time"].toFixed(0)} ms, ` +
  `speed index ${m["speed-index"].toFixed(0)} ms`;

if (process.argv[1] && realpathSync(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [oldalDir, feladat, db = "3"] = process.argv.slice(2);
  const {szerver, cim} = await Kiszolgal(resolve(oldalDir));
  const url = FeladatLink(cim, readFileSync(feladat));
  for (const preset of ["mobile", "desktop"]) console.log(Sor(preset, Number(db), await Lighthouse(url, preset, Number(db))));
  szerver.close();
}
