/*
 * Checks delayed calls, timers and tweens by stepping a root juggler, with a second one nested in
 * it, and noting the step on which a callback comes. Sixty steps make a second, so a delay of 1s
 * set at step 0 is noted as 60.
 */
#include "engine/display/Quad.h"
#include "engine/display/Tween.h"
#include "engine/time/Timer.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class JugglerTest : public testing::Test {
protected:
    JugglerTest() { root->add(*nested); }

    void advance(int steps) {
        while (steps-- > 0) {
            // Counted up first, so that a callback notes the step it runs in.
            ++now;
            root->advanceTime();
        }
    }
    Callback<> note() {
        // Bound to `owner`, so that a test can end the call by letting go of it.
        return {owner.get(), [this] { calls.push_back(now); }};
    }

    Ref<Juggler> root = make<Juggler>();
    Ref<Juggler> nested = make<Juggler>();
    Ref<Object> owner = make<Object>();
    int now = 0;
    std::vector<int> calls;
};

TEST_F(JugglerTest, AChainOfDelaysDoesNotDrift) {
    std::function<void()> again = [&] {
        calls.push_back(now);
        // Each delay starts inside the one before, so an error of a single step would add up over
        // 1000 rounds of 6 steps.
        nested->delayCall(0.1s, {owner.get(), again});
    };
    nested->delayCall(0.1s, {owner.get(), again});
    advance(6000);
    EXPECT_EQ(calls.size(), 1000U);
    EXPECT_EQ(calls.back(), 6000);
}

TEST_F(JugglerTest, APurgeFromInsideDropsWhatWasDueAndKeepsWhatFollows) {
    // At step 60 this drops the two notes due in the same step. The note set after the purge comes
    // 60 steps later, at 120, once `nested` is back in the root.
    nested->delayCall(1s, {owner.get(), [&] {
                               nested->purge();
                               root->purge();
                               root->add(*nested);
                               nested->delayCall(1s, note());
                           }});
    nested->delayCall(1s, note());
    root->delayCall(1s, note());
    advance(200);
    EXPECT_THAT(calls, ElementsAre(120));
}

TEST_F(JugglerTest, DetachingFromInsideHoldsTheRestUntilItIsAttachedAgain) {
    // The note due in the same step stays in the detached juggler, and runs in the first step
    // after it is attached again.
    nested->delayCall(1s, {owner.get(), [&] { root->remove(*nested); }});
    nested->delayCall(1s, note());
    advance(100);
    root->add(*nested);
    advance(1);
    EXPECT_THAT(calls, ElementsAre(101));
}

TEST_F(JugglerTest, ACallEndsWithItsOwnerOrWhenCancelled) {
    Pending cancelled = nested->delayCall(1s, note());
    cancelled.cancel();
    EXPECT_FALSE(cancelled);
    advance(60);
    nested->delayCall(1s, note());
    owner = nullptr;
    advance(60);
    EXPECT_THAT(calls, ElementsAre());
}

TEST_F(JugglerTest, ATimerFiresOnItsStepAndCanBeStartedAfterAPurge) {
    // 700ms are 42 steps. The restart at 200, after the purge at 130, therefore fires at 242.
    const auto timer = make<Timer>(*nested, 700ms, 1);
    timer->onTick = note();
    timer->start();
    advance(100);
    timer->restart();
    advance(30);
    EXPECT_DOUBLE_EQ(timer->elapsed().count(), 0.5);
    nested->purge();
    advance(70);
    timer->restart();
    advance(100);
    EXPECT_THAT(calls, ElementsAre(42, 242));
}

TEST_F(JugglerTest, ATweenReadsItsStartAfterTheDelayAndEndsWithItsTarget) {
    auto quad = make<Quad>(10, 10, BLACK);
    startTween(*nested, *quad, {{.x = 200}, 1s, 1s, note()});
    startTween(*nested, *quad, {{.y = 200}, 5s, 0s, note()});
    advance(60);
    // Changed at the end of the delay: halfway from 100 to 200 is 150, while a start read at step
    // 0 would give another value.
    quad->x = 100;
    advance(30);
    EXPECT_DOUBLE_EQ(quad->x, 150);
    advance(30);
    EXPECT_EQ(quad->x, 200);
    quad = nullptr;
    advance(300);
    EXPECT_THAT(calls, ElementsAre(120));
}

} // namespace
} // namespace engine
