// The page as an accessibility auditor's engine (axe-core) finds it at rest, with the 表とグラフ panel open, at a
// stop of the stepwise ride, at the ride's end and on the closing screen; and its landmarks, heading and time display
// as a screen reader is given them, drawn without a pixel of their own.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { press, waitFor, stoppedAt, stageShot, TITLE } from '../lesson.mjs';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const FAILING = ['serious', 'critical'];

// In the page: axe-core, given as an inline script as the page's own scripts are (its policy allows no other), run
// over the whole document with its default rules.
async function violations(page) {
  return page.evaluate(async (source) => {
    if (!window.axe) {
      const script = document.createElement('script');
      script.textContent = source;
      document.head.append(script);
    }
    const result = await window.axe.run(document, { resultTypes: ['violations'] });
    return result.violations.map((v) => ({ id: v.id, impact: v.impact,
      nodes: v.nodes.map((n) => `${n.target.join(' ')}: ${n.failureSummary.replace(/\s+/g, ' ')}`) }));
  }, AXE);
}

const panelOpen = () => !document.getElementById('record').hidden;

// Each state a class meets, reached from a freshly opened lesson.
const STATES = [
  { state: 'at rest', reach: async () => {} },
  {
    state: 'with the 表とグラフ panel open',
    reach: async (page) => {
      await page.key('F2');
      await waitFor(page, panelOpen, 5000, 'the panel open');
    },
  },
  {
    state: 'at a stop of the stepwise ride, with rows in the open panel',
    reach: async (page) => {
      await page.key('F2');
      await waitFor(page, panelOpen, 5000, 'the panel open');
      await press(page, 'Cmd順次');
      await waitFor(page, stoppedAt, 10000, 'second 1 shown and 次 enabled', ' 1 ');
      await press(page, 'Cmd次');
      await waitFor(page, stoppedAt, 10000, 'second 2 shown and 次 enabled', ' 2 ');
    },
  },
  {
    state: "at the ride's end",
    reach: async (page) => {
      await press(page, 'Cmdスタート');
      await waitFor(page, () => document.getElementById('Cmdスタート').textContent === 'もう１度', 30000, 'the end of the ride');
    },
  },
  {
    state: 'on the closing screen',
    reach: async (page) => {
      await press(page, 'Cmd終了');
      await waitFor(page, () => Boolean(document.getElementById('closed')), 5000, 'the closing screen');
    },
  },
];

// In the page: what a screen reader is given of the page's structure.
function structure() {
  const main = document.querySelectorAll('main, [role="main"]');
  const headings = [...document.querySelectorAll('h1')];
  const time = document.getElementById('Label3');
  return {
    mains: main.length,
    controlsInMain: [...document.querySelectorAll('#lesson button, #lesson input')].every((el) => main[0].contains(el)),
    stageIsMain: main[0] === document.getElementById('lesson'),
    headings: headings.map((h) => h.textContent),
    title: document.title,
    time: time && { role: time.getAttribute('role'), live: time.getAttribute('aria-live'), name: time.getAttribute('aria-label') },
  };
}

export const scenarios = [
  ...STATES.map(({ state, reach }) => ({
    name: `axe-core finds nothing serious or critical ${state}`,
    engines: ['chromium', 'firefox'],
    timeout: 120000,
    async run({ page, open }) {
      await open();
      await reach(page);
      const found = (await violations(page)).filter((v) => FAILING.includes(v.impact));
      assert.deepEqual(found, [], `${state}: ${JSON.stringify(found, null, 2)}`);
    },
  })),
  {
    name: "the stage is the page's main, headed by the window's caption; the time display is a timer with its name",
    async run({ page, open }) {
      await open();
      const s = await page.evaluate(structure);
      assert.equal(s.mains, 1, 'one main landmark');
      assert.ok(s.stageIsMain && s.controlsInMain, 'the stage and its controls are the main');
      assert.deepEqual(s.headings, [TITLE], "one h1, the window's caption");
      assert.equal(s.title, TITLE);
      // A timer's changes are not announced unless it says otherwise: a frame must never be.
      assert.deepEqual(s.time, { role: 'timer', live: null, name: '時間の表示は空です' });
      await press(page, 'Cmd終了');
      await waitFor(page, () => Boolean(document.getElementById('closed')), 5000, 'the closing screen');
      const closed = await page.evaluate(() => ({ mains: document.querySelectorAll('main').length,
        headings: [...document.querySelectorAll('main h1')].map((h) => h.textContent) }));
      assert.deepEqual(closed, { mains: 1, headings: [TITLE] }, 'the closing screen keeps the one main and its heading');
    },
  },
  {
    name: 'the heading draws nothing in the window',
    async run({ page, open }) {
      await open();
      const shot = await stageShot(page);
      await page.evaluate(() => document.getElementById('lesson-title').remove());
      const without = await stageShot(page);
      assert.ok(Buffer.from(shot.image.data).equals(Buffer.from(without.image.data)), 'the heading shows in the window');
    },
  },
];
