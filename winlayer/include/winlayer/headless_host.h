// The headless host: windows without a screen, for tests, benchmarks and
// the conformance probe. Input comes from a script run on a virtual clock.
//
// Checklist (the Host methods and HostEvent kinds of winlayer/host.h):
//   NowMs               a virtual clock from 0 that jumps straight to the
//                       next thing due: waiting costs no real time
//   OpenWindow          any number, client sizes up to 65535 x 65535, the
//                       options' default size; fails when refuseWindows is set
//   Show                every state; maximised is the options' size
//   CloseWindow         yes
//   AllocateBackBuffer  no: the surface maps its own; tests read its pixels
//   Present             counts presentations and pixels; shows nothing
//   WaitForEvents       fires what the script has due; close signals (where
//                       there are signals) ask every window to close; with
//                       the script run out, or past closeAfterMs, it asks
//                       every window to close, so a program always ends
//   SetCursor           recorded (Cursor())
//   Screen              the options' screen and work area
//   PlaceWindow         recorded (Placed()) and taken as the normal size
//   BeginMove           counted (MovesBegun()); the window stays where it is
//   Sleep               moves the virtual clock on
//   KeyDown, KeyUp      scripted, by virtual key or by physical key
//   ButtonDown, ButtonUp  scripted, any button, alone or as a click
//   MouseMove           scripted
//   Wheel               scripted
//   Resized             scripted, while the window is shown normal
//   Minimized, Maximized, Restored  scripted
//   Exposed             scripted
//   CloseRequested      scripted, close signals, and the end of the script
//   Moved               scripted
//   FocusLost           scripted
// Not supported: real displays, real time.
#pragma once

#include <winlayer/host.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace winlayer {

// A headless host with the default options; never fails.
std::unique_ptr<Host> OpenHeadlessHost(std::string& error);

}  // namespace winlayer

namespace winlayer::headless {

struct Options {
    ScreenGeometry screen{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}};
    ClientSize defaultClient{800, 600};  // for OpenWindow's -1
    ClientSize maximizedClient{1920, 1080};
    uint64_t closeAfterMs = 10 * 60 * 1000;
    bool refuseWindows = false;  // OpenWindow fails, as with no display
};

// A scripted key press: what a host reports with the physical key.
struct KeyPress {
    bool repeat = false;
    bool numLock = false;
    uint32_t character = 0;
};

class HeadlessHost final : public Host {
public:
    explicit HeadlessHost(Options options) : options_(options) {}

    // The script. Times are virtual milliseconds; entries due at the same time
    // keep the order in which they were added. Input goes to the newest open
    // window.
    // Keys by virtual-key code: the key that sends it (NumLock off; the
    // keypad's digits for VK_NUMPAD0-9, whose meaning then depends on NumLock
    // being on, which these never say), typing the US layout's unshifted
    // letter, digit or space.
    void KeyDown(uint64_t at, uint32_t virtualKey, bool repeat = false);
    void KeyUp(uint64_t at, uint32_t virtualKey);
    // Keys by physical key (USB HID usage), with everything a host reports.
    void PressKey(uint64_t at, PhysicalKey key, KeyPress press = {});
    void ReleaseKey(uint64_t at, PhysicalKey key, bool numLock = false);
    void LoseFocus(uint64_t at);
    // The buttons, the pointer and the wheel, at client coordinates x, y.
    void Click(uint64_t at, int32_t x, int32_t y, MouseButton button = MouseButton::Left);
    void ButtonDown(uint64_t at, int32_t x, int32_t y, MouseButton button = MouseButton::Left);
    void ButtonUp(uint64_t at, int32_t x, int32_t y, MouseButton button = MouseButton::Left);
    void PointerMove(uint64_t at, int32_t x, int32_t y);
    // `delta`: 120 a notch, positive away from the user.
    void Wheel(uint64_t at, int32_t x, int32_t y, int32_t delta);
    void Resize(uint64_t at, int32_t width, int32_t height);
    // The desktop moves the client area's corner to x, y.
    void Move(uint64_t at, int32_t x, int32_t y);
    void Minimize(uint64_t at);
    void Maximize(uint64_t at);
    void Restore(uint64_t at);
    void Expose(uint64_t at);
    void Close(uint64_t at);
    void Run(uint64_t at, std::function<void()> action);
    // Moves the clock on now, as if the program had been busy that long.
    void Stall(uint64_t ms) { now_ += ms; }

    uint64_t Presentations() const { return presentations_; }
    uint64_t PresentedPixels() const { return presentedPixels_; }
    size_t OpenWindowCount() const { return windows_.size(); }
    std::string Title(HostWindow window) const;
    // Where the layer last placed the window's client area.
    PixelRect Placed(HostWindow window) const;
    // The pointer shape the layer last asked for over the window (the
    // arrow before it asked).
    CursorShape Cursor(HostWindow window) const;
    // How often the layer asked to have the window moved by the pointer.
    int MovesBegun(HostWindow window) const;

    uint64_t NowMs() override { return now_; }
    HostWindow OpenWindow(const char* title, int32_t width, int32_t height, bool resizable) override;
    ClientSize Show(HostWindow window, ShowState state) override;
    void CloseWindow(HostWindow window) override;
    void Present(HostWindow window, const Surface& backBuffer, std::span<const PixelRect> changed) override;
    void WaitForEvents(std::optional<uint64_t> deadlineMs, std::vector<HostEvent>& events) override;
    void SetCursor(HostWindow window, CursorShape shape) override;
    ScreenGeometry Screen() override { return options_.screen; }
    void PlaceWindow(HostWindow window, const PixelRect& client) override;
    void BeginMove(HostWindow window) override;
    void Sleep(uint32_t ms) override { now_ += ms; }

private:
    struct NativeWindow {
        std::string title;
        ClientSize normal;
        PixelRect placed;
        ShowState state = ShowState::Hidden;
        CursorShape cursor = CursorShape::Arrow;
        int movesBegun = 0;
    };
    struct Entry {
        std::function<void(std::vector<HostEvent>&)> fire;
    };

    void Schedule(uint64_t at, std::function<void(std::vector<HostEvent>&)> fire);
    void Input(uint64_t at, HostEvent event);
    // Schedules `fire` for the newest window at `at`; it does nothing when there is none.
    void AtNewest(uint64_t at, std::function<void(HostWindow, std::vector<HostEvent>&)> fire);
    HostWindow Newest() const;
    bool FireDue(std::vector<HostEvent>& events);
    void CloseAll(std::vector<HostEvent>& events);

    Options options_;
    uint64_t now_ = 0;
    std::multimap<uint64_t, Entry> script_;
    std::map<HostWindow, NativeWindow> windows_;
    HostWindow nextWindow_ = 1;
    bool closeRequested_ = false;
    uint64_t presentations_ = 0;
    uint64_t presentedPixels_ = 0;
};

// Installs a new headless host for a fresh layer and returns it for scripting.
HeadlessHost& Start(Options options = {});

}  // namespace winlayer::headless
