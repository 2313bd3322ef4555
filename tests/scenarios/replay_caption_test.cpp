// A played replay shows its hero's name and face at the top of the view
// while "Show Replay Info" is on; the game it plays is the same either way.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/core/replay_files.h"
#include "game/screens/preferences.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"

namespace {

class ReplayCaption : public ScenarioTest {};

TEST_F(ReplayCaption, APlayedReplayShowsItsHerosNameWhileShowReplayInfoIsOn) {
    constexpr int kSteps = 12;
    const std::string file = std::string(DTV_SAMPLE_DATA_DIR) + "/scenario-replay-caption.ru3replay";
    // The hero who records is Marta, named by her file.
    heroFILE.file.ref.path = ScratchPath("Marta.ru3hero");
    std::fclose(std::fopen(heroFILE.file.ref.path.c_str(), "wb"));
    GameHarness game;
    ASSERT_EQ(game.Record(file, "Workshop", kSteps, [](int) { return ScriptedStep{kStepRight, 0}; }).size(),
              size_t(kSteps));

    // Played as the replay list plays the one chosen: by its name.
    CopyString(PStr("Marta's walk"), mainREPLAY.name);
    const std::vector<StepHashes> plain = game.Play(file);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(replaySTR + 1), replaySTR[0]), "Marta");
    GameHarness::Settings captioned;
    captioned.prepare = [] { PREFS.showReplayInfo = 1; };
    const std::vector<StepHashes> shown = game.Play(file, captioned);
    ASSERT_EQ(shown.size(), plain.size());
    ASSERT_GE(shown.size(), size_t(kSteps));
    for (size_t i = 0; i < shown.size(); i++) EXPECT_EQ(shown[i].state, plain[i].state) << "step " << i;
    // While the replay plays; its last frames, once it has ended, show none.
    for (size_t i = 0; i < size_t(kSteps); i++)
        EXPECT_NE(shown[i].pixels, plain[i].pixels) << "step " << i << ": the caption is drawn";
}

}  // namespace
