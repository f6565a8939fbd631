/*
 * Turns the arguments and the environment into DesktopOptions by way of a single table. Each row
 * pairs an option's name and help text with a function that stores its value, and some rows name
 * an environment variable too. applyOptions works through the table and describeOptions prints it,
 * so a new row is both understood and listed in the help.
 */
#include "host/desktop/Options.h"

#include "host/native/CommandLine.h"
#include "host/native/Folders.h"

#include <random>

namespace host {

DesktopOptions readDesktopOptions(const std::vector<std::string>& arguments) {
    DesktopOptions result{.dataFolder = userDataFolder()};
    platform::Settings& settings = result.settings;
    // Drawn before applyOptions runs, so that the seed option can overwrite it.
    settings.seed = std::random_device()();
    bool wantsHelp = false;

    using Text = const std::string&;
    // The functions hold references to `result`, `settings` and `wantsHelp`, so the table is of
    // use only while these locals live.
    const std::vector<Option> options{
        {"fullscreen", "", "fill the screen", [&](Text) { result.isFullScreen = true; }},
        {"size", "WxH", "the window's size; 1136x640", [&](Text text) { result.windowSize = parseSize(text); }},
        {"language", "TAG", "in place of the system's, such as pl-PL",
         [&](Text text) { result.languages = {parseLanguage(text)}; }},
        {"data", "DIR", "where the profile is kept; ~/.local/share/halt-murkon",
         [&](Text text) { result.dataFolder = text; }, "MURKON_DATA"},
        {"assets", "DIR", "in place of the packaged assets", [&](Text text) { result.assetFolder = text; },
         "MURKON_ASSETS"},
        {"ranking", "URL", "a ranking server; without one the ranking is local",
         [&](Text text) { settings.rankingEndpoint = parseWebAddress(text); }, "MURKON_RANKING"},
        {"probe", "URL", "asked whether the network is there; the server's /health",
         [&](Text text) { settings.probeAddress = parseWebAddress(text); }, "MURKON_PROBE"},
        {"social-page", "URL", "what the main menu's link opens",
         [&](Text text) { settings.socialPageAddress = parseWebAddress(text); }, "MURKON_SOCIAL_PAGE"},
        {"banner-ad-unit", "ID", "turns the stand-in banner on", [&](Text text) { settings.bannerAdUnit = text; },
         "MURKON_BANNER_AD_UNIT"},
        {"interstitial-ad-unit", "ID", "turns the stand-in interstitials on",
         [&](Text text) { settings.interstitialAdUnit = text; }, "MURKON_INTERSTITIAL_AD_UNIT"},
        {"seed", "N", "the same number gives the same waves", [&](Text text) { settings.seed = parseSeed(text); }},
        {"verbose", "", "write diagnostics to standard error, the libraries' own too",
         [&](Text) { result.isVerbose = true; }},
        {"version", "", "print the version", [&](Text) { result.answer = "Halt Murkon " MURKON_VERSION "\n"; }},
        {"help", "", "print this", [&](Text) { wantsHelp = true; }},
    };
    applyOptions(options, arguments);
    // The help text is made from the finished table, so its row only sets a flag. Being filled in
    // last, it also replaces the version when both are asked for.
    if (wantsHelp) {
        result.answer = "Usage: murkon [OPTION]...\n"
                        "Click to shoot, hold and let go to fire a missile. Escape pauses or goes back.\n\n" +
                        describeOptions(options) +
                        "\nA name in brackets is an environment variable that does the same.\n";
    }
    return result;
}

} // namespace host
