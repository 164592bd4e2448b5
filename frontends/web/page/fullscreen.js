// The full-screen control, in the teacher's strip outside the window (time_bar.js): Chromebooks and iPads have no
// F11. It is there only where the browser has the Fullscreen API. The page tells the lesson's core when the
// state changes; the core names the control for the state, and the strip draws it as told.
'use strict';

const FullScreen = (() => {
  const doc = document;
  const root = doc.documentElement;
  const request = root.requestFullscreen || root.webkitRequestFullscreen;
  const exit = doc.exitFullscreen || doc.webkitExitFullscreen;
  // iPhone Safari, for one, has neither.
  if (!request || !exit || !(doc.fullscreenEnabled || doc.webkitFullscreenEnabled)) return null;

  const EVENT_FULL_SCREEN = 21;  // time_bar_page.h
  // Four corners pointing out, or in.
  const MARKS = {enter: 'M3 9V3h6M15 3h6v6M21 15v6h-6M9 21H3v-6', leave: 'M9 3v6H3M21 9h-6V3M15 21v-6h6M3 15h6v6'};
  const SVG = 'http://www.w3.org/2000/svg';

  const full = () => Boolean(doc.fullscreenElement || doc.webkitFullscreenElement);
  const button = doc.createElement('button');
  button.type = 'button';
  button.id = 'fullscreen';
  const icon = doc.createElementNS(SVG, 'svg');
  icon.setAttribute('viewBox', '0 0 24 24');
  icon.setAttribute('aria-hidden', 'true');
  const marks = doc.createElementNS(SVG, 'path');
  marks.setAttribute('d', MARKS.enter);
  icon.append(marks);
  button.append(icon);

  // A press keeps the focus where it is in the lesson.
  button.addEventListener('mousedown', (e) => e.preventDefault());
  button.addEventListener('click', () => {
    const done = full() ? exit.call(doc) : request.call(root);
    if (done && done.catch) done.catch(() => {});  // refused (no user gesture, a policy): nothing changes
  });
  const tell = () => Page.post(EVENT_FULL_SCREEN, 0, full() ? 1 : 0);
  for (const type of ['fullscreenchange', 'webkitfullscreenchange']) doc.addEventListener(type, tell);
  if (full()) tell();
  doc.body.append(button);

  return {
    // As the core has it: whether the lesson fills the screen, and the name for that state. The tip is the name
    // alone: F11 is the browser's own full screen, not this one.
    draw(leave, name) {
      marks.setAttribute('d', leave ? MARKS.leave : MARKS.enter);
      button.setAttribute('aria-label', name);
      button.title = name;
    },
  };
})();
