// The floor of a ride's processor time: the lesson's own page with its lesson at rest, which draws the 626 frames
// of a recorded ride through the page's own drawing calls on an absolute-deadline timer (frame k at 10k ms), with
// nothing else running. What a ride costs beyond this is the cost of the lesson's waits.
// installFloor runs in the page; then __floor.record() before a ride, __floor.stop() after it (the frame count),
// and __floor.replay() to draw the frames again (done when __floor.result is set).

export function installFloor() {
  if (window.__floor) return true;
  // The calls that draw a frame; the buttons are left out, so the lesson's captions stay its own.
  const DRAWING = ['setImage', 'setLabel', 'setLine', 'setText'];
  const original = {};
  let frames = null;
  const floor = {
    result: null,
    record() {
      frames = [];
      for (const name of DRAWING) {
        original[name] = Page[name];
        Page[name] = (...args) => {
          // Every frame sets the time display first: it opens the frame.
          if (name === 'setLabel' && args[0] === 'Label3') frames.push([]);
          if (frames.length) frames[frames.length - 1].push([name, args]);
          return original[name].apply(Page, args);
        };
      }
      return true;
    },
    stop() {
      for (const name of DRAWING) Page[name] = original[name];
      frames = frames.filter((frame) => frame[0][1][1] !== '');  // the re-arm after the ride empties the display
      return frames.length;
    },
    replay() {
      floor.result = null;
      const start = performance.now();
      let k = 0;
      const step = () => {
        for (const [name, args] of frames[k]) Page[name](...args);
        k += 1;
        const due = start + 10 * k;
        if (k === frames.length) {
          setTimeout(() => { floor.result = { wallMs: performance.now() - start, frames: k }; }, Math.max(0, due - performance.now()));
          return;
        }
        setTimeout(step, Math.max(0, due - performance.now()));
      };
      step();
      return true;
    },
  };
  window.__floor = floor;
  return true;
}
