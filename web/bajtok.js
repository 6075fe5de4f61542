// Bytes and text: the task is kept as bytes; the link carries them
// percent-encoded, the examples as hexadecimal.

export const kodolo = new TextEncoder();
export const dekodolo = new TextDecoder("utf-8");

export function HexabolBajtok(hexa) {
  const b = new Uint8Array(hexa.length / 2);
  for (let i = 0; i < b.length; ++i) b[i] = parseInt(hexa.substr(2 * i, 2), 16);
  return b;
}

export function EgyenloE(a, b) {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
  return true;
}

// Lets the browser handle input and draw a frame before the next piece of work.
export const Szunet = () => new Promise((ok) => setTimeout(ok, 0));

// Each byte as a URL carries it: the unreserved characters as they are,
// every other byte as %HH.
const kSzazalek = Array.from({length: 256}, (_, c) => {
  const k = String.fromCharCode(c);
  return /[A-Za-z0-9\-._~]/.test(k) ? k : "%" + c.toString(16).toUpperCase().padStart(2, "0");
});

// Percent-encodes every byte but the unreserved characters of a URL.
export function SzazalekKodol(bajtok) {
  const reszek = [];
  for (let i = 0; i < bajtok.length; i += 8192) {
    let s = "";
    for (const c of bajtok.subarray(i, i + 8192)) s += kSzazalek[c];
    reszek.push(s);
  }
  return reszek.join("");
}

// The value of a hexadecimal digit's character code, or -1.
function HexaJegy(c) {
  if (c >= 48 && c <= 57) return c - 48;
  if (c >= 65 && c <= 70) return c - 55;
  if (c >= 97 && c <= 102) return c - 87;
  return -1;
}

// The bytes of a percent-encoded text: %HH is one byte, anything else its UTF-8.
function SzazalekDekodol(s) {
  const ki = new Uint8Array(s.length * 3);
  let n = 0;
  for (let i = 0; i < s.length;) {
    const c = s.charCodeAt(i);
    if (c === 37 && i + 2 < s.length) {
      const f = HexaJegy(s.charCodeAt(i + 1)), a = HexaJegy(s.charCodeAt(i + 2));
      if (f >= 0 && a >= 0) {
        ki[n++] = f * 16 + a;
        i += 3;
        continue;
      }
    }
    if (c < 128) {
      ki[n++] = c;
      ++i;
    } else {
      const k = String.fromCodePoint(s.codePointAt(i));
      const b = kodolo.encode(k);
      ki.set(b, n);
      n += b.length;
      i += k.length;
    }
  }
  return ki.slice(0, n);
}

// The same in pieces of `kDarab` characters, each in a task of its own, so
// that a link of a million characters keeps the page responsive.
const kDarab = 100000;
export async function SzazalekDekodolDarabonkent(s) {
  const darabok = [];
  for (let i = 0; i < s.length;) {
    let j = Math.min(s.length, i + kDarab);
    // Never inside %HH or a surrogate pair.
    if (j < s.length) {
      if (s[j - 1] === "%") j -= 1;
      else if (s[j - 2] === "%") j -= 2;
      else if (/[\uD800-\uDBFF]/.test(s[j - 1])) j -= 1;
    }
    darabok.push(SzazalekDekodol(s.slice(i, j)));
    i = j;
    if (i < s.length) await Szunet();
  }
  const ki = new Uint8Array(darabok.reduce((n, d) => n + d.length, 0));
  let n = 0;
  for (const d of darabok) {
    ki.set(d, n);
    n += d.length;
  }
  return ki;
}
