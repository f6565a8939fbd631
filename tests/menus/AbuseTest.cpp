/*
 * Puts the game through damaged replies, damaged store files and runs that end at awkward moments,
 * then checks that it still works and that its data agrees. A Fuzzer picks and damages the input,
 * and the failure messages carry that input so a failing round can be understood. The reply and
 * store tests use the fake service, the flag test uses the embedded ranking, and the last test
 * leaves the game out and kills a forked process that writes to a LocalStore.
 */
#include "engine/store/LocalStore.h"
#include "game/control/events/ControlEvents.h"
#include "game/view/Game.h"
#include "game/view/component/mission/SneakPeek.h"
#include "host/native/FileStorage.h"
#include "host/network/NativeNetwork.h"
#include "menus/MenuRig.h"
#include "support/AssetRig.h"
#include "support/Fuzzer.h"

#include <sys/mman.h>
#include <sys/wait.h>

#include <csignal>

namespace menus {
namespace {

using game::ModelLocator;
using support::Fuzzer;

using MenuAbuseTest = FakeServiceRig;

TEST_F(MenuAbuseTest, DamagedRepliesLeaveAGameThatGoesOn) {
    // Pairs an action that makes the game call the service with the body that a healthy service
    // would return for it.
    struct Call {
        std::function<void()> make;
        std::string soundReply;
    };
    // Sets the screen directly instead of tapping through menus, so a round needs no particular
    // path to its starting point.
    const auto enter = [](game::ScreenState screen) { game::model().game->setState(screen); };
    const auto fromProfile = [&](const game::ControlEvent& event) {
        enter(ModelLocator::STATE_PROFILE);
        event.dispatch();
    };
    const std::vector<Call> choices{
        {[&] { fromProfile(game::RegisterUserEvent("Anna", "pl_PL")); }, R"({"name":"Anna","locale":"pl_PL"})"},
        {[&] { fromProfile(game::ChangeFlagEvent("Anna", "de_DE")); }, R"("de_DE")"},
        {[&] { fromProfile(game::SaveScoreEvent("Anna", 5, true)); }, R"("1")"},
        {[&] { enter(ModelLocator::STATE_RANKING); },
         R"([{"name":"Bob","locale":"de_DE","value":90},{"name":"Anna","locale":"pl_PL","value":5}])"},
        {[&] { game::model().sneakPeek->setState(game::SneakPeek::STATE_GAME_STATS); }, "1234"},
    };

    start();
    Fuzzer fuzzer;
    for (int round = Fuzzer::rounds(300); round > 0; --round) {
        const Call& call = fuzzer.pick(choices);
        // Rounds divisible by 8 damage the whole reply, status line and headers included; the
        // others damage just the body, so that it gets past the HTTP layer to the game's own
        // parsing. Of 300 rounds, 37 are of the first kind.
        const std::string reply = round % 8 == 0 ? fuzzer.damaged(support::httpReply(call.soundReply))
                                                 : support::httpReply(fuzzer.damaged(call.soundReply));
        // Has to come before the call, because the service copies the reply when the request
        // arrives.
        replyWith(reply);
        call.make();
        waitForReplies();
        game->shell().picture();
        // Two presses must be enough from wherever the reply left the game, for instance one for a
        // pop-up and one for the screen under it. The loop stops early once the main menu is free.
        for (int presses = 0; presses < 2 && (look().overlay != "STATE_HIDE" || !shows("ButtonPlay")); ++presses)
            game->back();
        ASSERT_EQ(look().overlay, "STATE_HIDE") << reply;
        ASSERT_TRUE(shows("ButtonPlay")) << reply;
    }
    EXPECT_THAT(look().missing, testing::IsEmpty());
}

TEST_F(MenuAbuseTest, ADamagedStoreIsKeptAndTheGameStarts) {
    // The score is the largest 32-bit int, so adding even one to it would overflow.
    const std::string sound = R"({"USER_NAME":"Anna","USER_LOCALE":"pl_PL","CACHE_SCORE":2147483647,)"
                              R"("UPDATE_CACHE_SCORE":true,"GAME_COUNT":3,"IS_GAME_PLAYED":true})";
    // The intact store holds an unsent score, and this lets the service confirm it.
    answer(true);
    Fuzzer fuzzer;
    for (int round = Fuzzer::rounds(20); round > 0; --round) {
        const std::string damaged = fuzzer.damaged(sound);
        SCOPED_TRACE(damaged);
        // Copies set aside in earlier rounds would otherwise remain among the files searched
        // below.
        std::filesystem::remove_all(options.dataFolder);
        support::writeFile(storeFile(), damaged);
        start();
        tap("ButtonProfile");
        // Which of the two appears depends on whether the user's name survived the damage.
        ASSERT_TRUE(shows("NAME") || shows("ButtonChangeFlag"));
        game->back();
        game::model().sneakPeek->setState(game::SneakPeek::STATE_GAME_STATS);
        waitForReplies();
        game->shell().picture();

        const std::filesystem::directory_iterator files(options.dataFolder);
        const auto holdsIt = [&](const std::filesystem::path& file) { return support::readFile(file) == damaged; };
        // Text that still parses as an object may be used and rewritten. Anything else must
        // survive byte for byte in some file of the folder. With exceptions turned off, a failed
        // parse gives a value that is not an object.
        ASSERT_TRUE(json::parse(damaged, nullptr, false).is_object() || std::any_of(begin(files), end(files), holdsIt));
    }
}

/// With the ranking in the game, which answers after a known number of steps.
using EmbeddedAbuseTest = MenuRig;

TEST_F(EmbeddedAbuseTest, AGameEndedAnyTimeAfterAFlagChangeAgreesWithTheRankingAtTheNextStart) {
    // The best score makes the player's row, and so the flag that the ranking holds, visible.
    const auto rankingsFlag = [&] {
        // Reads the ranking from outside the game, through a second network on the same data
        // folder. The default settings select the embedded ranking, and any warning fails the
        // test.
        platform::Settings settings;
        host::NativeNetwork ranking(options.dataFolder, settings,
                                    [](const std::string& line) { ADD_FAILURE() << line; });
        std::optional<json> rows;
        ranking.send({settings.rankingEndpoint + "/HaltMurkon/getRanking", "[]", true},
                     [&](const platform::HttpReply& reply) { rows = json::parse(reply.body); });
        while (!rows)
            ranking.poll(std::chrono::milliseconds(16));
        return rows->at(0).at("locale");
    };
    // Cuts the run off 0 to 15 steps after the new flag is saved, from an empty folder each time.
    for (int steps = 0; steps < 16; ++steps) {
        SCOPED_TRACE(steps);
        std::filesystem::remove_all(options.dataFolder);
        // The unsent score makes registration send it, which brings up the pop-up awaited below.
        setStore({{"CACHE_SCORE", 50}, {"UPDATE_CACHE_SCORE", true}, {"GAME_COUNT", 5}});
        start();
        tap("ButtonProfile");
        registerAs("Anna");
        game->waitForOverlay("STATE_POP_UP_SCORE_SAVED");
        // The pop-up goes back to the main menu.
        tap("ButtonBack");
        tap("ButtonProfile");
        tap("ButtonChangeFlag");
        tap("pt_PT");
        tap("ButtonSave");
        // The run ends here, as if killed, with whatever the ranking has done by then.
        game->step(steps);
        game.reset();

        start();
        waitForReplies();
        // Either flag is acceptable, depending on how far the change got, but both sides must hold
        // the same one.
        EXPECT_EQ(stored("USER_LOCALE"), rankingsFlag());
        // No mark of a pending change may remain on disk once the replies are in.
        EXPECT_EQ(stored("UPDATE_USER_LOCALE"), nullptr);
    }
}

TEST(StoreAbuseTest, AGameKilledWhileWritingLosesNothingThatItHadStored) {
    const support::TempFolder folder;
    support::IdleServices device;
    host::FileStorage storage(folder.path(), [](const std::string& line) { ADD_FAILURE() << line; });
    // The last value whose write had returned, in memory that outlives the writer.
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // The mapping is shared, so the child's increments reach the parent; an ordinary variable
    // would be copied by the fork.
    std::atomic<int>& confirmed = *new (shared) std::atomic<int>(0);

    Fuzzer fuzzer;
    for (int round = Fuzzer::rounds(20); round > 0; --round) {
        // The parent first reads this store after the writer is dead.
        engine::LocalStore store(storage, device, "store");
        const int before = confirmed;
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child never leaves this loop, so it cannot run the rest of the test; the signal is
        // what ends it.
        while (writer == 0) {
            // Both keys get the same number in one call, so a half-applied write would show as a
            // difference.
            store.set({{"score", confirmed + 1}, {"twin", confirmed + 1}});
            ++confirmed;
        }
        // At least one write has to finish first, or the kill could come before there is anything
        // to lose.
        while (confirmed == before)
            std::this_thread::yield();
        // A varying delay moves the kill to different points of the write cycle.
        std::this_thread::sleep_for(std::chrono::microseconds(fuzzer.below(5000)));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        // The kill can fall between a finished write and its increment. With 41 confirmed, the
        // store may hold 41 or 42, while 40 would mean a lost value.
        ASSERT_THAT(store.get<int>("score").value_or(0) - confirmed, testing::AnyOf(0, 1));
        ASSERT_EQ(store.get<int>("twin"), store.get<int>("score"));
    }
    munmap(shared, sizeof(int));
}

} // namespace
} // namespace menus
