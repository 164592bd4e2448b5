// The installable site, served from a subfolder by a local web server: the first visit installs it with the page
// fetched once, a start with the server gone runs a ride, a new version (another digest) arrives on the next
// start, no request goes to another origin, and over plain HTTP to a LAN address (no service worker there) the
// lesson still runs. A page cut short on the server, as during an upload, is never kept; a cache emptied or
// damaged on the device is filled again; files beside the lesson stay the server's.
// PAGE is the site's folder here (build-web/dist/site).
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { networkInterfaces, tmpdir } from 'node:os';
import { join } from 'node:path';
import { StaticServer } from '../driver/server.mjs';
import { press, waitFor, rideAtLeast, sleep } from '../lesson.mjs';

const FOLDER = '/school/lesson/';  // a subfolder, as on a school's server
const digestOf = (site) => readFileSync(join(site, 'version.txt'), 'utf8').trim();
const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');
const otherDigest = (digest) => digest.split('').reverse().join('') === digest ? '0'.repeat(digest.length) : digest.split('').reverse().join('');

// Every file of a site's folder but the worker itself, with its SHA-256: what the worker must keep, byte for byte.
function filesOf(folder) {
  const files = {};
  for (const name of readdirSync(folder, { recursive: true }).map(String).sort()) {
    if (name !== 'sw.js' && statSync(join(folder, name)).isFile()) files[name] = sha256(readFileSync(join(folder, name)));
  }
  return files;
}

// The same site under another digest, as after a change to the lesson and make dist: the worker's list gets the
// new files' lengths and hashes.
function writeVersion(site, target, digest) {
  rmSync(target, { recursive: true, force: true });
  cpSync(site, target, { recursive: true });
  const old = digestOf(site);
  for (const name of ['index.html', 'sw.js', 'version.txt']) {
    const text = readFileSync(join(target, name), 'utf8');
    assert.ok(text.includes(old), `${name} carries the digest ${old}`);
    writeFileSync(join(target, name), text.replaceAll(old, digest));
  }
  const sw = readFileSync(join(target, 'sw.js'), 'utf8');
  const listed = /^const FILES = new Map\(Object\.entries\((\{.*?^\})\)\);$/ms.exec(sw);
  assert.ok(listed, "sw.js: the worker's list of files");
  const files = JSON.parse(listed[1]);
  for (const name of Object.keys(files)) {
    const bytes = readFileSync(join(target, name));
    files[name] = { size: bytes.length, sha256: sha256(bytes) };
  }
  writeFileSync(join(target, 'sw.js'), sw.replace(listed[1], JSON.stringify(files)));
}

// A file of the site's folder cut to its first half on the server, as while it is uploaded; gives the way back.
function cutShort(folder, name) {
  const whole = readFileSync(join(folder, name));
  writeFileSync(join(folder, name), whole.subarray(0, Math.floor(whole.length / 2)));
  return () => writeFileSync(join(folder, name), whole);
}

// A copy of the site in a subfolder of a local server, for one scenario: fn gets the server (started), the folder
// on disk and the lesson's address; everything is taken down after it.
async function hosted(site, fn) {
  const root = mkdtempSync(join(tmpdir(), 'lesson-site-'));
  const folder = join(root, ...FOLDER.split('/').filter(Boolean));
  cpSync(site, folder, { recursive: true });
  const server = new StaticServer(root);
  try {
    await server.start();
    return await fn({ server, folder, url: `http://127.0.0.1:${server.port}${FOLDER}` });
  } finally {
    await server.stop();
    rmSync(root, { recursive: true, force: true });
  }
}

const ready = (page, what) =>
  waitFor(page, () => document.documentElement.dataset.lesson === 'ready', 30000, `the lesson ready (${what})`);
const shownDigest = (page) => page.evaluate(() => document.querySelector('meta[name="lesson-digest"]').content);

// A start of the lesson as a pupil makes it: from another page, the lesson's address.
async function start(page, url) {
  await page.goto('about:blank');
  await page.goto(url);
}

// The worker's state as the page sees it: active, and the names of the caches it keeps. Active is activating or
// activated: from then on a start goes to that worker, which answers once activated. (A page of WebKit's may go on
// seeing 'activating' for good when the worker was activated while the page was being loaded.)
const workerState = (page) => page.evaluate(async () => {
  if (!('serviceWorker' in navigator)) return { supported: false };
  const registration = await navigator.serviceWorker.getRegistration();
  return {
    supported: true,
    active: Boolean(registration && registration.active),
    controlled: Boolean(navigator.serviceWorker.controller),
    caches: await caches.keys(),
    // For a failure's message: where each worker of the registration stands.
    workers: registration ? ['installing', 'waiting', 'active'].map((k) => `${k}: ${registration[k] ? registration[k].state : '-'}`) : [],
  };
});

