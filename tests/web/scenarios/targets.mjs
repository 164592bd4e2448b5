// Fingers' targets: a real click on a check box's caption ticks it, every box's target is at least 44 pixels
// high and wide along the lines through its middle (hit-tested by the engine itself), a click in the reach above
// the numbers' box ticks it, and the reach draws nothing. At smaller scales every target keeps 24 CSS px (WCAG
// 2.2's least) where the window leaves room for it, and as much as it leaves where it does not.
import assert from 'node:assert/strict';
import { CHECKS, afterPaint, stageShot, waitFor } from '../lesson.mjs';
import { STRIP } from '../geometry.mjs';

const NUMBERS = ['Text1_0', 'Text1_1'];
const BUTTONS = ['Cmdスタート', 'Cmd順次', 'Cmd終了'];
const LEAST = 24;  // CSS px
// A number box is 25 window pixels high, with the window's edge 6 below it and above it the numbers' box, whose foot
// below its caption (6 pixels) it may take.
const NUMBER_ROOM = 37;
// The two start buttons' centres are 48 window pixels apart: their 24 CSS px circles meet below this scale.
const BUTTONS_SPACED = 0.5;

// Viewports that show the window at the scales of pupils' devices, and what every target then has, by the scale
// found. Upright ones leave bars above and below the window, which no target may use. Below the window the
// teacher's strip takes 48 CSS px where the bars are thinner.
const SCALES = [
  { device: 'a Chromebook window', viewport: { width: 720, height: 431 } },
  { device: 'a small laptop window', viewport: { width: 640, height: 383 } },
  { device: 'a phone held sideways', viewport: { width: 600, height: 359 } },
  { device: 'a window at scale 0.7', viewport: { width: 560, height: 335 } },
  { device: 'a phone held upright', viewport: { width: 412, height: 800 } },
  { device: 'a small phone held upright', viewport: { width: 360, height: 640 } },
  { device: 'a window at 0.4 of its size', viewport: { width: 320, height: 191 + STRIP.row } },
];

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
  const r = (input.type === 'checkbox' ? input.closest('label') : input).getBoundingClientRect();
  const ticks = (x, y) => {
    const hit = document.elementFromPoint(x, y);
    const label = hit && hit.closest('label');
    return hit === input || Boolean(label && label.control === input);
  };
  // In quarter pixels: at small scales a target's edges fall between whole viewport pixels.
  const run = (from, step, at) => {
    let n = 0;
    for (let v = from; v >= 0 && v < 2000 && at(v); v += step) n += Math.abs(step);
    return n;
  };
  const cx = Math.floor(r.left + r.width / 2) + 0.125, cy = Math.floor(r.top + r.height / 2) + 0.125;
  const across = run(cx, 0.25, (x) => ticks(x, cy)) + run(cx - 0.25, -0.25, (x) => ticks(x, cy));
  const down = run(cy, 0.25, (y) => ticks(cx, y)) + run(cy - 0.25, -0.25, (y) => ticks(cx, y));
  return { across, down };
}, id);

// In the page: the buttons under 24 CSS px whose 24 px circle, centred on them, meets another control or another
// such button's circle (WCAG 2.2's spacing rule for small targets).
const crowdedButtons = (page, ids, least) => page.evaluate((ids, least) => {
  const r = least / 2;
  const rects = [...document.querySelectorAll('#lesson > button:not([hidden]), #lesson > label, #lesson > input, .reach')]
    .map((el) => ({ el, box: el.getBoundingClientRect() }));
  const centre = (b) => [b.left + b.width / 2, b.top + b.height / 2];
  const distance = ([x, y], b) => Math.hypot(Math.max(b.left - x, 0, x - b.right), Math.max(b.top - y, 0, y - b.bottom));
  const small = ids.map((id) => document.getElementById(id))
    .filter((el) => !el.hidden && Math.min(el.getBoundingClientRect().width, el.getBoundingClientRect().height) < least);
  return small.filter((el) => {
    const c = centre(el.getBoundingClientRect());
    const meetsControl = rects.some(({ el: other, box }) => other !== el && distance(c, box) < r);
    const meetsCircle = small.some((o) => o !== el && Math.hypot(...centre(o.getBoundingClientRect()).map((v, i) => v - c[i])) < 2 * r);
    return meetsControl || meetsCircle;
  }).map((el) => el.id);
}, ids, least);

const scaleOf = (page) => page.evaluate(() => document.getElementById('lesson').getBoundingClientRect().width / 800);

const checked = (page, id) => page.evaluate((id) => document.getElementById(id).checked, id);

