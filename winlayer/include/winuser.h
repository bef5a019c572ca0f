// winlayer's <winuser.h>: the part of USER32 winlayer implements (ANSI entry
// points). What each function does not do yet is in winlayer/README.md.
#ifndef WINLAYER_WINUSER_H
#define WINLAYER_WINUSER_H

#include <stdarg.h>

#include <windef.h>

/* Procedures */
typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
// The callback type for SetTimer's last argument; its parameters are the window, the message
// (WM_TIMER), the timer's id and the tick time in milliseconds. In USER32 a null callback means
// that the timer is reported as a WM_TIMER message to the window procedure instead.
typedef void(CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);
// EnumChildWindows hands its own lParam through to this callback unchanged, which is how state
// reaches it. Returning FALSE ends the enumeration early, so a callback that wants every child has
// to return TRUE.
typedef BOOL(CALLBACK* WNDENUMPROC)(HWND, LPARAM);

/* Resource names */
#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
// The cast through WORD keeps 16 bits, so the result is a number below 0x10000 dressed as a
// pointer: 32512 becomes 0x7F00. A callee tells an id from a name by the zero upper bits, and must
// do so before it reads the argument as a string.
#define MAKEINTRESOURCE MAKEINTRESOURCEA

/* ShowWindow commands */
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
// Same value as SW_SHOWNORMAL, as SW_MAXIMIZE is the same as SW_SHOWMAXIMIZED; a switch that lists
// both names of a pair does not compile.
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10
#define SW_FORCEMINIMIZE 11

/* Virtual keys; letters and digits are their upper-case ASCII codes. */
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
// VK_SHIFT, VK_CONTROL and VK_MENU stand for either side's key and are what WM_KEYDOWN carries in
// wParam. The sided codes from VK_LSHIFT on are for the key state calls.
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SELECT 0x29
#define VK_PRINT 0x2A
#define VK_EXECUTE 0x2B
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
#define VK_LWIN 0x5B
#define VK_RWIN 0x5C
#define VK_APPS 0x5D
#define VK_SLEEP 0x5F
// The ten keypad digits are contiguous, so digit d is VK_NUMPAD0 + d: 7 gives 0x67. They apply
// while NumLock is on; otherwise the same keys report the navigation codes, such as VK_HOME for 7.
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
// The function keys are contiguous up to VK_F24, so Fn is VK_F1 + n - 1: F10 is 0x70 + 9 = 0x79.
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_F13 0x7C
#define VK_F14 0x7D
#define VK_F15 0x7E
#define VK_F16 0x7F
#define VK_F17 0x80
#define VK_F18 0x81
#define VK_F19 0x82
#define VK_F20 0x83
#define VK_F21 0x84
#define VK_F22 0x85
#define VK_F23 0x86
#define VK_F24 0x87
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5
// The character on a numbered OEM key depends on the keyboard layout, whereas VK_OEM_PLUS,
// VK_OEM_COMMA, VK_OEM_MINUS and VK_OEM_PERIOD keep their character in every layout. Text input
// therefore belongs to WM_CHAR, not to these codes.
#define VK_OEM_1 0xBA
#define VK_OEM_PLUS 0xBB
#define VK_OEM_COMMA 0xBC
#define VK_OEM_MINUS 0xBD
#define VK_OEM_PERIOD 0xBE
#define VK_OEM_2 0xBF
#define VK_OEM_3 0xC0
#define VK_OEM_4 0xDB
#define VK_OEM_5 0xDC
#define VK_OEM_6 0xDD
#define VK_OEM_7 0xDE
#define VK_OEM_8 0xDF
#define VK_OEM_102 0xE2

/* Messages */
typedef struct tagMSG {
    // Null for a message that belongs to the thread and not to a window, such as WM_QUIT;
    // DispatchMessageA has no procedure to call for those.
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // Milliseconds in 32 bits, which wrap after about 49.7 days. Take intervals by unsigned
    // subtraction, which stays right across the wrap, and do not compare two times directly.
    DWORD time;
    // The cursor in screen coordinates when the message was posted, unlike the lParam of the
    // client mouse messages, which is relative to the client area.
    POINT pt;
} MSG, *PMSG, *LPMSG;

