// The 表とグラフ panel: the ride's table and graph beside the window (below it on an upright screen), opened by a
// control in the bars around the window, by F2 or by #record in the address. It draws only what the lesson's
// core sends (rows, the graph in panel units, the switches, the text alternative) and passes clicks back in.
'use strict';

const RecordPanel = (() => {
  const doc = document;
  const root = doc.documentElement;
  const EVENT_OPEN = 10, EVENT_SWITCH = 11, EVENT_PREDICT = 12;  // record_page.h
  const kPlaceScale = 100;  // a prediction's place travels in hundredths of panel units
  const kPanelWidth = 480, kPanelHeight = 380;  // the core's panel units (record/graph.h)
  const {kWidth, kHeight} = Stage;  // the window's size, in window pixels
  // The panel's own size in window pixels, beside the window (as high as it) or below it (as wide); scaled with the
  // window as one.
  const SIDE = {width: 600, height: kHeight, graphWidth: 384};
  const STACKED = {width: kWidth, height: 420, graphWidth: 400};
  const kMargin = 4;    // CSS px between the toggle and the viewport's edge
  const kLargest = 44;  // CSS px: a finger's target
  const kSmallest = 24;
  const COLOURS = {covered: 'rgb(200,0,200)', remaining: 'rgb(0,150,0)', grid: 'rgb(220,220,220)',
    prediction: 'rgb(0,70,200)', moving: 'rgb(255,140,0)'};
  const FONT = '"Noto Sans CJK JP", "Noto Sans JP", "Yu Gothic UI", "Meiryo", "Hiragino Sans", "IPAPGothic", sans-serif';

  const make = (tag, props = {}, ...children) => {
    const el = doc.createElement(tag);
    Object.assign(el, props);
    el.append(...children);
    return el;
  };

  // The control in the bars: out of the tab order (the keyboard has F2), so the lesson's order stays as it is.
  const toggle = make('button', {type: 'button', id: 'record-toggle', tabIndex: -1, textContent: '表とグラフ'});
  toggle.setAttribute('aria-pressed', 'false');
  toggle.setAttribute('aria-controls', 'record');

  const panel = make('section', {id: 'record', hidden: true, lang: 'ja'});
  panel.setAttribute('aria-labelledby', 'record-title');
  const title = make('h2', {id: 'record-title', textContent: '表とグラフ'});
  const switchBox = (id, caption) => {
    const input = make('input', {type: 'checkbox', id});
    return {input, label: make('label', {className: 'record-switch'}, input, make('span', {textContent: caption}))};
  };
  const switches = [switchBox('record-line', '直線'), switchBox('record-formula', '式'),
    switchBox('record-ratio', 'y ÷ x（比例定数）')];
  const action = (id, caption) => make('button', {type: 'button', id, className: 'record-action', textContent: caption});
  const copyButton = action('record-copy', '表をコピー');
  const csvButton = action('record-csv', 'CSV で保存');
  const printButton = action('record-print', '印刷');
  const closeButton = action('record-close', '閉じる');
  const status = make('p', {id: 'record-status'});
  status.setAttribute('role', 'status');
  const table = make('table', {id: 'record-table'}, make('caption', {textContent: '表'}));
  const head = table.createTHead();
  const body = table.createTBody();
  const tableBox = make('div', {className: 'record-table-box'}, table);
  const canvas = make('canvas', {id: 'record-graph'});
  canvas.setAttribute('role', 'img');
  canvas.setAttribute('aria-label', 'グラフ');
  canvas.setAttribute('aria-describedby', 'record-graph-text');
  // The moving point of a continuous ride on a layer of its own: a frame redraws only that.
  const movingLayer = make('canvas', {id: 'record-moving'});
  movingLayer.setAttribute('aria-hidden', 'true');
  // Both drawn in memory, as the stage's lines are: WebKitGTK's web process, with these two on the graphics card,
  // crashed in its cache of that card's resources after some loads of the page (the first call decides).
  for (const c of [canvas, movingLayer]) c.getContext('2d', {willReadFrequently: true});
  const hint = make('p', {id: 'record-hint', textContent: 'グラフをクリックすると、次の x の予想（白抜きの丸）を置けます。'});
  const graphText = make('div', {id: 'record-graph-text', className: 'visually-hidden'});
  panel.append(
    make('div', {className: 'record-bar'}, title, ...switches.map((s) => s.label)),
    make('div', {className: 'record-bar record-actions'}, copyButton, csvButton, printButton, closeButton, status),
    tableBox, make('figure', {className: 'record-graph'}, canvas, movingLayer, hint), graphText);

  let open = false;
  let layout = SIDE;
  let scale = 1;
  let graph = null;
  let moving = [];
  let texts = {tsv: '', csv: ''};
  let pending = {};  // the newest table, graph, moving point and switches not yet drawn
  let frame = 0;

  // The room the open panel takes: beside the window on a landscape viewport, below it on an upright one.
  function room(width, height) {
    if (!open) return {right: 0, below: 0};
    layout = width >= height ? SIDE : STACKED;
    panel.className = layout === SIDE ? 'side' : 'stacked';
    return layout === SIDE ? {right: SIDE.width, below: Math.max(0, SIDE.height - kHeight)} : {right: 0, below: STACKED.height};
  }

  const onDevicePixels = (v) => Math.round(v * (window.devicePixelRatio || 1)) / (window.devicePixelRatio || 1);

  // Called by the page's fit with the place and scale of the window: the panel follows it, the toggle goes in the
  // wider of the bars around both, at the corner across from the full-screen control.
  function place(left, top, windowScale) {
    scale = windowScale;
    if (open) {
      const x = layout === SIDE ? onDevicePixels(left + kWidth * scale) : left;
      const y = layout === SIDE ? top : onDevicePixels(top + kHeight * scale);
      panel.style.transform = `translate(${x}px, ${y}px) scale(${scale})`;
      sizeCanvas();
    }
    const side = left, above = top;
    const bar = Math.max(side, above);
    const size = Math.floor(Math.min(kLargest, bar - 2 * kMargin));
    toggle.hidden = size < kSmallest;
    toggle.classList.toggle('upright', side >= above);
    toggle.style.fontSize = `${Math.max(11, Math.min(16, Math.round(size * 0.42)))}px`;
    if (side >= above) {
      // The left bar's foot.
      Object.assign(toggle.style, {width: `${size}px`, height: '', top: '', bottom: `${kMargin}px`});
    } else {
      // The upper bar's left end.
      Object.assign(toggle.style, {width: '', height: `${size}px`, top: `${kMargin}px`, bottom: ''});
    }
  }

  function sizeCanvas(resolution) {
    const width = layout.graphWidth, height = (layout.graphWidth * kPanelHeight) / kPanelWidth;
    const ratio = resolution || scale * (window.devicePixelRatio || 1);
    const w = Math.round(width * ratio), h = Math.round(height * ratio);
    for (const c of [canvas, movingLayer]) {
      c.style.width = `${width}px`;
      c.style.height = `${height}px`;
      if (c.width !== w || c.height !== h) {
        c.width = w;
        c.height = h;
      }
    }
    drawGraph();
    drawMoving();
  }

  function setOpen(value) {
    if (open === value || Page.ended) return;
    open = value;
    panel.hidden = !open;
    root.classList.toggle('record-open', open);
    toggle.setAttribute('aria-pressed', String(open));
    // Closing with the focus inside the panel hands it back to the window, where the lesson's rules hold.
    if (!open && panel.contains(doc.activeElement)) Page.focusStage();
    Page.post(EVENT_OPEN, 0, open ? 1 : 0);
    // The window and whatever else sits in the bars are fitted anew.
    window.dispatchEvent(new Event('resize'));
  }

  function fillTable(t) {
    const header = make('tr');
    for (const cell of t.header) {
      const th = make('th', {textContent: cell});
      th.scope = 'col';
      header.append(th);
    }
    head.replaceChildren(header);
    body.replaceChildren(...t.rows.map((row) => {
      const tr = make('tr');
      row.forEach((cell, i) => {
        const el = make(i === 0 ? 'th' : 'td', {textContent: cell});
        if (i === 0) el.scope = 'row';
        tr.append(el);
      });
      return tr;
    }));
    texts = {tsv: t.tsv, csv: t.csv};
    tableBox.scrollTop = tableBox.scrollHeight;  // the newest row in view
  }

  const colour = (remaining) => (remaining ? COLOURS.remaining : COLOURS.covered);
  function fillDot(ctx, x, y, radius, fill) {
    ctx.beginPath();
    ctx.arc(x, y, radius, 0, 2 * Math.PI);
    ctx.fillStyle = fill;
    ctx.fill();
  }
  // A layer cleared and set to draw in panel units.
  function layer(c) {
    const ctx = c.getContext('2d');
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.clearRect(0, 0, c.width, c.height);
    const k = c.width / kPanelWidth;
    ctx.setTransform(k, 0, 0, k, 0, 0);
    return ctx;
  }

  function drawMoving() {
    const ctx = layer(movingLayer);
    for (const [x, y, remaining] of moving) {
      fillDot(ctx, x, y, 5, COLOURS.moving);
      fillDot(ctx, x, y, 2, colour(remaining));
    }
  }

  // The core's primitives, drawn as the desktop's painter draws them.
  function drawGraph() {
    const ctx = layer(canvas);
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, kPanelWidth, kPanelHeight);
    if (!graph) return;
    const g = graph;
    const line = (x1, y1, x2, y2) => {
      ctx.beginPath();
      ctx.moveTo(x1, y1);
      ctx.lineTo(x2, y2);
      ctx.stroke();
    };
    const dot = (x, y, radius, fill) => fillDot(ctx, x, y, radius, fill);
    const [[left, top], [right]] = [g.plot.slice(0, 2), g.plot.slice(2)];
    const [ox, oy] = g.origin;
    ctx.font = `12px ${FONT}`;
    ctx.lineWidth = 1;
    ctx.strokeStyle = COLOURS.grid;
    for (const [x1, y1, x2, y2] of g.grid) line(x1, y1, x2, y2);

    ctx.strokeStyle = '#000';
    ctx.fillStyle = '#000';
    ctx.lineWidth = 1.5;
    line(ox, oy, right + 10, oy);
    line(ox, oy, ox, top - 10);
    ctx.textAlign = 'center';
    ctx.textBaseline = 'top';
    for (const [x, y, label] of g.xTicks) {
      line(x, y, x, y + 4);
      if (label !== '0') ctx.fillText(label, x, y + 5);
    }
    ctx.textAlign = 'right';
    ctx.textBaseline = 'middle';
    for (const [x, y, label] of g.yTicks) {
      line(x, y, x - 4, y);
      if (label !== '0') ctx.fillText(label, x - 6, y);
    }
    ctx.textBaseline = 'top';
    ctx.fillText('O', ox - 4, oy + 3);
    ctx.fillText(g.xLabel, right + 20, oy + 20);
    ctx.textAlign = 'left';
    ctx.textBaseline = 'middle';
    ctx.fillText(g.yLabel, ox + 6, top - 18);

    ctx.lineWidth = 2;
    for (const [x1, y1, x2, y2, remaining] of g.segments) {
      ctx.strokeStyle = colour(remaining);
      line(x1, y1, x2, y2);
    }
    ctx.font = `16px ${FONT}`;
    ctx.textBaseline = 'alphabetic';
    for (const [x, y, remaining, text] of g.formulas) {
      ctx.fillStyle = colour(remaining);
      ctx.fillText(text, x, y);
    }
    for (const [x, y, remaining] of g.points) dot(x, y, 3.5, colour(remaining));
    if (g.prediction) {
      const [x, y] = g.prediction;
      ctx.beginPath();
      ctx.arc(x, y, 6.5, 0, 2 * Math.PI);
      ctx.strokeStyle = COLOURS.prediction;
      ctx.lineWidth = 2;
      ctx.stroke();
    }
  }

  // Drawn once a display frame, from the newest of each part: a continuous ride sends a message every frame of its
  // own, with the table and the graph only in those where they changed.
  function drawPending() {
    frame = 0;
    const {table: t, graph: g, moving: m, switches: states} = pending;
    pending = {};
    if (t) fillTable(t);
    if (g) {
      graph = g;
      if (graphText.textContent !== graph.text) graphText.textContent = graph.text;
      drawGraph();
    }
    if (m) {
      moving = m;
      drawMoving();
    }
    if (states) switches.forEach((s, i) => { s.input.checked = states[i] === 1; });
  }

  function say(text) {
    status.textContent = text;
  }

  // Where the page may write to the clipboard, it does; elsewhere the copy command puts the text there.
  async function copyTable() {
    const text = texts.tsv;
    try {
      if (navigator.clipboard && navigator.clipboard.writeText) {
        await navigator.clipboard.writeText(text);
        return say('表をコピーしました。表計算ソフトに貼り付けられます。');
      }
    } catch {
      // refused (no permission, not a secure context): the command below may still do it
    }
    let done = false;
    const put = (e) => {
      e.clipboardData.setData('text/plain', text);
      e.preventDefault();
      done = true;
    };
    doc.addEventListener('copy', put);
    try {
      doc.execCommand('copy');
    } catch {
      done = false;
    }
    doc.removeEventListener('copy', put);
    say(done ? '表をコピーしました。表計算ソフトに貼り付けられます。' : '表をコピーできませんでした。');
  }

  function saveCsv() {
    const blob = new Blob([texts.csv], {type: 'text/csv;charset=utf-8'});
    const url = URL.createObjectURL(blob);
    const link = make('a', {href: url, download: '表とグラフ.csv', hidden: true});
    doc.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    say('CSV ファイルを保存しました。');
  }

  toggle.addEventListener('mousedown', (e) => e.preventDefault());  // the lesson keeps the focus
  toggle.addEventListener('click', () => setOpen(!open));
  closeButton.addEventListener('click', () => setOpen(false));
  switches.forEach((s, i) => s.input.addEventListener('click', () => Page.post(EVENT_SWITCH, i, s.input.checked ? 1 : 0)));
  copyButton.addEventListener('click', copyTable);
  csvButton.addEventListener('click', saveCsv);
  printButton.addEventListener('click', () => window.print());
  // A click or tap on the graph: its place in panel units, for the core to turn into a prediction.
  canvas.addEventListener('click', (e) => {
    const r = canvas.getBoundingClientRect();
    if (r.width === 0 || r.height === 0) return;
    const x = ((e.clientX - r.left) / r.width) * kPanelWidth, y = ((e.clientY - r.top) / r.height) * kPanelHeight;
    Page.post(EVENT_PREDICT, Math.round(x * kPlaceScale), Math.round(y * kPlaceScale));
  });
  window.addEventListener('keydown', (e) => {
    if (e.key === 'F2' && !e.repeat && !e.altKey && !e.ctrlKey && !e.metaKey) {
      e.preventDefault();
      setOpen(!open);
    }
  });
  // On paper the graph is drawn finer than on the screen.
  window.addEventListener('beforeprint', () => { if (open) sizeCanvas(4); });
  window.addEventListener('afterprint', () => { if (open) sizeCanvas(); });

  Page.setCompanion({room, place});
  doc.body.append(toggle, panel);
  if (location.hash === '#record') setOpen(true);
  window.addEventListener('hashchange', () => { if (location.hash === '#record') setOpen(true); });

  return {
    // From the lesson's core (record_page.cpp): what the panel shows now, as JSON.
    show(message) {
      const m = JSON.parse(message);
      for (const part of ['table', 'graph', 'moving', 'switches']) if (m[part]) pending[part] = m[part];
      if (!frame) frame = requestAnimationFrame(drawPending);
    },
  };
})();
