// The lesson at rest: its title, its controls' states and the scene's pixels against the desktop window's.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { readState, press, waitFor, stageShot, accessibleName, afterPaint, TITLE } from '../lesson.mjs';
import { readPng, readJpeg, crop, difference, countColour, COLOURS } from '../driver/picture.mjs';
import { BOX, REST_BARS, BACKGROUND_FEATURES } from '../geometry.mjs';

const CAPTIONS = { 'Cmdスタート': 'スタート', 'Cmd順次': '１秒毎スタート', 'Cmd次': '次', 'Cmd終了': '終了' };
const CHECK_LABELS = { Check_0: 'W', Check_1: '-W', Check_2: 'H', Check_3: '-H', Check_4: 'L', Check_5: '-L',
  Check1: '数値ＯＮ／ＯＦＦ' };

// The rows and columns that the desktop's aliased painter fills for the three lines at rest (5 pixels wide,
// their edges on pixel centres), as read from its window (docs/window.png): 56 x 5 pixels each.
const REST_LINES = [
  { name: 'Line1', colour: 'magenta', rows: [430, 434], columns: [648, 703] },
  { name: 'Line2', colour: 'green', rows: [446, 450], columns: [648, 703] },
  { name: 'Line3', colour: 'cyan', rows: [462, 466], columns: [648, 703] },
];
const NEAR_LINES = [640, 424, 72, 48];  // x, y, w, h around them

// Which colour of the lines each pixel near them has, 'line colour@x,y' for the line-coloured ones.
function linePixels(image) {
  const [x0, y0, w, h] = NEAR_LINES;
  const found = [];
  for (let y = y0; y < y0 + h; y++) {
    for (let x = x0; x < x0 + w; x++) {
      const o = (y * image.width + x) * 4;
      const [r, g, b] = image.data.subarray(o, o + 3);
      for (const colour of ['magenta', 'green', 'cyan']) if (COLOURS[colour](r, g, b)) found.push(`${colour}@${x},${y}`);
    }
  }
  return found;
}

