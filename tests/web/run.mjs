// Runs one file of browser scenarios against the lesson page in one engine, under node:test.
// Usage: node tests/web/run.mjs ENGINE SCENARIOS PAGE [ARTIFACTS]   e.g. chromium rest build-web/escalator-lesson.html
import { test, before, after } from 'node:test';
import { existsSync, mkdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch } from './driver/engines.mjs';
import { writePng } from './driver/picture.mjs';
import { openLesson } from './lesson.mjs';
import { STAGE, STRIP } from './geometry.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const [engine, file, pagePath, artifactsArg] = process.argv.slice(2);
if (!engine || !file || !pagePath) {
  console.error('usage: node tests/web/run.mjs ENGINE SCENARIOS PAGE [ARTIFACTS]');
  process.exit(2);
}
const page = resolve(pagePath);
if (!existsSync(page)) {
  console.error(`no lesson page at ${page}: build it with make web (the site with make site)`);
  process.exit(1);
}
const artifacts = resolve(artifactsArg || join(process.cwd(), 'web-artifacts'), engine);
mkdirSync(artifacts, { recursive: true });
const { scenarios } = await import(join(here, 'scenarios', `${file}.mjs`));

// Debian's WebKitGTK crashes its web process now and then under these tests, in two ways seen in core dumps: a
// SIGSEGV in Mesa's software rasterizer (swrast_dri.so, Xvfb's only GL) on a SkiaGPUWorker thread, and one in
// JavaScriptCore's interpreter reading through a pointer overwritten with spaces (0x2020202020202020), a use of
// freed memory inside the engine that no script can cause. With JIT tiers on, two runs in seventeen of the panel
// and target tests died; painting on the CPU and JavaScriptCore without its JIT, both supported modes of the engine,
// it did not happen in 11 runs. The page under test and what the tests check are the same either way; the speed
// figures come from the benchmarks, which keep the engine's defaults.
process.env.WEBKIT_SKIA_ENABLE_CPU_RENDERING ??= '1';
process.env.JSC_useJIT ??= '0';

// The window's size at scale 1, with the teacher's strip below it: stage pixels are window pixels.
const WINDOW = { width: STAGE.width, height: STAGE.height + STRIP.row };
let shared;

// A context per scenario: the shared browser (the viewport put back to the window's size), or a browser of its
// own when the scenario needs another device pixel ratio or a fresh profile (fresh: nothing kept by the ones
// before it, as on a device that has never seen the page).
async function contextFor(scenario, t) {
  const dpr = scenario.dpr || 1;
  let owned = null;
  let browser = shared;
  if (dpr !== 1 || scenario.fresh) {
    owned = await launch(engine, { ...WINDOW, dpr });
    browser = owned;
  } else {
    await browser.setViewport({ ...WINDOW, dpr: 1 });
  }
  return {
    engine,
    page: browser,
    file: page,
    repo: resolve(here, '..', '..'),
    open: () => openLesson(browser, page),
    keep: (name, image) => writePng(join(artifacts, `${file}-${name}.png`), image),
    skip: (why) => t.skip(why),
    close: async () => { if (owned) await owned.close(); },
  };
}

before(async () => { shared = await launch(engine, WINDOW); });
after(async () => { await shared?.close(); });

// A scenario that needs what only some drivers can do names those engines.
for (const scenario of scenarios.filter((s) => !s.engines || s.engines.includes(engine))) {
  test(`${engine}: ${scenario.name}`, { timeout: scenario.timeout || 90000 }, async (t) => {
    const ctx = await contextFor(scenario, t);
    try {
      await scenario.run(ctx);
    } finally {
      await ctx.close();
    }
  });
}
