// Places in the lesson's window, in window pixels (x, y, w, h), shared with the desktop's end-to-end tests.
import { readFileSync } from 'node:fs';

// The window's size, in window pixels: the stage the page fits to the viewport.
export const STAGE = { width: 800, height: 479 };
// The teacher's strip's room outside the window, CSS px, as the lesson's core defines it: a row below, a column right.
const barHeader = readFileSync(new URL('../../window/time_bar.h', import.meta.url), 'utf8');
const depthOf = (name) => Number(barHeader.match(new RegExp(`${name} = (\\d+)`))[1]);
export const STRIP = { row: depthOf('kRowDepth'), column: depthOf('kColumnDepth') };
export const BOX = {
  start: [8, 8, 121, 41],
  stepwise: [8, 56, 121, 41],
  next: [8, 104, 57, 41],
  exit: [720, 432, 73, 41],
  W: [8, 424, 57, 49],
  minusW: [64, 424, 73, 49],
  riderRest: [247, 300, 50, 64],
  riderEnd: [671, 112, 50, 64],
  timeInside: [386, 10, 69, 29],
};
export const REST_BARS = [
  { box: [650, 431, 52, 3], colour: 'magenta' },
  { box: [650, 447, 52, 3], colour: 'green' },
  { box: [650, 463, 52, 3], colour: 'cyan' },
];
// Parts of the background that no control covers at rest, one for each feature of the picture.
export const BACKGROUND_FEATURES = [
  { name: 'sky', box: [520, 20, 80, 40] },
  { name: 'tree crown', box: [20, 285, 46, 53] },
  { name: 'pot', box: [26, 383, 32, 34] },
  { name: 'lower landing', box: [185, 375, 50, 30] },
  { name: 'pink triangle', box: [600, 340, 60, 40] },
  { name: 'beige block', box: [752, 380, 40, 30] },
  { name: 'ground band', box: [545, 430, 95, 40] },
  { name: 'incline', box: [420, 240, 80, 60] },
];
// The tab order of the layout from スタート on, skipping labels and the hidden 次.
export const TAB_ORDER = ['Cmd終了', 'Check_2', 'Check_3', 'Cmd順次', 'Check_0', 'Check_1', 'Check_4', 'Check_5',
  'Check1', 'Text1_0', 'Text1_1'];

// Where the page fits the stage (stage.js): as large as fits beside the teacher's strip, a row STRIP.row deep below
// it or a column STRIP.column wide at its right, on the side with the more room; the stage gives up that room only where
// the letterbox there is thinner than the strip. Centred in what is left.
export function stageFit(width, height, box = { width: 800, height: 479 }) {
  const whole = Math.min(width / box.width, height / box.height);
  const spareHeight = height - box.height * whole, spareWidth = width - box.width * whole;
  const row = spareHeight >= spareWidth;
  const depth = row ? STRIP.row : STRIP.column;
  const reserved = (row ? spareHeight : spareWidth) / 2 < depth;
  const w = width - (reserved && !row ? depth : 0), h = height - (reserved && row ? depth : 0);
  const scale = Math.min(w / box.width, h / box.height);
  return { scale, left: (w - box.width * scale) / 2, top: (h - box.height * scale) / 2, row, depth };
}
