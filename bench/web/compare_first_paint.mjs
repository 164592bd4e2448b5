// First contentful paint of several local files in one engine, their loads interleaved (the order reversed every
// other round) and nothing else loaded between them: for comparing copies of the page, cut one way or another,
// with the floor. Prints each file's median and all its loads, and its ratio to the last file's median. With
// FRESH=1 a page of another site (a local server's) comes before each load, so that each is a first load in a new
// renderer process, as a page opened in a new tab is; without it the engine keeps one process for all the files.
//   node bench/web/compare_first_paint.mjs ENGINE FILE... FLOOR   (LOADS=n, FRESH=1, THROTTLE=n for Chromium)
import { pathToFileURL } from 'node:url';
import { resolve, join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch } from '../../tests/web/driver/engines.mjs';
import { waitFor, afterPaint } from '../../tests/web/lesson.mjs';
import { tree, idlestCores, setAffinity } from './processes.mjs';
import { createServer } from 'node:http';

const here = dirname(fileURLToPath(import.meta.url));
const [engine, ...files] = process.argv.slice(2);
if (!engine || files.length < 2) {
  console.error('usage: node bench/web/compare_first_paint.mjs ENGINE FILE... FLOOR');
  process.exit(2);
}
const LOADS = Number(process.env.LOADS || 11);
const THROTTLE = Number(process.env.THROTTLE || 1);
const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const FRESH = process.env.FRESH === '1';
const elsewhere = createServer((request, response) => response.end('<p>another site</p>'));
await new Promise((done) => elsewhere.listen(0, '127.0.0.1', done));
const p = await launch(engine, { width: 800, height: 600 });
try {
  setAffinity(tree(engine === 'webkit' ? p.bridge.pid : p.pid()), (await idlestCores(2)).join(','));
  if (THROTTLE !== 1) {
    const cdp = await p.page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: THROTTLE });
  }
  const blank = pathToFileURL(join(here, 'blank.html')).href;
  const seen = files.map(() => []);
  for (let round = 0; round < LOADS; round++) {
    const order = files.map((_, k) => k);
    if (round % 2) order.reverse();
    for (const k of order) {
      if (FRESH) await p.goto(`http://127.0.0.1:${elsewhere.address().port}/`);
      await p.goto(blank);
      await p.goto(pathToFileURL(resolve(files[k])).href);
      await waitFor(p, () => document.readyState === 'complete', 60000, 'the load');
      await waitFor(p, afterPaint, 10000, 'a paint');
      // An engine reports its paints once the frame is presented, which may come after the page's next frames.
      seen[k].push(await p.evaluate(async () => {
        for (let tries = 0; tries < 60 && !performance.getEntriesByName('first-contentful-paint').length; tries++) {
          await new Promise((done) => setTimeout(done, 50));
        }
        const entry = performance.getEntriesByName('first-contentful-paint')[0];
        return entry ? entry.startTime : null;
      }));
    }
  }
  const floor = median(seen[seen.length - 1]);
  files.forEach((file, k) => {
    const m = median(seen[k]);
    console.log(`${engine} ${file}: FCP median ${m.toFixed(1)} ms, ${(m / floor).toFixed(2)} x the last; ` +
      `loads ${seen[k].map((x) => x.toFixed(0)).join(' ')}`);
  });
} finally {
  await p.close();
  elsewhere.close();
}
