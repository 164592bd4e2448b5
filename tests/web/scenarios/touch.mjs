// A finger on a tablet: a tap on a check box, a start button or 次 acts as a click does, at once, and taps
// in a row on 次 neither zoom the page nor go astray.
import assert from 'node:assert/strict';
import { centreOf, waitFor } from '../lesson.mjs';

async function tap(page, id) {
  const [x, y] = await centreOf(page, id);
  await page.tap(x, y);
}

export const scenarios = [
  {
    name: 'a tap acts as a click on the boxes, the stepwise start and 次',
    // WebKitGTK's WebDriver hands a touch pointer to the page as a mouse, so there a tap is only the click that
    // the other scenarios make; WebKit has no touch test.
    engines: ['chromium', 'firefox'],
    async run({ page, open }) {
      await open();
      await page.evaluate(() => {
        window.__pointers = [];
        document.addEventListener('pointerdown', (e) => window.__pointers.push(e.pointerType), true);
      });
      await tap(page, 'Check_2');
      await waitFor(page, () => document.getElementById('Check_2').checked, 5000, 'H ticked by a tap');
      const pointers = await page.evaluate(() => window.__pointers);
      assert.ok(pointers.includes('touch'), `the tap reached the page as ${pointers.join(', ') || 'nothing'}, not as a touch`);
      // W is of another pair: the lesson, not the page, unticks H, so the tap reached the lesson.
      await tap(page, 'Check_0');
      await waitFor(page, () => document.getElementById('Check_0').checked && !document.getElementById('Check_2').checked,
        5000, 'W ticked and H unticked by the lesson');

      await tap(page, 'Cmd順次');
      await waitFor(page, () => document.getElementById('Label3').textContent === ' 1 ' &&
        !document.getElementById('Cmd次').hidden, 5000, 'the first stop');
      for (const second of [2, 3, 4]) {
        await tap(page, 'Cmd次');
        await waitFor(page, (s) => document.getElementById('Label3').textContent === ` ${s} ` &&
          !document.getElementById('Cmd次').disabled, 5000, `the stop at ${second} s after a tap on 次`, second);
      }
      const scale = await page.evaluate(() => (window.visualViewport ? visualViewport.scale : 1));
      assert.equal(scale, 1, 'taps in a row zoomed the page');
    },
  },
];
