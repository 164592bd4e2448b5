// Measures the lesson page in each engine: the continuous ride's pace (several rides, median), also on a slow
// device (Chromium's CPU throttling) and a busy one (a busy process on the browser's core), what a frame costs,
// a ride's processor time against the floor page (bench/web/floor.mjs), the file's size, load to the picture at
// rest painted (against a static page with the same elements) and to ready, and memory. Prints the "In the
// browser" section of docs/benchmarks.md; with --update FILE it replaces that section in FILE (or appends it).
// One command, all engines side by side:
//   node bench/web/bench_web.mjs [--update docs/benchmarks.md] [PAGE]
// (RIDES=n, LOADS=n, CPU_RIDES=n, SLOW_RIDES=n, THROTTLES=4,6, ENGINES=a,b; ONLY=load measures the loads alone
// and prints their table, without --update; ONLY=time measures the rides the teacher's strip changes, real-time
// speed and a pause (PAUSED_RIDES=n), unloaded and busy, and with --update replaces their table in FILE)
import { readFileSync, writeFileSync, statSync, existsSync, mkdtempSync, rmSync } from 'node:fs';
import { resolve, join, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { spawn } from 'node:child_process';
import { loadavg, tmpdir } from 'node:os';
import { launch, ENGINES, sleep } from '../../tests/web/driver/engines.mjs';
import { openLesson, press, waitFor } from '../../tests/web/lesson.mjs';
import { STAGE } from '../../tests/web/geometry.mjs';
import { installFloor } from './floor.mjs';
import { withSection } from './doc_sections.mjs';
import { ride } from './ride_timing.mjs';
import { realTimeRide, pausedRide } from './time_rides.mjs';
import { tree, comm, idlestCore, setAffinity, CORES } from './processes.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const updateAt = args.indexOf('--update');
const update = updateAt >= 0 ? resolve(args.splice(updateAt, 2)[1]) : null;
const page = resolve(args[0] || join(here, '..', '..', 'build-web', 'escalator-lesson.html'));
const RIDES = Number(process.env.RIDES || 5);
const LOADS = Number(process.env.LOADS || 11);
const IDLE_S = Number(process.env.IDLE_S || 5);
const CPU_RIDES = Number(process.env.CPU_RIDES || 3);
const SLOW_RIDES = Number(process.env.SLOW_RIDES || 3);
const THROTTLES = (process.env.THROTTLES || '4,6').split(',').map(Number);
const engines = process.env.ENGINES ? process.env.ENGINES.split(',') : ENGINES;
const ONLY_LOAD = process.env.ONLY === 'load';
const ONLY_TIME = process.env.ONLY === 'time';
const PAUSED_RIDES = Number(process.env.PAUSED_RIDES || 3);
const REAL_TIME_MS = 26000;  // each of the seconds 0 to 25 one real second
const IDEAL_MS = 6260;
const CPU_RATIO_TARGET = 1.5;

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const say = (...m) => console.error('[bench-web]', ...m);

// --- Memory: proportional set size of a process and all its descendants -------------------------------------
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

// --- Load to the picture at rest painted ----------------------------------------------------------------------
// The same probe in the lesson and in its floor, right after the stage's markup: the time, from navigation start,
// of the first frame after the stage's shown pictures are decoded, the one that paints them. (The frame after it
// would also count whatever the page does once it has painted, such as the lesson starting.)
const PROBE = '<script>(() => { const shown = [...document.querySelectorAll("#lesson img")].filter((i) => !i.hidden); ' +
  'Promise.all(shown.map((i) => i.decode().catch(() => {}))).then(() => requestAnimationFrame(() => { ' +
  'window.__atRestPainted = performance.now(); })); })();</script>';
// The lesson with the probe, and the floor: the same file with its scripts and code taken out, so the same elements,
// styles and pictures and nothing else (the lines at rest as the markup's bands, which the page's script would
// replace by its canvas).
function loadPages(dir) {
  const text = readFileSync(page, 'latin1');
  const at = text.indexOf('<noscript><div id="noscript">');
  if (at < 0) throw new Error('the page has no place after its stage for the probe');
  const lesson = join(dir, 'lesson.html');
  const floor = join(dir, 'static.html');
  writeFileSync(lesson, text.slice(0, at) + PROBE + text.slice(at), 'latin1');
  // Its scripts, and the code that waits in comments.
  const scripts = /<script[^>]*>[\s\S]*?<\/script>|<!--lesson-(?:start|code)\n[\s\S]*?-->/g;
  const stripped = `${text.slice(0, at).replace(scripts, '')}${PROBE}${text.slice(at).replace(scripts, '')}`
    .replace('data-lesson="loading"', 'data-lesson="starting"');
  writeFileSync(floor, stripped, 'latin1');
  return { lesson, floor };
}
const painted = (p) => waitFor(p, () => window.__atRestPainted, 30000, 'the picture at rest painted');

// Processor time of all the engine's processes and of the page's while something runs: started by start(), over
// when done() (run in the page) says so. Polled every 40 ms only near the end, alike for the lesson and the floor.
async function processorTimeOf(p, engine, rootPid, start, done) {
  const { pids, content } = processes(engine, rootPid);
  const before = [ticks(pids), ticks(content)];
  await start();
  await sleep(IDEAL_MS - 500);
  await waitFor(p, done, 120000, 'the end of the ride');
  return { treeMs: (ticks(pids) - before[0]) * TICK_MS, contentMs: (ticks(content) - before[1]) * TICK_MS };
}

const medianOf = (xs, key) => median(xs.map((x) => x[key]));
const medianCpu = (xs) => ({ treeMs: medianOf(xs, 'treeMs'), contentMs: medianOf(xs, 'contentMs') });

// --- A busy device: one process that spins on the core the browser is pinned to --------------------------------
// Every process that draws the page: the engine's, and for WebKit also its display server, which paints each frame
// the browser sends it. On a one-core device they all share the core with whatever else runs.
function drawingProcesses(p, engine, rootPid) {
  const { pids } = processes(engine, rootPid);
  return engine === 'webkit' ? [...pids, p.xvfb.pid] : pids;
}
async function withBusyCore(p, engine, rootPid, run) {
  const core = await idlestCore();
  const pids = drawingProcesses(p, engine, rootPid);
  setAffinity(pids, String(core));
  const allowed = (pid) => { try { return /^Cpus_allowed_list:\s*(\S+)/m.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))[1]; } catch { return null; } };
  const unpinned = pids.filter((pid) => allowed(pid) !== String(core));
  if (unpinned.length) throw new Error(`${engine}: could not pin ${unpinned.map(comm).join(', ')} to core ${core}`);
  const busy = spawn('taskset', ['-c', String(core), 'sh', '-c', 'while :; do :; done'], { stdio: 'ignore' });
  try {
    await sleep(300);
    const result = await run();
    // The processes started meanwhile (a page's new process after a load) inherit the core; check they did.
    const strays = drawingProcesses(p, engine, rootPid).filter((pid) => allowed(pid) !== null && allowed(pid) !== String(core));
    if (strays.length) throw new Error(`${engine}: ${strays.map(comm).join(', ')} ran off core ${core}`);
    return { core, pinned: drawingProcesses(p, engine, rootPid).length, result };
  } finally {
    busy.kill('SIGKILL');
    setAffinity(drawingProcesses(p, engine, rootPid), `0-${CORES - 1}`);
  }
}

