// murkon-soak FIRST_SEED RUNS MINUTES: lets the monkey loose for that many runs of that much game time each.

#include "players/Monkey.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: murkon-soak FIRST_SEED RUNS MINUTES\n";
        return 2;
    }
    const std::uint64_t first = std::strtoull(argv[1], nullptr, 10);
    const std::uint64_t end = first + std::strtoull(argv[2], nullptr, 10);
    std::int64_t steps = 0;
    std::set<std::string> states;
    int failures = 0;
    for (std::uint64_t seed = first; seed < end; ++seed) {
        // Before the run, so that a crash leaves its seed behind.
        std::cout << "seed " << seed << std::endl;
        try {
            players::Monkey monkey(seed);
            monkey.run(std::strtod(argv[3], nullptr) * 60);
            steps += monkey.stepsPlayed();
            states.insert(monkey.statesSeen().begin(), monkey.statesSeen().end());
        } catch (const std::exception& error) {
            std::cout << "seed " << seed << " FAILED: " << error.what() << std::endl;
            ++failures;
        }
    }
    for (const std::string& state : states)
        std::cout << "saw " << state << '\n';
    std::cout << static_cast<double>(steps) / 60 / 3600 << " hours played, " << failures << " runs failed\n";
    return failures == 0 ? 0 : 1;
}
