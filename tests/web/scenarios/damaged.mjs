// Copies of the file as pupils and teachers end up with them: cut short by an interrupted copy or download, with
// the lesson's code damaged, re-saved by an editor in another encoding, or served with another charset. A damaged
// copy says so in Japanese and English instead of showing a black or dead stage; a re-encoded one reads the same.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { execFileSync, spawnSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { readState, press, waitFor, lessonUrl, afterPaint, openLesson, TITLE } from '../lesson.mjs';
import { decodePng, COLOURS } from '../driver/picture.mjs';
import { serve } from '../serve.mjs';
import { packedSpan, repacked } from '../packed.mjs';

// How to copy the file itself, and not to save the page: a page saved with its parts loses the packed code.
const DAMAGED_JA = 'この教材のファイルは壊れています。元の HTML ファイルそのものを、フォルダーや USB メモリーからもう一度コピーするか、' +
  'ダウンロードし直してください。ブラウザーの「名前を付けて保存」で保存したページでは動きません。';
const DAMAGED_EN = "This lesson's file is damaged. Copy the original HTML file itself again, from its folder or USB stick, or " +
  'download it again. A page saved with the browser\'s "Save page as" does not work.';
export const BLOCKED_JA = 'この教材は、サーバーのセキュリティ設定（Content-Security-Policy）で動かないようになっています。' +
  'ファイルは壊れていません。サーバーの管理者に相談してください。';
export const BLOCKED_EN = "The server's security settings (its Content-Security-Policy) block this lesson. The file is not damaged. " +
  "Please ask the server's administrator.";
export const SCRIPTS_OFF_JA = 'このページでは教材のプログラムが動きません。保存し直したページ（MHTML など）ではなく、元の HTML ファイルを開いてください。';
export const SCRIPTS_OFF_EN = "The lesson's code does not run in this page. Open the original HTML file, not a page saved from it (such as MHTML).";

// Where a copy can be cut: bytes kept of the whole, and where that lands for a reader of a failure.
function cuts(bytes) {
  const text = bytes.toString('latin1');
  const code = packedSpan(text);
  return [
    { name: 'cut at 10 %', keep: Math.floor(bytes.length * 0.1) },
    { name: 'cut at 50 %', keep: Math.floor(bytes.length * 0.5) },
    { name: 'cut at 90 %', keep: Math.floor(bytes.length * 0.9) },
    { name: 'its last 200 bytes missing', keep: bytes.length - 200 },
    { name: 'cut inside the packed code', keep: code.start + 5000 },
    { name: "cut inside the stage's first picture", keep: text.indexOf('data:image/webp;base64,') + 10000 },
  ];
}

function where(bytes, keep) {
  const before = bytes.subarray(0, keep).toString('latin1');
  const scripts = before.split('<script').length - 1;
  return `${keep} of ${bytes.length} bytes, after the start of script ${scripts}`;
}

// A message as a pupil sees it: shown over the whole window, white, the stage gone. By default the damaged-file one,
// once the page's state says the file is damaged (a state of null: whatever the page's state).
async function expectMessage(page, what, { id = 'damaged', ja = DAMAGED_JA, en = DAMAGED_EN, state = 'damaged',
  within = 20000, stageGone = true, scriptless = false } = {}) {
  await waitFor(page, (messageId, expected) => {
    const message = document.getElementById(messageId);
    return document.readyState === 'complete' && (!expected || document.documentElement.dataset.lesson === expected) &&
      Boolean(message) && getComputedStyle(message).display !== 'none' && getComputedStyle(message).visibility === 'visible';
  }, within, `the message #${id} (${what})`, id, state);
  const seen = await page.evaluate((messageId) => {
    const message = document.getElementById(messageId);
    const r = message.getBoundingClientRect();
    const lesson = document.getElementById('lesson');
    return { text: message.innerText, display: getComputedStyle(message).display, covers: r.width >= innerWidth && r.height >= innerHeight,
      stage: Boolean(lesson) && lesson.getClientRects().length > 0 };
  }, id);
  assert.ok(seen.text.includes(ja), `the Japanese message (${what}): ${JSON.stringify(seen.text)}`);
  assert.ok(seen.text.includes(en), `the English message under it (${what})`);
  assert.ok(seen.covers && seen.display !== 'none', `the message covers the window (${what})`);
  if (stageGone) assert.equal(seen.stage, false, `no stage is shown (${what})`);
  // What the page holds must have been painted: under load an engine's screenshot can lag a frame behind. A page
  // that runs no scripts runs no frame callbacks either; there the message has been shown for seconds already.
  if (!scriptless) await waitFor(page, afterPaint, 5000, 'a paint before the screenshot');
  const shot = decodePng(await page.screenshot());
  let white = 0, dark = 0;
  for (let p = 0; p < shot.width * shot.height; p++) {
    const [r, g, b] = shot.data.subarray(p * 4, p * 4 + 3);
    if (r > 240 && g > 240 && b > 240) white++;
    if (COLOURS.dark(r, g, b)) dark++;
  }
  assert.ok(white > shot.width * shot.height * 0.8, `the page is the white message, not a black stage (${what})`);
  assert.ok(dark > 50, `the message's text is drawn (${what})`);
}

