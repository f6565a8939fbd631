/*
 * Checks what is left to draw of a quad once the opaque quads in front of it have been taken out.
 * A test fills `quads` from back to front, and `piecesOf` trims the whole list and picks out the
 * pieces of one quad. The trimmer learns about a sheet's pixels through `measure`, which stores
 * its result in the sheet. The expected pieces give edges first and texture coordinates after, so
 * a cut must move both in proportion.
 */
#include "engine/render/Trimmer.h"

#include "engine/render/Sheets.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

// Reads the pixels on the first call and answers from `gpuImage` afterwards. The cast holds only
// as long as nothing but a SheetImage is put there.
const SheetImage& measure(Sheet& sheet) {
    if (!sheet.gpuImage)
        sheet.gpuImage = std::make_unique<SheetImage>(sheet.makePixels(4096));
    return static_cast<const SheetImage&>(*sheet.gpuImage);
}

/// Where a piece lies, and which part of the sheet it shows.
struct Placed {
    double left, top, right, bottom, u0, v0, u1, v1;

    /// Rounding aside.
    bool operator==(const Placed& other) const {
        const std::array mine{left, top, right, bottom, u0, v0, u1, v1};
        const std::array theirs{other.left, other.top, other.right, other.bottom,
                                other.u0,   other.v0,  other.u1,    other.v1};
        return std::equal(mine.begin(), mine.end(), theirs.begin(),
                          [](double a, double b) { return std::abs(a - b) < 1e-9; });
    }
    friend std::ostream& operator<<(std::ostream& out, const Placed& piece) {
        return out << '[' << piece.left << ' ' << piece.top << ' ' << piece.right << ' ' << piece.bottom << " | "
                   << piece.u0 << ' ' << piece.v0 << ' ' << piece.u1 << ' ' << piece.v1 << ']';
    }
};

class TrimmerTest : public ::testing::Test {
protected:
    static DrawQuad solid(const Rect& box, double alpha = 1) { return {.box = box, .alpha = alpha}; }
    static DrawQuad picture(const Texture& texture, const Rect& box, const Rect& coordinates = {0, 0, 1, 1}) {
        return {.box = box, .sheet = texture.sheet.get(), .coordinates = coordinates};
    }

    /// The pieces of the quad `index`, none if it was dropped.
    std::vector<Placed> piecesOf(std::size_t index) {
        // Trims anew on each call, so a test can change `quads` in between.
        trimmer.trim(quads, {0, 0, 800, 400});
        std::vector<Placed> placed;
        for (const Trimmer::Figure& figure : trimmer.figures()) {
            // A figure is matched by the address of its quad, so `quads` must not be resized
            // between the trim and this loop.
            if (figure.quad != &quads[index])
                continue;
            for (std::size_t i = figure.firstPiece; i < figure.endPiece; ++i) {
                const Trimmer::Piece& piece = trimmer.pieces()[i];
                placed.push_back(
                    {piece.left, piece.top, piece.right, piece.bottom, piece.u0, piece.v0, piece.u1, piece.v1});
            }
        }
        return placed;
    }

    Trimmer trimmer{measure};
    std::vector<DrawQuad> quads;
};

TEST_F(TrimmerTest, OnlyWhatIsOpaqueAndInFrontHides) {
    const Texture ground = plainTexture(400, 200, GREEN);
    quads = {picture(ground, {0, 0, 400, 200}), solid({100, 0, 100, 200})};
    // The cover spans 100 to 200 of a picture 400 wide, so the cut falls at 100 / 400 = 0.25 and
    // 200 / 400 = 0.5 of the sheet.
    const std::vector<Placed> cut{{0, 0, 100, 200, 0, 0, 0.25, 1}, {200, 0, 400, 200, 0.5, 0, 1, 1}};
    EXPECT_EQ(piecesOf(0), cut);

    quads[1].alpha = 0.5;
    EXPECT_EQ(piecesOf(0), (std::vector<Placed>{{0, 0, 400, 200, 0, 0, 1, 1}}));

    // Behind the ground, the solid is what is hidden.
    quads = {solid({100, 0, 100, 200}), picture(ground, {0, 0, 400, 200})};
    EXPECT_EQ(piecesOf(1), (std::vector<Placed>{{0, 0, 400, 200, 0, 0, 1, 1}}));
    EXPECT_TRUE(piecesOf(0).empty());
}

TEST_F(TrimmerTest, AnEdgeThatFilteringSoftensHidesNothing) {
    // Opaque from 40 to 160 each way, and three texels of that are within reach of the clear edge.
    const Texture window =
        paintedTexture(200, 200, [](int x, int y) { return x >= 40 && x < 160 && y >= 40 && y < 160 ? RED : CLEAR; });
    quads = {solid({0, 0, 200, 200}), picture(window, {0, 0, 200, 200})};
    // The hole is 43 to 157 across, three texels inside the opaque part, but 44 to 156 down. The
    // pieces above and below it take the full width, those beside it only its height.
    const std::vector<Placed> ring{{0, 0, 200, 44, 0, 0, 0, 0},
                                   {0, 44, 43, 156, 0, 0, 0, 0},
                                   {157, 44, 200, 156, 0, 0, 0, 0},
                                   {0, 156, 200, 200, 0, 0, 0, 0}};
    EXPECT_EQ(piecesOf(0), ring);
}

TEST_F(TrimmerTest, AMirroredPictureHidesWhereItsOpaquePartLands) {
    const Texture half = paintedTexture(200, 100, [](int x, int) { return x < 100 ? BLUE : CLEAR; });
    // The coordinates run from 1 back to 0, so the opaque left half of the sheet lands on 100 to
    // 200. Three texels at the clear edge do not count, which leaves the solid visible up to 103.
    quads = {solid({0, 0, 200, 100}), picture(half, {0, 0, 200, 100}, {1, 0, -1, 1})};
    EXPECT_EQ(piecesOf(0), (std::vector<Placed>{{0, 0, 103, 100, 0, 0, 0, 0}}));
}

TEST_F(TrimmerTest, CoversSideBySideCutAWidePieceIntoColumns) {
    const Texture ground = plainTexture(800, 100, GREEN);
    quads = {picture(ground, {0, 0, 800, 100}), solid({100, 0, 100, 60}), solid({400, 40, 100, 60})};
    // Each side of a cover starts a new column. Under the first cover the rows from 60 remain (60
    // / 100 = 0.6), under the second those up to 40.
    const std::vector<Placed> columns{{0, 0, 100, 100, 0, 0, 0.125, 1},
                                      {100, 60, 200, 100, 0.125, 0.6, 0.25, 1},
                                      {200, 0, 400, 100, 0.25, 0, 0.5, 1},
                                      {400, 0, 500, 40, 0.5, 0, 0.625, 0.4},
                                      {500, 0, 800, 100, 0.625, 0, 1, 1}};
    EXPECT_EQ(piecesOf(0), columns);
}

TEST_F(TrimmerTest, ACoverTooSmallToPayForItsCutsIsLeftOut) {
    const Texture ground = plainTexture(800, 100, GREEN);
    // The cover would save 30 * 30 = 900 of 80,000 pixels, and the picture stays in one piece.
    quads = {picture(ground, {0, 0, 800, 100}), solid({100, 40, 30, 30})};
    EXPECT_EQ(piecesOf(0), (std::vector<Placed>{{0, 0, 800, 100, 0, 0, 1, 1}}));
}

} // namespace
} // namespace engine::testing
