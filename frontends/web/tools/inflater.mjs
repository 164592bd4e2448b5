// The zlib decoder the page falls back on where the browser has no DecompressionStream: fflate's inflater alone,
// bundled into one script that defines Inflate, at build time. Usage: node inflater.mjs > inflater.js
import { buildSync } from 'esbuild';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';

const here = dirname(fileURLToPath(import.meta.url));

export function inflater() {
  const built = buildSync({
    stdin: { contents: "export { unzlibSync } from 'fflate';", resolveDir: here },
    bundle: true,
    minify: true,
    format: 'iife',
    globalName: 'Inflate',
    target: 'safari14',  // iPadOS 14, the oldest the page runs on
    write: false,
    legalComments: 'none',
  });
  // Its licence goes with it.
  const licence = readFileSync(join(dirname(createRequire(join(here, 'x')).resolve('fflate/package.json')), 'LICENSE'), 'utf8');
  return `/* fflate's inflater.\n${licence.trim().replace(/\*\//g, '* /')}\n*/\n${built.outputFiles[0].text}`;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) process.stdout.write(inflater());
