// 終了 at rest and during each kind of wait: the lesson stops at once, the page ends, and the closing screen
// starts the lesson again.
import assert from 'node:assert/strict';
import { readState, press, waitFor, rideAtLeast, startRecording, recording, sleep, TITLE } from '../lesson.mjs';

const CASES = [
  { kind: 'at rest', begin: async () => {} },
  {
    kind: "during the continuous ride's 10 ms wait",
    begin: async (page) => {
      await press(page, 'Cmdスタート');
      await waitFor(page, rideAtLeast, 10000, 'second 3 of the ride', 3);
    },
    // Long enough for the rest of the ride to have ended, had it gone on.
    watchMs: 7000,
  },
  {
    kind: 'while the stepwise ride waits for 次',
    begin: async (page) => {
      await press(page, 'Cmd順次');
      await waitFor(page, () => document.getElementById('Label3').textContent === ' 1 ' &&
        !document.getElementById('Cmd次').disabled, 10000, 'the wait for 次');
    },
  },
];

export const scenarios = CASES.map(({ kind, begin, watchMs = 1500 }) => ({
  name: `終了 ${kind} stops the lesson at once and offers to start again`,
  timeout: 60000,
  async run({ page, open }) {
    await open();
    await begin(page);
    await startRecording(page);
    await press(page, 'Cmd終了');
    // In every engine here the lesson is not the first page of its tab, so the browser refuses the lesson's own
    // closing of the tab and the closing screen is there to check; a tab that closed after all fails here.
    await waitFor(page, () => document.documentElement.dataset.lesson === 'ended', 3000, 'data-lesson "ended"');
    const first = await recording(page);
    await sleep(watchMs);
    const later = await recording(page);
    assert.deepEqual(later.label, first.label, 'the time display shows no further frame after the end');
    assert.ok(later.endedAt !== undefined && later.label.length === later.endedAt, 'no frame after data-lesson "ended"');
    assert.notEqual(later.startNow, 'もう１度', 'the ride never reaches its end');
    const s = await readState(page);
    assert.equal(s.lesson, 'ended');
    assert.equal(s.closed, true, '#closed is shown');
    assert.equal(s.stage, false, '#lesson is gone');
    assert.equal(s.restart, true, '#restart is offered');
    const message = await page.evaluate(() => document.getElementById('closed').textContent);
    assert.match(message, /[\u3040-\u30ff\u4e00-\u9fff]/, 'the closing screen speaks Japanese');
    await press(page, 'restart');
    await waitFor(page, () => document.documentElement.dataset.lesson === 'ready' && Boolean(document.getElementById('lesson')),
      30000, 'the lesson to start again');
    const again = await readState(page);
    assert.equal(again.title, TITLE);
    assert.equal(again.buttons['Cmdスタート'].text, 'スタート');
    assert.equal(again.label3, '');
  },
}));
