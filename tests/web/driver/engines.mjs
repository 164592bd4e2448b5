// One small Page interface over the three engines: puppeteer-core for Chromium and Firefox (WebDriver BiDi),
// a python3-selenium subprocess for WebKit's MiniBrowser under a private Xvfb.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createInterface } from 'node:readline';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
export const ENGINES = ['chromium', 'firefox', 'webkit'];
export const BINARIES = {
  chromium: process.env.CHROMIUM || '/usr/bin/chromium',
  firefox: process.env.FIREFOX || '/usr/bin/firefox-esr',
  webkit: process.env.MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
};

// Rejects after ms with a message naming what was awaited: no wait without a deadline.
export function withDeadline(promise, ms, what) {
  let timer;
  const limit = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`timed out after ${ms} ms: ${what}`)), ms);
  });
  return Promise.race([promise, limit]).finally(() => clearTimeout(timer));
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A function's source with its arguments, to run in the page.
const sourceOf = (fn) => (typeof fn === 'function' ? fn.toString() : `() => (${fn})`);

class PuppeteerPage {
  constructor(engine, browser, page, profile) {
    this.engine = engine;
    this.browser = browser;
    this.page = page;
    this.profile = profile;
    this.requests = [];
    this.blockNetwork = false;
  }

  async init({ width, height, dpr }) {
    await this.setViewport({ width, height, dpr });
    await this.page.setRequestInterception(true);
    this.page.on('request', (request) => {
      const url = request.url();
      this.requests.push(url);
      const local = /^(file|data|blob|about):/.test(url);
      if (this.blockNetwork && !local) request.abort('internetdisconnected').catch(() => {});
      else request.continue().catch(() => {});
    });
  }

  async goto(url) {
    await withDeadline(this.page.goto(url, { waitUntil: 'load', timeout: 60000 }), 65000, `load ${url}`);
  }

  evaluate(fn, ...args) {
    return withDeadline(this.page.evaluate(fn, ...args), 120000, 'evaluate');
  }

  async click(x, y) {
    await withDeadline(this.page.mouse.click(x, y), 30000, `click at ${x},${y}`);
  }

  async tap(x, y) {
    await withDeadline(this.page.touchscreen.tap(x, y), 30000, `tap at ${x},${y}`);
  }

  async key(name) {
    // The space bar is ' ' in puppeteer's key names for both protocols.
    await withDeadline(this.page.keyboard.press(name === 'Space' ? ' ' : name), 30000, `key ${name}`);
  }

  // A key held down: its press, then as many repeats as a held key sends, then its release.
  async holdKey(name, repeats) {
    const key = name === 'Space' ? ' ' : name;
    await withDeadline((async () => {
      for (let i = 0; i <= repeats; i++) await this.page.keyboard.down(key);  // again while down: a repeat
      await this.page.keyboard.up(key);
    })(), 30000, `held key ${name}`);
  }

  async screenshot() {
    return Buffer.from(await withDeadline(this.page.screenshot({ type: 'png' }), 30000, 'screenshot'));
  }

  async setViewport({ width, height, dpr = 1 }) {
    await this.page.setViewport({ width, height, deviceScaleFactor: dpr });
  }

  // The page's styles for this media ('print', or null for the screen again).
  async mediaType(type) {
    await this.page.emulateMediaType(type);
  }

  // The page printed on A4 sheets with its print styles, as a PDF.
  async printA4() {
    return Buffer.from(await withDeadline(this.page.pdf({ format: 'A4', printBackground: true }), 60000, 'print'));
  }

  pid() {
    return this.browser.process()?.pid;
  }

  async close() {
    try {
      await withDeadline(this.browser.close(), 20000, 'browser close');
    } catch {
      this.browser.process()?.kill('SIGKILL');
    }
    rmSync(this.profile, { recursive: true, force: true });
  }
}

