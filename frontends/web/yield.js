// How a waiting lesson hands the thread to the browser for a moment: one function, swappable per engine.
'use strict';

// Resolves once the browser has run what waits before it: input, and a paint when one is due.
// A zero timer leaves the event loop a moment idle (nested timers wait about 4 ms), in which Firefox
// paints; a posted message comes back at once and Firefox then paints only a few frames a second.
// Either fits well inside a 10 ms wait. A hidden page paints nothing and its timers are throttled to
// one a second, so there the posted message keeps the pace.
const yieldToBrowser = (() => {
  const channel = new MessageChannel();
  let resume = null;
  channel.port1.onmessage = () => {
    const r = resume;
    resume = null;
    if (r) r();
  };
  return () => new Promise((resolve) => {
    if (document.hidden) {
      resume = resolve;
      channel.port2.postMessage(0);
    } else {
      setTimeout(resolve, 0);
    }
  });
})();
