/*
 * Shows one of three views in the same widget: a form for a new player, the stored name and flag,
 * or a wait view while a request is under way. setState clears whatever is shown and builds one of
 * the first two, and send does the same for the third. The form and the flag change both end in
 * send, and the wait lasts until setState is called from outside, through the pointer that the
 * constructor leaves in the model. The parts of a view are reached through handles, so they must
 * be checked or used only while their view is up.
 */
#include "game/view/widget/menu/Profile.h"

#include "engine/text/Unicode.h"
#include "engine/ui/TextInput.h"
#include "game/control/events/ControlEvents.h"
#include "game/model/SharedObjectModel.h"
#include "game/util/Layout.h"
#include "game/view/Game.h"
#include "game/view/component/mission/SneakPeek.h"
#include "game/view/widget/menu/FlagIcons.h"

namespace game {
namespace {

constexpr const char* PLACEHOLDER = "NAME";
/// In 16-bit units, as the ranking service counts.
constexpr std::size_t SHORTEST_NAME = 3;
constexpr std::size_t LONGEST_NAME = 30;

double below(const DisplayObject& object, double gap) {
    return object.bounds().bottom() + scaled(gap);
}

/// A name that is wider than `room` is set smaller, to stay inside the frame.
Ref<TextField> makeUserName(double room) {
    // The name is first laid out in a trial field twice as wide as the room, to measure it at full
    // size. If the room is 360, the size 48 and the measured width 480, the size becomes 48 * 360
    // / 480 = 36. Rounding down keeps the result from exceeding the room.
    const std::string name = SharedObjectModel::getUserName();
    TextStyle style{.font = FONT_BOOK, .size = fontSize(48), .bold = true, .align = Align::Right, .wraps = false};
    if (const double width = make<TextField>(2 * room, scaled(100), name, style)->textBounds().width; width > room)
        style.size = std::floor(style.size * room / width);
    // Half a screen wide and aligned right, so the name ends at the middle of the screen, just
    // left of the flag, whatever its length.
    return make<TextField>(screenWidth() / 2, scaled(100), name, style);
}

} // namespace

Profile::Profile() {
    model().profile = this;
    // A touch anywhere else puts the keyboard away.
    onTouch = {this, [this](const Touch& touch) {
                   if (touch.phase == TouchPhase::Began && _nameInput &&
                       !_nameInput->stageBounds().contains(touch.position))
                       _nameInput->clearFocus();
               }};
}

void Profile::init() {
    AWidget::init();
    // Made once and held by the widget, not passed to own, so that it outlives the clearing of
    // views and send can show it again.
    _loading = makeLoadingImage();
    setState(SharedObjectModel::userExists() ? STATE_USER_EXISTS : STATE_USER_DOES_NOT_EXIST);
}

void Profile::setState(ViewState state) {
    garbagePreviousWidget();
    if (state == STATE_USER_EXISTS)
        initializeUserExists();
    else
        initializeUserDoesNotExist();
}

void Profile::garbage() {
    garbagePreviousWidget();
    AWidget::garbage();
}

void Profile::onBackButtonClick() {
    model().game->setState(ModelLocator::STATE_MAIN_MENU);
}

void Profile::initializeUserDoesNotExist() {
    const Ref<Image> frame = addFrame();
    const Ref<Image> header = addHeader("LabelProfile", *frame);
    addNameInput(below(*addCentered("LabelCallMe", below(*header, 40)), 20));
    // Each part is placed below the one before it, so the order of these calls is also the layout
    // from top to bottom.
    const double stripTop = below(*addCentered("LabelMyFlag", below(*_nameInput.get(), 50)), 20);
    // The top of the button's picture is clear, and lies under the strip.
    onRelease(*addCentered("ButtonSave", stripTop + scaled(40)), this, [this] { onRegisterButtonClick(); });
    addFlagStrip(*frame, stripTop);
    _flags->setState(FlagIcons::STATE_EDIT);
    addBackButton(*frame, 40);
}

void Profile::addNameInput(double top) {
    const Ref<TextInput> input = own(addChild(make<TextInput>(screenWidth() / 4, scaled(40), PLACEHOLDER)));
    centerHorizontally(*input);
    input->y = top;
    // The placeholder is ordinary text in the input, not a hint drawn over it. It therefore has to
    // be taken out when typing starts and put back if nothing was typed.
    input->onFocusIn = {input.get(), [this] { _nameInput->setText(""); }};
    input->onFocusOut = {input.get(), [this] {
                             if (_nameInput->text().empty())
                                 _nameInput->setText(PLACEHOLDER);
                         }};
    _nameInput = input;
}

void Profile::onRegisterButtonClick() {
    // Both limits are allowed lengths. A character outside the basic plane, such as most emoji,
    // counts as two units, so one letter and one emoji make 3 and pass.
    const std::size_t length = utf16Length(_nameInput->text());
    if (length < SHORTEST_NAME || length > LONGEST_NAME)
        model().sneakPeek->setState(SneakPeek::STATE_POP_UP_ERROR_1);
    else if (_flags->isSelected)
        send(RegisterUserEvent(_nameInput->text(), _flags->currentSelectedVO->localeID));
}

void Profile::initializeUserExists() {
    const Ref<Image> frame = addFrame();
    addHeader("LabelProfile", *frame);

    // The room runs from 40 scaled units inside the frame's left edge to the middle of the screen.
    const auto userName = own(addChild(makeUserName(screenWidth() / 2 - frame->x - scaled(40))));
    userName->y = screenHeight() / 2 - userName->height();
    userName->touchable = false;

    const auto flag =
        own(addChild(make<Image>(Flag::rasterize(SharedObjectModel::getUserLocale(), model().scaleRatio))));
    flag->moveTo({screenWidth() / 2 + scaled(20), userName->y + scaled(33)});

    const auto addButton = [&](const std::string& key, std::function<void()> action) {
        // Both buttons get the same place, with their bottom edge 60 scaled units above the
        // frame's, so only one of them may be visible at a time.
        const Ref<Image> button = addCentered(key, below(*frame, -60));
        button->y -= button->height();
        onRelease(*button, this, std::move(action));
        return button;
    };
    _changeFlagButton = addButton("ButtonChangeFlag", [this] { onChangeFlagButtonClick(); });
    _saveButton = addButton("ButtonSave", [this] { changeFlag(); });
    _saveButton->visible = false;
    addFlagStrip(*frame, below(*flag, 40));
    // The strip stays hidden, and is not yet told to fill, until the player asks to change the
    // flag.
    _flags->visible = false;
    addBackButton(*frame, 2);
}

void Profile::onChangeFlagButtonClick() {
    _flags->visible = true;
    _flags->setState(FlagIcons::STATE_EDIT);
    _changeFlagButton->visible = false;
    _saveButton->visible = true;
}

void Profile::changeFlag() {
    if (_flags->isSelected)
        send(ChangeFlagEvent(SharedObjectModel::getUserName(), _flags->currentSelectedVO->localeID));
}

Ref<Image> Profile::addCentered(const std::string& key, double top) {
    const Ref<Image> image = addPicture(key);
    centerHorizontally(*image);
    image->y = top;
    return image;
}

void Profile::addFlagStrip(const Image& frame, double top) {
    _flags = addChild(make<FlagIcons>());
    _flags->name = "flags";
    _flags->moveTo({frame.x + scaled(40), top});
}

void Profile::send(const ControlEvent& request) {
    // Set before the dispatch, so that whatever handles the request already finds it set.
    model().isProcessing = true;
    request.dispatch();
    garbagePreviousWidget();
    addFrame();
    addChild(_loading);
}

void Profile::garbagePreviousWidget() {
    // The handle is empty on the first call, when no view has been built, and also in views
    // without a strip. The strip gets its own garbage call while it still exists, before the
    // view's parts are disposed of.
    if (_flags)
        _flags->garbage();
    disposeAssets();
    // All that is left by now is the back button or the loading image, which are kept for the next view.
    removeChildren();
}

} // namespace game