// A font-family list as names: quotes and spaces around the names taken away, the spaces inside kept.
const familyNames = (list) => [...list.matchAll(/\s*(?:"([^"]*)"|'([^']*)'|([^,]+?))\s*(?:,|$)/g)]
  .map((m) => m[1] ?? m[2] ?? m[3]).filter((name) => name !== undefined && name !== '');

// The page's two font lists, as its style sheet declares them once each, and elements that take each.
const FONT_LISTS = [
  { property: '--lesson-font', ids: ['lesson', 'damaged'], face: 'ＭＳ Ｐゴシック' },  // the window's, and its messages'
  { property: '--companion-font', ids: ['record', 'time-bar'], face: 'Noto Sans CJK JP' },
];
const PAGE_STYLES = ['page.css', 'fullscreen.css', 'touch_targets.css', 'record_panel.css', 'time_bar.css'];

export const scenarios = [
  {
    name: 'the fonts reach the browser as the style sheet names them, spaces inside names kept',
    async run({ page, open, repo }) {
      await open();
      const sheets = PAGE_STYLES.map((name) => readFileSync(join(repo, 'frontends', 'web', 'page', name), 'utf8'));
      // Every element's face is one of the two lists: none written out again elsewhere.
      for (const [i, css] of sheets.entries()) {
        for (const [, value] of css.matchAll(/font-family:\s*([^;]+);/g)) {
          assert.match(value.trim(), /^(var\(--(lesson|companion)-font\)|inherit)$/, `${PAGE_STYLES[i]}: font-family ${value}`);
        }
      }
      await page.key('F2');  // the panel open: its face, and the graph's canvas drawn in it
      await waitFor(page, () => !document.getElementById('record').hidden &&
        Boolean(document.getElementById('record-graph').dataset.plot), 5000, 'the panel and its graph');
      await waitFor(page, afterPaint, 5000, 'a paint');
      for (const { property, ids, face } of FONT_LISTS) {
        const found = new RegExp(`^\\s*${property}:([^;]+);`, 'm').exec(sheets[0]);
        assert.ok(found, `page.css declares ${property}`);
        const declared = familyNames(found[1]);
        assert.ok(declared.includes(face), `${property} names ${face}: ${declared}`);
        for (const id of ids) {
          const computed = await page.evaluate((id) => getComputedStyle(document.getElementById(id)).fontFamily, id);
          assert.deepEqual(familyNames(computed), declared, `#${id}: the computed font-family ${computed}`);
        }
        if (property !== '--companion-font') continue;
        // The graph's labels on the canvas in the same face, at the size the core gives them.
        const font = await page.evaluate(() => document.getElementById('record-graph').getContext('2d').font);
        const size = /^\s*([\d.]+)px\s+(.*)$/.exec(font);
        assert.ok(size && Number(size[1]) > 0, `the graph's canvas font ${font}`);
        assert.deepEqual(familyNames(size[2]), declared, `the graph's canvas font ${font}`);
      }
    },
  },
  {
    name: 'title and controls at rest, スタート focused',
    async run({ page, open }) {
      await open();
      const s = await readState(page);
      assert.equal(s.title, TITLE);
      assert.equal(s.lesson, 'ready');
      for (const [id, caption] of Object.entries(CAPTIONS)) {
        assert.ok(s.buttons[id], `#${id} exists`);
        assert.equal(s.buttons[id].tag, 'BUTTON', `#${id} is a button`);
        assert.equal(s.buttons[id].text, caption, `caption of #${id}`);
        assert.equal(s.buttons[id].disabled, false, `#${id} enabled`);
      }
      assert.equal(s.buttons['Cmd次'].hidden, true, '次 hidden');
      assert.equal(s.buttons['Cmd次'].rendered, false, '次 not rendered');
      for (const id of ['Cmdスタート', 'Cmd順次', 'Cmd終了']) assert.equal(s.buttons[id].rendered, true, `#${id} rendered`);
      for (const [id, label] of Object.entries(CHECK_LABELS)) {
        assert.ok(s.checks[id], `#${id} exists`);
        assert.equal(s.checks[id].type, 'checkbox', `#${id} is a check box`);
        assert.equal(s.checks[id].checked, false, `#${id} unticked`);
        assert.equal(s.checks[id].label, label, `label of #${id}`);
        assert.equal(s.checks[id].labelRendered, true, `label of #${id} visible`);
      }
      assert.deepEqual(s.texts, { Text1_0: { value: '数Ｈ', type: 'text' }, Text1_1: { value: '数-Ｈ', type: 'text' } });
      assert.equal(s.label3, '');
      assert.equal(s.focus, 'Cmdスタート');
    },
  },
  {
    name: 'a number box takes typing, up to 32 characters as on the desktop',
    async run({ page, open }) {
      await open();
      await press(page, 'Text1_0');
      await waitFor(page, () => document.activeElement?.id === 'Text1_0', 5000, '数Ｈ focused');
      for (let i = 0; i < 40; i++) await page.key('7');
      const value = await page.evaluate(() => document.getElementById('Text1_0').value);
      assert.equal(value.length, 32, `the box holds ${value.length} characters`);
      assert.equal(value.replace(/[^7]/g, '').length, 30, 'the typed characters fill it after 数Ｈ');
    },
  },
  {
    name: 'the scene for assistive technology',
    async run({ page, open }) {
      await open();
      const scene = await page.evaluate(() => {
        const el = document.getElementById('scene');
        if (!el) return null;
        const ids = (attr) => (el.getAttribute(attr) || '').split(/\s+/).filter(Boolean);
        const textOf = (attr) => ids(attr).map((id) => document.getElementById(id)?.textContent || '').join(' ').trim();
        return { role: el.getAttribute('role'), name: el.getAttribute('aria-label') || textOf('aria-labelledby'),
          description: (el.getAttribute('aria-description') || textOf('aria-describedby')).trim() };
      });
      assert.ok(scene, '#scene exists');
      assert.equal(scene.role, 'img');
      assert.equal(scene.name, 'エスカレーターの図');
      assert.equal(scene.description, '人はエスカレーターの下の乗り口に立っています。時間の表示は空です。線は選ばれていません。',
        'the scene at rest as a screen reader describes it');
      assert.equal(await accessibleName(page, 'Label3'), '時間の表示は空です', "the empty time display's name");
    },
  },
  {
    name: "the scene's pixels at rest match the desktop window",
    async run({ page, open, repo, keep }) {
      await open();
      const { image, geometry } = await stageShot(page);
      keep('at-rest', image);
      assert.equal(Math.round(geometry.width), 800, 'the stage is 800 wide at this viewport');
      assert.equal(Math.round(geometry.height), 479, 'the stage is 479 high at this viewport');
      const desktop = readPng(join(repo, 'docs', 'window.png'));
      for (const { name, box } of [...BACKGROUND_FEATURES, { name: 'where 次 is hidden', box: BOX.next }]) {
        const off = difference(crop(image, box), crop(desktop, box));
        assert.ok(off <= 8, `${name} (${box}) differs from the desktop window by ${off.toFixed(1)}`);
      }
      const rider = difference(crop(image, BOX.riderRest), readJpeg(join(repo, 'assets', 'hito0.jpg')));
      assert.ok(rider <= 6, `the rider at rest differs from its picture by ${rider.toFixed(1)}`);
      for (const { box, colour } of REST_BARS) {
        assert.equal(countColour(image, box, colour), box[2] * box[3], `the ${colour} line at rest (${box})`);
      }
      assert.equal(countColour(image, BOX.timeInside, 'lightcyan'), BOX.timeInside[2] * BOX.timeInside[3], 'empty time display');
      assert.ok(countColour(image, BOX.start, 'lightorange') >= 2000, 'スタート shows its light orange face');
      assert.ok(countColour(image, BOX.stepwise, 'yellow') >= 2000, '１秒毎スタート shows its yellow face');
      assert.ok(countColour(image, BOX.exit, 'lightcyan') >= 1500, '終了 shows its light cyan face');
      assert.ok(countColour(image, BOX.W, 'teal') >= 1000, 'the W box is teal');
    },
  },
  {
    name: "the lines at rest fill the desktop's rows and columns, 56 x 5 pixels each",
    async run({ page, open, repo }) {
      await open();
      const { image } = await stageShot(page);
      const expected = [];
      for (const { colour, rows: [top, bottom], columns: [left, right] } of REST_LINES) {
        for (let y = top; y <= bottom; y++) for (let x = left; x <= right; x++) expected.push(`${colour}@${x},${y}`);
      }
      // The table is the desktop's drawing: it must hold there too, or the table is wrong.
      assert.deepEqual(linePixels(readPng(join(repo, 'docs', 'window.png'))), expected, 'the desktop window');
      const drawn = linePixels(image);
      const missing = expected.filter((p) => !drawn.includes(p));
      const extra = drawn.filter((p) => !expected.includes(p));
      assert.deepEqual({ missing, extra }, { missing: [], extra: [] }, 'line pixels of the page against the desktop');
    },
  },
];
