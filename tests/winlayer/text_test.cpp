// Fonts and text on a device context: font objects, the metrics and extents
// programs lay text out by, where each call's cell lands under each
// alignment, DrawTextA's layout, and the calls' answers to bad arguments.
// The numbers are Wine's for the same calls (tests/conformance/text_probe.cpp).
#include "gdi_fixture.h"

#include <climits>
#include <cstring>
#include <string>

namespace {

using TextTest = GdiTest;

// Neither is a default colour of a device context, so a pixel in one of them must come from the
// text or its background.
constexpr COLORREF kInk = RGB(0, 0, 128);
constexpr COLORREF kBack = RGB(255, 255, 0);

// The box of the pixels that are not white.
RECT Painted(HDC dc) {
    // Starts inside out so that the first painted pixel sets all four edges. One pixel at (5, 7)
    // gives 5,7-6,8, right and bottom being exclusive. With nothing painted, left stays greater
    // than right.
    RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (GetPixel(dc, x, y) != RGB(255, 255, 255)) {
                box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
                       std::max<LONG>(box.bottom, y + 1)};
            }
        }
    }
    return box;
}

// Wipes the same 200 x 150 pixels that Painted scans, so each case measures only its own drawing.
void Clear(HDC dc) {
    const RECT all{0, 0, 200, 150};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

// Rectangles are compared as text, such as 100,60-152,76, so that a failure prints readable edges.
std::string Text(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

TEST_F(TextTest, FontObjectsSelectDescribeAndDelete) {
    Paint([](HDC dc) {
        // A negative height asks for a character height of 13 without the internal leading; the
        // cell reported below is 15 high.
        const HFONT font = CreateFontA(-13, 0, 0, 0, FW_BOLD, TRUE, TRUE, TRUE, ANSI_CHARSET, 0, 0, 0,
                                       VARIABLE_PITCH | FF_SWISS, "An overly long face name that does not fit");
        ASSERT_NE(font, nullptr);
        // A fresh context has the system font selected, and SelectObject hands back what it
        // replaces.
        EXPECT_EQ(SelectObject(dc, font), GetStockObject(SYSTEM_FONT));
        LOGFONTA lf{};
        EXPECT_EQ(GetObjectA(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
        // Without a buffer the call answers with the size it needs.
        EXPECT_EQ(GetObjectA(font, 0, nullptr), static_cast<int>(sizeof lf));
        EXPECT_EQ(lf.lfHeight, -13);
        EXPECT_EQ(lf.lfWeight, FW_BOLD);
        // Each flag is kept as 1, so the sum is 3 only if all are set.
        EXPECT_EQ(lf.lfItalic + lf.lfUnderline + lf.lfStrikeOut, 3);
        // The name is cut to 31 characters, which leaves room for the terminator.
        EXPECT_EQ(std::strlen(lf.lfFaceName), LF_FACESIZE - 1u);
        TEXTMETRICA tm{};
        ASSERT_TRUE(GetTextMetricsA(dc, &tm));
        EXPECT_EQ(tm.tmHeight, 15);
        EXPECT_EQ(tm.tmWeight, FW_BOLD);
        // The metrics use 255 for a set flag, and the AND is 255 only if all three bytes are.
        EXPECT_EQ(tm.tmItalic & tm.tmUnderlined & tm.tmStruckOut, 255);
        // Deleting the selected font waits until it is deselected.
        EXPECT_TRUE(DeleteObject(font));
        EXPECT_TRUE(GetObjectA(font, sizeof lf, &lf));
        // Selecting another font hands the handle back one last time and completes the deletion,
        // so the next GetObjectA finds nothing.
        EXPECT_EQ(SelectObject(dc, GetStockObject(SYSTEM_FONT)), font);
        EXPECT_EQ(GetObjectA(font, sizeof lf, &lf), 0);
        EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
    });
}

TEST_F(TextTest, StockFontsReportThePlatformsMetrics) {
    Paint([](HDC dc) {
        // The pitch is odd for the proportional face and even for the fixed one: the lowest bit,
        // despite its name TMPF_FIXED_PITCH, is set when the pitch varies.
        const struct {
            int stock;
            LONG height, ascent, ave, max, weight;
            BYTE pitch;
            const char* face;
        } fonts[] = {
            {SYSTEM_FONT, 16, 13, 7, 19, 700, 39, "Liberation Sans"},
            {SYSTEM_FIXED_FONT, 16, 12, 8, 17, 400, 54, "Liberation Mono"},
            {ANSI_VAR_FONT, 12, 10, 6, 20, 400, 39, "Liberation Sans"},
            {ANSI_FIXED_FONT, 12, 9, 7, 13, 400, 54, "Liberation Mono"},
            {OEM_FIXED_FONT, 12, 9, 7, 13, 400, 54, "Liberation Mono"},
            {DEFAULT_GUI_FONT, 12, 10, 6, 20, 400, 39, "Liberation Sans"},
            {DEVICE_DEFAULT_FONT, 16, 13, 9, 25, 700, 39, "Liberation Sans"},
        };
        for (const auto& f : fonts) {
            SCOPED_TRACE(f.stock);
            SelectObject(dc, GetStockObject(f.stock));
            TEXTMETRICA tm{};
            ASSERT_TRUE(GetTextMetricsA(dc, &tm));
            // All metrics are compared as one list, so a failure shows them together. The last
            // three, 30, 31 and 32, are the same for each stock font.
            EXPECT_EQ((std::vector<LONG>{tm.tmHeight, tm.tmAscent, tm.tmAveCharWidth, tm.tmMaxCharWidth, tm.tmWeight,
                                         tm.tmPitchAndFamily, tm.tmFirstChar, tm.tmDefaultChar, tm.tmBreakChar}),
                      (std::vector<LONG>{f.height, f.ascent, f.ave, f.max, f.weight, f.pitch, 30, 31, 32}));
            char face[32];
            // With a buffer, the length returned leaves out the terminator.
            EXPECT_EQ(GetTextFaceA(dc, sizeof face, face), static_cast<int>(std::strlen(f.face)));
            EXPECT_STREQ(face, f.face);
        }
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        // Five bytes hold four characters and the terminator, so the name is cut and the shorter
        // length returned.
        char shortBuffer[5];
        EXPECT_EQ(GetTextFaceA(dc, sizeof shortBuffer, shortBuffer), 4);
        EXPECT_STREQ(shortBuffer, "Libe");
        // Without a buffer the answer counts the terminator: 15 characters of "Liberation Sans"
        // and one more.
        EXPECT_EQ(GetTextFaceA(dc, 0, nullptr), 16);
    });
}

TEST_F(TextTest, ExtentsAndWidthsAreTheAdvances) {
    Paint([](HDC dc) {
        SIZE size{};
        ASSERT_TRUE(GetTextExtentPoint32A(dc, "Hello, World", 12, &size));
        EXPECT_EQ(size.cx, 71);
        EXPECT_EQ(size.cy, 16);
        // Empty text has no height either, although the font's cell is 16 high.
        ASSERT_TRUE(GetTextExtentPoint32A(dc, "", 0, &size));
        EXPECT_EQ(size.cx + size.cy, 0);
        // The count is taken as it stands: -1 does not mean a terminated string here, as it does
        // for DrawTextA.
        EXPECT_FALSE(GetTextExtentPoint32A(dc, "abc", -1, &size));
        INT widths[3] = {};
        // Both ends are included, so W to Y fills three widths.
        ASSERT_TRUE(GetCharWidth32A(dc, 'W', 'Y', widths));
        EXPECT_EQ(widths[0] + widths[1] + widths[2], 11 + 7 + 7);
        EXPECT_FALSE(GetCharWidth32A(dc, 'b', 'a', widths));
        // The number of characters in this range, last - first + 1, wraps to 0 in 32 bits, so the
        // range has to be refused before it is used as a count.
        EXPECT_FALSE(GetCharWidth32A(dc, 0, UINT_MAX, widths));
    });
}

// Under OPAQUE the painted box is the text's cell, so it shows where each
// alignment puts it; TA_UPDATECP starts at the current position and moves it.
TEST_F(TextTest, AlignmentPlacesTheCellAndMovesTheCurrentPosition) {
    Paint([](HDC dc) {
        SetBkColor(dc, kBack);
        const int w = 52, h = 16, ascent = 13;  // "Align Wg" in SYSTEM_FONT
        // The point passed is (100, 60) and the current position (120, 90); only TA_UPDATECP uses
        // the latter. In the last case the cell is 94,77-146,93: half of 52 to each side, 13 above
        // the baseline. The position moves to 172 after left-aligned text, to 68 after
        // right-aligned text, and stays at 120 when centred.
        const struct {
            UINT align;
            RECT cell;
            LONG positionAfter;
        } cases[] = {
            {TA_LEFT | TA_TOP, {100, 60, 100 + w, 60 + h}, 120},
            {TA_CENTER | TA_TOP, {100 - w / 2, 60, 100 + w / 2, 60 + h}, 120},
            {TA_RIGHT | TA_TOP, {100 - w, 60, 100, 60 + h}, 120},
            {TA_LEFT | TA_BASELINE, {100, 60 - ascent, 100 + w, 60 - ascent + h}, 120},
            {TA_RIGHT | TA_BOTTOM, {100 - w, 60 - h, 100, 60}, 120},
            {TA_UPDATECP, {120, 90, 120 + w, 90 + h}, 120 + w},
            {TA_UPDATECP | TA_RIGHT, {120 - w, 90, 120, 90 + h}, 120 - w},
            {TA_UPDATECP | TA_CENTER | TA_BASELINE, {120 - w / 2, 90 - ascent, 120 + w / 2, 90 - ascent + h}, 120},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.align);
            Clear(dc);
            // Reset for each case, as the one before may have moved it.
            MoveToEx(dc, 120, 90, nullptr);
            SetTextAlign(dc, c.align);
            ASSERT_TRUE(TextOutA(dc, 100, 60, "Align Wg", 8));
            EXPECT_EQ(Text(Painted(dc)), Text(c.cell));
            POINT position{};
            // Moving is used here to read the position, which comes back as the old point.
            MoveToEx(dc, 0, 0, &position);
            EXPECT_EQ(position.x, c.positionAfter);
            EXPECT_EQ(position.y, 90);
        }
        // The setter returns the alignment it replaces, here that of the last case.
        EXPECT_EQ(SetTextAlign(dc, TA_LEFT), static_cast<UINT>(TA_UPDATECP | TA_CENTER | TA_BASELINE));
        EXPECT_EQ(GetTextAlign(dc), static_cast<UINT>(TA_LEFT));
    });
}

TEST_F(TextTest, ColoursAndBackgroundModes) {
    Paint([](HDC dc) {
        EXPECT_EQ(SetTextColor(dc, kInk), RGB(0, 0, 0));
        EXPECT_EQ(GetTextColor(dc), kInk);
        SetBkColor(dc, kBack);
        SetBkMode(dc, TRANSPARENT);
        TextOutA(dc, 10, 10, "Ink", 3);
        // Covers the 16 rows of the cell. Only exact matches count, and the lower bound of 20
        // leaves the glyph shapes open.
        int ink = 0, back = 0;
        for (int y = 10; y < 26; ++y) {
            for (int x = 10; x < 40; ++x) {
                ink += GetPixel(dc, x, y) == kInk;
                back += GetPixel(dc, x, y) == kBack;
            }
        }
        EXPECT_GT(ink, 20);
        // A background colour is set but must not appear, because the mode is transparent.
        EXPECT_EQ(back, 0);
    });
}

TEST_F(TextTest, ExtTextOutOpaqueClippedAndSpaced) {
    Paint([](HDC dc) {
        SetBkColor(dc, kBack);
        SetBkMode(dc, TRANSPARENT);
        // The wide rectangle encloses the text, so the painted box is the rectangle itself. The
        // narrow one ends at row 40, above the cell's end at 46.
        const RECT wide{20, 20, 180, 80}, narrow{30, 30, 60, 40};
        // ETO_OPAQUE fills its rectangle in any background mode.
        ASSERT_TRUE(ExtTextOutA(dc, 30, 30, ETO_OPAQUE, &wide, "Clip Me", 7, nullptr));
        EXPECT_EQ(Text(Painted(dc)), Text(wide));
        Clear(dc);
        ASSERT_TRUE(ExtTextOutA(dc, 30, 30, ETO_CLIPPED, &narrow, "Clip Me", 7, nullptr));
        const RECT clipped = Painted(dc);
        // Glyphs need not touch the edges of the clip, so only limits are checked.
        EXPECT_GE(clipped.left, narrow.left);
        EXPECT_LE(clipped.right, narrow.right);
        EXPECT_LE(clipped.bottom, narrow.bottom);
        Clear(dc);
        // The spacing array places each character; the cell is their sum.
        SetBkMode(dc, OPAQUE);
        // Three advances of 20 make the cell 60 wide, from 30 to 90, whatever the letters' own
        // widths.
        const INT dx[] = {20, 20, 20};
        ASSERT_TRUE(ExtTextOutA(dc, 30, 30, 0, nullptr, "abc", 3, dx));
        EXPECT_EQ(Text(Painted(dc)), Text(RECT{30, 30, 90, 46}));
        Clear(dc);
        // Even with no characters the rectangle is filled.
        ASSERT_TRUE(ExtTextOutA(dc, 30, 30, ETO_OPAQUE, &narrow, "", 0, nullptr));
        EXPECT_EQ(Text(Painted(dc)), Text(narrow));
    });
}

TEST_F(TextTest, DrawTextLaysOutAsThePlatform) {
    Paint([](HDC dc) {
        const char* wrapped = "The quick brown fox jumps over the lazy dog again and again";
        // The result runs from the rectangle's top to the text's bottom: centred, (100 - 16) / 2 +
        // 16 = 58; at the bottom, 100. DT_VCENTER alone has no effect. DT_CALCRECT shrinks the
        // rectangle to the text, the other cases leave it as it was. DT_NOPREFIX adds 16 pixels,
        // for the two ampersands otherwise taken as prefixes. Expanded tabs stop at every 8
        // average widths of 7: the third word starts at 112 and ends at 133.
        const struct {
            const char* text;
            UINT format;
            int height;
            RECT after;
        } cases[] = {
            {"Hello, World", DT_SINGLELINE | DT_CENTER | DT_VCENTER, 58, {0, 0, 200, 100}},
            {"Hello, World", DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, 100, {0, 0, 200, 100}},
            {"Hello, World", DT_VCENTER, 16, {0, 0, 200, 100}},
            {"one\ntwo\r\nthree", DT_CALCRECT, 48, {0, 0, 29, 48}},
            // A break at the end adds no line; a second one does.
            {"three\n", DT_CALCRECT, 16, {0, 0, 29, 16}},
            {"three\r\n", DT_CALCRECT | DT_WORDBREAK, 16, {0, 0, 29, 16}},
            {"three\n\n", DT_CALCRECT, 32, {0, 0, 29, 32}},
            {"\n", DT_CALCRECT, 16, {0, 0, 0, 16}},
            {wrapped, DT_CALCRECT | DT_WORDBREAK, 32, {0, 0, 189, 32}},
            {"Hello, World", DT_CALCRECT | DT_SINGLELINE, 16, {0, 0, 71, 16}},
            {"&File and &&more", DT_CALCRECT | DT_SINGLELINE, 16, {0, 0, 87, 16}},
            {"&File and &&more", DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX, 16, {0, 0, 103, 16}},
            {"a\tbb\tccc", DT_CALCRECT | DT_EXPANDTABS, 16, {0, 0, 133, 16}},
            {"a\tbb\tccc", DT_CALCRECT, 16, {0, 0, 60, 16}},
            {"", DT_SINGLELINE, 16, {0, 0, 200, 100}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.format));
            // Made anew for each case, since DT_CALCRECT writes to it.
            RECT rect{0, 0, 200, 100};
            EXPECT_EQ(DrawTextA(dc, c.text, -1, &rect, c.format), c.height);
            EXPECT_EQ(Text(rect), Text(c.after));
        }
        EXPECT_EQ(DrawTextA(dc, "abc", 1, nullptr, 0), 0);
    });
}

TEST_F(TextTest, DrawTextPlacesCellsUnderlinesPrefixesAndClips) {
    Paint([](HDC dc) {
        SetBkColor(dc, kBack);
        RECT rect{10, 10, 190, 110};
        DrawTextA(dc, "Hello, World", -1, &rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        // (180 - 71) / 2 is 54 in whole numbers, so the cell is 64,52-135,68.
        EXPECT_EQ(Text(Painted(dc)), Text(RECT{10 + (180 - 71) / 2, 10 + 42, 10 + (180 - 71) / 2 + 71, 10 + 58}));
        Clear(dc);
        SetBkMode(dc, TRANSPARENT);
        DrawTextA(dc, "&File", -1, &rect, DT_SINGLELINE);
        // The prefix's underline runs under the F's advance (7 pixels), a
        // row below the baseline.
        for (int x = 0; x < 30; ++x) {
            // The ascent of 13 puts the baseline at row 23, so the underline is in row 24. No
            // letter of the word reaches that row, and the transparent background leaves the rest
            // white.
            EXPECT_EQ(GetPixel(dc, x, 10 + 14), x >= 10 && x < 17 ? RGB(0, 0, 0) : RGB(255, 255, 255)) << x;
        }
        Clear(dc);
        // Only 10 rows high and 30 pixels wide, less than the text needs both ways.
        RECT small{20, 20, 50, 30};
        DrawTextA(dc, "Clipped to its rectangle", -1, &small, DT_SINGLELINE);
        const RECT painted = Painted(dc);
        EXPECT_GE(painted.left, 20);
        EXPECT_LE(painted.right, 50);
        EXPECT_LE(painted.bottom, 30);
    });
}

TEST_F(TextTest, TabbedTextOutStopsAndExtent) {
    Paint([](HDC dc) {
        const INT every100[] = {100};
        // The low word is the distance from the start to the text's end, the high word the height.
        // Stops count from the origin 20, at 120 and 220, so the last letter ends at 227 and the
        // width is 207.
        EXPECT_EQ(TabbedTextOutA(dc, 20, 30, "a\tb\tc", 5, 1, every100, 20), MAKELONG(207, 16));
        // Without stops they come every 56 pixels from the origin 0. Starting at 20, the letters
        // stand at 20, 56 and 112, and 119 - 20 = 99.
        EXPECT_EQ(TabbedTextOutA(dc, 20, 30, "a\tb\tc", 5, 0, nullptr, 0), MAKELONG(99, 16));
        // With several stops each is a position of its own, so the last letter begins at 90.
        const INT stops[] = {30, 90};
        EXPECT_EQ(TabbedTextOutA(dc, 0, 30, "a\tb\tc", 5, 2, stops, 0), MAKELONG(90 + 7, 16));
    });
}

TEST_F(TextTest, BadContextsAndArguments) {
    // A handle that names no context. The calls report it in different ways: zero, GDI_ERROR for
    // the alignment and CLR_INVALID for the colour.
    const HDC bad = reinterpret_cast<HDC>(0x5bad);
    TEXTMETRICA tm{};
    SIZE size{};
    RECT rect{0, 0, 10, 10};
    INT width = 0;
    EXPECT_FALSE(GetTextMetricsA(bad, &tm));
    EXPECT_EQ(GetTextFaceA(bad, 0, nullptr), 0);
    EXPECT_FALSE(GetTextExtentPoint32A(bad, "a", 1, &size));
    EXPECT_FALSE(GetCharWidth32A(bad, 'a', 'a', &width));
    EXPECT_EQ(SetTextAlign(bad, TA_CENTER), GDI_ERROR);
    EXPECT_EQ(GetTextAlign(bad), GDI_ERROR);
    EXPECT_EQ(SetTextColor(bad, 0), CLR_INVALID);
    EXPECT_EQ(GetTextColor(bad), CLR_INVALID);
    // Cleared so that the code read afterwards must come from TextOutA.
    SetLastError(0);
    EXPECT_FALSE(TextOutA(bad, 0, 0, "a", 1));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(ExtTextOutA(bad, 0, 0, ETO_OPAQUE, &rect, "a", 1, nullptr));
    EXPECT_EQ(DrawTextA(bad, "a", 1, &rect, 0), 0);
    EXPECT_EQ(TabbedTextOutA(bad, 0, 0, "a", 1, 0, nullptr, 0), 0);
    Paint([](HDC dc) {
        EXPECT_FALSE(GetTextMetricsA(dc, nullptr));
        EXPECT_FALSE(TextOutA(dc, 0, 0, nullptr, 3));
        EXPECT_FALSE(TextOutA(dc, 0, 0, "a", -1));
        // A null string is accepted when no character is to be read from it.
        EXPECT_TRUE(TextOutA(dc, 0, 0, nullptr, 0));
    });
}

// Positions near the ends of the 32-bit range draw nothing and overflow
// nothing (the sanitizer build checks the arithmetic).
TEST_F(TextTest, FarPositionsDrawNothing) {
    Paint([](HDC dc) {
        SetBkColor(dc, kBack);
        // Two of these advances already exceed 32 bits when summed.
        const INT far[] = {INT_MAX, INT_MAX, INT_MAX};
        for (const UINT align : {TA_LEFT, TA_RIGHT, TA_CENTER | TA_BOTTOM, TA_UPDATECP}) {
            SetTextAlign(dc, align);
            // Only TA_UPDATECP starts from this position; the other alignments use the points
            // passed below.
            MoveToEx(dc, INT_MAX, INT_MIN, nullptr);
            TextOutA(dc, INT_MIN, INT_MAX, "far", 3);
            TextOutA(dc, INT_MAX, INT_MIN, "far", 3);
            ExtTextOutA(dc, INT_MAX, INT_MIN, 0, nullptr, "far", 3, far);
        }
        SetTextAlign(dc, TA_LEFT);
        // Right minus left does not fit in 32 bits here, and neither does bottom minus top.
        RECT inverted{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        DrawTextA(dc, "far away words", -1, &inverted, DT_WORDBREAK | DT_RIGHT);
        const RECT painted = Painted(dc);
        // Left is greater than right only when Painted found no pixel at all.
        EXPECT_GT(painted.left, painted.right);
        // The middle of the widest rectangle is near the origin.
        RECT huge{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
        // The cell lands at rows -9 to 7, which is 2147483655 below the rectangle's top. That is
        // over INT_MAX, so the result stops there.
        EXPECT_EQ(DrawTextA(dc, "far", -1, &huge, DT_CENTER | DT_VCENTER | DT_SINGLELINE), INT_MAX);
    });
}

}  // namespace
