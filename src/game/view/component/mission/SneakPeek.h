#pragma once

#include "game/util/State.h"
#include "game/view/AView.h"

#include <memory>

namespace game {

/// The one full-screen overlay, which shows everything that is not play: cards, cut-scenes, the pause menu, pop-ups
/// and the statistics. Each subject's steps are in a file of its own under overlay/.
class SneakPeek final : public AView {
public:
    using OverlayState = State<SneakPeek>;

    static constexpr OverlayState STATE_HIDE{"STATE_HIDE"};

    static constexpr OverlayState STATE_MISSION01_PREINITIALIZE{"STATE_MISSION01_PREINITIALIZE"};
    static constexpr OverlayState STATE_MISSION02_PREINITIALIZE{"STATE_MISSION02_PREINITIALIZE"};
    static constexpr OverlayState STATE_MISSION03_PREINITIALIZE{"STATE_MISSION03_PREINITIALIZE"};
    static constexpr OverlayState STATE_MISSION01_PREINITIALIZE_LOOP_2{"STATE_MISSION01_PREINITIALIZE_LOOP_2"};
    static constexpr OverlayState STATE_MISSION01_PREINITIALIZE_LOOP_3{"STATE_MISSION01_PREINITIALIZE_LOOP_3"};
    static constexpr OverlayState STATE_MISSION01_PREINITIALIZE_LOOP_4{"STATE_MISSION01_PREINITIALIZE_LOOP_4"};

    static constexpr OverlayState STATE_MISSION01_INTRO{"STATE_MISSION01_INTRO"};
    static constexpr OverlayState STATE_MISSION02_INTRO{"STATE_MISSION02_INTRO"};
    static constexpr OverlayState STATE_MISSION03_INTRO{"STATE_MISSION03_INTRO"};

    static constexpr OverlayState STATE_MISSION01_OUTRO_WIN{"STATE_MISSION01_OUTRO_WIN"};
    static constexpr OverlayState STATE_MISSION01_OUTRO_LOSE{"STATE_MISSION01_OUTRO_LOSE"};
    static constexpr OverlayState STATE_MISSION02_OUTRO_WIN{"STATE_MISSION02_OUTRO_WIN"};
    static constexpr OverlayState STATE_MISSION02_OUTRO_LOSE{"STATE_MISSION02_OUTRO_LOSE"};
    static constexpr OverlayState STATE_MISSION03_OUTRO_WIN{"STATE_MISSION03_OUTRO_WIN"};
    static constexpr OverlayState STATE_MISSION03_OUTRO_LOSE{"STATE_MISSION03_OUTRO_LOSE"};

    static constexpr OverlayState STATE_MISSION_SHOWDOWN{"STATE_MISSION_SHOWDOWN"};
    static constexpr OverlayState STATE_MISSION_BONUS{"STATE_MISSION_BONUS"};
    static constexpr OverlayState STATE_MISSION_BONUS_SUMMARY{"STATE_MISSION_BONUS_SUMMARY"};

    static constexpr OverlayState STATE_GAME_OVER{"STATE_GAME_OVER"};
    static constexpr OverlayState STATE_GAME_PAUSED{"STATE_GAME_PAUSED"};
    static constexpr OverlayState STATE_GAME_STATS{"STATE_GAME_STATS"};
    static constexpr OverlayState STATE_CONTINUE_AFTER_ADMOB_CLOSED{"STATE_CONTINUE_AFTER_ADMOB_CLOSED"};

    static constexpr OverlayState STATE_POP_UP_ERROR_1{"STATE_POP_UP_ERROR_1"};
    static constexpr OverlayState STATE_POP_UP_ERROR_2{"STATE_POP_UP_ERROR_2"};
    static constexpr OverlayState STATE_POP_UP_ERROR_3{"STATE_POP_UP_ERROR_3"};
    static constexpr OverlayState STATE_POP_UP_ERROR_IC{"STATE_POP_UP_ERROR_IC"};
    static constexpr OverlayState STATE_POP_UP_ERROR_IC_BACK_TO_ROOT{"STATE_POP_UP_ERROR_IC_BACK_TO_ROOT"};
    static constexpr OverlayState STATE_POP_UP_SCORE_SAVED{"STATE_POP_UP_SCORE_SAVED"};
    static constexpr OverlayState STATE_POP_UP_WELCOME{"STATE_POP_UP_WELCOME"};

    SneakPeek();
    ~SneakPeek() override;

    /// The last state asked for. It is stored before it acts, so a state asked for meanwhile is the one that stays.
    OverlayState state;

    void setState(OverlayState newState);
    /// The way out of the statistics, for their back button and for the back key.
    void closeGameStats();

private:
    struct Parts;

    void init() override;

    std::unique_ptr<Parts> _parts;
};

} // namespace game
