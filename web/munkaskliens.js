// The page's side of the worker (munkas.js): it owns the worker, the
// sequence of each kind of request and the rule of restarting. The worker
// does one thing at a time, in the order asked; a task's verdict and
// explanation, an answer's grade and a new exercise are asked here, and each
// answer still wanted goes to the part that registered for its kind
// (Valaszra):
//   "dontes", "magyarazat", "hiba"  the newest task's answers (hiba: the
//                 library stopped, {uzenet}, the message or null)
//   "ertekeles"   the newest grading's answer
//   "uj"          the newest new exercise's answer ({kivetel} when the
//                 library stopped: the message or null)
//   "ujElveszett" the new exercise asked went with a stopped worker
//   "feladatUjra" the task owed by a stopped worker is to be asked again
// The restart rule: a worker still busy with a task when a newer one comes is
// stopped, and a new exercise being drawn behind it is asked of the next
// worker; the library built for the browser stops on its first exception,
// so after a failure the worker is stopped, and a task it still owed is
// asked again (of a fresh one).

const kezelok = {};
export const Valaszra = (fajta, Kezel) => { kezelok[fajta] = Kezel; };

let munkas = null;
let foglalt = false;   // the answer to a task is still to come
let sorszam = 0;       // of the last task sent; older answers are dropped
let ertekelesSorszam = 0;
let ujSorszam = 0;     // of the last new exercise asked; older answers are dropped
let ujKeres = null;    // that request while its answer is still to come: {kert, mag, keres}

function MunkasIndit() {
  munkas = new Worker("munkas.js");
  munkas.onmessage = (e) => Valasz(e.data);
  munkas.onerror = (e) => {
    e.preventDefault();
    const uzenet = e.message || null;
    // The worker does one thing at a time: a task being judged is what failed.
    if (ujKeres && !foglalt) UjValasz({sorszam: ujSorszam, kivetel: uzenet});
    else Valasz({sorszam, fajta: "hiba", uzenet});
  };
}

function Kuld(uzenet, atad = []) {
  if (!munkas) MunkasIndit();
  munkas.postMessage(uzenet, atad);
}

function MunkasLeallit() {
  if (munkas) munkas.terminate();
  munkas = null;
  foglalt = false;
  // A new exercise still being drawn goes with the worker.
  if (ujKeres) {
    ujKeres = null;
    kezelok.ujElveszett?.();
  }
}

// Whether `s` is the newest task's number: the explanation of an older one
// stops drawing.
export const Legujabb = (s) => s === sorszam;

// Asks the verdict and the explanation of the task `bajtok`, read from the
// file `nev`, its text in `nyelv`; no task when `bajtok` is null. Returns the
// task's number. Only the newest task's answers are handed on.
export function FeladatKer(bajtok, nev, nyelv) {
  ++sorszam;
  // A worker still busy with an older task is stopped: only the newest counts.
  // A new exercise being drawn behind it is asked of the next worker.
  if (foglalt) {
    const ujUjra = ujKeres;
    ujKeres = null;
    MunkasLeallit();
    if (ujUjra) UjKuld(ujUjra);
  }
  if (!bajtok) return sorszam;
  foglalt = true;
  // A copy of the task, handed over rather than copied once more.
  const masolat = bajtok.slice();
  Kuld({sorszam, bajtok: masolat, nev, nyelv}, [masolat.buffer]);
  return sorszam;
}

// Asks the grade of the answer `valasz` to the task `bajtok`, its messages
// in `nyelv`.
export function ErtekelesKer(bajtok, valasz, nyelv) {
  ++ertekelesSorszam;
  const masolat = bajtok.slice();
  Kuld({fajta: "ertekel", sorszam: ertekelesSorszam, bajtok: masolat, valasz, nyelv}, [masolat.buffer]);
}

// Asks a new exercise of the request's JSON `kert` and the seed `mag`;
// `keres` comes back with the answer. A task the worker is still judging is
// judged first.
export function UjKer(kert, mag, keres) {
  UjKuld({kert, mag, keres});
}

function UjKuld(k) {
  ++ujSorszam;
  ujKeres = k;
  Kuld({fajta: "uj", sorszam: ujSorszam, ...k});
}

// The new exercise asked is no longer wanted: its answer is dropped.
export function UjElvet() {
  if (ujKeres) {
    ujKeres = null;
    ++ujSorszam;
  }
}

export const UjFolyik = () => ujKeres !== null;

function UjValasz(v) {
  if (v.sorszam !== ujSorszam || !ujKeres) return;
  ujKeres = null;
  kezelok.uj(v);
  if (v.kivetel === undefined) return;
  // The library built for the browser stops on its first exception: a task
  // still owed is asked again of a fresh worker.
  const ujraKell = foglalt;
  MunkasLeallit();
  if (ujraKell) kezelok.feladatUjra();
}

function Valasz(v) {
  if (v.fajta === "ertekeles") {
    if (v.sorszam === ertekelesSorszam) kezelok.ertekeles(v);
    return;
  }
  if (v.fajta === "uj") {
    UjValasz(v);
    return;
  }
  if (v.sorszam !== sorszam) return;
  if (v.fajta === "magyarazat") foglalt = false;
  if (v.fajta === "hiba") MunkasLeallit();
  kezelok[v.fajta](v);
}