/* Window messages */
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_SHOWWINDOW 0x0018
#define WM_PAINT 0x000F
#define WM_ENABLE 0x000A
#define WM_CLOSE 0x0010
// GetMessageA returns 0 when it retrieves this message, which is what ends the usual message loop;
// the exit code given to PostQuitMessage is in wParam.
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_GETMINMAXINFO 0x0024
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_CAPTURECHANGED 0x0215
#define WM_PARENTNOTIFY 0x0210
#define WM_CONTEXTMENU 0x007B
// WM_KEYFIRST and WM_KEYLAST are bounds for the filter arguments of GetMessageA and PeekMessageA,
// not messages of their own. The lower one equals WM_KEYDOWN, so a switch can't list both.
#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_DEADCHAR 0x0103
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_SYSDEADCHAR 0x0107
#define WM_KEYLAST 0x0109
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_NCCALCSIZE 0x0083
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
#define WM_MOUSEACTIVATE 0x0021
#define WM_CHILDACTIVATE 0x0022
#define WM_ENTERSIZEMOVE 0x0231
#define WM_EXITSIZEMOVE 0x0232
// The WM_NC mouse messages lie 0x160 below their client counterparts, in the same order:
// WM_LBUTTONDOWN 0x0201 - 0x160 = WM_NCLBUTTONDOWN 0x00A1. Their wParam holds a hit-test code in
// place of the MK_ flags, and their lParam holds screen coordinates.
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
#define WM_NCRBUTTONDOWN 0x00A4
#define WM_NCRBUTTONUP 0x00A5
#define WM_NCRBUTTONDBLCLK 0x00A6
#define WM_NCMBUTTONDOWN 0x00A7
#define WM_NCMBUTTONUP 0x00A8
#define WM_NCMBUTTONDBLCLK 0x00A9
#define WM_MOUSEMOVE 0x0200
// Each button takes three consecutive values, down, up and double click: left from 0x0201, right
// from 0x0204, middle from 0x0207. Code may derive one from another by these offsets, so the
// values must stay in step.
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
// Unlike the button messages, its lParam holds screen coordinates, so a handler needs
// ScreenToClient before it compares the point with its client area.
#define WM_MOUSEWHEEL 0x020A
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSELAST 0x020A
#define WM_SETCURSOR 0x0020
#define WM_HELP 0x0053
// Values from here to 0x7FFF are for a window class's private messages; their meaning holds just
// for windows of that class.
#define WM_USER 0x0400

/* WM_SIZE types */
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2
#define SIZE_MAXSHOW 3
#define SIZE_MAXHIDE 4

/* Mouse key states */
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

/* The wheel: one notch, and the parts of WM_MOUSEWHEEL's wParam */
#define WHEEL_DELTA 120
// The cast to short restores the sign that HIWORD drops: one notch towards the user arrives as
// 0xFF88, which is 65416 unsigned but -120 as a short. Dividing by WHEEL_DELTA gives notches.
#define GET_WHEEL_DELTA_WPARAM(wParam) ((short)HIWORD(wParam))
#define GET_KEYSTATE_WPARAM(wParam) (LOWORD(wParam))

/* Hit-test codes: WM_NCHITTEST's answer, WM_SETCURSOR's lParam */
#define HTERROR (-2)
// HTTRANSPARENT and HTERROR are negative, so code that takes a hit-test code from the low word of
// WM_SETCURSOR's lParam must cast it to short; otherwise -1 reads as 65535 and matches neither.
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTSYSMENU 3
#define HTGROWBOX 4
#define HTSIZE HTGROWBOX
#define HTMENU 5
#define HTMINBUTTON 8
#define HTMAXBUTTON 9
#define HTREDUCE HTMINBUTTON
#define HTZOOM HTMAXBUTTON
// The eight sizing codes run without a gap from HTLEFT 10 to HTBOTTOMRIGHT 17, so a range check
// finds a sizing edge or corner. HTBORDER, the edge of a window that can't be sized, lies just
// outside the range.
#define HTLEFT 10
#define HTRIGHT 11
#define HTTOP 12
#define HTTOPLEFT 13
#define HTTOPRIGHT 14
#define HTBOTTOM 15
#define HTBOTTOMLEFT 16
#define HTBOTTOMRIGHT 17
#define HTBORDER 18
#define HTCLOSE 20
#define HTHELP 21

/* WM_MOUSEACTIVATE's answers */
#define MA_ACTIVATE 1
// The two answers ending in EAT also discard the mouse message that caused the question, so the
// click that activates the window does not act on its contents.
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATE 3
#define MA_NOACTIVATEANDEAT 4

/* WM_NCCALCSIZE's answers when wParam is TRUE */
#define WVR_ALIGNTOP 0x0010
#define WVR_ALIGNLEFT 0x0020
#define WVR_ALIGNBOTTOM 0x0040
#define WVR_ALIGNRIGHT 0x0080
#define WVR_HREDRAW 0x0100
#define WVR_VREDRAW 0x0200
#define WVR_REDRAW (WVR_HREDRAW | WVR_VREDRAW)
// Says that rgrc[1] and rgrc[2] of NCCALCSIZE_PARAMS now hold the destination and source
// rectangles of the pixels to keep, replacing the old rectangles they held on entry.
#define WVR_VALIDRECTS 0x0400

