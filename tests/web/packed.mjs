// The page's packed code as the tests see it: the later scripts and the wasm, zlib-compressed in one comment
// behind a line that names each part and its size.
import zlib from 'node:zlib';

const PACKED = /<!--lesson-code\n([^\n]*)\n([A-Za-z0-9+/=]+)\n-->/;

// Where the packed data lies in the file's text: [start, end) of its base64.
export function packedSpan(text) {
  const m = PACKED.exec(text);
  if (!m) throw new Error('the page holds no packed code');
  const start = m.index + m[0].indexOf(m[2]);
  return { start, end: start + m[2].length };
}

// The file's text with its packed parts changed by change(parts), [{name, bytes}], and packed again.
export function repacked(text, change) {
  const m = PACKED.exec(text);
  if (!m) throw new Error('the page holds no packed code');
  const whole = zlib.inflateSync(Buffer.from(m[2], 'base64'));
  let at = 0;
  const parts = JSON.parse(m[1]).map(([name, size]) => {
    const part = { name, bytes: whole.subarray(at, at + size) };
    at += size;
    return part;
  });
  change(parts);
  const index = JSON.stringify(parts.map((p) => [p.name, p.bytes.length]));
  const data = zlib.deflateSync(Buffer.concat(parts.map((p) => p.bytes)), { level: 9 }).toString('base64');
  return `${text.slice(0, m.index)}<!--lesson-code\n${index}\n${data}\n-->${text.slice(m.index + m[0].length)}`;
}
