// How a waiting lesson hands the thread to the browser for a moment: one function, swappable per engine.
'use strict';

// Resolves as soon as the browser has run the tasks waiting before it (input, and a paint when one is
// due). A posted message is not clamped the way nested timers are, so the return comes back quickly.
const yieldToBrowser = (() => {
  const channel = new MessageChannel();
  let resume = null;
  channel.port1.onmessage = () => {
    const r = resume;
    resume = null;
    if (r) r();
  };
  return () => new Promise((resolve) => {
    resume = resolve;
    channel.port2.postMessage(0);
  });
})();