/* Keystroke message flags: the high word of a key message's lParam. */
#define KF_EXTENDED 0x0100
// These flags fit HIWORD(lParam), not lParam itself, where they sit 16 bits higher: KF_REPEAT
// 0x4000 is bit 30 and KF_UP 0x8000 is bit 31. KF_REPEAT tells that the key was already down, so a
// handler can ignore auto-repeat by testing it.
#define KF_DLGMODE 0x0800
#define KF_MENUMODE 0x1000
#define KF_ALTDOWN 0x2000
#define KF_REPEAT 0x4000
#define KF_UP 0x8000

/* WM_SYSCOMMAND commands */
#define SC_SIZE 0xF000
// The system uses the low four bits of WM_SYSCOMMAND's wParam, so mask it with 0xFFF0 before
// comparing: 0xF012 & 0xFFF0 = 0xF010, which is SC_MOVE.
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_NEXTWINDOW 0xF040
#define SC_PREVWINDOW 0xF050
#define SC_CLOSE 0xF060
#define SC_VSCROLL 0xF070
#define SC_HSCROLL 0xF080
#define SC_KEYMENU 0xF100
#define SC_RESTORE 0xF120

/* Window styles */
#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_CHILDWINDOW WS_CHILD
#define WS_VISIBLE 0x10000000L
#define WS_MINIMIZE 0x20000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
// WS_CAPTION is WS_BORDER and WS_DLGFRAME together: 0x00800000 | 0x00400000. Test it with (style &
// WS_CAPTION) == WS_CAPTION, since a plain non-zero test is also true for a window with just a
// border.
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_SIZEBOX WS_THICKFRAME
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_DISABLED 0x08000000L
// WS_GROUP and WS_TABSTOP reuse the bits of WS_MINIMIZEBOX and WS_MAXIMIZEBOX. Child controls in a
// dialog read them as keyboard grouping, and windows with a caption read them as the two boxes, so
// check the kind of window before the bit.
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_OVERLAPPEDWINDOW \
    (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)
// The cast makes this the smallest int, a value that no real position or size takes. For an
// overlapped window, CW_USEDEFAULT in X leaves the position to the system, and in nWidth it leaves
// both sizes, with nHeight ignored.
#define CW_USEDEFAULT ((int)0x80000000)

/* Extended window styles */
#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_NOPARENTNOTIFY 0x00000004L
#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_CONTROLPARENT 0x00010000L
#define WS_EX_TOOLWINDOW 0x00000080L
#define WS_EX_WINDOWEDGE 0x00000100L
#define WS_EX_CLIENTEDGE 0x00000200L
#define WS_EX_APPWINDOW 0x00040000L
#define WS_EX_OVERLAPPEDWINDOW (WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE)

/* Class styles */
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
// Without this class style the second press of a double click arrives as another plain button-down
// message, and the DBLCLK messages of the client area are not produced.
#define CS_DBLCLKS 0x0008

/* Window data indexes; extra bytes are at 0 and up */
#define GWLP_WNDPROC (-4)
// The fixed fields have negative indexes so that they can't collide with the offsets of a class's
// cbWndExtra bytes.
#define GWLP_HINSTANCE (-6)
#define GWLP_HWNDPARENT (-8)
#define GWLP_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWLP_USERDATA (-21)
#define GWL_USERDATA GWLP_USERDATA
#define GWL_ID GWLP_ID

/* SetWindowPos */
#define SWP_NOSIZE 0x0001
// The SWP_NO flags switch parts of the call off, so a zero flag word moves, sizes, reorders and
// activates at once. A call that wants just one of these has to name the others.
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOCOPYBITS 0x0100
#define SWP_NOOWNERZORDER 0x0200
#define SWP_NOSENDCHANGING 0x0400
// Forces WM_NCCALCSIZE even when the size stays the same. It is needed after a style change
// through SetWindowLongPtrA, since the frame is otherwise still measured by the old style.
#define SWP_FRAMECHANGED 0x0020
// HWND_TOP is null, so a null hWndInsertAfter means the top of the order and not "leave it";
// SWP_NOZORDER says that. The four values are markers for that argument and not handles to pass to
// other calls.
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
#define HWND_TOPMOST ((HWND)-1)
#define HWND_NOTOPMOST ((HWND)-2)

/* GetWindow */
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5