async function launchPuppeteer(engine, options) {
  const profile = mkdtempSync(join(tmpdir(), `lesson-${engine}-`));
  const common = { executablePath: BINARIES[engine], headless: true, userDataDir: profile, protocolTimeout: 120000 };
  const launchOptions =
    engine === 'chromium'
      ? {
          ...common,
          browser: 'chrome',
          // Root in CI has no user namespace sandbox; the other switches keep the browser from calling home.
          args: ['--no-sandbox', '--no-first-run', '--disable-background-networking', '--disable-component-update',
            '--disable-sync', '--allow-file-access-from-files', '--font-render-hinting=none'],
        }
      : {
          ...common,
          browser: 'firefox',
          extraPrefsFirefox: {
            'network.proxy.type': 0,
            'browser.shell.checkDefaultBrowser': false,
            'app.update.enabled': false,
            'datareporting.policy.dataSubmissionEnabled': false,
            'toolkit.telemetry.enabled': false,
            'browser.safebrowsing.malware.enabled': false,
            'browser.safebrowsing.phishing.enabled': false,
            'network.captive-portal-service.enabled': false,
            'network.connectivity-service.enabled': false,
          },
        };
  const browser = await withDeadline(puppeteer.launch(launchOptions), 60000, `launch ${engine}`);
  const pages = await browser.pages();
  // Firefox opens its window on about:blank with the focus in the address bar, which input sent over WebDriver
  // BiDi never takes from there: the page lacks the focus, and Enter or Space on a focused button presses nothing.
  // A tab opened over BiDi has the focus; the first tab stays behind it.
  const page = engine === 'firefox' || !pages[0] ? await browser.newPage() : pages[0];
  // An empty page first, so that the lesson is never the tab's only page: a page that is may close its tab at
  // the end, and the scenarios after it would have none.
  if (engine === 'firefox') await withDeadline(page.goto('data:text/html,'), 30000, 'an empty first page');
  const wrapped = new PuppeteerPage(engine, browser, page, profile);
  await wrapped.init(options);
  return wrapped;
}

// A private X server for MiniBrowser, which has no headless mode; the server picks a free display itself.
function startXvfb(width, height) {
  return new Promise((resolve, reject) => {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp', '-noreset'],
      { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
    let text = '';
    const timer = setTimeout(() => { xvfb.kill('SIGKILL'); reject(new Error('Xvfb gave no display within 20 s')); }, 20000);
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk;
      const match = /^(\d+)\n/.exec(text);
      if (match) { clearTimeout(timer); resolve({ xvfb, display: `:${match[1]}` }); }
    });
    xvfb.on('error', (error) => { clearTimeout(timer); reject(error); });
    xvfb.on('exit', (code) => { clearTimeout(timer); reject(new Error(`Xvfb exited with ${code}`)); });
  });
}

class WebKitPage {
  constructor(xvfb, bridge, runtime) {
    this.engine = 'webkit';
    this.xvfb = xvfb;
    this.bridge = bridge;
    this.runtime = runtime;
    this.pending = new Map();
    this.nextId = 1;
    this.requests = null; // WebDriver classic sees no requests; the tests use the page's resource timing here.
    this.blockNetwork = false;
    this.stderr = '';
    bridge.stderr.on('data', (chunk) => {
      this.stderr = (this.stderr + chunk).slice(-4000);
      // The bridge's own notes (a retried command) go to the test's log as they come.
      for (const line of String(chunk).split('\n')) if (line.startsWith('webkit bridge:')) console.error(`# ${line}`);
      if (/WebProcess CRASHED/.test(chunk)) this.crashed = true;
    });
    createInterface({ input: bridge.stdout }).on('line', (line) => {
      let msg;
      try { msg = JSON.parse(line); } catch { return; }
      const waiter = this.pending.get(msg.id);
      if (!waiter) return;
      this.pending.delete(msg.id);
      // MiniBrowser says on its standard error when the page's process died; the driver's answer alone does not.
      const crash = this.crashed ? ' (MiniBrowser reported that the web process CRASHED)' : '';
      if ('error' in msg) waiter.reject(new Error(`webkit: ${msg.error}${crash}`));
      else waiter.resolve(msg.ok);
    });
    bridge.on('exit', (code) => {
      for (const waiter of this.pending.values()) waiter.reject(new Error(`webkit bridge exited (${code}): ${this.stderr}`));
      this.pending.clear();
    });
  }

  call(cmd, args = {}, ms = 60000) {
    const id = this.nextId++;
    const answer = new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
    this.bridge.stdin.write(`${JSON.stringify({ id, cmd, args })}\n`);
    return withDeadline(answer, ms, `webkit ${cmd}`);
  }

  async ready(width, height) {
    await withDeadline(new Promise((resolve, reject) => this.pending.set(0, { resolve, reject })), 60000, 'start MiniBrowser');
    await this.setViewport({ width, height, dpr: this.dpr });
  }

