// The lesson's first picture against its floor (floor.html, written by make_floor_page.mjs: the stage at rest as
// one static picture): first contentful paint and largest contentful paint, as each engine reports them, from
// file:// and from the site on a local server (a first visit, and a second one that the service worker serves),
// in Chromium at 1x and 6x CPU throttling, Firefox and WebKit. The lesson's and the floor's loads are interleaved,
// in an order that alternates, so that the machine's load falls on both alike; the browser is pinned to the
// idlest cores. Prints a table; with --update FILE it replaces the "## First picture" section of FILE.
//   node bench/web/bench_first_picture.mjs [--update docs/benchmarks.md] [PAGE [SITE]]
// (LOADS=n, ENGINES=chromium,chromium-6x,firefox,webkit, PIN=n cores)
import { createServer } from 'node:http';
import { readFileSync, writeFileSync, existsSync, statSync } from 'node:fs';
import { createHash } from 'node:crypto';
import { join, dirname, resolve, relative } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { loadavg } from 'node:os';
import { launch } from '../../tests/web/driver/engines.mjs';
import { waitFor, afterPaint, sleep } from '../../tests/web/lesson.mjs';
import { tree, idlestCores, setAffinity, CORES } from './processes.mjs';
import { withSection } from './doc_sections.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const repo = join(here, '..', '..');
const args = process.argv.slice(2);
const updateAt = args.indexOf('--update');
const update = updateAt >= 0 ? resolve(args.splice(updateAt, 2)[1]) : null;
const lessonFile = resolve(args[0] || join(repo, 'build-web', 'escalator-lesson.html'));
const site = resolve(args[1] || join(repo, 'dist', 'site'));
const floorFile = join(here, 'floor.html');
const blank = pathToFileURL(join(here, 'blank.html')).href;
const LOADS = Number(process.env.LOADS || 11);
const PIN = Number(process.env.PIN || 2);
const TARGET = 1.2;
// Taller than the window, which fits it at its own size, with the 1x pictures: Chromium leaves out of its largest
// paint a picture that covers the whole viewport.
const VIEWPORT = { width: 800, height: 600 };
const CONFIGS = {
  chromium: { engine: 'chromium', throttle: 1 },
  'chromium-6x': { engine: 'chromium', throttle: 6 },
  firefox: { engine: 'firefox', throttle: 1 },
  webkit: { engine: 'webkit', throttle: 1 },
};
const configs = (process.env.ENGINES || Object.keys(CONFIGS).join(',')).split(',');
const say = (...m) => console.error('[first-picture]', ...m);
const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// A static server as a school's would be: the site's files, and the floor as the index of its own folders, with
// validators and no caching rule of its own. Every first visit takes a folder of its own (/1-lesson/, /1-floor/):
// no service worker and no cached copy there yet.
function serve() {
  const server = createServer((request, response) => {
    const [, folder, ...rest] = new URL(request.url, 'http://localhost').pathname.split('/');
    const name = rest.map(decodeURIComponent).filter((part) => part && part !== '..').join('/');
    const file = folder.endsWith('-floor') ? (name === '' ? floorFile : null) : join(site, name || 'index.html');
    if (!file || !existsSync(file) || !statSync(file).isFile()) return response.writeHead(404).end();
    const body = readFileSync(file);
    const tag = `"${createHash('sha1').update(body).digest('hex')}"`;
    const type = file.endsWith('.js') ? 'text/javascript' : file.endsWith('.webmanifest') ? 'application/manifest+json'
      : file.endsWith('.png') ? 'image/png' : file.endsWith('.txt') ? 'text/plain' : 'text/html; charset=utf-8';
    const headers = { 'Content-Type': type, ETag: tag, 'Last-Modified': statSync(file).mtime.toUTCString() };
    if (request.headers['if-none-match'] === tag) return response.writeHead(304, headers).end();
    response.writeHead(200, { ...headers, 'Content-Length': body.length });
    response.end(body);
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done({
    url: (folder) => `http://127.0.0.1:${server.address().port}/${folder}/`,
    close: () => new Promise((r) => { server.closeAllConnections(); server.close(r); }),
  })));
}

