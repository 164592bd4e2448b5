// The full-screen control in the bars around the window: there when the bars have room, never over the window,
// entering and leaving full screen with real clicks; absent where the browser has no Fullscreen API.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { stageShot, waitFor, lessonUrl, centreOf, settledCentreOf } from '../lesson.mjs';

const control = (page) => page.evaluate(() => {
  const el = document.getElementById('fullscreen');
  if (!el) return null;
  const r = el.getBoundingClientRect(), s = document.getElementById('lesson').getBoundingClientRect();
  return { shown: !el.hidden && r.width > 0, width: r.width, height: r.height, label: el.getAttribute('aria-label'),
    overlaps: r.left < s.right && s.left < r.right && r.top < s.bottom && s.top < r.bottom,
    inView: r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight };
});
// In full screen, and the control has heard of it (the change is told a frame later).
const isFull = (label) => Boolean(document.fullscreenElement || document.webkitFullscreenElement) &&
  document.getElementById('fullscreen').getAttribute('aria-label') === label;

// As iPhone Safari: no element can be put in full screen.
const NO_API = `<script>
for (const name of ['requestFullscreen', 'webkitRequestFullscreen']) delete Element.prototype[name];
for (const name of ['exitFullscreen', 'webkitExitFullscreen', 'fullscreenEnabled', 'webkitFullscreenEnabled']) delete Document.prototype[name];
</script>`;

export const scenarios = [
  {
    name: 'at the window\'s exact size the stage gives up the strip\'s room: the control there, not over the window',
    async run({ page, open }) {
      await page.setViewport({ width: 800, height: 479, dpr: 1 });
      await open();
      await waitFor(page, (w, h) => innerWidth === w && innerHeight === h, 5000, 'the viewport', 800, 479);
      const c = await control(page);
      assert.ok(c, 'the browser has the API, so the control exists');
      assert.equal(c.shown, true, 'no control at the window\'s exact size');
      assert.equal(c.overlaps, false, 'the control lies over the window');
      assert.ok(c.inView, 'the control lies outside the page');
    },
  },
  {
    name: 'in the bars beside or below the window it leaves the window pixels as they are',
    async run({ page, open }) {
      for (const viewport of [{ width: 1000, height: 479 }, { width: 800, height: 600 }]) {
        await page.setViewport({ ...viewport, dpr: 1 });
        await open();
        await waitFor(page, (w, h) => innerWidth === w && innerHeight === h, 5000, 'the viewport', viewport.width, viewport.height);
        const c = await control(page);
        assert.equal(c.shown, true, `no control at ${viewport.width} x ${viewport.height}`);
        assert.equal(c.overlaps, false, 'the control lies over the window');
        assert.ok(c.inView, 'the control lies outside the page');
        assert.ok(c.width >= 44 && c.height >= 44, `a ${c.width} x ${c.height} target where the bars have room for 44`);
        assert.equal(c.label, '全画面表示');
        const withControl = await stageShot(page);
        await page.evaluate(() => { document.getElementById('fullscreen').style.visibility = 'hidden'; });
        const without = await stageShot(page);
        assert.deepEqual([withControl.image.width, withControl.image.height], [without.image.width, without.image.height]);
        assert.ok(Buffer.from(withControl.image.data).equals(Buffer.from(without.image.data)),
          'the control changes pixels of the window');
      }
    },
  },
  {
    name: 'a click enters full screen and another leaves it',
    timeout: 60000,
    async run({ page, open, engine, skip }) {
      await page.setViewport({ width: 1000, height: 479, dpr: 1 });
      await open();
      await waitFor(page, () => innerWidth === 1000, 5000, 'the wide viewport');
      await page.evaluate(() => document.getElementById('Cmdスタート').focus());
      const [x, y] = await centreOf(page, 'fullscreen');
      await page.click(x, y);
      try {
        await waitFor(page, isFull, 10000, 'full screen after a click', '全画面表示を終わる');
      } catch (error) {
        if (engine === 'webkit') return skip(`MiniBrowser under Xvfb did not go full screen: ${error.message}`);
        throw error;
      }
      const inside = await page.evaluate(() => ({
        label: document.getElementById('fullscreen').getAttribute('aria-label'),
        focus: document.activeElement && document.activeElement.id,
      }));
      assert.equal(inside.label, '全画面表示を終わる');
      assert.equal(inside.focus, 'Cmdスタート', 'the press took the focus from the lesson');
      // Full screen may resize the page: the control is found again where it is now.
      await waitFor(page, () => { const el = document.getElementById('fullscreen'); return el && !el.hidden; }, 5000,
        'the control in full screen');
      // Entering full screen resizes the viewport in steps, and the strip is placed again after each: the control is
      // clicked where it has come to rest.
      const [x2, y2] = await settledCentreOf(page, 'fullscreen');
      await page.click(x2, y2);
      await waitFor(page, () => !(document.fullscreenElement || document.webkitFullscreenElement) &&
        document.getElementById('fullscreen').getAttribute('aria-label') === '全画面表示', 10000, 'full screen left');
    },
  },
  {
    name: 'without the Fullscreen API there is no control',
    async run({ page, file }) {
      await page.setViewport({ width: 1000, height: 479, dpr: 1 });
      const dir = mkdtempSync(join(tmpdir(), 'no-fullscreen-'));
      try {
        const copy = join(dir, 'lesson.html');
        writeFileSync(copy, readFileSync(file, 'utf8').replace('<head>', `<head>${NO_API}`));
        await page.goto(lessonUrl(copy));
        await waitFor(page, () => document.documentElement.dataset.lesson === 'ready', 30000, 'the lesson ready');
        assert.equal(await page.evaluate(() => typeof document.documentElement.requestFullscreen), 'undefined');
        assert.equal(await control(page), null, 'a control that could do nothing');
      } finally {
        rmSync(dir, { recursive: true, force: true });
      }
    },
  },
];