/* PeekMessage */
#define PM_NOREMOVE 0x0000
// PM_NOREMOVE is zero and so can't be tested as a bit; check for the absence of PM_REMOVE.
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

/* Window structures */
typedef struct tagPAINTSTRUCT {
    HDC hdc;
    // Non-zero when the background still has to be erased by the painting code, as when
    // WM_ERASEBKGND returned 0 because the class has no brush.
    BOOL fErase;
    // The part to repaint, in client coordinates. Drawing outside it is clipped away, so skipping
    // such work saves time without changing the picture.
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
} PAINTSTRUCT, *PPAINTSTRUCT, *LPPAINTSTRUCT;

// The lParam of WM_NCCREATE and WM_CREATE points to this. The members run in the reverse order of
// CreateWindowExA's parameters, so cy comes before cx and y before x; a positional initializer
// written in the usual order would swap them.
typedef struct tagCREATESTRUCTA {
    // The lpParam of CreateWindowExA, the usual way to give a window procedure its object:
    // WM_NCCREATE stores it under GWLP_USERDATA, and later messages read it back. Messages that
    // come before that find zero there.
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCTA, *LPCREATESTRUCTA;
typedef CREATESTRUCTA CREATESTRUCT;
typedef LPCREATESTRUCTA LPCREATESTRUCT;

// WM_WINDOWPOSCHANGING passes this for the procedure to edit before the change takes effect;
// WM_WINDOWPOSCHANGED passes it as the result. Read flags first: with SWP_NOMOVE or SWP_NOSIZE
// set, the matching coordinates carry no request.
typedef struct tagWINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    UINT flags;
} WINDOWPOS, *PWINDOWPOS, *LPWINDOWPOS;

/* WM_NCCALCSIZE with wParam TRUE: the new window rectangle (which the
   answer replaces with the new client area), the old window rectangle and
   the old client area, in the parent's client coordinates. */
typedef struct tagNCCALCSIZE_PARAMS {
    // With wParam FALSE, WM_NCCALCSIZE's lParam points to a single RECT instead of this structure,
    // so a handler may touch rgrc[1], rgrc[2] and lppos only after checking wParam.
    RECT rgrc[3];
    PWINDOWPOS lppos;
} NCCALCSIZE_PARAMS, *LPNCCALCSIZE_PARAMS;

typedef struct tagWNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    // Extra bytes for each window, reached through the indexes from 0 up. A pointer stored there
    // takes sizeof(LONG_PTR) bytes, which is 8 in a 64-bit program.
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    // Either a real brush or a COLOR_ value plus one cast to HBRUSH. Null leaves erasing to the
    // program.
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASSA, *PWNDCLASSA, *LPWNDCLASSA;
typedef WNDCLASSA WNDCLASS;
typedef LPWNDCLASSA LPWNDCLASS;

// WM_GETMINMAXINFO passes this filled with defaults, and the handler overwrites what it wants to
// limit. The track sizes are those of the whole window, frame included, so a minimum client size
// has to go through AdjustWindowRectEx first.
typedef struct tagMINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
} MINMAXINFO, *PMINMAXINFO, *LPMINMAXINFO;

/* Message boxes */
#define MB_OK 0x00000000L
#define MB_OKCANCEL 0x00000001L
#define MB_ICONHAND 0x00000010L
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x00000040L
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_ABORTRETRYIGNORE 0x00000002L
// The button sets are numbers in a four-bit field, not flags: MB_YESNOCANCEL is 3, the same bits
// as MB_OKCANCEL | MB_ABORTRETRYIGNORE. Mask with MB_TYPEMASK and compare for equality.
#define MB_YESNOCANCEL 0x00000003L
#define MB_YESNO 0x00000004L
#define MB_RETRYCANCEL 0x00000005L
#define MB_CANCELTRYCONTINUE 0x00000006L
#define MB_DEFBUTTON1 0x00000000L
#define MB_DEFBUTTON2 0x00000100L
#define MB_DEFBUTTON3 0x00000200L
#define MB_DEFBUTTON4 0x00000300L
#define MB_APPLMODAL 0x00000000L
#define MB_SYSTEMMODAL 0x00001000L
#define MB_TASKMODAL 0x00002000L
#define MB_HELP 0x00004000L
#define MB_NOFOCUS 0x00008000L
#define MB_SETFOREGROUND 0x00010000L
#define MB_DEFAULT_DESKTOP_ONLY 0x00020000L
#define MB_TOPMOST 0x00040000L
#define MB_RIGHT 0x00080000L
#define MB_RTLREADING 0x00100000L
// The masks split uType into its fields: 0x00000134 gives type 4 (MB_YESNO), icon 0x30
// (MB_ICONWARNING) and default 0x100, the second button. The default button's zero-based index is
// the MB_DEFMASK field shifted right by 8.
#define MB_TYPEMASK 0x0000000FL
#define MB_ICONMASK 0x000000F0L
#define MB_DEFMASK 0x00000F00L
#define MB_MODEMASK 0x00003000L
#define MB_MISCMASK 0x0000C000L
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define IDCLOSE 8
#define IDHELP 9
#define IDTRYAGAIN 10
#define IDCONTINUE 11

