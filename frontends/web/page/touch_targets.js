// Fingers' targets: each check box's caption is part of its label already, so a tap on "W" ticks W. A check box or
// number box smaller than it needs at the scale the window is shown at gets a transparent reach of its own label
// beside it, in the picture where no other control is, drawing nothing: the window's pixels stay as they are.
// What holds, in CSS px: where the window is at scale 1 or more, every check box is at least 44 high and wide.
// Below, each check box and number box has 24 where the window has room for it, and all the room there is where it
// has not: the check boxes have 24 down to a scale of 0.39 (W, 56 pixels wide, has only the window's edge beside
// it); the number boxes, 25 pixels high with the window's edge 6 pixels below them and the numbers' box above, whose
// foot below its caption they may take, from 0.68. The buttons, 41 pixels high and 7 apart, have 24 from 0.59, and
// keep 24 px circles clear of each other to 0.5.
'use strict';

(() => {
  const kFinger = 44;  // window pixels, each at least a CSS px where the window is at scale 1 or more
  const kLeast = 24;   // CSS px: the least target wherever the layout leaves room for it
  const kSnap = 1;     // CSS px: a scaled target's edges fall on whole device pixels, which may take half of one each
  const kFoot = 6;     // window pixels of the numbers' box below its caption's text, which the number boxes may take
  const {kWidth, kHeight} = Stage;  // window pixels
  const root = document.documentElement;

  // Where the page placed a control, hidden or not, read from the place it was given.
  const px = (value) => Number.parseFloat(value) || 0;
  const rectOf = (el) => {
    const left = px(el.style.left), top = px(el.style.top);
    return {left, top, right: left + px(el.style.width), bottom: top + px(el.style.height)};
  };
  const meets = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

  // The part of a control that the controls in front of it leave free, along the lines through its middle.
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

  // The window pixels free on one side of a box, along its whole length, before the window's edge or another
  // control (or reach) that reaches past the box on that side.
  function room(box, side, others) {
    const vertical = side === 'above' || side === 'below';
    let free = {above: box.top, below: kHeight - box.bottom, left: box.left, right: kWidth - box.right}[side];
    for (const o of others) {
      if (vertical ? !(o.left < box.right && box.left < o.right) : !(o.top < box.bottom && box.top < o.bottom)) continue;
      const gap = {above: o.top < box.top && box.top - o.bottom, below: o.bottom > box.bottom && o.top - box.bottom,
        left: o.left < box.left && box.left - o.right, right: o.right > box.right && o.left - box.right}[side];
      if (gap !== false) free = Math.min(free, Math.max(0, gap));
    }
    return free;
  }

  function strip(box, side, size) {
    const r = {...box};
    if (side === 'above') [r.top, r.bottom] = [box.top - size, box.top];
    if (side === 'below') [r.top, r.bottom] = [box.bottom, box.bottom + size];
    if (side === 'left') [r.left, r.right] = [box.left - size, box.left];
    if (side === 'right') [r.left, r.right] = [box.right, box.right + size];
    return r;
  }

  // What a box lacks along one line, from the room on its two sides: all of it on the first side that has it,
  // else as evenly as the room on each side allows.
  function share(short, rooms) {
    if (rooms[0] >= short) return [short, 0];
    if (rooms[1] >= short) return [0, short];
    const second = Math.min(rooms[1], short - Math.min(rooms[0], Math.ceil(short / 2)));
    return [Math.min(rooms[0], short - second), second];
  }

  function reach(control, r, front = false) {
    // A label of the control's own, so that the browser ticks or focuses it as from its caption, with no script
    // forwarding clicks.
    const extra = document.createElement('label');
    extra.className = front ? 'reach front' : 'reach';
    extra.htmlFor = control.id;
    extra.setAttribute('aria-hidden', 'true');
    Object.assign(extra.style, {left: `${r.left}px`, top: `${r.top}px`, width: `${r.right - r.left}px`,
      height: `${r.bottom - r.top}px`});
    // The picture's presses keep the focus where it is; this one does what a press on a label does.
    extra.addEventListener('mousedown', (e) => e.stopPropagation());
    // In the picture, so below every control, or raised in front of them by its style where it takes the foot of
    // one. (Any element after the label among the controls makes Chromium paint a corner of the numbers' box a
    // shade lighter.) Being earlier in the page, it is a check box's first label: its caption's label is the one
    // that holds it.
    document.getElementById('scene').append(extra);
    return r;
  }

  let made = '';  // the sizes the reaches were made for

  // The reaches for the scale the window is shown at, in window pixels: a finger's 44 for a check box, or more
  // where 24 CSS px need more; 24 CSS px for a number box.
  function extend() {
    const stage = document.getElementById('lesson');
    if (!stage || Page.ended) return;
    const {scale} = Stage.placement(Page.box());
    const least = Math.ceil((kLeast + kSnap) / scale);
    const needs = {check: Math.max(kFinger, least), number: least};
    if (`${needs.check},${needs.number}` === made) return;
    made = `${needs.check},${needs.number}`;
    for (const old of stage.querySelectorAll('.reach')) old.remove();
    const controls = [...stage.children].filter((el) => el.matches('button, label, input'));
    const rects = controls.map(rectOf);
    const reaches = [], taken = [];
    // The number boxes first: what they take of the numbers' box's foot is then in front of it.
    const number = (i) => controls[i].matches('input.number');
    const order = [...controls.keys()].sort((a, b) => number(b) - number(a));
    for (const i of order) {
      const el = controls[i];
      const control = el.matches('label.check') ? el.querySelector('input') : el;
      const need = el.matches('label.check') ? needs.check : number(i) ? needs.number : 0;
      if (!need) continue;
      const box = uncovered(rects[i], [...rects.slice(i + 1), ...taken]);
      const others = [...rects.filter((_, j) => j !== i), ...reaches];
      for (const [size, sides] of [[box.bottom - box.top, ['above', 'below']], [box.right - box.left, ['left', 'right']]]) {
        if (size >= need) continue;
        const sizes = share(need - size, sides.map((side) => room(box, side, others)));
        sides.forEach((side, k) => { if (sizes[k] > 0) reaches.push(reach(control, strip(box, side, sizes[k]))); });
        const rest = need - size - sizes[0] - sizes[1];
        if (sides[0] === 'above' && rest > 0 && number(i)) {
          const foot = strip(box, 'above', Math.min(rest, kFoot));
          const inside = (o) => o.top <= foot.top && foot.bottom <= o.bottom && o.left <= foot.left && foot.right <= o.right;
          if (rects.some((o, j) => controls[j].matches('label.check') && inside(o))) taken.push(reach(control, foot, true));
        }
      }
    }
  }

  // The controls are all there once the lesson is shown; the change is seen before any input reaches the page.
  // The window's scale changes with the viewport and with the panel beside it, which fits it anew the same way.
  new MutationObserver(() => {
    if (root.dataset.lesson === 'ready') extend();
  }).observe(root, {attributes: true, attributeFilter: ['data-lesson']});
  window.addEventListener('resize', () => {
    if (root.dataset.lesson === 'ready') extend();
  });
})();