// One ride at real-time speed and a few paused ones on a freshly loaded page.
async function timeRides(p, engine, device) {
  await openLesson(p, page);
  const real = await realTimeRide(p);
  const paused = [];
  for (let i = 0; i < PAUSED_RIDES; i++) paused.push(await pausedRide(p));
  say(engine, `${device}: real-time ${real.wall.toFixed(0)} ms (turns off by at most ${Math.max(...real.off).toFixed(1)} ms), ` +
    `paused ${paused.map((r) => `${r.withoutHold.toFixed(0)} + ${r.hold.toFixed(0)}`).join(', ')} ms`);
  return { real, paused };
}

async function measureTime(engine) {
  say(engine);
  const p = await launch(engine, { width: 1280, height: 800 });
  try {
    const rootPid = p.engine === 'webkit' ? p.bridge.pid : p.pid();
    const unloaded = await timeRides(p, engine, 'unloaded');
    const busy = await withBusyCore(p, engine, rootPid, () => timeRides(p, engine, 'busy'));
    return { engine, version: engine === 'webkit' ? await p.call('version') : await p.browser.version(), unloaded, busy };
  } finally {
    await p.close();
  }
}

// The rides with the strip used, beside the desktop's: the continuous ride's pace without its hold, and real time.
function timeTable(results) {
  const pct = (w, ideal) => `${w >= ideal ? '+' : ''}${((w / ideal - 1) * 100).toFixed(2)} %`;
  const met = (w, ideal) => (Math.abs(w / ideal - 1) <= 0.01 ? 'met' : 'missed');
  const lines = [TIME_HEADING, ''];
  lines.push(`Generated by \`ONLY=time bench/web/bench_web.mjs\` on ${new Date().toISOString().slice(0, 16).replace('T', ' ')} UTC,`);
  lines.push('the page at 1280 × 800 in each engine, every control used by a mouse click on the strip. Paused: '
    + `${PAUSED_RIDES} continuous rides, each`);
  lines.push('paused at 3 s or just after, held 1 s and resumed; its wall time from " 0 " to the end captions less the hold');
  lines.push('(between the strip\'s 再開 and 一時停止 captions), target within 1 % of 6.26 s. Real time: one ride with 実時間 on, target');
  lines.push('26 s within 1 %, and each turn of the time display against a stopwatch started at " 0 ". Busy: every process of');
  lines.push('the engine, for WebKit its X server too, pinned to one core with one competing process spinning there, as above.');
  lines.push('');
  lines.push('| Engine | Device | Paused: ride less the hold (median) | Range | Hold (median) | Against 6.26 s | Target | Real time | Against 26 s | Turns off the stopwatch (median, max) | Target |');
  lines.push('|---|---|---|---|---|---|---|---|---|---|---|');
  for (const r of results) {
    for (const [device, m] of [['unloaded', r.unloaded], ['a busy process on its core', r.busy.result]]) {
      const w = m.paused.map((x) => x.withoutHold);
      const mid = median(w);
      const off = m.real.off;
      lines.push(`| ${r.engine} | ${device} | ${mid.toFixed(0)} ms | ${Math.min(...w).toFixed(0)} … ${Math.max(...w).toFixed(0)} ms | ` +
        `${median(m.paused.map((x) => x.hold)).toFixed(0)} ms | ${pct(mid, IDEAL_MS)} | ${met(mid, IDEAL_MS)} | ` +
        `${m.real.wall.toFixed(0)} ms | ${pct(m.real.wall, REAL_TIME_MS)} | ${median(off).toFixed(1)} ms, ${Math.max(...off).toFixed(1)} ms | ` +
        `${met(m.real.wall, REAL_TIME_MS)} |`);
    }
  }
  lines.push('');
  return lines.join('\n');
}
const TIME_HEADING = '### In the browser, with the teacher\'s strip';

