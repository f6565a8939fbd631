/*
 * Shows one note at a time on the overlay. show() builds it and sets the countdown, and step()
 * runs that down, fades the note and disposes of it.
 */
#include "host/common/Toast.h"

#include "engine/display/Quad.h"
#include "engine/time/Time.h"
#include "host/common/Caption.h"
#include "host/common/StageSize.h"

namespace host {
namespace {

constexpr int SHOWN_STEPS = 2 * engine::STEPS_PER_SECOND;
constexpr double FADING_STEPS = 12;

} // namespace

void Toast::show(const std::string& text) {
    if (_note)
        _note->dispose();
    const engine::Rect& area = _overlay.area();
    const double unit = area.width / DESIGN_SIZE.width;
    const auto note = _overlay.addChild(engine::make<engine::Sprite>());
    note->touchable = false;
    note->moveTo({area.width * 0.1, area.height - 170 * unit});

    const auto caption = addCaption(*note, {0, 0, area.width * 0.8, 100 * unit}, text, 34 * unit, engine::WHITE);
    const engine::Rect letters = caption->textBounds();
    const engine::Point padding{26 * unit, 14 * unit};
    // The caption is laid out first because its letters give the plate its size; adding it again
    // below puts it over the plate.
    const auto plate = note->addChild(
        engine::make<engine::Quad>(letters.width + 2 * padding.x, letters.height + 2 * padding.y, 0x1C1A24));
    plate->moveTo({letters.x - padding.x, letters.y - padding.y});
    plate->alpha = 0.9;
    note->addChild(caption);

    _note = note;
    _stepsLeft = SHOWN_STEPS;
}

void Toast::step() {
    if (!_note)
        return;
    // Full until 12 steps are left, then in proportion: 6 steps left give 0.5.
    _note->alpha = std::min(1.0, --_stepsLeft / FADING_STEPS);
    if (_stepsLeft == 0)
        _note->dispose();
}

} // namespace host
