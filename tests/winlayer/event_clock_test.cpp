// Input events' own timestamps on the host's clock, as the X11 and Wayland
// hosts give them to the layer for double clicks.
#include "winlayer/hosts/event_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct Read {
    uint32_t stamp;  // the server's
    uint64_t now;    // the host's clock when the event was read
    uint64_t expected;
};

void Expect(const std::vector<Read>& reads) {
    winlayer::EventClock clock;
    for (const Read& read : reads) {
        EXPECT_EQ(clock.ToHost(read.stamp, read.now), read.expected) << "stamp " << read.stamp;
    }
}

}  // namespace

// Two presses 40 ms apart keep that distance however late they are read,
// from the smallest gap seen between the two clocks.
TEST(EventClock, EventsKeepTheirDistanceHoweverLateTheyAreRead) {
    Expect({{1000, 5000, 5000}, {1040, 5600, 5040}, {2000, 6000, 6000}});
    // The first read late: its lateness shows only once a smaller gap comes.
    Expect({{1000, 5600, 5600}, {1040, 5640, 5640}, {1100, 5650, 5650}});
}

TEST(EventClock, StampsThatWrapAroundAndClocksThatJump) {
    Expect({{0xFFFFFFF0u, 100, 100}, {0x10u, 130, 130}, {0x20u, 200, 146}});
    Expect({{1000, 5000, 5000}, {500000, 5100, 5100}, {500010, 5110, 5110}});
}
