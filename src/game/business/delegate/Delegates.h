/*
 * Gives every ranking call its own small class over one shared way of calling. A delegate is made
 * with the responder for the outcome, and its one public method then passes name, arguments and
 * responder to the remote object.
 */
#pragma once

#include "game/business/Services.h"

namespace game {

/// Makes one call to the ranking service, whose outcome goes to the responder.
class ADelegate {
public:
    explicit ADelegate(Responder responder) : _responder(std::move(responder)) {}

protected:
    // Protected, so that callers go through the typed methods. The responder is not moved out, and
    // the delegate stays usable after a call.
    void call(const std::string& method, const nlohmann::json& arguments) const {
        _service.call(method, arguments, _responder);
    }

private:
    // A reference into the Services instance, which must outlive the delegate. It is looked up as
    // the delegate is made.
    const RemoteObject& _service = Services::getInstance().HaltMurkon;
    Responder _responder;
};

class RegisterUserDelegate : public ADelegate {
public:
    using ADelegate::ADelegate;
    void registerUser(const std::string& userName, const std::string& locale) const;
};

class ChangeFlagDelegate : public ADelegate {
public:
    using ADelegate::ADelegate;
    void changeFlag(const std::string& userName, const std::string& locale) const;
};

class SaveScoreDelegate : public ADelegate {
public:
    using ADelegate::ADelegate;
    void saveScore(const std::string& userName, int value) const;
};

class LoadRankingDelegate : public ADelegate {
public:
    using ADelegate::ADelegate;
    void loadRanking() const;
};

class GetCurrentRankDelegate : public ADelegate {
public:
    using ADelegate::ADelegate;
    void getCurrentRank(int score) const;
};

} // namespace game
