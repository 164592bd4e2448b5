// The site's service worker: keeps every file of one version of the lesson, so that after the first visit the
// lesson starts with no network at all. A new version, told apart by its digest, is fetched on a start with a
// connection and used from the next start on. It asks only this site's own folder for anything.
'use strict';

const VERSION = 'fbde777b783e73e5';
const FILES = ["icons/escalator-lesson-192.png", "icons/escalator-lesson-512.png", "icons/escalator-lesson-maskable-512.png", "index.html", "manifest.webmanifest", "version.txt"];  // relative to this script, which lies in the site's folder
// The cache names carry the folder: copies of the site in two folders of one server leave each other alone.
const PREFIX = `escalator-lesson ${self.registration.scope} `;
const CACHE = PREFIX + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    // Past the browser's HTTP cache; and only a page of this very version: a server in the middle of an upload
    // may still hand out the last version's page, which must not be kept under this version's name.
    const responses = await Promise.all(FILES.map(async (file) => {
      const response = await fetch(new Request(file, {cache: 'no-cache'}));
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      return [file, response];
    }));
    const [, page] = responses.find(([file]) => file === 'index.html');
    if (!(await page.clone().text()).includes(`<meta name="lesson-digest" content="${VERSION}">`)) {
      throw new Error('index.html is of another version');
    }
    const cache = await caches.open(CACHE);
    await Promise.all(responses.map(([file, response]) => cache.put(file, response)));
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

self.addEventListener('fetch', (event) => {
  const request = event.request;
  // Anything but this folder's own files goes on as if there were no worker; the page asks for nothing else.
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // Every page of the folder is the lesson; a query string changes nothing.
    const kept = await cache.match(request.mode === 'navigate' ? 'index.html' : request, {ignoreSearch: true});
    return kept || fetch(request);
  })());
});
