/*
 * Plays a short talking scene after a mission and then hands control on. The scenes are rows in
 * two tables, picked by level number, and play turns a row into delayed steps on the overlay. A
 * win ends by calling levelComplete on the mission, while a loss moves the game to its game-over
 * state.
 */
#include "game/view/component/mission/overlay/MissionOutros.h"

#include "game/util/Layout.h"
#include "game/view/Game.h"
#include "game/view/component/mission/AMission.h"

namespace game {

/// All times count from the start of the outro.
struct Outro {
    /// A stretch of talking. Between and after them the face rests; one without an end goes on to the last.
    struct Phrase {
        // An empty clip in the second phrase means that there is none.
        std::string_view clip;
        int framesPerSecond = 0;
        Seconds start{};
        Seconds end{};
    };

    Phrase first;
    Phrase second;
    std::string_view voice;
    std::string_view subtitle;
    Seconds length;
};

namespace {

// In the first row the face talks from 0 to 1.8 seconds, rests until 2.05, talks again until 3.75,
// and the scene closes at 5.5. The third row has one phrase without an end, so its clip runs until
// the close at 18.
constexpr std::array<Outro, 3> WINS{{
    {{"murkon-level-1-talk-lose-2", 12, 0s, 1.8s},
     {"murkon-level-1-talk-lose-2", 10, 2.05s, 3.75s},
     "tym razem ci sie udalo ale to byl przypadek",
     "- This time You made it but it was only a coincident!",
     5.5s},
    {{"murkon-level-2-talk-lose-1", 10, 0s, 1.8s},
     {"murkon-level-2-talk-lose-2", 12, 2.05s, 4.45s},
     "to nie koniec",
     "- You will see me again! It is not over yet!",
     5.5s},
    {{"murkon-cry-2", 8},
     {},
     "dlugi tekst 1",
     "- IT WASN’T SUPPOSED TO BE LIKE THAT...NOT LIKE THAT.. IT IS NOT FAIR... I WAS SO EVIL... SO EVIL...",
     18s},
}};

constexpr std::array<Outro, 3> LOSSES{{
    {{"murkon-level-1-talk-2", 16, 0s, 0.7s},
     {"murkon-level-1-talk-1", 16, 0.85s, 2.25s},
     "nigdy mnie nie pokonasz",
     "- You will never defeat me!",
     3.3s},
    {{"murkon-level-2-talk-win-1", 14, 0s, 1.5s}, {}, "chcesz jeszcze", "- Do you want some more?", 3s},
    {{"murkon-level-3-win-1", 12, 0s, 1.9s}, {}, "spij z rybami v2", "- Sleep with the fishes.", 3s},
}};

} // namespace

// Levels count from 1 and the table from 0. A number outside 1 to 3 makes at() throw.
void MissionOutros::playWin(int levelID) {
    play(WINS.at(levelID - 1), [] { OverlaySteps::mission()->levelComplete(); });
}

void MissionOutros::playLose(int levelID) {
    play(LOSSES.at(levelID - 1), [] { model().game->setState(ModelLocator::STATE_GAME_OVER); });
}

void MissionOutros::play(const Outro& outro, void (*handOver)()) {
    _steps.fadeIn();
    _steps.talkClip(outro.first.clip, outro.first.framesPerSecond);
    _steps.detachFrame();
    playSound(levelSound(outro.voice));
    _steps.text(_steps.overlay(), makeSubtitle(outro.subtitle));

    if (outro.first.end > 0s)
        _steps.after(outro.first.end, [this] { _steps.stopClip(); });
    if (const Outro::Phrase& second = outro.second; !second.clip.empty()) {
        // The step runs later and keeps only a reference, so the row must still exist then. It
        // does, because both callers pass rows of the constant tables; a temporary Outro would not
        // do.
        _steps.after(second.start, [this, &second] { _steps.talkClip(second.clip, second.framesPerSecond); });
        _steps.after(second.end, [this] { _steps.stopClip(); });
    }
    _steps.after(outro.length, [this, handOver] {
        _steps.clear();
        // The subtitle was put on the overlay itself, where clear does not reach. Both removals
        // come before the hand-over, which may start the next screen.
        _steps.dropTexts();
        handOver();
    });
}

} // namespace game
