// When the lesson cannot run or go on, the page says so in Japanese instead of showing a stage that no longer
// answers: a browser without WebAssembly (a locked-down device), and a fault of the lesson's code in a ride.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { readState, press, waitFor, lessonUrl } from '../lesson.mjs';

const JAPANESE = /[\u3040-\u30ff\u4e00-\u9fff]/;

const failed = (page, what) => waitFor(page, () => document.documentElement.dataset.lesson === 'failed', 10000, what);

export const scenarios = [
  {
    name: 'a browser without WebAssembly is told that it cannot run the lesson',
    async run({ page, file }) {
      // The same file with one script in front that takes WebAssembly away, as a device's policy can.
      const dir = mkdtempSync(join(tmpdir(), 'no-wasm-'));
      try {
        const copy = join(dir, 'lesson.html');
        writeFileSync(copy, readFileSync(file, 'utf8').replace('<head>', '<head><script>delete window.WebAssembly;</script>'));
        await page.goto(lessonUrl(copy));
        await failed(page, 'data-lesson "failed"');
        const s = await readState(page);
        assert.equal(s.stage, false, 'the stage is gone');
        assert.equal(s.restart, false, 'starting again would fail again: nothing offers it');
        const message = await page.evaluate(() => document.getElementById('closed').textContent);
        assert.match(message, JAPANESE);
        assert.match(message, /WebAssembly/);
      } finally {
        rmSync(dir, { recursive: true, force: true });
      }
    },
  },
  {
    name: 'a fault of the lesson in a ride stops it with a message and a way to start again',
    async run({ page, open }) {
      await open();
      await press(page, 'Cmd順次');
      await waitFor(page, () => !document.getElementById('Cmd次').hidden, 5000, '次 at the first stop');
      // A real fault: the saved call stack of the waiting ride is overwritten, so that its resumption traps.
      // (Asyncify and HEAPU8 are globals of emscripten's runtime in this build.)
      await page.evaluate(() => {
        const data = Asyncify.currData;
        HEAPU8.fill(0xff, data + 12, HEAP32[data >> 2]);
      });
      await press(page, 'Cmd次');
      await failed(page, 'data-lesson "failed" after the fault');
      const s = await readState(page);
      assert.equal(s.stage, false, 'the stage is gone');
      assert.equal(s.focus, 'restart', 'the way to start again has the focus');
      const message = await page.evaluate(() => document.getElementById('closed').textContent);
      assert.match(message, JAPANESE);
      await press(page, 'restart');
      await waitFor(page, () => document.documentElement.dataset.lesson === 'ready' && Boolean(document.getElementById('lesson')),
        30000, 'the lesson to start again');
      assert.equal((await readState(page)).buttons['Cmd順次'].text, '１秒毎スタート');
    },
  },
];
