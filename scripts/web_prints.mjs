// Prints the browser page's two prints to PDF files in Chromium, as a teacher would reach them: a whole stepwise
// ride with H, three predictions, 直線, 式 and y ÷ x の値, then 印刷 (record.pdf) and ワークシート (worksheet.pdf).
// usage: node scripts/web_prints.mjs PAGE OUT_DIR
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launch } from '../tests/web/driver/engines.mjs';
import { press, waitFor, lessonUrl } from '../tests/web/lesson.mjs';

const [file, out] = process.argv.slice(2);
if (!file || !out) throw new Error('usage: node scripts/web_prints.mjs PAGE OUT_DIR');

// A Chromebook's screen, where a class would use the panel.
const page = await launch('chromium', { width: 1366, height: 768, dpr: 1 });
const rows = (n) => document.querySelectorAll('#record-table tbody tr').length === n;
const typed = async (id, text) => {
  await press(page, id);
  for (const key of text) await page.key(key);
};
try {
  await page.goto(lessonUrl(file));
  await waitFor(page, () => document.documentElement.dataset.lesson === 'ready', 30000, 'the lesson ready');
  await press(page, 'record-toggle');
  await waitFor(page, rows, 5000, 'the panel open with its rest row', 1);
  await press(page, 'Check_2');
  // The predictions as a class types them: 10 s, 30 s past the ride's end, and 「何秒で 300 cm？」 answered 15 s.
  for (const [x, y] of [['10', '200'], ['30', '600'], ['15', '300']]) {
    await typed('record-predict-x', x);
    await typed('record-predict-y', y);
    await page.key('Enter');
  }
  await waitFor(page, rows, 5000, 'the rows of the predictions', 4);
  await press(page, 'Cmd順次');
  for (let n = 1; n < 25; n++) {
    await waitFor(page, (n) => document.getElementById('Label3').textContent.trim() === String(n), 10000, `stop ${n}`, n);
    await press(page, 'Cmd次');
  }
  await waitFor(page, () => document.getElementById('Label3').textContent.trim() === '25', 10000, 'the ride at 25 s');
  for (const id of ['record-line', 'record-formula', 'record-ratio']) {
    await press(page, id);
    await waitFor(page, (id) => document.getElementById(id).checked, 5000, `${id} ticked`, id);
  }
  await waitFor(page, rows, 5000, 'every second and the prediction at 30 s', 27);
  // The print dialog stands aside: the page is printed with its print styles as window.print would, beforeprint
  // included.
  await page.evaluate(() => {
    window.__asked = 0;
    window.print = () => { window.__asked++; window.dispatchEvent(new Event('beforeprint')); };
  });
  const print = async (button, name) => {
    const asked = await page.evaluate(() => window.__asked);
    await press(page, button);
    await waitFor(page, (n) => window.__asked === n, 5000, `the print of ${name}`, asked + 1);
    writeFileSync(join(out, name), await page.printA4());
    await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
  };
  await print('record-print', 'record.pdf');
  await print('record-worksheet-print', 'worksheet.pdf');
} finally {
  await page.close();
}
