// Fingers' targets: each check box's caption is part of its label already, so a tap on "W" ticks W. A box whose
// label is less than a finger's 44 pixels high or wide gets a transparent reach of its own label beside it, in
// the picture where no other control is, drawing nothing: the window's pixels stay as they are.
'use strict';

(() => {
  const kTarget = 44;  // window pixels: at least as many CSS px at any scale the stage is shown at
  const {kWidth, kHeight} = Stage;  // window pixels
  const root = document.documentElement;

  // Where the page placed a control, hidden or not, read from the place it was given.
  const px = (value) => Number.parseFloat(value) || 0;
  const rectOf = (el) => {
    const left = px(el.style.left), top = px(el.style.top);
    return {left, top, right: left + px(el.style.width), bottom: top + px(el.style.height)};
  };
  const meets = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  const inWindow = (r) => r.left >= 0 && r.top >= 0 && r.right <= kWidth && r.bottom <= kHeight;

  // The part of a label that the controls in front of it leave free, along the lines through its middle.
  function uncovered(box, front) {
    const r = {...box};
    const cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    for (const o of front.filter((o) => meets(o, box))) {
      if (o.left <= cx && cx < o.right) {
        if (o.top > r.top && o.top < r.bottom) r.bottom = o.top;
        if (o.bottom > r.top && o.bottom < r.bottom) r.top = o.bottom;
      }
      if (o.top <= cy && cy < o.bottom) {
        if (o.left > r.left && o.left < r.right) r.right = o.left;
        if (o.right > r.left && o.right < r.right) r.left = o.right;
      }
    }
    return r;
  }

  // The strip a label lacks on one side, or null where it would leave the window or meet another control.
  function strip(box, side, need, others) {
    const r = {...box};
    if (side === 'above') [r.top, r.bottom] = [box.top - need, box.top];
    if (side === 'below') [r.top, r.bottom] = [box.bottom, box.bottom + need];
    if (side === 'left') [r.left, r.right] = [box.left - need, box.left];
    if (side === 'right') [r.left, r.right] = [box.right, box.right + need];
    return inWindow(r) && !others.some((o) => meets(r, o)) ? r : null;
  }

  function reach(label, r) {
    const input = label.querySelector('input');
    // A label of the box's own, so that the browser ticks it as from the caption, with no script forwarding clicks.
    const extra = document.createElement('label');
    extra.className = 'reach';
    extra.htmlFor = input.id;
    extra.setAttribute('aria-hidden', 'true');
    Object.assign(extra.style, {left: `${r.left}px`, top: `${r.top}px`, width: `${r.right - r.left}px`,
      height: `${r.bottom - r.top}px`});
    // The picture's presses keep the focus where it is; this one does what a press on a label does.
    extra.addEventListener('mousedown', (e) => e.stopPropagation());
    // In the picture, so below every control. (Any element after the label among the controls makes Chromium
    // paint a corner of the numbers' box a shade lighter.) Being earlier in the page, it is the box's first
    // label: its caption's label is the one that holds it.
    document.getElementById('scene').append(extra);
  }

  function extend() {
    const stage = document.getElementById('lesson');
    if (!stage || stage.querySelector('.reach')) return;
    const controls = [...stage.children].filter((el) => el.id !== 'scene');
    for (const label of controls.filter((el) => el.matches('label.check'))) {
      const others = controls.filter((el) => el !== label).map(rectOf);
      const box = uncovered(rectOf(label), controls.slice(controls.indexOf(label) + 1).map(rectOf));
      const high = box.bottom - box.top, wide = box.right - box.left;
      // The room above or below, else half on each side; likewise across.
      for (const [short, sides] of [[kTarget - high, ['above', 'below']], [kTarget - wide, ['left', 'right']]]) {
        if (short <= 0) continue;
        const whole = sides.map((side) => strip(box, side, short, others)).find(Boolean);
        const halves = sides.map((side, i) => strip(box, side, i ? Math.floor(short / 2) : Math.ceil(short / 2), others));
        for (const r of whole ? [whole] : halves.filter(Boolean)) reach(label, r);
      }
    }
  }

  // The controls are all there once the lesson is shown; the change is seen before any input reaches the page.
  new MutationObserver(() => {
    if (root.dataset.lesson === 'ready') extend();
  }).observe(root, {attributes: true, attributeFilter: ['data-lesson']});
})();
