#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace game {

/// A request of a view or a model, which knows nothing of the command that will carry it out.
struct ControlEvent {
    std::string_view type;

    /// Has the front controller start a new command with this event. Its outcome comes later.
    void dispatch() const;

protected:
    explicit ControlEvent(std::string_view eventType) : type(eventType) {}
};

struct StartGameEvent : ControlEvent {
    static constexpr std::string_view EVENT_ID = "StartGameEvent";

    StartGameEvent() : ControlEvent(EVENT_ID) {}
};

struct RegisterUserEvent : ControlEvent {
    static constexpr std::string_view EVENT_ID = "RegisterUserEvent";

    RegisterUserEvent(std::string name, std::string localeID)
        : ControlEvent(EVENT_ID), userName(std::move(name)), locale(std::move(localeID)) {}

    std::string userName;
    std::string locale;
};

struct SaveScoreEvent : ControlEvent {
    static constexpr std::string_view EVENT_ID = "SaveScoreEvent";

    SaveScoreEvent(std::string name, int score, bool tellsPlayer = false)
        : ControlEvent(EVENT_ID), userName(std::move(name)), value(score), withInfo(tellsPlayer) {}

    std::string userName;
    int value;
    /// Asks for a pop-up once the service has confirmed the score.
    bool withInfo;
};

struct LoadRankingEvent : ControlEvent {
    static constexpr std::string_view EVENT_ID = "LoadRankingEvent";

    LoadRankingEvent() : ControlEvent(EVENT_ID) {}
};

struct ChangeFlagEvent : ControlEvent {
    static constexpr std::string_view EVENT_ID = "ChangeFlagEvent";

    ChangeFlagEvent(std::string name, std::string localeID, bool resent = false)
        : ControlEvent(EVENT_ID), userName(std::move(name)), locale(std::move(localeID)), isResent(resent) {}

    std::string userName;
    std::string locale;
    /// Sent again at start-up, since no answer came in the run that sent it; the player is told nothing of it.
    bool isResent;
};

struct GetCurrentRank : ControlEvent {
    static constexpr std::string_view EVENT_ID = "EVENT_ID";

    explicit GetCurrentRank(int points) : ControlEvent(EVENT_ID), score(points) {}

    int score;
};

} // namespace game
