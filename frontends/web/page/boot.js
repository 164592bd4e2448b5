// Tells a file that came whole from one that did not (a copy cut short, a script that failed while starting), and
// both from a server whose security policy blocks the lesson's code: the page then says which, instead of showing a
// stage that would never answer.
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
  return {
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
    // Once the later scripts have run.
    check() {
      if (arrived < expected) damaged();
    },
    damaged,
    failedToStart,
  };
})();
