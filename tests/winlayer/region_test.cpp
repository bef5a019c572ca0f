/*
 * Builds regions from short scripts of add, subtract and intersect steps, then checks them as sets
 * of pixels: area, bounds, emptiness and sample points. The steps run in order on a region that
 * starts empty, so each acts on what the earlier ones left. The area is summed from the region's
 * own rectangles, which is a true pixel count only while none overlap, so the two checks support
 * each other.
 */
#include <winlayer/region.h>

#include <gtest/gtest.h>

#include <vector>

namespace winlayer {
namespace {

struct Operation {
    enum { Add, Subtract, Intersect } kind;
    PixelRect rect;
};

struct RegionCase {
    const char* name;
    std::vector<Operation> operations;
    int64_t area;
    PixelRect bounds;
    std::vector<std::pair<int32_t, int32_t>> inside;
    std::vector<std::pair<int32_t, int32_t>> outside;
};

// A pixel held by two rectangles would count twice: the "overlap counts once" case would give 200
// instead of 100 + 100 - 25 = 175.
int64_t AreaOf(const Region& region) {
    int64_t area = 0;
    for (const PixelRect& rect : region.Rects()) {
        area += rect.Area();
    }
    return area;
}

// Compares each pair once. Right and bottom edges are exclusive, so rectangles that merely touch
// have an empty intersection and pass.
bool Overlapping(const Region& region) {
    const auto& rects = region.Rects();
    for (size_t i = 0; i < rects.size(); ++i) {
        for (size_t j = i + 1; j < rects.size(); ++j) {
            if (!Intersect(rects[i], rects[j]).Empty()) {
                return true;
            }
        }
    }
    return false;
}

// In "intersect trims" each square keeps a 5 x 5 piece, 50 pixels in all, and (15, 2) lies in the
// gap: within the bounds yet outside the region.
TEST(Region, OperationsKeepDisjointRectanglesWithTheRightArea) {
    const std::vector<RegionCase> cases = {
        {"two apart stay two", {{Operation::Add, {0, 0, 10, 10}}, {Operation::Add, {20, 20, 30, 30}}}, 200,
         {0, 0, 30, 30}, {{5, 5}, {25, 25}}, {{15, 15}, {5, 25}}},
        {"overlap counts once", {{Operation::Add, {0, 0, 10, 10}}, {Operation::Add, {5, 5, 15, 15}}}, 175,
         {0, 0, 15, 15}, {{12, 12}, {2, 2}}, {{12, 2}, {2, 12}}},
        {"contained adds nothing", {{Operation::Add, {0, 0, 10, 10}}, {Operation::Add, {2, 2, 4, 4}}}, 100,
         {0, 0, 10, 10}, {{3, 3}}, {{10, 10}}},
        {"hole in the middle", {{Operation::Add, {0, 0, 10, 10}}, {Operation::Subtract, {3, 3, 6, 6}}}, 91,
         {0, 0, 10, 10}, {{0, 0}, {9, 9}, {6, 6}}, {{3, 3}, {5, 5}}},
        {"intersect trims", {{Operation::Add, {0, 0, 10, 10}}, {Operation::Add, {20, 0, 30, 10}},
                             {Operation::Intersect, {5, 0, 25, 5}}},
         50, {5, 0, 25, 5}, {{5, 0}, {24, 4}}, {{4, 0}, {15, 2}, {5, 5}}},
        {"empty rectangles are ignored", {{Operation::Add, {5, 5, 5, 10}}, {Operation::Add, {3, 3, 1, 1}}}, 0, {},
         {}, {{5, 5}}},
    };
    for (const RegionCase& c : cases) {
        Region region;
        for (const Operation& op : c.operations) {
            switch (op.kind) {
            case Operation::Add:
                region.Add(op.rect);
                break;
            case Operation::Subtract:
                region.Subtract(op.rect);
                break;
            case Operation::Intersect:
                region.IntersectWith(op.rect);
                break;
            }
        }
        EXPECT_EQ(AreaOf(region), c.area) << c.name;
        EXPECT_EQ(region.Bounds(), c.bounds) << c.name;
        EXPECT_FALSE(Overlapping(region)) << c.name;
        // Inverted and zero-width rectangles must leave the region truly empty, with default
        // bounds.
        EXPECT_EQ(region.Empty(), c.area == 0) << c.name;
        for (const auto& [x, y] : c.inside) {
            EXPECT_TRUE(region.Contains(x, y)) << c.name << " (" << x << ", " << y << ")";
        }
        for (const auto& [x, y] : c.outside) {
            EXPECT_FALSE(region.Contains(x, y)) << c.name << " (" << x << ", " << y << ")";
        }
    }
}

}  // namespace
}  // namespace winlayer
