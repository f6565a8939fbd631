/*
 * Tests how Batcher turns the quads of a stage into few batches and little filled area. Each test
 * builds a scene, and frame() collects its quads and batches them. Two measures tell the result:
 * the number of batches, and the area filled in relation to the 800 by 400 stage. Washes, which
 * are see-through quads over the whole stage, must fold into the batches beneath them instead of
 * filling any area.
 */
#include "engine/render/Batcher.h"

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/render/Sheets.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

class BatcherTest : public ::testing::Test {
protected:
    Ref<Image> place(const Texture& texture, Point position = {}) {
        auto image = stage->addChild(make<Image>(texture));
        image->moveTo(position);
        return image;
    }
    const Frame& frame() {
        quads.clear();
        stage->collect(quads);
        return batcher.build(quads, stage->area());
    }
    // 1 means that as many pixels are filled as the stage has; drawing over them again adds to it.
    double screensFilled() { return frame().filledArea / (800 * 400); }

    Ref<Stage> stage = make<Stage>(800, 400);
    std::vector<DrawQuad> quads;
    Batcher batcher;
};

TEST_F(BatcherTest, JoinsPicturesOfOneSheetUnlessSomethingLiesBetweenThem) {
    const Texture soldier = plainTexture(20, 20, RED), flash = plainTexture(20, 20, BLUE);
    for (int i = 0; i < 10; ++i) {
        place(soldier, {i * 50.0, 0});
        // Each flash covers part of its own soldier but of no other, so all soldiers can be drawn
        // first and all flashes after them: two batches.
        place(flash, {i * 50.0 + 5, 5});
    }
    EXPECT_EQ(frame().batches.size(), 2);
    // Lies over the first flash, so it can't join the earlier soldiers without slipping beneath
    // it.
    place(soldier, {10, 10});
    EXPECT_EQ(frame().batches.size(), 3);
}

TEST_F(BatcherTest, LeavesOutTheInsideOfAFrame) {
    // The border takes 320000 - 760 * 360 = 46400 pixels, about 0.15 of the stage. The limit of
    // 0.25 leaves room for a coarser cut.
    place(
        paintedTexture(800, 400, [](int x, int y) { return x < 20 || x >= 780 || y < 20 || y >= 380 ? RED : CLEAR; }));
    EXPECT_LT(screensFilled(), 0.25);
}

TEST_F(BatcherTest, LeavesOutWhatOpaqueGroundCovers) {
    stage->addChild(make<Quad>(800, 400, WHITE));
    Texture ground = paintedTexture(300, 400, [](int, int y) { return y > 100 ? GREEN : CLEAR; });
    ground.sheet->repeats = true;
    std::vector<Ref<Image>> rows;
    for (int i = 0; i < 4; ++i) {
        rows.push_back(place(ground, {0, i * 50.0}));
        rows.back()->setWidth(800);
        // Starts inside the texture and runs on past its edge, so the opaque part has to be found
        // across the repeats.
        rows.back()->textureCoordinates = {0.3, 0, 2.5, 1};
    }
    EXPECT_LT(screensFilled(), 1.25);
    // Rows that let the ground shine through hide nothing. Their painted parts on the stage are
    // 299, 249, 199 and 149 lines high, 896 / 400 = 2.24 stages, and the white quad adds 1.
    for (const Ref<Image>& row : rows)
        row->alpha = 0.9;
    EXPECT_GT(screensFilled(), 3);
}

Ref<Quad> addWash(Stage& stage, Color color, double alpha, double width = 800) {
    auto wash = stage.addChild(make<Quad>(width, 400, color));
    wash->alpha = alpha;
    return wash;
}

TEST_F(BatcherTest, FoldsWashesIntoWhatIsDrawnBeforeThem) {
    const Texture soldier = plainTexture(20, 20, RED);
    place(soldier);
    addWash(*stage, 0xFF0000, 0.3);
    place(soldier, {100, 0});
    addWash(*stage, 0x0000FF, 0.5);
    place(soldier, {200, 0});

    const Frame& drawn = frame();
    // Alpha is rounded to a byte: 0.3 * 255 = 76.5 becomes 77, and 127.5 becomes 128. The colours
    // are already multiplied by alpha, so a pure red has its alpha as its red.
    const Wash red{{77 / 255.0F, 0, 0}, 77 / 255.0F}, blue{{0, 0, 128 / 255.0F}, 128 / 255.0F};
    const float under = 1 - blue.alpha;
    // The later wash lies on top and dims the earlier one by what it lets through.
    const Wash both{{under * red.color[0], 0, blue.color[2]}, blue.alpha + under * red.alpha};
    // Just the three soldiers; the two washes fill nothing.
    EXPECT_DOUBLE_EQ(drawn.filledArea, 3 * 20 * 20);
    // One sheet, but no batch reaches past a wash.
    ASSERT_EQ(drawn.batches.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // The first soldier lies beneath both washes, the second beneath the blue one only, the
        // third beneath none.
        const Wash expected = std::array{both, blue, Wash{}}[i];
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_FLOAT_EQ(drawn.batches[i].wash.color[channel], expected.color[channel]) << i;
        EXPECT_FLOAT_EQ(drawn.batches[i].wash.alpha, expected.alpha) << i;
    }
    // The background is under everything, so it gets the same washes as the first batch.
    EXPECT_EQ(drawn.backgroundWash, drawn.batches[0].wash);
}

TEST_F(BatcherTest, DrawsWhatIsNoWash) {
    // Each case misses being a wash by one condition: a single pixel of width, an alpha below 1,
    // or a plain colour.
    const struct {
        const char* name;
        double width, alpha;
        bool isTextured;
    } cases[] = {
        {"narrower than the stage", 799, 0.3, false},
        {"opaque", 800, 1, false},
        {"a picture", 800, 0.3, true},
    };
    for (const auto& one : cases) {
        // Clears away the last case's quad, as the checks expect a single batch.
        stage->removeChildren();
        if (one.isTextured) {
            const Ref<Image> picture = place(plainTexture(800, 400, RED));
            picture->alpha = one.alpha;
        } else {
            addWash(*stage, 0xFF0000, one.alpha, one.width);
        }
        const Frame& drawn = frame();
        EXPECT_DOUBLE_EQ(drawn.filledArea, one.width * 400) << one.name;
        ASSERT_EQ(drawn.batches.size(), 1) << one.name;
        // An empty wash on both the batch and the background shows that the quad was drawn and not
        // folded in as well.
        EXPECT_EQ(drawn.batches[0].wash, Wash{}) << one.name;
        EXPECT_EQ(drawn.backgroundWash, Wash{}) << one.name;
    }
}

} // namespace
} // namespace engine::testing
