// The keyboard as a learner uses it, with real key events: the layout's tab order, rides started from the
// keyboard that never leave the focus on 終了, and a stepwise ride stepped with Space and Enter.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { readState, waitFor, startRecording, recording, sleep, stageShot } from '../lesson.mjs';
import { serve } from '../serve.mjs';
import { TAB_ORDER, BOX, BACKGROUND_FEATURES } from '../geometry.mjs';
import { seconds } from './rides.mjs';

// Polls a function in a frame of the page until it returns a truthy value.
async function waitForFrame(frame, fn, ms, what) {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await frame.evaluate(fn).catch(() => undefined);
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out after ${ms} ms waiting for ${what} (last: ${JSON.stringify(value)})`);
    await sleep(40);
  }
}

const focused = (page) => page.evaluate(() => (document.activeElement ? document.activeElement.id : null));

async function tabTo(page, id) {
  for (let i = 0; i < 20 && (await focused(page)) !== id; i++) await page.key('Tab');
  assert.equal(await focused(page), id, `Tab reaches #${id}`);
}

// Whether this engine's driver makes a focused button act on a key press, as a real keyboard does. Where it does
// not (Firefox when its window opens on about:blank: the address bar keeps the focus), every ride below would only
// time out waiting to start; this says why at once.
async function keysPressButtons(page) {
  const dir = mkdtempSync(join(tmpdir(), 'key-probe-'));
  try {
    const probe = join(dir, 'probe.html');
    writeFileSync(probe, '<!doctype html><button id=b onclick="document.title=1">b</button><script>b.focus()</script>');
    await page.goto(pathToFileURL(probe).href);
    await page.key('Enter');
    await sleep(300);
    return await page.evaluate(() => document.title === '1');
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

async function requireKeyPresses(ctx) {
  assert.ok(await keysPressButtons(ctx.page),
    `${ctx.engine}: Enter reaches a focused button but does not press it (the page lacks the focus)`);
}

function expectNeverOnExit(rec, what) {
  assert.ok(!rec.focus.includes('Cmd終了'), `${what}: the focus went to 終了 (${rec.focus.join(', ')})`);
}

const CONTINUOUS = ['Enter', 'Space'].map((key) => ({
  name: `a continuous ride started with ${key} keeps the focus off 終了`,
  timeout: 60000,
  async run(ctx) {
    const { page, open } = ctx;
    await requireKeyPresses(ctx);
    await open();
    assert.equal(await focused(page), 'Cmdスタート');
    await startRecording(page);
    await page.key(key);
    await waitFor(page, () => document.getElementById('Cmdスタート').disabled, 5000, 'the ride to start');
    // Keys pressed during the ride must not reach 終了.
    for (const k of ['Space', 'Enter']) {
      await sleep(300);
      assert.notEqual(await focused(page), 'Cmd終了');
      await page.key(k);
    }
    await waitFor(page, () => document.getElementById('Cmdスタート').textContent === 'もう１度', 30000, 'the end of the ride');
    const rec = await recording(page);
    expectNeverOnExit(rec, `continuous ride by ${key}`);
    assert.deepEqual(rec.label, ['', ...seconds(0, 25)], 'the ride ran to its end');
    const s = await readState(page);
    assert.notEqual(s.lesson, 'ended', 'the lesson goes on');
    assert.notEqual(s.focus, 'Cmd終了');
  },
}));

// A stepwise ride started from the keyboard, at its first stop with the focus on 次.
async function firstStopByKeyboard(ctx) {
  const { page, open } = ctx;
  await requireKeyPresses(ctx);
  await open();
  await tabTo(page, 'Cmd順次');
  await page.key('Space');
  await waitFor(page, stoppedAt, 10000, 'the first stop', ' 1 ');
  assert.equal(await focused(page), 'Cmd次');
}

// In the page: the ride stands at this second and waits for 次.
const stoppedAt = (text) => document.getElementById('Label3').textContent === text &&
  !document.getElementById('Cmd次').hidden && !document.getElementById('Cmd次').disabled;

// Pixels of a place in the stage that differ between two screenshots of it.
function changedPixels(a, b, [x, y, w, h]) {
  let changed = 0;
  for (let j = y; j < y + h; j++) {
    for (let i = x; i < x + w; i++) {
      const p = (j * a.width + i) * 4, q = (j * b.width + i) * 4;
      if (Math.abs(a.data[p] - b.data[q]) + Math.abs(a.data[p + 1] - b.data[q + 1]) + Math.abs(a.data[p + 2] - b.data[q + 2]) > 30) changed++;
    }
  }
  return changed;
}

export const scenarios = [
  {
    // A school's site may show the lesson in a frame of another origin, where Chromium does not let it take the focus
    // at the start: the first Tab from the page around it must still reach スタート.
    name: 'inside a cross-origin iframe, the first Tab reaches スタート',
    // WebKit's driver here reaches no frame's document.
    engines: ['chromium', 'firefox'],
    async run({ page, file }) {
      const dir = mkdtempSync(join(tmpdir(), 'lesson-frame-'));
      writeFileSync(join(dir, 'lesson.html'), readFileSync(file));
      const lesson = await serve(dir);
      writeFileSync(join(dir, 'worksheet.html'), '<!DOCTYPE html><html lang="ja"><meta charset="utf-8"><title>ワークシート</title>' +
        `<body style="margin:0"><iframe src="${lesson.url('lesson.html')}" width="800" height="479" style="border:0"></iframe>`);
      // Another port, so another origin.
      const site = await serve(dir);
      try {
        await page.goto(site.url('worksheet.html'));  // loaded with its frame
        const frame = page.page.frames().find((f) => f.url().endsWith('/lesson.html'));
        assert.ok(frame, 'the lesson\'s frame');
        await waitForFrame(frame, () => document.documentElement.dataset.lesson === 'ready', 30000, 'the lesson ready in the frame');
        await page.key('Tab');
        const inFrame = await waitForFrame(frame, () => document.hasFocus() && document.activeElement?.id, 5000,
          'the focus inside the frame');
        assert.equal(inFrame, 'Cmdスタート', 'the first Tab lands on スタート');
      } finally {
        await lesson.close();
        await site.close();
        rmSync(dir, { recursive: true, force: true });
      }
    },
  },
  {
    name: "Tab follows the layout's tab order",
    async run({ page, open }) {
      await open();
      assert.equal(await focused(page), 'Cmdスタート');
      const seen = [];
      for (let i = 0; i < TAB_ORDER.length; i++) {
        await page.key('Tab');
        seen.push(await focused(page));
      }
      assert.deepEqual(seen, TAB_ORDER);
    },
  },
  {
    name: 'the focus is drawn once Tab has moved it, not before',
    // WebKit's window under its driver never has the system focus (document.hasFocus() is false there), so
    // it draws no focus at all.
    engines: ['chromium', 'firefox'],
    async run({ page, open }) {
      await open();
      assert.equal(await focused(page), 'Cmdスタート');
      const before = (await stageShot(page)).image;
      await page.key('Tab');
      assert.equal(await focused(page), 'Cmd終了');
      const after = (await stageShot(page)).image;
      // 終了 is drawn as before, with the focus drawn inside its face.
      const ring = changedPixels(before, after, BOX.exit);
      assert.ok(ring >= 60, `no focus drawn on 終了 after Tab: ${ring} of its pixels changed`);
      // Focused at the start, before any key, スタート showed no focus: it looked as it does without it.
      const start = changedPixels(before, after, BOX.start);
      assert.ok(start <= 5, `スタート showed the focus before the keyboard was used: ${start} of its pixels changed`);
    },
  },
  ...CONTINUOUS,
  {
    name: 'a held Enter on 次 steps the ride once',
    // Only these drivers hold a key down; WebKit's bridge presses and releases at once.
    engines: ['chromium', 'firefox'],
    async run(ctx) {
      const { page } = ctx;
      await firstStopByKeyboard(ctx);
      await startRecording(page);
      await page.holdKey('Enter', 8);
      await waitFor(page, () => document.getElementById('Label3').textContent !== ' 1 ', 10000, 'the step after second 1');
      // Repeats still on their way would step it on within this time.
      await sleep(600);
      assert.deepEqual((await recording(page)).label, [' 1 ', ' 2 '], 'a held Enter steps once, its repeats not at all');
      await page.key('Enter');
      await waitFor(page, stoppedAt, 10000, 'the stop at second 3 after the next press', ' 3 ');
    },
  },
  {
    name: 'clicks on the picture during a stepwise ride leave the focus on 次',
    async run(ctx) {
      const { page } = ctx;
      await firstStopByKeyboard(ctx);
      const stage = await page.evaluate(() => {
        const r = document.getElementById('lesson').getBoundingClientRect();
        return [r.left, r.top];
      });
      for (const { name, box: [x, y, w, h] } of BACKGROUND_FEATURES.filter((f) => ['sky', 'incline'].includes(f.name))) {
        await page.click(stage[0] + x + w / 2, stage[1] + y + h / 2);
        assert.equal(await focused(page), 'Cmd次', `a click on the ${name} took the focus off 次`);
      }
      await page.key('Enter');
      await waitFor(page, stoppedAt, 10000, 'the stop at second 2 after Enter', ' 2 ');
    },
  },
  {
    name: 'a stepwise ride started from the keyboard is stepped by Space and Enter',
    timeout: 90000,
    async run(ctx) {
      const { page, open } = ctx;
      await requireKeyPresses(ctx);
      await open();
      await tabTo(page, 'Cmd順次');
      await startRecording(page);
      await page.key('Space');
      for (let n = 1; n <= 24; n++) {
        await waitFor(page, (text) => document.getElementById('Label3').textContent === text &&
          !document.getElementById('Cmd次').disabled, 10000, `second ${n} and the wait for 次`, ` ${n} `);
        const f = await focused(page);
        assert.notEqual(f, 'Cmd終了', `the focus is on 終了 at second ${n}`);
        // 順次 was disabled under the focus: 次 takes it, so that the keys step the ride.
        if (n === 1) assert.equal(f, 'Cmd次', 'the focus parked on the disabled 順次 moves to 次');
        await page.key(n % 2 ? 'Enter' : 'Space');
        await waitFor(page, (text) => document.getElementById('Label3').textContent !== text, 10000,
          `the step after second ${n}`, ` ${n} `);
      }
      await waitFor(page, () => document.getElementById('Cmd次').hidden, 5000, '次 hidden at the end');
      const rec = await recording(page);
      assert.deepEqual(rec.label, ['', ...seconds(1, 25)]);
      expectNeverOnExit(rec, 'stepwise ride by keyboard');
      const s = await readState(page);
      assert.notEqual(s.lesson, 'ended');
      assert.notEqual(s.focus, 'Cmd終了');
      assert.equal(s.buttons['Cmd順次'].text, '１秒毎　もう１度');
    },
  },
];