// The paints as the page's own performance timeline has them, in ms from navigation start (null where the engine
// reports none), read once the page has come to rest: the lesson ready, the floor loaded.
async function paints(p, lesson) {
  if (lesson) await waitFor(p, () => document.documentElement.dataset.lesson === 'ready', 60000, 'the lesson ready');
  else await waitFor(p, () => document.readyState === 'complete', 60000, 'the floor loaded');
  await waitFor(p, afterPaint, 10000, 'a paint');
  return p.evaluate(async () => {
    // An engine reports its paints once the frame is presented, which may come after the page's next frames.
    for (let tries = 0; tries < 60 && !performance.getEntriesByName('first-contentful-paint').length; tries++) {
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    const fcp = performance.getEntriesByName('first-contentful-paint')[0];
    const supported = (PerformanceObserver.supportedEntryTypes || []).includes('largest-contentful-paint');
    const lcp = !supported ? null : await new Promise((resolve) => {
      new PerformanceObserver((list) => {
        const all = list.getEntries();
        resolve(all[all.length - 1].startTime);
      }).observe({ type: 'largest-contentful-paint', buffered: true });
      setTimeout(() => resolve(null), 2000);
    });
    return { fcp: fcp ? fcp.startTime : null, lcp };
  });
}

// The first visit leaves the worker installed and every file of the site kept before the second.
const kept = (p) => waitFor(p, async () => {
  if (!navigator.serviceWorker) return false;
  const worker = await navigator.serviceWorker.ready;
  return Boolean(worker.active) && (await caches.keys()).length > 0;
}, 60000, 'the site kept by its worker');

async function load(p, url, lesson) {
  await p.goto(blank);
  await p.goto(url);
  return paints(p, lesson);
}

async function measure(name) {
  const { engine, throttle } = CONFIGS[name];
  say(name);
  const p = await launch(engine, VIEWPORT);
  const server = await serve();
  const cores = (await idlestCores(PIN)).join(',');
  const rootPid = engine === 'webkit' ? p.bridge.pid : p.pid();
  setAffinity(tree(rootPid), cores);
  let cdp = null;
  if (throttle !== 1) {
    cdp = await p.page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  }
  const seen = {};
  const note = (mode, page, paint) => {
    const key = `${mode} ${page}`;
    (seen[key] ||= []).push(paint);
  };
  try {
    const files = { lesson: pathToFileURL(lessonFile).href, floor: pathToFileURL(floorFile).href };
    for (let i = 0; i < LOADS; i++) {
      // Alternately the floor first and the lesson first.
      const order = i % 2 ? ['lesson', 'floor'] : ['floor', 'lesson'];
      for (const page of order) note('file://', page, await load(p, files[page], page === 'lesson'));
      for (const page of order) {
        const url = server.url(`${i}-${page}`);
        note('site, first visit', page, await load(p, url, page === 'lesson'));
        if (page === 'lesson') await kept(p);
        note('site, second visit', page, await load(p, url, page === 'lesson'));
      }
      say(name, `load ${i + 1} of ${LOADS}`);
    }
    const version = engine === 'webkit' ? await p.call('version') : await p.browser.version();
    return { name, version, cores, seen };
  } finally {
    if (cdp) await cdp.detach().catch(() => {});
    await server.close();
    await p.close();
  }
}

const spread = (xs) => {
  if (xs.some((x) => x === null)) return null;
  return { median: median(xs), min: Math.min(...xs), max: Math.max(...xs) };
};
const ms = (s) => (s ? `${s.median.toFixed(0)} ms (${s.min.toFixed(0)} … ${s.max.toFixed(0)})` : 'not reported');

function table(results) {
  const lines = ['| Engine | From | FCP: lesson | FCP: floor | Ratio | LCP: lesson | LCP: floor | Ratio | Target |',
    '|---|---|---|---|---|---|---|---|---|'];
  for (const r of results) {
    for (const mode of ['file://', 'site, first visit', 'site, second visit']) {
      const of = (page, paint) => spread(r.seen[`${mode} ${page}`].map((x) => x[paint]));
      const row = ['fcp', 'lcp'].map((paint) => {
        const lesson = of('lesson', paint), floor = of('floor', paint);
        return { lesson, floor, ratio: lesson && floor ? lesson.median / floor.median : null };
      });
      const ratios = row.map((x) => x.ratio).filter((x) => x !== null);
      lines.push(`| ${r.name} | ${mode} | ${row.map((x) => `${ms(x.lesson)} | ${ms(x.floor)} | ` +
        `${x.ratio === null ? 'n/a' : `${x.ratio.toFixed(2)} x`}`).join(' | ')} | ` +
        `${ratios.length && ratios.every((x) => x <= TARGET) ? 'met' : 'missed'} |`);
    }
  }
  return lines;
}

function section(results, loadAtStart) {
  return ['## First picture in the browser', '',
    `Generated by \`bench/web/bench_first_picture.mjs\` on ${new Date().toISOString().slice(0, 16).replace('T', ' ')} UTC. ` +
    `The lesson (\`build-web/escalator-lesson.html\`, ${statSync(lessonFile).size} bytes; the site \`${relative(repo, site)}\`) against`,
    'its floor, `bench/web/floor.html` (written by `bench/web/make_floor_page.mjs`): one self-contained static page',
    'showing the stage at rest as one picture, a screenshot of the lesson\'s own stage, at the stage\'s size and place,',
    'with the same 1x / 2x choice, lossless WebP like the lesson\'s pictures. First and largest contentful paint as',
    `each engine's performance timeline reports them, from navigation start; median (range) of ${LOADS} loads each, the`,
    'lesson\'s and the floor\'s interleaved in alternating order. From the site: a local server sending validators and',
    'no caching rule; a first visit in a folder never visited (no worker, nothing cached), then a second visit to it',
    `(the lesson from its service worker, the floor from the HTTP cache). Viewport ${VIEWPORT.width} × ${VIEWPORT.height}, one`,
    `device pixel per CSS pixel (the window at its own size, so both show the 1x pictures). Target: at most ${TARGET} x the floor. Ratio: of the medians.`, '',
    ...table(results), '',
    ...results.map((r) => `- ${r.name}: ${r.version}, pinned to cores ${r.cores}.`), '',
    `Load of the machine (load average over 1 min, ${CORES} cores, shared with other builds): ${loadAtStart.toFixed(1)} ` +
    `at the start, ${loadavg()[0].toFixed(1)} at the end.`, ''].join('\n');
}

for (const file of [lessonFile, floorFile, join(site, 'index.html')]) {
  if (!existsSync(file)) {
    say(`missing ${file}: make web, make dist, node bench/web/make_floor_page.mjs`);
    process.exit(1);
  }
}
const loadAtStart = loadavg()[0];
const results = [];
for (const name of configs) results.push(await measure(name));
const text = section(results, loadAtStart);
if (update) {
  const old = existsSync(update) ? readFileSync(update, 'utf8') : '';
  writeFileSync(update, withSection(old, 'First picture in the browser', text, 'In the browser'));
  say(`wrote ${update}`);
}
console.log(text);
