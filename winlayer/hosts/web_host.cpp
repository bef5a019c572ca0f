// Web host: the layer's window as the page's <canvas id="window">, for the
// emscripten build. The program's side in JavaScript is web_host.js (linked
// as --pre-js); the page's own script is web/page.js. The program runs in a
// dedicated worker drawing into the canvas through an OffscreenCanvas, or on
// the page's thread where the browser has neither; this file is the same in
// both.
//
// Supports: one window, the canvas, which fills the page and follows its
// size (a Resized event for every change of its CSS size, and when the
// layer places the window at another size); the device's screen; the
// window caption as the page title; key presses, auto-repeats and releases
// with the physical key (KeyboardEvent.code as a USB HID usage), NumLock and
// the typed character; the page losing focus; the left button and mouse
// motion in canvas pixels; later windows (the layer's message boxes) as
// canvases of their own at the box's outer size, with the classic dialog
// frame and a caption with its close button drawn round the client area
// (WindowFrame), which the page centres over its canvas, as a box is
// centred on the screen, and removes on close; they get the page's keys
// and their own clicks while they are up, the close button's click as a
// close request, and move with the pointer held on the caption (transferred to the worker as OffscreenCanvases before
// OpenWindow returns); Sleep as a yield to the browser; a hidden or frozen
// page, during which the program waits. Presentation: see web_canvas.cpp.
// WaitForEvents hands control back to the browser (ASYNCIFY) until
// input arrives or the deadline, with one setTimeout, never spinning.
// devicePixelRatio above 1 is handled as a desktop scales a program that is
// not DPI-aware: the program sees CSS pixels, and the browser shows each of
// them as a block of device pixels (image-rendering: pixelated).
// Does not support: a second top-level window of a program's own (it gets a
// box's canvas), a message box before the program's first window (it
// takes the page's canvas), moving the page's canvas, hiding, minimising
// or maximising (the canvas stays as the page lays it out), closing (the
// page lives until it is left), other mouse buttons, the wheel, touch.
#include "web_canvas.h"

#include <winlayer/surface.h>
#include <winlayer/web_host.h>
#include <winlayer/window_frame.h>

#include <windows.h>

#include <emscripten.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Fields of one event from the page, in the order web_host.js writes them.
struct PageEvent {
    int32_t kind;
    int32_t physicalKey;
    int32_t repeat;
    int32_t numLock;
    int32_t character;
    int32_t x;
    int32_t y;
    int32_t window;
};

enum PageEventKind : int32_t {
    kPageKeyDown = 1,
    kPageKeyUp,
    kPageButtonDown,
    kPageButtonUp,
    kPageMouseMove,
    kPageResized,
    kPageFocusLost,
    kPageWheel,
};

// The CSS cursor for each CursorShape, in its order.
constexpr const char* kCssCursors[] = {"default",     "text",        "wait",      "crosshair", "n-resize",
                                       "nwse-resize", "nesw-resize", "ew-resize", "ns-resize", "move",
                                       "not-allowed", "pointer",     "progress",  "help",      "none"};

}  // namespace

// The page side; each forwards to the object that web_host.js sets up.
EM_JS(int, winlayer_web_start, (), { return WinlayerWeb.start(); });
EM_JS(void, winlayer_web_set_title, (const char* title), { WinlayerWeb.post({title : UTF8ToString(title)}); });
EM_JS(void, winlayer_web_set_cursor, (const char* cursor), { WinlayerWeb.post({cursor : UTF8ToString(cursor)}); });
EM_JS(int, winlayer_web_width, (), { return WinlayerWeb.size()[0]; });
EM_JS(int, winlayer_web_height, (), { return WinlayerWeb.size()[1]; });
EM_JS(int, winlayer_web_screen_width, (), { return WinlayerWeb.screen[0]; });
EM_JS(int, winlayer_web_screen_height, (), { return WinlayerWeb.screen[1]; });
EM_JS(void, winlayer_web_placed, (int width, int height), { WinlayerWeb.placed(width, height); });
EM_JS(int, winlayer_web_next_event, (PageEvent* out), { return WinlayerWeb.next(out); });
EM_JS(int, winlayer_web_pending, (), { return WinlayerWeb.pending(); });
EM_ASYNC_JS(void, winlayer_web_wait, (double timeoutMs), { await WinlayerWeb.wait(timeoutMs); });
EM_ASYNC_JS(int, winlayer_web_open_box, (int window, int width, int height),
            { return await WinlayerWeb.openBox(window, width, height); });
