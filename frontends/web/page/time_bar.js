// The teacher's control strip outside the stage, on the side with the more room (stage.js): 表とグラフ, 全画面 and
// the time controls, each drawn as the lesson's core says (caption, name, whether it takes a click). After the
// lesson's own controls in the tab order; its clicks and keys join the lesson's queue like the lesson's events.
'use strict';

const TimeBar = (() => {
  const doc = document;
  const root = doc.documentElement;
  const EVENT_USE = 20;  // time_bar_page.h
  // The core's items, in its order (window/time_bar.h).
  const PANEL = 0, FULLSCREEN = 1, GOTO = 5, REALTIME = 6;
  const kItems = 7;

  const strip = doc.createElement('div');
  strip.id = 'time-bar';
  strip.setAttribute('role', 'toolbar');
  strip.lang = 'ja';
  const controls = [];
  const keys = [];

  const button = (item) => {
    const b = doc.createElement('button');
    b.type = 'button';
    b.className = 'time-bar-button';
    b.addEventListener('click', () => Page.post(EVENT_USE, item, 0));
    return b;
  };
  // The one whole second to go to: a slider of 0 to 25, its value written beside it.
  const slider = doc.createElement('input');
  slider.type = 'range';
  slider.id = 'time-bar-second';
  slider.min = '0';
  slider.max = '25';
  slider.step = '1';
  const shown = doc.createElement('output');
  shown.id = 'time-bar-shown';
  shown.htmlFor = slider.id;
  const secondBox = doc.createElement('label');
  secondBox.className = 'time-bar-second';
  secondBox.append(slider, shown);
  let unit = '';  // the core's, with its first message
  slider.addEventListener('input', () => { shown.textContent = `${slider.value} ${unit}`; });
  slider.addEventListener('change', () => Page.post(EVENT_USE, GOTO, Number(slider.value)));

  for (let item = 0; item < kItems; item++) {
    if (item === PANEL) controls[item] = doc.getElementById('record-toggle');
    else if (item === FULLSCREEN) controls[item] = doc.getElementById('fullscreen');  // absent without the API
    else if (item === GOTO) controls[item] = slider;
    else controls[item] = button(item);
    const el = controls[item];
    if (!el) continue;
    el.tabIndex = 0;  // after the lesson's controls: the strip follows the stage in the page
    strip.append(item === GOTO ? secondBox : el);
  }
  controls[2].id = 'time-bar-pause';
  controls[3].id = 'time-bar-back';
  controls[4].id = 'time-bar-forward';
  controls[REALTIME].id = 'time-bar-realtime';

  // Below the stage in a row, or right of it in a column; in the letterbox, or in the room the stage gave up.
  function place() {
    const {strip: bar} = Page.placement();
    const width = root.clientWidth, height = root.clientHeight;
    strip.classList.toggle('column', !bar.row);
    Object.assign(strip.style, bar.row
      ? {left: '0px', top: `${height - bar.depth}px`, width: `${width}px`, height: `${bar.depth}px`}
      : {left: `${width - bar.depth}px`, top: '0px', width: `${bar.depth}px`, height: `${height}px`});
  }

  // The strip's keys; a letter or an arrow is left to a box that takes typing, and to the slider.
  const typingBox = (el) => el instanceof HTMLInputElement && (el.type !== 'checkbox');
  window.addEventListener('keydown', (e) => {
    if (Page.ended || e.altKey || e.ctrlKey || e.metaKey || e.repeat && !e.key.startsWith('Page')) return;
    const key = e.key.length === 1 ? e.key.toLowerCase() : e.key;
    const shortcut = keys.find((k) => k.key === key);
    if (!shortcut || shortcut.item === PANEL) return;  // F2 is the panel's own
    if (shortcut.typing && typingBox(doc.activeElement)) return;
    e.preventDefault();
    Page.post(EVENT_USE, shortcut.item, 0);
  });
  Page.onFit(place);  // after each fit: the strip's side follows the window and an open panel
  // A press keeps the lesson's focus where it is, as the panel's toggle does; Tab still reaches the strip.
  strip.addEventListener('mousedown', (e) => { if (e.target !== slider) e.preventDefault(); });
  place();
  doc.body.append(strip);

  return {
    name(text) { strip.setAttribute('aria-label', text); },
    key(key, item, typing) { keys.push({key, item, typing}); },
    // One control as the core has it. The panel's toggle keeps its pressed state, which the page knows; the
    // full-screen control draws its icon and name as the core gives them for the state the page told it.
    set(item, caption, name, tip, enabled, checked, second) {
      const el = controls[item];
      if (!el) return;
      if (item === FULLSCREEN) return FullScreen.draw(checked, name);
      if (item === GOTO) {
        unit = caption;
        if (doc.activeElement !== slider) slider.value = String(second);
        shown.textContent = `${slider.value} ${unit}`;
        slider.disabled = !enabled;
      } else {
        if (el.textContent !== caption) el.textContent = caption;
        if (item !== PANEL) el.disabled = !enabled;
        if (item === REALTIME) el.setAttribute('aria-pressed', String(checked));
      }
      if (item !== PANEL) el.setAttribute('aria-label', name);
      el.title = tip;
    },
    place,
  };
})();
