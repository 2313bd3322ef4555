// "Default Replay", which the generator writes without running the game:
// its input is what the game's own recorder writes for the same walk, and
// played back the walk goes where the recorded one went, in the Halloween
// week as on any other day.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/replay.h"
#include "engine/math/geometry.h"
#include "game/core/globals.h"
#include "game/core/kept_holidays.h"
#include "game/core/replay_files.h"
#include "scenarios/scenario_test.h"
#include "support/build_folder.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"
#include "tools/datagen/default_replay_walk.h"

namespace {

const std::string kDefaultReplay = BuildFolder() + "/Resources/Default Replay.ru3replay";

// The replay's bytes after its head (level, version, hero): the seed and
// the input.
std::vector<uint8_t> InputOf(const std::string& path) {
    std::vector<uint8_t> input;
    mainREPLAY.file = std::fopen(path.c_str(), "rb");
    if (!mainREPLAY.file) return input;
    mainREPLAY.name[0] = 0;
    if (LoadReplayInfo() && LoadReplayHero())
        for (int c = std::fgetc(mainREPLAY.file); c != EOF; c = std::fgetc(mainREPLAY.file)) input.push_back(uint8_t(c));
    std::fclose(mainREPLAY.file);
    mainREPLAY.file = nullptr;
    return input;
}

uint32_t WalkBits(int step) {
    const int8_t direction = DefaultReplayDirection(step);
    return direction < 0 ? uint32_t(kStepLeft) : direction > 0 ? uint32_t(kStepRight) : 0u;
}

class DefaultReplay : public ScenarioTest {};

TEST_F(DefaultReplay, IsWhatTheGamesRecorderWritesForTheWalkAndPlaysItBack) {
    const std::string recordedFile = ScratchPath("default-walk-recorded.ru3replay");
    GameHarness game;
    ScenarioSettings settings;
    settings.seed = kDefaultReplaySeed;
    settings.skill = kDefaultReplaySkill;
    std::vector<int16_t> places;
    game.Record(recordedFile, kDefaultReplayLevel, DefaultReplaySteps(), [&](int step) {
        places.push_back(CentreH(HERO.base.rect));
        return ScriptedStep{WalkBits(step), 0};
    }, settings);
    const Rect recordedEnd = HERO.base.rect;
    const auto [left, right] = std::minmax_element(places.begin(), places.end());
    EXPECT_GT(*right - *left, 200) << "the walk crosses the room";
    const std::vector<uint8_t> recorded = InputOf(recordedFile);
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(InputOf(kDefaultReplay), recorded) << "the generated input differs from the recorder's";

    const std::vector<StepHashes> played = game.Play(kDefaultReplay);
    EXPECT_GE(played.size(), size_t(DefaultReplaySteps())) << "the whole walk plays";
    EXPECT_EQ(HERO.base.rect, recordedEnd) << "the played walk ends where the recorded one did";
    const KeptHolidays keptFlags;
    ScenarioSettings halloween;
    halloween.halloween = 1;
    EXPECT_TRUE(PlaysAsRecorded(played, game.Play(kDefaultReplay, halloween)))
        << "played in the Halloween week";
    std::remove(recordedFile.c_str());
}

}  // namespace
