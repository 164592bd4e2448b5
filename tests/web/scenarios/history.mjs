// The page left in the middle of a ride for another page and come back to with Back: a working lesson again.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { readState, press, waitFor, rideAtLeast, stoppedAt, TITLE } from '../lesson.mjs';

// Firefox and WebKit bring the page back from their back/forward cache, where the lesson stopped when it was
// left; Chromium here loads it again.
export const scenarios = [
  {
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
      await waitFor(page, stoppedAt, 10000, 'the first stop of a stepwise ride', ' 1 ');
      await press(page, 'Cmd次');
      await waitFor(page, stoppedAt, 10000, 'the stop at second 2 after 次', ' 2 ');
    },
  },
];
