#include <winlayer/surface.h>

#include <sys/mman.h>

#include <algorithm>

namespace winlayer {

namespace {
constexpr size_t kMaxListedRects = 16;
}  // namespace

void RectList::Add(const PixelRect& rect) {
    if (rect.Empty()) {
        return;
    }
    PixelRect merged = rect;
    for (size_t i = 0; i < rects_.size();) {
        const PixelRect& listed = rects_[i];
        const PixelRect both = Union(listed, merged);
        const bool overlaps = !Intersect(listed, merged).Empty();
        if (overlaps && both.Area() <= listed.Area() + merged.Area()) {
            merged = both;
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    rects_.push_back(merged);
    if (rects_.size() > kMaxListedRects) {
        PixelRect bounds;
        for (const PixelRect& r : rects_) {
            bounds = Union(bounds, r);
        }
        rects_.assign(1, bounds);
    }
}

namespace {

// An anonymous mapping: munmap gives it back to the system at once, where a
// freed heap block of this size could stay in the C library's arena. A
// buffer of a huge page or more asks for huge pages: a frame touches a few
// rows in many places, and with small pages each row is a TLB miss.
class AnonymousPixels final : public PixelMemory {
public:
    AnonymousPixels(void* mapping, int32_t width, size_t bytes)
        : PixelMemory(static_cast<uint32_t*>(mapping), width), bytes_(bytes) {}
    ~AnonymousPixels() override { munmap(Pixels(), bytes_); }

private:
    size_t bytes_;
};

}  // namespace

std::unique_ptr<PixelMemory> MapAnonymousPixels(int32_t width, int32_t height) {
    constexpr size_t kHugePage = size_t(2) << 20;
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * sizeof(uint32_t);
    if (bytes == 0) {
        return nullptr;
    }
    void* mapping = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) {
        return nullptr;
    }
    if (bytes >= kHugePage) {
        madvise(mapping, bytes, MADV_HUGEPAGE);
    }
    return std::make_unique<AnonymousPixels>(mapping, width, bytes);
}

std::optional<uint32_t> Surface::Pixel(int32_t x, int32_t y) const {
    if (!memory_ || x < 0 || y < 0 || x >= width_ || y >= height_) {
        return std::nullopt;
    }
    return Row(y)[x];
}

}  // namespace winlayer
