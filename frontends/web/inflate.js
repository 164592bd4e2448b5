// Unpacks zlib data (RFC 1950 around RFC 1951) where the browser has no DecompressionStream, as older iPads
// lack it. A plain decoder, one bit at a time: it runs once per load, on about 200 KB, and only there.
// Throws on data cut short, damaged or not zlib at all, so that a damaged copy of the file says so.
'use strict';

const Inflate = (() => {
  const LENGTH_BASE = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115,
    131, 163, 195, 227, 258];
  const LENGTH_EXTRA = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0];
  const DISTANCE_BASE = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537,
    2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
  const DISTANCE_EXTRA = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12,
    13, 13];
  // The order in which a dynamic block gives the lengths of its code-length code.
  const CODE_LENGTH_ORDER = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

  const fault = (what) => new Error(`inflate: ${what}`);

  // A canonical Huffman code from its symbols' lengths: how many codes of each length, and the symbols in order.
  function code(lengths) {
    const counts = new Uint16Array(16);
    for (const length of lengths) counts[length]++;
    counts[0] = 0;
    const offsets = new Uint16Array(16);
    for (let length = 1; length < 16; length++) offsets[length] = offsets[length - 1] + counts[length - 1];
    const symbols = new Uint16Array(lengths.length);
    lengths.forEach((length, symbol) => {
      if (length) symbols[offsets[length]++] = symbol;
    });
    return {counts, symbols};
  }

  // The fixed codes, made when a block first needs them: this script runs on every load, before the first paint.
  let fixed = null;
  const fixedCodes = () => fixed || (fixed = [
    code([...Array(288)].map((_, s) => (s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8))),
    code(Array(30).fill(5)),
  ]);

  function raw(input, start) {
    let at = start, buffer = 0, held = 0;
    let out = new Uint8Array(Math.max(1024, input.length * 4)), size = 0;

    const bits = (count) => {
      while (held < count) {
        if (at >= input.length) throw fault('the data ends early');
        buffer |= input[at++] << held;
        held += 8;
      }
      const value = buffer & ((1 << count) - 1);
      buffer >>>= count;
      held -= count;
      return value;
    };
    const symbol = (huffman) => {
      let value = 0, first = 0, index = 0;
      for (let length = 1; length < 16; length++) {
        value |= bits(1);
        const count = huffman.counts[length];
        if (value - first < count) return huffman.symbols[index + value - first];
        index += count;
        first = (first + count) << 1;
        value <<= 1;
      }
      throw fault('a code that no table holds');
    };
    const room = (count) => {
      if (size + count <= out.length) return;
      const larger = new Uint8Array(Math.max(out.length * 2, size + count));
      larger.set(out.subarray(0, size));
      out = larger;
    };

    function stored() {
      buffer = 0;  // the rest of the byte
      held = 0;
      if (at + 4 > input.length) throw fault('the data ends early');
      const length = input[at] | (input[at + 1] << 8);
      if ((length ^ (input[at + 2] | (input[at + 3] << 8))) !== 0xffff) throw fault('a stored block of two lengths');
      at += 4;
      if (at + length > input.length) throw fault('the data ends early');
      room(length);
      out.set(input.subarray(at, at + length), size);
      size += length;
      at += length;
    }

    function dynamicCodes() {
      const literalCount = bits(5) + 257, distanceCount = bits(5) + 1, lengthCount = bits(4) + 4;
      if (literalCount > 286 || distanceCount > 30) throw fault('too many codes');
      const lengthLengths = Array(19).fill(0);
      for (let i = 0; i < lengthCount; i++) lengthLengths[CODE_LENGTH_ORDER[i]] = bits(3);
      const lengthCode = code(lengthLengths);
      const lengths = [];
      while (lengths.length < literalCount + distanceCount) {
        const s = symbol(lengthCode);
        if (s < 16) {
          lengths.push(s);
          continue;
        }
        let repeat, value = 0;
        if (s === 16) {
          if (!lengths.length) throw fault('a repeat with nothing before it');
          value = lengths[lengths.length - 1];
          repeat = 3 + bits(2);
        } else {
          repeat = s === 17 ? 3 + bits(3) : 11 + bits(7);
        }
        if (lengths.length + repeat > literalCount + distanceCount) throw fault('too many code lengths');
        for (let i = 0; i < repeat; i++) lengths.push(value);
      }
      if (!lengths[256]) throw fault('no end of block');
      return [code(lengths.slice(0, literalCount)), code(lengths.slice(literalCount))];
    }

    function compressed(literals, distances) {
      for (;;) {
        const s = symbol(literals);
        if (s < 256) {
          room(1);
          out[size++] = s;
        } else if (s === 256) {
          return;
        } else {
          const l = s - 257;
          if (l >= 29) throw fault('a length that does not exist');
          const length = LENGTH_BASE[l] + bits(LENGTH_EXTRA[l]);
          const d = symbol(distances);
          if (d >= 30) throw fault('a distance that does not exist');
          const distance = DISTANCE_BASE[d] + bits(DISTANCE_EXTRA[d]);
          if (distance > size) throw fault('a distance before the start');
          room(length);
          for (let i = 0; i < length; i++, size++) out[size] = out[size - distance];
        }
      }
    }

    let last = 0;
    while (!last) {
      last = bits(1);
      const type = bits(2);
      if (type === 0) stored();
      else if (type === 1) compressed(...fixedCodes());
      else if (type === 2) compressed(...dynamicCodes());
      else throw fault('a block of no known type');
    }
    return {data: out.subarray(0, size), end: at};  // the last block's unused bits belong to its last byte
  }

  function adler32(data) {
    let a = 1, b = 0;
    for (let i = 0; i < data.length;) {
      const stop = Math.min(i + 5552, data.length);  // zlib's run between reductions: far inside a double's exact range
      for (; i < stop; i++) {
        a += data[i];
        b += a;
      }
      a %= 65521;
      b %= 65521;
    }
    return ((b << 16) | a) >>> 0;
  }

  return {
    zlib(input) {
      if (input.length < 6) throw fault('the data ends early');
      const method = input[0], flags = input[1];
      if ((method & 0x0f) !== 8 || (method >> 4) > 7 || ((method << 8) | flags) % 31 !== 0 || (flags & 0x20)) {
        throw fault('not zlib data');
      }
      const {data, end} = raw(input, 2);
      if (end + 4 > input.length) throw fault('the data ends early');
      const expected = ((input[end] << 24) | (input[end + 1] << 16) | (input[end + 2] << 8) | input[end + 3]) >>> 0;
      if (adler32(data) !== expected) throw fault('the data is damaged');
      return data;
    },
  };
})();