EM_JS(void, winlayer_web_place_box, (int window, int width, int height, int dx, int dy),
      { WinlayerWeb.post({placeBox : [ window, width, height, dx, dy ]}); });
EM_JS(void, winlayer_web_close_box, (int window), { WinlayerWeb.closeBox(window); });

namespace winlayer {

namespace {

constexpr HostWindow kCanvasWindow = 1;
// More than any frame and caption the layer puts around a client area.
constexpr int32_t kFrameRoom = 100;

// A message box's window, besides its canvas. The page centres the canvas
// where the layer first placed it and moves it from there as far as the
// layer's window has moved; pointer positions come from where it lies
// centred.
struct Box {
    ClientSize client;
    // The client area on the layer's screen, first and now.
    int32_t firstLeft = 0;
    int32_t firstTop = 0;
    int32_t left = 0;
    int32_t top = 0;
    bool placed = false;
    // The frame's part the left button went down on, else Client: a
    // button, or the caption while it drags the box.
    FramePart held = FramePart::Client;
    // Where the caption was grabbed (from centred) and the client area then.
    int32_t grabX = 0;
    int32_t grabY = 0;
    int32_t grabLeft = 0;
    int32_t grabTop = 0;
    // The left button went down in the client area: its moves and its
    // release go there, wherever the pointer is.
    bool clientHeld = false;

    // How far the page moves the canvas from centred.
    int32_t OffsetX() const { return Wrap(left, firstLeft); }
    int32_t OffsetY() const { return Wrap(top, firstTop); }
    static int32_t Wrap(int32_t a, int32_t b) {
        return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
    }
};

class WebHost final : public Host {
public:
    uint64_t NowMs() override { return static_cast<uint64_t>(emscripten_get_now()); }

    // The first window is the page's canvas; each later one (the layer's
    // message box) a canvas of its own that the page puts over it, opened
    // before this returns.
    HostWindow OpenWindow(const char* title, int32_t width, int32_t height, bool) override {
        if (!open_) {
            open_ = true;
            winlayer_web_set_title(title);
            canvases_.insert_or_assign(kCanvasWindow, web::WebCanvas(kCanvasWindow, nullptr, ""));
            return kCanvasWindow;
        }
        const HostWindow box = nextBox_++;
        const ClientSize size{std::max(width, 1), std::max(height, 1)};
        web::WebCanvas canvas(box, std::make_unique<WindowFrame>(false, CaptionButtons::Close),
                              title != nullptr ? title : "");
        const ClientSize outer = canvas.Outer(size);
        if (winlayer_web_open_box(static_cast<int>(box), outer.width, outer.height) == 0) {
            return 0;
        }
        boxes_[box] = Box{size};
        canvases_.insert_or_assign(box, std::move(canvas));
        return box;
    }

    ClientSize Show(HostWindow window, ShowState) override {
        if (window == kCanvasWindow && open_) {
            return ClientSize{winlayer_web_width(), winlayer_web_height()};
        }
        const auto box = boxes_.find(window);
        return box == boxes_.end() ? ClientSize{} : box->second.client;
    }

    // The device's screen in CSS pixels, but never too small for the
    // canvas with a window frame around it: the layer limits a window's
    // size by the screen's, and the canvas is the window's client area.
    ScreenGeometry Screen() override {
        const PixelRect screen{0, 0, std::max(winlayer_web_screen_width(), winlayer_web_width() + kFrameRoom),
                               std::max(winlayer_web_screen_height(), winlayer_web_height() + kFrameRoom)};
        return ScreenGeometry{screen, screen, screen};
    }

    // The canvas stays as the page lays it out; when that is another size
    // than the layer placed, a Resized event says so. A box's canvas takes
    // the size placed, with its frame, centred over the page's canvas where
    // the layer first placed it, and moved from there as the layer moves
    // it.
    void PlaceWindow(HostWindow window, const PixelRect& client) override {
        const int32_t width = Box::Wrap(client.right, client.left);
        const int32_t height = Box::Wrap(client.bottom, client.top);
        if (window == kCanvasWindow) {
            winlayer_web_placed(width, height);
        } else if (const auto found = boxes_.find(window); found != boxes_.end() && width > 0 && height > 0) {
            Box& box = found->second;
            if (!box.placed) {
                box.placed = true;
                box.firstLeft = client.left;
                box.firstTop = client.top;
            }
            box.left = client.left;
            box.top = client.top;
            box.client = ClientSize{width, height};
            ShowBox(window, box);
        }
    }

