/*
 * Feeds the rasterizer two broken drawings from a temporary folder and checks that each raises an
 * AssetError with a tidy message naming it.
 */
#include "host/native/RsvgRasterizer.h"
#include "host/native/DiskFiles.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace host {
namespace {

TEST(RsvgRasterizerTest, ADamagedDrawingIsNamedInOneLine) {
    const support::TempFolder folder;
    support::writeFile(folder / "index.txt", "symbols/cut.svg\nsymbols/junk.svg\n");
    support::writeFile(folder / "symbols/cut.svg",
                       R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"><rect)");
    support::writeFile(folder / "symbols/junk.svg", "\x89PNG\r\n\x1A\n");
    DiskFiles files(folder.path());
    RsvgRasterizer rasterizer(files);
    for (const std::string path : {"symbols/cut.svg", "symbols/junk.svg"}) {
        // Caught by hand, as a call that returns must fail the test too. An exception of another
        // type isn't caught and fails it as well.
        try {
            rasterizer.draw(path, {}, 9, 9);
            ADD_FAILURE() << path << " was drawn";
        } catch (const platform::AssetError& error) {
            // The message may hold no line break and must not end in a space.
            EXPECT_THAT(error.what(), testing::AllOf(testing::StartsWith("can't draw the asset " + path + ", which"),
                                                     testing::Not(testing::ContainsRegex("[\n\r]| $"))));
        }
    }
}

} // namespace
} // namespace host
