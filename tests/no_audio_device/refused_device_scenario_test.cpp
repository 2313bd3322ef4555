// The game with the audio device refused, in a process of its own (the
// device, once closed, stays closed for whatever would run after): scripted
// steps wait for nothing but their frames, and play the same game as with
// OpenAL's null driver, which the tests' main chooses (support/test_main.cpp).
#include <gtest/gtest.h>

#include <vector>

#include "engine/sound/al_sources.h"
#include "platform/audio_device.h"
#include "platform/clock.h"
#include "scenarios/scenario_script.h"
#include "scenarios/scenario_test.h"

namespace {

using RefusedAudioDevice = ScenarioTest;

constexpr int kSteps = 300;

struct Walked {
    std::vector<StepHashes> hashes;
    uint64_t waits;  // waits on the clock during the steps after the first
};

Walked Walk() {
    GameHarness game;
    game.OpenLevel("Ante Room ll");
    Walked walked;
    uint64_t waitsBefore = 0;
    for (int i = 0; i < kSteps; i++) {
        // The first frame of a game may find no deadline to wait for.
        if (i == 1) waitsBefore = PlatformVirtualWaitCount();
        const ScriptedStep s = WalkStep(i);
        game.Step(s.bits, s.aimDelta);
        walked.hashes.push_back({GameHarness::StateHash(), GameHarness::PixelHash()});
    }
    walked.waits = PlatformVirtualWaitCount() - waitsBefore;
    return walked;
}

TEST_F(RefusedAudioDevice, StepsWaitOnlyForTheirFramesAndPlayTheGameTheNullDriverPlays) {
    const bool nullDriver = AudioIsOpen();
    const Walked heard = Walk();

    PlatformRefuseAudioDevice(true);
    CloseAudio();
    InitAudio();
    ASSERT_FALSE(AudioIsOpen());
    const Walked silent = Walk();
    PlatformRefuseAudioDevice(false);

    EXPECT_EQ(silent.waits, uint64_t(kSteps - 1)) << "one wait a step, for the next frame: no tick wait";
    if (!nullDriver) GTEST_SKIP() << "no audio device to compare with: ALSOFT_DRIVERS names none that opens";
    for (int i = 0; i < kSteps; i++) ASSERT_TRUE(silent.hashes[i] == heard.hashes[i]) << "step " << i;
}

}  // namespace
