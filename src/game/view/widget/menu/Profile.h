#pragma once

#include "game/util/State.h"
#include "game/view/widget/AWidget.h"

namespace engine {
class TextInput;
}

namespace game {

class FlagIcons;
struct ControlEvent;

/// Registers a name and a flag with the ranking service, or shows them and lets the player change the flag.
class Profile final : public AWidget {
public:
    using ViewState = State<Profile>;
    static constexpr ViewState STATE_USER_DOES_NOT_EXIST{"STATE_USER_DOES_NOT_EXIST"};
    static constexpr ViewState STATE_USER_EXISTS{"STATE_USER_EXISTS"};

    Profile();

    /// Builds that view afresh. This is how a command ends the wait for its answer.
    void setState(ViewState state);
    void garbage() override;

private:
    void init() override;
    void onBackButtonClick() override;

    void initializeUserDoesNotExist();
    void addNameInput(double top);
    void onRegisterButtonClick();

    void initializeUserExists();
    void onChangeFlagButtonClick();
    void changeFlag();

    Ref<Image> addCentered(const std::string& key, double top);
    void addFlagStrip(const Image& frame, double top);
    /// Dispatches the request and shows the wait view, from which there is no way back until it is answered.
    void send(const ControlEvent& request);
    void garbagePreviousWidget();

    Ref<Image> _loading;
    // Parts of the current view, which read as empty once it is cleared.
    Handle<FlagIcons> _flags;
    Handle<TextInput> _nameInput;
    Handle<Image> _saveButton;
    Handle<Image> _changeFlagButton;
};

} // namespace game
