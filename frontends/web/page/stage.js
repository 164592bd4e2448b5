// The stage's geometry and drawing, for the page's binding: its fit to the viewport, the choice and the sources of
// its pictures, and the lines on their canvas, which takes them over from the markup's bands at its first drawing.
'use strict';

const Stage = (() => {
  const kWidth = 800;   // window pixels
  const kHeight = 479;
  const root = document.documentElement;

  // The teacher's control strip (time_bar.js) lies outside the stage on the side with the more room: a row below,
  // or a column at the right, as deep as the lesson's core makes its room (the markup's data-strip-row and
  // data-strip-column). Where the letterbox there is thinner than that, the stage gives up the room; a stage a few
  // per cent smaller is better than a control that is not there.
  function strip(box, width, height) {
    const whole = Math.min(width / box.width, height / box.height);
    const spareHeight = height - box.height * whole, spareWidth = width - box.width * whole;
    const row = spareHeight >= spareWidth;
    const {stripRow, stripColumn} = document.getElementById('lesson').dataset;
    const depth = Number(row ? stripRow : stripColumn);
    return {row, depth, reserved: (row ? spareHeight : spareWidth) / 2 < depth};
  }

  // The largest uniform scale at which a box of window pixels fits the viewport beside the strip, centred on whole
  // device pixels.
  function placement(box) {
    const width = root.clientWidth, height = root.clientHeight;
    const bar = strip(box, width, height);
    const areaWidth = width - (bar.reserved && !bar.row ? bar.depth : 0);
    const areaHeight = height - (bar.reserved && bar.row ? bar.depth : 0);
    const scale = Math.min(areaWidth / box.width, areaHeight / box.height);
    const dpr = window.devicePixelRatio || 1;
    return {
      x: Math.round(((areaWidth - box.width * scale) / 2) * dpr) / dpr,
      y: Math.round(((areaHeight - box.height * scale) / 2) * dpr) / dpr,
      scale,
      ratio: scale * dpr,  // device pixels per window pixel
      strip: bar,
    };
  }

  // The pictures' 1x and 2x sources: the file's markup holds them as each picture's src and, in a picture element
  // around it, its source for dense screens ("URL 2x"), read once, before the picture element goes; a picture
  // hidden at rest holds them as data-src and data-srcset, which load nothing (its src is a transparent pixel).
  const pictures = {};
  function sourcesOf(img) {
    const name = img.dataset.picture;
    if (!pictures[name]) {
      const dense = img.parentElement.querySelector('source');
      const srcset = dense.getAttribute('srcset') ?? dense.dataset.srcset;  // "URL 2x"
      pictures[name] = [img.dataset.src ?? img.getAttribute('src'), srcset.slice(0, srcset.lastIndexOf(' '))];
    }
    return pictures[name];
  }

  // The 2x picture where a picture pixel takes more device pixels than twiceAbove, the 1x elsewhere. Until then
  // the markup's picture element shows the one the screen's density alone calls for; taken out of it, in its
  // place, the picture shows its own source.
  function setPicture(img, ratio, twiceAbove) {
    const src = sourcesOf(img)[ratio > twiceAbove ? 1 : 0];
    if (img.getAttribute('src') !== src) img.src = src;
    if (img.parentElement && img.parentElement.tagName === 'PICTURE') img.parentElement.replaceWith(img);
  }

  // A wide line with flat ends filled without smoothing, as the desktop's aliased painter fills it: a
  // device pixel is set when its centre lies inside the band, where a centre exactly on the band's edge
  // counts on the bottom and right edges and not on the top and left ones (rows and columns alike), so
  // that a band 5 pixels wide with its edges on pixel centres still covers 5 rows.
  function fillLine(ctx, line, ratio) {
    const x1 = line.x1 * ratio, y1 = line.y1 * ratio, x2 = line.x2 * ratio, y2 = line.y2 * ratio;
    const length = Math.hypot(x2 - x1, y2 - y1);
    if (length === 0) return;
    const half = (line.width * ratio) / 2;
    const nx = (-(y2 - y1) / length) * half, ny = ((x2 - x1) / length) * half;
    const pts = [[x1 + nx, y1 + ny], [x2 + nx, y2 + ny], [x2 - nx, y2 - ny], [x1 - nx, y1 - ny]];
    const ys = pts.map((p) => p[1]);
    const top = Math.floor(Math.min(...ys) + 0.5), bottom = Math.floor(Math.max(...ys) + 0.5);
    ctx.fillStyle = line.colour;
    ctx.beginPath();
    for (let y = top; y < bottom; y++) {
      const cy = y + 0.5;
      let left = Infinity, right = -Infinity;
      for (let i = 0; i < 4; i++) {
        const [ax, ay] = pts[i], [bx, by] = pts[(i + 1) % 4];
        if ((ay < cy && cy <= by) || (by < cy && cy <= ay)) {
          const x = ax + ((cy - ay) * (bx - ax)) / (by - ay);
          left = Math.min(left, x);
          right = Math.max(right, x);
        }
      }
      const a = Math.floor(left + 0.5), b = Math.floor(right + 0.5);
      if (b > a) ctx.rect(a, y, b - a, 1);
    }
    ctx.fill();
  }

  // The lines' surface at the stage's device pixels, drawn afresh. Where the stage is not a whole number of device
  // pixels the surface is sized to its own whole pixels, not to the stage, so that the engine shows it pixel for
  // pixel: stretched by the fraction over the stage (WebKit does), every line would blur. Sized, it shows the lines
  // in place of the bands that the markup drew them with until then.
  function drawLines(canvas, lines, ratio, resize) {
    if (resize) {
      canvas.width = Math.round(kWidth * ratio);
      canvas.height = Math.round(kHeight * ratio);
      canvas.style.width = `${canvas.width / ratio}px`;
      canvas.style.height = `${canvas.height / ratio}px`;
      for (const band of canvas.parentElement.querySelectorAll('.rest-line')) band.remove();
    }
    const ctx = canvas.getContext('2d');
    ctx.clearRect(0, 0, canvas.width, canvas.height);
    for (const line of lines) fillLine(ctx, line, ratio);
  }

  // A canvas drawn in memory, not by the graphics card: WebKit gives an accelerated canvas a layer of its own,
  // and with it the scaled stage, whose layer it then paints at window size and stretches. The first call decides.
  const drawnInMemory = (canvas) => canvas.getContext('2d', {willReadFrequently: true});

  return {
    kWidth,
    kHeight,
    placement,
    setPicture,
    drawLines,
    drawnInMemory,
  };
})();
