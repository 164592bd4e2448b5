// Tells a file that came whole from one that did not (a copy cut short, a script that failed while starting):
// the page then shows the message that the file is damaged instead of a stage that would never answer.
// The page's scripts all stand before the stage, where running them cannot hold up its first paint (WebKit
// stops parsing before a script that follows visible content, and paints only at its next frame); whatever
// works on the stage waits here until the document is parsed.
'use strict';

const Boot = (() => {
  const root = document.documentElement;
  const data = document.currentScript ? document.currentScript.dataset : {};
  // The page's scripts that the parser runs, and those its last one starts later; each reports at its end, and a
  // script cut short never runs.
  const parsed = Number(data.scripts || 0);
  const expected = parsed + Number(data.later || 0);
  let arrived = 0;
  root.dataset.lesson = 'starting';
  // The file's last node: a copy cut anywhere before it lacks it.
  const END = 'lesson-end';
  const whole = () => [...document.body.childNodes].some((n) => n.nodeType === Node.COMMENT_NODE && n.data === END);

  function damaged() {
    if (root.dataset.lesson === 'starting') root.dataset.lesson = 'damaged';
  }
  window.addEventListener('error', damaged);  // while starting only: damaged() leaves any later state alone
  document.addEventListener('DOMContentLoaded', () => {
    if (arrived < parsed || !whole()) damaged();
  });
  return {
    // Runs fn once the document is parsed: at once if it is.
    whenParsed(fn) {
      if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', fn, {once: true});
      else fn();
    },
    arrived() { arrived++; },
    // Once the later scripts have run.
    check() {
      if (arrived < expected) damaged();
    },
    damaged,
  };
})();
