// 終了 at rest and during each kind of wait: the lesson stops at once, the page ends, and the closing screen
// starts the lesson again.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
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

// Left in the middle of a ride for another page, then Back: Firefox and WebKit bring the page back from their
// back/forward cache, where the lesson had stopped when it was left; Chromium here loads it again.
const backAfterLeaving = {
  name: 'Back after leaving the page during a ride gives a working lesson',
  timeout: 60000,
  async run({ page, open }) {
    await open();
    await press(page, 'Cmdスタート');
    await waitFor(page, rideAtLeast, 10000, 'second 2 of the ride', 2);
    const dir = mkdtempSync(join(tmpdir(), 'away-'));
    try {
      const away = join(dir, 'away.html');
      // Another page, with a button that goes back as the browser's Back does (drivers' own Back differ).
      writeFileSync(away, '<!doctype html><title>away</title>' +
        '<button id=back onclick="history.back()" style="position:fixed;left:0;top:0;width:200px;height:100px">back</button>');
      await page.goto(pathToFileURL(away).href);
      assert.equal(await page.evaluate(() => document.title), 'away');
      await press(page, 'back');
      await waitFor(page, (title) => document.title === title && document.documentElement.dataset.lesson === 'ready',
        30000, 'a working lesson after Back', TITLE);
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
    const how = await page.evaluate(() => performance.getEntriesByType('navigation')[0]?.type);
    console.log(`# ${page.engine}: back to the lesson by a ${how} navigation`);
    const s = await readState(page);
    assert.equal(s.label3, '', 'the lesson starts afresh');
    assert.equal(s.buttons['Cmdスタート'].text, 'スタート');
    await press(page, 'Cmd順次');
    const stoppedAt = (text) => document.getElementById('Label3').textContent === text && !document.getElementById('Cmd次').disabled;
    await waitFor(page, stoppedAt, 10000, 'the first stop of a stepwise ride', ' 1 ');
    await press(page, 'Cmd次');
    await waitFor(page, stoppedAt, 10000, 'the stop at second 2 after 次', ' 2 ');
  },
};

export const scenarios = [...CASES.map(({ kind, begin, watchMs = 1500 }) => ({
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
})), backAfterLeaving];
