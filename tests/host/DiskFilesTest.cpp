/*
 * Checks that DiskFiles takes its list of files from index.txt, and that its constructor throws
 * when that index is damaged. Each case writes an index into a temporary folder of its own.
 */
#include "host/native/DiskFiles.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(DiskFilesTest, ReadsAnIndexWithWindowsLineEnds) {
    const support::TempFolder folder;
    support::writeFile(folder / "sounds/intro.ogg", "tune");
    // Only the first file exists, so the list comes from the index alone. A carriage return left
    // on a name would make the read below fail.
    support::writeFile(folder / "index.txt", "sounds/intro.ogg\r\nsounds/shot.ogg\r\nsymbols/flag.svg\r\n");
    DiskFiles files(folder.path());
    EXPECT_THAT(files.list("sounds"), ElementsAre("intro.ogg", "shot.ogg"));
    EXPECT_EQ(files.read("sounds/" + files.list("sounds").front()), "tune");
}

TEST(DiskFilesTest, ADamagedIndexIsNamedAsTheDamagedFile) {
    const std::string intact = "sounds/intro.ogg\nsounds/shot.ogg\ntexturesinitialize/2x/atlas.png\n";
    // Cutting nine characters leaves a last line that ends in "atlas.png" shortened to "a",
    // without a line end. The other cases include wrong order, an empty line and paths that lead
    // out of the folder.
    for (const std::string& damaged :
         std::vector<std::string>{"", intact.substr(0, intact.size() - 9), std::string("\x89PNG\r\n"),
                                  std::string(400, '\0') + "\n", "sounds/shot.ogg\nsounds/intro.ogg\n",
                                  "sounds/intro.ogg\n\nsounds/shot.ogg\n", "/etc/passwd\n", "sounds/../../secret\n"}) {
        SCOPED_TRACE(testing::PrintToString(damaged));
        const support::TempFolder folder;
        support::writeFile(folder / "index.txt", damaged);
        EXPECT_THAT([&] { DiskFiles files(folder.path()); }, testing::ThrowsMessage<platform::AssetError>(HasSubstr(
                                                                 (folder / "index.txt").string() + " is damaged")));
    }
}

} // namespace
} // namespace host
