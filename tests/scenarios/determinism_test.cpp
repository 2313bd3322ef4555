// The same seed and script give the same game: per-step state and picture
// hashes on the sample castle agree between two runs, and the state does not
// depend on "Enhanced FPS".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/scenario_script.h"

namespace {

struct StepHashes {
    uint64_t state, pixels;
    bool operator==(const StepHashes& o) const { return state == o.state && pixels == o.pixels; }
};

class Scenario : public testing::Test {
protected:
    static void SetUpTestSuite() { GameHarness::Start(); }
    static void TearDownTestSuite() { LeaveProgramSeams(); }
    void SetUp() override {
        if (!GameHarness::Start()) GTEST_SKIP() << "no display: run under xvfb-run";
    }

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

TEST_F(Scenario, ExportsThePictureAsPng) {
    GameHarness game;
    game.OpenLevel("Ante Room ll");
    for (int i = 0; i < 20; i++) game.Step(kStepRight);
    const std::string path = std::string(DTV_SAMPLE_DATA_DIR) + "/scenario-walk.png";
    ASSERT_TRUE(GameHarness::ExportPNG(path));
    int32_t width = 0, height = 0;
    ASSERT_EQ(GetPNGDimensions(path.c_str(), &width, &height), 0);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
}

}  // namespace
