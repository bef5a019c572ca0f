// The mapping modes' entry points: SetMapMode and GetMapMode, the window and
// viewport extents and origins (set, read, offset, scaled), and LPtoDP and
// DPtoLP. As on the platform, a handle that is no device context fails
// without setting the last error, extents are only set in MM_ISOTROPIC and
// MM_ANISOTROPIC (elsewhere the setters succeed and change nothing), and
// origins and scaled extents wrap in 32 bits. Refused where the platform
// faults: a getter without its SIZE or POINT, points that are null.
#include "mapping.h"
#include "objects.h"

#include <climits>
#include <cstdint>

using winlayer::gdi::DeviceContext;
using winlayer::gdi::Mapping;

namespace {

// The context's mapping, or null for a handle that is none; the last error
// stays as it was.
Mapping* MappingOf(HDC hdc) {
    winlayer::gdi::GdiObject* object = winlayer::gdi::Find(hdc);
    auto* dc = object != nullptr ? std::get_if<DeviceContext>(&object->object) : nullptr;
    return dc != nullptr ? &dc->mapping : nullptr;
}

int32_t Wrapped(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// Sets a pair of extents in the scaling modes; zero in either fails. The old
// extents are given back whatever the mode.
BOOL SetExtents(HDC hdc, int32_t Mapping::* fieldX, int32_t Mapping::* fieldY, int x, int y, LPSIZE old) {
    Mapping* mapping = MappingOf(hdc);
    if (mapping == nullptr) {
        return FALSE;
    }
    if (old != nullptr) {
        *old = SIZE{mapping->*fieldX, mapping->*fieldY};
    }
    if (!mapping->Scalable()) {
        return TRUE;
    }
    if (x == 0 || y == 0) {
        return FALSE;
    }
    mapping->*fieldX = x;
    mapping->*fieldY = y;
    if (mapping->mode == MM_ISOTROPIC) {
        winlayer::gdi::MakeIsotropic(*mapping, winlayer::gdi::MeasureScreen());
    }
    return TRUE;
}

// Extents times a fraction, in the platform's 32-bit arithmetic (the
// product wraps, the quotient truncates); an extent that comes to 0 is 1.
BOOL ScaleExtents(HDC hdc, int32_t Mapping::* fieldX, int32_t Mapping::* fieldY, int xNum, int xDenom,
                  int yNum, int yDenom, LPSIZE old) {
    Mapping* mapping = MappingOf(hdc);
    if (mapping == nullptr) {
        return FALSE;
    }
    if (old != nullptr) {
        *old = SIZE{mapping->*fieldX, mapping->*fieldY};
    }
    if (!mapping->Scalable()) {
        return TRUE;
    }
    if (xNum == 0 || xDenom == 0 || yNum == 0 || yDenom == 0) {
        return FALSE;
    }
    const auto scaled = [](int32_t extent, int num, int denom) {
        const int32_t product = Wrapped(int64_t{extent} * num);
        const int32_t quotient = Wrapped(int64_t{product} / denom);
        return quotient == 0 ? 1 : quotient;
    };
    mapping->*fieldX = scaled(mapping->*fieldX, xNum, xDenom);
    mapping->*fieldY = scaled(mapping->*fieldY, yNum, yDenom);
    if (mapping->mode == MM_ISOTROPIC) {
        winlayer::gdi::MakeIsotropic(*mapping, winlayer::gdi::MeasureScreen());
    }
    return TRUE;
}

BOOL GetPair(HDC hdc, int32_t Mapping::* fieldX, int32_t Mapping::* fieldY, int32_t& x, int32_t& y) {
    const Mapping* mapping = MappingOf(hdc);
    if (mapping == nullptr) {
        return FALSE;
    }
    x = mapping->*fieldX;
    y = mapping->*fieldY;
    return TRUE;
}

// Moves an origin to (x, y), or by (x, y) when `offset`.
BOOL MoveOrigin(HDC hdc, int32_t Mapping::* fieldX, int32_t Mapping::* fieldY, int x, int y, bool offset,
                LPPOINT old) {
    Mapping* mapping = MappingOf(hdc);
    if (mapping == nullptr) {
        return FALSE;
    }
    if (old != nullptr) {
        *old = POINT{mapping->*fieldX, mapping->*fieldY};
    }
    mapping->*fieldX = offset ? Wrapped(int64_t{mapping->*fieldX} + x) : x;
    mapping->*fieldY = offset ? Wrapped(int64_t{mapping->*fieldY} + y) : y;
    return TRUE;
}

BOOL Map(HDC hdc, LPPOINT points, int count, bool toDevice) {
    const Mapping* mapping = MappingOf(hdc);
    if (mapping == nullptr) {
        return FALSE;
    }
    if (count <= 0) {
        return TRUE;
    }
    if (points == nullptr) {
        return FALSE;
    }
    const winlayer::gdi::Transform forward = winlayer::gdi::LogicalToDevice(*mapping);
    const std::optional<winlayer::gdi::Transform> transform = toDevice ? forward : forward.Inverse();
    if (!transform) {
        return FALSE;
    }
    for (int i = 0; i < count; ++i) {
        points[i] = transform->Apply(points[i]);
    }
    return TRUE;
}

}  // namespace

int WINAPI SetMapMode(HDC hdc, int iMode) {
    Mapping* mapping = MappingOf(hdc);
    if (mapping == nullptr || iMode < MM_TEXT || iMode > MM_ANISOTROPIC) {
        return 0;
    }
    const int previous = mapping->mode;
    winlayer::gdi::SetMode(*mapping, iMode, winlayer::gdi::MeasureScreen());
    return previous;
}

int WINAPI GetMapMode(HDC hdc) {
    const Mapping* mapping = MappingOf(hdc);
    return mapping != nullptr ? mapping->mode : 0;
}

BOOL WINAPI SetWindowExtEx(HDC hdc, int x, int y, LPSIZE lpsz) {
    return SetExtents(hdc, &Mapping::windowExtX, &Mapping::windowExtY, x, y, lpsz);
}

BOOL WINAPI SetViewportExtEx(HDC hdc, int x, int y, LPSIZE lpsz) {
    return SetExtents(hdc, &Mapping::viewportExtX, &Mapping::viewportExtY, x, y, lpsz);
}

BOOL WINAPI GetWindowExtEx(HDC hdc, LPSIZE lpsize) {
    return lpsize != nullptr && GetPair(hdc, &Mapping::windowExtX, &Mapping::windowExtY, lpsize->cx, lpsize->cy);
}

BOOL WINAPI GetViewportExtEx(HDC hdc, LPSIZE lpsize) {
    return lpsize != nullptr &&
           GetPair(hdc, &Mapping::viewportExtX, &Mapping::viewportExtY, lpsize->cx, lpsize->cy);
}

BOOL WINAPI ScaleWindowExtEx(HDC hdc, int xn, int xd, int yn, int yd, LPSIZE lpsz) {
    return ScaleExtents(hdc, &Mapping::windowExtX, &Mapping::windowExtY, xn, xd, yn, yd, lpsz);
}

BOOL WINAPI ScaleViewportExtEx(HDC hdc, int xn, int dx, int yn, int yd, LPSIZE lpsz) {
    return ScaleExtents(hdc, &Mapping::viewportExtX, &Mapping::viewportExtY, xn, dx, yn, yd, lpsz);
}

BOOL WINAPI SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
    return MoveOrigin(hdc, &Mapping::windowOrgX, &Mapping::windowOrgY, x, y, false, lppt);
}

