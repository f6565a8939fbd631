#pragma once

#include "game/util/Sounds.h"
#include "game/view/component/mission/SneakPeek.h"
#include "game/vo/StatId.h"

#include <span>

namespace game {

/// Something that the villain says during play.
struct VillainLine {
    /// A sound of the level.
    std::string_view voice;
    std::string_view text;
    /// Of the dark band behind the text, in design pixels.
    double bandWidth = 0;
    Seconds duration{};
};

/// The two things in the HUD's corner that step on as the mission goes: the ring, and the villain's face.
enum class Meter { Ring, Face };

/// A step of one of the meters, counted from 1.
struct Moment {
    Meter meter;
    int step;

    bool operator==(const Moment&) const = default;
};

struct Cue {
    Moment moment;
    VillainLine line;
};

/// What sets one mission's course apart from another's.
struct MissionScript {
    int levelID;
    std::string_view textureFolder;
    std::string_view soundFolder;
    SneakPeek::OverlayState intro;
    /// The beginning of the names of the villain's pictures in the intro; empty where he doesn't talk there.
    std::string_view introTalk;
    SneakPeek::OverlayState outroWin;
    SneakPeek::OverlayState outroLose;
    StatId bonusStatId;

    /// The seconds of each meter's steps in the first round. The ring's last one begins the showdown phase.
    std::array<int, 4> circularProgressSteps;
    std::array<int, 8> murkonFaceProgressSteps;
    /// The end of the first wave, and of the second if there is one. The main phase follows.
    std::span<const Cue> waveEnds;
    std::span<const Cue> remarks;
    Moment healthPack;

    VillainLine startLine;
    VillainLine showdownLine;
    std::array<VillainLine, 3> taunts;
    Sound heavyHitSound;

    Sound music;
    Sound bonusMusic;
    Sound musicAfterBonus;
    Sound musicAfterPause;
};

} // namespace game
