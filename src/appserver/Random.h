#pragma once
// A small seeded generator (SplitMix64) whose sequence is the same on every platform and
// library version, unlike the standard distributions, so that a seed always gives the same
// demo database.

#include <cstdint>
#include <string>
#include <vector>

namespace appserver {

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A number from 0 to bound - 1; bound must be at least 1.
    std::uint64_t below(std::uint64_t bound) { return next() % bound; }
    // An integer from low to high, both included.
    int between(int low, int high) {
        return low + static_cast<int>(below(static_cast<std::uint64_t>(high - low + 1)));
    }
    // True in `percent` cases out of 100.
    bool chance(int percent) { return below(100) < static_cast<std::uint64_t>(percent); }
    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(below(items.size()))];
    }

private:
    std::uint64_t state_;
};

}  // namespace appserver
