// The teacher's control strip, with real clicks and keys: outside the stage and within reach at the viewports of
// laptops, projectors and iPads; a pause held and resumed; a second back; a jump; with H and its number shown and
// the 表とグラフ panel open.
import assert from 'node:assert/strict';
import { press, waitFor, rideAtLeast, stoppedAt, afterPaint, sleep } from '../lesson.mjs';
import { listen } from './speech.mjs';

const VIEWPORTS = [
  { width: 1280, height: 800 },
  { width: 1180, height: 740 },
  { width: 1366, height: 768 },
  { width: 1024, height: 768 },
  { width: 820, height: 1100 },
];
const STRIP = ['record-toggle', 'fullscreen', 'time-bar-pause', 'time-bar-back', 'time-bar-forward', 'time-bar-second',
  'time-bar-realtime'];

// Every control of the strip there: inside the viewport, off the stage and the open panel, 44 CSS px or more.
async function expectStripInReach(page, at) {
  await waitFor(page, afterPaint, 5000, 'a paint');
  const g = await page.evaluate((ids) => {
    const rect = (el) => { const r = el.getBoundingClientRect(); return { left: r.left, top: r.top, right: r.right, bottom: r.bottom }; };
    const panel = document.getElementById('record');
    return {
      w: innerWidth, h: innerHeight, stage: rect(document.getElementById('lesson')),
      panel: panel && !panel.hidden ? rect(panel) : null,
      fullscreenApi: Boolean(document.documentElement.requestFullscreen || document.documentElement.webkitRequestFullscreen),
      controls: ids.map((id) => {
        const el = document.getElementById(id);
        if (!el) return { id, missing: true };
        const hit = (() => { const r = el.getBoundingClientRect(); return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2); })();
        return { id, ...rect(el), shown: el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden',
          onTop: hit === el || el.contains(hit) || (hit && hit.htmlFor === el.id) };
      }),
    };
  }, STRIP);
  const overlap = (a, b) => a && b && a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
  for (const c of g.controls) {
    if (c.missing) {
      assert.ok(c.id === 'fullscreen' && !g.fullscreenApi, `${c.id} missing ${at}`);
      continue;
    }
    assert.ok(c.shown, `${c.id} not shown ${at}`);
    assert.ok(c.left >= -0.5 && c.top >= -0.5 && c.right <= g.w + 0.5 && c.bottom <= g.h + 0.5, `${c.id} clipped ${at}: ${JSON.stringify(c)}`);
    assert.ok(!overlap(c, g.stage), `${c.id} over the stage ${at}: ${JSON.stringify(c)} ${JSON.stringify(g.stage)}`);
    assert.ok(!overlap(c, g.panel), `${c.id} over the panel ${at}`);
    assert.ok(c.bottom - c.top >= 43.5, `${c.id} is ${c.bottom - c.top} px high ${at}`);
    assert.ok(c.right - c.left >= 43.5, `${c.id} is ${c.right - c.left} px wide ${at}`);
    assert.ok(c.onTop, `${c.id} is covered ${at}`);
  }
}

const label3 = () => document.getElementById('Label3').textContent;
const rows = () => Array.from(document.querySelectorAll('#record-table tbody tr'), (tr) => Number(tr.cells[0].textContent));
const upTo = (n) => Array.from({ length: n + 1 }, (_, i) => i);

// H and its number ticked, the panel opened by its control in the strip.
async function withHeightAndPanel(page) {
  await press(page, 'Check_2');
  await press(page, 'Check1');
  await press(page, 'record-toggle');
  await waitFor(page, () => { const p = document.getElementById('record'); return p && !p.hidden; }, 5000, 'the panel');
}

// What the live region was given since the count of announcements before the control, waited for; each control
// brings one announcement or a few, of which the last is the state it left.
async function saidSince(page, before, what) {
  return waitFor(page, (n) => { const h = window.__heard(); return h.length > n ? h.slice(n) : null; }, 5000, what, before);
}
const heardCount = (page) => page.evaluate(() => window.__heard().length);
const STOP = /^人はエスカレーターで上っています。高さは \d+ cm、残りは \d+ cm です。時間 (\d+) 秒。$/;
const END = '人はエスカレーターの上に着きました。高さは 500 cm です。時間 25 秒。';
const lastOf = (words) => words[words.length - 1];

