// Both rides to their ends with real clicks: the time display, the captions, the rider's end place, the re-arm,
// and the ride after the re-arm.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { readState, press, waitFor, rideAtLeast, stoppedAt, stageShot, startRecording, recording, accessibleName } from '../lesson.mjs';
import { readJpeg, crop, difference, countColour } from '../driver/picture.mjs';
import { BOX, REST_BARS } from '../geometry.mjs';

export const seconds = (from, to) => Array.from({ length: to - from + 1 }, (_, i) => ` ${from + i} `);
const ENDED_CAPTIONS = { start: 'もう１度', stepwise: '１秒毎　もう１度' };

function expectFinished(s) {
  assert.equal(s.buttons['Cmdスタート'].text, ENDED_CAPTIONS.start);
  assert.equal(s.buttons['Cmd順次'].text, ENDED_CAPTIONS.stepwise);
  assert.equal(s.buttons['Cmdスタート'].disabled, false, 'スタート enabled after the ride');
  assert.equal(s.buttons['Cmd順次'].disabled, false, '順次 enabled after the ride');
  assert.equal(s.buttons['Cmd次'].rendered, false, '次 hidden after the ride');
  assert.equal(s.label3, ' 25 ');
  assert.notEqual(s.lesson, 'ended');
}

export function expectRiderAtEnd(image, repo) {
  const end = difference(crop(image, BOX.riderEnd), readJpeg(join(repo, 'assets', 'hito5.jpg')));
  assert.ok(end <= 6, `the rider at its end place differs from pose 5 by ${end.toFixed(1)}`);
  const foot = difference(crop(image, BOX.riderRest), crop(readJpeg(join(repo, 'assets', 'background.jpg')), BOX.riderRest));
  assert.ok(foot <= 8, `the foot of the escalator should show the background after the ride (differs by ${foot.toFixed(1)})`);
}

function expectRiderAtRest(image, repo) {
  const rest = difference(crop(image, BOX.riderRest), readJpeg(join(repo, 'assets', 'hito0.jpg')));
  assert.ok(rest <= 6, `the rider at rest differs from pose 0 by ${rest.toFixed(1)}`);
  const top = difference(crop(image, BOX.riderEnd), crop(readJpeg(join(repo, 'assets', 'background.jpg')), BOX.riderEnd));
  assert.ok(top <= 8, `no rider may be left at the top (the end place differs from the background by ${top.toFixed(1)})`);
}

