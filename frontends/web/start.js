// Starts the lesson's code once the stage at rest is on the screen: the code waits in the file as comments, which
// the parser passes over quickly, and runs here in order, each as a script, after the frame that paints the stage.
'use strict';

(() => {
  const MARK = 'lesson-code\n';
  const blocks = [...document.body.childNodes].filter((n) => n.nodeType === Node.COMMENT_NODE && n.data.startsWith(MARK));
  function run() {
    for (const block of blocks) {
      const code = document.createElement('script');
      code.textContent = block.data.slice(MARK.length);
      block.remove();
      document.body.append(code);  // an inline script inserted runs at once
    }
    Boot.check();
  }
  // The frame after the stage's pictures are decoded is the one that paints them; the code starts right after it.
  const shown = [...document.querySelectorAll('#lesson img')].filter((img) => !img.hidden);
  Promise.all(shown.map((img) => img.decode().catch(() => {})))
    .then(() => requestAnimationFrame(() => setTimeout(run, 0)));
})();
