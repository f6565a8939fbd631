#include "bake/Bake.h"

#include "bake/Composer.h"
#include "bake/Packer.h"
#include "bake/Support.h"
#include "engine/assets/AssetManager.h"
#include "engine/text/BitmapFont.h"
#include "engine/vector/VectorLibrary.h"
#include "support/AssetRig.h"
#include "support/TempFolder.h"

#include <fstream>

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr uint32_t CORAL = 0xFFF26C56;
constexpr uint32_t TEAL = 0xFF4CB09F;
const std::string BLOCK = "<rect id='block' class='coral' x='10' y='10' width='10' height='4' data-pivot='10 10'/>";

class BakeTest : public support::AssetRig {
protected:
    BakeTest() { writeFile(art / "palette.css", "/* two */ .coral { fill: #F26C56 } .teal { fill: #4CB09F }"); }

    void draw(const std::string& file, const std::string& metadata, const std::string& body) {
        writeFile(art / file, "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 40'>\n<metadata>" + metadata +
                                  "</metadata>\n" + body + "</svg>");
    }
    Image render(const std::string& name, int frame = 0) {
        Library library(art);
        const Picture& picture = library.drawing(art / "a.svg").picture(name, "");
        return rasterise(compose(library, picture, frame), picture.width(), picture.height(), "");
    }
    static std::array<int, 4> ink(const Image& image) {
        const Rect bounds = image.inkBounds();
        return {bounds.x, bounds.y, bounds.width, bounds.height};
    }
    /// Bakes, hands the files of the index to the engine, and gives the report.
    std::string bakeAll() {
        Library library(art);
        std::ostringstream report;
        bakeAssets(library, folder / "sounds", output, report);
        files.contents.clear();
        std::ifstream index(output / "index.txt");
        for (std::string path; std::getline(index, path);)
            files.contents[path] = readFile(output / path);
        return report.str();
    }

    const support::TempFolder folder;
    const fs::path art = folder / "art";
    const fs::path output = folder / "assets";
};

TEST_F(BakeTest, PosesTurnPartsAroundTheirPivotsAndOverruleWhatTheyAreLike) {
    draw("gaits.svg", "<poses name='turn'><pose part='block tail' rotate='90' x='3'/></poses>", "");
    draw("a.svg",
         "<clip name='c' frames='3' like='gaits.svg#turn'><pose part='block' x='0:0 1:5' class='0:coral 1:teal' "
         "show='0:yes 2:no'/></clip><still name='s' only='far' box='0 0 80 40' scale='.5'/>",
         BLOCK + "<use id='far' href='#block' x='50'/>");
    EXPECT_EQ(ink(render("c", 0)), (std::array{6, 10, 4, 10}));
    EXPECT_EQ(ink(render("c", 1)), (std::array{11, 10, 4, 10}));
    EXPECT_EQ(render("c", 0).at(7, 11), CORAL);
    EXPECT_EQ(render("c", 1).at(12, 11), TEAL);
    EXPECT_EQ(render("c", 2), Image(40, 40));
    EXPECT_EQ(ink(render("s")), (std::array{30, 5, 5, 2}));
}

TEST_F(BakeTest, AnOrderGivesEveryFrameItsMoment) {
    const std::string slide = "><pose part='block' ease='linear' x='0:0 2:10'/></clip>";
    draw("a.svg", "<clip name='c' frames='3' order='2 0.4 2'" + slide, BLOCK);
    EXPECT_EQ(ink(render("c", 0))[0], 20);
    EXPECT_EQ(ink(render("c", 1))[0], 12);
    EXPECT_EQ(render("c", 2), render("c", 0));
    draw("a.svg", "<clip name='c' frames='3' order='0 1'" + slide, BLOCK);
    EXPECT_THROW(render("c"), Error);
}

