// What a screen reader gets of the scene: a description and a time display's name that are current whenever
// they are read, in the middle of a continuous ride too, and a live region that is given words only at a ride's
// start and end, at each stop of the stepwise ride and when the boxes change, never at a frame.
import assert from 'node:assert/strict';
import { press, waitFor, rideAtLeast, stoppedAt } from '../lesson.mjs';

const END = '人はエスカレーターの上に着きました。高さは 500 cm です。時間 25 秒。';
const RIDING = /^人はエスカレーターで上っています。高さは (\d+) cm、残りは (\d+) cm です。時間 (\d+) 秒。/;

// In the page: every text the live region is given from now on, one entry per announcement.
export function listen() {
  const region = document.getElementById('scene-announcement');
  const heard = [];
  if (!region) {
    window.__heard = () => heard.slice();  // a page without the region: nothing is heard
    return false;
  }
  const take = (records) => {
    for (const r of records) if (r.addedNodes.length) heard.push(region.textContent);
  };
  const observer = new MutationObserver(take);
  observer.observe(region, { childList: true, characterData: true, subtree: true });
  window.__heard = () => {
    take(observer.takeRecords());
    return heard.slice();
  };
  return true;
}

export const heard = (page) => page.evaluate(() => window.__heard());

// In the page: what a screen reader reads of the scene and the time display, with what the display shows.
function read() {
  const scene = document.getElementById('scene');
  const label = document.getElementById('Label3');
  const described = (scene.getAttribute('aria-describedby') || '').split(/\s+/).filter(Boolean)
    .map((id) => document.getElementById(id)?.textContent || '').join(' ');
  return { description: described, timeName: label.getAttribute('aria-label'), shown: label.textContent };
}

// In the page: the same, read in the turn that finds a continuous ride at or past this second and still going with
// W ticked; null before.
function readRidingWithW(second) {
  const label = document.getElementById('Label3');
  const going = Number(label.textContent) >= second && document.getElementById('Cmdスタート').textContent !== 'もう１度';
  if (!going || !document.getElementById('Check_0').checked) return null;
  const description = document.getElementById(document.getElementById('scene').getAttribute('aria-describedby'));
  return { description: description.textContent, timeName: label.getAttribute('aria-label'), shown: label.textContent };
}

// The description of a moment of the ride agrees with the time display; its heights add up to 500 cm, or to 499
// where both are whole parts of a frame's centimetres.
function expectRidingAt(reading, second) {
  const m = RIDING.exec(reading.description);
  assert.ok(m, `the description of a moment of the ride: ${reading.description}`);
  assert.ok([499, 500].includes(Number(m[1]) + Number(m[2])), reading.description);
  assert.equal(Number(m[3]), second, `the description says second ${m[3]} while the display shows "${reading.shown}"`);
  assert.equal(reading.timeName, `時間 ${second} 秒`);
}

export const scenarios = [
  {
    name: 'the description is the only text read with the scene; the announcements have a live region of their own',
    async run({ page, open }) {
      await open();
      const parts = await page.evaluate(() => {
        const region = document.getElementById('scene-announcement');
        const description = document.getElementById('scene-description');
        return { describedBy: document.getElementById('scene').getAttribute('aria-describedby'),
          descriptionLive: description.getAttribute('aria-live'), live: region?.getAttribute('aria-live'),
          announced: region?.textContent };
      });
      assert.equal(parts.describedBy, 'scene-description');
      assert.equal(parts.descriptionLive, null, 'the description changes at every frame of a ride: it is not live');
      assert.equal(parts.live, 'polite');
      assert.equal(parts.announced, '', 'nothing is announced at start-up');
      const atRest = await page.evaluate(read);
      assert.equal(atRest.description, '人はエスカレーターの下の乗り口に立っています。時間の表示は空です。線は選ばれていません。');
      assert.equal(atRest.timeName, '時間の表示は空です');
    },
  },
  {
    name: 'read during a continuous ride the scene says that second; announced are its start, a box and its end',
    timeout: 120000,
    async run({ page, open }) {
      await open();
      await page.evaluate(listen);
      await press(page, 'Cmdスタート');
      await waitFor(page, rideAtLeast, 10000, 'second 1 of the ride', 1);
      await press(page, 'Check_0');
      const reading = await waitFor(page, readRidingWithW, 10000, 'the ride at second 3 with W ticked', 3);
      const second = Number(reading.shown);
      assert.ok(second >= 3 && second < 25, `read at second ${second}`);
      expectRidingAt(reading, second);
      assert.ok(reading.description.endsWith('選んだ線: W。'), reading.description);
      await waitFor(page, () => document.getElementById('Cmdスタート').textContent === 'もう１度', 60000, 'the end of the ride');
      assert.deepEqual(await heard(page), ['人が上り始めました。', '選んだ線: W。', END],
        'one announcement at the start, one for the box, one at the end, none at a frame');
      const after = await page.evaluate(read);
      assert.equal(after.description, `${END}選んだ線: W。`);
      assert.equal(after.timeName, '時間 25 秒');

      // The re-arm is described, not announced: the pressed button says its new caption itself.
      await press(page, 'Cmdスタート');
      await waitFor(page, () => document.getElementById('Cmdスタート').textContent === 'スタート', 5000, 'the re-arm');
      assert.equal((await page.evaluate(read)).timeName, '時間の表示は空です');
      assert.equal((await heard(page)).length, 3, 'nothing announced at the re-arm');
    },
  },
  {
    name: 'a stepwise ride is described at every stop, and each stop and its end are announced once',
    timeout: 120000,
    async run({ page, open }) {
      await open();
      await page.evaluate(listen);
      await press(page, 'Cmd順次');
      for (let n = 1; n <= 24; n++) {
        await waitFor(page, stoppedAt, 10000, `second ${n} shown and 次 enabled`, ` ${n} `);
        expectRidingAt(await page.evaluate(read), n);
        await press(page, 'Cmd次');
        await waitFor(page, (text) => document.getElementById('Label3').textContent !== text, 10000,
          `the step after second ${n}`, ` ${n} `);
      }
      await waitFor(page, () => document.getElementById('Cmd次').hidden, 5000, '次 hidden at the end');
      const words = await heard(page);
      assert.equal(words.length, 25, `24 stops and the end: ${JSON.stringify(words)}`);
      words.slice(0, 24).forEach((w, i) => {
        const m = RIDING.exec(w);
        assert.ok(m && Number(m[3]) === i + 1, `stop ${i + 1} announced as: ${w}`);
      });
      assert.equal(words[24], END);
    },
  },
];
