#pragma once

#include "players/Session.h"
#include "support/FakePeer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <atomic>

namespace menus {

using host::Look;
using nlohmann::json;

/// The whole game, played through the touches of someone who looks at the screen.
class MenuRig : public testing::Test {
protected:
    MenuRig() { options.dataFolder = folder / "player"; }

    std::filesystem::path storeFile() const { return options.dataFolder / "HALT_MURKON.json"; }
    void setStore(const json& values) const { support::writeFile(storeFile(), values.dump()); }
    /// Null for a key that is not on disk.
    json stored(const std::string& key) const {
        return std::filesystem::exists(storeFile()) ? json::parse(support::readFile(storeFile()))[key] : json();
    }

    /// Starts a new run, and gets to the main menu.
    void start() {
        game.emplace(options);
        game->goToMainMenu();
    }

    Look look() { return game->look(); }
    bool shows(const std::string& pictureOrText) { return game->shows(pictureOrText); }
    void tap(const std::string& pictureOrText) { game->tap(pictureOrText); }
    /// Fills the registration form in and sends it, with the flag of the device's language.
    void registerAs(const std::string& name) {
        tap("NAME");
        game->text(name);
        tap("ButtonSave");
    }

    void waitForReplies() {
        const auto isIdle = [&](const Look&) { return game->isNetworkIdle(); };
        game->waitUntil("the network", isIdle, 60);
    }

    support::TempFolder folder;
    host::ScriptOptions options{.language = "pl-PL"};
    std::optional<players::Session> game;
};

/// The same, against a service that passes the probe and then answers every call as the test tells it to.
class FakeServiceRig : public MenuRig {
protected:
    FakeServiceRig() { options.rankingEndpoint = _peer.url(); }
    ~FakeServiceRig() override { release(); }

    /// The bytes of the reply; without any, calls hang.
    void replyWith(std::optional<std::string> reply) {
        const std::lock_guard lock(_mutex);
        _reply = std::move(reply);
    }
    void answer(const json& value) { replyWith(support::httpReply(value.dump())); }
    /// Keeps replies back until release().
    void hold() { _isHolding = true; }
    void release() {
        _isHolding = false;
        _isHolding.notify_all();
    }
    /// The bodies of the calls so far.
    std::vector<std::string> calls() {
        const std::lock_guard lock(_mutex);
        return _calls;
    }

private:
    std::optional<std::string> serve(const std::string& request) {
        if (request.starts_with("GET /health"))
            return support::httpReply("");
        std::unique_lock lock(_mutex);
        _calls.push_back(support::bodyOf(request));
        const std::optional<std::string> reply = _reply;
        lock.unlock();
        _isHolding.wait(true);
        return reply;
    }

    std::mutex _mutex;
    std::optional<std::string> _reply = support::httpReply("", 500);
    std::vector<std::string> _calls;
    std::atomic<bool> _isHolding = false;
    support::FakePeer _peer{[this](const std::string& request) { return serve(request); }};
};

inline std::string rowText(int rank, const std::string& name) {
    return std::to_string(rank) + ".           " + name;
}

} // namespace menus
