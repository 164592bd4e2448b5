// The installable site, served from a subfolder by a local web server: the first visit installs it, a start
// with the server gone runs a ride, a new version (another digest) arrives on the next start, no request goes
// to another origin, and over plain HTTP to a LAN address (no service worker there) the lesson still runs.
// PAGE is the site's folder here (dist/site).
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { networkInterfaces, tmpdir } from 'node:os';
import { join } from 'node:path';
import { StaticServer } from '../driver/server.mjs';
import { press, waitFor, rideAtLeast, sleep } from '../lesson.mjs';

const FOLDER = '/school/lesson/';  // a subfolder, as on a school's server
const digestOf = (site) => readFileSync(join(site, 'version.txt'), 'utf8').trim();

// The same site under another digest, as after a change to the lesson and make dist.
function writeVersion(site, target, digest) {
  rmSync(target, { recursive: true, force: true });
  cpSync(site, target, { recursive: true });
  const old = digestOf(site);
  for (const name of ['index.html', 'sw.js', 'version.txt']) {
    const text = readFileSync(join(target, name), 'utf8');
    assert.ok(text.includes(old), `${name} carries the digest ${old}`);
    writeFileSync(join(target, name), text.replaceAll(old, digest));
  }
}

const ready = (page, what) =>
  waitFor(page, () => document.documentElement.dataset.lesson === 'ready', 30000, `the lesson ready (${what})`);
const shownDigest = (page) => page.evaluate(() => document.querySelector('meta[name="lesson-digest"]').content);

// The worker's state as the page sees it: active, and the names of the caches it keeps.
const workerState = (page) => page.evaluate(async () => {
  if (!('serviceWorker' in navigator)) return { supported: false };
  const registration = await navigator.serviceWorker.getRegistration();
  return {
    supported: true,
    active: Boolean(registration && registration.active && registration.active.state === 'activated'),
    controlled: Boolean(navigator.serviceWorker.controller),
    caches: await caches.keys(),
  };
});

// Polls the worker until it keeps exactly this version's cache.
async function waitForCaches(page, digest, what) {
  const deadline = Date.now() + 30000;
  let last;
  for (;;) {
    last = await workerState(page);
    if (last.active && last.caches.length === 1 && last.caches[0].endsWith(` ${digest}`)) return;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}; worker: ${JSON.stringify(last)}`);
    await sleep(100);
  }
}

// A ride of the lesson as a pupil starts it: the time runs.
async function ride(page, what) {
  await press(page, 'Cmdスタート');
  await waitFor(page, rideAtLeast, 15000, `the ride to run (${what})`, 2);
}

function lanAddress() {
  for (const list of Object.values(networkInterfaces())) {
    for (const a of list || []) if (a.family === 'IPv4' && !a.internal) return a.address;
  }
  return null;
}

export const scenarios = [
  {
    name: 'installs from a subfolder, starts and rides with the server gone, takes a new version on the next start',
    timeout: 240000,
    async run({ page, file: site, engine, skip }) {
      const root = mkdtempSync(join(tmpdir(), 'lesson-site-'));
      const folder = join(root, ...FOLDER.split('/').filter(Boolean));
      cpSync(site, folder, { recursive: true });
      const server = new StaticServer(root);
      const first = digestOf(site);
      const second = first.split('').reverse().join('') === first ? '0'.repeat(first.length) : first.split('').reverse().join('');
      if (page.requests) page.requests.length = 0;
      try {
        await server.start();
        const origin = `http://127.0.0.1:${server.port}`;
        const url = origin + FOLDER;

        // The first visit: the lesson runs at once, and the worker keeps every file.
        await page.goto(url);
        await ready(page, 'first visit');
        assert.equal(await shownDigest(page), first);
        const state = await workerState(page);
        if (!state.supported) return skip(`${engine} offers no service worker to pages of ${origin}`);
        await waitForCaches(page, first, 'the worker installed with this version cached');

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
        await page.goto('about:blank');
        await page.goto(url);
        await ready(page, 'start with the server stopped');
        assert.equal((await workerState(page)).controlled, true, 'the page is served by the worker');
        assert.equal(await shownDigest(page), first);
        await ride(page, 'offline');

        // A new version on the server: a start with a connection still shows the kept one and fetches the new one...
        writeVersion(site, folder, second);
        await server.start();
        await page.goto('about:blank');
        await page.goto(url);
        await ready(page, 'start with a new version on the server');
        assert.equal(await shownDigest(page), first, 'the kept version serves the start that finds the new one');
        await waitForCaches(page, second, 'the new version cached and the old one gone');

        // ...which the next start uses, also with the server gone again.
        await server.stop();
        await page.goto('about:blank');
        await page.goto(url);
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
      } finally {
        await server.stop();
        rmSync(root, { recursive: true, force: true });
      }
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