export const scenarios = [
  {
    name: 'the strip outside the stage and within reach at every viewport, the panel closed and open',
    timeout: 120000,
    async run({ page, open }) {
      for (const size of VIEWPORTS) {
        await page.setViewport({ ...size, dpr: 1 });
        await open();
        await waitFor(page, (w, h) => innerWidth === w && innerHeight === h, 10000, 'the viewport', size.width, size.height);
        const at = `at ${size.width} × ${size.height}`;
        await expectStripInReach(page, at);
        await press(page, 'record-toggle');
        await waitFor(page, () => !document.getElementById('record').hidden, 5000, 'the panel');
        await expectStripInReach(page, `${at} with the panel`);
      }
    },
  },
  {
    name: 'full screen at 1280 × 800: the strip still there',
    timeout: 60000,
    async run({ page, open, engine, skip }) {
      await page.setViewport({ width: 1280, height: 800, dpr: 1 });
      await open();
      if (!(await page.evaluate(() => Boolean(document.getElementById('fullscreen'))))) return skip('no Fullscreen API');
      await press(page, 'fullscreen');
      const full = await page.evaluate(() => new Promise((r) => {
        const done = () => r(Boolean(document.fullscreenElement || document.webkitFullscreenElement));
        if (done()) return r(true);
        setTimeout(done, 3000);
        document.addEventListener('fullscreenchange', done, { once: true });
      }));
      if (!full) return skip(`${engine} refused full screen here`);
      try {
        await expectStripInReach(page, 'in full screen');
      } finally {
        await page.evaluate(() => (document.exitFullscreen || document.webkitExitFullscreen).call(document));
        await waitFor(page, () => !(document.fullscreenElement || document.webkitFullscreenElement), 10000, 'full screen left');
      }
    },
  },
  {
    name: 'the strip follows the lesson\'s controls in the tab order, and names its controls',
    async run({ page, open }) {
      await open();
      const g = await page.evaluate(() => {
        const strip = document.getElementById('time-bar');
        const lesson = document.getElementById('lesson');
        const name = (id) => document.getElementById(id).getAttribute('aria-label') || document.getElementById(id).textContent;
        return {
          after: Boolean(lesson.compareDocumentPosition(strip) & Node.DOCUMENT_POSITION_FOLLOWING),
          tabbable: Array.from(strip.querySelectorAll('button, input')).every((el) => el.tabIndex === 0),
          names: ['time-bar-pause', 'time-bar-back', 'time-bar-forward', 'time-bar-second'].map(name),
        };
      });
      assert.ok(g.after && g.tabbable, 'the strip is not after the lesson in the tab order');
      assert.match(g.names[0], /一時停止/);
      assert.match(g.names[1], /戻る/);
      assert.match(g.names[1], /秒/);
      assert.match(g.names[2], /進む/);
      assert.match(g.names[3], /秒/);
    },
  },
  {
    name: 'a continuous ride paused at about 3 s, held a second, resumed with P, to its end',
    timeout: 120000,
    async run({ page, open }) {
      await open();
      await withHeightAndPanel(page);
      await press(page, 'Cmdスタート');
      await waitFor(page, rideAtLeast, 20000, 'the ride at 3 s', 3);
      await press(page, 'time-bar-pause');
      await waitFor(page, () => document.getElementById('time-bar-pause').textContent === '再開', 5000, '再開 offered');
      const held = await page.evaluate(label3);
      const number = await page.evaluate(() => document.getElementById('Text1_0').value);
      await sleep(1000);
      assert.equal(await page.evaluate(label3), held, 'the time display moved while paused');
      assert.equal(await page.evaluate(() => document.getElementById('Text1_0').value), number, 'the number moved while paused');
      await page.key('p');
      await waitFor(page, () => document.getElementById('Cmdスタート').textContent === 'もう１度', 30000, 'the end of the ride');
      assert.equal(await page.evaluate(label3), ' 25 ');
      assert.equal(await page.evaluate(() => document.getElementById('Text1_0').value), '500');
      assert.deepEqual(await page.evaluate(rows), upTo(25));
    },
  },
  {
    name: 'a stepwise ride: from 10 s one second back, then a jump to 20 s, the table up to the second shown',
    timeout: 120000,
    async run({ page, open }) {
      await open();
      await withHeightAndPanel(page);
      await press(page, 'Cmd順次');
      for (let s = 1; s < 10; s++) {
        await waitFor(page, stoppedAt, 10000, `the stop at ${s}`, ` ${s} `);
        await press(page, 'Cmd次');
      }
      await waitFor(page, stoppedAt, 10000, 'the stop at 10', ' 10 ');
      await press(page, 'time-bar-back');
      await waitFor(page, stoppedAt, 10000, 'back at 9', ' 9 ');
      assert.equal(await page.evaluate(() => document.getElementById('Text1_0').value), '180');
      await waitFor(page, (n) => document.querySelectorAll('#record-table tbody tr').length === n, 5000, 'the rows up to 9', 10);
      assert.deepEqual(await page.evaluate(rows), upTo(9));
      // The slider, from the keyboard: eleven steps on from 9, each a jump, to 20.
      await page.evaluate(() => document.getElementById('time-bar-second').focus());
      for (let i = 0; i < 11; i++) await page.key('ArrowRight');
      await waitFor(page, stoppedAt, 10000, 'the jump to 20', ' 20 ');
      assert.equal(await page.evaluate(() => document.getElementById('Text1_0').value), '400');
      await waitFor(page, (n) => document.querySelectorAll('#record-table tbody tr').length === n, 5000, 'the rows up to 20', 21);
      assert.deepEqual(await page.evaluate(rows), upTo(20));
      await press(page, 'Cmd次');
      await waitFor(page, stoppedAt, 10000, 'on from 20 to 21', ' 21 ');
    },
  },
  {
    name: 'a screen reader hears the state each control leaves: paused, a second back, resumed, back after the end, a jump',
    timeout: 120000,
    async run({ page, open }) {
      await open();
      assert.ok(await page.evaluate(listen), 'the page has no live region');
      await press(page, 'Cmdスタート');
      await waitFor(page, rideAtLeast, 20000, 'the ride at 3 s', 3);
      let before = await heardCount(page);
      await press(page, 'time-bar-pause');
      let said = await saidSince(page, before, 'the pause announced');
      const held = Number(await page.evaluate(label3));
      assert.deepEqual(said.map((w) => /^一時停止 (\d+) 秒。/.exec(w)?.[1]), [String(held)], `paused at ${held}: ${said}`);

      before = await heardCount(page);
      await press(page, 'time-bar-back');
      said = await saidSince(page, before, 'the step back announced');
      assert.equal(await page.evaluate(label3), ` ${held - 1} `);
      assert.match(lastOf(said), new RegExp(`^一時停止 ${held - 1} 秒。`), `a second back: ${said}`);

      before = await heardCount(page);
      await press(page, 'time-bar-pause');
      said = await saidSince(page, before, 'the resume announced');
      assert.deepEqual(said, [`再開 ${held - 1} 秒。`]);

      await waitFor(page, () => document.getElementById('Cmdスタート').textContent === 'もう１度', 30000, 'the end of the ride');
      await waitFor(page, (end) => { const h = window.__heard(); return h[h.length - 1] === end; }, 5000, 'the end announced', END);
      before = await heardCount(page);
      await press(page, 'time-bar-back');
      said = await saidSince(page, before, 'the step back after the end announced');
      assert.match(lastOf(said), /^一時停止 24 秒。/, `back after the end: ${said}`);

      // The slider from the keyboard, each arrow a jump: four seconds back to 20.
      before = await heardCount(page);
      await page.evaluate(() => document.getElementById('time-bar-second').focus());
      for (let i = 0; i < 4; i++) await page.key('ArrowLeft');
      await waitFor(page, (t) => document.getElementById('Label3').textContent === t, 10000, 'the jump to 20', ' 20 ');
      said = await waitFor(page, (n) => { const h = window.__heard().slice(n); return /^一時停止 20 秒。/.test(h[h.length - 1]) ? h : null; },
        5000, 'the jump to 20 announced', before);
      assert.ok(said.every((w) => /^一時停止 2[0-3] 秒。/.test(w)), `the jumps: ${said}`);
    },
  },
  {
    name: 'a screen reader hears the stop each control leaves in a stepwise ride: a second on, a jump to the end, a second back',
    timeout: 120000,
    async run({ page, open }) {
      await open();
      assert.ok(await page.evaluate(listen), 'the page has no live region');
      await press(page, 'Cmd順次');
      await waitFor(page, stoppedAt, 10000, 'the stop at 1', ' 1 ');
      let before = await heardCount(page);
      await press(page, 'time-bar-forward');
      await waitFor(page, stoppedAt, 10000, 'on to 2', ' 2 ');
      let said = await saidSince(page, before, 'the step on announced');
      assert.equal(STOP.exec(lastOf(said))?.[1], '2', `a second on: ${said}`);

      before = await heardCount(page);
      await page.evaluate(() => document.getElementById('time-bar-second').focus());
      for (let i = 0; i < 23; i++) await page.key('ArrowRight');
      await waitFor(page, () => document.getElementById('Cmdスタート').textContent === 'もう１度', 10000, 'the jump to 25');
      said = await waitFor(page, (n, end) => { const h = window.__heard().slice(n); return h[h.length - 1] === end ? h : null; },
        5000, 'the jump to the end announced', before, END);
      assert.ok(said.slice(0, -1).every((w) => STOP.test(w)), `the jumps: ${said}`);

      before = await heardCount(page);
      await press(page, 'time-bar-back');
      await waitFor(page, stoppedAt, 10000, 'back at 24', ' 24 ');
      said = await saidSince(page, before, 'the step back after the end announced');
      assert.equal(STOP.exec(lastOf(said))?.[1], '24', `back after the end: ${said}`);
    },
  },
];
