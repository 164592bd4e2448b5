// A seeded storm of real input (clicks anywhere, bursts on the start buttons and 次, keys, typed text) over rest
// and both rides, never aimed at 終了; afterwards the lesson must still be whole: the page alive, the rides the
// storm started ending, the exact rest picture after a re-arm, and both rides playing to their end. The storm
// has two halves, in an order the seed picks, each opened by a ride of one kind, so that every storm meets both.
// WEB_STORM_SEED repeats a storm, WEB_STORM_GESTURES and WEB_STORM_SECONDS bound it; on failure the seed and every
// gesture sent are printed.
import assert from 'node:assert/strict';
import { readState, press, waitFor, stageShot, sleep } from '../lesson.mjs';
import { BOX, REST_BARS, TAB_ORDER } from '../geometry.mjs';
import { countColour } from '../driver/picture.mjs';
import { expectRiderAtEnd } from './rides.mjs';

const GESTURES = Number(process.env.WEB_STORM_GESTURES || 1000);
const SECONDS = Number(process.env.WEB_STORM_SECONDS || 20);

// 終了 with a margin: no click of the storm lands there.
const EXIT_MARGIN = [715, 427, 84, 52];
const BOX_H = [152, 424, 57, 49];
const BOX_MINUS_H = [208, 424, 73, 49];
const NUMBER_BOXES_AT_REST = [[280, 448, 57, 25], [336, 448, 57, 25]];
// A patch of sky: a click there presses nothing and takes the focus off every control.
const NEUTRAL = [560, 40];
// Without p and t: the teacher's strip's keys (pause, real-time speed), which its own scenarios press. A text meant
// for a number box lands on the stage when the box has moved in a ride, where they would pause it.
const LETTERS = 'abcdefghijklmnoqrsuvwxyz0123456789';

