#pragma once

#include <cassert>
#include <cstdint>
#include <iterator>
#include <utility>

namespace core {

/// A seeded generator (SplitMix64) that gives the same numbers on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}
    /// A seed that differs from run to run.
    static std::uint64_t freshSeed();

    std::uint64_t next() {
        std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) {
        assert(low <= high);
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        if (span == 0) return low;
        return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
    }
    /// A position in a list of `size` items, which must not be empty.
    std::size_t index(std::size_t size) {
        assert(size > 0);
        return next() % size;
    }
    /// A number from 0 up to, but not including, 1.
    double unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    float real(float low, float high) { return low + (high - low) * static_cast<float>(unit()); }

    template <class List>
    auto& pick(List& list) {
        return list[index(std::size(list))];
    }
    template <class List>
    void shuffle(List& list) {
        for (std::size_t left = std::size(list); left > 1; --left) std::swap(list[left - 1], list[index(left)]);
    }

    /// Two generators with equal state give the same numbers from here on.
    std::uint64_t state() const { return _state; }

private:
    std::uint64_t _state;
};

}  // namespace core