  goto(url) { return this.call('goto', { url }, 65000); }
  evaluate(fn, ...args) { return this.call('evaluate', { source: sourceOf(fn), args }, 125000); }
  click(x, y) { return this.call('click', { x, y }); }
  tap(x, y) { return this.call('tap', { x, y }); }
  key(name) { return this.call('key', { key: name }); }
  async screenshot() { return Buffer.from(await this.call('screenshot'), 'base64'); }

  // The window is sized so that the page's viewport (inside MiniBrowser's own frame) gets the size asked for.
  async setViewport({ width, height, dpr = 1 }) {
    if (dpr !== this.dpr) throw new Error(`webkit: the device pixel ratio is fixed at launch (${this.dpr})`);
    let outer = { width, height };
    for (let i = 0; i < 3; i++) {
      const before = await this.innerSize();
      if (before && before[0] === width && before[1] === height) return;
      await this.call('window_size', outer);
      const inner = await this.settledInnerSize(before);
      if (!inner || (inner[0] === width && inner[1] === height)) return;
      outer = { width: outer.width + width - inner[0], height: outer.height + height - inner[1] };
    }
  }

  innerSize() {
    return this.evaluate(() => [innerWidth, innerHeight]).catch(() => null);
  }

  // The window manager resizes the window after the driver has answered, later on a loaded machine: the
  // page's size once it has changed from before and holds for two polls (or whatever it is after 3 s).
  async settledInnerSize(before) {
    const same = (a, b) => Boolean(a && b) && a[0] === b[0] && a[1] === b[1];
    const deadline = Date.now() + 3000;
    let last = await this.innerSize();
    while (Date.now() < deadline) {
      await sleep(50);
      const now = await this.innerSize();
      if (same(now, last) && !same(now, before)) return now;
      last = now;
    }
    return last;
  }

  pid() { return this.browserPid; }

  async close() {
    try {
      this.bridge.stdin.write(`${JSON.stringify({ id: -1, cmd: 'quit' })}\n`);
      await withDeadline(new Promise((resolve) => this.bridge.once('exit', resolve)), 20000, 'webkit quit');
    } catch {
      this.bridge.kill('SIGKILL');
    }
    this.xvfb.kill('SIGTERM');
    rmSync(this.runtime, { recursive: true, force: true });
  }
}

async function launchWebKit({ width, height, dpr }) {
  // Room for the largest viewport the tests ask for, at either ratio.
  const { xvfb, display } = await startXvfb(Math.max(2560, width * dpr + 200), Math.max(1600, height * dpr + 200));
  const runtime = mkdtempSync(join(tmpdir(), 'lesson-webkit-'));
  const env = {
    ...process.env, DISPLAY: display, XDG_RUNTIME_DIR: runtime, HOME: runtime, GDK_BACKEND: 'x11',
    GDK_SCALE: String(dpr), WEBKIT_DISABLE_COMPOSITING_MODE: process.env.WEBKIT_DISABLE_COMPOSITING_MODE || '',
  };
  if (!env.WEBKIT_DISABLE_COMPOSITING_MODE) delete env.WEBKIT_DISABLE_COMPOSITING_MODE;
  delete env.WAYLAND_DISPLAY;
  const bridge = spawn('/usr/bin/python3', [join(here, 'webkit_bridge.py'), JSON.stringify({ binary: BINARIES.webkit })],
    { env, stdio: ['pipe', 'pipe', 'pipe'] });
  const page = new WebKitPage(xvfb, bridge, runtime);
  page.dpr = dpr;
  try {
    await page.ready(width, height);
  } catch (error) {
    await page.close();
    throw error;
  }
  return page;
}

const open = new Set();
process.on('exit', () => {
  for (const page of open) {
    try { page.bridge?.kill('SIGKILL'); page.xvfb?.kill('SIGKILL'); page.browser?.process()?.kill('SIGKILL'); } catch { /* gone */ }
  }
});

// Starts one engine with its own profile (and, for WebKit, its own X server); close() stops all of it.
export async function launch(engine, { width = 1024, height = 768, dpr = 1 } = {}) {
  const options = { width, height, dpr };
  const page = engine === 'webkit' ? await launchWebKit(options) : await launchPuppeteer(engine, options);
  open.add(page);
  const close = page.close.bind(page);
  page.close = async () => { open.delete(page); await close(); };
  return page;
}
