// The shapes the shapes probe draws: the program's own ball and paddle
// wherever the program can put them, then every pen style and width on a few
// boxes, with and without a brush; lines, polylines and polygons.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace probe {

enum class Kind {
    Ellipse,
    Rectangle,
    FrameRect,
    PatCopy,
    PatInvert,
    PatWhite,
    PatBlack,
    SetPixel,
    Line,
    Polyline,
    Polygon,   // through `points`, filled by `fillMode`
    LinePath,  // LineTo after LineTo through the polyline's points
};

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
    std::vector<POINT> points;  // a polygon's vertices; the box is their bounds
    int fillMode = ALTERNATE;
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

// Polygons: simple, concave, self-intersecting in both fill modes, thin,
// degenerate and reaching far beyond the client area, under several pens.
struct Figure {
    std::string name;
    std::vector<POINT> points;
};

inline std::vector<Figure> PolygonFigures() {
    return {
        {"triangle", {{100, 100}, {160, 112}, {124, 170}}},
        {"concave", {{100, 100}, {170, 100}, {170, 170}, {135, 130}, {100, 170}}},
        {"star", {{150, 100}, {179, 190}, {103, 134}, {197, 134}, {121, 190}}},
        {"loops", {{100, 100}, {160, 100}, {160, 160}, {120, 160}, {120, 120}, {180, 120}, {180, 180}, {100, 180}}},
        {"square", {{100, 100}, {140, 100}, {140, 140}, {100, 140}}},
        {"squarecw", {{100, 100}, {100, 140}, {140, 140}, {140, 100}}},
        {"diamond", {{130, 100}, {160, 130}, {130, 160}, {100, 130}}},
        {"pythagorean", {{100, 100}, {160, 145}, {115, 205}}},
        {"sliver", {{100, 100}, {200, 103}, {100, 101}}},
        {"upright", {{100, 100}, {103, 180}, {101, 100}}},
        {"unit", {{100, 100}, {101, 100}, {101, 101}, {100, 101}}},
        {"twopoints", {{100, 100}, {130, 110}}},
        {"collinear", {{100, 100}, {120, 110}, {140, 120}}},
        {"point", {{100, 100}, {100, 100}, {100, 100}}},
        {"repeated", {{100, 100}, {100, 100}, {140, 100}, {140, 100}, {120, 130}}},
        {"clipped", {{-40, -30}, {120, -10}, {60, 90}, {-20, 60}}},
        {"farcorner", {{600, 400}, {700, 460}, {560, 520}}},
        {"across", {{-200, -100}, {800, 50}, {300, 700}}},
        {"far", {{-100000, 100}, {100, 150}, {100000, 300}}},
        {"farther", {{-10000000, -5000000}, {10000000, 50}, {320, 10000000}}},
        {"hugesquare", {{-2000000000, -2000000000}, {2000000000, -2000000000}, {2000000000, 2000000000},
                        {-2000000000, 2000000000}}},
    };
}

inline Shape PolygonShape(const std::string& name, const Figure& figure, const Pen& pen, bool brush, int mode,
                          int rop2) {
    Shape s;
    s.name = name;
    s.kind = Kind::Polygon;
    s.penStyle = pen.style;
    s.penWidth = pen.width;
    s.brush = brush;
    s.points = figure.points;
    s.fillMode = mode;
    s.rop2 = rop2;
    s.left = s.right = figure.points[0].x;
    s.top = s.bottom = figure.points[0].y;
    for (const POINT& p : figure.points) {
        s.left = std::min<int>(s.left, p.x);
        s.right = std::max<int>(s.right, p.x);
        s.top = std::min<int>(s.top, p.y);
        s.bottom = std::max<int>(s.bottom, p.y);
    }
    return s;
}

