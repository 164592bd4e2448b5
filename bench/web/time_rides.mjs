// The two rides the teacher's strip changes, timed in the page: one at real-time speed, every turn of the time
// display set against a stopwatch started with " 0 ", and one continuous ride paused at about 3 s, held, resumed.
import { press, waitFor, rideAtLeast, sleep } from '../../tests/web/lesson.mjs';

// In the page: when the time display turned to each second, when the ride ended, and when the pause control
// offered 再開 and then 一時停止 again (the hold, as the strip showed it).
function watch() {
  const label = document.getElementById('Label3');
  const start = document.getElementById('Cmdスタート');
  const pause = document.getElementById('time-bar-pause');
  const r = { turns: [], end: null, held: null, resumed: null };
  window.__timed = r;
  new MutationObserver(() => {
    const s = Number(label.textContent);
    if (label.textContent.trim() !== '' && r.end === null && r.turns.length === s) r.turns.push(performance.now());
  }).observe(label, { childList: true, characterData: true, subtree: true });
  new MutationObserver(() => {
    if (r.end === null && start.textContent === 'もう１度') r.end = performance.now();
  }).observe(start, { childList: true, characterData: true, subtree: true });
  new MutationObserver(() => {
    if (r.held === null && pause.textContent === '再開') r.held = performance.now();
    else if (r.held !== null && r.resumed === null && pause.textContent === '一時停止') r.resumed = performance.now();
  }).observe(pause, { childList: true, characterData: true, subtree: true });
  return true;
}

const ended = (p) => waitFor(p, () => (window.__timed.end !== null ? window.__timed : null), 90000, 'the end of the ride');
async function rearm(p) {
  await press(p, 'Cmdスタート');
  await waitFor(p, () => document.getElementById('Cmdスタート').textContent === 'スタート', 10000, 'the re-arm');
}

// At real-time speed, switched on by a click on 実時間 and off again after. Wall from " 0 " to the end captions;
// each turn's distance from the whole second of the stopwatch, in ms.
export async function realTimeRide(p) {
  await press(p, 'time-bar-realtime');
  await waitFor(p, () => document.getElementById('time-bar-realtime').getAttribute('aria-pressed') === 'true', 5000, '実時間 on');
  try {
    await p.evaluate(watch);
    await press(p, 'Cmdスタート');
    const r = await ended(p);
    if (r.turns.length !== 26) throw new Error(`the display turned ${r.turns.length} times, not 26`);
    const off = r.turns.map((t, s) => Math.abs(t - r.turns[0] - 1000 * s));
    await rearm(p);
    return { wall: r.end - r.turns[0], off };
  } finally {
    await press(p, 'time-bar-realtime');
    await waitFor(p, () => document.getElementById('time-bar-realtime').getAttribute('aria-pressed') === 'false', 5000, '実時間 off');
  }
}

// Paused by a click at 3 s or just after, held holdMs, resumed by a click. Wall from " 0 " to the end captions, and
// the hold between the strip's two caption changes.
export async function pausedRide(p, holdMs = 1000) {
  await p.evaluate(watch);
  await press(p, 'Cmdスタート');
  await waitFor(p, rideAtLeast, 20000, 'the ride at 3 s', 3);
  await press(p, 'time-bar-pause');
  await waitFor(p, () => window.__timed.held !== null, 5000, 'the pause');
  await sleep(holdMs);
  await press(p, 'time-bar-pause');
  const r = await ended(p);
  if (r.resumed === null) throw new Error('the ride ended without the resume seen');
  await rearm(p);
  const hold = r.resumed - r.held;
  return { wall: r.end - r.turns[0], hold, withoutHold: r.end - r.turns[0] - hold };
}