/* Push buttons and static controls (a message box's controls) */
#define BS_PUSHBUTTON 0x00000000L
#define BS_DEFPUSHBUTTON 0x00000001L
#define SS_LEFT 0x00000000L
#define SS_CENTER 0x00000001L
#define SS_RIGHT 0x00000002L
#define SS_ICON 0x00000003L
#define SS_NOPREFIX 0x00000080L

/* WM_HELP */
#define HELPINFO_WINDOW 0x0001
#define HELPINFO_MENUITEM 0x0002
typedef struct tagHELPINFO {
    UINT cbSize;
    int iContextType;
    int iCtrlId;
    HANDLE hItemHandle;
    DWORD_PTR dwContextId;
    POINT MousePos;
} HELPINFO, *LPHELPINFO;

/* Dialog styles */
#define DS_3DLOOK 0x0004L
#define DS_SETFONT 0x0040L
#define DS_MODALFRAME 0x0080L
#define DS_NOIDLEMSG 0x0100L

/* System colours; a brush handle may be one of these plus one. */
#define COLOR_SCROLLBAR 0
// The plus one in a brush handle exists because COLOR_SCROLLBAR is 0 and would otherwise look like
// a null brush; COLOR_WINDOW becomes 6.
#define COLOR_BACKGROUND 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_3DFACE COLOR_BTNFACE
#define COLOR_BTNSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20
#define COLOR_3DDKSHADOW 21
#define COLOR_3DLIGHT 22
#define COLOR_INFOTEXT 23
#define COLOR_INFOBK 24
// The numbering skips 25, so a table indexed by these values needs an entry there to keep the
// later colours in place.
#define COLOR_HOTLIGHT 26
#define COLOR_GRADIENTACTIVECAPTION 27
#define COLOR_GRADIENTINACTIVECAPTION 28
#define COLOR_MENUHILIGHT 29
#define COLOR_MENUBAR 30

/* System metrics */
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CYVTHUMB 9
#define SM_CXHTHUMB 10
#define SM_CYMENU 15
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_CXMIN 28
#define SM_CYMIN 29
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXMINTRACK 34
#define SM_CYMINTRACK 35
#define SM_CXEDGE 45
#define SM_CYEDGE 46
#define SM_CXMINIMIZED 57
#define SM_CYMINIMIZED 58
#define SM_CXMAXTRACK 59
#define SM_CYMAXTRACK 60
// The virtual screen's origin can be negative on the platform, when a monitor lies left of or
// above the primary one, so zero is not a lower bound for screen coordinates.
#define SM_XVIRTUALSCREEN 76
#define SM_YVIRTUALSCREEN 77
#define SM_CXVIRTUALSCREEN 78
#define SM_CYVIRTUALSCREEN 79
#define SM_CXFIXEDFRAME SM_CXDLGFRAME
#define SM_CYFIXEDFRAME SM_CYDLGFRAME
#define SM_CXSIZEFRAME SM_CXFRAME
#define SM_CYSIZEFRAME SM_CYFRAME

/* Stock icons and cursors */
#define IDI_APPLICATION MAKEINTRESOURCEA(32512)
// IDC_ARROW and IDI_APPLICATION are the same number; the function that loads it, LoadCursorA or
// LoadIconA, decides which is meant. Stock resources are asked for with a null instance.
#define IDC_ARROW MAKEINTRESOURCEA(32512)
#define IDC_IBEAM MAKEINTRESOURCEA(32513)
#define IDC_WAIT MAKEINTRESOURCEA(32514)
#define IDC_CROSS MAKEINTRESOURCEA(32515)
#define IDC_UPARROW MAKEINTRESOURCEA(32516)
#define IDC_SIZENWSE MAKEINTRESOURCEA(32642)
#define IDC_SIZENESW MAKEINTRESOURCEA(32643)
#define IDC_SIZEWE MAKEINTRESOURCEA(32644)
#define IDC_SIZENS MAKEINTRESOURCEA(32645)
#define IDC_SIZEALL MAKEINTRESOURCEA(32646)
#define IDC_NO MAKEINTRESOURCEA(32648)
#define IDC_HAND MAKEINTRESOURCEA(32649)
#define IDC_APPSTARTING MAKEINTRESOURCEA(32650)
#define IDC_HELP MAKEINTRESOURCEA(32651)

