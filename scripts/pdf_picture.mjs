// Draws the first page of a PDF file as a PNG, in Chromium's own PDF viewer (no toolbar, the page fitted to an A4
// shaped viewport at twice its pixels), with the viewer's dark surround still around the page for the caller to trim.
// usage: node scripts/pdf_picture.mjs IN.pdf OUT.png
import { writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import { BINARIES, withDeadline, sleep } from '../tests/web/driver/engines.mjs';

const [pdf, png] = process.argv.slice(2);
if (!pdf || !png) throw new Error('usage: node scripts/pdf_picture.mjs IN.pdf OUT.png');

const browser = await puppeteer.launch({
  executablePath: BINARIES.chromium, headless: true,
  args: ['--no-sandbox', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--disable-lcd-text'],
});
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 1420, deviceScaleFactor: 2 });
  await withDeadline(page.goto(`${pathToFileURL(resolve(pdf)).href}#toolbar=0&navpanes=0&view=Fit`), 30000, `open ${pdf}`);
  // The viewer draws in a frame of its own and says nothing when the page is done: the shot is taken once two in a
  // row, half a second apart, are the same.
  let last = null;
  for (let i = 0; ; i++) {
    await sleep(500);
    const shot = Buffer.from(await page.screenshot());
    if (last && shot.equals(last)) break;
    if (i === 40) throw new Error(`the viewer never settled on ${pdf}`);
    last = shot;
  }
  writeFileSync(png, last);
} finally {
  await browser.close();
}
