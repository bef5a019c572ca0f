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
// page, during which the program waits. Presentation: see web_canvas.cpp;
// a box's place and the pointer on its frame: web_box.cpp.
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
#include "web_box.h"
#include "web_canvas.h"

#include <winlayer/surface.h>
#include <winlayer/web_host.h>

#include <windows.h>

#include <emscripten.h>

#include <algorithm>
#include <map>
#include <optional>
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
EM_JS(void, winlayer_web_close_box, (int window), { WinlayerWeb.closeBox(window); });

namespace winlayer {

namespace {

constexpr HostWindow kCanvasWindow = 1;
// More than any frame and caption the layer puts around a client area.
constexpr int32_t kFrameRoom = 100;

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
            page_.emplace(kCanvasWindow, nullptr, "");
            return kCanvasWindow;
        }
        const HostWindow window = nextBox_++;
        web::WebBox box(window, ClientSize{std::max(width, 1), std::max(height, 1)}, title != nullptr ? title : "");
        const ClientSize outer = box.Outer();
        if (winlayer_web_open_box(static_cast<int>(window), outer.width, outer.height) == 0) {
            return 0;
        }
        boxes_.emplace(window, std::move(box));
        return window;
    }

    ClientSize Show(HostWindow window, ShowState) override {
        if (window == kCanvasWindow && open_) {
            return ClientSize{winlayer_web_width(), winlayer_web_height()};
        }
        const auto box = boxes_.find(window);
        return box == boxes_.end() ? ClientSize{} : box->second.Client();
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
        if (window == kCanvasWindow) {
            winlayer_web_placed(client.right - client.left, client.bottom - client.top);
        } else if (const auto box = boxes_.find(window); box != boxes_.end() && !client.Empty()) {
            box->second.Place(client);
        }
    }

    // Yields to the browser meanwhile: a page must never block.
    void Sleep(uint32_t ms) override { emscripten_sleep(ms); }

    void CloseWindow(HostWindow window) override {
        if (window == kCanvasWindow) {
            open_ = false;
            page_.reset();
        } else if (boxes_.erase(window) != 0) {
            winlayer_web_close_box(static_cast<int>(window));
        }
    }

    void Present(HostWindow window, const Surface& backBuffer, std::span<const PixelRect> changed) override {
        if (window == kCanvasWindow && page_) {
            page_->Present(backBuffer, changed);
        } else if (const auto box = boxes_.find(window); box != boxes_.end()) {
            box->second.Canvas().Present(backBuffer, changed);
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
        const auto box = boxes_.find(window);
        if (!pointer || box == boxes_.end() || box->second.Pointer(event, events)) {
            events.push_back(event);
        }
    }

    bool open_ = false;
    // The next message box's window; the page's canvas is 1.
    HostWindow nextBox_ = kCanvasWindow + 1;
    std::optional<web::WebCanvas> page_;
    std::map<HostWindow, web::WebBox> boxes_;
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
