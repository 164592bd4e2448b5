// A check box ticked during each ride: the other pairs are cleared, and its lines are drawn from the next frame
// or step on, not before.
import assert from 'node:assert/strict';
import { readState, press, waitFor, rideAtLeast, stageShot } from '../lesson.mjs';
import { countColour } from '../driver/picture.mjs';
import { REST_BARS } from '../geometry.mjs';

// The scene above the ground band, where no line lies at rest.
const SCENE = [140, 0, 660, 417];
const linePixels = (image) => countColour(image, SCENE, 'line');
const barsLeft = (image) => REST_BARS.filter(({ box, colour }) => countColour(image, box, colour) === box[2] * box[3]).length;
const checked = (id) => document.getElementById(id).checked;

// The Click handler runs from the ride's own event processing, a moment after the box changed.
async function expectOnlyTicked(page, ticked) {
  await waitFor(page, (ids) => ['Check_0', 'Check_1', 'Check_2', 'Check_3', 'Check_4', 'Check_5']
    .every((id) => document.getElementById(id).checked === ids.includes(id)), 3000, `only ${ticked} ticked`, ticked).catch(() => {});
  const s = await readState(page);
  for (const id of ['Check_0', 'Check_1', 'Check_2', 'Check_3', 'Check_4', 'Check_5']) {
    assert.equal(s.checks[id].checked, ticked.includes(id), `${id} ${ticked.includes(id) ? 'ticked' : 'unticked'}`);
  }
}

export const scenarios = [
  {
    name: 'boxes clicked during a continuous ride: one pair at a time, lines from the next frame on',
    timeout: 60000,
    async run({ page, open, keep }) {
      await open();
      await press(page, 'Cmdスタート');
      await waitFor(page, rideAtLeast, 10000, 'second 3 of the ride', 3);
      const before = (await stageShot(page)).image;
      assert.equal(linePixels(before), 0, 'no line is drawn over the scene while nothing is ticked');
      assert.equal(barsLeft(before), 3, 'the three lines at rest');
      await press(page, 'Check_2');
      await waitFor(page, checked, 5000, 'H ticked', 'Check_2');
      await press(page, 'Check_0');
      await waitFor(page, checked, 5000, 'W ticked', 'Check_0');
      await expectOnlyTicked(page, ['Check_0']);
      await press(page, 'Check_1');
      await waitFor(page, checked, 5000, '-W ticked', 'Check_1');
      await expectOnlyTicked(page, ['Check_0', 'Check_1']);
      const now = await page.evaluate(() => document.getElementById('Label3').textContent);
      await waitFor(page, (t) => document.getElementById('Label3').textContent !== t, 5000, 'a later second', now);
      const after = (await stageShot(page)).image;
      keep('continuous-W-ticked', after);
      assert.ok(linePixels(after) >= 50, `the W and -W lines are drawn over the scene (${linePixels(after)} line pixels)`);
      assert.ok(barsLeft(after) <= 1, 'the two lines of the pair have left their rest places');
      await waitFor(page, () => document.getElementById('Cmdスタート').textContent === 'もう１度', 30000, 'the end of the ride');
    },
  },
  {
    name: 'a box clicked while a stepwise ride waits: its lines come with the next step',
    timeout: 60000,
    async run({ page, open, keep }) {
      await open();
      await press(page, 'Cmd順次');
      const waiting = (text) => document.getElementById('Label3').textContent === text && !document.getElementById('Cmd次').disabled;
      await waitFor(page, waiting, 10000, 'second 3 and 次 enabled', ' 1 ');
      await press(page, 'Cmd次');
      await waitFor(page, waiting, 10000, 'second 2 and 次 enabled', ' 2 ');
      await press(page, 'Check_4');
      await waitFor(page, checked, 5000, 'L ticked', 'Check_4');
      // Time for any number of paints: the lines must still be where they were.
      await new Promise((r) => setTimeout(r, 400));
      const same = (await stageShot(page)).image;
      assert.equal(linePixels(same), 0, 'no line moves before the next step');
      assert.equal(barsLeft(same), 3, 'the lines stay at rest until the next step');
      await expectOnlyTicked(page, ['Check_4']);
      await press(page, 'Cmd次');
      await waitFor(page, waiting, 10000, 'second 3 and 次 enabled', ' 3 ');
      const next = (await stageShot(page)).image;
      keep('stepwise-L-ticked', next);
      assert.ok(linePixels(next) >= 30, `the L line is drawn with the next step (${linePixels(next)} line pixels)`);
      assert.ok(barsLeft(next) <= 2, 'the L line has left its rest place');
    },
  },
  {
    name: 'the numbers of H and -H follow their lines through a stepwise ride',
    timeout: 90000,
    async run({ page, open, keep }) {
      await open();
      // Ticked at rest: the lines stay at rest until the first step draws them.
      for (const id of ['Check_2', 'Check_3', 'Check1']) {
        await press(page, id);
        await waitFor(page, checked, 5000, `${id} ticked`, id);
      }
      await expectOnlyTicked(page, ['Check_2', 'Check_3']);
      const boxes = () => ['Text1_0', 'Text1_1'].map((id) => {
        const el = document.getElementById(id);
        const r = el.getBoundingClientRect();
        return { value: el.value, left: r.left, top: r.top };
      });
      const atRest = await page.evaluate(boxes);
      assert.deepEqual(atRest.map((b) => b.value), ['数Ｈ', '数-Ｈ'], 'the boxes show their names until the first step');
      await press(page, 'Cmd順次');
      let previous = null;
      for (let n = 1; n <= 25; n++) {
        await waitFor(page, (text) => document.getElementById('Label3').textContent === text &&
          (text === ' 25 ' || !document.getElementById('Cmd次').disabled), 10000, `second ${n}`, ` ${n} `);
        const now = await page.evaluate(boxes);
        assert.deepEqual(now.map((b) => b.value), [String(20 * n), String(500 - 20 * n)], `the numbers at second ${n}`);
        if (previous) {
          for (const i of [0, 1]) {
            assert.ok(now[i].left > previous[i].left, `box ${i} moves right with the rider at second ${n}`);
            assert.ok(now[i].top < previous[i].top, `box ${i} moves up with the rider at second ${n}`);
          }
        }
        previous = now;
        if (n < 25) await press(page, 'Cmd次');
      }
      keep('stepwise-H-numbers', (await stageShot(page)).image);
    },
  },
];
