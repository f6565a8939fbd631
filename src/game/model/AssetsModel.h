#pragma once

#include "engine/assets/AssetManager.h"
#include "game/model/AtlasMap.h"
#include "game/model/ObjectPools.h"
#include "game/util/Single.h"
#include "game/vo/CountryVO.h"

#include <map>

namespace game {

/// Everything that was loaded or built ahead of play. It holds and hands out; others decide when.
class AssetsModel : public Single<AssetsModel>, public ObjectPools {
public:
    /// The running mission's manager: the same as one of the three level slots.
    Ref<AssetManager> currentAssetManager;
    /// The intro's, until the first main menu.
    Ref<AssetManager> aManager;
    /// The sounds that the menus and all missions share.
    Ref<AssetManager> aManagerHelper;
    Ref<AssetManager> aManagerLevel1;
    Ref<AssetManager> aManagerLevel2;
    Ref<AssetManager> aManagerLevel3;

    /// The latest sound and the latest music. Earlier ones play on, out of reach.
    SoundChannel soundChannel;
    SoundChannel musicChannel;

    AtlasMap level01Assets;
    AtlasMap level02Assets;
    AtlasMap level03Assets;
    /// The loading pictures, the intro and the bonus summary's labels.
    AtlasMap preinitializeAssetsDictionary;
    /// Menus, pop-ups, statistics and part of the HUD.
    AtlasMap guiAssetsDictionary;
    /// The overlay's cards, the packs and the rest of the HUD.
    AtlasMap backgroundAssetsDictionary;

    /// By name, and so in alphabetical order.
    std::map<std::string, CountryVO> countries;

    /// Which size of baked textures suits the screen: 1 or 2.
    static int scaleFactor();

    void preinitializeAssets();
    /// The drawings of the loading screens' and the intro's pictures, each once, in the order of those pictures: a
    /// host that decodes drawings can have them ready before the game starts. Throws AssetError.
    static std::vector<std::string> drawingsOfTheStart(engine::VectorLibrary& symbols);
    void purgeIntroAtlases();
    void prepareGUIassets();
    void prepareBackgroundAssets();
    /// Has the menus' pictures made ahead of the first main menu.
    void makeMenuPicturesAhead();
    /// Asks for the pictures that the menus show and play doesn't: a mission lets go of them, and its game over card
    /// has them made again ahead of the main menu that follows it.
    void claimMenuPictures();
    /// Lets go of them where the host draws away from its frames; elsewhere the game over card would hold frames up
    /// making them again.
    void releaseMenuPictures();
    /// The overlay's cards that a mission's pictures include, as the mission goes on. Play shows none of them.
    enum class Cards {
        /// Those that the mission can show at all, from its loading card to the next mission's.
        All,
        /// Those that the first mission's intro shows once the villain has spoken: the round's card and the tips.
        OfTheIntro,
        /// Those that it can show once it plays: the showdown's, the game over's and the next mission's loading card.
        OncePlayed,
        None,
    };
    /// Asks for the overlay's pictures that a mission shows, behind its loading card, and lets go of the cards that
    /// `cards` leaves out, as well as those that the mission can't show at all. The menus let go of all.
    void claimMissionPictures(int mission, Cards cards = Cards::All);
    void releaseMissionPictures() { _missionPictures.release(); }
    /// Asks for the scenery of a mission whose pictures are built, behind its loading card; the others' goes.
    void claimLevelPictures(int mission);
    void releaseLevelPictures() { _levelPictures.release(); }
    void prepareLevel01assets();
    void prepareLevel02assets();
    void prepareLevel03assets();
    static void initializeFontTexture();
    void initializeCountriesList();

private:
    AtlasMap& levelAssets(int mission);

    SheetClaim _menuPictures;
    SheetClaim _missionPictures;
    SheetClaim _levelPictures;
};

inline AssetsModel& assetsModel() {
    return AssetsModel::getInstance();
}

} // namespace game
