/*
 * Damages one asset file at a time in a temporary copy of the asset folder, then loads and plays a
 * game from it for six seconds. A round passes if the game runs or if an expected kind of
 * exception comes out; another kind fails the test. The intact text is written back at the end of
 * a round, so the damage doesn't add up.
 */
#include "engine/render/Batcher.h"
#include "host/native/Folders.h"
#include "players/Session.h"
#include "support/Fuzzer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace players {
namespace {

namespace fs = std::filesystem;

/// Still well-formed, which random bytes seldom leave it, but with one attribute far out of line.
std::string withAbsurdValue(std::string xml, support::Fuzzer& fuzzer) {
    static const std::vector<std::string> VALUES{"0",   "-1",  "0.001", "5000",  "60000", "-60000", "2147483647",
                                                 "1e9", "nan", "inf",   "1e300", "",      "../x",   "1e-300"};
    // The search begins at a random offset, so the text must not be empty; the caller checks that
    // before each edit.
    const std::size_t start = xml.find("=\"", fuzzer.below(xml.size()));
    // In x="12" start is 1, the value begins at 3 and its closing quote is at 5, so 5 - 1 - 2 = 2
    // characters are replaced. With no attribute after the offset the text stays as it is.
    if (start != std::string::npos)
        xml.replace(start + 2, xml.find('"', start + 2) - start - 2, fuzzer.pick(VALUES));
    return xml;
}

TEST(AssetAbuse, ADamagedDescriptionGivesAnErrorOrAGameButNoCrash) {
    const support::TempFolder folder;
    const fs::path assets = folder / "assets";
    fs::copy(host::findAssetFolder() / "", assets, fs::copy_options::recursive);
    std::vector<fs::path> sheets;
    for (const auto& entry : fs::directory_iterator(assets / "textureslevel1/1x")) {
        if (entry.path().extension() == ".xml")
            sheets.push_back(entry.path());
    }
    // The order of a directory listing is unspecified. Sorting makes the same pick mean the same
    // sheet on any machine.
    std::sort(sheets.begin(), sheets.end());

    support::Fuzzer fuzzer;
    for (int round = support::Fuzzer::rounds(12); round > 0; --round) {
        const fs::path file = fuzzer.pick<fs::path>({assets / "index.txt", assets / "symbols/manifest.xml",
                                                     assets / "fonts/bebas-neue-book.xml", fuzzer.pick(sheets)});
        const std::string intact = support::readFile(file);
        std::string damaged = fuzzer.below(3) == 0 ? fuzzer.damaged(intact) : intact;
        for (std::size_t edits = 1 + fuzzer.below(3); edits > 0 && !damaged.empty(); --edits)
            damaged = withAbsurdValue(damaged, fuzzer);
        support::writeFile(file, damaged);
        try {
            Session session({.size = {284, 160}, .assetFolder = assets});
            session.startGame();
            engine::Batcher batcher;
            for (int second = 0; second < 6; ++second) {
                // Building the batches takes the damaged sizes and positions through the drawing
                // code as well.
                batcher.build(session.shell().picture(), session.screen());
                session.wait(1);
            }
        } catch (const platform::AssetError& error) {
            EXPECT_STRNE(error.what(), "");
        } catch (const std::runtime_error& error) {
            // A button that has lost its picture can't be found.
            EXPECT_NE(file.filename(), "bebas-neue-book.xml") << error.what();
        }
        support::writeFile(file, intact);
    }
}

} // namespace
} // namespace players
