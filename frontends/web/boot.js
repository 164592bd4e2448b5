// Tells a file that came whole from one that did not (a copy cut short, a script that failed while starting):
// the page then shows the message that the file is damaged instead of a stage that would never answer.
'use strict';

const Boot = (() => {
  const root = document.documentElement;
  // How many of the page's scripts follow; each one reports at its end, and a script cut short never runs.
  const expected = Number(document.currentScript ? document.currentScript.dataset.scripts : 0);
  let arrived = 0;
  root.dataset.lesson = 'starting';

  function damaged() {
    if (root.dataset.lesson === 'starting') root.dataset.lesson = 'damaged';
  }
  window.addEventListener('error', damaged);  // while starting only: damaged() leaves any later state alone
  document.addEventListener('DOMContentLoaded', () => {
    if (arrived !== expected) damaged();
  });
  return {
    arrived() { arrived++; },
    damaged,
  };
})();
