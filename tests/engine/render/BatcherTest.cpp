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
    double screensFilled() { return frame().filledArea / (800 * 400); }

    Ref<Stage> stage = make<Stage>(800, 400);
    std::vector<DrawQuad> quads;
    Batcher batcher;
};

TEST_F(BatcherTest, JoinsPicturesOfOneSheetUnlessSomethingLiesBetweenThem) {
    const Texture soldier = plainTexture(20, 20, RED), flash = plainTexture(20, 20, BLUE);
    for (int i = 0; i < 10; ++i) {
        place(soldier, {i * 50.0, 0});
        place(flash, {i * 50.0 + 5, 5});
    }
    EXPECT_EQ(frame().batches.size(), 2);
    place(soldier, {10, 10});
    EXPECT_EQ(frame().batches.size(), 3);
}

TEST_F(BatcherTest, LeavesOutTheInsideOfAFrame) {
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
        rows.back()->textureCoordinates = {0.3, 0, 2.5, 1};
    }
    EXPECT_LT(screensFilled(), 1.25);
    for (const Ref<Image>& row : rows)
        row->alpha = 0.9;
    EXPECT_GT(screensFilled(), 3);
}

} // namespace
} // namespace engine::testing
