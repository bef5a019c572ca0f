// The seam between winlayer's USER32/GDI32 and the thing that really shows
// windows: a host opens native windows, shows what the layer drew, tells the
// time and reports input. One host is installed per process. Each host's
// header lists, for each method and event kind here, what it supports;
// hosts/template_host.cpp says what each method must do.
#pragma once

#include <winlayer/physical_keys.h>
#include <winlayer/surface.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace winlayer {

using HostWindow = uint32_t;

enum class ShowState { Hidden, Normal, Minimized, Maximized };

struct ClientSize {
    int32_t width = 0;
    int32_t height = 0;
};

// The screen the layer's windows live on, in screen coordinates (the
// primary screen's top-left corner is 0, 0).
struct ScreenGeometry {
    PixelRect screen;    // the primary screen
    PixelRect workArea;  // the screen less the desktop's panels and docks
    PixelRect virtualScreen;  // the bounding box of all screens
};

// One notch of the wheel, in HostEvent::wheelDelta's units (WHEEL_DELTA).
constexpr int32_t kWheelNotch = 120;

// The mouse buttons a host reports.
enum class MouseButton : uint8_t { Left, Right, Middle };

// The pointer shapes a program can ask for (LoadCursorA's standard cursors),
// which each host shows as its own matching cursor, and Hidden while
// ShowCursor's count is below 0.
enum class CursorShape : uint8_t {
    Arrow,
    IBeam,
    Wait,
    Cross,
    UpArrow,
    SizeNWSE,
    SizeNESW,
    SizeWE,
    SizeNS,
    SizeAll,
    No,
    Hand,
    AppStarting,
    Help,
    Hidden,
};

struct HostEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        ButtonDown,  // `button` at x, y
        ButtonUp,
        MouseMove,
        // The wheel turned by `wheelDelta` (120 a notch, positive away from
        // the user) with the pointer at x, y.
        Wheel,
        Resized,
        Minimized,
        Restored,
        Maximized,
        Exposed,
        CloseRequested,
        Moved,  // x, y: the client area's new top-left corner on the screen
        // The window no longer has the keyboard focus. Keys held then are
        // up for the layer (their releases go elsewhere), so a host sends
        // this whenever focus leaves one of its windows.
        FocusLost,
    };
    Kind kind;
    HostWindow window = 0;
    // Keys: the physical key, whether this press is an auto-repeat, whether
    // NumLock is on (after this event, when the key is NumLock itself), and
    // the character the press types under the current keyboard layout with
    // Shift, CapsLock and AltGr applied (a Unicode code point; 0 when it
    // types none; Ctrl may be applied or not). The layer derives everything
    // else (virtual key, scan code, system keys, key state) from these.
    PhysicalKey physicalKey = 0;
    bool repeat = false;
    bool numLock = false;
    uint32_t character = 0;
    // Pointer events: the client position in the program's pixels.
    int32_t x = 0;
    int32_t y = 0;
    MouseButton button = MouseButton::Left;
    int32_t wheelDelta = 0;
    // Buttons: when the press or release happened, on the host's clock, for
    // hosts whose events carry a time (else the layer takes when it reads
    // the event).
    std::optional<uint64_t> timeMs;
    ClientSize size;
};

class Host {
public:
    virtual ~Host() = default;

    // Monotonic milliseconds.
    virtual uint64_t NowMs() = 0;

    // Opens a hidden native window; width and height of -1 ask for the
    // host's default client size. Returns 0 when no window can be opened.
    virtual HostWindow OpenWindow(const char* title, int32_t width, int32_t height, bool resizable) = 0;
    // Shows, hides, minimises or maximises; returns the client size now.
    // The layer keeps the geometry Win32 gives (a maximised window covers
    // the work area); a native size that ends up different is reported
    // with Resized.
    virtual ClientSize Show(HostWindow window, ShowState state) = 0;
    virtual void CloseWindow(HostWindow window) = 0;

    // Memory for the window's back buffer that the host can show without a
    // copy; null leaves the surface to map its own.
    virtual std::unique_ptr<PixelMemory> AllocateBackBuffer(HostWindow window, int32_t width, int32_t height) {
        (void)window;
        (void)width;
        (void)height;
        return nullptr;
    }

    // Puts the given rectangles of the window's back buffer on screen.
    virtual void Present(HostWindow window, const Surface& backBuffer, std::span<const PixelRect> changed) = 0;

    // Appends the events that arrive until the deadline (none: no limit);
    // returns as soon as at least one event is there. A deadline in the past
    // only collects what is already waiting.
    virtual void WaitForEvents(std::optional<uint64_t> deadlineMs, std::vector<HostEvent>& events) = 0;

    // Shows `shape` as the pointer while it is over the window's client
    // area, until the next call for that window.
    virtual void SetCursor(HostWindow window, CursorShape shape) = 0;

    // The screen's size and work area, for default window placement and
    // the largest window size. Hosts that cannot tell report a 1920 x 1080
    // screen that is all work area.
    virtual ScreenGeometry Screen();

    // Puts the native window's client area at `client` (screen
    // coordinates): moves and resizes it. The layer already counts the
    // window as placed there; a host whose window ends up elsewhere or at
    // another size reports that later with Moved or Resized. The default
    // does nothing, for hosts that cannot place their windows.
    virtual void PlaceWindow(HostWindow window, const PixelRect& client);

    // Lets the user move the window with the pointer while the button that
    // was just pressed over it stays held (a caption's drag): the desktop's
    // own move, which reports the new place with Moved. The default does
    // nothing, for hosts whose desktop cannot be asked.
    virtual void BeginMove(HostWindow window);

    // Blocks the caller for about `ms` milliseconds of the host's clock
    // without looking at events (kernel32's Sleep). The default sleeps in
    // real time; a host with a clock of its own moves that clock on.
    virtual void Sleep(uint32_t ms);
};

// Installs the process's host and starts the layer afresh: no classes, no
// windows, no timers, no drawing objects but the stock ones.
void InstallHost(std::unique_ptr<Host> host);
// Removes the host and everything the layer held.
void ShutDownLayer();

}  // namespace winlayer