inline void AddPolygonShapes(std::vector<Shape>& table) {
    const std::vector<Pen> pens = {{"solid0", PS_SOLID, 0}, {"solid1", PS_SOLID, 1},  {"solid2", PS_SOLID, 2},
                                   {"solid3", PS_SOLID, 3}, {"solid4", PS_SOLID, 4},  {"solid5", PS_SOLID, 5},
                                   {"solid7", PS_SOLID, 7}, {"solid10", PS_SOLID, 10}, {"inside4", PS_INSIDEFRAME, 4},
                                   {"null", PS_NULL, 1},    {"stocknull", -1, 0}};
    for (const Figure& figure : PolygonFigures()) {
        // Only figures that cross themselves fill differently by mode.
        const bool crossing = figure.name == "star" || figure.name == "loops";
        for (const int mode : crossing ? std::vector<int>{ALTERNATE, WINDING} : std::vector<int>{ALTERNATE}) {
            for (const Pen& pen : pens) {
                for (const bool brush : {true, false}) {
                    const std::string name = "polygon_" + figure.name + (mode == WINDING ? "_winding_" : "_") +
                                             pen.name + "_" + (brush ? "brush" : "nobrush");
                    table.push_back(PolygonShape(name, figure, pen, brush, mode, R2_COPYPEN));
                }
            }
        }
    }
    // An edge more than 2^30 rows tall, beyond what Wine's arithmetic holds.
    const Figure overflow{"overflow", {{100, -600000000}, {150, 600000000}, {400, 300}}};
    table.push_back(
        PolygonShape("polygon_overflow_solid1_brush", overflow, {"solid1", PS_SOLID, 1}, true, ALTERNATE, R2_COPYPEN));
    // Mixing shows which pixels the brush and the pen each cover, and a
    // pixel mixed twice.
    const struct {
        const char* name;
        int rop2;
    } rops[] = {{"xorpen", R2_XORPEN}, {"notxorpen", R2_NOTXORPEN}};
    const std::vector<Pen> mixPens = {{"solid1", PS_SOLID, 1}, {"solid4", PS_SOLID, 4}, {"solid7", PS_SOLID, 7}};
    for (const auto& rop : rops) {
        for (const Figure& figure : PolygonFigures()) {
            if (figure.name == "hugesquare" || figure.name == "farther" || figure.name == "across") {
                continue;
            }
            for (const Pen& pen : mixPens) {
                for (const int mode : {ALTERNATE, WINDING}) {
                    const std::string name = std::string("polygon_") + rop.name + "_" + figure.name +
                                             (mode == WINDING ? "_winding_" : "_") + pen.name;
                    table.push_back(PolygonShape(name, figure, pen, true, mode, rop.rop2));
                }
            }
        }
    }
}

// Lines, polylines and LineTo paths with wide solid pens: every slope and
// direction, the ends of lines whose move across is whole, lines leaving the
// client area, and joins under mixing raster operations.
inline void AddWideLineShapes(std::vector<Shape>& table) {
    const auto line = [](const std::string& name, int width, int l, int t, int r, int b) {
        Shape s;
        s.name = name;
        s.kind = Kind::Line;
        s.penWidth = width;
        s.brush = false;
        s.left = l;
        s.top = t;
        s.right = r;
        s.bottom = b;
        return s;
    };
    for (int width = 2; width <= 10; ++width) {
        const std::string w = "_w" + std::to_string(width);
        for (const auto& [dx, dy] : {std::pair{20, 0}, {20, 7}, {20, 10}, {20, 13}, {20, 20}, {13, 20}, {10, 20},
                                     {7, 20}, {0, 20}, {1, 1}, {2, 1}, {1, 0}, {0, 0}, {3, 2}, {60, 45}, {15, 20},
                                     {60, 1}, {1, 60}}) {
            for (const int sx : {1, -1}) {
                for (const int sy : {1, -1}) {
                    const Shape s = line("wideline_" + Number(sx * dx) + "_" + Number(sy * dy) + w, width, 100, 100,
                                         100 + sx * dx, 100 + sy * dy);
                    if (std::find_if(table.begin(), table.end(), [&](const Shape& t) { return t.name == s.name; }) ==
                        table.end()) {
                        table.push_back(s);
                    }
                }
            }
        }
    }
    for (const int width : {3, 8}) {
        const std::string w = "_w" + std::to_string(width);
        for (const auto& [name, l, t, r, b] :
             {std::tuple{"left", -30, 5, 40, 30}, {"farcorner", 600, 450, 700, 520}, {"across", -100, 240, 740, 250},
              {"far", -1000000, -3000, 1000000, 4000}, {"steep", 320, -5000, 322, 5000}}) {
            table.push_back(line(std::string("wideline_") + name + w, width, l, t, r, b));
        }
    }
    // More than 2^26 rows tall, beyond what Wine's arithmetic holds.
    table.push_back(line("wideline_overflow_w4", 4, 200, -(1 << 26), 240, 320));
    const struct {
        const char* name;
        int rop2;
    } rops[] = {{"copypen", R2_COPYPEN}, {"not", R2_NOT}, {"xorpen", R2_XORPEN}, {"notxorpen", R2_NOTXORPEN}};
    const struct {
        const char* name;
        int left, top, right, bottom;
    } boxes[] = {{"even", 100, 100, 140, 130}, {"odd", 101, 100, 142, 127}, {"small", 100, 100, 105, 105},
                 {"inverted", 140, 130, 100, 100}};
    for (const Kind kind : {Kind::Polyline, Kind::LinePath}) {
        for (const auto& rop : rops) {
            for (const auto& box : boxes) {
                for (int width = 2; width <= 10; ++width) {
                    Shape s = line(std::string(kind == Kind::Polyline ? "widepolyline_" : "linepath_") + rop.name +
                                       "_" + box.name + "_w" + std::to_string(width),
                                   width, box.left, box.top, box.right, box.bottom);
                    s.kind = kind;
                    s.rop2 = rop.rop2;
                    table.push_back(s);
                }
            }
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
    AddPolygonShapes(table);
    AddWideLineShapes(table);
    return table;
}

}  // namespace probe
