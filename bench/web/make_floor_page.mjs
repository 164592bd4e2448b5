// Writes bench/web/floor.html, the floor of the lesson's first picture: one self-contained static page that shows
// the stage at rest as one picture, a screenshot of the lesson's own stage, at the stage's size and place (fitted
// to the viewport, centred), with the lesson's 1x / 2x choice, as lossless WebP like the lesson's pictures.
// Usage: node bench/web/make_floor_page.mjs [PAGE]   (PAGE: build-web/escalator-lesson.html)
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch } from '../../tests/web/driver/engines.mjs';
import { openLesson, stageShot } from '../../tests/web/lesson.mjs';
import { writePng } from '../../tests/web/driver/picture.mjs';
import { STAGE } from '../../tests/web/geometry.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const page = resolve(process.argv[2] || join(here, '..', '..', 'build-web', 'escalator-lesson.html'));
const work = mkdtempSync(join(tmpdir(), 'floor-page-'));

// The stage at rest as Chromium shows it at one and two device pixels to a CSS pixel, as WebP data.
async function picture(dpr) {
  const browser = await launch('chromium', { width: STAGE.width, height: STAGE.height, dpr });
  try {
    await openLesson(browser, page);
    const { image } = await stageShot(browser);
    if (image.width !== STAGE.width * dpr || image.height !== STAGE.height * dpr) {
      throw new Error(`the stage at ${dpr}x is ${image.width} x ${image.height}`);
    }
    const png = join(work, `${dpr}.png`), webp = join(work, `${dpr}.webp`);
    writePng(png, image);
    // The settings the lesson's pictures are made with (assets/src/webp_file.cpp), through ImageMagick's libwebp.
    execFileSync('convert', [png, '-define', 'webp:lossless=true', '-define', 'webp:method=6', '-define',
      'webp:exact=true', '-quality', '100', webp]);
    return `data:image/webp;base64,${readFileSync(webp).toString('base64')}`;
  } finally {
    await browser.close();
  }
}

try {
  const once = await picture(1);
  const twice = await picture(2);
  // The 2x where the lesson's markup shows it.
  const media = /<picture><source media="([^"]+)"/.exec(readFileSync(page, 'latin1'))[1];
  writeFileSync(join(here, 'floor.html'), `<!DOCTYPE html>
<!-- The floor of the lesson's first picture, written by make_floor_page.mjs: the stage at rest as one picture. -->
<html lang="ja">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>floor</title>
<style>
html, body { margin: 0; height: 100%; overflow: hidden; background: #000; }
img { position: fixed; inset: 0; width: 100%; height: 100%; object-fit: contain; }
</style>
</head>
<body>
<picture><source media="${media}" srcset="${twice} 2x"><img src="${once}" alt="" width="${STAGE.width}" height="${STAGE.height}"></picture>
</body>
</html>
`);
} finally {
  rmSync(work, { recursive: true, force: true });
}
