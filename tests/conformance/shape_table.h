// The shapes the shapes probe draws: the program's own ball and paddle
// wherever the program can put them, then every pen style and width on a few
// boxes, with and without a brush.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace probe {

enum class Kind { Ellipse, Rectangle, FrameRect, PatCopy, PatInvert, PatWhite, PatBlack, SetPixel, Line, Polyline, RoundRect };

struct Shape {
    std::string name;
    Kind kind = Kind::Ellipse;
    int penStyle = PS_SOLID;  // negative: the stock NULL_PEN
    int penWidth = 4;
    bool brush = true;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool throughGetDC = false;  // drawn on a context from GetDC, not the paint's
    int rop2 = R2_COPYPEN;
    bool underlay = false;  // the left half of the box painted blue first, so a mix meets two colours
    int cornerWidth = 0, cornerHeight = 0;  // RoundRect's corner ellipse
};

// The pixels whose colours are compared: the box with a margin wider than
// any pen, inside the client area.
struct Area {
    int left, top, right, bottom;
};

inline Area InspectedArea(const Shape& s, int clientWidth, int clientHeight) {
    constexpr int64_t kMargin = 12;
    const auto clamp = [](int64_t v, int64_t high) { return static_cast<int>(std::clamp<int64_t>(v, 0, high)); };
    const int64_t left = std::min(s.left, s.right) - kMargin;
    const int64_t right = std::max(s.left, s.right) + kMargin;
    const int64_t top = std::min(s.top, s.bottom) - kMargin;
    const int64_t bottom = std::max(s.top, s.bottom) + kMargin;
    return {clamp(left, clientWidth), clamp(top, clientHeight), clamp(right, clientWidth),
            clamp(bottom, clientHeight)};
}

// A number for a shape's name: "m" for a minus sign.
inline std::string Number(int64_t v) {
    std::string text = std::to_string(v);
    if (text[0] == '-') {
        text[0] = 'm';
    }
    return text;
}

inline Shape Ball(const std::string& name, int cx, int cy, int32_t radius) {
    Shape s;
    s.name = name;
    s.left = static_cast<int>(static_cast<uint32_t>(cx) - static_cast<uint32_t>(radius));
    s.top = static_cast<int>(static_cast<uint32_t>(cy) - static_cast<uint32_t>(radius));
    s.right = static_cast<int>(static_cast<uint32_t>(cx) + static_cast<uint32_t>(radius));
    s.bottom = static_cast<int>(static_cast<uint32_t>(cy) + static_cast<uint32_t>(radius));
    return s;
}

inline Shape Paddle(int cx, int cy) {
    Shape s;
    s.name = "paddle_" + Number(cx) + "_" + Number(cy);
    s.kind = Kind::Rectangle;
    s.left = cx - 60;
    s.top = cy - 10;
    s.right = cx + 60;
    s.bottom = cy + 10;
    return s;
}

struct Pen {
    std::string name;
    int style, width;
};

inline std::vector<Pen> Pens() {
    std::vector<Pen> pens;
    for (int width = 0; width <= 10; ++width) {
        pens.push_back({"solid" + std::to_string(width), PS_SOLID, width});
    }
    pens.push_back({"solidm3", PS_SOLID, -3});
    pens.push_back({"null", PS_NULL, 1});
    pens.push_back({"stocknull", -1, 0});
    for (int width : {1, 2, 4, 7}) {
        pens.push_back({"inside" + std::to_string(width), PS_INSIDEFRAME, width});
    }
    pens.push_back({"dash", PS_DASH, 1});
    pens.push_back({"dot", PS_DOT, 1});
    pens.push_back({"dashdot", PS_DASHDOT, 1});
    pens.push_back({"dashdotdot", PS_DASHDOTDOT, 1});
    return pens;
}

