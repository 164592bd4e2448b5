// Fingers' targets: a real click on a check box's caption ticks it, every box's target is at least 44 pixels
// high and wide along the lines through its middle (hit-tested by the engine itself), a click in the reach above
// the numbers' box ticks it, and the reach draws nothing.
import assert from 'node:assert/strict';
import { CHECKS, stageShot, waitFor } from '../lesson.mjs';

// The centre of a box's caption text, in viewport pixels.
const captionCentre = (page, id) => page.evaluate((id) => {
  const span = document.getElementById(id).closest('label').querySelector('span');
  const range = document.createRange();
  range.selectNodeContents(span);
  const r = range.getBoundingClientRect();
  return [r.left + r.width / 2, r.top + r.height / 2];
}, id);

// The runs of viewport pixels, through the middle of the box's label across and down, at which the engine's
// hit test lands on something that ticks this box: the box or one of its labels.
const targetRuns = (page, id) => page.evaluate((id) => {
  const input = document.getElementById(id);
  const r = input.closest('label').getBoundingClientRect();
  const ticks = (x, y) => {
    const hit = document.elementFromPoint(x, y);
    const label = hit && hit.closest('label');
    return hit === input || Boolean(label && label.control === input);
  };
  const run = (from, step, at) => {
    let n = 0;
    for (let v = from; v >= 0 && v < 2000 && at(v); v += step) n++;
    return n;
  };
  const cx = Math.floor(r.left + r.width / 2) + 0.5, cy = Math.floor(r.top + r.height / 2) + 0.5;
  const across = run(cx, 1, (x) => ticks(x, cy)) + run(cx - 1, -1, (x) => ticks(x, cy));
  const down = run(cy, 1, (y) => ticks(cx, y)) + run(cy - 1, -1, (y) => ticks(cx, y));
  return { across, down };
}, id);

const checked = (page, id) => page.evaluate((id) => document.getElementById(id).checked, id);

export const scenarios = [
  {
    name: 'a click on each caption ticks and unticks its box',
    async run({ page, open }) {
      await open();
      for (const id of CHECKS) {
        for (const round of [1, 2]) {
          const before = await checked(page, id);
          const [x, y] = await captionCentre(page, id);
          await page.click(x, y);
          await waitFor(page, (id, want) => document.getElementById(id).checked === want, 5000,
            `${id} ${before ? 'unticked' : 'ticked'} by a click on its caption (click ${round})`, id, !before);
        }
      }
    },
  },
  {
    name: 'every box is a target at least 44 pixels high and wide, the reach above the numbers\' box included',
    async run({ page, open }) {
      await open();
      for (const id of CHECKS) {
        const { across, down } = await targetRuns(page, id);
        assert.ok(across >= 44 && down >= 44, `${id}: a target of ${across} x ${down} pixels`);
      }
      // A click in the reach above the numbers' box, over the picture, ticks it.
      const [x, y] = await page.evaluate(() => {
        const r = document.getElementById('Check1').closest('label').getBoundingClientRect();
        return [r.left + r.width / 2, r.top - 10];
      });
      await page.click(x, y);
      await waitFor(page, () => document.getElementById('Check1').checked, 5000, 'the numbers ticked from the reach');
      const fromReach = await page.evaluate(() => document.activeElement && document.activeElement.id);
      await open();
      const [cx, cy] = await captionCentre(page, 'Check1');
      await page.click(cx, cy);
      await waitFor(page, () => document.getElementById('Check1').checked, 5000, 'the numbers ticked from the caption');
      const fromCaption = await page.evaluate(() => document.activeElement && document.activeElement.id);
      assert.equal(fromReach, fromCaption, 'the focus after a click on the reach and after one on the caption');
      await page.click(x, y);
      await waitFor(page, () => !document.getElementById('Check1').checked, 5000, 'the numbers unticked from the reach');
    },
  },
  {
    name: 'the reach draws nothing in the window',
    async run({ page, open }) {
      await open();
      assert.ok(await page.evaluate(() => document.querySelectorAll('.reach').length > 0), 'no reach to look at');
      const shot = await stageShot(page);
      await page.evaluate(() => { for (const el of document.querySelectorAll('.reach')) el.remove(); });
      const without = await stageShot(page);
      assert.ok(Buffer.from(shot.image.data).equals(Buffer.from(without.image.data)), 'the reach shows in the window');
    },
  },
];
