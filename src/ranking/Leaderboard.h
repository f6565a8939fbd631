#pragma once

#include "ranking/Database.h"

#include <vector>

namespace ranking {

struct Entry {
    std::string name;
    std::string locale;
    std::int64_t score = 0;
};

/// The players and their best scores. A name belongs to the key that registered it, of which only a hash is kept.
///
/// What a call has changed is on disk when it returns. Every call may throw DatabaseError.
class Leaderboard {
public:
    explicit Leaderboard(const std::filesystem::path& file);

    /// Another connection to the same database, for another thread. It may read while this one writes.
    Leaderboard sibling() const;

    /// Runs `work`, which may call the methods that write, in one commit.
    template <class Work>
    void inOneCommit(Work&& work) {
        _database.inOneCommit(std::forward<Work>(work));
    }
    /// Grows with every row that this connection changes.
    std::int64_t writtenRows() const { return _database.writtenRows(); }
    /// Changes whenever another connection, of this process or another, has changed the database.
    std::int64_t othersVersion();

    /// False if the name belongs to another key, or if another player's name looks the same.
    bool registerPlayer(const std::string& name, const std::string& locale, const std::string& key);
    /// False unless the name belongs to the key.
    bool changeLocale(const std::string& name, const std::string& locale, const std::string& key);
    /// Keeps `score` if it is the player's highest. False unless the name belongs to the key.
    bool saveScore(const std::string& name, std::int32_t score, const std::string& key);

    /// Highest first; in a tie, whoever got there first.
    std::vector<Entry> best(int count);
    /// 1 plus the number of players with a higher score.
    std::int64_t positionOf(std::int32_t score);

private:
    Leaderboard(Database database, std::filesystem::path file);

    /// Gives every player's name its look, which registrations keep up since.
    void keepLooks();

    Database _database;
    std::filesystem::path _file;
};

} // namespace ranking