// The 表とグラフ panel at the sizes it takes on pupils' and teachers' screens, its controls' text shrinking with the
// smaller ones, and upright below the window. In the small laptop's window the graph leaves the table's box no
// height yet: its hidden values are not in view there to be measured.
const PANEL_SIZES = [
  { device: 'a small laptop window', viewport: { width: 640, height: 383 }, values: false },
  { device: 'a Chromebook', viewport: { width: 1366, height: 768 } },
  { device: 'a projector', viewport: { width: 1024, height: 768 } },
  { device: 'a tablet held upright', viewport: { width: 768, height: 1024 } },
  { device: 'a phone held upright', viewport: { width: 360, height: 640 } },
];

// Every control of the open panel that the layout leaves in view (a switch by its label, a field, a button, a
// hidden value of the マスク mode), with the runs of viewport pixels through its middle across and down at which
// the engine's hit test lands on it; those its table's box has scrolled away are left out.
const panelTargets = (page) => page.evaluate(() => {
  const panel = document.getElementById('record');
  // The table's box within its border and scroll bars: a value partly scrolled away, or under a scroll bar, is left out.
  const tableBox = panel.querySelector('.record-table-box'), outer = tableBox.getBoundingClientRect();
  const box = { left: outer.left + tableBox.clientLeft, top: outer.top + tableBox.clientTop,
    right: outer.left + tableBox.clientLeft + tableBox.clientWidth, bottom: outer.top + tableBox.clientTop + tableBox.clientHeight };
  const controls = [...panel.querySelectorAll('.record-switch input, #record-predict-form input, button')];
  const found = [];
  for (const el of controls) {
    const target = el.type === 'checkbox' ? el.closest('label') : el;
    // Where the panel scrolls (a screen too small for all of it), each control as the teacher scrolls to it.
    if (!el.classList.contains('record-reveal')) target.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    const r = target.getBoundingClientRect();
    if (r.width === 0 || r.height === 0) continue;
    if (el.classList.contains('record-reveal') &&
        (r.left < box.left || r.right > box.right || r.top < box.top || r.bottom > box.bottom)) continue;
    const lands = (x, y) => {
      const hit = document.elementFromPoint(x, y);
      const label = hit && hit.closest('label');
      return hit === el || el.contains(hit) || Boolean(label && label.control === el);
    };
    const run = (from, step, at) => {
      let n = 0;
      for (let v = from; v >= 0 && v < 4000 && at(v); v += step) n += Math.abs(step);
      return n;
    };
    const cx = Math.floor(r.left + r.width / 2) + 0.125, cy = Math.floor(r.top + r.height / 2) + 0.125;
    found.push({
      what: el.id || el.className || el.textContent,
      across: run(cx, 0.25, (x) => lands(x, cy)) + run(cx - 0.25, -0.25, (x) => lands(x, cy)),
      down: run(cy, 0.25, (y) => lands(cx, y)) + run(cy - 0.25, -0.25, (y) => lands(cx, y)),
    });
  }
  return found;
});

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
  ...SCALES.map(({ device, viewport }) => ({
    name: `on ${device}, every target keeps 24 CSS px where the window has room for it`,
    async run({ page, open }) {
      await page.setViewport({ ...viewport, dpr: 1 });
      await open();
      const scale = await scaleOf(page);
      const found = {};
      // The buttons have no reach: from scale 0.7 they are 24 CSS px themselves; below, they keep their spacing as
      // far as it goes.
      const sized = [...CHECKS, ...NUMBERS, ...(scale >= 0.7 ? BUTTONS : [])];
      for (const id of sized) found[id] = await targetRuns(page, id);
      const short = [];
      for (const [id, { across, down }] of Object.entries(found)) {
        // A control's own size, or what the room beside it allows, whichever is less than 24 CSS px; less a
        // quarter pixel for an edge between two steps of the hit test.
        const least = NUMBERS.includes(id) ? Math.min(LEAST, Math.floor(NUMBER_ROOM * scale * 4) / 4) : LEAST;
        if (Math.min(across, down) < least - 0.25) short.push(`${id} ${across} x ${down} (wanted ${least})`);
      }
      assert.deepEqual(short, [], `at scale ${scale.toFixed(3)}`);
      if (scale < 0.7 && scale >= BUTTONS_SPACED) assert.deepEqual(await crowdedButtons(page, BUTTONS, LEAST), [], `buttons at scale ${scale.toFixed(3)}`);
    },
  })),
  ...PANEL_SIZES.map(({ device, viewport, values = true }) => ({
    name: `on ${device}, every control of the 表とグラフ panel is a target of 24 CSS px`,
    async run({ page, open }) {
      await page.setViewport({ ...viewport, dpr: 1 });
      await open();
      await page.key('F2');
      await waitFor(page, () => !document.getElementById('record').hidden &&
        document.getElementById('record').getBoundingClientRect().width > 0 &&
        document.querySelectorAll('#record .record-switch').length > 0, 5000, 'the panel with its switches');
      // The textbook's table with its values hidden: a row of small cells, each a button.
      for (const id of ['record-horizontal', 'record-mask']) {
        await page.evaluate((id) => document.getElementById(id).click(), id);
      }
      await waitFor(page, () => document.querySelectorAll('#record-table .record-reveal').length === 25, 5000,
        'the 25 hidden values');
      await waitFor(page, afterPaint, 5000, 'a paint');
      const found = await panelTargets(page);
      const kinds = (test) => found.filter(({ what }) => test.test(what)).length;
      assert.ok(kinds(/^record-(line|mask)$/) === 2 && kinds(/^record-predict-x$/) === 1 &&
        (!values || kinds(/record-reveal/) > 0),
        `the switches, a hidden value and the fields among ${found.map(({ what }) => what)}`);
      const short = found.filter(({ across, down }) => Math.min(across, down) < LEAST - 0.25)
        .map(({ what, across, down }) => `${what} ${across} x ${down}`);
      assert.deepEqual(short, [], `controls under ${LEAST} CSS px`);
    },
  })),
  {
    name: "at scale 0.7 a click in a number box's reaches, below it and at the numbers' box's foot, puts the cursor in it",
    async run({ page, open }) {
      await page.setViewport({ width: 560, height: 335 + STRIP.row, dpr: 1 });
      await open();
      for (const id of NUMBERS) {
        for (const [where, at] of [['below it', (r) => r.bottom + 2], ["at the numbers' box's foot", (r) => r.top - 1.5]]) {
          await page.evaluate(() => document.getElementById('lesson').focus());
          const [x, y] = await page.evaluate((id) => {
            const r = document.getElementById(id).getBoundingClientRect();
            return [r.left + r.width / 2, r.top, r.bottom];
          }, id).then(([x, top, bottom]) => [x, at({ top, bottom })]);
          const hit = await page.evaluate((x, y) => document.elementFromPoint(x, y)?.htmlFor, x, y);
          assert.equal(hit, id, `#${id}: its reach ${where}`);
          await page.click(x, y);
          await waitFor(page, (id) => document.activeElement?.id === id, 5000, `#${id} focused from its reach ${where}`, id);
        }
      }
      assert.equal(await page.evaluate(() => document.getElementById('Check1').checked), false, 'the numbers unticked');
    },
  },
  // At scale 1 the numbers' box has a reach; at 0.9 the number boxes have one below them, at 0.7 one at the
  // numbers' box's foot too. At a scale like 0.7, Chromium rasterises the scaled stage's row along the boxes' lower
  // edge a shade apart whenever an element in it is added or removed (the numbers' box's reach alone does it), so
  // that a comparison there would measure Chromium, not the reaches.
  ...[
    { viewport: { width: 800, height: 479 + STRIP.row }, of: CHECKS },
    { viewport: { width: 720, height: 431 + STRIP.row }, of: NUMBERS },
    { viewport: { width: 560, height: 335 + STRIP.row }, of: NUMBERS, engines: ['firefox', 'webkit'] },
  ].map(({ viewport, of, engines }) => ({
    name: `the reaches of ${of.join(', ')} draw nothing in the window at ${viewport.width} x ${viewport.height}`,
    engines,
    async run({ page, open }) {
      await page.setViewport({ ...viewport, dpr: 1 });
      await open();
      const count = (of) => [...document.querySelectorAll('.reach')].filter((el) => of.includes(el.htmlFor)).length;
      assert.ok(await page.evaluate(count, of) > 0, 'no reach to look at');
      const shot = await stageShot(page);
      await page.evaluate((of) => {
        for (const el of document.querySelectorAll('.reach')) if (of.includes(el.htmlFor)) el.remove();
      }, of);
      const without = await stageShot(page);
      // A reach that showed would change its pixels by far more than one step; WebKit, which draws the scaled stage
      // again when a child goes, leaves a few pixels anywhere in it one step apart (seen at scale 0.9 with the
      // teacher's strip below the window), which says nothing of the reaches.
      const a = shot.image.data, b = without.image.data;
      let off = 0;
      for (let i = 0; i < a.length; i++) off = Math.max(off, Math.abs(a[i] - b[i]));
      assert.ok(a.length === b.length && off <= 1, `the reach shows in the window (a pixel ${off} steps apart)`);
    },
  })),
];
