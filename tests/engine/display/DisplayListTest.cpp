/*
 * Tests the display tree without drawing: bounds, touches, stage events, clipping and the timing
 * of clips. The fixture puts one screen on a stage of 1000 by 500 and feeds touches through a
 * processor bound to that stage. Buttons write the phases they hear into a list, and picture()
 * returns the quads that the stage would have drawn.
 */
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/input/TouchProcessor.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

class DisplayListTest : public testing::Test {
protected:
    // The handler keeps a reference to the list, which therefore has to outlive the button; the
    // tests pass members of the fixture.
    Ref<Quad> addButton(Sprite& parent, double x, std::vector<TouchPhase>& heard) {
        auto button = parent.addChild(make<Quad>(100, 100, BLACK));
        button->x = x;
        button->onTouch = {stage.get(), [&heard](Touch& touch) { heard.push_back(touch.phase); }};
        return button;
    }
    std::vector<DrawQuad> picture() const {
        std::vector<DrawQuad> quads;
        stage->collect(quads);
        return quads;
    }

    Ref<Stage> stage = make<Stage>(1000, 500);
    Ref<Sprite> screen = stage->addChild(make<Sprite>());
    // Refers to the stage, so it must be declared after it.
    TouchProcessor touches{*stage};
    std::vector<TouchPhase> left, right;
};

TEST_F(DisplayListTest, BoundsCountHiddenChildrenAndFollowMirrorAndPivot) {
    screen->addChild(make<Quad>(40, 10, BLACK));
    const auto hidden = screen->addChild(make<Quad>(20, 30, BLACK));
    hidden->visible = false;
    hidden->x = 40;
    screen->scaleX = -1;
    screen->pivot = {10, 0};
    screen->x = 200;
    // The children span 60 by 30, the hidden one included, so a width of 120 doubles the scale to
    // -2 and keeps the mirroring. With the pivot, a local x lands at 200 - 2 * (x - 10): 0 goes to
    // 220 and 60 to 100.
    screen->setWidth(120);
    EXPECT_EQ(screen->bounds(), (Rect{100, 0, 120, 30}));
    EXPECT_EQ(hidden->stageBounds(), (Rect{100, 0, 40, 30}));
    // Stage x 100 is 60 on the screen, less the child's own 40.
    EXPECT_DOUBLE_EQ(hidden->globalToLocal({100, 0}).x, 20);
}

TEST_F(DisplayListTest, EachFingerStaysWithTheObjectThatItBeganOn) {
    // A button that can't be seen still hears touches.
    addButton(*screen, 0, left)->alpha = 0;
    addButton(*screen, 200, right);
    touches.process({1, Began, 50, 50});
    touches.process({2, Began, 250, 50});
    // Finger 1 is now over the right button, but the left one goes on hearing it.
    touches.process({1, Moved, 250, 50});
    touches.process({1, Ended, 250, 50});
    // Only finger 2 is still down, so only the right button hears a cancel, and the end that
    // follows reaches nobody.
    touches.cancelAll();
    touches.process({2, Ended, 250, 50});
    EXPECT_THAT(left, ElementsAre(Began, Moved, Ended));
    EXPECT_THAT(right, ElementsAre(Began, Cancelled));
}

TEST_F(DisplayListTest, AReleaseOnSomethingThatCanNoLongerBeTouchedIsACancel) {
    addButton(*screen, 0, left);
    touches.process({1, Began, 50, 50});
    // Set on the parent, which is enough to keep the button from being touched.
    screen->touchable = false;
    touches.process({1, Ended, 50, 50});
    EXPECT_THAT(left, ElementsAre(Began, Cancelled));
}

TEST_F(DisplayListTest, AButtonMayDestroyItsOwnScreen) {
    // A handle doesn't keep the screen alive, so it tells at the end whether the screen is gone.
    const Handle<Sprite> watched = screen;
    Sprite* self = screen.get();
    std::size_t childrenSeen = 0;
    screen->addChild(make<Quad>(100, 100, BLACK))->onTouch = {self, [&, self](Touch&) {
                                                                  self->removeFromParent();
                                                                  childrenSeen = self->children().size();
                                                              }};
    // Leaves the stage as the only owner, so removeFromParent() in the handler gives up the last
    // reference. The screen must still last until the handler returns, as its children are read
    // after that.
    screen = nullptr;
    touches.process({1, Began, 50, 50});
    touches.process({1, Ended, 50, 50});
    EXPECT_EQ(childrenSeen, 1U);
    EXPECT_FALSE(watched);
}

TEST_F(DisplayListTest, StageEventsRunInsideTheAddAndRemoveOfAnAncestor) {
    struct Counter : Sprite {
        void onAddedToStage() override { ++added; }
        void onRemovedFromStage() override { ++removed; }
        int added = 0, removed = 0;
    };
    const auto group = make<Sprite>();
    const auto counter = group->addChild(make<Counter>());
    screen->addChild(group);
    // Adding a child again to the parent it already has must not count as a second arrival.
    screen->addChild(group);
    EXPECT_EQ(counter->added, 1);
    screen->dispose();
    EXPECT_EQ(counter->removed, 1);
    // Disposing of the screen takes the group off the stage but leaves it whole, as the test still
    // holds it.
    EXPECT_EQ(counter->parent(), group.get());
}

TEST_F(DisplayListTest, AClipCutsAMirroredPictureOnTheRightSide) {
    const Texture texture{make<Sheet>(nullptr), {0, 0, 1, 1}, {0, 0, 100, 100}, 100, 100};
    const auto image = screen->addChild(make<Image>(texture));
    // Mirrored about x 100, the picture covers 0 to 100 with its right edge on the left. The
    // clip's 25 units therefore show the texture from 1 back to 0.75, hence the width of -0.25.
    image->scaleX = -1;
    image->x = 100;
    screen->clipRect = Rect{0, 0, 25, 50};
    // The flattened picture stays although its image is disposed of. Only unflatten() has the
    // children collected again.
    screen->flatten();
    image->dispose();
    ASSERT_EQ(picture().size(), 1U);
    EXPECT_EQ(picture()[0].box, (Rect{0, 0, 25, 50}));
    EXPECT_EQ(picture()[0].coordinates, (Rect{1, 0, -0.25, 0.5}));
    screen->unflatten();
    EXPECT_TRUE(picture().empty());
}

TEST_F(DisplayListTest, AClipCompletesEachLoopAndOnlyOnceWithoutLooping) {
    // 6 frames at 12 a second last half a second, which is 30 steps.
    const auto clip = make<MovieClip>(std::vector<Texture>(6), 12);
    std::vector<int> completions;
    int step = 0;
    clip->onComplete = {clip.get(), [&] { completions.push_back(step); }};
    for (step = 1; step <= 200; ++step) {
        // Looping ends after step 69, in the middle of the third round. That round still completes
        // at 90, and then the clip rests on its last frame.
        clip->loop = step < 70;
        clip->advanceTime();
    }
    EXPECT_THAT(completions, ElementsAre(30, 60, 90));
    EXPECT_EQ(clip->currentFrame(), 5U);
}

} // namespace
} // namespace engine
