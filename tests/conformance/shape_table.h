// The shapes the shapes probe draws: the program's own ball and paddle
// wherever the program can put them, then every pen style and width on a few
// boxes, with and without a brush; lines, polylines and polygons.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

namespace probe {

enum class Kind {
    Ellipse, Rectangle, FrameRect, PatCopy, PatInvert, PatWhite, PatBlack, SetPixel, Line, Polyline,
    LinePath,  // the polyline's points drawn by MoveToEx and one LineTo each
    FillRect, FrameRectWithBrush,  // FillRect and FrameRect with the shape's own brush
    Arc, Pie, Chord,
    Polygon,  // through `points`, filled by `fillMode`
    RoundRect,
    PolyBezier, PolyBezierTo,  // through `points`, PolyBezierTo from the first of them by MoveToEx
};

// One row of the table: the call, the pen, the brush and the place. The defaults describe an
// ordinary shape, filled and with a solid pen 4 wide, so the code that adds rows sets only what
// differs. The name identifies a row, and the loops that add lines use it to leave out repeats.
struct Shape {
    std::string name;
    Kind kind = Kind::Ellipse;
    int penStyle = PS_SOLID;  // negative: the stock NULL_PEN
    int penWidth = 4;
    bool brush = true;
    // Kept as given, not put in order: the box may be inverted, empty or outside the client area,
    // since such boxes are among the cases. For a Line these are the two ends, and their order
    // gives the direction.
    int left = 0, top = 0, right = 0, bottom = 0;
    bool throughGetDC = false;  // drawn on a context from GetDC, not the paint's
    int rop2 = R2_COPYPEN;
    bool underlay = false;  // the left half of the box painted blue first, so a mix meets two colours
    // The brush hatched in an HS_* style (which may be one the platform
    // refuses), and the context's background and brush origin while it draws.
    bool hatched = false;
    int hatch = HS_HORIZONTAL;
    int bkMode = OPAQUE;
    COLORREF bkColour = RGB(255, 255, 255);
    int brushOrgX = 0, brushOrgY = 0;
    // Arc, Pie and Chord: the radial points and the arc direction.
    int xStart = 0, yStart = 0, xEnd = 0, yEnd = 0;
    bool clockwise = false;
    std::vector<POINT> points;  // a polygon's vertices; the box is their bounds
    int fillMode = ALTERNATE;
    int cornerWidth = 0, cornerHeight = 0;  // RoundRect's corner ellipse
};

// The pixels whose colours are compared: the box with a margin wider than
// any pen, inside the client area.
struct Area {
    int left, top, right, bottom;
};

// Takes the smaller and larger of each pair, so an inverted box gives the same area. With a client
// width of 640, a box from 100 to 140 gives 88 to 152, and one from -100 to -40 gives 0 to 0, an
// empty area. Right and bottom may equal the client size, one past the last pixel.
inline Area InspectedArea(const Shape& s, int clientWidth, int clientHeight) {
    constexpr int64_t kMargin = 12;
    const auto clamp = [](int64_t v, int64_t high) { return static_cast<int>(std::clamp<int64_t>(v, 0, high)); };
    // The margin is 64 bits wide, so the subtraction is too, and a box edge near INT_MIN does not
    // overflow. The result returns to int only after clamping, when it is sure to fit.
    const int64_t left = std::min(s.left, s.right) - kMargin;
    const int64_t right = std::max(s.left, s.right) + kMargin;
    const int64_t top = std::min(s.top, s.bottom) - kMargin;
    const int64_t bottom = std::max(s.top, s.bottom) + kMargin;
    return {clamp(left, clientWidth), clamp(top, clientHeight), clamp(right, clientWidth),
            clamp(bottom, clientHeight)};
}

// A number for a shape's name: "m" for a minus sign.
inline std::string Number(int64_t v) {
    // For -31 this gives "m31". The text holds at least one digit, so looking at its first
    // character is valid for any number, 0 included.
    std::string text = std::to_string(v);
    if (text[0] == '-') {
        text[0] = 'm';
    }
    return text;
}

// The box reaches from the centre by the radius each way. A negative radius gives an inverted box:
// centre 320 and radius -200 make left 520 and right 120.
inline Shape Ball(const std::string& name, int cx, int cy, int32_t radius) {
    Shape s;
    s.name = name;
    // Unsigned arithmetic wraps where signed overflow would be undefined. Radius INT32_MIN + 40 at
    // centre 320 gives left 2147483928, which wraps to -2147483368, and right -2147483288: a box
    // 80 wide far off to the left.
    s.left = static_cast<int>(static_cast<uint32_t>(cx) - static_cast<uint32_t>(radius));
    s.top = static_cast<int>(static_cast<uint32_t>(cy) - static_cast<uint32_t>(radius));
    s.right = static_cast<int>(static_cast<uint32_t>(cx) + static_cast<uint32_t>(radius));
    s.bottom = static_cast<int>(static_cast<uint32_t>(cy) + static_cast<uint32_t>(radius));
    return s;
}

// A box of 120x20 around the centre, with the default pen and brush: the centre (320, 450) gives
// 260,440 to 380,460.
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

// The 22 pens shared by the ellipse, rectangle, arc and round rectangle tables. Some callers
// filter this list by style or by the name "solid1", so a new style or another name here can
// change which rows they add.
inline std::vector<Pen> Pens() {
    std::vector<Pen> pens;
    for (int width = 0; width <= 10; ++width) {
        pens.push_back({"solid" + std::to_string(width), PS_SOLID, width});
    }
    pens.push_back({"solidm3", PS_SOLID, -3});
    pens.push_back({"null", PS_NULL, 1});
    // The negative style stands for the stock NULL_PEN, as in Shape, so the table has both a null
    // pen that is created and the one the system provides.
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

// Declared here because ShapeTable calls both of them; AddStyledPenShapes is defined only after
// it.
void AddStyledPenShapes(std::vector<Shape>& table);
void AddBezierShapes(std::vector<Shape>& table);
// Hatched brushes through every call that fills with a brush, on even and
// odd boxes over the blue underlay, with a white and a yellow background,
// opaque and transparent; then moved brush origins, raster operations,
// FrameRect, styles the platform refuses, the client area's edges and GetDC.
inline void AddHatchShapes(std::vector<Shape>& table) {
    const struct {
        const char* name;
        int style;
    } hatches[] = {{"horizontal", HS_HORIZONTAL}, {"vertical", HS_VERTICAL}, {"fdiagonal", HS_FDIAGONAL},
                   {"bdiagonal", HS_BDIAGONAL},   {"cross", HS_CROSS},       {"diagcross", HS_DIAGCROSS}};
    const struct {
        const char* name;
        Kind kind;
    } calls[] = {{"fillrect", Kind::FillRect}, {"patcopy", Kind::PatCopy}, {"rectangle", Kind::Rectangle},
                 {"ellipse", Kind::Ellipse}};
    constexpr COLORREF kYellow = RGB(255, 255, 0);
    // The transparent row still sets yellow as the background colour, so yellow between its lines
    // would show that the colour was used although the mode says to leave the gaps alone.
    const struct {
        const char* name;
        int mode;
        COLORREF colour;
    } backgrounds[] = {{"opaque", OPAQUE, RGB(255, 255, 255)}, {"yellow", OPAQUE, kYellow},
                       {"transparent", TRANSPARENT, kYellow}};
    // A hatch repeats every eight pixels counted from the brush origin, not from the box. The
    // boxes start at (100, 100) and (101, 103), so they cut the pattern at (4, 4) and (5, 7), and
    // a hatch wrongly tied to the box's corner would show.
    const struct {
        const char* name;
        int left, top, right, bottom;
    } boxes[] = {{"even", 100, 100, 140, 130}, {"odd", 101, 103, 142, 127}};
    // Builds a hatched shape with a pen one pixel wide over the blue underlay and returns it
    // without adding it, so a caller can still change the pen, the raster operation or the brush
    // origin before putting it in the table.
    const auto hatched = [&](std::string name, Kind kind, int style, int bkMode, COLORREF bkColour, int l, int t,
                             int r, int b) {
        Shape s;
        s.name = std::move(name);
        s.kind = kind;
        s.penWidth = 1;
        s.hatched = true;
        s.hatch = style;
        s.bkMode = bkMode;
        s.bkColour = bkColour;
        s.left = l;
        s.top = t;
        s.right = r;
        s.bottom = b;
        s.underlay = true;
        return s;
    };
    // Every hatch with every call, background and box: 6 * 4 * 3 * 2 = 144 rows, then 6 * 3 * 2 =
    // 36 for FrameRect. FrameRect has a loop of its own since the later loops go through calls or
    // pick from it by index.
    for (const auto& hatch : hatches) {
        for (const auto& call : calls) {
            for (const auto& bk : backgrounds) {
                for (const auto& box : boxes) {
                    table.push_back(hatched(std::string("hatch_") + hatch.name + "_" + call.name + "_" + bk.name + "_" +
                                                box.name,
                                            call.kind, hatch.style, bk.mode, bk.colour, box.left, box.top, box.right,
                                            box.bottom));
                }
            }
        }
        for (const auto& bk : backgrounds) {
            for (const auto& box : boxes) {
                table.push_back(hatched(std::string("hatch_") + hatch.name + "_framerect_" + bk.name + "_" + box.name,
                                        Kind::FrameRectWithBrush, hatch.style, bk.mode, bk.colour, box.left, box.top,
                                        box.right, box.bottom));
            }
        }
    }
    const struct {
        const char* name;
        int x, y;
    } origins[] = {{"3_5", 3, 5}, {"m3_m6", -3, -6}, {"extreme", INT32_MAX, INT32_MIN}};
    // Taken modulo eight and made non-negative, the origins (3, 5), (-3, -6) and (INT32_MAX,
    // INT32_MIN) come down to (3, 5), (5, 2) and (7, 0). A remainder that keeps its minus sign
    // would put the last two in the wrong place.
    for (const auto& origin : origins) {
        // The entries are picked by position: 2 is fdiagonal and 4 is cross. A change of order in
        // hatches changes which patterns are drawn here, although the names follow, as they come
        // from the same entry.
        for (const auto& hatch : {hatches[2], hatches[4]}) {
            for (const auto& call : calls) {
                Shape s = hatched(std::string("hatch_origin_") + origin.name + "_" + hatch.name + "_" + call.name,
                                  call.kind, hatch.style, OPAQUE, kYellow, 101, 103, 142, 127);
                s.brushOrgX = origin.x;
                s.brushOrgY = origin.y;
                table.push_back(s);
            }
        }
    }
    const struct {
        const char* name;
        int rop2;
    } rops[] = {{"xorpen", R2_XORPEN}, {"not", R2_NOT}, {"notxorpen", R2_NOTXORPEN}, {"mergepen", R2_MERGEPEN}};
    const struct {
        const char* name;
        int style, width;
    } pens[] = {{"solid1", PS_SOLID, 1}, {"solid4", PS_SOLID, 4}, {"null", PS_NULL, 1}};
    for (const auto& rop : rops) {
        for (const Kind kind : {Kind::Rectangle, Kind::Ellipse}) {
            for (const auto& pen : pens) {
                // Picks the yellow and the transparent background, so each operation meets gaps
                // that are painted and gaps that are left alone. The null pen among the pens shows
                // what the brush does without an outline.
                for (const auto& bk : {backgrounds[1], backgrounds[2]}) {
                    for (const auto& box : boxes) {
                        Shape s = hatched(std::string("hatch_") + rop.name + "_" +
                                              (kind == Kind::Ellipse ? "ellipse" : "rectangle") + "_" + pen.name +
                                              "_" + bk.name + "_" + box.name,
                                          kind, HS_DIAGCROSS, bk.mode, bk.colour, box.left, box.top, box.right,
                                          box.bottom);
                        s.penStyle = pen.style;
                        s.penWidth = pen.width;
                        s.rop2 = rop.rop2;
                        table.push_back(s);
                    }
                }
            }
        }
    }
    // The HS_ styles run from 0 to 5, so these values lie just below, just above and further above
    // them. The minus sign goes through Number, which makes the first name start with
    // hatch_stylem1.
    for (const int style : {-1, 6, 11, 12}) {
        // One call that fills without a pen and one that also draws an outline, so it shows
        // whether the outline still appears when there is no valid hatch.
        for (const auto& call : {calls[0], calls[2]}) {
            table.push_back(hatched("hatch_style" + Number(style) + "_" + call.name, call.kind, style, OPAQUE, kYellow,
                                    100, 100, 140, 130));
        }
    }
    for (const auto& [name, l, t, r, b] : {std::tuple{"clipped", -10, -8, 30, 25}, {"farcorner", 630, 470, 660, 500}}) {
        for (const auto& call : {calls[0], calls[3]}) {
            table.push_back(hatched(std::string("hatch_") + name + "_" + call.name, call.kind, HS_DIAGCROSS, OPAQUE,
                                    kYellow, l, t, r, b));
        }
    }
    Shape getdc = hatched("hatch_getdc_rectangle", Kind::Rectangle, HS_CROSS, OPAQUE, kYellow, 101, 103, 142, 127);
    getdc.throughGetDC = true;
    getdc.brushOrgX = 3;
    getdc.brushOrgY = 5;
    table.push_back(getdc);
}

// Arcs, pies and chords: sweeps through each quadrant, across each axis,
// tiny, nearly whole and empty ones on a few boxes; then every pen, the
// clockwise direction, odd and clipped boxes, radial points on and near the
// centre, and the mixing raster operations.
inline void AddArcShapes(std::vector<Shape>& table) {
    // Radial points 1000 pixels from the centre at whole degrees.
    const auto ray = [](int degrees) {
        // The vertical part is negative for angles from 0 to 180 because y grows downwards: 30
        // degrees is (866, -500), up and to the right. The points are stored as whole numbers, so
        // they do not depend on how a maths library rounds.
        static const struct {
            int degrees, dx, dy;
        } kRays[] = {{0, 1000, 0},     {10, 985, -174},   {28, 883, -469},   {30, 866, -500},   {45, 707, -707},
                     {46, 695, -719},  {60, 500, -866},   {80, 174, -985},   {90, 0, -1000},    {100, -174, -985},
                     {120, -500, -866}, {170, -985, -174}, {180, -1000, 0},   {190, -985, 174},  {260, -174, 985},
                     {270, 0, 1000},   {280, 174, 985},   {300, 500, 866},   {350, 985, 174}};
        for (const auto& r : kRays) {
            if (r.degrees == degrees) {
                return std::pair{r.dx, r.dy};
            }
        }
        // An angle without a row puts the radial point on the centre itself, so a sweep with a new
        // angle needs a new row above. The centre is a case of its own further down and is set
        // there on purpose.
        return std::pair{0, 0};
    };
    struct Box {
        const char* name;
        int left, top, right, bottom;
    };
    struct Sweep {
        const char* name;
        int from, to;
    };
    const Box circle{"circle", 100, 100, 141, 141}, even{"even", 100, 100, 140, 130}, odd{"odd", 101, 100, 142, 127},
        wide{"wide", 50, 100, 251, 160}, tall{"tall", 100, 50, 131, 250}, small{"small", 100, 100, 109, 107};
    // Each sweep runs counterclockwise from the first angle to the second unless the shape is set
    // to clockwise. So 350 to 10 covers 20 degrees across the axis, 30 to 28 covers 358, and 300
    // to 120 covers half the ellipse.
    const Sweep sweeps[] = {{"q1", 10, 80},        {"q2", 100, 170},      {"q3", 190, 260},     {"q4", 280, 350},
                            {"across0", 350, 10},  {"across90", 80, 100}, {"across180", 170, 190},
                            {"across270", 260, 280}, {"axes0", 0, 90},    {"axes90", 90, 180},  {"axes180", 180, 270},
                            {"axes270", 270, 0},   {"tiny", 45, 46},      {"nearlyfull", 30, 28}, {"same", 60, 60},
                            {"major", 300, 120}};
    // A name that is not in the list gives the first sweep, q1. The row's name is made from the
    // sweep returned, so a misspelt name shows up as an extra q1 row.
    const auto find = [&](const char* name) {
        for (const Sweep& sweep : sweeps) {
            if (std::string(sweep.name) == name) {
                return sweep;
            }
        }
        return sweeps[0];
    };
    const struct {
        const char* name;
        Kind kind;
    } kinds[] = {{"arc", Kind::Arc}, {"pie", Kind::Pie}, {"chord", Kind::Chord}};
    // Adds the row and returns a reference to it, so that the caller can change single fields. The
    // reference holds only until the next row is added, as the vector may then move its elements;
    // callers use it at once.
    const auto add = [&](const std::string& prefix, Kind kind, const Box& box, const Sweep& sweep, const Pen& pen,
                         bool brush) -> Shape& {
        Shape s;
        s.name = prefix + "_" + box.name + "_" + sweep.name + "_" + pen.name + (brush ? "_brush" : "_nobrush");
        s.kind = kind;
        s.penStyle = pen.style;
        s.penWidth = pen.width;
        s.brush = brush;
        s.left = box.left;
        s.top = box.top;
        s.right = box.right;
        s.bottom = box.bottom;
        // The halving drops a remainder, so the odd box (101,100 to 142,127) has its centre at
        // (121, 113). Its q1 sweep then starts towards (121 + 985, 113 - 174) = (1106, -61), well
        // outside the box, where only the direction counts.
        const int cx = (std::min(box.left, box.right) + std::max(box.left, box.right)) / 2;
        const int cy = (std::min(box.top, box.bottom) + std::max(box.top, box.bottom)) / 2;
        const auto [dxs, dys] = ray(sweep.from);
        const auto [dxe, dye] = ray(sweep.to);
        s.xStart = cx + dxs;
        s.yStart = cy + dys;
        s.xEnd = cx + dxe;
        s.yEnd = cy + dye;
        table.push_back(s);
        return table.back();
    };
    const Pen thin{"solid1", PS_SOLID, 1};
    // The full product with one pen: 3 kinds, 6 boxes and 16 sweeps make 288 rows. The loops after
    // it vary the pen, the direction and the box on a few chosen sweeps.
    for (const auto& k : kinds) {
        for (const Box& box : {circle, even, odd, wide, tall, small}) {
            for (const Sweep& sweep : sweeps) {
                add(k.name, k.kind, box, sweep, thin, true);
            }
        }
    }
    for (const auto& k : kinds) {
        for (const Pen& pen : Pens()) {
            // Leaves out the dashed and dotted pens, and solid1, because the loop above has
            // already added it on these boxes and sweeps: arc_odd_major_solid1_brush would be in
            // the table twice.
            if (pen.style == PS_DASH || pen.style == PS_DOT || pen.style == PS_DASHDOT || pen.style == PS_DASHDOTDOT ||
                pen.name == "solid1") {
                continue;
            }
            for (const bool brush : {true, false}) {
                add(k.name, k.kind, odd, find("major"), pen, brush);
                add(k.name, k.kind, tall, find("nearlyfull"), pen, brush);
            }
        }
    }
    for (const auto& k : kinds) {
        for (const Pen& pen : {thin, Pen{"solid4", PS_SOLID, 4}}) {
            for (const Box& box : {circle, odd}) {
                for (const char* sweep : {"q1", "across0", "axes0", "axes180", "nearlyfull", "same"}) {
                    // The prefix gets "_cw" because the same box, sweep and pen without it can
                    // already be in the table, and the direction is not part of the name that add
                    // builds.
                    add(std::string(k.name) + "_cw", k.kind, box, find(sweep), pen, true).clockwise = true;
                }
            }
        }
    }
    // The inverted box is the odd box with its corners swapped, and invertedx swaps only left and
    // right. As add orders the edges before it takes the centre, all three have the same radial
    // points, and differences come from the box alone.
    const Box odds[] = {{"inverted", 142, 127, 101, 100}, {"invertedx", 142, 100, 101, 127},
                        {"clipped", -30, -20, 51, 41},     {"farcorner", 600, 440, 681, 521},
                        {"tiny5", 100, 100, 105, 105},     {"tiny4", 100, 100, 104, 104},
                        {"tiny6", 100, 100, 106, 104}};
    for (const auto& k : kinds) {
        for (const Box& box : odds) {
            for (const char* sweep : {"major", "across0", "same"}) {
                for (const Pen& pen : {thin, Pen{"solid3", PS_SOLID, 3}}) {
                    add(k.name, k.kind, box, find(sweep), pen, true);
                }
            }
        }
    }
    // Radial points at the centre, and inside the box near it.
    for (const auto& k : kinds) {
        for (const Box& box : {even, odd}) {
            const int cx = (box.left + box.right) / 2;
            const int cy = (box.top + box.bottom) / 2;
            const struct {
                const char* name;
                int xs, ys, xe, ye;
            } points[] = {{"centrestart", cx, cy, cx - 3, cy + 5},
                          {"centreend", cx - 3, cy - 5, cx, cy},
                          {"centreboth", cx, cy, cx, cy},
                          {"near", cx + 1, cy - 2, cx - 2, cy + 1}};
            for (const auto& p : points) {
                // The sweep passed here is only a filler: its radial points and the name built
                // from it are replaced below. For the even box the centre is (120, 115), so
                // centrestart runs from (120, 115) to (117, 120), both inside the box.
                Shape& s = add(k.name, k.kind, box, find("same"), thin, true);
                s.name = std::string(k.name) + "_" + box.name + "_" + p.name;
                s.xStart = p.xs;
                s.yStart = p.ys;
                s.xEnd = p.xe;
                s.yEnd = p.ye;
            }
        }
    }
    // Pens and brushes mixed into the pixels.
    for (const auto& [rop, rop2] : {std::pair{"xorpen", R2_XORPEN}, {"notxorpen", R2_NOTXORPEN}}) {
        for (const auto& k : kinds) {
            for (const Pen& pen : {thin, Pen{"solid4", PS_SOLID, 4}, Pen{"null", PS_NULL, 1}}) {
                // With xorpen or notxorpen a pixel's result depends on what was there, so one
                // touched by both brush and outline differs from one touched once. The half-blue
                // underlay gives each operation two starting colours.
                Shape& s = add(std::string(rop) + "_" + k.name, k.kind, odd, find("major"), pen, true);
                s.rop2 = rop2;
                s.underlay = true;
            }
        }
    }
}

// Polygons: simple, concave, self-intersecting in both fill modes, thin,
// degenerate and reaching far beyond the client area, under several pens.
struct Figure {
    std::string name;
    std::vector<POINT> points;
};

// AddPolygonShapes compares some of these names to choose fill modes and to skip figures, so a
// renamed figure can gain or lose rows. Among the figures, square and squarecw list the same
// corners in opposite orders, pythagorean has two edges exactly 75 long, and hugesquare is
// 4000000000 wide, more than an int holds although each corner fits.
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
    // The bounds start at the first vertex, so the figure must have at least one. Starting from 0
    // would stretch the box of a figure that lies away from the origin.
    s.left = s.right = figure.points[0].x;
    s.top = s.bottom = figure.points[0].y;
    for (const POINT& p : figure.points) {
        // The members of a POINT are LONG, a different type from int on the platform, so the
        // template argument is given; the compiler could not deduce a common one.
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
        // Two of the 21 figures come in both modes, which makes 23 outlines, each with 11 pens,
        // with and without a brush: 506 rows. The name has "_winding_" for the one mode and
        // nothing for ALTERNATE.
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
    // The edge from y -600000000 to 600000000 spans 1200000000 rows, past 2^30 = 1073741824 but
    // still within a 32-bit int.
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
                // Here every figure gets both modes, not just the crossing ones, so for a simple
                // figure the two rows should come out alike.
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
    // Returns the row without adding it, so the polyline loop below can use it too and change the
    // kind and the raster operation. The four numbers are the ends of the line, not an ordered
    // box.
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
        // The steps (60, 45) and (15, 20) have whole lengths, 75 and 25. A pen 5 wide then reaches
        // exactly (3, 4) pixels across the first line, so the corners of its ends fall on whole
        // coordinates, where rounding matters most.
        for (const auto& [dx, dy] : {std::pair{20, 0}, {20, 7}, {20, 10}, {20, 13}, {20, 20}, {13, 20}, {10, 20},
                                     {7, 20}, {0, 20}, {1, 1}, {2, 1}, {1, 0}, {0, 0}, {3, 2}, {60, 45}, {15, 20},
                                     {60, 1}, {1, 60}}) {
            for (const int sx : {1, -1}) {
                for (const int sy : {1, -1}) {
                    const Shape s = line("wideline_" + Number(sx * dx) + "_" + Number(sy * dy) + w, width, 100, 100,
                                         100 + sx * dx, 100 + sy * dy);
                    // Mirroring a step with a zero in it gives the same line again: (20, 0) comes
                    // up twice and (0, 0) four times. The search by name keeps the first, and the
                    // width is in the name, so other widths are not lost.
                    if (std::find_if(table.begin(), table.end(), [&](const Shape& t) { return t.name == s.name; }) ==
                        table.end()) {
                        table.push_back(s);
                    }
                }
            }
        }
    }
    // One odd and one even width, since an odd one cannot be split into two equal whole halves
    // around the line.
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
    // The same points drawn as one polyline and as separate lines. Under the mixing operations the
    // joins tell the two apart: a pixel covered by two separate lines is mixed twice.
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
    // Only builds the row; the callers add it. The box parameter is auto because boxes and clipped
    // are arrays of two different unnamed types that share just the member names used here.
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
        // The last condition lets the stock null pen through: its style is -1, which is none of
        // the three named styles.
        if (pen.style != PS_SOLID && pen.style != PS_NULL && pen.style != PS_INSIDEFRAME && pen.style >= 0) {
            continue;  // dashed and dotted pens are not drawn as on the platform yet
        }
        for (const bool brush : {true, false}) {
            for (const auto& box : boxes) {
                table.push_back(add("c10x12", pen, brush, box, 10, 12));
            }
        }
    }
    // Some sizes are tied to the boxes: cbox is exactly the even box's 40x30, which leaves no
    // straight edge there, and cm10xm12 is the c10x12 of the loop above with its signs turned.
    // INT32_MIN has no positive counterpart in an int, so code that negates it needs care.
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
                // The first five boxes by position: even, odd, wide, tall and small. The order of
                // boxes matters here and in the loop on raster operations below.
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
        // Made a std::string so that the comparisons below compare the text; with two char
        // pointers, == would compare addresses.
        const std::string name = box.name;
        // The corner size depends on the box: hugecorners is 6000x4000 and gets corners as large
        // as itself, so it is a whole ellipse, refused gets 40000000x100, and the rest get 24x18.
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
                    // The operation goes into the name before the corner size; without it the row
                    // would have the same name as the plain c10x12 row for this pen and box.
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
            // A corner width of 0 in the list marks an ellipse, so a round rectangle with
            // zero-width corners cannot be put in this list.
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

// Builds the whole table anew on each call and returns it by value. The rows come in a fixed
// order, the program's own shapes first, and the Add functions at the end append to it without
// changing earlier rows.
inline std::vector<Shape> ShapeTable() {
    std::vector<Shape> table;
    // The ball at every radius the clicks reach from 40 (steps of 60 up and
    // 50 down), centred on even and on odd coordinates.
    for (int radius = -200; radius <= 400; radius += 10) {
        // There are 61 radii, each on two centres. Radius 0 gives an empty box at the centre, and
        // the negative ones give inverted boxes, the same extent as their positive twins with the
        // corners swapped.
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
        // Two radii make one centre serve two cases: at "outside" the ball of 40 spans -85 to -5
        // and stays out of sight, while the one of 100 spans -145 to 55 and reaches into the
        // client area.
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
    // Two kinds, 22 pens, brush or none and 9 boxes: 792 rows. There is no underlay, and the
    // default R2_COPYPEN holds, so these rows show plain coverage.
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
    // The empty box has no width but a height of 30, and the inverted one is the even box with its
    // corners swapped, so the two show how each call treats a width that is zero or negative.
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
        // Paddle supplies the box of the paddle's usual place; its name and kind are replaced so
        // the row does not repeat the paddle_320_450 added above.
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
    // R2_COPYPEN ignores what was there and serves as the comparison for the three operations that
    // read it. The boxes are picked by position: even, odd, small and inverted.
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
                // Width 0 also draws one pixel wide, so the two rows of a step should match;
                // having both shows if the two widths are treated differently.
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
        // In the huge line both ends fit an int but the distance between them, 4000000000 across,
        // does not, so code that subtracts one end from the other in 32 bits goes wrong here.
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
    AddStyledPenShapes(table);
    AddHatchShapes(table);
    AddArcShapes(table);
    AddPolygonShapes(table);
    AddWideLineShapes(table);
    AddRoundRectShapes(table);
    AddNarrowTipShapes(table);
    AddBezierShapes(table);
    return table;
}

// Dashed and dotted pens: every pattern on lines of several slopes and
// lengths, on polylines (where the pattern carries on) and on the same
// points by LineTo (where it starts afresh), on rectangles and ellipses;
// each with its gaps in a background colour under OPAQUE and left alone
// under TRANSPARENT, under raster operations that mix, and wide (solid).
inline void AddStyledPenShapes(std::vector<Shape>& table) {
    struct Box {
        const char* name;
        int left, top, right, bottom;
    };
    // Sets a blue background colour in both modes, so under TRANSPARENT a blue gap would show that
    // the mode was ignored. The brush is off by default, and the loops that want a filled figure
    // switch it on.
    const auto styled = [](const std::string& name, Kind kind, int style, int width, int mode, const Box& box) {
        Shape s;
        s.name = name;
        s.kind = kind;
        s.penStyle = style;
        s.penWidth = width;
        s.brush = false;
        s.left = box.left;
        s.top = box.top;
        s.right = box.right;
        s.bottom = box.bottom;
        s.bkMode = mode;
        s.bkColour = RGB(0, 0, 255);
        return s;
    };
    // Any kind other than the three tested gets the name "lineto", which is meant for LinePath; a
    // further kind passed here would need a branch of its own to keep the names apart.
    const auto kindName = [](Kind kind) {
        return std::string(kind == Kind::Ellipse     ? "ellipse"
                           : kind == Kind::Rectangle ? "rectangle"
                           : kind == Kind::Polyline  ? "polyline"
                                                     : "lineto");
    };
    const struct {
        const char* name;
        int style;
    } styles[] = {{"dash", PS_DASH}, {"dot", PS_DOT}, {"dashdot", PS_DASHDOT}, {"dashdotdot", PS_DASHDOTDOT}};
    const struct {
        const char* name;
        int mode;
    } modes[] = {{"opaque", OPAQUE}, {"transparent", TRANSPARENT}};
    const Box even{"even", 100, 100, 140, 130}, odd{"odd", 101, 100, 142, 127}, small{"small", 100, 100, 105, 105},
        thin{"thin", 100, 100, 103, 102}, line{"line", 100, 100, 140, 101}, clipped{"clipped", -17, -9, 40, 30};
    // One pixel wide: only for rectangles, the thin outline of such an
    // ellipse not being the platform's yet.
    const Box column{"column", 100, 100, 101, 133};
    const Box figureBoxes[] = {even, odd, {"wide", 50, 100, 251, 160}, {"tall", 100, 50, 131, 250}, small, thin,
                               {"unit", 100, 100, 101, 101}, {"inverted", 140, 130, 100, 100}, line, clipped,
                               {"farcorner", 600, 440, 677, 503}};
    // Returns a fresh copy of the list, so adding the one-pixel column for the kinds that take it
    // does not affect the next call.
    const auto boxesOf = [&](Kind kind) {
        std::vector<Box> boxes(std::begin(figureBoxes), std::end(figureBoxes));
        if (kind != Kind::Ellipse) {
            boxes.push_back(column);
        }
        return boxes;
    };
    for (const auto& style : styles) {
        for (const auto& mode : modes) {
            const std::string suffix = std::string(style.name) + "_" + mode.name;
            // Lines from (100, 100) by each step, and lines that start outside the client area.
            for (const auto& [dx, dy] : {std::pair{50, 0}, {0, 37}, {45, 17}, {-31, 29}, {23, -61}, {-70, -3},
                                         {-5, 5}, {1, 0}, {29, 29}}) {
                for (const int width : {0, 1}) {
                    const Box box{"", 100, 100, 100 + dx, 100 + dy};
                    table.push_back(styled("styled_line_" + suffix + "_w" + std::to_string(width) + "_" + Number(dx) +
                                               "_" + Number(dy),
                                           Kind::Line, style.style, width, mode.mode, box));
                }
            }
            for (const Box& box : {Box{"left", -37, 20, 60, 50}, Box{"right", 700, 100, 600, 90},
                                   Box{"huge", -2000000000, 30, 2000000000, 30},
                                   Box{"far", -100000000, -50000001, 100000000, 50000001}}) {
                table.push_back(styled("styled_line_" + suffix + "_" + box.name, Kind::Line, style.style, 1,
                                       mode.mode, box));
            }
            // The polyline through each box's corners and centre, by Polyline and by LineTo.
            for (const Kind kind : {Kind::Polyline, Kind::LinePath}) {
                for (const Box& box : {even, odd, small, line, clipped}) {
                    table.push_back(styled("styled_" + kindName(kind) + "_" + suffix + "_" + box.name, kind,
                                           style.style, 1, mode.mode, box));
                }
            }
            for (const Kind kind : {Kind::Ellipse, Kind::Rectangle}) {
                for (const bool brush : {true, false}) {
                    for (const Box& box : boxesOf(kind)) {
                        Shape s = styled("styled_" + kindName(kind) + "_" + suffix + (brush ? "_brush_" : "_nobrush_") +
                                             box.name,
                                         kind, style.style, 1, mode.mode, box);
                        s.brush = brush;
                        table.push_back(s);
                    }
                }
                // Width 0 is tried on the odd box alone and without a brush; the suffix "_w0_odd"
                // keeps it apart from the rows of width 1 above.
                table.push_back(styled("styled_" + kindName(kind) + "_" + suffix + "_w0_odd", kind, style.style, 0,
                                       mode.mode, odd));
            }
        }
    }
    // Gaps mix with the pixels as the pen does; a figure one pixel thick
    // passes its pixels twice.
    const struct {
        const char* name;
        int rop2;
    } rops[] = {{"not", R2_NOT}, {"xorpen", R2_XORPEN}, {"notxorpen", R2_NOTXORPEN}, {"mergepen", R2_MERGEPEN}};
    for (const auto& rop : rops) {
        // Picks dot and dashdot by position, and the loop on wide pens below picks dash and
        // dashdotdot, so each of the four patterns gets one of the two extra tests.
        for (const auto& style : {styles[1], styles[2]}) {
            for (const auto& mode : modes) {
                const std::string suffix = std::string(rop.name) + "_" + style.name + "_" + mode.name;
                for (const Kind kind : {Kind::Ellipse, Kind::Rectangle, Kind::Polyline}) {
                    for (const bool brush : {true, false}) {
                        // A polyline has no inside to fill, so a row with a brush would only draw
                        // the same thing again under another name.
                        if (kind == Kind::Polyline && brush) {
                            continue;
                        }
                        std::vector<Box> boxes{odd, thin, line};
                        // Follows the same rule as boxesOf: the column one pixel wide is left out
                        // for ellipses and added for the other kinds.
                        if (kind != Kind::Ellipse) {
                            boxes.push_back(column);
                        }
                        for (const Box& box : boxes) {
                            Shape s = styled("styled_" + kindName(kind) + "_" + suffix +
                                                 (brush ? "_brush_" : "_nobrush_") + box.name,
                                             kind, style.style, 1, mode.mode, box);
                            s.brush = brush;
                            s.rop2 = rop.rop2;
                            // The blue half of the box gives the mixing operations a second colour
                            // to work on, for the dashes and for the gaps alike.
                            s.underlay = true;
                            table.push_back(s);
                        }
                    }
                }
            }
        }
    }
    // Wider styled pens draw solid.
    for (const auto& style : {styles[0], styles[3]}) {
        for (const int width : {2, 3, 7}) {
            for (const Kind kind : {Kind::Ellipse, Kind::Rectangle}) {
                // OPAQUE with the blue background is kept on purpose as a check: if such a pen
                // were still broken into dashes, blue gaps would show in its outline.
                Shape s = styled("styled_" + kindName(kind) + "_" + style.name + "_w" + std::to_string(width) + "_odd",
                                 kind, style.style, width, OPAQUE, odd);
                s.brush = true;
                table.push_back(s);
            }
        }
    }
}

}  // namespace probe

#include "bezier_shapes.h"