async function measure(engine) {
  if (ONLY_TIME) return measureTime(engine);
  say(engine);
  const p = await launch(engine, STAGE);
  try {
    // Memory of the engine with an empty page, for the lesson's share.
    const blank = join(here, 'blank.html');
    await p.goto(pathToFileURL(blank).href);
    await sleep(1500);
    const rootPid = p.engine === 'webkit' ? p.bridge.pid : p.pid();
    const memBlank = memory(engine, rootPid);

    const loads = [], shown = [], floor = [];
    const dir = mkdtempSync(join(tmpdir(), 'bench-load-'));
    try {
      const pages = loadPages(dir);
      for (let i = 0; i < LOADS; i++) {
        await p.goto(pathToFileURL(blank).href);
        await p.goto(pathToFileURL(pages.floor).href);
        floor.push(await painted(p));
        await p.goto(pathToFileURL(blank).href);
        await p.goto(pathToFileURL(pages.lesson).href);
        shown.push(await painted(p));
        // Polled every 10 ms in the page's clock from navigation start: an upper bound by one poll.
        const at = await waitFor(p, () => (document.documentElement.dataset.lesson === 'ready' ? performance.now() : 0), 30000, 'ready');
        loads.push(at);
      }
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
    const ms = (xs) => xs.map((x) => x.toFixed(0)).join(' ');
    say(engine, `loads: at rest painted ${ms(shown)} ms, floor ${ms(floor)} ms, ready ${ms(loads)} ms`);
    const load = { readyMs: median(loads), shownMs: median(shown), floorMs: median(floor), loads, shown, floor };
    if (ONLY_LOAD) return { engine, version: engine === 'webkit' ? await p.call('version') : await p.browser.version(), ...load };
    await openLesson(p, page);
    await p.evaluate(installFloor);
    const rides = [];
    let chromeMetrics = null;
    let floorFrames = 0;
    for (let i = 0; i < RIDES; i++) {
      const before = engine === 'chromium' ? await p.page.metrics() : null;
      // The first ride's frames are what the floor draws.
      if (i === 0) await p.evaluate(() => window.__floor.record());
      rides.push(await ride(p));
      if (i === 0) floorFrames = await p.evaluate(() => window.__floor.stop());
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
    if (floorFrames !== 626) throw new Error(`${engine}: the floor recorded ${floorFrames} frames, not 626`);

    // Processor time of whole rides: the lesson's, then the floor's drawing the same frames in the same page.
    const lessonCpu = [];
    for (let i = 0; i < CPU_RIDES; i++) {
      lessonCpu.push(await processorTimeOf(p, engine, rootPid, () => press(p, 'Cmdスタート'),
        () => document.getElementById('Cmdスタート').textContent === 'もう１度'));
      await press(p, 'Cmdスタート');
      await waitFor(p, () => document.getElementById('Cmdスタート').textContent === 'スタート', 10000, 'the re-arm');
      await sleep(300);
    }
    const floorCpu = [];
    const floorWalls = [];
    for (let i = 0; i < CPU_RIDES; i++) {
      floorCpu.push(await processorTimeOf(p, engine, rootPid, () => p.evaluate(() => window.__floor.replay()),
        () => window.__floor.result !== null));
      floorWalls.push((await p.evaluate(() => window.__floor.result)).wallMs);
      await sleep(300);
    }
    say(engine, `ride's processor time, page's process: lesson ${lessonCpu.map((c) => c.contentMs).join(' ')} ms, ` +
      `floor ${floorCpu.map((c) => c.contentMs).join(' ')} ms`);

    // A slow device: Chromium's DevTools throttling of the page's processor.
    const throttled = [];
    if (engine === 'chromium') {
      const cdp = await p.page.createCDPSession();
      try {
        for (const rate of THROTTLES) {
          await cdp.send('Emulation.setCPUThrottlingRate', { rate });
          const walls = [];
          for (let i = 0; i < SLOW_RIDES; i++) walls.push(await ride(p));
          throttled.push({ rate, rides: walls });
          say(engine, `at ${rate}x: ${walls.map((r) => r.wall.toFixed(0)).join(' ')} ms`);
        }
      } finally {
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
        await cdp.detach();
      }
    }
    // A busy device: one competing process on the core of the engine and its display server. Each ride is the
    // first of a freshly loaded page, as a pupil's is, when the lesson's code has not run yet.
    const busy = await withBusyCore(p, engine, rootPid, async () => {
      const walls = [];
      for (let i = 0; i < SLOW_RIDES; i++) {
        await openLesson(p, page);
        walls.push(await ride(p));
      }
      return walls;
    });
    say(engine, `with a busy process on core ${busy.core} (all ${busy.pinned} processes pinned there): ${busy.result.map((r) => r.wall.toFixed(0)).join(' ')} ms`);

    // At rest, and while the stepwise ride waits for 次, on the page the last busy ride left re-armed.
    await sleep(1000);
    const atRest = await processorTime(engine, rootPid, IDLE_S);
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
      ...load, chromeMetrics, memBlank, memLesson,
      atRest, waitingForNext,
      lessonCpu: medianCpu(lessonCpu), floorCpu: medianCpu(floorCpu), floorWallMs: median(floorWalls),
      rides, throttled, busy,
    };
  } finally {
    await p.close();
  }
}

// Load to the picture at rest, against the floor, and to ready: medians with their ranges; memory beside them
// where it was measured.
function loadTable(results) {
  const mib = (kb) => `${(kb / 1024).toFixed(0)} MiB`;
  const spread = (m, xs) => `${m.toFixed(0)} ms (${Math.min(...xs).toFixed(0)} … ${Math.max(...xs).toFixed(0)})`;
  const memory = results.every((r) => r.memLesson);
  const lines = [`| Engine | At rest painted | Static page (floor) | Against the floor | Target | Load to ready |${
    memory ? ' All processes | Page\'s process | Empty page: all / page\'s | JS heap |' : ''}`,
  `|---|---|---|---|---|---|${memory ? '---|---|---|---|' : ''}`];
  for (const r of results) {
    const against = r.shownMs / r.floorMs;
    lines.push(`| ${r.engine} | ${spread(r.shownMs, r.shown)} | ${spread(r.floorMs, r.floor)} | ${against.toFixed(2)} x | ` +
      `${against <= 1.2 ? 'met' : 'missed'} | ${spread(r.readyMs, r.loads)} |${memory ? ` ${mib(r.memLesson.treeKb)} | ` +
      `${mib(r.memLesson.contentKb)} | ${mib(r.memBlank.treeKb)} / ${mib(r.memBlank.contentKb)} | ` +
      `${r.chromeMetrics ? `${r.chromeMetrics.heapMb.toFixed(1)} MiB` : 'n/a'} |` : ''}`);
  }
  return lines;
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
  lines.push('| Engine | Period less 10 ms | Script | Style | Layout | All tasks (includes the paints and what the waits spin) |');
  lines.push('|---|---|---|---|---|---|');
  for (const r of results) {
    const m = r.chromeMetrics;
    lines.push(`| ${r.engine} | ${(r.periodMs - 10).toFixed(3)} ms | ${m ? `${m.script.toFixed(3)} ms` : 'n/a'} | ` +
      `${m ? `${m.style.toFixed(3)} ms` : 'n/a'} | ${m ? `${m.layout.toFixed(3)} ms` : 'n/a'} | ${m ? `${m.task.toFixed(3)} ms` : 'n/a'} |`);
  }
  lines.push('', '### Load and memory', '');
  lines.push(`Load, median of ${LOADS} loads from navigation start: to the picture at rest painted, which the file's markup`);
  lines.push('shows before the lesson\'s code has started (the first frame after its shown pictures are decoded, by the same probe');
  lines.push('in both pages), beside the same for the floor, a static page with the same elements (the file without its scripts');
  lines.push('and without the packed code that waits in its comment; the stage\'s pictures, 1x and 2x, are in both);');
  lines.push('and to `data-lesson` "ready", the lesson started and answering, read by polling the page every 10 ms (so late by up');
  lines.push('to one poll). Target: the picture at rest at most 1.2 x the floor. Memory: proportional set size (PSS) of all');
  lines.push('the engine\'s processes, and of the process showing the page, after the rides; beside it the same with an empty page.');
  lines.push('');
  lines.push(...loadTable(results));
  lines.push('', '### Pace on a slow or a busy device', '');
  lines.push('A pupil\'s slower device, tried as Chromium\'s DevTools CPU throttling (`Emulation.setCPUThrottlingRate`, 1× is');
  lines.push('the pace table above), and a busy one: every process of the engine, for WebKit its X server too, pinned to one');
  lines.push('core (`taskset`), with one competing process spinning on that core, and each ride the first of a freshly loaded');
  lines.push(`page. ${SLOW_RIDES} rides each, timed as above. Target: within 1 % of 6.26 s.`);
  lines.push('');
  lines.push('| Engine | Device | Ride (median) | Range | Against 6.26 s | Display refreshes during the ride | Target |');
  lines.push('|---|---|---|---|---|---|---|');
  const slowRow = (engine, device, rs) => {
    const walls = rs.map((x) => x.wall);
    const w = median(walls);
    lines.push(`| ${engine} | ${device} | ${w.toFixed(0)} ms | ${Math.min(...walls).toFixed(0)} … ${Math.max(...walls).toFixed(0)} ms | ` +
      `${pct(w)} | ${f1(median(rs.map((x) => x.paintedHz)))} per s | ${Math.abs(w / IDEAL_MS - 1) <= 0.01 ? 'met' : 'missed'} |`);
  };
  for (const r of results) {
    if (r.throttled.length) slowRow(r.engine, 'not throttled (1×, the rides above)', r.rides);
    for (const t of r.throttled) slowRow(r.engine, `CPU throttled ${t.rate}×`, t.rides);
  }
  for (const r of results) slowRow(r.engine, 'a busy process on its core', r.busy.result);
  lines.push('', '### Processor time of a ride, against the floor', '');
  lines.push(`Processor time (user and system, from \`/proc\`, in steps of 10 ms) of all the engine's processes and of the`);
  lines.push(`page's process over a whole continuous ride, median of ${CPU_RIDES}. The floor is the same page with its lesson at`);
  lines.push('rest drawing the same 626 frames, recorded from a ride, through the page\'s own drawing calls on an');
  lines.push('absolute-deadline timer (frame k at 10k ms; `bench/web/floor.mjs`). Target: the page\'s process at most');
  lines.push(`${CPU_RATIO_TARGET} × the floor's.`);
  lines.push('');
  lines.push('| Engine | Ride: all / page\'s | Floor: all / page\'s | Ratio: all / page\'s | Floor\'s own pace | Target |');
  lines.push('|---|---|---|---|---|---|');
  for (const r of results) {
    const l = r.lessonCpu;
    const f = r.floorCpu;
    const ratio = (a, b) => (b > 0 ? (a / b).toFixed(2) : 'n/a');
    const met = f.contentMs > 0 && l.contentMs / f.contentMs <= CPU_RATIO_TARGET;
    lines.push(`| ${r.engine} | ${l.treeMs} ms / ${l.contentMs} ms | ${f.treeMs} ms / ${f.contentMs} ms | ` +
      `${ratio(l.treeMs, f.treeMs)} / ${ratio(l.contentMs, f.contentMs)} | ${r.floorWallMs.toFixed(0)} ms | ${met ? 'met' : 'missed'} |`);
  }
  lines.push('', '### Processor time while waiting', '');
  lines.push(`Processor time (user and system, from \`/proc\`, in steps of 10 ms) over ${IDLE_S} s of all the engine's processes`);
  lines.push('and of the page\'s process: at rest, and while the stepwise ride waits for 次 at its first stop. The wait for');
  lines.push('次 sleeps until an event comes, so it should cost what rest costs: nothing.');
  lines.push('');
  lines.push(`| Engine | At rest: all / page's | Waiting for 次: all / page's | Target |`);
  lines.push('|---|---|---|---|');
  for (const r of results) {
    const a = r.atRest;
    const w = r.waitingForNext;
    const met = a.contentMs <= TICK_MS && w.contentMs <= a.contentMs + 2 * TICK_MS;
    lines.push(`| ${r.engine} | ${a.treeMs} ms / ${a.contentMs} ms | ${w.treeMs} ms / ${w.contentMs} ms | ${met ? 'met' : 'missed'} |`);
  }
  lines.push('');
  lines.push('Target: the page\'s process at most one step of the clock at rest, and no busier waiting for 次 than at rest,');
  lines.push('within two steps.');
  lines.push('');
  lines.push(`Load of the machine while this ran (load average over 1 min, ${CORES} cores): ${loadAtStart.toFixed(1)} at the start, ` +
    `${loadavg()[0].toFixed(1)} at the end.`);
  lines.push('');
  return lines.join('\n');
}

if (!existsSync(page)) {
  say(`no page at ${page}: build it with make web`);
  process.exit(1);
}
const loadAtStart = loadavg()[0];
const results = [];
for (const engine of engines) results.push(await measure(engine));
if (ONLY_TIME) {
  const text = timeTable(results);
  if (update) {
    // In place, or after the desktop's table of the rides with the teacher's bar.
    const old = readFileSync(update, 'utf8');
    const at = old.indexOf(TIME_HEADING);
    const next = at >= 0 ? old.indexOf('\n## ', at) : old.indexOf('\n## ', old.indexOf('With the teacher\'s bar'));
    writeFileSync(update, `${old.slice(0, at >= 0 ? at : next + 1)}${text}\n${old.slice(next + 1)}`);
    say(`wrote ${update}`);
  }
  console.log(text);
  process.exit(0);
}
if (ONLY_LOAD) {
  console.log([`Load, median (range) of ${LOADS} loads per engine:`, '', ...loadTable(results), ''].join('\n'));
  process.exit(0);
}
const text = section(results);
if (update) {
  writeFileSync(update, withSection(existsSync(update) ? readFileSync(update, 'utf8') : '', 'In the browser', text));
  say(`wrote ${update}`);
}
console.log(text);
