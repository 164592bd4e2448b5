// Pixels for the browser tests: PNG screenshots and the lesson's JPEG pictures as RGBA rasters, boxes of them
// compared with each other, and the named colours the desktop's end-to-end tests use.
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { dirname } from 'node:path';
import { PNG } from 'pngjs';
import jpeg from 'jpeg-js';

export const decodePng = (buffer) => {
  const png = PNG.sync.read(buffer);
  return { width: png.width, height: png.height, data: png.data };
};
export const readPng = (path) => decodePng(readFileSync(path));
export const readJpeg = (path) => {
  const picture = jpeg.decode(readFileSync(path), { useTArray: true, formatAsRGBA: true });
  return { width: picture.width, height: picture.height, data: picture.data };
};

export function writePng(path, image) {
  mkdirSync(dirname(path), { recursive: true });
  const png = new PNG({ width: image.width, height: image.height });
  png.data = Buffer.from(image.data);
  writeFileSync(path, PNG.sync.write(png));
}

export function crop(image, [x, y, w, h]) {
  const out = { width: w, height: h, data: new Uint8Array(w * h * 4) };
  for (let j = 0; j < h; j++) {
    for (let i = 0; i < w; i++) {
      const sx = x + i, sy = y + j;
      const o = (j * w + i) * 4;
      if (sx < 0 || sy < 0 || sx >= image.width || sy >= image.height) continue;
      const s = (sy * image.width + sx) * 4;
      out.data.set(image.data.subarray(s, s + 4), o);
    }
  }
  return out;
}

// Each pixel repeated factor times in both directions: a low-resolution picture enlarged without new detail.
export function enlarge(image, factor) {
  const w = image.width * factor, h = image.height * factor;
  const out = { width: w, height: h, data: new Uint8Array(w * h * 4) };
  for (let j = 0; j < h; j++) {
    for (let i = 0; i < w; i++) {
      const s = (Math.floor(j / factor) * image.width + Math.floor(i / factor)) * 4;
      out.data.set(image.data.subarray(s, s + 4), (j * w + i) * 4);
    }
  }
  return out;
}

// Mean absolute difference, 0..255, over the colour channels of two rasters of the same size.
export function difference(a, b) {
  if (a.width !== b.width || a.height !== b.height) throw new Error(`sizes differ: ${a.width}x${a.height} ${b.width}x${b.height}`);
  let sum = 0;
  for (let p = 0; p < a.width * a.height; p++) {
    for (let c = 0; c < 3; c++) sum += Math.abs(a.data[p * 4 + c] - b.data[p * 4 + c]);
  }
  return sum / (a.width * a.height * 3);
}

const near = (r, g, b, R, G, B) => (r - R) ** 2 <= 400 && (g - G) ** 2 <= 400 && (b - B) ** 2 <= 400;
export const COLOURS = {
  magenta: (r, g, b) => near(r, g, b, 255, 0, 255),
  green: (r, g, b) => near(r, g, b, 0, 255, 0),
  cyan: (r, g, b) => near(r, g, b, 0, 255, 255),
  yellow: (r, g, b) => near(r, g, b, 255, 255, 0),
  lightorange: (r, g, b) => near(r, g, b, 255, 192, 128),
  lightcyan: (r, g, b) => near(r, g, b, 128, 255, 255),
  teal: (r, g, b) => near(r, g, b, 0, 128, 128),
  dark: (r, g, b) => r < 64 && g < 64 && b < 64,
  line: (r, g, b) => COLOURS.magenta(r, g, b) || COLOURS.green(r, g, b) || COLOURS.cyan(r, g, b),
};

export function countColour(image, box, colour) {
  const test = COLOURS[colour];
  const part = crop(image, box);
  let n = 0;
  for (let p = 0; p < part.width * part.height; p++) {
    if (test(part.data[p * 4], part.data[p * 4 + 1], part.data[p * 4 + 2])) n++;
  }
  return n;
}

// The smallest difference of a picture to the box of an image moved by up to radius pixels either way: places
// that fall between device pixels may be rounded either way.
export function nearestDifference(image, [x, y, w, h], picture, radius = 2) {
  let best = Infinity;
  for (let dy = -radius; dy <= radius; dy++) {
    for (let dx = -radius; dx <= radius; dx++) best = Math.min(best, difference(crop(image, [x + dx, y + dy, w, h]), picture));
  }
  return best;
}

// How steep the edges of a raster are: the mean step in brightness between neighbouring pixels, each step weighted
// by itself. An edge drawn at the raster's resolution rises within a pixel or two; a smaller raster stretched to
// this size spreads every edge over twice as many pixels or more and so scores half or less.
export function steepness(image) {
  const brightness = (x, y) => {
    const o = (y * image.width + x) * 4;
    return 0.299 * image.data[o] + 0.587 * image.data[o + 1] + 0.114 * image.data[o + 2];
  };
  let sum = 0, squares = 0;
  for (let y = 0; y < image.height; y++) {
    for (let x = 0; x < image.width; x++) {
      const here = brightness(x, y);
      for (const d of [x + 1 < image.width ? brightness(x + 1, y) - here : 0, y + 1 < image.height ? brightness(x, y + 1) - here : 0]) {
        sum += Math.abs(d);
        squares += d * d;
      }
    }
  }
  return sum === 0 ? 0 : squares / sum;
}
