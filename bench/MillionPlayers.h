#pragma once

#include "support/ManyPlayers.h"
#include "support/TempFolder.h"

namespace bench {

constexpr int HIGHEST_SCORE = 1 << 18;

/// A ranking of a million players, made once a run. Nearly every score up to the highest is somebody's, which is the
/// most work for a position.
inline std::filesystem::path millionPlayers() {
    static const support::TempFolder folder;
    const std::filesystem::path file = folder / "ranking.db";
    if (!std::filesystem::exists(file))
        support::fillWithPlayers(file, 1'000'000, HIGHEST_SCORE);
    return file;
}

} // namespace bench
