// Bézier curves for the shapes probe: single and joined curves, loops,
// cusps, straight and degenerate ones, curves reaching far outside the
// client area, under thin, wide and styled pens, by PolyBezier and by
// PolyBezierTo (which starts at the current position); and curves of a
// fixed pseudo-random sequence at three sizes, each also reversed, which
// the platform flattens differently.
#pragma once

#include "shape_table.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace probe {

inline std::vector<Figure> BezierFigures() {
    return {
        {"arch", {{100, 100}, {100, 200}, {200, 200}, {200, 100}}},
        {"s", {{110, 110}, {200, 300}, {300, 60}, {390, 200}}},
        {"loop", {{100, 150}, {300, 50}, {50, 50}, {250, 150}}},
        {"cusp", {{100, 100}, {250, 200}, {100, 200}, {250, 100}}},
        {"small", {{100, 100}, {101, 107}, {113, 102}, {117, 119}}},
        {"tiny", {{100, 100}, {103, 103}, {106, 100}, {109, 103}}},
        {"straight", {{100, 100}, {110, 100}, {120, 100}, {130, 100}}},
        {"point", {{120, 120}, {120, 120}, {120, 120}, {120, 120}}},
        {"steep", {{150, 20}, {160, 200}, {140, 300}, {152, 460}}},
        {"joined", {{100, 100}, {120, 40}, {180, 40}, {200, 100}, {220, 160}, {280, 160}, {300, 100},
                    {330, 60}, {360, 200}, {300, 220}}},
        {"clipped", {{-50, -40}, {200, 400}, {400, -300}, {700, 500}}},
        {"far", {{-100000, 200}, {300, -100000}, {400, 100000}, {100000, 250}}},
        {"huge", {{-2000000000, 100}, {300, 2000000000}, {2000000000, -2000000000}, {300, 200}}},
    };
}

inline void AddBezierShapes(std::vector<Shape>& table) {
    const std::vector<Pen> pens = {{"solid1", PS_SOLID, 1}, {"solid5", PS_SOLID, 5}, {"dash1", PS_DASH, 1},
                                   {"dot1", PS_DOT, 1}};
    for (const Figure& figure : BezierFigures()) {
        for (const Pen& pen : pens) {
            for (const Kind kind : {Kind::PolyBezier, Kind::PolyBezierTo}) {
                const std::string name =
                    std::string(kind == Kind::PolyBezier ? "polybezier_" : "polybezierto_") + figure.name + "_" +
                    pen.name;
                Shape s = PolygonShape(name, figure, pen, false, ALTERNATE, R2_COPYPEN);
                s.kind = kind;
                table.push_back(s);
            }
        }
    }
    // Random curves in boxes 12, 60 and 300 pixels wide, forwards and
    // backwards, under a thin pen.
    uint32_t seed = 20;
    const auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
    };
    for (const int size : {12, 60, 300}) {
        for (int i = 0; i < 20; ++i) {
            Figure figure{"random" + std::to_string(size) + "_" + std::to_string(i), {}};
            for (int k = 0; k < 4; ++k) {
                figure.points.push_back({40 + next(size + 1), 40 + next(size + 1)});
            }
            for (const bool reversed : {false, true}) {
                Figure drawn = figure;
                if (reversed) {
                    std::reverse(drawn.points.begin(), drawn.points.end());
                }
                Shape s = PolygonShape(std::string("polybezier_") + figure.name + (reversed ? "_back" : ""), drawn,
                                       {"solid1", PS_SOLID, 1}, false, ALTERNATE, R2_COPYPEN);
                s.kind = Kind::PolyBezier;
                table.push_back(s);
            }
        }
    }
    // A mixing raster operation shows where the flattened lines meet.
    for (const Figure& figure : {BezierFigures()[2], BezierFigures()[9]}) {
        Shape s = PolygonShape("polybezier_" + figure.name + "_xorpen", figure, {"solid1", PS_SOLID, 1}, false,
                               ALTERNATE, R2_XORPEN);
        s.kind = Kind::PolyBezier;
        s.underlay = true;
        table.push_back(s);
    }
}

}  // namespace probe
