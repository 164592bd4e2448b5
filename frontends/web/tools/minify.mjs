// Minifies the page's scripts and styles at build time with esbuild, so that the one file carries no comments or
// long local names: read as JSON {name: text} on stdin, written back the same way. Global names stay as written
// (a script's top level is shared with the page's other scripts), and nothing newer than the oldest engine the
// page runs on (iPadOS 14) is written in place of what the source says.
// Usage: node minify.mjs < sources.json > minified.json
import { transformSync } from 'esbuild';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

export function minify(name, text) {
  const css = name.endsWith('.css');
  return transformSync(text, {
    loader: css ? 'css' : 'js',
    minify: true,
    // esbuild takes Safari 14's destructuring for broken and refuses to write it for that target; the syntax of
    // ES2020 is what Safari 14 runs.
    target: css ? 'safari14' : 'es2020',
    legalComments: 'none',
    sourcefile: name,
  }).code;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const sources = JSON.parse(readFileSync(0, 'utf8'));
  const out = Object.fromEntries(Object.entries(sources).map(([name, text]) => [name, minify(name, text)]));
  process.stdout.write(JSON.stringify(out));
}
