// The lesson page as the browser tests see it: opened from its file, its controls read and pressed with real
// input events, its stage photographed in window pixels, every wait bounded.
import { pathToFileURL } from 'node:url';
import { withDeadline, sleep } from './driver/engines.mjs';
import { decodePng, crop } from './driver/picture.mjs';

export const TITLE = '２つの数量の関係の調べ方 (Rovanel)';
export const BUTTONS = ['Cmdスタート', 'Cmd順次', 'Cmd次', 'Cmd終了'];
export const CHECKS = ['Check_0', 'Check_1', 'Check_2', 'Check_3', 'Check_4', 'Check_5', 'Check1'];

export const lessonUrl = (file) => pathToFileURL(file).href;

// In the page: a continuous ride is at or past this second and still going. A second shows for only a second of
// the ride, which a poll slowed by a busy machine can miss, so a wait for a moment of the ride asks this.
export const rideAtLeast = (second) => Number(document.getElementById('Label3').textContent) >= second &&
  document.getElementById('Cmdスタート').textContent !== 'もう１度';

// In the page: a stepwise ride stands at this time display (" 1 ", " 2 ", ...) and waits for 次.
export const stoppedAt = (text) => {
  const next = document.getElementById('Cmd次');
  return document.getElementById('Label3').textContent === text && !next.hidden && !next.disabled;
};

// In the page: resolves once the browser has painted twice, so that what the page holds is on the screen.
export const afterPaint = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true))));

// Polls a function in the page until it returns a truthy value; fails with what was awaited and the last value.
export async function waitFor(page, fn, ms, what, ...args) {
  const deadline = Date.now() + ms;
  let last;
  for (;;) {
    try {
      last = await page.evaluate(fn, ...args);
    } catch (error) {
      // A page being replaced by its reload has no document to ask for a moment (WebKit's driver may then say it
      // has no frame, Firefox that the document has no root element yet); anything else is a failure.
      if (!/context was destroyed|navigat|document unloaded|JavaScript error|null is not an object|documentElement is null|NoSuchFrame/i.test(String(error)) || Date.now() > deadline) throw error;
      last = undefined;
    }
    if (last) return last;
    if (Date.now() > deadline) throw new Error(`timed out after ${ms} ms waiting for ${what} (last: ${JSON.stringify(last)})`);
    await sleep(40);
  }
}

export async function openLesson(page, file) {
  await page.goto(lessonUrl(file));
  await waitFor(page, () => document.documentElement.dataset.lesson === 'ready', 30000, 'data-lesson "ready"');
}

// Everything a learner can see of the controls, read from the DOM.
export function readState(page) {
  return page.evaluate(() => {
    const rendered = (el) => Boolean(el) && !el.hidden && el.getClientRects().length > 0 &&
      getComputedStyle(el).visibility !== 'hidden';
    const buttons = {};
    for (const id of ['Cmdスタート', 'Cmd順次', 'Cmd次', 'Cmd終了']) {
      const el = document.getElementById(id);
      buttons[id] = el && { text: el.textContent, disabled: el.disabled, hidden: el.hidden, rendered: rendered(el),
        tag: el.tagName };
    }
    const checks = {};
    for (const id of ['Check_0', 'Check_1', 'Check_2', 'Check_3', 'Check_4', 'Check_5', 'Check1']) {
      const el = document.getElementById(id);
      // The caption's label, the one that holds the box (a box may have a reach, an empty label, before it).
      const own = el && el.closest('label');
      checks[id] = el && { checked: el.checked, type: el.type, label: own ? own.textContent.trim() : null,
        labelRendered: Boolean(own && rendered(own)) };
    }
    const texts = {};
    for (const id of ['Text1_0', 'Text1_1']) {
      const el = document.getElementById(id);
      texts[id] = el && { value: el.value, type: el.type };
    }
    const label3 = document.getElementById('Label3');
    return {
      title: document.title, lesson: document.documentElement.dataset.lesson, buttons, checks, texts,
      label3: label3 ? label3.textContent : null, focus: document.activeElement ? document.activeElement.id : null,
      closed: Boolean(document.getElementById('closed')), restart: Boolean(document.getElementById('restart')),
      stage: Boolean(document.getElementById('lesson')),
    };
  });
}

