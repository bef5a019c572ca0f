// The thread's message queue: posted and input messages in arrival order,
// and the quit flag that PostQuitMessage raises.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace winlayer {

// Queues a message; consecutive WM_MOUSEMOVEs for one window merge into the
// latest, as the platform coalesces them.
void Post(const MSG& msg);
// Queues a message, as it is (time included), to be read before everything
// already waiting: the characters that TranslateMessage makes come before
// further input.
void PostAhead(const MSG& msg);
void DropWindowMessages(HWND window);
// Lets `change` alter each message still waiting in the queue.
void ForEachQueued(const std::function<void(MSG&)>& change);
// Takes the next message of any window, as GetMessageA does, waiting at most
// until `deadline` (host time; none: as long as it takes): nothing when it
// passed first. For the layer's own modal loops (following a scroll bar).
std::optional<MSG> NextMessageUntil(std::optional<uint64_t> deadline);
void ResetQueue();

}  // namespace winlayer