TEST_F(BakeTest, PropsAndPosedDrawingsOfOtherFilesKeepTheirOwnIds) {
    draw("props/b.svg", "<clip name='sink' frames='4'><pose part='block' y='0:0 2:20'/></clip>",
         "<clipPath id='cut'><rect width='15' height='40'/></clipPath>"
         "<rect id='block' class='teal' width='30' height='4' clip-path='url(#cut)'/>");
    draw("a.svg", "<still name='s'><pose part='block' x='20'/></still>",
         BLOCK + "<use href='props/b.svg#block'/><use href='props/b.svg' data-pose='sink 2'/>");
    const Image image = render("s");
    EXPECT_EQ(image.at(0, 0), TEAL);
    EXPECT_EQ(image.at(16, 0), 0u);
    EXPECT_EQ(image.at(0, 21), TEAL);
    EXPECT_EQ(image.at(31, 11), CORAL);
}

TEST_F(BakeTest, OpacityLooksTheSameWhenItIsMovedIntoThePaint) {
    draw("a.svg", "<still name='s'/>",
         "<rect width='4' height='4' opacity='.5'/><defs><rect id='r' y='10' width='8' height='8' opacity='.5'/></defs>"
         "<use href='#r'/><use href='#r' x='10' stroke='black' stroke-width='4'/>"
         "<g fill-opacity='.5'><rect y='30' width='4' height='4' opacity='.5'/></g>");
    const Image image = render("s");
    EXPECT_NEAR(image.at(1, 1) >> 24, 128, 1);
    EXPECT_NEAR(image.at(11, 11) >> 24, 128, 1);
    EXPECT_NEAR(image.at(1, 31) >> 24, 64, 1);
}

TEST_F(BakeTest, WordsBecomeOutlines) {
    const auto inkOf = [&](const std::string& words) {
        draw("a.svg", "<still name='s'/>",
             "<g font-size='20' text-anchor='middle'><text x='20' y='30'>" + words + "</text></g>");
        return ink(render("s"));
    };
    const auto [x, y, width, height] = inkOf("H H");
    EXPECT_NEAR(x + width / 2.0, 20, 1);
    EXPECT_EQ(y + height, 30);
    EXPECT_EQ(inkOf("\n  <tspan>H</tspan> <tspan>H</tspan>\n"), inkOf("H H"));
    Library library(art);
    EXPECT_THAT(compose(library, library.drawing(art / "a.svg").pictures[0], 0), testing::Not(HasSubstr("text")));
}

TEST_F(BakeTest, ErrorsNameTheFileTheLineAndThePart) {
    const std::array<std::string, 3> cases[] = {
        {"<pose part='blok' x='1'/>", BLOCK, "a.svg:2: \"s\" poses \"blok\""},
        {"<pose part='block' x='3:1 2:0'/>", BLOCK, "a.svg:2: x of \"block\""},
        {"<pose part='block' turn='1'/>", BLOCK, "a.svg:2: turn of \"block\""},
        {"", "<g class='corral'/>", "a.svg:3: the palette has no class \"corral\""},
        {"", "<use href='b.svg#x'/>", "a.svg:3: there is no file \"b.svg\""},
        {"", "<g id='g'><use href='#g'/></g>", "a.svg:3: \"#g\" ends up using itself"},
        {"", BLOCK + BLOCK, "a.svg:3: the id \"block\" is used twice"},
        {"", "<g>", "a.svg:3: broken XML"},
    };
    for (const auto& [poses, body, message] : cases) {
        draw("a.svg", "<still name='s'>" + poses + "</still>", body);
        EXPECT_THAT([&] { render("s"); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
    }
}

TEST_F(BakeTest, TheEngineReadsWhatIsBaked) {
    draw("a.svg",
         "<clip name='walk' folders='units' frames='3' first='99' loop='no'><pose part='block' x='0:0 1:7'/></clip>"
         "<still name='blocksheet' scale='2'/>",
         BLOCK);
    writeFile(art / "flags/countries.txt", "# id, code\nes_EA es Spain\n");
    writeFile(folder / "sounds/noises/big bang.ogg", "bang");
    bakeAll();

    const auto manager = engine::make<engine::AssetManager>(2);
    manager->enqueue("units/{0}x");
    manager->loadQueue({});
    runtime.step();
    const std::vector<engine::Texture> frames = manager->getTextures("walk");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].width, 40);
    EXPECT_EQ(frames[0].content, (engine::Rect{10, 10, 10, 4}));
    EXPECT_EQ(frames[2].content, (engine::Rect{17, 10, 10, 4}));
    const platform::Bitmap sheet = frames[0].sheet->makePixels(SHEET_SIDE);
    EXPECT_EQ(std::pair(sheet.width, sheet.height), std::pair(20, 8)) << "trimmed, and stored once";
    EXPECT_EQ(colorAt(sheet, 0, 0), 0xF26C56FF);

    EXPECT_EQ(runtime.symbols().instantiate("blocksheet").children().at(0).name, "view");
    EXPECT_EQ(runtime.symbols().instantiate("blocksheet").bounds(), (engine::Rect{0, 0, 80, 80}));
    EXPECT_EQ(runtime.symbols().instantiate("es_EA").bounds(), (engine::Rect{0, 0, 60, 45}));
    EXPECT_LT(files.read("symbols/es_EA.svg").size(), 10000u);
    EXPECT_EQ(files.read("noises/big bang.ogg"), "bang");

    runtime.fonts().load("fonts/bebas-neue-book.xml");
    const engine::BitmapFont* font = runtime.fonts().find("Bebas Neue Book", false);
    ASSERT_TRUE(font);
    for (const char32_t character : std::u32string_view(U"aZ9łßЖя’\uFFFD"))
        EXPECT_EQ(font->shownAs(character), character);
}

