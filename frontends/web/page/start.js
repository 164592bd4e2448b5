// Starts the lesson's code. The later scripts and the wasm wait in one comment, packed with zlib (a line naming the
// parts and their sizes, then the data in base64): the parser passes over it quickly, and here, run by the boot
// script after the frame that paints the stage at rest, it is unpacked and the scripts run in order.
'use strict';

Boot.whenParsed(() => {
  async function run() {
    const text = Boot.takeComment('lesson-code\n');
    if (text === null) throw new Error('the lesson\'s code is missing');
    const newline = text.indexOf('\n');
    const parts = JSON.parse(text.slice(0, newline));
    const binary = atob(text.slice(newline + 1).trim());
    const packed = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i++) packed[i] = binary.charCodeAt(i);
    const data = await Unzip.zlib(packed);
    let at = 0;
    const taken = parts.map(([name, size]) => {
      const part = {name, bytes: data.subarray(at, at + size)};
      at += size;
      return part;
    });
    if (at !== data.length) throw new Error('the lesson\'s code is not what its index says');
    const wasm = taken.find((part) => part.name === 'wasm');
    const ascii = new TextDecoder('ascii');
    for (const {name, bytes} of taken) {
      if (name === 'wasm') continue;
      // emscripten's runtime takes the wasm from its settings, which the page's script makes, rather than fetching
      // a file.
      if (wasm && typeof Module === 'object' && !Module.wasmBinary) Module.wasmBinary = wasm.bytes;
      Boot.runScript(ascii.decode(bytes));
    }
    Boot.check();
  }
  run().catch(Boot.damaged);
});