// A copy with a first script of the test's own, before all of the page's, that notes every error the page leaves
// uncaught: a damaged copy says so without failing on the way.
const ERROR_PROBE = '<script>window.__errors = []; addEventListener("error", (e) => __errors.push(String(e.message))); ' +
  'addEventListener("unhandledrejection", (e) => __errors.push(String(e.reason)));</script>';
const withErrorProbe = (bytes) => {
  const at = bytes.indexOf('<head>') + '<head>'.length;
  return Buffer.concat([bytes.subarray(0, at), Buffer.from(ERROR_PROBE), bytes.subarray(at)]);
};
const expectNoErrors = async (page, what) => {
  assert.deepEqual(await page.evaluate(() => window.__errors), [], `errors the page left uncaught (${what})`);
};

function withCopies(make) {
  const dir = mkdtempSync(join(tmpdir(), 'lesson-copies-'));
  return { dir, names: make(dir), remove: () => rmSync(dir, { recursive: true, force: true }) };
}

// What a re-encoded copy must still read right: the names, the labels, the messages and the end screen.
async function expectReadsRight(page, what) {
  const s = await readState(page);
  assert.equal(s.title, TITLE, `title (${what})`);
  assert.equal(s.checks.Check1.label, '数値ＯＮ／ＯＦＦ', `a box's caption (${what})`);
  assert.equal(s.texts.Text1_0.value, '数Ｈ', `a number box (${what})`);
  const names = await page.evaluate(() => {
    // With scripts on, the no-script message is the element's raw text: read it as the browser would without them.
    const noscript = document.querySelector('body noscript');
    const parsed = new DOMParser().parseFromString(noscript ? noscript.textContent : '', 'text/html');
    return { scene: document.getElementById('scene').getAttribute('aria-label'),
      text: document.getElementById('Text1_1').getAttribute('aria-label'),
      description: document.getElementById('scene-description').textContent,
      damaged: (document.getElementById('damaged')?.textContent || '').replace(/\s+/g, ' ').trim(),
      blocked: (document.getElementById('blocked')?.textContent || '').replace(/\s+/g, ' ').trim(),
      scriptsOff: (document.getElementById('scripts-off')?.textContent || '').replace(/\s+/g, ' ').trim(),
      noscript: parsed.body.textContent.trim() };
  });
  assert.equal(names.scene, 'エスカレーターの図', `the scene's name (${what})`);
  assert.equal(names.text, '残りの高さ（cm）', `a number box's name (${what})`);
  assert.match(names.description, /^人はエスカレーターの下の乗り口に立っています。/, `the scene's description (${what})`);
  assert.equal(names.damaged, `${DAMAGED_JA} ${DAMAGED_EN}`, `the damaged-file message (${what})`);
  assert.equal(names.blocked, `${BLOCKED_JA} ${BLOCKED_EN}`, `the blocked-by-the-server message (${what})`);
  assert.equal(names.scriptsOff, `${SCRIPTS_OFF_JA} ${SCRIPTS_OFF_EN}`, `the scripts-off message (${what})`);
  assert.equal(names.noscript, 'この教材を使うには JavaScript を有効にしてください。', `the no-script message (${what})`);
  await press(page, 'Cmd終了');
  await waitFor(page, () => Boolean(document.getElementById('closed-message')), 10000, `the end screen (${what})`);
  const end = await page.evaluate(() => ({ message: document.getElementById('closed-message').textContent,
    restart: document.getElementById('restart').textContent }));
  assert.deepEqual(end, { message: '学習を終わりました。このページは閉じてかまいません。', restart: 'もう一度はじめる' },
    `the end screen (${what})`);
}

