// Tells a file that came whole from one that did not (a copy cut short, a script that failed while starting):
// the page then shows the message that the file is damaged instead of a stage that would never answer.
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

  function damaged() {
    if (root.dataset.lesson === 'starting') root.dataset.lesson = 'damaged';
  }
  window.addEventListener('error', damaged);  // while starting only: damaged() leaves any later state alone
  document.addEventListener('DOMContentLoaded', () => {
    if (arrived < parsed) damaged();
  });
  return {
    arrived() { arrived++; },
    // Once the later scripts have run.
    check() {
      if (arrived < expected) damaged();
    },
    damaged,
  };
})();
