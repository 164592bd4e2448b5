// The page's unpacking of its zlib data, both ways it takes: the browser's DecompressionStream, and fflate's
// inflater where a browser lacks that stream. Against node's zlib: every kind of block zlib writes, and the copies
// a cut or damaged file would hand it.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { randomBytes } from 'node:crypto';
import vm from 'node:vm';
import zlib from 'node:zlib';
import { test } from 'node:test';
import { inflater } from '../../frontends/web/tools/inflater.mjs';

const unzip = readFileSync(new URL('../../frontends/web/page/unzip.js', import.meta.url), 'utf8');
const bundled = inflater();
// The page's scripts as the parser runs them, in a realm with or without the stream.
function unzipIn(withStream) {
  const realm = { Uint8Array, Blob, Response, Error, Math };
  if (withStream) realm.DecompressionStream = DecompressionStream;
  return vm.runInNewContext(`${bundled}\n${unzip}\nUnzip`, realm);
}
const ways = [['DecompressionStream', unzipIn(true)], ['the fallback inflater', unzipIn(false)]];

// Text like the page's code: long, repetitive, with far matches.
const code = Buffer.from(readFileSync(new URL('../../frontends/web/page/page.js', import.meta.url), 'utf8').repeat(4));
// Bytes that do not compress, so zlib stores them.
const noise = randomBytes(200000);
const mixed = Buffer.concat([code, noise.subarray(0, 70000), code.subarray(0, 5000)]);

const cases = [
  ['nothing', Buffer.alloc(0), {}],
  ['one byte', Buffer.from('a'), {}],
  ['a run longer than the longest match', Buffer.alloc(100000, 7), {}],
  ['code, best compression (dynamic blocks)', code, { level: 9 }],
  ['code, fastest compression', code, { level: 1 }],
  ['code, fixed codes only', code, { strategy: zlib.constants.Z_FIXED }],
  ['code, Huffman codes without matches', code, { strategy: zlib.constants.Z_HUFFMAN_ONLY }],
  ['code, runs only', code, { strategy: zlib.constants.Z_RLE }],
  ['code, not compressed (stored blocks)', code, { level: 0 }],
  ['noise (stored blocks among the others)', noise, { level: 9 }],
  ['code, noise and code again', mixed, { level: 9 }],
  ['code with a small window (near distances only)', code, { level: 9, windowBits: 9 }],
];

for (const [way, Unzip] of ways) {
  for (const [what, data, options] of cases) {
    test(`${way} unpacks ${what}`, async () => {
      const unpacked = await Unzip.zlib(new Uint8Array(zlib.deflateSync(data, options)));
      assert.equal(unpacked.length, data.length);
      assert.ok(Buffer.from(unpacked).equals(data), 'the same bytes');
    });
  }

  test(`${way} refuses data cut short anywhere`, async () => {
    const packed = new Uint8Array(zlib.deflateSync(mixed, { level: 9 }));
    for (const keep of [0, 1, 5, 100, Math.floor(packed.length / 2), packed.length - 5, packed.length - 1]) {
      await assert.rejects(Unzip.zlib(packed.subarray(0, keep)), Error, `${keep} of ${packed.length} bytes`);
    }
  });

  test(`${way} refuses damaged data: a changed byte inside, or a wrong checksum`, async () => {
    const packed = new Uint8Array(zlib.deflateSync(code, { level: 9 }));
    for (const at of [2, 40, Math.floor(packed.length / 3), packed.length - 10, packed.length - 2]) {
      const damaged = packed.slice();
      damaged[at] ^= 0x10;
      await assert.rejects(Unzip.zlib(damaged), Error, `byte ${at} changed`);
    }
  });

  test(`${way} refuses what is not zlib data`, async () => {
    const text = Buffer.from('the lesson of the escalator '.repeat(50));
    for (const data of [zlib.gzipSync(text), zlib.deflateRawSync(text), Buffer.from('AGFzbQEAAAAB')]) {
      await assert.rejects(Unzip.zlib(new Uint8Array(data)), Error);
    }
  });
}
