#include "game/control/commands/ProfileCommands.h"

#include "game/business/Replies.h"
#include "game/business/delegate/Delegates.h"
#include "game/model/SharedObjectModel.h"
#include "game/view/Game.h"
#include "game/view/component/mission/SneakPeek.h"
#include "game/view/widget/menu/Profile.h"

namespace game {
namespace {

void refuse(const Handle<Profile>& asker, SneakPeek::OverlayState popUp, Profile::ViewState view) {
    if (asker) {
        model().sneakPeek->setState(popUp);
        asker->setState(view);
    }
    model().isProcessing = false;
}

/// Also on a profile screen that was opened after the one that asked, since what it shows is now out of date.
void showStoredProfile() {
    if (model().profile)
        model().profile->setState(Profile::STATE_USER_EXISTS);
}

} // namespace

void RegisterUserCommand::call(Responder responder) const {
    RegisterUserDelegate(std::move(responder)).registerUser(_event.userName, _event.locale);
}

void RegisterUserCommand::result(const nlohmann::json& reply) {
    const std::optional<RegistrationReply> player = readRegistration(reply);
    if (!player)
        return fault();
    if (player->name.empty())
        return refuse(_asker, SneakPeek::STATE_POP_UP_ERROR_2, Profile::STATE_USER_DOES_NOT_EXIST);
    SharedObjectModel::registerUser(player->name, player->locale);
    showStoredProfile();
    model().game->saveScoreAfterUserCreatedSuccess();
    model().isProcessing = false;
}

void RegisterUserCommand::fault() {
    refuse(_asker, SneakPeek::STATE_POP_UP_ERROR_IC, Profile::STATE_USER_DOES_NOT_EXIST);
}

void ChangeFlagCommand::call(Responder responder) const {
    // Before it leaves: a run that ends before the answer could leave the ranking with one flag and the profile
    // with another.
    SharedObjectModel::setUnconfirmedLocale(_event.locale);
    ChangeFlagDelegate(std::move(responder)).changeFlag(_event.userName, _event.locale);
}

void ChangeFlagCommand::result(const nlohmann::json& reply) {
    const std::optional<std::string> locale = readChangedLocale(reply);
    if (!locale)
        return fault();
    SharedObjectModel::changeLocale(*locale);
    showStoredProfile();
    model().isProcessing = false;
}

void ChangeFlagCommand::fault() {
    // The player, told that the flag is unchanged, expects it to stay so. What nobody was told waits for the next
    // start.
    if (!_event.isResent)
        SharedObjectModel::dropUnconfirmedLocale();
    refuse(_asker, SneakPeek::STATE_POP_UP_ERROR_IC, Profile::STATE_USER_EXISTS);
}

} // namespace game
