#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed) : _generator(seed) {}

    /// Uniform in [0, 1). Made by hand because the standard distributions differ from library to library.
    double next() { return static_cast<double>(_generator() >> 11) * 0x1p-53; }

private:
    std::mt19937_64 _generator;
};

} // namespace engine
