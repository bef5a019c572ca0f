// A Win32 program that prints what it observes of fonts and text: the
// metrics and face of each stock font and of created fonts, the extents of a
// table of strings, and the box of the pixels each text call paints. Lines
// that start with "stock" must be the same under Wine and on winlayer; the
// rest are compared side by side, since the faces' own glyphs and advance
// widths differ.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Prints one line per observation of how GDI reports and paints text, all from within a single
// WM_PAINT. WinMain makes a frameless window, ProbeProc hands the paint context to Probe, and the
// window is destroyed afterwards, which ends the message loop. Probe runs the reporting functions
// over one shared device context, so the font, colours and modes that one leaves behind reach the
// next. The painting cases therefore start with Reset, which blanks the client area, and end with
// InkBox, which reads the pixels back. The checks of the context's initial font must come before
// anything that leaves another font selected.
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 400;
constexpr COLORREF kPaper = RGB(255, 255, 255);
// The ink, the text background and the paper must stay three different colours, because InkBox
// tells glyphs, filled background and untouched area apart by exact colour alone.
constexpr COLORREF kInk = RGB(0, 0, 128);
constexpr COLORREF kBack = RGB(255, 255, 0);

// Flushes after every line, so that what was observed so far is already out if a later call brings
// the process down.
void Line(const std::string& text) {
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

// The LONG fields are cast to long so that %ld fits them however wide LONG is. The character codes
// are bytes, which promote to int and print as numbers under %d.
std::string Metrics(const TEXTMETRICA& tm) {
    char text[400];
    std::snprintf(text, sizeof text,
                  "height %ld ascent %ld descent %ld internal %ld external %ld ave %ld max %ld weight %ld "
                  "overhang %ld aspect %ldx%ld chars %d-%d default %d break %d italic %d underline %d "
                  "struck %d pitch %d charset %d",
                  long(tm.tmHeight), long(tm.tmAscent), long(tm.tmDescent), long(tm.tmInternalLeading), long(tm.tmExternalLeading),
                  long(tm.tmAveCharWidth), long(tm.tmMaxCharWidth), long(tm.tmWeight), long(tm.tmOverhang), long(tm.tmDigitizedAspectX),
                  long(tm.tmDigitizedAspectY), tm.tmFirstChar, tm.tmLastChar, tm.tmDefaultChar, tm.tmBreakChar,
                  tm.tmItalic, tm.tmUnderlined, tm.tmStruckOut, tm.tmPitchAndFamily, tm.tmCharSet);
    return text;
}

// Asks the context about the font and then asks the font object itself, so the realized metrics
// and face can be held against the requested LOGFONT. The font that was selected before is put
// back, so a caller that goes on to measure with this font has to select it again.
void SayFont(HDC dc, const std::string& prefix, HFONT font) {
    const HGDIOBJ old = SelectObject(dc, font);
    // Zeroed, though a failed call prints "failed" in place of the metrics.
    TEXTMETRICA tm{};
    const BOOL got = GetTextMetricsA(dc, &tm);
    char face[64] = {};
    const int faceLength = GetTextFaceA(dc, sizeof face, face);
    Line(prefix + " metrics: " + (got ? Metrics(tm) : std::string("failed")));
    Line(prefix + " face: " + face + " (" + std::to_string(faceLength) + ")");
    LOGFONTA lf{};
    const int size = GetObjectA(font, sizeof lf, &lf);
    char logfont[200];
    std::snprintf(logfont, sizeof logfont, " logfont: %d height %ld width %ld weight %ld italic %d charset %d "
                  "quality %d pitch %d face %s", size, long(lf.lfHeight), long(lf.lfWidth), long(lf.lfWeight), lf.lfItalic, lf.lfCharSet,
                  lf.lfQuality, lf.lfPitchAndFamily, lf.lfFaceName);
    Line(prefix + logfont);
    SelectObject(dc, old);
}

// The name labels the output lines and the index is what GetStockObject takes.
struct StockFont {
    const char* name;
    int index;
};

constexpr StockFont kStockFonts[] = {
    {"SYSTEM_FONT", SYSTEM_FONT},         {"SYSTEM_FIXED_FONT", SYSTEM_FIXED_FONT},
    {"ANSI_VAR_FONT", ANSI_VAR_FONT},     {"ANSI_FIXED_FONT", ANSI_FIXED_FONT},
    {"OEM_FIXED_FONT", OEM_FIXED_FONT},   {"DEFAULT_GUI_FONT", DEFAULT_GUI_FONT},
    {"DEVICE_DEFAULT_FONT", DEVICE_DEFAULT_FONT},
};

// The arguments of CreateFontA that vary between cases. A width of 0 leaves the width to the font
// mapper, and a height of 0 asks for its default height.
struct CreatedFont {
    int height, width, weight;
    BYTE italic, pitchAndFamily;
    const char* face;
};

// Heights in cell units (positive) and character units (negative), weights,
// pitches and families, with and without a face name.
constexpr CreatedFont kCreatedFonts[] = {
    {-11, 0, FW_NORMAL, 0, DEFAULT_PITCH | FF_DONTCARE, ""},
    {-13, 0, FW_NORMAL, 0, VARIABLE_PITCH | FF_SWISS, "Arial"},
    {16, 0, FW_NORMAL, 0, VARIABLE_PITCH | FF_SWISS, "Arial"},
    {-13, 0, FW_BOLD, 0, VARIABLE_PITCH | FF_SWISS, "Arial"},
    {-24, 0, FW_NORMAL, 1, VARIABLE_PITCH | FF_SWISS, "Arial"},
    {-13, 0, FW_NORMAL, 0, FIXED_PITCH | FF_MODERN, "Courier New"},
    {20, 0, FW_BOLD, 0, FIXED_PITCH | FF_MODERN, "Courier New"},
    {-16, 0, FW_NORMAL, 0, VARIABLE_PITCH | FF_ROMAN, "Times New Roman"},
    {32, 0, FW_NORMAL, 0, VARIABLE_PITCH | FF_ROMAN, "Times New Roman"},
    {-13, 0, FW_NORMAL, 0, FIXED_PITCH | FF_MODERN, ""},
    {-13, 10, FW_NORMAL, 0, VARIABLE_PITCH | FF_SWISS, "Arial"},
    {12, 0, FW_NORMAL, 0, DEFAULT_PITCH | FF_DONTCARE, "No Such Face"},
    {0, 0, FW_NORMAL, 0, DEFAULT_PITCH | FF_DONTCARE, ""},
    {-13, 0, FW_BOLD, 0, DEFAULT_PITCH | FF_DONTCARE, "DejaVu Sans"},
    {-13, 0, FW_NORMAL, 0, DEFAULT_PITCH | FF_DONTCARE, "DejaVu Sans Mono"},
    {-13, 0, FW_NORMAL, 0, DEFAULT_PITCH | FF_DONTCARE, "Liberation Serif"},
};

// The caller owns the returned font and must select another one into the context before deleting
// it. Smoothing is turned off in the request, and the quality shows up again in the logfont line
// of SayFont.
HFONT Create(const CreatedFont& f) {
    return CreateFontA(f.height, f.width, 0, 0, f.weight, f.italic, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, f.pitchAndFamily, f.face);
}

// Builds a label from the request itself, so that lines of two runs can be paired. The Arial entry
// of height -24 with italic set becomes "font -24/0/400i/22/Arial", where 22 is VARIABLE_PITCH (2)
// and FF_SWISS (20) in hexadecimal.
std::string FontName(const CreatedFont& f) {
    char name[120];
    std::snprintf(name, sizeof name, "font %d/%d/%d%s/%02x/%s", f.height, f.width, f.weight, f.italic ? "i" : "",
                  f.pitchAndFamily, f.face);
    return name;
}

// Measures with whatever font is selected, since fontName is only a label. The caller must select
// the matching font first.
void SayExtents(HDC dc, const std::string& fontName) {
    const char* strings[] = {"", "A", "Hello, World", "iiiii", "WWWWW", "The quick brown fox", "a\tb", "0123456789"};
    for (const char* s : strings) {
        // Starts at -1 so that a call that leaves the size alone can be told from one that reports
        // zero, as may matter for the empty string.
        SIZE size{-1, -1};
        const BOOL ok = GetTextExtentPoint32A(dc, s, static_cast<int>(std::strlen(s)), &size);
        char measured[40];
        std::snprintf(measured, sizeof measured, "\": %d %ldx%ld", ok, long(size.cx), long(size.cy));
        Line("extent " + fontName + " \"" + s + measured);
    }
    // One slot for each character from 32 to 126 inclusive: 126 - 32 + 1 = 95. A change to the
    // range in the call below needs the same change here, or the call writes past the array.
    INT widths[95] = {};
    const BOOL ok = GetCharWidth32A(dc, 32, 126, widths);
    std::string text = "widths " + fontName + ": " + std::to_string(ok);
    for (const INT w : widths) {
        text += ' ';
        text += std::to_string(w);
    }
    Line(text);
}

// The box of the pixels that are not paper, and of those in the text colour,
// within the client area.
std::string InkBox(HDC dc) {
    // Index 0 tracks everything that is not paper, index 1 only exact ink. The edges start beyond
    // the opposite sides, so the first matching pixel sets all four.
    int l[2] = {kClientWidth, kClientWidth}, t[2] = {kClientHeight, kClientHeight}, r[2] = {-1, -1}, b[2] = {-1, -1};
    for (int y = 0; y < kClientHeight; ++y) {
        for (int x = 0; x < kClientWidth; ++x) {
            // A pixel that cannot be read comes back as CLR_INVALID, which differs from the paper
            // colour and so counts as painted.
            const COLORREF c = GetPixel(dc, x, y);
            for (int kind = 0; kind < 2; ++kind) {
                // Text background and blended glyph edges enter the painted box but not the ink
                // box, which takes exact matches only.
                if (kind == 0 ? c != kPaper : c == kInk) {
                    l[kind] = l[kind] < x ? l[kind] : x;
                    t[kind] = t[kind] < y ? t[kind] : y;
                    r[kind] = r[kind] > x ? r[kind] : x;
                    b[kind] = b[kind] > y ? b[kind] : y;
                }
            }
        }
    }
    char text[120];
    // Right and bottom are made exclusive by adding 1. A single pixel at 10,20 prints as
    // 10,20-11,21, and a box that no pixel matched prints as 640,400-0,0.
    std::snprintf(text, sizeof text, "painted %d,%d-%d,%d ink %d,%d-%d,%d", l[0], t[0], r[0] + 1, b[0] + 1, l[1], t[1],
                  r[1] + 1, b[1] + 1);
    return text;
}

// Clears the client area and puts the context back to its defaults with the
// probe's colours.
void Reset(HDC dc, HFONT font) {
    const RECT all{0, 0, kClientWidth, kClientHeight};
    // Covers the whole area that InkBox scans, so that the next box holds only what the next call
    // paints.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // The font stays selected and the previous one is not handed back, so a caller that owns the
    // font must select another before deleting it.
    SelectObject(dc, font);
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    SetTextColor(dc, kInk);
    // With the mode set to TRANSPARENT below, this colour stays out of plain text output. It
    // appears once a case switches to OPAQUE or passes ETO_OPAQUE.
    SetBkColor(dc, kBack);
    SetBkMode(dc, TRANSPARENT);
    MoveToEx(dc, 0, 0, nullptr);
}

// Draws the same string at the same point under each alignment and reports the alignment before
// and after, the current position and the painted box.
void SayAlignments(HDC dc, HFONT font, const char* fontName) {
    const struct {
        const char* name;
        UINT align;
    } aligns[] = {
        {"LEFT|TOP", TA_LEFT | TA_TOP},           {"CENTER|TOP", TA_CENTER | TA_TOP},
        {"RIGHT|TOP", TA_RIGHT | TA_TOP},         {"LEFT|BASELINE", TA_LEFT | TA_BASELINE},
        {"CENTER|BASELINE", TA_CENTER | TA_BASELINE}, {"RIGHT|BOTTOM", TA_RIGHT | TA_BOTTOM},
        {"LEFT|BOTTOM", TA_LEFT | TA_BOTTOM},     {"UPDATECP", TA_UPDATECP},
        {"UPDATECP|RIGHT", TA_UPDATECP | TA_RIGHT}, {"UPDATECP|CENTER", TA_UPDATECP | TA_CENTER},
    };
    for (const auto& a : aligns) {
        Reset(dc, font);
        // Placed away from the 200,100 given to TextOutA, so the box shows which point was used.
        // With TA_UPDATECP the call ignores its own coordinates and starts from here.
        MoveToEx(dc, 300, 150, nullptr);
        const UINT previous = SetTextAlign(dc, a.align);
        const BOOL ok = TextOutA(dc, 200, 100, "Align Wg", 8);
        POINT cp{};
        // Reads the current position by moving it away: MoveToEx hands back the old one. Without
        // TA_UPDATECP it should still be 300,150.
        MoveToEx(dc, 0, 0, &cp);
        Line(std::string("TextOutA ") + fontName + " " + a.name + ": " + std::to_string(ok) + " previous " +
             std::to_string(previous) + " now " + std::to_string(GetTextAlign(dc)) + " position " +
             std::to_string(cp.x) + "," + std::to_string(cp.y) + " " + InkBox(dc));
    }
    Reset(dc, font);
    // The background behind the characters is now filled, so the painted box shows the text cell
    // while the ink box still shows the glyphs.
    SetBkMode(dc, OPAQUE);
    TextOutA(dc, 10, 10, "Opaque", 6);
    Line(std::string("TextOutA ") + fontName + " opaque: " + InkBox(dc));
    Reset(dc, font);
    SetTextAlign(dc, TA_UPDATECP);
    MoveToEx(dc, 10, 20, nullptr);
    // Both calls pass 0,0, yet the second string continues where the first one ended, because each
    // call advances the current position under TA_UPDATECP.
    TextOutA(dc, 0, 0, "one", 3);
    TextOutA(dc, 0, 0, "two", 3);
    POINT cp{};
    MoveToEx(dc, 0, 0, &cp);
    Line(std::string("TextOutA ") + fontName + " two with UPDATECP: position " + std::to_string(cp.x) + "," +
         std::to_string(cp.y) + " " + InkBox(dc));
}

// Runs each combination of flags on the same rectangle and prints the returned height, the
// rectangle as the call left it and the painted box.
void SayDrawText(HDC dc, HFONT font, const char* fontName) {
    const struct {
        const char* name;
        UINT flags;
        const char* text;
    } cases[] = {
        {"LEFT|TOP|SINGLELINE", DT_LEFT | DT_TOP | DT_SINGLELINE, "Hello, World"},
        {"CENTER|VCENTER|SINGLELINE", DT_CENTER | DT_VCENTER | DT_SINGLELINE, "Hello, World"},
        {"RIGHT|BOTTOM|SINGLELINE", DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, "Hello, World"},
        {"multiline", DT_LEFT, "one\ntwo\r\nthree"},
        {"CENTER multiline", DT_CENTER, "one\ntwo\r\nthree"},
        {"VCENTER without SINGLELINE", DT_VCENTER, "Hello, World"},
        {"WORDBREAK", DT_WORDBREAK, "The quick brown fox jumps over the lazy dog again and again"},
        {"WORDBREAK|CENTER", DT_WORDBREAK | DT_CENTER, "The quick brown fox jumps over the lazy dog again"},
        {"EXPANDTABS", DT_EXPANDTABS, "a\tbb\tccc"},
        {"no EXPANDTABS", 0, "a\tbb\tccc"},
        {"prefix", DT_SINGLELINE, "&File and &&more"},
        {"NOPREFIX", DT_SINGLELINE | DT_NOPREFIX, "&File and &&more"},
        {"CALCRECT", DT_CALCRECT, "one\ntwo\r\nthree"},
        {"CALCRECT|WORDBREAK", DT_CALCRECT | DT_WORDBREAK,
         "The quick brown fox jumps over the lazy dog again and again"},
        {"CALCRECT|SINGLELINE", DT_CALCRECT | DT_SINGLELINE, "Hello, World"},
        {"empty", DT_SINGLELINE, ""},
    };
    for (const auto& c : cases) {
        Reset(dc, font);
        // Made afresh for each case, because DT_CALCRECT writes its result into the rectangle.
        // Those cases draw nothing, so their boxes should come out as 640,400-0,0.
        RECT rect{100, 100, 300, 200};
        // A length of -1 makes the call take the text up to its terminating null.
        const int height = DrawTextA(dc, c.text, -1, &rect, c.flags);
        char text[120];
        std::snprintf(text, sizeof text, "%d rect %ld,%ld-%ld,%ld ", height, long(rect.left), long(rect.top),
                      long(rect.right), long(rect.bottom));
        Line(std::string("DrawTextA ") + fontName + " " + c.name + ": " + text + InkBox(dc));
    }
}

void SayExtTextOut(HDC dc, HFONT font, const char* fontName) {
    // Larger than the text, so that the filled area shows in the painted box. The narrow one is 50
    // by 10 and cuts into the text, so clipping shows as a smaller ink box.
    const RECT wide{50, 50, 400, 120};
    const RECT narrow{60, 60, 110, 70};
    // One advance per character drawn. The call below passes a length of 6, so this array must
    // hold at least six entries.
    const INT dx[] = {20, 20, 20, 20, 20, 20};
    const struct {
        const char* name;
        UINT options;
        const RECT* rect;
        const INT* dx;
    } cases[] = {
        {"plain", 0, nullptr, nullptr},
        {"OPAQUE", ETO_OPAQUE, &wide, nullptr},
        {"CLIPPED", ETO_CLIPPED, &narrow, nullptr},
        {"OPAQUE|CLIPPED", ETO_OPAQUE | ETO_CLIPPED, &narrow, nullptr},
        {"spacing", 0, nullptr, dx},
    };
    for (const auto& c : cases) {
        Reset(dc, font);
        const BOOL ok = ExtTextOutA(dc, 60, 60, c.options, c.rect, "Clip Me", 6, c.dx);
        Line(std::string("ExtTextOutA ") + fontName + " " + c.name + ": " + std::to_string(ok) + " " + InkBox(dc));
    }
    Reset(dc, font);
    SetBkMode(dc, OPAQUE);
    // A single tab stop is repeated at that interval. Counted from the origin of 20, the stops lie
    // at 120 and 220.
    const INT tabs[] = {100};
    const LONG size = TabbedTextOutA(dc, 20, 30, "a\tb\tc", 5, 1, tabs, 20);
    Line(std::string("TabbedTextOutA ") + fontName + ": " + std::to_string(LOWORD(size)) + "x" +
         std::to_string(HIWORD(size)) + " " + InkBox(dc));
    Reset(dc, font);
    // With no stops given, the tabs fall at multiples of eight average character widths. The
    // result packs the width in the low word and the height in the high word.
    const LONG defaults = TabbedTextOutA(dc, 20, 30, "a\tb\tc", 5, 0, nullptr, 0);
    Line(std::string("TabbedTextOutA ") + fontName + " default tabs: " + std::to_string(LOWORD(defaults)) + "x" +
         std::to_string(HIWORD(defaults)) + " " + InkBox(dc));
}

// Checks what GDI objects report and what the context's setters return. It expects SYSTEM_FONT to
// be still selected on entry, so it has to run before the font loops of Probe.
void SayObjects(HDC dc) {
    const HFONT font = CreateFontA(-13, 0, 0, 0, FW_BOLD, TRUE, TRUE, TRUE, ANSI_CHARSET, 0, 0, 0,
                                   VARIABLE_PITCH | FF_SWISS, "Arial");
    LOGFONTA lf{};
    const int got = GetObjectA(font, sizeof lf, &lf);
    Line("GetObjectA font: " + std::to_string(got) + " height " + std::to_string(lf.lfHeight) + " weight " +
         std::to_string(lf.lfWeight) + " italic " + std::to_string(lf.lfItalic) + " underline " +
         std::to_string(lf.lfUnderline) + " strike " + std::to_string(lf.lfStrikeOut) + " face " + lf.lfFaceName);
    // A null buffer makes GetObjectA return the number of bytes it would need.
    Line("GetObjectA font size query: " + std::to_string(GetObjectA(font, 0, nullptr)));
    LOGFONTA stock{};
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof stock, &stock);
    Line("stock GetObjectA DEFAULT_GUI_FONT: height " + std::to_string(stock.lfHeight) + " weight " +
         std::to_string(stock.lfWeight) + " face " + stock.lfFaceName);
    SayFont(dc, "bold italic underlined struck", font);
    const HGDIOBJ old = SelectObject(dc, font);
    // SelectObject returns the font it replaced. The comparison holds only because SayFont above
    // put back the one it found.
    Line("stock SelectObject font returns SYSTEM_FONT: " + std::to_string(old == GetStockObject(SYSTEM_FONT)));
    Reset(dc, font);
    SetBkMode(dc, OPAQUE);
    TextOutA(dc, 10, 10, "Underlined", 10);
    Line("TextOutA bold italic underlined struck: " + InkBox(dc));
    // The font must leave the context before it is deleted.
    SelectObject(dc, old);
    Line("DeleteObject font: " + std::to_string(DeleteObject(font)));
    Line("stock GetTextColor default: " + std::to_string(GetTextColor(dc)));
    Line("stock SetTextColor returns: " + std::to_string(SetTextColor(dc, RGB(1, 2, 3))) + " then " +
         std::to_string(GetTextColor(dc)));
    Line("stock SetTextAlign bad dc: " + std::to_string(SetTextAlign(nullptr, TA_CENTER)));
    SIZE size{};
    Line("stock GetTextExtentPoint32A negative length: " +
         std::to_string(GetTextExtentPoint32A(dc, "abc", -1, &size)));
}