/* Text: constants */
#define DT_TOP 0x00000000
// DT_TOP and DT_LEFT are zero, the defaults that hold when no other alignment is given, so they
// can't be tested as bits. DT_VCENTER and DT_BOTTOM take effect just together with DT_SINGLELINE.
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_NOCLIP 0x00000100
// Measures instead of drawing: DrawTextA adjusts the rectangle to the text and leaves the pixels
// alone. Pass a copy if the original rectangle is still needed.
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800

#ifdef __cplusplus
extern "C" {
#endif

/* Window classes */
ATOM WINAPI RegisterClassA(const WNDCLASSA* lpWndClass);
BOOL WINAPI UnregisterClassA(LPCSTR lpClassName, HINSTANCE hInstance);

/* Windows */
HWND WINAPI CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int X,
                            int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance,
                            LPVOID lpParam);
BOOL WINAPI DestroyWindow(HWND hWnd);
BOOL WINAPI IsWindow(HWND hWnd);
// The result tells whether the window was visible before the call, not whether the call worked.
BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow);
BOOL WINAPI IsWindowVisible(HWND hWnd);
BOOL WINAPI IsIconic(HWND hWnd);
BOOL WINAPI IsZoomed(HWND hWnd);
LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int nIndex);
// Returns the previous value, which may rightly be 0. To tell that from failure, call
// SetLastError(0) first and look at GetLastError after a 0 result.
LONG_PTR WINAPI SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong);
// LONG has 32 bits on the platform, too few for a 64-bit pointer; use the LongPtr calls for
// procedures, handles and user data.
LONG WINAPI GetWindowLongA(HWND hWnd, int nIndex);
LONG WINAPI SetWindowLongA(HWND hWnd, int nIndex, LONG dwNewLong);
HWND WINAPI FindWindowA(LPCSTR lpClassName, LPCSTR lpWindowName);
// nMaxCount includes the terminating zero, so a buffer for the whole title needs
// GetWindowTextLengthA's result plus one.
int WINAPI GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount);
int WINAPI GetWindowTextLengthA(HWND hWnd);
int WINAPI GetClassNameA(HWND hWnd, LPSTR lpClassName, int nMaxCount);
BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable);
BOOL WINAPI IsWindowEnabled(HWND hWnd);

/* Child windows */
HWND WINAPI GetParent(HWND hWnd);
HWND WINAPI SetParent(HWND hWndChild, HWND hWndNewParent);
BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd);
HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem);
int WINAPI GetDlgCtrlID(HWND hWnd);
HWND WINAPI GetWindow(HWND hWnd, UINT uCmd);
HWND WINAPI GetTopWindow(HWND hWnd);
BOOL WINAPI EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam);
BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint);
BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint);
// A null window stands for the screen, so one call replaces ClientToScreen or ScreenToClient for
// many points. A RECT can be passed as two points with cPoints 2.
int WINAPI MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints);

/* Window geometry */
BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect);
BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect);
BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint);
BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags);
BOOL WINAPI AdjustWindowRect(LPRECT lpRect, DWORD dwStyle, BOOL bMenu);
// Goes from a wanted client rectangle to the window rectangle around it, so left and top usually
// come out negative for a client area at 0, 0. Use right - left and bottom - top as the size to
// create. Scroll bars are not counted.
BOOL WINAPI AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle);
int WINAPI GetSystemMetrics(int nIndex);

/* Messages and the queue */
BOOL WINAPI GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax);
// Returns at once with FALSE when nothing matches, where GetMessageA waits. Its TRUE also covers
// WM_QUIT, so a loop built on it has to check the message itself.
BOOL WINAPI PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
// Posts the character message for a key press as a separate message and leaves *lpMsg as it is. A
// loop that omits it gets WM_KEYDOWN but no WM_CHAR.
BOOL WINAPI TranslateMessage(const MSG* lpMsg);
LRESULT WINAPI DispatchMessageA(const MSG* lpMsg);
LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
// Returns after the window procedure has handled the message, so pointers to locals may be passed.
// PostMessageA returns before that, and what it points to must outlive the call.
LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
void WINAPI PostQuitMessage(int nExitCode);

/* Timers */
UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc);
BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent);

/* Keyboard input */
SHORT WINAPI GetKeyState(int nVirtKey);
// Reports the key now, whereas GetKeyState reports it as of the last message taken from the queue.
// In both, the top bit means down, so a pressed key gives a negative SHORT.
SHORT WINAPI GetAsyncKeyState(int vKey);

