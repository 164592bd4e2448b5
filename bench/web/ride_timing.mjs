// One continuous ride timed in the page, from " 0 " shown to the end captions, and re-armed for the next; atEnd, if
// given, runs at the end before the re-arm.
import { press, waitFor } from '../../tests/web/lesson.mjs';

export const FRAMES = 626;

export async function ride(p, { atEnd } = {}) {
  await p.evaluate(() => {
    const label = document.getElementById('Label3');
    const start = document.getElementById('Cmdスタート');
    const r = { first: null, end: null, frames: 0, painted: 0 };
    window.__ride = r;
    new MutationObserver(() => {
      if (r.first === null && label.textContent === ' 0 ') r.first = performance.now();
    }).observe(label, { childList: true, characterData: true, subtree: true });
    new MutationObserver(() => {
      if (r.end === null && start.textContent === 'もう１度') r.end = performance.now();
    }).observe(start, { childList: true, characterData: true, subtree: true });
    const tick = () => { if (r.end === null) { if (r.first !== null) r.painted++; requestAnimationFrame(tick); } };
    requestAnimationFrame(tick);
    return true;
  });
  await press(p, 'Cmdスタート');
  const r = await waitFor(p, () => (window.__ride.end !== null ? window.__ride : null), 60000, 'the end of the ride');
  if (atEnd) await atEnd();
  // Re-arm for the next ride.
  await press(p, 'Cmdスタート');
  await waitFor(p, () => document.getElementById('Cmdスタート').textContent === 'スタート', 10000, 'the re-arm');
  return { wall: r.end - r.first, paintedHz: r.painted / ((r.end - r.first) / 1000) };
}