// What the caches hold, once they are only this version's: each file (relative to the site's folder) with the
// SHA-256 of its body. A cache the worker may be deleting is never opened: opening one makes it again.
const cached = (page, digest) => page.evaluate(async (folder, digest) => {
  const names = await caches.keys();
  if (names.length !== 1 || !names[0].endsWith(` ${digest}`)) return { names };
  const hex = (buffer) => Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
  const cache = await caches.open(names[0]);
  const files = {};
  for (const request of await cache.keys()) {
    const body = await (await cache.match(request)).arrayBuffer();
    files[request.url.slice(new URL(folder, location.href).href.length)] = hex(await crypto.subtle.digest('SHA-256', body));
  }
  return { names, files };
}, FOLDER, digest);

// Polls until the caches are exactly one, of this version, holding every file of the folder whole.
async function waitForCached(page, digest, files, what) {
  const deadline = Date.now() + 30000;
  // In file order: a driver may hand an object's keys over in any order.
  const sorted = (o) => JSON.stringify(Object.entries(o).sort(([a], [b]) => (a < b ? -1 : 1)));
  let last;
  for (;;) {
    const state = await workerState(page);
    last = state.active ? await cached(page, digest) : { worker: state };
    if (last.files && sorted(last.files) === sorted(files)) return;
    if (Date.now() > deadline) {
      throw new Error(`timed out waiting for ${what}; want ${JSON.stringify(files)}, have ${JSON.stringify(last)}`);
    }
    await sleep(100);
  }
}

// In the page: asks for the worker as a start does (registers it, and looks for a new version when one is
// active), then waits for what comes of a version found: 'activated', 'redundant' (not taken) or 'none'.
const tryInstall = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.register('sw.js');
  if (registration.active && !registration.installing && !registration.waiting) await registration.update();
  const worker = registration.installing || registration.waiting;
  if (!worker) return 'none';
  await new Promise((resolve) => {
    const settled = () => { if (worker.state === 'activated' || worker.state === 'redundant') resolve(); };
    worker.addEventListener('statechange', settled);
    settled();
  });
  return worker.state;
});

// The server's log of requests for the page itself: the folder or its index.html, with any query.
const pageFetches = (server) => server.requests.filter((r) => /^GET \/school\/lesson\/(index\.html)?(\?.*)?$/.test(r));

// A ride of the lesson as a pupil starts it: the time runs.
async function ride(page, what) {
  await press(page, 'Cmdスタート');
  await waitFor(page, rideAtLeast, 15000, `the ride to run (${what})`, 2);
}

// Installs the site on a first visit and waits until every file is kept; false where the engine has no worker.
async function install(page, url, site) {
  await page.goto(url);
  await ready(page, 'first visit');
  if (!(await workerState(page)).supported) return false;
  await waitForCached(page, digestOf(site), filesOf(site), 'the worker installed with every file kept');
  return true;
}
const noWorker = (engine) => `${engine} offers no service worker to pages of 127.0.0.1`;

function lanAddress() {
  for (const list of Object.values(networkInterfaces())) {
    for (const a of list || []) if (a.family === 'IPv4' && !a.internal) return a.address;
  }
  return null;
}

// How a device's copy of the site is spoilt while its worker stays registered.
const SPOILT = [
  {
    name: 'Cache Storage emptied (a partial clear of site data, an extension)',
    spoil: async () => { for (const name of await caches.keys()) await caches.delete(name); },
  },
  {
    name: 'the kept page cut short on the disk',
    spoil: async () => {
      const cache = await caches.open((await caches.keys())[0]);
      const kept = await cache.match('index.html');
      const text = await kept.text();
      await cache.put('index.html', new Response(text.slice(0, text.length / 2), { headers: kept.headers }));
    },
  },
];

// The lesson's own addresses, which the worker answers with no network, and files beside it, which it leaves to
// the server.
const OWN = ['', 'index.html', '?class=2-1', 'index.html?class=2-1#top', '#top'];
const BESIDE = [
  { name: 'worksheet.html', body: '<!doctype html><title>worksheet</title><p>ワークシート 1</p>', shows: 'ワークシート 1' },
  { name: 'handouts/notes.txt', body: 'handout for the escalator lesson', shows: 'handout for the escalator lesson' },
];

