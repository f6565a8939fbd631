#include "game/model/AssetsModel.h"

#include "engine/text/BitmapFont.h"
#include "game/model/GameModelLocator.h"
#include "game/model/ModelLocator.h"

#include <algorithm>
#include <array>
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

/// Those of the menus' pictures that play shows too, on the HUD and in the field. The menus show all the others.
constexpr const char* PLAY_GUI_PICTURES[] = {
    "Star",
    "StarMini",
    "StarMiniBlack",
    "mfcircularprogress0sheet",
    "mfcircularprogress1sheet",
    "mfcircularprogress2sheet",
    "mfcircularprogress3sheet",
    "mfcircularprogress4sheet",
    "MissileLock",
    "MissileLockComplete",
    "MissileLockComplete2",
    "BonusLevelEnemyIcon",
};

/// Those of the overlay's pictures that the menus show: the frame, which every mission shows too, and the flag's mark,
/// which no mission shows.
constexpr const char* MENU_OVERLAY_PICTURES[] = {"RedFrame", "FlagHilite"};
constexpr std::string_view MENU_ONLY_OVERLAY_PICTURE = "FlagHilite";

/// Those of the mission's pictures that its play doesn't show, only its load, its intro, its showdown and its end:
/// the first mission's game over card among them, which every mission shows.
constexpr const char* CARD_PICTURES[] = {"Showdown",     "ShowdownTip",    "ShowdownTip2",    "Round1Level1",
                                         "Round2Level1", "Round3Level1",   "Round4Level1",    "Round1Level2",
                                         "Round1Level3", "Level1StartTip", "Level1StartTip2", "GameOver"};
/// The rounds after it show its card.
constexpr int LAST_ROUND_CARD = 4;

std::string firstMissionCard(int loop) {
    return "Round" + std::to_string(std::min(loop, LAST_ROUND_CARD)) + "Level1";
}

/// The loading card of a mission in the running round.
std::string loadingCardOf(int mission) {
    return mission == 1 ? firstMissionCard(gameModel().loop) : "Round1Level" + std::to_string(mission);
}

/// The cards that a mission shows before its play: its loading card, which its intro keeps in a later round, and the
/// tips of the first mission's first round.
bool isShownBeforePlay(int mission, std::string_view key) {
    if (key == loadingCardOf(mission))
        return true;
    return mission == 1 && gameModel().loop == 1 && (key == "Level1StartTip" || key == "Level1StartTip2");
}

/// The cards that a mission can show once it plays: the showdown's, with its tips in the first mission; the game over
/// card; and the loading card of the mission after it, which comes up before that mission claims anything.
bool isShownOncePlayed(int mission, std::string_view key) {
    if (key == "Showdown" || key == "GameOver")
        return true;
    if (key == (mission == 3 ? firstMissionCard(gameModel().loop + 1) : "Round1Level" + std::to_string(mission + 1)))
        return true;
    return mission == 1 && (key == "ShowdownTip" || key == "ShowdownTip2");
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

constexpr std::array<std::span<const Picture>, 3> LEVELS{LEVEL_1_PICTURES, LEVEL_2_PICTURES, LEVEL_3_PICTURES};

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
    claimMenuPictures();
}

void AssetsModel::claimMenuPictures() {
    SheetClaim claim = guiAssetsDictionary.claim([](std::string_view key) { return !isIn(PLAY_GUI_PICTURES, key); });
    claim.add(backgroundAssetsDictionary.claim(isMenuOverlay));
    // The new claim comes before the old one goes, so that what they share stays.
    _menuPictures = std::move(claim);
}

void AssetsModel::releaseMenuPictures() {
    if (Runtime::current().sheets().areDrawingsMadeAside())
        _menuPictures.release();
}

void AssetsModel::claimMissionPictures(int mission, Cards cards) {
    const auto isWanted = [mission, cards](std::string_view key) {
        if (key == MENU_ONLY_OVERLAY_PICTURE)
            return false;
        if (!isIn(CARD_PICTURES, key))
            return true;
        const bool isBefore = cards == Cards::All || cards == Cards::OfTheIntro;
        const bool isAfter = cards == Cards::All || cards == Cards::OncePlayed;
        return (isBefore && isShownBeforePlay(mission, key)) || (isAfter && isShownOncePlayed(mission, key));
    };
    SheetClaim claim = backgroundAssetsDictionary.claim(isWanted);
    claim.add(level01Assets.claim([&](std::string_view key) { return isIn(CARD_PICTURES, key) && isWanted(key); }));
    // Claimed again by each mission, so that none of them is let go in between.
    _missionPictures = std::move(claim);
}

void AssetsModel::claimLevelPictures(int mission) {
    const std::span<const Picture> pictures = LEVELS.at(mission - 1);
    std::vector<std::string> keys;
    for (const Picture& picture : pictures) {
        if (!isIn(CARD_PICTURES, picture.key))
            keys.emplace_back(picture.key);
    }
    _levelPictures = levelAssets(mission).claimInTurn(keys);
}

AtlasMap& AssetsModel::levelAssets(int mission) {
    return mission == 1 ? level01Assets : mission == 2 ? level02Assets : level03Assets;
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
