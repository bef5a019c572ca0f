#include "pen_pattern.h"

#include <windows.h>

namespace winlayer {

uint32_t PenPattern(unsigned style) {
    switch (style) {
    case PS_DASH:  // 18 on, 6 off
        return 0x03FFFF;
    case PS_DOT:  // 3 on, 3 off
        return 0x1C71C7;
    case PS_DASHDOT:  // 9 on, 6 off, 3 on, 6 off
        return 0x0381FF;
    case PS_DASHDOTDOT:  // 9 on, 3 off, then twice 3 on, 3 off
        return 0x1C71FF;
    default:
        return kSolidPattern;
    }
}

}  // namespace winlayer