// The name a screen reader gives an element: the texts it is labelled by, its label, or else its text.
export function accessibleName(page, id) {
  return page.evaluate((id) => {
    const el = document.getElementById(id);
    if (!el) return null;
    const by = (el.getAttribute('aria-labelledby') || '').split(/\s+/).filter(Boolean);
    if (by.length) return by.map((ref) => document.getElementById(ref)?.textContent || '').join(' ').trim();
    return (el.getAttribute('aria-label') || el.textContent).trim();
  }, id);
}

// The centre of a control in viewport pixels (after the stage's scaling).
export async function centreOf(page, id) {
  const centre = await page.evaluate((id) => {
    const el = document.getElementById(id);
    if (!el) return null;
    const r = el.getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  }, id);
  if (!centre) throw new Error(`no element #${id}`);
  return centre;
}

// Where a control's centre stands once the page has stopped moving it: the same in two reads a painted frame
// apart. A switch of the panel lays the window and the panel out again, in a later frame; a place read before that
// is not where the control ends up, and a click there misses it.
export async function settledCentreOf(page, id, ms = 5000) {
  const deadline = Date.now() + ms;
  let last = await centreOf(page, id);
  for (;;) {
    await page.evaluate(afterPaint);
    const now = await centreOf(page, id);
    if (now[0] === last[0] && now[1] === last[1]) return now;
    if (Date.now() > deadline) throw new Error(`#${id} still moving after ${ms} ms (last at ${now})`);
    last = now;
  }
}

// A real mouse click on a control, where it has come to rest; for a check box, on its box.
export async function press(page, id) {
  const [x, y] = await settledCentreOf(page, id);
  await page.click(x, y);
}

// Records in the page, from now on, every text Label3 shows and every caption change, on the elements themselves
// (so that changes made after the stage has been taken away still count).
export function startRecording(page) {
  return page.evaluate(() => {
    const label = document.getElementById('Label3');
    const start = document.getElementById('Cmdスタート');
    const rec = { label: [label.textContent], times: [performance.now()], captions: [], focus: [], label3: label, start };
    const observer = new MutationObserver(() => {
      if (label.textContent !== rec.label[rec.label.length - 1]) { rec.label.push(label.textContent); rec.times.push(performance.now()); }
      rec.captions.push(start.textContent);
    });
    observer.observe(label, { childList: true, characterData: true, subtree: true });
    observer.observe(start, { childList: true, characterData: true, subtree: true });
    new MutationObserver(() => {
      if (document.documentElement.dataset.lesson === 'ended' && rec.endedAt === undefined) {
        rec.endedAt = rec.label.length;
        rec.endedTime = performance.now();
      }
    }).observe(document.documentElement, { attributes: true, attributeFilter: ['data-lesson'] });
    const onFocus = () => rec.focus.push(document.activeElement ? document.activeElement.id : null);
    document.addEventListener('focusin', onFocus, true);
    window.__lessonRecord = rec;
    return true;
  });
}

export function recording(page) {
  return page.evaluate(() => {
    const r = window.__lessonRecord;
    return { label: r.label.slice(), times: r.times.slice(), captions: r.captions.slice(), focus: r.focus.slice(),
      labelNow: r.label3.textContent, startNow: r.start.textContent, endedAt: r.endedAt, endedTime: r.endedTime };
  });
}

// A screenshot of the stage in device pixels, cut to #lesson: at scale 1 and ratio 1 these are window pixels.
export async function stageShot(page) {
  // What the page shows must have been painted: under load an engine's screenshot can lag a frame behind.
  await waitFor(page, afterPaint, 5000, 'a paint before the screenshot');
  const shot = decodePng(await page.screenshot());
  const geometry = await page.evaluate(() => {
    const r = document.getElementById('lesson').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height, dpr: devicePixelRatio, vw: innerWidth };
  });
  const k = shot.width / geometry.vw; // device pixels per CSS pixel, as the engine's screenshot has them
  const box = [geometry.left, geometry.top, geometry.width, geometry.height].map((v) => Math.round(v * k));
  return { image: crop(shot, box), full: shot, geometry, k };
}

export { withDeadline, sleep };