    // Yields to the browser meanwhile: a page must never block.
    void Sleep(uint32_t ms) override { emscripten_sleep(ms); }

    void CloseWindow(HostWindow window) override {
        if (window == kCanvasWindow) {
            open_ = false;
        } else if (boxes_.erase(window) != 0) {
            winlayer_web_close_box(static_cast<int>(window));
        }
        canvases_.erase(window);
    }

    void Present(HostWindow window, const Surface& backBuffer, std::span<const PixelRect> changed) override {
        if (const auto found = canvases_.find(window); found != canvases_.end()) {
            found->second.Present(backBuffer, changed);
        }
    }

    void WaitForEvents(std::optional<uint64_t> deadlineMs, std::vector<HostEvent>& events) override {
        if (winlayer_web_pending() == 0) {
            const uint64_t now = NowMs();
            if (!deadlineMs) {
                winlayer_web_wait(-1);
            } else if (*deadlineMs > now) {
                winlayer_web_wait(static_cast<double>(*deadlineMs - now));
            }
        }
        PageEvent page;
        while (winlayer_web_next_event(&page) != 0) {
            Translate(page, events);
        }
    }

    void SetCursor(HostWindow window, CursorShape shape) override {
        if (window == kCanvasWindow && open_) {
            winlayer_web_set_cursor(kCssCursors[static_cast<size_t>(shape)]);
        }
    }

private:
    void ShowBox(HostWindow window, const Box& box) {
        const ClientSize outer = canvases_.at(window).Outer(box.client);
        winlayer_web_place_box(static_cast<int>(window), outer.width, outer.height, box.OffsetX(), box.OffsetY());
    }

    // A box's canvas holds its frame round the client area. The frame takes
    // the left button on the close button (pushed in while the pointer is
    // on it; a release there asks to close the box) and on the caption
    // (which drags the box: the layer hears it moved) and ignores the rest
    // of it; the client area gets the rest, in its own coordinates. False
    // when the frame took the event.
    bool ToClient(HostEvent& event, std::vector<HostEvent>& events) {
        const auto found = boxes_.find(event.window);
        const auto canvas = canvases_.find(event.window);
        if (found == boxes_.end() || canvas == canvases_.end()) {
            return true;
        }
        Box& box = found->second;
        // From where the canvas lies centred to where it is now.
        const int32_t fromCentredX = event.x;
        const int32_t fromCentredY = event.y;
        event.x = Box::Wrap(event.x, box.OffsetX());
        event.y = Box::Wrap(event.y, box.OffsetY());
        const FramePart part = canvas->second.PartAt(event.x, event.y);
        const bool left = event.button == MouseButton::Left;
        if (box.held == FramePart::Client && (box.clientHeld || part == FramePart::Client)) {
            if (left && event.kind == HostEvent::Kind::ButtonDown) {
                box.clientHeld = true;
            } else if (left && event.kind == HostEvent::Kind::ButtonUp) {
                box.clientHeld = false;
            }
            // The page's numbers wrap rather than overflow.
            const FrameEdges edges = canvas->second.Edges();
            event.x = static_cast<int32_t>(static_cast<uint32_t>(event.x) - static_cast<uint32_t>(edges.left));
            event.y = static_cast<int32_t>(static_cast<uint32_t>(event.y) - static_cast<uint32_t>(edges.top));
            return true;
        }
        if (event.kind == HostEvent::Kind::ButtonDown && left && part == FramePart::Caption &&
            box.held == FramePart::Client) {
            box.held = part;
            box.grabX = fromCentredX;
            box.grabY = fromCentredY;
            box.grabLeft = box.left;
            box.grabTop = box.top;
        } else if (box.held == FramePart::Caption) {
            if (event.kind == HostEvent::Kind::MouseMove || (event.kind == HostEvent::Kind::ButtonUp && left)) {
                Drag(event.window, box, fromCentredX, fromCentredY, events);
            }
            if (event.kind == HostEvent::Kind::ButtonUp && left) {
                box.held = FramePart::Client;
            }
        } else if (event.kind == HostEvent::Kind::ButtonDown && left && part == FramePart::CloseButton &&
                   box.held == FramePart::Client) {
            box.held = part;
            canvas->second.PressFrame(part);
        } else if (event.kind == HostEvent::Kind::MouseMove && box.held != FramePart::Client) {
            canvas->second.PressFrame(part == box.held ? part : FramePart::Client);
        } else if (event.kind == HostEvent::Kind::ButtonUp && left && box.held != FramePart::Client) {
            const bool chosen = part == box.held;
            box.held = FramePart::Client;
            canvas->second.PressFrame(FramePart::Client);
            if (chosen) {
                events.push_back(HostEvent{HostEvent::Kind::CloseRequested, event.window});
            }
        }
        return false;
    }

