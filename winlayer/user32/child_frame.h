// A child window's frame in the classic look, which the layer draws since
// no desktop frames a child: WS_BORDER's line, the raised edges and face of
// a dialog or sizing frame, the caption bar and the sunken client edge, in
// the platform's default system colours, as Wine draws them.
#pragma once

namespace winlayer {

struct Window;

// Draws what shows of the child's frame into its top-level window's back
// buffer and puts it on screen.
void DrawChildFrame(Window& window);

}  // namespace winlayer
