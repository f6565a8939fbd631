#include "host/native/FileStorage.h"

#include "host/native/Folders.h"
#include "host/native/WholeFile.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/wait.h>
#include <thread>

namespace host {
namespace {

class FileStorageTest : public testing::Test {
protected:
    TemporaryFolder temporary;
    std::filesystem::path folder = temporary.path() / "not" / "there";
    std::vector<std::string> warnings;
    FileStorage storage{folder, [this](const std::string& line) { warnings.push_back(line); }};
};

TEST_F(FileStorageTest, AKillInTheMiddleOfWritingLeavesAWholeRecord) {
    const std::string before(300'000, 'a'), after(500'000, 'b');
    EXPECT_EQ(storage.read("store"), std::nullopt);
    ASSERT_TRUE(storage.write("store", before));
    for (int kills = 0; kills < 100; ++kills) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        for (bool isAfter = true; writer == 0; isAfter = !isAfter)
            storage.write("store", isAfter ? after : before);
        std::this_thread::sleep_for(std::chrono::microseconds(kills * 50));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const auto record = storage.read("store");
        ASSERT_TRUE(record == before || record == after);
    }
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(FileStorageTest, KeepsEveryRecordThatItSetsAside) {
    for (const char* damaged : {"first", "second"}) {
        ASSERT_TRUE(storage.write("store", damaged));
        ASSERT_TRUE(storage.setAside("store"));
        EXPECT_EQ(storage.read("store"), std::nullopt);
    }
    EXPECT_EQ(readWholeFile(folder / "store.json.damaged"), "first");
    EXPECT_EQ(readWholeFile(folder / "store.json.damaged-2"), "second");
}

TEST_F(FileStorageTest, NeverReplacesARecordThatItCouldNotRead) {
    std::filesystem::create_directories(folder);
    // A link to itself is unreadable even to root.
    std::filesystem::create_symlink("store.json", folder / "store.json");
    EXPECT_EQ(storage.read("store"), std::nullopt);
    EXPECT_FALSE(storage.write("store", "new"));
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("store.json")));
}

TEST_F(FileStorageTest, ReportsAWriteThatFails) {
    replaceWholeFile(temporary.path() / "not", "a file where the folder should be");
    EXPECT_FALSE(storage.write("store", "new"));
}

} // namespace
} // namespace host
