/*
 * Measures the subtitles of all three missions' scripts, from the opening and showdown lines to
 * the taunts and cues, against the band that each line is given.
 */
#include "game/util/Layout.h"
#include "game/view/component/mission/ScriptedMission.h"
#include "play/MissionRig.h"

namespace play {
namespace {

using SubtitlesTest = MissionRig;

TEST_F(SubtitlesTest, EveryLineFitsItsBand) {
    for (const int level : {1, 2, 3}) {
        enterMission(level);
        const MissionScript& script = static_cast<ScriptedMission&>(mission()).script();
        std::vector<VillainLine> lines{script.startLine, script.showdownLine};
        lines.insert(lines.end(), script.taunts.begin(), script.taunts.end());
        for (const auto cues : {script.waveEnds, script.remarks})
            std::ranges::transform(cues, std::back_inserter(lines), &Cue::line);

        for (const VillainLine& line : lines) {
            const double width = makeSubtitle(line.text)->textBounds().width;
            // The lower bound catches a text that measures as nothing, which would otherwise pass
            // as fitting. The band's width goes through scaled before it is compared with the
            // measured bounds.
            EXPECT_THAT(width, testing::AllOf(testing::Gt(0), testing::Lt(scaled(line.bandWidth)))) << line.text;
        }
    }
}

} // namespace
} // namespace play
