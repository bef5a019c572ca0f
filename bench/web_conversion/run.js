// Times the conversion of one paint's changed rectangles (the ball's old and
// new boxes as bands, the paddle's box, on an 800 x 600 canvas) in the
// WebAssembly build of convert.c and in JavaScript, alternating, in node's V8.
const program = require(process.argv[2]);
program.onRuntimeInitialized = () => {
  const width = 800, count = 800 * 600, paints = 20000;
  const from = program._Pixels(count), to = program._Pixels(count);
  const rects = [[100, 100, 86, 2], [100, 102, 88, 82], [102, 184, 86, 2], [338, 560, 124, 24]];
  const pixels = rects.reduce((sum, rect) => sum + rect[2] * rect[3], 0);
  const wasm = (left, top, w, h) => program._Convert(from, to, width, left, top, w, h);
  const js = (left, top, w, h) => {
    const source = new Uint32Array(program.HEAPU8.buffer, from, count);
    const target = new Uint32Array(program.HEAPU8.buffer, to, count);
    for (let y = top; y < top + h; y++) {
      for (let i = y * width + left, end = i + w; i < end; i++) {
        const p = source[i];
        target[i] = 0xFF000000 | (p & 0xFF) << 16 | p & 0xFF00 | p >>> 16 & 0xFF;
      }
    }
  };
  const runs = { wasm: [], js: [] };
  for (let round = 0; round < 3; round++) {
    for (const [name, convert] of [["wasm", wasm], ["js", js]]) {
      const start = performance.now();
      for (let i = 0; i < paints; i++) for (const rect of rects) convert(...rect);
      runs[name].push(1000 * (performance.now() - start) / paints);
    }
  }
  for (const [name, times] of Object.entries(runs)) {
    times.sort((a, b) => a - b);
    console.log(`${name}: ${times[1].toFixed(1)} us per paint (${times[0].toFixed(1)}-${times[2].toFixed(1)}), ` +
                `${(1000 * times[1] / pixels).toFixed(2)} ns per pixel, ${pixels} pixels`);
  }
};