    // Moves the box with the pointer held on its caption, now at (x, y)
    // from where the canvas lies centred.
    void Drag(HostWindow window, Box& box, int32_t x, int32_t y, std::vector<HostEvent>& events) {
        const int32_t left = static_cast<int32_t>(static_cast<uint32_t>(box.grabLeft) +
                                                  static_cast<uint32_t>(Box::Wrap(x, box.grabX)));
        const int32_t top = static_cast<int32_t>(static_cast<uint32_t>(box.grabTop) +
                                                 static_cast<uint32_t>(Box::Wrap(y, box.grabY)));
        if (left == box.left && top == box.top) {
            return;
        }
        box.left = left;
        box.top = top;
        ShowBox(window, box);
        HostEvent moved{HostEvent::Kind::Moved, window};
        moved.x = left;
        moved.y = top;
        events.push_back(moved);
    }

    void Translate(const PageEvent& page, std::vector<HostEvent>& events) {
        // Window 0 from the page is its own canvas.
        const HostWindow window = page.window == 0 ? kCanvasWindow : static_cast<HostWindow>(page.window);
        HostEvent event{HostEvent::Kind::Exposed, window};
        switch (page.kind) {
        case kPageKeyDown:
        case kPageKeyUp:
            event.kind = page.kind == kPageKeyDown ? HostEvent::Kind::KeyDown : HostEvent::Kind::KeyUp;
            event.physicalKey = static_cast<PhysicalKey>(page.physicalKey);
            event.repeat = page.repeat != 0;
            event.numLock = page.numLock != 0;
            event.character = static_cast<uint32_t>(page.character);
            break;
        case kPageButtonDown:
        case kPageButtonUp:
            event.kind = page.kind == kPageButtonDown ? HostEvent::Kind::ButtonDown : HostEvent::Kind::ButtonUp;
            // The page's button numbers: 0 left, 1 middle, 2 right.
            event.button = page.physicalKey == 2   ? MouseButton::Right
                           : page.physicalKey == 1 ? MouseButton::Middle
                                                   : MouseButton::Left;
            break;
        case kPageWheel:
            event.kind = HostEvent::Kind::Wheel;
            event.wheelDelta = std::clamp(page.physicalKey, -kWheelNotch, kWheelNotch);
            break;
        case kPageMouseMove:
            event.kind = HostEvent::Kind::MouseMove;
            break;
        case kPageFocusLost:
            event.kind = HostEvent::Kind::FocusLost;
            break;
        case kPageResized:
            event.kind = HostEvent::Kind::Resized;
            event.size = {page.x, page.y};
            events.push_back(event);
            return;
        default:
            return;
        }
        event.x = page.x;
        event.y = page.y;
        const bool pointer = event.kind == HostEvent::Kind::ButtonDown || event.kind == HostEvent::Kind::ButtonUp ||
                             event.kind == HostEvent::Kind::MouseMove || event.kind == HostEvent::Kind::Wheel;
        if (window == kCanvasWindow || !pointer || ToClient(event, events)) {
            events.push_back(event);
        }
    }

    bool open_ = false;
    // The next message box's window; the page's canvas is 1.
    HostWindow nextBox_ = kCanvasWindow + 1;
    std::map<HostWindow, Box> boxes_;
    std::map<HostWindow, web::WebCanvas> canvases_;
};

}  // namespace

std::unique_ptr<Host> OpenWebHost(std::string& error) {
    if (winlayer_web_start() == 0) {
        error = "the page has no <canvas id=\"window\">";
        return nullptr;
    }
    return std::make_unique<WebHost>();
}

}  // namespace winlayer
