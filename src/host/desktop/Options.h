#pragma once

#include "host/common/StageSize.h"
#include "platform/Platform.h"

#include <filesystem>

namespace host {

struct DesktopOptions {
    platform::Settings settings;
    platform::ScreenSize windowSize = DESIGN_SIZE;
    bool isFullScreen = false;
    bool isVerbose = false;
    /// Empty for the system's.
    std::vector<std::string> languages;
    std::filesystem::path dataFolder;
    /// Empty for the one that belongs to the program.
    std::filesystem::path assetFolder;
    /// The help or the version, if that was asked for instead of a game.
    std::string answer;
};

/// Reads the arguments and the environment. Throws UsageError.
DesktopOptions readDesktopOptions(const std::vector<std::string>& arguments);

} // namespace host
