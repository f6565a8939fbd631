/*
 * Holds all ring pictures in one sprite and the nine faces of a mission in another, and changes
 * what is seen by switching visibility with showOnly(). setState() empties and refills the faces,
 * so it must run before updateMurkonFace() has anything to show.
 */
#include "game/view/component/MurkonFace.h"

#include "game/model/AssetsModel.h"
#include "game/model/GameModelLocator.h"
#include "game/util/Layout.h"
#include "game/util/MathUtils.h"

namespace game {
namespace {

struct FaceLayout {
    MurkonFace::FaceState state;
    int mission;
    double height;
    Point position;
    double lastFaceShift;
};

// STATE_GAME_OVER has no row, so setState() finds no match for it and leaves _view empty.
constexpr FaceLayout FACE_LAYOUTS[] = {
    {MurkonFace::STATE_MISSION01, 1, 92, {27, 20}, -3},
    {MurkonFace::STATE_MISSION02, 2, 92, {19, 18}, -3},
    {MurkonFace::STATE_MISSION03, 3, 132, {12, -14}, 0},
};

// The length of this array also sets how many ring pictures init() loads, here sheets 0 to 4.
constexpr std::array RING_SHIFTS{0, 0, 0, -2, -2};

// An index that fits no child, such as -1, hides them all.
void showOnly(const Sprite& group, int index) {
    int current = 0;
    for (const Ref<DisplayObject>& picture : group.children())
        picture->visible = current++ == index;
}

} // namespace

// Mission 2 and face 5 give "mfmission02state5".
std::string MurkonFace::faceKey(int mission, int face) {
    return "mfmission0" + std::to_string(mission) + "state" + std::to_string(face);
}

MurkonFace::MurkonFace() {
    gameModel().murkonFace = this;
}

void MurkonFace::init() {
    addChild(_circularProgressContainer);
    addChild(_view);
    for (std::size_t step = 0; step < RING_SHIFTS.size(); ++step) {
        const auto ring =
            assetsModel().guiAssetsDictionary.image("mfcircularprogress" + std::to_string(step) + "sheet");
        _circularProgressContainer->addChild(ring)->x = scaled(RING_SHIFTS[step]);
    }
    updateCircularProgress(0);
}

void MurkonFace::setState(FaceState state) {
    _state = state;
    _view->removeChildren();
    for (const FaceLayout& layout : FACE_LAYOUTS) {
        if (layout.state != state)
            continue;
        for (int face = 1; face <= FACE_COUNT; ++face) {
            const auto picture = assetsModel().backgroundAssetsDictionary.image(faceKey(layout.mission, face));
            MathUtils::scaleProportionalByHeight(*_view->addChild(picture), scaled(layout.height));
        }
        // The loop has just added the ninth face last, so back() is that one.
        _view->children().back()->x = scaled(layout.lastFaceShift);
        _view->moveTo(scaled(layout.position));
        showOnly(*_view, 0);
    }
}

void MurkonFace::updateCircularProgress(int step) {
    showOnly(*_circularProgressContainer, step);
}

void MurkonFace::updateMurkonFace(int step) {
    // Children count from 0, so step 1 is the second face and step 8 the ninth. A step below 1
    // hides every face.
    showOnly(*_view, step >= 1 ? step : -1);
}

void MurkonFace::reload() {
    if (_state == STATE_MISSION01)
        showOnly(*_view, 0);
    updateCircularProgress(0);
}

} // namespace game
