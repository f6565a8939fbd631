/*
 * Makes repeatable random inputs for tests that feed parsers and handlers with damage. A test
 * takes its number of rounds from rounds(), picks valid texts and passes them through damaged().
 * All choices draw on one seeded generator, so the same seed and the same order of calls give the
 * same inputs; an added draw changes all that follow.
 */
#pragma once

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace support {

/// Seeded chance for the tests that try many inputs. They run briefly unless the environment says otherwise:
/// MURKON_FUZZ_ROUNDS sets how many rounds, and MURKON_FUZZ_SEED which ones.
class Fuzzer {
public:
    static int rounds(int usual) { return setting("MURKON_FUZZ_ROUNDS", usual); }

    // `limit` must be above zero. The remainder favours small numbers by a trace, far too little
    // to matter here.
    std::size_t below(std::size_t limit) { return _generator() % limit; }

    // Needs at least one choice. The result refers into `choices`, so it must not outlive them:
    // don't pass a temporary and keep the reference.
    template <class T>
    const T& pick(const std::vector<T>& choices) {
        return choices[below(choices.size())];
    }

    /// `text` with a few bytes changed, lost, repeated, or joined by something that parsers trip over.
    std::string damaged(std::string text) {
        // The zero byte is built by count because a literal would end at it and give an empty
        // string. The runs of 3000 try deep nesting and great length.
        static const std::vector<std::string> TRAPS{"\"",
                                                    "\\",
                                                    ",",
                                                    ":",
                                                    "[",
                                                    "]",
                                                    "{",
                                                    "}",
                                                    "-",
                                                    "0",
                                                    "null",
                                                    "true",
                                                    "\"\"",
                                                    "[]",
                                                    "{}",
                                                    ".5",
                                                    "e999",
                                                    "2147483648",
                                                    "99999999999999999999",
                                                    "\\u0000",
                                                    "\\ud800",
                                                    "\xFF",
                                                    "\xF0\x9F\x98\x80",
                                                    "\r\n",
                                                    "%",
                                                    "../",
                                                    "'; DROP TABLE players; --",
                                                    std::string(1, '\0'),
                                                    std::string(3000, '['),
                                                    std::string(3000, 'W')};
        for (std::size_t edits = 1 + below(3); edits > 0; --edits) {
            // May equal the size, meaning the end, which replace, erase and insert all accept.
            // Hence an empty text works too.
            const std::size_t at = below(text.size() + 1);
            const std::size_t length = 1 + below(8);
            // 4 and 5 both reach the default, so inserting a trap is twice as likely as any other
            // edit.
            switch (below(6)) {
            case 0:
                text.replace(at, 1, 1, static_cast<char>(below(256)));
                break;
            case 1:
                // One time in four, everything from here on is cut off, like a message that broke
                // off.
                text.erase(at, below(4) == 0 ? std::string::npos : length);
                break;
            case 2:
                // substr makes a copy first, so inserting a text into itself is sound; near the
                // end the piece is just shorter.
                text.insert(at, text.substr(below(text.size() + 1), length));
                break;
            case 3:
                text.replace(at, length, pick(TRAPS));
                break;
            default:
                text.insert(at, pick(TRAPS));
            }
        }
        return text;
    }

private:
    // A value that is set must begin with a number that fits an int, or std::stoi throws.
    static int setting(const char* name, int usual) {
        const char* value = std::getenv(name);
        return value ? std::stoi(value) : usual;
    }

    // Each Fuzzer starts the sequence anew, with seed 1 unless set, so a failure returns when run
    // again with the same settings.
    std::mt19937_64 _generator{static_cast<std::uint64_t>(setting("MURKON_FUZZ_SEED", 1))};
};

} // namespace support
