#pragma once

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/ui/Theme.h"

namespace engine {

/// One line of text that the user types at the end of. A tap gives it the focus; leaving the stage takes it away.
class TextInput final : public Sprite {
public:
    TextInput(double width, double height, const std::string& text);

    Callback<> onFocusIn;
    Callback<> onFocusOut;

    /// Always valid UTF-8 without control characters, whatever was typed.
    const std::string& text() const { return _text; }
    void setText(const std::string& text);

    void setFocus();
    void clearFocus();

    Rect localBounds() const override { return _frame->localBounds(); }
    void advanceTime() override;

private:
    void onRemovedFromStage() override { clearFocus(); }
    void edit(const platform::TextEdit& edit);
    void askForKeyboard() const;
    void refresh();
    double measure(const std::string& text) const;

    Theme _theme;
    TextStyle _style;
    Ref<Quad> _frame;
    Ref<Sprite> _line;
    Ref<Quad> _caret;
    std::string _text;
    bool _hasFocus = false;
    int _blinkSteps = 0;
};

} // namespace engine
