// Measures the lesson page in each engine: the continuous ride's pace (several rides, median), what a frame
// costs, the file's size, load to the first painted scene, and memory. Prints the "In the browser" section of
// docs/benchmarks.md; with --update FILE it replaces that section in FILE (or appends it).
// Usage: node bench/web/bench_web.mjs [--update docs/benchmarks.md] [PAGE]   (RIDES=n, LOADS=n, ENGINES=a,b)
import { readFileSync, writeFileSync, statSync, readdirSync, existsSync } from 'node:fs';
import { resolve, join, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { execFileSync } from 'node:child_process';
import { launch, ENGINES, sleep } from '../../tests/web/driver/engines.mjs';
import { openLesson, press, waitFor } from '../../tests/web/lesson.mjs';
import { ride } from './ride_timing.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const updateAt = args.indexOf('--update');
const update = updateAt >= 0 ? resolve(args.splice(updateAt, 2)[1]) : null;
const page = resolve(args[0] || join(here, '..', '..', 'build-web', 'escalator-lesson.html'));
const RIDES = Number(process.env.RIDES || 5);
const LOADS = Number(process.env.LOADS || 5);
const IDLE_S = Number(process.env.IDLE_S || 5);
const engines = process.env.ENGINES ? process.env.ENGINES.split(',') : ENGINES;
const IDEAL_MS = 6260;

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const say = (...m) => console.error('[bench-web]', ...m);

// --- Memory: proportional set size of a process and all its descendants -------------------------------------
function children(pid) {
  const out = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (ppid === pid) out.push(Number(entry));
    } catch { /* gone */ }
  }
  return out;
}
function tree(pid) {
  const all = [pid];
  for (let i = 0; i < all.length; i++) all.push(...children(all[i]));
  return all;
}
const comm = (pid) => { try { return readFileSync(`/proc/${pid}/cmdline`, 'utf8').replace(/\0/g, ' '); } catch { return ''; } };
const pssKb = (pid) => {
  try { return Number(/^Pss:\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))[1]); } catch { return 0; }
};
// The browser's processes (for WebKit without the python client and the X server), and the one showing the page.
function processes(engine, rootPid) {
  let pids = tree(rootPid);
  if (engine === 'webkit') pids = pids.filter((p) => !/python3|Xvfb/.test(comm(p)));
  const content = pids.filter((p) => {
    const c = comm(p);
    return engine === 'chromium' ? /--type=renderer/.test(c) && !/--extension-process/.test(c)
      : engine === 'firefox' ? /-isForBrowser|\btab\b/.test(c)
        : /WebKitWebProcess/.test(c);
  });
  return { pids, content };
}
function memory(engine, rootPid) {
  const { pids, content } = processes(engine, rootPid);
  return { treeKb: pids.reduce((a, p) => a + pssKb(p), 0), contentKb: Math.max(0, ...content.map(pssKb)), processes: pids.length };
}

// --- Processor time: user and system clock ticks (1/100 s) of processes, from /proc -------------------------
const ticks = (pids) => pids.reduce((sum, pid) => {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    return sum + Number(fields[11]) + Number(fields[12]);
  } catch { return sum; }
}, 0);
const TICK_MS = 10;
// Processor time over a few seconds, of all the engine's processes and of the page's.
async function processorTime(engine, rootPid, seconds) {
  const { pids, content } = processes(engine, rootPid);
  const before = [ticks(pids), ticks(content)];
  await sleep(seconds * 1000);
  return { treeMs: (ticks(pids) - before[0]) * TICK_MS, contentMs: (ticks(content) - before[1]) * TICK_MS };
}

