/*
 * Runs the game, or prints the answer if the options gave one. A std::exception ends in one line
 * on standard error and status 2 for a UsageError, else 1.
 */
#include "host/desktop/DesktopHost.h"
#include "host/native/CommandLine.h"

#include <iostream>

int main(int argc, char** argv) {
    try {
        const host::DesktopOptions options = host::readDesktopOptions({argv + 1, argv + argc});
        if (options.answer.empty())
            host::DesktopHost(options).run();
        std::cout << options.answer;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "murkon: " << error.what() << '\n';
        return dynamic_cast<const host::UsageError*>(&error) ? 2 : 1;
    }
}
