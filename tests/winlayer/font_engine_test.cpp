// The font engine against the numbers Wine reports for the same requests
// (measured with tests/conformance/text_probe.cpp on Debian's free faces).
#include "winlayer/fonts/code_page.h"
#include "winlayer/fonts/font_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

namespace winlayer::fonts {
namespace {

// One row of the table below: what is asked of OpenFont and what the opened font must report. Rows
// are filled by position, so a field added or moved here shifts the numbers of each of them.
struct Expected {
    const char* name;
    FontRequest request;
    // The face that is really opened, which need not be the one requested: Arial and System both
    // come out as Liberation Sans.
    const char* face;
    // In each row the height is ascent plus descent. A negative requested height leaves the
    // internal leading out: Arial -13 gives a cell of 15, which is 13 plus a leading of 2.
    int height, ascent, descent, internal, external, ave, max, weight, pitch;
};

// The stock fonts' requests (as GetObjectA reports them) and created fonts
// in cell and character heights, weights, a width, italic and pitches.
const Expected kFonts[] = {
    {"SYSTEM_FONT", {16, 7, 700, false, false, false, 0, 0x22, "System"}, "Liberation Sans", 16, 13, 3, 2, 0, 7, 19, 700, 39},
    {"SYSTEM_FIXED_FONT", {16, 0, 400, false, false, false, 0, 0x31, "Courier"}, "Liberation Mono", 16, 12, 4, 2, 0, 8, 17, 400, 54},
    {"ANSI_VAR_FONT", {12, 0, 400, false, false, false, 0, 0x22, "MS Sans Serif"}, "Liberation Sans", 12, 10, 2, 1, 0, 6, 20, 400, 39},
    {"ANSI_FIXED_FONT", {12, 0, 400, false, false, false, 0, 0x31, "Courier"}, "Liberation Mono", 12, 9, 3, 1, 0, 7, 13, 400, 54},
    {"OEM_FIXED_FONT", {12, 0, 400, false, false, false, 255, 0x31, ""}, "Liberation Mono", 12, 9, 3, 1, 0, 7, 13, 400, 54},
    {"DEFAULT_GUI_FONT", {-11, 0, 400, false, false, false, 0, 0x22, "MS Shell Dlg"}, "Liberation Sans", 12, 10, 2, 1, 0, 6, 20, 400, 39},
    {"DEVICE_DEFAULT_FONT", {16, 0, 700, false, false, false, 0, 0x22, "System"}, "Liberation Sans", 16, 13, 3, 2, 0, 9, 25, 700, 39},
    {"default height", {0, 0, 400, false, false, false, 0, 0, ""}, "Liberation Sans", 16, 13, 3, 2, 0, 8, 26, 400, 39},
    {"Arial -13", {-13, 0, 400, false, false, false, 0, 0x22, "Arial"}, "Liberation Sans", 15, 12, 3, 2, 0, 8, 24, 400, 39},
    {"Arial -13 width 10", {-13, 10, 400, false, false, false, 0, 0x22, "Arial"}, "Liberation Sans", 15, 12, 3, 2, 0, 10, 30, 400, 39},
    {"Arial -24 italic", {-24, 0, 400, true, false, false, 0, 0x22, "Arial"}, "Liberation Sans", 27, 22, 5, 3, 1, 14, 49, 400, 39},
    {"Courier New 20 bold", {20, 0, 700, false, false, false, 0, 0x31, "Courier New"}, "Liberation Mono", 20, 15, 5, 2, 0, 11, 21, 700, 54},
    {"Times New Roman -16", {-16, 0, 400, false, false, false, 0, 0x12, "Times New Roman"}, "Liberation Serif", 17, 14, 3, 2, 1, 9, 29, 400, 23},
    {"unknown face", {12, 0, 400, false, false, false, 0, 0, "No Such Face"}, "Liberation Sans", 12, 10, 2, 1, 0, 6, 20, 400, 39},
    {"DejaVu Sans Mono", {-13, 0, 400, false, false, false, 0, 0, "DejaVu Sans Mono"}, "DejaVu Sans Mono", 15, 12, 3, 2, 0, 8, 17, 400, 54},
    {"DejaVu Sans bold", {-13, 0, 700, false, false, false, 0, 0, "DejaVu Sans"}, "DejaVu Sans", 15, 12, 3, 2, 0, 7, 40, 700, 39},
};

TEST(FontEngine, MetricsAndFacesAreWines) {
    for (const Expected& e : kFonts) {
        SCOPED_TRACE(e.name);
        const auto font = OpenFont(e.request);
        const FontMetrics& m = font->Metrics();
        EXPECT_EQ(font->FaceName(), e.face);
        // Comparing the nine numbers as one vector prints them all together when one is off. Both
        // lists must keep the same order.
        EXPECT_EQ((std::vector<int>{m.height, m.ascent, m.descent, m.internalLeading, m.externalLeading,
                                    m.aveCharWidth, m.maxCharWidth, m.weight, m.pitchAndFamily}),
                  (std::vector<int>{e.height, e.ascent, e.descent, e.internal, e.external, e.ave, e.max, e.weight,
                                    e.pitch}));
    }
}

// Adds up the advances of the single characters, with no adjustment between neighbours, so an
// empty text is 0 wide.
int Extent(const Font& font, const std::string& text) {
    int width = 0;
    for (const char c : text) {
        // A plain char may be signed; without the cast a byte from 0x80 up would arrive as a
        // negative number.
        width += font.Advance(static_cast<uint8_t>(c));
    }
    return width;
}

TEST(FontEngine, AdvancesAddUpToWinesExtents) {
    const struct {
        // An index into kFonts, so reordering or inserting rows there changes which font these
        // extents are checked against. Row 1 is the 8 pixel fixed font, hence five letters make
        // 40; row 9 has digits 9 wide, hence ten make 90.
        size_t font;
        const char* text;
        int extent;
    } cases[] = {
        {0, "Hello, World", 71},         {0, "The quick brown fox", 117}, {0, "a\tb", 23},
        {1, "WWWWW", 40},                {5, "Hello, World", 58},         {5, "iiiii", 10},
        {6, "The quick brown fox", 141}, {9, "0123456789", 90},          {10, "WWWWW", 115},
        {12, "The quick brown fox", 134}, {8, "WWWWW", 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(kFonts[c.font].name) + " " + c.text);
        EXPECT_EQ(Extent(*OpenFont(kFonts[c.font].request), c.text), c.extent);
    }
}

TEST(FontEngine, GlyphsAreInkInsideTheCell) {
    for (const Expected& e : kFonts) {
        SCOPED_TRACE(e.name);
        const auto font = OpenFont(e.request);
        const FontMetrics& m = font->Metrics();
        const Glyph& a = font->GlyphOf('A');
        EXPECT_GT(a.columns, 0);
        // The top counts rows from the baseline up. With an ascent of 13 a capital A must reach 7
        // to 13 rows above it, and the rows left over below the baseline must fit the descent.
        EXPECT_LE(a.top, m.ascent);
        EXPECT_GT(a.top, m.ascent / 2);
        EXPECT_LE(a.rows - a.top, m.descent);
        EXPECT_NE(std::count(a.ink.begin(), a.ink.end(), 1), 0);
        const Glyph& space = font->GlyphOf(' ');
        // A space has no ink but still moves the text on; a zero advance would run words together.
        EXPECT_EQ(std::count(space.ink.begin(), space.ink.end(), 1), 0);
        EXPECT_GT(space.advance, 0);
        EXPECT_GT(m.underlineOffset, 0);
        // Offsets count downwards from the baseline, so the underline's is positive and the
        // strike's negative. The underline may pass the descent by one pixel at the most.
        EXPECT_LE(m.underlineOffset + m.underlineThickness, m.descent + 1);
        EXPECT_LT(m.strikeOffset, 0);
        EXPECT_GT(-m.strikeOffset, m.ascent / 5);
        EXPECT_LT(-m.strikeOffset, m.ascent);
    }
}

TEST(FontEngine, ExtremeSizesStayBounded) {
    // The fields after the weight keep their defaults. INT_MIN is the awkward height, as its size
    // does not fit in an int and plain negation overflows.
    const FontRequest requests[] = {
        {INT_MIN, 0, 400}, {INT_MAX, 0, 400}, {-13, INT_MAX, 400}, {-13, -5, 400}, {1, 1, INT_MIN}, {-1, 0, INT_MAX},
    };
    for (const FontRequest& request : requests) {
        SCOPED_TRACE(std::to_string(request.height) + " " + std::to_string(request.width));
        const auto font = OpenFont(request);
        EXPECT_GT(font->Metrics().height, 0);
        EXPECT_LE(font->Metrics().height, 1024);
        const Glyph& w = font->GlyphOf('W');
        // The product is taken in 64 bits, so that an oversized glyph fails the check and does not
        // wrap round to a small number.
        EXPECT_LE(int64_t(w.columns) * w.rows, int64_t(2048) * 1024);
    }
}

TEST(FontEngine, RepeatedRequestsShareTheFont) {
    EXPECT_EQ(OpenFont(kFonts[0].request), OpenFont(kFonts[0].request));
    // These two requests differ only in their width, 7 against 0, so a font shared without regard
    // to the width would fail here.
    EXPECT_NE(OpenFont(kFonts[0].request), OpenFont(kFonts[6].request));
}

TEST(FontEngine, AnsiCodePage) {
    EXPECT_EQ(UnicodeOfAnsi('A'), U'A');
    EXPECT_EQ(UnicodeOfAnsi(0x80), U'\u20AC');
    EXPECT_EQ(UnicodeOfAnsi(0x9F), U'\u0178');
    // 0x81 has no character in the Windows Latin code page and comes back as its own value, while
    // 0x80 and 0x9F map outside Latin-1 and 0xE9 keeps its number.
    EXPECT_EQ(UnicodeOfAnsi(0x81), 0x81u);
    EXPECT_EQ(UnicodeOfAnsi(0xE9), U'\u00E9');
}

}  // namespace
}  // namespace winlayer::fonts
