// The classic frame a host draws around a window itself, where the desktop
// leaves decorations to the program: the sizing frame and the caption with
// the title and the minimise, maximise (restore) and close buttons, painted
// by the layer's own GDI as Win32 paints a non-client area. See
// user32/window_frame.cpp.
#pragma once

#include <winlayer/surface.h>

#include <cstdint>
#include <memory>
#include <string>

namespace winlayer {

// The frame's thickness on each side of the client area.
struct FrameEdges {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// What a point of the outer window is, for the host to act on.
enum class FramePart {
    Client,
    Caption,
    MinimizeButton,
    MaximizeButton,
    CloseButton,
    Border,  // the edge of a frame that does not size
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

// The buttons on the caption: all three, or the close button alone (a
// window without WS_MINIMIZEBOX and WS_MAXIMIZEBOX, such as a dialog).
enum class CaptionButtons { All, Close };

class WindowFrame {
public:
    // `sizable`: a sizing frame, else the fixed dialog frame.
    explicit WindowFrame(bool sizable, CaptionButtons buttons = CaptionButtons::All);
    ~WindowFrame();
    WindowFrame(const WindowFrame&) = delete;
    WindowFrame& operator=(const WindowFrame&) = delete;

    // The frame's edges; a maximised window keeps only its caption.
    FrameEdges Edges(bool maximized) const;

    // What the frame shows; true when its picture changed. `pressed` is the
    // button held down (drawn pushed in), or Client for none.
    bool Update(int32_t clientWidth, const std::string& title, bool active, bool maximized, FramePart pressed);

    // The picture of the frame from the last Update: the frame of a window
    // as wide as that one whose client area is a single row, so its rows
    // are those above the client area, the one row beside it (the same
    // all the way down) and those below. Empty before the first Update.
    const Surface& Picture() const;

    // The part under (x, y), in the outer window's coordinates, for a
    // client area of `clientWidth` x `clientHeight`.
    FramePart PartAt(int32_t x, int32_t y, int32_t clientWidth, int32_t clientHeight, bool maximized) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace winlayer
