// Tells a file that came whole from one that did not (a copy cut short, a script that failed while starting), and
// both from a server whose security policy blocks the lesson's code: the page then says which, instead of showing a
// stage that would never answer. It is the only script that runs before the stage at rest is on the screen: the
// page's other code waits in comments after the stage (a browser paints a local file only once it has parsed all
// of it, and a comment costs it the least), and this script starts it once the stage's first frame is painted.
// Until the lesson is ready it holds the clicks on the stage's controls.
'use strict';

const Boot = (() => {
  const root = document.documentElement;
  const data = document.currentScript ? document.currentScript.dataset : {};
  // The page's scripts that the parser runs (the one that starts the others), and those the last of the early ones
  // unpacks; the early ones count once their index is read. Each reports at its end: a script cut short never runs.
  const parsed = Number(data.scripts || 0);
  let expected = parsed + Number(data.later || 0);
  let arrived = 0;
  root.dataset.lesson = 'starting';
  // The file's last node: a copy cut anywhere before it lacks it.
  const END = 'lesson-end';
  const comments = () => [...document.body.childNodes].filter((n) => n.nodeType === Node.COMMENT_NODE);
  const whole = () => comments().some((n) => n.data === END);

  // The page's scripts are running: a copy whose scripts never run shows its message (page.css).
  if (window.customElements) customElements.define('scripts-off', class extends HTMLElement {});

  // Whether the page may run WebAssembly: a server's Content-Security-Policy without 'wasm-unsafe-eval' forbids it
  // (some engines refuse the compile, WebKit the instance), and not every engine reports that as a violation.
  // Tried on the smallest module, its header alone.
  function mayRunWasm() {
    try {
      const module = new WebAssembly.Module(new Uint8Array([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
      return new WebAssembly.Instance(module) instanceof WebAssembly.Instance;
    } catch {
      return false;
    }
  }
  // The lesson could not start: its file is damaged, or the server's policy blocks its code.
  function failedToStart() {
    root.dataset.lesson = typeof WebAssembly === 'object' && !mayRunWasm() ? 'blocked' : 'damaged';
  }
  function damaged() {
    if (root.dataset.lesson === 'starting') failedToStart();
  }
  window.addEventListener('error', damaged);  // while starting only: damaged() leaves any later state alone
  document.addEventListener('DOMContentLoaded', () => {
    if (arrived < parsed || !whole()) damaged();
  });
  // Until the lesson is ready its controls do nothing: a click on a button or a box (by mouse, touch or key) is
  // held and given to the lesson once it is ready, in order, as the desktop's queue would; typing into a number
  // box is not taken.
  let ready = false;
  const held = [];
  const onStage = (target) => target instanceof Element && target.closest('#lesson') !== null;
  document.addEventListener('click', (e) => {
    const control = e.target instanceof HTMLButtonElement ||
      (e.target instanceof HTMLInputElement && e.target.type === 'checkbox');
    if (ready || !control || !onStage(e.target)) return;
    e.preventDefault();  // a box is not ticked yet: it is ticked when the lesson takes the click
    e.stopImmediatePropagation();
    held.push(e.target);
  }, {capture: true});
  document.addEventListener('beforeinput', (e) => {
    if (!ready && onStage(e.target)) e.preventDefault();
  }, {capture: true});

  // The text after mark of the page's comment that starts with it, taken out of the document; null if none does.
  function takeComment(mark) {
    const block = comments().find((n) => n.data.startsWith(mark));
    if (!block) return null;
    block.remove();
    return block.data.slice(mark.length);
  }
  // Runs code as an inline script: inserted, it runs at once.
  function runScript(code) {
    const script = document.createElement('script');
    script.textContent = code;
    document.body.append(script);
  }

  // The early scripts, as they are, in the comment after the stage: a line naming each with its length, then their
  // code. Each runs as an inline script, in order, and reports itself at its end.
  function runEarly() {
    const text = takeComment('lesson-start\n');
    if (text === null) throw new Error('the page\'s scripts are missing');
    const newline = text.indexOf('\n');
    const parts = JSON.parse(text.slice(0, newline));
    let at = newline + 1;
    for (const [, length] of parts) at += length;
    if (at !== text.length) throw new Error('the page\'s scripts are not what their index says');
    expected += parts.length;
    at = newline + 1;
    for (const [, length] of parts) {
      runScript(text.slice(at, at + length));
      at += length;
    }
  }

  const api = {
    // Runs fn once the document is parsed (at once if it is), unless the lesson cannot start: a copy cut short lacks
    // elements that fn would work on. The check above, registered first, has run by then.
    whenParsed(fn) {
      const unlessDamaged = () => {
        if (root.dataset.lesson === 'starting') fn();
      };
      if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', unlessDamaged, {once: true});
      else unlessDamaged();
    },
    arrived() { arrived++; },
    takeComment,
    runScript,
    // Starts the page's code once the stage at rest is on the screen: after the frame that paints its shown
    // pictures, decoded. Their decoding is asked for as soon as the document is parsed: it then runs beside the
    // first frame's style and layout, and that frame's raster finds them decoded.
    startWhenShown() {
      api.whenParsed(() => {
        const shown = [...document.querySelectorAll('#lesson img')].filter((img) => !img.hidden);
        Promise.all(shown.map((img) => img.decode().catch(() => {})))
          .then(() => requestAnimationFrame(() => setTimeout(() => {
            try {
              runEarly();
            } catch {
              damaged();
            }
          }, 0)));
      });
    },
    get ready() { return ready; },
    // The lesson is ready: the clicks held until now reach it, in their order.
    release() {
      ready = true;
      for (const control of held.splice(0)) control.click();
    },
    // Once the later scripts have run.
    check() {
      if (arrived < expected) damaged();
    },
    damaged,
    failedToStart,
  };
  return api;
})();
