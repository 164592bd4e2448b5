// Writes the stage at rest as markup, at build time: the lesson's own code (page scripts and wasm) runs under
// node against a small stand-in for the page's document until it waits for the learner, and the elements it
// built are printed. The page then shows this picture before its code has started, and the code adopts it.
// Usage: node static_stage.mjs OUT < {"region": "<div id=lesson>...", "scripts": ["...", ...], "wasm": "base64"}
// (JSON on stdin); the wasm is handed to emscripten's runtime as the page hands it, once the page has set it up.
import { readFileSync, writeFileSync } from 'node:fs';
import vm from 'node:vm';

const VOID = new Set(['img', 'input', 'br']);
// Properties the page sets that stand for attributes: [property, attribute, kind].
const REFLECTED = [
  ['id', 'id', 'string'], ['className', 'class', 'string'], ['type', 'type', 'string'], ['alt', 'alt', 'string'],
  ['src', 'src', 'string'], ['autocomplete', 'autocomplete', 'string'], ['lang', 'lang', 'string'],
  ['hidden', 'hidden', 'boolean'], ['disabled', 'disabled', 'boolean'], ['checked', 'checked', 'boolean'],
  ['draggable', 'draggable', 'enumerated'], ['spellcheck', 'spellcheck', 'enumerated'],
  ['maxLength', 'maxlength', 'number'], ['tabIndex', 'tabindex', 'number'], ['width', 'width', 'number'],
  ['height', 'height', 'number'], ['value', 'value', 'string'],
];
const kebab = (name) => name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);
const escapeText = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const escapeAttribute = (s) => escapeText(s).replace(/"/g, '&quot;');

class Text {
  constructor(data) { this.data = data; this.parentNode = null; }
  get textContent() { return this.data; }
  serialize() { return escapeText(this.data); }
}

class Element {
  constructor(document, tag) {
    this.ownerDocument = document;
    this.tagName = tag.toUpperCase();
    this.attributes = new Map();
    this.childNodes = [];
    this.parentNode = null;
    const styles = new Map();
    this.styles = styles;
    this.style = new Proxy({}, {
      get: (_, name) => styles.get(kebab(String(name))) ?? '',
      set: (_, name, value) => {
        const key = kebab(String(name));
        if (value === '' || value === null) styles.delete(key);
        else styles.set(key, String(value));
        return true;
      },
    });
    const attributes = this.attributes;
    this.dataset = new Proxy({}, {
      get: (_, name) => attributes.get(`data-${kebab(String(name))}`),
      set: (_, name, value) => { attributes.set(`data-${kebab(String(name))}`, String(value)); return true; },
      deleteProperty: (_, name) => attributes.delete(`data-${kebab(String(name))}`),
    });
    this.classList = {
      add: (...names) => {
        const now = (this.className || '').split(/\s+/).filter(Boolean);
        for (const n of names) if (!now.includes(n)) now.push(n);
        this.className = now.join(' ');
      },
      contains: (name) => (this.className || '').split(/\s+/).includes(name),
    };
  }

  getAttribute(name) { return this.attributes.has(name) ? this.attributes.get(name) : null; }
  setAttribute(name, value) {
    if (name === 'style') throw new Error('the page sets styles one by one');
    this.attributes.set(name, String(value));
  }
  removeAttribute(name) { this.attributes.delete(name); }

  get children() { return this.childNodes.filter((n) => n instanceof Element); }
  get lastElementChild() { const c = this.children; return c.length ? c[c.length - 1] : null; }
  get parentElement() { return this.parentNode instanceof Element ? this.parentNode : null; }
  append(...nodes) {
    for (const node of nodes) {
      const n = typeof node === 'string' ? new Text(node) : node;
      if (n.parentNode) n.parentNode.childNodes.splice(n.parentNode.childNodes.indexOf(n), 1);
      n.parentNode = this;
      this.childNodes.push(n);
    }
  }
  remove() {
    if (this.parentNode) this.parentNode.childNodes.splice(this.parentNode.childNodes.indexOf(this), 1);
    this.parentNode = null;
  }
  contains(other) {
    for (let n = other; n; n = n.parentNode) if (n === this) return true;
    return false;
  }
  get textContent() { return this.childNodes.map((n) => n.textContent).join(''); }
  set textContent(text) {
    for (const n of this.childNodes) n.parentNode = null;
    this.childNodes = [];
    if (text !== '') this.append(String(text));
  }
  *walk() {
    for (const n of this.children) {
      yield n;
      yield* n.walk();
    }
  }
  querySelector(selector) {
    const [tag, cls] = selector.split('.');
    for (const e of this.walk()) if ((!tag || e.tagName === tag.toUpperCase()) && (!cls || e.classList.contains(cls))) return e;
    return null;
  }
  querySelectorAll(selector) {
    const [tag, cls] = selector.split('.');
    return [...this.walk()].filter((e) => (!tag || e.tagName === tag.toUpperCase()) && (!cls || e.classList.contains(cls)));
  }

  addEventListener() {}
  focus() { this.ownerDocument.activeElement = this; }
  decode() { return Promise.resolve(); }
  getContext() { return new Context(); }

  serialize(skipStyle = []) {
    const tag = this.tagName.toLowerCase();
    const attributes = [...this.attributes];
    const style = [...this.styles].filter(([k]) => !skipStyle.includes(k)).map(([k, v]) => `${k}: ${v};`).join(' ');
    if (style) attributes.push(['style', style]);
    if (this.ownerDocument.activeElement === this) attributes.push(['autofocus', '']);
    const open = `<${tag}${attributes.map(([k, v]) => (v === '' ? ` ${k}` : ` ${k}="${escapeAttribute(v)}"`)).join('')}>`;
    if (VOID.has(tag)) return open;
    return `${open}${this.childNodes.map((n) => n.serialize()).join('')}</${tag}>`;
  }
}

for (const [property, attribute, kind] of REFLECTED) {
  Object.defineProperty(Element.prototype, property, {
    get() {
      const v = this.getAttribute(attribute);
      if (kind === 'boolean') return v !== null;
      if (kind === 'number') return v === null ? -1 : Number(v);
      if (kind === 'enumerated') return v === null ? true : v === 'true';
      return v ?? '';
    },
    set(value) {
      if (kind === 'boolean') {
        if (value) this.setAttribute(attribute, '');
        else this.removeAttribute(attribute);
      } else {
        this.setAttribute(attribute, kind === 'enumerated' ? String(Boolean(value)) : String(value));
      }
    },
  });
}

// Nothing is drawn at build time: the page draws the lines itself from what the stage's markup says of them.
class Context {
  clearRect() {}
  beginPath() {}
  rect() {}
  fill() {}
}

// The markup of the region: our own shell's few elements, so a small reader suffices; anything else stops it.
function parse(document, region) {
  const root = new Element(document, 'body');
  const open = [root];
  const token = /<(\/?)([a-z][a-z0-9]*)((?:\s+[a-z-]+(?:="[^"]*")?)*)\s*>|([^<]+)/gy;
  let m;
  while (token.lastIndex < region.length) {
    if (!(m = token.exec(region))) throw new Error(`static_stage: cannot read the stage's markup at ${token.lastIndex}`);
    const top = open[open.length - 1];
    if (m[4] !== undefined) {
      top.append(new Text(m[4].replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&amp;/g, '&')));
    } else if (m[1]) {
      if (top.tagName.toLowerCase() !== m[2]) throw new Error(`static_stage: </${m[2]}> closes <${top.tagName}>`);
      open.pop();
    } else {
      const e = new Element(document, m[2]);
      for (const a of m[3].matchAll(/([a-z-]+)(?:="([^"]*)")?/g)) e.setAttribute(a[1], a[2] ?? '');
      top.append(e);
      if (!VOID.has(m[2])) open.push(e);
    }
  }
  if (open.length !== 1) throw new Error('static_stage: the stage markup leaves an element open');
  return root;
}

function makeDocument(region) {
  const document = {
    title: '',
    currentScript: null,
    activeElement: null,
    createElement: (tag) => new Element(document, tag),
    getElementById: (id) => [...document.body.walk()].find((e) => e.id === id) ?? null,
    addEventListener() {},
    hidden: false,
    readyState: 'interactive',  // parsed: the stage is in the document before any script runs
  };
  document.documentElement = new Element(document, 'html');
  Object.defineProperty(document.documentElement, 'clientWidth', { value: 800 });
  Object.defineProperty(document.documentElement, 'clientHeight', { value: 479 });
  document.body = parse(document, region);
  document.activeElement = document.body;
  return document;
}

const input = JSON.parse(readFileSync(0, 'utf8'));
const document = makeDocument(input.region);
let frames = [];
const window = {
  document,
  devicePixelRatio: 1,
  location: { href: 'file:///escalator-lesson.html', reload() {} },
  addEventListener() {},
  close() {},
  requestAnimationFrame: (fn) => { frames.push(fn); return frames.length; },
  cancelAnimationFrame() {},
};
Object.assign(window, {
  window, self: window, globalThis: window, console, setTimeout, clearTimeout, MessageChannel, AbortController,
  Promise, WebAssembly, performance, atob, TextDecoder, Uint8Array,
});
const context = vm.createContext(window);
let failure = null;
// Whatever fails ends the build with it; the lesson's message channel would otherwise keep node waiting.
process.on('uncaughtException', (e) => { failure = e; });
const fatal = (error) => {
  console.error(error);
  process.exit(1);
};
try {
  for (const script of input.scripts) {
    if (context.Module && !context.Module.wasmBinary) context.Module.wasmBinary = new Uint8Array(Buffer.from(input.wasm, 'base64'));
    vm.runInContext(script, context);
  }
} catch (error) {
  fatal(error);
}

// The lesson rests once it sleeps until the learner acts: its start-up has run, its last frame is asked for.
const root = document.documentElement;
for (let turn = 0; turn < 100 && root.dataset.lesson !== 'ready' && !failure; turn++) {
  await new Promise((r) => setTimeout(r, 5));
  const due = frames;
  frames = [];
  for (const fn of due) fn(performance.now());
}
if (failure) fatal(failure);
if (root.dataset.lesson !== 'ready') fatal(new Error('static_stage: the lesson never came to rest'));
vm.runInContext('Page.writeAtRest()', context);
// Every element of the region, in its order. The stage's scale is the browser's to set; everything else is the
// lesson's.
const written = document.body.childNodes.filter((node) => node instanceof Element)
  .map((element) => element.serialize(element.id === 'lesson' ? ['transform'] : []));
writeFileSync(process.argv[2], `${written.join('\n')}\n`);
process.exit(0);
