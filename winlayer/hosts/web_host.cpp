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
// canvases of their own that the page centres over its canvas and removes
// on close, with the page's keys and their own clicks while they are up
// (transferred to the worker as OffscreenCanvases before OpenWindow
// returns); Sleep as a yield to the
// browser; a hidden or frozen page, during which the program waits.
// Presentation converts only the changed rectangles of the back buffer
// (0x00RRGGBB words) to RGBA bytes with alpha 255 in one canvas-sized copy
// in wasm memory, and puts each rectangle of that copy into the canvas with
// putImageData through one ImageData over it; the canvas's backing store
// is the back buffer's size, so a size change redraws the whole canvas
// once. WaitForEvents hands control back to the browser (ASYNCIFY) until
// input arrives or the deadline, with one setTimeout, never spinning.
// devicePixelRatio above 1 is handled as a desktop scales a program that is
// not DPI-aware: the program sees CSS pixels, and the browser shows each of
// them as a block of device pixels (image-rendering: pixelated).
// Does not support: a second top-level window of a program's own (it gets a
// box's canvas), a message box before the program's first window (it
// takes the page's canvas), moving, hiding, minimising or
// maximising (the canvas stays as the page lays it out), closing (the page
// lives until it is left), other mouse buttons, the wheel, touch.
#include <winlayer/surface.h>
#include <winlayer/web_host.h>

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
EM_JS(void, winlayer_web_set_backing_size, (int window, int width, int height),
      { WinlayerWeb.setBackingSize(window, width, height); });
EM_JS(void, winlayer_web_put,
      (int window, const uint32_t* pixels, int canvasWidth, int canvasHeight, int left, int top, int width,
       int height),
      { WinlayerWeb.put(window, pixels, canvasWidth, canvasHeight, left, top, width, height); });
EM_JS(int, winlayer_web_next_event, (PageEvent* out), { return WinlayerWeb.next(out); });
EM_JS(int, winlayer_web_pending, (), { return WinlayerWeb.pending(); });
EM_ASYNC_JS(void, winlayer_web_wait, (double timeoutMs), { await WinlayerWeb.wait(timeoutMs); });
EM_ASYNC_JS(int, winlayer_web_open_box, (int window, int width, int height),
            { return await WinlayerWeb.openBox(window, width, height); });
EM_JS(void, winlayer_web_place_box, (int window, int width, int height),
      { WinlayerWeb.post({placeBox : [ window, width, height ]}); });
EM_JS(void, winlayer_web_close_box, (int window), { WinlayerWeb.closeBox(window); });

namespace winlayer {

namespace {

constexpr HostWindow kCanvasWindow = 1;
// More than any frame and caption the layer puts around a client area.
constexpr int32_t kFrameRoom = 100;

// 0x00RRGGBB words, as they lie in memory (B, G, R, 0), to the canvas's
// R, G, B, A bytes with A = 255.
uint32_t CanvasPixel(uint32_t pixel) {
    return 0xFF000000u | ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}

// What the page has presented of one window's back buffer.
struct Presented {
    int32_t backingWidth = -1;
    int32_t backingHeight = -1;
    // The back buffer in the canvas's byte order (R, G, B, A), as far as it
    // has been presented.
    std::vector<uint32_t> canvasPixels;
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
            presented_[kCanvasWindow] = {};
            return kCanvasWindow;
        }
        const HostWindow box = nextBox_++;
        const ClientSize size{std::max(width, 1), std::max(height, 1)};
        if (winlayer_web_open_box(static_cast<int>(box), size.width, size.height) == 0) {
            return 0;
        }
        boxes_[box] = size;
        presented_[box] = {};
        return box;
    }

    ClientSize Show(HostWindow window, ShowState) override {
        if (window == kCanvasWindow && open_) {
            return ClientSize{winlayer_web_width(), winlayer_web_height()};
        }
        const auto box = boxes_.find(window);
        return box == boxes_.end() ? ClientSize{} : box->second;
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
    // the size placed and stays centred over the page's canvas.
    void PlaceWindow(HostWindow window, const PixelRect& client) override {
        const int32_t width = client.right - client.left;
        const int32_t height = client.bottom - client.top;
        if (window == kCanvasWindow) {
            winlayer_web_placed(width, height);
        } else if (const auto box = boxes_.find(window); box != boxes_.end() && width > 0 && height > 0) {
            box->second = ClientSize{width, height};
            winlayer_web_place_box(static_cast<int>(window), width, height);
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
        presented_.erase(window);
    }

    void Present(HostWindow window, const Surface& backBuffer, std::span<const PixelRect> changed) override {
        const auto found = presented_.find(window);
        if (found == presented_.end() || !backBuffer.HasPixels()) {
            return;
        }
        Presented& presented = found->second;
        if (backBuffer.Width() != presented.backingWidth || backBuffer.Height() != presented.backingHeight) {
            // A new backing store starts blank: all of it is drawn once.
            presented.backingWidth = backBuffer.Width();
            presented.backingHeight = backBuffer.Height();
            winlayer_web_set_backing_size(static_cast<int>(window), presented.backingWidth, presented.backingHeight);
            presented.canvasPixels.assign(static_cast<size_t>(backBuffer.Bounds().Area()), 0);
            Put(window, presented, backBuffer, backBuffer.Bounds());
            return;
        }
        for (const PixelRect& rect : changed) {
            Put(window, presented, backBuffer, Intersect(rect, backBuffer.Bounds()));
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
    // Converts `rect` into the canvas-ordered copy and puts it.
    static void Put(HostWindow window, Presented& presented, const Surface& backBuffer, const PixelRect& rect) {
        if (rect.Empty()) {
            return;
        }
        const int32_t width = rect.right - rect.left;
        for (int32_t y = rect.top; y < rect.bottom; ++y) {
            const uint32_t* row = backBuffer.Row(y) + rect.left;
            std::transform(row, row + width,
                           presented.canvasPixels.data() + static_cast<size_t>(y) * presented.backingWidth + rect.left,
                           CanvasPixel);
        }
        winlayer_web_put(static_cast<int>(window), presented.canvasPixels.data(), presented.backingWidth,
                         presented.backingHeight, rect.left, rect.top, width, rect.bottom - rect.top);
    }

    static void Translate(const PageEvent& page, std::vector<HostEvent>& events) {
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
        events.push_back(event);
    }

    bool open_ = false;
    // The next message box's window; the page's canvas is 1.
    HostWindow nextBox_ = kCanvasWindow + 1;
    std::map<HostWindow, ClientSize> boxes_;
    std::map<HostWindow, Presented> presented_;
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
