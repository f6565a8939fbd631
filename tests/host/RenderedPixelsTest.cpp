/*
 * Draws small stages with the real renderer into an offscreen surface and compares the pixels it
 * reads back with colours worked out by hand. `draw` takes the stage through its quads to
 * `picture`, and `shows` looks only at `picture`, so each change to the stage needs a new `draw`
 * before it can be checked.
 */
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sheets.h"
#include "host/drive/OffscreenSurface.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

constexpr int WIDTH = 400, HEIGHT = 300;

class RenderedPixelsTest : public ::testing::Test {
protected:
    RenderedPixelsTest() { makeContext(); }

    void makeContext() {
        // The old renderer goes while its context still exists, and the new one is made only once
        // there is a new context to make it in.
        renderer.reset();
        surface.emplace(WIDTH, HEIGHT);
        renderer.emplace();
    }
    void draw() {
        std::vector<DrawQuad> quads;
        stage->collect(quads);
        renderer->draw(quads, stage->color, {stage->area(), WIDTH, HEIGHT});
        picture = Renderer::readPixels(WIDTH, HEIGHT);
    }
    ::testing::AssertionResult shows(int x, int y, Pixel wanted, int tolerance = 1) const {
        // Four bytes a pixel, row after row.
        const std::uint8_t* pixel = &picture.pixels[(std::size_t(y) * WIDTH + x) * 4];
        if (std::equal(wanted.begin(), wanted.end(), pixel, [=](int a, int b) { return std::abs(a - b) <= tolerance; }))
            return ::testing::AssertionSuccess();
        // The plus signs turn bytes into ints, which would otherwise print as characters.
        return ::testing::AssertionFailure() << "at " << x << ',' << y << " is " << +pixel[0] << ' ' << +pixel[1] << ' '
                                             << +pixel[2] << ' ' << +pixel[3];
    }

    // Declared before the renderer, so that the context outlives it.
    std::optional<host::OffscreenSurface> surface;
    std::optional<Renderer> renderer;
    Ref<Stage> stage = make<Stage>(WIDTH, HEIGHT);
    platform::Bitmap picture;
};

TEST_F(RenderedPixelsTest, BlendsPremultipliedPicturesInOrderBetweenBars) {
    // The square stage is scaled by 3 to 300 pixels and centred in 400, which leaves a black bar
    // of 50 on either side.
    stage = make<Stage>(100, 100);
    stage->color = WHITE;
    stage->addChild(make<Image>(plainTexture(50, 50, {128, 0, 0, 128})));
    stage->addChild(make<Quad>(100, 25, 0x0000FF))->alpha = 0.5;
    draw();
    EXPECT_TRUE(shows(49, 10, {0, 0, 0, 255}));
    // Half-transparent red over white gives 255, 127, 127. Half of that and half blue give 127,
    // 63, 191. In the opposite order the result would differ.
    EXPECT_TRUE(shows(50, 10, {127, 63, 191, 255}));
    // The last pixel of the red picture, whose 50 units end at x = 50 + 150 and y = 150. The next
    // pixel on the diagonal is bare stage.
    EXPECT_TRUE(shows(199, 149, {255, 127, 127, 255}));
    EXPECT_TRUE(shows(200, 150, {255, 255, 255, 255}));
    EXPECT_TRUE(shows(350, 150, {0, 0, 0, 255}));
}

TEST_F(RenderedPixelsTest, AColourOverTheWholeStageTintsWhatIsBeneathItAndNothingElse) {
    stage = make<Stage>(100, 100);
    stage->color = WHITE;
    stage->addChild(make<Image>(plainTexture(50, 50, {128, 0, 0, 128})));
    stage->addChild(make<Quad>(100, 100, 0x0000FF))->alpha = 0.5;
    stage->addChild(make<Quad>(10, 10, 0x00FF00))->moveTo({80, 80});
    draw();
    EXPECT_TRUE(shows(80, 30, {127, 63, 191, 255}));
    EXPECT_TRUE(shows(275, 30, {127, 127, 255, 255}));
    // The green square is added after the tint and covers x from 290 to 319 and y from 240 to 269.
    // It must stay pure green.
    EXPECT_TRUE(shows(305, 255, {0, 255, 0, 255}));
    // The tint covers the stage but must not spill into the bars.
    EXPECT_TRUE(shows(10, 150, {0, 0, 0, 255}));
    EXPECT_TRUE(shows(390, 150, {0, 0, 0, 255}));
}

