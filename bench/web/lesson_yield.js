// How the lesson's 10 ms busy wait hands control to the browser: few, cheap yields early in each wait, none near
// its end, and now and then a short idle gap. Load once; call lessonPace.sceneChanged() whenever a frame's
// properties reach the page, and await lessonPace.yieldToBrowser() from ProcessPendingEvents:
//   EM_ASYNC_JS(void, lesson_yield, (), { await lessonPace.yieldToBrowser(); });
var lessonPace = (function () {
  'use strict';
  var GATE_MS = 2;          // at most one yield in 2 ms: the passes in between only spin
  var QUIET_FROM_MS = 5;    // no yield from 5 ms after a frame until its wait is over: a rendering update
  var QUIET_UNTIL_MS = 10.5; //   started there would run past the wait's end and delay every later frame
  var IDLE_EVERY_MS = 8;    // every 8 ms a 1 ms timer in place of a message: Firefox renders only after idle time
  var key = 'lesson-yield-' + Math.random();
  var waiting = [];
  var lastYield = -Infinity;
  var lastIdle = -Infinity;
  var lastChange = -Infinity;
  // window.postMessage rather than a MessageChannel: WebKit delivers it sooner.
  addEventListener('message', function (event) {
    if (event.source === window && event.data === key) {
      event.stopImmediatePropagation();
      waiting.shift()();
    }
  });
  return {
    sceneChanged: function () { lastChange = performance.now(); },
    yieldToBrowser: function () {
      var now = performance.now();
      var sinceChange = now - lastChange;
      if ((sinceChange >= QUIET_FROM_MS && sinceChange < QUIET_UNTIL_MS) || now - lastYield < GATE_MS) {
        return Promise.resolve();
      }
      lastYield = now;
      if (now - lastIdle >= IDLE_EVERY_MS) {
        lastIdle = now;
        return new Promise(function (resolve) { setTimeout(resolve, 1); });
      }
      return new Promise(function (resolve) { waiting.push(resolve); postMessage(key, '*'); });
    },
  };
})();
