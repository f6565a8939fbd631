#include "ranking/Leaderboard.h"

#include "ranking/Names.h"

#include <openssl/sha.h>

#include <array>

namespace ranking {
namespace {

/// "Murk", in the file's header, tells our databases from other people's.
constexpr std::int64_t APPLICATION_ID = 0x4D75726B;

// Counting the higher scores row by row is too slow for a large table, so `tallies` counts the scores that share
// their top one, two, three and four bytes. A position is then a sum of at most 255 tallies of each width, however
// the scores are spread. Triggers keep the tallies, so they stay right when an operator edits `players` by hand.
constexpr const char* SCHEMA = R"sql(
    CREATE TABLE players (
        name TEXT PRIMARY KEY,
        key_hash TEXT NOT NULL,
        locale TEXT NOT NULL,
        score INTEGER,
        arrival INTEGER -- the order in which the players with this score reached it
    ) WITHOUT ROWID;
    CREATE INDEX players_by_rank ON players (score DESC, arrival);

    CREATE TABLE shifts (shift INTEGER PRIMARY KEY);
    INSERT INTO shifts VALUES (0), (8), (16), (24);
    CREATE TABLE tallies (shift INTEGER, prefix INTEGER, players INTEGER, PRIMARY KEY (shift, prefix)) WITHOUT ROWID;

    CREATE VIEW tally (score, change) AS SELECT NULL, NULL;
    CREATE TRIGGER keep_tallies INSTEAD OF INSERT ON tally BEGIN
        INSERT INTO tallies SELECT shift, new.score >> shift, new.change FROM shifts WHERE new.score IS NOT NULL
        ON CONFLICT DO UPDATE SET players = players + excluded.players;
    END;
    CREATE TRIGGER player_added AFTER INSERT ON players BEGIN
        INSERT INTO tally VALUES (new.score, 1);
    END;
    CREATE TRIGGER score_changed AFTER UPDATE OF score ON players BEGIN
        INSERT INTO tally VALUES (old.score, -1), (new.score, 1);
    END;
    CREATE TRIGGER player_removed AFTER DELETE ON players BEGIN
        INSERT INTO tally VALUES (old.score, -1);
    END;

    PRAGMA application_id = 0x4D75726B;
)sql";

// Each player's name as it looks to the other players (see Names.h), so that a name can't pass for another one.
// A row deleted by hand may leave its look behind, which the look-up passes over.
constexpr const char* LOOKS_SCHEMA = R"sql(
    CREATE TABLE IF NOT EXISTS looks (name TEXT PRIMARY KEY, look TEXT NOT NULL) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS looks_by_look ON looks (look);
)sql";

/// A key is long and random, so a plain hash is enough to keep it secret.
std::string hashOf(const std::string& key) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest.data());
    std::string hex;
    for (const unsigned char byte : digest)
        hex += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
    return hex;
}

std::int64_t onlyNumber(Database::Rows rows) {
    rows.next();
    return rows.integer(0);
}

} // namespace

Leaderboard::Leaderboard(const std::filesystem::path& file) : _database(file), _file(std::filesystem::absolute(file)) {
    _database.execute("PRAGMA synchronous = FULL; BEGIN IMMEDIATE");
    if (onlyNumber(_database.query("SELECT count(*) FROM sqlite_schema")) == 0)
        _database.execute(SCHEMA);
    if (onlyNumber(_database.query("PRAGMA application_id")) != APPLICATION_ID)
        _database.fail("not a ranking database", /*isDamage=*/true);
    _database.execute("COMMIT; PRAGMA journal_mode = WAL");
    keepLooks();
}

Leaderboard::Leaderboard(Database database, std::filesystem::path file)
    : _database(std::move(database)), _file(std::move(file)) {}

Leaderboard Leaderboard::sibling() const {
    Database database(_file);
    // A page that this connection read lately is not read again: reads come in thousands a second.
    database.execute("PRAGMA cache_size = -16384");
    return {std::move(database), _file};
}

std::int64_t Leaderboard::othersVersion() {
    return onlyNumber(_database.query("PRAGMA data_version"));
}

void Leaderboard::keepLooks() {
    _database.inOneCommit([this] {
        _database.execute(LOOKS_SCHEMA);
        // Names registered before there were looks, or added by hand.
        std::vector<std::string> names;
        for (Database::Rows rows =
                 _database.query("SELECT name FROM players WHERE name NOT IN (SELECT name FROM looks)");
             rows.next();)
            names.push_back(rows.text(0));
        for (const std::string& name : names)
            _database.change("INSERT INTO looks VALUES (?1, ?2)", name, lookOf(name));
    });
}

bool Leaderboard::registerPlayer(const std::string& name, const std::string& locale, const std::string& key) {
    const std::string look = lookOf(name);
    const bool isLookTaken =
        _database.query("SELECT 1 FROM looks JOIN players USING (name) WHERE look = ?1 AND name <> ?2", look, name)
            .next();
    // A name that was registered before it would have been taken is still its owner's.
    if (isLookTaken && !_database.query("SELECT 1 FROM players WHERE name = ?1", name).next())
        return false;
    const bool isRegistered = _database.change("INSERT INTO players (name, locale, key_hash) VALUES (?1, ?2, ?3) "
                                               "ON CONFLICT DO UPDATE SET locale = ?2 WHERE key_hash = ?3",
                                               name, locale, hashOf(key));
    if (isRegistered)
        _database.change("INSERT INTO looks VALUES (?1, ?2) ON CONFLICT DO UPDATE SET look = ?2", name, look);
    return isRegistered;
}

bool Leaderboard::changeLocale(const std::string& name, const std::string& locale, const std::string& key) {
    return _database.change("UPDATE players SET locale = ?2 WHERE name = ?1 AND key_hash = ?3", name, locale,
                            hashOf(key));
}

bool Leaderboard::saveScore(const std::string& name, std::int32_t score, const std::string& key) {
    const std::string hash = hashOf(key);
    const bool isNewBest =
        _database.change("UPDATE players SET score = ?2, "
                         "arrival = (SELECT coalesce(max(arrival), 0) + 1 FROM players WHERE score = ?2) "
                         "WHERE name = ?1 AND key_hash = ?3 AND coalesce(score, -1) < ?2",
                         name, score, hash);
    return isNewBest || _database.query("SELECT 1 FROM players WHERE name = ?1 AND key_hash = ?2", name, hash).next();
}

std::vector<Entry> Leaderboard::best(int count) {
    Database::Rows rows = _database.query(
        "SELECT name, locale, score FROM players WHERE score IS NOT NULL ORDER BY score DESC, arrival LIMIT ?1", count);
    std::vector<Entry> entries;
    while (rows.next())
        entries.push_back({rows.text(0), rows.text(1), rows.integer(2)});
    return entries;
}

std::int64_t Leaderboard::positionOf(std::int32_t score) {
    return 1 +
           onlyNumber(_database.query("SELECT coalesce(sum(players), 0) FROM shifts CROSS JOIN tallies USING (shift) "
                                      "WHERE prefix > ?1 >> shift AND prefix <= (?1 >> shift) | 255",
                                      score));
}

} // namespace ranking
