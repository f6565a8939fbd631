#pragma once

#include "ranking/Leaderboard.h"

namespace support {

/// Makes `file` a ranking of `count` players called "Player 1" and on, whose scores lie below `highestScore`.
inline void fillWithPlayers(const std::filesystem::path& file, int count, int highestScore) {
    const ranking::Leaderboard schema(file);
    ranking::Database database(file);
    database.execute("PRAGMA cache_size = -200000");
    database.change("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                    "INSERT INTO players (name, key_hash, locale, score, arrival) "
                    "SELECT 'Player ' || i, hex(randomblob(32)), 'pl_PL', abs(random() % ?2), i FROM n",
                    count, highestScore);
}

} // namespace support
