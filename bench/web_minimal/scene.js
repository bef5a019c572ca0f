// The reference the web benchmark compares Pelloma's page with: the same
// scene (a ball of radius 40 with a 4-pixel outline moving 2 pixels a paint
// on each axis, the paddle 20 pixels above the bottom), 100 paints a second,
// drawn by hand into one persistent RGBA buffer (the ball copied from one
// drawn once, the paddle redrawn where the ball may have crossed it) and put into the canvas
// with putImageData of the same rectangles the layer presents: the ball's
// old and new boxes as the bands of their union, and the paddle's box.
// Runs on the page's thread (main.html) or in a worker (worker.html).
function MinimalScene(context) {
  var width = 0, height = 0, pixels = null, image = null;
  var x = 0, y = 0, dx = 2, dy = 2, shown = null, paddle = null;
  var period = 10, next = 0;
  var WHITE = [255, 255, 255], RED = [255, 0, 0], GREEN = [0, 255, 0];

  // The ball's 84 x 84 box, drawn once.
  var sprite = new Uint8ClampedArray(84 * 84 * 4);
  for (var i = 0; i < 84 * 84; i++) {
    var distance = Math.hypot(i % 84 + 0.5 - 42, Math.floor(i / 84) + 0.5 - 42);
    sprite.set(distance <= 38 ? RED : distance <= 42 ? GREEN : WHITE, 4 * i);
    sprite[4 * i + 3] = 255;
  }

  // Copies the sprite's rows (or white) into the box at (left, top),
  // clipped to the canvas.
  function draw(left, top, source) {
    var from = Math.max(-left, 0), to = Math.min(width - left, 84);
    if (to <= from) return;
    for (var row = Math.max(top, 0); row < Math.min(top + 84, height); row++) {
      var at = 4 * (row * width + left + from);
      if (source) pixels.set(source.subarray(4 * ((row - top) * 84 + from), 4 * ((row - top) * 84 + to)), at);
      else pixels.fill(255, at, at + 4 * (to - from));
    }
  }

  function drawPaddle() {
    for (var row = paddle[1]; row < paddle[3]; row++) {
      for (var column = paddle[0]; column < paddle[2]; column++) {
        var inside = column >= paddle[0] + 4 && column < paddle[2] - 4 && row >= paddle[1] + 4 && row < paddle[3] - 4;
        pixels.set(inside ? RED : GREEN, 4 * (row * width + column));
      }
    }
  }

  function put(left, top, right, bottom) {
    left = Math.max(left, 0);
    top = Math.max(top, 0);
    right = Math.min(right, width);
    bottom = Math.min(bottom, height);
    if (right > left && bottom > top) context.putImageData(image, 0, 0, left, top, right - left, bottom - top);
  }

  function paint() {
    x += dx;
    y += dy;
    if (x > width - 40 || x < 40) dx = -dx;
    if (y > height - 40 || y < 40) dy = -dy;
    var box = [x - 42, y - 42, x + 42, y + 42];
    if (shown) draw(shown[0], shown[1], null);
    draw(box[0], box[1], sprite);
    drawPaddle();
    var old = shown || box, upper = old[1] <= box[1] ? old : box, lower = upper === old ? box : old;
    put(upper[0], upper[1], upper[2], lower[1]);
    put(Math.min(old[0], box[0]), lower[1], Math.max(old[2], box[2]), upper[3]);
    put(lower[0], upper[3], lower[2], lower[3]);
    put(paddle[0], paddle[1], paddle[2], paddle[3]);
    shown = box;
  }

  // Ticks every 10 ms; a late tick paints once, never a burst.
  function tick() {
    paint();
    var now = performance.now();
    next = Math.max(next + period, now);
    setTimeout(tick, next - now);
  }

  return {
    // A new size starts blank with the ball in the centre, drawn whole.
    resize: function (newWidth, newHeight) {
      width = context.canvas.width = newWidth;
      height = context.canvas.height = newHeight;
      pixels = new Uint8ClampedArray(width * height * 4).fill(255);
      image = new ImageData(pixels, width, height);
      paddle = [(width >> 1) - 62, height - 32, (width >> 1) + 62, height - 8];
      x = width >> 1;
      y = height >> 1;
      shown = null;
      context.putImageData(image, 0, 0);
      if (!next) {
        next = performance.now();
        setTimeout(tick, period);
      }
    }
  };
}
