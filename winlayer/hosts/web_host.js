// The page side of the web host (web_host.cpp), linked with --pre-js: it
// listens to the page, queues what happens as events for WaitForEvents,
// wakes the waiting program, and draws into the canvas.
var WinlayerWeb = {
  canvas: null,
  context: null,
  queue: [],
  wake: null,
  // The client size the program was last told about.
  reportedWidth: -1,
  reportedHeight: -1,

  // KeyboardEvent.code to the USB HID usage of that key (keyboard page).
  usages: (function () {
    var table = {
      Enter: 0x28, Escape: 0x29, Backspace: 0x2A, Tab: 0x2B, Space: 0x2C, Minus: 0x2D, Equal: 0x2E,
      BracketLeft: 0x2F, BracketRight: 0x30, Backslash: 0x31, IntlHash: 0x32, Semicolon: 0x33, Quote: 0x34,
      Backquote: 0x35, Comma: 0x36, Period: 0x37, Slash: 0x38, CapsLock: 0x39, PrintScreen: 0x46,
      ScrollLock: 0x47, Pause: 0x48, Insert: 0x49, Home: 0x4A, PageUp: 0x4B, Delete: 0x4C, End: 0x4D,
      PageDown: 0x4E, ArrowRight: 0x4F, ArrowLeft: 0x50, ArrowDown: 0x51, ArrowUp: 0x52, NumLock: 0x53,
      NumpadDivide: 0x54, NumpadMultiply: 0x55, NumpadSubtract: 0x56, NumpadAdd: 0x57, NumpadEnter: 0x58,
      Numpad0: 0x62, NumpadDecimal: 0x63, IntlBackslash: 0x64, ContextMenu: 0x65, Power: 0x66,
      NumpadEqual: 0x67, AudioVolumeMute: 0x7F, AudioVolumeUp: 0x80, AudioVolumeDown: 0x81,
      NumpadComma: 0x85, IntlRo: 0x87, KanaMode: 0x88, IntlYen: 0x89, Convert: 0x8A, NonConvert: 0x8B,
      Lang1: 0x90, Lang2: 0x91, ControlLeft: 0xE0, ShiftLeft: 0xE1, AltLeft: 0xE2, MetaLeft: 0xE3,
      ControlRight: 0xE4, ShiftRight: 0xE5, AltRight: 0xE6, MetaRight: 0xE7
    };
    for (var i = 0; i < 26; i++) table["Key" + String.fromCharCode(65 + i)] = 0x04 + i;
    for (var i = 0; i < 10; i++) table["Digit" + ((i + 1) % 10)] = 0x1E + i;
    for (var i = 0; i < 9; i++) table["Numpad" + (i + 1)] = 0x59 + i;
    for (var i = 0; i < 12; i++) table["F" + (i + 1)] = 0x3A + i;
    for (var i = 0; i < 12; i++) table["F" + (i + 13)] = 0x68 + i;
    return table;
  })(),

  // The program's keys; left to the browser they would scroll the page.
  ownKeys: { ArrowLeft: true, ArrowRight: true, ArrowUp: true, ArrowDown: true },

  start: function () {
    var self = this;
    var canvas = document.getElementById("window");
    if (!canvas || !canvas.getContext) return 0;
    this.canvas = canvas;
    this.context = canvas.getContext("2d", { alpha: false });
    var key = function (kind) {
      return function (event) {
        var usage = self.usages[event.code] || 0;
        if (self.ownKeys[event.code]) event.preventDefault();
        if (usage === 0) return;
        var typed = Array.from(event.key);
        var character = typed.length === 1 ? typed[0].codePointAt(0) : 0;
        var numLock = event.getModifierState("NumLock") ? 1 : 0;
        self.push([kind, usage, event.repeat ? 1 : 0, numLock, character, 0, 0]);
      };
    };
    window.addEventListener("keydown", key(1));
    window.addEventListener("keyup", key(2));
    var button = function (kind) {
      return function (event) {
        if (event.button !== 0) return;
        var point = self.point(event);
        self.push([kind, 0, 0, 0, 0, point[0], point[1]]);
      };
    };
    canvas.addEventListener("mousedown", button(3));
    canvas.addEventListener("mouseup", button(4));
    canvas.addEventListener("mousemove", function (event) {
      var point = self.point(event);
      self.push([5, 0, 0, 0, 0, point[0], point[1]]);
    });
    window.addEventListener("blur", function () {
      self.push([7, 0, 0, 0, 0, 0, 0]);
    });
    new ResizeObserver(function () {
      self.sync();
    }).observe(canvas);
    return 1;
  },

  // The canvas's size in CSS pixels: the program's client size.
  size: function () {
    var box = this.canvas.getBoundingClientRect();
    return [Math.floor(box.width), Math.floor(box.height)];
  },

  // The layer put its window at this client size.
  placed: function (width, height) {
    this.reportedWidth = width;
    this.reportedHeight = height;
    this.sync();
  },

  // Tells the program the canvas's size when it has not been told yet.
  sync: function () {
    var size = this.size();
    if (this.reportedWidth < 0 || (size[0] === this.reportedWidth && size[1] === this.reportedHeight)) return;
    this.reportedWidth = size[0];
    this.reportedHeight = size[1];
    this.push([6, 0, 0, 0, 0, size[0], size[1]]);
  },

  // A mouse position in the program's pixels, whatever the canvas is
  // stretched to while a size change is on its way.
  point: function (event) {
    var box = this.canvas.getBoundingClientRect();
    var x = (event.clientX - box.left) * this.reportedWidth / Math.max(box.width, 1);
    var y = (event.clientY - box.top) * this.reportedHeight / Math.max(box.height, 1);
    return [Math.floor(x), Math.floor(y)];
  },

  push: function (event) {
    this.queue.push(event);
    if (this.wake) this.wake();
  },

  pending: function () {
    return this.queue.length;
  },

  // Writes the oldest event's fields at `out`; 0 when there is none.
  next: function (out) {
    var event = this.queue.shift();
    if (!event) return 0;
    HEAP32.set(event, out >> 2);
    return 1;
  },

  // Resolves at the first event or after timeoutMs (never, when negative).
  wait: function (timeoutMs) {
    var self = this;
    return new Promise(function (resolve) {
      var timer = 0;
      self.wake = function () {
        self.wake = null;
        clearTimeout(timer);
        resolve();
      };
      if (timeoutMs >= 0) timer = setTimeout(self.wake, timeoutMs);
    });
  },

  setBackingSize: function (width, height) {
    this.canvas.width = width;
    this.canvas.height = height;
  },

  // RGBA bytes at `rgba` (width x height, in wasm memory) to the canvas.
  put: function (rgba, left, top, width, height) {
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    this.context.putImageData(new ImageData(bytes, width, height), left, top);
  }
};