TEST_F(RenderedPixelsTest, TrimmingWrappingAndMirroringChangeNoPixel) {
    // Neither side is a power of two. Hills with a hole in them, and stray dots in the sky.
    constexpr int TILE = 250;
    const auto hills = [](int x, int y) {
        const bool isHole = x > 60 && x < 200 && y > 180 && y < 220;
        return (y > 100 + x / 5 && !isHole) || (x % 97 == 0 && y % 31 == 0) ? Pixel{std::uint8_t(x), 200, 0, 255}
                                                                            : CLEAR;
    };
    const auto sky = [](int x, int y) { return Pixel{0, std::uint8_t(x / 2), std::uint8_t(y / 2), 255}; };
    stage->addChild(make<Image>(paintedTexture(WIDTH, HEIGHT, sky)));
    Texture row = paintedTexture(TILE, HEIGHT, hills);
    row.sheet->repeats = true;
    const auto image = stage->addChild(make<Image>(row));
    // Starts at -6.2, which wraps to 0.8 of the tile, or column 200, and spans 1.6 tiles, or 400
    // columns.
    image->textureCoordinates = {-7 + 200.0 / TILE, 0, double(WIDTH) / TILE, 1};

    for (const bool isMirrored : {false, true}) {
        image->x = isMirrored ? WIDTH : 0;
        // Stretches the 250 units of the tile over the 400 pixels of the screen, so one texel
        // falls on one pixel. A negative scale draws leftwards, hence the start at the right edge.
        image->scaleX = (isMirrored ? -1.0 : 1.0) * WIDTH / TILE;
        draw();
        for (int i = 0; i < WIDTH * HEIGHT; ++i) {
            const int x = i % WIDTH, y = i / WIDTH;
            // The expected column, worked out apart from the renderer: pixel 0 shows column 200,
            // or when mirrored (399 + 200) % 250 = 99.
            const Pixel front = hills(((isMirrored ? WIDTH - 1 - x : x) + 200) % TILE, y);
            ASSERT_TRUE(shows(x, y, front == CLEAR ? sky(x, y) : front));
        }
    }
}

TEST_F(RenderedPixelsTest, ThinLinesDontShimmerAtAQuarterOfTheirSize) {
    const auto image =
        stage->addChild(make<Image>(paintedTexture(200, 40, [](int x, int) { return x % 4 ? CLEAR : RED; })));
    image->scaleX = image->scaleY = 0.25;
    // Moves the lines by an eighth of a pixel at a time. One column in four is red, so wherever
    // they fall a pixel should average 255 / 4, about 64.
    for (image->x = 0; image->x < 1; image->x += 0.125) {
        draw();
        EXPECT_TRUE(shows(20, 5, {64, 0, 0, 255}, 4));
    }
}

TEST_F(RenderedPixelsTest, PacksSheetsIntoSixteenBits) {
    const Texture texture = plainTexture(3, 3, {250, 120, 20, 255});
    texture.sheet->isPacked16 = true;
    stage->addChild(make<Image>(texture));
    draw();
    // Four bits a channel leave multiples of 17: 250 becomes 15 * 17, 120 becomes 7 * 17 and 20
    // becomes 17.
    EXPECT_TRUE(shows(2, 2, {255, 119, 17, 255}, 0));
}

TEST_F(RenderedPixelsTest, SheetsComeBackInANewContextAndGoWithTheirLastPicture) {
    const auto red = stage->addChild(make<Image>(plainTexture(10, 10, RED)));
    auto hidden = make<Image>(plainTexture(10, 10, GREEN));
    // The green picture isn't on the stage, so `draw` would never upload it.
    renderer->upload(*hidden->texture.sheet);
    draw();

    // Both textures are lost with the old context. Only the red one is drawn, and so made, again.
    makeContext();
    draw();
    // Its old texture had the name that the red one has now.
    hidden = {};
    draw();
    EXPECT_TRUE(shows(5, 5, RED));
    EXPECT_EQ(renderer->sheetCount(), 1);
    // Dropping the last reference to the sheet must take it off the renderer's count without
    // another `draw`.
    red->texture = {};
    EXPECT_EQ(renderer->sheetCount(), 0);
}

} // namespace
} // namespace engine::testing
