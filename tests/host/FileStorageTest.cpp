/*
 * Puts the storage through killed writers, unreadable records and odd things in the place of a
 * record. A record must come back whole or not at all, and one that cannot be read must leave a
 * warning. The fixture's folder does not exist at first: a write creates it, and a test that
 * plants something there creates it itself.
 */
#include "host/native/FileStorage.h"

#include "host/native/Folders.h"
#include "host/native/WholeFile.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <future>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace host {
namespace {

class FileStorageTest : public testing::Test {
protected:
    // The order of these members matters: `folder` is made from `temporary`, and `storage` from
    // `folder`.
    TemporaryFolder temporary;
    std::filesystem::path folder = temporary.path() / "not" / "there";
    std::vector<std::string> warnings;
    FileStorage storage{folder, [this](const std::string& line) { warnings.push_back(line); }};
};

TEST_F(FileStorageTest, AKillInTheMiddleOfWritingLeavesAWholeRecord) {
    // The two records differ in letter and length, so neither a mixture nor a cut one can equal
    // either.
    const std::string before(300'000, 'a'), after(500'000, 'b');
    EXPECT_EQ(storage.read("store"), std::nullopt);
    ASSERT_TRUE(storage.write("store", before));
    for (int kills = 0; kills < 100; ++kills) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // In the child `writer` is 0 and the loop runs until the kill. In the parent it is
        // skipped.
        for (bool isAfter = true; writer == 0; isAfter = !isAfter)
            storage.write("store", isAfter ? after : before);
        // The delay grows from 0 to 4950 microseconds, so that the kills land at different moments
        // of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(kills * 50));
        kill(writer, SIGKILL);
        // Waits until the child is gone, so that nothing is writing during the read.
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
    EXPECT_EQ(support::readFile(folder / "store.json.damaged"), "first");
    EXPECT_EQ(support::readFile(folder / "store.json.damaged-2"), "second");
}

TEST_F(FileStorageTest, NeverReplacesARecordThatItCouldNotRead) {
    std::filesystem::create_directories(folder);
    // A link to itself is unreadable even to root.
    std::filesystem::create_symlink("store.json", folder / "store.json");
    EXPECT_EQ(storage.read("store"), std::nullopt);
    // A failed read bars the write that follows, which would otherwise replace a record that may
    // still be of use.
    EXPECT_FALSE(storage.write("store", "new"));
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("store.json")));
}

TEST_F(FileStorageTest, SetsAsideWhatIsNoRegularFileOfASaneSize) {
    namespace fs = std::filesystem;
    // Opening a pipe normally waits for a writer, and /dev/zero never comes to an end. The huge
    // file has 5 << 20 = 5,242,880 bytes.
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> oddities{
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"an endless device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a huge file", [](const fs::path& file) { replaceWholeFile(file, std::string(5 << 20, '{')); }},
    };
    fs::create_directories(folder);
    for (const auto& [what, make] : oddities) {
        SCOPED_TRACE(what);
        warnings.clear();
        make(folder / "store.json");
        // On a thread of its own, so that a read that never ends fails the test instead of hanging it.
        auto reading = std::make_shared<std::promise<std::optional<std::string>>>();
        // The promise is shared with the detached thread, so it lives on even if the test stops
        // waiting.
        std::thread([&storage = storage, reading] { reading->set_value(storage.read("store")); }).detach();
        auto read = reading->get_future();
        // Has to come before `get`, which would wait without limit.
        ASSERT_EQ(read.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        EXPECT_EQ(read.get(), std::nullopt);
        EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("store.json")));
        // Unlike the link to itself, these oddities do not bar the next write.
        EXPECT_TRUE(storage.write("store", "new"));
        EXPECT_EQ(storage.read("store"), "new");
        // Also clears away what was set aside, so that the next oddity meets an empty folder.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
}

TEST_F(FileStorageTest, ReportsAWriteThatFails) {
    // A file now stands where a parent of `folder` belongs, so the folder cannot be created.
    replaceWholeFile(temporary.path() / "not", "a file where the folder should be");
    EXPECT_FALSE(storage.write("store", "new"));
}

} // namespace
} // namespace host
