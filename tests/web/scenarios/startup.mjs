// The window at rest before the lesson's code has started: drawn by the file's markup at once, the same picture
// as the lesson then draws, and controls that hold a click until the lesson is ready. The code is held back in
// a copy of the file and started by the test, so that "before" lasts as long as the test needs.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { readState, press, waitFor, stageShot, lessonUrl, rideAtLeast, sleep } from '../lesson.mjs';
import { countColour, crop } from '../driver/picture.mjs';
import { REST_BARS, STRIP, STAGE } from '../geometry.mjs';

// The lines at rest with a margin of two window pixels: x, y, width, height.
const REST_LINES = [646, 427, 60, 42];

// The file with the line that starts the page's code kept inert, and the test to start it: the stage at rest as
// the markup and the styles show it in the first paint, for as long as the test needs.
const STARTER = '<script>\nBoot.startWhenShown();\nBoot.arrived();\n</script>';
function heldCopy(file) {
  const text = readFileSync(file, 'latin1');
  assert.equal(text.split(STARTER).length, 2, 'one starter in the file');
  assert.ok(text.indexOf(STARTER) < text.indexOf('<main id="lesson"'), 'the starter comes before the stage');
  // The boot script counts the scripts that ran; the held one is counted by a stand-in.
  const copy = text.replace(STARTER, '<script>Boot.arrived();</script>');
  const dir = mkdtempSync(join(tmpdir(), 'lesson-held-'));
  writeFileSync(join(dir, 'held.html'), copy, 'latin1');
  return { path: join(dir, 'held.html'), remove: () => rmSync(dir, { recursive: true, force: true }) };
}

// The file with only its boot script running, every other script kept inert: what the first paint shows before any
// of the page's own code has run.
function scriptlessCopy(file) {
  const text = readFileSync(file, 'latin1');
  const boot = text.indexOf('<script data-scripts=');
  const bootEnd = text.indexOf('</script>', boot);
  assert.ok(boot > 0 && bootEnd > boot, 'the boot script');
  // The boot script is told that no other script runs at parse, or it would take the copy for damaged.
  const head = text.slice(0, bootEnd).replace(/data-scripts="\d+"/, 'data-scripts="0"');
  const rest = text.slice(bootEnd).replaceAll('<script>', '<script type="text/x-inert">');
  const dir = mkdtempSync(join(tmpdir(), 'lesson-scriptless-'));
  writeFileSync(join(dir, 'scriptless.html'), head + rest, 'latin1');
  return { path: join(dir, 'scriptless.html'), remove: () => rmSync(dir, { recursive: true, force: true }) };
}

const stageBox = (page) => page.evaluate(() => {
  const r = document.getElementById('lesson').getBoundingClientRect();
  return { left: r.left, top: r.top, width: r.width, height: r.height };
});

// Viewports where the strip takes a row or a column, with room to spare or taken from the stage, of the window's own
// proportions, upright, and with offsets that fall between device pixels.
const FIT_VIEWPORTS = {
  1: [[800, 600], [800, 527], [800, 479], [1200, 808], [1366, 768], [1366, 600], [1024, 560], [768, 1024], [390, 844],
    [1001, 701], [1280, 800]],
  2: [[800, 527], [1024, 768], [390, 844], [1001, 701], [1366, 600]],
};

async function openHeld(page, path) {
  await page.goto(lessonUrl(path));
  await waitFor(page, () => document.readyState === 'complete' && document.documentElement.dataset.lesson === 'starting' &&
    [...document.images].every((img) => img.hidden || img.complete), 20000, 'the stage at rest from the markup');
}

const startCode = (page) => page.evaluate(() => {
  Boot.startWhenShown();
  return true;
});

const ready = (page) => waitFor(page, () => document.documentElement.dataset.lesson === 'ready', 30000, 'data-lesson "ready"');

// Pixels that differ by more than tolerance in a channel between two pictures, within the first width x height,
// with the first few of them.
function differing(a, b, width, height, tolerance) {
  const at = [];
  let n = 0;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const o = (y * a.width + x) * 4;
      if ([0, 1, 2].some((c) => Math.abs(a.data[o + c] - b.data[o + c]) > tolerance)) {
        if (at.length < 5) at.push(`${x},${y}`);
        n++;
      }
    }
  }
  return { n, at };
}

