#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

using Seconds = std::chrono::duration<double>;

/// Time moves in whole steps and is counted in them, so that nothing drifts.
constexpr int STEPS_PER_SECOND = 60;

inline int toSteps(Seconds time) {
    return std::max(0, static_cast<int>(std::lround(time.count() * STEPS_PER_SECOND)));
}

constexpr Seconds toSeconds(int steps) {
    return Seconds(static_cast<double>(steps) / STEPS_PER_SECOND);
}

} // namespace engine
