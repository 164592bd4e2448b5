// Draws the site's icons from the desktop icon (assets/icons/escalator-lesson.svg) with headless Chromium:
// 192 and 512 pixels as the icon is, and a maskable 512 whose whole rounded square lies inside the circle
// that every mask keeps. Run it after the icon changes: node scripts/make_web_icons.mjs
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const icons = join(dirname(fileURLToPath(import.meta.url)), '..', 'assets', 'icons');
const svg = `data:image/svg+xml;base64,${readFileSync(join(icons, 'escalator-lesson.svg')).toString('base64')}`;
// The pale sky of the icon fills a maskable icon to its edges.
const SKY = '#e8f5fc';
// The icon's square has corners of radius 44/240 of its side: at 63 % of the canvas its farthest point lies
// within the safe circle of radius 40 %.
const MASKABLE_SIDE = 0.63;

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, browser: 'chrome',
  args: ['--no-sandbox', '--no-first-run', '--disable-background-networking', '--disable-component-update'],
});
try {
  const page = await browser.newPage();
  for (const { name, size, side, back } of [
    { name: 'escalator-lesson-192.png', size: 192, side: 1, back: 'transparent' },
    { name: 'escalator-lesson-512.png', size: 512, side: 1, back: 'transparent' },
    { name: 'escalator-lesson-maskable-512.png', size: 512, side: MASKABLE_SIDE, back: SKY },
  ]) {
    await page.setViewport({ width: size, height: size, deviceScaleFactor: 1 });
    const px = Math.round(size * side);
    await page.setContent(`<body style="margin:0;background:${back};display:grid;place-items:center;height:100vh">
      <img src="${svg}" width="${px}" height="${px}"></body>`);
    await page.evaluate(() => document.querySelector('img').decode());
    writeFileSync(join(icons, name), await page.screenshot({ type: 'png', omitBackground: back === 'transparent' }));
    console.log(`${name}: ${size} x ${size}`);
  }
} finally {
  await browser.close();
}