TEST_F(BakeTest, OnlyWhatChangedIsBakedAgain) {
    draw("props.svg", "", BLOCK);
    draw("a.svg", "<clip name='a' folders='units'/>", "<use href='props.svg#block'/>");
    draw("b.svg", "<clip name='b' folders='units'/>", BLOCK);
    draw("c.svg", "<clip name='c' folders='units'/>", BLOCK);
    bakeAll();
    const auto before = files.contents;

    writeFile(output / "units/2x/b.0.xml", "left alone");
    fs::remove(output / "units/1x/b.0.png");
    draw("props.svg", "", "<circle id='block' r='9'/>");
    fs::remove(art / "c.svg");
    bakeAll();
    EXPECT_NE(files.read("units/2x/a.0.png"), before.at("units/2x/a.0.png"));
    EXPECT_EQ(files.read("units/2x/b.0.xml"), "left alone");
    EXPECT_EQ(files.read("units/1x/b.0.png"), before.at("units/1x/b.0.png"));
    EXPECT_FALSE(fs::exists(output / "units/2x/c.0.png"));
}

TEST_F(BakeTest, ReportsANameInAnotherSequenceAndRefusesADoubledOne) {
    const std::string hit = "<clip name='hit' folders='one' frames='2'/>";
    draw("a.svg", hit + "<clip name='hit-big' folders='one'/><clip name='hit-far' folders='two'/>", BLOCK);
    EXPECT_THAT(bakeAll(), testing::AllOf(HasSubstr("\"hit-big\" falls into the sequence \"hit\""),
                                          testing::Not(HasSubstr("hit-far"))));
    draw("b.svg", hit, BLOCK);
    EXPECT_THAT([&] { bakeAll(); }, testing::ThrowsMessage<Error>(HasSubstr("\"hit-00\" is already made by")));
}

TEST(PackerTest, OverflowsOntoFurtherSheetsWithoutOverlap) {
    std::vector<Image> pictures;
    for (uint32_t colour = 1; colour <= 12; ++colour)
        std::ranges::fill(pictures.emplace_back(colour == 1 ? SHEET_SIDE : 600 + colour, 700).pixels, colour);
    const Packing packing = pack(pictures);
    EXPECT_GT(packing.sheets.size(), 1u);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Image& sheet = packing.sheets.at(packing.places[i].sheet);
        EXPECT_LE(std::max(sheet.width, sheet.height), SHEET_SIDE);
        EXPECT_TRUE(sheet.cropped(packing.places[i].area) == pictures[i]);
    }
}

} // namespace
} // namespace bake
