// libFuzzer target: each input is a sequence of calls of the layer's
// declared USER32, GDI32 and KERNEL32 functions and of host events, on a
// fresh headless layer, with arguments decoded from the input's bytes (see
// fuzz_api/arguments.h). A crash, a sanitizer report, a call slower than
// the time limit or memory past the RSS limit is a fault. With
// FUZZ_API_TRACE set, each call's name goes to stderr as it starts (run a
// saved input with -close_fd_mask=0 to see them).
#include <winlayer/headless_host.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <span>

#include "fuzz_api/calls.h"

namespace {

// A call is chosen by two bytes, its family (modulo 8) and its place in the
// family's table (modulo 64), skipped past the end of either, so that a
// function or a family added at the end leaves the meaning of saved inputs
// as it was.
const std::span<const fuzz_api::Call> kFamilies[] = {fuzz_api::User32Calls(), fuzz_api::Gdi32Calls(),
                                                      fuzz_api::Kernel32Calls(), fuzz_api::HostEvents(),
                                                      fuzz_api::RuntimeCalls(),
                                                      fuzz_api::TextCalls()};
constexpr unsigned kFamilySlots = 8;
constexpr unsigned kTableSlots = 64;
constexpr int kMaxCalls = 48;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool trace = std::getenv("FUZZ_API_TRACE") != nullptr;
    winlayer::headless::HeadlessHost& host = winlayer::headless::Start();
    fuzz_api::ResetProcedures();
    FuzzedDataProvider provider(data, size);
    fuzz_api::Arguments arguments(provider, host);
    fuzz_api::Prologue(arguments);
    for (int n = 0; n < kMaxCalls && provider.remaining_bytes() > 0; ++n) {
        const unsigned familySlot = provider.ConsumeIntegral<uint8_t>() % kFamilySlots;
        const unsigned slot = provider.ConsumeIntegral<uint8_t>() % kTableSlots;
        if (familySlot >= std::size(kFamilies)) {
            continue;
        }
        const auto family = kFamilies[familySlot];
        if (slot < family.size()) {
            if (trace) {
                std::fprintf(stderr, "call %s\n", family[slot].name);
            }
            family[slot].run(arguments);
        }
    }
    return 0;
}
