#pragma once

#include "game/util/State.h"
#include "game/view/AView.h"

namespace game {

/// The villain in the corner, angrier as the mission goes on, inside the ring that counts down to the showdown.
class MurkonFace final : public AView {
public:
    using FaceState = State<MurkonFace>;

    static constexpr FaceState STATE_MISSION01{"STATE_MISSION01"};
    static constexpr FaceState STATE_MISSION02{"STATE_MISSION02"};
    static constexpr FaceState STATE_MISSION03{"STATE_MISSION03"};
    static constexpr FaceState STATE_GAME_OVER{"STATE_GAME_OVER"};

    static constexpr int FACE_COUNT = 9;
    /// The atlas key of a face; both numbers count from 1.
    static std::string faceKey(int mission, int face);

    MurkonFace();

    /// Shows the first face of a mission, or none at game over.
    void setState(FaceState state);
    /// From 0 to 4.
    void updateCircularProgress(int step);
    /// From 1 to 8: the faces after the first.
    void updateMurkonFace(int step);
    void reload();

private:
    void init() override;

    FaceState _state;
    Ref<Sprite> _circularProgressContainer = make<Sprite>();
    Ref<Sprite> _view = make<Sprite>();
};

} // namespace game
