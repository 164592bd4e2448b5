// The 表とグラフ panel: the ride's table and graph beside the window (below it on an upright screen), opened by a
// control in the bars around the window, by F2 or by #record in the address. It draws only what the lesson's
// core sends (its texts, the switches, the rows, the graph as a list of styled items in panel units, the text
// alternative) and passes clicks back in.
'use strict';

const RecordPanel = (() => {
  const doc = document;
  const root = doc.documentElement;
  const EVENT_OPEN = 10, EVENT_SWITCH = 11, EVENT_PREDICT = 12, EVENT_TEXTS = 13, EVENT_ENTER = 14, EVENT_CLEAR = 15,
    EVENT_REVEAL = 16, EVENT_GRAPH_SIZE = 17;  // record_page.h
  const kPlaceScale = 100;  // a prediction's place travels in hundredths of panel units
  const kPanelWidth = 480, kPanelHeight = 380;  // the core's panel units (record/graph.h)
  const kGap = 8;  // CSS px between the panel's parts
  const kTableRows = 5;  // rows of the table that stay in view over a graph below it, the header's counted
  // The companions' face, as the page's style sheet names it (page.css).
  const FONT = getComputedStyle(root).getPropertyValue('--companion-font').trim() || 'sans-serif';

  const make = (tag, props = {}, ...children) => {
    const el = doc.createElement(tag);
    Object.assign(el, props);
    el.append(...children);
    return el;
  };

  // The core's texts by name (record/panel_texts.cpp), there before the lesson is ready and the panel can open.
  let texts = {};
  const named = [];  // [element, text's name, attribute or none for the element's text]
  const say = (el, key, attribute) => named.push([el, key, attribute]);

  // The toggle, which the teacher's strip (time_bar.js) takes in; the keyboard has F2 too.
  const toggle = make('button', {type: 'button', id: 'record-toggle', tabIndex: -1});
  say(toggle, 'title');
  toggle.setAttribute('aria-pressed', 'false');
  toggle.setAttribute('aria-controls', 'record');

  const panel = make('section', {id: 'record', hidden: true, lang: 'ja'});
  panel.setAttribute('aria-labelledby', 'record-title');
  const title = make('h2', {id: 'record-title'});
  say(title, 'title');
  // The switches as the core lists them, made at its first message: record-line, record-formula, ...
  const switchBar = make('div', {className: 'record-bar'}, title);
  const switches = new Map();
  const action = (id, key) => {
    const button = make('button', {type: 'button', id, className: 'record-action'});
    say(button, key);
    return button;
  };
  const copyButton = action('record-copy', 'copy');
  const csvButton = action('record-csv', 'saveCsv');
  const printButton = action('record-print', 'print');
  const worksheetButton = action('record-worksheet-print', 'worksheet');
  const closeButton = action('record-close', 'close');
  // 大きく: the panel takes more of the screen and its text grows, for a projector at the back of the room.
  const largerButton = action('record-larger', 'larger');
  largerButton.setAttribute('aria-pressed', 'false');
  const status = make('p', {id: 'record-status'});
  status.setAttribute('role', 'status');
  const caption = make('caption');
  say(caption, 'tableName');
  const table = make('table', {id: 'record-table'}, caption);
  const head = table.createTHead();
  const body = table.createTBody();
  const tableBox = make('div', {className: 'record-table-box'}, table);
  // The horizontal table on paper: the core's blocks of columns, one under the other; shown only in print.
  const printBox = make('div', {id: 'record-print-blocks'});
  const canvas = make('canvas', {id: 'record-graph'});
  canvas.setAttribute('role', 'img');
  say(canvas, 'graphName', 'aria-label');
  canvas.setAttribute('aria-describedby', 'record-graph-text');
  // The moving point of a continuous ride on a layer of its own: a frame redraws only that.
  const movingLayer = make('canvas', {id: 'record-moving'});
  movingLayer.setAttribute('aria-hidden', 'true');
  // Both drawn in memory, as the stage's lines are: WebKitGTK's web process, with these two on the graphics card,
  // crashed in its cache of that card's resources after some loads of the page (the first call decides).
  for (const c of [canvas, movingLayer]) c.getContext('2d', {willReadFrequently: true});
  const hint = make('p', {id: 'record-hint'});
  say(hint, 'hint');
  // The keyboard's way to a prediction: x and y typed, Enter or the button places it.
  const field = (id, key) => {
    const input = make('input', {type: 'text', id, inputMode: 'decimal', autocomplete: 'off', size: 5});
    const label = make('label', {htmlFor: id});
    say(label, key);
    return {input, label};
  };
  const predictX = field('record-predict-x', 'predictX');
  const predictY = field('record-predict-y', 'predictY');
  const predictButton = make('button', {type: 'submit', id: 'record-predict', className: 'record-action'});
  say(predictButton, 'predictAdd');
  const clearButton = action('record-clear', 'predictClear');
  // Why a typed prediction was not placed, read out as it appears and tied to both fields.
  const predictMessage = make('p', {id: 'record-predict-message'});
  predictMessage.setAttribute('aria-live', 'polite');
  for (const f of [predictX, predictY]) f.input.setAttribute('aria-describedby', 'record-predict-message');
  const predictForm = make('form', {id: 'record-predict-form'}, predictX.label, predictX.input, predictY.label,
    predictY.input, predictButton, clearButton, predictMessage);
  const lengths = make('p', {id: 'record-lengths'});
  say(lengths, 'lengths');
  const graphText = make('div', {id: 'record-graph-text', className: 'visually-hidden'});
  panel.append(
    switchBar,
    make('div', {className: 'record-bar record-actions'}, copyButton, csvButton, printButton, worksheetButton,
      largerButton, closeButton, status),
    make('div', {className: 'record-middle'}, tableBox, printBox,
      make('figure', {className: 'record-graph'}, canvas, movingLayer, predictForm, hint, lengths)), graphText);

  // The ワークシート: a page of its own, shown only in print, made from the core's worksheet when it is printed.
  const sheet = make('section', {id: 'record-worksheet', lang: 'ja', hidden: true});
  let worksheet = null;

  let open = false;
  let large = false;
  let laid = null;  // the core's layout of the window and the panel, CSS px
  let shape = {lines: 2, horizontal: false, tallRows: 0};  // the table's, as the core gave it: the layout makes room for it
  let graphWidth = 0;  // CSS px
  let graph = null;
  let moving = [];
  let tableTexts = {tsv: '', csv: ''};
  let newest = null;  // the table's orientation and newest line last brought into view
  let pending = {};  // the newest table, graph, moving point and switches not yet drawn
  let frame = 0;

  // The window and the open panel laid out by the lesson's core in one pass; none while closed or before the
  // lesson's code runs.
  function layout(width, height) {
    if (!open || typeof Module !== 'object' || !Module.calledRun || !Module._lesson_panel_layout) return null;
    laid = JSON.parse(Module.UTF8ToString(Module._lesson_panel_layout(width, height, large ? 1 : 0, shape.lines,
      shape.horizontal ? 1 : 0, shape.tallRows)));
    return laid;
  }

  // Called by the page's fit with the window's placement: the panel takes the place the core gave it. Its toggle is
  // in the teacher's strip (time_bar.js).
  function place() {
    if (open && laid) {
      const p = laid.panel;
      Object.assign(panel.style, {transform: `translate(${onDevicePixels(p.left)}px, ${onDevicePixels(p.top)}px)`,
        width: `${p.width}px`, height: `${p.height}px`});
      panel.style.setProperty('--record-text', `${laid.textPx}px`);
      panel.style.setProperty('--record-row', `${Math.round(laid.textPx * laid.rowLeading)}px`);
      panel.style.setProperty('--record-control', `${laid.controlPx}px`);
      panel.style.setProperty('--record-target', `${laid.targetPx}px`);
      sizeCanvas();
    }
  }

  const onDevicePixels = (v) => Math.round(v * (window.devicePixelRatio || 1)) / (window.devicePixelRatio || 1);

  // The graph in what the table leaves of the panel's middle: beside the table or under it as the core's layout
  // says, never narrower than the layout's least (its labels would crowd) nor so large that fewer than four rows of
  // the table show. Its labels are asked of the core at the size the text has.
  function sizeCanvas(resolution) {
    const middle = panel.querySelector('.record-middle');
    const figure = panel.querySelector('.record-graph');
    const wide = Boolean(laid) && laid.graphBeside;
    const least = laid ? Math.min(laid.graphPx, middle.clientWidth) : 0;
    middle.classList.toggle('across', wide);
    // A screen too small for it all: the panel scrolls, the table keeps its rows over the graph.
    panel.classList.toggle('scrolls', Boolean(laid) && laid.scrolls);
    // Beside it, the table scrolls rather than take the graph's least width; a horizontal one over the graph scrolls
    // its further rows rather than take the graph's least height.
    tableBox.style.maxWidth = wide ? `${Math.max(0, middle.clientWidth - least - kGap)}px` : '';
    tableBox.style.maxHeight = laid?.tablePx ? `${Math.floor(laid.tablePx)}px` : '';
    const row = parseFloat(panel.style.getPropertyValue('--record-row')) || 20;
    let width;
    if (wide) {
      // Beside the table, which keeps the width of its columns. The notes under the graph wrap to the graph's
      // width: measured once more at the width they first give.
      const across = middle.clientWidth - tableBox.offsetWidth - kGap;
      width = across;
      for (let pass = 0; pass < 2; pass++) {
        figure.style.width = `${Math.max(120, Math.floor(width))}px`;
        const below = figure.offsetHeight - canvas.offsetHeight;  // the fields, the hint and the lengths
        width = Math.min(across, ((middle.clientHeight - below) * kPanelWidth) / kPanelHeight);
      }
    } else {
      figure.style.width = `${middle.clientWidth}px`;
      const below = figure.offsetHeight - canvas.offsetHeight;
      // Scrolling, the panel's height is its content's: the graph takes the width. Under a horizontal table, as
      // tall as its rows, the graph takes what they leave; under an upright one, what a few rows leave.
      const table = tableBox.classList.contains('horizontal') ? tableBox.offsetHeight : kTableRows * row;
      width = laid && laid.scrolls ? middle.clientWidth
        : Math.min(middle.clientWidth, ((middle.clientHeight - below - table - kGap) * kPanelWidth) / kPanelHeight);
    }
    width = Math.max(120, least, Math.floor(width));
    const height = (width * kPanelHeight) / kPanelWidth;
    const ratio = resolution || (window.devicePixelRatio || 1);
    const w = Math.round(width * ratio), h = Math.round(height * ratio);
    for (const c of [canvas, movingLayer]) {
      c.style.width = `${width}px`;
      c.style.height = `${height}px`;
      if (c.width !== w || c.height !== h) {
        c.width = w;
        c.height = h;
      }
    }
    if (wide) figure.style.width = `${width}px`;
    if (!resolution && laid && width !== graphWidth) {
      graphWidth = width;
      Page.post(EVENT_GRAPH_SIZE, Math.round(width * 100), Math.round(laid.textPx * 100));
    }
    drawGraph();
    drawMoving();
    showNewest();
  }

  function setOpen(value) {
    if (open === value || Page.ended) return;
    open = value;
    panel.hidden = !open;
    root.classList.toggle('record-open', open);
    toggle.setAttribute('aria-pressed', String(open));
    // Closing with the focus inside the panel hands it back to the window, where the lesson's rules hold.
    if (!open && panel.contains(doc.activeElement)) Page.focusStage();
    newest = null;  // a panel opened anew shows the newest second
    Page.post(EVENT_OPEN, 0, open ? 1 : 0);
    // The window and whatever else sits in the bars are fitted anew.
    window.dispatchEvent(new Event('resize'));
  }

  // The core's grid: upright, its first row is the header; horizontal, each row starts with its header. A hidden
  // cell of the マスク mode is a button that reveals it.
  function fillTable(t) {
    const cellOf = (cell, scope) => {
      const el = make(scope ? 'th' : 'td');
      if (scope) el.scope = scope;
      if (cell.masked) {
        const reveal = make('button', {type: 'button', className: 'record-reveal', textContent: cell.text});
        reveal.addEventListener('click', () => Page.post(EVENT_REVEAL, cell.tenths, 0));
        el.append(reveal);
      } else if (scope && cell.lines && cell.lines.length > 1) {
        // The core's two lines, each whole; the space keeps the header's text as it is for whoever reads it.
        el.append(...cell.lines.flatMap((line, i) => [...(i ? [' ', make('br')] : []), line]));
      } else {
        el.textContent = cell.text;
      }
      return el;
    };
    const rows = t.cells.map((row, r) => make('tr', {}, ...row.map((cell, c) =>
      cellOf(cell, !t.horizontal && r === 0 ? 'col' : c === 0 ? 'row' : cell.header ? 'col' : ''))));
    table.classList.toggle('horizontal', t.horizontal);
    tableBox.classList.toggle('horizontal', t.horizontal);
    head.replaceChildren(...(t.horizontal ? [] : rows.slice(0, 1)));
    body.replaceChildren(...(t.horizontal ? rows : rows.slice(1)));
    table.dataset.newest = t.newest;
    tableTexts = {tsv: t.tsv, csv: t.csv};
    printBox.replaceChildren(...(t.horizontal && t.print ? t.print.map((block) => make('table', {},
      make('tbody', {}, ...[block.header, ...block.rows].map((line) => make('tr', {},
        ...line.map((text, c) => (c === 0 ? make('th', {scope: 'row', textContent: text}) : make('td', {textContent: text}))))))))
      : []));
    // Only where the ride reached a new second (or the table turned): a teacher's own scroll stays otherwise.
    const now = `${t.horizontal}:${t.newest}`;
    if (now !== newest) {
      newest = now;
      showNewest();
    }
    // The core's shape of it: its columns; horizontal, its rows and those whose header it wrote in two lines.
    const lines = !t.cells.length ? 2 : t.horizontal ? t.cells.length : t.cells[0].length;
    const tallRows = t.horizontal ? t.cells.filter((row) => row[0]?.lines).length : 0;
    if (lines !== shape.lines || t.horizontal !== shape.horizontal || tallRows !== shape.tallRows) {
      shape = {lines, horizontal: t.horizontal, tallRows};
      if (open) window.dispatchEvent(new Event('resize'));  // laid out again with room for the table
    }
  }

  // The ride's newest second in view, as the core marks it: its row, or, horizontal, its column, clear of the
  // sticky headers; the box scrolled no further than that needs.
  function showNewest() {
    const at = Number(table.dataset.newest);
    if (!(at >= 0)) return;
    const horizontal = table.classList.contains('horizontal');
    // Horizontal, the first series' value in the newest column: what the ride has just shown.
    const cell = horizontal ? (body.rows[1] || body.rows[0])?.cells[at] : (at === 0 ? head.rows[0] : body.rows[at - 1])?.cells[0];
    if (!cell) return;
    const box = tableBox.getBoundingClientRect(), r = cell.getBoundingClientRect();
    if (horizontal) {
      const left = r.left - box.left - tableBox.clientLeft + tableBox.scrollLeft;
      const sticky = body.rows[0].cells[0].getBoundingClientRect().width;
      if (left < tableBox.scrollLeft + sticky) tableBox.scrollLeft = left - sticky;
      else if (left + r.width > tableBox.scrollLeft + tableBox.clientWidth) tableBox.scrollLeft = left + r.width - tableBox.clientWidth;
    }
    const top = r.top - box.top - tableBox.clientTop + tableBox.scrollTop;
    const sticky = !horizontal && head.rows[0] ? head.rows[0].getBoundingClientRect().height : 0;
    if (top < tableBox.scrollTop + sticky) tableBox.scrollTop = top - sticky;
    else if (top + r.height > tableBox.scrollTop + tableBox.clientHeight) tableBox.scrollTop = top + r.height - tableBox.clientHeight;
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

  // One of the core's styled items (record/drawing.h), drawn as the desktop's painter draws it.
  function drawItem(ctx, item) {
    ctx.fillStyle = ctx.strokeStyle = item.colour;
    ctx.beginPath();
    switch (item.kind) {
      case 'line':
        ctx.lineWidth = item.size;
        ctx.moveTo(item.x, item.y);
        ctx.lineTo(item.x2, item.y2);
        ctx.stroke();
        break;
      case 'dot':
        ctx.arc(item.x, item.y, item.size, 0, 2 * Math.PI);
        ctx.fill();
        break;
      case 'square':
        ctx.fillRect(item.x - item.size, item.y - item.size, 2 * item.size, 2 * item.size);
        break;
      case 'ring':
        ctx.lineWidth = item.size;
        ctx.arc(item.x, item.y, item.radius, 0, 2 * Math.PI);
        ctx.stroke();
        break;
      case 'text':
        ctx.font = `${item.size}px ${FONT}`;
        ctx.textAlign = item.align;
        ctx.textBaseline = item.baseline;
        ctx.fillText(item.text, item.x, item.y);
        break;
    }
  }

  function drawMoving() {
    const ctx = layer(movingLayer);
    for (const item of moving) drawItem(ctx, item);
  }

  function drawGraph() {
    const ctx = layer(canvas);
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, kPanelWidth, kPanelHeight);
    if (graph) for (const item of graph.items) drawItem(ctx, item);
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
      canvas.dataset.plot = JSON.stringify(graph.plot);
      drawGraph();
    }
    if (m) {
      moving = m;
      drawMoving();
    }
    if (states) showSwitches(states);
  }

  // The switches in the core's order; made once, then only ticked or not as the core says.
  function showSwitches(states) {
    for (const s of states) {
      let input = switches.get(s.key);
      if (!input) {
        input = make('input', {type: 'checkbox', id: `record-${s.key}`});
        input.addEventListener('click', () => Page.post(EVENT_SWITCH, s.index, input.checked ? 1 : 0));
        switches.set(s.key, input);
        switchBar.append(make('label', {className: 'record-switch'}, input, make('span', {textContent: s.caption})));
      }
      input.checked = s.on;
    }
  }

  function tell(key) {
    status.textContent = texts[key];
  }

  // Where the page may write to the clipboard, it does; elsewhere the copy command puts the text there.
  async function copyTable() {
    const text = tableTexts.tsv;
    try {
      if (navigator.clipboard && navigator.clipboard.writeText) {
        await navigator.clipboard.writeText(text);
        return tell('copied');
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
    tell(done ? 'copied' : 'copyFailed');
  }

  function printWorksheet() {
    if (!worksheet) return;
    const w = worksheet;
    const cellsOf = (head, cells) => make('tr', {}, make('th', {scope: 'row', textContent: head}),
      ...cells.map((text) => make('td', {textContent: text})));
    const blank = make('table', {className: 'worksheet-table'}, make('tbody', {},
      cellsOf(w.header[0], w.xs), cellsOf(w.header[1], w.xs.map((x, i) => (i === 0 ? w.firstY : '')))));
    const grid = make('canvas', {className: 'worksheet-graph'});
    const k = 4;  // finer than the sheet shows it
    grid.width = kPanelWidth * k;
    grid.height = kPanelHeight * k;
    const ctx = grid.getContext('2d', {willReadFrequently: true});
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, grid.width, grid.height);
    ctx.setTransform(k, 0, 0, k, 0, 0);
    for (const item of w.items) drawItem(ctx, item);
    sheet.replaceChildren(make('h1', {textContent: w.title}), make('p', {className: 'worksheet-name', textContent: w.nameLine}),
      make('p', {className: 'worksheet-lengths', textContent: w.lengths}), blank, grid,
      make('ol', {}, ...w.questions.map((q) => make('li', {textContent: q}))));
    root.classList.add('record-worksheet');
    window.print();
  }

  function saveCsv() {
    const blob = new Blob([tableTexts.csv], {type: 'text/csv;charset=utf-8'});
    const url = URL.createObjectURL(blob);
    const link = make('a', {href: url, download: texts.csvFileName, hidden: true});
    doc.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    // The page cannot know whether the browser saved it (it may ask, or hold back a second download).
    tell('csvHandedOver');
  }

  toggle.addEventListener('mousedown', (e) => e.preventDefault());  // the lesson keeps the focus
  toggle.addEventListener('click', () => setOpen(!open));
  closeButton.addEventListener('click', () => setOpen(false));
  largerButton.addEventListener('click', () => {
    large = !large;
    largerButton.setAttribute('aria-pressed', String(large));
    window.dispatchEvent(new Event('resize'));
  });
  // What was typed stays until the core has placed it; where it refuses, it says why.
  const refuse = (why) => {
    predictMessage.textContent = why;
    for (const f of [predictX, predictY]) f.input.setAttribute('aria-invalid', 'true');
  };
  predictForm.addEventListener('submit', (e) => {
    e.preventDefault();
    const x = Number(predictX.input.value.trim()), y = Number(predictY.input.value.trim());
    if (predictX.input.value.trim() === '' || predictY.input.value.trim() === '' || !Number.isFinite(x) ||
        !Number.isFinite(y) || Math.abs(x) > 1e6 || Math.abs(y) > 1e6) return refuse(texts.predictNumbers);
    Page.post(EVENT_ENTER, Math.round(x * 10), Math.round(y));
  });
  clearButton.addEventListener('click', () => Page.post(EVENT_CLEAR, 0, 0));
  copyButton.addEventListener('click', copyTable);
  csvButton.addEventListener('click', saveCsv);
  printButton.addEventListener('click', () => window.print());
  worksheetButton.addEventListener('click', printWorksheet);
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
  window.addEventListener('afterprint', () => {
    root.classList.remove('record-worksheet');
    if (open) sizeCanvas();
  });

  Page.setCompanion({layout, place});
  // The bars wrap to more or fewer lines as the panel's size and text change, or as the page is first shown, and the
  // table widens with a column: the graph and the table share what is left.
  const resized = new ResizeObserver(() => { if (open && laid) sizeCanvas(); });
  resized.observe(panel.querySelector('.record-middle'));
  resized.observe(tableBox);
  Page.post(EVENT_TEXTS, 0, 0);
  doc.body.append(toggle, panel, sheet);
  if (location.hash === '#record') setOpen(true);
  window.addEventListener('hashchange', () => { if (location.hash === '#record') setOpen(true); });

  return {
    // From the lesson's core (record_page.cpp): what the panel shows now, as JSON.
    show(message) {
      const m = JSON.parse(message);
      if (m.worksheet) {
        worksheet = m.worksheet;
        return;
      }
      if (m.entry) {
        if (!m.entry.placed) return refuse(m.entry.why);
        predictX.input.value = predictY.input.value = predictMessage.textContent = '';
        for (const f of [predictX, predictY]) f.input.removeAttribute('aria-invalid');
        return;
      }
      if (m.texts) {
        texts = m.texts;
        for (const [el, key, attribute] of named) {
          if (attribute) el.setAttribute(attribute, texts[key]);
          else el.textContent = texts[key];
        }
        return;
      }
      for (const part of ['table', 'graph', 'moving', 'switches']) if (m[part]) pending[part] = m[part];
      if (!frame) frame = requestAnimationFrame(drawPending);
    },
  };
})();
