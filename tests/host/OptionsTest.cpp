/*
 * Checks how command-line flags and environment variables combine into the desktop options, and
 * that a bad value raises a UsageError naming its source.
 */
#include "host/desktop/Options.h"

#include "host/native/CommandLine.h"

#include <gmock/gmock.h>

namespace host {
namespace {

TEST(OptionsTest, FlagsOverruleTheEnvironment) {
    // Goes unnoticed while a `--ranking` flag is given. Without the flag it is read, and the error
    // names the variable.
    setenv("MURKON_RANKING", "garbage", 1);
    setenv("MURKON_SOCIAL_PAGE", "https://page.example", 1);
    // Only the first `=` parts the flag from its value, so the one in `?a=b` stays in the address.
    const DesktopOptions options = readDesktopOptions({"--ranking=http://two.example/?a=b", "--size", "800x600"});
    const DesktopOptions spaced = readDesktopOptions({"--ranking", "https://three.example"});
    EXPECT_THAT(
        [] {
            readDesktopOptions({"--size", "800x600"});
        },
        testing::ThrowsMessage<UsageError>(testing::HasSubstr("MURKON_RANKING")));
    // The environment belongs to the whole process, so it is put back for the tests that follow.
    unsetenv("MURKON_RANKING");
    unsetenv("MURKON_SOCIAL_PAGE");
    EXPECT_EQ(options.settings.rankingEndpoint, "http://two.example/?a=b");
    EXPECT_EQ(spaced.settings.rankingEndpoint, "https://three.example");
    EXPECT_EQ(options.settings.socialPageAddress, "https://page.example");
    EXPECT_EQ(options.windowSize.height, 600);
}

TEST(OptionsTest, NamesTheFlagThatIsWrong) {
    const std::vector<std::vector<std::string>> wrong{
        {"--colour"},       {"--seed"},           {"--seed", "-1"},         {"--seed", "7up"},
        {"--size", "1136"}, {"--size", "0x640"},  {"--fullscreen=perhaps"}, {"--social-page", "file:///etc/passwd"},
        {"--data", ""},     {"--language", "p l"}};
    for (const auto& arguments : wrong) {
        // `--fullscreen=perhaps` is cut to `--fullscreen`. Without a `=`, `find` gives npos and
        // the whole argument is kept.
        const std::string flag = arguments[0].substr(0, arguments[0].find('='));
        EXPECT_THAT([&] { readDesktopOptions(arguments); },
                    testing::ThrowsMessage<UsageError>(testing::HasSubstr(flag)));
    }
}

} // namespace
} // namespace host