// Runs the whole sequence once. The default font's metrics are read first, before any call has
// selected another font.
void Probe(HDC dc) {
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    Line("stock default font metrics: " + Metrics(tm));
    SayObjects(dc);
    for (const StockFont& stock : kStockFonts) {
        const HFONT font = static_cast<HFONT>(GetStockObject(stock.index));
        SayFont(dc, std::string("stock ") + stock.name, font);
        // SayFont has restored the earlier font, so the stock font is selected again for the
        // measurements. Their lines carry the bare name without the "stock" prefix, which leaves
        // them out of the set that must match.
        SelectObject(dc, font);
        SayExtents(dc, stock.name);
    }
    for (const CreatedFont& created : kCreatedFonts) {
        const HFONT font = Create(created);
        const std::string name = FontName(created);
        SayFont(dc, name, font);
        SelectObject(dc, font);
        SayExtents(dc, name);
        // Takes the created font out of the context so that it can be deleted before the next
        // round.
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
    }
    const HFONT system = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    const HFONT gui = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SayAlignments(dc, system, "SYSTEM_FONT");
    SayAlignments(dc, gui, "DEFAULT_GUI_FONT");
    SayDrawText(dc, system, "SYSTEM_FONT");
    SayDrawText(dc, gui, "DEFAULT_GUI_FONT");
    SayExtTextOut(dc, system, "SYSTEM_FONT");
    SayExtTextOut(dc, gui, "DEFAULT_GUI_FONT");
    SelectObject(dc, system);
}

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(hwnd, &ps);
        Probe(dc);
        // Painting is ended before the window goes, since the device context belongs to the
        // window. WM_DESTROY then posts the quit message.
        EndPaint(hwnd, &ps);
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

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = instance;
    // The same white as kPaper, so the erased window already counts as unpainted.
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "TextProbe";
    RegisterClassA(&wc);
    // A pop-up without a border has a client area as large as the window, which makes it match the
    // area that InkBox scans.
    const HWND hwnd = CreateWindowExA(0, "TextProbe", "Text probe", WS_POPUP, 0, 0, kClientWidth, kClientHeight,
                                      nullptr, nullptr, instance, nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    // Sends WM_PAINT straight to the window procedure, so the probe runs inside this call and the
    // loop below mainly picks up the quit message.
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        DispatchMessageA(&msg);
    }
    return 0;
}
