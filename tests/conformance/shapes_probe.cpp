// A Win32 program that draws a table of shapes one at a time on a white
// window and prints, for each, a hash of every pixel of its box and a margin
// around it (clipped to the client area). Built for Windows it runs under
// Wine; built against winlayer it runs on the SDL2 host; the two outputs must
// be the same.
//
// The environment variable SHAPES_PROBE chooses what it prints (the Linux
// start-up passes no command line):
//     unset                        one "name: hash" line per shape
//     grid NAME...                 the named shapes as character grids
//     draw KIND PEN WIDTH BRUSH L T R B [CW CH]
//                                  one shape given there, as a grid (KIND
//                                  ellipse, rectangle or roundrect, which
//                                  takes the corner size CW CH)
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shape_table.h"

namespace {

constexpr int kClientWidth = 640;
constexpr int kClientHeight = 480;
constexpr COLORREF kPenColour = RGB(0, 255, 0);
constexpr COLORREF kBrushColour = RGB(255, 0, 0);
constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kUnderlayColour = RGB(0, 0, 255);

std::vector<probe::Shape> requested;
bool asGrid = false;

HGDIOBJ MakePen(const probe::Shape& shape) {
    if (shape.penStyle < 0) {
        return GetStockObject(NULL_PEN);
    }
    return CreatePen(shape.penStyle, shape.penWidth, kPenColour);
}

HGDIOBJ MakeBrush(const probe::Shape& shape) {
    return shape.brush ? CreateSolidBrush(kBrushColour) : GetStockObject(NULL_BRUSH);
}

void Draw(HDC dc, const probe::Shape& s) {
    const RECT box{s.left, s.top, s.right, s.bottom};
    // The PatBlt sizes, wrapping as 32-bit sizes do (the table's lines span
    // more than the range).
    const auto w = static_cast<int>(static_cast<uint32_t>(s.right) - static_cast<uint32_t>(s.left));
    const auto h = static_cast<int>(static_cast<uint32_t>(s.bottom) - static_cast<uint32_t>(s.top));
    switch (s.kind) {
    case probe::Kind::Ellipse:
        Ellipse(dc, s.left, s.top, s.right, s.bottom);
        break;
    case probe::Kind::Rectangle:
        Rectangle(dc, s.left, s.top, s.right, s.bottom);
        break;
    case probe::Kind::FrameRect: {
        const HBRUSH brush = CreateSolidBrush(kBrushColour);
        FrameRect(dc, &box, brush);
        DeleteObject(brush);
        break;
    }
    case probe::Kind::PatCopy:
        PatBlt(dc, s.left, s.top, w, h, PATCOPY);
        break;
    case probe::Kind::PatInvert:
        PatBlt(dc, s.left, s.top, w, h, DSTINVERT);
        break;
    case probe::Kind::PatWhite:
        PatBlt(dc, s.left, s.top, w, h, BLACKNESS);
        PatBlt(dc, s.left, s.top, w / 2, h / 2, WHITENESS);
        break;
    case probe::Kind::PatBlack:
        PatBlt(dc, s.left, s.top, w, h, BLACKNESS);
        break;
    case probe::Kind::Line:
        MoveToEx(dc, s.left, s.top, nullptr);
        LineTo(dc, s.right, s.bottom);
        break;
    case probe::Kind::Polyline: {
        const POINT points[] = {{s.left, s.top}, {s.right, s.top}, {(s.left + s.right) / 2, s.bottom},
                                {s.left, s.bottom}, {s.left, s.top}, {s.right, s.bottom}};
        Polyline(dc, points, 6);
        break;
    }
    case probe::Kind::SetPixel:
        for (int i = 0; i < 5; ++i) {
            SetPixel(dc, s.left + i, s.top + 2 * i, kPenColour);
            SetPixel(dc, s.right - i, s.bottom - i, kBrushColour);
        }
        break;
    case probe::Kind::RoundRect:
        RoundRect(dc, s.left, s.top, s.right, s.bottom, s.cornerWidth, s.cornerHeight);
        break;
    }
}

// A letter for each colour whose channels are all 0 or 255 (the colours the
// probe draws with and what the raster operations mix from them).
char Letter(COLORREF colour) {
    const int r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
    if ((colour >> 24) != 0 || (r != 0 && r != 255) || (g != 0 && g != 255) || (b != 0 && b != 255)) {
        return '?';
    }
    return "KBGCRMY."[(r != 0 ? 4 : 0) | (g != 0 ? 2 : 0) | (b != 0 ? 1 : 0)];
}

void Report(HDC dc, const probe::Shape& shape) {
    const probe::Area area = probe::InspectedArea(shape, kClientWidth, kClientHeight);
    uint64_t hash = 14695981039346656037ull;
    if (asGrid) {
        std::printf("%s: x %d..%d, y %d..%d\n", shape.name.c_str(), area.left, area.right - 1, area.top,
                    area.bottom - 1);
    }
    for (int y = area.top; y < area.bottom; ++y) {
        std::string row;
        for (int x = area.left; x < area.right; ++x) {
            const COLORREF colour = GetPixel(dc, x, y);
            for (int i = 0; i < 4; ++i) {
                hash = (hash ^ ((colour >> (8 * i)) & 0xFF)) * 1099511628211ull;
            }
            row += Letter(colour);
        }
        if (asGrid) {
            std::printf("%4d %s\n", y, row.c_str());
        }
    }
    if (!asGrid) {
        std::printf("%s: %016llx\n", shape.name.c_str(), static_cast<unsigned long long>(hash));
    }
    std::fflush(stdout);
}

// What the device context's background and mix setters return, one line a
// case: a sequence of calls and each call's result.
void ReportState(HDC dc) {
    struct Call {
        enum { BkColor, BkMode, Rop2 } what;
        long long value;  // set this; or, below 0 as -1, only get
    };
    const struct {
        const char* name;
        std::vector<Call> calls;
    } cases[] = {
        {"bkcolor", {{Call::BkColor, -1}, {Call::BkColor, 0x123456}, {Call::BkColor, 0x01ABCDEF},
                     {Call::BkColor, 0xFF000000}, {Call::BkColor, -1}, {Call::BkColor, 0xFFFFFF}}},
        {"bkmode", {{Call::BkMode, -1}, {Call::BkMode, TRANSPARENT}, {Call::BkMode, 0}, {Call::BkMode, 3},
                    {Call::BkMode, -1}, {Call::BkMode, OPAQUE}, {Call::BkMode, -1}}},
        {"rop2", {{Call::Rop2, -1}, {Call::Rop2, R2_XORPEN}, {Call::Rop2, 0}, {Call::Rop2, 17},
                  {Call::Rop2, R2_BLACK}, {Call::Rop2, R2_WHITE}, {Call::Rop2, -1}, {Call::Rop2, R2_COPYPEN}}},
    };
    for (const HDC target : {dc, static_cast<HDC>(nullptr)}) {
        for (const auto& c : cases) {
            std::string line = std::string("state_") + c.name + (target == nullptr ? "_nulldc" : "") + ":";
            for (const Call& call : c.calls) {
                unsigned long result = 0;
                switch (call.what) {
                case Call::BkColor:
                    result = call.value < 0 ? GetBkColor(target)
                                            : SetBkColor(target, static_cast<COLORREF>(call.value));
                    break;
                case Call::BkMode:
                    result = static_cast<unsigned long>(call.value < 0 ? GetBkMode(target)
                                                                       : SetBkMode(target, static_cast<int>(call.value)));
                    break;
                case Call::Rop2:
                    result = static_cast<unsigned long>(call.value < 0 ? GetROP2(target)
                                                                       : SetROP2(target, static_cast<int>(call.value)));
                    break;
                }
                char text[16];
                std::snprintf(text, sizeof text, " %lx", result);
                line += text;
            }
            std::printf("%s\n", line.c_str());
        }
    }
    std::fflush(stdout);
}

void DrawAll(HWND hwnd, HDC dc) {
    if (!asGrid) {
        ReportState(dc);
    }
    const RECT client{0, 0, kClientWidth, kClientHeight};
    const auto white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    for (const probe::Shape& shape : requested) {
        FillRect(dc, &client, white);
        const HDC drawing = shape.throughGetDC ? GetDC(hwnd) : dc;
        const HGDIOBJ pen = MakePen(shape);
        const HGDIOBJ brush = MakeBrush(shape);
        const HGDIOBJ oldPen = SelectObject(drawing, pen);
        const HGDIOBJ oldBrush = SelectObject(drawing, brush);
        if (shape.underlay) {
            const RECT half{std::min(shape.left, shape.right), std::min(shape.top, shape.bottom),
                            (shape.left + shape.right) / 2, std::max(shape.top, shape.bottom)};
            const HBRUSH blue = CreateSolidBrush(kUnderlayColour);
            FillRect(drawing, &half, blue);
            DeleteObject(blue);
        }
        const int oldRop2 = SetROP2(drawing, shape.rop2);
        Draw(drawing, shape);
        SetROP2(drawing, oldRop2);
        SelectObject(drawing, oldPen);
        SelectObject(drawing, oldBrush);
        DeleteObject(pen);
        DeleteObject(brush);
        if (shape.throughGetDC) {
            ReleaseDC(hwnd, drawing);
        }
        Report(dc, shape);
    }
}

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(hwnd, &paint);
        DrawAll(hwnd, dc);
        EndPaint(hwnd, &paint);
        DestroyWindow(hwnd);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

std::vector<std::string> Words(const char* text) {
    std::vector<std::string> words;
    std::string word;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == ' ') {
            if (!word.empty()) {
                words.push_back(word);
            }
            word.clear();
        } else {
            word += *c;
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

bool ParseRequest(const char* request) {
    const std::vector<probe::Shape> table = probe::ShapeTable();
    if (request == nullptr || *request == '\0') {
        requested = table;
        return true;
    }
    const std::vector<std::string> argv = Words(request);
    const auto argc = static_cast<int>(argv.size());
    asGrid = true;
    if (argc >= 1 && argv[0] == "grid") {
        for (int i = 1; i < argc; ++i) {
            for (const probe::Shape& shape : table) {
                if (shape.name == argv[i]) {
                    requested.push_back(shape);
                }
            }
        }
        return !requested.empty();
    }
    if ((argc == 9 || (argc == 11 && argv[1] == "roundrect")) && argv[0] == "draw") {
        probe::Shape shape;
        shape.name = "drawn";
        shape.kind = argv[1] == "ellipse"     ? probe::Kind::Ellipse
                     : argv[1] == "roundrect" ? probe::Kind::RoundRect
                                              : probe::Kind::Rectangle;
        if (argc == 11) {
            shape.cornerWidth = std::atoi(argv[9].c_str());
            shape.cornerHeight = std::atoi(argv[10].c_str());
        }
        shape.penStyle = std::atoi(argv[2].c_str());
        shape.penWidth = std::atoi(argv[3].c_str());
        shape.brush = std::atoi(argv[4].c_str()) != 0;
        shape.left = std::atoi(argv[5].c_str());
        shape.top = std::atoi(argv[6].c_str());
        shape.right = std::atoi(argv[7].c_str());
        shape.bottom = std::atoi(argv[8].c_str());
        requested.push_back(shape);
        return true;
    }
    return false;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    if (!ParseRequest(std::getenv("SHAPES_PROBE"))) {
        std::fprintf(stderr, "SHAPES_PROBE: grid NAME... | draw KIND PEN WIDTH BRUSH L T R B [CW CH]\n");
        return 2;
    }
    WNDCLASSA wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "ShapesProbe";
    RegisterClassA(&wc);
    const HWND hwnd = CreateWindowExA(0, "ShapesProbe", "Shapes probe", WS_POPUP, 0, 0, kClientWidth,
                                      kClientHeight, nullptr, nullptr, instance, nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        DispatchMessageA(&msg);
    }
    return 0;
}
