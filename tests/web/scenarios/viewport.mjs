// The stage in viewports of other sizes (fitted, centred, never clipped, one scale for both axes) and on screens
// of device pixel ratio 2, or enlarged to twice its size, where the 2× pictures must be used and text drawn that big.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { waitFor, afterPaint, stageShot, sleep, press } from '../lesson.mjs';
import { readJpeg, crop, enlarge, difference, nearestDifference, steepness, COLOURS } from '../driver/picture.mjs';
import { BOX, BACKGROUND_FEATURES, stageFit, STRIP } from '../geometry.mjs';


const SIZES = [
  { width: 480, height: 300 }, // MiniBrowser windows are at least 447 wide
  { width: 1920, height: 1080 },
  { width: 600, height: 900 },
  { width: 1280, height: 400 },
];

const fitted = (size) => ({
  name: `fitted to a ${size.width} × ${size.height} viewport`,
  async run({ page, open }) {
    await open();
    await page.setViewport({ ...size, dpr: 1 });
    await waitFor(page, (w) => innerWidth === w, 10000, 'the new viewport', size.width);
    await waitFor(page, afterPaint, 5000, 'a paint');
    const g = await page.evaluate(() => {
      const rect = (id) => { const r = document.getElementById(id).getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
      // Whether the learner could scroll the page: content beyond the viewport on an axis the root lets scroll.
      const el = document.scrollingElement;
      const styles = [getComputedStyle(document.documentElement), getComputedStyle(document.body)];
      const locked = (axis) => styles.some((c) => /hidden|clip/.test(c[`overflow${axis}`]));
      const scrollable = [el.scrollWidth > innerWidth && !locked('X'), el.scrollHeight > innerHeight && !locked('Y')];
      return { lesson: rect('lesson'), exit: rect('Cmd終了'), w: innerWidth, h: innerHeight, scrollable };
    });
    const fit = stageFit(g.w, g.h);
    const k = fit.scale;
    const [left, top, width, height] = g.lesson;
    assert.ok(Math.abs(width - 800 * k) <= 1 && Math.abs(height - 479 * k) <= 1,
      `the stage is ${width.toFixed(1)} × ${height.toFixed(1)}, not ${(800 * k).toFixed(1)} × ${(479 * k).toFixed(1)}`);
    assert.ok(left >= -0.5 && top >= -0.5 && left + width <= g.w + 0.5 && top + height <= g.h + 0.5, `the stage is clipped: ${g.lesson}`);
    assert.ok(Math.abs(left - fit.left) <= 1 && Math.abs(top - fit.top) <= 1, `the stage is not centred beside the strip: ${g.lesson}`);
    assert.deepEqual(g.scrollable, [false, false], 'the page can be scrolled (across, down)');
    const [ex, ey, ew, eh] = g.exit;
    assert.ok(Math.abs(ex - (left + 720 * k)) <= 1.5 && Math.abs(ey - (top + 432 * k)) <= 1.5, `終了 is not at its place: ${g.exit}`);
    assert.ok(Math.abs(ew - 73 * k) <= 1.5 && Math.abs(eh - 41 * k) <= 1.5, `終了 is not scaled with the stage: ${g.exit}`);
  },
});

// At two device pixels per window pixel, the rider and the background must show the 2× pictures' detail, not the
// 1× pictures enlarged; given the stage at scale 1, the captions' edges must be as steep as there.
async function expectSharp({ page, repo, keep }, label, atScale1) {
  // The 2× pictures may be decoded a moment after the stage was enlarged: allow them a few seconds.
  const deadline = Date.now() + 4000;
  for (;;) {
    try {
      return await sharpOnce(page, repo, keep, label, atScale1);
    } catch (error) {
      if (Date.now() > deadline) throw error;
    }
  }
}

async function sharpOnce(page, repo, keep, label, atScale1) {
  const { image } = await stageShot(page);
  keep(label, image);
  assert.ok(Math.abs(image.width - 1600) <= 2 && Math.abs(image.height - 958) <= 2, `the stage has ${image.width} × ${image.height} device pixels`);
  const twice = (box) => box.map((v) => v * 2);
  const checks = [
    { what: 'the rider at rest', box: twice(BOX.riderRest), sharp: readJpeg(join(repo, 'assets', 'hito0@2x.jpg')),
      coarse: enlarge(readJpeg(join(repo, 'assets', 'hito0.jpg')), 2) },
    ...BACKGROUND_FEATURES.filter((f) => ['tree crown', 'incline', 'beige block'].includes(f.name)).map((f) => ({
      what: f.name, box: twice(f.box), sharp: crop(readJpeg(join(repo, 'assets', 'background@2x.jpg')), twice(f.box)),
      coarse: crop(enlarge(readJpeg(join(repo, 'assets', 'background.jpg')), 2), twice(f.box)),
    })),
  ];
  for (const { what, box, sharp, coarse } of checks) {
    const contrast = difference(sharp, coarse);
    if (contrast < 1) continue; // no detail there to tell the two apart
    const toSharp = nearestDifference(image, box, sharp);
    const toCoarse = nearestDifference(image, box, coarse);
    if (process.env.WEB_TEST_VERBOSE) console.log(`# ${what}: ${toSharp.toFixed(2)} to 2×, ${toCoarse.toFixed(2)} to 1× enlarged`);
    assert.ok(toSharp < toCoarse && toSharp <= 5,
      `${what}: ${toSharp.toFixed(1)} from the 2× picture, ${toCoarse.toFixed(1)} from the 1× enlarged (they differ by ${contrast.toFixed(1)})`);
  }
  if (!atScale1) return;
  // Text drawn at the enlarged size keeps the steepness it has at scale 1 (about 1.0 of it); the stage drawn at
  // scale 1 and stretched halves it (0.4 of it in WebKit).
  const inside = ([x, y, w, h], k) => [x + 4, y + 4, w - 8, h - 8].map((v) => v * k);
  for (const [what, box] of [['スタート', BOX.start], ['１秒毎スタート', BOX.stepwise], ['終了', BOX.exit]]) {
    const before = steepness(crop(atScale1, inside(box, 1)));
    const now = steepness(crop(image, inside(box, 2)));
    if (process.env.WEB_TEST_VERBOSE) console.log(`# caption of ${what}: steepness ${now.toFixed(1)} enlarged, ${before.toFixed(1)} at scale 1`);
    assert.ok(now >= 0.7 * before, `the caption of ${what} is blurred: its edges rise ${now.toFixed(1)} a pixel, ${before.toFixed(1)} at scale 1`);
  }
}

// Which pictures the page shows at a ratio of device to window pixels: the 2× ones from just above 1 on, as the
// desktop program does (they are drawn reduced, which is sharper than the 1× ones enlarged).
const PICTURE_RATIOS = [
  { width: 720, height: 431, twice: false }, // 0.9
  { width: 800, height: 479, twice: false }, // 1
  { width: 880, height: 527 + STRIP.row, twice: true },  // 1.1, the strip below
  { width: 1000, height: 599, twice: true }, // 1.25
];

const picturesAt = ({ width, height, twice }) => ({
  name: `the ${twice ? '2×' : '1×'} pictures in a ${width} × ${height} viewport`,
  async run({ page, open }) {
    await open();
    await page.setViewport({ width, height, dpr: 1 });
    await waitFor(page, (w) => innerWidth === w, 10000, 'the new viewport', width);
    // A picture changed with the viewport loads asynchronously: poll until both show the widths expected of them.
    const want = twice ? [1600, 2 * BOX.riderRest[2]] : [800, BOX.riderRest[2]];
    const widths = () => ['background', 'hito_0'].map((id) => {
      const img = document.getElementById(id);
      return img.complete ? img.naturalWidth : 0;
    });
    const deadline = Date.now() + 10000;
    let got = await page.evaluate(widths);
    while (String(got) !== String(want) && Date.now() < deadline) {
      await sleep(40);
      got = await page.evaluate(widths);
    }
    assert.deepEqual(got, want, 'the background and the rider are not that many pixels wide');
  },
});

// The places of an image's line pixels (the three lines' colours), as [x, y].
function linePlaces(image) {
  const line = COLOURS.line;
  const places = [];
  for (let y = 0; y < image.height; y++) {
    for (let x = 0; x < image.width; x++) {
      const p = (y * image.width + x) * 4;
      if (line(image.data[p], image.data[p + 1], image.data[p + 2])) places.push([x, y]);
    }
  }
  return places;
}

// The lines drawn on a stage enlarged by a scale that is not a whole number, as a maximised browser enlarges it:
// each lies where it lies at scale 1, enlarged with the stage, give or take a device pixel.
const LINE_SCALE = { width: 1200, height: 719 + STRIP.row, scale: 1.5 };  // the strip below

const linesEnlarged = {
  name: `a moved line at its place on the stage enlarged ${LINE_SCALE.scale} times`,
  async run({ page, open, keep }) {
    await open();
    await press(page, 'Check_3');
    await waitFor(page, () => document.getElementById('Check_3').checked, 5000, '-H ticked');
    await press(page, 'Cmd順次');
    // From the first stop on the height still to climb stands beside the rider, away from its rest place.
    await waitFor(page, () => document.getElementById('Label3').textContent === ' 1 ' &&
      !document.getElementById('Cmd次').disabled, 10000, 'the first stop');
    const { image: atScale1 } = await stageShot(page);
    const { width, height, scale } = LINE_SCALE;
    await page.setViewport({ width, height, dpr: 1 });
    await waitFor(page, (w) => innerWidth === w, 10000, 'the new viewport', width);
    const { image } = await stageShot(page);
    keep('line-enlarged', image);
    const before = linePlaces(atScale1);
    const moved = before.filter(([, y]) => y < 420);  // above the ground band, where the rest places are
    assert.ok(moved.length >= 30, `the -H line has left its rest place at scale 1 (${moved.length} pixels above the band)`);
    const onLine = new Set(before.map(([x, y]) => y * atScale1.width + x));
    const near = (x, y) => [-1, 0, 1].some((dy) => [-1, 0, 1].some((dx) => onLine.has((y + dy) * atScale1.width + x + dx)));
    const after = linePlaces(image);
    const astray = after.filter(([x, y]) => !near(Math.floor(x / scale), Math.floor(y / scale)));
    assert.ok(astray.length <= after.length / 50,
      `${astray.length} of ${after.length} line pixels lie where no line is at scale 1 (the first at ${astray[0]})`);
    const ratio = after.length / (before.length * scale * scale);
    assert.ok(ratio > 0.75 && ratio < 1.33,
      `the lines cover ${after.length} device pixels, ${ratio.toFixed(2)} of ${scale}² times the ${before.length} at scale 1`);
  },
};

export const scenarios = [
  ...SIZES.map(fitted),
  linesEnlarged,
  ...PICTURE_RATIOS.map(picturesAt),
  {
    name: 'sharp at device pixel ratio 2',
    dpr: 2,
    async run(ctx) {
      await ctx.open();
      assert.equal(await ctx.page.evaluate(() => devicePixelRatio), 2);
      await expectSharp(ctx, 'dpr2');
    },
  },
  {
    name: 'sharp when the stage is enlarged to twice its size',
    async run(ctx) {
      await ctx.open();
      const { image: atScale1 } = await stageShot(ctx.page);
      await ctx.page.setViewport({ width: 1600, height: 958 + STRIP.row, dpr: 1 });  // the strip below
      await waitFor(ctx.page, (w) => innerWidth === w, 10000, 'the new viewport', 1600);
      await expectSharp(ctx, 'enlarged', atScale1);
    },
  },
];