async function measure(engine) {
  say(engine);
  const p = await launch(engine, { width: 800, height: 479 });
  try {
    // Memory of the engine with an empty page, for the lesson's share.
    const blank = join(here, 'blank.html');
    await p.goto(pathToFileURL(blank).href);
    await sleep(1500);
    const rootPid = p.engine === 'webkit' ? p.bridge.pid : p.pid();
    const memBlank = memory(engine, rootPid);

    const loads = [];
    for (let i = 0; i < LOADS; i++) {
      await p.goto(pathToFileURL(blank).href);
      await p.goto(pathToFileURL(page).href);
      // Polled every 10 ms in the page's clock from navigation start: an upper bound by one poll.
      const at = await waitFor(p, () => (document.documentElement.dataset.lesson === 'ready' ? performance.now() : 0), 30000, 'ready');
      loads.push(at);
    }
    await openLesson(p, page);
    const rides = [];
    let chromeMetrics = null;
    for (let i = 0; i < RIDES; i++) {
      const before = engine === 'chromium' ? await p.page.metrics() : null;
      rides.push(await ride(p));
      if (before) {
        const after = await p.page.metrics();
        const per = (k) => ((after[k] - before[k]) * 1000) / 626;
        chromeMetrics = { script: per('ScriptDuration'), layout: per('LayoutDuration'), style: per('RecalcStyleDuration'),
          task: per('TaskDuration'), heapMb: after.JSHeapUsedSize / 1048576 };
      }
      say(engine, `ride ${i + 1}: ${rides[i].wall.toFixed(0)} ms`);
    }
    await sleep(500);
    const memLesson = memory(engine, rootPid);
    // At rest, during a continuous ride (whose 10 ms waits keep the pace), and while the stepwise ride waits for 次.
    const atRest = await processorTime(engine, rootPid, IDLE_S);
    await press(p, 'Cmdスタート');
    const riding = await processorTime(engine, rootPid, Math.min(IDLE_S, 5));
    await waitFor(p, () => document.getElementById('Cmdスタート').textContent === 'もう１度', 30000, 'the end of the ride');
    await press(p, 'Cmdスタート');
    await waitFor(p, () => document.getElementById('Cmdスタート').textContent === 'スタート', 10000, 'the re-arm');
    await press(p, 'Cmd順次');
    await waitFor(p, () => !document.getElementById('Cmd次').disabled && document.getElementById('Label3').textContent === ' 1 ',
      10000, 'the wait for 次');
    await sleep(500);
    const waitingForNext = await processorTime(engine, rootPid, IDLE_S);
    const walls = rides.map((r) => r.wall);
    return {
      engine, version: engine === 'webkit' ? await p.call('version') : await p.browser.version(),
      wallMs: median(walls), minMs: Math.min(...walls), maxMs: Math.max(...walls),
      periodMs: median(walls) / 626, paintedHz: median(rides.map((r) => r.paintedHz)),
      readyMs: median(loads), chromeMetrics, memBlank, memLesson, atRest, riding, waitingForNext,
    };
  } finally {
    await p.close();
  }
}

