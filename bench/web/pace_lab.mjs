// Runs the pace lab page in the engines named on the command line (default: all three) and prints, per way of
// yielding, the ride's wall time, the frames painted and the delay of clicks made during the ride.
// Usage: node bench/web/pace_lab.mjs [chromium|firefox|webkit ...]   (RIDES=n rides per case; CASES=a,b filters)
import { writeFileSync } from 'node:fs';
import { pathToFileURL, fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';
import { launch, ENGINES, sleep, withDeadline } from '../../tests/web/driver/engines.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const lab = pathToFileURL(join(here, 'pace_lab.html')).href;
const RIDES = Number(process.env.RIDES || 2);
const CLICKS = 6;

export const CASES = [
  ['mc', 0], ...[1, 2, 3, 4, 5, 6, 8].map((n) => ['mc-gate', n]),
  ['postmessage', 0], ['postmessage-gate', 4], ['timeout0', 0], ['timeout0-gate', 4],
  ['posttask', 0], ['posttask-gate', 4], ['yield', 0], ['yield-gate', 4],
  ['raf', 0], ['raf-aligned', 4], ['raf-aligned', 8],
  ['guard', 2, 'y=pm&g=4'], ['guard', 2, 'y=mc&g=4'], ['guard', 1, 'y=pm&g=3'], ['guard', 3, 'y=pm&g=6'],
  ['timeout-mix', 2, 'y=pm&g=4&t=14&td=1'], ['timeout-mix', 2, 'y=pm&g=4&t=14&td=2'], ['timeout-mix', 2, 'y=pm&g=4&t=8&td=1'],
  ['timeout-mix', 4, 'y=pm&t=16'],
  ['final', 2, 'y=pm&g=4&t=8&td=1'], ['final', 2, 'y=mc&g=4&t=8&td=1'], ['final', 2, 'y=pm&g=5&t=8&td=1'],
  ['recommended', 0],
  ['final', 1, 'y=pm&g=4&t=8&td=1'], ['final', 4, 'y=pm&t=8&td=1'], ['timeout-mix', 2, 'y=pm&g=4&t=16'], ['timeout-mix', 2, 'y=mc&g=4&t=16'],
];

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? (s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2) : NaN;
};

// One ride with clicks on the lab's button every 700 ms while it runs.
async function rideOnce(page) {
  await page.evaluate(() => { window.labResult = null; window.labRide(); return true; });
  const t0 = Date.now();
  for (let i = 0; i < CLICKS; i++) {
    await sleep(700);
    await page.click(756, 452);
  }
  for (;;) {
    const result = await page.evaluate(() => window.labResult);
    if (result) return result;
    if (Date.now() - t0 > 60000) throw new Error('the ride did not end within 60 s');
    await sleep(200);
  }
}

async function runEngine(engine, cases) {
  const page = await launch(engine, { width: 900, height: 600 });
  const rows = [];
  try {
    for (const [s, n, extra = ''] of cases) {
      await page.goto(`${lab}?s=${s}&n=${n}${extra ? `&${extra}` : ''}`);
      if (!(await page.evaluate(() => window.labAvailable))) {
        rows.push({ engine, strategy: s, gate: n, extra, available: false });
        continue;
      }
      const idle = await page.evaluate(() => window.labIdleRefresh());
      const rides = [];
      for (let i = 0; i < RIDES; i++) rides.push(await withDeadline(rideOnce(page), 90000, `${engine} ${s} ride`));
      const lat = rides.flatMap((r) => r.latency_ms);
      const row = {
        engine, strategy: s, gate: n, extra, available: true, idle_refresh_hz: idle,
        wall_ms: median(rides.map((r) => r.wall_ms)), walls: rides.map((r) => Math.round(r.wall_ms)),
        raf: median(rides.map((r) => r.raf)), painted: median(rides.map((r) => r.painted)),
        passes: median(rides.map((r) => r.passes)), late_frames: median(rides.map((r) => r.late_frames)),
        latency_median_ms: median(lat), latency_max_ms: Math.max(...lat), clicks: lat.length,
      };
      rows.push(row);
      console.error(`[${engine}] ${s} ${n} ${extra}: ${row.walls.join(' ')} ms, late ${row.late_frames}, idle ${idle} Hz, raf ${row.raf}, painted ${row.painted}, ` +
        `click ${row.latency_median_ms.toFixed(1)}/${row.latency_max_ms.toFixed(1)} ms`);
    }
  } finally {
    await page.close();
  }
  return rows;
}

// One row per case: ride time (against 6.26 s), display refreshes per second during the ride, click delay.
export function table(rows) {
  const by = new Map();
  for (const r of rows) {
    const key = r.strategy + (r.gate ? ` n=${r.gate}` : '') + (r.extra ? ` ${r.extra}` : '');
    if (!by.has(key)) by.set(key, {});
    by.get(key)[r.engine] = r;
  }
  const cell = (r) => (!r ? '' : !r.available ? 'not available'
    : `${Math.round(r.wall_ms)} ms (${((r.wall_ms / 6260 - 1) * 100).toFixed(1)} %), ${(r.raf / (r.wall_ms / 1000)).toFixed(0)} Hz, ` +
      (r.clicks ? `${r.latency_median_ms.toFixed(1)}/${r.latency_max_ms.toFixed(0)} ms` : 'no click seen'));
  const lines = ['| case | Chromium | Firefox | WebKitGTK |', '|---|---|---|---|'];
  for (const [key, v] of by) lines.push(`| ${key} | ${cell(v.chromium)} | ${cell(v.firefox)} | ${cell(v.webkit)} |`);
  return `${lines.join('\n')}\n`;
}

// Only when run, not when imported for its table.
if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) await main();

async function main() {
const wanted = process.argv.slice(2).length ? process.argv.slice(2) : ENGINES;
const filter = process.env.CASES ? process.env.CASES.split(' ') : null;
const cases = filter ? CASES.filter(([s, n, extra = '']) => filter.includes(`${s}:${n}`) || filter.includes(s) || filter.includes(`${s}:${n}:${extra}`)) : CASES;
const results = (await Promise.all(wanted.map((e) => runEngine(e, cases)))).flat();
if (process.env.OUT) writeFileSync(process.env.OUT, JSON.stringify(results, null, 1));
if (process.env.OUT_MD) writeFileSync(process.env.OUT_MD, table(results));
console.log(JSON.stringify(results));
}