BOOL WINAPI SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
    return MoveOrigin(hdc, &Mapping::viewportOrgX, &Mapping::viewportOrgY, x, y, false, lppt);
}

BOOL WINAPI OffsetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
    return MoveOrigin(hdc, &Mapping::windowOrgX, &Mapping::windowOrgY, x, y, true, lppt);
}

BOOL WINAPI OffsetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
    return MoveOrigin(hdc, &Mapping::viewportOrgX, &Mapping::viewportOrgY, x, y, true, lppt);
}

BOOL WINAPI GetWindowOrgEx(HDC hdc, LPPOINT lppoint) {
    return lppoint != nullptr && GetPair(hdc, &Mapping::windowOrgX, &Mapping::windowOrgY, lppoint->x, lppoint->y);
}

BOOL WINAPI GetViewportOrgEx(HDC hdc, LPPOINT lppoint) {
    return lppoint != nullptr &&
           GetPair(hdc, &Mapping::viewportOrgX, &Mapping::viewportOrgY, lppoint->x, lppoint->y);
}

BOOL WINAPI LPtoDP(HDC hdc, LPPOINT lppt, int c) {
    return Map(hdc, lppt, c, true);
}

BOOL WINAPI DPtoLP(HDC hdc, LPPOINT lppt, int c) {
    return Map(hdc, lppt, c, false);
}
