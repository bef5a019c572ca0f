// USER32 under the API fuzzer: classes, windows, geometry, painting, the
// message queue and timers.
#include <windows.h>

#include <climits>
#include <cstring>

#include "calls.h"
#include "tests/reliability/pointer_messages.h"

namespace fuzz_api {

namespace {

// What the fuzzer's window procedure answers WM_GETMINMAXINFO with: the
// layer's own values or sizes a caller may pick.
struct Tracking {
    // While this is false the two points are ignored and DefWindowProcA answers the message.
    bool hostile = false;
    // Drawn independently of the maximum, so an answer may hold a minimum larger than its maximum.
    POINT minimum{};
    // Used for both the largest tracking size and the maximized size.
    POINT maximum{};
};
// Kept at file level because a window procedure is not handed the Arguments. An entry of kCalls
// sets it, Procedure reads it whenever a window asks for its limits, and ResetProcedures restores
// the defaults.
Tracking tracking;
// Whether a parent destroys the child whose creation or destruction it
// hears of, and a child its parent when it is shown or painted.
bool destroyingFamily = false;

// The part both window procedures share: it acts on the two file-wide settings, then passes the
// message on. The destroying branches do not return early, so DefWindowProcA may be called for a
// window that has just been destroyed.
LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_PARENTNOTIFY has the event in the low word of wParam and, for WM_CREATE, the child's
    // handle in lParam. The parent hears of it during creation, so the child is destroyed before
    // its CreateWindowExA has returned.
    if (destroyingFamily && message == WM_PARENTNOTIFY && LOWORD(wParam) == WM_CREATE) {
        DestroyWindow(reinterpret_cast<HWND>(lParam));
    }
    // Destroying the parent takes its children with it, so this window may be gone when the call
    // returns. WM_NCDESTROY arrives during a destruction, so one DestroyWindow can run inside
    // another. GetParent gives the owner of an owned popup, and NULL for a window with neither
    // parent nor owner.
    if (destroyingFamily && (message == WM_SHOWWINDOW || message == WM_ERASEBKGND || message == WM_NCDESTROY)) {
        DestroyWindow(GetParent(window));
    }
    if (message == WM_GETMINMAXINFO && tracking.hostile) {
        // The structure belongs to the sender, who must keep it valid until the message is
        // answered; the values are written straight into it. Fields not set here keep what the
        // sender put there.
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMinTrackSize = tracking.minimum;
        info->ptMaxTrackSize = tracking.maximum;
        info->ptMaxSize = tracking.maximum;
        // Returns without DefWindowProcA, so the default handling has no chance to change the
        // values.
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Paints what it is asked to, so that a WM_PAINT dispatched is answered.
LRESULT CALLBACK PaintingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Without BeginPaint the update region would stay invalid, and the window would be given
    // WM_PAINT again and again.
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        // BeginPaint sends WM_ERASEBKGND when the background needs erasing. With destroyingFamily
        // set, that message destroys the parent, so this window can be gone before the ellipse is
        // drawn.
        const HDC context = BeginPaint(window, &paint);
        // Bounded by the rectangle to be painted, not by the client area, so its shape changes
        // with what was invalidated.
        Ellipse(context, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right, paint.rcPaint.bottom);
        // Each BeginPaint needs its EndPaint with the same structure, which gives the context back
        // and shows a hidden caret again.
        EndPaint(window, &paint);
        return 0;
    }
    return Procedure(window, message, wParam, lParam);
}

// Empty on purpose: it gives SetTimer a non-null callback, and DispatchMessageA then calls that
// directly instead of passing WM_TIMER to the window procedure.
void CALLBACK TimerProcedure(HWND, UINT, UINT_PTR, DWORD) {}

// The first name is the class that Prologue registers and makes its windows from. FindWindowA's
// entry indexes this table with a literal 4, which has to follow any change in the number of
// names.
const char* const kClassNames[] = {"FuzzA", "FuzzB", "", "a class name longer than the others, to be sure"};

// Used both for registering and for looking up, so a class may be asked for that was never
// registered, or registered a second time.
LPCSTR ClassName(Arguments& a) {
    switch (a.Index(4)) {
    case 0:
        return nullptr;
    case 1:  // an atom, registered or not
        // MAKEINTATOM puts a 16-bit value into a pointer whose other bits are zero, which is how
        // the callee tells an atom from the address of a string. Atoms made from names begin at
        // 0xC000, so the first values may match a registered class.
        return MAKEINTATOM(a.OneOf({0xC000, 0xC001, 0xC002, 1, 0xFFFF}));
    default:
        return kClassNames[a.Index(std::size(kClassNames))];
    }
}

// Joins two independent draws, so a plain child can also be maximized and visible at once. The
// parent is drawn elsewhere, so style and parent need not agree. The AdjustWindowRect entries use
// the same styles without a window.
DWORD Style(Arguments& a) {
    // WS_OVERLAPPED is zero, so it and the plain 0 further on are the same base.
    const DWORD base = a.OneOf({WS_OVERLAPPEDWINDOW, WS_POPUP, WS_POPUP | WS_THICKFRAME, WS_OVERLAPPED,
                                WS_CAPTION | WS_SYSMENU, WS_POPUPWINDOW, WS_POPUP | WS_DLGFRAME, 0, WS_CHILD,
                                WS_CHILD | WS_BORDER, WS_CHILD | WS_CLIPSIBLINGS, WS_CHILD | WS_CLIPCHILDREN,
                                WS_CHILD | WS_THICKFRAME | WS_CAPTION});
    const DWORD extra = a.OneOf({0, WS_VISIBLE, WS_MAXIMIZE, WS_MINIMIZE, WS_VISIBLE | WS_MAXIMIZE,
                                 WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, WS_VSCROLL});
    return base | extra;
}

int ShowCommand(Arguments& a) {
    // The list is the whole run of ShowWindow commands, from SW_HIDE, 0, to SW_FORCEMINIMIZE, 11.
    return static_cast<int>(a.OneOf({SW_HIDE, SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED, SW_SHOWNOACTIVATE,
                                     SW_SHOW, SW_MINIMIZE, SW_SHOWMINNOACTIVE, SW_SHOWNA, SW_RESTORE, SW_SHOWDEFAULT,
                                     SW_FORCEMINIMIZE}));
}

int Position(Arguments& a) {
    // Used for x, y, width and height alike, each with its own draw, so one may be left to the
    // system while the others are given. CW_USEDEFAULT is 0x80000000, so where it has no special
    // meaning it acts as the most negative coordinate.
    return a.Index(6) == 0 ? CW_USEDEFAULT : a.Coordinate();
}

int LongIndex(Arguments& a) {
    // The named indices are negative and pass through the draw as unsigned numbers: GWLP_WNDPROC,
    // -4, goes in as 0xFFFFFFFC and the outer cast makes it -4 again. The values 0, 4 and 8 are
    // byte offsets into the window's extra bytes; with 4 extra bytes, a 64-bit value at offset 0
    // already reaches past the end.
    return static_cast<int>(a.OneOf({static_cast<uint32_t>(GWLP_WNDPROC), static_cast<uint32_t>(GWLP_HINSTANCE),
                                     static_cast<uint32_t>(GWLP_HWNDPARENT), static_cast<uint32_t>(GWLP_ID),
                                     static_cast<uint32_t>(GWL_STYLE), static_cast<uint32_t>(GWL_EXSTYLE),
                                     static_cast<uint32_t>(GWLP_USERDATA), 0, 4, 8}));
}

// A value for the index: only a real procedure (or NULL) for GWLP_WNDPROC.
LONG_PTR LongValue(Arguments& a, int index) {
    // This is why callers draw the index before the value. A raw number stored as the procedure
    // would be jumped to by the next message for that window.
    if (index == GWLP_WNDPROC) {
        static const WNDPROC kProcedures[] = {nullptr, Procedure, PaintingProcedure, DefWindowProcA};
        return reinterpret_cast<LONG_PTR>(kProcedures[a.Index(std::size(kProcedures))]);
    }
    // Goes through int32_t so that the sign fills the upper half on 64-bit: 0x80000000 becomes
    // -2147483648, not 2147483648.
    return static_cast<LONG_PTR>(static_cast<int32_t>(a.Raw()));
}

// Picks only the number. Callers must replace what they cannot supply: the DefWindowProcA entry
// drops WM_ERASEBKGND because its wParam is a device context, and SendOrPost and the
// CallWindowProcA entry turn WM_QUIT into WM_NULL where it would be handed straight to a
// procedure.
UINT Message(Arguments& a) {
    return a.OneOf({WM_NULL, WM_MOVE, WM_SIZE, WM_PAINT, WM_CLOSE, WM_QUIT, WM_ERASEBKGND, WM_CONTEXTMENU,
                    WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCHAR, WM_SYSCOMMAND, WM_TIMER,
                    WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_NCHITTEST, WM_NCPAINT, WM_MOUSEACTIVATE,
                    WM_NCLBUTTONDOWN, WM_USER});
}

// Message parameters that are only handles or numbers; WM_GETMINMAXINFO
// and WM_NCCALCSIZE, whose lParam points at a structure, are sent with one.
// Any other message whose lParam is a pointer (a raw message number can be
// one) is sent with NULL, as only valid pointers or NULL are passed.
void SendOrPost(Arguments& a, bool send) {
    const HWND window = a.Window();
    UINT message = Message(a);
    // The low four bits of this wParam are used by the system, so a receiver masks them before it
    // compares. SC_MOVE + HTCAPTION is 0xF010 + 2 = 0xF012, the command that a drag of the title
    // bar gives.
    WPARAM wParam = message == WM_SYSCOMMAND
                        ? a.OneOf({SC_CLOSE, SC_KEYMENU, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE, SC_MOVE + HTCAPTION, 0})
                        : static_cast<WPARAM>(a.Raw());
    // The wParam of this message is the device context the receiver erases with, so the raw number
    // gives way to a drawn context.
    if (message == WM_ERASEBKGND) {
        wParam = reinterpret_cast<WPARAM>(a.Context());
    }
    // Widened with its sign, so 0xFFFFFFFF stays -1. For mouse messages the two low words are
    // signed coordinates, and negative positions come through unchanged.
    LPARAM lParam = static_cast<LPARAM>(static_cast<int32_t>(a.Raw()));
    // Tests the message as drawn, so it has to come before the structure cases below: they switch
    // to another message and set a pointer of their own, which this could clear again.
    if (CarriesPointer(message)) {
        lParam = 0;
    }
    // Both structures are declared outside the branches because lParam may hold the address of one
    // until SendMessageA returns.
    MINMAXINFO info{};
    RECT rect{};
    // Index(8) gives 0 to 7, so two indices in eight turn a sent message into one with a
    // structure. The 8 for a posted message matches neither case: it would be delivered after this
    // function has returned, when the address of a local is no longer valid.
    const size_t structure = send ? a.Index(8) : 8;
    if (structure == 0) {
        message = WM_GETMINMAXINFO;
        // Initialisers in braces are evaluated from left to right, so both draws can stand in one
        // expression, which the arguments of a call would not allow.
        info.ptMaxTrackSize = POINT{a.Coordinate(), a.Coordinate()};
        lParam = reinterpret_cast<LPARAM>(&info);
    } else if (structure == 1) {
        message = WM_NCCALCSIZE;
        // FALSE says that lParam points at a single RECT. With TRUE the receiver would read a
        // whole NCCALCSIZE_PARAMS, which is larger than what is passed.
        wParam = FALSE;
        // The four edges are drawn independently, so left may lie beyond right and top below
        // bottom.
        rect = RECT{a.Coordinate(), a.Coordinate(), a.Coordinate(), a.Coordinate()};
        lParam = reinterpret_cast<LPARAM>(&rect);
    }
    // WM_QUIT is meant for the message loop and not for a window procedure. A posted one is left
    // as it is, so the queue can hold it.
    if (message == WM_QUIT && send) {
        message = WM_NULL;
    }
    if (send) {
        SendMessageA(window, message, wParam, lParam);
    } else {
        PostMessageA(window, message, wParam, lParam);
    }
}

// Builds a message as if it came from the queue, for translating and dispatching without one. The
// number is drawn before lParam, which depends on it; the time and the cursor position stay zero.
MSG FuzzedMessage(Arguments& a) {
    MSG message{};
    message.hwnd = a.Window();
    message.message = Message(a);
    message.wParam = static_cast<WPARAM>(a.Raw());
    // Never called as a timer's procedure: not a running timer's.
    message.lParam = CarriesPointer(message.message) ? 0 : static_cast<LPARAM>(static_cast<int32_t>(a.Raw()));
    return message;
}

// Remembers a paint that has begun, so that a later EndPaint can be given it: late, out of order,
// for another window or more than once, as that entry does not remove it. From the seventeenth on
// the structure is dropped, but the context is still kept.
void KeepPaint(Arguments& a, HDC context, const PAINTSTRUCT& paint) {
    a.Keep(context);
    if (a.pool().paints.size() < 16) {
        a.pool().paints.push_back(paint);
    }
}

// The entries affect one another through the pool in Arguments and the two file-wide settings.
// What one creates, another may draw later; none of those that destroy, release or kill something
// takes it out of the pool here.
const Call kCalls[] = {
    FUZZ_CALL(RegisterClassA, {
        WNDCLASSA wc{};
        wc.style = a.OneOf({0, CS_HREDRAW | CS_VREDRAW, CS_HREDRAW, CS_VREDRAW, CS_DBLCLKS});
        wc.lpfnWndProc = a.Index(6) == 0 ? nullptr : a.Bool() ? Procedure : PaintingProcedure;
        wc.cbClsExtra = static_cast<int>(a.OneOf({0, 4, 0x7FFFFFFF}));
        wc.cbWndExtra = static_cast<int>(a.OneOf({0, 4, 0x7FFFFFFF}));
        wc.hbrBackground = a.Brush();
        wc.lpszClassName = ClassName(a);
        RegisterClassA(a.Index(16) == 0 ? nullptr : &wc);
    }),
    FUZZ_CALL(UnregisterClassA, UnregisterClassA(ClassName(a), nullptr)),
    FUZZ_CALL(CreateWindowExA, {
        const DWORD exStyle = a.OneOf({0, WS_EX_CLIENTEDGE, WS_EX_NOPARENTNOTIFY});
        const LPCSTR name = ClassName(a);
        const DWORD style = Style(a);
        const int x = Position(a);
        const int y = Position(a);
        const int width = Position(a);
        const int height = Position(a);
        const HWND parent = a.Window();
        const auto id = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(a.OneOf({0, 1, 101, 0xFFFF})));
        a.Keep(CreateWindowExA(exStyle, name, a.Bool() ? "title" : nullptr, style, x, y, width, height, parent, id,
                               nullptr, nullptr));
    }),
    FUZZ_CALL(InvalidateRgn, {
        const HWND window = a.Window();
        const auto region = static_cast<HRGN>(a.Object());
        InvalidateRgn(window, region, a.Bool());
    }),
    FUZZ_CALL(GetUpdateRgn, {
        const HWND window = a.Window();
        const auto region = static_cast<HRGN>(a.Object());
        GetUpdateRgn(window, region, a.Bool());
    }),
    FUZZ_CALL(DestroyWindow, DestroyWindow(a.Window())),
    FUZZ_CALL(IsWindow, IsWindow(a.Window())),
    FUZZ_CALL(ShowWindow, {
        const HWND window = a.Window();
        ShowWindow(window, ShowCommand(a));
    }),
    FUZZ_CALL(UpdateWindow, UpdateWindow(a.Window())),
    FUZZ_CALL(GetClientRect, {
        RECT rect;
        const HWND window = a.Window();
        GetClientRect(window, a.Rect(rect));
    }),
    FUZZ_CALL(GetWindowRect, {
        RECT rect;
        const HWND window = a.Window();
        GetWindowRect(window, a.Rect(rect));
    }),
    FUZZ_CALL(MoveWindow, {
        const HWND window = a.Window();
        const int x = a.Coordinate();
        const int y = a.Coordinate();
        const int width = a.Coordinate();
        const int height = a.Coordinate();
        MoveWindow(window, x, y, width, height, a.Bool());
    }),
    FUZZ_CALL(SetWindowPos, {
        const HWND window = a.Window();
        const HWND after = a.Window();
        const int x = a.Coordinate();
        const int y = a.Coordinate();
        const int width = a.Coordinate();
        const int height = a.Coordinate();
        const UINT flags = a.OneOf({0, SWP_NOSIZE, SWP_NOMOVE, SWP_NOZORDER, SWP_NOREDRAW, SWP_SHOWWINDOW,
                                    SWP_HIDEWINDOW, SWP_NOSIZE | SWP_NOMOVE, SWP_NOACTIVATE | SWP_NOZORDER});
        SetWindowPos(window, after, x, y, width, height, flags);
    }),
    FUZZ_CALL(IsWindowVisible, IsWindowVisible(a.Window())),
    FUZZ_CALL(IsIconic, IsIconic(a.Window())),
    FUZZ_CALL(IsZoomed, IsZoomed(a.Window())),
    FUZZ_CALL(AdjustWindowRect, {
        RECT rect;
        RECT* pointer = a.Rect(rect);
        const DWORD style = Style(a);
        AdjustWindowRect(pointer, style, a.Bool());
    }),
    FUZZ_CALL(AdjustWindowRectEx, {
        RECT rect;
        RECT* pointer = a.Rect(rect);
        const DWORD style = Style(a);
        const BOOL menu = a.Bool();
        AdjustWindowRectEx(pointer, style, menu, a.OneOf({0, WS_EX_CLIENTEDGE}));
    }),
    FUZZ_CALL(GetSystemMetrics, GetSystemMetrics(static_cast<int>(a.OneOf({0, 1, 4, 5, 6, 7, 8, 15, 28, 29, 32, 33, 34,
                                                                            35, 45, 46, 57, 58, 59, 60, 76, 77, 78,
                                                                            79, 100, 0xFFFFFFFF})))),
    FUZZ_CALL(GetWindowLongPtrA, {
        const HWND window = a.Window();
        GetWindowLongPtrA(window, LongIndex(a));
    }),
    FUZZ_CALL(SetWindowLongPtrA, {
        const HWND window = a.Window();
        const int index = LongIndex(a);
        SetWindowLongPtrA(window, index, LongValue(a, index));
    }),
    FUZZ_CALL(GetWindowLongA, {
        const HWND window = a.Window();
        GetWindowLongA(window, LongIndex(a));
    }),
    FUZZ_CALL(SetWindowLongA, {
        const HWND window = a.Window();
        const int index = LongIndex(a);
        SetWindowLongA(window, index, static_cast<LONG>(LongValue(a, index)));
    }),
    FUZZ_CALL(GetMessageA, {
        // Only when a message is there: with none, the headless host ends
        // the process rather than wait for ever.
        MSG message;
        const HWND window = a.Window();
        const UINT low = a.OneOf({0, WM_PAINT, WM_TIMER, WM_KEYFIRST});
        const UINT high = a.OneOf({0, WM_PAINT, WM_TIMER, WM_KEYLAST});
        if (PeekMessageA(&message, window, low, high, PM_NOREMOVE)) {
            // Uses the same window and range as the peek. With a different filter the message
            // found might not qualify, and this call would wait.
            GetMessageA(&message, window, low, high);
        }
    }),
    FUZZ_CALL(PeekMessageA, {
        MSG message;
        const HWND window = a.Window();
        const UINT low = a.OneOf({0, WM_PAINT, WM_TIMER, WM_KEYFIRST});
        const UINT high = a.OneOf({0, WM_PAINT, WM_TIMER, WM_KEYLAST});
        if (PeekMessageA(&message, window, low, high, a.OneOf({PM_NOREMOVE, PM_REMOVE, PM_REMOVE | PM_NOYIELD}))) {
            // Comes before the dispatch, as in an ordinary loop: for a key press it posts the
            // character message, which a later peek can find. After PM_NOREMOVE the message is
            // dispatched but stays queued, so it may be dispatched again.
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }),
    FUZZ_CALL(TranslateMessage, {
        const MSG message = FuzzedMessage(a);
        TranslateMessage(&message);
    }),
    FUZZ_CALL(GetKeyState, GetKeyState(static_cast<int>(a.OneOf({VK_SHIFT, VK_CONTROL, VK_MENU, 'A', 0, 0x100})))),
    FUZZ_CALL(GetAsyncKeyState, GetAsyncKeyState(static_cast<int>(a.OneOf({VK_SHIFT, VK_LEFT, 'A', 0, 0x100})))),
    FUZZ_CALL(DispatchMessageA, {
        const MSG message = FuzzedMessage(a);
        DispatchMessageA(&message);
    }),
    FUZZ_CALL(DefWindowProcA, {
        const HWND window = a.Window();
        const UINT message = Message(a);
        const auto wParam = static_cast<WPARAM>(a.Raw());
        DefWindowProcA(window, message == WM_ERASEBKGND ? WM_NULL : message, wParam, 0);
    }),
    FUZZ_CALL(PostMessageA, SendOrPost(a, false)),
    FUZZ_CALL(SendMessageA, SendOrPost(a, true)),
    FUZZ_CALL(PostQuitMessage, PostQuitMessage(static_cast<int>(a.Raw()))),
    FUZZ_CALL(SetTimer, {
        const HWND window = a.Window();
        const auto id = static_cast<UINT_PTR>(a.OneOf({0, 1, 2, 0xFFFFFFFF}));
        const UINT elapse = a.OneOf({0, 1, 10, 0x7FFFFFFF, 0xFFFFFFFF});
        const UINT_PTR made = SetTimer(window, id, elapse, a.Bool() ? TimerProcedure : nullptr);
        if (made != 0 && a.pool().timers.size() < 16) {
            // Zero means that no timer was made. The identifier is stored without its window, so
            // KillTimer may combine it with a different one. Once 16 are stored, further timers
            // still run but are not remembered.
            a.pool().timers.push_back(made);
        }
    }),
    FUZZ_CALL(KillTimer, {
        const HWND window = a.Window();
        const auto& timers = a.pool().timers;
        KillTimer(window, timers.empty() || a.Bool() ? static_cast<UINT_PTR>(a.Raw()) : timers[a.Index(timers.size())]);
    }),
    FUZZ_CALL(InvalidateRect, {
        RECT rect;
        const HWND window = a.Window();
        const RECT* pointer = a.Rect(rect);
        InvalidateRect(window, pointer, a.Bool());
    }),
    FUZZ_CALL(ValidateRect, {
        RECT rect;
        const HWND window = a.Window();
        ValidateRect(window, a.Rect(rect));
    }),
    FUZZ_CALL(GetUpdateRect, {
        RECT rect;
        const HWND window = a.Window();
        RECT* pointer = a.Rect(rect);
        GetUpdateRect(window, pointer, a.Bool());
    }),
    FUZZ_CALL(BeginPaint, {
        PAINTSTRUCT paint{};
        const HWND window = a.Window();
        const bool withPaint = a.Index(8) != 0;
        const HDC context = BeginPaint(window, withPaint ? &paint : nullptr);
        if (withPaint) {
            // Without a structure BeginPaint has nowhere to write, and paint would still be all
            // zero.
            KeepPaint(a, context, paint);
        }
    }),
    FUZZ_CALL(EndPaint, {
        auto& paints = a.pool().paints;
        PAINTSTRUCT paint{};
        if (!paints.empty() && a.Index(4) != 0) {
            // A copy, so whatever EndPaint does to the structure leaves the stored one as it was.
            // The other branch is taken for one index in four, and whenever nothing has been
            // stored yet.
            paint = paints[a.Index(paints.size())];
        } else {
            // Everything but the context stays zero, which gives EndPaint a structure that no
            // BeginPaint filled in.
            paint.hdc = a.Context();
        }
        EndPaint(a.Window(), &paint);
    }),
    FUZZ_CALL(MessageBoxA, {
        const HWND window = a.Window();
        // Enter, pressed by the host in the modal loop, ends the box: one
        // without Cancel ignores the close the host asks for at the end.
        // The modifiers go up first: under Alt, Enter is a system key the
        // box leaves alone. Where Help is the default, Enter leaves the box
        // open; Tab then moves on to the first button, which the second
        // Enter chooses.
        for (const UINT modifier : {VK_MENU, VK_CONTROL, VK_SHIFT}) {
            // All the input is reported before MessageBoxA is called, because that call does not
            // return until the box is closed and nothing after it could supply the keys.
            a.host().KeyUp(a.host().NowMs(), modifier);
        }
        for (const UINT key : {VK_RETURN, VK_TAB, VK_RETURN}) {
            // Each press is followed by its release, so no key is still held when the next one
            // comes or when later calls ask for the key state.
            a.host().KeyDown(a.host().NowMs(), key);
            a.host().KeyUp(a.host().NowMs(), key);
        }
        MessageBoxA(window, a.Bool() ? "text" : nullptr, a.Bool() ? "caption" : nullptr,
                    a.OneOf({0, 1, 0x10, 0x30, 0x3, 0x6, 0x7, 0x24, 0x40, 0x104, 0x302, 0xFFFFFFFF}));
    }),
    FUZZ_CALL(LoadIconA, LoadIconA(nullptr, a.Bool() ? IDI_APPLICATION : MAKEINTRESOURCEA(a.OneOf({1, 32512, 32513})))),
    FUZZ_CALL(LoadCursorA, LoadCursorA(nullptr, a.Bool() ? IDC_ARROW : MAKEINTRESOURCEA(a.OneOf({1, 32512, 32513})))),
    FUZZ_CALL(SetCursor, SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(a.OneOf({32512, 32515, 1}))))),
    FUZZ_CALL(ShowCursor, ShowCursor(a.Bool() ? TRUE : FALSE)),
    FUZZ_CALL(GetCursorPos, {
        POINT point;
        GetCursorPos(a.Point(point));
    }),
    FUZZ_CALL(SetCapture, SetCapture(a.Window())),
    FUZZ_CALL(ReleaseCapture, ReleaseCapture()),
    FUZZ_CALL(GetCapture, GetCapture()),
    FUZZ_CALL(SetFocus, SetFocus(a.Window())),
    FUZZ_CALL(GetFocus, GetFocus()),
    FUZZ_CALL(GetKeyNameTextA, {
        // A size up to the buffer's, as a caller gives it.
        char name[16];
        const LONG key = static_cast<LONG>(a.Raw());
        GetKeyNameTextA(key, a.Bool() ? name : nullptr, static_cast<int>(a.OneOf({0, 1, 4, 16})));
    }),
    FUZZ_CALL(MessageBeep, MessageBeep(a.Raw())),
    FUZZ_CALL(GetDC, a.Keep(GetDC(a.Window()))),
    FUZZ_CALL(ReleaseDC, {
        const HWND window = a.Window();
        ReleaseDC(window, a.Context());
    }),
    FUZZ_CALL(SetScrollInfo, {
        const HWND window = a.Window();
        const int bar = static_cast<int>(a.OneOf({SB_HORZ, SB_VERT, SB_CTL, SB_BOTH}));
        SCROLLINFO info{a.OneOf({sizeof(SCROLLINFO), 0}), a.OneOf({SIF_ALL, SIF_RANGE, SIF_PAGE, SIF_POS,
                                                                   SIF_ALL | SIF_DISABLENOSCROLL})};
        info.nMin = a.Coordinate();
        info.nMax = a.Coordinate();
        info.nPage = a.Raw();
        info.nPos = a.Coordinate();
        SetScrollInfo(window, bar, a.Bool() ? &info : nullptr, a.Bool());
    }),
    FUZZ_CALL(GetScrollInfo, {
        const HWND window = a.Window();
        const int bar = static_cast<int>(a.OneOf({SB_HORZ, SB_VERT, SB_CTL}));
        SCROLLINFO info{a.OneOf({sizeof(SCROLLINFO), 0}), a.OneOf({SIF_ALL, 0, SIF_TRACKPOS})};
        GetScrollInfo(window, bar, a.Bool() ? &info : nullptr);
    }),
    FUZZ_CALL(SetScrollPos, {
        const HWND window = a.Window();
        const int bar = static_cast<int>(a.OneOf({SB_HORZ, SB_VERT, SB_CTL}));
        SetScrollPos(window, bar, a.Coordinate(), a.Bool());
    }),
    FUZZ_CALL(GetScrollPos, GetScrollPos(a.Window(), static_cast<int>(a.OneOf({SB_HORZ, SB_VERT})))),
    FUZZ_CALL(SetScrollRange, {
        const HWND window = a.Window();
        const int bar = static_cast<int>(a.OneOf({SB_HORZ, SB_VERT, SB_CTL}));
        const int low = a.Coordinate();
        SetScrollRange(window, bar, low, a.Coordinate(), a.Bool());
    }),
    FUZZ_CALL(GetScrollRange, {
        int low = 0;
        int high = 0;
        const HWND window = a.Window();
        GetScrollRange(window, static_cast<int>(a.OneOf({SB_HORZ, SB_VERT})), a.Bool() ? &low : nullptr,
                       a.Bool() ? &high : nullptr);
    }),
    FUZZ_CALL(ShowScrollBar, {
        const HWND window = a.Window();
        const int bar = static_cast<int>(a.OneOf({SB_HORZ, SB_VERT, SB_CTL, SB_BOTH, 7}));
        ShowScrollBar(window, bar, a.Bool());
    }),
    FUZZ_CALL(EnableScrollBar, {
        const HWND window = a.Window();
        const UINT bar = a.OneOf({SB_HORZ, SB_VERT, SB_BOTH});
        EnableScrollBar(window, bar, a.OneOf({ESB_ENABLE_BOTH, ESB_DISABLE_BOTH, ESB_DISABLE_LTUP, 0xFFFFFFFF}));
    }),
    FUZZ_CALL(ScrollWindowEx, {
        RECT scroll;
        RECT clip;
        RECT update;
        const HWND window = a.Window();
        const int dx = a.Coordinate();
        const int dy = a.Coordinate();
        const RECT* scrollRect = a.Rect(scroll);
        const RECT* clipRect = a.Rect(clip);
        const auto region = static_cast<HRGN>(a.Object());
        ScrollWindowEx(window, dx, dy, scrollRect, clipRect, region, a.Rect(update),
                       a.OneOf({0, SW_INVALIDATE, SW_INVALIDATE | SW_ERASE, SW_SCROLLCHILDREN | SW_INVALIDATE}));
    }),
    FUZZ_CALL(GetScrollBarInfo, {
        const HWND window = a.Window();
        const LONG object = static_cast<LONG>(a.OneOf({static_cast<uint32_t>(OBJID_VSCROLL),
                                                       static_cast<uint32_t>(OBJID_HSCROLL),
                                                       static_cast<uint32_t>(OBJID_CLIENT), 0}));
        SCROLLBARINFO info{};
        info.cbSize = a.OneOf({sizeof(SCROLLBARINFO), 0});
        GetScrollBarInfo(window, object, a.Bool() ? &info : nullptr);
    }),
    FUZZ_CALL(ScrollWindow, {
        RECT scroll;
        RECT clip;
        const HWND window = a.Window();
        const int dx = a.Coordinate();
        const int dy = a.Coordinate();
        const RECT* scrollRect = a.Rect(scroll);
        ScrollWindow(window, dx, dy, scrollRect, a.Rect(clip));
    }),
    FUZZ_CALL(GetParent, GetParent(a.Window())),
    FUZZ_CALL(SetParent, {
        const HWND child = a.Window();
        SetParent(child, a.Window());
    }),
    FUZZ_CALL(IsChild, {
        const HWND parent = a.Window();
        IsChild(parent, a.Window());
    }),
    FUZZ_CALL(GetDlgItem, {
        const HWND parent = a.Window();
        GetDlgItem(parent, static_cast<int>(a.OneOf({0, 1, 101, 0xFFFF})));
    }),
    FUZZ_CALL(GetDlgCtrlID, GetDlgCtrlID(a.Window())),
    FUZZ_CALL(GetWindow, {
        const HWND window = a.Window();
        GetWindow(window, a.OneOf({GW_HWNDFIRST, GW_HWNDLAST, GW_HWNDNEXT, GW_HWNDPREV, GW_OWNER, GW_CHILD, 6}));
    }),
    FUZZ_CALL(GetTopWindow, GetTopWindow(a.Window())),
    FUZZ_CALL(EnumChildWindows, {
        // The callback destroys what it is given now and then.
        const HWND parent = a.Window();
        const WNDENUMPROC callbacks[] = {
            nullptr, [](HWND, LPARAM) -> BOOL { return TRUE; }, [](HWND, LPARAM) -> BOOL { return FALSE; },
            [](HWND child, LPARAM) -> BOOL { return DestroyWindow(child) || TRUE; }};
        EnumChildWindows(parent, callbacks[a.Index(std::size(callbacks))], 0);
    }),
    FUZZ_CALL(ClientToScreen, {
        POINT point;
        const HWND window = a.Window();
        ClientToScreen(window, a.Point(point));
    }),
    FUZZ_CALL(ScreenToClient, {
        POINT point;
        const HWND window = a.Window();
        ScreenToClient(window, a.Point(point));
    }),
    FUZZ_CALL(MapWindowPoints, {
        POINT points[4] = {{a.Coordinate(), a.Coordinate()}, {a.Coordinate(), a.Coordinate()}, {}, {}};
        const HWND from = a.Window();
        const HWND to = a.Window();
        const bool given = a.Bool();
        MapWindowPoints(from, to, given ? points : nullptr, given ? a.OneOf({0, 1, 2, 4}) % 5 : a.Raw());
    }),
    // Not a call: windows destroy their relatives from their messages.
    Call{"destroying family", [](Arguments& a) { destroyingFamily = a.Bool(); }},
    // Not a call: the window procedure answers WM_GETMINMAXINFO with these.
    Call{"tracking sizes", [](Arguments& a) {
             // Nothing happens until a window is next asked for its limits. Both points are drawn
             // even when this is false, so the entry makes the same draws either way.
             tracking.hostile = a.Bool();
             tracking.minimum = POINT{a.Coordinate(), a.Coordinate()};
             tracking.maximum = POINT{a.Coordinate(), a.Coordinate()};
         }},
    FUZZ_CALL(FindWindowA, FindWindowA(a.Bool() ? kClassNames[a.Index(4)] : nullptr, a.Bool() ? "fuzz" : nullptr)),
    FUZZ_CALL(GetWindowTextA, {
        char text[8];
        const HWND window = a.Window();
        GetWindowTextA(window, a.Bool() ? text : nullptr, static_cast<int>(a.OneOf({0xFFFFFFFF, 0, 1, 8})));
    }),
    FUZZ_CALL(GetWindowTextLengthA, GetWindowTextLengthA(a.Window())),
    FUZZ_CALL(EnableWindow, {
        const HWND window = a.Window();
        EnableWindow(window, a.Bool() ? TRUE : FALSE);
    }),
    FUZZ_CALL(IsWindowEnabled, IsWindowEnabled(a.Window())),
    FUZZ_CALL(GetCursor, GetCursor()),
    FUZZ_CALL(GetDoubleClickTime, GetDoubleClickTime()),
    FUZZ_CALL(CreateCaret, {
        const HWND window = a.Window();
        const auto bitmap = reinterpret_cast<HBITMAP>(static_cast<uintptr_t>(a.OneOf({0, 1, 2})));
        const int width = a.Coordinate();
        CreateCaret(window, bitmap, width, a.Coordinate());
    }),
    FUZZ_CALL(DestroyCaret, DestroyCaret()),
    FUZZ_CALL(ShowCaret, ShowCaret(a.Bool() ? nullptr : a.Window())),
    FUZZ_CALL(HideCaret, HideCaret(a.Bool() ? nullptr : a.Window())),
    FUZZ_CALL(SetCaretPos, {
        const int x = a.Coordinate();
        SetCaretPos(x, a.Coordinate());
    }),
    FUZZ_CALL(GetCaretPos, {
        POINT point;
        GetCaretPos(a.Point(point));
    }),
    FUZZ_CALL(SetCaretBlinkTime, SetCaretBlinkTime(a.OneOf({0, 1, 500, INFINITE, a.Raw()}))),
    FUZZ_CALL(GetCaretBlinkTime, GetCaretBlinkTime()),
    FUZZ_CALL(CallWindowProcA, {
        const HWND window = a.Window();
        const UINT message = Message(a);
        CallWindowProcA(a.Bool() ? DefWindowProcA : nullptr, window, message == WM_QUIT ? WM_NULL : message, 0, 0);
    }),
    FUZZ_CALL(GetClassNameA, {
        char name[8];
        const HWND window = a.Window();
        GetClassNameA(window, a.Bool() ? name : nullptr, static_cast<int>(a.OneOf({0xFFFFFFFF, 0, 1, 8})));
    }),
    FUZZ_CALL(GetSysColor,
              GetSysColor(static_cast<int>(a.OneOf({0xFFFFFFFF, 0, 5, 15, 25, 30, 31, 0x80000000, 0x7FFFFFFF})))),
    FUZZ_CALL(GetSysColorBrush, {
        // Into the object pool, so that other calls use and delete it.
        const auto index = static_cast<int>(a.OneOf({0xFFFFFFFF, 0, 5, 15, 30, 31, 0x7FFFFFFF}));
        a.Keep(static_cast<HGDIOBJ>(GetSysColorBrush(index)));
    }),
    FUZZ_CALL(SetSysColors, {
        INT indices[3];
        COLORREF colours[3];
        for (int i = 0; i < 3; ++i) {
            // The indices end at COLOR_MENUBAR, 30, so 31 is the first one past the end, while
            // 0xFFFFFFFF and 0x80000000 turn negative in the cast. All three entries are filled
            // because the count is drawn only afterwards.
            indices[i] = static_cast<INT>(a.OneOf({0xFFFFFFFF, 0, 5, 15, 30, 31, 0x80000000, 0x7FFFFFFF}));
            colours[i] = a.Colour();
        }
        const auto count = static_cast<int>(a.OneOf({0xFFFFFFFF, 0, 1, 3}));
        const bool arrays = a.Bool();
        SetSysColors(count, arrays ? indices : nullptr, arrays ? colours : nullptr);
    }),
    FUZZ_CALL(ValidateRgn, {
        const HWND window = a.Bool() ? a.Window() : nullptr;
        ValidateRgn(window, a.Bool() ? static_cast<HRGN>(a.Object()) : nullptr);
    }),
    FUZZ_CALL(RedrawWindow, {
        RECT storage;
        const HWND window = a.Bool() ? a.Window() : nullptr;
        const RECT* rect = a.Rect(storage);
        const auto region = a.Bool() ? static_cast<HRGN>(a.Object()) : nullptr;
        RedrawWindow(window, rect, region, a.Raw() & 0x0FFF);
    }),
};

}  // namespace

