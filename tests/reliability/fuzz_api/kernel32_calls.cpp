// KERNEL32 under the API fuzzer, and the events the host reports.
#include <windows.h>

#include "calls.h"

namespace fuzz_api {

namespace {

// Supplies two tables that the fuzzer draws from, each entry a name with code that takes its
// values from the Arguments it is given. The first calls KERNEL32 directly; the second has the
// host behind Arguments report something, stamped with the host's own current time. Nothing runs
// here: the two functions at the end hand the tables out as spans, which stay valid because the
// arrays are static.
const Call kKernel32[] = {
    FUZZ_CALL(GetTickCount, GetTickCount()),
    FUZZ_CALL(Sleep, Sleep(a.OneOf({0, 1, 16, 1000, 0x7FFFFFFF, 0xFFFFFFFF}))),
    FUZZ_CALL(GetLastError, GetLastError()),
    FUZZ_CALL(SetLastError, SetLastError(a.Raw())),
    FUZZ_CALL(GetModuleHandleA, GetModuleHandleA(a.Bool() ? nullptr : "user32.dll")),
};

// What a desktop may report at any time, to the newest window; delivered
// by the next PeekMessageA or GetMessageA.
const Call kHostEvents[] = {
    Call{"host resize", [](Arguments& a) {
             // Drawn in its own statement because C++ does not fix the order in which call
             // arguments are evaluated: with both draws in the call, one input could give width
             // and height swapped under another compiler.
             const int width = a.Coordinate();
             a.host().Resize(a.host().NowMs(), width, a.Coordinate());
         }},
    Call{"host move", [](Arguments& a) {
             const int x = a.Coordinate();
             a.host().Move(a.host().NowMs(), x, a.Coordinate());
         }},
    Call{"host minimize", [](Arguments& a) { a.host().Minimize(a.host().NowMs()); }},
    Call{"host maximize", [](Arguments& a) { a.host().Maximize(a.host().NowMs()); }},
    Call{"host restore", [](Arguments& a) { a.host().Restore(a.host().NowMs()); }},
    Call{"host expose", [](Arguments& a) { a.host().Expose(a.host().NowMs()); }},
    Call{"host close", [](Arguments& a) { a.host().Close(a.host().NowMs()); }},
    Call{"host focus loss", [](Arguments& a) { a.host().LoseFocus(a.host().NowMs()); }},
    Call{"host click", [](Arguments& a) {
             const int x = a.Coordinate();
             a.host().Click(a.host().NowMs(), x, a.Coordinate());
         }},
    Call{"host key", [](Arguments& a) {
             // Presses and releases are separate events, so a modifier can stay held: VK_MENU
             // down, then VK_F4 down, makes Alt+F4.
             const auto key = a.OneOf({VK_MENU, VK_F10, VK_F4, VK_SHIFT, VK_CONTROL, VK_LEFT, 'A', ' ', VK_RETURN});
             if (a.Bool()) {
                 a.host().KeyDown(a.host().NowMs(), key, a.Bool());
             } else {
                 a.host().KeyUp(a.host().NowMs(), key);
             }
         }},
};

}  // namespace

std::span<const Call> Kernel32Calls() {
    return kKernel32;
}

std::span<const Call> HostEvents() {
    return kHostEvents;
}

}  // namespace fuzz_api
