// WebBox: a message box's place on the web page and the pointer on its
// frame. Sums of the page's and the layer's numbers wrap rather than
// overflow.
#include "web_box.h"

#include <winlayer/window_frame.h>

#include <emscripten.h>

#include <memory>

// Tracks where a message box lies and sorts pointer events into those for the client area and
// those its frame handles. Place keeps the first position as an origin, and Show sends the page
// the outer size and the offset from it. Pointer uses the same offset to find the part under the
// pointer; with the caption held it calls Drag, which moves the box and reports the move.
EM_JS(void, winlayer_web_place_box, (int window, int width, int height, int dx, int dy),
      { WinlayerWeb.post({placeBox : [ window, width, height, dx, dy ]}); });

namespace winlayer::web {

namespace {

// Unsigned subtraction wraps where signed overflow would be undefined: -2147483648 less 1 gives
// 2147483647.
int32_t Sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t Add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

WebBox::WebBox(HostWindow window, ClientSize client, std::string title)
    : window_(window),
      canvas_(window, std::make_unique<WindowFrame>(false, CaptionButtons::Close), std::move(title)),
      client_(client) {}

void WebBox::Place(const PixelRect& client) {
    if (!placed_) {
        placed_ = true;
        firstLeft_ = client.left;
        firstTop_ = client.top;
    }
    left_ = client.left;
    top_ = client.top;
    client_ = ClientSize{Sub(client.right, client.left), Sub(client.bottom, client.top)};
    Show();
}

void WebBox::Show() {
    const ClientSize outer = Outer();
    winlayer_web_place_box(static_cast<int>(window_), outer.width, outer.height, Sub(left_, firstLeft_),
                           Sub(top_, firstTop_));
}

bool WebBox::Pointer(HostEvent& event, std::vector<HostEvent>& events) {
    // Kept because a drag needs coordinates that do not shift as the box itself moves.
    const int32_t fromCentredX = event.x;
    const int32_t fromCentredY = event.y;
    // From where the canvas lies centred to where it lies now.
    event.x = Sub(event.x, Sub(left_, firstLeft_));
    event.y = Sub(event.y, Sub(top_, firstTop_));
    const FramePart part = canvas_.PartAt(event.x, event.y);
    const bool left = event.button == MouseButton::Left;
    const bool down = left && event.kind == HostEvent::Kind::ButtonDown;
    const bool up = left && event.kind == HostEvent::Kind::ButtonUp;
    // A press begun on the frame keeps its events from the client area until the release.
    if (held_ == FramePart::Client && (clientHeld_ || part == FramePart::Client)) {
        // The release clears this but is still passed on, as the condition above read the old
        // value.
        clientHeld_ = down || (clientHeld_ && !up);
        const FrameEdges edges = canvas_.Edges();
        event.x = Sub(event.x, edges.left);
        event.y = Sub(event.y, edges.top);
        return true;
    }
    if (held_ == FramePart::Caption) {
        // The release drags too, so its position counts even without a move before it.
        if (event.kind == HostEvent::Kind::MouseMove || up) {
            Drag(fromCentredX, fromCentredY, events);
        }
        held_ = up ? FramePart::Client : held_;
    } else if (down && held_ == FramePart::Client && part == FramePart::Caption) {
        held_ = part;
        grabX_ = fromCentredX;
        grabY_ = fromCentredY;
        grabLeft_ = left_;
        grabTop_ = top_;
    } else if (down && held_ == FramePart::Client && part == FramePart::CloseButton) {
        held_ = part;
        canvas_.PressFrame(part);
    } else if (event.kind == HostEvent::Kind::MouseMove && held_ != FramePart::Client) {
        // Sliding off the held button lets it up, and sliding back pushes it in again.
        canvas_.PressFrame(part == held_ ? part : FramePart::Client);
    } else if (up && held_ != FramePart::Client) {
        // Compared before held_ is reset; a release elsewhere cancels the click.
        const bool chosen = part == held_;
        held_ = FramePart::Client;
        canvas_.PressFrame(FramePart::Client);
        if (chosen) {
            events.push_back(HostEvent{HostEvent::Kind::CloseRequested, window_});
        }
    }
    return false;
}

// Works from the grab, not the last move: grabbed at x 50 with left 100, a pointer at 80 gives
// 130.
void WebBox::Drag(int32_t x, int32_t y, std::vector<HostEvent>& events) {
    const int32_t left = Add(grabLeft_, Sub(x, grabX_));
    const int32_t top = Add(grabTop_, Sub(y, grabY_));
    if (left == left_ && top == top_) {
        return;
    }
    left_ = left;
    top_ = top;
    Show();
    HostEvent moved{HostEvent::Kind::Moved, window_};
    moved.x = left;
    moved.y = top;
    events.push_back(moved);
}

}  // namespace winlayer::web