// Round rectangles: every pen on the boxes of the table with one corner
// size; corner sizes zero, one, two, odd, even, mixed, larger than the box,
// negative and INT_MIN on a few pens; across the client area's edges; and
// under the raster operations that mix. Corners narrow and tall enough that
// the platform leaves rows of them unset are left out: it fills those rows
// from whatever its buffer held.
inline void AddRoundRectShapes(std::vector<Shape>& table) {
    const struct {
        const char* name;
        int left, top, right, bottom;
    } boxes[] = {{"even", 100, 100, 140, 130}, {"odd", 101, 100, 142, 127}, {"wide", 50, 100, 251, 160},
                 {"tall", 100, 50, 131, 250},  {"small", 100, 100, 105, 105}, {"thin", 100, 100, 103, 102},
                 {"unit", 100, 100, 101, 101}, {"inverted", 140, 130, 100, 100}, {"line", 100, 100, 140, 101}};
    const auto add = [&](const std::string& name, const Pen& pen, bool brush, const auto& box, int cw, int ch) {
        Shape s;
        s.name = "roundrect_" + name + "_" + pen.name + "_" + (brush ? "brush" : "nobrush") + "_" + box.name;
        s.kind = Kind::RoundRect;
        s.penStyle = pen.style;
        s.penWidth = pen.width;
        s.brush = brush;
        s.left = box.left;
        s.top = box.top;
        s.right = box.right;
        s.bottom = box.bottom;
        s.cornerWidth = cw;
        s.cornerHeight = ch;
        return s;
    };
    for (const Pen& pen : Pens()) {
        if (pen.style != PS_SOLID && pen.style != PS_NULL && pen.style != PS_INSIDEFRAME && pen.style >= 0) {
            continue;  // dashed and dotted pens are not drawn as on the platform yet
        }
        for (const bool brush : {true, false}) {
            for (const auto& box : boxes) {
                table.push_back(add("c10x12", pen, brush, box, 10, 12));
            }
        }
    }
    const struct {
        const char* name;
        int width, height;
    } corners[] = {{"c0x0", 0, 0},       {"c1x1", 1, 1},         {"c2x9", 2, 9},         {"c3x3", 3, 3},
                   {"c7x9", 7, 9},       {"c30x4", 30, 4},       {"c8x30", 8, 30},       {"c200x200", 200, 200},
                   {"cm10xm12", -10, -12}, {"cm7x9", -7, 9},     {"cminx10", INT32_MIN, 10}, {"cbox", 40, 30}};
    const Pen pens[] = {{"solid1", PS_SOLID, 1}, {"solid4", PS_SOLID, 4}, {"solid7", PS_SOLID, 7},
                        {"null", PS_NULL, 1},    {"inside4", PS_INSIDEFRAME, 4}};
    for (const auto& corner : corners) {
        for (const Pen& pen : pens) {
            for (const bool brush : {true, false}) {
                for (const auto& box : {boxes[0], boxes[1], boxes[2], boxes[3], boxes[4]}) {
                    table.push_back(add(corner.name, pen, brush, box, corner.width, corner.height));
                }
            }
        }
    }
    // Across each edge and corner of the client area, and far larger than it
    // with small and with large corners; corners too large across and down
    // together, which the platform refuses.
    const struct {
        const char* name;
        int left, top, right, bottom;
    } clipped[] = {{"left", -20, 200, 40, 260},         {"right", 600, 200, 670, 260},
                   {"top", 300, -25, 380, 30},          {"bottom", 300, 450, 380, 510},
                   {"corner", -30, -20, 35, 28},        {"farcorner", 610, 455, 700, 530},
                   {"outside", -100, 200, -40, 260},    {"huge", -1000000000, -1000000000, 1000000000, 1000000000},
                   {"hugecorners", -3000, -2000, 3000, 2000}, {"refused", -1000000000, 200, 1000000000, 300}};
    for (const auto& box : clipped) {
        const std::string name = box.name;
        const int cw = name == "hugecorners" ? 6000 : name == "refused" ? 40000000 : 24;
        const int ch = name == "hugecorners" ? 4000 : name == "refused" ? 100 : 18;
        for (const Pen& pen : {pens[0], pens[1]}) {
            table.push_back(add("c" + std::to_string(cw) + "x" + std::to_string(ch), pen, true, box, cw, ch));
        }
    }
    // Pens and brushes mixed into the pixels by each raster operation.
    const struct {
        const char* name;
        int rop2;
    } rops[] = {{"not", R2_NOT}, {"xorpen", R2_XORPEN}, {"notxorpen", R2_NOTXORPEN}};
    for (const auto& rop : rops) {
        for (const Pen& pen : {pens[0], pens[1], pens[3]}) {
            for (const bool brush : {true, false}) {
                for (const auto& box : {boxes[0], boxes[1]}) {
                    Shape s = add(std::string(rop.name) + "_c10x12", pen, brush, box, 10, 12);
                    s.rop2 = rop.rop2;
                    s.underlay = true;
                    table.push_back(s);
                }
            }
        }
    }
}

