#pragma once

#include "engine/display/Stage.h"

namespace host {

/// A short note near the bottom of the screen, which goes away by itself.
class Toast {
public:
    explicit Toast(engine::Stage& overlay) : _overlay(overlay) {}

    /// Takes the place of a note that is still showing.
    void show(const std::string& text);
    void step();

private:
    engine::Stage& _overlay;
    engine::Handle<engine::Sprite> _note;
    int _stepsLeft = 0;
};

} // namespace host
