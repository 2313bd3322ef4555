// The same seed and script give the same game: per-step state and picture
// hashes on the sample castle agree between two runs, and the state does not
// depend on "Enhanced FPS". A recorded game plays back step for step, the
// state and the picture the same, one that ends in the hero's last death
// ends its playback on the same step, and one recorded with a sync trace
// plays back in step with it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/replay.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "scenarios/hero_placement.h"
#include "scenarios/scenario_script.h"
#include "scenarios/scenario_test.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

class Scenario : public ScenarioTest {
protected:
    std::vector<StepHashes> Walk(int steps, const GameHarness::Settings& settings) {
        GameHarness game;
        game.OpenLevel("Ante Room ll", settings);
        std::vector<StepHashes> hashes;
        for (int i = 0; i < steps; i++) {
            const ScriptedStep s = WalkStep(i);
            game.Step(s.bits, s.aimDelta);
            hashes.push_back({GameHarness::StateHash(), GameHarness::PixelHash()});
        }
        return hashes;
    }

    // The hero standing idle under the pounder of "Trap Hall" with no life
    // left: the recording ends in the game over.
    static GameHarness::Settings UnderThePounder() {
        GameHarness::Settings settings;
        settings.lives = 0;
        settings.prepare = [] { PlaceHeroStanding(16, 10); };
        return settings;
    }
    std::vector<StepHashes> RecordGameOver(GameHarness& game, const std::string& file) {
        const auto idle = [](int) { return ScriptedStep{0, 0}; };
        return game.Record(file, "Trap Hall", 300, idle, UnderThePounder());
    }
};

TEST_F(Scenario, TheSameSeedAndScriptGiveTheSameHashesEveryStep) {
    const std::vector<StepHashes> first = Walk(200, {});
    const std::vector<StepHashes> second = Walk(200, {});
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); i++) ASSERT_TRUE(first[i] == second[i]) << "step " << i;
    // The walk does move the hero and the picture.
    EXPECT_NE(first.front().state, first[40].state);
    EXPECT_NE(first.front().pixels, first[40].pixels);
}

TEST_F(Scenario, AnotherSeedGivesAnotherState) {
    GameHarness::Settings other;
    other.seed ^= 1;
    EXPECT_NE(Walk(1, {})[0].state, Walk(1, other)[0].state);
}

TEST_F(Scenario, TheStateIsTheSameWithEnhancedFpsOnAndOff) {
    GameHarness::Settings enhanced;
    enhanced.enhancedFPS = 1;
    const std::vector<StepHashes> off = Walk(200, {});
    const std::vector<StepHashes> on = Walk(200, enhanced);
    for (size_t i = 0; i < off.size(); i++) ASSERT_EQ(off[i].state, on[i].state) << "step " << i;
    // The pictures differ: the sky drifts on every frame drawn.
}

TEST_F(Scenario, ARecordedWalkPlaysBackWithTheSameStateAndPictureEveryStepFromExactlyTheBitsWritten) {
    const std::string file = ScratchPath("scenario-walk.ru3replay");
    GameHarness game;
    const std::vector<StepHashes> recorded = game.Record(file, "Ante Room ll", 600, WalkStep);
    ASSERT_EQ(recorded.size(), 600u);
    const int32_t bitsWritten = mainREPLAY.bitCount;
    ASSERT_GT(bitsWritten, 0);
    EXPECT_NE(recorded.front().state, recorded[300].state) << "the walk moved the hero";

    const std::vector<StepHashes> played = game.Play(file);
    ASSERT_LT(played.size(), size_t(GameHarness::kPlayLimit)) << "playback ends when the recording runs out";
    ASSERT_TRUE(PlaysAsRecorded(recorded, played));
    EXPECT_GE(mainREPLAY.bitCount, bitsWritten) << "playback reads every bit written";
    EXPECT_EQ(mainREPLAY.file, nullptr);
}

