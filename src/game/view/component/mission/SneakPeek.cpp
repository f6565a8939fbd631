/*
 * Turns a requested overlay state into its screen. setState records the state, clears what the
 * previous one left on the shared steps, then either hides the overlay or looks the state up in a
 * table that gives its entry flags and first step. The screens are built in init and share one
 * OverlaySteps object, so init has to run before setState or closeGameStats.
 */
#include "game/view/component/mission/SneakPeek.h"

#include "game/view/component/mission/AMission.h"
#include "game/view/component/mission/overlay/BonusScreens.h"
#include "game/view/component/mission/overlay/GameEndScreens.h"
#include "game/view/component/mission/overlay/LoadingCards.h"
#include "game/view/component/mission/overlay/MissionIntros.h"
#include "game/view/component/mission/overlay/MissionOutros.h"
#include "game/view/component/mission/overlay/PauseMenu.h"
#include "game/view/component/mission/overlay/PopUps.h"
#include "game/view/component/mission/overlay/ShowdownIntro.h"

namespace game {
namespace {

/// What a state does before its first step, besides making the overlay visible.
enum Entry : unsigned {
    Plain = 0,
    /// Takes every touch, until the overlay is hidden.
    Modal = 1,
    /// Stops all sounds.
    Silent = 2,
    // Both bits are set, 1 | 2 = 3, so the Modal test and the Silent test in setState both pass.
    SilentModal = Modal | Silent,
};

} // namespace

// Members are built in the order they are declared and destroyed in reverse. Keep steps first: the
// screens are handed it in their initializers, so it has to be built by then.
struct SneakPeek::Parts {
    explicit Parts(SneakPeek& overlay) : steps(overlay) {}