export const scenarios = [
  {
    name: 'a copy cut short says that the file is damaged, from file:// and over HTTP',
    timeout: 240000,
    async run({ page, file }) {
      const bytes = readFileSync(file);
      const copies = withCopies((dir) => cuts(bytes).map(({ name, keep }, i) => {
        writeFileSync(join(dir, `cut-${i}.html`), withErrorProbe(bytes.subarray(0, keep)));
        return { name: `${name}: ${where(bytes, keep)}`, file: `cut-${i}.html` };
      }));
      const server = await serve(copies.dir);
      try {
        for (const { name, file: copy } of copies.names) {
          await page.goto(lessonUrl(join(copies.dir, copy)));
          await expectMessage(page, `${name}, from file://`);
          await expectNoErrors(page, `${name}, from file://`);
          await page.goto(server.url(copy));
          await expectMessage(page, `${name}, over HTTP`);
          await expectNoErrors(page, `${name}, over HTTP`);
        }
      } finally {
        await server.close();
        copies.remove();
      }
    },
  },
  {
    name: 'a copy whose code is damaged says so when it fails to start',
    async run({ page, file }) {
      const text = readFileSync(file, 'latin1');
      const code = packedSpan(text);
      const middle = Math.floor((code.start + code.end) / 2);
      const copies = withCopies((dir) => {
        // Whole, but one character of the packed code changed, as a bad copy would change it: it does not unpack.
        writeFileSync(join(dir, 'packed.html'),
          `${text.slice(0, middle)}${text[middle] === 'B' ? 'C' : 'B'}${text.slice(middle + 1)}`, 'latin1');
        // Packed right, but the wasm's first bytes are no longer a module: it fails while the lesson starts.
        writeFileSync(join(dir, 'wasm.html'), repacked(text, (parts) => {
          const wasm = parts.find((p) => p.name === 'wasm');
          assert.equal(wasm.bytes.subarray(0, 4).toString('latin1'), '\0asm', 'the wasm is packed');
          wasm.bytes = Buffer.concat([Buffer.alloc(4), wasm.bytes.subarray(4)]);
        }), 'latin1');
        return ['packed.html', 'wasm.html'];
      });
      try {
        await page.goto(lessonUrl(join(copies.dir, 'packed.html')));
        await expectMessage(page, 'damaged packed code');
        await page.goto(lessonUrl(join(copies.dir, 'wasm.html')));
        await expectMessage(page, 'a damaged wasm');
      } finally {
        copies.remove();
      }
    },
  },
  {
    name: 'a copy re-saved as Shift_JIS or read as windows-1252 still reads right',
    timeout: 180000,
    async run({ page, file }) {
      const copies = withCopies((dir) => {
        // An editor that re-saves the file as Shift_JIS and leaves its utf-8 meta in.
        execFileSync('python3', ['-c', 'import sys; t = open(sys.argv[1], encoding="utf-8").read(); '
          + 'open(sys.argv[2], "w", encoding="shift_jis", errors="xmlcharrefreplace", newline="").write(t)',
        file, join(dir, 'sjis.html')]);
        writeFileSync(join(dir, 'same.html'), readFileSync(file));
        return ['sjis.html', 'same.html'];
      });
      // A server that says windows-1252, which a browser believes over the file's own meta.
      const server = await serve(copies.dir, () => 'text/html; charset=windows-1252');
      try {
        await page.goto(lessonUrl(join(copies.dir, 'sjis.html')));
        await waitFor(page, () => document.documentElement.dataset.lesson === 'ready', 30000, 'the Shift_JIS copy ready');
        await expectReadsRight(page, 're-saved as Shift_JIS');
        await page.goto(server.url('same.html'));
        await waitFor(page, () => document.documentElement.dataset.lesson === 'ready', 30000, 'the copy served as windows-1252 ready');
        assert.equal(await page.evaluate(() => document.characterSet), 'windows-1252', 'the browser took the server\'s charset');
        await expectReadsRight(page, 'served as windows-1252');
      } finally {
        await server.close();
        copies.remove();
      }
    },
  },
  {
    // A school's server may send a Content-Security-Policy of its own, which the browser applies on top of the page's.
    name: 'served with a security policy that blocks WebAssembly or inline scripts, the page says the server blocks it',
    timeout: 120000,
    async run({ page, file }) {
      const copies = withCopies((dir) => {
        writeFileSync(join(dir, 'lesson.html'), readFileSync(file));
        return ['lesson.html'];
      });
      const policies = [
        { name: 'no WebAssembly', policy: "script-src 'unsafe-inline'", state: 'blocked' },
        // The page's first script never runs, so its state stays as the markup wrote it.
        { name: 'no inline scripts', policy: "script-src 'self'", state: 'loading' },
      ];
      let policy = null;
      const server = await serve(copies.dir, undefined, () => ({ 'Content-Security-Policy': policy }));
      try {
        for (const p of policies) {
          policy = p.policy;
          await page.goto(server.url('lesson.html'));
          await expectMessage(page, `${p.name}: ${p.policy}`, { id: 'blocked', ja: BLOCKED_JA, en: BLOCKED_EN, state: p.state });
          const damagedShown = await page.evaluate(() => getComputedStyle(document.getElementById('damaged')).display !== 'none');
          assert.equal(damagedShown, false, `the damaged-file message is not shown as well (${p.name})`);
        }
        // The page's own policy, sent by the server too, lets it run.
        policy = "default-src 'none'; img-src data:; style-src 'unsafe-inline'; script-src 'unsafe-inline' 'wasm-unsafe-eval'";
        await page.goto(server.url('lesson.html'));
        await waitFor(page, () => document.documentElement.dataset.lesson === 'ready', 30000, 'ready under a policy that allows it');
      } finally {
        await server.close();
        copies.remove();
      }
    },
  },
  {
    name: 'a copy whose scripts never run (saved as MHTML, or its scripts taken out) says so after a few seconds',
    timeout: 120000,
    async run({ engine, page, file }) {
      await openLesson(page, file);
      // In the running page the message's element is defined by the page's first script, and never shown.
      assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('scripts-off')).display), 'none',
        'the scripts-off message in the running page');
      const copies = withCopies((dir) => [
        // The running page as a saver writes it out: its elements as they stand, without its scripts.
        { name: 'without its scripts', file: 'saved.html' },
        // Chromium's own single-file save: its scripts never run.
        ...(engine === 'chromium' ? [{ name: 'saved as MHTML', file: 'saved.mhtml' }] : []),
      ]);
      const saved = await page.evaluate(() => {
        const copy = document.documentElement.cloneNode(true);
        for (const script of copy.querySelectorAll('script')) script.remove();
        return `<!DOCTYPE html>\n${copy.outerHTML}`;
      });
      writeFileSync(join(copies.dir, 'saved.html'), saved);
      if (engine === 'chromium') {
        const cdp = await page.page.createCDPSession();
        writeFileSync(join(copies.dir, 'saved.mhtml'), (await cdp.send('Page.captureSnapshot', { format: 'mhtml' })).data);
        await cdp.detach();
      }
      try {
        for (const { name, file: copy } of copies.names) {
          await page.goto(lessonUrl(join(copies.dir, copy)));
          // Until the delay is over the page shows what was saved, the stage as it stood.
          const first = await page.evaluate(() => ({ at: performance.now(), state: document.documentElement.dataset.lesson,
            visibility: getComputedStyle(document.getElementById('scripts-off')).visibility,
            stage: document.getElementById('lesson').getClientRects().length > 0 }));
          assert.equal(first.state, 'ready', `the saved state (${name})`);
          assert.ok(first.stage, `the stage is shown (${name})`);
          if (first.at < 3000) assert.equal(first.visibility, 'hidden', `no message yet, ${first.at.toFixed(0)} ms in (${name})`);
          await expectMessage(page, name, { id: 'scripts-off', ja: SCRIPTS_OFF_JA, en: SCRIPTS_OFF_EN, state: null,
            stageGone: false, within: 15000, scriptless: true });
        }
      } finally {
        copies.remove();
      }
    },
  },
  {
    name: 'the page checker refuses a copy with a byte outside ASCII',
    async run({ file, repo }) {
      const checker = join(repo, 'frontends', 'web', 'tools', 'check_page.py');
      assert.equal(spawnSync('python3', [checker, file]).status, 0, 'the built file passes');
      const copies = withCopies((dir) => {
        writeFileSync(join(dir, 'utf8.html'), readFileSync(file, 'utf8').replace('<title>', '<title>\u00e9'), 'utf8');
        return ['utf8.html'];
      });
      try {
        const run = spawnSync('python3', [checker, join(copies.dir, 'utf8.html')], { encoding: 'utf8' });
        assert.equal(run.status, 1, 'the checker fails the copy');
        assert.match(run.stdout, /outside ASCII/);
      } finally {
        copies.remove();
      }
    },
  },
];
