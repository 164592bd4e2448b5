// The 表とグラフ panel in the browser: it fills as a ride goes, through real clicks; copy and CSV give its rows; a
// prediction's hollow point and the real point beside it; #record; the stage and the panel fitted together with the
// full-screen control; and with the panel closed, the window's pixels and tab order as without the panel at all.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { press, waitFor, stageShot, lessonUrl, centreOf, afterPaint } from '../lesson.mjs';
import { repacked } from '../packed.mjs';
import { decodePng, crop } from '../driver/picture.mjs';
import { TAB_ORDER, STRIP } from '../geometry.mjs';

// The graph's plot in the core's panel units, as the page was last sent it (it makes room for labels as large as
// the panel's text): x 0..30 s across, y 0..yMax cm up.
const PANEL = { width: 480, height: 380 };
const placeOf = ({ plot }, x, y) => [plot.left + ((plot.right - plot.left) * x) / 30,
  plot.bottom - ((plot.bottom - plot.top) * y) / plot.yMax];

const HEADER_X = '時間 x（秒）';
const HEADER = { H: '上がった高さ y（cm）', '-H': '残りの高さ y（cm）' };

// A viewport in which the window and the panel beside it fit at scale 1.
const WIDE = { width: 1400, height: 560 };

// A fresh load each time: a new query, as the same address with another hash would not load the page again.
let loads = 0;
const freshUrl = (file, hash = '') => `${lessonUrl(file)}?load=${++loads}${hash}`;

// The lesson freshly loaded in a viewport of that size, ready, once the viewport is that size.
async function openAt(page, file, { width, height }, hash = '') {
  await page.setViewport({ width, height, dpr: 1 });
  await page.goto(freshUrl(file, hash));
  await waitFor(page, () => document.documentElement.dataset.lesson === 'ready', 30000, 'data-lesson "ready"');
  await waitFor(page, (w, h) => innerWidth === w && innerHeight === h, 10000, `the viewport ${width} x ${height}`,
    width, height);
}
const openWide = (page, file, hash = '') => openAt(page, file, WIDE, hash);

// The table as the page shows it: the header cells and the rows' cells.
const readTable = (page) => page.evaluate(() => {
  const table = document.getElementById('record-table');
  const cells = (row) => [...row.cells].map((c) => c.textContent);
  return { header: [...table.tHead.rows].map(cells)[0] || [], rows: [...table.tBodies[0].rows].map(cells),
    headerTags: table.tHead.rows[0] ? [...table.tHead.rows[0].cells].map((c) => c.tagName) : [] };
});
const rowCount = (n) => document.querySelectorAll('#record-table tbody tr').length === n;
// The window and the panel as they stand in the page: the picture for the guide.
async function boxShot(page) {
  const image = await screenshot(page);
  const box = await page.evaluate(() => {
    const a = document.getElementById('lesson').getBoundingClientRect(), b = document.getElementById('record').getBoundingClientRect();
    const left = Math.min(a.left, b.left), top = Math.min(a.top, b.top);
    return [left, top, Math.max(a.right, b.right) - left, Math.max(a.bottom, b.bottom) - top].map(Math.round);
  });
  return crop(image, box);
}
const panelShown = () => {
  const el = document.getElementById('record');
  return Boolean(el) && !el.hidden && el.getBoundingClientRect().width > 0;
};

async function openPanelByClick(page) {
  await waitFor(page, () => { const t = document.getElementById('record-toggle'); return t && !t.hidden; }, 5000,
    'the 表とグラフ control in the bars');
  const [x, y] = await centreOf(page, 'record-toggle');
  await page.click(x, y);
  await waitFor(page, panelShown, 5000, 'the panel open');
  await waitFor(page, rowCount, 5000, 'the rest row', 1);
}

async function tick(page, id) {
  await press(page, id);
  await waitFor(page, (id) => document.getElementById(id).checked, 5000, `#${id} ticked`, id);
}

// In the horizontal table, the hidden y of a second scrolled into the table's own box (which alone scrolls), clear
// of the sticky row headers, and clicked; waits for the value shown. Gives the box's scroll as the teacher left it.
async function revealByClick(page, second, value) {
  const left = await page.evaluate((column) => {
    const box = document.querySelector('#record .record-table-box');
    const cell = document.querySelectorAll('#record-table tbody tr')[1].cells[column];
    box.scrollLeft = cell.offsetLeft + cell.offsetWidth - box.clientWidth;
    return box.scrollLeft;
  }, second + 1);
  const at = await page.evaluate((column) => {
    const r = document.querySelectorAll('#record-table tbody tr')[1].cells[column].getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  }, second + 1);
  await page.click(Math.round(at[0]), Math.round(at[1]));
  await waitFor(page, (column, v) => document.querySelectorAll('#record-table tbody tr')[1].cells[column].textContent === v,
    5000, `the value of ${second} s revealed`, second + 1, value);
  return left;
}

// A stepwise ride from 順次 to its end, each stop checked in the table as it comes; optionally a prediction
// placed before one stop.
async function stepwiseRide(page, y, { predictAt, onPredicted, atStop } = {}) {
  await press(page, 'Cmd順次');
  for (let n = 1; n <= 25; n++) {
    await waitFor(page, (n) => document.getElementById('Label3').textContent === ` ${n} `, 10000, `second ${n}`, n);
    await waitFor(page, (n, y) => document.querySelectorAll('#record-table tbody tr')[n]?.cells[1]?.textContent === y,
      5000, `row ${n} after stop ${n}`, n, String(y(n)));
    const { rows } = await readTable(page);
    assert.deepEqual(rows[n].slice(0, 2), [String(n), String(y(n))], `the row of second ${n}`);
    assert.deepEqual(rows.map((r) => r[0]), Array.from({ length: n + 1 }, (_, i) => String(i)), 'one row per stop so far');
    if (atStop) await atStop(n);
    if (n === 25) break;
    if (n + 1 === predictAt) await onPredicted();
    await press(page, 'Cmd次');
  }
}

// The graph's canvas in page pixels.
const canvasRect = (page) => page.evaluate(() => {
  const canvas = document.getElementById('record-graph');
  const r = canvas.getBoundingClientRect();
  return { left: r.left, top: r.top, width: r.width, height: r.height, plot: JSON.parse(canvas.dataset.plot) };
});
const toPage = (rect, [px, py]) => [rect.left + (px / PANEL.width) * rect.width, rect.top + (py / PANEL.height) * rect.height];

async function screenshot(page) {
  await waitFor(page, afterPaint, 5000, 'a paint');
  return decodePng(await page.screenshot());
}
const pixel = (image, x, y) => {
  const o = (Math.round(y) * image.width + Math.round(x)) * 4;
  return [image.data[o], image.data[o + 1], image.data[o + 2]];
};
// The moving point's orange ring, in the graph's part of a screenshot.
const orangeIn = (image, rect) => {
  let n = 0;
  for (let y = Math.ceil(rect.top); y < rect.top + rect.height; y++) {
    for (let x = Math.ceil(rect.left); x < rect.left + rect.width; x++) {
      const [r, g, b] = pixel(image, x, y);
      if (r > 220 && g > 110 && g < 170 && b < 60) n++;
    }
  }
  return n;
};
const isBlue = ([r, g, b]) => b > 120 && b - r > 70 && b - g > 40;
const isMagenta = ([r, g, b]) => r > 120 && b > 120 && g < 90;

// The lesson file without the panel: its script left out of the packed code, as the page was before it. The boot
// script counts the later scripts, one fewer now, or the copy would be taken for damaged.
function pageWithoutPanel(file) {
  const html = readFileSync(file, 'latin1');
  let found = false;
  const rest = repacked(html, (parts) => {
    const at = parts.findIndex((p) => p.name === 'record_panel.js');
    found = at >= 0 && parts[at].bytes.includes('const RecordPanel');
    if (found) parts.splice(at, 1);
  });
  assert.ok(found, 'the panel script is among the packed code');
  const counted = rest.replace(/data-later="(\d+)"/, (_, n) => `data-later="${Number(n) - 1}"`);
  assert.notEqual(counted, rest, 'the page counts its later scripts');
  const dir = mkdtempSync(join(tmpdir(), 'no-record-'));
  const copy = join(dir, 'lesson.html');
  writeFileSync(copy, counted, 'latin1');
  return { copy, dir };
}

