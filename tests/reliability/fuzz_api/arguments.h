// What the API fuzzer passes: handles from a pool (live, destroyed or
// deleted, of the wrong type, NULL, made up), coordinates biased to the
// edges of int, flags from the declared values or raw, and pointers that are
// NULL or point at memory the call may use.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>
#include <windows.h>
#include <winlayer/headless_host.h>

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace fuzz_api {

// Every handle the layer returned in this input, kept after it is freed.
struct Pool {
    std::vector<HWND> windows;
    std::vector<HDC> contexts;
    std::vector<HGDIOBJ> objects;
    std::vector<PAINTSTRUCT> paints;  // what BeginPaint filled, for EndPaint
    std::vector<UINT_PTR> timers;
};

class Arguments {
public:
    Arguments(FuzzedDataProvider& data, winlayer::headless::HeadlessHost& host) : data_(data), host_(host) {}

    Pool& pool() { return pool_; }
    winlayer::headless::HeadlessHost& host() { return host_; }
    bool Bool() { return data_.ConsumeBool(); }
    uint32_t Raw() { return data_.ConsumeIntegral<uint32_t>(); }
    size_t Index(size_t count) { return data_.ConsumeIntegralInRange<size_t>(0, count - 1); }

    // One of the values given, or now and then any 32-bit value.
    uint32_t OneOf(std::initializer_list<uint32_t> values) {
        if (data_.ConsumeIntegralInRange<int>(0, 15) == 0) {
            return Raw();
        }
        return values.begin()[Index(values.size())];
    }

    // A coordinate or size: on the window, near the edges of int and of the
    // 16-bit ranges, or any value.
    int Coordinate() {
        static constexpr int kEdges[] = {0,        1,         -1,      2,          3,           7,
                                         8,        100,       320,     599,        600,         799,
                                         800,      1919,      1920,    32767,      32768,       -32768,
                                         -32769,   65535,     65536,   -65536,     1 << 26,     1 << 30,
                                         -(1 << 30), INT_MAX,  INT_MAX - 1, INT_MIN, INT_MIN + 1, INT_MAX / 2,
                                         INT_MIN / 2, (INT_MAX / 2) + 1, 0x7FFF0000, int(0x80000001u) + 1};
        switch (data_.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            return kEdges[Index(std::size(kEdges))];
        case 1:
            return data_.ConsumeIntegralInRange<int>(-64, 1000);
        case 2:  // next to an edge, wrapping as the layer must
            return static_cast<int>(static_cast<uint32_t>(kEdges[Index(std::size(kEdges))]) +
                                    static_cast<uint32_t>(data_.ConsumeIntegralInRange<int>(-3, 3)));
        default:
            return static_cast<int>(Raw());
        }
    }

    COLORREF Colour() { return OneOf({0, 0xFFFFFF, 0x0000FF, 0x00FF00, 0x01000005, 0x02000000 | 0x123456, 0xFFFFFFFF}); }

    RECT* Rect(RECT& storage) {
        if (data_.ConsumeIntegralInRange<int>(0, 7) == 0) {
            return nullptr;
        }
        storage = RECT{Coordinate(), Coordinate(), Coordinate(), Coordinate()};
        return &storage;
    }
    POINT* Point(POINT& storage) {
        storage = POINT{Coordinate(), Coordinate()};
        return Bool() ? &storage : nullptr;
    }
    // Up to 16 points; count is what the call is told, at most the points there.
    const POINT* Points(std::vector<POINT>& storage, int& count) {
        storage.resize(data_.ConsumeIntegralInRange<size_t>(0, 16));
        for (POINT& point : storage) {
            point = POINT{Coordinate(), Coordinate()};
        }
        count = static_cast<int>(storage.size());
        if (Bool()) {
            count = data_.ConsumeIntegralInRange<int>(INT_MIN, count);
        }
        if (data_.ConsumeIntegralInRange<int>(0, 15) == 0) {
            return nullptr;
        }
        return storage.data();
    }

    HWND Window() { return Handle<HWND>(pool_.windows); }
    HDC Context() { return Handle<HDC>(pool_.contexts); }
    HGDIOBJ Object() { return Handle<HGDIOBJ>(pool_.objects); }
    HBRUSH Brush() {
        // FillRect and the class background also take COLOR_* + 1.
        if (data_.ConsumeIntegralInRange<int>(0, 7) == 0) {
            return reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(data_.ConsumeIntegralInRange<int>(0, 40)));
        }
        return static_cast<HBRUSH>(Object());
    }

    void Keep(HWND window) { Add(pool_.windows, window); }
    void Keep(HDC context) { Add(pool_.contexts, context); }
    void Keep(HGDIOBJ object) { Add(pool_.objects, object); }

private:
    template <typename H, typename Listed>
    H Handle(const std::vector<Listed>& listed) {
        switch (data_.ConsumeIntegralInRange<int>(0, 9)) {
        case 0:
            return nullptr;
        case 1:  // another kind's handle
            return reinterpret_cast<H>(AnyHandle());
        case 2:  // made up
            return reinterpret_cast<H>(static_cast<uintptr_t>(Raw()));
        default:
            return listed.empty() ? nullptr : reinterpret_cast<H>(listed[Index(listed.size())]);
        }
    }
    void* AnyHandle() {
        const size_t total = pool_.windows.size() + pool_.contexts.size() + pool_.objects.size();
        if (total == 0) {
            return nullptr;
        }
        size_t at = Index(total);
        if (at < pool_.windows.size()) {
            return pool_.windows[at];
        }
        at -= pool_.windows.size();
        if (at < pool_.contexts.size()) {
            return pool_.contexts[at];
        }
        return pool_.objects[at - pool_.contexts.size()];
    }
    template <typename T>
    static void Add(std::vector<T>& list, T value) {
        if (value != nullptr && list.size() < 64) {
            list.push_back(value);
        }
    }

    FuzzedDataProvider& data_;
    winlayer::headless::HeadlessHost& host_;
    Pool pool_;
};

// One declared function (or one host event), decoding its arguments.
struct Call {
    const char* name;
    void (*run)(Arguments&);
};

#define FUZZ_CALL(function, ...) \
    Call { #function, []([[maybe_unused]] Arguments& a) { __VA_ARGS__; } }

}  // namespace fuzz_api