// The hero loses his last life under the pounder of "Trap Hall": the
// recording ends there, and so does its playback, on the same step and in
// the same state. Only the closing frame after it differs: the recorder
// still takes that frame's input, the player no longer reads any.
TEST_F(Scenario, ARecordedGameOverEndsItsPlaybackOnTheSameStep) {
    const std::string file(ScratchPath("scenario-game-over.ru3replay"));
    GameHarness game;
    std::vector<StepHashes> recorded = RecordGameOver(game, file);
    ASSERT_LT(recorded.size(), 300u) << "the game over ends the recording";
    const std::vector<StepHashes> played = game.Play(file, UnderThePounder());
    ASSERT_EQ(played.size(), recorded.size());
    recorded.pop_back();  // the closing frame
    EXPECT_TRUE(PlaysAsRecorded(recorded, played));
}

// The replay chooser leaves the chosen replay's name with the recorder. A
// scenario recording made after it in the same process stays in its own
// file through the game over's save dialog, and plays back from there.
TEST_F(Scenario, ARecordingEndingInAGameOverStaysInItsFileWhateverReplayWasChosenBefore) {
    const std::string folder(ProcessScratchFolder());
    const std::string file = folder + "/scenario-game-over-after-a-choice.ru3replay";
    const std::string chosen = folder + "/Chosen Earlier.ru3replay";
    std::remove(chosen.c_str());
    CopyString(PStr("Chosen Earlier"), mainREPLAY.name);
    GameHarness game;
    const std::vector<StepHashes> recorded = RecordGameOver(game, file);
    ASSERT_LT(recorded.size(), 300u) << "the game over ends the recording";
    EXPECT_FALSE(std::filesystem::exists(chosen)) << "saved under the chosen replay's name";
    EXPECT_EQ(game.Play(file, UnderThePounder()).size(), recorded.size());
    std::remove(chosen.c_str());
}

// A game recorded with a sync trace (the call site of every input read and
// random draw, and a mark each step) plays back in step with it to its last
// step: nothing is reported. Played against the trace of another game, the
// first difference is reported, once.
TEST_F(Scenario, AGameRecordedWithASyncTracePlaysBackInStepWithItToItsEnd) {
    const std::string folder = ProcessScratchFolder();
    const std::string walk = folder + "/scenario-traced-walk.ru3replay", other = folder + "/scenario-traced-other.ru3replay";
    const auto traced = [](const std::string& trace, const char* mode) {
        GameHarness::Settings settings;
        settings.prepare = [trace, mode] { mainREPLAY.traceFile = std::fopen(trace.c_str(), mode); };
        return settings;
    };
    GameHarness game;
    const std::vector<StepHashes> recorded =
        game.Record(walk, "Ante Room ll", 60, [](int step) { return WalkStep(step); }, traced(walk + ".trace", "wb"));
    ASSERT_EQ(recorded.size(), 60u);
    game.Record(other, "Workshop", 60, [](int) { return ScriptedStep{0, 0}; }, traced(other + ".trace", "wb"));
    for (const std::string& trace : {walk + ".trace", other + ".trace"}) {
        SCOPED_TRACE(trace);
        testing::internal::CaptureStderr();
        const std::vector<StepHashes> played = game.Play(walk, traced(trace, "rb"));
        const std::string said = testing::internal::GetCapturedStderr();
        std::fclose(mainREPLAY.traceFile);
        mainREPLAY.traceFile = nullptr;
        EXPECT_TRUE(PlaysAsRecorded(recorded, played));
        const size_t first = said.find("Replay is out of sync!");
        if (trace == walk + ".trace") {
            EXPECT_EQ(first, std::string::npos) << said;
        } else {
            ASSERT_NE(first, std::string::npos);
            EXPECT_EQ(said.find("Replay is out of sync!", first + 1), std::string::npos) << "reported once";
        }
    }
    for (const std::string& path : {walk, walk + ".trace", other, other + ".trace"}) std::remove(path.c_str());
}

TEST_F(Scenario, ExportsThePictureAsPng) {
    GameHarness game;
    game.OpenLevel("Ante Room ll");
    for (int i = 0; i < 20; i++) game.Step(kStepRight);
    const std::string path = ScratchPath("scenario-walk.png");
    ASSERT_TRUE(GameHarness::ExportPNG(path));
    int32_t width = 0, height = 0;
    ASSERT_EQ(GetPNGDimensions(path.c_str(), &width, &height), 0);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
}

}  // namespace
