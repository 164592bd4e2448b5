// How a waiting lesson hands the thread to the browser: one function, swappable per engine.
'use strict';

// Resolves after a timer of ms, once the browser has run what waits before it: input, and a paint when one is due.
// Inside a ride's wait the timer covers most of the wait, so the browser paints the frame and then idles; a zero
// timer (input due) still leaves the event loop a moment idle, in which Firefox paints too, which a posted
// message would not. A hidden page's timers are throttled to about one a second: its ride falls behind by more
// than a stall, and its schedule starts afresh at every frame, so the ride crawls while nobody sees it and goes on
// where it stood when the page is shown again.
const yieldToBrowser = (ms) => new Promise((resolve) => {
  setTimeout(resolve, ms);
});
