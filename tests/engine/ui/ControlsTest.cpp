/*
 * Drives scroll containers, lists and text inputs as a player would: touches, wheel turns and text
 * edits go in through the runtime, and `step` lets time pass. A control has to be on the stage
 * before it is touched. The tests then compare the scroll position, the texts found on the stage
 * or the focus events.
 */
#include "engine/ui/List.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextInput.h"
#include "support/AssetRig.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using enum TouchPhase;
using enum platform::TextEdit::Kind;

class ControlsTest : public support::AssetRig {
protected:
    void step(int count) {
        while (count-- > 0)
            runtime.step();
    }
    void touch(TouchPhase phase, double x, double y = 10, int finger = 0) { runtime.touch({finger, phase, x, y}); }

    /// 300 wide, over ten items of 80 with gaps of 20: it can scroll by 680.
    Ref<ScrollContainer> addStrip() {
        const auto strip = runtime.stage().addChild(make<ScrollContainer>(300, 50, 20));
        for (int i = 0; i < 10; ++i)
            strip->addItem(make<Quad>(80, 50, WHITE));
        return strip;
    }

    static void collectTexts(const DisplayObject& object, std::vector<std::string>& texts) {
        // Empty fields are passed over, so a test lists only texts that can be read.
        if (const auto* field = dynamic_cast<const TextField*>(&object); field && !field->text().empty())
            texts.push_back(field->text());
        if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
            for (const Ref<DisplayObject>& child : sprite->children())
                collectTexts(*child, texts);
    }
    std::vector<std::string> textsOnStage() const {
        std::vector<std::string> texts;
        collectTexts(runtime.stage(), texts);
        // Sorted as text, not as numbers: "10" would come before "2".
        std::sort(texts.begin(), texts.end());
        return texts;
    }
};

TEST_F(ControlsTest, ItemsAreLaidOutByTheBoundsThatTheyHaveOnTheStage) {
    struct LateItem : Sprite {
        // The item has no size until it reaches the stage, and its content then lies left of and
        // above its own origin. The second item must still start at 200 + 20 = 220 with its top at
        // 0.
        void onAddedToStage() override { addChild(make<Quad>(200, 30, WHITE))->moveTo({-100, -15}); }
    };
    const auto strip = make<ScrollContainer>(300, 50, 20);
    const auto second = make<LateItem>();
    strip->addItem(make<LateItem>());
    strip->addItem(second);
    runtime.stage().addChild(strip);
    EXPECT_EQ(second->stageBounds(), (Rect{220, 0, 200, 30}));

    // Both targets lie outside the range and are held to its ends. The items take 420 of a view of
    // 300, so the last one ends at 300.
    strip->scrollTo(5000);
    EXPECT_EQ(second->stageBounds().right(), 300);
    strip->scrollTo(-50, 0.5s);
    // The glide has to survive a purge of the runtime's juggler: it is under way after 15 steps
    // and done after 30.
    runtime.juggler().purge();
    step(15);
    EXPECT_GT(strip->scrollPosition(), 0);
    step(15);
    EXPECT_EQ(strip->scrollPosition(), 0);
}

TEST_F(ControlsTest, OneFingerDragsOnceItHasLeftTheTapAndEvenFromAGap) {
    const auto strip = addStrip();
    // The items repeat every 100 and are 80 wide, so 290 lies in a gap. Nine pixels still count as
    // a tap, but once the drag begins they are included: 290 - 190 = 100.
    touch(Began, 290);
    touch(Moved, 281);
    EXPECT_EQ(strip->scrollPosition(), 0);
    // A second finger moves by 100 while the first is down, and adds nothing.
    touch(Began, 100, 10, 1);
    touch(Moved, 0, 10, 1);
    touch(Moved, 190);
    EXPECT_EQ(strip->scrollPosition(), 100);
    step(30);
    touch(Ended, 190);
    step(30);
    EXPECT_EQ(strip->scrollPosition(), 100) << "a finger that had come to rest throws nothing";
}

TEST_F(ControlsTest, AThrowRunsOnUntilItIsCaughtAndTheWheelStopsAtTheEnd) {
    const auto strip = addStrip();
    touch(Began, 290);
    // Five moves of 20, one in each step, leave the finger with speed when it lifts at a scroll
    // position of 100.
    for (double x = 270; x >= 190; x -= 20) {
        touch(Moved, x);
        step(1);
    }
    touch(Ended, 190);
    step(5);
    const double caughtAt = strip->scrollPosition();
    EXPECT_GT(caughtAt, 150);
    // Touching stops the throw, and cancelling that touch starts no new one.
    touch(Began, 100);
    touch(Cancelled, 100);
    step(60);
    EXPECT_EQ(strip->scrollPosition(), caughtAt);

    for (int i = 0; i < 8; ++i)
        runtime.wheel({100, 10}, 1);
    step(60);
    EXPECT_EQ(strip->scrollPosition(), 680);
    EXPECT_FALSE(strip->isScheduled());
}

TEST_F(ControlsTest, AListBuildsOnlyTheRowsInViewAndKeepsTheFingerAsTheyGo) {
    std::vector<ListRow> rows;
    for (int i = 0; i < 1000; ++i)
        rows.push_back({.text = std::to_string(i)});
    const auto list = runtime.stage().addChild(make<List>(400, 120, TextStyle{}, rows));
    EXPECT_THAT(textsOnStage(), ElementsAre("0", "1", "2"));

    // The first move scrolls by 200, which takes the touched row out of the list. The drag must go
    // on to 410 in all, where four rows are partly or fully in view.
    touch(Began, 100, 100);
    touch(Moved, 100, -100);
    touch(Ended, 100, -310);
    EXPECT_THAT(textsOnStage(), ElementsAre("10", "11", "12", "13"));

    list->scrollToRow(500, 0s);
    // A row asked for is placed in the middle where there is room, while row 999 ends up last in
    // view.
    EXPECT_THAT(textsOnStage(), ElementsAre("499", "500", "501"));
    list->scrollToRow(999, 2s);
    step(120);
    EXPECT_THAT(textsOnStage(), ElementsAre("997", "998", "999"));
}

TEST_F(ControlsTest, AnInputTakesWholeValidCharactersAndOnlyWhileItHasTheFocus) {
    const auto input = runtime.stage().addChild(make<TextInput>(200, 40, "a"));
    std::string events;
    input->onFocusIn = {input.get(), [&] { events += "in "; }};
    input->onFocusOut = {input.get(), [&] { events += "out "; }};
    runtime.editText({Insert, "early"});

    // The second tap finds the input focused already, so it adds no further "in".
    for (int i = 0; i < 2; ++i) {
        touch(Began, 50);
        touch(Ended, 50);
    }
    // Dropped are the line break, a byte that never occurs in UTF-8 and a surrogate encoded in
    // three bytes. The backspace that follows removes all four bytes of the emoji.
    runtime.editText({Insert, "ż\n\xFF\xED\xA0\x80 😀"});
    EXPECT_THAT(textsOnStage(), ElementsAre("aż 😀"));
    runtime.editText({Backspace});
    EXPECT_EQ(input->text(), "aż ");
    runtime.editText({ReplaceAll, ""});
    runtime.editText({Backspace});
    runtime.editText({Finish});
    runtime.editText({Insert, "late"});
    EXPECT_EQ(input->text(), "");

    input->setFocus();
    // Leaving the stage gives up the focus, which sends the last "out" and clears `onTextEdit`.
    input->removeFromParent();
    EXPECT_EQ(events, "in out in out ");
    EXPECT_FALSE(runtime.onTextEdit);
}

} // namespace
} // namespace engine
