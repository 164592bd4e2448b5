// Unpacks the page's zlib data: with the browser's own DecompressionStream, or where a browser lacks it (Safari
// before 16.4, on iPads that no longer update) with fflate's inflater (Inflate, bundled by inflater.mjs). Either
// refuses data cut short or damaged.
'use strict';

const Unzip = (() => {
  // zlib's checksum of the unpacked data (RFC 1950), which fflate's inflater leaves unchecked.
  function adler32(data) {
    let a = 1, b = 0;
    for (let i = 0; i < data.length;) {
      const end = Math.min(i + 5552, data.length);  // the most bytes before a sum can pass 2^32
      for (; i < end; i++) {
        a += data[i];
        b += a;
      }
      a %= 65521;
      b %= 65521;
    }
    return ((b << 16) | a) >>> 0;
  }

  function inflate(bytes) {
    const data = Inflate.unzlibSync(bytes);
    const n = bytes.length;
    const stated = ((bytes[n - 4] << 24) | (bytes[n - 3] << 16) | (bytes[n - 2] << 8) | bytes[n - 1]) >>> 0;
    if (adler32(data) !== stated) throw new Error('unzip: the data is damaged');
    return data;
  }

  return {
    async zlib(bytes) {
      if (typeof DecompressionStream !== 'function') return inflate(bytes);
      const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate'));
      return new Uint8Array(await new Response(stream).arrayBuffer());
    },
  };
})();
