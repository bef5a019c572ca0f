// Input events' own timestamps (a display server's or compositor's 32-bit
// milliseconds, on a clock of its own) on the host's clock. An event is as
// old as its gap to the host's clock exceeds the smallest gap seen, so the
// layer can time double clicks by when the presses happened rather than by
// when the program read them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

namespace winlayer {

class EventClock {
public:
    // The host's time of an event stamped `stamp`, read at `now`.
    uint64_t ToHost(uint32_t stamp, uint64_t now) {
        const uint32_t gap = static_cast<uint32_t>(now) - stamp;
        if (!base_) {
            base_ = gap;
        }
        const int64_t relative = static_cast<int32_t>(gap - *base_);
        smallest_ = std::min(smallest_.value_or(relative), relative);
        const uint64_t late = static_cast<uint64_t>(relative - *smallest_);
        if (late > kLongestDelayMs) {
            // The other clock jumped: start again from this event.
            base_ = gap;
            smallest_ = 0;
            return now;
        }
        return late > now ? 0 : now - late;
    }

private:
    static constexpr uint64_t kLongestDelayMs = 10000;
    std::optional<uint32_t> base_;
    std::optional<int64_t> smallest_;
};

}  // namespace winlayer
