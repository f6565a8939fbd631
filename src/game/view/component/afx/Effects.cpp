/*
 * Ties a clip to the stage: entering starts it on the mission's juggler, its end removes the
 * effect, and leaving stops it. playIn() restarts a running effect by removing it first, so that
 * it enters anew.
 */
#include "game/view/component/afx/Effects.h"

#include "game/model/AssetsModel.h"
#include "game/util/Layout.h"
#include "game/util/MathUtils.h"
#include "game/view/component/mission/AMission.h"

namespace game {

AEffect::AEffect(std::string_view prefix)
    : _clip(addChild(make<MovieClip>(assetsModel().currentAssetManager->getTextures(prefix), 12))) {
    touchable = false;
    _clip->onComplete = {this, [this] { removeFromParent(); }};
}

void AEffect::playIn(Sprite& parent, Point position) {
    removeFromParent();
    moveTo(position);
    parent.addChild(Ref(this));
}

void AEffect::onAddedToStage() {
    _clip->visible = true;
    _clip->play();
    AMission::JUGGLER->add(*_clip);
}

void AEffect::onRemovedFromStage() {
    _clip->visible = false;
    _clip->stop();
    _clip->leaveJuggler();
}

Explosion::Explosion() : AEffect("hit") {
    MathUtils::scaleProportionalByWidth(clip(), scaled(600));
    // Measured after the scaling: a width of 600 puts the left edge about 176 left of the effect's
    // position.
    clip().moveTo({-clip().width() / 3.4, -clip().height() / 2.5});
}

} // namespace game
