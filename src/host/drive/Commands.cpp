/*
 * Splits a line into a command and the rest, carries it out on the ScriptedHost and answers in
 * JSON. runCommand does the splitting and turns exceptions into an "error" answer, while carryOut
 * picks the host's method and has Arguments check the words first. "look" answers with the whole
 * Look, and the other commands with {"ok":true}.
 */
#include "host/drive/Commands.h"

#include "host/native/CommandLine.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace host {
namespace {

using Json = nlohmann::ordered_json;

// An empty value becomes null, so its key is present in each answer.
template <class T>
Json orNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

// Rounds to hundredths and writes whole numbers without a fraction: 12.346 becomes 12.35, and
// 12.004 becomes 12.
Json toJson(const engine::Rect& box) {
    Json numbers = Json::array();
    for (const double exact : {box.x, box.y, box.width, box.height}) {
        const double rounded = std::round(exact * 100) / 100;
        numbers.push_back(rounded == std::trunc(rounded) ? Json(std::llround(rounded)) : Json(rounded));
    }
    return numbers;
}

// The keys come out in the order written here, since ordered_json keeps the order of insertion.
Json toJson(const Look& look) {
    Json units = Json::array(), pictures = Json::array(), texts = Json::array(), store = Json::object();
    for (const Look::Unit& unit : look.units) {
        units.push_back({{"kind", unit.kind},
                         {"serial", unit.serial},
                         {"state", unit.state.empty() ? Json() : Json(unit.state)},
                         {"row", unit.row},
                         {"box", toJson(unit.box)}});
    }
    for (const Look::Picture& picture : look.pictures)
        pictures.push_back({{"key", picture.key}, {"box", toJson(picture.box)}});
    for (const Look::Text& text : look.texts)
        texts.push_back({{"text", text.text}, {"box", toJson(text.box)}});
    // The visitor gives each stored value the JSON type of what the variant holds, be it a
    // boolean, number or string.
    for (const auto& [key, value] : look.store)
        store[key] = std::visit([](const auto& plain) { return Json(plain); }, value);

    return {{"step", look.step},
            {"exited", look.exited},
            {"screen", orNull(look.screen)},
            {"overlay", orNull(look.overlay)},
            {"paused", look.paused},
            {"score", orNull(look.score)},
            {"health", orNull(look.health)},
            {"missiles", orNull(look.missiles)},
            {"stars", orNull(look.stars)},
            {"bonusTargets", orNull(look.bonusTargets)},
            {"loop", orNull(look.loop)},
            {"mainSeconds", orNull(look.mainSeconds)},
            {"units", units},
            {"pictures", pictures},
            {"texts", texts},
            {"sounds", look.sounds},
            {"missing", look.missing},
            {"store", store}};
}

/// The words after a command. Whatever is wrong with them is answered with the command's usage.
class Arguments {
public:
    Arguments(const std::string& text, std::string usage) : _words(text), _usage(std::move(usage)) {}

    template <class Number>
    Number next(Number lowest, Number highest) {
        std::string word;
        _words >> word;
        const std::optional<Number> number = toNumber<Number>(word);
        // Put as a negated range test so that NaN, which fails both comparisons, is refused too.
        if (!number || !(*number >= lowest && *number <= highest))
            refuse();
        return *number;
    }
    // Refuses leftover words. Call it before the game is touched, so that a line with wrong
    // arguments changes nothing.
    void finish() {
        if (std::string word; _words >> word)
            refuse();
    }

private:
    [[noreturn]] void refuse() const { throw std::invalid_argument("usage: " + _usage); }

    std::istringstream _words;
    std::string _usage;
};

// Throws std::invalid_argument for an unknown command or wrong arguments, and runCommand turns
// that into the answer.
Json carryOut(ScriptedHost& game, const std::string& command, const std::string& rest) {
    static const std::map<std::string, void (ScriptedHost::*)(int, engine::Point)> TOUCHES{
        {"down", &ScriptedHost::down},
        {"move", &ScriptedHost::move},
        {"up", &ScriptedHost::up},
        {"cancel", &ScriptedHost::cancel}};
    static const std::map<std::string, void (ScriptedHost::*)()> EVENTS{{"back", &ScriptedHost::back},
                                                                        {"deactivate", &ScriptedHost::deactivate},
                                                                        {"activate", &ScriptedHost::activate}};

    if (command == "look") {
        Arguments(rest, command).finish();
        return toJson(game.look());
    }
    if (command == "step") {
        Arguments arguments(rest, "step N");
        const auto count = arguments.next<std::int64_t>(0, INT64_MAX);
        arguments.finish();
        game.step(count);
    } else if (TOUCHES.contains(command)) {
        Arguments arguments(rest, command + " FINGER X Y");
        const int finger = arguments.next(0, INT32_MAX);
        // The braces matter: they fix the evaluation from left to right, so X is read before Y.
        // Arguments in a function call's parentheses would have no such order.
        const engine::Point position{arguments.next(-1e6, 1e6), arguments.next(-1e6, 1e6)};
        arguments.finish();
        (game.*TOUCHES.at(command))(finger, position);
    } else if (EVENTS.contains(command)) {
        Arguments(rest, command).finish();
        (game.*EVENTS.at(command))();
    } else if (command == "text") {
        // The rest goes in as it stands, inner and trailing spaces included, rather than word by
        // word.
        if (!game.text(rest))
            throw std::invalid_argument("no text input has the focus");
    } else if (command == "shot") {
        if (rest.empty())
            throw std::invalid_argument("usage: shot FILE.png");
        game.shot(rest);
    } else {
        throw std::invalid_argument("unknown command \"" + command + '"');
    }
    return {{"ok", true}};
}

} // namespace

// A closing '\r' is left out. In "  step 5\r" `end` is 8, `start` 2 and `gap` 6, which gives
// "step" and "5". Only one separator is dropped after the command, so further spaces belong to the
// rest. A blank line gives an empty command, which is answered as unknown.
std::string runCommand(ScriptedHost& game, const std::string& line) {
    const std::size_t end = line.size() - (line.ends_with('\r') ? 1 : 0);
    const std::size_t start = std::min(line.find_first_not_of(" \t"), end);
    const std::size_t gap = std::min(line.find_first_of(" \t", start), end);
    Json answer;
    try {
        answer = carryOut(game, line.substr(start, gap - start), gap < end ? line.substr(gap + 1, end - gap - 1) : "");
    } catch (const platform::AssetError&) {
        throw;
    } catch (const std::exception& error) {
        answer = {{"error", error.what()}};
    }
    // The indent of -1 keeps the answer on one line. Invalid UTF-8 is replaced, because the
    // default handler would throw here, outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace host