export const scenarios = [
  {
    name: 'installs from a subfolder with the page fetched once, starts and rides with the server gone, takes a new version on the next start',
    timeout: 240000,
    fresh: true,
    async run({ page, file: site, engine, skip }) {
      const first = digestOf(site);
      const second = otherDigest(first);
      if (page.requests) page.requests.length = 0;
      await hosted(site, async ({ server, folder, url }) => {
        const origin = new URL(url).origin;
        // The first visit: the lesson runs at once, and the worker keeps every file, whole.
        if (!(await install(page, url, site))) return skip(noWorker(engine));
        assert.equal(await shownDigest(page), first);
        // The install takes the page the browser has just fetched: it comes from the server once. MiniBrowser
        // under its driver runs an ephemeral session with no HTTP cache, so there the worker must fetch it again
        // (started by hand, with a profile, it fetches the page once too).
        if (engine === 'webkit') console.log(`# webkit: the first visit fetched the page ${pageFetches(server).length} times (no HTTP cache under the driver)`);
        else assert.deepEqual(pageFetches(server), [`GET ${FOLDER}`], 'the first visit fetched the page once');

        if (engine === 'chromium') {
          // The browser's own verdict: installable, with nothing wrong in the manifest.
          const session = await page.page.createCDPSession();
          const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
          assert.deepEqual(installabilityErrors, [], 'Chromium names installability errors');
          const { errors } = await session.send('Page.getAppManifest');
          assert.deepEqual(errors, [], 'Chromium finds errors in the manifest');
          await session.detach();
        }

        // A start with no server: everything comes from the worker, and a ride runs.
        await server.stop();
        await start(page, url);
        await ready(page, 'start with the server stopped');
        assert.equal((await workerState(page)).controlled, true, 'the page is served by the worker');
        assert.equal(await shownDigest(page), first);
        await ride(page, 'offline');

        // A new version on the server: a start with a connection still shows the kept one and fetches the new one...
        writeVersion(site, folder, second);
        await server.start();
        await start(page, url);
        await ready(page, 'start with a new version on the server');
        assert.equal(await shownDigest(page), first, 'the kept version serves the start that finds the new one');
        await waitForCached(page, second, filesOf(folder), 'the new version cached and the old one gone');

        // ...which the next start uses, also with the server gone again.
        await server.stop();
        await start(page, url);
        await ready(page, 'the next start');
        assert.equal(await shownDigest(page), second, 'the next start has the new version');
        await ride(page, 'the new version offline');

        // Only the site's folder was ever asked for anything.
        const outside = server.requests.filter((r) => !r.startsWith(`GET ${FOLDER}`));
        assert.deepEqual(outside, [], 'requests to the server outside the site folder');
        assert.ok(server.requests.some((r) => r.endsWith('/sw.js')), 'the server log saw the worker fetched');
        const inPage = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => e.name));
        if (page.requests) assert.ok(page.requests.some((u) => u.startsWith(origin + FOLDER)), "the browser's request log saw the site");
        const seen = [...(page.requests || []), ...inPage];
        const foreign = seen.filter((u) => !u.startsWith(origin + FOLDER) && !/^(data|blob|about):/.test(u));
        assert.deepEqual(foreign, [], 'requests that left for another origin');
      });
    },
  },
  {
    name: 'a new version whose page is cut short on the server is not taken; the kept one serves until the upload is whole',
    timeout: 180000,
    fresh: true,
    async run({ page, file: site, engine, skip }) {
      const first = digestOf(site);
      const second = otherDigest(first);
      await hosted(site, async ({ server, folder, url }) => {
        if (!(await install(page, url, site))) return skip(noWorker(engine));
        writeVersion(site, folder, second);
        const finish = cutShort(folder, 'index.html');
        // A start during the upload: the kept version shows, and the new one is tried and refused.
        await start(page, url);
        await ready(page, 'a start during the upload');
        assert.equal(await shownDigest(page), first);
        assert.equal(await tryInstall(page), 'redundant', 'the version with a cut page was refused');
        await waitForCached(page, first, filesOf(site), 'the kept version, whole, after the refused one');
        // With the server gone, the kept version still starts and rides.
        await server.stop();
        await start(page, url);
        await ready(page, 'a start offline after the refused version');
        assert.equal(await shownDigest(page), first);
        await ride(page, 'the kept version offline');
        // The upload finished: the next start with a connection takes the new version, whole.
        finish();
        await server.start();
        await start(page, url);
        await ready(page, 'a start after the upload');
        await waitForCached(page, second, filesOf(folder), 'the new version cached once whole');
        await server.stop();
        await start(page, url);
        await ready(page, 'the start after that, offline');
        assert.equal(await shownDigest(page), second);
      });
    },
  },
  {
    name: 'a first visit that gets a page cut short keeps nothing; the first visit after the upload installs it whole',
    timeout: 120000,
    fresh: true,
    async run({ page, file: site, engine, skip }) {
      await hosted(site, async ({ server, folder, url }) => {
        const finish = cutShort(folder, 'index.html');
        await page.goto(url);
        await waitFor(page, () => document.documentElement.dataset.lesson === 'damaged', 30000, 'the damaged message');
        if (!(await workerState(page)).supported) return skip(noWorker(engine));
        assert.equal(await tryInstall(page), 'redundant', 'the worker refused the cut page');
        const state = await workerState(page);
        assert.equal(state.active, false, 'no worker is active');
        assert.deepEqual(state.caches, [], 'nothing was kept');
        finish();
        await start(page, url);
        await ready(page, 'the visit after the upload');
        await waitForCached(page, digestOf(site), filesOf(site), 'the whole site kept');
        await server.stop();
        await start(page, url);
        await ready(page, 'a start offline');
      });
    },
  },
  {
    name: 'a copy on the device emptied or damaged is filled again on the next start with a connection',
    timeout: 180000,
    fresh: true,
    async run({ page, file: site, engine, skip }) {
      for (const { name, spoil } of SPOILT) {
        await hosted(site, async ({ server, url }) => {
          if (!(await install(page, url, site))) return skip(noWorker(engine));
          await page.evaluate(spoil);
          await start(page, url);
          await ready(page, `a start online after: ${name}`);
          assert.equal(await shownDigest(page), digestOf(site), name);
          await waitForCached(page, digestOf(site), filesOf(site), `every file kept again after: ${name}`);
          await server.stop();
          await start(page, url);
          await ready(page, `a start offline after: ${name}`);
        });
      }
    },
  },
  {
    name: "the worker answers the lesson's own addresses and leaves files beside the lesson to the server",
    timeout: 180000,
    fresh: true,
    async run({ page, file: site, engine, skip }) {
      await hosted(site, async ({ server, folder, url }) => {
        if (!(await install(page, url, site))) return skip(noWorker(engine));
        for (const { name, body } of BESIDE) {
          mkdirSync(join(folder, name, '..'), { recursive: true });
          writeFileSync(join(folder, name), body);
        }
        for (const { name, shows } of BESIDE) {
          await start(page, url + name);
          const shown = await waitFor(page, () => document.readyState === 'complete' && document.body.innerText, 20000,
            `${name} shown`);
          assert.ok(shown.includes(shows), `${name}: the server's file, not the lesson: ${JSON.stringify(shown.slice(0, 200))}`);
        }
        await server.stop();
        for (const address of OWN) {
          await start(page, url + address);
          await ready(page, `${FOLDER}${address} offline`);
          assert.equal(await shownDigest(page), digestOf(site), address);
        }
      });
    },
  },
  {
    name: 'over plain HTTP to a LAN address (no service worker there) the lesson runs',
    timeout: 90000,
    async run({ page, file: site, skip }) {
      const address = lanAddress();
      if (!address) return skip('this machine has no LAN address');
      const root = mkdtempSync(join(tmpdir(), 'lesson-lan-'));
      cpSync(site, join(root, ...FOLDER.split('/').filter(Boolean)), { recursive: true });
      const server = new StaticServer(root, address);
      try {
        await server.start();
        await page.goto(`http://${address}:${server.port}${FOLDER}`);
        await ready(page, 'plain HTTP');
        const state = await page.evaluate(() => ({ secure: window.isSecureContext, worker: 'serviceWorker' in navigator }));
        assert.equal(state.secure, false, 'a LAN address over plain HTTP is not a secure context');
        await ride(page, 'plain HTTP');
        assert.deepEqual(server.requests.filter((r) => r.endsWith('/sw.js')), [], 'no worker was asked for');
      } finally {
        await server.stop();
        rmSync(root, { recursive: true, force: true });
      }
    },
  },
];
