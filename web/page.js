// The page's own script: it runs the program (pelloma.js) in a dedicated
// worker that draws into the canvas through an OffscreenCanvas, or, where
// the browser has no OffscreenCanvas or workers, on the page's thread. Either
// way it listens to the page and sends the program what happens as
// messages: the canvas, its size, key and mouse events, and whether the page
// can be seen; it shows the program's title, and puts the canvases of its message boxes
// over the page's canvas.
(function () {
  "use strict";
  var canvas = document.getElementById("window");
  var toProgram = null;
  // What the program reported last; a Resized is sent only on a change.
  var sentWidth = -1;
  var sentHeight = -1;
  var frozen = false;
  // The message boxes' canvases, by the program's window, opened last at
  // the end; the newest has the keys while it is up.
  var boxes = [];

  // KeyboardEvent.code to the USB HID usage of that key (keyboard page).
  var usages = {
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
  var i;
  for (i = 0; i < 26; i++) usages["Key" + String.fromCharCode(65 + i)] = 0x04 + i;
  for (i = 0; i < 10; i++) usages["Digit" + ((i + 1) % 10)] = 0x1E + i;
  for (i = 0; i < 9; i++) usages["Numpad" + (i + 1)] = 0x59 + i;
  for (i = 0; i < 12; i++) usages["F" + (i + 1)] = 0x3A + i;
  for (i = 0; i < 12; i++) usages["F" + (i + 13)] = 0x68 + i;

  // The program's keys; left to the browser they would scroll the page.
  var ownKeys = { ArrowLeft: true, ArrowRight: true, ArrowUp: true, ArrowDown: true };

  // The canvas's size in CSS pixels: the program's client size.
  function size() {
    var box = canvas.getBoundingClientRect();
    return [Math.floor(box.width), Math.floor(box.height)];
  }

  // An event for the program: kind, physical key, repeat, NumLock, the typed
  // character, x, y, and for the mouse the canvas's CSS size, by which the
  // program scales x and y to the size it was last told; a mouse event has
  // the button (0 left, 1 middle, 2 right) or the wheel's turn (120 a notch,
  // positive away from the user) in the physical key's place.
  function send(event, window) {
    toProgram({ event: event, window: window });
  }

  function topBox() {
    return boxes.length > 0 ? boxes[boxes.length - 1] : null;
  }

  function key(kind) {
    return function (event) {
      var usage = usages[event.code] || 0;
      if (ownKeys[event.code]) event.preventDefault();
      if (usage === 0) return;
      var typed = Array.from(event.key);
      var character = typed.length === 1 ? typed[0].codePointAt(0) : 0;
      var box = topBox();
      send([kind, usage, event.repeat ? 1 : 0, event.getModifierState("NumLock") ? 1 : 0, character, 0, 0],
           box ? box.window : 1);
    };
  }

  function pointer(kind, detail, event) {
    var box = canvas.getBoundingClientRect();
    send([kind, detail, 0, 0, 0, event.clientX - box.left, event.clientY - box.top, box.width, box.height]);
  }

  function mouse(kind) {
    return function (event) {
      if (kind !== 5 && event.button > 2) return;
      pointer(kind, kind === 5 ? 0 : event.button, event);
    };
  }

  // Each wheel event is one notch, whatever distance the browser gives it.
  function wheel(event) {
    event.preventDefault();
    if (event.deltaY !== 0) pointer(8, event.deltaY < 0 ? 120 : -120, event);
  }

  function visible() {
    toProgram({ visible: !frozen && !document.hidden });
  }

  // Where a box's canvas, its frame included, lies centred over the page's
  // canvas, as a box is centred on the screen (the odd pixel to the left
  // and top).
  function centred(box) {
    var over = canvas.getBoundingClientRect();
    return [Math.floor(over.left + (over.width - box.width) / 2), Math.floor(over.top + (over.height - box.height) / 2)];
  }

  // A box's canvas at its size, moved from centred by the program's offset.
  function place(box) {
    var at = centred(box);
    box.canvas.style.width = box.width + "px";
    box.canvas.style.height = box.height + "px";
    box.canvas.style.left = at[0] + box.dx + "px";
    box.canvas.style.top = at[1] + box.dy + "px";
  }

  // Mouse events on a box's canvas go to its window, at positions from
  // where it lies centred (the program knows how far it has moved it).
  function boxMouse(box, kind) {
    return function (event) {
      if (kind !== 5 && event.button > 2) return;
      var at = centred(box);
      send([kind, kind === 5 ? 0 : event.button, 0, 0, 0, Math.floor(event.clientX - at[0]),
            Math.floor(event.clientY - at[1])], box.window);
    };
  }

  // Opens a box's canvas and hands it to the program (transferred to the
  // worker as an OffscreenCanvas when the program runs there).
  function openBox(window, width, height) {
    var box = { window: window, width: width, height: height, dx: 0, dy: 0, canvas: document.createElement("canvas") };
    box.canvas.className = "message-box";
    box.canvas.dataset.window = window;
    box.canvas.width = width;
    box.canvas.height = height;
    box.canvas.style.position = "fixed";
    box.canvas.style.imageRendering = "pixelated";
    place(box);
    // The box keeps the pointer while a button is held, as a window does
    // that captures it: the release reaches it wherever it happens.
    box.canvas.addEventListener("pointerdown", function (event) {
      box.canvas.setPointerCapture(event.pointerId);
    });
    box.canvas.addEventListener("mousedown", boxMouse(box, 3));
    box.canvas.addEventListener("mouseup", boxMouse(box, 4));
    box.canvas.addEventListener("mousemove", boxMouse(box, 5));
    box.canvas.addEventListener("contextmenu", function (event) {
      event.preventDefault();
    });
    document.body.appendChild(box.canvas);
    boxes.push(box);
    if (self.pellomaThread === "worker") {
      var offscreen = box.canvas.transferControlToOffscreen();
      toProgram({ box: window, canvas: offscreen }, [offscreen]);
    } else {
      toProgram({ box: window, canvas: box.canvas });
    }
  }

  function boxOf(window) {
    for (var i = 0; i < boxes.length; i++) {
      if (boxes[i].window === window) return i;
    }
    return -1;
  }

  // What the program asks of the page.
  function fromProgram(message) {
    if (message.title !== undefined) {
      document.title = message.title;
    } else if (message.cursor !== undefined) {
      canvas.style.cursor = message.cursor;
    } else if (message.openBox) {
      openBox(message.openBox[0], message.openBox[1], message.openBox[2]);
    } else if (message.placeBox) {
      var placed = boxOf(message.placeBox[0]);
      if (placed < 0) return;
      boxes[placed].width = message.placeBox[1];
      boxes[placed].height = message.placeBox[2];
      boxes[placed].dx = message.placeBox[3];
      boxes[placed].dy = message.placeBox[4];
      place(boxes[placed]);
    } else if (message.closeBox !== undefined) {
      var closed = boxOf(message.closeBox);
      if (closed < 0) return;
      boxes[closed].canvas.remove();
      boxes.splice(closed, 1);
    }
  }

  function listen() {
    window.addEventListener("keydown", key(1));
    window.addEventListener("keyup", key(2));
    canvas.addEventListener("mousedown", mouse(3));
    canvas.addEventListener("mouseup", mouse(4));
    canvas.addEventListener("mousemove", mouse(5));
    canvas.addEventListener("wheel", wheel, { passive: false });
    // The right button's release goes to the program, which shows its own
    // context menu if it has one.
    canvas.addEventListener("contextmenu", function (event) {
      event.preventDefault();
    });
    window.addEventListener("blur", function () {
      send([7, 0, 0, 0, 0, 0, 0]);
    });
    new ResizeObserver(function () {
      // The boxes stay where they lie from centred, which moves with the
      // canvas's size.
      boxes.forEach(place);
      var now = size();
      if (now[0] === sentWidth && now[1] === sentHeight) return;
      sentWidth = now[0];
      sentHeight = now[1];
      toProgram({ size: now });
    }).observe(canvas);
    document.addEventListener("visibilitychange", visible);
    document.addEventListener("freeze", function () {
      frozen = true;
      visible();
    });
    document.addEventListener("resume", function () {
      frozen = false;
      visible();
    });
  }

  function start(transferred) {
    var now = size();
    sentWidth = now[0];
    sentHeight = now[1];
    var message = { start: transferred, size: now, screen: [screen.width, screen.height] };
    listen();
    return message;
  }

  if (!canvas || !canvas.getContext) {
    self.pellomaThread = "none";
    console.error("the page has no <canvas id=\"window\">");
    return;
  }
  if (typeof Worker === "function" && typeof OffscreenCanvas === "function" && canvas.transferControlToOffscreen) {
    self.pellomaThread = "worker";
    var worker = new Worker("pelloma.js");
    worker.onmessage = function (event) {
      fromProgram(event.data);
    };
    toProgram = function (message, transfer) {
      worker.postMessage(message, transfer || []);
    };
    var offscreen = canvas.transferControlToOffscreen();
    worker.postMessage(start(offscreen), [offscreen]);
  } else {
    // The program on this thread: pelloma.js connects when it has loaded.
    self.pellomaThread = "page";
    self.WinlayerPage = {
      connect: function (receive) {
        toProgram = receive;
        receive(start(canvas));
        return fromProgram;
      }
    };
    var script = document.createElement("script");
    script.src = "pelloma.js";
    document.body.appendChild(script);
  }
})();
