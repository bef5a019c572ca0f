// Bézier curves for the shapes probe: single and joined curves, loops,
// cusps, straight and degenerate ones, curves reaching far outside the
// client area, under thin, wide and styled pens, by PolyBezier and by
// PolyBezierTo (which starts at the current position).
#pragma once

#include "shape_table.h"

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
