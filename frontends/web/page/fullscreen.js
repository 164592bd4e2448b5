// The full-screen control, in the teacher's strip outside the window (time_bar.js): Chromebooks and iPads have no
// F11. It is there only where the browser has the Fullscreen API.
'use strict';

(() => {
  const doc = document;
  const root = doc.documentElement;
  const request = root.requestFullscreen || root.webkitRequestFullscreen;
  const exit = doc.exitFullscreen || doc.webkitExitFullscreen;
  // iPhone Safari, for one, has neither.
  if (!request || !exit || !(doc.fullscreenEnabled || doc.webkitFullscreenEnabled)) return;

  const NAMES = {enter: '全画面表示', leave: '全画面表示を終わる'};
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
  icon.append(marks);
  button.append(icon);

  function show() {
    const state = full() ? 'leave' : 'enter';
    marks.setAttribute('d', MARKS[state]);
    button.setAttribute('aria-label', NAMES[state]);
    button.title = NAMES[state];
  }

  // A press keeps the focus where it is in the lesson.
  button.addEventListener('mousedown', (e) => e.preventDefault());
  button.addEventListener('click', () => {
    const done = full() ? exit.call(doc) : request.call(root);
    if (done && done.catch) done.catch(() => {});  // refused (no user gesture, a policy): nothing changes
  });
  for (const type of ['fullscreenchange', 'webkitfullscreenchange']) doc.addEventListener(type, show);
  show();
  doc.body.append(button);
})();
