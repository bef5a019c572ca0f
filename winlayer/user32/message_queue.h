// The thread's message queue: posted messages, then input messages, each in
// arrival order, and the quit flag that PostQuitMessage raises.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

namespace winlayer {

// Queues a posted message.
void Post(const MSG& msg);
// Queues an input message (keys and the mouse) for an existing window,
// stamped with the host's time; false for a dead window. Input is read
// after every posted message, as the platform reads hardware input last,
// so that what a message posts while handling input comes before input
// that was already waiting.
bool PostInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
struct MouseInput;
// Queues a button or move event of the pointer, which finds its window as it
// is read (RouteMouseInput); consecutive moves over one top-level window
// merge into the latest.
void PostMouseInput(const MouseInput& input);
// Queues a posted message, as it is (time included), to be read before every
// other message already waiting: the characters that TranslateMessage makes
// come before further input and posted messages.
void PostAhead(const MSG& msg);
// Whether any input message waits to be read.
bool InputWaiting();
void DropWindowMessages(HWND window);
// Takes the next message of any window, as GetMessageA does, waiting at most
// until `deadline` (host time; none: as long as it takes): nothing when it
// passed first. For the layer's own modal loops (following a scroll bar).
std::optional<MSG> NextMessageUntil(std::optional<uint64_t> deadline);
void ResetQueue();

}  // namespace winlayer