function section(results) {
  const size = statSync(page).size;
  const f1 = (x) => x.toFixed(1);
  const pct = (w) => `${w >= IDEAL_MS ? '+' : ''}${((w / IDEAL_MS - 1) * 100).toFixed(2)} %`;
  const mib = (kb) => `${(kb / 1024).toFixed(0)} MiB`;
  const lines = [];
  lines.push('## In the browser', '');
  lines.push(`Generated by \`bench/web/bench_web.mjs\` on ${new Date().toISOString().slice(0, 16).replace('T', ' ')} UTC, on the page`);
  lines.push('`build-web/escalator-lesson.html`, opened from `file://`. Chromium and Firefox headless (puppeteer-core; Firefox');
  lines.push('over WebDriver BiDi), WebKit as WebKitGTK\'s MiniBrowser under Xvfb (python3-selenium, WebKitWebDriver).');
  lines.push('');
  lines.push(`File size: **${size} bytes (${(size / 1048576).toFixed(2)} MiB)**; target at most 1 MB: ${size <= 1048576 ? 'met' : 'missed'}.`);
  lines.push('');
  lines.push(`### Pace of the continuous ride`, '');
  lines.push(`${RIDES} rides per engine, each started by a mouse click on スタート; timed in the page from " 0 " shown to the`);
  lines.push('end captions, which spans the 626 frames and their waits. Target: within 1 % of 6.26 s. How a wait should');
  lines.push('yield to the browser was measured first in a JavaScript model: `bench/web/pace_lab_results.md`.');
  lines.push('');
  lines.push('| Engine | Version | Ride (median) | Range | Against 6.26 s | Frame period | Display refreshes during the ride | Target |');
  lines.push('|---|---|---|---|---|---|---|---|');
  for (const r of results) {
    lines.push(`| ${r.engine} | ${r.version} | ${r.wallMs.toFixed(0)} ms | ${r.minMs.toFixed(0)} … ${r.maxMs.toFixed(0)} ms | ${pct(r.wallMs)} | ` +
      `${r.periodMs.toFixed(3)} ms | ${f1(r.paintedHz)} per s | ${Math.abs(r.wallMs / IDEAL_MS - 1) <= 0.01 ? 'met' : 'missed'} |`);
  }
  lines.push('', '### Cost of a frame', '');
  lines.push('What a frame adds to its 10 ms wait: the frame period above less 10 ms, in all engines. In Chromium also the');
  lines.push('main thread\'s work per frame from the DevTools Performance metrics over a whole ride, divided by 626.');
  lines.push('');
  lines.push('| Engine | Period less 10 ms | Script | Style | Layout | All tasks (includes the busy waits) |');
  lines.push('|---|---|---|---|---|---|');
  for (const r of results) {
    const m = r.chromeMetrics;
    lines.push(`| ${r.engine} | ${(r.periodMs - 10).toFixed(3)} ms | ${m ? `${m.script.toFixed(3)} ms` : 'n/a'} | ` +
      `${m ? `${m.style.toFixed(3)} ms` : 'n/a'} | ${m ? `${m.layout.toFixed(3)} ms` : 'n/a'} | ${m ? `${m.task.toFixed(3)} ms` : 'n/a'} |`);
  }
  lines.push('', '### Load and memory', '');
  lines.push(`Load: from navigation start to \`data-lesson\` "ready" (the scene at rest painted), median of ${LOADS} loads,`);
  lines.push('read by polling the page every 10 ms (so late by up to one poll). Memory: proportional set size (PSS) of all');
  lines.push('the engine\'s processes, and of the process showing the page, after the rides; beside it the same with an empty page.');
  lines.push('');
  lines.push('| Engine | Load to ready | All processes | Page\'s process | Empty page: all / page\'s | JS heap |');
  lines.push('|---|---|---|---|---|---|');
  for (const r of results) {
    lines.push(`| ${r.engine} | ${r.readyMs.toFixed(0)} ms | ${mib(r.memLesson.treeKb)} | ${mib(r.memLesson.contentKb)} | ` +
      `${mib(r.memBlank.treeKb)} / ${mib(r.memBlank.contentKb)} | ${r.chromeMetrics ? `${r.chromeMetrics.heapMb.toFixed(1)} MiB` : 'n/a'} |`);
  }
  lines.push('', '### Processor time while waiting', '');
  lines.push(`Processor time (user and system, from \`/proc\`, in steps of 10 ms) over ${IDLE_S} s of all the engine's processes`);
  lines.push('and of the page\'s process: at rest, while the stepwise ride waits for 次 at its first stop, and for comparison');
  lines.push(`during the first ${Math.min(IDLE_S, 5)} s of a continuous ride. The wait for 次 sleeps until an event comes, so it should cost`);
  lines.push('what rest costs.');
  lines.push('');
  lines.push(`| Engine | At rest: all / page's | Waiting for 次: all / page's | Continuous ride: all / page's | Target |`);
  lines.push('|---|---|---|---|---|');
  for (const r of results) {
    const a = r.atRest;
    const w = r.waitingForNext;
    const c = r.riding;
    const met = w.contentMs <= a.contentMs + 2 * TICK_MS;
    lines.push(`| ${r.engine} | ${a.treeMs} ms / ${a.contentMs} ms | ${w.treeMs} ms / ${w.contentMs} ms | ` +
      `${c.treeMs} ms / ${c.contentMs} ms | ${met ? 'met' : 'missed'} |`);
  }
  lines.push('');
  lines.push('Target: the page\'s process no busier waiting for 次 than at rest, within two steps of the clock.');
  lines.push('');
  return lines.join('\n');
}

if (!existsSync(page)) {
  say(`no page at ${page}: build it with make web`);
  process.exit(1);
}
const results = [];
for (const engine of engines) results.push(await measure(engine));
const text = section(results);
if (update) {
  const old = existsSync(update) ? readFileSync(update, 'utf8') : '';
  const at = old.indexOf('## In the browser');
  writeFileSync(update, (at >= 0 ? old.slice(0, at) : `${old.replace(/\n*$/, '')}\n\n`) + text);
  say(`wrote ${update}`);
}
console.log(text);
