// The site's service worker: keeps every file of one version of the lesson, so that after the first visit the
// lesson starts with no network at all. A new version, told apart by its digest, is fetched on a start with a
// connection and used from the next start on. It asks only this site's own folder for anything, and answers only
// for the lesson's own files: anything else in the folder (a worksheet, a PDF beside the lesson) is the server's.
// It sets no navigation preload: a start comes from the cache, and a preload would fetch the page every time.
'use strict';

const VERSION = '6ffd3d13168916e7';
// Each file (relative to this script, which lies in the site's folder) with its length and SHA-256: only a whole
// copy of this version's file is ever kept or served.
const FILES = new Map(Object.entries({
  "icons/escalator-lesson-192.png": {"size": 11072, "sha256": "4f9696953e1796f60493717ceec5206b0a2e3a443a25a265f4067b3c57075bdf"},
  "icons/escalator-lesson-512.png": {"size": 32071, "sha256": "a3676a6ea3deaa8f2f64a4c096872b9db5050ac70bcda087134d5cbddfd80e80"},
  "icons/escalator-lesson-maskable-512.png": {"size": 19921, "sha256": "39ece49baac7a87a280e0986459d14f117ea1a3b842345c47013d2313ba51d91"},
  "index.html": {"size": 231177, "sha256": "a4266e5718fbf2d4984898908693bef3d95d147eae5a95376a332f807708da34"},
  "manifest.webmanifest": {"size": 814, "sha256": "7cc4d7f1edd0a48dcf87c6b342aab18523a683ac6c3fbcd17e5ec6dccad4363a"},
  "version.txt": {"size": 17, "sha256": "94760695f115345be3186e3f20a161b1423b69a082769ec3bc4fd7cbd7160274"}
}));
const SCOPE = self.registration.scope;
// The cache names carry the folder: copies of the site in two folders of one server leave each other alone.
const PREFIX = `escalator-lesson ${SCOPE} `;
const CACHE = PREFIX + VERSION;

// The lesson's file an address asks for, or null. The folder itself is the page; a query or a hash changes nothing.
function fileOf(address) {
  const url = new URL(address);
  url.search = '';
  url.hash = '';
  if (!url.href.startsWith(SCOPE)) return null;
  const file = url.href.slice(SCOPE.length) || 'index.html';
  return FILES.has(file) ? file : null;
}

// Whether a response holds this version's file, byte for byte: a server in the middle of an upload hands out
// files cut short, or the last version's, as a plain 200.
async function isWhole(file, response) {
  if (!response || !response.ok) return false;
  const bytes = await response.clone().arrayBuffer();
  if (bytes.byteLength !== FILES.get(file).size) return false;
  const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(hash, (b) => b.toString(16).padStart(2, '0')).join('') === FILES.get(file).sha256;
}

// This version's whole file from the network, or an error. The browser's HTTP cache is asked first, also under
// the addresses the lesson's windows were opened by: on a first visit it holds the page the browser has just
// fetched, which then comes once, not twice. Past that cache ('reload') when what it holds is not this version's.
async function fetchWhole(file, opened = []) {
  const tries = [...opened.filter((address) => fileOf(address) === file), file].map((address) => [address, 'force-cache']);
  for (const [address, cache] of [...tries, [file, 'reload']]) {
    const response = await fetch(address, {cache}).catch(() => null);
    if (await isWhole(file, response)) return response;
  }
  throw new Error(`${file}: no whole copy of version ${VERSION} on the server`);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    // Every file whole before any is kept; else this version is not taken, and the last one goes on serving.
    const windows = await self.clients.matchAll({type: 'window', includeUncontrolled: true});
    const files = [...FILES.keys()];
    const responses = await Promise.all(files.map((file) => fetchWhole(file, windows.map((w) => w.url))));
    const cache = await caches.open(CACHE);
    try {
      await Promise.all(files.map((file, i) => cache.put(file, responses[i])));
    } catch (error) {
      await caches.delete(CACHE);  // no version half kept (a full disk, say)
      throw error;
    }
    // The page holds all its code and pictures, so a page already running needs nothing of the last version:
    // this one takes over at once, and the next start is served by it.
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
  })());
});

// What the cache lacks is fetched again, for the next start without a network.
async function refill(cache) {
  const held = new Set((await cache.keys()).map((request) => request.url));
  const missing = [...FILES.keys()].filter((file) => !held.has(new URL(file, SCOPE).href));
  await Promise.all(missing.map(async (file) => cache.put(file, await fetchWhole(file))));
}

// The kept copy if it is whole. Else (Cache Storage emptied by a partial clear of site data, a copy damaged on the
// disk, which is dropped) the network's answer; once that has been given, and if it is this version's, the cache
// is filled again from it and the server. Only then is the cache opened: opening makes it, and a cache the next
// version has just deleted must not come back empty.
async function answer(file, request) {
  const kept = await caches.match(file, {cacheName: CACHE});
  if (await isWhole(file, kept)) return {response: kept, later: null};
  if (kept) await (await caches.open(CACHE)).delete(file);
  const response = await fetch(request);
  const copy = response.clone();
  const later = (async () => {
    if (!(await isWhole(file, copy))) return;  // the server has moved on, or is mid-upload: the next start
    const cache = await caches.open(CACHE);
    await cache.put(file, copy);
    await refill(cache);
  })();
  return {response, later};
}

self.addEventListener('fetch', (event) => {
  const file = event.request.method === 'GET' && fileOf(event.request.url);
  if (!file) return;  // not the lesson's: it goes on as if there were no worker
  const answered = answer(file, event.request);
  event.respondWith(answered.then((a) => a.response));
  event.waitUntil(answered.then((a) => a.later).catch(() => {}));  // offline: the next start with a connection
});
