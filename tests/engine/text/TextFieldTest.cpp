/*
 * Checks how a text field breaks, aligns and draws its text, with fonts written here so that each
 * position can be worked out by hand. The fixture loads two faces through the rig's files, and the
 * tests read the result either from `textBounds` or from the quads that the stage collects.
 * `sketch` turns those quads back into rows of characters, which makes line breaks readable.
 */
#include "engine/text/TextField.h"

#include "engine/text/BitmapFont.h"
#include "support/AssetRig.h"
#include "support/SolidPng.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// At size 20 a letter is a block 10 high, `width` wide, and advances by 10. The replacement mark is 4 wide.
std::string font(const std::string& face, int width) {
    const auto letter = [](int code, int x, int ink) {
        return "<char id='" + std::to_string(code) + "' x='" + std::to_string(x) + "' y='0' width='" +
               std::to_string(ink) + "' height='10' xoffset='0' yoffset='5' xadvance='10'/>";
    };
    // The letters share the block at x 0 of the page and the mark lies at x 10. The kerning pair
    // is 'a' (97) and 'Ж' (1046), which draws the second letter 2 closer.
    return "<font><info face='" + face + "' size='20'/><common lineHeight='20' base='15'/>" +
           "<pages><page id='0' file='page.png'/></pages><chars>" + letter(' ', 0, 0) + letter('a', 0, width) +
           letter(0x416, 0, width) + letter(0xFFFD, 10, 4) +
           "</chars><kernings><kerning first='97' second='1046' amount='-2'/></kernings></font>";
}

class TextFieldTest : public support::AssetRig {
protected:
    TextFieldTest() {
        files.contents["fonts/page.png"] = support::solidPng(16, 10);
        // Both faces go through the same path, one after the other. Their ink is 8 and 10 wide, so
        // the bounds tell which of them was used.
        load(font("Block Book", 8));
        load(font("Block Bold", 10));
    }

    void load(const std::string& description) {
        files.contents["fonts/block.xml"] = description;
        runtime.fonts().load("fonts/block.xml");
    }
    std::vector<DrawQuad> painted(const Ref<TextField>& field) {
        // Without this, the quads of an earlier field would be collected too.
        runtime.stage().removeChildren();
        runtime.stage().addChild(field);
        std::vector<DrawQuad> quads;
        runtime.stage().collect(quads);
        return quads;
    }
    /// The letters of a field 50 wide and 100 high, as a line of characters for each line of text.
    std::vector<std::string> sketch(const std::string& text, bool wraps = true) {
        std::map<double, std::string> rows;
        for (const DrawQuad& quad : painted(make<TextField>(50, 100, text, style(Align::Left, wraps)))) {
            // Pads the row up to the letter's column: a letter at x 30 after two others gives "aa
            // a". This needs the quads of a row from left to right, since a smaller column would
            // cut the row short.
            rows[quad.box.y].resize(static_cast<std::size_t>(quad.box.x / 10), ' ');
            rows[quad.box.y] += quad.box.width == 4 ? '?' : 'a';
        }
        std::vector<std::string> lines;
        for (const auto& [y, row] : rows)
            lines.push_back(row);
        return lines;
    }
    static TextStyle style(Align align, bool wraps = true) {
        return {.font = "Block Book", .size = 20, .align = align, .wraps = wraps};
    }
};

TEST_F(TextFieldTest, BreaksLinesAtSpacesAndLongWordsAnywhere) {
    // Five advances of 10 fill the width of 50 exactly, and the space at the break is not carried
    // over.
    EXPECT_THAT(sketch("aa aa aaa"), ElementsAre("aa aa", "aaa"));
    EXPECT_THAT(sketch("aaa    aaa   "), ElementsAre("aaa", "aaa"));
    EXPECT_THAT(sketch("a aaaaaaa"), ElementsAre("a", "aaaaa", "aa"));
    EXPECT_THAT(sketch("a\naa"), ElementsAre("a", "aa"));
    // Without wrapping, the letters that would start at 50 or beyond are left out.
    EXPECT_THAT(sketch("aaa aaa", false), ElementsAre("aaa a"));
    EXPECT_THAT(sketch(""), ElementsAre());
    // Even a field narrower than a letter gets one letter on each line: one line height of 20 plus
    // the ink of 10.
    EXPECT_EQ(make<TextField>(1, 100, "aa", style(Align::Left))->textBounds().height, 30);
}

TEST_F(TextFieldTest, ShowsAMarkForWhatTheFontLacks) {
    // The literal is split because 'a' is a hex digit and would otherwise become part of the
    // escape.
    EXPECT_THAT(sketch("Ж世\xFF"
                       "a"),
                ElementsAre("a??a"));
}

TEST_F(TextFieldTest, AlignsKernedLinesAndCentresThemVertically) {
    const auto bounds = [](const std::string& text, const TextStyle& chosen) {
        return make<TextField>(50, 100, text, chosen)->textBounds();
    };
    // One line of 20 in a height of 100 starts at 40, and the ink 5 below that. The kerned letter
    // starts at 10 - 2 = 8 and ends at 16.
    EXPECT_EQ(bounds("aЖ", style(Align::Left)), (Rect{0, 45, 16, 10}));
    EXPECT_EQ(bounds("aa", style(Align::Right)), (Rect{30, 45, 18, 10}));
    // Two lines start at (100 - 40) / 2 = 30, and each is 30 wide, so it starts at (50 - 30) / 2 =
    // 10.
    EXPECT_EQ(bounds("aaa aaa", style(Align::Center)), (Rect{10, 35, 28, 30}));
    EXPECT_EQ(bounds("a", {.font = "Block Book", .size = 20, .bold = true}), (Rect{20, 45, 10, 10}));
    EXPECT_EQ(bounds("a", {.font = "Block Book", .size = 40}), (Rect{15, 40, 16, 20}));
    EXPECT_TRUE(bounds("a", {.font = "Gothic"}).isEmpty());
    EXPECT_THAT(runtime.missing(), ElementsAre("Gothic"));
}

TEST_F(TextFieldTest, SmallTextIsDrawnPixelForPixelFromAveragedLetters) {
    const auto field = make<TextField>(50, 100, "a", TextStyle{.font = "Block Book", .size = 5});
    field->x = 0.3;
    const DrawQuad letter = painted(field).at(0);
    const platform::Bitmap sheet = letter.sheet->makePixels(2048);

    // The line starts at (50 - 2.5) / 2 + 0.3 = 24.05, which is drawn at 24. The baseline at 47.5
    // + 3.75 = 51.25 goes to 51, with three rows of pixels above it.
    EXPECT_EQ(letter.box, (Rect{24, 48, 2, 3}));
    EXPECT_DOUBLE_EQ(letter.coordinates.width * sheet.width, 2);
    // Two and a half pixels high: the half is at the top, so that the baseline stays crisp.
    EXPECT_EQ(colorAt(sheet, 1, 0), 0x80808080);
    EXPECT_EQ(colorAt(sheet, 1, 2), 0xFFFFFFFF);
}

TEST_F(TextFieldTest, ADamagedFontIsNamed) {
    // One glyph is 17 wide on a page of 16, one description breaks off after 200 characters, and
    // one has nothing in it.
    for (const std::string& description : {font("Wide", 17), font("Cut", 8).substr(0, 200), std::string("<font/>")})
        EXPECT_THAT([&] { load(description); }, failsNaming("fonts/block.xml"));
}

} // namespace
} // namespace engine