// mulberry32: a small seeded generator, so that a failing storm can be sent again.
function generator(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const inside = ([x, y, w, h], px, py) => px >= x && px < x + w && py >= y && py < y + h;

class Storm {
  constructor(page, origin, seed) {
    this.page = page;
    this.origin = origin;
    this.random = generator(seed);
    this.log = [];
  }

  below(n) { return Math.floor(this.random() * n); }

  pointOff() {
    for (;;) {
      const p = [this.below(800), this.below(479)];
      if (!inside(EXIT_MARGIN, ...p)) return p;
    }
  }

  pointIn([x, y, w, h]) { return [x + 2 + this.below(w - 4), y + 2 + this.below(h - 4)]; }

  click([x, y]) { return this.page.click(this.origin[0] + x, this.origin[1] + y); }

  async clickAnywhere() {
    const p = this.pointOff();
    const times = this.below(6) === 0 ? 2 : 1;
    this.log.push(`click x${times} ${p}`);
    for (let i = 0; i < times; i++) await this.click(p);
  }

  // A start button, or 次 where it shows, in a burst: the rides start and step inside the storm, not by luck alone.
  async clickControl() {
    const which = this.below(5);
    const box = which < 2 ? BOX.start : which === 2 ? BOX.stepwise : BOX.next;
    const times = box === BOX.next ? 2 + this.below(7) : 1;
    const p = this.pointIn(box);
    this.log.push(`click-control x${times} ${p}`);
    for (let i = 0; i < times; i++) await this.click(p);
  }

  // Keys after a click on the H or -H box. Tabs go only as far as the last control of the tab order, so that no
  // Tab reaches 終了 (or leaves the page and comes back to it); Space or Enter only ends a gesture, since a ride it
  // starts parks the focus where a Tab would reach 終了.
  async keys() {
    const p = this.pointIn(this.below(2) ? BOX_H : BOX_MINUS_H);
    await this.click(p);
    const focus = await this.page.evaluate(() => (document.activeElement ? document.activeElement.id : null));
    const at = TAB_ORDER.indexOf(focus);
    const room = at >= 1 ? TAB_ORDER.length - 1 - at : 0;
    const keys = [];
    for (let tabs = this.below(Math.min(room, 5) + 1); tabs > 0; tabs--) {
      const extra = this.below(3);
      if (extra === 0) keys.push('Escape');
      if (extra === 1) keys.push(LETTERS[this.below(24)]);
      keys.push('Tab');
    }
    keys.push(['Space', 'Enter', 'Escape', LETTERS[this.below(24)]][this.below(4)]);
    this.log.push(`keys after ${p} (focus on ${focus}): ${keys.join(' ')}`);
    for (const key of keys) await this.page.key(key);
  }

  // Text into a number box where it stands at rest (during a ride it may have moved; then the click hits the scene).
  async type() {
    const p = this.pointIn(NUMBER_BOXES_AT_REST[this.below(2)]);
    await this.click(p);
    let text = '';
    for (let n = 1 + this.below(12); n > 0; n--) text += LETTERS[this.below(LETTERS.length)];
    this.log.push(`type at ${p}: ${text}`);
    for (const key of text) await this.page.key(key);
  }

  // A gesture, then a pause of up to 60 ms, as a hand would leave: a storm sent at once would sit in one ride.
  async gesture() {
    const kind = this.below(20);
    if (kind < 7) await this.clickAnywhere();
    else if (kind < 13) await this.clickControl();
    else if (kind < 17) await this.keys();
    else await this.type();
    await sleep(this.below(61));
  }
}

const state = (page) => page.evaluate(() => {
  const start = document.getElementById('Cmdスタート');
  const next = document.getElementById('Cmd次');
  return {
    ended: document.documentElement.dataset.lesson === 'ended' || !document.getElementById('lesson'),
    riding: start.disabled,
    next: !next.hidden && !next.disabled && next.getClientRects().length > 0,
    caption: start.textContent,
    label: document.getElementById('Label3').textContent,
    // Tab goes on from the lesson's controls into the teacher's strip, where a Space may have paused the ride.
    paused: (() => { const p = document.getElementById('time-bar-pause'); return Boolean(p) && !p.disabled && p.textContent === '再開'; })(),
  };
});

// What a learner can see of the controls: a hidden button's Enabled cannot be seen (次 is left disabled by the
// last press of a stepwise ride, and enabled when the page opens).
async function visibleState(page) {
  const s = await readState(page);
  for (const button of Object.values(s.buttons)) if (!button.rendered) delete button.disabled;
  return s;
}

// The stage as it stands, with the pointer on the sky and no control focused.
async function restShot(page, origin) {
  await page.click(origin[0] + NEUTRAL[0], origin[1] + NEUTRAL[1]);
  // Where an engine keeps the focus on a control clicked before, its ring would stand in the picture.
  await page.evaluate(() => { if (document.activeElement && document.activeElement !== document.body) document.activeElement.blur(); });
  await sleep(200);
  return (await stageShot(page)).image;
}

// Pixels whose colour differs by more than 8 in a channel (screenshots of one state are alike to that).
function differing(a, b) {
  assert.equal(a.width, b.width);
  assert.equal(a.height, b.height);
  const places = [];
  for (let p = 0; p < a.width * a.height; p++) {
    for (let c = 0; c < 3; c++) {
      if (Math.abs(a.data[p * 4 + c] - b.data[p * 4 + c]) > 8) { places.push([p % a.width, Math.floor(p / a.width)]); break; }
    }
  }
  return places;
}

// Ends whatever ride the storm left: a stepwise one is stepped to its end, a paused one resumed, a continuous one
// awaited.
async function settle(page) {
  const deadline = Date.now() + 120000;
  while (Date.now() < deadline) {
    const s = await state(page);
    assert.ok(!s.ended, 'the lesson ended during the storm');
    if (s.next) {
      await press(page, 'Cmd次');
      await waitFor(page, (before) => document.getElementById('Label3').textContent !== before ||
        document.getElementById('Cmd次').hidden, 10000, 'a step after 次 while settling', s.label);
    } else if (s.paused) {
      await press(page, 'time-bar-pause');
      await waitFor(page, () => document.getElementById('time-bar-pause').textContent !== '再開', 10000, 'the ride resumed while settling');
    } else if (s.riding) {
      await sleep(300);
    } else {
      return;
    }
  }
  assert.fail('the rides the storm started did not end within 120 s');
}

// Unticks every box the storm left ticked, one click at a time: a click on one box clears the other pairs too.
async function untickAll(page) {
  for (let round = 0; round < 8; round++) {
    const ticked = await page.evaluate(() => [...document.querySelectorAll('input[type=checkbox]')].filter((b) => b.checked).map((b) => b.id));
    if (ticked.length === 0) return;
    await press(page, ticked[0]);
    await waitFor(page, (id) => !document.getElementById(id).checked, 5000, `#${ticked[0]} unticked`, ticked[0]);
  }
  assert.fail('the check boxes could not all be unticked');
}

// Opens a half of the storm: whatever ride is left is ended, a finished scene re-armed, and a ride of the kind
// started, by real presses.
async function openRide(page, kind) {
  await settle(page);
  if ((await state(page)).caption === 'もう１度') {
    await pressAndAwait(page, 'Cmdスタート', () => document.getElementById('Cmdスタート').textContent === 'スタート', 5000, 'the re-arm before a half of the storm');
  }
  if (kind === 'continuous') {
    await pressAndAwait(page, 'Cmdスタート', () => document.getElementById('Cmdスタート').disabled, 5000, 'a continuous ride to open a half of the storm');
  } else {
    await pressAndAwait(page, 'Cmd順次', () => !document.getElementById('Cmd次').hidden && !document.getElementById('Cmd次').disabled,
      10000, '次 waiting, to open a half of the storm');
  }
}

async function pressAndAwait(page, id, fn, ms, what, ...args) {
  await press(page, id);
  await waitFor(page, fn, ms, what, ...args);
}

async function afterTheStorm({ page, repo, keep }, origin, first, firstState) {
  await settle(page);
  await untickAll(page);
  // Finished or at rest; from rest a fresh continuous ride comes first, so that a re-arm follows it.
  if ((await state(page)).caption === 'もう１度') {
    await pressAndAwait(page, 'Cmdスタート', () => document.getElementById('Cmdスタート').textContent === 'スタート', 5000, 'the re-arm after the storm');
  }

  await pressAndAwait(page, 'Cmdスタート', () => document.getElementById('Cmdスタート').disabled, 5000, 'a fresh continuous ride to start');
  await waitFor(page, () => document.getElementById('Cmdスタート').textContent === 'もう１度' &&
    !document.getElementById('Cmdスタート').disabled, 60000, 'the fresh continuous ride to end');
  assert.equal((await state(page)).label, ' 25 ');
  const end = await restShot(page, origin);
  keep('continuous-end', end);
  expectRiderAtEnd(end, repo);
  // No box is ticked as the page shows them, so no line may have left its rest place: a click the lesson missed
  // or took twice would show here.
  for (const { box, colour } of REST_BARS) {
    assert.equal(countColour(end, box, colour), box[2] * box[3], `the ${colour} line left its rest place in a ride with no box ticked`);
  }

  // The re-arm gives the exact rest picture and state the page opened with.
  await pressAndAwait(page, 'Cmdスタート', () => document.getElementById('Cmdスタート').textContent === 'スタート', 5000, 'the re-arm after the fresh ride');
  const rearmed = await restShot(page, origin);
  keep('rearmed', rearmed);
  const apart = differing(first, rearmed);
  assert.equal(apart.length, 0, `after the re-arm ${apart.length} pixels differ from the page as it opened, first at ${apart.slice(0, 5).join(' ')}`);
  assert.deepEqual(await visibleState(page), firstState, 'the controls after the re-arm');

  // A stepwise ride ends after exactly 24 presses of 次.
  await pressAndAwait(page, 'Cmd順次', () => !document.getElementById('Cmd次').hidden, 5000, '次 to appear');
  for (let n = 1; n <= 24; n++) {
    const s = await state(page);
    assert.ok(s.next, `次 is gone before press ${n}`);
    await pressAndAwait(page, 'Cmd次', (before) => document.getElementById('Label3').textContent !== before, 10000,
      `a step after press ${n}`, s.label);
  }
  await waitFor(page, () => document.getElementById('Cmd次').hidden && !document.getElementById('Cmd順次').disabled, 5000,
    '次 gone and the start buttons back after the 24th press');
  const s = await state(page);
  assert.equal(s.label, ' 25 ');
  assert.equal(s.caption, 'もう１度');
}

export const scenarios = [
  {
    name: 'a storm of clicks and keys over rest and both rides leaves the lesson whole',
    timeout: 280000,
    async run(ctx) {
      const { page, open } = ctx;
      await open();
      const rect = await page.evaluate(() => { const r = document.getElementById('lesson').getBoundingClientRect(); return [r.left, r.top]; });
      const first = await restShot(page, rect);
      const firstState = await visibleState(page);
      const seed = Number(process.env.WEB_STORM_SEED || Date.now() % 1000000);
      const storm = new Storm(page, rect, seed);
      const started = Date.now();
      let gestures = 0;
      const seen = { stepwise: 0, continuous: 0, neither: 0 };
      const sample = async () => {
        const s = await state(page);
        assert.ok(!s.ended, `the lesson ended during the storm, after ${gestures} gestures`);
        seen[s.next ? 'stepwise' : s.riding ? 'continuous' : 'neither']++;
      };
      const halves = storm.below(2) ? ['continuous', 'stepwise'] : ['stepwise', 'continuous'];
      try {
        for (const [half, kind] of halves.entries()) {
          storm.log.push(`a ${kind} ride opens half ${half + 1}`);
          await openRide(page, kind);
          await sample();
          const end = started + ((half + 1) * SECONDS * 1000) / 2;
          while (gestures < GESTURES && Date.now() < end) {
            await storm.gesture();
            gestures++;
            if (gestures % 10 === 0) await sample();
          }
        }
        assert.ok(seen.stepwise > 0 && seen.continuous > 0, `the storm met both kinds of ride (${JSON.stringify(seen)})`);
        console.log(`# ${page.engine}: storm seed ${seed}, ${gestures} gestures in ${Date.now() - started} ms; seen ` +
          `${seen.stepwise} times a stepwise ride, ${seen.continuous} a continuous one, ${seen.neither} neither`);
        await afterTheStorm(ctx, rect, first, firstState);
      } catch (error) {
        console.log(`# storm seed ${seed} (${gestures} gestures); to repeat it: WEB_STORM_SEED=${seed}`);
        for (const line of storm.log) console.log(`#   ${line}`);
        throw error;
      }
    },
  },
];