const overlap = (a, b) => Boolean(a && b) && a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 &&
  b.top < a.bottom - 0.5;
const inside = (r, w, h) => r.left >= -0.5 && r.top >= -0.5 && r.right <= w + 0.5 && r.bottom <= h + 0.5;

export const scenarios = [
  {
    name: '#record opens the panel: a real table with header cells, the rest row, the graph and its text',
    async run({ page, file }) {
      await openWide(page, file, '#record');
      await waitFor(page, panelShown, 5000, 'the panel open from the address');
      await waitFor(page, rowCount, 5000, 'the rest row', 1);
      const t = await readTable(page);
      assert.deepEqual(t.header, [HEADER_X, HEADER.H], 'with no box ticked the table shows the height');
      assert.deepEqual(t.headerTags, ['TH', 'TH']);
      assert.deepEqual(t.rows, [['0', '0']]);
      const graph = await page.evaluate(() => {
        const c = document.getElementById('record-graph');
        const described = document.getElementById(c.getAttribute('aria-describedby'));
        return { role: c.getAttribute('role'), name: c.getAttribute('aria-label'), text: described && described.textContent,
          pressed: document.getElementById('record-toggle').getAttribute('aria-pressed'), focus: document.activeElement.id };
      });
      assert.equal(graph.role, 'img');
      assert.equal(graph.name, 'グラフ');
      assert.match(graph.text, /0 から 30、縦軸 y（cm）0 から 600/, 'the text alternative names the axes');
      assert.match(graph.text, /\(0, 0\)/, 'the text alternative lists the rest point');
      assert.equal(graph.pressed, 'true');
      assert.equal(graph.focus, 'Cmdスタート', 'the lesson keeps its first focus');
    },
  },
  {
    name: 'a stepwise ride with H: each stop adds its row; a prediction leaves a hollow point, the real one beside it',
    timeout: 150000,
    async run({ page, file, keep }) {
      await openWide(page, file);
      await openPanelByClick(page);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'Cmdスタート', 'the control took the focus');
      await tick(page, 'Check_2');
      // Far enough above the real point (120 cm) that the two stay apart on the small graph of this viewport.
      const predicted = { x: 6, y: 200 };
      let ring;
      // Blue on at least three of the four rays out of the ring's centre, within 30 px of it: round it, not on it.
      const ringShown = (image) => [0, 90, 180, 270].filter((a) => {
        for (let r = 2; r <= 30; r++) {
          if (isBlue(pixel(image, ring[0] + r * Math.cos((a * Math.PI) / 180), ring[1] + r * Math.sin((a * Math.PI) / 180)))) return true;
        }
        return false;
      }).length >= 3;
      const realAt = async () => {
        const rect = await canvasRect(page);
        return toPage(rect, placeOf(rect, predicted.x, 20 * predicted.x));
      };
      await stepwiseRide(page, (n) => 20 * n, {
        predictAt: predicted.x,
        async onPredicted() {
          const rect = await canvasRect(page);
          // A click on whole pixels: the core takes the next second and the nearest whole centimetre.
          const click = toPage(rect, placeOf(rect, predicted.x, predicted.y)).map(Math.round);
          await page.click(click[0], click[1]);
          const text = await waitFor(page, () => document.getElementById('record-graph-text').textContent.match(/予想 ① \((\d+), (\d+)\)/),
            5000, 'the prediction in the text alternative');
          assert.equal(Number(text[1]), predicted.x, 'the prediction is at the second clicked');
          assert.ok(Math.abs(Number(text[2]) - predicted.y) <= 1, `the prediction ${text[2]} cm is not where clicked`);
          // The 予想 column the prediction adds may narrow the graph: the ring is looked for where the value is now.
          await waitFor(page, afterPaint, 5000, 'a paint');
          const now = await canvasRect(page);
          ring = toPage(now, placeOf(now, predicted.x, Number(text[2])));
          const image = await screenshot(page);
          assert.ok(ringShown(image), 'no blue ring around the click');
          assert.ok(!isBlue(pixel(image, ring[0], ring[1])), 'the prediction is hollow');
          const real = await realAt();
          assert.ok(!isMagenta(pixel(image, real[0], real[1])), 'the real point shows before its stop');
        },
        async atStop(n) {
          if (n !== predicted.x) return;
          // The stop: the real point beside the pupil's.
          const image = await screenshot(page);
          const real = await realAt();
          assert.ok(isMagenta(pixel(image, real[0], real[1])), `no real point at (6, 120): ${pixel(image, real[0], real[1])}`);
          assert.ok(ringShown(image), 'the prediction went at its own stop');
        },
      });
      const rect = await canvasRect(page);
      const image = await screenshot(page);
      const real = toPage(rect, placeOf(rect, predicted.x, 20 * predicted.x));
      assert.ok(isMagenta(pixel(image, real[0], real[1])), `no real point at (6, 120): ${pixel(image, real[0], real[1])}`);
      const text = await page.evaluate(() => document.getElementById('record-graph-text').textContent);
      assert.match(text, /\(6, 120\)/);
      assert.match(text, /\(25, 500\)/);
      const kept = text.match(/予想 ① \(6, (\d+)\)/);
      assert.ok(kept && Math.abs(Number(kept[1]) - predicted.y) <= 1, 'the prediction stays after its stop');
      assert.equal((await readTable(page)).header[2], 'y の予想', 'a 予想 column beside the values');
      // For the guide, as the desktop's picture: the teacher's three switches on.
      for (const id of ['record-line', 'record-formula', 'record-ratio']) await tick(page, id);
      await waitFor(page, () => document.querySelectorAll('#record-table thead th').length === 4, 5000, 'the y ÷ x column');
      keep('stepwise-h', await boxShot(page));
    },
  },
  {
    name: 'predictions typed with the keyboard, at 30 s and as 「何秒で？」: numbered, kept through もう１度, cleared by the teacher',
    timeout: 120000,
    async run({ page, file }) {
      await openWide(page, file, '#record');
      await waitFor(page, rowCount, 5000, 'the rest row', 1);
      const type = async (id, text) => {
        await press(page, id);
        for (const key of text) await page.key(key);
      };
      const graphText = () => document.getElementById('record-graph-text').textContent;
      const lessonState = () => [document.getElementById('Label3').textContent, document.getElementById('Cmdスタート').textContent,
        ...[0, 1, 2, 3, 4, 5].map((i) => document.getElementById(`Check_${i}`).checked)];
      const before = await page.evaluate(lessonState);
      await type('record-predict-x', '30');
      await type('record-predict-y', '600');
      await page.key('Enter');
      const described = (words) => document.getElementById('record-graph-text').textContent.includes(words);
      await waitFor(page, described, 5000, 'the 30 s prediction', '予想 ① (30, 600)');
      // 「何秒で 300 cm？」: y given, the pupil's x.
      await type('record-predict-x', '15');
      await type('record-predict-y', '300');
      await press(page, 'record-predict');
      await waitFor(page, described, 5000, 'the second prediction', '② (15, 300)');
      let t = await readTable(page);
      assert.deepEqual(t.header, [HEADER_X, HEADER.H, 'y の予想']);
      assert.deepEqual(t.rows, [['0', '0', ''], ['15', '', '②300'], ['30', '', '①600']], 'rows waiting for the ride');
      assert.deepEqual(await page.evaluate(lessonState), before, 'the lesson took none of the keys typed into the panel');
      await press(page, 'Cmdスタート');
      await waitFor(page, () => document.getElementById('Cmdスタート').textContent === 'もう１度', 30000, 'the ride over');
      await waitFor(page, rowCount, 5000, 'the whole ride and the 30 s row', 27);
      t = await readTable(page);
      assert.deepEqual(t.rows[15], ['15', '300', '②300']);
      assert.deepEqual(t.rows[26], ['30', '', '①600']);
      await press(page, 'Cmdスタート');  // もう１度: a new ride, the predictions kept
      await waitFor(page, rowCount, 5000, 'the rest row and the predictions\' rows', 3);
      assert.match(await page.evaluate(graphText), /予想 ① \(30, 600\)、② \(15, 300\)/);
      await press(page, 'record-clear');
      await waitFor(page, rowCount, 5000, 'the rest row alone', 1);
      assert.ok(!(await page.evaluate(graphText)).includes('予想'), 'cleared');
      assert.deepEqual((await readTable(page)).header, [HEADER_X, HEADER.H]);
    },
  },
  {
    name: 'the textbook\'s table: horizontal, an x row over a y row; マスク hides the values until a click or the ride',
    timeout: 120000,
    async run({ page, file }) {
      await openWide(page, file, '#record');
      await waitFor(page, rowCount, 5000, 'the rest row', 1);
      for (const id of ['record-horizontal', 'record-mask']) await tick(page, id);
      await waitFor(page, () => document.querySelectorAll('#record-table tbody tr').length === 2 &&
        document.querySelectorAll('#record-table .record-reveal').length === 25, 5000, 'two rows, 25 hidden values');
      let t = await readTable(page);
      assert.deepEqual(t.rows.map((r) => r.slice(0, 3)), [[HEADER_X, '0', '1'], [HEADER.H, '0', '？']]);
      assert.equal(t.rows[0].length, 27, 'every second of the ride stands in the table');
      // A click on the hidden value of 10 s shows it, and only it.
      await revealByClick(page, 10, '200');
      t = await readTable(page);
      assert.equal(t.rows[1][12], '？', 'the next one still hidden');
      await press(page, 'Cmdスタート');
      await waitFor(page, () => document.querySelectorAll('#record-table .record-reveal').length === 0, 30000,
        'every value reached by the ride');
      t = await readTable(page);
      assert.equal(t.rows[1][26], '500');
    },
  },
  {
    name: 'the horizontal table on a 1366 × 768 Chromebook: each stop\'s column in view beside the row headers, the teacher\'s scroll kept, a refused prediction kept and explained, the whole table on the printed page',
    timeout: 180000,
    async run({ page, file, engine }) {
      await openAt(page, file, { width: 1366, height: 768 }, '#record');
      await waitFor(page, rowCount, 5000, 'the rest row', 1);
      for (const id of ['record-horizontal', 'record-mask']) await tick(page, id);
      await waitFor(page, () => document.querySelectorAll('#record-table .record-reveal').length === 25, 5000, '25 hidden values');
      // Typed predictions: one off the graph, kept with the reason; then placed, the fields emptied.
      const fields = () => [document.getElementById('record-predict-x').value, document.getElementById('record-predict-y').value,
        document.getElementById('record-predict-message').textContent];
      const type = async (id, text) => {
        await press(page, id);
        await page.evaluate((id) => { document.getElementById(id).value = ''; }, id);
        for (const key of text) await page.key(key);
      };
      await type('record-predict-x', '31');
      await type('record-predict-y', '100');
      await page.key('Enter');
      await waitFor(page, () => document.getElementById('record-predict-message').textContent !== '', 5000, 'the reason');
      assert.deepEqual(await page.evaluate(fields), ['31', '100', 'x は 0 から 30 までの数で書いてください。']);
      assert.deepEqual(await page.evaluate(() => [document.getElementById('record-predict-message').getAttribute('aria-live'),
        document.getElementById('record-predict-x').getAttribute('aria-describedby'),
        document.getElementById('record-predict-x').getAttribute('aria-invalid')]), ['polite', 'record-predict-message', 'true']);
      for (const [x, y] of [['30', '600'], ['10', '200'], ['10', '220']]) {
        await type('record-predict-x', x);
        await type('record-predict-y', y);
        await press(page, 'record-predict');
        await waitFor(page, () => document.getElementById('record-predict-x').value === '', 5000, `the prediction (${x}, ${y}) placed`);
      }
      assert.deepEqual(await page.evaluate(fields), ['', '', '']);
      // A second the ride never reaches has nothing to reveal: the 30 s column's y is empty.
      let t = await readTable(page);
      assert.equal(t.rows[0].at(-1), '30');
      assert.equal(t.rows[1].at(-1), '', 'a ？ at 30 s that no click reveals');
      assert.equal(t.rows[2].at(-1), '①600');

      // The newest second's column in the box's view, right of the row headers, which stay at the box's left.
      const view = (column) => {
        const box = document.querySelector('#record .record-table-box');
        const b = box.getBoundingClientRect();
        const cells = document.querySelectorAll('#record-table tbody tr')[0].cells;
        const head = cells[0].getBoundingClientRect(), cell = cells[column].getBoundingClientRect();
        return { headLeft: head.left - b.left - box.clientLeft, headRight: head.right, left: cell.left, right: cell.right,
          boxRight: b.left + box.clientLeft + box.clientWidth, scrollLeft: box.scrollLeft };
      };
      const inView = (v) => v.left >= v.headRight - 1 && v.right <= v.boxRight + 1 && Math.abs(v.headLeft) <= 1;
      await press(page, 'Cmd順次');
      for (let n = 1; n <= 25; n++) {
        await waitFor(page, (n) => document.getElementById('Label3').textContent === ` ${n} `, 10000, `second ${n}`, n);
        await waitFor(page, (n) => !document.querySelectorAll('#record-table tbody tr')[1].cells[n + 1].querySelector('button'),
          5000, `the value of ${n} s shown`, n);
        await waitFor(page, afterPaint, 5000, 'a paint');
        const v = await page.evaluate(view, n + 1);
        assert.ok(inView(v), `second ${n}'s column out of view: ${JSON.stringify(v)}`);
        if (n === 5) {
          // The teacher scrolls on to 20 s and reveals it: nothing new to show, the scroll stays.
          const left = await revealByClick(page, 20, '400');
          await waitFor(page, afterPaint, 5000, 'a paint');
          assert.equal((await page.evaluate(view, 6)).scrollLeft, left, 'the teacher\'s scroll undone by a reveal');
        }
        if (n < 25) await press(page, 'Cmd次');
      }
      if (engine !== 'chromium') return;
      // On paper (Chromium's print media and PDF): the table in blocks of columns across the sheet, every second and
      // every prediction with its number, no cell cut, on one A4 page.
      await page.setViewport({ width: 703, height: 1032, dpr: 1 });
      await waitFor(page, (w) => innerWidth === w, 10000, 'the sheet-wide viewport', 703);
      await page.mediaType('print');
      try {
        const printed = await page.evaluate(() => {
          const tables = [...document.querySelectorAll('#record-print-blocks table')];
          const cells = tables.flatMap((t) => [...t.querySelectorAll('th, td')]);
          return {
            screenTable: getComputedStyle(document.querySelector('#record .record-table-box')).display,
            xs: tables.flatMap((t) => [...t.rows[0].cells].slice(1).map((c) => c.textContent)),
            heads: tables.map((t) => [...t.rows].map((r) => r.cells[0].textContent)),
            guesses: tables.flatMap((t) => [...t.rows[2].cells].slice(1).map((c) => c.textContent)).filter(Boolean),
            cut: cells.filter((c) => c.scrollWidth > c.clientWidth + 1).map((c) => c.textContent),
            boxes: tables.map((t) => { const r = t.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; }),
            graph: (() => { const r = document.getElementById('record-graph').getBoundingClientRect(); return [r.top, r.bottom]; })(),
          };
        });
        assert.equal(printed.screenTable, 'none', 'the one wide table printed as well');
        assert.deepEqual(printed.xs, [...Array.from({ length: 26 }, (_, i) => String(i)), '30']);
        assert.equal(printed.heads.length, 2);
        for (const h of printed.heads) assert.deepEqual(h, [HEADER_X, HEADER.H, 'y の予想']);
        assert.deepEqual(printed.guesses, ['②200　③220', '①600']);
        assert.deepEqual(printed.cut, [], 'cells cut on the page');
        for (const [left, top, right, bottom] of printed.boxes) {
          assert.ok(left >= 0 && top >= 0 && right <= 703.5 && bottom <= 1032.5, `a block leaves the sheet: ${[left, top, right, bottom]}`);
        }
        assert.ok(printed.graph[0] >= printed.boxes.at(-1)[3] - 0.5 && printed.graph[1] <= 1032.5, `the graph: ${printed.graph}`);
      } finally {
        await page.mediaType(null);
      }
      const pdf = (await page.printA4()).toString('latin1');
      const pages = pdf.match(/\/Type\s*\/Page\b(?!s)/g) || [];
      assert.equal(pages.length, 1, `printed on ${pages.length} pages`);
    },
  },
  {
    name: 'a stepwise ride with -H, with 直線 and 式: y = −20x + 500 over 0 ≤ x ≤ 25',
    timeout: 150000,
    async run({ page, file, keep }) {
      await openWide(page, file, '#record');
      await waitFor(page, rowCount, 5000, 'the rest row', 1);
      await tick(page, 'Check_3');
      await waitFor(page, (h) => document.querySelector('#record-table thead th:nth-child(2)')?.textContent === h, 5000,
        'the -H column', HEADER['-H']);
      for (const id of ['record-line', 'record-formula']) await tick(page, id);
      await stepwiseRide(page, (n) => 500 - 20 * n);
      const text = await page.evaluate(() => document.getElementById('record-graph-text').textContent);
      assert.match(text, /直線 x が 0 から 25 まで/);
      assert.match(text, /式 y = −20x \+ 500/);
      await tick(page, 'record-ratio');
      await waitFor(page, () => document.querySelectorAll('#record-table thead th').length === 3, 5000, 'the y ÷ x column');
      keep('stepwise-minus-h', await boxShot(page));
      // x × y answers 「減るから反比例？」, and the change a second is the same −20 in every row.
      for (const id of ['record-product', 'record-rate']) await tick(page, id);
      await waitFor(page, () => document.querySelectorAll('#record-table thead th').length === 5, 5000, 'five columns');
      const t = await readTable(page);
      assert.deepEqual(t.header, [HEADER_X, HEADER['-H'], 'y ÷ x の値', 'x × y の値', 'y の変化の割合']);
      assert.deepEqual(t.rows[4], ['4', '420', '105', '1680', '−20']);
      assert.ok(t.rows.slice(1).every((r) => r[4] === '−20'), 'the change a second is −20 in every row');
      const lengths = await page.evaluate(() => document.getElementById('record-lengths').textContent);
      assert.equal(lengths, '水平の長さ 11 m（1100 cm）　高さ 5 m（500 cm）　斜面の長さ 12 m（1200 cm）');
    },
  },
  {
    name: 'a continuous ride: rows at whole seconds as it passes them, 0 to 25',
    timeout: 120000,
    async run({ page, file }) {
      await openWide(page, file, '#record');
      await waitFor(page, rowCount, 5000, 'the rest row', 1);
      await press(page, 'Cmdスタート');
      const seen = new Set();
      let movingSeen = 0;
      const deadline = Date.now() + 60000;
      for (;;) {
        const s = await page.evaluate(() => ({
          rows: [...document.querySelectorAll('#record-table tbody tr')].map((r) => [...r.cells].map((c) => c.textContent)),
          second: Number(document.getElementById('Label3').textContent),
          done: document.getElementById('Cmdスタート').textContent === 'もう１度',
        }));
        s.rows.forEach((row, x) => assert.deepEqual(row, [String(x), String(20 * x)], 'rows of whole seconds in order'));
        assert.ok(s.rows.length - 1 <= s.second || s.done, `row ${s.rows.length - 1} ahead of second ${s.second}`);
        seen.add(s.rows.length);
        if (!movingSeen && !s.done && s.rows.length >= 4 && s.rows.length <= 20) movingSeen = orangeIn(await screenshot(page), await canvasRect(page));
        if (s.done && s.rows.length === 26) break;
        assert.ok(Date.now() < deadline, `the ride did not fill the table (rows ${s.rows.length})`);
      }
      const during = [...seen].filter((n) => n > 1 && n < 26);
      assert.ok(during.length >= 3, `the table filled at the end only (row counts seen: ${[...seen]})`);
      assert.ok(movingSeen > 0, 'no moving point during the ride');
      await waitFor(page, afterPaint, 5000, 'a paint');
      assert.equal(orangeIn(await screenshot(page), await canvasRect(page)), 0, 'a moving point left after the ride');
    },
  },
  {
    name: 'copy gives the rows as tab-separated text, by the clipboard or by the copy command; CSV as a UTF-8 file with BOM',
    timeout: 90000,
    async run({ page, file }) {
      await openWide(page, file, '#record');
      await waitFor(page, rowCount, 5000, 'the rest row', 1);
      await press(page, 'Cmd順次');
      await waitFor(page, rowCount, 5000, 'row 1', 2);
      await press(page, 'Cmd次');
      await waitFor(page, rowCount, 5000, 'row 2', 3);
      await tick(page, 'record-ratio');
      await waitFor(page, () => document.querySelectorAll('#record-table thead th').length === 3, 5000, 'the y ÷ x column');
      const cells = [[HEADER_X, HEADER.H, 'y ÷ x の値'], ['0', '0', ''], ['1', '20', '20'], ['2', '40', '20']];
      assert.deepEqual((await readTable(page)).rows, cells.slice(1));

      await page.evaluate(() => {
        window.__copied = [];
        Object.defineProperty(navigator, 'clipboard', { configurable: true,
          value: { writeText: async (text) => { window.__copied.push(text); } } });
      });
      await press(page, 'record-copy');
      await waitFor(page, () => window.__copied.length === 1, 5000, 'the clipboard written');
      const tsv = cells.map((r) => r.join('\t') + '\n').join('');
      assert.equal(await page.evaluate(() => window.__copied[0]), tsv);

      // Where the page may not write to the clipboard: the copy command.
      await page.evaluate(() => {
        window.__commanded = [];
        Object.defineProperty(navigator, 'clipboard', { configurable: true, value: undefined });
        window.addEventListener('copy', (e) => window.__commanded.push(e.clipboardData.getData('text/plain')));
      });
      await press(page, 'record-copy');
      await waitFor(page, () => window.__commanded.length === 1, 5000, 'the copy command');
      assert.equal(await page.evaluate(() => window.__commanded[0]), tsv);

      // The file: the blob handed to the download, read back in the page; the download itself is held back.
      await page.evaluate(() => {
        window.__blobs = [];
        const make = URL.createObjectURL;
        URL.createObjectURL = (blob) => { window.__blobs.push(blob); return make.call(URL, blob); };
        document.addEventListener('click', (e) => {
          if (e.target instanceof HTMLAnchorElement && e.target.hasAttribute('download')) {
            window.__download = e.target.getAttribute('download');
            e.preventDefault();
          }
        }, true);
      });
      await press(page, 'record-csv');
      await waitFor(page, () => window.__blobs.length === 1, 5000, 'the CSV blob');
      const csv = await page.evaluate(async () => {
        const blob = window.__blobs[0];
        return { bytes: [...new Uint8Array(await blob.arrayBuffer())], type: blob.type, name: window.__download };
      });
      assert.deepEqual(csv.bytes.slice(0, 3), [0xef, 0xbb, 0xbf], 'the file starts with the UTF-8 byte order mark');
      assert.equal(Buffer.from(csv.bytes.slice(3)).toString('utf8'), cells.map((r) => r.join(',') + '\r\n').join(''));
      assert.match(csv.type, /^text\/csv/);
      assert.equal(csv.name, '表とグラフ.csv');
      // The page only hands the file to the browser, which may still ask or refuse: it claims no more than that.
      assert.equal(await page.evaluate(() => document.getElementById('record-status').textContent),
        'CSV ファイルをブラウザーに渡しました。保存されたかはブラウザーのダウンロードで確かめてください。');
    },
  },
  {
    name: 'print: the widest table (two series, y ÷ x) and the graph on one A4 page',
    timeout: 90000,
    async run({ page, file, skip, engine }) {
      // The print media and the PDF come from Chromium's DevTools protocol, which the other drivers lack.
      if (engine !== 'chromium') return skip('print is checked in Chromium');
      await openWide(page, file, '#record');
      await waitFor(page, rowCount, 5000, 'the rest row', 1);
      for (const id of ['Check_2', 'Check_3', 'record-ratio']) await tick(page, id);
      await press(page, 'Cmdスタート');
      await waitFor(page, rowCount, 30000, 'the whole ride in the table', 26);
      await waitFor(page, () => document.querySelectorAll('#record-table thead th').length === 5, 5000, 'five columns');
      // In print, on an A4 sheet's printable part at 96 px an inch (186 × 273 mm, margins of 12 mm): the panel alone,
      // as it is, not scaled, with the whole table and the graph inside the sheet.
      await page.setViewport({ width: 703, height: 1032, dpr: 1 });
      await waitFor(page, (w) => innerWidth === w, 10000, 'the sheet-wide viewport', 703);
      await page.mediaType('print');
      try {
        const printed = await page.evaluate(() => {
          const r = (id) => { const b = document.getElementById(id).getBoundingClientRect(); return [b.left, b.top, b.right, b.bottom]; };
          const shown = (id) => getComputedStyle(document.getElementById(id)).display !== 'none';
          return { lesson: shown('lesson'), toggle: shown('time-bar'), buttons: shown('record-copy'),
            table: r('record-table'), graph: r('record-graph'), transform: getComputedStyle(document.getElementById('record')).transform };
        });
        assert.equal(printed.lesson, false, 'the window is printed');
        assert.equal(printed.toggle, false, 'the teacher\'s strip is printed');
        assert.equal(printed.buttons, false, 'the panel\'s buttons are printed');
        assert.equal(printed.transform, 'none', 'the panel is printed scaled');
        for (const [name, [left, top, right, bottom]] of [['table', printed.table], ['graph', printed.graph]]) {
          assert.ok(left >= 0 && top >= 0 && right <= 703.5 && bottom <= 1032.5, `the ${name} leaves the sheet: ${[left, top, right, bottom]}`);
          assert.ok(right - left > 100 && bottom - top > 100, `the ${name} is not printed: ${[left, top, right, bottom]}`);
        }
        assert.ok(printed.graph[1] >= printed.table[3] - 0.5, 'the graph is printed over the table');
      } finally {
        await page.mediaType(null);
      }
      const pdf = (await page.printA4()).toString('latin1');
      const pages = pdf.match(/\/Type\s*\/Page\b(?!s)/g) || [];
      assert.equal(pages.length, 1, `printed on ${pages.length} pages`);
      const box = pdf.match(/\/MediaBox\s*\[\s*0 0 ([\d.]+) ([\d.]+)\s*\]/);
      assert.ok(box && Math.abs(Number(box[1]) - 595.3) < 2 && Math.abs(Number(box[2]) - 841.9) < 2, `not an A4 sheet: ${box}`);
    },
  },
  {
    name: 'the ワークシート prints alone on one A4 page: a blank table, the grid with no point, the questions, in black and white',
    timeout: 90000,
    async run({ page, file, skip, engine, keep }) {
      if (engine !== 'chromium') return skip('print is checked in Chromium');
      await openWide(page, file, '#record');
      await waitFor(page, rowCount, 5000, 'the rest row', 1);
      await tick(page, 'Check_3');
      await press(page, 'Cmd順次');
      await waitFor(page, rowCount, 5000, 'row 1', 2);  // a value the sheet must not show
      await page.evaluate(() => { window.__printed = 0; window.print = () => { window.__printed++; }; });
      await press(page, 'record-worksheet-print');
      await waitFor(page, () => window.__printed === 1, 5000, 'the print asked for');
      await page.mediaType('print');
      try {
        const sheet = await page.evaluate(() => {
          const el = document.getElementById('record-worksheet');
          const shown = (id) => getComputedStyle(document.getElementById(id)).display !== 'none';
          const rows = [...el.querySelectorAll('tr')].map((r) => [...r.cells].map((c) => c.textContent));
          const canvas = el.querySelector('canvas');
          const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
          let grey = 0, coloured = 0;
          for (let i = 0; i < data.length; i += 16) {
            const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
            if (Math.max(r, g, b) - Math.min(r, g, b) > 40) coloured++;
            else if (r > 150 && r < 240) grey++;
          }
          return { shown: shown('record-worksheet'), panel: shown('record'), lesson: shown('lesson'), rows, grey, coloured,
            title: el.querySelector('h1').textContent, name: el.querySelector('.worksheet-name').textContent,
            questions: el.querySelectorAll('li').length };
        });
        assert.ok(sheet.shown && !sheet.panel && !sheet.lesson, `only the worksheet is printed: ${JSON.stringify(sheet)}`);
        assert.deepEqual(sheet.rows[0].slice(0, 4), [HEADER_X, '0', '1', '2']);
        assert.deepEqual(sheet.rows[1], [HEADER['-H'], '500', ...Array(13).fill('')], 'the y row blank for the pupils');
        assert.match(sheet.name, /組.*番.*名前/);
        assert.equal(sheet.questions, 6);
        assert.ok(sheet.grey > 1000, 'no grid on the sheet');
        assert.equal(sheet.coloured, 0, 'colour on a black-and-white sheet');
        keep('worksheet', await screenshot(page));
      } finally {
        await page.mediaType(null);
      }
      const pdf = (await page.printA4()).toString('latin1');
      const pages = pdf.match(/\/Type\s*\/Page\b(?!s)/g) || [];
      assert.equal(pages.length, 1, `printed on ${pages.length} pages`);
    },
  },
  {
    name: 'side by side on a landscape screen, stacked on an upright one: both fitted, never clipped, controls apart',
    timeout: 120000,
    async run({ page, file }) {
      for (const size of [{ width: 1400, height: 560 }, { width: 1024, height: 768 }, { width: 1920, height: 1080 },
        { width: 600, height: 900 }, { width: 768, height: 1024 }, { width: 480, height: 300 }]) {
        await openAt(page, file, size, '#record');
        await waitFor(page, afterPaint, 5000, 'a paint');
        const g = await page.evaluate(() => {
          const rectOf = (id) => {
            const el = document.getElementById(id);
            if (!el || el.hidden) return null;
            const r = el.getBoundingClientRect();
            return r.width > 0 ? { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height } : null;
          };
          return { stage: rectOf('lesson'), panel: rectOf('record'), toggle: rectOf('record-toggle'),
            full: rectOf('fullscreen'), strip: rectOf('time-bar'), w: innerWidth, h: innerHeight };
        });
        const at = `at ${size.width} × ${size.height}`;
        assert.ok(g.stage && g.panel, `stage and panel shown ${at}`);
        for (const [name, r] of Object.entries({ stage: g.stage, panel: g.panel, toggle: g.toggle, full: g.full })) {
          if (r) assert.ok(inside(r, g.w, g.h), `${name} clipped ${at}: ${JSON.stringify(r)}`);
        }
        const scale = g.stage.width / 800;
        assert.ok(Math.abs(g.stage.height - 479 * scale) <= 1, `the stage keeps its shape ${at}`);
        // The two share the viewport above the teacher's strip: the panel takes what the window, at its largest, leaves.
        const foot = g.strip ? g.strip.top : g.h;
        if (size.width >= size.height) {
          assert.ok(Math.abs(g.panel.left - g.stage.right) <= 1 && Math.abs(g.panel.right - g.w) <= 1 &&
            Math.abs(g.panel.bottom - foot) <= 1, `the panel is not beside the window ${at}: ${JSON.stringify(g)}`);
          assert.ok(Math.abs(g.stage.left) <= 1 || Math.abs(g.stage.height - g.h) <= 1, `not the largest fit ${at}`);
        } else {
          assert.ok(Math.abs(g.panel.top - g.stage.bottom) <= 1 && Math.abs(g.panel.bottom - foot) <= 1 &&
            Math.abs(g.panel.width - g.w) <= 1, `the panel is not below the window ${at}: ${JSON.stringify(g)}`);
          assert.ok(Math.abs(g.stage.width - g.w) <= 1 || Math.abs(g.stage.top) <= 1, `not the largest fit ${at}`);
        }
        for (const [a, b] of [['toggle', 'stage'], ['toggle', 'panel'], ['full', 'stage'], ['full', 'panel'], ['toggle', 'full'],
          ['stage', 'panel'], ['strip', 'stage'], ['strip', 'panel']]) {
          assert.ok(!overlap(g[a], g[b]), `${a} over ${b} ${at}: ${JSON.stringify(g)}`);
        }
      }
    },
  },
  {
    name: 'legible on a 1024 × 768 projector: the table and the graph as large as the time, headers in two lines, no row under them',
    timeout: 150000,
    async run({ page, file, keep }) {
      await page.setViewport({ width: 1024, height: 768, dpr: 1 });
      await page.goto(freshUrl(file));
      await waitFor(page, () => document.documentElement.dataset.lesson === 'ready', 30000, 'ready');
      await waitFor(page, (w) => innerWidth === w, 10000, 'the projector viewport', 1024);
      // The graph's texts as the canvas is given them: each one's size in CSS px, from its font and the drawing's scale.
      await page.evaluate(() => {
        const fill = CanvasRenderingContext2D.prototype.fillText, paper = CanvasRenderingContext2D.prototype.fillRect;
        window.graphTexts = [];
        CanvasRenderingContext2D.prototype.fillRect = function (x, y, ...rest) {
          if (this.canvas.id === 'record-graph' && x === 0 && y === 0) window.graphTexts = [];  // a fresh drawing
          return paper.call(this, x, y, ...rest);
        };
        CanvasRenderingContext2D.prototype.fillText = function (text, ...rest) {
          if (this.canvas.id === 'record-graph') {
            const devicePerCss = this.canvas.width / this.canvas.getBoundingClientRect().width;
            window.graphTexts.push({ text, px: (parseFloat(this.font) * this.getTransform().a) / devicePerCss });
          }
          return fill.call(this, text, ...rest);
        };
      });
      await page.key('F2');
      await waitFor(page, panelShown, 5000, 'the panel opened by F2');
      await tick(page, 'Check_2');
      // The longest headers the switches give, and the formula over the graph.
      for (const id of ['record-formula', 'record-ratio', 'record-product', 'record-rate']) await tick(page, id);
      const measure = () => page.evaluate(() => {
        const stage = document.getElementById('lesson');
        // The scales actually applied: a box's size on the screen over its own.
        const scaleOf = (el) => el.getBoundingClientRect().width / parseFloat(getComputedStyle(el).width);
        const px = (el) => parseFloat(getComputedStyle(el).fontSize);
        const panel = document.getElementById('record');
        const cells = [...document.querySelectorAll('#record-table td, #record-table th')];
        const lines = (el) => {
          const range = document.createRange();
          range.selectNodeContents(el);
          return new Set([...range.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.top))).size;
        };
        const box = document.querySelector('#record .record-table-box').getBoundingClientRect();
        const head = document.querySelector('#record-table thead').getBoundingClientRect();
        const rows = [...document.querySelectorAll('#record-table tbody tr')].map((r) => r.getBoundingClientRect())
          .filter((r) => r.bottom > box.top && r.top < box.bottom);  // those in the box's view
        return {
          stageScale: scaleOf(stage),
          time: px(document.getElementById('Label3')) * scaleOf(stage),
          table: Math.min(...cells.map((c) => px(c) * scaleOf(panel))),
          graph: Math.min(...window.graphTexts.filter((t) => t.text.trim()).map((t) => t.px)),
          graphTexts: window.graphTexts.length,
          headerLines: Math.max(...[...document.querySelectorAll('#record-table thead th')].map(lines)),
          underHeader: rows.filter((r) => r.top < head.bottom - 0.5 && r.bottom > head.bottom + 0.5).length,
          lastInView: rows.length > 0 && Math.abs(rows[rows.length - 1].bottom -
            document.querySelector('#record-table tbody tr:last-child').getBoundingClientRect().bottom) < 0.5 &&
            rows[rows.length - 1].bottom <= box.bottom + 0.5,
          panelWidth: panel.getBoundingClientRect().width,
        };
      });
      await press(page, 'Cmd順次');
      for (let n = 1; n <= 12; n++) {
        await waitFor(page, (n) => document.querySelectorAll('#record-table tbody tr').length === n + 1, 10000, `row ${n}`, n);
        await waitFor(page, afterPaint, 5000, 'a paint');
        const m = await measure();
        const at = `at ${n} s: ${JSON.stringify(m)}`;
        assert.ok(m.graphTexts > 10, `the graph drew no texts ${at}`);
        for (const part of ['table', 'graph']) {
          assert.ok(m[part] >= 18 - 0.05, `the ${part}'s text under 18 px ${at}`);
          assert.ok(m[part] >= m.time - 0.05, `the ${part}'s text smaller than the time display ${at}`);
        }
        assert.ok(m.headerLines <= 2, `a header in ${m.headerLines} lines ${at}`);
        assert.equal(m.underHeader, 0, `a row under the header ${at}`);
        assert.ok(m.lastInView, `the newest row out of view ${at}`);
        if (n === 12) keep('projector', await boxShot(page));
        await press(page, 'Cmd次');
      }
      // 大きく, by the keyboard: the panel wider, its text larger, the window smaller.
      const before = await measure();
      await page.evaluate(() => document.getElementById('record-larger').focus());
      assert.equal(await page.evaluate(() => document.getElementById('record-larger').tabIndex), 0, '大きく not in the tab order');
      await page.key('Enter');
      await waitFor(page, () => document.getElementById('record-larger').getAttribute('aria-pressed') === 'true', 5000, '大きく on');
      await waitFor(page, afterPaint, 5000, 'a paint');
      const large = await measure();
      assert.ok(large.panelWidth > before.panelWidth + 50 && large.table > before.table && large.graph > before.graph &&
        large.stageScale < before.stageScale, `大きく changed too little: ${JSON.stringify({ before, large })}`);
      assert.ok(large.headerLines <= 2 && large.underHeader === 0 && large.lastInView, `大きく: ${JSON.stringify(large)}`);
    },
  },
  {
    name: 'on a 1366 × 768 Chromebook the window keeps a scale of 0.7 or more with the panel open',
    async run({ page, file }) {
      await openAt(page, file, { width: 1366, height: 768 }, '#record');
      await waitFor(page, panelShown, 5000, 'the panel');
      await waitFor(page, afterPaint, 5000, 'a paint');
      const scale = await page.evaluate(() => {
        const stage = document.getElementById('lesson');
        return stage.getBoundingClientRect().width / stage.offsetWidth;
      });
      assert.ok(scale >= 0.7, `the window at ${scale}`);
    },
  },
  {
    name: 'the horizontal table on a projector and a Chromebook: across the panel over the graph, as tall as its rows, many seconds in view; with every row added, x and y in view, the graph and its notes whole',
    timeout: 120000,
    async run({ page, file }) {
      const measure = () => {
        const box = document.querySelector('#record .record-table-box').getBoundingClientRect();
        const boxEl = document.querySelector('#record .record-table-box');
        const figure = document.querySelector('#record .record-graph').getBoundingClientRect();
        const panel = document.getElementById('record').getBoundingClientRect();
        const rows = [...document.querySelectorAll('#record-table tbody tr')].map((r) => r.getBoundingClientRect());
        const cells = document.querySelectorAll('#record-table tbody tr')[0].cells;
        const head = cells[0].getBoundingClientRect().width, second = cells[2].getBoundingClientRect().width;
        const lengths = document.getElementById('record-lengths').getBoundingClientRect();
        return { boxBottom: box.bottom, boxWidth: box.width, figureTop: figure.top, figureWidth: figure.width,
          figureBottom: figure.bottom, lengthsBottom: lengths.bottom, panelBottom: panel.bottom,
          scrollsDown: boxEl.scrollHeight > boxEl.clientHeight + 1, rows: rows.length,
          yBottom: rows[1].bottom, viewBottom: box.top + boxEl.clientTop + boxEl.clientHeight,
          secondsInView: Math.floor((boxEl.clientWidth - head) / second) };
      };
      // The seconds in view at least: the projector's panel is its 40 % of the screen, the Chromebook's wider.
      for (const size of [{ width: 1024, height: 768, seconds: 6 }, { width: 1366, height: 768, seconds: 10 }]) {
        await openAt(page, file, size, '#record');
        await waitFor(page, rowCount, 5000, 'the rest row', 1);
        for (const id of ['record-horizontal', 'record-mask']) await tick(page, id);
        await waitFor(page, () => document.querySelectorAll('#record-table .record-reveal').length === 25, 5000, '25 hidden values');
        await waitFor(page, afterPaint, 5000, 'a paint');
        const two = await page.evaluate(measure);
        const at = `${size.width} × ${size.height}: ${JSON.stringify(two)}`;
        assert.ok(two.boxBottom <= two.figureTop + 1, `the table beside or over the graph at ${at}`);
        assert.ok(two.boxWidth >= two.figureWidth - 1, `the table not across the panel at ${at}`);
        assert.ok(!two.scrollsDown, `the table not as tall as its rows at ${at}`);
        assert.ok(two.secondsInView >= size.seconds, `fewer than ${size.seconds} seconds in view at ${at}`);
        for (const id of ['Check_2', 'Check_3', 'record-ratio', 'record-product', 'record-rate']) await tick(page, id);
        await waitFor(page, () => document.querySelectorAll('#record-table tbody tr').length === 9, 5000, 'nine rows');
        await waitFor(page, afterPaint, 5000, 'a paint');
        const nine = await page.evaluate(measure);
        const at9 = `${size.width} × ${size.height}: ${JSON.stringify(nine)}`;
        assert.ok(nine.boxBottom <= nine.figureTop + 1, `nine rows: the table over the graph at ${at9}`);
        assert.ok(nine.yBottom <= nine.viewBottom + 1, `nine rows: y out of view at ${at9}`);
        assert.ok(nine.lengthsBottom <= nine.panelBottom + 1 && nine.figureBottom <= nine.panelBottom + 1,
          `nine rows: the graph or its notes cut at ${at9}`);
      }
    },
  },
  {
    name: 'on a short wide screen the graph keeps its room: its labels as large as the table, none over another, nothing cut off',
    timeout: 120000,
    async run({ page, file, keep }) {
      for (const size of [{ width: 1400, height: 479 + STRIP.row }, { width: 1400, height: 560 }, { width: 1600, height: 500 }]) {
        const at = `at ${size.width} × ${size.height}`;
        await openAt(page, file, size, '#record');
        await waitFor(page, panelShown, 5000, 'the panel');
        // Each text the graph draws, with the canvas's own measure of it, in the canvas's pixels; put on the page below.
        await page.evaluate(() => {
          const fill = CanvasRenderingContext2D.prototype.fillText, paper = CanvasRenderingContext2D.prototype.fillRect;
          window.graphTexts = [];
          CanvasRenderingContext2D.prototype.fillRect = function (x, y, ...rest) {
            if (this.canvas.id === 'record-graph' && x === 0 && y === 0) window.graphTexts = [];  // a fresh drawing
            return paper.call(this, x, y, ...rest);
          };
          CanvasRenderingContext2D.prototype.fillText = function (text, x, y) {
            if (this.canvas.id === 'record-graph' && text.trim()) {
              const m = this.measureText(text), t = this.getTransform();
              window.graphTexts.push({ text, size: parseFloat(this.font) * t.a,
                left: t.a * (x - m.actualBoundingBoxLeft) + t.e, right: t.a * (x + m.actualBoundingBoxRight) + t.e,
                top: t.d * (y - m.actualBoundingBoxAscent) + t.f, bottom: t.d * (y + m.actualBoundingBoxDescent) + t.f });
            }
            return fill.call(this, text, x, y);
          };
        });
        await tick(page, 'Check_2');
        // The formula's legend over the graph, and a column that widens the table once the graph has its size.
        for (const id of ['record-line', 'record-formula', 'record-ratio']) await tick(page, id);
        await press(page, 'Cmd順次');
        await waitFor(page, () => document.querySelectorAll('#record-table tbody tr').length === 2, 10000, 'the first stop');
        await waitFor(page, afterPaint, 5000, 'a paint');
        const g = await page.evaluate(() => {
          const box = (el) => { const r = el.getBoundingClientRect(); return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width }; };
          const stage = document.getElementById('lesson');
          const scale = stage.getBoundingClientRect().width / stage.offsetWidth;
          const canvas = document.getElementById('record-graph'), r = canvas.getBoundingClientRect();
          const k = r.width / canvas.width;  // CSS px a canvas pixel
          return {
            texts: window.graphTexts.map((t) => ({ text: t.text, px: t.size * k, left: r.left + t.left * k,
              right: r.left + t.right * k, top: r.top + t.top * k, bottom: r.top + t.bottom * k })),
            table: parseFloat(getComputedStyle(document.querySelector('#record-table td')).fontSize),
            time: parseFloat(getComputedStyle(document.getElementById('Label3')).fontSize) * scale,
            graph: box(document.getElementById('record-graph')),
            figure: box(document.querySelector('#record .record-graph')),
            tableBox: box(document.querySelector('#record .record-table-box')),
            tableHidden: (() => { const b = document.querySelector('#record .record-table-box'); return b.scrollWidth - b.clientWidth; })(),
            panel: box(document.getElementById('record')),
            strip: box(document.getElementById('time-bar')),
            stripRow: Number(stage.dataset.stripRow),
          };
        });
        assert.equal(g.stripRow, STRIP.row, `the markup's strip ${at}`);
        assert.ok(Math.abs(g.strip.bottom - size.height) <= 0.5 && Math.abs(g.strip.top - (size.height - STRIP.row)) <= 0.5,
          `the strip not the core's row across the foot ${at}: ${JSON.stringify(g.strip)}`);
        assert.ok(g.table >= g.time - 0.05, `the table's text smaller than the time display ${at}: ${g.table} < ${g.time}`);
        const labels = g.texts.filter((t) => /^\d+$|^O$|（/.test(t.text));
        assert.ok(labels.length >= 12, `the graph drew ${labels.length} labels ${at}`);
        for (const t of labels) assert.ok(t.px >= g.table - 0.05, `the label ${t.text} at ${t.px.toFixed(1)} px, the table ${g.table} px ${at}`);
        for (let a = 0; a < g.texts.length; a++) {
          for (let b = a + 1; b < g.texts.length; b++) {
            assert.ok(!overlap(g.texts[a], g.texts[b]), `${g.texts[a].text} over ${g.texts[b].text} ${at}: ${JSON.stringify([g.texts[a], g.texts[b]])}`);
          }
        }
        // The table and the graph side by side, whole, and the notes under the graph inside the panel.
        assert.ok(!overlap(g.tableBox, g.graph), `the table over the graph ${at}`);
        assert.ok(g.tableHidden <= 1, `${g.tableHidden} px of the table's columns hidden across ${at}`);
        for (const [name, r] of [['graph', g.graph], ['figure', g.figure], ['table', g.tableBox]]) {
          assert.ok(r.right <= g.panel.right + 0.5 && r.bottom <= g.panel.bottom + 0.5, `the ${name} cut off ${at}: ${JSON.stringify({ r, panel: g.panel })}`);
        }
        if (size.height === 479 + STRIP.row) keep('short-wide', await boxShot(page));
      }
    },
  },
  {
    name: 'closed, the window is as without the panel: its pixels, in bars and without, and its tab order',
    timeout: 120000,
    async run({ page, file }) {
      const { copy, dir } = pageWithoutPanel(file);
      try {
        // The window's own size with the teacher's strip below it, and with bars beside or below.
        for (const size of [{ width: 800, height: 479 + STRIP.row }, { width: 1000, height: 479 }, { width: 800, height: 600 }]) {
          await page.setViewport({ ...size, dpr: 1 });
          const at = `at ${size.width} × ${size.height}`;
          await page.goto(freshUrl(copy));
          await waitFor(page, () => document.documentElement.dataset.lesson === 'ready', 30000, 'ready');
          await waitFor(page, (w) => innerWidth === w, 10000, 'the viewport', size.width);
          const without = await stageShot(page);
          await page.goto(freshUrl(file));
          await waitFor(page, () => document.documentElement.dataset.lesson === 'ready', 30000, 'ready');
          const closed = await stageShot(page);
          assert.deepEqual(closed.geometry, without.geometry, `the window's place ${at}`);
          assert.ok(Buffer.from(closed.image.data).equals(Buffer.from(without.image.data)), `the window's pixels ${at}`);
          if (size.width > 800 || size.height > 479 + STRIP.row) {
            // Opened and closed again: back to the same picture.
            await openPanelByClick(page);
            const [x, y] = await centreOf(page, 'record-toggle');
            await page.click(x, y);
            await waitFor(page, () => document.getElementById('record').hidden, 5000, 'the panel closed');
            const again = await stageShot(page);
            assert.deepEqual(again.geometry, without.geometry, `the window's place after closing ${at}`);
            assert.ok(Buffer.from(again.image.data).equals(Buffer.from(without.image.data)), `the pixels after closing ${at}`);
          }
        }
      } finally {
        rmSync(dir, { recursive: true, force: true });
      }
      // The lesson's tab order with the panel open: the panel's controls only after the lesson's last.
      await page.setViewport({ ...WIDE, dpr: 1 });
      await openWide(page, file, '#record');
      await waitFor(page, panelShown, 5000, 'the panel');
      await page.evaluate(() => document.getElementById('Cmdスタート').focus());
      const order = [];
      for (let i = 0; i < TAB_ORDER.length + 1; i++) {
        await page.key('Tab');
        order.push(await page.evaluate(() => document.activeElement && document.activeElement.id));
      }
      assert.deepEqual(order.slice(0, TAB_ORDER.length), TAB_ORDER, 'the lesson tab order with the panel open');
      assert.equal(order[TAB_ORDER.length], 'record-line', 'the panel comes after the lesson');
    },
  },
  {
    name: 'F2 opens and closes the panel and leaves the focus in the lesson',
    async run({ page, file }) {
      await openWide(page, file);
      await page.key('F2');
      await waitFor(page, panelShown, 5000, 'the panel opened by F2');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'Cmdスタート');
      await page.key('F2');
      await waitFor(page, () => document.getElementById('record').hidden, 5000, 'the panel closed by F2');
      // After 終了 the lesson is over: F2 opens nothing.
      await press(page, 'Cmd終了');
      await waitFor(page, () => document.documentElement.dataset.lesson === 'ended', 5000, 'data-lesson "ended"');
      await page.key('F2');
      await waitFor(page, afterPaint, 5000, 'a paint');
      assert.ok(!(await page.evaluate(panelShown)), 'F2 opened the panel after 終了');
    },
  },
  {
    name: 'the panel open at 終了: the closing screen alone, where F2, pressed or held, opens nothing and throws nothing',
    async run({ page, file, engine }) {
      await openWide(page, file);
      await page.evaluate(() => {
        window.pageErrors = [];
        addEventListener('error', (e) => window.pageErrors.push(String(e.message)));
        addEventListener('unhandledrejection', (e) => window.pageErrors.push(String(e.reason)));
      });
      await page.key('F2');
      await waitFor(page, panelShown, 5000, 'the panel opened by F2');
      await press(page, 'Cmd終了');
      await waitFor(page, () => document.documentElement.dataset.lesson === 'ended', 5000, 'data-lesson "ended"');
      await page.key('F2');
      if (engine !== 'webkit') await page.holdKey('F2', 4);  // WebKit's bridge cannot hold a key down
      await waitFor(page, afterPaint, 5000, 'a paint');
      const seen = await page.evaluate(() => {
        const closed = document.getElementById('closed');
        const box = closed && closed.getBoundingClientRect();
        const shown = (id) => { const r = document.getElementById(id).getBoundingClientRect(); return r.width > 0 && r.height > 0; };
        return { closed: Boolean(box) && box.width === innerWidth && box.height === innerHeight,
          panel: shown('record'), toggle: shown('record-toggle'), focus: document.activeElement && document.activeElement.id,
          errors: window.pageErrors };
      });
      assert.deepEqual(seen, { closed: true, panel: false, toggle: false, focus: 'restart', errors: [] });
    },
  },
  {
    name: 'a held F2 opens the panel once',
    // Only these drivers hold a key down; WebKit's bridge presses and releases at once.
    engines: ['chromium', 'firefox'],
    async run({ page, file }) {
      await openWide(page, file);
      // Every opening and closing counted: an odd number of them would leave the panel open as one does.
      await page.evaluate(() => {
        window.panelToggles = 0;
        new MutationObserver((changes) => { window.panelToggles += changes.length; })
          .observe(document.getElementById('record'), { attributes: true, attributeFilter: ['hidden'] });
      });
      await page.holdKey('F2', 8);
      await waitFor(page, afterPaint, 5000, 'a paint');
      assert.ok(await page.evaluate(panelShown), 'a held F2 left the panel closed');
      assert.equal(await page.evaluate(() => window.panelToggles), 1, 'a held F2 toggled the panel again and again');
    },
  },
  {
    name: 'on an upright screen the table follows the newest row to 25 s',
    timeout: 90000,
    async run({ page, file, keep }) {
      await openAt(page, file, { width: 768, height: 1024 }, '#record');
      await waitFor(page, rowCount, 5000, 'the rest row', 1);
      await press(page, 'Cmdスタート');
      await waitFor(page, rowCount, 30000, 'the whole ride in the table', 26);
      await waitFor(page, afterPaint, 5000, 'a paint');
      const seen = await page.evaluate(() => {
        const box = document.querySelector('#record .record-table-box').getBoundingClientRect();
        const rows = document.querySelectorAll('#record-table tbody tr');
        const last = rows[rows.length - 1].getBoundingClientRect();
        const panel = document.getElementById('record').getBoundingClientRect();
        return { box: [box.top, box.bottom], last: [last.top, last.bottom], panel: [panel.top, panel.bottom] };
      });
      assert.ok(seen.last[0] >= seen.box[0] - 0.5 && seen.last[1] <= seen.box[1] + 0.5 && seen.last[1] <= seen.panel[1] + 0.5,
        `25 s out of view: ${JSON.stringify(seen)}`);
      keep('upright', await boxShot(page));
    },
  },
  {
    // WebKitGTK's web process crashed in its cache of graphics-card resources after some loads of the page while the
    // graph's canvases were drawn on the card (thirty loads crashed it every time, and a long load loop now and then
    // even without them): provoking the crash makes a flaky test. What keeps it away is that every canvas of the
    // page is drawn in memory, which the engines that report a context's attributes tell.
    name: 'every canvas of the page, the graph\'s too, is drawn in memory, not on the graphics card',
    async run({ page, file, skip }) {
      await openWide(page, file, '#record');
      await waitFor(page, panelShown, 5000, 'the panel open from the address');
      const canvases = await page.evaluate(() => [...document.querySelectorAll('canvas')].map((c) => {
        const context = c.getContext('2d');
        const attributes = context && context.getContextAttributes ? context.getContextAttributes() : null;
        return { id: c.id || c.className, reported: Boolean(attributes && 'willReadFrequently' in attributes),
          inMemory: Boolean(attributes && attributes.willReadFrequently) };
      }));
      assert.ok(canvases.some((c) => c.id === 'record-graph') && canvases.some((c) => c.id === 'record-moving'),
        `the graph's canvases are there: ${JSON.stringify(canvases)}`);
      if (!canvases.some((c) => c.reported)) return skip('this engine does not report a context\'s attributes');
      for (const c of canvases) assert.ok(c.inMemory, `canvas ${c.id} is drawn in memory`);
    },
  },
];
