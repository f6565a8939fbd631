/*
 * Plays the game from standard input: options fill a ScriptOptions, one ScriptedHost is made from
 * it, and each line read is run as a command whose answer is printed. Any exception that reaches
 * main() ends the program with a message on standard error and a status that tells wrong usage
 * from other failures.
 */
#include "host/drive/Commands.h"
#include "host/native/CommandLine.h"

#include <iostream>

namespace {

constexpr const char* COMMANDS = R"(
Reads one command a line, and answers each with one line of JSON:
  step N                      N steps of 1/60 s
  down|move|up|cancel F X Y   finger F, in stage pixels
  text STRING                 types into the input that has the focus
  back, deactivate, activate  the device's events
  shot FILE.png               draws the stage
  look                        what a player would see and hear

The stage is the largest that fits the screen with a shape from 4:3 to 1136:640, as on a phone or in a window;
bars fill the rest. Fingers, boxes and shots are in stage pixels, from its top left corner.
)";

void run(const std::vector<std::string>& arguments) {
    using namespace host;
    using Text = const std::string&;
    ScriptOptions script;
    bool wantsHelp = false;
    // The functions write straight into the locals above while applyOptions() runs, so an option
    // that isn't given leaves its default. The defaults named in the help are plain text and have
    // to be kept in step with ScriptOptions. No option names an environment variable, so none is
    // read.
    const std::vector<Option> options{
        {"seed", "N", "the same seed and commands give the same game; 1",
         [&](Text text) { script.seed = parseSeed(text); }},
        {"size", "WxH", "the screen's size; 1136x640", [&](Text text) { script.size = parseSize(text); }},
        {"data", "DIR", "for the store and the ranking; a temporary one", [&](Text text) { script.dataFolder = text; }},
        {"language", "TAG", "the device's; en-US", [&](Text text) { script.language = parseLanguage(text); }},
        {"ranking", "URL", "a server, in place of the embedded ranking",
         [&](Text text) { script.rankingEndpoint = parseWebAddress(text); }},
        {"adverts", "", "turn the stand-in adverts on", [&](Text) { script.adverts = true; }},
        {"assets", "DIR", "in place of the packaged assets", [&](Text text) { script.assetFolder = text; }},
        {"verbose", "", "write diagnostics to standard error", [&](Text) { script.isVerbose = true; }},
        {"help", "", "print this", [&](Text) { wantsHelp = true; }},
    };
    applyOptions(options, arguments);
    // Looked at only after all options were applied, so a wrong option beside --help is still an
    // error. No host is made for the help, which thus needs no assets.
    if (wantsHelp) {
        std::cout << "Usage: murkon-drive [OPTION]...\nPlays the game from a script, without a window.\n\n"
                  << describeOptions(options) << COMMANDS;
        return;
    }

    ScriptedHost game(script);
    // The flush after each answer lets a program at the other end of a pipe wait for it before it
    // sends the next command.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << runCommand(game, line) << std::endl;
}

} // namespace

int main(int argc, char** argv) {
    try {
        run({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "murkon-drive: " << error.what() << '\n';
        // 2 for a wrong command line, 1 for anything else, such as assets that can't be found.
        return dynamic_cast<const host::UsageError*>(&error) ? 2 : 1;
    }
}
