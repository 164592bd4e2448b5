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