export const scenarios = [
  {
    name: 'a continuous ride to its end, the re-arm, and the ride after it',
    timeout: 120000,
    async run({ page, open, repo, keep }) {
      await open();
      await startRecording(page);
      await press(page, 'Cmdスタート');
      await waitFor(page, () => document.getElementById('Cmdスタート').disabled && document.getElementById('Cmd順次').disabled,
        5000, 'both start buttons disabled during the ride');
      const during = await readState(page);
      assert.equal(during.buttons['Cmd次'].rendered, false, '次 stays hidden in a continuous ride');
      assert.notEqual(during.focus, 'Cmd終了', 'the focus is not on 終了 during the ride');
      await waitFor(page, () => document.getElementById('Cmdスタート').textContent === 'もう１度', 60000, 'the end of the ride');
      const rec = await recording(page);
      assert.deepEqual(rec.label, ['', ...seconds(0, 25)], 'the time display counts from " 0 " to " 25 "');
      const ride = rec.times[rec.times.length - 1] - rec.times[1];
      console.log(`# ${page.engine}: " 0 " to " 25 " in ${ride.toFixed(0)} ms (the pace is measured by the benchmark)`);
      // The benchmark holds the exact pace (6.26 s); this bound only catches a ride that has lost it, as one whose
      // waits hand the thread to the browser far too often does (10.6 s). Chromium and Firefox keep the pace on a
      // loaded machine (7.3 s at most with 14 of them riding at once), but WebKit's ride then took 11 to 13 s,
      // so there it is only logged.
      if (page.engine !== 'webkit') {
        assert.ok(ride < 1.5 * 6260, `the ride took ${ride.toFixed(0)} ms, more than 1.5 × its 6260 ms`);
      }
      const after = await readState(page);
      expectFinished(after);
      assert.equal(await accessibleName(page, 'Label3'), '時間 25 秒', "the time display's name for a screen reader");
      const { image } = await stageShot(page);
      keep('continuous-end', image);
      expectRiderAtEnd(image, repo);
      for (const { box, colour } of REST_BARS) assert.equal(countColour(image, box, colour), box[2] * box[3], `${colour} line still at rest`);

      // The next press re-arms: captions back, the time display empty, the rider at rest and nobody at the top.
      await press(page, 'Cmdスタート');
      await waitFor(page, () => document.getElementById('Cmdスタート').textContent === 'スタート', 5000, 'the re-arm');
      const rearmed = await readState(page);
      assert.equal(rearmed.buttons['Cmd順次'].text, '１秒毎スタート');
      assert.equal(rearmed.label3, '');
      assert.equal(rearmed.buttons['Cmdスタート'].disabled, false);
      assert.equal(rearmed.buttons['Cmd順次'].disabled, false);
      const rest = await stageShot(page);
      keep('continuous-rearmed', rest.image);
      expectRiderAtRest(rest.image, repo);

      // And the press after that rides again.
      await press(page, 'Cmdスタート');
      await waitFor(page, () => document.getElementById('Cmdスタート').disabled, 5000, 'the second ride to start');
      await waitFor(page, rideAtLeast, 10000, 'the second ride to reach second 2', 2);
      const second = await stageShot(page);
      const rider = difference(crop(second.image, BOX.riderRest), readJpeg(join(repo, 'assets', 'hito0.jpg')));
      assert.ok(rider > 6, 'the rider has left its rest place in the second ride');
    },
  },
  {
    name: 'a stepwise ride with exactly 24 presses of 次',
    timeout: 120000,
    async run({ page, open, repo, keep }) {
      await open();
      await startRecording(page);
      await press(page, 'Cmd順次');
      for (let n = 1; n <= 24; n++) {
        await waitFor(page, stoppedAt, 10000, `second ${n} shown and 次 enabled`, ` ${n} `);
        if (n === 1) {
          assert.equal(await accessibleName(page, 'Label3'), '時間 1 秒', "the time display's name at the first stop");
          const s = await readState(page);
          assert.equal(s.buttons['Cmdスタート'].disabled, true);
          assert.equal(s.buttons['Cmd順次'].disabled, true);
          assert.equal(s.buttons['Cmd次'].rendered, true, '次 shown');
        }
        await press(page, 'Cmd次');
        await waitFor(page, (text) => document.getElementById('Label3').textContent !== text, 10000,
          `the step after second ${n}`, ` ${n} `);
      }
      await waitFor(page, () => document.getElementById('Cmd次').hidden, 5000, '次 hidden at the end');
      const rec = await recording(page);
      assert.deepEqual(rec.label, ['', ...seconds(1, 25)], 'one second per press, " 1 " to " 25 ", never " 0 "');
      expectFinished(await readState(page));
      const { image } = await stageShot(page);
      keep('stepwise-end', image);
      expectRiderAtEnd(image, repo);
    },
  },
  {
    // A pupil's slow device: Chromium's DevTools throttling makes the page's processor six times slower, so the
    // waits fall behind and paints are dropped. Frames must still come in order, none skipped.
    name: 'a continuous ride under 6x CPU throttling counts 0 to 25 in order and ends finished',
    timeout: 150000,
    async run({ engine, page, open, repo, keep, skip }) {
      if (engine !== 'chromium') {
        skip('CPU throttling is a call of Chromium\'s DevTools protocol');
        return;
      }
      await open();
      const cdp = await page.page.createCDPSession();
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 6 });
      try {
        await startRecording(page);
        // What each painted frame shows: the time display and the place of the rider shown.
        await page.evaluate(() => {
          const label = document.getElementById('Label3');
          const start = document.getElementById('Cmdスタート');
          const shown = [];
          window.__shown = shown;
          const sample = () => {
            const rider = [...document.querySelectorAll('img.rider')].find((img) => !img.hidden);
            shown.push({ label: label.textContent, left: rider ? parseFloat(rider.style.left) : NaN });
            if (start.textContent !== 'もう１度') requestAnimationFrame(sample);
          };
          requestAnimationFrame(sample);
          return true;
        });
        await press(page, 'Cmdスタート');
        await waitFor(page, () => document.getElementById('Cmdスタート').textContent === 'もう１度', 120000,
          'the end of the throttled ride');
        const rec = await recording(page);
        assert.deepEqual(rec.label, ['', ...seconds(0, 25)], 'every second from " 0 " to " 25 ", in order');
        const painted = (await page.evaluate(() => window.__shown)).filter((f) => f.label !== '');
        assert.ok(painted.length > 10, `frames were painted during the ride (${painted.length})`);
        for (let i = 1; i < painted.length; i++) {
          const [a, b] = [painted[i - 1], painted[i]];
          assert.ok(Number(b.label) >= Number(a.label), `the time display went back from ${a.label} to ${b.label}`);
          assert.ok(b.left >= a.left, `the rider went back from ${a.left} to ${b.left} px`);
        }
        assert.equal(painted[painted.length - 1].label, ' 25 ', 'the last painted frame shows second 25');
        console.log(`# ${page.engine} at 6x: ${painted.length} painted frames, " 0 " to " 25 " in ` +
          `${(rec.times[rec.times.length - 1] - rec.times[1]).toFixed(0)} ms (the pace is measured by the benchmark)`);
        expectFinished(await readState(page));
        const { image } = await stageShot(page);
        keep('throttled-end', image);
        expectRiderAtEnd(image, repo);
      } finally {
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
        await cdp.detach();
      }
    },
  },
];
