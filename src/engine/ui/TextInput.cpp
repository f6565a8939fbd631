/*
 * Shows one line of editable text with a frame and a caret, and passes it to the platform's
 * keyboard. Text from setText() and from inserts is filtered by typeable(), after which refresh()
 * rebuilds the label and places the caret. Gaining focus sets the runtime's text edit callback and
 * joins the steady juggler for the blinking; clearing it undoes both.
 */
#include "engine/ui/TextInput.h"

#include "engine/Runtime.h"
#include "engine/text/Unicode.h"

namespace engine {
namespace {

constexpr double FRAME_THICKNESS = 3;
constexpr double PADDING = 10;
constexpr double CARET_WIDTH = 2;
/// These two are shares of the input's height.
constexpr double LETTER_SIZE = 0.7;
constexpr double CARET_HEIGHT = 0.6;
constexpr int BLINK_STEPS = 30;
/// Bounds what a paste can cost.
constexpr std::size_t MAX_CHARACTERS = 200;

// Copies the bytes of each kept character unchanged, and drops control characters and whatever
// reads as the replacement character. Only kept characters count towards the limit; what follows
// it is cut.
std::string typeable(std::string_view text) {
    std::string kept;
    for (std::size_t count = 0; !text.empty() && count < MAX_CHARACTERS;) {
        const std::string_view before = text;
        const char32_t character = takeCodePoint(text);
        if (character != REPLACEMENT_CHARACTER && !isControlCharacter(character)) {
            kept += before.substr(0, before.size() - text.size());
            ++count;
        }
    }
    return kept;
}

// Walks from the front, noting where each character starts, so that one of several bytes goes
// whole. Empty text stays empty.
std::string withoutLastCharacter(std::string_view text) {
    std::size_t lastStart = 0;
    for (std::string_view rest = text; !rest.empty(); takeCodePoint(rest))
        lastStart = text.size() - rest.size();
    return std::string(text.substr(0, lastStart));
}

} // namespace

TextInput::TextInput(double width, double height, const std::string& text)
    : _theme(Runtime::current().theme), _style{.font = _theme.font,
                                               .size = std::round(height * LETTER_SIZE),
                                               .color = _theme.ink,
                                               .align = Align::Left,
                                               .wraps = false},
      _frame(addChild(make<Quad>(width, height, _theme.ink))) {
    const double edge = std::round(FRAME_THICKNESS * _theme.scale);
    addChild(make<Quad>(width - 2 * edge, height - 2 * edge, _theme.paper))->moveTo({edge, edge});
    _line = addChild(make<Sprite>());
    _line->x = std::round(PADDING * _theme.scale);
    _line->clipRect = Rect{0, 0, width - 2 * _line->x, height};
    // Its text is rebuilt at every change, which would lose a touch that began on it.
    _line->touchable = false;
    _caret = addChild(make<Quad>(CARET_WIDTH * _theme.scale, height * CARET_HEIGHT, _theme.accent));
    _caret->y = (height - _caret->height()) / 2;
    _caret->touchable = false;
    // Needs the line and the caret in place, because refresh() moves both.
    setText(text);

    onTouch = {this, [this](Touch& touch) {
                   if (touch.phase == TouchPhase::Ended)
                       setFocus();
               }};
}

void TextInput::setText(const std::string& text) {
    _text = typeable(text);
    refresh();
    askForKeyboard();
}

void TextInput::setFocus() {
    if (!std::exchange(_hasFocus, true)) {
        Runtime& runtime = Runtime::current();
        runtime.onTextEdit = {this, [this](const platform::TextEdit& change) { edit(change); }};
        runtime.steadyJuggler().add(*this);
        refresh();
        // If this callback clears the focus again, askForKeyboard() below does nothing.
        onFocusIn();
    }
    // Also when the focus was here already: the user may have put the keyboard away.
    askForKeyboard();
}

void TextInput::clearFocus() {
    // Keeps an input without focus from clearing a callback that another has set.
    if (!std::exchange(_hasFocus, false))
        return;
    Runtime& runtime = Runtime::current();
    runtime.onTextEdit = {};
    runtime.platform().device.endTextInput();
    leaveJuggler();
    refresh();
    onFocusOut();
}

void TextInput::advanceTime() {
    // Integer division shows the caret for steps 1 to 29, hides it for 30 to 59, and so on.
    _caret->visible = ++_blinkSteps / BLINK_STEPS % 2 == 0;
}

void TextInput::edit(const platform::TextEdit& edit) {
    switch (edit.kind) {
    case platform::TextEdit::Kind::Insert:
        // Filtered as a whole, so that the limit covers the old text too and the insert is what
        // gets cut.
        _text = typeable(_text + edit.text);
        break;
    case platform::TextEdit::Kind::Backspace:
        _text = withoutLastCharacter(_text);
        break;
    case platform::TextEdit::Kind::ReplaceAll:
        _text = typeable(edit.text);
        break;
    case platform::TextEdit::Kind::Finish:
        return clearFocus();
    }
    refresh();
}

void TextInput::askForKeyboard() const {
    if (!_hasFocus)
        return;
    const Rect box = stageBounds();
    Runtime::current().platform().device.beginTextInput({box.x, box.y, box.width, box.height}, _text);
}

void TextInput::refresh() {
    // A text that outgrows the box slides out to the left, so that its end stays in view.
    const Rect& room = *_line->clipRect;
    const double length = std::ceil(measure(_text));
    const double overflow = std::max(0.0, length - room.width);
    _line->removeChildren();
    // Text 130 long in a room of 100 starts at -30, which puts the caret at the room's right end.
    // The extra letter size is slack, as a field without wrapping cuts what doesn't fit.
    _line->addChild(make<TextField>(room.width + overflow + _style.size, room.height, _text, _style))->x = -overflow;

    _frame->color = _hasFocus ? _theme.accent : _theme.ink;
    _caret->x = _line->x + length - overflow;
    _caret->visible = _hasFocus;
    // Starts the blink over, so that the caret stays visible during typing.
    _blinkSteps = 0;
}

double TextInput::measure(const std::string& text) const {
    // Blanks have no letters to be measured by, so a mark is set after the text.
    const auto endOf = [this](const std::string& line) {
        // Two ems for each character allowed and for the mark, to keep the measuring field from
        // cutting the line.
        const double ample = _style.size * 2 * (MAX_CHARACTERS + 1);
        return make<TextField>(ample, localBounds().height, line, _style)->textBounds().right();
    };
    // Taking off the mark's own end leaves the text's length, trailing blanks included; empty text
    // gives 0.
    return endOf(text + "I") - endOf("I");
}

} // namespace engine