    OverlaySteps steps;
    LoadingCards loading{steps};
    MissionIntros intros{steps};
    ShowdownIntro showdown{steps};
    MissionOutros outros{steps};
    BonusScreens bonus{steps};
    PauseMenu pause{steps};
    GameEndScreens gameEnd{steps};
    PopUps popUps{steps};
};

SneakPeek::SneakPeek() = default;
// Defined here, where Parts is complete, because unique_ptr needs the full type to delete it.
SneakPeek::~SneakPeek() = default;

void SneakPeek::init() {
    _parts = std::make_unique<Parts>(*this);
}

void SneakPeek::setState(OverlayState newState) {
    struct Block {
        OverlayState state;
        Entry entry;
        void (*firstStep)(Parts&);
    };
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // constexpr. A state without a row, such as STATE_HIDE, starts no step. A new state that shows
    // something needs a row here, or setState would store it and leave the visibility as it was.
    static constexpr Block BLOCKS[] = {
        {STATE_MISSION01_PREINITIALIZE, Silent, [](Parts& p) { p.loading.mission01PreinitializeStep1(); }},
        {STATE_MISSION01_PREINITIALIZE_LOOP_2, Silent, [](Parts& p) { p.loading.showCard("Round2Level1"); }},
        {STATE_MISSION01_PREINITIALIZE_LOOP_3, Silent, [](Parts& p) { p.loading.showCard("Round3Level1"); }},
        {STATE_MISSION01_PREINITIALIZE_LOOP_4, Silent, [](Parts& p) { p.loading.showCard("Round4Level1"); }},
        {STATE_MISSION02_PREINITIALIZE, Silent, [](Parts& p) { p.loading.showCard("Round1Level2"); }},
        {STATE_MISSION03_PREINITIALIZE, Silent, [](Parts& p) { p.loading.showCard("Round1Level3"); }},
        {STATE_MISSION01_INTRO, Silent, [](Parts& p) { p.intros.mission01IntroStep1(); }},
        {STATE_MISSION02_INTRO, Silent, [](Parts& p) { p.intros.mission02IntroStep1(); }},
        {STATE_MISSION03_INTRO, Silent, [](Parts& p) { p.intros.mission03IntroStep1(); }},
        {STATE_MISSION_SHOWDOWN, Plain, [](Parts& p) { p.showdown.mission01ShowdownStep1(); }},
        {STATE_MISSION01_OUTRO_WIN, Silent, [](Parts& p) { p.outros.playWin(1); }},
        {STATE_MISSION02_OUTRO_WIN, Silent, [](Parts& p) { p.outros.playWin(2); }},
        {STATE_MISSION03_OUTRO_WIN, Silent, [](Parts& p) { p.outros.playWin(3); }},
        {STATE_MISSION01_OUTRO_LOSE, Silent, [](Parts& p) { p.outros.playLose(1); }},
        {STATE_MISSION02_OUTRO_LOSE, Silent, [](Parts& p) { p.outros.playLose(2); }},
        {STATE_MISSION03_OUTRO_LOSE, Silent, [](Parts& p) { p.outros.playLose(3); }},
        {STATE_MISSION_BONUS, Silent, [](Parts& p) { p.bonus.bonusLevelStep1(); }},
        {STATE_MISSION_BONUS_SUMMARY, Modal, [](Parts& p) { p.bonus.bonusLevelSummaryStep1(); }},
        {STATE_GAME_PAUSED, SilentModal, [](Parts& p) { p.pause.gamePaused(); }},
        {STATE_CONTINUE_AFTER_ADMOB_CLOSED, Modal, [](Parts& p) { p.pause.continueAfterAdmobClosed(); }},
        {STATE_GAME_OVER, Silent, [](Parts& p) { p.gameEnd.gameOver(); }},
        {STATE_GAME_STATS, Modal, [](Parts& p) { p.gameEnd.showGameStats(); }},
        {STATE_POP_UP_ERROR_1, Modal, [](Parts& p) { p.popUps.errorPopUp1(); }},
        {STATE_POP_UP_ERROR_2, Modal, [](Parts& p) { p.popUps.errorPopUp2(); }},
        {STATE_POP_UP_ERROR_3, Modal, [](Parts& p) { p.popUps.errorPopUp3(); }},
        {STATE_POP_UP_ERROR_IC, Modal, [](Parts& p) { p.popUps.errorPopUpIC(); }},
        {STATE_POP_UP_ERROR_IC_BACK_TO_ROOT, Modal, [](Parts& p) { p.popUps.errorPopUpICbackToRoot(); }},
        {STATE_POP_UP_SCORE_SAVED, Modal, [](Parts& p) { p.popUps.infoPopUpScoreSaved(); }},
        {STATE_POP_UP_WELCOME, Modal, [](Parts& p) { p.popUps.infoPopUpWelcome(); }},
    };

    state = newState;
    OverlaySteps& steps = _parts->steps;
    // Each request starts from a black backdrop without texts, hiding included, so a colour or
    // caption set by one state does not carry over to the next.
    steps.backdrop().color = BLACK;
    steps.dropTexts();

    if (newState == STATE_HIDE) {
        visible = touchable = false;
        steps.clear();
        // While a pause holds the scheduler, its steps are kept for Continue.
        if (Juggler& juggler = *AMission::JUGGLER_SNEAK_PEEK; juggler.isScheduled()) {
            juggler.purge();
            juggler.leaveJuggler();
        }
    }
    // Rows are compared with newState and not with the member state, so a first step that asks for
    // another state cannot alter which row this call matches.
    for (const Block& block : BLOCKS) {
        if (block.state != newState)
            continue;
        visible = true;
        // The flag is only switched on here. Going from STATE_GAME_PAUSED straight to
        // STATE_MISSION_SHOWDOWN keeps touchable true, as a Plain entry does not reset it.
        if (block.entry & Modal)
            touchable = true;
        if (block.entry & Silent)
            stopAllSounds();
        block.firstStep(*_parts);
    }
}

void SneakPeek::closeGameStats() {
    _parts->gameEnd.onStatsBackButtonClick();
}

} // namespace game
