#include "game/model/AssetsModel.h"

#include "engine/text/BitmapFont.h"
#include "game/model/GameModelLocator.h"
#include "game/model/ModelLocator.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <stdexcept>

namespace game {
namespace {

enum class Build {
    Plain,
    /// For pictures that their users resize anyway: at their design size, with the pixels of the screen's height.
    DesignSize,
    Margin,
    Bounds,
    Repeat,
};

struct Picture {
    const char* key;
    /// Without one, the key in lower case followed by "sheet".
    const char* symbol = nullptr;
    Build build = Build::Plain;
};

constexpr Picture STARTUP_PICTURES[] = {
    {"SplashScreenLoading", "haltmurkonlogoloadingsheet"},
    {"Loading22", "loadingsheet22"},
    {"LabelCongratulations", "congratulationslabelsheet"},
    {"LabelYouEliminated", "youeliminatedlabelsheet"},
    {"LabelYouReceive", "youreceivelabelsheet"},
    {"LabelYouReceivePerfect", "youreceiveperfectlabelsheet"},
    {"LabelSorry", "sorrylabelsheet"},
    {"LabelGoodLuck", "goodlucklabelsheet"},
    {.key = "Balloon", .build = Build::DesignSize},
};

constexpr Picture INTRO_PICTURES[] = {
    {.key = "Sun", .build = Build::DesignSize},
    {"Perspective001"},
    {.key = "Perspective002", .build = Build::DesignSize},
    {.key = "Perspective003", .build = Build::DesignSize},
    {"Civilian01", "civillian01sheet"},
    {"PerspectiveFull"},
    {"CloudsIntroLeft"},
    {"CloudsIntroRight"},
    {"Lightbolt1"},
    {"Lightbolt2"},
    {"MurkonFirstView"},
    {"MurkonLaugh1"},
    {"MurkonLaugh2"},
    {.key = "Perspective006", .build = Build::DesignSize},
    {.key = "Perspective007", .build = Build::DesignSize},
    {.key = "Perspective008", .build = Build::DesignSize},
    {.key = "Perspective009", .build = Build::DesignSize},
};

constexpr Picture GUI_PICTURES[] = {
    {"BackgroundMainMenu", "mainmenubackgroundsheet"},
    {"WelcomeSplash", "welcomeinfosheet"},
    {.key = "Star", .build = Build::Margin},
    {.key = "StarMini", .build = Build::Margin},
    {"StarMiniBlack"},
    {"mfcircularprogress0sheet", "mfcircularprogress0sheet"},
    {"mfcircularprogress1sheet", "mfcircularprogress1sheet"},
    {"mfcircularprogress2sheet", "mfcircularprogress2sheet"},
    {"mfcircularprogress3sheet", "mfcircularprogress3sheet"},
    {"mfcircularprogress4sheet", "mfcircularprogress4sheet"},
    {"MainMenuFrame"},
    {"HaltMurkonLogo", "haltmurkonlogofullsheet"},
    {.key = "MainMenuBackgroundClouds", .build = Build::Repeat},
    {"Light"},
    {"ButtonPlay"},
    {"ButtonProfile"},
    {"ButtonRanking"},
    {"LabelProfile", "profilelabelsheet"},
    {"LabelRanking", "rankinglabelsheet"},
    {"ButtonBack", "buttonmenubacksheet"},
    {"ButtonBackLight", "buttonmenubacklightsheet"},
    {"LabelCallMe", "callmelabelsheet"},
    {"LabelMyFlag", "myflaglabelsheet"},
    {"ButtonSave"},
    {"ButtonChangeFlag"},
    {"BonusLevelEnemyIcon", "bonusenemyiconsheet"},
    {"StatsLabel"},
    {"StatIconStar"},
    {"StatIconSoldier"},
    {"StatIconTank"},
    {"StatIconMech"},
    {"StatIconVietnam"},
    {"StatIconHelicopter"},
    {"StatIconBomber"},
    {"StatIconMegacopter"},
    {"StatIconDiver"},
    {"StatIconSteelDiver"},
    {"StatIconSubmarine"},
    {"StatIconMurkonSubmarine"},
    {"StatIconBonusLevel1"},
    {"StatIconBonusLevel2"},
    {"StatIconBonusLevel3"},
    {"MissileLock"},
    {"MissileLockComplete"},
    {"MissileLockComplete2"},
    {"ArrowStats", "arrowsstatssheet"},
    {"ArrowRStats", "arrowsrstatssheet"},
    {"ClickAds"},
};

constexpr Picture OVERLAY_PICTURES[] = {
    {"LabelScore", "scorelabelsheet"},
    {"LabelHealth", "healthlabelsheet"},
    {"RedFrame"},
    {"BonusLevel"},
    {"Showdown"},
    {"BonusLevelTip"},
    {"ShowdownTip"},
    {"ShowdownTip2"},
    {"Round1Level1"},
    {"Round2Level1"},
    {"Round3Level1"},
    {"Round4Level1"},
    {"Round1Level2"},
    {"Round1Level3"},
    {"Level1StartTip", "level1startmissiontipsheet"},
    {"Level1StartTip2", "gametip2sheet"},
    {"ButtonContinue", "continuebuttonsheet"},
    {"ButtonNewGame", "newgamebuttonsheet"},
    {"Grenade", "grenadessheet"},
    {"ButtonQuit", "quitgamebuttonsheet"},
    {"BonusEnemyIcon", "bonusenemyiconsheet"},
    {"FlagHilite"},
    {"GamePaused"},
    {"HealthPack", "healthsheet"},
    {"MissilePack", "missileparachutesheet"},
};

/// Those of the overlay's pictures that the menus show too; a mission shows all.
constexpr const char* MENU_OVERLAY_PICTURES[] = {"RedFrame", "FlagHilite"};

/// Those of the overlay's pictures that a mission's play doesn't show, only its load, its intro and its showdown.
constexpr const char* CARD_PICTURES[] = {"Showdown",     "ShowdownTip",    "ShowdownTip2",   "Round1Level1",
                                         "Round2Level1", "Round3Level1",   "Round4Level1",   "Round1Level2",
                                         "Round1Level3", "Level1StartTip", "Level1StartTip2"};
/// The rounds after it show its card.
constexpr int LAST_ROUND_CARD = 4;

/// Of the cards, those that the first mission's intro shows once the villain has spoken: its tips, and the round's
/// card, which a later round's loading card is.
bool isIntroCard(std::string_view key) {
    const std::string roundCard = "Round" + std::to_string(std::min(gameModel().loop, LAST_ROUND_CARD)) + "Level1";
    return key == roundCard || key == "Level1StartTip" || key == "Level1StartTip2";
}

bool isIn(std::span<const char* const> keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool isMenuOverlay(std::string_view key) {
    return isIn(MENU_OVERLAY_PICTURES, key);
}

constexpr Picture CLOUD_BAND{"Level2Clouds", "level02cloudsrepsheet", Build::Repeat};

constexpr Picture LEVEL_1_PICTURES[] = {
    {"Level1Perspective1"},
    {"Level1Perspective2"},
    {"Level1Perspective3"},
    {"Level1Perspective4"},
    {"Level1Perspective5"},
    {"Level1Perspective6"},
    {"Level1Perspective7"},
    {"Level1Perspective4Tree"},
    {"Level1Perspective6Tree"},
    {"Level1Well"},
    {"Level1AppleContainer"},
    {.key = "BonusLevel1Background", .build = Build::Bounds},
    CLOUD_BAND,
    {"GameOver"},
};

constexpr Picture LEVEL_2_PICTURES[] = {
    {"Level2Background", "level02backgroundsheet"},
    {"Level2BonusBackground", "level02bonussheet"},
    CLOUD_BAND,
};

constexpr Picture LEVEL_3_PICTURES[] = {
    {"Level3Background", "level03backgroundsheet"},
    {"Level3BonusBackground"},
};

std::string symbolOf(const Picture& picture) {
    if (picture.symbol)
        return picture.symbol;
    std::string symbol = picture.key;
    for (char& letter : symbol)
        letter = static_cast<char>(std::tolower(letter));
    return symbol + "sheet";
}

/// Stage pixels to a design pixel for a picture that fills the screen's height, as the intro's panels do. On 4:3 that
/// is more than the scale of the rest of the layout.
double heightDensity() {
    return model().landscapeHeight / static_cast<double>(ModelLocator::GAME_ORG_HEIGHT);
}

void build(AtlasMap& map, const Picture& picture) {
    const bool isDesignSize = picture.build == Build::DesignSize;
    map.build(picture.key, symbolOf(picture),
              {.scaleFactor = isDesignSize ? 1 : model().scaleRatio,
               .density = isDesignSize ? heightDensity() : 1,
               .margin = picture.build == Build::Margin ? static_cast<unsigned>(model().scaleValue(10)) : 0,
               .checkBounds = picture.build == Build::Bounds,
               .repeat = picture.build == Build::Repeat});
}

void build(AtlasMap& map, std::span<const Picture> pictures) {
    for (const Picture& picture : pictures)
        build(map, picture);
}

} // namespace

int AssetsModel::scaleFactor() {
    return model().landscapeWidth < 920 ? 1 : 2;
}

void AssetsModel::preinitializeAssets() {
    build(preinitializeAssetsDictionary, STARTUP_PICTURES);
    preinitializeAssetsDictionary.makeAhead();
    // The intro asks for these scene by scene.
    build(preinitializeAssetsDictionary, INTRO_PICTURES);
}

std::vector<std::string> AssetsModel::drawingsOfTheStart(engine::VectorLibrary& symbols) {
    // Told of each drawing, as a sheet tells the host that will draw it.
    struct Listing final : platform::Rasterizer {
        std::vector<std::string> paths;

        platform::Bitmap draw(const std::string& path, const platform::Matrix&, int, int) override {
            throw std::logic_error("only listing " + path);
        }
        void expect(const std::string& path) override {
            if (std::find(paths.begin(), paths.end(), path) == paths.end())
                paths.push_back(path);
        }
    } listing;
    for (const std::span<const Picture> pictures :
         {std::span<const Picture>(STARTUP_PICTURES), std::span<const Picture>(INTRO_PICTURES)}) {
        for (const Picture& picture : pictures) {
            for (const TextureItem& item : DynamicAtlas::layoutChildren(symbols.instantiate(symbolOf(picture)), {}))
                item.graphic.expect(listing);
        }
    }
    return listing.paths;
}

void AssetsModel::purgeIntroAtlases() {
    for (const Picture& picture : INTRO_PICTURES)
        preinitializeAssetsDictionary.dispose(picture.key);
}

void AssetsModel::prepareGUIassets() {
    build(guiAssetsDictionary, GUI_PICTURES);
}

void AssetsModel::prepareBackgroundAssets() {
    for (int mission = 1; mission <= 3; ++mission) {
        for (int face = 1; face <= MurkonFace::FACE_COUNT; ++face)
            build(backgroundAssetsDictionary, Picture{MurkonFace::faceKey(mission, face).c_str()});
    }
    build(backgroundAssetsDictionary, OVERLAY_PICTURES);
}

void AssetsModel::makeMenuPicturesAhead() {
    guiAssetsDictionary.makeAhead();
    _menuOverlayPictures = backgroundAssetsDictionary.claim(isMenuOverlay);
}

void AssetsModel::claimMissionPictures(Cards cards) {
    const auto isWanted = [cards](std::string_view key) {
        if (isMenuOverlay(key))
            return false;
        if (!isIn(CARD_PICTURES, key))
            return true;
        return cards == Cards::All || (cards == Cards::OfTheIntro && isIntroCard(key));
    };
    // Claimed again by each mission, so that none of them is let go in between.
    _missionPictures = backgroundAssetsDictionary.claim(isWanted);
}

void AssetsModel::prepareLevel01assets() {
    build(level01Assets, LEVEL_1_PICTURES);
    level01Assets.makeAhead();
}

void AssetsModel::prepareLevel02assets() {
    build(level02Assets, LEVEL_2_PICTURES);
    level02Assets.makeAhead();
}

void AssetsModel::prepareLevel03assets() {
    build(level03Assets, LEVEL_3_PICTURES);
    level03Assets.makeAhead();
}

void AssetsModel::initializeFontTexture() {
    for (const char* face : {"book", "bold", "regular"})
        Runtime::current().fonts().load(std::string("fonts/bebas-neue-") + face + ".xml");
}

} // namespace game