/* Painting */
BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase);
BOOL WINAPI ValidateRect(HWND hWnd, const RECT* lpRect);
BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase);
BOOL WINAPI InvalidateRgn(HWND hWnd, HRGN hRgn, BOOL bErase);
int WINAPI GetUpdateRgn(HWND hWnd, HRGN hRgn, BOOL bErase);
BOOL WINAPI UpdateWindow(HWND hWnd);
HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint);
// Pairs with BeginPaint and needs the same structure. BeginPaint is also what validates the update
// region; a WM_PAINT handler that skips it without validating otherwise gets the message again and
// again.
BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint);
HDC WINAPI GetDC(HWND hWnd);
int WINAPI ReleaseDC(HWND hWnd, HDC hDC);
int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr);
int WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr);

/* Rectangles */
BOOL WINAPI SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom);
BOOL WINAPI SetRectEmpty(LPRECT lprc);
BOOL WINAPI CopyRect(LPRECT lprcDst, const RECT* lprcSrc);
BOOL WINAPI InflateRect(LPRECT lprc, int dx, int dy);
BOOL WINAPI OffsetRect(LPRECT lprc, int dx, int dy);
BOOL WINAPI IntersectRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2);
BOOL WINAPI UnionRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2);
BOOL WINAPI IsRectEmpty(const RECT* lprc);
BOOL WINAPI EqualRect(const RECT* lprc1, const RECT* lprc2);
// Left and top belong to the rectangle, right and bottom do not: in {0, 0, 10, 10} the point 9, 9
// is inside and 10, 10 is not. Neighbouring rectangles therefore never both contain a point.
BOOL WINAPI PtInRect(const RECT* lprc, POINT pt);

/* Text: functions */
int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format);
LONG WINAPI TabbedTextOutA(HDC hdc, int x, int y, LPCSTR lpString, int chCount, int nTabPositions,
                           const INT* lpnTabStopPositions, int nTabOrigin);

/* Formatted strings: at most 1024 characters, the terminating zero included */
int WINAPIV wsprintfA(LPSTR lpOut, LPCSTR lpFmt, ...);
// The va_list form, for wrappers that have already collected their own variable arguments.
int WINAPI wvsprintfA(LPSTR lpOut, LPCSTR lpFmt, va_list arglist);

/* Message boxes, icons and cursors */
int WINAPI MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType);
HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName);
HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName);
HCURSOR WINAPI SetCursor(HCURSOR hCursor);
// Moves a counter up or down and returns its new value; the cursor shows while it is 0 or more.
// Two hides therefore need two shows.
int WINAPI ShowCursor(BOOL bShow);
HCURSOR WINAPI GetCursor(void);
BOOL WINAPI GetCursorPos(LPPOINT lpPoint);
UINT WINAPI GetDoubleClickTime(void);

/* The caret: one per thread, owned by a window */
BOOL WINAPI CreateCaret(HWND hWnd, HBITMAP hBitmap, int nWidth, int nHeight);
BOOL WINAPI DestroyCaret(void);
BOOL WINAPI ShowCaret(HWND hWnd);
// Hiding adds up: after two calls, ShowCaret has to be called twice before the caret is seen
// again.
BOOL WINAPI HideCaret(HWND hWnd);
BOOL WINAPI SetCaretPos(int X, int Y);
BOOL WINAPI GetCaretPos(LPPOINT lpPoint);
BOOL WINAPI SetCaretBlinkTime(UINT uMSeconds);
UINT WINAPI GetCaretBlinkTime(void);

/* Mouse capture and keyboard focus */
HWND WINAPI SetCapture(HWND hWnd);
BOOL WINAPI ReleaseCapture(void);
HWND WINAPI GetCapture(void);
HWND WINAPI SetFocus(HWND hWnd);
HWND WINAPI GetFocus(void);
// Takes the lParam of a key message, not a virtual key: the scan code is in bits 16 to 23 and the
// extended flag in bit 24.
int WINAPI GetKeyNameTextA(LONG lParam, LPSTR lpString, int cchSize);
BOOL WINAPI MessageBeep(UINT uType);

