// The page side of the browser front end: adopts the window's elements, shows what the lesson sets, queues the
// learner's events for the lesson's own event processing, fits the stage, and ends the lesson.
// The file's markup holds the stage at rest (written at build time by markup_main.cpp from the calls the lesson
// makes here), which the first paint shows; this script starts with the lesson's code and takes each element over
// by its id as it stands.
'use strict';

const Page = (() => {
  const {kWidth, kHeight} = Stage;  // window pixels
  const EVENT_BUTTON = 1, EVENT_CHECK = 2, EVENT_TEXT = 3;

  const root = document.documentElement;
  const stage = document.getElementById('lesson');
  const scene = document.getElementById('scene');
  const heading = document.getElementById('lesson-title');  // the window's caption, for screen readers only
  const sceneDescription = document.getElementById('scene-description');  // read with the scene, not live
  const sceneAnnouncement = document.getElementById('scene-announcement');  // live: said when it changes
  const background = document.getElementById('background');
  const ending = new AbortController();  // every listener of the lesson goes with it
  const on = (target, type, handler) => target.addEventListener(type, handler, {signal: ending.signal});

  const queue = [];
  let wake = null;
  let ended = false;
  const buttons = [], checks = [], texts = [], images = [], lines = [], labels = {};
  let linesFrame = 0;
  let ratio = 1;  // device pixels per window pixel
  // The ratio above which the 2x pictures are shown, and the lines with their places at rest, as the markup says.
  let twiceAbove = Number(stage.dataset.twiceAbove);
  const linesCanvas = document.getElementById('lines');

  const never = () => new Promise(() => {});
  const drawnInMemory = Stage.drawnInMemory;

  // An element of the stage at rest, as the markup holds it.
  const adopted = (id) => {
    const el = document.getElementById(id);
    if (!el || !stage.contains(el)) throw new Error(`the stage at rest has no element ${id}`);
    return el;
  };
  if (linesCanvas) {
    drawnInMemory(linesCanvas);
    lines.push(...JSON.parse(linesCanvas.dataset.lines));
  }
  // An event never calls into the lesson: it waits here until the lesson's event processing takes it.
  function post(kind, index, value) {
    if (ended) return;
    queue.push({kind, index, value});
    if (wake) {
      const w = wake;
      wake = null;
      w();
    }
  }

  function place(el, left, top, width, height) {
    el.style.left = `${left}px`;
    el.style.top = `${top}px`;
    if (width !== undefined) el.style.width = `${width}px`;
    if (height !== undefined) el.style.height = `${height}px`;
  }

  const setPicture = (img) => Stage.setPicture(img, ratio, twiceAbove);

  function requestLines() {
    if (!linesFrame && !ended) linesFrame = requestAnimationFrame(drawLines);
  }

  function drawLines() {
    linesFrame = 0;
    if (linesCanvas) Stage.drawLines(linesCanvas, lines, ratio, false);
  }

  // What shares the viewport with the window while it is open (the record panel): where it has the core lay out the
  // window, the panel (and a strip beside the window) in one pass, it says where the window goes, in CSS px.
  let companion = null;
  const fitted = [];  // what sits in the bars, placed again after each fit

  // The window's place and scale, centred on whole device pixels, and the area around it that the bars take: the
  // whole viewport, or, beside an open companion, the window's column (its row, upright).
  // Beside an open companion, the core lays out the teacher's strip too, a row across the foot of the viewport.
  function placement() {
    const width = root.clientWidth, height = root.clientHeight;
    const laid = companion ? companion.layout(width, height) : null;
    if (!laid) return {...Stage.placement({width: kWidth, height: kHeight}), area: {left: 0, top: 0, right: width, bottom: height}};
    const dpr = window.devicePixelRatio || 1;
    const {stage: s, panel: p} = laid;
    const scale = s.width / kWidth;  // finer than the scale's own hundredths
    return {
      x: Math.round(s.left * dpr) / dpr,
      y: Math.round(s.top * dpr) / dpr,
      scale,
      ratio: scale * dpr,
      area: laid.below ? {left: 0, top: 0, right: width, bottom: p.top} : {left: 0, top: 0, right: p.left, bottom: laid.strip.top},
      strip: {row: true, depth: laid.strip.height, reserved: true},
      laid,
    };
  }

  // The largest uniform scale at which the whole window (and an open companion) fits.
  function fit() {
    const placed = placement();
    const {x, y, scale, ratio: now} = placed;
    stage.style.transform = `translate(${x}px, ${y}px) scale(${scale})`;
    if (companion) companion.place(placed);
    for (const f of fitted) f();
    ratio = now;
    setPicture(background);
    for (const img of images) if (img) setPicture(img);
    if (linesCanvas) Stage.drawLines(linesCanvas, lines, ratio, true);
  }

  // The lesson's last screen in place of the stage: what happened and, where it can help, a way to start again.
  function showClosed(text, offerRestart) {
    const closed = document.createElement('main');
    closed.id = 'closed';
    closed.lang = 'ja';
    closed.tabIndex = -1;
    const message = document.createElement('p');
    message.id = 'closed-message';
    message.textContent = text;
    closed.append(message);
    // Whichever takes the focus, a screen reader reads the message with it.
    closed.setAttribute('aria-labelledby', message.id);
    let focus = closed;
    if (offerRestart) {
      const restart = document.createElement('button');
      restart.type = 'button';
      restart.id = 'restart';
      restart.textContent = closing.startAgain;
      restart.setAttribute('aria-describedby', message.id);
      restart.addEventListener('click', () => location.reload());
      closed.append(restart);
      focus = restart;
    }
    closed.prepend(heading);  // the page keeps its heading on its last screen
    stage.replaceWith(closed);
    sceneDescription.remove();
    sceneAnnouncement.remove();
    focus.focus();
  }

  // The lesson's core hands its texts of this screen over as it starts; a browser without WebAssembly runs none of
  // its code, so that message alone is the page's.
  const closing = {ended: '', stopped: '', startAgain: ''};
  const UNSUPPORTED = 'このブラウザーでは教材を動かせません（WebAssembly が使えない設定になっています）。' +
    'ほかのブラウザーで開いてください。';

  // The lesson cannot go on (the browser lacks WebAssembly, or its code failed): say so instead of a stage
  // that no longer answers.
  function fail(kind) {
    if (ended) return;
    // A lesson that fails before it is ready did not come whole out of its file.
    if (kind === 'stopped' && !Boot.ready) {
      stop();
      Boot.failedToStart();
      return;
    }
    stop();
    root.dataset.lesson = 'failed';
    showClosed(kind === 'stopped' ? closing.stopped : UNSUPPORTED, kind === 'stopped');
  }

  // A fault of the lesson's code surfaces as a WebAssembly.RuntimeError thrown to the page from a resumed wait.
  const lessonFault = (error) => typeof WebAssembly === 'object' && error instanceof WebAssembly.RuntimeError;
  window.addEventListener('error', (e) => { if (lessonFault(e.error)) fail('stopped'); });
  window.addEventListener('unhandledrejection', (e) => { if (lessonFault(e.reason)) fail('stopped'); });

  // A frame without the focus (one of another origin may not take it at the start) is given none of the lesson's:
  // the first Tab into the frame would start from there, past スタート, where in a window of its own it starts.
  const mayFocus = () => window.parent === window || document.hasFocus();

  // Stops the lesson where it stands: no event, frame or redraw reaches it any more.
  function stop() {
    if (ended) return;
    ended = true;
    queue.length = 0;
    wake = null;
    ending.abort();
    if (linesFrame) cancelAnimationFrame(linesFrame);
    linesFrame = 0;
    root.dataset.lesson = 'ended';
  }

  // Clicks on the picture keep the focus where it is, as clicks on the desktop window's surface do.
  on(stage, 'mousedown', (e) => {
    if (e.target === stage || scene.contains(e.target)) e.preventDefault();
  });
  // The desktop draws the focus only once the keyboard moves it; a click or the start does not show it.
  on(window, 'keydown', () => {
    root.dataset.keyboard = '';
  });
  on(window, 'resize', fit);
  // Closing the tab ends the lesson, also in the middle of a ride; a page brought back from the
  // browser's cache starts afresh.
  on(window, 'pagehide', stop);
  window.addEventListener('pageshow', (e) => {
    if (e.persisted) location.reload();
  });
  // The stage taken over from the markup in the next frame: fitted by the script, its pictures chosen, its lines on
  // their canvas.
  requestAnimationFrame(fit);

  return {
    get ended() { return ended; },
    fail,

    // A companion of the window: {layout(viewportWidth, viewportHeight): the core's layout or null while it is
    // closed, place(placement)}. Its events join the lesson's queue, to be taken in their turn by the lesson's event
    // processing.
    setCompanion(c) {
      companion = c;
    },
    // Where the window is, as fit places it.
    placement,
    // Runs after each fit of the window, whatever caused it (a resize, the panel, the lesson's start).
    onFit(f) {
      fitted.push(f);
    },
    post,

    useTwicePicturesAbove(devicePixelsPerPixel) {
      twiceAbove = devicePixelsPerPixel;
    },

    addImage(index) {
      images[index] = adopted(`hito_${index}`);
    },
    setImage(index, left, top, visible) {
      const img = images[index];
      place(img, left, top);
      img.hidden = !visible;
    },

    // The lines share one drawing surface, whose markup says of each its colour, width and place at rest.
    addLine(index) {
      if (!lines.some((l) => l.index === index)) throw new Error(`the stage at rest has no line ${index}`);
    },
    setLine(index, x1, y1, x2, y2) {
      Object.assign(lines.find((l) => l.index === index), {x1, y1, x2, y2});
      requestLines();
    },

    addLabel(id) {
      labels[id] = adopted(id);
    },
    setLabel(id, caption) {
      const label = labels[id];
      if (label.textContent !== caption) label.textContent = caption;
    },
    // A timer takes a name, and its changes are not announced (it is a live region that is off): the announcements
    // region says what is worth saying, never a frame.
    nameTimeDisplay(id, name) {
      labels[id].setAttribute('role', 'timer');
      labels[id].setAttribute('aria-label', name);
    },

    addButton(index, id) {
      const button = adopted(id);
      on(button, 'click', () => post(EVENT_BUTTON, index, 0));
      // A held Enter presses once, as a held Space does.
      on(button, 'keydown', (e) => {
        if (e.key === 'Enter' && e.repeat) e.preventDefault();
      });
      buttons[index] = button;
    },
    setButton(index, caption, enabled, visible) {
      const button = buttons[index];
      if (button.textContent !== caption) button.textContent = caption;
      button.disabled = !enabled;
      button.hidden = !visible;
    },

    addCheck(index, id) {
      const input = adopted(id);
      // The box is ticked first; the lesson learns of it with the value it had then.
      on(input, 'click', () => post(EVENT_CHECK, index, input.checked ? 1 : 0));
      checks[index] = input;
    },
    setCheck(index, checked) {
      checks[index].checked = checked;
    },

    addText(index, id) {
      const input = adopted(id);
      on(input, 'input', () => post(EVENT_TEXT, index, 0));
      texts[index] = input;
    },
    setText(index, left, top, height, text) {
      const input = texts[index];
      place(input, left, top, undefined, height);
      if (input.value !== text) input.value = text;  // leaves a learner's cursor alone
    },
    textValue(index) {
      return texts[index].value;
    },

    closingTexts(ended, stopped, startAgain) {
      Object.assign(closing, {ended, stopped, startAgain});
    },
    setTitle(title) {
      document.title = title;
      if (heading.textContent !== title) heading.textContent = title;
    },
    describe(description) {
      if (sceneDescription.textContent !== description) sceneDescription.textContent = description;
    },
    // A new text node each time: the same words twice in a row are said twice.
    announce(words) {
      sceneAnnouncement.replaceChildren(document.createTextNode(words));
    },

    // Which button has the focus: its index, -1 when the focus rests on the stage, -2 elsewhere.
    focusedButton() {
      const active = document.activeElement;
      const index = buttons.indexOf(active);
      if (index >= 0) return index;
      return active === stage || active === document.body || active === null ? -1 : -2;
    },
    focusButton(index) {
      if (mayFocus()) buttons[index].focus({preventScroll: true});
    },
    focusStage() {
      if (mayFocus()) stage.focus({preventScroll: true});
    },

    // The scene at rest is on the screen once its pictures are decoded and the next frame is drawn; the riders
    // hidden at rest, whose sources fit() has just given them, are decoded by then too, so that none blinks as the
    // ride first shows it.
    async show() {
      fit();
      // In a frame without the focus, the markup's autofocus is dropped as well (mayFocus).
      if (!mayFocus() && document.activeElement && document.activeElement !== document.body) document.activeElement.blur();
      const pictures = [background, ...images.filter(Boolean)];
      await Promise.all(pictures.map((img) => img.decode().catch(() => {})));
      requestAnimationFrame(() => {
        drawLines();
        if (ended || root.dataset.lesson !== 'starting') return;
        root.dataset.lesson = 'ready';
        Boot.release();
      });
    },

    nextEvent() {
      return queue.shift();
    },
    hasEvent() {
      return queue.length > 0;
    },
    // Sleeps until the learner does something: the browser runs nothing of the lesson meanwhile.
    waitForEvent() {
      if (ended) return never();
      if (queue.length) return Promise.resolve();
      return new Promise((resolve) => {
        wake = resolve;
      });
    },
    // After a yield: a lesson ended meanwhile never resumes.
    afterYield() {
      return ended ? never() : Promise.resolve();
    },

    end() {
      stop();
      window.close();  // allowed only where the browser lets a page close itself
      showClosed(closing.ended, true);
      return never();
    },
  };
})();

// emscripten's runtime takes its settings from this global: when it aborts (no WebAssembly in this browser, or
// a fault of the lesson), the page says so.
var Module = { onAbort: () => Page.fail(typeof WebAssembly === 'object' ? 'stopped' : 'unsupported') };