// Ellipses and round rectangles narrow enough that the platform leaves out
// the rows at their tips; without a brush, since it fills those rows from
// whatever its buffer held.
inline void AddNarrowTipShapes(std::vector<Shape>& table) {
    const struct {
        const char* name;
        int width, height, cornerWidth, cornerHeight;
    } figures[] = {{"ellipse_3x200", 3, 200, 0, 0},   {"ellipse_4x36", 4, 36, 0, 0},
                   {"ellipse_200x5", 200, 5, 0, 0},   {"ellipse_9x140", 9, 140, 0, 0},
                   {"roundrect_60x100_c4x60", 60, 100, 4, 60}, {"roundrect_150x40_c90x3", 150, 40, 90, 3}};
    const Pen pens[] = {{"solid1", PS_SOLID, 1}, {"solid4", PS_SOLID, 4}, {"inside4", PS_INSIDEFRAME, 4}};
    for (const auto& f : figures) {
        for (const Pen& pen : pens) {
            Shape s;
            s.name = std::string("tips_") + f.name + "_" + pen.name;
            s.kind = f.cornerWidth == 0 ? Kind::Ellipse : Kind::RoundRect;
            s.penStyle = pen.style;
            s.penWidth = pen.width;
            s.brush = false;
            s.left = 100;
            s.top = 100;
            s.right = 100 + f.width;
            s.bottom = 100 + f.height;
            s.cornerWidth = f.cornerWidth;
            s.cornerHeight = f.cornerHeight;
            table.push_back(s);
        }
    }
}

