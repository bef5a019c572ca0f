// A layer test that types physical keys at one window and reads back the
// keyboard messages its procedure got, with what DefWindowProcA led to.
#pragma once

#include "layer_fixture.h"

#include <winlayer/physical_keys.h>

#include <ostream>
#include <vector>

// USB HID usages of the keys the tests press.
namespace usage {
constexpr winlayer::PhysicalKey A = 0x04, C = 0x06, Two = 0x1F, Six = 0x23, Return = 0x28, Escape = 0x29,
                                Tab = 0x2B, Space = 0x2C, Minus = 0x2D, F1 = 0x3A, F4 = 0x3D, F10 = 0x43,
                                Delete = 0x4C, Right = 0x4F, Left = 0x50, NumLock = 0x53, KeypadEnter = 0x58,
                                Keypad4 = 0x5C, Keypad6 = 0x5E, Apps = 0x65, LeftCtrl = 0xE0, LeftShift = 0xE1,
                                LeftAlt = 0xE2, RightCtrl = 0xE4, RightShift = 0xE5, RightAlt = 0xE6;
}  // namespace usage

// One step of typing: a press (with what the host reports) or a release.
struct Stroke {
    bool press;
    winlayer::PhysicalKey key;
    uint32_t character = 0;
    bool numLock = false;
    bool repeat = false;
};

inline Stroke Down(winlayer::PhysicalKey key, uint32_t character = 0) {
    return {true, key, character};
}
inline Stroke Up(winlayer::PhysicalKey key) {
    return {false, key};
}

struct KeyMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    int depth;  // 1: sent while DefWindowProcA handled the message before
    bool operator==(const KeyMessage&) const = default;
};

// What a close request from the host leaves at the end of a run: the window
// menu's Close, which DefWindowProcA turns into WM_CLOSE.
inline const KeyMessage kHostClose[] = {{WM_SYSCOMMAND, SC_CLOSE, 0, 0}, {WM_CLOSE, 0, 0, 1}};

inline std::ostream& operator<<(std::ostream& out, const KeyMessage& m) {
    return out << std::hex << "{0x" << m.message << ", 0x" << m.wParam << ", 0x" << static_cast<uint64_t>(m.lParam)
               << std::dec << ", depth " << m.depth << "}";
}

class KeyboardTest : public LayerTest {
protected:
    void SetUp() override {
        LayerTest::SetUp();
        received.clear();
        depth = 0;
        window = CreateTestWindow();
        ShowWindow(window, SW_SHOW);
        handler = [this](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
            if (Watched(message)) {
                received.push_back({message, wParam, lParam, depth});
            }
            if (onMessage) {
                onMessage(message, wParam);
            }
            ++depth;
            const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
            --depth;
            if (message == WM_DESTROY) {
                PostQuitMessage(0);
            }
            return result;
        };
    }

    static bool Watched(UINT message) {
        return (message >= WM_KEYFIRST && message <= WM_SYSDEADCHAR) || message == WM_SYSCOMMAND ||
               message == WM_CONTEXTMENU || message == WM_CLOSE;
    }

    void Type(const std::vector<Stroke>& strokes, uint64_t at = 10) {
        for (const Stroke& s : strokes) {
            if (s.press) {
                host->PressKey(at, s.key, {s.repeat, s.numLock, s.character});
            } else {
                host->ReleaseKey(at, s.key, s.numLock);
            }
        }
    }

    // Types the strokes, lets the program run until the host closes it and
    // returns the keyboard messages it got.
    std::vector<KeyMessage> Run(const std::vector<Stroke>& strokes) {
        Type(strokes);
        host->Close(100);
        RunLoop();
        return received;
    }

    // The messages of one kind only.
    std::vector<KeyMessage> Only(UINT message) const {
        std::vector<KeyMessage> out;
        for (const KeyMessage& m : received) {
            if (m.message == message) {
                out.push_back(m);
            }
        }
        return out;
    }

    HWND window = nullptr;
    int depth = 0;
    std::vector<KeyMessage> received;
    std::function<void(UINT, WPARAM)> onMessage;
};
