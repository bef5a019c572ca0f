// Every call on a device context looks it up the same way: a handle that is
// none (null, made up, another kind of object, or one the layer has freed)
// fails and sets ERROR_INVALID_HANDLE, as Wine does for each of these calls;
// GetPixel alone leaves the error alone for a handle that names no object.
#include "gdi_fixture.h"

#include <functional>
#include <string>

namespace {

struct Call {
    const char* name;
    std::function<void(HDC)> run;
};

const RECT kBox{0, 0, 10, 10};
const POINT kPoints[3] = {{0, 0}, {5, 5}, {0, 5}};
const HBRUSH kBrush = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);

const Call kCalls[] = {
    {"FrameRect", [](HDC dc) { FrameRect(dc, &kBox, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))); }},
    {"FillRect", [](HDC dc) { FillRect(dc, &kBox, kBrush); }},
    {"PatBlt", [](HDC dc) { PatBlt(dc, 0, 0, 5, 5, PATCOPY); }},
    {"Ellipse", [](HDC dc) { Ellipse(dc, 0, 0, 5, 5); }},
    {"Rectangle", [](HDC dc) { Rectangle(dc, 0, 0, 5, 5); }},
    {"RoundRect", [](HDC dc) { RoundRect(dc, 0, 0, 5, 5, 2, 2); }},
    {"LineTo", [](HDC dc) { LineTo(dc, 5, 5); }},
    {"MoveToEx", [](HDC dc) { MoveToEx(dc, 5, 5, nullptr); }},
    {"SetPixel", [](HDC dc) { SetPixel(dc, 1, 1, 0); }},
    {"SelectObject", [](HDC dc) { SelectObject(dc, GetStockObject(BLACK_BRUSH)); }},
    {"Polyline", [](HDC dc) { Polyline(dc, kPoints, 3); }},
    {"Polygon", [](HDC dc) { Polygon(dc, kPoints, 3); }},
    {"Arc", [](HDC dc) { Arc(dc, 0, 0, 5, 5, 0, 0, 5, 5); }},
    {"SetBkMode", [](HDC dc) { SetBkMode(dc, OPAQUE); }},
    {"SetROP2", [](HDC dc) { SetROP2(dc, R2_COPYPEN); }},
    {"SetBkColor", [](HDC dc) { SetBkColor(dc, 0); }},
    {"SetBrushOrgEx", [](HDC dc) { SetBrushOrgEx(dc, 0, 0, nullptr); }},
};

constexpr DWORD kUntouched = 0xBEEF;

class ContextLookupTest : public GdiTest {
protected:
    // The handles that are no device context, by what they are.
    std::vector<std::pair<std::string, HDC>> NoContexts() {
        window = CreateTestWindow();
        const HDC released = GetDC(window);
        ReleaseDC(window, released);
        const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
        return {{"null", nullptr},
                {"made up", reinterpret_cast<HDC>(uintptr_t(0x4444))},
                {"released", released},
                {"a brush", reinterpret_cast<HDC>(brush)}};
    }
};

TEST_F(ContextLookupTest, EveryCallOnAHandleThatIsNoContextSetsInvalidHandle) {
    for (const auto& [what, dc] : NoContexts()) {
        for (const Call& call : kCalls) {
            SetLastError(kUntouched);
            call.run(dc);
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE)) << call.name << " on " << what;
        }
    }
}

TEST_F(ContextLookupTest, GetPixelSetsInvalidHandleOnlyForAnotherKindOfObject) {
    for (const auto& [what, dc] : NoContexts()) {
        SetLastError(kUntouched);
        EXPECT_EQ(GetPixel(dc, 1, 1), CLR_INVALID) << what;
        EXPECT_EQ(GetLastError(), what == "a brush" ? static_cast<DWORD>(ERROR_INVALID_HANDLE) : kUntouched) << what;
    }
}

}  // namespace