inline std::vector<Shape> ShapeTable() {
    std::vector<Shape> table;
    // The ball at every radius the clicks reach from 40 (steps of 60 up and
    // 50 down), centred on even and on odd coordinates.
    for (int radius = -200; radius <= 400; radius += 10) {
        table.push_back(Ball("ball_" + Number(radius) + "_even", 320, 240, radius));
        table.push_back(Ball("ball_" + Number(radius) + "_odd", 321, 241, radius));
    }
    for (int radius : {1, 2, 3, 5, 15, 25, 35}) {
        table.push_back(Ball("ball_" + Number(radius) + "_small", 101, 101, radius));
    }
    // Across each edge and corner of the client area, and far larger than it.
    const struct {
        const char* name;
        int cx, cy;
    } edges[] = {{"left", 10, 240},  {"right", 633, 240},     {"top", 320, 7},       {"bottom", 320, 470},
                 {"corner", 3, 4},   {"farcorner", 637, 476}, {"outside", -45, 240}, {"below", 320, 521}};
    for (const auto& e : edges) {
        table.push_back(Ball(std::string("ball_40_") + e.name, e.cx, e.cy, 40));
        table.push_back(Ball(std::string("ball_100_") + e.name, e.cx, e.cy, 100));
    }
    for (int32_t radius : {1000, 100000, 40000000, 1000000000, INT32_MIN + 40}) {
        table.push_back(Ball("ball_" + Number(radius) + "_huge", 320, 240, radius));
    }
    // The paddle at its usual row, at the edges and at odd places.
    for (const auto& [cx, cy] : {std::pair{320, 450}, {321, 451}, {60, 450}, {580, 450}, {0, 450}, {640, 450},
                                 {-50, 450}, {320, 475}, {320, 3}, {100, 100}}) {
        table.push_back(Paddle(cx, cy));
    }
    // Every pen on a few boxes, with and without a brush.
    const struct {
        const char* name;
        int left, top, right, bottom;
    } boxes[] = {{"even", 100, 100, 140, 130}, {"odd", 101, 100, 142, 127}, {"wide", 50, 100, 251, 160},
                 {"tall", 100, 50, 131, 250},  {"small", 100, 100, 105, 105}, {"thin", 100, 100, 103, 102},
                 {"unit", 100, 100, 101, 101}, {"inverted", 140, 130, 100, 100}, {"line", 100, 100, 140, 101}};
    for (const Kind kind : {Kind::Ellipse, Kind::Rectangle}) {
        for (const Pen& pen : Pens()) {
            for (const bool brush : {true, false}) {
                for (const auto& box : boxes) {
                    Shape s;
                    s.name = std::string(kind == Kind::Ellipse ? "ellipse" : "rectangle") + "_" + pen.name + "_" +
                             (brush ? "brush" : "nobrush") + "_" + box.name;
                    s.kind = kind;
                    s.penStyle = pen.style;
                    s.penWidth = pen.width;
                    s.brush = brush;
                    s.left = box.left;
                    s.top = box.top;
                    s.right = box.right;
                    s.bottom = box.bottom;
                    table.push_back(s);
                }
            }
        }
    }
    // Drawing without a pen: FrameRect, PatBlt and SetPixel, on ordinary,
    // inverted, empty and clipped boxes; and a shape drawn through GetDC.
    const struct {
        const char* name;
        Kind kind;
    } fills[] = {{"framerect", Kind::FrameRect}, {"patcopy", Kind::PatCopy},   {"patinvert", Kind::PatInvert},
                 {"patwhite", Kind::PatWhite},   {"patblack", Kind::PatBlack}, {"setpixel", Kind::SetPixel}};
    const struct {
        const char* name;
        int left, top, right, bottom;
    } fillBoxes[] = {{"even", 100, 100, 140, 130}, {"inverted", 140, 130, 100, 100}, {"empty", 100, 100, 100, 130},
                     {"unit", 100, 100, 101, 101}, {"clipped", -10, -8, 30, 25},      {"farcorner", 630, 470, 660, 500}};
    for (const auto& fill : fills) {
        for (const auto& box : fillBoxes) {
            Shape s;
            s.name = std::string(fill.name) + "_" + box.name;
            s.kind = fill.kind;
            s.left = box.left;
            s.top = box.top;
            s.right = box.right;
            s.bottom = box.bottom;
            table.push_back(s);
        }
    }
    for (const Kind kind : {Kind::Rectangle, Kind::PatInvert}) {
        Shape s = Paddle(320, 450);
        s.name = kind == Kind::Rectangle ? "getdc_paddle" : "getdc_patinvert";
        s.kind = kind;
        s.throughGetDC = true;
        table.push_back(s);
    }
    // Pens and brushes mixed into the pixels by each raster operation.
    const struct {
        const char* name;
        int rop2;
    } rops[] = {{"copypen", R2_COPYPEN}, {"not", R2_NOT}, {"xorpen", R2_XORPEN}, {"notxorpen", R2_NOTXORPEN}};
    const struct {
        const char* name;
        int style, width;
    } ropPens[] = {{"solid0", PS_SOLID, 0}, {"solid1", PS_SOLID, 1}, {"solid4", PS_SOLID, 4}, {"solid7", PS_SOLID, 7},
                   {"null", PS_NULL, 1},    {"inside4", PS_INSIDEFRAME, 4}};
    for (const auto& rop : rops) {
        for (const Kind kind : {Kind::Ellipse, Kind::Rectangle}) {
            for (const auto& pen : ropPens) {
                for (const bool brush : {true, false}) {
                    for (const auto& box : {boxes[0], boxes[1], boxes[4], boxes[7]}) {
                        Shape s;
                        s.name = std::string(rop.name) + "_" + (kind == Kind::Ellipse ? "ellipse" : "rectangle") +
                                 "_" + pen.name + "_" + (brush ? "brush" : "nobrush") + "_" + box.name;
                        s.kind = kind;
                        s.penStyle = pen.style;
                        s.penWidth = pen.width;
                        s.brush = brush;
                        s.left = box.left;
                        s.top = box.top;
                        s.right = box.right;
                        s.bottom = box.bottom;
                        s.rop2 = rop.rop2;
                        s.underlay = true;
                        table.push_back(s);
                    }
                }
            }
        }
    }
    // Lines from (left, top) to (right, bottom) in every direction and slope.
    for (const auto& [dx, dy] : {std::pair{20, 0}, {20, 7}, {20, 10}, {20, 13}, {20, 20}, {13, 20}, {10, 20}, {7, 20},
                                 {0, 20}, {1, 1}, {2, 1}, {1, 0}, {0, 0}, {3, 2}}) {
        for (const int sx : {1, -1}) {
            for (const int sy : {1, -1}) {
                for (const int width : {0, 1}) {
                    Shape s;
                    s.name = "line_" + Number(sx * dx) + "_" + Number(sy * dy) + "_w" + std::to_string(width);
                    s.kind = Kind::Line;
                    s.penWidth = width;
                    s.brush = false;
                    s.left = 100;
                    s.top = 100;
                    s.right = 100 + sx * dx;
                    s.bottom = 100 + sy * dy;
                    if (std::find_if(table.begin(), table.end(), [&](const Shape& t) { return t.name == s.name; }) ==
                        table.end()) {
                        table.push_back(s);
                    }
                }
            }
        }
    }
    // Lines that leave the client area, or start far outside it.
    for (const auto& [name, l, t, r, b] :
         {std::tuple{"left", -30, 5, 40, 30}, {"farcorner", 600, 450, 700, 520}, {"across", -100, 240, 740, 250},
          {"huge", -2000000000, -1000000000, 2000000000, 1000000000}, {"steep", 320, -5000, 322, 5000}}) {
        Shape s;
        s.name = std::string("line_") + name;
        s.kind = Kind::Line;
        s.penWidth = 0;
        s.brush = false;
        s.left = l;
        s.top = t;
        s.right = r;
        s.bottom = b;
        table.push_back(s);
    }
    // Polylines through the box's corners and centre (shapes_probe.cpp), with
    // each raster operation that mixes, so a pixel drawn twice shows.
    for (const auto& rop : rops) {
        for (const auto& box : {boxes[0], boxes[1], boxes[4], boxes[7]}) {
            Shape s;
            s.name = std::string("polyline_") + rop.name + "_" + box.name;
            s.kind = Kind::Polyline;
            s.penWidth = 1;
            s.brush = false;
            s.left = box.left;
            s.top = box.top;
            s.right = box.right;
            s.bottom = box.bottom;
            s.rop2 = rop.rop2;
            table.push_back(s);
        }
    }
    AddRoundRectShapes(table);
    AddNarrowTipShapes(table);
    return table;
}

}  // namespace probe
