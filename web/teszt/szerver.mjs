// A static server of the built page's folder on the loopback address, as
// any static web server serves it: each file as it is, with its type.
import {readFileSync} from "node:fs";
import {createServer} from "node:http";
import {extname, join} from "node:path";

const kTipus = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
                ".wasm": "application/wasm"};

// Serves the folder `mappa`; resolves to the server and its address
// ("http://127.0.0.1:PORT/"). `Var(fajl)`, when given, may return a promise
// that the answer for the file waits on (a slow file).
export async function Kiszolgal(mappa, Var = () => null) {
  const szerver = createServer(async (kerdes, valasz) => {
    const ut = join(mappa, decodeURIComponent(new URL(kerdes.url, "http://x").pathname));
    const fajl = ut.endsWith("/") ? join(ut, "index.html") : ut;
    await Var(fajl);
    try {
      const tartalom = readFileSync(fajl);
      valasz.writeHead(200, {"Content-Type": kTipus[extname(fajl)] ?? "application/octet-stream"});
      valasz.end(tartalom);
    } catch {
      valasz.writeHead(404);
      valasz.end();
    }
  });
  await new Promise((ok) => szerver.listen(0, "127.0.0.1", ok));
  return {szerver, cim: `http://127.0.0.1:${szerver.address().port}/`};
}
