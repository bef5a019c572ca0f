// The program's side of the web host (web_host.cpp), linked with --pre-js.
// It runs where the program runs: in a dedicated worker, talking to the page
// (web/page.js) by messages, or on the page's thread, where the page hands
// it a function instead. It queues what the page sends as events for
// WaitForEvents, wakes the waiting program, and draws into the canvas (an
// OffscreenCanvas in a worker).
var WinlayerWeb = {
  // Each window's canvas, context and ImageData, by the host's window: 1 is
  // the page's canvas, each later one a message box's canvas.
  windows: {},
  // Called with 1 when the page has given the box's canvas that is opening.
  boxOpened: null,
  // Sends a message to the page.
  post: null,
  started: false,
  whenStarted: null,
  queue: [],
  wake: null,
  // Whether the page can be seen; while it cannot, the program waits.
  visible: true,
  screen: [0, 0],
  // The canvas's CSS size as the page last reported it.
  pageWidth: 0,
  pageHeight: 0,
  // The client size the program was last told about.
  reportedWidth: -1,
  reportedHeight: -1,

  receive: function (message) {
    if (message.start !== undefined) {
      this.windows[1] = { canvas: message.start };
      this.screen = message.screen;
      this.pageWidth = message.size[0];
      this.pageHeight = message.size[1];
      this.started = true;
      if (this.whenStarted) this.whenStarted();
    } else if (message.box !== undefined) {
      var context = message.canvas.getContext("2d", { alpha: false });
      this.windows[message.box] = { canvas: message.canvas, context: context };
      if (this.boxOpened) this.boxOpened(this.windows[message.box].context ? 1 : 0);
    } else if (message.event) {
      var event = message.event;
      var from = message.window || 1;
      if (!this.windows[from]) return;
      if (event.length > 7 && from === 1) {
        // A mouse position in the program's pixels, whatever the canvas is
        // stretched to while a size change is on its way; the button or the
        // wheel's turn stays.
        event = [event[0], event[1], 0, 0, 0, Math.floor(event[5] * this.reportedWidth / Math.max(event[7], 1)),
                 Math.floor(event[6] * this.reportedHeight / Math.max(event[8], 1))];
      }
      this.push(event.slice(0, 7).concat([from === 1 ? 0 : from]));
    } else if (message.size) {
      this.pageWidth = message.size[0];
      this.pageHeight = message.size[1];
      this.sync();
    } else if (message.visible !== undefined) {
      this.visible = message.visible;
      if (this.visible && this.wake) this.wake();
    }
  },

  // Called by OpenWebHost: 1 when the page gave a canvas.
  start: function () {
    var main = this.windows[1];
    if (!main || !main.canvas) return 0;
    main.context = main.canvas.getContext("2d", { alpha: false });
    return main.context ? 1 : 0;
  },

  size: function () {
    return [this.pageWidth, this.pageHeight];
  },

  // The layer put its window at this client size.
  placed: function (width, height) {
    this.reportedWidth = width;
    this.reportedHeight = height;
    this.sync();
  },

  // Tells the program the canvas's size when it has not been told yet.
  sync: function () {
    if (this.reportedWidth < 0 || (this.pageWidth === this.reportedWidth && this.pageHeight === this.reportedHeight)) {
      return;
    }
    this.reportedWidth = this.pageWidth;
    this.reportedHeight = this.pageHeight;
    this.push([6, 0, 0, 0, 0, this.pageWidth, this.pageHeight, 0]);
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

  // Resolves at the first event or after timeoutMs (never, when negative,
  // nor while the page cannot be seen).
  wait: function (timeoutMs) {
    var self = this;
    return new Promise(function (resolve) {
      var timer = 0;
      self.wake = function () {
        self.wake = null;
        clearTimeout(timer);
        resolve();
      };
      if (timeoutMs >= 0) {
        timer = setTimeout(function () {
          if (self.visible) self.wake();
        }, timeoutMs);
      }
    });
  },

  // Asks the page for a box's canvas of this size over its own; resolves
  // with 1 once the canvas is here (0 when it cannot be drawn into).
  openBox: function (window, width, height) {
    var self = this;
    return new Promise(function (resolve) {
      self.boxOpened = function (opened) {
        self.boxOpened = null;
        resolve(opened);
      };
      self.post({ openBox: [window, width, height] });
    });
  },

  closeBox: function (window) {
    delete this.windows[window];
    this.post({ closeBox: window });
  },

  setBackingSize: function (window, width, height) {
    var canvas = this.windows[window].canvas;
    canvas.width = width;
    canvas.height = height;
  },

  // Puts the rectangle (left, top, width, height) of the RGBA pixels at
  // `pixels` (the whole canvas, in wasm memory) into the canvas.
  put: function (window, pixels, canvasWidth, canvasHeight, left, top, width, height) {
    var target = this.windows[window];
    var image = target.image;
    if (!image || target.imageAt !== pixels || image.width !== canvasWidth || image.height !== canvasHeight ||
        image.data.buffer !== HEAPU8.buffer) {
      image = target.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, canvasWidth * canvasHeight * 4),
                                         canvasWidth, canvasHeight);
      target.imageAt = pixels;
    }
    target.context.putImageData(image, 0, 0, left, top, width, height);
  }
};

// The page's messages reach WinlayerWeb.receive; the program starts once the
// page has given it the canvas.
if (typeof WorkerGlobalScope !== "undefined" && self instanceof WorkerGlobalScope) {
  self.onmessage = function (event) {
    WinlayerWeb.receive(event.data);
  };
  WinlayerWeb.post = function (message) {
    postMessage(message);
  };
} else {
  WinlayerWeb.post = WinlayerPage.connect(function (message) {
    WinlayerWeb.receive(message);
  });
}
// Added to the preRun the script may have already: the one that puts the
// faces a program embeds (--embed-file) into its file system, which must
// still run.
Module["preRun"] = [].concat(Module["preRun"] || [], function () {
  if (WinlayerWeb.started) return;
  addRunDependency("winlayer-canvas");
  WinlayerWeb.whenStarted = function () {
    removeRunDependency("winlayer-canvas");
  };
});