std::span<const Call> User32Calls() {
    return kCalls;
}

// Gives the pool its first contents, so that early calls have real windows, contexts, pens and
// brushes to work on. The class must exist before the windows, and each parent before its child.
// If destroyingFamily were still set from an earlier run, the parents would destroy their children
// during creation, so ResetProcedures has to come between runs.
void Prologue(Arguments& a) {
    WNDCLASSA wc{};
    // With these two styles a change of width or height invalidates the whole client area, so
    // resizing leads to a full repaint.
    wc.style = CS_HREDRAW | CS_VREDRAW;
    // The painting variant, so that WM_PAINT is answered from the start. It passes on everything
    // else to Procedure, which the file-wide settings act upon.
    wc.lpfnWndProc = PaintingProcedure;
    // A stock object belongs to the system, so it needs no deleting when the class goes.
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = kClassNames[0];
    // If the class is still registered from before, this fails and the windows are made from the
    // existing one.
    RegisterClassA(&wc);
    // FindWindowA's entry searches for this title, so the two must be changed together. WS_VISIBLE
    // shows the window during creation, so its procedure already receives messages before the
    // handle is kept.
    const HWND window = CreateWindowExA(0, kClassNames[0], "fuzz", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 216, 189,
                                        nullptr, nullptr, nullptr, nullptr);
    a.Keep(window);
    // Kept apart from its window, so ReleaseDC may later be given this context together with a
    // different window.
    a.Keep(GetDC(window));
    // Child windows, one inside another, in the handle pool.
    const HWND child = CreateWindowExA(0, kClassNames[0], "child", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 100, 80,
                                       window, reinterpret_cast<HMENU>(101), nullptr, nullptr);
    a.Keep(child);
    // Larger than the room it has: from (50, 40) with size 80 by 60 it reaches (130, 100), past
    // the child's 100 by 80, so part of it is clipped. For child windows the menu argument is an
    // identifier; 101 and 1 are among those that GetDlgItem's entry asks for.
    a.Keep(CreateWindowExA(0, kClassNames[0], "grandchild", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 50, 40, 80, 60,
                           child, reinterpret_cast<HMENU>(1), nullptr, nullptr));
    // Has its origin at the child's client area, so equal coordinates land elsewhere than through
    // the first context.
    a.Keep(GetDC(child));
    // Widths chosen from ordinary to extreme: 0 gives a line one pixel wide, 1 << 16 is 65536 and
    // no longer fits in 16 bits, and INT_MAX overflows an int as soon as anything is added to it.
    const struct {
        int style, width;
    } pens[] = {{PS_SOLID, 1}, {PS_SOLID, 1 << 16}, {PS_SOLID, INT_MAX}, {PS_DASH, 1}, {PS_DOT, 0},
                {PS_INSIDEFRAME, 9}};
    for (const auto& pen : pens) {
        // Keep is also given windows and contexts, so the cast states that this handle is a
        // drawing object.
        a.Keep(static_cast<HGDIOBJ>(CreatePen(pen.style, pen.width, RGB(0, 0, 255))));
    }
    a.Keep(static_cast<HGDIOBJ>(CreateSolidBrush(RGB(255, 0, 0))));
    a.Keep(static_cast<HGDIOBJ>(CreateHatchBrush(HS_DIAGCROSS, RGB(0, 128, 0))));
}

// Settings drawn in one run must not reach the next, which would then depend on what ran before it
// and could not be repeated from its own input. Only the two file-wide settings are restored;
// windows, classes and the pool are left alone.
void ResetProcedures() {
    tracking = Tracking{};
    destroyingFamily = false;
}

}  // namespace fuzz_api