/* The standard scroll bars and scrolling a window's pixels */
#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
#define SB_BOTH 3
#define SB_LINEUP 0
// The horizontal and vertical names share values in pairs, so one handler can serve both bars;
// WM_HSCROLL or WM_VSCROLL tells the direction.
#define SB_LINELEFT 0
#define SB_LINEDOWN 1
#define SB_LINERIGHT 1
#define SB_PAGEUP 2
#define SB_PAGELEFT 2
#define SB_PAGEDOWN 3
#define SB_PAGERIGHT 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_LEFT 6
#define SB_BOTTOM 7
#define SB_RIGHT 7
#define SB_ENDSCROLL 8
#define SIF_RANGE 0x0001
#define SIF_PAGE 0x0002
#define SIF_POS 0x0004
#define SIF_DISABLENOSCROLL 0x0008
#define SIF_TRACKPOS 0x0010
#define SIF_ALL (SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS)
#define ESB_ENABLE_BOTH 0x0000
#define ESB_DISABLE_BOTH 0x0003
#define ESB_DISABLE_LEFT 0x0001
#define ESB_DISABLE_RIGHT 0x0002
#define ESB_DISABLE_UP 0x0001
#define ESB_DISABLE_DOWN 0x0002
#define ESB_DISABLE_LTUP ESB_DISABLE_LEFT
#define ESB_DISABLE_RTDN ESB_DISABLE_RIGHT
// These SW_ flags are for ScrollWindowEx and have nothing to do with ShowWindow's commands, though
// the values overlap: SW_SCROLLCHILDREN is 1, like SW_SHOWNORMAL.
#define SW_SCROLLCHILDREN 0x0001
#define SW_INVALIDATE 0x0002
#define SW_ERASE 0x0004
#define SW_SMOOTHSCROLL 0x0010
#define HTHSCROLL 6
#define HTVSCROLL 7

// Set cbSize to the structure's size and fMask to the members in use before either call. With a
// page, the last position is nMax - nPage + 1: a range of 0 to 99 with a page of 10 ends at 90,
// where the last ten lines show.
typedef struct tagSCROLLINFO {
    UINT cbSize;
    UINT fMask;
    int nMin;
    int nMax;
    UINT nPage;
    int nPos;
    int nTrackPos;
} SCROLLINFO, *LPSCROLLINFO;
typedef const SCROLLINFO* LPCSCROLLINFO;

int WINAPI SetScrollInfo(HWND hwnd, int nBar, LPCSCROLLINFO lpsi, BOOL redraw);
BOOL WINAPI GetScrollInfo(HWND hwnd, int nBar, LPSCROLLINFO lpsi);
int WINAPI SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw);
int WINAPI GetScrollPos(HWND hWnd, int nBar);
BOOL WINAPI SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw);
BOOL WINAPI GetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos);
BOOL WINAPI ShowScrollBar(HWND hWnd, int wBar, BOOL bShow);
BOOL WINAPI EnableScrollBar(HWND hWnd, UINT wSBflags, UINT wArrows);
BOOL WINAPI ScrollWindow(HWND hWnd, int XAmount, int YAmount, const RECT* lpRect, const RECT* lpClipRect);
int WINAPI ScrollWindowEx(HWND hWnd, int dx, int dy, const RECT* prcScroll, const RECT* prcClip, HRGN hrgnUpdate,
                          LPRECT prcUpdate, UINT flags);

#ifdef __cplusplus
}
#endif

/* The ANSI names under their generic spellings */
#define RegisterClass RegisterClassA
// These macros replace the bare name wherever it appears after this header, C++ members included:
// a method called GetMessage becomes GetMessageA. Code that declares and code that calls such a
// method must agree on including the header.
#define CreateWindowEx CreateWindowExA
// A macro rather than a function, so it has no address to take; it supplies 0 for the extended
// style.
#define CreateWindowA(className, windowName, style, x, y, width, height, parent, menu, instance, param) \
    CreateWindowExA(0, className, windowName, style, x, y, width, height, parent, menu, instance, param)
#define CreateWindow CreateWindowA
#define GetMessage GetMessageA
#define PeekMessage PeekMessageA
#define UnregisterClass UnregisterClassA
#define GetWindowLongPtr GetWindowLongPtrA
#define SetWindowLongPtr SetWindowLongPtrA
#define GetWindowLong GetWindowLongA
#define SetWindowLong SetWindowLongA
#define DispatchMessage DispatchMessageA
#define DefWindowProc DefWindowProcA
#define PostMessage PostMessageA
#define SendMessage SendMessageA
#define CallWindowProc CallWindowProcA
#define MessageBox MessageBoxA
#define FindWindow FindWindowA
#define GetWindowText GetWindowTextA
#define GetClassName GetClassNameA
#define GetWindowTextLength GetWindowTextLengthA
#define wsprintf wsprintfA
#define wvsprintf wvsprintfA
#define LoadIcon LoadIconA
#define LoadCursor LoadCursorA
#define GetKeyNameText GetKeyNameTextA
#define DrawText DrawTextA
#define TabbedTextOut TabbedTextOutA

#endif
