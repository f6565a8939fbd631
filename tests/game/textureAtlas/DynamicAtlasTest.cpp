/*
 * Builds small symbols out of text and checks how they are laid out on a sheet, described and
 * drawn. `box` and `frame` give pieces of markup that nest, and `symbol` writes them into a
 * manifest and instantiates the result. From there `each` looks only at the layout, while `view`
 * goes on to a texture whose pixels can be made. The sizes are chosen so that places and colours
 * can be worked out by hand.
 */
#include "game/textureAtlas/DynamicAtlas.h"

#include "support/AssetRig.h"

namespace game {
namespace {

using engine::Rect;
using testing::ElementsAre;

// Red, green, blue and alpha from the highest byte down, with the colours multiplied by alpha:
// blue at alpha 128 reads as 0x00008080.
constexpr std::uint32_t RED = 0xFF0000FF;

class DynamicAtlasTest : public support::AssetRig {
protected:
    std::string box(int width, int height, const std::string& attributes = "", const std::string& filters = "") {
        const std::string w = std::to_string(width), h = std::to_string(height);
        // The file holds just the two sizes, such as "10 4" in 'symbols/10x4', so boxes of the
        // same size can share it.
        files.contents["symbols/" + w + 'x' + h] = w + ' ' + h;
        return "<shape name='view' file='" + w + 'x' + h + "' width='" + w + "' height='" + h + "' " + attributes +
               '>' + filters + "</shape>";
    }
    static std::string frame(const std::string& content, const std::string& label = "") {
        return "<frame label='" + label + "'>" + content + "</frame>";
    }
    engine::VectorClip symbol(const std::string& content) {
        // Each call replaces the manifest and reads it with a new library, so a damaged one fails
        // here.
        files.contents["symbols/manifest.xml"] = "<symbols><symbol name='thing'>" + content + "</symbol></symbols>";
        return engine::VectorLibrary(files).instantiate("thing");
    }
    // Takes a pointer to a member, so that one helper can list any single field of the items in
    // layout order.
    template <class Field>
    std::vector<Field> each(Field TextureItem::*field, const std::string& content, const AtlasOptions& options = {}) {
        std::vector<Field> values;
        for (const TextureItem& item : DynamicAtlas::layoutChildren(symbol(content), options))
            values.push_back(item.*field);
        return values;
    }
    engine::Texture view(const std::string& content, const AtlasOptions& options = {}) {
        return DynamicAtlas::fromMovieClipContainer(symbol(content), options).getTextures("view").at(0);
    }
};

TEST_F(DynamicAtlasTest, PacksRowsInDrawingOrder) {
    // Items stand one texel apart. The third would end at 901 + 901 + 300 = 2102, beyond 2048, and
    // so starts a row at 30 + 1 = 31.
    EXPECT_THAT(each(&TextureItem::place, box(900, 10) + box(900, 30) + box(300, 5)),
                ElementsAre(Rect{0, 0, 900, 10}, Rect{901, 0, 900, 30}, Rect{0, 31, 300, 5}));
    // 1 + 1 + 2046 fills the row exactly. The wider box gets a row of its own, and an empty clip
    // still takes one texel.
    EXPECT_THAT(each(&TextureItem::place, box(1, 1) + box(2046, 2) + box(2049, 3) + "<clip/>"),
                ElementsAre(Rect{0, 0, 1, 1}, Rect{2, 0, 2046, 2}, Rect{0, 3, 2049, 3}, Rect{0, 7, 1, 1}));
}

TEST_F(DynamicAtlasTest, NamesAndLabelsTheFramesOfTheChildrenOnTheFirstFrame) {
    const std::string first =
        "<clip name='a'>" + frame("", "in") + frame("") + frame("", "out") + frame("") + "</clip>";
    const std::string second = "<clip name='b'>" + frame("", "out") + frame("", "in") + "</clip>";
    // The box on the second frame must not turn up among the items.
    const std::string content = frame(first + second) + frame(box(1, 1));
    EXPECT_THAT(each(&TextureItem::textureName, content),
                ElementsAre("a_00000", "a_00001", "a_00002", "a_00003", "b_00000", "b_00001"));
    // In clip b "out" stands before "in" and comes out empty, whereas in clip a it follows "in"
    // and is kept.
    EXPECT_THAT(each(&TextureItem::frameName, content), ElementsAre("in", "", "out", "", "", "in"));
}

TEST_F(DynamicAtlasTest, BoundsCheckingKeepsTheFramesOfAClipInRegister) {
    // The frames cover 5 to 15 and 25 to 29 across, 5 to 15 and -5 to 15 down. Together that is 24
    // by 20, in which the first frame lies 10 down and the second 20 across.
    const std::string clip = "<clip name='view'>" + frame(box(10, 10, "matrix='1 0 0 1 5 5'"), "a&amp;b") +
                             frame(box(4, 20, "matrix='1 0 0 1 25 -5'")) + "</clip>";
    const std::string content = clip + box(3, 3, "matrix='1 0 0 1 7.5 8'");
    EXPECT_EQ(DynamicAtlas::describe(DynamicAtlas::layoutChildren(symbol(content), {.checkBounds = true})),
              R"(<TextureAtlas imagePath="atlas.png">
<SubTexture name="view_00000" x="0" y="0" width="10" height="10" frameX="0" frameY="-10" frameWidth="24" frameHeight="20" frameLabel="a&amp;b"/>
<SubTexture name="view_00001" x="11" y="0" width="4" height="20" frameX="-20" frameY="0" frameWidth="24" frameHeight="20"/>
<SubTexture name="view_00000" x="16" y="0" width="3" height="3" frameX="-7" frameY="-8" frameWidth="0" frameHeight="0"/>
</TextureAtlas>
)");
    EXPECT_EQ(view(clip, {.checkBounds = true}).content, (Rect{0, 10, 10, 10}));
    EXPECT_EQ(view(clip).width, 10);

    const platform::Bitmap sheet = view(clip).sheet->makePixels(2048);
    // Column 10 is the gap between the two frames, and (14, 19) is the last texel of the second.
    EXPECT_EQ(colorAt(sheet, 10, 0), 0u);
    EXPECT_EQ(colorAt(sheet, 14, 19), RED);
}

TEST_F(DynamicAtlasTest, ScalesTurnsAndSurroundsAChild) {
    // A quarter turn makes 4 by 10 out of 10 by 4. Doubled and with a margin of 3 on each side,
    // that is 8 + 6 = 14 by 20 + 6 = 26, and the shift by 50 has no effect on it.
    const engine::Texture turned = view(box(10, 4, "matrix='0 1 -1 0 50 50'"), {.scaleFactor = 2, .margin = 3});
    EXPECT_EQ(turned.content, (Rect{0, 0, 14, 26}));
    const platform::Bitmap pixels = turned.sheet->makePixels(2048);
    EXPECT_EQ(colorAt(pixels, 2, 3), 0u);
    EXPECT_EQ(colorAt(pixels, 3, 3), RED);
    EXPECT_EQ(colorAt(pixels, 10, 22), RED);
    EXPECT_EQ(colorAt(pixels, 11, 22), 0u);

    // The scale is a rounded quotient, so the product can lie a hair off the whole number. It must
    // not gain or lose a texel by that.
    for (int screen = 800; screen < 1000; ++screen)
        EXPECT_EQ(view(box(1136, 1), {.scaleFactor = screen / 1136.0}).width, screen);
}

TEST_F(DynamicAtlasTest, FiltersGrowWithTheScaleAndGetRoomToSpill) {
    const auto pixels = [&](const std::string& filter) {
        return view(box(10, 10, "", filter), {.scaleFactor = 2}).sheet->makePixels(2048);
    };
    const platform::Bitmap blurred = pixels("<blur blurX='4' blurY='0'/>");
    // The blur of 4 becomes 8, with 4 texels of room on each side of the 20. The outermost texel
    // averages nine, one of them red: 255 / 9 = 28 = 0x1C.
    EXPECT_EQ(blurred.width, 28);
    EXPECT_EQ(colorAt(blurred, 0, 0), 0x1C00001C);
    EXPECT_EQ(colorAt(blurred, 8, 0), RED);

    const platform::Bitmap shadowed = pixels("<shadow distance='5' angle='180' color='0 0 255 128'/>");
    // The distance of 5 becomes 10, and the angle points left. The box therefore starts at column
    // 10, with the blue shadow before it.
    EXPECT_EQ(shadowed.width, 30);
    EXPECT_EQ(colorAt(shadowed, 9, 0), 0x00008080);
    EXPECT_EQ(colorAt(shadowed, 10, 0), RED);
}

TEST_F(DynamicAtlasTest, ATintIsKeptOnlyOnRequest) {
    const std::string tinted = box(2, 2, "multiply='0 1 1 0.5' add='0 255 0 0'");
    // Red turns into green at half alpha, so the green is halved too.
    EXPECT_EQ(colorAt(view(tinted).sheet->makePixels(2048), 0, 0), 0x00800080);
    EXPECT_EQ(colorAt(view(tinted, {.preserveColor = false}).sheet->makePixels(2048), 0, 0), RED);
}

TEST_F(DynamicAtlasTest, ARepeatingBandKeepsItsDesignSizeAndHasNoSeam) {
    const engine::Texture band = view(box(100, 10), {.scaleFactor = 1.502, .repeat = true});
    EXPECT_TRUE(band.sheet->repeats);
    // 100 * 1.502 = 150.2 takes 151 texels, and the width is these divided by the scale again. The
    // last column must be fully red, since a partly covered one would show as a seam.
    EXPECT_DOUBLE_EQ(band.width, 151 / 1.502);
    EXPECT_EQ(colorAt(band.sheet->makePixels(2048), 150, 0), RED);
    EXPECT_FALSE(view(box(100, 10)).sheet->repeats);
}

TEST_F(DynamicAtlasTest, ADensityGivesTheSameSizeMorePixels) {
    const engine::Texture sharp = view(box(100, 10), {.density = 2.4});
    const platform::Bitmap pixels = sharp.sheet->makePixels(2048);
    EXPECT_EQ(std::pair(sharp.width, sharp.height), std::pair(100.0, 10.0));
    EXPECT_EQ(std::pair(pixels.width, pixels.height), std::pair(240, 24));
    EXPECT_EQ(colorAt(pixels, 239, 23), RED);

    // Scale and density together give 100 * 1.5 * 2 = 300 texels, but a repeating band reports its
    // width before scaling, 100.
    const engine::Texture band = view(box(100, 10), {.scaleFactor = 1.5, .density = 2, .repeat = true});
    EXPECT_DOUBLE_EQ(band.width, 100);
    EXPECT_EQ(band.sheet->makePixels(2048).width, 300);
}

TEST_F(DynamicAtlasTest, ASheetBeyondTheLimitIsDrawnSmallerAndKeepsItsSize) {
    const engine::Texture wide = view(box(1500, 100), {.scaleFactor = 2, .margin = 500});
    const platform::Bitmap pixels = wide.sheet->makePixels(1000);
    EXPECT_EQ(wide.width, 4000);
    // 4000 by 1200 has to fit into 1000, so everything is drawn at a quarter. The box then runs
    // from 125 to 875 across and from 125 to 175 down.
    EXPECT_EQ(std::pair(pixels.width, pixels.height), std::pair(1000, 300));
    EXPECT_EQ(colorAt(pixels, 874, 174), RED);
    EXPECT_EQ(colorAt(pixels, 875, 174), 0u);
}

TEST_F(DynamicAtlasTest, ASheetExpectsTheDrawingsThatItDrawsInTheirOrder) {
    const std::string clip = "<clip name='view'>" + frame(box(10, 10)) + frame(box(4, 20) + box(3, 3)) + "</clip>";
    const engine::Texture texture = view(clip + box(5, 5));
    // Announces the drawings without making any. The lists are compared whole, so their order
    // counts as well.
    texture.sheet->expect();
    EXPECT_TRUE(rasterizer.drawn.empty());
    texture.sheet->makePixels(2048);
    EXPECT_EQ(rasterizer.drawn.size(), 4u);
    EXPECT_EQ(rasterizer.expected, rasterizer.drawn);
}

TEST_F(DynamicAtlasTest, ErrorsNameTheSymbolOrTheManifest) {
    EXPECT_THAT([&] { view(""); }, failsNaming("\"thing\" is empty"));
    EXPECT_THAT([&] { view(box(9, 9, "matrix='1000000 0 0 1 0 0'")); }, failsNaming("\"thing\" is too large"));
    EXPECT_THAT([&] { runtime.symbols().instantiate("other"); }, failsNaming("other"));
    // A matrix of two numbers, a width of zero, a shape without attributes and markup that breaks
    // off.
    for (const std::string& damaged : {box(1, 1, "matrix='1 0'"), box(0, 1), std::string("<shape/>"), std::string("<")})
        EXPECT_THAT([&] { symbol(damaged); }, failsNaming("symbols/manifest.xml"));
}

} // namespace
} // namespace game