// The picture at the window's own size, enlarged in a larger browser window, where the stage is scaled and its 2x
// pictures are shown, and on a dense screen (an iPad's), where the file's markup shows the 2x pictures itself: all
// from the start.
const VIEWPORTS = [
  { name: "at the window's size", viewport: { width: 800, height: 479 + STRIP.row }, dpr: 1 },  // the strip below
  { name: 'enlarged in a larger window', viewport: { width: 1200, height: 760 + STRIP.row }, dpr: 1 },
  { name: 'on a screen of two device pixels to a CSS pixel', viewport: { width: 800, height: 479 + STRIP.row }, dpr: 2 },
];

export const scenarios = [
  ...VIEWPORTS.map(({ name, viewport, dpr }) => ({
    name: `the picture at rest before the lesson has started equals the one after, ${name}`,
    dpr,
    async run({ page, file, keep }) {
      const held = heldCopy(file);
      try {
        await page.setViewport({ ...viewport, dpr });
        await openHeld(page, held.path);
        const before = await stageShot(page);
        keep(`before-start-${viewport.width}-${dpr}`, before.image);
        // The pictures hidden at rest load nothing before the lesson takes them over; the shown ones are the 2x
        // where the lesson shows them, by the markup itself.
        const pictures = await page.evaluate(() => [...document.querySelectorAll('#scene > picture > img')]
          .map((img) => ({ hidden: img.hidden, src: img.getAttribute('src'), current: img.currentSrc,
            twice: (img.previousElementSibling.getAttribute('srcset') || '').replace(/ 2x$/, '') })));
        assert.equal(pictures.length, 7, 'seven pictures');
        assert.ok(pictures.filter((p) => p.hidden).length === 5 &&
          pictures.filter((p) => p.hidden).every((p) => p.src.length < 100 && p.current === p.src),
          `the riders hidden at rest load nothing but a pixel: ${pictures.map((p) => p.src.slice(0, 30))}`);
        const twice = dpr === 2 || viewport.width > 800;
        assert.ok(pictures.filter((p) => !p.hidden).every((p) => (p.current === p.twice) === twice),
          `the markup shows its ${twice ? '2x' : '1x'} pictures itself`);
        if (viewport.width === 800 && dpr === 1) {
          for (const { box, colour } of REST_BARS) {
            assert.equal(countColour(before.image, box, colour), box[2] * box[3], `the ${colour} line at rest before the start`);
          }
        }
        await startCode(page);
        await ready(page);
        const after = await stageShot(page);
        keep(`after-start-${viewport.width}-${dpr}`, after.image);
        assert.deepEqual(before.geometry, after.geometry, 'the stage in the same place');
        // On whole device pixels every pixel is the same, but for a step of blending at a rounded corner (the first
        // paint has no canvas yet, and an engine blends a layer above one a step differently). Enlarged, the stage's
        // last, partly covered row is compared without the letterbox, and the edges of the pictures, scaled between
        // device pixels, are blended anew in another paint of the same picture: there a few hundred pixels may
        // differ by more, but none on the lines, which both paints put on whole device pixels.
        const scaled = viewport.width !== 800;
        const { width, height } = after.geometry;
        const k = after.k;
        const w = scaled ? Math.floor(width * k) : before.image.width, h = scaled ? Math.floor(height * k) : before.image.height;
        const off = differing(before.image, after.image, w, h, 1);
        assert.ok(off.n <= (scaled ? w * h * 0.002 : 0), `${off.n} pixels differ, first at ${off.at.join(' ')}`);
        const lines = crop(before.image, REST_LINES.map((v) => Math.round(v * k * width / STAGE.width)));
        const linesAfter = crop(after.image, REST_LINES.map((v) => Math.round(v * k * width / STAGE.width)));
        const onLines = differing(lines, linesAfter, lines.width, lines.height, 1);
        assert.equal(onLines.n, 0, `${onLines.n} pixels of the lines at rest differ, first at ${onLines.at.join(' ')}`);
        const s = await readState(page);
        assert.equal(s.focus, 'Cmdスタート', 'スタート has the focus once ready');
        // Every rider has its picture, decoded, before the ride first shows it.
        const riders = await page.evaluate(() => [...document.querySelectorAll('img.rider')]
          .map((img) => img.complete && img.naturalWidth > 0 && img.currentSrc !== ''));
        assert.deepEqual(riders, Array(6).fill(true), 'every rider loaded once ready');
        // The canvas has taken the lines over: a band left behind would stay where the lines rest while they move.
        assert.equal(await page.evaluate(() => document.querySelectorAll('.rest-line').length), 0,
          'no band of the lines at rest once ready');
      } finally {
        held.remove();
      }
    },
  })),
  ...Object.entries(FIT_VIEWPORTS).map(([dpr, sizes]) => ({
    name: `before any script has run the stage is already where the lesson fits it, ${dpr} device pixels to a CSS pixel`,
    dpr: Number(dpr),
    async run({ page, file }) {
      const bare = scriptlessCopy(file);
      try {
        for (const [width, height] of sizes) {
          const where = `${width} x ${height}`;
          await page.setViewport({ width, height, dpr: Number(dpr) });
          await page.goto(lessonUrl(bare.path));
          await waitFor(page, () => document.readyState === 'complete', 20000, `the scriptless copy (${where})`);
          assert.equal(await page.evaluate(() => document.documentElement.dataset.lesson), 'starting',
            `only the boot script ran (${where})`);
          const before = await stageBox(page);
          await page.goto(lessonUrl(file));
          await ready(page);
          const after = await stageBox(page);
          for (const key of Object.keys(after)) {
            assert.ok(Math.abs(before[key] - after[key]) < 0.01,
              `${key} of the stage at ${where}: ${before[key]} before the scripts, ${after[key]} once the lesson runs`);
          }
        }
      } finally {
        bare.remove();
      }
    },
  })),
  {
    name: 'a click before the lesson is ready is held and taken once it is; typing is not taken',
    async run({ page, file }) {
      const held = heldCopy(file);
      try {
        await openHeld(page, held.path);
        await press(page, 'Check_0');
        await press(page, 'Cmdスタート');
        await press(page, 'Text1_0');
        await page.key('7');
        await sleep(300);
        const waiting = await readState(page);
        assert.equal(waiting.checks.Check_0.checked, false, 'W is not ticked before the lesson takes the click');
        assert.equal(waiting.label3, '', 'no ride before the lesson is ready');
        assert.equal(waiting.buttons['Cmdスタート'].text, 'スタート');
        assert.equal(waiting.texts.Text1_0.value, '数Ｈ', 'typing before the lesson is ready is not taken');
        await startCode(page);
        await ready(page);
        await waitFor(page, rideAtLeast, 15000, 'the ride the held スタート started', 1);
        const riding = await readState(page);
        assert.equal(riding.checks.Check_0.checked, true, 'the held click on W ticked it');
        assert.equal(riding.texts.Text1_0.value, '数Ｈ');
      } finally {
        held.remove();
      }
    },
  },
  {
    name: 'without DecompressionStream (older iPads) the page unpacks its code itself and the lesson rides',
    async run({ page, file }) {
      const text = readFileSync(file, 'latin1');
      const at = text.indexOf('<script data-scripts=');
      assert.ok(at > 0, 'the boot script');
      const dir = mkdtempSync(join(tmpdir(), 'lesson-no-stream-'));
      try {
        writeFileSync(join(dir, 'old.html'),
          `${text.slice(0, at)}<script>delete window.DecompressionStream;</script>${text.slice(at)}`, 'latin1');
        await page.goto(lessonUrl(join(dir, 'old.html')));
        await ready(page);
        assert.equal(await page.evaluate(() => typeof window.DecompressionStream), 'undefined', 'no stream in this copy');
        await press(page, 'Cmdスタート');
        await waitFor(page, rideAtLeast, 15000, 'a ride of the lesson unpacked by the page', 2);
      } finally {
        rmSync(dir, { recursive: true, force: true });
      }
    },
  },
];
